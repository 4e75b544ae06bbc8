#pragma once
// The drag loop: Qt runs a drag in a nested loop of its own until the button
// is released or Escape pressed. Tests install a stand-in that sends the
// drag's events itself.
#include <Qt>

class QDrag;

namespace fw {

// The private type of a list box row drag.
inline constexpr const char* RowDragMimeType = "application/x-krq7-listbox-row";

class DragLoop {
public:
    virtual ~DragLoop() = default;
    // Runs the drag to its end; the action the drop took, IgnoreAction when
    // nothing took it.
    virtual Qt::DropAction Exec(QDrag& drag) = 0;

    // The production form unless a test installed its own.
    static DragLoop& Current();
    // Installs `p` (not owned); nullptr goes back to the production form.
    static void Install(DragLoop* p);
};

}  // namespace fw

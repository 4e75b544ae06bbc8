#pragma once
// The mouse cursors a control can show while the pointer is over it.
class QWidget;

namespace fw {

enum class MouseCursor {
    Standard,  // no cursor of the control's own: the arrow
    Finger,    // the pointing finger
};

void SetMouseCursor(QWidget* w, MouseCursor c);
MouseCursor MouseCursorOf(const QWidget* w);

}  // namespace fw

#pragma once
// Context menus. A context click on a control (the right button, or the
// keyboard's menu key) gives the control's ConstructContextualMenu hook an
// empty menu to fill; if it added any item the menu is shown at the pointer,
// and the item the user chooses goes to ContextualMenuAction by its text.
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QContextMenuEvent;
class QMenu;
class QWidget;

namespace fw {

// ConstructContextualMenu(base, x, y): add the items to `base`; x, y is the
// click in the control's coordinates.
using ConstructContextualMenuHook = std::function<void(QMenu& base, int x, int y)>;
// ContextualMenuAction(itemText): the chosen item; returns whether it was handled.
using ContextualMenuActionHook = std::function<bool(const QString& itemText)>;

// Runs one context click on `control`. Without a construct hook the event is
// left unaccepted, so it goes on to the parent.
void RunContextualMenu(QWidget* control, QContextMenuEvent* e, const ConstructContextualMenuHook& construct,
                       const ContextualMenuActionHook& action);

// Shows a popup menu modally: the chosen action, or nullptr when the user
// dismissed it. Tests install a stand-in that chooses without a real popup.
class MenuPopup {
public:
    virtual ~MenuPopup() = default;
    virtual QAction* Exec(QMenu& menu, const QPoint& globalPos) = 0;

    // The production form unless a test installed its own.
    static MenuPopup& Current();
    // Installs `p` (not owned); nullptr goes back to the production form.
    static void Install(MenuPopup* p);
};

}  // namespace fw

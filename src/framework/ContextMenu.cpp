#include "framework/ContextMenu.h"
#include "framework/Seam.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace fw {

namespace {

class WidgetMenuPopup : public MenuPopup {
public:
    QAction* Exec(QMenu& menu, const QPoint& globalPos) override { return menu.exec(globalPos); }
};

}  // namespace

MenuPopup& MenuPopup::Current()
{
    static WidgetMenuPopup production;
    return Seam<MenuPopup>::CurrentOr(production);
}

void MenuPopup::Install(MenuPopup* p)
{
    Seam<MenuPopup>::Install(p);
}

void RunContextualMenu(QWidget* control, QContextMenuEvent* e, const ConstructContextualMenuHook& construct,
                       const ContextualMenuActionHook& action)
{
    if (!construct) {
        e->ignore();
        return;
    }
    e->accept();
    const QPoint globalPos = e->globalPos();
    // Copies: a handler may replace the control's hooks while the menu runs.
    const ContextualMenuActionHook onAction = action;
    const QPoint at = control->mapFromGlobal(globalPos);
    // Owned by this call rather than by the control, so that closing a page
    // while its menu is up leaves the menu to end normally.
    QMenu base;
    construct(base, at.x(), at.y());
    if (base.actions().isEmpty())
        return;
    QPointer<QWidget> alive(control);
    QAction* chosen = MenuPopup::Current().Exec(base, globalPos);
    if (chosen && alive && onAction)
        onAction(chosen->text());
}

}  // namespace fw

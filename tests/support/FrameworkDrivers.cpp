/*
 * Answers the framework's menus and drag loops from test scripts, and sends a list box synthetic
 * mouse and drag events. Each of the two scripted classes installs itself as the current handler
 * when constructed and uninstalls itself when destroyed. DragRowTo joins the pieces: the mouse
 * move in PickUp leads into ScriptedDrags::Exec, which calls `during`, which sends Enter, Move and
 * Drop to the viewport. All of that happens before PickUp returns, so the lambda may hold
 * references to locals.
 */
#include "support/FrameworkDrivers.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>

ScriptedMenus::ScriptedMenus()
{
    fw::MenuPopup::Install(this);
}

ScriptedMenus::~ScriptedMenus()
{
    // Another handler may have been installed since; clearing without this test would remove that
    // one instead.
    if (&fw::MenuPopup::Current() == this)
        fw::MenuPopup::Install(nullptr);
}

void ScriptedMenus::Choose(const QString& itemText)
{
    m_script << itemText;
}

int ScriptedMenus::UnexpectedCount() const
{
    int n = 0;
    for (const Shown& s : m_shown)
        n += s.unexpected ? 1 : 0;
    return n;
}

QAction* ScriptedMenus::Exec(QMenu& menu, const QPoint& globalPos)
{
    Shown shown;
    shown.globalPos = globalPos;
    QAction* chosen = nullptr;
    const bool scripted = !m_script.isEmpty();
    // Taken off the script whether or not an item matches, so a failed match does not shift the
    // answers meant for later menus.
    const QString wanted = scripted ? m_script.takeFirst() : QString();
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            continue;
        shown.items << a->text();
        // The first enabled match wins. A disabled item with the wanted text is listed in `items`
        // but not chosen, so the menu then counts as unexpected.
        if (!chosen && !wanted.isEmpty() && a->text() == wanted && a->isEnabled())
            chosen = a;
    }
    // An empty scripted answer is a planned dismissal and stays expected; an empty script is not.
    shown.unexpected = !scripted || (!wanted.isEmpty() && !chosen);
    shown.chosen = chosen ? chosen->text() : QString();
    m_shown << shown;
    return chosen;
}

ScriptedDrags::ScriptedDrags()
{
    fw::DragLoop::Install(this);
}

ScriptedDrags::~ScriptedDrags()
{
    if (&fw::DragLoop::Current() == this)
        fw::DragLoop::Install(nullptr);
}

Qt::DropAction ScriptedDrags::Exec(QDrag& drag)
{
    ++m_runs;
    return during ? during(drag) : Qt::IgnoreAction;
}

namespace listdrag {

QPoint RowPoint(fw::ListBox& list, int row, double fraction)
{
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    const QRect r = list.visualRect(index);
    // For a row 20 pixels high with its top at 40, a fraction of 0.75 gives y = 55 and 0.25 gives
    // y = 45. The rectangle is read after scrollTo because scrolling changes it.
    return QPoint(r.left() + 10, r.top() + int(r.height() * fraction));
}

QPoint BelowRows(fw::ListBox& list)
{
    const int last = list.RowCount() - 1;
    if (last < 0)
        return QPoint(10, 10);
    const QModelIndex index = list.model()->index(last, 0);
    list.scrollTo(index);
    const QRect r = list.visualRect(index);
    // The y is capped to stay inside the viewport: with the row's bottom at 195 and a height of
    // 200, min(205, 198) gives 198.
    return QPoint(r.left() + 10, std::min(r.bottom() + 10, list.viewport()->height() - 2));
}

bool Enter(fw::ListBox& list, const QMimeData* data, const QPoint& at)
{
    QDragEnterEvent e(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &e);
    return e.isAccepted();
}

bool Move(fw::ListBox& list, const QMimeData* data, const QPoint& at)
{
    QDragMoveEvent e(at, Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &e);
    return e.isAccepted();
}

bool Drop(fw::ListBox& list, const QMimeData* data, const QPoint& at)
{
    QDropEvent e(QPointF(at), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &e);
    return e.isAccepted();
}

void Leave(fw::ListBox& list)
{
    QDragLeaveEvent e;
    QApplication::sendEvent(list.viewport(), &e);
}

void PickUp(fw::ListBox& list, int from)
{
    const QPoint start = RowPoint(list, from);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, start);
    // Qt's item views start a drag only once the pointer has gone past startDragDistance(), hence
    // the extra pixels.
    QTest::mouseMove(list.viewport(), start + QPoint(QApplication::startDragDistance() + 4, 0));
    // Qt's drag loop swallows the release.
    QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false);
}

void DragRowTo(fw::ListBox& list, int from, int to)
{
    ScriptedDrags drags;
    drags.during = [&](QDrag& drag) {
        const QMimeData* data = drag.mimeData();
        Enter(list, data, RowPoint(list, from));
        // Moving down it lands on `to` when released below its middle, moving
        // up above it.
        const QPoint at = RowPoint(list, to, to > from ? 0.75 : 0.25);
        Move(list, data, at);
        // The drop's acceptance becomes the result of the drag, so the source sees a move only if
        // the list took the data.
        return Drop(list, data, at) ? Qt::MoveAction : Qt::IgnoreAction;
    };
    PickUp(list, from);
}

}  // namespace listdrag

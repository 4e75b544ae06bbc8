#pragma once
// Drivers for the framework's nested loops, for tests of the framework and of
// the pages: a scripted context menu, and whole row drags on a list box sent
// as real drag-and-drop events.
#include "framework/ContextMenu.h"
#include "framework/DragLoop.h"
#include "framework/ListBox.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QDrag;
class QMimeData;

// While one exists it shows every context menu instead of a real popup: it
// records the items offered and answers from a script. A menu the script does
// not expect, or whose scripted item it does not hold, is recorded as
// unexpected and dismissed.
class ScriptedMenus : public fw::MenuPopup {
public:
    struct Shown {
        QStringList items;  // the texts of the menu's items, separators left out
        QPoint globalPos;
        QString chosen;     // "" when dismissed
        bool unexpected = false;
    };

    ScriptedMenus();
    ~ScriptedMenus() override;
    ScriptedMenus(const ScriptedMenus&) = delete;
    ScriptedMenus& operator=(const ScriptedMenus&) = delete;

    // The next menu chooses the item with this text; "" dismisses it.
    void Choose(const QString& itemText);

    const QList<Shown>& Menus() const { return m_shown; }
    int UnexpectedCount() const;
    int PendingAnswers() const { return int(m_script.size()); }

    QAction* Exec(QMenu& menu, const QPoint& globalPos) override;

private:
    QList<Shown> m_shown;
    QStringList m_script;
};

// While one exists, row drags run through it instead of Qt's drag loop: each
// drag calls `during` (which sends the drag's events, for instance with the
// functions below) and ends with what it returns. Without `during` a drag
// ends at once with nothing taken, like one cancelled with Escape.
class ScriptedDrags : public fw::DragLoop {
public:
    ScriptedDrags();
    ~ScriptedDrags() override;
    ScriptedDrags(const ScriptedDrags&) = delete;
    ScriptedDrags& operator=(const ScriptedDrags&) = delete;

    std::function<Qt::DropAction(QDrag& drag)> during;
    int Runs() const { return m_runs; }

    Qt::DropAction Exec(QDrag& drag) override;

private:
    int m_runs = 0;
};

// Real drag-and-drop events sent to a list's viewport, as Qt sends them while
// a drag moves; positions are in the viewport's coordinates. Each returns
// whether the list accepted the event.
namespace listdrag {

// A point in `row`, `fraction` of the way down it (the row scrolled into view).
QPoint RowPoint(fw::ListBox& list, int row, double fraction = 0.5);
// A point in the empty space below the last row (the last row scrolled into view).
QPoint BelowRows(fw::ListBox& list);
bool Enter(fw::ListBox& list, const QMimeData* data, const QPoint& at);
bool Move(fw::ListBox& list, const QMimeData* data, const QPoint& at);
bool Drop(fw::ListBox& list, const QMimeData* data, const QPoint& at);
void Leave(fw::ListBox& list);

// Presses on row `from` and moves the pointer away far enough to start a
// drag: the drag runs (through a ScriptedDrags that must exist) before this
// returns. The drag loop took the button's release, as Qt's does.
void PickUp(fw::ListBox& list, int from);

// A whole drag, with a ScriptedDrags of its own: row `from` picked up, moved
// over row `to` and released where it lands on `to`.
void DragRowTo(fw::ListBox& list, int from, int to);

}  // namespace listdrag

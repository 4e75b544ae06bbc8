#pragma once
// The user's gestures on the framework's controls, and what the controls
// show, for the tests of every page and window.
#include <QAbstractItemView>
#include <QStringList>
#include <QTableWidgetItem>
#include <QTest>

#include "framework/ListBox.h"
#include "framework/PopupMenu.h"

namespace drive {

// The rows of a popup, in order.
inline QStringList Rows(const fw::PopupMenu* d)
{
    QStringList out;
    for (int r = 0; r < d->RowCount(); ++r)
        out << d->RowTextAt(r);
    return out;
}

// The texts of one column of a list, row by row.
inline QStringList Column(const fw::ListBox* l, int column)
{
    QStringList out;
    for (int r = 0; r < l->RowCount(); ++r)
        out << l->CellTextAt(r, column);
    return out;
}

// The user picks a row of a popup from its list, as Return does in the open
// list: a pick of the row already shown is a pick too. (The list is not
// opened: the offscreen platform cannot grab for it; support::PickAsUser
// opens it.)
inline void Choose(fw::PopupMenu* popup, int row)
{
    QAbstractItemView* view = popup->view();
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Types `text` key by key, letters outside ASCII included.
inline void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A press and release on a cell, scrolled into view, as the user makes it.
inline void ClickCell(fw::ListBox* list, int row, int column = 0)
{
    QTableWidgetItem* it = list->item(row, column);
    QVERIFY(it);
    list->scrollToItem(it);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
}

}  // namespace drive

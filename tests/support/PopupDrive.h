#pragma once
// A popup row chosen as a user chooses it.
#include <QAbstractItemView>
#include <QTest>

#include "framework/PopupMenu.h"

namespace support {

// Opens the popup, moves to `row` in its list and presses Return, as a user
// does; the popup must be visible and enabled, and `row` is then chosen.
inline void PickAsUser(fw::PopupMenu* p, int row)
{
    QVERIFY(p->isVisible());
    QVERIFY(p->isEnabled());
    p->showPopup();
    QAbstractItemView* list = p->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(p->SelectedRowIndex(), row);
}

}  // namespace support

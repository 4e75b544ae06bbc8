#pragma once
// Test helpers of the service window's tests, usable by any test: a popup
// row chosen as a user chooses it, and a settings folder of the test run's
// own.
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTest>

#include "framework/PopupMenu.h"

namespace support {

// Opens the popup, moves to `row` in its list and presses Return, as a user
// does; the popup must be visible and enabled.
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

// For the life of the test program, settings go to a folder of its own (and
// to the same one for the programs it starts), never to the user's. Make it
// first in main(), before anything reads a setting.
class OwnSettingsFolder {
public:
    OwnSettingsFolder() { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }

private:
    QTemporaryDir m_dir;
};

}  // namespace support

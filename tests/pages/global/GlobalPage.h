#pragma once
// The global page built alone on a fresh default image, shown so that the
// tests can click it, and the small readers its tests share.
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "support/RecordingMain.h"

namespace support {

struct GlobalPage {
    RecordingMain main;
    Ctn_Glb page;

    GlobalPage()
    {
        Module1::ResetForTests();
        Module1::DataDefault();
        Module1::ReadTtl();
        page.FillControlArrays();
        page.DisplayInitial();
        page.show();
        // The in-place editors need an active window to keep their focus.
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("the global page was not shown");
    }

    // After the test changed the image: the main window's refresh as after a load.
    void Reload()
    {
        Module1::ReadTtl();
        page.RowMidi = page.RowDev = page.RowOth = page.RowAud = page.RowSys = 0;
        page.DisplayInitial();
    }
};

// The list's open in-place editor, or nullptr.
inline QLineEdit* CellEditor(fw::ListBox* list)
{
    for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Types `text` over the open editor's text, without ending the edit.
inline void TypeInCell(fw::ListBox* list, const QString& text)
{
    QLineEdit* e = CellEditor(list);
    QVERIFY(e);
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

// Ends the open edit with a key; the list closes its editor once the key
// has been handled.
inline void EndEditWith(fw::ListBox* list, Qt::Key key)
{
    QLineEdit* e = CellEditor(list);
    QVERIFY(e);
    QTest::keyClick(e, key);
    QTRY_VERIFY(!CellEditor(list));
}

inline QStringList RowCells(const fw::ListBox* list, int row)
{
    QStringList out;
    for (int c = 0; c < list->ColumnCount(); ++c)
        out << list->CellTextAt(row, c);
    return out;
}

}  // namespace support

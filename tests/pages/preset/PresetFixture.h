#pragma once
// The preset page built alone, on the default image, shown offscreen, with a
// recording main window in place of the real one.
#include <QtTest>
#include <memory>

#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/ImageDiff.h"
#include "support/RecordingMain.h"

struct PresetFixture {
    support::RecordingMain main;
    std::unique_ptr<Ctn_Pst> page;

    PresetFixture()
    {
        Module1::ResetForTests();
        Module1::DataDefault();
        Module1::ReadTtl();
        page = std::make_unique<Ctn_Pst>();
        page->FillControlArrays();
        page->Tmr_CopyPst->SetRunMode(fw::Timer::RunModes::Off);
        page->show();
        page->DisplayInitial(0);
        main.calls.clear();
    }

    // 871 records that differ in almost every byte, each with its own title
    // "Rec r" and marked with its row in bytes 0 and 1 (low byte first), shown
    // from row 0.
    void LoadDistinctRecords()
    {
        for (int r = 0; r <= 870; ++r) {
            for (int b = 0; b < 128; ++b)
                Module1::DataPst[r][b] = uint8_t(r * 7 + b * 13 + 1);
            Module1::StoreTitle(Module1::DataPst[r] + 78, QStringLiteral("Rec %1").arg(r));
            Module1::DataPst[r][0] = uint8_t(r & 0xFF);
            Module1::DataPst[r][1] = uint8_t(r >> 8);
        }
        Reload();
    }

    // Rebuilds the title arrays from the image and refreshes the page, as the
    // main window does after Open or Load.
    void Reload(int64_t row = 0)
    {
        Module1::ReadTtl();
        page->NrPgOnPst = 0;
        page->DisplayInitial(row);
        main.calls.clear();
    }
};

// A user's click on a row of a list: scrolled into view, then pressed.
inline void ClickRow(fw::ListBox* list, int row, int column = 0)
{
    list->scrollToItem(list->item(row, column));
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// A user's choice in a popup: the framework raises the same event for a
// choice from the menu as for a row set in code.
inline void Choose(fw::PopupMenu* d, int row)
{
    d->SetSelectedRowIndex(row);
}

// A user typing: one press and release per character, any character.
inline void Type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline QStringList Rows(const fw::PopupMenu* d)
{
    QStringList out;
    for (int r = 0; r < d->RowCount(); ++r)
        out << d->RowTextAt(r);
    return out;
}

inline QStringList Column(const fw::ListBox* l, int column)
{
    QStringList out;
    for (int r = 0; r < l->RowCount(); ++r)
        out << l->CellTextAt(r, column);
    return out;
}

// A changed preset byte, as ChangedBytes lists it.
inline support::ByteChange PstByte(int row, int offset, int oldValue, int newValue)
{
    return {0, row, offset, oldValue, newValue};
}

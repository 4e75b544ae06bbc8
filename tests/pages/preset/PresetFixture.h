#pragma once
// The preset page built alone, on the default image, shown offscreen, with a
// recording main window in place of the real one.
#include <QtTest>
#include <memory>

#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/Drivers.h"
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

// A changed preset byte, as ChangedBytes lists it.
inline support::ByteChange PstByte(int row, int offset, int oldValue, int newValue)
{
    return {0, row, offset, oldValue, newValue};
}

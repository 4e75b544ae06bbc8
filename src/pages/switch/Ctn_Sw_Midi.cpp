// The switch's MIDI message list and the popups that edit one message.
#include "model/BusyScope.h"
#include "pages/CallLog.h"
#include "pages/switch/Ctn_Sw.h"

namespace {
constexpr unsigned RowFill = 0x008000;
constexpr unsigned Black = 0x000000;
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Unused = 0x222222;
}  // namespace

void Ctn_Sw::DisplayMidi(int64_t)
{
    FillMidiLbx();
    FillMidiDcb();
}

void Ctn_Sw::FillMidiLbx()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.FillMidiLbx busy=%1").arg(SwDisplaying));
    for (int r = 0; r < 12; ++r)
        for (int c = 1; c <= 5; ++c)
            Lbx_SwMidi->SetCellTextAt(r, c, QString());
    if (TypeSw == 0) {
        Lbx_SwMidi->SetSelectedRowIndex(-1);
        Lbx_SwMidi->setEnabled(false);
        return;
    }
    Lbx_SwMidi->setEnabled(true);
    Lbx_SwMidi->SetSelectedRowIndex(0);
}

void Ctn_Sw::FillMidiDcb()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.FillMidiDcb busy=%1 row=%2").arg(SwDisplaying).arg(RowMidi));
}

void Ctn_Sw::PartMidiLbx(int64_t) {}

std::optional<QColor> Ctn_Sw::Lbx_SwMidi_CellBackgroundPaint(int row, int) const
{
    return fw::Rgb(Lbx_SwMidi->RowSelectedAt(row) ? RowFill : Black);
}

std::optional<QColor> Ctn_Sw::Lbx_SwMidi_CellTextPaint(int row, int) const
{
    if (Lbx_SwMidi->RowSelectedAt(row))
        return fw::Rgb(Black);
    return fw::Rgb(TypeSw == 0 ? Unused : White);
}

void Ctn_Sw::Lbx_SwMidi_Open()
{
    Lbx_SwMidi->SetRequiresSelection(true);
}

void Ctn_Sw::Lbx_SwMidi_Change() {}
void Ctn_Sw::Dcb_SwMidi1_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi2_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi3_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi4_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi5_SelectionChanged() {}

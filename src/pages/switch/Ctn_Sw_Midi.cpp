// The switch's MIDI message list and the popups that edit one message.
#include "model/BusyScope.h"
#include "pages/CallLog.h"
#include "pages/switch/Ctn_Sw.h"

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
    return RowBackground(Lbx_SwMidi, row);
}

std::optional<QColor> Ctn_Sw::Lbx_SwMidi_CellTextPaint(int row, int) const
{
    return RowText(Lbx_SwMidi, row, TypeSw != 0);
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

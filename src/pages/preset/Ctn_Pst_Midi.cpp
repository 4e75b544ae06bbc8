// The MIDI message list of the shown preset and its four popups.
#include "pages/preset/Ctn_Pst.h"

#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/ControlArrays.h"

using namespace Module1;

void Ctn_Pst::FillMidiLbx()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillMidiLbx busy=%1").arg(PstDisplaying));
    Lbx_PstMidi->SetSelectedRowIndex(0);
}

void Ctn_Pst::FillMidiDcb()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillMidiDcb busy=%1 row=%2").arg(PstDisplaying).arg(RowMidi));
}

void Ctn_Pst::PartMidiLbx(int64_t) {}

// Nothing calls it; kept for the page's complete set of MIDI operations.
void Ctn_Pst::PartMidiDcb() {}

std::optional<QColor> Ctn_Pst::Lbx_PstMidi_CellBackgroundPaint(int row, int)
{
    return fw::Rgb(Lbx_PstMidi->RowSelectedAt(row) ? 0x008000 : 0x000000);
}

std::optional<QColor> Ctn_Pst::Lbx_PstMidi_CellTextPaint(int row, int)
{
    return fw::Rgb(Lbx_PstMidi->RowSelectedAt(row) ? 0x000000 : 0xFFFFFF);
}

void Ctn_Pst::Lbx_PstMidi_Change()
{
    const int r = Lbx_PstMidi->SelectedRowIndex();
    if (!MayAct(r, Lbx_PstMidi->RowCount()))
        return;
    BusyScope busy(PstDisplaying);
    RowMidi = r;
    FillMidiDcb();
}

void Ctn_Pst::Lbx_PstMidi_Open()
{
    Lbx_PstMidi->SetRequiresSelection(true);
}

void Ctn_Pst::Dcb_PstMidi1_SelectionChanged() {}
void Ctn_Pst::Dcb_PstMidi2_SelectionChanged() {}
void Ctn_Pst::Dcb_PstMidi3_SelectionChanged() {}
void Ctn_Pst::Dcb_PstMidi4_SelectionChanged() {}

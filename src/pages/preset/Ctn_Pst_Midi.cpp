// The MIDI message list of the shown preset and its four popups. What a slot
// shows and offers comes from the shared MIDI vocabulary; here the list and
// popups are filled and the slot's bytes written.
#include "pages/preset/Ctn_Pst.h"

#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageGuard.h"
#include "pages/midi/MidiPopupFill.h"
#include "pages/midi/MidiSlot.h"

using namespace Module1;
namespace palette = fw::palette;

namespace {

// Shows the sixteen MIDI slots of the preset as list rows and lets four popups edit the selected
// one. RowMidi links the two: a list selection sets it and refills the popups, and a popup choice
// goes through MidiChosen into that slot's work copy, then the record, then the list row. Display
// reads only the work copy DataPstMidi, so ConvPstData must have loaded it first.
bool SlotInRange(int64_t k) { return k >= 0 && k < midi::PresetSlots; }

}  // namespace

midi::PresetSlot Ctn_Pst::ShownSlot(int64_t k) const
{
    if (!SlotInRange(k))
        return {};
    return {DataPstMidi[k][0], DataPstMidi[k][1], DataPstMidi[k][2], DataPstMidi[k][3]};
}

// Column 0 keeps the slot title from the refresh, so the four values go to columns 1..4.
void Ctn_Pst::WriteSlotRow(int64_t k)
{
    if (!SlotInRange(k))
        return;
    const std::array<QString, 4> cells = midi::PresetCells(ShownSlot(k));
    for (int c = 0; c < 4; ++c)
        Lbx_PstMidi->SetCellTextAt(static_cast<int>(k), c + 1, cells[c]);
}

// Selects the first row without touching RowMidi; callers set RowMidi to 0 beforehand and hold the
// busy flag.
void Ctn_Pst::FillMidiLbx()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillMidiLbx busy=%1").arg(PstDisplaying));
    for (int k = 0; k < midi::PresetSlots; ++k)
        WriteSlotRow(k);
    Lbx_PstMidi->SetSelectedRowIndex(0);
}

// The row redrawn is RowMidi; the argument is not read.
void Ctn_Pst::PartMidiLbx(int64_t)
{
    WriteSlotRow(RowMidi);
}

void Ctn_Pst::FillMidiDcb()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillMidiDcb busy=%1 row=%2").arg(PstDisplaying).arg(RowMidi));
    const std::array<midi::Popup, 4> plan = midi::PresetPopups(ShownSlot(RowMidi));
    // Starts at 1 because nothing here would give the type popup its rows back.
    for (int i = 1; i < 4; ++i)
        m_midiPopups[i]->RemoveAllRows();
    // The type popup keeps the rows the refresh gave it.
    m_midiPopups[0]->setEnabled(true);
    m_midiCaptions[0]->SetText(plan[0].caption);
    m_midiCaptions[0]->SetTextColor(fw::Rgb(midi::CaptionInUse));
    m_midiPopups[0]->SetSelectedRowIndex(plan[0].selected);
    for (int i = 1; i < 4; ++i)
        midi::ShowPopup(m_midiPopups[i], m_midiCaptions[i], plan[i]);
}

std::optional<QColor> Ctn_Pst::Lbx_PstMidi_CellBackgroundPaint(int row, int)
{
    return fw::Rgb(Lbx_PstMidi->RowSelectedAt(row) ? palette::RowSelected : palette::Black);
}

std::optional<QColor> Ctn_Pst::Lbx_PstMidi_CellTextPaint(int row, int)
{
    return fw::Rgb(Lbx_PstMidi->RowSelectedAt(row) ? palette::Black : palette::White);
}

void Ctn_Pst::Lbx_PstMidi_Change()
{
    const int r = pages::ActableRow(Lbx_PstMidi, PstDisplaying);
    if (r < 0)
        return;
    BusyScope busy(PstDisplaying);
    RowMidi = r;
    FillMidiDcb();
}

void Ctn_Pst::Lbx_PstMidi_Open()
{
    Lbx_PstMidi->SetRequiresSelection(true);
}

// Stores the chosen row number as the value of one column. A new type zeroes the other three
// values, since their meaning depends on it, and so rewrites all three bytes. Row 5 in the third
// popup (column 2) changes only the second byte, to 5.
void Ctn_Pst::MidiChosen(int column)
{
    const int r = pages::ActableRow(m_midiPopups[column], PstDisplaying);
    uint8_t* rec = ShownRecord();
    const int at = midi::PresetSlotByte(RowMidi);
    if (r < 0 || !rec || at < 0)
        return;
    // Indexing is allowed only now: the check on the byte position above has turned away a RowMidi
    // without a slot.
    int64_t* slot = DataPstMidi[RowMidi];
    slot[column] = r;
    if (column == 0)
        slot[1] = slot[2] = slot[3] = 0;
    // The work copy first, then the record from it; each byte its low 8 bits.
    if (column == 0 || column == 1)
        rec[at] = static_cast<uint8_t>(NibSum(slot[0], slot[1]));
    if (column == 0 || column == 2)
        rec[at + 1] = static_cast<uint8_t>(slot[2]);
    if (column == 0 || column == 3)
        rec[at + 2] = static_cast<uint8_t>(slot[3]);
    BusyScope busy(PstDisplaying);
    PartMidiLbx(RowMidi);
    // Only a new type changes what the other popups offer.
    if (column == 0)
        FillMidiDcb();
}

void Ctn_Pst::Dcb_PstMidi1_SelectionChanged() { MidiChosen(0); }
void Ctn_Pst::Dcb_PstMidi2_SelectionChanged() { MidiChosen(1); }
void Ctn_Pst::Dcb_PstMidi3_SelectionChanged() { MidiChosen(2); }
void Ctn_Pst::Dcb_PstMidi4_SelectionChanged() { MidiChosen(3); }

void Ctn_Pst::DevicesChanged()
{
    // Rebuilt whole, whatever device changed.
    BusyScope busy(PstDisplaying);
    // Must precede both fills: the list selects row 0, and the popups show slot RowMidi.
    RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb();
}

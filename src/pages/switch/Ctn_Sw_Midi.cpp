// The switch's MIDI message list and the popups that edit one message. What
// the cells and popups show is decided by the MIDI slot vocabulary; here the
// page fills its controls and writes the slot bytes.
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageGuard.h"
#include "pages/midi/MidiPopupFill.h"
#include "pages/midi/MidiSlot.h"
#include "pages/switch/Ctn_Sw.h"

namespace {

// Copies the five columns of row k into a slot value. An index outside 0 to 11 gives a default
// slot, so FillMidiDcb can pass RowMidi without checking it.
midi::SwitchSlot SlotOf(const sw::MidiTable& m, int64_t k)
{
    if (k < 0 || k > 11)
        return {};
    return {m[k][0], m[k][1], m[k][2], m[k][3], m[k][4]};
}

}  // namespace

// The argument is unused. The list comes back with row 0 selected while the popups show slot
// RowMidi, so callers set RowMidi to 0 first to keep the two in step.
void Ctn_Sw::DisplayMidi(int64_t)
{
    FillMidiLbx();
    FillMidiDcb();
}

void Ctn_Sw::FillMidiLbx()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.FillMidiLbx busy=%1").arg(SwDisplaying));
    for (int r = 0; r < 12; ++r) {
        // A section without a type shows blank cells whatever bytes its slots hold.
        const std::array<QString, 5> cells =
            TypeSw == sw::TypeNone ? std::array<QString, 5>{} : midi::SwitchCells(SlotOf(DataSwMidi, r), TypeSw);
        // Column 0 keeps the "MIDI.n" captions that DisplayInitial added, so the five cells go
        // into columns 1 to 5.
        for (int c = 0; c < 5; ++c)
            Lbx_SwMidi->SetCellTextAt(r, c + 1, cells[c]);
    }
    Lbx_SwMidi->setEnabled(TypeSw != sw::TypeNone);
    Lbx_SwMidi->SetSelectedRowIndex(TypeSw != sw::TypeNone ? 0 : -1);
}

void Ctn_Sw::FillMidiDcb()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.FillMidiDcb busy=%1 row=%2").arg(SwDisplaying).arg(RowMidi));
    const std::array<midi::Popup, 5> plan = midi::SwitchPopups(SlotOf(DataSwMidi, RowMidi), TypeSw);
    for (int i = 0; i < 5; ++i)
        midi::ShowPopup(m_midi[i], m_midiCaptions[i], plan[i]);
}

// Rewrites the cells of row RowMidi alone and ignores the argument. Unlike FillMidiLbx it leaves
// the selection where it is, so an edit does not throw the user back to the first message.
void Ctn_Sw::PartMidiLbx(int64_t)
{
    if (RowMidi < 0 || RowMidi > 11)
        return;
    const std::array<QString, 5> cells = midi::SwitchCells(SlotOf(DataSwMidi, RowMidi), TypeSw);
    for (int c = 0; c < 5; ++c)
        Lbx_SwMidi->SetCellTextAt(static_cast<int>(RowMidi), c + 1, cells[c]);
}

std::optional<QColor> Ctn_Sw::Lbx_SwMidi_CellBackgroundPaint(int row, int) const
{
    return RowBackground(Lbx_SwMidi, row);
}

std::optional<QColor> Ctn_Sw::Lbx_SwMidi_CellTextPaint(int row, int) const
{
    return RowText(Lbx_SwMidi, row, TypeSw != sw::TypeNone);
}

void Ctn_Sw::Lbx_SwMidi_Open()
{
    Lbx_SwMidi->SetRequiresSelection(true);
}

void Ctn_Sw::Lbx_SwMidi_Change()
{
    const int r = pages::ActableRow(Lbx_SwMidi, SwDisplaying);
    if (!Lbx_SwMidi->isEnabled() || r < 0 || r > 11)
        return;
    // Set before the popups are filled, because FillMidiDcb reads the slot through RowMidi.
    RowMidi = r;
    Module1::BusyScope busy(SwDisplaying);
    FillMidiDcb();
}

bool Ctn_Sw::StoreMidiCell(const fw::PopupMenu* d, int column)
{
    const int r = pages::ActableRow(d, SwDisplaying);
    const int at = midi::SwitchSlotByte(NorHld, RowMidi);
    if (r < 0 || at < 0)
        return false;
    // Points into the work copy itself, so PartMidiLbx below already shows the new values.
    int64_t* slot = DataSwMidi[RowMidi];
    slot[column] = r;
    if (column == 0)
        slot[1] = slot[2] = slot[3] = slot[4] = 0;
    // Work copy first, then the record: the type byte joins type and device.
    if (column <= 1)
        sw::WriteSw(AddSw, at, Module1::NibSum(slot[0], slot[1]) & 0xFF);
    // Column 0 writes all three bytes, which stores the cleared values; column 1 writes none of
    // them. Otherwise only the matching byte is written: column 3 matches j = 2, so slot[3] goes
    // to at + 2.
    for (int j = 1; j <= 3; ++j)
        if (column == 0 || column == j + 1)
            sw::WriteSw(AddSw, at + j, slot[j + 1] & 0xFF);
    Module1::BusyScope busy(SwDisplaying);
    PartMidiLbx(RowMidi);
    // The popups are planned from the whole slot, which a new type has just cleared.
    if (column == 0)
        FillMidiDcb();
    return true;
}

void Ctn_Sw::Dcb_SwMidi1_SelectionChanged() { StoreMidiCell(Dcb_SwMidi1, 0); }
void Ctn_Sw::Dcb_SwMidi2_SelectionChanged() { StoreMidiCell(Dcb_SwMidi2, 1); }
void Ctn_Sw::Dcb_SwMidi3_SelectionChanged() { StoreMidiCell(Dcb_SwMidi3, 2); }
void Ctn_Sw::Dcb_SwMidi4_SelectionChanged() { StoreMidiCell(Dcb_SwMidi4, 3); }
void Ctn_Sw::Dcb_SwMidi5_SelectionChanged() { StoreMidiCell(Dcb_SwMidi5, 4); }

void Ctn_Sw::DevicesChanged()
{
    // Rebuilt whole, whatever device changed.
    Module1::BusyScope busy(SwDisplaying);
    if (TypeSw != sw::TypeNone) {
        // FillMidiLbx selects the first row, so RowMidi has to return there as well.
        RowMidi = 0;
        FillMidiLbx();
        FillMidiDcb();
    }
}

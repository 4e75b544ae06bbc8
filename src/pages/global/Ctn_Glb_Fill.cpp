// The fills: they show the data image and write nothing into it. Each runs
// with GlbDisplaying held at 1 by its caller, so the selections they make
// reach no handler that stores.
#include "pages/global/Ctn_Glb.h"

#include "framework/Palette.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

// Index d of the result is device d, so a stored device byte serves directly as a row of the
// Device popups.
QStringList Ctn_Glb::DeviceTitles()
{
    QStringList titles;
    titles.reserve(glb::Devices);
    for (int d = 0; d < glb::Devices; ++d)
        titles << DevTtlRtn(d);
    return titles;
}

// OthItems puts "Preset" ahead of these, so setlist s becomes item s + 1 of Operation Mode.
QStringList Ctn_Glb::SetlistTitles()
{
    QStringList titles;
    titles.reserve(glb::Setlists);
    for (int s = 0; s < glb::Setlists; ++s)
        titles << TtlSet[s];
    return titles;
}

// The old rows go first so that row counts within the new items alone. Callers pass -1 when the
// stored value matches no item, which leaves nothing selected.
void Ctn_Glb::Refill(fw::PopupMenu* d, const QStringList& items, int row)
{
    d->RemoveAllRows();
    for (const QString& t : items)
        d->AddRow(t);
    d->SetSelectedRowIndex(row);
}

void Ctn_Glb::FillMidiLbx()
{
    const QStringList devices = DeviceTitles();
    for (int r = 0; r < glb::MidiRows; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // Cells no byte occupies keep the empty text the rows came with.
            if (glb::MidiParamAt(r, c))
                Lbx_GlbMidi->SetCellTextAt(r, c, glb::MidiCell(r, c, DataGlb, devices));
        }
    }
    Lbx_GlbMidi->SetSelectedRowIndex(0);
}

// Rebuilds all four popups for row r; a row outside the list leaves them as they are.
void Ctn_Glb::FillMidiDcb(int64_t r)
{
    if (r < 0 || r >= glb::MidiRows)
        return;
    const int row = static_cast<int>(r);
    const QStringList devices = DeviceTitles();
    for (int column = 1; column <= 4; ++column) {
        fw::PopupMenu* d = m_midiPopups[column - 1];
        fw::Label* l = m_midiCaptions[column - 1];
        const bool inUse = glb::MidiInUse(row, column, DataGlb);
        l->SetText(glb::MidiCaption(row, column, DataGlb));
        l->SetTextColor(fw::Rgb(inUse ? fw::palette::White : fw::palette::Unused));
        d->setEnabled(inUse);
        // An unused popup loses its rows, so no item of the row shown before stays in it. Leaving
        // here also keeps the dereference below from meeting a column without a parameter.
        if (!inUse) {
            d->RemoveAllRows();
            continue;
        }
        const glb::MidiParam& p = *glb::MidiParamAt(row, column);
        const QStringList items = glb::MidiItems(p, devices);
        const uint8_t* stored = GlobalByteAt(p.byte);
        // The stored byte is the row number: In Channel 0 selects "01", 16 selects "None", and 17
        // has no item and selects nothing.
        Refill(d, items, stored ? glb::RowIn(*stored, items.size()) : -1);
    }
}

void Ctn_Glb::FillDevLbx()
{
    for (int d = 0; d < glb::Devices; ++d) {
        const uint8_t* record = DeviceRecordAt(d);
        if (!record)
            continue;
        for (int c = 1; c <= 5; ++c)
            Lbx_GlbDev->SetCellTextAt(d, c, glb::DevCell(c, record, TtlDev[d]));
        // The MIDI slot texts read this copy to decide whether program numbers start at 1, so it
        // has to follow the record.
        DevOffSet[d] = record[glb::dev::Offset];
    }
    Lbx_GlbDev->SetSelectedRowIndex(0);
}

// Both pointers are checked before anything is shown, so the title field and the popups keep
// describing the same device.
void Ctn_Glb::FillDevDcb(int64_t d)
{
    const uint8_t* record = DeviceRecordAt(d);
    const uint8_t* title = DeviceTitleAt(d);
    if (!record || !title)
        return;
    Txf_GlbDevTtl->SetText(TitleText(title));
    using namespace glb::dev;
    Refill(Dcb_GlbDev1, glb::DevPortItems(), glb::RowIn(record[Port], glb::DevPortItems().size()));
    Refill(Dcb_GlbDev2, glb::DevChannelItems(), glb::RowIn(record[Channel], glb::DevChannelItems().size()));
    Refill(Dcb_GlbDev3, glb::DevOffsetItems(), glb::RowIn(record[Offset], glb::DevOffsetItems().size()));
    // The items depend on the offset byte, the row does not: a stored limit of 1 selects row 0,
    // which reads "1" or, with the offset on, "2".
    Refill(Dcb_GlbDev4, glb::DevScrollItems(record[Offset]), glb::DevScrollRow(record[Scroll]));
}

void Ctn_Glb::FillSysLbx()
{
    for (int m = 0; m < glb::SysMessages; ++m) {
        for (int j = 0; j < glb::SysBytes; ++j) {
            const glb::SysPlace at = glb::SysAt(m, j);
            if (const uint8_t* b = SysExByteAt(at.row, at.column))
                Lbx_GlbSys->SetCellTextAt(m, j + 1, glb::SysCell(*b));
        }
    }
}

// Adds the rows itself, unlike the other three list fills, so it expects an empty list; a second
// run would append the rows again.
void Ctn_Glb::FillOthLbx()
{
    const QStringList setlists = SetlistTitles();
    for (int r = 0; r < glb::OthRows; ++r) {
        Lbx_GlbOth->AddRow(glb::OthRowTitle(r));
        Lbx_GlbOth->SetCellTextAt(r, 1, glb::OthCell(r, DataGlb, setlists));
    }
    Lbx_GlbOth->SetSelectedRowIndex(0);
}

// The popup is emptied before the row check, so a row outside the list leaves it without items.
void Ctn_Glb::FillOthDcb(int64_t r)
{
    Dcb_GlbOth->RemoveAllRows();
    if (r < 0 || r >= glb::OthRows)
        return;
    const int row = static_cast<int>(r);
    Lbl_GlbOth->SetText(glb::OthCaption(row));
    const QStringList items = glb::OthItems(row, SetlistTitles());
    Refill(Dcb_GlbOth, items, glb::RowIn(glb::OthStoredItem(row, DataGlb), items.size()));
}

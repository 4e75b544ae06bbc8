// The MIDI settings list: a click enables the clicked row's popups, a change
// of row refills them, and each popup choice stores one DataGlb byte and
// rewrites its cell. An expression pedal's source also decides whether its
// Device and CC# popups are in use.
#include "pages/global/Ctn_Glb.h"

#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/PageGuard.h"
#include "pages/global/GlbTables.h"

using namespace Module1;
namespace palette = fw::palette;

bool Ctn_Glb::Lbx_GlbMidi_CellClick(int64_t row, int64_t)
{
    // A click on the row already selected raises no change, so this is what
    // the user sees then; a new row's fill follows and colours the unused
    // captions palette::Unused instead.
    const int r = static_cast<int>(row);
    for (size_t i = 0; i < m_midiPopups.size(); ++i) {
        const bool inUse = glb::MidiInUse(r, static_cast<int>(i) + 1, DataGlb);
        m_midiPopups[i]->setEnabled(inUse);
        m_midiCaptions[i]->SetTextColor(fw::Rgb(inUse ? palette::White : palette::Dimmed));
    }
    return false;
}

void Ctn_Glb::Lbx_GlbMidi_Change()
{
    FollowRow(Lbx_GlbMidi, RowMidi, &Ctn_Glb::FillMidiDcb);
}

void Ctn_Glb::StoreMidiChoice(fw::PopupMenu* d, int column)
{
    const int s = pages::ActableRow(d, GlbDisplaying);
    const glb::MidiParam* p = glb::MidiParamAt(glb::RowIn(RowMidi, glb::MidiRows), column);
    uint8_t* stored = p ? GlobalByteAt(p->byte) : nullptr;
    if (s < 0 || !stored)
        return;
    Lbx_GlbMidi->SetCellTextAt(static_cast<int>(RowMidi), column, glb::MidiCellFromItem(*p, d->SelectedRowText()));
    *stored = static_cast<uint8_t>(s);
}

void Ctn_Glb::Dcb_GlbMidi1_SelectionChanged()
{
    const int s = pages::ActableRow(Dcb_GlbMidi1, GlbDisplaying);
    StoreMidiChoice(Dcb_GlbMidi1, 1);
    if (s >= 0 && glb::PedalSourceByte(glb::RowIn(RowMidi, glb::MidiRows)) >= 0)
        ShowPedalSource(static_cast<int>(RowMidi), s == 0);
}

void Ctn_Glb::Dcb_GlbMidi2_SelectionChanged() { StoreMidiChoice(Dcb_GlbMidi2, 2); }
void Ctn_Glb::Dcb_GlbMidi3_SelectionChanged() { StoreMidiChoice(Dcb_GlbMidi3, 3); }
void Ctn_Glb::Dcb_GlbMidi4_SelectionChanged() { StoreMidiChoice(Dcb_GlbMidi4, 4); }

void Ctn_Glb::ShowPedalSource(int row, bool expression)
{
    if (expression) {
        // The pedal's stored device and CC# come back; selecting them stores nothing.
        Module1::BusyScope busy(GlbDisplaying);
        const QStringList devices = DeviceTitles();
        for (int column : {2, 3}) {
            const glb::MidiParam& p = *glb::MidiParamAt(row, column);
            fw::PopupMenu* d = m_midiPopups[column - 1];
            fw::Label* l = m_midiCaptions[column - 1];
            d->setEnabled(true);
            l->SetText(QString::fromLatin1(p.caption));
            l->SetTextColor(fw::Rgb(palette::White));
            const QStringList items = glb::MidiItems(p, devices);
            const uint8_t* stored = GlobalByteAt(p.byte);
            Refill(d, items, stored ? glb::RowIn(*stored, items.size()) : -1);
            Lbx_GlbMidi->SetCellTextAt(row, column, glb::MidiCell(row, column, DataGlb, devices));
        }
        return;
    }
    // Another source: the device and CC# bytes stay as they are, unshown.
    for (int column : {2, 3}) {
        m_midiPopups[column - 1]->setEnabled(false);
        m_midiPopups[column - 1]->RemoveAllRows();
        m_midiCaptions[column - 1]->SetText(QStringLiteral("Null"));
        m_midiCaptions[column - 1]->SetTextColor(fw::Rgb(palette::Dimmed));
    }
    for (int column : {2, 3, 4})
        Lbx_GlbMidi->SetCellTextAt(row, column, QString());
}

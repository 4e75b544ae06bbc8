// The MIDI settings list: a click enables the clicked row's popups, a change
// of row refills them.
#include "pages/global/Ctn_Glb.h"

#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

bool Ctn_Glb::Lbx_GlbMidi_CellClick(int64_t row, int64_t)
{
    // A click on the row already selected raises no change, so this is what
    // the user sees then; a new row's fill follows and colours the unused
    // captions &h222222 instead.
    const int r = static_cast<int>(row);
    for (size_t i = 0; i < SelDcb_GlbMidi.size() && i < SelLbl_GlbMidi.size(); ++i) {
        const bool inUse = glb::MidiInUse(r, static_cast<int>(i) + 1, DataGlb);
        SelDcb_GlbMidi[i]->setEnabled(inUse);
        SelLbl_GlbMidi[i]->SetTextColor(fw::Rgb(inUse ? 0xFFFFFF : 0x444444));
    }
    return false;
}

void Ctn_Glb::Lbx_GlbMidi_Change()
{
    FollowRow(Lbx_GlbMidi, RowMidi, &Ctn_Glb::FillMidiDcb);
}

// The OTHERS list: a change of row re-targets the one popup to that row; a
// choice in the popup stores the row's byte or bytes and rewrites its cell. A
// new presets-per-song count goes on to the song page through ChangeSngPis.
#include "pages/global/Ctn_Glb.h"

#include "framework/MainSeam.h"
#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/PageGuard.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

bool Ctn_Glb::Lbx_GlbOth_CellClick(int64_t, int64_t)
{
    Dcb_GlbOth->setEnabled(true);
    Lbl_GlbOth->SetTextColor(fw::Rgb(fw::palette::White));
    return false;
}

void Ctn_Glb::Lbx_GlbOth_Change()
{
    FollowRow(Lbx_GlbOth, RowOth, &Ctn_Glb::FillOthDcb);
}

void Ctn_Glb::Dcb_GlbOth_SelectionChanged()
{
    const int i = pages::ActableRow(Dcb_GlbOth, GlbDisplaying);
    const int r = glb::RowIn(RowOth, glb::OthRows);
    if (i < 0 || r < 0)
        return;
    // The item's own text, never one rebuilt from the byte.
    Lbx_GlbOth->SetCellTextAt(r, 1, Dcb_GlbOth->SelectedRowText());
    for (const glb::ByteWrite& w : glb::OthWrites(r, i))
        if (uint8_t* stored = GlobalByteAt(w.byte))
            *stored = w.value;
    if (r == glb::OthPerSongRow)
        fw::MainWindow().ChangeSngPis(0);
}

void Ctn_Glb::SetlistTitlesChanged()
{
    // The refill runs with the page busy, so selecting the stored mode stores
    // nothing; the cell follows the stored mode whichever setlist changed (a
    // moved setlist shifts the titles under it).
    if (RowOth == 0 && Dcb_GlbOth->isEnabled()) {
        Module1::BusyScope busy(GlbDisplaying);
        FillOthDcb(0);
    }
    Lbx_GlbOth->SetCellTextAt(0, 1, glb::OthCell(0, DataGlb, SetlistTitles()));
}

// Setlist editing: the setlist and slot selections, a song put into the
// current slot by a double click, and the setlist title, which the main
// window carries to the global page's Operation Mode entry.
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/PageGuard.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

void Ctn_Ss::Lbx_SsSet_Change()
{
    const int t = pages::ActableRow(Lbx_SsSet, SsDisplaying);
    uint8_t* setlist = RecordAt(records::AreaSetlist, t);
    if (!setlist)
        return;
    RowSet = t;
    // Only the titles change: the slot column keeps the form it was filled with.
    for (int j = 0; j < songs::SongSlots; ++j) {
        NrSngInSet[j] = songs::SlotNumber(songs::SongSlotAt(setlist, j));
        Lbx_SsSngInSet->SetCellTextAt(j, 1, SngSlot(NrSngInSet[j]));
    }
    // Slot 0 may be selected already, and then its handler does not run.
    RowSngInSet = 0;
    Lbx_SsSngInSet->SetSelectedRowIndex(0);
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(0));
    Txf_SsSetTtl->SetText(Lbx_SsSet->CellTextAt(t, 1));
}

void Ctn_Ss::Lbx_SsSngInSet_Change()
{
    const int j = pages::ActableRow(Lbx_SsSngInSet, SsDisplaying);
    if (j < 0)
        return;
    RowSngInSet = j;
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(RowSngInSet));
}

void Ctn_Ss::Lbx_SsAvSng_DoubleClick()
{
    const int r = DoubleClickedRow(Lbx_SsAvSng);
    const uint8_t* song = RecordAt(records::AreaSong, r);
    uint8_t* setlist = RecordAt(records::AreaSetlist, RowSet);
    if (!song || !setlist || RowSngInSet < 0 || RowSngInSet >= Lbx_SsSngInSet->RowCount())
        return;
    RowAvSng = r;
    songs::StoreNumber(songs::SongSlotAt(setlist, RowSngInSet), r);
    NrSngInSet[RowSngInSet] = r;
    const QString title = TitleText(song + records::song::Title);
    Lbx_SsSngInSet->SetCellTextAt(static_cast<int>(RowSngInSet), 1, songs::SongSlotText(r, title));
}

void Ctn_Ss::Txf_SsSetTtl_KeyUp()
{
    uint8_t* setlist = RecordAt(records::AreaSetlist, RowSet);
    if (!setlist || !Txf_SsSetTtl->TakeEdit())
        return;
    uint8_t* field = setlist + records::setlist::Title;
    StoreTitle(field, Txf_SsSetTtl->Text());
    TtlSet[RowSet] = TitleText(field);
    ShowSetlistTitle(static_cast<int>(RowSet));
}

void Ctn_Ss::ShowSetlistTitle(int t)
{
    Lbx_SsSet->SetCellTextAt(t, 1, TtlSet[t]);
    // ChangeSetTtl reads the title array.
    fw::MainWindow().ChangeSetTtl(t);
}

// Song editing: the song and slot selections, the tempo of the current slot,
// a preset put into the current slot by a double click, and the song title.
// The edits act on RowSng and RowPstInSng, which name the rows shown selected.
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/PageGuard.h"
#include "pages/PageTools.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

void Ctn_Ss::Lbx_SsSng_Change()
{
    const int r = pages::ActableRow(Lbx_SsSng, SsDisplaying);
    if (r < 0)
        return;
    RowSng = r;
    // Before any slot or tempo row is selected: with no slot shown (a count
    // of 0) the slot handler does not run, and a stale slot must not take the
    // tempo written back below.
    RowPstInSng = 0;
    FillPstInSngRows(r);
    // Runs the slot handler, which selects the slot's preset and tempo.
    Lbx_SsPstInSng->SetSelectedRowIndex(0);
    Lbx_SsAvPst->SetSelectedRowIndex(AvPstRowOfSlot(0));
    Dcb_SngBpm->SetSelectedRowIndex(SlotTempoRow(r, 0));
    Txf_SsSngTtl->SetText(Lbx_SsSng->CellTextAt(r, 1));
}

void Ctn_Ss::Lbx_SsPstInSng_Change()
{
    const int j = pages::ActableRow(Lbx_SsPstInSng, SsDisplaying);
    if (j < 0)
        return;
    RowPstInSng = j;
    Lbx_SsAvPst->SetSelectedRowIndex(AvPstRowOfSlot(j));
    // The tempo handler writes back the code this row was chosen from.
    Dcb_SngBpm->SetSelectedRowIndex(SlotTempoRow(static_cast<int>(RowSng), j));
}

int Ctn_Ss::DoubleClickedRow(fw::ListBox* list)
{
    // Even while the page is busy, a list without a selection takes its last row.
    if (list->SelectedRowIndex() < 0)
        list->SetSelectedRowIndex(list->RowCount() - 1);
    return pages::ActableRow(list, SsDisplaying);
}

void Ctn_Ss::Lbx_SsAvPst_DoubleClick()
{
    const int p = DoubleClickedRow(Lbx_SsAvPst);
    const uint8_t* preset = RecordAt(records::AreaPreset, p);
    uint8_t* song = RecordAt(records::AreaSong, RowSng);
    if (!preset || !song || !PstSlotShown(RowPstInSng))
        return;
    RowAvPst = p;
    songs::StoreNumber(songs::PresetSlotAt(song, RowPstInSng), p);
    NrPstInSng[RowPstInSng] = p;
    const QString title = TitleText(preset + records::preset::Title);
    Lbx_SsPstInSng->SetCellTextAt(static_cast<int>(RowPstInSng), 1, songs::PresetSlotText(p, title));
}

void Ctn_Ss::Dcb_SngBpm_SelectionChanged()
{
    const int code = pages::TempoCode(pages::ActableRow(Dcb_SngBpm, SsDisplaying));
    if (code < 0)
        return;
    uint8_t* song = RecordAt(records::AreaSong, RowSng);
    if (!song || !PstSlotShown(RowPstInSng))
        return;
    songs::PresetSlotAt(song, RowPstInSng)[songs::SlotTempo] = static_cast<uint8_t>(code);
}

void Ctn_Ss::Txf_SsSngTtl_KeyUp()
{
    // No busy guard: a key in the title field is always the user's.
    uint8_t* song = RecordAt(records::AreaSong, RowSng);
    if (!song || !Txf_SsSngTtl->TakeEdit())
        return;
    uint8_t* field = song + records::song::Title;
    StoreTitle(field, Txf_SsSngTtl->Text());
    TtlSng[RowSng] = TitleText(field);
    ShowSongTitle(static_cast<int>(RowSng));
}

void Ctn_Ss::ShowSongTitle(int s)
{
    Lbx_SsSng->SetCellTextAt(s, 1, TtlSng[s]);
    Lbx_SsAvSng->SetCellTextAt(s, 1, TtlSng[s]);
    for (int l = 0; l < songs::SongSlots; ++l) {
        if (NrSngInSet[l] == s)
            Lbx_SsSngInSet->SetCellTextAt(l, 1, SngSlot(s));
    }
}

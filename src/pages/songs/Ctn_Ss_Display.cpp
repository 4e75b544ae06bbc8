// The display methods: they refill the page from the data image and the
// title arrays inside the busy scope, so the selections they make run none of
// the page's handlers and write nothing, and then set the current rows to
// the rows they show selected.
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

QString Ctn_Ss::PstSlot(int64_t p)
{
    return songs::PresetSlotText(p, songs::PresetRow(p) >= 0 ? TtlPst[p] : QString());
}

QString Ctn_Ss::SngSlot(int64_t s)
{
    return songs::SongSlotText(s, songs::SongRow(s) >= 0 ? TtlSng[s] : QString());
}

namespace {

// Writes every cell of a list of `count` rows, row r from rowAt(r). A list
// that already holds `count` rows has its cells rewritten in place, which
// ends as a refill does and costs a fraction of it (a song drop rewrites
// 1,740 rows); any other list is emptied and refilled.
template <typename RowAt>
void FillRows(fw::ListBox* list, int count, RowAt rowAt)
{
    if (list->RowCount() != count) {
        list->RemoveAllRows();
        for (int r = 0; r < count; ++r)
            list->AddRow(rowAt(r));
        return;
    }
    for (int r = 0; r < count; ++r) {
        const QStringList cells = rowAt(r);
        for (int c = 0; c < cells.size(); ++c)
            list->SetCellTextAt(r, c, cells[c]);
    }
}

}  // namespace

void Ctn_Ss::FillSongRows()
{
    auto row = [](int s) { return songs::SongListRow(s, TtlSng[s]); };
    FillRows(Lbx_SsSng, songs::SongCount, row);
    FillRows(Lbx_SsAvSng, songs::SongCount, row);
}

void Ctn_Ss::FillPresetRows()
{
    FillRows(Lbx_SsAvPst, songs::PresetCount, [](int p) { return songs::PresetListRow(p, TtlPst[p]); });
}

void Ctn_Ss::FillSetlistRows()
{
    FillRows(Lbx_SsSet, songs::SetlistCount, [](int t) { return songs::SetlistListRow(t, TtlSet[t]); });
}

void Ctn_Ss::FillPstInSngRows(int song)
{
    Lbx_SsPstInSng->RemoveAllRows();
    uint8_t* record = RecordAt(records::AreaSong, song);
    if (!record)
        return;
    const int count = PstPerSong();
    for (int j = 0; j < count; ++j) {
        NrPstInSng[j] = songs::SlotNumber(songs::PresetSlotAt(record, j));
        Lbx_SsPstInSng->AddRow(QStringList{songs::PresetSlotLabel(j), PstSlot(NrPstInSng[j])});
    }
}

void Ctn_Ss::FillSngInSetRows(int setlist, int digits)
{
    Lbx_SsSngInSet->RemoveAllRows();
    uint8_t* record = RecordAt(records::AreaSetlist, setlist);
    if (!record)
        return;
    for (int j = 0; j < songs::SongSlots; ++j) {
        NrSngInSet[j] = songs::SlotNumber(songs::SongSlotAt(record, j));
        Lbx_SsSngInSet->AddRow(QStringList{songs::SongSlotLabel(j, digits), SngSlot(NrSngInSet[j])});
    }
}

void Ctn_Ss::FillBpmItems()
{
    Dcb_SngBpm->RemoveAllRows();
    pages::AddTempoRows(Dcb_SngBpm);
}

int Ctn_Ss::SlotTempoRow(int song, int64_t slot) const
{
    uint8_t* record = RecordAt(records::AreaSong, song);
    if (!record || !PstSlotShown(slot))
        return -1;
    return pages::TempoRow(songs::PresetSlotAt(record, slot)[songs::SlotTempo]);
}

int Ctn_Ss::AvPstRowOfSlot(int64_t slot) const
{
    return PstSlotShown(slot) ? songs::PresetRow(NrPstInSng[slot]) : -1;
}

int Ctn_Ss::AvSngRowOfSlot(int64_t slot) const
{
    return slot >= 0 && slot < songs::SongSlots ? songs::SongRow(NrSngInSet[slot]) : -1;
}

void Ctn_Ss::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplayInitial"));
    Module1::BusyScope busy(SsDisplaying);
    Dcb_SngBpm->RemoveAllRows();
    Lbx_SsPstInSng->RemoveAllRows();
    Lbx_SsSngInSet->RemoveAllRows();

    FillSongRows();
    FillPresetRows();
    FillPstInSngRows(0);
    FillSetlistRows();
    FillSngInSetRows(0, 3);
    FillBpmItems();
    Dcb_SngBpm->SetSelectedRowIndex(SlotTempoRow(0, 0));
    Txf_SsSngTtl->SetText(Lbx_SsSng->CellTextAt(0, 1));
    Txf_SsSetTtl->SetText(Lbx_SsSet->CellTextAt(0, 1));

    Lbx_SsSng->SetSelectedRowIndex(0);
    Lbx_SsPstInSng->SetSelectedRowIndex(0);
    Lbx_SsSet->SetSelectedRowIndex(0);
    Lbx_SsSngInSet->SetSelectedRowIndex(0);
    Lbx_SsAvPst->SetSelectedRowIndex(AvPstRowOfSlot(0));
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(0));
    // The main window has set these already; a page built alone starts the same.
    RowSng = 0;
    RowPstInSng = 0;
    RowSet = 0;
    RowSngInSet = 0;
}

void Ctn_Ss::DisplaySng(int64_t i)
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplaySng(%1)").arg(i));
    Module1::BusyScope busy(SsDisplaying);
    const int s = songs::SongRow(i) >= 0 ? static_cast<int>(i) : 0;
    Dcb_SngBpm->RemoveAllRows();
    Lbx_SsPstInSng->RemoveAllRows();

    FillSongRows();
    FillPstInSngRows(s);
    FillBpmItems();
    Dcb_SngBpm->SetSelectedRowIndex(SlotTempoRow(s, 0));
    Txf_SsSngTtl->SetText(Lbx_SsSng->CellTextAt(s, 1));

    // The selected song slot's number is read again: the available-songs list
    // was rebuilt and shows that slot's song.
    const int c = Lbx_SsSet->SelectedRowIndex();
    const int d = Lbx_SsSngInSet->SelectedRowIndex();
    if (uint8_t* setlist = RecordAt(records::AreaSetlist, c); setlist && d >= 0 && d < songs::SongSlots)
        NrSngInSet[d] = songs::SlotNumber(songs::SongSlotAt(setlist, d));

    Lbx_SsSng->SetSelectedRowIndex(s);
    RowSng = s;
    Lbx_SsPstInSng->SetSelectedRowIndex(0);
    RowPstInSng = 0;
    Lbx_SsAvPst->SetSelectedRowIndex(AvPstRowOfSlot(0));
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(d));
}

void Ctn_Ss::DisplayPis(int64_t i)
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplayPis(%1)").arg(i));
    Module1::BusyScope busy(SsDisplaying);
    Dcb_SngBpm->RemoveAllRows();
    Lbx_SsPstInSng->RemoveAllRows();
    const int selected = Lbx_SsSng->SelectedRowIndex();
    const int s = songs::SongRow(selected) >= 0 ? selected : static_cast<int>(RowSng);

    FillPstInSngRows(s);
    FillBpmItems();
    // A slot that is no longer shown (the count went down) falls back to slot 0.
    const int64_t p = PstSlotShown(i) ? i : 0;
    Dcb_SngBpm->SetSelectedRowIndex(SlotTempoRow(s, p));
    Lbx_SsPstInSng->SetSelectedRowIndex(static_cast<int>(p));
    RowPstInSng = p;
    Lbx_SsAvPst->SetSelectedRowIndex(AvPstRowOfSlot(p));
}

void Ctn_Ss::DisplaySet(int64_t i)
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplaySet(%1)").arg(i));
    Module1::BusyScope busy(SsDisplaying);
    const int t = songs::SetlistRow(i) >= 0 ? static_cast<int>(i) : 0;
    Lbx_SsSngInSet->RemoveAllRows();

    FillSetlistRows();
    FillSngInSetRows(t, 2);
    Txf_SsSetTtl->SetText(Lbx_SsSet->CellTextAt(t, 1));

    Lbx_SsSet->SetSelectedRowIndex(t);
    RowSet = t;
    Lbx_SsSngInSet->SetSelectedRowIndex(0);
    RowSngInSet = 0;
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(0));
}

void Ctn_Ss::DisplaySis(int64_t i)
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplaySis(%1)").arg(i));
    Module1::BusyScope busy(SsDisplaying);
    Lbx_SsSngInSet->RemoveAllRows();
    const int selected = Lbx_SsSet->SelectedRowIndex();
    const int t = songs::SetlistRow(selected) >= 0 ? selected : static_cast<int>(RowSet);

    FillSngInSetRows(t, 2);
    const int q = i >= 0 && i < songs::SongSlots ? static_cast<int>(i) : 0;
    Lbx_SsSngInSet->SetSelectedRowIndex(q);
    RowSngInSet = q;
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(q));
}

void Ctn_Ss::ShowPstTtl(int64_t p)
{
    // The global preset has no row here and stands in no song.
    if (songs::PresetRow(p) < 0)
        return;
    Lbx_SsAvPst->SetCellTextAt(static_cast<int>(p), 1, TtlPst[p]);
    for (int j = 0; j < Lbx_SsPstInSng->RowCount(); ++j) {
        if (NrPstInSng[j] == p)
            Lbx_SsPstInSng->SetCellTextAt(j, 1, PstSlot(p));
    }
}

void Ctn_Ss::ResetRows()
{
    RowSng = 0;
    RowSet = 0;
    RowPstInSng = 0;
    RowSngInSet = 0;
    RowAvPst = 0;
    RowAvSng = 0;
}

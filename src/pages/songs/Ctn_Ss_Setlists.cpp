// Setlist editing: the setlist and slot selections, a song put into the
// current slot by a double click, and the setlist title, which the main
// window carries to the global page's Operation Mode entry.
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

void Ctn_Ss::Lbx_SsSet_Change()
{
    if (!RowGuard(Lbx_SsSet))
        return;
    const int t = Lbx_SsSet->SelectedRowIndex();
    RowSet = t;
    // Only the titles change: the slot column keeps the form it was filled with.
    for (int j = 0; j < songs::SongSlots; ++j) {
        NrSngInSet[j] = songs::SlotNumber(DataSet[t][2 * j], DataSet[t][2 * j + 1]);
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
    if (!RowGuard(Lbx_SsSngInSet))
        return;
    RowSngInSet = Lbx_SsSngInSet->SelectedRowIndex();
    Lbx_SsAvSng->SetSelectedRowIndex(AvSngRowOfSlot(RowSngInSet));
}

void Ctn_Ss::Lbx_SsAvSng_DoubleClick()
{
    const int r = DoubleClickedRow(Lbx_SsAvSng);
    if (r < 0 || songs::SetlistRow(RowSet) < 0 || RowSngInSet < 0 || RowSngInSet >= Lbx_SsSngInSet->RowCount())
        return;
    RowAvSng = r;
    songs::StoreNumber(DataSet[RowSet] + 2 * RowSngInSet, r);
    NrSngInSet[RowSngInSet] = r;
    const QString title = TitleText(DataSng[r] + 18);
    Lbx_SsSngInSet->SetCellTextAt(static_cast<int>(RowSngInSet), 1, songs::SongSlotText(r, title));
}

void Ctn_Ss::Txf_SsSetTtl_KeyUp()
{
    if (songs::SetlistRow(RowSet) < 0 || !Txf_SsSetTtl->TakeEdit())
        return;
    uint8_t* field = DataSet[RowSet] + 112;
    StoreTitle(field, Txf_SsSetTtl->Text());
    const QString t = TitleText(field);
    Lbx_SsSet->SetCellTextAt(static_cast<int>(RowSet), 1, t);
    // ChangeSetTtl reads the title array.
    TtlSet[RowSet] = t;
    fw::MainWindow().ChangeSetTtl(RowSet);
}

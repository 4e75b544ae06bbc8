#include "pages/songs/Ctn_Ss.h"

#include <algorithm>

#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"

using namespace Module1;

namespace {

QString PstSlotText(int64_t n)
{
    return " = (P." + pages::Digits(n + 1, 3) + ")  " + pages::TitleAt(TtlPst, n);
}

QString SngSlotText(int64_t m)
{
    return " = (S." + pages::Digits(m + 1, 3) + ")  " + pages::TitleAt(TtlSng, m);
}

}  // namespace

Ctn_Ss::Ctn_Ss(QWidget* parent) : QWidget(parent)
{
    pages::PaintBackground(this);
    Lbx_SsSng = new fw::ListBox(2, this);
    Lbx_SsPstInSng = new fw::ListBox(2, this);
    Lbx_SsAvPst = new fw::ListBox(2, this);
    Lbx_SsSet = new fw::ListBox(2, this);
    Lbx_SsSngInSet = new fw::ListBox(2, this);
    Lbx_SsAvSng = new fw::ListBox(2, this);
    Dcb_SngBpm = new fw::PopupMenu(this);
    Txf_SsSngTtl = new fw::TextField(this);
    Txf_SsSetTtl = new fw::TextField(this);

    // Designed on; the main window's open event turns them off.
    Tmr_CopySng = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);
    Tmr_CopySet = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);
    connect(Tmr_CopySng, &fw::Timer::Action, this, &Ctn_Ss::Tmr_CopySng_Action);
    connect(Tmr_CopySet, &fw::Timer::Action, this, &Ctn_Ss::Tmr_CopySet_Action);
    pages::HideUnplacedControls(this);
}

int Ctn_Ss::PstPerSong()
{
    return std::min<int>(DataGlb[43], 6);
}

void Ctn_Ss::FillPstInSng(int song)
{
    Lbx_SsPstInSng->RemoveAllRows();
    const int count = PstPerSong();
    for (int j = 0; j < count; ++j) {
        NrPstInSng[j] = DataSng[song][3 * j] * 256 + DataSng[song][3 * j + 1];
        Lbx_SsPstInSng->AddRow(QStringList{" P." + QString::number(j + 1), PstSlotText(NrPstInSng[j])});
    }
}

void Ctn_Ss::FillBpm(int song, int slot)
{
    Dcb_SngBpm->RemoveAllRows();
    pages::AddTempoRows(Dcb_SngBpm);
    // A code outside 39..211 selects nothing.
    Dcb_SngBpm->SetSelectedRowIndex(slot >= 0 && slot < PstPerSong() ? DataSng[song][3 * slot + 2] - 39 : -1);
}

void Ctn_Ss::SelectAvPst(int slot)
{
    // A stored preset number past the list selects nothing.
    Lbx_SsAvPst->SetSelectedRowIndex(slot >= 0 && slot < PstPerSong() ? static_cast<int>(NrPstInSng[slot]) : -1);
}

void Ctn_Ss::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplayInitial"));
    SsDisplaying = 1;
    Lbx_SsSng->RemoveAllRows();
    Lbx_SsAvPst->RemoveAllRows();
    Lbx_SsSet->RemoveAllRows();
    Lbx_SsSngInSet->RemoveAllRows();
    Lbx_SsAvSng->RemoveAllRows();

    for (int s = 0; s < 870; ++s) {
        const QStringList row{" S." + pages::Digits(s + 1, 3), TtlSng[s]};
        Lbx_SsSng->AddRow(row);
        Lbx_SsAvSng->AddRow(row);
    }
    for (int p = 0; p < 870; ++p)
        Lbx_SsAvPst->AddRow(QStringList{" P." + pages::Digits(p + 1, 3), TtlPst[p]});
    for (int t = 0; t < 64; ++t)
        Lbx_SsSet->AddRow(QStringList{" S." + pages::Digits(t + 1, 2), TtlSet[t]});
    for (int j = 0; j < 56; ++j) {
        NrSngInSet[j] = DataSet[0][2 * j] * 256 + DataSet[0][2 * j + 1];
        Lbx_SsSngInSet->AddRow(QStringList{" S." + pages::Digits(j + 1, 3), SngSlotText(NrSngInSet[j])});
    }
    FillPstInSng(0);
    FillBpm(0, 0);

    Lbx_SsSng->SetSelectedRowIndex(0);
    Lbx_SsPstInSng->SetSelectedRowIndex(0);
    Lbx_SsSet->SetSelectedRowIndex(0);
    Lbx_SsSngInSet->SetSelectedRowIndex(0);
    SelectAvPst(0);
    Lbx_SsAvSng->SetSelectedRowIndex(static_cast<int>(NrSngInSet[0]));
    Txf_SsSngTtl->SetText(TtlSng[0]);
    Txf_SsSetTtl->SetText(TtlSet[0]);
    SsDisplaying = 0;
}

void Ctn_Ss::DisplayPis(int64_t i)
{
    pages::LogCall(QStringLiteral("Ctn_Ss.DisplayPis(%1)").arg(i));
    SsDisplaying = 1;
    const int song = Lbx_SsSng->SelectedRowIndex();
    if (song >= 0 && song < 870) {
        FillPstInSng(song);
        const int slot = (i >= 0 && i < PstPerSong()) ? static_cast<int>(i) : -1;
        FillBpm(song, slot);
        Lbx_SsPstInSng->SetSelectedRowIndex(slot);
        SelectAvPst(slot);
    } else {
        Dcb_SngBpm->RemoveAllRows();
        Lbx_SsPstInSng->RemoveAllRows();
    }
    SsDisplaying = 0;
}

void Ctn_Ss::Tmr_CopySng_Action()
{
    // The copy comes with the copy dialog.
}

void Ctn_Ss::Tmr_CopySet_Action()
{
}

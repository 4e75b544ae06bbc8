// Switch and page titles, and the copy of a switch onto another.
#include <cstring>

#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/CopyHandshake.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;

// ---- titles -------------------------------------------------------------------

void Ctn_Sw::InSwTxf(int64_t n)
{
    if (n < 0 || n >= records::SwitchesPerPage || NrPgOnSw < 0 || NrPgOnSw >= records::SwitchPages)
        return;
    // The field's own switch, which a field that kept the focus across a page
    // change is not the selected one.
    const int64_t record = NrPgOnSw * records::SwitchesPerPage + n;
    uint8_t* field = sw::SwByte(record, records::switches::Title);
    // A key that changed nothing (an arrow, Shift) stores nothing: a stored
    // title shown trimmed would otherwise lose its leading blanks.
    if (!field || !m_fields[n]->TakeEdit())
        return;
    StoreTitle(field, m_fields[n]->Text());
    TtlSw[NrPgOnSw][n] = TitleText(field);
    fw::MainWindow().ChangeSwTtl(record);
}

void Ctn_Sw::Txf_SwSw_KeyUp(int64_t n)
{
    InSwTxf(n);
}

void Ctn_Sw::TxF_SwPgTtl_KeyUp()
{
    const int64_t p = NrPgOnSw;
    uint8_t* field = PageTitleAt(p);
    if (!field || !TxF_SwPgTtl->TakeEdit())
        return;
    StoreTitle(field, TxF_SwPgTtl->Text());
    TtlPg[p] = TitleText(field);
    fw::MainWindow().ChangeSwTtl(ShownSwitch());
}

// ---- switch copy ----------------------------------------------------------------

void Ctn_Sw::Ovl_SwSw_ConstructContextualMenu(QMenu& base)
{
    copyflow::AddCopyTo(base);
}

bool Ctn_Sw::Ovl_SwSw_ContextualMenuAction(const QString& item)
{
    if (!copyflow::IsCopyTo(item))
        return false;
    // The copy takes the shown switch; the right press has selected it.
    copyflow::AskCopy(CopySwitch, Tmr_CopySw);
    return true;
}

void Ctn_Sw::Tmr_CopySw_Action()
{
    if (copyflow::TakeAnswer(Tmr_CopySw) != copyflow::Answer::Confirmed)
        return;
    // Only a copy onto one of the 72 switches runs, from a shown switch.
    const std::optional<sw::CopyPlan> plan = sw::PlanCopy(NrPgOnSw, PressSw, CopyAdd);
    if (!plan)
        return;
    AddSw = plan->from;
    const uint8_t* from = sw::SwByte(plan->from, 0);
    uint8_t* to = sw::SwByte(plan->to, 0);
    if (!from || !to)
        return;
    std::memmove(to, from, records::switches::CopyBytes);
    TtlSw[plan->to / records::SwitchesPerPage][plan->to % records::SwitchesPerPage] = TtlSw[NrPgOnSw][PressSw];
    // A destination on the shown page shows what the source's field shows.
    if (plan->shownField >= 0)
        ShowTitle(plan->shownField, m_fields[PressSw]->Text());
    fw::MainWindow().ChangeSwTtl(plan->to);
    copyflow::CopyCompleted();
}

void Ctn_Sw::StopCopyPoll()
{
    Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Off);
}

// Preset copy: "Copy To" on the preset list asks the copy dialog for a part
// and a destination; the copy poll timer's first tick after the dialog closed
// carries out the plan for the row selected at that moment.
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/CopyHandshake.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;

void Ctn_Pst::Lbx_PstPst_ConstructContextualMenu(QMenu& base, int, int)
{
    copyflow::AddCopyTo(base);
}

bool Ctn_Pst::Lbx_PstPst_ContextualMenuAction(const QString& item)
{
    if (!copyflow::IsCopyTo(item))
        return false;
    copyflow::AskCopy(CopyPreset, Tmr_CopyPst);
    return true;
}

void Ctn_Pst::Tmr_CopyPst_Action()
{
    if (copyflow::TakeAnswer(Tmr_CopyPst) != copyflow::Answer::Confirmed)
        return;
    // The handshake values are checked before any of them is used as a row.
    const std::optional<pst::CopyPlan> plan = pst::PlanCopy(Lbx_PstPst->SelectedRowIndex(), CopyAdd, CopyArea);
    if (!plan)
        return;
    const uint8_t* from = RecordAt(records::AreaPreset, plan->source);
    if (!from)
        return;
    for (int i = plan->first; i <= plan->last; ++i) {
        if (uint8_t* to = RecordAt(records::AreaPreset, i))
            for (int b = plan->bytes.first; b <= plan->bytes.last; ++b)
                to[b] = from[b];
        if (plan->title) {
            TtlPst[i] = TtlPst[plan->source];
            Lbx_PstPst->SetCellTextAt(i, 1, TtlPst[i]);
            if (i != pst::GlobalPreset)
                fw::MainWindow().ChangePstTtl(i);
        }
    }
    copyflow::CopyCompleted();
}

void Ctn_Pst::StopCopyPoll()
{
    Tmr_CopyPst->SetRunMode(fw::Timer::RunModes::Off);
}

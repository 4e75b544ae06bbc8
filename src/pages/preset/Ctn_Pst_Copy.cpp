// Preset copy: the list's "Copy To" menu, the copy dialog, and the copy
// poll timer that performs the copy once the dialog has answered.
#include <QMenu>

#include "dialogs/WindowCopy.h"
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;

void Ctn_Pst::Lbx_PstPst_ConstructContextualMenu(QMenu& base, int, int)
{
    base.addAction(QStringLiteral("Copy To"));
}

bool Ctn_Pst::Lbx_PstPst_ContextualMenuAction(const QString& item)
{
    if (item != QLatin1String("Copy To"))
        return false;
    CopyWhat = 0;
    CopyDone = 0;
    CopyArea = 0;
    WindowCopy::ShowModal();
    Tmr_CopyPst->SetPeriod(50);
    Tmr_CopyPst->SetRunMode(fw::Timer::RunModes::Multiple);
    return true;
}

void Ctn_Pst::Tmr_CopyPst_Action()
{
    if (CopyDone == 0)
        return;  // the dialog has not answered yet
    const bool confirmed = CopyDone == 2;
    CopyDone = 0;
    Tmr_CopyPst->SetRunMode(fw::Timer::RunModes::Off);
    if (!confirmed)
        return;
    // The handshake values are checked before any of them is used as a row.
    const int64_t s = Lbx_PstPst->SelectedRowIndex();
    const std::optional<pst::ByteRange> range = pst::CopyRange(CopyArea);
    if (s < 0 || s >= pst::PresetRows || CopyAdd < 0 || CopyAdd > pst::AllPresets || !range)
        return;
    const bool title = pst::CopyCarriesTitle(CopyArea);
    const int64_t first = CopyAdd == pst::AllPresets ? 0 : CopyAdd;
    const int64_t last = CopyAdd == pst::AllPresets ? pst::GlobalPreset : CopyAdd;
    for (int64_t i = first; i <= last; ++i) {
        for (int b = range->first; b <= range->last; ++b)
            DataPst[i][b] = DataPst[s][b];
        if (title) {
            TtlPst[i] = TtlPst[s];
            Lbx_PstPst->SetCellTextAt(static_cast<int>(i), 1, TtlPst[i]);
            if (i != pst::GlobalPreset)
                fw::MainWindow().ChangePstTtl(i);
        }
    }
    fw::MainWindow().SetStatus(QStringLiteral("Copy completed"));
    fw::MainWindow().ResetConnect();
}

void Ctn_Pst::StopCopyPoll()
{
    Tmr_CopyPst->SetRunMode(fw::Timer::RunModes::Off);
}

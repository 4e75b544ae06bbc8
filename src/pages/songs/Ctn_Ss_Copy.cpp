// Song and setlist copy: "Copy To" on the song or setlist list asks the copy
// dialog for a destination; the copy poll timer's first tick after the
// dialog closed copies the row selected at that moment onto it.
#include <QMenu>
#include <cstring>

#include "dialogs/WindowCopy.h"
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

namespace {

const QString CopyTo = QStringLiteral("Copy To");

// The handshake's answer on a tick: true when a confirmed copy is to run.
// Any answer ends the poll, as on the other pages; one that is neither
// cancelled nor confirmed copies nothing.
bool CopyConfirmed(fw::Timer* poll)
{
    if (CopyDone == 0)
        return false;  // the dialog has not answered yet
    const bool confirmed = CopyDone == 2;
    CopyDone = 0;
    poll->SetRunMode(fw::Timer::RunModes::Off);
    return confirmed;
}

void Completed()
{
    fw::MainWindow().SetStatus(QStringLiteral("Copy completed"));
    fw::MainWindow().ResetConnect();
}

}  // namespace

void Ctn_Ss::Lbx_SsSng_ConstructContextualMenu(QMenu& base, int, int)
{
    base.addAction(CopyTo);
}

bool Ctn_Ss::Lbx_SsSng_ContextualMenuAction(const QString& itemText)
{
    if (itemText != CopyTo)
        return false;
    StartCopy(1, Tmr_CopySng);
    return true;
}

void Ctn_Ss::Lbx_SsSet_ConstructContextualMenu(QMenu& base, int, int)
{
    base.addAction(CopyTo);
}

bool Ctn_Ss::Lbx_SsSet_ContextualMenuAction(const QString& itemText)
{
    if (itemText != CopyTo)
        return false;
    StartCopy(2, Tmr_CopySet);
    return true;
}

void Ctn_Ss::StartCopy(int64_t what, fw::Timer* poll)
{
    CopyWhat = what;
    CopyDone = 0;
    CopyArea = 0;
    WindowCopy::ShowModal();
    poll->SetPeriod(50);
    poll->SetRunMode(fw::Timer::RunModes::Multiple);
}

void Ctn_Ss::Tmr_CopySng_Action()
{
    if (!CopyConfirmed(Tmr_CopySng))
        return;
    const int src = Lbx_SsSng->SelectedRowIndex();
    const int dst = songs::SongRow(CopyAdd);
    if (songs::SongRow(src) < 0 || dst < 0)
        return;
    // The slots and the title; the rest of the record stays the destination's.
    // Source and destination may be the same record.
    std::memmove(DataSng[dst], DataSng[src], 34);
    TtlSng[dst] = TtlSng[src];
    Lbx_SsSng->SetCellTextAt(dst, 1, TtlSng[dst]);
    Lbx_SsAvSng->SetCellTextAt(dst, 1, TtlSng[dst]);
    for (int j = 0; j < songs::SongSlots; ++j) {
        if (NrSngInSet[j] == dst)
            Lbx_SsSngInSet->SetCellTextAt(j, 1, SngSlot(dst));
    }
    Completed();
}

void Ctn_Ss::Tmr_CopySet_Action()
{
    if (!CopyConfirmed(Tmr_CopySet))
        return;
    const int src = Lbx_SsSet->SelectedRowIndex();
    const int dst = songs::SetlistRow(CopyAdd);
    if (songs::SetlistRow(src) < 0 || dst < 0)
        return;
    std::memmove(DataSet[dst], DataSet[src], 128);
    TtlSet[dst] = TtlSet[src];
    Lbx_SsSet->SetCellTextAt(dst, 1, TtlSet[dst]);
    fw::MainWindow().ChangeSetTtl(dst);
    Completed();
}

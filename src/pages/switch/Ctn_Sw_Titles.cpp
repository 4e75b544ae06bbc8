// Switch and page titles, and the copy of a switch onto another.
#include <QMenu>
#include <cstring>

#include "dialogs/WindowCopy.h"
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;

// ---- titles -------------------------------------------------------------------

void Ctn_Sw::InSwTxf(int64_t n)
{
    if (n < 0 || n > 8 || NrPgOnSw < 0 || NrPgOnSw > 7)
        return;
    // The field's own switch, which a field that kept the focus across a page
    // change is not the selected one.
    const int64_t record = NrPgOnSw * 9 + n;
    uint8_t* field = sw::SwByte(record, sw::TitleOffset);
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
    if (p < 0 || p > 7)
        return;
    if (!TxF_SwPgTtl->TakeEdit())
        return;
    StoreTitle(DataPgTtl + 16 * p, TxF_SwPgTtl->Text());
    TtlPg[p] = TitleText(DataPgTtl + 16 * p);
    fw::MainWindow().ChangeSwTtl(p * 9 + PressSw);
}

// ---- switch copy ----------------------------------------------------------------

void Ctn_Sw::Ovl_SwSw_ConstructContextualMenu(QMenu& base)
{
    base.addAction(QStringLiteral("Copy To"));
}

bool Ctn_Sw::Ovl_SwSw_ContextualMenuAction(const QString& item)
{
    if (item != QLatin1String("Copy To"))
        return false;
    // The copy takes the shown switch; the right press has selected it.
    CopyWhat = 3;
    CopyDone = 0;
    CopyArea = 0;
    WindowCopy::ShowModal();
    Tmr_CopySw->SetPeriod(50);
    Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Multiple);
    return true;
}

void Ctn_Sw::Tmr_CopySw_Action()
{
    if (CopyDone == 0)
        return;
    // Any answer ends the poll and is used up, as on the other pages.
    const bool confirmed = CopyDone == 2;
    CopyDone = 0;
    Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Off);
    // Only a confirmed copy onto one of the 72 switches runs, from a shown switch.
    if (!confirmed || CopyAdd < 0 || CopyAdd >= sw::Records)
        return;
    if (NrPgOnSw < 0 || NrPgOnSw > 7 || PressSw < 0 || PressSw > 8)
        return;

    AddSw = NrPgOnSw * 9 + PressSw;
    const int64_t d = CopyAdd;
    const uint8_t* from = sw::SwByte(AddSw, 0);
    uint8_t* to = sw::SwByte(d, 0);
    if (!from || !to)
        return;
    std::memmove(to, from, sw::RecordBytes);
    TtlSw[d / 9][d % 9] = TtlSw[NrPgOnSw][PressSw];
    // A destination on the shown page shows what the source's field shows.
    if (d / 9 == NrPgOnSw)
        ShowTitle(d % 9, m_fields[PressSw]->Text());
    fw::MainWindow().ChangeSwTtl(d);
    fw::MainWindow().SetStatus(QStringLiteral("Copy completed"));
    fw::MainWindow().ResetConnect();
}

void Ctn_Sw::StopCopyPoll()
{
    Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Off);
}

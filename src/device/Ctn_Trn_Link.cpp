#include "device/Ctn_Trn.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <climits>
#include <cmath>

#include "device/link/UnitLink.h"
#include "device/link/UnitProtocol.h"
#include "framework/MainSeam.h"
#include "framework/Prompts.h"
#include "model/Module1.h"

using RunModes = fw::Timer::RunModes;

void Ctn_Trn::Tmr_Wait_Action()
{
    TimeOut = 1;
}

int Ctn_Trn::ScaledWaitMs(int ms)
{
    const double scaled = std::floor(double(ms) * WaitScaleForTests);
    if (!(scaled > 0))  // also NaN
        return 0;
    return scaled >= double(INT_MAX) ? INT_MAX : int(scaled);
}

void Ctn_Trn::TimedWait(int ms)
{
    TimeOut = 0;
    Tmr_Wait->SetPeriod(ScaledWaitMs(ms));
    Tmr_Wait->SetRunMode(RunModes::Single);
    // Sleep in the event loop until something arrives; the timer's own event
    // wakes it, so the processor is never kept spinning.
    while (TimeOut != 1 && Module1::ForceQuit != 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Ended by ForceQuit: the wait is over, so its timer must not fire later.
    if (TimeOut != 1)
        Tmr_Wait->SetRunMode(RunModes::Off);
}

void Ctn_Trn::SendRst()
{
    auto handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    if (!handle || ConnectDevice != 2)
        return;
    fw::RunPendingEvents();
    unit::Send(*handle, unit::ResetRequest());
}

void Ctn_Trn::SendHoldOrRelease(bool hold)
{
    const unit::Report request = hold ? unit::HoldRequest() : unit::ReleaseRequest();
    auto handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    if (HidError == 1)
        return;
    if (!handle || ConnectDevice != 2)
        return;
    fw::RunPendingEvents();
    const unit::Answer answer = unit::Exchange(*handle, request, unit::HoldReleaseTimeoutMs);
    if (answer.count == 0)
        HidError = 1;
}

void Ctn_Trn::SendHld()
{
    SendHoldOrRelease(true);
}

void Ctn_Trn::SendRls()
{
    SendHoldOrRelease(false);
}

void Ctn_Trn::RecallPst(int64_t, int64_t)
{
    // The recall message is fixed; the arguments do not enter it.
    auto handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    if (!handle || ConnectDevice != 2)
        return;
    unit::Send(*handle, unit::RecallMessage());
}

void Ctn_Trn::Tmr_Connect_Action()
{
    // A load, dump or firmware update owns the unit until it ends.
    if (TransferBusy || PollBoxOpen)
        return;

    ConnectDevice = 0;
    // The handle is opened and closed inside IdentifyUnit, so it is not held
    // while the caution box below is open.
    const unit::PollDecision d = unit::DecidePoll(unit::IdentifyUnit(unit::Link()), Module1::OutOfFw);
    ConnectDevice = d.state;
    Module1::OutOfFw = d.outOfFw;
    if (d.showIncompatible) {
        // No second poll may run inside the box's own event loop.
        Tmr_Connect->SetRunMode(RunModes::Off);
        PollBoxOpen = true;
        fw::ShowCaution(QString::fromLatin1(unit::IncompatibleText));
        PollBoxOpen = false;
        if (!TransferBusy)
            Tmr_Connect->SetRunMode(RunModes::Multiple);
    }

    fw::MainSeam& main = fw::MainWindow();
    main.SetConnectColor(d.indicatorColor);
    if (ConnectDeviceOld != ConnectDevice)
        main.SetStatus(d.statusText);

    EnBtnOpenF = d.flags.EnBtnOpenF;
    if (d.flags.EnBtnUpdate)
        EnBtnUpdate = *d.flags.EnBtnUpdate;
    EnBtnNew = d.flags.EnBtnNew;
    EnBtnOpen = d.flags.EnBtnOpen;
    EnBtnLoad = d.flags.EnBtnLoad;
    EnBtnSave = d.flags.EnBtnSave;
    EnBtnDump = d.flags.EnBtnDump;
    ControlBtn();

    ConnectDeviceOld = ConnectDevice;
}

void Ctn_Trn::ResetConnect()
{
    // 3 matches no connection state, so the next poll writes the status line.
    ConnectDeviceOld = 3;
    // A running transfer switches the poll back on itself when it ends.
    if (!TransferBusy)
        Tmr_Connect->SetRunMode(RunModes::Multiple);
}

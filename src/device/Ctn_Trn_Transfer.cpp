#include "device/Ctn_Trn.h"

#include <cstring>
#include <memory>
#include <vector>

#include "device/link/UnitProtocol.h"
#include "framework/MainSeam.h"
#include "framework/Prompts.h"
#include "model/BusyScope.h"
#include "model/Module1.h"

namespace {

// Device titles pass through this table: the load copies it into DataDevTtl
// only after its release request, the dump sends the titles of the press.
using DevTtlStaging = uint8_t[2][128];

// Writes `report` and, when the write went through, waits for one answer and
// drops it. False when the write failed (the unit is gone).
bool SendAndDrop(unit::UnitHandle& handle, const unit::Report& report, int timeoutMs)
{
    if (handle.Write(report) < 0)
        return false;
    unit::ReadAnswer(handle, timeoutMs);
    return true;
}

struct DumpRange {
    bool send = false;
    int first = 0;
    int last = -1;
};

// What a dump sends: every area before the service data, which is never dumped.
struct DumpPlan {
    DumpRange areas[Module1::records::AreaService];
    bool planned = true;

    int64_t Items() const
    {
        int64_t n = 0;
        for (const DumpRange& r : areas)
            if (r.send)
                n += r.last - r.first + 1;
        return n;
    }
};

// The plan for row `row` of the area popup and, for presets, songs and
// setlists, the rows `from` and `to` of the range popups. Not planned: no
// row, or a range that is empty or outside its area.
DumpPlan PlanDump(int row, int from, int to)
{
    namespace records = Module1::records;
    DumpPlan p;
    auto all = [&p](int area) { p.areas[area] = {true, 0, Module1::Areas[area].items - 1}; };
    switch (row) {
    case dump::All:
        // Everything but the service data, which is never dumped.
        for (int area = records::AreaPreset; area < records::AreaService; ++area)
            all(area);
        break;
    case dump::Presets:
    case dump::Songs:
    case dump::Setlists: {
        const int area = row == dump::Presets ? records::AreaPreset
                         : row == dump::Songs ? records::AreaSong
                                              : records::AreaSetlist;
        p.planned = from >= 0 && from <= to && to < Module1::Areas[area].items;
        if (p.planned)
            p.areas[area] = {true, from, to};
        break;
    }
    case dump::Switches:
        all(records::AreaSwitch);
        all(records::AreaPageTitle);
        break;
    case dump::Global:
        for (int area = records::AreaSysEx; area <= records::AreaGlobal; ++area)
            all(area);
        break;
    default:
        p.planned = false;
        break;
    }
    return p;
}

}  // namespace

void Ctn_Trn::ShowTransferProgress()
{
    ++TxCnt;
    int64_t percent = TxTotalCnt > 0 ? TxCnt * 100 / TxTotalCnt : 100;
    if (percent > 100)
        percent = 100;
    if (percent == PercentOld)
        return;
    fw::MainWindow().SetProgress(percent);
    PercentOld = percent;
}

void Ctn_Trn::EnableTransferControls(bool on)
{
    Rr_Trans1->setEnabled(on);
    Rr_Trans2->setEnabled(on);
    Rr_Trans3->setEnabled(on);
    fw::MainWindow().EnBtnRr(on ? 1 : 0);
}

bool Ctn_Trn::StartTransfer(const QString& question, const QString& runningText)
{
    if (!fw::AskOkCancel(question)) {
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
        return false;
    }
    if (Module1::ForceQuit == 1)
        return false;  // the window closed while the question was open
    EnableTransferControls(false);
    fw::MainWindow().SetStatus(runningText);
    fw::MainWindow().SetProgress(0);
    TxCnt = 0;
    PercentOld = 0;
    HidError = 0;
    return true;
}

void Ctn_Trn::EndTransfer()
{
    fw::MainWindow().ClearProgress();
    ConnectDeviceOld = 0;
    EnableTransferControls(true);
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
}

void Ctn_Trn::Btn_TransLoad_Action()
{
    if (TransferBusy)
        return;
    Module1::BusyScope busy(TransferBusy);

    DevTtlStaging staging = {};
    std::unique_ptr<unit::UnitHandle> handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    TimedWait(300);
    if (Module1::ForceQuit == 1)
        return;  // the window closed during the wait
    if (!handle || ConnectDevice != 2) {
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
        return;
    }
    if (!StartTransfer(QStringLiteral("Load all data from KRQ-7."), QStringLiteral("Loading...")))
        return;
    fw::MainSeam& m = fw::MainWindow();
    TxTotalCnt = Module1::TotalItems;

    // Blocks land in the image as they come; a load that loses one puts
    // this copy back, so the image is never half old and half new.
    const std::vector<uint8_t> before = Module1::SnapshotImage();

    unit::Exchange(*handle, unit::HoldRequest(), unit::HoldReleaseTimeoutMs);
    for (const Module1::AreaInfo& a : Module1::Areas) {
        for (int item = 0; item < a.items && HidError == 0; ++item) {
            if (Module1::ForceQuit == 1)
                return;
            uint8_t* dst = a.area == Module1::records::AreaDeviceTitle ? staging[item] : Module1::AreaItem(a.area, item);
            for (int b = 0; b < a.blocksPerItem; ++b) {
                fw::RunPendingEvents();
                const unit::Report request = b == 0 ? unit::BlockRequest(a.area, item) : unit::NextBlockRequest();
                const unit::Answer answer = unit::Exchange(*handle, request, unit::AnswerTimeoutMs);
                if (!unit::IsBlockAnswer(answer)) {  // none, or shorter than a block
                    HidError = 1;
                    break;
                }
                std::memcpy(dst + b * unit::BlockSize, answer.bytes.data(), unit::BlockSize);
            }
            ShowTransferProgress();
        }
        if (HidError != 0)
            break;
    }
    unit::Exchange(*handle, unit::ReleaseRequest(), unit::HoldReleaseTimeoutMs);

    if (HidError != 0) {
        Module1::RestoreImage(before);
        m.SetStatus(QStringLiteral("Data Load failed."));
        fw::ShowCaution(QStringLiteral("Data Load failed."));
    } else {
        std::memcpy(Module1::DataDevTtl, staging[0], 128);
        std::memcpy(Module1::DataDevTtl + 128, staging[1], 128);
        m.SetStatus(QStringLiteral("Data Load is complete."));
        fw::ShowInformation(QStringLiteral("Data Load is complete."));
        m.DisplayLoad();
    }
    EndTransfer();
}

void Ctn_Trn::Btn_TransDump_Action()
{
    if (TransferBusy)
        return;
    Module1::BusyScope busy(TransferBusy);

    std::unique_ptr<unit::UnitHandle> handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    DevTtlStaging staging;
    std::memcpy(staging[0], Module1::DataDevTtl, 128);
    std::memcpy(staging[1], Module1::DataDevTtl + 128, 128);
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    TimedWait(300);
    if (Module1::ForceQuit == 1)
        return;

    const DumpPlan plan =
        PlanDump(Dcb_Dump1->SelectedRowIndex(), Dcb_Dump2->SelectedRowIndex(), Dcb_Dump3->SelectedRowIndex());
    TxTotalCnt = plan.Items();

    if (!handle || ConnectDevice != 2 || !plan.planned) {
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
        return;
    }
    if (!StartTransfer(QStringLiteral("Dump data to KRQ-7."), QStringLiteral("Dumping...")))
        return;
    fw::MainSeam& m = fw::MainWindow();

    // Answers are not examined, but a write that fails means the unit is
    // gone: stop there and send nothing more.
    bool sent = SendAndDrop(*handle, unit::HoldRequest(), unit::HoldReleaseTimeoutMs);
    for (int area = Module1::records::AreaPreset; area < Module1::records::AreaService && sent; ++area) {
        const DumpRange& range = plan.areas[area];
        if (!range.send)
            continue;
        const Module1::AreaInfo& a = Module1::Areas[area];
        for (int item = range.first; item <= range.last && sent; ++item) {
            if (Module1::ForceQuit == 1)
                return;
            fw::RunPendingEvents();
            const uint8_t* src = area == Module1::records::AreaDeviceTitle ? staging[item] : Module1::AreaItem(area, item);
            sent = SendAndDrop(*handle, unit::WriteHeader(area, item), unit::AnswerTimeoutMs);
            for (int b = 0; b < a.blocksPerItem && sent; ++b)
                sent = SendAndDrop(*handle, unit::DataBlock(src + b * unit::BlockSize), unit::AnswerTimeoutMs);
            if (sent)
                ShowTransferProgress();
        }
    }
    if (sent)
        sent = SendAndDrop(*handle, unit::ReleaseRequest(), unit::HoldReleaseTimeoutMs);
    if (sent)
        sent = handle->Write(unit::ResetRequest()) >= 0;

    if (!sent) {
        m.SetStatus(QStringLiteral("Data Dump failed."));
        fw::ShowCaution(QStringLiteral("Data Dump failed."));
    } else {
        m.SetStatus(QStringLiteral("Data Dump is complete."));
        fw::ShowInformation(QStringLiteral("Data Dump is complete."));
        m.DisplayLoad();
    }
    EndTransfer();
}

#include "device/Ctn_Trn.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "device/link/UnitLink.h"
#include "device/link/UnitProtocol.h"
#include "files/FileAccess.h"
#include "files/FirmwareFile.h"
#include "framework/MainSeam.h"
#include "framework/Prompts.h"
#include "model/BusyScope.h"
#include "model/Module1.h"

void Ctn_Trn::Btn_TransOpenF_Action()
{
    if (TransferBusy)
        return;
    fw::MainSeam& m = fw::MainWindow();
    {
        Module1::BusyScope busy(TransferBusy);
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        if (!EnBtnOpenF) {
            m.ClearProgress();
            Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
            return;
        }

        const QString path = fw::Prompts::Current().OpenFile(fw::FileType{QStringLiteral("Zqf File"), QStringLiteral("zqf")});
        QString problem;
        QFile file;
        QString reason;
        const files::OpenOutcome opened = files::OpenToRead(file, path, reason);
        if (opened == files::OpenOutcome::Missing) {
            // No file: the one read before stays as it was.
        } else if (opened == files::OpenOutcome::Refused) {
            // Nothing of it was read, so nothing of the earlier file is lost.
            problem = QStringLiteral("The firmware file could not be opened.\n") + reason;
        } else {
            // From here until a complete split the buffer holds no accepted
            // file: a file that fails part-way must not leave the one before
            // it ready to send.
            FirmwareLine = -1;
            HaveFirmware = false;
            std::fill(FirmwareBuffer.begin(), FirmwareBuffer.end(), uint8_t{0});
            std::fill(FirmwareRow.begin(), FirmwareRow.end(), int64_t{0});
            m.SetProgressBar(0);

            const FirmwareFile::Result read = FirmwareFile::Split(file, FirmwareBuffer.data(), FirmwareRow.data(),
                                                                  [&m](int64_t q) { m.SetProgress(q); });
            FirmwareLine = FirmwareFile::LastLine(read);
            if (read.outcome == FirmwareFile::Outcome::ReadError)
                problem = QStringLiteral("The firmware file could not be read.\n") + read.error;
            file.close();
            m.SetStatus(QStringLiteral("Firmware File : ") + QFileInfo(path).fileName());
        }

        const bool accepted = FirmwareFile::Accepted(FirmwareLine);
        HaveFirmware = accepted;
        EnBtnUpdate = accepted;
        ControlBtn();
        if (!problem.isEmpty())
            fw::ShowCaution(problem);
    }

    // UPDATE may be pressed during this wait and runs nested inside it.
    TimedWait(2000);
    m.ClearProgress();
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
}

void Ctn_Trn::FirmwareNotConnected()
{
    fw::MainSeam& m = fw::MainWindow();
    m.SetConnectColor(unit::ColorNoUnit);
    m.SetStatus(QStringLiteral("Not Connected"));
    m.ClearProgress();
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    ConnectDevice = 0;
    // As ResetConnect arranges: the unit may still answer in update mode, so
    // the next poll writes its connection text over "Not Connected".
    ConnectDeviceOld = 3;
    ControlBtn();
}

void Ctn_Trn::Btn_TransUpdate_Action()
{
    if (TransferBusy)
        return;
    Module1::BusyScope busy(TransferBusy);
    fw::MainSeam& m = fw::MainWindow();

    std::unique_ptr<unit::UnitHandle> handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    TimedWait(500);
    // The main window closed during the wait: no box, nothing sent.
    if (Module1::ForceQuit == 1)
        return;

    // Never past the buffer, whatever FirmwareLine holds.
    const int64_t last = std::min<int64_t>(FirmwareLine, FirmwareRows - 1);
    const int64_t s = FirmwareLine / 100;  // 0 below 100: no progress messages
    bool failed = false;

    auto commonEnd = [&] {
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
        EnableTransferControls(true);
    };

    if (!handle || ConnectDevice != 1) {
        FirmwareNotConnected();
        commonEnd();
        return;
    }

    if (!fw::AskOkCancel(QStringLiteral("Start Updating."))) {
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
        return;
    }
    if (Module1::ForceQuit == 1)
        return;  // the window closed while the question was open

    EnableTransferControls(false);
    m.SetStatus(QStringLiteral("Updating..."));
    m.SetPercentText(0);  // the bar keeps its value until the first progress message

    for (int64_t i = 0; i <= last; ++i) {
        // The main window is closing: stop here and restore nothing.
        if (Module1::ForceQuit == 1)
            return;
        fw::RunPendingEvents();

        const size_t length = size_t(std::clamp<int64_t>(FirmwareRow[size_t(i)], 0, FirmwareColumns - 1)) + 1;
        const unit::Answer ack = unit::Exchange(*handle, unit::FirmwareRecord(&FirmwareByte(int(i), 0), length),
                                                unit::AnswerTimeoutMs);
        if (!unit::IsAcknowledge(ack)) {
            failed = true;
            break;
        }

        if (s != 0 && i > 0 && i % s == 0 && i / s <= 100) {
            const int64_t q = i / s;
            const unit::Answer progressAck = unit::Exchange(*handle, unit::UpdateProgress(int(q)), unit::AnswerTimeoutMs);
            m.SetStatus(QStringLiteral("Updating..."));
            m.SetProgress(q);
            if (!unit::IsAcknowledge(progressAck)) {
                failed = true;
                break;
            }
        }
    }

    TimedWait(2000);
    Tmr_Wait->SetRunMode(fw::Timer::RunModes::Off);
    if (Module1::ForceQuit == 1)
        return;  // closed during the closing wait: no box, nothing restored

    if (failed) {
        FirmwareNotConnected();
    } else {
        const QString done = QStringLiteral("Firmware Update is complete.");
        m.SetStatus(done);
        fw::ShowInformation(done);
        m.ClearProgress();
        ConnectDevice = 0;
        handle.reset();  // the one close; nothing closes it again
    }
    commonEnd();
}

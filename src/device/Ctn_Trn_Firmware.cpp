#include "device/Ctn_Trn.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "core/Main.h"
#include "device/link/UnitLink.h"
#include "device/link/UnitProtocol.h"
#include "framework/Prompts.h"
#include "model/Module1.h"

namespace {

constexpr int64_t FirstAcceptedLine = 1;     // at least 2 records
constexpr int64_t LastAcceptedLine = 17998;  // at most 17,999 records
constexpr uint8_t EndOfRecord = 0xF7;

QString PercentText(int64_t q)
{
    return QString::number(q) + QStringLiteral(" %");
}

}  // namespace

bool Ctn_Trn::SplitFirmware(QFile& file, int64_t& records)
{
    Main* m = Main::Instance();
    int64_t n = 0;  // row of the record being read
    int j = 0;      // column of its next byte
    int64_t p = 0;  // percentage shown last
    records = 0;

    char c = 0;
    while (n < FirmwareRows && file.getChar(&c)) {
        // A record must end within its row; anything longer cannot be held.
        if (j >= FirmwareColumns)
            return false;
        const uint8_t b = static_cast<uint8_t>(c);
        FirmwareByte(int(n), j) = b;
        if (b != EndOfRecord) {
            ++j;
            continue;
        }
        FirmwareRow[size_t(n)] = j;
        const bool endRecord = j > 9 && FirmwareByte(int(n), 8) == 0x30 && FirmwareByte(int(n), 9) == 0x31;
        ++n;
        j = 0;
        records = n;
        if (endRecord)
            return true;
        const int64_t q = std::min<int64_t>(n / 140, 100);
        if (q != p && q % 2 == 0) {
            m->Lbl_percent->SetText(PercentText(q));
            m->ProgressBar1->SetValue(int(q));
            p = q;
        }
    }
    return file.error() == QFileDevice::NoError;
}

void Ctn_Trn::Btn_TransOpenF_Action()
{
    if (TransferBusy)
        return;
    Main* m = Main::Instance();
    {
        BusyScope busy(*this);
        Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        if (!EnBtnOpenF) {
            m->ProgressBar1->SetValue(0);
            m->Lbl_percent->SetText(QString());
            Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
            return;
        }

        const QString path = fw::Prompts::Current().OpenFile(fw::FileType{QStringLiteral("Zqf File"), QStringLiteral("zqf")});
        QString problem;
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            // From here until a complete split the buffer holds no accepted
            // file: a file the user picked but that cannot be read must not
            // leave the one before it ready to send.
            FirmwareLine = -1;
            HaveFirmware = false;
            std::fill(FirmwareBuffer.begin(), FirmwareBuffer.end(), uint8_t{0});
            std::fill(FirmwareRow.begin(), FirmwareRow.end(), int64_t{0});
            m->ProgressBar1->SetValue(0);

            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                problem = QStringLiteral("The firmware file could not be opened.\n") + file.errorString();
            } else {
                int64_t records = 0;
                if (SplitFirmware(file, records))
                    FirmwareLine = records - 1;
                else if (file.error() != QFileDevice::NoError)
                    problem = QStringLiteral("The firmware file could not be read.\n") + file.errorString();
                file.close();
            }
            m->Lbl_Status->SetText(QStringLiteral("Firmware File : ") + QFileInfo(path).fileName());
        }

        const bool accepted = FirmwareLine >= FirstAcceptedLine && FirmwareLine <= LastAcceptedLine;
        HaveFirmware = accepted;
        EnBtnUpdate = accepted;
        ControlBtn();
        if (!problem.isEmpty())
            fw::ShowCaution(problem);
    }

    // UPDATE may be pressed during this wait and runs nested inside it.
    TimedWait(2000);
    m->ProgressBar1->SetValue(0);
    m->Lbl_percent->SetText(QString());
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
}

void Ctn_Trn::FirmwareNotConnected()
{
    Main* m = Main::Instance();
    m->Rr_Connect->SetFillColor(fw::Rgb(unit::ColorNoUnit));
    m->Lbl_Status->SetText(QStringLiteral("Not Connected"));
    m->Lbl_percent->SetText(QString());
    m->ProgressBar1->SetValue(0);
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    ConnectDevice = 0;
    ControlBtn();
}

void Ctn_Trn::Btn_TransUpdate_Action()
{
    if (TransferBusy)
        return;
    BusyScope busy(*this);
    Main* m = Main::Instance();

    std::unique_ptr<unit::UnitHandle> handle = unit::Link().Open(unit::VendorId, unit::ProductId);
    Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    TimedWait(500);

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

    EnableTransferControls(false);
    m->Lbl_Status->SetText(QStringLiteral("Updating..."));
    m->Lbl_percent->SetText(PercentText(0));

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
            m->ProgressBar1->SetValue(int(q));
            m->Lbl_Status->SetText(QStringLiteral("Updating..."));
            m->Lbl_percent->SetText(PercentText(q));
            if (!unit::IsAcknowledge(progressAck)) {
                failed = true;
                break;
            }
        }
    }

    TimedWait(2000);
    Tmr_Wait->SetRunMode(fw::Timer::RunModes::Off);

    if (failed) {
        FirmwareNotConnected();
    } else {
        const QString done = QStringLiteral("Firmware Update is complete.");
        m->Lbl_Status->SetText(done);
        fw::ShowInformation(done);
        m->Lbl_percent->SetText(QString());
        m->ProgressBar1->SetValue(0);
        ConnectDevice = 0;
        handle.reset();  // the one close; nothing closes it again
    }
    commonEnd();
}

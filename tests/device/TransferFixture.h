#pragma once
// The transfer page inside the real main window, with a simulated unit in
// place of hidapi and scripted prompts in place of message boxes and dialogs.
// Timers that would run on their own (the opening wheel and the connection
// poll) are off, so every test drives the poll itself.
#include <QStringList>
#include <QTest>

#include "LinkHooks.h"
#include "SimulatedUnit.h"
#include "ScriptedPrompts.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "model/Module1.h"

struct TransferFixture {
    SimulatedUnit unit;
    ScriptedPrompts prompts;
    Main* main = nullptr;
    Ctn_Trn* trn = nullptr;

    explicit TransferFixture(double waitScale = 0.0)
    {
        unit::SetLink(&unit);
        Ctn_Trn::WaitScaleForTests = waitScale;
        main = Main::Instance();
        trn = main->Ctn_Trn1;
        main->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
        trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        Module1::ForceQuit = 0;
    }
    ~TransferFixture()
    {
        trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        unit::SetLink(nullptr);
        Ctn_Trn::WaitScaleForTests = 1.0;
    }

    // What a completed or failed load or dump should have put back, as a
    // list of what is not so ("" when everything is restored).
    QString NotRestored() const
    {
        QStringList problems;
        if (!trn->Rr_Trans1->isEnabled() || !trn->Rr_Trans2->isEnabled() || !trn->Rr_Trans3->isEnabled())
            problems << QStringLiteral("a transfer frame is disabled");
        for (QWidget* b : {static_cast<QWidget*>(main->Btn_MainTrn), static_cast<QWidget*>(main->Btn_MainPst),
                           static_cast<QWidget*>(main->Btn_MainSs), static_cast<QWidget*>(main->Btn_MainSw),
                           static_cast<QWidget*>(main->Btn_MainGlb)})
            if (!b->isEnabled())
                problems << QStringLiteral("a page button is disabled");
        if (trn->Tmr_Connect->RunMode() != fw::Timer::RunModes::Multiple)
            problems << QStringLiteral("the poll is not running");
        if (!main->Lbl_percent->Text().isEmpty())
            problems << QStringLiteral("percentage text: ") + main->Lbl_percent->Text();
        if (main->ProgressBar1->value() != 0)
            problems << QStringLiteral("progress bar: %1").arg(main->ProgressBar1->value());
        if (trn->ConnectDeviceOld != 0)
            problems << QStringLiteral("ConnectDeviceOld: %1").arg(trn->ConnectDeviceOld);
        if (trn->TransferBusy)
            problems << QStringLiteral("still busy");
        return problems.join(QStringLiteral("; "));
    }

    // Known texts in the status row, so a test can see whether a refused
    // transfer changed any of them.
    void MarkStatusRow()
    {
        main->Lbl_Status->SetText(QStringLiteral("status before"));
        main->Lbl_percent->SetText(QStringLiteral("percent before"));
        main->ProgressBar1->setValue(42);
    }

    // What a refused load or dump must leave as it was (after MarkStatusRow
    // and with ConnectDeviceOld 2), as a list of what is not so.
    QString NotUntouched(const std::vector<uint8_t>& imageBefore) const
    {
        QStringList problems;
        if (!unit.transcriptText().isEmpty())
            problems << QStringLiteral("the unit got: ") + unit.transcriptText().join(QLatin1Char(','));
        if (unit.opens() != unit.closes())
            problems << QStringLiteral("a handle is still open");
        if (prompts.UnexpectedCount() != 0)
            problems << QStringLiteral("unexpected prompts: ") + prompts.Describe();
        if (Module1::SnapshotImage() != imageBefore)
            problems << QStringLiteral("the image changed");
        if (trn->Tmr_Connect->RunMode() != fw::Timer::RunModes::Multiple)
            problems << QStringLiteral("the poll is not running");
        if (main->Lbl_Status->Text() != QStringLiteral("status before"))
            problems << QStringLiteral("status: ") + main->Lbl_Status->Text();
        if (main->Lbl_percent->Text() != QStringLiteral("percent before"))
            problems << QStringLiteral("percentage text: ") + main->Lbl_percent->Text();
        if (main->ProgressBar1->value() != 42)
            problems << QStringLiteral("progress bar: %1").arg(main->ProgressBar1->value());
        if (trn->ConnectDeviceOld != 2)
            problems << QStringLiteral("ConnectDeviceOld: %1").arg(trn->ConnectDeviceOld);
        if (!trn->Rr_Trans1->isEnabled() || !trn->Rr_Trans2->isEnabled() || !trn->Rr_Trans3->isEnabled())
            problems << QStringLiteral("a transfer frame is disabled");
        if (trn->TransferBusy)
            problems << QStringLiteral("still busy");
        return problems.join(QStringLiteral("; "));
    }

    // The transfer frames and the page buttons enabled again, as a transfer
    // that runs to its end leaves them (a test that stops one half-way puts
    // them back).
    void ControlsBack()
    {
        for (fw::RoundRect* frame : {trn->Rr_Trans1, trn->Rr_Trans2, trn->Rr_Trans3})
            frame->setEnabled(true);
        main->EnBtnRr(1);
    }

    // One connection poll against the simulated unit, then a clean transcript.
    void Poll()
    {
        trn->Tmr_Connect_Action();
        trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        unit.clearRecords();
    }
};

// The same with a hooked link in front of the simulated unit, and the steps a
// load and a dump share: the connection the poll leaves, the refusals, the
// window closing, the percentages shown.
struct HookedTransferFixture : TransferFixture {
    HookedLink hook{unit};

    HookedTransferFixture() { unit::SetLink(&hook); }
    ~HookedTransferFixture() { unit::SetLink(nullptr); }

    // A unit in normal mode, found by the poll, and the controls as the poll
    // leaves them.
    void Connected()
    {
        trn->ConnectDevice = 2;
        trn->ConnectDeviceOld = 2;
        ControlsBack();
    }

    // Rows of a "kind" column for the refusals every transfer shares: no
    // handle, update mode, no unit found by the poll, a cancelled question.
    static void SharedRefusalRows()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no handle") << 0;
        QTest::newRow("update mode") << 1;
        QTest::newRow("no unit found by the poll") << 2;
        QTest::newRow("cancel") << 3;
    }

    // Sets up refusal `kind` of SharedRefusalRows; other kinds are the test's.
    void SharedRefusal(int kind)
    {
        if (kind == 0)
            unit.setOpenFails(true);
        if (kind == 1)
            trn->ConnectDevice = 1;
        if (kind == 2)
            trn->ConnectDevice = 0;
        if (kind == 3)
            prompts.AnswerBox(fw::BoxResult::Cancel);
    }

    // Presses `press` with OK to both boxes; inside its opening wait the same
    // button and then the other are pressed again (queued), which must not
    // start a nested transfer. Returns how often the unit was opened.
    int PressAgainDuringWait(void (Ctn_Trn::*press)())
    {
        void (Ctn_Trn::*other)() =
            press == &Ctn_Trn::Btn_TransLoad_Action ? &Ctn_Trn::Btn_TransDump_Action : &Ctn_Trn::Btn_TransLoad_Action;
        int presses = 0;
        hook.onOpen = [&] {
            if (presses++ == 0) {
                QMetaObject::invokeMethod(trn, [this, press] { (trn->*press)(); }, Qt::QueuedConnection);
                QMetaObject::invokeMethod(trn, [this, other] { (trn->*other)(); }, Qt::QueuedConnection);
            }
        };
        prompts.AnswerBox(fw::BoxResult::Ok);
        prompts.AnswerBox(fw::BoxResult::Ok);

        (trn->*press)();
        QCoreApplication::processEvents();
        hook.onOpen = nullptr;
        return presses;
    }

    // The window closes while message `message` is being written.
    void QuitAtMessage(int message)
    {
        hook.beforeWrite = [message](int n, const unit::Report&) {
            if (n == message)
                Module1::ForceQuit = 1;
        };
    }

    // Rows of an "inQuestion" column: the window closes during the opening
    // wait, or while the question is up.
    static void QuitBeforeTheTransferRows()
    {
        QTest::addColumn<bool>("inQuestion");
        QTest::newRow("during the opening wait") << false;
        QTest::newRow("in the question") << true;
    }

    void QuitBeforeTheTransfer(bool inQuestion)
    {
        if (inQuestion) {
            prompts.AnswerBox(fw::BoxResult::Ok, [] { Module1::ForceQuit = 1; });
        } else {
            hook.onOpen = [this] {
                QMetaObject::invokeMethod(trn, [] { Module1::ForceQuit = 1; }, Qt::QueuedConnection);
            };
        }
    }

    // Records into `shown` each percentage text as a write goes out, once
    // while it stays; `also` runs first at every write.
    void RecordPercents(QStringList& shown, std::function<void(const unit::Report&)> also = {})
    {
        hook.beforeWrite = [this, &shown, also](int, const unit::Report& r) {
            if (also)
                also(r);
            const QString p = main->Lbl_percent->Text();
            if (shown.isEmpty() || shown.last() != p)
                shown << p;
        };
    }
};

// The transfer page built alone, without the main window: everything it shows
// outside itself (status line, percentage and bar, connection colour, page
// buttons, the refresh after a load) reaches a recording main window, in order.
#include <QtTest>

#include <QTemporaryDir>
#include <memory>

#include "RecordingMain.h"
#include "ScriptedPrompts.h"
#include "SimulatedUnit.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "device/link/UnitProtocol.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"

using RunModes = fw::Timer::RunModes;

namespace {

// Appends one call text per whole number, both ends included: Percents(want, 1, 100,
// "SetProgress") adds SetProgress(1) up to SetProgress(100). A from above to adds nothing.
void Percents(QStringList& out, int from, int to, const char* call)
{
    for (int q = from; q <= to; ++q)
        out << QStringLiteral("%1(%2)").arg(QLatin1String(call)).arg(q);
}

// Member order matters: trn is declared last, so the unit, the prompts and the recording main
// exist before the page is built and are destroyed after it.
struct AlonePage {
    SimulatedUnit unit;
    ScriptedPrompts prompts;
    support::RecordingMain main;
    std::unique_ptr<Ctn_Trn> trn;

    AlonePage()
    {
        Module1::ResetForTests();
        unit::SetLink(&unit);
        Ctn_Trn::WaitScaleForTests = 0.0;
        trn = std::make_unique<Ctn_Trn>();
        // The poll could otherwise add its own calls to main.calls whenever its period ran out;
        // with the timer off, a poll happens when a test asks for it through Poll().
        trn->Tmr_Connect->SetRunMode(RunModes::Off);
        trn->FillControlArrays();
        trn->DisplayInitial();
    }
    ~AlonePage()
    {
        // The page goes first, while the link and the recorder still stand. SelBtn_Tr then drops
        // its pointers to the page's buttons, and the link is cleared before unit itself is
        // destroyed.
        trn.reset();
        Module1::SelBtn_Tr.clear();
        unit::SetLink(nullptr);
        Ctn_Trn::WaitScaleForTests = 1.0;
    }

    void Poll()
    {
        trn->Tmr_Connect_Action();
        // Whatever run mode the handler left, the timer is off again, so no second poll can mix
        // into the next recorded list.
        trn->Tmr_Connect->SetRunMode(RunModes::Off);
    }
};

}  // namespace

class TestTransferAlone : public QObject {
    Q_OBJECT

private slots:
    void pollThenLoad();
    void firmwareFileThenUpdate();
};

void TestTransferAlone::pollThenLoad()
{
    AlonePage page;
    page.unit.fillPattern(3);
    page.Poll();
    QCOMPARE(page.main.calls, (QStringList{QStringLiteral("SetConnectColor(%1)").arg(unit::ColorNormalMode),
                                           QStringLiteral("SetStatus(Connected   SN:A051234  FW: 3.05)")}));
    QVERIFY(page.trn->Btn_TransLoad->isEnabled());
    page.main.calls.clear();

    // Answers are queued before the press because the handler asks for them while it runs: one for
    // the opening question, one for the completion message.
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.trn->Btn_TransLoad_Action();

    QStringList want{QStringLiteral("EnBtnRr(0)"), QStringLiteral("SetStatus(Loading...)"), QStringLiteral("SetProgress(0)")};
    Percents(want, 1, 100, "SetProgress");
    want << QStringLiteral("SetStatus(Data Load is complete.)") << QStringLiteral("DisplayLoad()")
         << QStringLiteral("ClearProgress()") << QStringLiteral("EnBtnRr(1)");
    QCOMPARE(page.main.calls, want);
    QCOMPARE(page.prompts.BoxTexts(), (QStringList{QStringLiteral("Load all data from KRQ-7."),
                                                   QStringLiteral("Data Load is complete.")}));
    QVERIFY(Module1::SnapshotImage() == page.unit.image());
}

void TestTransferAlone::firmwareFileThenUpdate()
{
    AlonePage page;
    page.unit.setMode(SimulatedUnit::Mode::Update);
    page.Poll();
    page.main.calls.clear();

    // 561 records: the reader shows 2 and 4; the update sends 5 per percent.
    QByteArray file;
    // The length is explicit: F0, a colon, ten hex digits and F7 make 13 bytes, so 561 records
    // give a file of 7293 bytes.
    for (int k = 0; k < 560; ++k)
        file.append("\xF0:10000000AA\xF7", 13);
    file.append("\xF0:00000001FF\xF7", 13);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.zqf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();

    page.prompts.AnswerOpen(path);
    page.trn->Btn_TransOpenF_Action();
    QCOMPARE(page.main.calls, (QStringList{QStringLiteral("SetProgressBar(0)"), QStringLiteral("SetProgress(2)"),
                                           QStringLiteral("SetProgress(4)"),
                                           QStringLiteral("SetStatus(Firmware File : new.zqf)"),
                                           QStringLiteral("ClearProgress()")}));
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(560));
    page.main.calls.clear();

    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.trn->Btn_TransUpdate_Action();

    QStringList want{QStringLiteral("EnBtnRr(0)"), QStringLiteral("SetStatus(Updating...)"), QStringLiteral("SetPercentText(0)")};
    for (int q = 1; q <= 100; ++q)
        want << QStringLiteral("SetStatus(Updating...)") << QStringLiteral("SetProgress(%1)").arg(q);
    want << QStringLiteral("SetStatus(Firmware Update is complete.)") << QStringLiteral("ClearProgress()")
         << QStringLiteral("EnBtnRr(1)");
    QCOMPARE(page.main.calls, want);
    // 100 percent steps of 5 records account for 500; this count shows that the remaining 61 were
    // sent as well, with the progress staying at 100.
    QCOMPARE(int(page.unit.firmwareRecords().size()), 561);
}

QTEST_MAIN(TestTransferAlone)
#include "tst_transferalone.moc"

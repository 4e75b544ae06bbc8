// LOAD: the whole conversation with the unit, the image it leaves, a load
// that loses a block, refusals, and the main window closing mid-run.
#include <QtTest>

#include <cstring>
#include <memory>

#include "TransferFixture.h"
#include "device/link/UnitProtocol.h"
#include "pages/CallLog.h"

namespace {

const QString Question = QStringLiteral("Load all data from KRQ-7.");
const QString Complete = QStringLiteral("Data Load is complete.");
const QString Failed = QStringLiteral("Data Load failed.");

QString Ack(int timeoutMs)
{
    return SimulatedUnit::readText(timeoutMs, SimulatedUnit::Acknowledge());
}

// The transcript of a load from `u`. `fault` is the message number whose
// answer is cut to `faultLength` bytes (0: none came); the load stops after
// that item and releases. `quitAfterItemOf` is a message number after whose
// item the load ends with nothing more (the window closed).
QStringList ExpectedLoad(const SimulatedUnit& u, int fault = -1, int faultLength = 0, int quitAfterItemOf = -1)
{
    QStringList t;
    int message = 0;
    t << SimulatedUnit::writeText(unit::HoldRequest()) << Ack(200);
    ++message;
    for (const Module1::AreaInfo& a : Module1::Areas) {
        for (int item = 0; item < a.items; ++item) {
            bool stop = false;
            bool quit = false;
            for (int b = 0; b < a.blocksPerItem; ++b) {
                t << SimulatedUnit::writeText(b == 0 ? unit::BlockRequest(a.area, item) : unit::NextBlockRequest());
                std::vector<uint8_t> answer = u.block(a.area, item, b);
                if (message == quitAfterItemOf)
                    quit = true;
                if (message++ == fault) {
                    answer.resize(faultLength);
                    t << SimulatedUnit::readText(100, answer);
                    stop = true;
                    break;
                }
                t << SimulatedUnit::readText(100, answer);
            }
            if (quit)
                return t;
            if (stop) {
                t << SimulatedUnit::writeText(unit::ReleaseRequest()) << Ack(200);
                return t;
            }
        }
    }
    t << SimulatedUnit::writeText(unit::ReleaseRequest()) << Ack(200);
    return t;
}

// An image unlike the unit's, so that every byte a load writes shows.
void FillImage(uint8_t seed)
{
    std::vector<uint8_t> image(Module1::ImageBytes);
    for (size_t k = 0; k < image.size(); ++k)
        image[k] = uint8_t(k * 7 + seed);
    Module1::RestoreImage(image);
}

}  // namespace

class TestLoad : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullLoadTranscriptAndImage();
    void missingBlockLeavesImageAsBefore_data();
    void missingBlockLeavesImageAsBefore();
    void refusals_data();
    void refusals();
    void secondPressDuringWaitDoesNothing();
    void forceQuitDuringLoad_data();
    void forceQuitDuringLoad();
    void forceQuitBeforeTheTransfer_data();
    void forceQuitBeforeTheTransfer();

private:
    void Ready();

    std::unique_ptr<HookedTransferFixture> f;
};

void TestLoad::init()
{
    f = std::make_unique<HookedTransferFixture>();
}

void TestLoad::cleanup()
{
    pages::CallLogForTests = nullptr;
    f.reset();
    Module1::ForceQuit = 0;
}

// A unit in normal mode with a distinct pattern in every block, an image of
// other bytes, controls as the poll leaves them, and fixed status texts.
void TestLoad::Ready()
{
    f->unit.fillPattern(3);
    FillImage(5);
    f->Connected();
    f->MarkStatusRow();
    f->unit.clearRecords();
}

void TestLoad::fullLoadTranscriptAndImage()
{
    Ready();
    // Raw bytes: a title byte outside the title characters stays as it came.
    f->unit.item(6, 0)[0] = 0x01;
    f->unit.item(0, 5)[3] = 0xFF;
    f->unit.item(5, 2)[7] = 0xC8;
    const std::vector<uint8_t> unitImage = f->unit.image();
    uint8_t devTtlBefore[256];
    std::memcpy(devTtlBefore, Module1::DataDevTtl, 256);

    bool checkedAtRelease = false;
    bool devTtlKept = false;
    QStringList percents;
    f->RecordPercents(percents, [&](const unit::Report& r) {
        if (r == unit::ReleaseRequest()) {
            checkedAtRelease = true;
            devTtlKept = std::memcmp(devTtlBefore, Module1::DataDevTtl, 256) == 0;
        }
    });
    QStringList log;
    f->prompts.AnswerBox(fw::BoxResult::Ok);
    f->prompts.AnswerBox(fw::BoxResult::Ok, [&] {
        QCOMPARE(f->main->Lbl_Status->Text(), Complete);
        QCOMPARE(f->main->Lbl_percent->Text(), QStringLiteral("100 %"));
        QVERIFY(log.isEmpty());  // the box comes before the pages are rebuilt
    });
    pages::CallLogForTests = &log;

    f->trn->Btn_TransLoad_Action();

    QCOMPARE(f->unit.transcriptText(), ExpectedLoad(f->unit));
    int blocks = 0, nexts = 0;
    for (const unit::Report& r : f->unit.writes()) {
        blocks += r[1] == 0xF2 && r[2] == 0x0C;
        nexts += r == unit::NextBlockRequest();
    }
    QCOMPARE(blocks, 1893);
    QCOMPARE(nexts, 1021);
    QCOMPARE(f->unit.resets(), 0);
    QCOMPARE(f->unit.opens(), 1);
    QCOMPARE(f->unit.closes(), 1);

    QVERIFY(Module1::SnapshotImage() == unitImage);
    QCOMPARE(Module1::DataDevTtl[0], uint8_t(0x01));
    QCOMPARE(Module1::DataPst[5][3], uint8_t(0xFF));
    QCOMPARE(Module1::DataSys[2][7], uint8_t(0xC8));
    QVERIFY(checkedAtRelease);
    QVERIFY(devTtlKept);

    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Complete}));
    QCOMPARE(f->prompts.Calls()[0].icon, fw::BoxIcon::Caution);
    QCOMPARE(f->prompts.Calls()[0].buttons, fw::BoxButtons::OkCancel);
    QCOMPARE(f->prompts.Calls()[1].icon, fw::BoxIcon::Information);
    QCOMPARE(f->prompts.UnexpectedCount(), 0);
    QCOMPARE(f->main->Lbl_Status->Text(), Complete);
    QVERIFY(log.contains(QStringLiteral("Main.ReadTtl")));
    QVERIFY(log.contains(QStringLiteral("Ctn_Pst.DisplayInitial(0)")));
    QCOMPARE(f->trn->TxCnt, 1893);
    QCOMPARE(f->trn->TxTotalCnt, 1893);
    QCOMPARE(f->trn->HidError, 0);

    // "0 %" at the start, then each percentage once, in order, up to 100.
    QCOMPARE(percents.size(), 101);
    for (int p = 0; p <= 100; ++p)
        QCOMPARE(percents[p], QStringLiteral("%1 %").arg(p));
    QCOMPARE(f->NotRestored(), QString());
}

void TestLoad::missingBlockLeavesImageAsBefore_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("length");
    // Message 0 is the hold request; blocks are messages 1 to 2914.
    QTest::newRow("first block") << 1 << 0;
    QTest::newRow("second block of an item") << 2 << 0;
    QTest::newRow("middle block") << 1500 << 0;
    QTest::newRow("second device title item") << 2909 << 0;
    QTest::newRow("last block") << 2914 << 0;
    QTest::newRow("short answer") << 700 << 63;
}

void TestLoad::missingBlockLeavesImageAsBefore()
{
    QFETCH(int, message);
    QFETCH(int, length);
    Ready();
    const std::vector<uint8_t> before = Module1::SnapshotImage();
    if (length == 0)
        f->unit.noAnswerAt(message);
    else
        f->unit.shortAnswerAt(message, length);
    f->prompts.AnswerBox(fw::BoxResult::Ok);
    f->prompts.AnswerBox(fw::BoxResult::Ok, [&] { QCOMPARE(f->main->Lbl_Status->Text(), Failed); });
    QStringList log;
    pages::CallLogForTests = &log;

    f->trn->Btn_TransLoad_Action();

    QCOMPARE(f->unit.transcriptText(), ExpectedLoad(f->unit, message, length));
    QCOMPARE(f->unit.releases(), 1);
    QVERIFY(!f->unit.held());
    QVERIFY(Module1::SnapshotImage() == before);
    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Failed}));
    QCOMPARE(f->prompts.Calls()[1].icon, fw::BoxIcon::Caution);
    QCOMPARE(f->main->Lbl_Status->Text(), Failed);
    QCOMPARE(f->trn->HidError, 1);
    QVERIFY(log.isEmpty());  // the image is as it was: nothing to rebuild
    QCOMPARE(f->NotRestored(), QString());
}

void TestLoad::refusals_data()
{
    HookedTransferFixture::SharedRefusalRows();
}

void TestLoad::refusals()
{
    QFETCH(int, kind);
    Ready();
    const std::vector<uint8_t> before = Module1::SnapshotImage();
    f->SharedRefusal(kind);

    f->trn->Btn_TransLoad_Action();

    QCOMPARE(f->prompts.BoxTexts(), kind == 3 ? QStringList{Question} : QStringList{});
    QCOMPARE(f->NotUntouched(before), QString());
}

void TestLoad::secondPressDuringWaitDoesNothing()
{
    Ready();
    // Queued presses run inside the opening wait; a transfer never nests.
    QCOMPARE(f->PressAgainDuringWait(&Ctn_Trn::Btn_TransLoad_Action), 1);
    QCOMPARE(f->unit.transcriptText(), ExpectedLoad(f->unit));
    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Complete}));
    QCOMPARE(f->prompts.UnexpectedCount(), 0);
}

void TestLoad::forceQuitDuringLoad_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("first block request") << 1;
    QTest::newRow("next-block request") << 2;
    QTest::newRow("a song") << 1800;
    QTest::newRow("last block") << 2914;
}

// The window closes while block `message` is being asked for: that item is
// finished, then nothing more is sent and nothing is restored.
void TestLoad::forceQuitDuringLoad()
{
    QFETCH(int, message);
    Ready();
    f->QuitAtMessage(message);
    f->prompts.AnswerBox(fw::BoxResult::Ok);

    f->trn->Btn_TransLoad_Action();

    QStringList expected = ExpectedLoad(f->unit, -1, 0, message);
    if (message == 2914)  // no item follows: the load ends as usual
        expected = ExpectedLoad(f->unit);
    QCOMPARE(f->unit.transcriptText(), expected);
    QCOMPARE(f->unit.resets(), 0);
    QCOMPARE(f->unit.opens(), f->unit.closes());
    QVERIFY(!f->trn->TransferBusy);
    if (message == 2914)
        return;
    QCOMPARE(f->unit.releases(), 0);
    QCOMPARE(f->prompts.BoxTexts(), QStringList{Question});
    QVERIFY(!f->trn->Rr_Trans1->isEnabled());
    QVERIFY(!f->main->Btn_MainPst->isEnabled());
    QCOMPARE(f->trn->Tmr_Connect->RunMode(), fw::Timer::RunModes::Off);
    QCOMPARE(f->main->Lbl_Status->Text(), QStringLiteral("Loading..."));
    f->ControlsBack();
}

void TestLoad::forceQuitBeforeTheTransfer_data()
{
    HookedTransferFixture::QuitBeforeTheTransferRows();
}

void TestLoad::forceQuitBeforeTheTransfer()
{
    QFETCH(bool, inQuestion);
    Ready();
    const std::vector<uint8_t> before = Module1::SnapshotImage();
    f->QuitBeforeTheTransfer(inQuestion);

    f->trn->Btn_TransLoad_Action();

    QCOMPARE(f->unit.transcriptText(), QStringList());
    QCOMPARE(f->prompts.BoxTexts(), inQuestion ? QStringList{Question} : QStringList{});
    QVERIFY(Module1::SnapshotImage() == before);
    QCOMPARE(f->main->Lbl_Status->Text(), QStringLiteral("status before"));
    QCOMPARE(f->unit.opens(), f->unit.closes());
}

QTEST_MAIN(TestLoad)
#include "tst_load.moc"

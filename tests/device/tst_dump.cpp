// DUMP: the plan of every dump area as a whole transcript, the device titles
// of the press, progress, an unplugged and a silent unit, refusals, and the
// main window closing mid-run.
#include <QtTest>

#include <cstring>
#include <memory>

#include "TransferFixture.h"
#include "device/link/UnitProtocol.h"
#include "pages/CallLog.h"

namespace {

// Compared word for word with the box texts; the last two also have to appear in Lbl_Status.
const QString Question = QStringLiteral("Dump data to KRQ-7.");
const QString Complete = QStringLiteral("Data Dump is complete.");
const QString Failed = QStringLiteral("Data Dump failed.");

// Both ends count: {1, 8, 10} is three items of area 1.
struct Span {
    int area, first, last;
};

// Area 6 comes from the caller's copy because plans() overwrites the live titles while the
// question is up. Each title item is 128 bytes, so item 1 starts at byte 128 of the 256.
const uint8_t* ItemBytes(int area, int item, const uint8_t* devTtl)
{
    return area == 6 ? devTtl + 128 * item : Module1::AreaItem(area, item);
}

// "Global": the system exclusive rows, the device titles, the device info and
// the global settings.
const std::vector<Span> GlobalSpans = {{5, 0, 9}, {6, 0, 1}, {7, 0, 0}, {8, 0, 0}};

// Messages are numbered from 0, the hold request, and count headers and data blocks alike. The
// defaults describe a dump without faults.
struct DumpFaults {
    int unplugAt = -1;         // that write and every later one fail
    int quitAfterItemOf = -1;  // the window closes at this message
    bool silent = false;       // the unit answers nothing
};

// The transcript of a dump of `spans`, its data read from the image and the
// device titles from `devTtl`.
QStringList ExpectedDump(const std::vector<Span>& spans, const uint8_t* devTtl, DumpFaults faults = {})
{
    QStringList t;
    int message = 0;
    // false once nothing more is written
    auto put = [&](const unit::Report& r, int timeoutMs) {
        // A failing write uses up a number too, so the numbering stays that of the attempted
        // writes.
        const int n = message++;
        if (faults.unplugAt >= 0 && n >= faults.unplugAt) {
            t << SimulatedUnit::writeText(r) + QStringLiteral(" fail");
            return false;
        }
        t << SimulatedUnit::writeText(r);
        // A timeout of 0 means no read follows the write. A silent unit still gets its read line,
        // with no bytes, and put() returns true, so silence does not end the transcript.
        if (timeoutMs > 0)
            t << SimulatedUnit::readText(timeoutMs, faults.silent ? std::vector<uint8_t>{} : SimulatedUnit::Acknowledge());
        return true;
    };
    // Message 0. If it fails, no item is attempted.
    if (!put(unit::HoldRequest(), 200))
        return t;
    for (const Span& s : spans) {
        for (int item = s.first; item <= s.last; ++item) {
            // Tested between items, so an item once begun is completed. With the quit at message
            // 1, the first header, the counter is 2 or more by the next item and the transcript
            // ends there. With the quit at message 0 it is already 1 here, and no header goes out.
            if (faults.quitAfterItemOf >= 0 && faults.quitAfterItemOf < message)
                return t;  // the window closed during the item before
            if (!put(unit::WriteHeader(s.area, item), 100))
                return t;
            const uint8_t* bytes = ItemBytes(s.area, item, devTtl);
            // A data block carries 64 bytes, so block 1 of an item starts at its byte 64.
            for (int b = 0; b < Module1::Areas[s.area].blocksPerItem; ++b)
                if (!put(unit::DataBlock(bytes + 64 * b), 100))
                    return t;
        }
    }
    // The reset depends on the release having gone out, and it is the one message with no answer
    // to read.
    if (put(unit::ReleaseRequest(), 200))
        put(unit::ResetRequest(), 0);
    return t;
}

// The shifted term keeps the pattern from repeating every 256 bytes, which would hide data taken
// from the wrong item. With seed 1, byte 0 is 1 but byte 256 is 3.
void FillImage(uint8_t seed)
{
    std::vector<uint8_t> image(Module1::ImageBytes);
    for (size_t k = 0; k < image.size(); ++k)
        image[k] = uint8_t(k * 13 + (k >> 7) + seed);
    Module1::RestoreImage(image);
}

// Stops at area 8; plans() checks separately that no header names area 9.
std::vector<Span> AllData()
{
    std::vector<Span> s;
    for (int a = 0; a <= 8; ++a)
        s.push_back({a, 0, Module1::Areas[a].items - 1});
    return s;
}

// Spells the numbers as Lbl_percent shows them, 20 becoming "20 %".
QStringList Percents(std::initializer_list<int> values)
{
    QStringList l;
    for (int v : values)
        l << QStringLiteral("%1 %").arg(v);
    return l;
}

}  // namespace

// Lets QTest store the spans in a data column. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(std::vector<Span>)

class TestDump : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plans_data();
    void plans();
    void unplugged_data();
    void unplugged();
    void silentUnitStillCompletes();
    void refusals_data();
    void refusals();
    void secondPressDuringWaitDoesNothing();
    void forceQuitDuringDump_data();
    void forceQuitDuringDump();
    void forceQuitBeforeTheTransfer_data();
    void forceQuitBeforeTheTransfer();

private:
    void Ready(int row, int from = 0, int to = 0);

    // Made anew for each data row by init(), so no popup choice, prompt or unit record carries
    // over.
    std::unique_ptr<HookedTransferFixture> f;
};

void TestDump::init()
{
    f = std::make_unique<HookedTransferFixture>();
}

void TestDump::cleanup()
{
    // The log is a local list of the test that just returned, so the pointer is cleared before the
    // fixture is torn down and could log into it.
    pages::CallLogForTests = nullptr;
    f.reset();
    Module1::ForceQuit = 0;
}

// A unit in normal mode, an image of known bytes, the dump range chosen
// through the popups (rows 1 to 3 from `from` to `to`), fixed status texts.
void TestDump::Ready(int row, int from, int to)
{
    // The unit and the image are filled separately, so an item that was not sent can be told from
    // one that was.
    f->unit.fillPattern(9);
    FillImage(1);
    f->trn->EnBtnDump = true;
    f->Connected();
    f->trn->Dcb_Dump1->SetSelectedRowIndex(row);
    if (row >= 1 && row <= 3) {
        // To goes first because the popups keep From <= To: choosing From 866 while To is still
        // lower would break that order. The two compares confirm that neither popup moved the
        // other.
        f->trn->Dcb_Dump3->SetSelectedRowIndex(to);
        f->trn->Dcb_Dump2->SetSelectedRowIndex(from);
        QCOMPARE(f->trn->Dcb_Dump2->SelectedRowIndex(), from);
        QCOMPARE(f->trn->Dcb_Dump3->SelectedRowIndex(), to);
    }
    f->MarkStatusRow();
    // Drops what connecting recorded, so the hold request is message 0 of the transcript.
    f->unit.clearRecords();
}

// The from and to columns are popup rows counted from 0, so songs 9 to 11 are rows 8 to 10. The
// header and block counts are written out as numbers, as a check that does not lean on the area
// table ExpectedDump() uses.
void TestDump::plans_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<std::vector<Span>>("spans");
    QTest::addColumn<int>("headers");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QStringList>("percents");  // empty: each item * 100 div items, once

    QTest::newRow("All Data") << 0 << 0 << 0 << AllData() << 1892 << 2913 << QStringList();
    QTest::newRow("Presets to Global Pst") << 1 << 866 << 870 << std::vector<Span>{{0, 866, 870}} << 5 << 10
                                           << Percents({0, 20, 40, 60, 80, 100});
    QTest::newRow("Presets, Global Pst only") << 1 << 870 << 870 << std::vector<Span>{{0, 870, 870}} << 1 << 2
                                              << Percents({0, 100});
    // Whole-number division: 1 * 100 / 3 gives 33 and 2 * 100 / 3 gives 66.
    QTest::newRow("Songs 9 to 11") << 2 << 8 << 10 << std::vector<Span>{{1, 8, 10}} << 3 << 3
                                   << Percents({0, 33, 66, 100});
    QTest::newRow("Setlists 1 to 64") << 3 << 0 << 63 << std::vector<Span>{{2, 0, 63}} << 64 << 128
                                      << QStringList();
    QTest::newRow("Setlists 5 to 6") << 3 << 4 << 5 << std::vector<Span>{{2, 4, 5}} << 2 << 4
                                     << Percents({0, 50, 100});
    // One choice that covers two areas: 72 items of area 3 and one of area 4 make 73 headers.
    QTest::newRow("Switches") << 4 << 0 << 0 << std::vector<Span>{{3, 0, 71}, {4, 0, 0}} << 73 << 146
                              << QStringList();
    // 10 + 2 + 1 + 1 items make 14 headers, so the seventh item brings 7 * 100 / 14 = 50 %.
    QTest::newRow("Global") << 5 << 0 << 0 << GlobalSpans << 14 << 27
                            << Percents({0, 7, 14, 21, 28, 35, 42, 50, 57, 64, 71, 78, 85, 92, 100});
}

// Checks one dump from several sides: the transcript, the counts, the unit's memory afterwards,
// the percent texts and the boxes. The hooks on the two box answers look at the state while each
// box is up.
void TestDump::plans()
{
    QFETCH(int, row);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(std::vector<Span>, spans);
    QFETCH(int, headers);
    QFETCH(int, blocks);
    QFETCH(QStringList, percents);
    Ready(row, from, to);
    const std::vector<uint8_t> unitBefore = f->unit.image();

    // Titles edited while the question is up are not the ones sent.
    uint8_t devTtlAtPress[256];
    std::memcpy(devTtlAtPress, Module1::DataDevTtl, 256);
    std::vector<uint8_t> imageAtQuestion;
    // The snapshot follows the edit of the titles, so the image compare at the end covers just
    // what the dump itself might change.
    f->prompts.AnswerBox(fw::BoxResult::Ok, [&] {
        std::memset(Module1::DataDevTtl, 'Z', 256);
        imageAtQuestion = Module1::SnapshotImage();
    });
    QStringList log;
    // The status and 100 % must be in place before the closing box appears. The log is still empty
    // here and filled at the end, which puts the page refresh after the answer.
    f->prompts.AnswerBox(fw::BoxResult::Ok, [&] {
        QCOMPARE(f->main->Lbl_Status->Text(), Complete);
        QCOMPARE(f->main->Lbl_percent->Text(), QStringLiteral("100 %"));
        QVERIFY(log.isEmpty());
    });
    QStringList shown;
    f->RecordPercents(shown);
    pages::CallLogForTests = &log;

    f->trn->Btn_TransDump_Action();

    QCOMPARE(f->unit.transcriptText(), ExpectedDump(spans, devTtlAtPress));
    // Walk the writes: the hold, then each header with its data blocks.
    const std::vector<unit::Report> writes = f->unit.writes();
    int h = 0, d = 0;
    bool wroteArea9 = false;
    // Starts past the hold and stops before the release and reset. "Global" makes 44 writes, so k
    // runs within 1 to 41. Adding 2 on the left avoids the unsigned wrap that size() - 2 would
    // give for a very short list.
    for (size_t k = 1; k + 2 < writes.size();) {
        const unit::Report& r = writes[k];
        // Byte 3 is the area. Should the walk lose step, a data block lands here and is tested as
        // a header.
        QVERIFY(r[1] == 0xF3 && r[2] == 0x0C && r[6] == 0xF7);
        QVERIFY(r[3] <= 9);
        wroteArea9 = wroteArea9 || r[3] == 9;
        ++h;
        const int n = Module1::Areas[std::min<int>(r[3], 9)].blocksPerItem;
        d += n;
        // Steps over the header and its n data blocks to the next header.
        k += 1 + n;
    }
    QCOMPARE(h, headers);
    QCOMPARE(d, blocks);
    QVERIFY(!wroteArea9);
    // Counts items, not messages: one for each header.
    QCOMPARE(f->trn->TxTotalCnt, int64_t(headers));
    QCOMPARE(f->unit.resets(), 1);
    QCOMPARE(f->unit.opens(), 1);
    QCOMPARE(f->unit.closes(), 1);

    // The unit now holds exactly the sent items, and the image is untouched.
    SimulatedUnit model;
    // Starts from the unit's earlier memory and copies in just the chosen items, so a write
    // outside the range makes the two images differ.
    model.setImage(unitBefore);
    for (const Span& s : spans)
        for (int item = s.first; item <= s.last; ++item)
            std::memcpy(model.item(s.area, item), ItemBytes(s.area, item, devTtlAtPress),
                        Module1::Areas[s.area].bytesPerItem);
    QVERIFY(f->unit.image() == model.image());
    QVERIFY(Module1::SnapshotImage() == imageAtQuestion);

    // Equal neighbours are listed once. With 1892 items, k from 0 to 18 all give 0 %, and 19 is
    // the first to give 1 %.
    if (percents.isEmpty()) {
        for (int k = 0; k <= headers; ++k) {
            const QString p = QStringLiteral("%1 %").arg(k * 100 / headers);
            if (percents.isEmpty() || percents.last() != p)
                percents << p;
        }
    }
    QCOMPARE(shown, percents);
    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Complete}));
    QCOMPARE(f->prompts.Calls()[0].icon, fw::BoxIcon::Caution);
    QCOMPARE(f->prompts.Calls()[0].buttons, fw::BoxButtons::OkCancel);
    QCOMPARE(f->prompts.Calls()[1].icon, fw::BoxIcon::Information);
    QCOMPARE(f->main->Lbl_Status->Text(), Complete);
    QVERIFY(log.contains(QStringLiteral("Ctn_Pst.DisplayInitial(0)")));
    QCOMPARE(f->trn->Dcb_Dump1->SelectedRowIndex(), row);  // the range survives
    QCOMPARE(f->NotRestored(), QString());
}

// The hold is message 0, the release 42 and the reset 43. Even a failure of the reset, after all
// data is out, has to be reported as a failed dump.
void TestDump::unplugged_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("hold request") << 0;
    QTest::newRow("first header") << 1;
    QTest::newRow("a data block") << 8;
    QTest::newRow("last data block") << 41;
    QTest::newRow("release request") << 42;
    QTest::newRow("reset request") << 43;
}

// "Global": messages 1 to 41 are 14 headers and 27 data blocks.
void TestDump::unplugged()
{
    QFETCH(int, message);
    Ready(5);
    f->unit.unplugAt(message);
    // One answer for the question and one for the failure box.
    f->prompts.AnswerBox(fw::BoxResult::Ok);
    f->prompts.AnswerBox(fw::BoxResult::Ok);
    QStringList log;
    pages::CallLogForTests = &log;

    f->trn->Btn_TransDump_Action();

    DumpFaults faults;
    faults.unplugAt = message;
    QCOMPARE(f->unit.transcriptText(), ExpectedDump(GlobalSpans, Module1::DataDevTtl, faults));
    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Failed}));
    QCOMPARE(f->prompts.Calls()[1].icon, fw::BoxIcon::Caution);
    QCOMPARE(f->main->Lbl_Status->Text(), Failed);
    // A failed dump must not refresh the pages.
    QVERIFY(log.isEmpty());
    QCOMPARE(f->NotRestored(), QString());
}

void TestDump::silentUnitStillCompletes()
{
    Ready(5);
    // Listed and opened, but it never answers.
    f->unit.setPresent(false);
    // With the unit itself absent, this entry of the same kind of name is what the dump finds and
    // opens.
    f->unit.addOtherDevice(QStringLiteral("KRQ-7 Controller"));
    f->prompts.AnswerBox(fw::BoxResult::Ok);
    f->prompts.AnswerBox(fw::BoxResult::Ok);

    f->trn->Btn_TransDump_Action();

    DumpFaults faults;
    faults.silent = true;
    QCOMPARE(f->unit.transcriptText(), ExpectedDump(GlobalSpans, Module1::DataDevTtl, faults));
    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Complete}));
    QCOMPARE(f->main->Lbl_Status->Text(), Complete);
    // Reads that bring nothing are not counted as errors; the dump runs to its normal end.
    QCOMPARE(f->trn->HidError, 0);
    QCOMPARE(f->NotRestored(), QString());
}

// The shared rows come first because they set up the `kind` column that the three rows here fill.
void TestDump::refusals_data()
{
    HookedTransferFixture::SharedRefusalRows();
    QTest::newRow("empty range popups") << 4;
    QTest::newRow("From after To") << 5;
    QTest::newRow("no area chosen") << 6;
}

void TestDump::refusals()
{
    QFETCH(int, kind);
    // Starts from a valid range, rows 3 to 5, so the refusal can be put down to the one thing
    // `kind` spoils.
    Ready(2, 3, 5);
    const std::vector<uint8_t> before = Module1::SnapshotImage();
    f->SharedRefusal(kind);
    if (kind == 4) {
        f->trn->Dcb_Dump2->RemoveAllRows();
        f->trn->Dcb_Dump3->RemoveAllRows();
    }
    if (kind == 5) {
        // The popups keep From <= To; a range that lost that order must not run.
        QSignalBlocker block(f->trn->Dcb_Dump2);
        // From is now 7 with To still at 5.
        f->trn->Dcb_Dump2->SetSelectedRowIndex(7);
    }
    if (kind == 6)
        f->trn->Dcb_Dump1->SetSelectedRowIndex(-1);

    f->trn->Btn_TransDump_Action();

    // Kind 3 is the one refused after the question; the rest are refused before any box.
    QCOMPARE(f->prompts.BoxTexts(), kind == 3 ? QStringList{Question} : QStringList{});
    QCOMPARE(f->NotUntouched(before), QString());
    f->trn->Dcb_Dump1->SetSelectedRowIndex(0);
}

// The transcript must be that of a single dump of two songs, with one question and one closing
// box, although the button is pressed again midway.
void TestDump::secondPressDuringWaitDoesNothing()
{
    Ready(2, 0, 1);
    QCOMPARE(f->PressAgainDuringWait(&Ctn_Trn::Btn_TransDump_Action), 1);
    QCOMPARE(f->unit.transcriptText(), ExpectedDump({{1, 0, 1}}, Module1::DataDevTtl));
    QCOMPARE(f->prompts.BoxTexts(), (QStringList{Question, Complete}));
    QCOMPARE(f->prompts.UnexpectedCount(), 0);
}

// The ten items of area 5 take three messages each, 1 to 30. The device titles follow in 31 to 36,
// so 35 is the first data block of the second title item.
void TestDump::forceQuitDuringDump_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("hold request") << 0;
    QTest::newRow("first header") << 1;
    QTest::newRow("a data block") << 5;
    QTest::newRow("a device title block") << 35;
}

// "Global" again; the window closes while message `message` is sent: that
// item is finished, then nothing more, no release and no reset.
void TestDump::forceQuitDuringDump()
{
    QFETCH(int, message);
    Ready(5);
    f->QuitAtMessage(message);
    // One answer is enough: after the window closes, no result box may appear.
    f->prompts.AnswerBox(fw::BoxResult::Ok);

    f->trn->Btn_TransDump_Action();

    DumpFaults faults;
    faults.quitAfterItemOf = message;
    QCOMPARE(f->unit.transcriptText(), ExpectedDump(GlobalSpans, Module1::DataDevTtl, faults));
    QCOMPARE(f->unit.releases(), 0);
    QCOMPARE(f->unit.resets(), 0);
    // The device must be closed again even though the dump was cut short.
    QCOMPARE(f->unit.opens(), f->unit.closes());
    QCOMPARE(f->prompts.BoxTexts(), QStringList{Question});
    // The page is not set up again for a closing window: the timer stays off and the status keeps
    // its last text. The busy flag, though, must be cleared.
    QVERIFY(!f->trn->Rr_Trans2->isEnabled());
    QCOMPARE(f->trn->Tmr_Connect->RunMode(), fw::Timer::RunModes::Off);
    QCOMPARE(f->main->Lbl_Status->Text(), QStringLiteral("Dumping..."));
    QVERIFY(!f->trn->TransferBusy);
    f->ControlsBack();
}

void TestDump::forceQuitBeforeTheTransfer_data()
{
    HookedTransferFixture::QuitBeforeTheTransferRows();
}

// Closing during the question leaves that one box on record; closing earlier leaves none. In both
// cases nothing is written to the unit and the status text stays as it was before the press.
void TestDump::forceQuitBeforeTheTransfer()
{
    QFETCH(bool, inQuestion);
    Ready(0);
    f->QuitBeforeTheTransfer(inQuestion);

    f->trn->Btn_TransDump_Action();

    QCOMPARE(f->unit.transcriptText(), QStringList());
    QCOMPARE(f->prompts.BoxTexts(), inQuestion ? QStringList{Question} : QStringList{});
    QCOMPARE(f->main->Lbl_Status->Text(), QStringLiteral("status before"));
    QCOMPARE(f->unit.opens(), f->unit.closes());
}

// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDump)
#include "tst_dump.moc"

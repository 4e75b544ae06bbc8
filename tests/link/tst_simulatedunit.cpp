// Reading answers through a link, the identify step of the poll, and the
// simulated unit's own behaviour that the transfer tests build on.
#include "device/link/UnitProtocol.h"
#include "model/Module1.h"
#include "support/SimulatedUnit.h"

#include <QtTest>

using namespace unit;

namespace {

// Fills up with zeros to 64 bytes, the length of a full answer: three bytes given means 61 zeros
// added.
std::vector<uint8_t> Padded(std::initializer_list<uint8_t> bytes)
{
    std::vector<uint8_t> v(bytes);
    v.resize(64, 0);
    return v;
}

// Only the bytes that count says were received; the rest of the fixed buffer is left out of
// comparisons.
std::vector<uint8_t> AnswerBytes(const Answer& a)
{
    return std::vector<uint8_t>(a.bytes.begin(), a.bytes.begin() + a.count);
}

// A handle that scribbles over the whole buffer before it reports.
class ScribblingHandle : public UnitHandle {
public:
    // Both results are returned exactly as given, so a test can have the handle report a failure
    // or more bytes than fit. By default the write reports a full report sent.
    explicit ScribblingHandle(int readResult, int writeResult = ReportSize)
        : m_read(readResult), m_write(writeResult)
    {
    }
    int SetNonBlocking(bool on) override
    {
        nonBlocking = on;
        return 0;
    }
    int Write(const Report&) override
    {
        ++writes;
        return m_write;
    }
    int Read(AnswerBuffer& buffer, int) override
    {
        ++reads;
        // Done for every result, even a time-out or a failure, so bytes beyond the reported count
        // are zero only if the caller clears them.
        buffer.fill(0xEE);
        return m_read;
    }
    bool nonBlocking = false;
    int writes = 0, reads = 0;

private:
    int m_read, m_write;
};

// The identify request as it appears in a transcript: W for a write, then the bytes in hex up to
// the closing F7.
const QString IdentifyLine = QStringLiteral("W F1 00 F7");

}  // namespace

// The slots build their own units or handles, so counters and transcripts start empty. They talk
// through the link and handle interfaces and then compare what came back with the simulator's
// records and image.
class TestSimulatedUnit : public QObject {
    Q_OBJECT
private slots:
    void exchangeWritesThenReadsNonBlocking();
    void answerBufferIsFresh_data();
    void answerBufferIsFresh();
    void failedWriteIsNoAnswer();
    void identifyUnit_data();
    void identifyUnit();
    void identifyAnswerFollowsSettings();
    void blockAnswersMatchImage();
    void blockRequestsOutsideTheTables();
    void writesLandInImage();
    void firmwareRecordsAndProgress();
    void modeDecidesWhatIsAnswered();
    void faults();
    void unplugged();
    void handlesAreCountedAndIndependent();
    void handleOutlivesUnit();
    void installedLink();
};

void TestSimulatedUnit::exchangeWritesThenReadsNonBlocking()
{
    // The inner block closes the handle before the counters are read; otherwise closes() would
    // still be 0.
    SimulatedUnit sim;
    {
        auto h = sim.Open(VendorId, ProductId);
        QVERIFY(h);
        const Answer a = Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs);
        QVERIFY(IsAcknowledge(a));
        Send(*h, ResetRequest());
        QCOMPARE(ReadAnswer(*h, AnswerTimeoutMs).count, 0);  // the reset gets no answer
    }
    // R is a read with its time-out in milliseconds, followed by the answer, or by "-" if none
    // came. The hold is read with 200 and the reset with 100.
    QCOMPARE(sim.transcriptText(), (QStringList{"W F1 0A F7", "R200 F0 06 F7", "W F1 7F F7", "R100 -"}));
    // The written report is 65 bytes long although its text shows three; the transcript text
    // leaves out the padding.
    QCOMPARE(sim.transcript()[0].bytes.size(), size_t(65));
    // Entry 1 is the first read, so the handle was already non-blocking by then.
    QVERIFY(sim.transcript()[1].nonBlocking);
    QCOMPARE(sim.holds(), 1);
    QCOMPARE(sim.resets(), 1);
    QCOMPARE(sim.opens(), 1);
    QCOMPARE(sim.closes(), 1);
}

void TestSimulatedUnit::answerBufferIsFresh_data()
{
    QTest::addColumn<int>("readResult");
    QTest::addColumn<int>("count");
    // A failed read counts as zero bytes and a count beyond the buffer is cut to 65, so users of
    // an Answer can rely on 0 to 65.
    QTest::newRow("short answer") << 3 << 3;
    QTest::newRow("time-out") << 0 << 0;
    QTest::newRow("failed read") << -1 << 0;
    QTest::newRow("full answer") << 65 << 65;
    QTest::newRow("read claims too much") << 500 << 65;
}

void TestSimulatedUnit::answerBufferIsFresh()
{
    QFETCH(int, readResult);
    QFETCH(int, count);
    ScribblingHandle h(readResult);
    const Answer a = Exchange(h, IdentifyRequest(), AnswerTimeoutMs);
    QVERIFY(h.nonBlocking);
    QCOMPARE(a.count, count);
    // For a result of 3, bytes 0 to 2 are 0xEE and bytes 3 to 64 must be zero, although the handle
    // overwrote them all.
    for (int k = 0; k < AnswerSize; ++k)
        QCOMPARE(a.bytes[k], uint8_t(k < count ? 0xEE : 0));
}

void TestSimulatedUnit::failedWriteIsNoAnswer()
{
    // The read would deliver 64 bytes if asked, so an empty answer shows that it was skipped.
    ScribblingHandle h(64, -1);
    const Answer a = Exchange(h, BlockRequest(0, 0), AnswerTimeoutMs);
    QCOMPARE(a.count, 0);
    QCOMPARE(h.writes, 1);
    QCOMPARE(h.reads, 0);  // a stale input report must not pass for the answer
    QVERIFY(!IsBlockAnswer(a));
}

void TestSimulatedUnit::identifyUnit_data()
{
    // Selects the case in identifyUnit(); 0 has none and leaves the unit as built.
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("opens");
    QTest::addColumn<QStringList>("transcript");
    const QStringList identified{IdentifyLine, SimulatedUnit::readText(100, Padded({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0, 0xF7}))};
    QTest::newRow("unit attached") << 0 << true << 1 << identified;
    QTest::newRow("no device") << 1 << false << 0 << QStringList{};
    QTest::newRow("open fails") << 2 << false << 0 << QStringList{};
    // The other device opens under the same ids, so one open is counted, yet nothing is written to
    // it because its product string is not listed as the unit's.
    QTest::newRow("only another product") << 3 << false << 1 << QStringList{};
    QTest::newRow("unit beside another product") << 4 << true << 1 << identified;
    // The same outcome for the unit itself once its product string differs: opened, but not asked
    // anything.
    QTest::newRow("unit with another product string") << 5 << false << 1 << QStringList{};
    // Here the request does go out, and the read ends without an answer.
    QTest::newRow("unit gives no answer") << 6 << false << 1 << QStringList{IdentifyLine, "R100 -"};
}

void TestSimulatedUnit::identifyUnit()
{
    QFETCH(int, setup);
    QFETCH(bool, answered);
    QFETCH(int, opens);
    QFETCH(QStringList, transcript);
    SimulatedUnit sim;
    switch (setup) {
    case 1: sim.setPresent(false); break;
    case 2: sim.setOpenFails(true); break;
    case 3: sim.setPresent(false); sim.addOtherDevice("Other Pedal"); break;
    case 4: sim.addOtherDevice("Other Pedal"); break;
    case 5: sim.setProductString("KRQ-7 Bootloader"); break;
    case 6: sim.noAnswerAt(0); break;
    }
    const Answer a = IdentifyUnit(sim);
    QCOMPARE(a.count > 0, answered);
    QCOMPARE(sim.transcriptText(), transcript);
    QCOMPARE(sim.enumerations(), 1);
    QCOMPARE(sim.openCalls(), 1);  // the open is by ids whatever the list said
    QCOMPARE(sim.opens(), opens);
    // Every handle that was opened is closed again by the time IdentifyUnit returns, whether or
    // not the unit answered.
    QCOMPARE(sim.closes(), opens);
}

void TestSimulatedUnit::identifyAnswerFollowsSettings()
{
    SimulatedUnit sim;
    // Shown as the letter, then two, three and two digits: Q, 07, 123, 00. The minor firmware
    // number gets two digits as well, so 9 reads 3.09.
    sim.setSerial('Q', 7, 123, 0);
    sim.setFirmware(3, 9);
    QCOMPARE(DecidePoll(IdentifyUnit(sim), 0).statusText, QStringLiteral("Connected   SN:Q0712300  FW: 3.09"));
    sim.setMode(SimulatedUnit::Mode::Update);
    QCOMPARE(DecidePoll(IdentifyUnit(sim), 0).statusText, QStringLiteral("Connected   SN:Q0712300  Update Mode"));
    // In update mode the third byte is 0 instead of 1 and no firmware version follows the serial
    // number.
    QCOMPARE(sim.identifyAnswer(), Padded({0xF0, 0x0C, 0x00, 'Q', 7, 123, 0, 0xF7}));
    sim.setMode(SimulatedUnit::Mode::Normal);
    // One step above the 3.09 that connected earlier, and already reported as incompatible.
    sim.setFirmware(3, 10);
    QVERIFY(DecidePoll(IdentifyUnit(sim), 0).showIncompatible);
    sim.setIdentifyAnswer({0xF0, 0x0C, 0x01, 'A', 1, 2, 3, 3, 0, 0, 0, 0});  // 12 bytes: too short
    QCOMPARE(DecidePoll(IdentifyUnit(sim), 0).state, int64_t(0));
    // The number in brackets is the length of an answer shorter than a full one; its trailing
    // zeros are not printed.
    QCOMPARE(sim.transcriptText().last(), QStringLiteral("R100 F0 0C 01 41 01 02 03 03 (12)"));
}

void TestSimulatedUnit::blockAnswersMatchImage()
{
    // A whole load's conversation: every block answer is the unit's image.
    SimulatedUnit sim;
    sim.fillPattern(17);
    std::vector<uint8_t> loaded;
    int blockRequests = 0, nextRequests = 0;
    {
        auto h = sim.Open(VendorId, ProductId);
        QVERIFY(IsAcknowledge(Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs)));
        QVERIFY(sim.held());
        for (const Module1::AreaInfo& area : Module1::Areas) {
            for (int item = 0; item < area.items; ++item) {
                for (int b = 0; b < area.blocksPerItem; ++b) {
                    // Only the first block of an item is asked for by area and number. The
                    // following ones carry no address, so the unit must remember its place and the
                    // requests must keep this order.
                    const Answer a = Exchange(*h, b == 0 ? BlockRequest(area.area, item) : NextBlockRequest(), AnswerTimeoutMs);
                    ++(b == 0 ? blockRequests : nextRequests);
                    QVERIFY(IsBlockAnswer(a));
                    QCOMPARE(a.count, 64);
                    QCOMPARE(AnswerBytes(a), sim.block(area.area, item, b));
                    // Blocks are appended in area, item, block order, which is also how the image
                    // is laid out; the comparison below depends on it.
                    loaded.insert(loaded.end(), a.bytes.begin(), a.bytes.begin() + 64);
                }
            }
        }
        QVERIFY(IsAcknowledge(Exchange(*h, ReleaseRequest(), HoldReleaseTimeoutMs)));
    }
    // One addressed request per item, with the remaining blocks fetched by next-block requests. An
    // item of two blocks takes one of each.
    QCOMPARE(blockRequests, Module1::TotalItems);
    QCOMPARE(nextRequests, Module1::TotalBlocks - Module1::TotalItems);
    QVERIFY(loaded == sim.image());
    QVERIFY(!sim.held());
    // Each exchange leaves a write and a read; the two extra exchanges are the hold and the
    // release.
    QCOMPARE(sim.transcript().size(), size_t(2 * (Module1::TotalBlocks + 2)));

    // The pattern makes a misplaced block visible: no two neighbours alike.
    QVERIFY(sim.block(0, 0, 0) != sim.block(0, 0, 1));
    QVERIFY(sim.block(0, 0, 1) != sim.block(0, 1, 0));
    QVERIFY(sim.block(1, 0, 0) != sim.block(1, 1, 0));
    // Block 1 of an item is its bytes 64 to 127.
    QCOMPARE(sim.block(6, 1, 1), std::vector<uint8_t>(sim.item(6, 1) + 64, sim.item(6, 1) + 128));
}

void TestSimulatedUnit::blockRequestsOutsideTheTables()
{
    SimulatedUnit sim;
    auto h = sim.Open(VendorId, ProductId);
    QCOMPARE(Exchange(*h, BlockRequest(10, 0), AnswerTimeoutMs).count, 0);
    // Area 0 ends at item 870, which is answered below, so 871 is the first number past its end.
    QCOMPARE(Exchange(*h, BlockRequest(0, 871), AnswerTimeoutMs).count, 0);
    QCOMPARE(Exchange(*h, BlockRequest(255, 65535), AnswerTimeoutMs).count, 0);
    QCOMPARE(Exchange(*h, NextBlockRequest(), AnswerTimeoutMs).count, 0);  // no item asked for
    QCOMPARE(Exchange(*h, BlockRequest(8, 0), AnswerTimeoutMs).count, 64);
    // Asking past the last block of an item gives no answer and does not run on into the next
    // item.
    QCOMPARE(Exchange(*h, NextBlockRequest(), AnswerTimeoutMs).count, 0);  // globals have one block
    QCOMPARE(Exchange(*h, BlockRequest(0, 870), AnswerTimeoutMs).count, 64);
    QCOMPARE(Exchange(*h, NextBlockRequest(), AnswerTimeoutMs).count, 64);
    QCOMPARE(Exchange(*h, NextBlockRequest(), AnswerTimeoutMs).count, 0);  // presets have two
    // Outside the tables item() returns null and block() an empty vector, so callers must check
    // before using either.
    QCOMPARE(sim.item(10, 0), nullptr);
    QCOMPARE(sim.item(0, -1), nullptr);
    QVERIFY(sim.block(1, 0, 1).empty());
}

void TestSimulatedUnit::writesLandInImage()
{
    // A whole dump (areas 0..8) from an image unlike the unit's.
    SimulatedUnit source;
    source.fillPattern(99);
    SimulatedUnit sim;
    // A different seed from the source, so a block that was never written would show up as a
    // difference.
    sim.fillPattern(1);
    const std::vector<uint8_t> before = sim.image();
    {
        auto h = sim.Open(VendorId, ProductId);
        QVERIFY(IsAcknowledge(Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs)));
        for (const Module1::AreaInfo& area : Module1::Areas) {
            // The areas come in ascending order with 9 last, so leaving the loop here skips
            // nothing else.
            if (area.area == 9)
                break;
            for (int item = 0; item < area.items; ++item) {
                // One header opens the item, and exactly its own number of data blocks must
                // follow. The header and each block are acknowledged separately.
                QVERIFY(IsAcknowledge(Exchange(*h, WriteHeader(area.area, item), AnswerTimeoutMs)));
                for (int b = 0; b < area.blocksPerItem; ++b)
                    QVERIFY(IsAcknowledge(Exchange(*h, DataBlock(source.block(area.area, item, b).data()), AnswerTimeoutMs)));
            }
        }
        QVERIFY(IsAcknowledge(Exchange(*h, ReleaseRequest(), HoldReleaseTimeoutMs)));
        Send(*h, ResetRequest());
    }
    std::vector<uint8_t> expected = source.image();
    const size_t serviceBytes = 64;
    // Area 9 is the last 64 bytes of the image, so there the unit's old content is expected, not
    // the source's.
    std::copy(before.end() - serviceBytes, before.end(), expected.end() - serviceBytes);  // area 9 is never dumped
    QVERIFY(sim.image() == expected);
    QCOMPARE(sim.resets(), 1);

    // A data block that looks like a request is still data after its header.
    SimulatedUnit one;
    {
        auto h = one.Open(VendorId, ProductId);
        Exchange(*h, WriteHeader(1, 5), AnswerTimeoutMs);
        // The same bytes as a hold request. After the header they must be stored and not obeyed,
        // hence one hold counted below and not two.
        const std::vector<uint8_t> looksLikeHold = Padded({0xF1, 0x0A, 0xF7});
        QVERIFY(IsAcknowledge(Exchange(*h, DataBlock(looksLikeHold.data()), AnswerTimeoutMs)));
        // The song's one block is done: the next report is a request again.
        QVERIFY(IsAcknowledge(Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs)));
    }
    QCOMPARE(std::vector<uint8_t>(one.item(1, 5), one.item(1, 5) + 64), Padded({0xF1, 0x0A, 0xF7}));
    QCOMPARE(one.holds(), 1);
    // The neighbouring item is untouched, so the block did not spill over.
    QCOMPARE(one.item(1, 6)[0], uint8_t(0));
    // A header outside the tables is not acknowledged and opens no data.
    {
        auto h = one.Open(VendorId, ProductId);
        // Area 9 has a single item, number 0, so item 1 is already outside.
        QCOMPARE(Exchange(*h, WriteHeader(9, 1), AnswerTimeoutMs).count, 0);
    }
}

void TestSimulatedUnit::firmwareRecordsAndProgress()
{
    SimulatedUnit sim;
    // Firmware records are acknowledged in update mode only; modeDecidesWhatIsAnswered() checks
    // the refusal in normal mode.
    sim.setMode(SimulatedUnit::Mode::Update);
    const std::vector<uint8_t> rec1{0xF0, ':', '0', '0', '0', '0', '0', '0', '0', '0', 0xF7};
    const std::vector<uint8_t> end{0xF0, ':', '0', '0', '0', '0', '0', '0', '0', '1', 'F', 'F', 0xF7};
    {
        auto h = sim.Open(VendorId, ProductId);
        QVERIFY(IsAcknowledge(Exchange(*h, FirmwareRecord(rec1.data(), rec1.size()), AnswerTimeoutMs)));
        QVERIFY(IsAcknowledge(Exchange(*h, UpdateProgress(1), AnswerTimeoutMs)));
        QVERIFY(IsAcknowledge(Exchange(*h, FirmwareRecord(end.data(), end.size()), AnswerTimeoutMs)));
        // A record without the closing F7 gets no answer and is not stored, so the list below
        // holds just the two good ones.
        const std::vector<uint8_t> noF7(20, 0x30);
        QCOMPARE(Exchange(*h, FirmwareRecord(noF7.data(), noF7.size()), AnswerTimeoutMs).count, 0);
    }
    QCOMPARE(sim.firmwareRecords(), (std::vector<std::vector<uint8_t>>{rec1, end}));
    QCOMPARE(sim.progress(), std::vector<int>{1});
    QCOMPARE(sim.transcriptText()[1], SimulatedUnit::readText(100, SimulatedUnit::Acknowledge()));
}

void TestSimulatedUnit::modeDecidesWhatIsAnswered()
{
    SimulatedUnit sim;
    sim.setMode(SimulatedUnit::Mode::Update);
    // The handle stays open across the change of mode below, so the mode is looked up for each
    // message and not fixed at opening.
    auto h = sim.Open(VendorId, ProductId);
    QCOMPARE(Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs).count, 0);
    QCOMPARE(Exchange(*h, BlockRequest(0, 0), AnswerTimeoutMs).count, 0);
    QCOMPARE(Exchange(*h, WriteHeader(0, 0), AnswerTimeoutMs).count, 0);
    // A hold that is not answered is not counted either.
    QCOMPARE(sim.holds(), 0);
    sim.setMode(SimulatedUnit::Mode::Normal);
    const std::vector<uint8_t> rec{0xF0, ':', 0xF7};
    QCOMPARE(Exchange(*h, FirmwareRecord(rec.data(), rec.size()), AnswerTimeoutMs).count, 0);
    QCOMPARE(Exchange(*h, UpdateProgress(5), AnswerTimeoutMs).count, 0);
    QVERIFY(sim.firmwareRecords().empty());
    Send(*h, RecallMessage());
    QCOMPARE(ReadAnswer(*h, AnswerTimeoutMs).count, 0);
    // A recall is counted although it gets no answer, so an empty read does not mean the message
    // was ignored.
    QCOMPARE(sim.recalls(), 1);
}

void TestSimulatedUnit::faults()
{
    SimulatedUnit sim;
    sim.setMode(SimulatedUnit::Mode::Update);
    // Faults are keyed by message number, counted from 0, so the first message is still answered
    // normally.
    sim.noAnswerAt(1);
    sim.shortAnswerAt(2, 2);
    sim.wrongAcknowledgeAt(3);
    // The right acknowledge bytes, but only three of them instead of a full padded answer, which
    // the transcript marks with (3).
    sim.answerAt(4, {0xF0, 0x06, 0xF7});
    {
        auto h = sim.Open(VendorId, ProductId);
        for (int n = 0; n < 6; ++n)
            Exchange(*h, UpdateProgress(n + 1), AnswerTimeoutMs);
    }
    QCOMPARE(sim.transcriptText(), (QStringList{
                                       "W F1 0F 01 F7", "R100 F0 06 F7",      // 0: answered
                                       "W F1 0F 02 F7", "R100 -",             // 1: no answer
                                       "W F1 0F 03 F7", "R100 F0 06 (2)",     // 2: short
                                       "W F1 0F 04 F7", "R100 F0 06",         // 3: F0 06 00
                                       "W F1 0F 05 F7", "R100 F0 06 F7 (3)",  // 4: replaced
                                       "W F1 0F 06 F7", "R100 F0 06 F7",      // 5: answered
                                   }));
    QCOMPARE(sim.progress(), (std::vector<int>{1, 2, 3, 4, 5, 6}));  // each one still reached the unit
    QCOMPARE(sim.messageCount(), 6);

    // Faults of a block answer: the load sees no answer for a short one.
    SimulatedUnit normal;
    // One byte less than a full block, the longest answer that must still be refused.
    normal.shortAnswerAt(0, 63);
    auto h = normal.Open(VendorId, ProductId);
    const Answer a = Exchange(*h, BlockRequest(0, 0), AnswerTimeoutMs);
    QCOMPARE(a.count, 63);
    QVERIFY(!IsBlockAnswer(a));

    normal.clearRecords();
    QVERIFY(normal.transcript().empty());
    QCOMPARE(normal.messageCount(), 0);
}

void TestSimulatedUnit::unplugged()
{
    SimulatedUnit sim;
    // Messages 0 and 1 still work; message 2 and everything after it fail.
    sim.unplugAt(2);
    {
        auto h = sim.Open(VendorId, ProductId);
        QVERIFY(IsAcknowledge(Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs)));
        QVERIFY(IsBlockAnswer(Exchange(*h, BlockRequest(0, 0), AnswerTimeoutMs)));
        // Written directly on the handle to see the raw -1, which Exchange turns into an empty
        // answer.
        QCOMPARE(h->Write(NextBlockRequest()), -1);
        AnswerBuffer buffer{};
        QCOMPARE(h->Read(buffer, AnswerTimeoutMs), -1);
        QCOMPARE(Exchange(*h, ReleaseRequest(), HoldReleaseTimeoutMs).count, 0);
    }
    const QStringList lines = sim.transcriptText();
    // Two good exchanges give four lines, then come the failed write, the failed read and the
    // failed release. The release has no read line because Exchange does not read after a failed
    // write.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.mid(4), (QStringList{"W F2 06 F7 fail", "R100 fail", "W F1 0B F7 fail"}));
    QVERIFY(sim.Enumerate(VendorId, ProductId).isEmpty());
    QVERIFY(!sim.Open(VendorId, ProductId));
    // The refused open gave no handle, so only the first one was closed.
    QCOMPARE(sim.closes(), 1);

    sim.clearFaults();  // plugged in again
    QCOMPARE(sim.Enumerate(VendorId, ProductId), QStringList{"KRQ-7 Controller"});
    auto again = sim.Open(VendorId, ProductId);
    QVERIFY(again);
    AnswerBuffer buffer{};
    // 0 means that nothing arrived in time, unlike the -1 of an unplugged unit.
    QCOMPARE(again->Read(buffer, 100), 0);
    QCOMPARE(sim.transcriptText().last(), QStringLiteral("R100 - [blocking]"));  // never set non-blocking

    // Unplugged from the very first message: nothing is answered at all.
    SimulatedUnit gone;
    // The unit can still be opened; it goes away with the first message, so the transcript holds
    // one failed write and no read.
    gone.unplugAt(0);
    QCOMPARE(IdentifyUnit(gone).count, 0);
    QCOMPARE(gone.transcriptText(), QStringList{"W F1 00 F7 fail"});
}

void TestSimulatedUnit::handlesAreCountedAndIndependent()
{
    SimulatedUnit sim;
    // Both ids have to match: here the product differs, and in the open below the vendor does.
    QVERIFY(sim.Enumerate(0x04D8, 0x0001).isEmpty());
    QVERIFY(!sim.Open(0x1234, ProductId));
    auto a = sim.Open(VendorId, ProductId);
    auto b = sim.Open(VendorId, ProductId);
    QCOMPARE(sim.opens(), 2);
    QCOMPARE(sim.closes(), 0);
    Send(*a, HoldRequest());                          // answer left unread on a
    QCOMPARE(ReadAnswer(*b, AnswerTimeoutMs).count, 0);  // not seen by b
    a.reset();                                        // the explicit close
    QCOMPARE(sim.closes(), 1);
    b.reset();
    QCOMPARE(sim.closes(), 2);
    // Counts the refused open too: one refused and two that succeeded, while opens() stays at 2.
    QCOMPARE(sim.openCalls(), 3);

    // Answers wait in the handle, in order, until read.
    auto c = sim.Open(VendorId, ProductId);
    Send(*c, IdentifyRequest());
    Send(*c, HoldRequest());
    QCOMPARE(ParseIdentify(ReadAnswer(*c, AnswerTimeoutMs)).form, IdentifyForm::Normal);
    QVERIFY(IsAcknowledge(ReadAnswer(*c, HoldReleaseTimeoutMs)));
    QCOMPARE(ReadAnswer(*c, AnswerTimeoutMs).count, 0);
}

void TestSimulatedUnit::handleOutlivesUnit()
{
    // Declared outside the block so that the unit is destroyed while the handle is still open.
    std::unique_ptr<UnitHandle> h;
    {
        SimulatedUnit sim;
        h = sim.Open(VendorId, ProductId);
    }
    // Still answered, so the handle itself must keep alive whatever state it works on.
    QVERIFY(IsAcknowledge(Exchange(*h, HoldRequest(), HoldReleaseTimeoutMs)));
    h.reset();
}

void TestSimulatedUnit::installedLink()
{
    SimulatedUnit sim;
    // The unit lives on the stack, so the link is only borrowed and must not be deleted by whoever
    // holds it.
    SetLink(&sim);
    QCOMPARE(&Link(), static_cast<UnitLink*>(&sim));
    QCOMPARE(IdentifyUnit(Link()).count, 64);
    // Puts the default link back before sim goes out of scope; otherwise Link() would refer to a
    // destroyed object.
    SetLink(nullptr);
    QVERIFY(&Link() != static_cast<UnitLink*>(&sim));
    // The one enumeration comes from IdentifyUnit above, which shows that it went through the
    // installed link.
    QCOMPARE(sim.enumerations(), 1);
}

// These tests use no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSimulatedUnit)
#include "tst_simulatedunit.moc"

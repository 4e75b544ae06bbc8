// The output reports and the identify answer, byte for byte.
#include "device/link/UnitProtocol.h"

#include <QtTest>

using namespace unit;

namespace {

// Takes ints because a braced list of char would refuse constants such as 0xF7 as narrowing where
// char is signed. The cast keeps the low eight bits, so 0xF7 becomes the byte F7.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Copies the report, so the result stays valid after a temporary report is gone. The length is
// passed explicitly, which keeps the zero bytes that a C string would stop at.
QByteArray AsBytes(const Report& r)
{
    return QByteArray(reinterpret_cast<const char*>(r.data()), int(r.size()));
}

// Report number 0, the message from byte 1, zeros to byte 64.
QByteArray Expected(const QByteArray& message)
{
    // Overwriting as many bytes as the message holds keeps the length at ReportSize, as long as
    // the message is no longer than ReportSize - 1.
    QByteArray r(ReportSize, '\0');
    r.replace(1, message.size(), message);
    return r;
}

// Builds an answer as if bytes.size() bytes had been read. The count matters as much as the
// content, because the checks under test refuse short answers. An empty array gives count 0, the
// "no answer" case.
Answer MakeAnswer(const QByteArray& bytes)
{
    Answer a;
    // Input beyond AnswerSize is cut here, so the copy below cannot run past the end of the array.
    a.count = int(std::min<qsizetype>(bytes.size(), AnswerSize));
    std::copy_n(bytes.constData(), a.count, a.bytes.begin());
    return a;
}

QByteArray Padded(QByteArray b)
{
    // Fills up to 64 bytes with zeros, so that a row made with it is judged by its content and not
    // refused for being short. The rows about length pass their bytes unpadded instead.
    b.resize(64, '\0');
    return b;
}

}  // namespace

// Each _data slot fills the table for the slot of the same name, which QtTest runs once per row.
// outOfFwShownOnce has no table because its steps depend on the flag that an earlier decision
// returned. The functions under test are called with bytes built here, so no unit has to be
// connected.
class TestUnitProtocol : public QObject {
    Q_OBJECT
private slots:
    void reports_data();
    void reports();
    void identify_data();
    void identify();
    void outOfFwShownOnce();
    void pollFlags_data();
    void pollFlags();
    void answerChecks_data();
    void answerChecks();
};

void TestUnitProtocol::reports_data()
{
    // The message column leaves out the report number and the zero padding; reports() adds both
    // through Expected().
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("message");

    // The values fall from 255 to 255 - 63 * 3 = 66, so no two are alike and a shifted or swapped
    // byte shows in the comparison.
    QByteArray block;
    for (int k = 0; k < 64; ++k)
        block.append(char(255 - k * 3));  // non-zero up to byte 63, an F7 inside
    // The text has 45 characters and is filled to 49 with the character '0', not with zero bytes.
    // With F0 in front and F7 behind that makes 51 bytes.
    QByteArray record51 = Bytes({0xF0}) + QByteArray(":10010000214601360121470136007EFE09D2190140AB").leftJustified(49, '0') + Bytes({0xF7});
    QByteArray record13 = Bytes({0xF0}) + QByteArray(":00000001FF") + Bytes({0x0D, 0xF7});
    QByteArray tooLong(70, char(0x11));

    // The pointer is borrowed, so it may be used only while the array lives. The arrays above last
    // to the end of this function, and AsBytes copies the finished report into the row.
    auto ptr = [](const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); };

    QTest::newRow("identify") << AsBytes(IdentifyRequest()) << Bytes({0xF1, 0x00, 0xF7});
    QTest::newRow("hold (SendHld)") << AsBytes(HoldRequest()) << Bytes({0xF1, 0x0A, 0xF7});
    QTest::newRow("release (SendRls)") << AsBytes(ReleaseRequest()) << Bytes({0xF1, 0x0B, 0xF7});
    QTest::newRow("reset (SendRst)") << AsBytes(ResetRequest()) << Bytes({0xF1, 0x7F, 0xF7});
    QTest::newRow("recall (RecallPst)") << AsBytes(RecallMessage()) << Bytes({0xF4, 0x09, 0x02, 0x77, 0x04, 0xF7});
    QTest::newRow("block area 0 item 0") << AsBytes(BlockRequest(0, 0)) << Bytes({0xF2, 0x0C, 0x00, 0x00, 0x00, 0xF7});
    // The item number goes out high byte first: 870 = 3 * 256 + 102, so the bytes are 03 66.
    QTest::newRow("block global preset") << AsBytes(BlockRequest(0, 870)) << Bytes({0xF2, 0x0C, 0x00, 0x03, 0x66, 0xF7});
    // Items 255 and 256 lie on both sides of the carry into the high byte: 00 FF, then 01 00.
    QTest::newRow("block item 255") << AsBytes(BlockRequest(1, 255)) << Bytes({0xF2, 0x0C, 0x01, 0x00, 0xFF, 0xF7});
    QTest::newRow("block item 256") << AsBytes(BlockRequest(1, 256)) << Bytes({0xF2, 0x0C, 0x01, 0x01, 0x00, 0xF7});
    QTest::newRow("block service data") << AsBytes(BlockRequest(9, 0)) << Bytes({0xF2, 0x0C, 0x09, 0x00, 0x00, 0xF7});
    QTest::newRow("next block") << AsBytes(NextBlockRequest()) << Bytes({0xF2, 0x06, 0xF7});
    QTest::newRow("write header globals") << AsBytes(WriteHeader(8, 0)) << Bytes({0xF3, 0x0C, 0x08, 0x00, 0x00, 0xF7});
    QTest::newRow("write header preset 870") << AsBytes(WriteHeader(0, 870)) << Bytes({0xF3, 0x0C, 0x00, 0x03, 0x66, 0xF7});
    // A data block has no frame bytes of its own. Its 64 bytes take up all the room after the
    // report number.
    QTest::newRow("data block fills 1..64") << AsBytes(DataBlock(ptr(block))) << block;
    QTest::newRow("firmware record 51") << AsBytes(FirmwareRecord(ptr(record51), record51.size())) << record51;
    QTest::newRow("firmware record 13") << AsBytes(FirmwareRecord(ptr(record13), record13.size())) << record13;
    QTest::newRow("progress 1") << AsBytes(UpdateProgress(1)) << Bytes({0xF1, 0x0F, 0x01, 0xF7});
    QTest::newRow("progress 100") << AsBytes(UpdateProgress(100)) << Bytes({0xF1, 0x0F, 0x64, 0xF7});
    // 70 bytes do not fit behind the report number. The first 64 are kept and the rest dropped,
    // without growing the report.
    QTest::newRow("over-long message cut at 64") << AsBytes(MakeReport(ptr(tooLong), tooLong.size())) << tooLong.left(64);
}

void TestUnitProtocol::reports()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, message);
    QCOMPARE(report.size(), ReportSize);
    QCOMPARE(report, Expected(message));
}

void TestUnitProtocol::identify_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<uint>("color");
    // Also gives the expected outOfFw value, because identify() starts each poll with the flag at
    // 0.
    QTest::addColumn<bool>("incompatible");

    const QString none = QStringLiteral("Not Connected");
    // Builds the normal form: four serial bytes, major, minor, three bytes that the expected text
    // does not show, and F7 at index 12. That makes 13 bytes the shortest complete answer.
    auto normal = [](int s1, int s2, int s3, int s4, int major, int minor) {
        return Padded(Bytes({0xF0, 0x0C, 0x01, s1, s2, s3, s4, major, minor, 0x11, 0x22, 0x33, 0xF7}));
    };

    // The update form has 00 at byte 2 and F7 at byte 7. The first serial byte is a character and
    // the other three are decimal numbers of two digits: 41 05 0C 22 gives A, 05, 12, 34.
    QTest::newRow("update mode") << Padded(Bytes({0xF0, 0x0C, 0x00, 0x41, 0x05, 0x0C, 0x22, 0xF7})) << 1
                                 << QStringLiteral("Connected   SN:A051234  Update Mode") << uint(ColorUpdateMode) << false;
    QTest::newRow("update mode, exactly 8 bytes") << Bytes({0xF0, 0x0C, 0x00, 0x41, 0x05, 0x0C, 0x22, 0xF7}) << 1
                                                  << QStringLiteral("Connected   SN:A051234  Update Mode") << uint(ColorUpdateMode) << false;
    // Bytes 7 and 8 would be the version in the normal form. With 00 at byte 2 the bytes after the
    // F7 must not count.
    QTest::newRow("update mode, normal tail ignored")
        << Padded(Bytes({0xF0, 0x0C, 0x00, 0x41, 0x05, 0x0C, 0x22, 0xF7, 0x04, 0x00, 0, 0, 0xF7})) << 1
        << QStringLiteral("Connected   SN:A051234  Update Mode") << uint(ColorUpdateMode) << false;
    QTest::newRow("update mode, short (7 bytes)") << Bytes({0xF0, 0x0C, 0x00, 0x41, 0x05, 0x0C, 0x22}) << 0 << none << uint(ColorNoUnit) << false;
    QTest::newRow("normal 3.05") << normal(0x41, 5, 12, 34, 3, 5) << 2 << QStringLiteral("Connected   SN:A051234  FW: 3.05")
                                 << uint(ColorNormalMode) << false;
    QTest::newRow("normal 3.00") << normal(0x42, 0, 0, 0, 3, 0) << 2 << QStringLiteral("Connected   SN:B000000  FW: 3.00")
                                 << uint(ColorNormalMode) << false;
    // The highest minor number accepted in these rows; 3.10 below is the first one refused.
    QTest::newRow("normal 3.09") << normal(0x5A, 99, 10, 1, 3, 9) << 2 << QStringLiteral("Connected   SN:Z991001  FW: 3.09")
                                 << uint(ColorNormalMode) << false;
    QTest::newRow("normal, exactly 13 bytes") << Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0, 0xF7}) << 2
                                              << QStringLiteral("Connected   SN:A051234  FW: 3.05") << uint(ColorNormalMode) << false;
    // Well formed, but with a version that is refused: the state is 0 as with no unit, yet
    // incompatible is set. The malformed answers further down give state 0 without it.
    QTest::newRow("normal 3.10") << normal(0x41, 5, 12, 34, 3, 10) << 0 << none << uint(ColorNoUnit) << true;
    QTest::newRow("normal 3.255") << normal(0x41, 5, 12, 34, 3, 255) << 0 << none << uint(ColorNoUnit) << true;
    QTest::newRow("normal 2.05") << normal(0x41, 5, 12, 34, 2, 5) << 0 << none << uint(ColorNoUnit) << true;
    QTest::newRow("normal 4.00") << normal(0x41, 5, 12, 34, 4, 0) << 0 << none << uint(ColorNoUnit) << true;
    // Version 3.05 would be accepted, so the misplaced F7 alone causes the refusal. Such an answer
    // counts as no unit, not as an incompatible one.
    QTest::newRow("normal, F7 at byte 11") << Padded(Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0xF7})) << 0 << none
                                           << uint(ColorNoUnit) << false;
    QTest::newRow("normal, F7 at byte 7") << Padded(Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 0xF7})) << 0 << none << uint(ColorNoUnit) << false;
    QTest::newRow("normal, short (12 bytes)") << Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0}) << 0 << none
                                              << uint(ColorNoUnit) << false;
    QTest::newRow("no answer") << QByteArray() << 0 << none << uint(ColorNoUnit) << false;
    QTest::newRow("acknowledge instead") << Padded(Bytes({0xF0, 0x06, 0xF7})) << 0 << none << uint(ColorNoUnit) << false;
    QTest::newRow("byte 0 not F0") << Padded(Bytes({0xF1, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0, 0xF7})) << 0 << none
                                   << uint(ColorNoUnit) << false;
    // F7 stands at byte 7 and at byte 12, so the end mark of either form is in place and byte 2
    // alone decides.
    QTest::newRow("byte 2 is 02") << Padded(Bytes({0xF0, 0x0C, 0x02, 0x41, 5, 12, 34, 0xF7, 5, 0, 0, 0, 0xF7})) << 0 << none
                                  << uint(ColorNoUnit) << false;
    QTest::newRow("all FF") << QByteArray(65, char(0xFF)) << 0 << none << uint(ColorNoUnit) << false;
    // Two digits are a minimum, not a limit: 7 becomes 07 and 123 stays 123. The control character
    // in front is shown as a question mark.
    QTest::newRow("serial control character") << normal(0x07, 7, 123, 0, 3, 5) << 2
                                              << QStringLiteral("Connected   SN:?0712300  FW: 3.05") << uint(ColorNormalMode) << false;
    QTest::newRow("serial DEL and 255") << normal(0x7F, 255, 9, 10, 3, 1) << 2 << QStringLiteral("Connected   SN:?2550910  FW: 3.01")
                                        << uint(ColorNormalMode) << false;
    QTest::newRow("serial byte above 127") << Padded(Bytes({0xF0, 0x0C, 0x00, 0xE9, 1, 2, 3, 0xF7})) << 1
                                           << QStringLiteral("Connected   SN:?010203  Update Mode") << uint(ColorUpdateMode) << false;
    // Blank (20) and tilde (7E) are the ends of printable ASCII and are shown as they are, while
    // 7F and E9 above turn into question marks.
    QTest::newRow("serial blank") << normal(0x20, 1, 1, 1, 3, 2) << 2 << QStringLiteral("Connected   SN: 010101  FW: 3.02")
                                            << uint(ColorNormalMode) << false;
    QTest::newRow("serial tilde") << normal(0x7E, 1, 1, 1, 3, 2) << 2 << QStringLiteral("Connected   SN:~010101  FW: 3.02")
                                  << uint(ColorNormalMode) << false;
}

void TestUnitProtocol::identify()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(uint, color);
    QFETCH(bool, incompatible);

    const PollDecision d = DecidePoll(MakeAnswer(answer), 0);
    // QCOMPARE wants both sides to have the same type, hence the casts of the table's plain ints.
    QCOMPARE(d.state, int64_t(state));
    QCOMPARE(d.statusText, status);
    QCOMPARE(d.indicatorColor, uint32_t(color));
    QCOMPARE(d.showIncompatible, incompatible);
    QCOMPARE(d.outOfFw, int64_t(incompatible ? 1 : 0));
    // The parse agrees with the decision.
    const Identity id = ParseIdentify(MakeAnswer(answer));
    // Compatible means normal mode with an accepted version. A unit in update mode (state 1) is
    // connected but not compatible.
    QCOMPARE(id.compatible(), state == 2);
}

// DecidePoll gets the flag as an argument and hands back the new value, so the caller has to carry
// it from one poll to the next. The steps below play that caller.
void TestUnitProtocol::outOfFwShownOnce()
{
    const Answer tooNew = MakeAnswer(Padded(Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 10, 0, 0, 0, 0xF7})));
    const Answer good = MakeAnswer(Padded(Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0, 0xF7})));
    const Answer update = MakeAnswer(Padded(Bytes({0xF0, 0x0C, 0x00, 0x41, 5, 12, 34, 0xF7})));
    const Answer garbage = MakeAnswer(Padded(Bytes({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0xF7})));

    int64_t outOfFw = 0;
    PollDecision d = DecidePoll(tooNew, outOfFw);
    QVERIFY(d.showIncompatible);
    outOfFw = d.outOfFw;
    QCOMPARE(outOfFw, int64_t(1));

    // The same answer again, no answer, and an answer of neither form: no box, flag kept.
    for (const Answer& a : {tooNew, Answer{}, garbage}) {
        // The flag goes in as 1 each time. The refused version would ask for the box if it were 0.
        d = DecidePoll(a, outOfFw);
        QVERIFY(!d.showIncompatible);
        QCOMPARE(d.outOfFw, int64_t(1));
        QCOMPARE(d.state, int64_t(0));
    }

    // An accepted answer of either form clears it, so the box may come again.
    for (const Answer& a : {good, update}) {
        // Starts from 1 for both answers, so that the second one has a set flag to clear as well.
        d = DecidePoll(a, 1);
        QCOMPARE(d.outOfFw, int64_t(0));
        QVERIFY(!d.showIncompatible);
    }
    // A good answer turns the flag from 1 to 0, and the refused version then brings the box again.
    QVERIFY(DecidePoll(tooNew, DecidePoll(good, 1).outOfFw).showIncompatible);
}

void TestUnitProtocol::pollFlags_data()
{
    // update: -1 means left as it is.
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("flags");  // OpenF Update New Open Load Save Dump
    QTest::newRow("no unit") << 0 << QList<int>{0, 0, 1, 1, 0, 1, 0};
    // In update mode the decision on EnBtnUpdate is left empty, so the button keeps the state it
    // had. The other six flags are set outright.
    QTest::newRow("update mode") << 1 << QList<int>{1, -1, 0, 0, 0, 0, 0};
    QTest::newRow("normal mode") << 2 << QList<int>{0, 0, 1, 1, 1, 1, 1};
}

void TestUnitProtocol::pollFlags()
{
    QFETCH(int, state);
    QFETCH(QList<int>, flags);
    const PollFlags f = FlagsForState(state);
    // An empty optional is turned into -1 before the comparison; reading it without the test would
    // be undefined. The order must match the column comment in pollFlags_data().
    const QList<int> got{f.EnBtnOpenF, f.EnBtnUpdate ? int(*f.EnBtnUpdate) : -1, f.EnBtnNew, f.EnBtnOpen,
                         f.EnBtnLoad,  f.EnBtnSave,                              f.EnBtnDump};
    QCOMPARE(got, flags);
}

void TestUnitProtocol::answerChecks_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<bool>("block");
    QTest::newRow("acknowledge, 3 bytes") << Bytes({0xF0, 0x06, 0xF7}) << true << false;
    // The acknowledge check looks at the first three bytes and lets more follow, while the block
    // check goes by length. One answer can therefore pass both, and the caller must know which it
    // is waiting for.
    QTest::newRow("acknowledge, more after it") << Padded(Bytes({0xF0, 0x06, 0xF7, 0x55})) << true << true;
    QTest::newRow("wrong acknowledge") << Padded(Bytes({0xF0, 0x06, 0x00})) << false << true;
    QTest::newRow("2 bytes") << Bytes({0xF0, 0x06}) << false << false;
    QTest::newRow("no answer") << QByteArray() << false << false;
    // One byte short of a block. The 64-byte rows above and the 65-byte row below are long enough.
    QTest::newRow("63 bytes") << QByteArray(63, char(1)) << false << false;
    QTest::newRow("65 bytes") << QByteArray(65, char(1)) << false << true;
}

void TestUnitProtocol::answerChecks()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, acknowledge);
    QFETCH(bool, block);
    QCOMPARE(IsAcknowledge(MakeAnswer(answer)), acknowledge);
    QCOMPARE(IsBlockAnswer(MakeAnswer(answer)), block);
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUnitProtocol)
#include "tst_unitprotocol.moc"

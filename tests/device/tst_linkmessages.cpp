// The page's single-message operations against the simulated unit: the exact
// reports, the reads and their time-outs, and when nothing is sent.
#include <QtTest>

#include "TransferFixture.h"
#include "device/link/UnitProtocol.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Builds the expected 65-byte report by hand, so the rows don't depend on the request builders in
// the unit namespace. The message starts at index 1 and all other bytes stay zero: {0xF1, 0x7F,
// 0xF7} fills r[1] to r[3], leaving r[0] and r[4] to r[64] at 0. The copy has no bounds check, so
// a message may hold at most 64 bytes.
unit::Report ReportOf(Bytes message)
{
    unit::Report r{};
    std::copy(message.begin(), message.end(), r.begin() + 1);
    return r;
}

}  // namespace

class TestLinkMessages : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before the first row and cleanupTestCase once after the last.
    // It pairs messages_data with messages by the name suffix, so the two must be renamed
    // together.
    void initTestCase();
    void cleanupTestCase();
    void messages_data();
    void messages();

private:
    // Owned here and shared by all rows, so what one row leaves in the page is still there for the
    // next.
    TransferFixture* fx = nullptr;
};

void TestLinkMessages::initTestCase()
{
    fx = new TransferFixture;
}

void TestLinkMessages::cleanupTestCase()
{
    delete fx;
}

void TestLinkMessages::messages_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int64_t>("connect");
    QTest::addColumn<int64_t>("hidErrorBefore");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<unit::Report>>("reports");  // every write, all 65 bytes
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<int64_t>("hidErrorAfter");
    QTest::addColumn<bool>("eventsFirst");  // pending events ran before the write

    const unit::Report reset = ReportOf({0xF1, 0x7F, 0xF7});
    const unit::Report hold = ReportOf({0xF1, 0x0A, 0xF7});
    const unit::Report release = ReportOf({0xF1, 0x0B, 0xF7});
    const unit::Report recall = ReportOf({0xF4, 0x09, 0x02, 0x77, 0x04, 0xF7});
    // These are the two read outcomes as transcript text, both with a 200 ms time-out: a full
    // acknowledgement, and no bytes at all when the time runs out.
    const QString ack = SimulatedUnit::readText(200, SimulatedUnit::Acknowledge());
    const QString timeout = SimulatedUnit::readText(200, {});
    auto w = [](const unit::Report& r) { return SimulatedUnit::writeText(r); };
    const QList<unit::Report> nothing;
    const QStringList silent;

    // QtTest wants each value to have exactly its column's type, hence the int64_t casts and the
    // typed empty lists. The transcript holds the write alone: a reset is not followed by a read.
    QTest::newRow("SendRst") << "rst" << int64_t(2) << int64_t(0) << "" << QList{reset} << QStringList{w(reset)}
                             << int64_t(0) << true;
    QTest::newRow("SendRst ignores HidError") << "rst" << int64_t(2) << int64_t(1) << "" << QList{reset}
                                              << QStringList{w(reset)} << int64_t(1) << true;
    QTest::newRow("SendRst in update mode") << "rst" << int64_t(1) << int64_t(0) << "" << nothing << silent
                                            << int64_t(0) << false;
    QTest::newRow("SendRst, no unit state") << "rst" << int64_t(0) << int64_t(0) << "" << nothing << silent
                                            << int64_t(0) << false;
    QTest::newRow("SendRst, no handle") << "rst" << int64_t(2) << int64_t(0) << "nohandle" << nothing << silent
                                        << int64_t(0) << false;

    QTest::newRow("SendHld") << "hld" << int64_t(2) << int64_t(0) << "" << QList{hold}
                             << QStringList{w(hold), ack} << int64_t(0) << true;
    // An empty read is what turns HidError from 0 to 1. The report still counts as written.
    QTest::newRow("SendHld, no answer") << "hld" << int64_t(2) << int64_t(0) << "noanswer" << QList{hold}
                                        << QStringList{w(hold), timeout} << int64_t(1) << true;
    // A failed write ends the exchange: its entry is marked " fail", no read follows, and HidError
    // becomes 1.
    QTest::newRow("SendHld, write fails") << "hld" << int64_t(2) << int64_t(0) << "unplug" << QList{hold}
                                          << QStringList{w(hold) + " fail"} << int64_t(1) << true;
    // The answer is cut to its first byte, 0xF0, and HidError stays 0, so only an answer with no
    // bytes counts as missing.
    QTest::newRow("SendHld, a one-byte answer counts")
        << "hld" << int64_t(2) << int64_t(0) << "short" << QList{hold}
        << QStringList{w(hold), SimulatedUnit::readText(200, {0xF0})} << int64_t(0) << true;
    QTest::newRow("SendHld while HidError") << "hld" << int64_t(2) << int64_t(1) << "" << nothing << silent
                                            << int64_t(1) << false;
    QTest::newRow("SendHld in update mode") << "hld" << int64_t(1) << int64_t(0) << "" << nothing << silent
                                            << int64_t(0) << false;
    QTest::newRow("SendHld, no unit state") << "hld" << int64_t(0) << int64_t(0) << "" << nothing << silent
                                            << int64_t(0) << false;
    // A failed open sends nothing and leaves HidError at 0, unlike a failed write or a missing
    // answer.
    QTest::newRow("SendHld, no handle") << "hld" << int64_t(2) << int64_t(0) << "nohandle" << nothing << silent
                                        << int64_t(0) << false;

    QTest::newRow("SendRls") << "rls" << int64_t(2) << int64_t(0) << "" << QList{release}
                             << QStringList{w(release), ack} << int64_t(0) << true;
    QTest::newRow("SendRls, no answer") << "rls" << int64_t(2) << int64_t(0) << "noanswer" << QList{release}
                                        << QStringList{w(release), timeout} << int64_t(1) << true;
    QTest::newRow("SendRls while HidError") << "rls" << int64_t(2) << int64_t(1) << "" << nothing << silent
                                            << int64_t(1) << false;
    QTest::newRow("SendRls in update mode") << "rls" << int64_t(1) << int64_t(0) << "" << nothing << silent
                                            << int64_t(0) << false;
    QTest::newRow("SendRls, no unit state") << "rls" << int64_t(0) << int64_t(0) << "" << nothing << silent
                                            << int64_t(0) << false;
    QTest::newRow("SendRls, no handle") << "rls" << int64_t(2) << int64_t(0) << "nohandle" << nothing << silent
                                        << int64_t(0) << false;

    // The recall message is fixed, lets no events run and leaves HidError.
    QTest::newRow("RecallPst") << "recall" << int64_t(2) << int64_t(0) << "" << QList{recall}
                               << QStringList{w(recall)} << int64_t(0) << false;
    // Like the reset, the recall is sent although HidError is already 1, and the flag keeps its
    // value.
    QTest::newRow("RecallPst while HidError") << "recall" << int64_t(2) << int64_t(1) << "" << QList{recall}
                                              << QStringList{w(recall)} << int64_t(1) << false;
    QTest::newRow("RecallPst in update mode") << "recall" << int64_t(1) << int64_t(0) << "" << nothing << silent
                                              << int64_t(0) << false;
    QTest::newRow("RecallPst, no unit state") << "recall" << int64_t(0) << int64_t(0) << "" << nothing
                                              << silent << int64_t(0) << false;
    QTest::newRow("RecallPst, no handle") << "recall" << int64_t(2) << int64_t(0) << "nohandle" << nothing
                                          << silent << int64_t(0) << false;
}

void TestLinkMessages::messages()
{
    QFETCH(QString, op);
    QFETCH(int64_t, connect);
    QFETCH(int64_t, hidErrorBefore);
    QFETCH(QString, fault);
    QFETCH(QList<unit::Report>, reports);
    QFETCH(QStringList, transcript);
    QFETCH(int64_t, hidErrorAfter);
    QFETCH(bool, eventsFirst);

    // A fresh unit for each row keeps the transcript and the message numbering starting from zero.
    SimulatedUnit u;
    unit::SetLink(&u);
    // Faults are set at message 0 because each operation sends at most one report. An empty fault
    // leaves the unit answering normally.
    if (fault == QLatin1String("nohandle"))
        u.setOpenFails(true);
    else if (fault == QLatin1String("noanswer"))
        u.noAnswerAt(0);
    else if (fault == QLatin1String("unplug"))
        u.unplugAt(0);
    else if (fault == QLatin1String("short"))
        u.shortAnswerAt(0, 1);

    Ctn_Trn* trn = fx->trn;
    // Both fields are set on every row because the page outlives the row and may still hold the
    // previous row's HidError.
    trn->ConnectDevice = connect;
    trn->HidError = hidErrorBefore;

    // A pending event notes how many reports had been written when it ran.
    int writtenWhenEventRan = -1;
    // Queued, so it runs only when events are processed. It captures locals by reference and must
    // therefore have run before this function returns.
    QMetaObject::invokeMethod(
        trn, [&] { writtenWhenEventRan = u.messageCount(); }, Qt::QueuedConnection);

    if (op == QLatin1String("rst"))
        trn->SendRst();
    else if (op == QLatin1String("hld"))
        trn->SendHld();
    else if (op == QLatin1String("rls"))
        trn->SendRls();
    else
        trn->RecallPst(op.size(), -7);  // any arguments: the message is fixed
    // Taken before the events are drained below. For a recall the pending event runs only there
    // and sets the variable to 1, while this copy keeps -1.
    const int eventSeenAtReturn = writtenWhenEventRan;
    QCoreApplication::processEvents();
    // The link must stop pointing at the local unit before the first check, since a failing
    // QCOMPARE returns from the function at once.
    unit::SetLink(&fx->unit);

    QCOMPARE(u.transcriptText(), transcript);
    const std::vector<unit::Report> written = u.writes();
    QCOMPARE(QList<unit::Report>(written.begin(), written.end()), reports);
    for (const SimulatedUnit::Entry& e : u.transcript()) {
        if (e.kind == SimulatedUnit::Entry::Kind::Read) {
            QCOMPARE(e.timeoutMs, 200);
            QVERIFY(e.nonBlocking);
        } else {
            QCOMPARE(e.bytes.size(), size_t(65));
        }
    }
    QCOMPARE(trn->HidError, hidErrorAfter);
    QCOMPARE(trn->ConnectDevice, connect);
    // Opened once whatever the state, and let go on return.
    QCOMPARE(u.openCalls(), 1);
    // Compared with opens() rather than a fixed 1, so the same check also serves the rows where
    // opening fails.
    QCOMPARE(u.closes(), u.opens());
    QCOMPARE(u.enumerations(), 0);
    // A count of 0 shows that the event ran inside the call and ahead of the write; had it run
    // after the write, the count would be 1.
    if (eventsFirst)
        QCOMPARE(eventSeenAtReturn, 0);
    else
        QCOMPARE(eventSeenAtReturn, -1);  // not run inside the call
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after it
// or its meta-object code would be missing at link time.
QTEST_MAIN(TestLinkMessages)
#include "tst_linkmessages.moc"

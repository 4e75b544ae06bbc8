// The timed wait: events keep running inside it, Tmr_Wait fires once per
// wait, ForceQuit ends it early, and the test-only scale shortens it.
#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "TransferFixture.h"

namespace {

enum class Press { Load, Dump, Update, FirmwareFile };

}  // namespace

Q_DECLARE_METATYPE(Press)

using RunModes = fw::Timer::RunModes;

class TestTimedWait : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void realWaitHandlesEvents();
    void scaledPeriod_data();
    void scaledPeriod();
    void firesOncePerStart();
    void forceQuitEndsIt();
    void forceQuitAlreadySet();
    void realLengths_data();
    void realLengths();

private:
    TransferFixture* fx = nullptr;
    Ctn_Trn* trn = nullptr;
    int fired = 0;
};

void TestTimedWait::initTestCase()
{
    fx = new TransferFixture;
    trn = fx->trn;
    connect(trn->Tmr_Wait, &fw::Timer::Action, this, [this] { ++fired; });
}

void TestTimedWait::cleanupTestCase()
{
    delete fx;
}

void TestTimedWait::init()
{
    fired = 0;
    Module1::ForceQuit = 0;
    Ctn_Trn::WaitScaleForTests = 0.0;
}

void TestTimedWait::cleanup()
{
    Module1::ForceQuit = 0;
    Ctn_Trn::WaitScaleForTests = 0.0;
}

void TestTimedWait::realWaitHandlesEvents()
{
    // The one wait that keeps its real length.
    Ctn_Trn::WaitScaleForTests = 1.0;
    QList<int64_t> timeOutSeen;
    QMetaObject::invokeMethod(
        this, [&] { timeOutSeen << trn->TimeOut; }, Qt::QueuedConnection);
    QTimer::singleShot(100, this, [&] { timeOutSeen << trn->TimeOut; });
    trn->TimeOut = 1;  // left from an earlier wait

    QElapsedTimer clock;
    clock.start();
    trn->TimedWait(300);
    const qint64 took = clock.elapsed();

    QCOMPARE(timeOutSeen, (QList<int64_t>{0, 0}));  // both ran inside the wait
    QCOMPARE(trn->TimeOut, 1);
    QVERIFY2(took >= 300, qPrintable(QString::number(took)));  // a lower bound only
    QCOMPARE(trn->Tmr_Wait->Period(), 300);
    QCOMPARE(trn->Tmr_Wait->RunMode(), RunModes::Off);
    QCOMPARE(fired, 1);
}

void TestTimedWait::scaledPeriod_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("period");
    QTest::newRow("300 unscaled") << 300 << 1.0 << 300;
    QTest::newRow("2000 at 1/100") << 2000 << 0.01 << 20;
    QTest::newRow("500 at 0") << 500 << 0.0 << 0;
    QTest::newRow("negative scale") << 500 << -1.0 << 0;
    QTest::newRow("negative ms") << -5 << 1.0 << 0;
}

void TestTimedWait::scaledPeriod()
{
    QFETCH(int, ms);
    QFETCH(double, scale);
    QFETCH(int, period);
    Ctn_Trn::WaitScaleForTests = scale;
    // The period the wait sets, without waiting: the window is closing.
    Module1::ForceQuit = 1;
    trn->TimedWait(ms);
    Module1::ForceQuit = 0;
    QCOMPARE(trn->Tmr_Wait->Period(), period);
    QCOMPARE(trn->Tmr_Wait->RunMode(), RunModes::Off);
    QCOMPARE(fired, 0);
    if (period <= 20) {
        trn->TimedWait(ms);
        QCOMPARE(trn->Tmr_Wait->Period(), period);
        QCOMPARE(trn->TimeOut, 1);
        QCOMPARE(fired, 1);
    }
}

void TestTimedWait::firesOncePerStart()
{
    for (int n = 1; n <= 3; ++n) {
        trn->TimedWait(2000);
        QCOMPARE(trn->TimeOut, 1);
        QCOMPARE(fired, n);
    }
    // Nothing left to fire once a wait has ended.
    QCOMPARE(trn->Tmr_Wait->RunMode(), RunModes::Off);
    QCoreApplication::processEvents();
    QCOMPARE(fired, 3);
}

void TestTimedWait::forceQuitEndsIt()
{
    // A long wait that the main window's close ends at its next event.
    Ctn_Trn::WaitScaleForTests = 1.0;
    QMetaObject::invokeMethod(
        this, [] { Module1::ForceQuit = 1; }, Qt::QueuedConnection);
    trn->TimedWait(60000);
    QCOMPARE(trn->TimeOut, 0);
    QCOMPARE(fired, 0);
    QCOMPARE(trn->Tmr_Wait->RunMode(), RunModes::Off);  // it will not fire later
}

void TestTimedWait::forceQuitAlreadySet()
{
    Ctn_Trn::WaitScaleForTests = 1.0;
    Module1::ForceQuit = 1;
    bool ran = false;
    QMetaObject::invokeMethod(
        this, [&] { ran = true; }, Qt::QueuedConnection);
    trn->TimedWait(60000);
    QCOMPARE(trn->TimeOut, 0);
    QVERIFY(!ran);
    QCOMPARE(trn->Tmr_Wait->RunMode(), RunModes::Off);
    QCoreApplication::processEvents();
    QVERIFY(ran);
}

// Each handler's waits at their real lengths, so a shortened one fails here.
void TestTimedWait::realLengths_data()
{
    QTest::addColumn<Press>("press");
    QTest::addColumn<QList<int>>("waits");  // in ms, in order
    QTest::newRow("load: the opening wait") << Press::Load << QList<int>{300};
    QTest::newRow("dump: the opening wait") << Press::Dump << QList<int>{300};
    QTest::newRow("update: the opening and the closing wait") << Press::Update << QList<int>{500, 2000};
    QTest::newRow("firmware file: the closing wait") << Press::FirmwareFile << QList<int>{2000};
}

void TestTimedWait::realLengths()
{
    QFETCH(Press, press);
    QFETCH(QList<int>, waits);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fw.zqf"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xF0:10000000AA\xF7\xF0:00000001FF\xF7");
    }
    fx->prompts.Clear();
    fx->unit.setMode(press == Press::Update || press == Press::FirmwareFile ? SimulatedUnit::Mode::Update
                                                                            : SimulatedUnit::Mode::Normal);
    trn->EnBtnOpenF = true;
    if (press == Press::Update) {
        // A file to send, read with the waits scaled away.
        fx->prompts.AnswerOpen(file);
        trn->Btn_TransOpenF_Action();
        QVERIFY(trn->HaveFirmware);
        trn->ConnectDevice = 1;
        fx->prompts.AnswerBox(fw::BoxResult::Ok);
        fx->prompts.AnswerBox(fw::BoxResult::Ok);
    } else {
        // Load and dump stop after their wait: no unit in normal mode was seen.
        trn->ConnectDevice = 0;
    }
    if (press == Press::FirmwareFile)
        fx->prompts.AnswerOpen(file);

    QElapsedTimer clock;
    QList<int> periods;
    QList<qint64> firedAt;
    const QMetaObject::Connection watch = connect(trn->Tmr_Wait, &fw::Timer::Action, this, [&] {
        periods << trn->Tmr_Wait->Period();
        firedAt << clock.elapsed();
    });
    Ctn_Trn::WaitScaleForTests = 1.0;
    clock.start();
    switch (press) {
    case Press::Load: trn->Btn_TransLoad_Action(); break;
    case Press::Dump: trn->Btn_TransDump_Action(); break;
    case Press::Update: trn->Btn_TransUpdate_Action(); break;
    case Press::FirmwareFile: trn->Btn_TransOpenF_Action(); break;
    }
    disconnect(watch);

    QCOMPARE(periods, waits);
    // Lower bounds only: each wait lasted at least its length.
    qint64 least = 0;
    for (int k = 0; k < waits.size(); ++k) {
        least += waits[k];
        QVERIFY2(firedAt[k] >= least, qPrintable(QStringLiteral("wait %1 ended after %2 ms").arg(k).arg(firedAt[k])));
    }
    QCOMPARE(fx->prompts.UnexpectedCount(), 0);
    QCOMPARE(fx->prompts.PendingAnswers(), 0);
    fx->unit.setMode(SimulatedUnit::Mode::Normal);
}

QTEST_MAIN(TestTimedWait)
#include "tst_timedwait.moc"

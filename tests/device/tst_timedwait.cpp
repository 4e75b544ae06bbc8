// The timed wait: events keep running inside it, Tmr_Wait fires once per
// wait, ForceQuit ends it early, and the test-only scale shortens it.
#include <QtTest>

#include <QElapsedTimer>

#include "TransferFixture.h"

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
    QCOMPARE(Ctn_Trn::ScaledWaitMs(ms), period);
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

QTEST_MAIN(TestTimedWait)
#include "tst_timedwait.moc"

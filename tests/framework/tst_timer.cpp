/*
 * Checks the three run modes of fw::Timer with a QSignalSpy or a handler on Action, and that
 * RunPendingEvents delivers a queued call. Waiting on the spy runs the event loop, without which
 * no timer could fire.
 */
#include "framework/Timer.h"

#include <QSignalSpy>
#include <QTest>

using fw::Timer;
using Modes = fw::Timer::RunModes;

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void singleFiresOnceThenIsOff()
    {
        Timer t(Modes::Single, 5);
        QCOMPARE(t.RunMode(), Modes::Single);
        QCOMPARE(t.Period(), 5);
        QSignalSpy action(&t, &Timer::Action);
        QVERIFY(action.wait());
        QCOMPARE(action.count(), 1);
        QCOMPARE(t.RunMode(), Modes::Off);
        // Ten periods of silence; wait() returns false when it times out.
        QVERIFY(!action.wait(50));
    }

    void multipleKeepsFiringUntilOff()
    {
        Timer t(Modes::Multiple, 2);
        QSignalSpy action(&t, &Timer::Action);
        QTRY_VERIFY(action.count() >= 3);
        QCOMPARE(t.RunMode(), Modes::Multiple);
        t.SetRunMode(Modes::Off);
        // Counted after switching off, so only later firings would break the comparison.
        const int fired = action.count();
        QVERIFY(!action.wait(50));
        QCOMPARE(action.count(), fired);
    }

    void offNeverFires()
    {
        Timer t(Modes::Off, 1);
        QSignalSpy action(&t, &Timer::Action);
        QVERIFY(!action.wait(30));
        QCOMPARE(t.RunMode(), Modes::Off);
    }

    // The handler sees the single timer already off, so it may start it again.
    void singleHandlerMayRestart()
    {
        Timer t;
        QCOMPARE(t.RunMode(), Modes::Off);
        t.SetPeriod(3);
        QList<Modes> seen;
        connect(&t, &Timer::Action, this, [&] {
            seen << t.RunMode();
            if (seen.size() < 3)
                t.SetRunMode(Modes::Single);
        });
        // The handler restarts the timer at sizes 1 and 2 but not at 3, so it fires three times
        // and ends Off.
        t.SetRunMode(Modes::Single);
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen, (QList<Modes>{Modes::Off, Modes::Off, Modes::Off}));
        QCOMPARE(t.RunMode(), Modes::Off);
    }

    void runPendingEventsRunsQueuedWork()
    {
        bool ran = false;
        QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
        QVERIFY(!ran);
        fw::RunPendingEvents();
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"

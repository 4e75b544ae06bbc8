// The busy scope: the flag is 1 inside the scope and 0 after it, however the
// scope is left.
#include <QtTest>

#include <stdexcept>

#include "model/BusyScope.h"

namespace {

enum class Exit { End, EarlyReturn, Exception };

// A refill that leaves its scope the given way; `inside` gets the flag as it
// was while the work ran.
void Refill(int64_t& flag, Exit how, int64_t& inside)
{
    Module1::BusyScope busy(flag);
    inside = flag;
    if (how == Exit::EarlyReturn)
        return;
    if (how == Exit::Exception)
        throw std::runtime_error("refill failed");
}

}  // namespace

Q_DECLARE_METATYPE(Exit)

class TestBusyScope : public QObject {
    Q_OBJECT

private slots:
    void clearsOnEveryExit_data();
    void clearsOnEveryExit();
};

void TestBusyScope::clearsOnEveryExit_data()
{
    QTest::addColumn<Exit>("how");
    QTest::addColumn<qint64>("before");
    QTest::newRow("end of scope") << Exit::End << qint64(0);
    QTest::newRow("early return") << Exit::EarlyReturn << qint64(0);
    QTest::newRow("exception") << Exit::Exception << qint64(0);
    // Whatever the flag held before, the scope sets 1 and leaves 0.
    QTest::newRow("early return, flag already set") << Exit::EarlyReturn << qint64(1);
    QTest::newRow("exception, stray value") << Exit::Exception << qint64(-7);
}

void TestBusyScope::clearsOnEveryExit()
{
    QFETCH(Exit, how);
    QFETCH(qint64, before);
    int64_t flag = before;
    int64_t inside = -1;
    bool thrown = false;
    try {
        Refill(flag, how, inside);
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QCOMPARE(thrown, how == Exit::Exception);
    QCOMPARE(inside, int64_t(1));
    QCOMPARE(flag, int64_t(0));
}

QTEST_GUILESS_MAIN(TestBusyScope)
#include "tst_busyscope.moc"

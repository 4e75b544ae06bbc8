// The preset copy plan: which records and bytes a confirmed copy moves for
// each part and destination, and the handshake values it refuses.
#include <QtTest>

#include "pages/preset/PresetRules.h"

// Feeds a source, a destination and a part to pst::PlanCopy and compares the returned plan,
// flattened to six integers, with the row's expectation. Records count from zero, so preset 11 is
// record 10. Refusals are tested the same way, written as an empty list. Qt Test runs copyPlan
// once for each row that copyPlan_data adds, and the values are fetched by column name.
class TestPresetRules : public QObject {
    Q_OBJECT

private slots:
    void copyPlan_data();
    void copyPlan();
};

void TestPresetRules::copyPlan_data()
{
    QTest::addColumn<qint64>("source");
    QTest::addColumn<qint64>("destination");
    QTest::addColumn<qint64>("area");
    // The plan as source, first record, last record, first byte, last byte,
    // title; empty for none.
    QTest::addColumn<QList<int>>("plan");
    QTest::newRow("All onto preset 11") << qint64(3) << qint64(10) << qint64(0) << QList<int>{3, 10, 10, 0, 93, 1};
    QTest::newRow("IA onto the global preset") << qint64(3) << qint64(870) << qint64(1)
                                               << QList<int>{3, 870, 870, 0, 15, 0};
    // The three parts split the 94 bytes without gap or overlap: 0 to 15, 16 to 77 and 78 to 93.
    // The title flag is 1 only where the range takes in 78 to 93.
    QTest::newRow("MIDI onto preset 1") << qint64(3) << qint64(0) << qint64(2) << QList<int>{3, 0, 0, 16, 77, 0};
    QTest::newRow("Title onto preset 11") << qint64(3) << qint64(10) << qint64(3)
                                          << QList<int>{3, 10, 10, 78, 93, 1};
    // Destination 871 unfolds to records 0 to 870, which takes in the global preset and the source
    // itself.
    QTest::newRow("All onto all presets") << qint64(3) << qint64(871) << qint64(0)
                                          << QList<int>{3, 0, 870, 0, 93, 1};
    QTest::newRow("MIDI from the global preset onto all") << qint64(870) << qint64(871) << qint64(2)
                                                          << QList<int>{870, 0, 870, 16, 77, 0};
    QTest::newRow("All onto itself") << qint64(3) << qint64(3) << qint64(0) << QList<int>{3, 3, 3, 0, 93, 1};
    QTest::newRow("no source selected") << qint64(-1) << qint64(10) << qint64(0) << QList<int>{};
    // 871 is accepted as a destination but not as a source.
    QTest::newRow("source past the list") << qint64(871) << qint64(10) << qint64(0) << QList<int>{};
    QTest::newRow("destination -1") << qint64(3) << qint64(-1) << qint64(3) << QList<int>{};
    QTest::newRow("destination 872") << qint64(3) << qint64(872) << qint64(0) << QList<int>{};
    QTest::newRow("part 4") << qint64(3) << qint64(10) << qint64(4) << QList<int>{};
    QTest::newRow("part -1") << qint64(3) << qint64(10) << qint64(-1) << QList<int>{};
    QTest::newRow("part 255") << qint64(3) << qint64(10) << qint64(255) << QList<int>{};
}

void TestPresetRules::copyPlan()
{
    QFETCH(qint64, source);
    QFETCH(qint64, destination);
    QFETCH(qint64, area);
    QFETCH(QList<int>, plan);
    const std::optional<pst::CopyPlan> p = pst::PlanCopy(source, destination, area);
    // Stays empty when there is no plan, so a refusal equals the empty list of its row.
    QList<int> got;
    if (p)
        got = {p->source, p->first, p->last, p->bytes.first, p->bytes.last, p->title ? 1 : 0};
    QCOMPARE(got, plan);
}

QTEST_MAIN(TestPresetRules)
#include "tst_presetrules.moc"

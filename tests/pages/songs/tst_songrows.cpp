// What stored numbers show on the song and setlist page: the slot texts and
// the rows they select, at and beyond the tables' ends. The tempo popup's
// rows are the shared tempo rule's (tst_temporows).
#include <QtTest>

#include "pages/songs/SongRows.h"

class TestSongRows : public QObject {
    Q_OBJECT

private slots:
    void slotTexts_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("song");
        QTest::addColumn<int>("row");
        QTest::newRow("0") << qint64(0) << " = (P.001)  T" << " = (S.001)  T" << 0;
        QTest::newRow("11") << qint64(11) << " = (P.012)  T" << " = (S.012)  T" << 11;
        QTest::newRow("869") << qint64(869) << " = (P.870)  T" << " = (S.870)  T" << 869;
        // 870 is the global preset, which no slot may name; songs end at 869.
        QTest::newRow("870") << qint64(870) << " = (P.---)" << " = (S.---)" << -1;
        QTest::newRow("1000") << qint64(1000) << " = (P.---)" << " = (S.---)" << -1;
        QTest::newRow("65535") << qint64(65535) << " = (P.---)" << " = (S.---)" << -1;
        QTest::newRow("-1") << qint64(-1) << " = (P.---)" << " = (S.---)" << -1;
    }

    void slotTexts()
    {
        QFETCH(qint64, number);
        QFETCH(QString, preset);
        QFETCH(QString, song);
        QFETCH(int, row);
        QCOMPARE(songs::PresetSlotText(number, "T"), preset);
        QCOMPARE(songs::SongSlotText(number, "T"), song);
        QCOMPARE(songs::PresetRow(number), row);
        QCOMPARE(songs::SongRow(number), row);
    }

    void bounds()
    {
        const QList<QPair<int, int>> counts{{0, 0}, {3, 3}, {6, 6}, {7, 6}, {11, 6}, {255, 6}};
        for (const auto& [count, used] : counts)
            QCOMPARE(songs::SlotsInUse(uint8_t(count)), used);
        QCOMPARE(songs::SetlistRow(63), 63);
        QCOMPARE(songs::SetlistRow(64), -1);
        QCOMPARE(songs::SlotNumber(3, 101), 869);
    }

    void rowTexts()
    {
        QCOMPARE(songs::SongListRow(869, "x"), (QStringList{" S.870", "x"}));
        QCOMPARE(songs::PresetListRow(0, "y"), (QStringList{" P.001", "y"}));
        QCOMPARE(songs::SetlistListRow(8, ""), (QStringList{" S.09", ""}));
        QCOMPARE(songs::PresetSlotLabel(5), QStringLiteral(" P.6"));
        QCOMPARE(songs::SongSlotLabel(55, 3), QStringLiteral(" S.056"));
        QCOMPARE(songs::SongSlotLabel(0, 2), QStringLiteral(" S.01"));
    }
};

QTEST_MAIN(TestSongRows)
#include "tst_songrows.moc"

// The tempo rule the preset and song pages share: the popup row that shows a
// stored tempo code, the code a chosen row stores, and the rows the popup is
// filled with.
#include <QtTest>

#include "framework/PopupMenu.h"
#include "pages/PageTools.h"

namespace {

// What the popup shows for a code: its name, or the tempo in three digits.
QString TextOf(int code)
{
    switch (code) {
    case 39: return QStringLiteral("Global");
    case 210: return QStringLiteral("Same");
    case 211: return QStringLiteral("None");
    default: return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
    }
}

}  // namespace

class TestTempoRows : public QObject {
    Q_OBJECT

private slots:
    // A stored code may be any byte: 39..211 have rows 0..172, and each of
    // those rows stores its code again; every other code has no row.
    void codesAndRows_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("38") << 38 << -1;
        QTest::newRow("39 Global") << 39 << 0;
        QTest::newRow("40") << 40 << 1;
        QTest::newRow("209") << 209 << 170;
        QTest::newRow("210 Same") << 210 << 171;
        QTest::newRow("211 None") << 211 << 172;
        QTest::newRow("212") << 212 << -1;
        QTest::newRow("255") << 255 << -1;
    }

    void codesAndRows()
    {
        QFETCH(int, code);
        QFETCH(int, row);
        QCOMPARE(pages::TempoRow(code), row);
        if (row >= 0)
            QCOMPARE(pages::TempoCode(row), code);
    }

    // A row the popup does not have stores no code.
    void rowsOutsideThePopup_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("none selected") << -1;
        QTest::newRow("one past the last") << 173;
        QTest::newRow("far beyond") << 255;
        QTest::newRow("far below") << -174;
    }

    void rowsOutsideThePopup()
    {
        QFETCH(int, row);
        QCOMPARE(pages::TempoCode(row), -1);
    }

    // The fill and the rule agree: row r shows the code TempoCode(r) names.
    void fillAgreesWithTheRule()
    {
        fw::PopupMenu popup;
        pages::AddTempoRows(&popup);
        QCOMPARE(popup.RowCount(), 173);
        QCOMPARE(pages::TempoRowCount, 173);
        for (int r = 0; r < popup.RowCount(); ++r)
            QCOMPARE(popup.RowTextAt(r), TextOf(pages::TempoCode(r)));
    }
};

QTEST_MAIN(TestTempoRows)
#include "tst_temporows.moc"

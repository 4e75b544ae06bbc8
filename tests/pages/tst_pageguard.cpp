// The page guard: a handler acts on a row within its control, never while
// the page is busy refilling.
#include <QtTest>

#include "pages/PageGuard.h"

// Checks the rule that lets a handler act first on bare numbers, through a table of row, row count
// and busy flag, then on a real popup and list whose selection supplies the row. The second part
// expects the row itself when acting is allowed and -1 when it is not.
class TestPageGuard : public QObject {
    Q_OBJECT

private slots:
    void mayAct_data()
    {
        QTest::addColumn<qint64>("row");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("busy");
        QTest::addColumn<bool>("acts");
        QTest::newRow("first row") << qint64(0) << qint64(3) << qint64(0) << true;
        QTest::newRow("last row") << qint64(2) << qint64(3) << qint64(0) << true;
        QTest::newRow("no selection") << qint64(-1) << qint64(3) << qint64(0) << false;
        // Rows count from 0, so with 3 rows the last is 2; a bound tested with <= would let this
        // one through.
        QTest::newRow("past the rows") << qint64(3) << qint64(3) << qint64(0) << false;
        QTest::newRow("far past") << qint64(255) << qint64(3) << qint64(0) << false;
        QTest::newRow("empty control") << qint64(0) << qint64(0) << qint64(0) << false;
        QTest::newRow("busy") << qint64(1) << qint64(3) << qint64(1) << false;
        // Row 1 of 3 is valid, so only the flag can refuse: any non-zero value must block, not
        // just positive ones.
        QTest::newRow("busy, odd flag") << qint64(1) << qint64(3) << qint64(-1) << false;
    }

    void mayAct()
    {
        QFETCH(qint64, row);
        QFETCH(qint64, rows);
        QFETCH(qint64, busy);
        QFETCH(bool, acts);
        QCOMPARE(pages::MayAct(row, rows, busy), acts);
    }

    // The controls' own selections through the same rule.
    void actableRow()
    {
        fw::PopupMenu popup;
        fw::ListBox list(2);
        // Still without rows, both controls must give -1 even though the page is idle.
        QCOMPARE(pages::ActableRow(&popup, 0), -1);
        QCOMPARE(pages::ActableRow(&list, 0), -1);
        for (const char* t : {"a", "b", "c"}) {
            popup.AddRow(QString::fromLatin1(t));
            list.AddRow(QString::fromLatin1(t));
        }
        popup.SetSelectedRowIndex(2);
        list.SetSelectedRowIndex(1);
        QCOMPARE(pages::ActableRow(&popup, 0), 2);
        QCOMPARE(pages::ActableRow(&list, 0), 1);
        // The selections are unchanged from the idle checks, so -1 here comes from the busy flag
        // alone.
        QCOMPARE(pages::ActableRow(&popup, 1), -1);
        QCOMPARE(pages::ActableRow(&list, 1), -1);
    }
};

QTEST_MAIN(TestPageGuard)
#include "tst_pageguard.moc"

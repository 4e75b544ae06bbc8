/*
 * Exercises how a PopupMenu selects rows, whether code or the user does it, and which of those
 * selections it announces. The tests fill a popup with numbered rows, attach a listener, act on
 * it, and compare what was heard with what the popup reports afterwards. Handlers read the row
 * back from the popup, so they also check that the new selection is in place before the signal is
 * raised. Tests that send keys or wheel turns first show the widget and wait for it to be exposed.
 * A function ending in _data supplies the table for the test it is named after, which runs once
 * per row.
 */
#include "framework/PopupMenu.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/WheelDrive.h"

using fw::PopupMenu;

class TestPopupMenu : public QObject {
    Q_OBJECT

private:
    // Numbering restarts at 0 on each call, so filling two rows twice gives Row 0, Row 1, Row 0,
    // Row 1. Texts are therefore not unique, and tests that refill identify rows by index.
    static void Fill(PopupMenu& m, int rows)
    {
        for (int i = 0; i < rows; ++i)
            m.AddRow(QStringLiteral("Row %1").arg(i));
    }

private slots:
    void addingRowsSelectsNothing()
    {
        PopupMenu m;
        // The spy is attached before the first row goes in, because a QComboBox left to itself
        // makes row 0 current when an empty box receives its first row.
        QSignalSpy spy(&m, &PopupMenu::SelectionChanged);
        Fill(m, 3);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m.RowCount(), 3);
        QCOMPARE(m.SelectedRowIndex(), -1);
        // The accessor and Qt's own current index are both checked, so the two cannot drift apart
        // unnoticed.
        QCOMPARE(m.currentIndex(), -1);
        QCOMPARE(m.SelectedRowText(), QString());
        QCOMPARE(m.RowTextAt(2), QStringLiteral("Row 2"));
        // With three rows the valid indexes are 0 to 2. One past the end and a negative index both
        // give an empty text.
        QCOMPARE(m.RowTextAt(3), QString());
        QCOMPARE(m.RowTextAt(-1), QString());
    }

    void addingRowsKeepsASelectedRow()
    {
        PopupMenu m;
        Fill(m, 2);
        m.SetSelectedRowIndex(1);
        // Attached after row 1 is selected, so only a signal caused by the second fill would be
        // counted.
        QSignalSpy spy(&m, &PopupMenu::SelectionChanged);
        Fill(m, 2);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m.SelectedRowIndex(), 1);
    }

    // The popup has four rows, so 0 to 3 are valid targets and anything else means no selection.
    // From row 1, target 4 ends at -1 and raises once. From no selection, targets 200 and -5 also
    // end at -1, which is no change, so nothing is raised.
    void codeSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("raised");
        QTest::addColumn<int>("selected");
        QTest::newRow("none to first") << -1 << 0 << 1 << 0;
        QTest::newRow("none to last") << -1 << 3 << 1 << 3;
        QTest::newRow("row to another") << 1 << 2 << 1 << 2;
        QTest::newRow("same row") << 2 << 2 << 0 << 2;
        QTest::newRow("row to none") << 1 << -1 << 1 << -1;
        QTest::newRow("row to beyond the last") << 1 << 4 << 1 << -1;
        QTest::newRow("none to none") << -1 << -1 << 0 << -1;
        QTest::newRow("none to beyond") << -1 << 200 << 0 << -1;
        QTest::newRow("none to negative") << -1 << -5 << 0 << -1;
    }

    void codeSelection()
    {
        QFETCH(int, start);
        QFETCH(int, target);
        QFETCH(int, raised);
        QFETCH(int, selected);
        PopupMenu m;
        Fill(m, 4);
        m.SetSelectedRowIndex(start);
        // Confirms the starting point, since the expected number of signals depends on it.
        QCOMPARE(m.SelectedRowIndex(), start);

        // The handler must run inside the setter and see the new row already.
        bool inCall = false;
        QList<int> seen;
        connect(&m, &PopupMenu::SelectionChanged, this, [&] {
            // A signal delivered after the setter had returned would find inCall false and fail
            // here. QVERIFY leaves only the lambda, so such a call adds nothing to seen.
            QVERIFY(inCall);
            seen << m.SelectedRowIndex();
        });
        inCall = true;
        m.SetSelectedRowIndex(target);
        inCall = false;
        QCOMPARE(seen.size(), raised);
        // Reading the first entry of an empty list is not allowed, so silent cases skip this
        // check.
        if (raised)
            QCOMPARE(seen.first(), selected);
        QCOMPARE(m.SelectedRowIndex(), selected);
    }

    void removeAllRows_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("raised");
        QTest::newRow("with a selection") << 2 << 1;
        QTest::newRow("without a selection") << -1 << 0;
    }

    void removeAllRows()
    {
        QFETCH(int, start);
        QFETCH(int, raised);
        PopupMenu m;
        Fill(m, 3);
        m.SetSelectedRowIndex(start);
        QList<int> seen;
        connect(&m, &PopupMenu::SelectionChanged, this, [&] { seen << m.SelectedRowIndex(); });
        m.RemoveAllRows();
        // The parentheses build a list of raised copies of -1: {-1} with a selection, {} without.
        // One comparison thus covers both the number of signals and the handler finding the
        // selection already cleared.
        QCOMPARE(seen, QList<int>(raised, -1));
        QCOMPARE(m.RowCount(), 0);
        QCOMPARE(m.SelectedRowIndex(), -1);

        // A refill after emptying must not select row 0 either.
        Fill(m, 3);
        QCOMPARE(seen.size(), raised);
        QCOMPARE(m.SelectedRowIndex(), -1);
    }

    // A refill inside the popup's own handler, as the pages do behind their
    // busy flag, must leave a consistent state and raise for its own selection.
    void refillInsideHandler()
    {
        PopupMenu m;
        Fill(m, 3);
        bool busy = false;
        int handled = 0;
        // Clearing and reselecting inside the handler raise the signal again, nested in the first
        // call. With busy set, those nested calls return at once; without it the handler would
        // refill again from within itself.
        connect(&m, &PopupMenu::SelectionChanged, this, [&] {
            if (busy)
                return;
            ++handled;
            busy = true;
            // Must be read before the rows go, because RemoveAllRows resets the index to -1.
            const int keep = m.SelectedRowIndex();
            m.RemoveAllRows();
            Fill(m, 5);
            m.SetSelectedRowIndex(keep);
            busy = false;
        });
        m.SetSelectedRowIndex(1);
        QCOMPARE(handled, 1);
        QCOMPARE(m.RowCount(), 5);
        QCOMPARE(m.SelectedRowIndex(), 1);
        // Row 1 was reselected by the handler, so asking for it again is no change and handled
        // stays at 1.
        m.SetSelectedRowIndex(1);
        QCOMPARE(handled, 1);
    }

    void userKeyboardChoice()
    {
        PopupMenu m;
        Fill(m, 4);
        m.SetSelectedRowIndex(0);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QList<int> seen;
        connect(&m, &PopupMenu::SelectionChanged, this, [&] { seen << m.SelectedRowIndex(); });
        // Keys go to the closed popup itself. From row 0, Down gives 1 and End gives 3, the last
        // of four rows; a second End changes nothing and is silent.
        QTest::keyClick(&m, Qt::Key_Down);
        QCOMPARE(seen, QList<int>{1});
        QTest::keyClick(&m, Qt::Key_End);
        QCOMPARE(seen, (QList<int>{1, 3}));
        QTest::keyClick(&m, Qt::Key_End);  // already there
        QCOMPARE(seen, (QList<int>{1, 3}));
    }

    // The list opens on row 1, so two Down presses and Return choose row 3. With no Down press,
    // Return picks row 1 again, which is not a change.
    void userChoiceFromTheList_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("another row") << 2 << QList<int>{3};
        QTest::newRow("the row already selected") << 0 << QList<int>{};
    }

    void userChoiceFromTheList()
    {
        QFETCH(int, downs);
        QFETCH(QList<int>, seen);
        PopupMenu m;
        Fill(m, 5);
        m.SetSelectedRowIndex(1);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QList<int> got;
        connect(&m, &PopupMenu::SelectionChanged, this, [&] { got << m.SelectedRowIndex(); });
        m.showPopup();
        QAbstractItemView* list = m.view();
        // Showing and hiding may need events to be processed, so the visibility checks keep
        // running the event loop until they hold or time out.
        QTRY_VERIFY(list->isVisible());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(got, seen);
    }

    // Every user pick is heard once: a change as SelectionChanged, a pick of
    // the row already selected as PickedAgain. A script is run on a shown
    // popup of five rows with row 1 selected; "open" opens its list, "return r"
    // presses Return on row r of the list (opened or not, as the test drivers
    // do), "pick r" is both, "code r" selects r in code behind the busy flag
    // (as the pages' refills do), "key" presses a key on the closed popup. The
    // handler may refill the popup behind that flag, keeping its row
    // ("refill") or leaving none ("empty").
    void everyPickHeardOnce_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("the row shown") << "plain" << QStringList{"pick 1"} << QStringList{"again 1"};
        QTest::newRow("another row") << "plain" << QStringList{"pick 3"} << QStringList{"changed 3"};
        QTest::newRow("another row, then it again")
            << "plain" << QStringList{"pick 3", "pick 3"} << QStringList{"changed 3", "again 3"};
        QTest::newRow("the row shown twice") << "plain" << QStringList{"pick 1", "pick 1"}
                                             << QStringList{"again 1", "again 1"};
        // Steps named "code" run with busy set and leave no entry of their own. The pick that
        // follows lands on the row code selected, so it counts as a repeat even though the user
        // never chose that row before.
        QTest::newRow("code selection, then the user picks it")
            << "plain" << QStringList{"code 4", "pick 4"} << QStringList{"again 4"};
        QTest::newRow("code selection after a changed pick")
            << "plain" << QStringList{"pick 3", "code 2", "pick 2"} << QStringList{"changed 3", "again 2"};
        QTest::newRow("code selection while the list is open")
            << "plain" << QStringList{"open", "code 3", "return 3"} << QStringList{"again 3"};
        QTest::newRow("picks without opening the list")
            << "plain" << QStringList{"return 3", "return 3", "code 2", "return 2"}
            << QStringList{"changed 3", "again 3", "again 2"};
        // From row 1, Down gives 2 and End gives 4. The second End is silent, as a key that moves
        // nothing is not a pick, while picking row 4 from the list is heard.
        QTest::newRow("keys on the closed popup") << "plain" << QStringList{"key Down", "key End", "key End", "pick 4"}
                                                  << QStringList{"changed 2", "changed 4", "again 4"};
        QTest::newRow("refilled in the handler, another row")
            << "refill" << QStringList{"pick 3", "pick 3"} << QStringList{"changed 3", "again 3"};
        QTest::newRow("refilled in the handler, the row shown")
            << "refill" << QStringList{"pick 1", "pick 1"} << QStringList{"again 1", "again 1"};
        // Qt reports no pick that ends on no row; the next pick stands alone.
        QTest::newRow("emptied in the handler, then picked again")
            << "empty" << QStringList{"pick 3", "code 2", "pick 2"} << QStringList{"changed 3", "again 2"};
    }

    void everyPickHeardOnce()
    {
        QFETCH(QString, handler);
        QFETCH(QStringList, script);
        QFETCH(QStringList, heard);
        PopupMenu m;
        Fill(m, 5);
        m.SetSelectedRowIndex(1);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        bool busy = false;
        QStringList got;
        connect(&m, &PopupMenu::SelectionChanged, this, [&] {
            if (busy)
                return;
            got << QStringLiteral("changed %1").arg(m.SelectedRowIndex());
            if (handler == QLatin1String("plain"))
                return;
            busy = true;
            const int keep = m.SelectedRowIndex();
            m.RemoveAllRows();
            Fill(m, 5);
            // Both refilling handlers put five rows back; "empty" differs only in leaving none of
            // them selected.
            if (handler == QLatin1String("refill"))
                m.SetSelectedRowIndex(keep);
            busy = false;
        });
        // There is no busy check here, so a PickedAgain raised by a refill or by a "code" step
        // would add an entry and fail the final comparison.
        connect(&m, &PopupMenu::PickedAgain, this, [&](int row) {
            QCOMPARE(row, m.SelectedRowIndex());
            got << QStringLiteral("again %1").arg(row);
        });
        for (const QString& step : script) {
            // The step is split at its first space: "pick 3" gives "pick" and "3", while "open"
            // gives an empty argument.
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (what == QLatin1String("code")) {
                busy = true;
                m.SetSelectedRowIndex(arg.toInt());
                busy = false;
            } else if (what == QLatin1String("key")) {
                QTest::keyClick(&m, arg == QLatin1String("End") ? Qt::Key_End : Qt::Key_Down);
            } else {
                QAbstractItemView* list = m.view();
                if (what != QLatin1String("return")) {
                    m.showPopup();
                    QTRY_VERIFY(list->isVisible());
                }
                // Leaves the list open for the steps after it, so a "code" step can change the
                // selection underneath before "return" picks.
                if (what == QLatin1String("open"))
                    continue;
                // Sets the list's current row directly, so the outcome does not depend on where
                // the list started.
                list->setCurrentIndex(list->model()->index(arg.toInt(), 0));
                QTest::keyClick(list, Qt::Key_Return);
                QTRY_VERIFY(!list->isVisible());
            }
        }
        QCOMPARE(got, heard);
    }

    void closedPopupPassesTheWheelOn_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("up") << true;
        QTest::newRow("down") << false;
    }

    // Scrolling a window over a closed popup chooses nothing: the wheel goes
    // on to the scroll area behind it, which scrolls.
    void closedPopupPassesTheWheelOn()
    {
        QFETCH(bool, up);
        QScrollArea area;
        area.resize(200, 200);
        auto* sheet = new QWidget;
        sheet->resize(180, 2000);
        // The sheet owns the popup and the scroll area takes over the sheet, so neither is deleted
        // by hand.
        auto* m = new PopupMenu(sheet);
        m->setGeometry(10, 1000, 120, 22);
        Fill(*m, 5);
        m->SetSelectedRowIndex(2);
        area.setWidget(sheet);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.ensureWidgetVisible(m);
        const QScrollBar* bar = area.verticalScrollBar();
        const int start = bar->value();
        // The popup sits halfway down a 2000-pixel sheet so that the bar has room both ways. At
        // either end one of the two turns could not move it.
        QVERIFY(start > 0 && start < bar->maximum());

        QSignalSpy spy(m, &PopupMenu::SelectionChanged);
        wheel::Arrivals reached(m);
        wheel::Turn(m, up);
        // Shows that the wheel did reach the popup; otherwise an unchanged selection would prove
        // nothing.
        QCOMPARE(reached.count, 1);
        QCOMPARE(m->SelectedRowIndex(), 2);
        QCOMPARE(spy.count(), 0);
        // Turning up lowers the bar's value and turning down raises it. The value is printed if
        // the check fails.
        QVERIFY2(up ? bar->value() < start : bar->value() > start, qPrintable(QString::number(bar->value())));
    }

    // The open popup's list takes the wheel and scrolls; nothing is chosen
    // until the user picks a row.
    void openPopupListScrolls()
    {
        PopupMenu m;
        // Fifty rows are more than the list shows at once, which gives its bar a range to scroll.
        Fill(m, 50);
        m.SetSelectedRowIndex(0);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QSignalSpy spy(&m, &PopupMenu::SelectionChanged);
        m.showPopup();
        QAbstractItemView* list = m.view();
        QTRY_VERIFY(list->isVisible());
        const QScrollBar* bar = list->verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        // The turn goes to the viewport, the child widget in which an item view receives its wheel
        // events.
        wheel::Turn(list->viewport(), false);
        QVERIFY(bar->value() > 0);
        wheel::Turn(list->viewport(), true);
        QCOMPARE(bar->value(), 0);
        QVERIFY(list->isVisible());

        // Escape closes the list without a pick, so row 0 must still be selected and the spy still
        // empty.
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(m.SelectedRowIndex(), 0);
        QCOMPARE(spy.count(), 0);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"

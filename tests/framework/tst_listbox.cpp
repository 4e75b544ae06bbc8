/*
 * Checks how the list box stores cells, follows its selection and paints its colours, with most
 * tests working on a shown five-row list. The fixture writes down the selected row at each Change,
 * so a test can compare which changes were announced as well as where the selection ended.
 * Selection is driven in turn by code, mouse, keyboard and row removal, and the rule is the same
 * throughout: Change comes only when the selected index becomes a different one. Tests usually set
 * a starting row and then clear the record, since that first step is itself a change.
 */
#include "framework/ListBox.h"
#include "framework/Controls.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using fw::ListBox;

namespace {

// A shown list of `rows` rows and three columns, tall enough for every row
// and some empty space below them.
struct ListFixture {
    // Only the first two of the three columns get text and a set width. The third stays empty and
    // takes up the remaining space, which still makes it a place to click.
    ListBox list{3};
    QList<int> changes;  // SelectedRowIndex() as seen by each Change

    explicit ListFixture(int rows = 5)
    {
        list.resize(300, 400);
        list.SetColumnWidths({80, 80});
        for (int r = 0; r < rows; ++r)
            list.AddRow(QStringList{QStringLiteral("r%1c0").arg(r), QStringLiteral("r%1c1").arg(r)});
        // Connected after the rows are added, so the record starts with the finished list. The
        // lambda holds a pointer to this fixture, which therefore has to stay where it was built.
        QObject::connect(&list, &ListBox::Change, &list, [this] { changes << list.SelectedRowIndex(); });
        list.show();
    }

    // Gives the centre in viewport coordinates, because that is what visualRect() uses. Mouse
    // events must accordingly go to list.viewport() and not to the list itself.
    QPoint CellCentre(int row, int column) const
    {
        return list.visualRect(list.model()->index(row, column)).center();
    }

    void Click(int row, int column, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, CellCentre(row, column));
    }
};

}  // namespace

class TestListBox : public QObject {
    Q_OBJECT

private slots:
    // Rows may be given fewer or more texts than there are columns: missing cells read as empty
    // and surplus texts are dropped. Reading outside the table gives an empty string, and writing
    // there changes nothing and does not make the table grow.
    void cellsAndRows()
    {
        ListBox list(3);
        list.AddRow(QStringList{"a", "b"});
        list.AddRow("c");
        list.AddRow(QStringList{"d", "e", "f", "ignored"});
        QCOMPARE(list.RowCount(), 3);
        QCOMPARE(list.ColumnCount(), 3);
        QCOMPARE(list.CellTextAt(0, 1), QStringLiteral("b"));
        QCOMPARE(list.CellTextAt(0, 2), QString());
        QCOMPARE(list.CellTextAt(1, 0), QStringLiteral("c"));
        QCOMPARE(list.CellTextAt(1, 1), QString());
        QCOMPARE(list.CellTextAt(2, 2), QStringLiteral("f"));
        QCOMPARE(list.CellTextAt(3, 0), QString());
        QCOMPARE(list.CellTextAt(-1, 0), QString());
        QCOMPARE(list.CellTextAt(0, 3), QString());

        list.SetCellTextAt(1, 2, "g");
        // Row 3 is one past the last of three rows and column -1 lies before the first. The counts
        // below confirm that neither write added anything.
        list.SetCellTextAt(3, 0, "out");
        list.SetCellTextAt(0, -1, "out");
        QCOMPARE(list.CellTextAt(1, 2), QStringLiteral("g"));
        QCOMPARE(list.RowCount(), 3);
        QCOMPARE(list.ColumnCount(), 3);

        // The new column makes cell (2, 3) valid, so a write that would have been ignored with
        // three columns now sticks.
        list.SetColumnCount(4);
        list.SetCellTextAt(2, 3, "h");
        QCOMPARE(list.CellTextAt(2, 3), QStringLiteral("h"));

        // No cell is editable by default, and there is no header.
        QVERIFY(!(list.item(0, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(list.horizontalHeader()->isHidden());
        QVERIFY(list.verticalHeader()->isHidden());
    }

    void columnWidths()
    {
        ListBox list(3);
        list.resize(400, 100);
        list.SetColumnWidths({100, 150});
        list.show();
        // The last column's width depends on the laid-out viewport, so the list has to be on
        // screen before it is measured. The 250 below is the sum of the two fixed widths.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.columnWidth(0), 100);
        QCOMPARE(list.columnWidth(1), 150);
        // The last column takes the rest.
        QCOMPARE(list.columnWidth(2), list.viewport()->width() - 250);
    }

    // The expected changes follow from the start row in a list of rows 0 to 4. An index outside
    // that range means no selection, so going from 3 to 5 announces -1 once, while going from -1
    // to 99 changes nothing and announces nothing.
    void codeSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("changes");
        QTest::newRow("none to a row") << -1 << 2 << QList<int>{2};
        QTest::newRow("row to another") << 1 << 4 << QList<int>{4};
        QTest::newRow("same row") << 3 << 3 << QList<int>{};
        QTest::newRow("row to none") << 3 << -1 << QList<int>{-1};
        QTest::newRow("row to beyond the last") << 3 << 5 << QList<int>{-1};
        QTest::newRow("none to beyond") << -1 << 99 << QList<int>{};
        QTest::newRow("none to negative") << -1 << -2 << QList<int>{};
    }

    void codeSelection()
    {
        QFETCH(int, start);
        QFETCH(int, target);
        QFETCH(QList<int>, changes);
        ListFixture f;
        f.list.SetSelectedRowIndex(start);
        f.changes.clear();
        // True only while the call runs, so the handler fails the test if Change arrives at any
        // other time. Callers may count on it having been emitted when SetSelectedRowIndex()
        // returns.
        bool inCall = false;
        connect(&f.list, &ListBox::Change, this, [&] { QVERIFY(inCall); });
        inCall = true;
        f.list.SetSelectedRowIndex(target);
        inCall = false;
        QCOMPARE(f.changes, changes);
        // Turns the target into the index that must result: 4 stays 4, while 5, 99 and -2 all
        // become -1. The loop then checks that no other row is marked as selected.
        const int expected = (target >= 0 && target < 5) ? target : -1;
        QCOMPARE(f.list.SelectedRowIndex(), expected);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(f.list.RowSelectedAt(r), r == expected);
    }

    // Each case starts with row 3 selected. Removing row 1 moves that same row up to index 2,
    // which is announced although the user sees the same row selected. Removing row 4 leaves the
    // index alone, and emptying the list gives a single -1 rather than one for each row.
    void rowChangesMoveTheSelection_data()
    {
        QTest::addColumn<int>("removed");  // -1: all rows
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("changes");
        QTest::newRow("a row above") << 1 << 2 << QList<int>{2};
        QTest::newRow("a row below") << 4 << 3 << QList<int>{};
        QTest::newRow("the selected row") << 3 << -1 << QList<int>{-1};
        QTest::newRow("all rows") << -1 << -1 << QList<int>{-1};
    }

    void rowChangesMoveTheSelection()
    {
        QFETCH(int, removed);
        QFETCH(int, selected);
        QFETCH(QList<int>, changes);
        ListFixture f;
        f.list.SetSelectedRowIndex(3);
        f.changes.clear();
        if (removed < 0)
            f.list.RemoveAllRows();
        else
            f.list.RemoveRowAt(removed);
        QCOMPARE(f.changes, changes);
        QCOMPARE(f.list.SelectedRowIndex(), selected);

        // Adding rows never selects one.
        f.list.AddRow("new");
        QCOMPARE(f.changes, changes);
        QCOMPARE(f.list.SelectedRowIndex(), selected);
    }

    // Row 5 is just past the end and -1 is the value that means no selection. Neither may remove a
    // row or disturb the selected one.
    void removeOutOfRangeIsIgnored()
    {
        ListFixture f;
        f.list.SetSelectedRowIndex(0);
        f.list.RemoveRowAt(5);
        f.list.RemoveRowAt(-1);
        QCOMPARE(f.list.RowCount(), 5);
        QCOMPARE(f.list.SelectedRowIndex(), 0);
    }

    // CellClick reports every click on a cell, while Change reports only those that move the
    // selection.
    void userClickSelects()
    {
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        QList<QPoint> clicked;
        f.list.CellClick = [&](int row, int column) {
            // Stored as x = column and y = row, so the click on row 2, column 1 reads QPoint(1, 2)
            // below. The callback itself takes the row first.
            clicked << QPoint(column, row);
            return false;
        };
        f.Click(2, 1);
        QCOMPARE(f.changes, QList<int>{2});
        QCOMPARE(clicked, QList<QPoint>{QPoint(1, 2)});

        // The same row again: a click, but no change.
        f.Click(2, 0);
        QCOMPARE(f.changes, QList<int>{2});
        QCOMPARE(clicked.size(), 2);

        f.Click(4, 2);
        QCOMPARE(f.changes, (QList<int>{2, 4}));
        QCOMPARE(f.list.SelectedRowIndex(), 4);
    }

    // Showing and focusing a list gives it a current cell in Qt, but no selection.
    void focusSelectsNothing()
    {
        ListFixture f;
        // Keyboard focus is only given within the active window, so the window is activated and
        // waited for before the check means anything.
        f.list.activateWindow();
        f.list.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&f.list));
        QTRY_VERIFY(f.list.hasFocus());
        QCOMPARE(f.list.SelectedRowIndex(), -1);
        QCOMPARE(f.changes, QList<int>{});
    }

    void userKeyboardSelects()
    {
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        f.list.SetSelectedRowIndex(1);
        f.changes.clear();
        f.list.setFocus();
        // Down moves on from Qt's current cell. Arriving at row 2 shows that selecting row 1 by
        // code had moved the current cell there too.
        QTest::keyClick(&f.list, Qt::Key_Down);
        QCOMPARE(f.changes, QList<int>{2});
    }

    void cellClickComesFirst_data()
    {
        QTest::addColumn<bool>("consumed");
        QTest::newRow("handler lets the list select") << false;
        QTest::newRow("handler consumes the click") << true;
    }

    // The handler reads the selection while it runs and must still find row 1, which proves that
    // it comes before the list reacts. Returning true then keeps the list from selecting at all;
    // returning false lets it go on to row 3.
    void cellClickComesFirst()
    {
        QFETCH(bool, consumed);
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        f.list.SetSelectedRowIndex(1);
        f.changes.clear();
        QList<QPoint> pressed;
        QList<int> selectionWhenPressed;
        f.list.CellClick = [&](int row, int column) {
            pressed << QPoint(column, row);
            selectionWhenPressed << f.list.SelectedRowIndex();
            return consumed;
        };
        f.Click(3, 2);
        QCOMPARE(pressed, QList<QPoint>{QPoint(2, 3)});
        QCOMPARE(selectionWhenPressed, QList<int>{1});
        QCOMPARE(f.changes, consumed ? QList<int>{} : QList<int>{3});
        QCOMPARE(f.list.SelectedRowIndex(), consumed ? 1 : 3);
    }

    // A press the list kept from Qt's view (consumed by CellClick, or with the
    // right button) selects nothing as the pointer moves on to other rows with
    // the button held and is released there.
    void keptPressSelectsNothingLater_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("consumed left press") << int(Qt::LeftButton);
        QTest::newRow("right press") << int(Qt::RightButton);
    }

    void keptPressSelectsNothingLater()
    {
        QFETCH(int, button);
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        f.list.SetSelectedRowIndex(1);
        f.changes.clear();
        // Consumes presses in columns 1 and 2 and lets those in column 0 through. The press below
        // is in column 1, whereas the closing click in column 0 is free to select.
        f.list.CellClick = [](int, int column) { return column > 0; };
        const auto b = Qt::MouseButton(button);
        QTest::mousePress(f.list.viewport(), b, {}, f.CellCentre(3, 1));
        // Moving across other rows with a button held is how Qt's views select by dragging. The
        // pointer ends in column 0, where the handler would consume nothing, so the press has to
        // be remembered as kept until the release.
        QTest::mouseMove(f.list.viewport(), f.CellCentre(4, 1));
        QTest::mouseMove(f.list.viewport(), f.CellCentre(0, 0));
        QTest::mouseRelease(f.list.viewport(), b, {}, f.CellCentre(0, 0));
        QCOMPARE(f.changes, QList<int>{});
        QCOMPARE(f.list.SelectedRowIndex(), 1);
        // An ordinary click still selects.
        f.Click(2, 0);
        QCOMPARE(f.changes, QList<int>{2});
    }

    // A handler that refills the list on the press must not leave a stale row.
    void cellClickMayRefill()
    {
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        f.list.CellClick = [&](int, int) {
            f.list.RemoveAllRows();
            f.list.AddRow("only");
            return false;
        };
        // The click aims at row 4, but when the handler returns only row 0 exists. Since it
        // returns false, the list carries on with the press and has to cope with the row being
        // gone.
        f.Click(4, 0);
        QCOMPARE(f.list.RowCount(), 1);
        // Both no selection and the new row 0 are accepted; only an index left over from the old
        // rows would fail.
        QVERIFY(f.list.SelectedRowIndex() <= 0);
    }

    void requiresSelection_data()
    {
        QTest::addColumn<bool>("required");
        QTest::newRow("not required") << false;
        QTest::newRow("required") << true;
    }

    // Requiring a selection limits what the user can do, not the code: control-click and a click
    // on empty space must leave row 2 selected, while SetSelectedRowIndex(-1) still clears it.
    void requiresSelection()
    {
        QFETCH(bool, required);
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        f.list.SetRequiresSelection(required);
        QCOMPARE(f.list.RequiresSelection(), required);
        f.Click(2, 0);
        QCOMPARE(f.list.SelectedRowIndex(), 2);

        // Control-click on the selected row would clear it.
        f.Click(2, 0, Qt::ControlModifier);
        QCOMPARE(f.list.SelectedRowIndex(), required ? 2 : -1);

        // Below the last row.
        f.list.SetSelectedRowIndex(2);
        f.changes.clear();
        const QRect last = f.list.visualRect(f.list.model()->index(4, 0));
        // Makes sure that there is empty space where the next click goes, 30 pixels below the last
        // row. With taller rows that click could otherwise miss the viewport.
        QVERIFY(last.bottom() + 40 < f.list.viewport()->height());
        QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 30));
        if (required) {
            QCOMPARE(f.list.SelectedRowIndex(), 2);
            QCOMPARE(f.changes, QList<int>{});
        }
        // Code may still clear it.
        f.list.SetSelectedRowIndex(-1);
        QCOMPARE(f.list.SelectedRowIndex(), -1);
    }

    // One double click brings both signals once, the plain one without a position and the cell one
    // with row and then column. An open editor would appear as a QLineEdit child of the list.
    void doubleClick()
    {
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        QSignalSpy plain(&f.list, &ListBox::DoublePressed);
        QSignalSpy cell(&f.list, &ListBox::CellDoubleClicked);
        QTest::mouseDClick(f.list.viewport(), Qt::LeftButton, {}, f.CellCentre(3, 1));
        QCOMPARE(plain.count(), 1);
        QCOMPARE(cell.count(), 1);
        QCOMPARE(cell.at(0).at(0).toInt(), 3);
        QCOMPARE(cell.at(0).at(1).toInt(), 1);
        // Double-clicking does not start editing.
        QVERIFY(!f.list.findChild<QLineEdit*>());
        QCOMPARE(f.list.CellTextAt(3, 1), QStringLiteral("r3c1"));
    }

    // A cell's colour is settled in steps: a callback's answer wins, then the colours of the
    // selected row, then white on black. The getters are checked first and the painted pixels
    // afterwards.
    void colours()
    {
        ListFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.list));
        const QColor green(0x00, 0x80, 0x00);
        QCOMPARE(f.list.SelectedFill(), green);
        f.list.SetSelectedRowIndex(1);
        QCOMPARE(f.list.BackgroundColorAt(1, 0), green);
        QCOMPARE(f.list.TextColorAt(1, 2), QColor(Qt::black));
        QCOMPARE(f.list.BackgroundColorAt(0, 0), QColor(Qt::black));
        QCOMPARE(f.list.TextColorAt(0, 0), QColor(Qt::white));

        // The new fill must apply at once to the row already selected, without selecting it again.
        f.list.SetSelectedFill(fw::Rgb(0x0080FF));
        QCOMPARE(f.list.BackgroundColorAt(1, 1), fw::Rgb(0x0080FF));

        // Callbacks take over the cells they answer for; the rest keeps the defaults.
        f.list.CellBackgroundColor = [](int row, int column) -> std::optional<QColor> {
            if (row == 2 && column == 1)
                return fw::Rgb(0x4F4F4F);
            return std::nullopt;
        };
        f.list.CellTextColor = [](int row, int) -> std::optional<QColor> {
            if (row == 1)
                return fw::Rgb(0x222222);
            return std::nullopt;
        };
        QCOMPARE(f.list.BackgroundColorAt(2, 1), fw::Rgb(0x4F4F4F));
        QCOMPARE(f.list.BackgroundColorAt(2, 0), QColor(Qt::black));
        // Row 1 is selected, yet the callback's colour replaces the black it had before. Its
        // background callback returns nullopt, so the selected fill stays.
        QCOMPARE(f.list.TextColorAt(1, 0), fw::Rgb(0x222222));
        QCOMPARE(f.list.TextColorAt(2, 0), QColor(Qt::white));
        QCOMPARE(f.list.BackgroundColorAt(1, 0), fw::Rgb(0x0080FF));

        // And the cells are painted in those colours.
        const QImage shot = f.list.viewport()->grab().toImage();
        auto pixel = [&](int row, int column) {
            const QRect r = f.list.visualRect(f.list.model()->index(row, column));
            // Samples two pixels in from the cell's corner, clear of its edge and of the text. The
            // image was taken from the viewport, so visualRect() positions apply to it directly.
            return QColor(shot.pixel(r.topLeft() + QPoint(2, 2)));
        };
        QCOMPARE(pixel(1, 0), fw::Rgb(0x0080FF));
        QCOMPARE(pixel(2, 1), fw::Rgb(0x4F4F4F));
        QCOMPARE(pixel(0, 0), QColor(Qt::black));
    }
};

// Supplies main() with a QApplication, which widgets cannot do without. The .moc include has to
// follow the class, since the generated code refers to it.
QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"

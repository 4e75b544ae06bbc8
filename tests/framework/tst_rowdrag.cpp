/*
 * Drives a ListBox through whole row drags without a real pointer and checks which events it
 * raises, in what order, and where a row lands. A typical test builds a DragFixture, puts a script
 * in ScriptedDrags::during and calls listdrag::PickUp, which presses on a row; the script then
 * plays the enter, move, leave and drop events and returns the drop action. The script runs inside
 * PickUp, so it must be installed first, and the checks follow once PickUp returns. The list only
 * reports a landing position; its rows stay where they are.
 */
#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "support/FrameworkDrivers.h"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

using fw::ListBox;

namespace {

// A list of `rows` rows set up as the pages' reorderable lists, with every
// drag event it raises written down in order; the landing row is selected,
// as most pages' DragReorderRows handlers do.
struct DragFixture {
    // Declared before list and field because their initialisers take its address as parent. The
    // page then deletes both, so the raw pointers need no cleanup.
    QWidget page;
    ListBox* list = new ListBox(2, &page);
    fw::TextField* field = new fw::TextField(&page);
    QStringList events;
    // What DragRow returns: true stops the drag before it runs, as noDrag() checks.
    bool refuse = false;

    // With the defaults, ten rows leave free space under the last one, which the drops below the
    // rows need. Tests of scrolling pass more rows and a smaller height.
    explicit DragFixture(int rows = 10, int height = 400)
    {
        page.resize(400, height + 60);
        fw::Place(list, 10, 10, 300, height);
        fw::Place(field, 10, height + 20, 200, 22);
        // Each row gets its own text, so a moved row would show in Cells(): r = 0 gives " P.001"
        // and "t0".
        for (int r = 0; r < rows; ++r)
            list->AddRow(QStringList{QStringLiteral(" P.%1").arg(r + 1, 3, 10, QLatin1Char('0')), QStringLiteral("t%1").arg(r)});
        list->SetAllowRowDragging(true);
        list->SetAllowRowReordering(true);
        list->SetDropIndicatorVisible(true);
        list->SetRequiresSelection(true);
        // A callback rather than a signal, because the list needs its answer. The event is logged
        // before returning, so a refused drag still leaves its "row" entry.
        list->DragRow = [this](int row) {
            events << QStringLiteral("row %1").arg(row);
            return refuse;
        };
        QObject::connect(list, &ListBox::DragEnter, &page, [this] { events << "enter"; });
        QObject::connect(list, &ListBox::DragExit, &page, [this] { events << "exit"; });
        // Selects the landing row but moves nothing. The selection raises Change from inside this
        // handler, so "change N" follows "reorder N" in the log.
        QObject::connect(list, &ListBox::DragReorderRows, &page, [this](int newPosition) {
            events << QStringLiteral("reorder %1").arg(newPosition);
            list->SetSelectedRowIndex(newPosition);
        });
        QObject::connect(list, &ListBox::DropObjectOnRow, &page, [this] { events << "drop"; });
        QObject::connect(list, &ListBox::DragFinished, &page, [this] { events << "finished"; });
        // Connected after the rows are added and the selection rule is set, so nothing raised
        // during that setup gets into the log.
        QObject::connect(list, &ListBox::Change, &page, [this] { events << QStringLiteral("change %1").arg(list->SelectedRowIndex()); });
        page.show();
    }

    // One string per row, both columns joined, such as " P.001t0"; comparing two such lists shows
    // any change of order or text.
    QStringList Cells() const
    {
        QStringList cells;
        for (int r = 0; r < list->RowCount(); ++r)
            cells << list->CellTextAt(r, 0) + list->CellTextAt(r, 1);
        return cells;
    }
};

}  // namespace

// Qt Test calls each private slot in turn and runs a slot once per row of the slot with the same
// name plus _data.
class TestRowDrag : public QObject {
    Q_OBJECT

private slots:
    // Where the pointer is released decides the landing row: the row the
    // dragged row occupies once the page has moved it.
    void landingRow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("over");        // the row released over, -1 below the rows
        QTest::addColumn<double>("fraction"); // how far down that row
        QTest::addColumn<int>("newPosition");
        // The landing row is the gap under the pointer, less one if the dragged row sat above that
        // gap. From 2 over the lower half of 5 the gap is 6, and taking row 2 out makes it 5; over
        // the upper half the gap is 5 and the result 4. Upwards nothing is subtracted: from 5 over
        // the upper half of 2 gives 2.
        QTest::newRow("down, lower half") << 2 << 5 << 0.75 << 5;
        QTest::newRow("down, upper half") << 2 << 5 << 0.25 << 4;
        QTest::newRow("up, upper half") << 5 << 2 << 0.25 << 2;
        QTest::newRow("up, lower half") << 5 << 2 << 0.75 << 3;
        QTest::newRow("to the first row") << 4 << 0 << 0.1 << 0;
        QTest::newRow("to the last row") << 4 << 9 << 0.9 << 9;
        QTest::newRow("first to last") << 0 << 9 << 0.9 << 9;
        QTest::newRow("last to first") << 9 << 0 << 0.1 << 0;
        // Below the rows counts as the gap after row 9, which is 10; less one for the removed row
        // this gives 9, for row 4 and for row 9 itself.
        QTest::newRow("below the rows") << 4 << -1 << 0.0 << 9;
        QTest::newRow("last row below the rows") << 9 << -1 << 0.0 << 9;
        // For row 3 the gaps 3 and 4 both leave it in place, so these four releases all report 3.
        QTest::newRow("on itself, upper half") << 3 << 3 << 0.25 << 3;
        QTest::newRow("on itself, lower half") << 3 << 3 << 0.75 << 3;
        QTest::newRow("just below itself") << 3 << 4 << 0.25 << 3;
        QTest::newRow("just above itself") << 3 << 2 << 0.75 << 3;
    }

    void landingRow()
    {
        QFETCH(int, from);
        QFETCH(int, over);
        QFETCH(double, fraction);
        QFETCH(int, newPosition);
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        // A known selection to start from, so that a press on another row adds exactly one change.
        // The log is cleared afterwards to drop the entry this call makes.
        f.list->SetSelectedRowIndex(1);
        f.events.clear();
        const QStringList cells = f.Cells();
        // Guards the cases with over = -1: if the rows filled the list, that point would lie on a
        // row and test something else.
        QVERIFY(listdrag::BelowRows(*f.list).y() > f.list->visualRect(f.list->model()->index(9, 0)).bottom());

        ScriptedDrags drags;
        // Capturing by reference is fine here because the script is called while PickUp runs, when
        // these locals still exist.
        drags.during = [&](QDrag& drag) {
            const QMimeData* data = drag.mimeData();
            // The drag enters over its own row and then moves, as a real one does; the drop uses
            // the same point as the last move.
            listdrag::Enter(*f.list, data, listdrag::RowPoint(*f.list, from));
            const QPoint at = over < 0 ? listdrag::BelowRows(*f.list) : listdrag::RowPoint(*f.list, over, fraction);
            listdrag::Move(*f.list, data, at);
            return listdrag::Drop(*f.list, data, at) ? Qt::MoveAction : Qt::IgnoreAction;
        };
        listdrag::PickUp(*f.list, from);

        QStringList expected;
        if (from != 1)
            expected << QStringLiteral("change %1").arg(from);  // the press selects the row
        expected << QStringLiteral("row %1").arg(from) << "enter" << QStringLiteral("reorder %1").arg(newPosition);
        // Landing in place still raises the reorder event, but selecting the row that is already
        // selected raises no Change. "just below itself" thus logs change 3, row 3, enter, reorder
        // 3, drop, finished.
        if (newPosition != from)
            expected << QStringLiteral("change %1").arg(newPosition);
        // A completed drop ends with these two and has no "exit" entry.
        expected << "drop" << "finished";
        QCOMPARE(f.events, expected);
        QCOMPARE(drags.Runs(), 1);
        // The list moved nothing itself.
        QCOMPARE(f.Cells(), cells);
    }

    // The helper the pages' tests use lands where it says.
    void dragRowToLandsOnItsTarget()
    {
        // Forty rows in 200 pixels leave five pixels a row, too few for text, so the helper has to
        // cope with targets that are out of view.
        DragFixture f(40, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        // Down, up, end to end both ways, and onto itself. The rows never move, so the same
        // indexes stay valid from one pass to the next.
        for (auto [from, to] : {std::pair{2, 5}, std::pair{5, 2}, std::pair{0, 39}, std::pair{39, 0}, std::pair{7, 7}}) {
            f.events.clear();
            listdrag::DragRowTo(*f.list, from, to);
            // Comparing the filtered list with a single entry checks both the position and that
            // the event came once.
            QCOMPARE(f.events.filter("reorder"), QStringList{QStringLiteral("reorder %1").arg(to)});
            QCOMPARE(f.events.last(), QStringLiteral("finished"));
        }
    }

    // However a drag ends, DragFinished comes once, and a drag that ends over
    // the list without a drop has its DragExit.
    void endings_data()
    {
        // Names the branch the script in endings() takes.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("Escape over the list, Qt sends the leave")
            << "escape with leave" << QStringList{"row 3", "enter", "exit", "finished"};
        // "escape" matches no branch, so the script returns with the drag still over the list. The
        // exit must then come from the list itself when the drag is over.
        QTest::newRow("Escape over the list, no leave")
            << "escape" << QStringList{"row 3", "enter", "exit", "finished"};
        QTest::newRow("dropped outside the list")
            << "outside" << QStringList{"row 3", "enter", "exit", "finished"};
        // Row 3 released on the lower half of row 6 lands in gap 7, less one, which is 6. Leaving
        // and coming back gives a second enter.
        QTest::newRow("out and back in, then dropped")
            << "back" << QStringList{"row 3", "enter", "exit", "enter", "reorder 6", "change 6", "drop", "finished"};
        // Losing its rows clears the selection, hence change -1. The move and drop that follow
        // raise nothing, and no exit is expected either.
        QTest::newRow("the list is refilled empty meanwhile")
            << "emptied" << QStringList{"row 3", "enter", "change -1", "finished"};
    }

    void endings()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, events);
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        // Row 3 is selected beforehand so that the press on it changes nothing and the log starts
        // with "row 3".
        f.list->SetSelectedRowIndex(3);
        f.events.clear();
        const QString fieldText = QStringLiteral("kept");
        f.field->SetText(fieldText);

        ScriptedDrags drags;
        // Recorded here and checked after the drag: QVERIFY returns without a value, which a
        // script that must return a drop action cannot do.
        bool fieldTookIt = false;
        drags.during = [&](QDrag& drag) -> Qt::DropAction {
            const QMimeData* data = drag.mimeData();
            listdrag::Enter(*f.list, data, listdrag::RowPoint(*f.list, 3));
            listdrag::Move(*f.list, data, listdrag::RowPoint(*f.list, 6, 0.75));
            if (how == "escape with leave") {
                listdrag::Leave(*f.list);
            } else if (how == "outside") {
                listdrag::Leave(*f.list);
                // A row drag carries no text for a field to take.
                QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
                // sendEvent delivers at once, so the accepted flag can be read on the next line.
                QApplication::sendEvent(f.field, &enter);
                fieldTookIt = enter.isAccepted();
                QDropEvent drop(QPointF(5, 5), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, {});
                // Sent whether or not the field accepted the enter, so the text comparison below
                // also covers how it treats the drop itself.
                QApplication::sendEvent(f.field, &drop);
            } else if (how == "back") {
                listdrag::Leave(*f.list);
                listdrag::Enter(*f.list, data, listdrag::RowPoint(*f.list, 6, 0.75));
                return listdrag::Drop(*f.list, data, listdrag::RowPoint(*f.list, 6, 0.75)) ? Qt::MoveAction
                                                                                           : Qt::IgnoreAction;
            } else if (how == "emptied") {
                // The dragged row disappears in mid-drag; the move and drop below then reach a
                // list that has no row at that point.
                f.list->RemoveAllRows();
                listdrag::Move(*f.list, data, QPoint(10, 10));
                return listdrag::Drop(*f.list, data, QPoint(10, 10)) ? Qt::MoveAction : Qt::IgnoreAction;
            }
            return Qt::IgnoreAction;
        };
        listdrag::PickUp(*f.list, 3);
        QCOMPARE(f.events, events);
        QVERIFY(!fieldTookIt);
        QCOMPARE(f.field->Text(), fieldText);
        // Afterwards the list takes nothing until its next drag starts.
        QMimeData stale;
        // Has the format of a genuine row drag, so the format alone must not be enough for the
        // list to accept it.
        stale.setData(QString::fromLatin1(fw::RowDragMimeType), QByteArray());
        QVERIFY(!listdrag::Enter(*f.list, &stale, QPoint(10, 10)));
    }

    // Text, files, and another list's rows are refused and raise nothing.
    void foreignDataIsRefused()
    {
        DragFixture f;
        // On the stack yet a child of the page. It is declared after the fixture and so destroyed
        // first, which takes it off the page before the page deletes its children.
        ListBox other(1, &f.page);
        fw::Place(&other, 320, 10, 70, 200);
        other.AddRow("x");
        other.AddRow("y");
        other.SetAllowRowDragging(true);
        other.SetAllowRowReordering(true);
        // The fixture has already shown the page, and a child added to a visible parent stays
        // hidden until it is shown itself.
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));

        QMimeData text;
        text.setText(QStringLiteral("P.001"));
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.zqd"))});
        QMimeData forged;
        // The right format with some content, but no drag of this list is running.
        forged.setData(QString::fromLatin1(fw::RowDragMimeType), QByteArray("0:1"));
        for (const QMimeData* data : {&text, &files, &forged}) {
            const QPoint at = listdrag::RowPoint(*f.list, 4);
            QVERIFY(!listdrag::Enter(*f.list, data, at));
            QVERIFY(!listdrag::Move(*f.list, data, at));
            QVERIFY(!listdrag::Drop(*f.list, data, at));
            listdrag::Leave(*f.list);
        }

        // A row of the other list, dragged over this one and released on it.
        ScriptedDrags drags;
        bool enteredHere = true;
        drags.during = [&](QDrag& drag) {
            const QMimeData* data = drag.mimeData();
            listdrag::Enter(other, data, listdrag::RowPoint(other, 0));
            listdrag::Leave(other);
            enteredHere = listdrag::Enter(*f.list, data, listdrag::RowPoint(*f.list, 4));
            // Dropped even though the enter should be refused, so the drop handling is tested on
            // its own.
            listdrag::Drop(*f.list, data, listdrag::RowPoint(*f.list, 4));
            return Qt::IgnoreAction;
        };
        listdrag::PickUp(other, 0);
        QVERIFY(!enteredHere);
        // The log was not cleared since the fixture was built, so this covers the three payloads
        // above as well as the other list's row.
        QCOMPARE(f.events, QStringList{});
    }

    // A refused drag runs no drag at all; nor does a press that CellClick
    // consumed, or a list that does not allow row dragging.
    void noDrag_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QStringList>("events");
        // The press selects row 4 before DragRow is asked. A press consumed by CellClick gets as
        // far as neither.
        QTest::newRow("DragRow refuses") << "refused" << QStringList{"change 4", "row 4"};
        QTest::newRow("CellClick consumes the press") << "consumed" << QStringList{};
        QTest::newRow("row dragging off") << "off" << QStringList{"change 4"};
    }

    void noDrag()
    {
        QFETCH(QString, why);
        QFETCH(QStringList, events);
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.refuse = why == "refused";
        if (why == "consumed")
            f.list->CellClick = [](int, int) { return true; };
        if (why == "off")
            f.list->SetAllowRowDragging(false);
        ScriptedDrags drags;
        listdrag::PickUp(*f.list, 4);
        // One more move after the press, so a drag that starts late would still be counted.
        QTest::mouseMove(f.list->viewport(), listdrag::RowPoint(*f.list, 6));
        QCOMPARE(drags.Runs(), 0);
        QCOMPARE(f.events, events);
    }

    // While the drag is over the list a line marks where it would land.
    void dropIndicator()
    {
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        // Both start as invalid colours, so the white check fails if the script never ran.
        QColor during, after;
        int lineY = -1;
        ScriptedDrags drags;
        drags.during = [&](QDrag& drag) {
            // The upper half of row 6 means the gap above it, so the line is expected at the top
            // edge of row 6.
            listdrag::Enter(*f.list, drag.mimeData(), listdrag::RowPoint(*f.list, 6, 0.25));
            lineY = f.list->visualRect(f.list->model()->index(6, 0)).top();
            during = QColor(f.list->viewport()->grab().toImage().pixel(150, lineY));
            listdrag::Leave(*f.list);
            after = QColor(f.list->viewport()->grab().toImage().pixel(150, lineY));
            return Qt::IgnoreAction;
        };
        listdrag::PickUp(*f.list, 2);
        QCOMPARE(during, QColor(Qt::white));
        // Shows that this pixel is not white by itself, so the white seen during the drag was the
        // line, and that leaving removed it.
        QVERIFY(after != QColor(Qt::white));
    }

    // The picture of the dragged row follows the pointer without hiding the
    // line: wherever the pointer is in a row, the line is in sight.
    void pictureLeavesTheIndicatorInSight()
    {
        DragFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QStringList hidden;
        int checked = 0;
        ScriptedDrags drags;
        drags.during = [&](QDrag& drag) {
            const QMimeData* data = drag.mimeData();
            const QPixmap picture = drag.pixmap();
            // The pixmap height is in device pixels; dividing by the ratio gives the units of the
            // pointer position and the hot spot.
            const int pictureHeight = qRound(picture.height() / picture.devicePixelRatio());
            listdrag::Enter(*f.list, data, listdrag::RowPoint(*f.list, 2));
            for (int row : {1, 4, 8}) {
                // Clustered around 0.5, where the line jumps from the top of the row to its
                // bottom.
                for (double fraction : {0.05, 0.3, 0.49, 0.5, 0.51, 0.7, 0.95}) {
                    const QPoint at = listdrag::RowPoint(*f.list, row, fraction);
                    listdrag::Move(*f.list, data, at);
                    // Where the line is painted, found on the screen: right of
                    // the cells' texts only the line is white.
                    const QImage shown = f.list->viewport()->grab().toImage();
                    // The hot spot is the pointer's place within the picture. With the pointer at
                    // 100, a hot spot of 10 and a height of 20, the picture covers 90 to 109 and a
                    // line at 110 is in sight.
                    const int top = at.y() - drag.hotSpot().y();
                    for (int y = 0; y < shown.height(); ++y) {
                        if (QColor(shown.pixel(250, y)) != QColor(Qt::white))
                            continue;
                        ++checked;
                        if (y >= top && y < top + pictureHeight)
                            hidden << QStringLiteral("row %1 at %2: line at %3").arg(row).arg(fraction).arg(y);
                    }
                }
            }
            return Qt::IgnoreAction;
        };
        listdrag::PickUp(*f.list, 2);
        // Without this the test would pass when no line was painted at all.
        QVERIFY(checked > 0);
        QCOMPARE(hidden, QStringList{});
    }

    // The list goes while its row is dragged (its page closed meanwhile): the
    // drag ends without touching it and raises nothing more.
    void listGoesDuringTheDrag()
    {
        // On the heap and not in a DragFixture, because the script deletes the page.
        auto* page = new QWidget;
        page->resize(300, 300);
        auto* list = new ListBox(1, page);
        fw::Place(list, 0, 0, 300, 300);
        for (int r = 0; r < 5; ++r)
            list->AddRow(QStringLiteral("row %1").arg(r));
        list->SetAllowRowDragging(true);
        list->SetAllowRowReordering(true);
        // The connections' context lies outside the page, so signals raised while the page is
        // being destroyed are still counted.
        QObject counter;
        int finished = 0;
        QObject::connect(list, &ListBox::DragFinished, &counter, [&] { ++finished; });
        QObject::connect(list, &ListBox::DragExit, &counter, [&] { ++finished; });
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QPointer<QWidget> alive(page);
        ScriptedDrags drags;
        drags.during = [&](QDrag& drag) {
            listdrag::Enter(*list, drag.mimeData(), listdrag::RowPoint(*list, 1));
            // Takes the list along as its child while PickUp is still running. Neither may be used
            // after this line.
            delete page;
            return Qt::IgnoreAction;
        };
        listdrag::PickUp(*list, 1);
        // Carries out pending deletions and events first, so anything that would react late does
        // so before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!alive);
        QCOMPARE(drags.Runs(), 1);
        QCOMPARE(finished, 0);
    }

    // Resting near the bottom edge scrolls a long list, so any row can be reached.
    void autoScroll()
    {
        DragFixture f(200, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QScrollBar* bar = f.list->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        ScriptedDrags drags;
        drags.during = [&](QDrag& drag) {
            const QMimeData* data = drag.mimeData();
            listdrag::Enter(*f.list, data, listdrag::RowPoint(*f.list, 0));
            // Four pixels above the bottom edge and then no further move: the scrolling has to
            // continue without pointer events.
            listdrag::Move(*f.list, data, QPoint(20, f.list->viewport()->height() - 4));
            // Runs the event loop until the bar has moved or the wait times out. The result is
            // dropped because the check after the drag repeats the condition.
            static_cast<void>(QTest::qWaitFor([&] { return bar->value() > 2; }));
            const QPoint at(20, f.list->viewport()->height() / 2);
            listdrag::Move(*f.list, data, at);
            return listdrag::Drop(*f.list, data, at) ? Qt::MoveAction : Qt::IgnoreAction;
        };
        listdrag::PickUp(*f.list, 0);
        QVERIFY(bar->value() > 2);
        const QStringList landed = f.events.filter("reorder");
        QCOMPARE(landed.size(), 1);
        // Cuts off "reorder " (eight characters), so "reorder 12" gives 12. A landing row above 2
        // shows that the position follows the scrolled rows.
        QVERIFY(landed[0].mid(8).toInt() > 2);
    }
};

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestRowDrag)
#include "tst_rowdrag.moc"

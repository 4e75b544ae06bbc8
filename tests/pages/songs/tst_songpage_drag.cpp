// Drag reordering of the four editable lists: what a drop moves, what the
// page shows and edits afterwards, and a drag's flags through every way it
// can end.
#include <QDrag>
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "SongPage.h"
#include "support/FrameworkDrivers.h"

using namespace Module1;
using drive::Column;
using songtest::SongPage;
using support::ByteChange;

namespace {

// Distinct bytes in every song and setlist record, titles "Song r", "List r",
// the shown song with distinct preset slots and tempo codes.
void DistinctRecords()
{
    // Byte 43 sets how many preset slots the page lists. With 4, slots 4 and 5 written below are
    // in the record but have no row, which the "landed past the count" case relies on.
    DataGlb[43] = 4;
    // moves() reads this 5 back after each drag, so a drag that disturbs the byte is caught.
    DataGlb[40] = 5;
    for (int r = 0; r < 870; ++r) {
        // The fill must come first, because the slots (bytes 0 to 17) and the title (from byte 18)
        // are written over it. It repeats every 251 songs, so songs 0 and 251 have the same fill,
        // and the title is what keeps them apart.
        for (int i = 0; i < 64; ++i)
            DataSng[r][i] = static_cast<uint8_t>((r * 7 + i * 3) % 251);
        // Each slot is three bytes: preset number high, preset number low, tempo code. Song 12
        // gets presets 15, 25, 35 and so on, with tempo codes 52 to 57. The largest preset number
        // is 2 * 256 + 66 = 578, inside the 870 presets.
        for (int j = 0; j < 6; ++j) {
            DataSng[r][3 * j] = static_cast<uint8_t>(r % 3);
            DataSng[r][3 * j + 1] = static_cast<uint8_t>(10 * (j + 1) + r % 7);
            // Codes run from 40 to 144, so none equals 39, the code editsAfterADrop() expects
            // after picking "Global".
            DataSng[r][3 * j + 2] = static_cast<uint8_t>(40 + j + r % 100);
        }
        StoreTitle(DataSng[r] + 18, QStringLiteral("Song %1").arg(r));
    }
    for (int t = 0; t < 64; ++t) {
        for (int k = 0; k < 56; ++k) {
            // Song numbers are stored high byte first. Setlist 7, slot 0 gets 3 and 35, which is
            // song 3 * 256 + 35 = 803.
            DataSet[t][2 * k] = static_cast<uint8_t>((t + k) % 4);
            DataSet[t][2 * k + 1] = static_cast<uint8_t>((t * 5 + k) % 256);
        }
        StoreTitle(DataSet[t] + 112, QStringLiteral("List %1").arg(t));
    }
}

// Entry `from` taken out and put back at `to`, by the standard library.
void Rotate(uint8_t* first, int stride, int width, int count, int from, int to)
{
    // The entries are copied out, reordered and written back. `stride` is the distance between
    // entries and `width` the bytes that move with each, so bytes of a record beyond `width` would
    // stay where they are. `from` and `to` must both be below `count`.
    std::vector<std::vector<uint8_t>> e;
    for (int i = 0; i < count; ++i)
        e.emplace_back(first + i * stride, first + i * stride + width);
    // Moving down shifts the entries between up by one: ABCD from 0 to 3 gives BCDA. Moving up
    // shifts them down: ABCD from 2 to 0 gives CABD. With `from` equal to `to` the second call
    // changes nothing.
    if (from < to)
        std::rotate(e.begin() + from, e.begin() + from + 1, e.begin() + to + 1);
    else
        std::rotate(e.begin() + to, e.begin() + from, e.begin() + from + 1);
    for (int i = 0; i < count; ++i)
        std::memcpy(first + i * stride, e[i].data(), width);
}

// One list with its six drag handlers and its drag flag as member pointers, so the same test body
// can run against any of the four lists. The pointers are applied to the page with .* when an
// event is played.
struct Handlers {
    fw::ListBox* list;
    bool (Ctn_Ss::*dragRow)(int);
    bool (Ctn_Ss::*enter)();
    void (Ctn_Ss::*exit)();
    bool (Ctn_Ss::*reorder)(int);
    void (Ctn_Ss::*drop)();
    void (Ctn_Ss::*finished)();
    int64_t Ctn_Ss::*flag;
};

// The names are those used in the data rows. Whatever matches none of the first three gets the
// song slots, so a misspelt name would test that list instead of failing.
Handlers Of(Ctn_Ss& p, const QString& list)
{
    if (list == "songs")
        return {p.Lbx_SsSng, &Ctn_Ss::Lbx_SsSng_DragRow, &Ctn_Ss::Lbx_SsSng_DragEnter, &Ctn_Ss::Lbx_SsSng_DragExit,
                &Ctn_Ss::Lbx_SsSng_DragReorderRows, &Ctn_Ss::Lbx_SsSng_DropObjectOnRow,
                &Ctn_Ss::Lbx_SsSng_DragFinished, &Ctn_Ss::DragSngIng};
    if (list == "preset slots")
        return {p.Lbx_SsPstInSng, &Ctn_Ss::Lbx_SsPstInSng_DragRow, &Ctn_Ss::Lbx_SsPstInSng_DragEnter,
                &Ctn_Ss::Lbx_SsPstInSng_DragExit, &Ctn_Ss::Lbx_SsPstInSng_DragReorderRows,
                &Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow, &Ctn_Ss::Lbx_SsPstInSng_DragFinished, &Ctn_Ss::DragPisIng};
    if (list == "setlists")
        return {p.Lbx_SsSet, &Ctn_Ss::Lbx_SsSet_DragRow, &Ctn_Ss::Lbx_SsSet_DragEnter, &Ctn_Ss::Lbx_SsSet_DragExit,
                &Ctn_Ss::Lbx_SsSet_DragReorderRows, &Ctn_Ss::Lbx_SsSet_DropObjectOnRow,
                &Ctn_Ss::Lbx_SsSet_DragFinished, &Ctn_Ss::DragSetIng};
    return {p.Lbx_SsSngInSet, &Ctn_Ss::Lbx_SsSngInSet_DragRow, &Ctn_Ss::Lbx_SsSngInSet_DragEnter,
            &Ctn_Ss::Lbx_SsSngInSet_DragExit, &Ctn_Ss::Lbx_SsSngInSet_DragReorderRows,
            &Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow, &Ctn_Ss::Lbx_SsSngInSet_DragFinished, &Ctn_Ss::DragSisIng};
}

// The events of one drag, as the list raises them: "row 5", "exit",
// "enter", "land 2", "drop", "end".
void Run(Ctn_Ss& p, const Handlers& h, const QStringList& events)
{
    // Handlers are called directly, without mouse or QDrag, so orders such as a drop with no drag
    // can be played too. The bool results are ignored, and a word that matches no event is skipped
    // silently.
    for (const QString& e : events) {
        // "row" and "land" need a number after the space, since w[1] is read without a check.
        const QStringList w = e.split(' ');
        if (w[0] == "row")
            (p.*h.dragRow)(w[1].toInt());
        else if (w[0] == "enter")
            (p.*h.enter)();
        else if (w[0] == "exit")
            (p.*h.exit)();
        else if (w[0] == "land")
            (p.*h.reorder)(w[1].toInt());
        else if (w[0] == "drop")
            (p.*h.drop)();
        else if (w[0] == "end")
            (p.*h.finished)();
    }
}

// The shortest complete drag inside one list: picked up, landed, dropped, finished, with no exit
// or enter between.
QStringList Drag(int from, int to)
{
    return {QStringLiteral("row %1").arg(from), QStringLiteral("land %1").arg(to), "drop", "end"};
}

}  // namespace

// moves(), editsAfterADrop(), dragsThatMoveNothing() and dragFlags() call the page's handlers
// through Run(), while the realDrags tests go through the list's own mouse and drag events. Each
// test builds a fresh SongPage from DistinctRecords, so no drag state carries over from one data
// row to the next.
class TestSongPageDrag : public QObject {
    Q_OBJECT

private slots:
    // Rows are counted from 0. The cases cover both directions and the first and last row of the
    // lists, where an off-by-one in the shifted range would show.
    void moves_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("outAndBack");  // the drag leaves the list and comes back first
        QTest::newRow("song 0 to 869") << "songs" << 0 << 869 << false;
        QTest::newRow("song 869 to 0") << "songs" << 869 << 0 << false;
        QTest::newRow("song 5 to 2") << "songs" << 5 << 2 << false;
        QTest::newRow("preset slot 2 to 0") << "preset slots" << 2 << 0 << false;
        QTest::newRow("preset slot 0 to 3") << "preset slots" << 0 << 3 << false;
        QTest::newRow("setlist 63 to 0") << "setlists" << 63 << 0 << false;
        QTest::newRow("setlist 2 to 6") << "setlists" << 2 << 6 << false;
        QTest::newRow("song slot 10 to 3") << "song slots" << 10 << 3 << false;
        QTest::newRow("song slot 0 to 55") << "song slots" << 0 << 55 << false;
        // Back over the list the page is idle no more: the landing row's
        // selection runs that list's handler before the drop.
        QTest::newRow("song 5 to 2, out and back") << "songs" << 5 << 2 << true;
        QTest::newRow("preset slot 3 to 1, out and back") << "preset slots" << 3 << 1 << true;
        QTest::newRow("setlist 2 to 6, out and back") << "setlists" << 2 << 6 << true;
        QTest::newRow("song slot 10 to 3, out and back") << "song slots" << 10 << 3 << true;
    }

    // The whole image is compared with one reordered independently by Rotate(), then the titles,
    // selection and current rows that should follow from the move are checked for the list in
    // question.
    void moves()
    {
        QFETCH(QString, list);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, outAndBack);
        SongPage f(DistinctRecords);
        Ctn_Ss& p = f.page;
        // Song 12 and setlist 7 are made current so that a slot drag has to work on the shown
        // record. With the start-up rows, code that always used record 0 would pass.
        drive::ClickCell(p.Lbx_SsSng, 12);
        drive::ClickCell(p.Lbx_SsSet, 7);
        // Taken after the clicks, so the comparison covers the drag alone.
        std::vector<uint8_t> expected = support::Snapshot();
        // The expected tables, written into the image and read back.
        {
            const std::vector<uint8_t> before = expected;
            // The counts are the rows each list shows: 870 songs, the 4 preset slots set in
            // DataGlb[43], 64 setlists and 56 song slots.
            if (list == "songs")
                Rotate(&DataSng[0][0], sizeof DataSng[0], 64, 870, from, to);
            else if (list == "preset slots")
                Rotate(DataSng[12], 3, 3, 4, from, to);
            else if (list == "setlists")
                Rotate(&DataSet[0][0], sizeof DataSet[0], 128, 64, from, to);
            else
                Rotate(DataSet[7], 2, 2, 56, from, to);
            // The snapshot has to precede the restore. Without the restore the handlers would
            // start from an image already reordered and move the entry a second time.
            expected = support::Snapshot();
            RestoreImage(before);
        }
        const Handlers h = Of(p, list);

        if (outAndBack) {
            // Leaving clears both the flag and SsDisplaying; coming back sets only the flag. The
            // landing that follows therefore runs with the page reacting to selections, which must
            // not disturb the move.
            Run(p, h, {QStringLiteral("row %1").arg(from), "exit", "enter"});
            QCOMPARE(p.*h.flag, 1);
            QCOMPARE(p.SsDisplaying, 0);
            Run(p, h, {QStringLiteral("land %1").arg(to), "drop", "end"});
        } else {
            Run(p, h, Drag(from, to));
        }

        // Comparing complete images also catches a write to a record that had no part in the move.
        QVERIFY(support::Snapshot() == expected);
        QCOMPARE(h.list->SelectedRowIndex(), to);
        QCOMPARE(p.*h.flag, 0);
        QCOMPARE(p.SsDisplaying, 0);
        // The title tables are held apart from the image, so a move has to reorder both. All
        // entries are checked, not just those between `from` and `to`.
        for (int i = 0; i < 870; ++i)
            QCOMPARE(TtlSng[i], TitleText(DataSng[i] + 18));
        for (int i = 0; i < 64; ++i)
            QCOMPARE(TtlSet[i], TitleText(DataSet[i] + 112));
        QCOMPARE(int(DataGlb[40]), 5);

        if (list == "songs") {
            QCOMPARE(p.RowSng, to);
            QCOMPARE(p.Lbx_SsSng->CellTextAt(to, 1), TtlSng[to]);
            QCOMPARE(p.Txf_SsSngTtl->Text(), TtlSng[to]);
            // The setlist's slots kept their numbers and show the songs now there.
            for (int k = 0; k < 56; ++k) {
                // Setlist 7 holds no number above 855 (slot 52: 3 * 256 + 87), so TtlSng is read
                // within its 870 entries. Slot 0 holds 803 and is shown as " = (S.804)  " followed
                // by the title.
                const int n = DataSet[7][2 * k] * 256 + DataSet[7][2 * k + 1];
                QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(k, 1),
                         QStringLiteral(" = (S.%1)  ").arg(n + 1, 3, 10, QLatin1Char('0')) + TtlSng[n]);
            }
        } else if (list == "preset slots") {
            QCOMPARE(p.RowPstInSng, to);
            QCOMPARE(p.RowSng, 12);
            // Popup row 0 is "Global" with code 39, and row 1 is "040" with code 40, hence the 39.
            // Slot 2 dragged to 0 brings code 40 + 2 + 12 = 54, which is row 15.
            QCOMPARE(p.Dcb_SngBpm->SelectedRowIndex(), DataSng[12][3 * to + 2] - 39);
        } else if (list == "setlists") {
            QCOMPARE(p.RowSet, to);
            QCOMPARE(p.Txf_SsSetTtl->Text(), TtlSet[to]);
            QStringList told;
            // The main page is told of each setlist whose title may have changed, in ascending
            // order whichever way the drag went. From 2 to 6 that is five calls, 2 through 6;
            // setlists outside the range kept their places.
            for (int i = std::min(from, to); i <= std::max(from, to); ++i)
                told << QStringLiteral("ChangeSetTtl(%1)").arg(i);
            QCOMPARE(f.main.calls, told);
        } else {
            QCOMPARE(p.RowSngInSet, to);
            QCOMPARE(p.RowSet, 7);
            // The available songs must select the song that was moved. Slot 10 of setlist 7 holds
            // 1 and 45, so after the drag to slot 3 row 301 is selected.
            const int n = DataSet[7][2 * to] * 256 + DataSet[7][2 * to + 1];
            QCOMPARE(p.Lbx_SsAvSng->SelectedRowIndex(), n);
            // Start-up labels the slots with three digits, so the two-digit form shows that the
            // list was filled again after the drop.
            QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(0, 0), QStringLiteral(" S.01"));
        }
    }

    // After a drop the next edits land on the moved record where it now is.
    void editsAfterADrop()
    {
        SongPage f(DistinctRecords);
        Ctn_Ss& p = f.page;
        // Each drag makes its landing row current, and the steps build on that: song 10 is the one
        // retitled here and also the one whose preset slots are dragged next.
        Run(p, Of(p, "songs"), Drag(2, 10));
        f.Type(p.Txf_SsSngTtl, QStringLiteral("Moved"));
        QCOMPARE(TitleText(DataSng[10] + 18), QStringLiteral("Moved"));
        QCOMPARE(p.Lbx_SsSng->CellTextAt(10, 1), QStringLiteral("Moved"));

        Run(p, Of(p, "preset slots"), Drag(3, 1));
        // Row 0 is "Global", stored as code 39 in the third byte of slot 1, where the drag has
        // just put the former slot 3.
        support::PickAsUser(p.Dcb_SngBpm, 0);
        QCOMPARE(int(DataSng[10][3 * 1 + 2]), 39);

        Run(p, Of(p, "setlists"), Drag(0, 7));
        f.Type(p.Txf_SsSetTtl, QStringLiteral("Seven"));
        QCOMPARE(TitleText(DataSet[7] + 112), QStringLiteral("Seven"));
        // The setlist drop leaves song slot 0 current, so the double-clicked song goes there: 300
        // is 1 * 256 + 44.
        f.DoubleClick(p.Lbx_SsAvSng, 300);
        QCOMPARE(int(DataSet[7][0]), 1);
        QCOMPARE(int(DataSet[7][1]), 44);
    }

    // Drags that move nothing: flags back to 0, no byte changed, and the
    // page idle while a drag is over it.
    void dragsThatMoveNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("events");
        const QStringList lists{"songs", "preset slots", "setlists", "song slots"};
        for (const QString& l : lists) {
            QTest::addRow("%s: dropped on itself", qPrintable(l)) << l << QStringList{"row 2", "land 2", "drop", "end"};
            QTest::addRow("%s: dropped outside", qPrintable(l)) << l << QStringList{"row 2", "exit", "end"};
            // No exit comes before the end here, so the finished handler alone has to clear the
            // flag and SsDisplaying, both set when the row was picked up.
            QTest::addRow("%s: Escape", qPrintable(l)) << l << QStringList{"row 2", "end"};
            QTest::addRow("%s: out and back, Escape", qPrintable(l)) << l << QStringList{"row 2", "exit", "enter", "end"};
            // 900 is beyond the longest list, which has 870 rows.
            QTest::addRow("%s: landed past the rows", qPrintable(l)) << l << QStringList{"row 1", "land 900", "drop", "end"};
            QTest::addRow("%s: drop with no drag", qPrintable(l)) << l << QStringList{"drop", "end"};
        }
        // With four slots shown the last row is 3, so 4 is the first invalid target, even though
        // the record has bytes for a slot there.
        QTest::addRow("preset slots: landed past the count") << "preset slots" << QStringList{"row 0", "land 4", "drop", "end"};
        // The first drag ends without a drop, but its rows 3 and 8 stay stored. The later drop
        // must move nothing, or it would replay that abandoned drag.
        QTest::addRow("songs: an earlier drag's rows") << "songs" << QStringList{"row 3", "land 8", "end", "drop", "end"};
    }

    void dragsThatMoveNothing()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, events);
        SongPage f(DistinctRecords);
        Ctn_Ss& p = f.page;
        const std::vector<uint8_t> before = support::Snapshot();
        Run(p, Of(p, list), events);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        // All four flags are checked for each list, so a handler that touches another list's flag
        // is caught as well.
        QCOMPARE((QList<int64_t>{p.DragSngIng, p.DragPisIng, p.DragSetIng, p.DragSisIng, p.SsDisplaying}),
                 (QList<int64_t>{0, 0, 0, 0, 0}));
        // A needless retitle message to the main page would count as a failure even with the image
        // unchanged.
        QCOMPARE(f.main.calls, QStringList{});
    }

    // Whole drags with the mouse, as the lists raise their events.
    void realDrags_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The row names count from 1, the values from 0.
        QTest::newRow("song 3 to row 10") << "songs" << 2 << 9;
        QTest::newRow("preset slot 3 to the top") << "preset slots" << 2 << 0;
        QTest::newRow("setlist 64 to the top") << "setlists" << 63 << 0;
        QTest::newRow("song slot 11 to 4") << "song slots" << 10 << 3;
    }

    void realDrags()
    {
        QFETCH(QString, list);
        QFETCH(int, from);
        QFETCH(int, to);
        SongPage f(DistinctRecords);
        Ctn_Ss& p = f.page;
        const Handlers h = Of(p, list);
        // Returns a copy of the bytes, so what is taken before the drag stays valid for comparison
        // after the image changes. Slots are read from song 0 and setlist 0, the records shown at
        // start-up, as this test selects no other.
        auto entry = [&](int i) -> QByteArray {
            if (list == "songs")
                return QByteArray(reinterpret_cast<const char*>(DataSng[i]), 64);
            if (list == "preset slots")
                return QByteArray(reinterpret_cast<const char*>(DataSng[0] + 3 * i), 3);
            if (list == "setlists")
                return QByteArray(reinterpret_cast<const char*>(DataSet[i]), 128);
            return QByteArray(reinterpret_cast<const char*>(DataSet[0] + 2 * i), 2);
        };
        const QByteArray moved = entry(from), displaced = entry(to);

        listdrag::DragRowTo(*h.list, from, to);

        QCOMPARE(entry(to), moved);
        // The entry that was at the target moves one place towards the gap left behind: dragging 2
        // to 9 puts it at 8, dragging 63 to 0 puts it at 1.
        QCOMPARE(entry(to + (from > to ? 1 : -1)), displaced);
        QCOMPARE(h.list->SelectedRowIndex(), to);
        QCOMPARE(p.*h.flag, 0);
        QCOMPARE(p.SsDisplaying, 0);
    }

    // A drag cancelled with Escape or released outside the list moves
    // nothing and leaves the page as idle as before it.
    void realDragsThatEndElsewhere()
    {
        SongPage f(DistinctRecords);
        Ctn_Ss& p = f.page;
        const std::vector<uint8_t> before = support::Snapshot();
        for (fw::ListBox* l : {p.Lbx_SsSng, p.Lbx_SsPstInSng, p.Lbx_SsSet, p.Lbx_SsSngInSet}) {
            {
                ScriptedDrags escape;  // ends at once, nothing taken
                listdrag::PickUp(*l, 1);
                // Proves that a drag really started; without it the checks for cleared flags would
                // also pass if the pick-up had done nothing.
                QCOMPARE(escape.Runs(), 1);
            }
            ScriptedDrags outside;
            // Runs in place of the user's movement while the drag is in progress: over rows 1 and
            // 2, then out of the list. IgnoreAction reports that nobody accepted the drop.
            outside.during = [&](QDrag& drag) {
                listdrag::Enter(*l, drag.mimeData(), listdrag::RowPoint(*l, 1));
                listdrag::Move(*l, drag.mimeData(), listdrag::RowPoint(*l, 2));
                listdrag::Leave(*l);
                return Qt::IgnoreAction;
            };
            listdrag::PickUp(*l, 2);
            QCOMPARE(outside.Runs(), 1);
            QCOMPARE((QList<int64_t>{p.DragSngIng, p.DragPisIng, p.DragSetIng, p.DragSisIng, p.SsDisplaying}),
                     (QList<int64_t>{0, 0, 0, 0, 0}));
        }
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        // The page answers again: a click selects and is handled.
        drive::ClickCell(p.Lbx_SsSng, 40);
        QCOMPARE(p.RowSng, 40);
    }

    // Follows one setlist drag handler by handler and checks the state after each, where the other
    // tests look mainly at the outcome.
    void dragFlags()
    {
        SongPage f(DistinctRecords);
        Ctn_Ss& p = f.page;
        const Handlers h = Of(p, "setlists");
        const std::vector<uint8_t> before = support::Snapshot();

        Run(p, h, {"row 4"});
        QCOMPARE(p.DragSetIng, 1);
        QCOMPARE(p.SsDisplaying, 1);
        QCOMPARE(p.DragSetRow, 4);
        // Row 1 is used because it is not selected; a selected row is painted green whatever the
        // flag says.
        QCOMPARE(p.Lbx_SsSet->BackgroundColorAt(1, 0), QColor(0x4F, 0x4F, 0x4F));
        // Idle while the drag is over the page.
        drive::ClickCell(p.Lbx_SsSng, 30);
        // While SsDisplaying is 1 neither the click nor the double-click may act: the current song
        // stays 0 and no preset is stored.
        f.DoubleClick(p.Lbx_SsAvPst, 200);
        QCOMPARE(p.RowSng, 0);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});

        Run(p, h, {"exit"});
        QCOMPARE(p.DragSetIng, 0);
        QCOMPARE(p.SsDisplaying, 0);
        QCOMPARE(p.Lbx_SsSet->BackgroundColorAt(1, 0), QColor(Qt::black));
        Run(p, h, {"enter"});
        QCOMPARE(p.DragSetIng, 1);
        QCOMPARE(p.SsDisplaying, 0);
        Run(p, h, {"land 9"});
        QCOMPARE(p.DropSetRow, 9);
        // The setlist list selects its landing row at once, before the drop.
        QCOMPARE(p.Lbx_SsSet->SelectedRowIndex(), 9);
        Run(p, h, {"drop", "end"});
        // Setlist 4 was titled "List 4", so its title at record 9 shows that the record moved and
        // not just the selection.
        QCOMPARE(TitleText(DataSet[9] + 112), QStringLiteral("List 4"));
        QCOMPARE(p.DragSetIng, 0);
        QCOMPARE(p.SsDisplaying, 0);
        // Source and target stay for the next drag to overwrite.
        QCOMPARE(p.DragSetRow, 4);
        QCOMPARE(p.DropSetRow, 9);

        // The song list leaves its landing row to the redisplay.
        const int shown = p.Lbx_SsSng->SelectedRowIndex();
        Run(p, Of(p, "songs"), {"row 6", "land 1"});
        QCOMPARE(p.Lbx_SsSng->SelectedRowIndex(), shown);
        Run(p, Of(p, "songs"), {"drop", "end"});
        QCOMPARE(p.Lbx_SsSng->SelectedRowIndex(), 1);
    }
};

// QtTest runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. As the Q_OBJECT class is declared in a .cpp file, the moc output has to be
// included after it.
QTEST_MAIN(TestSongPageDrag)
#include "tst_songpage_drag.moc"

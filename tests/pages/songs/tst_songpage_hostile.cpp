// A loaded image may hold any byte anywhere: the song and setlist page shows
// it through every display method and selection without a crash, without
// reading outside a table and without writing a byte of it.
#include <QtTest>
#include <algorithm>
#include <random>

#include "SongPage.h"
#include "support/FrameworkDrivers.h"

using namespace Module1;
using songtest::SongPage;
using support::ByteChange;

namespace {

// Runs every display method and every selection the page offers.
void WalkThePage(SongPage& f)
{
    // The display methods get the first and last valid numbers, then numbers just outside and far
    // outside, -1 included. They run before the clicks, so the selections must also cope with
    // whatever state those calls leave behind.
    Ctn_Ss& p = f.page;
    p.DisplayInitial();
    for (int64_t s : {0, 12, 869, 870, -1})
        p.DisplaySng(s);
    // 5 is the last slot a song record holds; 6, 7 and 255 are numbers a count byte could wrongly
    // suggest.
    for (int64_t i : {0, 5, 6, 7, 255, -1})
        p.DisplayPis(i);
    for (int64_t t : {0, 63, 64, -1})
        p.DisplaySet(t);
    for (int64_t q : {0, 55, 56, -1})
        p.DisplaySis(q);
    // 65535 is the largest number the two stored bytes can give.
    for (int64_t pr : {0, 869, 870, 65535, -1})
        p.ShowPstTtl(pr);
    for (int song : {0, 1, 869}) {
        drive::ClickCell(p.Lbx_SsSng, song);
        // The row count comes from the list, not from the count byte, so the loop clicks only rows
        // that exist and none when the list is empty.
        for (int j = p.Lbx_SsPstInSng->RowCount() - 1; j >= 0; --j)
            drive::ClickCell(p.Lbx_SsPstInSng, j);
    }
    for (int setlist : {0, 1, 63}) {
        drive::ClickCell(p.Lbx_SsSet, setlist);
        for (int slot : {55, 1, 0})
            drive::ClickCell(p.Lbx_SsSngInSet, slot);
    }
}

}  // namespace

// The tests put a hostile image under the page, run WalkThePage over it and compare the bytes with
// what they were. Where a gesture is meant to write, the expected result is worked out on a
// separate copy of the image.
class TestSongPageHostile : public QObject {
    Q_OBJECT

private slots:
    void wholeImage_data()
    {
        QTest::addColumn<int>("fill");  // a byte, or -1 for random bytes
        QTest::newRow("all 255") << 255;
        QTest::newRow("all 0") << 0;
        QTest::newRow("random") << -1;
    }

    void wholeImage()
    {
        QFETCH(int, fill);
        SongPage f;
        std::vector<uint8_t> image(ImageBytes);
        // A fixed seed gives the same bytes in each run, so a failure can be repeated.
        std::mt19937 rng(11);
        for (uint8_t& b : image)
            b = fill >= 0 ? uint8_t(fill) : uint8_t(rng());
        // The page was built on another image. The bytes are replaced first and the titles read
        // after them, before anything is displayed.
        RestoreImage(image);
        ReadTtl();

        WalkThePage(f);

        QVERIFY(SnapshotImage() == image);
        // A display method that left the flag set would make the page ignore later selections.
        QCOMPARE(f.page.SsDisplaying, 0);
    }

    // Drags and copies on a random image: exactly the entries the gesture
    // names move, a song's slots only up to the six a record holds, and the
    // page stays usable.
    void movesOnARandomImage_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("song 870 dragged to the top") << "song drag";
        QTest::newRow("preset slot 6 dragged to the top") << "preset slot drag";
        QTest::newRow("setlist 64 dragged to the top") << "setlist drag";
        QTest::newRow("song slot 56 dragged to the top") << "song slot drag";
        QTest::newRow("song 870 copied onto song 1") << "song copy";
        QTest::newRow("setlist 64 copied onto setlist 1") << "setlist copy";
    }

    void movesOnARandomImage()
    {
        QFETCH(QString, gesture);
        SongPage f;
        Ctn_Ss& p = f.page;
        std::vector<uint8_t> image(ImageBytes);
        std::mt19937 rng(23);
        for (uint8_t& b : image)
            b = uint8_t(rng());
        // Area 8 is the global record, whose byte 43 is the slot count.
        songtest::In(image, 8, 0)[43] = 200;  // more slots than a song holds
        RestoreImage(image);
        ReadTtl();
        // Fills the lists from the new image, since the drags below work on the rows the page
        // shows.
        p.DisplayInitial();
        // The model of the result: each branch makes the gesture on the page and the same move on
        // these bytes.
        std::vector<uint8_t> want = image;
        // Gives a pointer to the start of record r. The value 870 is used only as the end of a
        // range, one past the last song.
        auto song = [&](int r) { return songtest::In(want, 1, r); };
        auto setlist = [&](int r) { return songtest::In(want, 2, r); };

        if (gesture == "song drag") {
            listdrag::DragRowTo(*p.Lbx_SsSng, 869, 0);
            // Rotating puts the last record first and moves the others down by one, title and
            // slots together.
            std::rotate(song(0), song(869), song(870));
        } else if (gesture == "preset slot drag") {
            QCOMPARE(p.Lbx_SsPstInSng->RowCount(), 6);
            listdrag::DragRowTo(*p.Lbx_SsPstInSng, 5, 0);
            // Slot 5 is bytes 15 to 17. Ending the range at 18 keeps the title out of the move.
            std::rotate(song(0), song(0) + 15, song(0) + 18);
        } else if (gesture == "setlist drag") {
            listdrag::DragRowTo(*p.Lbx_SsSet, 63, 0);
            std::rotate(setlist(0), setlist(63), setlist(64));
        } else if (gesture == "song slot drag") {
            listdrag::DragRowTo(*p.Lbx_SsSngInSet, 55, 0);
            // Slot 55 is bytes 110 and 111, and the setlist's title begins at 112.
            std::rotate(setlist(0), setlist(0) + 110, setlist(0) + 112);
        } else {
            const bool songs = gesture == "song copy";
            // The clicked row is the source of the copy.
            drive::ClickCell(songs ? p.Lbx_SsSng : p.Lbx_SsSet, songs ? 869 : 63);
            // Set by hand in place of the copy dialog, with 0 as the row to copy onto. The timer's
            // action is then called directly instead of waiting for the timer.
            CopyDone = 2;
            CopyAdd = 0;
            songs ? p.Tmr_CopySng_Action() : p.Tmr_CopySet_Action();
            if (songs)
                std::copy(song(869), song(869) + 34, song(0));
            else
                std::copy(setlist(63), setlist(63) + 128, setlist(0));
        }

        QCOMPARE(support::ChangedBytes(image), songtest::ChangesBetween(image, want));
        QCOMPARE(p.SsDisplaying, 0);
        // The second walk shows that the page still works after the move, and the repeated
        // comparison that showing the result writes nothing more.
        WalkThePage(f);
        QCOMPARE(support::ChangedBytes(image), songtest::ChangesBetween(image, want));
    }

    // Stored numbers that name no row: placeholders, no selection.
    void outOfRangeNumbers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("count 0") << 0 << 0;
        // The list stops at the six slots a record holds, whatever larger count is stored.
        QTest::newRow("count 7") << 7 << 6;
        QTest::newRow("count 11") << 11 << 6;
        QTest::newRow("count 255") << 255 << 6;
    }

    void outOfRangeNumbers()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        SongPage f([&] {
            DataGlb[43] = static_cast<uint8_t>(count);
            DataSng[0][0] = 255; DataSng[0][1] = 255; DataSng[0][2] = 0;    // preset 65535, tempo 0
            // 3 * 256 + 102 = 870, the first number past the last preset row, 869.
            DataSng[0][3] = 3;   DataSng[0][4] = 102; DataSng[0][5] = 250;  // preset 870, tempo 250
            DataSet[0][0] = 3;   DataSet[0][1] = 232;                       // song 1000
        });
        Ctn_Ss& p = f.page;
        const std::vector<uint8_t> image = support::Snapshot();

        QCOMPARE(p.Lbx_SsPstInSng->RowCount(), rows);
        QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(0, 1), QStringLiteral(" = (S.---)"));
        // The number is kept as stored and only its display falls back to the placeholder.
        QCOMPARE(p.NrSngInSet[0], 1000);
        QCOMPARE(p.Lbx_SsAvSng->SelectedRowIndex(), -1);
        QCOMPARE(p.Lbx_SsAvPst->SelectedRowIndex(), -1);
        // Tempo code 0 would give row 0 - 39 = -39, so the popup has nothing to select.
        QCOMPARE(p.Dcb_SngBpm->SelectedRowIndex(), -1);
        if (rows > 0) {
            QCOMPARE(p.Lbx_SsPstInSng->CellTextAt(0, 1), QStringLiteral(" = (P.---)"));
            QCOMPARE(p.Lbx_SsPstInSng->CellTextAt(1, 1), QStringLiteral(" = (P.---)"));
            QCOMPARE(p.NrPstInSng[0], 65535);
            drive::ClickCell(p.Lbx_SsPstInSng, 1);
            // Code 250 fails at the other end: it would be row 211, and the last row is 172.
            QCOMPARE(p.Dcb_SngBpm->SelectedRowIndex(), -1);
            QCOMPARE(p.Lbx_SsAvPst->SelectedRowIndex(), -1);
        }

        WalkThePage(f);
        QCOMPARE(support::ChangedBytes(image), QList<ByteChange>{});

        // The user's own choice still lands where it is shown, and only there.
        drive::ClickCell(p.Lbx_SsSng, 0);
        // Row 81 stands for code 81 + 39 = 120.
        support::PickAsUser(p.Dcb_SngBpm, 81);
        const QList<ByteChange> tempo = support::ChangedBytes(image);
        // The choice goes to byte 2, the tempo of slot 0 in song 0. With count 0 there is no slot
        // to receive it, so nothing may be written.
        if (rows > 0)
            QCOMPARE(tempo, (QList<ByteChange>{{1, 0, 2, 0, 120}}));
        else
            QCOMPARE(tempo, QList<ByteChange>{});
    }
};

QTEST_MAIN(TestSongPageHostile)
#include "tst_songpage_hostile.moc"

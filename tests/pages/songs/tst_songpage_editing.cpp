// Song and setlist editing through the page's widgets: selections that write
// nothing, preset and song assignment by a double click, the slot tempo, and
// the two title fields.
#include <QClipboard>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "SongPage.h"

using namespace Module1;
using drive::Column;
using songtest::SongPage;
using support::ByteChange;

namespace {

// Every slot of every song gets `codes`, the count byte `count`.
void SetTempoCodes(const QList<int>& codes, int count)
{
    // Byte 43 of the global record is the number of preset slots a song shows, so it decides how
    // many rows Lbx_SsPstInSng gets.
    DataGlb[43] = static_cast<uint8_t>(count);
    // A slot takes three bytes: the preset number, high byte first, then the tempo code. Slot j
    // therefore keeps its code at 3 * j + 2, from byte 2 for slot 0 to byte 17 for slot 5, just
    // before the title at 18. All six slots are filled whatever the count, so `codes` must hold
    // six entries.
    for (int s = 0; s < 870; ++s)
        for (int j = 0; j < 6; ++j)
            DataSng[s][3 * j + 2] = static_cast<uint8_t>(codes[j]);
}

// Copies n raw bytes, blanks and zeros included, so a stored title can be compared whole, with its
// padding.
QByteArray Bytes(const uint8_t* p, int n)
{
    return QByteArray(reinterpret_cast<const char*>(p), n);
}

}  // namespace

// Each test builds its own SongPage, some with a lambda that alters the image, and drives the
// widgets of f.page. Most take a snapshot, make a gesture and compare ChangedBytes with an exact
// list, which catches a stray write as well as a missing one.
class TestSongPageEditing : public QObject {
    Q_OBJECT

private slots:
    void selectionsWriteNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("codes");
        // Code 39 is row 0 of the tempo popup, "Global"; the codes 40 to 211 follow as rows 1 to
        // 172.
        QTest::newRow("default image") << 3 << QList<int>{39, 39, 39, 39, 39, 39};
        QTest::newRow("tempo codes, count 6") << 6 << QList<int>{40, 120, 209, 210, 211, 39};
        // Only the first three codes are reached by clicks here. The last three sit in slots
        // beyond the count, which must stay as they are too.
        QTest::newRow("the other codes, count 3") << 3 << QList<int>{211, 210, 100, 40, 41, 42};
        // With no slot rows the inner click loop is skipped, and the song clicks alone must reset
        // the slot row and write nothing.
        QTest::newRow("count 0") << 0 << QList<int>{120, 130, 140, 150, 160, 170};
    }

    void selectionsWriteNothing()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, codes);
        SongPage f([&] { SetTempoCodes(codes, count); });
        Ctn_Ss& p = f.page;
        // A slot row left from an earlier, larger count.
        p.RowPstInSng = 5;
        // Taken after the lambda has set the tempo codes, so those bytes do not count as changes.
        const std::vector<uint8_t> before = support::Snapshot();

        // The walk starts away from row 0 and returns to it last, so each click really changes the
        // selected song.
        for (int song : {12, 3, 869, 0}) {
            drive::ClickCell(p.Lbx_SsSng, song);
            QCOMPARE(p.RowSng, song);
            // The first pass is the telling one: it finds the 5 planted above. Later passes start
            // from slot 0 anyway, because the loop below ends there.
            QCOMPARE(p.RowPstInSng, 0);
            QCOMPARE(p.Lbx_SsPstInSng->RowCount(), count);
            // Counting down makes each click a change of row, since the song click has just made
            // slot 0 current.
            for (int j = count - 1; j >= 0; --j) {
                drive::ClickCell(p.Lbx_SsPstInSng, j);
                QCOMPARE(p.RowPstInSng, j);
                // The popup row is the code less 39: code 120 selects row 81, code 211 the last
                // row, 172.
                QCOMPARE(p.Dcb_SngBpm->SelectedRowIndex(), codes[j] - 39);
                // In the default image slot j holds preset j, so the same row is selected in the
                // list of available presets.
                QCOMPARE(p.Lbx_SsAvPst->SelectedRowIndex(), j);
            }
        }
        for (int setlist : {3, 63, 0}) {
            drive::ClickCell(p.Lbx_SsSet, setlist);
            QCOMPARE(p.RowSet, setlist);
            for (int slot : {7, 55, 0}) {
                drive::ClickCell(p.Lbx_SsSngInSet, slot);
                QCOMPARE(p.RowSngInSet, slot);
                // By default a setlist's slot also holds the song of its own number, slot 55 song
                // 55.
                QCOMPARE(p.Lbx_SsAvSng->SelectedRowIndex(), slot);
            }
        }
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
    }

    // The song handler's nested steps: the tempo row is chosen only with
    // slot 0 current; the setlist handler's slot step finds the slots filled.
    void nestedOrder()
    {
        SongPage f([] {
            DataSng[12][2] = 150;
            // Song numbers are stored high byte first: 1 * 256 + 144 = 400.
            DataSet[3][0] = 1; DataSet[3][1] = 144;  // setlist 3, slot 0: song 400
        });
        Ctn_Ss& p = f.page;
        // This click and the next leave both slot lists off row 0, so the checks below can tell a
        // reset from a row that never moved.
        drive::ClickCell(p.Lbx_SsPstInSng, 2);
        drive::ClickCell(p.Lbx_SsSngInSet, 5);
        QList<int64_t> slotAtTempo;
        // Records which slot was current at each tempo change, which the final state alone would
        // not show.
        connect(p.Dcb_SngBpm, &fw::PopupMenu::SelectionChanged, this, [&] { slotAtTempo << p.RowPstInSng; });
        QList<int64_t> seenBySlotHandler;
        // Reads the page's state during the signal itself: the slot's number must be filled in and
        // the matching available song already selected.
        connect(p.Lbx_SsSngInSet, &fw::ListBox::Change, this, [&] {
            seenBySlotHandler << p.NrSngInSet[0] << p.Lbx_SsAvSng->SelectedRowIndex();
        });

        drive::ClickCell(p.Lbx_SsSng, 12);
        drive::ClickCell(p.Lbx_SsSet, 3);

        // An empty record would pass the next comparison, which only checks that the recorded
        // slots are all 0.
        QVERIFY(!slotAtTempo.isEmpty());
        QCOMPARE(slotAtTempo, QList<int64_t>(slotAtTempo.size(), 0));
        QCOMPARE(p.Dcb_SngBpm->SelectedRowText(), QStringLiteral("150"));
        // One pair means that Change came exactly once over both clicks.
        QCOMPARE(seenBySlotHandler, (QList<int64_t>{400, 400}));
        QCOMPARE(p.RowSngInSet, 0);
        QCOMPARE(p.Txf_SsSetTtl->Text(), QStringLiteral("Setlist.04"));
        // Numbers are shown counted from 1, so the stored 400 reads as S.401.
        QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(0, 1), QStringLiteral(" = (S.401)  Song.401"));
    }

    // Preset slot 2 of song 12 (preset 2 by default), song slot 5 of
    // setlist 2 (song 5), the tempo of slot 1 of song 12 (stored 120).
    void assignments_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("high");  // stored bytes; for a tempo only `low`, the code
        QTest::addColumn<int>("low");
        QTest::addColumn<QString>("text");
        // The rows lie around the step from one byte to two: 255 is 0, 255 and 256 is 1, 0. The
        // last row, 869, is 3 * 256 + 101.
        for (const auto& [row, high, low] : {std::tuple{0, 0, 0}, {255, 0, 255}, {256, 1, 0}, {300, 1, 44}, {869, 3, 101}}) {
            // The shown number is one more than the row and padded to three digits: row 0 gives
            // "001", row 869 gives "870".
            const QString n = QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'));
            QTest::addRow("preset %d", row) << "preset" << row << high << low << " = (P." + n + ")  Preset." + n;
            QTest::addRow("song %d", row) << "song" << row << high << low << " = (S." + n + ")  Song." + n;
        }
        // Both ends of the popup and the rows beside them, each with code = row + 39. The -1 fills
        // the unused `high` column.
        for (const auto& [row, code] : {std::pair{0, 39}, {1, 40}, {170, 209}, {171, 210}, {172, 211}})
            QTest::addRow("tempo row %d", row) << "tempo" << row << -1 << code << QString();
    }

    void assignments()
    {
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(QString, text);
        // Byte 5 is the tempo code of slot 1, 3 * 1 + 2.
        SongPage f([] { DataSng[12][5] = 120; });
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSng, 12);
        drive::ClickCell(p.Lbx_SsSet, 2);
        const std::vector<uint8_t> before = support::Snapshot();
        QList<ByteChange> expected;
        // Called before the gesture, with the byte as it stands.
        auto expect = [&](int area, int item, int offset, int value) {
            const uint8_t old = area == 1 ? DataSng[item][offset] : DataSet[item][offset];
            // ChangedBytes lists only bytes that differ, so a byte that already has the value must
            // be left out. Song row 0 put in slot 5 changes the low byte from 5 to 0, while the
            // high byte is 0 before and after.
            if (old != value)
                expected << ByteChange{area, item, offset, old, value};
        };

        if (kind == "preset") {
            // Slot 2 starts at byte 3 * 2 = 6. Its tempo code at byte 8 is not expected to change,
            // which the "Global" check below confirms on screen.
            expect(1, 12, 6, high);
            expect(1, 12, 7, low);
            drive::ClickCell(p.Lbx_SsPstInSng, 2);
            f.DoubleClick(p.Lbx_SsAvPst, row);
            QCOMPARE(p.Lbx_SsPstInSng->CellTextAt(2, 1), text);
            QCOMPARE(p.Lbx_SsPstInSng->CellTextAt(2, 0), QStringLiteral(" P.3"));
            QCOMPARE(p.NrPstInSng[2], row);
            QCOMPARE(p.RowAvPst, row);
            QCOMPARE(p.Lbx_SsPstInSng->SelectedRowIndex(), 2);
            QCOMPARE(p.Dcb_SngBpm->SelectedRowText(), QStringLiteral("Global"));
        } else if (kind == "song") {
            // Setlist slots take two bytes each, so slot 5 starts at byte 10.
            expect(2, 2, 10, high);
            expect(2, 2, 11, low);
            drive::ClickCell(p.Lbx_SsSngInSet, 5);
            f.DoubleClick(p.Lbx_SsAvSng, row);
            QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(5, 1), text);
            QCOMPARE(p.NrSngInSet[5], row);
            QCOMPARE(p.RowAvSng, row);
            QCOMPARE(p.Lbx_SsSngInSet->SelectedRowIndex(), 5);
            // Putting a song into a setlist changes no setlist title, so the main window must not
            // be told of anything.
            QVERIFY(f.main.calls.isEmpty());
        } else {
            drive::ClickCell(p.Lbx_SsPstInSng, 1);
            QCOMPARE(p.Dcb_SngBpm->SelectedRowText(), QStringLiteral("120"));
            // The click above only selects the slot, so the byte still holds 120 when its old
            // value is read here.
            expect(1, 12, 5, low);
            support::PickAsUser(p.Dcb_SngBpm, row);
        }
        QCOMPARE(support::ChangedBytes(before), expected);
    }

    // A double click with no row selected takes the last row, even while the
    // page is busy; only the assignment waits for the page.
    void doubleClickWithoutSelection()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsPstInSng, 1);
        drive::ClickCell(p.Lbx_SsSngInSet, 9);

        std::vector<uint8_t> before = support::Snapshot();
        p.SsDisplaying = 1;
        p.Lbx_SsAvPst->SetSelectedRowIndex(-1);
        // The handler is called directly because a real double click would first select the row
        // under the mouse.
        p.Lbx_SsAvPst_DoubleClick();
        p.Lbx_SsAvSng->SetSelectedRowIndex(-1);
        p.Lbx_SsAvSng_DoubleClick();
        p.SsDisplaying = 0;
        QCOMPARE(p.Lbx_SsAvPst->SelectedRowIndex(), 869);
        QCOMPARE(p.Lbx_SsAvSng->SelectedRowIndex(), 869);
        // Both lists have moved to row 869, yet nothing was assigned.
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});

        // The busy pass left row 869 selected, so the selection has to be cleared again to reach
        // the same case.
        p.Lbx_SsAvPst->SetSelectedRowIndex(-1);
        p.Lbx_SsAvPst_DoubleClick();
        p.Lbx_SsAvSng->SetSelectedRowIndex(-1);
        p.Lbx_SsAvSng_DoubleClick();
        // Row 869 is stored as 3, 101. Slot 1 of song 0 starts at byte 3 and held preset 1; slot 9
        // of setlist 0 starts at byte 18 and held song 9.
        QCOMPARE(support::ChangedBytes(before),
                 (QList<ByteChange>{{1, 0, 3, 0, 3}, {1, 0, 4, 1, 101}, {2, 0, 18, 0, 3}, {2, 0, 19, 9, 101}}));
        QCOMPARE(p.Lbx_SsPstInSng->CellTextAt(1, 1), QStringLiteral(" = (P.870)  Preset.870"));
        QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(9, 1), QStringLiteral(" = (S.870)  Song.870"));
    }

    // While the page is busy its selection, tempo and double-click handlers
    // do nothing; the title fields still store.
    void busyPageStoresNothing()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        const std::vector<uint8_t> before = support::Snapshot();
        p.SsDisplaying = 1;
        drive::ClickCell(p.Lbx_SsSng, 7);
        drive::ClickCell(p.Lbx_SsPstInSng, 2);
        // Row 50 would store code 89 if the page were not busy.
        support::PickAsUser(p.Dcb_SngBpm, 50);
        f.DoubleClick(p.Lbx_SsAvPst, 400);
        drive::ClickCell(p.Lbx_SsSet, 4);
        drive::ClickCell(p.Lbx_SsSngInSet, 6);
        f.DoubleClick(p.Lbx_SsAvSng, 500);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        // The current rows must stay at 0 as well. A row that moved while the page was busy would
        // send the next edit to another record.
        QCOMPARE((QList<int64_t>{p.RowSng, p.RowPstInSng, p.RowSet, p.RowSngInSet, p.RowAvPst, p.RowAvSng}),
                 (QList<int64_t>{0, 0, 0, 0, 0, 0}));

        // The title goes to song 0, not song 7, because the busy page ignored the click on row 7.
        f.Type(p.Txf_SsSngTtl, QStringLiteral("X"));
        p.SsDisplaying = 0;
        QCOMPARE(Bytes(DataSng[0] + 18, 16), QByteArray("X               "));
    }

    // The title rule, for a song title and a setlist title alike.
    void titleRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Intro" << QByteArray("Intro           ") << "Intro";
        // The stored bytes keep the blanks in front, while the title array and the lists show the
        // trimmed text.
        QTest::newRow("leading blanks kept, shown trimmed") << "  Intro" << QByteArray("  Intro         ") << "Intro";
        QTest::newRow("brace") << "A{B" << QByteArray("A*B             ") << "A*B";
        // The accented letter becomes a single asterisk: the rule works by character, not by UTF-8
        // byte.
        QTest::newRow("accent") << QStringLiteral("Caf\u00e9") << QByteArray("Caf*            ") << "Caf*";
        QTest::newRow("tilde, z and blank") << "~z x" << QByteArray("*z x            ") << "*z x";
        QTest::newRow("cleared") << "" << QByteArray(16, ' ') << "";
        // Fills the field exactly, so there is no padding and a write one byte too long would show
        // up as a change outside the title.
        QTest::newRow("sixteen") << "Intro Set 123456" << QByteArray("Intro Set 123456") << "Intro Set 123456";
    }

    void titleRule()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        SongPage f;
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSng, 12);
        drive::ClickCell(p.Lbx_SsSet, 3);
        const std::vector<uint8_t> before = support::Snapshot();

        f.Type(p.Txf_SsSngTtl, typed);
        // A song's title follows its six slots of three bytes, hence offset 18.
        QCOMPARE(Bytes(DataSng[12] + 18, 16), stored);
        QCOMPARE(TtlSng[12], shown);
        QCOMPARE(p.Lbx_SsSng->CellTextAt(12, 1), shown);
        QCOMPARE(p.Lbx_SsAvSng->CellTextAt(12, 1), shown);
        // The field keeps what was typed, even where the stored title has an asterisk or the lists
        // show it trimmed.
        QCOMPARE(p.Txf_SsSngTtl->Text(), typed);

        // Drops the calls made so far, so that those checked below come from typing the setlist
        // title.
        f.main.calls.clear();
        f.Type(p.Txf_SsSetTtl, typed);
        // A setlist's title follows its 56 slots of two bytes, hence offset 112.
        QCOMPARE(Bytes(DataSet[3] + 112, 16), stored);
        QCOMPARE(TtlSet[3], shown);
        QCOMPARE(p.Lbx_SsSet->CellTextAt(3, 1), shown);
        QCOMPARE(p.Txf_SsSetTtl->Text(), typed);
        // Without this the comparison below would also hold for an empty list of calls.
        QVERIFY(!f.main.calls.isEmpty());
        // Once per key release (Ctrl+A and Delete included), always for setlist 3.
        QCOMPARE(f.main.calls, QStringList(f.main.calls.size(), QStringLiteral("ChangeSetTtl(3)")));

        // Only the two title fields changed.
        for (const ByteChange& c : support::ChangedBytes(before))
            QVERIFY((c.area == 1 && c.item == 12 && c.offset >= 18 && c.offset < 34)
                    || (c.area == 2 && c.item == 3 && c.offset >= 112));
    }

    // A paste from the field's own menu is stored like typed text.
    void titleWithoutAKey()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSng, 4);
        drive::ClickCell(p.Lbx_SsSet, 5);
        QApplication::clipboard()->setText(QStringLiteral("Pasted~"));
        for (fw::TextField* field : {p.Txf_SsSngTtl, p.Txf_SsSetTtl}) {
            // Empties the field so that the paste replaces the default title instead of adding to
            // it.
            field->SetText(QString());
            // Qt hands the menu over to the caller, so the unique_ptr deletes it after each field.
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            for (QAction* a : menu->actions())
                if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
                    a->trigger();
        }
        QCOMPARE(Bytes(DataSng[4] + 18, 16), QByteArray("Pasted*         "));
        QCOMPARE(p.Lbx_SsSng->CellTextAt(4, 1), QStringLiteral("Pasted*"));
        QCOMPARE(Bytes(DataSet[5] + 112, 16), QByteArray("Pasted*         "));
        QCOMPARE(TtlSet[5], QStringLiteral("Pasted*"));
        // Exactly one call: neither emptying the fields by SetText nor the song title's paste may
        // add another.
        QCOMPARE(f.main.calls, QStringList{QStringLiteral("ChangeSetTtl(5)")});
    }

    // Every slot of the shown setlist that holds the song follows its title;
    // a key that changes nothing rewrites the same.
    void songTitleInTheShownSetlist()
    {
        SongPage f([] {
            // Song 12 goes into slots 4 and 40 besides slot 12, where it is by default, so one
            // title has three rows to update.
            for (int slot : {4, 40}) {
                DataSet[0][2 * slot] = 0;
                DataSet[0][2 * slot + 1] = 12;
            }
        });
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSng, 12);
        // Read before typing, so the rows of other songs are checked to stay the same.
        QStringList expected = Column(p.Lbx_SsSngInSet, 1);
        f.Type(p.Txf_SsSngTtl, QStringLiteral("Solo"));
        expected[4] = expected[12] = expected[40] = QStringLiteral(" = (S.013)  Solo");
        QCOMPARE(Column(p.Lbx_SsSngInSet, 1), expected);

        // The Left key moves only the cursor, but its release still reaches the title handler.
        QTest::keyClick(p.Txf_SsSngTtl, Qt::Key_Left);
        QCOMPARE(Column(p.Lbx_SsSngInSet, 1), expected);
        QCOMPARE(TtlSng[12], QStringLiteral("Solo"));

        // Another setlist shows the new title when it is chosen.
        drive::ClickCell(p.Lbx_SsSet, 6);
        QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(12, 1), QStringLiteral(" = (S.013)  Solo"));
    }
};

QTEST_MAIN(TestSongPageEditing)
#include "tst_songpage_editing.moc"

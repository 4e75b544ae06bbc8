// Song and setlist copy through "Copy To", the copy dialog and the copy poll
// timers: what moves, what is shown, what is reported, and every way a copy
// does not happen.
#include <QtTest>

#include "SongPage.h"
#include "dialogs/WindowCopy.h"
#include "support/FrameworkDrivers.h"

using namespace Module1;
using drive::Column;
using songtest::SongPage;
using support::ByteChange;
using RunModes = fw::Timer::RunModes;

namespace {

// Drives song and setlist copies from the "Copy To" menu item through the dialog to the poll timer
// that carries them out. The dialog and the poll meet in the Module1 globals: CopyDone is 0 while
// no answer is in, 1 after a cancel or close and 2 after a confirmation, and the tick that acts on
// an answer puts it back to 0. Each test queues its answer before it triggers the menu action,
// then either waits for the timer to switch itself off or calls the tick directly. Results are
// checked as byte differences against a snapshot, as list texts and as the calls recorded on the
// main window.
enum class Answer { Copy, Cancel, Close };

// Answers the copy dialog once it is open: `row` chosen, then `answer`.
void AnswerDialog(Answer answer, int row = 0)
{
    // A zero timer fires only when an event loop next runs, which here is while the menu action
    // has the dialog open. The values are captured by copy because this function has returned by
    // then.
    QTimer::singleShot(0, [=] {
        WindowCopy* w = WindowCopy::Instance();
        w->Lbx_Copy->SetSelectedRowIndex(row);
        if (answer == Answer::Copy)
            w->Btn_Copy_Action();
        else if (answer == Answer::Cancel)
            w->Btn_Cancel_Action();
        else
            w->close();
    });
}

// Lists the bytes a copy of the first `n` bytes of `now` over `before` must change; bytes that
// already agree are left out. It reads the live arrays, so it has to run before the copy
// overwrites the destination.
QList<ByteChange> RecordChanges(int area, int item, const uint8_t* before, const uint8_t* now, int n)
{
    QList<ByteChange> out;
    for (int i = 0; i < n; ++i)
        if (before[i] != now[i])
            out << ByteChange{area, item, i, before[i], now[i]};
    return out;
}

}  // namespace

class TestSongPageCopy : public QObject {
    Q_OBJECT

private slots:
    // Song 870 onto song 1, which fills three slots of the shown setlist.
    void songCopy()
    {
        SongPage f([] {
            // The pattern repeats every three bytes: 0, 41, 102, then 0, 44, 105, up to byte 17.
            // The title follows in bytes 18 to 33.
            for (int i = 0; i < 18; ++i)
                DataSng[869][i] = static_cast<uint8_t>(i % 3 == 2 ? 100 + i : i % 3 == 0 ? 0 : 40 + i);
            StoreTitle(DataSng[869] + 18, QStringLiteral("Ballad"));
            // Bytes 34 to 63 lie behind the title and are not copied. Source and destination get
            // different fillings so that a copy running past byte 33 would show up as extra
            // changes.
            std::fill(DataSng[869] + 34, DataSng[869] + 64, uint8_t(0xAB));
            std::fill(DataSng[0] + 34, DataSng[0] + 64, uint8_t(0x11));
            // A slot takes two bytes, so slot 10 is bytes 20 and 21, and zero in both names song
            // 1. Slot 0 shows song 1 as well, which makes the three slots checked below.
            for (int slot : {10, 20}) {
                DataSet[0][2 * slot] = 0;
                DataSet[0][2 * slot + 1] = 0;
            }
        });
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSng, 869);
        // Taken after the click, so that whatever selecting a row may write is not counted as part
        // of the copy.
        const std::vector<uint8_t> before = support::Snapshot();
        const QStringList slotRows = Column(p.Lbx_SsPstInSng, 1);
        QList<ByteChange> expected = RecordChanges(1, 0, DataSng[0], DataSng[869], 34);

        AnswerDialog(Answer::Copy, 0);
        p.Lbx_SsSng_ContextualMenuAction(QStringLiteral("Copy To"));
        QCOMPARE(CopyWhat, 1);
        // The answer is already in when the menu action returns, but nothing is copied until the
        // poll ticks.
        QCOMPARE(CopyDone, 2);
        QCOMPARE(p.Tmr_CopySng->RunMode(), RunModes::Multiple);
        QCOMPARE(p.Tmr_CopySng->Period(), 50);
        // Keeps the event loop running so the real timer can tick; the poll switching itself off
        // marks the end of the copy.
        QTRY_COMPARE(p.Tmr_CopySng->RunMode(), RunModes::Off);

        QCOMPARE(support::ChangedBytes(before), expected);
        QCOMPARE(TtlSng[0], QStringLiteral("Ballad"));
        QCOMPARE(p.Lbx_SsSng->CellTextAt(0, 1), QStringLiteral("Ballad"));
        QCOMPARE(p.Lbx_SsAvSng->CellTextAt(0, 1), QStringLiteral("Ballad"));
        for (int slot : {0, 10, 20})
            QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(slot, 1), QStringLiteral(" = (S.001)  Ballad"));
        // A slot holding another song keeps its text.
        QCOMPARE(p.Lbx_SsSngInSet->CellTextAt(1, 1), QStringLiteral(" = (S.002)  Song.002"));
        // The preset rows belong to the selected song 870, the source, so a copy onto song 1 must
        // not alter them.
        QCOMPARE(Column(p.Lbx_SsPstInSng, 1), slotRows);
        QCOMPARE(p.Txf_SsSngTtl->Text(), QStringLiteral("Ballad"));  // song 870's own, as shown before
        QCOMPARE(f.main.calls, (QStringList{"SetStatus(Copy completed)", "ResetConnect()"}));
        QCOMPARE(CopyDone, 0);
        QCOMPARE(CopyArea, 0);
    }

    // Setlist 2 onto setlist 9: all 128 bytes, and the global page is told.
    void setlistCopy()
    {
        SongPage f([] {
            // Even bytes become 2 and odd bytes run down from 199 at byte 1 to 89 at byte 111; the
            // title fills bytes 112 to 127.
            for (int i = 0; i < 112; ++i)
                DataSet[1][i] = static_cast<uint8_t>(i % 2 ? 200 - i : 2);
            StoreTitle(DataSet[1] + 112, QStringLiteral("Encore"));
        });
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSet, 1);
        const std::vector<uint8_t> before = support::Snapshot();
        const QStringList slotRows = Column(p.Lbx_SsSngInSet, 1);
        const QList<ByteChange> expected = RecordChanges(2, 8, DataSet[8], DataSet[1], 128);

        AnswerDialog(Answer::Copy, 8);
        p.Lbx_SsSet_ContextualMenuAction(QStringLiteral("Copy To"));
        QCOMPARE(CopyWhat, 2);
        QTRY_COMPARE(p.Tmr_CopySet->RunMode(), RunModes::Off);

        QCOMPARE(support::ChangedBytes(before), expected);
        QCOMPARE(TtlSet[8], QStringLiteral("Encore"));
        QCOMPARE(p.Lbx_SsSet->CellTextAt(8, 1), QStringLiteral("Encore"));
        // The slots shown are those of setlist 2, which stays selected, so writing setlist 9
        // leaves them alone.
        QCOMPARE(Column(p.Lbx_SsSngInSet, 1), slotRows);
        QCOMPARE(p.Txf_SsSetTtl->Text(), QStringLiteral("Encore"));
        QCOMPARE(p.Lbx_SsSet->SelectedRowIndex(), 1);
        // The index passed is the zero-based destination, and the title change is told before the
        // status.
        QCOMPARE(f.main.calls, (QStringList{"ChangeSetTtl(8)", "SetStatus(Copy completed)", "ResetConnect()"}));
    }

    // CANCEL, the window closed, or an answer found on the tick that is
    // neither cancelled nor confirmed, which ends the poll as on the preset
    // and switch pages.
    void notCopied_data()
    {
        QTest::addColumn<bool>("setlist");
        QTest::addColumn<int>("answer");
        QTest::addColumn<qint64>("onTheTick");  // CopyDone when the tick runs; 0: the dialog's own
        QTest::newRow("song, CANCEL") << false << int(Answer::Cancel) << qint64(0);
        QTest::newRow("song, window closed") << false << int(Answer::Close) << qint64(0);
        QTest::newRow("setlist, CANCEL") << true << int(Answer::Cancel) << qint64(0);
        QTest::newRow("setlist, window closed") << true << int(Answer::Close) << qint64(0);
        // None of these is 0, 1 or 2. The dialog is still confirmed in these rows; the test then
        // overwrites its answer.
        for (const qint64 odd : {qint64(3), qint64(255), qint64(-1)}) {
            QTest::addRow("song, CopyDone %lld", odd) << false << int(Answer::Copy) << odd;
            QTest::addRow("setlist, CopyDone %lld", odd) << true << int(Answer::Copy) << odd;
        }
    }

    void notCopied()
    {
        QFETCH(bool, setlist);
        QFETCH(int, answer);
        QFETCH(qint64, onTheTick);
        SongPage f;
        Ctn_Ss& p = f.page;
        // A known status beforehand lets the last check show that an abandoned copy leaves it as
        // it was.
        f.main.status = QStringLiteral("Connected");
        const std::vector<uint8_t> before = support::Snapshot();
        const QStringList songs = Column(p.Lbx_SsSng, 1), sets = Column(p.Lbx_SsSet, 1);

        AnswerDialog(Answer(answer), 5);
        if (setlist)
            p.Lbx_SsSet_ContextualMenuAction(QStringLiteral("Copy To"));
        else
            p.Lbx_SsSng_ContextualMenuAction(QStringLiteral("Copy To"));
        fw::Timer* poll = setlist ? p.Tmr_CopySet : p.Tmr_CopySng;
        // The poll is started even after a cancel; it is the tick that finds out there is nothing
        // to copy.
        QCOMPARE(poll->RunMode(), RunModes::Multiple);
        // Replaced before the tick looks at it. Otherwise the dialog's own answer stands, and
        // CANCEL and closing the window must both have left 1.
        if (onTheTick != 0)
            CopyDone = onTheTick;
        else
            QCOMPARE(CopyDone, 1);
        // Called directly, so the outcome does not depend on when the 50 ms timer fires.
        setlist ? p.Tmr_CopySet_Action() : p.Tmr_CopySng_Action();  // the first tick

        QCOMPARE(poll->RunMode(), RunModes::Off);
        QCOMPARE(CopyDone, 0);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        QCOMPARE(Column(p.Lbx_SsSng, 1), songs);
        QCOMPARE(Column(p.Lbx_SsSet, 1), sets);
        QCOMPARE(f.main.calls, QStringList{});
        QCOMPARE(f.main.status, QStringLiteral("Connected"));
    }

    // The copy takes the row selected when it runs; another item of the menu
    // starts nothing; a copy onto itself is carried out and reported.
    void sourceAndItems()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsSng, 2);
        AnswerDialog(Answer::Copy, 20);
        QVERIFY(p.Lbx_SsSng_ContextualMenuAction(QStringLiteral("Copy To")));
        // The selection moves from song 3 to song 6 between the confirmation and the tick, so the
        // title found at row 20 tells which of the two was read.
        drive::ClickCell(p.Lbx_SsSng, 5);
        p.Tmr_CopySng_Action();
        QCOMPARE(TtlSng[20], QStringLiteral("Song.006"));
        // The title starts at byte 18, so in "Song.006" the first digit is byte 23 and the last is
        // byte 25.
        QCOMPARE(DataSng[20][23], uint8_t('0'));
        QCOMPARE(DataSng[20][25], uint8_t('6'));

        // Any other item is not this page's: the menu goes on with it.
        for (const QString& item : {QStringLiteral("Paste"), QStringLiteral("copy to"), QString()}) {
            // False hands the item back to the menu. The match is exact, so "copy to" in lower
            // case is refused like an empty text.
            QVERIFY(!p.Lbx_SsSet_ContextualMenuAction(item));
            QVERIFY(!p.Lbx_SsSng_ContextualMenuAction(item));
        }
        QCOMPARE(p.Tmr_CopySet->RunMode(), RunModes::Off);
        QCOMPARE(p.Tmr_CopySng->RunMode(), RunModes::Off);

        // The song copy above has recorded its own calls, which would otherwise be mixed with
        // those of the setlist copy.
        f.main.calls.clear();
        const std::vector<uint8_t> before = support::Snapshot();
        drive::ClickCell(p.Lbx_SsSet, 63);
        AnswerDialog(Answer::Copy, 63);
        p.Lbx_SsSet_ContextualMenuAction(QStringLiteral("Copy To"));
        p.Tmr_CopySet_Action();
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        QCOMPARE(f.main.calls, (QStringList{"ChangeSetTtl(63)", "SetStatus(Copy completed)", "ResetConnect()"}));
    }

    // A context click on either list offers "Copy To" alone, wherever it
    // falls, and leaves the selection, which is the copy's source.
    void contextClick()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        ScriptedMenus menus;
        drive::ClickCell(p.Lbx_SsSng, 2);
        drive::ClickCell(p.Lbx_SsSet, 3);
        menus.Choose(QStringLiteral("Copy To"));
        AnswerDialog(Answer::Copy, 30);
        // Row 7 is clicked while row 2 is selected. The copy must yield Song.003 from the
        // selection, not Song.008 from the row under the pointer.
        f.RightClick(p.Lbx_SsSng, 7);
        // The first copy has to finish before the second starts, since both use the same handshake
        // globals.
        QTRY_COMPARE(p.Tmr_CopySng->RunMode(), RunModes::Off);
        menus.Choose(QStringLiteral("Copy To"));
        AnswerDialog(Answer::Copy, 40);
        f.RightClick(p.Lbx_SsSet, 9);
        QTRY_COMPARE(p.Tmr_CopySet->RunMode(), RunModes::Off);

        QCOMPARE(menus.Menus().size(), 2);
        for (const ScriptedMenus::Shown& m : menus.Menus())
            QCOMPARE(m.items, QStringList{QStringLiteral("Copy To")});
        QCOMPARE(menus.UnexpectedCount(), 0);
        QCOMPARE(p.Lbx_SsSng->SelectedRowIndex(), 2);
        QCOMPARE(p.Lbx_SsSet->SelectedRowIndex(), 3);
        QCOMPARE(TtlSng[30], QStringLiteral("Song.003"));
        QCOMPARE(TtlSet[40], QStringLiteral("Setlist.04"));
    }

    // A handshake that names no record stops the poll and copies nothing.
    void handshakeChecked_data()
    {
        QTest::addColumn<bool>("setlist");
        QTest::addColumn<qint64>("destination");
        // Songs run from 0 to 869, so 870 is the first index past the end.
        QTest::newRow("song 870") << false << qint64(870);
        QTest::newRow("song -1") << false << qint64(-1);
        QTest::newRow("setlist 64") << true << qint64(64);
        QTest::newRow("setlist 255") << true << qint64(255);
    }

    void handshakeChecked()
    {
        QFETCH(bool, setlist);
        QFETCH(qint64, destination);
        SongPage f;
        Ctn_Ss& p = f.page;
        const std::vector<uint8_t> before = support::Snapshot();
        fw::Timer* poll = setlist ? p.Tmr_CopySet : p.Tmr_CopySng;
        // Sets up by hand the state a confirmed dialog leaves, because the destination must be one
        // that the dialog's list does not offer.
        poll->SetRunMode(RunModes::Multiple);
        CopyDone = 2;
        CopyAdd = destination;
        setlist ? p.Tmr_CopySet_Action() : p.Tmr_CopySng_Action();
        QCOMPARE(poll->RunMode(), RunModes::Off);
        QCOMPARE(CopyDone, 0);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        QCOMPARE(f.main.calls, QStringList{});

        // A pending answer leaves the poll running.
        poll->SetRunMode(RunModes::Multiple);
        // CopyDone is still 0 from the tick before, which means no answer yet, so this tick must
        // neither copy nor stop the timer.
        setlist ? p.Tmr_CopySet_Action() : p.Tmr_CopySng_Action();
        QCOMPARE(poll->RunMode(), RunModes::Multiple);
        poll->SetRunMode(RunModes::Off);
    }

    // Copying the shown song or setlist onto itself keeps every byte and is
    // reported like any copy.
    void ontoItself_data()
    {
        QTest::addColumn<bool>("setlist");
        QTest::newRow("song") << false;
        QTest::newRow("setlist") << true;
    }

    void ontoItself()
    {
        QFETCH(bool, setlist);
        SongPage f([] {
            // The leading spaces would be lost if the copy trimmed the title and stored it again,
            // and the byte comparison would show it.
            StoreTitle(DataSng[7] + 18, QStringLiteral("  Same Song"));
            DataSng[7][4] = 200;
            // Byte 40 is outside the 34 bytes a song copy moves and has to keep its value too.
            DataSng[7][40] = 9;
            StoreTitle(DataSet[7] + 112, QStringLiteral("Same Set"));
            DataSet[7][3] = 77;
        });
        Ctn_Ss& p = f.page;
        drive::ClickCell(setlist ? p.Lbx_SsSet : p.Lbx_SsSng, 7);
        const std::vector<uint8_t> before = support::Snapshot();
        const QStringList songs = Column(p.Lbx_SsSng, 1), sets = Column(p.Lbx_SsSet, 1);

        AnswerDialog(Answer::Copy, 7);
        if (setlist)
            p.Lbx_SsSet_ContextualMenuAction(QStringLiteral("Copy To"));
        else
            p.Lbx_SsSng_ContextualMenuAction(QStringLiteral("Copy To"));
        QTRY_COMPARE((setlist ? p.Tmr_CopySet : p.Tmr_CopySng)->RunMode(), RunModes::Off);

        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        QCOMPARE(Column(p.Lbx_SsSng, 1), songs);
        QCOMPARE(Column(p.Lbx_SsSet, 1), sets);
        // Both kinds end with these two calls; a setlist copy reports its title first, even when
        // the title is unchanged.
        QStringList told{"SetStatus(Copy completed)", "ResetConnect()"};
        if (setlist)
            told.prepend(QStringLiteral("ChangeSetTtl(7)"));
        QCOMPARE(f.main.calls, told);
    }
};

QTEST_MAIN(TestSongPageCopy)
#include "tst_songpage_copy.moc"

// The song and setlist page inside the editor: a musician's sessions on it,
// every step a press, a click, a double click, a key, a choice in a popup, a
// drag or a "Copy To", write exactly the bytes of their edits, and SAVE on the
// transfer page puts exactly those bytes into the file. A setlist title
// reaches the global page's Operation Mode entry, a count chosen there sets
// the slots shown here, and a preset renamed on the preset page shows here at
// once.
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <tuple>

#include "SongPage.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "dialogs/WindowCopy.h"
#include "files/DataFile.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlobalSession.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/FrameworkDrivers.h"
#include "support/ImageDiff.h"

using namespace Module1;
using songtest::ChangesBetween;
using drive::Column;
using songtest::In;
using support::ByteChange;
using support::FileChanges;
using support::Pick;
using support::Press;
using support::Retype;

namespace {

// The centre of a row's last cell, the row scrolled into view.
QPoint RowCentre(fw::ListBox* l, int row)
{
    const QModelIndex cell = l->model()->index(row, l->ColumnCount() - 1);
    l->scrollTo(cell);
    return l->visualRect(cell).center();
}

void Click(fw::ListBox* l, int row) { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, row)); }
void DoubleClick(fw::ListBox* l, int row) { QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, row)); }

// A right click on a row through the window, so Qt raises the context-menu event itself.
void RightClick(QWidget* window, fw::ListBox* l, int row)
{
    const QPoint at = l->viewport()->mapTo(window, RowCentre(l, row));
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
}

// The 16 bytes of a title field from `offset`, as byte changes.
void ExpectTitle(QList<ByteChange>& out, int area, int item, int offset, const uint8_t* now, const char* text)
{
    const QByteArray t = QByteArray(text).leftJustified(16, ' ');
    for (int i = 0; i < 16; ++i)
        if (now[offset + i] != uint8_t(t[i]))
            out << ByteChange{area, item, offset + i, now[offset + i], uint8_t(t[i])};
}

// In the order ChangedBytes lists them: area, item, offset.
QList<ByteChange> Sorted(QList<ByteChange> changes)
{
    std::sort(changes.begin(), changes.end(), [](const ByteChange& a, const ByteChange& b) {
        return std::tie(a.area, a.item, a.offset) < std::tie(b.area, b.item, b.offset);
    });
    return changes;
}

// What the copy dialog showed.
struct CopyDialogSeen {
    QString title;
    QString row;
};

// "Copy To" chosen from a right click on row `clickRow` of `list`; the copy
// dialog, once it is up, answered by a click on row `row` and COPY, and the
// copy poll left to run until the status line reports it.
CopyDialogSeen CopyTo(Main* m, fw::ListBox* list, int clickRow, int row)
{
    CopyDialogSeen seen;
    ScriptedMenus menus;
    menus.Choose(QStringLiteral("Copy To"));
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* w = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        poll.stop();
        seen.title = w->windowTitle();
        Click(w->Lbx_Copy, row);
        seen.row = w->Lbx_Copy->CellTextAt(w->Lbx_Copy->SelectedRowIndex(), 0);
        Press(w->Btn_Copy);
    });
    poll.start();
    m->Lbl_Status->SetText(QStringLiteral("Connected"));
    RightClick(m, list, clickRow);
    if (!QTest::qWaitFor([&] { return m->Lbl_Status->Text() == QLatin1String("Copy completed"); }, 2000))
        qWarning("no copy was reported");
    if (menus.Menus().size() != 1 || menus.Menus()[0].items != QStringList{QStringLiteral("Copy To")})
        seen.title = QStringLiteral("(not the one menu with Copy To)");
    return seen;
}

}  // namespace

class TestSongPageMain : public QObject {
    Q_OBJECT

private slots:
    // A new edit, as NEW on the transfer page starts one, and the file it saves.
    void init()
    {
        e = std::make_unique<support::EditorSession>();
        m = e->m;
        s = m->Ctn_Ss1;
        e->NewEdit();
        defaultFile = support::EditorSession::FileOfImage();
    }

    void cleanup()
    {
        QCOMPARE(e->prompts.UnexpectedCount(), 0);
        QCOMPARE(e->prompts.PendingAnswers(), 0);
        e.reset();
    }

    void aSessionOnThePage()
    {
        const std::vector<uint8_t> before = support::Snapshot();
        QList<ByteChange> expected{{8, 0, 40, 0, 3}, {8, 0, 43, 3, 5}};

        // On the global page the unit is set to run setlist 3, five presets a song.
        Press(m->Btn_MainGlb);
        Ctn_Glb* g = m->Ctn_Glb1;
        Click(g->Lbx_GlbOth, 0);
        Pick(g->Dcb_GlbOth, QStringLiteral("Setlist.03"));
        Click(g->Lbx_GlbOth, 3);
        Pick(g->Dcb_GlbOth, QStringLiteral("5"));

        Press(m->Btn_MainSs);
        QCOMPARE(m->Pnl_Main->currentIndex(), 2);
        QVERIFY(s->isVisible());
        // The page of its design, filled.
        const QList<fw::Label*> labels{s->Llb_SsBg1, s->Llb_SsMd1, s->Llb_SsMd2, s->Llb_SsMd3, s->Llb_SsSm1,
                                       s->Llb_SsSm2, s->Llb_SsBg2, s->Llb_SsMd4, s->Llb_SsMd5, s->Llb_SsMd6,
                                       s->Llb_SsSm3, s->Label1,    s->Label2};
        QStringList captions;
        for (const fw::Label* l : labels)
            captions << l->Text();
        QCOMPARE(captions, (QStringList{"SONG", "Song List", "Presets In Song", "Avaiable Presets\r",
                                        "Preset BPM In Song", "Song Title", "SETLIST", "Setlists",
                                        "Songs In Setlist", "Available Songs", "Setlist Title", "Double-click",
                                        "Double-click"}));
        const QList<fw::ListBox*> lists{s->Lbx_SsSng, s->Lbx_SsPstInSng, s->Lbx_SsAvPst,
                                        s->Lbx_SsSet, s->Lbx_SsSngInSet, s->Lbx_SsAvSng};
        QList<int> rows, selected;
        for (const fw::ListBox* l : lists) {
            rows << l->RowCount();
            selected << l->SelectedRowIndex();
        }
        QCOMPARE(rows, (QList<int>{870, 5, 870, 64, 56, 870}));
        QCOMPARE(selected, (QList<int>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(Column(s->Lbx_SsPstInSng, 0), (QStringList{" P.1", " P.2", " P.3", " P.4", " P.5"}));
        QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(4, 1), QStringLiteral(" = (P.005)  Preset.005"));
        QCOMPARE(s->Dcb_SngBpm->RowCount(), 173);
        QCOMPARE(s->Dcb_SngBpm->SelectedRowText(), QStringLiteral("Global"));
        QCOMPARE(s->Txf_SsSngTtl->Text(), QStringLiteral("Song.001"));
        QCOMPARE(s->Txf_SsSetTtl->Text(), QStringLiteral("Setlist.01"));
        QCOMPARE(support::ChangedBytes(before), Sorted(expected));

        expected << ByteChange{1, 11, 4, 1, 44} << ByteChange{1, 11, 5, 39, 120};
        ExpectTitle(expected, 1, 11, 18, DataSng[11], "Chorus");
        expected << ByteChange{2, 2, 13, 6, 99};
        ExpectTitle(expected, 2, 2, 112, DataSet[2], "Tour");

        Click(s->Lbx_SsSng, 11);                 // song 12
        Click(s->Lbx_SsPstInSng, 1);             // slot 2
        DoubleClick(s->Lbx_SsAvPst, 44);         // " P.045"
        QCOMPARE(s->Lbx_SsAvPst->CellTextAt(44, 0), QStringLiteral(" P.045"));
        Pick(s->Dcb_SngBpm, QStringLiteral("120"));
        Retype(s->Txf_SsSngTtl, QStringLiteral("Chorus"));
        Click(s->Lbx_SsSet, 2);                  // setlist 3
        Click(s->Lbx_SsSngInSet, 6);             // slot 7
        DoubleClick(s->Lbx_SsAvSng, 99);         // " S.100"
        Retype(s->Txf_SsSetTtl, QStringLiteral("Tour"));

        QCOMPARE(support::ChangedBytes(before), Sorted(expected));
        QCOMPARE(s->Lbx_SsSng->CellTextAt(11, 1), QStringLiteral("Chorus"));
        QCOMPARE(s->Lbx_SsAvSng->CellTextAt(11, 1), QStringLiteral("Chorus"));
        QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(1, 1), QStringLiteral(" = (P.045)  Preset.045"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(6, 1), QStringLiteral(" = (S.100)  Song.100"));
        QCOMPARE(s->Lbx_SsSet->CellTextAt(2, 1), QStringLiteral("Tour"));
        QCOMPARE(TtlSng[11], QStringLiteral("Chorus"));
        QCOMPARE(TtlSet[2], QStringLiteral("Tour"));
        // The title array was up to date when the main window was told.
        QCOMPARE(m->Ctn_Glb1->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Tour"));

        // Preset 45 renamed on the preset page shows here at once.
        ExpectTitle(expected, 0, 44, 78, DataPst[44], "Lead");
        Press(m->Btn_MainPst);
        Click(m->Ctn_Pst1->Lbx_PstPst, 44);
        Retype(m->Ctn_Pst1->Txf_PstPstTtl, QStringLiteral("Lead"));
        Press(m->Btn_MainSs);
        QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(1, 1), QStringLiteral(" = (P.045)  Lead"));
        QCOMPARE(s->Lbx_SsAvPst->CellTextAt(44, 1), QStringLiteral("Lead"));
        QCOMPARE(s->Lbx_SsSng->SelectedRowIndex(), 11);
        QCOMPARE(support::ChangedBytes(before), Sorted(expected));

        // SAVE writes exactly these bytes.
        const QByteArray file = e->Save(QStringLiteral("songs.zqd"));
        QCOMPARE(file.size(), qsizetype(DataFile::FileSize));
        QCOMPARE(FileChanges(defaultFile, file), Sorted(expected));
    }

    // Drags in the four lists and a copy from each copyable list, each moving
    // exactly its records or slots, then SAVE.
    void dragsAndCopiesThenSave()
    {
        const std::vector<uint8_t> before = support::Snapshot();
        std::vector<uint8_t> want = before;
        auto song = [&](int r) { return In(want, 1, r); };
        auto setlist = [&](int r) { return In(want, 2, r); };

        // The unit runs the first setlist.
        Press(m->Btn_MainGlb);
        Click(m->Ctn_Glb1->Lbx_GlbOth, 0);
        Pick(m->Ctn_Glb1->Dcb_GlbOth, QStringLiteral("Setlist.01"));
        In(want, 8, 0)[40] = 1;

        // Song 3 gets preset 100 with tempo 090 in its third slot, then is
        // dragged to row 10.
        Press(m->Btn_MainSs);
        Click(s->Lbx_SsSng, 2);
        Click(s->Lbx_SsPstInSng, 2);
        Pick(s->Dcb_SngBpm, QStringLiteral("090"));
        DoubleClick(s->Lbx_SsAvPst, 99);
        song(2)[6] = 0;
        song(2)[7] = 99;
        song(2)[8] = 90;
        listdrag::DragRowTo(*s->Lbx_SsSng, 2, 9);
        std::rotate(song(2), song(3), song(10));
        QCOMPARE(support::ChangedBytes(before), ChangesBetween(before, want));
        QCOMPARE(s->Lbx_SsSng->SelectedRowIndex(), 9);
        QCOMPARE(s->Lbx_SsSng->CellTextAt(9, 0), QStringLiteral(" S.010"));
        QCOMPARE(Column(s->Lbx_SsSng, 1).mid(1, 10),
                 (QStringList{"Song.002", "Song.004", "Song.005", "Song.006", "Song.007", "Song.008", "Song.009",
                              "Song.010", "Song.003", "Song.011"}));
        QCOMPARE(Column(s->Lbx_SsAvSng, 1), Column(s->Lbx_SsSng, 1));
        QCOMPARE(s->Txf_SsSngTtl->Text(), QStringLiteral("Song.003"));
        QCOMPARE(Column(s->Lbx_SsPstInSng, 1),
                 (QStringList{" = (P.001)  Preset.001", " = (P.002)  Preset.002", " = (P.100)  Preset.100"}));
        QCOMPARE(s->Lbx_SsPstInSng->SelectedRowIndex(), 0);
        QCOMPARE(s->Dcb_SngBpm->SelectedRowText(), QStringLiteral("Global"));
        // The shown setlist's slots keep their numbers and name the songs now there.
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(2, 1), QStringLiteral(" = (S.003)  Song.004"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(9, 1), QStringLiteral(" = (S.010)  Song.003"));

        // Its third slot dragged to the top of "Presets In Song", tempo and all.
        listdrag::DragRowTo(*s->Lbx_SsPstInSng, 2, 0);
        std::rotate(song(9), song(9) + 6, song(9) + 9);
        QCOMPARE(support::ChangedBytes(before), ChangesBetween(before, want));
        QCOMPARE(Column(s->Lbx_SsPstInSng, 1),
                 (QStringList{" = (P.100)  Preset.100", " = (P.001)  Preset.001", " = (P.002)  Preset.002"}));
        QCOMPARE(s->Lbx_SsPstInSng->SelectedRowIndex(), 0);
        QCOMPARE(s->Dcb_SngBpm->SelectedRowText(), QStringLiteral("090"));
        QCOMPARE(s->Lbx_SsAvPst->SelectedRowIndex(), 99);

        // Setlist 64 gets song 500 in its fifth slot, then is dragged to the top.
        Click(s->Lbx_SsSet, 63);
        Click(s->Lbx_SsSngInSet, 4);
        DoubleClick(s->Lbx_SsAvSng, 499);
        setlist(63)[8] = 1;
        setlist(63)[9] = 243;
        listdrag::DragRowTo(*s->Lbx_SsSet, 63, 0);
        std::rotate(setlist(0), setlist(63), setlist(64));
        QCOMPARE(support::ChangedBytes(before), ChangesBetween(before, want));
        QCOMPARE(s->Lbx_SsSet->SelectedRowIndex(), 0);
        QCOMPARE(Column(s->Lbx_SsSet, 1).mid(0, 3), (QStringList{"Setlist.64", "Setlist.01", "Setlist.02"}));
        QCOMPARE(s->Txf_SsSetTtl->Text(), QStringLiteral("Setlist.64"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(4, 0), QStringLiteral(" S.05"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(4, 1), QStringLiteral(" = (S.500)  Song.500"));
        QCOMPARE(s->Lbx_SsSngInSet->SelectedRowIndex(), 0);
        // The unit's setlist is still the first one, which is now this one.
        QCOMPARE(m->Ctn_Glb1->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Setlist.64"));

        // Its fifth slot dragged down to the eleventh.
        listdrag::DragRowTo(*s->Lbx_SsSngInSet, 4, 10);
        std::rotate(setlist(0) + 8, setlist(0) + 10, setlist(0) + 22);
        QCOMPARE(support::ChangedBytes(before), ChangesBetween(before, want));
        QCOMPARE(s->Lbx_SsSngInSet->SelectedRowIndex(), 10);
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(10, 1), QStringLiteral(" = (S.500)  Song.500"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(4, 1), QStringLiteral(" = (S.006)  Song.007"));
        QCOMPARE(s->Lbx_SsAvSng->SelectedRowIndex(), 499);

        // Song 5, retitled, copied onto song 20 through "Copy To".
        Click(s->Lbx_SsSng, 4);
        Retype(s->Txf_SsSngTtl, QStringLiteral("Verse"));
        StoreTitle(song(4) + 18, QStringLiteral("Verse"));
        CopyDialogSeen seen = CopyTo(m, s->Lbx_SsSng, 30, 19);
        QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Copy completed"));
        std::copy(song(4), song(4) + 34, song(19));
        QCOMPARE(seen.title, QStringLiteral("Copy to Song"));
        QCOMPARE(seen.row, QStringLiteral("  Song.020"));
        QCOMPARE(s->Tmr_CopySng->RunMode(), fw::Timer::RunModes::Off);
        QCOMPARE(support::ChangedBytes(before), ChangesBetween(before, want));
        QCOMPARE(TtlSng[19], QStringLiteral("Verse"));
        QCOMPARE(s->Lbx_SsSng->CellTextAt(19, 1), QStringLiteral("Verse"));
        QCOMPARE(s->Lbx_SsAvSng->CellTextAt(19, 1), QStringLiteral("Verse"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(19, 1), QStringLiteral(" = (S.020)  Verse"));
        QCOMPARE(s->Lbx_SsSng->SelectedRowIndex(), 4);

        // Setlist 2, retitled, copied onto setlist 9.
        Click(s->Lbx_SsSet, 1);
        Retype(s->Txf_SsSetTtl, QStringLiteral("Encore"));
        StoreTitle(setlist(1) + 112, QStringLiteral("Encore"));
        seen = CopyTo(m, s->Lbx_SsSet, 5, 8);
        QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Copy completed"));
        std::copy(setlist(1), setlist(1) + 128, setlist(8));
        QCOMPARE(seen.title, QStringLiteral("Copy to Setlist"));
        QCOMPARE(seen.row, QStringLiteral("  Setlist.09"));
        QCOMPARE(s->Tmr_CopySet->RunMode(), fw::Timer::RunModes::Off);
        QCOMPARE(support::ChangedBytes(before), ChangesBetween(before, want));
        QCOMPARE(TtlSet[8], QStringLiteral("Encore"));
        QCOMPARE(s->Lbx_SsSet->CellTextAt(8, 1), QStringLiteral("Encore"));
        QCOMPARE(s->Lbx_SsSet->SelectedRowIndex(), 1);
        QCOMPARE(m->Ctn_Glb1->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Setlist.64"));

        for (int i = 0; i < 870; ++i)
            QCOMPARE(TtlSng[i], TitleText(DataSng[i] + 18));
        for (int i = 0; i < 64; ++i)
            QCOMPARE(TtlSet[i], TitleText(DataSet[i] + 112));

        const QByteArray file = e->Save(QStringLiteral("songs.zqd"));
        QCOMPARE(file.size(), qsizetype(DataFile::FileSize));
        QCOMPARE(FileChanges(defaultFile, file), ChangesBetween(before, want));
    }

private:
    Main* m = nullptr;
    Ctn_Ss* s = nullptr;
    std::unique_ptr<support::EditorSession> e;
    QByteArray defaultFile;
};

QTEST_MAIN(TestSongPageMain)
#include "tst_songpage_main.moc"

// The main window's page refresh after New, Open, Load and Dump, and the
// notifications that carry an edit on one page to the others.
#include <QtTest>

#include "Drivers.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "pages/ControlArrays.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

#include <random>

using namespace Module1;
using RunModes = fw::Timer::RunModes;

namespace {

// Everything of the transfer page that a refresh must leave alone.
struct TrnState {
    // Seven buttons and the first dump popup, in the order Capture visits them.
    QList<bool> enabled;
    // The rows of all three dump popups, with a "|" after each popup's rows.
    QStringList dumpRows;
    int dump1 = 0, dump2 = 0, dump3 = 0;
    int64_t connectOld = 0;
    bool haveData = false;
    // A new field joins the comparison by itself, but Capture must fill it or it compares equal
    // for nothing.
    bool operator==(const TrnState&) const = default;
};

// Taken before and after a refresh; equal results mean that none of the recorded page state moved.
TrnState Capture(Ctn_Trn* t)
{
    TrnState s;
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* b : {static_cast<QWidget*>(t->Btn_TransOpenF), static_cast<QWidget*>(t->Btn_TransUpdate),
                       static_cast<QWidget*>(t->Btn_TransNew), static_cast<QWidget*>(t->Btn_TransOpen),
                       static_cast<QWidget*>(t->Btn_TransLoad), static_cast<QWidget*>(t->Btn_TransSave),
                       static_cast<QWidget*>(t->Btn_TransDump), static_cast<QWidget*>(t->Dcb_Dump1)})
        s.enabled << b->isEnabled();
    // Without the separator, a row that moved from the end of one popup to the start of the next
    // would go unnoticed.
    for (fw::PopupMenu* d : {t->Dcb_Dump1, t->Dcb_Dump2, t->Dcb_Dump3})
        s.dumpRows << drive::Rows(d) << "|";
    s.dump1 = t->Dcb_Dump1->SelectedRowIndex();
    s.dump2 = t->Dcb_Dump2->SelectedRowIndex();
    s.dump3 = t->Dcb_Dump3->SelectedRowIndex();
    s.connectOld = t->ConnectDeviceOld;
    s.haveData = t->HaveData;
    return s;
}

// Keeps the order of the calls, so a comparison also checks the sequence. Fill calls of the pages
// are dropped, except those logged under "Main.".
QStringList DisplayCalls(const QStringList& log)
{
    QStringList out;
    for (const QString& s : log)
        if (s.contains(QLatin1String(".DisplayInitial")) || s.startsWith(QLatin1String("Main.")))
            out << s;
    return out;
}

}  // namespace

class TestMainRefresh : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around every test function and around each of its data rows,
    // so each row starts from default data.
    void init();
    void cleanup();

    void displayNewWritesDefaultsAndResets();
    void displayLoadKeepsTheImage();
    void displayRefresh_data();
    void displayRefresh();

    void hostileImageShowsWithoutWriting_data();
    void hostileImageShowsWithoutWriting();

    void changePstTtl();
    void changePstTtlIgnoresGlobalPreset();
    void changeSetTtl_data();
    void changeSetTtl();
    void changeSetTtlLeavesOtherRowsPopup();
    void changeSwTtl_data();
    void changeSwTtl();
    void changeDev_data();
    void changeDev();
    void changeSngPis();
    void resetConnect_data();
    void resetConnect();

private:
    // Moves every position value of the editor pages off 0.
    void Scatter();
    // One window serves all the tests; whatever a test changes outside the reach of init has to be
    // put back by that test.
    Main* m = nullptr;
    // The pages write here through pages::CallLogForTests, which is set only between init and
    // cleanup.
    QStringList log;
};

void TestMainRefresh::initTestCase()
{
    m = Main::Instance();
    // A tick between two steps of a test could change what is being compared, so this timer and
    // the connect timer are stopped.
    m->tmr_Open->SetRunMode(RunModes::Off);
    m->DisplayInitial();
    // Comes after DisplayInitial, so the timer is off whatever state that call left it in.
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(RunModes::Off);
}

// A loaded image may hold any byte anywhere: every refresh and notification
// must show it without crashing and without writing a byte of it.
void TestMainRefresh::hostileImageShowsWithoutWriting_data()
{
    QTest::addColumn<int>("fill");  // a byte, or -1 for random bytes
    QTest::newRow("all 255") << 255;
    QTest::newRow("all 0") << 0;
    QTest::newRow("all 128") << 128;
    QTest::newRow("random") << -1;
}

void TestMainRefresh::hostileImageShowsWithoutWriting()
{
    QFETCH(int, fill);
    std::vector<uint8_t> image(Module1::ImageBytes);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // A fill of 0 is a real value and passes the test; only the -1 row draws from the generator,
    // keeping the low eight bits of each number.
    for (uint8_t& b : image)
        b = fill >= 0 ? uint8_t(fill) : uint8_t(rng());
    Module1::RestoreImage(image);

    m->DisplayLoad();
    // 4 names no page, so all four editor pages are refreshed.
    m->DisplayRefresh(4);
    // The numbers sit on both sides of each limit: 870 is the first preset the song page ignores,
    // 64 the first number past the setlists, 72 the first past the switches. -1 stands for no
    // item.
    for (int64_t p : {0, 1, 869, 870, 871, -1, 255, 65535})
        m->ChangePstTtl(p);
    for (int64_t t : {0, 63, 64, 254, 255, -1})
        m->ChangeSetTtl(t);
    for (int64_t k : {0, 8, 71, 72, 255, -1})
        m->ChangeSwTtl(k);
    for (int64_t d : {0, 15, 16, 255, -1})
        m->ChangeDev(d);
    for (int64_t i : {0, 5, 6, 7, 255, -1})
        m->ChangeSngPis(i);
    m->ResetConnect();
    // ResetConnect starts the poll when no transfer runs, so it is stopped again before the
    // checks.
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(RunModes::Off);

    // Compares the whole image, so a write by any of the calls above fails here.
    QVERIFY(Module1::SnapshotImage() == image);
    // Each page's flag must be back at 0; one left raised would keep that page marked as
    // displaying.
    QCOMPARE(m->Ctn_Pst1->PstDisplaying, 0);
    QCOMPARE(m->Ctn_Sw1->SwDisplaying, 0);
    QCOMPARE(m->Ctn_Ss1->SsDisplaying, 0);
    QCOMPARE(m->Ctn_Glb1->GlbDisplaying, 0);
}

// Defaults go into the image first, and DisplayLoad then brings titles and pages in line with
// them.
void TestMainRefresh::init()
{
    Module1::DataDefault();
    m->DisplayLoad();
    // The log is hooked up only after the setup calls, so a test sees just the calls it causes.
    log.clear();
    pages::CallLogForTests = &log;
}

// Unhooks the log, so page calls outside a test are not recorded.
void TestMainRefresh::cleanup()
{
    pages::CallLogForTests = nullptr;
}

// Sets the fields without redrawing. The values differ within each page, so a position that was
// not reset, or was mixed up with another, shows in the checks.
void TestMainRefresh::Scatter()
{
    Ctn_Pst* p = m->Ctn_Pst1;
    p->NrPgOnPst = 3; p->RowPst = 17; p->RowMidi = 5;
    Ctn_Ss* s = m->Ctn_Ss1;
    s->RowSng = 4; s->RowSet = 6; s->RowPstInSng = 2; s->RowSngInSet = 9; s->RowAvPst = 11; s->RowAvSng = 12;
    Ctn_Sw* w = m->Ctn_Sw1;
    w->NrPgOnSw = 5; w->RowMidi = 7; w->RowAud = 3;
    Ctn_Glb* g = m->Ctn_Glb1;
    g->RowDev = 8; g->RowMidi = 4; g->RowOth = 2;
}

void TestMainRefresh::displayNewWritesDefaultsAndResets()
{
    // init has just written the defaults, so this snapshot is what DisplayNew must reproduce.
    const std::vector<uint8_t> defaults = SnapshotImage();
    m->ActMainBtn(0);
    // Set before the capture to a value other than 0, so that a refresh which resets it is caught.
    m->Ctn_Trn1->ConnectDeviceOld = 2;
    const TrnState trn = Capture(m->Ctn_Trn1);
    Scatter();
    // One byte each in the preset, global and switch areas; the first is where preset 5's title
    // begins.
    DataPst[5][78] = 'Z';
    DataGlb[40] = 9;
    DataSw[30][0] = 7;

    m->DisplayNew();

    QCOMPARE(SnapshotImage(), defaults);
    // The title table and the list cell must agree, which shows that both were renewed after the
    // defaults were written.
    QCOMPARE(TtlPst[5], m->Ctn_Pst1->Lbx_PstPst->CellTextAt(5, 1));
    QVERIFY(!TtlPst[5].startsWith('Z'));
    Ctn_Pst* p = m->Ctn_Pst1;
    QCOMPARE(p->NrPgOnPst, 0); QCOMPARE(p->RowPst, 0); QCOMPARE(p->RowMidi, 0);
    Ctn_Ss* s = m->Ctn_Ss1;
    QCOMPARE(s->RowSng, 0); QCOMPARE(s->RowSet, 0); QCOMPARE(s->RowPstInSng, 0);
    QCOMPARE(s->RowSngInSet, 0); QCOMPARE(s->RowAvPst, 0); QCOMPARE(s->RowAvSng, 0);
    Ctn_Sw* w = m->Ctn_Sw1;
    QCOMPARE(w->NrPgOnSw, 0); QCOMPARE(w->RowMidi, 0); QCOMPARE(w->RowAud, 0);
    Ctn_Glb* g = m->Ctn_Glb1;
    QCOMPARE(g->RowDev, 0); QCOMPARE(g->RowMidi, 0); QCOMPARE(g->RowOth, 0);

    // The order matters: defaults before titles, and titles before the pages that show them.
    QCOMPARE(DisplayCalls(log), (QStringList{"Main.DataDefault", "Main.ReadTtl", "Ctn_Pst.DisplayInitial(0)",
                                             "Ctn_Ss.DisplayInitial", "Ctn_Sw.DisplayInitial",
                                             "Ctn_Glb.DisplayInitial"}));
    // The IA combination is back on the first page of switches.
    QVERIFY(log.contains("Ctn_Pst.FillComb page=0"));
    QCOMPARE(Capture(m->Ctn_Trn1), trn);
    // The refresh must not turn to another page; ActMainBtn(0) chose this one.
    QCOMPARE(m->Pnl_Main->currentIndex(), 0);
}

void TestMainRefresh::displayLoadKeepsTheImage()
{
    m->ActMainBtn(0);
    const TrnState trn = Capture(m->Ctn_Trn1);
    // The blanks at both ends are stored on purpose: the title table and the cells below must show
    // the text without them.
    StoreTitle(DataPst[7] + 78, QStringLiteral("  Loaded Seven "));
    StoreTitle(DataSet[2] + 112, QStringLiteral("Tour"));
    // Mode 3 names setlist 2, because mode 0 is Preset. That is why "Tour" is expected in the
    // Operation Mode cell.
    DataGlb[40] = 3;
    // Puts preset 7 into slot 0 of song 0; the page shows it counted from 1, as P.008.
    DataSng[0][0] = 0;
    DataSng[0][1] = 7;
    const std::vector<uint8_t> loaded = SnapshotImage();
    Scatter();

    m->DisplayLoad();

    QCOMPARE(SnapshotImage(), loaded);
    QCOMPARE(TtlPst[7], QStringLiteral("Loaded Seven"));
    QCOMPARE(m->Ctn_Pst1->Lbx_PstPst->CellTextAt(7, 1), QStringLiteral("Loaded Seven"));
    QCOMPARE(m->Ctn_Ss1->Lbx_SsPstInSng->CellTextAt(0, 1), QStringLiteral(" = (P.008)  Loaded Seven"));
    QCOMPARE(m->Ctn_Glb1->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Tour"));
    QCOMPARE(m->Ctn_Pst1->NrPgOnPst, 0);
    QCOMPARE(m->Ctn_Ss1->RowAvSng, 0);
    QCOMPARE(m->Ctn_Sw1->RowAud, 0);
    QCOMPARE(m->Ctn_Glb1->RowOth, 0);
    // Unlike DisplayNew, the list has no Main.DataDefault: a loaded image must not be overwritten.
    QCOMPARE(DisplayCalls(log), (QStringList{"Main.ReadTtl", "Ctn_Pst.DisplayInitial(0)", "Ctn_Ss.DisplayInitial",
                                             "Ctn_Sw.DisplayInitial", "Ctn_Glb.DisplayInitial"}));
    QCOMPARE(Capture(m->Ctn_Trn1), trn);
    QCOMPARE(m->Pnl_Main->currentIndex(), 0);
}

void TestMainRefresh::displayRefresh_data()
{
    // The number of the page to leave alone, 0 to 3 in the order preset, song, switch, global.
    QTest::addColumn<qint64>("leaveAlone");
    QTest::addColumn<QStringList>("calls");
    const QString pst = "Ctn_Pst.DisplayInitial(0)", ss = "Ctn_Ss.DisplayInitial", sw = "Ctn_Sw.DisplayInitial",
                  glb = "Ctn_Glb.DisplayInitial", rt = "Main.ReadTtl";
    // Titles are read again even when a page is left out, since the other pages show them.
    QTest::newRow("preset page left") << qint64(0) << QStringList{rt, ss, sw, glb};
    QTest::newRow("song page left") << qint64(1) << QStringList{rt, pst, sw, glb};
    QTest::newRow("switch page left") << qint64(2) << QStringList{rt, pst, ss, glb};
    QTest::newRow("global page left") << qint64(3) << QStringList{rt, pst, ss, sw};
    QTest::newRow("4: none left") << qint64(4) << QStringList{rt, pst, ss, sw, glb};
    // Anything that names no page, below or above the range, refreshes all four.
    QTest::newRow("-1: none left") << qint64(-1) << QStringList{rt, pst, ss, sw, glb};
}

void TestMainRefresh::displayRefresh()
{
    QFETCH(qint64, leaveAlone);
    QFETCH(QStringList, calls);
    // Selected before Scatter, so that a selection which also sets the page's row fields cannot
    // replace the scattered values.
    m->Ctn_Ss1->Lbx_SsSng->SetSelectedRowIndex(40);
    const std::vector<uint8_t> image = SnapshotImage();
    Scatter();

    m->DisplayRefresh(leaveAlone);

    QCOMPARE(DisplayCalls(log), calls);
    QCOMPARE(SnapshotImage(), image);
    // The page left alone keeps the values from Scatter; every other page is back at 0.
    QCOMPARE(m->Ctn_Pst1->NrPgOnPst, leaveAlone == 0 ? 3 : 0);
    QCOMPARE(m->Ctn_Pst1->RowMidi, leaveAlone == 0 ? 5 : 0);
    QCOMPARE(m->Ctn_Ss1->RowSng, leaveAlone == 1 ? 4 : 0);
    QCOMPARE(m->Ctn_Ss1->RowAvSng, leaveAlone == 1 ? 12 : 0);
    QCOMPARE(m->Ctn_Ss1->Lbx_SsSng->SelectedRowIndex(), leaveAlone == 1 ? 40 : 0);
    QCOMPARE(m->Ctn_Sw1->RowAud, leaveAlone == 2 ? 3 : 0);
    QCOMPARE(m->Ctn_Sw1->NrPgOnSw, leaveAlone == 2 ? 5 : 0);
    QCOMPARE(m->Ctn_Glb1->RowDev, leaveAlone == 3 ? 8 : 0);
    QCOMPARE(m->Ctn_Glb1->RowOth, leaveAlone == 3 ? 2 : 0);
}

void TestMainRefresh::changePstTtl()
{
    // Preset 4 stands in slots 0 and 2 of the shown song, preset 9 in slot 1.
    DataSng[0][0] = 0; DataSng[0][1] = 4;
    // A slot takes three bytes, so slots 0, 1 and 2 start at bytes 0, 3 and 6, with the preset
    // number in the second byte.
    DataSng[0][3] = 0; DataSng[0][4] = 9;
    DataSng[0][6] = 0; DataSng[0][7] = 4;
    m->DisplayLoad();
    Ctn_Ss* s = m->Ctn_Ss1;
    // Slot 1 holds another preset and serves as the control: its text must survive.
    const QString slot1 = s->Lbx_SsPstInSng->CellTextAt(1, 1);
    QStringList avPst = drive::Column(s->Lbx_SsAvPst, 1);

    // The preset page has stored the new title; the notification only shows it.
    StoreTitle(DataPst[4] + 78, QStringLiteral("New Title"));
    // The title table has to be updated before the call, because the notification takes its text
    // from there. The check with preset 300 below sets nothing else.
    TtlPst[4] = QStringLiteral("New Title");
    const std::vector<uint8_t> image = SnapshotImage();
    m->ChangePstTtl(4);

    QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(0, 1), QStringLiteral(" = (P.005)  New Title"));
    QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(1, 1), slot1);
    QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(2, 1), QStringLiteral(" = (P.005)  New Title"));
    // Only entry 4 of the old column is changed, so comparing the whole column also proves the
    // other rows untouched.
    avPst[4] = QStringLiteral("New Title");
    QCOMPARE(drive::Column(s->Lbx_SsAvPst, 1), avPst);
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(s->Lbx_SsPstInSng->RowCount(), Ctn_Ss::PstPerSong());

    // A preset in no slot of the shown song changes only its available row.
    const QStringList slotTexts = drive::Column(s->Lbx_SsPstInSng, 1);
    TtlPst[300] = QStringLiteral("Elsewhere");
    m->ChangePstTtl(300);
    QCOMPARE(s->Lbx_SsAvPst->CellTextAt(300, 1), QStringLiteral("Elsewhere"));
    QCOMPARE(drive::Column(s->Lbx_SsPstInSng, 1), slotTexts);
}

// Preset 870 has a title but no row among the available presets, and -1 is no preset; neither may
// change a text or add a row.
void TestMainRefresh::changePstTtlIgnoresGlobalPreset()
{
    Ctn_Ss* s = m->Ctn_Ss1;
    const QStringList av = drive::Column(s->Lbx_SsAvPst, 1), slotTexts = drive::Column(s->Lbx_SsPstInSng, 1);
    const int avRows = s->Lbx_SsAvPst->RowCount();
    TtlPst[870] = QStringLiteral("Global Edit");
    m->ChangePstTtl(870);
    m->ChangePstTtl(-1);
    QCOMPARE(drive::Column(s->Lbx_SsAvPst, 1), av);
    QCOMPARE(drive::Column(s->Lbx_SsPstInSng, 1), slotTexts);
    QCOMPARE(s->Lbx_SsAvPst->RowCount(), avRows);
}

// A mode above 0 names setlist mode - 1: mode 6 goes with setlist 5 and mode 64 with setlist 63.
// The cell is rewritten when the mode's setlist is the retitled one, whatever number the
// notification carries.
void TestMainRefresh::changeSetTtl_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("setlist");  // retitled
    QTest::addColumn<int>("told");     // what the notification names
    QTest::addColumn<bool>("cellRewritten");
    QTest::newRow("mode names the setlist") << 6 << 5 << 5 << true;
    QTest::newRow("mode names another") << 6 << 2 << 2 << false;
    // A move tells of the drop row; the mode's setlist changed all the same.
    QTest::newRow("moved under the mode") << 6 << 5 << 2 << true;
    QTest::newRow("preset mode") << 0 << 5 << 5 << false;
    QTest::newRow("last setlist") << 64 << 63 << 63 << true;
    // 200 is past the popup's 65 rows, so the cell stays and no row is selected.
    QTest::newRow("mode byte past the rows") << 200 << 5 << 5 << false;
}

void TestMainRefresh::changeSetTtl()
{
    QFETCH(int, mode);
    QFETCH(int, setlist);
    QFETCH(int, told);
    QFETCH(bool, cellRewritten);
    DataGlb[40] = static_cast<uint8_t>(mode);
    m->DisplayLoad();
    Ctn_Glb* g = m->Ctn_Glb1;
    // Read after DisplayLoad, so it is the text the mode under test really shows.
    const QString before = g->Lbx_GlbOth->CellTextAt(0, 1);
    StoreTitle(DataSet[setlist] + 112, QStringLiteral("Renamed"));
    // Image and title table are changed together, as after a real edit; the snapshot follows so
    // that it includes the new title.
    TtlSet[setlist] = QStringLiteral("Renamed");
    const std::vector<uint8_t> image = SnapshotImage();

    m->ChangeSetTtl(told);

    QCOMPARE(g->Lbx_GlbOth->CellTextAt(0, 1), cellRewritten ? QStringLiteral("Renamed") : before);
    // Preset plus 64 setlists, which puts setlist n at row n + 1.
    QCOMPARE(g->Dcb_GlbOth->RowCount(), 65);
    QCOMPARE(g->Dcb_GlbOth->RowTextAt(0), QStringLiteral("Preset"));
    QCOMPARE(g->Dcb_GlbOth->RowTextAt(setlist + 1), QStringLiteral("Renamed"));
    QCOMPARE(g->Dcb_GlbOth->SelectedRowIndex(), mode <= 64 ? mode : -1);
    QCOMPARE(g->GlbDisplaying, 0);
    // The refill writes nothing: the Operation Mode byte above all.
    QCOMPARE(int(DataGlb[40]), mode);
    QCOMPARE(SnapshotImage(), image);

    // The same items and selection as the page's own fill of the row.
    const QStringList items = drive::Rows(g->Dcb_GlbOth);
    const int selected = g->Dcb_GlbOth->SelectedRowIndex();
    {
        // The flag marks the fill as the page's own, not a user's choice. The inner block lowers
        // it again before the comparison.
        Module1::BusyScope busy(g->GlbDisplaying);
        // Row 0 is the Operation Mode row, the one whose popup lists the setlists.
        g->FillOthDcb(0);
    }
    QCOMPARE(items, drive::Rows(g->Dcb_GlbOth));
    QCOMPARE(selected, g->Dcb_GlbOth->SelectedRowIndex());
}

void TestMainRefresh::changeSetTtlLeavesOtherRowsPopup()
{
    Ctn_Glb* g = m->Ctn_Glb1;
    // Mode 1 names setlist 0, so the cell must follow the new title in both halves of this test.
    DataGlb[40] = 1;
    TtlSet[0] = QStringLiteral("First");

    // Another OTHERS row is current: its popup stays as it is.
    g->RowOth = 3;
    {
        Module1::BusyScope busy(g->GlbDisplaying);
        // A single row stands in for the other popup's contents. A refill with setlists would make
        // it 65 rows, so the count of 1 reveals any touch.
        g->Dcb_GlbOth->RemoveAllRows();
        g->Dcb_GlbOth->AddRow("4");
    }
    m->ChangeSetTtl(0);
    QCOMPARE(g->Dcb_GlbOth->RowCount(), 1);
    // The cell is still rewritten; only the popup depends on which row is current.
    QCOMPARE(g->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("First"));

    // A disabled popup is left alone too.
    g->RowOth = 0;
    // Row 0 is current again, so the disabled state alone must now hold back the refill.
    g->Dcb_GlbOth->setEnabled(false);
    m->ChangeSetTtl(0);
    QCOMPARE(g->Dcb_GlbOth->RowCount(), 1);
    // Later tests use the same window, so the popup is enabled again.
    g->Dcb_GlbOth->setEnabled(true);
    QCOMPARE(int(DataGlb[40]), 1);
}

// The row number is page * 9 + switch: 26 is page 2, switch 8, and 71 is the last of the 72.
void TestMainRefresh::changeSwTtl_data()
{
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("page 2 switch 8 while page 2 shown") << 2 << 26 << true;
    QTest::newRow("page 2 switch 8 while page 1 shown") << 1 << 26 << false;
    QTest::newRow("page 1 switch 0 while page 1 shown") << 1 << 9 << true;
    QTest::newRow("page 0 switch 8") << 0 << 8 << true;
    QTest::newRow("page 7 switch 8") << 7 << 71 << true;
}

void TestMainRefresh::changeSwTtl()
{
    QFETCH(int, shownPage);
    QFETCH(int, row);
    QFETCH(bool, redrawn);
    Ctn_Pst* p = m->Ctn_Pst1;
    p->NrPgOnPst = shownPage;
    // Draws the chosen page first, so the text read below belongs to it and not to the page shown
    // earlier.
    p->FillComb();
    const int page = row / 9, sw = row % 9;
    const QString before = SelLbl_PstSw[sw]->Text();
    TtlSw[page][sw] = QStringLiteral("Retitled");
    TtlPg[page] = QStringLiteral("Page Retitled");

    m->ChangeSwTtl(row);

    QCOMPARE(SelLbl_PstSw[sw]->Text(), redrawn ? QStringLiteral("Retitled") : before);
    // Checks both directions at once: the page title changes when the page is shown and stays when
    // it is not.
    QCOMPARE(p->Lbl_PstPgTtl->Text() == QStringLiteral("Page Retitled"), redrawn);
    // The shown page itself never moves, even when the switch lies on another one. The label
    // counts from 1.
    QCOMPARE(p->Lbl_PstPg->Text(), "PAGE " + QString::number(shownPage + 1));
}

// Only a switch with a type has its MIDI list filled again; busy=1 in the calls means they run
// with the page's display flag raised.
void TestMainRefresh::changeDev_data()
{
    QTest::addColumn<qint64>("typeSw");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("switch type None") << qint64(0)
        << QStringList{"Ctn_Pst.FillMidiLbx busy=1", "Ctn_Pst.FillMidiDcb busy=1 row=0"};
    QTest::newRow("switch with a type") << qint64(3)
        << QStringList{"Ctn_Pst.FillMidiLbx busy=1", "Ctn_Pst.FillMidiDcb busy=1 row=0",
                       "Ctn_Sw.FillMidiLbx busy=1", "Ctn_Sw.FillMidiDcb busy=1 row=0"};
}

void TestMainRefresh::changeDev()
{
    QFETCH(qint64, typeSw);
    QFETCH(QStringList, calls);
    // Both rows start off 0, so a reset and a row left alone can be told apart.
    m->Ctn_Pst1->RowMidi = 9;
    m->Ctn_Sw1->RowMidi = 6;
    m->Ctn_Sw1->TypeSw = typeSw;
    // Brings the list into its state for type None, disabled and without a selection, which
    // ChangeDev must then leave alone. It runs before the log is cleared and so is not counted.
    if (typeSw == 0)
        m->Ctn_Sw1->FillMidiLbx();
    log.clear();
    const std::vector<uint8_t> image = SnapshotImage();

    m->ChangeDev(4);

    // The log is compared unfiltered, so one extra fill would fail the test.
    QCOMPARE(log, calls);
    QCOMPARE(m->Ctn_Pst1->RowMidi, 0);
    // For type None the row stays at 6, since the switch page is skipped altogether.
    QCOMPARE(m->Ctn_Sw1->RowMidi, typeSw == 0 ? 6 : 0);
    QCOMPARE(m->Ctn_Pst1->PstDisplaying, 0);
    QCOMPARE(m->Ctn_Sw1->SwDisplaying, 0);
    QCOMPARE(m->Ctn_Pst1->Lbx_PstMidi->SelectedRowIndex(), 0);
    QCOMPARE(m->Ctn_Sw1->Lbx_SwMidi->isEnabled(), typeSw != 0);
    QCOMPARE(m->Ctn_Sw1->Lbx_SwMidi->SelectedRowIndex(), typeSw == 0 ? -1 : 0);
    QCOMPARE(SnapshotImage(), image);
}

void TestMainRefresh::changeSngPis()
{
    // Five presets per song while the page is loaded; the byte drops to 4 before the notification,
    // and the row count must follow.
    DataGlb[43] = 5;
    // Slot 3 starts at byte 9, three bytes for each slot before it.
    DataSng[0][9] = 0; DataSng[0][10] = 33;  // slot 3 holds preset 33
    DataSng[0][11] = 120;                     // with tempo 120
    m->DisplayLoad();
    Ctn_Ss* s = m->Ctn_Ss1;
    DataGlb[43] = 4;
    log.clear();

    // Slot 3 is the last one left with four presets per song, so it is still a valid row to
    // select.
    m->ChangeSngPis(3);

    QCOMPARE(log, QStringList{"Ctn_Ss.DisplayPis(3)"});
    QCOMPARE(s->Lbx_SsPstInSng->RowCount(), 4);
    QCOMPARE(s->Lbx_SsPstInSng->SelectedRowIndex(), 3);
    QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(3, 1), " = (P.034)  " + TtlPst[33]);
    // The available list follows the slot and selects the preset it holds.
    QCOMPARE(s->Lbx_SsAvPst->SelectedRowIndex(), 33);
    QCOMPARE(s->Dcb_SngBpm->RowCount(), 173);
    QCOMPARE(s->Dcb_SngBpm->SelectedRowText(), QStringLiteral("120"));
    QCOMPARE(s->SsDisplaying, 0);
}

void TestMainRefresh::resetConnect_data()
{
    QTest::addColumn<bool>("transferBusy");
    QTest::newRow("no transfer running") << false;
    // The poll would talk to the unit in the middle of the transfer; the
    // transfer switches it back on itself when it ends.
    QTest::newRow("transfer running") << true;
}

void TestMainRefresh::resetConnect()
{
    QFETCH(bool, transferBusy);
    Ctn_Trn* t = m->Ctn_Trn1;
    t->ConnectDeviceOld = 2;
    // Off beforehand, so a running timer afterwards can only be the work of ResetConnect.
    t->Tmr_Connect->SetRunMode(RunModes::Off);
    t->TransferBusy = transferBusy;

    m->ResetConnect();

    // Cleared before the checks, because a failing QCOMPARE leaves the function at once and later
    // tests would find the page still busy.
    t->TransferBusy = false;
    // The remembered device changes in both cases; only the start of the poll depends on the
    // transfer.
    QCOMPARE(t->ConnectDeviceOld, 3);
    QCOMPARE(t->Tmr_Connect->RunMode(), transferBusy ? RunModes::Off : RunModes::Multiple);
    QCOMPARE(t->Tmr_Connect->Period(), 2000);
    // The case without a transfer leaves the poll running, and it must not tick once the test is
    // over.
    t->Tmr_Connect->SetRunMode(RunModes::Off);
}

QTEST_MAIN(TestMainRefresh)
#include "tst_main_refresh.moc"

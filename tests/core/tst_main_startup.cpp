// Start-up of the editor: the application object, the one main window, the
// state its open event leaves, the opening wheel, and the page buttons.
#include <QtTest>

#include "core/App.h"
#include "core/Ctn_Open.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "dialogs/WindowSecret.h"
#include "framework/MainSeam.h"
#include "pages/ControlArrays.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using RunModes = fw::Timer::RunModes;

namespace {

// Filled while initTestCase builds the window. mainIsOneWindow and openEventOrder read it later,
// so they judge start-up from this record.
QStringList g_log;

// Goes by type over the application's top-level widgets, hidden ones included, so a second Main
// would be counted even if it had not been shown.
int MainWindowCount()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Main*>(w))
            ++n;
    return n;
}

// Equal channels give a neutral shade: Grey(250) is 0xFAFAFA and Grey(30) is 0x1E1E1E, the two
// ends of the wheel's range.
QColor Grey(int g) { return QColor(g, g, g); }

}  // namespace

// Qt Test runs the slots in the order they are declared, and they share one window and the Module1
// globals. The slots that only read start-up state therefore stand before wheelTicks, which plays
// the opening to its end, and before the slots that click. A slot whose name ends in _data
// supplies the rows for the slot it is named after.
class TestMainStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void appVersionData();
    void storedPictures();
    void mainIsOneWindow();
    void stateAfterOpenEvent();
    void designedPlaces_data();
    void designedPlaces();
    void controlArrays_data();
    void controlArrays();
    void openEventOrder();
    void wheelTicks();
    void pageButtons_data();
    void pageButtons();
    void pageButtonsBlockedByEnBtnRr_data();
    void pageButtonsBlockedByEnBtnRr();
    void unitPictureOpensServiceWindow();
    void seamWritesTheStatusRow();

private:
    // The page buttons are usable once the opening screen has ended.
    void EndOpeningScreen();
    // Set once in initTestCase from Main::Instance(). The tests borrow the window and do not
    // delete it.
    Main* m = nullptr;
};

// A hidden preset button is the sign that the opening is still on. After wheelTicks this does
// nothing; when a page test is run alone from the command line it brings the window to the same
// usable state.
void TestMainStartup::EndOpeningScreen()
{
    if (m->Btn_MainPst->isHidden()) {
        // The timer stops first, so no later tick carries the opening on over a page that a test
        // has chosen.
        m->tmr_Open->SetRunMode(RunModes::Off);
        m->DisplayInitial();
    }
}

// The order is the test here: the arrays must be measured and the call queued before the first
// Main::Instance(), because building the window fills the arrays.
void TestMainStartup::initTestCase()
{
    // Before the window exists, every control array is empty.
    const QList<size_t> before{
        SelBtn_Mn.size(),      SelBtn_Tr.size(),       SelDcb_PstAll.size(),   SelDcb_PstXpdl1.size(),
        SelDcb_PstXpdl2.size(), SelDcb_PstMidi.size(), SelLbl_PstXpdl1.size(), SelLbl_PstXpdl2.size(),
        SelLbl_PstMidi.size(), SelLbl_PstSw.size(),    SelOvl_PstSw.size(),    SelOvl_SwSw.size(),
        SelTxf_SwSw.size(),    SelLbl_SwProp.size(),   SelLbl_SwDisp.size(),   SelLbl_SwMidi.size(),
        SelDcb_SwProp.size(),  SelDcb_SwDisp.size(),   SelDcb_SwMidi.size(),   SelLbl_GlbAll.size(),
        SelLbl_GlbMidi.size(), SelDcb_GlbAll.size(),   SelDcb_GlbMidi.size(),  SelWheel.size(),
        SelLbx_PssList.size(), SelLbl_GlbDev.size(),   SelDcb_GlbDev.size()};
    // The sizes are compared as one list, so a failure reports an index, which is the array's
    // position in the list above.
    QCOMPARE(before, QList<size_t>(27, 0));

    // The open event lets no pending event run: work queued before the
    // window is built is still waiting when it has been built.
    static bool queuedRan = false;
    // The call is posted to the application object and waits until posted events are delivered.
    // The flag is static so that the lambda needs no capture and the flag outlives the queue.
    QMetaObject::invokeMethod(qApp, [] { queuedRan = true; }, Qt::QueuedConnection);

    // The log is attached just for the construction, so page calls made by later tests add nothing
    // to g_log.
    pages::CallLogForTests = &g_log;
    m = Main::Instance();
    pages::CallLogForTests = nullptr;
    QVERIFY(m);
    // A true flag here would mean that something during construction had processed events, letting
    // other code run against a half-built window.
    QVERIFY(!queuedRan);
    // Delivers what is posted without entering an event loop. The flag must now turn true, which
    // proves that the call really was queued and that the check before it had something to catch.
    QCoreApplication::sendPostedEvents();
    QVERIFY(queuedRan);
}

void TestMainStartup::appVersionData()
{
    App* app = App::Instance();
    QVERIFY(app);
    // A second call must give the same object, the one that main() made on its stack.
    QCOMPARE(App::Instance(), app);
    QCOMPARE(app->MajorVersion, 3);
    QCOMPARE(app->MinorVersion, 0);
    QCOMPARE(app->BugVersion, 1);
    QCOMPARE(app->StageCode, 0);
    QCOMPARE(app->NonReleaseVersion, 0);
    QCOMPARE(app->ShortVersion, QStringLiteral("3.01"));
    QCOMPARE(app->LongVersion, QStringLiteral("QUORVEL LAB"));
    QCOMPARE(app->PackageInfo, QString());
    QVERIFY(!app->IsEventImplemented(QStringLiteral("Activate")));
    QVERIFY(!app->IsEventImplemented(QStringLiteral("Open")));
    // Only the program name reached the framework.
    QCOMPARE(QCoreApplication::arguments().size(), 1);
}

void TestMainStartup::storedPictures()
{
    const QPixmap unit = App::Unit();
    QCOMPARE(unit.size(), QSize(148, 40));
    // Copies of a pixmap keep the same cache key while they share their data. Equal keys therefore
    // mean that the second call returned the stored picture and did not build a new one.
    QCOMPARE(App::Unit().cacheKey(), unit.cacheKey());
    const QPixmap logo = App::Quorvel();
    QCOMPARE(logo.size(), QSize(200, 30));
    QCOMPARE(App::Quorvel().cacheKey(), logo.cacheKey());
}

void TestMainStartup::mainIsOneWindow()
{
    QCOMPARE(Main::Instance(), m);
    QCOMPARE(Main::Instance(), m);
    // Counted after the repeated Instance() calls, so it also shows that they built no further
    // window.
    QCOMPARE(MainWindowCount(), 1);
    // The open event reached the page buttons through the accessor: they are
    // this window's.
    QCOMPARE(SelBtn_Mn.size(), size_t(5));
    // Index 0 is FILE/TRANSFER although that button stands last in the row, at x = 490. The array
    // follows the page numbers, not the places on screen.
    QCOMPARE(SelBtn_Mn[0], m->Btn_MainTrn);
    QCOMPARE(SelBtn_Mn[0]->window(), static_cast<QWidget*>(m));
    // One entry speaks for the construction alone, as the log was detached right after it.
    QCOMPARE(g_log.count(QStringLiteral("Main.Event_Open")), 1);

    QCOMPARE(m->windowTitle(), QStringLiteral("KRQ-7 Editor v3.01"));
    // Size, minimum and maximum agree, which is what keeps the user from resizing the window.
    QCOMPARE(m->size(), QSize(1200, 735));
    QCOMPARE(m->minimumSize(), QSize(1200, 735));
    QCOMPARE(m->maximumSize(), QSize(1200, 735));
    QVERIFY(m->isVisible());

    // Fonts and colours of the status row and the captions.
    for (fw::Label* l : {m->Label1, m->Label2, m->Label3, m->Label4, m->Label5}) {
        // 15 as designed, smaller only where this platform's font would not
        // fit the whole caption into its designed box.
        QVERIFY(l->font().pixelSize() <= 15);
        // A smaller font has to be justified. At 14 pixels, say, the caption passes only if its
        // size hint is no wider than the label.
        QVERIFY(l->font().pixelSize() == 15 || l->sizeHint().width() <= l->width());
        QVERIFY(l->font().bold());
        QCOMPARE(l->TextColor(), fw::Rgb(0xFFFFFF));
        // The alignment is a set of flags, so the test masks out the horizontal bit and leaves the
        // vertical setting open.
        QVERIFY(l->alignment() & Qt::AlignLeft);
    }
    for (fw::Label* l : {m->Lbl_Status, m->Lbl_percent}) {
        QCOMPARE(l->font().pixelSize(), 13);
        QVERIFY(!l->font().bold());
        QCOMPARE(l->TextColor(), fw::Rgb(0xFFFFFF));
    }
    QVERIFY(m->Lbl_Status->alignment() & Qt::AlignLeft);
    QVERIFY(m->Lbl_percent->alignment() & Qt::AlignRight);
    QCOMPARE(m->Label1->Text(), QStringLiteral("PRESET"));
    QCOMPARE(m->Label5->Text(), QStringLiteral("FILE/TRANSFER"));
    QCOMPARE(m->Rr_Connect->BorderColor(), fw::Rgb(0xFFFFFF));
    QCOMPARE(m->Rr_Connect->BorderWidth(), 0.5);
    QCOMPARE(m->Rr_Connect->CornerWidth(), 5.0);
    QCOMPARE(m->Btn_MainGlb->BorderWidth(), 1.0);
    QCOMPARE(m->Btn_MainGlb->CornerHeight(), 16.0);
}

// Depends on the slots before it only reading the window, and on no event loop having run the
// timers in between.
void TestMainStartup::stateAfterOpenEvent()
{
    // Runs before anything else touches the window.
    QCOMPARE(m->Pnl_Main->currentIndex(), 5);
    QCOMPARE(m->Pnl_Main->count(), 6);
    QVERIFY(m->Ctn_Open1->isVisible());
    for (fw::RoundRect* b : {m->Btn_MainTrn, m->Btn_MainPst, m->Btn_MainSs, m->Btn_MainSw, m->Btn_MainGlb}) {
        // isHidden() asks about the widget itself, while isVisible() would also be false because
        // of a hidden parent.
        QVERIFY(b->isHidden());
        // The opening keeps the buttons from use by hiding them and leaves them enabled. Disabling
        // is the separate means that EnBtnRr uses.
        QVERIFY(b->isEnabled());
        QCOMPARE(b->FillColor(), fw::Rgb(0x000000));
    }
    QVERIFY(m->Rr_Connect->isHidden());
    QVERIFY(m->Rr_Progress->isHidden());
    QVERIFY(m->ProgressBar1->isHidden());
    QVERIFY(m->Lbl_Status->isHidden());
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Not Connected..."));
    QCOMPARE(m->ProgressBar1->MaximumValue(), 100);
    QCOMPARE(m->ProgressBar1->Value(), 0);
    // Unlike its neighbours in the status row this label is not hidden during the opening; it
    // merely has no text.
    QVERIFY(m->Lbl_percent->isVisible());
    QCOMPARE(m->Lbl_percent->Text(), QString());
    QVERIFY(m->Unit_Logo->isVisible());
    // The picture box is shown but empty. Its picture arrives with the last tick of the opening,
    // as wheelTicks checks.
    QVERIFY(m->Unit_Logo->Backdrop().isNull());
    QCOMPARE(m->Ctn_Open1->Quorvel_Logo->Backdrop().size(), QSize(200, 30));

    QCOMPARE(m->tmr_Open->RunMode(), RunModes::Multiple);
    QCOMPARE(m->tmr_Open->Period(), 100);
    QCOMPARE(m->Ctn_Trn1->Tmr_Connect->RunMode(), RunModes::Multiple);
    QCOMPARE(m->Ctn_Trn1->Tmr_Connect->Period(), 2000);
    QCOMPARE(m->Ctn_Pst1->Tmr_CopyPst->RunMode(), RunModes::Off);
    QCOMPARE(m->Ctn_Ss1->Tmr_CopySng->RunMode(), RunModes::Off);
    QCOMPARE(m->Ctn_Ss1->Tmr_CopySet->RunMode(), RunModes::Off);
    QCOMPARE(m->Ctn_Sw1->Tmr_CopySw->RunMode(), RunModes::Off);

    QCOMPARE(ForceQuit, 0);
    QCOMPARE(OutOfFw, 0);
    QCOMPARE(m->StartColor, 0);
    QCOMPARE(m->StartCnt, 0);
    QCOMPARE(m->Ctn_Pst1->NrPgOnPst, 0);
    QCOMPARE(m->Ctn_Sw1->NrPgOnSw, 0);

    // The defaults, and title arrays derived from them.
    const std::vector<uint8_t> shown = SnapshotImage();
    // Copied before ReadTtl() below rebuilds the title arrays, otherwise each array would be
    // compared with itself.
    const QString pst0 = TtlPst[0], set63 = TtlSet[63], dev15 = TtlDev[15];
    Module1::DataDefault();
    Module1::ReadTtl();
    QCOMPARE(SnapshotImage(), shown);
    // Without this, two empty titles would compare equal and hide a ReadTtl() that filled nothing.
    QVERIFY(!pst0.isEmpty());
    QCOMPARE(TtlPst[0], pst0);
    QCOMPARE(TtlSet[63], set63);
    QCOMPARE(TtlDev[15], dev15);

    // Transfer page: NEW, OPEN and SAVE usable; the dump area popup offers six areas.
    const bool enabled[7] = {false, false, true, true, false, true, false};
    // Positions 2, 3 and 5 are enabled. Position 2 is Btn_TransNew, while Btn_TransOpenF at 0 and
    // Btn_TransDump at 6 are disabled.
    for (int k = 0; k < 7; ++k)
        QCOMPARE(SelBtn_Tr[k]->isEnabled(), enabled[k]);
    Ctn_Trn* trn = m->Ctn_Trn1;
    QCOMPARE(trn->Dcb_Dump1->RowCount(), 6);
    QCOMPARE(trn->Dcb_Dump1->RowTextAt(0), QStringLiteral("All Data"));
    QCOMPARE(trn->Dcb_Dump1->RowTextAt(5), QStringLiteral("Global"));
    QCOMPARE(trn->Dcb_Dump1->SelectedRowIndex(), 0);
    // The popup is filled and has a selected row although it cannot be used yet.
    QVERIFY(!trn->Dcb_Dump1->isEnabled());
    QCOMPARE(trn->Dcb_Dump2->RowCount(), 0);
    QCOMPARE(trn->ConnectDeviceOld, 0);

    // Editor pages on their first items.
    QCOMPARE(m->Ctn_Pst1->RowPst, 0);
    QCOMPARE(m->Ctn_Pst1->Lbx_PstPst->SelectedRowIndex(), 0);
    QCOMPARE(m->Ctn_Pst1->Lbx_PstPst->RowCount(), 871);
    // The title stands in column 1 of the list and must match the array that ReadTtl() fills.
    QCOMPARE(m->Ctn_Pst1->Lbx_PstPst->CellTextAt(0, 1), TtlPst[0]);
    QCOMPARE(m->Ctn_Ss1->Lbx_SsSng->SelectedRowIndex(), 0);
    QCOMPARE(m->Ctn_Ss1->Lbx_SsSet->SelectedRowIndex(), 0);
    QCOMPARE(m->Ctn_Sw1->PressSw, 0);
    QCOMPARE(m->Ctn_Sw1->NorHld, 0);
    QCOMPARE(m->Ctn_Glb1->Lbx_GlbOth->SelectedRowIndex(), 0);
    QCOMPARE(m->Ctn_Glb1->Lbx_GlbMidi->SelectedRowIndex(), 0);
    QCOMPARE(m->Ctn_Glb1->Lbx_GlbDev->SelectedRowIndex(), 0);
}

void TestMainStartup::designedPlaces_data()
{
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QWidget*>("within");
    QTest::addColumn<QRect>("place");
    Main* w = Main::Instance();
    // The casts give each value exactly the column's type, which Qt Test checks when a row is
    // filled. The places are the designed ones, not the part that can be seen: 60 + 680 = 740
    // passes the window height of 735.
    QTest::newRow("Pnl_Main") << (QWidget*)w->Pnl_Main << (QWidget*)w << QRect(0, 60, 1200, 680);
    // The pages are measured from the window and not from Pnl_Main, so their y includes the 60
    // pixels above the panel.
    QTest::newRow("Ctn_Trn1") << (QWidget*)w->Ctn_Trn1 << (QWidget*)w << QRect(20, 60, 1160, 720);
    QTest::newRow("Ctn_Pst1") << (QWidget*)w->Ctn_Pst1 << (QWidget*)w << QRect(20, 60, 1160, 740);
    QTest::newRow("Ctn_Open1") << (QWidget*)w->Ctn_Open1 << (QWidget*)w << QRect(20, 60, 1160, 740);
    QTest::newRow("Lbl_Status") << (QWidget*)w->Lbl_Status << (QWidget*)w << QRect(694, 20, 256, 20);
    // Starts where Lbl_Status ends: 694 + 256 = 950.
    QTest::newRow("Lbl_percent") << (QWidget*)w->Lbl_percent << (QWidget*)w << QRect(950, 20, 46, 20);
    QTest::newRow("Unit_Logo") << (QWidget*)w->Unit_Logo << (QWidget*)w << QRect(1022, 17, 148, 40);
    QTest::newRow("Rr_Connect") << (QWidget*)w->Rr_Connect << (QWidget*)w << QRect(670, 25, 12, 12);
    QTest::newRow("Btn_MainPst") << (QWidget*)w->Btn_MainPst << (QWidget*)w << QRect(30, 25, 104, 30);
    // The caption lies wholly over Btn_MainPst: 54 to 122 within 30 to 134 across, and 30 to 50
    // within 25 to 55 down. A press on it has to reach the button beneath.
    QTest::newRow("Label1") << (QWidget*)w->Label1 << (QWidget*)w << QRect(54, 30, 68, 20);
    QTest::newRow("Btn_MainSs") << (QWidget*)w->Btn_MainSs << (QWidget*)w << QRect(135, 25, 144, 30);
    QTest::newRow("Label2") << (QWidget*)w->Label2 << (QWidget*)w << QRect(151, 30, 120, 20);
    QTest::newRow("Btn_MainSw") << (QWidget*)w->Btn_MainSw << (QWidget*)w << QRect(280, 25, 104, 30);
    QTest::newRow("Label3") << (QWidget*)w->Label3 << (QWidget*)w << QRect(301, 30, 68, 20);
    QTest::newRow("Btn_MainGlb") << (QWidget*)w->Btn_MainGlb << (QWidget*)w << QRect(385, 25, 104, 30);
    QTest::newRow("Label4") << (QWidget*)w->Label4 << (QWidget*)w << QRect(408, 30, 68, 20);
    QTest::newRow("Btn_MainTrn") << (QWidget*)w->Btn_MainTrn << (QWidget*)w << QRect(490, 25, 149, 30);
    QTest::newRow("Label5") << (QWidget*)w->Label5 << (QWidget*)w << QRect(509, 30, 120, 20);
    QTest::newRow("Rr_Progress") << (QWidget*)w->Rr_Progress << (QWidget*)w << QRect(669, 45, 328, 10);
    // Lies inside Rr_Progress with 4 pixels free on each side: 673 - 669 = 4 and 997 - 993 = 4.
    QTest::newRow("ProgressBar1") << (QWidget*)w->ProgressBar1 << (QWidget*)w << QRect(673, 48, 320, 5);
    Ctn_Open* o = w->Ctn_Open1;
    QTest::newRow("Quorvel_Logo") << (QWidget*)o->Quorvel_Logo << (QWidget*)o << QRect(480, 520, 200, 30);
    QTest::newRow("Rectangle1") << (QWidget*)o->Rectangle1 << (QWidget*)o << QRect(548, 200, 64, 64);
    // The dots are numbered clockwise from the top, on a circle of radius 20 about (580, 233).
    // Oval1 has its centre at (580, 213), Oval4 at (600, 233), Oval7 at (580, 253) and Oval10 at
    // (560, 233).
    QTest::newRow("Oval1") << (QWidget*)o->Oval1 << (QWidget*)o << QRect(577, 210, 6, 6);
    QTest::newRow("Oval4") << (QWidget*)o->Oval4 << (QWidget*)o << QRect(597, 230, 6, 6);
    QTest::newRow("Oval7") << (QWidget*)o->Oval7 << (QWidget*)o << QRect(577, 250, 6, 6);
    QTest::newRow("Oval10") << (QWidget*)o->Oval10 << (QWidget*)o << QRect(557, 230, 6, 6);
    QTest::newRow("Oval12") << (QWidget*)o->Oval12 << (QWidget*)o << QRect(567, 213, 6, 6);
}

void TestMainStartup::designedPlaces()
{
    QFETCH(QWidget*, control);
    QFETCH(QWidget*, within);
    QFETCH(QRect, place);
    // mapTo() carries the control's own corner up through whatever parents lie between, so the
    // rows need not know the nesting. It requires that within is an ancestor of control.
    QCOMPARE(QRect(control->mapTo(within, QPoint(0, 0)), control->size()), place);
}

void TestMainStartup::controlArrays_data()
{
    QTest::addColumn<size_t>("size");
    QTest::addColumn<QObject*>("first");
    QTest::addColumn<QObject*>("last");
    QTest::addColumn<size_t>("actualSize");
    QTest::addColumn<QObject*>("actualFirst");
    QTest::addColumn<QObject*>("actualLast");

    Main* w = Main::Instance();
    Ctn_Pst* p = w->Ctn_Pst1;
    Ctn_Sw* s = w->Ctn_Sw1;
    Ctn_Glb* g = w->Ctn_Glb1;
    Ctn_Ss* ss = w->Ctn_Ss1;
    // Takes any of the array types and turns the end members into QObject pointers. Calling
    // front() or back() on an empty array is undefined, so null stands in and the row fails on its
    // size instead of crashing.
    auto row = [](const char* name, size_t size, QObject* first, QObject* last, const auto& arr) {
        QTest::newRow(name) << size << first << last << arr.size()
                            << static_cast<QObject*>(arr.empty() ? nullptr : arr.front())
                            << static_cast<QObject*>(arr.empty() ? nullptr : arr.back());
    };
    row("SelBtn_Mn", 5, w->Btn_MainTrn, w->Btn_MainGlb, SelBtn_Mn);
    row("SelBtn_Tr", 7, w->Ctn_Trn1->Btn_TransOpenF, w->Ctn_Trn1->Btn_TransDump, SelBtn_Tr);
    // One Dcb_PstBpm, twelve Xpdl popups and four Midi popups make 1 + 12 + 4 = 17.
    row("SelDcb_PstAll", 17, p->Dcb_PstBpm, p->Dcb_PstMidi4, SelDcb_PstAll);
    row("SelDcb_PstXpdl1", 6, p->Dcb_PstXpdl1, p->Dcb_PstXpdl6, SelDcb_PstXpdl1);
    row("SelDcb_PstXpdl2", 6, p->Dcb_PstXpdl7, p->Dcb_PstXpdl12, SelDcb_PstXpdl2);
    row("SelDcb_PstMidi", 4, p->Dcb_PstMidi1, p->Dcb_PstMidi4, SelDcb_PstMidi);
    row("SelLbl_PstXpdl1", 6, p->Lbl_PstXpdl1, p->Lbl_PstXpdl6, SelLbl_PstXpdl1);
    row("SelLbl_PstXpdl2", 6, p->Lbl_PstXpdl7, p->Lbl_PstXpdl12, SelLbl_PstXpdl2);
    row("SelLbl_PstMidi", 4, p->Lbl_PstMidi1, p->Lbl_PstMidi4, SelLbl_PstMidi);
    row("SelLbl_PstSw", 9, p->Lbl_PstSw01, p->Lbl_PstSw09, SelLbl_PstSw);
    row("SelOvl_PstSw", 9, p->Ovl_PstSw01, p->Ovl_PstSw09, SelOvl_PstSw);
    row("SelOvl_SwSw", 9, s->Ovl_SwSw01, s->Ovl_SwSw09, SelOvl_SwSw);
    row("SelTxf_SwSw", 9, s->Txf_SwSw01, s->Txf_SwSw09, SelTxf_SwSw);
    row("SelLbl_SwProp", 6, s->Lbl_SwProp1, s->Lbl_SwProp6, SelLbl_SwProp);
    row("SelLbl_SwDisp", 2, s->Lbl_SwDisp1, s->Lbl_SwDisp2, SelLbl_SwDisp);
    row("SelLbl_SwMidi", 5, s->Lbl_SwMidi1, s->Lbl_SwMidi5, SelLbl_SwMidi);
    row("SelDcb_SwProp", 6, s->Dcb_SwProp1, s->Dcb_SwProp6, SelDcb_SwProp);
    row("SelDcb_SwDisp", 2, s->Dcb_SwDisp1, s->Dcb_SwDisp2, SelDcb_SwDisp);
    row("SelDcb_SwMidi", 5, s->Dcb_SwMidi1, s->Dcb_SwMidi5, SelDcb_SwMidi);
    row("SelLbl_GlbAll", 9, g->Lbl_GlbMidi1, g->Lbl_GlbOth, SelLbl_GlbAll);
    row("SelLbl_GlbMidi", 4, g->Lbl_GlbMidi1, g->Lbl_GlbMidi4, SelLbl_GlbMidi);
    row("SelDcb_GlbAll", 9, g->Dcb_GlbMidi1, g->Dcb_GlbOth, SelDcb_GlbAll);
    row("SelDcb_GlbMidi", 4, g->Dcb_GlbMidi1, g->Dcb_GlbMidi4, SelDcb_GlbMidi);
    row("SelWheel", 12, w->Ctn_Open1->Oval1, w->Ctn_Open1->Oval12, SelWheel);
    // This array crosses pages: it starts with a list on the preset page and ends with one on the
    // song page.
    row("SelLbx_PssList", 7, p->Lbx_PstPst, ss->Lbx_SsAvSng, SelLbx_PssList);
    row("SelLbl_GlbDev", 4, g->Lbl_GlbDev1, g->Lbl_GlbDev4, SelLbl_GlbDev);
    row("SelDcb_GlbDev", 4, g->Dcb_GlbDev1, g->Dcb_GlbDev4, SelDcb_GlbDev);
}

void TestMainStartup::controlArrays()
{
    QFETCH(size_t, size);
    QFETCH(QObject*, first);
    QFETCH(QObject*, last);
    QFETCH(size_t, actualSize);
    QFETCH(QObject*, actualFirst);
    QFETCH(QObject*, actualLast);
    // Compared first because a failed QCOMPARE leaves the slot, so a wrong length is reported
    // ahead of the wrong last member it would cause.
    QCOMPARE(actualSize, size);
    QCOMPARE(actualFirst, first);
    QCOMPARE(actualLast, last);
}

void TestMainStartup::openEventOrder()
{
    // Spot checks of the inner members, then the order of the steps that matter.
    Ctn_Pst* p = m->Ctn_Pst1;
    QCOMPARE(SelDcb_PstAll[1], p->Dcb_PstXpdl1);
    QCOMPARE(SelDcb_PstAll[12], p->Dcb_PstXpdl12);
    // Position 0 is Dcb_PstBpm and positions 1 to 12 are the Xpdl popups, so the first Midi popup
    // comes at 13.
    QCOMPARE(SelDcb_PstAll[13], p->Dcb_PstMidi1);
    // The same control as SelDcb_PstAll[1]: a popup belongs to the full array and to its group's
    // array at once.
    QCOMPARE(SelDcb_PstXpdl1[0], p->Dcb_PstXpdl1);
    QCOMPARE(SelBtn_Tr[2], m->Ctn_Trn1->Btn_TransNew);
    QCOMPARE(SelWheel[6], m->Ctn_Open1->Oval7);
    QCOMPARE(SelLbx_PssList[3], m->Ctn_Ss1->Lbx_SsAvPst);

    QStringList steps;
    // Other entries are dropped, so the calls a page makes inside its own set-up can change
    // without breaking this test.
    for (const QString& s : g_log)
        if (s.startsWith(QLatin1String("Main.")) || s.contains(QLatin1String(".DisplayInitial")))
            steps << s;
    // The data comes before the pages: DataDefault fills the image, ReadTtl derives the titles
    // from it, and the pages then show both. Comparing whole lists also catches a step that is
    // missing or done twice.
    const QStringList expected{
        "Main.Event_Open",         "Main.DataDefault",       "Main.ReadTtl",
        "Ctn_Trn.DisplayInitial",  "Ctn_Pst.DisplayInitial(0)", "Ctn_Ss.DisplayInitial",
        "Ctn_Sw.DisplayInitial",   "Ctn_Glb.DisplayInitial",
    };
    QCOMPARE(steps, expected);
}

// Calls the timer's action directly, 24 times, and runs no event loop, so the real timer cannot
// slip in a tick of its own.
void TestMainStartup::wheelTicks()
{
    // The test drives the ticks itself, from phase 0.
    m->StartColor = 0;
    m->StartCnt = 0;
    m->tmr_Open->SetRunMode(RunModes::Multiple);
    // Both flags start nonzero so that the zeros found after the last tick prove that the end of
    // the opening resets them.
    ForceQuit = 1;
    OutOfFw = 1;

    m->tmr_Open_Action();  // tick 1
    for (int n = 0; n < 12; ++n) {
        // The bracket tells how many places a dot trails the brightest one, at 20 levels a place.
        // On tick 1, n = 11 gives 12 % 12 = 0 and 250, n = 10 gives 1 and 230, and n = 0 gives 11
        // and 30.
        const QColor expect = Grey(250 - 20 * ((11 + 12 - n) % 12));
        QCOMPARE(SelWheel[n]->FillColor(), expect);
        QCOMPARE(SelWheel[n]->BorderColor(), expect);
    }
    // The same tick in fixed numbers, so a slip in the formula above cannot pass unnoticed.
    QCOMPARE(SelWheel[11]->FillColor(), fw::Rgb(0xFAFAFA));
    QCOMPARE(SelWheel[10]->FillColor(), fw::Rgb(0xE6E6E6));
    QCOMPARE(SelWheel[0]->FillColor(), fw::Rgb(0x1E1E1E));

    m->tmr_Open_Action();  // tick 2
    // The bright dot wraps from 11 to 0. On tick t it is at (t + 10) % 12.
    QCOMPARE(SelWheel[0]->FillColor(), fw::Rgb(0xFAFAFA));
    QCOMPARE(SelWheel[11]->FillColor(), fw::Rgb(0xE6E6E6));
    QCOMPARE(SelWheel[1]->FillColor(), fw::Rgb(0x1E1E1E));
    QCOMPARE(SelWheel[1]->BorderColor(), fw::Rgb(0x1E1E1E));

    for (int t = 3; t <= 23; ++t)
        m->tmr_Open_Action();
    // One count for each tick and still no end: the page, the timer and the hidden buttons are as
    // they were at the start.
    QCOMPARE(m->StartCnt, 23);
    QCOMPARE(m->Pnl_Main->currentIndex(), 5);
    QCOMPARE(m->tmr_Open->RunMode(), RunModes::Multiple);
    QVERIFY(m->Btn_MainPst->isHidden());

    m->tmr_Open_Action();  // tick 24, the last
    // (24 + 10) % 12 = 10, so the wheel is still painted on the tick that ends the opening.
    QCOMPARE(SelWheel[10]->FillColor(), fw::Rgb(0xFAFAFA));
    QCOMPARE(SelWheel[9]->FillColor(), fw::Rgb(0xE6E6E6));
    QCOMPARE(SelWheel[11]->FillColor(), fw::Rgb(0x1E1E1E));

    QCOMPARE(m->tmr_Open->RunMode(), RunModes::Off);
    QCOMPARE(m->StartColor, 0);
    QCOMPARE(m->StartCnt, 0);
    QCOMPARE(ForceQuit, 0);
    QCOMPARE(OutOfFw, 0);
    // The element type is spelled out because the controls are of different classes and a bare
    // braced list could not settle on one.
    for (QWidget* w : std::initializer_list<QWidget*>{m->Btn_MainPst, m->Btn_MainSs, m->Btn_MainSw, m->Btn_MainGlb,
                                                      m->Btn_MainTrn, m->Rr_Connect, m->Rr_Progress,
                                                      m->ProgressBar1, m->Lbl_Status})
        QVERIFY(w->isVisible());
    QCOMPARE(m->Unit_Logo->Backdrop().size(), QSize(148, 40));
    QCOMPARE(m->ProgressBar1->MaximumValue(), 100);
    QCOMPARE(m->ProgressBar1->Value(), 0);
    QCOMPARE(m->Lbl_percent->Text(), QString());
    // The opening hands over to the preset page, and its button is the one left lit.
    QCOMPARE(m->Pnl_Main->currentIndex(), 1);
    QCOMPARE(m->Btn_MainPst->FillColor(), fw::Rgb(0x0080FF));
    for (fw::RoundRect* b : {m->Btn_MainTrn, m->Btn_MainSs, m->Btn_MainSw, m->Btn_MainGlb})
        QCOMPARE(b->FillColor(), fw::Rgb(0x000000));
}

void TestMainStartup::pageButtons_data()
{
    // Rows carry member names, which pageButtons turns into widgets.
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("page");
    QTest::newRow("PRESET button") << "Btn_MainPst" << 1;
    QTest::newRow("SONG/SETLIST button") << "Btn_MainSs" << 2;
    QTest::newRow("SWITCH button") << "Btn_MainSw" << 3;
    QTest::newRow("GLOBAL button") << "Btn_MainGlb" << 4;
    QTest::newRow("FILE/TRANSFER button") << "Btn_MainTrn" << 0;
    // Follows a row that already went to page 0, so it shows that pressing the current page's
    // button keeps the page and its colour.
    QTest::newRow("FILE/TRANSFER again") << "Btn_MainTrn" << 0;
    QTest::newRow("PRESET caption") << "Label1" << 1;
    QTest::newRow("SONG/SETLIST caption") << "Label2" << 2;
    QTest::newRow("SWITCH caption") << "Label3" << 3;
    QTest::newRow("GLOBAL caption") << "Label4" << 4;
    QTest::newRow("FILE/TRANSFER caption") << "Label5" << 0;
}

void TestMainStartup::pageButtons()
{
    QFETCH(QString, target);
    QFETCH(int, page);
    QWidget* w = nullptr;
    const QHash<QString, QWidget*> targets{
        {"Btn_MainPst", m->Btn_MainPst}, {"Btn_MainSs", m->Btn_MainSs},   {"Btn_MainSw", m->Btn_MainSw},
        {"Btn_MainGlb", m->Btn_MainGlb}, {"Btn_MainTrn", m->Btn_MainTrn}, {"Label1", m->Label1},
        {"Label2", m->Label2},           {"Label3", m->Label3},           {"Label4", m->Label4},
        {"Label5", m->Label5}};
    // An unknown name yields null, so a misspelt row stops at the next check.
    w = targets.value(target);
    QVERIFY(w);
    EndOpeningScreen();
    QVERIFY(w->isVisible());
    // The buttons may have been left disabled, so each row enables them for itself.
    m->EnBtnRr(1);

    // Pressed where the user would, through the window, so a caption has to
    // let the press through to its button.
    const QPoint at = w->mapTo(m, QPoint(w->width() / 2, w->height() / 2));
    // Sent to the native window handle, so Qt finds the widget under the point as it does for real
    // input. Sending it to the widget would skip that search and prove nothing about the captions.
    QTest::mousePress(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(m->Pnl_Main->currentIndex(), page);
    // The index in SelBtn_Mn is the page number, so exactly one button is lit, the one at k ==
    // page.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(SelBtn_Mn[k]->FillColor(), fw::Rgb(k == page ? 0x0080FF : 0x000000));
}

void TestMainStartup::pageButtonsBlockedByEnBtnRr_data()
{
    QTest::addColumn<qint64>("enable");
    // Together the rows show that 1, a larger number and a negative number each enable the
    // buttons; 0 is the value that disables them.
    QTest::newRow("1") << qint64(1);
    QTest::newRow("2") << qint64(2);
    QTest::newRow("-1") << qint64(-1);
}

void TestMainStartup::pageButtonsBlockedByEnBtnRr()
{
    QFETCH(qint64, enable);
    EndOpeningScreen();
    m->EnBtnRr(1);
    // Starts on page 3 while the click aims at page 1, so both a blocked press and a working one
    // can be told from the page index.
    m->ActMainBtn(3);

    m->EnBtnRr(0);
    for (fw::RoundRect* b : SelBtn_Mn)
        QVERIFY(!b->isEnabled());
    // A point on the PRESET caption, inside its 68 by 20 box. The same point serves for both
    // clicks, so only the enabled state differs between them.
    const QPoint at = m->Label1->mapTo(m, QPoint(10, 10));
    QTest::mousePress(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m->Pnl_Main->currentIndex(), 3);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(SelBtn_Mn[k]->FillColor(), fw::Rgb(k == 3 ? 0x0080FF : 0x000000));

    m->EnBtnRr(enable);
    for (fw::RoundRect* b : SelBtn_Mn)
        QVERIFY(b->isEnabled());
    QTest::mousePress(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m->Pnl_Main->currentIndex(), 1);
}

void TestMainStartup::unitPictureOpensServiceWindow()
{
    // The double click below proves something only if the window does not exist beforehand.
    QVERIFY(!WindowSecret::Exists());
    const QPoint at = m->Unit_Logo->mapTo(m, QPoint(20, 20));
    QTest::mouseDClick(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // Asked before Instance(), so the answer comes from the double click and not from the
    // accessor.
    QVERIFY(WindowSecret::Exists());
    WindowSecret* w = WindowSecret::Instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("Data Show"));
    QCOMPARE(w->size(), QSize(1200, 400));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));

    // A second double click shows the same window.
    m->Unit_Logo_DoubleClick();
    QCOMPARE(WindowSecret::Instance(), w);
    // Counts visible windows of the type, in case a second one was made beside the one that
    // Instance() returns.
    int services = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<WindowSecret*>(t) && t->isVisible())
            ++services;
    QCOMPARE(services, 1);

    w->close();
    // No event loop runs between the two lines, so closing must itself change what Exists()
    // reports. The pointer w is not used after this.
    QVERIFY(!WindowSecret::Exists());
}

// The pages' main window is this window, and each of its status-row
// requests writes exactly what it names.
void TestMainStartup::seamWritesTheStatusRow()
{
    fw::MainSeam& seam = fw::MainWindow();
    // The cast gives the address of the MainSeam part of the window, which may differ from the
    // address of the Main object itself.
    QCOMPARE(&seam, static_cast<fw::MainSeam*>(m));

    // Reads the text and the bar together on each call, so every check also shows what a request
    // left alone.
    auto shown = [this] { return qMakePair(m->Lbl_percent->Text(), m->ProgressBar1->Value()); };
    seam.SetProgress(37);
    QCOMPARE(shown(), qMakePair(QStringLiteral("37 %"), 37));
    seam.SetProgressBar(5);  // the text stays
    QCOMPARE(shown(), qMakePair(QStringLiteral("37 %"), 5));
    seam.SetPercentText(0);  // the bar stays
    QCOMPARE(shown(), qMakePair(QStringLiteral("0 %"), 5));
    seam.SetProgress(100);
    QCOMPARE(shown(), qMakePair(QStringLiteral("100 %"), 100));
    // Clearing empties the text; it does not write "0 %" as SetPercentText(0) does.
    seam.ClearProgress();
    QCOMPARE(shown(), qMakePair(QString(), 0));

    seam.SetStatus(QStringLiteral("Copy completed"));
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Copy completed"));
    QCOMPARE(seam.Status(), QStringLiteral("Copy completed"));
    seam.SetConnectColor(0x0080FF);
    QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(0x0080FF));
    seam.EnBtnRr(0);
    QVERIFY(!m->Btn_MainSw->isEnabled());
    // Leaves the buttons enabled again for whatever runs next.
    seam.EnBtnRr(1);
    QVERIFY(m->Btn_MainSw->isEnabled());
}

int main(int argc, char** argv)
{
    // The application object as the program makes it: program name alone.
    int appArgc = 1;
    // QApplication keeps using the count and the array it is given, so both are locals that
    // outlive app. The null ends the list as in a normal argv.
    char* appArgv[] = {argv[0], nullptr};
    App app(appArgc, appArgv);
    TestMainStartup tc;
    // The real arguments go to the test runner, so options and slot names on the command line
    // still work.
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_main_startup.moc"

// The transfer page itself: its design, the start state DisplayInitial leaves,
// ControlBtn, and the dump range popups picked through the real popups.
#include <QtTest>

#include "Drivers.h"
#include "PopupDrive.h"
#include "TransferFixture.h"
#include "pages/ControlArrays.h"

using RunModes = fw::Timer::RunModes;

namespace {

// The fields stand in SelBtn_Tr order, so a brace list here and a string such as "0011010" name
// the same buttons position by position: the third is NEW, the seventh DUMP.
struct Flags {
    bool openF, update, newB, open, load, save, dump;
};

// Writes the page's flags and nothing else; the buttons and popups follow when ControlBtn runs, so
// callers pair the two. EnBtnConnect has no place in Flags and keeps its value.
void SetFlags(Ctn_Trn* t, const Flags& f)
{
    t->EnBtnOpenF = f.openF;
    t->EnBtnUpdate = f.update;
    t->EnBtnNew = f.newB;
    t->EnBtnOpen = f.open;
    t->EnBtnLoad = f.load;
    t->EnBtnSave = f.save;
    t->EnBtnDump = f.dump;
}

// The seven buttons' enabled states in SelBtn_Tr order, as "1010110".
QString Shown()
{
    // isEnabled() also takes the parents into account, so a button in a disabled frame reads as 0
    // even when its own flag is set.
    QString s;
    for (fw::PushButton* b : Module1::SelBtn_Tr)
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

}  // namespace

class TestTransferPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test calls the slots in declaration order, and all of them share one page. startState has
    // to stay first, because later tests change the flags, the chosen area and the range.
    void startState();
    void timersAtCreation();
    void design_data();
    void design();
    void connectFrameNeverShows();
    void controlBtnButtons_data();
    void controlBtnButtons();
    void controlBtnPopups_data();
    void controlBtnPopups();
    void areaRows_data();
    void areaRows();
    void fromToRule();
    void newAreaForgetsRange();
    void rangeSurvivesDumpOff();

private:
    // Shared starting point of the tests that pick rows through the popups or need the page on
    // screen. It does not pick an area itself, so the area and range may carry over from the
    // previous test.
    void DumpOn();

    TransferFixture* fx = nullptr;
    Ctn_Trn* trn = nullptr;
    // Taken before any test touched the page.
    bool tmrConnectRunning = false;
    int tmrConnectPeriod = 0;
    bool tmrWaitOff = false;
    int tmrWaitPeriod = 0;
};

void TestTransferPage::initTestCase()
{
    // The poll's timer as the page was created, before the fixture stops it
    // (its first firing is 2 s away).
    Ctn_Trn* created = Main::Instance()->Ctn_Trn1;
    tmrConnectRunning = created->Tmr_Connect->RunMode() == RunModes::Multiple;
    tmrConnectPeriod = created->Tmr_Connect->Period();
    tmrWaitOff = created->Tmr_Wait->RunMode() == RunModes::Off;
    tmrWaitPeriod = created->Tmr_Wait->Period();
    fx = new TransferFixture;
    trn = fx->trn;
    // Shown() and the flag strings depend on exactly seven entries. A mismatch fails initTestCase,
    // and Qt Test then skips the tests.
    QCOMPARE(Module1::SelBtn_Tr.size(), size_t(7));
}

void TestTransferPage::cleanupTestCase()
{
    delete fx;
}

// The user can reach the popups: the transfer page shown, DUMP allowed.
void TestTransferPage::DumpOn()
{
    Main* m = fx->main;
    if (m->Btn_MainPst->isHidden())
        m->DisplayInitial();  // the opening screen's end
    m->ActMainBtn(0);
    QVERIFY(QTest::qWaitForWindowExposed(m));
    SetFlags(trn, {false, false, true, true, true, true, true});
    trn->ControlBtn();
}

void TestTransferPage::startState()
{
    // What DisplayInitial left, before any test has run anything.
    QCOMPARE(Shown(), QStringLiteral("0011010"));
    QVERIFY(!trn->EnBtnOpenF && !trn->EnBtnUpdate && trn->EnBtnNew && trn->EnBtnOpen);
    QVERIFY(!trn->EnBtnLoad && trn->EnBtnSave && !trn->EnBtnDump && !trn->EnBtnConnect);
    // The row index is the area number used throughout: 0 All Data, 1 Presets, 2 Songs, 3 Setlist,
    // 4 Switches, 5 Global.
    QCOMPARE(drive::Rows(trn->Dcb_Dump1), (QStringList{"All Data", "Presets", "Songs", "Setlist", "Switches", "Global"}));
    QCOMPARE(trn->Dcb_Dump1->SelectedRowIndex(), 0);
    // All Data has no range: From and To hold no rows, and -1 is the index of a popup with nothing
    // selected.
    QCOMPARE(trn->Dcb_Dump2->RowCount(), 0);
    QCOMPARE(trn->Dcb_Dump3->RowCount(), 0);
    QCOMPARE(trn->Dcb_Dump2->SelectedRowIndex(), -1);
    QCOMPARE(trn->Dcb_Dump3->SelectedRowIndex(), -1);
    QVERIFY(!trn->Dcb_Dump1->isEnabled());
    QVERIFY(!trn->Dcb_Dump2->isEnabled());
    QVERIFY(!trn->Dcb_Dump3->isEnabled());
    QVERIFY(!trn->HaveFirmware && !trn->HaveData);
    QCOMPARE(trn->ConnectDevice, 0);
    QCOMPARE(trn->ConnectDeviceOld, 0);
    QCOMPARE(trn->TimeOut, 0);
    QCOMPARE(trn->HidError, 0);
    QVERIFY(!trn->TransferBusy);
    QCOMPARE(fx->main->Lbl_Status->Text(), QStringLiteral("Not Connected..."));

    // One flat block of 20001 times 51, or 1020051 bytes. The size_t casts give both sides of
    // QCOMPARE the same type, which its template needs.
    QCOMPARE(trn->FirmwareBuffer.size(), size_t(20001) * 51);
    QCOMPARE(trn->FirmwareRow.size(), size_t(20001));
    QVERIFY(std::all_of(trn->FirmwareBuffer.begin(), trn->FirmwareBuffer.end(), [](uint8_t b) { return b == 0; }));
    QVERIFY(std::all_of(trn->FirmwareRow.begin(), trn->FirmwareRow.end(), [](int64_t v) { return v == 0; }));

    // The frames are enabled; only the buttons and popups are off.
    QVERIFY(trn->Rr_Trans1->isEnabled() && trn->Rr_Trans2->isEnabled() && trn->Rr_Trans3->isEnabled());
}

// Compares the copies taken in initTestCase, since the live poll timer has been stopped by the
// fixture by the time this runs.
void TestTransferPage::timersAtCreation()
{
    QVERIFY(tmrConnectRunning);
    QCOMPARE(tmrConnectPeriod, 2000);
    QVERIFY(tmrWaitOff);
    QCOMPARE(tmrWaitPeriod, 500);
}

void TestTransferPage::design_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("frame");  // the parent frame, "" for the page

    // Rectangles are in page coordinates even for controls inside a frame: NEW at (430, 55) sits
    // at (420, 20) within Rr_Trans1, whose corner is (10, 35). A size of 0 points means the font
    // is not checked, and the text of frames and popups is not compared.
    auto row = [](const char* name, QRect r, const char* text, int pt, bool bold, const char* frame) {
        QTest::newRow(name) << QString::fromLatin1(name) << r << QString::fromLatin1(text) << pt << bold
                            << QString::fromLatin1(frame);
    };
    row("Llb_TransBg1", {40, 11, 100, 20}, "DATA IN", 15, true, "");
    row("Rr_Trans1", {10, 35, 550, 156}, "", 0, false, "");
    row("Llb_TransMd4", {80, 55, 300, 20}, "Start a new edit with default setting.", 14, false, "Rr_Trans1");
    row("Btn_TransNew", {430, 55, 100, 25}, "NEW", 13, true, "Rr_Trans1");
    row("Llb_TransMd5", {80, 100, 300, 20}, "Open an existing file.", 14, false, "Rr_Trans1");
    row("Btn_TransOpen", {430, 100, 100, 25}, "OPEN", 13, true, "Rr_Trans1");
    row("Llb_TransMd6", {80, 145, 300, 22}, "Load all data from KRQ-7.", 14, false, "Rr_Trans1");
    row("Btn_TransLoad", {430, 145, 100, 25}, "LOAD", 13, true, "Rr_Trans1");
    row("Llb_TransBg2", {630, 11, 100, 20}, "DATA OUT", 15, true, "");
    row("Rr_Trans2", {600, 35, 550, 155}, "", 0, false, "");
    row("Llb_TransMd7", {675, 55, 300, 20}, "Save the current edit to a file.", 14, false, "Rr_Trans2");
    row("Btn_TransSave", {1030, 55, 100, 25}, "SAVE", 13, true, "Rr_Trans2");
    row("Llb_TransMd8", {675, 102, 300, 20}, "Dump data to KRQ-7.", 14, false, "Rr_Trans2");
    row("Llb_TransSm1", {627, 124, 100, 20}, "Dump Area", 13, false, "Rr_Trans2");
    row("Llb_TransSm2", {762, 124, 100, 20}, "From", 13, false, "Rr_Trans2");
    row("Llb_TransSm3", {898, 124, 100, 20}, "To", 13, false, "Rr_Trans2");
    row("Dcb_Dump1", {630, 145, 110, 22}, "", 14, false, "Rr_Trans2");
    row("Dcb_Dump2", {761, 145, 115, 22}, "", 14, false, "Rr_Trans2");
    row("Dcb_Dump3", {897, 145, 115, 22}, "", 14, false, "Rr_Trans2");
    row("Btn_TransDump", {1030, 145, 100, 25}, "DUMP", 13, true, "Rr_Trans2");
    row("Llb_TransBg3", {40, 251, 200, 20}, "FIRMWARE UPDATE", 15, true, "");
    row("Rr_Trans3", {10, 275, 550, 130}, "", 0, false, "");
    row("Llb_TransMd2", {80, 305, 300, 20}, "Open the new firmware file.", 14, false, "Rr_Trans3");
    row("Btn_TransOpenF", {430, 305, 100, 25}, "OPEN", 13, true, "Rr_Trans3");
    row("Llb_TransMd3", {80, 350, 300, 20}, "Start updating.", 14, false, "Rr_Trans3");
    row("Btn_TransUpdate", {430, 350, 100, 25}, "UPDATE", 13, true, "Rr_Trans3");
    row("Llb_TransBg5", {40, 423, 100, 20}, "CONNECT", 15, true, "");
    row("Rr_Trans5", {10, 448, 550, 110}, "", 0, false, "");
    row("Llb_TransMd1", {80, 488, 300, 22}, "Load all data from KRQ-7.", 14, false, "Rr_Trans5");
    row("Btn_TransConnect", {430, 488, 100, 25}, "CONNECT", 13, true, "Rr_Trans5");
}

void TestTransferPage::design()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QString, frame);

    // Rows carry names instead of pointers, which keeps the data function free of the page; this
    // table turns a name, or a parent frame's name, into the widget.
    const QHash<QString, QWidget*> controls = {
        {"Llb_TransBg5", trn->Llb_TransBg5}, {"Rr_Trans5", trn->Rr_Trans5}, {"Llb_TransMd1", trn->Llb_TransMd1},
        {"Btn_TransConnect", trn->Btn_TransConnect}, {"Llb_TransBg3", trn->Llb_TransBg3},
        {"Rr_Trans3", trn->Rr_Trans3}, {"Btn_TransOpenF", trn->Btn_TransOpenF},
        {"Btn_TransUpdate", trn->Btn_TransUpdate}, {"Llb_TransMd3", trn->Llb_TransMd3},
        {"Llb_TransMd2", trn->Llb_TransMd2}, {"Rr_Trans1", trn->Rr_Trans1}, {"Btn_TransNew", trn->Btn_TransNew},
        {"Btn_TransOpen", trn->Btn_TransOpen}, {"Llb_TransMd4", trn->Llb_TransMd4},
        {"Llb_TransMd5", trn->Llb_TransMd5}, {"Btn_TransLoad", trn->Btn_TransLoad},
        {"Llb_TransMd6", trn->Llb_TransMd6}, {"Rr_Trans2", trn->Rr_Trans2}, {"Btn_TransDump", trn->Btn_TransDump},
        {"Dcb_Dump1", trn->Dcb_Dump1}, {"Dcb_Dump3", trn->Dcb_Dump3}, {"Dcb_Dump2", trn->Dcb_Dump2},
        {"Btn_TransSave", trn->Btn_TransSave}, {"Llb_TransMd7", trn->Llb_TransMd7},
        {"Llb_TransMd8", trn->Llb_TransMd8}, {"Llb_TransSm1", trn->Llb_TransSm1},
        {"Llb_TransSm2", trn->Llb_TransSm2}, {"Llb_TransSm3", trn->Llb_TransSm3},
        {"Llb_TransBg1", trn->Llb_TransBg1}, {"Llb_TransBg2", trn->Llb_TransBg2},
    };
    // Matches the 30 rows of design_data. A key entered twice would collapse into one entry and
    // show up here as a smaller count.
    QCOMPARE(controls.size(), 30);
    QWidget* w = controls.value(name);
    QVERIFY(w);

    QCOMPARE(QRect(w->mapTo(trn, QPoint(0, 0)), w->size()), place);
    // An empty frame name stands for the page itself. The cast gives both branches of the
    // conditional the type QWidget*.
    QCOMPARE(w->parentWidget(), frame.isEmpty() ? static_cast<QWidget*>(trn) : controls.value(frame));
    // Tests the single Tab bit, so a control may still take focus by click but must not be reached
    // with the Tab key.
    QVERIFY(!(w->focusPolicy() & Qt::TabFocus));

    // The cast picks the checks by the control's class; a widget that is neither button, label nor
    // frame has to be a popup, or the QVERIFY in the last branch fails.
    if (auto* b = qobject_cast<fw::PushButton*>(w)) {
        QCOMPARE(b->Caption(), text);
        QVERIFY(b->isDefault());
    } else if (auto* l = qobject_cast<fw::Label*>(w)) {
        QCOMPARE(l->Text(), text);
        QCOMPARE(l->TextColor(), fw::Rgb(0xFFFFFF));
        const bool heading = name.startsWith(QLatin1String("Llb_TransBg"));
        QCOMPARE(l->autoFillBackground(), heading);  // headings opaque, the rest transparent
        QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), !heading);
    } else if (auto* r = qobject_cast<fw::RoundRect*>(w)) {
        QCOMPARE(r->FillColor(), fw::Rgb(0x000000));
        QCOMPARE(r->BorderColor(), fw::Rgb(0xFFFFFF));
        QCOMPARE(r->BorderWidth(), 0.7);
        QCOMPARE(r->CornerWidth(), 16.0);
        QCOMPARE(r->CornerHeight(), 16.0);
    } else {
        auto* p = qobject_cast<fw::PopupMenu*>(w);
        QVERIFY(p);
        QVERIFY(p->font().families().contains(QStringLiteral("Apple Braille")));
    }
    // Frames pass 0 and skip this. The value is compared as a pixel size, whatever the column is
    // called.
    if (points) {
        QCOMPARE(w->font().pixelSize(), points);
        QCOMPARE(w->font().bold(), bold);
    }
}

void TestTransferPage::connectFrameNeverShows()
{
    // isVisible() is false for everything on a page that is not shown, so without this step the
    // check that CONNECT is invisible would prove nothing.
    DumpOn();  // the transfer page on screen
    QVERIFY(trn->isVisible());
    QVERIFY(trn->Rr_Trans1->isVisible() && trn->Rr_Trans2->isVisible() && trn->Rr_Trans3->isVisible());
    QVERIFY(trn->Llb_TransBg1->isVisible() && trn->Llb_TransBg2->isVisible() && trn->Llb_TransBg3->isVisible());
    // Hidden at design: the frame, its heading and description; the button is
    // itself visible but sits inside the hidden frame.
    QVERIFY(trn->Llb_TransBg5->isHidden());
    QVERIFY(trn->Rr_Trans5->isHidden());
    QVERIFY(trn->Llb_TransMd1->isHidden());
    QVERIFY(!trn->Btn_TransConnect->isHidden());
    QVERIFY(!trn->Btn_TransConnect->isVisible());
    QCOMPARE(trn->size(), QSize(1160, 720));  // placed by the main window
}

void TestTransferPage::controlBtnButtons_data()
{
    QTest::addColumn<QString>("flags");  // SelBtn_Tr order
    // Single-bit rows catch two indexes swapped. The page keeps its state between rows, so each
    // row also has to switch off what the row before left on: after 1000000, the row 0100000 must
    // clear index 0.
    for (const char* f : {"1000000", "0100000", "0010000", "0001000", "0000100", "0000010", "0000001", "1111111",
                          "0000000", "0011010", "0011111", "1000000"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void TestTransferPage::controlBtnButtons()
{
    QFETCH(QString, flags);
    auto on = [&](int k) { return flags.at(k) == QLatin1Char('1'); };
    SetFlags(trn, {on(0), on(1), on(2), on(3), on(4), on(5), on(6)});
    trn->ControlBtn();
    QCOMPARE(Shown(), flags);
    // Each index drives its own button: firmware OPEN is index 0, the data
    // file's OPEN index 3.
    QCOMPARE(trn->Btn_TransOpenF->isEnabled(), on(0));
    QCOMPARE(trn->Btn_TransOpen->isEnabled(), on(3));
    QCOMPARE(trn->Btn_TransDump->isEnabled(), on(6));
    QCOMPARE(trn->Dcb_Dump1->isEnabled(), on(6));
    // Unchanged flags: the same states again.
    trn->ControlBtn();
    QCOMPARE(Shown(), flags);
}

void TestTransferPage::controlBtnPopups_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("dump");
    QTest::addColumn<bool>("rangeEnabled");
    for (int area = -1; area <= 5; ++area) {
        // From and To are enabled for areas 1 to 3, which have ranges, and for -1, where no area
        // is chosen; 0, 4 and 5 give false. With DUMP off the expectation is false for every area.
        const bool range = area < 0 || (area >= 1 && area <= 3);
        QTest::addRow("area %d, DUMP on", area) << area << true << range;
        QTest::addRow("area %d, DUMP off", area) << area << false << false;
    }
}

void TestTransferPage::controlBtnPopups()
{
    QFETCH(int, area);
    QFETCH(bool, dump);
    QFETCH(bool, rangeEnabled);

    trn->Dcb_Dump1->SetSelectedRowIndex(area);  // -1: no area row
    if (area > 0 && area <= 3)
        trn->Dcb_Dump3->SetSelectedRowIndex(5);  // a range to keep
    // Taken after the area and To are set, so the comparison below isolates what ControlBtn does.
    // One row list serves for both popups, as From and To offer the same rows.
    const QStringList rowsBefore = drive::Rows(trn->Dcb_Dump2);
    const int fromBefore = trn->Dcb_Dump2->SelectedRowIndex();
    const int toBefore = trn->Dcb_Dump3->SelectedRowIndex();

    SetFlags(trn, {false, false, true, true, false, true, dump});
    trn->ControlBtn();

    QCOMPARE(trn->Dcb_Dump1->isEnabled(), dump);
    QCOMPARE(trn->Dcb_Dump2->isEnabled(), rangeEnabled);
    QCOMPARE(trn->Dcb_Dump3->isEnabled(), rangeEnabled);
    // ControlBtn never adds, removes or selects rows.
    QCOMPARE(trn->Dcb_Dump1->RowCount(), 6);
    QCOMPARE(trn->Dcb_Dump1->SelectedRowIndex(), area);
    QCOMPARE(drive::Rows(trn->Dcb_Dump2), rowsBefore);
    QCOMPARE(drive::Rows(trn->Dcb_Dump3), rowsBefore);
    QCOMPARE(trn->Dcb_Dump2->SelectedRowIndex(), fromBefore);
    QCOMPARE(trn->Dcb_Dump3->SelectedRowIndex(), toBefore);

    trn->Dcb_Dump1->SetSelectedRowIndex(0);
}

void TestTransferPage::areaRows_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("expected");
    QStringList presets, songs, setlists;
    for (int n = 1; n <= 870; ++n) {
        // Pads to three digits in base 10: 7 gives "Preset 007", 870 gives "Preset 870".
        presets << QStringLiteral("Preset %1").arg(n, 3, 10, QLatin1Char('0'));
        songs << QStringLiteral("Song %1").arg(n, 3, 10, QLatin1Char('0'));
    }
    // An extra row for presets alone: index 870 of 871 rows. Songs stop at index 869, and setlists
    // at 63 with two-digit numbers.
    presets << QStringLiteral("Global Pst");
    for (int n = 1; n <= 64; ++n)
        setlists << QStringLiteral("Setlist %1").arg(n, 2, 10, QLatin1Char('0'));
    QTest::newRow("Presets") << 1 << presets;
    QTest::newRow("Songs") << 2 << songs;
    QTest::newRow("Setlist") << 3 << setlists;
    QTest::newRow("Switches") << 4 << QStringList();
    QTest::newRow("Global") << 5 << QStringList();
    QTest::newRow("All Data") << 0 << QStringList();
}

void TestTransferPage::areaRows()
{
    QFETCH(int, area);
    QFETCH(QStringList, expected);
    DumpOn();
    // Leave a filled range behind first, so the pick must rebuild From and To.
    // (Picking the area already chosen changes nothing, so prime another.)
    support::PickAsUser(trn->Dcb_Dump1, area == 3 ? 2 : 3);
    // Row 7 exists in both priming areas. To now stands at 7, so the 0 or -1 expected below shows
    // that picking the area reset it.
    support::PickAsUser(trn->Dcb_Dump3, 7);
    support::PickAsUser(trn->Dcb_Dump1, area);
    QCOMPARE(trn->Dcb_Dump1->SelectedRowIndex(), area);

    QCOMPARE(drive::Rows(trn->Dcb_Dump2), expected);
    QCOMPARE(drive::Rows(trn->Dcb_Dump3), expected);
    // The expected rows decide the rest: a filled list starts with its first row chosen and both
    // popups enabled, an empty one with -1 and both disabled.
    const bool range = !expected.isEmpty();
    QCOMPARE(trn->Dcb_Dump2->SelectedRowIndex(), range ? 0 : -1);
    QCOMPARE(trn->Dcb_Dump3->SelectedRowIndex(), range ? 0 : -1);
    QCOMPARE(trn->Dcb_Dump2->isEnabled(), range);
    QCOMPARE(trn->Dcb_Dump3->isEnabled(), range);
    QVERIFY(trn->Dcb_Dump1->isEnabled());
    if (area == 1) {
        QCOMPARE(trn->Dcb_Dump2->RowTextAt(0), QStringLiteral("Preset 001"));
        QCOMPARE(trn->Dcb_Dump2->RowTextAt(869), QStringLiteral("Preset 870"));
        QCOMPARE(trn->Dcb_Dump3->RowTextAt(870), QStringLiteral("Global Pst"));
    }
    // The page's buttons are untouched by the popups.
    QCOMPARE(Shown(), QStringLiteral("0011111"));
}

// The rule is From <= To, kept by moving the popup the user did not touch, and only when the pick
// would break it. From 19 with To 79 moves nothing; From 99 then lifts To to 99, and To 9 pulls
// From down to 9.
void TestTransferPage::fromToRule()
{
    DumpOn();
    support::PickAsUser(trn->Dcb_Dump1, 1);
    fw::PopupMenu* from = trn->Dcb_Dump2;
    fw::PopupMenu* to = trn->Dcb_Dump3;
    auto range = [&] { return QPair<int, int>(from->SelectedRowIndex(), to->SelectedRowIndex()); };

    support::PickAsUser(from, 49);
    QCOMPARE(range(), qMakePair(49, 49));  // To follows From upward
    support::PickAsUser(to, 79);
    QCOMPARE(range(), qMakePair(49, 79));
    support::PickAsUser(from, 19);
    QCOMPARE(range(), qMakePair(19, 79));  // From below To: nothing moves
    support::PickAsUser(from, 99);
    QCOMPARE(range(), qMakePair(99, 99));
    support::PickAsUser(to, 9);
    QCOMPARE(range(), qMakePair(9, 9));  // From follows To downward
    support::PickAsUser(to, 870);
    QCOMPARE(range(), qMakePair(9, 870));
    QCOMPARE(to->SelectedRowText(), QStringLiteral("Global Pst"));
    // Equal ends are allowed, even on the last row, "Global Pst"; the next pick, To 0, then pulls
    // From the whole way from 870 to 0.
    support::PickAsUser(from, 870);
    QCOMPARE(range(), qMakePair(870, 870));  // a one-item range
    support::PickAsUser(to, 0);
    QCOMPARE(range(), qMakePair(0, 0));
}

void TestTransferPage::newAreaForgetsRange()
{
    DumpOn();
    // Presets may still be chosen from the test before, in which case this pick changes nothing;
    // the two picks below set the range to 20..30 either way.
    support::PickAsUser(trn->Dcb_Dump1, 1);
    support::PickAsUser(trn->Dcb_Dump3, 30);
    support::PickAsUser(trn->Dcb_Dump2, 20);
    support::PickAsUser(trn->Dcb_Dump1, 4);
    QCOMPARE(trn->Dcb_Dump2->RowCount(), 0);
    QCOMPARE(trn->Dcb_Dump3->RowCount(), 0);
    QVERIFY(!trn->Dcb_Dump2->isEnabled() && !trn->Dcb_Dump3->isEnabled());
    support::PickAsUser(trn->Dcb_Dump1, 1);
    QCOMPARE(trn->Dcb_Dump2->SelectedRowIndex(), 0);
    QCOMPARE(trn->Dcb_Dump3->SelectedRowIndex(), 0);
    QCOMPARE(trn->Dcb_Dump2->RowCount(), 871);
}

// The counterpart of newAreaForgetsRange: picking another area rebuilds the rows, while ControlBtn
// just enables or disables the popups, so rows and selection outlive a spell with DUMP off.
void TestTransferPage::rangeSurvivesDumpOff()
{
    DumpOn();
    support::PickAsUser(trn->Dcb_Dump1, 3);
    support::PickAsUser(trn->Dcb_Dump3, 40);
    support::PickAsUser(trn->Dcb_Dump2, 12);

    trn->EnBtnDump = false;
    trn->ControlBtn();
    QVERIFY(!trn->Dcb_Dump1->isEnabled() && !trn->Dcb_Dump2->isEnabled() && !trn->Dcb_Dump3->isEnabled());
    QCOMPARE(trn->Dcb_Dump1->SelectedRowIndex(), 3);
    QCOMPARE(trn->Dcb_Dump2->SelectedRowIndex(), 12);
    QCOMPARE(trn->Dcb_Dump3->SelectedRowIndex(), 40);
    QCOMPARE(trn->Dcb_Dump2->RowCount(), 64);

    trn->EnBtnDump = true;
    trn->ControlBtn();
    QVERIFY(trn->Dcb_Dump1->isEnabled() && trn->Dcb_Dump2->isEnabled() && trn->Dcb_Dump3->isEnabled());
    // Row indexes count from 0 and setlists from 1, so index 12 reads "Setlist 13" and index 40
    // "Setlist 41".
    QCOMPARE(trn->Dcb_Dump2->SelectedRowText(), QStringLiteral("Setlist 13"));
    QCOMPARE(trn->Dcb_Dump3->SelectedRowText(), QStringLiteral("Setlist 41"));

    // While the DATA OUT frame is disabled nothing inside it can be used,
    // whatever the flags say; the heading above it is not affected.
    trn->Rr_Trans2->setEnabled(false);
    // DUMP is still allowed by its flag here: Qt reports a child as disabled while its parent is.
    // The heading's parent is the page, so it stays enabled.
    QVERIFY(!trn->Dcb_Dump1->isEnabled() && !trn->Btn_TransSave->isEnabled() && !trn->Btn_TransDump->isEnabled());
    QVERIFY(trn->Llb_TransBg2->isEnabled());
    trn->Rr_Trans2->setEnabled(true);
}

// The main made here runs a QApplication, which widgets need. The .moc include after it supplies
// the meta-object code, because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTransferPage)
#include "tst_transferpage.moc"

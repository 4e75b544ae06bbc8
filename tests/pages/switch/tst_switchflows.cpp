// The switch page inside the editor, driven as a musician drives it: the page
// button, clicks on ovals, fields, list rows and popup rows through the main
// window, the oval's menu and the copy dialog answered, SAVE and OPEN through
// the transfer page. Asserts the whole data image, the saved file and what the
// switch page and the preset page's IA panel show.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "FrameworkDrivers.h"
#include "ImageDiff.h"
#include "ScriptedPrompts.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "dialogs/WindowCopy.h"
#include "files/DataFile.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

constexpr int SwitchArea = 3;
constexpr int PageTitleArea = 4;

// A press (and release) where the user points, hit-tested by the window.
void ClickIn(QWidget* top, QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = {-1, -1})
{
    if (at.x() < 0)
        at = w->rect().center();
    QTest::mouseClick(top->windowHandle(), b, {}, w->mapTo(top, at));
}

// Opens the popup with a click and clicks the row that reads `text`, both
// through the window, as the pointer does (drive::Choose takes the row from
// the closed popup's list).
void PickByMouse(QWidget* top, fw::PopupMenu* d, const QString& text)
{
    const int row = d->findText(text);
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("no row '%1'").arg(text)));
    ClickIn(top, d);
    QAbstractItemView* v = d->view();
    QTRY_VERIFY(v->isVisible());
    // The popup takes no release until a double click's time after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QModelIndex i = v->model()->index(row, d->modelColumn());
    v->scrollTo(i);
    const QPoint at = v->visualRect(i).center();
    QTest::mouseMove(v->viewport(), at);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!v->isVisible());
    QCOMPARE(d->SelectedRowText(), text);
}

void ClickRow(QWidget* top, fw::ListBox* l, int row)
{
    const QModelIndex i = l->model()->index(row, 0);
    l->scrollTo(i);
    ClickIn(top, l->viewport(), Qt::LeftButton, l->visualRect(i).center());
}

// Clicks into the field, selects its text and types over it.
void TypeOver(QWidget* top, fw::TextField* t, const QString& text)
{
    ClickIn(top, t);
    QTRY_VERIFY(t->hasFocus());
    QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(t, text);
}

QStringList Cells(const fw::ListBox* l, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << l->CellTextAt(row, c);
    return out;
}

QStringList FieldTexts()
{
    QStringList out;
    for (fw::TextField* t : SelTxf_SwSw)
        out << t->Text();
    return out;
}

// The oval lit on the switch page, 0..8, or -1 unless exactly one is.
int LitOval()
{
    int lit = -1;
    for (int i = 0; i < int(SelOvl_SwSw.size()); ++i) {
        if (SelOvl_SwSw[i]->FillColor() == fw::Rgb(0x0080FF)) {
            if (lit >= 0)
                return -1;
            lit = i;
        } else if (SelOvl_SwSw[i]->FillColor() != fw::Rgb(0x000000)) {
            return -1;
        }
    }
    return lit;
}

// Whether the preset page's IA panel offers switch n (0..8) to presets.
bool Toggleable(const Ctn_Pst* p, int n) { return p->PressCanSw[n] == 1; }

// The bytes of a file that differ from another of the same size, as
// (position, old, new).
QList<std::tuple<int, int, int>> FileDiff(const QByteArray& before, const QByteArray& after)
{
    QList<std::tuple<int, int, int>> out;
    for (int i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
            out.append({i, uint8_t(before[i]), uint8_t(after[i])});
    return out;
}

// Where record byte k of a switch lies in the data file.
int FilePos(int record, int k)
{
    return DataFile::RecordOffset(SwitchArea, record, k / DataFile::BlockSize) + 6 + k % DataFile::BlockSize;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestSwitchFlows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void browsingTheSwitches();
    void editingASwitchAndSavingIt();
    void titlesAndACopy();
    void newAndOpenComeBackToPageOne();

private:
    // Starts from the default image with the switch page on screen.
    void EnterSwitchPage();
    // SAVE on the transfer page into `path`; back on the switch page after.
    void Save(const QString& path);

    Main* m = nullptr;
    Ctn_Sw* s = nullptr;
    ScriptedPrompts* prompts = nullptr;
    QTemporaryDir dir;
};

void TestSwitchFlows::initTestCase()
{
    m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->DisplayInitial();
    // The unit is never here: no poll rewrites the status line under the test.
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    s = m->Ctn_Sw1;
    QVERIFY(dir.isValid());
}

void TestSwitchFlows::init()
{
    prompts = new ScriptedPrompts;
}

void TestSwitchFlows::cleanup()
{
    QCOMPARE(prompts->UnexpectedCount(), 0);
    QCOMPARE(prompts->PendingAnswers(), 0);
    delete prompts;
    prompts = nullptr;
}

void TestSwitchFlows::EnterSwitchPage()
{
    DataDefault();
    m->DisplayLoad();
    ClickIn(m, m->Btn_MainSw);
    QCOMPARE(m->Pnl_Main->currentIndex(), 3);
    QVERIFY(s->isVisible());
}

void TestSwitchFlows::Save(const QString& path)
{
    ClickIn(m, m->Btn_MainTrn);
    prompts->AnswerSave(path);
    ClickIn(m, m->Ctn_Trn1->Btn_TransSave);
    QVERIFY(QFile::exists(path));
    ClickIn(m, m->Btn_MainSw);
}

// A musician presses SWITCH, clicks a switch, steps through the pages: every
// panel shows the selected switch's Normal section, and nothing is written.
void TestSwitchFlows::browsingTheSwitches()
{
    EnterSwitchPage();
    const auto before = Snapshot();
    QCOMPARE(s->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(s->TxF_SwPgTtl->Text(), QStringLiteral("Page.1"));
    QCOMPARE(FieldTexts(), (QStringList{"PS.1", "PS.2", "PS.3", "PG+/STR", "TAP", "NONAME", "NONAME", "NONAME",
                                         "NONAME"}));
    QCOMPARE(LitOval(), 0);
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("Preset"));

    // Switch 4 of page 1: "Page+", with its Hold section "IA Store" not shown.
    ClickIn(m, s->Ovl_SwSw04);
    QCOMPARE(LitOval(), 3);
    QTRY_VERIFY(s->Txf_SwSw04->hasFocus());
    QCOMPARE(s->Dcb_SwProp1->SelectedRowText(), QStringLiteral("Normal"));
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("Page+"));
    QCOMPARE(s->Dcb_SwProp3->SelectedRowText(), QStringLiteral("Purple"));
    QVERIFY(!s->Lbx_SwDisp->isEnabled());
    QVERIFY(s->Lbx_SwMidi->isEnabled());

    // "+" twice: page 3, switch 1 selected; the focus stays in field 4.
    ClickIn(m, s->Btn_SwPgUp);
    ClickIn(m, s->Btn_SwPgUp);
    QCOMPARE(s->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 3"));
    QCOMPARE(s->TxF_SwPgTtl->Text(), QStringLiteral("Page.3"));
    QCOMPARE(FieldTexts().mid(0, 5), (QStringList{"IA.05", "IA.06", "P.BPM-", "PG+/STR", "P.BPM+"}));
    QCOMPARE(LitOval(), 0);
    QCOMPARE(s->AddSw, 18);
    QVERIFY(s->Txf_SwSw04->hasFocus());
    // Switch 1 of page 3 is an IA switch: the IA display is in use.
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("IA"));
    QVERIFY(s->Lbx_SwDisp->isEnabled());
    QCOMPARE(Cells(s->Lbx_SwDisp, 0, 0, 2), (QStringList{"  IA Display.1", "5", "Normal"}));
    QCOMPARE(s->Dcb_SwDisp1->SelectedRowText(), QStringLiteral("5"));

    // A click into switch 5's field selects it like its oval and keeps the caret there.
    ClickIn(m, s->Txf_SwSw05);
    QCOMPARE(LitOval(), 4);
    QVERIFY(s->Txf_SwSw05->hasFocus());
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("Pst.BPM+"));
    QVERIFY(!s->Lbx_SwDisp->isEnabled());

    // Its Hold section, then "-": page 2, switch 1, Normal again.
    PickByMouse(m, s->Dcb_SwProp1, QStringLiteral("Hold"));
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("Pst.BPM+"));
    QCOMPARE(s->NorHld, 1);
    ClickIn(m, s->Btn_SwPgDw);
    QCOMPARE(s->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 2"));
    QCOMPARE(LitOval(), 0);
    QCOMPARE(s->Dcb_SwProp1->SelectedRowText(), QStringLiteral("Normal"));
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("IA"));
    QCOMPARE(s->TypeSw, 2);
    QCOMPARE(Cells(s->Lbx_SwDisp, 0, 1, 2), (QStringList{"1", "Normal"}));

    // "-" on page 1 does nothing; neither did any of it write a byte.
    ClickIn(m, s->Btn_SwPgDw);
    ClickIn(m, s->Btn_SwPgDw);
    QCOMPARE(s->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(s->SwDisplaying, 0);
    QCOMPARE(ChangedBytes(before), {});
}

// Switch 4: Normal, IA, LED Red, Momentary, Group.2; IA Display.1 assign 5
// Reverse; MIDI.3 CC on Device.02, CC# 7, On 127, Off 0. The preset page's IA
// panel follows, and SAVE writes exactly those bytes.
void TestSwitchFlows::editingASwitchAndSavingIt()
{
    EnterSwitchPage();
    Ctn_Pst* pst = m->Ctn_Pst1;
    const QString plain = dir.filePath(QStringLiteral("plain.zqd"));
    const QString edited = dir.filePath(QStringLiteral("edited.zqd"));
    Save(plain);
    const auto before = Snapshot();
    QVERIFY(!Toggleable(pst, 3));

    ClickIn(m, s->Ovl_SwSw04);
    PickByMouse(m, s->Dcb_SwProp1, QStringLiteral("Normal"));
    PickByMouse(m, s->Dcb_SwProp2, QStringLiteral("IA"));
    // A latched IA switch with Link/Pst: presets may now toggle it.
    QVERIFY(Toggleable(pst, 3));
    QCOMPARE(s->Lbl_SwProp4->Text(), QStringLiteral("SW Action"));
    PickByMouse(m, s->Dcb_SwProp3, QStringLiteral("Red"));
    PickByMouse(m, s->Dcb_SwProp4, QStringLiteral("Momentary"));
    QVERIFY(!Toggleable(pst, 3));
    QCOMPARE(pst->Ovl_PstSw04->BorderColor(), fw::Rgb(0x222222));
    PickByMouse(m, s->Dcb_SwProp6, QStringLiteral("Group.2"));

    ClickRow(m, s->Lbx_SwDisp, 0);
    PickByMouse(m, s->Dcb_SwDisp1, QStringLiteral("5"));
    PickByMouse(m, s->Dcb_SwDisp2, QStringLiteral("Reverse"));

    ClickRow(m, s->Lbx_SwMidi, 2);
    QCOMPARE(s->RowMidi, 2);
    PickByMouse(m, s->Dcb_SwMidi1, QStringLiteral("CC"));
    PickByMouse(m, s->Dcb_SwMidi2, QStringLiteral("Device.02"));
    PickByMouse(m, s->Dcb_SwMidi3, QStringLiteral("007"));
    PickByMouse(m, s->Dcb_SwMidi4, QStringLiteral("127"));
    PickByMouse(m, s->Dcb_SwMidi5, QStringLiteral("000"));

    const QList<ByteChange> expected{{SwitchArea, 3, 0, 6, 2},   {SwitchArea, 3, 1, 0, 0x41},
                                     {SwitchArea, 3, 3, 3, 2},   {SwitchArea, 3, 4, 0, 133},
                                     {SwitchArea, 3, 16, 0, 0x21}, {SwitchArea, 3, 17, 0, 7},
                                     {SwitchArea, 3, 18, 0, 127}};
    QCOMPARE(ChangedBytes(before), expected);

    // Every choice shows in the lists and popups.
    QCOMPARE(Cells(s->Lbx_SwDisp, 0, 1, 2), (QStringList{"5", "Reverse"}));
    QCOMPARE(Cells(s->Lbx_SwMidi, 2, 1, 5),
             (QStringList{"Msg (CC)", "Device (Device.02)", "CC# (007)", "On.Value (127)", "Off.Value (000)"}));
    QCOMPARE(s->Lbx_SwMidi->SelectedRowIndex(), 2);
    QCOMPARE(Cells(s->Lbx_SwMidi, 1, 1, 1), QStringList{"Msg (None)"});
    // Shown again from the image after another switch.
    ClickIn(m, s->Ovl_SwSw01);
    ClickIn(m, s->Ovl_SwSw04);
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("IA"));
    QCOMPARE(s->Dcb_SwProp3->SelectedRowText(), QStringLiteral("Red"));
    QCOMPARE(s->Dcb_SwProp4->SelectedRowText(), QStringLiteral("Momentary"));
    QCOMPARE(s->Dcb_SwProp5->SelectedRowText(), QStringLiteral("Link/Pst"));
    QCOMPARE(s->Dcb_SwProp6->SelectedRowText(), QStringLiteral("Group.2"));
    QCOMPARE(s->Dcb_SwDisp1->SelectedRowText(), QStringLiteral("5"));
    QCOMPARE(s->Dcb_SwDisp2->SelectedRowText(), QStringLiteral("Reverse"));
    QCOMPARE(ChangedBytes(before), expected);

    // The saved file differs from the one before by exactly those bytes.
    Save(edited);
    QList<std::tuple<int, int, int>> inFile;
    for (const ByteChange& c : expected)
        inFile.append({FilePos(c.item, c.offset), c.oldValue, c.newValue});
    std::sort(inFile.begin(), inFile.end());
    QCOMPARE(FileDiff(ReadAll(plain), ReadAll(edited)), inFile);
}

// "Drive" into switch 3's title, "Verse" into the page title, both on the
// preset page's IA panel; switch 3 copied onto page 2 switch 5 through its
// oval's menu and the copy dialog.
void TestSwitchFlows::titlesAndACopy()
{
    EnterSwitchPage();
    Ctn_Pst* pst = m->Ctn_Pst1;
    const auto before = Snapshot();

    TypeOver(m, s->Txf_SwSw03, QStringLiteral("Drive"));
    TypeOver(m, s->TxF_SwPgTtl, QStringLiteral("Verse"));
    QCOMPARE(TtlSw[0][2], QStringLiteral("Drive"));
    QCOMPARE(TtlPg[0], QStringLiteral("Verse"));
    QCOMPARE(pst->Lbl_PstSw03->Text(), QStringLiteral("Drive"));
    QCOMPARE(pst->Lbl_PstPgTtl->Text(), QStringLiteral("Verse"));
    QList<ByteChange> titles;
    const QByteArray drive = QByteArray("Drive").leftJustified(16, ' ');
    const QByteArray verse = QByteArray("Verse").leftJustified(16, ' ');
    const QByteArray oldDrive = QByteArray("PS.3").leftJustified(16, ' ');
    const QByteArray oldVerse = QByteArray("Page.1").leftJustified(16, ' ');
    for (int i = 0; i < 16; ++i)
        if (drive[i] != oldDrive[i])
            titles.append({SwitchArea, 2, 112 + i, uint8_t(oldDrive[i]), uint8_t(drive[i])});
    for (int i = 0; i < 16; ++i)
        if (verse[i] != oldVerse[i])
            titles.append({PageTitleArea, 0, i, uint8_t(oldVerse[i]), uint8_t(verse[i])});
    std::sort(titles.begin(), titles.end(), [](const ByteChange& a, const ByteChange& b) {
        return std::tie(a.area, a.item, a.offset) < std::tie(b.area, b.item, b.offset);
    });
    QCOMPARE(ChangedBytes(before), titles);

    // Switch 1 is selected; a right-click on switch 3 selects and copies it.
    ClickIn(m, s->Ovl_SwSw01);
    m->SetStatus(QStringLiteral("Connected"));
    const std::vector<uint8_t> source(DataSw[2], DataSw[2] + 128);
    const auto beforeCopy = Snapshot();
    ScriptedMenus menus;
    menus.Choose(QStringLiteral("Copy To"));
    QString chosen;
    QTimer::singleShot(0, this, [&chosen] {
        auto* w = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
        if (!w)
            return;
        // The right button of the click that opened the menu is still down
        // for the window: the dialog's own widgets take these clicks.
        if (QTest::qWaitForWindowExposed(w)) {
            const QModelIndex row = w->Lbx_Copy->model()->index(13, 0);
            w->Lbx_Copy->scrollTo(row);
            QTest::mouseClick(w->Lbx_Copy->viewport(), Qt::LeftButton, {}, w->Lbx_Copy->visualRect(row).center());
            chosen = w->Lbx_Copy->CellTextAt(w->Lbx_Copy->SelectedRowIndex(), 0);
            QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
        }
        w->close();  // a no-op once COPY has closed it
    });
    ClickIn(m, s->Ovl_SwSw03, Qt::RightButton);
    QCOMPARE(menus.Menus().size(), 1);
    QCOMPARE(chosen, QStringLiteral("  PG.2 - SW.5"));
    QCOMPARE(LitOval(), 2);
    QTRY_COMPARE(s->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Off);

    QCOMPARE(std::vector<uint8_t>(DataSw[13], DataSw[13] + 128), source);
    for (const ByteChange& c : ChangedBytes(beforeCopy))
        QCOMPARE(c.item, 13);
    QCOMPARE(TtlSw[1][4], QStringLiteral("Drive"));
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Copy completed"));
    QCOMPARE(m->Ctn_Trn1->ConnectDeviceOld, 3);
    // Page 2 is not on screen; showing it shows the copied title.
    QCOMPARE(s->Txf_SwSw05->Text(), QStringLiteral("TAP"));
    ClickIn(m, s->Btn_SwPgUp);
    QCOMPARE(s->Txf_SwSw05->Text(), QStringLiteral("Drive"));
    ClickIn(m, s->Ovl_SwSw05);
    QCOMPARE(s->Dcb_SwProp2->SelectedRowText(), QStringLiteral("Preset"));
    QCOMPARE(s->Dcb_SwProp4->SelectedRowText(), QStringLiteral("3"));
}

// From page 6 with a Hold section shown, NEW and OPEN on the transfer page
// bring the switch page back to page 1, switch 1, Normal.
void TestSwitchFlows::newAndOpenComeBackToPageOne()
{
    EnterSwitchPage();
    StoreTitle(DataSw[0] + 112, QStringLiteral("Saved"));
    const QString path = dir.filePath(QStringLiteral("open.zqd"));
    Save(path);
    DataDefault();

    const auto showPage6Hold = [this] {
        for (int i = 0; i < 5; ++i)
            ClickIn(m, s->Btn_SwPgUp);
        ClickIn(m, s->Ovl_SwSw07);
        PickByMouse(m, s->Dcb_SwProp1, QStringLiteral("Hold"));
        QCOMPARE(s->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 6"));
    };
    const auto backOnPageOne = [this](const QString& title1) {
        ClickIn(m, m->Btn_MainSw);
        QCOMPARE(s->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 1"));
        QCOMPARE(LitOval(), 0);
        QCOMPARE(s->Dcb_SwProp1->SelectedRowText(), QStringLiteral("Normal"));
        QCOMPARE(s->NorHld, 0);
        QCOMPARE(s->AddSw, 0);
        QCOMPARE(s->Txf_SwSw01->Text(), title1);
    };

    showPage6Hold();
    ClickIn(m, m->Btn_MainTrn);
    prompts->AnswerOpen(path);
    ClickIn(m, m->Ctn_Trn1->Btn_TransOpen);
    backOnPageOne(QStringLiteral("Saved"));

    showPage6Hold();
    ClickIn(m, m->Btn_MainTrn);
    prompts->AnswerBox(fw::BoxResult::Ok);
    ClickIn(m, m->Ctn_Trn1->Btn_TransNew);
    backOnPageOne(QStringLiteral("PS.1"));
}

QTEST_MAIN(TestSwitchFlows)
#include "tst_switchflows.moc"

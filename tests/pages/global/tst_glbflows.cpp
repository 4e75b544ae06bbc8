// A musician's sessions on the global page of the real editor: GLOBAL pressed,
// every step a click, a choice from a popup's list or a key, the other pages
// looked at, then SAVE through the transfer page. The file on disk must differ
// from the file the session started from in exactly the bytes of its edits.
#include <QtTest>
#include <algorithm>
#include <memory>
#include <tuple>

#include "ScriptedPrompts.h"
#include "SimulatedUnit.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "files/DataFile.h"
#include "pages/ControlArrays.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlobalPage.h"
#include "pages/global/GlobalSession.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/Drivers.h"

using namespace Module1;
using drive::ClickCell;
using drive::Column;
using support::ByteChange;
using support::ChangedBytes;
using support::FileChanges;
using support::Pick;
using support::Press;
using support::RowCells;
using support::Snapshot;

namespace {

using Changes = QList<ByteChange>;

QStringList DefaultDeviceTitles()
{
    QStringList out;
    for (int d = 1; d <= 16; ++d)
        out << QStringLiteral("Device.%1").arg(d, 2, 10, QLatin1Char('0'));
    return out;
}

// The change that storing `value` makes to a byte, read from the image now.
ByteChange Becomes(int area, int item, int offset, int value)
{
    return {area, item, offset, AreaItem(area, item)[offset], value};
}

void Sort(Changes& c)
{
    std::sort(c.begin(), c.end(), [](const ByteChange& a, const ByteChange& b) {
        return std::tie(a.area, a.item, a.offset) < std::tie(b.area, b.item, b.offset);
    });
}

}  // namespace

class TestGlbFlows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void browseThePageThenSave();
    void browseALoadedHostileImageThenSave();
    void editEveryListThenSave();

private:
    // Every row of every list clicked, a SysEx byte of each message opened
    // and left as it was; the popups checked against the cells they edit.
    void BrowseEverything();
    // A byte cell of the SysEx list typed into and ended with Return.
    void TypeSysEx(int row, int column, const QString& text);
    QByteArray Save(const QString& name) { return session->Save(name); }

    std::unique_ptr<support::EditorSession> session;
    Main* m = nullptr;
    Ctn_Glb* g = nullptr;
    ScriptedPrompts* prompts = nullptr;
    QByteArray defaultFile;
};

void TestGlbFlows::init()
{
    session = std::make_unique<support::EditorSession>();
    m = session->m;
    g = m->Ctn_Glb1;
    prompts = &session->prompts;
    session->NewEdit();
    defaultFile = support::EditorSession::FileOfImage();
}

void TestGlbFlows::cleanup()
{
    QCOMPARE(prompts->UnexpectedCount(), 0);
    QCOMPARE(prompts->PendingAnswers(), 0);
    session.reset();
}

void TestGlbFlows::TypeSysEx(int row, int column, const QString& text)
{
    ClickCell(g->Lbx_GlbSys, row, column);
    support::TypeInCell(g->Lbx_GlbSys, text);
    support::EndEditWith(g->Lbx_GlbSys, Qt::Key_Return);
}

void TestGlbFlows::BrowseEverything()
{
    for (int r = 5; r >= 0; --r) {
        ClickCell(g->Lbx_GlbMidi, r, 1 + r % 4);
        QCOMPARE(g->RowMidi, r);
        // Each popup in use shows the item its cell names.
        for (int c = 1; c <= 4; ++c) {
            fw::PopupMenu* d = SelDcb_GlbMidi[c - 1];
            const QString cell = g->Lbx_GlbMidi->CellTextAt(r, c);
            if (!d->isEnabled()) {
                QCOMPARE(d->RowCount(), 0);
                continue;
            }
            if (d->SelectedRowIndex() >= 0 && !(r == 1 && c == 1))
                QCOMPARE(cell, SelLbl_GlbMidi[c - 1]->Text() + " (" + d->SelectedRowText() + ")");
        }
    }
    for (int d = 15; d >= 0; --d) {
        ClickCell(g->Lbx_GlbDev, d, d % 6);
        QCOMPARE(g->RowDev, d);
        QCOMPARE(g->Txf_GlbDevTtl->Text(), g->Lbx_GlbDev->CellTextAt(d, 1));
        for (int c = 2; c <= 4; ++c) {
            fw::PopupMenu* p = SelDcb_GlbDev[c - 2];
            if (p->SelectedRowIndex() >= 0)
                QCOMPARE(p->SelectedRowText(), g->Lbx_GlbDev->CellTextAt(d, c));
        }
    }
    for (int r = 11; r >= 0; --r) {
        ClickCell(g->Lbx_GlbOth, r, r % 2);
        QCOMPARE(g->RowOth, r);
        QCOMPARE(g->Lbl_GlbOth->Text(), g->Lbx_GlbOth->CellTextAt(r, 0).mid(2));
        if (g->Dcb_GlbOth->SelectedRowIndex() >= 0)
            QCOMPARE(g->Dcb_GlbOth->SelectedRowText(), g->Lbx_GlbOth->CellTextAt(r, 1));
    }
    for (int r = 79; r >= 0; --r) {
        ClickCell(g->Lbx_GlbSys, r, 16 - r % 16);
        QVERIFY(support::CellEditor(g->Lbx_GlbSys));
        ClickCell(g->Lbx_GlbSys, r, 0);
        QCOMPARE(g->Lbx_GlbSys->SelectedRowIndex(), r);
    }
    QCOMPARE(g->GlbDisplaying, 0);
}

// A musician presses GLOBAL and sees the page of its design, filled from the
// new edit; clicking every row shows its popups with the stored values, and
// nothing looked at changes a byte of the image or of the saved file.
void TestGlbFlows::browseThePageThenSave()
{
    Press(m->Btn_MainGlb);
    QCOMPARE(m->Pnl_Main->currentIndex(), 4);
    QVERIFY(g->isVisible());
    QCOMPARE(m->Btn_MainGlb->FillColor(), fw::Rgb(0x0080FF));
    QCOMPARE((QStringList{g->Lbl_PstBg6->Text(), g->Lbl_PstBg7->Text(), g->Lbl_PstBg8->Text(),
                          g->Lbl_PstBg9->Text(), g->Lbl_PstBg5->Text(), g->Label1->Text()}),
             (QStringList{"MIDI", "General Setting", "Device List", "MIDI SysEx Messages", "OTHERS",
                          "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7"}));

    QCOMPARE(Column(g->Lbx_GlbMidi, 0), (QStringList{"  In/OUT/Dup.PC", "  Time Clock", "  Tempo CC", "  XPDL.1",
                                                     "  XPDL.2", "  XPDL"}));
    QCOMPARE(RowCells(g->Lbx_GlbMidi, 0),
             (QStringList{"  In/OUT/Dup.PC", "In Port (MIDI In)", "In Channel (None)", "Out/Thru (Out)",
                          "Dup PC (Send)"}));
    QCOMPARE((QStringList{g->Lbl_GlbMidi1->Text(), g->Lbl_GlbMidi2->Text(), g->Lbl_GlbMidi3->Text(),
                          g->Lbl_GlbMidi4->Text()}),
             (QStringList{"In Port", "In Channel", "Out/Thru", "Dup PC"}));
    QCOMPARE(drive::Rows(g->Dcb_GlbMidi1), (QStringList{"MIDI In", "USB"}));

    QCOMPARE(g->Lbx_GlbDev->RowCount(), 16);
    QCOMPARE(Column(g->Lbx_GlbDev, 1), DefaultDeviceTitles());
    QCOMPARE(g->Lbx_GlbDev->CellTextAt(15, 0), QStringLiteral("  Dev.16"));
    QCOMPARE(g->Txf_GlbDevTtl->Text(), QStringLiteral("Device.01"));
    QCOMPARE((QStringList{g->Lbl_GlbDev0->Text(), g->Lbl_GlbDev1->Text(), g->Lbl_GlbDev2->Text(),
                          g->Lbl_GlbDev3->Text(), g->Lbl_GlbDev4->Text()}),
             (QStringList{"Device Title", "Port", "Channel", "PC# Offset", "Max. Scroll PC#"}));
    QCOMPARE((QList<int>{g->Dcb_GlbDev1->RowCount(), g->Dcb_GlbDev2->RowCount(), g->Dcb_GlbDev3->RowCount(),
                         g->Dcb_GlbDev4->RowCount()}),
             (QList<int>{2, 17, 2, 127}));

    QCOMPARE(g->Lbx_GlbSys->RowCount(), 80);
    QCOMPARE(g->Lbx_GlbSys->CellTextAt(79, 0), QStringLiteral("  SysEx.80"));
    for (int c = 1; c <= 16; ++c)
        QCOMPARE(Column(g->Lbx_GlbSys, c), QStringList(80, QStringLiteral("--")));
    QCOMPARE(g->Lbx_GlbSys->SelectedRowIndex(), -1);

    QCOMPARE(g->Lbx_GlbOth->RowCount(), 12);
    QCOMPARE(RowCells(g->Lbx_GlbOth, 0), (QStringList{"  Operation Mode", "Preset"}));
    QCOMPARE(RowCells(g->Lbx_GlbOth, 11), (QStringList{"  LCD Brightness", "5"}));
    QCOMPARE(g->Lbl_GlbOth->Text(), QStringLiteral("Operation Mode"));
    QCOMPARE(g->Dcb_GlbOth->RowCount(), 65);
    QCOMPARE(g->Dcb_GlbOth->RowTextAt(4), QStringLiteral("Setlist.04"));
    const std::vector<uint8_t> before = Snapshot();

    BrowseEverything();

    QCOMPARE(ChangedBytes(before), Changes{});
    QCOMPARE(FileChanges(defaultFile, Save(QStringLiteral("looked.zqd"))), Changes{});
}

// The same look after a LOAD from the unit, which takes every byte as it
// comes: SysEx bytes above 128, MIDI settings and OTHERS bytes past their
// word lists, a count of 2 presets per song, device offsets and scroll limits
// past their popups. Nothing looked at changes a byte of what was loaded.
void TestGlbFlows::browseALoadedHostileImageThenSave()
{
    SimulatedUnit unit;
    unit.setImage(Snapshot());
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 128; ++c)
            unit.item(5, r)[c] = uint8_t(129 + (r * 128 + c) % 127);
    uint8_t* glb = unit.item(8, 0);
    for (int i = 0; i <= 16; ++i)
        glb[i] = uint8_t(200 + i);
    glb[10] = 0;  // XPDL.1 on Expression, with a device and CC# past their lists
    for (int i = 39; i <= 51; ++i)
        glb[i] = 250;
    glb[43] = 2;
    uint8_t* devices = unit.item(7, 0);
    for (int d = 0; d < 16; ++d) {
        devices[8 * d] = uint8_t(2 + d);
        devices[8 * d + 1] = uint8_t(17 + d);
        devices[8 * d + 2] = uint8_t(255 - d);
        devices[8 * d + 3] = uint8_t(d % 2 ? 0 : 128 + d);
    }
    unit::SetLink(&unit);
    Ctn_Trn* trn = m->Ctn_Trn1;
    Ctn_Trn::WaitScaleForTests = 0;
    trn->Tmr_Connect_Action();  // the poll finds the unit and enables LOAD
    QCOMPARE(trn->ConnectDevice, 2);
    QVERIFY(trn->Btn_TransLoad->isEnabled());
    prompts->AnswerBox(fw::BoxResult::Ok);  // "Load all data from KRQ-7."
    prompts->AnswerBox(fw::BoxResult::Ok);  // "Data Load is complete."
    Press(trn->Btn_TransLoad);
    trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    unit::SetLink(nullptr);
    Ctn_Trn::WaitScaleForTests = 1.0;
    QCOMPARE(prompts->BoxTexts().last(), QStringLiteral("Data Load is complete."));
    QVERIFY(Snapshot() == unit.image());
    const QByteArray loaded = support::EditorSession::FileOfImage();

    Press(m->Btn_MainGlb);
    QCOMPARE(g->Lbx_GlbSys->CellTextAt(0, 1), QStringLiteral("--"));
    QCOMPARE(g->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("---"));
    QCOMPARE(g->Dcb_GlbOth->SelectedRowIndex(), -1);
    QCOMPARE(g->Lbx_GlbMidi->CellTextAt(3, 2), QStringLiteral("Device (---)"));
    const std::vector<uint8_t> before = Snapshot();

    BrowseEverything();

    QCOMPARE(ChangedBytes(before), Changes{});
    QCOMPARE(FileChanges(loaded, Save(QStringLiteral("looked.zqd"))), Changes{});
}

// A musician sets Time Clock Send, Tempo CC and XPDL.1's source; renames
// device 3 (the list's "  Dev.04") "Synth" and sees it on every page's MIDI
// list and popups; sets
// its channel, PC# offset and scroll limit; types SysEx bytes; sets the
// operation mode to a setlist and five presets per song. Each change lands in
// exactly its bytes, in the image and in the saved file; a retitled setlist
// shows in the operation mode it is.
void TestGlbFlows::editEveryListThenSave()
{
    const std::vector<uint8_t> start = Snapshot();
    // The other pages first send a program change to that device.
    Ctn_Pst* p = m->Ctn_Pst1;
    Press(m->Btn_MainPst);
    ClickCell(p->Lbx_PstMidi, 0, 0);
    Pick(p->Dcb_PstMidi1, QStringLiteral("PC"));
    Pick(p->Dcb_PstMidi2, QStringLiteral("Device.04"));
    Pick(p->Dcb_PstMidi3, QStringLiteral("006"));
    Ctn_Sw* s = m->Ctn_Sw1;
    Press(m->Btn_MainSw);
    Press(s->Ovl_SwSw01);
    Pick(s->Dcb_SwProp2, QStringLiteral("IA"));
    ClickCell(s->Lbx_SwMidi, 0, 0);
    Pick(s->Dcb_SwMidi1, QStringLiteral("PC"));
    Pick(s->Dcb_SwMidi2, QStringLiteral("Device.04"));
    Pick(s->Dcb_SwMidi4, QStringLiteral("006"));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(0, 2), QStringLiteral("Device (Device.04)"));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(0, 3), QStringLiteral("PC# (006)"));
    QVERIFY(RowCells(s->Lbx_SwMidi, 0).contains(QStringLiteral("Device (Device.04)")));
    Changes expected = ChangedBytes(start);
    QVERIFY(!expected.isEmpty());
    const std::vector<uint8_t> before = Snapshot();
    Changes onGlobal;

    Press(m->Btn_MainGlb);
    ClickCell(g->Lbx_GlbMidi, 1, 0);  // "  Time Clock"
    onGlobal << Becomes(8, 0, 4, 1);
    Pick(g->Dcb_GlbMidi1, QStringLiteral("MIDI OUT"));
    ClickCell(g->Lbx_GlbMidi, 3, 1);  // "  XPDL.1"
    onGlobal << Becomes(8, 0, 10, 1);
    Pick(g->Dcb_GlbMidi1, QStringLiteral("Switches-NO"));
    QVERIFY(!g->Dcb_GlbMidi2->isEnabled());
    QCOMPARE(g->Lbl_GlbMidi2->Text(), QStringLiteral("Null"));
    ClickCell(g->Lbx_GlbMidi, 2, 2);  // "  Tempo CC"
    onGlobal << Becomes(8, 0, 6, 3) << Becomes(8, 0, 7, 20);
    Pick(g->Dcb_GlbMidi1, QStringLiteral("Device.04"));
    Pick(g->Dcb_GlbMidi2, QStringLiteral("020"));
    QCOMPARE(RowCells(g->Lbx_GlbMidi, 1),
             (QStringList{"  Time Clock", "Send (MIDI OUT)", "Receive (Disabled)", "", ""}));
    QCOMPARE(RowCells(g->Lbx_GlbMidi, 2),
             (QStringList{"  Tempo CC", "Device (Device.04)", "CC# (020)", "On.Value (127)", "Off.Value (000)"}));
    QCOMPARE(RowCells(g->Lbx_GlbMidi, 3), (QStringList{"  XPDL.1", "Source (Switches-NO)", "", "", ""}));

    // Device 3 renamed, while the Tempo CC popups show it.
    ClickCell(g->Lbx_GlbDev, 3, 0);
    const QByteArray newTitle = QByteArray("Synth").leftJustified(16, ' ');
    for (int j = 0; j < 16; ++j)
        if (DataDevTtl[48 + j] != uint8_t(newTitle[j]))
            onGlobal << Becomes(6, 0, 48 + j, uint8_t(newTitle[j]));
    support::Retype(g->Txf_GlbDevTtl, QStringLiteral("Synth"));
    QStringList titles = DefaultDeviceTitles();
    titles[3] = QStringLiteral("Synth");
    QCOMPARE(Column(g->Lbx_GlbDev, 1), titles);
    QCOMPARE(g->Lbx_GlbMidi->CellTextAt(2, 1), QStringLiteral("Device (Synth)"));
    QCOMPARE(drive::Rows(g->Dcb_GlbMidi1), titles);
    QCOMPARE(g->Dcb_GlbMidi1->SelectedRowIndex(), 3);
    for (fw::ListBox* l : {p->Lbx_PstMidi, s->Lbx_SwMidi})
        QVERIFY(RowCells(l, 0).contains(QStringLiteral("Device (Synth)")));
    for (fw::PopupMenu* d : {p->Dcb_PstMidi2, s->Dcb_SwMidi2}) {
        QCOMPARE(drive::Rows(d), titles);
        QCOMPARE(d->SelectedRowIndex(), 3);
    }
    // Back on XPDL.1 and on Expression, its device popup lists the new name too.
    ClickCell(g->Lbx_GlbMidi, 3, 0);
    Pick(g->Dcb_GlbMidi1, QStringLiteral("Expression"));
    QCOMPARE(drive::Rows(g->Dcb_GlbMidi2), titles);
    Pick(g->Dcb_GlbMidi1, QStringLiteral("Switches-NO"));

    // Channel 10, programs counted from 0, at most 100.
    onGlobal << Becomes(7, 0, 25, 9) << Becomes(7, 0, 26, 0) << Becomes(7, 0, 27, 100);
    Pick(g->Dcb_GlbDev2, QStringLiteral("10"));
    Pick(g->Dcb_GlbDev3, QStringLiteral("0"));
    QCOMPARE(g->Dcb_GlbDev4->RowTextAt(0), QStringLiteral("1"));
    QCOMPARE(g->Dcb_GlbDev4->SelectedRowText(), QStringLiteral("127"));
    QCOMPARE(DevOffSet[3], 0);
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(0, 3), QStringLiteral("PC# (005)"));
    QVERIFY(RowCells(s->Lbx_SwMidi, 0).contains(QStringLiteral("On.PC# (005)")));
    Pick(g->Dcb_GlbDev4, QStringLiteral("100"));
    QCOMPARE(RowCells(g->Lbx_GlbDev, 3), (QStringList{"  Dev.04", "Synth", "MIDI OUT", "10", "0", "100"}));

    // SysEx.05: 7F, a byte typed and emptied again with "--", and 80 refused.
    onGlobal << Becomes(5, 0, 64, 0x7F);
    TypeSysEx(4, 1, QStringLiteral("7F"));
    TypeSysEx(4, 2, QStringLiteral("12"));
    QCOMPARE(int(DataSys[0][65]), 0x12);
    TypeSysEx(4, 2, QStringLiteral("--"));
    prompts->AnswerBox(fw::BoxResult::Ok);
    TypeSysEx(4, 3, QStringLiteral("80"));
    QCOMPARE(prompts->BoxTexts().last(), QStringLiteral("Invalid number."));
    QCOMPARE(RowCells(g->Lbx_GlbSys, 4).mid(0, 5), (QStringList{"  SysEx.05", "7F", "--", "--", "--"}));

    // Setlist 4 as the operation mode, five presets per song.
    ClickCell(g->Lbx_GlbOth, 0, 1);
    onGlobal << Becomes(8, 0, 40, 4) << Becomes(8, 0, 43, 5);
    Pick(g->Dcb_GlbOth, QStringLiteral("Setlist.04"));
    // That setlist retitled on the song page: the mode stays, its name follows.
    Ctn_Ss* ss = m->Ctn_Ss1;
    Press(m->Btn_MainSs);
    ClickCell(ss->Lbx_SsSet, 3, 0);
    const QByteArray setTitle = QByteArray("Gig").leftJustified(16, ' ');
    for (int j = 0; j < 16; ++j)
        if (DataSet[3][112 + j] != uint8_t(setTitle[j]))
            onGlobal << Becomes(2, 3, 112 + j, uint8_t(setTitle[j]));
    support::Retype(ss->Txf_SsSetTtl, QStringLiteral("Gig"));
    Press(m->Btn_MainGlb);
    QCOMPARE(g->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Gig"));
    QCOMPARE(g->Dcb_GlbOth->RowTextAt(4), QStringLiteral("Gig"));
    QCOMPARE(g->Dcb_GlbOth->SelectedRowIndex(), 4);
    QCOMPARE(int(DataGlb[40]), 4);
    ClickCell(g->Lbx_GlbOth, 3, 1);
    Pick(g->Dcb_GlbOth, QStringLiteral("5"));
    QCOMPARE(Column(g->Lbx_GlbOth, 1).mid(0, 4), (QStringList{"Gig", "Global Preset", "Page.1", "5"}));

    Sort(onGlobal);
    QCOMPARE(ChangedBytes(before), onGlobal);

    Press(m->Btn_MainSs);
    QCOMPARE(ss->Lbx_SsPstInSng->RowCount(), 5);
    QCOMPARE(ss->Lbx_SsPstInSng->SelectedRowIndex(), 0);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ss->Lbx_SsPstInSng->CellTextAt(i, 1),
                 QStringLiteral(" = (P.%1)  ").arg(i + 1, 3, 10, QLatin1Char('0')) + TtlPst[i]);

    expected << onGlobal;
    Sort(expected);
    const QByteArray file = Save(QStringLiteral("edited.zqd"));
    QCOMPARE(FileChanges(defaultFile, file), expected);

    // Opened again, the page shows the session as the full fill writes it.
    session->Open(file);
    Press(m->Btn_MainGlb);
    QCOMPARE(g->Lbx_GlbMidi->CellTextAt(1, 1), QStringLiteral("Send (MIDI Out)"));
    QCOMPARE(g->Lbx_GlbMidi->CellTextAt(2, 1), QStringLiteral("Device (Synth)"));
    QCOMPARE(RowCells(g->Lbx_GlbDev, 3), (QStringList{"  Dev.04", "Synth", "MIDI OUT", "10", "0", "100"}));
    QCOMPARE(g->Lbx_GlbSys->CellTextAt(4, 1), QStringLiteral("7F"));
    QCOMPARE(g->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Gig"));
    QCOMPARE(ChangedBytes(start), expected);
}

QTEST_MAIN(TestGlbFlows)
#include "tst_glbflows.moc"

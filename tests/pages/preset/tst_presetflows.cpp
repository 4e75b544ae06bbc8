// A musician's sessions on the preset page of the real editor: every step a
// press, a click, a key or a choice in a popup, then SAVE through the transfer
// page; the file on disk must differ from a default file in exactly the bytes
// of those edits.
#include <QContextMenuEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "FrameworkDrivers.h"
#include "PresetFixture.h"
#include "ScriptedPrompts.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "dialogs/WindowCopy.h"
#include "files/DataFile.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// A choice made in the popup's own menu, as a user makes it.
void Pick(fw::PopupMenu* d, const QString& text)
{
    int row = -1;
    for (int r = 0; r < d->RowCount() && row < 0; ++r)
        if (d->RowTextAt(r) == text)
            row = r;
    QVERIFY2(row >= 0, qPrintable(text));
    d->showPopup();
    d->view()->setCurrentIndex(d->view()->model()->index(row, 0));
    QTest::keyClick(d->view(), Qt::Key_Return);
    QCOMPARE(d->SelectedRowText(), text);
}

void Press(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

// Clicks into a title field and types a new title over the old one.
void Retype(fw::TextField* field, const QString& text)
{
    Press(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The changes that storing `text` makes to the title of preset `row`, from
// the image `before`.
void ExpectTitle(QList<ByteChange>& out, const std::vector<uint8_t>& before, int row, const char* text)
{
    const QByteArray t = QByteArray(text).leftJustified(16, ' ');
    for (int i = 0; i < 16; ++i) {
        const uint8_t old = before[size_t(row) * 128 + 78 + i];
        if (old != uint8_t(t[i]))
            out << ByteChange{0, row, 78 + i, old, uint8_t(t[i])};
    }
}

// Where switch record r starts in a snapshot of the image.
size_t SwitchRecordAt(int r)
{
    size_t at = 0;
    for (const AreaInfo& a : Areas) {
        if (a.area == 3)
            return at + size_t(r) * a.bytesPerItem;
        at += size_t(a.items) * a.bytesPerItem;
    }
    return at;
}

// Where a byte of the image lies in a data file.
int FileOffset(const ByteChange& c)
{
    return DataFile::RecordOffset(c.area, c.item, c.offset / DataFile::BlockSize) + 6 + c.offset % DataFile::BlockSize;
}

// The bytes in which two files differ, as (offset, old, new).
QList<QList<int>> FileDiff(const QByteArray& before, const QByteArray& after)
{
    QList<QList<int>> out;
    for (int i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
            out << QList<int>{i, uint8_t(before[i]), uint8_t(after[i])};
    return out;
}

QList<QList<int>> InFile(QList<ByteChange> changes)
{
    QList<QList<int>> out;
    std::sort(changes.begin(), changes.end(),
              [](const ByteChange& a, const ByteChange& b) { return FileOffset(a) < FileOffset(b); });
    for (const ByteChange& c : changes)
        out << QList<int>{FileOffset(c), c.oldValue, c.newValue};
    return out;
}

}  // namespace

class TestPresetFlows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void renameTempoAndMidiThenSave();
    void iaSwitchesAndPedalThenSave();
    void copyATitleThroughTheDialog_data();
    void copyATitleThroughTheDialog();
    void dragAPresetThenSave();

private:
    // SAVE on the transfer page into a new file; its bytes.
    QByteArray Save();

    Main* m = nullptr;
    Ctn_Pst* p = nullptr;
    ScriptedPrompts* prompts = nullptr;
    QTemporaryDir* dir = nullptr;
    QByteArray defaultFile;
};

void TestPresetFlows::initTestCase()
{
    prompts = new ScriptedPrompts;
    m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->DisplayInitial();
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    QVERIFY(QTest::qWaitForWindowExposed(m));
    p = m->Ctn_Pst1;
}

void TestPresetFlows::init()
{
    // A new edit, as NEW on the transfer page starts one.
    m->Btn_MainTrn_MouseDown();
    prompts->AnswerBox(fw::BoxResult::Ok);
    Press(m->Ctn_Trn1->Btn_TransNew);
    if (p->Cbx_PstChk->isChecked())
        Press(p->Cbx_PstChk);
    DataFile::FileMake();
    defaultFile = DataFile::BufferOutBytes();
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

void TestPresetFlows::cleanup()
{
    QCOMPARE(prompts->UnexpectedCount(), 0);
    QCOMPARE(prompts->PendingAnswers(), 0);
    prompts->Clear();
    delete dir;
    dir = nullptr;
}

QByteArray TestPresetFlows::Save()
{
    Press(m->Btn_MainTrn);
    const QString path = dir->filePath(QStringLiteral("session.zqd"));
    prompts->AnswerSave(path);
    Press(m->Ctn_Trn1->Btn_TransSave);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestPresetFlows::renameTempoAndMidiThenSave()
{
    Press(m->Btn_MainTrn);
    Press(m->Btn_MainPst);
    QCOMPARE(m->Pnl_Main->currentIndex(), 1);
    QVERIFY(p->isVisible());
    // The page of its design, filled.
    QCOMPARE(p->Lbl_PstBg1->Text(), QStringLiteral("PRESET LIST"));
    QCOMPARE(p->Lbx_PstPst->RowCount(), 871);
    QCOMPARE(p->Lbx_PstPst->CellTextAt(0, 0), QStringLiteral(" P.001"));
    QCOMPARE(p->Lbx_PstPst->CellTextAt(870, 0), QStringLiteral(" P.GLB"));
    QCOMPARE(drive::Column(p->Lbx_PstPst, 1), QStringList(TtlPst, TtlPst + 871));
    QCOMPARE(p->Dcb_PstBpm->RowCount(), 173);
    QCOMPARE(p->Dcb_PstBpm->RowTextAt(0), QStringLiteral("Global"));
    QCOMPARE(p->Dcb_PstBpm->RowTextAt(1), QStringLiteral("040"));
    QCOMPARE(p->Dcb_PstBpm->RowTextAt(172), QStringLiteral("None"));
    QCOMPARE(p->Lbx_PstMidi->RowCount(), 16);
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(15, 0), QStringLiteral(" MIDI.16"));
    QCOMPARE(p->Dcb_PstMidi1->RowCount(), 8);
    const std::vector<uint8_t> before = Snapshot();

    drive::ClickCell(p->Lbx_PstPst, 12);  // " P.013"
    Retype(p->Txf_PstPstTtl, QStringLiteral("Big Lead"));
    Pick(p->Dcb_PstBpm, QStringLiteral("120"));
    drive::ClickCell(p->Lbx_PstMidi, 2);  // " MIDI.03"
    Pick(p->Dcb_PstMidi1, QStringLiteral("CC"));
    Pick(p->Dcb_PstMidi2, QStringLiteral("Device.02"));
    Pick(p->Dcb_PstMidi3, QStringLiteral("007"));
    Pick(p->Dcb_PstMidi4, QStringLiteral("100"));

    QCOMPARE(p->Lbx_PstPst->CellTextAt(12, 1), QStringLiteral("Big Lead"));
    QCOMPARE((QStringList{p->Lbx_PstMidi->CellTextAt(2, 1), p->Lbx_PstMidi->CellTextAt(2, 2),
                          p->Lbx_PstMidi->CellTextAt(2, 3), p->Lbx_PstMidi->CellTextAt(2, 4)}),
             (QStringList{"Msg (CC)", "Device (Device.02)", "CC# (007)", "Value (100)"}));
    QList<ByteChange> expected{{0, 12, 22, 0, 0x21}, {0, 12, 23, 0, 7}, {0, 12, 24, 0, 100}, {0, 12, 76, 39, 120}};
    ExpectTitle(expected, before, 12, "Big Lead");
    QCOMPARE(ChangedBytes(before), expected);

    // The song page's preset list followed the new title.
    Press(m->Btn_MainSs);
    QCOMPARE(m->Ctn_Ss1->Lbx_SsAvPst->CellTextAt(12, 1), QStringLiteral("Big Lead"));

    const QByteArray file = Save();
    QCOMPARE(file.size(), qsizetype(DataFile::FileSize));
    QCOMPARE(FileDiff(defaultFile, file), InFile(expected));
}

void TestPresetFlows::iaSwitchesAndPedalThenSave()
{
    const std::vector<uint8_t> before = Snapshot();
    QList<ByteChange> expected;

    // On the switch page, PAGE 4: switch 3 becomes an IA switch (latched,
    // Link/Pst) named "Boost", switch 9 an IA switch, switch 4 a momentary one.
    Ctn_Sw* s = m->Ctn_Sw1;
    Press(m->Btn_MainSw);
    for (int i = 0; i < 3; ++i)
        Press(s->Btn_SwPgUp);
    // A switch picked on the switch page, then a row of one of its popups.
    const auto onSwitch = [](fw::Oval* sw, fw::PopupMenu* popup, const char* row) {
        Press(sw);
        Pick(popup, QString::fromLatin1(row));
    };
    onSwitch(s->Ovl_SwSw03, s->Dcb_SwProp2, "IA");
    Retype(s->Txf_SwSw03, QStringLiteral("Boost"));
    onSwitch(s->Ovl_SwSw09, s->Dcb_SwProp2, "IA");
    onSwitch(s->Ovl_SwSw04, s->Dcb_SwProp2, "IA");
    Pick(s->Dcb_SwProp4, QStringLiteral("Momentary"));

    Press(m->Btn_MainPst);
    drive::ClickCell(p->Lbx_PstPst, 20);  // " P.021"
    Press(p->Btn_PstPgDw);        // PAGE 1 has no page below
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 1"));
    for (int i = 0; i < 3; ++i)
        Press(p->Btn_PstPgUp);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 4"));
    QCOMPARE(p->Lbl_PstPgTtl->Text(), TtlPg[3]);
    QCOMPARE(p->Lbl_PstSw03->Text(), QStringLiteral("Boost"));
    QCOMPARE(p->Ovl_PstSw03->BorderColor(), fw::Rgb(0xBBBBBB));
    QCOMPARE(p->Ovl_PstSw04->BorderColor(), fw::Rgb(0x222222));
    QCOMPARE(p->Ovl_PstSw05->BorderColor(), fw::Rgb(0x222222));

    Press(p->Ovl_PstSw03);  // on
    Press(p->Ovl_PstSw09);  // on
    Press(p->Ovl_PstSw04);  // momentary: not for a preset to turn on
    Press(p->Ovl_PstSw09);  // off again
    Press(p->Ovl_PstSw09);  // and on
    QCOMPARE(p->Ovl_PstSw03->FillColor(), fw::Rgb(0xFF0000));
    QCOMPARE(p->Ovl_PstSw09->FillColor(), fw::Rgb(0xFF0000));
    QCOMPARE(p->Ovl_PstSw04->FillColor(), fw::Rgb(0x000000));

    // What the switch page changes on the page shown here shows at once: switch
    // 3 made momentary is drawn off, its bit kept; latched again it is red; a
    // new title is there; switch 4 made latched can be turned on.
    Press(m->Btn_MainSw);
    onSwitch(s->Ovl_SwSw03, s->Dcb_SwProp4, "Momentary");
    Press(m->Btn_MainPst);
    QCOMPARE(p->Ovl_PstSw03->BorderColor(), fw::Rgb(0x222222));
    QCOMPARE(p->Ovl_PstSw03->FillColor(), fw::Rgb(0x000000));
    Press(p->Ovl_PstSw03);  // ignored
    Press(m->Btn_MainSw);
    Pick(s->Dcb_SwProp4, QStringLiteral("Latched"));
    Retype(s->Txf_SwSw03, QStringLiteral("Fuzz"));
    onSwitch(s->Ovl_SwSw04, s->Dcb_SwProp4, "Latched");
    Press(m->Btn_MainPst);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 4"));
    QCOMPARE(p->Ovl_PstSw03->FillColor(), fw::Rgb(0xFF0000));
    QCOMPARE(p->Ovl_PstSw03->BorderColor(), fw::Rgb(0xBBBBBB));
    QCOMPARE(p->Lbl_PstSw03->Text(), QStringLiteral("Fuzz"));
    QCOMPARE(p->Ovl_PstSw04->BorderColor(), fw::Rgb(0xBBBBBB));
    Press(p->Ovl_PstSw04);  // on
    QCOMPARE(p->Ovl_PstSw04->FillColor(), fw::Rgb(0xFF0000));
    for (int i = 0; i < 5; ++i)  // up to PAGE 8 and one press past it
        Press(p->Btn_PstPgUp);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 8"));
    QCOMPARE(p->Ovl_PstSw03->BorderColor(), fw::Rgb(0x222222));
    expected << ByteChange{0, 20, 6, 0, 0x0C} << ByteChange{0, 20, 7, 0, 0x01};

    // Pedal 1 set by the preset, then each of its values chosen.
    Pick(p->Dcb_PstXpdl1, QStringLiteral("Preset"));
    QCOMPARE((QStringList{p->Lbl_PstXpdl2->Text(), p->Lbl_PstXpdl3->Text(), p->Lbl_PstXpdl4->Text(),
                          p->Lbl_PstXpdl5->Text(), p->Lbl_PstXpdl6->Text()}),
             (QStringList{"Device", "CC#", "Max. Value", "Min. Value", "Beg. Value"}));
    Pick(p->Dcb_PstXpdl2, QStringLiteral("Device.03"));
    Pick(p->Dcb_PstXpdl3, QStringLiteral("011"));
    Pick(p->Dcb_PstXpdl4, QStringLiteral("100"));
    Pick(p->Dcb_PstXpdl5, QStringLiteral("010"));
    Pick(p->Dcb_PstXpdl6, QStringLiteral("064"));
    expected << ByteChange{0, 20, 64, 0, 1} << ByteChange{0, 20, 65, 0, 2} << ByteChange{0, 20, 66, 128, 11}
             << ByteChange{0, 20, 67, 127, 100} << ByteChange{0, 20, 68, 0, 10} << ByteChange{0, 20, 69, 128, 64};
    QCOMPARE(p->Dcb_PstXpdl7->SelectedRowText(), QStringLiteral("Global"));  // pedal 2 untouched

    // The choices are the preset's: another preset and back shows them again.
    drive::ClickCell(p->Lbx_PstPst, 21);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 1"));
    drive::ClickCell(p->Lbx_PstPst, 20);
    for (int i = 0; i < 3; ++i)
        Press(p->Btn_PstPgUp);
    QCOMPARE(p->Ovl_PstSw03->FillColor(), fw::Rgb(0xFF0000));
    QCOMPARE(p->Dcb_PstXpdl6->SelectedRowText(), QStringLiteral("064"));

    // The switch records: three IA switches (latched, Link/Pst; switch 4 was
    // "PG+/STR", its LED colour cleared with the new type), one retitled.
    QList<ByteChange> all{{3, 29, 0, 0, 2}, {3, 30, 0, 6, 2}, {3, 30, 3, 3, 0}, {3, 35, 0, 0, 2}};
    const size_t sw29 = SwitchRecordAt(29);
    const QByteArray fuzz = QByteArray("Fuzz").leftJustified(16, ' ');
    for (int i = 0; i < 16; ++i)
        if (before[sw29 + 112 + i] != uint8_t(fuzz[i]))
            all << ByteChange{3, 29, 112 + i, before[sw29 + 112 + i], uint8_t(fuzz[i])};
    all << expected;
    std::sort(all.begin(), all.end(), [](const ByteChange& a, const ByteChange& b) {
        return std::tie(a.area, a.item, a.offset) < std::tie(b.area, b.item, b.offset);
    });
    QCOMPARE(ChangedBytes(before), all);
    const QByteArray file = Save();
    QCOMPARE(FileDiff(defaultFile, file), InFile(all));
}

void TestPresetFlows::copyATitleThroughTheDialog_data()
{
    QTest::addColumn<bool>("copy");  // COPY, or CANCEL
    QTest::newRow("COPY") << true;
    QTest::newRow("CANCEL") << false;
}

void TestPresetFlows::copyATitleThroughTheDialog()
{
    QFETCH(bool, copy);
    Press(m->Btn_MainPst);
    drive::ClickCell(p->Lbx_PstPst, 3);
    Retype(p->Txf_PstPstTtl, QStringLiteral("Clean"));
    m->Lbl_Status->SetText(QStringLiteral("Connected"));
    const std::vector<uint8_t> before = Snapshot();
    const QStringList titles = drive::Column(p->Lbx_PstPst, 1);

    ScriptedMenus menus;
    menus.Choose(QStringLiteral("Copy To"));
    QTimer::singleShot(0, p, [&] {
        auto* w = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Copy to Preset"));
        drive::ClickCell(w->Lbx_Copy, 10);
        QCOMPARE(w->Lbx_Copy->CellTextAt(10, 0), QStringLiteral("  Preset.011"));
        Press(w->Rb_Ttl);
        Press(copy ? w->Btn_Copy : w->Btn_Cancel);
    });
    // A context click on another row: the source stays the preset shown.
    const QRect row7 = p->Lbx_PstPst->visualRect(p->Lbx_PstPst->model()->index(7, 1));
    QContextMenuEvent e(QContextMenuEvent::Mouse, row7.center(), p->Lbx_PstPst->viewport()->mapToGlobal(row7.center()));
    QApplication::sendEvent(p->Lbx_PstPst->viewport(), &e);
    QCOMPARE(menus.Menus().size(), 1);
    QCOMPARE(menus.Menus()[0].chosen, QStringLiteral("Copy To"));

    // The copy poll timer acts on its own tick.
    QTRY_COMPARE_WITH_TIMEOUT(p->Tmr_CopyPst->RunMode(), fw::Timer::RunModes::Off, 2000);
    QStringList shown = titles;
    QList<ByteChange> wanted;
    if (copy) {
        shown[10] = QStringLiteral("Clean");
        ExpectTitle(wanted, before, 10, "Clean");
    }
    QCOMPARE(ChangedBytes(before), wanted);
    QCOMPARE(drive::Column(p->Lbx_PstPst, 1), shown);
    QCOMPARE(TtlPst[10], shown[10]);
    QCOMPARE(m->Lbl_Status->Text(), copy ? QStringLiteral("Copy completed") : QStringLiteral("Connected"));
    QCOMPARE(p->RowPst, 3);
    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 3);
    Press(m->Btn_MainSs);
    QCOMPARE(m->Ctn_Ss1->Lbx_SsAvPst->CellTextAt(10, 1), shown[10]);
}

void TestPresetFlows::dragAPresetThenSave()
{
    const std::vector<uint8_t> defaults = Snapshot();
    Press(m->Btn_MainPst);
    drive::ClickCell(p->Lbx_PstPst, 2);
    Pick(p->Dcb_PstBpm, QStringLiteral("090"));  // so the moved record differs in more than its title
    const std::vector<uint8_t> before = Snapshot();

    listdrag::DragRowTo(*p->Lbx_PstPst, 2, 5);  // " P.003" below " P.006"

    QCOMPARE(p->Lbx_PstPst->CellTextAt(5, 0), QStringLiteral(" P.006"));
    QCOMPARE((QStringList{p->Lbx_PstPst->CellTextAt(2, 1), p->Lbx_PstPst->CellTextAt(3, 1),
                          p->Lbx_PstPst->CellTextAt(4, 1), p->Lbx_PstPst->CellTextAt(5, 1)}),
             (QStringList{"Preset.004", "Preset.005", "Preset.006", "Preset.003"}));
    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 5);
    QCOMPARE(p->Txf_PstPstTtl->Text(), QStringLiteral("Preset.003"));
    QCOMPARE(p->Dcb_PstBpm->SelectedRowText(), QStringLiteral("090"));
    QList<ByteChange> expected;
    for (int r = 2; r <= 5; ++r) {
        const int was = r == 5 ? 2 : r + 1;
        for (int b = 0; b < 128; ++b)
            if (before[size_t(r) * 128 + b] != before[size_t(was) * 128 + b])
                expected << ByteChange{0, r, b, before[size_t(r) * 128 + b], before[size_t(was) * 128 + b]};
    }
    QCOMPARE(ChangedBytes(before), expected);

    // Song 1's third slot holds preset number 2: now the record that was P.004.
    Press(m->Btn_MainSs);
    QCOMPARE(m->Ctn_Ss1->Lbx_SsPstInSng->CellTextAt(2, 1), QStringLiteral(" = (P.003)  Preset.004"));
    QCOMPARE(m->Ctn_Ss1->Lbx_SsAvPst->CellTextAt(5, 1), QStringLiteral("Preset.003"));

    // From the defaults: the tempo chosen before the move, now on row 5, and
    // the titles of rows 2 to 5 rotated.
    std::vector<uint8_t> session = defaults;
    session[2 * 128 + 76] = 90;
    std::rotate(session.begin() + 2 * 128, session.begin() + 3 * 128, session.begin() + 6 * 128);
    QList<ByteChange> all;
    for (size_t i = 0; i < 871 * 128; ++i)
        if (session[i] != defaults[i])
            all << ByteChange{0, int(i / 128), int(i % 128), defaults[i], session[i]};
    const QByteArray file = Save();
    QCOMPARE(FileDiff(defaultFile, file), InFile(all));
}

QTEST_MAIN(TestPresetFlows)
#include "tst_presetflows.moc"

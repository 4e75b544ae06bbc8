// The preset page's design, refresh and preset selection, and the title and
// tempo of the shown preset.
#include <QClipboard>
#include <QtTest>

#include "PresetFixture.h"
#include "pages/PageTools.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// Checks the preset page against the stored bytes behind it: first the bare page as constructed,
// then a page from PresetFixture that is driven by clicks, keys and popup choices. For showing, a
// test writes into DataPst, picks a row of Lbx_PstPst or calls DisplayInitial, and compares the
// widgets. For editing, it takes a Snapshot just before the action, and ChangedBytes must then
// list exactly the bytes the edit may touch. f.main.calls records the notifications the page sent,
// so a test can also demand that there were none. A title written straight into DataPst needs
// ReadTtl or Reload before the page is expected to show it.
QRect OnPage(const QWidget* w, const QWidget* page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// Takes the 16 bytes from offset 78 of the record, padding blanks included. With an explicit
// length QByteArray copies the bytes, so a value taken before an edit still holds the old title
// afterwards.
QByteArray TitleBytes(int row)
{
    return QByteArray(reinterpret_cast<const char*>(DataPst[row] + 78), 16);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the slot of
// the same name without that ending, which then runs once per table row and reads its columns with
// QFETCH; the names of the two slots and of the columns must therefore stay in step.
class TestPresetPage : public QObject {
    Q_OBJECT

private slots:
    void designStateBeforeTheFirstRefresh();
    void designGeometry();
    void captionsFitTheirBoxes();
    void refreshRebuildsEveryRowFromNothing();
    void refreshShowsTheGivenRow();
    void pickingAPresetLoadsIt_data();
    void pickingAPresetLoadsIt();
    void titleRule_data();
    void titleRule();
    void titleStoredOnEveryEdit();
    void titleStoredAfterAPaste();
    void tempoCodesAndRows_data();
    void tempoCodesAndRows();
};

void TestPresetPage::designStateBeforeTheFirstRefresh()
{
    // Declared before the page so that it exists for the page's whole life, since locals are
    // destroyed in reverse order. Nothing below uses it by name.
    support::RecordingMain main;
    Ctn_Pst page;
    for (fw::Label* l : {page.Lbl_PstSw01, page.Lbl_PstSw02, page.Lbl_PstSw03, page.Lbl_PstSw04, page.Lbl_PstSw05,
                         page.Lbl_PstSw06, page.Lbl_PstSw07, page.Lbl_PstSw08, page.Lbl_PstSw09})
        QCOMPARE(l->Text(), QStringLiteral("None"));
    QCOMPARE(page.Lbl_PstPg->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(page.Lbl_PstPgTtl->Text(), QStringLiteral("Page1"));
    const QStringList pedal{"Select", "Null", "Null", "Null", "Null", "Null"};
    // The list stands in parentheses of its own because the preprocessor would otherwise take the
    // commas inside the braces as separators of macro arguments.
    QCOMPARE((QStringList{page.Lbl_PstXpdl1->Text(), page.Lbl_PstXpdl2->Text(), page.Lbl_PstXpdl3->Text(),
                          page.Lbl_PstXpdl4->Text(), page.Lbl_PstXpdl5->Text(), page.Lbl_PstXpdl6->Text()}),
             pedal);
    QCOMPARE((QStringList{page.Lbl_PstXpdl7->Text(), page.Lbl_PstXpdl8->Text(), page.Lbl_PstXpdl9->Text(),
                          page.Lbl_PstXpdl10->Text(), page.Lbl_PstXpdl11->Text(), page.Lbl_PstXpdl12->Text()}),
             pedal);
    QCOMPARE((QStringList{page.Lbl_PstMidi1->Text(), page.Lbl_PstMidi2->Text(), page.Lbl_PstMidi3->Text(),
                          page.Lbl_PstMidi4->Text()}),
             (QStringList{"Msg. Type", "Null", "Null", "Null"}));
    for (fw::PopupMenu* d : {page.Dcb_PstBpm, page.Dcb_PstXpdl1, page.Dcb_PstXpdl2, page.Dcb_PstXpdl3,
                             page.Dcb_PstXpdl4, page.Dcb_PstXpdl5, page.Dcb_PstXpdl6, page.Dcb_PstXpdl7,
                             page.Dcb_PstXpdl8, page.Dcb_PstXpdl9, page.Dcb_PstXpdl10, page.Dcb_PstXpdl11,
                             page.Dcb_PstXpdl12}) {
        // These popups carry one design row that is already selected, while the four MIDI popups
        // below carry none. The first refresh has to remove it, or the row counts checked later
        // would be one too high.
        QCOMPARE(d->RowCount(), 1);
        QCOMPARE(d->SelectedRowIndex(), 0);
    }
    QCOMPARE(page.Dcb_PstXpdl2->RowTextAt(0), QStringLiteral("1234567890123456"));
    for (fw::PopupMenu* d : {page.Dcb_PstMidi1, page.Dcb_PstMidi2, page.Dcb_PstMidi3, page.Dcb_PstMidi4})
        QCOMPARE(d->RowCount(), 0);
    QCOMPARE(page.Lbx_PstPst->RowCount(), 0);
    QCOMPARE(page.Lbx_PstMidi->RowCount(), 0);
    for (fw::Oval* o : {page.Ovl_PstSw01, page.Ovl_PstSw02, page.Ovl_PstSw03, page.Ovl_PstSw04, page.Ovl_PstSw05,
                        page.Ovl_PstSw06, page.Ovl_PstSw07, page.Ovl_PstSw08, page.Ovl_PstSw09}) {
        QCOMPARE(o->FillColor(), fw::Rgb(0x000000));
        QCOMPARE(o->BorderColor(), fw::Rgb(0xFFFFFF));
    }
    QVERIFY(!page.Cbx_PstChk->isChecked());
    QCOMPARE(page.Tmr_CopyPst->RunMode(), fw::Timer::RunModes::Multiple);
    QCOMPARE(page.Tmr_CopyPst->Period(), 50);
    QVERIFY(page.Lbx_PstPst->RequiresSelection());
    QVERIFY(page.Lbx_PstMidi->RequiresSelection());

    // Tooltips on the switch labels, the page title and the fourth MIDI caption only.
    QSet<QWidget*> tipped;
    // Walks all child widgets, not just the expected ones, so the comparison of the two sets fails
    // for a missing tooltip as well as for one on a widget that should have none.
    for (QWidget* w : page.findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) {
            QCOMPARE(w->toolTip(), QStringLiteral("Value"));
            tipped << w;
        }
    QCOMPARE(tipped, (QSet<QWidget*>{page.Lbl_PstSw01, page.Lbl_PstSw02, page.Lbl_PstSw03, page.Lbl_PstSw04,
                                     page.Lbl_PstSw05, page.Lbl_PstSw06, page.Lbl_PstSw07, page.Lbl_PstSw08,
                                     page.Lbl_PstSw09, page.Lbl_PstPgTtl, page.Lbl_PstMidi4}));
    // The check box is the page's only tab stop.
    for (QWidget* w : page.findChildren<QWidget*>())
        QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), w == page.Cbx_PstChk);
    // Matches the 16 bytes a title has in the record, at one byte per character.
    QCOMPARE(page.Txf_PstPstTtl->maxLength(), 16);
}

// Rectangles are compared in page coordinates, so a widget inside a frame is checked with the
// frame's own offset included. That hides which frame holds it, which is why the parents of two
// widgets are checked separately.
void TestPresetPage::designGeometry()
{
    support::RecordingMain main;
    Ctn_Pst page;
    QCOMPARE(page.size(), QSize(1160, 675));
    QCOMPARE(OnPage(page.Lbx_PstPst, &page), QRect(10, 35, 258, 306));
    QCOMPARE(page.Lbx_PstPst->ColumnCount(), 2);
    QCOMPARE(page.Lbx_PstPst->columnWidth(0), 70);
    QCOMPARE(OnPage(page.Lbx_PstMidi, &page), QRect(310, 299, 820, 130));
    QCOMPARE(page.Lbx_PstMidi->ColumnCount(), 5);
    QCOMPARE((QList<int>{page.Lbx_PstMidi->columnWidth(0), page.Lbx_PstMidi->columnWidth(1),
                         page.Lbx_PstMidi->columnWidth(2), page.Lbx_PstMidi->columnWidth(3)}),
             (QList<int>{100, 150, 250, 150}));
    QCOMPARE(OnPage(page.Txf_PstPstTtl, &page), QRect(30, 413, 217, 22));
    QCOMPARE(OnPage(page.Dcb_PstBpm, &page), QRect(110, 450, 100, 22));
    QCOMPARE(OnPage(page.Lbl_PstPgTtl, &page), QRect(451, 100, 199, 30));
    QCOMPARE(OnPage(page.Ovl_PstSw09, &page), QRect(1055, 75, 40, 40));
    QCOMPARE(OnPage(page.Lbl_PstSw09, &page), QRect(1015, 45, 120, 20));
    QCOMPARE(OnPage(page.Dcb_PstMidi2, &page), QRect(559, 454, 190, 22));
    QCOMPARE(page.Lbl_PstBg6->Text(), QStringLiteral("IA COMBINATION"));
    QCOMPARE(OnPage(page.Lbl_PstBg6, &page).topLeft(), QPoint(320, 11));
    QCOMPARE(page.Ovl_PstSw09->parentWidget(), page.Rr_PstSw2);
    QCOMPARE(page.Lbl_PstPgTtl->parentWidget(), page.Rr_PstSw1);
    QCOMPARE(page.Rr_Pst7->BorderWidth(), 0.5);
    QCOMPARE(page.Rr_PstMidi->BorderWidth(), 0.7);

    // Pedal 2 is pedal 1 moved 590 to the right: frame, caption, labels and popups.
    const QPoint shift(590, 0);
    QCOMPARE(OnPage(page.Rr_PstXpdl1, &page), OnPage(page.Rr_PstXpdl, &page).translated(shift));
    QCOMPARE(OnPage(page.Lbl_PstBg7, &page), OnPage(page.Lbl_PstBg5, &page).translated(shift));
    const QList<QWidget*> one{page.Lbl_PstXpdl1, page.Lbl_PstXpdl2, page.Lbl_PstXpdl3, page.Lbl_PstXpdl4,
                              page.Lbl_PstXpdl5, page.Lbl_PstXpdl6, page.Dcb_PstXpdl1, page.Dcb_PstXpdl2,
                              page.Dcb_PstXpdl3, page.Dcb_PstXpdl4, page.Dcb_PstXpdl5, page.Dcb_PstXpdl6};
    const QList<QWidget*> two{page.Lbl_PstXpdl7, page.Lbl_PstXpdl8, page.Lbl_PstXpdl9, page.Lbl_PstXpdl10,
                              page.Lbl_PstXpdl11, page.Lbl_PstXpdl12, page.Dcb_PstXpdl7, page.Dcb_PstXpdl8,
                              page.Dcb_PstXpdl9, page.Dcb_PstXpdl10, page.Dcb_PstXpdl11, page.Dcb_PstXpdl12};
    // Pairs the widgets by index, so both lists must keep the same order: six labels, then six
    // popups.
    for (int i = 0; i < one.size(); ++i)
        QCOMPARE(OnPage(two[i], &page), OnPage(one[i], &page).translated(shift));
    // Pins one absolute position, because the shift checks above would still pass if both pedals
    // moved together. With the shift of 590 it also holds Dcb_PstXpdl12 to x = 360 + 590 = 950.
    QCOMPARE(OnPage(page.Dcb_PstXpdl6, &page), QRect(360, 620, 155, 22));
}

// Every fixed caption, with every text it shows, fits its designed box in
// this platform's fonts: none is clipped.
void TestPresetPage::captionsFitTheirBoxes()
{
    support::RecordingMain main;
    Ctn_Pst page;
    // The texts the three changing MIDI captions may take. Each of these labels is measured with
    // the whole list, so its box has to hold the widest of them.
    const QStringList midi{"Null", "Device", "Port", "PC#", "CC#", "Note#", "SysRT", "SysEx", "Time", "Value",
                           "Velocity"};
    const QStringList pedal{"Null", "Device", "CC#", "Max. Value", "Min. Value", "Beg. Value"};
    const QList<QPair<fw::Label*, QStringList>> captions{
        {page.Lbl_PstBg1, {"PRESET LIST"}},
        {page.Lbl_PstBg3, {"TITLE / BPM / VOLUME"}},
        {page.Lbl_PstBg4, {"MIDI"}},
        {page.Lbl_PstBg5, {"XPDL.1"}},
        {page.Lbl_PstBg6, {"IA COMBINATION"}},
        {page.Lbl_PstBg7, {"XPDL.2"}},
        {page.Lbl_SwIaOnly, {"Keep the page being edited"}},
        {page.Lbl_SwIaOnly1, {"IA Switch Only (Latched and Link/Pst)"}},
        {page.Lbl_PstPstTtl, {"Preset Title"}},
        {page.Lbl_PstBpm, {"BPM"}},
        {page.Lbl_PstPg, {"PAGE 1", "PAGE 8"}},
        {page.Lbl_PstMidi1, {"Msg. Type"}}, {page.Lbl_PstMidi2, midi}, {page.Lbl_PstMidi3, midi}, {page.Lbl_PstMidi4, midi},
        {page.Lbl_PstXpdl1, {"Select"}}, {page.Lbl_PstXpdl2, pedal}, {page.Lbl_PstXpdl3, pedal},
        {page.Lbl_PstXpdl4, pedal}, {page.Lbl_PstXpdl5, pedal}, {page.Lbl_PstXpdl6, pedal},
        {page.Lbl_PstXpdl7, {"Select"}}, {page.Lbl_PstXpdl8, pedal}, {page.Lbl_PstXpdl9, pedal},
        {page.Lbl_PstXpdl10, pedal}, {page.Lbl_PstXpdl11, pedal}, {page.Lbl_PstXpdl12, pedal}};
    for (const auto& [label, texts] : captions) {
        // Keeps the table honest: the text the label starts with must be among those measured, so
        // a renamed caption cannot go unmeasured.
        QVERIFY(texts.contains(label->Text()));
        for (const QString& t : texts) {
            const int needed = QFontMetrics(label->font()).horizontalAdvance(t);
            // Compares with contentsRect and not with the full width, so a frame or contents
            // margin counts against the room left for the text.
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 of %3").arg(t).arg(needed).arg(label->width())));
        }
    }
}

void TestPresetPage::refreshRebuildsEveryRowFromNothing()
{
    // Built alone: after filling its own control arrays the refresh empties
    // every design item and every row an earlier refresh left.
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // Taken after the fixture is built, so a difference found at the end can only come from the
    // stale rows or the two refreshes.
    const std::vector<uint8_t> defaults = Snapshot();
    p->Lbx_PstPst->AddRow(QStringLiteral("stale"));
    p->Dcb_PstMidi3->AddRow(QStringLiteral("stale"));
    // The second pass shows rows that are added without clearing first: the preset list would then
    // hold 1742 rows instead of 871.
    for (int pass = 0; pass < 2; ++pass)
        p->DisplayInitial(0);

    // 870 numbered presets and the global one, which is the last row, 870.
    QCOMPARE(p->Lbx_PstPst->RowCount(), 871);
    QCOMPARE(p->Lbx_PstMidi->RowCount(), 16);
    QCOMPARE(p->Dcb_PstMidi1->RowCount(), 8);
    // Global, then 040 to 209 (170 rows), then Same and None: 1 + 170 + 2 = 173.
    QCOMPARE(p->Dcb_PstBpm->RowCount(), 173);
    QCOMPARE(p->Dcb_PstXpdl1->RowCount(), 2);
    QCOMPARE(p->Dcb_PstXpdl7->RowCount(), 2);
    QCOMPARE(drive::Rows(p->Dcb_PstXpdl1), (QStringList{"Global", "Preset"}));
    QCOMPARE(drive::Rows(p->Dcb_PstMidi1),
             (QStringList{"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
    const QStringList names = drive::Column(p->Lbx_PstPst, 0);
    QCOMPARE(names.first(), QStringLiteral(" P.001"));
    QCOMPARE(names[869], QStringLiteral(" P.870"));
    QCOMPARE(names.last(), QStringLiteral(" P.GLB"));
    // Builds the expected column from a pointer range over TtlPst, entries 0 to 870.
    QCOMPARE(drive::Column(p->Lbx_PstPst, 1), QStringList(TtlPst, TtlPst + 871));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(0, 0), QStringLiteral(" MIDI.01"));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(15, 0), QStringLiteral(" MIDI.16"));
    const QStringList tempo = drive::Rows(p->Dcb_PstBpm);
    QCOMPARE(tempo[0], QStringLiteral("Global"));
    QCOMPARE(tempo[1], QStringLiteral("040"));
    QCOMPARE(tempo[170], QStringLiteral("209"));
    QCOMPARE(tempo.mid(171), (QStringList{"Same", "None"}));

    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 0);
    QCOMPARE(p->Txf_PstPstTtl->Text(), TtlPst[0]);
    QCOMPARE(p->Dcb_PstBpm->SelectedRowText(), QStringLiteral("Global"));
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(p->PstDisplaying, 0);
    // Filling lists and popups moves their selections, yet a refresh must neither store anything
    // nor notify the main object.
    QCOMPARE(ChangedBytes(defaults), QList<ByteChange>{});
    QCOMPARE(f.main.calls, QStringList{});
}

void TestPresetPage::refreshShowsTheGivenRow()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // Written straight into the global preset's record, past the page, so ReadTtl has to run
    // before DisplayInitial for the title to be found.
    StoreTitle(DataPst[870] + 78, QStringLiteral("Global Sound"));
    DataPst[870][76] = 120;
    DataPst[870][16] = 0x25;  // a CC on device 5
    Module1::ReadTtl();
    p->NrPgOnPst = 3;  // a drop keeps the page of switches shown
    // Any slot but the first would do: the 0 expected below then proves that the refresh reset it.
    p->RowMidi = 7;

    p->DisplayInitial(870);

    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 870);
    QCOMPARE(p->Lbx_PstPst->CellTextAt(870, 0), QStringLiteral(" P.GLB"));
    QCOMPARE(p->Txf_PstPstTtl->Text(), QStringLiteral("Global Sound"));
    QCOMPARE(p->Dcb_PstBpm->SelectedRowText(), QStringLiteral("120"));
    QCOMPARE(p->RowPst, 870);
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->NrPgOnPst, 3);
    // NrPgOnPst counts from 0, so 3 is shown as PAGE 4.
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 4"));
    // The first byte of a slot holds two values: 0x25 splits into 2, the row of "CC" in
    // Dcb_PstMidi1, and 5, the device.
    QCOMPARE(p->DataPstMidi[0][0], 2);
    QCOMPARE(p->DataPstMidi[0][1], 5);
}

void TestPresetPage::pickingAPresetLoadsIt_data()
{
    QTest::addColumn<bool>("keepPage");
    QTest::addColumn<QString>("pageShown");
    QTest::newRow("keep the page unticked") << false << "PAGE 1";
    QTest::newRow("keep the page ticked") << true << "PAGE 4";
}

// One click on a row has to load the whole preset without writing a byte. Switch page 4 and MIDI
// slot 7 are chosen beforehand, so that the return to slot 1, and to PAGE 1 unless the check box
// is ticked, can be seen.
void TestPresetPage::pickingAPresetLoadsIt()
{
    QFETCH(bool, keepPage);
    QFETCH(QString, pageShown);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    StoreTitle(DataPst[5] + 78, QStringLiteral("Lead Five"));
    DataPst[5][76] = 150;
    // A switch page has two bytes from offset 2 * page, with page counted from 0. In the first one
    // bit 0 is switch 1, so 0x05 (bits 0 and 2) means switches 1 and 3; switch 9 is bit 0 of the
    // second.
    DataPst[5][2 * 3] = 0x05;       // page 4: switches 1 and 3
    DataPst[5][2 * 3 + 1] = 0x01;   // and switch 9
    // A slot has three bytes from offset 16, so slot 7, index 6, starts at 16 + 3 * 6 = 34. The
    // high half of its first byte is the message type: 0x70 is type 7, the row of "Delay".
    DataPst[5][16] = 0x25;          // slot 1: CC 7 = 100 on device 5
    DataPst[5][17] = 7;
    DataPst[5][18] = 100;
    DataPst[5][16 + 3 * 6] = 0x70;  // slot 7: a 12 ms delay
    DataPst[5][17 + 3 * 6] = 12;
    f.Reload();
    if (keepPage)
        QTest::mouseClick(p->Cbx_PstChk, Qt::LeftButton);
    QCOMPARE(p->Cbx_PstChk->isChecked(), keepPage);
    p->Btn_PstPgUp_Action();
    p->Btn_PstPgUp_Action();
    p->Btn_PstPgUp_Action();
    drive::ClickCell(p->Lbx_PstMidi, 6);
    QCOMPARE(p->RowMidi, 6);
    // Taken after the paging and the slot click, so the comparison at the end covers the click on
    // the preset alone.
    const std::vector<uint8_t> before = Snapshot();

    drive::ClickCell(p->Lbx_PstPst, 5);

    QCOMPARE(p->RowPst, 5);
    QCOMPARE(p->Txf_PstPstTtl->Text(), QStringLiteral("Lead Five"));
    QCOMPARE(p->Dcb_PstBpm->SelectedRowText(), QStringLiteral("150"));
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->Lbx_PstMidi->SelectedRowIndex(), 0);
    QCOMPARE((QStringList{p->Lbx_PstMidi->CellTextAt(0, 1), p->Lbx_PstMidi->CellTextAt(0, 2),
                          p->Lbx_PstMidi->CellTextAt(0, 3), p->Lbx_PstMidi->CellTextAt(0, 4)}),
             (QStringList{"Msg (CC)", "Device (" + DevTtlRtn(5) + ")", "CC# (007)", "Value (100)"}));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(6, 3), QStringLiteral("Time (12ms)"));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(1, 1), QStringLiteral("Msg (None)"));
    // The popups show slot 1, the list's first row.
    QCOMPARE(p->Dcb_PstMidi1->SelectedRowText(), QStringLiteral("CC"));
    QCOMPARE(p->Dcb_PstMidi3->SelectedRowText(), QStringLiteral("007"));
    QCOMPARE(p->Dcb_PstMidi4->SelectedRowText(), QStringLiteral("100"));
    // Both bytes of page 4 joined, the second one as the high byte: 0x05 + 256 * 0x01 = 261.
    QCOMPARE(p->DataPstComb[3], 261);
    QCOMPARE(p->Lbl_PstPg->Text(), pageShown);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(f.main.calls, QStringList{});
}

// Field, stored bytes and shown title can all differ. "{a}" stays in the field, is stored as "*a*"
// with 13 blanks after it, and is shown as "*a*". Leading blanks are kept in the bytes but trimmed
// from the shown title.
void TestPresetPage::titleRule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");  // what the field keeps: all it accepted
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters") << 5 << "abc" << "abc" << QByteArray("abc             ") << "abc";
    QTest::newRow("braces") << 5 << "{a}" << "{a}" << QByteArray("*a*             ") << "*a*";
    QTest::newRow("empty") << 5 << "" << "" << QByteArray(16, ' ') << "";
    QTest::newRow("leading blanks") << 5 << "  Solo" << "  Solo" << QByteArray("  Solo          ") << "Solo";
    // The accented letter is one character in the field and one star in the record, so four
    // characters still give four bytes, followed by 12 blanks.
    QTest::newRow("accented letter") << 5 << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("caf\u00e9")
                                     << QByteArray("caf*            ") << "caf*";
    QTest::newRow("16 characters") << 5 << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOP" << QByteArray("ABCDEFGHIJKLMNOP")
                                   << "ABCDEFGHIJKLMNOP";
    QTest::newRow("17 characters: the 17th refused") << 5 << "ABCDEFGHIJKLMNOPQ" << "ABCDEFGHIJKLMNOP"
                                                     << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
    QTest::newRow("global preset") << 870 << "Global" << "Global" << QByteArray("Global          ") << "Global";
}

void TestPresetPage::titleRule()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    drive::ClickCell(p->Lbx_PstPst, row);
    const QByteArray old = TitleBytes(row);
    const std::vector<uint8_t> before = Snapshot();

    fw::TextField* edit = p->Txf_PstPstTtl;
    edit->selectAll();
    // This key is an edit of its own: it stores 16 blanks, which is all that happens in the
    // "empty" case, and it causes the first notification.
    QTest::keyClick(edit, Qt::Key_Delete);
    drive::Type(edit, typed);

    QCOMPARE(TitleBytes(row), stored);
    // ChangedBytes compares the start with the end and not each write, so a position where the old
    // and the new title have the same byte must be left out.
    QList<ByteChange> expected;
    for (int i = 0; i < 16; ++i)
        if (old[i] != stored[i])
            expected << PstByte(row, 78 + i, uint8_t(old[i]), uint8_t(stored[i]));
    QCOMPARE(ChangedBytes(before), expected);
    QCOMPARE(p->Lbx_PstPst->CellTextAt(row, 1), shown);
    QCOMPARE(TtlPst[row], shown);
    QCOMPARE(edit->Text(), field);  // what was typed stays, stars and blanks alike
    // One notification per key that changed the text (the Delete, each
    // character taken) for a preset; none for the global preset, which no
    // song shows.
    const QStringList each(field.size() + 1, QStringLiteral("ChangePstTtl(%1)").arg(row));
    // "abc" gives 1 + 3 = 4 calls. Of 17 typed characters only 16 are taken, so that case gives 17
    // calls and not 18.
    QCOMPARE(f.main.calls, row == 870 ? QStringList{} : each);
}

void TestPresetPage::titleStoredOnEveryEdit()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    fw::TextField* field = p->Txf_PstPstTtl;
    drive::ClickCell(p->Lbx_PstPst, 2);
    // With everything selected, the first typed character replaces the old title, so no Delete is
    // needed here.
    field->selectAll();
    drive::Type(field, "ABCDEFGHIJKLMNOPQ");  // the 17th is refused
    QCOMPARE(field->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QCOMPARE(TitleBytes(2), QByteArray("ABCDEFGHIJKLMNOP"));
    // Drops the notifications caused by the typing, so that the next check sees only what the
    // arrow key does.
    f.main.calls.clear();
    const std::vector<uint8_t> before = Snapshot();

    // An arrow key changes no text: nothing is stored or announced.
    QTest::keyClick(field, Qt::Key_Left);
    QCOMPARE(f.main.calls, QStringList{});
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});

    // Shown again, the field gets the trimmed title.
    StoreTitle(DataPst[2] + 78, QStringLiteral("  Pad"));
    Module1::ReadTtl();
    // Row 2 is already selected, so the test leaves it and comes back to have the field filled
    // again from the new title.
    drive::ClickCell(p->Lbx_PstPst, 3);
    drive::ClickCell(p->Lbx_PstPst, 2);
    QCOMPARE(field->Text(), QStringLiteral("Pad"));
}

// Storing has to follow from the change of text and not from key events, or a title pasted with
// the mouse would be lost on the next change of preset.
void TestPresetPage::titleStoredAfterAPaste()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    drive::ClickCell(p->Lbx_PstPst, 9);
    QApplication::clipboard()->setText(QStringLiteral("Pasted {x}"));
    p->Txf_PstPstTtl->selectAll();
    p->Txf_PstPstTtl->paste();  // from the field's own menu: no key at all

    QCOMPARE(TitleBytes(9), QByteArray("Pasted *x*      "));
    // The paste changes the text once, so it is announced once, whereas typing the same ten
    // characters would be announced for each of them.
    QCOMPARE(f.main.calls, QStringList{"ChangePstTtl(9)"});
    // Another preset and back: the pasted title was kept.
    drive::ClickCell(p->Lbx_PstPst, 10);
    drive::ClickCell(p->Lbx_PstPst, 9);
    // On return the field is filled from the stored title, so stars now stand where braces were
    // pasted.
    QCOMPARE(p->Txf_PstPstTtl->Text(), QStringLiteral("Pasted *x*"));
    QCOMPARE(p->Lbx_PstPst->CellTextAt(9, 1), QStringLiteral("Pasted *x*"));
}

// The row is the code minus 39: 39 gives 0, 100 gives 61 and 211 gives 172. Codes below 39 or
// above 211 have no row, which is expected as row -1 with an empty text.
void TestPresetPage::tempoCodesAndRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("39 Global") << 39 << 0 << "Global";
    QTest::newRow("40") << 40 << 1 << "040";
    QTest::newRow("100") << 100 << 61 << "100";
    QTest::newRow("209") << 209 << 170 << "209";
    QTest::newRow("210 Same") << 210 << 171 << "Same";
    QTest::newRow("211 None") << 211 << 172 << "None";
    QTest::newRow("38 has no row") << 38 << -1 << "";
    QTest::newRow("212 has no row") << 212 << -1 << "";
    QTest::newRow("255 has no row") << 255 << -1 << "";
    QTest::newRow("0 has no row") << 0 << -1 << "";
}

void TestPresetPage::tempoCodesAndRows()
{
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(QString, text);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // Set before row 4 is picked, because the click is what loads the byte into the popup.
    DataPst[4][76] = uint8_t(code);
    const std::vector<uint8_t> stored = Snapshot();
    drive::ClickCell(p->Lbx_PstPst, 4);

    QCOMPARE(pages::TempoRow(code), row);
    QCOMPARE(p->Dcb_PstBpm->SelectedRowIndex(), row);
    QCOMPARE(p->Dcb_PstBpm->SelectedRowText(), text);
    QCOMPARE(ChangedBytes(stored), QList<ByteChange>{});  // showing it keeps it

    // Choosing a row stores its code, and only that byte.
    const int other = row == 172 ? 0 : row + 1;
    // The chosen row must differ from the shown one, or nothing would change: row 61 leads to 62,
    // the last row, 172, to 0. A code without a row (-1) also leads to row 0, which stores 0 + 39
    // = 39.
    drive::Choose(p->Dcb_PstBpm, other);
    QCOMPARE(ChangedBytes(stored), (QList<ByteChange>{PstByte(4, 76, code, other + 39)}));
    // A code without a row cannot be chosen again, so the way back to the old byte is tried only
    // for codes that have one.
    if (row >= 0) {
        drive::Choose(p->Dcb_PstBpm, row);
        QCOMPARE(DataPst[4][76], uint8_t(code));
        QCOMPARE(ChangedBytes(stored), QList<ByteChange>{});
    }
    // Unlike a title, a tempo is not announced to the main object.
    QCOMPARE(f.main.calls, QStringList{});
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPresetPage)
#include "tst_preset_page.moc"

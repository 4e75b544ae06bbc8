// Editing on the global page, as the user does it: a choice in a popup or a
// key in the title field lands in exactly its bytes and rewrites exactly the
// cells that show them.
#include <QtTest>

#include <QClipboard>

#include <memory>

#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlobalPage.h"
#include "support/Drivers.h"
#include "support/ImageDiff.h"

using namespace Module1;
using drive::Choose;
using drive::ClickCell;
using support::ByteChange;
using support::ChangedBytes;

namespace {

// Positions of the global settings, device titles and device records among the image's areas, as
// ChangedBytes reports them. They have to match the arrays the tests write to: DataGlb, DataDevTtl
// and DataDevInfo.
constexpr int GlbArea = 8, DevTtlArea = 6, DevInfoArea = 7;
// Text colours the popup labels should have: white over a popup in use, grey over one that is
// switched off.
const QColor White = fw::Rgb(0xFFFFFF), Grey = fw::Rgb(0x444444);
using Changes = QList<ByteChange>;

// The change of one global settings byte.
ByteChange Glb(int byte, int from, int to) { return {GlbArea, 0, byte, from, to}; }
// The offset counts from the start of the whole device table, not from one device's record. Device
// 5's record starts at 40, so its scroll limit, the fourth byte, is offset 43.
ByteChange Dev(int offset, int from, int to) { return {DevInfoArea, 0, offset, from, to}; }

}  // namespace

// The tests share one pattern: write bytes straight into the image, rebuild the page, take a
// snapshot, act through a control, then compare the changed bytes and the cells. Comparing the
// complete list of changes also catches a write to a byte that should have stayed.
class TestGlbEditing : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as before each plain test, so no row inherits
    // the page object of the one before.
    void init() { f = std::make_unique<support::GlobalPage>(); }
    // The old page is destroyed here because the assignment in init() would otherwise build the
    // new one while the old one still exists.
    void cleanup() { f.reset(); }

    void midiChoices_data();
    void midiChoices();
    void pedalSourceSwitch();
    void pedalSourceExpressionShowsNone();
    void deviceTitle();
    void deviceTitleRenamesPopupRowInPlace_data();
    void deviceTitleRenamesPopupRowInPlace();
    void deviceTitleWithoutKey();
    void devicePopups_data();
    void devicePopups();
    void offsetKeepsScrollLimit_data();
    void offsetKeepsScrollLimit();
    void otherSettings_data();
    void otherSettings();
    void codeSelectionsWhileBusyStoreNothing();

private:
    Ctn_Glb& g() { return f->page; }
    std::unique_ptr<support::GlobalPage> f;
};

// The popup number counts from 1 and is also the list column of its cell. The item is both the
// popup row to choose and the value expected in the byte: "Tempo CC# 20" picks item 20 in popup 2,
// so DataGlb[7] becomes 20 and the cell at row 2, column 2 reads "CC# (020)".
void TestGlbEditing::midiChoices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("popup");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("cell");
    QTest::newRow("In Port USB") << 0 << 1 << 1 << 0 << "In Port (USB)";
    QTest::newRow("In Channel 05") << 0 << 2 << 4 << 1 << "In Channel (05)";
    QTest::newRow("Out/Thru Thru") << 0 << 3 << 1 << 2 << "Out/Thru (Thru)";
    QTest::newRow("Dup PC Skip") << 0 << 4 << 1 << 3 << "Dup PC (Skip)";
    // The popup's own word, until the next full fill writes "MIDI Out".
    QTest::newRow("Time Clock Send MIDI OUT") << 1 << 1 << 1 << 4 << "Send (MIDI OUT)";
    QTest::newRow("Time Clock Send USB") << 1 << 1 << 2 << 4 << "Send (USB)";
    QTest::newRow("Time Clock Receive Enabled") << 1 << 2 << 1 << 5 << "Receive (Enabled)";
    QTest::newRow("Tempo CC device 3") << 2 << 1 << 2 << 6 << "Device (Device.03)";
    QTest::newRow("Tempo CC# 20") << 2 << 2 << 20 << 7 << "CC# (020)";
    // Values 0 to 127 take the popup's first 128 rows, so None is item 128 and is stored as 128.
    QTest::newRow("Tempo On None") << 2 << 3 << 128 << 8 << "On.Value (None)";
    QTest::newRow("Tempo Off 127") << 2 << 4 << 127 << 9 << "Off.Value (127)";
    QTest::newRow("Tempo Off None") << 2 << 4 << 128 << 9 << "Off.Value (None)";
    // On the pedal rows popup 1 holds the source, so the device is popup 2 and the CC# popup 3.
    // XPDL.1 keeps the three in bytes 10 to 12, XPDL.2 in bytes 13 to 15.
    QTest::newRow("XPDL.1 device 16") << 3 << 2 << 15 << 11 << "Device (Device.16)";
    QTest::newRow("XPDL.1 CC# 064") << 3 << 3 << 64 << 12 << "CC# (064)";
    QTest::newRow("XPDL.2 device 3") << 4 << 2 << 2 << 14 << "Device (Device.03)";
    QTest::newRow("XPDL.2 CC# None") << 4 << 3 << 128 << 15 << "CC# (None)";
    QTest::newRow("XPDL Rate 49") << 5 << 1 << 49 << 16 << "XPDL Rate (49ms)";
    QTest::newRow("XPDL Rate 00") << 5 << 1 << 0 << 16 << "XPDL Rate (00ms)";
}

void TestGlbEditing::midiChoices()
{
    QFETCH(int, row);
    QFETCH(int, popup);
    QFETCH(int, item);
    QFETCH(int, byte);
    QFETCH(QString, cell);
    // Both pedals on Expression, so their Device and CC# popups are in use.
    DataGlb[10] = DataGlb[13] = 0;
    // A known starting CC# for XPDL.1, so that the row choosing 064 expects byte 12 to go from 7
    // to 64.
    DataGlb[12] = 7;
    // The bytes above were written behind the page's back; the rebuild makes the lists and popups
    // show them.
    f->Reload();
    // Selecting another row first makes the click on row 0 a real change of selection, even if the
    // page opens with row 0 selected.
    if (row == 0)
        ClickCell(g().Lbx_GlbMidi, 1, 0);
    ClickCell(g().Lbx_GlbMidi, row, 0);
    const QStringList others = [&] {
        QStringList all;
        for (int r = 0; r < 6; ++r)
            all << support::RowCells(g().Lbx_GlbMidi, r);
        return all;
    }();
    // Read before the choice, which overwrites it.
    const int old = DataGlb[byte];
    const auto before = support::Snapshot();

    Choose(SelDcb_GlbMidi[popup - 1], item);

    // Choosing the value already stored must leave the image as it was, so the expected list is
    // empty in that case.
    QCOMPARE(ChangedBytes(before), old == item ? Changes{} : Changes{Glb(byte, old, item)});
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(row, popup), cell);
    QStringList now;
    for (int r = 0; r < 6; ++r)
        now << support::RowCells(g().Lbx_GlbMidi, r);
    QStringList expected = others;
    // The six rows are flattened at five cells a row. For Tempo CC# 20 the index is 2 * 5 + 2 =
    // 12; the other 29 cells must read as before.
    expected[row * 5 + popup] = cell;
    QCOMPARE(now, expected);
    QCOMPARE(g().RowMidi, row);
}

// Takes XPDL.1 from Disabled (3) to Expression (0), to Switches-NO (1) and back to Expression.
// Device and CC# are hidden or shown on the way, but their bytes must outlast every step.
void TestGlbEditing::pedalSourceSwitch()
{
    DataGlb[11] = 5;
    DataGlb[12] = 64;
    f->Reload();  // XPDL.1 Disabled: its device and CC# are not shown
    ClickCell(g().Lbx_GlbMidi, 3, 1);
    // A popup with no use under the current source is emptied as well as disabled.
    QCOMPARE(g().Dcb_GlbMidi2->RowCount(), 0);
    auto before = support::Snapshot();

    Choose(g().Dcb_GlbMidi1, 0);  // Expression

    // Switching to Expression fills two popups and selects a row in each. Those selections come
    // from code, so the source byte is the single change allowed.
    QCOMPARE(ChangedBytes(before), (Changes{Glb(10, 3, 0)}));
    QCOMPARE(support::RowCells(g().Lbx_GlbMidi, 3),
             (QStringList{"  XPDL.1", "Source (Expression)", "Device (Device.06)", "CC# (064)", ""}));
    QVERIFY(g().Dcb_GlbMidi2->isEnabled());
    QVERIFY(g().Dcb_GlbMidi3->isEnabled());
    QCOMPARE(g().Dcb_GlbMidi2->RowCount(), 16);
    // Popup rows count from 0 and device names from 1: stored device 5 is row 5 and reads
    // "Device.06".
    QCOMPARE(g().Dcb_GlbMidi2->SelectedRowIndex(), 5);
    // The numbers 0 to 127 and None make 129 rows.
    QCOMPARE(g().Dcb_GlbMidi3->RowCount(), 129);
    QCOMPARE(g().Dcb_GlbMidi3->SelectedRowText(), QStringLiteral("064"));
    QCOMPARE(g().Lbl_GlbMidi2->Text(), QStringLiteral("Device"));
    QCOMPARE(g().Lbl_GlbMidi3->Text(), QStringLiteral("CC#"));
    QCOMPARE(g().Lbl_GlbMidi2->TextColor(), White);
    QCOMPARE(g().Lbl_GlbMidi3->TextColor(), White);
    // Were the page left marked busy, it would store nothing from later choices.
    QCOMPARE(g().GlbDisplaying, 0);

    // A new snapshot, so that the next comparison holds the second switch alone and not the 3 to 0
    // of the first.
    before = support::Snapshot();
    Choose(g().Dcb_GlbMidi1, 1);  // Switches-NO

    QCOMPARE(ChangedBytes(before), (Changes{Glb(10, 0, 1)}));
    QCOMPARE(support::RowCells(g().Lbx_GlbMidi, 3), (QStringList{"  XPDL.1", "Source (Switches-NO)", "", "", ""}));
    for (fw::PopupMenu* d : {g().Dcb_GlbMidi2, g().Dcb_GlbMidi3}) {
        QVERIFY(!d->isEnabled());
        QCOMPARE(d->RowCount(), 0);
    }
    for (fw::Label* l : {g().Lbl_GlbMidi2, g().Lbl_GlbMidi3}) {
        QCOMPARE(l->Text(), QStringLiteral("Null"));
        QCOMPARE(l->TextColor(), Grey);
    }
    // The source popup has to stay usable, as it is the way back to Expression.
    QVERIFY(g().Dcb_GlbMidi1->isEnabled());

    // Back to Expression: the device and CC# that were stored all along.
    Choose(g().Dcb_GlbMidi1, 0);
    // Both popups were emptied a moment ago, so these selections can only have come from the
    // stored bytes.
    QCOMPARE(g().Dcb_GlbMidi2->SelectedRowIndex(), 5);
    QCOMPARE(g().Dcb_GlbMidi3->SelectedRowIndex(), 64);
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(3, 2), QStringLiteral("Device (Device.06)"));
    QCOMPARE(int(DataGlb[11]), 5);
    QCOMPARE(int(DataGlb[12]), 64);
    // XPDL.2 did not move.
    QCOMPARE(support::RowCells(g().Lbx_GlbMidi, 4), (QStringList{"  XPDL.2", "Source (Disabled)", "", "", ""}));
}

// Turning Expression on must show stored values the popups cannot represent without correcting
// them. Device 200 lies past the 16 rows, so the popup has no selection and the cell reads "---";
// the one change is the source, which shows that byte 14 keeps its 200.
void TestGlbEditing::pedalSourceExpressionShowsNone()
{
    DataGlb[14] = 200;  // a device no popup row stands for
    f->Reload();
    ClickCell(g().Lbx_GlbMidi, 4, 1);
    const auto before = support::Snapshot();
    Choose(g().Dcb_GlbMidi1, 0);
    QCOMPARE(ChangedBytes(before), (Changes{Glb(13, 3, 0)}));
    QCOMPARE(g().Dcb_GlbMidi3->SelectedRowText(), QStringLiteral("None"));
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(4, 3), QStringLiteral("CC# (None)"));
    QCOMPARE(g().Dcb_GlbMidi2->SelectedRowIndex(), -1);
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(4, 2), QStringLiteral("Device (---)"));
}

void TestGlbEditing::deviceTitle()
{
    // Device 3 is the Tempo CC device and XPDL.1's (on Expression); XPDL.2
    // names it too but is not on Expression.
    DataGlb[6] = 3;
    DataGlb[10] = 0;
    DataGlb[11] = 3;
    DataGlb[13] = 1;
    DataGlb[14] = 3;
    f->Reload();
    ClickCell(g().Lbx_GlbDev, 3, 0);
    // XPDL.2 is on Switches-NO, so its cell shows no device although byte 14 names the one being
    // renamed. The cell is kept to show that the rename does not fill it in.
    const QString xpdl2 = g().Lbx_GlbMidi->CellTextAt(4, 2);
    const auto before = support::Snapshot();
    // Drops calls recorded during setup, so that the count below covers the typing alone.
    f->main.calls.clear();

    g().Txf_GlbDevTtl->setFocus();
    // With the old title selected, the first key replaces it instead of adding to it.
    g().Txf_GlbDevTtl->selectAll();
    QTest::keyClicks(g().Txf_GlbDevTtl, QStringLiteral("Synth"));

    // The title is stored and passed on key by key: five letters, five calls, each naming device
    // 3.
    QCOMPARE(f->main.calls, QStringList(5, QStringLiteral("ChangeDev(3)")));
    Changes expected;
    const QByteArray old = "Device.04       ", now = "Synth           ";
    // Titles take 16 bytes each, so device 3 starts at 3 * 16 = 48. "Device.04" is nine characters
    // long and differs from the padded "Synth" in all nine, which gives changes at 48 to 56; the
    // blanks behind them match and are left out.
    for (int j = 0; j < 16; ++j)
        if (old[j] != now[j])
            expected << ByteChange{DevTtlArea, 0, 48 + j, uint8_t(old[j]), uint8_t(now[j])};
    QCOMPARE(ChangedBytes(before), expected);
    QCOMPARE(TtlDev[3], QStringLiteral("Synth"));
    QCOMPARE(g().Lbx_GlbDev->CellTextAt(3, 1), QStringLiteral("Synth"));
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(2, 1), QStringLiteral("Device (Synth)"));
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(3, 2), QStringLiteral("Device (Synth)"));
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(4, 2), xpdl2);

    // The title character rule, and leading blanks kept in the bytes only.
    g().Txf_GlbDevTtl->selectAll();
    QTest::keyClicks(g().Txf_GlbDevTtl, QStringLiteral("  a{b~"));
    QTest::sendKeyEvent(QTest::Click, g().Txf_GlbDevTtl, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    // The characters {, ~ and the accented letter are each stored as one '*'. Seven characters
    // were typed, so nine blanks fill up the 16 bytes.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(DataDevTtl + 48), 16), QByteArray("  a*b**         "));
    QCOMPARE(g().Lbx_GlbDev->CellTextAt(3, 1), QStringLiteral("a*b**"));
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(2, 1), QStringLiteral("Device (a*b**)"));
    // The field is not rewritten while it is being typed in; it still shows the raw characters
    // although the bytes already hold their replacements.
    QCOMPARE(g().Txf_GlbDevTtl->Text(), QString::fromUtf8("  a{b~\xc3\xa9"));

    // A key that changes nothing stores nothing and tells nobody.
    f->main.calls.clear();
    QTest::keyClick(g().Txf_GlbDevTtl, Qt::Key_Left);
    QCOMPARE(f->main.calls, QStringList{});

    // An emptied field: 16 blanks.
    g().Txf_GlbDevTtl->selectAll();
    QTest::keyClick(g().Txf_GlbDevTtl, Qt::Key_Delete);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(DataDevTtl + 48), 16), QByteArray(16, ' '));
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(2, 1), QStringLiteral("Device ()"));

    // Shown again, the field holds the stored form.
    QTest::keyClicks(g().Txf_GlbDevTtl, QStringLiteral("x{"));
    // Selecting another device and coming back refills the field from the bytes, which turns the
    // typed "x{" into "x*".
    ClickCell(g().Lbx_GlbDev, 0, 0);
    ClickCell(g().Lbx_GlbDev, 3, 0);
    QCOMPARE(g().Txf_GlbDevTtl->Text(), QStringLiteral("x*"));
    // The length limit equals the 16 bytes a title has, so a longer title cannot run into the next
    // device's.
    QCOMPARE(g().Txf_GlbDevTtl->maxLength(), 16);
}

// Covers the first and last rows of the device popup and one between, since replacing a row at
// either end is where a selection is most easily lost. Tempo CC lists devices in popup 1, the
// pedals in popup 2.
void TestGlbEditing::deviceTitleRenamesPopupRowInPlace_data()
{
    QTest::addColumn<int>("midiRow");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("popup");  // the MIDI popup listing the devices, 0: none
    QTest::newRow("Tempo CC, device 16") << 2 << 15 << 1;
    QTest::newRow("Tempo CC, device 1") << 2 << 0 << 1;
    QTest::newRow("XPDL.1 on Expression, device 16") << 3 << 15 << 2;
    QTest::newRow("XPDL.2 on Expression, device 7") << 4 << 6 << 2;
    QTest::newRow("In/OUT row: no device popup") << 0 << 15 << 0;
    QTest::newRow("XPDL row: no device popup") << 5 << 15 << 0;
}

// The renamed row stays where it is, so the selected device and its byte stay.
void TestGlbEditing::deviceTitleRenamesPopupRowInPlace()
{
    QFETCH(int, midiRow);
    QFETCH(int, device);
    QFETCH(int, popup);
    // Each setting that can name a device names the renamed one, so whichever device popup is on
    // show has that very row selected.
    DataGlb[6] = DataGlb[11] = DataGlb[14] = uint8_t(device);
    DataGlb[10] = DataGlb[13] = 0;
    f->Reload();
    ClickCell(g().Lbx_GlbMidi, midiRow, 0);
    ClickCell(g().Lbx_GlbDev, device, 0);
    QStringList popups[4];
    int selected[4];
    // Rows and selections are recorded after both clicks, when the popups have the contents that
    // the rename must keep.
    for (int i = 0; i < 4; ++i) {
        popups[i] = drive::Rows(SelDcb_GlbMidi[i]);
        selected[i] = SelDcb_GlbMidi[i]->SelectedRowIndex();
    }
    const auto before = support::Snapshot();
    // Renaming a row is no choice: no popup reports a selection.
    std::vector<std::unique_ptr<QSignalSpy>> choices;
    // The spies start after the setup clicks, whose refills may select rows. They are held by
    // pointer because a QSignalSpy cannot be copied or moved into the vector.
    for (fw::PopupMenu* d : SelDcb_GlbAll)
        choices.push_back(std::make_unique<QSignalSpy>(d, &fw::PopupMenu::SelectionChanged));

    g().Txf_GlbDevTtl->selectAll();
    QTest::keyClicks(g().Txf_GlbDevTtl, QStringLiteral("Renamed"));

    for (const auto& spy : choices)
        QCOMPARE(spy->count(), 0);
    // Title bytes may change and nothing else, so a rename that disturbed a selection and stored a
    // device would show up here.
    for (const ByteChange& c : ChangedBytes(before))
        QCOMPARE(c.area, DevTtlArea);
    // Popup numbers count from 1, so a popup of 0 matches no pass of this loop and all four popups
    // must keep their rows.
    for (int i = 0; i < 4; ++i) {
        if (i + 1 == popup)
            popups[i][device] = QStringLiteral("Renamed");
        QCOMPARE(drive::Rows(SelDcb_GlbMidi[i]), popups[i]);
        QCOMPARE(SelDcb_GlbMidi[i]->SelectedRowIndex(), selected[i]);
    }
    if (popup)
        QCOMPARE(SelDcb_GlbMidi[popup - 1]->SelectedRowIndex(), device);
    QCOMPARE(int(DataGlb[6]), device);
    QCOMPARE(int(DataGlb[11]), device);
    QCOMPARE(int(DataGlb[14]), device);
}

// A title pasted from the field's menu or dropped comes without a key.
void TestGlbEditing::deviceTitleWithoutKey()
{
    ClickCell(g().Lbx_GlbDev, 9, 0);
    f->main.calls.clear();
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    g().Txf_GlbDevTtl->selectAll();
    g().Txf_GlbDevTtl->paste();
    // Device 9's title starts at 9 * 16 = 144.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(DataDevTtl + 144), 16), QByteArray("Pasted          "));
    QCOMPARE(g().Lbx_GlbDev->CellTextAt(9, 1), QStringLiteral("Pasted"));
    // The paste counts as one edit: one call for the six letters, where typing makes one per key.
    QCOMPARE(f->main.calls, QStringList{"ChangeDev(9)"});
}

// A limit shows as the stored value plus the PC# offset: 127 with offset 1 reads "128". Channels
// are stored from 0, so "01" is 0 and None is 16.
void TestGlbEditing::devicePopups_data()
{
    QTest::addColumn<QList<int>>("record");  // port, channel, offset, limit of device 5
    QTest::addColumn<int>("popup");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");  // in the record
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("filled");    // column 5 as the list fill writes it, before the choice
    QTest::addColumn<QString>("refilled");  // and after the choice, once the page is rebuilt
    QTest::newRow("port USB") << QList<int>{0, 16, 1, 127} << 1 << 1 << 0 << 1 << "USB" << "128" << "128";
    // Starts from channel 3 because the other rows' 16 already is None, and choosing it would
    // change nothing.
    QTest::newRow("channel None") << QList<int>{0, 3, 1, 127} << 2 << 16 << 1 << 16 << "None" << "128" << "128";
    QTest::newRow("channel 01") << QList<int>{0, 16, 1, 127} << 2 << 0 << 1 << 0 << "01" << "128" << "128";
    // A chosen limit reads as its popup row, without the fill's leading zeros.
    QTest::newRow("limit sixth row, offset 0")
        << QList<int>{0, 16, 0, 5} << 4 << 5 << 3 << 6 << "6" << "005" << "006";
    // The limit popup's first row stands for a stored 1, so row r stores r + 1 and shows r + 1 +
    // offset. Here row 0 stores 1 and reads "2", and "002" after the rebuild.
    QTest::newRow("limit first row, offset 1")
        << QList<int>{0, 16, 1, 5} << 4 << 0 << 3 << 1 << "2" << "006" << "002";
    QTest::newRow("limit 128, offset 1") << QList<int>{0, 16, 1, 5} << 4 << 126 << 3 << 127 << "128" << "006" << "128";
    // A stored 0 lies below the popup's first row; a choice still replaces it normally, with row
    // 15 storing 16.
    QTest::newRow("limit from a hostile 0") << QList<int>{0, 16, 0, 0} << 4 << 15 << 3 << 16 << "16" << "000" << "016";
}

void TestGlbEditing::devicePopups()
{
    QFETCH(QList<int>, record);
    QFETCH(int, popup);
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, cell);
    QFETCH(QString, filled);
    QFETCH(QString, refilled);
    // Records are 8 bytes apart, so device 5's starts at 5 * 8 = 40; the test sets its first four
    // bytes.
    for (int i = 0; i < 4; ++i)
        DataDevInfo[40 + i] = uint8_t(record[i]);
    f->Reload();
    ClickCell(g().Lbx_GlbDev, 5, 0);
    QStringList cells = support::RowCells(g().Lbx_GlbDev, 5);
    QCOMPARE(cells[5], filled);
    const auto before = support::Snapshot();
    f->main.calls.clear();

    Choose(SelDcb_GlbDev[popup - 1], row);

    QCOMPARE(ChangedBytes(before), (Changes{Dev(40 + offset, record[offset], stored)}));
    QCOMPARE(SelDcb_GlbDev[popup - 1]->SelectedRowText(), cell);
    // Columns 0 and 1 hold the device's name and title, which puts popup 1 in column 2 and the
    // limit, popup 4, in column 5.
    cells[popup + 1] = cell;
    QCOMPARE(support::RowCells(g().Lbx_GlbDev, 5), cells);
    // Port, channel and limit stay a matter of this page. A change of offset, by contrast, is
    // passed on with ChangeDev.
    QCOMPARE(f->main.calls, QStringList{});

    // Rebuilt from the bytes, the row reads the same, the limit in the fill's form.
    f->Reload();
    cells[5] = refilled;
    QCOMPARE(support::RowCells(g().Lbx_GlbDev, 5), cells);
}

// The stored limit stays fixed while the offset flips, so the number shown moves by one and the
// selected row does not. With limit 5, going from offset 0 to 1 turns "005" into "6", and row 4
// stays selected.
void TestGlbEditing::offsetKeepsScrollLimit_data()
{
    QTest::addColumn<int>("fromOffset");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("filled");  // column 5 as the list fill writes it
    QTest::addColumn<QString>("cell");    // column 5 after the change: the reselected row's text
    QTest::addColumn<QString>("first");   // the limit popup's first row
    QTest::addColumn<int>("selected");
    QTest::newRow("1 to 0, limit 127") << 1 << 127 << "128" << "127" << "1" << 126;
    QTest::newRow("0 to 1, limit 5") << 0 << 5 << "005" << "6" << "2" << 4;
    QTest::newRow("1 to 0, limit 1") << 1 << 1 << "002" << "1" << "1" << 0;
    // A limit the popup has no row for stays stored and unselected; its cell
    // keeps the fill's three digits.
    QTest::newRow("0 to 1, limit 0") << 0 << 0 << "000" << "001" << "2" << -1;
    QTest::newRow("1 to 0, limit 200") << 1 << 200 << "201" << "200" << "1" << -1;
}

void TestGlbEditing::offsetKeepsScrollLimit()
{
    QFETCH(int, fromOffset);
    QFETCH(int, limit);
    QFETCH(QString, filled);
    QFETCH(QString, cell);
    QFETCH(QString, first);
    QFETCH(int, selected);
    DataDevInfo[42] = uint8_t(fromOffset);
    DataDevInfo[43] = uint8_t(limit);
    f->Reload();
    ClickCell(g().Lbx_GlbDev, 5, 0);
    QCOMPARE(g().Lbx_GlbDev->CellTextAt(5, 5), filled);
    QCOMPARE(g().Dcb_GlbDev4->SelectedRowIndex(), selected);
    const auto before = support::Snapshot();
    f->main.calls.clear();

    // The offset popup's rows are 0 and 1 and equal the stored value, so 1 - fromOffset picks the
    // other one.
    Choose(g().Dcb_GlbDev3, 1 - fromOffset);

    // The limit popup is rebuilt for the new offset and its row selected again; neither may write
    // the limit byte.
    QCOMPARE(ChangedBytes(before), (Changes{Dev(42, fromOffset, 1 - fromOffset)}));
    QCOMPARE(DevOffSet[5], 1 - fromOffset);
    QCOMPARE(g().Lbx_GlbDev->CellTextAt(5, 4), QString::number(1 - fromOffset));
    QCOMPARE(g().Lbx_GlbDev->CellTextAt(5, 5), cell);
    // The popup has 127 rows under either offset: 1 to 127 for offset 0, 2 to 128 for offset 1.
    QCOMPARE(g().Dcb_GlbDev4->RowCount(), 127);
    QCOMPARE(g().Dcb_GlbDev4->RowTextAt(0), first);
    QCOMPARE(g().Dcb_GlbDev4->SelectedRowIndex(), selected);
    QCOMPARE(f->main.calls, QStringList{"ChangeDev(5)"});
    QCOMPARE(g().GlbDisplaying, 0);
}

void TestGlbEditing::otherSettings_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("item");
    QTest::addColumn<Changes>("changes");  // from the default image
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("calls");
    // Item 0 is "Preset", so setlists count from 1 here: item 4 stores 4 and shows the title at
    // index 3.
    QTest::newRow("mode setlist 4") << 0 << 4 << Changes{Glb(40, 0, 4)} << TtlSet[3] << QStringList{};
    // The mode is 0 already, so choosing it again changes no byte.
    QTest::newRow("mode Preset again") << 0 << 0 << Changes{} << "Preset" << QStringList{};
    QTest::newRow("2nd press None") << 1 << 0 << Changes{Glb(41, 1, 0)} << "None" << QStringList{};
    QTest::newRow("bank All Page") << 2 << 2 << Changes{Glb(42, 1, 2)} << "All Page" << QStringList{};
    // The stored value is the number of presets and not the popup row: item 2 reads "5" and stores
    // 5. This setting also has to reach the songs, hence the call.
    QTest::newRow("per song 5") << 3 << 2 << Changes{Glb(43, 3, 5)} << "5" << QStringList{"ChangeSngPis(0)"};
    // The highest bank is spread over two bytes, 39 high and 44 low, and shown one higher than
    // stored. The starting 1 and 43 make 1 * 256 + 43 = 299, bank 300; choosing "001" clears both.
    QTest::newRow("max bank 001") << 4 << 0 << Changes{Glb(39, 1, 0), Glb(44, 43, 0)} << "001" << QStringList{};
    QTest::newRow("max bank 256") << 4 << 255 << Changes{Glb(39, 1, 0), Glb(44, 43, 255)} << "256" << QStringList{};
    // Item 256 is high byte 1 and low byte 0. The high byte is 1 already, so the low byte alone
    // changes.
    QTest::newRow("max bank 257") << 4 << 256 << Changes{Glb(44, 43, 0)} << "257" << QStringList{};
    QTest::newRow("page scroll 8") << 5 << 7 << Changes{Glb(45, 2, 7)} << "8" << QStringList{};
    QTest::newRow("page execute 1") << 6 << 0 << Changes{Glb(46, 2, 0)} << "1" << QStringList{};
    QTest::newRow("page display Disabled") << 7 << 0 << Changes{Glb(47, 1, 0)} << "Disabled" << QStringList{};
    QTest::newRow("switch display Enabled") << 8 << 1 << Changes{Glb(48, 0, 1)} << "Enabled" << QStringList{};
    // The byte holds the popup row, 20, and not the time it stands for.
    QTest::newRow("hold time 3000") << 9 << 20 << Changes{Glb(50, 0, 20)} << "3000 msec" << QStringList{};
    QTest::newRow("hold scroll Disabled") << 10 << 1 << Changes{Glb(51, 0, 1)} << "Disabled" << QStringList{};
    QTest::newRow("LCD 9") << 11 << 9 << Changes{Glb(49, 5, 9)} << "9" << QStringList{};
}

void TestGlbEditing::otherSettings()
{
    QFETCH(int, row);
    QFETCH(int, item);
    QFETCH(Changes, changes);
    QFETCH(QString, cell);
    QFETCH(QStringList, calls);
    // As in midiChoices, moving away first makes the click on row 0 a change of selection.
    if (row == 0)
        ClickCell(g().Lbx_GlbOth, 1, 0);
    ClickCell(g().Lbx_GlbOth, row, 1);
    QStringList cells;
    for (int r = 0; r < 12; ++r)
        cells << g().Lbx_GlbOth->CellTextAt(r, 1);
    const auto before = support::Snapshot();
    f->main.calls.clear();

    // One popup serves all twelve settings, so the row selected in the list decides which byte the
    // choice goes to.
    Choose(g().Dcb_GlbOth, item);

    QCOMPARE(ChangedBytes(before), changes);
    cells[row] = cell;
    QStringList now;
    for (int r = 0; r < 12; ++r)
        now << g().Lbx_GlbOth->CellTextAt(r, 1);
    QCOMPARE(now, cells);
    QCOMPARE(f->main.calls, calls);

    // Rebuilt from the bytes, the page reads the same.
    f->Reload();
    QCOMPARE(g().Lbx_GlbOth->CellTextAt(row, 1), cell);
}

// Refills select in code while the page is busy: nothing is stored then.
void TestGlbEditing::codeSelectionsWhileBusyStoreNothing()
{
    // The Tempo CC row has all four MIDI popups in use, so the selections below have real rows to
    // land on.
    ClickCell(g().Lbx_GlbMidi, 2, 0);
    ClickCell(g().Lbx_GlbOth, 4, 0);
    const auto before = support::Snapshot();
    const QString cell = g().Lbx_GlbMidi->CellTextAt(2, 2);
    {
        // The page counts as busy for as long as this object lives, which is why the loop has a
        // block of its own.
        Module1::BusyScope busy(g().GlbDisplaying);
        for (fw::PopupMenu* d : SelDcb_GlbAll)
            d->SetSelectedRowIndex(1);
    }
    QCOMPARE(ChangedBytes(before), Changes{});
    QCOMPARE(g().Lbx_GlbMidi->CellTextAt(2, 2), cell);

    // Not busy, a selection made in code is taken like the user's.
    g().Dcb_GlbMidi2->SetSelectedRowIndex(3);
    // Compared with the snapshot taken before the busy block, so the single change also confirms
    // that nothing from that block was stored late. CC# goes from None (128) to 3.
    QCOMPARE(ChangedBytes(before), (Changes{Glb(7, 128, 3)}));
}

// Creates the application object the widgets and the clipboard need, then runs the slots. The moc
// file is included below because a Q_OBJECT class declared in a .cpp file needs its generated code
// in the same unit.
QTEST_MAIN(TestGlbEditing)
#include "tst_glbediting.moc"

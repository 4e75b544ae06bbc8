// The global page as the user browses it: what DisplayInitial shows, what a
// click on a row of each list shows in its popups, and that looking never
// writes a byte of the data image.
#include <QtTest>

#include <memory>
#include <random>

#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlobalPage.h"
#include "support/Drivers.h"
#include "support/ImageDiff.h"

using namespace Module1;
using drive::ClickCell;
using support::ChangedBytes;
using support::RowCells;

namespace {

// Caption text colours by state: White for a popup in use, Dark for an unused one after the click
// moved to a new row, Grey for an unused one after a repeat click. Because Dark and Grey differ, a
// test can tell which of the two paths drew the captions last.
const QColor White = fw::Rgb(0xFFFFFF), Dark = fw::Rgb(0x222222), Grey = fw::Rgb(0x444444);
const QList<support::ByteChange> NoChange;

// Collects the state into a list so that one QCOMPARE covers all the popups and reports the first
// index that differs. The popups come from the shared control array, not from f->page. isEnabled()
// is also false when a parent widget is disabled, so a disabled frame would show up here too.
QList<bool> MidiEnabled()
{
    QList<bool> out;
    for (fw::PopupMenu* d : SelDcb_GlbMidi)
        out << d->isEnabled();
    return out;
}

QList<QColor> MidiCaptionColours()
{
    QList<QColor> out;
    for (fw::Label* l : SelLbl_GlbMidi)
        out << l->TextColor();
    return out;
}

QStringList MidiCaptions()
{
    QStringList out;
    for (fw::Label* l : SelLbl_GlbMidi)
        out << l->Text();
    return out;
}

// A global record, device records and SysEx bytes far from the defaults,
// with every value one its popup offers.
void VariedImage()
{
    // Bytes 0 to 16 are spread over the six MIDI rows as 4, 2, 4, 3, 3 and 1 values. Row 0 takes
    // 1, 9, 1, 1 and shows USB, 10, Thru, Skip; row 3 takes 0, 7, 100 and shows Expression, the
    // title of device index 7, and 100; row 5 takes 33 and shows 33ms. The table in
    // listAndPopupAgree depends on these numbers.
    const uint8_t glb[17] = {1, 9, 1, 1, 2, 1, 5, 20, 64, 3, 0, 7, 100, 1, 4, 5, 33};
    std::copy(std::begin(glb), std::end(glb), DataGlb);
    // Pairs of byte index and value. Byte 40 is the operation mode: 0 is Preset and n is set n -
    // 1, so 4 selects DataSet[3], which is titled "Tour" below.
    const uint8_t others[][2] = {{39, 0}, {40, 4}, {41, 0}, {42, 2}, {43, 5}, {44, 200},
                                 {45, 7}, {46, 3}, {47, 0}, {48, 1}, {49, 9}, {50, 13}, {51, 1}};
    for (auto [b, v] : others)
        DataGlb[b] = v;
    // Each device has a record of eight bytes, of which the first four are set: port, channel,
    // program offset and scroll limit. The limits run 1, 9, 17 up to 121, so they stay within the
    // 127 rows of the limit popup, and every third device from 0 has the offset on.
    for (int d = 0; d < 16; ++d) {
        DataDevInfo[8 * d] = uint8_t(d % 2);
        DataDevInfo[8 * d + 1] = uint8_t(d);
        DataDevInfo[8 * d + 2] = uint8_t(d % 3 == 0);
        DataDevInfo[8 * d + 3] = uint8_t(1 + 8 * d);
    }
    // Titles take 16 bytes per device, so this is device index 7. The leading blanks are there to
    // be dropped: the page is expected to show "Synth".
    StoreTitle(DataDevTtl + 16 * 7, QStringLiteral("  Synth"));
    StoreTitle(DataSet[3] + 112, QStringLiteral("Tour"));
    // A table row holds eight messages of 16 bytes, so [1][16] is the first byte of SysEx.10 and
    // [9][127] is the last byte of SysEx.80.
    DataSys[1][16] = 0x7F;
    DataSys[9][127] = 0x0A;
}

}  // namespace

// Each case starts on a fresh page that shows the default image. Those that need other data write
// the global arrays directly, call Reload where the lists must follow, take a snapshot, click, and
// compare the image with the snapshot. ClickEverything is a plain method, not a slot, so Qt Test
// does not run it as a case of its own.
class TestGlbPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row as well as every plain case, so
    // selections and row fields never carry over from one row to the next.
    void init() { f = std::make_unique<support::GlobalPage>(); }
    void cleanup() { f.reset(); }

    void newPageProperties();
    void defaultImageLists();
    void defaultImagePopups();
    void displayInitialTwice();
    void titlesAreLatin1();
    void midiRowClicks_data();
    void midiRowClicks();
    void listAndPopupAgree();
    void browsingWritesNothing();
    void hostileImage_data();
    void hostileImage();

private:
    // Every row of every list clicked in turn.
    void ClickEverything();
    std::unique_ptr<support::GlobalPage> f;
};

void TestGlbPage::newPageProperties()
{
    // Built directly, with no DisplayInitial call, so the values below are those the constructor
    // leaves.
    Ctn_Glb fresh;
    QCOMPARE(fresh.RowSys, 0);
    QCOMPARE(fresh.ClmSys, 1);
    QCOMPARE(fresh.RowOth, 0);
    QCOMPARE(fresh.RowAud, 0);
    QCOMPARE(fresh.RowDev, 0);
    QCOMPARE(fresh.RowMidi, 0);
    QCOMPARE(fresh.GlbDisplaying, 0);
    // The controls sit in their frames: hiding a frame hides them.
    QCOMPARE(fresh.Lbx_GlbOth->parentWidget(), fresh.Rr_Pst4);
    QCOMPARE(fresh.Dcb_GlbMidi1->parentWidget(), fresh.Rr_Pst5);
    QCOMPARE(fresh.Txf_GlbDevTtl->parentWidget(), fresh.Rr_Pst5);
    QCOMPARE(fresh.Lbl_PstBg6->parentWidget(), &fresh);
    // The limit matches the 16 bytes stored per title; a longer text would run into the next
    // device's title.
    QCOMPARE(fresh.Txf_GlbDevTtl->maxLength(), 16);
}

void TestGlbPage::defaultImageLists()
{
    Ctn_Glb& g = f->page;
    // Unused cells are expected as empty strings, so that every row has the same five columns.
    const QList<QStringList> midi = {
        {"  In/OUT/Dup.PC", "In Port (MIDI In)", "In Channel (None)", "Out/Thru (Out)", "Dup PC (Send)"},
        {"  Time Clock", "Send (Disabled)", "Receive (Disabled)", "", ""},
        {"  Tempo CC", "Device (Device.01)", "CC# (None)", "On.Value (127)", "Off.Value (000)"},
        {"  XPDL.1", "Source (Disabled)", "", "", ""},
        {"  XPDL.2", "Source (Disabled)", "", "", ""},
        {"  XPDL", "XPDL Rate (10ms)", "", "", ""},
    };
    QCOMPARE(g.Lbx_GlbMidi->RowCount(), 6);
    for (int r = 0; r < 6; ++r)
        QCOMPARE(RowCells(g.Lbx_GlbMidi, r), midi[r]);

    QCOMPARE(g.Lbx_GlbDev->RowCount(), 16);
    QCOMPARE(RowCells(g.Lbx_GlbDev, 0), (QStringList{"  Dev.01", "Device.01", "MIDI OUT", "01", "1", "128"}));
    QCOMPARE(RowCells(g.Lbx_GlbDev, 9), (QStringList{"  Dev.10", "Device.10", "MIDI OUT", "None", "1", "128"}));
    QCOMPARE(RowCells(g.Lbx_GlbDev, 15), (QStringList{"  Dev.16", "Device.16", "MIDI OUT", "None", "1", "128"}));
    // The offset of 1 is why the last column above reads 128: the same stored limit reads 127 once
    // the offset is 0.
    for (int d = 0; d < 16; ++d)
        QCOMPARE(DevOffSet[d], 1);

    QCOMPARE(g.Lbx_GlbSys->RowCount(), 80);
    QCOMPARE(g.Lbx_GlbSys->ColumnCount(), 17);
    // Numbers are padded to two digits, so m = 0 gives "  SysEx.01" and m = 79 gives "  SysEx.80".
    // An empty byte is stored as 128, one past the largest SysEx data byte, and reads "--".
    for (int m = 0; m < 80; ++m) {
        const QStringList cells = RowCells(g.Lbx_GlbSys, m);
        QCOMPARE(cells[0], "  SysEx." + QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(cells.mid(1), QStringList(16, QStringLiteral("--")));
    }

    const QStringList othTitles = {"  Operation Mode", "  2nd Press Preset", "  Sw1-2/Sw2-3 for Bank",
                                   "  Preset/BankSong", "  Max.Bank", "  Max.Page Scroll", "  Max.Page Execute",
                                   "  Page Display", "  Switch Display", "  Hold Switch Time",
                                   "  Hold Switch Scroll", "  LCD Brightness"};
    const QStringList othValues = {"Preset", "Global Preset", "Page.1", "3", "300", "3", "3",
                                   "Enabled", "Disabled", "1000 msec", "Enabled", "5"};
    QCOMPARE(g.Lbx_GlbOth->RowCount(), 12);
    for (int r = 0; r < 12; ++r)
        QCOMPARE(RowCells(g.Lbx_GlbOth, r), (QStringList{othTitles[r], othValues[r]}));

    QCOMPARE(g.Lbx_GlbMidi->SelectedRowIndex(), 0);
    QCOMPARE(g.Lbx_GlbDev->SelectedRowIndex(), 0);
    QCOMPARE(g.Lbx_GlbOth->SelectedRowIndex(), 0);
    // This list starts with no row selected even though it requires a selection, as checked at the
    // end of this case. The other three start on row 0.
    QCOMPARE(g.Lbx_GlbSys->SelectedRowIndex(), -1);
    // The page's list rule, title column included.
    QCOMPARE(g.Lbx_GlbDev->BackgroundColorAt(0, 0), fw::Rgb(0x0080FF));
    QCOMPARE(g.Lbx_GlbDev->TextColorAt(0, 5), fw::Rgb(0x000000));
    QCOMPARE(g.Lbx_GlbDev->BackgroundColorAt(1, 0), fw::Rgb(0x000000));
    QCOMPARE(g.Lbx_GlbDev->TextColorAt(1, 3), White);
    for (fw::ListBox* l : {g.Lbx_GlbMidi, g.Lbx_GlbDev, g.Lbx_GlbSys, g.Lbx_GlbOth})
        QVERIFY(l->RequiresSelection());
}

void TestGlbPage::defaultImagePopups()
{
    Ctn_Glb& g = f->page;
    QCOMPARE(MidiCaptions(), (QStringList{"In Port", "In Channel", "Out/Thru", "Dup PC"}));
    QCOMPARE(MidiCaptionColours(), QList<QColor>(4, White));
    QCOMPARE(MidiEnabled(), QList<bool>(4, true));
    QCOMPARE(drive::Rows(g.Dcb_GlbMidi1), (QStringList{"MIDI In", "USB"}));
    // Sixteen channels and "None".
    QCOMPARE(g.Dcb_GlbMidi2->RowCount(), 17);
    QCOMPARE(g.Dcb_GlbMidi2->SelectedRowText(), QStringLiteral("None"));
    QCOMPARE(drive::Rows(g.Dcb_GlbMidi3), (QStringList{"Out", "Thru"}));
    QCOMPARE(drive::Rows(g.Dcb_GlbMidi4), (QStringList{"Send", "Skip"}));
    QCOMPARE(g.Dcb_GlbMidi1->SelectedRowIndex(), 0);
    QCOMPARE(g.Dcb_GlbMidi4->SelectedRowIndex(), 0);

    QCOMPARE(g.Txf_GlbDevTtl->Text(), QStringLiteral("Device.01"));
    QCOMPARE(drive::Rows(g.Dcb_GlbDev1), (QStringList{"MIDI OUT", "USB"}));
    QCOMPARE(g.Dcb_GlbDev2->SelectedRowText(), QStringLiteral("01"));
    QCOMPARE(g.Dcb_GlbDev3->SelectedRowText(), QStringLiteral("1"));
    // With the offset on, the popup counts from 2 to 128, so its last row, 126, reads 128. With
    // the offset off it would start at 1.
    QCOMPARE(g.Dcb_GlbDev4->RowCount(), 127);
    QCOMPARE(g.Dcb_GlbDev4->RowTextAt(0), QStringLiteral("2"));
    QCOMPARE(g.Dcb_GlbDev4->SelectedRowIndex(), 126);
    QCOMPARE(g.Dcb_GlbDev4->SelectedRowText(), QStringLiteral("128"));
    for (QWidget* w : std::initializer_list<QWidget*>{g.Txf_GlbDevTtl, g.Dcb_GlbDev1, g.Dcb_GlbDev2,
                                                      g.Dcb_GlbDev3, g.Dcb_GlbDev4, g.Dcb_GlbOth})
        QVERIFY(w->isEnabled());
    for (fw::Label* l : {g.Lbl_GlbDev0, g.Lbl_GlbDev1, g.Lbl_GlbDev2, g.Lbl_GlbDev3, g.Lbl_GlbDev4, g.Lbl_GlbOth})
        QCOMPARE(l->TextColor(), White);
    QCOMPARE(g.Lbl_GlbDev4->Text(), QStringLiteral("Max. Scroll PC#"));

    QCOMPARE(g.Lbl_GlbOth->Text(), QStringLiteral("Operation Mode"));
    // "Preset" comes first, followed by the 64 set titles, which puts TtlSet[63] on row 64.
    QCOMPARE(g.Dcb_GlbOth->RowCount(), 65);
    QCOMPARE(g.Dcb_GlbOth->SelectedRowText(), QStringLiteral("Preset"));
    QCOMPARE(g.Dcb_GlbOth->RowTextAt(64), TtlSet[63]);
    QCOMPARE(g.GlbDisplaying, 0);
}

void TestGlbPage::displayInitialTwice()
{
    Ctn_Glb& g = f->page;
    // Moves every list off its starting row first; otherwise the checks for row 0 below would pass
    // even if DisplayInitial did not move the selection. Column 0 of the SysEx list selects the
    // row without opening an editor.
    ClickCell(g.Lbx_GlbMidi, 5, 1);
    ClickCell(g.Lbx_GlbDev, 7, 2);
    ClickCell(g.Lbx_GlbOth, 4, 1);
    ClickCell(g.Lbx_GlbSys, 30, 0);
    QCOMPARE(g.RowMidi, 5);
    const auto before = support::Snapshot();

    // What the main window does after New: rows to 0, then the page again.
    g.RowMidi = g.RowDev = g.RowOth = 0;
    // The second call catches rows being appended instead of replaced: the MIDI list would then
    // have 12 rows, not 6. It also shows that a redraw of a page already on display stores
    // nothing.
    g.DisplayInitial();
    g.DisplayInitial();

    QCOMPARE(g.Lbx_GlbMidi->RowCount(), 6);
    QCOMPARE(g.Lbx_GlbDev->RowCount(), 16);
    QCOMPARE(g.Lbx_GlbSys->RowCount(), 80);
    QCOMPARE(g.Lbx_GlbOth->RowCount(), 12);
    QCOMPARE(g.Dcb_GlbOth->RowCount(), 65);
    QCOMPARE(g.Dcb_GlbDev4->RowCount(), 127);
    QCOMPARE(g.Dcb_GlbMidi2->RowCount(), 17);
    QCOMPARE(g.Lbx_GlbSys->SelectedRowIndex(), -1);
    QCOMPARE(g.Lbx_GlbOth->SelectedRowIndex(), 0);
    QCOMPARE(g.Lbl_GlbOth->Text(), QStringLiteral("Operation Mode"));
    QCOMPARE(MidiCaptions(), (QStringList{"In Port", "In Channel", "Out/Thru", "Dup PC"}));
    QCOMPARE(MidiEnabled(), QList<bool>(4, true));
    QCOMPARE(g.Txf_GlbDevTtl->Text(), QStringLiteral("Device.01"));
    QCOMPARE(ChangedBytes(before), NoChange);
}

// Stored titles are bytes, one byte one character: never decoded as UTF-8.
void TestGlbPage::titlesAreLatin1()
{
    Ctn_Glb& g = f->page;
    // 0xE9 alone is not valid UTF-8, while 0xC3 0xA9 is the UTF-8 form of one character. A UTF-8
    // decoder would therefore alter both, whereas Latin-1 gives exactly six characters once the
    // padding blanks are dropped.
    const uint8_t title[16] = {'C', 'a', 'f', 0xE9, 0xC3, 0xA9, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::copy(std::begin(title), std::end(title), DataDevTtl);
    const uint8_t set[16] = {0xC2, 0xA0, 'x', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::copy(std::begin(set), std::end(set), DataSet[0] + 112);
    // Operation mode 1 is the first set, so its title appears on row 0 of the OTHERS list.
    DataGlb[40] = 1;
    f->Reload();
    const QString dev = QString::fromLatin1("Caf\xE9\xC3\xA9");
    QCOMPARE(g.Lbx_GlbDev->CellTextAt(0, 1), dev);
    QCOMPARE(g.Lbx_GlbMidi->CellTextAt(2, 1), "Device (" + dev + ")");
    QCOMPARE(g.Txf_GlbDevTtl->Text(), dev);
    ClickCell(g.Lbx_GlbMidi, 2, 0);
    QCOMPARE(g.Dcb_GlbMidi1->RowTextAt(0), dev);
    QCOMPARE(g.Lbx_GlbOth->CellTextAt(0, 1), TtlSet[0]);
    QCOMPARE(TtlSet[0].left(2), QString::fromLatin1("\xC2\xA0"));
}

// Only rows 3 and 4 change their layout with the source: Expression also needs a device and a CC
// number, the others need nothing more. Source 77 is past the four items on offer and must get the
// same layout as a source without extra values. An item count of 0 means that the popup is emptied
// as well as disabled.
void TestGlbPage::midiRowClicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("source");  // bytes 10 and 13
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("items");
    using B = QList<bool>;
    QTest::newRow("row 0") << 0 << 3 << B{1, 1, 1, 1}
                           << QStringList{"In Port", "In Channel", "Out/Thru", "Dup PC"} << QList<int>{2, 17, 2, 2};
    QTest::newRow("row 1") << 1 << 3 << B{1, 1, 0, 0} << QStringList{"Send", "Receive", "Null", "Null"}
                           << QList<int>{3, 2, 0, 0};
    QTest::newRow("row 2") << 2 << 3 << B{1, 1, 1, 1} << QStringList{"Device", "CC#", "On.Value", "Off.Value"}
                           << QList<int>{16, 129, 129, 129};
    QTest::newRow("row 3 Expression") << 3 << 0 << B{1, 1, 1, 0} << QStringList{"Source", "Device", "CC#", "Null"}
                                      << QList<int>{4, 16, 129, 0};
    QTest::newRow("row 3 Switches-NO") << 3 << 1 << B{1, 0, 0, 0} << QStringList{"Source", "Null", "Null", "Null"}
                                       << QList<int>{4, 0, 0, 0};
    QTest::newRow("row 4 Expression") << 4 << 0 << B{1, 1, 1, 0} << QStringList{"Source", "Device", "CC#", "Null"}
                                      << QList<int>{4, 16, 129, 0};
    QTest::newRow("row 4 source 77") << 4 << 77 << B{1, 0, 0, 0} << QStringList{"Source", "Null", "Null", "Null"}
                                     << QList<int>{4, 0, 0, 0};
    QTest::newRow("row 5") << 5 << 3 << B{1, 0, 0, 0} << QStringList{"XPDL Rate", "Null", "Null", "Null"}
                           << QList<int>{50, 0, 0, 0};
}

// A click on a new row: the fill's state, unused captions &h222222. A second
// click on the same row raises no change: the click's own state stands, with
// the unused captions &h444444.
void TestGlbPage::midiRowClicks()
{
    QFETCH(int, row);
    QFETCH(int, source);
    QFETCH(QList<bool>, enabled);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, items);
    Ctn_Glb& g = f->page;
    // No Reload is needed here, because the popups are filled from the bytes at the time of the
    // click. The list cells still show the default image, so this case does not read them.
    DataGlb[10] = DataGlb[13] = uint8_t(source);
    DataGlb[11] = 5;
    DataGlb[12] = 64;
    const auto before = support::Snapshot();
    if (row == 0)
        ClickCell(g.Lbx_GlbMidi, 1, 0);  // away first, so the click below changes the row

    ClickCell(g.Lbx_GlbMidi, row, 2);

    QCOMPARE(g.RowMidi, row);
    QCOMPARE(MidiEnabled(), enabled);
    QCOMPARE(MidiCaptions(), captions);
    QList<int> counts;
    QList<QColor> colours;
    for (int i = 0; i < 4; ++i) {
        // SelDcb_GlbMidi and the caption array run in the same order, so index i is one popup
        // together with its caption.
        counts << SelDcb_GlbMidi[i]->RowCount();
        colours << (enabled[i] ? White : Dark);
    }
    QCOMPARE(counts, items);
    QCOMPARE(MidiCaptionColours(), colours);
    if (row == 3) {
        QCOMPARE(g.Dcb_GlbMidi1->SelectedRowIndex(), source <= 3 ? source : -1);
        if (source == 0) {
            QCOMPARE(g.Dcb_GlbMidi2->SelectedRowIndex(), 5);
            QCOMPARE(g.Dcb_GlbMidi3->SelectedRowText(), QStringLiteral("064"));
        }
    }

    // Another column of the same row still counts as a repeat click. Only the shade of the unused
    // captions may change; enabled states and texts must stay as they were.
    ClickCell(g.Lbx_GlbMidi, row, 0);
    for (int i = 0; i < 4; ++i)
        colours[i] = enabled[i] ? White : Grey;
    QCOMPARE(MidiCaptionColours(), colours);
    QCOMPARE(MidiEnabled(), enabled);
    QCOMPARE(MidiCaptions(), captions);
    QCOMPARE(ChangedBytes(before), NoChange);
}

// For every OTHERS row and every device, the popup selects exactly the item
// whose text the list shows.
void TestGlbPage::listAndPopupAgree()
{
    Ctn_Glb& g = f->page;
    VariedImage();
    f->Reload();
    const auto before = support::Snapshot();
    QCOMPARE(g.Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Tour"));

    for (int r = 0; r < 12; ++r) {
        // Alternates between title and value column, since a click on either must select the row.
        ClickCell(g.Lbx_GlbOth, r, r % 2);
        QCOMPARE(g.RowOth, r);
        // List titles begin with two blanks that the caption leaves out.
        QCOMPARE(g.Lbl_GlbOth->Text(), g.Lbx_GlbOth->CellTextAt(r, 0).mid(2));
        // Rules out a false match: without a selected item, the comparison of texts alone would
        // not show that the popup offers the value.
        QVERIFY(g.Dcb_GlbOth->SelectedRowIndex() >= 0);
        QCOMPARE(g.Dcb_GlbOth->SelectedRowText(), g.Lbx_GlbOth->CellTextAt(r, 1));
    }
    // Runs downwards because device 0 is already selected: starting at 15 makes each click a
    // change of row, and the loop ends on device 0 for the check after it.
    for (int d = 15; d >= 0; --d) {
        ClickCell(g.Lbx_GlbDev, d, 1);
        QCOMPARE(g.RowDev, d);
        QCOMPARE(g.Txf_GlbDevTtl->Text(), g.Lbx_GlbDev->CellTextAt(d, 1));
        QCOMPARE(g.Dcb_GlbDev1->SelectedRowText(), g.Lbx_GlbDev->CellTextAt(d, 2));
        QCOMPARE(g.Dcb_GlbDev2->SelectedRowText(), g.Lbx_GlbDev->CellTextAt(d, 3));
        QCOMPARE(g.Dcb_GlbDev3->SelectedRowText(), g.Lbx_GlbDev->CellTextAt(d, 4));
        // The list writes the limit in three digits, the popup plainly.
        QCOMPARE(g.Dcb_GlbDev4->SelectedRowText().toInt(), g.Lbx_GlbDev->CellTextAt(d, 5).toInt());
        QCOMPARE(g.Dcb_GlbDev4->RowTextAt(0), d % 3 == 0 ? QStringLiteral("2") : QStringLiteral("1"));
    }
    QCOMPARE(g.Txf_GlbDevTtl->Text(), QStringLiteral("Device.01"));
    ClickCell(g.Lbx_GlbDev, 7, 0);
    QCOMPARE(g.Txf_GlbDevTtl->Text(), QStringLiteral("Synth"));

    // The MIDI rows' popups show the stored values too.
    const QList<QStringList> shown = {{"USB", "10", "Thru", "Skip"},
                                      {"USB", "Enabled", "", ""},
                                      {DevTtlRtn(5), "020", "064", "003"},
                                      {"Expression", QStringLiteral("Synth"), "100", ""},
                                      {"Switches-NO", "", "", ""},
                                      {"33ms", "", "", ""}};
    // Also from the bottom up, so that the first click leaves row 0 and each one refills the
    // popups. A popup with no items gives an empty text.
    for (int r = 5; r >= 0; --r) {
        ClickCell(g.Lbx_GlbMidi, r, 1);
        QStringList got;
        for (fw::PopupMenu* d : SelDcb_GlbMidi)
            got << d->SelectedRowText();
        QCOMPARE(got, shown[r]);
    }
    QCOMPARE(ChangedBytes(before), NoChange);
}

void TestGlbPage::ClickEverything()
{
    Ctn_Glb& g = f->page;
    for (fw::ListBox* l : {g.Lbx_GlbMidi, g.Lbx_GlbDev, g.Lbx_GlbOth}) {
        // The column varies with the row, so clicks land in different columns. The loop ends on
        // row 0, which makes the click after it a repeat on the selected row and exercises that
        // path too. It also leaves the row fields at 0, as browsingWritesNothing expects.
        for (int r = l->RowCount() - 1; r >= 0; --r)
            ClickCell(l, r, r % l->ColumnCount());
        ClickCell(l, 0, 0);
    }
    // A SysEx byte cell opens for typing and is left as it opened; its title
    // selects the row and ends that edit.
    for (int r = g.Lbx_GlbSys->RowCount() - 1; r >= 0; --r) {
        // 1 + r % 16 stays within the byte columns 1 to 16: r = 79 opens column 16 and r = 64
        // opens column 1. Column 0 is the title and cannot be edited.
        ClickCell(g.Lbx_GlbSys, r, 1 + r % 16);
        ClickCell(g.Lbx_GlbSys, r, 0);
    }
    QCOMPARE(g.GlbDisplaying, 0);
}

void TestGlbPage::browsingWritesNothing()
{
    Ctn_Glb& g = f->page;
    // Varied values make a stray write visible. On the default image, a popup that stored its
    // first item could write the value already there, and the comparison would miss it.
    VariedImage();
    f->Reload();
    // Taken after Reload, so that only what the clicks do is compared.
    const auto before = support::Snapshot();
    ClickEverything();
    QCOMPARE(g.RowMidi, 0);
    QCOMPARE(g.RowDev, 0);
    QCOMPARE(g.RowOth, 0);
    QCOMPARE(ChangedBytes(before), NoChange);
}

// Modes run from 0 to 64, so 65 is the first one past the end. The presets-per-song values 2, 12
// and 255 are all outside what the popup offers, 2 being just below the default of 3.
void TestGlbPage::hostileImage_data()
{
    QTest::addColumn<int>("fill");  // every global, device and SysEx byte; -1 random
    QTest::addColumn<int>("mode");  // byte 40
    QTest::addColumn<int>("perSong");  // byte 43
    QTest::newRow("all 255") << 255 << 255 << 255;
    QTest::newRow("mode 200, per song 2") << 255 << 200 << 2;
    QTest::newRow("mode 65, per song 12") << 17 << 65 << 12;
    QTest::newRow("random") << -1 << 200 << 2;
}

void TestGlbPage::hostileImage()
{
    QFETCH(int, fill);
    QFETCH(int, mode);
    QFETCH(int, perSong);
    Ctn_Glb& g = f->page;
    // The fixed seed makes the random row produce the same bytes on every run, so a failure can be
    // repeated.
    std::mt19937 rng(11);
    auto next = [&] { return uint8_t(fill >= 0 ? fill : rng()); };
    for (int i = 0; i < 64; ++i)
        DataGlb[i] = next();
    for (int i = 0; i < 128; ++i)
        DataDevInfo[i] = next();
    for (int i = 0; i < 256; ++i)
        DataDevTtl[i] = next();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 128; ++c)
            DataSys[r][c] = next();
    // Set after the fill, which would otherwise overwrite them, so that the "---" checks below
    // hold for the random row too.
    DataGlb[40] = uint8_t(mode);
    DataGlb[43] = uint8_t(perSong);
    for (int d = 0; d < 16; ++d)
        DataDevInfo[8 * d + 3] = uint8_t(128 + d);  // scroll limits past the popup's rows
    f->Reload();
    const auto before = support::Snapshot();

    QCOMPARE(g.GlbDisplaying, 0);
    // A value with no matching item reads "---" in the list and leaves its popup without a
    // selection, rather than falling back to some valid item that a later edit could store.
    QCOMPARE(g.Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("---"));
    QCOMPARE(g.Dcb_GlbOth->SelectedRowIndex(), -1);
    QCOMPARE(g.Lbx_GlbOth->CellTextAt(3, 1), QStringLiteral("---"));
    QCOMPARE(g.Dcb_GlbDev4->SelectedRowIndex(), -1);
    // This includes opening SysEx cells that hold values such as 255 and read "--". Leaving them
    // untouched must keep the stored byte and not turn it into 128.
    ClickEverything();
    for (int r = 0; r < 12; ++r)
        ClickCell(g.Lbx_GlbOth, r, 1);
    // Direct calls with indices just outside the lists: 6 MIDI rows, 16 devices and 12 OTHERS
    // rows, plus -1 for no row. A click with the mouse cannot produce these. They must neither
    // write a byte nor leave GlbDisplaying above 0, and the page must still draw afterwards.
    g.Lbx_GlbMidi_CellClick(6, 0);
    g.Lbx_GlbMidi_CellClick(-1, 0);
    g.FillMidiDcb(6);
    g.FillDevDcb(16);
    g.FillOthDcb(12);
    g.DisplayInitial();

    QCOMPARE(g.GlbDisplaying, 0);
    QCOMPARE(ChangedBytes(before), NoChange);
}

// The test class is declared in this .cpp, so its moc output has to be included after it; without
// that the Q_OBJECT members are undefined at link time.
QTEST_MAIN(TestGlbPage)
#include "tst_glbpage.moc"

// The press section's property popups, the IA display and the switch's MIDI
// messages, driven through the real widgets: what each choice stores, whom it
// notifies, and that showing never writes.
#include <QScopeGuard>
#include <QtTest/QTest>

#include "PopupDrive.h"
#include "SwitchFixture.h"
#include "pages/CallLog.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

constexpr int Area = 3;  // DataSw

// Builds the expected result for one DataSw record from {offset, {old, new}} pairs, in the form
// ChangedBytes returns. List comparison depends on order, so pairs have to be given by rising
// offset. For instance {1, {0, 0x41}} with record 3 becomes area 3, item 3, offset 1, old 0, new
// 65.
QList<ByteChange> Changes(int record, std::initializer_list<std::pair<int, std::pair<int, int>>> list)
{
    QList<ByteChange> out;
    for (const auto& [offset, v] : list)
        out.append({Area, record, offset, v.first, v.second});
    return out;
}

// Reads the five text columns of one MIDI row. Column 0 is left out because it carries the fixed
// slot caption, such as "  MIDI.1", and not a value decoded from the image.
QStringList RowCells(const fw::ListBox* b, int row)
{
    QStringList out;
    for (int c = 1; c <= 5; ++c)
        out << b->CellTextAt(row, c);
    return out;
}

// True only when a popup is fully parked: its rows are gone, it is disabled, and its label reads
// "Null" in dark grey. A popup that is merely disabled but still holds rows does not pass.
bool Off(const fw::PopupMenu* d, const fw::Label* l)
{
    return d->RowCount() == 0 && !d->isEnabled() && l->Text() == QLatin1String("Null") &&
           l->TextColor() == fw::Rgb(0x222222);
}

}  // namespace

// Most tests write bytes into DataSw, reshow the page, take a Snapshot, drive the widgets and
// compare ChangedBytes with an exact list, so a stray write fails as surely as a missing one. A
// switch record is 128 bytes: the Normal section starts at 0 and the Hold section at 56. Within a
// section, byte 0 is the type, byte 1 the parameter, byte 3 the LED, bytes 4 to 7 the IA display
// entries, and bytes 8 to 55 twelve MIDI slots of four bytes. Qt Test runs a slot once per row of
// its _data partner.
class TestSwitchProps : public QObject {
    Q_OBJECT
private slots:
    void aMusiciansEdit();
    void typeChangeClearsOnlyItsSection_data();
    void typeChangeClearsOnlyItsSection();
    void typePickedThroughThePopup_data();
    void typePickedThroughThePopup();
    void typeShownBothWays();
    void parameterPopups_data();
    void parameterPopups();
    void unlistedValuesShowNoRow();
    void iaDisplayStates_data();
    void iaDisplayStates();
    void iaDisplayRowClickWritesNothing();
    void iaDisplayComposesTheByte();
    void midiCells_data();
    void midiCells();
    void midiHandlersAddressTheShownSection_data();
    void midiHandlersAddressTheShownSection();
    void midiTypeNoneSection();
    void busyPageIgnoresChoices();
    void hostileImageThroughEveryRow_data();
    void hostileImageThroughEveryRow();
};

// Switch 4: IA, LED Red, Momentary, Group 2; IA Display.1 assign 5 Reverse;
// MIDI.3 CC on device 2, CC# 7, On 127, Off 0. SAVE writes what is in the image.
void TestSwitchProps::aMusiciansEdit()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    // Zeroes only the Normal section of switch 4, so every old value in the expected list below is
    // 0. It has to happen before Reshow, which makes the page read the image again.
    for (int k = 0; k < 56; ++k)
        DataSw[3][k] = 0;
    f.Reshow();
    const auto before = Snapshot();

    QTest::mouseClick(p->Ovl_SwSw04, Qt::LeftButton);
    // The order of the picks matters: the section comes first because it decides which bytes the
    // others address, then the type, because picking a type clears the rest of its section and
    // would wipe any parameter, display or MIDI choice made earlier.
    drive::Choose(p->Dcb_SwProp1, 0);
    drive::Choose(p->Dcb_SwProp2, 2);
    drive::Choose(p->Dcb_SwProp3, 2);
    drive::Choose(p->Dcb_SwProp4, 1);
    drive::Choose(p->Dcb_SwProp6, 2);
    drive::Choose(p->Dcb_SwDisp1, 5);
    drive::Choose(p->Dcb_SwDisp2, 1);
    // The MIDI popups edit the slot of the selected row. Row 2 is MIDI.3, bytes 8 + 4 * 2 = 16 to
    // 19.
    p->Lbx_SwMidi->SetSelectedRowIndex(2);
    drive::Choose(p->Dcb_SwMidi1, 2);
    drive::Choose(p->Dcb_SwMidi2, 2);
    drive::Choose(p->Dcb_SwMidi3, 7);
    drive::Choose(p->Dcb_SwMidi4, 127);
    drive::Choose(p->Dcb_SwMidi5, 0);

    // Several picks share a byte. Momentary sets bit 0 and Group.2 adds 0x40, giving 0x41 at byte
    // 1; assign 5 plus 128 for Reverse gives 133 at byte 4; CC (2) in the high nibble and device 2
    // in the low one give 0x22 at byte 16. The Off value 0 at byte 19 equals what was there, so it
    // is not listed.
    QCOMPARE(ChangedBytes(before),
             Changes(3, {{0, {0, 2}}, {1, {0, 0x41}}, {3, {0, 2}}, {4, {0, 133}}, {16, {0, 0x22}},
                         {17, {0, 7}}, {18, {0, 127}}}));
    // One notice comes from the type and one from Momentary. The LED, group, display and MIDI
    // picks send none.
    QCOMPARE(f.main.calls, (QStringList{"ChangeSwTtl(3)", "ChangeSwTtl(3)"}));
    QCOMPARE(p->Lbx_SwDisp->CellTextAt(0, 1), QStringLiteral("5"));
    QCOMPARE(p->Lbx_SwDisp->CellTextAt(0, 2), QStringLiteral("Reverse"));
    QCOMPARE(p->Lbx_SwMidi->CellTextAt(2, 3), QStringLiteral("CC# (007)"));
    QCOMPARE(p->Lbx_SwMidi->CellTextAt(2, 4), QStringLiteral("On.Value (127)"));
    QCOMPARE(p->Lbx_SwMidi->CellTextAt(2, 5), QStringLiteral("Off.Value (000)"));

    // Shown again from the image, every choice is back in its popup.
    p->ActSw(0);
    p->ActSw(3);
    QCOMPARE(p->Dcb_SwProp2->SelectedRowText(), QStringLiteral("IA"));
    QCOMPARE(p->Dcb_SwProp3->SelectedRowText(), QStringLiteral("Red"));
    QCOMPARE(p->Dcb_SwProp4->SelectedRowText(), QStringLiteral("Momentary"));
    // This popup was not touched. Bits 1 and 2 of the parameter 0x41 are zero, which is its row 0.
    QCOMPARE(p->Dcb_SwProp5->SelectedRowText(), QStringLiteral("Link/Pst"));
    QCOMPARE(p->Dcb_SwProp6->SelectedRowText(), QStringLiteral("Group.2"));
    QCOMPARE(p->Dcb_SwDisp1->SelectedRowText(), QStringLiteral("5"));
    QCOMPARE(p->Dcb_SwDisp2->SelectedRowText(), QStringLiteral("Reverse"));
}

// The popup row and the stored code differ for Hold, whose list lacks codes 1 to 3: row 1 stores 4
// and row 10 stores 13. For Normal they are equal.
void TestSwitchProps::typeChangeClearsOnlyItsSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("code");
    QTest::newRow("Normal Preset") << 0 << 1 << 1;
    QTest::newRow("Normal the same type again") << 0 << 2 << 2;
    QTest::newRow("Hold IA Store") << 1 << 1 << 4;
    QTest::newRow("Hold Goto Page") << 1 << 2 << 5;
    QTest::newRow("Hold Pst.BPM-") << 1 << 10 << 13;
    QTest::newRow("Hold None") << 1 << 0 << 0;
}

void TestSwitchProps::typeChangeClearsOnlyItsSection()
{
    QFETCH(int, section);
    QFETCH(int, row);
    QFETCH(int, code);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    // Records run nine to a page, so the record is page index * 9 + switch index, here 1 * 9 + 4 =
    // 13.
    const int record = 9 + 4;  // page 2, switch 5
    // Fills the whole record with 1 to 7, leaving no byte at zero, so each cleared byte shows up
    // as a change. The two type bytes are then replaced with codes that have a row in their own
    // section: IA for Normal and Page- for Hold.
    for (int k = 0; k < 128; ++k)
        DataSw[record][k] = uint8_t(k % 7 + 1);
    DataSw[record][0] = 2;
    DataSw[record][56] = 7;
    f.Reshow();
    p->Btn_SwPgUp_Action();
    p->ActSw(4);
    drive::Choose(p->Dcb_SwProp1, section);
    // Moves the MIDI list off its first row, so that the check for RowMidi 0 after the pick proves
    // a real return to the top.
    p->Lbx_SwMidi->SetSelectedRowIndex(5);
    // Drops whatever the navigation logged, leaving only the calls caused by the pick.
    f.main.calls.clear();
    const auto before = Snapshot();

    // Picked through the open list, also when the row is the one shown.
    support::PickAsUser(p->Dcb_SwProp2, row);
    QCOMPARE(p->Dcb_SwProp2->SelectedRowIndex(), row);

    QList<ByteChange> expected;
    const int base = section * 56;
    // Predicts the section after the pick: the new code in its first byte, zeros in the other 55.
    // Bytes that keep their value are left out, as ChangedBytes reports differences only. For
    // "Normal Preset" byte 0 goes 2 to 1 and byte 1 goes 2 to 0, while "the same type again" has
    // no entry for byte 0. The other section and bytes 112 to 127 are not in the list, so touching
    // them fails the test.
    for (int k = 0; k < 56; ++k) {
        const int old = k == 0 ? (section ? 7 : 2) : (base + k) % 7 + 1;
        const int now = k == 0 ? code : 0;
        if (old != now)
            expected.append({Area, record, base + k, old, now});
    }
    QCOMPARE(ChangedBytes(before), expected);
    QCOMPARE(f.main.calls, QStringList{QStringLiteral("ChangeSwTtl(%1)").arg(record)});
    QCOMPARE(p->TypeSw, code);
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->RowAud, 0);
    QCOMPARE(p->SwDisplaying, 0);
    // A section of type None leaves the MIDI list without a selection; any other type puts it on
    // the first slot.
    QCOMPARE(p->Lbx_SwMidi->SelectedRowIndex(), code == 0 ? -1 : 0);
}

// The rows cross three choices: section, which popup is used, and whether there is anything to
// clear. With clear set and the shown row picked again, no byte changes at all, so only the call
// log can tell that the handler ran.
void TestSwitchProps::typePickedThroughThePopup_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("midi");   // the MIDI type popup, else the section's Type
    QTest::addColumn<bool>("clear");  // the section (or MIDI.6) holds its type and zeros only
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("code");    // the type stored by the pick
    // Stored: Normal "IA" (row 2), Hold "Page-" (row 4), MIDI.6 a CC (row 2).
    QTest::newRow("Normal Type, the row shown") << 0 << false << false << 2 << 2;
    QTest::newRow("Hold Type, the row shown") << 1 << false << false << 4 << 7;
    QTest::newRow("Normal Type, another row") << 0 << false << false << 1 << 1;
    QTest::newRow("Hold Type, another row") << 1 << false << false << 1 << 4;
    QTest::newRow("Normal MIDI type, the row shown") << 0 << true << false << 2 << 2;
    QTest::newRow("Hold MIDI type, the row shown") << 1 << true << false << 2 << 2;
    QTest::newRow("Normal MIDI type, another row") << 0 << true << false << 1 << 1;
    // Nothing to clear: the pick still runs the handler, once.
    QTest::newRow("clear Normal Type, the row shown") << 0 << false << true << 2 << 2;
    QTest::newRow("clear Hold Type, the row shown") << 1 << false << true << 4 << 7;
    QTest::newRow("clear Normal Type, another row") << 0 << false << true << 1 << 1;
    QTest::newRow("clear Normal MIDI type, the row shown") << 0 << true << true << 2 << 2;
    QTest::newRow("clear Hold MIDI type, the row shown") << 1 << true << true << 2 << 2;
    // MIDI type rows equal their codes in both sections, so row 6 is SysEx and the slot's first
    // byte goes from 0x20 to 0x60.
    QTest::newRow("clear Hold MIDI type, another row") << 1 << true << true << 6 << 6;
}

// Picked in the open popup with Return, as a user does: picking the row
// already shown acts like any pick, whatever the section holds, and a changed
// pick acts once. The page's own selections of the popup just before (the
// switch and the section shown anew) keep no pick from acting.
void TestSwitchProps::typePickedThroughThePopup()
{
    QFETCH(int, section);
    QFETCH(bool, midi);
    QFETCH(bool, clear);
    QFETCH(int, row);
    QFETCH(int, code);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    const int record = 9 + 4;  // page 2, switch 5
    const int base = section * 56;
    // MIDI slots start at byte 8 of a section and take four bytes each, so MIDI.6 is at byte 28
    // for Normal and 84 for Hold.
    const int slot = base + 8 + 4 * 5;  // MIDI.6
    uint8_t old[128];
    for (int k = 0; k < 128; ++k)
        old[k] = uint8_t(k % 7 + 1);
    old[0] = 2;
    old[56] = 7;
    // For a clear type pick the whole section behind the type byte is zeroed. For a clear MIDI
    // pick only the slot is, and the rest of the section keeps its filler so that a write outside
    // the slot is noticed.
    if (clear && !midi)
        std::fill(old + base + 1, old + base + 56, uint8_t(0));
    // The clear variant is 0x20 with three zeros: CC on device 0, exactly what picking CC afresh
    // produces, so that pick changes nothing.
    const uint8_t stored[4] = {uint8_t(clear ? 0x20 : 0x25), uint8_t(clear ? 0 : 7), uint8_t(clear ? 0 : 100),
                               uint8_t(clear ? 0 : 50)};  // CC on device 5, CC# 7, On 100, Off 50
    // Skipped for a clear type pick, where even the bare 0x20 would leave a byte to clear.
    if (midi || !clear)
        std::copy(stored, stored + 4, old + slot);
    std::copy(old, old + 128, DataSw[record]);
    f.Reshow();
    p->Btn_SwPgUp_Action();
    p->ActSw(4);
    drive::Choose(p->Dcb_SwProp1, section);
    const bool dispShown = p->Lbx_SwDisp->isEnabled();  // the Normal IA section only
    QCOMPARE(dispShown, section == 0);
    // The display list takes clicks only while it is enabled. Both lists are moved off their first
    // rows, so that later checks can tell a kept row from a reset one.
    if (dispShown) {
        drive::ClickCell(p->Lbx_SwDisp, 2);
        QCOMPARE(p->RowAud, 2);
    }
    drive::ClickCell(p->Lbx_SwMidi, 5);
    QCOMPARE(p->RowMidi, 5);
    f.main.calls.clear();
    QStringList log;
    pages::CallLogForTests = &log;
    // CallLogForTests is a global that points at the local list. The guard resets it on every way
    // out, including the early return of a failing QCOMPARE, and being declared after the list it
    // runs before the list is destroyed.
    const auto unhook = qScopeGuard([] { pages::CallLogForTests = nullptr; });
    const auto before = Snapshot();

    support::PickAsUser(midi ? p->Dcb_SwMidi1 : p->Dcb_SwProp2, row);

    QList<ByteChange> expected;
    // Records an expected change only where the value really differs from the old image, read from
    // the local copy because DataSw has already been edited by now.
    const auto expect = [&](int at, int now) {
        if (old[at] != now)
            expected.append({Area, record, at, old[at], now});
    };
    // A MIDI pick rewrites just its slot: the type goes into the high nibble, and the device
    // nibble and the three data bytes become 0. Picking CC over the stored CC turns 0x25, 7, 100,
    // 50 into 0x20, 0, 0, 0.
    if (midi) {
        for (int j = 0; j < 4; ++j)
            expect(slot + j, j == 0 ? code * 16 : 0);
    } else {
        for (int k = 0; k < 56; ++k)
            expect(base + k, k == 0 ? code : 0);
    }
    QCOMPARE(ChangedBytes(before), expected);
    // One run of the handler: one refill of the MIDI popups, one notice.
    QCOMPARE(log.filter(QStringLiteral("Ctn_Sw.FillMidiDcb")).size(), 1);
    // Only a section type pick announces the record; a MIDI type pick sends no notice.
    QCOMPARE(f.main.calls,
             midi ? QStringList{} : QStringList{QStringLiteral("ChangeSwTtl(%1)").arg(record)});
    QCOMPARE(p->SwDisplaying, 0);
    if (midi) {
        QCOMPARE(p->Dcb_SwMidi1->SelectedRowIndex(), row);
        QCOMPARE(p->DataSwMidi[5][0], code);
        // The slot is edited where it is: both lists keep their rows.
        QCOMPARE(p->RowMidi, 5);
        QCOMPARE(p->Lbx_SwMidi->SelectedRowIndex(), 5);
        // In the Hold section the display list was not clicked, so RowAud is still 0 and the list
        // has no selection.
        QCOMPARE(p->RowAud, dispShown ? 2 : 0);
        QCOMPARE(p->Lbx_SwDisp->SelectedRowIndex(), dispShown ? 2 : -1);
    } else {
        QCOMPARE(p->Dcb_SwProp2->SelectedRowIndex(), row);
        QCOMPARE(p->TypeSw, code);
        // The section shown afresh: both lists back on their first rows.
        QCOMPARE(p->RowMidi, 0);
        QCOMPARE(p->Lbx_SwMidi->SelectedRowIndex(), code == 0 ? -1 : 0);
        QCOMPARE(p->RowAud, 0);
        // The display list has a selected row only when the Normal section ends up as IA. Hold, or
        // a Normal section changed to Preset, leaves it at -1.
        QCOMPARE(p->Lbx_SwDisp->SelectedRowIndex(), section == 0 && code == 2 ? 0 : -1);
    }
}

void TestSwitchProps::typeShownBothWays()
{
    // Rows and codes both ways, Normal and Hold, for every code.
    for (int code = 0; code < 14; ++code) {
        QCOMPARE(sw::TypeRow(0, code), code);
        QCOMPARE(sw::TypeCode(0, code), code);
        const int holdRow = sw::TypeRow(1, code);
        // Hold keeps None at row 0, has no row for codes 1 to 3, and shifts the rest down by
        // three, so code 4 is row 1 and code 13 is row 10. The -1 has to be tested before it is
        // used as a row index.
        QCOMPARE(holdRow, code == 0 ? 0 : (code <= 3 ? -1 : code - 3));
        if (holdRow >= 0) {
            QCOMPARE(sw::TypeCode(1, holdRow), code);
            QCOMPARE(sw::TypeRows(1)[holdRow], sw::TypeName(code));
        }
    }
    QCOMPARE(sw::TypeRows(0).size(), 14);
    QCOMPARE(sw::TypeRows(1), (QStringList{"None", "IA Store", "Goto Page", "Page+", "Page-", "Bank+", "Bank-",
                                           "Inc+", "Inc-", "Pst.BPM+", "Pst.BPM-"}));

    // Enabling and captions of popups 3..6 for every type, as the page shows them.
    struct Row {
        int code;
        // Zero-based index of the last enabled popup. Type 0 has 1, so only Press and Type are
        // usable; type 2 has 5, so all six are.
        int last;
        // Captions of popups 3 to 6, which is why the loop reads them at i - 2.
        const char* captions[4];
    };
    const Row table[] = {
        {0, 1, {"Null", "Null", "Null", "Null"}},          {1, 3, {"LED Color", "Preset#", "Null", "Null"}},
        {2, 5, {"LED Color", "SW Action", "Pst Change", "Group"}}, {3, 2, {"LED Color", "Null", "Null", "Null"}},
        {4, 2, {"LED Color", "Null", "Null", "Null"}},     {5, 3, {"LED Color", "Page#", "Null", "Null"}},
        {6, 2, {"LED Color", "Null", "Null", "Null"}},     {7, 2, {"LED Color", "Null", "Null", "Null"}},
        {8, 2, {"LED Color", "Null", "Null", "Null"}},     {9, 2, {"LED Color", "Null", "Null", "Null"}},
        {10, 2, {"LED Color", "Null", "Null", "Null"}},    {11, 2, {"LED Color", "Null", "Null", "Null"}},
        {12, 2, {"LED Color", "Null", "Null", "Null"}},    {13, 2, {"LED Color", "Null", "Null", "Null"}},
        // No name: Press and Type only, so the type can be replaced.
        {14, 1, {"Null", "Null", "Null", "Null"}},         {255, 1, {"Null", "Null", "Null", "Null"}},
    };
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    // One fixture serves all rows, so each type is also shown right after a different one, and
    // captions or rows left over from the previous type would be caught.
    for (const Row& r : table) {
        DataSw[0][0] = uint8_t(r.code);
        f.Reshow();
        const auto before = Snapshot();
        for (int i = 0; i < 6; ++i) {
            const bool on = i <= r.last;
            QVERIFY2(SelDcb_SwProp[i]->isEnabled() == on, qPrintable(QStringLiteral("type %1 popup %2").arg(r.code).arg(i + 1)));
            QCOMPARE(SelLbl_SwProp[i]->TextColor(), fw::Rgb(on ? 0xFFFFFF : 0x222222));
            if (i >= 2) {
                QCOMPARE(SelLbl_SwProp[i]->Text(), QString::fromLatin1(r.captions[i - 2]));
                if (!on)
                    QCOMPARE(SelDcb_SwProp[i]->RowCount(), 0);
            }
        }
        QCOMPARE(p->Lbl_SwProp1->Text(), QStringLiteral("Press"));
        QCOMPARE(p->Lbl_SwProp2->Text(), QStringLiteral("Type"));
        // Codes 14 and 255 have no row. The popup then shows no selection, and the check after it
        // proves that the stored byte is left as it was.
        QCOMPARE(p->Dcb_SwProp2->SelectedRowIndex(), r.code < 14 ? r.code : -1);
        QCOMPARE(ChangedBytes(before), {});
    }
}

// An IA parameter byte packs several choices: bit 0 is Momentary, bits 1 and 2 the preset change,
// bits 5 and 6 the group. The rows start from bytes with other fields set, to show that a popup
// replaces its own bits and leaves the rest.
void TestSwitchProps::parameterPopups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("popup");   // 3..6
    QTest::addColumn<int>("param");   // byte +1 before
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");  // section byte written
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("notifies");
    // Bits 3, 4 and 7 of an IA parameter are kept by every IA popup.
    const int kept = 0x98;
    QTest::newRow("Momentary") << 2 << 0 << 4 << kept << 1 << 1 << (kept | 0x01) << true;
    // 0xF9 becomes 0xF8: bit 0 is cleared while the group bits 0x60 survive.
    QTest::newRow("Latched") << 2 << 0 << 4 << (kept | 0x61) << 0 << 1 << (kept | 0x60) << true;
    QTest::newRow("Link/Pst") << 2 << 0 << 5 << (kept | 0x06) << 0 << 1 << kept << true;
    // Both bits of the field are set beforehand and one remains, 0x9E to 0x9A, which proves the
    // field is replaced and not just added to.
    QTest::newRow("NC/Pst to Clr/Pst") << 2 << 0 << 5 << (kept | 0x06) << 1 << 1 << (kept | 0x02) << true;
    QTest::newRow("NC/Pst") << 2 << 0 << 5 << (kept | 0x03) << 2 << 1 << (kept | 0x05) << true;
    QTest::newRow("Group.3") << 2 << 0 << 6 << (kept | 0x07) << 3 << 1 << (kept | 0x67) << false;
    QTest::newRow("Group.1 from Group.2") << 2 << 0 << 6 << (kept | 0x40) << 1 << 1 << (kept | 0x20) << false;
    QTest::newRow("None group") << 2 << 0 << 6 << (kept | 0x60) << 0 << 1 << kept << false;
    // Preset and page numbers are shown from 1 but stored from 0, so "Preset# 6" is row 5 and byte
    // value 5.
    QTest::newRow("Preset# 6") << 1 << 0 << 4 << 0 << 5 << 1 << 5 << false;
    QTest::newRow("Page# 8") << 5 << 0 << 4 << 0 << 7 << 1 << 7 << false;
    // Offsets for Hold are the Normal ones plus 56: its parameter is byte 57 and its LED byte 59.
    QTest::newRow("Hold Page# 3") << 5 << 1 << 4 << 0 << 2 << 57 << 2 << false;
    QTest::newRow("LED Purple") << 6 << 0 << 3 << 0 << 3 << 3 << 3 << false;
    QTest::newRow("Hold LED Blue") << 5 << 1 << 3 << 0 << 1 << 59 << 1 << false;
}

void TestSwitchProps::parameterPopups()
{
    QFETCH(int, type);
    QFETCH(int, section);
    QFETCH(int, popup);
    QFETCH(int, param);
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(bool, notifies);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    const int record = 5;
    DataSw[record][section * 56] = uint8_t(type);
    DataSw[record][section * 56 + 1] = uint8_t(param);
    DataSw[record][section * 56 + 3] = 0;
    f.Reshow();
    p->ActSw(5);
    drive::Choose(p->Dcb_SwProp1, section);
    f.main.calls.clear();
    const auto before = Snapshot();

    drive::Choose(SelDcb_SwProp[popup - 1], row);

    const QList<ByteChange> changes = ChangedBytes(before);
    // Exactly one byte may change. The check also has to stand before the lines that read
    // changes[0], since QCOMPARE leaves the test when the list is empty.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].item, record);
    QCOMPARE(changes[0].offset, offset);
    QCOMPARE(changes[0].newValue, stored);
    // Of these popups only the IA action and preset change send a notice; group, LED, preset and
    // page numbers do not.
    QCOMPARE(f.main.calls, notifies ? QStringList{"ChangeSwTtl(5)"} : QStringList{});
}

void TestSwitchProps::unlistedValuesShowNoRow()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    struct Case {
        int section, type, param, led;
        // Rows the popups should select, where -1 means that the stored value has no row to show.
        int typeRow, ledRow, paramRow;
    };
    const Case cases[] = {
        {0, 1, 9, 7, 1, -1, -1},   // Preset# above 5, LED above 3
        {0, 5, 8, 4, 5, -1, -1},   // Page# above 7
        {1, 2, 0x01, 2, -1, 2, 1}, // a Hold IA: no Type row, shown as IA
        {1, 1, 3, 1, -1, 1, 3},    // a Hold Preset
    };
    for (const Case& c : cases) {
        DataSw[0][c.section * 56] = uint8_t(c.type);
        DataSw[0][c.section * 56 + 1] = uint8_t(c.param);
        DataSw[0][c.section * 56 + 3] = uint8_t(c.led);
        // Taken before Reshow, so that the reload itself, and not only the section choice, is held
        // to writing nothing.
        const auto before = Snapshot();
        f.Reshow();
        drive::Choose(p->Dcb_SwProp1, c.section);
        QCOMPARE(p->Dcb_SwProp2->SelectedRowIndex(), c.typeRow);
        QCOMPARE(p->Dcb_SwProp3->SelectedRowIndex(), c.ledRow);
        QCOMPARE(p->Dcb_SwProp4->SelectedRowIndex(), c.paramRow);
        // With no matching row the popup still has to be enabled, or an unlisted number could not
        // be replaced with a listed one.
        QVERIFY(p->Dcb_SwProp4->isEnabled());
        QCOMPARE(ChangedBytes(before), {});
    }
}

// The display panel is active in one case only: the Normal section is IA and is also the section
// shown. The second row keeps IA but shows Hold, which switches the panel off.
void TestSwitchProps::iaDisplayStates_data()
{
    QTest::addColumn<int>("normalType");
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("active");
    QTest::newRow("IA, Normal") << 2 << 0 << true;
    QTest::newRow("IA, Hold shown") << 2 << 1 << false;
    QTest::newRow("Preset") << 1 << 0 << false;
    QTest::newRow("None") << 0 << 0 << false;
}

void TestSwitchProps::iaDisplayStates()
{
    QFETCH(int, normalType);
    QFETCH(int, section);
    QFETCH(bool, active);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    DataSw[0][0] = uint8_t(normalType);
    DataSw[0][56] = 2;  // the Hold section's own IA bytes never count
    // An entry is the assign in the low bits plus 128 for Reverse: 0x85 is assign 5 reversed, and
    // 0x80 is None reversed, showing that polarity is displayed even without an assign.
    DataSw[0][4] = 0x85;
    DataSw[0][5] = 0x80;
    f.Reshow();
    drive::Choose(p->Dcb_SwProp1, section);

    QCOMPARE(p->Lbx_SwDisp->isEnabled(), active);
    QCOMPARE(p->Dcb_SwDisp1->isEnabled(), active);
    QCOMPARE(p->Dcb_SwDisp2->isEnabled(), active);
    QCOMPARE(p->Lbx_SwDisp->SelectedRowIndex(), active ? 0 : -1);
    const QStringList blank{"", "", "", ""};
    QCOMPARE(drive::Column(p->Lbx_SwDisp, 1), active ? QStringList({"5", "None", "None", "None"}) : blank);
    QCOMPARE(drive::Column(p->Lbx_SwDisp, 2),
             active ? QStringList({"Reverse", "Reverse", "Normal", "Normal"}) : blank);
    if (active) {
        // Row 0 is None and rows 1 to 20 are the assigns, so row and assign number are equal.
        QCOMPARE(p->Dcb_SwDisp1->RowCount(), 21);
        QCOMPARE(p->Dcb_SwDisp1->RowTextAt(20), QStringLiteral("20"));
        QCOMPARE(drive::Rows(p->Dcb_SwDisp2), (QStringList{"Normal", "Reverse"}));
        QCOMPARE(p->Dcb_SwDisp1->SelectedRowIndex(), 5);
        QCOMPARE(p->Dcb_SwDisp2->SelectedRowIndex(), 1);
        QCOMPARE(p->Lbl_SwDisp1->Text(), QStringLiteral("Assign"));
        QCOMPARE(p->Lbl_SwDisp2->TextColor(), fw::Rgb(0xFFFFFF));
        // The selected row has its caption in black on green, the others in white.
        QCOMPARE(p->Lbx_SwDisp->TextColorAt(0, 0), fw::Rgb(0x000000));
        QCOMPARE(p->Lbx_SwDisp->BackgroundColorAt(0, 0), fw::Rgb(0x008000));
        QCOMPARE(p->Lbx_SwDisp->TextColorAt(1, 0), fw::Rgb(0xFFFFFF));
    } else {
        QVERIFY(Off(p->Dcb_SwDisp1, p->Lbl_SwDisp1));
        QVERIFY(Off(p->Dcb_SwDisp2, p->Lbl_SwDisp2));
        // While the panel is off, the caption colour follows the type of the section shown. With
        // Hold shown, byte 56 makes TypeSw 2, so the captions stay white; for Preset and None they
        // are dark grey.
        QCOMPARE(p->Lbx_SwDisp->TextColorAt(1, 0), fw::Rgb(p->TypeSw == 2 ? 0xFFFFFF : 0x222222));
    }
}

void TestSwitchProps::iaDisplayRowClickWritesNothing()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    DataSw[0][0] = 2;
    DataSw[0][4] = 0x85;
    DataSw[0][6] = 25;         // an assign no row offers
    DataSw[0][7] = 25 + 128;
    f.Reshow();
    const auto before = Snapshot();
    // Visits all four rows out of order and ends on row 2, whose assign 25 is unlisted. Each click
    // moves RowAud and refills the two popups without storing anything.
    for (int r : {2, 1, 3, 0, 2}) {
        p->Lbx_SwDisp->SetSelectedRowIndex(r);
        QCOMPARE(p->RowAud, r);
        QCOMPARE(p->SwDisplaying, 0);
    }
    // Assign 25 has no popup row, but its clear top bit is still read as Normal, row 0.
    QCOMPARE(p->Dcb_SwDisp1->SelectedRowIndex(), -1);
    QCOMPARE(p->Dcb_SwDisp2->SelectedRowIndex(), 0);
    QCOMPARE(p->Lbx_SwDisp->CellTextAt(2, 1), sw::Unlisted());
    QCOMPARE(p->Lbx_SwDisp->CellTextAt(3, 2), QStringLiteral("Reverse"));
    QCOMPARE(ChangedBytes(before), {});

    // Polarity of the unlisted entry keeps its assign.
    p->Lbx_SwDisp->SetSelectedRowIndex(3);
    drive::Choose(p->Dcb_SwDisp2, 0);
    // 153 is 25 + 128. Choosing Normal takes off the 128 only, so assign 25 survives although the
    // popup cannot show it.
    QCOMPARE(ChangedBytes(before), Changes(0, {{7, {153, 25}}}));
}

void TestSwitchProps::iaDisplayComposesTheByte()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    DataSw[0][0] = 2;
    DataSw[0][6] = 0x80;
    // Puts a recognisable value in the display bytes of the Hold section, so that a write landing
    // there would appear in the change list.
    for (int k = 60; k < 64; ++k)
        DataSw[0][k] = 0x33;
    f.Reshow();
    const auto before = Snapshot();
    p->Lbx_SwDisp->SetSelectedRowIndex(2);
    // The assign pick keeps the polarity already stored: 128 becomes 128 + 5 = 133. The polarity
    // pick below then keeps the assign and leaves 5.
    drive::Choose(p->Dcb_SwDisp1, 5);
    QCOMPARE(ChangedBytes(before), Changes(0, {{6, {128, 133}}}));
    QCOMPARE(p->Lbx_SwDisp->CellTextAt(2, 1), QStringLiteral("5"));
    drive::Choose(p->Dcb_SwDisp2, 0);
    // Still measured from the first snapshot, so the two edits show as one change from 128 to 5.
    QCOMPARE(ChangedBytes(before), Changes(0, {{6, {128, 5}}}));
    QCOMPARE(p->Lbx_SwDisp->CellTextAt(2, 2), QStringLiteral("Normal"));
    // DataSwDisp holds the entry decoded, assign first and polarity second, and has to follow the
    // stored byte.
    QCOMPARE(p->DataSwDisp[2][0], 5);
    QCOMPARE(p->DataSwDisp[2][1], 0);
    QCOMPARE(f.main.calls, QStringList{});
    QCOMPARE(sw::DispByte(20, 1), 148);
    QCOMPARE(sw::DispByte(0, 0), 0);
}

// The first slot byte holds the message type in its high nibble and the device or port in its low
// one; the others are the number, the On value and the Off value. 0x13 is PC on device 3. The Off
// column is filled only for switch types 2 and 3, which is why some rows expect it empty despite a
// stored value.
void TestSwitchProps::midiCells_data()
{
    QTest::addColumn<int>("typeSw");
    QTest::addColumn<QList<int>>("slot");  // four stored bytes
    QTest::addColumn<QString>("device");   // title of device 3
    QTest::addColumn<int>("offset");       // DevOffSet of device 3
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("PC 0, offset 0") << 1 << QList<int>{0x13, 9, 0, 127} << "Amp" << 0
                                    << QStringList{"Msg (PC)", "Device (Amp)", "", "On.PC# (000)", ""};
    // The device offset is added to the program numbers shown: 127 reads as 128 and 0 as 001. Byte
    // 1, here 9, plays no part in a PC message, so the number column stays empty.
    QTest::newRow("PC 127, offset 1, IA") << 2 << QList<int>{0x13, 9, 127, 0} << "Amp" << 1
                                          << QStringList{"Msg (PC)", "Device (Amp)", "", "On.PC# (128)", "Off.PC# (001)"};
    // PC values above 127 are codes, not programs: 128 None, 129 Inc+, 130 Dec-, 131 Same.
    QTest::newRow("PC 128..131") << 3 << QList<int>{0x13, 0, 129, 131} << "Amp" << 0
                                 << QStringList{"Msg (PC)", "Device (Amp)", "", "On.PC# (Inc+)", "Off.PC# (Same)"};
    // For CC, both 128 and 200 read as None. An empty device title leaves the brackets empty.
    QTest::newRow("CC None") << 2 << QList<int>{0x23, 7, 128, 200} << "" << 0
                             << QStringList{"Msg (CC)", "Device ()", "CC# (007)", "On.Value (None)", "Off.Value (None)"};
    QTest::newRow("Note Off velocity") << 3 << QList<int>{0x43, 60, 100, 0} << "Keys" << 0
                                       << QStringList{"Msg (Note Off)", "Device (Keys)", "Note# (060)",
                                                      "On.Velocity (100)", "Off.Velocity (000)"};
    QTest::newRow("SysRT USB") << 2 << QList<int>{0x51, 0, 1, 3} << "Amp" << 0
                               << QStringList{"Msg (SysRT)", "Port (USB)", "", "On.Msg (Start)", "Off.Msg (Stop)"};
    QTest::newRow("SysEx 0 / 40, no Off column") << 5 << QList<int>{0x60, 0, 0, 40} << "Amp" << 0
                                                 << QStringList{"Msg (SysEx)", "", "", "On.Msg (None)", ""};
    QTest::newRow("SysEx 41") << 2 << QList<int>{0x60, 0, 41, 1} << "Amp" << 0
                              << QStringList{"Msg (SysEx)", "", "", "On.Msg (SysEx.41)", "Off.Msg (SysEx.01)"};
    QTest::newRow("Delay 5 / 99") << 3 << QList<int>{0x70, 0, 5, 99} << "Amp" << 0
                                  << QStringList{"Msg (Delay)", "", "", "On.Time (05ms)", "Off.Time (99ms)"};
    // With type None the leftover device nibble and data bytes are not shown at all.
    QTest::newRow("None") << 2 << QList<int>{0x03, 9, 9, 9} << "Amp" << 0
                          << QStringList{"Msg (None)", "", "", "", ""};
    QTest::newRow("PC 128 / 130") << 2 << QList<int>{0x13, 0, 128, 130} << "Amp" << 0
                                  << QStringList{"Msg (PC)", "Device (Amp)", "", "On.PC# (None)", "Off.PC# (Dec-)"};
    QTest::newRow("Note On velocity 128 / 255") << 3 << QList<int>{0x33, 127, 128, 255} << "Amp" << 0
                                                << QStringList{"Msg (Note On)", "Device (Amp)", "Note# (127)",
                                                               "On.Velocity (None)", "Off.Velocity (None)"};
    QTest::newRow("SysRT MIDI OUT") << 2 << QList<int>{0x50, 0, 0, 2} << "Amp" << 0
                                    << QStringList{"Msg (SysRT)", "Port (MIDI OUT)", "", "On.Msg (None)",
                                                   "Off.Msg (Continue)"};
    // Values no list names read as their number, in the full fill and the redraw alike.
    QTest::newRow("SysRT port 7, codes 4 / 255") << 2 << QList<int>{0x57, 0, 4, 255} << "Amp" << 0
                                                 << QStringList{"Msg (SysRT)", "Port (7)", "", "On.Msg (4)",
                                                                "Off.Msg (255)"};
    // The time is padded to two digits, so 5 reads 05ms while 100 keeps all three.
    QTest::newRow("Delay 100 / 255") << 2 << QList<int>{0x70, 0, 100, 255} << "Amp" << 0
                                     << QStringList{"Msg (Delay)", "", "", "On.Time (100ms)", "Off.Time (255ms)"};
    // A type above 7 has no name and shows its number, but its times are laid out like those of
    // Delay.
    QTest::newRow("type 9 routed as Delay") << 2 << QList<int>{0x93, 0, 7, 0} << "Amp" << 0
                                            << QStringList{"Msg (9)", "", "", "On.Time (07ms)", "Off.Time (00ms)"};
}

void TestSwitchProps::midiCells()
{
    QFETCH(int, typeSw);
    QFETCH(QList<int>, slot);
    QFETCH(QString, device);
    QFETCH(int, offset);
    QFETCH(QStringList, cells);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    StoreTitle(DataDevTtl + 16 * 3, device);
    DataDevInfo[8 * 3] = uint8_t(offset);
    DataSw[0][0] = uint8_t(typeSw);
    // Writes the test slot into MIDI.7, bytes 32 to 35 of the Normal section, which is row 6 of
    // the list.
    for (int j = 0; j < 4; ++j)
        DataSw[0][8 + 4 * 6 + j] = uint8_t(slot[j]);
    f.Reshow();
    // DevOffSet is set by hand after the reshow, so the list has to be filled again for the
    // program numbers to use it.
    DevOffSet[3] = offset;
    p->FillMidiLbx();
    QCOMPARE(RowCells(p->Lbx_SwMidi, 6), cells);

    // The row redraw writes the same texts and touches nothing else.
    const QStringList other = RowCells(p->Lbx_SwMidi, 5);
    p->Lbx_SwMidi->SetSelectedRowIndex(6);
    // The type popup shows the slot's type, or no row for a type it lacks.
    QCOMPARE(p->Dcb_SwMidi1->SelectedRowIndex(), slot[0] / 16 < 8 ? slot[0] / 16 : -1);
    // Spoils the five cells first, so that PartMidiLbx has to rewrite each one, including those
    // that should end up empty. Without this, a redraw that did nothing would pass.
    for (int c = 1; c <= 5; ++c)
        p->Lbx_SwMidi->SetCellTextAt(6, c, QStringLiteral("stale"));
    const auto before = Snapshot();
    p->PartMidiLbx(6);
    QCOMPARE(RowCells(p->Lbx_SwMidi, 6), cells);
    QCOMPARE(RowCells(p->Lbx_SwMidi, 5), other);
    QCOMPARE(p->Lbx_SwMidi->SelectedRowIndex(), 6);
    QVERIFY(p->Lbx_SwMidi->isEnabled());
    QCOMPARE(ChangedBytes(before), {});
}

void TestSwitchProps::midiHandlersAddressTheShownSection_data()
{
    QTest::addColumn<int>("section");
    // Section start plus 8 plus 4 * 3, which gives 20 for Normal and 76 for Hold.
    QTest::addColumn<int>("first");  // first byte of MIDI.4
    QTest::newRow("Normal") << 0 << 20;
    QTest::newRow("Hold") << 1 << 76;
}

void TestSwitchProps::midiHandlersAddressTheShownSection()
{
    QFETCH(int, section);
    QFETCH(int, first);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    const int record = 10;  // page 2, switch 2
    // The two types are chosen to differ in the Off column: Normal IA offers an Off value, Hold IA
    // Store does not.
    DataSw[record][0] = 2;
    DataSw[record][56] = 4;
    for (int j = 0; j < 4; ++j)
        DataSw[record][first + j] = uint8_t(0x37 + j);
    f.Reshow();
    p->Btn_SwPgUp_Action();
    p->ActSw(1);
    drive::Choose(p->Dcb_SwProp1, section);
    p->Lbx_SwMidi->SetSelectedRowIndex(3);
    QCOMPARE(p->RowMidi, 3);
    const auto before = Snapshot();

    drive::Choose(p->Dcb_SwMidi1, 1);  // PC: the slot starts afresh
    // The old slot 0x37 to 0x3A is a Note On on device 7. Choosing PC gives 0x10 and three zeros,
    // so the old device and values do not carry over into the new message.
    QCOMPARE(ChangedBytes(before), Changes(record, {{first, {0x37, 0x10}}, {first + 1, {0x38, 0}},
                                                    {first + 2, {0x39, 0}}, {first + 3, {0x3A, 0}}}));
    QCOMPARE(p->Dcb_SwMidi2->SelectedRowIndex(), 0);
    // 128 program numbers plus the four codes None, Inc+, Dec- and Same make 132 rows.
    QCOMPARE(p->Dcb_SwMidi4->RowCount(), 132);
    QCOMPARE(p->Dcb_SwMidi5->isEnabled(), section == 0);  // Off only for IA and Tap Tempo

    // A second snapshot, so that the next picks are measured from the fresh PC slot and not from
    // the old Note On.
    const auto afterType = Snapshot();
    drive::Choose(p->Dcb_SwMidi2, 5);
    drive::Choose(p->Dcb_SwMidi4, 128);
    if (section == 0)
        drive::Choose(p->Dcb_SwMidi5, 131);
    // Device 5 goes into the low nibble, 0x10 to 0x15, and leaves the type alone. The Off byte is
    // appended last to keep the offsets rising, and only for Normal, where its popup is enabled.
    QList<ByteChange> expected = Changes(record, {{first, {0x10, 0x15}}, {first + 2, {0, 128}}});
    if (section == 0)
        expected.append({Area, record, first + 3, 0, 131});
    QCOMPARE(ChangedBytes(afterType), expected);
    // In the decoded copy, index 1 is the device and index 3 the On value.
    QCOMPARE(p->DataSwMidi[3][1], 5);
    QCOMPARE(p->DataSwMidi[3][3], 128);
    QCOMPARE(p->Lbx_SwMidi->CellTextAt(3, 4), QStringLiteral("On.PC# (None)"));
    QCOMPARE(p->SwDisplaying, 0);

    // A row click shows that slot and writes nothing.
    const auto beforeClick = Snapshot();
    p->Lbx_SwMidi->SetSelectedRowIndex(7);
    QCOMPARE(p->RowMidi, 7);
    QCOMPARE(ChangedBytes(beforeClick), {});
    // The call list was not cleared in this test, so this covers the navigation as well as the
    // MIDI edits.
    QCOMPARE(f.main.calls, QStringList{});
}

void TestSwitchProps::midiTypeNoneSection()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    DataSw[0][0] = 0;
    // Stores a CC in MIDI.1 under a section of type None. It must not appear now, but has to show
    // again once the section has a type.
    DataSw[0][8] = 0x23;
    f.Reshow();
    QVERIFY(!p->Lbx_SwMidi->isEnabled());
    QCOMPARE(p->Lbx_SwMidi->SelectedRowIndex(), -1);
    QCOMPARE(RowCells(p->Lbx_SwMidi, 0), (QStringList{"", "", "", "", ""}));
    QCOMPARE(p->Lbx_SwMidi->CellTextAt(0, 0), QStringLiteral("  MIDI.1"));
    QCOMPARE(p->Lbx_SwMidi->TextColorAt(0, 0), fw::Rgb(0x222222));
    for (int i = 0; i < 5; ++i)
        QVERIFY(Off(SelDcb_SwMidi[i], SelLbl_SwMidi[i]));
    const auto before = Snapshot();
    // Selecting a row of the disabled list must not move RowMidi.
    p->Lbx_SwMidi->SetSelectedRowIndex(4);
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(ChangedBytes(before), {});

    // Any other section type offers the eight message types.
    DataSw[0][0] = 6;
    f.Reshow();
    QCOMPARE(drive::Rows(p->Dcb_SwMidi1),
             (QStringList{"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
    QCOMPARE(p->Lbl_SwMidi1->Text(), QStringLiteral("Msg. Type"));
    // The CC stored at the start is still in the slot and is now shown as row 2, so hiding it
    // changed nothing in the image.
    QCOMPARE(p->Dcb_SwMidi1->SelectedRowIndex(), 2);
    QCOMPARE(p->Lbx_SwMidi->TextColorAt(1, 0), fw::Rgb(0xFFFFFF));
}

void TestSwitchProps::busyPageIgnoresChoices()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    DataSw[0][0] = 2;
    f.Reshow();
    const auto before = Snapshot();
    // While SwDisplaying is set, the page must treat selections as its own refilling and not as
    // choices. Setting it by hand lets the test make real selections in that state.
    p->SwDisplaying = 1;
    for (fw::PopupMenu* d : {p->Dcb_SwProp1, p->Dcb_SwProp2, p->Dcb_SwProp3, p->Dcb_SwProp4, p->Dcb_SwProp5,
                             p->Dcb_SwProp6, p->Dcb_SwDisp1, p->Dcb_SwDisp2, p->Dcb_SwMidi1})
        drive::Choose(d, 1);
    p->Lbx_SwDisp->SetSelectedRowIndex(2);
    p->Lbx_SwMidi->SetSelectedRowIndex(2);
    // Released before the checks, which then look for any trace: the section, both list rows, the
    // type, the image and the notices all have to be as before.
    p->SwDisplaying = 0;
    QCOMPARE(p->NorHld, 0);
    QCOMPARE(p->RowAud, 0);
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->TypeSw, 2);
    QCOMPARE(ChangedBytes(before), {});
    QCOMPARE(f.main.calls, QStringList{});
}

void TestSwitchProps::hostileImageThroughEveryRow_data()
{
    QTest::addColumn<int>("fill");
    QTest::newRow("all 255") << 255;
    QTest::newRow("random") << -1;
    QTest::newRow("random, IA types") << -2;
}

void TestSwitchProps::hostileImageThroughEveryRow()
{
    QFETCH(int, fill);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    // Negative values only name the random variants: both pass -1 on and differ in the second
    // argument.
    SwitchFixture::HostileSwitches(fill < 0 ? -1 : fill, fill == -2 ? 5 : 11);
    if (fill == -2)
        for (int r = 0; r < 72; ++r)
            DataSw[r][0] = uint8_t(r % 3 + 1);  // Preset, IA, Tap Tempo: every panel active
    // Fills the device titles with 255, so none contains a zero byte that could end it. ReadTtl
    // then has to take them in before the page is shown.
    for (uint8_t& b : DataDevTtl)
        b = 255;
    ReadTtl();
    // Taken after the image has been filled and before the first display, so everything the page
    // does from here on counts.
    const auto before = Snapshot();
    p->DisplayInitial();
    // Walks 8 pages, 9 switches and 2 sections, 144 sections in all, trying 4 display and 12 MIDI
    // rows in each. SwDisplaying is checked after every section, because a flag left set would
    // make the later selections be ignored and the rest of the walk prove nothing.
    for (int page = 0; page < 8; ++page) {
        for (int s = 0; s < 9; ++s) {
            p->ActSw(s);
            for (int section = 0; section < 2; ++section) {
                drive::Choose(p->Dcb_SwProp1, section);
                for (int r = 0; r < 4; ++r)
                    p->Lbx_SwDisp->SetSelectedRowIndex(r);
                for (int r = 0; r < 12; ++r)
                    p->Lbx_SwMidi->SetSelectedRowIndex(r);
                QCOMPARE(p->SwDisplaying, 0);
            }
        }
        p->Btn_SwPgUp_Action();
    }
    QCOMPARE(ChangedBytes(before), {});
    QCOMPARE(f.main.calls, QStringList{});
}

// Supplies main and runs the private slots. The .moc include below is needed because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestSwitchProps)
#include "tst_switchprops.moc"

// The preset's MIDI message list: what a list click and each popup choice
// write into the record, and what the list and popups then show.
#include <QScopeGuard>
#include <QtTest>

#include "PopupDrive.h"
#include "PresetFixture.h"
#include "model/BusyScope.h"
#include "pages/CallLog.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// A preset's 16 slots take three bytes each from byte 16, so k runs from 0 to 15 and slot 16 ends
// at byte 63. Byte 64 already belongs to the pedals. The first byte holds the type in its high
// four bits and the device or port in its low four: 0x25 is CC on device 5. Nothing is redrawn
// here.
void PutSlot(int row, int k, uint8_t b0, uint8_t b1, uint8_t b2)
{
    DataPst[row][16 + 3 * k] = b0;
    DataPst[row][17 + 3 * k] = b1;
    DataPst[row][18 + 3 * k] = b2;
}

// Column 0 is the slot's name, and columns 1 to 4 belong to the four popups in order.
QStringList RowCells(fw::ListBox* l, int row)
{
    return {l->CellTextAt(row, 0), l->CellTextAt(row, 1), l->CellTextAt(row, 2), l->CellTextAt(row, 3),
            l->CellTextAt(row, 4)};
}

}  // namespace

// Tests put raw bytes into a slot, show it through a list click or a reload, and take a snapshot
// before the action under test. ChangedBytes then proves both what was written and that nothing
// else was.
class TestPresetMidi : public QObject {
    Q_OBJECT

private slots:
    void typeChoiceClearsTheSlot();
    void typePickedThroughThePopup_data();
    void typePickedThroughThePopup();
    void choices_data();
    void choices();
    void listClickShowsTheSlotAndWritesNothing();
    void popupsFollowTheType_data();
    void popupsFollowTheType();
    void storedValuesWithoutARow_data();
    void storedValuesWithoutARow();
};

void TestPresetMidi::typeChoiceClearsTheSlot()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    PutSlot(5, 3, 0x25, 7, 100);
    drive::ClickCell(p->Lbx_PstPst, 5);
    drive::ClickCell(p->Lbx_PstMidi, 3);
    QCOMPARE(RowCells(p->Lbx_PstMidi, 3),
             (QStringList{" MIDI.04", "Msg (CC)", "Device (" + DevTtlRtn(5) + ")", "CC# (007)", "Value (100)"}));
    // Taken after both list clicks, so the difference below belongs to the type choice alone.
    const std::vector<uint8_t> before = Snapshot();

    drive::Choose(p->Dcb_PstMidi1, 1);  // PC

    // Slot 4 starts at byte 16 + 3 * 3 = 25. The type row becomes the high four bits, so row 1
    // gives 0x10; the old device 5 is dropped along with both data bytes.
    QCOMPARE(ChangedBytes(before), (QList<ByteChange>{PstByte(5, 25, 0x25, 0x10), PstByte(5, 26, 7, 0),
                                                      PstByte(5, 27, 100, 0)}));
    // The stored number is 0 in either case, but the text counts from 1 or from 0 depending on the
    // offset set for device 0. The expectation therefore asks DevOffSet.
    QCOMPARE(RowCells(p->Lbx_PstMidi, 3),
             (QStringList{" MIDI.04", "Msg (PC)", "Device (" + DevTtlRtn(0) + ")",
                          DevOffSet[0] ? "PC# (001)" : "PC# (000)", ""}));
    QCOMPARE(p->Dcb_PstMidi2->RowCount(), 16);
    QCOMPARE(p->Dcb_PstMidi2->SelectedRowIndex(), 0);
    QCOMPARE(p->Dcb_PstMidi3->RowCount(), 132);
    QCOMPARE(p->Dcb_PstMidi3->SelectedRowIndex(), 0);
    // PC has no fourth value, so that popup must be emptied and disabled, with its caption dimmed
    // to "Null", though it had been in use for the CC value.
    QVERIFY(!p->Dcb_PstMidi4->isEnabled());
    QCOMPARE(p->Dcb_PstMidi4->RowCount(), 0);
    QCOMPARE(p->Lbl_PstMidi4->Text(), QStringLiteral("Null"));
    QCOMPARE(p->Lbl_PstMidi4->TextColor(), fw::Rgb(0x222222));
    QCOMPARE(p->RowMidi, 3);
    QCOMPARE(p->Lbx_PstMidi->SelectedRowIndex(), 3);
    QCOMPARE(p->DataPstMidi[3][0], 1);
    QCOMPARE(p->PstDisplaying, 0);
}

void TestPresetMidi::typePickedThroughThePopup_data()
{
    // On a clear slot, picking the type already shown changes no byte. Those rows can only tell a
    // handled pick from an ignored one through the call log.
    QTest::addColumn<QList<int>>("slot");  // MIDI.04's three bytes before the pick
    QTest::addColumn<int>("row");
    QTest::newRow("the type shown") << QList<int>{0x25, 7, 100} << 2;
    QTest::newRow("another type") << QList<int>{0x25, 7, 100} << 1;
    QTest::newRow("clear slot, the type shown") << QList<int>{0x20, 0, 0} << 2;
    QTest::newRow("clear slot, another type") << QList<int>{0x20, 0, 0} << 7;
    QTest::newRow("None slot, None again") << QList<int>{0, 0, 0} << 0;
}

// Picked in the open popup with Return, as a user does: every pick runs the
// type handler once, whatever the slot holds, after the list click's own
// selection of the type popup.
void TestPresetMidi::typePickedThroughThePopup()
{
    QFETCH(QList<int>, slot);
    QFETCH(int, row);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    PutSlot(5, 3, uint8_t(slot[0]), uint8_t(slot[1]), uint8_t(slot[2]));
    drive::ClickCell(p->Lbx_PstPst, 5);
    drive::ClickCell(p->Lbx_PstMidi, 3);
    QCOMPARE(p->Dcb_PstMidi1->SelectedRowIndex(), slot[0] >> 4);
    QStringList log;
    // Hooked up only after the list clicks, so that calls they cause are not counted against the
    // pick.
    pages::CallLogForTests = &log;
    // A failing QCOMPARE returns at once, so the global pointer is reset by a guard. As the guard
    // is declared after the log, it runs before the log is destroyed and no pointer to a dead list
    // remains.
    const auto unhook = qScopeGuard([] { pages::CallLogForTests = nullptr; });
    const std::vector<uint8_t> before = Snapshot();

    support::PickAsUser(p->Dcb_PstMidi1, row);

    // ChangedBytes lists only bytes that differ, so the expectation is built the same way. Row 1
    // on {0x25, 7, 100} gives three changes, while row 2 on {0x20, 0, 0} gives none.
    QList<ByteChange> expected;
    const int now[3] = {row * 16, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (slot[i] != now[i])
            expected << PstByte(5, 25 + i, slot[i], now[i]);
    QCOMPARE(ChangedBytes(before), expected);
    // One run of the handler: one refill of the popups, for the slot edited.
    QCOMPARE(log, QStringList{"Ctn_Pst.FillMidiDcb busy=1 row=3"});
    QCOMPARE(p->Dcb_PstMidi1->SelectedRowIndex(), row);
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(3, 1), "Msg (" + p->Dcb_PstMidi1->RowTextAt(row) + ")");
    QCOMPARE(p->DataPstMidi[3][0], row);
    QCOMPARE(p->RowMidi, 3);
    QCOMPARE(p->Lbx_PstMidi->SelectedRowIndex(), 3);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(f.main.calls, QStringList{});
}

// One choice in one popup on a slot that holds CC 7 = 100 on device 5.
void TestPresetMidi::choices_data()
{
    // Only a type choice clears the data bytes. Choosing a device replaces just the low four bits
    // of the first byte, 0x25 to 0x23, and a choice in popup 3 or 4 replaces one data byte. Slot
    // 16 is included as the end of the MIDI area.
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("popup");  // 1..4
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("bytes");  // the slot's three bytes afterwards
    QTest::addColumn<QString>("cell");      // the list cell of that popup's column
    QTest::addColumn<int>("valueRows");     // rows of the fourth popup afterwards
    QTest::newRow("type: CC again clears the data") << 0 << 1 << 2 << QList<int>{0x20, 0, 0} << "Msg (CC)" << 128;
    QTest::newRow("type: None") << 0 << 1 << 0 << QList<int>{0, 0, 0} << "Msg (None)" << 0;
    QTest::newRow("type: Delay") << 0 << 1 << 7 << QList<int>{0x70, 0, 0} << "Msg (Delay)" << 0;
    QTest::newRow("device 3 keeps the data") << 0 << 2 << 3 << QList<int>{0x23, 7, 100}
                                             << "Device (" + DevTtlRtn(3) + ")" << 128;
    QTest::newRow("CC number") << 0 << 3 << 127 << QList<int>{0x25, 127, 100} << "CC# (127)" << 128;
    QTest::newRow("CC value") << 0 << 4 << 0 << QList<int>{0x25, 7, 0} << "Value (000)" << 128;
    QTest::newRow("slot 16: type") << 15 << 1 << 3 << QList<int>{0x30, 0, 0} << "Msg (Note On)" << 128;
    QTest::newRow("slot 16: value") << 15 << 4 << 64 << QList<int>{0x25, 7, 64} << "Value (064)" << 128;
}

void TestPresetMidi::choices()
{
    QFETCH(int, slot);
    QFETCH(int, popup);
    QFETCH(int, row);
    QFETCH(QList<int>, bytes);
    QFETCH(QString, cell);
    QFETCH(int, valueRows);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // All 16 slots of the last preset get the same bytes, so a choice written to the wrong slot
    // shows up as a change at an unexpected position.
    for (int k = 0; k < 16; ++k)
        PutSlot(870, k, 0x25, 7, 100);
    f.Reload(870);
    drive::ClickCell(p->Lbx_PstMidi, slot);
    const std::vector<uint8_t> before = Snapshot();

    // A pick of the item already shown (CC on a CC slot) is a pick too.
    drive::Choose(SelDcb_PstMidi[popup - 1], row);

    QList<ByteChange> expected;
    const int old[3] = {0x25, 7, 100};
    // For "CC value" on slot 1 only the third byte differs, so the one expected change is byte 18
    // from 100 to 0.
    for (int i = 0; i < 3; ++i)
        if (bytes[i] != old[i])
            expected << PstByte(870, 16 + 3 * slot + i, old[i], bytes[i]);
    QCOMPARE(ChangedBytes(before), expected);
    // Popups are numbered from 1 here, which makes the number the list column as well, column 0
    // being the slot's name. The popup and DataPstMidi arrays count from 0, hence popup - 1 there.
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(slot, popup), cell);
    QCOMPARE(p->DataPstMidi[slot][popup - 1], row);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(SelDcb_PstMidi[3]->RowCount(), valueRows);
    QCOMPARE(f.main.calls, QStringList{});
}

void TestPresetMidi::listClickShowsTheSlotAndWritesNothing()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // The low four bits are 1, which for SysRT picks the second port row instead of a device, and
    // the second byte picks row 2 of the messages.
    PutSlot(2, 9, 0x51, 2, 0);  // SysRT "Continue" on USB
    // The third byte is 9 although a delay has no fourth value. Its cell must stay empty, and
    // showing the slot must not tidy the byte away.
    PutSlot(2, 10, 0x70, 50, 9);  // a 50 ms delay
    drive::ClickCell(p->Lbx_PstPst, 2);
    const std::vector<uint8_t> before = Snapshot();

    drive::ClickCell(p->Lbx_PstMidi, 9);
    QCOMPARE(p->RowMidi, 9);
    QCOMPARE(p->Dcb_PstMidi1->SelectedRowText(), QStringLiteral("SysRT"));
    QCOMPARE(p->Dcb_PstMidi2->SelectedRowText(), QStringLiteral("USB"));
    QCOMPARE(p->Dcb_PstMidi3->SelectedRowText(), QStringLiteral("Continue"));
    QCOMPARE(p->Lbl_PstMidi2->Text(), QStringLiteral("Port"));
    drive::ClickCell(p->Lbx_PstMidi, 10);
    QCOMPARE(p->Dcb_PstMidi3->SelectedRowText(), QStringLiteral("50ms"));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(10, 3), QStringLiteral("Time (50ms)"));
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(10, 4), QString());

    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(p->PstDisplaying, 0);
    // Another preset brings the list back to its first row.
    drive::ClickCell(p->Lbx_PstPst, 3);
    // The row was 10 before the other preset was picked, so both the remembered row and the list's
    // selection have to move.
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->Lbx_PstMidi->SelectedRowIndex(), 0);
}

void TestPresetMidi::popupsFollowTheType_data()
{
    // Each row gives captions and counts for popups 2 to 4 only; the type popup is the same for
    // all and is checked after the loop. A count of 0 goes with the caption "Null".
    QTest::addColumn<int>("typeByte");
    QTest::addColumn<QStringList>("captions");  // popups 2..4, "Null" when off
    QTest::addColumn<QList<int>>("rows");       // their row counts
    QTest::newRow("None") << 0x00 << QStringList{"Null", "Null", "Null"} << QList<int>{0, 0, 0};
    QTest::newRow("PC") << 0x10 << QStringList{"Device", "PC#", "Null"} << QList<int>{16, 132, 0};
    QTest::newRow("CC") << 0x20 << QStringList{"Device", "CC#", "Value"} << QList<int>{16, 128, 128};
    QTest::newRow("Note Off") << 0x40 << QStringList{"Device", "Note#", "Velocity"} << QList<int>{16, 128, 128};
    QTest::newRow("SysRT") << 0x50 << QStringList{"Port", "SysRT", "Null"} << QList<int>{2, 4, 0};
    QTest::newRow("SysEx") << 0x60 << QStringList{"Null", "SysEx", "Null"} << QList<int>{0, 81, 0};
    QTest::newRow("Delay") << 0x70 << QStringList{"Null", "Time", "Null"} << QList<int>{0, 100, 0};
}

void TestPresetMidi::popupsFollowTheType()
{
    QFETCH(int, typeByte);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, rows);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    PutSlot(0, 0, uint8_t(typeByte), 1, 1);
    f.Reload();
    // Starts at 1 because index 0 is the type popup, and so the expected lists are read at i - 1.
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(SelLbl_PstMidi[i]->Text(), captions[i - 1]);
        QCOMPARE(SelLbl_PstMidi[i]->TextColor(), fw::Rgb(captions[i - 1] == "Null" ? 0x222222 : 0xFFFFFF));
        QCOMPARE(SelDcb_PstMidi[i]->RowCount(), rows[i - 1]);
        QCOMPARE(SelDcb_PstMidi[i]->isEnabled(), rows[i - 1] > 0);
        // The stored low nibble is 0, both data bytes 1.
        QCOMPARE(SelDcb_PstMidi[i]->SelectedRowIndex(), rows[i - 1] > 0 ? (i == 1 ? 0 : 1) : -1);
    }
    QCOMPARE(p->Lbl_PstMidi1->Text(), QStringLiteral("Msg. Type"));
    QVERIFY(p->Dcb_PstMidi1->isEnabled());
    // The high four bits are the row of the type popup directly: 0x70 selects row 7.
    QCOMPARE(p->Dcb_PstMidi1->SelectedRowIndex(), typeByte >> 4);
}

// Bytes from a file or the unit that no row stands for: shown without a
// selection, never written, the busy flag back at 0.
void TestPresetMidi::storedValuesWithoutARow_data()
{
    // Each popup is judged on its own. For 0x5F the type, row 5, is found, but port 15 is beyond
    // the two port rows and gives -1, while the message still selects row 1. For 0x1F device 15 is
    // a valid row, and only the number 200 exceeds the 132 PC rows.
    QTest::addColumn<QList<int>>("slot");
    QTest::addColumn<QList<int>>("selected");  // popups 1..4
    QTest::newRow("type 8") << QList<int>{0x80, 5, 5} << QList<int>{-1, -1, 5, -1};
    QTest::newRow("type 15") << QList<int>{0xFF, 255, 255} << QList<int>{-1, -1, -1, -1};
    QTest::newRow("port 15") << QList<int>{0x5F, 1, 0} << QList<int>{5, -1, 1, -1};
    QTest::newRow("PC above 131") << QList<int>{0x1F, 200, 0} << QList<int>{1, 15, -1, -1};
    QTest::newRow("CC above 127") << QList<int>{0x23, 128, 255} << QList<int>{2, 3, -1, -1};
    QTest::newRow("SysEx 81") << QList<int>{0x60, 81, 0} << QList<int>{6, -1, -1, -1};
    QTest::newRow("delay 100") << QList<int>{0x70, 100, 0} << QList<int>{7, -1, -1, -1};
}

void TestPresetMidi::storedValuesWithoutARow()
{
    QFETCH(QList<int>, slot);
    QFETCH(QList<int>, selected);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    PutSlot(7, 4, uint8_t(slot[0]), uint8_t(slot[1]), uint8_t(slot[2]));
    // Taken before the clicks here, because merely showing such a slot is what must not write: a
    // popup left without a selection could otherwise store a replacement value.
    const std::vector<uint8_t> before = Snapshot();
    drive::ClickCell(p->Lbx_PstPst, 7);
    drive::ClickCell(p->Lbx_PstMidi, 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(SelDcb_PstMidi[i]->SelectedRowIndex(), selected[i]);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(p->PstDisplaying, 0);
}

QTEST_MAIN(TestPresetMidi)
#include "tst_preset_midi.moc"

// The two expression pedals: the Select popup's two states and what every
// choice writes into bytes 64..69 (pedal 1) and 70..75 (pedal 2).
#include <QtTest>

#include "PresetFixture.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// Checks how the six values of each expression pedal travel between the preset record and the
// popups. The tests number the pedals 0 and 1, so one body serves both: value k is the byte at 64
// + 6 * pedal + k and belongs to popup k, where popup 0 is Select. Most tests pick a preset row,
// choose popup rows and compare the record with a Snapshot; the last one goes the other way, from
// odd bytes to popups. The popup and caption vectors are globals, so a PresetFixture is built
// before they are used.
const std::vector<fw::PopupMenu*>& Popups(int pedal) { return pedal == 0 ? SelDcb_PstXpdl1 : SelDcb_PstXpdl2; }
const std::vector<fw::Label*>& Captions(int pedal) { return pedal == 0 ? SelLbl_PstXpdl1 : SelLbl_PstXpdl2; }

// Copies the bytes out, so a list taken before a choice keeps the old values. For pedal 1, the
// second one, the bytes start at 64 + 6 * 1 = 70.
QList<int> PedalBytes(int row, int pedal)
{
    QList<int> out;
    for (int k = 0; k < 6; ++k)
        out << DataPst[row][64 + 6 * pedal + k];
    return out;
}

// "Global": five grey "Null" captions and five empty, disabled popups.
QString GlobalStateProblem(int pedal)
{
    // Returns the first mismatch as text and an empty string if there is none. Callers compare it
    // with QString(), so a failure is reported in the test itself together with its reason.
    if (Popups(pedal)[0]->SelectedRowText() != QLatin1String("Global"))
        return QStringLiteral("Select shows ") + Popups(pedal)[0]->SelectedRowText();
    for (int k = 1; k < 6; ++k) {
        if (Captions(pedal)[k]->Text() != QLatin1String("Null") || Captions(pedal)[k]->TextColor() != fw::Rgb(0x222222))
            return QStringLiteral("caption %1: %2").arg(k).arg(Captions(pedal)[k]->Text());
        if (Popups(pedal)[k]->isEnabled() || Popups(pedal)[k]->RowCount() != 0)
            return QStringLiteral("popup %1 in use").arg(k);
    }
    return {};
}

}  // namespace

// The tests count on the pedal bytes a new PresetFixture provides: Select at 0, then 0, 128, 127,
// 0, 128.
class TestPresetPedals : public QObject {
    Q_OBJECT

private slots:
    void defaultsShowGlobal();
    void selectPresetThenGlobal_data();
    void selectPresetThenGlobal();
    void valueChoices_data();
    void valueChoices();
    void storedBytesWithoutARow_data();
    void storedBytesWithoutARow();
};

void TestPresetPedals::defaultsShowGlobal()
{
    PresetFixture f;
    QCOMPARE(GlobalStateProblem(0), QString());
    QCOMPARE(GlobalStateProblem(1), QString());
    QCOMPARE(Captions(0)[0]->Text(), QStringLiteral("Select"));
    // Select has to stay enabled in the "Global" state, or "Preset" could no longer be chosen.
    QVERIFY(Popups(1)[0]->isEnabled());
}

void TestPresetPedals::selectPresetThenGlobal_data()
{
    QTest::addColumn<int>("pedal");
    QTest::addColumn<int>("row");
    QTest::newRow("pedal 1") << 0 << 3;
    QTest::newRow("pedal 2") << 1 << 3;
    QTest::newRow("pedal 2 of the global preset") << 1 << 870;
}

void TestPresetPedals::selectPresetThenGlobal()
{
    QFETCH(int, pedal);
    QFETCH(int, row);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    drive::ClickCell(p->Lbx_PstPst, row);
    const std::vector<uint8_t> before = Snapshot();
    const QList<int> otherPedal = PedalBytes(row, 1 - pedal);

    drive::Choose(Popups(pedal)[0], 1);  // "Preset"
    QCOMPARE(PedalBytes(row, pedal), (QList<int>{1, 0, 128, 127, 0, 128}));
    QCOMPARE(PedalBytes(row, 1 - pedal), otherPedal);
    // Only the Select byte differs, because the other five already held the values that a change
    // of Select resets them to.
    QCOMPARE(ChangedBytes(before), (QList<ByteChange>{PstByte(row, 64 + 6 * pedal, 0, 1)}));
    const QStringList captions{"Device", "CC#", "Max. Value", "Min. Value", "Beg. Value"};
    const QStringList shown{DevTtlRtn(0), "None", "127", "000", "None"};
    // Maximum and minimum have 128 rows, for 0 to 127. CC# and the beginning value have one more,
    // "None", at row 128, which is also the byte stored for it.
    const QList<int> rowCounts{16, 129, 128, 128, 129};
    for (int k = 1; k < 6; ++k) {
        QCOMPARE(Captions(pedal)[k]->Text(), captions[k - 1]);
        QCOMPARE(Captions(pedal)[k]->TextColor(), fw::Rgb(0xFFFFFF));
        QVERIFY(Popups(pedal)[k]->isEnabled());
        QCOMPARE(Popups(pedal)[k]->RowCount(), rowCounts[k - 1]);
        QCOMPARE(Popups(pedal)[k]->SelectedRowText(), shown[k - 1]);
    }
    QCOMPARE(GlobalStateProblem(1 - pedal), QString());

    // Earlier choices are lost with every change of Select.
    drive::Choose(Popups(pedal)[1], 9);
    drive::Choose(Popups(pedal)[4], 100);
    drive::Choose(Popups(pedal)[0], 0);  // "Global"
    // Device 9 and minimum 100 were stored by the two choices before, so the zeros here show that
    // the record is reset and not only the popups.
    QCOMPARE(PedalBytes(row, pedal), (QList<int>{0, 0, 128, 127, 0, 128}));
    QCOMPARE(GlobalStateProblem(pedal), QString());
    drive::Choose(Popups(pedal)[0], 1);
    QCOMPARE(Popups(pedal)[1]->SelectedRowIndex(), 0);
    QCOMPARE(Popups(pedal)[4]->SelectedRowText(), QStringLiteral("000"));
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(f.main.calls, QStringList{});
}

// The stored byte is the row number itself, so row serves both as the choice to make and as the
// byte to expect.
void TestPresetPedals::valueChoices_data()
{
    QTest::addColumn<int>("pedal");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("row");
    QTest::newRow("device 15") << 0 << 1 << 15;
    QTest::newRow("CC# 7") << 0 << 2 << 7;
    QTest::newRow("CC# None") << 1 << 2 << 128;
    QTest::newRow("max 20, below the min") << 0 << 3 << 20;
    QTest::newRow("min 100, above the max") << 1 << 4 << 100;
    QTest::newRow("min last row") << 0 << 4 << 127;
    QTest::newRow("beginning None") << 1 << 5 << 128;
    QTest::newRow("beginning 0") << 0 << 5 << 0;
}

void TestPresetPedals::valueChoices()
{
    QFETCH(int, pedal);
    QFETCH(int, k);
    QFETCH(int, row);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    drive::ClickCell(p->Lbx_PstPst, 11);
    drive::Choose(Popups(pedal)[0], 1);
    // Choosing the row that is already selected would change no byte, and the comparison below
    // would fail.
    if (Popups(pedal)[k]->SelectedRowIndex() == row)  // "None" is where the reset left it
        drive::Choose(Popups(pedal)[k], 3);
    // Taken after the detour, so old is 3 in the "None" cases: for CC# of pedal 2 the expected
    // change is byte 64 + 6 + 2 = 72 from 3 to 128.
    const std::vector<uint8_t> before = Snapshot();
    const int old = DataPst[11][64 + 6 * pedal + k];

    drive::Choose(Popups(pedal)[k], row);

    QCOMPARE(ChangedBytes(before), (QList<ByteChange>{PstByte(11, 64 + 6 * pedal + k, old, row)}));
    // The page's own array of the pedal must follow the stored byte.
    QCOMPARE((pedal == 0 ? p->DataPstXpdl1 : p->DataPstXpdl2)[k], row);
    // Nothing else is refilled.
    QCOMPARE(Popups(pedal)[k]->SelectedRowIndex(), row);
    QCOMPARE(Popups(pedal)[1]->RowCount(), 16);
    // Shown again later, the choice is there.
    drive::ClickCell(p->Lbx_PstPst, 12);
    drive::ClickCell(p->Lbx_PstPst, 11);
    QCOMPARE(Popups(pedal)[k]->SelectedRowIndex(), row);
}

// Bytes that came from a file or the unit and fit no row: the refill
// completes for all six popups, nothing is written, the flag ends at 0.
void TestPresetPedals::storedBytesWithoutARow_data()
{
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("Select 2 reads as Preset") << QList<int>{2, 3, 4, 5, 6, 7} << QList<int>{1, 3, 4, 5, 6, 7};
    // Device has 16 rows, so 16 is the first value without one; likewise 129 for CC# and 128 for
    // the maximum. Select has no such case: any of these non-zero values reads as "Preset".
    QTest::newRow("every byte past its rows") << QList<int>{255, 16, 129, 128, 200, 255}
                                              << QList<int>{1, -1, -1, -1, -1, -1};
    QTest::newRow("the last rows") << QList<int>{1, 15, 128, 127, 127, 128} << QList<int>{1, 15, 128, 127, 127, 128};
    // In the "Global" state the other five popups are empty, so none has a selection, whatever
    // their bytes are.
    QTest::newRow("Global with stray values") << QList<int>{0, 99, 255, 255, 255, 255}
                                              << QList<int>{0, -1, -1, -1, -1, -1};
}

void TestPresetPedals::storedBytesWithoutARow()
{
    QFETCH(QList<int>, bytes);
    QFETCH(QList<int>, selected);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    for (int k = 0; k < 6; ++k) {
        // Both pedals get the same bytes, so a single click on the row tests both refills.
        DataPst[20][64 + k] = uint8_t(bytes[k]);
        DataPst[20][70 + k] = uint8_t(bytes[k]);
    }
    const std::vector<uint8_t> before = Snapshot();
    drive::ClickCell(p->Lbx_PstPst, 20);
    for (int pedal = 0; pedal < 2; ++pedal)
        for (int k = 0; k < 6; ++k)
            QCOMPARE(Popups(pedal)[k]->SelectedRowIndex(), selected[k]);
    // A popup left without a selection must not write anything back: a stray 255 has to survive
    // being shown.
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(p->PstDisplaying, 0);
}

QTEST_MAIN(TestPresetPedals)
#include "tst_preset_pedals.moc"

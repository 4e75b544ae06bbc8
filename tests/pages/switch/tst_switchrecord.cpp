// The switch record without widgets: the bounds-checked byte access, the
// work-copy decode of a press section, the type codes and their names, and
// the plan of a switch copy.
#include <QtTest/QTest>

#include "ImageDiff.h"
#include "model/Module1.h"
#include "pages/switch/SwRecord.h"

using namespace Module1;

// Each table-driven slot pairs with a slot of the same name plus _data, which Qt Test runs first
// to build the rows. Tests write the global DataSw directly and call the sw functions on it. Where
// a call must leave the data alone, a Snapshot is taken just before it and ChangedBytes must then
// come back empty.
class TestSwitchRecord : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each row of a table-driven test as well as before each plain test,
    // so the reset comes between any two rows that write to DataSw.
    void init() { ResetForTests(); }
    void byteAccessIsBoundsChecked();
    void decode_data();
    void decode();
    void typeNames_data();
    void typeNames();
    void copyPlan_data();
    void copyPlan();
};

void TestSwitchRecord::byteAccessIsBoundsChecked()
{
    // Record 71, offset 127 is the last byte the access functions accept; the loop below starts
    // one step past it, at record 72.
    DataSw[71][127] = 9;
    QCOMPARE(sw::ReadSw(71, 127), 9);
    QCOMPARE(sw::SwByte(71, 127), &DataSw[71][127]);
    // Taken after the 9 is stored, so the comparison below covers the refused writes alone.
    const auto before = support::Snapshot();
    // One step past either end of the record range, then of the offset range, then both far out. A
    // refused read gives 0, which a stored 0 also gives, so only SwByte's null pointer tells the
    // two apart.
    for (auto [r, o] : {std::pair{72, 0}, {-1, 0}, {0, 128}, {0, -1}, {255, 255}}) {
        QVERIFY(!sw::SwByte(r, o));
        QCOMPARE(sw::ReadSw(r, o), 0);
        QVERIFY(!sw::WriteSw(r, o, 1));
    }
    // Nor is a value outside a byte stored anywhere.
    QVERIFY(!sw::WriteSw(3, 3, 256));
    QVERIFY(!sw::WriteSw(3, 3, -1));
    QCOMPARE(support::ChangedBytes(before), {});
    // 255 is the largest value accepted. The write comes after the ChangedBytes check, which would
    // otherwise report it.
    QVERIFY(sw::WriteSw(3, 3, 255));
    QCOMPARE(DataSw[3][3], 255);
}

// A section is 56 bytes and starts at norHld * 56. From its start, the type is at 0, the four IA
// entries at 4 to 7, and twelve slots of four bytes follow from 8. Slot 11 thus starts at 8 + 11 *
// 4 = 52 and ends with the section at 55.
void TestSwitchRecord::decode_data()
{
    QTest::addColumn<int>("norHld");
    QTest::addColumn<int>("offset");  // record byte written
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("cell");  // what of the work copy it lands in
    QTest::addColumn<QList<qint64>>("expected");
    // An IA byte splits into its low seven bits and its top bit: &h85 is 133 = 128 + 5, giving 5
    // and 1.
    QTest::newRow("IA &h85") << 0 << 5 << 0x85 << "disp 1" << QList<qint64>{5, 1};
    QTest::newRow("IA &h05") << 0 << 4 << 0x05 << "disp 0" << QList<qint64>{5, 0};
    QTest::newRow("IA &h80") << 0 << 6 << 0x80 << "disp 2" << QList<qint64>{0, 1};
    QTest::newRow("IA &h14") << 0 << 7 << 0x14 << "disp 3" << QList<qint64>{20, 0};
    // The low seven bits come out as 127 as they stand; the decode applies no upper limit to them.
    QTest::newRow("IA &hFF unchecked") << 0 << 4 << 0xFF << "disp 0" << QList<qint64>{127, 1};
    // The first byte of a slot splits into its high and low four bits, so &h23 gives 2 and 3.
    QTest::newRow("slot type &h23") << 0 << 8 << 0x23 << "midi 0" << QList<qint64>{2, 3};
    QTest::newRow("slot type &hF7") << 0 << 52 << 0xF7 << "midi 11" << QList<qint64>{15, 7};
    QTest::newRow("slot &h2F") << 0 << 12 << 0x2F << "midi 1" << QList<qint64>{2, 15};
    QTest::newRow("Hold type at 56") << 1 << 56 << 13 << "type" << QList<qint64>{13};
    QTest::newRow("Hold IA entry at 60") << 1 << 60 << 0x85 << "disp 0" << QList<qint64>{5, 1};
    QTest::newRow("Hold slot at 64") << 1 << 64 << 0x5A << "midi 0" << QList<qint64>{5, 10};
    // An unknown type code is handed on as stored rather than replaced by 0, so callers must cope
    // with codes that have no name.
    QTest::newRow("Normal type out of range") << 0 << 0 << 200 << "type" << QList<qint64>{200};
}

void TestSwitchRecord::decode()
{
    QFETCH(int, norHld);
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(QString, cell);
    QFETCH(QList<qint64>, expected);
    const int record = 40;
    DataSw[record][offset] = uint8_t(value);
    // The data bytes of the slot follow unchanged, 128 and above included.
    const bool slot = cell.startsWith(QLatin1String("midi"));
    if (slot) {
        // All three values are above 127, so a decode that took the bytes as signed would return
        // negative numbers and fail.
        DataSw[record][offset + 1] = 128;
        DataSw[record][offset + 2] = 131;
        DataSw[record][offset + 3] = 255;
    }
    // The other section holds something else everywhere.
    for (int k = 0; k < 56; ++k)
        DataSw[record][(1 - norHld) * 56 + k] = 0x77;
    // Taken once the record is fully set up, so that the last check proves the decode only reads
    // DataSw.
    const auto before = support::Snapshot();

    // No stored byte can decode to -1, so a type that LoadSection failed to set would show up.
    int64_t type = -1;
    sw::DispTable disp = {};
    sw::MidiTable midi = {};
    sw::LoadSection(record, norHld, type, disp, midi);

    QList<qint64> got;
    const QStringList words = cell.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("type")) {
        got << type;
    } else if (words[0] == QLatin1String("disp")) {
        const int i = words[1].toInt();
        got << disp[i][0] << disp[i][1];
    } else {
        const int j = words[1].toInt();
        got << midi[j][0] << midi[j][1];
        // The parentheses around the lists are needed: the preprocessor does not group by braces
        // and would split the macro arguments at the inner commas.
        QCOMPARE((QList<qint64>{midi[j][2], midi[j][3], midi[j][4]}), (QList<qint64>{128, 131, 255}));
    }
    QCOMPARE(got, expected);
    QCOMPARE(support::ChangedBytes(before), {});
}

void TestSwitchRecord::typeNames_data()
{
    // Each named code against the byte the unit stores for it, its name and
    // its rows in the Normal and Hold Type popups.
    QTest::addColumn<int>("code");  // the name in code
    QTest::addColumn<int>("byte");  // the stored byte it stands for
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("holdRow");
    QTest::newRow("None") << int(sw::TypeNone) << 0 << "None" << 0;
    // Preset, IA and Tap Tempo are not offered for Hold. None keeps row 0 there, and from IA Store
    // on the Hold row is the code less 3: 4 gives row 1 and 13 gives row 10.
    QTest::newRow("Preset") << int(sw::TypePreset) << 1 << "Preset" << -1;
    QTest::newRow("IA") << int(sw::TypeIa) << 2 << "IA" << -1;
    QTest::newRow("Tap Tempo") << int(sw::TypeTapTempo) << 3 << "Tap Tempo" << -1;
    QTest::newRow("IA Store") << int(sw::TypeIaStore) << 4 << "IA Store" << 1;
    QTest::newRow("Goto Page") << int(sw::TypeGotoPage) << 5 << "Goto Page" << 2;
    QTest::newRow("Page+") << int(sw::TypePagePlus) << 6 << "Page+" << 3;
    QTest::newRow("Page-") << int(sw::TypePageMinus) << 7 << "Page-" << 4;
    QTest::newRow("Bank+") << int(sw::TypeBankPlus) << 8 << "Bank+" << 5;
    QTest::newRow("Bank-") << int(sw::TypeBankMinus) << 9 << "Bank-" << 6;
    QTest::newRow("Inc+") << int(sw::TypeIncPlus) << 10 << "Inc+" << 7;
    QTest::newRow("Inc-") << int(sw::TypeIncMinus) << 11 << "Inc-" << 8;
    QTest::newRow("Pst.BPM+") << int(sw::TypePstBpmPlus) << 12 << "Pst.BPM+" << 9;
    QTest::newRow("Pst.BPM-") << int(sw::TypePstBpmMinus) << 13 << "Pst.BPM-" << 10;
    // Bytes without a name: no text and no row anywhere.
    QTest::newRow("14") << sw::TypeCount << 14 << "" << -1;
    QTest::newRow("255") << 255 << 255 << "" << -1;
    QTest::newRow("-1") << -1 << -1 << "" << -1;
}

void TestSwitchRecord::typeNames()
{
    QFETCH(int, code);
    QFETCH(int, byte);
    QFETCH(QString, name);
    QFETCH(int, holdRow);
    // The codes are stored in the record as they are, so renumbering a constant would change the
    // meaning of existing data.
    QCOMPARE(code, byte);
    QCOMPARE(sw::TypeName(code), name);
    const bool named = !name.isEmpty();
    QCOMPARE(sw::TypeRow(0, code), named ? code : -1);
    QCOMPARE(sw::TypeRow(1, code), holdRow);
    if (named)
        QCOMPARE(sw::TypeRows(0).value(code), name);
    if (holdRow >= 0) {
        QCOMPARE(sw::TypeRows(1).value(holdRow), name);
        // The way back from a popup row to a code must undo TypeRow, for Hold also across the gap
        // of three codes.
        QCOMPARE(sw::TypeCode(1, holdRow), code);
    }
}

// The source record is page * 9 + pressSw, so page 1, switch 2 gives 11. shownField is the
// destination's place on the shown page, 13 - 9 = 4, or -1 if it lies on another page.
void TestSwitchRecord::copyPlan_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pressSw");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("from");        // -1: no copy
    QTest::addColumn<int>("shownField");
    QTest::newRow("onto the shown page") << 1 << 2 << 13 << 11 << 4;
    QTest::newRow("onto itself") << 1 << 2 << 11 << 11 << 2;
    QTest::newRow("onto another page") << 0 << 8 << 71 << 8 << -1;
    QTest::newRow("from the last page onto the first row") << 7 << 8 << 0 << 71 << -1;
    QTest::newRow("first row of the shown page") << 7 << 0 << 63 << 63 << 0;
    QTest::newRow("destination 72") << 0 << 0 << 72 << -1 << -1;
    QTest::newRow("destination -1") << 0 << 0 << -1 << -1 << -1;
    QTest::newRow("destination 255") << 0 << 0 << 255 << -1 << -1;
    QTest::newRow("page 8") << 8 << 0 << 5 << -1 << -1;
    QTest::newRow("page -1") << -1 << 0 << 5 << -1 << -1;
    // Page 0, switch 9 would work out as record 9, which exists but belongs to the next page. The
    // switch therefore needs its own range check besides the one on the record.
    QTest::newRow("switch 9") << 0 << 9 << 5 << -1 << -1;
    QTest::newRow("switch -1") << 0 << -1 << 5 << -1 << -1;
}

void TestSwitchRecord::copyPlan()
{
    QFETCH(int, page);
    QFETCH(int, pressSw);
    QFETCH(int, destination);
    QFETCH(int, from);
    QFETCH(int, shownField);
    const std::optional<sw::CopyPlan> plan = sw::PlanCopy(page, pressSw, destination);
    QCOMPARE(plan.has_value(), from >= 0);
    // Without a plan there is nothing to dereference, and the remaining columns do not apply.
    if (!plan)
        return;
    QCOMPARE(plan->from, from);
    QCOMPARE(plan->to, destination);
    QCOMPARE(plan->shownField, shownField);
}

QTEST_MAIN(TestSwitchRecord)
#include "tst_switchrecord.moc"

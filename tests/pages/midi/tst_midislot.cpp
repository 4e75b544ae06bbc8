/*
 * Checks how a stored MIDI slot turns into list cells, value lists and popup plans, for preset
 * slots and for switch slots with their On and Off halves. The type byte is split into two
 * nibbles: the high one is the message type, the low one the device or port. Device titles and
 * program offsets aren't passed in but read from Module1's shared state, so SetUpDevices has to
 * run before texts or plans are asked for. The tests then tie the parts together: the row a popup
 * selects must lie within the rows it lists, and reading must leave the image as it was.
 */
#include "model/Module1.h"
#include "pages/midi/MidiSlot.h"

#include <QTest>

using namespace midi;

// Lets QtTest carry the enum in table columns such as QList<List>. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(midi::List)

namespace {

// Devices the tables refer to: 0 has blanks around its title, 5 a title of
// blanks only; the offset of the slot's device is set per case.
void SetUpDevices(int64_t shiftedDevice)
{
    // The offsets live in static state and would carry over from the case before. With a leftover
    // offset on device 0, program 5 would read 006 where 005 is expected.
    Module1::ResetForTests();
    // The titles lie one after the other, 16 bytes each, so title d starts at 16 * d. All are
    // emptied first, so that just the ones set below have a text.
    for (int d = 0; d < 16; ++d)
        Module1::StoreTitle(Module1::DataDevTtl + 16 * d, QString());
    // The blanks around the title are there to be trimmed: the tests expect plain "Amp" in cells
    // and rows.
    Module1::StoreTitle(Module1::DataDevTtl + 0, QStringLiteral("  Amp  "));
    Module1::StoreTitle(Module1::DataDevTtl + 16 * 2, QStringLiteral("Synth"));
    Module1::StoreTitle(Module1::DataDevTtl + 16 * 5, QString());
    // A negative number leaves all offsets as the reset made them. The index isn't checked, so
    // cases must name a device from 0 to 15.
    if (shiftedDevice >= 0)
        Module1::DevOffSet[shiftedDevice] = 1;
}

// Takes any container with begin and end, so that the rows of preset cells and the longer rows of
// switch cells can both be compared with a QStringList.
QStringList ToList(const auto& cells)
{
    return QStringList(cells.begin(), cells.end());
}

// The end texts are null where count is 0, so a reader must test count before touching first or
// last.
struct ListShape {
    List list;
    Form form;
    int count;
    const char* first;
    const char* last;
};

// Every list with its size and end rows, on both pages where they differ.
const ListShape Shapes[] = {
    {List::Type, Form::Preset, 8, "None", "Delay"},
    {List::Port, Form::Preset, 2, "MIDI OUT", "USB"},
    {List::Pc, Form::Preset, 132, "000", "Same"},
    {List::Number, Form::Preset, 128, "000", "127"},
    {List::NumberNone, Form::Switch, 129, "000", "None"},
    {List::SysRt, Form::Switch, 4, "None", "Stop"},
    {List::SysEx, Form::Preset, 81, "None", "SysEx.80"},
    {List::SysEx, Form::Switch, 41, "None", "SysEx.40"},
    {List::Delay, Form::Switch, 100, "00ms", "99ms"},
    {List::Device, Form::Preset, 16, "Amp", ""},
    {List::Off, Form::Switch, 0, nullptr, nullptr},
};

}  // namespace

// The texts depend on Module1's static data, so each case builds its own devices, and no test may
// rely on titles or offsets set by another one.
class TestMidiSlot : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test and, in tests with a table, before each row. Offsets set
    // inside a test are therefore gone for the next.
    void init() { SetUpDevices(-1); }
    // Runs once after the last test, so the made-up titles and offsets don't stay in the shared
    // state.
    void cleanupTestCase() { Module1::ResetForTests(); }

    // ---- list cells -------------------------------------------------------

    void presetCells_data()
    {
        // The high nibble of typeByte is the message type and the low nibble the device or port:
        // 0x25 is a CC on device 5.
        QTest::addColumn<int>("typeByte");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("shifted");  // device with offset 1, -1 none
        QTest::addColumn<QStringList>("cells");
        auto row = [](const char* name, int t, int a, int b, int shifted, QStringList cells) {
            QTest::newRow(name) << t << a << b << shifted << cells;
        };
        // Type 0 blanks the other cells, although the device nibble and both data bytes are set.
        row("none keeps stray bytes hidden", 0x07, 99, 42, -1, {"Msg (None)", "", "", ""});
        row("PC 5 offset 0", 0x10, 5, 0, -1, {"Msg (PC)", "Device (Amp)", "PC# (005)", ""});
        // The offset belongs to the device in the low nibble. Device 0 has it here, so program 5
        // is shown as 5 + 1 = 006. The stored byte doesn't change.
        row("PC 5 offset 1", 0x10, 5, 0, 0, {"Msg (PC)", "Device (Amp)", "PC# (006)", ""});
        row("PC 127 offset 1", 0x10, 127, 0, 0, {"Msg (PC)", "Device (Amp)", "PC# (128)", ""});
        // Device 0 has the offset, but the slot names device 2, so the number stays 005.
        row("PC offset of another device", 0x12, 5, 0, 0, {"Msg (PC)", "Device (Synth)", "PC# (005)", ""});
        // 128 to 131 are words and not programs, so the offset must not touch them. With it added
        // first, 128 would read Inc+ instead of None.
        row("PC 128", 0x10, 128, 0, 0, {"Msg (PC)", "Device (Amp)", "PC# (None)", ""});
        row("PC 129", 0x10, 129, 0, -1, {"Msg (PC)", "Device (Amp)", "PC# (Inc+)", ""});
        row("PC 130", 0x10, 130, 0, -1, {"Msg (PC)", "Device (Amp)", "PC# (Dec-)", ""});
        row("PC 131", 0x10, 131, 0, -1, {"Msg (PC)", "Device (Amp)", "PC# (Same)", ""});
        // All values above 131 read Same, the last word of the list. The second data byte isn't
        // shown, as a PC has just one.
        row("PC 200", 0x10, 200, 9, -1, {"Msg (PC)", "Device (Amp)", "PC# (Same)", ""});
        // Device 5 has an offset here and the CC# still reads 007: the offset counts for programs
        // alone. Its blank title leaves empty brackets, and the cell itself isn't dropped.
        row("CC", 0x25, 7, 100, 5, {"Msg (CC)", "Device ()", "CC# (007)", "Value (100)"});
        // On a preset, CC numbers and values above 127 are shown as digits. On a switch, the On
        // and Off values turn into None instead.
        row("CC above 127 keeps digits", 0x22, 200, 255, 2, {"Msg (CC)", "Device (Synth)", "CC# (200)", "Value (255)"});
        row("Note On", 0x32, 60, 0, -1, {"Msg (Note On)", "Device (Synth)", "Note# (060)", "Velocity (000)"});
        row("Note Off", 0x42, 60, 127, -1, {"Msg (Note Off)", "Device (Synth)", "Note# (060)", "Velocity (127)"});
        row("SysRT stop", 0x50, 3, 0, -1, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (Stop)", ""});
        row("SysRT continue USB", 0x51, 2, 0, -1, {"Msg (SysRT)", "Port (USB)", "Msg (Continue)", ""});
        // A port or code without a name is shown as its number: 0x5F gives port 15.
        row("SysRT unknown port, code", 0x5F, 200, 0, -1, {"Msg (SysRT)", "Port (15)", "Msg (200)", ""});
        row("SysEx none", 0x60, 0, 0, -1, {"Msg (SysEx)", "", "Msg (None)", ""});
        row("SysEx 7", 0x6A, 7, 3, -1, {"Msg (SysEx)", "", "Msg (SysEx.07)", ""});
        row("SysEx 80", 0x60, 80, 0, -1, {"Msg (SysEx)", "", "Msg (SysEx.80)", ""});
        // The cell doesn't stop at the list's last entry: 200 reads SysEx.200, though the popup
        // has no row for it.
        row("SysEx beyond the list", 0x60, 200, 0, -1, {"Msg (SysEx)", "", "Msg (SysEx.200)", ""});
        row("Delay 5", 0x70, 5, 0, -1, {"Msg (Delay)", "", "Time (05ms)", ""});
        row("Delay 150", 0x70, 150, 0, -1, {"Msg (Delay)", "", "Time (150ms)", ""});
        // A type from 8 to 15 shows its number as the message and is laid out like Delay, so the
        // first data byte reads as a time.
        row("type 9 as Delay", 0x93, 5, 0, -1, {"Msg (9)", "", "Time (05ms)", ""});
        row("type 15", 0xFF, 255, 255, -1, {"Msg (15)", "", "Time (255ms)", ""});
    }

    void presetCells()
    {
        QFETCH(int, typeByte);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, shifted);
        QFETCH(QStringList, cells);
        // Runs after init and replaces its devices, this time with the offset the row asks for. It
        // must come before PresetCells, which reads titles and offsets from Module1.
        SetUpDevices(shifted);
        // The byte is split by Module1's own nibble functions, so the cases can be written as
        // stored bytes.
        const PresetSlot s{Module1::NibCapH(typeByte), Module1::NibCapL(typeByte), first, second};
        QCOMPARE(ToList(PresetCells(s)), cells);
    }

    void switchCells_data()
    {
        QTest::addColumn<int>("typeSw");
        QTest::addColumn<QList<int>>("slot");  // type byte, number, On, Off
        QTest::addColumn<int>("shifted");
        QTest::addColumn<QStringList>("cells");
        auto row = [](const char* name, int typeSw, QList<int> slot, int shifted, QStringList cells) {
            QTest::newRow(name) << typeSw << slot << shifted << cells;
        };
        row("none", 2, {0x03, 9, 9, 9}, -1, {"Msg (None)", "", "", "", ""});
        // A PC on a switch has no common number: the third cell stays empty and the On and Off
        // halves each hold a program.
        row("PC 0 and 127, offset 0", 2, {0x10, 0, 0, 127}, -1,
            {"Msg (PC)", "Device (Amp)", "", "On.PC# (000)", "Off.PC# (127)"});
        // Both halves take the offset of the same device: 0 reads 001 and 127 reads 128.
        row("PC 0 and 127, offset 1", 3, {0x10, 0, 0, 127}, 0,
            {"Msg (PC)", "Device (Amp)", "", "On.PC# (001)", "Off.PC# (128)"});
        row("PC None and Inc+", 2, {0x10, 0, 128, 129}, -1,
            {"Msg (PC)", "Device (Amp)", "", "On.PC# (None)", "Off.PC# (Inc+)"});
        row("PC Dec- and Same", 2, {0x10, 0, 130, 131}, 0,
            {"Msg (PC)", "Device (Amp)", "", "On.PC# (Dec-)", "Off.PC# (Same)"});
        row("PC above 131", 2, {0x10, 0, 200, 255}, -1,
            {"Msg (PC)", "Device (Amp)", "", "On.PC# (Same)", "Off.PC# (Same)"});
        // Just switch types 2 and 3 have an Off half. Here the Off byte is 6, but the cell stays
        // empty.
        row("PC on a Preset switch has no Off", 1, {0x10, 0, 5, 6}, -1,
            {"Msg (PC)", "Device (Amp)", "", "On.PC# (005)", ""});
        row("CC values and None", 2, {0x22, 7, 127, 128}, 2,
            {"Msg (CC)", "Device (Synth)", "CC# (007)", "On.Value (127)", "Off.Value (None)"});
        // The number 200 keeps its digits while the On value 255 reads None, so the two columns
        // follow different rules within one row.
        row("CC above 128 reads None", 3, {0x22, 200, 255, 0}, -1,
            {"Msg (CC)", "Device (Synth)", "CC# (200)", "On.Value (None)", "Off.Value (000)"});
        row("Note On", 2, {0x30, 60, 100, 0}, -1,
            {"Msg (Note On)", "Device (Amp)", "Note# (060)", "On.Velocity (100)", "Off.Velocity (000)"});
        row("Note Off, blank title", 2, {0x45, 60, 128, 1}, -1,
            {"Msg (Note Off)", "Device ()", "Note# (060)", "On.Velocity (None)", "Off.Velocity (001)"});
        row("SysRT USB", 2, {0x51, 0, 3, 0}, -1,
            {"Msg (SysRT)", "Port (USB)", "", "On.Msg (Stop)", "Off.Msg (None)"});
        row("SysRT unknown port and codes", 2, {0x57, 0, 4, 255}, -1,
            {"Msg (SysRT)", "Port (7)", "", "On.Msg (4)", "Off.Msg (255)"});
        row("SysEx 0 and 1", 2, {0x60, 0, 0, 1}, -1, {"Msg (SysEx)", "", "", "On.Msg (None)", "Off.Msg (SysEx.01)"});
        // 41 is one past the switch page's SysEx list and still gets a text. The popup for the
        // same value selects nothing.
        row("SysEx 40 and 41", 3, {0x60, 0, 40, 41}, -1,
            {"Msg (SysEx)", "", "", "On.Msg (SysEx.40)", "Off.Msg (SysEx.41)"});
        row("Delay 5 and 99", 2, {0x70, 0, 5, 99}, -1, {"Msg (Delay)", "", "", "On.Time (05ms)", "Off.Time (99ms)"});
        // Type 4 has no Off half, so the 7 isn't shown. The 100 is one past the Delay list but
        // keeps its text.
        row("Delay 100 on a Hold switch", 4, {0x70, 0, 100, 7}, -1, {"Msg (Delay)", "", "", "On.Time (100ms)", ""});
        row("type 12 as Delay", 2, {0xC4, 3, 5, 6}, -1, {"Msg (12)", "", "", "On.Time (05ms)", "Off.Time (06ms)"});
        // The cells are filled for switch type 0 as well. The popups behave differently: for type
        // 0 they are all off.
        row("switch type 0 writes the row like any other", 0, {0x22, 7, 1, 2}, -1,
            {"Msg (CC)", "Device (Synth)", "CC# (007)", "On.Value (001)", ""});
    }

    void switchCells()
    {
        QFETCH(int, typeSw);
        QFETCH(QList<int>, slot);
        QFETCH(int, shifted);
        QFETCH(QStringList, cells);
        SetUpDevices(shifted);
        // The four values are type byte, number, On and Off, while the slot has five fields,
        // because the type byte gives two of them.
        const SwitchSlot s{Module1::NibCapH(slot[0]), Module1::NibCapL(slot[0]), slot[1], slot[2], slot[3]};
        QCOMPARE(ToList(SwitchCells(s, typeSw)), cells);
    }

    // ---- value lists and rows ----------------------------------------------

    void listShapes()
    {
        for (const ListShape& l : Shapes) {
            const QStringList rows = Rows(l.list, l.form);
            QCOMPARE(rows.size(), l.count);
            // RowCount must equal the size of the real list. rowsBothWays takes RowCount as the
            // limit, so a wrong count would make its checks wrong too.
            QCOMPARE(RowCount(l.list, l.form), l.count);
            // An empty list has no first or last row, and its end texts are null.
            if (l.count == 0)
                continue;
            QCOMPARE(rows.first(), QString::fromLatin1(l.first));
            QCOMPARE(rows.last(), QString::fromLatin1(l.last));
        }
        // The texts inside the lists, where the ends do not tell them.
        QCOMPARE(Rows(List::Type, Form::Switch),
                 QStringList({"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
        // The four words follow straight after 127, so each row number is also the stored value:
        // None is row 128 and Same is row 131.
        QCOMPARE(Rows(List::Pc, Form::Preset).mid(126), QStringList({"126", "127", "None", "Inc+", "Dec-", "Same"}));
        QCOMPARE(Rows(List::SysEx, Form::Switch)[7], QStringLiteral("SysEx.07"));
        QCOMPARE(Rows(List::Delay, Form::Preset)[5], QStringLiteral("05ms"));
        QCOMPARE(Rows(List::Device, Form::Switch)[2], QStringLiteral("Synth"));
    }

    void pcListFollowsTheDeviceOffset()
    {
        SetUpDevices(3);
        // The third argument is the device whose offset numbers the list. Left out, as in
        // listShapes, the numbers start at 000.
        const QStringList shifted = Rows(List::Pc, Form::Preset, 3);
        QCOMPARE(shifted.size(), 132);
        QCOMPARE(shifted.first(), QStringLiteral("001"));
        // The texts move and the rows don't: row 127 still stores 127 but reads 128. The words
        // after it stay at rows 128 to 131.
        QCOMPARE(shifted[127], QStringLiteral("128"));
        QCOMPARE(shifted.mid(128), QStringList({"None", "Inc+", "Dec-", "Same"}));
        QCOMPARE(Rows(List::Pc, Form::Switch, 4).first(), QStringLiteral("000"));
        // Device numbers that name no device never shift.
        Module1::DevOffSet[16] = 1;
        // Entry 16 was just set to 1, so 000 shows that the device number is checked against 0..15
        // before its offset counts. -1 must be caught the same way.
        QCOMPARE(Rows(List::Pc, Form::Preset, 16).first(), QStringLiteral("000"));
        QCOMPARE(Rows(List::Pc, Form::Preset, -1).first(), QStringLiteral("000"));
        QCOMPARE(ProgramText(0, 16), QStringLiteral("000"));
    }

    void deviceListFollowsTheTitles()
    {
        Module1::StoreTitle(Module1::DataDevTtl + 16 * 15, QStringLiteral(" Last one "));
        const QStringList rows = Rows(List::Device, Form::Preset);
        QCOMPARE(rows[15], QStringLiteral("Last one"));
        // A blank title still gives a row, with empty text. If it were left out, the devices after
        // it would move up and a row would no longer be the device number.
        QCOMPARE(rows[5], QString());
        // Stored title bytes are Latin-1, one byte one character.
        Module1::DataDevTtl[16 * 4] = 0xE9;
        // 0xE9 on its own isn't valid UTF-8, so decoding the title as UTF-8 would not give this
        // character. The rest of title 4 is blank and gets trimmed.
        QCOMPARE(Rows(List::Device, Form::Preset)[4], QString(QChar(0xE9)));
    }

    // Every value a byte (or a wider work-copy integer) may hold maps to its
    // own row or to none, and every row maps back to the value it shows.
    void rowsBothWays()
    {
        const List lists[] = {List::Off, List::Type, List::Device, List::Port, List::Pc, List::Number,
                              List::NumberNone, List::SysRt, List::SysEx, List::Delay};
        // Both pages go through the same lists, as the size of a list may depend on the page:
        // SysEx has 81 rows on one and 41 on the other.
        for (Form f : {Form::Preset, Form::Switch}) {
            for (List l : lists) {
                const int count = RowCount(l, f);
                // These catch a cut to a smaller type before the range check: -256 cut to a byte
                // and 1 << 40 cut to 32 bits both become 0, which would wrongly select row 0.
                for (int64_t v : {int64_t(-1), int64_t(-256), int64_t(1) << 40}) {
                    QCOMPARE(RowOf(l, f, v), -1);
                }
                // Goes beyond 255 because 256 cut to a byte would come out as 0 and look valid.
                for (int v = 0; v <= 300; ++v) {
                    const int row = RowOf(l, f, v);
                    // In each list the row equals the stored value, and a value at or past the
                    // count has no row. List::Off has count 0, so nothing maps there.
                    QCOMPARE(row, v < count ? v : -1);
                    const std::optional<uint8_t> back = ValueOf(l, f, v);
                    QCOMPARE(back.has_value(), v < count);
                    if (back)
                        QCOMPARE(int(*back), v);
                }
                // -1 is what "nothing selected" looks like, so it must give no value and not a
                // byte of 255.
                QVERIFY(!ValueOf(l, f, -1));
            }
        }
        // The lists whose sizes differ by page.
        QCOMPARE(RowOf(List::SysEx, Form::Preset, 80), 80);
        // The same stored 80 has a row on the preset page and none on the switch page, whose last
        // row is 40.
        QCOMPARE(RowOf(List::SysEx, Form::Switch, 80), -1);
        QCOMPARE(RowOf(List::SysEx, Form::Switch, 40), 40);
        QCOMPARE(RowOf(List::NumberNone, Form::Switch, 128), 128);
        QCOMPARE(RowOf(List::Number, Form::Switch, 128), -1);
    }

    // ---- popup plans -------------------------------------------------------

    void presetPopups_data()
    {
        // Popup 1 is the type itself and the same for all types, so the table starts at popup 2.
        // "Null" as a caption goes with List::Off.
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<List>>("lists");  // popups 2..4
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("None") << 0 << QList<List>{List::Off, List::Off, List::Off}
                              << QStringList{"Null", "Null", "Null"};
        QTest::newRow("PC") << 1 << QList<List>{List::Device, List::Pc, List::Off}
                            << QStringList{"Device", "PC#", "Null"};
        QTest::newRow("CC") << 2 << QList<List>{List::Device, List::Number, List::Number}
                            << QStringList{"Device", "CC#", "Value"};
        QTest::newRow("Note On") << 3 << QList<List>{List::Device, List::Number, List::Number}
                                 << QStringList{"Device", "Note#", "Velocity"};
        QTest::newRow("Note Off") << 4 << QList<List>{List::Device, List::Number, List::Number}
                                  << QStringList{"Device", "Note#", "Velocity"};
        QTest::newRow("SysRT") << 5 << QList<List>{List::Port, List::SysRt, List::Off}
                               << QStringList{"Port", "SysRT", "Null"};
        QTest::newRow("SysEx") << 6 << QList<List>{List::Off, List::SysEx, List::Off}
                               << QStringList{"Null", "SysEx", "Null"};
        QTest::newRow("Delay") << 7 << QList<List>{List::Off, List::Delay, List::Off}
                               << QStringList{"Null", "Time", "Null"};
        QTest::newRow("type 11 as Delay") << 11 << QList<List>{List::Off, List::Delay, List::Off}
                                          << QStringList{"Null", "Time", "Null"};
    }

    void presetPopups()
    {
        QFETCH(int, type);
        QFETCH(QList<List>, lists);
        QFETCH(QStringList, captions);
        const auto p = PresetPopups(PresetSlot{type, 1, 2, 3});
        QCOMPARE(p[0].list, List::Type);
        QCOMPARE(p[0].caption, QStringLiteral("Msg. Type"));
        QCOMPARE(p[0].CaptionColor(), CaptionInUse);
        // A type from 8 to 15 has no row in the type list, so the popup selects nothing, although
        // the others are planned as for Delay.
        QCOMPARE(p[0].selected, type <= 7 ? type : -1);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(p[i].list, lists[i - 1]);
            QCOMPARE(p[i].caption, captions[i - 1]);
            // The slot's device is 1, and the program list has to be built with that device's
            // offset. The other lists come out the same with or without it.
            QCOMPARE(p[i].rows, Rows(p[i].list, Form::Preset, 1));
            QCOMPARE(p[i].CaptionColor(), p[i].On() ? CaptionInUse : CaptionNull);
            // Popup n selects work-copy column n - 1.
            QCOMPARE(p[i].selected, p[i].On() ? i : -1);
        }
    }

    void switchPopups_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<List>>("lists");  // popups 2..5 on a switch of type 2
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("None") << 0 << QList<List>{List::Off, List::Off, List::Off, List::Off}
                              << QStringList{"Null", "Null", "Null", "Null"};
        QTest::newRow("PC") << 1 << QList<List>{List::Device, List::Off, List::Pc, List::Pc}
                            << QStringList{"Device", "Null", "On.PC#", "Off.PC#"};
        // The On and Off values use NumberNone, with its extra None row at 128. The CC number in
        // the middle uses the plain list of 128 rows.
        QTest::newRow("CC") << 2 << QList<List>{List::Device, List::Number, List::NumberNone, List::NumberNone}
                            << QStringList{"Device", "CC#", "On.Value", "Off.Value"};
        QTest::newRow("Note On") << 3 << QList<List>{List::Device, List::Number, List::NumberNone, List::NumberNone}
                                 << QStringList{"Device", "Note#", "On.Velocity", "Off.Velocity"};
        QTest::newRow("Note Off") << 4
                                  << QList<List>{List::Device, List::Number, List::NumberNone, List::NumberNone}
                                  << QStringList{"Device", "Note#", "On.Velocity", "Off.Velocity"};
        QTest::newRow("SysRT") << 5 << QList<List>{List::Port, List::Off, List::SysRt, List::SysRt}
                               << QStringList{"Port", "Null", "On.SysRT", "Off.SysRT"};
        QTest::newRow("SysEx") << 6 << QList<List>{List::Off, List::Off, List::SysEx, List::SysEx}
                               << QStringList{"Null", "Null", "On.SysEx", "Off.SysEx"};
        QTest::newRow("Delay") << 7 << QList<List>{List::Off, List::Off, List::Delay, List::Delay}
                               << QStringList{"Null", "Null", "On.Time", "Off.Time"};
        QTest::newRow("type 15 as Delay") << 15 << QList<List>{List::Off, List::Off, List::Delay, List::Delay}
                                          << QStringList{"Null", "Null", "On.Time", "Off.Time"};
    }

    void switchPopups()
    {
        QFETCH(int, type);
        QFETCH(QList<List>, lists);
        QFETCH(QStringList, captions);
        // Values that every list has a row for; popup n selects column n - 1.
        const SwitchSlot s{type, 1, 2, 3, 0};
        // The slot's fields again, in the order of the popups, so popup i can be checked against
        // columns[i]. The Off value 0 differs from the others and would give away a mix-up with
        // On.
        const int columns[] = {type, 1, 2, 3, 0};
        // Types 2 and 3 have an Off half. 1, 4 and the unlisted 13 stand for those that don't.
        for (int typeSw : {2, 3, 1, 4, 13}) {
            const bool withOff = typeSw == 2 || typeSw == 3;
            const auto p = SwitchPopups(s, typeSw);
            QCOMPARE(p[0].list, List::Type);
            QCOMPARE(p[0].caption, QStringLiteral("Msg. Type"));
            QCOMPARE(p[0].selected, type <= 7 ? type : -1);
            for (int i = 1; i <= 4; ++i) {
                // Without an Off half just the last popup is switched off; the first four are
                // planned as before.
                const bool off = i == 4 && !withOff;
                QCOMPARE(p[i].list, off ? List::Off : lists[i - 1]);
                QCOMPARE(p[i].caption, off ? QStringLiteral("Null") : captions[i - 1]);
                QCOMPARE(p[i].rows, Rows(p[i].list, Form::Switch, 1));
                QCOMPARE(p[i].selected, p[i].On() ? columns[i] : -1);
            }
        }
        // A section of switch type 0: every popup off, the type popup too.
        for (const Popup& q : SwitchPopups(s, 0)) {
            // The slot still holds a valid type here, but switch type 0 comes first and turns off
            // the type popup as well. SwitchCells, by contrast, still writes its row for type 0.
            QVERIFY(!q.On());
            QVERIFY(q.rows.isEmpty());
            QCOMPARE(q.caption, QStringLiteral("Null"));
            QCOMPARE(q.CaptionColor(), CaptionNull);
            QCOMPARE(q.selected, -1);
        }
    }

    void popupsSelectStoredValuesOnly()
    {
        // The PC popups number by the slot's device at the time of the plan.
        SetUpDevices(7);
        // 131 is the word Same, so its row isn't moved by the offset, while the first row of the
        // same list reads 001.
        const auto pst = PresetPopups(PresetSlot{TypePc, 7, 131, 0});
        QCOMPARE(pst[2].rows.first(), QStringLiteral("001"));
        QCOMPARE(pst[2].selected, 131);
        QCOMPARE(pst[1].selected, 7);
        const auto sw = SwitchPopups(SwitchSlot{TypePc, 7, 0, 0, 127}, 3);
        QCOMPARE(sw[3].rows[0], QStringLiteral("001"));
        // The Off list takes the offset as the On list does: row 127 reads 128, and the stored 127
        // still selects row 127.
        QCOMPARE(sw[4].rows[127], QStringLiteral("128"));
        QCOMPARE(sw[4].selected, 127);
        // Values with no row select none.
        const auto hostile = PresetPopups(PresetSlot{TypeSysEx, 0, 81, 0});
        QCOMPARE(hostile[2].selected, -1);
        // 41 is one past the last SysEx row on a switch, and 40 is that last row. One slot checks
        // both sides of the limit.
        QCOMPARE(SwitchPopups(SwitchSlot{TypeSysEx, 0, 0, 41, 40}, 2)[3].selected, -1);
        QCOMPARE(SwitchPopups(SwitchSlot{TypeSysEx, 0, 0, 41, 40}, 2)[4].selected, 40);
        // One slot, three limits: the number 128 has no row in a list of 128, the On value 129 has
        // none in a list of 129, and the Off value 128 is the None row there.
        QCOMPARE(SwitchPopups(SwitchSlot{TypeCc, 0, 128, 129, 128}, 2)[2].selected, -1);
        QCOMPARE(SwitchPopups(SwitchSlot{TypeCc, 0, 128, 129, 128}, 2)[3].selected, -1);
        QCOMPARE(SwitchPopups(SwitchSlot{TypeCc, 0, 128, 129, 128}, 2)[4].selected, 128);
        // Port 2 lies beyond the two ports and code 4 beyond the four messages. The cells would
        // show them as plain numbers, but the popups select nothing.
        QCOMPARE(SwitchPopups(SwitchSlot{TypeSysRt, 2, 0, 4, 3}, 2)[1].selected, -1);
        QCOMPARE(SwitchPopups(SwitchSlot{TypeSysRt, 2, 0, 4, 3}, 2)[3].selected, -1);
        QCOMPARE(PresetPopups(PresetSlot{TypeDelay, 0, 100, 0})[2].selected, -1);
        QCOMPARE(PresetPopups(PresetSlot{TypePc, 0, 132, 0})[2].selected, -1);
    }

    // Every type byte with hostile data bytes: texts and plans come out, each
    // selected row lies within its rows, and not one byte of the image moves.
    void hostileSlots()
    {
        // Every second device gets an offset, so both ways of numbering programs come up while the
        // type byte runs through all devices.
        for (int d = 0; d < 16; ++d)
            Module1::DevOffSet[d] = d % 2;
        // Taken after the offsets are set, so the comparison at the end sees just what the calls
        // below change.
        const std::vector<uint8_t> before = Module1::SnapshotImage();
        // The values sit on both sides of each list's end: 40 and 41, 80 and 81 for SysEx, 99 and
        // 100 for Delay, 127 to 129 for numbers, 131 and 132 for programs.
        const int values[] = {0, 1, 40, 41, 80, 81, 99, 100, 127, 128, 129, 131, 132, 200, 255};
        for (int typeByte = 0; typeByte <= 255; ++typeByte) {
            const int64_t t = Module1::NibCapH(typeByte);
            const int64_t low = Module1::NibCapL(typeByte);
            for (int v : values) {
                // The second value runs against the first, so a small one meets a large one: 0
                // goes with 255 and 40 with 215.
                const PresetSlot ps{t, low, v, 255 - v};
                const SwitchSlot ss{t, low, v, 255 - v, v};
                // The message cell has a text for all 16 types, as an unknown type shows its
                // number.
                QVERIFY(!PresetCells(ps)[0].isEmpty());
                // Steps of 3 take in 0, where all popups are off, 3, which has an Off half, and
                // larger types without one.
                for (int typeSw = 0; typeSw <= 15; typeSw += 3) {
                    QVERIFY(!SwitchCells(ss, typeSw)[0].isEmpty());
                    for (const Popup& p : SwitchPopups(ss, typeSw))
                        QVERIFY(p.selected >= -1 && p.selected < p.rows.size());
                }
                for (const Popup& p : PresetPopups(ps))
                    QVERIFY(p.selected >= -1 && p.selected < p.rows.size());
            }
        }
        QVERIFY(Module1::SnapshotImage() == before);
    }

    // ---- slot places and row titles ----------------------------------------

    void slotPlaces()
    {
        // Preset slots are 3 bytes apart from byte 16 on: 16 + 3 * 15 = 61 for the last of the 16.
        QCOMPARE(PresetSlotByte(0), 16);
        QCOMPARE(PresetSlotByte(15), 61);
        // Switch slots are 4 bytes apart, and the second block lies 56 bytes after the first: slot
        // 3 is at 20 and at 76, slot 11 at 52 and at 108.
        QCOMPARE(SwitchSlotByte(0, 3), 20);
        QCOMPARE(SwitchSlotByte(1, 3), 76);
        QCOMPARE(SwitchSlotByte(0, 11), 52);
        QCOMPARE(SwitchSlotByte(1, 11), 108);
        // 16 is the first slot number past the end. The answer is -1 and not an offset, so a
        // caller must test it before using it as an index.
        for (int64_t k : {int64_t(-1), int64_t(16), int64_t(255)})
            QCOMPARE(PresetSlotByte(k), -1);
        // A switch has 12 slots against a preset's 16, so 12 is refused here, though it is a valid
        // preset slot.
        for (int64_t k : {int64_t(-1), int64_t(12), int64_t(255)})
            QCOMPARE(SwitchSlotByte(1, k), -1);
        QCOMPARE(RowTitle(Form::Preset, 0), QStringLiteral(" MIDI.01"));
        QCOMPARE(RowTitle(Form::Preset, 15), QStringLiteral(" MIDI.16"));
        // Switch titles have two blanks in front and an unpadded number, preset titles one blank
        // and two digits. The texts are compared exactly, blanks included.
        QCOMPARE(RowTitle(Form::Switch, 0), QStringLiteral("  MIDI.1"));
        QCOMPARE(RowTitle(Form::Switch, 11), QStringLiteral("  MIDI.12"));
    }
};

// No widgets are used here, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestMidiSlot)
#include "tst_midislot.moc"

// The global page's texts and byte rules, without widgets: stored bytes in,
// cell texts, popup items, selected items and written bytes out.
#include <QtTest>

#include <cstring>

#include "pages/global/GlbTables.h"

using namespace glb;

namespace {

// A global settings record with the given bytes set, the rest 0.
struct Glb {
    // Zero filled, so a byte that a case leaves out reads as 0. For the two XPDL source bytes, 10
    // and 13, that means Expression, the one source that shows a device and a CC#.
    uint8_t b[65] = {};
    // Pairs are byte index and value. The index isn't checked and must stay within 0..64. The
    // value is cut to 8 bits, so cases give plain ints up to 255.
    Glb(std::initializer_list<std::pair<int, int>> set)
    {
        for (auto [i, v] : set)
            b[i] = uint8_t(v);
    }
};

// Numbered from 0 like the stored byte, so byte 3 must read "Dev3". An index that is off by one
// shows up in the text at once.
QStringList DeviceNames()
{
    QStringList d;
    for (int i = 0; i < 16; ++i)
        d << QStringLiteral("Dev%1").arg(i);
    return d;
}

// Setlist n is stored in the mode byte as n + 1, because 0 is taken by Preset. Byte 1 therefore
// reads "List 0" and byte 64 reads "List 63".
QStringList SetlistNames()
{
    QStringList s;
    for (int i = 0; i < 64; ++i)
        s << QStringLiteral("List %1").arg(i);
    return s;
}

using Bytes = QList<QPair<int, int>>;

}  // namespace

// Checks the glb functions by plain values: a table row sets a few bytes or an item number, and
// the test of the same name compares the text, index or writes that come back. The names of
// devices and setlists are passed in as lists, so no case depends on state left by another one.
class TestGlbTables : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a test with its data slot by name: midiCells runs once for each row that
    // midiCells_data adds. Renaming one of the two without the other breaks the pair.
    void midiCells_data();
    void midiCells();
    void midiDefaultImage();
    void midiPopupsInUse_data();
    void midiPopupsInUse();
    void midiItemsMatchTheCells();

    void deviceCells_data();
    void deviceCells();
    void deviceScrollRows();

    void sysCells_data();
    void sysCells();
    void sysEntries_data();
    void sysEntries();
    void sysAddresses();

    void othCells_data();
    void othCells();
    void othItemsAndSelection_data();
    void othItemsAndSelection();
    void othWrites_data();
    void othWrites();
};

// ---- MIDI settings --------------------------------------------------------------

void TestGlbTables::midiCells_data()
{
    // Row and column are those of the list. The parameters sit in columns 1 to 4, so byte 7 at row
    // 2, column 2 is the CC# of the third row.
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    // 127 is the last real controller number. Everything from 128 to 255 reads None here, while
    // other parameters turn a value beyond their list into "---".
    QTest::newRow("CC# 127") << Bytes{{7, 127}} << 2 << 2 << "CC# (127)";
    QTest::newRow("CC# 128 None") << Bytes{{7, 128}} << 2 << 2 << "CC# (None)";
    QTest::newRow("CC# 255 None") << Bytes{{7, 255}} << 2 << 2 << "CC# (None)";
    QTest::newRow("CC# 0") << Bytes{{7, 0}} << 2 << 2 << "CC# (000)";
    // Channels are stored from 0 and shown from 1: byte 15 gives 16. Byte 16 is the extra None
    // entry, and 17 is the first value with no text.
    QTest::newRow("channel 16") << Bytes{{1, 15}} << 0 << 2 << "In Channel (16)";
    QTest::newRow("channel None") << Bytes{{1, 16}} << 0 << 2 << "In Channel (None)";
    QTest::newRow("Send MIDI Out") << Bytes{{4, 1}} << 1 << 1 << "Send (MIDI Out)";
    QTest::newRow("Receive Enabled") << Bytes{{5, 1}} << 1 << 2 << "Receive (Enabled)";
    QTest::newRow("tempo device 3") << Bytes{{6, 3}} << 2 << 1 << "Device (Dev3)";
    // Source 0 is the one that brings the device and CC# cells into view. With any other source
    // those two cells are empty, whatever bytes 11 and 12 hold.
    QTest::newRow("XPDL.1 Expression source") << Bytes{{10, 0}} << 3 << 1 << "Source (Expression)";
    QTest::newRow("XPDL.1 Expression device") << Bytes{{10, 0}, {11, 3}} << 3 << 2 << "Device (Dev3)";
    QTest::newRow("XPDL.1 Expression CC#") << Bytes{{10, 0}, {12, 64}} << 3 << 3 << "CC# (064)";
    QTest::newRow("XPDL.1 Switches-NO") << Bytes{{10, 1}} << 3 << 1 << "Source (Switches-NO)";
    QTest::newRow("XPDL.1 Switches-NO hides device") << Bytes{{10, 1}, {11, 3}} << 3 << 2 << "";
    QTest::newRow("XPDL.1 Switches-NO hides CC#") << Bytes{{10, 1}, {12, 64}} << 3 << 3 << "";
    QTest::newRow("XPDL.2 Disabled hides device") << Bytes{{13, 3}} << 4 << 2 << "";
    // Byte 10 is 2, which would hide the cells of row 3, but row 4 goes by byte 13. That is 0, so
    // its CC# shows, and byte 15 with 128 reads None.
    QTest::newRow("XPDL.2 follows its own source") << Bytes{{10, 2}, {13, 0}, {15, 128}} << 4 << 3 << "CC# (None)";
    // The rate is padded to two digits, not cut to them: 5 gives 05ms and 100 gives 100ms. The
    // cell shows 100 although the popup's items end at 49ms.
    QTest::newRow("rate 5") << Bytes{{16, 5}} << 5 << 1 << "XPDL Rate (05ms)";
    QTest::newRow("rate 49") << Bytes{{16, 49}} << 5 << 1 << "XPDL Rate (49ms)";
    QTest::newRow("rate 100") << Bytes{{16, 100}} << 5 << 1 << "XPDL Rate (100ms)";
    // Bytes a file or the unit may bring: a fixed text, never a word read past its list.
    QTest::newRow("In Port 2") << Bytes{{0, 2}} << 0 << 1 << "In Port (---)";
    // One past None (16). A channel has no catch-all as CC# has, so the fixed text takes over.
    QTest::newRow("channel 17") << Bytes{{1, 17}} << 0 << 2 << "In Channel (---)";
    QTest::newRow("Send 3") << Bytes{{4, 3}} << 1 << 1 << "Send (---)";
    QTest::newRow("source 4") << Bytes{{13, 4}} << 4 << 1 << "Source (---)";
    // An unknown source counts as not Expression, so the device cell is empty even though byte 14
    // holds a valid device.
    QTest::newRow("source 4 hides device") << Bytes{{13, 4}, {14, 2}} << 4 << 2 << "";
    // The name list has entries 0 to 15, so 16 is the first index beyond it and must be caught
    // before the list is read.
    QTest::newRow("device 16") << Bytes{{6, 16}} << 2 << 1 << "Device (---)";
    QTest::newRow("device 255") << Bytes{{10, 0}, {11, 255}} << 3 << 2 << "Device (---)";
    // Row 1 has just two parameters, and row 5 has one. Cells without a parameter, and rows beyond
    // the last, give an empty string and not "---".
    QTest::newRow("no parameter: row 1 column 3") << Bytes{} << 1 << 3 << "";
    QTest::newRow("no parameter: row 5 column 2") << Bytes{} << 5 << 2 << "";
    QTest::newRow("no row 6") << Bytes{} << 6 << 1 << "";
}

void TestGlbTables::midiCells()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, cell);
    // A plain array and not Glb, because the pairs come from a test column at run time and Glb
    // takes an initializer list.
    uint8_t glb[65] = {};
    for (auto [i, v] : bytes)
        glb[i] = uint8_t(v);
    QCOMPARE(MidiCell(row, column, glb, DeviceNames()), cell);
}

void TestGlbTables::midiDefaultImage()
{
    // Both sources are 3 (Disabled) here, while the device and CC# bytes behind them are still
    // set. The expected rows 3 and 4 show that those bytes stay out of sight.
    const Glb g{{0, 0}, {1, 16}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 128}, {8, 127},
                {9, 0}, {10, 3}, {11, 0}, {12, 128}, {13, 3}, {14, 0}, {15, 128}, {16, 10}};
    // Just name 0 is replaced. Seeing "Device.01" in row 2 proves that the text comes from the
    // list passed in and isn't built from the number.
    QStringList devices = DeviceNames();
    devices[0] = QStringLiteral("Device.01");
    const QList<QStringList> expected = {
        {"In Port (MIDI In)", "In Channel (None)", "Out/Thru (Out)", "Dup PC (Send)"},
        {"Send (Disabled)", "Receive (Disabled)", "", ""},
        {"Device (Device.01)", "CC# (None)", "On.Value (127)", "Off.Value (000)"},
        {"Source (Disabled)", "", "", ""},
        {"Source (Disabled)", "", "", ""},
        {"XPDL Rate (10ms)", "", "", ""},
    };
    // The expected list needs one entry for each of the MidiRows rows. If the table gets another
    // row, add its texts here too, as expected[r] is read without a check.
    for (int r = 0; r < MidiRows; ++r) {
        QStringList got;
        for (int c = 1; c <= 4; ++c)
            got << MidiCell(r, c, g.b, devices);
        QCOMPARE(got, expected[r]);
    }
}

void TestGlbTables::midiPopupsInUse_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("source");  // byte 10 and 13
    QTest::addColumn<QStringList>("captions");
    // -1 stands for a row with no device popup. For rows 3 and 4 the column stays 2 even while the
    // source switches that popup off, so the answer depends on the row alone.
    QTest::addColumn<int>("deviceColumn");  // in use or not
    const QStringList none{"Null", "Null", "Null", "Null"};
    QTest::newRow("row 0") << 0 << 0 << QStringList{"In Port", "In Channel", "Out/Thru", "Dup PC"} << -1;
    QTest::newRow("row 1") << 1 << 0 << QStringList{"Send", "Receive", "Null", "Null"} << -1;
    QTest::newRow("row 2") << 2 << 0 << QStringList{"Device", "CC#", "On.Value", "Off.Value"} << 1;
    QTest::newRow("row 3 Expression") << 3 << 0 << QStringList{"Source", "Device", "CC#", "Null"} << 2;
    QTest::newRow("row 3 Switches-NC") << 3 << 2 << QStringList{"Source", "Null", "Null", "Null"} << 2;
    QTest::newRow("row 4 Disabled") << 4 << 3 << QStringList{"Source", "Null", "Null", "Null"} << 2;
    // A source byte outside the list leaves just the Source popup in use, so the user can still
    // pick a valid source.
    QTest::newRow("row 4 source 200") << 4 << 200 << QStringList{"Source", "Null", "Null", "Null"} << 2;
    QTest::newRow("row 5") << 5 << 0 << QStringList{"XPDL Rate", "Null", "Null", "Null"} << -1;
    // Rows before the first and after the last give "Null" in all four places and no device
    // column, so a caller may ask with no row selected.
    QTest::newRow("row -1") << -1 << 0 << none << -1;
    QTest::newRow("row 6") << 6 << 0 << none << -1;
}

void TestGlbTables::midiPopupsInUse()
{
    QFETCH(int, row);
    QFETCH(int, source);
    QFETCH(QStringList, captions);
    QFETCH(int, deviceColumn);
    // Both source bytes get the same value, so one table column serves row 3 (byte 10) and row 4
    // (byte 13).
    const Glb g{{10, source}, {13, source}};
    for (int c = 1; c <= 4; ++c) {
        QCOMPARE(MidiCaption(row, c, g.b), captions[c - 1]);
        // The caption and the in-use flag have to agree: "Null" exactly when the popup is off.
        QCOMPARE(MidiInUse(row, c, g.b), captions[c - 1] != QLatin1String("Null"));
    }
    QCOMPARE(MidiDeviceColumn(row), deviceColumn);
}

// A choice in a popup writes the cell the full fill would write for the
// stored item, with the one difference the list has always had (Send).
void TestGlbTables::midiItemsMatchTheCells()
{
    const QStringList devices = DeviceNames();
    for (int r = 0; r < MidiRows; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // Null means that the grid has no parameter at this place, such as row 1, column 3.
            // The source plays no part, as no record is passed in.
            const MidiParam* p = MidiParamAt(r, c);
            if (!p)
                continue;
            const QStringList items = MidiItems(*p, devices);
            QVERIFY(!items.isEmpty());
            for (int i = 0; i < items.size(); ++i) {
                // The item's index is the byte it stores. The other bytes are 0, so both sources
                // read Expression and the device and CC# cells of rows 3 and 4 can be compared.
                Glb g{{p->byte, i}};
                const QString fromItem = MidiCellFromItem(*p, items[i]);
                // The popup item is spelled "MIDI OUT" and the full fill writes "MIDI Out". Both
                // texts are pinned, so a change to either one fails here.
                if (r == 1 && c == 1 && i == 1)
                    QCOMPARE(fromItem, QStringLiteral("Send (MIDI OUT)"));
                else
                    QCOMPARE(fromItem, MidiCell(r, c, g.b, devices));
            }
        }
    }
    // 128 numbers and None make 129 items. Stored values from 129 to 255 also read None, but have
    // no item of their own.
    QCOMPARE(MidiItems(*MidiParamAt(2, 2), devices).size(), 129);
    QCOMPARE(MidiItems(*MidiParamAt(5, 1), devices).first(), QStringLiteral("00ms"));
    // Items run from 00ms to 49ms, fewer than the cell can show: a stored 100 has a text but no
    // item.
    QCOMPARE(MidiItems(*MidiParamAt(5, 1), devices).size(), 50);
}

// ---- devices ------------------------------------------------------------------------

void TestGlbTables::deviceCells_data()
{
    // The four values are port, channel, offset and limit, the first four bytes of the device's
    // record. The limit cell depends on the offset too.
    QTest::addColumn<QList<int>>("record");
    QTest::addColumn<QStringList>("cells");  // columns 2..5
    // The limit is shown with the offset added: 127 + 1 gives 128. With offset 0, a limit of 5
    // stays 005.
    QTest::newRow("default device 0") << QList<int>{0, 0, 1, 127} << QStringList{"MIDI OUT", "01", "1", "128"};
    QTest::newRow("USB, channel None") << QList<int>{1, 16, 0, 5} << QStringList{"USB", "None", "0", "005"};
    QTest::newRow("offset 1, limit 5") << QList<int>{0, 15, 1, 5} << QStringList{"MIDI OUT", "16", "1", "006"};
    QTest::newRow("limit 0") << QList<int>{0, 0, 0, 0} << QStringList{"MIDI OUT", "01", "0", "000"};
    QTest::newRow("limit 0 offset 1") << QList<int>{0, 0, 1, 0} << QStringList{"MIDI OUT", "01", "1", "001"};
    // An offset byte of 255 has no text of its own, but still adds just 1 to the limit: 255 + 1 =
    // 256. The sum must be made in something wider than a byte, or it would wrap to 0.
    QTest::newRow("hostile") << QList<int>{2, 17, 255, 255} << QStringList{"---", "---", "---", "256"};
}

void TestGlbTables::deviceCells()
{
    QFETCH(QList<int>, record);
    QFETCH(QStringList, cells);
    // Eight bytes long, of which the cells tested here depend on the first four. The rest stay 0.
    uint8_t rec[8] = {};
    for (int i = 0; i < 4; ++i)
        rec[i] = uint8_t(record[i]);
    QStringList got;
    for (int c = 2; c <= 5; ++c)
        got << DevCell(c, rec, QStringLiteral("T"));
    QCOMPARE(got, cells);
    // Column 1 is the title handed in, returned as it is. It isn't read from the record.
    QCOMPARE(DevCell(1, rec, QStringLiteral("Synth")), QStringLiteral("Synth"));
}

void TestGlbTables::deviceScrollRows()
{
    const QStringList plain = DevScrollItems(0), shifted = DevScrollItems(1);
    // There is no item for 0, so value v sits at row v - 1 and the list has 127 items, not 128.
    // The texts aren't padded, unlike the limit cell.
    QCOMPARE(plain.size(), 127);
    QCOMPARE(plain.first(), QStringLiteral("1"));
    QCOMPARE(plain.last(), QStringLiteral("127"));
    QCOMPARE(shifted.first(), QStringLiteral("2"));
    QCOMPARE(shifted.last(), QStringLiteral("128"));
    // An offset byte above 1 adds 1, as the list shows it.
    QCOMPARE(DevScrollItems(200), shifted);
    // The row goes by the stored value and not by the shown text: 5 is row 4 with either offset. 0
    // and anything above 127 have no row and give -1.
    QCOMPARE(DevScrollRow(5), 4);
    QCOMPARE(DevScrollRow(127), 126);
    QCOMPARE(DevScrollRow(1), 0);
    QCOMPARE(DevScrollRow(0), -1);
    QCOMPARE(DevScrollRow(128), -1);
    QCOMPARE(DevScrollRow(255), -1);
    QCOMPARE(DevRowTitle(0), QStringLiteral("  Dev.01"));
    QCOMPARE(DevRowTitle(15), QStringLiteral("  Dev.16"));
}

// ---- SysEx messages -----------------------------------------------------------------

void TestGlbTables::sysCells_data()
{
    // The cases sit on both sides of the one limit that matters: 127 is the last byte shown as two
    // hex digits, and from 128 up the cell is "--".
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("cell");
    for (auto [b, t] : std::initializer_list<std::pair<int, const char*>>{
             {0, "00"}, {10, "0A"}, {15, "0F"}, {16, "10"}, {127, "7F"},
             {128, "--"}, {240, "--"}, {247, "--"}, {255, "--"}})
        QTest::addRow("%d", b) << b << QString::fromLatin1(t);
}

void TestGlbTables::sysCells()
{
    QFETCH(int, byte);
    QFETCH(QString, cell);
    // The way back isn't exact above 127: byte 240 shows "--", and "--" is taken as 128. So a cell
    // that is shown and entered again settles on 128.
    QCOMPARE(SysCell(uint8_t(byte)), cell);
    // What the list shows is always an entry the list takes back.
    QCOMPARE(SysEntry(cell), std::optional<uint8_t>(byte > 127 ? 128 : byte));
}

void TestGlbTables::sysEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // -1: refused
    // An entry is exactly two characters, either upper-case hex from 00 to 7F or "--", which
    // stands for 128. Anything else is refused, not repaired.
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("0A") << "0A" << 10;
    QTest::newRow("7F") << "7F" << 127;
    QTest::newRow("--") << "--" << 128;
    QTest::newRow("7f lower case") << "7f" << -1;
    QTest::newRow("0a lower case") << "0a" << -1;
    // Well-formed hex, but the first value above 7F. Even FF is refused, though a stored 255 can
    // be shown.
    QTest::newRow("80") << "80" << -1;
    QTest::newRow("F0") << "F0" << -1;
    QTest::newRow("F7") << "F7" << -1;
    QTest::newRow("FF") << "FF" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("5") << "5" << -1;
    QTest::newRow("-") << "-" << -1;
    QTest::newRow("005") << "005" << -1;
    QTest::newRow("leading blank") << " 7F" << -1;
    // Two characters long, so a length check alone would let it pass. The blank has to fail as a
    // digit.
    QTest::newRow("trailing blank") << "7 " << -1;
    QTest::newRow("0G") << "0G" << -1;
    // The second character is a digit to Unicode but not a hex digit. A test such as
    // QChar::isDigit would accept it.
    QTest::newRow("non-Latin digit") << QString::fromUtf8("0\xd9\xa3") << -1;
}

void TestGlbTables::sysEntries()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    const std::optional<uint8_t> got = SysEntry(text);
    // Refusal is compared first, so a row with -1 ends here and the value is read just when there
    // is one.
    QCOMPARE(got.has_value(), value >= 0);
    if (got)
        QCOMPARE(int(*got), value);
}

void TestGlbTables::sysAddresses()
{
    // Eight rows of 16 cells make one message of 128 bytes. Row 79, column 15 gives message 79 / 8
    // = 9 and byte (79 % 8) * 16 + 15 = 127. The brackets around SysPlace keep the macro from
    // splitting it at the comma.
    QCOMPARE(SysAt(0, 0), (SysPlace{0, 0}));
    QCOMPARE(SysAt(8, 0), (SysPlace{1, 0}));
    QCOMPARE(SysAt(9, 0), (SysPlace{1, 16}));
    QCOMPARE(SysAt(9, 15), (SysPlace{1, 31}));
    QCOMPARE(SysAt(79, 15), (SysPlace{9, 127}));
    QCOMPARE(SysRowTitle(0), QStringLiteral("  SysEx.01"));
    QCOMPARE(SysRowTitle(79), QStringLiteral("  SysEx.80"));
}

// ---- OTHERS -------------------------------------------------------------------------

void TestGlbTables::othCells_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cell");
    // Byte 40 is 0 for Preset and n + 1 for setlist n, so 64 is the last value with a name and 65
    // the first without one.
    QTest::newRow("preset mode") << Bytes{{40, 0}} << 0 << "Preset";
    QTest::newRow("first setlist") << Bytes{{40, 1}} << 0 << "List 0";
    QTest::newRow("last setlist") << Bytes{{40, 64}} << 0 << "List 63";
    QTest::newRow("mode 65") << Bytes{{40, 65}} << 0 << "---";
    QTest::newRow("mode 200") << Bytes{{40, 200}} << 0 << "---";
    QTest::newRow("2nd press") << Bytes{{41, 1}} << 1 << "Global Preset";
    QTest::newRow("bank All Page") << Bytes{{42, 2}} << 2 << "All Page";
    QTest::newRow("bank 3") << Bytes{{42, 3}} << 2 << "---";
    // This byte holds the number itself, not an item index, so just 3 to 6 are valid and 2 is as
    // wrong as 7.
    QTest::newRow("per song 3") << Bytes{{43, 3}} << 3 << "3";
    QTest::newRow("per song 6") << Bytes{{43, 6}} << 3 << "6";
    QTest::newRow("per song 7") << Bytes{{43, 7}} << 3 << "---";
    QTest::newRow("per song 9") << Bytes{{43, 9}} << 3 << "---";
    QTest::newRow("per song 255") << Bytes{{43, 255}} << 3 << "---";
    QTest::newRow("per song 2") << Bytes{{43, 2}} << 3 << "---";
    QTest::newRow("per song 12") << Bytes{{43, 12}} << 3 << "---";
    // The bank is spread over two bytes, high in 39 and low in 44, and is counted from 0: 1 * 256
    // + 43 + 1 = 300. Anything above 300 reads "---", also when just the high byte is too large.
    QTest::newRow("max bank 001") << Bytes{{39, 0}, {44, 0}} << 4 << "001";
    QTest::newRow("max bank 256") << Bytes{{39, 0}, {44, 255}} << 4 << "256";
    QTest::newRow("max bank 257") << Bytes{{39, 1}, {44, 0}} << 4 << "257";
    QTest::newRow("max bank 300") << Bytes{{39, 1}, {44, 43}} << 4 << "300";
    QTest::newRow("max bank 301") << Bytes{{39, 1}, {44, 44}} << 4 << "---";
    QTest::newRow("max bank high byte 2") << Bytes{{39, 2}, {44, 0}} << 4 << "---";
    QTest::newRow("max bank 255, 255") << Bytes{{39, 255}, {44, 255}} << 4 << "---";
    QTest::newRow("page scroll") << Bytes{{45, 0}} << 5 << "1";
    QTest::newRow("page execute") << Bytes{{46, 7}} << 6 << "8";
    QTest::newRow("page execute 8") << Bytes{{46, 8}} << 6 << "---";
    QTest::newRow("page display") << Bytes{{47, 0}} << 7 << "Disabled";
    QTest::newRow("switch display") << Bytes{{48, 1}} << 8 << "Enabled";
    // The bytes don't follow the row order here: rows 9, 10 and 11 read 50, 51 and 49. The 7 in
    // byte 49 is a decoy that would show if the wrong byte were read. 5 gives 1000 + 5 * 100 =
    // 1500.
    QTest::newRow("hold time reads byte 50") << Bytes{{49, 7}, {50, 5}} << 9 << "1500 msec";
    QTest::newRow("hold time 20") << Bytes{{50, 20}} << 9 << "3000 msec";
    QTest::newRow("hold time 21") << Bytes{{50, 21}} << 9 << "---";
    QTest::newRow("hold time 255") << Bytes{{50, 255}} << 9 << "---";
    // The sense is turned round against rows 7 and 8: 0 is Enabled and 1 is Disabled. Keep this
    // order in the items as well.
    QTest::newRow("hold scroll reads byte 51") << Bytes{{47, 1}, {51, 0}} << 10 << "Enabled";
    QTest::newRow("hold scroll 1") << Bytes{{51, 1}} << 10 << "Disabled";
    QTest::newRow("LCD reads byte 49") << Bytes{{49, 9}, {50, 2}} << 11 << "9";
    QTest::newRow("LCD 10") << Bytes{{49, 10}} << 11 << "---";
}

void TestGlbTables::othCells()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, row);
    QFETCH(QString, cell);
    uint8_t glb[65] = {};
    for (auto [i, v] : bytes)
        glb[i] = uint8_t(v);
    QCOMPARE(OthCell(row, glb, SetlistNames()), cell);
}

void TestGlbTables::othItemsAndSelection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // 65 items are Preset and the 64 setlists, so here the item number equals the stored byte.
    QTest::newRow("0") << 0 << "Operation Mode" << 65 << "Preset" << "List 63";
    QTest::newRow("1") << 1 << "2nd Press Preset" << 2 << "None" << "Global Preset";
    QTest::newRow("2") << 2 << "Sw1-2/Sw2-3 for Bank" << 3 << "None" << "All Page";
    QTest::newRow("3") << 3 << "Preset/BankSong" << 4 << "3" << "6";
    QTest::newRow("4") << 4 << "Max.Bank" << 300 << "001" << "300";
    QTest::newRow("5") << 5 << "Max.Page Scroll" << 8 << "1" << "8";
    QTest::newRow("6") << 6 << "Max.Page Execute" << 8 << "1" << "8";
    QTest::newRow("7") << 7 << "Page Display" << 2 << "Disabled" << "Enabled";
    QTest::newRow("8") << 8 << "Switch Display" << 2 << "Disabled" << "Enabled";
    // Steps of 100 from 1000 to 3000 make 21 items, which matches 20 as the last stored value with
    // a text.
    QTest::newRow("9") << 9 << "Hold Switch Time" << 21 << "1000 msec" << "3000 msec";
    QTest::newRow("10") << 10 << "Hold Switch Scroll" << 2 << "Enabled" << "Disabled";
    QTest::newRow("11") << 11 << "LCD Brightness" << 10 << "0" << "9";
}

// Every item, stored and shown again, selects itself and reads as the cell
// the list shows: the popup and the list can never disagree.
void TestGlbTables::othItemsAndSelection()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList items = OthItems(row, SetlistNames());
    QCOMPARE(OthCaption(row), caption);
    QCOMPARE(OthRowTitle(row), "  " + caption);
    QCOMPARE(items.size(), count);
    QCOMPARE(items.first(), first);
    QCOMPARE(items.last(), last);
    for (int i = 0; i < items.size(); ++i) {
        // A fresh record for each item, so a byte that OthWrites forgot can't be filled in by the
        // item before. Item 299 of row 4, for one, sets byte 39 to 1.
        uint8_t glb[65] = {};
        for (const ByteWrite& w : OthWrites(row, i))
            glb[w.byte] = w.value;
        // The item must survive the way through the bytes. In row 3, item 0 is stored as 3 and has
        // to come back as 0. In row 4, item 299 goes through two bytes.
        QCOMPARE(OthStoredItem(row, glb), int64_t(i));
        QCOMPARE(OthCell(row, glb, SetlistNames()), items[i]);
    }
}

void TestGlbTables::othWrites_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("item");
    QTest::addColumn<Bytes>("writes");
    QTest::newRow("mode setlist 4") << 0 << 5 << Bytes{{40, 5}};
    // Item 2 is the third of "3" to "6", so the byte is 2 + 3 = 5.
    QTest::newRow("per song 5") << 3 << 2 << Bytes{{43, 5}};
    QTest::newRow("max bank 001") << 4 << 0 << Bytes{{39, 0}, {44, 0}};
    // The high byte is written even when it is 0. Without that, going from bank 300 down to 256
    // would leave the old 1 in byte 39.
    QTest::newRow("max bank 256") << 4 << 255 << Bytes{{39, 0}, {44, 255}};
    QTest::newRow("max bank 257") << 4 << 256 << Bytes{{39, 1}, {44, 0}};
    QTest::newRow("max bank 300") << 4 << 299 << Bytes{{39, 1}, {44, 43}};
    QTest::newRow("hold time 3000") << 9 << 20 << Bytes{{50, 20}};
    QTest::newRow("hold scroll Disabled") << 10 << 1 << Bytes{{51, 1}};
    QTest::newRow("LCD 5") << 11 << 5 << Bytes{{49, 5}};
    // A row or item that doesn't exist gives an empty list, so a caller can apply the result
    // without a check of its own.
    QTest::newRow("no row") << 12 << 0 << Bytes{};
    QTest::newRow("no item") << 1 << -1 << Bytes{};
}

void TestGlbTables::othWrites()
{
    QFETCH(int, row);
    QFETCH(int, item);
    QFETCH(Bytes, writes);
    Bytes got;
    for (const ByteWrite& w : OthWrites(row, item))
        got << qMakePair(w.byte, int(w.value));
    // The order of the writes is compared too: the high byte 39 comes before the low byte 44.
    QCOMPARE(got, writes);
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(TestGlbTables)
#include "tst_glbtables.moc"

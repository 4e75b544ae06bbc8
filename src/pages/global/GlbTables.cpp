/*
 * Translates between the stored bytes of the global settings and the texts and row numbers that
 * show them. A table built on first use describes the MIDI parameters, and captions, cells and
 * in-use answers all go through MidiParamAt to reach it; a constant table gives each OTHERS row
 * its title and byte. A popup's row number is the stored byte itself, except for the scroll limit
 * (one less), the presets per song (three less) and Max.Bank (split over two bytes). Item order is
 * therefore part of the data format: moving an item changes what stored bytes mean.
 */
#include "pages/global/GlbTables.h"

#include "model/Text.h"

#include <array>

namespace glb {

// The range is tested at 64 bits before the cast, so a wide value cannot wrap into a valid row.
// With 16 rows, 15 stays 15 while 16 and -2 give -1.
int RowIn(int64_t v, int64_t n)
{
    return v >= 0 && v < n ? static_cast<int>(v) : -1;
}

QString WordAt(const QStringList& words, int64_t v)
{
    const int i = RowIn(v, words.size());
    return i >= 0 ? words[i] : Unknown();
}

QString Unknown()
{
    return QStringLiteral("---");
}

namespace {

// first..last, each with at least `digits` digits, then `tail` if given.
QStringList Numbers(int first, int last, int digits, const QString& suffix = {}, const QString& tail = {})
{
    QStringList out;
    out.reserve(last - first + 2);
    for (int n = first; n <= last; ++n)
        out << Module1::Digits(n, digits) + suffix;
    // The tail takes the row after the last number: 1 to 16 with "None" puts "None" at row 16, and
    // 0 to 127 puts it at row 128.
    if (!tail.isEmpty())
        out << tail;
    return out;
}

QStringList Words(std::initializer_list<const char*> words)
{
    QStringList out;
    for (const char* w : words)
        out << QString::fromLatin1(w);
    return out;
}

}  // namespace

// ---- MIDI settings ----------------------------------------------------------------

QString MidiRowTitle(int row)
{
    static const QStringList titles =
        Words({"  In/OUT/Dup.PC", "  Time Clock", "  Tempo CC", "  XPDL.1", "  XPDL.2", "  XPDL"});
    return row >= 0 && row < MidiRows ? titles[row] : QString();
}

namespace {

// An empty optional marks a column without a parameter. The inner index is the popup number less
// one.
struct MidiTable {
    std::array<std::array<std::optional<MidiParam>, 4>, MidiRows> at;

    MidiTable()
    {
        const QStringList values = Numbers(0, 127, 3, {}, QStringLiteral("None"));
        const QStringList sources = Words({"Expression", "Switches-NO", "Switches-NC", "Disabled"});
        const QStringList onOff = Words({"Disabled", "Enabled"});
        // The items serve as cell words too, so popup and cell read alike; Send spells its two
        // lists out because they differ.
        auto word = [](int byte, const char* caption, const QStringList& items) {
            return MidiParam{byte, caption, MidiKind::Word, items, items};
        };
        auto number = [&](int byte, const char* caption) {
            return MidiParam{byte, caption, MidiKind::Number, values, {}};
        };
        // The item list stays empty because the titles can change while this table cannot;
        // MidiItems and MidiCell take them from their caller.
        auto device = [](int byte) { return MidiParam{byte, "Device", MidiKind::Device, {}, {}}; };

        at[0] = {word(0, "In Port", Words({"MIDI In", "USB"})),
                 word(1, "In Channel", Numbers(1, 16, 2, {}, QStringLiteral("None"))),
                 word(2, "Out/Thru", Words({"Out", "Thru"})), word(3, "Dup PC", Words({"Send", "Skip"}))};
        // The list has always written "MIDI Out" where the popup offers "MIDI OUT".
        at[1][0] = MidiParam{4, "Send", MidiKind::Word, Words({"Disabled", "MIDI OUT", "USB"}),
                             Words({"Disabled", "MIDI Out", "USB"})};
        at[1][1] = word(5, "Receive", onOff);
        at[2] = {device(6), number(7, "CC#"), number(8, "On.Value"), number(9, "Off.Value")};
        // Pedal 0 takes bytes 10 to 12 and pedal 1 bytes 13 to 15, as source, device and CC#.
        // PedalSourceByte repeats the two source bytes and must change along with this. The fourth
        // column stays empty.
        for (int pedal = 0; pedal < 2; ++pedal) {
            const int first = 10 + 3 * pedal;
            at[3 + pedal][0] = word(first, "Source", sources);
            at[3 + pedal][1] = device(first + 1);
            at[3 + pedal][2] = number(first + 2, "CC#");
        }
        at[5][0] = MidiParam{16, "XPDL Rate", MidiKind::Rate, Numbers(0, 49, 2, QStringLiteral("ms")), {}};
    }
};

}  // namespace

// The pointer leads into a static table, so callers may keep it, and the table is never changed
// after it is built.
const MidiParam* MidiParamAt(int row, int column)
{
    static const MidiTable table;
    if (row < 0 || row >= MidiRows || column < 1 || column > 4)
        return nullptr;
    const std::optional<MidiParam>& p = table.at[row][column - 1];
    return p ? &*p : nullptr;
}

// Gives 1 for the Tempo CC row, 2 for the two pedal rows and -1 for the others.
int MidiDeviceColumn(int row)
{
    for (int column = 1; column <= 4; ++column) {
        const MidiParam* p = MidiParamAt(row, column);
        if (p && p->kind == MidiKind::Device)
            return column;
    }
    return -1;
}

int PedalSourceByte(int row)
{
    return row == 3 ? 10 : row == 4 ? 13 : -1;
}

// The parameter check comes first, so true also promises that MidiParamAt is not null, and callers
// dereference it on that promise. Source 0 is "Expression", the first source item. With byte 10 at
// 2, row 3 keeps column 1 and loses columns 2 and 3.
bool MidiInUse(int row, int column, const uint8_t* glb)
{
    if (!MidiParamAt(row, column))
        return false;
    const int source = PedalSourceByte(row);
    return source < 0 || glb[source] == 0 || column == 1;
}

QString MidiCaption(int row, int column, const uint8_t* glb)
{
    return MidiInUse(row, column, glb) ? QString::fromLatin1(MidiParamAt(row, column)->caption)
                                       : QStringLiteral("Null");
}

QStringList MidiItems(const MidiParam& p, const QStringList& devices)
{
    return p.kind == MidiKind::Device ? devices : p.items;
}

// Row 0, column 2 with byte 1 holding 4 picks the word "05" and gives "In Channel (05)".
QString MidiCell(int row, int column, const uint8_t* glb, const QStringList& devices)
{
    if (!MidiInUse(row, column, glb))
        return QString();
    const MidiParam& p = *MidiParamAt(row, column);
    const uint8_t v = glb[p.byte];
    QString value;
    switch (p.kind) {
    case MidiKind::Word: value = WordAt(p.words, v); break;
    // Every byte from 128 up reads "None" here, while the popup has a "None" row for 128 alone.
    case MidiKind::Number: value = v < 128 ? Module1::Digits(v, 3) : QStringLiteral("None"); break;
    case MidiKind::Device: value = WordAt(devices, v); break;
    // The number is written without a range check: 60 reads "60ms", though the popup ends at
    // "49ms".
    case MidiKind::Rate: value = Module1::Digits(v, 2) + QStringLiteral("ms"); break;
    }
    return MidiCellFromItem(p, value);
}

// The full fill and a popup choice both end here, which keeps their cells in the same form.
QString MidiCellFromItem(const MidiParam& p, const QString& itemText)
{
    return p.Label() + QLatin1Char('(') + itemText + QLatin1Char(')');
}

// ---- devices ------------------------------------------------------------------------

QString DevRowTitle(int d)
{
    return QStringLiteral("  Dev.") + Module1::Digits(d + 1, 2);
}

const QStringList& DevPortItems()
{
    static const QStringList items = Words({"MIDI OUT", "USB"});
    return items;
}

const QStringList& DevChannelItems()
{
    static const QStringList items = Numbers(1, 16, 2, {}, QStringLiteral("None"));
    return items;
}

const QStringList& DevOffsetItems()
{
    static const QStringList items = Words({"0", "1"});
    return items;
}

// Any nonzero byte counts as 1, so the shown limits move by one step at most.
int DevOffsetAdded(uint8_t offsetByte)
{
    return offsetByte != 0 ? 1 : 0;
}

QStringList DevScrollItems(uint8_t offsetByte)
{
    const int o = DevOffsetAdded(offsetByte);
    return Numbers(1 + o, 127 + o, 1);
}

// The sum is an int and cannot wrap at 255: limit 127 with the offset on reads "128".
QString DevScrollCell(uint8_t scroll, uint8_t offsetByte)
{
    return Module1::Digits(scroll + DevOffsetAdded(offsetByte), 3);
}

// A limit of 0, or one above 127, has no row and gives -1.
int DevScrollRow(uint8_t scroll)
{
    return RowIn(int64_t(scroll) - 1, 127);
}

QString DevCell(int column, const uint8_t* record, const QString& title)
{
    switch (column) {
    case 1: return title;
    case 2: return WordAt(DevPortItems(), record[dev::Port]);
    case 3: return WordAt(DevChannelItems(), record[dev::Channel]);
    case 4: return WordAt(DevOffsetItems(), record[dev::Offset]);
    case 5: return DevScrollCell(record[dev::Scroll], record[dev::Offset]);
    default: return QString();
    }
}

// ---- SysEx messages ---------------------------------------------------------------

QString SysRowTitle(int m)
{
    return QStringLiteral("  SysEx.") + Module1::Digits(m + 1, 2);
}

// Upper case matters, because SysEntry takes only A to F when the cell text is read back: 10 shows
// as "0A".
QString SysCell(uint8_t b)
{
    if (b > 127)
        return QStringLiteral("--");
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// "5A" gives 5 * 16 + 10 = 90. A first digit of at most 7 keeps typed values within 127, so they
// never meet the 128 of an empty byte. Lower case letters are refused.
std::optional<uint8_t> SysEntry(const QString& text)
{
    if (text == QLatin1String("--"))
        return uint8_t{128};
    // The length first: an empty or one-character entry has no second digit.
    if (text.size() != 2)
        return std::nullopt;
    const char16_t high = text[0].unicode();
    const char16_t low = text[1].unicode();
    if (high < u'0' || high > u'7')
        return std::nullopt;
    int lowValue;
    if (low >= u'0' && low <= u'9')
        lowValue = low - u'0';
    else if (low >= u'A' && low <= u'F')
        lowValue = low - u'A' + 10;
    else
        return std::nullopt;
    return static_cast<uint8_t>((high - u'0') * 16 + lowValue);
}

// Eight messages share a row of 128 bytes: message 13, byte 3 lies at row 1, column 5 * 16 + 3 =
// 83.
SysPlace SysAt(int m, int j)
{
    return {m / 8, (m % 8) * SysBytes + j};
}

// ---- OTHERS -------------------------------------------------------------------------

namespace {

struct OthRow {
    const char* title;
    int byte;  // the byte the row's choice writes (Max.Bank: its low byte)
};

// Rows 9 to 11 are out of byte order: Hold Switch Time, Hold Switch Scroll, LCD Brightness.
constexpr OthRow OthTable[OthRows] = {
    {"Operation Mode", 40},   {"2nd Press Preset", 41}, {"Sw1-2/Sw2-3 for Bank", 42},
    {"Preset/BankSong", Module1::records::global::PresetsPerSong}, {"Max.Bank", 44}, {"Max.Page Scroll", 45},
    {"Max.Page Execute", 46}, {"Page Display", 47},     {"Switch Display", 48},
    {"Hold Switch Time", 50}, {"Hold Switch Scroll", 51}, {"LCD Brightness", 49},
};

constexpr int MaxBankRow = 4;
// The high byte of Max.Bank lies apart from its low byte, which is the one in OthTable.
constexpr int MaxBankHigh = 39;

}  // namespace

QString OthRowTitle(int row)
{
    return QStringLiteral("  ") + OthCaption(row);
}

QString OthCaption(int row)
{
    return row >= 0 && row < OthRows ? QString::fromLatin1(OthTable[row].title) : QString();
}

// The position of an item is what OthWrites stores, apart from the two rows it converts.
QStringList OthItems(int row, const QStringList& setlists)
{
    switch (row) {
    case 0: return QStringList{QStringLiteral("Preset")} + setlists;
    case 1: return Words({"None", "Global Preset"});
    case 2: return Words({"None", "Page.1", "All Page"});
    // Item 0 means 3 presets; OthStoredItem and OthWrites use the same 3 and must change with this
    // start.
    case 3: return Numbers(3, 6, 1);
    case 4: return Numbers(1, 300, 3);
    case 5:
    case 6: return Numbers(1, 8, 1);
    case 7:
    case 8: return Words({"Disabled", "Enabled"});
    // The suffix supplies the hundreds: byte 0 reads "1000 msec", byte 5 "1500 msec" and byte 20
    // "3000 msec".
    case 9: return Numbers(10, 30, 1, QStringLiteral("00 msec"));
    // Enabled comes first here, so byte 0 means enabled, the reverse of rows 7 and 8.
    case 10: return Words({"Enabled", "Disabled"});
    case 11: return Numbers(0, 9, 1);
    default: return {};
    }
}

// The result is signed and wide so that odd bytes stay visible as out of range: a presets-per-song
// byte of 2 gives -1, which shows as Unknown(). For Max.Bank, bytes 1 and 43 give 256 + 43 = 299,
// the item "300".
int64_t OthStoredItem(int row, const uint8_t* glb)
{
    if (row < 0 || row >= OthRows)
        return -1;
    if (row == MaxBankRow)
        return 256 * int64_t(glb[MaxBankHigh]) + glb[OthTable[row].byte];
    if (row == OthPerSongRow)
        return int64_t(glb[OthTable[row].byte]) - 3;
    return glb[OthTable[row].byte];
}

QString OthCell(int row, const uint8_t* glb, const QStringList& setlists)
{
    // The item's own text, as a choice writes it; stored bytes no item stands
    // for show the one fallback.
    return WordAt(OthItems(row, setlists), OthStoredItem(row, glb));
}

// The inverse of OthStoredItem: Max.Bank item 299 writes 1 and 43, and presets-per-song item 0
// writes 3. The item is not checked against the length of the row's list, so the caller must pass
// a row that came from the popup.
std::vector<ByteWrite> OthWrites(int row, int item)
{
    if (row < 0 || row >= OthRows || item < 0)
        return {};
    if (row == MaxBankRow)
        return {{MaxBankHigh, uint8_t(item / 256)}, {OthTable[row].byte, uint8_t(item % 256)}};
    if (row == OthPerSongRow)
        return {{OthTable[row].byte, uint8_t(item + 3)}};
    return {{OthTable[row].byte, uint8_t(item)}};
}

}  // namespace glb

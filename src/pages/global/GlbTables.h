#pragma once
// What the global page shows and stores, decided without widgets: the cell
// texts of its four lists, the items of its popups and which item a stored
// byte selects, which MIDI popups a row uses, the bytes an OTHERS choice
// writes and the SysEx entry rule. The page only applies these.
//
// Stored bytes come from data files and the unit unchecked: every one used as
// an index goes through RowIn, and a byte without a text shows Unknown().
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Records.h"

namespace glb {

// v as a row of a list of n rows, or -1 (no row).
int RowIn(int64_t v, int64_t n);
// words[v], or Unknown() when v has no word.
QString WordAt(const QStringList& words, int64_t v);
// The text shown for a stored value that has no text of its own.
QString Unknown();

// One byte of the data image to write: DataGlb[byte] = value.
struct ByteWrite {
    int byte;
    uint8_t value;
    bool operator==(const ByteWrite&) const = default;
};

// ---- MIDI settings: DataGlb bytes 0..16 in six rows of up to four parameters ----
inline constexpr int MidiRows = 6;
QString MidiRowTitle(int row);  // "  In/OUT/Dup.PC" ...

enum class MidiKind { Word, Number, Device, Rate };

// Parameter `column` (1..4, also the popup number) of a MIDI row.
struct MidiParam {
    int byte;          // DataGlb byte
    const char* caption;  // popup caption ("In Port")
    MidiKind kind;
    QStringList items;  // popup items; empty for Device (the titles come from the image)
    QStringList words;  // Word cells: the value words (differ from the items only for Send)
    QString Label() const { return QString::fromLatin1(caption) + QLatin1Char(' '); }
};
// Nullptr where the row has no parameter in that column.
const MidiParam* MidiParamAt(int row, int column);
// The column of a row's Device parameter (whose items are the device
// titles), or -1 for a row without one.
int MidiDeviceColumn(int row);
// The source byte of an expression pedal row (10, 13), or -1 for other rows.
int PedalSourceByte(int row);
// Whether popup `column` edits something on `row` now: a pedal whose source
// is not Expression uses its Source popup alone.
bool MidiInUse(int row, int column, const uint8_t* glb);
// The caption of popup `column` for `row` now: the parameter's, or "Null".
QString MidiCaption(int row, int column, const uint8_t* glb);
// The items of a parameter's popup; `devices` are the 16 device titles.
QStringList MidiItems(const MidiParam& p, const QStringList& devices);
// The cell for the parameter at (row, column) as the full fill writes it; ""
// for a cell that shows nothing (no parameter, or a pedal not on Expression).
QString MidiCell(int row, int column, const uint8_t* glb, const QStringList& devices);
// The cell after a choice in its popup: the label and the item text.
QString MidiCellFromItem(const MidiParam& p, const QString& itemText);

// ---- devices: DataDevTtl and the 8-byte records of DataDevInfo ----
inline constexpr int Devices = 16;
// A device's record in DataDevInfo: Bytes bytes from Record(d), the first
// four edited by the page.
namespace dev = Module1::records::device;
QString DevRowTitle(int d);  // "  Dev.01" ...
const QStringList& DevPortItems();
const QStringList& DevChannelItems();
const QStringList& DevOffsetItems();
// The offset a record's offset byte adds to the shown scroll limit (0 or 1).
int DevOffsetAdded(uint8_t offsetByte);
// The 127 scroll limit rows for an offset byte: 1 + offset .. 127 + offset.
QStringList DevScrollItems(uint8_t offsetByte);
// The list cell of a scroll limit: value + offset in three digits.
QString DevScrollCell(uint8_t scroll, uint8_t offsetByte);
// The scroll limit popup row of a stored limit (limit - 1), or -1.
int DevScrollRow(uint8_t scroll);
// Cell `column` (1..5) of device row d; `title` is its trimmed title.
QString DevCell(int column, const uint8_t* record, const QString& title);

// ---- SysEx messages: DataSys, 80 messages of 16 bytes ----
inline constexpr int SysMessages = 80;
inline constexpr int SysBytes = 16;
QString SysRowTitle(int m);  // "  SysEx.01" ...
// "00".."7F", or "--" for a byte above 127 (128 marks an empty byte).
QString SysCell(uint8_t b);
// An entry typed into a byte cell: "--" is 128; two characters, the first
// 0..7 and the second 0..9 or A..F, give their value; anything else is none.
std::optional<uint8_t> SysEntry(const QString& text);
struct SysPlace {
    int row;
    int column;
    bool operator==(const SysPlace&) const = default;
};
// Where byte j of message m lies in DataSys.
SysPlace SysAt(int m, int j);

// ---- OTHERS: DataGlb bytes 39..51 in twelve rows ----
inline constexpr int OthRows = 12;
inline constexpr int Setlists = Module1::records::SetlistCount;  // the titles Operation Mode offers
inline constexpr int OthPerSongRow = 3;  // Preset/BankSong: the presets per song
QString OthRowTitle(int row);  // "  Operation Mode" ...
QString OthCaption(int row);   // the title without its two blanks
// The popup items of a row; `setlists` are the 64 setlist titles.
QStringList OthItems(int row, const QStringList& setlists);
// The item the stored bytes stand for (may be out of the items' range).
int64_t OthStoredItem(int row, const uint8_t* glb);
// The value cell of a row as the full fill writes it.
QString OthCell(int row, const uint8_t* glb, const QStringList& setlists);
// The bytes a choice of item i on a row writes (Max.Bank writes two).
std::vector<ByteWrite> OthWrites(int row, int item);

}  // namespace glb

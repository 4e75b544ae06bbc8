#pragma once
// What the song and setlist page shows for the stored bytes, and how its
// drags move them: plain functions, no widgets, so the page's handlers only
// fill controls and write the bytes these decide.
//
// Stored numbers come from data files and the unit and may hold anything:
// every lookup here turns a number that names no row into -1 (no selection)
// or a placeholder text, never an index outside a table.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/Records.h"

namespace songs {

inline constexpr int SongCount = Module1::records::SongCount;
inline constexpr int PresetCount = Module1::records::PresetCount;  // the global preset has no row
inline constexpr int SetlistCount = Module1::records::SetlistCount;
inline constexpr int SongSlots = Module1::records::setlist::Slots;
inline constexpr int PresetSlots = Module1::records::song::Slots;

// The presets-per-song count byte, limited to the slots a song record holds.
int SlotsInUse(uint8_t countByte);

// A slot's number, high byte first, and back.
inline int64_t SlotNumber(uint8_t high, uint8_t low) { return int64_t(high) * 256 + low; }
inline int64_t SlotNumber(const uint8_t* slot) { return SlotNumber(slot[0], slot[1]); }
inline void StoreNumber(uint8_t* slot, int n)
{
    slot[0] = static_cast<uint8_t>(n / 256);
    slot[1] = static_cast<uint8_t>(n % 256);
}

// The first byte of preset slot `slot` of a song record, and of song slot
// `slot` of a setlist record; the caller keeps `slot` within the record's slots.
inline uint8_t* PresetSlotAt(uint8_t* song, int64_t slot)
{
    return song + Module1::records::song::SlotBytes * slot;
}
inline uint8_t* SongSlotAt(uint8_t* setlist, int64_t slot)
{
    return setlist + Module1::records::setlist::SlotBytes * slot;
}
// A preset slot's tempo code, after its number.
inline constexpr int SlotTempo = Module1::records::song::SlotTempo;

// The row naming a stored number, or -1 when it names none.
int PresetRow(int64_t p);
int SongRow(int64_t s);
int SetlistRow(int64_t t);

// The rows of the four number-and-title lists.
QStringList SongListRow(int s, const QString& title);     // " S.001" | title
QStringList PresetListRow(int p, const QString& title);   // " P.001" | title
QStringList SetlistListRow(int t, const QString& title);  // " S.01"  | title

// Column 0 of the slot lists: " P.1" (no leading zeros); " S.001" or " S.01".
QString PresetSlotLabel(int slot);
QString SongSlotLabel(int slot, int digits);

// Column 1 of the slot lists: " = (P.005)  Title", " = (S.012)  Title".
// A number that names no preset or song shows the placeholder " = (P.---)"
// or " = (S.---)" and no title.
QString PresetSlotText(int64_t p, const QString& title);
QString SongSlotText(int64_t s, const QString& title);

// A drag's move: entry `from` taken out and put back at index `to`, the
// entries between moving one place towards `from`. Entries are `width` bytes,
// `stride` bytes apart (a record's row, or a slot within a record), `count`
// of them. Nothing moves, and the result is false, unless both rows lie in
// 0..count-1 and differ.
bool MoveEntry(uint8_t* first, int stride, int width, int count, int64_t from, int64_t to);

}  // namespace songs

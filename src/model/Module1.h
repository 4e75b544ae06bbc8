#pragma once
// The program's shared state: the data image (ten byte tables, one per area of
// the unit's memory), the title arrays derived from it, the flags and the copy
// handshake values, and the helpers the pages use on packed bytes.
//
// Arrays are declared with one spare row / column beyond their used range, as
// the unit's own editor always did; the spare parts are never written.

#include <QString>
#include <cstdint>
#include <vector>

#include "model/Records.h"

namespace Module1 {

// ---- the data image -------------------------------------------------------
extern uint8_t DataPst[records::PresetRows + 1][129];    // area 0: the presets, then the global preset
extern uint8_t DataSng[records::SongCount + 1][65];      // area 1
extern uint8_t DataSet[records::SetlistCount + 1][129];  // area 2
extern uint8_t DataSw[records::SwitchCount + 1][129];    // area 3: row = page * 9 + switch
extern uint8_t DataPgTtl[129];      // area 4: 8 page titles of 16 bytes
extern uint8_t DataSys[records::SysExCount / records::sysex::PerItem + 1][129];  // area 5: rows of 8 messages
extern uint8_t DataDevTtl[257];     // area 6: 16 device titles (two items of 128)
extern uint8_t DataDevInfo[129];    // area 7: 16 device records of 8 bytes
extern uint8_t DataGlb[65];         // area 8: global settings
extern uint8_t DataSec[65];         // area 9: service data (never dumped)

// ---- derived from the image ----------------------------------------------
// 0..870 used; the unit's own editor declared it a hundred entries longer,
// and the spare ones stay empty.
extern QString TtlPst[972];
extern QString TtlSng[records::SongCount + 1];
extern QString TtlSet[records::SetlistCount + 1];
extern QString TtlSw[records::SwitchPages + 1][records::SwitchesPerPage + 1];
extern QString TtlPg[17];           // 0..7
extern QString TtlDev[records::DeviceCount + 1];
extern int64_t DevOffSet[records::DeviceCount + 1];
extern int64_t BcdNum[3];

// ---- data file buffers ----------------------------------------------------
inline constexpr int BufferSize = 300001;
extern uint8_t BufferOut[BufferSize];
extern uint8_t BufferIn[BufferSize];

// ---- flags and copy handshake ---------------------------------------------
extern int64_t ForceQuit;
extern int64_t OutOfFw;
extern int64_t ChkBitError;
extern int64_t ChkBitData;
extern int64_t CopyWhat;
extern int64_t CopyArea;
extern int64_t CopyAdd;
extern int64_t CopyDone;

// What the copy dialog is asked to copy (CopyWhat).
enum CopyKind : int64_t { CopyPreset = 0, CopySong = 1, CopySetlist = 2, CopySwitch = 3 };
// The part of a preset a copy moves (CopyArea).
enum CopyPart : int64_t { CopyAll = 0, CopyIa = 1, CopyMidi = 2, CopyTitle = 3 };
// The dialog's answer (CopyDone): none yet, cancelled, or a row chosen.
inline constexpr int64_t CopyPending = 0;
inline constexpr int64_t CopyCancelled = 1;
inline constexpr int64_t CopyConfirmed = 2;
// How often a page's copy timer looks for the answer, in ms.
inline constexpr int CopyPollMs = 50;

// ---- the area structure shared by the unit link and the data file ----------
struct AreaInfo {
    int area;
    int items;          // items in the area
    int bytesPerItem;   // 128 or 64
    int blocksPerItem;  // 64-byte blocks per item
};
using records::AreaCount;
inline constexpr AreaInfo Areas[AreaCount] = {
    {records::AreaPreset, records::PresetRows, 128, 2},
    {records::AreaSong, records::SongCount, 64, 1},
    {records::AreaSetlist, records::SetlistCount, 128, 2},
    {records::AreaSwitch, records::SwitchCount, 128, 2},
    {records::AreaPageTitle, 1, 128, 2},
    {records::AreaSysEx, records::SysExCount / records::sysex::PerItem, 128, 2},
    {records::AreaDeviceTitle, 2, 128, 2},
    {records::AreaDeviceInfo, 1, 128, 2},
    {records::AreaGlobal, 1, 64, 1},
    {records::AreaService, 1, 64, 1},
};
static_assert([] {
    for (int a = 0; a < AreaCount; ++a)
        if (Areas[a].area != a)
            return false;
    return true;
}());
inline constexpr int TotalItems = 1893;
inline constexpr int TotalBlocks = 2914;
inline constexpr int ImageBytes = TotalBlocks * 64;  // 186,496

// The bytes of item `item` of area `area` (bytesPerItem of them), or nullptr
// when either number is outside the area table.
uint8_t* AreaItem(int area, int item);

// Typed forms of AreaItem for the pages, which keep their rows as int64_t and
// take them from files and the unit: each answers nullptr for a row, record
// or byte outside its table, however large or negative the number.
//
// Item `item` of an area (a whole preset, song, setlist or switch record, a
// row of SysEx messages), and byte `offset` of it (0..bytesPerItem-1).
uint8_t* RecordAt(records::Area area, int64_t item);
uint8_t* RecordByteAt(records::Area area, int64_t item, int64_t offset);
// The tables that hold several records in one item.
uint8_t* DeviceRecordAt(int64_t device);  // device 0..15: its device::Bytes bytes
uint8_t* DeviceTitleAt(int64_t device);   // device 0..15: its TitleBytes title bytes
uint8_t* PageTitleAt(int64_t page);       // switch page 0..7: its TitleBytes title bytes
uint8_t* GlobalByteAt(int64_t byte);      // byte 0..63 of the global record
uint8_t* SysExByteAt(int64_t row, int64_t column);  // row 0..9 of eight messages, byte 0..127

// The whole used image in area / item / block order (ImageBytes bytes), and
// back. Used to put an image back after a failed load and by tests.
std::vector<uint8_t> SnapshotImage();
void RestoreImage(const std::vector<uint8_t>& image);

// ---- helpers ----------------------------------------------------------------
bool BitTest(int64_t v, int64_t b);
int64_t BitSet(int64_t v, int64_t b);
int64_t BitClear(int64_t v, int64_t b);
int64_t NibCapL(int64_t v);
int64_t NibCapH(int64_t v);
int64_t NibSum(int64_t h, int64_t l);
void BcdConv(int64_t n);
// Title of device d, trimmed; "" for d outside 0..15 (read from no table).
QString DevTtlRtn(int64_t d);

// Title text of a 16-byte title field: Latin-1, one byte one character,
// white space trimmed at both ends.
QString TitleText(const uint8_t* field);
// Title character rule: `text` padded with blanks to 16 characters; a character
// 32..122 is stored as is, any other as '*'. Writes exactly 16 bytes: of a
// longer text only its first 16 characters.
void StoreTitle(uint8_t* field, const QString& text);

// The factory default image (writes every used byte of the ten tables).
void DataDefault();
// Rebuilds the title arrays and DevOffSet from the image.
void ReadTtl();

// Tests only: every value back to its start-up state (bytes 0, titles empty).
void ResetForTests();

}  // namespace Module1

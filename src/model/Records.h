#pragma once
// Where things lie in the records of the data image, named once for the
// defaults, the pages and the copies alike.

namespace Module1::records {

// The ten areas of the data image, numbered as the unit and the data file
// number them.
enum Area : int {
    AreaPreset = 0,
    AreaSong = 1,
    AreaSetlist = 2,
    AreaSwitch = 3,
    AreaPageTitle = 4,
    AreaSysEx = 5,
    AreaDeviceTitle = 6,
    AreaDeviceInfo = 7,
    AreaGlobal = 8,
    AreaService = 9,
};
inline constexpr int AreaCount = 10;

// How many records the image holds of each kind.
inline constexpr int PresetCount = 870;             // presets 0..869
inline constexpr int GlobalPreset = PresetCount;    // record 870
inline constexpr int PresetRows = PresetCount + 1;  // the presets and the global preset
inline constexpr int SongCount = 870;
inline constexpr int SetlistCount = 64;
inline constexpr int SwitchPages = 8;
inline constexpr int SwitchesPerPage = 9;
inline constexpr int SwitchCount = SwitchPages * SwitchesPerPage;  // 72; row = page * 9 + switch
inline constexpr int DeviceCount = 16;
inline constexpr int SysExCount = 80;               // ten rows of eight

// A title is 16 bytes padded with blanks; a character 32..122 is kept as it
// is, any other is stored as '*' (and cleaned to a blank when read from a file).
inline constexpr int TitleBytes = 16;
inline constexpr int TitleFirstChar = 32;
inline constexpr int TitleLastChar = 122;
inline constexpr bool TitleChar(int c) { return c >= TitleFirstChar && c <= TitleLastChar; }

// A tempo code (BpmCode), as presets and song slots store it.
namespace tempo {
inline constexpr int Global = 39;
inline constexpr int First = 40;  // the tempos 40..209
inline constexpr int Last = 209;
inline constexpr int Same = 210;
inline constexpr int None = 211;
}  // namespace tempo

// A preset record (DataPst row): the IA combination, the MIDI messages, the
// tempo and the title.
namespace preset {
inline constexpr int Bytes = 128;
inline constexpr int Midi = 16;             // 16 MIDI messages of three bytes
inline constexpr int MidiSlots = 16;
inline constexpr int MidiSlotBytes = 3;
inline constexpr int Pedals = 64;           // two pedals of six settings
inline constexpr int PedalSettings = 6;
inline constexpr int Pedal(int pedal, int setting) { return Pedals + PedalSettings * pedal + setting; }
inline constexpr int Tempo = 76;
inline constexpr int Title = 78;
inline constexpr int CopyLast = Title + TitleBytes - 1;  // a copy moves bytes 0..93
}  // namespace preset

// A song record (DataSng row): six preset slots of three bytes (number high,
// low, tempo code), then the title.
namespace song {
inline constexpr int Bytes = 64;
inline constexpr int Slots = 6;
inline constexpr int SlotBytes = 3;
inline constexpr int SlotTempo = 2;                     // within a slot
inline constexpr int Title = Slots * SlotBytes;         // 18
inline constexpr int CopyBytes = Title + TitleBytes;    // 34
}  // namespace song

// A setlist record (DataSet row): 56 song slots of two bytes, then the title.
namespace setlist {
inline constexpr int Bytes = 128;
inline constexpr int Slots = 56;
inline constexpr int SlotBytes = 2;
inline constexpr int Title = Slots * SlotBytes;         // 112
inline constexpr int CopyBytes = Bytes;
}  // namespace setlist

// A switch record (DataSw row): the Normal and Hold press sections, then the
// title.
namespace switches {
inline constexpr int Bytes = 128;
inline constexpr int HoldBase = 56;
inline constexpr int Midi = 8;              // within a section: 12 MIDI messages of four bytes
inline constexpr int MidiSlots = 12;
inline constexpr int MidiSlotBytes = 4;
inline constexpr int Title = 112;
inline constexpr int CopyBytes = Bytes;

// The type byte at the start of a press section.
enum Type : int {
    TypeNone = 0,
    TypePreset = 1,
    TypeIa = 2,
    TypeTapTempo = 3,
    TypeIaStore = 4,
    TypeGotoPage = 5,
    TypePagePlus = 6,
    TypePageMinus = 7,
    TypeBankPlus = 8,
    TypeBankMinus = 9,
    TypeIncPlus = 10,
    TypeIncMinus = 11,
    TypePstBpmPlus = 12,
    TypePstBpmMinus = 13,
};
inline constexpr int TypeCount = 14;
}  // namespace switches

// The SysEx messages (DataSys): 16 bytes each, 128 marking an empty byte.
namespace sysex {
inline constexpr int Bytes = 16;
inline constexpr int PerItem = 8;
inline constexpr int Empty = 128;
}  // namespace sysex

// The global settings record (DataGlb).
namespace global {
inline constexpr int PresetsPerSong = 43;   // the Preset/BankSong setting
}  // namespace global

// A device record (DataDevInfo): eight bytes per device.
namespace device {
inline constexpr int Bytes = 8;
inline constexpr int Port = 0;
inline constexpr int Channel = 1;
inline constexpr int Offset = 2;            // PC# offset, 0 or 1
inline constexpr int Scroll = 3;            // max. scroll PC#, without the offset
inline constexpr int Record(long long d) { return static_cast<int>(Bytes * d); }
}  // namespace device

// The eight page titles and the 16 device titles: 16 bytes each.
inline constexpr int PageTitle(int page) { return TitleBytes * page; }
inline constexpr int DeviceTitle(int device) { return TitleBytes * device; }

}  // namespace Module1::records

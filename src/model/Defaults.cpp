/*
 * Fills the data image with its factory contents and derives the title arrays from an image.
 * DataDefault writes straight into the shared tables, for the most part clearing a record and then
 * setting the bytes that differ. Title numbers pass through BcdConv, which leaves its digits in
 * the shared BcdNum, so they must be stored before the next conversion. The title arrays do not
 * follow by themselves: ReadTtl has to run after the image has changed.
 */
#include "model/Module1.h"
#include "model/Records.h"

#include <cstring>

namespace Module1 {

using namespace records;

namespace {

// Copies the characters without the closing zero, so whatever the field holds after them stays.
// The caller must make sure that the text fits.
void PutText(uint8_t* dst, const char* text)
{
    std::memcpy(dst, text, std::strlen(text));
}

// 48 is the character 0, so digit 7 becomes 55; only 0..9 give a digit.
void PutDigit(uint8_t* dst, int64_t digit)
{
    *dst = static_cast<uint8_t>(48 + digit);
}

using namespace records::switches;

// Leading bytes of the two press sections: normal goes to record bytes 0..4, hold to 56..59. The
// rest of both sections stays zero.
struct SwitchDefault {
    uint8_t normal[5];  // type, parameter, byte 2, LED colour, IA display entry 1
    uint8_t hold[4];    // type, parameter, byte 58, LED colour
    const char* title;
};

// Switches 1..5 of pages 1..3 (records 0..4, 9..13, 18..22).
constexpr SwitchDefault SwitchDefaults[3][5] = {
    {{{TypePreset, 0, 0, 1, 0}, {TypeNone, 0, 0, 0}, "PS.1"},
     {{TypePreset, 1, 0, 1, 0}, {TypeNone, 0, 0, 0}, "PS.2"},
     {{TypePreset, 2, 0, 1, 0}, {TypeNone, 0, 0, 0}, "PS.3"},
     {{TypePagePlus, 0, 0, 3, 0}, {TypeIaStore, 0, 0, 3}, "PG+/STR"},
     {{TypeTapTempo, 0, 0, 3, 0}, {TypeNone, 0, 0, 0}, "TAP"}},
    {{{TypeIa, 0, 0, 2, 1}, {TypeNone, 0, 0, 0}, "IA.01"},
     {{TypeIa, 0, 0, 2, 2}, {TypeNone, 0, 0, 0}, "IA.02"},
     {{TypeIa, 0, 0, 2, 3}, {TypeNone, 0, 0, 0}, "IA.03"},
     {{TypePagePlus, 0, 0, 3, 0}, {TypeIaStore, 0, 0, 3}, "PG+/STR"},
     {{TypeIa, 0, 0, 2, 4}, {TypeNone, 0, 0, 0}, "IA.04"}},
    {{{TypeIa, 0, 0, 2, 5}, {TypeNone, 0, 0, 0}, "IA.05"},
     {{TypeIa, 0, 0, 2, 6}, {TypeNone, 0, 0, 0}, "IA.06"},
     {{TypePstBpmMinus, 0, 0, 3, 0}, {TypePstBpmMinus, 0, 0, 3}, "P.BPM-"},
     {{TypePagePlus, 0, 0, 3, 0}, {TypeIaStore, 0, 0, 3}, "PG+/STR"},
     {{TypePstBpmPlus, 0, 0, 3, 0}, {TypePstBpmPlus, 0, 0, 3}, "P.BPM+"}},
};
constexpr SwitchDefault NoSwitch = {{TypeNone, 0, 0, 0, 0}, {TypeNone, 0, 0, 0}, "NONAME"};

// r must be 0..71, as nothing is checked here. Record 13 is page 1, switch 4 and gets IA.04;
// record 5 is page 0, switch 5 and gets NONAME.
const SwitchDefault& SwitchDefaultOf(int r)
{
    const int page = r / SwitchesPerPage;
    const int sw = r % SwitchesPerPage;
    if (page < 3 && sw < 5)
        return SwitchDefaults[page][sw];
    // Pages 3..7 have no row in the table, but record 30 (page 3, switch 3) still gets PG+/STR, so
    // that switch sits in the same place on each page.
    if (sw == 3)
        return SwitchDefaults[0][3];
    return NoSwitch;
}

}  // namespace

void DataDefault()
{
    // Presets, then the global preset.
    for (int p = 0; p < PresetRows; ++p) {
        uint8_t* r = DataPst[p];
        std::memset(r, 0, preset::CopyLast + 1);
        std::memset(r + preset::Title, 32, TitleBytes);
        for (int pedal = 0; pedal < 2; ++pedal) {
            // Pedal 0 has bytes 64..69 and pedal 1 bytes 70..75, so the three settings land on 66,
            // 67, 69 and 72, 73, 75.
            r[preset::Pedal(pedal, 2)] = 128;  // CC#: none
            r[preset::Pedal(pedal, 3)] = 127;  // Max
            r[preset::Pedal(pedal, 5)] = 128;  // Beg: none
        }
        r[preset::Tempo] = tempo::Global;
        // Only rows 0..127 get a first MIDI message, with the row number as its second byte; later
        // rows keep zeros there.
        if (p <= 127) {
            r[16] = 16;
            r[17] = static_cast<uint8_t>(p);
        }
        if (p != GlobalPreset) {
            PutText(r + preset::Title, "Preset.");
            // Titles count from 1: row 41 converts 42 to 0, 4, 2 and reads Preset.042. The
            // highest, 870, still fits three digits.
            BcdConv(p + 1);
            PutDigit(r + preset::Title + 7, BcdNum[0]);
            PutDigit(r + preset::Title + 8, BcdNum[1]);
            PutDigit(r + preset::Title + 9, BcdNum[2]);
        } else {
            PutText(r + preset::Title, "Global.Pst");
        }
        std::memset(r + preset::CopyLast + 1, 0, preset::Bytes - preset::CopyLast - 1);
    }

    // Songs: presets 1..6 at the global tempo.
    for (int s = 0; s < SongCount; ++s) {
        uint8_t* r = DataSng[s];
        std::memset(r, 0, song::Title);
        for (int j = 0; j < song::Slots; ++j) {
            // Presets are stored counting from 0, so slot 0 holds 0 for preset 1. The high byte
            // stays 0 from the memset.
            r[song::SlotBytes * j + 1] = static_cast<uint8_t>(j);
            r[song::SlotBytes * j + song::SlotTempo] = tempo::Global;
        }
        PutText(r + song::Title, "Song.");
        BcdConv(s + 1);
        PutDigit(r + song::Title + 5, BcdNum[0]);
        PutDigit(r + song::Title + 6, BcdNum[1]);
        PutDigit(r + song::Title + 7, BcdNum[2]);
        // The title was not blanked beforehand, so the 8 bytes after the number are filled here.
        std::memset(r + song::Title + 8, 32, 8);
        std::memset(r + 34, 0, 30);
    }

    // Setlists: songs 1..56.
    for (int t = 0; t < SetlistCount; ++t) {
        uint8_t* r = DataSet[t];
        for (int j = 0; j < 56; ++j) {
            r[2 * j] = 0;
            r[2 * j + 1] = static_cast<uint8_t>(j);
        }
        PutText(r + setlist::Title, "Setlist.");
        BcdConv(t + 1);
        // The hundreds digit is left out, since the last setlist is 64.
        PutDigit(r + setlist::Title + 8, BcdNum[1]);
        PutDigit(r + setlist::Title + 9, BcdNum[2]);
        std::memset(r + setlist::Title + 10, 32, 6);
    }

    // Switches.
    for (int r = 0; r < SwitchCount; ++r) {
        std::memset(DataSw[r], 0, switches::Title);
        std::memset(DataSw[r] + switches::Title, 32, TitleBytes);
    }
    for (int r = 0; r < SwitchCount; ++r) {
        const SwitchDefault& d = SwitchDefaultOf(r);
        std::memcpy(DataSw[r], d.normal, 5);
        std::memcpy(DataSw[r] + switches::HoldBase, d.hold, 4);
        StoreTitle(DataSw[r] + switches::Title, QString::fromLatin1(d.title));
    }

    // Page titles.
    std::memset(DataPgTtl, 32, 128);
    for (int p = 0; p < SwitchPages; ++p) {
        PutText(DataPgTtl + PageTitle(p), "Page.");
        DataPgTtl[PageTitle(p) + 5] = static_cast<uint8_t>(49 + p);
    }

    // Global settings.
    std::memset(DataGlb, 0, 64);
    // Byte offset and value; bytes not listed keep the 0 set above.
    static constexpr struct { int byte; uint8_t value; } Glb[] = {
        {1, 16},  {7, 128}, {8, 127}, {10, 3}, {12, 128}, {13, 3}, {15, 128}, {16, 10},
        {39, 1},  {41, 1},  {42, 1},  {global::PresetsPerSong, 3},
        {44, 43}, {45, 2},  {46, 2},  {47, 1},
        {49, 5},  {56, 3},  {57, 255}, {60, 3}, {61, 255},
    };
    for (const auto& g : Glb)
        DataGlb[g.byte] = g.value;

    // Device titles.
    std::memset(DataDevTtl, 32, 256);
    for (int d = 0; d < DeviceCount; ++d) {
        uint8_t* t = DataDevTtl + DeviceTitle(d);
        PutText(t, "Device.");
        // Two digits for d + 1: d = 8 gives 48 and 57, so 09; d = 9 gives 49 and 48, so 10.
        t[7] = static_cast<uint8_t>(d <= 8 ? 48 : 49);
        t[8] = static_cast<uint8_t>(d <= 8 ? 49 + d : 39 + d);
    }

    // Device records: channel none, offset 1, max scroll 127; device 0 on channel 0.
    std::memset(DataDevInfo, 0, 128);
    for (int d = 0; d < DeviceCount; ++d) {
        uint8_t* r = DataDevInfo + device::Record(d);
        r[device::Channel] = 16;
        r[device::Offset] = 1;
        r[device::Scroll] = 127;
    }
    // Has to follow the loop, which sets 16 here too: the record of device 0 starts at offset 0.
    DataDevInfo[device::Channel] = 0;

    // SysEx: 128 marks an empty byte.
    for (int row = 0; row < Areas[AreaSysEx].items; ++row)
        std::memset(DataSys[row], sysex::Empty, sysex::Bytes * sysex::PerItem);

    // Service data.
    std::memset(DataSec, 0, 64);
    DataSec[0] = 80;
    DataSec[2] = 12;
}

// TitleText trims, so the arrays hold titles without their padding. Spare array entries are not
// touched.
void ReadTtl()
{
    for (int p = 0; p < PresetRows; ++p)
        TtlPst[p] = TitleText(DataPst[p] + preset::Title);
    for (int s = 0; s < SongCount; ++s)
        TtlSng[s] = TitleText(DataSng[s] + song::Title);
    for (int t = 0; t < SetlistCount; ++t)
        TtlSet[t] = TitleText(DataSet[t] + setlist::Title);
    for (int r = 0; r < SwitchCount; ++r)
        TtlSw[r / SwitchesPerPage][r % SwitchesPerPage] = TitleText(DataSw[r] + switches::Title);
    for (int g = 0; g < SwitchPages; ++g)
        TtlPg[g] = TitleText(DataPgTtl + PageTitle(g));
    for (int d = 0; d < DeviceCount; ++d)
        TtlDev[d] = TitleText(DataDevTtl + DeviceTitle(d));
    for (int d = 0; d < DeviceCount; ++d)
        DevOffSet[d] = DataDevInfo[device::Record(d) + device::Offset];
}

}  // namespace Module1

#pragma once
// What the preset page decides from stored bytes, free of widgets: popup rows
// for stored values, the IA combination's toggle rule and bit places, the
// pedals' rows and resets, the copy plan and the record move. Every stored
// byte may be anything 0..255; a value no row stands for gives row -1 (no
// selection).
#include <cstdint>
#include <optional>

#include "model/Module1.h"
#include "model/Records.h"

namespace pst {

inline constexpr int PresetRows = Module1::records::PresetRows;  // the presets and the global preset
inline constexpr int GlobalPreset = Module1::records::GlobalPreset;

// IA combination: a switch may be toggled by a preset when its Normal section
// is IA (records::switches::TypeIa) with SW Action "Latched", Pst Change "Link/Pst" and
// bit 3 clear (low nibble of byte 1 = 0).
bool CanToggle(int64_t normalType, int64_t normalParam);

// Where switch n (0..8) of page p (0..7) keeps its bit in a preset record:
// switches 1..8 are bits 0..7 of byte 2p, switch 9 is bit 0 of byte 2p + 1.
struct CombBit {
    int byte;
    int bit;
};
CombBit CombBitOf(int page, int n);

// Border and fill of a switch oval.
struct OvalLook {
    unsigned border;
    unsigned fill;
};
OvalLook CombOvalLook(bool canToggle, bool on);

// Expression pedals: setting k = 0..5 (Select, Device, CC#, Max, Min, Beg).
inline constexpr int XpdlSettings = Module1::records::preset::PedalSettings;
// What a change of Select writes into settings 1..5.
inline constexpr int64_t XpdlReset[XpdlSettings] = {0, 0, 128, 127, 0, 128};
// Rows of each setting's popup in the "Preset" state.
inline constexpr int XpdlRowCount[XpdlSettings] = {2, 16, 129, 128, 128, 129};
// The row that shows stored value v of setting k, -1 where none fits. Any
// Select other than 0 reads as "Preset".
int XpdlRow(int k, int64_t v);

}  // namespace pst

namespace pst {

// Preset copy: the bytes of part `area` (0 All 0..93, 1 IA 0..15, 2 MIDI
// 16..77, 3 Title 78..93); none for any other area.
struct ByteRange {
    int first;
    int last;
};
std::optional<ByteRange> CopyRange(int64_t area);
// Whether part `area` carries the title.
inline bool CopyCarriesTitle(int64_t area) { return area == Module1::CopyAll || area == Module1::CopyTitle; }
// Destination 0..870 is that record, 871 every record; beyond, none.
inline constexpr int AllPresets = Module1::records::PresetRows;

// What a confirmed copy moves: bytes `bytes` of record `source` onto records
// `first`..`last` (the source among them, perhaps), with the title where the
// part carries it.
struct CopyPlan {
    int source;
    int first;
    int last;
    ByteRange bytes;
    bool title;
};
// The plan for the preset list's selected row `source` and the copy dialog's
// destination and part; none where any of the three is out of range.
std::optional<CopyPlan> PlanCopy(int64_t source, int64_t destination, int64_t area);

// Moves record `from` of the preset table to `to` (both 0..870), the records
// between shifting by one; false, and nothing moved, for a row out of range.
bool MoveRecord(int64_t from, int64_t to);

}  // namespace pst

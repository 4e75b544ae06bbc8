/*
 * Turns stored preset bytes into rows, bits and colours for display, and prepares or performs
 * edits on the preset table. Nothing is kept between calls. PlanCopy builds on CopyRange and only
 * checks and describes a copy, leaving the writing to its caller, while MoveRecord rewrites the
 * records in place.
 */
#include "pages/preset/PresetRules.h"

#include <cstring>

#include "framework/Palette.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/midi/MidiSlot.h"

namespace pst {

namespace palette = fw::palette;
namespace preset = Module1::records::preset;
namespace switches = Module1::records::switches;

bool CanToggle(int64_t normalType, int64_t normalParam)
{
    // Only the low nibble counts: 0x30 passes, 0x08 does not.
    return normalType == switches::TypeIa && (normalParam & 0x0F) == 0;
}

CombBit CombBitOf(int page, int n)
{
    // n counts from 0, so on page 3 n = 7 gives byte 6, bit 7 and n = 8 gives byte 7, bit 0.
    return n <= 7 ? CombBit{2 * page, n} : CombBit{2 * page + 1, n - 8};
}

OvalLook CombOvalLook(bool canToggle, bool on)
{
    // `on` is ignored here, so a bit still set for such a switch does not light its oval.
    if (!canToggle)
        return {palette::Unused, palette::Black};
    return {palette::Toggleable, on ? palette::On : palette::Black};
}

int XpdlRow(int k, int64_t v)
{
    // Select is answered before the range test, so a stored 200 gives row 1 and not -1.
    if (k == 0)
        return v == 0 ? 0 : 1;
    // k is tested before it indexes the table. For k = 1, 15 is the last row and 16 gives -1.
    if (k < 0 || k >= XpdlSettings || v < 0 || v >= XpdlRowCount[k])
        return -1;
    return static_cast<int>(v);
}

std::optional<ByteRange> CopyRange(int64_t area)
{
    // The IA combination comes before the first MIDI slot; the MIDI part
    // runs on to the title and takes the pedals and the tempo with it.
    switch (area) {
    case Module1::CopyAll: return ByteRange{0, preset::CopyLast};
    case Module1::CopyIa: return ByteRange{0, midi::PresetSlotFirst - 1};
    case Module1::CopyMidi: return ByteRange{midi::PresetSlotFirst, preset::Title - 1};
    case Module1::CopyTitle: return ByteRange{preset::Title, preset::CopyLast};
    default: return std::nullopt;
    }
}

std::optional<CopyPlan> PlanCopy(int64_t source, int64_t destination, int64_t area)
{
    const std::optional<ByteRange> bytes = CopyRange(area);
    // The destination may equal AllPresets, the source may not: 871 is a valid target but no
    // record to read.
    if (source < 0 || source >= PresetRows || destination < 0 || destination > AllPresets || !bytes)
        return std::nullopt;
    const bool all = destination == AllPresets;
    return CopyPlan{static_cast<int>(source), all ? 0 : static_cast<int>(destination),
                    all ? GlobalPreset : static_cast<int>(destination), *bytes, CopyCarriesTitle(area)};
}

bool MoveRecord(int64_t from, int64_t to)
{
    auto at = [](int64_t r) { return Module1::RecordAt(Module1::records::AreaPreset, r); };
    uint8_t* taken = at(from);
    uint8_t* put = at(to);
    if (!taken || !put)
        return false;
    // The moved record is saved first because the first shift overwrites it. Only one loop runs:
    // from 2 to 5 it copies 3 to 2, 4 to 3, 5 to 4; from 5 to 2 it copies 4 to 5, 3 to 4, 2 to 3.
    // Each step must overwrite a row already copied, so the directions cannot be swapped. With
    // equal ends neither loop runs.
    constexpr size_t Bytes = preset::Bytes;
    uint8_t moved[Bytes];
    std::memcpy(moved, taken, Bytes);
    // Every row between the two ends is a record as well.
    for (int64_t r = from + 1; r <= to; ++r)
        std::memcpy(at(r - 1), at(r), Bytes);
    for (int64_t r = from - 1; r >= to; --r)
        std::memcpy(at(r + 1), at(r), Bytes);
    std::memcpy(put, moved, Bytes);
    return true;
}

}  // namespace pst

#include "pages/preset/PresetRules.h"

namespace pst {

int TempoRow(int64_t code)
{
    return code >= 39 && code <= 211 ? static_cast<int>(code - 39) : -1;
}

bool CanToggle(int64_t normalType, int64_t normalParam)
{
    return normalType == 2 && (normalParam & 0x0F) == 0;
}

CombBit CombBitOf(int page, int n)
{
    return n <= 7 ? CombBit{2 * page, n} : CombBit{2 * page + 1, n - 8};
}

OvalLook CombOvalLook(bool canToggle, bool on)
{
    if (!canToggle)
        return {0x222222, 0x000000};
    return {0xBBBBBB, on ? 0xFF0000u : 0x000000u};
}

int XpdlRow(int k, int64_t v)
{
    if (k == 0)
        return v == 0 ? 0 : 1;
    if (k < 0 || k >= XpdlSettings || v < 0 || v >= XpdlRowCount[k])
        return -1;
    return static_cast<int>(v);
}

}  // namespace pst

#include <cstring>

#include "model/Module1.h"

namespace pst {

std::optional<ByteRange> CopyRange(int64_t area)
{
    switch (area) {
    case 0: return ByteRange{0, 93};
    case 1: return ByteRange{0, 15};
    case 2: return ByteRange{16, 77};
    case 3: return ByteRange{78, 93};
    default: return std::nullopt;
    }
}

bool MoveRecord(int64_t from, int64_t to)
{
    if (from < 0 || from >= PresetRows || to < 0 || to >= PresetRows)
        return false;
    constexpr size_t Bytes = 128;
    uint8_t moved[Bytes];
    std::memcpy(moved, Module1::DataPst[from], Bytes);
    for (int64_t r = from + 1; r <= to; ++r)
        std::memcpy(Module1::DataPst[r - 1], Module1::DataPst[r], Bytes);
    for (int64_t r = from - 1; r >= to; --r)
        std::memcpy(Module1::DataPst[r + 1], Module1::DataPst[r], Bytes);
    std::memcpy(Module1::DataPst[to], moved, Bytes);
    return true;
}

}  // namespace pst

/*
 * Turns stored preset, song and setlist numbers into list rows and display texts, and moves one
 * entry within a table of bytes. RowIn's range check backs the three row lookups, and the slot
 * texts use those lookups to choose between a number with its title and the placeholder. Stored
 * numbers count from 0, shown ones from 1.
 */
#include "pages/songs/SongRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "pages/PageTools.h"

namespace songs {

namespace {

int RowIn(int64_t n, int rows)
{
    // Compared in 64 bits before narrowing, so a huge number cannot wrap into a valid row.
    return n >= 0 && n < rows ? static_cast<int>(n) : -1;
}

}  // namespace

int SlotsInUse(uint8_t countByte)
{
    return std::min<int>(countByte, PresetSlots);
}

int PresetRow(int64_t p) { return RowIn(p, PresetCount); }
int SongRow(int64_t s) { return RowIn(s, SongCount); }
int SetlistRow(int64_t t) { return RowIn(t, SetlistCount); }

QStringList SongListRow(int s, const QString& title)
{
    return {" S." + pages::Digits(s + 1, 3), title};
}

QStringList PresetListRow(int p, const QString& title)
{
    return {" P." + pages::Digits(p + 1, 3), title};
}

QStringList SetlistListRow(int t, const QString& title)
{
    return {" S." + pages::Digits(t + 1, 2), title};
}

QString PresetSlotLabel(int slot)
{
    return " P." + QString::number(slot + 1);
}

QString SongSlotLabel(int slot, int digits)
{
    return " S." + pages::Digits(slot + 1, digits);
}

QString PresetSlotText(int64_t p, const QString& title)
{
    if (PresetRow(p) < 0)
        return QStringLiteral(" = (P.---)");
    return " = (P." + pages::Digits(p + 1, 3) + ")  " + title;
}

QString SongSlotText(int64_t s, const QString& title)
{
    if (SongRow(s) < 0)
        return QStringLiteral(" = (S.---)");
    return " = (S." + pages::Digits(s + 1, 3) + ")  " + title;
}

bool MoveEntry(uint8_t* first, int stride, int width, int count, int64_t from, int64_t to)
{
    // A width above the stride would make neighbouring entries overlap, which memcpy does not
    // allow.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to || width > stride)
        return false;
    auto at = [&](int64_t i) { return first + i * stride; };
    // The moved entry is saved first because the shift overwrites it: A B C D with from 0 and to 2
    // becomes B C A D.
    std::vector<uint8_t> moved(at(from), at(from) + width);
    // Each entry is copied on before it is overwritten.
    if (from < to) {
        for (int64_t r = from + 1; r <= to; ++r)
            std::memcpy(at(r - 1), at(r), width);
    } else {
        for (int64_t r = from - 1; r >= to; --r)
            std::memcpy(at(r + 1), at(r), width);
    }
    std::memcpy(at(to), moved.data(), width);
    return true;
}

}  // namespace songs

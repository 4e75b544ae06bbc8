#pragma once
// Small helpers shared by the page containers, and the tempo rule the preset
// and song pages share. Digits and TitleAt live in model/Text.h, where the
// windows find them too.
#include <QString>
#include <cstdint>

#include "framework/PopupMenu.h"
#include "model/Records.h"
#include "model/Text.h"

namespace pages {

using Module1::Digits;
using Module1::TitleAt;

// The tempo popup of the preset and song pages: one row for each tempo code,
// in code order: 39 "Global", the tempos 40..209, 210 "Same", 211 "None".
// A stored code may be any byte; one outside these has no row.
inline constexpr int TempoCodeFirst = Module1::records::tempo::Global;
inline constexpr int TempoCodeLast = Module1::records::tempo::None;
inline constexpr int TempoRowCount = TempoCodeLast - TempoCodeFirst + 1;

// The row of tempo code `code`, -1 for a code that has none.
inline int TempoRow(int64_t code)
{
    return code >= TempoCodeFirst && code <= TempoCodeLast ? static_cast<int>(code - TempoCodeFirst) : -1;
}

// The tempo code of row `row`, -1 for a row the popup does not have.
inline int TempoCode(int row)
{
    return row >= 0 && row < TempoRowCount ? row + TempoCodeFirst : -1;
}

// Adds the rows, row r showing code TempoCode(r).
inline void AddTempoRows(fw::PopupMenu* d)
{
    d->AddRow(QStringLiteral("Global"));
    for (int t = Module1::records::tempo::First; t <= Module1::records::tempo::Last; ++t)
        d->AddRow(Digits(t, 3));
    d->AddRow(QStringLiteral("Same"));
    d->AddRow(QStringLiteral("None"));
}

}  // namespace pages

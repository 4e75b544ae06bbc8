#pragma once
// Small helpers shared by the page containers.
#include <QString>

#include "framework/PopupMenu.h"

namespace pages {

// n written with at least `digits` digits, leading zeros.
inline QString Digits(long long n, int digits)
{
    return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

// The rows of a tempo popup: row v stands for tempo code v + 39 ("Global",
// 40..209, "Same", "None").
inline void AddTempoRows(fw::PopupMenu* d)
{
    d->AddRow(QStringLiteral("Global"));
    for (int t = 40; t <= 209; ++t)
        d->AddRow(Digits(t, 3));
    d->AddRow(QStringLiteral("Same"));
    d->AddRow(QStringLiteral("None"));
}

// An entry of a title array, or "" when the index came out of range.
template <typename T, size_t N>
inline QString TitleAt(const T (&titles)[N], long long i)
{
    return i >= 0 && static_cast<size_t>(i) < N ? titles[i] : QString();
}

}  // namespace pages

#pragma once
// Text helpers without widgets, for the pages and the windows alike.
#include <QString>
#include <cstddef>

namespace Module1 {

// n written with at least `digits` digits, leading zeros.
inline QString Digits(long long n, int digits)
{
    return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

// An entry of a title array, or "" when the index came out of range.
template <typename T, size_t N>
inline QString TitleAt(const T (&titles)[N], long long i)
{
    return i >= 0 && static_cast<size_t>(i) < N ? titles[i] : QString();
}

}  // namespace Module1

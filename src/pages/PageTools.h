#pragma once
// Small helpers shared by the page containers.
#include <QPalette>
#include <QString>
#include <QWidget>

#include "framework/Controls.h"

namespace pages {

// The pages are designed on a black background.
inline void PaintBackground(QWidget* w, unsigned rgb = 0x000000)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, fw::Rgb(rgb));
    w->setPalette(pal);
}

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

}  // namespace pages

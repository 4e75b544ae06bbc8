#pragma once
// Small helpers shared by the page containers.
#include <QString>
#include <QWidget>

#include "framework/Kit.h"
#include "framework/PopupMenu.h"

namespace pages {

// The kit's background; new code calls fw::PaintBackground itself.
inline void PaintBackground(QWidget* w, unsigned rgb = 0x000000)
{
    fw::PaintBackground(w, rgb);
}

// The editor pages' own screens are not laid out yet: their controls exist,
// for the main window and the control arrays, but stay hidden rather than
// pile up in the page's corner.
inline void HideUnplacedControls(QWidget* page)
{
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
}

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

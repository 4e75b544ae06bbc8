#pragma once
// Small helpers shared by the page containers. Digits and TitleAt live in
// model/Text.h, where the windows find them too.
#include <QString>

#include "framework/PopupMenu.h"
#include "model/Text.h"

namespace pages {

using Module1::Digits;
using Module1::TitleAt;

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

}  // namespace pages

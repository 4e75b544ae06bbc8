#pragma once
// The guard every page's selection handlers start with: they act only on a
// row within the control's rows, and never while the page refills itself.
#include <cstdint>

#include "framework/ListBox.h"
#include "framework/PopupMenu.h"

namespace pages {

// `row` of a control with `rows` rows, on a page whose busy flag is `busy`.
inline bool MayAct(int64_t row, int64_t rows, int64_t busy)
{
    return busy == 0 && row >= 0 && row < rows;
}

// The control's selected row, when a handler may act on it; else -1.
inline int ActableRow(const fw::ListBox* list, int64_t busy)
{
    const int r = list->SelectedRowIndex();
    return MayAct(r, list->RowCount(), busy) ? r : -1;
}
inline int ActableRow(const fw::PopupMenu* popup, int64_t busy)
{
    const int r = popup->SelectedRowIndex();
    return MayAct(r, popup->RowCount(), busy) ? r : -1;
}

}  // namespace pages

/*
 * Tracks one list's row drag in the page's own properties. PickUp takes the page's busy hold and
 * opens the drag, Land records where it stands, and Finish closes it and frees the hold. The page
 * must ask DropRows before Finish, which clears the started and landed marks that DropRows needs.
 */
#include "pages/RowDrag.h"

#include "framework/ListBox.h"

namespace pages {

RowDrag::RowDrag(DragHold& hold, int64_t& flag, int64_t& source, int64_t& target, Options options)
    : m_hold(hold), m_flag(&flag), m_source(&source), m_target(&target), m_options(options)
{
}

bool RowDrag::PickUp(int row)
{
    *m_flag = 1;
    if (m_options.clearsRows) {
        // Rows from an earlier drag never reach this one.
        *m_source = InList(row) ? row : -1;
        *m_target = -1;
    } else {
        *m_source = row;
    }
    m_started = true;
    m_landed = false;
    m_hold.Take();
    Repaint();
    return false;
}

void RowDrag::Enter()
{
    *m_flag = 1;
    Repaint();
}

void RowDrag::Exit()
{
    *m_flag = 0;
    if (m_options.clearsRows) {
        *m_target = -1;
        m_landed = false;
    }
    m_hold.Release();
    Repaint();
}

void RowDrag::Land(int newPosition)
{
    m_landed = InList(newPosition);
    *m_target = m_landed || !m_options.clearsRows ? newPosition : -1;
    // A landing row outside the list selects nothing: the list keeps its row.
    if (m_landed && m_options.selectsLanding)
        m_list->SetSelectedRowIndex(newPosition);
}

void RowDrag::Finish()
{
    m_started = false;
    m_landed = false;
    *m_flag = 0;
    if (m_options.clearsRows) {
        *m_source = -1;
        *m_target = -1;
    }
    m_hold.Release();
    Repaint();
}

std::optional<std::pair<int, int>> RowDrag::DropRows(int rows) const
{
    const int64_t s = *m_source, t = *m_target;
    // With 10 rows, a pick-up at 2 that lands at 5 gives {2, 5}, while 5 landing on 5 gives
    // nothing. The bounds are tested on the 64-bit values, so the casts below cannot lose
    // anything.
    if (!m_started || !m_landed || s < 0 || s >= rows || t < 0 || t >= rows || s == t)
        return std::nullopt;
    return std::pair{static_cast<int>(s), static_cast<int>(t)};
}

bool RowDrag::InList(int row) const
{
    return row >= 0 && row < m_list->RowCount();
}

void RowDrag::Repaint()
{
    m_list->viewport()->update();
}

}  // namespace pages

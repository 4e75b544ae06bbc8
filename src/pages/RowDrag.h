#pragma once
// The page's side of a list's row drag: the drag flag, source row and landing
// row that the page's properties hold, the page's busy flag held while the
// drag is over the list, and the rows a drop may move. The list raises the
// events (see fw::ListBox); the page hands each to its RowDrag and moves its
// own bytes on the drop.
#include <cstdint>
#include <optional>
#include <utility>

#include "model/BusyScope.h"

namespace fw {
class ListBox;
}

namespace pages {

// A page's hold on its busy flag for the drags of its lists: one busy flag,
// so one hold, whichever list drags.
class DragHold {
public:
    explicit DragHold(int64_t& busy) : m_busy(busy) {}
    DragHold(const DragHold&) = delete;
    DragHold& operator=(const DragHold&) = delete;

    void Take() { m_scope.emplace(m_busy); }
    void Release() { m_scope.reset(); }

private:
    int64_t& m_busy;
    std::optional<Module1::BusyScope> m_scope;
};

class RowDrag {
public:
    struct Options {
        // The list selects the landing row as the drag lands on it.
        bool selectsLanding = true;
        // The rows name the drag under way only: -1 for a row outside the
        // list, the landing row forgotten when the drag leaves the list, both
        // -1 once it ends. Otherwise each keeps the last row it was given,
        // for the next drag to overwrite.
        bool clearsRows = false;
    };

    // `flag`, `source` and `target` are the page's properties for this list.
    RowDrag(DragHold& hold, int64_t& flag, int64_t& source, int64_t& target, Options options);
    RowDrag(const RowDrag&) = delete;
    RowDrag& operator=(const RowDrag&) = delete;

    // The list, once the page has made it.
    void SetList(fw::ListBox* list) { m_list = list; }

    // The list's events. PickUp answers the list's DragRow: false, no drag
    // is refused.
    bool PickUp(int row);
    // Back over the list the rows paint grey again, but the page stays as
    // idle as it was outside.
    void Enter();
    void Exit();
    void Land(int newPosition);
    // The end of every drag, whatever became of it.
    void Finish();

    // The source and landing rows of a drop, when this drag was picked up
    // here and landed, both within `rows`; nothing to move otherwise (a drop
    // on its own place too).
    std::optional<std::pair<int, int>> DropRows(int rows) const;

private:
    bool InList(int row) const;
    void Repaint();

    DragHold& m_hold;
    int64_t* m_flag;
    int64_t* m_source;
    int64_t* m_target;
    Options m_options;
    fw::ListBox* m_list = nullptr;
    bool m_started = false;  // picked up on this list, not ended yet
    bool m_landed = false;   // the landing row lies within the list
};

}  // namespace pages

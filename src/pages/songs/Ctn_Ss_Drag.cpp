// Drag reordering of the songs, the shown song's preset slots, the setlists
// and the shown setlist's song slots. A drop moves the dragged record or slot
// to its landing row in the data image, the ones between one place back, and
// redisplays; references other records hold are positions and stay as they
// are. However a drag ends, the list's flag and the busy flag go back to 0.
#include <algorithm>

#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

void Ctn_Ss::WireDrag(Drag& d, fw::ListBox* list, int64_t* flag, int64_t* source, int64_t* target,
                      bool selectsLanding)
{
    d.list = list;
    d.flag = flag;
    d.source = source;
    d.target = target;
    d.selectsLanding = selectsLanding;
}

bool Ctn_Ss::DragRow(Drag& d, int row)
{
    *d.flag = 1;
    *d.source = row;
    d.started = true;
    d.landed = false;
    m_dragBusy.emplace(SsDisplaying);
    d.list->viewport()->update();
    return false;
}

bool Ctn_Ss::DragEnter(Drag& d)
{
    // Back over the list: grey again, but the page stays as idle as outside.
    *d.flag = 1;
    d.list->viewport()->update();
    return false;
}

void Ctn_Ss::DragExit(Drag& d)
{
    *d.flag = 0;
    m_dragBusy.reset();
    d.list->viewport()->update();
}

bool Ctn_Ss::DragReorderRows(Drag& d, int newPosition)
{
    *d.target = newPosition;
    d.landed = newPosition >= 0 && newPosition < d.list->RowCount();
    if (d.landed && d.selectsLanding)
        d.list->SetSelectedRowIndex(newPosition);
    return false;
}

void Ctn_Ss::DragFinished(Drag& d)
{
    d.started = false;
    d.landed = false;
    *d.flag = 0;
    m_dragBusy.reset();
    d.list->viewport()->update();
}

// Each list hands its drag events to the shared steps.
bool Ctn_Ss::Lbx_SsSng_DragRow(int row) { return DragRow(m_dragSng, row); }
bool Ctn_Ss::Lbx_SsSng_DragEnter() { return DragEnter(m_dragSng); }
void Ctn_Ss::Lbx_SsSng_DragExit() { DragExit(m_dragSng); }
bool Ctn_Ss::Lbx_SsSng_DragReorderRows(int newPosition) { return DragReorderRows(m_dragSng, newPosition); }
void Ctn_Ss::Lbx_SsSng_DragFinished() { DragFinished(m_dragSng); }
bool Ctn_Ss::Lbx_SsPstInSng_DragRow(int row) { return DragRow(m_dragPis, row); }
bool Ctn_Ss::Lbx_SsPstInSng_DragEnter() { return DragEnter(m_dragPis); }
void Ctn_Ss::Lbx_SsPstInSng_DragExit() { DragExit(m_dragPis); }
bool Ctn_Ss::Lbx_SsPstInSng_DragReorderRows(int newPosition) { return DragReorderRows(m_dragPis, newPosition); }
void Ctn_Ss::Lbx_SsPstInSng_DragFinished() { DragFinished(m_dragPis); }
bool Ctn_Ss::Lbx_SsSet_DragRow(int row) { return DragRow(m_dragSet, row); }
bool Ctn_Ss::Lbx_SsSet_DragEnter() { return DragEnter(m_dragSet); }
void Ctn_Ss::Lbx_SsSet_DragExit() { DragExit(m_dragSet); }
bool Ctn_Ss::Lbx_SsSet_DragReorderRows(int newPosition) { return DragReorderRows(m_dragSet, newPosition); }
void Ctn_Ss::Lbx_SsSet_DragFinished() { DragFinished(m_dragSet); }
bool Ctn_Ss::Lbx_SsSngInSet_DragRow(int row) { return DragRow(m_dragSis, row); }
bool Ctn_Ss::Lbx_SsSngInSet_DragEnter() { return DragEnter(m_dragSis); }
void Ctn_Ss::Lbx_SsSngInSet_DragExit() { DragExit(m_dragSis); }
bool Ctn_Ss::Lbx_SsSngInSet_DragReorderRows(int newPosition) { return DragReorderRows(m_dragSis, newPosition); }
void Ctn_Ss::Lbx_SsSngInSet_DragFinished() { DragFinished(m_dragSis); }

std::optional<std::pair<int, int>> Ctn_Ss::DropRows(Drag& d, int rows)
{
    const bool ours = d.started && d.landed;
    const int64_t s = *d.source, t = *d.target;
    if (!ours || s < 0 || s >= rows || t < 0 || t >= rows || s == t)
        return std::nullopt;
    return std::pair{static_cast<int>(s), static_cast<int>(t)};
}

void Ctn_Ss::Lbx_SsSng_DropObjectOnRow()
{
    if (const auto rows = DropRows(m_dragSng, songs::SongCount)) {
        const auto [s, t] = *rows;
        songs::MoveEntry(&DataSng[0][0], sizeof DataSng[0], 64, songs::SongCount, s, t);
        for (int i = 0; i < songs::SongCount; ++i)
            TtlSng[i] = TitleText(DataSng[i] + 18);
        DisplaySng(t);
        // The setlist's slots keep their numbers, which now name other songs.
        for (int l = 0; l < Lbx_SsSngInSet->RowCount() && l < songs::SongSlots; ++l)
            Lbx_SsSngInSet->SetCellTextAt(l, 1, SngSlot(NrSngInSet[l]));
    }
    DragFinished(m_dragSng);
}

void Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow()
{
    const int g = Lbx_SsSng->SelectedRowIndex();
    const auto rows = DropRows(m_dragPis, Lbx_SsPstInSng->RowCount());
    if (rows && songs::SongRow(g) >= 0) {
        const auto [s, t] = *rows;
        // Only the slots shown move; those past the count stay where they are.
        songs::MoveEntry(DataSng[g], 3, 3, Lbx_SsPstInSng->RowCount(), s, t);
        DisplayPis(t);
    }
    DragFinished(m_dragPis);
}

void Ctn_Ss::Lbx_SsSet_DropObjectOnRow()
{
    if (const auto rows = DropRows(m_dragSet, songs::SetlistCount)) {
        const auto [s, t] = *rows;
        songs::MoveEntry(&DataSet[0][0], sizeof DataSet[0], 128, songs::SetlistCount, s, t);
        for (int i = 0; i < songs::SetlistCount; ++i)
            TtlSet[i] = TitleText(DataSet[i] + 112);
        DisplaySet(t);
        // Every position from source to landing holds another setlist now;
        // the Operation Mode entry shows whichever one its byte names.
        for (int i = std::min(s, t); i <= std::max(s, t); ++i)
            fw::MainWindow().ChangeSetTtl(i);
    }
    DragFinished(m_dragSet);
}

void Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow()
{
    const int h = Lbx_SsSet->SelectedRowIndex();
    const auto rows = DropRows(m_dragSis, Lbx_SsSngInSet->RowCount());
    if (rows && songs::SetlistRow(h) >= 0) {
        const auto [s, t] = *rows;
        songs::MoveEntry(DataSet[h], 2, 2, songs::SongSlots, s, t);
        DisplaySis(t);
    }
    DragFinished(m_dragSis);
}

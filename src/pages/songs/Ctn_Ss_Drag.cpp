// Drag reordering of the songs, the shown song's preset slots, the setlists
// and the shown setlist's song slots. A drop moves the dragged record or slot
// to its landing row in the data image, the ones between one place back, and
// redisplays; references other records hold are positions and stay as they
// are. However a drag ends, the list's flag and the busy flag go back to 0.
#include <algorithm>

#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

// Each list hands its drag events to its drag.
bool Ctn_Ss::Lbx_SsSng_DragRow(int row) { return m_dragSng.PickUp(row); }
bool Ctn_Ss::Lbx_SsSng_DragEnter() { m_dragSng.Enter(); return false; }
void Ctn_Ss::Lbx_SsSng_DragExit() { m_dragSng.Exit(); }
bool Ctn_Ss::Lbx_SsSng_DragReorderRows(int newPosition) { m_dragSng.Land(newPosition); return false; }
void Ctn_Ss::Lbx_SsSng_DragFinished() { m_dragSng.Finish(); }
bool Ctn_Ss::Lbx_SsPstInSng_DragRow(int row) { return m_dragPis.PickUp(row); }
bool Ctn_Ss::Lbx_SsPstInSng_DragEnter() { m_dragPis.Enter(); return false; }
void Ctn_Ss::Lbx_SsPstInSng_DragExit() { m_dragPis.Exit(); }
bool Ctn_Ss::Lbx_SsPstInSng_DragReorderRows(int newPosition) { m_dragPis.Land(newPosition); return false; }
void Ctn_Ss::Lbx_SsPstInSng_DragFinished() { m_dragPis.Finish(); }
bool Ctn_Ss::Lbx_SsSet_DragRow(int row) { return m_dragSet.PickUp(row); }
bool Ctn_Ss::Lbx_SsSet_DragEnter() { m_dragSet.Enter(); return false; }
void Ctn_Ss::Lbx_SsSet_DragExit() { m_dragSet.Exit(); }
bool Ctn_Ss::Lbx_SsSet_DragReorderRows(int newPosition) { m_dragSet.Land(newPosition); return false; }
void Ctn_Ss::Lbx_SsSet_DragFinished() { m_dragSet.Finish(); }
bool Ctn_Ss::Lbx_SsSngInSet_DragRow(int row) { return m_dragSis.PickUp(row); }
bool Ctn_Ss::Lbx_SsSngInSet_DragEnter() { m_dragSis.Enter(); return false; }
void Ctn_Ss::Lbx_SsSngInSet_DragExit() { m_dragSis.Exit(); }
bool Ctn_Ss::Lbx_SsSngInSet_DragReorderRows(int newPosition) { m_dragSis.Land(newPosition); return false; }
void Ctn_Ss::Lbx_SsSngInSet_DragFinished() { m_dragSis.Finish(); }

void Ctn_Ss::Lbx_SsSng_DropObjectOnRow()
{
    if (const auto rows = m_dragSng.DropRows(songs::SongCount)) {
        const auto [s, t] = *rows;
        // A move over the whole table walks its rows from the table itself;
        // MoveEntry keeps both rows within the SongCount records.
        songs::MoveEntry(&DataSng[0][0], sizeof DataSng[0], records::song::Bytes, songs::SongCount, s, t);
        for (int i = 0; i < songs::SongCount; ++i)
            if (const uint8_t* song = RecordAt(records::AreaSong, i))
                TtlSng[i] = TitleText(song + records::song::Title);
        DisplaySng(t);
        // The setlist's slots keep their numbers, which now name other songs.
        for (int l = 0; l < Lbx_SsSngInSet->RowCount() && l < songs::SongSlots; ++l)
            Lbx_SsSngInSet->SetCellTextAt(l, 1, SngSlot(NrSngInSet[l]));
    }
    m_dragSng.Finish();
}

void Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow()
{
    uint8_t* song = RecordAt(records::AreaSong, Lbx_SsSng->SelectedRowIndex());
    const auto rows = m_dragPis.DropRows(Lbx_SsPstInSng->RowCount());
    if (rows && song) {
        const auto [s, t] = *rows;
        // Only the slots shown move; those past the count stay where they are.
        songs::MoveEntry(song, records::song::SlotBytes, records::song::SlotBytes, Lbx_SsPstInSng->RowCount(), s, t);
        DisplayPis(t);
    }
    m_dragPis.Finish();
}

void Ctn_Ss::Lbx_SsSet_DropObjectOnRow()
{
    if (const auto rows = m_dragSet.DropRows(songs::SetlistCount)) {
        const auto [s, t] = *rows;
        // As for the songs: the whole table, both rows within SetlistCount.
        songs::MoveEntry(&DataSet[0][0], sizeof DataSet[0], records::setlist::Bytes, songs::SetlistCount, s, t);
        for (int i = 0; i < songs::SetlistCount; ++i)
            if (const uint8_t* setlist = RecordAt(records::AreaSetlist, i))
                TtlSet[i] = TitleText(setlist + records::setlist::Title);
        DisplaySet(t);
        // Every position from source to landing holds another setlist now;
        // the Operation Mode entry shows whichever one its byte names.
        for (int i = std::min(s, t); i <= std::max(s, t); ++i)
            fw::MainWindow().ChangeSetTtl(i);
    }
    m_dragSet.Finish();
}

void Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow()
{
    uint8_t* setlist = RecordAt(records::AreaSetlist, Lbx_SsSet->SelectedRowIndex());
    const auto rows = m_dragSis.DropRows(Lbx_SsSngInSet->RowCount());
    if (rows && setlist) {
        const auto [s, t] = *rows;
        songs::MoveEntry(setlist, records::setlist::SlotBytes, records::setlist::SlotBytes, songs::SongSlots, s, t);
        DisplaySis(t);
    }
    m_dragSis.Finish();
}

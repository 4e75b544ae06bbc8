// Song and setlist copy: "Copy To" on the song or setlist list asks the copy
// dialog for a destination; the copy poll timer's first tick after the
// dialog closed copies the row selected at that moment onto it.
#include <cstring>

#include "model/Module1.h"
#include "model/Records.h"
#include "pages/CopyHandshake.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/songs/SongRows.h"

using namespace Module1;

void Ctn_Ss::Lbx_SsSng_ConstructContextualMenu(QMenu& base, int, int)
{
    copyflow::AddCopyTo(base);
}

bool Ctn_Ss::Lbx_SsSng_ContextualMenuAction(const QString& itemText)
{
    if (!copyflow::IsCopyTo(itemText))
        return false;
    copyflow::AskCopy(CopySong, Tmr_CopySng);
    return true;
}

void Ctn_Ss::Lbx_SsSet_ConstructContextualMenu(QMenu& base, int, int)
{
    copyflow::AddCopyTo(base);
}

bool Ctn_Ss::Lbx_SsSet_ContextualMenuAction(const QString& itemText)
{
    if (!copyflow::IsCopyTo(itemText))
        return false;
    copyflow::AskCopy(CopySetlist, Tmr_CopySet);
    return true;
}

void Ctn_Ss::Tmr_CopySng_Action()
{
    if (copyflow::TakeAnswer(Tmr_CopySng) != copyflow::Answer::Confirmed)
        return;
    const int src = Lbx_SsSng->SelectedRowIndex();
    const int dst = songs::SongRow(CopyAdd);
    const uint8_t* from = RecordAt(records::AreaSong, src);
    uint8_t* to = RecordAt(records::AreaSong, dst);
    if (!from || !to)
        return;
    // The slots and the title; the rest of the record stays the destination's.
    // Source and destination may be the same record.
    std::memmove(to, from, records::song::CopyBytes);
    TtlSng[dst] = TtlSng[src];
    ShowSongTitle(dst);
    copyflow::CopyCompleted();
}

void Ctn_Ss::Tmr_CopySet_Action()
{
    if (copyflow::TakeAnswer(Tmr_CopySet) != copyflow::Answer::Confirmed)
        return;
    const int src = Lbx_SsSet->SelectedRowIndex();
    const int dst = songs::SetlistRow(CopyAdd);
    const uint8_t* from = RecordAt(records::AreaSetlist, src);
    uint8_t* to = RecordAt(records::AreaSetlist, dst);
    if (!from || !to)
        return;
    std::memmove(to, from, records::setlist::CopyBytes);
    TtlSet[dst] = TtlSet[src];
    ShowSetlistTitle(dst);
    copyflow::CopyCompleted();
}

void Ctn_Ss::StopCopyPoll()
{
    Tmr_CopySng->SetRunMode(fw::Timer::RunModes::Off);
    Tmr_CopySet->SetRunMode(fw::Timer::RunModes::Off);
}

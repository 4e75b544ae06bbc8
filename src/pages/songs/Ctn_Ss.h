#pragma once
// The song and setlist page: songs built from preset slots with their tempo
// codes, setlists built from song slots, and the lists of available presets
// and songs that fill the slots by a double click. Every edit goes straight
// into DataSng / DataSet and the title arrays; the page sends nothing to the
// unit and reaches the main window only through fw::MainWindow().
//
// The page's code is split by concern:
//   Ctn_Ss.cpp            the design tables, layout, cell painting, handler
//                         wiring, the lists' open handlers
//   Ctn_Ss_Display.cpp    the display methods and the preset titles shown here
//   Ctn_Ss_Songs.cpp      song editing: song, slot, tempo, preset assignment, title
//   Ctn_Ss_Setlists.cpp   setlist editing: setlist, slot, song assignment, title
//   Ctn_Ss_Drag.cpp       drag reordering of the four editable lists
//   Ctn_Ss_Copy.cpp       "Copy To" on the song and setlist lists, the copy poll
//   SongRows.cpp          what the stored bytes show (widget-free)
#include <QWidget>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"
#include "pages/RowDrag.h"

class QMenu;

class Ctn_Ss : public QWidget {
    Q_OBJECT
public:
    explicit Ctn_Ss(QWidget* parent = nullptr);

    // ---- properties -------------------------------------------------------------
    // Current rows: the song, preset slot, setlist and song slot the editing
    // handlers write. They always name what the lists show selected.
    int64_t RowSng = 0;
    int64_t RowPstInSng = 0;
    int64_t RowAvSng = 0;  // the song last put into a song slot
    int64_t RowSet = 0;
    int64_t RowSngInSet = 0;
    int64_t RowAvPst = 0;  // the preset last put into a preset slot
    // The preset numbers of the shown song's slot rows and the song numbers of
    // the shown setlist's slot rows, as stored (any value 0..65535).
    int64_t NrPstInSng[10] = {};
    int64_t NrSngInSet[121] = {};
    // Busy flag: 1 while a display method refills the page (and while a row is
    // dragged); the selection, tempo and double-click handlers then do nothing.
    int64_t SsDisplaying = 0;
    // Drag bookkeeping of the four editable lists: flag, source row, target row.
    int64_t DragPisIng = 0;
    int64_t DragPisRow = 0;
    int64_t DragSetIng = 0;
    int64_t DragSetRow = 0;
    int64_t DragSisIng = 0;
    int64_t DragSisRow = 0;
    int64_t DragSngIng = 0;
    int64_t DragSngRow = 0;
    int64_t DropPisRow = 0;
    int64_t DropSetRow = 0;
    int64_t DropSisRow = 0;
    int64_t DropSngRow = 0;

    // ---- controls ---------------------------------------------------------------
    fw::Label* Llb_SsBg1;
    fw::Label* Llb_SsBg2;
    fw::RoundRect* Rr_Comm1;
    fw::Label* Llb_SsMd1;
    fw::Label* Llb_SsMd2;
    fw::Label* Llb_SsMd3;
    fw::Label* Llb_SsSm1;
    fw::Label* Llb_SsSm2;
    fw::ListBox* Lbx_SsSng;
    fw::ListBox* Lbx_SsPstInSng;
    fw::ListBox* Lbx_SsAvPst;
    fw::PopupMenu* Dcb_SngBpm;
    fw::Label* Label1;
    fw::TextField* Txf_SsSngTtl;
    fw::RoundRect* Rr_Comm2;
    fw::Label* Llb_SsMd4;
    fw::Label* Llb_SsMd5;
    fw::Label* Llb_SsMd6;
    fw::Label* Llb_SsSm3;
    fw::ListBox* Lbx_SsSet;
    fw::ListBox* Lbx_SsSngInSet;
    fw::ListBox* Lbx_SsAvSng;
    fw::Label* Label2;
    fw::TextField* Txf_SsSetTtl;
    fw::Timer* Tmr_CopySng;
    fw::Timer* Tmr_CopySet;

    // ---- event handlers -----------------------------------------------------------
    void Lbx_SsSng_Change();
    void Lbx_SsSng_Open();
    void Lbx_SsPstInSng_Change();
    void Lbx_SsPstInSng_Open();
    void Lbx_SsAvPst_DoubleClick();
    void Dcb_SngBpm_SelectionChanged();
    void Txf_SsSngTtl_KeyUp();
    void Lbx_SsSet_Change();
    void Lbx_SsSet_Open();
    void Lbx_SsSngInSet_Change();
    void Lbx_SsSngInSet_Open();
    void Lbx_SsAvSng_DoubleClick();
    void Txf_SsSetTtl_KeyUp();
    void Lbx_SsSng_ConstructContextualMenu(QMenu& base, int x, int y);
    bool Lbx_SsSng_ContextualMenuAction(const QString& itemText);
    void Lbx_SsSet_ConstructContextualMenu(QMenu& base, int x, int y);
    bool Lbx_SsSet_ContextualMenuAction(const QString& itemText);
    void Tmr_CopySng_Action();
    void Tmr_CopySet_Action();

    // Drag reordering. The four lists share one way of starting, leaving,
    // re-entering, landing and ending a drag; each drop moves its own bytes.
    bool Lbx_SsSng_DragRow(int row);
    bool Lbx_SsSng_DragEnter();
    void Lbx_SsSng_DragExit();
    bool Lbx_SsSng_DragReorderRows(int newPosition);
    void Lbx_SsSng_DropObjectOnRow();
    void Lbx_SsSng_DragFinished();
    bool Lbx_SsPstInSng_DragRow(int row);
    bool Lbx_SsPstInSng_DragEnter();
    void Lbx_SsPstInSng_DragExit();
    bool Lbx_SsPstInSng_DragReorderRows(int newPosition);
    void Lbx_SsPstInSng_DropObjectOnRow();
    void Lbx_SsPstInSng_DragFinished();
    bool Lbx_SsSet_DragRow(int row);
    bool Lbx_SsSet_DragEnter();
    void Lbx_SsSet_DragExit();
    bool Lbx_SsSet_DragReorderRows(int newPosition);
    void Lbx_SsSet_DropObjectOnRow();
    void Lbx_SsSet_DragFinished();
    bool Lbx_SsSngInSet_DragRow(int row);
    bool Lbx_SsSngInSet_DragEnter();
    void Lbx_SsSngInSet_DragExit();
    bool Lbx_SsSngInSet_DragReorderRows(int newPosition);
    void Lbx_SsSngInSet_DropObjectOnRow();
    void Lbx_SsSngInSet_DragFinished();

    // ---- methods ----------------------------------------------------------------------
    void DisplayInitial();
    void DisplayPis(int64_t i);
    void DisplaySet(int64_t i);
    void DisplaySis(int64_t i);
    void DisplaySng(int64_t i);

    // The main window's ChangePstTtl(p): preset p's new title in its available
    // row and in every slot row of the shown song that holds it.
    void ShowPstTtl(int64_t p);

    // The presets-per-song count of DataGlb byte 43, limited to the six slots
    // a song record holds.
    static int PstPerSong();

    // ---- what the main window tells the page ----------------------------------
    // Back to the first song, setlist and slots (New, Open, Load).
    void ResetRows();
    // The copy polls run only while the page waits for the copy dialog.
    void StopCopyPoll();

private:
    void Layout();
    void CreateControls();
    void CreateControlsSong();
    void CreateControlsSetlist();
    void ConnectHandlers();

    // The drags of the four editable lists. The page has one busy flag, held
    // once for whichever list drags; the song list leaves its landing row to
    // the redisplay.
    pages::DragHold m_dragBusy{SsDisplaying};
    pages::RowDrag m_dragSng{m_dragBusy, DragSngIng, DragSngRow, DropSngRow, {.selectsLanding = false}};
    pages::RowDrag m_dragPis{m_dragBusy, DragPisIng, DragPisRow, DropPisRow, {}};
    pages::RowDrag m_dragSet{m_dragBusy, DragSetIng, DragSetRow, DropSetRow, {}};
    pages::RowDrag m_dragSis{m_dragBusy, DragSisIng, DragSisRow, DropSisRow, {}};
    void ConnectDrag(fw::ListBox* list, bool (Ctn_Ss::*dragRow)(int), bool (Ctn_Ss::*enter)(), void (Ctn_Ss::*exit)(),
                     bool (Ctn_Ss::*reorder)(int), void (Ctn_Ss::*drop)(), void (Ctn_Ss::*finished)());

    // The row a double click on an available list assigns, or -1.
    int DoubleClickedRow(fw::ListBox* list);
    // True when `slot` is a row of the preset-slot list (a slot shown).
    bool PstSlotShown(int64_t slot) const;

    // Fills shared by the display methods and the handlers.
    void FillSongRows();
    void FillPresetRows();
    void FillSetlistRows();
    void FillPstInSngRows(int song);             // also NrPstInSng
    void FillSngInSetRows(int setlist, int digits);  // also NrSngInSet
    void FillBpmItems();
    // Popup row of slot `slot`'s tempo code in song `song`, -1 when the slot
    // is not shown or the code names no row.
    int SlotTempoRow(int song, int64_t slot) const;
    // Row of the available presets / songs for the shown slot `slot`, -1 for none.
    int AvPstRowOfSlot(int64_t slot) const;
    int AvSngRowOfSlot(int64_t slot) const;
    // Song s's title, from the title array, in its list rows and in every
    // slot row of the shown setlist that holds it.
    void ShowSongTitle(int s);
    // Setlist t's title, from the title array, in its list row and, through
    // the main window, on the global page.
    void ShowSetlistTitle(int t);
    // The slot texts, with the title arrays' titles.
    static QString PstSlot(int64_t p);
    static QString SngSlot(int64_t s);
};

// Reordering presets by dragging a row of the preset list: the dragged
// record moves to the landing row and the records between shift by one.
#include "framework/MainSeam.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;

bool Ctn_Pst::Lbx_PstPst_DragRow(int row)
{
    // Rows from an earlier drag never reach this one.
    DropPstRow = -1;
    DragPstRow = row >= 0 && row < pst::PresetRows ? row : -1;
    DragPstIng = 1;
    m_dragBusy.reset();
    m_dragBusy.emplace(PstDisplaying);
    Lbx_PstPst->viewport()->update();
    return false;  // no drag is refused
}

void Ctn_Pst::Lbx_PstPst_DragEnter()
{
    DragPstIng = 1;
    Lbx_PstPst->viewport()->update();
}

void Ctn_Pst::Lbx_PstPst_DragReorderRows(int newPosition, int)
{
    DropPstRow = newPosition >= 0 && newPosition < pst::PresetRows ? newPosition : -1;
    // A landing row outside the list selects nothing: the list keeps its row.
    if (DropPstRow >= 0)
        Lbx_PstPst->SetSelectedRowIndex(static_cast<int>(DropPstRow));
}

void Ctn_Pst::Lbx_PstPst_DragExit()
{
    // The drag may come back; a landing row from before it left is stale.
    DropPstRow = -1;
    DragPstIng = 0;
    m_dragBusy.reset();
    Lbx_PstPst->viewport()->update();
}

bool Ctn_Pst::Lbx_PstPst_DropObjectOnRow()
{
    const int64_t from = DragPstRow;
    const int64_t to = DropPstRow;
    if (from >= 0 && to >= 0 && from != to && pst::MoveRecord(from, to)) {
        for (int r = 0; r < pst::PresetRows; ++r)
            TtlPst[r] = TitleText(DataPst[r] + 78);
        DisplayInitial(to);
        for (int64_t p = 0; p < pst::GlobalPreset; ++p)
            fw::MainWindow().ChangePstTtl(p);
    }
    Lbx_PstPst_DragFinished();
    return true;
}

void Ctn_Pst::Lbx_PstPst_DragFinished()
{
    // However the drag ended (dropped, dropped elsewhere, Escape), the page
    // takes input again.
    DragPstRow = -1;
    DropPstRow = -1;
    DragPstIng = 0;
    m_dragBusy.reset();
    // A drag that moved nothing may have left the landing row selected while
    // the page still shows the preset it showed before (a row dropped onto
    // its own place, say): the list selects the shown preset again, or the
    // next edit would go to a preset other than the one highlighted.
    if (Lbx_PstPst->SelectedRowIndex() != RowPst && RowPst >= 0 && RowPst < pst::PresetRows) {
        BusyScope busy(PstDisplaying);
        Lbx_PstPst->SetSelectedRowIndex(static_cast<int>(RowPst));
    }
    Lbx_PstPst->viewport()->update();
}

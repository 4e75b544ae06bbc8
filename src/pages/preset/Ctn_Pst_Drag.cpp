// Reordering presets by dragging a row of the preset list: the dragged
// record moves to the landing row and the records between shift by one.
// The drag's rows name only the drag under way: -1 before a row is given
// and once the drag has ended.
#include "framework/MainSeam.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;

bool Ctn_Pst::Lbx_PstPst_DragRow(int row)
{
    return m_drag.PickUp(row);
}

void Ctn_Pst::Lbx_PstPst_DragEnter()
{
    m_drag.Enter();
}

void Ctn_Pst::Lbx_PstPst_DragReorderRows(int newPosition, int)
{
    m_drag.Land(newPosition);
}

void Ctn_Pst::Lbx_PstPst_DragExit()
{
    // The drag may come back; a landing row from before it left is stale.
    m_drag.Exit();
}

bool Ctn_Pst::Lbx_PstPst_DropObjectOnRow()
{
    const auto rows = m_drag.DropRows(pst::PresetRows);
    if (rows && pst::MoveRecord(rows->first, rows->second)) {
        for (int r = 0; r < pst::PresetRows; ++r)
            if (const uint8_t* rec = RecordAt(records::AreaPreset, r))
                TtlPst[r] = TitleText(rec + records::preset::Title);
        DisplayInitial(rows->second);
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
    m_drag.Finish();
    // A drag that moved nothing may have left the landing row selected while
    // the page still shows the preset it showed before (a row dropped onto
    // its own place, say): the list selects the shown preset again, or the
    // next edit would go to a preset other than the one highlighted.
    if (Lbx_PstPst->SelectedRowIndex() != RowPst && RowPst >= 0 && RowPst < pst::PresetRows) {
        BusyScope busy(PstDisplaying);
        Lbx_PstPst->SetSelectedRowIndex(static_cast<int>(RowPst));
    }
}

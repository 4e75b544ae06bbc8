// The OTHERS list: a change of row re-targets the one popup to that row.
#include "pages/global/Ctn_Glb.h"

#include "model/Module1.h"

bool Ctn_Glb::Lbx_GlbOth_CellClick(int64_t, int64_t)
{
    Dcb_GlbOth->setEnabled(true);
    Lbl_GlbOth->SetTextColor(fw::Rgb(0xFFFFFF));
    return false;
}

void Ctn_Glb::Lbx_GlbOth_Change()
{
    FollowRow(Lbx_GlbOth, RowOth, &Ctn_Glb::FillOthDcb);
}

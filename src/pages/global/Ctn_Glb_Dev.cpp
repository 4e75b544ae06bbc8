// The device list: a change of row shows that device in the title field and
// the four device popups.
#include "pages/global/Ctn_Glb.h"

#include "model/Module1.h"

bool Ctn_Glb::Lbx_GlbDev_CellClick(int64_t, int64_t)
{
    // Nothing disables these controls; the click keeps it that way.
    for (QWidget* w : std::initializer_list<QWidget*>{Txf_GlbDevTtl, Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4})
        w->setEnabled(true);
    for (fw::Label* l : {Lbl_GlbDev0, Lbl_GlbDev1, Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4})
        l->SetTextColor(fw::Rgb(0xFFFFFF));
    return false;
}

void Ctn_Glb::Lbx_GlbDev_Change()
{
    FollowRow(Lbx_GlbDev, RowDev, &Ctn_Glb::FillDevDcb);
}

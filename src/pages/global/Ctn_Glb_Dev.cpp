// The device list: a change of row shows that device in the title field and
// the four device popups; each popup choice stores one byte of the device's
// record and rewrites its cell; the title field stores the title on every
// key. A new title or offset goes on to the other pages through ChangeDev.
#include "pages/global/Ctn_Glb.h"

#include "framework/MainSeam.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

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

int Ctn_Glb::StoreDevChoice(fw::PopupMenu* d, int column, int offset, int added)
{
    const int k = HandledRow(d);
    const int dev = glb::RowIn(RowDev, glb::Devices);
    if (k < 0 || dev < 0)
        return -1;
    Lbx_GlbDev->SetCellTextAt(dev, column, d->SelectedRowText());
    DataDevInfo[8 * dev + offset] = static_cast<uint8_t>(k + added);
    return k;
}

void Ctn_Glb::Dcb_GlbDev1_SelectionChanged() { StoreDevChoice(Dcb_GlbDev1, 2, 0, 0); }
void Ctn_Glb::Dcb_GlbDev2_SelectionChanged() { StoreDevChoice(Dcb_GlbDev2, 3, 1, 0); }

void Ctn_Glb::Dcb_GlbDev4_SelectionChanged()
{
    if (StoreDevChoice(Dcb_GlbDev4, 5, 3, 1) < 0)
        return;
    // The limit's cell reads as the list fill writes it, not as the popup row.
    const uint8_t* record = DataDevInfo + 8 * RowDev;
    Lbx_GlbDev->SetCellTextAt(static_cast<int>(RowDev), 5, glb::DevCell(5, record, {}));
}

void Ctn_Glb::Dcb_GlbDev3_SelectionChanged()
{
    const int k = StoreDevChoice(Dcb_GlbDev3, 4, 2, 0);
    if (k < 0)
        return;
    const int d = static_cast<int>(RowDev);
    DevOffSet[d] = k;
    // The scroll limit stays what it was; its rows and cell move with the offset.
    const uint8_t scroll = DataDevInfo[8 * d + 3];
    {
        Module1::BusyScope busy(GlbDisplaying);
        Refill(Dcb_GlbDev4, glb::DevScrollItems(uint8_t(k)), glb::DevScrollRow(scroll));
    }
    Lbx_GlbDev->SetCellTextAt(d, 5, glb::DevScrollCell(scroll, uint8_t(k)));
    fw::MainWindow().ChangeDev(d);
}

void Ctn_Glb::Txf_GlbDevTtl_KeyUp()
{
    const int d = glb::RowIn(RowDev, glb::Devices);
    if (d < 0 || !Txf_GlbDevTtl->TakeEdit())
        return;
    uint8_t* field = DataDevTtl + 16 * d;
    StoreTitle(field, Txf_GlbDevTtl->Text());
    // Everything below shows the stored form, '*' for what the unit cannot show.
    const QString title = TitleText(field);
    TtlDev[d] = title;
    Lbx_GlbDev->SetCellTextAt(d, 1, title);

    const QStringList devices = DeviceTitles();
    const bool pedal1 = DataGlb[10] == 0, pedal2 = DataGlb[13] == 0;
    if (DataGlb[6] == d)
        Lbx_GlbMidi->SetCellTextAt(2, 1, glb::MidiCell(2, 1, DataGlb, devices));
    if (pedal1 && DataGlb[11] == d)
        Lbx_GlbMidi->SetCellTextAt(3, 2, glb::MidiCell(3, 2, DataGlb, devices));
    if (pedal2 && DataGlb[14] == d)
        Lbx_GlbMidi->SetCellTextAt(4, 2, glb::MidiCell(4, 2, DataGlb, devices));

    // The device's row of the shown device popup is renamed where it stands,
    // so the popup's selection, and the byte it stands for, stay.
    fw::PopupMenu* shown = RowMidi == 2                    ? Dcb_GlbMidi1
                           : (RowMidi == 3 && pedal1) || (RowMidi == 4 && pedal2) ? Dcb_GlbMidi2
                                                                                   : nullptr;
    if (shown && d < shown->RowCount())
        shown->setItemText(d, title);

    fw::MainWindow().ChangeDev(d);
}

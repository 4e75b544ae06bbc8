// The device list: a change of row shows that device in the title field and
// the four device popups; each popup choice stores one byte of the device's
// record and rewrites its cell; the title field stores the title on every
// key. A new title or offset goes on to the other pages through ChangeDev.
#include "pages/global/Ctn_Glb.h"

#include "framework/MainSeam.h"
#include "framework/Palette.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/PageGuard.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

bool Ctn_Glb::Lbx_GlbDev_CellClick(int64_t, int64_t)
{
    // Nothing disables these controls; the click keeps it that way.
    Txf_GlbDevTtl->setEnabled(true);
    for (fw::PopupMenu* d : m_devPopups)
        d->setEnabled(true);
    Lbl_GlbDev0->SetTextColor(fw::Rgb(fw::palette::White));
    for (fw::Label* l : m_devCaptions)
        l->SetTextColor(fw::Rgb(fw::palette::White));
    return false;
}

void Ctn_Glb::Lbx_GlbDev_Change()
{
    FollowRow(Lbx_GlbDev, RowDev, &Ctn_Glb::FillDevDcb);
}

int Ctn_Glb::StoreDevChoice(fw::PopupMenu* d, int column, int offset, int added)
{
    const int k = pages::ActableRow(d, GlbDisplaying);
    const int dev = glb::RowIn(RowDev, glb::Devices);
    uint8_t* record = DeviceRecordAt(dev);
    if (k < 0 || !record)
        return -1;
    Lbx_GlbDev->SetCellTextAt(dev, column, d->SelectedRowText());
    record[offset] = static_cast<uint8_t>(k + added);
    return k;
}

void Ctn_Glb::Dcb_GlbDev1_SelectionChanged() { StoreDevChoice(Dcb_GlbDev1, 2, glb::dev::Port, 0); }
void Ctn_Glb::Dcb_GlbDev2_SelectionChanged() { StoreDevChoice(Dcb_GlbDev2, 3, glb::dev::Channel, 0); }

// The limit's cell takes the popup row's plain number; only the list fill
// writes it in three digits.
void Ctn_Glb::Dcb_GlbDev4_SelectionChanged() { StoreDevChoice(Dcb_GlbDev4, 5, glb::dev::Scroll, 1); }

void Ctn_Glb::Dcb_GlbDev3_SelectionChanged()
{
    const int k = StoreDevChoice(Dcb_GlbDev3, 4, glb::dev::Offset, 0);
    const uint8_t* record = DeviceRecordAt(RowDev);
    if (k < 0 || !record)
        return;
    const int d = static_cast<int>(RowDev);
    DevOffSet[d] = k;
    // The scroll limit stays what it was; its rows and cell move with the
    // offset. The page is not busy here, so reselecting the limit is a choice
    // like the user's: its handler writes the cell and stores the same byte.
    const uint8_t scroll = record[glb::dev::Scroll];
    Refill(Dcb_GlbDev4, glb::DevScrollItems(uint8_t(k)), glb::DevScrollRow(scroll));
    // A limit the popup has no row for selects nothing; its cell still follows.
    if (Dcb_GlbDev4->SelectedRowIndex() < 0)
        Lbx_GlbDev->SetCellTextAt(d, 5, glb::DevScrollCell(scroll, uint8_t(k)));
    fw::MainWindow().ChangeDev(d);
}

void Ctn_Glb::Txf_GlbDevTtl_KeyUp()
{
    const int d = glb::RowIn(RowDev, glb::Devices);
    uint8_t* field = DeviceTitleAt(d);
    if (!field || !Txf_GlbDevTtl->TakeEdit())
        return;
    StoreTitle(field, Txf_GlbDevTtl->Text());
    // Everything below shows the stored form, '*' for what the unit cannot show.
    const QString title = TitleText(field);
    TtlDev[d] = title;
    Lbx_GlbDev->SetCellTextAt(d, 1, title);

    // The MIDI cells that show this device, where their rows use one.
    const QStringList devices = DeviceTitles();
    for (int r = 0; r < glb::MidiRows; ++r) {
        const int c = glb::MidiDeviceColumn(r);
        const glb::MidiParam* p = glb::MidiParamAt(r, c);
        const uint8_t* stored = p ? GlobalByteAt(p->byte) : nullptr;
        if (stored && glb::MidiInUse(r, c, DataGlb) && *stored == d)
            Lbx_GlbMidi->SetCellTextAt(r, c, glb::MidiCell(r, c, DataGlb, devices));
    }

    // The device's row of the shown device popup is renamed where it stands,
    // so the popup's selection, and the byte it stands for, stay.
    const int row = glb::RowIn(RowMidi, glb::MidiRows);
    const int column = glb::MidiDeviceColumn(row);
    fw::PopupMenu* shown = column > 0 && glb::MidiInUse(row, column, DataGlb) ? m_midiPopups[column - 1] : nullptr;
    if (shown && d < shown->RowCount())
        shown->SetRowTextAt(d, title);

    fw::MainWindow().ChangeDev(d);
}

#include "pages/global/Ctn_Glb.h"

#include "pages/ControlArrays.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"

using namespace Module1;

namespace {

// The value text of the Operation Mode byte: "Preset" or a setlist title.
QString OperationModeText(int v)
{
    return v == 0 ? QStringLiteral("Preset") : pages::TitleAt(TtlSet, v - 1);
}

}  // namespace

Ctn_Glb::Ctn_Glb(QWidget* parent) : QWidget(parent)
{
    pages::PaintBackground(this);

    Lbx_GlbMidi = new fw::ListBox(2, this);
    Lbl_GlbMidi1 = pages::Caption("Null", this);
    Lbl_GlbMidi2 = pages::Caption("Null", this);
    Lbl_GlbMidi3 = pages::Caption("Null", this);
    Lbl_GlbMidi4 = pages::Caption("Null", this);
    Dcb_GlbMidi1 = new fw::PopupMenu(this);
    Dcb_GlbMidi2 = new fw::PopupMenu(this);
    Dcb_GlbMidi3 = new fw::PopupMenu(this);
    Dcb_GlbMidi4 = new fw::PopupMenu(this);

    Lbx_GlbDev = new fw::ListBox(2, this);
    Lbl_GlbDev1 = pages::Caption("Port", this);
    Lbl_GlbDev2 = pages::Caption("Channel", this);
    Lbl_GlbDev3 = pages::Caption("PC# Offset", this);
    Lbl_GlbDev4 = pages::Caption("Max. Scroll PC#", this);
    Dcb_GlbDev1 = new fw::PopupMenu(this);
    Dcb_GlbDev2 = new fw::PopupMenu(this);
    Dcb_GlbDev3 = new fw::PopupMenu(this);
    Dcb_GlbDev4 = new fw::PopupMenu(this);

    Lbx_GlbSys = new fw::ListBox(2, this);

    Lbx_GlbOth = new fw::ListBox(2, this);
    Lbl_GlbOth = pages::Caption("Null", this);
    Dcb_GlbOth = new fw::PopupMenu(this);
    connect(Dcb_GlbOth, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbOth_SelectionChanged);
    pages::HideUnplacedControls(this);
}

void Ctn_Glb::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Glb.DisplayInitial"));
    for (fw::PopupMenu* d : SelDcb_GlbAll)
        d->RemoveAllRows();
    for (size_t k = 0; k < 4 && k < SelDcb_GlbAll.size(); ++k)
        SelDcb_GlbAll[k]->setEnabled(false);
    for (size_t k = 0; k < 4 && k < SelLbl_GlbAll.size(); ++k)
        SelLbl_GlbAll[k]->SetTextColor(fw::Rgb(0x222222));

    GlbDisplaying = 1;
    Lbx_GlbMidi->RemoveAllRows();
    for (const char* name : {"  In/OUT/Dup.PC", "  Time Clock", "  Tempo CC", "  XPDL.1", "  XPDL.2", "  XPDL"})
        Lbx_GlbMidi->AddRow(QString::fromLatin1(name));
    Lbx_GlbDev->RemoveAllRows();
    for (int d = 1; d <= 16; ++d)
        Lbx_GlbDev->AddRow(QStringList{"  Dev." + pages::Digits(d, 2), TtlDev[d - 1]});
    for (int d = 0; d < 16; ++d)
        DevOffSet[d] = DataDevInfo[8 * d + 2];
    Lbx_GlbSys->RemoveAllRows();
    for (int s = 1; s <= 80; ++s)
        Lbx_GlbSys->AddRow("  SysEx." + pages::Digits(s, 2));
    Lbx_GlbOth->RemoveAllRows();

    // The MIDI settings, device and SysEx cells and the other OTHERS rows
    // come with the global settings editor.
    FillOthRow0();

    Lbx_GlbMidi->SetSelectedRowIndex(0);
    Lbx_GlbDev->SetSelectedRowIndex(0);
    Lbx_GlbOth->SetSelectedRowIndex(0);
    Lbx_GlbSys->SetSelectedRowIndex(-1);
    GlbDisplaying = 0;
}

void Ctn_Glb::FillOthRow0()
{
    Lbx_GlbOth->AddRow(QStringLiteral("  Operation Mode"));
    Lbx_GlbOth->SetCellTextAt(0, 1, OperationModeText(DataGlb[40]));
    Dcb_GlbOth->RemoveAllRows();
    Dcb_GlbOth->AddRow(QStringLiteral("Preset"));
    for (int s = 0; s < 64; ++s)
        Dcb_GlbOth->AddRow(TtlSet[s]);
    Dcb_GlbOth->SetSelectedRowIndex(DataGlb[40]);
}

void Ctn_Glb::Dcb_GlbOth_SelectionChanged()
{
    const int row = Dcb_GlbOth->SelectedRowIndex();
    if (GlbDisplaying == 1 || row < 0)
        return;
    // Only the Operation Mode row is wired here; the other rows come with the
    // OTHERS editor.
    if (RowOth == 0) {
        Lbx_GlbOth->SetCellTextAt(0, 1, Dcb_GlbOth->SelectedRowText());
        DataGlb[40] = static_cast<uint8_t>(row);
    }
}

void Ctn_Glb::FillControlArrays()
{
    using namespace Module1;
    SelLbl_GlbAll = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4, Lbl_GlbDev1,
                     Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4, Lbl_GlbOth};
    SelLbl_GlbMidi = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4};
    SelDcb_GlbAll = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4, Dcb_GlbDev1,
                     Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4, Dcb_GlbOth};
    SelDcb_GlbMidi = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4};
    SelLbl_GlbDev = {Lbl_GlbDev1, Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4};
    SelDcb_GlbDev = {Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4};
}

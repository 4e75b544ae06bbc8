#include "pages/global/Ctn_Glb.h"

#include "framework/Kit.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/ControlArrays.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

namespace {

// The page's design entries: places and sizes in page coordinates.
fw::Look Heading(int left, int top, bool bold)
{
    return {.left = left, .top = top, .width = 180, .height = 20, .size = 15, .bold = bold};
}

fw::Look Caption(int left, int top, int width)
{
    return {.left = left, .top = top, .width = width, .height = 20, .size = 13, .shrinkToFit = true};
}

fw::Look PopupAt(int left, int top, int width)
{
    return {.left = left, .top = top, .width = width, .height = 22, .font = fw::DataFont, .size = 14};
}

fw::Look ListAt(int left, int top, int width, int height)
{
    return {.left = left, .top = top, .width = width, .height = height, .font = fw::DataFont, .size = 14};
}

// The page's one list rule: the selected row &h0080FF with black text, the
// others black with white text (the list's own painting in that colour), and
// no keyboard tab stop.
fw::ListBox* List(QWidget* frame, const fw::Look& l, int columns, const QList<int>& widths)
{
    fw::ListBox* list = fw::MakeList(frame, l, columns, widths);
    list->SetSelectedFill(fw::Rgb(0x0080FF));
    list->setFocusPolicy(Qt::ClickFocus);
    return list;
}

}  // namespace

Ctn_Glb::Ctn_Glb(QWidget* parent) : QWidget(parent)
{
    fw::PaintBackground(this);
    resize(1160, 675);

    Rr_Pst4 = fw::MakeRoundRect(this, {.left = 10, .top = 530, .width = 700, .height = 130});
    Lbx_GlbOth = List(Rr_Pst4, ListAt(40, 546, 420, 98), 2, {215});
    Dcb_GlbOth = fw::MakePopup(Rr_Pst4, PopupAt(500, 612, 180));
    Lbl_GlbOth = fw::MakeLabel(Rr_Pst4, QStringLiteral("Null"), Caption(503, 591, 120));
    Lbl_PstBg5 = fw::MakeLabel(this, QStringLiteral("OTHERS"), Heading(40, 506, true));
    Lbl_PstBg6 = fw::MakeLabel(this, QStringLiteral("MIDI"), Heading(40, 11, true));

    Rr_Pst5 = fw::MakeRoundRect(this, {.left = 10, .top = 35, .width = 1140, .height = 459});
    Lbx_GlbMidi = List(Rr_Pst5, ListAt(40, 70, 1080, 82), 5, {180, 250, 250, 200});
    Dcb_GlbMidi2 = fw::MakePopup(Rr_Pst5, PopupAt(470, 175, 184));
    Dcb_GlbMidi3 = fw::MakePopup(Rr_Pst5, PopupAt(720, 175, 126));
    Dcb_GlbMidi4 = fw::MakePopup(Rr_Pst5, PopupAt(920, 175, 128));
    Lbx_GlbDev = List(Rr_Pst5, ListAt(40, 233, 1008, 82), 6, {150, 250, 150, 150, 150});
    Dcb_GlbDev1 = fw::MakePopup(Rr_Pst5, PopupAt(440, 338, 118));
    Dcb_GlbDev2 = fw::MakePopup(Rr_Pst5, PopupAt(590, 338, 118));
    Dcb_GlbDev3 = fw::MakePopup(Rr_Pst5, PopupAt(740, 338, 118));
    Dcb_GlbDev4 = fw::MakePopup(Rr_Pst5, PopupAt(890, 338, 118));
    Lbl_GlbMidi1 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Null"), Caption(220, 154, 130));
    Lbl_GlbMidi2 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Null"), Caption(473, 154, 130));
    Lbl_GlbMidi3 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Null"), Caption(723, 154, 130));
    Lbl_GlbMidi4 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Null"), Caption(923, 154, 130));
    Lbl_GlbDev1 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Port"), Caption(443, 317, 120));
    Lbl_GlbDev2 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Channel"), Caption(593, 317, 120));
    Lbl_GlbDev3 = fw::MakeLabel(Rr_Pst5, QStringLiteral("PC# Offset"), Caption(743, 317, 120));
    Lbl_GlbDev4 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Max. Scroll PC#"), Caption(893, 317, 120));
    Txf_GlbDevTtl = fw::MakeTextField(Rr_Pst5,
                                      {.left = 190, .top = 338, .width = 180, .height = 22, .font = fw::DataFont,
                                       .size = 14, .text = 0x000000, .align = Qt::AlignHCenter},
                                      0xFFFFFF, 16);
    Txf_GlbDevTtl->setFocusPolicy(Qt::ClickFocus);
    Lbl_GlbDev0 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Device Title"),
                                {.left = 193, .top = 317, .width = 80, .height = 20, .size = 14, .shrinkToFit = true});
    // The sixteen byte columns share what the title column leaves.
    QList<int> sysWidths{150};
    for (int c = 1; c < 16; ++c)
        sysWidths << 48;
    Lbx_GlbSys = List(Rr_Pst5, ListAt(40, 400, 940, 82), 17, sysWidths);
    Lbl_PstBg7 = fw::MakeLabel(Rr_Pst5, QStringLiteral("General Setting"), Heading(65, 45, false));
    Lbl_PstBg8 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Device List"), Heading(65, 208, false));
    Lbl_PstBg9 = fw::MakeLabel(Rr_Pst5, QStringLiteral("MIDI SysEx Messages"), Heading(65, 375, false));
    Label1 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7"),
                           {.left = 555, .top = 376, .width = 405, .height = 20, .size = 14, .italic = true,
                            .align = Qt::AlignRight, .shrinkToFit = true});
    Dcb_GlbMidi1 = fw::MakePopup(Rr_Pst5, PopupAt(220, 175, 184));

    // Once a list has a selected row the user cannot clear it.
    for (fw::ListBox* l : {Lbx_GlbOth, Lbx_GlbMidi, Lbx_GlbDev, Lbx_GlbSys})
        l->SetRequiresSelection(true);
    // The SysEx bytes are typed in place; the titles are not.
    for (int c = 1; c <= 16; ++c)
        Lbx_GlbSys->SetColumnEditable(c, true);

    // Handlers are connected only after every control has its design values.
    Lbx_GlbOth->CellClick = [this](int r, int c) { return Lbx_GlbOth_CellClick(r, c); };
    connect(Lbx_GlbOth, &fw::ListBox::Change, this, &Ctn_Glb::Lbx_GlbOth_Change);
    connect(Dcb_GlbOth, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbOth_SelectionChanged);
    Lbx_GlbMidi->CellClick = [this](int r, int c) { return Lbx_GlbMidi_CellClick(r, c); };
    connect(Lbx_GlbMidi, &fw::ListBox::Change, this, &Ctn_Glb::Lbx_GlbMidi_Change);
    connect(Dcb_GlbMidi2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbMidi2_SelectionChanged);
    connect(Dcb_GlbMidi3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbMidi3_SelectionChanged);
    connect(Dcb_GlbMidi4, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbMidi4_SelectionChanged);
    Lbx_GlbDev->CellClick = [this](int r, int c) { return Lbx_GlbDev_CellClick(r, c); };
    connect(Lbx_GlbDev, &fw::ListBox::Change, this, &Ctn_Glb::Lbx_GlbDev_Change);
    connect(Dcb_GlbDev1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbDev1_SelectionChanged);
    connect(Dcb_GlbDev2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbDev2_SelectionChanged);
    connect(Dcb_GlbDev3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbDev3_SelectionChanged);
    connect(Dcb_GlbDev4, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbDev4_SelectionChanged);
    connect(Txf_GlbDevTtl, &fw::TextField::KeyUp, this, &Ctn_Glb::Txf_GlbDevTtl_KeyUp);
    connect(Txf_GlbDevTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Glb::Txf_GlbDevTtl_KeyUp);
    Lbx_GlbSys->CellClick = [this](int r, int c) { return Lbx_GlbSys_CellClick(r, c); };
    connect(Lbx_GlbSys, &fw::ListBox::CellAction, this, &Ctn_Glb::Lbx_GlbSys_CellAction);
    connect(Dcb_GlbMidi1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbMidi1_SelectionChanged);
}

void Ctn_Glb::FillControlArrays()
{
    SelLbl_GlbAll = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4, Lbl_GlbDev1,
                     Lbl_GlbDev2,  Lbl_GlbDev3,  Lbl_GlbDev4,  Lbl_GlbOth};
    SelLbl_GlbMidi = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4};
    SelDcb_GlbAll = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4, Dcb_GlbDev1,
                     Dcb_GlbDev2,  Dcb_GlbDev3,  Dcb_GlbDev4,  Dcb_GlbOth};
    SelDcb_GlbMidi = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4};
    SelLbl_GlbDev = {Lbl_GlbDev1, Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4};
    SelDcb_GlbDev = {Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4};
}

void Ctn_Glb::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Glb.DisplayInitial"));
    for (fw::PopupMenu* d : SelDcb_GlbAll)
        d->RemoveAllRows();
    for (size_t k = 0; k < 4 && k < SelDcb_GlbAll.size() && k < SelLbl_GlbAll.size(); ++k) {
        SelDcb_GlbAll[k]->setEnabled(false);
        SelLbl_GlbAll[k]->SetTextColor(fw::Rgb(0x222222));
    }

    Module1::BusyScope busy(GlbDisplaying);
    Lbx_GlbMidi->RemoveAllRows();
    for (int r = 0; r < glb::MidiRows; ++r)
        Lbx_GlbMidi->AddRow(glb::MidiRowTitle(r));
    Lbx_GlbDev->RemoveAllRows();
    for (int d = 0; d < glb::Devices; ++d)
        Lbx_GlbDev->AddRow(glb::DevRowTitle(d));
    Lbx_GlbSys->RemoveAllRows();
    for (int m = 0; m < glb::SysMessages; ++m)
        Lbx_GlbSys->AddRow(glb::SysRowTitle(m));
    Lbx_GlbOth->RemoveAllRows();

    FillMidiLbx();
    FillMidiDcb(0);
    FillDevLbx();
    FillDevDcb(0);
    FillSysLbx();
    FillOthLbx();
    FillOthDcb(0);
}

void Ctn_Glb::ResetRows()
{
    RowAud = 0;
    RowDev = 0;
    RowMidi = 0;
    RowOth = 0;
}

void Ctn_Glb::ResetSysRow()
{
    RowSys = 0;
}

void Ctn_Glb::FollowRow(const fw::ListBox* l, int64_t& row, void (Ctn_Glb::*fill)(int64_t))
{
    const int r = HandledRow(l);
    if (r < 0)
        return;
    row = r;
    Module1::BusyScope busy(GlbDisplaying);
    (this->*fill)(r);
}

int Ctn_Glb::HandledRow(const fw::ListBox* l) const
{
    const int r = l->SelectedRowIndex();
    return GlbDisplaying == 0 ? glb::RowIn(r, l->RowCount()) : -1;
}

int Ctn_Glb::HandledRow(const fw::PopupMenu* d) const
{
    const int r = d->SelectedRowIndex();
    return GlbDisplaying == 0 ? glb::RowIn(r, d->RowCount()) : -1;
}

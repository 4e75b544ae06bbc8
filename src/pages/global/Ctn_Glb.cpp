/*
 * Builds the global page and keeps its lists, popups and remembered rows in step. The constructor
 * makes the controls, largely from the tables below, gathers them into the page's own arrays and
 * then connects the handlers. DisplayInitial empties and refills the lists and popups, starting at
 * row 0; a later change of row goes through FollowRow, which stores the row and refills that
 * list's popups. GlbDisplaying ties these together: handlers that ask ActableRow do nothing while
 * it is nonzero, so a fill is not mistaken for an edit.
 */
#include "pages/global/Ctn_Glb.h"

#include <span>

#include "framework/Looks.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/CallLog.h"
#include "pages/ControlArrays.h"
#include "pages/PageGuard.h"
#include "pages/global/GlbTables.h"

using namespace Module1;
namespace looks = fw::looks;
namespace palette = fw::palette;

namespace {

// The page's design entries: places and sizes in page coordinates.
struct GlbCaptionEntry {
    // The field of Ctn_Glb that receives the label. A pointer to member lets the table exist
    // before there is a page.
    fw::Label* Ctn_Glb::*member;
    const char* text;
    fw::Look look;
};

struct HeadingEntry {
    fw::Label* Ctn_Glb::*member;
    const char* text;
    int left;
    int top;
};

struct GlbPopupEntry {
    fw::PopupMenu* Ctn_Glb::*member;
    fw::Look look;
};

// The frames' headings are bold, the lists' plain.
const HeadingEntry FrameHeadings[] = {
    {&Ctn_Glb::Lbl_PstBg5, "OTHERS", 40, 506},
    {&Ctn_Glb::Lbl_PstBg6, "MIDI", 40, 11},
};
const HeadingEntry ListHeadings[] = {
    {&Ctn_Glb::Lbl_PstBg7, "General Setting", 65, 45},
    {&Ctn_Glb::Lbl_PstBg8, "Device List", 65, 208},
    {&Ctn_Glb::Lbl_PstBg9, "MIDI SysEx Messages", 65, 375},
};

// Over the MIDI settings popups ("Null" until a row names its parameter) and
// over the device popups.
const GlbCaptionEntry PopupCaptions[] = {
    {&Ctn_Glb::Lbl_GlbMidi1, "Null", looks::Caption(220, 154, 130)},
    {&Ctn_Glb::Lbl_GlbMidi2, "Null", looks::Caption(473, 154, 130)},
    {&Ctn_Glb::Lbl_GlbMidi3, "Null", looks::Caption(723, 154, 130)},
    {&Ctn_Glb::Lbl_GlbMidi4, "Null", looks::Caption(923, 154, 130)},
    {&Ctn_Glb::Lbl_GlbDev1, "Port", looks::Caption(443, 317, 120)},
    {&Ctn_Glb::Lbl_GlbDev2, "Channel", looks::Caption(593, 317, 120)},
    {&Ctn_Glb::Lbl_GlbDev3, "PC# Offset", looks::Caption(743, 317, 120)},
    {&Ctn_Glb::Lbl_GlbDev4, "Max. Scroll PC#", looks::Caption(893, 317, 120)},
};

// MIDI settings popups 2 to 4; popup 1 is the frame's last control.
const GlbPopupEntry GlbMidiPopups[] = {
    {&Ctn_Glb::Dcb_GlbMidi2, looks::Popup(470, 175, 184)},
    {&Ctn_Glb::Dcb_GlbMidi3, looks::Popup(720, 175, 126)},
    {&Ctn_Glb::Dcb_GlbMidi4, looks::Popup(920, 175, 128)},
};
// Popups 1 to 4 edit list columns 2 to 5, since column 1 holds the device title.
const GlbPopupEntry GlbDevPopups[] = {
    {&Ctn_Glb::Dcb_GlbDev1, looks::Popup(440, 338, 118)},
    {&Ctn_Glb::Dcb_GlbDev2, looks::Popup(590, 338, 118)},
    {&Ctn_Glb::Dcb_GlbDev3, looks::Popup(740, 338, 118)},
    {&Ctn_Glb::Dcb_GlbDev4, looks::Popup(890, 338, 118)},
};

void MakeGlbCaptions(Ctn_Glb* page, QWidget* frame, std::span<const GlbCaptionEntry> table)
{
    for (const GlbCaptionEntry& e : table)
        page->*e.member = fw::MakeLabel(frame, QString::fromLatin1(e.text), e.look);
}

void MakeHeadings(Ctn_Glb* page, QWidget* frame, std::span<const HeadingEntry> table, bool bold)
{
    for (const HeadingEntry& e : table) {
        fw::Look l = looks::FixedHeading(e.left, e.top);
        l.bold = bold;
        page->*e.member = fw::MakeLabel(frame, QString::fromLatin1(e.text), l);
    }
}

void MakeGlbPopups(Ctn_Glb* page, QWidget* frame, std::span<const GlbPopupEntry> table)
{
    // Table order is creation order, which Qt also uses as its default tab order. MIDI popup 1 is
    // made last and so follows the others there.
    for (const GlbPopupEntry& e : table)
        page->*e.member = fw::MakePopup(frame, e.look);
}

// The page's one list rule: the selected row Chosen with black text, the
// others black with white text (the list's own painting in that colour), a
// selection the user cannot clear once there is one, and no keyboard tab stop.
fw::ListBox* GlbList(QWidget* frame, const fw::Look& l, int columns, const QList<int>& widths)
{
    // In each call `widths` holds one entry fewer than `columns`: the last column is given no
    // width of its own. The OTHERS list, for example, has 2 columns and the single width 215.
    fw::ListBox* list = fw::MakeList(frame, l, columns, widths);
    list->SetSelectedFill(fw::Rgb(palette::Chosen));
    list->SetRequiresSelection(true);
    list->setFocusPolicy(Qt::ClickFocus);
    return list;
}

}  // namespace

// Only builds the page: it neither fills the shared control arrays nor shows data.
// FillControlArrays and DisplayInitial are separate calls, possible once the constructor has set
// the pointers they use.
Ctn_Glb::Ctn_Glb(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    ConnectHandlers();
}

void Ctn_Glb::Layout()
{
    fw::PaintBackground(this);
    resize(1160, 675);
}

void Ctn_Glb::CreateControls()
{
    CreateControlsOthers();
    CreateControlsMidi();
    // The control pointers have no value until both creators have run, so the arrays are gathered
    // only here. Index k stands for popup k + 1: the title handler, for instance, finds the MIDI
    // popup of a list column as m_midiPopups[column - 1].
    m_midiPopups = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4};
    m_midiCaptions = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4};
    m_devPopups = {Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4};
    m_devCaptions = {Lbl_GlbDev1, Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4};
}

void Ctn_Glb::CreateControlsOthers()
{
    Rr_Pst4 = fw::MakeRoundRect(this, looks::Box(10, 530, 700, 130), looks::Frame);
    Lbx_GlbOth = GlbList(Rr_Pst4, looks::Data(40, 546, 420, 98), 2, {215});
    Dcb_GlbOth = fw::MakePopup(Rr_Pst4, looks::Popup(500, 612, 180));
    Lbl_GlbOth = fw::MakeLabel(Rr_Pst4, QStringLiteral("Null"), looks::Caption(503, 591, 120));
    MakeHeadings(this, this, FrameHeadings, true);
}

void Ctn_Glb::CreateControlsMidi()
{
    Rr_Pst5 = fw::MakeRoundRect(this, looks::Box(10, 35, 1140, 459), looks::Frame);
    Lbx_GlbMidi = GlbList(Rr_Pst5, looks::Data(40, 70, 1080, 82), 5, {180, 250, 250, 200});
    MakeGlbPopups(this, Rr_Pst5, GlbMidiPopups);
    Lbx_GlbDev = GlbList(Rr_Pst5, looks::Data(40, 233, 1008, 82), 6, {150, 250, 150, 150, 150});
    MakeGlbPopups(this, Rr_Pst5, GlbDevPopups);
    MakeGlbCaptions(this, Rr_Pst5, PopupCaptions);

    fw::Look title = looks::Data(190, 338, 180, 22, 14, Qt::AlignHCenter);
    title.text = palette::Black;
    Txf_GlbDevTtl = fw::MakeTextField(Rr_Pst5, title, palette::White, records::TitleBytes);
    Txf_GlbDevTtl->setFocusPolicy(Qt::ClickFocus);
    Lbl_GlbDev0 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Device Title"), looks::Caption(193, 317, 80, 14));

    // The sixteen byte columns share what the title column leaves; the bytes
    // are typed in place, the titles are not.
    QList<int> sysWidths{150};
    // One width for the title and one for each byte but the last: 150 + 15 * 48 = 870 of the
    // list's 940, which leaves 70 for the sixteenth byte.
    for (int c = 1; c < glb::SysBytes; ++c)
        sysWidths << 48;
    Lbx_GlbSys = GlbList(Rr_Pst5, looks::Data(40, 400, 940, 82), 17, sysWidths);
    for (int c = 1; c <= glb::SysBytes; ++c)
        Lbx_GlbSys->SetColumnEditable(c, true);

    MakeHeadings(this, Rr_Pst5, ListHeadings, false);
    Label1 = fw::MakeLabel(Rr_Pst5, QStringLiteral("Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7"),
                           looks::Note(555, 376, 405, 14, Qt::AlignRight));
    Dcb_GlbMidi1 = fw::MakePopup(Rr_Pst5, looks::Popup(220, 175, 184));
}

void Ctn_Glb::ConnectHandlers()
{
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
    // A paste or drop comes without a key, so it is led to the same handler. That handler asks
    // TakeEdit first and stores nothing when there is no edit to take.
    connect(Txf_GlbDevTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Glb::Txf_GlbDevTtl_KeyUp);
    Lbx_GlbSys->CellClick = [this](int r, int c) { return Lbx_GlbSys_CellClick(r, c); };
    connect(Lbx_GlbSys, &fw::ListBox::CellAction, this, &Ctn_Glb::Lbx_GlbSys_CellAction);
    connect(Dcb_GlbMidi1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Glb::Dcb_GlbMidi1_SelectionChanged);
}

// Old contents are replaced, so a second call adds no duplicates. In the two All arrays, 0 to 3
// are the MIDI settings, 4 to 7 the devices and 8 is OTHERS. Captions and popups keep the same
// order, so one index fits both.
void Ctn_Glb::FillControlArrays()
{
    SelLbl_GlbMidi.assign(m_midiCaptions.begin(), m_midiCaptions.end());
    SelDcb_GlbMidi.assign(m_midiPopups.begin(), m_midiPopups.end());
    SelLbl_GlbDev.assign(m_devCaptions.begin(), m_devCaptions.end());
    SelDcb_GlbDev.assign(m_devPopups.begin(), m_devPopups.end());
    // All: the MIDI settings', the devices', then the OTHERS popup and its caption.
    SelLbl_GlbAll = SelLbl_GlbMidi;
    SelLbl_GlbAll.insert(SelLbl_GlbAll.end(), SelLbl_GlbDev.begin(), SelLbl_GlbDev.end());
    SelLbl_GlbAll.push_back(Lbl_GlbOth);
    SelDcb_GlbAll = SelDcb_GlbMidi;
    SelDcb_GlbAll.insert(SelDcb_GlbAll.end(), SelDcb_GlbDev.begin(), SelDcb_GlbDev.end());
    SelDcb_GlbAll.push_back(Dcb_GlbOth);
}

void Ctn_Glb::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Glb.DisplayInitial"));
    for (const auto* popups : {&m_midiPopups, &m_devPopups})
        for (fw::PopupMenu* d : *popups)
            d->RemoveAllRows();
    Dcb_GlbOth->RemoveAllRows();
    for (size_t k = 0; k < m_midiPopups.size(); ++k) {
        m_midiPopups[k]->setEnabled(false);
        m_midiCaptions[k]->SetTextColor(fw::Rgb(palette::Unused));
    }

    // Held to the end of the method: adding and selecting rows can raise list and popup events,
    // and their handlers must not take these for the user's choices.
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

// Changes only the remembered numbers; the lists and popups go on showing their old rows until
// they are filled again. Refill them before the user can choose, as StoreDevChoice writes to
// whichever device RowDev names.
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

// `row` is the caller's property and `fill` the method that refills its popups. Selecting row 3 of
// the device list sets RowDev to 3 and then runs FillDevDcb(3).
void Ctn_Glb::FollowRow(const fw::ListBox* l, int64_t& row, void (Ctn_Glb::*fill)(int64_t))
{
    // Asked before the page is made busy below, since ActableRow answers -1 on a busy page. Row
    // changes raised while DisplayInitial fills the lists end here too and leave the remembered
    // row alone.
    const int r = pages::ActableRow(l, GlbDisplaying);
    if (r < 0)
        return;
    row = r;
    // Without this, selecting a popup's row during the fill would count as a choice, and
    // StoreDevChoice would write the record again.
    Module1::BusyScope busy(GlbDisplaying);
    (this->*fill)(r);
}

/*
 * Builds the preset page: geometry tables at the top feed small factories, and the factories
 * create the page's frames, labels, popups, lists and buttons. The constructor runs the stages in
 * a fixed order: size the page, create the controls, gather them into indexed member arrays, then
 * connect them to the handlers. The member arrays and the constexpr handler tables are matched by
 * position, so their order is the wiring between a control and its code. FillControlArrays then
 * copies those member arrays into the shared control arrays; the constructor does not call it.
 */
#include "pages/preset/Ctn_Pst.h"

#include "framework/Kit.h"
#include "framework/KitExtra.h"
#include "framework/Looks.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/ControlArrays.h"
#include "pages/preset/PresetRules.h"

namespace {

namespace looks = fw::looks;
namespace palette = fw::palette;
using fw::Look;

// ---- design tables -------------------------------------------------------------

// The oval of switch n (1..9), in page coordinates; its title label stands 40
// left of and 30 above it.
struct PstSwitchEntry {
    int left;
    int top;
};
// Index is n - 1. Coordinates stay page-relative although each oval is a child of a frame, so an
// entry has to fall inside the frame it is created in: switches 1..5 in x 290..810, 6 and 7 in
// 830..980, 8 and 9 in 1000..1150.
constexpr PstSwitchEntry PstSwitches[9] = {{350, 180}, {530, 180}, {710, 180}, {350, 75},  {710, 75},
                                           {885, 180}, {885, 75},  {1055, 180}, {1055, 75}};

// A pedal's six settings: the caption, and 78 to its right the popup with its
// design item. Pedal 2 repeats pedal 1, frame and heading too, 590 to the right.
struct XpdlEntry {
    int left;
    int top;
    const char* caption;
    const char* item;
};
// Two columns (left 22 and 282) of three rows. The captions and items here are only what the
// controls are created with. Entry 3 on pedal 2 gives its caption left 282 + 590 = 872 and its
// popup left 872 + 78 = 950, ending at 950 + 155 = 1105, inside the second frame's 600..1150.
constexpr XpdlEntry Xpdl[6] = {{22, 540, "Select", "  Preset"}, {22, 580, "Null", "1234567890123456"},
                               {22, 620, "Null", "   032"},     {282, 540, "Null", "   127"},
                               {282, 580, "Null", "   000"},    {282, 620, "Null", "  None"}};
// ConnectHandlers loops up to XpdlSettings over handler rows and popup arrays written out with six
// entries, so a different count must stop the build here rather than index past them.
static_assert(std::size(Xpdl) == pst::XpdlSettings);
constexpr int XpdlPopupRight = 78;
constexpr int XpdlShift = 590;
// The longest text a pedal's value caption shows.
constexpr const char* XpdlCaptionLongest = "Max. Value";

// The four MIDI popups below the message list, each with its caption above.
struct PstMidiEntry {
    int left;
    int width;
    const char* caption;
};
// A popup and its caption share the same left edge, so moving a column means changing one number
// here. Only the first caption is fixed; the other three are replaced according to the message
// type.
constexpr PstMidiEntry PstMidi[4] = {
    {412, 100, "Msg. Type"}, {559, 190, "Null"}, {811, 110, "Null"}, {959, 110, "Null"}};
constexpr int MidiCaptionTop = 432;
constexpr int MidiPopupTop = 454;
// The captions of MIDI popups 2..4 read, by message type, "Device", "Port",
// "PC#", "CC#", "Note#", "SysRT", "SysEx", "Time", "Value" or "Velocity".
constexpr const char* MidiCaptionLongest = "Velocity";

// The page title's box inside the switch frame: a frame with a finer border.
constexpr fw::ShapeLook TitleBox = [] {
    // Starts from a copy of the shared frame look, so later changes to that look carry over and
    // just the border differs.
    fw::ShapeLook s = looks::Frame;
    s.borderWidth = 0.5;
    return s;
}();

// ---- factories over the kit's looks ----------------------------------------------

fw::RoundRect* Frame(QWidget* parent, const Look& place)
{
    return fw::MakeRoundRect(parent, place, looks::Frame);
}

// n counts from 1 as the switch names do; 0 or 10 would read outside the table.
fw::Oval* SwitchOval(QWidget* frame, int n)
{
    const PstSwitchEntry& e = PstSwitches[n - 1];
    return fw::MakeOval(frame, looks::Box(e.left, e.top, 40, 40));
}

// The label is 120 wide over a 40 wide oval, and the offset of 40 centres it: switch 1's oval
// spans 350..390 and its label 310..430, both centred on 370. Its bottom edge ends 10 above the
// oval.
fw::Label* SwitchLabel(QWidget* frame, int n)
{
    const PstSwitchEntry& e = PstSwitches[n - 1];
    fw::Label* l =
        fw::MakeLabel(frame, QStringLiteral("None"), looks::Data(e.left - 40, e.top - 30, 120, 20, 13, Qt::AlignHCenter));
    l->setToolTip(QStringLiteral("Value"));
    return l;
}

// Takes only the left edge because both page buttons share one row and size. The shared button
// look is copied and its alignment replaced with centred text.
fw::PushButton* PageButton(QWidget* frame, const char* caption, int left)
{
    Look l = looks::Button(left, 55, 40, 17);
    l.align = Qt::AlignHCenter;
    fw::PushButton* b = fw::MakeButton(frame, QString::fromLatin1(caption), l);
    b->setDefault(true);
    return b;
}

// pedal counts from 0 here and in the next three factories: 0 puts the frame at 10..560, 1 at
// 600..1150.
fw::RoundRect* XpdlFrame(QWidget* page, int pedal)
{
    return Frame(page, looks::Box(10 + pedal * XpdlShift, 524, 550, 136));
}

// The visible number is one higher than the index: pedal 0 reads "XPDL.1", pedal 1 "XPDL.2".
fw::Label* XpdlHeading(QWidget* page, int pedal)
{
    return fw::MakeLabel(page, QStringLiteral("XPDL.%1").arg(pedal + 1), looks::Heading(40 + pedal * XpdlShift, 500));
}

// k is the setting, 0..5. The last argument is the longest text the label has to show: setting 0
// keeps its own caption, while the others start as "Null" and later take longer texts, so they are
// fitted for "Max. Value" from the start.
fw::Label* XpdlLabel(QWidget* frame, int pedal, int k)
{
    const XpdlEntry& e = Xpdl[k];
    const Look l = looks::Caption(e.left + pedal * XpdlShift, e.top, 65, 13, Qt::AlignRight);
    return fw::MakeFittedLabel(frame, QString::fromLatin1(e.caption), l,
                               QString::fromLatin1(k == 0 ? e.caption : XpdlCaptionLongest));
}

// Uses the same table entry as XpdlLabel, so a caption and its popup stay on one row. The single
// design item lasts until the popup is refilled.
fw::PopupMenu* XpdlPopup(QWidget* frame, int pedal, int k)
{
    const XpdlEntry& e = Xpdl[k];
    return fw::MakePopupWithItem(frame, looks::Popup(e.left + XpdlPopupRight + pedal * XpdlShift, e.top, 155),
                                 QString::fromLatin1(e.item));
}

// Unlike the pedal popups, these start without an item; their rows depend on the message type.
fw::PopupMenu* MidiPopup(QWidget* frame, int column)
{
    const PstMidiEntry& e = PstMidi[column];
    return fw::MakePopup(frame, looks::Popup(e.left, MidiPopupTop, e.width));
}

// As with the pedals, the changing captions are fitted for the longest one they can take, and
// column 0 for its own fixed text.
fw::Label* MidiCaption(QWidget* frame, int column)
{
    const PstMidiEntry& e = PstMidi[column];
    return fw::MakeFittedLabel(frame, QString::fromLatin1(e.caption), looks::Caption(e.left, MidiCaptionTop, 60),
                               QString::fromLatin1(column == 0 ? e.caption : MidiCaptionLongest));
}

// ---- handler tables ------------------------------------------------------------------

struct SwitchHandlers {
    // Connected to a signal, so it returns nothing.
    void (Ctn_Pst::*enter)();
    // The result goes back to the oval through its MouseDown hook.
    bool (Ctn_Pst::*down)();
};
// Entry n belongs to m_switchOvals[n], that is, switch n + 1. A row out of place would make one
// switch act as another.
constexpr SwitchHandlers SwitchHandler[9] = {
    {&Ctn_Pst::Ovl_PstSw01_MouseEnter, &Ctn_Pst::Ovl_PstSw01_MouseDown},
    {&Ctn_Pst::Ovl_PstSw02_MouseEnter, &Ctn_Pst::Ovl_PstSw02_MouseDown},
    {&Ctn_Pst::Ovl_PstSw03_MouseEnter, &Ctn_Pst::Ovl_PstSw03_MouseDown},
    {&Ctn_Pst::Ovl_PstSw04_MouseEnter, &Ctn_Pst::Ovl_PstSw04_MouseDown},
    {&Ctn_Pst::Ovl_PstSw05_MouseEnter, &Ctn_Pst::Ovl_PstSw05_MouseDown},
    {&Ctn_Pst::Ovl_PstSw06_MouseEnter, &Ctn_Pst::Ovl_PstSw06_MouseDown},
    {&Ctn_Pst::Ovl_PstSw07_MouseEnter, &Ctn_Pst::Ovl_PstSw07_MouseDown},
    {&Ctn_Pst::Ovl_PstSw08_MouseEnter, &Ctn_Pst::Ovl_PstSw08_MouseDown},
    {&Ctn_Pst::Ovl_PstSw09_MouseEnter, &Ctn_Pst::Ovl_PstSw09_MouseDown}};

using Handler = void (Ctn_Pst::*)();
// Row is the pedal, column the setting, while the handler names number straight through: pedal 1,
// setting 2 is 6 + 2 + 1 = Dcb_PstXpdl9.
constexpr Handler XpdlHandler[2][6] = {
    {&Ctn_Pst::Dcb_PstXpdl1_SelectionChanged, &Ctn_Pst::Dcb_PstXpdl2_SelectionChanged,
     &Ctn_Pst::Dcb_PstXpdl3_SelectionChanged, &Ctn_Pst::Dcb_PstXpdl4_SelectionChanged,
     &Ctn_Pst::Dcb_PstXpdl5_SelectionChanged, &Ctn_Pst::Dcb_PstXpdl6_SelectionChanged},
    {&Ctn_Pst::Dcb_PstXpdl7_SelectionChanged, &Ctn_Pst::Dcb_PstXpdl8_SelectionChanged,
     &Ctn_Pst::Dcb_PstXpdl9_SelectionChanged, &Ctn_Pst::Dcb_PstXpdl10_SelectionChanged,
     &Ctn_Pst::Dcb_PstXpdl11_SelectionChanged, &Ctn_Pst::Dcb_PstXpdl12_SelectionChanged}};
constexpr Handler MidiHandler[4] = {&Ctn_Pst::Dcb_PstMidi1_SelectionChanged, &Ctn_Pst::Dcb_PstMidi2_SelectionChanged,
                                    &Ctn_Pst::Dcb_PstMidi3_SelectionChanged, &Ctn_Pst::Dcb_PstMidi4_SelectionChanged};

}  // namespace

// The order matters: ConnectHandlers works through pointers and arrays that CreateControls sets.
Ctn_Pst::Ctn_Pst(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    ConnectHandlers();
}

// The page itself takes no keyboard focus; its children get theirs in CreateControls.
void Ctn_Pst::Layout()
{
    fw::PaintBackground(this, palette::Black);
    setGeometry(0, 0, 1160, 675);
    setFocusPolicy(Qt::NoFocus);
}

// The three parts must run in this order, since the second and third add children to frames made
// by the one before. CollectControls comes after them because it copies the finished pointers.
void Ctn_Pst::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CollectControls();
    // Only the check box is in the keyboard focus order.
    for (QWidget* w : findChildren<QWidget*>()) {
        // findChildren searches recursively, so controls inside the frames are covered too, but
        // anything created after this loop is not. A StrongFocus control drops to ClickFocus: it
        // still takes focus from the mouse but Tab passes it by. Controls without the Tab bit keep
        // their policy.
        if (w != Cbx_PstChk && w->focusPolicy() & Qt::TabFocus)
            w->setFocusPolicy(Qt::ClickFocus);
    }
}

// Each frame is created before the controls that take it as parent.
void Ctn_Pst::CreateControls0()
{
    Rr_PstSw1 = Frame(this, looks::Box(290, 35, 520, 210));
    Ovl_PstSw01 = SwitchOval(Rr_PstSw1, 1);
    Ovl_PstSw05 = SwitchOval(Rr_PstSw1, 5);
    Ovl_PstSw04 = SwitchOval(Rr_PstSw1, 4);
    Ovl_PstSw03 = SwitchOval(Rr_PstSw1, 3);
    Ovl_PstSw02 = SwitchOval(Rr_PstSw1, 2);
    // Created before the page title label, which has the same parent and overlaps it: Qt stacks
    // later siblings on top, so the other order would put the box over the text.
    Rr_Pst7 = fw::MakeRoundRect(Rr_PstSw1, looks::Box(443, 85, 214, 55), TitleBox);
    Lbl_PstPg = fw::MakeLabel(Rr_PstSw1, QStringLiteral("PAGE 1"), looks::Display(512, 57, 76, 20, 18));
    Btn_PstPgDw = PageButton(Rr_PstSw1, "-", 468);
    Btn_PstPgUp = PageButton(Rr_PstSw1, "+", 595);
    Lbl_PstSw01 = SwitchLabel(Rr_PstSw1, 1);
    Lbl_PstSw02 = SwitchLabel(Rr_PstSw1, 2);
    Lbl_PstSw03 = SwitchLabel(Rr_PstSw1, 3);
    Lbl_PstSw04 = SwitchLabel(Rr_PstSw1, 4);
    Lbl_PstSw05 = SwitchLabel(Rr_PstSw1, 5);
    Lbl_PstPgTtl = fw::MakeLabel(Rr_PstSw1, QStringLiteral("Page1"), looks::Display(451, 100, 199, 30, 22));
    Lbl_PstPgTtl->setToolTip(QStringLiteral("Value"));
    Rr_PstSw2 = Frame(this, looks::Box(1000, 35, 150, 210));
    Lbl_PstSw08 = SwitchLabel(Rr_PstSw2, 8);
    Ovl_PstSw08 = SwitchOval(Rr_PstSw2, 8);
    Lbl_PstSw09 = SwitchLabel(Rr_PstSw2, 9);
    Ovl_PstSw09 = SwitchOval(Rr_PstSw2, 9);
    Rr_PstXpdl = XpdlFrame(this, 0);
    Dcb_PstXpdl1 = XpdlPopup(Rr_PstXpdl, 0, 0);
    Dcb_PstXpdl2 = XpdlPopup(Rr_PstXpdl, 0, 1);
    Dcb_PstXpdl3 = XpdlPopup(Rr_PstXpdl, 0, 2);
    Dcb_PstXpdl4 = XpdlPopup(Rr_PstXpdl, 0, 3);
    Dcb_PstXpdl5 = XpdlPopup(Rr_PstXpdl, 0, 4);
    Dcb_PstXpdl6 = XpdlPopup(Rr_PstXpdl, 0, 5);
    Lbl_PstXpdl1 = XpdlLabel(Rr_PstXpdl, 0, 0);
    Lbl_PstXpdl2 = XpdlLabel(Rr_PstXpdl, 0, 1);
}

void Ctn_Pst::CreateControls1()
{
    Lbl_PstXpdl3 = XpdlLabel(Rr_PstXpdl, 0, 2);
    Lbl_PstXpdl4 = XpdlLabel(Rr_PstXpdl, 0, 3);
    Lbl_PstXpdl5 = XpdlLabel(Rr_PstXpdl, 0, 4);
    Lbl_PstXpdl6 = XpdlLabel(Rr_PstXpdl, 0, 5);
    Rr_BpmVol = Frame(this, looks::Box(10, 379, 258, 112));
    // The shared data look is copied so that this field alone can have black text, needed on its
    // white background.
    Look title = looks::Data(30, 413, 217, 22, 14, Qt::AlignHCenter);
    title.text = palette::Black;
    Txf_PstPstTtl = fw::MakeTextField(Rr_BpmVol, title, palette::White, Module1::records::TitleBytes);
    Lbl_PstBpm = fw::MakeLabel(Rr_BpmVol, QStringLiteral("BPM"), looks::Caption(38, 450, 60, 13, Qt::AlignRight));
    Dcb_PstBpm = fw::MakePopupWithItem(Rr_BpmVol, looks::Popup(110, 450, 100), QStringLiteral("  Preset"));
    Lbl_PstPstTtl = fw::MakeLabel(Rr_BpmVol, QStringLiteral("Preset Title"), looks::Caption(36, 390, 123));
    Rr_PstMidi = Frame(this, looks::Box(290, 279, 860, 212));
    // Five columns: the row title and the four cells of midi::PresetCells. The four widths given
    // add up to 650 of the 820 wide box, which leaves 170 for the last column.
    Lbx_PstMidi = fw::MakeList(Rr_PstMidi, looks::Data(310, 299, 820, 130), 5, {100, 150, 250, 150});
    Dcb_PstMidi1 = MidiPopup(Rr_PstMidi, 0);
    Dcb_PstMidi2 = MidiPopup(Rr_PstMidi, 1);
    Dcb_PstMidi3 = MidiPopup(Rr_PstMidi, 2);
    Dcb_PstMidi4 = MidiPopup(Rr_PstMidi, 3);
    Lbl_PstMidi1 = MidiCaption(Rr_PstMidi, 0);
    Lbl_PstMidi2 = MidiCaption(Rr_PstMidi, 1);
    Lbl_PstMidi3 = MidiCaption(Rr_PstMidi, 2);
    Lbl_PstMidi4 = MidiCaption(Rr_PstMidi, 3);
    Lbl_PstMidi4->setToolTip(QStringLiteral("Value"));
    Lbl_PstBg1 = fw::MakeLabel(this, QStringLiteral("PRESET LIST"), looks::Heading(40, 11));
    Lbl_PstBg3 = fw::MakeLabel(this, QStringLiteral("TITLE / BPM / VOLUME"), looks::Heading(40, 355));
    Lbl_PstBg5 = XpdlHeading(this, 0);
    Lbl_PstBg6 = fw::MakeLabel(this, QStringLiteral("IA COMBINATION"), looks::Heading(320, 11));
    Lbl_PstBg4 = fw::MakeLabel(this, QStringLiteral("MIDI"), looks::Heading(320, 255));
    Lbx_PstPst = fw::MakeList(this, looks::Data(10, 35, 258, 306), 2, {70});
    // These three settings go with the drag and drop handlers that ConnectHandlers attaches to the
    // list.
    Lbx_PstPst->SetAllowRowDragging(true);
    Lbx_PstPst->SetAllowRowReordering(true);
    Lbx_PstPst->SetDropIndicatorVisible(true);
    Cbx_PstChk = fw::MakeCheckBox(this, looks::Box(605, 14, 20, 15));
    // Set explicitly so that both Tab and a click reach the box; the focus loop in CreateControls
    // skips it.
    Cbx_PstChk->setFocusPolicy(Qt::StrongFocus);
    Lbl_SwIaOnly = fw::MakeLabel(this, QStringLiteral("Keep the page being edited"), looks::Caption(630, 12, 179, 14));
    Lbl_SwIaOnly1 = fw::MakeLabel(this, QStringLiteral("IA Switch Only (Latched and Link/Pst)"),
                                  looks::Note(900, 12, 242, 14, Qt::AlignRight));
    // The second pedal's frame and first popup are made here and the rest in CreateControls2,
    // which relies on this pointer.
    Rr_PstXpdl1 = XpdlFrame(this, 1);
    Dcb_PstXpdl7 = XpdlPopup(Rr_PstXpdl1, 1, 0);
}

void Ctn_Pst::CreateControls2()
{
    Dcb_PstXpdl8 = XpdlPopup(Rr_PstXpdl1, 1, 1);
    Dcb_PstXpdl9 = XpdlPopup(Rr_PstXpdl1, 1, 2);
    Dcb_PstXpdl10 = XpdlPopup(Rr_PstXpdl1, 1, 3);
    Dcb_PstXpdl11 = XpdlPopup(Rr_PstXpdl1, 1, 4);
    Dcb_PstXpdl12 = XpdlPopup(Rr_PstXpdl1, 1, 5);
    Lbl_PstXpdl7 = XpdlLabel(Rr_PstXpdl1, 1, 0);
    Lbl_PstXpdl8 = XpdlLabel(Rr_PstXpdl1, 1, 1);
    Lbl_PstXpdl9 = XpdlLabel(Rr_PstXpdl1, 1, 2);
    Lbl_PstXpdl10 = XpdlLabel(Rr_PstXpdl1, 1, 3);
    Lbl_PstXpdl11 = XpdlLabel(Rr_PstXpdl1, 1, 4);
    Lbl_PstXpdl12 = XpdlLabel(Rr_PstXpdl1, 1, 5);
    Lbl_PstBg7 = XpdlHeading(this, 1);
    RoundRectangle1 = Frame(this, looks::Box(830, 35, 150, 210));
    Ovl_PstSw06 = SwitchOval(RoundRectangle1, 6);
    Lbl_PstSw06 = SwitchLabel(RoundRectangle1, 6);
    Ovl_PstSw07 = SwitchOval(RoundRectangle1, 7);
    Lbl_PstSw07 = SwitchLabel(RoundRectangle1, 7);
    // Designed on; the main window's open event turns it off.
    Tmr_CopyPst = new fw::Timer(fw::Timer::RunModes::Multiple, Module1::CopyPollMs, this);
}

// Positions here are the indexes used elsewhere: ConnectHandlers pairs them with the handler
// tables, and FillControlArrays passes them on in the same order. A new control must be added at
// the place its handler has in its table.
void Ctn_Pst::CollectControls()
{
    m_switchOvals = {Ovl_PstSw01, Ovl_PstSw02, Ovl_PstSw03, Ovl_PstSw04, Ovl_PstSw05,
                     Ovl_PstSw06, Ovl_PstSw07, Ovl_PstSw08, Ovl_PstSw09};
    m_switchTitles = {Lbl_PstSw01, Lbl_PstSw02, Lbl_PstSw03, Lbl_PstSw04, Lbl_PstSw05,
                      Lbl_PstSw06, Lbl_PstSw07, Lbl_PstSw08, Lbl_PstSw09};
    // First index is the pedal, second the setting, as in XpdlHandler; popup 7 is therefore
    // [1][0].
    m_xpdlPopups[0] = {Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3, Dcb_PstXpdl4, Dcb_PstXpdl5, Dcb_PstXpdl6};
    m_xpdlPopups[1] = {Dcb_PstXpdl7, Dcb_PstXpdl8, Dcb_PstXpdl9, Dcb_PstXpdl10, Dcb_PstXpdl11, Dcb_PstXpdl12};
    m_xpdlCaptions[0] = {Lbl_PstXpdl1, Lbl_PstXpdl2, Lbl_PstXpdl3, Lbl_PstXpdl4, Lbl_PstXpdl5, Lbl_PstXpdl6};
    m_xpdlCaptions[1] = {Lbl_PstXpdl7, Lbl_PstXpdl8, Lbl_PstXpdl9, Lbl_PstXpdl10, Lbl_PstXpdl11, Lbl_PstXpdl12};
    m_midiPopups = {Dcb_PstMidi1, Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    m_midiCaptions = {Lbl_PstMidi1, Lbl_PstMidi2, Lbl_PstMidi3, Lbl_PstMidi4};
    // Every popup the refresh empties: the tempo, the pedals, the MIDI popups.
    m_allPopups = {Dcb_PstBpm,    Dcb_PstXpdl1,  Dcb_PstXpdl2,  Dcb_PstXpdl3, Dcb_PstXpdl4, Dcb_PstXpdl5,
                   Dcb_PstXpdl6,  Dcb_PstXpdl7,  Dcb_PstXpdl8,  Dcb_PstXpdl9, Dcb_PstXpdl10, Dcb_PstXpdl11,
                   Dcb_PstXpdl12, Dcb_PstMidi1,  Dcb_PstMidi2,  Dcb_PstMidi3, Dcb_PstMidi4};
}

// Signals are connected with connect, while events that need an answer, such as a colour or a
// handled flag, are single callbacks assigned to the control; assigning one again replaces the
// former.
void Ctn_Pst::ConnectHandlers()
{
    using fw::PopupMenu;
    for (size_t n = 0; n < m_switchOvals.size(); ++n) {
        // Copied per pass and captured by value below, because the callback runs long after the
        // loop variable is gone.
        const SwitchHandlers h = SwitchHandler[n];
        connect(m_switchOvals[n], &fw::Shape::MouseEnter, this, h.enter);
        // The press position is dropped; the handler's result is what the oval receives.
        m_switchOvals[n]->MouseDown = [this, h](int, int) { return (this->*h.down)(); };
        // Lets the page's eventFilter see the oval's events before the oval does.
        m_switchOvals[n]->installEventFilter(this);
    }
    connect(Btn_PstPgDw, &fw::PushButton::Action, this, &Ctn_Pst::Btn_PstPgDw_Action);
    connect(Btn_PstPgUp, &fw::PushButton::Action, this, &Ctn_Pst::Btn_PstPgUp_Action);
    for (int pedal = 0; pedal < 2; ++pedal) {
        for (int k = 0; k < pst::XpdlSettings; ++k)
            connect(m_xpdlPopups[pedal][k], &PopupMenu::SelectionChanged, this, XpdlHandler[pedal][k]);
    }

    // Typing is stored on key release, and the next connection covers edits that come without a
    // key.
    connect(Txf_PstPstTtl, &fw::TextField::KeyUp, this, &Ctn_Pst::Txf_PstPstTtl_KeyUp);
    // A paste or a drop stores the title too, or the next selection would lose it.
    connect(Txf_PstPstTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Pst::StoreShownTitle);
    connect(Dcb_PstBpm, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstBpm_SelectionChanged);

    Lbx_PstMidi->CellBackgroundColor = [this](int r, int c) { return Lbx_PstMidi_CellBackgroundPaint(r, c); };
    Lbx_PstMidi->CellTextColor = [this](int r, int c) { return Lbx_PstMidi_CellTextPaint(r, c); };
    connect(Lbx_PstMidi, &fw::ListBox::Change, this, &Ctn_Pst::Lbx_PstMidi_Change);
    // Called once the colour callbacks and the Change handler are in place, but before the MIDI
    // popups are connected, so a selection made in this call would not run their handlers.
    Lbx_PstMidi_Open();
    for (size_t c = 0; c < m_midiPopups.size(); ++c)
        connect(m_midiPopups[c], &PopupMenu::SelectionChanged, this, MidiHandler[c]);
    // The type popup runs the same handler for this second signal, so that handler must cope with
    // a type that has not changed. The other three popups react to SelectionChanged alone.
    connect(Dcb_PstMidi1, &PopupMenu::PickedAgain, this, &Ctn_Pst::Dcb_PstMidi1_SelectionChanged);

    Lbx_PstPst->CellBackgroundColor = [this](int r, int c) { return Lbx_PstPst_CellBackgroundPaint(r, c); };
    Lbx_PstPst->CellTextColor = [this](int r, int c) { return Lbx_PstPst_CellTextPaint(r, c); };
    connect(Lbx_PstPst, &fw::ListBox::Change, this, &Ctn_Pst::Lbx_PstPst_Change);
    // The menu arrives by reference and is filled in place; the chosen item comes back through
    // ContextualMenuAction below.
    Lbx_PstPst->ConstructContextualMenu = [this](QMenu& base, int x, int y) {
        Lbx_PstPst_ConstructContextualMenu(base, x, y);
    };
    Lbx_PstPst->ContextualMenuAction = [this](const QString& item) { return Lbx_PstPst_ContextualMenuAction(item); };
    Lbx_PstPst_Open();
    // The drag helper gets its list before the drag signals below are connected, so no drag
    // handler can run without it.
    m_drag.SetList(Lbx_PstPst);
    connect(Lbx_PstPst, &fw::ListBox::DropObjectOnRow, this, &Ctn_Pst::Lbx_PstPst_DropObjectOnRow);
    Lbx_PstPst->DragRow = [this](int row) { return Lbx_PstPst_DragRow(row); };
    // The signal carries just the new position while the handler takes two arguments, so the
    // lambda supplies a constant -1 for the second.
    connect(Lbx_PstPst, &fw::ListBox::DragReorderRows, this,
            [this](int newPosition) { Lbx_PstPst_DragReorderRows(newPosition, -1); });
    connect(Lbx_PstPst, &fw::ListBox::DragExit, this, &Ctn_Pst::Lbx_PstPst_DragExit);
    connect(Lbx_PstPst, &fw::ListBox::DragEnter, this, &Ctn_Pst::Lbx_PstPst_DragEnter);
    connect(Lbx_PstPst, &fw::ListBox::DragFinished, this, &Ctn_Pst::Lbx_PstPst_DragFinished);

    // The timer repeats, so the handler runs every CopyPollMs for as long as the timer is on.
    connect(Tmr_CopyPst, &fw::Timer::Action, this, &Ctn_Pst::Tmr_CopyPst_Action);
}

// Needs a constructed page, as it reads the arrays CollectControls filled. assign replaces the old
// contents, so a second call does not double the entries. The pointers are copied without
// ownership: the controls belong to the page and the shared arrays are valid only while it exists.
// Indexes count from 0, so SelOvl_PstSw[0] is switch 1.
void Ctn_Pst::FillControlArrays()
{
    using namespace Module1;
    // All 17 popups in one array: the tempo, twelve pedal settings and four MIDI popups. The next
    // three arrays hold the same pointers by group.
    SelDcb_PstAll.assign(m_allPopups.begin(), m_allPopups.end());
    SelDcb_PstXpdl1.assign(m_xpdlPopups[0].begin(), m_xpdlPopups[0].end());
    SelDcb_PstXpdl2.assign(m_xpdlPopups[1].begin(), m_xpdlPopups[1].end());
    SelDcb_PstMidi.assign(m_midiPopups.begin(), m_midiPopups.end());
    SelLbl_PstXpdl1.assign(m_xpdlCaptions[0].begin(), m_xpdlCaptions[0].end());
    SelLbl_PstXpdl2.assign(m_xpdlCaptions[1].begin(), m_xpdlCaptions[1].end());
    SelLbl_PstMidi.assign(m_midiCaptions.begin(), m_midiCaptions.end());
    SelLbl_PstSw.assign(m_switchTitles.begin(), m_switchTitles.end());
    SelOvl_PstSw.assign(m_switchOvals.begin(), m_switchOvals.end());
}

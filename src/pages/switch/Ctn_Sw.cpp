/*
 * Builds the page that edits nine switches with their titles, properties, IA display and MIDI
 * settings, and wires it to its handlers. Tables pair member pointers of Ctn_Sw with positions and
 * looks; the Make helpers walk them and store each new control in the member its entry names. The
 * constructor creates the controls, gathers them into arrays in number order and connects the
 * handlers last, because the connecting loop reads those arrays. Positions are page coordinates
 * even for controls inside a panel: switch 9's frame is at x 983 in a panel that starts at 950 and
 * is 200 wide.
 */
#include "pages/switch/Ctn_Sw.h"

#include "framework/Looks.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"

namespace {

namespace looks = fw::looks;
namespace palette = fw::palette;
using fw::Look;
using fw::ShapeLook;

// One switch of the page: its panel, its controls, and the corner of its
// title frame, from which the field, the oval and the number label follow.
struct SwSwitchEntry {
    // These are pointers to members, so the table needs no page to exist, and page.*e.oval reaches
    // the control of the page at hand. The panel is read as a parent and must be set beforehand;
    // the other four are written by the Make helpers.
    fw::RoundRect* Ctn_Sw::*panel;
    fw::Oval* Ctn_Sw::*oval;
    fw::RoundRect* Ctn_Sw::*frame;
    fw::TextField* Ctn_Sw::*field;
    fw::Label* Ctn_Sw::*number;
    // For switch 1, at 38, 165, the field goes to 40, 170, the oval to 83, 205 and the box of the
    // number label to 36, 230.
    int x;
    int y;
};
// Switch n is entry n - 1.
constexpr SwSwitchEntry SwSwitches[9] = {
    {&Ctn_Sw::Rr_SwSw1, &Ctn_Sw::Ovl_SwSw01, &Ctn_Sw::Rr_Sw01, &Ctn_Sw::Txf_SwSw01, &Ctn_Sw::Lbl_SwNo1, 38, 165},
    {&Ctn_Sw::Rr_SwSw1, &Ctn_Sw::Ovl_SwSw02, &Ctn_Sw::Rr_Sw02, &Ctn_Sw::Txf_SwSw02, &Ctn_Sw::Lbl_SwNo2, 278, 165},
    {&Ctn_Sw::Rr_SwSw1, &Ctn_Sw::Ovl_SwSw03, &Ctn_Sw::Rr_Sw03, &Ctn_Sw::Txf_SwSw03, &Ctn_Sw::Lbl_SwNo3, 518, 165},
    {&Ctn_Sw::Rr_SwSw1, &Ctn_Sw::Ovl_SwSw04, &Ctn_Sw::Rr_Sw04, &Ctn_Sw::Txf_SwSw04, &Ctn_Sw::Lbl_SwNo4, 38, 55},
    {&Ctn_Sw::Rr_SwSw1, &Ctn_Sw::Ovl_SwSw05, &Ctn_Sw::Rr_Sw05, &Ctn_Sw::Txf_SwSw05, &Ctn_Sw::Lbl_SwNo5, 518, 55},
    {&Ctn_Sw::Rr_SwSw2, &Ctn_Sw::Ovl_SwSw06, &Ctn_Sw::Rr_Sw06, &Ctn_Sw::Txf_SwSw06, &Ctn_Sw::Lbl_SwNo6, 749, 165},
    {&Ctn_Sw::Rr_SwSw2, &Ctn_Sw::Ovl_SwSw07, &Ctn_Sw::Rr_Sw07, &Ctn_Sw::Txf_SwSw07, &Ctn_Sw::Lbl_SwNo7, 749, 55},
    {&Ctn_Sw::Rr_SwSw3, &Ctn_Sw::Ovl_SwSw08, &Ctn_Sw::Rr_Sw08, &Ctn_Sw::Txf_SwSw08, &Ctn_Sw::Lbl_SwNo8, 983, 165},
    {&Ctn_Sw::Rr_SwSw3, &Ctn_Sw::Ovl_SwSw09, &Ctn_Sw::Rr_Sw09, &Ctn_Sw::Txf_SwSw09, &Ctn_Sw::Lbl_SwNo9, 983, 55},
};
// The number label stands 65 below the corner in the lower row and 64 in the upper one: 165 + 65 =
// 230 and 55 + 64 = 119. Any y but 165 counts as the upper row, so moving the lower row in the
// table needs the same change here.
constexpr bool LowerRow(const SwSwitchEntry& e) { return e.y == 165; }

// A popup and its caption. Popups show the design item "Null", selected,
// until the first refresh. A caption whose text the page changes has its font
// fitted to the longest text it will show, then takes its design text.
struct SwPopupEntry {
    fw::PopupMenu* Ctn_Sw::*popup;
    fw::Label* Ctn_Sw::*caption;
    Look popupLook;
    Look captionLook;
    const char* text;
    const char* longest = nullptr;  // nullptr: the design text
    const char* tip = nullptr;
};

// A property popup in column 0 (popups 1, 2, 3) or 1 (4, 5, 6) and row 0..2;
// every caption is fitted to "Pst Change".
SwPopupEntry Prop(fw::PopupMenu* Ctn_Sw::*popup, fw::Label* Ctn_Sw::*caption, int column, int row)
{
    // Rows are 40 pixels apart: row 2 stands at 330 + 80 = 410, inside the panel, which ends at
    // 305 + 150 = 455.
    const int top = 330 + 40 * row;
    // Any column but 0 gets the right-hand positions. Each caption box ends short of its popup: 30
    // + 70 = 100 against 113, and 254 + 70 = 324 against 340.
    return {popup, caption, looks::Popup(column == 0 ? 113 : 340, top, 100),
            looks::Caption(column == 0 ? 30 : 254, top, 70, 13, Qt::AlignRight), "Null", "Pst Change"};
}

// Created row by row (1, 4, 2, 5, 3, 6); code addresses them by number.
const SwPopupEntry SwPropPopups[] = {
    Prop(&Ctn_Sw::Dcb_SwProp1, &Ctn_Sw::Lbl_SwProp1, 0, 0), Prop(&Ctn_Sw::Dcb_SwProp4, &Ctn_Sw::Lbl_SwProp4, 1, 0),
    Prop(&Ctn_Sw::Dcb_SwProp2, &Ctn_Sw::Lbl_SwProp2, 0, 1), Prop(&Ctn_Sw::Dcb_SwProp5, &Ctn_Sw::Lbl_SwProp5, 1, 1),
    Prop(&Ctn_Sw::Dcb_SwProp3, &Ctn_Sw::Lbl_SwProp3, 0, 2), Prop(&Ctn_Sw::Dcb_SwProp6, &Ctn_Sw::Lbl_SwProp6, 1, 2),
};

// Each popup starts on the left edge of a column of Lbx_SwDisp: the list begins at 565 and its
// first two columns are 200 and 175 wide, which gives 765 and 940. A change to those widths in
// CreateControls1 has to be carried over here.
const SwPopupEntry SwDispPopups[] = {
    {&Ctn_Sw::Dcb_SwDisp1, &Ctn_Sw::Lbl_SwDisp1, looks::Popup(765, 416, 130), looks::Caption(768, 392, 60), "Assign"},
    {&Ctn_Sw::Dcb_SwDisp2, &Ctn_Sw::Lbl_SwDisp2, looks::Popup(940, 416, 130), looks::Caption(943, 392, 60),
     "Polarity"},
};

// Each MIDI popup starts on the left edge of the list column it edits; its
// caption stands 3 pixels right and 25 above.
SwPopupEntry MidiColumnEntry(fw::PopupMenu* Ctn_Sw::*popup, fw::Label* Ctn_Sw::*caption, int left, int width,
                             const char* tip = nullptr)
{
    return {popup, caption, looks::Popup(left, 620, width), looks::Caption(left + 3, 595, 130), "Null", nullptr, tip};
}

// The left edges add up the column widths of Lbx_SwMidi from its start at 35: 35 + 138 = 173, +
// 168 = 341, + 250 = 591, + 178 = 769, + 178 = 947. Column 0 has no popup. The widths are set in
// CreateControls1 and must change together with these numbers.
const SwPopupEntry SwMidiPopups[] = {
    MidiColumnEntry(&Ctn_Sw::Dcb_SwMidi1, &Ctn_Sw::Lbl_SwMidi1, 173, 120),
    MidiColumnEntry(&Ctn_Sw::Dcb_SwMidi2, &Ctn_Sw::Lbl_SwMidi2, 341, 200),
    MidiColumnEntry(&Ctn_Sw::Dcb_SwMidi3, &Ctn_Sw::Lbl_SwMidi3, 591, 130),
    MidiColumnEntry(&Ctn_Sw::Dcb_SwMidi4, &Ctn_Sw::Lbl_SwMidi4, 769, 130, "Value"),
    MidiColumnEntry(&Ctn_Sw::Dcb_SwMidi5, &Ctn_Sw::Lbl_SwMidi5, 947, 130, "Value"),
};

constexpr ShapeLook BoxShape{palette::Black, palette::White, 0.5, 16};
constexpr ShapeLook TitleFrameShape{palette::Black, palette::White, 0.5, 5};
constexpr ShapeLook OvalShape{palette::Black, palette::OvalBorder, 1.0, 0};

// A switch number or a mark beside a switch: a caption in the numbers' grey,
// never shrunk.
Look Grey(int left, int top, Qt::Alignment align = Qt::AlignLeft)
{
    // The box is 40 wide whatever the alignment, so a right-aligned number ends at left + 40 while
    // a left-aligned mark starts at left.
    Look l = looks::Text(left, top, 40, 13, align);
    l.text = palette::NumberGrey;
    return l;
}

// An italic note on the page; the pedal marks are never shrunk.
Look Note(int left, int top, Qt::Alignment align, bool shrink)
{
    Look l = looks::Note(left, top, 96, 14, align);
    l.shrinkToFit = shrink;
    return l;
}

fw::RoundRect* Panel(QWidget* parent, int left, int top, int width, int height)
{
    return fw::MakeRoundRect(parent, looks::Box(left, top, width, height), looks::Frame);
}

fw::TextField* Field(QWidget* parent, const Look& l)
{
    fw::TextField* t = fw::MakeTextField(parent, l, palette::Black, Module1::records::TitleBytes);
    // The border comes from the style sheet below instead. It is one pixel wide with and without
    // focus, only transparent without, so the text does not shift when the focus comes or goes.
    t->setFrame(false);
    t->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    // Without a frame the style draws no focus ring; typing goes to the field
    // that kept the focus across a page change, so the user must see which.
    // (A style sheet takes its colours from itself, not from the palette.)
    t->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid transparent; background: %1; color: %2; }"
                                    "QLineEdit:focus { border: 1px solid palette(highlight); }")
                         .arg(fw::Rgb(palette::Black).name().toUpper(), fw::Rgb(palette::White).name().toUpper()));
    return t;
}

void MakeOvals(Ctn_Sw& page, std::initializer_list<int> switches)
{
    // The panel of each listed switch must exist by now, as it becomes the oval's parent. Switches
    // are listed by number, 1 to 9, so that each creation step can make just those whose panel it
    // already has.
    for (int n : switches) {
        const SwSwitchEntry& e = SwSwitches[n - 1];
        // The circle is centred below the title frame: 45 + 22 = 67 is half the frame's width of
        // 134, and 40 clears its height of 28.
        page.*e.oval = fw::MakeOval(page.*e.panel, looks::Box(e.x + 45, e.y + 40, 44, 44), OvalShape);
    }
}

// The title frames and the fields in them.
void MakeTitles(Ctn_Sw& page, std::initializer_list<int> switches)
{
    for (int n : switches) {
        const SwSwitchEntry& e = SwSwitches[n - 1];
        // The frame is the parent of the field, so it is made first.
        fw::RoundRect* frame = fw::MakeRoundRect(page.*e.panel, looks::Box(e.x, e.y, 134, 28), TitleFrameShape);
        page.*e.frame = frame;
        // Switch 8's field sits one pixel further right than the others.
        const int dx = n == 8 ? 3 : 2;
        // A field of 130 in a frame of 134 leaves 2 pixels on either side; for switch 8 that
        // becomes 3 on the left and 1 on the right.
        page.*e.field = Field(frame, looks::Data(e.x + dx, e.y + 5, 130, 22, 13, Qt::AlignHCenter));
    }
}

void MakeNumbers(Ctn_Sw& page, std::initializer_list<int> switches)
{
    for (int n : switches) {
        const SwSwitchEntry& e = SwSwitches[n - 1];
        page.*e.number = fw::MakeLabel(page.*e.panel, QStringLiteral("# %1").arg(n),
                                       Grey(e.x - 2, e.y + (LowerRow(e) ? 65 : 64), Qt::AlignRight));
    }
}

// The popups of a table, then their captions.
void MakeSwPopups(Ctn_Sw& page, QWidget* frame, const auto& table)
{
    // Two passes, so that all popups of the table exist before its first caption. Qt's default tab
    // order is the order of creation, so reordering a table also changes the way the Tab key walks
    // its popups.
    for (const SwPopupEntry& e : table)
        page.*e.popup = fw::MakePopupWithItem(frame, e.popupLook, QStringLiteral("Null"));
    for (const SwPopupEntry& e : table) {
        fw::Label* c = fw::MakeFittedLabel(frame, QString::fromLatin1(e.text), e.captionLook,
                                           QString::fromLatin1(e.longest ? e.longest : e.text));
        if (e.tip)
            c->setToolTip(QString::fromLatin1(e.tip));
        page.*e.caption = c;
    }
}

fw::ListBox* SwList(QWidget* frame, const Look& l, int columns, const QList<int>& widths)
{
    fw::ListBox* b = fw::MakeList(frame, l, columns, widths);
    b->setFocusPolicy(Qt::ClickFocus);
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With no horizontal bar the columns have to fit the width in the look. Both callers give one
    // width fewer than there are columns: 200 + 175 = 375 of 550 leaves 175 for the third column
    // of Lbx_SwDisp.
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return b;
}

}  // namespace

Ctn_Sw::Ctn_Sw(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    ConnectHandlers();
}

void Ctn_Sw::Layout()
{
    fw::PaintBackground(this);
    // The fixed positions are laid out for this size: the MIDI panel, the lowest one, ends at x
    // 1150 and y 660.
    resize(1160, 675);
    setFocusPolicy(Qt::NoFocus);
}

void Ctn_Sw::CreateControls()
{
    // The three steps keep this order because later ones hang controls on panels made earlier:
    // switch 8 goes on Rr_SwSw3 from the first step, the MIDI popups on Rr_SwMidi from the second.
    CreateControls0();
    CreateControls1();
    CreateControls2();

    // The arrays copy the pointers, so they are filled only after all three steps. Entry n belongs
    // to switch n + 1.
    m_ovals = {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05,
               Ovl_SwSw06, Ovl_SwSw07, Ovl_SwSw08, Ovl_SwSw09};
    m_fields = {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05,
                Txf_SwSw06, Txf_SwSw07, Txf_SwSw08, Txf_SwSw09};
    // Listed by number, unlike SwPropPopups: m_props[1] is Dcb_SwProp2, although Dcb_SwProp4 was
    // created before it. The captions use the same order, so one index finds a popup and its
    // caption.
    m_props = {Dcb_SwProp1, Dcb_SwProp2, Dcb_SwProp3, Dcb_SwProp4, Dcb_SwProp5, Dcb_SwProp6};
    m_propCaptions = {Lbl_SwProp1, Lbl_SwProp2, Lbl_SwProp3, Lbl_SwProp4, Lbl_SwProp5, Lbl_SwProp6};
    m_disp = {Dcb_SwDisp1, Dcb_SwDisp2};
    m_dispCaptions = {Lbl_SwDisp1, Lbl_SwDisp2};
    m_midi = {Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5};
    m_midiCaptions = {Lbl_SwMidi1, Lbl_SwMidi2, Lbl_SwMidi3, Lbl_SwMidi4, Lbl_SwMidi5};
}

void Ctn_Sw::CreateControls0()
{
    Rr_SwSw1 = Panel(this, 10, 35, 670, 235);
    MakeOvals(*this, {1, 2, 3, 4, 5});
    Rr_SwLcd = fw::MakeRoundRect(Rr_SwSw1, looks::Box(203, 90, 284, 55), BoxShape);
    TxF_SwPgTtl = Field(Rr_SwLcd, looks::Display(227, 105, 240, 35, 25));
    Look pageButton = looks::Button(252, 51, 40, 17);
    Btn_SwPgDw = fw::MakeButton(Rr_SwSw1, QStringLiteral("-"), pageButton);
    // Both buttons share one look and differ only in the left edge. The first ends at 252 + 40 =
    // 292 and the second starts at 393, which leaves room for the page label from 300 to 384.
    pageButton.left = 393;
    Btn_SwPgUp = fw::MakeButton(Rr_SwSw1, QStringLiteral("+"), pageButton);
    // A page change leaves the keyboard focus where it was.
    for (fw::PushButton* b : {Btn_SwPgDw, Btn_SwPgUp}) {
        b->setDefault(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    Lbl_SwPgTtl = fw::MakeLabel(Rr_SwSw1, QStringLiteral("PAGE1"), looks::Display(300, 53, 84, 20, 20));
    MakeTitles(*this, {1, 2, 3, 4, 5});
    MakeNumbers(*this, {1, 2, 3, 4, 5});
    // This panel gets only the oval and title of switch 9 here; the number of switch 9 and the
    // whole of switch 8 follow in CreateControls1.
    Rr_SwSw3 = Panel(this, 950, 35, 200, 235);
    MakeOvals(*this, {9});
    MakeTitles(*this, {9});
}

void Ctn_Sw::CreateControls1()
{
    MakeOvals(*this, {8});
    MakeTitles(*this, {8});
    MakeNumbers(*this, {8, 9});
    // The two marks stand level with the switch numbers: 119 is the height of "# 9" (55 + 64) and
    // 230 that of "# 8" (165 + 65).
    Lbl_SwRs2 = fw::MakeLabel(Rr_SwSw3, QStringLiteral("(RS)"), Grey(1081, 119));
    Lbl_SwTs2 = fw::MakeLabel(Rr_SwSw3, QStringLiteral("(TS)"), Grey(1081, 230));
    Lbl_SwBg1 = fw::MakeLabel(this, QStringLiteral("PAGE TITLE / SWITCH TITLE"), looks::Heading(40, 11, 224));

    Rr_SwMain = Panel(this, 10, 305, 478, 150);
    MakeSwPopups(*this, Rr_SwMain, SwPropPopups);

    Rr_SwAud = Panel(this, 530, 305, 620, 150);
    Lbx_SwDisp = SwList(Rr_SwAud, looks::Data(565, 323, 550, 67), 3, {200, 175});
    MakeSwPopups(*this, Rr_SwAud, SwDispPopups);
    Lbl_SwBg3 = fw::MakeLabel(this, QStringLiteral("IA  DISPLAY"), looks::Heading(560, 281, 100));

    Rr_SwMidi = Panel(this, 10, 487, 1140, 173);
    // The five widths add up to 912 of the list's 1090 pixels, which leaves 178 for the sixth
    // column. The popups in SwMidiPopups are placed by these widths.
    Lbx_SwMidi = SwList(Rr_SwMidi, looks::Data(35, 506, 1090, 82), 6, {138, 168, 250, 178, 178});
}

void Ctn_Sw::CreateControls2()
{
    MakeSwPopups(*this, Rr_SwMidi, SwMidiPopups);
    Lbl_SwIaOnly = fw::MakeLabel(this, QStringLiteral("IA Switch Only"), Note(680, 281, Qt::AlignRight, true));

    Rr_SwSw2 = Panel(this, 716, 35, 200, 235);
    MakeTitles(*this, {7, 6});
    MakeOvals(*this, {6, 7});
    MakeNumbers(*this, {6, 7});
    // Level with "# 7", at 55 + 64 = 119.
    Lbl_SwRs1 = fw::MakeLabel(Rr_SwSw2, QStringLiteral("(RS)"), Grey(847, 119));
    // Lower than "# 6", unlike the other panel's mark.
    Lbl_SwTs1 = fw::MakeLabel(Rr_SwSw2, QStringLiteral("(TS)"), Grey(847, 239));
    Lbl_SwBg2 = fw::MakeLabel(this, QStringLiteral("MAIN  ATTRIBUTION"), looks::Heading(40, 281));
    Lbl_SwBg4 = fw::MakeLabel(this, QStringLiteral("MIDI"), looks::Heading(40, 463));

    // Designed on; the main window's open event turns it off.
    Tmr_CopySw = new fw::Timer(fw::Timer::RunModes::Multiple, Module1::CopyPollMs, this);

    Lbl_Xpdl1 = fw::MakeLabel(this, QStringLiteral("XPDL 1"), Note(746, 11, Qt::AlignLeft, false));
    Lbl_Xpdl2 = fw::MakeLabel(this, QStringLiteral("XPDL 2"), Note(980, 11, Qt::AlignLeft, false));
}

void Ctn_Sw::ConnectHandlers()
{
    // Connected only after every control has its design values, so no
    // handler runs for a design value.
    for (int64_t n = 0; n < Module1::records::SwitchesPerPage; ++n) {
        // The index is captured by value, since the loop variable is gone when a handler runs.
        // Handlers count switches from 0, so the one labelled "# 1" arrives as 0.
        connect(m_ovals[n], &fw::Shape::MouseEnter, this, [this, n] { Ovl_SwSw_MouseEnter(n); });
        // MouseDown and the two menu hooks are assigned, not connected: each passes its handler's
        // result back to the control, and a second assignment would replace the first.
        m_ovals[n]->MouseDown = [this, n](int, int) { return Ovl_SwSw_MouseDown(n); };
        m_fields[n]->MouseDown = [this, n](int, int) { return Txf_SwSw_MouseDown(n); };
        // Unlike the mouse and key handlers, the two menu handlers are not told which switch they
        // were called for.
        m_ovals[n]->ConstructContextualMenu = [this](QMenu& base, int, int) { Ovl_SwSw_ConstructContextualMenu(base); };
        m_ovals[n]->ContextualMenuAction = [this](const QString& item) { return Ovl_SwSw_ContextualMenuAction(item); };
        connect(m_fields[n], &fw::TextField::KeyUp, this, [this, n](int) { Txf_SwSw_KeyUp(n); });
        // A paste or a drop is stored like a typed edit.
        connect(m_fields[n], &fw::TextField::EditedWithoutKey, this, [this, n] { InSwTxf(n); });
    }
    connect(TxF_SwPgTtl, &fw::TextField::KeyUp, this, [this](int) { TxF_SwPgTtl_KeyUp(); });
    // The page title uses one handler for both signals, while the switch titles send their edits
    // without a key to InSwTxf.
    connect(TxF_SwPgTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Sw::TxF_SwPgTtl_KeyUp);
    connect(Btn_SwPgDw, &fw::PushButton::Action, this, &Ctn_Sw::Btn_SwPgDw_Action);
    connect(Btn_SwPgUp, &fw::PushButton::Action, this, &Ctn_Sw::Btn_SwPgUp_Action);

    connect(Dcb_SwProp1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp1_SelectionChanged);
    connect(Dcb_SwProp4, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp4_SelectionChanged);
    connect(Dcb_SwProp2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp2_SelectionChanged);
    // PickedAgain runs the same handler as SelectionChanged. Of the page's popups only this one
    // and Dcb_SwMidi1 have this second connection.
    connect(Dcb_SwProp2, &fw::PopupMenu::PickedAgain, this, &Ctn_Sw::Dcb_SwProp2_SelectionChanged);
    connect(Dcb_SwProp5, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp5_SelectionChanged);
    connect(Dcb_SwProp3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp3_SelectionChanged);
    connect(Dcb_SwProp6, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp6_SelectionChanged);

    // The list gets its cell colours from these two functions by row and column; they are in place
    // before Lbx_SwDisp_Open runs at the end of this method.
    Lbx_SwDisp->CellBackgroundColor = [this](int r, int c) { return Lbx_SwDisp_CellBackgroundPaint(r, c); };
    Lbx_SwDisp->CellTextColor = [this](int r, int c) { return Lbx_SwDisp_CellTextPaint(r, c); };
    connect(Lbx_SwDisp, &fw::ListBox::Change, this, &Ctn_Sw::Lbx_SwDisp_Change);
    connect(Dcb_SwDisp1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwDisp1_SelectionChanged);
    connect(Dcb_SwDisp2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwDisp2_SelectionChanged);

    Lbx_SwMidi->CellBackgroundColor = [this](int r, int c) { return Lbx_SwMidi_CellBackgroundPaint(r, c); };
    Lbx_SwMidi->CellTextColor = [this](int r, int c) { return Lbx_SwMidi_CellTextPaint(r, c); };
    connect(Lbx_SwMidi, &fw::ListBox::Change, this, &Ctn_Sw::Lbx_SwMidi_Change);
    connect(Dcb_SwMidi1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi1_SelectionChanged);
    connect(Dcb_SwMidi1, &fw::PopupMenu::PickedAgain, this, &Ctn_Sw::Dcb_SwMidi1_SelectionChanged);
    connect(Dcb_SwMidi2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi2_SelectionChanged);
    connect(Dcb_SwMidi3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi3_SelectionChanged);
    connect(Dcb_SwMidi4, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi4_SelectionChanged);
    connect(Dcb_SwMidi5, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi5_SelectionChanged);

    connect(Tmr_CopySw, &fw::Timer::Action, this, &Ctn_Sw::Tmr_CopySw_Action);

    // The lists' open events, once everything is wired.
    Lbx_SwDisp_Open();
    // Both open handlers are called directly. The Change signals are connected by now, so a
    // selection change made while opening would already reach the Change handlers.
    Lbx_SwMidi_Open();
}

void Ctn_Sw::FillControlArrays()
{
    using namespace Module1;
    // Copies the page's control pointers into the arrays of Module1, through which code outside
    // the page can reach them. The constructor does not call this method, so whoever creates the
    // page has to. assign replaces the old contents, so a repeated call leaves no duplicates.
    SelOvl_SwSw.assign(m_ovals.begin(), m_ovals.end());
    SelTxf_SwSw.assign(m_fields.begin(), m_fields.end());
    SelLbl_SwProp.assign(m_propCaptions.begin(), m_propCaptions.end());
    SelLbl_SwDisp.assign(m_dispCaptions.begin(), m_dispCaptions.end());
    SelLbl_SwMidi.assign(m_midiCaptions.begin(), m_midiCaptions.end());
    // The indexes match the page's own arrays, which are in number order: SelDcb_SwProp[3] is
    // Dcb_SwProp4, and SelLbl_SwProp[3] is its caption.
    SelDcb_SwProp.assign(m_props.begin(), m_props.end());
    SelDcb_SwDisp.assign(m_disp.begin(), m_disp.end());
    SelDcb_SwMidi.assign(m_midi.begin(), m_midi.end());
}

QColor Ctn_Sw::RowBackground(const fw::ListBox* list, int row)
{
    // Depends on the selection alone; whether a row is in use shows only in its text colour, which
    // RowText picks.
    return fw::Rgb(list->RowSelectedAt(row) ? palette::RowSelected : palette::Black);
}

QColor Ctn_Sw::RowText(const fw::ListBox* list, int row, bool used)
{
    // Selection is tested first, so a selected row has black text on the RowSelected background
    // whether it is used or not. Only unselected rows, on black, tell used from unused by colour.
    if (list->RowSelectedAt(row))
        return fw::Rgb(palette::Black);
    return fw::Rgb(used ? palette::White : palette::Unused);
}

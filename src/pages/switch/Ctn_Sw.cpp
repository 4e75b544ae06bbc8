#include "pages/switch/Ctn_Sw.h"

#include "framework/Kit.h"
#include "pages/ControlArrays.h"

namespace {

using fw::Look;
using fw::ShapeLook;

// Corner of switch n's title frame (n = 1..9); the field, the oval and the
// number label of the switch follow from it.
struct Corner {
    int x;
    int y;
};
constexpr Corner SwitchCorner[10] = {{0, 0},     {38, 165},  {278, 165}, {518, 165}, {38, 55},
                                     {518, 55},  {749, 165}, {749, 55},  {983, 165}, {983, 55}};
constexpr bool LowerRow(int n) { return SwitchCorner[n].y == 165; }

constexpr ShapeLook PanelShape{0x000000, 0xFFFFFF, 0.7, 16};
constexpr ShapeLook BoxShape{0x000000, 0xFFFFFF, 0.5, 16};
constexpr ShapeLook TitleFrameShape{0x000000, 0xFFFFFF, 0.5, 5};
constexpr ShapeLook OvalShape{0x000000, 0x5A5A5A, 1.0, 0};
constexpr unsigned NumberGrey = 0x727272;

Look At(int left, int top, int width, int height)
{
    Look l;
    l.left = left;
    l.top = top;
    l.width = width;
    l.height = height;
    return l;
}

Look Text(int left, int top, int width, int height, const char* font, int size, bool bold = false,
          unsigned colour = 0xFFFFFF, Qt::Alignment align = Qt::AlignLeft)
{
    Look l = At(left, top, width, height);
    l.font = font;
    l.size = size;
    l.bold = bold;
    l.text = colour;
    l.align = align;
    return l;
}

fw::RoundRect* Panel(QWidget* parent, int left, int top, int width, int height)
{
    return fw::MakeRoundRect(parent, At(left, top, width, height), PanelShape);
}

// A panel caption: "System" 15 bold, white, on the page.
fw::Label* PanelCaption(QWidget* page, const char* text, int left, int top, int width)
{
    Look l = Text(left, top, width, 20, fw::SystemFont, 15, true);
    l.shrinkToFit = true;
    return fw::MakeLabel(page, QString::fromLatin1(text), l);
}

fw::Oval* SwitchOval(QWidget* frame, int n)
{
    const Corner c = SwitchCorner[n];
    return fw::MakeOval(frame, At(c.x + 45, c.y + 40, 44, 44), OvalShape);
}

fw::RoundRect* TitleFrame(QWidget* frame, int n)
{
    const Corner c = SwitchCorner[n];
    return fw::MakeRoundRect(frame, At(c.x, c.y, 134, 28), TitleFrameShape);
}

fw::TextField* Field(QWidget* parent, const Look& l)
{
    fw::TextField* t = fw::MakeTextField(parent, l, 0x000000, 16);
    t->setFrame(false);
    t->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    // Without a frame the style draws no focus ring; typing goes to the field
    // that kept the focus across a page change, so the user must see which.
    // (A style sheet takes its colours from itself, not from the palette.)
    t->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid transparent; background: #000000;"
                                    " color: #FFFFFF; }"
                                    "QLineEdit:focus { border: 1px solid palette(highlight); }"));
    return t;
}

fw::TextField* TitleField(QWidget* titleFrame, int n)
{
    const Corner c = SwitchCorner[n];
    // Switch 8's field sits one pixel further right than the others.
    const int dx = n == 8 ? 3 : 2;
    return Field(titleFrame, Text(c.x + dx, c.y + 5, 130, 22, fw::DataFont, 13, false, 0xFFFFFF, Qt::AlignHCenter));
}

fw::Label* NumberLabel(QWidget* frame, int n)
{
    const Corner c = SwitchCorner[n];
    return fw::MakeLabel(frame, QStringLiteral("# %1").arg(n),
                         Text(c.x - 2, c.y + (LowerRow(n) ? 65 : 64), 40, 20, fw::SystemFont, 13, false,
                              NumberGrey, Qt::AlignRight));
}

fw::Label* Mark(QWidget* frame, const char* text, int left, int top)
{
    return fw::MakeLabel(frame, QString::fromLatin1(text), Text(left, top, 40, 20, fw::SystemFont, 13, false, NumberGrey));
}

// Popups show the design item "Null", selected, until the first refresh.
fw::PopupMenu* Popup(QWidget* frame, int left, int top, int width)
{
    fw::PopupMenu* d = fw::MakePopup(frame, Text(left, top, width, 22, fw::DataFont, 14), {QStringLiteral("Null")});
    d->SetSelectedRowIndex(0);
    return d;
}

// A caption whose text the page changes: its font is fitted to the longest
// text it will show, then it takes its design text.
fw::Label* PopupCaption(QWidget* frame, const char* text, int left, int top, int width,
                        Qt::Alignment align = Qt::AlignLeft, const char* longest = nullptr)
{
    Look l = Text(left, top, width, 20, fw::SystemFont, 13, false, 0xFFFFFF, align);
    l.shrinkToFit = true;
    fw::Label* c = fw::MakeLabel(frame, QString::fromLatin1(longest ? longest : text), l);
    c->SetText(QString::fromLatin1(text));
    return c;
}

fw::ListBox* List(QWidget* frame, const Look& l, int columns, const QList<int>& widths)
{
    fw::ListBox* b = fw::MakeList(frame, l, columns, widths);
    b->setFocusPolicy(Qt::ClickFocus);
    b->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return b;
}

}  // namespace

Ctn_Sw::Ctn_Sw(QWidget* parent) : QWidget(parent)
{
    fw::PaintBackground(this);
    resize(1160, 675);
    setFocusPolicy(Qt::NoFocus);

    CreateControls0();
    CreateControls1();
    CreateControls2();

    m_ovals = {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05,
               Ovl_SwSw06, Ovl_SwSw07, Ovl_SwSw08, Ovl_SwSw09};
    m_fields = {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05,
                Txf_SwSw06, Txf_SwSw07, Txf_SwSw08, Txf_SwSw09};
    m_props = {Dcb_SwProp1, Dcb_SwProp2, Dcb_SwProp3, Dcb_SwProp4, Dcb_SwProp5, Dcb_SwProp6};
    m_propCaptions = {Lbl_SwProp1, Lbl_SwProp2, Lbl_SwProp3, Lbl_SwProp4, Lbl_SwProp5, Lbl_SwProp6};

    // Handlers are connected only after every control has its design values,
    // so no handler runs for a design value.
    ConnectHandlers();
    Lbx_SwDisp_Open();
    Lbx_SwMidi_Open();
}

void Ctn_Sw::CreateControls0()
{
    Rr_SwSw1 = Panel(this, 10, 35, 670, 235);
    Ovl_SwSw01 = SwitchOval(Rr_SwSw1, 1);
    Ovl_SwSw02 = SwitchOval(Rr_SwSw1, 2);
    Ovl_SwSw03 = SwitchOval(Rr_SwSw1, 3);
    Ovl_SwSw04 = SwitchOval(Rr_SwSw1, 4);
    Ovl_SwSw05 = SwitchOval(Rr_SwSw1, 5);
    Rr_SwLcd = fw::MakeRoundRect(Rr_SwSw1, At(203, 90, 284, 55), BoxShape);
    TxF_SwPgTtl = Field(Rr_SwLcd, Text(227, 105, 240, 35, fw::DataFont, 25, true, 0xFFFFFF, Qt::AlignHCenter));
    const Look pageButton = Text(0, 51, 40, 25, fw::SystemFont, 17, true);
    Look l = pageButton;
    l.left = 252;
    Btn_SwPgDw = fw::MakeButton(Rr_SwSw1, QStringLiteral("-"), l);
    l.left = 393;
    Btn_SwPgUp = fw::MakeButton(Rr_SwSw1, QStringLiteral("+"), l);
    // A page change leaves the keyboard focus where it was.
    for (fw::PushButton* b : {Btn_SwPgDw, Btn_SwPgUp}) {
        b->setDefault(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    Lbl_SwPgTtl = fw::MakeLabel(Rr_SwSw1, QStringLiteral("PAGE1"),
                                Text(300, 53, 84, 20, fw::DataFont, 20, true, 0xFFFFFF, Qt::AlignHCenter));
    Rr_Sw01 = TitleFrame(Rr_SwSw1, 1);
    Txf_SwSw01 = TitleField(Rr_Sw01, 1);
    Rr_Sw02 = TitleFrame(Rr_SwSw1, 2);
    Txf_SwSw02 = TitleField(Rr_Sw02, 2);
    Rr_Sw03 = TitleFrame(Rr_SwSw1, 3);
    Txf_SwSw03 = TitleField(Rr_Sw03, 3);
    Rr_Sw04 = TitleFrame(Rr_SwSw1, 4);
    Txf_SwSw04 = TitleField(Rr_Sw04, 4);
    Rr_Sw05 = TitleFrame(Rr_SwSw1, 5);
    Txf_SwSw05 = TitleField(Rr_Sw05, 5);
    Lbl_SwNo1 = NumberLabel(Rr_SwSw1, 1);
    Lbl_SwNo2 = NumberLabel(Rr_SwSw1, 2);
    Lbl_SwNo3 = NumberLabel(Rr_SwSw1, 3);
    Lbl_SwNo4 = NumberLabel(Rr_SwSw1, 4);
    Lbl_SwNo5 = NumberLabel(Rr_SwSw1, 5);
    Rr_SwSw3 = Panel(this, 950, 35, 200, 235);
    Ovl_SwSw09 = SwitchOval(Rr_SwSw3, 9);
    Rr_Sw09 = TitleFrame(Rr_SwSw3, 9);
    Txf_SwSw09 = TitleField(Rr_Sw09, 9);
}

void Ctn_Sw::CreateControls1()
{
    Ovl_SwSw08 = SwitchOval(Rr_SwSw3, 8);
    Rr_Sw08 = TitleFrame(Rr_SwSw3, 8);
    Txf_SwSw08 = TitleField(Rr_Sw08, 8);
    Lbl_SwNo8 = NumberLabel(Rr_SwSw3, 8);
    Lbl_SwNo9 = NumberLabel(Rr_SwSw3, 9);
    Lbl_SwRs2 = Mark(Rr_SwSw3, "(RS)", 1081, 119);
    Lbl_SwTs2 = Mark(Rr_SwSw3, "(TS)", 1081, 230);
    Lbl_SwBg1 = PanelCaption(this, "PAGE TITLE / SWITCH TITLE", 40, 11, 224);

    // Property rows: popups 1, 2, 3 on the left, 4, 5, 6 on the right, created
    // row by row (1, 4, 2, 5, 3, 6); code addresses them by number.
    Rr_SwMain = Panel(this, 10, 305, 478, 150);
    Dcb_SwProp1 = Popup(Rr_SwMain, 113, 330, 100);
    Dcb_SwProp4 = Popup(Rr_SwMain, 340, 330, 100);
    Dcb_SwProp2 = Popup(Rr_SwMain, 113, 370, 100);
    Dcb_SwProp5 = Popup(Rr_SwMain, 340, 370, 100);
    Dcb_SwProp3 = Popup(Rr_SwMain, 113, 410, 100);
    Dcb_SwProp6 = Popup(Rr_SwMain, 340, 410, 100);
    Lbl_SwProp1 = PopupCaption(Rr_SwMain, "Null", 30, 330, 70, Qt::AlignRight, "Pst Change");
    Lbl_SwProp4 = PopupCaption(Rr_SwMain, "Null", 254, 330, 70, Qt::AlignRight, "Pst Change");
    Lbl_SwProp2 = PopupCaption(Rr_SwMain, "Null", 30, 370, 70, Qt::AlignRight, "Pst Change");
    Lbl_SwProp5 = PopupCaption(Rr_SwMain, "Null", 254, 370, 70, Qt::AlignRight, "Pst Change");
    Lbl_SwProp3 = PopupCaption(Rr_SwMain, "Null", 30, 410, 70, Qt::AlignRight, "Pst Change");
    Lbl_SwProp6 = PopupCaption(Rr_SwMain, "Null", 254, 410, 70, Qt::AlignRight, "Pst Change");

    Rr_SwAud = Panel(this, 530, 305, 620, 150);
    Lbx_SwDisp = List(Rr_SwAud, Text(565, 323, 550, 67, fw::DataFont, 14), 3, {200, 175});
    Dcb_SwDisp1 = Popup(Rr_SwAud, 765, 416, 130);
    Dcb_SwDisp2 = Popup(Rr_SwAud, 940, 416, 130);
    Lbl_SwDisp1 = PopupCaption(Rr_SwAud, "Assign", 768, 392, 60);
    Lbl_SwDisp2 = PopupCaption(Rr_SwAud, "Polarity", 943, 392, 60);
    Lbl_SwBg3 = PanelCaption(this, "IA  DISPLAY", 560, 281, 100);

    Rr_SwMidi = Panel(this, 10, 487, 1140, 173);
    Lbx_SwMidi = List(Rr_SwMidi, Text(35, 506, 1090, 82, fw::DataFont, 14), 6, {138, 168, 250, 178, 178});
}

void Ctn_Sw::CreateControls2()
{
    // Each MIDI popup starts on the left edge of the list column it edits; its
    // caption stands 3 pixels right and 25 above.
    Dcb_SwMidi1 = Popup(Rr_SwMidi, 173, 620, 120);
    Dcb_SwMidi2 = Popup(Rr_SwMidi, 341, 620, 200);
    Dcb_SwMidi3 = Popup(Rr_SwMidi, 591, 620, 130);
    Dcb_SwMidi4 = Popup(Rr_SwMidi, 769, 620, 130);
    Lbl_SwMidi1 = PopupCaption(Rr_SwMidi, "Null", 176, 595, 130);
    Lbl_SwMidi2 = PopupCaption(Rr_SwMidi, "Null", 344, 595, 130);
    Lbl_SwMidi3 = PopupCaption(Rr_SwMidi, "Null", 594, 595, 130);
    Lbl_SwMidi4 = PopupCaption(Rr_SwMidi, "Null", 772, 595, 130);
    Lbl_SwMidi4->setToolTip(QStringLiteral("Value"));
    Dcb_SwMidi5 = Popup(Rr_SwMidi, 947, 620, 130);
    Lbl_SwMidi5 = PopupCaption(Rr_SwMidi, "Null", 950, 595, 130);
    Lbl_SwMidi5->setToolTip(QStringLiteral("Value"));

    Look note = Text(680, 281, 96, 20, fw::SystemFont, 14, false, 0xFFFFFF, Qt::AlignRight);
    note.italic = true;
    note.shrinkToFit = true;
    Lbl_SwIaOnly = fw::MakeLabel(this, QStringLiteral("IA Switch Only"), note);

    Rr_SwSw2 = Panel(this, 716, 35, 200, 235);
    Rr_Sw07 = TitleFrame(Rr_SwSw2, 7);
    Txf_SwSw07 = TitleField(Rr_Sw07, 7);
    Rr_Sw06 = TitleFrame(Rr_SwSw2, 6);
    Txf_SwSw06 = TitleField(Rr_Sw06, 6);
    Ovl_SwSw06 = SwitchOval(Rr_SwSw2, 6);
    Ovl_SwSw07 = SwitchOval(Rr_SwSw2, 7);
    Lbl_SwNo6 = NumberLabel(Rr_SwSw2, 6);
    Lbl_SwNo7 = NumberLabel(Rr_SwSw2, 7);
    Lbl_SwRs1 = Mark(Rr_SwSw2, "(RS)", 847, 119);
    // Lower than "# 6", unlike the other panel's mark.
    Lbl_SwTs1 = Mark(Rr_SwSw2, "(TS)", 847, 239);
    Lbl_SwBg2 = PanelCaption(this, "MAIN  ATTRIBUTION", 40, 281, 180);
    Lbl_SwBg4 = PanelCaption(this, "MIDI", 40, 463, 180);

    // Designed on; the main window's open event turns it off.
    Tmr_CopySw = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);

    Look pedal = Text(746, 11, 96, 20, fw::SystemFont, 14);
    pedal.italic = true;
    Lbl_Xpdl1 = fw::MakeLabel(this, QStringLiteral("XPDL 1"), pedal);
    pedal.left = 980;
    Lbl_Xpdl2 = fw::MakeLabel(this, QStringLiteral("XPDL 2"), pedal);
}

void Ctn_Sw::ConnectHandlers()
{
    for (int64_t n = 0; n < 9; ++n) {
        connect(m_ovals[n], &fw::Shape::MouseEnter, this, [this, n] { Ovl_SwSw_MouseEnter(n); });
        m_ovals[n]->MouseDown = [this, n](int, int) { return Ovl_SwSw_MouseDown(n); };
        m_fields[n]->MouseDown = [this, n](int, int) { return Txf_SwSw_MouseDown(n); };
        m_ovals[n]->ConstructContextualMenu = [this](QMenu& base, int, int) { Ovl_SwSw_ConstructContextualMenu(base); };
        m_ovals[n]->ContextualMenuAction = [this](const QString& item) { return Ovl_SwSw_ContextualMenuAction(item); };
        connect(m_fields[n], &fw::TextField::KeyUp, this, [this, n](int) { Txf_SwSw_KeyUp(n); });
        // A paste or a drop is stored like a typed edit.
        connect(m_fields[n], &fw::TextField::EditedWithoutKey, this, [this, n] { InSwTxf(n); });
    }
    connect(TxF_SwPgTtl, &fw::TextField::KeyUp, this, [this](int) { TxF_SwPgTtl_KeyUp(); });
    connect(TxF_SwPgTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Sw::TxF_SwPgTtl_KeyUp);
    connect(Btn_SwPgDw, &fw::PushButton::Action, this, &Ctn_Sw::Btn_SwPgDw_Action);
    connect(Btn_SwPgUp, &fw::PushButton::Action, this, &Ctn_Sw::Btn_SwPgUp_Action);

    connect(Dcb_SwProp1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp1_SelectionChanged);
    connect(Dcb_SwProp4, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp4_SelectionChanged);
    connect(Dcb_SwProp2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp2_SelectionChanged);
    connect(Dcb_SwProp2, &QComboBox::activated, this, &Ctn_Sw::TypeChosenAgain);
    connect(Dcb_SwProp5, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp5_SelectionChanged);
    connect(Dcb_SwProp3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp3_SelectionChanged);
    connect(Dcb_SwProp6, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwProp6_SelectionChanged);

    Lbx_SwDisp->CellBackgroundColor = [this](int r, int c) { return Lbx_SwDisp_CellBackgroundPaint(r, c); };
    Lbx_SwDisp->CellTextColor = [this](int r, int c) { return Lbx_SwDisp_CellTextPaint(r, c); };
    connect(Lbx_SwDisp, &fw::ListBox::Change, this, &Ctn_Sw::Lbx_SwDisp_Change);
    connect(Dcb_SwDisp1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwDisp1_SelectionChanged);
    connect(Dcb_SwDisp2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwDisp2_SelectionChanged);

    Lbx_SwMidi->CellBackgroundColor = [this](int r, int c) { return Lbx_SwMidi_CellBackgroundPaint(r, c); };
    Lbx_SwMidi->CellTextColor = [this](int r, int c) { return Lbx_SwMidi_CellTextPaint(r, c); };
    connect(Lbx_SwMidi, &fw::ListBox::Change, this, &Ctn_Sw::Lbx_SwMidi_Change);
    connect(Dcb_SwMidi1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi1_SelectionChanged);
    connect(Dcb_SwMidi1, &QComboBox::activated, this, &Ctn_Sw::MidiTypeChosenAgain);
    connect(Dcb_SwMidi2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi2_SelectionChanged);
    connect(Dcb_SwMidi3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi3_SelectionChanged);
    connect(Dcb_SwMidi4, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi4_SelectionChanged);
    connect(Dcb_SwMidi5, &fw::PopupMenu::SelectionChanged, this, &Ctn_Sw::Dcb_SwMidi5_SelectionChanged);

    connect(Tmr_CopySw, &fw::Timer::Action, this, &Ctn_Sw::Tmr_CopySw_Action);
}

void Ctn_Sw::FillControlArrays()
{
    using namespace Module1;
    SelOvl_SwSw.assign(m_ovals.begin(), m_ovals.end());
    SelTxf_SwSw.assign(m_fields.begin(), m_fields.end());
    SelLbl_SwProp.assign(m_propCaptions.begin(), m_propCaptions.end());
    SelLbl_SwDisp = {Lbl_SwDisp1, Lbl_SwDisp2};
    SelLbl_SwMidi = {Lbl_SwMidi1, Lbl_SwMidi2, Lbl_SwMidi3, Lbl_SwMidi4, Lbl_SwMidi5};
    SelDcb_SwProp.assign(m_props.begin(), m_props.end());
    SelDcb_SwDisp = {Dcb_SwDisp1, Dcb_SwDisp2};
    SelDcb_SwMidi = {Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5};
}

QColor Ctn_Sw::RowBackground(const fw::ListBox* list, int row)
{
    return fw::Rgb(list->RowSelectedAt(row) ? 0x008000 : 0x000000);
}

QColor Ctn_Sw::RowText(const fw::ListBox* list, int row, bool used)
{
    if (list->RowSelectedAt(row))
        return fw::Rgb(0x000000);
    return fw::Rgb(used ? 0xFFFFFF : 0x222222);
}

#include "pages/preset/Ctn_Pst.h"

#include "framework/Kit.h"
#include "framework/KitExtra.h"
#include "pages/ControlArrays.h"

namespace {

using fw::DataFont;
using fw::Look;
using fw::SystemFont;

Look At(int left, int top, int width, int height, const char* font = SystemFont, int size = 0,
        Qt::Alignment align = Qt::AlignLeft, bool bold = false)
{
    Look l;
    l.left = left;
    l.top = top;
    l.width = width;
    l.height = height;
    l.font = font;
    l.size = size;
    l.align = align;
    l.bold = bold;
    return l;
}

fw::RoundRect* Frame(QWidget* parent, int left, int top, int width, int height, double border = 0.7)
{
    fw::ShapeLook s;
    s.borderWidth = border;
    return fw::MakeRoundRect(parent, At(left, top, width, height), s);
}

// A frame's caption: on the page, above its frame.
fw::Label* FrameCaption(QWidget* page, const char* text, int left, int top)
{
    Look l = At(left, top, 180, 20, SystemFont, 15, Qt::AlignLeft, true);
    l.shrinkToFit = true;
    return fw::MakeLabel(page, QString::fromLatin1(text), l);
}

fw::Oval* SwitchOval(QWidget* frame, int left, int top)
{
    return fw::MakeOval(frame, At(left, top, 40, 40));
}

// A switch's title label stands 40 left of and 30 above its oval.
fw::Label* SwitchLabel(QWidget* frame, int ovalLeft, int ovalTop)
{
    fw::Label* l = fw::MakeLabel(frame, QStringLiteral("None"),
                                 At(ovalLeft - 40, ovalTop - 30, 120, 20, DataFont, 13, Qt::AlignHCenter));
    l->setToolTip(QStringLiteral("Value"));
    return l;
}

// A popup with its one design item selected (before any handler is connected).
fw::PopupMenu* Popup(QWidget* parent, int left, int top, int width, const char* item = nullptr)
{
    fw::PopupMenu* d = fw::MakePopup(parent, At(left, top, width, 22, DataFont, 14),
                                     item ? QStringList{QString::fromLatin1(item)} : QStringList{});
    if (item)
        d->SetSelectedRowIndex(0);
    return d;
}

// A fixed caption. Where this platform's font runs wider than the design's
// the font shrinks rather than clip; a caption the page rewrites is fitted to
// the longest text it will show, then takes its design text.
fw::Label* Caption(QWidget* parent, const char* text, int left, int top, int width, Qt::Alignment align,
                   int size = 13, const char* longest = nullptr, bool italic = false)
{
    Look l = At(left, top, width, 20, SystemFont, size, align);
    l.italic = italic;
    l.shrinkToFit = true;
    fw::Label* c = fw::MakeLabel(parent, QString::fromLatin1(longest ? longest : text), l);
    c->SetText(QString::fromLatin1(text));
    return c;
}

fw::PushButton* PageButton(QWidget* parent, const char* caption, int left)
{
    fw::PushButton* b = fw::MakeButton(parent, QString::fromLatin1(caption), At(left, 55, 40, 25, SystemFont, 17,
                                                                                  Qt::AlignHCenter, true));
    b->setDefault(true);
    return b;
}

// Pedal rows: label left of its popup; pedal 2 repeats pedal 1 590 to the right.
constexpr int XpdlLabelLeft[6] = {22, 22, 22, 282, 282, 282};
constexpr int XpdlTop[6] = {540, 580, 620, 540, 580, 620};
constexpr const char* XpdlCaption[6] = {"Select", "Null", "Null", "Null", "Null", "Null"};
constexpr const char* XpdlItem[6] = {"  Preset", "1234567890123456", "   032", "   127", "   000", "  None"};
constexpr int XpdlShift = 590;

fw::Label* XpdlLabel(QWidget* frame, int pedal, int k)
{
    return Caption(frame, XpdlCaption[k], XpdlLabelLeft[k] + pedal * XpdlShift, XpdlTop[k], 65, Qt::AlignRight, 13,
                   k == 0 ? nullptr : "Max. Value");
}

// The captions of MIDI popups 2..4 read, by message type, "Device", "Port",
// "PC#", "CC#", "Note#", "SysRT", "SysEx", "Time", "Value" or "Velocity".
constexpr const char* MidiCaptionLongest = "Velocity";

fw::PopupMenu* XpdlPopup(QWidget* frame, int pedal, int k)
{
    return Popup(frame, XpdlLabelLeft[k] + 78 + pedal * XpdlShift, XpdlTop[k], 155, XpdlItem[k]);
}

}  // namespace

Ctn_Pst::Ctn_Pst(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    ConnectHandlers();
}

void Ctn_Pst::Layout()
{
    fw::PaintBackground(this);
    setGeometry(0, 0, 1160, 675);
    setFocusPolicy(Qt::NoFocus);
}

void Ctn_Pst::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    // Only the check box is in the keyboard focus order.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w != Cbx_PstChk && w->focusPolicy() & Qt::TabFocus)
            w->setFocusPolicy(Qt::ClickFocus);
    }
}

void Ctn_Pst::CreateControls0()
{
    Rr_PstSw1 = Frame(this, 290, 35, 520, 210);
    Ovl_PstSw01 = SwitchOval(Rr_PstSw1, 350, 180);
    Ovl_PstSw05 = SwitchOval(Rr_PstSw1, 710, 75);
    Ovl_PstSw04 = SwitchOval(Rr_PstSw1, 350, 75);
    Ovl_PstSw03 = SwitchOval(Rr_PstSw1, 710, 180);
    Ovl_PstSw02 = SwitchOval(Rr_PstSw1, 530, 180);
    Rr_Pst7 = Frame(Rr_PstSw1, 443, 85, 214, 55, 0.5);
    Lbl_PstPg = fw::MakeLabel(Rr_PstSw1, QStringLiteral("PAGE 1"), At(512, 57, 76, 20, DataFont, 18, Qt::AlignHCenter, true));
    Btn_PstPgDw = PageButton(Rr_PstSw1, "-", 468);
    Btn_PstPgUp = PageButton(Rr_PstSw1, "+", 595);
    Lbl_PstSw01 = SwitchLabel(Rr_PstSw1, 350, 180);
    Lbl_PstSw02 = SwitchLabel(Rr_PstSw1, 530, 180);
    Lbl_PstSw03 = SwitchLabel(Rr_PstSw1, 710, 180);
    Lbl_PstSw04 = SwitchLabel(Rr_PstSw1, 350, 75);
    Lbl_PstSw05 = SwitchLabel(Rr_PstSw1, 710, 75);
    Lbl_PstPgTtl = fw::MakeLabel(Rr_PstSw1, QStringLiteral("Page1"), At(451, 100, 199, 30, DataFont, 22, Qt::AlignHCenter, true));
    Lbl_PstPgTtl->setToolTip(QStringLiteral("Value"));
    Rr_PstSw2 = Frame(this, 1000, 35, 150, 210);
    Lbl_PstSw08 = SwitchLabel(Rr_PstSw2, 1055, 180);
    Ovl_PstSw08 = SwitchOval(Rr_PstSw2, 1055, 180);
    Lbl_PstSw09 = SwitchLabel(Rr_PstSw2, 1055, 75);
    Ovl_PstSw09 = SwitchOval(Rr_PstSw2, 1055, 75);
    Rr_PstXpdl = Frame(this, 10, 524, 550, 136);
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
    Rr_BpmVol = Frame(this, 10, 379, 258, 112);
    Look title = At(30, 413, 217, 22, DataFont, 14, Qt::AlignHCenter);
    title.text = 0x000000;
    Txf_PstPstTtl = fw::MakeTextField(Rr_BpmVol, title, 0xFFFFFF, 16);
    Lbl_PstBpm = Caption(Rr_BpmVol, "BPM", 38, 450, 60, Qt::AlignRight);
    Dcb_PstBpm = Popup(Rr_BpmVol, 110, 450, 100, "  Preset");
    Lbl_PstPstTtl = Caption(Rr_BpmVol, "Preset Title", 36, 390, 123, Qt::AlignLeft);
    Rr_PstMidi = Frame(this, 290, 279, 860, 212);
    Lbx_PstMidi = fw::MakeList(Rr_PstMidi, At(310, 299, 820, 130, DataFont, 14), 5, {100, 150, 250, 150});
    Dcb_PstMidi1 = Popup(Rr_PstMidi, 412, 454, 100);
    Dcb_PstMidi2 = Popup(Rr_PstMidi, 559, 454, 190);
    Dcb_PstMidi3 = Popup(Rr_PstMidi, 811, 454, 110);
    Dcb_PstMidi4 = Popup(Rr_PstMidi, 959, 454, 110);
    Lbl_PstMidi1 = Caption(Rr_PstMidi, "Msg. Type", 412, 432, 60, Qt::AlignLeft);
    Lbl_PstMidi2 = Caption(Rr_PstMidi, "Null", 559, 432, 60, Qt::AlignLeft, 13, MidiCaptionLongest);
    Lbl_PstMidi3 = Caption(Rr_PstMidi, "Null", 811, 432, 60, Qt::AlignLeft, 13, MidiCaptionLongest);
    Lbl_PstMidi4 = Caption(Rr_PstMidi, "Null", 959, 432, 60, Qt::AlignLeft, 13, MidiCaptionLongest);
    Lbl_PstMidi4->setToolTip(QStringLiteral("Value"));
    Lbl_PstBg1 = FrameCaption(this, "PRESET LIST", 40, 11);
    Lbl_PstBg3 = FrameCaption(this, "TITLE / BPM / VOLUME", 40, 355);
    Lbl_PstBg5 = FrameCaption(this, "XPDL.1", 40, 500);
    Lbl_PstBg6 = FrameCaption(this, "IA COMBINATION", 320, 11);
    Lbl_PstBg4 = FrameCaption(this, "MIDI", 320, 255);
    Lbx_PstPst = fw::MakeList(this, At(10, 35, 258, 306, DataFont, 14), 2, {70});
    Lbx_PstPst->SetAllowRowDragging(true);
    Lbx_PstPst->SetAllowRowReordering(true);
    Lbx_PstPst->SetDropIndicatorVisible(true);
    Cbx_PstChk = fw::MakeCheckBox(this, At(605, 14, 20, 15));
    Cbx_PstChk->setFocusPolicy(Qt::StrongFocus);
    Lbl_SwIaOnly = Caption(this, "Keep the page being edited", 630, 12, 179, Qt::AlignLeft, 14);
    Lbl_SwIaOnly1 = Caption(this, "IA Switch Only (Latched and Link/Pst)", 900, 12, 242, Qt::AlignRight, 14, nullptr,
                            true);
    Rr_PstXpdl1 = Frame(this, 600, 524, 550, 136);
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
    Lbl_PstBg7 = FrameCaption(this, "XPDL.2", 630, 500);
    RoundRectangle1 = Frame(this, 830, 35, 150, 210);
    Ovl_PstSw06 = SwitchOval(RoundRectangle1, 885, 180);
    Lbl_PstSw06 = SwitchLabel(RoundRectangle1, 885, 180);
    Ovl_PstSw07 = SwitchOval(RoundRectangle1, 885, 75);
    Lbl_PstSw07 = SwitchLabel(RoundRectangle1, 885, 75);
    // Designed on; the main window's open event turns it off.
    Tmr_CopyPst = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);
}

void Ctn_Pst::ConnectHandlers()
{
    using fw::PopupMenu;
    using fw::Shape;
    connect(Ovl_PstSw01, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw01_MouseEnter);
    Ovl_PstSw01->MouseDown = [this](int, int) { return Ovl_PstSw01_MouseDown(); };
    connect(Ovl_PstSw05, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw05_MouseEnter);
    Ovl_PstSw05->MouseDown = [this](int, int) { return Ovl_PstSw05_MouseDown(); };
    connect(Ovl_PstSw04, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw04_MouseEnter);
    Ovl_PstSw04->MouseDown = [this](int, int) { return Ovl_PstSw04_MouseDown(); };
    connect(Ovl_PstSw03, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw03_MouseEnter);
    Ovl_PstSw03->MouseDown = [this](int, int) { return Ovl_PstSw03_MouseDown(); };
    connect(Ovl_PstSw02, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw02_MouseEnter);
    Ovl_PstSw02->MouseDown = [this](int, int) { return Ovl_PstSw02_MouseDown(); };
    connect(Btn_PstPgDw, &fw::PushButton::Action, this, &Ctn_Pst::Btn_PstPgDw_Action);
    connect(Btn_PstPgUp, &fw::PushButton::Action, this, &Ctn_Pst::Btn_PstPgUp_Action);
    connect(Ovl_PstSw08, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw08_MouseEnter);
    Ovl_PstSw08->MouseDown = [this](int, int) { return Ovl_PstSw08_MouseDown(); };
    connect(Ovl_PstSw09, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw09_MouseEnter);
    Ovl_PstSw09->MouseDown = [this](int, int) { return Ovl_PstSw09_MouseDown(); };
    connect(Dcb_PstXpdl1, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl1_SelectionChanged);
    connect(Dcb_PstXpdl2, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl2_SelectionChanged);
    connect(Dcb_PstXpdl3, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl3_SelectionChanged);
    connect(Dcb_PstXpdl4, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl4_SelectionChanged);
    connect(Dcb_PstXpdl5, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl5_SelectionChanged);
    connect(Dcb_PstXpdl6, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl6_SelectionChanged);
    connect(Txf_PstPstTtl, &fw::TextField::KeyUp, this, &Ctn_Pst::Txf_PstPstTtl_KeyUp);
    // A paste or a drop stores the title too, or the next selection would lose it.
    connect(Txf_PstPstTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Pst::StoreShownTitle);
    connect(Dcb_PstBpm, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstBpm_SelectionChanged);

    Lbx_PstMidi->CellBackgroundColor = [this](int r, int c) { return Lbx_PstMidi_CellBackgroundPaint(r, c); };
    Lbx_PstMidi->CellTextColor = [this](int r, int c) { return Lbx_PstMidi_CellTextPaint(r, c); };
    connect(Lbx_PstMidi, &fw::ListBox::Change, this, &Ctn_Pst::Lbx_PstMidi_Change);
    Lbx_PstMidi_Open();
    connect(Dcb_PstMidi1, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstMidi1_SelectionChanged);
    connect(Dcb_PstMidi1, &QComboBox::activated, this, &Ctn_Pst::TypeChosenAgain);
    connect(Dcb_PstMidi2, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstMidi2_SelectionChanged);
    connect(Dcb_PstMidi3, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstMidi3_SelectionChanged);
    connect(Dcb_PstMidi4, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstMidi4_SelectionChanged);

    Lbx_PstPst->CellBackgroundColor = [this](int r, int c) { return Lbx_PstPst_CellBackgroundPaint(r, c); };
    Lbx_PstPst->CellTextColor = [this](int r, int c) { return Lbx_PstPst_CellTextPaint(r, c); };
    connect(Lbx_PstPst, &fw::ListBox::Change, this, &Ctn_Pst::Lbx_PstPst_Change);
    Lbx_PstPst->ConstructContextualMenu = [this](QMenu& base, int x, int y) {
        Lbx_PstPst_ConstructContextualMenu(base, x, y);
    };
    Lbx_PstPst->ContextualMenuAction = [this](const QString& item) { return Lbx_PstPst_ContextualMenuAction(item); };
    Lbx_PstPst_Open();
    m_drag.SetList(Lbx_PstPst);
    connect(Lbx_PstPst, &fw::ListBox::DropObjectOnRow, this, &Ctn_Pst::Lbx_PstPst_DropObjectOnRow);
    Lbx_PstPst->DragRow = [this](int row) { return Lbx_PstPst_DragRow(row); };
    connect(Lbx_PstPst, &fw::ListBox::DragReorderRows, this,
            [this](int newPosition) { Lbx_PstPst_DragReorderRows(newPosition, -1); });
    connect(Lbx_PstPst, &fw::ListBox::DragExit, this, &Ctn_Pst::Lbx_PstPst_DragExit);
    connect(Lbx_PstPst, &fw::ListBox::DragEnter, this, &Ctn_Pst::Lbx_PstPst_DragEnter);
    connect(Lbx_PstPst, &fw::ListBox::DragFinished, this, &Ctn_Pst::Lbx_PstPst_DragFinished);

    connect(Dcb_PstXpdl7, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl7_SelectionChanged);
    connect(Dcb_PstXpdl8, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl8_SelectionChanged);
    connect(Dcb_PstXpdl9, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl9_SelectionChanged);
    connect(Dcb_PstXpdl10, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl10_SelectionChanged);
    connect(Dcb_PstXpdl11, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl11_SelectionChanged);
    connect(Dcb_PstXpdl12, &PopupMenu::SelectionChanged, this, &Ctn_Pst::Dcb_PstXpdl12_SelectionChanged);
    connect(Ovl_PstSw06, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw06_MouseEnter);
    Ovl_PstSw06->MouseDown = [this](int, int) { return Ovl_PstSw06_MouseDown(); };
    connect(Ovl_PstSw07, &Shape::MouseEnter, this, &Ctn_Pst::Ovl_PstSw07_MouseEnter);
    Ovl_PstSw07->MouseDown = [this](int, int) { return Ovl_PstSw07_MouseDown(); };
    connect(Tmr_CopyPst, &fw::Timer::Action, this, &Ctn_Pst::Tmr_CopyPst_Action);

    for (fw::Oval* o : {Ovl_PstSw01, Ovl_PstSw02, Ovl_PstSw03, Ovl_PstSw04, Ovl_PstSw05, Ovl_PstSw06,
                        Ovl_PstSw07, Ovl_PstSw08, Ovl_PstSw09})
        o->installEventFilter(this);
}

void Ctn_Pst::FillControlArrays()
{
    using namespace Module1;
    SelDcb_PstAll = {Dcb_PstBpm, Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3, Dcb_PstXpdl4,
                     Dcb_PstXpdl5, Dcb_PstXpdl6, Dcb_PstXpdl7, Dcb_PstXpdl8, Dcb_PstXpdl9,
                     Dcb_PstXpdl10, Dcb_PstXpdl11, Dcb_PstXpdl12, Dcb_PstMidi1,
                     Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    SelDcb_PstXpdl1 = {Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3,
                       Dcb_PstXpdl4, Dcb_PstXpdl5, Dcb_PstXpdl6};
    SelDcb_PstXpdl2 = {Dcb_PstXpdl7, Dcb_PstXpdl8, Dcb_PstXpdl9,
                       Dcb_PstXpdl10, Dcb_PstXpdl11, Dcb_PstXpdl12};
    SelDcb_PstMidi = {Dcb_PstMidi1, Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    SelLbl_PstXpdl1 = {Lbl_PstXpdl1, Lbl_PstXpdl2, Lbl_PstXpdl3,
                       Lbl_PstXpdl4, Lbl_PstXpdl5, Lbl_PstXpdl6};
    SelLbl_PstXpdl2 = {Lbl_PstXpdl7, Lbl_PstXpdl8, Lbl_PstXpdl9,
                       Lbl_PstXpdl10, Lbl_PstXpdl11, Lbl_PstXpdl12};
    SelLbl_PstMidi = {Lbl_PstMidi1, Lbl_PstMidi2, Lbl_PstMidi3, Lbl_PstMidi4};
    SelLbl_PstSw = {Lbl_PstSw01, Lbl_PstSw02, Lbl_PstSw03, Lbl_PstSw04, Lbl_PstSw05,
                    Lbl_PstSw06, Lbl_PstSw07, Lbl_PstSw08, Lbl_PstSw09};
    SelOvl_PstSw = {Ovl_PstSw01, Ovl_PstSw02, Ovl_PstSw03, Ovl_PstSw04, Ovl_PstSw05,
                    Ovl_PstSw06, Ovl_PstSw07, Ovl_PstSw08, Ovl_PstSw09};
}

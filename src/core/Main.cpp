/*
 * Builds the one main window, plays the opening animation, switches the stacked pages and passes
 * changes from one page on to others. Construction creates and connects the controls, then runs
 * Event_Open, which fills the shared control arrays before anything loops over them, sets the
 * default data and lets the pages display it. The opening timer then turns the wheel of dots until
 * its last tick calls DisplayInitial, which brings out the page buttons and the status row. Later,
 * DisplayNew, DisplayLoad and DisplayRefresh bring the editing pages back in step with the data,
 * resetting a page's rows before that page displays again.
 */
#include "core/Main.h"

#include <QCloseEvent>
#include <algorithm>

#include "core/App.h"
#include "core/Ctn_Open.h"
#include "device/Ctn_Trn.h"
#include "dialogs/WindowSecret.h"
#include "framework/Kit.h"
#include "framework/Looks.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/ControlArrays.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using namespace fw::palette;

namespace {

// Set by the constructor and not cleared when the window closes, so Instance() keeps returning the
// same window.
Main* s_main = nullptr;

// A page of the page panel: a black holder with the container 20 pixels in.
template <typename Page>
Page* AddPage(QStackedWidget* panel, int height)
{
    // The panel resizes its direct children to its own size, so the page sits inside a holder and
    // keeps its 20 pixel offset and its own height. The panel owns the holder, and the holder owns
    // the page.
    auto* holder = new QWidget;
    fw::PaintBackground(holder);
    panel->addWidget(holder);
    auto* page = new Page(holder);
    fw::Place(page, 20, 0, 1160, height);
    return page;
}

// A page button and its caption, in the order they are created. The caption
// is a child of the button (placed, like every control, in window
// coordinates) and lets presses through to it.
struct PageButtonEntry {
    // Pointers to members, so that one loop can create a button and also store it in its named
    // field of Main.
    fw::RoundRect* Main::*button;
    fw::Label* Main::*caption;
    const char* text;
    int left, width;
    int captionLeft, captionWidth;
    unsigned fill;
};

// Left to right as on screen, which is not the page order of the panel. Each left is the previous
// left plus its width plus 1, for example 30 + 104 + 1 = 135, so a changed width moves every
// button after it.
constexpr PageButtonEntry PageButtons[] = {
    {&Main::Btn_MainPst, &Main::Label1, "PRESET", 30, 104, 54, 68, Black},
    {&Main::Btn_MainSs, &Main::Label2, "SONG/SETLIST", 135, 144, 151, 120, Black},
    {&Main::Btn_MainSw, &Main::Label3, "SWITCH", 280, 104, 301, 68, Black},
    {&Main::Btn_MainGlb, &Main::Label4, "GLOBAL", 385, 104, 408, 68, Black},
    {&Main::Btn_MainTrn, &Main::Label5, "FILE/TRANSFER", 490, 149, 509, 120, Transfer},
};

// The status line and the percentage: captions at their design size.
fw::Look StatusText(int left, int width, Qt::Alignment align)
{
    return fw::looks::Text(left, 20, width, 13, align);
}

}  // namespace

Main* Main::Instance()
{
    // The constructor registers the window before its open event runs, so a
    // call from inside that event returns the window being built.
    if (!s_main)
        new Main;
    return s_main;
}

Main::Main() : QWidget(nullptr)
{
    // Event_Open below calls Main::Instance(). With s_main still null, that call would build
    // another Main, whose own Event_Open would do the same without end.
    s_main = this;
    fw::InstallMainWindow(this);
    Layout();
    CreateControls();
    ConnectHandlers();
    // Runs before show(), so the controls it hides do not appear for a moment first.
    Event_Open();
    show();
}

void Main::Layout()
{
    setWindowTitle(QStringLiteral("KRQ-7 Editor v3.01"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(1200, 735);
    fw::PaintBackground(this);
}

void Main::CreateControls()
{
    Pnl_Main = new QStackedWidget(this);
    fw::Place(Pnl_Main, 0, 60, 1200, 680);
    // The order of these six calls fixes the panel index that ActMainBtn takes: 0 transfer, 1
    // preset, 2 songs, 3 switches, 4 global, 5 opening screen. SelBtn_Mn lists the buttons in the
    // same order, so a page inserted here has to be inserted there too.
    Ctn_Trn1 = AddPage<Ctn_Trn>(Pnl_Main, 720);
    Ctn_Pst1 = AddPage<Ctn_Pst>(Pnl_Main, 740);
    Ctn_Ss1 = AddPage<Ctn_Ss>(Pnl_Main, 740);
    Ctn_Sw1 = AddPage<Ctn_Sw>(Pnl_Main, 740);
    Ctn_Glb1 = AddPage<Ctn_Glb>(Pnl_Main, 740);
    Ctn_Open1 = AddPage<Ctn_Open>(Pnl_Main, 740);
    Pnl_Main->setCurrentIndex(0);

    Lbl_Status = fw::MakeLabel(this, QStringLiteral("Not Connected..."), StatusText(694, 256, Qt::AlignLeft));
    Lbl_percent = fw::MakeLabel(this, QStringLiteral("0 %"), StatusText(950, 46, Qt::AlignRight));

    Unit_Logo = new fw::Canvas(this);
    fw::Place(Unit_Logo, 1022, 17, 148, 40);
    Unit_Logo->setFocusPolicy(Qt::NoFocus);

    Rr_Connect = fw::MakeRoundRect(this, fw::looks::Box(670, 25, 12, 12), {Black, White, 0.5, 5});

    tmr_Open = new fw::Timer(fw::Timer::RunModes::Multiple, 100, this);

    for (const PageButtonEntry& e : PageButtons) {
        fw::RoundRect* button =
            fw::MakeRoundRect(this, fw::looks::Box(e.left, 25, e.width, 30), {e.fill, White, 1, 16});
        fw::Look caption = fw::looks::Heading(e.captionLeft, 30, e.captionWidth);
        caption.passThrough = true;
        this->*e.button = button;
        this->*e.caption = fw::MakeLabel(button, QString::fromLatin1(e.text), caption);
    }

    // A copy, so the thinner border stays with this frame and the shared look is unchanged.
    fw::ShapeLook progressFrame = fw::looks::Frame;
    progressFrame.borderWidth = 0.5;
    Rr_Progress = fw::MakeRoundRect(this, fw::looks::Box(669, 45, 328, 10), progressFrame);

    // Inside the frame, so hiding the frame hides it too.
    ProgressBar1 = new fw::ProgressBar(Rr_Progress);
    fw::Place(ProgressBar1, 673, 48, 320, 5);
    ProgressBar1->SetMaximumValue(100);
    // A design value only: Event_Open sets the bar to 0 before the window is shown.
    ProgressBar1->SetValue(50);
}

void Main::ConnectHandlers()
{
    connect(Unit_Logo, &fw::Canvas::DoublePressed, this, &Main::Unit_Logo_DoubleClick);
    connect(tmr_Open, &fw::Timer::Action, this, &Main::tmr_Open_Action);
    connect(Btn_MainPst, &fw::Shape::Pressed, this, [this] { Btn_MainPst_MouseDown(); });
    connect(Btn_MainSs, &fw::Shape::Pressed, this, [this] { Btn_MainSs_MouseDown(); });
    connect(Btn_MainSw, &fw::Shape::Pressed, this, [this] { Btn_MainSw_MouseDown(); });
    connect(Btn_MainGlb, &fw::Shape::Pressed, this, [this] { Btn_MainGlb_MouseDown(); });
    connect(Btn_MainTrn, &fw::Shape::Pressed, this, [this] { Btn_MainTrn_MouseDown(); });
}

// ---- events -------------------------------------------------------------------

void Main::Unit_Logo_DoubleClick()
{
    WindowSecret* w = WindowSecret::Instance();
    // A minimised window comes back too, in front.
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
}

void Main::tmr_Open_Action()
{
    // Dot n gets shade k = (StartColor + 11 - n) % 12, drawn as grey 250 - 20 * k, so the greys
    // run from 250 down to 30. With StartColor 0, dot 11 is 250 and dot 0 is 30; on the next tick
    // dot 0 is 250 and dot 11 is 230. Each shade thus moves from dot n to dot n + 1 per tick.
    int64_t k = StartColor;
    for (int n = 11; n >= 0; --n) {
        const int g = static_cast<int>(250 - 20 * k);
        if (static_cast<size_t>(n) < SelWheel.size()) {
            SelWheel[n]->SetBorderColor(QColor(g, g, g));
            SelWheel[n]->SetFillColor(QColor(g, g, g));
        }
        // Advances for a dot missing from SelWheel as well, so the dots that exist keep their
        // proper shades.
        k = (k + 1) % 12;
    }
    StartColor = (StartColor + 1) % 12;
    StartCnt += 1;
    // 24 ticks are two full turns of twelve dots, about 2.4 seconds at 100 ms each. The timer goes
    // off first, so no further tick redraws the wheel once the pages are in use.
    if (StartCnt == 24) {
        tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
        StartCnt = 0;
        DisplayInitial();
    }
}

// The number is the panel index, not the place on screen: the transfer button stands last in the
// row but passes 0. The lambdas in ConnectHandlers ignore the returned value.
bool Main::Btn_MainPst_MouseDown() { ActMainBtn(1); return false; }
bool Main::Btn_MainSs_MouseDown() { ActMainBtn(2); return false; }
bool Main::Btn_MainSw_MouseDown() { ActMainBtn(3); return false; }
bool Main::Btn_MainGlb_MouseDown() { ActMainBtn(4); return false; }
bool Main::Btn_MainTrn_MouseDown() { ActMainBtn(0); return false; }

void Main::Event_Open()
{
    pages::LogCall(QStringLiteral("Main.Event_Open"));
    Main* m = Main::Instance();

    // 1. The control arrays: each page fills its own; the list boxes of two
    // pages are one array, filled here.
    Ctn_Trn* trn = m->Ctn_Trn1;
    Ctn_Pst* pst = m->Ctn_Pst1;
    Ctn_Sw* sw = m->Ctn_Sw1;
    Ctn_Glb* glb = m->Ctn_Glb1;
    Ctn_Open* open = m->Ctn_Open1;
    Ctn_Ss* ss = m->Ctn_Ss1;
    // In panel order, so that one index picks both button and page. It has to be filled before
    // ActMainBtn(5) below, which loops over it to turn the buttons black.
    SelBtn_Mn = {m->Btn_MainTrn, m->Btn_MainPst, m->Btn_MainSs, m->Btn_MainSw, m->Btn_MainGlb};
    trn->FillControlArrays();
    pst->FillControlArrays();
    sw->FillControlArrays();
    glb->FillControlArrays();
    open->FillControlArrays();
    SelLbx_PssList = {pst->Lbx_PstPst, ss->Lbx_SsSng, ss->Lbx_SsPstInSng, ss->Lbx_SsAvPst,
                      ss->Lbx_SsSet, ss->Lbx_SsSngInSet, ss->Lbx_SsAvSng};

    // 2. The opening screen, no page button lit.
    ActMainBtn(5);

    // 3. The copy poll timers run only while their page waits for the copy dialog.
    pst->StopCopyPoll();
    ss->StopCopyPoll();
    sw->StopCopyPoll();

    // 4.
    open->Quorvel_Logo->SetBackdrop(App::Quorvel());

    // 5. Hidden until the opening screen ends.
    m->Btn_MainPst->hide();
    m->Btn_MainSs->hide();
    m->Btn_MainSw->hide();
    m->Btn_MainGlb->hide();
    m->Btn_MainTrn->hide();
    m->Rr_Connect->hide();
    m->Rr_Progress->hide();
    m->ProgressBar1->hide();
    m->Lbl_Status->hide();

    // 6.
    m->ProgressBar1->SetMaximumValue(100);
    m->ProgressBar1->SetValue(0);
    // The percentage label is not among the controls hidden above; its empty text keeps it out of
    // sight.
    m->Lbl_percent->SetText(QString());

    // 7.
    ForceQuit = 0;
    OutOfFw = 0;
    StartColor = 0;
    StartCnt = 0;

    // 8. The preset and switch pages on their first page of switches. Their
    // other rows are 0 from their creation, as the reset leaves them.
    pst->ResetRows();
    sw->ResetRows();

    // 9.
    DataDefault();
    ReadTtl();

    // 10.
    trn->DisplayInitial();
    pst->DisplayInitial(0);
    ss->DisplayInitial();
    sw->DisplayInitial();
    glb->DisplayInitial();
}

void Main::closeEvent(QCloseEvent* e)
{
    Event_Close();
    e->accept();
}

void Main::Event_Close()
{
    // A running load, dump or firmware update stops at its next step.
    ForceQuit = 1;
    if (WindowSecret::Exists())
        WindowSecret::Instance()->close();
}

// ---- methods ------------------------------------------------------------------

void Main::ActMainBtn(int64_t i)
{
    // Button and page are checked separately. An index from 0 to 4 lights a button and shows its
    // page; 5 shows the opening screen with no button lit, because SelBtn_Mn has only five
    // entries. An index outside the panel, such as -1 or 6, turns all buttons black and leaves the
    // current page in place.
    for (fw::RoundRect* b : SelBtn_Mn)
        b->SetFillColor(fw::Rgb(Black));
    if (i >= 0 && static_cast<size_t>(i) < SelBtn_Mn.size())
        SelBtn_Mn[i]->SetFillColor(fw::Rgb(Chosen));
    if (i >= 0 && i < Pnl_Main->count())
        Pnl_Main->setCurrentIndex(static_cast<int>(i));
}

// 0 disables the page buttons and any other value enables them. The page shown and the lit button
// stay as they are.
void Main::EnBtnRr(int64_t f)
{
    for (fw::RoundRect* b : SelBtn_Mn)
        b->setEnabled(f != 0);
}

void Main::DataDefault()
{
    pages::LogCall(QStringLiteral("Main.DataDefault"));
    // The qualifier matters: without it the name would mean this method, which would call itself
    // without end. ReadTtl below needs it for the same reason.
    Module1::DataDefault();
}

void Main::ReadTtl()
{
    pages::LogCall(QStringLiteral("Main.ReadTtl"));
    Module1::ReadTtl();
}

// Ends the opening screen: shows what Event_Open hid, clears the wheel's counters and opens the
// preset page. Unit_Logo was not hidden there, but it gets its picture only here.
void Main::DisplayInitial()
{
    Btn_MainPst->show();
    Btn_MainSs->show();
    Btn_MainSw->show();
    Btn_MainGlb->show();
    Btn_MainTrn->show();
    Rr_Connect->show();
    Rr_Progress->show();
    ProgressBar1->show();
    Lbl_Status->show();
    Unit_Logo->SetBackdrop(App::Unit());
    ProgressBar1->SetMaximumValue(100);
    ProgressBar1->SetValue(0);
    Lbl_percent->SetText(QString());
    ForceQuit = 0;
    OutOfFw = 0;
    StartColor = 0;
    StartCnt = 0;
    ActMainBtn(1);
}

// Replaces the current edit with the default data. The transfer page is left out here, in
// DisplayLoad and in DisplayRefresh, because its DisplayInitial adds rows to the area popup
// without clearing it, and a second run would list every area twice.
void Main::DisplayNew()
{
    Ctn_Pst1->ResetRows();
    Ctn_Ss1->ResetRows();
    Ctn_Sw1->ResetRows();
    Ctn_Glb1->ResetRows();
    DataDefault();
    ReadTtl();
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
}

// Unlike DisplayNew this does not call DataDefault, which would overwrite the data that is to be
// displayed. It also resets the global page's system row, which DisplayNew leaves alone.
void Main::DisplayLoad()
{
    Ctn_Pst1->ResetRows();
    Ctn_Ss1->ResetRows();
    Ctn_Sw1->ResetRows();
    Ctn_Glb1->ResetRows();
    Ctn_Glb1->ResetSysRow();
    ReadTtl();
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
}

// t names the one page to leave untouched: 0 preset, 1 songs, 2 switches, 3 global, which is one
// less than the panel index. With t = 2 the preset, song and global pages are reset and displayed
// again; a value outside 0 to 3 refreshes all four. The titles are read again in every case.
void Main::DisplayRefresh(int64_t t)
{
    ReadTtl();
    if (t != 0) {
        Ctn_Pst1->ResetRows();
        Ctn_Pst1->DisplayInitial(0);
    }
    if (t != 1) {
        Ctn_Ss1->ResetRows();
        Ctn_Ss1->DisplayInitial();
    }
    if (t != 2) {
        Ctn_Sw1->ResetRows();
        Ctn_Sw1->DisplayInitial();
    }
    if (t != 3) {
        Ctn_Glb1->ResetRows();
        Ctn_Glb1->DisplayInitial();
    }
}

// ---- notifications --------------------------------------------------------------

void Main::ChangePstTtl(int64_t p)
{
    Ctn_Ss1->ShowPstTtl(p);
}

// The setlist number is not used: the global page is told only that some title changed.
void Main::ChangeSetTtl(int64_t)
{
    Ctn_Glb1->SetlistTitlesChanged();
}

void Main::ChangeSwTtl(int64_t k)
{
    Ctn_Pst1->SwitchTitleChanged(k);
}

void Main::ChangeDev(int64_t)
{
    Ctn_Pst1->DevicesChanged();
    Ctn_Sw1->DevicesChanged();
}

void Main::ChangeSngPis(int64_t i)
{
    Ctn_Ss1->DisplayPis(i);
}

void Main::ResetConnect()
{
    Ctn_Trn1->ResetConnect();
}

// ---- the status row -------------------------------------------------------------

void Main::SetStatus(const QString& text)
{
    Lbl_Status->SetText(text);
}

// The label itself holds the status text; there is no second copy to keep in step.
QString Main::Status() const
{
    return Lbl_Status->Text();
}

void Main::SetProgress(int64_t percent)
{
    // The text first, so whoever watches the bar sees the text that goes with it.
    SetPercentText(percent);
    SetProgressBar(percent);
}

void Main::ClearProgress()
{
    SetProgressBar(0);
    Lbl_percent->SetText(QString());
}

// Clamped while still 64 bits wide, so a huge value becomes 100 instead of wrapping in the
// conversion to int. The upper limit matches the bar's maximum of 100.
void Main::SetProgressBar(int64_t value)
{
    ProgressBar1->SetValue(int(std::clamp<int64_t>(value, 0, 100)));
}

// The number is shown as given, without the clamp of SetProgressBar, so a caller keeps it within 0
// to 100 itself.
void Main::SetPercentText(int64_t percent)
{
    Lbl_percent->SetText(QString::number(percent) + QStringLiteral(" %"));
}

void Main::SetConnectColor(unsigned rgb)
{
    Rr_Connect->SetFillColor(fw::Rgb(rgb));
}

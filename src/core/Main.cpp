#include "core/Main.h"

#include <QCloseEvent>
#include <algorithm>

#include "core/App.h"
#include "core/Ctn_Open.h"
#include "device/Ctn_Trn.h"
#include "dialogs/WindowSecret.h"
#include "framework/Kit.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;

namespace {

Main* s_main = nullptr;

// A page of the page panel: a black holder with the container 20 pixels in.
template <typename Page>
Page* AddPage(QStackedWidget* panel, int height)
{
    auto* holder = new QWidget;
    fw::PaintBackground(holder);
    panel->addWidget(holder);
    auto* page = new Page(holder);
    fw::Place(page, 20, 0, 1160, height);
    return page;
}

// A page button and its caption. The caption is a child of the button (placed,
// like every control, in window coordinates) and lets presses through to it.
fw::RoundRect* PageButton(QWidget* parent, int left, int width, unsigned fill)
{
    return fw::MakeRoundRect(parent, {left, 25, width, 30}, {fill, 0xFFFFFF, 1, 16});
}

fw::Label* ButtonCaption(fw::RoundRect* button, const char* text, int left, int width)
{
    return fw::MakeLabel(button, QString::fromLatin1(text),
                         {.left = left, .top = 30, .width = width, .height = 20, .size = 15, .bold = true,
                          .passThrough = true, .shrinkToFit = true});
}

fw::Look StatusLook(int left, int width, Qt::Alignment align)
{
    return {.left = left, .top = 20, .width = width, .height = 20, .size = 13, .align = align};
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
    s_main = this;
    fw::InstallMainWindow(this);
    Layout();
    CreateControls();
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
    Ctn_Trn1 = AddPage<Ctn_Trn>(Pnl_Main, 720);
    Ctn_Pst1 = AddPage<Ctn_Pst>(Pnl_Main, 740);
    Ctn_Ss1 = AddPage<Ctn_Ss>(Pnl_Main, 740);
    Ctn_Sw1 = AddPage<Ctn_Sw>(Pnl_Main, 740);
    Ctn_Glb1 = AddPage<Ctn_Glb>(Pnl_Main, 740);
    Ctn_Open1 = AddPage<Ctn_Open>(Pnl_Main, 740);
    Pnl_Main->setCurrentIndex(0);

    Lbl_Status = fw::MakeLabel(this, QStringLiteral("Not Connected..."), StatusLook(694, 256, Qt::AlignLeft));
    Lbl_percent = fw::MakeLabel(this, QStringLiteral("0 %"), StatusLook(950, 46, Qt::AlignRight));

    Unit_Logo = new fw::Canvas(this);
    fw::Place(Unit_Logo, 1022, 17, 148, 40);
    Unit_Logo->setFocusPolicy(Qt::NoFocus);
    connect(Unit_Logo, &fw::Canvas::DoublePressed, this, &Main::Unit_Logo_DoubleClick);

    Rr_Connect = fw::MakeRoundRect(this, {670, 25, 12, 12}, {0x000000, 0xFFFFFF, 0.5, 5});

    tmr_Open = new fw::Timer(fw::Timer::RunModes::Multiple, 100, this);
    connect(tmr_Open, &fw::Timer::Action, this, &Main::tmr_Open_Action);

    Btn_MainPst = PageButton(this, 30, 104, 0x000000);
    Label1 = ButtonCaption(Btn_MainPst, "PRESET", 54, 68);
    Btn_MainSs = PageButton(this, 135, 144, 0x000000);
    Label2 = ButtonCaption(Btn_MainSs, "SONG/SETLIST", 151, 120);
    Btn_MainSw = PageButton(this, 280, 104, 0x000000);
    Label3 = ButtonCaption(Btn_MainSw, "SWITCH", 301, 68);
    Btn_MainGlb = PageButton(this, 385, 104, 0x000000);
    Label4 = ButtonCaption(Btn_MainGlb, "GLOBAL", 408, 68);
    Btn_MainTrn = PageButton(this, 490, 149, 0x0433FF);
    Label5 = ButtonCaption(Btn_MainTrn, "FILE/TRANSFER", 509, 120);
    connect(Btn_MainPst, &fw::Shape::Pressed, this, [this] { Btn_MainPst_MouseDown(); });
    connect(Btn_MainSs, &fw::Shape::Pressed, this, [this] { Btn_MainSs_MouseDown(); });
    connect(Btn_MainSw, &fw::Shape::Pressed, this, [this] { Btn_MainSw_MouseDown(); });
    connect(Btn_MainGlb, &fw::Shape::Pressed, this, [this] { Btn_MainGlb_MouseDown(); });
    connect(Btn_MainTrn, &fw::Shape::Pressed, this, [this] { Btn_MainTrn_MouseDown(); });

    Rr_Progress = fw::MakeRoundRect(this, {669, 45, 328, 10}, {0x000000, 0xFFFFFF, 0.5, 16});

    // Inside the frame, so hiding the frame hides it too.
    ProgressBar1 = new fw::ProgressBar(Rr_Progress);
    fw::Place(ProgressBar1, 673, 48, 320, 5);
    ProgressBar1->SetMaximumValue(100);
    ProgressBar1->SetValue(50);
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
    int64_t k = StartColor;
    for (int n = 11; n >= 0; --n) {
        const int g = static_cast<int>(250 - 20 * k);
        if (static_cast<size_t>(n) < SelWheel.size()) {
            SelWheel[n]->SetBorderColor(QColor(g, g, g));
            SelWheel[n]->SetFillColor(QColor(g, g, g));
        }
        k = (k + 1) % 12;
    }
    StartColor = (StartColor + 1) % 12;
    StartCnt += 1;
    if (StartCnt == 24) {
        tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
        StartCnt = 0;
        DisplayInitial();
    }
}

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
    m->Lbl_percent->SetText(QString());

    // 7.
    ForceQuit = 0;
    OutOfFw = 0;
    StartColor = 0;
    StartCnt = 0;

    // 8.
    pst->NrPgOnPst = 0;
    sw->NrPgOnSw = 0;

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
    for (fw::RoundRect* b : SelBtn_Mn)
        b->SetFillColor(fw::Rgb(0x000000));
    if (i >= 0 && static_cast<size_t>(i) < SelBtn_Mn.size())
        SelBtn_Mn[i]->SetFillColor(fw::Rgb(0x0080FF));
    if (i >= 0 && i < Pnl_Main->count())
        Pnl_Main->setCurrentIndex(static_cast<int>(i));
}

void Main::EnBtnRr(int64_t f)
{
    for (fw::RoundRect* b : SelBtn_Mn)
        b->setEnabled(f != 0);
}

void Main::DataDefault()
{
    pages::LogCall(QStringLiteral("Main.DataDefault"));
    Module1::DataDefault();
}

void Main::ReadTtl()
{
    pages::LogCall(QStringLiteral("Main.ReadTtl"));
    Module1::ReadTtl();
}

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

void Main::ResetPst()
{
    Ctn_Pst1->ResetRows();
}

void Main::ResetSs()
{
    Ctn_Ss1->ResetRows();
}

void Main::ResetSw()
{
    Ctn_Sw1->ResetRows();
}

void Main::ResetGlb()
{
    Ctn_Glb1->ResetRows();
}

void Main::DisplayNew()
{
    ResetPst();
    ResetSs();
    ResetSw();
    ResetGlb();
    DataDefault();
    ReadTtl();
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
}

void Main::DisplayLoad()
{
    ResetPst();
    ResetSs();
    ResetSw();
    ResetGlb();
    Ctn_Glb1->ResetSysRow();
    ReadTtl();
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
}

void Main::DisplayRefresh(int64_t t)
{
    ReadTtl();
    if (t != 0) {
        ResetPst();
        Ctn_Pst1->DisplayInitial(0);
    }
    if (t != 1) {
        ResetSs();
        Ctn_Ss1->DisplayInitial();
    }
    if (t != 2) {
        ResetSw();
        Ctn_Sw1->DisplayInitial();
    }
    if (t != 3) {
        ResetGlb();
        Ctn_Glb1->DisplayInitial();
    }
}

// ---- notifications --------------------------------------------------------------

void Main::ChangePstTtl(int64_t p)
{
    Ctn_Ss1->ShowPstTtl(p);
}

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
    // 3 matches no connection state, so the next poll writes the status line.
    Ctn_Trn1->ConnectDeviceOld = 3;
    // A running transfer switches the poll back on itself when it ends.
    if (!Ctn_Trn1->TransferBusy)
        Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Multiple);
}

// ---- the status row -------------------------------------------------------------

void Main::SetStatus(const QString& text)
{
    Lbl_Status->SetText(text);
}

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

void Main::SetProgressBar(int64_t value)
{
    ProgressBar1->SetValue(int(std::clamp<int64_t>(value, 0, 100)));
}

void Main::SetPercentText(int64_t percent)
{
    Lbl_percent->SetText(QString::number(percent) + QStringLiteral(" %"));
}

void Main::SetConnectColor(unsigned rgb)
{
    Rr_Connect->SetFillColor(fw::Rgb(rgb));
}

#pragma once
// The main window: the five page buttons, the page panel with the six page
// containers, the status row, and the operations that keep the pages in step.
// It installs itself as the pages' main window (fw::MainWindow()): the pages
// and the transfer page reach it only through that seam.
#include <QStackedWidget>
#include <QWidget>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/MainSeam.h"
#include "framework/Timer.h"

class Ctn_Trn;
class Ctn_Pst;
class Ctn_Sw;
class Ctn_Glb;
class Ctn_Ss;
class Ctn_Open;

class Main : public QWidget, public fw::MainSeam {
    Q_OBJECT
public:
    // The one main window of the process: built on the first call (its open
    // event runs inside that call), the same window on every later call, also
    // after it has closed. It is never deleted.
    static Main* Instance();

    // Controls, in the order they are created.
    QStackedWidget* Pnl_Main;
    Ctn_Trn* Ctn_Trn1;
    Ctn_Pst* Ctn_Pst1;
    Ctn_Sw* Ctn_Sw1;
    Ctn_Glb* Ctn_Glb1;
    Ctn_Ss* Ctn_Ss1;
    Ctn_Open* Ctn_Open1;
    fw::Label* Lbl_Status;
    fw::Label* Lbl_percent;
    fw::Canvas* Unit_Logo;
    fw::RoundRect* Rr_Connect;
    fw::Timer* tmr_Open;
    fw::RoundRect* Btn_MainPst;
    fw::Label* Label1;
    fw::RoundRect* Btn_MainSs;
    fw::Label* Label2;
    fw::RoundRect* Btn_MainSw;
    fw::Label* Label3;
    fw::RoundRect* Btn_MainGlb;
    fw::Label* Label4;
    fw::RoundRect* Btn_MainTrn;
    fw::Label* Label5;
    fw::RoundRect* Rr_Progress;
    fw::ProgressBar* ProgressBar1;

    // The opening wheel's phase and tick count.
    int64_t StartColor = 0;
    int64_t StartCnt = 0;

    // Events.
    void Unit_Logo_DoubleClick();
    void tmr_Open_Action();
    bool Btn_MainPst_MouseDown();
    bool Btn_MainSs_MouseDown();
    bool Btn_MainSw_MouseDown();
    bool Btn_MainGlb_MouseDown();
    bool Btn_MainTrn_MouseDown();

    // Methods.
    void ActMainBtn(int64_t i);
    void DataDefault();
    void ChangeDev(int64_t d) override;
    void ChangeSetTtl(int64_t s) override;
    void ReadTtl();
    void ChangePstTtl(int64_t p) override;
    void DisplayNew() override;
    void EnBtnRr(int64_t f) override;
    void DisplayLoad() override;
    void DisplayRefresh(int64_t t);
    void ChangeSwTtl(int64_t k) override;
    void DisplayInitial();
    void ResetConnect() override;
    void ChangeSngPis(int64_t i) override;

    // The status row, as the seam offers it.
    void SetStatus(const QString& text) override;
    QString Status() const override;
    void SetProgress(int64_t percent) override;
    void ClearProgress() override;
    void SetProgressBar(int64_t value) override;
    void SetPercentText(int64_t percent) override;
    void SetConnectColor(unsigned rgb) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Main();
    void Layout();
    void CreateControls();
    void ConnectHandlers();
    void Event_Open();
    void Event_Close();
};

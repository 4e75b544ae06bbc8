#pragma once
// The transfer page: data file and unit transfer buttons, the dump range
// popups and the connection poll.
#include <QWidget>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"

class Ctn_Trn : public QWidget {
    Q_OBJECT
public:
    explicit Ctn_Trn(QWidget* parent = nullptr);

    // Controls, in the order of SelBtn_Tr.
    fw::PushButton* Btn_TransOpenF;
    fw::PushButton* Btn_TransUpdate;
    fw::PushButton* Btn_TransNew;
    fw::PushButton* Btn_TransOpen;
    fw::PushButton* Btn_TransLoad;
    fw::PushButton* Btn_TransSave;
    fw::PushButton* Btn_TransDump;
    fw::PopupMenu* Dcb_Dump1;
    fw::PopupMenu* Dcb_Dump2;
    fw::PopupMenu* Dcb_Dump3;
    fw::Timer* Tmr_Connect;

    // Button flags, applied by ControlBtn.
    bool EnBtnOpenF = false;
    bool EnBtnUpdate = false;
    bool EnBtnNew = false;
    bool EnBtnOpen = false;
    bool EnBtnLoad = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;

    bool HaveFirmware = false;
    bool HaveData = false;
    int64_t ConnectDevice = 0;
    int64_t ConnectDeviceOld = 0;

    void DisplayInitial();
    void ControlBtn();
    void Tmr_Connect_Action();
};

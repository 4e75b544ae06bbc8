#include "device/Ctn_Trn.h"

#include "framework/ControlArrays.h"
#include "pages/CallLog.h"

Ctn_Trn::Ctn_Trn(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fw::Rgb(0x000000));
    setPalette(pal);

    Btn_TransOpenF = new fw::PushButton("OPEN", this);
    Btn_TransUpdate = new fw::PushButton("UPDATE", this);
    Btn_TransNew = new fw::PushButton("NEW", this);
    Btn_TransOpen = new fw::PushButton("OPEN", this);
    Btn_TransLoad = new fw::PushButton("LOAD", this);
    Btn_TransSave = new fw::PushButton("SAVE", this);
    Btn_TransDump = new fw::PushButton("DUMP", this);
    Dcb_Dump1 = new fw::PopupMenu(this);
    Dcb_Dump2 = new fw::PopupMenu(this);
    Dcb_Dump3 = new fw::PopupMenu(this);

    // Designed on from the page's creation.
    Tmr_Connect = new fw::Timer(fw::Timer::RunModes::Multiple, 2000, this);
    connect(Tmr_Connect, &fw::Timer::Action, this, &Ctn_Trn::Tmr_Connect_Action);
}

void Ctn_Trn::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Trn.DisplayInitial"));
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    EnBtnNew = true;
    EnBtnOpen = true;
    EnBtnLoad = false;
    EnBtnSave = true;
    EnBtnDump = false;
    ControlBtn();

    // Runs once, on an empty popup.
    for (const char* area : {"All Data", "Presets", "Songs", "Setlist", "Switches", "Global"})
        Dcb_Dump1->AddRow(QString::fromLatin1(area));
    Dcb_Dump1->SetSelectedRowIndex(0);
    Dcb_Dump2->RemoveAllRows();
    Dcb_Dump3->RemoveAllRows();

    HaveFirmware = false;
    HaveData = false;
    ConnectDevice = 0;
    ConnectDeviceOld = 0;
}

void Ctn_Trn::ControlBtn()
{
    const bool flags[7] = {EnBtnOpenF, EnBtnUpdate, EnBtnNew, EnBtnOpen, EnBtnLoad, EnBtnSave, EnBtnDump};
    for (size_t k = 0; k < 7 && k < Module1::SelBtn_Tr.size(); ++k)
        Module1::SelBtn_Tr[k]->setEnabled(flags[k]);

    if (EnBtnDump) {
        Dcb_Dump1->setEnabled(true);
        const int row = Dcb_Dump1->SelectedRowIndex();
        const bool wholeArea = row == 0 || row == 4 || row == 5;
        Dcb_Dump2->setEnabled(!wholeArea);
        Dcb_Dump3->setEnabled(!wholeArea);
    } else {
        Dcb_Dump1->setEnabled(false);
        Dcb_Dump2->setEnabled(false);
        Dcb_Dump3->setEnabled(false);
    }
}

void Ctn_Trn::Tmr_Connect_Action()
{
    // The connection poll comes with the device link.
}

#pragma once
// The transfer page: new / open / save of data files, load from and dump to
// the unit, the firmware file and update, the dump range popups and the
// connection poll. Every handler that talks to the unit goes through
// unit::Link(), so tests can put a simulated unit in its place.
//
// It reaches the main window only through fw::MainWindow().
//
// The page's code is split by concern:
//   Ctn_Trn.cpp            layout, ControlBtn, DisplayInitial, dump popups
//   Ctn_Trn_Link.cpp       timed wait, single-message operations, connection poll,
//                          ResetConnect
//   Ctn_Trn_Transfer.cpp   load and dump
//   Ctn_Trn_Firmware.cpp   firmware file and update (the file format: files/FirmwareFile)
//   Ctn_Trn_Files.cpp      New, Open, Save (the file format: files/DataFile)
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "files/FirmwareFile.h"
#include "framework/Controls.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"

// The rows of the dump area popup (Dcb_Dump1). Presets, songs and setlists
// are dumped as a range of the range popups; the others whole.
namespace dump {
enum Row : int { All = 0, Presets = 1, Songs = 2, Setlists = 3, Switches = 4, Global = 5 };
inline constexpr bool WholeAreas(int row) { return row == All || row == Switches || row == Global; }
}  // namespace dump

class Ctn_Trn : public QWidget {
    Q_OBJECT
public:
    // Puts this page's controls into its control arrays.
    void FillControlArrays();
    explicit Ctn_Trn(QWidget* parent = nullptr);

    // ---- properties ---------------------------------------------------------
    int64_t TimeOut = 0;
    int64_t ConnectDevice = 0;  // 0 no unit, 1 update mode, 2 normal mode
    bool EnBtnOpenF = false;
    bool EnBtnUpdate = false;
    bool EnBtnConnect = false;
    bool EnBtnOpen = false;
    bool EnBtnNew = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;
    bool EnBtnLoad = false;
    bool HaveData = false;
    bool HaveFirmware = false;
    // Firmware records of the last file read: row n holds record n, up to 51
    // bytes; FirmwareRow(n) is the column of its closing F7.
    static constexpr int FirmwareRows = FirmwareFile::Rows;
    static constexpr int FirmwareColumns = FirmwareFile::Columns;
    std::vector<uint8_t> FirmwareBuffer;  // FirmwareRows * FirmwareColumns, row-major
    std::vector<int64_t> FirmwareRow;     // FirmwareRows
    uint8_t& FirmwareByte(int row, int column) { return FirmwareBuffer[size_t(row) * FirmwareColumns + size_t(column)]; }
    int64_t FirmwareCnt = 0;
    int64_t FirmwareLine = 0;
    int64_t ConnectDeviceOld = 0;
    int64_t TxCnt = 0;
    int64_t PercentOld = 0;
    int64_t TxTotalCnt = 0;
    int64_t HidError = 0;
    QString ErrorString;

    // ---- controls ---------------------------------------------------------------
    fw::Label* Llb_TransBg5;
    fw::RoundRect* Rr_Trans5;
    fw::Label* Llb_TransMd1;
    fw::PushButton* Btn_TransConnect;
    fw::Label* Llb_TransBg3;
    fw::RoundRect* Rr_Trans3;
    fw::PushButton* Btn_TransOpenF;
    fw::PushButton* Btn_TransUpdate;
    fw::Label* Llb_TransMd3;
    fw::Label* Llb_TransMd2;
    fw::RoundRect* Rr_Trans1;
    fw::PushButton* Btn_TransNew;
    fw::PushButton* Btn_TransOpen;
    fw::Label* Llb_TransMd4;
    fw::Label* Llb_TransMd5;
    fw::PushButton* Btn_TransLoad;
    fw::Label* Llb_TransMd6;
    fw::RoundRect* Rr_Trans2;
    fw::PushButton* Btn_TransDump;
    fw::PopupMenu* Dcb_Dump1;
    fw::PopupMenu* Dcb_Dump3;
    fw::PopupMenu* Dcb_Dump2;
    fw::PushButton* Btn_TransSave;
    fw::Label* Llb_TransMd7;
    fw::Label* Llb_TransMd8;
    fw::Label* Llb_TransSm1;
    fw::Label* Llb_TransSm2;
    fw::Label* Llb_TransSm3;
    fw::Label* Llb_TransBg1;
    fw::Label* Llb_TransBg2;
    fw::Timer* Tmr_Connect;
    fw::Timer* Tmr_Wait;

    // ---- event handlers -----------------------------------------------------------
    void Btn_TransConnect_Action();
    void Btn_TransOpenF_Action();
    void Btn_TransUpdate_Action();
    void Btn_TransNew_Action();
    void Btn_TransOpen_Action();
    void Btn_TransLoad_Action();
    void Btn_TransDump_Action();
    void Btn_TransSave_Action();
    void Dcb_Dump1_SelectionChanged();
    void Dcb_Dump2_SelectionChanged();
    void Dcb_Dump3_SelectionChanged();
    void Tmr_Connect_Action();
    void Tmr_Wait_Action();

    // ---- methods ----------------------------------------------------------------------
    void ControlBtn();
    void DisplayInitial();
    void SendRst();
    void SendHld();
    void SendRls();
    void RecallPst(int64_t a, int64_t b);
    // Lets events run until Tmr_Wait has fired after ms milliseconds (ends
    // early when ForceQuit is set). The caller has switched Tmr_Connect off.
    void TimedWait(int ms);
    // What the main window's ResetConnect asks after a finished copy: the
    // next poll writes its connection text into the status line again, and
    // the poll runs again unless a transfer holds it.
    void ResetConnect();

    // 1 from the first step of a load, dump or firmware update to its last,
    // and while the firmware file reader runs before its closing wait: another
    // transfer press and the connection poll then do nothing, and
    // Main.ResetConnect does not restart the poll. Held by a Module1::BusyScope.
    int64_t TransferBusy = 0;

    // Tests only: waits last ms * WaitScaleForTests (1.0 in production).
    static double WaitScaleForTests;

private:
    void Layout();
    void CreateControls();
    void ConnectHandlers();

    // ---- helpers of the link and poll ----
    // ms scaled by WaitScaleForTests, never below 0.
    static int ScaledWaitMs(int ms);
    // SendHld (hold true) and SendRls: the same steps, only the request differs.
    void SendHoldOrRelease(bool hold);
    // True while the poll's incompatible-firmware box is open: no poll may
    // start inside it.
    bool PollBoxOpen = false;

    // ---- helpers of the load and dump ----
    // Counts one item and shows TxCnt * 100 div TxTotalCnt (at most 100)
    // when it differs from PercentOld.
    void ShowTransferProgress();
    // The three transfer frames (in order), then the page buttons.
    void EnableTransferControls(bool on);
    // The question of a load or dump and, on OK, its start: controls off,
    // the running text, "0 %", the counters at 0. False when the user did not
    // confirm (the poll runs again) or the window closed meanwhile.
    bool StartTransfer(const QString& question, const QString& runningText);
    // The closing steps of a load or dump that was not abandoned (completed
    // or failed): the percentage emptied, the bar at 0, the controls back,
    // the poll restarted.
    void EndTransfer();

    // ---- helpers of the firmware file and update ----
    // The not-in-update-mode and failure endings of the update.
    void FirmwareNotConnected();
};

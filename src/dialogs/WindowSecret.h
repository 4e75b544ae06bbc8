#pragma once
// The service window "Data Show": once the service code has been typed, it
// lists the raw bytes of any record of the data image, 16 to a row. It only
// reads the image. One instance at most; it is deleted when it closes, and the
// next one opens locked. The code that unlocks it is kept by
// dialogs/ServiceCodeStore; `--set-service-code` is core/TerminalReader.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <span>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"

class WindowSecret : public QWidget {
    Q_OBJECT
public:
    // The open service window, or a new one (shown at once) when none is open.
    static WindowSecret* Instance();
    // Whether a service window is open; builds none.
    static bool Exists();

    ~WindowSecret() override;

    // The chosen row of the area popup and of the address popup.
    int64_t SdArea = 0;
    int64_t SdAddress = 0;
    // Declared with the others and never used: the typed code is kept nowhere.
    int64_t SdPassword = 0;

    // Controls, in the order they are created.
    fw::RoundRect* RoundRectangle1;
    fw::TextField* Tf_SdPassword;
    fw::PushButton* Btn_SdLogIn;
    fw::Label* Lbl_Sd1;
    fw::RoundRect* RoundRectangle2;
    fw::PopupMenu* Dcb_SdArea;
    fw::PopupMenu* Dcb_SdAddress;
    fw::PushButton* Btn_SdShow;
    fw::Label* Lbl_Sd2;
    fw::Label* Lbl_Sd3;
    fw::RoundRect* RoundRectangle3;
    fw::ListBox* Lbx_ShowData;

    // Handlers.
    void Btn_SdLogIn_Action();
    void Dcb_SdArea_SelectionChanged();
    void Dcb_SdAddress_SelectionChanged();
    void Btn_SdShow_Action();
    QColor Lbx_ShowData_CellBackgroundPaint(int row, int column) const;
    QColor Lbx_ShowData_CellTextPaint(int row, int column) const;
    void Lbx_ShowData_Open();

    // What the window shows, decided without widgets.
    // The ten rows of the area popup.
    static QStringList AreaRows();
    // The rows of the address popup for an area row, and whether it is enabled.
    static QStringList AddressRows(int64_t area);
    static bool AddressEnabled(int64_t area);
    // The bytes Show lists for an area row and address: always inside one
    // table, the address clamped to the area's records (-1 counts as 0), an
    // area row outside 0..8 the service data.
    static std::span<const uint8_t> Listing(int64_t area, int64_t address);
    // Byte k holding v: "kkk : vvv".
    static QString CellText(int k, uint8_t v);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    WindowSecret();
    void Layout();
    void CreateControls();
    void ConnectHandlers();
    void Event_Open();
};

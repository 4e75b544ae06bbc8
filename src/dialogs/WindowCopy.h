#pragma once
// The copy dialog: asks where a preset, song, setlist or switch is copied to
// (and for a preset which part of it) and answers through the copy handshake
// values of Module1. It copies nothing itself and touches no data table.
//
// A page that offers "Copy To" goes through pages/CopyHandshake.h: its menu
// handler calls copyflow::AskCopy(kind, timer), which opens this dialog for
// the Module1::CopyKind and starts the page's copy timer; each tick of that
// timer asks copyflow::TakeAnswer(timer) and, on Confirmed, copies and ends
// with copyflow::CopyCompleted().
// With CopyDone CopyConfirmed, CopyAdd is the chosen row: a record number
// (for presets, records::GlobalPreset is the global preset and the row after
// it, records::PresetRows, every preset) and, for presets, CopyArea the part
// (CopyAll, CopyIa, CopyMidi or CopyTitle). COPY without a selected
// row counts as CANCEL, so a confirmed copy always comes with a row of the
// list.
#include <QDialog>
#include <QColor>
#include <optional>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/RadioButton.h"

class WindowCopy : public QDialog {
    Q_OBJECT
public:
    // The open copy dialog, or a new one, built and opened for CopyWhat (not
    // yet shown), over the main window. It is deleted once it has closed.
    static WindowCopy* Instance();
    // Shows the dialog modally and returns when it has closed.
    static void ShowModal();

    ~WindowCopy() override;

    // ---- controls, in their order of creation ---------------------------------
    fw::RoundRect* Rr_PstOnly;
    fw::RadioButton* Rb_All;
    fw::RadioButton* Rb_Aud;
    fw::RadioButton* Rb_Midi;
    fw::RadioButton* Rb_Ttl;
    fw::Label* Label1;
    fw::Label* Label2;
    fw::Label* Label3;
    fw::Label* Label4;
    fw::ListBox* Lbx_Copy;
    fw::PushButton* Btn_Copy;
    fw::PushButton* Btn_Cancel;

    // ---- handlers -------------------------------------------------------------
    void Rb_All_Action();
    void Rb_Aud_Action();
    void Rb_Midi_Action();
    void Rb_Ttl_Action();
    bool Label1_MouseDown(int x, int y);
    bool Label2_MouseDown(int x, int y);
    bool Label3_MouseDown(int x, int y);
    bool Label4_MouseDown(int x, int y);
    std::optional<QColor> Lbx_Copy_CellBackgroundPaint(int row, int column) const;
    std::optional<QColor> Lbx_Copy_CellTextPaint(int row, int column) const;
    void Lbx_Copy_Change();
    void Lbx_Copy_Open();
    void Btn_Copy_Action();
    void Btn_Cancel_Action();

    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Every way the dialog ends (also Escape) passes here.
    void done(int r) override;

private:
    WindowCopy();
    void Layout();
    void CreateControls();
    void ConnectHandlers();
    // Chooses part `area` and turns its option on.
    void ChoosePart(int64_t area);
    fw::RadioButton* OptionOf(int64_t area) const;
    // A press on a part's label: the part chosen and its option focused.
    bool PickByLabel(int64_t area);
};

#pragma once
// The switch page: the eight pages of nine switches, their titles and the
// Normal and Hold press sections of the switch being edited (type,
// parameter, LED colour, IA display entries, twelve MIDI messages), and the
// copy of a switch onto another.
//
// The page's code is split by concern:
//   Ctn_Sw.cpp          layout: the three design groups from their design tables,
//                       handler wiring, control arrays, list row colours
//   Ctn_Sw_Select.cpp   DisplayInitial, switch selection, page buttons, work copies
//   Ctn_Sw_Props.cpp    the property popups and the IA display
//   Ctn_Sw_Midi.cpp     the MIDI message list and its popups
//   Ctn_Sw_Titles.cpp   switch and page titles, switch copy
//   SwRecord.*          the switch record, the display decisions and the copy
//                       plan, widget-free
#include <QColor>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"
#include "model/Records.h"
#include "pages/switch/SwRecord.h"

class Ctn_Sw : public QWidget {
    Q_OBJECT
public:
    explicit Ctn_Sw(QWidget* parent = nullptr);
    // Puts this page's controls into its control arrays.
    void FillControlArrays();

    // ---- properties ---------------------------------------------------------
    int64_t PressSw = 0;   // selected switch of the shown page, 0..8
    int64_t NrPgOnSw = 0;  // shown page, 0..7
    int64_t RowAud = 0;    // selected IA display row, 0..3
    int64_t RowMidi = 0;   // selected MIDI row, 0..11
    int64_t NorHld = 0;    // shown section: 0 Normal, 1 Hold
    sw::DispTable DataSwDisp = {};
    int64_t AddSw = 0;     // DataSw row of the shown switch: ShownSwitch()
    sw::MidiTable DataSwMidi = {};
    int64_t SwDisplaying = 0;
    int64_t TypeSw = 0;    // type byte of the shown section, as stored

    // ---- controls, first design group ------------------------------------------
    fw::RoundRect* Rr_SwSw1;
    fw::Oval* Ovl_SwSw01;
    fw::Oval* Ovl_SwSw02;
    fw::Oval* Ovl_SwSw03;
    fw::Oval* Ovl_SwSw04;
    fw::Oval* Ovl_SwSw05;
    fw::RoundRect* Rr_SwLcd;
    fw::TextField* TxF_SwPgTtl;
    fw::PushButton* Btn_SwPgDw;
    fw::PushButton* Btn_SwPgUp;
    fw::Label* Lbl_SwPgTtl;
    fw::RoundRect* Rr_Sw01;
    fw::TextField* Txf_SwSw01;
    fw::RoundRect* Rr_Sw02;
    fw::TextField* Txf_SwSw02;
    fw::RoundRect* Rr_Sw03;
    fw::TextField* Txf_SwSw03;
    fw::RoundRect* Rr_Sw04;
    fw::TextField* Txf_SwSw04;
    fw::RoundRect* Rr_Sw05;
    fw::TextField* Txf_SwSw05;
    fw::Label* Lbl_SwNo1;
    fw::Label* Lbl_SwNo2;
    fw::Label* Lbl_SwNo3;
    fw::Label* Lbl_SwNo4;
    fw::Label* Lbl_SwNo5;
    fw::RoundRect* Rr_SwSw3;
    fw::Oval* Ovl_SwSw09;
    fw::RoundRect* Rr_Sw09;
    fw::TextField* Txf_SwSw09;

    // ---- second design group -----------------------------------------------------
    fw::Oval* Ovl_SwSw08;
    fw::RoundRect* Rr_Sw08;
    fw::TextField* Txf_SwSw08;
    fw::Label* Lbl_SwNo8;
    fw::Label* Lbl_SwNo9;
    fw::Label* Lbl_SwRs2;
    fw::Label* Lbl_SwTs2;
    fw::Label* Lbl_SwBg1;
    fw::RoundRect* Rr_SwMain;
    fw::PopupMenu* Dcb_SwProp1;
    fw::PopupMenu* Dcb_SwProp4;
    fw::PopupMenu* Dcb_SwProp2;
    fw::PopupMenu* Dcb_SwProp5;
    fw::PopupMenu* Dcb_SwProp3;
    fw::PopupMenu* Dcb_SwProp6;
    fw::Label* Lbl_SwProp1;
    fw::Label* Lbl_SwProp4;
    fw::Label* Lbl_SwProp2;
    fw::Label* Lbl_SwProp5;
    fw::Label* Lbl_SwProp3;
    fw::Label* Lbl_SwProp6;
    fw::RoundRect* Rr_SwAud;
    fw::ListBox* Lbx_SwDisp;
    fw::PopupMenu* Dcb_SwDisp1;
    fw::PopupMenu* Dcb_SwDisp2;
    fw::Label* Lbl_SwDisp1;
    fw::Label* Lbl_SwDisp2;
    fw::Label* Lbl_SwBg3;
    fw::RoundRect* Rr_SwMidi;
    fw::ListBox* Lbx_SwMidi;

    // ---- third design group ------------------------------------------------------
    fw::PopupMenu* Dcb_SwMidi1;
    fw::PopupMenu* Dcb_SwMidi2;
    fw::PopupMenu* Dcb_SwMidi3;
    fw::PopupMenu* Dcb_SwMidi4;
    fw::Label* Lbl_SwMidi1;
    fw::Label* Lbl_SwMidi2;
    fw::Label* Lbl_SwMidi3;
    fw::Label* Lbl_SwMidi4;
    fw::PopupMenu* Dcb_SwMidi5;
    fw::Label* Lbl_SwMidi5;
    fw::Label* Lbl_SwIaOnly;
    fw::RoundRect* Rr_SwSw2;
    fw::RoundRect* Rr_Sw07;
    fw::TextField* Txf_SwSw07;
    fw::RoundRect* Rr_Sw06;
    fw::TextField* Txf_SwSw06;
    fw::Oval* Ovl_SwSw06;
    fw::Oval* Ovl_SwSw07;
    fw::Label* Lbl_SwNo6;
    fw::Label* Lbl_SwNo7;
    fw::Label* Lbl_SwRs1;
    fw::Label* Lbl_SwTs1;
    fw::Label* Lbl_SwBg2;
    fw::Label* Lbl_SwBg4;
    fw::Timer* Tmr_CopySw;
    fw::Label* Lbl_Xpdl1;
    fw::Label* Lbl_Xpdl2;

    // ---- methods -------------------------------------------------------------------
    // The page's entry: page 1, switch 1, Normal section. Does not move the focus.
    void DisplayInitial();
    // Lights oval n (callers pass PressSw) and recomputes AddSw.
    void DisplaySw(int64_t n);
    void DisplayProp(int64_t n);
    void DisplayDisp(int64_t n);
    void DisplayMidi(int64_t n);
    // Selects switch n + 1 of the shown page, Normal section, and focuses its field.
    void ActSw(int64_t n);
    void FillDispLbx();
    void FillDispDcb(int64_t row);
    void FillMidiDcb();
    void FillMidiLbx();
    void PartMidiLbx(int64_t row);
    // Stores title field n as the title of switch n + 1 of the shown page.
    void InSwTxf(int64_t n);

    // ---- what the main window tells the page ----------------------------------
    // Back to page 1 and the first rows (New, Open, Load).
    void ResetRows();
    // A device title or offset changed: the MIDI list and popups are rebuilt.
    void DevicesChanged();
    // The copy poll runs only while the page waits for the copy dialog.
    void StopCopyPoll();

    // ---- handlers --------------------------------------------------------------
    // The nine ovals and the nine title fields share one handler per event,
    // given the switch index n (Ovl_SwSw01 .. Ovl_SwSw09: 0 .. 8).
    void Ovl_SwSw_MouseEnter(int64_t n);
    bool Ovl_SwSw_MouseDown(int64_t n);
    bool Txf_SwSw_MouseDown(int64_t n);
    void Txf_SwSw_KeyUp(int64_t n);
    // Every oval's menu is "Copy To"; choosing it copies the shown switch.
    void Ovl_SwSw_ConstructContextualMenu(QMenu& base);
    bool Ovl_SwSw_ContextualMenuAction(const QString& item);
    void TxF_SwPgTtl_KeyUp();
    void Btn_SwPgDw_Action();
    void Btn_SwPgUp_Action();
    void Dcb_SwProp1_SelectionChanged();
    void Dcb_SwProp2_SelectionChanged();
    void Dcb_SwProp3_SelectionChanged();
    void Dcb_SwProp4_SelectionChanged();
    void Dcb_SwProp5_SelectionChanged();
    void Dcb_SwProp6_SelectionChanged();
    std::optional<QColor> Lbx_SwDisp_CellBackgroundPaint(int row, int column) const;
    std::optional<QColor> Lbx_SwDisp_CellTextPaint(int row, int column) const;
    void Lbx_SwDisp_Change();
    void Lbx_SwDisp_Open();
    void Dcb_SwDisp1_SelectionChanged();
    void Dcb_SwDisp2_SelectionChanged();
    std::optional<QColor> Lbx_SwMidi_CellBackgroundPaint(int row, int column) const;
    std::optional<QColor> Lbx_SwMidi_CellTextPaint(int row, int column) const;
    void Lbx_SwMidi_Change();
    void Lbx_SwMidi_Open();
    void Dcb_SwMidi1_SelectionChanged();
    void Dcb_SwMidi2_SelectionChanged();
    void Dcb_SwMidi3_SelectionChanged();
    void Dcb_SwMidi4_SelectionChanged();
    void Dcb_SwMidi5_SelectionChanged();
    void Tmr_CopySw_Action();

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void ConnectHandlers();

    // The DataSw row of switch PressSw on page NrPgOnSw.
    int64_t ShownSwitch() const { return NrPgOnSw * Module1::records::SwitchesPerPage + PressSw; }
    // TypeSw and both work copies from section NorHld of row AddSw.
    void LoadWorkCopies();
    // Page label, page title and the nine switch titles of the shown page.
    void ShowPageTitles();
    // Ovals, properties, IA display, MIDI list, in that order.
    void PanelRefresh();
    // The shown page changes to p (0..7): switch 1, Normal section.
    void ShowPage(int64_t p);
    // Both lists: the selected row green with black text, the others black
    // with white text, or dark grey while the shown section does not use them.
    static QColor RowBackground(const fw::ListBox* list, int row);
    static QColor RowText(const fw::ListBox* list, int row, bool used);
    // A MIDI popup's choice into column `column` of slot RowMidi and its
    // byte; the type popup also clears the slot. False when it may not act.
    bool StoreMidiCell(const fw::PopupMenu* d, int column);
    // Puts t into title field n, remembering it as what the page showed.
    void ShowTitle(int64_t n, const QString& t);

    std::array<fw::Oval*, 9> m_ovals{};
    std::array<fw::TextField*, 9> m_fields{};
    std::array<fw::PopupMenu*, 6> m_props{};
    std::array<fw::Label*, 6> m_propCaptions{};
    std::array<fw::PopupMenu*, 2> m_disp{};
    std::array<fw::Label*, 2> m_dispCaptions{};
    std::array<fw::PopupMenu*, 5> m_midi{};
    std::array<fw::Label*, 5> m_midiCaptions{};
};

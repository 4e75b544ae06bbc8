#pragma once
// The preset page: the preset list with titles, the title and tempo of the
// shown preset, its IA combination for one page of switches at a time, its
// two expression pedals and its sixteen MIDI messages. Every edit writes
// straight into the shown preset's record; nothing here talks to the unit.
//
// The page's code is split by concern:
//   Ctn_Pst.cpp           design tables, layout, handler wiring, control arrays
//   Ctn_Pst_Display.cpp   refresh, preset selection, list painting, title and tempo
//   Ctn_Pst_Comb.cpp      IA combination panel and its page buttons
//   Ctn_Pst_Xpdl.cpp      the two expression pedals
//   Ctn_Pst_Midi.cpp      the MIDI message list and its four popups
//   Ctn_Pst_Drag.cpp      reordering presets by dragging list rows
//   Ctn_Pst_Copy.cpp      "Copy To": the copy handshake and the copy it plans
//   PresetRules.*         the widget-free decisions: rows, bits, record places,
//                         the copy plan, the record move
#include <QColor>
#include <QMenu>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "framework/CheckBox.h"
#include "model/BusyScope.h"
#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"
#include "pages/midi/MidiSlot.h"
#include "pages/RowDrag.h"

class Ctn_Pst : public QWidget {
    Q_OBJECT
public:
    explicit Ctn_Pst(QWidget* parent = nullptr);
    // Puts this page's controls into the Module1 control arrays. The page
    // itself reads only its own arrays (below), which it fills as it is built.
    void FillControlArrays();

    // ---- properties -----------------------------------------------------------
    int64_t RowPst = 0;          // shown record 0..870 (870: the global preset)
    int64_t PstDisplaying = 0;   // busy flag, set only through Module1::BusyScope
    int64_t DataPstMidi[17][5] = {};  // slots 0..15: type, device or port, data 1, data 2
    int64_t DataPstComb[9] = {};      // IA word of each page of switches 0..7
    int64_t DataPstXpdl1[7] = {};     // pedal 1: Select, Device, CC#, Max, Min, Beg
    int64_t NrPgOnPst = 0;            // page of switches shown, 0..7
    int64_t PressCanSw[13] = {};      // switch 0..8 of the shown page: 1 if toggleable
    int64_t RowMidi = 0;              // selected MIDI slot 0..15
    int64_t DataPstXpdl2[7] = {};     // pedal 2, the same six values
    int64_t DragPstIng = 0;
    // Rows of the drag under way; -1 while no drag has given them.
    int64_t DragPstRow = -1;
    int64_t DropPstRow = -1;

    // ---- controls, in creation order ------------------------------------------
    // First group.
    fw::RoundRect* Rr_PstSw1;
    fw::Oval* Ovl_PstSw01;
    fw::Oval* Ovl_PstSw05;
    fw::Oval* Ovl_PstSw04;
    fw::Oval* Ovl_PstSw03;
    fw::Oval* Ovl_PstSw02;
    fw::RoundRect* Rr_Pst7;
    fw::Label* Lbl_PstPg;
    fw::PushButton* Btn_PstPgDw;
    fw::PushButton* Btn_PstPgUp;
    fw::Label* Lbl_PstSw01;
    fw::Label* Lbl_PstSw02;
    fw::Label* Lbl_PstSw03;
    fw::Label* Lbl_PstSw04;
    fw::Label* Lbl_PstSw05;
    fw::Label* Lbl_PstPgTtl;
    fw::RoundRect* Rr_PstSw2;
    fw::Label* Lbl_PstSw08;
    fw::Oval* Ovl_PstSw08;
    fw::Label* Lbl_PstSw09;
    fw::Oval* Ovl_PstSw09;
    fw::RoundRect* Rr_PstXpdl;
    fw::PopupMenu* Dcb_PstXpdl1;
    fw::PopupMenu* Dcb_PstXpdl2;
    fw::PopupMenu* Dcb_PstXpdl3;
    fw::PopupMenu* Dcb_PstXpdl4;
    fw::PopupMenu* Dcb_PstXpdl5;
    fw::PopupMenu* Dcb_PstXpdl6;
    fw::Label* Lbl_PstXpdl1;
    fw::Label* Lbl_PstXpdl2;
    // Second group.
    fw::Label* Lbl_PstXpdl3;
    fw::Label* Lbl_PstXpdl4;
    fw::Label* Lbl_PstXpdl5;
    fw::Label* Lbl_PstXpdl6;
    fw::RoundRect* Rr_BpmVol;
    fw::TextField* Txf_PstPstTtl;
    fw::Label* Lbl_PstBpm;
    fw::PopupMenu* Dcb_PstBpm;
    fw::Label* Lbl_PstPstTtl;
    fw::RoundRect* Rr_PstMidi;
    fw::ListBox* Lbx_PstMidi;
    fw::PopupMenu* Dcb_PstMidi1;
    fw::PopupMenu* Dcb_PstMidi2;
    fw::PopupMenu* Dcb_PstMidi3;
    fw::PopupMenu* Dcb_PstMidi4;
    fw::Label* Lbl_PstMidi1;
    fw::Label* Lbl_PstMidi2;
    fw::Label* Lbl_PstMidi3;
    fw::Label* Lbl_PstMidi4;
    fw::Label* Lbl_PstBg1;
    fw::Label* Lbl_PstBg3;
    fw::Label* Lbl_PstBg5;
    fw::Label* Lbl_PstBg6;
    fw::Label* Lbl_PstBg4;
    fw::ListBox* Lbx_PstPst;
    fw::CheckBox* Cbx_PstChk;
    fw::Label* Lbl_SwIaOnly;
    fw::Label* Lbl_SwIaOnly1;
    fw::RoundRect* Rr_PstXpdl1;
    fw::PopupMenu* Dcb_PstXpdl7;
    // Third group.
    fw::PopupMenu* Dcb_PstXpdl8;
    fw::PopupMenu* Dcb_PstXpdl9;
    fw::PopupMenu* Dcb_PstXpdl10;
    fw::PopupMenu* Dcb_PstXpdl11;
    fw::PopupMenu* Dcb_PstXpdl12;
    fw::Label* Lbl_PstXpdl7;
    fw::Label* Lbl_PstXpdl8;
    fw::Label* Lbl_PstXpdl9;
    fw::Label* Lbl_PstXpdl10;
    fw::Label* Lbl_PstXpdl11;
    fw::Label* Lbl_PstXpdl12;
    fw::Label* Lbl_PstBg7;
    fw::RoundRect* RoundRectangle1;
    fw::Oval* Ovl_PstSw06;
    fw::Label* Lbl_PstSw06;
    fw::Oval* Ovl_PstSw07;
    fw::Label* Lbl_PstSw07;
    fw::Timer* Tmr_CopyPst;

    // ---- event handlers -----------------------------------------------------------
    void Ovl_PstSw01_MouseEnter();
    bool Ovl_PstSw01_MouseDown();
    void Ovl_PstSw02_MouseEnter();
    bool Ovl_PstSw02_MouseDown();
    void Ovl_PstSw03_MouseEnter();
    bool Ovl_PstSw03_MouseDown();
    void Ovl_PstSw04_MouseEnter();
    bool Ovl_PstSw04_MouseDown();
    void Ovl_PstSw05_MouseEnter();
    bool Ovl_PstSw05_MouseDown();
    void Ovl_PstSw06_MouseEnter();
    bool Ovl_PstSw06_MouseDown();
    void Ovl_PstSw07_MouseEnter();
    bool Ovl_PstSw07_MouseDown();
    void Ovl_PstSw08_MouseEnter();
    bool Ovl_PstSw08_MouseDown();
    void Ovl_PstSw09_MouseEnter();
    bool Ovl_PstSw09_MouseDown();
    void Btn_PstPgDw_Action();
    void Btn_PstPgUp_Action();

    void Dcb_PstXpdl1_SelectionChanged();
    void Dcb_PstXpdl2_SelectionChanged();
    void Dcb_PstXpdl3_SelectionChanged();
    void Dcb_PstXpdl4_SelectionChanged();
    void Dcb_PstXpdl5_SelectionChanged();
    void Dcb_PstXpdl6_SelectionChanged();
    void Dcb_PstXpdl7_SelectionChanged();
    void Dcb_PstXpdl8_SelectionChanged();
    void Dcb_PstXpdl9_SelectionChanged();
    void Dcb_PstXpdl10_SelectionChanged();
    void Dcb_PstXpdl11_SelectionChanged();
    void Dcb_PstXpdl12_SelectionChanged();

    void Txf_PstPstTtl_KeyUp(int key);
    void Dcb_PstBpm_SelectionChanged();

    std::optional<QColor> Lbx_PstMidi_CellBackgroundPaint(int row, int column);
    std::optional<QColor> Lbx_PstMidi_CellTextPaint(int row, int column);
    void Lbx_PstMidi_Change();
    void Lbx_PstMidi_Open();
    void Dcb_PstMidi1_SelectionChanged();
    void Dcb_PstMidi2_SelectionChanged();
    void Dcb_PstMidi3_SelectionChanged();
    void Dcb_PstMidi4_SelectionChanged();

    std::optional<QColor> Lbx_PstPst_CellBackgroundPaint(int row, int column);
    std::optional<QColor> Lbx_PstPst_CellTextPaint(int row, int column);
    void Lbx_PstPst_Change();
    void Lbx_PstPst_Open();
    void Lbx_PstPst_ConstructContextualMenu(QMenu& base, int x, int y);
    bool Lbx_PstPst_ContextualMenuAction(const QString& item);
    bool Lbx_PstPst_DropObjectOnRow();
    bool Lbx_PstPst_DragRow(int row);
    void Lbx_PstPst_DragReorderRows(int newPosition, int parentRow);
    void Lbx_PstPst_DragExit();
    void Lbx_PstPst_DragEnter();
    // The end of every drag that started on the list, whatever its result.
    void Lbx_PstPst_DragFinished();

    void Tmr_CopyPst_Action();

    // ---- methods ----------------------------------------------------------------
    void DisplayInitial(int64_t a);
    void FillPstLbx(int64_t a);
    void ConvPstData(int64_t p);
    void FillBpmVol();
    void FillXpdl1();
    void FillComb();
    void MouseEnterSw(int64_t n);
    void MouseDownSw(int64_t n);
    void FillMidiLbx();
    void FillMidiDcb();
    void PartMidiLbx(int64_t row);
    void FillXpdl2();

    // ---- what the main window tells the page ----------------------------------
    // Back to page 1, preset 1, message 1 (New, Open, Load).
    void ResetRows();
    // A device title or offset changed: the MIDI list and popups are rebuilt.
    void DevicesChanged();
    // Switch k (page * 9 + switch) changed its title or type.
    void SwitchTitleChanged(int64_t k);
    // The copy poll runs only while the page waits for the copy dialog.
    void StopCopyPoll();

protected:
    // The IA ovals toggle on left presses only, each press of a double click too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The preset list's row drag: it holds the busy flag from a row's pick-up
    // until the drag leaves the list or ends.
    pages::DragHold m_dragBusy{PstDisplaying};
    pages::RowDrag m_drag{m_dragBusy, DragPstIng, DragPstRow, DropPstRow, {.clearsRows = true}};

    // Design: the page's own properties, then the three creation groups
    // (named without the leading underscore the design gave them).
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    // The page's own arrays of like controls, from the controls just made.
    void CollectControls();
    // Every handler, connected once all controls have their design values.
    void ConnectHandlers();

    // The shown record, or nullptr when RowPst lies outside 0..870.
    uint8_t* ShownRecord() const;
    // The title field's text stored as the shown preset's title.
    void StoreShownTitle();
    // One pedal: its work array, its first byte in the record, its controls.
    void FillXpdl(const int64_t* cells, int pedal);
    void XpdlSelect(int pedal);
    void XpdlValue(int pedal, int k);
    // The fills that follow the shown record, after a refresh or a selection.
    void FillShownRecord();
    // Slot k of the work copy, and its list row redrawn from it.
    midi::PresetSlot ShownSlot(int64_t k) const;
    void WriteSlotRow(int64_t k);
    // A choice in MIDI popup column + 1: work copy, record, redraw.
    void MidiChosen(int column);

    // Like controls by index, as the page's methods address them.
    std::array<fw::Oval*, 9> m_switchOvals{};    // Ovl_PstSw01..09
    std::array<fw::Label*, 9> m_switchTitles{};  // Lbl_PstSw01..09
    // Per pedal: Select, Device, CC#, Max, Min, Beg.
    std::array<std::array<fw::PopupMenu*, 6>, 2> m_xpdlPopups{};  // Dcb_PstXpdl1..6, 7..12
    std::array<std::array<fw::Label*, 6>, 2> m_xpdlCaptions{};    // Lbl_PstXpdl1..6, 7..12
    std::array<fw::PopupMenu*, 4> m_midiPopups{};                 // Dcb_PstMidi1..4
    std::array<fw::Label*, 4> m_midiCaptions{};                   // Lbl_PstMidi1..4
    std::array<fw::PopupMenu*, 17> m_allPopups{};                 // tempo, pedals, MIDI
};

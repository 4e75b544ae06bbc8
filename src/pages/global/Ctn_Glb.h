#pragma once
// The global page: the MIDI settings (DataGlb bytes 0..16), the 16 MIDI
// devices (DataDevTtl, DataDevInfo), the 80 SysEx messages (DataSys) and the
// OTHERS settings (DataGlb bytes 39..51). Every edit writes straight into the
// data image; a device title or offset goes on to the other pages through
// the main window's ChangeDev, the presets-per-song count through ChangeSngPis.
//
// The page's code is split by concern:
//   Ctn_Glb.cpp          layout, handler wiring, control arrays, DisplayInitial,
//                        ResetRows, ResetSysRow
//   Ctn_Glb_Fill.cpp     the fills of the four lists and the nine popups
//   Ctn_Glb_Midi.cpp     MIDI settings list and its four popups
//   Ctn_Glb_Dev.cpp      device list, title field and device popups
//   Ctn_Glb_Sys.cpp      SysEx byte cells
//   Ctn_Glb_Oth.cpp      OTHERS list and its popup, SetlistTitlesChanged
//   GlbTables.*          texts, items and byte rules, without widgets
#include <QWidget>
#include <array>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"

class Ctn_Glb : public QWidget {
    Q_OBJECT
public:
    // Puts this page's controls into its control arrays.
    void FillControlArrays();
    explicit Ctn_Glb(QWidget* parent = nullptr);

    // ---- properties ---------------------------------------------------------
    int64_t RowSys = 0;   // SysEx message of the byte cell last put into editing
    int64_t ClmSys = 1;   // its byte (clicked column - 1)
    int64_t RowOth = 0;   // OTHERS row the popup edits
    int64_t RowAud = 0;   // read by nothing
    int64_t RowDev = 0;   // device the title field and device popups show
    int64_t RowMidi = 0;  // MIDI settings row the four popups edit
    int64_t GlbDisplaying = 0;

    // ---- controls, in the order they are created ------------------------------
    fw::RoundRect* Rr_Pst4;
    fw::ListBox* Lbx_GlbOth;
    fw::PopupMenu* Dcb_GlbOth;
    fw::Label* Lbl_GlbOth;
    fw::Label* Lbl_PstBg5;
    fw::Label* Lbl_PstBg6;
    fw::RoundRect* Rr_Pst5;
    fw::ListBox* Lbx_GlbMidi;
    fw::PopupMenu* Dcb_GlbMidi2;
    fw::PopupMenu* Dcb_GlbMidi3;
    fw::PopupMenu* Dcb_GlbMidi4;
    fw::ListBox* Lbx_GlbDev;
    fw::PopupMenu* Dcb_GlbDev1;
    fw::PopupMenu* Dcb_GlbDev2;
    fw::PopupMenu* Dcb_GlbDev3;
    fw::PopupMenu* Dcb_GlbDev4;
    fw::Label* Lbl_GlbMidi1;
    fw::Label* Lbl_GlbMidi2;
    fw::Label* Lbl_GlbMidi3;
    fw::Label* Lbl_GlbMidi4;
    fw::Label* Lbl_GlbDev1;
    fw::Label* Lbl_GlbDev2;
    fw::Label* Lbl_GlbDev3;
    fw::Label* Lbl_GlbDev4;
    fw::TextField* Txf_GlbDevTtl;
    fw::Label* Lbl_GlbDev0;
    fw::ListBox* Lbx_GlbSys;
    fw::Label* Lbl_PstBg7;
    fw::Label* Lbl_PstBg8;
    fw::Label* Lbl_PstBg9;
    fw::Label* Label1;
    fw::PopupMenu* Dcb_GlbMidi1;

    // ---- event handlers -----------------------------------------------------------
    // The lists paint by the page's one rule (selected row palette::Chosen
    // with black text, others black with white text) and require a selection
    // once they have one; both are set up with the layout.
    bool Lbx_GlbOth_CellClick(int64_t row, int64_t column);
    void Lbx_GlbOth_Change();
    void Dcb_GlbOth_SelectionChanged();
    bool Lbx_GlbMidi_CellClick(int64_t row, int64_t column);
    void Lbx_GlbMidi_Change();
    void Dcb_GlbMidi2_SelectionChanged();
    void Dcb_GlbMidi3_SelectionChanged();
    void Dcb_GlbMidi4_SelectionChanged();
    bool Lbx_GlbDev_CellClick(int64_t row, int64_t column);
    void Lbx_GlbDev_Change();
    void Dcb_GlbDev1_SelectionChanged();
    void Dcb_GlbDev2_SelectionChanged();
    void Dcb_GlbDev3_SelectionChanged();
    void Dcb_GlbDev4_SelectionChanged();
    // Also runs for a title the user changed without a key (a paste, a drop).
    void Txf_GlbDevTtl_KeyUp();
    bool Lbx_GlbSys_CellClick(int64_t row, int64_t column);
    // The edit of cell (row, column) ended. One the user ended without
    // changing the text is a look and stores nothing.
    void Lbx_GlbSys_CellAction(int64_t row, int64_t column);
    void Dcb_GlbMidi1_SelectionChanged();

    // ---- methods ----------------------------------------------------------------------
    void DisplayInitial();
    void FillMidiLbx();
    void FillDevLbx();
    void FillSysLbx();
    void FillOthLbx();
    void FillDevDcb(int64_t d);
    void FillMidiDcb(int64_t r);
    void FillOthDcb(int64_t r);

    // ---- what the main window tells the page ----------------------------------
    // Back to the first row of each list (New, Open, Load)...
    void ResetRows();
    // ...and of the SysEx list (Open, Load).
    void ResetSysRow();
    // A setlist title changed, or the setlists moved: OTHERS row 0 follows.
    void SetlistTitlesChanged();

private:
    void Layout();
    void CreateControls();
    void CreateControlsOthers();  // the OTHERS frame and the two frame headings
    void CreateControlsMidi();    // the MIDI frame: settings, devices, SysEx
    void ConnectHandlers();

    // The 16 device titles as the MIDI popups and cells show them.
    static QStringList DeviceTitles();
    // The 64 setlist titles as the OTHERS row 0 shows them.
    static QStringList SetlistTitles();
    // Fills a popup with its items and selects `row` (-1 for none).
    static void Refill(fw::PopupMenu* d, const QStringList& items, int row);
    // A list's change of row: remembers the row and, with the page busy,
    // refills that list's popups for it.
    void FollowRow(const fw::ListBox* l, int64_t& row, void (Ctn_Glb::*fill)(int64_t));
    // A choice in MIDI popup `column`: the byte it edits on row RowMidi and
    // the row's cell.
    void StoreMidiChoice(fw::PopupMenu* d, int column);
    // A pedal row's Device and CC# popups, captions and cells for its source.
    void ShowPedalSource(int row, bool expression);
    // A choice in a device popup: the cell in `column` of device RowDev and
    // its record byte `offset` = row + `added`. The row chosen, or -1 when
    // nothing was stored.
    int StoreDevChoice(fw::PopupMenu* d, int column, int offset, int added);
    // Follows the SysEx cell editor just opened at (row, column): whether the
    // user changes its text, by key, paste or drop.
    void WatchSysEdit(int row, int column);

    // The SysEx cell last opened for editing and whether its text was edited.
    struct SysEdit {
        int row = -1;
        int column = -1;
        bool edited = false;
    };
    SysEdit m_sysEdit;

    // The page's own control arrays, in column order.
    std::array<fw::PopupMenu*, 4> m_midiPopups{};
    std::array<fw::Label*, 4> m_midiCaptions{};
    std::array<fw::PopupMenu*, 4> m_devPopups{};
    std::array<fw::Label*, 4> m_devCaptions{};
};

#pragma once
// The global page: MIDI settings, the 16 MIDI devices, the SysEx messages and
// the OTHERS settings.
#include <QWidget>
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

    fw::ListBox* Lbx_GlbMidi;
    fw::Label* Lbl_GlbMidi1;
    fw::Label* Lbl_GlbMidi2;
    fw::Label* Lbl_GlbMidi3;
    fw::Label* Lbl_GlbMidi4;
    fw::PopupMenu* Dcb_GlbMidi1;
    fw::PopupMenu* Dcb_GlbMidi2;
    fw::PopupMenu* Dcb_GlbMidi3;
    fw::PopupMenu* Dcb_GlbMidi4;

    fw::ListBox* Lbx_GlbDev;
    fw::Label* Lbl_GlbDev1;
    fw::Label* Lbl_GlbDev2;
    fw::Label* Lbl_GlbDev3;
    fw::Label* Lbl_GlbDev4;
    fw::PopupMenu* Dcb_GlbDev1;
    fw::PopupMenu* Dcb_GlbDev2;
    fw::PopupMenu* Dcb_GlbDev3;
    fw::PopupMenu* Dcb_GlbDev4;

    fw::ListBox* Lbx_GlbSys;

    fw::ListBox* Lbx_GlbOth;
    fw::Label* Lbl_GlbOth;
    fw::PopupMenu* Dcb_GlbOth;

    int64_t RowMidi = 0;
    int64_t RowDev = 0;
    int64_t RowOth = 0;
    int64_t GlbDisplaying = 0;

    void DisplayInitial();
    void Dcb_GlbOth_SelectionChanged();

private:
    void FillOthRow0();
};

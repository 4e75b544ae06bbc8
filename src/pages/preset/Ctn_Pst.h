#pragma once
// The preset page: preset list and title, tempo, expression pedals, the IA
// combination of one page of switches and the preset's MIDI message list.
#include <QWidget>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"

class Ctn_Pst : public QWidget {
    Q_OBJECT
public:
    // Puts this page's controls into its control arrays.
    void FillControlArrays();
    explicit Ctn_Pst(QWidget* parent = nullptr);

    // Preset list, title and tempo.
    fw::ListBox* Lbx_PstPst;
    fw::TextField* Txf_PstPstTtl;
    fw::PopupMenu* Dcb_PstBpm;

    // Expression pedal 1 (1..6) and 2 (7..12).
    fw::PopupMenu* Dcb_PstXpdl1;
    fw::PopupMenu* Dcb_PstXpdl2;
    fw::PopupMenu* Dcb_PstXpdl3;
    fw::PopupMenu* Dcb_PstXpdl4;
    fw::PopupMenu* Dcb_PstXpdl5;
    fw::PopupMenu* Dcb_PstXpdl6;
    fw::PopupMenu* Dcb_PstXpdl7;
    fw::PopupMenu* Dcb_PstXpdl8;
    fw::PopupMenu* Dcb_PstXpdl9;
    fw::PopupMenu* Dcb_PstXpdl10;
    fw::PopupMenu* Dcb_PstXpdl11;
    fw::PopupMenu* Dcb_PstXpdl12;
    fw::Label* Lbl_PstXpdl1;
    fw::Label* Lbl_PstXpdl2;
    fw::Label* Lbl_PstXpdl3;
    fw::Label* Lbl_PstXpdl4;
    fw::Label* Lbl_PstXpdl5;
    fw::Label* Lbl_PstXpdl6;
    fw::Label* Lbl_PstXpdl7;
    fw::Label* Lbl_PstXpdl8;
    fw::Label* Lbl_PstXpdl9;
    fw::Label* Lbl_PstXpdl10;
    fw::Label* Lbl_PstXpdl11;
    fw::Label* Lbl_PstXpdl12;

    // IA combination.
    fw::Label* Lbl_PstPg;
    fw::Label* Lbl_PstPgTtl;
    fw::Label* Lbl_PstSw01;
    fw::Label* Lbl_PstSw02;
    fw::Label* Lbl_PstSw03;
    fw::Label* Lbl_PstSw04;
    fw::Label* Lbl_PstSw05;
    fw::Label* Lbl_PstSw06;
    fw::Label* Lbl_PstSw07;
    fw::Label* Lbl_PstSw08;
    fw::Label* Lbl_PstSw09;
    fw::Oval* Ovl_PstSw01;
    fw::Oval* Ovl_PstSw02;
    fw::Oval* Ovl_PstSw03;
    fw::Oval* Ovl_PstSw04;
    fw::Oval* Ovl_PstSw05;
    fw::Oval* Ovl_PstSw06;
    fw::Oval* Ovl_PstSw07;
    fw::Oval* Ovl_PstSw08;
    fw::Oval* Ovl_PstSw09;

    // MIDI message list and its editor.
    fw::ListBox* Lbx_PstMidi;
    fw::PopupMenu* Dcb_PstMidi1;
    fw::PopupMenu* Dcb_PstMidi2;
    fw::PopupMenu* Dcb_PstMidi3;
    fw::PopupMenu* Dcb_PstMidi4;
    fw::Label* Lbl_PstMidi1;
    fw::Label* Lbl_PstMidi2;
    fw::Label* Lbl_PstMidi3;
    fw::Label* Lbl_PstMidi4;

    fw::Timer* Tmr_CopyPst;

    int64_t NrPgOnPst = 0;
    int64_t RowPst = 0;
    int64_t RowMidi = 0;
    int64_t PstDisplaying = 0;
    // Working copy of the edited preset's IA words, one per page of switches.
    int64_t DataPstComb[8] = {};
    // Per shown switch: 1 when its record lets the IA combination toggle it.
    int64_t PressCanSw[9] = {};

    void DisplayInitial(int64_t a);
    void FillComb();
    void FillMidiLbx();
    void FillMidiDcb();
    void Tmr_CopyPst_Action();
};

#pragma once
// The switch page: the eight pages of nine switches, their titles and the
// Normal and Hold press sections of the switch being edited.
#include <QWidget>
#include <cstdint>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/PopupMenu.h"
#include "framework/Timer.h"

class Ctn_Sw : public QWidget {
    Q_OBJECT
public:
    // Puts this page's controls into its control arrays.
    void FillControlArrays();
    explicit Ctn_Sw(QWidget* parent = nullptr);

    fw::Oval* Ovl_SwSw01;
    fw::Oval* Ovl_SwSw02;
    fw::Oval* Ovl_SwSw03;
    fw::Oval* Ovl_SwSw04;
    fw::Oval* Ovl_SwSw05;
    fw::Oval* Ovl_SwSw06;
    fw::Oval* Ovl_SwSw07;
    fw::Oval* Ovl_SwSw08;
    fw::Oval* Ovl_SwSw09;
    fw::TextField* Txf_SwSw01;
    fw::TextField* Txf_SwSw02;
    fw::TextField* Txf_SwSw03;
    fw::TextField* Txf_SwSw04;
    fw::TextField* Txf_SwSw05;
    fw::TextField* Txf_SwSw06;
    fw::TextField* Txf_SwSw07;
    fw::TextField* Txf_SwSw08;
    fw::TextField* Txf_SwSw09;
    fw::Label* Lbl_SwPgTtl;
    fw::TextField* TxF_SwPgTtl;

    fw::Label* Lbl_SwProp1;
    fw::Label* Lbl_SwProp2;
    fw::Label* Lbl_SwProp3;
    fw::Label* Lbl_SwProp4;
    fw::Label* Lbl_SwProp5;
    fw::Label* Lbl_SwProp6;
    fw::PopupMenu* Dcb_SwProp1;
    fw::PopupMenu* Dcb_SwProp2;
    fw::PopupMenu* Dcb_SwProp3;
    fw::PopupMenu* Dcb_SwProp4;
    fw::PopupMenu* Dcb_SwProp5;
    fw::PopupMenu* Dcb_SwProp6;

    fw::ListBox* Lbx_SwDisp;
    fw::Label* Lbl_SwDisp1;
    fw::Label* Lbl_SwDisp2;
    fw::PopupMenu* Dcb_SwDisp1;
    fw::PopupMenu* Dcb_SwDisp2;

    fw::ListBox* Lbx_SwMidi;
    fw::PopupMenu* Dcb_SwMidi1;
    fw::PopupMenu* Dcb_SwMidi2;
    fw::PopupMenu* Dcb_SwMidi3;
    fw::PopupMenu* Dcb_SwMidi4;
    fw::PopupMenu* Dcb_SwMidi5;
    fw::Label* Lbl_SwMidi1;
    fw::Label* Lbl_SwMidi2;
    fw::Label* Lbl_SwMidi3;
    fw::Label* Lbl_SwMidi4;
    fw::Label* Lbl_SwMidi5;

    fw::Timer* Tmr_CopySw;

    int64_t PressSw = 0;
    int64_t NrPgOnSw = 0;
    int64_t NorHld = 0;
    int64_t RowAud = 0;
    int64_t RowMidi = 0;
    int64_t AddSw = 0;
    int64_t TypeSw = 0;
    int64_t SwDisplaying = 0;

    void DisplayInitial();
    void FillMidiLbx();
    void FillMidiDcb();
    void Tmr_CopySw_Action();
};

#include "pages/switch/Ctn_Sw.h"

#include "pages/ControlArrays.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"

using namespace Module1;

Ctn_Sw::Ctn_Sw(QWidget* parent) : QWidget(parent)
{
    pages::PaintBackground(this);

    Ovl_SwSw01 = new fw::Oval(this);
    Ovl_SwSw02 = new fw::Oval(this);
    Ovl_SwSw03 = new fw::Oval(this);
    Ovl_SwSw04 = new fw::Oval(this);
    Ovl_SwSw05 = new fw::Oval(this);
    Ovl_SwSw06 = new fw::Oval(this);
    Ovl_SwSw07 = new fw::Oval(this);
    Ovl_SwSw08 = new fw::Oval(this);
    Ovl_SwSw09 = new fw::Oval(this);
    Txf_SwSw01 = new fw::TextField(this);
    Txf_SwSw02 = new fw::TextField(this);
    Txf_SwSw03 = new fw::TextField(this);
    Txf_SwSw04 = new fw::TextField(this);
    Txf_SwSw05 = new fw::TextField(this);
    Txf_SwSw06 = new fw::TextField(this);
    Txf_SwSw07 = new fw::TextField(this);
    Txf_SwSw08 = new fw::TextField(this);
    Txf_SwSw09 = new fw::TextField(this);
    Lbl_SwPgTtl = pages::Caption("PAGE1", this);
    TxF_SwPgTtl = new fw::TextField(this);

    Lbl_SwProp1 = pages::Caption("Press", this);
    Lbl_SwProp2 = pages::Caption("Type", this);
    Lbl_SwProp3 = pages::Caption("Null", this);
    Lbl_SwProp4 = pages::Caption("Null", this);
    Lbl_SwProp5 = pages::Caption("Null", this);
    Lbl_SwProp6 = pages::Caption("Null", this);
    Dcb_SwProp1 = new fw::PopupMenu(this);
    Dcb_SwProp2 = new fw::PopupMenu(this);
    Dcb_SwProp3 = new fw::PopupMenu(this);
    Dcb_SwProp4 = new fw::PopupMenu(this);
    Dcb_SwProp5 = new fw::PopupMenu(this);
    Dcb_SwProp6 = new fw::PopupMenu(this);

    Lbx_SwDisp = new fw::ListBox(2, this);
    Lbl_SwDisp1 = pages::Caption("Assign", this);
    Lbl_SwDisp2 = pages::Caption("Polarity", this);
    Dcb_SwDisp1 = new fw::PopupMenu(this);
    Dcb_SwDisp2 = new fw::PopupMenu(this);

    Lbx_SwMidi = new fw::ListBox(2, this);
    Dcb_SwMidi1 = new fw::PopupMenu(this);
    Dcb_SwMidi2 = new fw::PopupMenu(this);
    Dcb_SwMidi3 = new fw::PopupMenu(this);
    Dcb_SwMidi4 = new fw::PopupMenu(this);
    Dcb_SwMidi5 = new fw::PopupMenu(this);
    Lbl_SwMidi1 = pages::Caption("Null", this);
    Lbl_SwMidi2 = pages::Caption("Null", this);
    Lbl_SwMidi3 = pages::Caption("Null", this);
    Lbl_SwMidi4 = pages::Caption("Null", this);
    Lbl_SwMidi5 = pages::Caption("Null", this);

    // Designed on; the main window's open event turns it off.
    Tmr_CopySw = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);
    connect(Tmr_CopySw, &fw::Timer::Action, this, &Ctn_Sw::Tmr_CopySw_Action);
    pages::HideUnplacedControls(this);
}

void Ctn_Sw::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.DisplayInitial"));
    PressSw = 0;
    NrPgOnSw = 0;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    SwDisplaying = 1;
    AddSw = 0;
    TypeSw = DataSw[0][0];

    for (fw::PopupMenu* d : SelDcb_SwProp) { d->RemoveAllRows(); d->setEnabled(false); }
    for (fw::PopupMenu* d : SelDcb_SwDisp) { d->RemoveAllRows(); d->setEnabled(false); }
    for (fw::PopupMenu* d : SelDcb_SwMidi) { d->RemoveAllRows(); d->setEnabled(false); }
    for (fw::Label* l : SelLbl_SwProp) l->SetTextColor(fw::Rgb(0x222222));
    for (fw::Label* l : SelLbl_SwDisp) l->SetTextColor(fw::Rgb(0x222222));
    for (fw::Label* l : SelLbl_SwMidi) l->SetTextColor(fw::Rgb(0x222222));

    Lbx_SwDisp->RemoveAllRows();
    for (int i = 1; i <= 4; ++i)
        Lbx_SwDisp->AddRow("  IA Display." + QString::number(i));
    Lbx_SwMidi->RemoveAllRows();
    for (int i = 1; i <= 12; ++i)
        Lbx_SwMidi->AddRow("  MIDI." + QString::number(i));

    Lbl_SwPgTtl->SetText("PAGE " + QString::number(NrPgOnSw + 1));
    TxF_SwPgTtl->SetText(TtlPg[0]);
    for (size_t m = 0; m < 9 && m < SelTxf_SwSw.size(); ++m)
        SelTxf_SwSw[m]->SetText(TtlSw[0][m]);

    Dcb_SwProp1->AddRow(QStringLiteral("Normal"));
    Dcb_SwProp1->AddRow(QStringLiteral("Hold"));
    Lbl_SwProp1->SetText(QStringLiteral("Press"));
    Lbl_SwProp2->SetText(QStringLiteral("Type"));

    // The switch's properties and IA display come with the switch editor.
    FillMidiLbx();
    if (TypeSw != 0)
        FillMidiDcb();
    SwDisplaying = 0;
}

void Ctn_Sw::FillMidiLbx()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.FillMidiLbx busy=%1").arg(SwDisplaying));
    if (TypeSw == 0) {
        Lbx_SwMidi->SetSelectedRowIndex(-1);
        Lbx_SwMidi->setEnabled(false);
        return;
    }
    // The message texts come with the MIDI message list.
    Lbx_SwMidi->setEnabled(true);
    Lbx_SwMidi->SetSelectedRowIndex(0);
}

void Ctn_Sw::FillMidiDcb()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.FillMidiDcb busy=%1 row=%2").arg(SwDisplaying).arg(RowMidi));
}

void Ctn_Sw::Tmr_CopySw_Action()
{
    // The copy comes with the copy dialog.
}

void Ctn_Sw::FillControlArrays()
{
    using namespace Module1;
    SelOvl_SwSw = {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05,
                   Ovl_SwSw06, Ovl_SwSw07, Ovl_SwSw08, Ovl_SwSw09};
    SelTxf_SwSw = {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05,
                   Txf_SwSw06, Txf_SwSw07, Txf_SwSw08, Txf_SwSw09};
    SelLbl_SwProp = {Lbl_SwProp1, Lbl_SwProp2, Lbl_SwProp3,
                     Lbl_SwProp4, Lbl_SwProp5, Lbl_SwProp6};
    SelLbl_SwDisp = {Lbl_SwDisp1, Lbl_SwDisp2};
    SelLbl_SwMidi = {Lbl_SwMidi1, Lbl_SwMidi2, Lbl_SwMidi3, Lbl_SwMidi4, Lbl_SwMidi5};
    SelDcb_SwProp = {Dcb_SwProp1, Dcb_SwProp2, Dcb_SwProp3,
                     Dcb_SwProp4, Dcb_SwProp5, Dcb_SwProp6};
    SelDcb_SwDisp = {Dcb_SwDisp1, Dcb_SwDisp2};
    SelDcb_SwMidi = {Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5};
}

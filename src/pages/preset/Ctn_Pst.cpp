#include "pages/preset/Ctn_Pst.h"

#include "pages/ControlArrays.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"

using namespace Module1;

Ctn_Pst::Ctn_Pst(QWidget* parent) : QWidget(parent)
{
    pages::PaintBackground(this);

    Lbx_PstPst = new fw::ListBox(2, this);
    Txf_PstPstTtl = new fw::TextField(this);
    Dcb_PstBpm = new fw::PopupMenu(this);

    Dcb_PstXpdl1 = new fw::PopupMenu(this);
    Dcb_PstXpdl2 = new fw::PopupMenu(this);
    Dcb_PstXpdl3 = new fw::PopupMenu(this);
    Dcb_PstXpdl4 = new fw::PopupMenu(this);
    Dcb_PstXpdl5 = new fw::PopupMenu(this);
    Dcb_PstXpdl6 = new fw::PopupMenu(this);
    Dcb_PstXpdl7 = new fw::PopupMenu(this);
    Dcb_PstXpdl8 = new fw::PopupMenu(this);
    Dcb_PstXpdl9 = new fw::PopupMenu(this);
    Dcb_PstXpdl10 = new fw::PopupMenu(this);
    Dcb_PstXpdl11 = new fw::PopupMenu(this);
    Dcb_PstXpdl12 = new fw::PopupMenu(this);
    Lbl_PstXpdl1 = pages::Caption("Select", this);
    Lbl_PstXpdl2 = pages::Caption("Null", this);
    Lbl_PstXpdl3 = pages::Caption("Null", this);
    Lbl_PstXpdl4 = pages::Caption("Null", this);
    Lbl_PstXpdl5 = pages::Caption("Null", this);
    Lbl_PstXpdl6 = pages::Caption("Null", this);
    Lbl_PstXpdl7 = pages::Caption("Select", this);
    Lbl_PstXpdl8 = pages::Caption("Null", this);
    Lbl_PstXpdl9 = pages::Caption("Null", this);
    Lbl_PstXpdl10 = pages::Caption("Null", this);
    Lbl_PstXpdl11 = pages::Caption("Null", this);
    Lbl_PstXpdl12 = pages::Caption("Null", this);

    Lbl_PstPg = pages::Caption("PAGE 1", this);
    Lbl_PstPgTtl = pages::Caption("Page1", this);
    Lbl_PstSw01 = new fw::Label(this);
    Lbl_PstSw02 = new fw::Label(this);
    Lbl_PstSw03 = new fw::Label(this);
    Lbl_PstSw04 = new fw::Label(this);
    Lbl_PstSw05 = new fw::Label(this);
    Lbl_PstSw06 = new fw::Label(this);
    Lbl_PstSw07 = new fw::Label(this);
    Lbl_PstSw08 = new fw::Label(this);
    Lbl_PstSw09 = new fw::Label(this);
    Ovl_PstSw01 = new fw::Oval(this);
    Ovl_PstSw02 = new fw::Oval(this);
    Ovl_PstSw03 = new fw::Oval(this);
    Ovl_PstSw04 = new fw::Oval(this);
    Ovl_PstSw05 = new fw::Oval(this);
    Ovl_PstSw06 = new fw::Oval(this);
    Ovl_PstSw07 = new fw::Oval(this);
    Ovl_PstSw08 = new fw::Oval(this);
    Ovl_PstSw09 = new fw::Oval(this);

    Lbx_PstMidi = new fw::ListBox(2, this);
    Dcb_PstMidi1 = new fw::PopupMenu(this);
    Dcb_PstMidi2 = new fw::PopupMenu(this);
    Dcb_PstMidi3 = new fw::PopupMenu(this);
    Dcb_PstMidi4 = new fw::PopupMenu(this);
    Lbl_PstMidi1 = pages::Caption("Msg. Type", this);
    Lbl_PstMidi2 = pages::Caption("Null", this);
    Lbl_PstMidi3 = pages::Caption("Null", this);
    Lbl_PstMidi4 = pages::Caption("Null", this);

    // Designed on; the main window's open event turns it off.
    Tmr_CopyPst = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);
    connect(Tmr_CopyPst, &fw::Timer::Action, this, &Ctn_Pst::Tmr_CopyPst_Action);
    pages::HideUnplacedControls(this);
}

void Ctn_Pst::DisplayInitial(int64_t a)
{
    pages::LogCall(QStringLiteral("Ctn_Pst.DisplayInitial(%1)").arg(a));
    PstDisplaying = 1;
    RowPst = a;
    RowMidi = 0;
    const bool rowValid = a >= 0 && a <= 870;
    for (int p = 0; p < 8; ++p)
        DataPstComb[p] = rowValid ? DataPst[a][2 * p] + 256 * DataPst[a][2 * p + 1] : 0;

    Lbx_PstPst->RemoveAllRows();
    Lbx_PstMidi->RemoveAllRows();
    for (fw::PopupMenu* d : SelDcb_PstAll)
        d->RemoveAllRows();

    for (int i = 1; i <= 16; ++i)
        Lbx_PstMidi->AddRow(" MIDI." + pages::Digits(i, 2));
    for (const char* type : {"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"})
        Dcb_PstMidi1->AddRow(QString::fromLatin1(type));
    for (int p = 0; p < 870; ++p)
        Lbx_PstPst->AddRow(" P." + pages::Digits(p + 1, 3));
    Lbx_PstPst->AddRow(QStringLiteral(" P.GLB"));
    pages::AddTempoRows(Dcb_PstBpm);
    for (fw::PopupMenu* d : {Dcb_PstXpdl1, Dcb_PstXpdl7}) {
        d->AddRow(QStringLiteral("Global"));
        d->AddRow(QStringLiteral("Preset"));
    }

    for (int p = 0; p <= 870; ++p)
        Lbx_PstPst->SetCellTextAt(p, 1, TtlPst[p]);
    Lbx_PstPst->SetSelectedRowIndex(rowValid ? static_cast<int>(a) : -1);
    Txf_PstPstTtl->SetText(rowValid ? TtlPst[a] : QString());
    // A stored code outside 39..211 selects nothing.
    Dcb_PstBpm->SetSelectedRowIndex(rowValid ? DataPst[a][76] - 39 : -1);

    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    PstDisplaying = 0;
}

void Ctn_Pst::FillComb()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillComb page=%1").arg(NrPgOnPst));
    if (NrPgOnPst < 0 || NrPgOnPst > 7)
        return;
    const int page = static_cast<int>(NrPgOnPst);
    Lbl_PstPg->SetText("PAGE " + QString::number(page + 1));
    Lbl_PstPgTtl->SetText(TtlPg[page]);
    for (size_t n = 0; n < 9 && n < SelLbl_PstSw.size(); ++n)
        SelLbl_PstSw[n]->SetText(TtlSw[page][n]);
    for (int n = 0; n < 9; ++n) {
        const int r = page * 9 + n;
        PressCanSw[n] = (DataSw[r][0] == 2 && NibCapL(DataSw[r][1]) == 0) ? 1 : 0;
    }
    for (size_t n = 0; n < 9 && n < SelOvl_PstSw.size(); ++n) {
        fw::Oval* o = SelOvl_PstSw[n];
        if (PressCanSw[n] == 1) {
            o->SetBorderColor(fw::Rgb(0xBBBBBB));
            o->SetFillColor(fw::Rgb(BitTest(DataPstComb[page], static_cast<int64_t>(n)) ? 0xFF0000 : 0x000000));
        } else {
            o->SetBorderColor(fw::Rgb(0x222222));
            o->SetFillColor(fw::Rgb(0x000000));
        }
    }
}

void Ctn_Pst::FillMidiLbx()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillMidiLbx busy=%1").arg(PstDisplaying));
    // The message texts come with the MIDI message list.
    Lbx_PstMidi->SetSelectedRowIndex(0);
}

void Ctn_Pst::FillMidiDcb()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillMidiDcb busy=%1 row=%2").arg(PstDisplaying).arg(RowMidi));
}

void Ctn_Pst::Tmr_CopyPst_Action()
{
    // The copy comes with the copy dialog.
}

void Ctn_Pst::FillControlArrays()
{
    using namespace Module1;
    SelDcb_PstAll = {Dcb_PstBpm, Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3, Dcb_PstXpdl4,
                     Dcb_PstXpdl5, Dcb_PstXpdl6, Dcb_PstXpdl7, Dcb_PstXpdl8, Dcb_PstXpdl9,
                     Dcb_PstXpdl10, Dcb_PstXpdl11, Dcb_PstXpdl12, Dcb_PstMidi1,
                     Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    SelDcb_PstXpdl1 = {Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3,
                       Dcb_PstXpdl4, Dcb_PstXpdl5, Dcb_PstXpdl6};
    SelDcb_PstXpdl2 = {Dcb_PstXpdl7, Dcb_PstXpdl8, Dcb_PstXpdl9,
                       Dcb_PstXpdl10, Dcb_PstXpdl11, Dcb_PstXpdl12};
    SelDcb_PstMidi = {Dcb_PstMidi1, Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    SelLbl_PstXpdl1 = {Lbl_PstXpdl1, Lbl_PstXpdl2, Lbl_PstXpdl3,
                       Lbl_PstXpdl4, Lbl_PstXpdl5, Lbl_PstXpdl6};
    SelLbl_PstXpdl2 = {Lbl_PstXpdl7, Lbl_PstXpdl8, Lbl_PstXpdl9,
                       Lbl_PstXpdl10, Lbl_PstXpdl11, Lbl_PstXpdl12};
    SelLbl_PstMidi = {Lbl_PstMidi1, Lbl_PstMidi2, Lbl_PstMidi3, Lbl_PstMidi4};
    SelLbl_PstSw = {Lbl_PstSw01, Lbl_PstSw02, Lbl_PstSw03, Lbl_PstSw04, Lbl_PstSw05,
                    Lbl_PstSw06, Lbl_PstSw07, Lbl_PstSw08, Lbl_PstSw09};
    SelOvl_PstSw = {Ovl_PstSw01, Ovl_PstSw02, Ovl_PstSw03, Ovl_PstSw04, Ovl_PstSw05,
                    Ovl_PstSw06, Ovl_PstSw07, Ovl_PstSw08, Ovl_PstSw09};
}

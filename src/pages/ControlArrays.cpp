/*
 * Defines the control arrays that the header declares. They hold plain pointers, so clearing,
 * reassigning or destroying an array deletes no control, and an array does not notice when one of
 * its controls is deleted. Until a page has filled its arrays, as Ctn_Glb::FillControlArrays does
 * for the global page, they are empty and must not be indexed.
 */
#include "pages/ControlArrays.h"

namespace Module1 {

std::vector<fw::RoundRect*> SelBtn_Mn;
std::vector<fw::PushButton*> SelBtn_Tr;
std::vector<fw::PopupMenu*> SelDcb_PstAll;
std::vector<fw::PopupMenu*> SelDcb_PstXpdl1;
std::vector<fw::PopupMenu*> SelDcb_PstXpdl2;
std::vector<fw::PopupMenu*> SelDcb_PstMidi;
std::vector<fw::Label*> SelLbl_PstXpdl1;
std::vector<fw::Label*> SelLbl_PstXpdl2;
std::vector<fw::Label*> SelLbl_PstMidi;
std::vector<fw::Label*> SelLbl_PstSw;
std::vector<fw::Oval*> SelOvl_PstSw;
std::vector<fw::Oval*> SelOvl_SwSw;
std::vector<fw::TextField*> SelTxf_SwSw;
std::vector<fw::Label*> SelLbl_SwProp;
std::vector<fw::Label*> SelLbl_SwDisp;
std::vector<fw::Label*> SelLbl_SwMidi;
std::vector<fw::PopupMenu*> SelDcb_SwProp;
std::vector<fw::PopupMenu*> SelDcb_SwDisp;
std::vector<fw::PopupMenu*> SelDcb_SwMidi;
std::vector<fw::Label*> SelLbl_GlbAll;
std::vector<fw::Label*> SelLbl_GlbMidi;
std::vector<fw::PopupMenu*> SelDcb_GlbAll;
std::vector<fw::PopupMenu*> SelDcb_GlbMidi;
std::vector<fw::Oval*> SelWheel;
std::vector<fw::ListBox*> SelLbx_PssList;
std::vector<fw::Label*> SelLbl_GlbDev;
std::vector<fw::PopupMenu*> SelDcb_GlbDev;

}  // namespace Module1

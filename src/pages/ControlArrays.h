#pragma once
// The control arrays through which code addresses like controls by index.
// Each starts empty; every page fills its own when the main window opens.
#include <vector>

namespace fw {
class RoundRect;
class Oval;
class Label;
class PopupMenu;
class TextField;
class PushButton;
class ListBox;
}  // namespace fw

namespace Module1 {

extern std::vector<fw::RoundRect*> SelBtn_Mn;
extern std::vector<fw::PushButton*> SelBtn_Tr;
extern std::vector<fw::PopupMenu*> SelDcb_PstAll;
extern std::vector<fw::PopupMenu*> SelDcb_PstXpdl1;
extern std::vector<fw::PopupMenu*> SelDcb_PstXpdl2;
extern std::vector<fw::PopupMenu*> SelDcb_PstMidi;
extern std::vector<fw::Label*> SelLbl_PstXpdl1;
extern std::vector<fw::Label*> SelLbl_PstXpdl2;
extern std::vector<fw::Label*> SelLbl_PstMidi;
extern std::vector<fw::Label*> SelLbl_PstSw;
extern std::vector<fw::Oval*> SelOvl_PstSw;
extern std::vector<fw::Oval*> SelOvl_SwSw;
extern std::vector<fw::TextField*> SelTxf_SwSw;
extern std::vector<fw::Label*> SelLbl_SwProp;
extern std::vector<fw::Label*> SelLbl_SwDisp;
extern std::vector<fw::Label*> SelLbl_SwMidi;
extern std::vector<fw::PopupMenu*> SelDcb_SwProp;
extern std::vector<fw::PopupMenu*> SelDcb_SwDisp;
extern std::vector<fw::PopupMenu*> SelDcb_SwMidi;
extern std::vector<fw::Label*> SelLbl_GlbAll;
extern std::vector<fw::Label*> SelLbl_GlbMidi;
extern std::vector<fw::PopupMenu*> SelDcb_GlbAll;
extern std::vector<fw::PopupMenu*> SelDcb_GlbMidi;
extern std::vector<fw::Oval*> SelWheel;
// Named by other pages' designs: the preset and song / setlist lists, and the
// global page's device captions and popups.
extern std::vector<fw::ListBox*> SelLbx_PssList;
extern std::vector<fw::Label*> SelLbl_GlbDev;
extern std::vector<fw::PopupMenu*> SelDcb_GlbDev;

}  // namespace Module1

#include "device/Ctn_Trn.h"

void Ctn_Trn::Tmr_Connect_Action() {}
void Ctn_Trn::Tmr_Wait_Action() { TimeOut = 1; }
void Ctn_Trn::TimedWait(int) {}
void Ctn_Trn::SendRst() {}
void Ctn_Trn::SendHld() {}
void Ctn_Trn::SendRls() {}
void Ctn_Trn::RecallPst(int64_t, int64_t) {}

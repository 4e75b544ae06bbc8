// Switch and page titles, and the copy of a switch onto another.
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"

void Ctn_Sw::InSwTxf(int64_t) {}
void Ctn_Sw::Txf_SwSw_KeyUp(int64_t n) { InSwTxf(n); }
void Ctn_Sw::TxF_SwPgTtl_KeyUp() {}
void Ctn_Sw::Tmr_CopySw_Action() {}

#include "device/Ctn_Trn.h"

void Ctn_Trn::Btn_TransLoad_Action() {}
void Ctn_Trn::Btn_TransDump_Action() {}

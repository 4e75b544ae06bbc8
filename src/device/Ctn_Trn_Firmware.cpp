#include "device/Ctn_Trn.h"

void Ctn_Trn::Btn_TransOpenF_Action() {}
void Ctn_Trn::Btn_TransUpdate_Action() {}

#include "device/Ctn_Trn.h"

void Ctn_Trn::Btn_TransNew_Action() {}
void Ctn_Trn::Btn_TransOpen_Action() {}
void Ctn_Trn::Btn_TransSave_Action() {}

#include "platform/kit/RecordDialog.h"

void ALU_ShowRefusal(const T_Error& err, const T_ALU_RecordArt& art) { ShowErrors(err, art.caption ? art.caption : L"", art.icon); }

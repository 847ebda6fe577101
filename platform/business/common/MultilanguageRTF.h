#pragma once
#include "platform/widgets/MultilanguageRTF.h"

// Pictures of the business library (folder pictures of manufacturers, series...).
void ALU_RegisterPixmapPictureSource();
bool ALU_IsPixmapPictureSourceRegistered();

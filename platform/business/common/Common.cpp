/*
 * Keeps one process-wide flag; registering sets it and nothing here clears it.
 */
#include "platform/business/common/MultilanguageRTF.h"

namespace {
bool g_pictureSource = false;
}

void ALU_RegisterPixmapPictureSource() { g_pictureSource = true; }
bool ALU_IsPixmapPictureSourceRegistered() { return g_pictureSource; }

#pragma once
#include "platform/runtime/Archive.h"

// A window's place on the screen, in pixels.
struct T_Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const T_Rect&) const = default;
    void StoreToArchive(T_Archive& a) const {
        a.WriteInt32(left);
        a.WriteInt32(top);
        a.WriteInt32(width);
        a.WriteInt32(height);
    }
    // False (and the rectangle unchanged) when the archive holds no rectangle here.
    bool LoadFromArchive(T_Archive& a) {
        int32_t l = 0, t = 0, w = 0, h = 0;
        if (!a.ReadInt32(l) || !a.ReadInt32(t) || !a.ReadInt32(w) || !a.ReadInt32(h)) return false;
        left = l;
        top = t;
        width = w;
        height = h;
        return true;
    }
};

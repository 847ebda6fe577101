#pragma once
#include "platform/widgets/Widget.h"
#include <functional>
#include <initializer_list>

// One notice of the widget per id in that order (a notice and its classic twin), each filled alike.
inline void ALU_Melde(T_Widget* w, std::initializer_list<int> ids, const std::function<void(T_NotifyEvent&)>& fill = nullptr) {
    for (int id : ids) {
        T_NotifyEvent e(w, id);
        if (fill) fill(e);
        w->HandleEvent(e);
    }
}

// Before a gesture changes what the widget holds (the change's own notice follows).
inline void ALU_MeldeVorher(T_Widget* w, int id) {
    T_Event e(EVT_BEFORE_CHANGE, id, w);
    w->HandleEvent(e);
}

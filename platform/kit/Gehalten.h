#pragma once
#include "platform/framework/Gehalten.h"
#include <string>
#include <vector>

// T_ALU_Gehalten (platform/framework/Gehalten.h) compares what a page holds with what it read.

// What the widgets of these ids show, for a T_ALU_Gehalten: a box's check, a combo's entry, any
// other's text.
inline std::vector<T_LStringW> ALU_Gezeigt(const T_View_Basis& view, const std::vector<int>& ids) {
    std::vector<T_LStringW> shown;
    for (int id : ids) {
        T_Widget* w = view.GetWidget(id);
        if (auto* box = dynamic_cast<T_CheckBox*>(w)) shown.push_back(box->IsChecked() ? L"1" : L"0");
        else if (auto* combo = dynamic_cast<T_ComboBox*>(w)) shown.push_back(T_LStringW(std::to_wstring(combo->GetCurrent())));
        else shown.push_back(w ? w->GetText() : T_LStringW());
    }
    return shown;
}

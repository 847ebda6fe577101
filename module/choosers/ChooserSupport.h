#pragma once
#include "platform/framework/Settings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/SplitBar.h"

// Small helpers the choosers' views share: texts, and their layouts in the user settings
// (section "VELMAR").
namespace ALU_Chooser {

inline T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// A search pattern too costly to match as an expression over the whole list was matched as text:
// the user is told, so that an empty or short list is not taken for the answer to the expression.
inline void SuchmusterAlsText(const T_LStringW& pattern) {
    T_MessageBox(L"TST_SUCHMUSTER_ALS_TEXT", L"TST_SUCHMUSTER", T_MessageBox::Information, T_MessageBox::Ok)
        .With(pattern)
        .RunModal();
}

// A chooser list's answer to its model: "300" (confirm) takes the input into the model, "IF" is
// the search half's focus; any other message brings the model's search pattern, and true: the
// list is filled again.
template <class V, class M> bool NeuesSuchmuster(V& view, const M* model, T_Observable* source, IMvcMsg* msg, T_LStringW& muster) {
    if (source != model || !msg) return false;
    if (msg->Find(L"300")) {
        view.UpdateModelData();
        return false;
    }
    if (msg->Find(L"IF")) return false;
    muster = model->GetSuchmuster();
    return true;
}

inline bool WriteArchive(const T_LStringW& key, const T_Archive& a) {
    return TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", key, a);
}
inline bool ReadArchive(const T_LStringW& key, T_Archive& a) {
    return TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", key, a);
}

// A dialog window's geometry.
inline void SaveGeometry(const T_DialogWindow* w, const T_LStringW& key) {
    if (!w) return;
    T_Archive a;
    a.WriteInt32(w->geometryWidth);
    a.WriteInt32(w->geometryHeight);
    WriteArchive(key, a);
}
inline bool LoadGeometry(T_DialogWindow* w, const T_LStringW& key) {
    T_Archive a;
    int32_t width = 0, height = 0;
    if (!w || !ReadArchive(key, a) || !a.ReadInt32(width) || !a.ReadInt32(height)) return false;
    w->geometryWidth = width;
    w->geometryHeight = height;
    return true;
}

// A list view's layout: column widths and sort.
inline T_Archive ListLayout(const T_ListView& list) {
    T_Archive a;
    a.WriteInt32(static_cast<int32_t>(list.GetColumns().size()));
    for (const auto& c : list.GetColumns()) a.WriteInt32(c.width);
    a.WriteInt32(list.GetSortColumn());
    a.WriteBool(list.IsSortAscending());
    return a;
}
inline bool ApplyListLayout(T_ListView& list, T_Archive& a) {
    int32_t n = 0;
    if (!a.ReadInt32(n) || n != static_cast<int32_t>(list.GetColumns().size())) return false;
    std::vector<int32_t> widths(n);
    for (auto& w : widths)
        if (!a.ReadInt32(w) || w < 0) return false;
    int32_t sortCol = -1;
    bool ascending = true;
    if (!a.ReadInt32(sortCol) || !a.ReadBool(ascending)) return false;
    for (int i = 0; i < n; ++i) list.SetColumnWidth(i, widths[i]);
    if (sortCol >= 0 && sortCol < n) list.SortByColumn(sortCol, ascending);
    return true;
}

// The layout under a size key (a 4-byte archive holding the layout's size) and a layout key.
inline void SaveListLayout(const T_ListView* list, const T_LStringW& sizeKey, const T_LStringW& layoutKey) {
    if (!list) return;
    T_Archive layout = ListLayout(*list);
    T_Archive size;
    size.WriteInt32(static_cast<int32_t>(layout.GetSize()));
    WriteArchive(sizeKey, size);
    WriteArchive(layoutKey, layout);
}
inline bool LoadListLayout(T_ListView* list, const T_LStringW& sizeKey, const T_LStringW& layoutKey) {
    T_Archive size, layout;
    int32_t bytes = 0;
    if (!list || !ReadArchive(sizeKey, size) || !size.ReadInt32(bytes)) return false;
    if (!ReadArchive(layoutKey, layout) || layout.GetSize() != bytes) return false;
    return ApplyListLayout(*list, layout);
}

// The split bar of the chooser dialogs.
inline void SaveSplit(const T_SplitBar* bar, const T_LStringW& key) {
    if (!bar) return;
    T_Archive a;
    bar->WriteState(a);
    WriteArchive(key, a);
}
inline bool LoadSplit(T_SplitBar* bar, const T_LStringW& key) {
    T_Archive a;
    return bar && ReadArchive(key, a) && bar->ReadState(a);
}

}  // namespace ALU_Chooser

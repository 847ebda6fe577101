#include "module/thermal/UfDuplizieren.h"
#include "platform/framework/Settings.h"

namespace ALU_UfDuplizieren {
void LadeGeometrie(T_WidgetContainer* base) {
    auto* w = dynamic_cast<T_DialogWindow*>(base);
    T_Archive a;
    int32_t width = 0, height = 0;
    if (!w || !TGetSettings().GetUserSetting().ReadArchive(kSection, kGeometrie, a)) return;
    if (!a.ReadInt32(width) || !a.ReadInt32(height) || width <= 0 || height <= 0) return;
    w->geometryWidth = width;
    w->geometryHeight = height;
}

void SpeichereGeometrie(T_WidgetContainer* base) {
    auto* w = dynamic_cast<T_DialogWindow*>(base);
    if (!w) return;
    T_Archive a;
    a.WriteInt32(w->geometryWidth);
    a.WriteInt32(w->geometryHeight);
    TGetSettings().GetUserSetting().WriteArchive(kSection, kGeometrie, a);
}
}  // namespace ALU_UfDuplizieren

const T_ALU_UfDuplizierArt<T_Uc_ALU_UfBtBDiagramm>& ALU_BtBDuplizierArt() {
    using M = T_Pac_Model_ALU_UfBtBDiagramm;
    static const T_ALU_UfDuplizierArt<T_Uc_ALU_UfBtBDiagramm> art{
        L"T_Uc_ALU_UfBtBDiagramm", L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN", L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN",
        &M::LoadUfBtBDiagramm,     &M::CreateUfBtBDiagramm,          &M::UfBtBDiagrammVorhanden,
        &M::Duplicat_UfBtBDiagramm};
    return art;
}

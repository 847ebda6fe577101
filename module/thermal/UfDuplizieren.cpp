#include "module/thermal/UfDuplizieren.h"
#include "module/thermal/UfKombiListe.h"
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
        [](M& m, const T_ID& id) { return m.LoadUfBtBDiagramm(id); },
        [](M& m, const T_ID& g, const T_ID& s) { return m.CreateUfBtBDiagramm(g, s); },
        [](M& m, const T_LStringW& k, int a) { return m.UfBtBDiagrammVorhanden(k, a); },
        [](M& m, const T_ID& q, const T_LStringW& k, const T_LStringW& b) { return m.Duplicat_UfBtBDiagramm(q, k, b); }};
    return art;
}

const T_ALU_UfDuplizierArt<T_Uc_ALU_UfProfilkombination>& ALU_UfDuplizierArt() {
    using M = T_Pac_Model_ALU_UfProfilkombination;
    // The taken name is refused under the editors' caption, the empty one under the dialog's.
    static const T_ALU_UfDuplizierArt<T_Uc_ALU_UfProfilkombination> art{
        L"T_Uc_ALU_UfProfilkombination", L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN", L"ALU_UF_PROFILKOMBINATION",
        [](M& m, const T_ID& id) { return m.LoadUfProfilkombination(id); },
        [](M& m, const T_ID& g, const T_ID& s) { return m.CreateUfProfilkombination(g, s); },
        [](M& m, const T_LStringW& k, int a) { return m.UfProfilkombinationVorhanden(k, a); },
        [](M& m, const T_ID& q, const T_LStringW& k, const T_LStringW& b) { return m.Duplicat_UfProfilkombination(q, k, b); }};
    return art;
}

namespace {
// The combination list's command 1212 duplicates through this dialog.
const bool kUfDuplizierenEingesetzt = [] {
    T_Pac_Ctrl_ALU_ListeUfProfilkombination::SetDuplizieren([](T_Pac_Basis* parent, const T_ID& quelle, int art, T_ID& kopie) {
        T_Pac_UfProfilkombination_Duplizieren dlg(
            new T_PacRunAsDlg(L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN", L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN"), parent, quelle, art);
        if (!dlg.Start()) return false;
        kopie = dlg.GetNewtItemID();
        return true;
    });
    return true;
}();
}  // namespace

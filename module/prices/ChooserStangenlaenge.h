#pragma once
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"
#include <memory>
#include <vector>

// One bar length the user chose.
struct InfoStangenlaenge {
    double laenge = 0;
    T_LStringW bestellcode;
    int32_t aktiv = 0;   // 1 active
    int32_t fix = 0;     // 1 a fixed bar length
};
using T_StangenlaengeAuswahl = std::vector<std::unique_ptr<InfoStangenlaenge>>;

class T_Uc_ALU_Pexum;
class T_Pac_Model_ALU_Pexum;

// Lists the active bar lengths of the active profile group for several to be chosen; a confirmed
// run replaces the caller's list with the rows selected, in their order.
class T_Pac_ALU_ChooserStangenlaenge : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ChooserStangenlaenge)
public:
    T_Pac_ALU_ChooserStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent, T_StangenlaengeAuswahl& auswahl);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_View_ALU_ChooserStangenlaenge : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ChooserStangenlaenge)
public:
    enum { ID_LISTE = 1 };
    T_Pac_View_ALU_ChooserStangenlaenge(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, T_StangenlaengeAuswahl& auswahl);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void ListeFuellen();
    T_ListView* GetListe() const { return m_liste; }

private:
    T_Uc_ALU_Pexum* m_uc;
    T_StangenlaengeAuswahl& m_auswahl;
    T_ListView* m_liste = nullptr;
};

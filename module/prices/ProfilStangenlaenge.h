#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/Component.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"

class T_GridWidget;

// One bar length of a finish group's list, edited in place: the length is shown only, order
// code, active flag and usage may change. Writes nothing itself; the caller keeps the rules of
// the whole list (one standard bar length, at most ten that are not fixed).
class T_Pac_ALU_DialogProfilStangenlaenge : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_DialogProfilStangenlaenge)
public:
    T_Pac_ALU_DialogProfilStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Velmar_ProfilStangenlaenge* satz);
    ~T_Pac_ALU_DialogProfilStangenlaenge() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_View_ALU_DialogProfilStangenlaenge : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_DialogProfilStangenlaenge)
public:
    enum { ID_LAENGE = 3, ID_BESTELLCODE = 4, ID_AKTIV = 6, ID_VERWENDUNG = 8 };
    T_Pac_View_ALU_DialogProfilStangenlaenge(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                             T_Velmar_ProfilStangenlaenge* satz);
    bool Create() override;
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void Refresh() override;
    void UpdateModelData() override { m_bind.UpdateModelData(); }
    void SetFocusOnPacWidget() override;
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILSTANGENLAENGE"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILSTANGENLAENGE"); }
    T_Velmar_ProfilStangenlaenge& Satz() { return *m_satz; }

private:
    T_Velmar_ProfilStangenlaenge* m_satz;
    bool m_geladen = false;
    T_PageBindings<T_Pac_View_ALU_DialogProfilStangenlaenge> m_bind;
};

// The bar lengths the bulk change of finish-group data gives every chosen finish group: one row
// per bar length of the profile group; on confirmation the rules of a finish group's list are
// checked and the model's list for the finish groups and the memo of the rows are written.
// The model's two lists must exist while it runs (CreateStangenlaengen...).
class T_Pac_ALU_GridStangenlaenge : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_GridStangenlaenge)
public:
    T_Pac_ALU_GridStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_GridStangenlaenge() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_View_ALU_GridStangenlaenge : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_GridStangenlaenge)
public:
    enum { ID_GRID = 2, SP_UEBERNEHMEN = 1, SP_LAENGE = 2, SP_BESTELLCODE = 3, SP_AKTIV = 4, SP_STANDARD = 5, SP_FIX = 6 };
    T_Pac_View_ALU_GridStangenlaenge(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents)
    // A cell's change is never refused.
    void OnGridChange(T_Event& e) { e.SetProcessed(); }
    void UpdateModelData() override {}
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(LoadUserData, SaveUserData)
    // The rules of a finish group's list over the rows taken over; a broken one is shown.
    bool Validate();
    // Writes the rows taken over into the model's list and every row into its memo.
    void SaveModelData();
    T_GridWidget* GetGrid() const { return m_grid; }

private:
    void Add_Rows(int erste, int letzte);
    // The bar lengths the grid offers: the profile's current ones.
    std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>> ListeStangenlaengen() const;
    void Grid_Fuellen(const std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>>& liste);
    void OnChooseGridButton(int zeile, int spalte);
    bool Haken(int zeile, int spalte) const;
    bool EndeZellenbearbeitung();
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_GridWidget* m_grid = nullptr;
    int m_anzahl = 0;
    // The length of each row as stored: the cell shows it rounded.
    std::vector<double> m_laengen;
};

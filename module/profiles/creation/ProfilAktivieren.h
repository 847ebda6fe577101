#pragma once
#include "platform/kit/ModellView.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/settings/UserSettings.h"

// Decides in which series of the active profile group the profile the shared model holds is
// active: every series starts ticked; confirming writes every row's tick, cancelling nothing.
class T_Pac_ALU_ProfilAktivieren : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfilAktivieren)
public:
    T_Pac_ALU_ProfilAktivieren(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_View_ALU_ProfilAktivieren : public T_ALU_ModellView<T_Pac_Model_ALU_ProfAllg> {
    PX_CLASS(T_Pac_View_ALU_ProfilAktivieren)
public:
    enum { ID_SYSTEME_TEXT = 1, ID_SYSTEME = 3, ID_SERIEN = 4, ID_SYSTEME_IN_SERIEN = 5, ID_SYS_AN = 6, ID_SYS_AUS = 7,
           ID_SERIEN_AN = 8, ID_SERIEN_AUS = 9 };
    T_Pac_View_ALU_ProfilAktivieren(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, SetPacWidgetAccessState, Update)
    T_ListView* GetListViewSerienAktivieren() const { return Get<T_ListView>(ID_SERIEN); }
    T_ListView* GetListViewSystemeAktivieren() const { return Get<T_ListView>(ID_SYSTEME); }
    // Refills the series; a series listed before keeps the user's tick.
    void ListeFuellenSerien();
    // Refills the muntin variants (construction safety only); ticks kept as with the series.
    void ListeFuellenSysteme();
    // Box 5: the ticked series activate the profile in their systems as well.
    bool GetSystemeInSerienAktivieren() const;
    void SetCheckAllgSerien(bool checked);
    void SetCheckAllgSys(bool checked);
    // The buttons that tick or clear every row of a list.
    void OnButtonAllgSysAn() { SetCheckAllgSys(true); }
    void OnButtonAllgSysAus() { SetCheckAllgSys(false); }
    void OnButtonSerienAn() { SetCheckAllgSerien(true); }
    void OnButtonSerienAus() { SetCheckAllgSerien(false); }
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
};

class T_Pac_Ctrl_ALU_ProfilAktivieren : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilAktivieren)
public:
    T_Pac_Ctrl_ALU_ProfilAktivieren(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                    T_Pac_View_ALU_ProfilAktivieren* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_view(view) {}
    bool SaveData() override;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    // Writes the ticks of the series rows; a refusal is shown.
    bool ProfileInSerienUpdaten();
    // Writes the ticks of the systems list (construction safety); a refusal is shown.
    bool ProfileInSystemeUpdaten();
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_Pac_View_ALU_ProfilAktivieren* m_view;
};

// The stored profile's rows in the muntin variants of its group (creation: those whose type it
// serves; save as: all), written inside the placement's transaction. Coupling systems keep no
// permitted profiles yet.
bool ProfilInSystemenAnlegen(IWorkSpace& ws, const T_ID& profil, bool konstruktionssicherheit, const ALU_Platzierung::Variante& variante,
                             T_Error& err);

// The stored profile's rows in every series of its group, its systems and muntin variants (one
// transaction); false, with the refusal shown, when they could not be written.
bool ProfilInSerienAnlegen(T_Pac_Model_ALU_ProfAllg& model, const ALU_Platzierung::Variante& variante);

// After a profile was stored: its rows in the series of its group (one transaction; a refusal is
// shown), then the activation dialog where the variant says so.
void ALU_ProfilInSystemenUndSerienAnlegen(T_Pac_Model_ALU_ProfAllg& model, T_Pac_Basis* agent,
                                          const ALU_Platzierung::Variante& variante);

#pragma once
#include "platform/kit/Named.h"
#include "module/choosers/SplitKurzChooser.h"
#include "platform/business/systems/BlendrahmenBerechtigungen.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/kit/RecordDialog.h"
#include "platform/kit/SaveAsDialog.h"
#include "platform/kit/UebernahmeDialog.h"
#include <vector>

using T_ALU_BldModel = T_Pac_Model_ALU_SerBlendrahmenSystem;

// ---- create: a new outer-frame system of a profile group and series, on a model of its own.
// The minimum sizes are typed only with construction safety; without it the fields show and
// keep what the new system starts with.
class T_Pac_ALU_SerBlendrSysAnlegen : public T_ALU_RecordDialog<T_Uc_ALU_SerBlendrahmenSystem, T_ALU_BldModel> {
    PX_CLASS(T_Pac_ALU_SerBlendrSysAnlegen)
public:
    enum {
        ID_KURZBEZ = 3, ID_BEZ = 5, ID_AKTIV = 6, ID_ONLINE = 8, ID_MINBREITE = 10, ID_MINHOEHE = 12, ID_STANDARD = 14,
        ID_GEHRUNG = 17, ID_WINKEL = 18, ID_ZUSATZPROFIL = 20
    };
    T_Pac_ALU_SerBlendrSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie);
    // The new system's short name (trimmed).
    T_LStringW GebeKurzbezeichnung() const { return m_modell ? m_modell->GetKurzbezeichnung_Allg() : T_LStringW(); }
};
using T_Pac_View_ALU_SerBlendrSysAnlegen = T_ALU_RecordView<T_ALU_BldModel>;
using T_Pac_Ctrl_ALU_SerBlendrSysAnlegen = T_ALU_RecordCtrl<T_ALU_BldModel>;

// ---- save as: the system the use case names, with everything it owns, under a new short
// name, as one job. A failed copy is shown and keeps the dialog open; the name it gives is
// empty then.
PX_NAMED(T_Pac_View_ALU_BlendrSysSaveAS, T_ALU_SaveAsView);
PX_NAMED(T_Pac_Ctrl_ALU_BlendrSysSaveAS, T_ALU_SaveAsCtrl);
class T_Pac_ALU_BlendrSysSaveAS : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_BlendrSysSaveAS)
public:
    T_Pac_ALU_BlendrSysSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_BlendrSysSaveAS() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    // The new short name as typed; empty when nothing was copied.
    T_LStringW GibKurzbezeichnung() const;
    T_Pac_View_ALU_BlendrSysSaveAS* GetView() const;

private:
    std::unique_ptr<T_ALU_BldModel> m_modell;
    T_ALU_SaveAsArt m_art;
};

// ---- take over: the chosen permissions of a source system of the active series replace
// those of the target systems, as one job with progress, cancel and an HTML log.
class T_Pac_View_ALU_SerBldUebernehmen : public T_ALU_UebernahmeView {
    PX_CLASS(T_Pac_View_ALU_SerBldUebernehmen)
public:
    enum { ID_PROFILE = 4, ID_KOPPLUNG = 5, ID_ROLLADEN = 6 };
    T_Pac_View_ALU_SerBldUebernehmen(T_Pac_Basis* pac, T_ALU_BldModel* model, T_WidgetContainer* base);
    bool GetCheckZulProfil() const { return Gewaehlt(ID_PROFILE); }
    bool GetCheckKopplung() const { return Gewaehlt(ID_KOPPLUNG); }
    bool GetCheckRolladen() const { return Gewaehlt(ID_ROLLADEN); }
    // No widget sets these: the dialog has no rows of the kinds to carry.
    bool GetCheckZusatzProfil() const { return false; }
    bool GetCheckFluegelsys() const { return false; }
};

class T_Pac_Ctrl_ALU_SerBldUebernehmen : public T_ALU_ModelCtrl<T_ALU_BldModel, T_Uc_ALU_SerBlendrahmenSystem>, public I_ALU_QuellWahl {
    PX_CLASS(T_Pac_Ctrl_ALU_SerBldUebernehmen)
public:
    T_Pac_Ctrl_ALU_SerBldUebernehmen(T_Uc_ALU_SerBlendrahmenSystem* uc, T_ALU_BldModel* model, T_Pac_View_ALU_SerBldUebernehmen* view,
                                     T_Pac_Basis* pac, const T_SList<T_ID>& ziele)
        : T_ALU_ModelCtrl(uc, model, view, pac), m_dlg(view), m_ziele(ziele) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData)
    void OnButtonSelectSystem() override;

private:
    T_Pac_View_ALU_SerBldUebernehmen* m_dlg;
    const T_SList<T_ID>& m_ziele;
};

class T_Pac_ALU_SerBldUebernehmen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SerBldUebernehmen)
public:
    // ziele: the caller's, alive while the dialog runs.
    T_Pac_ALU_SerBldUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& ziele);
    ~T_Pac_ALU_SerBldUebernehmen() override { T_Pac_Basis::Stop(); }
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_Pac_View_ALU_SerBldUebernehmen* GetView() const { return dynamic_cast<T_Pac_View_ALU_SerBldUebernehmen*>(m_view.get()); }
};

namespace ALU_SerBld {
// The take-over as a job: the source (a system of the use case's series by short name), every
// target, the chosen kinds of permissions. The sash-system and additional-profile flags have
// no rows to carry here and are ignored.
T_BackgroundJob CreateWorkerThread_SerRahmen_Uebernehmen(T_Uc_ALU_SerBlendrahmenSystem& uc, const T_SList<T_ID>& ziele, const T_LStringW& quelle,
                                                         bool zulProfile, bool kopplung, bool rolladen, bool fluegelsys, bool zusatzprofile);
// The chooser's list of the outer-frame systems of the active series (list kind 4).
void RegistriereSystemListe();
}  // namespace ALU_SerBld

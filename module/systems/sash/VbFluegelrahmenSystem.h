#pragma once
#include "platform/kit/Named.h"
#include "module/systems/sash/FluegelrahmenSystem.h"

// ======== compound-sash systems: the sash-type parts with the kind 2 and its own rows. A
// compound sash has an inner and an outer sash on every edge.

PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_VbFluegelrahmenSystem, T_Pac_View_ALU_VbFluegelrahmenSystem, T_Pac_Ctrl_ALU_VbFluegelrahmenSystem, ALU_Fluegelrahmen);

PX_NAMED(T_Pac_Ctrl_ALU_VbFlgrahmenSysDetail, T_ALU_FlgExplorerCtrl);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_VbFlgrahmenSysDetail, T_Pac_View_ALU_VbFlgrahmenSysDetail, T_Pac_Ctrl_ALU_VbFlgrahmenSysDetail, ALU_Fluegelrahmen);

// The general tab: the variant list tells whether a variant's sash positions carry a sash profile.
PX_NAMED_SHARED_TAB(T_Pac_ALU_SerVbFlgSysBearbeiten, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerVbFlgSysBearbeiten, T_Pac_View_ALU_SerFlgSysBearbeiten, T_Pac_Ctrl_ALU_SerVbFlgSysBearbeiten, T_Pac_Ctrl_ALU_SerFlgSysBearbeiten, T_ALU_FlgAllgArt::Verbund());

// The variant dialog: the sash positions (inner and outer sash) and the frame-insert edges.
class T_Pac_View_ALU_SerVbFluegelSysVariante : public T_Pac_View_ALU_SerFluegelSysVariante {
    PX_CLASS(T_Pac_View_ALU_SerVbFluegelSysVariante)
public:
    T_Pac_View_ALU_SerVbFluegelSysVariante(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat)
        : T_Pac_View_ALU_SerFluegelSysVariante(pac, model, base, duplikat, T_ALU_FlgVarianteArt::Verbund()) {}
};
class T_Pac_Ctrl_ALU_SerVbFluegelSysVariante : public T_Pac_Ctrl_ALU_SerFluegelSysVariante {
    PX_CLASS(T_Pac_Ctrl_ALU_SerVbFluegelSysVariante)
public:
    using T_Pac_Ctrl_ALU_SerFluegelSysVariante::T_Pac_Ctrl_ALU_SerFluegelSysVariante;

protected:
    bool RahmenDialog(T_PacRunMode* laufart) override;
    bool EinlegerDialog(T_PacRunMode* laufart) override;
};
PX_NAMED_DIALOG(T_Pac_ALU_SerVbFluegelSysVariante, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_SerVbFluegelSysVariante, T_Pac_Ctrl_ALU_SerVbFluegelSysVariante, 0);

// The edge insert dialog: an edge's frame-insert profile and its insert rows.
PX_NAMED_SHARED_DIALOG(T_Pac_ALU_VbFluegelSysLageEinleger, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_VbFluegelSysLageEinleger, T_ALU_FlgLageView, T_Pac_Ctrl_ALU_VbFluegelSysLageEinleger, T_ALU_FlgLageCtrl, ALU_FlgPosition::Rahmen);

// The edge dialog: inner and outer sash profile, their four corner connections, the edge value
// and the sash inserts of one sash position.
class T_Pac_View_ALU_VbFluegelSysLageRahmen : public T_ALU_FlgLageView {
    PX_CLASS(T_Pac_View_ALU_VbFluegelSysLageRahmen)
public:
    T_Pac_View_ALU_VbFluegelSysLageRahmen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
        : T_ALU_FlgLageView(pac, model, base, ALU_FlgPosition::Verbund) {}
    void SetzeProfil_Innen(const T_LStringW& kurzbez, const T_LStringW& bez, const T_ID& id) { SetzeProfil(kurzbez, bez, id); }
    void SetzeTextChooseButtonEvkvbLU_Innen(const T_LStringW& text) { SetzeTextChooseButtonEvkvbLU(text); }
    void SetzeTextChooseButtonEvkvbRO_Innen(const T_LStringW& text) { SetzeTextChooseButtonEvkvbRO(text); }
    // One connection button by its id.
    void SetzeTextChooseButtonEvkvb(int id, const T_LStringW& text) {
        if (auto* b = Get<T_PushButton>(id)) b->SetText(text);
    }
};
class T_Pac_Ctrl_ALU_VbFluegelSysLageRahmen : public T_ALU_FlgLageCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_VbFluegelSysLageRahmen)
public:
    using T_ALU_FlgLageCtrl::T_ALU_FlgLageCtrl;
    // The inner (aussen false) or outer sash profile by its edge's filter; true when chosen.
    bool SelectProfil(T_LStringW& kurzbez, T_LStringW& bez, T_ID& id, bool aussen);
    void OnButtonSelectProfile_Innen() { OnButtonSelectProfile(); }
    void OnButtonSelectEckvbLU_Innen() { OnButtonSelectEckvbLU(); }
    void OnButtonSelectEckvbRO_Innen() { OnButtonSelectEckvbRO(); }
};
PX_NAMED_AGENT(T_Pac_ALU_VbFluegelSysLageRahmen, T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_VbFluegelSysLageRahmen, T_Pac_Ctrl_ALU_VbFluegelSysLageRahmen, 0);

// Create and save as.
class T_Pac_ALU_SerVbFlgSysAnlegen : public T_Pac_ALU_SerFlgSysAnlegen {
    PX_CLASS(T_Pac_ALU_SerVbFlgSysAnlegen)
public:
    T_Pac_ALU_SerVbFlgSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie)
        : T_Pac_ALU_SerFlgSysAnlegen(runMode, parent, profilgruppe, serie, ALU_FLGSYS_VERBUND) {}
};
using T_Pac_View_ALU_SerVbFlgSysAnlegen = T_ALU_RecordView<T_ALU_FlgModel>;
using T_Pac_Ctrl_ALU_SerVbFlgSysAnlegen = T_ALU_RecordCtrl<T_ALU_FlgModel>;

PX_NAMED(T_Pac_View_ALU_VbFlgrahmenSaveAS, T_ALU_SaveAsView);
PX_NAMED(T_Pac_Ctrl_ALU_VbFlgrahmenSaveAS, T_ALU_SaveAsCtrl);
class T_Pac_ALU_VbFlgrahmenSaveAS : public T_Pac_ALU_FlgrahmenSysSaveAS {
    PX_CLASS(T_Pac_ALU_VbFlgrahmenSaveAS)
public:
    T_Pac_ALU_VbFlgrahmenSaveAS(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

T_Pac_Basis* ALU_CreateVbFluegelrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateVbFlgrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);

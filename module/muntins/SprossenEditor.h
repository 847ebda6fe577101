#pragma once
#include "module/muntins/SprossenSeiten.h"
#include "module/muntins/Sprossenvarianten.h"
#include "platform/kit/Aktivierung.h"
#include "platform/kit/Named.h"
#include "platform/kit/PermissionTab.h"
#include "platform/kit/SystemEditor.h"

// The muntin-variant editor: the explorer list on the detail page, the frame with its tabs of
// the variant's type (the kit's system editor), the permitted-profiles tab and the activation.
namespace ALU_Sprossen {
T_Uc_ALU_Sprossenvariante* UseCase();
T_Pac_Model_ALU_Sprossenvariante* Modell();
// After a creation or a copy: the activation in the sash systems, under construction safety
// and where the group's series have sash systems.
void AktivierenAnbieten(T_Pac_Basis* parent, const T_ID& neueVariante);
}  // namespace ALU_Sprossen

// ---- activation in the sash systems of the group's series

const T_ALU_AktivierenArt<T_Pac_Model_ALU_Sprossenvariante>& ALU_SprossenvarAktivierenArt();
using T_Pac_View_ALU_SprossenvarAktivieren = T_ALU_AktivierenView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarAktivieren = T_ALU_AktivierenCtrl<T_Pac_Model_ALU_Sprossenvariante, T_Uc_ALU_Sprossenvariante>;
class T_Pac_ALU_SprossenvarAktivieren : public T_ALU_Aktivieren<T_Uc_ALU_Sprossenvariante, &ALU_SprossenvarAktivierenArt> {
    PX_CLASS(T_Pac_ALU_SprossenvarAktivieren)
public:
    // The group is the callers'; the variant is the one the shared model names as new.
    T_Pac_ALU_SprossenvarAktivieren(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe);
};

// ---- permitted profiles tab

const T_ALU_PermissionArt<T_Pac_Model_ALU_Sprossenvariante>& ALU_SprossenvarZulProfArt();
using T_Pac_View_ALU_SprossenvarZulProf = T_ALU_PermissionView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarZulProf = T_ALU_PermissionCtrl<T_Pac_Model_ALU_Sprossenvariante, T_Uc_ALU_Sprossenvariante>;
class T_Pac_ALU_SprossenvarZulProf : public T_ALU_PermissionTab<T_Uc_ALU_Sprossenvariante, &ALU_SprossenvarZulProfArt> {
    PX_CLASS(T_Pac_ALU_SprossenvarZulProf)
public:
    T_Pac_ALU_SprossenvarZulProf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_PermissionTab(runMode, parent) { Baue(); }
};

// ---- editor frame

class T_Pac_View_ALU_Sprossenvariante : public T_ALU_SystemEditorView {
    PX_CLASS(T_Pac_View_ALU_Sprossenvariante)
public:
    using T_ALU_SystemEditorView::T_ALU_SystemEditorView;
    // The pages by the opened variant's muntin type.
    void SchalteTabseitennachSprossentyp() { SchalteTabseiten(); }
};
PX_NAMED(T_Pac_Ctrl_ALU_Sprossenvariante, T_ALU_SystemEditorCtrl);
class T_Pac_ALU_Sprossenvariante : public T_ALU_SystemEditor {
    PX_CLASS(T_Pac_ALU_Sprossenvariante)
public:
    T_Pac_ALU_Sprossenvariante(T_PacRunMode* runMode, T_Pac_Basis* parent);
    static const T_ALU_SystemEditorArt& Art();
    // Which tab a variant of that type shows, given the tab shown before (0: an unknown type).
    static int TabNachTyp(int typ, int vorher);
};

// ---- explorer list

// A row's data: the variant's key and its type (the row's value keeps its index).
struct ALU_SprossListItemData : T_ItemDataBase {
    ALU_SprossListItemData(const T_ID& k, int t) : kid(k), typ(t) {}
    T_ID kid;
    int typ = 0;
    const T_ID& GetKID() const { return kid; }
    int GetSprossentyp() const { return typ; }
};

class T_Pac_View_ALU_SprossvarDetail : public T_ALU_SystemExplorerView {
    PX_CLASS(T_Pac_View_ALU_SprossvarDetail)
public:
    using T_ALU_SystemExplorerView::T_ALU_SystemExplorerView;
    bool Create() override;
};
class T_Pac_Ctrl_ALU_SprossvarDetail : public T_ALU_SystemExplorerCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_SprossvarDetail)
public:
    using T_ALU_SystemExplorerCtrl::T_ALU_SystemExplorerCtrl;
    void NeueSprossenvarAnlegen() { Neu(); }
    void SprossenvarBearbeiten() { Bearbeiten(); }
    void SprossenvarLoeschen() { Loeschen(); }
};
class T_Pac_ALU_SprossvarDetail : public T_ALU_SystemExplorer {
    PX_CLASS(T_Pac_ALU_SprossvarDetail)
public:
    T_Pac_ALU_SprossvarDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);
    static const T_ALU_SystemExplorerArt& Art();
};

// The number as the lists show it, three digits with leading zeros.
T_LStringW GetIntFormatWith3LeadingZero(int nummer);

T_Pac_Basis* ALU_CreateSprossenvariante(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateSprossvarDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);

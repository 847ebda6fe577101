#pragma once
#include "platform/business/systems/Falzkennzeichen.h"
#include "platform/kit/Named.h"
#include "platform/kit/AllgTab.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/SaveAsDialog.h"
#include "platform/kit/SystemEditor.h"

// The rebate codes of a profile group: editor frame and explorer list (the kit's system editor),
// general tab, create and save-as dialogs.
namespace ALU_Falzkz {
T_Uc_ALU_Falzkennzeichen* UseCase();
T_Pac_Model_ALU_Falzkennzeichen* Modell();
// The create dialog on the group; the new short name, empty when none was made.
T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe);
// The save-as of the code the use case names; the copy's short name, empty when none.
T_LStringW Kopieren(T_PacRunMode* runMode, T_Pac_Basis* parent);
}  // namespace ALU_Falzkz

using T_ALU_FalzModel = T_Pac_Model_ALU_Falzkennzeichen;

// ---- editor frame and explorer

PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_Falzkennzeichen, T_Pac_View_ALU_Falzkennzeichen, T_Pac_Ctrl_ALU_Falzkennzeichen, ALU_Falzkz);

PX_NAMED_EXPLORER_CTRL(T_Pac_Ctrl_ALU_FalzkzDetail, NeuFalzkzAnlegen, FalzkzBearbeiten, FalzkzLoeschen);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_FalzkzDetail, T_Pac_View_ALU_FalzkzDetail, T_Pac_Ctrl_ALU_FalzkzDetail, ALU_Falzkz);

// ---- general tab and create dialog: the same fields, the create dialog choosing the template

class T_ALU_FalzkzAllgView : public T_ALU_AllgTabView {
    PX_CLASS(T_ALU_FalzkzAllgView)
public:
    enum { ID_KURZBEZ = 4, ID_BEZEICHNUNG = 5, ID_AKTIV = 6, ID_ONLINE = 8, ID_VORLAGE = 10, ID_BILD = 11, ID_VORLAGE_BEARBEITEN = 12 };
    T_ALU_FalzkzAllgView(T_Pac_Basis* pac, T_ALU_FalzModel* model, T_WidgetContainer* base, bool anlegen);
    static const T_ALU_AllgTabArt& TabArt();
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, Update)
    FalzkzImport3D& GetFalzkzImport3D() { return m_import; }
    void SetChooseButton_Vorlage(const T_LStringW& text);
    // Input still being typed is taken into its field before the exclusive access is given up:
    // it counts as a change where the field then differs from what the tab read.
    void ForceCheckContent();
    const T_LStringW& GetOrgKurzbezeichnung() const { return m_orgKurz; }
    // The stored template edited in the template editor; what it confirms stays on the tab
    // until the tab is saved.
    void OnEdit_3DVorlage();
    void SetT3TecBlob(const X_Blob& tecBlob, const X_Blob& bild);
    void ZeigeBild();

protected:
    T_ALU_FalzModel* m_modell;
    FalzkzImport3D m_import;
    T_LStringW m_orgKurz;
    X_Blob m_tecBlob, m_bild;
    bool m_leseModus = false;
    // A template confirmed as it came is no change.
    T_ALU_Gehalten<std::pair<X_Blob, X_Blob>> m_vorlage{*this, [this] { return std::pair{m_tecBlob, m_bild}; }};
    // The fields as the tab read them: a text typed and typed back, a box ticked and unticked,
    // is no change.
    T_ALU_Gehalten<std::vector<T_LStringW>> m_felder{
        *this, [this] { return ALU_Gezeigt(*this, {ID_KURZBEZ, ID_BEZEICHNUNG, ID_AKTIV, ID_ONLINE}); }, {ID_KURZBEZ, ID_BEZEICHNUNG, ID_AKTIV, ID_ONLINE}};
};

PX_NAMED_VIEW(T_Pac_View_ALU_FalzkzBearbeiten, T_ALU_FalzkzAllgView, false);
class T_Pac_Ctrl_ALU_FalzkzBearbeiten : public T_ALU_ModelCtrl<T_ALU_FalzModel, T_Uc_ALU_Falzkennzeichen> {
    PX_CLASS(T_Pac_Ctrl_ALU_FalzkzBearbeiten)
public:
    using T_ALU_ModelCtrl::T_ALU_ModelCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool PreDispatchCommand(int id) override;
    PX_HOOKS(ValidateData, SaveData, RejectData)
};
PX_NAMED_PAGE(T_Pac_ALU_FalzkzBearbeiten, T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzBearbeiten, T_Pac_Ctrl_ALU_FalzkzBearbeiten);

PX_NAMED_VIEW(T_Pac_View_ALU_FalzkzAnlegen, T_ALU_FalzkzAllgView, true);
class T_Pac_Ctrl_ALU_FalzkzAnlegen : public T_ALU_ModelCtrl<T_ALU_FalzModel, T_Uc_ALU_Falzkennzeichen> {
    PX_CLASS(T_Pac_Ctrl_ALU_FalzkzAnlegen)
public:
    using T_ALU_ModelCtrl::T_ALU_ModelCtrl;
    PX_HOOKS(ValidateData, SaveData)
    void OnChoose_3DVorlage();
};
class T_Pac_ALU_FalzkzAnlegen
    : public T_ALU_Agent<T_Uc_ALU_Falzkennzeichen, T_Pac_View_ALU_FalzkzAnlegen, T_Pac_Ctrl_ALU_FalzkzAnlegen, 0> {
    PX_CLASS(T_Pac_ALU_FalzkzAnlegen)
public:
    T_Pac_ALU_FalzkzAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe);
    ~T_Pac_ALU_FalzkzAnlegen() override;
    T_LStringW GebeKurzbezeichnung() const { return m_modell ? m_modell->GetKurzbezeichnung_Allg() : T_LStringW(); }

private:
    std::unique_ptr<T_ALU_FalzModel> m_modell;
};

// ---- save as (the kit's one-field dialog)

class T_Pac_View_ALU_FalzkzSaveAs : public T_ALU_SaveAsView {
    PX_CLASS(T_Pac_View_ALU_FalzkzSaveAs)
public:
    using T_ALU_SaveAsView::T_ALU_SaveAsView;
    // The save-as panel of price groups, discount groups and glazing tables.
    bool Create() override;
};
PX_NAMED(T_Pac_Ctrl_ALU_FalzkzSaveAs, T_ALU_SaveAsCtrl);
class T_Pac_ALU_FalzkzSaveAs : public T_ALU_SaveAsAgent<T_Pac_View_ALU_FalzkzSaveAs, T_Pac_Ctrl_ALU_FalzkzSaveAs> {
    PX_CLASS(T_Pac_ALU_FalzkzSaveAs)
public:
    T_Pac_ALU_FalzkzSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

T_Pac_Basis* ALU_CreateFalzkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateFalzkzDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);

#pragma once
#include "module/profiles/editor/AllgTab.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/Gehalten.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

class T_Pac_View_ALU_GlasleisteDichtBearb;
class T_Pac_Ctrl_ALU_GlasleisteDichtBearb;

// The general tab of the simple profile kinds (glazing beads, seals, additional profiles and
// articles, connector and roller-shutter profiles): master fields and the base variant's codes
// and print text.
PX_PROFIL_TAB(T_Pac_ALU_GlasleisteDichtBearb, T_Pac_View_ALU_GlasleisteDichtBearb, T_Pac_Ctrl_ALU_GlasleisteDichtBearb);

class T_Pac_Ctrl_ALU_GlasleisteDichtBearb : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_GlasleisteDichtBearb)
public:
    T_Pac_Ctrl_ALU_GlasleisteDichtBearb(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                        T_Pac_View_ALU_GlasleisteDichtBearb* view, T_Pac_Basis* pac);
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData, RejectData, RefreshData)
    void OnEdit_3DVorlage(T_Event& e);
    bool IsInValid() const { return !m_ucProfil || !m_viewEinfach || !m_modelProfil; }
    void Destroy() { m_ucProfil = nullptr; m_viewEinfach = nullptr; m_modelProfil = nullptr; }

private:
    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_Pac_View_ALU_GlasleisteDichtBearb* m_viewEinfach;
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
};

class T_Pac_View_ALU_GlasleisteDichtBearb : public T_ALU_ViewBasis, public T_ALU_AllgTabVorlage {
    PX_CLASS(T_Pac_View_ALU_GlasleisteDichtBearb)
public:
    enum {
        ID_KURZBEZ = 3, ID_BEZEICHNUNG = 5, ID_AKTIV = 6, ID_BILD = 7, ID_ONLINE = 9, ID_KENNUNG = 11, ID_TYPNR = 15,
        ID_LABEL_GEWICHTSKLASSE = 16, ID_GEWICHTSKLASSE = 17, ID_3DVORLAGE = 18, ID_BESTELLCODE = 20, ID_EANCODE = 22,
        ID_DRUCKTEXT = 24, ID_LABEL_MENGENEINHEIT = 27, ID_MENGENEINHEIT = 28, ID_VERBINDERSET = 30, ID_OPTKALK = 31
    };
    T_Pac_View_ALU_GlasleisteDichtBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_GlasleisteDichtBearb() override;

    PX_HOOKS(Create, CreateMenuAndToolBar, RegisterEvents, InitEnumData, UpdateModelData, Refresh, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, Update)

    void ZeigeFelder();
    void ZeigeBild();
    T_LStringW GetKurzbezeichnung() const;
    void SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild);
    void SetContentChanged() { T_View_Basis::SetContentChanged(false); }
    void EntferneSkizze();
    void Bezeichnung_Aktualisieren();
    bool IsInValid() const { return !m_base || !m_modelProfil || !GetCtrl(); }

private:
    void OnChangeCheckBoxOptimierteKalkulation(T_Event& e);
    void OnChangeCheckBoxVerbinderSet(T_Event& e);
    void SetFormatAndValidator();
    bool IstVerbinder() const { return m_modelProfil && m_modelProfil->GetProfilArt() == 7; }

    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    bool m_felderFaellig = false;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
    // The tab's context menu; the simple profiles have no list to offer it on.
    std::unique_ptr<T_PopupMenu> m_contextMenu;
    // The template and picture the tab holds: a template confirmed as it came or a sketch
    // removed where there was none is no change.
    T_ALU_Gehalten<std::pair<X_Blob, X_Blob>> m_skizze{*this, [this] { return std::pair{m_vorlage, m_bild}; }};
};

#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/ChildList.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/MultiLanguageText.h"

class T_Pac_View_ALU_Profilvariante;
class T_Pac_Ctrl_ALU_Profilvariante;
using T_ALU_VarianteElement = T_ALU_Element<T_Velmar_ProfilVariante>;

// The dialog that creates or edits one variant of the profile the shared model holds: the
// variant the caller chose with SetIndexProfilvariante (a new or duplicated one prepared at the
// end of the list). It works on a copy of the variant held by its key, so a reload of the model
// under the open dialog cannot leave it on a freed record; its two lists (compound components,
// Ix values) change that copy at once. Confirming writes the copy into the variant and the whole
// profile; cancelling leaves the variant, the profile's names and its sketch as they were.
// The base variant stands for the profile: its short name, designation and picture are the
// profile's.
class T_Pac_ALU_Profilvariante : public T_ALU_TabAgent<T_Pac_View_ALU_Profilvariante, T_Pac_Ctrl_ALU_Profilvariante,
                                                       ALU_Tab::Befehle | ALU_Tab::Menue, T_Pac_ALU_Profilvariante> {
    PX_CLASS(T_Pac_ALU_Profilvariante)
public:
    T_Pac_ALU_Profilvariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplizieren, bool neu);
    // True when the dialog was confirmed and the profile written.
    bool Start() override;
    bool IsNeu() const { return m_neu; }
    bool IstNeuanlegen() const { return m_neu && !m_duplizieren; }
    // The variant the dialog edits.
    T_ALU_VarianteElement& GetProfilvariante() { return m_element; }
    bool IsDuplikat() const { return m_duplizieren; }
    bool IsBasis() const { return m_basis; }
    T_ALU_VarianteElement& Element() { return m_element; }

private:
    bool m_duplizieren, m_neu, m_basis = false;
    T_ALU_VarianteElement m_element;
};

class T_Pac_Ctrl_ALU_Profilvariante : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Profilvariante)
public:
    enum {
        CMD_VK_NEU = 1200, CMD_VK_LOESCHEN = 1201, CMD_VK_BEARBEITEN = 1202, CMD_VK_HOCH = 1203, CMD_VK_RUNTER = 1204,
        CMD_VK_DUPLIZIEREN = 1288, CMD_IX_NEU = 1363, CMD_IX_BEARBEITEN = 1210, CMD_IX_LOESCHEN = 1364
    };
    T_Pac_Ctrl_ALU_Profilvariante(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_Profilvariante* view,
                                  T_Pac_ALU_Profilvariante* pac);
    PX_HOOKS(ValidateData, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid(); }
    void DispatchCommand(int id, bool& handled, bool changed) override;
    bool IsGeschrieben() const { return m_geschrieben; }
    bool IsInValid() const { return !m_modelProfil || !m_viewVar; }

    void Edit_3DVorlage();
    void OnChooseWert(int row);
    // The choose buttons of the four condition rows.
    void OnChooseEdit0(T_Event&) { OnChooseWert(0); }
    void OnChooseEdit1(T_Event&) { OnChooseWert(1); }
    void OnChooseEdit2(T_Event&) { OnChooseWert(2); }
    void OnChooseEdit3(T_Event&) { OnChooseWert(3); }

    void OnCmd_IxWerte_Anlegen();
    void OnCmd_IxWerte_Bearbeiten();
    void OnCmd_IxWerte_Loeschen();
    void OnCmd_Verbundkomponente_Anlegen();
    void OnCmd_Verbundkomponente_Bearbeiten();
    void OnCmd_Verbundkomponente_Duplizieren(bool& changed);
    void OnCmd_Verbundkomponente_Loeschen();
    void OnCmd_MoveElement(bool up, bool& changed);

private:
    T_Velmar_ProfilVariante& Variante() { return m_agent->Element().Draft(); }
    void StelleProfilHer();
    // The Ix value dialog on the value at index (-1 a new one); true when confirmed.
    bool StarteIxWert(int index);

    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_Pac_View_ALU_Profilvariante* m_viewVar;
    T_Pac_ALU_Profilvariante* m_agent;
    // What the profile was when the dialog opened: the base variant writes into it.
    X_Blob m_vorlage, m_bild;
    T_LStringW m_kurzbez, m_bezeichnung;
    bool m_geschrieben = false;
};

class T_Pac_View_ALU_Profilvariante : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Profilvariante)
public:
    enum {
        ID_KURZBEZ = 36, ID_BEZEICHNUNG = 2, ID_BESTELLCODE = 31, ID_EANCODE = 33, ID_DRUCKTEXT = 4, ID_LIEFERVARIANTE = 28,
        ID_DAEMMZONE = 45, ID_KOMPONENTEN = 24, ID_IXWERTE = 48, ID_BILD = 29, ID_SKIZZE = 34, ID_VK_TITEL = 22, ID_VK_RAHMEN = 23
    };
    // The four condition rows: label, operator box and value button.
    static constexpr int kZeilen = 4;
    static constexpr int kLabel[kZeilen] = {7, 8, 9, 25}, kOperator[kZeilen] = {16, 17, 18, 26},
                         kWert[kZeilen] = {40, 41, 42, 43};

    T_Pac_View_ALU_Profilvariante(T_Pac_ALU_Profilvariante* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, Refresh)
    // The fields go into the variant only when the dialog is saved (UpdateCheckModelData).
    void UpdateModelData() override {}
    PX_HOOKS(SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)

    T_LStringW GetKurzBezeichnung() const;
    const T_LStringW& GetOrigKurzBez() const { return m_origKurzbez; }
    T_LStringW GetBedingungsAttribut(int row) const;
    void SetzeChooseEdit(int row, const T_LStringW& text, const T_LStringW& basisKey);
    // The base key of the value a condition row shows (empty: none).
    T_LStringW GibBasisKey(int row) const { return row >= 0 && row < kZeilen ? m_basisKey[row] : T_LStringW(); }
    // Writes the dialog's fields into the variant's copy (and, for the base variant, the
    // profile's names and picture into the model).
    void UpdateCheckModelData();

    bool GibIndexForSelektItem(int& index) const;
    bool GibIndexForSelektItemIxWert(int& index) const;
    T_ListItemList GibSelektItemListe() const;
    T_ListItemList GibSelektItemListeIxWerte() const;
    // Whether the user chose in the shown component list after the Ix rows (never the keyboard
    // focus: the button that runs a command takes it).
    bool HasProfilkomponentenListeTheFocus() const;
    void ListeFuellen();
    void ListeFuellenIxWerte();
    void SelektNeuesItem();
    void SelektNeuesItemIxWert(int stuetzweite);
    void SetzeSelektItem(int index);
    void SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild);
    const X_Blob& GetT3TecBlob() const { return m_vorlage; }
    const X_Blob& GetBild() const { return m_bild; }
    T_LStringW GetTextLage(int lage) const;
    T_ListView* GetKomponentenListe() const { return m_komponenten; }
    T_ListView* GetIxListe() const { return m_ixWerte; }
    // The compound components of the variant's copy, on the kit's child list.
    T_ALU_ChildList<T_Velmar_VerbundKomponente>& Komponenten() { return m_vk; }

private:
    T_ALU_ChildListArt<T_Velmar_VerbundKomponente> KomponentenArt();
    T_Velmar_ProfilVariante& Variante() { return m_agent->Element().Draft(); }
    bool ZweiFarbig() const { return m_farbkennzeichen == 1; }
    void ZeigeControls();
    void ZeigeBedingungen();
    void ZeigeBild();

    T_Pac_ALU_Profilvariante* m_agent;
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    T_ListView* m_komponenten = nullptr;
    T_ListView* m_ixWerte = nullptr;
    T_LStringW m_basisKey[kZeilen];
    X_Blob m_vorlage, m_bild;
    int m_farbkennzeichen = 0;
    T_LStringW m_origKurzbez;
    bool m_gefuellt = false;
    T_ALU_VectorRows<T_Velmar_VerbundKomponente> m_vkRows;
    T_ALU_ChildList<T_Velmar_VerbundKomponente> m_vk;
};

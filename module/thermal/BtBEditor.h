#pragma once
#include "platform/business/thermal/BtBDiagramm.h"
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_UfBtbDiagrammEdit;
class T_Pac_Ctrl_ALU_UfBtbDiagrammEdit;

// The dialog of one Bt/B diagram, new or stored, of the context the list set on the use case.
class T_Pac_ALU_UfBtbDiagrammEdit : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_UfBtbDiagrammEdit)
public:
    T_Pac_ALU_UfBtbDiagrammEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id, const bool& isNew, const int& art);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    // The diagram the dialog wrote.
    T_ID GetCurrrentItemID() const { return m_model ? m_model->GetCurrentItemID() : T_ID(); }
    T_Pac_View_ALU_UfBtbDiagrammEdit* GetView() const;

private:
    T_Uc_ALU_UfBtBDiagramm* m_uc = nullptr;
    T_Pac_Model_ALU_UfBtBDiagramm* m_model = nullptr;
};

class T_Pac_View_ALU_UfBtbDiagrammEdit : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_UfBtbDiagrammEdit)
public:
    enum {
        ID_ZONE1_TEXT = 4, ID_BEZ = 5, ID_KURZBEZ = 6, ID_DICHTSYS_TEXT = 8, ID_DICHTSYS_TEXT2 = 9, ID_ZONE2_TEXT = 14,
        ID_DICHTSYS = 15, ID_VERGLKENNUNG = 16, ID_FAKTOR = 17, ID_KONSTANTE = 20, ID_ZONE1 = 21, ID_ZONE2 = 22
    };
    T_Pac_View_ALU_UfBtbDiagrammEdit(T_Pac_Basis* pac, T_Pac_Model_ALU_UfBtBDiagramm* model, T_WidgetContainer* base, const T_ID& id,
                                     const bool& isNew, const int& art);
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_UFBTBDIAGRAMM"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_UFBTBDIAGRAMM"); }
    PX_HOOKS(SetFocusOnPacWidget, SetPacWidgetAccessState)
    void UpdateCommand(int, bool& handled, bool& enabled) override { handled = enabled = false; }
    bool SetFormatAndValidator();
    void SetValidator(std::shared_ptr<T_Validator> validator, T_Edit* edit);
    T_LStringW GetKurzbezeichnung() const;
    bool IsInValid() const { return !m_modell || !m_ctrl; }

private:
    // Selects the box's row of that value; a value no row carries gets a row of its own, so
    // that a save keeps it.
    void ZeigeWert(T_ComboBox* box, int64_t wert);
    // The second zone and the seal system do not apply to the kind.
    bool Verdeckt() const { return ALU_BtB::GueltigeArt(m_art) && !ALU_BtB::ArtVon(m_art).zweiteZone; }
    double Zahl(int id) const;
    T_Pac_Model_ALU_UfBtBDiagramm* m_modell;
    T_ID m_id;
    bool m_neu;
    int m_art;
    T_ComboBox* m_verglKennung = nullptr;
    T_ComboBox* m_dichtSys = nullptr;
    T_ComboBox* m_zone1 = nullptr;
    T_ComboBox* m_zone2 = nullptr;
};

class T_Pac_Ctrl_ALU_UfBtbDiagrammEdit : public T_ALU_Ctrl<T_Pac_Model_ALU_UfBtBDiagramm, T_Uc_ALU_UfBtBDiagramm> {
    PX_CLASS(T_Pac_Ctrl_ALU_UfBtbDiagrammEdit)
public:
    T_Pac_Ctrl_ALU_UfBtbDiagrammEdit(T_Uc_ALU_UfBtBDiagramm* uc, T_Pac_Model_ALU_UfBtBDiagramm* model, T_Pac_View_ALU_UfBtbDiagrammEdit* view,
                                     T_Pac_Basis* pac, const bool& isNew, const int& art)
        : T_ALU_Ctrl(uc, model, view, pac), m_sicht(view), m_neu(isNew), m_art(art) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }

private:
    T_Pac_View_ALU_UfBtbDiagrammEdit* m_sicht;
    bool m_neu;
    int m_art;
};

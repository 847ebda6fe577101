#pragma once
#include "platform/business/shell/SaveAsModel.h"
#include "platform/settings/UserSettings.h"
#include <functional>

class T_Pac_View_ALU_SaveAs;
class T_Pac_Ctrl_ALU_SaveAs;

// The generic save-as dialog: asks for the short name and description of a copy. The caller
// owns the parameter model and judges the answers itself.
class T_Pac_ALU_SaveAs : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SaveAs)
public:
    T_Pac_ALU_SaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_SaveAs* model);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_Pac_View_ALU_SaveAs* GetView() const { return m_viewSaveAs; }
private:
    T_Pac_View_ALU_SaveAs* m_viewSaveAs = nullptr;
    T_Pac_Ctrl_ALU_SaveAs* m_ctrlSaveAs = nullptr;
};

class T_Pac_View_ALU_SaveAs : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SaveAs)
public:
    enum { ID_KURZBEZ = 3, ID_BEZ = 4 };
    T_Pac_View_ALU_SaveAs(T_Pac_Model_ALU_SaveAs* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, Refresh, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData, Update)
    bool IsInValid() const { return !m_base || !m_saveAsModel || !GetCtrl(); }
private:
    T_Pac_Model_ALU_SaveAs* m_saveAsModel;
};

class T_Pac_Ctrl_ALU_SaveAs : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_SaveAs)
public:
    T_Pac_Ctrl_ALU_SaveAs(T_Pac_Model_ALU_SaveAs* model, T_Pac_View_ALU_SaveAs* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_saveAsModel(model) {}
    // Shows the description the caller set.
    bool DoAfterStart() override;
    // The caller's check of the trimmed short name (it tells the user why it refuses): a refused
    // name keeps the dialog open with the short name focused.
    void SetCheck(std::function<bool(const T_LStringW&)> check) { m_check = std::move(check); }
    bool ValidateData() override;
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override { return true; }
    bool RefreshData() override { return !IsInValid() && m_saveAsModel->ReloadData(); }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool IsInValid() const { return !m_view || !m_saveAsModel; }
private:
    T_Pac_Model_ALU_SaveAs* m_saveAsModel;
    std::function<bool(const T_LStringW&)> m_check;
};

// The caller's side of the dialog: runs it under the dialog key with the source's short name
// and an empty description; true when the user confirmed (the texts come back as typed). A
// check refuses a short name while the dialog stays open.
bool ALU_RunSaveAsDialog(const T_LStringW& dialogKey, const T_LStringW& sourceShortName,
                         T_LStringW& newShortName, T_LStringW& newDescription,
                         std::function<bool(const T_LStringW&)> check = {});

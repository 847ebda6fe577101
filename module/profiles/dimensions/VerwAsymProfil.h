#pragma once
#include "platform/business/profiles/VerwAsymProfil.h"
#include "platform/framework/Component.h"
#include "platform/widgets/Grid.h"

class T_Pac_View_ALU_VerwAsymProfil;

// The usage variant of an asymmetric profile: a modal grid of pictures and texts, seven variants
// for mullions and transoms, three for the other asymmetric profiles. The chosen row and its
// usage text go to the caller's model.
class T_Pac_ALU_VerwAsymProfil : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_VerwAsymProfil)
public:
    T_Pac_ALU_VerwAsymProfil(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_VerwAsymProfil* model, bool kaempfer);
    ~T_Pac_ALU_VerwAsymProfil() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    void Destroy() override { m_asym = nullptr; }
private:
    T_Pac_Model_ALU_VerwAsymProfil* m_asym;
};

class T_Pac_Ctrl_ALU_VerwAsymProfil : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_VerwAsymProfil)
public:
    T_Pac_Ctrl_ALU_VerwAsymProfil(T_Pac_Model_ALU_VerwAsymProfil* model, T_View_Basis* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_asym(model) {}
    bool PreDispatchCommand(int) override { return true; }
    bool ValidateData() override { return m_asym && m_asym->ValidateData(); }
private:
    T_Pac_Model_ALU_VerwAsymProfil* m_asym;
};

class T_Pac_View_ALU_VerwAsymProfil : public T_View_Basis {
    PX_CLASS(T_Pac_View_ALU_VerwAsymProfil)
public:
    enum { ID_GRID = 1 };
    T_Pac_View_ALU_VerwAsymProfil(T_Pac_Basis* pac, T_Pac_Model_ALU_VerwAsymProfil* model, T_WidgetContainer* base, bool kaempfer);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UpdateModelData)
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_asym) Refresh();
    }
    T_GridWidget* GetGrid() const { return Get<T_GridWidget>(ID_GRID); }
    // A double click confirms the dialog with the row selected then.
    void OnEventGridviewDblClicked(T_Event& e);
private:
    T_Pac_Model_ALU_VerwAsymProfil* m_asym;
    bool m_kaempfer;
};

// The usage-variant tables of the callers: row r of the grid is usage index r - 1.
namespace ALU_VerwAsym {
// Text keys and picture keys of the variants (7 for mullions and transoms, 3 else).
const std::vector<const wchar_t*>& Namen(bool kaempfer);
const std::vector<const wchar_t*>& Bilder(bool kaempfer);
}  // namespace ALU_VerwAsym

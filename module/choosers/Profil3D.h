#pragma once
#include "module/choosers/ListenSplitbar.h"
#include "platform/business/profiles/ProfileAllg.h"

class T_Pac_View_ALU_Auswahl3DProfil;
class T_Pac_View_ALU_Profil3DAuswahl;

// The profile list of the 3D profile chooser: the profiles of selection code 10, filtered by
// the search pattern, several rows selectable.
class T_Pac_ALU_Auswahl3DProfil : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Auswahl3DProfil)
public:
    T_Pac_ALU_Auswahl3DProfil(T_PacRunMode* runMode, T_Pac_Basis* parent, int auswahl);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_WidgetContainer* GetPacBaseWidget(int) { return nullptr; }
    T_Pac_View_ALU_Auswahl3DProfil* GetView() const { return m_view3D; }
private:
    T_Uc_ALU_Listen* m_uc = nullptr;
    T_Pac_Model_ALU_Listen* m_model = nullptr;
    T_Pac_View_ALU_Auswahl3DProfil* m_view3D = nullptr;
};

class T_Pac_View_ALU_Auswahl3DProfil : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Auswahl3DProfil)
public:
    enum { ID_LISTE = 1 };
    T_Pac_View_ALU_Auswahl3DProfil(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, int auswahl, T_Pac_Basis* pac);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UnRegisterEvents, LoadUserData, SaveUserData, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void ListeFuellen();
    T_ListView* GetListView() const { return m_liste; }
private:
    T_Pac_Model_ALU_Listen* m_listenModel;
    T_ListView* m_liste = nullptr;
    int m_auswahl;
    int m_sortierung = 1;
    T_LStringW m_suchmuster;
};

class T_Pac_Ctrl_ALU_Auswahl3DProfil : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Auswahl3DProfil)
public:
    T_Pac_Ctrl_ALU_Auswahl3DProfil(T_Uc_ALU_Listen* uc, T_Pac_Model_ALU_Listen* model, T_View_Basis* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_listenModel(model) {}
    bool PreDispatchCommand(int) override { return true; }
    bool RefreshData() override { return !IsInValid() && m_listenModel->ReloadData(); }
    bool RejectData() override;
    bool SaveData() override { return !IsInValid(); }
    bool IsInValid() const { return !m_uc || !m_view; }
private:
    T_Pac_Model_ALU_Listen* m_listenModel;
};

// The 3D profile chooser: the split-bar chooser's dialog with the search half and the 3D
// profile list; the result is the list of chosen profiles' identifiers.
class T_Pac_ALU_3DProfilSplit : public T_ALU_SplitChooser {
    PX_CLASS(T_Pac_ALU_3DProfilSplit)
public:
    T_Pac_ALU_3DProfilSplit(T_PacRunMode* runMode, T_Pac_Basis* parent, int auswahl);
    ~T_Pac_ALU_3DProfilSplit() override { Schliesse(); }
    bool InitSubPacs() override;
    // The chooser model's selection, owned by the model; null when none was taken.
    T_Kid_Array* GetSelected_KID_Array() const { return m_model ? m_model->GetAuswahl3D() : nullptr; }
    void DeleteAuswahl3D() { if (m_model) m_model->DeleteAuswahl3D(); }
    T_Pac_ALU_Auswahl3DProfil* GetListe() const { return m_liste; }
private:
    int m_auswahl;
    T_Pac_ALU_Auswahl3DProfil* m_liste = nullptr;
};

// The dialog view and controller of the 3D chooser are those of the split-bar chooser; only
// the confirmation differs (it closes without a chosen row).
class T_Pac_View_ALU_3DProfilSplit : public T_Pac_View_ALU_ListenSplitbar {
    PX_CLASS(T_Pac_View_ALU_3DProfilSplit)
public:
    using T_Pac_View_ALU_ListenSplitbar::T_Pac_View_ALU_ListenSplitbar;
};
class T_Pac_Ctrl_ALU_3DProfilSplit : public T_Pac_Ctrl_ALU_ListenSplitbar {
    PX_CLASS(T_Pac_Ctrl_ALU_3DProfilSplit)
public:
    T_Pac_Ctrl_ALU_3DProfilSplit(T_Uc_ALU_Listen* uc, T_Pac_Model_ALU_Listen* model, T_Pac_View_ALU_ListenSplitbar* view, T_Pac_Basis* pac)
        : T_Pac_Ctrl_ALU_ListenSplitbar(uc, model, view, pac, false) {}
};

// The page that collects a 3D profile selection: kind, number, designation and width of each
// chosen profile; add (1206) opens the 3D chooser, remove (1207) drops the selected rows.
class T_Pac_ALU_Profil3DAuswahl : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Profil3DAuswahl)
public:
    T_Pac_ALU_Profil3DAuswahl(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_Pac_View_ALU_Profil3DAuswahl* GetView() const { return m_view3D; }
private:
    T_Uc_ALU_ProfileAllg* m_uc = nullptr;
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
    T_Pac_View_ALU_Profil3DAuswahl* m_view3D = nullptr;
};

class T_Pac_View_ALU_Profil3DAuswahl : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Profil3DAuswahl)
public:
    enum { ID_LISTE = 1, ID_HINZU = 2, ID_ENTFERNEN = 3, CMD_HINZU = 1206, CMD_ENTFERNEN = 1207 };
    T_Pac_View_ALU_Profil3DAuswahl(T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, T_Pac_Basis* pac);
    PX_HOOKS(Create, InitEnumData, CreatePacCommands, CreateMenuAndToolBar, LoadUserData, SaveUserData, SetFocusOnPacWidget, UpdateCommand)
    void Items_Hinzufuegen(const T_Kid_Array& ids);
    void Items_Entfernen();
    T_ListView* GetListView() const { return m_liste; }
private:
    T_Pac_Model_ALU_ProfAllg* m_profModel;
    T_ListView* m_liste = nullptr;
    int m_zeilen = 0;
};

class T_Pac_Ctrl_ALU_Profil3DAuswahl : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Profil3DAuswahl)
public:
    T_Pac_Ctrl_ALU_Profil3DAuswahl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_Profil3DAuswahl* view,
                                   T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_view3D(view) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    void Add_Profile();
    void Entferne_Profile();
private:
    T_Pac_View_ALU_Profil3DAuswahl* m_view3D;
};

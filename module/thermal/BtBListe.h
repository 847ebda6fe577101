#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/business/thermal/BtBDiagramm.h"
#include "platform/framework/Component.h"
#include "platform/kit/ListPage.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_ListeUfBtBDiagramm;
class T_Pac_Ctrl_ALU_ListeUfBtBDiagramm;

// The Bt/B diagrams of the active series, one kind at a time: the tree's kind codes choose the
// kind, its header and columns; "236" creates a diagram of the kind shown.
class T_Pac_ALU_ListeUfBtBDiagramm : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ListeUfBtBDiagramm)
public:
    T_Pac_ALU_ListeUfBtBDiagramm(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_Pac_View_ALU_ListeUfBtBDiagramm* GetView() const;
    T_Pac_Ctrl_ALU_ListeUfBtBDiagramm* GetCtrl() const;
};

class T_Pac_View_ALU_ListeUfBtBDiagramm : public T_ALU_ListenView {
    PX_CLASS(T_Pac_View_ALU_ListeUfBtBDiagramm)
public:
    enum { ID_BEARBEITEN = 1, ID_LOESCHEN = 2, ID_NEU = 3, ID_TITEL = 4, ID_LISTE = 5, ID_DUPLIZIEREN = 6 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_DUPLIZIEREN = 1212, CMD_BERICHT = 50450 };
    enum { SP_KURZBEZ, SP_BEZ, SP_ZONE1, SP_ZONE2, SP_DICHTSYS, SP_VERGLKENNUNG };

    T_Pac_View_ALU_ListeUfBtBDiagramm(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreateMenuAndToolBar, CreateContextMenu, LoadUserData, Update, UpdateCommand)

    void ListViewSpaltenAnpassen();
    // Reads the kind's diagrams again and selects the row of id (empty: the first row).
    void ListeFuellen(T_ID id);
    // -1 until the first kind code arrived.
    int GetUfBtBDiagrammArt() const { return m_art; }
    bool GetIDFuerSelektItem(T_ID& id) const;
    bool GibSelektItemIDs(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }
    bool IsInValid() const { return !m_model || !m_ctrl; }

private:
    int m_art = -1;
};

class T_Pac_Ctrl_ALU_ListeUfBtBDiagramm : public T_ALU_ListenCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeUfBtBDiagramm)
public:
    T_Pac_Ctrl_ALU_ListeUfBtBDiagramm(T_Uc_ALU_Pexum* uc, T_Pac_View_ALU_ListeUfBtBDiagramm* view, T_Pac_Basis* pac);
    void Update(T_Observable* source, IMvcMsg* msg) override;

    void OnCmd_NewUfBtBDiagramm();
    void OnCmd_EditUfBtBDiagramm();
    void OnCmd_KillUfBtBDiagramm();
    void OnCmd_DublicateUfBtBDiagramm();
    bool OnCmd_GenerateReport(bool& second);

private:
    // Gives the Bt/B use case the active profile group and series.
    T_Uc_ALU_UfBtBDiagramm* UseCaseVorbereiten();
    T_Pac_View_ALU_ListeUfBtBDiagramm* m_liste;
};

// The active profile group and series of the main model, as keys.
void ALU_BtBKontext(T_Pac_Model_ALU_Pexum& main, T_ID& profilgruppe, T_ID& serie);

T_Pac_Basis* ALU_CreateListeUfBtBDiagramm(T_PacRunMode* runMode, T_Pac_Basis* parent);

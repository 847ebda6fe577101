#pragma once
#include "module/thermal/UfKombiArten.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Component.h"
#include "platform/kit/ListPage.h"
#include "platform/settings/UserSettings.h"
#include <functional>

// The list of a series' Uf profile combinations of one kind, on the right beside the selection
// tree: the kind comes with the code the tree sends for its node, the columns follow the kind's
// lists. New, edit, delete and report; duplicate where a dialog for it is installed.
class T_Pac_View_ALU_ListeUfProfilkombination : public T_ALU_ListenView {
    PX_CLASS(T_Pac_View_ALU_ListeUfProfilkombination)
public:
    enum { ID_BEARBEITEN = 1, ID_LOESCHEN = 2, ID_NEU = 3, ID_TITEL = 4, ID_LISTE = 5, ID_DUPLIZIEREN = 6 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_DUPLIZIEREN = 1212, CMD_BERICHT = 50450 };

    T_Pac_View_ALU_ListeUfProfilkombination(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreateMenuAndToolBar, LoadUserData, Update, UpdateCommand)

    // The kind shown; -1 until the tree first names one.
    int GetUfProfilkombinationArt() const { return m_kind; }
    void ListViewSpaltenAnpassen();
    // Refills the rows for the active series and selects the row of that key, or the first.
    void ListeFuellen(T_ID select);
    bool GetIDFuerSelektItem(T_ID& id) const;
    bool GibSelektItemIDs(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }
    // The context of the active series: its profile group and its key.
    void Kontext(T_ID& gruppe, T_ID& serie) const;

private:
    int m_kind = -1;
};

class T_Pac_Ctrl_ALU_ListeUfProfilkombination : public T_ALU_ListenCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeUfProfilkombination)
public:
    // The duplicate dialog of a combination (kind and source given); true with the copy's key.
    using Duplizieren = std::function<bool(T_Pac_Basis* parent, const T_ID& quelle, int kind, T_ID& kopie)>;
    static void SetDuplizieren(Duplizieren d);
    static bool KannDuplizieren();

    T_Pac_Ctrl_ALU_ListeUfProfilkombination(T_Uc_ALU_Pexum* uc, T_Pac_View_ALU_ListeUfProfilkombination* view, T_Pac_Basis* pac);
    PX_HOOKS(Update)

    void OnCmd_NewUfProfilkombination();
    void OnCmd_EditUfProfilkombination();
    void OnCmd_KillUfProfilkombination();
    void OnCmd_DublicateUfProfilkombination();
    bool OnCmd_GenerateReport() { return m_liste && m_liste->ContentToReport(); }

    // The kinds' own handlers: the editor of that kind for a new or the selected combination.
    void OnCmd_New_Rahmen_FIB() { Neu(0); }
    void OnCmd_Edit_Rahmen_FIB() { Bearbeiten(0); }
    void OnCmd_New_Rahmen_Fluegel() { Neu(1); }
    void OnCmd_Edit_Rahmen_Fluegel() { Bearbeiten(1); }
    void OnCmd_New_Aufd_Rahmen_FIB() { Neu(2); }
    void OnCmd_Edit_Aufd_Rahmen_FIB() { Bearbeiten(2); }
    void OnCmd_New_Aufd_Rahmen_Fluegel() { Neu(3); }
    void OnCmd_Edit_Aufd_Rahmen_Fluegel() { Bearbeiten(3); }
    void OnCmd_New_Fluegel_PfoRieg_Fluegel() { Neu(4); }
    void OnCmd_Edit_Fluegel_PfoRieg_Fluegel() { Bearbeiten(4); }
    void OnCmd_New_FIB_PfoRieg_FIB() { Neu(5); }
    void OnCmd_Edit_FIB_PfoRieg_FIB() { Bearbeiten(5); }
    void OnCmd_New_FIB_PfoRieg_Fluegel() { Neu(6); }
    void OnCmd_Edit_FIB_PfoRieg_Fluegel() { Bearbeiten(6); }
    void OnCmd_New_Fluegel_Stulp_Fluegel() { Neu(7); }
    void OnCmd_Edit_Fluegel_Stulp_Fluegel() { Bearbeiten(7); }
    void OnCmd_New_Sprosse() { Neu(8); }
    void OnCmd_Edit_Sprosse() { Bearbeiten(8); }
    void OnCmd_New_Kopplung() { Neu(9); }
    void OnCmd_Edit_Kopplung() { Bearbeiten(9); }

private:
    void Neu(int kind);
    void Bearbeiten(int kind);
    // Sets the active series' context on the combination use case.
    T_Uc_ALU_UfProfilkombination* KontextSetzen();
    T_Pac_View_ALU_ListeUfProfilkombination* m_liste;
};

class T_Pac_ALU_ListeUfProfilkombination : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ListeUfProfilkombination)
public:
    T_Pac_ALU_ListeUfProfilkombination(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_Pac_View_ALU_ListeUfProfilkombination* GetView() const;
};

T_Pac_Basis* ALU_CreateListeUfProfilkombination(T_PacRunMode* runMode, T_Pac_Basis* parent);

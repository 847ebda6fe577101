#pragma once
#include "platform/business/choosers/Listen.h"
#include "platform/kit/LangeListe.h"
#include "platform/runtime/RegExp.h"
#include <functional>
#include <optional>
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_XListen;
class T_Pac_Ctrl_ALU_XListen;

// The list half of the split-bar chooser: one list filled by list kind from the chooser model,
// narrowed by the model's search pattern; keeps the confirmed row.
class T_Pac_ALU_XListen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_XListen)
public:
    T_Pac_ALU_XListen(T_PacRunMode* runMode, T_Pac_Basis* parent, int filter, int listenart, const T_ID& id1,
                      const T_ID& id2, const T_LStringW& text, const bool& aktiv);
    T_LStringW GetNewKurzbez() const;
    T_LStringW GetNewBezeichnung() const;
    T_LStringW GetNewBasiskey() const;
    T_ID GetSelectID() const;
    void SetHersteller(const T_LStringW& hersteller);
    // The row the caller holds (a null id: the no-entry row): the list opens on it, or on no row
    // when it lists none such.
    void SetGehalten(const T_ID& id);
    // The same by a column's text (a short name, a base key); an empty text: the no-entry row.
    void SetGehaltenText(int spalte, const T_LStringW& text);
    // A value the caller holds that no row can be: the list opens on no row.
    void SetGehaltenKeine();
    // The same by the short name the caller shows (the first column; empty or the no-entry
    // text: the no-entry row).
    void SetGehaltenKurzbez(const T_LStringW& kurzbez);
    T_ListItemList GetListProfilgruppeImportV6() const;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool Stop() override { return true; }
    void RegisterUseCase() {}
    bool IsInValid() const { return !m_uc || !m_model || !m_viewX || !m_ctrlX; }
    T_Pac_View_ALU_XListen* GetView() const { return m_viewX; }
private:
    T_Uc_ALU_Listen* m_uc = nullptr;
    T_Pac_Model_ALU_Listen* m_model = nullptr;
    T_Pac_View_ALU_XListen* m_viewX = nullptr;
    T_Pac_Ctrl_ALU_XListen* m_ctrlX = nullptr;
};

class T_Pac_View_ALU_XListen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_XListen)
public:
    enum { ID_LISTE = 1, CMD_REPORT = 50450 };
    T_Pac_View_ALU_XListen(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, int filter, int listenart, const T_ID& id1,
                           const T_ID& id2, const T_LStringW& text, const bool& aktiv, T_Pac_Basis* pac);
    PX_HOOKS(Create, InitEnumData, CreateMenuAndToolBar, RegisterEvents)
    // The list's context menu is taken and offers nothing.
    void OnEventItKontaktContextMenu(T_Event& e) { e.SetProcessed(); }
    PX_HOOKS(UnRegisterEvents, LoadUserData, SaveUserData, UpdateModelData, SetFocusOnPacWidget)
    // Choosing is no editing: the list takes input whatever the access state.
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(UpdateCommand, Update)
    bool CreateTableViewColumnDef() const { return !IsInValid(); }
    bool ContentToReport();
    void ListeFuellen();

    const T_LStringW& getKurzbez() const { return m_kurzbez; }
    const T_LStringW& getBezeichnung() const { return m_bezeichnung; }
    const T_LStringW& getBasiskey() const { return m_basiskey; }
    const T_ID& GetID() const { return m_id; }
    void SetHersteller(const T_LStringW& h) { m_hersteller = h; }
    void SetGehalten(const T_ID& id);
    void SetGehaltenText(int spalte, const T_LStringW& text);
    void SetGehaltenKeine();
    void SetGehaltenKurzbez(const T_LStringW& kurzbez);
    const T_ListItemList& GetListProfilgruppeImportV6() const { return m_importV6; }
    T_ListView* GetListView() const { return m_liste; }
    int GetListenart() const { return m_listenart; }
    bool IsInValid() const { return !m_listenModel || !GetCtrl(); }

private:
    // One row as the model gave it; the search pattern decides which are shown.
    struct Zeile {
        std::vector<T_LStringW> texte;
        T_ID id;
        bool gefiltert = true;
        int aktiv = -1;  // the active form: -1 none, 0 inactive, 1 active
    };
    // A long profile list as read on the thread, compactly.
    struct T_LangeQuelle;
    void QuelleLaden();
    // A long profile list: its first rows and the held row now, the rest read on a thread and
    // made in slices (false where it is short or nothing runs later). zeilen makes the shown rows
    // of the source.
    bool LangLaden(const std::function<T_ListItemList()>& zeilen);
    void LangFertig(bool ganz, const std::shared_ptr<const T_LangeQuelle>& quelle, const T_Error& err);
    void ZeileFuellen(const Zeile& z, int& index, const T_RegExp& muster, T_ListItemList& rows, const T_LStringW& ja,
                      const T_LStringW& nein) const;
    static T_ListItem Reihe(const Zeile& z, int index, const T_LStringW& ja, const T_LStringW& nein);
    Zeile ErsteZeile() const;
    // Whether the list's kind opens with the no-entry row.
    bool MitKeinEintrag() const;
    static Zeile ProfilZeile(const T_Velmar_ProfileAllg& r, bool aktiv, const T_LStringW& sprache);
    // The profile held, read and put after zeilen unless they have it.
    bool GehaltenesProfilDazu(IWorkSpace& ws, std::vector<Zeile>& zeilen, bool aktiv, const T_LStringW& sprache);
    // The row the kind selects at opening, among count rows.
    void VorgabeWaehlen(int count);
    std::vector<T_ID> GewaehlteIds() const;
    int SpaltenAnzahl() const;
    void LayoutKeys(T_LStringW& sizeKey, T_LStringW& layoutKey) const;
    static T_LStringW Druckentext(const std::vector<uint8_t>& blob, const T_LStringW& sprache);

    T_Pac_Model_ALU_Listen* m_listenModel;
    T_ListView* m_liste = nullptr;
    T_LStringW m_hersteller;
    T_LStringW m_kurzbez, m_bezeichnung, m_basiskey;
    int m_filter, m_listenart;
    T_ID m_id1, m_id2;
    T_LStringW m_text;
    T_ID m_id;
    bool m_aktiv;
    TST::AT_Sortierung m_sortierung = 1;
    T_ListItemList m_importV6;
    T_LStringW m_suchmuster;
    std::vector<Zeile> m_quelle;
    // A long list once it is in: its rows in place of m_quelle.
    std::shared_ptr<const T_LangeQuelle> m_lange;
    bool m_quelleGeladen = false;
    bool m_keineListe = false;  // the model returned no list (kind 19)
    // A long list is read on: m_quelle holds its first rows until the whole list is in.
    T_ALU_LangeListe m_lang;
    // The rows VorgabeWaehlen chose: while they are chosen, the user chose none.
    std::vector<T_ID> m_vorgabe;
    // Which row the caller holds; none set: the kind's own first choice.
    std::function<bool(const T_ListItem&)> m_gehalten;
    // The same as a long list reads it: by key, by short name, or neither (the no-entry row,
    // another column, none).
    std::optional<T_ID> m_gehaltenId;
    std::optional<T_LStringW> m_gehaltenKurz;
};

class T_Pac_Ctrl_ALU_XListen : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_XListen)
public:
    T_Pac_Ctrl_ALU_XListen(T_Uc_ALU_Listen* uc, T_Pac_Model_ALU_Listen* model, T_Pac_View_ALU_XListen* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_listenModel(model), m_viewX(view) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool PreDispatchCommand(int) override { return true; }
    bool RefreshData() override { return !IsInValid() && m_listenModel->ReloadData(); }
    bool RejectData() override;
    bool SaveData() override { return !IsInValid(); }
    bool Start() const { return !IsInValid(); }
    bool IsInValid() const { return !m_uc || !m_viewX; }
private:
    T_Pac_Model_ALU_Listen* m_listenModel;
    T_Pac_View_ALU_XListen* m_viewX;
};

#pragma once
#include "module/shell/AuswahlBaumKinds.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <map>
#include <memory>

class T_Pac_View_ALU_AuswahlBaum;
class T_Pac_Ctrl_ALU_AuswahlBaum;
class T_ALU_DatenKnoten;

// The selection tree on the first page of the left tab container: coaters and manufacturers
// with their folders, profile groups and series. A click makes a node the navigation state of
// the main model and switches the right-hand side of the main window.
class T_Pac_ALU_AuswahlBaum : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_AuswahlBaum)
public:
    T_Pac_ALU_AuswahlBaum(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    // Reads the last selection before the children start.
    bool Start() override;
    void Destroy() override {}

    T_Uc_ALU_Pexum* GetUseCase() const { return m_uc; }
    T_Pac_Model_ALU_Pexum* GetModel() const { return m_model; }
    T_Pac_View_ALU_AuswahlBaum* GetView() const;
    T_Pac_Ctrl_ALU_AuswahlBaum* GetCtrl() const;

private:
    T_Uc_ALU_Pexum* m_uc = nullptr;
    T_Pac_Model_ALU_Pexum* m_model = nullptr;
};

class T_Pac_View_ALU_AuswahlBaum : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_AuswahlBaum)
public:
    enum { ID_TREEVIEW = 1, ID_LABEL = 2, ID_USERBITMAP = 45000, ID_PICTUREVIEWER = 45001, ID_TABCONTAINER = 2100 };
    // Node pictures, in the order they are loaded.
    enum { PIC_FOLDER, PIC_FOLDER_OPEN, PIC_LOCKED, PIC_LOCKED_OPEN, PIC_COUNT };

    T_Pac_View_ALU_AuswahlBaum(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_AuswahlBaum() override;

    bool Create() override;
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    PX_HOOKS(CreateContextMenu, RegisterEvents, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    // The tree stays usable in every access state.
    void SetPacWidgetAccessState(int) override {}
    void BlockDataRequest(bool) override {}
    PX_HOOKS(UpdateCommand, Update)
    bool IsInValid() const { return !m_base || !m_mainModel || !GetCtrl(); }

    T_TreeView* GetTreeView() const { return m_tree; }
    bool IsHerstellerGesperrt() const { return m_herstellerGesperrt; }

    // Building, extending and shrinking; the extenders act on the one selected node. The build
    // makes the two roots; what is below a node is read when somebody looks.
    void ErstelleBaum();
    // Opens every record's node and the fixed folders right below it, one read per table.
    void OeffneJedenKnoten();
    void HerstellerAnhaengen(const T_LStringW& name);
    void BeschichterAnhaengen(const T_LStringW& name, bool nachSaveAs);
    void ProfilgruppeAnhaengen(const T_LStringW& name);
    void SerieAnhaengen(const T_LStringW& name);
    void SerieNachSaveAsAnhaengen(const T_LStringW& name);
    void EntferneSelektItem();
    void SetzeStatus_Hersteller_gesperrt(bool gesperrt);
    void SetzeUserBitmap(TST::AT_Auswahlbaum kennung);

    // Navigation.
    void OnEventTreeviewItemClicked(T_Event& e);
    void OnEventContextMenu(T_Event& e);
    // A node of rows opened again after the data changed shows the rows as they are now.
    void OnEventTreeviewItemExpanded(T_Event& e);
    void SchaltePanelRechteSeite(TST::AT_Auswahlbaum kennung);
    void SchalteAufOrdnerpage();
    void SelectLastBaumItem();
    void SelectProfilart(const T_ID& herstellerId, const T_ID& profilgruppeId, const T_LStringW& hersteller,
                         const T_LStringW& profilgruppe, const T_LStringW& kurzbez);
    void SetzeStartseiteNeu();
    // The node with this data, null when there is none.
    T_TreeItem* FindeKnoten(const ALU_ExpListItemData& data) const;

protected:
    void SchalteDetailpageSichtbar(TST::AT_Auswahlbaum kennung);
    void SchalteDetailAnsicht(TST::AT_Auswahlbaum kennung);
    void SchaltePanelNachAktivierungListenpage(TST::AT_Auswahlbaum kennung);
    void AllePanelRechtsAusschalten();
    void PanelRechtsAn(int panelId);

private:
    using Names = ALU_ExpListItemData::NamesPtr;
    // Fills the fixed folders of a node the first time they are looked at.
    class Filler : public T_TreeItemFiller {
    public:
        explicit Filler(T_Pac_View_ALU_AuswahlBaum& view) : m_view(view) {}
        void FillChildren(T_TreeItem& item) const override;
    private:
        T_Pac_View_ALU_AuswahlBaum& m_view;
    };

    T_TreeItem* InsertKnoten(T_TreeItem* parent, const T_LStringW& text, TST::AT_Auswahlbaum kennung,
                             const T_LStringW& hersteller, const T_LStringW& profilgruppe, const T_LStringW& serie);
    T_TreeItem* InsertKnoten(T_TreeItem* parent, const T_LStringW& text, TST::AT_Auswahlbaum kennung, Names names);
    T_TreeItem* InsertKnoten(T_TreeItem* parent, const T_LStringW& text, std::unique_ptr<ALU_ExpListItemData> data, int index = -1);
    // The children of a node the first time somebody looks: rows or fixed folders.
    void FuelleKinder(T_TreeItem& item);
    const T_Pac_Model_ALU_Pexum::T_Baumebene& Zeilen(const T_TreeItem& item, T_ALU_DatenKnoten& k, int64_t& stand);
    T_TreeItem* NeuesKind(T_TreeItem& parent, const T_ALU_DatenKnoten& k, const T_Pac_Model_ALU_Pexum::T_Baumzeile& z, int index);
    // The node's children become its rows as read now; nodes of rows still there stay with
    // what they show.
    void Abgleichen(T_TreeItem& item, T_ALU_DatenKnoten& k);
    void OhneGleichnamigen(T_TreeItem* parent, TST::AT_Auswahlbaum kennung, const T_LStringW& name);
    // The node's own names when they are those given, so that its folders share them.
    static Names NamesFor(const T_TreeItem* node, const T_LStringW& hersteller, const T_LStringW& profilgruppe,
                          const T_LStringW& serie);
    // The fixed nodes right below a node of that kind; folders with fixed children wait for a look.
    void FesteKinder(T_TreeItem* node, TST::AT_Auswahlbaum kennung, const Names& names);
    void StandardBelegung_Beschichter(T_TreeItem* node, const T_LStringW& beschichter, const T_LStringW& profilgruppe);
    void StandardBelegung(T_TreeItem* node, const T_LStringW& hersteller, const T_LStringW& profilgruppe);
    void ProfilgruppenBelegung(T_TreeItem* node, const T_LStringW& hersteller, const T_LStringW& profilgruppe, const T_ID& id);
    void SerieStandardBelegung(T_TreeItem* node, const T_LStringW& serie, const T_LStringW& hersteller,
                               const T_LStringW& profilgruppe);
    // The node with this data below (and including) item; walks only where the names can match.
    T_TreeItem* FindeKnotenUnter(T_TreeItem* item, const ALU_ExpListItemData& data) const;
    // Makes the node's data the navigation state and shows its kind, as a click does.
    void ZeigeKnoten(const ALU_ExpListItemData* data);
    // Selects a node the tree has just made and shows its record, as a click on it would.
    void WaehleNeuenKnoten(T_TreeItem* node);
    void ZusatzEinstellen(const ALU_Auswahlbaum::Art& art, T_Model_Basis* target);
    void Post(T_Model_Basis* target, const wchar_t* code);
    bool BildAusDatei(T_PictureViewer* viewer, const T_LStringW& name);
    // The picture of the active series, profile group or manufacturer; false when it has none
    // that can be shown.
    bool BildSerie(T_PictureViewer* viewer);
    bool BildProfilgruppe(T_PictureViewer* viewer);
    bool BildHersteller(T_PictureViewer* viewer);
    bool BildTarvologo(T_PictureViewer* viewer);
    const T_LStringW& Text(const wchar_t* key);
    T_TabContainer* TabContainer() const;
    T_Widget* RechtesPanel(int id) const;

    T_Pac_Model_ALU_Pexum* m_mainModel;
    T_TreeView* m_tree = nullptr;
    Filler m_filler;
    int m_pictures[PIC_COUNT] = {-1, -1, -1, -1};
    std::map<const wchar_t*, T_LStringW> m_texts;
    bool m_herstellerGesperrt = false;
    T_LStringW m_letzterHersteller, m_letzteProfilgruppe, m_letzteSerie, m_letzteKennung;
    bool m_letzteAuswahlGelesen = false;
    int m_letztePanelGruppe = -1;
};

// The tree's commands are carried out here.
class T_Pac_Ctrl_ALU_AuswahlBaum : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_AuswahlBaum)
public:
    T_Pac_Ctrl_ALU_AuswahlBaum(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_Pac_View_ALU_AuswahlBaum* view,
                               T_Pac_ALU_AuswahlBaum* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_mainUc(uc), m_mainModel(model), m_treeView(view) {}
    T_Pac_View_ALU_AuswahlBaum* GetTreeView() const { return m_treeView; }

    // Carries out the command on the node selected last; see Befehle() for what runs where.
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)
    bool IsInValid() const { return !m_pac || !m_mainUc || !m_treeView || !m_mainModel; }

    // One row of the command table: the kinds from..to, the command, what it does, and whether
    // the command counts as handled afterwards. A row of a dialog not built yet has no function.
    using Ausfuehrung = std::function<void(T_Pac_Ctrl_ALU_AuswahlBaum&, TST::AT_Auswahlbaum)>;
    struct BefehlsZeile {
        TST::AT_Auswahlbaum from, to;
        int command;
        Ausfuehrung run;
        bool handled = true;
    };
    static const std::vector<BefehlsZeile>& Befehle();
    static const BefehlsZeile* FindeBefehl(TST::AT_Auswahlbaum kennung, int command);
    // False only when the command's row on that kind waits for a dialog not built yet.
    static bool KannAusfuehren(TST::AT_Auswahlbaum kennung, int command);

protected:
    void Melden(TST::AT_Auswahlbaum kennung, const wchar_t* code, const wchar_t* useCase = nullptr);
    // The coater of the chosen node (the main model names it as the active manufacturer).
    const T_LStringW& AktiverBeschichter() const { return m_mainModel->GibAktivenHersteller(); }
    void ErstelleNeuenBeschichter();
    void ErstelleNeuenHersteller();
    void ErstelleNeueProfilgruppe();
    void ErstelleNeueSerie();
    void Loesche(TST::AT_Auswahlbaum kennung);
    void BeschichterSaveAs();
    void SerieSaveAs();
    void Hersteller_Sperren(bool lock);
    void DatenpaketErstellen();
    void BeschichterDatenpaketErstellen();
    void Exportieren(bool unterHersteller, bool serie, bool drittes);
    void Export_Webshop();
    // The glazing-bead and seal corner-connection texts of the active profile group, every
    // reference the group lacks.
    void Test_TexteAnlegen();
    void StammdatenIDsBearbeiten();
    void OnCmd_ProfilUebersicht(const int& profilArt);
    // The Uf profile combinations of another series taken over into the node's list.
    void OnCmd_Overtake_UfProfilkombination(const int& kennung);
    // The prices of the profiles of a kind: converted, read from a CSV file, written to one.
    void ProfilPreiseUmrechnen(const int& profilArt);
    void ProfilpreiseAusCsvEinlesen(const int& profilArt);
    void ProfilpreiseInCsvExportieren(const int& profilArt);

    T_Uc_ALU_Pexum* m_mainUc;
    T_Pac_Model_ALU_Pexum* m_mainModel;
    T_Pac_View_ALU_AuswahlBaum* m_treeView;
};

T_Pac_Basis* ALU_CreateAuswahlBaum(T_PacRunMode* runMode, T_Pac_Basis* parent);

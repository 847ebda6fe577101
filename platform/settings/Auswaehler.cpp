#include "platform/settings/Auswaehler.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/framework/CommandManager.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {

class T_ALU_ListenAuswahlView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ListenAuswahlView)
public:
    enum { ID_LISTE = 1 };
    T_ALU_ListenAuswahlView(T_ALU_ListenAuswahl* pac, T_Model_Basis* model, T_WidgetContainer* base,
                            std::vector<T_ALU_ListenAuswahl::Spalte> spalten, T_ListItemList rows, int select)
        : T_ALU_ViewBasis(pac, model, base), m_auswahl(pac), m_spalten(std::move(spalten)), m_rows(std::move(rows)),
          m_select(select) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_LISTENAUSWAHL")) return false;
        EnableContentChangeReports(false);
        m_liste = Get<T_ListView>(ID_LISTE);
        return m_liste != nullptr && T_ALU_ViewBasis::Create();
    }
    void InitEnumData() override {
        if (!m_liste) return;
        std::vector<T_ListView::Column> cols;
        for (const auto& s : m_spalten) cols.push_back({TGetResource().GetText(s.key), s.breite});
        m_liste->SetColumns(std::move(cols));
    }
    void RegisterEvents() override {
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
        });
    }
    void Refresh() override {
        if (!m_liste || m_gefuellt) return;
        m_gefuellt = true;
        m_liste->SetRows(m_rows);
        if (m_select >= 0 && m_select < m_liste->GetRowCount()) m_liste->SetSelection({m_select});
    }
    void UpdateModelData() override {
        if (m_liste && m_liste->GetSelection().size() == 1) m_auswahl->Uebernehmen(m_liste->GetRow(m_liste->GetFirstSelected()));
        else m_auswahl->Uebernehmen(std::nullopt);
    }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}

private:
    T_ALU_ListenAuswahl* m_auswahl;
    std::vector<T_ALU_ListenAuswahl::Spalte> m_spalten;
    T_ListItemList m_rows;
    int m_select;
    T_ListView* m_liste = nullptr;
    bool m_gefuellt = false;
};

class T_ALU_ListenAuswahlCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_ListenAuswahlCtrl)
public:
    T_ALU_ListenAuswahlCtrl(T_ALU_ListenAuswahl* pac, T_Model_Basis* model, T_View_Basis* view)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_auswahl(pac) {}
    bool ValidateData() override { return m_auswahl->Gewaehlt() != nullptr; }

private:
    T_ALU_ListenAuswahl* m_auswahl;
};

IWorkSpace* Ws() { return TGetProfApplication().GetWorkSpace(); }

std::unique_ptr<T_Velmar_RollladenHersteller> HerstellerNamens(IWorkSpace& ws, const T_LStringW& name) {
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_RollladenHersteller>(ws, {{"Name", name}}, {}, err);
    return rows.empty() ? nullptr : std::move(rows.front());
}

std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen>& Installed() {
    static std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen> chooser;
    return chooser;
}

}  // namespace

T_ALU_ListenAuswahl::T_ALU_ListenAuswahl(T_PacRunMode* runMode, T_Pac_Basis* parent, std::vector<Spalte> spalten,
                                         T_ListItemList rows, int select)
    : T_Pac_Basis(runMode, parent) {
    auto* view = new T_ALU_ListenAuswahlView(this, &m_model, GetBaseWidgetForMyView(this), std::move(spalten), std::move(rows), select);
    if (!InstallViewAndCtrl(view, new T_ALU_ListenAuswahlCtrl(this, &m_model, view))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_ALU_ListenAuswahl::~T_ALU_ListenAuswahl() { T_Pac_Basis::Stop(); }

std::vector<T_LStringW> T_StdOrbalt_AuswaehlerRollladen::GibHersteller() {
    std::vector<T_LStringW> out;
    IWorkSpace* ws = Ws();
    if (!ws) return out;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_RollladenHersteller>(*ws, {}, {{"Name"}}, err)) out.push_back(r->GetName());
    return out;
}

bool T_StdOrbalt_AuswaehlerRollladen::ChooseHersteller(T_LStringW& hersteller) {
    T_ListItemList rows;
    for (const T_LStringW& name : GibHersteller()) rows.emplace_back(std::vector<T_LStringW>{name});
    T_ALU_ListenAuswahl dlg(new T_PacRunAsDlg(L"ALU_ROLLLADEN_HERSTELLER", L"ROLL_HERSTELLER"), nullptr,
                            {{L"ROLL_HERSTELLER", 200}}, std::move(rows));
    if (!dlg.Start() || !dlg.Gewaehlt()) return false;
    hersteller = dlg.Gewaehlt()->Text(0);
    return true;
}

bool T_StdOrbalt_AuswaehlerRollladen::ChooseAusfuehrung(bool kasten, const T_LStringW& hersteller, T_LStringW& code,
                                                       T_LStringW& bezeichnung) {
    IWorkSpace* ws = Ws();
    if (!ws) return false;
    T_ListItemList rows;
    if (auto h = HerstellerNamens(*ws, hersteller)) {
        T_Error err;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_RollladenAusfuehrung>(
                 *ws, {{"Hersteller", h->GetID()}, {"Art", T_LStringW(kasten ? L"K" : L"R")}}, {{"Code"}}, err))
            rows.emplace_back(std::vector<T_LStringW>{r->GetCode(), r->GetBezeichnung()});
    }
    T_ALU_ListenAuswahl dlg(new T_PacRunAsDlg(L"ALU_ROLLLADEN_AUSFUEHRUNG", kasten ? L"TST_KASTEN" : L"TST_VWTAB_TEXT7"),
                            nullptr, {{L"TST_Kbez", 120}, {L"TST_Bezeichnung", 250}}, std::move(rows));
    if (!dlg.Start() || !dlg.Gewaehlt()) return false;
    code = dlg.Gewaehlt()->Text(0);
    bezeichnung = dlg.Gewaehlt()->Text(1);
    return true;
}

T_LStringW T_StdOrbalt_AuswaehlerRollladen::GetAusfuehrungsBezeichnung(const T_LStringW& art, const T_LStringW& hersteller,
                                                                      const T_LStringW& code) {
    if (code.empty()) return {};
    IWorkSpace* ws = Ws();
    if (!ws) return code;
    auto h = HerstellerNamens(*ws, hersteller);
    if (!h) return code;
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_RollladenAusfuehrung>(
        *ws, {{"Hersteller", h->GetID()}, {"Art", art}, {"Code", code}}, {}, err);
    return rows.empty() ? code : rows.front()->GetBezeichnung();
}

T_StdOrbalt_AuswaehlerRollladen& GetAuswaehlerRollladenFactory() {
    auto& chooser = Installed();
    if (!chooser) chooser = std::make_unique<T_StdOrbalt_AuswaehlerRollladen>();
    return *chooser;
}

void SetAuswaehlerRollladen(std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen> chooser) { Installed() = std::move(chooser); }

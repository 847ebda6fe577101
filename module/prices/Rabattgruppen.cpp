#include "module/prices/Rabattgruppen.h"
#include "platform/kit/DialogLayout.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/framework/CommandManager.h"

namespace {

using M = T_Pac_Model_ALU_Rabattgruppe;


// The short name of a stored group is kept unless the installation allows renaming.
bool KurzbezAenderbar(bool neu) { return neu || TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }

enum { ID_KURZBEZ = 4, ID_BEZ = 5, ID_PROZENT = 6, ID_NEU = 2 };

std::vector<T_Binding<M>> Tabelle(bool neu) {
    using R = T_Velmar_Rabattgruppen;
    auto kurz = ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<R>(&M::GetKurzbezeichnung, &M::SetKurzbezeichnung, R::F_KurzBez));
    if (!KurzbezAenderbar(neu)) kurz.ReadOnly();
    return {kurz, ALU_Bind::Text<M>(ID_BEZ, ALU_GetSet<R>(&M::GetBezeichnung, &M::SetBezeichnung, R::F_Bezeichnung)),
            ALU_Bind::Number<M>(ID_PROZENT, ALU_GetSet<R>(&M::GetProzentsatz, &M::SetProzentsatz, R::F_Prozent),
                                T_TSTValidatorFactory::GetPercent_DoubleValidator(-100000.0, 99.99))};
}

// Refusals are told under the dialog's caption.
T_ALU_RecordArt Art(const wchar_t* panel, const wchar_t* geometrie, int kurzbez, int fokus) {
    return {panel, geometrie, kurzbez, fokus, L"TST_RABATTGRUPPE_ANLEGEN", T_MessageBox::Information};
}

// One row: the key, short name, designation and rate of a group.
T_ListItem SetzeInhalt(const T_VelmarBO_Rabattgruppen& bo, int index) {
    const T_Velmar_Rabattgruppen& r = bo.GetRecord();
    return ALU_ListenZeile(bo.GetKid(), {r.GetKurzBez(), r.GetBezeichnung(), T_TSTFormatFactory::GetPercent_DoubleFormat().Format(r.GetProzent())},
                           index);
}

T_ListItemList GibListeRabattgruppen(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    if (!ws || !gruppe.IsValid()) return rows;
    for (const auto& bo : ALU_Preise::Rabattgruppen(*ws, gruppe, kurzbez)) rows.push_back(SetzeInhalt(*bo, static_cast<int>(rows.size())));
    return rows;
}

using T_Pac_View_ALU_RabattgruppeBearbeiten = T_ALU_RecordView<M>;
using T_Pac_Ctrl_ALU_RabattgruppeBearbeiten = T_ALU_RecordCtrl<M>;
using T_Pac_View_ALU_RabattGrSaveAs = T_ALU_RecordView<M>;
using T_Pac_Ctrl_ALU_RabattGrSaveAs = T_ALU_RecordCtrl<M>;

// The list page's commands.
using D = T_Pac_ALU_RabattgruppeBearbeiten;
using K = T_Pac_ALU_RabattGrSaveAs;
bool NeueRabattgruppeAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    return gruppe.IsValid() && ALU_ListenDialog<D>(L"TST_RABATTGRUPPE_ANLEGEN", pac, neu, &D::GebeKurzbezeichnung, gruppe, T_ID());
}
bool RabattgruppeBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<D>(L"TST_RABATTGRUPPE_BEARBEITEN", pac, neu, nullptr, T_ID(), row.data.GetKIDData());
}
bool RabattgruppeSpeichernUnter(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<K>(L"TST_RABATTGRUPPE_SAVEAS", pac, neu, &K::GibKurzbezeichnung, row.data.GetKIDData());
}
bool RabattgruppeLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_Preise::LoescheRabattgruppe(uc.GetModel()->GetWorkSpace(), id, err);
}

}  // namespace

T_Pac_ALU_RabattgruppeBearbeiten::T_Pac_ALU_RabattgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                   const T_ID& profilgruppe, const T_ID& rabattgruppe)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_Rabattgruppe* uc = UseCase();
    if (!uc) return;
    auto eigenes = std::make_unique<M>(this, uc);
    if (profilgruppe.IsValid()) {
        uc->SetzeIDProfilgruppe(profilgruppe);
        eigenes->Init();
    }
    const bool neu = !rabattgruppe.IsValid();
    if (!neu) eigenes->SetRabattgruppeID(rabattgruppe);
    // A stored group is read when the dialog shows it; one whose short name may change is
    // checked like a new one.
    Installiere(std::move(eigenes), {Art(L"ALU_RABATTGRUPPE", L"DLG_RABGR_BEARBEITEN", ID_KURZBEZ, neu ? ID_KURZBEZ : ID_BEZ), Tabelle(neu),
                                  &M::Pruefen, [neu](M& m) { return neu ? m.InsertRabattgruppe() : m.UpdateRabattgruppe(); },
                                  neu ? std::function<void(M&)>() : [](M& m) { m.LadeRabattgruppe(); }});
}

// The use case's model holds the copy to be: a new group whose short name is the one typed.
T_Pac_ALU_RabattGrSaveAs::T_Pac_ALU_RabattGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    M* m = Modell();
    if (!m) return;
    m->Init();
    Installiere(m, {Art(L"ALU_PREISGRUPPE_SAVEAS", L"DLG_RabattGrSaveAs", ID_NEU, ID_NEU),
                    {ALU_Bind::Text<M>(ID_NEU, ALU_Field(&M::Gruppe, T_Velmar_Rabattgruppen::F_KurzBez))}, &M::PruefenKopie,
                    [quelle](M& g) { return g.RabattgruppeSaveAs(quelle, g.Gruppe().GetKurzBez()); }});
}

T_LStringW T_Pac_ALU_RabattGrSaveAs::GibKurzbezeichnung() const { return m_modell ? m_modell->Gruppe().GetKurzBez() : T_LStringW(); }

void T_Pac_ALU_RabattGrSaveAs::SetzeKurzbezeichnungLeer() {
    if (m_modell) m_modell->Gruppe().SetKurzBez(T_LStringW());
}

const T_ALU_ListeRechtsArt& ALU_ListeRabattgruppeArt() {
    static const T_ALU_ListeRechtsArt art{
        L"T_Pac_ALU_ListeRabattgruppe", L"LISTERABATTGRUPPE", L"70", L"73", L"TST_RABATTGRUPPEN", L"TST_RABATTGRUPPE",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}, {L"TST_WERT", 150, true}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_INHALTVONRABATTGRUPPEN"; },
        [](T_Uc_ALU_Pexum& uc) { return GibListeRabattgruppen(uc, {}); },
        ALU_EineZeile(&GibListeRabattgruppen),
        &NeueRabattgruppeAnlegen,
        &RabattgruppeBearbeiten,
        &RabattgruppeSpeichernUnter,
        &RabattgruppeLoeschen,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListeRabattgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeRabattgruppe(runMode, parent);
}

// ---- the chooser

namespace {

using V6 = T_Pac_Model_ALU_Version6;

class ChooserView : public T_ALU_ViewBasis {
    PX_CLASS(ChooserView)
public:
    enum { ID_LISTE = 2 };
    ChooserView(T_Pac_ALU_ChooserRabattgruppe* pac, V6* m, T_WidgetContainer* base)
        : T_ALU_ViewBasis(pac, m, base), m_model(m), m_agent(pac) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_SPROSSEIMGLAS") || !T_ALU_ViewBasis::Create()) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        if (!m_liste) return false;
        EnableContentChangeReports(false);
        m_liste->SetColumns({{TGetResource().GetText(L"TST_RABATTGRUPPE"), 50},
                             {TGetResource().GetText(L"TST_Bezeichnung"), 100},
                             {TGetResource().GetText(L"TST_RABATTSATZ"), 50, true}});
        return true;
    }
    void RegisterEvents() override {
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
        });
    }
    void SetPacWidgetAccessState(int) override {}
    void Refresh() override {
        T_ListItemList rows;
        m_model->GibListe_RabattGruppen(rows);
        m_liste->SetRows(std::move(rows));
        // On the group the caller shows (none: the first row, which stands for none).
        if (const auto& held = m_agent->Gehalten()) {
            const T_LStringW gesucht = held->empty() ? TGetResource().GetText(L"TST_KeinEintrag") : *held;
            for (int r = 0; r < m_liste->GetRowCount(); ++r)
                if (m_liste->GetRow(r).GetColumnText(0) == gesucht) {
                    m_liste->SetSelection({r});
                    break;
                }
        }
    }
    void UpdateModelData() override {
        if (m_liste->GetSelection().size() != 1) return;
        const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
        m_agent->SetzeAuswahl(row.GetColumnText(0), row.GetColumnText(1));
    }
    void SetFocusOnPacWidget() override { m_liste->SetFocus(); }
    void LoadUserData() override { ALU_LadeDialogMitListe(*this, L"DLG_ChooserRabattgruppe", L"ChooserRabattgruppe", m_liste); }
    void SaveUserData() override { ALU_SpeichereDialogMitListe(*this, L"DLG_ChooserRabattgruppe", L"ChooserRabattgruppe", m_liste); }

private:
    V6* m_model;
    T_Pac_ALU_ChooserRabattgruppe* m_agent;
    T_ListView* m_liste = nullptr;
};

class ChooserCtrl : public T_Ctrl_Basis {
    PX_CLASS(ChooserCtrl)
public:
    ChooserCtrl(T_Uc_ALU_Version6* uc, V6* m, ChooserView* v, T_Pac_Basis* pac) : T_Ctrl_Basis(uc, m, v, pac) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return m_uc && m_view; }
};

using T_Pac_View_ALU_ChooserRabattgruppe = ChooserView;
using T_Pac_Ctrl_ALU_ChooserRabattgruppe = ChooserCtrl;

}  // namespace

T_Pac_ALU_ChooserRabattgruppe::T_Pac_ALU_ChooserRabattgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_DialogAgent(runMode, parent) {
    ALU_Installiere<T_Uc_ALU_Version6, ChooserView, T_Pac_Ctrl_ALU_ChooserRabattgruppe>(this);
}

void T_Pac_ALU_ChooserRabattgruppe::SetGehalten(const T_LStringW& kurzbez) {
    const bool keine = kurzbez.empty() || kurzbez == TGetResource().GetText(L"TST_KeinEintrag");
    m_gehalten = keine ? T_LStringW() : kurzbez;
    m_kurzbez = *m_gehalten;
    m_bezeichnung.clear();
}

void T_Pac_ALU_ChooserRabattgruppe::GibRabattGruppenBezeichnungen(T_LStringW& kurzbez, T_LStringW& bezeichnung) const {
    kurzbez = m_kurzbez == TGetResource().GetText(L"TST_KeinEintrag") ? T_LStringW() : m_kurzbez;
    bezeichnung = m_bezeichnung;
}

bool ALU_RabattgruppeWaehlen(T_Pac_Basis* parent, T_LStringW& kurzbez, T_LStringW& bezeichnung) {
    T_Pac_ALU_ChooserRabattgruppe dlg(new T_PacRunAsDlg(L"TST_RABATTGRUPPE", L"TST_RABATTGRUPPE"), parent);
    dlg.SetGehalten(kurzbez);
    if (!dlg.Start()) return false;
    dlg.GibRabattGruppenBezeichnungen(kurzbez, bezeichnung);
    return true;
}

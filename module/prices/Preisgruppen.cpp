#include "module/prices/Preisgruppen.h"
#include "module/prices/PreisDialogView.h"
#include "platform/settings/PageBindings.h"
#include "platform/widgets/Modal.h"

namespace {

T_Pac_Model_ALU_Preisgruppen_bearbeiten* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Preisgruppe>(L"T_Uc_ALU_Preisgruppe");
    return uc ? static_cast<T_Pac_Model_ALU_Preisgruppen_bearbeiten*>(uc->GetModel()) : nullptr;
}

bool Fehler(const wchar_t* key) {
    T_MessageBox(key, L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
    return false;
}

// ---- editor

using M = T_Pac_Model_ALU_Preisgruppen_bearbeiten;

using View = T_ALU_PreisDialogView<M>;
enum { ID_KURZBEZ = 3, ID_BEZ = 4, ID_NEU = 2 };

class Ctrl : public T_Ctrl_Basis {
    PX_CLASS(Ctrl)
public:
    Ctrl(T_Pac_Model_ALU_Preisgruppen_bearbeiten* m, View* v, T_Pac_Basis* pac) : T_Ctrl_Basis(nullptr, m, v, pac), m_model(m) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    // Every check is here, so that a refused name keeps what the user typed.
    bool SaveData() override {
        auto& m = *m_model;
        T_Error err;
        if (m.GetNeu()) {
            if (m.KurzBezeichnungFehlt()) return Fehler(L"TST_Preisgruppefehlt");
            if (m.PreisgruppeVorhanden()) return Fehler(L"TST_PreisgruppeSchonvorhanden");
            if (m.AnlegenPreisgruppe(err)) return true;
        } else {
            // A name changed only in case is still the group's own.
            if (!m.GetKurzBez().EqualsNoCase(m.GetOrgKurzBez())) {
                if (m.KurzBezeichnungFehlt()) return Fehler(L"TST_Preisgruppefehlt");
                if (m.PreisgruppeVorhanden()) return Fehler(L"TST_PreisgruppeSchonvorhanden");
            }
            if (m.UpdatePreisgruppe(err)) return true;
        }
        ShowErrors(err);
        return false;
    }
    bool RejectData() override {
        m_model->RefreshData();
        return true;
    }
    bool RefreshData() override { return m_model->ReloadData(); }

private:
    T_Pac_Model_ALU_Preisgruppen_bearbeiten* m_model;
};

// ---- copy

class SaveAsCtrl : public T_Ctrl_Basis {
    PX_CLASS(SaveAsCtrl)
public:
    SaveAsCtrl(M* m, View* v, T_Pac_ALU_PreisGrSaveAs* pac, const T_ID& hersteller, int farbkz,
               const T_LStringW& quelle)
        : T_Ctrl_Basis(nullptr, m, v, pac), m_model(m), m_hersteller(hersteller), m_farbkz(farbkz), m_quelle(quelle) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool ValidateData() override {
        const T_LStringW neu = m_model->Gruppe().GetKurzbezeichnung();
        if (neu.Trimmed().empty()) return Fehler(L"TST_Preisgruppefehlt");
        if (m_model->PreisGruppeVorhanden(m_hersteller, m_farbkz, neu)) return Fehler(L"TST_PreisgruppeSchonvorhanden");
        return true;
    }
    bool SaveData() override { return m_model->PreisgruppeSaveAs(m_hersteller, m_farbkz, m_quelle, m_model->Gruppe().GetKurzbezeichnung()); }
    bool RejectData() override {
        m_model->RefreshData();
        return true;
    }

private:
    T_Pac_Model_ALU_Preisgruppen_bearbeiten* m_model;
    T_ID m_hersteller;
    int m_farbkz;
    T_LStringW m_quelle;
};

const wchar_t* Titel(T_Pac_Model_ALU_Pexum& m) {
    switch (m.GibKennungPreisgruppe()) {
    case 0: return L"TST_INHALTPREISGRUPPEFARBNEUTRAL";
    case 1: return L"TST_InhaltPreisgruppe2farbig";
    case 2: return L"TST_InhaltPreisgruppe1farbig";
    case 3: return L"TST_InhaltPreisgruppeDichtungen";
    case 5: return L"TST_InhaltPreisgruppeSonderteile";
    default: return L"TST_UNBEKANNTEAUSFUEHRUNG";
    }
}

T_ListItemList GibListePreisgruppe(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    if (!ws) return rows;
    for (const auto& bo : ALU_Preise::Preisgruppen(*ws, uc.GibIDAktiverHersteller(), uc.GetModel()->GibKennungPreisgruppe(), kurzbez))
        rows.push_back(ALU_ListenZeile(bo->GetKid(), {bo->GetRecord().GetKurzbezeichnung(), bo->GetRecord().GetBezeichnung()},
                                       static_cast<int>(rows.size())));
    return rows;
}

// The editor and the copy are the price dialog's view with their own controllers.
using T_Pac_View_ALU_Preisgruppen_bearbeiten = View;
using T_Pac_Ctrl_ALU_Preisgruppen_bearbeiten = Ctrl;
using T_Pac_View_ALU_PreisGrSaveAs = View;
using T_Pac_Ctrl_ALU_PreisGrSaveAs = SaveAsCtrl;

// The list page's commands.
using D = T_Pac_ALU_Preisgruppen_bearbeiten;
using K = T_Pac_ALU_PreisGrSaveAs;
bool NeuePreisgruppeAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    return ALU_ListenDialog<D>(L"TST_PREISGRUPPEN_ANLEGEN", pac, neu, &D::GibNeuePreisgruppe, uc.GetModel()->GibKennungPreisgruppe(),
                               uc.GibIDAktiverHersteller(), T_LStringW());
}
bool PreisgruppeBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<D>(L"TST_Preisgruppen_bearbeiten", pac, neu, nullptr, uc.GetModel()->GibKennungPreisgruppe(),
                               uc.GibIDAktiverHersteller(), row.Text(0));
}
bool PreisgruppeSpeichernUnter(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<K>(L"TST_PREISGRUPPE_SAVEAS", pac, neu, &K::GibKurzbezeichnung, uc.GibIDAktiverHersteller(),
                               uc.GetModel()->GibKennungPreisgruppe(), row.Text(0));
}
bool PreisgruppeLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_Preise::LoeschePreisgruppe(uc.GetModel()->GetWorkSpace(), id, err);
}

}  // namespace

T_Pac_ALU_Preisgruppen_bearbeiten::T_Pac_ALU_Preisgruppen_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, int farbkz,
                                                                     const T_ID& hersteller, const T_LStringW& kurzbez)
    : T_Pac_Basis(runMode, parent), m_model(Modell()) {
    if (!m_model) return;
    m_model->SetEmpty();
    m_model->SetKennung(farbkz);
    m_model->SetHersteller(hersteller);
    m_model->SetPreisgruppenBez(kurzbez);
    if (!kurzbez.empty()) {
        m_model->SetOrgKurzbez(kurzbez);
        m_model->SetNeu(false);
        m_model->GetPreisgruppe(hersteller, farbkz, kurzbez);
    }
    auto* view = new View(this, m_model, GetBaseWidgetForMyView(this), {L"ALU_PREISGRUPPEN_BEARBEITEN", L"DLG_PREISGRUPPEN", ID_KURZBEZ, ID_KURZBEZ},
                          {ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet(&M::GetKurzBez, &M::SetKurzBez)),
                           ALU_Bind::Text<M>(ID_BEZ, ALU_GetSet(&M::GetBezeichnung, &M::SetBezeichnung))});
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Preisgruppen_bearbeiten(m_model, view, this));
}

// The model's group is the copy to be: of the source's manufacturer and colour code, its short
// name the one typed.
T_Pac_ALU_PreisGrSaveAs::T_Pac_ALU_PreisGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, int farbkz,
                                                 const T_LStringW& quelle)
    : T_Pac_Basis(runMode, parent), m_model(Modell()) {
    if (!m_model) return;
    m_model->SetEmpty();
    m_model->SetHersteller(hersteller);
    m_model->SetKennung(farbkz);
    auto* view = new View(this, m_model, GetBaseWidgetForMyView(this), {L"ALU_PREISGRUPPE_SAVEAS", L"DLG_PreisGrSaveAs", ID_NEU, ID_NEU},
                          {ALU_Bind::Text<M>(ID_NEU, ALU_Field(&M::Gruppe, T_Velmar_Preisgruppe::F_Kurzbezeichnung))});
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_PreisGrSaveAs(m_model, view, this, hersteller, farbkz, quelle));
}

T_LStringW T_Pac_ALU_PreisGrSaveAs::GibKurzbezeichnung() const { return m_model ? m_model->Gruppe().GetKurzbezeichnung() : T_LStringW(); }

const T_ALU_ListeRechtsArt& ALU_ListePreisgruppeArt() {
    static const T_ALU_ListeRechtsArt art{
        L"T_Pac_ALU_ListePreisgruppe", L"PREISGRUPPE", L"40", L"41", L"TST_PREISGRUPPEN", L"TST_Preisgruppe_loeschen",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}},
        &Titel,
        [](T_Uc_ALU_Pexum& uc) { return GibListePreisgruppe(uc, {}); },
        ALU_EineZeile(&GibListePreisgruppe),
        &NeuePreisgruppeAnlegen,
        &PreisgruppeBearbeiten,
        &PreisgruppeSpeichernUnter,
        &PreisgruppeLoeschen,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListePreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListePreisgruppe(runMode, parent);
}

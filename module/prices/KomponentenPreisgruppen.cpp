#include "module/prices/KomponentenPreisgruppen.h"
#include "platform/settings/PageBindings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

using M = T_Pac_Model_ALU_KomponentenPreisgruppe;
using R = T_Velmar_Komponentenpreisgruppe;

int Zugriff() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1; }

// ---- the group

// The group's fields; each price-group box offers the manufacturer's groups of one colour code.
std::vector<T_Binding<M>> Felder(const T_ID& hersteller, int bezug) {
    using Id = T_ID (M::*)() const;
    using SetId = void (M::*)(const T_ID&);
    using Txt = T_LStringW (M::*)() const;
    using SetTxt = void (M::*)(const T_LStringW&);
    auto pg = [hersteller](int id, Id get, SetId set, int farbkz) {
        return ALU_Bind::Combo<M>(id, ALU_GetSet(get, set), [hersteller, farbkz](M& m) {
            T_ListItemList rows;
            m.GetListeAllerPreisGruppen(rows, hersteller, farbkz);
            return rows;
        }, true);
    };
    using R = T_Velmar_Komponentenpreisgruppe;
    auto text = [](int id, Txt get, SetTxt set, T_FieldOf<R> feld) { return ALU_Bind::Text<M>(id, ALU_GetSet<R>(get, set, feld)); };
    auto nummer = [](int id) { return ALU_Bind::Text<M>(id, ALU_Get(&M::GetBezug)).ReadOnly(); };
    if (bezug == 0)
        return {text(3, &M::GetBezeichnung, &M::SetBezeichnung, R::F_Bezeichnung), nummer(5),
                pg(10, &M::GetPreisgruppeEinfarbigProfil, &M::SetPreisgruppeEinfarbigProfil, 0),
                pg(14, &M::GetPreisgruppeEinfarbigProfilPF, &M::SetPreisgruppeEinfarbigProfilPF, 0),
                ALU_Bind::Combo<M>(11, ALU_GetSet(&M::GetAusfuehrungsgruppe, &M::SetAusfuehrungsgruppe), [hersteller](M& m) {
                    T_ListItemList rows;
                    m.GetListeAllerAusfuehrungsgruppen(rows, hersteller);
                    return rows;
                }, true),
                text(17, &M::GetBestellcodeEinfarbigOberfl, &M::SetBestellcodeEinfarbigOberfl, R::F_BestellcodeEinfarbigOberfl),
                pg(18, &M::GetPreisgruppeZweifarbigProfil, &M::SetPreisgruppeZweifarbigProfil, 2),
                pg(20, &M::GetPreisgruppeZweifarbigProfilPF, &M::SetPreisgruppeZweifarbigProfilPF, 2),
                text(21, &M::GetBestellcodeZweifarbigOberfl, &M::SetBestellcodeZweifarbigOberfl, R::F_BestellcodeZweifarbigOberfl)};
    return {text(3, &M::GetBezeichnung, &M::SetBezeichnung, R::F_Bezeichnung), nummer(4),
            pg(21, &M::GetPreisgruppeEinfarbigProfil, &M::SetPreisgruppeEinfarbigProfil, 2),
            pg(25, &M::GetPreisgruppeEinfarbigProfilPF, &M::SetPreisgruppeEinfarbigProfilPF, 2),
            pg(23, &M::GetPreisgruppeEinfarbigOberfl, &M::SetPreisgruppeEinfarbigOberfl, 2),
            pg(27, &M::GetPreisgruppeEinfarbigOberflPF, &M::SetPreisgruppeEinfarbigOberflPF, 2),
            text(29, &M::GetBestellcodeEinfarbigOberfl, &M::SetBestellcodeEinfarbigOberfl, R::F_BestellcodeEinfarbigOberfl),
            pg(11, &M::GetPreisgruppeZweifarbigProfil, &M::SetPreisgruppeZweifarbigProfil, 1),
            pg(15, &M::GetPreisgruppeZweifarbigProfilPF, &M::SetPreisgruppeZweifarbigProfilPF, 1),
            pg(12, &M::GetPreisgruppeZweifarbigOberfl, &M::SetPreisgruppeZweifarbigOberfl, 1),
            pg(16, &M::GetPreisgruppeZweifarbigOberflPF, &M::SetPreisgruppeZweifarbigOberflPF, 1),
            text(31, &M::GetBestellcodeZweifarbigOberfl, &M::SetBestellcodeZweifarbigOberfl, R::F_BestellcodeZweifarbigOberfl),
            text(33, &M::GetBestellcodeZweifarbigOberflAussen, &M::SetBestellcodeZweifarbigOberflAussen, R::F_BestellcodeZweifarbigOberflAussen)};
}

// The outside map of profiles or of surfaces of the loaded group; its changes are stored with
// the group.
void Aussen(T_Pac_Basis* pac, const T_ID& hersteller, bool oberflaeche) {
    T_Pac_ALU_KomponentenPreisgruppeBearbeiten dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_KOMPONENTENPREISGRUPPE_A"),
                                                   pac, hersteller, oberflaeche);
    dlg.Start();
}
void OnButtonKomponentenPreisgruppeProfileBearbeiten(T_Pac_Basis* pac, const T_ID& hersteller) { Aussen(pac, hersteller, false); }
void OnButtonKomponentenPreisgruppeOberflBearbeiten(T_Pac_Basis* pac, const T_ID& hersteller) { Aussen(pac, hersteller, true); }

bool SpeichereGruppe(M& m) {
    T_Error err;
    if (m.Update_KomponentenPreisgruppe(err)) return true;
    m.GetErrors().Append(err);
    return false;
}

// ---- an outside map

// The widgets of row n (1 to 20): name field, first and second combo box.
std::array<int, 3> Reihe(int n) {
    if (n <= 9) return {10 + n, 20 + n, 33 + n};
    if (n == 10) return {31, 32, 43};
    return {43 + n, 53 + n, 63 + n};
}

// The map's entry of number n: price group 1 or 2 of it. An entry the map lacks shows no group
// and is made when a group is chosen for it.
T_BindValue<M> Eintrag(bool oberflaeche, int n, int welche) {
    using E = T_Velmar_KomponentenPreisgruppenAussen;
    return {[=](M& m) {
                E e;
                m.Aussen(oberflaeche).Lookup(n, e);
                return T_Value(welche == 1 ? e.GetPreisgruppe1() : e.GetPreisgruppe2());
            },
            [=](M& m, const T_Value& v) {
                E e;
                if (!m.Aussen(oberflaeche).Lookup(n, e)) e.SetBezugAussen(n);
                const T_ID id = ALU_Bind::As<T_ID>(v);
                if (welche == 1) e.SetPreisgruppe1(id);
                else e.SetPreisgruppe2(id);
                m.Aussen(oberflaeche).SetAt(n, e);
            }};
}

// Both combo boxes of rows 1 to 20, each offering the manufacturer's two-colour price groups.
std::vector<T_Binding<M>> KartenFelder(const T_ID& hersteller, bool oberflaeche) {
    auto gruppen = [hersteller](M& m) {
        T_ListItemList rows;
        m.GetListeAllerPreisGruppen(rows, hersteller, 1);
        return rows;
    };
    std::vector<T_Binding<M>> felder;
    for (int n = 1; n <= 20; ++n)
        for (int welche : {1, 2}) felder.push_back(ALU_Bind::Combo<M>(Reihe(n)[welche], Eintrag(oberflaeche, n, welche), gruppen, true));
    return felder;
}

T_ListItemList GibListeKomponentenPreisgruppe(T_Uc_ALU_Pexum& uc) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    if (!ws) return rows;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Komponentenpreisgruppe>(*ws, {{"Hersteller", uc.GibIDAktiverHersteller()}},
                                                                              {{"Bezug"}}, err)) {
        T_ListItem row = ALU_ListenZeile(r->GetID(),
                                         {TGetResource().GetText(L"ALU_PREISGRUPPE") + L" " +
                                              T_LStringW::Number(static_cast<long long>(r->GetBezug())),
                                          r->GetBezeichnung()},
                                         static_cast<int>(rows.size()));
        row.data.value = r->GetBezug();
        rows.push_back(std::move(row));
    }
    return rows;
}

// The list page edits the group of the row's number.
bool PreisgruppeBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW&) {
    const int bezug = static_cast<int>(row.data.value);
    T_Pac_ALU_KomponentenPreisgruppe dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_KOMPONENTENPREISGRUPPE"), pac,
                                         uc.GibIDAktiverHersteller(), bezug);
    return dlg.Start();
}

using T_Pac_View_ALU_KomponentenPreisgruppe = T_ALU_RecordView<M>;
using T_Pac_Ctrl_ALU_KomponentenPreisgruppe = T_ALU_RecordCtrl<M>;

}  // namespace

class T_Pac_View_ALU_KomponentenPreisgruppeBearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_KomponentenPreisgruppeBearbeiten)
public:
    T_Pac_View_ALU_KomponentenPreisgruppeBearbeiten(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, const T_ID& hersteller, bool oberflaeche)
        : T_ALU_ViewBasis(pac, m, base), m_model(m), m_hersteller(hersteller), m_oberflaeche(oberflaeche),
          m_bind(*this, [this] { return m_model; }, KartenFelder(hersteller, oberflaeche)) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_KOMPONENTENPREISGRUPPEN_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
        if (auto* w = dynamic_cast<T_DialogWindow*>(m_base))
            w->SetText(TGetResource().GetText(L"ALU_KOMPONENTENPREISGRUPPE_A") + L" [" +
                       T_LStringW::Number(static_cast<long long>(m_model->GetBezug())) + L" / " + m_model->GetBezeichnung() + L"]");
        return true;
    }
    // The boxes' rows are their binding rows'.
    void InsertPreisgruppenToComboBox() { m_bind.Refresh(); }
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void Refresh() override { RefreshDataKomponentenPreisgruppenAussen(); }
    void UpdateModelData() override { UpdateModelDataKomponentenPreisgruppenAussen(); }
    // Row n stands for the component price group numbered n, labelled with its name.
    void RefreshDataKomponentenPreisgruppenAussen() {
        T_String_Array names;
        m_model->GetListeKomponentenPreisGruppenByHersteller(names, m_hersteller);
        for (int n = 1; n <= 20; ++n)
            if (auto* l = GetWidget(Reihe(n)[0])) l->SetText(n <= static_cast<int>(names.size()) ? names[n - 1] : T_LStringW());
        m_bind.Refresh();
        SetPacWidgetAccessState(Zugriff());
    }
    // The map holds every number 1 to 20 once confirmed; only the boxes the user changed write.
    void UpdateModelDataKomponentenPreisgruppenAussen() {
        T_KomponentenPreisgruppenAussenMap& karte = m_model->Aussen(m_oberflaeche);
        for (int n = 1; n <= 20; ++n) {
            T_Velmar_KomponentenPreisgruppenAussen e;
            if (karte.Lookup(n, e)) continue;
            e.SetBezugAussen(n);
            karte.SetAt(n, e);
        }
        m_bind.UpdateModelData();
    }
    void SetFocusOnPacWidget() override {
        if (auto* c = Get<T_ComboBox>(21)) c->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_KOMPPREISLISTE"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_KOMPPREISLISTE"); }

private:
    M* m_model;
    T_ID m_hersteller;
    bool m_oberflaeche;
    T_PageBindings<M> m_bind;
};

T_Pac_ALU_KomponentenPreisgruppe::T_Pac_ALU_KomponentenPreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                   const T_ID& hersteller, const int& bezug)
    : T_ALU_RecordDialog(runMode, parent) {
    M* m = Modell();
    if (!m) return;
    // Read once when first shown; a failed read is tried again at the next refresh, and until it
    // succeeds the map editors have nothing to map.
    auto offen = std::make_shared<bool>(true);
    std::vector<T_ALU_RecordAktion<M>> aktionen;
    if (bezug != 0) {
        aktionen.push_back({5, [hersteller, offen](M&, T_Pac_Basis* pac) {
                                if (!*offen) OnButtonKomponentenPreisgruppeProfileBearbeiten(pac, hersteller);
                                return false;
                            }, true});
        aktionen.push_back({6, [hersteller, offen](M&, T_Pac_Basis* pac) {
                                if (!*offen) OnButtonKomponentenPreisgruppeOberflBearbeiten(pac, hersteller);
                                return false;
                            }, true});
    }
    const wchar_t* geometrie = bezug == 0 ? L"DLG_KOMPPREISGRUPPE_0" : L"DLG_KOMPPREISGRUPPE";
    Installiere(m, {{bezug == 0 ? L"ALU_KOMPONENTENPREISGRUPPE_00" : L"ALU_KOMPONENTENPREISGRUPPE_01", geometrie, 0, 3},
                    Felder(hersteller, bezug),
                    nullptr,
                    &SpeichereGruppe,
                    [hersteller, bezug, offen](M& g) {
                        if (*offen && g.LoadKomponentenPreisgruppe(hersteller, bezug)) *offen = false;
                    },
                    std::move(aktionen)});
}

T_Pac_ALU_KomponentenPreisgruppeBearbeiten::T_Pac_ALU_KomponentenPreisgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                                       const T_ID& hersteller,
                                                                                       const bool& oberflaeche)
    : T_ALU_Agent(runMode, parent) {
    Installiere(hersteller, oberflaeche);
}

const T_ALU_ListeRechtsArt& ALU_ListeKomponentenPreisgruppeArt() {
    static const T_ALU_ListeRechtsArt art{
        L"T_Pac_ALU_ListeKomponentenPreisgruppe", L"KOMPONENTENPREISGRUPPE", L"35", nullptr, L"ALU_KOMPONENTENPREISGRUPPEN",
        L"", {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_INHALT_VON_KOMPONENTENPREISGRUPPEN"; },
        &GibListeKomponentenPreisgruppe,
        nullptr,
        nullptr,
        &PreisgruppeBearbeiten,
        nullptr,
        nullptr,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListeKomponentenPreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeKomponentenPreisgruppe(runMode, parent);
}

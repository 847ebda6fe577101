#include "module/muntins/Sprossenvarianten.h"
#include "module/muntins/SprossenEditor.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/business/common/ProfilBreite.h"
#include "platform/framework/Settings.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"
#include <string_view>

namespace {

using ALU_Chooser::Text;

// A getter and setter of the model or of a base it has.
template <class M, class G, class S, class B> T_BindValue<M> GetSetOf(G (B::*get)() const, void (B::*set)(S)) {
    return {[=](M& m) { return T_Value(std::in_place_type<std::decay_t<G>>, (m.*get)()); },
            [=](M& m, const T_Value& v) { (m.*set)(ALU_Bind::As<S>(v)); }};
}

using M = T_Pac_Model_ALU_Sprossenvariante;

bool Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }
bool Konstruktion() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }
T_Value Int(int v) { return T_Value(std::in_place_type<int32_t>, v); }

// Each type by its number and name ("1  Sprosse"); the row keeps the number, which is stored.
T_ListItemList Typen(M&) {
    T_ListItemList rows;
    for (int t = 1; t <= 6; ++t) {
        T_ListItem row({T_LStringW::Number(static_cast<long long>(t)) + L"  " + Text(ALU_Sprossen::TypKey(t))}, {T_ID(), t});
        row.picture = ALU_SprossenBild(t);
        rows.push_back(std::move(row));
    }
    return rows;
}
T_ListItemList Lagen(M&) {
    T_ListItemList rows;
    for (int l = 0; l < 3; ++l) rows.push_back(T_ListItem({Text(ALU_Sprossen::LageKey(l))}, {T_ID(), l}));
    return rows;
}

// The number typed: whole, 1 to 999, no other variant's; the reason in the model's errors.
bool NummerFrei(M& m, const wchar_t* vorhandenKey, const T_ID& eigene) {
    const T_LStringW text = m.GibNeueKurzbezeichnung().Trimmed();
    const int nr = ALU_Sprossen::Nummer(text);
    if (nr < ALU_Sprossen::kMinNummer || nr > ALU_Sprossen::kMaxNummer) {
        m.GetErrors().AddTailErrKey(L"TST_MSG_SPROSSENNR_BEREICH", text);
        return false;
    }
    T_VelmarBO_SysSprossenVarAllgListe* da = m.GibListeSprossenvarNachVariante(nr);
    for (int i = 0; da && i < da->GetAnzahl(); ++i)
        if (da->GetElement(i)->GetKid() != eigene) {
            m.GetErrors().AddTailErrKey(vorhandenKey, ALU_Sprossen::NummerText(nr));
            return false;
        }
    m.SetNrSprossenVariante_Allg(nr);
    return true;
}

// A row of the list: the variant with its muntin profile, or for a muntin inside the glass the
// in-glass muntin by its number (none in the glass-product mode, which takes it from the system).
struct T_ALU_View_SysSprossenVar {
    T_Velmar_SysSprossenVarAllg var;
    T_LStringW profilKurz, profilBez;
    double breite = 0;
    int GetNrSprossenVariante() const { return var.GetNummer(); }
    const T_LStringW& GetProfilKurz() const { return profilKurz; }
    const T_LStringW& GetProfilBezeichnung() const { return profilBez; }
};
using T_ALU_View_SysSprossenVarListe = std::vector<T_ALU_View_SysSprossenVar>;

// The number of the in-glass muntin of a type-6 variant as text; empty for none.
T_LStringW GibGlassprossefuerSprossentyp6(IWorkSpace& ws, const T_ID& variante) {
    T_Error err;
    auto typ = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarTyp>(ws, {{"Sprossenvariante", variante}}, {}, err);
    if (typ.empty() || typ.front()->GetSprosseImGlas() <= 0) return {};
    return T_LStringW::Number(static_cast<long long>(typ.front()->GetSprosseImGlas()));
}

T_ALU_View_SysSprossenVarListe Gib_View_ListeSprossenVarNachVariante(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ALU_View_SysSprossenVarListe rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    if (!ws) return rows;
    std::vector<T_FilterOf<T_Velmar_SysSprossenVarAllg>> wo{{"Profilgruppe", uc.GibIDAktiveProfilgruppe()}};
    if (!kurzbez.empty()) wo.push_back({"Nummer", Int(ALU_Sprossen::Nummer(kurzbez))});
    T_Error err;
    const bool glasprodukt = T_TSTUserSettings::GetUserSettings().IsGlasprodukt();
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_SysSprossenVarAllg>(*ws, wo, {{"Nummer"}}, err)) {
        T_ALU_View_SysSprossenVar v{*r, {}, {}, 0};
        if (r->GetSprossenTyp() == 6) {
            const T_LStringW nr = glasprodukt ? T_LStringW() : GibGlassprossefuerSprossentyp6(*ws, r->GetID());
            if (!nr.empty())
                for (auto& g : T_RecordStore::SelectAs<T_Velmar_SprosseImGlas>(*ws, {{"Nummer", Int(ALU_Sprossen::Nummer(nr))}}, {}, err)) {
                    v.profilKurz = g->GetBezeichnung();
                    v.breite = g->GetBreite();
                }
        } else {
            auto typ = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarTyp>(*ws, {{"Sprossenvariante", r->GetID()}}, {}, err);
            if (!typ.empty() && typ.front()->GetProfil1().IsValid())
                if (auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*ws, typ.front()->GetProfil1(), err)) {
                    v.profilKurz = p->GetKurzbezeichnung();
                    v.profilBez = p->GetBezeichnung();
                    v.breite = ALU_ProfilBreite(*ws, p->GetID());
                }
        }
        rows.push_back(std::move(v));
    }
    return rows;
}

// Number, type, designation, profile, width, orientation, profile designation, online, active.
T_ListItemList Gib_View_ListeSprossenvar(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    for (const T_ALU_View_SysSprossenVar& v : Gib_View_ListeSprossenVarNachVariante(uc, kurzbez)) {
        const int typ = v.var.GetSprossenTyp();
        T_ListItem row = ALU_ListenZeile(
            v.var.GetID(),
            {ALU_Sprossen::NummerText(v.GetNrSprossenVariante()), T_LStringW::Number(static_cast<long long>(typ)), v.var.GetBezeichnung(),
             v.GetProfilKurz(), T_TSTFormatFactory::GetMass_DoubleFormat().Format(v.breite),
             T_TSTFormatFactory::GibLageSprossenvariantenText(v.var.GetLage()), v.GetProfilBezeichnung(), v.var.GetOnline(),
             T_TSTFormatFactory::GibAktivText(v.var.GetAktiv())},
            static_cast<int>(rows.size()));
        row.picture = ALU_SprossenBild(typ);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The print text in the program's language from the designation.
void SyncDruckTextWithBezeichnung_Sprossenvariante(T_Pac_Basis*, T_Uc_ALU_Pexum& uc, const T_SList<T_ID>& ids) {
    ALU_DruckTexteAusNamen(ids, [&uc](const T_ID& id, T_Error& e) { return ALU_DruckTextAusBezeichnung<T_Velmar_SysSprossenVarAllg>(uc, id, e); });
}

// The list shows the number with leading zeros; the dialogs take the variant's short name.
T_LStringW Kurzbez(const T_ListItem& row) { return T_LStringW::Number(static_cast<long long>(ALU_Sprossen::Nummer(row.GetColumnText(0)))); }

using A = T_Pac_ALU_SprossenvarAnlegen;
using S = T_Pac_ALU_SprossenvarSaveAs;
using G = T_Pac_ALU_SprossenvarAllgemein;
// A variant just made (created or copied) under its short name is offered for activation.
void NeueAktivieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_LStringW& neu) {
    auto* suc = ALU_Sprossen::UseCase();
    if (!suc || neu.empty()) return;
    suc->SetzeProfilgruppenID(uc.GibIDAktiveProfilgruppe());
    auto* liste = suc->GetModel()->GibListeSprossenvarNachVariante(ALU_Sprossen::Nummer(neu.Trimmed()));
    if (liste && liste->GetAnzahl() > 0) ALU_Sprossen::AktivierenAnbieten(pac, liste->GetElement(0)->GetKid());
}
bool NeueSprossenvarAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    if (!ALU_ListenDialog<A>(L"TST_Sprossenvariante_anlegen", pac, neu, &A::GibKurzbezeichnung, uc.GibIDAktiveProfilgruppe())) return false;
    NeueAktivieren(pac, uc, neu);
    return true;
}
// The variant opened in the editor: the group and its short name go to the muntin use case, the
// variant is loaded; the editor makes its tabs for the type, the explorer fills and selects it,
// and the tabs and header show it as when it is chosen in the explorer.
void SprossenvarBearbeitenAktualisieren(T_Uc_ALU_Pexum& uc, const T_ListItem& row, const T_ID&) {
    auto* suc = ALU_Sprossen::UseCase();
    if (!suc) return;
    suc->SetzeProfilgruppenID(uc.GibIDAktiveProfilgruppe());
    // The list shows 007: the variant's short name is 7.
    ALU_SystemExplorerOeffnen(T_Pac_ALU_SprossvarDetail::Art(), suc->GetModel(), Kurzbez(row), true);
}
bool SprossenvarKopieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    if (!ALU_ListenDialog<S>(L"TST_SPROSSENVARSAVEAS", pac, neu, &S::GibKurzbezeichnung, uc.GibIDAktiveProfilgruppe(), Kurzbez(row))) return false;
    NeueAktivieren(pac, uc, neu);
    return true;
}
bool SprossenvarianteLoeschen(T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
    auto* suc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
    if (!suc) return false;
    if (suc->LoescheSprossenvariante(id)) return true;
    err = suc->GetModel()->GetErrors();
    return false;
}

// The number field of the dialog D.
template <class D> T_Binding<M> Nummer() {
    return ALU_Bind::Text<M>(D::ID_NUMMER, ALU_GetSet(&M::GibNeueKurzbezeichnung, &M::SetzeNeueKurzbezeichnung));
}

// A variant's fields in the dialog D: number, designation, active, type and position; a stored
// variant's type is fixed and it shows its online field and print text. The position changes only under
// construction safety.
template <class D, bool gespeichert> std::vector<T_Binding<M>> VariantenFelder(T_Binding<M> nummer) {
    using A = T_Velmar_SysSprossenVarAllg;
    auto typ = ALU_Bind::Combo<M>(D::ID_TYP, ALU_GetSet(&M::GetSprossenTyp_Allg, &M::SetSprossenTyp_Allg), &Typen, false).WithPictures(ALU_SprossenBilder());
    if (gespeichert) typ.ReadOnly();
    auto lage = ALU_Bind::Combo<M>(D::ID_LAGE, ALU_GetSet(&M::GetLage_Allg, &M::SetLage_Allg), &Lagen, false);
    // Without construction safety a new variant runs both ways.
    lage.ReadOnlyWhen([](M&) { return !Konstruktion(); });
    std::vector<T_Binding<M>> felder{std::move(nummer), ALU_Bind::Text<M>(D::ID_BEZEICHNUNG, ALU_GetSet<A>(&M::GetBezeichnung_Allg, &M::SetBezeichnung_Allg, A::F_Bezeichnung)),
                                     ALU_Bind::Check<M>(D::ID_AKTIV, ALU_GetSet(&M::GetAktiv_Allg, &M::SetAktiv_Allg)), typ, lage};
    if constexpr (gespeichert) {
        felder.push_back(ALU_Bind::Text<M>(D::ID_ONLINE, ALU_GetSet<A>(&M::GetOnline_Allg, &M::SetOnline_Allg, A::F_Online)));
        felder.push_back(ALU_Bind::PrintText<M>(D::ID_DRUCKTEXT, ALU_GetSet(&M::GetDruckText, &M::SetDruckText)));
    }
    return felder;
}

}  // namespace

const T_ALU_ListPageArt& ALU_ListeSprossenvarArt() {
    static const T_ALU_ListPageArt art = [] {
        T_ALU_ListPageArt a{
            L"T_Pac_ALU_ListeSprossenvar", L"SPROSSENVAR", L"230", L"234", L"TST_SPROSSENVARIANTE", L"TST_Sprossenvariante_loeschen",
            {{L"TST_Nr.", 150, true}, {L"TST_Typ", 150, true}, {L"TST_Bezeichnung", 150}, {L"TST_Profil", 150}, {L"TST_Breite", 150, true},
             {L"TST_Lage", 150}, {L"TST_BezeichnungSprossenprofil", 150}, {L"TST_OnlineDaten", 150}, {L"TST_Aktiv", 150}},
            [](T_Pac_Model_ALU_Pexum&) { return L"TST_SPROSSENVARIANTEN"; },
            [](T_Uc_ALU_Pexum& uc) { return Gib_View_ListeSprossenvar(uc, {}); },
            ALU_EineZeile(&Gib_View_ListeSprossenvar),
            &NeueSprossenvarAnlegen,
            nullptr,
            &SprossenvarKopieren,
            &SprossenvarianteLoeschen,
            {{T_ALU_ListPageView::CMD_DRUCKTEXTE, true, &SyncDruckTextWithBezeichnung_Sprossenvariante}},
        };
        // Open for editing: the tree shows the detail page ("231"), then hands over ("232").
        a.editor = {L"231", L"232", &SprossenvarBearbeitenAktualisieren};
        a.panel = L"ALU_ALLELISTENRECHTS_DRU";
        a.bilder = ALU_SprossenBilder();
        return a;
    }();
    return art;
}

T_Pac_Basis* ALU_CreateListeSprossenvar(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeSprossenvar(r, p); }

T_Pac_ALU_SprossenvarAnlegen::T_Pac_ALU_SprossenvarAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe)
    : T_ALU_RecordDialog(runMode, parent) {
    auto model = std::make_unique<M>(this, UseCase());
    model->Init();
    model->SetzeProfilgruppenID(profilgruppe);
    // The variant the use case names (the one last opened) is not this dialog's: a reread of
    // the model finds none, and the dialog starts empty.
    model->SetzeVariantenkurzbez(T_LStringW());
    model->SetzeNeueKurzbezeichnung(model->HoleNextVariante());
    Installiere(std::move(model), {{L"ALU_SPROSSENVARIANTE_ANLEGEN", L"DLG_SPROSSENVARANL", 0, ID_NUMMER, L"TST_Sprossenvariante_anlegen", 1},
                                   VariantenFelder<T_Pac_ALU_SprossenvarAnlegen, false>(Nummer<T_Pac_ALU_SprossenvarAnlegen>()),
                                   [](M& m) { return NummerFrei(m, L"TST_SPROSVAR_VORHANDEN", T_ID()); },
                                   [](M& m) { return NummerFrei(m, L"TST_SPROSVAR_VORHANDEN", T_ID()) && m.InsertSysSprossenvarAllg(); },
                                   // A new variant starts active, of the first type.
                                   [](M& m) {
                                       m.SetAktiv_Allg(1);
                                       if (m.GetSprossenTyp_Allg() < 1) m.SetSprossenTyp_Allg(1);
                                   }});
}

T_Pac_ALU_SprossenvarSaveAs::T_Pac_ALU_SprossenvarSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                         const T_LStringW& quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    auto model = std::make_unique<M>(this, UseCase());
    model->Init();
    model->SetzeProfilgruppenID(profilgruppe);
    model->SetzeVariantenkurzbez(quelle);
    model->LoadSprossenVarAllg();
    model->SetzeNeueKurzbezeichnung(model->HoleNextVariante());
    // A refused copy keeps the dialog open with its reason: it is not reported as done.
    Installiere(std::move(model), {{L"ALU_SPROSSENVARIANTE_SAVEAS", L"DLG_SPROSSENVARSAVEAS", 0, ID_NUMMER, L"TST_Sprossenvariante_anlegen", 1},
                                   {ALU_Bind::Text<M>(ID_NUMMER, ALU_GetSet(&M::GibNeueKurzbezeichnung, &M::SetzeNeueKurzbezeichnung))},
                                   [](M& m) { return NummerFrei(m, L"TST_MSG_vorhanden", T_ID()); },
                                   [this](M& m) { return m_kopiert = m.SpeichernUnter(m.GibNeueKurzbezeichnung().Trimmed()); },
                                   // Loading the source names its own number: the proposal is the next free one.
                                   [](M& m) { m.SetzeNeueKurzbezeichnung(m.HoleNextVariante()); }});
}

T_Pac_ALU_SprossenvarAllgemein::T_Pac_ALU_SprossenvarAllgemein(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                                               const T_LStringW& kurzbez)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_Sprossenvariante* uc = UseCase();
    M* m = Modell();
    if (!uc || !m) return;
    uc->SetzeProfilgruppenID(profilgruppe);
    uc->SetzeVariantenkurzbez(kurzbez);
    m->LoadSprossenVarAllg();
    auto nummer = Nummer<T_Pac_ALU_SprossenvarAllgemein>();
    if (!Intern()) nummer.ReadOnly();
    Installiere(m, {{L"ALU_SPROSSENVARIANTE_ALLGEMEIN", L"DLG_SPROSSENVARALLG", 0, ID_BEZEICHNUNG, L"TST_Sprossenvariante_anlegen", 1},
                    VariantenFelder<T_Pac_ALU_SprossenvarAllgemein, true>(nummer),
                    // The whole number is compared, not its last three digits.
                    [](M& v) { return NummerFrei(v, L"TST_SPROSVAR_VORHANDEN", v.GibVariantenID()); },
                    [](M& v) { return NummerFrei(v, L"TST_SPROSVAR_VORHANDEN", v.GibVariantenID()) && v.UpdateSprossenVarAllg(); }});
}

T_Pac_ALU_SprossenvarAllg::T_Pac_ALU_SprossenvarAllg(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_RecordDialog(runMode, parent) {
    M* m = Modell();
    if (!m) return;
    auto nummer = Nummer<T_Pac_ALU_SprossenvarAllg>();
    nummer.ReadOnlyWhen([](M&) { return !Intern(); });
    Installiere(m, {{L"ALU_SPROSSENVARIANTE_ALLGEMEIN", L"DLG_SPROSSENVARALLG", 0, ID_BEZEICHNUNG, L"TST_Sprossenvariante_anlegen", 1},
                    VariantenFelder<T_Pac_ALU_SprossenvarAllg, true>(nummer),
                    [](M& v) { return NummerFrei(v, L"TST_SPROSVAR_VORHANDEN", v.GibVariantenID()); },
                    [](M& v) {
                        if (!NummerFrei(v, L"TST_SPROSVAR_VORHANDEN", v.GibVariantenID()) || !v.UpdateSprossenVarAllg()) return false;
                        v.SetChanged(new IMvcMsg(L"UPBEZ230"));
                        v.SetChanged(new IMvcMsg(L"223T"));
                        return true;
                    },
                    // The number field shows the variant's own number (013) until the user changes it.
                    [](M& v) { v.SetzeNeueKurzbezeichnung(ALU_Sprossen::NummerText(v.GetNrSprossenVariante_Allg())); }});
}

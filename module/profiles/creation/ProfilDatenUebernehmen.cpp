#include "module/profiles/creation/ProfilDatenUebernehmen.h"
#include "platform/kit/DialogLayout.h"
#include "platform/business/shell/MainModel.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cwchar>
#include <memory>

namespace {

using F = T_Velmar_ProfilMasse;
// The infill-generation values of a dimension record.
const int kFuellGen[] = {F::F_AbzugBld, F::F_AbzugFlgLOR_Aus, F::F_AbzugFlgLOR_Inn, F::F_AbzugFlgU_Aus,
                         F::F_AbzugFlgU_Inn, F::F_AbzugStulp1_Aus, F::F_AbzugStulp1_Inn, F::F_AbzugStulp2_Aus,
                         F::F_AbzugStulp2_Inn, F::F_Aufsatzfuellung1, F::F_Aufsatzfuellung2, F::F_Einsatzfuellung};

// A missing record ends the run; the log names the target it was copied to.
std::unique_ptr<T_VelmarBO_ProfMasse> Masse(IWorkSpace& ws, const T_ID& profil, const T_LStringW& ziel, T_Error& err) {
    auto rows = T_VelmarBO_ProfMasse::Select(ws, {{"Profil", profil}}, {}, err);
    if (rows.empty()) {
        err.AddTailErrKey(L"TST_MSG_PROFDATENUEBERNEHMEN_KEINE_MASSE", ziel);
        return nullptr;
    }
    return std::move(rows.front());
}

// Every dimension of the target becomes the source's, except its key, its profile and its
// infill-generation values.
bool MasseUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    auto q = Masse(l.ws, l.quelle, l.zielKurzbez, l.step.Errors());
    auto z = q ? Masse(l.ws, l.ziel, l.zielKurzbez, l.step.Errors()) : nullptr;
    if (!z) return false;
    T_Velmar_ProfilMasse neu = q->GetDataObject();
    neu.SetID(z->GetKid());
    neu.SetProfil(l.ziel);
    for (int f : kFuellGen) neu.Set(f, z->GetRecord().Get(f));
    z->SetByDataObject(neu);
    return z->Update(l.ws, l.step.Errors());
}

bool MasseFuellGenUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    auto q = Masse(l.ws, l.quelle, l.zielKurzbez, l.step.Errors());
    auto z = q ? Masse(l.ws, l.ziel, l.zielKurzbez, l.step.Errors()) : nullptr;
    if (!z) return false;
    for (int f : kFuellGen) z->Rec().Set(f, q->GetRecord().Get(f));
    return z->Update(l.ws, l.step.Errors());
}

// A profile's rows of one of its tables.
template <class R> std::vector<std::unique_ptr<R>> ZeilenDesProfils(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    const T_FieldOf<R> feld = R::F_Profil;
    return T_RecordStore::SelectAs<R>(ws, {{feld, profil}}, {}, err);
}
// A source row stored again as the target's, under a new key.
template <class R> bool ZeileAnlegen(IWorkSpace& ws, R& r, const T_ID& ziel, T_Error& err) {
    r.SetID(T_ID());
    r.SetProfil(ziel);
    return T_RecordStore::Insert(ws, r, err);
}

template <class R> using T_GibListe = std::vector<std::unique_ptr<R>> (*)(IWorkSpace&, const T_ID&, T_Error&);
template <class R> using T_Anlegen = bool (*)(IWorkSpace&, R&, const T_ID&, T_Error&);

// The rows and the copy of each table the transfer replaces.
std::vector<std::unique_ptr<T_Velmar_ProfFormelHp>> GibListeFormelHauptprofil(IWorkSpace& ws, const T_ID& p, T_Error& err) {
    return ZeilenDesProfils<T_Velmar_ProfFormelHp>(ws, p, err);
}
std::vector<std::unique_ptr<T_Velmar_ProfFormelGlas>> GibListeProfilFormelGlas(IWorkSpace& ws, const T_ID& p, T_Error& err) {
    return ZeilenDesProfils<T_Velmar_ProfFormelGlas>(ws, p, err);
}
std::vector<std::unique_ptr<T_Velmar_ProfFormelDicht>> GetListeProfilFormelDichtung(IWorkSpace& ws, const T_ID& p, T_Error& err) {
    return ZeilenDesProfils<T_Velmar_ProfFormelDicht>(ws, p, err);
}
std::vector<std::unique_ptr<T_Velmar_ProfZeiten>> GibListeProfilZeiten(IWorkSpace& ws, const T_ID& p, T_Error& err) {
    return ZeilenDesProfils<T_Velmar_ProfZeiten>(ws, p, err);
}
std::vector<std::unique_ptr<T_Velmar_ProfZusatzprofil>> GibListeZusatzProfile(IWorkSpace& ws, const T_ID& p, T_Error& err) {
    return ZeilenDesProfils<T_Velmar_ProfZusatzprofil>(ws, p, err);
}
bool CreateProfFormelHp(IWorkSpace& ws, T_Velmar_ProfFormelHp& r, const T_ID& ziel, T_Error& err) { return ZeileAnlegen(ws, r, ziel, err); }
bool CreateProfFormelGlas(IWorkSpace& ws, T_Velmar_ProfFormelGlas& r, const T_ID& ziel, T_Error& err) { return ZeileAnlegen(ws, r, ziel, err); }
bool CreateProfFormelDicht(IWorkSpace& ws, T_Velmar_ProfFormelDicht& r, const T_ID& ziel, T_Error& err) { return ZeileAnlegen(ws, r, ziel, err); }
bool CreateProfZeiten(IWorkSpace& ws, T_Velmar_ProfZeiten& r, const T_ID& ziel, T_Error& err) { return ZeileAnlegen(ws, r, ziel, err); }
bool CreateProfZusatzprof(IWorkSpace& ws, T_Velmar_ProfZusatzprofil& r, const T_ID& ziel, T_Error& err) { return ZeileAnlegen(ws, r, ziel, err); }
bool CreateProfAusfuehrungGruppenTab(IWorkSpace& ws, T_Velmar_ProfAusfuehrungGruppenTab& r, const T_ID& ziel, T_Error& err) {
    return ZeileAnlegen(ws, r, ziel, err);
}

// The target's rows of a table are replaced by copies of the source's (new keys, the target as
// their profile). geloescht: the line logged when the target had rows; null: none.
template <class R>
bool ZeilenErsetzen(const T_ALU_ProfilDatenUebernehmen::Lauf& l, const wchar_t* geloescht, T_GibListe<R> gibListe, T_Anlegen<R> anlegen) {
    T_Error& err = l.step.Errors();
    auto alt = gibListe(l.ws, l.ziel, err);
    if (err.HasErrors()) return false;
    for (auto& r : alt)
        if (!T_RecordStore::Delete(l.ws, *r, err)) return false;
    if (!alt.empty() && geloescht) l.step.Message(T_JobStep::Text(geloescht, l.zielKurzbez));
    auto neu = gibListe(l.ws, l.quelle, err);
    if (err.HasErrors()) return false;
    for (auto& r : neu)
        if (!anlegen(l.ws, *r, l.ziel, err)) return false;
    return true;
}

bool FormelnHauptprofilUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    return ZeilenErsetzen<T_Velmar_ProfFormelHp>(l, L"TST_MSG_PROFDATENUEBERNEHMEN_FORMELN_GELOESCHT", &GibListeFormelHauptprofil,
                                                 &CreateProfFormelHp);
}
bool FormelnGlasleisteUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    return ZeilenErsetzen<T_Velmar_ProfFormelGlas>(l, nullptr, &GibListeProfilFormelGlas, &CreateProfFormelGlas);
}
bool FormelnDichtungUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    return ZeilenErsetzen<T_Velmar_ProfFormelDicht>(l, L"TST_MSG_PROFDATENUEBERNEHMEN_FORMELN_GELOESCHT", &GetListeProfilFormelDichtung,
                                                    &CreateProfFormelDicht);
}
bool ZeitenUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    return ZeilenErsetzen<T_Velmar_ProfZeiten>(l, L"TST_MSG_PROFDATENUEBERNEHMEN_ZEITEN_GELOESCHT", &GibListeProfilZeiten, &CreateProfZeiten);
}

// The variants of a profile in their order. Rows of the source that belong to a variant go to
// the target's variant at the same place (variant names are unique in a group, so names never
// match across profiles).
std::vector<T_ID> Varianten(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    std::vector<T_ID> out;
    for (auto& v : T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(ws, {{"Profil", profil}}, {{"Reihenfolge"}}, err))
        out.push_back(v->GetID());
    return out;
}
// The target's variant for a source row's variant: null stays null; false when the target has
// none at that place (or the row's variant is not one of the source's).
bool ZielVariante(const T_ID& variante, const std::vector<T_ID>& quelle, const std::vector<T_ID>& ziel, T_ID& out) {
    out = T_ID();
    if (!variante.IsValid()) return true;
    auto it = std::find(quelle.begin(), quelle.end(), variante);
    const size_t i = static_cast<size_t>(it - quelle.begin());
    if (it == quelle.end() || i >= ziel.size()) return false;
    out = ziel[i];
    return true;
}

// -1 when there is no such profile.
int GibFarbkennzeichen(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, profil, err);
    return p ? p->GetFarbkennzeichen() : -1;
}

// A profile's prices by price group and variant.
std::vector<std::unique_ptr<T_Velmar_ProfPreisgruppen>> GibListeProfPreisgruppen_NachProfilID(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    return T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(ws, {{"Profil", profil}}, {{"Preisgruppe"}, {"Variante"}}, err);
}

// Prices and finish groups belong to a colour code: a target of another one keeps its rows and
// the log says so (weiter: false, the run goes on). False when a profile is gone.
bool Farbpruefung(const T_ALU_ProfilDatenUebernehmen::Lauf& l, bool& weiter) {
    weiter = false;
    const int q = GibFarbkennzeichen(l.ws, l.quelle, l.step.Errors());
    const int z = q < 0 ? -1 : GibFarbkennzeichen(l.ws, l.ziel, l.step.Errors());
    if (q < 0 || z < 0) {
        if (!l.step.Errors().HasErrors()) l.step.Errors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (q != z)
        l.step.Error(TGetResource().GetText(L"TST_Profil") + L" " + l.zielKurzbez + TGetResource().GetText(L"TST_ANDERES_FARBKENNZEICHEN"));
    weiter = q == z;
    return true;
}

// The target's finish-group rows are replaced by the source's, a row of a variant going to the
// target's variant at the same place (a row whose variant has no place there is left out).
std::vector<std::unique_ptr<T_Velmar_ProfAusfuehrungGruppenTab>> GibListeProfAusfuehrungGruppenTab_NachProfilID(IWorkSpace& ws, const T_ID& p,
                                                                                                              T_Error& err) {
    return ZeilenDesProfils<T_Velmar_ProfAusfuehrungGruppenTab>(ws, p, err);
}

bool AusfGruppenUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    bool weiter = false;
    if (!Farbpruefung(l, weiter)) return false;
    if (!weiter) return true;
    T_Error& err = l.step.Errors();
    const std::vector<T_ID> qv = Varianten(l.ws, l.quelle, err), zv = Varianten(l.ws, l.ziel, err);
    auto alt = GibListeProfAusfuehrungGruppenTab_NachProfilID(l.ws, l.ziel, err);
    if (err.HasErrors()) return false;
    for (auto& r : alt)
        if (!T_RecordStore::Delete(l.ws, *r, err)) return false;
    if (!alt.empty()) l.step.Message(T_JobStep::Text(L"TST_MSG_PROFDATENUEBERNEHMEN_AUSFGRP_GELOESCHT", l.zielKurzbez));
    auto neu = GibListeProfAusfuehrungGruppenTab_NachProfilID(l.ws, l.quelle, err);
    if (err.HasErrors()) return false;
    for (auto& r : neu) {
        T_ID variante;
        if (!ZielVariante(r->GetProfilvariante(), qv, zv, variante)) continue;
        r->SetProfilvariante(variante);
        if (!CreateProfAusfuehrungGruppenTab(l.ws, *r, l.ziel, err)) return false;
    }
    return true;
}

// The target's price of a price group, finish kind and variant; null when it has none.
T_Velmar_ProfPreisgruppen* GetProfilPreisGruppe(const std::vector<std::unique_ptr<T_Velmar_ProfPreisgruppen>>& ziele,
                                                const T_Velmar_ProfPreisgruppen& quelle, const T_ID& variante) {
    for (const auto& z : ziele)
        if (z->GetPreisgruppe() == quelle.GetPreisgruppe() && z->GetAusfArt() == quelle.GetAusfArt() && z->GetVariante() == variante)
            return z.get();
    return nullptr;
}

// The price and discount group of each source price go onto the target's price of the same
// price group, colour code and variant place; a price the target lacks is not created.
bool PreisgruppenUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    bool weiter = false;
    if (!Farbpruefung(l, weiter)) return false;
    if (!weiter) return true;
    T_Error& err = l.step.Errors();
    const std::vector<T_ID> qv = Varianten(l.ws, l.quelle, err), zv = Varianten(l.ws, l.ziel, err);
    auto quellen = GibListeProfPreisgruppen_NachProfilID(l.ws, l.quelle, err);
    auto ziele = GibListeProfPreisgruppen_NachProfilID(l.ws, l.ziel, err);
    if (err.HasErrors()) return false;
    for (const auto& q : quellen) {
        T_ID variante;
        if (!ZielVariante(q->GetVariante(), qv, zv, variante)) continue;
        T_Velmar_ProfPreisgruppen* z = GetProfilPreisGruppe(ziele, *q, variante);
        if (!z) continue;
        z->SetPreis(q->GetPreis());
        z->SetRabattgruppe(q->GetRabattgruppe());
        if (!T_RecordStore::Update(l.ws, *z, err)) return false;
    }
    return true;
}

// Without a detail choice the target's additional profiles are replaced by the source's; with
// one, the chosen rows of the source are appended after the target's own. A row that would make
// the target its own additional profile, or whose variant has no place on the target, is left
// out and logged.
// One of the rows chosen in the detail dialog.
bool IstDetailZusatzprofil(const T_ALU_ProfilDatenUebernehmen::Lauf& l, const T_ID& id) {
    return std::find(l.zusatzprofile.begin(), l.zusatzprofile.end(), id) != l.zusatzprofile.end();
}

bool ZusatzprofileUebernehmen(const T_ALU_ProfilDatenUebernehmen::Lauf& l) {
    T_Error& err = l.step.Errors();
    const std::vector<T_ID> qv = Varianten(l.ws, l.quelle, err), zv = Varianten(l.ws, l.ziel, err);
    if (err.HasErrors()) return false;
    if (!l.detail) {
        auto alt = GibListeZusatzProfile(l.ws, l.ziel, err);
        if (err.HasErrors()) return false;
        for (auto& r : alt)
            if (!T_RecordStore::Delete(l.ws, *r, err)) return false;
        if (!alt.empty()) l.step.Message(T_JobStep::Text(L"TST_MSG_PROFDATENUEBERNEHMEN_ZUSATZPROF_GELOESCHT", l.zielKurzbez));
    }
    // By key: the order the rows were added in, which new keys continue.
    auto rows = GibListeZusatzProfile(l.ws, l.quelle, err);
    if (err.HasErrors()) return false;
    for (auto& r : rows) {
        if (l.detail && !IstDetailZusatzprofil(l, r->GetID())) continue;
        T_ID variante;
        const wchar_t* ausgelassen = r->GetZusProfil() == l.ziel ? L"TST_MSG_PROFDATENUEBERNEHMEN_ZUSATZPROF_SELBST"
                                     : !ZielVariante(r->GetVariante(), qv, zv, variante)
                                         ? L"TST_MSG_PROFDATENUEBERNEHMEN_ZUSATZPROF_OHNE_VARIANTE"
                                         : nullptr;
        if (ausgelassen) {
            l.step.Error(T_JobStep::Text(ausgelassen, l.zielKurzbez));
            continue;
        }
        r->SetVariante(variante);
        if (!CreateProfZusatzprof(l.ws, *r, l.ziel, err)) return false;
    }
    return true;
}

}  // namespace

const std::vector<T_ALU_ProfilDatenUebernehmen::Gruppe>& T_ALU_ProfilDatenUebernehmen::Gruppen() {
    // In the order the steps run. Formulas follow the
    // kind of the job's profiles.
    static const std::vector<Gruppe> gruppen = {
        {L"Masse", &MasseUebernehmen},
        {L"Formel", &FormelnHauptprofilUebernehmen, {1, 4}},
        {L"Formel", &FormelnGlasleisteUebernehmen, {2}},
        {L"Formel", &FormelnDichtungUebernehmen, {3}},
        {L"AusfGruppe", &AusfGruppenUebernehmen},
        {L"Preisgruppe", &PreisgruppenUebernehmen},
        {L"Zusatzprofil", &ZusatzprofileUebernehmen},
        {L"Zeiten", &ZeitenUebernehmen},
        {L"MasseFuellGen", &MasseFuellGenUebernehmen},
    };
    return gruppen;
}

bool T_ALU_ProfilDatenUebernehmen::HatSchritt(const wchar_t* name) {
    for (const Gruppe& g : Gruppen())
        if (std::wcscmp(g.name, name) == 0) return true;
    return false;
}

T_ALU_ProfilDatenUebernehmen::T_ALU_ProfilDatenUebernehmen(int profilArt, std::vector<T_ID> ziele, const T_LStringW& quelle,
                                                           std::vector<const wchar_t*> gruppen, bool detail,
                                                           T_Kid_Array zusatzprofile)
    : m_profilArt(profilArt), m_ziele(std::move(ziele)), m_quelle(quelle), m_gruppen(std::move(gruppen)), m_detail(detail),
      m_zusatzprofile(std::move(zusatzprofile)) {}

T_BackgroundJob T_ALU_ProfilDatenUebernehmen::Job() const { return T_WorkerThread_ProfilDatenUebernehmen(*this); }

T_WorkerThread_ProfilDatenUebernehmen::T_WorkerThread_ProfilDatenUebernehmen(const T_ALU_ProfilDatenUebernehmen& t) {
    titleKey = L"TST_DATENUEBERNEHMEN";
    logName = L"VELMAR_profildaten_uebernehmen";
    parameterLines = {T_JobStep::Parameter(L"TST_VONPROFIL", t.m_quelle)};
    // The source is found on the worker, before anything is logged.
    auto quelle = std::make_shared<T_ID>();
    const T_LStringW kurz = t.m_quelle;
    prepare = [quelle, kurz](T_JobStep& step) {
        auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
        if (!main || !uc) return false;
        auto bo = uc->GibProfilNachKurzbez(main->GibIDAktiveProfilgruppe(), kurz);
        if (!bo) {
            step.Errors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        *quelle = bo->GetKid();
        return ALU_CheckWriteAccess(step.Errors());
    };
    std::vector<const Gruppe*> schritte;
    for (const Gruppe& g : T_ALU_ProfilDatenUebernehmen::Gruppen())
        for (const wchar_t* name : t.m_gruppen)
            if (std::wcscmp(name, g.name) == 0 &&
                (g.profilArten.empty() || std::find(g.profilArten.begin(), g.profilArten.end(), t.m_profilArt) != g.profilArten.end()))
                schritte.push_back(&g);
    auto details = std::make_shared<const T_Kid_Array>(t.m_zusatzprofile);
    const bool detail = t.m_detail;
    for (const T_ID& ziel : t.m_ziele)
        items.push_back({T_LStringW(), [quelle, ziel, schritte, details, detail](T_JobStep& step) {
            return DatenUebernehmen(step, *quelle, ziel, schritte, detail, *details);
        }});
}

bool T_WorkerThread_ProfilDatenUebernehmen::DatenUebernehmen(T_JobStep& step, const T_ID& quelle, const T_ID& ziel,
                                                             const std::vector<const Gruppe*>& schritte, bool detail,
                                                             const T_Kid_Array& details) {
    // The source among the targets, and a target that is gone, are skipped.
    if (ziel == quelle) return true;
    auto profil = T_Uc_ALU_ProfileAllg::GibProfilNachKid(step.WorkSpace(), ziel, step.Errors());
    // A target that could not be read is not a target that is gone.
    if (step.Errors().HasErrors()) return false;
    if (!profil) return true;
    const T_LStringW kurz = profil->GetRecord().GetKurzbezeichnung();
    step.Progress(kurz);
    const Lauf lauf{step.WorkSpace(), quelle, ziel, kurz, step, detail, details};
    for (const Gruppe* g : schritte)
        if (!g->schritt(lauf)) return false;
    return true;
}

bool T_ALU_ProfilDatenUebernehmen::ProfilDatenUebernehmen(T_JobResult* result) const {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return T_BackgroundJobRunner::Run(Job(), uc ? uc->GetWorkSpace() : nullptr, result);
}

// ---- the dialog

using View = T_Pac_View_ALU_ProfilDatenUebernehmen;
using Ctrl = T_Pac_Ctrl_ALU_ProfilDatenUebernehmen;
using SelView = T_Pac_View_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile;
using Wahl = T_ALU_DatenUebernahmeWahl;

namespace {

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// The group boxes: widget, flag, the group of the job.
struct Box {
    int id;
    bool Wahl::*flag;
    const wchar_t* gruppe;
};
const Box kBoxen[] = {
    {View::ID_FORMEL, &Wahl::formel, L"Formel"},
    {View::ID_AUSFGRUPPE, &Wahl::ausfGruppe, L"AusfGruppe"},
    {View::ID_ZUSATZPROFIL, &Wahl::zusatzprofil, L"Zusatzprofil"},
    {View::ID_ZEITEN, &Wahl::zeiten, L"Zeiten"},
    {View::ID_MASSE_FUELLGEN, &Wahl::masseFuellGen, L"MasseFuellGen"},
    {View::ID_PREISGRUPPE, &Wahl::preisgruppe, L"Preisgruppe"},
};

// The widgets a profile kind does not offer; any other kind offers every one.
struct Verborgen {
    int art;
    std::vector<int> ids;
};
const Verborgen kVerborgen[] = {
    {1, {View::ID_AUSFGRUPPE, View::ID_ZUSATZPROFIL, View::ID_ZEITEN, View::ID_DETAIL, View::ID_PREISGRUPPE}},
    {2, {View::ID_MASSE_FUELLGEN}},
    {3, {View::ID_ZUSATZPROFIL, View::ID_MASSE_FUELLGEN, View::ID_DETAIL}},
    {4, {View::ID_AUSFGRUPPE}},
    {5, {View::ID_FORMEL, View::ID_ZUSATZPROFIL, View::ID_MASSE_FUELLGEN, View::ID_DETAIL}},
    {6, {View::ID_FORMEL, View::ID_ZUSATZPROFIL, View::ID_ZEITEN, View::ID_MASSE_FUELLGEN, View::ID_DETAIL}},
    {7, {View::ID_FORMEL, View::ID_MASSE_FUELLGEN}},
    {8, {View::ID_FORMEL}},
};

T_BindValue<Wahl> Flag(bool Wahl::*flag) {
    return {[flag](Wahl& w) { return T_Value(w.*flag); }, [flag](Wahl& w, const T_Value& v) { w.*flag = ALU_Bind::As<bool>(v); }};
}

// The lists open the dialog only with the exclusive edit access: every widget takes input.
std::vector<T_Binding<Wahl>> Felder() {
    std::vector<T_Binding<Wahl>> t;
    t.push_back(ALU_Bind::Choose<Wahl>(View::ID_VON_PROFIL,
                                    {[](Wahl& w) { return T_Value(w.quelle); }, [](Wahl& w, const T_Value& v) { w.quelle = ALU_Bind::As<T_LStringW>(v); }},
                                    [](Wahl&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); }));
    for (const Box& b : kBoxen) {
        const int id = b.id;
        t.push_back(ALU_Bind::Check<Wahl>(id, Flag(b.flag)).ShownWhen([id](Wahl& w) { return View::Angeboten(w.profilArt, id); }));
    }
    for (auto& b : t) b.Editable();
    return t;
}

}  // namespace

std::vector<const wchar_t*> Wahl::Gruppen() const {
    std::vector<const wchar_t*> out;
    if (masse) out.push_back(L"Masse");
    for (const Box& b : kBoxen)
        if (this->*b.flag) out.push_back(b.gruppe);
    return out;
}

bool View::Angeboten(int profilArt, int id) {
    if (id == ID_UNBENUTZT) return false;
    // A group without its step (its area is not built) has no box.
    for (const Box& b : kBoxen)
        if (b.id == id && !T_ALU_ProfilDatenUebernehmen::HatSchritt(b.gruppe)) return false;
    if (id == ID_DETAIL && !T_ALU_ProfilDatenUebernehmen::HatSchritt(L"Zusatzprofil")) return false;
    for (const Verborgen& v : kVerborgen)
        if (v.art == profilArt) return std::find(v.ids.begin(), v.ids.end(), id) == v.ids.end();
    return true;
}

T_Pac_ALU_ProfilDatenUebernehmen::T_Pac_ALU_ProfilDatenUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt,
                                                                   T_SList<T_ID>& ziele)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this), profilArt);
    if (InstallViewAndCtrl(view, new Ctrl(uc, model, view, this, ziele, profilArt))) {
        view->CreatePacCommands();
    } else {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_ProfilDatenUebernehmen::~T_Pac_ALU_ProfilDatenUebernehmen() { T_Pac_Basis::Stop(); }

View::T_Pac_View_ALU_ProfilDatenUebernehmen(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                             int profilArt)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_bind(*this, [this] { return &m_wahl; }, Felder()) {
    m_wahl.profilArt = profilArt;
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILDATEN_UEBERNEHMEN") || !T_ALU_ViewBasis::Create()) return false;
    m_bind.Attach();
    return true;
}

void View::CreatePacCommands() {
    RegisterCommand(CMD_DETAIL, 2);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_DETAIL), CMD_DETAIL, false);
}

void View::InitEnumData() {
    for (int id : {ID_UNBENUTZT, ID_DETAIL})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(Angeboten(m_wahl.profilArt, id));
    SetDetailZusatzprofile(m_wahl.zusatzprofile);
}

void View::RegisterEvents() {
    auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl());
    Listen(ID_VON_PROFIL, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectProfil();
    });
}

void View::Refresh() {
    if (!GetCtrl()) return;
    m_bind.Refresh();
}

// The dimension record as a whole is never taken from this dialog.
void View::UpdateModelData() {
    m_bind.UpdateModelData();
    m_wahl.masse = false;
    if (m_profil) m_profil->SetProfilArtPreis(m_wahl.profilArt);
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_VON_PROFIL)) w->SetFocus();
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (id == CMD_GESPERRT) {
        handled = true;
    } else if (id == CMD_DETAIL) {
        handled = true;
        auto* box = Get<T_CheckBox>(ID_ZUSATZPROFIL);
        enabled = !GetVonProfil().empty() && box && box->IsShown() && box->IsChecked();
    }
}

T_LStringW View::GetVonProfil() const {
    const T_Widget* w = GetWidget(ID_VON_PROFIL);
    return w ? w->GetText() : T_LStringW();
}

// The rows chosen belong to the source they were chosen from: another source starts again
// with all of its additional profiles.
void View::SetzeChooseButton_VonProfil(const T_LStringW& kurzbez) {
    if (kurzbez == GetVonProfil()) return;
    if (m_bind.SetChosen(ID_VON_PROFIL, T_Value(kurzbez), kurzbez)) SetDetailZusatzprofile({});
}

// The detail button shows whether a choice of single additional profiles is in force.
void View::SetDetailZusatzprofile(const T_Kid_Array& ids) {
    m_wahl.zusatzprofile = ids;
    if (auto* b = Get<T_PushButton>(ID_DETAIL)) b->SetPictureKey(ids.empty() ? L"SYSTREE_LEAF" : L"GRD_LEAD_READY");
}

bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    const Wahl& w = m_dlg->GetWahl();
    const wchar_t* fehler = w.quelle.empty() ? L"TST_MSG_LeereingabeNichtErlaubt" : w.Gruppen().empty() ? L"TST_KEINE_AUSWAHL" : nullptr;
    if (!fehler) return true;
    T_MessageBox(fehler, L"TST_DATENUEBERNEHMEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    m_dlg->SetFocusOnPacWidget();
    return false;
}

// A failed or cancelled run was rolled back: the dialog stays open with its choice.
bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    const Wahl& w = m_dlg->GetWahl();
    const std::vector<T_ID> ziele(m_ziele.begin(), m_ziele.end());
    T_ALU_ProfilDatenUebernehmen job(m_profil->GetProfilArtPreis(), ziele, w.quelle, w.Gruppen(), w.DetailGesetzt(), w.zusatzprofile);
    T_JobResult res;
    if (job.ProfilDatenUebernehmen(&res)) return true;
    // A run that could not begin (the source renamed or gone, the access lost) has no log to
    // say why.
    if (!res.cancelled && res.lines.empty()) ShowErrors(res.errors, L"TST_DATENUEBERNEHMEN");
    return false;
}

// The dialog changes nothing of the shared model: a cancel leaves the editor's pending
// changes alone.
bool Ctrl::RejectData() { return !IsInValid(); }

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (id != View::CMD_DETAIL || IsInValid()) return;
    handled = true;
    SelectZusatzprofildaten();
}

void Ctrl::OnButtonSelectProfil() {
    if (IsInValid()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_PROFILE"), m_pac, m_profilArt, 0,
                                     T_ID(), T_ID(), T_LStringW(), false);
    // The source chosen before is shown again; before one is chosen no row is, so an OK asks.
    const T_LStringW gehalten = m_dlg->GetVonProfil();
    if (!gehalten.empty())
        chooser.SetGehaltenKurzbez(gehalten);
    else
        chooser.SetGehaltenKeine();
    if (!chooser.Start()) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    if (!kurz.empty()) m_dlg->SetzeChooseButton_VonProfil(kurz);
}

void Ctrl::SelectZusatzprofildaten() {
    if (IsInValid()) return;
    const T_ID quelle = m_profil->GetProfilIDNachKurzbez(m_profil->GetAktiveProfilgruppe(), m_dlg->GetVonProfil());
    T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile dlg(
        T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_DETAIL_ZUSATZPROFILE_SELEKTIEREN"), m_pac,
        static_cast<T_Uc_ALU_ProfileAllg*>(m_uc), m_profil, m_dlg->GetDetailZusatzprofile(), quelle);
    if (dlg.Start()) m_dlg->SetDetailZusatzprofile(dlg.GetSelectZusatzprofile());
}

// ---- the detail selection


T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile::T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile(
    T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
    const T_Kid_Array& gewaehlt, const T_ID& quelle)
    : T_Pac_Basis(runMode, parent) {
    if (!uc || !model) return;
    auto* view = new SelView(this, model, GetBaseWidgetForMyView(this), gewaehlt, quelle);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile::~T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile() {
    T_Pac_Basis::Stop();
}

T_Kid_Array T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile::GetSelectZusatzprofile() const {
    auto* view = dynamic_cast<SelView*>(m_view.get());
    return view ? view->GetSelectZusatzprofile() : T_Kid_Array();
}

SelView::T_Pac_View_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                         T_WidgetContainer* base, const T_Kid_Array& gewaehlt,
                                                                         const T_ID& quelle)
    : T_ALU_HakenListeView(pac, model, base, L"ALU_PROFILDATEN_UEBERN_DETAIL_ZUSATZPROFILE"), m_profil(model),
      m_gewaehlt(gewaehlt), m_quelle(quelle) {}

// With an earlier choice exactly its rows are ticked; without one the rows are as the model
// gives them.
void SelView::InitEnumData() {
    m_liste->SetColumns({{Text(L"TST_PROFIL"), 150}, {Text(L"TST_BEZEICHNUNG"), 250}});
    T_ListItemList rows;
    m_profil->GibCheckableListeZusatzprofile(m_quelle, rows);
    if (!m_gewaehlt.empty())
        for (T_ListItem& r : rows) r.checked = IsZusatzprofilSelektiert(r.data.GetKIDData());
    m_liste->SetRows(std::move(rows));
}

bool SelView::IsZusatzprofilSelektiert(const T_ID& id) const {
    return std::find(m_gewaehlt.begin(), m_gewaehlt.end(), id) != m_gewaehlt.end();
}

// The ticked rows in list order, not in the order they were ticked.
void SelView::UpdateModelData() {
    m_gewaehlt.clear();
    for (int i = 0; i < m_liste->GetRowCount(); ++i)
        if (m_liste->GetRow(i).checked) m_gewaehlt.push_back(m_liste->GetRow(i).data.id);
}

void SelView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_PROFILDATENUBERNEHMEN_DETAILZUSATZPROFILE", L"PROFILDATENUBERNEHMEN_DETAILZUSATZPROFILE", m_liste); }
void SelView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_PROFILDATENUBERNEHMEN_DETAILZUSATZPROFILE", L"PROFILDATENUBERNEHMEN_DETAILZUSATZPROFILE", m_liste); }

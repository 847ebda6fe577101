// The rows the other parts of the demo leave out: the permitted muntin variants (one of each
// type) and a permitted glazing variant of the sash system, a profile permitted for a muntin
// variant, a component price group's outside entry, a finish redirection, a variant condition
// and a translation. With them the demo holds a row of every table, so that what goes over
// every kind meets each on the demo.
#include "host/HostApp.h"
#include "platform/data/Records.h"

namespace {
template <class BO> T_ID First(IWorkSpace& ws, const std::vector<T_FilterOf<typename BO::Record>>& where, T_Error& err) {
    auto rows = BO::Select(ws, where, {{"ID"}}, err);
    return rows.empty() ? T_ID() : rows.front()->GetKid();
}
}  // namespace

bool CreateDemoZulassungen(IWorkSpace& ws, const T_ID& hersteller, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile,
                           T_Error& err) {
    auto profil = [&](const wchar_t* kurz) { return profile.at(kurz); };
    const T_ID flg = First<T_VelmarBO_SerFlg>(ws, {{"Kurzbezeichnung", T_LStringW(L"FL-65")}}, err);
    const T_ID sprossenVar = First<T_VelmarBO_SysSprossenVarAllg>(ws, {{"Profilgruppe", gruppe}}, err);
    const T_ID vglasVar = First<T_VelmarBO_VglasVarAllg>(ws, {{"Profilgruppe", gruppe}}, err);
    const T_ID komponenten = First<T_VelmarBO_Komponentenpreisgruppe>(ws, {{"Hersteller", hersteller}}, err);
    // The one-colour group the component price group names already.
    const T_ID preisgruppe = First<T_VelmarBO_Preisgruppe>(ws, {{"Hersteller", hersteller}, {"Kurzbezeichnung", T_LStringW(L"PG-1F-A")}}, err);
    const T_ID ausfuehrung = First<T_VelmarBO_AusfuehrungTab>(ws, {{"Hersteller", hersteller}, {"Tabellenart", int32_t(1)}}, err);
    const T_ID variante = First<T_VelmarBO_ProfilVarianten>(ws, {{"Profil", profil(L"AT65-250")}}, err);
    auto attribute = T_VelmarBO_BedingungAttribut::Select(ws, {{"Profilgruppe", gruppe}}, {{"ID"}}, err);
    if (err.HasErrors()) return false;
    if (!flg.IsValid() || !sprossenVar.IsValid() || !vglasVar.IsValid() || !komponenten.IsValid() || !preisgruppe.IsValid() ||
        !ausfuehrung.IsValid() || !variante.IsValid() || attribute.empty()) {
        err.AddTailError(L"demo: a record the permissions name is missing");
        return false;
    }
    // What the activation after a new muntin or glazing variant writes for the sash system.
    T_VelmarBO_SerFlgZulSprossenVar spr;
    spr.Rec().SetSerFlg(flg);
    spr.Rec().SetSprossenVar(sprossenVar);
    spr.Rec().SetAktiv(1);
    T_VelmarBO_SerFlgZulVglasvar glas;
    glas.Rec().SetSerFlg(flg);
    glas.Rec().SetVglasvar(vglasVar);
    glas.Rec().SetAktiv(1);
    T_VelmarBO_SprossenVarZulProf sprProf;
    sprProf.Rec().SetSprossenvariante(sprossenVar);
    sprProf.Rec().SetProfil(profil(L"AT65-400"));
    sprProf.Rec().SetAktiv(1);
    T_VelmarBO_KomponentenPreisgruppenAussen aussen;
    aussen.Rec().SetKomponentenpreisgruppe(komponenten);
    aussen.Rec().SetOberflaeche(1);
    aussen.Rec().SetBezugAussen(0);
    aussen.Rec().SetPreisgruppe1(preisgruppe);
    aussen.Rec().SetPreisgruppe2(preisgruppe);
    T_VelmarBO_ProfAusfUmleitung umleitung;
    umleitung.Rec().SetProfil(profil(L"AT65-250"));
    umleitung.Rec().SetNr(0);
    umleitung.Rec().SetAusfAussen(ausfuehrung);
    umleitung.Rec().SetAusfInnen(ausfuehrung);
    umleitung.Rec().SetArt(0);
    const T_Velmar_BedingungAttribut& attribut = attribute.front()->GetRecord();
    T_VelmarBO_ProfilVarBedingung bedingung;
    bedingung.Rec().SetVariante(variante);
    bedingung.Rec().SetReihenfolge(0);
    bedingung.Rec().SetAttributKey(attribut.GetKey().empty() ? T_LStringW::Number(static_cast<long long>(attribute.front()->GetKid().GetValue()))
                                                              : attribut.GetKey());
    bedingung.Rec().SetAttributNummer(attribut.GetKeynummer());
    bedingung.Rec().SetOperator(0);
    // The English designation of the meeting profile, as the translation's import keeps it.
    T_VelmarBO_Uebersetzung text;
    text.Rec().SetHersteller(hersteller);
    text.Rec().SetTabelle(L"ProfileAllg");
    text.Rec().SetDatensatz(profil(L"AT65-250"));
    text.Rec().SetFeld(L"Bezeichnung");
    text.Rec().SetSprache(L"en");
    text.Rec().SetOriginal(L"Stulpprofil 65 mm");
    text.Rec().SetText(L"Meeting profile 65 mm");
    if (!spr.Insert(ws, err)) return false;
    // The sash system permits a variant of every muntin type, so its muntin tab shows each kind.
    for (const auto& v : T_VelmarBO_SysSprossenVarAllg::Select(ws, {{"Profilgruppe", gruppe}}, {{"ID"}}, err)) {
        if (v->GetKid() == sprossenVar) continue;
        T_VelmarBO_SerFlgZulSprossenVar weitere;
        weitere.Rec().SetSerFlg(flg);
        weitere.Rec().SetSprossenVar(v->GetKid());
        weitere.Rec().SetAktiv(1);
        if (!weitere.Insert(ws, err)) return false;
    }
    if (err.HasErrors()) return false;
    return glas.Insert(ws, err) && sprProf.Insert(ws, err) && aussen.Insert(ws, err) && umleitung.Insert(ws, err) &&
           bedingung.Insert(ws, err) && text.Insert(ws, err);
}

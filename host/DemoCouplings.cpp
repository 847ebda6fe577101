/*
 * Builds two coupling systems from a small table, each with a 3D template, its system data and its
 * dependent rows. Each pass fills one KoppsysImport3D, stores it as a template record, then finds
 * or creates the system and writes the rows that hang on its key. The template codes put into that
 * object are written again into the frame and coupling rows, so both sides carry the same codes.
 * Inserts stop at the first failure, while the lookups report through the shared err.
 */
#include "host/HostApp.h"
#include "platform/business/systems/KoppSystem.h"
#include "platform/data/Records.h"

// The window coupling systems of the demo catalogue's window group: a coupling template, the
// coupling table, add-on and permitted profiles of the group's coupling system KS-MUSTER and of
// a second one, KS-WINKEL, permitted in the first outer-frame system of the series; in the
// caller's transaction.
bool CreateDemoKopplungen(IWorkSpace& ws, T_Error& err) {
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"AT-FENSTER")}}, {}, err);
    if (err.HasErrors() || groups.empty()) return !err.HasErrors();
    const T_ID gruppe = groups.front()->GetKid();
    // Looks a profile up by short name within this group, with a query on each call. No match
    // gives a default T_ID, which the callers below store as it is.
    auto profil = [&](const wchar_t* kurz) {
        auto rows = T_VelmarBO_ProfileAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", T_LStringW(kurz)}}, {}, err);
        return rows.empty() ? T_ID() : rows.front()->GetKid();
    };
    static const char kSvg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">"
                               "<rect x=\"0\" y=\"0\" width=\"50\" height=\"60\" fill=\"#b0b8c0\"/>"
                               "<rect x=\"50\" y=\"10\" width=\"20\" height=\"40\" fill=\"#606870\"/>"
                               "<rect x=\"70\" y=\"0\" width=\"50\" height=\"60\" fill=\"#b0b8c0\"/></svg>";
    // One entry describes one template together with the system it belongs to; the number of slots
    // may differ between entries.
    struct Vorlage {
        const wchar_t* system;
        const wchar_t* name;
        const wchar_t* bezeichnung;
        int lage;
        double breite;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> slots;  // profile, 3D code
    };
    const Vorlage vorlagen[] = {
        {L"KS-MUSTER", L"Stoßkopplung 65", L"Fensterkopplung Muster", 1, 130, {{L"AT65-300", L"K-STOSS"}}},
        {L"KS-WINKEL", L"Winkelkopplung 65", L"Winkelkopplung 90 Grad", 2, 145, {{L"AT65-300", L"K-WINKEL"}, {L"AT65-100", L"K-ZARGE"}}},
    };
    // Read once, ahead of the loop, and used only for systems created here. If there is no BR-65
    // row the list is empty and no permission rows are written.
    auto serBld = T_VelmarBO_SerBld::Select(ws, {{"Kurzbezeichnung", T_LStringW(L"BR-65")}}, {}, err);
    for (const Vorlage& v : vorlagen) {
        KoppsysImport3D t;
        t.name = v.name;
        t.breite = v.breite;
        // sizeof counts the terminating zero of the literal, so one is taken off to keep it out of
        // the picture data.
        t.bild = X_Blob(kSvg, kSvg + sizeof(kSvg) - 1);
        // Both frame sides use the same profile and differ only in their code, which the frame
        // rows below read back by index.
        t.rahmen[0] = {L"AT65-100", L"R-LINKS"};
        t.rahmen[1] = {L"AT65-100", L"R-RECHTS"};
        // Only the first slot gets the true flag, the same rule as SetMassgebend below. For
        // KS-WINKEL that is K-WINKEL, while K-ZARGE gets false.
        for (size_t i = 0; i < v.slots.size(); ++i) t.slots[i] = {v.slots[i].first, v.slots[i].second, i == 0, false};
        T_VelmarBO_Vorlage3D doc;
        doc.Rec().SetVorlagenArt(ALU_Kopp::kVorlagenArt);
        doc.Rec().SetName(v.name);
        // The document is built only once name, width, picture, frames and slots are filled in.
        // The system data below stores the document of the same unchanged object, so a change to t
        // between the two would make them differ.
        doc.Rec().SetDokument(t.Dokument());
        if (!doc.Insert(ws, err)) return false;

        auto rows = T_VelmarBO_SystemeAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", T_LStringW(v.system)}}, {}, err);
        T_ID system = rows.empty() ? T_ID() : rows.front()->GetKid();
        // An existing system is reused with its fields untouched. The permission rows are written
        // only in this branch, so a system that was already there gets none from here.
        if (system.IsNull()) {
            T_VelmarBO_SystemeAllg s;
            s.Rec().SetProfilgruppe(gruppe);
            s.Rec().SetArt(ALU_Kopp::kArt);
            s.Rec().SetKurzbezeichnung(v.system);
            s.Rec().SetBezeichnung(v.bezeichnung);
            s.Rec().SetAktiv(1);
            s.Rec().SetLage(v.lage);
            if (!s.Insert(ws, err)) return false;
            system = s.GetKid();
            for (const auto& bld : serBld) {
                T_VelmarBO_SerBldZulKopp k;
                k.Rec().SetSerBld(bld->GetKid());
                k.Rec().SetSystem(system);
                k.Rec().SetAktiv(1);
                if (!k.Insert(ws, err)) return false;
            }
        }
        T_VelmarBO_SysKoppDaten d;
        d.Rec().SetSystem(system);
        d.Rec().SetBreite(t.breite);
        d.Rec().SetVorlage(t.Dokument());
        d.Rec().SetBild(t.bild);
        if (!d.Insert(ws, err)) return false;
        // The first pass writes order 0, use 1, evaluation 1 and R-LINKS, the second order 1, use
        // 2, evaluation 2 and R-RECHTS.
        for (int i = 0; i < 2; ++i) {
            T_VelmarBO_KoppTab_Rahmen r;
            r.Rec().SetSystem(system);
            r.Rec().SetReihenfolge(i);
            r.Rec().SetVerwendung(i + 1);
            r.Rec().SetProfil(profil(L"AT65-100"));
            r.Rec().SetAuswertung(i == 0 ? 1 : 2);
            r.Rec().SetT3Kennung(t.rahmen[static_cast<size_t>(i)].kennung);
            if (!r.Insert(ws, err)) return false;
        }
        for (size_t i = 0; i < v.slots.size(); ++i) {
            T_VelmarBO_KoppTab_Kopplung k;
            k.Rec().SetSystem(system);
            k.Rec().SetReihenfolge(static_cast<int>(i));
            k.Rec().SetProfil(profil(v.slots[i].first));
            k.Rec().SetAktiv(1);
            k.Rec().SetMassgebend(i == 0 ? 1 : 0);
            k.Rec().SetT3Kennung(v.slots[i].second);
            if (!k.Insert(ws, err)) return false;
        }
        // The permitted profiles don't depend on the slots: KS-MUSTER has a slot for AT65-300
        // only, yet AT65-100 is permitted too, being its frame profile.
        for (const wchar_t* kurz : {L"AT65-100", L"AT65-300"}) {
            T_VelmarBO_SysKoppZulProf z;
            z.Rec().SetSystem(system);
            z.Rec().SetProfil(profil(kurz));
            z.Rec().SetArt(1);
            z.Rec().SetAktiv(1);
            if (!z.Insert(ws, err)) return false;
        }
        T_VelmarBO_SysKoppZusatzprof zp;
        zp.Rec().SetSystem(system);
        zp.Rec().SetTabnummer(1);
        zp.Rec().SetProfil(profil(L"ZP-ABDECK"));
        zp.Rec().SetFormel(L"2");
        zp.Rec().SetAktiv(1);
        zp.Rec().SetMontageart(-1);
        if (!zp.Insert(ws, err)) return false;
    }
    // The lookups inside the loop are not checked on the spot, so the result is taken from err and
    // not simply set to true.
    return !err.HasErrors();
}

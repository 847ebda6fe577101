/*
 * Fills the demo assembly with two members and their corner connections, then adds three
 * additional-profile entries. The caller hands over short names already mapped to keys, so the
 * tables here name profiles and never hold keys. Each member is inserted before its corners,
 * because a corner row stores the member's key. The first insert that fails ends the function with
 * false and its reason in err; taking back the rows written so far is left to the caller.
 */
#include "host/HostApp.h"
#include "platform/data/Records.h"

// The assembly of the demo catalogue with its members and their corner connections, and the
// additional profiles of a main profile and of the assembly; in the caller's transaction.
bool CreateDemoBaugruppen(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err) {
    // A short name that is not in the map gives an empty T_ID, not an error, so the names in the
    // tables below must match those of the catalogue.
    auto id = [&](const wchar_t* kurz) {
        auto it = profile.find(kurz);
        return it == profile.end() ? T_ID() : it->second;
    };
    struct Ecke { const wchar_t* gruppe; const wchar_t* waag; const wchar_t* senk; double korrWaag, korrSenk; };
    struct Glied { const wchar_t* kennung; const wchar_t* profil; int farbe; double breite, einstand; bool massgeb, daemmzone; std::vector<Ecke> ecken; };
    const std::vector<Glied> glieder = {
        {L"RAHMEN", L"AT65-100", 3, 65, 0, true, true, {{L"GEHRUNG", L"STUMPF", L"STUMPF", 0, 0}, {L"STUMPF", L"GEHRUNG", L"STUMPF", -1.5, 2}}},
        {L"LEISTE", L"GL-24", 0, 24, 41, false, false, {{L"GEHRUNG", L"GEHRUNG", L"GEHRUNG", 0.5, 0.5}}},
    };
    int i = 0;
    for (const Glied& g : glieder) {
        T_VelmarBO_BaugruppenProfil m;
        m.Rec().SetBaugruppe(id(L"BG-65"));
        m.Rec().SetReihenfolge(i++);
        m.Rec().SetProfil(id(g.profil));
        m.Rec().SetT3Kennung(g.kennung);
        m.Rec().SetFarbzuordnung(g.farbe);
        m.Rec().SetProfilbreite(g.breite);
        m.Rec().SetEinstandsmass(g.einstand);
        // One flag of the table drives both connector fields: RAHMEN gets 1 and 1, LEISTE 0 and 0.
        m.Rec().SetMassgebVerbinderkz(g.massgeb ? 1 : 0);
        m.Rec().SetVerbinderkzAuswerten(g.massgeb ? 1 : 0);
        m.Rec().SetDaemmzone(g.daemmzone ? 1 : 0);
        if (!m.Insert(ws, err)) return false;
        // The order of the corners restarts with each member: RAHMEN has corners 0 and 1, LEISTE
        // only corner 0.
        int j = 0;
        for (const Ecke& e : g.ecken) {
            T_VelmarBO_Baugruppen_EckVerb eck;
            eck.Rec().SetGlied(m.GetKid());
            eck.Rec().SetReihenfolge(j++);
            eck.Rec().SetVerbindungsartGruppenprofil(e.gruppe);
            eck.Rec().SetWaagVerbindungsartProfil(e.waag);
            eck.Rec().SetSenkVerbindungsartProfil(e.senk);
            eck.Rec().SetKorrekturmass1(e.korrWaag);
            eck.Rec().SetKorrekturmass2(e.korrSenk);
            if (!eck.Insert(ws, err)) return false;
        }
    }
    struct Zusatz { const wchar_t* profil; const wchar_t* zusatz; const wchar_t* formel; int winkel, montage, aktiv; };
    for (const Zusatz& z : {Zusatz{L"AT65-100", L"ZP-ABDECK", L"2", 0, 0, 1}, Zusatz{L"AT65-100", L"ZA-SCHRAUBE", L"4", 0, 1, 1},
                            Zusatz{L"BG-65", L"ZP-ABDECK", L"1.5", 1, -1, 0}}) {
        // The lookup reports into its own error object, apart from the err of the inserts. Sorting
        // by Reihenfolge puts the first variant in front.
        T_Error e;
        auto varianten = T_VelmarBO_ProfilVarianten::Select(ws, {{"Profil", id(z.profil)}}, {{"Reihenfolge"}}, e);
        T_VelmarBO_ProfZusatzprofil bo;
        bo.Rec().SetProfil(id(z.profil));
        bo.Rec().SetZusProfil(id(z.zusatz));
        // Main profiles name the variant an entry belongs to.
        if (!varianten.empty()) bo.Rec().SetVariante(varianten.front()->GetKid());
        bo.Rec().SetFormel(z.formel);
        bo.Rec().SetWinkel(z.winkel);
        bo.Rec().SetMontageart(z.montage);
        bo.Rec().SetAktiv(z.aktiv);
        if (!bo.Insert(ws, err)) return false;
    }
    return true;
}

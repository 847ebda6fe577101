/*
 * Builds the master data the combination tests run against and keeps the new IDs, so that a test
 * can name a record by its short name. The fixture does not fill itself: a derived SetUp() calls
 * Daten(), and until then the IDs are unset and the maps empty. Daten() inserts from the top down,
 * because series, profiles, codes and seal systems carry the group's ID and variants carry their
 * profile's. Zeile() then turns a short text into a list row by looking it up in those maps.
 */
#pragma once
#include "module/shell/tests/ModuleFixture.h"
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/framework/UseCase.h"
#include <map>

// MUSTERBAU, group P1 with the series S1 and S2; frame, sash and insert profiles with two
// variants each; two glazing codes and two seal systems.
class UfTest : public ModuleTest {
protected:
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        // A failed insert is reported but does not stop the test, since a fatal assertion cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID Serie(const T_LStringW& kurz) {
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(p1);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Rec().SetAktiv(1);
        return Insert(s);
    }
    void Profil(const T_LStringW& kurz) {
        T_VelmarBO_ProfileAllg p;
        p.Rec().SetProfilgruppe(p1);
        p.Rec().SetKurzbezeichnung(kurz);
        p.Rec().SetBezeichnung(L"Profil " + kurz);
        p.Rec().SetAktiv(1);
        profile[kurz] = Insert(p);
        // BR-10 yields the variants BR-10-01 and BR-10-02, each stored under its full name.
        for (const wchar_t* v : {L"-01", L"-02"}) {
            T_VelmarBO_ProfilVarianten pv;
            pv.Rec().SetProfil(profile[kurz]);
            pv.Rec().SetKurzBez(kurz + v);
            pv.Rec().SetBezeichnung(L"Variante " + kurz + v);
            varianten[kurz + v] = Insert(pv);
        }
    }
    void Daten() {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        T_ID hersteller = Insert(h);
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(hersteller);
        g.Rec().SetKurzbezeichnung(L"P1");
        g.Rec().SetAktiv(1);
        p1 = Insert(g);
        s1 = Serie(L"S1");
        s2 = Serie(L"S2");
        for (const wchar_t* k : {L"BR-10", L"FL-20", L"EI-30", L"KO-40"}) Profil(k);
        for (int nr : {1, 2}) {
            T_VelmarBO_TextVerglasungskennung k;
            k.Rec().SetProfilgruppe(p1);
            k.Rec().SetNummer(nr);
            k.Rec().SetKennung(T_LStringW::Number(static_cast<long long>(nr)));
            k.Rec().SetText(nr == 1 ? L"innen" : L"aussen");
            Insert(k);
        }
        for (const wchar_t* d : {L"DS-A", L"DS-B"}) {
            T_VelmarBO_SystemeAllg s;
            s.Rec().SetProfilgruppe(p1);
            s.Rec().SetArt(1);
            s.Rec().SetKurzbezeichnung(d);
            s.Rec().SetAktiv(1);
            dichtungen[d] = Insert(s);
        }
    }
    T_Uc_ALU_UfProfilkombination* Uc() {
        return TGetUcServer().Get<T_Uc_ALU_UfProfilkombination>();
    }
    T_Velmar_UfProfilkombinationProfile Zeile(const T_LStringW& variante) {
        T_Velmar_UfProfilkombinationProfile p;
        if (variante == L"*") {
            p.SetID1(T_ID(ALU_Uf::kBeliebig));
        } else if (variante == L"-") {
            p.SetID1(T_ID(ALU_Uf::kOhne));
        } else {
            // The profile name is the first five characters, so BR-10-01 is looked up as BR-10;
            // profile names of another length would not be found. An unknown name does not fail
            // here: operator[] adds an entry with a default ID.
            p.SetID1(profile[variante.substr(0, 5)]);
            p.SetID2(varianten[variante]);
        }
        return p;
    }

    T_ID p1, s1, s2;
    std::map<T_LStringW, T_ID> profile, varianten, dichtungen;
};

/*
 * Checks that a list loaded for one record cannot be saved under another. The fixture builds pairs
 * of records with a list each; every case then reads the first record's list, tries to write it
 * under the second, and compares the database content before and after. Three cases go through
 * StoreUnder, while the standard texts use their model's own save function and are refused for a
 * different reason.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "platform/business/choosers/Bestellnummer.h"
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/testsupport/FaultInjection.h"
#include <functional>

namespace {

class PartOfAnotherRecord : public ChooserTest {
protected:
    T_Pac_Model_ALU_ProfAllg& ProfilModel() {
        return *TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg")->GetModel();
    }
    T_ID Variante(const T_ID& profil, const T_LStringW& kurz) {
        return Insert<T_VelmarBO_ProfilVarianten>([&](auto& r) {
            r.SetProfil(profil);
            r.SetKurzBez(kurz);
        });
    }
    T_ID Glied(const T_ID& baugruppe, const T_ID& profil) {
        return Insert<T_VelmarBO_BaugruppenProfil>([&](auto& r) {
            r.SetBaugruppe(baugruppe);
            r.SetProfil(profil);
        });
    }
    // Each table gets a single segment. The two tables of the test use different lengths, 3 and 5,
    // so a mix-up would change the content.
    T_ID Tabelle(const T_LStringW& bez, int laenge) {
        T_ID t = Insert<T_VelmarBO_Bestellnummer>([&](auto& r) {
            r.SetHersteller(maker);
            r.SetBezeichnung(bez);
        });
        Insert<T_VelmarBO_BestellSegment>([&](auto& r) {
            r.SetBestellnummer(t);
            r.SetLaenge(laenge);
        });
        return t;
    }
    // Stores the part under another root in one transaction, as a save of that root would.
    bool StoreUnder(T_ModelPart& part, const T_ID& root, T_Error& err) {
        // The result of Store is passed on as the result of the transaction's work, so a refused
        // part makes the whole call return false.
        return ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& w, T_Error& e) { return part.Store(w, root, e); });
    }
};

// The lists of the product models (a profile's variants, an assembly's members, an order-number
// table's segments, a profile group's standard texts) read for one record are never written
// under another: the write is refused, names why, and the database stays as it was.
TEST_F(PartOfAnotherRecord, AListReadForOneRecordIsNeverWrittenUnderAnother) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    const T_ID a = Profil(L"HP-A", 1), b = Profil(L"HP-B", 1);
    // Both records of a pair have an entry of their own, so the target is not empty and an
    // overwritten or removed entry would show in the comparison as well.
    Variante(a, L"V-A");
    Variante(b, L"V-B");
    const T_ID ga = Profil(L"BG-A", 4), gb = Profil(L"BG-B", 4);
    Glied(ga, a);
    Glied(gb, b);
    const T_ID ta = Tabelle(L"Tabelle A", 3), tb = Tabelle(L"Tabelle B", 5);
    const T_ID other = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) {
        r.SetHersteller(maker);
        r.SetKurzbezeichnung(L"PG2");
    });
    T_Pac_Model_ALU_TextVerglasungskennung texte(&WorkSpace());
    T_Error err;
    ASSERT_TRUE(texte.SpeichereTextVerglasungskennung(group, {{T_ID(), L"VG", L"Verbundglas"}}, err)) << ErrorText(err).ToUtf8();
    ASSERT_TRUE(texte.SpeichereTextVerglasungskennung(other, {{T_ID(), L"EG", L"Einfachglas dort"}}, err)) << ErrorText(err).ToUtf8();

    // Declared outside the cases because the lambdas capture it by reference and run later, in the
    // loop.
    T_ALU_Bestelltabelle tabelle;
    struct Fall {
        const char* name;
        std::function<bool(T_Error&)> schreibe;  // reads the list of the first record, writes it under the second
        const wchar_t* grund;
    };
    // Each case first checks that its list was really loaded. An empty list would leave nothing to
    // write, and the refusal would prove little.
    const Fall faelle[] = {
        {"variants of a profile", [&](T_Error& e) {
             EXPECT_TRUE(ProfilModel().LoadProfilAllg_ByKid(a));
             EXPECT_GT(ProfilModel().GetListeProfilVarianten().Count(), 0);
             return StoreUnder(ProfilModel().GetListeProfilVarianten(), b, e);
         }, L"ALU_MSG_TEIL_ANDERER_DATENSATZ"},
        {"members of an assembly", [&](T_Error& e) {
             EXPECT_TRUE(ProfilModel().LoadProfilAllg_ByKid(ga));
             EXPECT_EQ(ProfilModel().GetListeBaugruppen().Count(), 1);
             return StoreUnder(ProfilModel().GetListeBaugruppen(), gb, e);
         }, L"ALU_MSG_TEIL_ANDERER_DATENSATZ"},
        {"segments of an order-number table", [&](T_Error& e) {
             EXPECT_TRUE(tabelle.parts.Load(&WorkSpace(), ta, e));
             EXPECT_EQ(tabelle.segmente.Anzahl(), 1);
             return StoreUnder(tabelle.segmente, tb, e);
         }, L"ALU_MSG_TEIL_ANDERER_DATENSATZ"},
        {"standard texts of a profile group", [&](T_Error& e) {
             T_ALU_TextZeilen rows = texte.GetTextVerglasungskennung(group);
             EXPECT_EQ(rows.size(), 1u);
             // The text is altered so that a write would change the database content. The rows
             // keep the identity they were read with, and under the other group these records are
             // not found.
             for (auto& r : rows) r.text = L"überschrieben";
             return texte.SpeichereTextVerglasungskennung(other, rows, e);
         }, L"TDI32_RECORD_NOT_FOUND"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Taken anew for each case, so a difference points to the case named in the trace.
        const std::string before = DatabaseContent(WorkSpace());
        T_Error e;
        EXPECT_FALSE(f.schreibe(e));
        EXPECT_TRUE(e.ContainsKey(f.grund)) << ErrorText(e).ToUtf8();
        // Comparing inside EXPECT_TRUE keeps the two full database dumps out of the failure
        // output, which EXPECT_EQ would print.
        EXPECT_TRUE(DatabaseContent(WorkSpace()) == before) << "the list was written under the other record";
    }
}

}  // namespace

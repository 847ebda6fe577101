/*
 * Runs the system tables against a real workspace: creating them in a database that lacks them,
 * deleting rows together with what depends on them, and loading the demo catalogue through the use
 * case's model. The fixture builds one connected set of rows and counts or looks up tables, while
 * the list of table definitions drives the loops that drop, recreate and check them. Expected
 * counts are absolute, so they hold only while nothing else in the workspace adds rows to these
 * tables.
 */
#include "host/HostApp.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/BoFactory.h"
#include "platform/data/Records.h"
#include "platform/data/SchemaRegistry.h"
#include <gtest/gtest.h>

namespace {

// The one list that both the upgrade test and the delete test loop over, so a table added here is
// dropped, recreated and checked for emptiness without further edits. The vector is built on the
// first call and holds pointers to the definitions, which lets callers pick out a table by
// comparing addresses.
const std::vector<const T_TableDef*>& NeueTabellen() {
    static const std::vector<const T_TableDef*> defs = {
        &T_Velmar_SystemeAllg::StaticDef(),       &T_Velmar_SerFlg::StaticDef(),
        &T_Velmar_FluegelrahmenVariante::StaticDef(), &T_Velmar_SerBld::StaticDef(),
        &T_Velmar_SerBldVariante::StaticDef(),    &T_Velmar_SerBldLage::StaticDef(),
        &T_Velmar_RahmenAufdopplung::StaticDef(), &T_Velmar_PfostenRiegelLage::StaticDef(),
        &T_Velmar_SerBldZulProf::StaticDef(),     &T_Velmar_SerBldZulKopp::StaticDef(),
        &T_Velmar_SerBldZulFlgsys::StaticDef(),   &T_Velmar_SerBldZulRolladensysteme::StaticDef(),
        &T_Velmar_SerBldZusProf::StaticDef()};
    return defs;
}

class SystemTables : public T_SystemTest {
protected:
    int64_t Rows(const T_TableDef& def) {
        T_Error err;
        // Starts at -1, which no real count can be, so a count that fails without writing a result
        // can't pass for an empty table.
        int64_t n = -1;
        EXPECT_TRUE(T_RecordStore::Count(WorkSpace(), def, {}, n, err));
        return n;
    }
    bool TableExists(const char* table) {
        T_Error err;
        std::vector<T_Row> rows;
        // sqlite_master also lists indexes, views and triggers, hence the filter on type. The name
        // is bound as a parameter and compared exactly, including its case.
        EXPECT_TRUE(WorkSpace().Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                                      {T_LStringW::FromUtf8(table)}, rows, err));
        return rows.size() == 1;
    }

    // A series with one outer-frame system that holds a row of every kind it owns.
    struct Tree {
        // Keys of the inserted rows, for use as foreign keys and delete targets. Of the four edges
        // only the one with code 1 is kept, in `lage`.
        T_ID gruppe, serie, profil, kopp, serFlg, flgVariante, serBld, variante, lage;
    };
    // Inserts parents before children, because each row stores the key that an earlier Insert
    // returned. The delete test depends on the numbers made here: four edges that all use the one
    // profile, one frame variant, one sash permission and one coupling system.
    Tree BuildTree() {
        Tree t;
        t.gruppe = Insert<T_VelmarBO_Profilgruppen>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERGRUPPE"); });
        t.serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(t.gruppe); r.SetKurzbezeichnung(L"MS 70"); });
        t.profil = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(t.gruppe); r.SetKurzbezeichnung(L"MR-100"); });
        // Hangs on the group and not on the series, so it has to outlive the series and go only
        // with the group.
        t.kopp = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) { r.SetProfilgruppe(t.gruppe); r.SetArt(3); r.SetKurzbezeichnung(L"KOPP-1"); });
        t.serFlg = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(t.serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-1"); });
        t.flgVariante = Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) { r.SetSerFlg(t.serFlg); r.SetKurzBez(L"FV-1"); });
        t.serBld = Insert<T_VelmarBO_SerBld>([&](auto& r) { r.SetSerie(t.serie); r.SetKurzbezeichnung(L"BR-1"); r.SetUFWert(1.4); });
        t.variante = Insert<T_VelmarBO_SerBldVariante>([&](auto& r) { r.SetSerBld(t.serBld); r.SetKurzBez(L"V-1"); });
        for (int code = 1; code <= 4; ++code) {
            // The lambda may capture the loop variable by reference because Insert calls it before
            // returning.
            T_ID lage = Insert<T_VelmarBO_SerBldLage>([&](auto& r) {
                r.SetSerBld(t.serBld); r.SetVariante(t.variante); r.SetLage(code); r.SetProfil(t.profil);
            });
            if (code == 1) t.lage = lage;
        }
        // Refers to an edge by its key, unlike the edge rows themselves, whose SetLage takes the
        // code 1 to 4. That is why the edges must exist first.
        Insert<T_VelmarBO_RahmenAufdopplung>([&](auto& r) { r.SetSerBld(t.serBld); r.SetVariante(t.variante); r.SetLage(t.lage); r.SetProfil(t.profil); });
        for (int code = 1; code <= 2; ++code)
            Insert<T_VelmarBO_PfostenRiegelLage>([&](auto& r) { r.SetSerBld(t.serBld); r.SetVariante(t.variante); r.SetLage(code); });
        Insert<T_VelmarBO_SerBldZulProf>([&](auto& r) { r.SetSerBld(t.serBld); r.SetProfil(t.profil); r.SetAktiv(1); });
        Insert<T_VelmarBO_SerBldZulKopp>([&](auto& r) { r.SetSerBld(t.serBld); r.SetSystem(t.kopp); r.SetAktiv(1); });
        // Names both a frame variant and a sash variant, so it can show that deleting the sash
        // variant removes this row but leaves the frame variant.
        Insert<T_VelmarBO_SerBldZulFlgsys>([&](auto& r) {
            r.SetSerBld(t.serBld); r.SetVariante(t.variante); r.SetSerFlg(t.serFlg); r.SetFlgVariante(t.flgVariante); r.SetAktiv(1);
        });
        Insert<T_VelmarBO_SerBldZulRolladensysteme>([&](auto& r) { r.SetSerBld(t.serBld); r.SetRollHersteller(L"ROLLO-MUSTER"); });
        Insert<T_VelmarBO_SerBldZusProf>([&](auto& r) { r.SetSerBld(t.serBld); r.SetVariante(t.variante); r.SetProfil(t.profil); });
        return t;
    }
};

// A file of a program version before the systems of a series opens with their tables, empty,
// and keeps what it held.
TEST_F(SystemTables, AnOlderFileGainsTheSystemTablesEmpty) {
    T_Error err;
    // Inserted before the tables are dropped, so it stands for the content that the registration
    // must leave alone.
    const T_ID serie = Insert<T_VelmarBO_SerienAllg>([](auto& r) { r.SetKurzbezeichnung(L"ALT 60"); });
    for (const T_TableDef* def : NeueTabellen())
        ASSERT_TRUE(WorkSpace().Execute("DROP TABLE " + std::string(def->table), {}, err)) << def->table;
    // Makes sure the drop took effect; otherwise the checks below would pass on tables that had
    // been there all along.
    ASSERT_FALSE(TableExists("ALU_SERBLD"));

    // Registering has to create the missing tables and also accept those that are still present,
    // such as the one holding the series.
    ASSERT_TRUE(T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(WorkSpace(), err));
    for (const T_TableDef* def : NeueTabellen()) {
        EXPECT_TRUE(TableExists(def->table)) << def->table;
        EXPECT_EQ(Rows(*def), 0) << def->table;
    }
    // With no filter this reads every series, so a size of one rules out both a lost row and a
    // duplicated one. The key is compared too, which would catch a row that had been written anew.
    auto kept = T_RecordStore::SelectAs<T_Velmar_SerienAllg>(WorkSpace(), {}, {}, err);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->GetID(), serie);
    EXPECT_EQ(kept[0]->GetKurzbezeichnung(), L"ALT 60");
}

// Deleting a series takes its systems with everything they own; deleting a sash variant takes
// only the permissions that name it; deleting a profile clears the edges that used it.
TEST_F(SystemTables, DeletesTakeWhatTheRowOwns) {
    T_Error err;
    // The four deletes below share this one set of rows and run from the narrowest to the widest.
    // Their order matters: deleting the series first would already empty the tables that the sash
    // variant and profile steps look at.
    const Tree t = BuildTree();
    ASSERT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
        return ALU_DeleteWithOwned(ws, T_Velmar_FluegelrahmenVariante::StaticDef(), t.flgVariante, e);
    }));
    EXPECT_EQ(Rows(T_Velmar_SerBldZulFlgsys::StaticDef()), 0);
    // The frame variant was named by the same permission row, yet it must stay: the delete follows
    // references to the deleted row, not the other keys of a dependent row.
    EXPECT_EQ(Rows(T_Velmar_SerBldVariante::StaticDef()), 1);

    ASSERT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
        return ALU_DeleteWithOwned(ws, T_Velmar_ProfileAllg::StaticDef(), t.profil, e);
    }));
    auto lagen = T_RecordStore::SelectAs<T_Velmar_SerBldLage>(WorkSpace(), {}, {}, err);
    ASSERT_EQ(lagen.size(), 4u) << "the edges stay";
    // The profile key is emptied while the edge row remains, so a reference to a profile can end
    // in two ways: cleared here, or the whole row removed as for the permission below.
    for (const auto& l : lagen) EXPECT_FALSE(l->GetProfil().IsValid());
    EXPECT_EQ(Rows(T_Velmar_SerBldZulProf::StaticDef()), 0) << "a permission of a deleted profile goes";

    ASSERT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
        return ALU_DeleteWithOwned(ws, T_Velmar_SerienAllg::StaticDef(), t.serie, e);
    }));
    // The general systems table is left out by address, which works because StaticDef() yields the
    // same object here as in the list. The other twelve tables must be empty, including the sash
    // system FL-1, which belongs to the series directly.
    for (const T_TableDef* def : NeueTabellen())
        if (def != &T_Velmar_SystemeAllg::StaticDef()) {
            EXPECT_EQ(Rows(*def), 0) << def->table;
        }
    EXPECT_EQ(Rows(T_Velmar_SystemeAllg::StaticDef()), 1) << "the group's coupling system stays";

    ASSERT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
        return ALU_DeleteWithOwned(ws, T_Velmar_Profilgruppen::StaticDef(), t.gruppe, e);
    }));
    // The coupling system was the last row left in this table, so zero shows that the group's
    // delete reaches it.
    EXPECT_EQ(Rows(T_Velmar_SystemeAllg::StaticDef()), 0);
}

// The demo catalogue's series "AT 65" has two outer-frame systems with their variants, edges,
// mullion and transom, doublings, permissions and an additional profile; its group has seal and
// coupling systems.
TEST_F(SystemTables, TheDemoCatalogueHasOuterFrameSystems) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    auto serie = T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    ASSERT_EQ(serie.size(), 1u);
    T_Uc_ALU_SerBlendrahmenSystem uc(&WorkSpace());
    // Series and short name select the system and must both be set before the load further down.
    uc.SetzeIDSerie(serie.front()->GetKid());
    uc.SetzeKurzbezeichnung(L"BR-65");
    // A reference to the model obtained from `uc`, so `uc` has to stay in scope for as long as `m`
    // is used.
    T_Pac_Model_ALU_SerBlendrahmenSystem& m = *uc.GetModel();
    ASSERT_TRUE(m.LadeSerBldAllg());
    // Counts the frame systems of the whole series, whereas the variants and permissions below are
    // those of BR-65 alone.
    EXPECT_EQ(m.GibListeSerieBlendrahmen().size(), 2u);
    // An ASSERT rather than an EXPECT, since element 0 is dereferenced next and a wrong count
    // should end the test first.
    ASSERT_EQ(m.GetRahmenVariantenListe().GetCount(), 2);
    const T_Velmar_RahmenVariante& v = *m.GetRahmenVariantenListe().pElement(0);
    EXPECT_TRUE(v.HatRahmenprofile());
    // Index 1 is the second edge, as the list counts from zero.
    EXPECT_EQ(v.GetRahmenLagen()[1].GetAufdopplungen().size(), 1u);
    EXPECT_TRUE(v.GetPfostenRiegel()[0].GetProfil().IsValid());
    EXPECT_EQ(v.GetZulFlgsysteme().size(), 2u);
    EXPECT_EQ(m.ZulProfile().Count(), 3);
    EXPECT_EQ(m.ZulKopplungen().Count(), 2);
    EXPECT_EQ(m.ZulRolladensysteme().Count(), 1);
    EXPECT_EQ(m.Zusatzprofile().Count(), 1);
    // Selects without a filter, so the four cover the seal and coupling systems of the entire
    // workspace; the sort by short name has no effect on the count.
    auto allg = T_VelmarBO_SystemeAllg::Select(WorkSpace(), {}, {{"Kurzbezeichnung"}}, err);
    EXPECT_EQ(allg.size(), 4u);
}

}  // namespace

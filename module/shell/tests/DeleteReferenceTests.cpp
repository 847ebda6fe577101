/*
 * Deletes records of a demo catalogue through the calls their editors use and checks that no
 * remaining row names a record that is gone. The fixture fills the database, takes the write
 * access and adds permissions and translations, so that the deletes have dependent rows to deal
 * with. Verwaist then gathers broken references from three places: the declared references, the
 * hand-kept list of undeclared ones and the translation table. The first test walks a table of
 * delete functions over one shared database, so each kind starts from what the earlier deletes
 * left. The second looks at one muntin variant and its permissions and demands that they go
 * together.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "host/HostApp.h"
#include "module/systems/rebate/ListeFalzkennzeichen.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/business/finishes/Ausfuehrungen.h"
#include "platform/business/glazing/Verglasung.h"
#include "platform/business/muntins/Sprossenvariante.h"
#include "platform/business/prices/Preise.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/series/SerienInhalt.h"
#include "platform/business/shell/MainModel.h"
#include "platform/business/thermal/BtBDiagramm.h"
#include "platform/business/tools/Translation.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

// Key columns that name a row of another table without the declarations saying so. Values below
// the first real key are the lists' markers (any, none).
struct T_Verweis {
    // Name of the declaration, as FindTableDef expects it; the SQL name comes from the
    // definition's table member.
    const char* tabelle;
    const char* spalte;
    // Declaration whose key column the values of spalte must match.
    const char* ziel;
};
// A table with several such columns has one entry for each, so a finding names the exact column.
// An undeclared reference that is missing here is not looked at by the loop in Verwaist.
const T_Verweis kUndeklariert[] = {
    {"SerFlgZulSprossenVar", "SPROSSENVAR_ID", "SysSprossenVarAllg"},
    {"UfBtBDiagramm", "DICHTUNGSSYSTEM_ID", "SystemeAllg"},
    {"UfBtBDiagramm", "DAEMMZONE1_ID", "ProfilDaemmzone"},
    {"UfBtBDiagramm", "DAEMMZONE2_ID", "ProfilDaemmzone"},
    {"UfProfilkombination", "DICHTUNGSSYSTEM_ID", "SystemeAllg"},
    {"UfProfilkombinationProfile", "ID1", "ProfileAllg"},
    {"UfProfilkombinationProfile", "ID2", "ProfilVarianten"},
};

// Every row of the catalogue that names a row no longer there, one line each.
std::vector<std::string> Verwaist(IWorkSpace& ws) {
    // Stays empty when all three passes find nothing. Callers compare it with an empty vector, so
    // a failing test prints the offending columns by name.
    std::vector<std::string> out;
    T_Error err;
    std::vector<T_DanglingReference> dangling;
    // EXPECT is used because the ASSERT macros need a function returning void. A failed search is
    // recorded and the other passes still run.
    EXPECT_TRUE(ALU_FindDanglingReferences(ws, dangling, err));
    for (const auto& d : dangling) out.push_back(std::string(d.table->name) + "." + d.field->column);
    for (const T_Verweis& v : kUndeklariert) {
        const T_TableDef* von = FindTableDef(v.tabelle);
        const T_TableDef* nach = FindTableDef(v.ziel);
        // A misspelt or renamed entry of the list fails the test here; skipping it quietly would
        // drop the check unnoticed.
        if (!von || !nach) {
            ADD_FAILURE() << v.tabelle << " or " << v.ziel;
            continue;
        }
        // Counts the rows of a whose value is a real key without a partner in b. Markers lie below
        // kFirstKey and fail the first condition, and so does NULL, since a comparison with NULL
        // is not true in SQL. Without the lower bound, each row set to "any" or "none" would count
        // as broken.
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + QuoteName(von->table) + " a WHERE a." + QuoteName(v.spalte) +
                                " >= " + std::to_string(kFirstKey) + " AND NOT EXISTS (SELECT 1 FROM " + QuoteName(nach->table) +
                                " b WHERE b." + QuoteName(nach->fields[nach->keyIndex].column) + " = a." + QuoteName(v.spalte) + ")";
        std::vector<T_Row> rows;
        EXPECT_TRUE(ws.Query(sql, {}, rows, err)) << sql;
        // Adds one entry per column, however many rows are broken: counts of 1 and of 5 both give
        // a single "UfBtBDiagramm.DAEMMZONE1_ID". The test for empty rows covers a failed query,
        // which was already reported above.
        if (!rows.empty() && ValueToText(rows[0][0]) != L"0") out.push_back(std::string(v.tabelle) + "." + v.spalte);
    }
    // A translated text names its record by the declaration's name and the key.
    for (const T_TableDef* def : AllTableDefs()) {
        // Without a key column there is nothing to compare DATENSATZ with, and the negative index
        // would read outside the fields.
        if (def->keyIndex < 0) continue;
        // The declaration's name is a value and is bound as ?1. Table and column names cannot be
        // bound in SQL, so they are quoted into the text.
        const std::string sql = "SELECT COUNT(*) FROM ALU_UEBERSETZUNG t WHERE t.TABELLE = ?1 AND NOT EXISTS (SELECT 1 FROM " +
                                QuoteName(def->table) + " b WHERE b." + QuoteName(def->fields[def->keyIndex].column) + " = t.DATENSATZ)";
        std::vector<T_Row> rows;
        EXPECT_TRUE(ws.Query(sql, {T_Value(T_LStringW::FromUtf8(def->name))}, rows, err)) << sql;
        if (!rows.empty() && ValueToText(rows[0][0]) != L"0") out.push_back(std::string("Uebersetzung of ") + def->name);
    }
    return out;
}

// Gives each test a filled catalogue with the module started and the access taken. The steps of
// SetUp build on each other: the catalogue comes first, then the module and the access, and only
// then the models that write further rows. A failed ASSERT in SetUp keeps the test body from
// running on a half-filled database.
class DeleteReferences : public MainCommandTest {
protected:
    void SetUp() override {
        MainCommandTest::SetUp();
        T_Error err;
        ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
        StartModule();
        TakeAccess();
        // The first muntin variant is permitted in every sash system, as its editor does it.
        std::vector<T_ID> systeme;
        for (auto& f : T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {}, {}, err)) systeme.push_back(f->GetID());
        ASSERT_FALSE(systeme.empty());
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
        ASSERT_NE(uc, nullptr);
        // Erster gives the lowest key, and the delete test tries keys in ascending order, so the
        // first variant it tries is one with a permission in each sash system.
        ASSERT_TRUE(uc->GetModel()->SerFlgZulSprossenvarUpdaten(systeme, Erster(T_Velmar_SysSprossenVarAllg::StaticDef())))
            << ErrorText(uc->GetModel()->GetErrors()).ToUtf8();
        // Every manufacturer's texts have a row in the translation table, as Translation › Update makes them.
        for (auto& h : T_RecordStore::SelectAs<T_Velmar_Hersteller>(WorkSpace(), {}, {}, err)) {
            T_Pac_Model_StdTranslation texte(&WorkSpace());
            texte.SetHersteller(h->GetID(), h->GetKurzbezeichnung());
            // One language is enough, as the checks only need translation rows that point at
            // records.
            texte.GetSettingsListe().SetLanguages({L"en"}, {L"English"});
            texte.GetSettingsListe().Choose(L"en", true);
            ASSERT_TRUE(texte.DoTranslationUpdate()) << ErrorText(texte.GetErrors()).ToUtf8();
        }
        // Guards against an empty check: with no translation rows, the last pass of Verwaist could
        // not find anything and would pass whatever the deletes did.
        std::vector<T_Row> n;
        ASSERT_TRUE(WorkSpace().Query("SELECT COUNT(*) FROM ALU_UEBERSETZUNG", {}, n, err));
        ASSERT_NE(ValueToText(n[0][0]), L"0");
    }
    T_Uc_ALU_Pexum& Main() { return *TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }
    // The keys of the table's rows (by key).
    std::vector<T_ID> Alle(const T_TableDef& def) {
        // Reads the keys by SQL from the definition alone, so it works for each kind without its
        // record class. The table must have a key column. The order by key makes the tests try
        // records in the same sequence on each run.
        T_Error err;
        std::vector<T_Row> rows;
        const std::string key = QuoteName(def.fields[def.keyIndex].column);
        EXPECT_TRUE(WorkSpace().Query("SELECT " + key + " FROM " + QuoteName(def.table) + " ORDER BY " + key, {}, rows, err));
        std::vector<T_ID> ids;
        for (const T_Row& r : rows) ids.push_back(T_ID(std::stoll(ValueToText(r[0]).ToUtf8())));
        return ids;
    }
    T_ID Erster(const T_TableDef& def) {
        // An empty table gives a default T_ID, so a caller that needs a real record has to make
        // sure there is one.
        const std::vector<T_ID> ids = Alle(def);
        return ids.empty() ? T_ID() : ids.front();
    }
};

using Loesche = std::function<bool(T_Uc_ALU_Pexum&, IWorkSpace&, const T_ID&, T_Error&)>;
// Pairs a declaration name with the function that deletes one record of it. The function returns
// whether the record went and, on a refusal, must leave a reason in the T_Error, because the test
// checks for one.
struct T_Art {
    const char* tabelle;
    Loesche loesche;
};

// One record of each kind, through the delete the kind's editor calls, the small kinds before
// those that own them: no row is left pointing at a row that is gone.
TEST_F(DeleteReferences, DeletingOneRecordOfEachKindLeavesNoRowPointingAtNothing) {
    // Sets the baseline: if the catalogue started with broken references, later findings could not
    // be blamed on a delete.
    ASSERT_EQ(Verwaist(WorkSpace()), std::vector<std::string>{}) << "the demo catalogue itself";
    // The order matters, as the deletes run one after another on the same database. An owner
    // placed too early may take the records of a later kind with it, and a kind whose table is
    // empty when its turn comes fails the test.
    const T_Art arten[] = {
        {"SysSprossenVarAllg",
         [](T_Uc_ALU_Pexum&, IWorkSpace&, const T_ID& id, T_Error& err) {
             auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
             const bool ok = uc && uc->LoescheSprossenvariante(id);
             // This delete reports into its model, so the errors are copied to where the test
             // looks for the reason.
             if (!ok && uc) err.Append(uc->GetModel()->GetErrors());
             return ok;
         }},
        {"VglasVarAllg",
         [](T_Uc_ALU_Pexum&, IWorkSpace&, const T_ID& id, T_Error& err) {
             auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>();
             return uc && uc->LoescheVariante(id, err);
         }},
        {"VglasTabAllg", [](T_Uc_ALU_Pexum&, IWorkSpace& ws, const T_ID& id, T_Error& err) { return ALU_Verglasung::LoescheTabelle(ws, id, err); }},
        {"AusfPalTech", [](T_Uc_ALU_Pexum&, IWorkSpace& ws, const T_ID& id, T_Error& err) { return ALU_Ausf::LoescheAusfpalette(&ws, id, err); }},
        {"AusfuehrungTab", [](T_Uc_ALU_Pexum&, IWorkSpace& ws, const T_ID& id, T_Error& err) { return ALU_Ausf::LoescheAusfTabelle(&ws, id, err); }},
        {"AusfGruppe", [](T_Uc_ALU_Pexum&, IWorkSpace& ws, const T_ID& id, T_Error& err) { return ALU_Ausf::LoescheAusfGruppe(&ws, id, err); }},
        {"Preisgruppe", [](T_Uc_ALU_Pexum&, IWorkSpace& ws, const T_ID& id, T_Error& err) { return ALU_Preise::LoeschePreisgruppe(&ws, id, err); }},
        {"Rabattgruppen", [](T_Uc_ALU_Pexum&, IWorkSpace& ws, const T_ID& id, T_Error& err) { return ALU_Preise::LoescheRabattgruppe(&ws, id, err); }},
        {"Liefervarianten", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteLiefervarianten(id, err); }},
        {"ProfilDaemmzone", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteProfilDaemmzone(id, err); }},
        {"ProfilGewichtsklasse",
         [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteProfilGewichtsKlasse(id, err); }},
        {"Stangenlaenge", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteStangenlaenge(id, err); }},
        {"BedingungAttribut", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteBedingungsAttribut(id, err); }},
        {"BearbeitungsMakro", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteBearbeitungsMakro(id, err); }},
        {"BearbeitungsSystem", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteBearbeitungsSystem(id, err); }},
        {"Verbinderkennzeichen", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteVerbinderKz(id, err); }},
        {"VerbinderSet", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return uc.DeleteVerbinderSet(id, err); }},
        {"UfBtBDiagramm", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return DeleteUfBtBDiagramm(uc, id, err); }},
        {"FalzkzAllg",
         [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) {
             // The call gives back only a bool, so a key is added by hand to stand for the reason.
             const bool ok = ALU_Falzkz::LoescheFalzkz(uc, id);
             if (!ok) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
             return ok;
         }},
        {"SerBld", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return ALU_SerienInhalt::LoescheSerieBlendrahmen(uc, id) || (err.AddTailErrKey(L"SerBld"), false); }},
        {"SerFlg", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return ALU_SerienInhalt::LoescheSerieFluegelrahmen(uc, id) || (err.AddTailErrKey(L"SerFlg"), false); }},
        {"SystemeAllg", [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) { return ALU_SerienInhalt::LoescheSysteme(uc, id) || (err.AddTailErrKey(L"SystemeAllg"), false); }},
        {"ProfileAllg",
         [](T_Uc_ALU_Pexum& uc, IWorkSpace&, const T_ID& id, T_Error& err) {
             const bool ok = uc.LoescheProfile(id);
             if (!ok) err.Append(uc.GetModel()->GetErrors());
             return ok;
         }},
        {"SerienAllg",
         [](T_Uc_ALU_Pexum& uc, IWorkSpace& ws, const T_ID& id, T_Error& err) {
             // LoescheSerie wants the short names of series, manufacturer and profile group, so
             // the owners are loaded step by step from the key. If one load fails, the following
             // pointers stay null and the delete is not called.
             auto s = T_RecordStore::LoadAs<T_Velmar_SerienAllg>(ws, id, err);
             auto g = s ? T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(ws, s->GetProfilgruppe(), err) : nullptr;
             auto h = g ? T_RecordStore::LoadAs<T_Velmar_Hersteller>(ws, g->GetHersteller(), err) : nullptr;
             return h && uc.GetModel()->LoescheSerie(s->GetKurzbezeichnung(), h->GetKurzbezeichnung(), g->GetKurzbezeichnung());
         }},
        {"Beschichter",
         [](T_Uc_ALU_Pexum& uc, IWorkSpace& ws, const T_ID& id, T_Error& err) {
             auto b = T_RecordStore::LoadAs<T_Velmar_Beschichter>(ws, id, err);
             return b && uc.GetModel()->LoescheBeschichter(b->GetKurzbezeichnung());
         }},
        {"Hersteller",
         [](T_Uc_ALU_Pexum& uc, IWorkSpace& ws, const T_ID& id, T_Error& err) {
             auto h = T_RecordStore::LoadAs<T_Velmar_Hersteller>(ws, id, err);
             return h && uc.GetModel()->LoescheHersteller(h->GetKurzbezeichnung());
         }},
    };
    for (const T_Art& art : arten) {
        SCOPED_TRACE(art.tabelle);
        const T_TableDef* def = FindTableDef(art.tabelle);
        ASSERT_NE(def, nullptr);
        // A delete refused for the record's uses (naming them) leaves everything; the next
        // record of the kind is tried until one goes.
        bool geloescht = false;
        // The keys are read once before the loop. With keys 1, 2 and 3, where 1 is refused and 2
        // goes, record 3 is not touched and stays for the later kinds.
        for (const T_ID& id : Alle(*def)) {
            // Taken anew before each attempt, so a refusal is measured against the state just
            // before it.
            const std::string vorher = DatabaseContent(WorkSpace());
            T_Error err;
            geloescht = art.loesche(Main(), WorkSpace(), id, err);
            // Kept apart from err, so that looking up the deleted record does not mix with the
            // errors of the delete.
            T_Error e;
            if (!geloescht) {
                EXPECT_TRUE(err.HasErrors()) << "a refusal says why";
                EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
                continue;
            }
            EXPECT_EQ(T_RecordStore::Load(WorkSpace(), *def, id, e), nullptr);
            EXPECT_EQ(Verwaist(WorkSpace()), std::vector<std::string>{});
            break;
        }
        // Also fails when the table had no rows at all, since the loop then never ran.
        EXPECT_TRUE(geloescht) << "no record of the kind could be deleted";
    }
}

}  // namespace

namespace {

// A muntin variant goes together with the sash systems' permissions of it, all or nothing: the
// ghost rows its permissions were on the systems' muntin tab are gone with it.
TEST_F(DeleteReferences, AMuntinVariantGoesWithItsPermissionsAllOrNothing) {
    T_Error err;
    std::vector<T_Row> rows;
    // Picks the variant with the most permissions, so the delete has as many dependent rows to
    // remove as the demo offers.
    ASSERT_TRUE(WorkSpace().Query("SELECT SPROSSENVAR_ID, COUNT(*) FROM ALU_SERFLG_ZULSPROSSENVAR GROUP BY SPROSSENVAR_ID "
                                  "ORDER BY COUNT(*) DESC LIMIT 1",
                                  {}, rows, err));
    ASSERT_EQ(rows.size(), 1u) << "the demo's sash systems permit muntin variants";
    const std::string variante = ValueToText(rows[0][0]).ToUtf8();
    const T_ID id(std::stoll(variante));
    // Returns -1 when there is no result row, so a failed query passes neither the check for more
    // than 0 nor the checks for exactly 0.
    auto zahl = [&](const std::string& sql) {
        std::vector<T_Row> r;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, r, err)) << sql;
        return r.empty() ? -1 : std::stoi(ValueToText(r[0][0]).ToUtf8());
    };
    ASSERT_GT(zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZULSPROSSENVAR WHERE SPROSSENVAR_ID = " + variante), 0);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
    ASSERT_NE(uc, nullptr);
    // The delete is passed as a callable, so the helper decides when it runs. The two counts below
    // need it to have taken effect by the time the helper returns.
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] { return uc->LoescheSprossenvariante(id); }));
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_SYSSPROSSENVARALLG WHERE ID = " + variante), 0);
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZULSPROSSENVAR WHERE SPROSSENVAR_ID = " + variante), 0);
}

}  // namespace

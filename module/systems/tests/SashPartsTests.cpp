/*
 * Drives the data object of a sash system, T_ALU_FlgSysZusatzdaten, straight against a test
 * database without any window. SetUp stores a small series, grants the edit access and loads
 * `daten` on the first system; the tests then write through `daten` and check the outcome both in
 * its lists and with SQL counts. A fake hardware service stands in behind ALU_Beschlag, and
 * because that registration, its time limit and the language outlive a test, TearDown puts them
 * back. Refusals are checked by comparing the whole database content before and after. Take-overs
 * run as background jobs, so their errors come back in the job's result and not in `daten`.
 */
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "platform/business/flgsysdaten/FlgSysUebernahme.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include "platform/kit/UebernahmeDialog.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <thread>

namespace {
using D = T_ALU_FlgSysZusatzdaten;

// A hardware service that answers from a fixed list, may leave keys out, answers in reverse
// order and may take longer than it may.
class T_FesterService : public IBeschlagsService {
public:
    // The order matters: the maker of the first entry is the one taken when a caller names none.
    std::vector<T_BeschlagVorlage> katalog;
    // Template keys that get no description. GibVorlagen does not look at this set, so a template
    // left out here is still offered for adding.
    std::set<T_LStringW> auslassen;
    // Slept through by both calls before they answer; zero lets them answer at once.
    std::chrono::milliseconds dauer{0};
    // The maker is read and written: an empty one is replaced by the first entry's maker, so the
    // caller learns whose templates it got. An unknown maker adds nothing, and with an empty
    // vector passed in the result is then false.
    bool GibVorlagen(T_LStringW& hersteller, std::vector<T_BeschlagVorlage>& vorlagen, Frist) override {
        std::this_thread::sleep_for(dauer);
        if (hersteller.empty() && !katalog.empty()) hersteller = katalog.front().hersteller;
        for (const auto& k : katalog)
            if (k.hersteller == hersteller) vorlagen.push_back(k);
        return !vorlagen.empty();
    }
    // Looks up each requested pair of maker and template in the catalogue. A key that is skipped
    // or unknown leaves no gap in the answer, and the result is still true, so the caller has to
    // match answers by key and not by position or count.
    bool GibBeschreibungen(const T_ExchangeItemSequence& anfrage, std::vector<T_BeschlagVorlage>& antwort, Frist) override {
        // The keys are copied out before the wait, so the request itself is not read after the
        // sleep.
        const std::vector<T_BeschlagVorlage> keys = ALU_Beschlag::Schluessel(anfrage);
        std::this_thread::sleep_for(dauer);
        // Running backwards makes a match by position fail visibly: for DK-100, DK-200, K-300 and
        // S-1 the answer begins with S-1.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
            if (auslassen.count(it->vorlage)) continue;
            for (const auto& k : katalog)
                if (k.hersteller == it->hersteller && k.vorlage == it->vorlage) antwort.push_back(k);
        }
        return true;
    }
};

// A series with two sash systems (the second a target of take-overs), three sash variants on the
// first, two profiles, a seal system and a glazing variant of the group.
class SashParts : public T_SystemTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The group comes first, then the series, then all that hangs on them, because each lambda
        // reads the ids stored by the steps before it.
        gruppe = Insert<T_VelmarBO_Profilgruppen>([](auto& r) { r.SetKurzbezeichnung(L"MG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"MS 70"); });
        for (const wchar_t* kurz : {L"FL-A", L"FL-B"}) {
            const T_ID p = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(kurz); r.SetBreite(70.0); });
            // Links the profile to the series; without this row the profile would belong to the
            // group alone.
            Insert<T_VelmarBO_SerZulProf>([&](auto& r) { r.SetSerie(serie); r.SetProfil(p); });
            profile.push_back(p);
        }
        dicht = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetArt(1); r.SetKurzbezeichnung(L"DS-1"); });
        vglas = Insert<T_VelmarBO_VglasVarAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"VG-1"); });
        system = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-70"); });
        ziel = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-80"); });
        // Gives positions 0 to 2 and the names FV-1 to FV-3. All three hang on `system`; `ziel`
        // stays without variants, which the additional-profile test relies on.
        for (int i = 0; i < 3; ++i)
            varianten.push_back(Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) {
                r.SetSerFlg(system);
                r.SetReihenfolge(i);
                r.SetKurzBez(L"FV-" + T_LStringW::Number(static_cast<long long>(i + 1)));
            }));
        // The access has to be there before a test writes, since the data object refuses writes
        // without it. A failed ASSERT in SetUp also keeps gtest from running the test body.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ASSERT_TRUE(daten.Lade(&WorkSpace(), system, serie, gruppe));
        service = std::make_shared<T_FesterService>();
        // Two makers, so that a request for one can be told from a request for all: an empty maker
        // yields the three templates of BESCHLAG-NORD and not the fourth entry.
        service->katalog = {{L"BESCHLAG-NORD", L"DK-100", L"Dreh-Kipp 100"},
                            {L"BESCHLAG-NORD", L"DK-200", L"Dreh-Kipp 200"},
                            {L"BESCHLAG-NORD", L"K-300", L"Kipp 300"},
                            {L"BESCHLAG-SUED", L"S-1", L"Schiebe 1"}};
        // The setter hands back the service registered before, which is kept for TearDown.
        alterService = ALU_Beschlag::SetzeService(service);
    }
    void TearDown() override {
        ALU_Beschlag::SetzeService(alterService);
        // The hardware test lowers the limit to 20 ms; left like that, a later test could lose its
        // descriptions.
        ALU_Beschlag::SetzeZeitlimit(std::chrono::milliseconds(2000));
        // The settings and the text resource each keep a language of their own, so both are set
        // back.
        TGetSettings().SetLanguage(L"de");
        TGetResource().SetLanguage(L"de");
        ModuleTest::TearDown();
    }
    // Gives the first column of the first row, or -1 when the query yields no row, so that "no
    // row" differs from a count of 0. The column must hold an integer, as std::get throws for
    // another type.
    int64_t Zeilen(const std::string& sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, rows, err));
        return rows.empty() ? -1 : std::get<int64_t>(rows.front().at(0));
    }
    // Builds the entry of one hardware template. The key is not a field of the entry but the value
    // of a condition with marker 1, so every entry made here already has one condition before a
    // test adds its own.
    T_BeschlagEntry Vorlage(const T_LStringW& key) {
        T_BeschlagEntry e;
        T_BeschlagBedingung b;
        b.SetMarker(1);
        b.SetWert(key);
        e.Bedingungen().push_back(b);
        return e;
    }
    // Takes back the access granted in SetUp. It is recorded in the user manager and in the user
    // settings, and both are cleared.
    void Entzug() {
        TGetProfUserManager().SetExclusiveAccess(false);
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    }

    T_ID gruppe, serie, system, ziel, dicht, vglas;
    std::vector<T_ID> profile, varianten;
    // Loaded on `system`. Its edit fields and its error list carry over from one call to the next,
    // which is why the tests load or blank a record and clear the errors between tries.
    D daten;
    std::shared_ptr<T_FesterService> service;
    std::shared_ptr<IBeschlagsService> alterService;
};

// "All variants" writes one row per variant in one transaction: a failure at any statement
// leaves none, so a second try does not double them.
TEST_F(SashParts, AdditionalProfilesForAllVariantsInOneTransaction) {
    // A new row starts with the flag and the load of -1 in place of a stored TABNR; the setters
    // come after that, so that the load cannot overwrite them.
    daten.SetzeNeuerSatz(true);
    daten.LadeSerFlgZusatzprofil(-1);
    daten.SetProfile_ZusProf(profile[0]);
    daten.SetFormel_ZusProf(L"B-10");
    int nummer = -1;
    // The write is passed as a lambda so that it can be run again after a failure. Clearing the
    // errors inside it keeps a failed run's messages out of the next one.
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] {
        daten.GetErrors().Clear();
        return daten.NeueZeileSerFlgZusatzprofil(nummer, true);
    }));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF"), 3);
    // Three rows alone could be the same variant three times; the two distinct counts show one row
    // per variant, each with its own number.
    EXPECT_EQ(Zeilen("SELECT COUNT(DISTINCT VARIANTE_ID) FROM ALU_SERFLG_ZUSPROF"), 3);
    EXPECT_EQ(Zeilen("SELECT COUNT(DISTINCT TABNR) FROM ALU_SERFLG_ZUSPROF"), 3);
    ASSERT_EQ(daten.GibListeSerFluegelrahmenZusatzprofile().size(), 3u);
    EXPECT_EQ(nummer, daten.GibListeSerFluegelrahmenZusatzprofile().back()->GetTabNr()) << "the last row inserted is the current one";

    // Edit one row, switch it, delete another; each is written at once.
    ASSERT_TRUE(daten.LadeSerFlgZusatzprofil(nummer));
    daten.SetFormel_ZusProf(L"B-20");
    // Names the row that the update writes to; the load before has filled the edit fields from the
    // same row.
    daten.SetzeTabnummer(nummer);
    ASSERT_TRUE(daten.UpdateSerFlgZusatzprofil());
    ASSERT_TRUE(daten.UpdateZusatzprofilAktivPassiv(nummer, 0));
    // The front of the list is another row than the edited one, which was the last. So two of
    // three remain and the edited row is still there for the next check.
    ASSERT_TRUE(daten.LoescheZeileFlgSysZusatzprofil(daten.GibListeSerFluegelrahmenZusatzprofile().front()->GetTabNr()));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF"), 2);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF WHERE FORMEL = 'B-20' AND AKTIV = 0"), 1);

    // A system without variants: nothing is inserted, and that is no failure.
    D leer;
    // `ziel` got no variants in SetUp, so "all variants" means none here.
    ASSERT_TRUE(leer.Lade(&WorkSpace(), ziel, serie, gruppe));
    leer.LadeSerFlgZusatzprofil(-1);
    leer.SetProfile_ZusProf(profile[0]);
    int n2 = -1;
    EXPECT_TRUE(leer.NeueZeileSerFlgZusatzprofil(n2, true));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF WHERE SERFLG_ID = " + std::to_string(ziel.GetValue())), 0);
}

// Templates added for a maker, switched and deleted; the descriptions belong to their own rows
// also when the service skips one and answers in another order.
TEST_F(SashParts, HardwareAddedSwitchedDeletedWithDescriptionsByKey) {
    std::vector<T_BeschlagVorlage> vorlagen;
    T_LStringW hersteller;
    // The maker is passed in empty and comes back as the first one of the catalogue.
    ASSERT_TRUE(daten.GetListe_BeschlagsServiceVod(vorlagen, hersteller));
    EXPECT_EQ(hersteller, T_LStringW(L"BESCHLAG-NORD"));
    ASSERT_EQ(vorlagen.size(), 3u);
    T_BeschlagEntryListe neu;
    for (const auto& v : vorlagen) neu.push_back(Vorlage(v.vorlage));
    // One row is stored per maker and one entry per template: two calls give 2 maker rows and 3 +
    // 1 = 4 entries.
    ASSERT_TRUE(daten.InsertUpdateZulBeschlag(hersteller, neu));
    ASSERT_TRUE(daten.InsertUpdateZulBeschlag(L"BESCHLAG-SUED", {Vorlage(L"S-1")}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULBESCHLAG"), 2);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY"), 4);

    // From here the answer is S-1, K-300, DK-100. Matched by position, the first row would show
    // the text of S-1 and the last none.
    service->auslassen = {L"DK-200"};
    auto rows = daten.GibBeschlagZeilen();
    ASSERT_EQ(rows.size(), 4u);
    const struct {
        const wchar_t* vorlage;
        const wchar_t* beschreibung;
    } erwartet[] = {{L"DK-100", L"Dreh-Kipp 100"}, {L"DK-200", L""}, {L"K-300", L"Kipp 300"}, {L"S-1", L"Schiebe 1"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].vorlage, T_LStringW(erwartet[i].vorlage));
        EXPECT_EQ(rows[i].beschreibung, T_LStringW(erwartet[i].beschreibung)) << "row " << i;
    }

    // Switch two entries of the first maker, then delete them (given in any order).
    const T_ID nord = rows[0].kid;
    // The positions count within this maker's entries, so 2 and 0 are K-300 and DK-100; the other
    // maker's S-1 is not touched.
    ASSERT_TRUE(daten.ZulBeschlag_SetzeAktivPassiv(nord, {2, 0}, TST::AT_Passiv));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY WHERE AKTIV = 0"), 2);
    // Both positions refer to the list as it was before the call. If 0 were removed first and 2
    // then looked up anew, the wrong entry or none would be hit.
    ASSERT_TRUE(daten.LoescheZulBeschlag(nord, {2, 0}));
    // A second object reads everything from the database, so the checks do not rest on what
    // `daten` holds in memory.
    D wieder;
    ASSERT_TRUE(wieder.Lade(&WorkSpace(), system, serie, gruppe));
    rows = wieder.GibBeschlagZeilen();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].vorlage, T_LStringW(L"DK-200"));
    EXPECT_EQ(rows[0].aktiv, 1);
    // Two entries are left, DK-200 and S-1, each with the one condition that carries its template
    // key.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG"), 2) << "the deleted entries' conditions went with them";

    // A service that takes longer than it may gives no descriptions at all.
    ALU_Beschlag::SetzeZeitlimit(std::chrono::milliseconds(20));
    // 60 ms of waiting against the limit of 20 ms set above. The rows are still asked for; what is
    // missing is their descriptions.
    service->dauer = std::chrono::milliseconds(60);
    rows = wieder.GibBeschlagZeilen();
    for (const auto& r : rows) EXPECT_TRUE(r.beschreibung.empty());
    std::vector<T_BeschlagVorlage> spaet;
    T_LStringW h2;
    EXPECT_FALSE(wieder.GetListe_BeschlagsServiceVod(spaet, h2));
}

// A condition's link is stored as a code: written in German, read back in English it is the
// English link.
TEST_F(SashParts, ConditionReadBackInAnotherLanguage) {
    ASSERT_TRUE(daten.InsertUpdateZulBeschlag(L"BESCHLAG-NORD", {Vorlage(L"DK-100")}));
    // Set explicitly, because the link below is given as the text of the current language.
    TGetSettings().SetLanguage(L"de");
    const T_ID kid = daten.GibListeSerFlgZulBeschlaege().front()->GetKid();
    // Choosing the entry first is necessary: the parameter list and the save below take no key and
    // work on this choice.
    daten.SetzeZulBeschlagAuswahl(kid, 0, -1);
    T_BeschlagBedingung b;
    b.SetVerknuepfung(TGetResource().GetText(L"TST_UND"));
    b.SetAttribut(L"BREITE");
    b.SetOperation(L">");
    b.SetWert(L"800");
    // The entry already holds its template condition, so the new one becomes the second, found
    // again at index 1 below.
    daten.GetParameterListe_ZulBeschlag()->at(0).Bedingungen().push_back(b);
    ASSERT_TRUE(daten.SpeichereZulBeschlag());

    TGetSettings().SetLanguage(L"en");
    TGetResource().SetLanguage(L"en");
    // Loaded after the language change, so the link's text has to be made from the stored code.
    D wieder;
    ASSERT_TRUE(wieder.Lade(&WorkSpace(), system, serie, gruppe));
    const auto& c = wieder.GibListeSerFlgZulBeschlaege().front()->GetParameterListe()->at(0).Bedingungen();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].GetVerknuepfung(), T_LStringW()) << "the template's own condition has no link";
    EXPECT_EQ(c[1].GetVerknuepfung(), T_LStringW(L"and"));
    EXPECT_EQ(c[1].GetAttribut(), T_LStringW(L"BREITE"));
    EXPECT_EQ(c[1].GetOperation(), T_LStringW(L">"));
}

// Meeting stiles: new, copy, edit, delete and activate keep one active standard; numbers out of
// 1-99 or taken are refused and change nothing.
TEST_F(SashParts, StilesKeepOneActiveStandardAndRefuseDuplicateNumbers) {
    // Tries to insert a fresh stile. The fields are blanked before the number and the designation
    // are set, since blanking afterwards would wipe them, and the errors are cleared so that those
    // found later belong to this try.
    auto neu = [&](int nr, const wchar_t* bez) {
        daten.SetzeNeuerSatz(true);
        daten.SerFlgStulpLeersetzen();
        daten.SetStulpVariante_Stulp(nr);
        daten.SetBezeichnung_Stulp(bez);
        daten.GetErrors().Clear();
        return daten.InsertSerFlgStulp();
    };
    ASSERT_TRUE(neu(1, L"Stulp eins"));
    ASSERT_TRUE(neu(2, L"Stulp zwei"));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE STANDARD = 1 AND STULPVARIANTE = 1"), 1) << "the first is the standard";

    // The number 2 is taken, while 0 and 100 lie just outside the range at either end; each case
    // has the message key it must give.
    const struct {
        int nr;
        const wchar_t* key;
    } abgelehnt[] = {{2, L"ALU_MSG_STULPVARIANTE_VORHANDEN"}, {0, L"ALU_MSG_STULPVARIANTE_BEREICH"}, {100, L"ALU_MSG_STULPVARIANTE_BEREICH"}};
    for (const auto& f : abgelehnt) {
        SCOPED_TRACE(f.nr);
        EXPECT_FALSE(neu(f.nr, L"falsch"));
        EXPECT_TRUE(daten.GetErrors().ContainsKey(f.key));
    }
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP"), 2);

    // Copy 2 as 3, then make 3 the standard: 1 gives the mark up.
    ASSERT_TRUE(daten.LadeSerFlgStulp(2));
    // In copy mode the fields loaded from variant 2 are kept for the insert, and the number set
    // next is what tells the copy from its source.
    daten.SetzeCopyFrom(true);
    daten.SetStulpVariante_Stulp(3);
    daten.SetStandard_Stulp(0);
    daten.GetErrors().Clear();
    ASSERT_TRUE(daten.InsertSerFlgStulp()) << (daten.GetErrors().HasErrors() ? daten.GetErrors().GetEntries().front().text.ToUtf8() : "");
    // The source and its copy share the designation, so two rows show that the copy was added and
    // the original kept.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE BEZEICHNUNG = 'Stulp zwei'"), 2);
    ASSERT_TRUE(daten.LadeSerFlgStulp(3));
    daten.SetStandard_Stulp(1);
    // One update changes two rows: variant 3 gets the mark and variant 1 loses it. The two checks
    // below cover the count and the holder.
    ASSERT_TRUE(daten.UpdateSerFlgStulp());
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE STANDARD = 1"), 1);
    EXPECT_EQ(Zeilen("SELECT STULPVARIANTE FROM ALU_SERFLG_STULP WHERE STANDARD = 1"), 3);

    // The standard is neither deactivated, unmarked nor deleted; another one is.
    const std::string vorher = DatabaseContent(WorkSpace());
    ASSERT_TRUE(daten.LadeSerFlgStulp(3));
    daten.SetAktiv_Stulp(0);
    EXPECT_FALSE(daten.UpdateSerFlgStulp());
    // Loaded again, because the refused change is still in the edit fields; otherwise the inactive
    // flag would ride along and this try could be refused for the wrong reason.
    ASSERT_TRUE(daten.LadeSerFlgStulp(3));
    daten.SetStandard_Stulp(0);
    EXPECT_FALSE(daten.UpdateSerFlgStulp());
    EXPECT_FALSE(daten.LoescheVarianteFlgSysStulp(3));
    // Renumbering onto another's number is refused too.
    ASSERT_TRUE(daten.LadeSerFlgStulp(2));
    daten.SetStulpVariante_Stulp(1);
    EXPECT_FALSE(daten.UpdateSerFlgStulp());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    // Variant 1 gave up the mark to 3 earlier, so it may now be deactivated.
    ASSERT_TRUE(daten.LadeSerFlgStulp(1));
    daten.SetAktiv_Stulp(0);
    // The refusals before are still in the errors: they must not refuse this write.
    ASSERT_TRUE(daten.UpdateSerFlgStulp()) << (daten.GetErrors().HasErrors() ? daten.GetErrors().GetEntries().front().text.ToUtf8() : "");
    ASSERT_TRUE(daten.LoescheVarianteFlgSysStulp(2));
    std::vector<int> nummern;
    for (const auto* s : daten.GibListeSerFlgStulp()) nummern.push_back(s->GetStulpVariante());
    // The list runs by number; 2 is gone, and the deactivated 1 is still listed.
    EXPECT_EQ(nummern, (std::vector<int>{1, 3}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE AKTIV = 0"), 1);
}

// A used profile's deactivation is refused and listed; the others of the batch are switched.
TEST_F(SashParts, UsedProfileStaysActive) {
    T_Report bericht;
    bool verwendet = false;
    // The last argument is false until the final call of a batch, here and in the second batch
    // below.
    ASSERT_TRUE(daten.SysZulProfSwitchAktiv(profile[0], L"FL-A", TST::AT_Aktiv, verwendet, bericht, false));
    ASSERT_TRUE(daten.SysZulProfSwitchAktiv(profile[1], L"FL-B", TST::AT_Aktiv, verwendet, bericht, true));
    daten.SetzeNeuerSatz(true);
    daten.SerFlgStulpLeersetzen();
    daten.SetStulpVariante_Stulp(5);
    // This use by a stile is what blocks the deactivation of FL-A; FL-B is used nowhere.
    daten.SetProfile_P_Stulp(profile[0]);
    ASSERT_TRUE(daten.InsertSerFlgStulp());
    EXPECT_FALSE(daten.SysZulProfSwitchAktiv(profile[0], L"FL-A", TST::AT_Passiv, verwendet, bericht, false));
    EXPECT_TRUE(daten.SysZulProfSwitchAktiv(profile[1], L"FL-B", TST::AT_Passiv, verwendet, bericht, true));
    // The flag is still true after a successful call, so it speaks for the batch and not for the
    // last profile switched.
    EXPECT_TRUE(verwendet);
    ASSERT_EQ(bericht.GetRows().size(), 1u);
    // The report shows the short name that the caller passed in with the id.
    EXPECT_EQ(bericht.GetRows().front().front(), T_LStringW(L"FL-A"));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULPROF WHERE AKTIV = 1"), 1);
    // Seal systems and glazing variants of the group, switched at once.
    ASSERT_EQ(daten.GibListeSerFlgZulSysteme().size(), 1u);
    // No permission was stored for the seal system, so switching it over has to make it active.
    ASSERT_TRUE(daten.SysZulSystemSwitchAktiv(dicht, TST::AT_Umschalten));
    ASSERT_TRUE(daten.SysZulVerglasungsvarSwitchAktiv(vglas, TST::AT_Aktiv));
    EXPECT_EQ(daten.GibAktivZulSystem(dicht), 1);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULSYSTEME WHERE AKTIV = 1"), 1);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULVGLASVAR WHERE AKTIV = 1"), 1);
}

// The take-over replaces the targets' permissions and hardware with the source's (the hardware's
// entries and conditions belong to the target); a failure at any statement leaves the database
// unchanged and is reported.
TEST_F(SashParts, TakeOverIsAllOrNothingAndCarriesHardwareToTheTarget) {
    T_Report bericht;
    bool verwendet = false;
    ASSERT_TRUE(daten.SysZulProfSwitchAktiv(profile[0], L"FL-A", TST::AT_Aktiv, verwendet, bericht, true));
    ASSERT_TRUE(daten.SysZulSystemSwitchAktiv(dicht, TST::AT_Aktiv));
    T_BeschlagEntry e = Vorlage(L"DK-100");
    T_BeschlagBedingung b;
    // The link is given as a code here, which makes the entry independent of the language set.
    b.SetVerknuepfungCode(T_BeschlagBedingung::VERKN_UND);
    b.SetAttribut(L"HOEHE");
    b.SetOperation(L"<");
    b.SetWert(L"2000");
    e.Bedingungen().push_back(b);
    ASSERT_TRUE(daten.InsertUpdateZulBeschlag(L"BESCHLAG-NORD", {e}));

    ALU_SerFlg::T_UebernahmeWahl wahl;
    wahl.zulProfil = wahl.dichtsys = wahl.beschlag = true;
    // The source is named by series, short name and kind, the target by its id. Building the job
    // writes nothing, and the same job is run several times below.
    const T_BackgroundJob job = ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(WorkSpace(), {ziel}, serie, L"FL-70", 1, wahl);
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::NthStatement(3), [&] {
        T_JobResult r;
        const bool ok = T_BackgroundJobRunner::RunHere(job, WorkSpace(), &r);
        // A failure counts as reported when the result carries errors or says that nothing was
        // committed.
        EXPECT_TRUE(r.errors.HasErrors() || !r.committed) << "the failure is reported";
        return ok;
    }));
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] { return T_BackgroundJobRunner::RunHere(job, WorkSpace()); }));

    const std::string z = std::to_string(ziel.GetValue());
    // These counts are exact although the job ran before with failures, so no failed run left rows
    // behind and the good one did not double any.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULPROF WHERE AKTIV = 1 AND SERFLG_ID = " + z), 1);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULSYSTEME WHERE SERFLG_ID = " + z), 1);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY WHERE SERFLG_ID = " + z), 1);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG WHERE SERFLG_ID = " + z), 2);
    D zielDaten;
    ASSERT_TRUE(zielDaten.Lade(&WorkSpace(), ziel, serie, gruppe));
    ASSERT_EQ(zielDaten.GibListeSerFlgZulBeschlaege().size(), 1u);
    EXPECT_EQ(zielDaten.GibListeSerFlgZulBeschlaege().front()->GetParameterListe()->at(0).Bedingungen().size(), 2u);
    // Deleting the source takes nothing of the target along.
    T_Error err;
    // Removes the source with the rows it owns. Had the copied conditions still pointed at the
    // source's entries, they would go too; the count for the target stays 2.
    ASSERT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
        return ALU_DeleteWithOwned(ws, T_Velmar_SerFlg::StaticDef(), system, e);
    }));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG WHERE SERFLG_ID = " + z), 2);
    // A source of another kind is not found: the job refuses before it writes.
    const T_BackgroundJob falsch = ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(WorkSpace(), {ziel}, serie, L"FL-70", 3, wahl);
    // FL-70 is stored with kind 1, so looking it up as kind 3 finds nothing.
    T_JobResult r;
    EXPECT_FALSE(T_BackgroundJobRunner::RunHere(falsch, WorkSpace(), &r));
    EXPECT_TRUE(r.errors.HasErrors());
}

// A take-over's log (made and written on the job's worker, shown from the window's thread) is
// the page it always was, byte for byte: heading, source and targets, a line per kind of rows
// and target, the commit.
TEST_F(SashParts, ATakeOversLogWrittenOnTheJobsWorkerIsThePageItWas) {
    T_Report bericht;
    bool verwendet = false;
    ASSERT_TRUE(daten.SysZulProfSwitchAktiv(profile[0], L"FL-A", TST::AT_Aktiv, verwendet, bericht, true));
    ASSERT_TRUE(daten.InsertUpdateZulBeschlag(L"BESCHLAG-NORD", {Vorlage(L"DK-100")}));
    ALU_SerFlg::T_UebernahmeWahl wahl;
    // Seal systems are chosen although none was permitted in this test; the log still names them,
    // since its lines follow the choice.
    wahl.zulProfil = wahl.dichtsys = wahl.beschlag = true;
    // Counted beforehand, so that the check means one more document and not merely some document.
    const size_t shown = env->Modal().OpenedDocuments().size();
    ASSERT_TRUE(ALU_UebernahmeDialog::Laufe(ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(WorkSpace(), {ziel}, serie, L"FL-70", 1, wahl),
                                            &WorkSpace()));
    ASSERT_EQ(env->Modal().OpenedDocuments().size(), shown + 1) << "the log is shown";
    const std::string file = env->Modal().OpenedDocuments().back().ToUtf8();
    // Binary mode keeps line ends from being translated, which a comparison byte for byte needs.
    std::ifstream in(file, std::ios::binary);
    std::stringstream html;
    html << in.rdbuf();
    EXPECT_EQ(html.str(),
              "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Profildaten übernehmen</title>\n"
              "<style>.error { color: #b00020; font-weight: bold; }</style></head><body>\n"
              "<h1>Profildaten übernehmen</h1>\n<p>Quelle: FL-70</p>\n<p>Zulässige Profile</p>\n<p>Dichtsysteme</p>\n"
              "<p>Beschläge</p>\n<p>&nbsp;</p>\n<p>Übernommen in FL-80</p>\n<p>&nbsp;</p>\n"
              "<p>Die Änderungen werden in der Datenbank gespeichert.</p>\n</body></html>\n");
    std::filesystem::remove(file);
}

// Without the exclusive edit access every write is refused and says why; nothing is stored.
TEST_F(SashParts, EveryWriteIsRefusedWithoutExclusiveAccess) {
    // Hardware and a stile are stored while the access is still there, so that the switching and
    // deleting cases below have something real to act on.
    ASSERT_TRUE(daten.InsertUpdateZulBeschlag(L"BESCHLAG-NORD", {Vorlage(L"DK-100")}));
    daten.SetzeNeuerSatz(true);
    daten.SerFlgStulpLeersetzen();
    daten.SetStulpVariante_Stulp(1);
    ASSERT_TRUE(daten.InsertSerFlgStulp());
    Entzug();
    const std::string vorher = DatabaseContent(WorkSpace());
    const T_ID kid = daten.GibListeSerFlgZulBeschlaege().front()->GetKid();
    T_Report bericht;
    bool verwendet = false;
    int nummer = -1;
    // Each case is a name for the trace and a closure. The closures hold references to the locals
    // above and to the fixture, so they share `daten` and run in the order listed.
    const struct {
        const char* name;
        std::function<bool()> schreibe;
    } faelle[] = {
        {"a permitted profile", [&] { return daten.SysZulProfSwitchAktiv(profile[0], L"FL-A", 1, verwendet, bericht, true); }},
        {"a seal system", [&] { return daten.SysZulSystemSwitchAktiv(dicht, 1); }},
        {"a glazing variant", [&] { return daten.SysZulVerglasungsvarSwitchAktiv(vglas, 1); }},
        {"an additional profile", [&] {
             daten.LadeSerFlgZusatzprofil(-1);
             daten.SetProfile_ZusProf(profile[0]);
             return daten.NeueZeileSerFlgZusatzprofil(nummer, true);
         }},
        {"hardware added", [&] { return daten.InsertUpdateZulBeschlag(L"BESCHLAG-SUED", {Vorlage(L"S-1")}); }},
        {"hardware switched", [&] { return daten.ZulBeschlag_SetzeAktivPassiv(kid, {0}, 2); }},
        {"hardware deleted", [&] { return daten.LoescheZulBeschlag(kid, {0}); }},
        {"a new stile", [&] {
             daten.SerFlgStulpLeersetzen();
             // The number 2 is free and in range, so the missing access is what is left to refuse
             // this insert.
             daten.SetStulpVariante_Stulp(2);
             return daten.InsertSerFlgStulp();
         }},
        {"a stile deleted", [&] { return daten.LoescheVarianteFlgSysStulp(1); }},
        {"a take-over", [&] {
             ALU_SerFlg::T_UebernahmeWahl w;
             w.zulProfil = true;
             return T_BackgroundJobRunner::RunHere(
                 ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(WorkSpace(), {ziel}, serie, L"FL-70", 1, w), WorkSpace());
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        daten.GetErrors().Clear();
        EXPECT_FALSE(f.schreibe());
        // The job reports into its own result, which is not kept here, so for the take-over the
        // return value has to do.
        if (std::string(f.name) != "a take-over") {
            EXPECT_TRUE(daten.GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
        }
    }
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The refused switch and delete must not have touched the list in memory either; the one
    // stored entry is still in it.
    EXPECT_EQ(daten.GibListeSerFlgZulBeschlaege().front()->GetParameterListe()->size(), 1u) << "the model keeps what is stored";
}

}  // namespace

// A permitted muntin variant is shown by its number, type, designation, orientation and the
// width of its type's first profile; a key that names no variant shows nothing of one.
TEST_F(SashParts, PermittedMuntinVariantsShowTheVariantsData) {
    const T_ID v = Insert<T_VelmarBO_SysSprossenVarAllg>([&](auto& r) {
        r.SetProfilgruppe(gruppe);
        r.SetNummer(7);
        r.SetKurzbezeichnung(L"7");
        r.SetSprossenTyp(3);
        r.SetLage(1);
        r.SetBezeichnung(L"Vorsatz schmal");
    });
    // The width is not part of the variant: it comes through this row from profile[1], which SetUp
    // stored with 70.0.
    Insert<T_VelmarBO_SysSprossenVarTyp>([&](auto& r) { r.SetSprossenvariante(v); r.SetProfil1(profile[1]); });
    T_LStringW bez, lage;
    int nummer = -1, typ = -1;
    ASSERT_TRUE(daten.GibBezeichnungSprossenvarAllg(v, bez, nummer, typ, lage));
    EXPECT_EQ(bez, L"Vorsatz schmal");
    EXPECT_EQ(nummer, 7);
    EXPECT_EQ(typ, 3);
    EXPECT_EQ(lage, TGetResource().GetText(L"TST_waagerecht"));
    EXPECT_DOUBLE_EQ(daten.GibBreiteSprossenVar(v), 70.0);
    // This id belongs to a glazing variant. The output variables still hold 7 and the old
    // designation, so the checks below show that they are reset and not just left alone.
    EXPECT_FALSE(daten.GibBezeichnungSprossenvarAllg(vglas, bez, nummer, typ, lage));
    EXPECT_EQ(nummer, 0);
    EXPECT_TRUE(bez.empty());
    EXPECT_DOUBLE_EQ(daten.GibBreiteSprossenVar(vglas), 0.0);
}

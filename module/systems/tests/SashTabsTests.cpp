/*
 * Works the sash editor's tabs the way a user does and checks what ends up in the database and in
 * the lists. The fixture writes its rows first; Start then opens the module and walks through tree
 * and system list into the editor, and Seite brings up one tab. Answers to dialogs and messages
 * have to be queued before the command that opens them, because a modal box is answered while the
 * command is still running. Returning false from a dialog answer means cancel, and AllAnswered
 * then shows that each queued box really came up. A derived fixture adds the rows for the tab of
 * additional profiles.
 */
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "module/choosers/XListen.h"
#include "platform/settings/Formats.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/widgets/Resource.h"
#include "platform/business/shell/MainModel.h"
#include "platform/testsupport/FaultInjection.h"
#include "module/choosers/SplitKurzChooser.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_SerFluegelrahmen;
using Strings = std::vector<T_LStringW>;

// A hardware service answering from a fixed list in reverse order; it may leave keys out.
class T_TestService : public IBeschlagsService {
public:
    // The first entry's maker is the default when none is asked for.
    std::vector<T_BeschlagVorlage> katalog;
    // Leaves templates out of the descriptions, not out of the list offered for adding.
    std::set<T_LStringW> auslassen;
    // The last description request.
    T_ExchangeItemSequence gefragt{L""};
    // Replaces an empty maker by the first one in the catalogue and appends that maker's
    // templates; with an empty vector passed in, false means that there are none.
    bool GibVorlagen(T_LStringW& hersteller, std::vector<T_BeschlagVorlage>& vorlagen, Frist) override {
        if (hersteller.empty() && !katalog.empty()) hersteller = katalog.front().hersteller;
        for (const auto& k : katalog)
            if (k.hersteller == hersteller) vorlagen.push_back(k);
        return !vorlagen.empty();
    }
    bool GibBeschreibungen(const T_ExchangeItemSequence& anfrage, std::vector<T_BeschlagVorlage>& antwort, Frist) override {
        // Kept as a copy for the test to read afterwards; the next request overwrites it.
        gefragt = anfrage;
        const std::vector<T_BeschlagVorlage> keys = ALU_Beschlag::Schluessel(anfrage);
        // The reverse order, together with keys left out, means that a row gets the right text
        // through its key alone. Even an answer without any text reports success.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            for (const auto& k : katalog)
                if (!auslassen.count(k.vorlage) && k.hersteller == it->hersteller && k.vorlage == it->vorlage) antwort.push_back(k);
        return true;
    }
};

// The sash editor on a system with a stored maker's hardware, a profile used by a stile and one
// that is not, opened as the user opens it.
class SashTabs : public T_SystemTest {
protected:
    // All rows are inserted directly, before Start, because the tabs read them when the system is
    // opened.
    void SetUp() override {
        ModuleTest::SetUp();
        // The short names of this maker, the group and the series form the path by which Start
        // finds its tree node.
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(hersteller); r.SetKurzbezeichnung(L"MG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"MS 70"); });
        for (const wchar_t* kurz : {L"ST-1", L"ST-2"}) {
            const T_ID p = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(kurz); r.SetBreite(60.0); });
            Insert<T_VelmarBO_SerZulProf>([&](auto& r) { r.SetSerie(serie); r.SetProfil(p); });
            profile.push_back(p);
        }
        system = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-70"); r.SetAktiv(1); });
        Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) { r.SetSerFlg(system); r.SetKurzBez(L"V-BASIS"); });
        for (const T_ID& p : profile) Insert<T_VelmarBO_SerFlgZulProf>([&](auto& r) { r.SetSerFlg(system); r.SetProfil(p); r.SetAktiv(1); });
        // The stile uses the first profile, ST-1, and is both active and the standard. The tests
        // on refused deactivation and deletion depend on these three facts.
        Insert<T_VelmarBO_SerFlgStulp>([&](auto& r) {
            r.SetSerFlg(system); r.SetStulpVariante(1); r.SetBezeichnung(L"Stulp eins"); r.SetAktiv(1); r.SetStandard(1); r.SetProfile_P(profile[0]);
        });
        // This is the maker of the hardware, a plain text that has nothing to do with the profile
        // maker MUSTERBAU.
        const T_ID nord = Insert<T_VelmarBO_SerFlgZulBeschlag>([&](auto& r) { r.SetSerFlg(system); r.SetBeschlagshersteller(L"NORD"); });
        int pos = 0;
        for (const wchar_t* vorlage : {L"DK-1", L"DK-2", L"DK-3"}) {
            const T_ID e = Insert<T_VelmarBO_SerFlgBeschlagEntry>([&](auto& r) {
                // The counter lives outside the loop and gives the entries the positions 0, 1 and
                // 2, the order in which the tab shows them.
                r.SetSerFlg(system); r.SetZulBeschlag(nord); r.SetReihenfolge(pos++); r.SetAktiv(1);
            });
            // The template key is stored as the value of a condition with marker 1, so each entry
            // starts with one condition.
            Insert<T_VelmarBO_SerFlgBeschlagBedingung>([&](auto& r) { r.SetSerFlg(system); r.SetEntry(e); r.SetWert(vorlage); r.SetMarker(1); });
        }
        service = std::make_shared<T_TestService>();
        // K-9 is in the catalogue but not stored, which leaves one template for the dialog to add.
        service->katalog = {{L"NORD", L"DK-1", L"Dreh-Kipp 1"}, {L"NORD", L"DK-2", L"Dreh-Kipp 2"}, {L"NORD", L"DK-3", L"Dreh-Kipp 3"},
                            {L"NORD", L"K-9", L"Kipp 9"}};
        // Registered before any test calls Start, since opening the tab already asks for
        // descriptions.
        alt = ALU_Beschlag::SetzeService(service);
        ASSERT_TRUE(env->GrantExclusiveAccess());
    }
    void TearDown() override {
        ALU_Beschlag::SetzeService(alt);
        ModuleTest::TearDown();
    }
    // Goes the user's way into the editor of FL-70. A failed ASSERT in here ends this helper but
    // not the test, so the tests check the page they get from Seite before using it.
    void Start() {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
        StartModule();
        // The use case is told group, series and system before the tree node is selected, so both
        // lead to the same series.
        ALU_Fluegelrahmen::UseCase()->SetzeIDProfilgruppe(gruppe);
        ALU_Fluegelrahmen::UseCase()->SetzeIDSerie(serie);
        ALU_Fluegelrahmen::UseCase()->SetzeKurzbezeichnungKennungsystem(L"FL-70", 1);
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(83, L"MUSTERBAU", L"MG1", L"MS 70"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        MainModel().SetChanged(L"255BEARB");
        ALU_Fluegelrahmen::Modell()->SetChanged(L"255BEARB");
        T_ListView* l = main->FindSubPac<T_Pac_ALU_FlgrahmenSysDetail>()->GetView()->GetListe();
        // Found by its text, so the row's position in the list does not matter.
        const int row = l->FindRowByText(0, L"FL-70");
        ASSERT_GE(row, 0);
        ASSERT_TRUE(l->DoubleClickRow(row));
    }
    // The editor's page of that tab number shown, as the user chooses it.
    template <class P> auto* Seite(int tab) {
        auto* e = main->FindSubPac<T_Pac_ALU_FluegelrahmenSystem>();
        if (e) {
            EXPECT_TRUE(e->GetView()->GetTabContainer()->ChooseTab(tab));
        }
        auto* p = e ? e->FindSubPac<P>() : nullptr;
        EXPECT_NE(p, nullptr);
        // The null pointer is cast to the view's type because every return of a function with a
        // deduced type has to yield the same one; a bare nullptr would not compile.
        if (!p) return decltype(p->GetView())(nullptr);
        // Brings the view up to date before the caller reads its rows.
        p->GetView()->Redraw(false);
        return p->GetView();
    }
    // The focus goes to the list first: ids such as 1206 or 4713 serve several tabs, so the
    // command has to reach this one. Without rows the selection stays as it is. A failed selection
    // returns false before the command runs.
    bool Befehl(T_ListView* l, int id, std::vector<int> rows = {}) {
        l->SetFocus();
        if (!rows.empty() && !l->SelectRows(rows)) return false;
        return TGetCommandManager().ExecuteCommand(id);
    }
    // Reads one integer, the first column of the first row; -1 stands for a result without rows,
    // which a count of 0 is not.
    int64_t Zeilen(const std::string& sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, rows, err));
        return rows.empty() ? -1 : std::get<int64_t>(rows.front().at(0));
    }

    T_ID gruppe, serie, system;
    std::vector<T_ID> profile;
    std::shared_ptr<T_TestService> service;
    std::shared_ptr<IBeschlagsService> alt;
};

// The first system opened fills the tab; descriptions stay with their rows when the service
// skips one; templates are added through the dialog, switched, and deleted only on "yes".
TEST_F(SashTabs, HardwareAddedSwitchedDeletedAsAUserWorks) {
    // Must be set before Start, because the descriptions are fetched when the tab is filled.
    service->auslassen = {L"DK-2"};
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZulBeschlag>(6);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 3) << "filled for the first system opened";
    // The gap stays with DK-2. The answer arrives as DK-3, DK-1, so filling the rows in the order
    // of arrival would mix up the texts.
    EXPECT_EQ(Spalte(l, 2), (Strings{L"Dreh-Kipp 1", L"", L"Dreh-Kipp 3"}));

    Modal().AnswerDialog(L"TST_BESCHLAEGE_AUFNEHMEN", [](T_DialogWindow& w) {
        auto* liste = w.Find<T_ListView>(T_Pac_View_ALU_FlgZulBeschlagAufnehmen::ID_LISTE);
        // The dialog offers the whole catalogue of four, the three stored templates included.
        EXPECT_EQ(liste ? liste->GetRowCount() : 0, 4);
        // Row 3 is K-9, the one not yet stored; returning the result of the tick confirms the
        // dialog if it worked.
        return liste && liste->CheckRow(3, true);
    });
    ASSERT_TRUE(Befehl(l, 1213));
    EXPECT_TRUE(Modal().AllAnswered());
    // The new template is appended behind the stored ones.
    EXPECT_EQ(Spalte(l, 1), (Strings{L"DK-1", L"DK-2", L"DK-3", L"K-9"}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY"), 4);

    // Rows 0 and 3 are DK-1 and K-9, one stored by the fixture and one just added.
    ASSERT_TRUE(Befehl(l, 4713, {0, 3}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY WHERE AKTIV = 0"), 2);
    EXPECT_EQ(l->GetRow(3).GetColumnText(3), T_TSTFormatFactory::GibAktivText(0));

    // Neither "no" nor a box closed otherwise deletes.
    for (int antwort : {T_MessageBox::ResNo, T_MessageBox::ResCancel}) {
        // Anything but "yes" has to keep the rows, so the box is answered in both other ways; the
        // command itself still counts as carried out.
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", antwort);
        ASSERT_TRUE(Befehl(l, 1207, {1}));
        EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY"), 4) << antwort;
    }
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // Rows 1 and 2 are DK-2 and DK-3. K-9 moves up and stays, and so do the conditions of the two
    // entries left, one each.
    ASSERT_TRUE(Befehl(l, 1207, {1, 2}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 1), (Strings{L"DK-1", L"K-9"}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG"), 2);
}

// The service is asked for the descriptions of the tab's rows in one request, a row each in
// row order, maker and template with their blanks trimmed; the trimmed key finds its text.
TEST_F(SashTabs, TheDescriptionRequestNamesEveryRowInOrder) {
    T_Error err;
    // Puts blanks around a stored key before the module reads it, while the catalogue keeps the
    // key without them.
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_SERFLG_BESCHLAGBEDINGUNG SET WERT = ' DK-2 ' WHERE WERT = 'DK-2'", {}, err));
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZulBeschlag>(6);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Spalte(tab->GetListe(), 2), (Strings{L"Dreh-Kipp 1", L"Dreh-Kipp 2", L"Dreh-Kipp 3"}));
    const T_ExchangeItemSequence& anfrage = service->gefragt;
    EXPECT_EQ(anfrage.GetName(), L"FTKey_List");
    std::vector<Strings> gefragt;
    // Flattens each request row into its name followed by "name=value" texts, so that one
    // comparison covers names, values and their order.
    for (const T_ExchangeItem& zeile : anfrage.GetItems()) {
        Strings werte{zeile.GetName()};
        for (const T_ExchangeValue& v : zeile.GetValues()) werte.push_back(v.GetName() + L"=" + v.GetText());
        gefragt.push_back(werte);
    }
    // The order is that of the rows, not of the fake's answer, and the second key has lost its
    // blanks.
    EXPECT_EQ(gefragt, (std::vector<Strings>{{L"FTKey", L"FMKey=NORD", L"Key=DK-1"}, {L"FTKey", L"FMKey=NORD", L"Key=DK-2"},
                                             {L"FTKey", L"FMKey=NORD", L"Key=DK-3"}}));
}

// A condition added through the editor (1210) is stored with the link as a code; a duplicate
// is refused and a cancel changes nothing.
TEST_F(SashTabs, ConditionEditorAppendsAndRefusesDuplicates) {
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZulBeschlag>(6);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    auto bedingung = [](const wchar_t* attribut, const wchar_t* wert) {
        // The texts are captured by value because the answer runs later, inside the dialog; the
        // pointers stay valid as they point to string literals. If a control is missing or refuses
        // the input, the result is false and the dialog is cancelled.
        return [attribut, wert](T_DialogWindow& w) {
            auto* a = w.Find<T_Edit>(T_Pac_View_ALU_FlgsysBeschlagVerknuepf::ID_ATTRIBUT);
            auto* v = w.Find<T_Edit>(T_Pac_View_ALU_FlgsysBeschlagVerknuepf::ID_WERT);
            auto* o = w.Find<T_ComboBox>(T_Pac_View_ALU_FlgsysBeschlagVerknuepf::ID_OPERATOR);
            return a && v && o && a->Type(attribut) && v->Type(wert) && o->Choose(4);
        };
    };
    Modal().AnswerDialog(L"TST_BESCHLAGBEDINGUNG", bedingung(L"BREITE", L"800"));
    ASSERT_TRUE(Befehl(l, 1210, {0}));
    // Checks the stored form: the link as the number 1 and the fifth choice of the operator box as
    // ">".
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG WHERE VERKNUEPFUNG = 1 AND ATTRIBUT = 'BREITE' AND OPERATION = '>'"), 1);
    // The same again: refused, then given up.
    Modal().AnswerDialog(L"TST_BESCHLAGBEDINGUNG", bedingung(L"BREITE", L"800"));
    // A refusal is followed by the same dialog again, so three answers are queued: the input, the
    // message and the cancel that ends the loop.
    Modal().AnswerMessage(L"TST_ZEILE_MIT_IDENTISCHEN_WERTEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_BESCHLAGBEDINGUNG", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Befehl(l, 1210, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // Three template conditions and the one added make 4; the refused duplicate added none.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG"), 4);
    // An attribute of blanks counts as empty.
    Modal().AnswerDialog(L"TST_BESCHLAGBEDINGUNG", bedingung(L"   ", L"1"));
    // The same sequence as for the duplicate, this time ended by the message about the missing
    // attribute.
    Modal().AnswerMessage(L"TST_FEHL_EINGABE_ATTRIBUT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_BESCHLAGBEDINGUNG", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Befehl(l, 1210, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
}

// Stiles: new through the dialog, a duplicate number refused with its message, the usage
// dialog's cancel keeping the variant's edits, deactivation leaving the standard active.
TEST_F(SashTabs, StilesAsAUserWorks) {
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysStulp>(7);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(Spalte(l, 0), (Strings{L"1"})) << "filled for the first system opened";
    using D = T_Pac_View_ALU_FlgsysStulpmasse;
    // Makes the answer that fills in number and designation; it confirms the dialog only when both
    // texts could be typed.
    auto variante = [](const wchar_t* nummer, const wchar_t* bez) {
        return [nummer, bez](T_DialogWindow& w) {
            auto* n = w.Find<T_Edit>(D::ID_NUMMER);
            auto* b = w.Find<T_Edit>(D::ID_BEZEICHNUNG);
            return n && b && n->Type(nummer) && b->Type(bez);
        };
    };
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", variante(L"1", L"doppelt"));
    // Number 1 belongs to the stored stile, so the input is refused, the dialog comes back and the
    // next answer gives it up.
    Modal().AnswerMessage(L"ALU_MSG_STULPVARIANTE_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Befehl(l, 1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP"), 1);

    // A new variant whose stile-profile dialog is cancelled: the typed designation stays.
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow& w) {
        auto* n = w.Find<T_Edit>(D::ID_NUMMER);
        auto* b = w.Find<T_Edit>(D::ID_BEZEICHNUNG);
        auto* u = w.Find<T_ListView>(D::ID_VERWENDUNG);
        // Picks the third line of the usage list, whose profile the edit button opens. If any step
        // fails, the early false cancels the dialog and the new variant is not stored.
        if (!n || !b || !u || !n->Type(L"2") || !b->Type(L"Stulp zwei") || !u->SelectRows({2})) return false;
        auto* k = w.Find<T_PushButton>(D::ID_BEARBEITEN);
        // The click opens the second dialog and returns after it has closed. The outer dialog is
        // then confirmed with what was typed before.
        return k && k->Click();
    });
    // Queued after the outer dialog's answer but used while that one is still running.
    Modal().AnswerDialog(L"TST_Stulpprofil", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Befehl(l, 1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"1", L"2"}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE STULPVARIANTE = 2 AND BEZEICHNUNG = 'Stulp zwei'"), 1);

    // Deactivating both leaves the standard active.
    ASSERT_TRUE(Befehl(l, 4713, {0, 1}));
    // Variant 2 is switched off, and the standard is passed over without stopping the rest of the
    // selection.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE AKTIV = 1"), 1);
    EXPECT_EQ(Zeilen("SELECT STULPVARIANTE FROM ALU_SERFLG_STULP WHERE AKTIV = 1"), 1);
    // The standard is not deleted; the other one is.
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // After the "yes" comes the message for the standard. The other selected row is deleted all
    // the same, leaving variant 1.
    Modal().AnswerMessage(L"TST_STANDARD_NICHTDEAKTIV", T_MessageBox::ResOk);
    ASSERT_TRUE(Befehl(l, 1207, {0, 1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"1"}));
}

// The permitted profiles are filled for the first system; deactivating the profile a stile
// uses is refused and listed, the other is deactivated.
TEST_F(SashTabs, PermittedProfilesRefuseAUsedProfile) {
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZulaessigProf>(2);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 2) << "filled for the first system opened";
    // ST-1 is used by the fixture's stile, so its deactivation brings up this message.
    Modal().AnswerMessage(L"TST_DEAKTIVIERUNGNICHTMOEGLICH", T_MessageBox::ResOk);
    ASSERT_TRUE(Befehl(l, 4713, {0, 1}));
    EXPECT_TRUE(Modal().AllAnswered());
    // Of two active profiles one is left: ST-2 was switched off although ST-1 in the same
    // selection was refused.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULPROF WHERE AKTIV = 1"), 1);
    ASSERT_FALSE(Modal().Messages().empty());
    // The profile's name stands in the detail of the message and not in its main text.
    EXPECT_NE(Modal().Messages().back().detail.find(L"ST-1"), T_LStringW::npos);
    // The refusal of a sash system does not speak of an outer frame.
    for (const T_MessageBoxData& m : Modal().Messages())
        EXPECT_EQ((m.text + L" " + m.caption).find(L"Blendrahmen"), T_LStringW::npos) << m.text.ToUtf8();
}

// Take-over from the sash system of the series: the source's permissions and hardware replace the
// target's; an injected failure leaves the database as it was and is shown, the dialog open.
TEST_F(SashTabs, TakeOverFromAnotherSashSystemIsAllOrNothing) {
    const T_ID ziel = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-80"); });
    // The target starts with a permission of its own, ST-2 switched off, so that replacing it can
    // be told from merely adding the source's rows.
    Insert<T_VelmarBO_SerFlgZulProf>([&](auto& r) { r.SetSerFlg(ziel); r.SetProfil(profile[1]); r.SetAktiv(0); });
    Start();
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    ASSERT_NE(pexum, nullptr);
    // The chooser gets the same path of maker, group and series that Start uses in the tree, which
    // is where FL-70 is found.
    pexum->GetModel()->SetzeAktivenHersteller(L"MUSTERBAU");
    pexum->GetModel()->SetzeAktiveProfilgruppe(L"MG1");
    pexum->GetModel()->SetzeAktiveSerie(L"MS 70");
    T_SList<T_ID> ziele;
    ziele.push_back(ziel);
    // Queues the answers for one pass. The dialog is first confirmed empty and refused with a
    // message. The second time it is filled in. The answer for the chooser comes last in the code
    // but is used earlier, during the click on the system button.
    auto dialog = [&] {
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return true; });
        Modal().AnswerMessage(L"TST_MSG_LeereingabeNichtErlaubt", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
            auto* b = w.Find<T_PushButton>(T_Pac_View_ALU_SerFlgUebernehmen::ID_SYSTEM);
            EXPECT_TRUE(b && b->Click());
            // The click returns after the chooser has closed, so the button already shows the
            // system picked there.
            EXPECT_EQ(b ? b->GetText() : T_LStringW(), T_LStringW(L"FL-70"));
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_SerFlgUebernehmen::ID_PROFILE)->Check(true));
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_SerFlgUebernehmen::ID_BESCHLAG)->Check(true));
            return true;
        });
        Modal().AnswerDialog(L"TST_Stammdaten_Pexumstoff", [](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_SplitKurzChooser::ID_LISTE);
            const int row = l ? l->FindRowByText(0, L"FL-70") : -1;
            return row >= 0 && l->SelectRows({row});
        });
    };
    const std::string vorher = DatabaseContent(WorkSpace());
    dialog();
    // The failed take-over shows a message and brings the dialog up again, which is then
    // cancelled; that is why Start returns false.
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return false; });
    {
        // The fault lasts as long as this block, so the second pass below runs without it.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(2));
        T_Pac_ALU_SerFlgUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_DATENUEBERNEHMEN"), main.get(), ziele, 1);
        EXPECT_FALSE(dlg.Start());
        // Without this check an unchanged database would prove nothing, since the fault might not
        // have struck at all.
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    dialog();
    T_Pac_ALU_SerFlgUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_DATENUEBERNEHMEN"), main.get(), ziele, 1);
    EXPECT_TRUE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    const std::string z = std::to_string(ziel.GetValue());
    // The source has ST-1 and ST-2 active. The target had one inactive row, so two active ones
    // mean that its row was replaced.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZULPROF WHERE AKTIV = 1 AND SERFLG_ID = " + z), 2) << "the target's own choice is replaced";
    // Three entries with one condition each are carried over, the same numbers as the source has.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY WHERE SERFLG_ID = " + z), 3);
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG WHERE SERFLG_ID = " + z), 3);
}

// ---- additional profiles

using ZDlg = T_Pac_View_ALU_FlgsysZusatzProfilBearbeiten;

// Adds what the tab of additional profiles needs: a profile to choose, a second variant and one
// stored row with the number 1. Together with V-BASIS from the base fixture the system has two
// variants, so a row for all variants means two rows.
class SashAdditionalProfiles : public SashTabs {
protected:
    void SetUp() override {
        // Runs first, because the rows below need the group and the system it stores.
        SashTabs::SetUp();
        zp = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"ZP-9"); r.SetBezeichnung(L"Deckleiste"); r.SetProfilArt(5); r.SetAktiv(1); r.SetBreite(8.0);
        });
        zweite = Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) { r.SetSerFlg(system); r.SetKurzBez(L"V-ZWEI"); });
        // Hangs on the second variant, so the tab's variant column shows V-ZWEI and not simply the
        // first variant of the system.
        Insert<T_VelmarBO_SerFlgZusProf>([&](auto& r) {
            r.SetSerFlg(system); r.SetTabNr(1); r.SetVariante(zweite); r.SetProfil(zp); r.SetFormel(L"50"); r.SetAktiv(1); r.SetMontageart(-1);
        });
    }
    // False for a missing button as well as for a failed click, so a test does not run into a null
    // pointer here.
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    // Queues the answer for the profile chooser. It has to be called before the command that leads
    // to the click on the profile button. The row is found by its short name, and a missing one
    // cancels the chooser.
    void WaehleProfil() {
        Modal().AnswerDialog(L"TST_Profile", [](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = l ? l->FindRowByText(0, L"ZP-9") : -1;
            return row >= 0 && l->SelectRows({row});
        });
    }
    T_ID zp, zweite;
};

// The tab is filled for the first system opened; a new row for all variants gives one row per
// variant in one write, the last one selected; edit, activate and delete (only on "yes") are
// written at once.
TEST_F(SashAdditionalProfiles, RowsAddedForAllVariantsEditedSwitchedAndDeleted) {
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZusatzProf>(8);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 1) << "filled for the first system opened";
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"V-ZWEI");
    EXPECT_EQ(l->GetRow(0).GetColumnText(1), L"ZP-9");
    EXPECT_EQ(l->GetRow(0).GetColumnText(4), L"Deckleiste");

    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(ZDlg::ID_AKTIV)->IsChecked());
        // A row with the formula "50" is already stored, so an empty field shows that the dialog
        // starts afresh.
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->GetText().empty()) << "a new row does not start from the last one edited";
        EXPECT_TRUE(Klick(w, ZDlg::ID_PROFIL));
        // Filled from the profile just picked; the chooser has already closed when the click
        // returns.
        EXPECT_EQ(w.FindById(ZDlg::ID_BEZEICHNUNG)->GetText(), T_LStringW(L"Deckleiste"));
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"120"));
        EXPECT_TRUE(w.Find<T_CheckBox>(ZDlg::ID_ALLE)->Check(true));
        return true;
    });
    WaehleProfil();
    ASSERT_TRUE(Befehl(l, 1206));
    EXPECT_TRUE(Modal().AllAnswered());
    // One input gives two rows, and the distinct count after it shows that they belong to
    // different variants.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF WHERE FORMEL = '120'"), 2);
    EXPECT_EQ(Zeilen("SELECT COUNT(DISTINCT VARIANTE_ID) FROM ALU_SERFLG_ZUSPROF WHERE FORMEL = '120'"), 2);
    ASSERT_EQ(l->GetRowCount(), 3);
    // The list had one row and now has three, so index 2 is the last row inserted.
    EXPECT_EQ(l->GetSelection(), std::vector<int>{2});

    // Edit the stored row: the dialog shows it, all-variants is for new rows only.
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.FindById(ZDlg::ID_ALLE)->IsEnabled());
        EXPECT_EQ(w.Find<T_Edit>(ZDlg::ID_FORMEL)->GetText(), T_LStringW(L"50"));
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"75"));
        return true;
    });
    // Row 0 is the stored row with the number 1. A double click on it opens the same dialog as
    // command 1202 does, now with the row's values.
    ASSERT_TRUE(l->SelectRows({0}));
    ASSERT_TRUE(l->DoubleClickRow(0));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF WHERE TABNR = 1 AND FORMEL = '75'"), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(5), L"75");

    // 4713 switches off and 4712 switches on; the column is read straight after each, without
    // opening the tab again.
    ASSERT_TRUE(Befehl(l, 4713, {0}));
    EXPECT_EQ(Zeilen("SELECT AKTIV FROM ALU_SERFLG_ZUSPROF WHERE TABNR = 1"), 0);
    EXPECT_EQ(l->GetRow(0).GetColumnText(8), TGetResource().GetText(L"TST_Nein"));
    ASSERT_TRUE(Befehl(l, 4712, {0}));
    EXPECT_EQ(l->GetRow(0).GetColumnText(8), TGetResource().GetText(L"TST_Ja")) << "shown at once";

    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    ASSERT_TRUE(Befehl(l, 1207, {0, 1}));
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF"), 3);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // The same two rows are selected again after the "no"; of three rows one remains.
    ASSERT_TRUE(Befehl(l, 1207, {0, 1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF"), 1);
    EXPECT_EQ(l->GetRowCount(), 1);
}

// Refused input shows its message and keeps the dialog open; an injected failure of the
// all-variants insert writes none of the rows and is shown; a cancel stores nothing.
TEST_F(SashAdditionalProfiles, RefusedInputAndFailedWriteChangeNothing) {
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZusatzProf>(8);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    // Taken after Start, so that anything the opening writes would not count as a change made by
    // the dialog.
    const std::string vorher = DatabaseContent(WorkSpace());
    // A formula without a profile: the first of two refusals, each of which brings the dialog
    // back.
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) { return w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"10"); });
    Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(ZDlg::ID_FORMEL)->GetText(), T_LStringW(L"10")) << "the input stays";
        EXPECT_TRUE(Klick(w, ZDlg::ID_PROFIL));
        // Now the profile is there and the formula is taken out, which leads to the other message.
        return w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"");
    });
    WaehleProfil();
    Modal().AnswerMessage(L"TST_keineFormel", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Befehl(l, 1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    // This input is complete, so it is the database that refuses the write and not the dialog's
    // own checks.
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, ZDlg::ID_PROFIL));
        EXPECT_TRUE(w.Find<T_CheckBox>(ZDlg::ID_ALLE)->Check(true));
        return w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"30");
    });
    WaehleProfil();
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow&) { return false; });
    {
        // The insert covers two variants. The fault ends with the block, and Fired makes sure that
        // it struck during the write.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(2));
        ASSERT_TRUE(Befehl(l, 1206));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The list must not show rows that were rolled back; the one stored row is still its whole
    // content.
    EXPECT_EQ(l->GetRowCount(), 1);
}

// Without the exclusive edit access only editing is offered; the dialog still opens, and the
// data refuse every write with the message of the missing access.
TEST_F(SashAdditionalProfiles, WithoutExclusiveAccessOnlyEditingIsOffered) {
    Start();
    auto* tab = Seite<T_Pac_ALU_FlgSysZusatzProf>(8);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    // The access is taken away after the editor is open, in the user settings as well as in the
    // user manager.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    TGetProfUserManager().SetExclusiveAccess(false);
    // With a row selected and the list focused, a disabled command cannot be explained by a
    // missing selection.
    ASSERT_TRUE(l->SelectRows({0}));
    l->SetFocus();
    for (int id : {1206, 1207, 4712, 4713}) EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(id)) << id;
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1202));
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        // The dialog opens for viewing: the formula can be read but not typed over.
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->IsReadOnly());
        return false;
    });
    ASSERT_TRUE(Befehl(l, 1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // Goes to the data object directly, past the disabled commands, to show that the refusal does
    // not depend on the menu. The 1 passed below is the number of the stored row.
    T_ALU_FlgSysZusatzdaten& d = ALU_Fluegelrahmen::Modell()->FlgSysDaten();
    EXPECT_FALSE(d.UpdateZusatzprofilAktivPassiv(1, 0));
    EXPECT_FALSE(d.LoescheZeileFlgSysZusatzprofil(1));
    EXPECT_NE(ErrorText(d.GetErrors()).find(TGetResource().GetText(L"TST_MSG_KEIN_SCHREIBZUGRIFF")), T_LStringW::npos);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

}  // namespace

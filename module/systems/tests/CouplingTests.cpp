/*
 * Runs the coupling-system editor through its dialogs, lists and commands and checks the result in
 * the widgets, the model and the database. The fixture stores a group with two coupling systems,
 * K-1 and K-2, and gives the write access back, so a test that changes data through the editor
 * first takes it again. Answers to dialogs, messages and file choosers are queued before the
 * command that opens them and are used up in the order of opening, nested dialogs included.
 * Refusals and failures are mostly proved by comparing a text dump of the whole database taken
 * before with one taken after.
 */
#include "module/connectors/EckVbChooser.h"
#include "module/choosers/SplitKurzChooser.h"
#include "module/choosers/XListen.h"
#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/coupling/FensterKopp.h"
#include "module/systems/tests/SystemFixture.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Grid.h"
#include <fstream>
#include <gtest/gtest.h>
#include <cmath>

namespace {
using M = T_Pac_Model_ALU_FensterKopp;
using Strings = std::vector<T_LStringW>;
using Tab = T_Pac_View_ALU_FensterKoppTabelle;
using KDlg = T_Pac_View_ALU_FensterKopp_KopplungBearb;
using RDlg = T_Pac_View_ALU_FensterKopp_RahmenBearb;
using Allg = T_ALU_KoppAllgView;
using ZDlg = T_ALU_ZusProfDlgView;

// The picture of each template that Vorlage builds. Reading a template accepts only PNG or SVG
// pictures, so bytes of another kind here would already stop SetUp where it reads the "Stoss"
// document.
const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0};

// A template: frames and used slots by (profile, 3D code); the slot's place is its index.
KoppsysImport3D Vorlage(const T_LStringW& name, std::pair<T_LStringW, T_LStringW> lo, std::pair<T_LStringW, T_LStringW> ru,
                        std::vector<std::tuple<int, T_LStringW, T_LStringW, bool, bool>> slots, double breite = 120) {
    KoppsysImport3D v;
    v.name = name;
    // The width is 120 unless a test passes its own. The cancel test later compares the model's
    // width with exactly this 120, so a new default would have to be carried over there.
    v.breite = breite;
    v.bild = X_Blob(std::begin(kPng), std::end(kPng));
    // Entry 0 is the upper left frame, shown in row 1 of the template editor's grid, and entry 1
    // is the other frame in row 2. A pair of empty texts means the template says nothing about
    // that frame.
    v.rahmen[0] = {lo.first, lo.second};
    v.rahmen[1] = {ru.first, ru.second};
    // The number picks the place, and places not named stay unused. For example {4, L"KP-2",
    // L"K-C", true, false} fills slots[4], which an error text calls "slots 5" and the editor's
    // grid shows in row 7. The number has to be 0 to 9, as there are ten slots, and it isn't
    // checked here.
    for (const auto& [i, profil, code, massgebend, var] : slots) v.slots[static_cast<size_t>(i)] = {profil, code, massgebend, var};
    return v;
}

// MUSTERBAU, group P1 with series S1 and its outer-frame systems B-1 and B-2; main profiles RP-1,
// RP-2 (frames), KP-1 to KP-3 (couplings) and the add-on profile ZP-1; two corner connections;
// the coupling templates "Stoss" and "Kaputt" (not a coupling template); coupling system K-1
// made from "Stoss" with KP-1 permitted, and K-2 with nothing but its name.
class Couplings : public T_SystemEditorTest<T_Pac_ALU_FensterKoppDetail, T_Pac_ALU_FensterKopp, 57> {
protected:
    // Stores the document as given, without reading it, so a test can also put a template into the
    // catalogue that would not parse. The kind defaults to the coupling kind; a different kind
    // keeps the record out of the list of coupling templates.
    T_ID Vorlage3D(const T_LStringW& name, const X_Blob& doc, int art = ALU_Kopp::kVorlagenArt) {
        return Insert<T_VelmarBO_Vorlage3D>([&](auto& r) {
            r.SetVorlagenArt(art);
            r.SetName(name);
            r.SetDokument(doc);
        });
    }
    void SetUp() override {
        // The base fixture comes up before the first insert, because the inserts need its
        // workspace. TearDown goes the other way round and takes the base down last.
        ModuleTest::SetUp();
        const T_ID h = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(h); r.SetKurzbezeichnung(L"P1"); r.SetBezeichnung(L"Gruppe eins"); r.SetAktiv(1); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"S1"); r.SetAktiv(1); });
        b1 = Insert<T_VelmarBO_SerBld>([&](auto& r) { r.SetSerie(serie); r.SetKurzbezeichnung(L"B-1"); });
        b2 = Insert<T_VelmarBO_SerBld>([&](auto& r) { r.SetSerie(serie); r.SetKurzbezeichnung(L"B-2"); });
        for (const auto& [kurz, art] : std::vector<std::pair<const wchar_t*, int>>{
                 {L"RP-1", 1}, {L"RP-2", 1}, {L"KP-1", 1}, {L"KP-2", 1}, {L"KP-3", 1}, {L"ZP-1", 5}}) {
            // Plain copies, because before C++20 a lambda cannot portably capture the structured
            // bindings kurz and art. The text is also needed as the key of the profil map.
            const T_LStringW k = kurz;
            const int a = art;
            profil[k] = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetKurzbezeichnung(k);
                r.SetBezeichnung(L"Profil " + k);
                r.SetProfilArt(a);
                r.SetAktiv(1);
                r.SetBreite(20);
            });
        }
        // The corner connections E-1 and E-2 are what the coupling rows refer to. The row dialog's
        // chooser finds them by this code in its first column.
        for (const wchar_t* code : {L"E-1", L"E-2"})
            Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetBezugkennung(code); r.SetBezeichnung(L"Ecke"); });
        // The reference template of the whole suite: slot 0 is KP-1 with code K-A and decisive,
        // slot 1 is KP-2 with code K-B and variable width, and the width is 120. Many tests copy
        // it and change one value, so a change here moves their expected results.
        stoss = Vorlage(L"Stoss", {L"RP-1", L"R-LO"}, {L"RP-2", L"R-RU"}, {{0, L"KP-1", L"K-A", true, false}, {1, L"KP-2", L"K-B", false, true}});
        Vorlage3D(L"Stoss", stoss.Dokument());
        // Kind 2 instead of the coupling kind, so the choosers of coupling templates must not
        // offer it. Its content would be no use either, as neither frames nor slots are filled.
        Vorlage3D(L"Kaputt", Vorlage(L"Kaputt", {}, {}, {}).Dokument(), 2);

        T_Uc_ALU_FensterKopp uc(&WorkSpace());
        // The group is set before the model is initialised and filled, since the new system is
        // created in the use case's current group.
        uc.SetzeIDProfilgruppe(gruppe);
        M& m = *uc.GetModel();
        m.Init();
        m.SetKurzbezeichnung_Allg(L"K-1");
        m.SetBezeichnung_Allg(L"Kopplung eins");
        // InsertSystemAllg writes to the database, which the model refuses without the exclusive
        // access. A failed assertion in SetUp keeps the test body from running, so no test works
        // on a half-built fixture.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        KoppsysImport3D v;
        // The system is made from the read document and not from stoss itself. This takes the same
        // way as a stored template and shows that the reference template passes the reader's
        // checks.
        ASSERT_TRUE(v.Lesen(stoss.Dokument(), m.GetErrors()));
        ASSERT_TRUE(m.InsertSystemAllg(ALU_Kopp::kArt, T_ID(), T_ID(), v)) << ErrorText(m.GetErrors()).ToUtf8();
        k1 = m.GibIDSystem();
        // Only KP-1 and KP-3 are permitted, while the rows of K-1 use KP-1 and KP-2. So KP-1 is
        // permitted and in use, KP-3 is permitted and unused, and KP-2 is used without being
        // permitted. The tests on permitted profiles, take-over and placement count on this mix.
        Insert<T_VelmarBO_SysKoppZulProf>([&](auto& r) { r.SetSystem(k1); r.SetProfil(profil[L"KP-1"]); r.SetArt(1); r.SetAktiv(1); });
        Insert<T_VelmarBO_SysKoppZulProf>([&](auto& r) { r.SetSystem(k1); r.SetProfil(profil[L"KP-3"]); r.SetArt(1); r.SetAktiv(1); });
        // Written straight to the table, without the model, so K-2 has no rows, frames, width or
        // template. Kind 3 makes it appear among the coupling systems next to K-1.
        k2 = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetArt(3); r.SetKurzbezeichnung(L"K-2"); r.SetAktiv(1); });
        // From here on there is no write access. A test that saves, creates or deletes has to call
        // GrantExclusiveAccess itself, otherwise the model answers with
        // TST_MSG_KEIN_SCHREIBZUGRIFF.
        OhneZugriff();
    }
    void TearDown() override {
        // The hook is static and outlives the test object, and the tests put lambdas in it that
        // refer to their own local template. Left in place, it would be called by a later test
        // with a dangling reference, and that test would never see the real editor dialog.
        T_Pac_Model_ALU_FensterKopp::SetEdit3DVorlageHook(nullptr);
        ModuleTest::TearDown();
    }
    // The model shared through ALU_Kopp, which the opened editor works on as well, so unsaved
    // changes in the table are visible here. The use case in SetUp was a separate local one. There
    // must be a current model when this is called, as the pointer is not checked.
    M& Model() { return *ALU_Kopp::Modell(); }
    // Queues the choice of the row whose first column is kurz in a chooser that has yet to open.
    // It has to be called before the click that opens the chooser. If the row or the list is
    // missing the chooser is cancelled, and the caller's next check fails.
    void WaehleIn(const wchar_t* dialog, int liste, const T_LStringW& kurz) {
        // Captured by value, because the answer runs only when the dialog opens, long after this
        // method has returned. A reference to kurz would then point to a text that no longer
        // exists.
        Modal().AnswerDialog(dialog, [liste, kurz](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(liste);
            const int row = l ? l->FindRowByText(0, kurz) : -1;
            return row >= 0 && l->SelectRows({row});
        });
    }
    // Reads the stored rows of a system in their order field, so index 0 is the first row of the
    // table. It goes to the database and not to the model, and therefore shows only what has been
    // saved.
    std::vector<T_Velmar_KoppTab_Kopplung> Kopplungen(const T_ID& sys) {
        T_Error err;
        std::vector<T_Velmar_KoppTab_Kopplung> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_KoppTab_Kopplung>(WorkSpace(), {{T_Velmar_KoppTab_Kopplung::F_System, sys}},
                                                                          {{T_Velmar_KoppTab_Kopplung::F_Reihenfolge}}, err))
            out.push_back(*r);
        return out;
    }
    // Counts the stored rows of type R that belong to a system. R must have a field called
    // "System", since the condition names it as text and the compiler can't check it.
    template <class R> int Anzahl(const T_ID& sys) {
        T_Error err;
        int64_t n = 0;
        T_RecordStore::CountAs<R>(WorkSpace(), {{"System", sys}}, n, err);
        return static_cast<int>(n);
    }
    // Needs Start to have run. The titles are the text keys of the expected tabs in their order,
    // which also fixes how many there are. K-2 is opened after K-1 to show that the second opening
    // reuses the tabs and only changes their content.
    void Pruefe(const T_LStringW& kurz, const Strings& titel) {
        ASSERT_NE(Explorer(), nullptr);
        EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"K-1", L"K-2"}));
        EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{0});
        Oeffne(kurz);
        EXPECT_EQ(Editor()->GetSubPacs().size(), titel.size());
        // The header labels put a blank before the text, so the expected values begin with one.
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(T_ALU_SystemEditorView::ID_KURZBEZ)->GetText(), L" K-1");
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(T_ALU_SystemEditorView::ID_BEZEICHNUNG)->GetText(), L" Kopplung eins");
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        ASSERT_EQ(tabs->GetTabCount(), static_cast<int>(titel.size()));
        // Tabs are numbered from 1 while the titles start at 0, so titel[0] is compared with tab
        // 1.
        for (size_t t = 0; t < titel.size(); ++t) EXPECT_EQ(tabs->GetTab(static_cast<int>(t) + 1)->text, TGetResource().GetText(titel[t]));
        auto* tabelle = TabView<T_Pac_ALU_FensterKoppTabelle>();
        // The profile's short name is column 0 in the coupling list but column 1 in the frame
        // list. The other tests read these two columns in the same way.
        EXPECT_EQ(Spalte(tabelle->Kopplungsliste(), 0), (Strings{L"KP-1", L"KP-2"}));
        EXPECT_EQ(Spalte(tabelle->Rahmenliste(), 1), (Strings{L"RP-1", L"RP-2"}));
        Oeffne(L"K-2");
        EXPECT_EQ(Editor()->GetSubPacs().size(), titel.size());
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(T_ALU_SystemEditorView::ID_KURZBEZ)->GetText(), L" K-2");
        // The pointer was fetched before K-2 was opened and is still used here. That works only
        // because the second opening keeps the tab objects and fills them anew.
        EXPECT_EQ(tabelle->Kopplungsliste()->GetRowCount(), 0) << "the second system has no rows";
    }
    T_ID gruppe, serie, b1, b2, k1, k2;
    std::map<T_LStringW, T_ID> profil;
    KoppsysImport3D stoss;
};

// Opened from the content list: the explorer lists the group's coupling systems with the chosen
// one selected; the first opening makes the tabs (the permitted profiles only with construction
// safety), the header shows short name and designation, a second opening makes none.
TEST_F(Couplings, OpenedWithoutConstructionSafetyHasThreeTabs) {
    // Without construction safety the table is the second of three tabs and the tab of permitted
    // profiles does not exist.
    Start(false);
    Pruefe(L"K-1", {L"TST_Allgemein", L"TST_Tabelle", L"TST_Zusatzprofile"});
}

TEST_F(Couplings, OpenedWithConstructionSafetyHasThePermittedProfiles) {
    // With construction safety TST_Profil is put in at place 2, so the table moves from tab 2 to
    // tab 3 and the add-on profiles from 3 to 4.
    Start(true);
    Pruefe(L"K-1", {L"TST_Allgemein", L"TST_Profil", L"TST_Tabelle", L"TST_Zusatzprofile"});
}

// Create: refused without a template and for a template that does not parse (nothing changes,
// the button keeps its text); from a good template the system gets one row per used slot and
// its two frames, is appended and selected; with construction safety the activation permits it
// in the ticked outer-frame systems only.
TEST_F(Couplings, CreatedFromATemplateAndActivatedInTheTickedFrameSystems) {
    // The broken one is a coupling template whose slots are missing.
    T_ALU_Vorlage3D kaputt;
    // The plain template type writes only the common part, so this document has the right kind but
    // none of the coupling's own data. The catalogue filters by kind alone and therefore still
    // lists it, as the check below shows.
    kaputt.art = ALU_Kopp::kVorlagenArt;
    kaputt.name = L"Ohne Slots";
    const std::string text = kaputt.ToJson();
    Vorlage3D(L"Ohne Slots", X_Blob(text.begin(), text.end()));
    {
        T_Error e;
        Strings namen;
        for (const auto& x : T_ALU_Vorlagen3D::Liste(WorkSpace(), ALU_Kopp::kVorlagenArt, -1, e)) namen.push_back(x.vorlage.name);
        EXPECT_EQ(namen, (Strings{L"Ohne Slots", L"Stoss"})) << "the coupling kind's templates";
    }
    Start(true);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Taken after the extra template is stored and before the first command, so that any
    // difference afterwards comes from the refused attempts.
    const std::string vorher = DatabaseContent(WorkSpace());
    // The queue for one run of the create command. Confirming without a template brings
    // ALU_KEINE_VORLAGE and the dialog again; the taken name brings TST_MSG_vorhanden and the
    // dialog a third time, which is cancelled. The chooser's answer stands after this one because
    // the chooser opens while this answer is still running.
    Modal().AnswerDialog(L"TST_FensterKopplungssystem_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(Allg::ID_KURZBEZ)->Type(L"K-NEU"));
        EXPECT_EQ(w.Find<T_ComboBox>(Allg::ID_LAGE_NEU)->GetCurrent(), 0);
        // The chooser cancelled: no template.
        EXPECT_TRUE(Klick(w, Allg::ID_VORLAGE));
        EXPECT_EQ(w.FindById(Allg::ID_VORLAGE)->GetText(), L"");
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow&) { return false; });
    Modal().AnswerMessage(L"ALU_KEINE_VORLAGE", T_MessageBox::ResOk);
    // " k-1 " collides with K-1, so the name is compared without outer blanks and without regard
    // to case. There is still no template at this point, yet only the name is reported: the name
    // is checked first.
    Modal().AnswerDialog(L"TST_FensterKopplungssystem_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(Allg::ID_KURZBEZ)->Type(L" k-1 "); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_FensterKopplungssystem_anlegen", [](T_DialogWindow&) { return false; });
    EXPECT_TRUE(Befehl(Liste(), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The content list hands the dialog a group of its own: a cancel gives the shared use case
    // its group back.
    Modal().AnswerDialog(L"TST_FensterKopplungssystem_anlegen", [](T_DialogWindow&) { return false; });
    // A group number that differs from the open one, passed directly to the create function. A
    // cancel returns an empty name, and the shared use case must be back on its former group, or
    // the open list would go on working in the wrong one.
    EXPECT_EQ(ALU_Kopp::Anlegen(new T_PacRunAsDlg(L"TST_FensterKopplungssystem_anlegen", L"TST_FensterKopplungssystem_anlegen"), main.get(), T_ID(424242)),
              L"");
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(ALU_Kopp::UseCase()->GibIDProfilgruppe(), gruppe);

    Modal().AnswerDialog(L"TST_FensterKopplungssystem_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(Allg::ID_AKTIV)->IsChecked());
        EXPECT_TRUE(w.Find<T_Edit>(Allg::ID_KURZBEZ)->Type(L" K-NEU "));
        // The chosen entry is stored as it is: entry 2 becomes position 2 in the system's record.
        EXPECT_TRUE(w.Find<T_ComboBox>(Allg::ID_LAGE_NEU)->Choose(2));
        EXPECT_TRUE(Klick(w, Allg::ID_VORLAGE));
        EXPECT_EQ(w.FindById(Allg::ID_VORLAGE)->GetText(), L"Stoss");
        return true;
    });
    // The template list takes its row as the chooser's list does.
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(1);
        const int row = l ? l->FindRowByText(0, L"Stoss") : -1;
        if (row < 0) return false;
        l->SetSelection({row});
        return true;
    });
    // This dialog follows the creation because construction safety is on; the template test
    // further down starts without it and queues no such answer. Both outer-frame systems come
    // ticked. Unticking row 0 takes B-1 away, so one permission is left, the one for B-2, which
    // the end of the test checks. CheckRow's result also confirms the dialog.
    Modal().AnswerDialog(L"TST_Fensterkopplung_aktivieren", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_FennKoppAktivieren::ID_LISTE);
        EXPECT_EQ(Spalte(l, 1), (Strings{L"B-1", L"B-2"}));
        EXPECT_EQ(Spalte(l, 0), (Strings{L"S1", L"S1"}));
        EXPECT_TRUE(l->GetRow(0).checked && l->GetRow(1).checked);
        return l->CheckRow(0, false);
    });
    EXPECT_TRUE(Befehl(Liste(), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_ID neu = SystemNamens(L"K-NEU");
    ASSERT_TRUE(neu.IsValid());
    T_Error err;
    auto rec = T_RecordStore::LoadAs<T_Velmar_SystemeAllg>(WorkSpace(), neu, err);
    EXPECT_EQ(rec->GetLage(), 2);
    EXPECT_EQ(rec->GetAktiv(), 1);
    const auto rows = Kopplungen(neu);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GetProfil(), profil[L"KP-1"]);
    EXPECT_EQ(rows[0].GetMassgebend(), 1);
    EXPECT_EQ(rows[1].GetVarBreite(), 1);
    EXPECT_EQ(Anzahl<T_Velmar_KoppTab_Rahmen>(neu), 2);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"K-1", L"K-2", L"K-NEU"}));
    // The new system is the third row, so index 2 must be selected. The list isn't read again by
    // the test, the command itself has to have brought it up to date.
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{2});
    auto zul = T_RecordStore::SelectAs<T_Velmar_SerBldZulKopp>(WorkSpace(), {{T_Velmar_SerBldZulKopp::F_System, neu}}, {}, err);
    ASSERT_EQ(zul.size(), 1u);
    EXPECT_EQ(zul.front()->GetSerBld(), b2);
}

// A template that does not parse is refused with its reason and leaves the template as it was.
TEST_F(Couplings, TemplatesThatDoNotParseAreRefused) {
    struct Fall {
        const char* name;
        std::function<X_Blob()> dokument;
    };
    // Takes a fresh copy of the valid template and changes one thing, so a refusal can only come
    // from that change.
    auto mit = [this](const std::function<void(KoppsysImport3D&)>& f) {
        KoppsysImport3D v = stoss;
        f(v);
        return v.Dokument();
    };
    const std::vector<Fall> faelle = {
        {"not JSON", [] { return X_Blob{'{', 'x'}; }},
        {"another kind", [] {
             T_ALU_Vorlage3D v;
             v.art = 2;
             v.name = L"Profil";
             const std::string t = v.ToJson();
             return X_Blob(t.begin(), t.end());
         }},
        {"picture neither PNG nor SVG", [&] { return mit([](KoppsysImport3D& v) { v.bild = X_Blob{'G', 'I', 'F', '8'}; }); }},
        {"negative width", [&] { return mit([](KoppsysImport3D& v) { v.breite = -1; }); }},
        // A profile's short name is at most 20 characters everywhere else.
        {"frame profile longer than a short name", [&] { return mit([](KoppsysImport3D& v) { v.rahmen[0].profil = T_LStringW(21, L'R'); }); }},
        {"slot profile of a megabyte", [&] { return mit([](KoppsysImport3D& v) { v.slots[3].profil = T_LStringW(1 << 20, L'K'); }); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starts each case as a filled template and not as an empty one. Only then do the checks
        // after the refusal show that a failed read has not touched name or slots, not even in
        // part.
        KoppsysImport3D v = stoss;
        T_Error err;
        EXPECT_FALSE(v.Lesen(f.dokument(), err));
        EXPECT_TRUE(err.HasErrors());
        EXPECT_EQ(v.name, L"Stoss");
        EXPECT_EQ(v.slots[1].profil, L"KP-2");
    }
}

// Every value a template gives the coupling system is held to what its field takes in the
// editors: just inside is read, just outside is refused naming table, place in the template,
// field and limit, and the template read before stays.
TEST_F(Couplings, ATemplatesValuesAreHeldToWhatTheirFieldsTake) {
    // The field where is a piece of the error text in the order table, place, field, limit. Places
    // count from 1: rahmen[0] is "frames 1", slots[3] is "slots 4" and slots[9] is "slots 10".
    struct Fall {
        const char* name;
        std::function<void(KoppsysImport3D&)> change;
        const char* where;  // empty: read
    };
    // Limits are tested in pairs where it matters: a name of 60 characters is read and one of 61
    // refused, a profile of 20 is read and one of 21 refused, a key of 32000 is read and one of
    // 32001 refused. The slots changed here are unused in the reference template, so a single
    // filled field is enough to have a slot checked.
    const std::vector<Fall> faelle = {
        {"name of 60", [](KoppsysImport3D& v) { v.name = T_LStringW(60, L'N'); }, ""},
        {"name of 61", [](KoppsysImport3D& v) { v.name = T_LStringW(61, L'N'); }, "Vorlage3D, name, Name, 60"},
        {"frame profile of 20", [](KoppsysImport3D& v) { v.rahmen[0].profil = T_LStringW(20, L'R'); }, ""},
        {"frame profile of 21", [](KoppsysImport3D& v) { v.rahmen[0].profil = T_LStringW(21, L'R'); }, "ProfileAllg, frames 1, Kurzbezeichnung, 20"},
        {"slot profile of a megabyte", [](KoppsysImport3D& v) { v.slots[3].profil = T_LStringW(1 << 20, L'K'); },
         "ProfileAllg, slots 4, Kurzbezeichnung, 20"},
        {"frame key of 32000", [](KoppsysImport3D& v) { v.rahmen[1].kennung = T_LStringW(32000, L'k'); }, ""},
        {"frame key of 32001", [](KoppsysImport3D& v) { v.rahmen[1].kennung = T_LStringW(32001, L'k'); },
         "KoppTab_Rahmen, frames 2, T3Kennung, 32000"},
        {"slot key of 32001", [](KoppsysImport3D& v) { v.slots[9].kennung = T_LStringW(32001, L'k'); },
         "KoppTab_Kopplung, slots 10, T3Kennung, 32000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KoppsysImport3D geaendert = stoss;
        f.change(geaendert);
        KoppsysImport3D v = stoss;
        T_Error err;
        const bool gelesen = v.Lesen(geaendert.Dokument(), err);
        // An empty where marks a value that is still allowed. Such a case is finished once it has
        // been read, since the template may then differ from the reference.
        if (!*f.where) {
            EXPECT_TRUE(gelesen) << ErrorText(err).ToUtf8();
            continue;
        }
        EXPECT_FALSE(gelesen);
        // The key is asserted before the text is searched, so a refusal for another reason ends
        // the test here with the real message instead of a puzzling text mismatch.
        ASSERT_TRUE(err.ContainsKey(L"TST_IMPORT_FELD_ZU_LANG")) << ErrorText(err).ToUtf8();
        EXPECT_NE(ErrorText(err).ToUtf8().find(f.where), std::string::npos) << ErrorText(err).ToUtf8();
        EXPECT_EQ(v.name, L"Stoss");
        EXPECT_EQ(v.slots[1].profil, L"KP-2");
    }
}

// The template editor's widgets: name, width, the grid (rows 1-2 the frames, 3-12 the slots;
// columns 1 3D code, 2 profile, 3 decisive, 4 variable width) and the file buttons.
namespace Ed {
// The widget numbers of the template editor as the dialog defines them. They must agree with the
// editor's own numbers, because the tests find the widgets by them alone.
enum { NAME = 2, FALZ_INN = 4, BREITE = 9, RASTER = 7, AUS_DATEI = 10, IN_DATEI = 11 };
// Grid rows and slots differ by 3: row 3 is slots[0], row 4 is slots[1] and row 12 is slots[9].
// The window must be the template editor, as the result of Find is used unchecked.
T_GridWidget& Raster(T_DialogWindow& w) { return *w.Find<T_GridWidget>(RASTER); }
}  // namespace Ed

// On a catalogue without a fitting template the user makes one in the chooser (a profile the
// group lacks is refused, the made template joins the catalogue) and creates the coupling system
// from it: its rows, frames and width are the template's.
TEST_F(Couplings, ATemplateMadeInTheChooserCreatesTheSystem) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Three dialogs are nested here: the create dialog opens the chooser, and the chooser opens
    // the editor. Klick returns only when the inner dialog has closed, which is why the button's
    // new text can be checked directly after it.
    Modal().AnswerDialog(L"TST_FensterKopplungssystem_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(Allg::ID_KURZBEZ)->Type(L"K-ECK"));
        EXPECT_TRUE(Klick(w, Allg::ID_VORLAGE));
        EXPECT_EQ(w.FindById(Allg::ID_VORLAGE)->GetText(), L"Eck");
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) {
        EXPECT_EQ(Spalte(w.Find<T_ListView>(1), 0), (Strings{L"Stoss"}));
        // Widget 2 of the chooser opens the editor for a new template. After that the new template
        // is the last row of the list; the catalogue read at the end of the test gives the names
        // in alphabetical order instead.
        EXPECT_TRUE(Klick(w, 2));
        EXPECT_EQ(Spalte(w.Find<T_ListView>(1), 0), (Strings{L"Stoss", L"Eck"}));
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.FindById(Ed::FALZ_INN)->IsShown()) << "a coupling template has no rebate codes";
        EXPECT_TRUE(w.FindById(Ed::BREITE)->IsShown());
        EXPECT_TRUE(w.FindById(Ed::AUS_DATEI)->IsShown());
        T_GridWidget& g = Ed::Raster(w);
        // 13 rows are the heading, the two frames and the ten slots.
        EXPECT_EQ(g.GetRowCount(), 13);
        EXPECT_EQ(g.GetCellText(1, 0), TGetResource().GetText(L"TST_Rahmenlinksoben"));
        EXPECT_FALSE(g.EditCell(1, 3, L"1")) << "a frame has no flags";
        EXPECT_TRUE(w.Find<T_Edit>(Ed::NAME)->Type(L"Eck"));
        // The number is typed in the format of the user interface, so the test doesn't depend on
        // the decimal sign or the number of places in use. Width texts are compared in the same
        // way elsewhere.
        EXPECT_TRUE(w.Find<T_Edit>(Ed::BREITE)->Type(T_TSTFormatFactory::GetMass_DoubleFormat().Format(130)));
        EXPECT_TRUE(g.EditCell(1, 1, L"R-LO") && g.EditCell(1, 2, L"RP-1") && g.EditCell(2, 1, L"R-RU") && g.EditCell(2, 2, L"RP-2"));
        // Row 4 is the second slot. KP-9 is no profile of the group, so confirming brings
        // ALU_VORLAGE_PROFIL_FEHLT and the editor opens again with what was typed.
        EXPECT_TRUE(g.EditCell(4, 1, L"K-X") && g.EditCell(4, 2, L"KP-9") && g.ClickCheckCell(4, 3));
        return true;
    });
    Modal().AnswerMessage(L"ALU_VORLAGE_PROFIL_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Ed::Raster(w).IsCellChecked(4, 3)) << "a refusal keeps the input";
        // Only the wrong profile is replaced. The code K-X and the decisive tick come from the
        // first round and turn up in the stored row below, which proves that they were kept.
        return Ed::Raster(w).EditCell(4, 2, L"KP-3");
    });
    EXPECT_TRUE(Befehl(Liste(), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_ID neu = SystemNamens(L"K-ECK");
    ASSERT_TRUE(neu.IsValid());
    const auto rows = Kopplungen(neu);
    // The slot's place leaves no gap: slots[1] is the only one used, and it becomes the first and
    // only row of the system.
    ASSERT_EQ(rows.size(), 1u) << "one row for the one used slot (the second)";
    EXPECT_EQ(rows[0].GetProfil(), profil[L"KP-3"]);
    EXPECT_EQ(rows[0].GetT3Kennung(), L"K-X");
    EXPECT_EQ(rows[0].GetMassgebend(), 1);
    EXPECT_EQ(rows[0].GetVarBreite(), 0);
    T_Error err;
    auto daten = T_RecordStore::SelectAs<T_Velmar_SysKoppDaten>(WorkSpace(), {{T_Velmar_SysKoppDaten::F_System, neu}}, {}, err);
    ASSERT_EQ(daten.size(), 1u);
    EXPECT_DOUBLE_EQ(daten[0]->GetBreite(), 130);
    auto rahmen = T_RecordStore::SelectAs<T_Velmar_KoppTab_Rahmen>(WorkSpace(), {{T_Velmar_KoppTab_Rahmen::F_System, neu}},
                                                                   {{T_Velmar_KoppTab_Rahmen::F_Reihenfolge}}, err);
    ASSERT_EQ(rahmen.size(), 2u);
    EXPECT_EQ(rahmen[1]->GetProfil(), profil[L"RP-2"]);
    EXPECT_EQ(rahmen[1]->GetT3Kennung(), L"R-RU");
    Strings namen;
    for (const auto& x : T_ALU_Vorlagen3D::Liste(WorkSpace(), ALU_Kopp::kVorlagenArt, -1, err)) namen.push_back(x.vorlage.name);
    EXPECT_EQ(namen, (Strings{L"Eck", L"Stoss"})) << "the made template is in the catalogue";
}

// The table's template button opens the template editor on the system's template: the user
// writes it to a file, is refused every file that is no coupling template (with its cause, the
// fields as they were), reads one that is, edits a slot and confirms; the rows follow and the
// save stores the edited template. A cancel changes nothing.
TEST_F(Couplings, TheTableEditsTheTemplateAndReadsAndWritesFiles) {
    Start();
    Oeffne(L"K-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* tab = TabView<T_Pac_ALU_FensterKoppTabelle>();
    ZeigeTab(tab->Kopplungsliste());
    // The model's template before the cancelled edit. The cancel must leave this document and the
    // rows unchanged, although a new name was typed in the editor.
    const X_Blob vorher = Model().Get3DBlob();
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(Ed::NAME)->Type(L"verworfen"));
        return false;
    });
    ASSERT_TRUE(tab->Get<T_PushButton>(Tab::ID_VORLAGE)->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Model().Get3DBlob(), vorher);
    EXPECT_EQ(Spalte(tab->Kopplungsliste(), 0), (Strings{L"KP-1", L"KP-2"}));

    const auto ordner = env->Folder();
    // Writes the bytes into the test's folder and returns the full path for the file chooser.
    // Binary mode matters, because text mode may change line ends on some platforms and would
    // damage the content.
    auto datei = [&](const char* name, const X_Blob& inhalt) {
        std::ofstream(ordner / name, std::ios::binary).write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
        return T_LStringW::FromUtf8((ordner / name).string());
    };
    auto mit = [this](const std::function<void(KoppsysImport3D&)>& f) {
        KoppsysImport3D v = stoss;
        f(v);
        return v.Dokument();
    };
    T_ALU_Vorlage3D profilVorlage;
    profilVorlage.art = 2;
    profilVorlage.name = L"Profil";
    const std::string profilText = profilVorlage.ToJson();
    // Right kind and valid JSON, but without the coupling's own data. It must be refused just like
    // a file of another kind.
    T_ALU_Vorlage3D ohneTeil;
    ohneTeil.art = ALU_Kopp::kVorlagenArt;
    ohneTeil.name = L"Ohne Teil";
    const std::string ohneText = ohneTeil.ToJson();
    // A file together with the message its refusal must show. The bad picture has a message of its
    // own, the other causes share ALU_VORLAGE_UNGUELTIG, and so does the last path, where no file
    // exists.
    struct Fall { T_LStringW datei; const wchar_t* meldung; };
    const std::vector<Fall> boese = {
        {datei("kein.json", X_Blob{'{', 'x'}), L"ALU_VORLAGE_UNGUELTIG"},
        {datei("profil.json", X_Blob(profilText.begin(), profilText.end())), L"ALU_VORLAGE_UNGUELTIG"},
        {datei("ohne.json", X_Blob(ohneText.begin(), ohneText.end())), L"ALU_VORLAGE_UNGUELTIG"},
        {datei("gif.json", mit([](KoppsysImport3D& v) { v.bild = X_Blob{'G', 'I', 'F', '8'}; })), L"ALU_KOPP_BILD_UNGUELTIG"},
        {datei("breite.json", mit([](KoppsysImport3D& v) { v.breite = -1; })), L"ALU_VORLAGE_UNGUELTIG"},
        {T_LStringW::FromUtf8((ordner / "fehlt.json").string()), L"ALU_VORLAGE_UNGUELTIG"},
    };
    // Differs from the system's template in each part that is checked later: the two frames are
    // swapped, the second used slot is slots[2] instead of slots[1], and the width is 140.
    const T_LStringW gut = datei("gut.json", Vorlage(L"Von Datei", {L"RP-2", L"R-LO"}, {L"RP-1", L"R-RU"},
                                                     {{0, L"KP-1", L"K-A", true, false}, {2, L"KP-3", L"K-C", false, false}}, 140)
                                                 .Dokument());
    // The path is given without an extension. The file is later opened as "ausgabe.json", so the
    // editor has to add the ending.
    const T_LStringW ausgabe = T_LStringW::FromUtf8((ordner / "ausgabe").string());
    // Captures by reference, which is fine here because the answer runs inside the click further
    // down, while all these locals still exist.
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(Ed::NAME)->GetText(), L"Stoss");
        EXPECT_EQ(w.Find<T_Edit>(Ed::BREITE)->GetText(), T_TSTFormatFactory::GetMass_DoubleFormat().Format(120));
        T_GridWidget& g = Ed::Raster(w);
        EXPECT_EQ(g.GetCellText(1, 2), L"RP-1");
        EXPECT_EQ(g.GetCellText(3, 2), L"KP-1");
        EXPECT_TRUE(g.IsCellChecked(3, 3));
        EXPECT_TRUE(g.IsCellChecked(4, 4));
        // The file is written before anything is read in, so it must hold the system's own
        // template "Stoss". The check after the dialog relies on this order.
        Modal().AnswerFile(ausgabe);
        EXPECT_TRUE(Klick(w, Ed::IN_DATEI));
        for (const Fall& f : boese) {
            SCOPED_TRACE(f.datei.ToUtf8());
            // Path and message are queued before the click because both are asked for while the
            // click is running. Name and slot are looked at after each file, so a refused file
            // can't leave part of its content in the fields.
            Modal().AnswerFile(f.datei);
            Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
            EXPECT_TRUE(Klick(w, Ed::AUS_DATEI));
            EXPECT_EQ(w.Find<T_Edit>(Ed::NAME)->GetText(), L"Stoss");
            EXPECT_EQ(g.GetCellText(3, 2), L"KP-1");
        }
        Modal().AnswerFile(gut);
        EXPECT_TRUE(Klick(w, Ed::AUS_DATEI));
        EXPECT_EQ(w.Find<T_Edit>(Ed::NAME)->GetText(), L"Von Datei");
        EXPECT_EQ(w.Find<T_Edit>(Ed::BREITE)->GetText(), T_TSTFormatFactory::GetMass_DoubleFormat().Format(140));
        EXPECT_EQ(g.GetCellText(5, 2), L"KP-3");
        // The user adds a slot by hand.
        return g.EditCell(12, 1, L"K-Z") && g.EditCell(12, 2, L"KP-2") && g.ClickCheckCell(12, 4);
    });
    ASSERT_TRUE(tab->Get<T_PushButton>(Tab::ID_VORLAGE)->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    // Looks for each expected message by key among those shown. This adds the kind of message to
    // the check above, which only says that no queued answer was left over.
    for (const Fall& f : boese) EXPECT_NE(std::find(Modal().MessageKeys().begin(), Modal().MessageKeys().end(), f.meldung), Modal().MessageKeys().end());

    // What was written out reads back as the system's template.
    {
        std::ifstream in(ordner / "ausgabe.json", std::ios::binary);
        ASSERT_TRUE(in) << "written with its extension";
        const X_Blob inhalt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        KoppsysImport3D gelesen;
        T_Error err;
        ASSERT_TRUE(gelesen.Lesen(inhalt, err)) << ErrorText(err).ToUtf8();
        EXPECT_EQ(gelesen.name, L"Stoss");
        EXPECT_EQ(gelesen.slots[1].profil, L"KP-2");
        EXPECT_TRUE(gelesen.slots[1].varBreite);
    }
    // Slots 0, 2 and 9 become rows 0, 1 and 2: KP-1 and KP-3 from the file and KP-2 added by hand.
    // This is the unsaved state in the table; the database follows with the page save below.
    EXPECT_EQ(Spalte(tab->Kopplungsliste(), 0), (Strings{L"KP-1", L"KP-3", L"KP-2"}));
    EXPECT_EQ(Spalte(tab->Rahmenliste(), 1), (Strings{L"RP-2", L"RP-1"}));
    EXPECT_EQ(tab->GetEdit(Tab::ID_BREITE)->GetText(), T_TSTFormatFactory::GetMass_DoubleFormat().Format(140));
    tab->Kopplungsliste()->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    const auto rows = Kopplungen(k1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].GetT3Kennung(), L"K-Z");
    EXPECT_EQ(rows[2].GetVarBreite(), 1);
    T_Error err;
    auto daten = T_RecordStore::SelectAs<T_Velmar_SysKoppDaten>(WorkSpace(), {{T_Velmar_SysKoppDaten::F_System, k1}}, {}, err);
    ASSERT_EQ(daten.size(), 1u);
    KoppsysImport3D gespeichert;
    // The system keeps the template itself, not only the rows made from it. It is read back with
    // the same reader, so the added slot must have survived at its place 9.
    ASSERT_TRUE(gespeichert.Lesen(daten[0]->GetVorlage(), err));
    EXPECT_EQ(gespeichert.name, L"Von Datei");
    EXPECT_EQ(gespeichert.slots[9].kennung, L"K-Z");
}

// A width written as -0 is the width 0.
TEST_F(Couplings, ATemplateWidthOfMinusZeroIsZero) {
    KoppsysImport3D v = stoss;
    v.breite = -0.0;
    const X_Blob dokument = v.Dokument();
    KoppsysImport3D gelesen = stoss;
    T_Error err;
    ASSERT_TRUE(gelesen.Lesen(dokument, err));
    EXPECT_EQ(gelesen.breite, 0.0);
    // -0.0 and 0.0 compare as equal, so the check before this one would pass for both. Only the
    // sign bit tells whether the minus has really gone.
    EXPECT_FALSE(std::signbit(gelesen.breite));
}

// The merge of an edited template into the rows: one row per used slot in slot order; profile,
// decisive and variable width follow the template; connections, active and loose survive by 3D
// code (the first of two rows with one code); frames change only from non-empty entries. A
// cancel of the page restores the rows as stored; a save writes them.
TEST_F(Couplings, EditedTemplateIsMergedByThreeDCodeAndCancelRestores) {
    Start();
    Oeffne(L"K-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // The hand-made settings the merge is to keep: K-A's connections and flags.
    auto& liste = Model().GetKopplungliste();
    // These settings exist only in the rows, as the template has no fields for them. Row 0 has the
    // code K-A, which the new template uses again; row 1 has K-B, which it doesn't, so the E-2 set
    // there must disappear with it.
    liste.At(0)->SetVerbindungLU(L"E-1");
    liste.At(0)->SetVerbindungRO(L"E-2");
    liste.At(0)->SetLose(1);
    liste.At(0)->SetAktiv(0);
    liste.At(1)->SetVerbindungLU(L"E-2");
    // Saved before the dump is taken, so that the later cancel goes back to these settings and not
    // to the plain rows of the fixture.
    ASSERT_TRUE(Model().UpdateFensterKoppSysAllg());
    const std::string gespeichert = DatabaseContent(WorkSpace());
    auto* tab = TabView<T_Pac_ALU_FensterKoppTabelle>();
    ZeigeTab(tab->Kopplungsliste());
    // K-A moves from slot 0 to slot 1 and gets another profile, which shows that the code and not
    // the place or profile finds the old row. KP-2 comes back under the new code K-C and so must
    // not inherit anything from its former row. UNBEKANNT is no profile of the group, and the
    // first frame is left empty.
    const KoppsysImport3D neu = Vorlage(L"Stoss 2", {L"", L""}, {L"RP-1", L"R-NEU"},
                                        {{1, L"KP-3", L"K-A", false, true}, {4, L"KP-2", L"K-C", true, false}, {8, L"UNBEKANNT", L"K-D", false, false}},
                                        150);
    // Replaces the editor dialog, so no dialog answer is queued in this test. The hook ignores the
    // template it is given and hands back neu; true stands for a confirmed edit. It refers to neu,
    // which therefore has to live as long as the button is clicked.
    T_Pac_Model_ALU_FensterKopp::SetEdit3DVorlageHook([&neu](const X_Blob&, X_Blob& out) {
        out = neu.Dokument();
        return true;
    });
    ASSERT_TRUE(tab->Get<T_PushButton>(Tab::ID_VORLAGE)->Click());
    T_ListView* kopp = tab->Kopplungsliste();
    EXPECT_EQ(Spalte(kopp, 0), (Strings{L"KP-3", L"KP-2", L""})) << "a profile the group lacks leaves its row without one";
    const T_LStringW ja = TGetResource().GetText(L"TST_JA"), nein = TGetResource().GetText(L"TST_NEIN");
    // Columns 3 and 4 are the two connections, then come loose, active, decisive and variable
    // width in 5 to 8. Row 0 keeps E-1, E-2, loose and passive from the old K-A row, while
    // decisive changes from yes to no and variable width to yes, as the template says.
    EXPECT_EQ(Spalte(kopp, 3), (Strings{L"E-1", L"", L""}));
    EXPECT_EQ(Spalte(kopp, 4), (Strings{L"E-2", L"", L""}));
    EXPECT_EQ(Spalte(kopp, 5), (Strings{ja, nein, nein})) << "loose by 3D code";
    EXPECT_EQ(Spalte(kopp, 6), (Strings{nein, ja, ja})) << "active by 3D code, new rows active";
    EXPECT_EQ(Spalte(kopp, 7), (Strings{nein, ja, nein})) << "decisive follows the template";
    EXPECT_EQ(Spalte(kopp, 8), (Strings{ja, nein, nein}));
    EXPECT_EQ(Spalte(tab->Rahmenliste(), 1), (Strings{L"RP-1", L"RP-1"})) << "the empty left entry leaves its frame";
    EXPECT_EQ(tab->GetEdit(Tab::ID_BREITE)->GetText(), T_TSTFormatFactory::GetMass_DoubleFormat().Format(150));

    // Cancel the page: the rows, width and template as stored.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    EXPECT_EQ(Spalte(kopp, 0), (Strings{L"KP-1", L"KP-2"}));
    EXPECT_EQ(Model().GetKopplungliste().Count(), 2);
    EXPECT_DOUBLE_EQ(Model().GetBreite_Allg(), 120);
    // Saving after the cancel writes the model once more. The dump stays the same only if the
    // cancel has put back all that the merge had changed in the model, not just what the list
    // shows.
    ASSERT_TRUE(Model().UpdateFensterKoppSysAllg());
    EXPECT_EQ(DatabaseContent(WorkSpace()), gespeichert) << "nothing of the merge reaches the database";

    // The hook is still set, so the same merge is made again and this time saved. The connection
    // of the old K-A row must then be found in the database too.
    ASSERT_TRUE(tab->Get<T_PushButton>(Tab::ID_VORLAGE)->Click());
    kopp->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    const auto rows = Kopplungen(k1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].GetProfil(), profil[L"KP-3"]);
    EXPECT_EQ(rows[0].GetVerbindungLU(), L"E-1");
    EXPECT_EQ(rows[0].GetT3Kennung(), L"K-A");
    // The row of the unknown profile is stored with an empty reference instead of being dropped,
    // so the table keeps one row per used slot.
    EXPECT_EQ(rows[2].GetProfil(), T_ID());
}

// The coupling-row dialog: the corner connection needs a profile under construction safety;
// confirming writes profile, connections and the two flags into the row, decisive and variable
// width stay locked; a cancel leaves the row and every other unsaved change as they were.
TEST_F(Couplings, CouplingRowEditedCancelledAndSaved) {
    Start(true);
    Oeffne(L"K-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* tab = TabView<T_Pac_ALU_FensterKoppTabelle>();
    T_ListView* kopp = tab->Kopplungsliste();
    // An unsaved merge first: a cancelled row dialog must not undo it.
    const KoppsysImport3D neu = Vorlage(L"Stoss 3", {L"RP-1", L"R-LO"}, {L"RP-2", L"R-RU"},
                                        {{0, L"KP-1", L"K-A", true, false}, {1, L"KP-2", L"K-B", false, true}, {2, L"KP-3", L"K-C", false, false}});
    T_Pac_Model_ALU_FensterKopp::SetEdit3DVorlageHook([&neu](const X_Blob&, X_Blob& out) {
        out = neu.Dokument();
        return true;
    });
    ZeigeTab(kopp);
    ASSERT_TRUE(tab->Get<T_PushButton>(Tab::ID_VORLAGE)->Click());
    ASSERT_EQ(kopp->GetRowCount(), 3);
    EXPECT_FALSE(Frei(kopp, Tab::CMD_KOPPLUNG)) << "no row selected";
    // Row 1 is KP-2, the one with variable width, so that box must be ticked though it is locked.
    // A connection and the loose flag are set and then the dialog is cancelled, so neither may
    // reach the row.
    Modal().AnswerDialog(L"TST_Kopplungsprofilebearbeiten", [this](T_DialogWindow& w) {
        EXPECT_TRUE(w.FindById(KDlg::ID_MASSGEBEND)->IsReadOnly());
        EXPECT_TRUE(w.FindById(KDlg::ID_VARBREITE)->IsReadOnly());
        EXPECT_TRUE(w.Find<T_CheckBox>(KDlg::ID_VARBREITE)->IsChecked());
        // Queued inside the running answer, directly before the click that opens the chooser.
        // Queued earlier it would stand in the same place, but the choice would no longer be next
        // to the button it belongs to.
        WaehleIn(L"TST_Eckverbindungen", T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE, L"E-2");
        EXPECT_TRUE(Klick(w, KDlg::ID_LU));
        EXPECT_TRUE(w.Find<T_CheckBox>(KDlg::ID_LOSE)->Check(true));
        return false;
    });
    EXPECT_TRUE(Befehl(kopp, Tab::CMD_KOPPLUNG, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Model().GetKopplungliste().Count(), 3) << "the merge stays";
    EXPECT_EQ(Model().GetKopplungliste().At(1)->GetVerbindungLU(), L"");
    EXPECT_EQ(Model().GetKopplungliste().At(1)->GetLose(), 0);

    Modal().AnswerDialog(L"TST_Kopplungsprofilebearbeiten", [this](T_DialogWindow& w) {
        WaehleIn(L"TST_Hauptprofile", T_Pac_View_ALU_XListen::ID_LISTE, L"KP-3");
        EXPECT_TRUE(Klick(w, KDlg::ID_PROFIL));
        EXPECT_EQ(w.FindById(KDlg::ID_PROFIL_BEZ)->GetText(), L"Profil KP-3");
        WaehleIn(L"TST_Eckverbindungen", T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE, L"E-1");
        EXPECT_TRUE(Klick(w, KDlg::ID_RO));
        EXPECT_TRUE(w.Find<T_CheckBox>(KDlg::ID_AKTIV)->Check(false));
        return true;
    });
    EXPECT_TRUE(Befehl(kopp, Tab::CMD_KOPPLUNG, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    // The row shows the new values before anything is saved, and it stays selected although the
    // list was refreshed. The database is checked for them only after the page save at the end.
    EXPECT_EQ(kopp->GetRow(1).GetColumnText(0), L"KP-3");
    EXPECT_EQ(kopp->GetRow(1).GetColumnText(4), L"E-1");
    EXPECT_EQ(kopp->GetSelection(), std::vector<int>{1});

    // Without a profile on the button no corner connection is chosen.
    Modal().AnswerDialog(L"TST_Kopplungsprofilebearbeiten", [this](T_DialogWindow& w) {
        // The text on the button counts as the chosen profile here, so emptying it is enough to
        // bring the refusal TST_keinProfil. The dialog is cancelled afterwards, so row 0 keeps
        // KP-1.
        w.Find<T_PushButton>(KDlg::ID_PROFIL)->SetText(L"");
        Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
        EXPECT_TRUE(Klick(w, KDlg::ID_LU));
        return false;
    });
    EXPECT_TRUE(Befehl(kopp, Tab::CMD_KOPPLUNG, {0}));
    EXPECT_TRUE(Modal().AllAnswered());

    // The frame row: evaluation 2 chosen, the rest shown only.
    Modal().AnswerDialog(L"TST_Rahmenprofilebearbeiten", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ComboBox>(RDlg::ID_AUSWERTUNG)->GetCurrent(), 0);
        EXPECT_FALSE(w.FindById(RDlg::ID_PROFIL)->IsEnabled());
        // The list's entries start at 0 and the stored evaluation at 1: entry 1 is saved as 2,
        // which the last check of this test confirms.
        return w.Find<T_ComboBox>(RDlg::ID_AUSWERTUNG)->Choose(1);
    });
    EXPECT_TRUE(Befehl(tab->Rahmenliste(), Tab::CMD_RAHMEN, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    // One page save writes all that was left open: the third row of the merge, the edited coupling
    // row and the evaluation of the second frame.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    const auto rows = Kopplungen(k1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].GetProfil(), profil[L"KP-3"]);
    EXPECT_EQ(rows[1].GetVerbindungRO(), L"E-1");
    EXPECT_EQ(rows[1].GetAktiv(), 0);
    T_Error err;
    auto rahmen = T_RecordStore::SelectAs<T_Velmar_KoppTab_Rahmen>(WorkSpace(), {{T_Velmar_KoppTab_Rahmen::F_System, k1}},
                                                                   {{T_Velmar_KoppTab_Rahmen::F_Reihenfolge}}, err);
    ASSERT_EQ(rahmen.size(), 2u);
    EXPECT_EQ(rahmen[1]->GetAuswertung(), 2);
}

// The menu's edit (1202, Ctrl+O) opens the row editor of the list the user chose a row in last.
TEST_F(Couplings, EditOpensTheRowOfTheListChosenLast) {
    Start(true);
    Oeffne(L"K-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* tab = TabView<T_Pac_ALU_FensterKoppTabelle>();
    T_ListView* kopp = tab->Kopplungsliste();
    T_ListView* rahmen = tab->Rahmenliste();
    ZeigeTab(kopp);
    ASSERT_GT(kopp->GetRowCount(), 1);
    // Both lists are cleared first, because a selection left from opening would already enable the
    // command and the check below would say nothing.
    ASSERT_TRUE(kopp->SelectRows({}));
    ASSERT_TRUE(rahmen->SelectRows({}));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1202)) << "no row chosen";
    ASSERT_TRUE(kopp->SelectRows({1}));
    ASSERT_TRUE(TGetCommandManager().IsCommandEnabled(1202));
    // The dialog's key tells which editor has opened. If the command took the wrong list, this
    // answer would stay in the queue and AllAnswered would fail.
    Modal().AnswerDialog(L"TST_Kopplungsprofilebearbeiten", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // The coupling list isn't cleared by the test before this choice, so it is the later choice
    // that has to decide which editor opens.
    ASSERT_TRUE(rahmen->SelectRows({0}));
    ASSERT_TRUE(TGetCommandManager().IsCommandEnabled(1202));
    Modal().AnswerDialog(L"TST_Rahmenprofilebearbeiten", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
}

// Permitted profiles: a used profile is not made passive and is reported once; an unused one
// is switched and written at once.
TEST_F(Couplings, PermittedProfileInUseIsRefusedAndReported) {
    Start(true);
    Oeffne(L"K-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* zul = TabView<T_Pac_ALU_FensterKoppZulProf>();
    T_ListView* l = zul->GetListe();
    EXPECT_EQ(Spalte(l, 0), (Strings{L"KP-1", L"KP-3"}));
    Modal().AnswerMessage(L"TST_DEAKTIVIERUNGNICHTMOEGLICH", T_MessageBox::ResOk);
    // Both rows are switched in one command. KP-1 is used by the first coupling row and stays
    // active, with a single message; KP-3 is used by no row and becomes passive. So one refused
    // profile doesn't stop the others.
    EXPECT_TRUE(Befehl(l, 4713, {0, 1}));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_LStringW aktiv = T_TSTFormatFactory::GibAktivText(1), passiv = T_TSTFormatFactory::GibAktivText(0);
    EXPECT_EQ(Spalte(l, 4), (Strings{aktiv, passiv}));
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SysKoppZulProf>(WorkSpace(), {{T_Velmar_SysKoppZulProf::F_System, k1}, {T_Velmar_SysKoppZulProf::F_Profil, profil[L"KP-3"]}}, {}, err);
    // No page save has been issued in this test. The new state in the database therefore comes
    // from the switch itself.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->GetAktiv(), 0);
}

// Add-on profiles: new with formula and condition, edited, switched and deleted through the
// tab, each written at once; without the exclusive access the model refuses every change.
TEST_F(Couplings, AddOnProfilesNewEditSwitchDelete) {
    // The condition attribute with key FARBE and number 3, which the combined key "FARBE#3"
    // further down refers to.
    Insert<T_VelmarBO_BedingungAttribut>([&](auto& r) {
        r.SetProfilgruppe(gruppe);
        r.SetAttribut(L"FARBE");
        r.SetKey(L"FARBE");
        r.SetKeynummer(3);
    });
    Start();
    Oeffne(L"K-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* tab = TabView<T_Pac_ALU_FenKoppZusatzProf>();
    T_ListView* l = tab->GetListe();
    ZeigeTab(l);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [this](T_DialogWindow& w) {
        EXPECT_FALSE(w.FindById(ZDlg::ID_VARIANTE)->IsVisible());
        // The chooser has the same key as the dialog it is opened from. That works because the
        // dialog's own answer is already running, so the next answer queued under this key goes to
        // the chooser.
        WaehleIn(L"TST_Zusatzprofil", T_Pac_View_ALU_XListen::ID_LISTE, L"ZP-1");
        EXPECT_TRUE(Klick(w, ZDlg::ID_PROFIL));
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"2"));
        return true;
    });
    l->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(l->GetRowCount(), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(1), L"ZP-1");
    T_Error err;
    // Reads the table anew with each call, so each check sees the state after the command before
    // it and not an earlier copy.
    auto zus = [&] { return T_RecordStore::SelectAs<T_Velmar_SysKoppZusatzprof>(WorkSpace(), {{T_Velmar_SysKoppZusatzprof::F_System, k1}}, {}, err); };
    ASSERT_EQ(zus().size(), 1u);
    EXPECT_EQ(zus().front()->GetTabnummer(), 1);
    EXPECT_EQ(zus().front()->GetFormel(), L"2");
    // The condition's key is "text#number".
    Model().SetzeTabnummer(1);
    ASSERT_TRUE(Model().LadeFennKoppZusatzprofil(1));
    Model().SetEigenschaftKey(L"FARBE#3");
    Model().SetWertKey(L"ROT");
    ASSERT_TRUE(Model().UpdateFennKoppZusatzprofil());
    // Key and number are passed separately here, while the row stores them joined as "FARBE#3".
    EXPECT_EQ(Model().GetAttribut_nachKey(L"FARBE", 3, gruppe), L"FARBE");
    ASSERT_TRUE(l->SelectRows({0}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_EQ(zus().front()->GetAktiv(), 0);
    EXPECT_EQ(zus().front()->GetEigenschaftKey(), L"FARBE#3");

    // The tab and the loaded row stay as they are, only the write access goes. Switch, delete and
    // new row must each be refused by the model itself, and the dump shows that none of them wrote
    // anything first.
    OhneZugriff();
    const std::string vorher = DatabaseContent(WorkSpace());
    EXPECT_FALSE(Model().UpdateZusatzprofilAktivPassiv(1, 1));
    EXPECT_FALSE(Model().LoescheZeileFennKoppZusatzprofil(1));
    int nr = 0;
    EXPECT_FALSE(Model().NeueZeileFennKoppZusatzprofil(nr));
    EXPECT_TRUE(Model().GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    // The access is taken again, or the deletion would be refused like the calls above.
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(l->SelectRows({0}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1207));
    EXPECT_TRUE(zus().empty());
    EXPECT_EQ(l->GetRowCount(), 0);
}

// Save as: a taken name is refused; the copy holds what the system owns but not where it is
// permitted; an injected failure copies nothing, is shown and gives no name.
TEST_F(Couplings, SaveAsRefusesTakenNamesAndIsAllOrNothing) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Nothing has been opened yet, so group and system are set by hand before the model is asked
    // to write the permission.
    ALU_Kopp::UseCase()->SetzeIDProfilgruppe(gruppe);
    ALU_Kopp::UseCase()->SetzeNeueSystemID(k1);
    // Permits K-1 in B-1. Without this row the check at the end, that the copy is permitted
    // nowhere, would hold even if the copying took the permissions along.
    ASSERT_TRUE(Model().SerBldZulKoppUpdaten({b1}, k1));
    Oeffne(L"K-1");
    const std::string vorher = DatabaseContent(WorkSpace());
    // "k-2" is taken by K-2 whatever the case. After the refusal the dialog opens again, takes the
    // free name and runs into the failure; it then opens a third time and is cancelled.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"k-2"); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"K-KOPIE"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        // The fault is limited to this block, so the second save-as below runs undisturbed. Fired
        // makes sure that the failure really happened during the copying; without it the unchanged
        // database would prove nothing.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        EXPECT_TRUE(Befehl(Liste(), 1212, {0}));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"K-1", L"K-2"}));

    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L" K-KOPIE "); });
    EXPECT_TRUE(Befehl(Liste(), 1212, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"K-1", L"K-2", L"K-KOPIE"}));
    const T_ID kopie = SystemNamens(L"K-KOPIE");
    ASSERT_TRUE(kopie.IsValid());
    // The copy has what K-1 has: two rows, two frames, two permitted profiles and one data record.
    EXPECT_EQ(Kopplungen(kopie).size(), 2u);
    EXPECT_EQ(Anzahl<T_Velmar_KoppTab_Rahmen>(kopie), 2);
    EXPECT_EQ(Anzahl<T_Velmar_SysKoppZulProf>(kopie), 2);
    EXPECT_EQ(Anzahl<T_Velmar_SysKoppDaten>(kopie), 1);
    T_Error err;
    int64_t n = 0;
    T_RecordStore::CountAs<T_Velmar_SerBldZulKopp>(WorkSpace(), {{T_Velmar_SerBldZulKopp::F_System, kopie}}, n, err);
    EXPECT_EQ(n, 0) << "where the original is permitted is the activation's choice";
}

// Take-over from the content list: the source's permitted and add-on profiles replace the
// chosen targets'; an injected failure and a cancel leave every system unchanged.
TEST_F(Couplings, TakeOverOntoChosenSystemsIsAllOrNothing) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // K-1 gets one add-on profile, so a take-over of the add-on profiles leaves something to count
    // in the targets.
    Insert<T_VelmarBO_SysKoppZusatzprof>([&](auto& r) { r.SetSystem(k1); r.SetTabnummer(1); r.SetProfil(profil[L"ZP-1"]); r.SetFormel(L"1"); r.SetAktiv(1); });
    const T_ID k3 = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetArt(3); r.SetKurzbezeichnung(L"K-3"); r.SetAktiv(1); });
    // K-3 permits KP-2, which the source doesn't. This profile must be gone afterwards, which
    // separates replacing from adding. K-2 is the other case, a target with nothing in it.
    Insert<T_VelmarBO_SysKoppZulProf>([&](auto& r) { r.SetSystem(k3); r.SetProfil(profil[L"KP-2"]); r.SetArt(1); r.SetAktiv(1); });
    Start(true);
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    pexum->GetModel()->SetzeAktivenHersteller(L"MUSTERBAU");
    pexum->GetModel()->SetzeAktiveProfilgruppe(L"P1");
    ALU_Kopp::UseCase()->SetzeIDProfilgruppe(gruppe);
    T_SList<T_ID> ziele{k2, k3};
    // Queues one full pass through the dialog: confirmed empty, confirmed with a source but no
    // tick, and confirmed with both ticks. The first two are refused with a message each, and the
    // source chosen in the second round must still be there in the third. The test calls it once
    // per run, as each run begins with an unticked dialog.
    auto dialog = [&] {
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
            EXPECT_FALSE(w.Find<T_CheckBox>(T_Pac_View_ALU_KoppUebernehmen::ID_ZULPROF)->IsChecked());
            EXPECT_FALSE(w.Find<T_CheckBox>(T_Pac_View_ALU_KoppUebernehmen::ID_ZUSATZ)->IsChecked());
            return true;
        });
        Modal().AnswerMessage(L"TST_MSG_LeereingabeNichtErlaubt", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
            EXPECT_TRUE(Klick(w, T_Pac_View_ALU_KoppUebernehmen::ID_SYSTEM));
            return true;
        });
        WaehleIn(L"TST_Stammdaten_Pexumstoff", T_Pac_View_ALU_SplitKurzChooser::ID_LISTE, L"K-1");
        Modal().AnswerMessage(L"TST_KEINE_AUSWAHL", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
            EXPECT_EQ(w.FindById(T_Pac_View_ALU_KoppUebernehmen::ID_SYSTEM)->GetText(), L"K-1");
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_KoppUebernehmen::ID_ZULPROF)->Check(true));
            return w.Find<T_CheckBox>(T_Pac_View_ALU_KoppUebernehmen::ID_ZUSATZ)->Check(true);
        });
    };
    const std::string vorher = DatabaseContent(WorkSpace());
    dialog();
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return false; });
    {
        // The failure hits in the middle of the writing. All targets have to be unchanged
        // afterwards, so they must share one transaction and not be written one by one.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(4));
        ALU_Kopp::Uebernehmen(main.get(), ziele);
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    dialog();
    // Stops the take-over from its progress display. As after a failure, the dialog then opens
    // again and has to be cancelled to end the run.
    Modal().AbortProgress();
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return false; });
    ALU_Kopp::Uebernehmen(main.get(), ziele);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "a cancel keeps every target";

    dialog();
    ALU_Kopp::Uebernehmen(main.get(), ziele);
    EXPECT_TRUE(Modal().AllAnswered());
    for (const T_ID& z : {k2, k3}) {
        // K-3 had one permitted profile and now has two, KP-1 and KP-3. Three would mean that its
        // own KP-2 had been kept.
        EXPECT_EQ(Anzahl<T_Velmar_SysKoppZulProf>(z), 2);
        EXPECT_EQ(Anzahl<T_Velmar_SysKoppZusatzprof>(z), 1);
    }
    T_Error err;
    int64_t n = 0;
    T_RecordStore::CountAs<T_Velmar_SysKoppZulProf>(WorkSpace(), {{T_Velmar_SysKoppZulProf::F_System, k3}, {T_Velmar_SysKoppZulProf::F_Profil, profil[L"KP-2"]}}, n, err);
    EXPECT_EQ(n, 0) << "the target's own choice is replaced";
    EXPECT_EQ(Anzahl<T_Velmar_SysKoppZulProf>(k1), 2) << "the source stays";
}

// General data round trip; the short name is editable only in the internal version with
// construction safety; deleting asks, takes what the system owns and, when the list becomes
// empty, tells the tree.
TEST_F(Couplings, GeneralDataRoundTripAndDeletionToEmpty) {
    Start();
    Oeffne(L"K-1");
    auto* allg = TabView<T_Pac_ALU_FensterKoppBearbeiten>();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(allg->GetEdit(Allg::ID_KURZBEZ)->IsReadOnly());
    EXPECT_TRUE(allg->GetComboBox(Allg::ID_LAGE)->IsReadOnly()) << "the position needs construction safety";
    ASSERT_TRUE(allg->GetEdit(Allg::ID_BEZEICHNUNG)->Type(L"Kopplung neu"));
    ASSERT_TRUE(allg->GetCheckBox(Allg::ID_AKTIV)->Check(false));
    allg->GetEdit(Allg::ID_BEZEICHNUNG)->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    auto rec = T_RecordStore::LoadAs<T_Velmar_SystemeAllg>(WorkSpace(), k1, err);
    EXPECT_EQ(rec->GetBezeichnung(), L"Kopplung neu");
    EXPECT_EQ(rec->GetAktiv(), 0);
    // The general tab saves the whole system, so the two coupling rows are written too and must
    // not be lost when only the designation and the active flag were changed.
    EXPECT_EQ(Kopplungen(k1).size(), 2u) << "the rows are saved with the system as they were";

    TGetSettings().SetBool(L"VERSION", L"TSTINTERN", true);
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // The new settings take effect on the fields only when the access state is set again. State 0
    // opens the fields for editing and state 1 locks them, even with both settings on.
    allg->SetPacWidgetAccessState(0);
    EXPECT_FALSE(allg->GetEdit(Allg::ID_KURZBEZ)->IsReadOnly());
    EXPECT_FALSE(allg->GetComboBox(Allg::ID_LAGE)->IsReadOnly());
    allg->SetPacWidgetAccessState(1);
    EXPECT_TRUE(allg->GetEdit(Allg::ID_KURZBEZ)->IsReadOnly());
    TGetSettings().SetBool(L"VERSION", L"TSTINTERN", false);

    // The result is dropped on purpose: the codes sent so far are cleared away, so the later call
    // returns only those that the deletion has caused.
    TakeMainCodes();
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // The tree, told the list is empty, shows the group's content anew: there is none.
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    // Both systems are deleted in one command and nothing remains in the group. That brings the
    // second message, which a deletion leaving a system behind would not show.
    EXPECT_TRUE(Befehl(Liste(), 1201, {0, 1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Liste()->GetRowCount(), 0);
    EXPECT_EQ(Kopplungen(k1).size(), 0u);
    EXPECT_EQ(Anzahl<T_Velmar_SysKoppZulProf>(k1), 0);
    const auto codes = TakeMainCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), T_LStringW(L"520")), codes.end());
}
}  // namespace

namespace {
// Placement: a profile whose usage permits it in couplings becomes a permitted profile of every
// coupling system of its group, once; the activation switches it by system.
TEST_F(Couplings, PlacedCouplingProfileIsPermittedInEveryCouplingSystemOnce) {
    // Only KP-2 gets a usage that permits it in couplings. RP-1 has none and is the counter-check.
    // KP-2 is also a good choice because the fixture permits it in neither system.
    Insert<T_VelmarBO_ProfilZulVw>([&](auto& r) {
        r.SetProfil(profil[L"KP-2"]);
        r.SetKoppProfsenk(1);
    });
    T_Error err;
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Run twice, because the second pass must find the rows of the first and add none. One row per
    // system is expected below.
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_TRUE(ALU_InTransaction(WorkSpace(), err, [this](IWorkSpace& w, T_Error& e) {
            // Both calls have to return true for the transaction to go through, so a profile
            // without the permission is passed over and is not an error. The 0 is the active state
            // that new rows get.
            return ALU_Platzierung::SchreibeKopplungZeilen(w, profil[L"KP-2"], 0, e) && ALU_Platzierung::SchreibeKopplungZeilen(w, profil[L"RP-1"], 0, e);
        })) << ErrorText(err).ToUtf8();
    }
    auto zeile = [&](const T_ID& sys, const wchar_t* kurz) {
        return T_RecordStore::SelectAs<T_Velmar_SysKoppZulProf>(WorkSpace(), {{T_Velmar_SysKoppZulProf::F_System, sys}, {T_Velmar_SysKoppZulProf::F_Profil, profil[kurz]}}, {}, err);
    };
    for (const T_ID& sys : {k1, k2}) {
        auto rows = zeile(sys, L"KP-2");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front()->GetAktiv(), 0);
        EXPECT_TRUE(zeile(sys, L"RP-1").empty()) << "a profile without the permission is not placed";
    }
    // The state is given per system: K-1 is switched on, while K-2 stays passive.
    ASSERT_TRUE(ALU_Platzierung::UpdateKopplungZulProfileAktiv(WorkSpace(), profil[L"KP-2"], {{k1, 1}, {k2, 0}}, err));
    EXPECT_EQ(zeile(k1, L"KP-2").front()->GetAktiv(), 1);
    EXPECT_EQ(zeile(k2, L"KP-2").front()->GetAktiv(), 0);
    EXPECT_EQ(ALU_Platzierung::GetListeAllerKopplungsSysteme(WorkSpace(), gruppe, err).size(), 2u);
}
}  // namespace

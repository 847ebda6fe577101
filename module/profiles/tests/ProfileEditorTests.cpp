/*
 * Drives the profile editor through its widgets as a user would and compares what the page shows
 * with what the database holds. Tests that open the editor call Start(), or Catalogue() and
 * StartModule() with their own rows written in between. Oeffne() then picks a profile by kind and
 * short name, Exklusiv() takes the edit access and Speichern() saves the page. Answers to dialogs
 * and message boxes are queued through Modal() before the action that raises them, and
 * AllAnswered() afterwards shows that they were used.
 */
#include "platform/testsupport/FaultInjection.h"
#include "module/profiles/tests/ProfileFixture.h"
#include "module/profiles/editor/ProfileKinds.h"
#include "module/profiles/groups/Profilgruppe.h"
#include "platform/settings/UserSettings.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <set>

namespace {

using Strings = std::vector<T_LStringW>;
using namespace ALU_ProfilTabs;

// Short cuts on top of the fixture. Each call fetches the editor and its tab again instead of
// keeping a pointer, and uses them unchecked, so a profile has to be open first.
class ProfileEditor : public ProfileTest {
protected:
    // Tab numbers run from 1 to kAnzahlTabs, both included. The result is a set, so comparing it
    // says nothing about the order in which the container shows the tabs.
    std::set<int> SichtbareTabs() {
        std::set<int> out;
        for (int tab = 1; tab <= kAnzahlTabs; ++tab)
            if (Editor()->GetView()->IstTabSichtbar(tab)) out.insert(tab);
        return out;
    }
    // The list belongs to the general tab of main profiles. In these tests row 0 is the base
    // variant, and the variants that were added follow from row 1.
    T_ListView* Varianten() { return Tab1()->GetVariantenListe(); }
    // The user clicks a button of the general tab of main profiles.
    bool Knopf(int id) { return Tab1()->Get<T_PushButton>(id)->Click(); }
    // The variant dialog, filled with what the user types (empty: left as it is).
    void VarianteDialog(const T_LStringW& kurz, const T_LStringW& bez, bool bestaetigen) {
        // The texts are captured by value because the answer runs only when the dialog opens,
        // after this method has returned; references to temporaries such as L"Anschlag" would
        // dangle by then. The returned value decides whether the dialog is confirmed or cancelled.
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [=](T_DialogWindow& w) {
            if (!kurz.empty()) {
                EXPECT_TRUE(w.Find<T_Edit>(36)->Type(kurz));
            }
            if (!bez.empty()) {
                EXPECT_TRUE(w.Find<T_Edit>(2)->Type(bez));
            }
            return bestaetigen;
        });
    }
    // Keeps the order in which the stored variants are read, so a test can check the stored
    // sequence as well as the names.
    std::vector<T_LStringW> GespeicherteKurzbez(const T_ID& profil) {
        std::vector<T_LStringW> out;
        for (const auto& v : GespeicherteVarianten(profil)) out.push_back(v.GetKurzBez());
        return out;
    }
};

// ---- tabs per kind

TEST_F(ProfileEditor, EveryKindShowsItsTabsAsTheTableSays) {
    // Row index is the kind minus 1: kind 4 reads table[3], the tabs 3, 5, 10, 11, 13, 14 and 16.
    // A new kind needs a row here and a higher limit in the loop below.
    const std::vector<std::set<int>> table = {
        {1, 3, 5, 8, 9, 10, 11, 12, 13}, {2, 3, 4, 6, 8, 9, 10, 11}, {2, 3, 4, 7, 8, 9, 11}, {3, 5, 10, 11, 13, 14, 16},
        {2, 3, 4, 8, 9, 11},             {4, 8, 9, 15},              {2, 4, 8, 9, 10, 11},   {2, 3, 8, 9, 10, 11, 17}};
    // Runs over every tab number and not just the listed ones, so a tab shown in excess fails as
    // well as a missing one. Kind 6 with tab 8 must give true, kind 6 with tab 3 false.
    for (int art = 1; art <= 8; ++art)
        for (int tab = 1; tab <= kAnzahlTabs; ++tab)
            EXPECT_EQ(ZeigtTab(art, tab), table[art - 1].count(tab) == 1) << "kind " << art << " tab " << tab;

    // The first half asks the rule alone, without the module. From here on the running editor has
    // to agree with it, one profile per kind.
    Start();
    const std::pair<int, const wchar_t*> profile[] = {{1, L"HP-100"}, {2, L"GL-10"}, {3, L"DI-20"}, {4, L"BG-1"},
                                                      {5, L"ZP-1"},   {6, L"VK-1"},  {7, L"VB-1"},  {8, L"RL-1"}};
    for (const auto& [art, kurz] : profile) {
        SCOPED_TRACE(art);
        Oeffne(art, kurz);
        std::set<int> erwartet;
        // Tabs whose areas are not built stay hidden.
        for (int tab : table[art - 1])
            if (FindeTab(tab)->create) erwartet.insert(tab);
        EXPECT_EQ(SichtbareTabs(), erwartet);
        // If no listed tab of a kind could be created there would be no visible tab to be active,
        // so the check applies only when something is expected.
        if (!erwartet.empty()) {
            EXPECT_EQ(erwartet.count(Editor()->GetView()->GetAktivenTab()), 1u);
        }
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(3)->GetText(), T_LStringW(kurz));
    }
}

TEST_F(ProfileEditor, HiddenTabsAreReplacedByTheTabOfTheKind) {
    // Kind, tab that was active, tab expected next. A tab the kind has is kept: kind 6 with tab 9
    // stays on 9. Otherwise a substitute is chosen, and it depends on the old tab too: kind 8 goes
    // from 5 to 2 but from 12 to 17. Kinds 0 and 9 lie outside 1 to 8 and give 0.
    struct Case { int art, vorher, danach; };
    const Case cases[] = {{1, 6, 5}, {2, 12, 4}, {6, 3, 15}, {6, 9, 9}, {3, 10, 2}, {7, 3, 2},
                          {8, 5, 2}, {8, 12, 17}, {4, 9, 14}, {1, 1, 1}, {0, 6, 0}, {9, 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(AuswahlTab(c.art, c.vorher), c.danach) << c.art << "/" << c.vorher;
}

TEST_F(ProfileEditor, TabsAreCreatedOnceOnTheFirstOpenedProfile) {
    Start();
    // Nothing is built at the start of the module; the first profile triggers it.
    EXPECT_TRUE(Editor()->GetSubPacs().empty());
    Oeffne(1, L"HP-100");
    size_t n = Editor()->GetSubPacs().size();
    size_t gebaut = 0;
    // The comparison yields a bool that adds 0 or 1, so this counts the tabs that have a create
    // function.
    for (const Tab& t : TabsInAddOrder()) gebaut += t.create != nullptr;
    EXPECT_EQ(n, gebaut);
    // A profile of another kind must reuse the tabs already built. Tab 1 is not among the tabs of
    // kind 2, so the active tab moves to 2; the way back to kind 1 moves it to 1, since kind 1 has
    // no tab 2.
    Oeffne(2, L"GL-10");
    EXPECT_EQ(Editor()->GetSubPacs().size(), n);
    EXPECT_EQ(Editor()->GetView()->GetAktivenTab(), 2);
    Oeffne(1, L"HP-200");
    EXPECT_EQ(Editor()->GetView()->GetAktivenTab(), 1);
}

// Loading a profile from the list shows the wait indicator once, until the profile is in.
TEST_F(ProfileEditor, OpeningAProfileShowsTheWaitIndicatorUntilItIsIn) {
    Start();
    // The list of switches grows over the whole run, so its length is noted first and only the
    // entries added by this opening are compared.
    const size_t vorher = Modal().WaitIndicatorSwitches().size();
    Oeffne(1, L"HP-100");
    const std::vector<bool>& alle = Modal().WaitIndicatorSwitches();
    // Exactly one on and one off. A second load, or an indicator switched on twice, would leave
    // more entries than {true, false}.
    EXPECT_EQ(std::vector<bool>(alle.begin() + static_cast<long>(vorher), alle.end()), (std::vector<bool>{true, false}));
    EXPECT_EQ(T_WaitIndicator::ActiveCount(), 0);
    EXPECT_EQ(Profil().GetProfilbez(), L"HP-100");
}

// A double click in the explorer selects its row and then double-clicks it: the profile is read
// and shown once. Changed elsewhere in between, it is read again.
TEST_F(ProfileEditor, ADoubleClickInTheExplorerReadsAndShowsTheProfileOnce) {
    Start();
    // Another profile is opened first, so that the double click really changes the profile and has
    // something to read.
    Oeffne(1, L"HP-200");
    T_ListView* explorer = Explorer()->GibProfilListe();
    // Counts how often the model has sent a code since ClearSentCodes(). The list is fetched anew
    // on each call, so the lambda can be used again after clearing.
    auto gesendet = [&](const wchar_t* code) {
        const auto& codes = Profil().GetSentCodes();
        return std::count(codes.begin(), codes.end(), T_LStringW(code));
    };
    {
        // Clearing the codes and opening the read log just before the double click keeps the
        // opening of HP-200 out of the counts. The log lives only in this block, so the second
        // part is not measured by it.
        Profil().ClearSentCodes();
        T_ReadLog reads(WorkSpace());
        ASSERT_TRUE(explorer->DoubleClickRow(explorer->FindRowByText(0, L"HP-100")));
        EXPECT_EQ(Profil().GetKurzbez(), L"HP-100");
        EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 100");
        EXPECT_EQ(reads.Rows("ALU_PROFILEALLG"), 1) << "the profile's row, once";
        EXPECT_EQ(reads.Rows("ALU_PROFILVARIANTEN"), 1) << "its one variant, once";
        EXPECT_EQ(gesendet(L"180"), 1) << "the editor is filled once";
    }
    // Another user renames the open profile's designation: the next pick shows it.
    auto other = env->OpenSecondConnection();
    // The change goes through a connection of its own, past the editor's model, which therefore
    // still holds the old designation.
    ASSERT_TRUE(other);
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*other, ids[L"HP-100"], err);
    ASSERT_TRUE(bo);
    bo->Rec().SetBezeichnung(L"Blendrahmen 101");
    ASSERT_TRUE(bo->Update(*other, err));
    Profil().ClearSentCodes();
    // HP-100 is still the open profile here. Skipping the load just because the same row is picked
    // again would leave "Blendrahmen 100" on the page.
    ASSERT_TRUE(explorer->DoubleClickRow(explorer->FindRowByText(0, L"HP-100")));
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 101");
    EXPECT_EQ(gesendet(L"180"), 1);
}

// Giving the access up would leave unsaved changes with no way to save them: a page with changes
// keeps 1214 disabled wherever the focus is, and once saved it is offered again.
TEST_F(ProfileEditor, UnsavedChangesKeepTheAccessWhereverTheFocusIs) {
    Start();
    Exklusiv();
    auto gruppenSeite = [&]() -> T_View_Basis* {
        auto* pac = main->FindSubPac<T_Pac_ALU_Profilgruppe_bearbeiten>();
        return pac ? pac->GetViewBasis() : nullptr;
    };
    // Both steps are functions because the page and its field exist only once the case has run; a
    // pointer taken while the table is built would be too early.
    struct Case {
        const char* what;
        std::function<T_Edit*()> edit;   // opens the page and gives the field to change
        std::function<void()> focus;     // where the user goes next
    };
    const std::vector<Case> cases = {
        {"profile editor, focus in the field", [&] { Oeffne(1, L"HP-200"); return Tab1()->Get<T_Edit>(5); }, [] {}},
        {"profile editor, focus on the explorer list", [&] { Oeffne(1, L"HP-200"); return Tab1()->Get<T_Edit>(5); },
         [&] { Explorer()->GibProfilListe()->SetFocus(); }},
        {"profile-group page, focus on the tree", [&] { Click(10); return gruppenSeite()->Get<T_Edit>(6); },
         [&] { TreeView()->GetTreeView()->SetFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_Edit* field = c.edit();
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        // Appending to the present text makes a real change in every case, even on a field an
        // earlier case has saved: HP-200 goes from "Blendrahmen 200" to "Blendrahmen 200 neu", and
        // the next case adds another " neu".
        ASSERT_TRUE(field->Type(field->GetText() + L" neu"));
        c.focus();
        // Both ways are checked: the command is shown as disabled, and executing it directly is
        // refused as well.
        EXPECT_FALSE(Enabled(1214));
        EXPECT_FALSE(TGetCommandManager().ExecuteCommand(1214));
        EXPECT_TRUE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) << "the access is kept";
        field->SetFocus();
        ASSERT_TRUE(Speichern());
        c.focus();
        EXPECT_TRUE(Enabled(1214)) << "nothing unsaved any more";
    }
}

// ---- stored values that no combo row shows

// A profile whose stored choice has no row, opened after one whose choice has a row: the combo
// selects nothing, and saving another change keeps the stored value (it was once replaced by
// the previous profile's row). Both general tabs, every combo.
// Walks the main-profile general tab's own binding table, so a field added there is covered
// without a new test: without the access nothing takes input; with it exactly the table's
// editable rows do, and what the user typed, ticked or chose is stored and shown again.
TEST_F(ProfileEditor, EveryBoundFieldOfTheGeneralTabFollowsTheAccessAndRoundTrips) {
    Catalogue();
    AddProfil(gr1, L"HP-W", 1);
    StartModule();
    Oeffne(1, L"HP-W");
    T_Pac_View_ALU_HauptProfileBearbAllgemein* tab = Tab1();
    // Stops the test if the tab has no binding table, since the table is dereferenced in the next
    // step.
    ASSERT_TRUE(tab && tab->Bindungen());
    const auto& table = tab->Bindungen()->Table();
    // A row takes part only if its widget exists and is visible. Rows of kind Access are left out
    // here, so neither loop below looks at them.
    auto shown = [&](const T_Binding<T_Pac_Model_ALU_ProfAllg>& b) {
        T_Widget* w = tab->GetWidget(b.id);
        return w && w->IsVisible() && b.kind != T_BindKind::Access;
    };
    for (const auto& b : table)
        if (shown(b)) {
            EXPECT_FALSE(tab->GetWidget(b.id)->AcceptsInput()) << "without the access: " << b.id;
        }

    Exklusiv();
    // Keeps the index of the row together with the expected text, so that after the save the same
    // binding can be used to read the value back.
    std::vector<std::pair<size_t, T_LStringW>> erwartet;  // row, the value as text
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& b = table[i];
        if (!shown(b)) continue;
        // Editable means two things at once: the row's access is not Never, and it has a setter. A
        // row that can only be read must refuse input even with the edit access.
        const bool soll = b.access != T_BindAccess::Never && b.value.set;
        T_Widget* w = tab->GetWidget(b.id);
        EXPECT_EQ(w->AcceptsInput(), soll) << b.id;
        if (!soll) continue;
        switch (b.kind) {
        case T_BindKind::Text:
            // The id is part of the text, so every field gets a value of its own: id 5 gets "W5",
            // id 21 gets "W21". Two rows bound to each other's field would show up as a mismatch.
            ASSERT_TRUE(dynamic_cast<T_Edit*>(w)->Type(L"W" + T_LStringW::Number(static_cast<long long>(b.id))));
            erwartet.push_back({i, L"W" + T_LStringW::Number(static_cast<long long>(b.id))});
            break;
        case T_BindKind::Number:
            // Again a value per field, 40 plus the id: a row with id 27 would get 67. The expected
            // text is made from a double, because the stored value is converted to a double before
            // it is compared.
            ASSERT_TRUE(dynamic_cast<T_Edit*>(w)->Type(T_LStringW::Number(static_cast<long long>(40 + b.id))));
            erwartet.push_back({i, ValueToText(T_Value(static_cast<double>(40 + b.id)))});
            break;
        case T_BindKind::Check: {
            auto* c = dynamic_cast<T_CheckBox*>(w);
            // Takes the opposite of the present state, so the step is a change whatever the
            // profile was stored with.
            const bool neu = !c->IsChecked();
            ASSERT_TRUE(c->Check(neu));
            erwartet.push_back({i, ValueToText(T_Value(neu))});
            break;
        }
        case T_BindKind::Combo: {
            auto* box = dynamic_cast<T_ComboBox*>(w);
            // This continues the outer loop, not the switch: the row adds no expected value and is
            // checked for its access alone.
            if (box->GetEntries().size() < 2) continue;  // nothing else to choose in this catalogue
            // Always picks a row other than the current one: row 1 goes to 0, anything else,
            // including no selection at -1, goes to 1. That is why at least two entries are
            // needed.
            const int neu = box->GetCurrent() == 1 ? 0 : 1;
            ASSERT_TRUE(box->Choose(neu));
            // A combo bound by id is compared as an id and the others as a number, matching the
            // type chosen for the same row after the save.
            erwartet.push_back({i, b.byId ? ValueToText(T_Value(T_ID(box->GetCurrentData()))) : ValueToText(T_Value(box->GetCurrentData()))});
            break;
        }
        // Other kinds have had their access checked above but are not filled in, so they are not
        // part of the round trip.
        default: break;
        }
    }
    // Without this a table with no editable row would pass, having tested nothing.
    EXPECT_FALSE(erwartet.empty());
    ASSERT_TRUE(Speichern());
    Oeffne(1, L"HP-W");
    for (const auto& [i, text] : erwartet) {
        const auto& b = table[i];
        // The type must mirror the switch above. Expected and stored value become text by the same
        // function, so an id converted as a plain number could differ in text though the value is
        // right.
        T_FieldType typ = b.kind == T_BindKind::Text     ? T_FieldType::String
                          : b.kind == T_BindKind::Number ? T_FieldType::Double
                          : b.kind == T_BindKind::Check  ? T_FieldType::Bool
                          : b.byId                       ? T_FieldType::Id
                                                         : T_FieldType::Int64;
        EXPECT_EQ(ValueToText(ALU_ConvertValue(typ, b.value.get(Profil()))), text) << "stored: " << b.id;
    }
    EXPECT_TRUE(Modal().AllAnswered());
}

// Works on pairs of the same kind: the first profile has a choice the combo can show, the second
// has one it cannot.
TEST_F(ProfileEditor, AStoredChoiceWithoutARowSurvivesASave) {
    struct Fall {
        int art;
        const wchar_t* mitZeile;
        const wchar_t* ohneZeile;
        std::vector<int> combos;
    };
    Catalogue();
    const T_ID fehlt(987654);
    for (const wchar_t* k : {L"HP-A", L"HP-B"}) AddProfil(gr1, k, 1);
    for (const wchar_t* k : {L"VB-A", L"VB-B"}) AddProfil(gr1, k, 7);
    // Writes the three choices straight into the stored record, because no user input could select
    // a value that has no row.
    auto setze = [&](const wchar_t* kurz, int optKalk, int einheit, const T_ID& klasse) {
        T_Error err;
        auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[kurz], err);
        ASSERT_TRUE(bo);
        bo->Rec().SetOptimierteKalkulation(optKalk);
        bo->Rec().SetMengeneinheit(einheit);
        bo->Rec().SetProfilgewichtsklasse(klasse);
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    };
    // The profiles ending in A get 1 for the optimised calculation, which has a row; those ending
    // in B get 7, which has none, and a weight class id that must come back unchanged. The
    // quantity unit matters for kind 7 only, so the main profiles just pass 0.
    setze(L"HP-A", 1, 0, T_ID());
    setze(L"HP-B", 7, 0, fehlt);
    setze(L"VB-A", 1, 1, T_ID());
    setze(L"VB-B", 7, 5, fehlt);
    StartModule();
    Exklusiv();
    using T1 = T_Pac_View_ALU_HauptProfileBearbAllgemein;
    using T2 = T_Pac_View_ALU_GlasleisteDichtBearb;
    const Fall faelle[] = {{1, L"HP-A", L"HP-B", {T1::ID_OPTKALK, T1::ID_GEWICHTSKLASSE}},
                           {7, L"VB-A", L"VB-B", {T2::ID_OPTKALK, T2::ID_GEWICHTSKLASSE, T2::ID_MENGENEINHEIT}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        // The order matters: the first profile leaves a selected row in every listed combo, which
        // is just what must not carry over to the next one.
        Oeffne(f.art, f.mitZeile);
        // The two tabs have different classes; casting one side to the common base gives the
        // conditional a single type, to which the other side converts.
        T_ALU_ViewBasis* tab = f.art == 1 ? static_cast<T_ALU_ViewBasis*>(Tab1()) : Tab2();
        for (int id : f.combos) EXPECT_GE(tab->Get<T_ComboBox>(id)->GetCurrent(), 0) << id;
        Oeffne(f.art, f.ohneZeile);
        tab = f.art == 1 ? static_cast<T_ALU_ViewBasis*>(Tab1()) : Tab2();
        // The first entry of the list is the optimised calculation in both cases, the value stored
        // as 7.
        EXPECT_EQ(tab->Get<T_ComboBox>(f.combos[0])->GetCurrent(), -1);
        // Another field is changed so that there is something to save. The combos are left alone,
        // so their stored values have to pass through the save untouched.
        ASSERT_TRUE(tab->Get<T_Edit>(5)->Type(L"nur die Bezeichnung"));
        ASSERT_TRUE(Speichern());
        const T_Velmar_ProfileAllg rec = Gespeichert(ids[f.ohneZeile]);
        EXPECT_EQ(rec.GetBezeichnung(), L"nur die Bezeichnung");
        EXPECT_EQ(rec.GetOptimierteKalkulation(), 7);
        EXPECT_EQ(rec.GetProfilgewichtsklasse(), fehlt);
        if (f.art == 7) {
            EXPECT_EQ(rec.GetMengeneinheit(), 5);
        }
    }
}

// ---- general data of main profiles

// The type number field accepts what its validator reads as a whole number; that number is
// what is stored (a "1,0" the field took was once stored as 0).
TEST_F(ProfileEditor, TypeNumberIsStoredAsTheFieldReadsIt) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // The comma is read as a decimal separator, so the text stands for the whole number 1 and not
    // for 0 or 10.
    ASSERT_TRUE(Tab1()->Get<T_Edit>(27)->Type(L"1,0"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetTypNr(), 1);
}

// The stored picture is shown from a file in the user's private folder; without that folder it
// is not shown, and no file appears in the current folder.
TEST_F(ProfileEditor, ThePictureIsShownFromThePrivateFolderOnly) {
    Catalogue();
    const X_Blob picture = {0x89, 'P', 'N', 'G', 1, 2, 3};
    {
        T_Error err;
        auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-200"], err);
        ASSERT_NE(bo, nullptr);
        bo->Rec().SetT3PictureBlob(picture);
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    }
    StartModule();
    // An empty folder of its own becomes the current one. Any file written by a relative path
    // would land here and be found by the is_empty check.
    const std::filesystem::path here = env->Folder() / "cwd";
    std::filesystem::create_directories(here);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(here);
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied before the first setenv, since that call may invalidate the text getenv
    // returned. The old pointer is used later only to tell whether the variable was set at all.
    const std::string keptRuntime = oldRuntime ? oldRuntime : "";
    struct Case { const char* name; bool folderUsable; };
    for (Case c : {Case{"the private folder is there", true}, Case{"its name is taken by a file", false}}) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path runtime = env->Folder() / (std::string("run-") + (c.folderUsable ? "ok" : "blocked"));
        std::filesystem::create_directories(runtime);
        // Puts an ordinary file where the private folder would have to be, so the folder cannot be
        // created under that name. The temporary stream is closed at the end of the statement,
        // before the profile is opened.
        if (!c.folderUsable) std::ofstream(runtime / ("pexum-" + std::to_string(getuid()))) << "not a folder";
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // In the second pass HP-200 is still open from the first. Going to HP-100 and back makes
        // the editor show the picture anew with the runtime folder set just now.
        Oeffne(1, L"HP-100");
        Oeffne(1, L"HP-200");
        T_LStringW shown = Tab1()->Get<T_PictureViewer>(T_Pac_View_ALU_HauptProfileBearbAllgemein::ID_BILD)->GetPicture();
        if (c.folderUsable) {
            std::filesystem::path file(shown.ToUtf8());
            EXPECT_EQ(file.parent_path(), runtime / ("pexum-" + std::to_string(getuid())));
            // Read in binary and compared byte for byte with the stored picture, so a file that
            // exists but is cut short or converted fails too.
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(picture.begin(), picture.end()));
        } else {
            EXPECT_TRUE(shown.empty()) << shown.ToUtf8();
        }
        EXPECT_TRUE(std::filesystem::is_empty(here)) << "nothing is written to the current folder";
    }
    // The environment and the current folder belong to the whole process, so both are put back for
    // the tests that follow. A variable that was unset before is removed, not left empty.
    if (oldRuntime) setenv("XDG_RUNTIME_DIR", keptRuntime.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::current_path(before);
}

TEST_F(ProfileEditor, MainProfileGeneralDataIsSavedAndShownAgain) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    auto* tab = Tab1();
    // The short name cannot be typed on the tab itself; the designation and the fields below can.
    EXPECT_TRUE(tab->Get<T_Edit>(3)->IsReadOnly());
    ASSERT_TRUE(tab->Get<T_Edit>(5)->Type(L"Blendrahmen 200 neu"));
    ASSERT_TRUE(tab->Get<T_Edit>(21)->Type(L"online"));
    ASSERT_TRUE(tab->Get<T_Edit>(23)->Type(L"K7"));
    ASSERT_TRUE(tab->Get<T_Edit>(27)->Type(L"42"));
    ASSERT_TRUE(tab->Get<T_CheckBox>(15)->Check(false));
    ASSERT_TRUE(tab->Get<T_ComboBox>(32)->Choose(1));
    ASSERT_TRUE(Enabled(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_FALSE(Enabled(1214)) << "the edit access stays while changes are open";
    ASSERT_TRUE(Speichern());
    EXPECT_FALSE(Enabled(T_CommandManager::CMD_SAVE_PAGE));

    // Read from the database and not from the model. The check box comes back as a number, 0 for
    // not ticked, and the second combo row as 1.
    T_Velmar_ProfileAllg rec = Gespeichert(ids[L"HP-200"]);
    EXPECT_EQ(rec.GetBezeichnung(), L"Blendrahmen 200 neu");
    EXPECT_EQ(rec.GetOnline(), L"online");
    EXPECT_EQ(rec.GetKennung(), L"K7");
    EXPECT_EQ(rec.GetTypNr(), 42);
    EXPECT_EQ(rec.GetAktiv(), 0);
    EXPECT_EQ(rec.GetOptimierteKalkulation(), 1);

    // Another profile and back: the stored values are shown.
    Oeffne(1, L"HP-100");
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 100");
    Oeffne(1, L"HP-200");
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 200 neu");
    EXPECT_EQ(Tab1()->Get<T_Edit>(27)->GetText(), L"42");
    EXPECT_FALSE(Tab1()->Get<T_CheckBox>(15)->IsChecked());
    EXPECT_EQ(Tab1()->Get<T_ComboBox>(32)->GetCurrentData(), 1);
}

// Another connection (another workspace on the same file) changes the profile while the
// editor shows it. A save writes only what the user changed: the other connection's change of
// another field stays, also after the access was given up and taken again; a change of the
// same field refuses the save with a message naming the profile, overwrites nothing, and the
// page is read again when the user asks for it.
TEST_F(ProfileEditor, ASaveKeepsAnotherConnectionsChangeAndRefusesTheSameField) {
    Start();
    auto second = env->OpenSecondConnection();
    ASSERT_TRUE(second);
    const T_ID hp = ids[L"HP-200"];
    // Loads, changes and writes the record in a transaction on the second connection, reporting
    // failure if the record is not found. An ASSERT in here leaves only this lambda, not the test
    // that calls it.
    auto anderswo = [&](const std::function<void(T_Velmar_ProfileAllg&)>& set) {
        T_Error err;
        ASSERT_TRUE(ALU_InTransaction(*second, err, [&](IWorkSpace& w, T_Error& e) {
            auto rec = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(w, hp, e);
            if (!rec) return false;
            set(*rec);
            return T_RecordStore::Update(w, *rec, e);
        }));
    };
    Oeffne(1, L"HP-200");
    // The command toggles the access: executed here it takes it, further down once more it gives
    // it up, and a third time it takes it again.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1214));
    ASSERT_TRUE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());

    // Different fields: both stay.
    anderswo([](T_Velmar_ProfileAllg& r) { r.SetOnline(L"von dort"); });
    // The editor's copy of the record still has the old online text. Writing the whole record back
    // would wipe out "von dort"; writing just the changed designation keeps it.
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"von hier"));
    Speichern();
    EXPECT_EQ(Gespeichert(hp).GetBezeichnung(), L"von hier");
    EXPECT_EQ(Gespeichert(hp).GetOnline(), L"von dort");
    EXPECT_FALSE(Enabled(T_CommandManager::CMD_SAVE_PAGE));

    // The same field: refused, the page kept until the user asks to read it again.
    anderswo([](T_Velmar_ProfileAllg& r) { r.SetBezeichnung(L"dort geändert"); });
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"hier geändert"));
    // No means the user wants to keep the page: the typed text remains, the database keeps the
    // other connection's text and the page can still be saved. The next attempt meets the same
    // conflict, this time answered with Yes.
    Modal().AnswerMessage(L"ALU_MSG_DATENSATZ_GEAENDERT", T_MessageBox::ResNo);
    Speichern();
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_FALSE(Modal().Messages().empty());
    EXPECT_NE(Modal().Messages().back().text.ToUtf8().find("HP-200"), std::string::npos) << "the profile is named";
    EXPECT_EQ(Gespeichert(hp).GetBezeichnung(), L"dort geändert");
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"hier geändert");
    EXPECT_TRUE(Enabled(T_CommandManager::CMD_SAVE_PAGE));
    Modal().AnswerMessage(L"ALU_MSG_DATENSATZ_GEAENDERT", T_MessageBox::ResYes);
    Speichern();
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(hp).GetBezeichnung(), L"dort geändert");
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"dort geändert") << "read again";
    EXPECT_FALSE(Enabled(T_CommandManager::CMD_SAVE_PAGE));

    // The access given up and taken again: what the other connection changed meanwhile stays.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1214));
    ASSERT_FALSE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
    anderswo([](T_Velmar_ProfileAllg& r) { r.SetKennung(L"K-dort"); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1214));
    // The other connection changed a third field while the access was given up. Saving the
    // designation now must not write back the older values the editor loaded before.
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"wieder hier"));
    Speichern();
    EXPECT_EQ(Gespeichert(hp).GetBezeichnung(), L"wieder hier");
    EXPECT_EQ(Gespeichert(hp).GetKennung(), L"K-dort");
    EXPECT_EQ(Gespeichert(hp).GetOnline(), L"von dort");
}

// A variant another connection deleted while the editor lists it: a save of the general tab
// does not bring it back. It is refused as that connection's change, nothing is written, and
// read again on Yes the tab lists the variants as stored.
TEST_F(ProfileEditor, AVariantDeletedElsewhereIsNotInsertedAgainByASave) {
    Start();
    auto second = env->OpenSecondConnection();
    ASSERT_TRUE(second);
    const T_ID hp = ids[L"HP-200"];
    // Stored before the profile is opened, so that the editor lists the variant and holds it in
    // its model.
    const T_ID extra = AddVariante(hp, 5, 7, L"HP-200-X");
    // The expected state is worked out from what is stored, less the extra variant. The list on
    // the page must therefore have one row more than this until it is read again.
    std::vector<T_LStringW> ohne = GespeicherteKurzbez(hp);
    ohne.erase(std::find(ohne.begin(), ohne.end(), T_LStringW(L"HP-200-X")));
    Oeffne(1, L"HP-200");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1214));
    const int zeilen = Varianten()->GetRowCount();
    ASSERT_EQ(zeilen, static_cast<int>(ohne.size()) + 1);
    T_Error err;
    ASSERT_TRUE(ALU_InTransaction(*second, err, [&](IWorkSpace& w, T_Error& e) {
        return ALU_DeleteWithOwned(w, T_Velmar_ProfilVarianten::StaticDef(), extra, e);
    })) << ErrorText(err).ToUtf8();

    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"von hier"));
    // Taken after the foreign deletion and after the typing, so any difference from here on can
    // come only from the save.
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerMessage(L"ALU_MSG_DATENSATZ_GEAENDERT", T_MessageBox::ResYes);
    Speichern();
    EXPECT_TRUE(Modal().AllAnswered());
    // Compared inside EXPECT_TRUE so that a failure prints the short message instead of two
    // complete dumps of the database.
    EXPECT_TRUE(DatabaseContent(WorkSpace()) == vorher) << "the refused save wrote something";
    EXPECT_EQ(GespeicherteKurzbez(hp), ohne) << "the deleted variant did not come back";
    EXPECT_EQ(Varianten()->GetRowCount(), zeilen - 1) << "read again";
    // Reading the page again also drops the typed text: the designation is back to the stored one.
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 200");
    EXPECT_FALSE(Enabled(T_CommandManager::CMD_SAVE_PAGE));
}

TEST_F(ProfileEditor, FieldsAreReadOnlyWithoutTheEditAccess) {
    Start();
    Oeffne(1, L"HP-200");
    // Type() reports whether the field took the input, so false here and true after Exklusiv() is
    // the whole difference the access makes.
    EXPECT_FALSE(Tab1()->Get<T_Edit>(5)->Type(L"x"));
    EXPECT_FALSE(Enabled(1206));
    EXPECT_FALSE(Enabled(1207));
    Exklusiv();
    EXPECT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"x"));
}

TEST_F(ProfileEditor, TypeNumberRefusesWhatIsNoNumber) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // The queued answer confirms the message about invalid input. The refused text does not stay
    // in the field, which shows its earlier value 0 again.
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    EXPECT_FALSE(Tab1()->Get<T_Edit>(27)->Type(L"zwölf"));
    EXPECT_EQ(Tab1()->Get<T_Edit>(27)->GetText(), L"0");
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ProfileEditor, UnsavedChangesAreAskedForBeforeAnotherProfileComesIn) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    T_ListView* explorer = Explorer()->GibProfilListe();
    int hp100 = explorer->FindRowByText(0, L"HP-100");

    // With No the change is dropped and the other profile comes in; HP-200 keeps its stored
    // designation.
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"verworfen"));
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResNo);
    ASSERT_TRUE(explorer->SelectRows({hp100}));
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-100");
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetBezeichnung(), L"Blendrahmen 200");

    // With Yes the change has to reach the profile being left, HP-100, and not HP-200, which is
    // coming in.
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"behalten"));
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResYes);
    ASSERT_TRUE(explorer->SelectRows({explorer->FindRowByText(0, L"HP-200")}));
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-200");
    EXPECT_EQ(Gespeichert(ids[L"HP-100"]).GetBezeichnung(), L"behalten");
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ProfileEditor, LeavingATabWithChangesAsksAndAChangeAnnouncesItself) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
    // The container counts its pages in its own way, so the position of tab 3 is looked up from
    // its page rather than assumed to be 3.
    int verwendung = tabs->TabOfPage(Editor()->GetView()->GetTabBaseWidget(3));
    ASSERT_FALSE(tabs->IsTabHidden(verwendung));
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"vor dem Wechsel"));
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResYes);
    // Cleared right before the switch, so that a code 183 found afterwards belongs to this save
    // and not to the loading of the profile.
    Profil().ClearSentCodes();
    ASSERT_TRUE(tabs->ChooseTab(verwendung));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Editor()->GetView()->GetAktivenTab(), 3);
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetBezeichnung(), L"vor dem Wechsel");
    auto codes = Profil().GetSentCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), L"183"), codes.end());
}

// ---- refused saves

TEST_F(ProfileEditor, ShortNameOfAnotherProfileIsRefusedAndNothingChanges) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // The dialog works on the selected variant, so the row has to be selected before the button is
    // clicked.
    ASSERT_TRUE(Varianten()->SelectRows({0}));
    // The base variant names the profile: its short name is the profile's and read-only here, so
    // another profile's name cannot come in through it.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(36)->IsReadOnly());
        EXPECT_FALSE(w.Find<T_Edit>(36)->Type(L"hp-100"));
        return false;
    });
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetKurzbezeichnung(), L"HP-200");
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-200") << "a cancelled dialog leaves the model as it was";
    EXPECT_FALSE(Tab1()->IsContentChanged());
}

TEST_F(ProfileEditor, EmptyShortNameIsRefused) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    ASSERT_TRUE(Varianten()->SelectRows({0}));
    // Type() returns false for the refused blanks, and its negation then confirms the dialog. The
    // short name must survive even a confirmed dialog, not just a cancelled one.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) { return !w.Find<T_Edit>(36)->Type(L"   "); });
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetKurzbezeichnung(), L"HP-200");
}

TEST_F(ProfileEditor, TheBaseVariantKeepsTheProfilesShortNameAndEditsItsDesignation) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    ASSERT_TRUE(Varianten()->SelectRows({0}));
    // The base variant's short name is the profile's: read-only in its dialog; the designation is
    // edited there and written with the profile.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(36)->IsReadOnly());
        EXPECT_FALSE(w.Find<T_Edit>(36)->Type(L"HP-300"));
        EXPECT_TRUE(w.Find<T_Edit>(2)->Type(L"Blendrahmen 300"));
        return true;
    });
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    // Confirming changed the designation alone; the short name is the same in the database and on
    // the tab. The designation is checked in the database after the save below.
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetKurzbezeichnung(), L"HP-200");
    EXPECT_EQ(Tab1()->Get<T_Edit>(3)->GetText(), L"HP-200");
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Spalte(Explorer()->GibProfilListe()), (Strings{L"HP-100", L"HP-200"}));
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetBezeichnung(), L"Blendrahmen 300");
}

TEST_F(ProfileEditor, ShortNameInSmallLettersIsNoRenameOnEverySave) {
    Catalogue();
    // The short name is stored in small letters. Were it compared with a capitalised form of
    // itself, every save would look like a rename.
    AddProfil(gr1, L"hp-klein", 1);
    StartModule();
    Exklusiv();
    Oeffne(1, L"hp-klein");
    ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(L"klein"));
    // A rename would show in two places: the code PROFIL among those sent, and an entry in the
    // list of renames. Clearing first leaves only what the save sends.
    Profil().ClearSentCodes();
    ASSERT_TRUE(Speichern());
    auto codes = Profil().GetSentCodes();
    EXPECT_EQ(std::find(codes.begin(), codes.end(), L"PROFIL"), codes.end());
    EXPECT_TRUE(Profil().GetUmbenennungen().empty());
    EXPECT_EQ(Gespeichert(ids[L"hp-klein"]).GetBezeichnung(), L"klein");
}

// ---- variants

TEST_F(ProfileEditor, NewVariantIsWrittenAndACancelledOneLeavesNothing) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200"}));
    // Both fields are filled and the dialog is then cancelled, so neither the list nor the
    // database may know the variant.
    VarianteDialog(L"HP-200-A", L"Anschlag", false);
    ASSERT_TRUE(Knopf(6));
    EXPECT_EQ(Varianten()->GetRowCount(), 1);
    EXPECT_EQ(GespeicherteKurzbez(ids[L"HP-200"]), (Strings{L"HP-200"}));

    VarianteDialog(L"HP-200-A", L"Anschlag", true);
    ASSERT_TRUE(Knopf(6));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"HP-200-A"}));
    EXPECT_EQ(Varianten()->GetSelection(), (std::vector<int>{1}));
    EXPECT_EQ(GespeicherteKurzbez(ids[L"HP-200"]), (Strings{L"HP-200", L"HP-200-A"}));
    EXPECT_EQ(GespeicherteVarianten(ids[L"HP-200"]).at(1).GetVariantenNummer(), 1);
    // The new variant is already in the database, yet the page still counts as changed, so the
    // user can still save or reject it as a whole.
    EXPECT_TRUE(Tab1()->IsContentChanged());
}

TEST_F(ProfileEditor, DuplicateHasNoShortNameANewNumberAndTheSourcesConditions) {
    Catalogue();
    T_VelmarBO_BedingungAttribut attr;
    attr.Rec().SetProfilgruppe(gr1);
    attr.Rec().SetAttribut(L"Farbe");
    T_Error err;
    ASSERT_TRUE(attr.Insert(WorkSpace(), err));
    T_ID basis = GespeicherteVarianten(ids[L"HP-200"]).at(0).GetID();
    T_VelmarBO_ProfilVarBedingung b;
    b.Rec().SetVariante(basis);
    // A condition refers to its attribute by the attribute's id written as decimal text, not by
    // its name.
    b.Rec().SetAttributKey(T_LStringW::Number(static_cast<long long>(attr.GetKid().GetValue())));
    b.Rec().SetOperator(1);
    b.Rec().SetSystemWert(L"RAL9016");
    ASSERT_TRUE(b.Insert(WorkSpace(), err));
    StartModule();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // One column per condition of the base variant comes first.
    EXPECT_EQ(Varianten()->GetColumns().at(0).caption, L"Farbe");
    // The condition column shows the operator and the value together; operator 1 appears as "<>".
    EXPECT_EQ(Varianten()->GetRow(0).GetColumnText(0), L"<> RAL9016");

    ASSERT_TRUE(Varianten()->SelectRows({0}));
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(36)->GetText(), L"");
        return w.Find<T_Edit>(36)->Type(L"HP-200-D");
    });
    ASSERT_TRUE(Knopf(7));
    ASSERT_EQ(Varianten()->GetRowCount(), 2);
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(0), L"<> RAL9016");
    // The condition takes column 0, so the short name moves to column 1 here. Without conditions
    // it is in column 0, as the other tests expect.
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(1), L"HP-200-D");
    auto stored = GespeicherteVarianten(ids[L"HP-200"]);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].GetVariantenNummer(), 1);
    EXPECT_NE(stored[1].GetID(), stored[0].GetID());
    // The copied variant must own a condition row of its own with the same value. A shared row
    // would tie the two variants together when one is edited or deleted.
    auto conditions = T_VelmarBO_ProfilVarBedingung::Select(WorkSpace(), {{"Variante", stored[1].GetID()}}, {}, err);
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0]->GetRecord().GetSystemWert(), L"RAL9016");
    EXPECT_NE(conditions[0]->GetKid(), b.GetKid());
}

TEST_F(ProfileEditor, ChosenConditionsFollowInEveryVariantAndKeepTheirValues) {
    Catalogue();
    T_Error err;
    auto attribut = [&](const wchar_t* text) {
        T_VelmarBO_BedingungAttribut a;
        a.Rec().SetProfilgruppe(gr1);
        a.Rec().SetAttribut(text);
        EXPECT_TRUE(a.Insert(WorkSpace(), err));
        return T_LStringW::Number(static_cast<long long>(a.GetKid().GetValue()));
    };
    T_LStringW farbe = attribut(L"Farbe");
    attribut(L"Glas");
    auto bedingung = [&](const T_ID& variante, const T_LStringW& key, const wchar_t* wert) {
        T_VelmarBO_ProfilVarBedingung b;
        b.Rec().SetVariante(variante);
        b.Rec().SetAttributKey(key);
        b.Rec().SetOperator(2);
        b.Rec().SetSystemWert(wert);
        EXPECT_TRUE(b.Insert(WorkSpace(), err));
    };
    // Base variant and variant A carry the same attribute with different values, so a mix-up
    // between variants would be visible. The second attribute is used by neither and is the only
    // one left to choose.
    bedingung(GespeicherteVarianten(ids[L"HP-200"]).at(0).GetID(), farbe, L"WEISS");
    bedingung(AddVariante(ids[L"HP-200"], 1, 1, L"A"), farbe, L"GRAU");
    StartModule();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // The dialog is registered under a name of two parts joined by the character 0x1F; the answer
    // is found only if the key is built the same way.
    const T_LStringW key = T_LStringW(L"PRFI_CHOOSE") + L'\x1F' + L"_BEDINGUNG";
    Modal().AnswerDialog(key, [](T_DialogWindow& w) {
        T_ListView* pool = w.Find<T_ListView>(1);
        EXPECT_EQ(pool->GetRowCount(), 1) << "Farbe is chosen already";
        EXPECT_TRUE(pool->SelectRows({0}));
        // Button 3 moves the selected row from the pool in list 1 to the chosen set in list 2;
        // button 4 further down goes the other way.
        EXPECT_TRUE(w.Find<T_PushButton>(3)->Click());
        return true;
    });
    ASSERT_TRUE(Knopf(19));
    EXPECT_EQ(Varianten()->GetColumns().at(0).caption, L"Farbe");
    EXPECT_EQ(Varianten()->GetColumns().at(1).caption, L"Glas");
    EXPECT_EQ(Varianten()->GetRow(0).GetColumnText(0), L"< WEISS");
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(0), L"< GRAU");
    // A condition chosen for the page appears in every variant, here with the operator "=" and no
    // value yet, hence the text with a trailing blank.
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(1), L"= ");
    ASSERT_TRUE(Speichern());
    auto a = GespeicherteVarianten(ids[L"HP-200"]).at(1).GetID();
    // The added condition is stored for variant A beside the one it had, although nobody entered a
    // value for it.
    EXPECT_EQ(T_VelmarBO_ProfilVarBedingung::Select(WorkSpace(), {{"Variante", a}}, {}, err).size(), 2u);

    // Farbe taken out: it goes from every variant with its values.
    Modal().AnswerDialog(key, [](T_DialogWindow& w) {
        T_ListView* set = w.Find<T_ListView>(2);
        EXPECT_TRUE(set->SelectRows({set->FindRowByText(0, L"Farbe")}));
        EXPECT_TRUE(w.Find<T_PushButton>(4)->Click());
        return true;
    });
    ASSERT_TRUE(Knopf(19));
    ASSERT_EQ(Varianten()->GetColumns().at(0).caption, L"Glas");
    EXPECT_EQ(Varianten()->GetColumns().size(), 5u) << "one condition column and the four of the variant";
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(0), L"= ");
    // A cancelled chooser changes nothing.
    Modal().AnswerDialog(key, [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Knopf(19));
    EXPECT_EQ(Varianten()->GetColumns().at(0).caption, L"Glas");
}

TEST_F(ProfileEditor, VariantsMoveButNeverOntoTheBaseVariant) {
    Catalogue();
    AddVariante(ids[L"HP-200"], 1, 1, L"A");
    AddVariante(ids[L"HP-200"], 2, 2, L"B");
    StartModule();
    Exklusiv();
    Oeffne(1, L"HP-200");
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"A", L"B"}));
    struct Case { int row; bool hoch, runter, loeschen; };
    // Row 0 is the base variant: it neither moves nor can be deleted. Row 1 may not go up, since
    // it would take the base's place, and row 2 is the last and may not go down.
    const Case cases[] = {{0, false, false, false}, {1, false, true, true}, {2, true, false, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Varianten()->SelectRows({c.row}));
        EXPECT_EQ(Enabled(1203), c.hoch) << c.row;
        EXPECT_EQ(Enabled(1204), c.runter) << c.row;
        EXPECT_EQ(Enabled(1207), c.loeschen) << c.row;
        EXPECT_TRUE(Enabled(1202));
        EXPECT_TRUE(Enabled(1288));
    }
    ASSERT_TRUE(Varianten()->SelectRows({2}));
    // Button 10 moves the row up and button 11 moves it down. The selection goes along with the
    // variant, so the clicks that follow all move B without a new selection.
    ASSERT_TRUE(Knopf(10));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"B", L"A"}));
    EXPECT_EQ(Varianten()->GetSelection(), (std::vector<int>{1}));
    EXPECT_FALSE(Enabled(1203));
    ASSERT_TRUE(Knopf(11));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"A", L"B"}));
    // The order is stored with the page.
    ASSERT_TRUE(Knopf(10));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteKurzbez(ids[L"HP-200"]), (Strings{L"HP-200", L"B", L"A"}));
}

TEST_F(ProfileEditor, DeletingVariantsAsksSkipsTheBaseAndWrites) {
    Catalogue();
    AddVariante(ids[L"HP-200"], 1, 1, L"A");
    AddVariante(ids[L"HP-200"], 2, 2, L"B");
    AddVariante(ids[L"HP-200"], 3, 3, L"C");
    StartModule();
    Exklusiv();
    Oeffne(1, L"HP-200");
    ASSERT_TRUE(Varianten()->SelectRows({1, 2}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    ASSERT_TRUE(Knopf(9));
    EXPECT_EQ(Varianten()->GetRowCount(), 4);

    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Knopf(9));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"C"}));
    // After A and B are gone C has moved up from row 3 to row 1, and the selection settles there
    // rather than on the base variant.
    EXPECT_EQ(Varianten()->GetSelection(), (std::vector<int>{1}));
    // The deletion is in the database as soon as it is confirmed, without a save of the page.
    EXPECT_EQ(GespeicherteKurzbez(ids[L"HP-200"]), (Strings{L"HP-200", L"C"}));

    // Rejecting the page brings the deleted variants back, in the database too.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"A", L"B", L"C"}));
    EXPECT_EQ(GespeicherteKurzbez(ids[L"HP-200"]), (Strings{L"HP-200", L"A", L"B", L"C"}));
}

TEST_F(ProfileEditor, EditingAVariantChangesItsRow) {
    Catalogue();
    AddVariante(ids[L"HP-200"], 1, 1, L"A");
    StartModule();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // A double click on a row edits it; a stored variant keeps its short name.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(36)->Type(L"A2"));
        return w.Find<T_Edit>(2)->Type(L"geändert");
    });
    ASSERT_TRUE(Varianten()->DoubleClickRow(1));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(0), L"A");
    EXPECT_EQ(Varianten()->GetRow(1).GetColumnText(1), L"geändert");
    EXPECT_EQ(GespeicherteKurzbez(ids[L"HP-200"]), (Strings{L"HP-200", L"A"}));
}

// The variant dialog holds its variant by key. Another page's save reloads the profile under
// the open dialog and the variants come back in another order: confirming changes the variant
// the dialog was opened on, cancelling leaves it as it was.
TEST_F(ProfileEditor, AReloadUnderTheOpenVariantDialogKeepsItsVariant) {
    Catalogue();
    const T_ID a = AddVariante(ids[L"HP-200"], 1, 1, L"A");
    const T_ID b = AddVariante(ids[L"HP-200"], 2, 2, L"B");
    StartModule();
    Exklusiv();
    Oeffne(1, L"HP-200");
    // Swaps the order numbers of A and B in the database and reloads the model, as a save on
    // another page would. It is called from inside the dialog's answer, so the dialog is open
    // while this happens.
    auto tauscheInDerDatenbank = [&] {
        T_Error err;
        auto va = T_VelmarBO_ProfilVarianten::Load(WorkSpace(), a, err);
        auto vb = T_VelmarBO_ProfilVarianten::Load(WorkSpace(), b, err);
        ASSERT_TRUE(va && vb);
        const int ra = va->GetRecord().GetReihenfolge();
        va->Rec().SetReihenfolge(vb->GetRecord().GetReihenfolge());
        vb->Rec().SetReihenfolge(ra);
        ASSERT_TRUE(va->Update(WorkSpace(), err) && vb->Update(WorkSpace(), err));
        ASSERT_TRUE(Profil().ReloadData());
    };
    // The confirming pass has to come first: it stores "B2", and the cancelling pass types "B3"
    // and expects "B2" to be there still.
    for (bool bestaetigen : {true, false}) {
        SCOPED_TRACE(bestaetigen);
        // Looked up by text in each pass, because the swap moves the row: B starts in row 2 and is
        // in row 1 after the first pass.
        const int zeileB = Varianten()->FindRowByText(0, L"B");
        ASSERT_GE(zeileB, 1);
        // A stored variant keeps its short name; the designation is what the user changes.
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow& w) {
            // In the first pass B is opened from row 2 and the swap puts A there. A dialog that
            // remembered the position would now write the designation into A.
            tauscheInDerDatenbank();
            EXPECT_TRUE(w.Find<T_Edit>(36)->IsReadOnly());
            EXPECT_TRUE(w.Find<T_Edit>(2)->Type(bestaetigen ? L"B2" : L"B3"));
            return bestaetigen;
        });
        ASSERT_TRUE(Varianten()->SelectRows({zeileB}));
        ASSERT_TRUE(Varianten()->DoubleClickRow(zeileB));
        EXPECT_TRUE(Modal().AllAnswered());
        T_Error err;
        EXPECT_EQ(T_VelmarBO_ProfilVarianten::Load(WorkSpace(), b, err)->GetRecord().GetBezeichnung(), L"B2");
        EXPECT_NE(T_VelmarBO_ProfilVarianten::Load(WorkSpace(), a, err)->GetRecord().GetBezeichnung(), L"B2");
        // The model is checked through the variant's id as well, so the list in memory and the
        // database have to agree on which variant changed.
        EXPECT_EQ(Profil().GetListeProfilVarianten().GetAt(Profil().GetListeProfilVarianten().IndexOf(b))->GetBezeichnung(), L"B2");
    }
}

TEST_F(ProfileEditor, ProfileWithoutBaseVariantOpensAndGetsOneOnSave) {
    Catalogue();
    // The last argument leaves the profile without a stored base variant, a state the editor must
    // be able to open.
    T_ID ohne = AddProfil(gr1, L"GL-OHNE", 2, L"ohne Basis", true);
    T_ID hpOhne = AddProfil(gr1, L"HP-OHNE", 1, L"ohne Basis", true);
    StartModule();
    Exklusiv();
    Oeffne(2, L"GL-OHNE");
    // The order code lives in the base variant. With none stored the field is simply empty, and
    // the first save with a code creates the variant that holds it.
    EXPECT_EQ(Tab2()->Get<T_Edit>(20)->GetText(), L"");
    ASSERT_TRUE(Tab2()->Get<T_Edit>(20)->Type(L"B-1"));
    ASSERT_TRUE(Speichern());
    auto stored = GespeicherteVarianten(ohne);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetBestellcode(), L"B-1");

    Oeffne(1, L"HP-OHNE");
    // The list shows a base variant under the profile's short name, but it exists only in memory
    // until the page is saved.
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-OHNE"}));
    EXPECT_TRUE(GespeicherteVarianten(hpOhne).empty()) << "opening writes nothing";
}

// ---- simple profiles

TEST_F(ProfileEditor, SimpleProfileKeepsCodesAndPrintTextInItsBaseVariant) {
    Start();
    Exklusiv();
    Oeffne(3, L"DI-20");
    auto* tab = Tab2();
    EXPECT_TRUE(tab->Get<T_ComboBox>(17)->IsVisible());
    EXPECT_FALSE(tab->Get<T_ComboBox>(28)->IsVisible()) << "a seal shows no quantity unit";
    EXPECT_FALSE(tab->Get<T_CheckBox>(30)->IsVisible());
    ASSERT_TRUE(tab->Get<T_Edit>(5)->Type(L"Dichtung neu"));
    ASSERT_TRUE(tab->Get<T_Edit>(20)->Type(L"BC-20"));
    ASSERT_TRUE(tab->Get<T_Edit>(22)->Type(L"4006381333931"));
    ASSERT_TRUE(tab->Get<T_MultilanguageRTF>(24)->Type(L"Dichtung grau"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Gespeichert(ids[L"DI-20"]).GetBezeichnung(), L"Dichtung neu");
    // Order code, EAN and print text belong to the base variant, while the designation belongs to
    // the profile; one save has to write both records.
    auto basis = GespeicherteVarianten(ids[L"DI-20"]).at(0);
    EXPECT_EQ(basis.GetBestellcode(), L"BC-20");
    EXPECT_EQ(basis.GetEANcode(), L"4006381333931");
    T_MultiLanguageRTFText text;
    // The stored print text holds its languages together, so it has to be unpacked before the
    // German text can be compared.
    ASSERT_TRUE(text.SetFromMultiLanguageText(basis.GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Dichtung grau");

    // Both kinds use the same tab, so GL-10 overwrites its fields first; what is shown afterwards
    // comes from the stored variant.
    Oeffne(2, L"GL-10");
    Oeffne(3, L"DI-20");
    EXPECT_EQ(Tab2()->Get<T_MultilanguageRTF>(24)->GetText(), L"Dichtung grau");
    EXPECT_EQ(Tab2()->Get<T_Edit>(20)->GetText(), L"BC-20");
}

// The base variant's fields of a simple profile: without the exclusive access each is
// read-only; with it, a typed field reaches the base variant, the print text only in the
// user's language (another language's text stays), and what was not typed stays as stored.
TEST_F(ProfileEditor, SimpleProfilesBaseVariantFieldsFollowTheAccessAndKeepWhatWasNotTyped) {
    Catalogue();
    const T_ID basis = GespeicherteVarianten(ids[L"VB-1"]).at(0).GetID();
    {
        T_Error err;
        auto bo = T_VelmarBO_ProfilVarianten::Load(WorkSpace(), basis, err);
        ASSERT_TRUE(bo);
        T_MultiLanguageRTFText text;
        // Two languages are stored so that a save that rebuilt the text from the shown language
        // alone would lose the English one.
        text.SetText(L"de", L"Verbinder");
        text.SetText(L"en", L"connector");
        bo->Rec().SetDruckText(text.ToBlob());
        bo->Rec().SetBestellcode(L"B-ALT");
        bo->Rec().SetEANcode(L"4000000000001");
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    }
    StartModule();
    Oeffne(7, L"VB-1");
    const int felder[] = {20, 22, 24, 30, 7, 18};
    for (int id : felder) EXPECT_TRUE(Tab2()->GetWidget(id)->IsReadOnly()) << id;
    EXPECT_EQ(Tab2()->Get<T_MultilanguageRTF>(24)->GetText(), L"Verbinder");
    EXPECT_FALSE(Tab2()->Get<T_Edit>(20)->Type(L"B-NEU")) << "not without the access";

    Exklusiv();
    Oeffne(7, L"VB-1");
    for (int id : felder) EXPECT_FALSE(Tab2()->GetWidget(id)->IsReadOnly()) << id;
    struct Fall {
        int id;
        const wchar_t* getippt;
    };
    // Each field is saved on its own, so the second save must also leave the first one's result in
    // place.
    for (const Fall& f : {Fall{20, L"B-NEU"}, Fall{24, L"Verbinder neu"}}) {
        SCOPED_TRACE(f.id);
        // The lookup by type gives null for an id that is no print text field, and the plain edit
        // is used instead: 24 takes the first branch, 20 the second.
        if (auto* druck = Tab2()->Get<T_MultilanguageRTF>(f.id)) ASSERT_TRUE(druck->Type(f.getippt));
        else ASSERT_TRUE(Tab2()->Get<T_Edit>(f.id)->Type(f.getippt));
        ASSERT_TRUE(Speichern());
    }
    ASSERT_TRUE(Tab2()->Get<T_CheckBox>(30)->Check(true));
    ASSERT_TRUE(Speichern());
    const auto gespeichert = GespeicherteVarianten(ids[L"VB-1"]).at(0);
    EXPECT_EQ(gespeichert.GetBestellcode(), L"B-NEU");
    EXPECT_EQ(gespeichert.GetEANcode(), L"4000000000001") << "not typed, kept";
    T_MultiLanguageRTFText text;
    ASSERT_TRUE(text.SetFromMultiLanguageText(gespeichert.GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Verbinder neu");
    EXPECT_EQ(text.GetText(L"en"), L"connector");
    EXPECT_EQ(Gespeichert(ids[L"VB-1"]).GetVerbinderSet(), 1);
}

TEST_F(ProfileEditor, ConnectorSetAndOptimisedCalculationExcludeEachOther) {
    Start();
    Exklusiv();
    Oeffne(7, L"VB-1");
    auto* tab = Tab2();
    auto* set = tab->Get<T_CheckBox>(30);
    auto* kalk = tab->Get<T_ComboBox>(31);
    EXPECT_TRUE(set->IsVisible());
    EXPECT_TRUE(tab->Get<T_ComboBox>(28)->IsVisible());
    // Each control switches the other off, in both directions: ticking the set puts the
    // calculation back to 0, and choosing 1 again takes the tick away. The last choice wins, so 1
    // and 0 are stored.
    ASSERT_TRUE(kalk->Choose(1));
    ASSERT_TRUE(set->Check(true));
    EXPECT_EQ(kalk->GetCurrentData(), 0);
    ASSERT_TRUE(kalk->Choose(1));
    EXPECT_FALSE(set->IsChecked());
    ASSERT_TRUE(tab->Get<T_ComboBox>(28)->Choose(1));
    ASSERT_TRUE(Speichern());
    T_Velmar_ProfileAllg rec = Gespeichert(ids[L"VB-1"]);
    EXPECT_EQ(rec.GetOptimierteKalkulation(), 1);
    EXPECT_EQ(rec.GetVerbinderSet(), 0);
    EXPECT_EQ(rec.GetMengeneinheit(), 1);
}

// Both profiles are of kind 5, so the visibility depends on the profile itself and not on its
// kind. Opening the profile after the article also shows that hidden fields come back.
TEST_F(ProfileEditor, AnArticleHidesWeightClassPictureAndTemplate) {
    Start();
    Oeffne(5, L"ZA-1");
    for (int id : {16, 17, 18, 7}) EXPECT_FALSE(Tab2()->GetWidget(id)->IsVisible()) << id;
    Oeffne(5, L"ZP-1");
    for (int id : {16, 17, 18, 7}) EXPECT_TRUE(Tab2()->GetWidget(id)->IsVisible()) << id;
}

}  // namespace

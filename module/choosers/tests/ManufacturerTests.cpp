/*
 * Tests the dialog that creates a manufacturer, the page that edits one and that page's list of
 * order number tables. The tests type into widgets and run commands, then read the records back
 * from the database to see what was really stored. Answers to dialogs and message boxes are queued
 * before the step that opens them. Input needs the exclusive access, which a test grants once the
 * read-only state has been checked or when that is not its subject.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Hersteller.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/UserSettings.h"
#include <fstream>

namespace {
class Manufacturer : public ChooserTest {
protected:
    // The selection tree and the page meet in this model. The creation dialog must leave it alone,
    // which the cancel test checks.
    T_Pac_Model_ALU_Hersteller& Shared() { return *TGetUcServer().Get<T_Uc_ALU_Hersteller>()->GetModel(); }
    T_Pac_ALU_Hersteller_bearbeiten& Page() {
        auto* p = main->FindSubPac<T_Pac_ALU_Hersteller_bearbeiten>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    T_Pac_View_ALU_Hersteller_bearbeiten& View() { return *Page().GetView(); }
    // What the selection tree does on a manufacturer node.
    void ShowManufacturer(const T_LStringW& kurz) {
        if (T_Widget* panel = main->GetView()->GetPanel(3250)) panel->SetVisible(true);
        // The name is set before the change is announced, so that whoever reacts to the notice
        // reads the new one. Calling this again for the same manufacturer is also how a test makes
        // the page load records that were inserted behind its back.
        Shared().SetAktuellenHersteller(kurz);
        Shared().SetChanged(L"HERSTELLERBEARBEIT");
    }
    // Runs the creation dialog as the tree's new-manufacturer command does.
    bool Create(T_LStringW* created = nullptr) {
        T_Pac_ALU_Hersteller_anlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Hersteller_anlegen"), main.get());
        bool ok = dlg.Start();
        // The name is handed out after a confirmed dialog only; on cancel the caller's string
        // keeps its value.
        if (ok && created) *created = dlg.GibNeuenHersteller();
        return ok;
    }
    // Loads a new object from the database, so the checks compare what was saved and not the copy
    // the page holds. The result is null when no manufacturer has this short name.
    std::unique_ptr<T_VelmarBO_Hersteller> Stored(const T_LStringW& kurz) {
        T_Error err;
        auto list = T_VelmarBO_Hersteller::Select(WorkSpace(), {{"Kurzbezeichnung", kurz}}, {}, err);
        return list.empty() ? nullptr : std::move(list.front());
    }
    int64_t CountManufacturers() {
        T_Error err;
        int64_t n = 0;
        T_RecordStore::Count(WorkSpace(), T_Velmar_Hersteller::StaticDef(), {}, n, err);
        return n;
    }
    static void Fill(T_DialogWindow& w, const T_LStringW& kurz, const T_LStringW& bez, bool translation) {
        // The typing is expected to succeed, so Fill suits a dialog opened with the exclusive
        // access; without it the fields refuse the input.
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->Type(kurz));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_BEZEICHNUNG)->Type(bez));
        EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_Hersteller_anlegen::ID_TRANSLATION)->Check(translation));
    }
};
}  // namespace

TEST_F(Manufacturer, CreationRefusesEmptyAndDuplicateShortNamesThenInserts) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Three answers serve one run of the dialog. The first two confirm with a name that is
    // refused, which keeps the dialog open for the next answer. A name of blanks counts as
    // missing.
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->HasFocus());
        Fill(w, L"   ", L"Nur Blanks", false);
        return true;
    });
    Modal().AnswerMessage(L"TST_PG_Kurzbezfehlt", T_MessageBox::ResOk);
    // The stored name is ALUMUSTER, so this attempt also shows that the check for duplicates
    // ignores case.
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        Fill(w, L"alumuster", L"Doppelt", false);
        return true;
    });
    Modal().AnswerMessage(L"TST_PG_Schonvorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [this](T_DialogWindow& w) {
        // Queued inside the dialog's answer, right where it is needed: typing the semicolon
        // further down brings up this message while the dialog is still open.
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        // The refused name was emptied in the model; the field shows what the user typed.
        Fill(w, L" Plimbrock ", L"Plimbrock Metallbau", true);
        EXPECT_FALSE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->Type(L"Plim;DROP")) << "only series-name characters";
        // The refused text is dropped as a whole and the earlier one stays, blanks included. The
        // blanks go later, as the created name is "Plimbrock".
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->GetText(), T_LStringW(L" Plimbrock "));
        return true;
    });
    T_LStringW created;
    EXPECT_TRUE(Create(&created));
    EXPECT_EQ(created, T_LStringW(L"Plimbrock"));
    auto stored = Stored(L"Plimbrock");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetRecord().GetBezeichnung(), T_LStringW(L"Plimbrock Metallbau"));
    EXPECT_TRUE(stored->GetRecord().GetTranslation());
    // ALUMUSTER from the fixture and the new one; the two refused attempts have stored nothing.
    EXPECT_EQ(CountManufacturers(), 2);
    for (const auto& m : Modal().Messages()) {
        // This message comes from the field's own input check. The icon and button are checked for
        // the two refusals of the dialog.
        if (m.textKey == L"TST_EINGABE_UNGUELTIG") continue;
        EXPECT_EQ(m.icon, T_MessageBox::Error);
        EXPECT_EQ(m.buttons, T_MessageBox::Ok);
    }
}

TEST_F(Manufacturer, CancelInsertsNothingAndWithoutAccessTheDialogIsReadOnly) {
    // The fixture grants no exclusive access, so this first dialog opens read-only. Later ones in
    // this test can be edited.
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->Type(L"NEU")) << "read-only without exclusive access";
        return false;
    });
    EXPECT_FALSE(Create());
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        Fill(w, L"NEU", L"", false);
        // The width is changed in a dialog that is then cancelled, and the next dialog must still
        // have it. Cancelling drops the input but keeps the geometry.
        w.geometryWidth = 640;
        return false;
    });
    EXPECT_FALSE(Create());
    EXPECT_EQ(CountManufacturers(), 1);
    EXPECT_EQ(Shared().GetKurzBez(), T_LStringW()) << "the shared model is not touched";
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        EXPECT_EQ(w.geometryWidth, 640) << "geometry kept under DLG_HERSTELLER_ANL";
        return false;
    });
    EXPECT_FALSE(Create());
}

TEST_F(Manufacturer, ThePageShowsTheTreesManufacturerAndSavesItsFields) {
    Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"PLIMBROCK"); r.SetBezeichnung(L"Plimbrock Metallbau"); r.SetStdUpdateVersion(L"7.2"); });
    ShowManufacturer(L"ALUMUSTER");
    // The page's widgets are found by number: 5 is the short name, 4 the description, 9 the
    // translation mark and 10 the update version.
    auto& v = View();
    EXPECT_EQ(v.Get<T_Edit>(5)->GetText(), T_LStringW(L"ALUMUSTER"));
    EXPECT_EQ(v.Get<T_Edit>(4)->GetText(), T_LStringW(L"Alumuster GmbH"));
    EXPECT_FALSE(v.Get<T_Edit>(5)->AcceptsInput());
    EXPECT_FALSE(v.Get<T_Edit>(4)->Type(L"x")) << "read-only without exclusive access";
    ShowManufacturer(L"PLIMBROCK");
    EXPECT_EQ(v.Get<T_Edit>(4)->GetText(), T_LStringW(L"Plimbrock Metallbau"));
    EXPECT_EQ(v.Get<T_Edit>(10)->GetText(), T_LStringW(L"7.2"));
    EXPECT_TRUE(v.Get<T_Edit>(10)->IsVisible());

    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_FALSE(v.Get<T_Edit>(5)->Type(L"ANDERS")) << "the short name is never editable";
    EXPECT_TRUE(v.Get<T_Edit>(4)->Type(L"Plimbrock Leichtmetall"));
    EXPECT_TRUE(v.Get<T_CheckBox>(9)->Check(true));
    EXPECT_TRUE(v.IsContentChanged());
    // Both flags start with the opposite of what is expected. If UpdateCommand left them
    // untouched, the two checks would fail instead of passing by chance.
    bool handled = false, enabled = true;
    v.UpdateCommand(1214, handled, enabled);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(enabled) << "no toggling of the access with unsaved changes";
    // Meanwhile the record-ID dialog gives the manufacturer an identifier: the page's save keeps it.
    {
        T_Error err;
        // A second object of the same record, changed while the page still holds its older copy
        // with unsaved input. If the page wrote its whole old record back, the identifier N-1
        // would be lost, so saving must touch just the fields the page edits.
        auto other = Stored(L"PLIMBROCK");
        other->Rec().SetTarvoID(L"N-1");
        ASSERT_TRUE(other->Update(WorkSpace(), err));
    }
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto stored = Stored(L"PLIMBROCK");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetRecord().GetTarvoID(), T_LStringW(L"N-1"));
    EXPECT_EQ(stored->GetRecord().GetBezeichnung(), T_LStringW(L"Plimbrock Leichtmetall"));
    EXPECT_TRUE(stored->GetRecord().GetTranslation());
    EXPECT_EQ(stored->GetRecord().GetStdUpdateVersion(), T_LStringW(L"7.2"));
    EXPECT_FALSE(v.IsContentChanged());

    // Reject restores what was loaded.
    EXPECT_TRUE(v.Get<T_Edit>(4)->Type(L"Verworfen"));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    // Reject goes back to the text saved a moment ago, not to "Plimbrock Metallbau", which the
    // page loaded first. Saving therefore also renews the state that reject returns to.
    EXPECT_EQ(v.Get<T_Edit>(4)->GetText(), T_LStringW(L"Plimbrock Leichtmetall"));
    EXPECT_EQ(Stored(L"PLIMBROCK")->GetRecord().GetBezeichnung(), T_LStringW(L"Plimbrock Leichtmetall"));
}

TEST_F(Manufacturer, SaveRejectAndConfirmTakeTheFieldTheUserIsStillTypingIn) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ShowManufacturer(L"ALUMUSTER");
    // TypeWithoutLeaving puts text into the field without the step that normally hands it over, so
    // save, reject and confirm have to fetch the pending text themselves. Otherwise the last field
    // typed in would be silently lost.
    T_Edit* bez = View().Get<T_Edit>(4);
    auto& commands = TGetCommandManager();
    // Typed, the cursor still in the field: the save is offered and saves the typed text.
    EXPECT_TRUE(bez->TypeWithoutLeaving(L"Alumuster Neu"));
    EXPECT_TRUE(commands.IsCommandEnabled(T_CommandManager::CMD_SAVE_PAGE)) << "Ctrl+S is offered while typing";
    EXPECT_TRUE(commands.ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(Stored(L"ALUMUSTER")->GetRecord().GetBezeichnung(), T_LStringW(L"Alumuster Neu"));
    EXPECT_FALSE(View().IsContentChanged());
    // Reject drops what is being typed as well.
    EXPECT_TRUE(bez->TypeWithoutLeaving(L"Verworfen"));
    EXPECT_TRUE(commands.ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    EXPECT_EQ(bez->GetText(), T_LStringW(L"Alumuster Neu"));
    // Showing the old text is not enough: input still pending after the reject could be taken over
    // by the next command.
    EXPECT_FALSE(bez->HasPendingInput());

    // Confirming a dialog takes its field too; a text the field refuses keeps the dialog open.
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        // The bad text is not checked until the confirmation takes it from the field. The refusal
        // then has to stop the confirmation as well, which is why a second dialog answer follows.
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->TypeWithoutLeaving(L"Plim;DROP"));
        return true;
    });
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->Type(L"PLIMBROCK"));
        // The description is still pending when the dialog is confirmed, and the stored record
        // must contain it.
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_BEZEICHNUNG)->TypeWithoutLeaving(L"Plimbrock Metallbau"));
        return true;
    });
    EXPECT_TRUE(Create());
    auto stored = Stored(L"PLIMBROCK");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetRecord().GetBezeichnung(), T_LStringW(L"Plimbrock Metallbau"));
}

TEST_F(Manufacturer, APictureFileIsKeptInTheDatabase) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ShowManufacturer(L"ALUMUSTER");
    std::string png = (env->Folder() / "logo.png").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the picker reads it. Binary mode keeps the line end characters as they are. The eight bytes
    // of the PNG signature and the four of "logo" make the 12 bytes checked below.
    std::ofstream(png, std::ios::binary) << "\x89PNG\r\n\x1a\nlogo";
    Modal().AnswerFile(T_LStringW::FromUtf8(png));
    EXPECT_TRUE(View().Get<T_PicturePicker>(7)->ChoosePicture());
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto stored = Stored(L"ALUMUSTER");
    // The record keeps both the path and the content of the file, so the picture does not depend
    // on the file staying in place.
    EXPECT_EQ(stored->GetRecord().GetBildresource(), T_LStringW::FromUtf8(png));
    EXPECT_EQ(stored->GetRecord().GetBild().size(), 12u);
}

TEST_F(Manufacturer, OrderNumberTablesAreCreatedEditedAndDeletedFromThePage) {
    ShowManufacturer(L"ALUMUSTER");
    auto& v = View();
    T_ListView* list = v.GetListView();
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1206)) << "new needs exclusive access";
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto answer = [&](int table, const T_LStringW& bez) {
        // Table and text are captured by value because the queued lambda runs later, when the
        // parameters of answer no longer exist.
        Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [=](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_ComboBox>(T_Pac_View_ALU_Bestelltabelle::ID_AUSFTABELLE)->Choose(table));
            EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Bestelltabelle::ID_BEZEICHNUNG)->Type(bez));
            return true;
        });
    };
    answer(0, L"Standard");
    EXPECT_TRUE(v.Get<T_PushButton>(16)->Click());
    answer(3, L"Einfarbig");
    EXPECT_TRUE(list->SelectRows({}));  // the user clicks into the list, then on the tool bar's new
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(50041));
    // A second table for a finish table that has one is refused.
    answer(0, L"Doppelt");
    Modal().AnswerMessage(L"TST_AUSFTABELLE_VORHANDEN", T_MessageBox::ResOk);
    // The refused dialog stays open and takes one more answer, which cancels it. The list must
    // then have two rows and not three.
    Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [](T_DialogWindow&) { return false; });
    EXPECT_TRUE(v.Get<T_PushButton>(16)->Click());
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(Column(*list, 0), (std::vector<T_LStringW>{TGetResource().GetText(L"ALU_AUSFTAB2FARBIG_STANDARD"),
                                                          TGetResource().GetText(L"ALU_AUSFTAB1FARBIG_STANDARD")}));
    EXPECT_EQ(Column(*list, 1), (std::vector<T_LStringW>{L"Standard", L"Einfarbig"}));

    // Edit needs exactly one row; a double click edits too.
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1210));
    // The dialog must open with the values of the row that was double-clicked, here finish table
    // 3, before the new text is typed.
    Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_ALU_Bestelltabelle::ID_BEZEICHNUNG)->GetText(), T_LStringW(L"Einfarbig"));
        EXPECT_EQ(w.Find<T_ComboBox>(T_Pac_View_ALU_Bestelltabelle::ID_AUSFTABELLE)->GetCurrentData(), 3);
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Bestelltabelle::ID_BEZEICHNUNG)->Type(L"Einfarbig neu"));
        return true;
    });
    EXPECT_TRUE(list->DoubleClickRow(1));
    EXPECT_EQ(list->GetRow(1).GetColumnText(1), T_LStringW(L"Einfarbig neu"));

    // A stored table with an unknown finish table value.
    Insert<T_VelmarBO_Bestellnummer>([this](auto& r) { r.SetHersteller(maker); r.SetAusftabelle(42); r.SetBezeichnung(L"Alt"); });
    // The record was inserted past the page, so the manufacturer is shown again to reload the
    // list. The value 42 belongs to no known finish table, but the row must still appear, with a
    // text that says so.
    ShowManufacturer(L"ALUMUSTER");
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(list->GetRow(2).GetColumnText(0), TGetResource().GetText(L"TST_UNBEKANNTEAUSFUEHRUNG"));

    // Delete asks; "no" keeps, "yes" deletes both selected rows.
    EXPECT_TRUE(list->SelectRows({0, 2}));
    // Two rows are selected, and editing works on exactly one, so the command goes off while
    // deleting stays possible.
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1210));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    EXPECT_TRUE(v.Get<T_PushButton>(14)->Click());
    EXPECT_EQ(list->GetRowCount(), 3);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // The command and the button 14 take the same path with the same question. Rows 0 and 2 go in
    // one step, and the database is checked as well, since the list alone would not prove the
    // deletion.
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1207));
    EXPECT_EQ(Column(*list, 1), std::vector<T_LStringW>{L"Einfarbig neu"});
    T_Error err;
    EXPECT_EQ(T_VelmarBO_Bestellnummer::Select(WorkSpace(), {}, {}, err).size(), 1u);
    EXPECT_EQ(Modal().Messages().back().icon, T_MessageBox::Question);
}

// The table list keeps its selection by the table's key through every refill: an edited table
// stays selected, a deleted one gives its place to the next. Without the access a table opens
// to be read (nothing in it can be typed), and new and delete are off.
TEST_F(Manufacturer, TheOrderNumberTableListKeepsItsSelectionAndShowsTablesWithoutTheAccess) {
    // The lambda copies the two names into captures of its own, because C++17 does not allow a
    // structured binding to be captured directly.
    for (auto [tabelle, bez] : {std::pair{0, L"A"}, std::pair{3, L"B"}, std::pair{4, L"C"}})
        Insert<T_VelmarBO_Bestellnummer>([&, tabelle = tabelle, bez = bez](auto& r) {
            r.SetHersteller(maker);
            r.SetAusftabelle(tabelle);
            r.SetBezeichnung(bez);
        });
    ShowManufacturer(L"ALUMUSTER");
    T_ListView* list = View().GetListView();
    ASSERT_EQ(Column(*list, 1), (std::vector<T_LStringW>{L"A", L"B", L"C"}));
    // Row 1 is selected before the access is granted, and the edit command below uses this
    // selection, so it has to survive the change of access and the closing of the read-only
    // dialog.
    ASSERT_TRUE(list->SelectRows({1}));
    auto& cm = TGetCommandManager();
    // The edit command 1210 stays on without the access, as it then opens the table for reading.
    EXPECT_TRUE(cm.IsCommandEnabled(1210));
    for (int id : {1206, 1207, 50041, 50040}) EXPECT_FALSE(cm.IsCommandEnabled(id)) << id;
    Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(T_Pac_View_ALU_Bestelltabelle::ID_BEZEICHNUNG)->Type(L"X"));
        return false;
    });
    EXPECT_TRUE(list->DoubleClickRow(1));
    EXPECT_TRUE(Modal().AllAnswered());

    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [](T_DialogWindow& w) {
        // The result of Type becomes the answer, so the dialog is confirmed only if the field took
        // the text.
        return w.Find<T_Edit>(T_Pac_View_ALU_Bestelltabelle::ID_BEZEICHNUNG)->Type(L"B neu");
    });
    // The command works on the selected row, not on a clicked one, so it must open table B.
    EXPECT_TRUE(cm.ExecuteCommand(50042));
    EXPECT_EQ(Column(*list, 1), (std::vector<T_LStringW>{L"A", L"B neu", L"C"}));
    EXPECT_EQ(list->GetSelection(), std::vector<int>{1}) << "the edited table stays selected";
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(cm.ExecuteCommand(1207));
    EXPECT_EQ(Column(*list, 1), (std::vector<T_LStringW>{L"A", L"C"}));
    // Index 1 is expected as before but now means another table: B has gone and C has moved up
    // from row 2. A list that searched only for the old key would end up without a selection.
    EXPECT_EQ(list->GetSelection(), std::vector<int>{1}) << "the next table takes the deleted one's place";
    EXPECT_TRUE(Modal().AllAnswered());
}

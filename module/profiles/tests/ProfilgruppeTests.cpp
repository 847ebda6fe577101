/*
 * Covers creating a profile group in the dialog, editing one on its page, and the refusal of
 * writes without the edit access. The fixture opens the dialog the way the tree does, finds the
 * page among the main window's parts and reads the groups back from the database. Dialog and
 * message answers are queued in the order in which they will be needed, before the call that uses
 * them. Tests that change data take the access with Exklusiv first; those that expect a refusal
 * leave it out.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "module/profiles/groups/Profilgruppe.h"
#include "platform/widgets/PicturePicker.h"

namespace {

class ProfileGroups : public ProfileTest {
protected:
    // The tree's new command on the profile-group folder runs the dialog like this.
    bool Anlegen(T_LStringW& neu) {
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        auto dlg = std::make_unique<T_Pac_ALU_Profilgruppe_anlegen>(
            new T_PacRunAsDlg(L"TST_Profilgruppe_anlegen", L"TST_Profilgruppe_anlegen"),
            main->FindSubPac<T_Pac_ALU_AuswahlBaum>(), uc->GibIDAktiverHersteller());
        // Start returns after the whole exchange, including the rounds in which a refused input
        // brings the dialog up again. neu is written on success alone and keeps its old value
        // after a cancel.
        bool ok = dlg->Start();
        if (ok) neu = dlg->GibNeueProfilgruppe();
        return ok;
    }
    std::vector<T_Velmar_Profilgruppen> Gruppen() {
        T_Error err;
        std::vector<T_Velmar_Profilgruppen> out;
        // Sorted by short name, which the tests rely on when they use an index: GR1 is 0, GR2 is
        // 1, and a newly made GR3 or GR4 is 2.
        for (auto& bo : T_VelmarBO_Profilgruppen::Select(WorkSpace(), {{"Hersteller", alumuster}}, {{"Kurzbezeichnung"}}, err))
            out.push_back(bo->GetRecord());
        return out;
    }
    // Gives nullptr as long as the page does not exist or its view is of another type, so it is
    // called after the click in the tree that brings the page up.
    T_Pac_View_ALU_Profilgruppe_bearbeiten* Seite() {
        auto* pac = main->FindSubPac<T_Pac_ALU_Profilgruppe_bearbeiten>();
        return pac ? dynamic_cast<T_Pac_View_ALU_Profilgruppe_bearbeiten*>(pac->GetViewBasis()) : nullptr;
    }
};

// One call of Anlegen runs through three rounds: blanks are refused as missing, "gr1" as taken
// because upper and lower case do not count, and " GR3 " is accepted and stored without its
// blanks. The description typed in round two must still be there in round three.
TEST_F(ProfileGroups, CreationRefusesAMissingAndATakenShortNameAndKeepsTheInput) {
    Start();
    Exklusiv();
    Click(9);
    Modal().AnswerDialog(L"TST_Profilgruppe_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"   "); });
    Modal().AnswerMessage(L"TST_PG_Kurzbezfehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profilgruppe_anlegen", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"") << "the blanks went as the input was taken over";
        EXPECT_TRUE(w.Find<T_Edit>(4)->Type(L"Dritte Gruppe"));
        return w.Find<T_Edit>(2)->Type(L"gr1");
    });
    Modal().AnswerMessage(L"TST_PG_Schonvorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profilgruppe_anlegen", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"Dritte Gruppe");
        EXPECT_TRUE(w.Find<T_CheckBox>(6)->Check(false));
        EXPECT_TRUE(w.Find<T_Edit>(8)->Type(L"www"));
        EXPECT_TRUE(w.Find<T_MultilanguageRTF>(10)->Type(L"Drucktext GR3"));
        return w.Find<T_Edit>(2)->Type(L" GR3 ");
    });
    T_LStringW neu;
    ASSERT_TRUE(Anlegen(neu));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(neu, L"GR3");
    auto gruppen = Gruppen();
    // Has to stop the test when the count is wrong, since gruppen[2] is read right after it.
    ASSERT_EQ(gruppen.size(), 3u);
    const T_Velmar_Profilgruppen& gr3 = gruppen[2];
    EXPECT_EQ(gr3.GetKurzbezeichnung(), L"GR3");
    EXPECT_EQ(gr3.GetBezeichnung(), L"Dritte Gruppe");
    EXPECT_EQ(gr3.GetAktiv(), 0);
    EXPECT_EQ(gr3.GetOnline(), L"www");
    T_MultiLanguageRTFText text;
    // The print text is stored in its multi-language form, so it is unpacked before the German
    // text can be compared.
    ASSERT_TRUE(text.SetFromMultiLanguageText(gr3.GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Drucktext GR3");
}

TEST_F(ProfileGroups, WritesNeedTheEditAccessAlsoWhenNoPageAsks) {
    Start();
    // The creation dialog is read-only without the access; the model refuses all the same.
    auto* model = TGetUcServer().Get<T_Uc_ALU_Profilgruppe>(L"T_Uc_ALU_Profilgruppe")->GetModel();
    ASSERT_TRUE(model->GetProfilGruppe_ByKid(gr1));
    T_Velmar_Profilgruppen rec;
    rec.SetKurzbezeichnung(L"GR1");
    rec.SetBezeichnung(L"ohne Zugriff");
    model->UpdateModelProfilgruppe(rec);
    T_Error err;
    EXPECT_FALSE(model->UpdateProfilGruppe(err));
    EXPECT_TRUE(err.ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    // Switches the same model from changing GR1 to creating a group, so that the second write path
    // is tried as well.
    model->SetNeu(true);
    model->InitProfilgruppe();
    rec.SetKurzbezeichnung(L"GR9");
    model->UpdateModelProfilgruppe(rec);
    // Without this the key left by the refused update would still be in err and would satisfy the
    // check after the refused creation.
    err.Clear();
    EXPECT_FALSE(model->AnlegenProfilGruppe(err));
    EXPECT_TRUE(err.ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(Gruppen().size(), 2u);
    EXPECT_EQ(Gruppen()[0].GetBezeichnung(), L"Gruppe GR1");

    T_Pac_Model_ALU_ProfAllg& profil = Profil();
    ASSERT_TRUE(profil.LoadProfilAllg_ByKid(ids[L"HP-200"]));
    profil.SetBezeichnung(L"ohne Zugriff");
    int ohne = -1;
    EXPECT_FALSE(profil.UpdateProfilAllg(ohne));
    EXPECT_TRUE(profil.GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_FALSE(profil.DeleteProfilAllg(ids[L"HP-200"]));
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetBezeichnung(), L"Blendrahmen 200");
}

TEST_F(ProfileGroups, PageShowsTheChosenGroupAndSavesItsFields) {
    Start();
    Click(10);
    auto* seite = Seite();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->GetBaseWidget()->IsShown());
    EXPECT_EQ(seite->Get<T_Edit>(5)->GetText(), L"GR1");
    EXPECT_EQ(seite->Get<T_Edit>(6)->GetText(), L"Gruppe GR1");
    EXPECT_TRUE(seite->Get<T_CheckBox>(4)->IsChecked());
    EXPECT_FALSE(seite->Get<T_Edit>(6)->Type(L"x")) << "read-only without the edit access";

    Exklusiv();
    EXPECT_FALSE(seite->Get<T_Edit>(5)->Type(L"GRX")) << "the short name is shown, not edited";
    ASSERT_TRUE(seite->Get<T_Edit>(6)->Type(L"Erste Gruppe"));
    ASSERT_TRUE(seite->Get<T_Edit>(7)->Type(L"online"));
    ASSERT_TRUE(seite->Get<T_CheckBox>(4)->Check(false));
    ASSERT_TRUE(seite->Get<T_MultilanguageRTF>(10)->Type(L"Gruppentext"));
    EXPECT_FALSE(Enabled(1214));
    ASSERT_TRUE(Speichern());
    T_Velmar_Profilgruppen gr1rec = Gruppen()[0];
    EXPECT_EQ(gr1rec.GetKurzbezeichnung(), L"GR1");
    EXPECT_EQ(gr1rec.GetBezeichnung(), L"Erste Gruppe");
    EXPECT_EQ(gr1rec.GetOnline(), L"online");
    EXPECT_EQ(gr1rec.GetAktiv(), 0);

    // Another group and back: the stored values are shown.
    Click(10, L"GR2");
    // Going to GR2 and back makes the page fill its fields anew, so the values checked afterwards
    // are the stored ones and not leftovers of the typing.
    EXPECT_EQ(seite->Get<T_Edit>(5)->GetText(), L"GR2");
    Click(10);
    EXPECT_EQ(seite->Get<T_Edit>(6)->GetText(), L"Erste Gruppe");
    EXPECT_EQ(seite->Get<T_MultilanguageRTF>(10)->GetText(), L"Gruppentext");
    EXPECT_FALSE(seite->Get<T_CheckBox>(4)->IsChecked());
}

// Every field of the page's table refuses the user without the exclusive access and leaves the
// page unchanged; the short name never takes input.
TEST_F(ProfileGroups, EveryFieldOfThePageIsReadOnlyWithoutTheAccess) {
    Start();
    Click(10);
    auto* seite = Seite();
    ASSERT_NE(seite, nullptr);
    for (int id : {5, 6, 7}) EXPECT_FALSE(seite->Get<T_Edit>(id)->Type(L"x")) << id;
    EXPECT_FALSE(seite->Get<T_MultilanguageRTF>(10)->Type(L"x"));
    EXPECT_FALSE(seite->Get<T_CheckBox>(4)->Check(false));
    EXPECT_FALSE(seite->GetWidget(8)->AcceptsInput());
    EXPECT_FALSE(seite->IsContentChanged());
    Exklusiv();
    for (int id : {6, 7, 10}) EXPECT_TRUE(seite->GetWidget(id)->AcceptsInput()) << id;
    EXPECT_TRUE(seite->GetWidget(8)->AcceptsInput());
    // The short name stays closed even with the access, unlike the other fields, which open with
    // it.
    EXPECT_FALSE(seite->Get<T_Edit>(5)->AcceptsInput());
}

// Guards against the page and the dialog sharing one current group: GR1 has an unsaved description
// while the dialog creates GR4, and the later save must still write to GR1.
TEST_F(ProfileGroups, PageKeepsItsGroupWhenTheDialogCreatesAnother) {
    Start();
    Exklusiv();
    Click(10);
    auto* seite = Seite();
    ASSERT_TRUE(seite->Get<T_Edit>(6)->Type(L"bearbeitet"));
    Click(9);
    Modal().AnswerDialog(L"TST_Profilgruppe_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"GR4"); });
    T_LStringW neu;
    ASSERT_TRUE(Anlegen(neu));
    // GR4 has to be in the tree before the click below can select it.
    TreeView()->ProfilgruppeAnhaengen(neu);
    // The page's pending edit belongs to GR1, not to the group the dialog just made.
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResYes);
    Click(10, L"GR4");
    EXPECT_TRUE(Modal().AllAnswered());
    auto gruppen = Gruppen();
    EXPECT_EQ(gruppen[0].GetBezeichnung(), L"bearbeitet");
    EXPECT_EQ(gruppen[2].GetKurzbezeichnung(), L"GR4");
    // An empty description here together with "bearbeitet" in gruppen[0] shows that the pending
    // edit went to GR1 and did not spill into the new group.
    EXPECT_EQ(gruppen[2].GetBezeichnung(), L"");
    EXPECT_EQ(seite->Get<T_Edit>(5)->GetText(), L"GR4");
}

}  // namespace

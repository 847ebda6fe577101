/*
 * Prepares a manufacturer with one profile group, stores profiles and their dependent records
 * directly in the database, and opens a profile in the editor the way a user does. SetUp has to
 * run first, as the Add helpers attach their records to the group it creates. The Setze helpers
 * change stored records and the Gespeicherte ones read them back, past the models of the module.
 * Records should be stored before Oeffne loads the profile into the editor.
 */
#include "module/profiles/tests/ProfileTabFixture.h"
#include "platform/framework/Host.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/profiles/lists/ListeZusatzProfile.h"
#include "module/shell/AuswahlBaum.h"

// Manufacturer and group are stored before StartModule, the manufacturer first because the group
// refers to its key. The active group is set after the active manufacturer it belongs to.
void ProfileTabTest::SetUp() {
    ModuleTest::SetUp();
    T_Error err;
    T_VelmarBO_Hersteller h;
    h.Rec().SetKurzbezeichnung(L"ALUMUSTER");
    ASSERT_TRUE(h.Insert(WorkSpace(), err));
    alumuster = h.GetKid();
    T_VelmarBO_Profilgruppen g;
    g.Rec().SetHersteller(alumuster);
    g.Rec().SetKurzbezeichnung(L"GR1");
    g.Rec().SetAktiv(1);
    ASSERT_TRUE(g.Insert(WorkSpace(), err));
    gruppe = g.GetKid();
    StartModule();
    MainModel().SetzeAktivenHersteller(L"ALUMUSTER");
    MainModel().SetzeAktiveProfilgruppe(L"GR1");
}

// Derives the designation from the short name, so "X1" gets "Profil X1". A failed insert is
// reported with EXPECT, as a function that returns a value cannot use ASSERT.
T_ID ProfileTabTest::AddProfil(const T_LStringW& kurz, int art, bool artikel) {
    T_VelmarBO_ProfileAllg bo;
    bo.Rec().SetProfilgruppe(gruppe);
    bo.Rec().SetKurzbezeichnung(kurz);
    bo.Rec().SetBezeichnung(L"Profil " + kurz);
    bo.Rec().SetProfilArt(art);
    bo.Rec().SetAktiv(1);
    bo.Rec().SetZusatzprofilArtikel(artikel ? 1 : 0);
    T_Error err;
    EXPECT_TRUE(bo.Insert(WorkSpace(), err));
    return bo.GetKid();
}

// Updates the usage record of the profile if there is one and inserts it otherwise. Flags that are
// not listed keep their stored value, so a second call adds to the first and clears nothing.
void ProfileTabTest::SetzeVerwendung(const T_ID& profil, const std::vector<int>& felder) {
    T_Error err;
    auto rows = T_VelmarBO_ProfilZulVw::Select(WorkSpace(), {{"Profil", profil}}, {}, err);
    T_VelmarBO_ProfilZulVw bo;
    if (!rows.empty()) bo = *rows.front();
    bo.Rec().SetProfil(profil);
    // The type is named so that the value is held as a 32-bit integer.
    for (int f : felder) bo.Rec().Set(f, T_Value(std::in_place_type<int32_t>, 1));
    EXPECT_TRUE(rows.empty() ? bo.Insert(WorkSpace(), err) : bo.Update(WorkSpace(), err));
}

// Works like SetzeVerwendung, but the caller fills the record. The callback sees the stored
// measures if there are any, so it needs to set only what should differ.
void ProfileTabTest::SetzeMasse(const T_ID& profil, const std::function<void(T_Velmar_ProfilMasse&)>& set) {
    T_Error err;
    auto rows = T_VelmarBO_ProfilMasse::Select(WorkSpace(), {{"Profil", profil}}, {}, err);
    T_VelmarBO_ProfilMasse bo;
    if (!rows.empty()) bo = *rows.front();
    bo.Rec().SetProfil(profil);
    set(bo.Rec());
    EXPECT_TRUE(rows.empty() ? bo.Insert(WorkSpace(), err) : bo.Update(WorkSpace(), err));
}

void ProfileTabTest::SetzeProfil(const T_ID& profil, const std::function<void(T_Velmar_ProfileAllg&)>& set) {
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), profil, err);
    // Here the record must exist already: there is no insert as in the two functions above.
    ASSERT_TRUE(bo);
    set(bo->Rec());
    EXPECT_TRUE(bo->Update(WorkSpace(), err));
}

T_ID ProfileTabTest::AddFalzkz(const T_LStringW& kurz) {
    T_VelmarBO_FalzkzAllg bo;
    bo.Rec().SetProfilgruppe(gruppe);
    bo.Rec().SetKurzbezeichnung(kurz);
    bo.Rec().SetBezeichnung(L"Falz " + kurz);
    bo.Rec().SetAktiv(1);
    T_Error err;
    EXPECT_TRUE(bo.Insert(WorkSpace(), err));
    return bo.GetKid();
}

T_Velmar_ProfilZulVw ProfileTabTest::GespeicherteVerwendung(const T_ID& profil) {
    T_Error err;
    auto rows = T_VelmarBO_ProfilZulVw::Select(WorkSpace(), {{"Profil", profil}}, {}, err);
    // A profile without a usage record yields a default record, so a test can read flags without
    // asking first whether a row exists.
    return rows.empty() ? T_Velmar_ProfilZulVw() : rows.front()->GetRecord();
}

T_Velmar_ProfilMasse ProfileTabTest::GespeicherteMasse(const T_ID& profil) {
    T_Error err;
    auto rows = T_VelmarBO_ProfilMasse::Select(WorkSpace(), {{"Profil", profil}}, {}, err);
    return rows.empty() ? T_Velmar_ProfilMasse() : rows.front()->GetRecord();
}

T_Velmar_ProfileAllg ProfileTabTest::GespeichertesProfil(const T_ID& profil) {
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), profil, err);
    return bo ? bo->GetRecord() : T_Velmar_ProfileAllg();
}

// Returns the model the editor works on, not a copy; its content changes with the next profile
// opened.
T_Pac_Model_ALU_ProfAllg& ProfileTabTest::Profil() {
    return *TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg")->GetModel();
}

// The ASSERTs end only this function, so after a failure the calling test runs on.
void ProfileTabTest::Oeffne(const T_ID& profil) {
    T_Velmar_ProfileAllg rec = GespeichertesProfil(profil);
    int art = rec.GetProfilArt();
    // The user clicks the list node of the profile's kind (from the folder page with the tree)
    // and double-clicks the profile's row; the explorer list then loads it into the editor.
    auto* baum = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    // After an earlier Oeffne the detail page is in front and hides the tree; tab 1 brings it
    // back.
    if (!baum->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    // The nodes of the kinds are numbered from 42 upwards, so a profile of kind 5 is found under
    // 47.
    T_TreeItem* item = baum->FindeKnoten(ALU_ExpListItemData(static_cast<TST::AT_Auswahlbaum>(42 + art), L"ALUMUSTER", L"GR1", {}));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(baum->GetTreeView()->SelectItem(item));
    T_ListView* list = art == 5 ? main->FindSubPac<T_Pac_ALU_ListeZusatzProfile>()->GetView()->GetListe()
                                : main->FindSubPac<T_Pac_ALU_ListeProfile>()->GetView()->GetListe();
    int row = list->FindRowByText(0, rec.GetKurzbezeichnung());
    ASSERT_GE(row, 0);
    ASSERT_TRUE(list->DoubleClickRow(row));
    // Confirms by key, not by name, that the double click loaded the wanted profile.
    ASSERT_EQ(Profil().GetProfilID(), profil);
}

// The caller gives the number from the tab table of the editor; it is translated through the page
// to the current position in the container, which may differ.
bool ProfileTabTest::WaehleTab(int tab) {
    auto* view = Editor()->GetView();
    T_TabContainer* tabs = view->GetTabContainer();
    return tabs->ChooseTab(tabs->TabOfPage(view->GetTabBaseWidget(tab)));
}

// Gives null while the editor or this tab does not exist, so a test can check for the absence of a
// tab. The accessors below work the same way.
T_Pac_View_ALU_ProfileBearbeitenVerwendung* ProfileTabTest::Verwendung() {
    auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenVerwendung>();
    return p ? p->GetView() : nullptr;
}
T_Pac_View_ALU_ProfileBearbeitenMasseHP* ProfileTabTest::MasseHP() {
    auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenMasseHP>();
    return p ? p->GetView() : nullptr;
}
T_Pac_View_ALU_ProfileBearbeitenMasse* ProfileTabTest::MasseEinfach() {
    auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenMasse>();
    return p ? p->GetView() : nullptr;
}
T_Pac_View_ALU_ProfileBearbMasseRoll* ProfileTabTest::MasseRoll() {
    auto* p = TabPac<T_Pac_ALU_ProfileBearbMasseRoll>();
    return p ? p->GetView() : nullptr;
}
T_Pac_View_ALU_ProfileMasse_Baugruppe* ProfileTabTest::MasseBaugruppe() {
    auto* p = TabPac<T_Pac_ALU_ProfileMasse_Baugruppe>();
    return p ? p->GetView() : nullptr;
}
T_Pac_View_ALU_ProfileMasseFuellgen* ProfileTabTest::Fuellgen() {
    auto* p = TabPac<T_Pac_ALU_ProfileMasseFuellgen>();
    return p ? p->GetView() : nullptr;
}

/*
 * Builds the catalogue the profile tests run on and carries out the user's way through the module.
 * The Add functions insert records and hand back their ids, which the next level needs:
 * manufacturer, group, profile, variant. Click chooses a tree node, Oeffne goes from there to a
 * row of the list, and the page accessors find the open views below main, giving null if the page
 * is not there. The Gespeichert functions load from the store again, independent of what the
 * editor holds.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "platform/business/profiles/Vorlage3D.h"

T_ID ProfileTest::Vorlage(int art, const T_LStringW& name, std::vector<int> farbkz) {
    T_ALU_Vorlage3D v;
    v.art = art;
    v.name = name;
    v.farbkennzeichen = std::move(farbkz);
    // The id is filled by the save call and handed to the caller; a failed save is reported
    // without stopping the test.
    T_ID id;
    T_Error err;
    EXPECT_TRUE(T_ALU_Vorlagen3D::Speichern(WorkSpace(), id, v, err));
    return id;
}

void ProfileTest::WaehleVorlage(const T_LStringW& name) {
    // The name is captured by value because the answer plays later, when the chooser opens. A
    // missing list or an unknown name returns false and cancels the chooser.
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [name](T_DialogWindow& w) {
        auto* liste = w.Find<T_ListView>(1);
        int row = liste ? liste->FindRowByText(0, name) : -1;
        if (row < 0) return false;
        liste->SelectRows({row});
        return liste->GetFirstSelected() == row;
    });
}

T_ID ProfileTest::AddHersteller(const T_LStringW& kurz) {
    T_VelmarBO_Hersteller bo;
    bo.Rec().SetKurzbezeichnung(kurz);
    bo.Rec().SetBezeichnung(kurz + L" GmbH");
    T_Error err;
    EXPECT_TRUE(bo.Insert(WorkSpace(), err));
    return bo.GetKid();
}

T_ID ProfileTest::AddGruppe(const T_ID& hersteller, const T_LStringW& kurz) {
    T_VelmarBO_Profilgruppen bo;
    bo.Rec().SetHersteller(hersteller);
    bo.Rec().SetKurzbezeichnung(kurz);
    bo.Rec().SetBezeichnung(L"Gruppe " + kurz);
    bo.Rec().SetAktiv(1);
    T_Error err;
    EXPECT_TRUE(bo.Insert(WorkSpace(), err));
    return bo.GetKid();
}

T_ID ProfileTest::AddProfil(const T_ID& gruppe, const T_LStringW& kurz, int art, const T_LStringW& bez, bool ohneBasis) {
    T_VelmarBO_ProfileAllg bo;
    bo.Rec().SetProfilgruppe(gruppe);
    bo.Rec().SetKurzbezeichnung(kurz);
    // Without a given name, the text is derived from the short name, so GL-10 becomes "Profil
    // GL-10".
    bo.Rec().SetBezeichnung(bez.empty() ? T_LStringW(L"Profil " + kurz) : bez);
    bo.Rec().SetProfilArt(art);
    bo.Rec().SetAktiv(1);
    T_Error err;
    EXPECT_TRUE(bo.Insert(WorkSpace(), err));
    // The base variant refers to the profile's id, so it follows the insert. It gets order 0 and
    // number 0.
    if (!ohneBasis) AddVariante(bo.GetKid(), 0, 0, kurz);
    // The map is keyed by short name alone: a second profile of the same name, even in another
    // group, replaces the first id.
    ids[kurz] = bo.GetKid();
    return bo.GetKid();
}

T_ID ProfileTest::AddVariante(const T_ID& profil, int reihenfolge, int nummer, const T_LStringW& kurz) {
    T_VelmarBO_ProfilVarianten v;
    v.Rec().SetProfil(profil);
    v.Rec().SetReihenfolge(reihenfolge);
    v.Rec().SetVariantenNummer(nummer);
    v.Rec().SetKurzBez(kurz);
    v.Rec().SetBezeichnung(L"Variante " + kurz);
    T_Error err;
    EXPECT_TRUE(v.Insert(WorkSpace(), err));
    return v.GetKid();
}

void ProfileTest::Catalogue() {
    alumuster = AddHersteller(L"ALUMUSTER");
    gr1 = AddGruppe(alumuster, L"GR1");
    gr2 = AddGruppe(alumuster, L"GR2");
    // HP-200 goes in before HP-100, so the order of insertion differs from the order by name.
    AddProfil(gr1, L"HP-200", 1, L"Blendrahmen 200");
    AddProfil(gr1, L"HP-100", 1, L"Blendrahmen 100");
    AddProfil(gr1, L"GL-10", 2);
    AddProfil(gr1, L"DI-20", 3);
    AddProfil(gr1, L"BG-1", 4);
    AddProfil(gr1, L"ZP-1", 5);
    T_ID artikel = AddProfil(gr1, L"ZA-1", 5);
    AddProfil(gr1, L"VK-1", 6);
    T_ID verbinder = AddProfil(gr1, L"VB-1", 7);
    AddProfil(gr1, L"RL-1", 8);
    T_Error err;
    // ZA-1 has the same kind 5 as ZP-1 and differs by this article mark. AddProfil has no
    // parameter for it, so the record is loaded again and updated.
    auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), artikel, err);
    bo->Rec().SetZusatzprofilArtikel(1);
    EXPECT_TRUE(bo->Update(WorkSpace(), err));
    T_VelmarBO_ProfilMasse masse;
    masse.Rec().SetProfil(verbinder);
    masse.Rec().SetLaengeVerbinder(120.5);
    EXPECT_TRUE(masse.Insert(WorkSpace(), err));
}

T_Pac_View_ALU_AuswahlBaum* ProfileTest::TreeView() {
    auto* pac = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    return pac ? pac->GetView() : nullptr;
}

void ProfileTest::Click(int kind, const T_LStringW& gruppe) {
    // From the detail page the user first goes back to the folder page with the tree.
    if (!TreeView()->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    // For kind 9 the node is looked up without a group name. An ASSERT in this void function
    // leaves just the function itself; the calling test runs on with the failure recorded.
    T_TreeItem* item = TreeView()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", kind == 9 ? T_LStringW() : gruppe, {}));
    ASSERT_NE(item, nullptr) << "no node of kind " << kind;
    // Back on the folder page the chosen node shows again; a second click would refill once more.
    if (TreeView()->GetTreeView()->GetSelected() == item) return;
    ASSERT_TRUE(TreeView()->GetTreeView()->SelectItem(item));
}

T_Pac_View_ALU_ListeProfile* ProfileTest::Liste() {
    auto* pac = main->FindSubPac<T_Pac_ALU_ListeProfile>();
    return pac ? pac->GetView() : nullptr;
}

T_Pac_View_ALU_ListeZusatzProfile* ProfileTest::ZusatzListe() {
    auto* pac = main->FindSubPac<T_Pac_ALU_ListeZusatzProfile>();
    return pac ? pac->GetView() : nullptr;
}

T_Pac_View_ALU_ProfileDetail* ProfileTest::Explorer() {
    auto* pac = main->FindSubPac<T_Pac_ALU_ProfileDetail>();
    return pac ? pac->GetView() : nullptr;
}

T_Pac_ALU_ProfileBearbeitenBasis* ProfileTest::Editor() { return main->FindSubPac<T_Pac_ALU_ProfileBearbeitenBasis>(); }

T_Pac_View_ALU_HauptProfileBearbAllgemein* ProfileTest::Tab1() {
    // The page is looked for below the editor, so a closed editor gives null as well.
    auto* pac = Editor() ? Editor()->FindSubPac<T_Pac_ALU_HauptProfileBearbAllgemein>() : nullptr;
    return pac ? pac->GetView() : nullptr;
}

T_Pac_View_ALU_GlasleisteDichtBearb* ProfileTest::Tab2() {
    auto* pac = Editor() ? Editor()->FindSubPac<T_Pac_ALU_GlasleisteDichtBearb>() : nullptr;
    return pac ? pac->GetView() : nullptr;
}

T_Pac_Model_ALU_ProfAllg& ProfileTest::Profil() {
    return *TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg")->GetModel();
}

void ProfileTest::Oeffne(int profilArt, const T_LStringW& kurz) {
    Click(Knoten(profilArt));
    // Profiles of kind 5 have a list of their own. Opening ZP-1, for example, clicks node 42 + 5 =
    // 47 and then searches the additional list by its first column.
    T_ListView* list = profilArt == 5 ? ZusatzListe()->GetListe() : Liste()->GetListe();
    int row = list->FindRowByText(0, kurz);
    ASSERT_GE(row, 0) << "no row " << kurz.ToUtf8();
    ASSERT_TRUE(list->DoubleClickRow(row));
}

std::vector<T_LStringW> ProfileTest::Spalte(const T_ListView* list, int col) {
    std::vector<T_LStringW> out;
    // A null list yields an empty result, so a test comparing texts fails instead of crashing.
    for (int r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetRow(r).GetColumnText(col));
    return out;
}

T_Velmar_ProfileAllg ProfileTest::Gespeichert(const T_ID& id) {
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), id, err);
    return bo ? bo->GetRecord() : T_Velmar_ProfileAllg();
}

std::vector<T_Velmar_ProfilVarianten> ProfileTest::GespeicherteVarianten(const T_ID& profil) {
    T_Error err;
    std::vector<T_Velmar_ProfilVarianten> out;
    // Sorted by the order field, which puts the base variant with its 0 ahead of variants with
    // higher values.
    for (auto& bo : T_VelmarBO_ProfilVarianten::Select(WorkSpace(), {{"Profil", profil}}, {{"Reihenfolge"}}, err))
        out.push_back(bo->GetRecord());
    return out;
}

/*
 * Fills the database with the records the price tests run against, opens pages by selecting tree
 * nodes, and reads list columns and stored rows back for comparison. The Add methods insert
 * through one shared helper, and those for price groups, discount groups and profiles file the new
 * id in the ids map, where later calls find it by short name. Order matters in Catalogue: a price
 * looks up its profile and price group, so both must be stored first. Click works on main, so the
 * module must have been started before it is used.
 */
#include "module/prices/tests/PriceFixture.h"

namespace {
// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value; a
// failed insert marks the test as failed but lets it run on.
template <class BO> T_ID Insert(IWorkSpace& ws, BO& bo) {
    T_Error err;
    EXPECT_TRUE(bo.Insert(ws, err));
    return bo.GetKid();
}
}  // namespace

// The colour code is part of the map key because Catalogue uses PG-A under two codes: "PG-A/1" and
// "PG-A/2" stay apart, where "PG-A" alone would keep just the later id.
T_ID PriceTest::AddPreisgruppe(const T_ID& hersteller, int farbkz, const T_LStringW& kurz, const T_LStringW& bez) {
    T_VelmarBO_Preisgruppe bo;
    bo.Rec().SetHersteller(hersteller);
    bo.Rec().SetFarbkz(farbkz);
    bo.Rec().SetKurzbezeichnung(kurz);
    bo.Rec().SetBezeichnung(bez.empty() ? T_LStringW(L"Preisgruppe " + kurz) : bez);
    return ids[kurz + L"/" + T_LStringW::Number(farbkz)] = Insert(WorkSpace(), bo);
}

T_ID PriceTest::AddRabattgruppe(const T_ID& gruppe, const T_LStringW& kurz, double prozent) {
    T_VelmarBO_Rabattgruppen bo;
    bo.Rec().SetProfilgruppe(gruppe);
    bo.Rec().SetKurzBez(kurz);
    bo.Rec().SetBezeichnung(L"Rabatt " + kurz);
    bo.Rec().SetProzent(prozent);
    return ids[kurz] = Insert(WorkSpace(), bo);
}

T_ID PriceTest::AddProfil(const T_ID& gruppe, const T_LStringW& kurz, int art, int farbkz) {
    T_VelmarBO_ProfileAllg bo;
    bo.Rec().SetProfilgruppe(gruppe);
    bo.Rec().SetKurzbezeichnung(kurz);
    bo.Rec().SetBezeichnung(L"Profil " + kurz);
    bo.Rec().SetProfilArt(art);
    bo.Rec().SetAktiv(1);
    bo.Rec().SetFarbkennzeichen(farbkz);
    // The profile goes in first because its variant refers to this id. The variant is filed as
    // "HP-1/basis", beside the profile's own "HP-1".
    T_ID id = Insert(WorkSpace(), bo);
    T_VelmarBO_ProfilVarianten v;
    v.Rec().SetProfil(id);
    v.Rec().SetKurzBez(kurz);
    v.Rec().SetBezeichnung(L"Profil " + kurz);
    ids[kurz + L"/basis"] = Insert(WorkSpace(), v);
    return ids[kurz] = id;
}

// Copies the profile group from the profile and the colour code from the price group, so a price
// cannot disagree with either. HP-1 with "PG-A/1" gives group p1 and AusfArt 1. Both ids must
// belong to stored records.
T_ID PriceTest::AddPreis(const T_ID& profil, const T_ID& preisgruppe, double preis, const T_ID& rabatt, const T_ID& variante) {
    T_Error err;
    auto pg = T_VelmarBO_Preisgruppe::Load(WorkSpace(), preisgruppe, err);
    auto pr = T_VelmarBO_ProfileAllg::Load(WorkSpace(), profil, err);
    T_VelmarBO_ProfPreisgruppen bo;
    bo.Rec().SetProfil(profil);
    bo.Rec().SetProfilgruppe(pr->GetRecord().GetProfilgruppe());
    bo.Rec().SetPreisgruppe(preisgruppe);
    bo.Rec().SetAusfArt(pg->GetRecord().GetFarbkz());
    bo.Rec().SetVariante(variante);
    bo.Rec().SetPreis(preis);
    bo.Rec().SetRabattgruppe(rabatt);
    return Insert(WorkSpace(), bo);
}

void PriceTest::Catalogue() {
    T_VelmarBO_Hersteller h;
    h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
    musterbau = Insert(WorkSpace(), h);
    T_VelmarBO_Hersteller o;
    o.Rec().SetKurzbezeichnung(L"ZETA");
    other = Insert(WorkSpace(), o);
    T_VelmarBO_Profilgruppen g;
    g.Rec().SetHersteller(musterbau);
    g.Rec().SetKurzbezeichnung(L"P1");
    g.Rec().SetAktiv(1);
    p1 = Insert(WorkSpace(), g);
    T_VelmarBO_Profilgruppen g2;
    g2.Rec().SetHersteller(musterbau);
    g2.Rec().SetKurzbezeichnung(L"P2");
    g2.Rec().SetAktiv(1);
    p2 = Insert(WorkSpace(), g2);
    // PG-B goes in before PG-A, so a result sorted by short name differs from the insertion order.
    AddPreisgruppe(musterbau, 1, L"PG-B", L"Zwei Farben B");
    AddPreisgruppe(musterbau, 1, L"PG-A", L"Zwei Farben A");
    AddPreisgruppe(musterbau, 2, L"PG-A", L"Eine Farbe A");
    AddPreisgruppe(other, 1, L"PG-Z");
    AddRabattgruppe(p1, L"R10", 10);
    AddRabattgruppe(p1, L"R20", 20);
    AddRabattgruppe(p2, L"R30", 30);
    AddProfil(p1, L"HP-1", 1, 1);
    AddProfil(p1, L"HP-2", 1, 1);
    // A mistyped key does not fail here: operator[] adds an empty id for it.
    AddPreis(ids[L"HP-1"], ids[L"PG-A/1"], 12.5, ids[L"R10"]);
    AddPreis(ids[L"HP-1"], ids[L"PG-B/1"], 14.0, ids[L"R20"]);
    AddPreis(ids[L"HP-2"], ids[L"PG-A/1"], 7.25);
}

void PriceTest::Click(int kind, const T_LStringW& gruppe, const T_LStringW& hersteller) {
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    if (!tree->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(kind, hersteller, gruppe, {}));
    ASSERT_NE(item, nullptr) << "no node of kind " << kind;
    // A node that is already selected is left alone.
    if (tree->GetTreeView()->GetSelected() == item) return;
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
}

std::vector<T_LStringW> PriceTest::Spalte(const T_ListView* list, int col) {
    std::vector<T_LStringW> out;
    // A null list yields an empty vector.
    for (int r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetRow(r).GetColumnText(col));
    return out;
}

std::vector<T_Velmar_Preisgruppe> PriceTest::GespeichertePreisgruppen(const T_ID& hersteller, int farbkz) {
    T_Error err;
    std::vector<T_Velmar_Preisgruppe> out;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Preisgruppe>(WorkSpace(), {{"Hersteller", hersteller}, {"Farbkz", farbkz}},
                                                                  {{"Kurzbezeichnung"}}, err))
        out.push_back(*r);
    return out;
}

std::vector<T_Velmar_ProfPreisgruppen> PriceTest::GespeichertePreise() {
    T_Error err;
    std::vector<T_Velmar_ProfPreisgruppen> out;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), {}, {}, err)) out.push_back(*r);
    return out;
}

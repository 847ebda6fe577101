/*
 * Fills the database with a small fixed catalogue and gives the finish tests their means of
 * driving the module. Catalogue inserts the manufacturers first, because their ids go into the
 * profile groups, palette entries and finish groups that follow. The ids end up in the fixture's
 * members or in the map ids, where tests look them up again. The remaining helpers work on the
 * running module: Click selects a tree node, Seite finds a page by class name, and Spalte, Waehle
 * and Zeile read or operate its controls.
 */
#include "module/finishes/tests/FinishFixture.h"
#include "module/choosers/XListen.h"

namespace {
// Uses EXPECT because ASSERT needs a void function. After a failed insert the test is marked as
// failed but runs on with whatever id the object holds.
template <class BO> T_ID Insert(IWorkSpace& ws, BO& bo) {
    T_Error err;
    EXPECT_TRUE(bo.Insert(ws, err));
    return bo.GetKid();
}
}  // namespace

T_ID FinishTest::AddPalette(const T_ID& hersteller, const T_LStringW& attribut, const T_LStringW& text) {
    T_VelmarBO_AusfPalTech bo;
    bo.Rec().SetHersteller(hersteller);
    bo.Rec().SetAttribut(attribut);
    bo.Rec().SetAusftext(text);
    bo.Rec().SetAktiv(1);
    // The key holds the attribute without the manufacturer, such as "pal:W". The same attribute
    // for a second manufacturer would replace the first id.
    return ids[L"pal:" + attribut] = Insert(WorkSpace(), bo);
}

T_ID FinishTest::AddGruppe(const T_ID& hersteller, const T_LStringW& kurz, int code) {
    T_VelmarBO_AusfGruppe bo;
    bo.Rec().SetHersteller(hersteller);
    bo.Rec().SetKurzbezeichnung(kurz);
    // Gives "Gruppe EL" for EL. The group tests type "Gruppe PU" as a description that is already
    // taken, so they depend on this pattern.
    bo.Rec().SetBezeichnung(L"Gruppe " + kurz);
    bo.Rec().SetFarbkz(code);
    return ids[L"gr:" + kurz] = Insert(WorkSpace(), bo);
}

T_ID FinishTest::AddSerie(const T_ID& gruppe, const T_LStringW& kurz) {
    T_VelmarBO_SerienAllg bo;
    bo.Rec().SetProfilgruppe(gruppe);
    bo.Rec().SetKurzbezeichnung(kurz);
    return Insert(WorkSpace(), bo);
}

T_ID FinishTest::AddSystemEintrag(const T_LStringW& art, const T_LStringW& kurz) {
    T_VelmarBO_SystemVorPalOb bo;
    bo.Rec().SetArt(art);
    bo.Rec().SetKurzBez(kurz);
    bo.Rec().SetLangBez(L"Eintrag " + kurz);
    return ids[L"sys:" + kurz] = Insert(WorkSpace(), bo);
}

void FinishTest::Catalogue() {
    T_VelmarBO_Hersteller h;
    h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
    musterbau = Insert(WorkSpace(), h);
    T_VelmarBO_Hersteller z;
    z.Rec().SetKurzbezeichnung(L"ZETA");
    zeta = Insert(WorkSpace(), z);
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
    s1 = AddSerie(p1, L"S1");
    s2 = AddSerie(p1, L"S2");
    s3 = AddSerie(p2, L"S3");
    AddPalette(musterbau, L"W", L"Weiß");
    AddPalette(musterbau, L"S", L"Schwarz");
    AddPalette(zeta, L"Z", L"Zeta-Grau");
    AddGruppe(musterbau, L"EL", 1);
    AddGruppe(musterbau, L"PU", 2);
    AddGruppe(zeta, L"ZG", 1);
    T_VelmarBO_SystemFarbe f;
    f.Rec().SetKurzBez(L"SF-SILBER");
    f.Rec().SetLangBez(L"Silbermetallic");
    f.Rec().SetFarbeRot(192);
    f.Rec().SetFarbeGruen(190);
    f.Rec().SetFarbeBlau(7);
    f.Rec().SetRalFarbe(L"9006");
    // Arbitrary bytes that a test later compares one by one, to see that the print text is copied
    // unchanged.
    f.Rec().SetDruckText({1, 2, 3});
    f.Rec().SetAktiv(1);
    ids[L"SF-SILBER"] = Insert(WorkSpace(), f);
    T_VelmarBO_SystemFarbe f2;
    f2.Rec().SetKurzBez(L"SF-ROT");
    f2.Rec().SetLangBez(L"Signalrot");
    f2.Rec().SetFarbeRot(200);
    f2.Rec().SetAktiv(1);
    ids[L"SF-ROT"] = Insert(WorkSpace(), f2);
    AddSystemEintrag(L"VORBEHANDLUNG", L"VB-1");
    AddSystemEintrag(L"PALETTE", L"PAL-1");
    AddSystemEintrag(L"OBERFLAECHE", L"OF-1");
}

// A failed ASSERT leaves Click but not the calling test, which goes on with its next statement.
void FinishTest::Click(int kind, const T_LStringW& gruppe) {
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    if (!tree->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(kind, L"MUSTERBAU", gruppe, {}));
    ASSERT_NE(item, nullptr) << "no node of kind " << kind;
    if (tree->GetTreeView()->GetSelected() == item) return;
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
}

// Returns null when no sub-pac has that class name, and also when the first match has a view of
// another type.
T_ALU_ListPageView* FinishTest::Seite(const wchar_t* klasse) {
    for (auto& c : main->GetSubPacs())
        if (c->ClassName() == klasse) return dynamic_cast<T_ALU_ListPageView*>(c->GetViewBasis());
    return nullptr;
}

std::vector<T_LStringW> FinishTest::Spalte(const T_ListView* list, int col) {
    std::vector<T_LStringW> out;
    // A null list gives an empty vector, because the pointer is tested before each row count.
    for (int r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetRow(r).GetColumnText(col));
    return out;
}

bool FinishTest::Waehle(T_ComboBox* c, const T_LStringW& text) {
    if (!c) return false;
    const auto& e = c->GetEntries();
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].text == text) return c->Choose(static_cast<int>(i));
    ADD_FAILURE() << "no entry " << text.ToUtf8();
    return false;
}

std::function<bool(T_DialogWindow&)> FinishTest::Zeile(const T_LStringW& text) {
    // The text is captured by value, since the callback runs after the caller's string may be
    // gone.
    return [text](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        return l && l->SelectRows({l->FindRowByText(0, text)});
    };
}

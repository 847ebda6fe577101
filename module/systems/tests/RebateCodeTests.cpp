#include "host/HostApp.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/rebate/Falzkennzeichen.h"
#include "module/systems/rebate/FalzkzTabs.h"
#include "module/systems/rebate/ListeFalzkennzeichen.h"
#include "module/choosers/XListen.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Resource.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_Falzkennzeichen;
using V = T_ALU_FalzkzAllgView;
using Strings = std::vector<T_LStringW>;

// KANTWERK, group P1; the rebate template "Falz 20" (frame, sash, glass and other dimensions by
// member), a main-profile template that is not offered; rebate code FK-1 made from "Falz 20"
// with a correction row, FK-2 made by hand without records.
class RebateCodes : public T_SystemTest {
protected:
    static T_ALU_Vorlage3D::Glied Glied(const wchar_t* id, double breite, double einstand, double x, double y) {
        T_ALU_Vorlage3D::Glied g;
        g.profil = L"-";
        g.kennung = id;
        g.breite = breite;
        g.einstand = einstand;
        g.x = x;
        g.y = y;
        return g;
    }
    void SetUp() override {
        ModuleTest::SetUp();
        const T_ID h = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"KANTWERK"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(h); r.SetKurzbezeichnung(L"P1"); r.SetAktiv(1); });
        T_ALU_Vorlage3D v;
        v.art = ALU_Falzkz::kVorlagenArt;
        v.name = L"Falz 20";
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
        v.bild = X_Blob(svg.begin(), svg.end());
        v.glieder = {Glied(L"BLD", 20, 21, 0, 22), Glied(L"FLG", 5.5, 6, 0, 7), Glied(L"GLAS", 18, 1.5, 3, 24),
                     Glied(L"GLASLEISTE", 2, 2.5, 0, 25), Glied(L"SONST", 9, 10, 0, 11)};
        T_Error err;
        ASSERT_TRUE(T_ALU_Vorlagen3D::Speichern(WorkSpace(), vorlage, v, err));
        T_ALU_Vorlage3D hp;
        hp.art = 2;
        hp.name = L"Hauptprofil";
        T_ID hpId;
        ASSERT_TRUE(T_ALU_Vorlagen3D::Speichern(WorkSpace(), hpId, hp, err));

        T_Uc_ALU_Falzkennzeichen uc(&WorkSpace());
        uc.SetzeIDProfilgruppe(gruppe);
        M& m = *uc.GetModel();
        m.Init();
        m.SetKurzbezeichnung_Allg(L"FK-1");
        ASSERT_TRUE(env->GrantExclusiveAccess());
        FalzkzImport3D imp;
        ASSERT_TRUE(m.WaehleVorlage(vorlage, imp));
        ASSERT_TRUE(m.InsertFalzkzAllg(imp));
        fk1 = m.GibIDFalzkz();
        uc.SetzeKurzbezeichnung(L"FK-1");
        ASSERT_TRUE(m.LoadFalzkz());
        T_Velmar_FalzkzFluegelEinstandKorrekturen k;
        k.SetBisFeldgroesse(800);
        k.SetKorrektur(-1.5);
        m.GibKorrekturen().push_back(k);
        ASSERT_TRUE(m.UpdateKorrekturen());
        fk2 = Insert<T_VelmarBO_FalzkzAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"FK-2"); r.SetAktiv(1); });
        OhneZugriff();
    }
    // The user's road: the group's rebate codes in the tree, edit, the detail page shown; then
    // what the rebate-code list hands over: group and short name on the use case, "82" on the
    // rebate model; the explorer lists them.
    void Start(const T_LStringW& kurz = L"FK-1") {
        StartModule();
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(27, L"KANTWERK", L"P1", L""));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        MainModel().SetChanged(L"82");
        ALU_Falzkz::UseCase()->SetzeIDProfilgruppe(gruppe);
        ALU_Falzkz::UseCase()->SetzeKurzbezeichnung(kurz);
        ALU_Falzkz::Modell()->SetChanged(new IMvcMsg(L"82"));
    }
    T_Pac_ALU_FalzkzDetail* Explorer() { return main->FindSubPac<T_Pac_ALU_FalzkzDetail>(); }
    T_ListView* Liste() { return Explorer()->GetView()->GetListe(); }
    T_Pac_ALU_Falzkennzeichen* Editor() { return main->FindSubPac<T_Pac_ALU_Falzkennzeichen>(); }
    V* Allgemein() {
        auto* p = Editor()->FindSubPac<T_Pac_ALU_FalzkzBearbeiten>();
        return p ? p->GetView() : nullptr;
    }
    void Oeffne(const T_LStringW& kurz) {
        const int row = Liste()->FindRowByText(0, kurz);
        ASSERT_GE(row, 0) << kurz.ToUtf8();
        ASSERT_TRUE(Liste()->DoubleClickRow(row));
    }
    bool Befehl(int id, std::vector<int> rows = {}) { return BefehlAufListe(Liste(), id, rows); }
    T_ID Namens(const T_LStringW& kurz) {
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T_Velmar_FalzkzAllg>(WorkSpace(), {{T_Velmar_FalzkzAllg::F_Kurzbezeichnung, kurz}}, {}, err);
        return rows.empty() ? T_ID() : rows.front()->GetID();
    }
    template <class T> size_t Anzahl(const T_ID& falzkz) {
        T_Error err;
        return T_RecordStore::SelectAs<T>(WorkSpace(), {{T::F_Falzkz, falzkz}}, {}, err).size();
    }
    size_t Eigene(const T_ID& falzkz) {
        return Anzahl<T_Velmar_FalzkzBldFalzMass>(falzkz) + Anzahl<T_Velmar_FalzkzFlgFalzMass>(falzkz) + Anzahl<T_Velmar_FalzkzGlasFalz>(falzkz) +
               Anzahl<T_Velmar_FalzkzSonst>(falzkz) + Anzahl<T_Velmar_FalzkzBldFalzDicht>(falzkz) + Anzahl<T_Velmar_FalzkzFlgFalzDicht>(falzkz) +
               Anzahl<T_Velmar_FalzkzFluegelEinstandKorrekturen>(falzkz);
    }
    T_ID gruppe, vorlage, fk1, fk2;
};

TEST_F(RebateCodes, ExplorerListsTheGroupsCodesAndOpensOneIntoTheGeneralTab) {
    Start();
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-1", L"FK-2"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{0});
    Oeffne(L"FK-1");
    ASSERT_NE(Allgemein(), nullptr);
    EXPECT_EQ(Allgemein()->GetEdit(V::ID_KURZBEZ)->GetText(), L"FK-1");
    EXPECT_FALSE(Allgemein()->Get<T_PictureViewer>(V::ID_BILD)->GetPicture().empty()) << "the template's picture is shown";
    // Tabs of the frame, sash, glazing and other data are not built yet: odd numbers, no page.
    T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
    ASSERT_NE(tabs, nullptr);
    Oeffne(L"FK-2");
    EXPECT_EQ(Allgemein()->GetEdit(V::ID_KURZBEZ)->GetText(), L"FK-2");
    EXPECT_TRUE(Allgemein()->Get<T_PictureViewer>(V::ID_BILD)->GetPicture().empty()) << "no picture of the code before";
}

TEST_F(RebateCodes, GeneralTabSavesItsFieldsOnlyWithTheExclusiveAccess) {
    Start();
    Oeffne(L"FK-1");
    V* allg = Allgemein();
    EXPECT_TRUE(allg->GetEdit(V::ID_BEZEICHNUNG)->IsReadOnly());
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(allg->GetEdit(V::ID_KURZBEZ)->IsReadOnly());
    ASSERT_TRUE(allg->GetEdit(V::ID_BEZEICHNUNG)->Type(L"Falz neu"));
    ASSERT_TRUE(allg->GetCheckBox(V::ID_AKTIV)->Check(false));
    ASSERT_TRUE(allg->GetEdit(V::ID_ONLINE)->Type(L"online"));
    allg->GetEdit(V::ID_BEZEICHNUNG)->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    auto rec = T_RecordStore::LoadAs<T_Velmar_FalzkzAllg>(WorkSpace(), fk1, err);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->GetBezeichnung(), L"Falz neu");
    EXPECT_EQ(rec->GetAktiv(), 0);
    EXPECT_EQ(rec->GetOnline(), L"online");
    EXPECT_FALSE(rec->GetVorlage3D().empty()) << "saving the general data keeps the template";
}

// The code's template is edited from the general tab: only with the access and only where the
// code has one; a cancel changes nothing, a confirmed edit stays on the tab until it is saved and
// keeps what the editor does not show (each member's place).
TEST_F(RebateCodes, TheTemplateIsEditedFromTheGeneralTabAndWrittenWithIt) {
    Start();
    Oeffne(L"FK-1");
    V* allg = Allgemein();
    auto* knopf = allg->Get<T_PushButton>(V::ID_VORLAGE_BEARBEITEN);
    EXPECT_FALSE(knopf->IsEnabled()) << "editing writes: it needs the exclusive access";
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(knopf->IsEnabled());
    const std::string vorher = DatabaseContent(WorkSpace());

    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"Falz 20");
        EXPECT_EQ(w.Find<T_GridWidget>(7)->GetCellText(1, 1), L"BLD");
        return false;
    });
    ASSERT_TRUE(knopf->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(allg->IsContentChanged()) << "a cancelled editor changes nothing";

    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(2)->Type(L"Falz 22") && w.Find<T_GridWidget>(7)->EditCell(1, 3, L"30");
    });
    ASSERT_TRUE(knopf->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(allg->IsContentChanged());
    EXPECT_FALSE(allg->Get<T_PictureViewer>(V::ID_BILD)->GetPicture().empty()) << "the template's picture stays";
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "nothing is written before the tab is saved";

    allg->GetEdit(V::ID_BEZEICHNUNG)->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    auto rec = T_RecordStore::LoadAs<T_Velmar_FalzkzAllg>(WorkSpace(), fk1, err);
    ASSERT_NE(rec, nullptr);
    const X_Blob doc = rec->GetVorlage3D();
    T_ALU_Vorlage3D v;
    ASSERT_TRUE(T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), v, err));
    EXPECT_EQ(v.name, L"Falz 22");
    ASSERT_EQ(v.glieder.size(), 5u);
    EXPECT_EQ(v.glieder[0].breite, 30);
    EXPECT_EQ(v.glieder[0].y, 22) << "the member's place is kept";
    EXPECT_EQ(v.glieder[4].kennung, L"SONST");
    EXPECT_FALSE(rec->GetVorlagenbild().empty());

    // A code made by hand has no template to edit.
    Oeffne(L"FK-2");
    EXPECT_FALSE(Allgemein()->Get<T_PushButton>(V::ID_VORLAGE_BEARBEITEN)->IsEnabled());
}

// Create from the explorer: a blank name, a taken name and a missing template are refused in
// that order with their messages and change nothing; the chooser offers only rebate templates;
// the new code carries the template's dimensions and its seal rows, is appended and selected.
TEST_F(RebateCodes, CreatedFromATemplateAndRefusedWithoutOne) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Falzkennzeichenanlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"   "); });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Falzkennzeichenanlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L" fk-1 "); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Falzkennzeichenanlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"FK-NEU"); });
    Modal().AnswerMessage(L"ALU_KEINE_VORLAGE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Falzkennzeichenanlegen", [](T_DialogWindow&) { return false; });
    EXPECT_TRUE(Befehl(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    Modal().AnswerDialog(L"TST_Falzkennzeichenanlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(V::ID_AKTIV)->IsChecked());
        EXPECT_TRUE(w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L" FK-NEU "));
        EXPECT_TRUE(w.Find<T_PushButton>(V::ID_VORLAGE)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(V::ID_VORLAGE)->GetText(), L"Falz 20");
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) {
        EXPECT_EQ(Spalte(w.Find<T_ListView>(1), 0), Strings{L"Falz 20"}) << "only the rebate kind is offered";
        return true;
    });
    EXPECT_TRUE(Befehl(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_ID neu = Namens(L"FK-NEU");
    ASSERT_TRUE(neu.IsValid());
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-1", L"FK-2", L"FK-NEU"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{2});
    EXPECT_EQ(Anzahl<T_Velmar_FalzkzBldFalzDicht>(neu), 10u);
    EXPECT_EQ(Anzahl<T_Velmar_FalzkzFlgFalzDicht>(neu), 10u);
    T_Uc_ALU_Falzkennzeichen uc(&WorkSpace());
    uc.SetzeIDProfilgruppe(gruppe);
    uc.SetzeKurzbezeichnung(L"FK-NEU");
    M& m = *uc.GetModel();
    ASSERT_TRUE(m.LoadFalzkz());
    EXPECT_EQ(m.GibBldFalzMass().GetFalzhoeheBld(), 20);
    EXPECT_EQ(m.GibBldFalzMass().GetFalzhoeheFlg(), 21);
    EXPECT_EQ(m.GibFlgFalzMass().GetEinstandFlg(), 5.5);
    EXPECT_EQ(m.GibFlgFalzMass().GetUebschlFlg(), 7);
    EXPECT_EQ(m.GibGlasFalz().GetEinstGlas(), 18);
    EXPECT_EQ(m.GibGlasFalz().GetEinstGlasDicht(), 3);
    EXPECT_EQ(m.GibGlasFalz().GetEinstGlasleisteAus(), 2.5);
    EXPECT_EQ(m.GibSonst().GetMontagemassRol(), 11);
    EXPECT_FALSE(m.GetT3PictureBlob().empty());
}

// A stored template whose document or picture does not parse is refused with a message that
// names it, and the record the dialog holds stays as it was.
TEST_F(RebateCodes, TemplateThatDoesNotParseIsRefusedAndChangesNothing) {
    struct Fall {
        std::string dokument;
        const wchar_t* grund;
    };
    const std::string png = R"({"format":"pexum-3d-template","version":1,"kind":11,"name":"X","picture":"AAAA"})";
    const std::vector<Fall> faelle = {
        {"{ not json", L"ALU_VORLAGE_UNGUELTIG"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X"})", L"ALU_FALZKZ_VORLAGE_ART"},
        {png, L"ALU_FALZKZ_BILD_UNGUELTIG"},
    };
    T_Uc_ALU_Falzkennzeichen uc(&WorkSpace());
    uc.SetzeIDProfilgruppe(gruppe);
    M& m = *uc.GetModel();
    for (const Fall& f : faelle) {
        const T_ID id = Insert<T_VelmarBO_Vorlage3D>([&](auto& r) {
            r.SetVorlagenArt(ALU_Falzkz::kVorlagenArt);
            r.SetName(L"kaputt");
            r.SetDokument(X_Blob(f.dokument.begin(), f.dokument.end()));
        });
        FalzkzImport3D imp;
        imp.name = L"vorher";
        EXPECT_FALSE(m.WaehleVorlage(id, imp)) << f.dokument;
        EXPECT_FALSE(imp.gewaehlt);
        EXPECT_EQ(imp.name, L"vorher");
        ASSERT_TRUE(m.GetErrors().HasErrors());
        EXPECT_TRUE(m.GetErrors().ContainsKey(f.grund)) << f.dokument;
    }
}

// Save as from the explorer: the name is trimmed, so the copy is listed and selected, with
// everything the original owns; an injected failure leaves the database as it was and is shown.
TEST_F(RebateCodes, SaveAsIsTrimmedListedAndAllOrNothing) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FK-KOPIE"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        EXPECT_TRUE(Befehl(1212, {0}));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-1", L"FK-2"}));

    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"  FK-KOPIE "); });
    EXPECT_TRUE(Befehl(1212, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-1", L"FK-2", L"FK-KOPIE"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{2});
    const T_ID kopie = Namens(L"FK-KOPIE");
    ASSERT_TRUE(kopie.IsValid());
    EXPECT_EQ(Eigene(kopie), Eigene(fk1));
    EXPECT_EQ(Anzahl<T_Velmar_FalzkzFluegelEinstandKorrekturen>(kopie), 1u);
}

// Deleting asks, takes what the code owns, and a refused deletion is told and leaves its row.
TEST_F(RebateCodes, DeletionTakesWhatItOwnsAndRefusalsAreTold) {
    Start();
    ASSERT_GT(Eigene(fk1), 20u);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    // The command's state says exclusive, the lease does not: the model refuses and it is told.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    EXPECT_TRUE(Befehl(1201, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(Modal().Messages().size(), 2u);
    EXPECT_EQ(Modal().Messages()[1].textKey, T_LStringW(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-1", L"FK-2"}));
    OhneZugriff();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(Befehl(1201, {0}));
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-2"}));
    EXPECT_EQ(Eigene(fk1), 0u);
}
// Opening a code with fewer rows than the one before leaves none of the last one behind; the
// corrections keep at most five rows by field size, as the row dialog hands them over.
TEST_F(RebateCodes, RowsOfTheCodeBeforeAreNotKeptAndCorrectionsRoundTrip) {
    T_Uc_ALU_Falzkennzeichen uc(&WorkSpace());
    uc.SetzeIDProfilgruppe(gruppe);
    M& m = *uc.GetModel();
    uc.SetzeKurzbezeichnung(L"FK-1");
    ASSERT_TRUE(m.LoadFalzkennzeichen());
    EXPECT_EQ(m.GibListeFalzkzBldDicht().size(), 10u);
    EXPECT_EQ(m.GetListeFalzkzFluegelEinstandKorrekturen().size(), 1u);
    EXPECT_EQ(m.GetFalzhoeheBld_BldFalzMass(), 20);
    uc.SetzeKurzbezeichnung(L"FK-2");
    ASSERT_TRUE(m.LoadFalzkennzeichen());
    EXPECT_TRUE(m.GibListeFalzkzBldDicht().empty());
    EXPECT_TRUE(m.GibListeFalzkzFluegelDicht().empty());
    EXPECT_TRUE(m.GetListeFalzkzFluegelEinstandKorrekturen().empty());
    EXPECT_EQ(m.GetFalzhoeheBld_BldFalzMass(), 0) << "no dimension of the code before";

    uc.SetzeKurzbezeichnung(L"FK-1");
    ASSERT_TRUE(m.LoadFalzkennzeichen());
    for (double feld : {1000.0, 1200.0, 1400.0, 1600.0}) {
        m.CreateItemFalzkzFluegelEinstKorrektur()->SetBisFeldgroesse(feld);
        EXPECT_TRUE(m.AddItemFalzkzFluegelEinstKorrektur());
    }
    m.CreateItemFalzkzFluegelEinstKorrektur()->SetBisFeldgroesse(9999);
    EXPECT_FALSE(m.AddItemFalzkzFluegelEinstKorrektur()) << "a sixth row";
    m.ResetItemFalzkzFluegelEinstKorrektur();
    ASSERT_TRUE(m.SetItemFalzkzFluegelEinstandKorrektur(0));
    m.GetCurrItemFalzkzFluegelEinstandKorrektur()->SetKorrektur(-2);
    EXPECT_TRUE(m.UpdateItemFalzkzFluegelEinstKorrektur(0));
    EXPECT_TRUE(m.KillItemFalzkzFluegelEinstandKorrektur(1));
    EXPECT_FALSE(m.KillItemFalzkzFluegelEinstandKorrektur(9));
    // Writing needs the exclusive access; refused, nothing is written.
    EXPECT_FALSE(m.UpdateKorrekturen());
    EXPECT_TRUE(m.GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(Anzahl<T_Velmar_FalzkzFluegelEinstandKorrekturen>(fk1), 1u);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ASSERT_TRUE(m.UpdateKorrekturen());
    const auto& rows = m.GetListeFalzkzFluegelEinstandKorrekturen();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].GetBisFeldgroesse(), 800);
    EXPECT_EQ(rows[0].GetKorrektur(), -2);
    EXPECT_EQ(rows[1].GetBisFeldgroesse(), 1200);
    EXPECT_EQ(rows[3].GetBisFeldgroesse(), 1600);
}
// A seal row round-trips by position; a position without a row and a write without the
// exclusive access are refused and change nothing.
TEST_F(RebateCodes, SealRowsRoundTripByPosition) {
    T_Uc_ALU_Falzkennzeichen uc(&WorkSpace());
    uc.SetzeIDProfilgruppe(gruppe);
    uc.SetzeKurzbezeichnung(L"FK-1");
    M& m = *uc.GetModel();
    ASSERT_TRUE(m.LoadFalzkennzeichen());
    EXPECT_FALSE(m.LoadFalzkzBlendDichtung(10));
    ASSERT_TRUE(m.LoadFalzkzBlendDichtung(2));
    m.SetEinstand_BldFalzDicht(4.5);
    m.SetProfilnr_BldFalzDicht(L" DP-7 ");
    const std::string vorher = DatabaseContent(WorkSpace());
    EXPECT_FALSE(m.UpdateFalzkzBldFlzDichtung());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ASSERT_TRUE(m.LoadFalzkzBlendDichtung(2));
    m.SetEinstand_BldFalzDicht(4.5);
    m.SetProfilnr_BldFalzDicht(L" DP-7 ");
    ASSERT_TRUE(m.UpdateFalzkzBldFlzDichtung());
    ASSERT_TRUE(m.LoadFalzkzFluegelDichtung(0));
    m.SetProfilnr_FlgFalzDicht(L"DP-8");
    ASSERT_TRUE(m.UpdateFalzkzFluegelDichtung());
    ASSERT_TRUE(m.LoadFalzkzBlendDichtung(2));
    EXPECT_EQ(m.GetEinstand_BldFalzDicht(), 4.5);
    EXPECT_EQ(m.GetProfilnr_BldFalzDicht(), L"DP-7");
    ASSERT_TRUE(m.LoadFalzkzFluegelDichtung(0));
    EXPECT_EQ(m.GetProfilnr_FlgFalzDicht(), L"DP-8");
    m.SetProfilnr_FlgFalzDichtEmpty();
    ASSERT_TRUE(m.UpdateFalzkzFluegelDichtung());
    ASSERT_TRUE(m.LoadFalzkzFluegelDichtung(0));
    EXPECT_TRUE(m.GetProfilnr_FlgFalzDicht().empty());
}

// ---- the rebate-code list and the tabs

// Beside the codes: the group's frame and sash position texts (three "R", two "F"), two seal
// profiles and a main profile the seal choosers do not offer.
class RebateTabs : public RebateCodes {
protected:
    void SetUp() override {
        RebateCodes::SetUp();
        struct T {
            const wchar_t* art;
            int pos;
            const wchar_t* text;
            int zuordnung;
        };
        for (const T& t : {T{L"R", 0, L"Anschlag außen", 2}, T{L"R", 1, L"Mitteldichtung", 0}, T{L"R", 2, L"Anschlag innen", 1},
                           T{L"F", 0, L"Flügel außen", 2}, T{L"F", 1, L"Flügel innen", 1}})
            Insert<T_VelmarBO_TexteDichtRahmenFlg>([&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetArt(t.art);
                r.SetPosition(t.pos);
                r.SetText(t.text);
                r.SetZuordnung(t.zuordnung);
            });
        for (const auto& p : {std::pair{L"DP-7", 3}, std::pair{L"DP-8", 3}, std::pair{L"HP-1", 1}})
            Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetKurzbezeichnung(p.first);
                r.SetProfilArt(p.second);
                r.SetAktiv(1);
            });
    }
    template <class P> auto* Tab() {
        auto* p = Editor()->FindSubPac<P>();
        return p ? p->GetView() : nullptr;
    }
    // The editor's tab of that view; 0 for none.
    int TabVon(T_View_Basis* v) {
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        for (int t = 1; t <= tabs->GetTabCount(); ++t)
            if (tabs->GetPage(t)->IsAncestorOf(v->GetBaseWidget()) || tabs->GetPage(t) == v->GetBaseWidget()) return t;
        return 0;
    }
    // Shows the editor's tab of that view, as the user would first.
    void Zeige(T_View_Basis* v) {
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        const int t = TabVon(v);
        ASSERT_GT(t, 0);
        if (tabs->GetActiveTab() != t) {
            EXPECT_TRUE(tabs->ChooseTab(t));
        }
    }
    bool Auf(T_View_Basis* v, T_Widget* w, int id, std::vector<int> rows = {}) {
        Zeige(v);
        w->SetFocus();
        if (auto* l = dynamic_cast<T_ListView*>(w); l && !rows.empty()) {
            EXPECT_TRUE(l->SelectRows(rows));
        }
        return TGetCommandManager().ExecuteCommand(id);
    }
    bool Speichern(T_View_Basis* v, int feld) {
        Zeige(v);
        v->GetWidget(feld)->SetFocus();
        return TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE);
    }
    template <class T> T Satz(const T_ID& falzkz) {
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T>(WorkSpace(), {{T::F_Falzkz, falzkz}}, {}, err);
        return rows.empty() ? T() : *rows.front();
    }
    template <class T> std::vector<T> Zeilen(const T_ID& falzkz) {
        T_Error err;
        std::vector<T> out;
        for (auto& r : T_RecordStore::SelectAs<T>(WorkSpace(), {{T::F_Falzkz, falzkz}}, {{T::F_Position}}, err)) out.push_back(*r);
        return out;
    }
    template <class T> void Aendere(const T_ID& falzkz, const std::function<void(T&)>& f) {
        T rec = Satz<T>(falzkz);
        f(rec);
        T_Error err;
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), rec, err));
    }
    static T_LStringW Mass(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }
    static bool Waehle(T_DialogWindow& w, const T_LStringW& kurz) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        const int row = l ? l->FindRowByText(0, kurz) : -1;
        return row >= 0 && l->SelectRows({row});
    }
    T_ListView* Codes() {
        auto* p = main->FindSubPac<T_Pac_ALU_ListeFalzkennzeichen>();
        return p && p->GetView() ? p->GetView()->GetListe() : nullptr;
    }
};

// The list of the tree's rebate-code node: the group's codes with active text and
// description; edit hands the chosen code over to the explorer and editor.
TEST_F(RebateTabs, ListShowsTheGroupsCodesAndHandsTheChosenOneToTheEditor) {
    StartModule();
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(27, L"KANTWERK", L"P1", L""));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
    T_ListView* l = Codes();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FK-1", L"FK-2"}));
    EXPECT_EQ(Spalte(l, 1), (Strings{T_TSTFormatFactory::GibAktivText(1), T_TSTFormatFactory::GibAktivText(1)}));
    l->SetFocus();
    ASSERT_TRUE(l->SelectRows({1}));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    // The tree shows the detail page; leaving the folder page has the list hand the code over.
    EXPECT_EQ(ALU_Falzkz::UseCase()->GibKurzbezeichnung(), L"FK-2");
    EXPECT_EQ(ALU_Falzkz::UseCase()->GibIDProfilgruppe(), gruppe);
    ASSERT_NE(Explorer()->GetView()->GetListe(), nullptr);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"FK-1", L"FK-2"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{1});
}

// Every rebate code of the demo catalogue, in each of its profile groups, opens from the tree
// with its template's frame dimensions and its ten seal rows.
TEST_F(RebateTabs, EveryDemoRebateCodeOpensWithItsDimensionsAndSealRows) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err)) << ErrorText(err).ToUtf8();
    StartModule();
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    for (auto [hersteller, gruppe] : {std::pair{L"ALUMUSTER", L"AT-FENSTER"}, std::pair{L"ALUMUSTER", L"AT-TUEREN"},
                                      std::pair{L"BEISPIELPROFIL", L"NP-SYSTEM"}}) {
        SCOPED_TRACE(T_LStringW(gruppe).ToUtf8());
        // Back to the tree's tab, where the explorer of the code before took its place.
        if (!tree->GetTreeView()->IsShown()) {
            ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
        }
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(27, hersteller, gruppe, L""));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        T_ListView* l = Codes();
        ASSERT_NE(l, nullptr);
        const int row = l->FindRowByText(0, L"FZ-20");
        ASSERT_GE(row, 0);
        l->SetFocus();
        ASSERT_TRUE(l->SelectRows({row}));
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        // The group's codes in the explorer, each opened from there.
        for (auto [kurz, falz] : {std::pair{L"FZ-20", 20.0}, std::pair{L"FZ-24", 24.0}}) {
            SCOPED_TRACE(T_LStringW(kurz).ToUtf8());
            Oeffne(kurz);
            auto* v = Tab<T_Pac_ALU_FalzkzRahmen>();
            ASSERT_NE(v, nullptr);
            Zeige(v);
            EXPECT_EQ(v->GetEdit(6)->GetText(), Mass(falz));
            EXPECT_EQ(v->GetListe()->GetRowCount(), 10);
        }
    }
}

// New, save as and delete from the list: created from a template and appended, copied under
// the trimmed name and appended, deleted after the list's own question; a refused deletion
// keeps its row and is told.
TEST_F(RebateTabs, ListCreatesCopiesAndDeletesCodes) {
    StartModule();
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(tree->FindeKnoten(ALU_ExpListItemData(27, L"KANTWERK", L"P1", L""))));
    T_ListView* l = Codes();
    ASSERT_NE(l, nullptr);
    auto befehl = [&](int id, std::vector<int> rows) {
        l->SetFocus();
        if (!rows.empty()) {
            EXPECT_TRUE(l->SelectRows(rows));
        }
        return TGetCommandManager().ExecuteCommand(id);
    };
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1201)) << "no deletion without the exclusive access";
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerDialog(L"TST_Falzkennzeichenanlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"FK-0"));
        EXPECT_TRUE(w.Find<T_PushButton>(V::ID_VORLAGE)->Click());
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow&) { return true; });
    EXPECT_TRUE(befehl(1200, {}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FK-0", L"FK-1", L"FK-2"}));
    EXPECT_EQ(l->GetSelection(), std::vector<int>{0});

    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L" FK-3 "); });
    EXPECT_TRUE(befehl(1212, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FK-0", L"FK-1", L"FK-2", L"FK-3"}));
    EXPECT_EQ(Eigene(Namens(L"FK-3")), Eigene(fk1));

    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(befehl(1201, {1, 3}));
    ASSERT_FALSE(Modal().Messages().empty());
    EXPECT_EQ(Modal().Messages().back().captionKey, T_LStringW(L"TST_Falzkennzeichen_loeschen"));
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FK-0", L"FK-2"}));
    EXPECT_EQ(Eigene(fk1), 0u);

    // The command's state says exclusive, the lease does not: refused and told.
    OhneZugriff();
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    EXPECT_TRUE(befehl(1201, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().Messages().back().textKey, T_LStringW(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FK-0", L"FK-2"}));
}

// Frame tab: the template's dimensions read-only in every state, the seal rows beside the "R"
// texts, the online text saved; the seal dialog chooses a seal profile (filter 66 offers no
// main profile), and the chooser's "no entry" clears it.
TEST_F(RebateTabs, FrameTabShowsTheTemplateSavesItsTextAndEditsSealProfiles) {
    Start();
    Oeffne(L"FK-1");
    auto* v = Tab<T_Pac_ALU_FalzkzRahmen>();
    ASSERT_NE(v, nullptr);
    Zeige(v);
    EXPECT_EQ(v->GetEdit(6)->GetText(), Mass(20));
    EXPECT_EQ(v->GetEdit(8)->GetText(), Mass(21));
    EXPECT_EQ(v->GetEdit(7)->GetText(), Mass(22));
    T_ListView* l = v->GetListe();
    ASSERT_EQ(l->GetRowCount(), 10);
    EXPECT_EQ(l->GetRow(1).GetColumnText(0), L"Mitteldichtung");
    EXPECT_EQ(l->GetRow(0).GetColumnText(2), T_TSTFormatFactory::GibTextfuerZuordnung(2));
    EXPECT_TRUE(l->GetRow(5).GetColumnText(0).empty()) << "a position without a text shows none";
    ASSERT_TRUE(env->GrantExclusiveAccess());
    for (int id : {6, 7, 8, 9, 15}) EXPECT_TRUE(v->GetEdit(id)->IsReadOnly()) << id;
    EXPECT_FALSE(v->GetEdit(10)->IsReadOnly());
    ASSERT_TRUE(v->GetEdit(10)->Type(L"Rahmen online"));
    EXPECT_TRUE(Speichern(v, 10));
    EXPECT_EQ(Satz<T_Velmar_FalzkzBldFalzMass>(fk1).GetOnline(), L"Rahmen online");
    EXPECT_EQ(Satz<T_Velmar_FalzkzBldFalzMass>(fk1).GetFalzhoeheBld(), 20);

    using D = T_ALU_FalzkzDichtView;
    Modal().AnswerDialog(L"TST_FalzkzRahmen", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(D::ID_BEZEICHNUNG)->GetText(), L"Mitteldichtung");
        EXPECT_EQ(w.Find<T_Edit>(D::ID_ZUORDNUNG)->GetText(), T_TSTFormatFactory::GibTextfuerZuordnung(0));
        EXPECT_TRUE(w.Find<T_Edit>(D::ID_EINSTAND)->IsReadOnly());
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_PROFIL)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(D::ID_PROFIL)->GetText(), L"DP-7");
        return true;
    });
    Modal().AnswerDialog(L"TST_Dichtungen", [](T_DialogWindow& w) {
        T_ListView* c = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        EXPECT_EQ(c ? c->FindRowByText(0, L"HP-1") : 0, -1) << "filter 66 offers seal profiles only";
        return Waehle(w, L"DP-7");
    });
    EXPECT_TRUE(Auf(v, l, 1202, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen<T_Velmar_FalzkzBldFalzDicht>(fk1)[1].GetProfilnr(), L"DP-7");
    EXPECT_EQ(l->GetRow(1).GetColumnText(3), L"DP-7");
    EXPECT_EQ(l->GetSelection(), std::vector<int>{1}) << "the edited row is selected again";

    Modal().AnswerDialog(L"TST_FalzkzRahmen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_PROFIL)->Click());
        return true;
    });
    Modal().AnswerDialog(L"TST_Dichtungen", [](T_DialogWindow& w) { return Waehle(w, TGetResource().GetText(L"TST_KeinEintrag")); });
    EXPECT_TRUE(Auf(v, l, 1202, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Zeilen<T_Velmar_FalzkzBldFalzDicht>(fk1)[1].GetProfilnr().empty());
}

// Without the exclusive access the seal dialog's chooser is off; with the command's state
// exclusive but no lease, the model refuses the tab's write, tells it and keeps the database.
TEST_F(RebateTabs, WritesWithoutTheExclusiveAccessAreRefused) {
    Start();
    Oeffne(L"FK-1");
    auto* v = Tab<T_Pac_ALU_FalzkzRahmen>();
    Modal().AnswerDialog(L"TST_FalzkzRahmen", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_PushButton>(T_ALU_FalzkzDichtView::ID_PROFIL)->IsEnabled());
        return false;
    });
    EXPECT_TRUE(Auf(v, v->GetListe(), 1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    const std::string vorher = DatabaseContent(WorkSpace());
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    T_TSTUserSettings::GetUserSettings().SetPacAccess(0);
    ASSERT_TRUE(v->GetEdit(10)->Type(L"ohne Zugriff"));
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Speichern(v, 10);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().Messages().back().textKey, T_LStringW(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(v->GetEdit(10)->GetText(), L"ohne Zugriff") << "the input stays";
}

// Sash tab: calculation basis and online text saved; corrections added, edited and deleted
// through their dialog, no new one from five rows on, written with the tab; the seal dialog
// opens its chooser with filter 67.
TEST_F(RebateTabs, SashTabRoundTripsBasisCorrectionsAndSeals) {
    Aendere<T_Velmar_FalzkzFlgFalzMass>(fk1, [](auto& r) { r.SetBerechnungUeber(7); });
    Start();
    Oeffne(L"FK-1");
    using F = T_Pac_View_ALU_FalzkzFluegel;
    auto* v = Tab<T_Pac_ALU_FalzkzFluegel>();
    ASSERT_NE(v, nullptr);
    Zeige(v);
    EXPECT_EQ(v->GetComboBox(F::ID_BERECHNUNG)->GetCurrent(), 0) << "an unknown basis shows as the first";
    EXPECT_EQ(v->GetEdit(7)->GetText(), Mass(5.5));
    EXPECT_EQ(v->GetEdit(8)->GetText(), Mass(7));
    EXPECT_EQ(v->GetEdit(19)->GetText(), Mass(21));
    T_ListView* korr = v->GetKorrekturen();
    EXPECT_EQ(Spalte(korr, 0), Strings{Mass(800)});
    EXPECT_EQ(Spalte(v->GetListe(), 0)[1], L"Flügel innen");
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1280)) << "no new row without the exclusive access";
    ASSERT_TRUE(env->GrantExclusiveAccess());
    for (int id : {6, 7, 8, 9, 18, 19}) EXPECT_TRUE(v->GetEdit(id)->IsReadOnly()) << id;
    ASSERT_TRUE(v->GetComboBox(F::ID_BERECHNUNG)->Choose(1));
    ASSERT_TRUE(v->GetEdit(10)->Type(L"Flügel online"));

    using K = T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit;
    for (double feld : {1000.0, 1200.0, 1400.0, 1600.0}) {
        Modal().AnswerDialog(L"TST_NEW_FLGEINSTANDKORREKTUR", [feld](T_DialogWindow& w) {
            return w.Find<T_Edit>(K::ID_FELDMASS)->Type(Mass(feld)) && w.Find<T_Edit>(K::ID_KORREKTUR)->Type(Mass(-feld / 1000));
        });
        EXPECT_TRUE(Auf(v, korr, 1280));
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(korr->GetRowCount(), 5);
    EXPECT_EQ(korr->GetSelection(), std::vector<int>{4}) << "the new row is selected";
    korr->SetFocus();
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1280)) << "five rows at most";
    // Dispatched anyway, it opens no dialog (one would be unexpected).
    bool handled = false;
    Editor()->FindSubPac<T_Pac_ALU_FalzkzFluegel>()->GetCtrl()->DispatchCommand(1280, handled, false);
    EXPECT_TRUE(handled);
    EXPECT_EQ(korr->GetRowCount(), 5);
    Modal().AnswerDialog(L"TST_EDIT_FLGEINSTANDKORREKTUR", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(K::ID_FELDMASS)->GetText(), Mass(1200));
        return w.Find<T_Edit>(K::ID_KORREKTUR)->Type(Mass(-9));
    });
    EXPECT_TRUE(Auf(v, korr, 1279, {2}));
    Modal().AnswerDialog(L"TST_EDIT_FLGEINSTANDKORREKTUR", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(K::ID_KORREKTUR)->Type(Mass(-99)));
        return false;
    });
    EXPECT_TRUE(Auf(v, korr, 1279, {2}));
    EXPECT_TRUE(Auf(v, korr, 1278, {1, 3}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(korr, 0), (Strings{Mass(800), Mass(1200), Mass(1600)}));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1280)) << "room again after deleting";
    EXPECT_TRUE(Speichern(v, 10));
    const auto rows = Zeilen<T_Velmar_FalzkzFluegelEinstandKorrekturen>(fk1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].GetBisFeldgroesse(), 1200);
    EXPECT_EQ(rows[1].GetKorrektur(), -9);
    EXPECT_EQ(Satz<T_Velmar_FalzkzFlgFalzMass>(fk1).GetBerechnungUeber(), 1);
    EXPECT_EQ(Satz<T_Velmar_FalzkzFlgFalzMass>(fk1).GetOnline(), L"Flügel online");

    Modal().AnswerDialog(L"TST_FalzkzFluegel", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(T_ALU_FalzkzDichtView::ID_BEZEICHNUNG)->GetText(), L"Flügel außen");
        EXPECT_TRUE(w.Find<T_PushButton>(T_ALU_FalzkzDichtView::ID_PROFIL)->Click());
        return true;
    });
    Modal().AnswerDialog(L"TST_Dichtungen", [](T_DialogWindow& w) { return Waehle(w, L"DP-8"); });
    EXPECT_TRUE(Auf(v, v->GetListe(), 1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen<T_Velmar_FalzkzFlgFalzDicht>(fk1)[0].GetProfilnr(), L"DP-8");
}

// Without the exclusive access a correction opens read-only and confirming it changes nothing.
TEST_F(RebateTabs, CorrectionWithoutTheExclusiveAccessIsReadOnly) {
    Start();
    Oeffne(L"FK-1");
    auto* v = Tab<T_Pac_ALU_FalzkzFluegel>();
    using K = T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit;
    Modal().AnswerDialog(L"TST_EDIT_FLGEINSTANDKORREKTUR", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(K::ID_FELDMASS)->IsReadOnly());
        EXPECT_FALSE(w.Find<T_Edit>(K::ID_KORREKTUR)->Type(Mass(5)));
        return true;
    });
    EXPECT_TRUE(Auf(v, v->GetKorrekturen(), 1279, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(v->IsContentChanged());
    EXPECT_EQ(Spalte(v->GetKorrekturen(), 1), Strings{Mass(-1.5)});
}

// Glazing tab: the reduced glass inset is 0 while the glass inset is 0 and never above a
// positive one; a refusal shows its message and writes nothing. Material "U" hides it.
TEST_F(RebateTabs, GlazingTabChecksTheReducedInset) {
    struct Fall {
        double glas, red;
        const wchar_t* meldung;  // null: saved
    };
    const Fall faelle[] = {{0, 0, nullptr}, {0, 0.5, L"TST_EINSTANDGLASRED0SEIN"}, {4, 4, nullptr},
                           {4, 4.01, L"TST_GLASREDUZIERT_LE_ EINSTANDGLAS"}, {-2, 7, nullptr}};
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    int n = 0;
    for (const Fall& f : faelle) {
        Aendere<T_Velmar_FalzkzGlasFalz>(fk1, [&f](auto& r) {
            r.SetEinstGlas(f.glas);
            r.SetEinstGlasRed(f.red);
            r.SetOnline(L"");
        });
        Oeffne(L"FK-1");
        auto* v = Tab<T_Pac_ALU_FalzkzGlas>();
        ASSERT_NE(v, nullptr);
        Zeige(v);
        EXPECT_EQ(v->GetEdit(12)->GetText(), Mass(f.red));
        const T_LStringW text = T_LStringW(L"Glas ") + T_LStringW::Number(static_cast<long long>(++n));
        ASSERT_TRUE(v->GetEdit(16)->Type(text));
        if (f.meldung) Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        Speichern(v, 16);
        EXPECT_TRUE(Modal().AllAnswered()) << f.glas << " " << f.red;
        EXPECT_EQ(Satz<T_Velmar_FalzkzGlasFalz>(fk1).GetOnline(), f.meldung ? T_LStringW() : text) << f.glas << " " << f.red;
        if (f.meldung) v->GetPac()->RejectChanges();
    }
    auto* v = Tab<T_Pac_ALU_FalzkzGlas>();
    EXPECT_TRUE(v->GetWidget(T_Pac_View_ALU_FalzkzGlas::ID_RED)->IsVisible());
    T_Error err;
    auto g = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(WorkSpace(), gruppe, err);
    g->SetMaterialArt(L"U");
    ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *g, err));
    Oeffne(L"FK-1");
    Zeige(v);
    EXPECT_FALSE(v->GetWidget(T_Pac_View_ALU_FalzkzGlas::ID_RED)->IsVisible());
    EXPECT_FALSE(v->GetWidget(T_Pac_View_ALU_FalzkzGlas::ID_RED_LABEL)->IsVisible());
}

// Other tab: mounting dimension and allowance saved, the coupling inset read-only and kept; the
// focused field shows its help picture, the online text none.
TEST_F(RebateTabs, OtherTabSavesItsValuesAndShowsTheFieldsPicture) {
    Start();
    Oeffne(L"FK-1");
    auto* v = Tab<T_Pac_ALU_FalzkzSonstiges>();
    ASSERT_NE(v, nullptr);
    Zeige(v);
    EXPECT_EQ(v->GetEdit(7)->GetText(), Mass(10));
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(v->GetEdit(7)->IsReadOnly());
    v->GetEdit(6)->SetFocus();
    EXPECT_EQ(v->Bilder().Gezeigt(), 10);
    v->GetEdit(8)->SetFocus();
    EXPECT_EQ(v->Bilder().Gezeigt(), 0);
    ASSERT_TRUE(v->GetEdit(5)->Type(Mass(33.5)));
    ASSERT_TRUE(v->GetEdit(6)->Type(Mass(4)));
    EXPECT_TRUE(Speichern(v, 8));
    const auto s = Satz<T_Velmar_FalzkzSonst>(fk1);
    EXPECT_EQ(s.GetMontagemassRol(), 33.5);
    EXPECT_EQ(s.GetBlendLichtzugabe(), 4);
    EXPECT_EQ(s.GetEinstandKopplung(), 10);
}

// A code with no seal rows and corrections after one with them: every tab's lists are empty,
// none of the code before stays behind.
TEST_F(RebateTabs, TabsOfACodeWithFewerRowsKeepNoneOfTheCodeBefore) {
    Start();
    Oeffne(L"FK-1");
    auto* rahmen = Tab<T_Pac_ALU_FalzkzRahmen>();
    auto* fluegel = Tab<T_Pac_ALU_FalzkzFluegel>();
    Zeige(fluegel);
    ASSERT_EQ(rahmen->GetListe()->GetRowCount(), 10);
    ASSERT_EQ(fluegel->GetKorrekturen()->GetRowCount(), 1);
    Oeffne(L"FK-2");
    Zeige(rahmen);
    EXPECT_EQ(rahmen->GetListe()->GetRowCount(), 0);
    EXPECT_EQ(rahmen->GetEdit(6)->GetText(), Mass(0));
    Zeige(fluegel);
    EXPECT_EQ(fluegel->GetListe()->GetRowCount(), 0);
    EXPECT_EQ(fluegel->GetKorrekturen()->GetRowCount(), 0);
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1202));
}

// Leaving a tab with unsaved input asks: cancel stays on the tab with the input, no drops it;
// the next tab's reload never drops it unasked.
TEST_F(RebateTabs, LeavingATabWithUnsavedInputAsksFirst) {
    Start();
    Oeffne(L"FK-1");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* rahmen = Tab<T_Pac_ALU_FalzkzRahmen>();
    auto* glas = Tab<T_Pac_ALU_FalzkzGlas>();
    Zeige(rahmen);
    ASSERT_TRUE(rahmen->GetEdit(10)->Type(L"ungespeichert"));
    T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
    const int vorher = tabs->GetActiveTab();
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResCancel);
    tabs->ChooseTab(TabVon(glas));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(tabs->GetActiveTab(), vorher);
    EXPECT_EQ(rahmen->GetEdit(10)->GetText(), L"ungespeichert");
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResNo);
    Zeige(glas);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_NE(tabs->GetActiveTab(), vorher);
    EXPECT_TRUE(rahmen->GetEdit(10)->GetText().empty());
    EXPECT_TRUE(Satz<T_Velmar_FalzkzBldFalzMass>(fk1).GetOnline().empty());
}

// A group without codes: the hand-over finds none, the tree says so and shows its folder page;
// the rebate-code use case keeps what it named before.
TEST_F(RebateTabs, HandOverOfAnEmptyListIsToldAndNamesNothing) {
    T_Error err;
    auto h = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(WorkSpace(), gruppe, err);
    ASSERT_NE(h, nullptr);
    Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(h->GetHersteller()); r.SetKurzbezeichnung(L"P2"); r.SetAktiv(1); });
    StartModule();
    ALU_Falzkz::UseCase()->SetzeKurzbezeichnung(L"FK-1");
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(27, L"KANTWERK", L"P2", L""));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
    ASSERT_NE(Codes(), nullptr);
    EXPECT_EQ(Codes()->GetRowCount(), 0);
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    MainModel().SetChanged(L"84");
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(ALU_Falzkz::UseCase()->GibKurzbezeichnung(), L"FK-1");
}
}  // namespace

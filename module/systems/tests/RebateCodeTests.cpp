#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/rebate/Falzkennzeichen.h"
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
class RebateCodes : public ModuleTest {
protected:
    template <class BO> T_ID Insert(const std::function<void(decltype(std::declval<BO&>().Rec())&)>& fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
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
    void OhneZugriff() {
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
        T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
        TGetProfUserManager().SetExclusiveAccess(false);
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
    bool Befehl(int id, std::vector<int> rows = {}) {
        Liste()->SetFocus();
        if (!rows.empty()) {
            EXPECT_TRUE(Liste()->SelectRows(rows));
        }
        return TGetCommandManager().ExecuteCommand(id);
    }
    static Strings Spalte(const T_ListView* l, int col) {
        Strings out;
        for (int r = 0; r < l->GetRowCount(); ++r) out.push_back(l->GetRow(r).Text(col));
        return out;
    }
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
}  // namespace

#include "module/muntins/Sprossenvarianten.h"
#include "module/muntins/Choosers.h"
#include "module/muntins/SprossenSeiten.h"
#include "module/muntins/SprossenEditor.h"
#include "module/connectors/EckVbChooser.h"
#include "platform/framework/CommandManager.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

using Strings = std::vector<T_LStringW>;
using M = T_Pac_Model_ALU_Sprossenvariante;

// MUSTERBAU, group P1 with the muntin variants 7 (type 1) and 12 (type 5) and profiles for the
// type pages; two in-glass muntins by stable number.
class Muntins : public ModuleTest {
protected:
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID Variante(int nr, int typ) {
        T_VelmarBO_SysSprossenVarAllg v;
        v.Rec().SetProfilgruppe(p1);
        v.Rec().SetNummer(nr);
        v.Rec().SetKurzbezeichnung(T_LStringW::Number(static_cast<long long>(nr)));
        v.Rec().SetSprossenTyp(typ);
        v.Rec().SetAktiv(1);
        v.Rec().SetBezeichnung(L"Sprosse " + T_LStringW::Number(static_cast<long long>(nr)));
        T_ID id = Insert(v);
        T_VelmarBO_SysSprossenVarTyp t;
        t.Rec().SetSprossenvariante(id);
        Insert(t);
        return id;
    }
    void Start() {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        T_ID hersteller = Insert(h);
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(hersteller);
        g.Rec().SetKurzbezeichnung(L"P1");
        g.Rec().SetAktiv(1);
        p1 = Insert(g);
        for (const wchar_t* k : {L"SP-1", L"SP-2"}) {
            T_VelmarBO_ProfileAllg p;
            p.Rec().SetProfilgruppe(p1);
            p.Rec().SetKurzbezeichnung(k);
            p.Rec().SetProfilArt(1);
            p.Rec().SetBreite(26);
            profile[k] = Insert(p);
        }
        v7 = Variante(7, 1);
        v12 = Variante(12, 5);
        int nr = 3;
        for (const wchar_t* bez : {L"Glassprosse schmal", L"Glassprosse breit"}) {
            T_VelmarBO_SprosseImGlas s;
            s.Rec().SetNummer(nr);
            s.Rec().SetBezeichnung(bez);
            s.Rec().SetBreite(nr * 6);
            Insert(s);
            nr += 2;
        }
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    // Variant 12 (type 5) as its glass page edits it in glass-product mode, with the edit access.
    void GlasproduktMitVariante12() {
        Start();
        Exklusiv();
        T_TSTUserSettings::GetUserSettings().SetGlasprodukt(true);
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
        uc->SetzeProfilgruppenID(p1);
        uc->SetzeVariantenkurzbez(L"12");
    }
    // The type-5 glass page run as its dialog; true when confirmed.
    bool GlasSeite5() {
        T_Pac_ALU_SprossenvarT5_Glas seite(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Sprossenvariante"), main.get());
        return seite.Start();
    }
    T_Pac_Model_ALU_Sprossenvariante& Model() { return *TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>()->GetModel(); }
    std::vector<int> Nummern() {
        std::vector<int> out;
        T_Error err;
        for (auto& v : T_RecordStore::SelectAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), {{"Profilgruppe", p1}}, {{"Nummer"}}, err))
            out.push_back(v->GetNummer());
        return out;
    }
    // The editor's road: the list hands the group over and the explorer fills (its "231").
    void Editor(bool sicherheit) {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(sicherheit);
        Start();
        TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>()->SetzeProfilgruppenID(p1);
        Model().SetChanged(new IMvcMsg(L"231"));
        // The detail page and the editor panel as the tree shows them on opening.
        for (T_Widget* w = Liste(); w; w = w->GetParent()) w->SetVisible(true);
        for (T_Widget* w = RahmenView()->GetTabContainer(); w; w = w->GetParent()) w->SetVisible(true);
    }
    // The group's muntin-variant list as the user reaches it: its node chosen in the tree; null
    // when the tree does not show it.
    T_ALU_ListPageView* ListeImBaum() {
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        if (!tree->GetTreeView()->IsShown() && !main->GetView()->GetTabContainer()->ChooseTab(1)) return nullptr;
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(58, L"MUSTERBAU", L"P1", {}));
        if (!item || !tree->GetTreeView()->SelectItem(item)) return nullptr;
        for (auto& c : main->GetSubPacs())
            if (c->ClassName() == L"T_Pac_ALU_ListeSprossenvar") return dynamic_cast<T_ALU_ListPageView*>(c->GetViewBasis());
        return nullptr;
    }
    T_Pac_ALU_SprossvarDetail* Explorer() { return main->FindSubPac<T_Pac_ALU_SprossvarDetail>(); }
    T_ListView* Liste() { return Explorer()->GetView()->GetListe(); }
    T_Pac_ALU_Sprossenvariante* Rahmen() { return main->FindSubPac<T_Pac_ALU_Sprossenvariante>(); }
    T_ALU_SystemEditorView* RahmenView() { return Rahmen()->GetView(); }
    void Oeffne(int nr) {
        const int row = Liste()->FindRowByText(0, ALU_Sprossen::NummerText(nr));
        ASSERT_GE(row, 0) << nr;
        ASSERT_TRUE(Liste()->DoubleClickRow(row));
    }
    bool ZeigeTab(int nummer) {
        const int pos = RahmenView()->Position(nummer);
        return pos > 0 && RahmenView()->GetTabContainer()->ChooseTab(pos);
    }
    std::vector<int> Freie() {
        std::vector<int> out;
        for (int t = 3; t <= 14; ++t)
            if (RahmenView()->GetTabBaseWidget(t)->IsEnabled()) out.push_back(t);
        return out;
    }
    static Strings Spalte(const T_ListView* l, int col) {
        Strings out;
        for (int r = 0; r < l->GetRowCount(); ++r) out.push_back(l->GetRow(r).GetColumnText(col));
        return out;
    }
    T_ID Serie(const wchar_t* kurz, std::vector<const wchar_t*> fluegel) {
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(p1);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Rec().SetAktiv(1);
        T_ID id = Insert(s);
        for (const wchar_t* f : fluegel) {
            T_VelmarBO_SerFlg flg;
            flg.Rec().SetSerie(id);
            flg.Rec().SetKurzbezeichnung(f);
            serFlg[f] = Insert(flg);
        }
        return id;
    }
    T_ID p1, v7, v12;
    std::map<std::wstring, T_ID> profile, serFlg;
};

// The create dialog proposes the number after the highest; a taken one is refused with its
// message, and so is one outside 1-999 (1007 is no 007).
TEST_F(Muntins, CreationProposesANumberAndRefusesTakenOrOutOfRangeOnes) {
    Start();
    Exklusiv();
    const wchar_t* key = L"TST_Sprossenvariante_anlegen";
    struct Fall { const wchar_t* nummer; const wchar_t* meldung; };
    const Fall faelle[] = {{L"12", L"TST_SPROSVAR_VORHANDEN"}, {L"007", L"TST_SPROSVAR_VORHANDEN"}, {L"1007", L"TST_MSG_SPROSSENNR_BEREICH"},
                           {L"0", L"TST_MSG_SPROSSENNR_BEREICH"}, {L"x1", L"TST_MSG_SPROSSENNR_BEREICH"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(T_LStringW(f.nummer).ToUtf8());
        Modal().AnswerDialog(key, [&](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_NUMMER)->GetText(), T_LStringW(L"13"));
            return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_NUMMER)->Type(f.nummer);
        });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(key, [](T_DialogWindow&) { return false; });
        T_Pac_ALU_SprossenvarAnlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1);
        EXPECT_FALSE(dlg.Start());
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Nummern(), (std::vector<int>{7, 12}));
    }
    // Type 6 (the last item), number 20: the type is the item's position plus one.
    Modal().AnswerDialog(key, [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_NUMMER)->Type(L"20") &&
               w.Find<T_ComboBox>(T_Pac_ALU_SprossenvarAnlegen::ID_TYP)->Choose(5);
    });
    T_Pac_ALU_SprossenvarAnlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1);
    ASSERT_TRUE(dlg.Start());
    EXPECT_EQ(dlg.GibKurzbezeichnung(), T_LStringW(L"20"));
    T_Error err;
    auto neu = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), {{"Nummer", T_Value(std::in_place_type<int32_t>, 20)}}, {}, err);
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(neu.front()->GetSprossenTyp(), 6);
    EXPECT_EQ(neu.front()->GetLage(), 0) << "without construction safety the orientation stays 0";
}

// Renumbering with "TSTINTERN": 1007 is not taken as 007, and 12 is another variant's.
TEST_F(Muntins, RenumberingComparesTheWholeNumber) {
    Start();
    Exklusiv();
    TGetSettings().SetBool(L"VERSION", L"TSTINTERN", true);
    const wchar_t* key = L"TST_Sprossenvariante";
    for (auto [nummer, meldung] : {std::pair{L"1007", L"TST_MSG_SPROSSENNR_BEREICH"}, std::pair{L"12", L"TST_SPROSVAR_VORHANDEN"}}) {
        const T_LStringW eingabe = nummer;
        Modal().AnswerDialog(key, [eingabe](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAllgemein::ID_NUMMER)->Type(eingabe); });
        Modal().AnswerMessage(meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(key, [](T_DialogWindow&) { return false; });
        T_Pac_ALU_SprossenvarAllgemein dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1, L"7");
        EXPECT_FALSE(dlg.Start());
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Nummern(), (std::vector<int>{7, 12}));
    }
    Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAllgemein::ID_NUMMER)->Type(L"8"); });
    T_Pac_ALU_SprossenvarAllgemein dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1, L"7");
    EXPECT_TRUE(dlg.Start());
    EXPECT_EQ(Nummern(), (std::vector<int>{8, 12}));
    TGetSettings().SetBool(L"VERSION", L"TSTINTERN", false);
}

// Save as: a taken number is refused with "TST_MSG_vorhanden"; blanks around the number go; the
// copy takes the type data and the permitted profiles along.
TEST_F(Muntins, SaveAsRefusesATakenNumberAndCopiesWhatTheVariantHas) {
    Start();
    Exklusiv();
    M& m = Model();
    TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>()->SetzeProfilgruppenID(p1);
    TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>()->SetzeVariantenkurzbez(L"12");
    ASSERT_TRUE(m.ReloadData());
    m.SetSprossProfAus_Typ5(profile[L"SP-1"]);
    m.SetAn90KreuzLU1InnProf_Typ5(L"EV-9");
    m.SetSprosseImGlas_Typ5(L"5");
    ASSERT_TRUE(m.UpdateSprossentyp5());
    T_VelmarBO_SprossenVarZulProf z;
    z.Rec().SetSprossenvariante(v12);
    z.Rec().SetProfil(profile[L"SP-2"]);
    z.Rec().SetAktiv(1);
    Insert(z);

    const wchar_t* key = L"TST_SPROSSENVARSAVEAS";
    Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_SprossenvarSaveAs::ID_NUMMER)->Type(L"7"); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_SprossenvarSaveAs::ID_NUMMER)->Type(L" 30 "); });
    T_Pac_ALU_SprossenvarSaveAs dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1, L"12");
    ASSERT_TRUE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(dlg.GibKurzbezeichnung(), T_LStringW(L"30"));
    EXPECT_EQ(Nummern(), (std::vector<int>{7, 12, 30}));

    TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>()->SetzeVariantenkurzbez(L"30");
    ASSERT_TRUE(m.ReloadData());
    EXPECT_EQ(m.GetSprossenTyp_Allg(), 5);
    EXPECT_EQ(m.GetSprossProfAus_Typ5(), profile[L"SP-1"]);
    EXPECT_EQ(m.GetAn90KreuzLU1InnProf_Typ5(), T_LStringW(L"EV-9"));
    T_LStringW bez, breite;
    ASSERT_TRUE(m.GetSprosseImGlas(m.GetSprosseImGlas_Typ5(), bez, breite));
    EXPECT_EQ(bez, T_LStringW(L"Glassprosse breit"));
    EXPECT_EQ(breite, T_LStringW(L"30"));
    EXPECT_EQ(m.GibDynamicListeSprossenvarZulProf()->GetAnzahl(), 1);
}

// A refused copy is not reported as done: the dialog stays open with the reason.
TEST_F(Muntins, ARefusedCopyIsNotReportedAsDone) {
    Start();
    Exklusiv();
    T_InjectedFault voll(WorkSpace(), T_Fault::FullDisk(1));
    const wchar_t* key = L"TST_SPROSSENVARSAVEAS";
    Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_SprossenvarSaveAs::ID_NUMMER)->Type(L"40"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(key, [](T_DialogWindow&) { return false; });
    T_Pac_ALU_SprossenvarSaveAs dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1, L"12");
    EXPECT_FALSE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(dlg.GibKurzbezeichnung().empty());
    EXPECT_EQ(Nummern(), (std::vector<int>{7, 12}));
}

// Each type's page data round trip through its own accessors; the type of a variant never changes.
TEST_F(Muntins, EachTypesDataRoundTrip) {
    Start();
    Exklusiv();
    M& m = Model();
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
    uc->SetzeProfilgruppenID(p1);
    const T_ID sp1 = profile[L"SP-1"], sp2 = profile[L"SP-2"];
    struct Fall {
        int typ;
        std::function<void(M&)> setzen;
        std::function<bool(M&)> pruefen;
        bool (M::*speichern)();
    };
    const Fall faelle[] = {
        {1, [&](M& x) { x.SetProfile_Typ1(sp1); x.SetAnKreuzLU1_Typ1(L"K1"); },
         [&](M& x) { return x.GetProfile_Typ1() == sp1 && x.GetAnKreuzLU1_Typ1() == L"K1"; }, &M::UpdateSprossentyp1},
        {2, [&](M& x) { x.SetProfilAus_Typ2(sp2); x.SetAn90RahmenLU1Aus_Typ2(L"R2"); },
         [&](M& x) { return x.GetProfilAus_Typ2() == sp2 && x.GetAn90RahmenLU1Aus_Typ2() == L"R2"; }, &M::UpdateSprossentyp2},
        {3, [&](M& x) { x.SetSprossenProfile_Typ3(sp1); x.SetRahmenProfile_Typ3(sp2); x.SetAnRahmenRO1RahProf_Typ3(L"R3"); x.SetEinstandRahmen_Typ3(4.5); },
         [&](M& x) { return x.GetSprossenProfile_Typ3() == sp1 && x.GetRahmenProfile_Typ3() == sp2 && x.GetAnRahmenRO1RahProf_Typ3() == L"R3" &&
                            x.GetEinstandRahmen_Typ3() == 4.5; }, &M::UpdateSprossentyp3},
        {4, [&](M& x) { x.SetSprossProfAus_Typ4(sp1); x.SetSprossProfInn_Typ4(sp2); x.SetAnSprossLU1InnProf_Typ4(L"I4"); },
         [&](M& x) { return x.GetSprossProfAus_Typ4() == sp1 && x.GetSprossProfInn_Typ4() == sp2 && x.GetAnSprossLU1InnProf_Typ4() == L"I4"; },
         &M::UpdateSprossentyp4},
        {5, [&](M& x) { x.SetSprossProfInn_Typ5(sp1); x.SetSprosseImGlas_Typ5(L"3"); },
         [&](M& x) { return x.GetSprossProfInn_Typ5() == sp1 && x.GetSprosseImGlas_Typ5() == L"3"; }, &M::UpdateSprossentyp5},
        {6, [&](M& x) { x.SetSprossenProfile_Typ6(sp2); x.SetSprosseImGlas_Typ6(L"5"); },
         [&](M& x) { return x.GetSprossenProfile_Typ6() == sp2 && x.GetSprosseImGlas_Typ6() == L"5"; }, &M::UpdateSprossentyp6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        const int nr = 100 + f.typ;
        Variante(nr, f.typ);
        uc->SetzeVariantenkurzbez(T_LStringW::Number(static_cast<long long>(nr)));
        ASSERT_TRUE(m.ReloadData());
        f.setzen(m);
        ASSERT_TRUE((m.*f.speichern)());
        m.Init();
        uc->SetzeVariantenkurzbez(T_LStringW::Number(static_cast<long long>(nr)));
        ASSERT_TRUE(m.ReloadData());
        EXPECT_TRUE(f.pruefen(m));
        // Another type's save is refused: a variant's type is fixed.
        const Fall& anderer = faelle[f.typ % 6];
        EXPECT_FALSE((m.*anderer.speichern)());
        m.SetSprossenTyp_Allg(f.typ % 6 + 1);
        ASSERT_TRUE(m.UpdateSprossenVarAllg());
        EXPECT_EQ(m.GetSprossenTyp_Allg(), f.typ);
    }
}

// A new profile that may serve muntins of type 1 is permitted in the group's type-1 variants.
TEST_F(Muntins, ANewProfileIsPermittedInTheVariantsOfItsTypes) {
    Start();
    T_VelmarBO_ProfilZulVw vw;
    vw.Rec().SetProfil(profile[L"SP-1"]);
    vw.Rec().SetSprosTyp1(1);
    Insert(vw);
    T_Error err;
    ASSERT_TRUE(ALU_Sprossen::InsertSprossenVarZulProfile(WorkSpace(), profile[L"SP-1"], err));
    ASSERT_TRUE(ALU_Sprossen::InsertSprossenVarZulProfile(WorkSpace(), profile[L"SP-1"], err)) << "a second placement adds no row";
    int64_t n7 = 0, n12 = 0;
    T_RecordStore::CountAs<T_Velmar_SprossenVarZulProf>(WorkSpace(), {{"Sprossenvariante", v7}}, n7, err);
    T_RecordStore::CountAs<T_Velmar_SprossenVarZulProf>(WorkSpace(), {{"Sprossenvariante", v12}}, n12, err);
    EXPECT_EQ(n7, 1);
    EXPECT_EQ(n12, 0);
}

// The list shows the numbers with leading zeros and the type (its number and picture).
TEST_F(Muntins, TheListShowsTheGroupsVariants) {
    Start();
    T_ALU_ListPageView* page = ListeImBaum();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetListe()->GetRowCount(), 2);
    EXPECT_EQ(page->GetListe()->GetRow(0).GetColumnText(0), T_LStringW(L"007"));
    EXPECT_EQ(page->GetListe()->GetRow(1).GetColumnText(1), T_LStringW(L"5"));
    EXPECT_EQ(page->GetListe()->GetRow(1).picture, 4);
}

// The nine columns: number, type, designation, the muntin profile's short name and width (for a
// muntin inside the glass its in-glass muntin's, none in the glass-product mode), orientation,
// the profile's designation (none inside the glass), online data, active; the type's picture.
TEST_F(Muntins, TheListShowsNineColumnsWithTheProfileOrTheInGlassMuntin) {
    Start();
    T_Error err;
    {
        auto typ7 = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarTyp>(WorkSpace(), {{"Sprossenvariante", v7}}, {}, err);
        ASSERT_EQ(typ7.size(), 1u);
        typ7.front()->SetProfil1(profile[L"SP-1"]);
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *typ7.front(), err));
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(WorkSpace(), profile[L"SP-1"], err);
        p->SetBezeichnung(L"Sprossenprofil eins");
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *p, err));
        auto v = T_RecordStore::LoadAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), v7, err);
        v->SetOnline(L"web-7");
        v->SetLage(2);
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *v, err));
    }
    const T_ID v20 = Variante(20, 6);
    auto typ20 = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarTyp>(WorkSpace(), {{"Sprossenvariante", v20}}, {}, err);
    typ20.front()->SetProfil1(profile[L"SP-2"]);
    typ20.front()->SetSprosseImGlas(5);
    ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *typ20.front(), err));
    auto mass = [](double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); };
    const T_LStringW aktiv = T_TSTFormatFactory::GibAktivText(1);
    for (bool glasprodukt : {false, true}) {
        SCOPED_TRACE(glasprodukt ? "glass product" : "in-glass muntins of the group");
        T_TSTUserSettings::GetUserSettings().SetGlasprodukt(glasprodukt);
        T_ALU_ListPageView* page = ListeImBaum();
        ASSERT_NE(page, nullptr);
        T_ListView* list = page->GetListe();
        Strings kopf;
        for (const auto& c : list->GetColumns()) kopf.push_back(c.caption);
        Strings keys;
        for (const wchar_t* k : {L"TST_Nr.", L"TST_Typ", L"TST_Bezeichnung", L"TST_Profil", L"TST_Breite", L"TST_Lage",
                                 L"TST_BezeichnungSprossenprofil", L"TST_OnlineDaten", L"TST_Aktiv"})
            keys.push_back(TGetResource().GetText(k));
        EXPECT_EQ(kopf, keys);
        ASSERT_EQ(list->GetRowCount(), 3);
        EXPECT_EQ(list->GetRow(0).texts, (Strings{L"007", L"1", L"Sprosse 7", L"SP-1", mass(26), TGetResource().GetText(L"TST_senkrecht"),
                                                  L"Sprossenprofil eins", L"web-7", aktiv}));
        EXPECT_EQ(list->GetRow(0).picture, 0);
        const Strings glas = glasprodukt ? Strings{L"", mass(0)} : Strings{L"Glassprosse breit", mass(30)};
        EXPECT_EQ(list->GetRow(2).texts, (Strings{L"020", L"6", L"Sprosse 20", glas[0], glas[1],
                                                  TGetResource().GetText(L"TST_waagerechtsenkrecht"), L"", L"", aktiv}));
        EXPECT_EQ(list->GetRow(2).picture, 5);
    }
    T_TSTUserSettings::GetUserSettings().SetGlasprodukt(false);
    // Print texts from the designations of the selected variants.
    T_ALU_ListPageView* page = ListeImBaum();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetListe()->SelectRows({1}));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1247)) << "no exclusive access";
    Exklusiv();
    ASSERT_TRUE(TGetCommandManager().IsCommandEnabled(1247));
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1247));
    EXPECT_TRUE(Modal().AllAnswered());
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(T_RecordStore::LoadAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), v12, err)->GetDruckText());
    EXPECT_EQ(text.GetText(TGetSettings().GetLanguage()), T_LStringW(L"Sprosse 12"));
    text = T_MultiLanguageRTFText(2);
    text.SetFromMultiLanguageText(T_RecordStore::LoadAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), v7, err)->GetDruckText());
    EXPECT_EQ(text.GetText(TGetSettings().GetLanguage()), T_LStringW()) << "not selected";
}

// A muntin inside the glass has its own name, not the inner-muntin colour's.
TEST_F(Muntins, TheTypeInsideTheGlassHasItsOwnName) {
    EXPECT_EQ(TGetResource().GetText(L"TST_InnenliegendeSprosse"), T_LStringW(L"Innenliegende Sprosse"));
}

// Creation starts active; save as proposes the next free number, not the source's.
TEST_F(Muntins, CreationStartsActiveAndSaveAsProposesTheNextNumber) {
    Start();
    Exklusiv();
    Modal().AnswerDialog(L"TST_Sprossenvariante_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_ALU_SprossenvarAnlegen::ID_AKTIV)->IsChecked());
        return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_BEZEICHNUNG)->Type(L"Neu") &&
               w.Find<T_ComboBox>(T_Pac_ALU_SprossenvarAnlegen::ID_TYP)->Choose(0);
    });
    T_Pac_ALU_SprossenvarAnlegen neu(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Sprossenvariante_anlegen"), main.get(), p1);
    ASSERT_TRUE(neu.Start());
    T_Error err;
    auto r = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), {{"Nummer", T_Value(std::in_place_type<int32_t>, 13)}}, {}, err);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.front()->GetAktiv(), 1);

    // From the list: copy of 007 proposes 014.
    T_ALU_ListPageView* page = ListeImBaum();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetListe()->SelectRows({0}));
    T_LStringW vorschlag;
    Modal().AnswerDialog(L"TST_SPROSSENVARSAVEAS", [&](T_DialogWindow& w) {
        vorschlag = w.Find<T_Edit>(T_Pac_ALU_SprossenvarSaveAs::ID_NUMMER)->GetText();
        return false;
    });
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(vorschlag, T_LStringW(L"14"));
}

// Edit on the list opens the selected variant in the editor on the detail page, with the pages of
// its type.
TEST_F(Muntins, TheListOpensTheChosenVariantInTheEditor) {
    Start();
    T_ALU_ListPageView* page = ListeImBaum();
    ASSERT_NE(page, nullptr);
    T_ListView* list = page->GetListe();
    ASSERT_TRUE(list->SelectRows({1}));
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    ASSERT_NE(Rahmen(), nullptr);
    EXPECT_TRUE(RahmenView()->GetTabContainer()->IsShown()) << "the editor's panel is on";
    EXPECT_EQ(RahmenView()->Get<T_Label>(4)->GetText(), L" 12");
    EXPECT_EQ(Liste()->GetSelection(), (std::vector<int>{1})) << "the explorer selects the variant";
    EXPECT_EQ(Freie(), (std::vector<int>{10, 11, 12})) << "the pages of its type";
    EXPECT_EQ(T_TSTUserSettings::GetUserSettings().GibAktuelleKurzbezeichnung(), L"12");
}

}  // namespace

namespace {

// The in-glass muntin chooser offers the muntins by their stable number: a variant stores the
// number, not the row's position, so a muntin added before it moves no variant.
TEST_F(Muntins, TheInGlassChooserGivesTheStableNumber) {
    Start();
    const wchar_t* key = L"TST_InnenliegendeSprosse";
    Modal().AnswerDialog(key, [](T_DialogWindow& w) {
        auto* list = w.Find<T_ListView>(1);
        return list && list->GetRowCount() == 2 && list->SelectRows({1});
    });
    T_Pac_ALU_SprosseImGlas chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get());
    ASSERT_TRUE(chooser.Start());
    T_LStringW nr, bez, breite;
    chooser.GibSprossennummer(nr, bez, breite);
    EXPECT_EQ(nr, T_LStringW(L"5"));
    EXPECT_EQ(bez, T_LStringW(L"Glassprosse breit"));
    EXPECT_EQ(breite, T_LStringW(L"30"));
}

}  // namespace

namespace {

// The frame page of type 3 writes the inset typed; the glass page of type 5 the in-glass muntin
// chosen, by its stable number; a page of another type than the variant's refuses to save.
TEST_F(Muntins, TheTypePagesWriteWhatTheUserEnters) {
    Start();
    Exklusiv();
    Variante(30, 3);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
    uc->SetzeProfilgruppenID(p1);
    uc->SetzeVariantenkurzbez(L"30");
    Modal().AnswerDialog(L"TST_Sprossenvariante", [](T_DialogWindow& w) { return w.Find<T_Edit>(23)->Type(L"4,5"); });
    {
        T_Pac_ALU_SprossenvarT3_Rahmen seite(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Sprossenvariante"), main.get());
        ASSERT_TRUE(seite.Start());
    }
    M& m = Model();
    ASSERT_TRUE(m.ReloadData());
    EXPECT_DOUBLE_EQ(m.GetEinstandRahmen_Typ3(), 4.5);

    uc->SetzeVariantenkurzbez(L"12");
    Modal().AnswerDialog(L"TST_Sprossenvariante", [](T_DialogWindow& w) { return w.Find<T_PushButton>(6)->Click(); });
    Modal().AnswerDialog(L"TST_InnenliegendeSprosse", [](T_DialogWindow& w) { return w.Find<T_ListView>(1)->SelectRows({0}); });
    {
        T_Pac_ALU_SprossenvarT5_Glas seite(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Sprossenvariante"), main.get());
        ASSERT_TRUE(seite.Start());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_TRUE(m.ReloadData());
    EXPECT_EQ(m.GetSprosseImGlas_Typ5(), T_LStringW(L"3"));

    Modal().AnswerDialog(L"TST_Sprossenvariante", [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Sprossenvariante", [](T_DialogWindow&) { return false; });
    T_Pac_ALU_SprossenvarT6_Glas falsch(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Sprossenvariante"), main.get());
    EXPECT_FALSE(falsch.Start());
    EXPECT_TRUE(Modal().AllAnswered());
}

// In the glass-product mode the glass page asks the system data, not the group's in-glass
// muntin chooser; with nothing offered there the variant keeps its muntin.
TEST_F(Muntins, TheGlassProductTakesTheInGlassMuntinFromTheSystem) {
    GlasproduktMitVariante12();
    // The group's chooser ("TST_InnenliegendeSprosse") has no answer here: it must not open.
    Modal().AnswerDialog(L"TST_Sprossenvariante", [](T_DialogWindow& w) {
        w.Find<T_PushButton>(6)->Click();
        return true;
    });
    GlasSeite5();
    T_TSTUserSettings::GetUserSettings().SetGlasprodukt(false);
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_TRUE(Model().ReloadData());
    EXPECT_EQ(Model().GetSprosseImGlas_Typ5(), T_LStringW()) << "nothing chosen";
}

// With the glass product's catalogue of system muntins installed, the glass page chooses there:
// the button, the designation and the width show the choice at once and the number is stored on
// saving; a muntin the catalogue has renumbered is stored under its new number as the page opens.
TEST_F(Muntins, TheGlassProductChoosesAndDescribesItsSystemMuntins) {
    GlasproduktMitVariante12();
    // Without a catalogue nothing is offered: the button cannot be used.
    bool offen = true;
    Modal().AnswerDialog(L"TST_Sprossenvariante", [&](T_DialogWindow& w) {
        offen = w.Find<T_PushButton>(6)->AcceptsInput();
        return false;
    });
    GlasSeite5();
    EXPECT_FALSE(offen);
    int gewaehlt = 0;
    Model().SetSystemSprossen(
        {[&](T_LStringW& nr, T_LStringW& bez, T_LStringW& breite) {
             ++gewaehlt;
             nr = L"41";
             bez = L"Systemsprosse 41";
             breite = L"14";
             return true;
         },
         [](int nr, T_LStringW& bez, T_LStringW& breite, bool& umnummeriert, T_LStringW& neu) {
             if (nr == 41 || nr == 42) {
                 bez = L"Systemsprosse " + T_LStringW::Number(static_cast<long long>(nr));
                 breite = L"14";
             }
             // The catalogue moved its muntin 40 to 42.
             umnummeriert = nr == 40;
             if (umnummeriert) neu = L"42";
             return nr >= 40 && nr <= 42;
         }});
    struct Gesehen {
        T_LStringW knopf, bez, breite;
    } vorher, nachher;
    auto lies = [](T_DialogWindow& w, Gesehen& g) {
        g = {w.Find<T_PushButton>(6)->GetText(), w.Find<T_Edit>(5)->GetText(), w.Find<T_Edit>(4)->GetText()};
    };
    Modal().AnswerDialog(L"TST_Sprossenvariante", [&](T_DialogWindow& w) {
        lies(w, vorher);
        w.Find<T_PushButton>(6)->Click();
        lies(w, nachher);
        return true;
    });
    ASSERT_TRUE(GlasSeite5());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(gewaehlt, 1);
    EXPECT_EQ(vorher.bez, T_LStringW()) << "no muntin stored yet";
    EXPECT_EQ(nachher.knopf, T_LStringW(L"41"));
    EXPECT_EQ(nachher.bez, T_LStringW(L"Systemsprosse 41"));
    EXPECT_EQ(nachher.breite, T_LStringW(L"14"));
    ASSERT_TRUE(Model().ReloadData());
    EXPECT_EQ(Model().GetSprosseImGlas_Typ5(), T_LStringW(L"41"));

    // Renumbered in the catalogue: stored anew without a question, and shown so.
    Model().SetSprosseImGlas_Typ5(L"40");
    ASSERT_TRUE(Model().UpdateSprossentyp5());
    Modal().AnswerDialog(L"TST_Sprossenvariante", [&](T_DialogWindow& w) {
        lies(w, vorher);
        return false;
    });
    GlasSeite5();
    T_TSTUserSettings::GetUserSettings().SetGlasprodukt(false);
    Model().SetSystemSprossen({});
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(vorher.knopf, T_LStringW(L"42"));
    EXPECT_EQ(vorher.bez, T_LStringW(L"Systemsprosse 42"));
    ASSERT_TRUE(Model().ReloadData());
    EXPECT_EQ(Model().GetSprosseImGlas_Typ5(), T_LStringW(L"42"));
}

// A corner connection of the frame page is chosen in the corner-connection chooser: without
// construction safety it offers the kinds of frame corners (selection 9), and the code chosen is
// what the page writes.
TEST_F(Muntins, TheFramePageChoosesItsCornerConnectionsInTheChooser) {
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
    Start();
    ASSERT_NE(ListeImBaum(), nullptr) << "the group chosen in the tree";
    Exklusiv();
    Variante(30, 3);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Sprossenvariante>();
    uc->SetzeProfilgruppenID(p1);
    uc->SetzeVariantenkurzbez(L"30");
    T_LStringW gewaehlt;
    Modal().AnswerDialog(L"TST_Sprossenvariante", [&](T_DialogWindow& w) {
        Modal().AnswerDialog(L"TST_Eckverbindungen", [&](T_DialogWindow& c) {
            T_ListView* l = c.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE);
            EXPECT_EQ(l->GetRowCount(), 7) << "the seven kinds of frame corners";
            gewaehlt = l->GetRow(2).GetColumnText(0);
            return l->SelectRows({2});
        });
        EXPECT_TRUE(w.Find<T_PushButton>(14)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(14)->GetText(), gewaehlt);
        return true;
    });
    {
        T_Pac_ALU_SprossenvarT3_Rahmen seite(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Sprossenvariante"), main.get());
        ASSERT_TRUE(seite.Start());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(gewaehlt.empty());
    ASSERT_TRUE(Model().ReloadData());
    EXPECT_EQ(Model().GetAn90RahmenLU1RahProf_Typ3(), gewaehlt);
}

}  // namespace

// The explorer shows the number with three digits and the designation; opening a variant makes
// the tabs once, enables the pages of its type only and shows its type, number and designation.
TEST_F(Muntins, EditorEnablesThePagesOfTheVariantsType) {
    Editor(false);
    ASSERT_NE(Explorer(), nullptr);
    ASSERT_NE(Rahmen(), nullptr);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"007", L"012"}));
    EXPECT_EQ(Spalte(Liste(), 1), (Strings{L"Sprosse 7", L"Sprosse 12"}));
    EXPECT_EQ(Liste()->GetRow(1).picture, 4);
    EXPECT_EQ(Rahmen()->GetSubPacs().size(), 0u);
    Oeffne(12);
    EXPECT_EQ(Rahmen()->GetSubPacs().size(), 12u) << "no permitted-profiles tab without construction safety";
    EXPECT_EQ(RahmenView()->Position(2), 0);
    EXPECT_EQ(Freie(), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(RahmenView()->AktiverTab(), 1);
    EXPECT_EQ(RahmenView()->Get<T_Label>(2)->GetText(), L" 5");
    EXPECT_EQ(RahmenView()->Get<T_Label>(4)->GetText(), L" 12");
    EXPECT_EQ(RahmenView()->Get<T_Label>(5)->GetText(), L" Sprosse 12");
    // A page of another type cannot be chosen.
    EXPECT_FALSE(ZeigeTab(3));
    EXPECT_EQ(RahmenView()->AktiverTab(), 1);
    Oeffne(7);
    EXPECT_EQ(Freie(), (std::vector<int>{3}));
    EXPECT_EQ(Rahmen()->GetSubPacs().size(), 12u) << "the tabs are made once";
    // Another variant of the same type keeps the tab the user is on.
    Variante(8, 1);
    Model().SetChanged(new IMvcMsg(L"231"));
    ASSERT_TRUE(ZeigeTab(3));
    Oeffne(8);
    EXPECT_EQ(RahmenView()->AktiverTab(), 3);
    EXPECT_EQ(RahmenView()->Get<T_Label>(4)->GetText(), L" 8");
}

// Switching from a page of one type to a variant of another shows the page of the same kind
// where the new type has one, else the general tab; the permitted-profiles tab stays.
TEST_F(Muntins, EditorShowsThePageOfTheSameKindForTheNewType) {
    Editor(true);
    std::map<int, int> nummer{{1, 7}, {5, 12}};
    for (int typ : {2, 3, 4, 6}) nummer[typ] = Variante(20 + typ, typ).IsValid() ? 20 + typ : 0;
    Model().SetChanged(new IMvcMsg(L"231"));
    struct Fall { int vonTyp, vonTab, nachTyp, erwartet; std::vector<int> frei; };
    const Fall faelle[] = {{5, 12, 6, 14, {13, 14}}, {5, 12, 4, 1, {8, 9}}, {3, 7, 1, 1, {3}}, {4, 9, 5, 11, {10, 11, 12}},
                           {1, 3, 6, 13, {13, 14}},  {2, 2, 3, 2, {6, 7}},  {6, 14, 5, 12, {10, 11, 12}}, {3, 6, 2, 4, {4}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.vonTyp) + " tab " + std::to_string(f.vonTab) + " -> " + std::to_string(f.nachTyp));
        Oeffne(nummer[f.vonTyp]);
        ASSERT_TRUE(ZeigeTab(f.vonTab));
        Oeffne(nummer[f.nachTyp]);
        EXPECT_EQ(RahmenView()->AktiverTab(), f.erwartet);
        EXPECT_EQ(Freie(), f.frei);
        EXPECT_EQ(RahmenView()->Get<T_Label>(2)->GetText(), L" " + T_LStringW::Number(static_cast<long long>(f.nachTyp)));
    }
    EXPECT_EQ(Rahmen()->GetSubPacs().size(), 13u);
    EXPECT_EQ(T_Pac_ALU_Sprossenvariante::TabNachTyp(7, 3), 0) << "an unknown type changes no page";
}

// The general tab saves the designation; the explorer's row and the header show it at once.
TEST_F(Muntins, GeneralTabRenewsTheExplorerRowAndTheHeader) {
    Editor(false);
    Oeffne(7);
    Exklusiv();
    auto* tab = Rahmen()->FindSubPac<T_Pac_ALU_SprossenvarAllg>();
    ASSERT_NE(tab, nullptr);
    T_Edit* bez = tab->GetView()->GetEdit(T_Pac_ALU_SprossenvarAllg::ID_BEZEICHNUNG);
    EXPECT_EQ(bez->GetText(), L"Sprosse 7");
    ASSERT_TRUE(bez->Type(L"Sprosse sieben"));
    bez->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    EXPECT_EQ(T_RecordStore::LoadAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), v7, err)->GetBezeichnung(), L"Sprosse sieben");
    EXPECT_EQ(Spalte(Liste(), 1), (Strings{L"Sprosse sieben", L"Sprosse 12"}));
    EXPECT_EQ(RahmenView()->Get<T_Label>(5)->GetText(), L" Sprosse sieben");
}

// The general tab shows the number with three digits (012); saving keeps the short name plain.
TEST_F(Muntins, GeneralTabShowsTheNumberWithThreeDigits) {
    Editor(false);
    Oeffne(12);
    Exklusiv();
    auto* tab = Rahmen()->FindSubPac<T_Pac_ALU_SprossenvarAllg>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetView()->GetEdit(T_Pac_ALU_SprossenvarAllg::ID_NUMMER)->GetText(), T_LStringW(L"012"));
    T_Edit* bez = tab->GetView()->GetEdit(T_Pac_ALU_SprossenvarAllg::ID_BEZEICHNUNG);
    ASSERT_TRUE(bez->Type(L"Sprosse zwoelf"));
    bez->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_SysSprossenVarAllg>(WorkSpace(), v12, err);
    EXPECT_EQ(r->GetNummer(), 12);
    EXPECT_EQ(r->GetKurzbezeichnung(), T_LStringW(L"12"));
}

// Deleting from the explorer removes the variant after the question; the last one gone, the
// tree is told that nothing is left.
TEST_F(Muntins, ExplorerDeletesAfterTheQuestion) {
    Editor(false);
    Exklusiv();
    Liste()->SetFocus();
    ASSERT_TRUE(Liste()->SelectRows({0}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(Nummern(), (std::vector<int>{7, 12}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(Nummern(), (std::vector<int>{12}));
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"012"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{0});
    EXPECT_TRUE(Modal().AllAnswered());
}

// Creation from the explorer under construction safety offers the sash systems of the group's
// series, all ticked; the new variant is permitted in the ticked ones only, in one go.
TEST_F(Muntins, CreationPermitsTheNewVariantInTheTickedSashSystems) {
    Editor(true);
    Serie(L"S-70", {L"F-70", L"F-70B"});
    Serie(L"S-80", {L"F-80"});
    Exklusiv();
    Modal().AnswerDialog(L"TST_Sprossenvariante_anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_NUMMER)->Type(L"30") &&
               w.Find<T_ComboBox>(T_Pac_ALU_SprossenvarAnlegen::ID_TYP)->Choose(0);
    });
    Modal().AnswerDialog(L"TST_Sprossenvariante_aktivieren", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(2);
        EXPECT_EQ(Spalte(l, 1), (Strings{L"F-70", L"F-70B", L"F-80"}));
        EXPECT_EQ(Spalte(l, 0), (Strings{L"S-70", L"S-70", L"S-80"}));
        for (int r = 0; r < l->GetRowCount(); ++r) EXPECT_TRUE(l->GetRow(r).checked);
        return l->CheckRow(1, false);
    });
    Liste()->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Nummern(), (std::vector<int>{7, 12, 30}));
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"007", L"012", L"030"}));
    T_Error err;
    std::map<T_ID, int> zul;
    for (auto& z : T_RecordStore::SelectAs<T_Velmar_SerFlgZulSprossenVar>(WorkSpace(), {}, {}, err)) zul[z->GetSerFlg()] = z->GetAktiv();
    EXPECT_EQ(zul, (std::map<T_ID, int>{{serFlg[L"F-70"], 1}, {serFlg[L"F-80"], 1}}));
}

// Without construction safety a new variant is offered nowhere, and a cancelled activation
// writes nothing: either way no sash system permits it.
TEST_F(Muntins, ActivationIsOfferedOnlyUnderConstructionSafety) {
    Editor(false);
    Serie(L"S-70", {L"F-70"});
    Exklusiv();
    Modal().AnswerDialog(L"TST_Sprossenvariante_anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_NUMMER)->Type(L"30") &&
               w.Find<T_ComboBox>(T_Pac_ALU_SprossenvarAnlegen::ID_TYP)->Choose(0);
    });
    Liste()->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Nummern(), (std::vector<int>{7, 12, 30}));
    T_Error err;
    EXPECT_TRUE(T_RecordStore::SelectAs<T_Velmar_SerFlgZulSprossenVar>(WorkSpace(), {}, {}, err).empty());
}

TEST_F(Muntins, CancelledActivationWritesNothing) {
    Editor(true);
    Serie(L"S-70", {L"F-70"});
    Exklusiv();
    Modal().AnswerDialog(L"TST_Sprossenvariante_anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_ALU_SprossenvarAnlegen::ID_NUMMER)->Type(L"30") &&
               w.Find<T_ComboBox>(T_Pac_ALU_SprossenvarAnlegen::ID_TYP)->Choose(0);
    });
    Modal().AnswerDialog(L"TST_Sprossenvariante_aktivieren", [](T_DialogWindow&) { return false; });
    Liste()->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    EXPECT_TRUE(T_RecordStore::SelectAs<T_Velmar_SerFlgZulSprossenVar>(WorkSpace(), {}, {}, err).empty());
}

// The permitted-profiles tab lists the variant's permitted profiles and switches them; a
// double click toggles, each switch is written at once.
TEST_F(Muntins, PermittedProfilesSwitchAtOnce) {
    Editor(true);
    for (const wchar_t* k : {L"SP-1", L"SP-2"}) {
        T_VelmarBO_SprossenVarZulProf z;
        z.Rec().SetSprossenvariante(v7);
        z.Rec().SetProfil(profile[k]);
        z.Rec().SetAktiv(1);
        Insert(z);
    }
    Oeffne(7);
    ASSERT_TRUE(ZeigeTab(2));
    auto* tab = Rahmen()->FindSubPac<T_Pac_ALU_SprossenvarZulProf>();
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetView()->GetListe();
    EXPECT_EQ(Spalte(l, 0), (Strings{L"SP-1", L"SP-2"}));
    const T_LStringW aktiv = T_TSTFormatFactory::GibAktivText(1), passiv = T_TSTFormatFactory::GibAktivText(0);
    EXPECT_EQ(Spalte(l, 4), (Strings{aktiv, aktiv}));
    Exklusiv();
    l->SetFocus();
    ASSERT_TRUE(l->SelectRows({0, 1}));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_EQ(Spalte(l, 4), (Strings{passiv, passiv}));
    // A double click on a row of the selection switches every selected row.
    ASSERT_TRUE(l->DoubleClickRow(1));
    EXPECT_EQ(Spalte(l, 4), (Strings{aktiv, aktiv}));
    T_Error err;
    std::vector<int> gespeichert;
    for (auto& z : T_RecordStore::SelectAs<T_Velmar_SprossenVarZulProf>(WorkSpace(), {{"Sprossenvariante", v7}}, {{"ID"}}, err))
        gespeichert.push_back(z->GetAktiv());
    EXPECT_EQ(gespeichert, (std::vector<int>{1, 1}));
}

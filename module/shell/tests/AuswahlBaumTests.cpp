#include "module/shell/tests/ModuleFixture.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/business/choosers/Hersteller.h"
#include "platform/business/common/StubUseCases.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/widgets/Resource.h"
#include "platform/settings/UserSettings.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Modal.h"
#include "platform/runtime/SingletonManager.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

// Catches what an observable tells, with or without a message.
struct Listener : T_Observer {
    std::vector<T_LStringW> codes;
    int withoutMessage = 0;
    std::function<void(const T_LStringW&)> also;
    void Update(T_Observable*, IMvcMsg* m) override {
        if (!m) {
            ++withoutMessage;
            return;
        }
        codes.push_back(m->GetCode());
        if (also) also(m->GetCode());
    }
};

class SelectionTree : public ModuleTest {
protected:
    T_ID AddHersteller(const T_LStringW& kurz) {
        T_VelmarBO_Hersteller bo;
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetBezeichnung(kurz + L" GmbH");
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID AddGruppe(const T_ID& hersteller, const T_LStringW& kurz) {
        T_VelmarBO_Profilgruppen bo;
        bo.Rec().SetHersteller(hersteller);
        bo.Rec().SetKurzbezeichnung(kurz);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID AddSerie(const T_ID& gruppe, const T_LStringW& kurz) {
        T_VelmarBO_SerienAllg bo;
        bo.Rec().SetProfilgruppe(gruppe);
        bo.Rec().SetKurzbezeichnung(kurz);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID AddBeschichter(const T_LStringW& kurz, const T_ID& hersteller = {}) {
        T_VelmarBO_Beschichter bo;
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetHerstellerRefKey(hersteller);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID AddProfil(const T_ID& gruppe, const T_LStringW& kurz, int art) {
        T_VelmarBO_ProfileAllg bo;
        bo.Rec().SetProfilgruppe(gruppe);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetProfilArt(art);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    void Sperre(const T_ID& hersteller) {
        T_Error err;
        auto bo = T_VelmarBO_Hersteller::Load(WorkSpace(), hersteller, err);
        ASSERT_TRUE(bo);
        bo->Rec().SetGesperrt(true);
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    }
    // ALUMUSTER with GR1 (series S1, S2) and GR2 (no series); coater BESCH; manufacturer LEER.
    void Catalogue() {
        alumuster = AddHersteller(L"ALUMUSTER");
        gr1 = AddGruppe(alumuster, L"GR1");
        gr2 = AddGruppe(alumuster, L"GR2");
        s1 = AddSerie(gr1, L"S1");
        AddSerie(gr1, L"S2");
        AddHersteller(L"LEER");
        AddBeschichter(L"BESCH", alumuster);
        // Something for the profile lists to open.
        AddProfil(gr1, L"HP1", 1);
        AddProfil(gr1, L"ZP1", 5);
    }

    T_Pac_View_ALU_AuswahlBaum* View() {
        auto* pac = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        return pac ? pac->GetView() : nullptr;
    }
    T_TreeView* Tree() { return View()->GetTreeView(); }
    T_TreeItem* Node(int kind, const T_LStringW& h = {}, const T_LStringW& p = {}, const T_LStringW& s = {}) {
        return View()->FindeKnoten(ALU_ExpListItemData(kind, h, p, s));
    }
    const ALU_ExpListItemData* Data(const T_TreeItem* item) {
        return item ? dynamic_cast<const ALU_ExpListItemData*>(item->GetData()) : nullptr;
    }
    // The user clicks the node.
    void Click(int kind, const T_LStringW& h = {}, const T_LStringW& p = {}, const T_LStringW& s = {}) {
        T_TreeItem* item = Node(kind, h, p, s);
        ASSERT_NE(item, nullptr) << "no node of kind " << kind;
        ASSERT_TRUE(Tree()->SelectItem(item));
    }
    // The right-hand panels shown now.
    std::set<int> ShownPanels() {
        std::set<int> out;
        for (int id : ALU_Auswahlbaum::RechtePanels())
            if (T_Widget* w = main->GetView()->GetScrollPanel()->FindById(id); w && w->IsVisible()) out.insert(id);
        return out;
    }
    T_TabContainer* Tabs() { return main->GetView()->GetTabContainer(); }
    std::set<int> OfferedTabs() {
        std::set<int> out;
        for (int t = 2; t <= 12; ++t)
            if (!Tabs()->IsTabHidden(t)) out.insert(t);
        return out;
    }
    T_PictureViewer* Viewer() { return main->GetView()->GetScrollPanel()->Find<T_PictureViewer>(45001); }
    std::vector<T_LStringW> CodesOf(const wchar_t* useCase) {
        T_Model_Basis* m = TGetUcServer().GetUseCase(useCase)->GetModelBasis();
        std::vector<T_LStringW> codes = m->GetSentCodes();
        m->ClearSentCodes();
        return codes;
    }
    void Post(const T_LStringW& code) { MainModel().SetChanged(new IMvcMsg(code)); }
    // The first codes sent through the main model since the last call: the tree's come first,
    // the pages that react to them may send more after them.
    std::vector<T_LStringW> FirstCodes(size_t n) {
        std::vector<T_LStringW> codes = TakeMainCodes();
        if (codes.size() > n) codes.resize(n);
        return codes;
    }
    static bool Holds(const std::vector<T_LStringW>& codes, const T_LStringW& code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    // Every node below item as "kind text [names]" lines, depth first.
    std::vector<std::string> Shape(const T_TreeItem& item, int depth = 0) {
        std::vector<std::string> out;
        const ALU_ExpListItemData* d = Data(&item);
        out.push_back(std::string(depth * 2, ' ') + std::to_string(d ? d->GetKennung() : -1) + " " + item.GetText().ToUtf8() +
                      " [" + (d ? T_LStringW(d->GetHersteller() + L"|" + d->GetProfilgruppe() + L"|" + d->GetSerie()).ToUtf8() : "") + "]");
        for (const auto& c : item.GetChildren())
            for (auto& line : Shape(*c, depth + 1)) out.push_back(line);
        return out;
    }

    static T_TreeItem* ChildOfKindForTest(T_TreeItem* node, int kind) {
        for (const auto& c : node->GetChildren())
            if (auto* d = dynamic_cast<const ALU_ExpListItemData*>(c->GetData()); d && d->GetKennung() == kind) return c.get();
        return nullptr;
    }

    T_ID alumuster, gr1, gr2, s1;
};

TEST_F(SelectionTree, AnEmptyDatabaseGivesTheTwoRootsAndTheLogo) {
    StartModule();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->ClassName(), L"T_Pac_View_ALU_AuswahlBaum");
    EXPECT_EQ(main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->LowerClassName(), L"t_pac_alu_auswahlbaum");
    EXPECT_EQ(View()->GetBaseWidget(), main->GetPacBaseWidget(L"T_Pac_ALU_AuswahlBaum")) << "page 1 of the left tabs";
    const auto& roots = Tree()->GetRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(Data(roots[0].get())->GetKennung(), 0);
    EXPECT_EQ(roots[0]->GetText(), TGetResource().GetText(L"ALU_BESCHICHTER"));
    EXPECT_EQ(Data(roots[1].get())->GetKennung(), 6);
    EXPECT_EQ(roots[1]->GetText(), TGetResource().GetText(L"TST_Hersteller"));
    EXPECT_TRUE(roots[0]->GetChildren().empty());
    EXPECT_TRUE(roots[1]->GetChildren().empty());
    EXPECT_EQ(Tree()->GetSelected(), roots[0].get()) << "no last selection: the first root";
    EXPECT_EQ(ShownPanels(), (std::set<int>{45000})) << "the start shows the logo";
    EXPECT_NE(Viewer()->GetPicture().find(L"tarvoprofil.bmp"), std::wstring::npos);
    EXPECT_EQ(View()->Get<T_Label>(2)->GetText(), TGetResource().GetText(L"ALU_STAMMDATEN_ORBALT"));
}

// What a click on each kind does: navigation state, right-hand side, offered tab, posted code.
TEST_F(SelectionTree, EveryKindSetsTheStateShowsItsPanelOffersItsTabAndPostsItsCode) {
    Catalogue();
    StartModule();
    constexpr int PIC = 45000;
    enum Level { Root, Coater, Maker, Group, Series };
    struct Case { int kind; Level level; int panel; const wchar_t* code; const wchar_t* model; int tab; };
    const Case cases[] = {
        {0, Root, 0, nullptr, nullptr, 0},
        {1, Coater, 4150, L"BESCHICHTERBEARBEIT", L"T_Uc_ALU_Beschichter", 0},
        {3, Coater, 4200, L"70B", L"T_Uc_ALU_BeschichterRabatt", 0},
        {4, Coater, 4250, L"40B", L"T_Uc_ALU_BeschichterPreisgruppe", 0},
        {5, Coater, 4300, L"20B", L"T_Uc_ALU_BeschichterAusfpal", 0},
        {6, Root, PIC, nullptr, nullptr, 0},
        {7, Maker, 3250, L"HERSTELLERBEARBEIT", L"T_Uc_ALU_Hersteller", 0},
        {8, Maker, PIC, nullptr, nullptr, 0},
        {9, Maker, PIC, nullptr, nullptr, 0},
        {10, Group, 3300, L"PROFILGRBEARB", L"T_Uc_ALU_Profilgruppe", 0},
        {11, Group, PIC, nullptr, nullptr, 0},
        {13, Maker, 3000, L"20", nullptr, 0},
        {14, Maker, 3100, L"30", nullptr, 0},
        {15, Maker, PIC, nullptr, nullptr, 0},
        {16, Maker, 3350, L"40", nullptr, 0},
        {17, Maker, 3350, L"40", nullptr, 0},
        {18, Maker, 3350, L"40", nullptr, 0},
        {19, Maker, 3350, L"40", nullptr, 0},
        {20, Maker, 3350, L"40", nullptr, 0},
        {21, Maker, PIC, nullptr, nullptr, 0},
        {22, Maker, 3200, L"50", nullptr, 0},
        {23, Maker, 3400, L"60", nullptr, 0},
        {24, Maker, 3400, L"60", nullptr, 0},
        {26, Maker, 3400, L"60", nullptr, 0},
        {27, Group, 3450, L"80", nullptr, 3},
        {28, Group, 4400, L"98", nullptr, 0},
        {29, Group, 4350, L"99", nullptr, 0},
        {30, Group, 4650, L"88", nullptr, 0},
        {31, Group, 4500, L"91", nullptr, 0},
        {32, Group, 4450, L"105", nullptr, 0},
        {33, Group, 4475, L"114", nullptr, 0},
        {34, Group, 4800, L"112", nullptr, 0},
        {35, Group, 0, nullptr, nullptr, 0},
        {36, Group, 4700, L"110", nullptr, 0},
        {37, Group, 4750, L"111", nullptr, 0},
        {38, Group, PIC, nullptr, nullptr, 0},
        {39, Group, 3500, L"90", nullptr, 0},
        {40, Group, 3550, L"100", nullptr, 2},
        {42, Group, PIC, nullptr, nullptr, 5},
        {43, Group, 3750, L"145", nullptr, 5},
        {44, Group, 3750, L"150", nullptr, 5},
        {45, Group, 3750, L"155", nullptr, 5},
        {46, Group, 3750, L"106", nullptr, 5},
        {47, Group, 3775, L"165", nullptr, 5},
        {48, Group, 3750, L"107", nullptr, 5},
        {49, Group, 3750, L"108", nullptr, 5},
        {50, Group, 3750, L"109", nullptr, 5},
        {55, Group, PIC, nullptr, nullptr, 0},
        {56, Group, 3800, L"200", nullptr, 4},
        {57, Group, 3800, L"220", nullptr, 6},
        {58, Group, 3850, L"230", nullptr, 7},
        {59, Group, 9350, L"300", L"T_Uc_ALU_Vorbelegung", 0},
        {60, Group, PIC, nullptr, nullptr, 0},
        {61, Series, 8000, nullptr, L"T_Uc_ALU_SerienAllg", 0},
        {62, Series, PIC, nullptr, nullptr, 0},
        {63, Series, PIC, nullptr, nullptr, 0},
        {64, Series, 8800, L"SERZULHAUPTALLEPROFILE", L"T_Uc_ALU_SerieZulHauptProfile", 0},
        {68, Series, 9200, L"5", L"T_Uc_ALU_SerieZulProfile", 0},
        {69, Series, 4050, L"VERWEIS", nullptr, 11},
        {70, Series, 0, nullptr, nullptr, 0},
        {71, Series, 62500, L"UF_RAHMEN_FIB", nullptr, 0},
        {72, Series, 62500, L"UF_RAHMEN_FLG", nullptr, 0},
        {73, Series, 62500, L"UF_AUFD_RAHMEN_FIB", nullptr, 0},
        {74, Series, 62500, L"UF_AUFD_RAHMEN_FLG", nullptr, 0},
        {75, Series, 62500, L"UF_FLG_RAHMEN_FLG", nullptr, 0},
        {76, Series, 62500, L"UF_FIB_RAHMEN_FIB", nullptr, 0},
        {77, Series, 62500, L"UF_FIB_RAHMEN_FLG", nullptr, 0},
        {78, Series, 62500, L"UF_FLG_STULP_FLG", nullptr, 0},
        {79, Series, 62500, L"UF_SPROSSE", nullptr, 0},
        {80, Series, 62500, L"UF_KOPPLUNG", nullptr, 0},
        {81, Series, PIC, nullptr, nullptr, 0},
        {82, Series, 3900, L"240", nullptr, 8},
        {83, Series, 3950, L"255", nullptr, 9},
        {84, Series, 3950, L"260", nullptr, 10},
        {85, Series, 3950, L"270", nullptr, 12},
        {86, Group, 4000, L"STANDARDTEXT", L"T_Uc_ALU_Standardtexte", 0},
        {87, Group, 4100, L"70", nullptr, 0},
        {88, Maker, 4550, L"35", nullptr, 0},
        {89, Series, 0, nullptr, nullptr, 0},
        {90, Series, 62550, L"UF_BT_B_DIAGRAMM_RAHMEN_FIB", nullptr, 0},
        {91, Series, 62550, L"UF_BT_B_DIAGRAMM_RAHMEN_FLG", nullptr, 0},
        {92, Series, 62550, L"UF_BT_B_DIAGRAMM_FLG_PFO_FLG", nullptr, 0},
        {93, Series, 62550, L"UF_BT_B_DIAGRAMM_FIB_PFO_FIB", nullptr, 0},
        {94, Series, 62550, L"UF_BT_B_DIAGRAMM_FIB_PFO_FLG", nullptr, 0},
        {95, Series, 62550, L"UF_BT_B_DIAGRAMM_SPROSSE", nullptr, 0},
        {96, Series, 62550, L"UF_BT_B_DIAGRAMM_FLG_STULP_FLG", nullptr, 0},
    };
    Listener serien;
    TGetUcServer().GetUseCase(L"T_Uc_ALU_SerienAllg")->GetModelBasis()->AddObserver(&serien);
    std::set<int> built;
    Tree()->ForEach([&](T_TreeItem& i) { built.insert(Data(&i)->GetKennung()); });
    std::set<int> tested;
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        tested.insert(c.kind);
        T_LStringW h = c.level == Coater ? L"BESCH" : c.level >= Maker ? L"ALUMUSTER" : L"";
        T_LStringW p = c.level >= Group ? L"GR1" : L"";
        T_LStringW s = c.level == Series ? L"S1" : L"";
        TakeMainCodes();
        if (c.model) CodesOf(c.model);
        serien.withoutMessage = 0;
        Viewer()->SetPicture({});

        Click(c.kind, h, p, s);

        EXPECT_EQ(MainModel().GibKennungAuswahl(), c.kind);
        EXPECT_EQ(MainModel().GibAktivenHersteller(), h);
        EXPECT_EQ(MainModel().GibAktiveProfilgruppe(), p);
        EXPECT_EQ(MainModel().GibAktiveSerie(), s);
        EXPECT_EQ(ShownPanels(), c.panel ? std::set<int>{c.panel} : std::set<int>{});
        if (c.panel == PIC) {
            EXPECT_NE(Viewer()->GetPicture().find(L"tarvoprofil.bmp"), std::wstring::npos);
        }
        EXPECT_EQ(OfferedTabs(), c.tab ? std::set<int>{c.tab} : std::set<int>{});
        EXPECT_EQ(Tabs()->GetActiveTab(), 1) << "an offered tab does not come to the front";
        std::vector<T_LStringW> expected;
        if (c.code) expected.push_back(c.code);
        if (c.model) {
            EXPECT_EQ(CodesOf(c.model), expected) << "through " << T_LStringW(c.model).ToUtf8();
            if (c.code) {
                EXPECT_FALSE(Holds(TakeMainCodes(), c.code)) << "not through the main model";
            }
        } else if (c.code) {
            EXPECT_EQ(FirstCodes(1), expected);
        } else {
            EXPECT_TRUE(TakeMainCodes().empty());
        }
        EXPECT_EQ(serien.withoutMessage, c.kind == 61 ? 1 : 0);
        EXPECT_TRUE(Tree()->HasFocus());
    }
    EXPECT_EQ(tested, built) << "every kind the tree builds is in the table";
    TGetUcServer().GetUseCase(L"T_Uc_ALU_SerienAllg")->GetModelBasis()->RemoveObserver(&serien);
}

TEST_F(SelectionTree, KindsSetTheirPriceGroupFinishTableAndManufacturerBeforeTheCode) {
    Catalogue();
    StartModule();
    struct Case { int kind; int preisgruppe; int ausfTab; };
    for (Case c : {Case{16, 1, -1}, Case{17, 2, -1}, Case{18, 3, -1}, Case{19, 5, -1}, Case{20, 0, -1},
                   Case{23, -1, 2}, Case{24, -1, 3}, Case{26, -1, 5}}) {
        SCOPED_TRACE(c.kind);
        MainModel().SetzeKennungPreisgruppe(-7);
        MainModel().SetzeKennungAusfTab(-7);
        int seenPreisgruppe = -9, seenAusfTab = -9;
        Listener l;
        l.also = [&](const T_LStringW&) {
            seenPreisgruppe = MainModel().GibKennungPreisgruppe();
            seenAusfTab = MainModel().GibKennungAusfTab();
        };
        MainModel().AddObserver(&l);
        Click(c.kind, L"ALUMUSTER");
        MainModel().RemoveObserver(&l);
        EXPECT_EQ(seenPreisgruppe, c.preisgruppe >= 0 ? c.preisgruppe : -7);
        EXPECT_EQ(seenAusfTab, c.ausfTab >= 0 ? c.ausfTab : -7);
    }
    auto* hersteller = TGetUcServer().Get<T_Uc_ALU_Hersteller>(L"T_Uc_ALU_Hersteller")->GetModel();
    Listener l;
    T_LStringW seen;
    l.also = [&](const T_LStringW&) { seen = hersteller->GetAktuellenHersteller(); };
    hersteller->AddObserver(&l);
    Click(7, L"ALUMUSTER");
    hersteller->RemoveObserver(&l);
    EXPECT_EQ(l.codes, (std::vector<T_LStringW>{L"HERSTELLERBEARBEIT"}));
    EXPECT_EQ(seen, L"ALUMUSTER") << "the current manufacturer is set before the code";
}

TEST_F(SelectionTree, KindsOfOnePanelGroupKeepThePanelsOnAnotherGroupSwitchesThemOff) {
    Catalogue();
    StartModule();
    auto* other = main->GetView()->GetScrollPanel()->FindById(3000);
    Click(43, L"ALUMUSTER", L"GR1");
    other->SetVisible(true);  // something else shown beside the list
    TakeMainCodes();
    Click(44, L"ALUMUSTER", L"GR1");
    EXPECT_TRUE(other->IsVisible()) << "43 and 44 share a panel group";
    EXPECT_EQ(FirstCodes(1), (std::vector<T_LStringW>{L"150"}));
    Click(48, L"ALUMUSTER", L"GR1");
    EXPECT_FALSE(other->IsVisible()) << "48 is a group of its own: everything went off first";
    EXPECT_EQ(ShownPanels(), (std::set<int>{3750}));
    EXPECT_EQ(FirstCodes(1), (std::vector<T_LStringW>{L"107"}));
}

TEST_F(SelectionTree, AnEditCodeBringsTheDetailTabAndItsEditorAndTheTreeTabBringsTheListBack) {
    Catalogue();
    StartModule();
    Click(47, L"ALUMUSTER", L"GR1");
    TakeMainCodes();
    Post(L"176");
    EXPECT_EQ(Tabs()->GetActiveTab(), 5);
    EXPECT_EQ(OfferedTabs(), (std::set<int>{5}));
    EXPECT_EQ(ShownPanels(), (std::set<int>{8700}));
    EXPECT_EQ(FirstCodes(3), (std::vector<T_LStringW>{L"176", L"510", L"175Z"}));

    // Back on the tree tab: the list of the kind comes back and reloads.
    ASSERT_TRUE(Tabs()->ChooseTab(1));
    EXPECT_EQ(ShownPanels(), (std::set<int>{3775}));
    EXPECT_EQ(FirstCodes(2), (std::vector<T_LStringW>{L"500", L"165"}));
    EXPECT_EQ(OfferedTabs(), (std::set<int>{5})) << "the detail tab stays offered";

    // The profiles folder has the profile detail tab too; its editor opens with "175" (the
    // profile overview left the list with the main profiles).
    Click(43, L"ALUMUSTER", L"GR1");
    Click(42, L"ALUMUSTER", L"GR1");
    TakeMainCodes();
    Post(L"176");
    EXPECT_EQ(ShownPanels(), (std::set<int>{8700}));
    EXPECT_EQ(FirstCodes(3), (std::vector<T_LStringW>{L"176", L"510", L"175"}));
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 42);
}

TEST_F(SelectionTree, EditCodesOfTheListsOpenTheirKindsTab) {
    Catalogue();
    // A system in each content list, so that each has a row to load.
    T_Error err;
    T_VelmarBO_SerBld bld;
    bld.Rec().SetSerie(s1);
    bld.Rec().SetKurzbezeichnung(L"B-1");
    ASSERT_TRUE(bld.Insert(WorkSpace(), err));
    for (int art : {1, 2, 3}) {
        T_VelmarBO_SerFlg flg;
        flg.Rec().SetSerie(s1);
        flg.Rec().SetArt(art);
        flg.Rec().SetKurzbezeichnung(L"F-" + T_LStringW::Number(art));
        ASSERT_TRUE(flg.Insert(WorkSpace(), err));
    }
    for (int art : {1, 3}) {
        T_VelmarBO_SystemeAllg sys;
        sys.Rec().SetProfilgruppe(gr1);
        sys.Rec().SetArt(art);
        sys.Rec().SetKurzbezeichnung(L"A-" + T_LStringW::Number(art));
        ASSERT_TRUE(sys.Insert(WorkSpace(), err));
    }
    T_VelmarBO_FalzkzAllg falz;
    falz.Rec().SetProfilgruppe(gr1);
    falz.Rec().SetKurzbezeichnung(L"FZ-1");
    ASSERT_TRUE(falz.Insert(WorkSpace(), err));
    T_VelmarBO_SysSprossenVarAllg sprosse;
    sprosse.Rec().SetProfilgruppe(gr1);
    sprosse.Rec().SetNummer(1);
    sprosse.Rec().SetSprossenTyp(1);
    ASSERT_TRUE(sprosse.Insert(WorkSpace(), err));
    StartModule();
    struct Case { int kind; const wchar_t* edit; int tab; int editor; const wchar_t* code; };
    for (Case c : {Case{27, L"82", 3, 4850, L"84"}, Case{56, L"201", 4, 7400, L"202"}, Case{57, L"221", 6, 8100, L"202"},
                   Case{58, L"231", 7, 40100, L"232"}, Case{82, L"247", 8, 46100, L"250"},
                   Case{83, L"255BEARB", 9, 48050, L"275"}, Case{84, L"VB255BEARB", 10, 49050, L"275VB"},
                   Case{85, L"FIB255BEARB", 12, 60050, L"275FIB"}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(Tabs()->ChooseTab(1));
        T_LStringW s = c.kind >= 61 ? L"S1" : L"";
        Click(c.kind, L"ALUMUSTER", L"GR1", s);
        TakeMainCodes();
        Post(c.edit);
        EXPECT_EQ(Tabs()->GetActiveTab(), c.tab);
        EXPECT_EQ(OfferedTabs(), (std::set<int>{c.tab}));
        EXPECT_EQ(ShownPanels(), (std::set<int>{c.editor}));
        EXPECT_EQ(FirstCodes(3), (std::vector<T_LStringW>{c.edit, L"510", c.code}));
    }
}

TEST_F(SelectionTree, TabActivationOfGlazingTablesAndReferenceTablesFollowsTheirOwnOrder) {
    Catalogue();
    // The list hands its table to the tree on "104"; an empty one would say there are none.
    T_VelmarBO_VglasTabAllg table;
    table.Rec().SetProfilgruppe(gr1);
    table.Rec().SetKurzbezeichnung(L"VT1");
    T_Error tableErr;
    ASSERT_TRUE(table.Insert(WorkSpace(), tableErr));
    StartModule();
    // Glazing tables: every panel goes off and only "104" is posted.
    Click(40, L"ALUMUSTER", L"GR1");
    TakeMainCodes();
    Post(L"103");
    EXPECT_EQ(Tabs()->GetActiveTab(), 2);
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_EQ(FirstCodes(3), (std::vector<T_LStringW>{L"103", L"510", L"104"}));

    // Reference table: "VWAKTUAL" first, the editor after it. The list has a finish to load.
    T_VelmarBO_AusfuehrungTab finish;
    finish.Rec().SetTabellenart(1);
    finish.Rec().SetAusfNr(1001);
    T_Error err;
    ASSERT_TRUE(finish.Insert(WorkSpace(), err));
    ASSERT_TRUE(Tabs()->ChooseTab(1));
    Click(69, L"ALUMUSTER", L"GR1", L"S1");
    bool editorShownAtCode = true;
    Listener l;
    l.also = [&](const T_LStringW& code) {
        if (code == L"VWAKTUAL") editorShownAtCode = main->GetView()->GetScrollPanel()->FindById(62000)->IsVisible();
    };
    MainModel().AddObserver(&l);
    Post(L"VERWEISBEARB");
    MainModel().RemoveObserver(&l);
    EXPECT_FALSE(editorShownAtCode);
    EXPECT_EQ(ShownPanels(), (std::set<int>{62000}));
    EXPECT_EQ(Tabs()->GetActiveTab(), 11);
}

TEST_F(SelectionTree, AnEditCodeOnAKindWithoutDetailTabOnlySwitchesThePanelsOff) {
    Catalogue();
    StartModule();
    Click(13, L"ALUMUSTER");
    TakeMainCodes();
    Post(L"176");
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_EQ(Tabs()->GetActiveTab(), 1);
    EXPECT_TRUE(OfferedTabs().empty());
    auto codes = TakeMainCodes();
    EXPECT_EQ(codes.front(), L"176");
    EXPECT_FALSE(Holds(codes, L"510"));
}

TEST_F(SelectionTree, AnEmptyListBringsTheTreeBackWithAMessage) {
    Catalogue();
    StartModule();
    Click(43, L"ALUMUSTER", L"GR1");
    Post(L"176");
    ASSERT_EQ(Tabs()->GetActiveTab(), 5);
    TakeMainCodes();
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    Post(L"520");
    EXPECT_EQ(Tabs()->GetActiveTab(), 1);
    ASSERT_EQ(Modal().Messages().size(), 1u);
    EXPECT_EQ(Modal().Messages()[0].icon, 1);
    EXPECT_EQ(Modal().Messages()[0].buttons, 0);
    EXPECT_EQ(FirstCodes(3), (std::vector<T_LStringW>{L"520", L"500", L"145"}));
    EXPECT_EQ(ShownPanels(), (std::set<int>{3750}));
}

TEST_F(SelectionTree, TheStartPageShowsTheLogoAndTheTreeTab) {
    Catalogue();
    StartModule();
    Click(43, L"ALUMUSTER", L"GR1");
    TakeMainCodes();
    Post(L"STARTSEITE");
    EXPECT_EQ(ShownPanels(), (std::set<int>{45000}));
    EXPECT_NE(Viewer()->GetPicture().find(L"tarvoprofil.bmp"), std::wstring::npos);
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 43) << "the kind stays";
    auto codes = TakeMainCodes();
    EXPECT_EQ(codes.front(), L"STARTSEITE");
    EXPECT_FALSE(Holds(codes, L"500")) << "the tree tab was active already";

    // From a detail tab the tree tab comes back, and with it the kind's list.
    Post(L"176");
    TakeMainCodes();
    Post(L"STARTSEITE");
    EXPECT_EQ(Tabs()->GetActiveTab(), 1);
    EXPECT_EQ(FirstCodes(3), (std::vector<T_LStringW>{L"STARTSEITE", L"500", L"145"}));
}

TEST_F(SelectionTree, OnlyTheBuildCodeWithItsBlankRebuildsTheTree) {
    Catalogue();
    StartModule();
    // The manufacturers as the tree read them when somebody looked.
    ASSERT_NE(Node(7, L"ALUMUSTER"), nullptr);
    AddHersteller(L"NEU");
    Post(L"ERSTELLEBAUM");
    EXPECT_EQ(Node(7, L"NEU"), nullptr);
    Post(L"ERSTELLEBAUM ");
    EXPECT_NE(Node(7, L"NEU"), nullptr);
    EXPECT_NE(Node(61, L"ALUMUSTER", L"GR1", L"S2"), nullptr);
}

TEST_F(SelectionTree, TheNodeTableBelowAManufacturerAGroupAndASeries) {
    Catalogue();
    StartModule();
    auto kindsBelow = [&](T_TreeItem* item) {
        std::vector<int> out;
        for (const auto& c : item->GetChildren()) out.push_back(Data(c.get())->GetKennung());
        return out;
    };
    using V = std::vector<int>;
    EXPECT_EQ(kindsBelow(Node(1, L"BESCH")), (V{3, 4, 5}));
    EXPECT_EQ(kindsBelow(Node(7, L"ALUMUSTER")), (V{8, 9}));
    EXPECT_EQ(kindsBelow(Node(8, L"ALUMUSTER")), (V{13, 14, 15, 88, 21}));
    EXPECT_EQ(kindsBelow(Node(15, L"ALUMUSTER")), (V{16, 17, 18, 19, 20}));
    EXPECT_EQ(kindsBelow(Node(21, L"ALUMUSTER")), (V{22, 23, 24, 26}));
    EXPECT_EQ(kindsBelow(Node(10, L"ALUMUSTER", L"GR1")), (V{11, 42, 55, 60}));
    EXPECT_EQ(kindsBelow(Node(11, L"ALUMUSTER", L"GR1")), (V{87, 86, 28, 29, 30, 31, 27, 32, 33, 34, 38, 35}));
    EXPECT_EQ(kindsBelow(Node(42, L"ALUMUSTER", L"GR1")), (V{43, 46, 44, 45, 47, 48, 49, 50}));
    EXPECT_EQ(kindsBelow(Node(55, L"ALUMUSTER", L"GR1")), (V{59, 56, 57, 58}));
    EXPECT_EQ(kindsBelow(Node(60, L"ALUMUSTER", L"GR1")), (V{61, 61}));
    EXPECT_EQ(kindsBelow(Node(61, L"ALUMUSTER", L"GR1", L"S1")), (V{62, 81}));
    EXPECT_EQ(kindsBelow(Node(62, L"ALUMUSTER", L"GR1", L"S1")), (V{63, 69, 70, 89}));
    EXPECT_EQ(kindsBelow(Node(70, L"ALUMUSTER", L"GR1", L"S1")), (V{71, 72, 73, 74, 75, 76, 77, 78, 79, 80}));
    EXPECT_EQ(kindsBelow(Node(89, L"ALUMUSTER", L"GR1", L"S1")), (V{90, 91, 92, 93, 94, 96, 95}));
    EXPECT_EQ(kindsBelow(Node(81, L"ALUMUSTER", L"GR1", L"S1")), (V{82, 83, 84, 85}));
    // Records in the order of their short names; a group without series and a manufacturer
    // without groups keep their empty folders.
    EXPECT_EQ(Node(60, L"ALUMUSTER", L"GR1")->GetChildren()[0]->GetText(), L"S1");
    EXPECT_TRUE(Node(60, L"ALUMUSTER", L"GR2")->GetChildren().empty());
    EXPECT_TRUE(Node(9, L"LEER")->GetChildren().empty());
    EXPECT_EQ(kindsBelow(Node(8, L"LEER")), (V{13, 14, 15, 88, 21}));
    EXPECT_EQ(Node(89, L"ALUMUSTER", L"GR1", L"S1")->GetChildren()[5]->GetText(),
              TGetResource().GetText(L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG"));
    // Every node carries the normal pictures.
    int folder = Tree()->GetPictureList()->IndexOf(L"FOLDER"), open = Tree()->GetPictureList()->IndexOf(L"FOLDER_OPEN");
    Tree()->ForEach([&](T_TreeItem& i) {
        EXPECT_EQ(i.GetPicture(), folder);
        EXPECT_EQ(i.GetSelectedPicture(), open);
    });
    EXPECT_EQ(Tree()->CountItems(), 2 + 4 + 2 * 17 + 2 * 33 + 2 * 30);
}

TEST_F(SelectionTree, NodesAppendedAfterACreateLookAsAfterARebuild) {
    Catalogue();
    StartModule();
    // A manufacturer, created while the manufacturers root is selected.
    Click(6);
    T_ID neu = AddHersteller(L"NEU");
    AddGruppe(neu, L"NG");
    View()->HerstellerAnhaengen(L"NEU");
    ASSERT_NE(Node(7, L"NEU"), nullptr);
    EXPECT_EQ(Tree()->GetSelected(), Node(7, L"NEU"));
    auto appended = Shape(*Node(7, L"NEU"));
    // A profile group, created while the profile-groups folder is selected: its series folder
    // stays empty although the database gives the name a series.
    Click(9, L"ALUMUSTER");
    T_ID gx = AddGruppe(alumuster, L"GX");
    AddSerie(gx, L"SX");
    View()->ProfilgruppeAnhaengen(L"GX");
    ASSERT_NE(Node(10, L"ALUMUSTER", L"GX"), nullptr);
    EXPECT_TRUE(Node(60, L"ALUMUSTER", L"GX")->GetChildren().empty());
    EXPECT_EQ(Node(11, L"ALUMUSTER", L"GX")->GetChildren().size(), 12u);
    EXPECT_EQ(Tree()->GetSelected(), Node(9, L"ALUMUSTER")) << "the selection stays";
    // A series, created while the series folder is selected.
    Click(60, L"ALUMUSTER", L"GR2");
    AddSerie(gr2, L"S9");
    View()->SerieAnhaengen(L"S9");
    EXPECT_EQ(Tree()->GetSelected(), Node(61, L"ALUMUSTER", L"GR2", L"S9"));
    auto appendedSerie = Shape(*Node(61, L"ALUMUSTER", L"GR2", L"S9"));
    // A series saved as a copy: beside its source.
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    AddSerie(gr1, L"S1KOPIE");
    View()->SerieNachSaveAsAnhaengen(L"S1KOPIE");
    T_TreeItem* kopie = Node(61, L"ALUMUSTER", L"GR1", L"S1KOPIE");
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->GetParent(), Node(60, L"ALUMUSTER", L"GR1"));
    EXPECT_EQ(Node(60, L"ALUMUSTER", L"GR1")->GetChildren().size(), 3u) << "the copy once, beside S1 and S2";
    EXPECT_EQ(Tree()->GetSelected(), kopie);
    // A coater, created on the root and saved as a copy of another.
    Click(0);
    AddBeschichter(L"B2");
    View()->BeschichterAnhaengen(L"B2", false);
    EXPECT_EQ(Tree()->GetSelected(), Node(1, L"B2"));
    AddBeschichter(L"B3");
    View()->BeschichterAnhaengen(L"B3", true);
    ASSERT_NE(Node(1, L"B3"), nullptr);
    EXPECT_EQ(Node(1, L"B3")->GetParent(), Tree()->GetRoots()[0].get());
    auto appendedCoater = Shape(*Node(1, L"B3"));

    Post(L"ERSTELLEBAUM ");
    EXPECT_EQ(Shape(*Node(7, L"NEU")), appended) << "the stored selection finds the same nodes after a rebuild";
    EXPECT_EQ(Shape(*Node(61, L"ALUMUSTER", L"GR2", L"S9")), appendedSerie);
    EXPECT_EQ(Shape(*Node(1, L"B3")), appendedCoater);
    EXPECT_EQ(Node(60, L"ALUMUSTER", L"GX")->GetChildren().size(), 1u) << "the rebuild lists the group's series";
}

TEST_F(SelectionTree, ExtendingAndShrinkingDoNothingWithoutASelectedNode) {
    Catalogue();
    StartModule();
    Tree()->SetSelected(nullptr);
    int before = Tree()->CountItems();
    View()->HerstellerAnhaengen(L"X");
    View()->ProfilgruppeAnhaengen(L"X");
    View()->SerieAnhaengen(L"X");
    View()->SerieNachSaveAsAnhaengen(L"X");
    View()->BeschichterAnhaengen(L"X", false);
    View()->BeschichterAnhaengen(L"X", true);
    View()->EntferneSelektItem();
    View()->SetzeStatus_Hersteller_gesperrt(true);
    EXPECT_EQ(Tree()->CountItems(), before);
    EXPECT_TRUE(View()->IsHerstellerGesperrt()) << "the lock state is kept all the same";
}

TEST_F(SelectionTree, DeletingARecordRemovesItsRowsItsNodeAndTheNavigationStateOnIt) {
    Catalogue();
    T_ID p1 = AddProfil(gr1, L"P1", 1);
    StartModule();
    T_Error err;

    // Without the exclusive edit access nothing is deleted and nothing moves.
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    EXPECT_FALSE(MainModel().LoescheSerie(L"S1", L"ALUMUSTER", L"GR1"));
    EXPECT_TRUE(MainModel().GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_NE(T_VelmarBO_SerienAllg::Load(WorkSpace(), s1, err), nullptr);
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 61);
    ASSERT_TRUE(env->GrantExclusiveAccess());

    // A series: the navigation state moves to the series folder, whose picture is shown.
    Click(64, L"ALUMUSTER", L"GR1", L"S1");
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    ASSERT_TRUE(MainModel().LoescheSerie(L"S1", L"ALUMUSTER", L"GR1"));
    View()->EntferneSelektItem();
    EXPECT_EQ(Node(61, L"ALUMUSTER", L"GR1", L"S1"), nullptr);
    EXPECT_EQ(T_VelmarBO_SerienAllg::Load(WorkSpace(), s1, err), nullptr);
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 60);
    EXPECT_EQ(MainModel().GibAktiveSerie(), L"");
    EXPECT_EQ(MainModel().GibAktiveProfilgruppe(), L"GR1");
    EXPECT_EQ(Tree()->GetSelected(), Node(60, L"ALUMUSTER", L"GR1"));
    EXPECT_EQ(ShownPanels(), (std::set<int>{45000}));

    // A profile group takes its series and profiles with it.
    Click(10, L"ALUMUSTER", L"GR1");
    ASSERT_TRUE(MainModel().LoescheProfilgruppe(L"GR1"));
    View()->EntferneSelektItem();
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Load(WorkSpace(), gr1, err), nullptr);
    EXPECT_EQ(T_VelmarBO_ProfileAllg::Load(WorkSpace(), p1, err), nullptr);
    EXPECT_TRUE(T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Profilgruppe", gr1}}, {}, err).empty());
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 9);
    EXPECT_EQ(MainModel().GibAktiveProfilgruppe(), L"");

    // A manufacturer: its groups go, its coater stays without it.
    Click(7, L"ALUMUSTER");
    ASSERT_TRUE(MainModel().LoescheHersteller(L"ALUMUSTER"));
    View()->EntferneSelektItem();
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Load(WorkSpace(), gr2, err), nullptr);
    auto coaters = T_VelmarBO_Beschichter::Select(WorkSpace(), {}, {}, err);
    ASSERT_EQ(coaters.size(), 1u);
    EXPECT_FALSE(coaters[0]->GetRecord().GetHerstellerRefKey().IsValid());
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 6);
    EXPECT_EQ(MainModel().GibAktivenHersteller(), L"");
    EXPECT_EQ(Node(7, L"ALUMUSTER"), nullptr);

    // A coater.
    Click(4, L"BESCH");
    ASSERT_TRUE(MainModel().LoescheBeschichter(L"BESCH"));
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 0);
    EXPECT_EQ(MainModel().GibAktivenHersteller(), L"");
    EXPECT_TRUE(T_VelmarBO_Beschichter::Select(WorkSpace(), {}, {}, err).empty());

    // A record that is not there any more is not deleted twice.
    EXPECT_FALSE(MainModel().LoescheHersteller(L"ALUMUSTER"));
    EXPECT_TRUE(MainModel().GetErrors().ContainsKey(L"TDI32_RECORD_NOT_FOUND"));
    EXPECT_FALSE(MainModel().LoescheSerie(L"S2", L"ALUMUSTER", L"GR1"));
}

TEST_F(SelectionTree, ADeletionThatFailsChangesNothing) {
    Catalogue();
    StartModule();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Click(7, L"ALUMUSTER");
    T_LockList locks;
    T_Error err;
    ASSERT_TRUE(WorkSpace().Begin(locks, err));  // somebody else's change is open
    EXPECT_FALSE(MainModel().LoescheHersteller(L"ALUMUSTER"));
    WorkSpace().Rollback();
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 7);
    EXPECT_EQ(MainModel().GibAktivenHersteller(), L"ALUMUSTER");
    EXPECT_NE(T_VelmarBO_Hersteller::Load(WorkSpace(), alumuster, err), nullptr);
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Select(WorkSpace(), {{"Hersteller", alumuster}}, {}, err).size(), 2u);
}

TEST_F(SelectionTree, ALockedManufacturerShowsItsLockOnlyOnceItIsLocked) {
    Catalogue();
    StartModule();
    Sperre(alumuster);
    Post(L"ERSTELLEBAUM ");
    T_PictureList* pics = Tree()->GetPictureList();
    T_TreeItem* node = Node(7, L"ALUMUSTER");
    EXPECT_EQ(pics->KeyAt(node->GetPicture()), L"FOLDER") << "a rebuild shows no lock";
    Click(7, L"ALUMUSTER");
    View()->SetzeStatus_Hersteller_gesperrt(true);
    EXPECT_EQ(pics->KeyAt(node->GetPicture()), L"FOLDER_NOT_ALLOWED");
    EXPECT_EQ(pics->KeyAt(node->GetShownPicture(true)), L"FOLDER_OPEN_NOT_ALLOWED");
    View()->SetzeStatus_Hersteller_gesperrt(false);
    EXPECT_EQ(pics->KeyAt(node->GetPicture()), L"FOLDER");
    EXPECT_EQ(pics->KeyAt(node->GetShownPicture(true)), L"FOLDER_OPEN");
}

TEST_F(SelectionTree, TheLockCommandsFollowTheMakersModeAndTheLockState) {
    Catalogue();
    StartModule();
    Sperre(alumuster);
    auto state = [&](int id) {
        bool handled = false, enabled = false;
        View()->UpdateCommand(id, handled, enabled);
        return std::pair<bool, bool>(handled, enabled);
    };
    using P = std::pair<bool, bool>;
    Click(7, L"ALUMUSTER");
    EXPECT_FALSE(View()->IsHerstellerGesperrt()) << "outside the maker's mode the click leaves the field";
    EXPECT_EQ(state(1272), (P{true, false}));
    EXPECT_EQ(state(1273), (P{true, false}));
    T_TSTUserSettings::GetUserSettings().SetTarvoIntern(true);
    Click(7, L"ALUMUSTER");
    EXPECT_TRUE(View()->IsHerstellerGesperrt());
    EXPECT_EQ(state(1272), (P{true, false}));
    EXPECT_EQ(state(1273), (P{true, true})) << "no exclusive access needed";
    Click(7, L"LEER");
    EXPECT_EQ(state(1272), (P{true, true}));
    EXPECT_EQ(state(1273), (P{true, false}));
    Click(9, L"LEER");
    EXPECT_EQ(state(1272), (P{true, false}));
}

TEST_F(SelectionTree, TheLastSelectionIsRestoredAtTheNextStart) {
    Catalogue();
    StartModule();
    Click(43, L"ALUMUSTER", L"GR1");
    StopModule();
    TResetMainWindow();

    T_Archive stored;
    ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"EXP_TREE", stored));
    int32_t version = 0;
    T_LStringW kind, h, p, s;
    ASSERT_TRUE(stored.ReadInt32(version) && stored.ReadString(kind) && stored.ReadString(h) && stored.ReadString(p) &&
                stored.ReadString(s));
    EXPECT_EQ(version, 1);
    EXPECT_EQ(kind, L"43");
    EXPECT_EQ(h, L"ALUMUSTER");
    EXPECT_EQ(p, L"GR1");
    EXPECT_EQ(s, L"");
    T_Archive size;
    EXPECT_FALSE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SIZEOF_EXP_TREE", size)) << "no size entry";

    StartModule();
    EXPECT_EQ(Tree()->GetSelected(), Node(43, L"ALUMUSTER", L"GR1"));
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 43);
    EXPECT_EQ(MainModel().GibAktiveProfilgruppe(), L"GR1");
    EXPECT_EQ(ShownPanels(), (std::set<int>{3750}));
    EXPECT_EQ(OfferedTabs(), (std::set<int>{5}));
    EXPECT_TRUE(Tree()->HasFocus());
    auto codes = TakeMainCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), T_LStringW(L"145")), codes.end()) << "the list reloads";
}

TEST_F(SelectionTree, ALastSelectionThatIsGoneOrUnreadableSelectsTheFirstRoot) {
    Catalogue();
    auto store = [&](int32_t version, const T_LStringW& kind, const T_LStringW& h) {
        T_Archive a;
        a.WriteInt32(version);
        a.WriteString(kind);
        a.WriteString(h);
        a.WriteString(L"");
        a.WriteString(L"");
        TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"EXP_TREE", a);
    };
    struct Case { int32_t version; const wchar_t* kind; const wchar_t* h; bool versionError; };
    for (Case c : {Case{1, L"7", L"WEG", false}, Case{2, L"7", L"ALUMUSTER", true}, Case{1, L"sieben", L"ALUMUSTER", false}}) {
        SCOPED_TRACE(T_LStringW(c.kind).ToUtf8() + " " + T_LStringW(c.h).ToUtf8());
        store(c.version, c.kind, c.h);
        T_ErrorLog log;
        {
            T_ErrorHandlerCookie cookie(log);
            TResetMainWindow();
            StartModule();
        }
        EXPECT_EQ(Tree()->GetSelected(), Tree()->GetRoots()[0].get());
        EXPECT_EQ(MainModel().GibKennungAuswahl(), 0);
        EXPECT_EQ(ShownPanels(), (std::set<int>{45000})) << "nothing else changes";
        bool reported = false;
        for (const auto& e : log.GetEntries())
            if (e.text == L"TRL_ARCHIVE_VERSION" && e.value == L"T_Pac_View_ALU_AuswahlBaum") reported = true;
        EXPECT_EQ(reported, c.versionError);
        // With nothing selected the stored entry stays.
        Tree()->SetSelected(nullptr);
        StopModule();
        T_Archive a;
        ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"EXP_TREE", a));
        int32_t v = 0;
        ASSERT_TRUE(a.ReadInt32(v));
        EXPECT_EQ(v, c.version);
    }
}

TEST_F(SelectionTree, CommandsAreEnabledByKindOnlyWithTheExclusiveAccess) {
    Catalogue();
    StartModule();
    auto state = [&](int id) {
        bool handled = false, enabled = false;
        View()->UpdateCommand(id, handled, enabled);
        return std::pair<bool, bool>(handled, enabled);
    };
    struct Case { int kind; std::vector<int> on; };
    const std::vector<int> all = {1200, 1201, 1212, 1231, 1393, 1394, 1958, 1256, 1276, 1295, 1254, 1270,
                                  1296, 1331, 1255, 1297, 1391, 1962, 1954};
    const Case cases[] = {
        {0, {1200}},
        {1, {1201, 1212, 1391}},
        {3, {1200}},
        {6, {1200}},
        {7, {1201, 1256, 1276, 1295}},
        {8, {}},
        {9, {1200}},
        // 1200 on kinds 3, 71, 75 and 89 for their lists: offered, never enabled. On 27 the
        // rebate-code list creates, on 82 the outer-frame dialog, on 96 the Bt/B list; 1962 takes
        // the Uf combinations over on their node and its kinds.
        {10, {1201, 1254, 1270, 1296, 1331}},
        {11, {}},
        {15, {}},
        {16, {1200}},
        {27, {1200}},
        {38, {}},
        {42, {1231, 1393, 1394, 1958}},
        {43, {1200, 1231, 1393, 1394, 1958}},
        {46, {1200, 1958}},
        {47, {1200, 1231, 1393, 1394, 1958}},
        {55, {}},
        {59, {}},
        {60, {1200}},
        {61, {1201, 1212, 1255, 1297}},
        {62, {}},
        {64, {}},
        {70, {1962}},
        {71, {1962}},
        {75, {1962}},
        {81, {}},
        {82, {1200}},
        {86, {}},
        {87, {1200}},
        {88, {}},
        {89, {}},
        {96, {1200}},
    };
    for (bool orbalt : {false, true}) {
        T_TSTUserSettings::GetUserSettings().SetOrbaltIntern(orbalt);
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + (orbalt ? " orbalt" : ""));
            T_LStringW h = c.kind >= 1 && c.kind <= 5 ? L"BESCH" : c.kind >= 7 ? L"ALUMUSTER" : L"";
            T_LStringW p = c.kind >= 10 && !(c.kind >= 13 && c.kind <= 26) && c.kind != 88 ? L"GR1" : L"";
            T_LStringW s = (c.kind >= 61 && c.kind <= 85) || c.kind >= 89 ? L"S1" : L"";
            Click(c.kind, h, p, s);
            T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
            for (int id : all) EXPECT_EQ(state(id), (std::pair<bool, bool>{false, false})) << id << " without exclusive access";
            T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
            for (int id : all) {
                bool on = std::find(c.on.begin(), c.on.end(), id) != c.on.end() || (id == 1954 && c.kind == 7 && orbalt);
                EXPECT_EQ(state(id), (std::pair<bool, bool>{true, on})) << id;
            }
            EXPECT_FALSE(state(1202).first) << "edit is not the tree's";
            EXPECT_FALSE(state(1214).first);
        }
    }
    // The command manager asks the tree first while it has the focus.
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1212));
    Click(60, L"ALUMUSTER", L"GR1");
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1212));
    // The price conversion of the tool bar is the tree's too: enabled on a profile node.
    Click(43, L"ALUMUSTER", L"GR1");
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1231));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1958));
}

namespace {
// The user says no to everything the program asks: every modal thing it shows is counted.
class T_RefusingDriver : public T_ModalDriver {
public:
    int shown = 0;
    int RunMessageBox(const T_MessageBoxData& box) override {
        ++shown;
        return box.buttons == T_MessageBox::YesNo ? T_MessageBox::ResNo : T_MessageBox::ResCancel;
    }
    bool RunDialog(T_DialogWindow& d) override {
        ++shown;
        d.Cancel();
        return false;
    }
    int RunPopupMenu(const T_PopupMenu&, const std::function<bool(int)>&) override { return ++shown, 0; }
    bool RunFileDialog(T_FileDialogData&) override { return ++shown, false; }
    bool RunColorDialog(T_ColorDialogData&) override { return ++shown, false; }
    void RunProgress(T_ProgressData& p) override {
        ++shown;
        if (p.work) p.work();
    }
    bool OpenDocument(const T_LStringW&, const T_LStringW&) override { return ++shown, true; }
};

void CommandsOf(const std::vector<T_MenuItem>& items, std::set<int>& out) {
    for (const auto& i : items) {
        if (i.commandId) out.insert(i.commandId);
        CommandsOf(i.children, out);
    }
}
}  // namespace

// Every node of the tree, every command of the menu bar and the tool bar, with the focus in the
// tree and outside it: a command that is offered does something the user sees (a dialog, a
// question, a page, a change) or reports that it was carried out.
TEST_F(SelectionTree, EveryOfferedCommandOnEveryNodeDoesWhatItNames) {
    Catalogue();
    StartModule();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    std::set<int> commands;
    CommandsOf(TGetMainWindow().GetMenuBar().items, commands);
    CommandsOf(TGetMainWindow().GetToolBar().items, commands);
    ASSERT_TRUE(commands.count(1200));
    // Leaving the module and the access switch always act; they would end the walk.
    for (int id : {52510, 1214}) commands.erase(id);
    std::vector<ALU_ExpListItemData> nodes;
    std::function<void(T_TreeItem&)> walk = [&](T_TreeItem& item) {
        if (const ALU_ExpListItemData* d = Data(&item)) nodes.push_back(*d);
        for (const auto& c : item.GetChildren()) walk(*c);
    };
    for (const auto& r : Tree()->GetRoots()) walk(*r);
    ASSERT_GT(nodes.size(), 40u);
    T_RefusingDriver driver;
    T_ModalDriver* before = &T_ModalDriver::Active();
    T_ModalDriver::SetActive(&driver);
    std::set<std::pair<int, int>> silent;
    for (const ALU_ExpListItemData& d : nodes) {
        for (bool treeFocus : {true, false}) {
            for (int id : commands) {
                T_TreeItem* item = View()->FindeKnoten(d);
                if (!item) break;
                Tree()->SelectItem(item);
                if (treeFocus) Tree()->SetFocus();
                else main->GetView()->GetScrollPanel()->SetFocus();
                if (!TGetCommandManager().IsCommandEnabled(id)) continue;
                int shown = driver.shown;
                size_t codes = MainModel().GetSentCodes().size();
                int64_t writes = WorkSpace().GetCommittedWrites();
                bool handled = TGetCommandManager().ExecuteCommand(id);
                if (!handled && driver.shown == shown && MainModel().GetSentCodes().size() == codes &&
                    WorkSpace().GetCommittedWrites() == writes)
                    silent.insert({d.GetKennung(), id});
                MainModel().ClearSentCodes();
            }
        }
    }
    T_ModalDriver::SetActive(before);
    // The copies made their process-wide controllers: later tests count their own.
    T_SingletonManager::Get().ReleaseModule(L"dovizi32");
    std::string list;
    for (const auto& [kind, id] : silent) list += " kind " + std::to_string(kind) + ": " + std::to_string(id) + ";";
    EXPECT_TRUE(silent.empty()) << "offered and silent:" << list;
}

TEST_F(SelectionTree, TheContextMenuEndsWithTheMasterDataIdsOnlyForTheMakersStaff) {
    auto commands = [&](const T_PopupMenu& m) {
        std::vector<int> out;
        for (const auto& i : m.items) out.push_back(i.separator ? 0 : i.commandId);
        return out;
    };
    const std::vector<int> base = {1200, 1202, 1201, 1212, 0, 1958, 1231, 1393, 1394, 0, 1256, 1254, 1255, 0,
                                   1295, 1296, 1297, 0, 1276, 1391, 0, 1331, 0, 1270, 1962};
    StartModule();
    ASSERT_NE(Tree()->GetContextMenu(), nullptr);
    EXPECT_EQ(commands(*Tree()->GetContextMenu()), base);
    for (const auto& i : Tree()->GetContextMenu()->items)
        if (!i.separator) {
            EXPECT_TRUE(TGetResource().HasText(i.textKey)) << i.textKey.ToUtf8();
        }
    StopModule();
    TResetMainWindow();
    T_TSTUserSettings::GetUserSettings().SetOrbaltIntern(true);
    StartModule();
    auto with = base;
    with.push_back(0);
    with.push_back(1954);
    EXPECT_EQ(commands(*Tree()->GetContextMenu()), with);
}

TEST_F(SelectionTree, ARightClickOffersTheMenuAndOnlyAnEnabledEntryCanBeChosen) {
    Catalogue();
    StartModule();
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    // The chosen delete asks first; no keeps the manufacturer.
    Modal().ChoosePopup(1201).AnswerMessage(L"TST_Herstellerloeschen", T_MessageBox::ResNo).ChoosePopup(1200);
    Click(7, L"ALUMUSTER");
    EXPECT_EQ(Tree()->OpenContextMenu(), 1201);
    EXPECT_EQ(Tree()->OpenContextMenu(), 0) << "new is off on a manufacturer";
    EXPECT_NE(Node(7, L"ALUMUSTER"), nullptr);
}

TEST_F(SelectionTree, TheProfileOverviewSelectsTheNodeOfTheProfilesKind) {
    Catalogue();
    AddProfil(gr1, L"ZP", 5);
    AddProfil(gr1, L"HP", 1);
    AddProfil(gr2, L"ZP2", 5);
    StartModule();
    Click(42, L"ALUMUSTER", L"GR1");
    TakeMainCodes();
    View()->SelectProfilart(alumuster, gr1, L"ALUMUSTER", L"GR1", L"ZP");
    EXPECT_EQ(Tree()->GetSelected(), Node(47, L"ALUMUSTER", L"GR1"));
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 42) << "the state is left to the messages that follow";
    EXPECT_TRUE(TakeMainCodes().empty());
    View()->SelectProfilart(alumuster, gr1, L"ALUMUSTER", L"GR1", L"HP");
    EXPECT_EQ(Tree()->GetSelected(), Node(43, L"ALUMUSTER", L"GR1"));
    for (const wchar_t* missing : {L"ZP2", L"NIX"}) {
        View()->SelectProfilart(alumuster, gr1, L"ALUMUSTER", L"GR1", missing);
        EXPECT_EQ(Tree()->GetSelected(), Node(43, L"ALUMUSTER", L"GR1")) << "a profile of another group selects nothing";
    }
}

TEST_F(SelectionTree, FolderPicturesFallBackFromSeriesToGroupToManufacturerToLogo) {
    Catalogue();
    std::filesystem::path folder = std::filesystem::path(TGetSettings().GetPictureFolder().ToUtf8());
    std::filesystem::create_directories(folder);
    for (const char* f : {"serie.png", "gruppe.png", "hersteller.png"}) std::ofstream(folder / f) << "png";
    auto setBild = [&](auto bo) {
        T_Error err;
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    };
    T_Error err;
    auto h = T_VelmarBO_Hersteller::Load(WorkSpace(), alumuster, err);
    h->Rec().SetBildresource(L"hersteller.png");
    setBild(h.get());
    auto g = T_VelmarBO_Profilgruppen::Load(WorkSpace(), gr1, err);
    g->Rec().SetBildresource(L"gruppe.png");
    setBild(g.get());
    auto sr = T_VelmarBO_SerienAllg::Load(WorkSpace(), s1, err);
    sr->Rec().SetBildresource(L"serie.png");
    setBild(sr.get());
    auto g2 = T_VelmarBO_Profilgruppen::Load(WorkSpace(), gr2, err);
    g2->Rec().SetBildresource(L"fehlt.png");  // named, but not there
    setBild(g2.get());
    StartModule();
    struct Case { int kind; const wchar_t* p; const wchar_t* s; const char* picture; };
    for (Case c : {Case{62, L"GR1", L"S1", "serie.png"}, Case{81, L"GR1", L"S2", "gruppe.png"},
                   Case{11, L"GR1", L"", "gruppe.png"}, Case{60, L"GR2", L"", "hersteller.png"},
                   Case{42, L"GR1", L"", "hersteller.png"}, Case{6, L"", L"", "tarvoprofil.bmp"}}) {
        SCOPED_TRACE(c.kind);
        Click(c.kind, c.kind == 6 ? L"" : L"ALUMUSTER", c.p, c.s);
        EXPECT_EQ(std::filesystem::path(Viewer()->GetPicture().ToUtf8()).filename().string(), c.picture);
        EXPECT_EQ(ShownPanels(), (std::set<int>{45000}));
    }
    Click(8, L"LEER");
    EXPECT_EQ(std::filesystem::path(Viewer()->GetPicture().ToUtf8()).filename().string(), "tarvoprofil.bmp");
}

// A stored picture name is a file of the picture folder: one that leads out of it (up, absolute,
// or by a link) is not shown, and the next picture of the chain is.
TEST_F(SelectionTree, APictureNameThatLeavesThePictureFolderIsNotShown) {
    Catalogue();
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(TGetSettings().GetPictureFolder().ToUtf8());
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "gruppe.png") << "png";
    std::ofstream(folder / "sub" / "serie.png") << "png";
    const fs::path outside = folder.parent_path() / "geheim.png";
    std::ofstream(outside) << "png";
    fs::create_symlink(outside, folder / "verweis.png");
    T_Error err;
    auto g = T_VelmarBO_Profilgruppen::Load(WorkSpace(), gr1, err);
    g->Rec().SetBildresource(L"gruppe.png");
    ASSERT_TRUE(g->Update(WorkSpace(), err));
    StartModule();
    const struct { const char* name; std::string stored; const char* shown; } faelle[] = {
        {"a sub-folder", "sub/serie.png", "serie.png"},
        {"up", "../geheim.png", "gruppe.png"},
        {"up from a sub-folder", "sub/../../geheim.png", "gruppe.png"},
        {"absolute", outside.string(), "gruppe.png"},
        {"a link out", "verweis.png", "gruppe.png"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto sr = T_VelmarBO_SerienAllg::Load(WorkSpace(), s1, err);
        sr->Rec().SetBildresource(T_LStringW::FromUtf8(f.stored));
        ASSERT_TRUE(sr->Update(WorkSpace(), err));
        Click(8, L"LEER");
        Click(62, L"ALUMUSTER", L"GR1", L"S1");
        EXPECT_EQ(fs::path(Viewer()->GetPicture().ToUtf8()).filename().string(), f.shown);
    }
}

TEST_F(SelectionTree, TheListsReadWithTheTreeFollowEveryWriteAfterIt) {
    Catalogue();
    StartModule();
    T_Pac_Model_ALU_Pexum& m = MainModel();
    m.LadeBaumdaten();
    EXPECT_EQ(m.GibListeSerien(gr1).size(), 2u);
    EXPECT_EQ(m.GibListeProfilgruppen(L"ALUMUSTER").size(), 2u);
    // A write of this connection.
    AddSerie(gr1, L"S0");
    const auto& serien = m.GibListeSerien(gr1);
    ASSERT_EQ(serien.size(), 3u);
    EXPECT_EQ(serien[0]->GetRecord().GetKurzbezeichnung(), L"S0") << "by short name";
    // A commit of another connection (another user's process).
    m.LadeBaumdaten();
    auto other = env->OpenSecondConnection();
    ASSERT_TRUE(other);
    T_VelmarBO_Profilgruppen bo;
    bo.Rec().SetHersteller(alumuster);
    bo.Rec().SetKurzbezeichnung(L"GR0");
    T_Error err;
    ASSERT_TRUE(bo.Insert(*other, err));
    EXPECT_EQ(m.GibListeProfilgruppen(L"ALUMUSTER").size(), 3u);
    EXPECT_EQ(m.GibListeHersteller().size(), 2u);
    Post(L"ERSTELLEBAUM ");
    EXPECT_NE(Node(10, L"ALUMUSTER", L"GR0"), nullptr);
    EXPECT_EQ(Node(60, L"ALUMUSTER", L"GR1")->GetChildren().size(), 3u);
}


// A catalogue of kH manufacturers "H00".., each with kG groups "G0".. of kS series "S0"..,
// written in one transaction.
class LazySelectionTree : public SelectionTree {
protected:
    static constexpr int kH = 30, kG = 4, kS = 8;
    // The session row is written beside the start, by a connection of its own: a write of another
    // connection, which makes the tree read again what it shows. The reads counted here are the
    // tree's own, so the row is written before the start.
    void StartModule() {
        T_ProfUserManager& users = TGetProfUserManager();
        users.EnterModule();
        users.AwaitEntry();
        SelectionTree::StartModule();
        users.LeaveModule();
    }
    void LargeCatalogue() {
        T_LockList locks;
        T_Error err;
        ASSERT_TRUE(WorkSpace().Begin(locks, err));
        for (int h = 0; h < kH; ++h) {
            T_ID hid = AddHersteller(Name(L"H", h));
            for (int g = 0; g < kG; ++g) {
                T_ID gid = AddGruppe(hid, Name(L"G", g));
                for (int s = 0; s < kS; ++s) AddSerie(gid, Name(L"S", s));
            }
        }
        ASSERT_TRUE(WorkSpace().Commit(err));
    }
    static T_LStringW Name(const wchar_t* prefix, int n) {
        return T_LStringW(T_LStringW(prefix) + (n < 10 ? L"0" : L"") + T_LStringW::Number(n));
    }
    // The nodes that exist now, without making any.
    int BuiltNodes() {
        int n = 0;
        std::function<void(const T_TreeItem&)> walk = [&](const T_TreeItem& i) {
            ++n;
            if (i.HasDeferredChildren()) return;
            for (const auto& c : i.GetChildren()) walk(*c);
        };
        for (const auto& r : Tree()->GetRoots()) walk(*r);
        return n;
    }
    // The user opens the node; the desktop then shows its children.
    const std::vector<std::unique_ptr<T_TreeItem>>& Open(T_TreeItem* item) {
        EXPECT_TRUE(Tree()->ExpandItem(item, true));
        return item->GetChildren();
    }
    static std::vector<T_LStringW> Texts(const std::vector<std::unique_ptr<T_TreeItem>>& items) {
        std::vector<T_LStringW> out;
        for (const auto& i : items) out.push_back(i->GetText());
        return out;
    }
};

TEST_F(LazySelectionTree, AStartReadsOnlyTheRootsAndEachOpenedLevelReadsItsOwnRows) {
    LargeCatalogue();
    T_ReadLog reads(WorkSpace());
    StartModule();
    EXPECT_EQ(reads.Rows("ALU_SERIENALLG"), 0);
    EXPECT_EQ(reads.Rows("ALU_PROFILGRUPPEN"), 0);
    EXPECT_EQ(reads.Rows("ALU_HERSTELLER"), 0) << "the roots' records wait until a root is opened";
    EXPECT_EQ(BuiltNodes(), 2) << "the two roots, each closed";

    reads.Clear();
    const auto& hersteller = Open(Tree()->GetRoots()[1].get());
    ASSERT_EQ(hersteller.size(), static_cast<size_t>(kH));
    EXPECT_EQ(hersteller[0]->GetText(), L"H00");
    EXPECT_EQ(reads.Rows("ALU_HERSTELLER"), kH) << "the manufacturers below their root, once";
    EXPECT_EQ(reads.Rows("ALU_PROFILGRUPPEN") + reads.Rows("ALU_SERIENALLG"), 0);
    EXPECT_EQ(BuiltNodes(), 2 + kH) << "the two roots and the manufacturers, each closed";

    reads.Clear();
    Tree()->ExpandItem(Tree()->GetRoots()[1].get(), false);
    Open(Tree()->GetRoots()[1].get());
    EXPECT_EQ(reads.Rows("ALU_HERSTELLER") + reads.Rows("ALU_PROFILGRUPPEN") + reads.Rows("ALU_SERIENALLG"), 0)
        << "opened again, nothing changed: nothing read";

    reads.Clear();
    T_TreeItem* h07 = hersteller[7].get();
    const auto& folders = Open(h07);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(reads.Rows("ALU_PROFILGRUPPEN") + reads.Rows("ALU_SERIENALLG"), 0) << "fixed folders read nothing";
    const auto& gruppen = Open(folders[1].get());
    EXPECT_EQ(Texts(gruppen), (std::vector<T_LStringW>{L"G00", L"G01", L"G02", L"G03"}));
    EXPECT_EQ(reads.Rows("ALU_PROFILGRUPPEN"), kG) << "only this manufacturer's groups";
    EXPECT_LE(reads.Rows("ALU_HERSTELLER"), 1) << "at most its own row, for its key";
    EXPECT_EQ(reads.Rows("ALU_SERIENALLG"), 0);

    reads.Clear();
    T_TreeItem* serienOrdner = ChildOfKindForTest(gruppen[2].get(), 60);
    ASSERT_NE(serienOrdner, nullptr);
    const auto& serien = Open(serienOrdner);
    EXPECT_EQ(serien.size(), static_cast<size_t>(kS));
    EXPECT_EQ(reads.Rows("ALU_SERIENALLG"), kS) << "only this group's series";
    EXPECT_EQ(reads.Rows("ALU_PROFILGRUPPEN") + reads.Rows("ALU_HERSTELLER"), 0) << "the group's key came with its node";
    // Every node made is on the path the user opened.
    EXPECT_EQ(BuiltNodes(), 2 + kH + 2 + kG + 4 + kS);
}

TEST_F(LazySelectionTree, AFindAndACommandOnADeepNodeReadDownToIt) {
    LargeCatalogue();
    StartModule();
    // Find by text reads down until it has the node.
    T_TreeItem* found = Tree()->FindFirst([](const T_TreeItem& i) {
        const auto* d = dynamic_cast<const ALU_ExpListItemData*>(i.GetData());
        return d && d->GetKennung() == 61 && d->GetHersteller() == L"H02" && d->GetProfilgruppe() == L"G03" && i.GetText() == L"S05";
    });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Data(found)->GetSerie(), L"S05");

    // The last selection, deep in the tree, is found at the next start reading only its path.
    Click(62, L"H21", L"G01", L"S06");
    StopModule();
    TResetMainWindow();
    T_ReadLog reads(WorkSpace());
    StartModule();
    T_TreeItem* selected = Tree()->GetSelected();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(Data(selected)->HasNames(L"H21", L"G01", L"S06"));
    EXPECT_EQ(Data(selected)->GetKennung(), 62);
    EXPECT_EQ(MainModel().GibAktiveSerie(), L"S06");
    // Its group's series and its manufacturer's groups, and the page's lookups of its own rows;
    // the catalogue holds kH * kG * kS series.
    EXPECT_LT(reads.Rows("ALU_SERIENALLG"), 2 * kS);
    EXPECT_LT(reads.Rows("ALU_PROFILGRUPPEN"), 2 * kG);

    // A series created while its folder, never opened, is selected: it shows once, in its
    // sorted place.
    Click(60, L"H04", L"G02");
    T_ID gruppe = MainModel().GibIDProfilgruppeKurzbez(L"H04", L"G02");
    AddSerie(gruppe, L"NEU");
    View()->SerieAnhaengen(L"NEU");
    const auto& serien = Node(60, L"H04", L"G02")->GetChildren();
    ASSERT_EQ(serien.size(), static_cast<size_t>(kS + 1));
    EXPECT_EQ(serien.front()->GetText(), L"NEU");
    EXPECT_EQ(Tree()->GetSelected(), serien.front().get());
    EXPECT_EQ(MainModel().GibAktiveSerie(), L"NEU");
}

TEST_F(LazySelectionTree, ANodeOpenedAgainShowsTheRowsAsTheyAreNowAndKeepsWhatStayed) {
    Catalogue();
    StartModule();
    T_TreeItem* folder = Node(60, L"ALUMUSTER", L"GR1");
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(Texts(Open(folder)), (std::vector<T_LStringW>{L"S1", L"S2"}));
    T_TreeItem* s1 = folder->GetChildren()[0].get();
    Open(s1);  // what S1 shows is built
    ASSERT_TRUE(Tree()->ExpandItem(folder, false));

    // Nothing changed: opening again reads nothing.
    {
        T_ReadLog reads(WorkSpace());
        Open(folder);
        EXPECT_EQ(reads.Rows("ALU_SERIENALLG"), 0);
    }
    ASSERT_TRUE(Tree()->ExpandItem(folder, false));

    // Another user adds a series and deletes S2; another adds a group.
    auto other = env->OpenSecondConnection();
    ASSERT_TRUE(other);
    T_Error err;
    T_VelmarBO_SerienAllg neu;
    neu.Rec().SetProfilgruppe(gr1);
    neu.Rec().SetKurzbezeichnung(L"S0");
    ASSERT_TRUE(neu.Insert(*other, err));
    auto s2 = T_VelmarBO_SerienAllg::Select(*other, {{"Profilgruppe", gr1}, {"Kurzbezeichnung", L"S2"}}, {}, err);
    ASSERT_EQ(s2.size(), 1u);
    ASSERT_TRUE(s2.front()->Delete(*other, err));
    T_VelmarBO_Profilgruppen gruppe;
    gruppe.Rec().SetHersteller(alumuster);
    gruppe.Rec().SetKurzbezeichnung(L"GR3");
    ASSERT_TRUE(gruppe.Insert(*other, err));

    EXPECT_EQ(Texts(Open(folder)), (std::vector<T_LStringW>{L"S0", L"S1"}));
    EXPECT_EQ(folder->GetChildren()[1].get(), s1) << "S1 stays with what it shows";
    EXPECT_FALSE(s1->HasDeferredChildren());
    T_TreeItem* gruppen = Node(9, L"ALUMUSTER");
    ASSERT_TRUE(Tree()->ExpandItem(gruppen, false));
    EXPECT_EQ(Texts(Open(gruppen)), (std::vector<T_LStringW>{L"GR1", L"GR2", L"GR3"}));
    // The new group's series are read as any other's.
    T_ID gr3 = gruppe.GetKid();
    T_VelmarBO_SerienAllg s31;
    s31.Rec().SetProfilgruppe(gr3);
    s31.Rec().SetKurzbezeichnung(L"S31");
    ASSERT_TRUE(s31.Insert(*other, err));
    EXPECT_EQ(Texts(Open(Node(60, L"ALUMUSTER", L"GR3"))), (std::vector<T_LStringW>{L"S31"}));

    // The series shown is deleted elsewhere: its folder takes over when opened again.
    Click(61, L"ALUMUSTER", L"GR1", L"S0");
    ASSERT_TRUE(Tree()->ExpandItem(folder, false));
    auto s0 = T_VelmarBO_SerienAllg::Select(*other, {{"Profilgruppe", gr1}, {"Kurzbezeichnung", L"S0"}}, {}, err);
    ASSERT_EQ(s0.size(), 1u);
    ASSERT_TRUE(s0.front()->Delete(*other, err));
    EXPECT_EQ(Texts(Open(folder)), (std::vector<T_LStringW>{L"S1"}));
    EXPECT_EQ(Tree()->GetSelected(), folder);
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 60);
    EXPECT_EQ(MainModel().GibAktiveSerie(), L"");
}


TEST_F(LazySelectionTree, AWalkOverTheWholeTreeReadsEachTableOnceAndWhatItReadFollowsLaterChanges) {
    LargeCatalogue();
    StartModule();
    T_ReadLog reads(WorkSpace());
    View()->OeffneJedenKnoten();
    EXPECT_EQ(reads.Rows("ALU_SERIENALLG"), kH * kG * kS) << "every series once";
    EXPECT_EQ(reads.Rows("ALU_PROFILGRUPPEN"), kH * kG);
    EXPECT_EQ(reads.Rows("ALU_HERSTELLER"), kH);
    // Every series is in the tree: their nodes come from what the walk read.
    reads.Clear();
    EXPECT_EQ(Texts(Node(60, L"H05", L"G01")->GetChildren()).size(), static_cast<size_t>(kS));
    EXPECT_EQ(reads.Rows("ALU_SERIENALLG"), 0);

    // Another user adds a series to a group nobody looked at yet: looking shows it.
    T_ID gruppe = MainModel().GibIDProfilgruppeKurzbez(L"H06", L"G02");
    auto other = env->OpenSecondConnection();
    ASSERT_TRUE(other);
    T_VelmarBO_SerienAllg neu;
    neu.Rec().SetProfilgruppe(gruppe);
    neu.Rec().SetKurzbezeichnung(L"R00");
    T_Error err;
    ASSERT_TRUE(neu.Insert(*other, err));
    const auto& serien = Node(60, L"H06", L"G02")->GetChildren();
    ASSERT_EQ(serien.size(), static_cast<size_t>(kS + 1));
    EXPECT_EQ(serien[0]->GetText(), L"R00");
}

// The series of two groups written in turns, so that a level's rows do not follow one another
// in key order, more of them than one piece of the read's rows or texts holds, with names that
// share their beginning, run on past a shorter one, repeat, or hold letters beyond ASCII: the walk
// over the whole tree shows every level in the order the level's own read shows it, by short name.
TEST_F(LazySelectionTree, AWalkShowsEveryLevelInTheOrderOfItsOwnRead) {
    const std::vector<T_LStringW> besondere{L"S\u00fcd", L"Sud", L"S", L"S1", L"DOPPELT", L"DOPPELT", L"\U0001F600", L"\u00c4RA", L"ZZ"};
    T_LockList locks;
    T_Error err;
    ASSERT_TRUE(WorkSpace().Begin(locks, err));
    const T_ID zeta = AddHersteller(L"ZETA");
    const T_ID alpha = AddHersteller(L"ALPHA");
    const T_ID g2 = AddGruppe(alpha, L"G2"), g10 = AddGruppe(alpha, L"G10"), g1 = AddGruppe(alpha, L"G1");
    AddSerie(AddGruppe(zeta, L"Z1"), L"Z");
    constexpr int kN = 1100;
    for (int i = 0; i < kN; ++i) {
        AddSerie(g1, L"SERIE-" + T_LStringW::Number(kN - i));
        AddSerie(g2, L"REIHE " + T_LStringW::Number(i));
        if (i < static_cast<int>(besondere.size())) {
            AddSerie(g1, besondere[i]);
            AddSerie(g10, besondere[i]);
        }
    }
    ASSERT_TRUE(WorkSpace().Commit(err));
    StartModule();
    const wchar_t* const gruppen[] = {L"G1", L"G10", L"G2"};
    auto serien = [&](const wchar_t* gruppe) {
        T_TreeItem* folder = Node(60, L"ALPHA", gruppe);
        return folder ? Texts(folder->GetChildren()) : std::vector<T_LStringW>();
    };

    View()->OeffneJedenKnoten();
    EXPECT_EQ(Texts(Node(6)->GetChildren()), (std::vector<T_LStringW>{L"ALPHA", L"ZETA"}));
    EXPECT_EQ(Texts(Node(9, L"ALPHA")->GetChildren()), (std::vector<T_LStringW>{L"G1", L"G10", L"G2"}));
    std::map<std::wstring, std::vector<T_LStringW>> nachWalk;
    for (const wchar_t* g : gruppen) nachWalk[g] = serien(g);
    EXPECT_EQ(nachWalk[L"G10"], (std::vector<T_LStringW>{L"DOPPELT", L"DOPPELT", L"S", L"S1", L"Sud", L"S\u00fcd", L"ZZ",
                                                          L"\u00c4RA", L"\U0001F600"}));
    EXPECT_EQ(nachWalk[L"G1"].size(), kN + besondere.size());
    EXPECT_TRUE(std::is_sorted(nachWalk[L"G1"].begin(), nachWalk[L"G1"].end()));
    EXPECT_EQ(nachWalk[L"G2"].size(), static_cast<size_t>(kN));
    EXPECT_TRUE(std::is_sorted(nachWalk[L"G2"].begin(), nachWalk[L"G2"].end()));

    // Built again, each level read when it is looked at.
    Post(L"ERSTELLEBAUM ");
    for (const wchar_t* g : gruppen) EXPECT_EQ(serien(g), nachWalk[g]) << T_LStringW(g).ToUtf8();
    EXPECT_EQ(Texts(Node(9, L"ALPHA")->GetChildren()), (std::vector<T_LStringW>{L"G1", L"G10", L"G2"}));
}

// Long names are checked and widened eight characters at a time: a character outside ASCII in
// any place of a long name, or at the end of its last eight, still shows as it is stored.
TEST_F(LazySelectionTree, LongNamesWithACharacterOutsideAsciiAnywhereShowAsStored) {
    const std::vector<T_LStringW> namen{L"ABCDEFGü",         L"ABCDEFGHü",      L"üBCDEFGHIJKLMNOP",
                                        L"ABCDEFGHIJKLMNOü", L"ABCDEFGHIJKLMNOPü", L"ABCDEFGHIJK😀LMN",
                                        L"ABCDEFGHIJKLMNOPQRSTU", L"ABCDEFGH",             L"ABCDEFGHIJKLMNOP",
                                        L"ABCDEFG"};
    T_LockList locks;
    T_Error err;
    ASSERT_TRUE(WorkSpace().Begin(locks, err));
    const T_ID g = AddGruppe(AddHersteller(L"ALPHA"), L"G1");
    for (const T_LStringW& n : namen) AddSerie(g, n);
    ASSERT_TRUE(WorkSpace().Commit(err));
    StartModule();
    View()->OeffneJedenKnoten();
    T_TreeItem* folder = Node(60, L"ALPHA", L"G1");
    ASSERT_NE(folder, nullptr);
    std::vector<T_LStringW> erwartet = namen;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(Texts(folder->GetChildren()), erwartet);
}

// A series row another program stored with a short name its field cannot hold: the tree shows
// every other record, the rows read after the refused one too, and one message says which row is
// missing; the lists read again after a write leave out the same row and say so again.
TEST_F(SelectionTree, AStoredValueThatDoesNotFitLeavesOutOnlyItsRowAndSaysWhich) {
    Catalogue();
    AddSerie(gr2, L"S3");
    T_Error err;
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_SERIENALLG SET KURZBEZ = 'S1' || char(0) || 'x' WHERE ID = " +
                                        std::to_string(s1.GetValue()),
                                    {}, err))
        << ErrorText(err).ToUtf8();
    const std::string wo = "ALU_SERIENALLG, ID " + std::to_string(s1.GetValue()) + ", KURZBEZ";
    auto gesagt = [&] {
        int n = 0;
        for (const auto& m : Modal().Messages()) n += m.text.ToUtf8().find(wo) != std::string::npos;
        return n;
    };
    Modal().AnswerMessage(L"TST_BAUM_DATENSAETZE_FEHLEN", T_MessageBox::ResOk);
    StartModule();
    // The group's series are read when its node is first looked at.
    EXPECT_EQ(Node(61, L"ALUMUSTER", L"GR1", L"S1"), nullptr);
    EXPECT_NE(Node(61, L"ALUMUSTER", L"GR1", L"S2"), nullptr) << "a row after the refused one is shown";
    EXPECT_NE(Node(61, L"ALUMUSTER", L"GR2", L"S3"), nullptr);
    EXPECT_NE(Node(10, L"ALUMUSTER", L"GR2"), nullptr);
    EXPECT_NE(Node(7, L"LEER"), nullptr);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(gesagt(), 1) << "the row left out is named once";

    // After a write the group's series are read on their own: the same row is left out and named.
    AddSerie(gr1, L"S0");
    Modal().AnswerMessage(L"TST_BAUM_DATENSAETZE_FEHLEN", T_MessageBox::ResOk);
    std::vector<T_LStringW> serien;
    for (const auto& s : MainModel().GibListeSerien(gr1)) serien.push_back(s->GetRecord().GetKurzbezeichnung());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(serien, (std::vector<T_LStringW>{L"S0", L"S2"}));
    EXPECT_EQ(gesagt(), 2);
}

}  // namespace

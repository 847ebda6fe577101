/*
 * Drives the content lists of the module the way a user does: pick a tree node, select rows, run a
 * command by id, answer the dialogs, then compare the list with the database. The fixture inserts
 * one small catalogue, starts the module on it and turns a tree kind number into the list
 * belonging to it. Each test calls Start first, then Click, and only then works with the list.
 * Answers to messages and dialogs are queued before the command that raises them, and AllAnswered
 * afterwards shows that they were really used. Results are read back from the database as well as
 * from the list, so a list that merely looks right is not enough.
 */
#include "module/systems/outer_frame/BlendrSysDialoge.h"
#include "module/choosers/SplitKurzChooser.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/kit/SaveAsDialog.h"
#include "module/series/SerienInhalt.h"
#include "module/series/Verweistabelle.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/business/series/SerienInhalt.h"
#include "platform/business/series/SystemUseCases.h"
#include "platform/business/systems/DichtungsSystem.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/MultiLanguageText.h"

namespace {

// MUSTERBAU, group P1 with series S1: outer-frame systems B-2 and B-1, sash-frame system F-1,
// compound-sash system V-1, no fixed-glazing system; seal system D-1, no window coupling system;
// one two-colour finish 1001.
class ContentLists : public ModuleTest {
protected:
    // A failed insert is reported with EXPECT, because ASSERT cannot be used in a function
    // returning a value. The test therefore goes on with whatever id the object holds.
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // The business object type decides at compile time which owner setter is used:
    // T_VelmarBO_SystemeAllg hangs on a profile group, the other types on a series. Passing the
    // wrong kind of id compiles just as well, so the caller must match owner and type.
    // System<T_VelmarBO_SerFlg>(serie, L"F-1", 1) stores the description "System F-1", which the
    // tests later expect in column 2.
    template <class BO> T_ID System(const T_ID& owner, const wchar_t* kurz, int art) {
        BO bo;
        if constexpr (std::is_same_v<BO, T_VelmarBO_SystemeAllg>) bo.Rec().SetProfilgruppe(owner);
        else bo.Rec().SetSerie(owner);
        // For T_VelmarBO_SerBld the statement is discarded, so that type needs no SetArt and the 0
        // passed for it in Start has no effect.
        if constexpr (!std::is_same_v<BO, T_VelmarBO_SerBld>) bo.Rec().SetArt(art);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetBezeichnung(T_LStringW(L"System ") + kurz);
        bo.Rec().SetAktiv(1);
        return Insert(bo);
    }
    // Builds the data from the top down, since each row stores the id of its owner: manufacturer,
    // group, series, systems. The module is started last, when all these rows are already stored.
    void Start() {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        T_ID hersteller = Insert(h);
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(hersteller);
        g.Rec().SetKurzbezeichnung(L"P1");
        g.Rec().SetAktiv(1);
        gruppe = Insert(g);
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(gruppe);
        s.Rec().SetKurzbezeichnung(L"S1");
        s.Rec().SetAktiv(1);
        serie = Insert(s);
        // B-2 goes in before B-1 on purpose of the order check: the list is expected to show B-1,
        // B-2, which insertion order alone would not give.
        b2 = System<T_VelmarBO_SerBld>(serie, L"B-2", 0);
        b1 = System<T_VelmarBO_SerBld>(serie, L"B-1", 0);
        // Both are rows of the same type under the same series; only the art, 1 or 2, separates
        // them into the lists of kinds 83 and 84.
        System<T_VelmarBO_SerFlg>(serie, L"F-1", 1);
        System<T_VelmarBO_SerFlg>(serie, L"V-1", 2);
        System<T_VelmarBO_SystemeAllg>(gruppe, L"D-1", 1);
        T_VelmarBO_AusfuehrungTab a;
        a.Rec().SetTabellenart(1);
        a.Rec().SetAusfNr(1001);
        ausf = Insert(a);
        StartModule();
    }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    void Click(int kind) {
        // Kinds from 69 up are looked up with the series S1 as part of the key; 56 and 57 belong
        // to the group and are looked up without it.
        const bool serienKnoten = kind >= 69;
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(kind, L"MUSTERBAU", L"P1", serienKnoten ? L"S1" : L""));
        // A fatal failure here leaves only Click, not the calling test, so the kind is put into
        // the message to tell which node was not found.
        ASSERT_NE(item, nullptr) << kind;
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
    }
    // Kinds 83, 84 and 85 share one list whose rows change with the clicked node, so Click must
    // come before its rows are read. 82 and 69 have lists of their own; the remaining kinds, 56
    // and 57, use the general systems list. The casts give the branches of the conditional one
    // common type.
    T_ListView* Liste(int kind) {
        if (kind == 69) return main->FindSubPac<T_Pac_ALU_ListeVerweistab>()->GetView()->GetListe();
        T_ALU_InhaltListe* l = kind == 82 ? static_cast<T_ALU_InhaltListe*>(main->FindSubPac<T_Pac_ALU_ListeSerieBlendr>())
                               : kind >= 83 ? static_cast<T_ALU_InhaltListe*>(main->FindSubPac<T_Pac_ALU_ListeSerieFluegelr>())
                                            : static_cast<T_ALU_InhaltListe*>(main->FindSubPac<T_Pac_ALU_ListeSysteme>());
        return l->GetView()->GetListe();
    }
    // The command id does not say which list is meant, so the list is focused first. The result
    // tells that the command ran, not that it achieved anything: it is also true when the user
    // says no or the write fails.
    bool Exec(int kind, int id) {
        Liste(kind)->SetFocus();
        return TGetCommandManager().ExecuteCommand(id);
    }
    bool Enabled(int kind, int id) {
        Liste(kind)->SetFocus();
        return TGetCommandManager().IsCommandEnabled(id);
    }
    // Filled by Start and not usable before it.
    T_ID gruppe, serie, b1, b2, ausf;
};

// Each tree kind switches its list on and fills it; its load request names the chosen row (or
// the first) as the current short name, or says that there are no entries.
TEST_F(ContentLists, EachTreeKindShowsItsRowsAndLoadsOrSaysThereAreNone) {
    Start();
    struct Fall {
        int kind;
        std::vector<T_LStringW> rows;
        const wchar_t* laden;
    };
    // Start creates nothing for kinds 57 and 85, so these are the two empty cases. 56 and 57 send
    // the same load code, which makes the outcome depend on the list's rows and not on the code.
    for (const Fall& f : {Fall{56, {L"D-1"}, L"202"}, Fall{57, {}, L"202"}, Fall{69, {L"1001"}, L"VWAKTUAL"},
                          Fall{82, {L"B-1", L"B-2"}, L"250"}, Fall{83, {L"F-1"}, L"275"}, Fall{84, {L"V-1"}, L"275VB"},
                          Fall{85, {}, L"275FIB"}}) {
        SCOPED_TRACE(f.kind);
        Click(f.kind);
        T_ListView* l = Liste(f.kind);
        std::vector<T_LStringW> rows;
        for (int r = 0; r < l->GetRowCount(); ++r) rows.push_back(l->GetRow(r).GetColumnText(0));
        EXPECT_EQ(rows, f.rows);
        // The row of kind 69 is a finish number and was not made by System, so it has no "System
        // ..." description to compare.
        if (f.kind != 69 && !f.rows.empty()) {
            EXPECT_EQ(l->GetRow(0).GetColumnText(2), L"System " + f.rows.front());
        }
        // Reset in each round, so that the name checked below must come from this load and not
        // from an earlier step.
        T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung({});
        // Must be queued before SetChanged, which raises the message. Where rows exist nothing is
        // queued.
        if (f.rows.empty()) Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
        // The result is dropped: codes sent by the click must not be mistaken for those of the
        // load request.
        TakeMainCodes();
        MainModel().SetChanged(f.laden);
        EXPECT_TRUE(Modal().AllAnswered());
        auto codes = TakeMainCodes();
        // Code 520 has to appear exactly when the list is empty, so both a missing and a surplus
        // one fail.
        const bool leer = std::find(codes.begin(), codes.end(), L"520") != codes.end();
        EXPECT_EQ(leer, f.rows.empty());
        if (!f.rows.empty() && f.kind != 69) {
            EXPECT_EQ(T_TSTUserSettings::GetUserSettings().GibAktuelleKurzbezeichnung(), f.rows.front());
        }
        // The editor's use case names the system loaded.
        if (f.kind == 83 || f.kind == 84) {
            // One use case serves both sash kinds, so its short name must change from F-1 to V-1
            // between the rounds.
            auto* uc = TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>();
            EXPECT_EQ(uc->GibKurzbezeichnung(), f.rows.front());
            EXPECT_EQ(uc->GibIDSerie(), serie);
            EXPECT_EQ(uc->GibIDProfilgruppe(), gruppe);
        }
        if (f.kind == 56) {
            auto* uc = TGetUcServer().Get<T_Uc_ALU_DichtungsSystem>();
            EXPECT_EQ(uc->GibKurzbezeichnung(), L"D-1");
            EXPECT_EQ(uc->GibIDProfilgruppe(), gruppe);
        }
    }
}

// The outer-frame list: a double click opens the row's editor ("247"), deleting needs the
// exclusive access and takes the system out of the database and the list, print texts become
// the descriptions; bulk editing is offered with the exclusive access.
TEST_F(ContentLists, OuterFrameListDeletesRenewsPrintTextsAndOffersBulkEditing) {
    Start();
    Click(82);
    T_ListView* l = Liste(82);
    ASSERT_TRUE(l->SelectRows({0}));
    // A row is already selected, so the missing exclusive access is what keeps delete (1201) and
    // print texts (1247) disabled, while 1202 stays available.
    EXPECT_FALSE(Enabled(82, 1201)) << "no exclusive access";
    EXPECT_FALSE(Enabled(82, 1247));
    EXPECT_TRUE(Enabled(82, 1202));
    // Calls the deletion directly, past the disabled command: it has to refuse by itself without
    // exclusive access. B-1 is still needed further down.
    EXPECT_FALSE(ALU_SerienInhalt::LoescheSerieBlendrahmen(*TGetUcServer().Get<T_Uc_ALU_Pexum>(), b1));
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(Enabled(82, 1299)) << "bulk editing with the exclusive access";
    EXPECT_TRUE(Enabled(82, 1201));
    // Print texts of both rows.
    ASSERT_TRUE(l->SelectRows({0, 1}));
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Exec(82, 1247));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    // Loaded afresh from the database, so the text must have been stored and not just shown.
    auto bo = T_VelmarBO_SerBld::Load(WorkSpace(), b2, err);
    ASSERT_NE(bo, nullptr);
    T_MultiLanguageRTFText text(2);
    ASSERT_TRUE(text.SetFromMultiLanguageText(bo->GetRecord().GetDruckText()));
    // The expected text is the description that System gave the row, read for the language
    // currently set.
    EXPECT_EQ(text.GetText(TGetSettings().GetLanguage()), L"System B-2");
    // Delete B-1: asked first; no keeps it.
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"B-1")}));
    Modal().AnswerMessage(L"TST_LOESCHERAHMENSYSTEM", T_MessageBox::ResNo);
    ASSERT_TRUE(Exec(82, 1201));
    EXPECT_NE(T_VelmarBO_SerBld::Load(WorkSpace(), b1, err), nullptr);
    Modal().AnswerMessage(L"TST_LOESCHERAHMENSYSTEM", T_MessageBox::ResYes);
    ASSERT_TRUE(Exec(82, 1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(T_VelmarBO_SerBld::Load(WorkSpace(), b1, err), nullptr);
    ASSERT_EQ(l->GetRowCount(), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"B-2");
    // Edit sends the outer-frame edit code through the main model.
    TakeMainCodes();
    // After the deletion row 0 is B-2.
    ASSERT_TRUE(l->DoubleClickRow(0));
    auto codes = TakeMainCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), L"247"), codes.end());
}

// A renewal or deletion that fails is said, never reported as done, and changes nothing.
TEST_F(ContentLists, AFailedPrintTextRenewalOrDeletionIsSaidAndChangesNothing) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Click(83);
    T_ListView* l = Liste(83);
    ASSERT_TRUE(l->SelectRows({0}));
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    {
        // The fault lives only inside this block, so the reads that follow work normally. Fired
        // proves that the command really reached the failing write; otherwise the unchanged data
        // would prove nothing.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk());
        ASSERT_TRUE(Exec(83, 1247));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    auto keys = Modal().MessageKeys();
    // The completion message must not be among those shown, even though the command itself
    // returned true.
    EXPECT_EQ(std::find(keys.begin(), keys.end(), L"FRM_AUFTRSTATUS_FERTIG"), keys.end());
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"F-1")}}, {}, err);
    ASSERT_EQ(rows.size(), 1u);
    // Start never sets a print text, so empty means unchanged.
    EXPECT_TRUE(rows.front()->GetDruckText().empty());
    Modal().AnswerMessage(L"TST_LOESCHEFLUEGELSYSTEM", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    {
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk());
        ASSERT_TRUE(Exec(83, 1201));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    // The list must not drop the row ahead of the database; the next check confirms that F-1 is
    // still stored.
    EXPECT_EQ(l->GetRowCount(), 1) << "the refused row stays";
    EXPECT_EQ(T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"F-1")}}, {}, err).size(), 1u);
}

// New, copy and take over of the outer-frame list run the editor's own dialogs: the created and
// the copied system join the list, the copy is of the selected system.
TEST_F(ContentLists, OuterFrameListCreatesCopiesAndTakesOverThroughTheEditorsDialogs) {
    Start();
    Click(82);
    T_ListView* l = Liste(82);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"B-2")}));
    // 1200 creates, 1209 takes data over and 1212 copies.
    for (int id : {1200, 1209, 1212}) EXPECT_TRUE(Enabled(82, id)) << id;

    Modal().AnswerDialog(L"TST_Blendrahmensystem_anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_ALU_SerBlendrSysAnlegen::ID_KURZBEZ)->Type(L"B-3");
    });
    ASSERT_TRUE(Exec(82, 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_GE(l->FindRowByText(0, L"B-3"), 0);

    // Selected again so that the source of the copy does not depend on what creating B-3 left
    // selected.
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"B-2")}));
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"B-4"); });
    ASSERT_TRUE(Exec(82, 1212));
    EXPECT_TRUE(Modal().AllAnswered());
    const int kopie = l->FindRowByText(0, L"B-4");
    ASSERT_GE(kopie, 0);
    // Only the short name B-4 was typed, so the description still carries the source's "System
    // B-2".
    EXPECT_EQ(l->GetRow(kopie).GetColumnText(2), L"System B-2") << "the copy is of the selected system";

    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"B-3")}));
    // Captured by reference and set while Exec runs. The handler returns false, so this part
    // checks only that the take-over dialog opens.
    bool gezeigt = false;
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [&gezeigt](T_DialogWindow&) {
        gezeigt = true;
        return false;
    });
    ASSERT_TRUE(Exec(82, 1209));
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(Modal().AllAnswered());
}

// Take-over on the series' sash-type list is offered for every kind: a compound-sash system takes
// the permitted profiles over from another compound-sash system of the series.
TEST_F(ContentLists, CompoundSashRowsTakeDataOverFromTheirOwnKind) {
    Start();
    T_VelmarBO_ProfileAllg p;
    p.Rec().SetProfilgruppe(gruppe);
    p.Rec().SetKurzbezeichnung(L"PR-1");
    p.Rec().SetProfilArt(1);
    const T_ID profil = Insert(p);
    const T_ID v2 = System<T_VelmarBO_SerFlg>(serie, L"V-2", 2);
    T_VelmarBO_SerFlgZulProf zul;
    // Only V-2 permits the profile. V-1 starts without any, so a second row for PR-1 can come only
    // from the take-over.
    zul.Rec().SetSerFlg(v2);
    zul.Rec().SetProfil(profil);
    zul.Rec().SetAktiv(1);
    Insert(zul);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Click(84);
    T_ListView* l = Liste(84);
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"V-1")}));
    ASSERT_TRUE(Enabled(84, 1209));
    // The two dialogs are nested: Click on the system button opens the chooser, which the second
    // handler answers, and only then does Click return. That is why the button text can be
    // compared with V-2 right afterwards.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        auto* b = w.Find<T_PushButton>(T_Pac_View_ALU_SerFlgUebernehmen::ID_SYSTEM);
        EXPECT_TRUE(b && b->Click());
        EXPECT_EQ(b ? b->GetText() : T_LStringW(), T_LStringW(L"V-2"));
        return true;
    });
    Modal().AnswerDialog(L"TST_Stammdaten_Pexumstoff", [](T_DialogWindow& w) {
        T_ListView* c = w.Find<T_ListView>(T_Pac_View_ALU_SplitKurzChooser::ID_LISTE);
        // FindRowByText gives -1 for a text that is not there, which is what is wanted for F-1. A
        // missing list yields 0 instead and so fails the check rather than passing it.
        EXPECT_EQ(c ? c->FindRowByText(0, L"F-1") : 0, -1) << "only compound-sash systems are offered";
        const int row = c ? c->FindRowByText(0, L"V-2") : -1;
        return row >= 0 && c->SelectRows({row});
    });
    ASSERT_TRUE(Exec(84, 1209));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    auto zeilen = T_RecordStore::SelectAs<T_Velmar_SerFlgZulProf>(WorkSpace(), {{T_Velmar_SerFlgZulProf::F_Profil, profil}}, {}, err);
    // Fatal on a wrong count, because both elements are indexed below.
    ASSERT_EQ(zeilen.size(), 2u) << "the source's row and the target's copy";
    auto v1 = T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{T_Velmar_SerFlg::F_Kurzbezeichnung, T_LStringW(L"V-1")}}, {}, err);
    ASSERT_EQ(v1.size(), 1u);
    // The query asks for no order, so the copy may be either element. The source row belongs to
    // V-2, so a match with V-1 can only be the new one.
    EXPECT_TRUE(zeilen[0]->GetSerFlg() == v1.front()->GetID() || zeilen[1]->GetSerFlg() == v1.front()->GetID());
}

// Without construction safety the create dialog of every sash kind takes the frame limits typed:
// each new system is stored with them.
TEST_F(ContentLists, EverySashKindIsCreatedWithTheLimitsTypedWithoutConstructionSafety) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Set before the dialogs open, since the limit fields are expected to be editable only under
    // this setting.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
    using D = T_Pac_ALU_SerFlgSysAnlegen;
    // Pairs each tree kind with its dialog and the art expected in the stored row: 83 gives 1, 84
    // gives 2, 85 gives 3. Kind 85 has no system beforehand, so creating from an empty list is
    // covered too.
    const struct {
        int kind;
        const wchar_t* dialog;
        const wchar_t* kurz;
        int art;
    } faelle[] = {{83, L"TST_Fluegelsystem_anlegen", L"F-9", 1},
                  {84, L"TST_FLGELSYS_VERBUND_ANLEGEN", L"V-9", 2},
                  {85, L"TST_FLGELSYS_FIB_ANLEGEN", L"G-9", 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kind);
        Click(f.kind);
        Modal().AnswerDialog(f.dialog, [&f](T_DialogWindow& w) {
            bool ok = w.Find<T_Edit>(D::ID_KURZBEZ)->Type(f.kurz);
            // The area is typed with a decimal comma, "3,5", and has to arrive in the database as
            // 3.5.
            const std::pair<int, const wchar_t*> felder[] = {{D::ID_MINBREITE, L"400"}, {D::ID_MINHOEHE, L"500"}, {D::ID_MAXBREITE, L"1600"},
                                                              {D::ID_MAXHOEHE, L"2400"}, {D::ID_MAXFLAECHE, L"3,5"}, {D::ID_WINKEL, L"30"}};
            for (auto [id, text] : felder) {
                T_Edit* e = w.Find<T_Edit>(id);
                EXPECT_FALSE(e->IsReadOnly()) << id;
                // Type stands first so that it runs for every field even after one has failed;
                // with ok in front, the remaining fields would be skipped.
                ok = e->Type(text) && ok;
            }
            return ok;
        });
        ASSERT_TRUE(Exec(f.kind, 1200));
        EXPECT_TRUE(Modal().AllAnswered());
        T_Error err;
        auto neu = T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{T_Velmar_SerFlg::F_Kurzbezeichnung, T_LStringW(f.kurz)}}, {}, err);
        ASSERT_EQ(neu.size(), 1u);
        // The art is not typed in the dialog; it has to follow from the node that was clicked.
        EXPECT_EQ(neu.front()->GetArt(), f.art);
        EXPECT_DOUBLE_EQ(neu.front()->GetMinRahmenBreite(), 400.0);
        EXPECT_DOUBLE_EQ(neu.front()->GetMinRahmenHoehe(), 500.0);
        EXPECT_DOUBLE_EQ(neu.front()->GetMaxRahmenBreite(), 1600.0);
        EXPECT_DOUBLE_EQ(neu.front()->GetMaxRahmenHoehe(), 2400.0);
        EXPECT_DOUBLE_EQ(neu.front()->GetMaxFlaeche(), 3.5);
        EXPECT_DOUBLE_EQ(neu.front()->GetGehrungKleinsterWinkel(), 30.0);
    }
}

}  // namespace

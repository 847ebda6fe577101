#include "module/choosers/XListen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/thermal/UfDuplizieren.h"
#include "module/thermal/UfUebernahme.h"
#include "module/thermal/tests/UfFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

using DV = T_Pac_View_UfProfilkombination_Duplizieren;
using UV = T_Pac_View_ALU_UfProfilkombinationenUebernehmen;
using K = T_Velmar_UfProfilkombination;
using P = T_Velmar_UfProfilkombinationProfile;

// Combinations of S2 (kind 2 "A" with two profile rows and "B", kind 3 "C") and of S1 (kind 2
// "A", which a take-over of kind 2 replaces, and kind 5 "X").
class UfUebernahme : public UfTest {
protected:
    void Start() {
        Daten();
        a2 = Kombination(s2, 2, L"A", 2);
        Kombination(s2, 2, L"B", 1);
        Kombination(s2, 3, L"C", 1);
        altA = Kombination(s1, 2, L"A", 1);
        Kombination(s1, 5, L"X", 1);
        StartModule();
    }
    T_ID Kombination(const T_ID& serie, int art, const wchar_t* kurz, int zeilen) {
        T_VelmarBO_UfProfilkombination k;
        k.Rec().SetSerie(serie);
        k.Rec().SetProfilgruppe(p1);
        k.Rec().SetKennung(art);
        k.Rec().SetKurzbezeichnung(kurz);
        k.Rec().SetBezeichnung(T_LStringW(L"Kombination ") + kurz);
        k.Rec().SetUfWert(1.5);
        const T_ID id = Insert(k);
        for (int i = 0; i < zeilen; ++i) {
            T_VelmarBO_UfProfilkombinationProfile p;
            p.Rec().SetKombination(id);
            p.Rec().SetListe(i);
            p.Rec().SetPosition(0);
            p.Rec().SetID1(T_ID(ALU_Uf::kBeliebig));
            Insert(p);
        }
        return id;
    }
    // Kind and short name of the series' combinations with their profile-row counts, in order.
    std::vector<std::tuple<int, T_LStringW, size_t>> Inhalt(const T_ID& serie) {
        T_Error err;
        std::vector<std::tuple<int, T_LStringW, size_t>> out;
        for (auto& k : T_RecordStore::SelectAs<K>(WorkSpace(), {{"Serie", serie}}, {{"Kennung"}, {"Kurzbezeichnung"}}, err)) {
            EXPECT_EQ(k->GetProfilgruppe(), p1);
            out.emplace_back(k->GetKennung(), k->GetKurzbezeichnung(),
                             T_RecordStore::SelectAs<P>(WorkSpace(), {{"Kombination", k->GetID()}}, {}, err).size());
        }
        return out;
    }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    void Knoten(int kennung) {
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(kennung, L"MUSTERBAU", L"P1", L"S1"));
        ASSERT_NE(item, nullptr) << kennung;
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
        Tree()->GetTreeView()->SetFocus();
        TakeMainCodes();
    }
    // The dialog's choose button picks S2 (S1, the target, is not offered).
    void WaehleS2() {
        Modal().AnswerDialog(L"TST_Serie", [](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            EXPECT_EQ(l->FindRowByText(0, L"S1"), -1) << "the target series is not offered";
            return l->SelectRows({l->FindRowByText(0, L"S2")});
        });
    }
    static bool Klick(T_DialogWindow& w) {
        auto* b = w.Find<T_PushButton>(UV::ID_SERIE);
        return b && b->Click();
    }
    T_ID a2, altA;
};

using Inh = std::vector<std::tuple<int, T_LStringW, size_t>>;

// From a kind node: that kind of the chosen series replaces the target's combination of the same
// name, the target's others stay, the source is unchanged, and the kind's list is told to reload.
TEST_F(UfUebernahme, AKindNodeTakesThatKindOverFromTheChosenSeries) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Knoten(73);
    const Inh quelle = Inhalt(s2);
    Modal().AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w));
        EXPECT_EQ(w.Find<T_PushButton>(UV::ID_SERIE)->GetText(), L"S2");
        return true;
    });
    WaehleS2();
    Modal().AnswerMessage(L"TST_MSG_CHECK_AFTER_OVERTAKE_UFPROFILKOMBINATIONEN", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1962));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Inhalt(s1), (Inh{{2, L"A", 2}, {2, L"B", 1}, {5, L"X", 1}}));
    EXPECT_EQ(Inhalt(s2), quelle);
    T_Error err;
    EXPECT_FALSE(T_RecordStore::LoadAs<K>(WorkSpace(), altA, err)) << "the target's own A gave way";
    EXPECT_EQ(TakeMainCodes(), std::vector<T_LStringW>{L"UF_AUFD_RAHMEN_FIB"});
    EXPECT_EQ(Modal().Messages().back().captionKey, L"TST_OVERTAKE_UFPROFILKOMBINATIONEN");
}

// From the combinations' node every kind is taken over; a failure on the way takes nothing over
// and keeps the dialog open; confirming before a series was chosen is refused.
TEST_F(UfUebernahme, TheCombinationsNodeTakesEveryKindOverAllOrNothing) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Knoten(70);
    const Inh vorher = Inhalt(s1);
    std::unique_ptr<T_InjectedFault> fault;
    Modal().AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [](T_DialogWindow&) { return true; })
        .AnswerMessage(L"TST_MSG_LeereingabeNichtErlaubt", T_MessageBox::ResOk)
        .AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [&](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_PushButton>(UV::ID_SERIE)->HasFocus()) << "the focus is on the choose button";
            EXPECT_TRUE(Klick(w));
            // The take-over's commit fails: every combination is written by then.
            fault = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::NthCommit(1));
            return true;
        });
    WaehleS2();
    Modal().AnswerMessage(L"", T_MessageBox::ResOk)
        .AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [&](T_DialogWindow& w) {
            EXPECT_TRUE(fault->Fired());
            fault.reset();
            EXPECT_EQ(w.Find<T_PushButton>(UV::ID_SERIE)->GetText(), L"S2") << "the chosen series stays";
            EXPECT_EQ(Inhalt(s1), vorher) << "nothing of the failed take-over remains";
            return true;
        })
        .AnswerMessage(L"TST_MSG_CHECK_AFTER_OVERTAKE_UFPROFILKOMBINATIONEN", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1962));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Inhalt(s1), (Inh{{2, L"A", 2}, {2, L"B", 1}, {3, L"C", 1}, {5, L"X", 1}}));
    EXPECT_TRUE(TakeMainCodes().empty()) << "the combinations' node sends no kind";
}

// The chooser's "<kein Eintrag>" row is no series: confirming with it is refused as an empty
// input, the dialog stays open, and nothing is taken over.
TEST_F(UfUebernahme, TheNoEntryRowOfTheChooserIsRefusedAsNoSeries) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Knoten(70);
    const Inh vorher = Inhalt(s1);
    Modal().AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [](T_DialogWindow& w) { return Klick(w); });
    Modal().AnswerDialog(L"TST_Serie", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        const int kein = l->FindRowByText(0, TGetResource().GetText(L"TST_KeinEintrag"));
        EXPECT_EQ(kein, 0) << "the chooser offers the row";
        return l->SelectRows({kein});
    });
    Modal().AnswerMessage(L"TST_MSG_LeereingabeNichtErlaubt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(UV::ID_SERIE)->HasFocus()) << "the focus is on the choose button";
        return false;
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1962));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().Messages().back().captionKey, L"TST_OVERTAKE_UFPROFILKOMBINATIONEN");
    EXPECT_EQ(Inhalt(s1), vorher);
}

// The selection codes and the kind the model is handed.
TEST(UfUebernahmeArt, TheKindNodesGiveTheirKindEveryOtherCodeAll) {
    for (auto [code, art] : {std::pair{70, -1}, {71, 0}, {73, 2}, {80, 9}, {81, -1}, {69, -1}}) EXPECT_EQ(ALU_UfArtVonSelektion(code), art) << code;
}

// The duplicate of a combination: the names shown, an empty short name refused under the
// dialog's caption, a taken one (the source's own) under the editors'; a free one copies the
// combination with its profile rows and an empty designation, and names the copy.
TEST_F(UfUebernahme, ACombinationIsDuplicatedUnderAFreeShortName) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Uc()->SetzeIDProfilgruppe(p1);
    Uc()->SetzeIDSerie(s2);
    Modal().AnswerDialog(L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_KURZBEZ)->GetText(), L"A");
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_BEZ)->GetText(), L"Kombination A");
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_NEU_BEZ)->GetText(), L"Kombination A");
        return true;
    })
        .AnswerMessage(L"ROLL_MSG_KURZBEZEICHNUNG_EMPTY", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN", [](T_DialogWindow& w) { return w.Find<T_Edit>(DV::ID_NEU_KURZBEZ)->Type(L"a"); })
        .AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN", [](T_DialogWindow& w) {
            return w.Find<T_Edit>(DV::ID_NEU_KURZBEZ)->Type(L"KOPIE") && w.Find<T_Edit>(DV::ID_NEU_BEZ)->Type(L"");
        });
    T_ID kopie;
    {
        T_Pac_UfProfilkombination_Duplizieren dlg(
            new T_PacRunAsDlg(L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN", L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN"), main.get(), a2, 2);
        ASSERT_TRUE(dlg.Start());
        kopie = dlg.GetNewtItemID();
    }
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(Modal().Messages().size(), 2u);
    EXPECT_EQ(Modal().Messages()[0].captionKey, L"ALU_UF_PROFILKOMBINATION_DUPLIZIEREN");
    EXPECT_EQ(Modal().Messages()[1].captionKey, L"ALU_UF_PROFILKOMBINATION");
    T_Error err;
    auto k = T_RecordStore::LoadAs<K>(WorkSpace(), kopie, err);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetKurzbezeichnung(), L"KOPIE");
    EXPECT_EQ(k->GetBezeichnung(), L"");
    EXPECT_EQ(k->GetKennung(), 2);
    EXPECT_EQ(k->GetSerie(), s2);
    EXPECT_EQ(T_RecordStore::SelectAs<P>(WorkSpace(), {{"Kombination", kopie}}, {}, err).size(), 2u);
    EXPECT_EQ(T_RecordStore::LoadAs<K>(WorkSpace(), a2, err)->GetKurzbezeichnung(), L"A");
}

}  // namespace

#include "module/series/SerienAllg.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/widgets/PicturePicker.h"
#include <algorithm>

namespace {

using V = T_Pac_View_ALU_SerienAllg;

// MUSTERBAU with the groups P1 (series S1, with a print text and a picture) and P2 (series S2).
class Series : public ModuleTest {
protected:
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID Gruppe(const T_ID& hersteller, const T_LStringW& kurz) {
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(hersteller);
        g.Rec().SetKurzbezeichnung(kurz);
        g.Rec().SetAktiv(1);
        return Insert(g);
    }
    T_ID Serie(const T_ID& gruppe, const T_LStringW& kurz, const T_LStringW& druck = {}) {
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(gruppe);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Rec().SetBezeichnung(L"Serie " + kurz);
        s.Rec().SetAktiv(1);
        if (!druck.empty()) {
            T_MultiLanguageRTFText text(2);
            text.SetText(L"de", druck);
            text.SetText(L"en", L"print " + kurz);
            s.Rec().SetDruckText(text.ToBlob());
            s.Rec().SetBildresource(L"serie-" + kurz + L".png");
        }
        return Insert(s);
    }
    void Start() {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        const T_ID musterbau = Insert(h);
        p1 = Gruppe(musterbau, L"P1");
        p2 = Gruppe(musterbau, L"P2");
        s1 = Serie(p1, L"S1", L"Drucktext S1");
        Serie(p2, L"S2");
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    T_TreeItem* Node(int kind, const T_LStringW& gruppe, const T_LStringW& serie = {}) {
        return Tree()->FindeKnoten(ALU_ExpListItemData(kind, L"MUSTERBAU", gruppe, serie));
    }
    void Click(int kind, const T_LStringW& gruppe, const T_LStringW& serie = {}) {
        T_TreeItem* item = Node(kind, gruppe, serie);
        ASSERT_NE(item, nullptr);
        if (Tree()->GetTreeView()->GetSelected() == item) return;
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
    }
    bool Exec(int id) {
        Tree()->GetTreeView()->SetFocus();
        return TGetCommandManager().ExecuteCommand(id);
    }
    V* Seite() {
        auto* pac = main->FindSubPac<T_Pac_ALU_SerienAllg>();
        return pac ? dynamic_cast<V*>(pac->GetViewBasis()) : nullptr;
    }
    std::vector<T_Velmar_SerienAllg> Gespeichert(const T_LStringW& kurz) {
        T_Error err;
        std::vector<T_Velmar_SerienAllg> out;
        for (auto& bo : T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Kurzbezeichnung", kurz}}, {}, err)) out.push_back(bo->GetRecord());
        return out;
    }
    T_ID p1, p2, s1;
};

// The tree's new series: the series page as a dialog; the short name is trimmed and refused when
// empty or used by a series of any group; the other texts are stored as typed.
TEST_F(Series, NewSeriesRefusesEmptyAndUsedNamesAndStoresTheTrimmedOne) {
    Start();
    Exklusiv();
    Click(60, L"P1");
    struct Fall {
        T_LStringW kurz;
        const wchar_t* meldung;
    };
    for (const Fall& f : {Fall{L"   ", L"TST_MSG_Kurzbez_Fehlt"}, Fall{L" s2", L"TST_MSG_vorhanden"}, Fall{L"S1 ", L"TST_MSG_vorhanden"}}) {
        // The answer runs after the loop: it keeps its own copy of the name.
        Modal().AnswerDialog(L"TST_Serien_anlegen", [kurz = f.kurz](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(kurz); });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
    }
    Modal().AnswerDialog(L"TST_Serien_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(V::ID_AKTIV)->IsChecked()) << "a new series starts active";
        EXPECT_EQ(w.Find<T_MultilanguageRTF>(V::ID_DRUCKTEXT)->GetText(), L"") << "a new series has no print text";
        w.Find<T_Edit>(V::ID_KURZBEZ)->SetText(L"");
        return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"  NEU ") && w.Find<T_Edit>(V::ID_BEZEICHNUNG)->Type(L" Neue Serie ") &&
               w.Find<T_Edit>(V::ID_ONLINE)->Type(L" on ") && w.Find<T_CheckBox>(V::ID_AKTIV)->Check(false) &&
               w.Find<T_MultilanguageRTF>(V::ID_DRUCKTEXT)->Type(L"Neu gedruckt");
    });
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto neu = Gespeichert(L"NEU");
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(neu[0].GetProfilgruppe(), p1);
    EXPECT_EQ(neu[0].GetBezeichnung(), L" Neue Serie ");
    EXPECT_EQ(neu[0].GetOnlineFeld(), L" on ");
    EXPECT_EQ(neu[0].GetAktiv(), 0);
    T_MultiLanguageRTFText text;
    ASSERT_TRUE(text.SetFromMultiLanguageText(neu[0].GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Neu gedruckt");
    EXPECT_NE(Node(61, L"P1", L"NEU"), nullptr);
    EXPECT_EQ(Gespeichert(L"S1").size(), 1u);
}

// The page: the series the tree chose; the short name never takes input, the other fields follow
// the access; the print text of the other languages and the picture survive a save.
TEST_F(Series, ThePageShowsTheChosenSeriesAndSavesItsFields) {
    Start();
    Click(61, L"P1", L"S1");
    V* seite = Seite();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->Get<T_Edit>(V::ID_KURZBEZ)->GetText(), L"S1");
    EXPECT_EQ(seite->Get<T_Edit>(V::ID_BEZEICHNUNG)->GetText(), L"Serie S1");
    EXPECT_EQ(seite->Get<T_MultilanguageRTF>(V::ID_DRUCKTEXT)->GetText(), L"Drucktext S1");
    EXPECT_EQ(seite->Get<T_PicturePicker>(V::ID_BILD)->GetPicture().ToString(), L"serie-S1.png");
    for (int id : {V::ID_KURZBEZ, V::ID_BEZEICHNUNG, V::ID_ONLINE})
        EXPECT_FALSE(seite->Get<T_Edit>(id)->AcceptsInput()) << id;
    EXPECT_FALSE(seite->Get<T_MultilanguageRTF>(V::ID_DRUCKTEXT)->AcceptsInput());
    EXPECT_FALSE(seite->Get<T_CheckBox>(V::ID_AKTIV)->AcceptsInput());
    Exklusiv();
    EXPECT_FALSE(seite->Get<T_Edit>(V::ID_KURZBEZ)->AcceptsInput()) << "read-only once saved";
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1214));
    ASSERT_TRUE(seite->Get<T_Edit>(V::ID_BEZEICHNUNG)->Type(L"Umbenannt"));
    ASSERT_TRUE(seite->Get<T_Edit>(V::ID_ONLINE)->Type(L"www"));
    ASSERT_TRUE(seite->Get<T_MultilanguageRTF>(V::ID_DRUCKTEXT)->Type(L"Drucktext S1 neu"));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214)) << "unsaved changes keep the access";
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto s = Gespeichert(L"S1");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].GetBezeichnung(), L"Umbenannt");
    EXPECT_EQ(s[0].GetOnlineFeld(), L"www");
    EXPECT_EQ(s[0].GetBildresource(), L"serie-S1.png");
    T_MultiLanguageRTFText text;
    ASSERT_TRUE(text.SetFromMultiLanguageText(s[0].GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Drucktext S1 neu");
    EXPECT_EQ(text.GetText(L"en"), L"print S1") << "the other language is kept";
    // Another series and back: the stored values are shown.
    Click(61, L"P2", L"S2");
    EXPECT_EQ(seite->Get<T_Edit>(V::ID_KURZBEZ)->GetText(), L"S2");
    EXPECT_EQ(seite->Get<T_MultilanguageRTF>(V::ID_DRUCKTEXT)->GetText(), L"");
    Click(61, L"P1", L"S1");
    EXPECT_EQ(seite->Get<T_Edit>(V::ID_BEZEICHNUNG)->GetText(), L"Umbenannt");
    EXPECT_TRUE(Modal().AllAnswered());
}

// Typed on the page, then a new series through the dialog that shares the model: the typed
// texts still belong to the series the page showed.
TEST_F(Series, ThePageKeepsItsSeriesWhenTheDialogCreatesAnother) {
    Start();
    Exklusiv();
    Click(61, L"P1", L"S1");
    ASSERT_TRUE(Seite()->Get<T_Edit>(V::ID_BEZEICHNUNG)->Type(L"Serie S1 bearbeitet"));
    Click(60, L"P1");
    Modal().AnswerDialog(L"TST_Serien_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"S3"); });
    // The tree shows the new series: the page asks about what was typed for S1 first.
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResYes);
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Seite()->Get<T_Edit>(V::ID_KURZBEZ)->GetText(), L"S3");
    Click(61, L"P2", L"S2");
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Seite()->Get<T_Edit>(V::ID_KURZBEZ)->GetText(), L"S2");
    ASSERT_EQ(Gespeichert(L"S1").size(), 1u);
    EXPECT_EQ(Gespeichert(L"S1")[0].GetBezeichnung(), L"Serie S1 bearbeitet");
    ASSERT_EQ(Gespeichert(L"S3").size(), 1u);
    EXPECT_EQ(Gespeichert(L"S3")[0].GetBezeichnung(), L"");
}

}  // namespace

namespace {
// A new series stands in its sorted place among the group's series, not at the folder's end.
TEST_F(Series, ANewSeriesTakesItsSortedPlaceInTheTree) {
    Start();
    Exklusiv();
    Click(60, L"P1");
    Modal().AnswerDialog(L"TST_Serien_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"S0"); });
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    T_TreeItem* neu = Node(61, L"P1", L"S0");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Tree()->GetTreeView()->GetSelected(), neu);
    std::vector<T_LStringW> names;
    for (const auto& c : neu->GetParent()->GetChildren()) names.push_back(c->GetText());
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), L"S0");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}
}  // namespace

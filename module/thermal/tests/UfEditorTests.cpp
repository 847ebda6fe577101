#include "module/thermal/UfKombiEditor.h"
#include "module/thermal/UfKombiListe.h"
#include "module/thermal/tests/UfFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Validators.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

constexpr const wchar_t* kDlg = L"ALU_UF_PROFILKOMBINATION";

class UfEditor : public UfTest {
protected:
    void SetUp() override {
        UfTest::SetUp();
        StartModule();
        Daten();
        ASSERT_TRUE(env->GrantExclusiveAccess());
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
        MainModel().SetzeAktivenHersteller(L"MUSTERBAU");
        MainModel().SetzeAktiveProfilgruppe(L"P1");
        MainModel().SetzeAktiveSerie(L"S1");
        Uc()->SetzeIDProfilgruppe(p1);
        Uc()->SetzeIDSerie(s1);
    }
    static T_LStringW Zahl(const wchar_t* text) {
        T_LStringW t = text;
        for (auto& c : t)
            if (c == L'.') c = T_TSTValidatorFactory::GetDecimalSeparator();
        return t;
    }
    // Runs the kind's editor; act answers the dialog (more answers may follow in the script).
    bool Editor(int kind, bool neu, const T_ID& id = {}) {
        auto e = ALU_UfKombiEditor(kind, T_TSTUserSettings::GetUserSettings().GetDlgRunMode(kDlg), main.get(), neu, id);
        EXPECT_NE(e, nullptr);
        last = e && e->Start() ? e->GetCurrrentItemID() : T_ID();
        return last.IsValid();
    }
    static bool Felder(T_DialogWindow& w, const ALU_UfKombi::Art& art, const wchar_t* kurz, const wchar_t* uf, const wchar_t* von, const wchar_t* bis) {
        bool ok = w.Find<T_Edit>(2)->Type(kurz) && w.Find<T_Edit>(4)->Type(Zahl(uf));
        if (art.vonEdit) ok = ok && w.Find<T_Edit>(art.vonEdit)->Type(von) && w.Find<T_Edit>(art.bisEdit)->Type(bis);
        return ok;
    }
    std::unique_ptr<T_Velmar_UfProfilkombination> Gespeichert(const T_ID& id) {
        T_Error err;
        return T_RecordStore::LoadAs<T_Velmar_UfProfilkombination>(WorkSpace(), id, err);
    }
    T_ID last;
};

// Every kind: a new combination starts with its left lists on any and its right lists on none,
// saves these defaults with the kind's order score (one for each right list), its search strings
// and, for the kinds without a seal-system box, the seal marker 10.
TEST_F(UfEditor, ANewCombinationOfEveryKindSavesItsDefaults) {
    struct Fall {
        int kind;
        int reihenfolge;
        bool marker;
    };
    const Fall faelle[] = {{0, 1, true}, {1, 2, false}, {2, 2, true}, {3, 3, false}, {4, 4, false},
                           {5, 2, true}, {6, 3, false}, {7, 2, false}, {8, 0, false}, {9, 0, true}};
    const T_LStringW beliebig = TGetResource().GetText(L"ALU_BELIEBIG"), ohne = TGetResource().GetText(L"ALU_OHNE");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kind);
        const ALU_UfKombi::Art& art = *ALU_UfKombi::ArtVon(f.kind);
        Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) {
            for (const auto& s : art.slots) {
                auto* l = w.Find<T_ListView>(s.widget);
                EXPECT_NE(l, nullptr);
                if (!l) return false;
                EXPECT_EQ(l->GetRowCount(), 1);
                EXPECT_EQ(l->GetRow(0).GetColumnText(0), s.ohne ? ohne : beliebig);
            }
            return Felder(w, art, L"NEU", L"1.25", L"24", L"48");
        });
        ASSERT_TRUE(Editor(f.kind, true));
        EXPECT_TRUE(Modal().AllAnswered());
        auto k = Gespeichert(last);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->GetKennung(), f.kind);
        EXPECT_EQ(k->GetSerie(), s1);
        EXPECT_EQ(k->GetReihenfolge(), f.reihenfolge);
        EXPECT_DOUBLE_EQ(k->GetUfWert(), 1.25);
        EXPECT_EQ(k->GetGlasDickeVon(), art.vonEdit ? 24 : 0);
        if (f.marker) {
            EXPECT_EQ(k->GetDichtungsSystem(), T_ID(ALU_Uf::kOhneDichtungsSystem));
        } else if (art.dichtungBox) {
            EXPECT_EQ(k->GetDichtungsSystem(), dichtungen[L"DS-A"]);
        }
        for (const auto& s : art.slots)
            EXPECT_EQ(ALU_Uf::SuchString(*k, s.liste), s.ohne ? L"|ID(20)_Ohne|" : L"|ID(10)_Beliebig|");
    }
}

// The checks come in their order, each with its message, and the dialog keeps what was typed;
// a short name of the kind is refused, the same in another kind is not.
TEST_F(UfEditor, RefusedInputIsNamedInOrderAndKept) {
    const ALU_UfKombi::Art& art = *ALU_UfKombi::ArtVon(1);
    Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) { return Felder(w, art, L"UF-1", L"1.4", L"24", L"48"); });
    ASSERT_TRUE(Editor(1, true));
    const T_ID erste = last;

    Modal().AnswerDialog(kDlg, [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"uf-1"); });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"UF-2"); });
    Modal().AnswerMessage(L"ALU_MSG_UFWERT_ISNULL", T_MessageBox::ResOk);
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) { return w.Find<T_Edit>(4)->Type(Zahl(L"0.001")) && w.Find<T_Edit>(10)->Type(L"12"); });
    Modal().AnswerMessage(L"ALU_MSG_GLASDICKEVON_ISNULL", T_MessageBox::ResOk);
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) { return w.Find<T_Edit>(8)->Type(L"13"); });
    Modal().AnswerMessage(L"ALU_MSG_GLASDICKEVON_ISGREATER_GLASDICKEBIS", T_MessageBox::ResOk);
    // Emptying the frame list (its delete command with the focus in it) is refused at saving.
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) {
        auto* l = w.Find<T_ListView>(16);
        const bool typed = w.Find<T_Edit>(8)->Type(L"12");
        l->SetFocus();
        l->SetSelection({0});
        return typed && TGetCommandManager().ExecuteCommand(1901) && l->GetRowCount() == 0;
    });
    Modal().AnswerMessage(L"ALU_MSG_LISTE_BLENDRAHMEN_NO_ENTRY", T_MessageBox::ResOk);
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"UF-2");
        w.Find<T_ListView>(16)->SetFocus();
        return TGetCommandManager().ExecuteCommand(1916);
    });
    ASSERT_TRUE(Editor(1, true));
    EXPECT_TRUE(Modal().AllAnswered());
    auto k = Gespeichert(last);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetKurzbezeichnung(), L"UF-2");
    EXPECT_EQ(k->GetGlasDickeVon(), 12);
    EXPECT_EQ(k->GetGlasDickeBis(), 12);

    // The same short name in another kind is taken.
    Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) { return Felder(w, *ALU_UfKombi::ArtVon(0), L"UF-1", L"1.4", L"24", L"48"); });
    EXPECT_TRUE(Editor(0, true));
    // Saved again under its own short name.
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) { return w.Find<T_Edit>(61) == nullptr && w.Find<T_Edit>(2)->GetText() == L"UF-1"; });
    EXPECT_TRUE(Editor(1, false, erste));
    EXPECT_TRUE(Modal().AllAnswered());
}

// Variants chosen into a list that holds the any entry replace it; the search string and order
// A glass thickness below 0 is refused like 0, with the field it concerns; the dialog stays open
// and keeps the input, and nothing is stored until both are positive.
TEST_F(UfEditor, ANegativeGlassThicknessIsRefused) {
    const ALU_UfKombi::Art& art = *ALU_UfKombi::ArtVon(0);
    struct Fall {
        const wchar_t *von, *bis, *meldung;
    };
    const Fall faelle[] = {{L"-24", L"48", L"ALU_MSG_GLASDICKEVON_ISNULL"},
                           {L"24", L"-48", L"ALU_MSG_GLASDICKEBIS_ISNULL"},
                           {L"-48", L"-24", L"ALU_MSG_GLASDICKEVON_ISNULL"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(T_LStringW(f.von).ToUtf8() + " " + T_LStringW(f.bis).ToUtf8());
        Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) { return Felder(w, art, L"UF-NEG", L"1.4", f.von, f.bis); });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_Edit>(art.vonEdit)->GetText(), f.von) << "the input stays";
            return false;
        });
        EXPECT_FALSE(Editor(0, true));
        EXPECT_TRUE(Modal().AllAnswered());
        T_Error err;
        EXPECT_TRUE(T_RecordStore::SelectAs<T_Velmar_UfProfilkombination>(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"UF-NEG")}}, {}, err).empty());
    }
}

// score follow the rows.
TEST_F(UfEditor, ChosenVariantsReplaceTheAnyEntry) {
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) {
        bool ok = w.Find<T_Edit>(2)->Type(L"UF-V") && w.Find<T_Edit>(4)->Type(L"2") && w.Find<T_Edit>(8)->Type(L"20") && w.Find<T_Edit>(10)->Type(L"30");
        w.Find<T_ListView>(16)->SetFocus();
        return ok && TGetCommandManager().ExecuteCommand(1917) && w.Find<T_ListView>(16)->GetRowCount() == 2;
    });
    Modal().AnswerDialog(L"ALU_PROFILVARIANTEN", [](T_DialogWindow& w) {
        auto* l = w.Find<T_ListView>(1);
        int a = l->FindRowByText(0, L"BR-10-01"), b = l->FindRowByText(0, L"BR-10-02");
        return a >= 0 && b >= 0 && l->SelectRows({a, b});
    });
    ASSERT_TRUE(Editor(1, true));
    EXPECT_TRUE(Modal().AllAnswered());
    auto k = Gespeichert(last);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetSuchString_Left1(), L"|BR-10-01|BR-10-02|");
    EXPECT_EQ(k->GetReihenfolge(), 10 + 0 + 1 + 1);
    ASSERT_TRUE(Uc()->GetModel()->LoadUfProfilkombination(last));
    const auto& l1 = *Uc()->GetModel()->GetUfProfilkombinationProfileListe_Left1();
    ASSERT_EQ(l1.size(), 2u);
    EXPECT_EQ(l1[0].GetID2(), varianten[L"BR-10-01"]);
    EXPECT_EQ(l1[1].GetID1(), profile[L"BR-10"]);
}

// A write the database refuses keeps the dialog open with its reason instead of closing it as
// saved; nothing is stored.
TEST_F(UfEditor, ARefusedWriteKeepsTheDialogOpen) {
    const ALU_UfKombi::Art& art = *ALU_UfKombi::ArtVon(0);
    std::unique_ptr<T_InjectedFault> fault;
    Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) {
        fault = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::NthCommit(1));
        return Felder(w, art, L"UF-F", L"1.1", L"10", L"20");
    });
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(kDlg, [&](T_DialogWindow&) { return false; });
    EXPECT_FALSE(Editor(0, true));
    EXPECT_TRUE(Modal().AllAnswered());
    int64_t n = 1;
    T_Error err;
    ASSERT_TRUE(T_RecordStore::CountAs<T_Velmar_UfProfilkombination>(WorkSpace(), {}, n, err));
    EXPECT_EQ(n, 0);
}

// A stored glazing code or seal system the boxes do not offer is kept on saving, not replaced
// by the box's first row.
TEST_F(UfEditor, ValuesTheBoxesCannotShowAreKept) {
    T_VelmarBO_UfProfilkombination k;
    k.Rec().SetSerie(s1);
    k.Rec().SetProfilgruppe(p1);
    k.Rec().SetKennung(4);
    k.Rec().SetKurzbezeichnung(L"ALT");
    k.Rec().SetUfWert(1.5);
    k.Rec().SetGlasDickeVon(10);
    k.Rec().SetGlasDickeBis(20);
    k.Rec().SetVerglasungskennungAussen(7);
    k.Rec().SetVerglasungskennungInnen(2);
    k.Rec().SetDichtungsSystem(T_ID(4242424242));
    const T_ID id = Insert(k);
    for (int l : {ALU_Uf::Left1, ALU_Uf::Left2, ALU_Uf::Left3, ALU_Uf::Right1, ALU_Uf::Right2, ALU_Uf::Right3, ALU_Uf::Right4}) {
        T_VelmarBO_UfProfilkombinationProfile p;
        p.Rec().SetKombination(id);
        p.Rec().SetListe(l);
        p.Rec().SetID1(T_ID(l < ALU_Uf::Right1 ? ALU_Uf::kBeliebig : ALU_Uf::kOhne));
        Insert(p);
    }
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ComboBox>(37)->GetCurrent(), -1);
        EXPECT_EQ(w.Find<T_ComboBox>(40)->GetCurrentData(), 2);
        EXPECT_EQ(w.Find<T_ComboBox>(63)->GetCurrent(), -1);
        return w.Find<T_Edit>(61)->Type(L"geändert");
    });
    ASSERT_TRUE(Editor(4, false, id));
    auto s = Gespeichert(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetBezeichnung(), L"geändert");
    EXPECT_EQ(s->GetVerglasungskennungAussen(), 7);
    EXPECT_EQ(s->GetDichtungsSystem(), T_ID(4242424242));
    EXPECT_EQ(s->GetReihenfolge(), 4);
}

// The list shows the kind the tree names: its columns, the combinations of the active series,
// the any and none entries as their texts; delete asks once.
TEST_F(UfEditor, TheListShowsTheKindTheTreeNames) {
    T_Pac_View_ALU_ListeUfProfilkombination* liste = nullptr;
    for (auto& c : main->GetSubPacs())
        if (c->ClassName() == L"T_Pac_ALU_ListeUfProfilkombination") liste = dynamic_cast<T_Pac_View_ALU_ListeUfProfilkombination*>(c->GetViewBasis());
    ASSERT_NE(liste, nullptr);
    Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) { return Felder(w, *ALU_UfKombi::ArtVon(1), L"UF-L", L"1.4", L"24", L"48"); });
    ASSERT_TRUE(Editor(1, true));
    MainModel().SetChanged(L"UF_RAHMEN_FLG");
    EXPECT_EQ(liste->GetUfProfilkombinationArt(), 1);
    T_ListView* l = liste->GetListe();
    ASSERT_EQ(l->GetRowCount(), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"UF-L");
    EXPECT_EQ(l->GetRow(0).GetColumnText(3), TGetResource().GetText(L"ALU_BELIEBIG"));
    EXPECT_EQ(l->GetRow(0).GetColumnText(5), TGetResource().GetText(L"ALU_OHNE"));
    EXPECT_EQ(l->GetColumns()[3].caption, TGetResource().GetText(L"TST_BLENDRAHMEN"));
    EXPECT_FALSE(l->GetColumns()[6].hidden);
    EXPECT_TRUE(l->GetColumns()[7].hidden);
    MainModel().SetChanged(L"UF_KOPPLUNG");
    EXPECT_EQ(l->GetRowCount(), 0);
    EXPECT_TRUE(l->GetColumns()[4].hidden);
    MainModel().SetChanged(L"UF_RAHMEN_FLG");
    ASSERT_EQ(l->GetRowCount(), 1);
    // What the selection tree does on the list's node: its page is shown.
    if (T_Widget* panel = main->GetView()->GetPanel(62500)) panel->SetVisible(true);
    l->SetSelection({0});
    l->SetFocus();
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(l->GetRowCount(), 0);
    EXPECT_EQ(Gespeichert(last), nullptr);
    EXPECT_TRUE(Modal().AllAnswered());
}

// The kinds sharing one stored layout read it as far as it goes: the editor of seven lists takes
// the widths the editor of three stored for its first three and keeps its own for the others.
TEST_F(UfEditor, ASharedListLayoutIsReadAsFarAsItGoes) {
    Modal().AnswerDialog(kDlg, [&](T_DialogWindow& w) {
        w.Find<T_ListView>(16)->SetColumnWidth(0, 123);
        return Felder(w, *ALU_UfKombi::ArtVon(5), L"FIB", L"1.2", L"10", L"20");
    });
    ASSERT_TRUE(Editor(5, true));
    Modal().AnswerDialog(kDlg, [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ListView>(29)->GetColumns()[0].width, 123);
        EXPECT_EQ(w.Find<T_ListView>(59)->GetColumns()[0].width, 100);
        return false;
    });
    EXPECT_FALSE(Editor(4, true));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Archive groesse;
    int32_t n = 0;
    ASSERT_TRUE(T_TSTUserSettings::GetUserSettings().Store().ReadArchive(L"VELMAR", L"SIZEOF_UFWERT_AUFD_RAHMEN_FLUEGEL", groesse));
    ASSERT_TRUE(groesse.LoadInt32(n));
    EXPECT_GT(n, 0);
}

}  // namespace

#include "module/choosers/XListen.h"
#include "module/series/Farbwerkzeuge.h"
#include "module/series/Verweistabelle.h"
#include <array>
#include "module/shell/AuswahlBaum.h"
#include "module/shell/SaveAs.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

using E = T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll;
using D = T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen;
using L = T_Pac_View_ALU_ListeVerweistab;

// MUSTERBAU, group P1 with the series S1 and S2; two two-colour finishes (1001 white/grey,
// 1002 grey/grey), one-colour finishes 2001 and 2002; the roller-shutter makers ROLLO-A and
// ROLLO-B with their guides and boxes; S1's entry of 1001 has references of ROLLO-B and ROLLO-A.
class ReferenceTable : public ModuleTest {
protected:
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID Palette(const wchar_t* text) {
        T_VelmarBO_AusfPalTech p;
        p.Rec().SetHersteller(hersteller);
        p.Rec().SetAusftext(text);
        return Insert(p);
    }
    T_ID Ausf(int art, int nr, const T_ID& p1, const T_ID& p2) {
        T_VelmarBO_AusfuehrungTab a;
        a.Rec().SetHersteller(hersteller);
        a.Rec().SetTabellenart(art);
        a.Rec().SetAusfNr(nr);
        a.Rec().SetPalette1(p1);
        a.Rec().SetPalette2(p2);
        return Insert(a);
    }
    void Hersteller(const wchar_t* name, std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*>> ausf) {
        T_VelmarBO_RollladenHersteller h;
        h.Rec().SetName(name);
        Insert(h);
        for (auto [art, code, bez] : ausf) {
            T_VelmarBO_RollladenAusfuehrung a;
            a.Rec().SetHersteller(h.GetKid());
            a.Rec().SetArt(art);
            a.Rec().SetCode(code);
            a.Rec().SetBezeichnung(bez);
            Insert(a);
        }
    }
    void Start(bool mitEintrag = true) {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        hersteller = Insert(h);
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(hersteller);
        g.Rec().SetKurzbezeichnung(L"P1");
        g.Rec().SetAktiv(1);
        gruppe = Insert(g);
        for (const wchar_t* kurz : {L"S1", L"S2"}) {
            T_VelmarBO_SerienAllg s;
            s.Rec().SetProfilgruppe(gruppe);
            s.Rec().SetKurzbezeichnung(kurz);
            s.Rec().SetAktiv(1);
            (kurz == std::wstring(L"S1") ? s1 : s2) = Insert(s);
        }
        const T_ID weiss = Palette(L"Weiß"), grau = Palette(L"Grau");
        a1001 = Ausf(1, 1001, weiss, grau);
        a1002 = Ausf(1, 1002, grau, grau);
        a2001 = Ausf(2, 2001, weiss, {});
        a2002 = Ausf(2, 2002, grau, {});
        Hersteller(L"ROLLO-A", {{L"R", L"RA-1", L"Führung A weiß"}, {L"K", L"KA-1", L"Kasten A weiß"}, {L"K", L"KA-2", L"Kasten A grau"}});
        Hersteller(L"ROLLO-B", {{L"R", L"RB-1", L"Führung B"}, {L"K", L"KB-1", L"Kasten B"}});
        T_VelmarBO_FarbeInnenSprosse f;
        f.Rec().SetNummer(7);
        f.Rec().SetKurzbez(L"IS-GOLD");
        f.Rec().SetBezeichnung(L"Innensprosse gold");
        Insert(f);
        if (mitEintrag) {
            T_VelmarBO_SerVerweisTabelle e;
            e.Rec().SetSerie(s1);
            e.Rec().SetAusf(a1001);
            e.Rec().SetAussen13(a2002);  // a position the page does not show
            eintrag = Insert(e);
            int sort = 0;
            for (auto [name, f1, k] : {std::tuple{L"ROLLO-B", L"RB-1", L"KB-1"}, {L"ROLLO-A", L"RA-1", L"KA-1"}}) {
                T_VelmarBO_VerweistabelleRollladen r;
                r.Rec().SetVerweis(eintrag);
                r.Rec().SetSort(sort++);
                r.Rec().SetHersteller(name);
                r.Rec().SetRollladenFuehrung(f1);
                r.Rec().SetKasten(k);
                r.Rec().SetKastenBlende(k);
                Insert(r);
            }
        }
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    void Click(int kind, const T_LStringW& serie = L"S1") {
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(kind, L"MUSTERBAU", L"P1", serie));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
    }
    L* Liste() { return main->FindSubPac<T_Pac_ALU_ListeVerweistab>()->GetView(); }
    E* Seite() { return main->FindSubPac<T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll>()->GetView(); }
    T_Pac_View_ALU_SerVerweisTabelleDetail* Explorer() { return main->FindSubPac<T_Pac_ALU_SerVerweisTabelleDetail>()->GetView(); }
    T_Pac_Model_ALU_SerVerweisTabelle& Modell() { return *TGetUcServer().Get<T_Uc_ALU_SerVerweisTabelle>()->GetModel(); }
    // The list of series S1, then the entry of the finish with that number in the editor.
    void Oeffne(const T_LStringW& nummer) {
        Click(69);
        T_ListView* l = Liste()->GetListe();
        ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, nummer)}));
        l->SetFocus();
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        ASSERT_EQ(Seite()->Get<T_Edit>(E::ID_NUMMER)->GetText(), nummer);
    }
    bool Exec(int id) {
        Seite()->GetListe()->SetFocus();
        return TGetCommandManager().ExecuteCommand(id);
    }
    bool Enabled(int id) {
        Seite()->GetListe()->SetFocus();
        return TGetCommandManager().IsCommandEnabled(id);
    }
    std::unique_ptr<T_Velmar_SerVerweisTabelle> Gespeichert(const T_ID& serie, const T_ID& ausf) {
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T_Velmar_SerVerweisTabelle>(WorkSpace(), {{"Serie", serie}, {"Ausf", ausf}}, {}, err);
        EXPECT_LE(rows.size(), 1u);
        return rows.empty() ? nullptr : std::move(rows.front());
    }
    // The stored references of an entry, in its order: maker, guide, box, box cover.
    std::vector<std::vector<T_LStringW>> Verweise(const T_ID& e) {
        T_Error err;
        std::vector<std::vector<T_LStringW>> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_VerweistabelleRollladen>(WorkSpace(), {{"Verweis", e}}, {{"Sort"}}, err))
            out.push_back({r->GetHersteller(), r->GetRollladenFuehrung(), r->GetKasten(), r->GetKastenBlende()});
        return out;
    }
    static std::function<bool(T_DialogWindow&)> Waehle(int liste, const T_LStringW& text, int col = 0) {
        return [liste, text, col](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(liste);
            return l && l->SelectRows({l->FindRowByText(col, text)});
        };
    }
    // The finishes are the manufacturer's.
    T_ID hersteller, gruppe, s1, s2, a1001, a1002, a2001, a2002, eintrag;
};

using V = std::vector<std::vector<T_LStringW>>;

// The list shows the series' two-colour finishes with number, group, description and palettes;
// the entry of the chosen one opens in the editor beside the explorer, which selects it.
TEST_F(ReferenceTable, TheListOpensTheChosenFinishesEntry) {
    Start();
    Click(69);
    T_ListView* l = Liste()->GetListe();
    ASSERT_EQ(l->GetRowCount(), 2);
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"1002") << "sorted by number, descending";
    EXPECT_EQ(l->GetRow(1).GetColumnText(2), L"Weiß/Grau");
    EXPECT_EQ(l->GetRow(1).GetColumnText(3), L"Weiß");
    EXPECT_EQ(l->GetRow(1).GetColumnText(4), L"Grau");
    Oeffne(L"1001");
    T_ListView* ex = Explorer()->GibAktuelleListView();
    ASSERT_EQ(ex->GetRowCount(), 2);
    ASSERT_EQ(ex->GetSelection().size(), 1u);
    EXPECT_EQ(ex->GetRow(ex->GetFirstSelected()).data.id, a1001);
    EXPECT_EQ(Seite()->Get<T_Edit>(E::ID_FARBE_AUSSEN)->GetText(), L"Weiß");
    EXPECT_EQ(Seite()->GetListe()->GetRowCount(), 2);
    EXPECT_EQ(Seite()->GetListe()->GetRow(0).GetColumnText(0), L"ROLLO-B");
    EXPECT_EQ(Seite()->GetListe()->GetRow(1).GetColumnText(1), L"Führung A weiß");
    // Picking the other finish in the explorer switches the editor to its (empty) entry.
    ASSERT_TRUE(ex->SelectRows({ex->FindRowById(a1002)}));
    EXPECT_EQ(Seite()->Get<T_Edit>(E::ID_NUMMER)->GetText(), L"1002");
    EXPECT_EQ(Seite()->GetListe()->GetRowCount(), 0);
}

// An entry's round trip: finish tables per position, a muntin colour and a new roller-shutter
// reference are stored; a position the page does not show stays as it was.
TEST_F(ReferenceTable, AnEntryRoundTrip) {
    Start();
    Exklusiv();
    Oeffne(L"1001");
    Modal().AnswerDialog(L"TST_Ausfuehrungen", Waehle(T_Pac_View_ALU_XListen::ID_LISTE, L"2001"));
    ASSERT_TRUE(Seite()->Get<T_PushButton>(20)->Click());
    Modal().AnswerDialog(L"TST_Ausfuehrungen", Waehle(T_Pac_View_ALU_XListen::ID_LISTE, L"2002"));
    ASSERT_TRUE(Seite()->Get<T_PushButton>(49)->Click());
    Modal().AnswerDialog(L"TST_InnenliegendeSprosse", Waehle(1, L"IS-GOLD", 1));
    ASSERT_TRUE(Seite()->Get<T_PushButton>(E::ID_SPROSSE5)->Click());
    EXPECT_EQ(Seite()->Get<T_PushButton>(20)->GetText(), L"2001 | Weiß");
    EXPECT_EQ(Seite()->Get<T_PushButton>(E::ID_SPROSSE5)->GetText(), L"IS-GOLD");
    EXPECT_TRUE(Seite()->IsContentChanged());
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto e = Gespeichert(s1, a1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetAussen0(), a2001);
    EXPECT_EQ(e->GetFalz12(), a2002);
    EXPECT_EQ(e->GetAussen13(), a2002) << "a position the page does not show is kept";
    EXPECT_EQ(e->GetSprosseTyp5(), L"7");
    EXPECT_EQ(e->GetSprosseTyp5Bez(), L"IS-GOLD");

    // A new reference is written when its dialog is confirmed.
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) {
        return w.Find<T_PushButton>(D::ID_HERSTELLER)->Click() && w.Find<T_PushButton>(D::ID_KASTEN)->Click();
    });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_HERSTELLER", Waehle(1, L"ROLLO-A"));
    Modal().AnswerDialog(L"ALU_ROLLLADEN_AUSFUEHRUNG", Waehle(1, L"KA-2"));
    // ROLLO-A has a reference already: refused; the entry keeps its two.
    Modal().AnswerMessage(L"ALU_MSG_VERWEISTAB_HERSTELLER_AVAILABLE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-B", L"RB-1", L"KB-1", L"KB-1"}, {L"ROLLO-A", L"RA-1", L"KA-1", L"KA-1"}}));
    EXPECT_EQ(Modell().GetVerweistabelleRollladenListe().Count(), 2);

    // The refused and cancelled new reference left the references as the page read them: the
    // page holds no change and leaving it asks nothing.
    EXPECT_FALSE(Seite()->IsContentChanged());
    // The entry of the other finish has none: the first one is stored with the entry.
    ASSERT_TRUE(Explorer()->GibAktuelleListView()->SelectRows({Explorer()->GibAktuelleListView()->FindRowById(a1002)}));
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) {
        return w.Find<T_PushButton>(D::ID_HERSTELLER)->Click() && w.Find<T_PushButton>(D::ID_FUEHRUNG)->Click();
    });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_HERSTELLER", Waehle(1, L"ROLLO-B"));
    Modal().AnswerDialog(L"ALU_ROLLLADEN_AUSFUEHRUNG", Waehle(1, L"RB-1"));
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto neu = Gespeichert(s1, a1002);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Verweise(neu->GetID()), (V{{L"ROLLO-B", L"RB-1", L"", L""}}));
    EXPECT_EQ(Seite()->GetListe()->GetRow(0).GetColumnText(1), L"Führung B");
}

// In glass-product mode a muntin takes a system colour and the muntin inside the glass its
// outside and inside texts; outside that mode those texts are written empty.
TEST_F(ReferenceTable, GlassProductModeTakesSystemColoursForMuntins) {
    T_TSTUserSettings::GetUserSettings().SetGlasprodukt(true);
    T_VelmarBO_SystemFarbe farbe;
    farbe.Rec().SetKurzBez(L"SF-SILBER");
    farbe.Rec().SetLangBez(L"Systemfarbe silber");
    Insert(farbe);
    Start();
    Exklusiv();
    Oeffne(L"1001");
    Modal().AnswerDialog(L"TST_SYSTEMFARBEN", Waehle(1, L"SF-SILBER"));
    ASSERT_TRUE(Seite()->Get<T_PushButton>(E::ID_SPROSSE6)->Click());
    EXPECT_EQ(Seite()->Get<T_PushButton>(E::ID_SPROSSE6)->GetText(), L"SF-SILBER");
    ASSERT_TRUE(Seite()->Get<T_Edit>(E::ID_SPROSSE6_AUSSEN)->Type(L"außen silber"));
    ASSERT_TRUE(Seite()->Get<T_Edit>(E::ID_SPROSSE6_INNEN)->Type(L"innen weiß"));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto e = Gespeichert(s1, a1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetSprosseTyp6(), L"SF-SILBER");
    EXPECT_EQ(e->GetSprosseTyp6Bez(), L"SF-SILBER");
    EXPECT_EQ(e->GetSprosseTyp6Aussen(), L"außen silber");
    EXPECT_EQ(e->GetSprosseTyp6Innen(), L"innen weiß");
    // Outside the mode the page shows the designation and writes the two texts empty.
    T_TSTUserSettings::GetUserSettings().SetGlasprodukt(false);
    Seite()->Reload();
    EXPECT_EQ(Seite()->Get<T_PushButton>(E::ID_SPROSSE6)->GetText(), L"SF-SILBER");
    Modal().AnswerDialog(L"TST_Ausfuehrungen", Waehle(T_Pac_View_ALU_XListen::ID_LISTE, L"2001"));
    ASSERT_TRUE(Seite()->Get<T_PushButton>(31)->Click());
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    e = Gespeichert(s1, a1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetInnen0(), a2001);
    EXPECT_EQ(e->GetSprosseTyp6Aussen(), L"");
    EXPECT_EQ(e->GetSprosseTyp6Innen(), L"");
}

// The commands on the references find them by key: after the user sorted list 59, edit and
// delete work on the row the user chose, not on the one at its place in the entry's list.
TEST_F(ReferenceTable, ReferencesStayRightWhenTheListIsSorted) {
    Start();
    Exklusiv();
    Oeffne(L"1001");
    T_ListView* l = Seite()->GetListe();
    ASSERT_TRUE(l->ClickColumnHeader(0));
    ASSERT_EQ(l->GetRow(0).GetColumnText(0), L"ROLLO-A");
    ASSERT_TRUE(l->SelectRows({0}));
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(D::ID_HERSTELLER)->GetText(), L"ROLLO-A");
        return w.Find<T_PushButton>(D::ID_KASTEN)->Click();
    });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_AUSFUEHRUNG", Waehle(1, L"KA-2"));
    ASSERT_TRUE(Exec(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-B", L"RB-1", L"KB-1", L"KB-1"}, {L"ROLLO-A", L"RA-1", L"KA-2", L"KA-1"}}));
    // Delete the row the user sees first (ROLLO-A); it goes with the page's save.
    ASSERT_TRUE(l->ClickColumnHeader(0));
    const int a = l->FindRowByText(0, L"ROLLO-A");
    ASSERT_TRUE(l->SelectRows({a}));
    ASSERT_TRUE(Exec(1201));
    ASSERT_EQ(l->GetRowCount(), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"ROLLO-B");
    EXPECT_EQ(Verweise(eintrag).size(), 2u) << "nothing is written before the page is saved";
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-B", L"RB-1", L"KB-1", L"KB-1"}}));
}

// The reference dialog writes its own change at once and nothing of the page's: a reference
// deleted on the page stays stored until the page is saved, and rejecting the page brings it back.
TEST_F(ReferenceTable, TheReferenceDialogWritesNoneOfThePagesUnsavedDeletions) {
    Start();
    Exklusiv();
    Oeffne(L"1001");
    T_ListView* l = Seite()->GetListe();
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"ROLLO-A")}));
    ASSERT_TRUE(Exec(1201));
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"ROLLO-B")}));
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) { return w.Find<T_PushButton>(D::ID_KASTEN)->Click(); });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_AUSFUEHRUNG", Waehle(1, L"KB-1"));
    ASSERT_TRUE(Exec(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-B", L"RB-1", L"KB-1", L"KB-1"}, {L"ROLLO-A", L"RA-1", L"KA-1", L"KA-1"}}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    EXPECT_EQ(l->GetRowCount(), 2);
    EXPECT_EQ(Verweise(eintrag).size(), 2u);
}

// Refused input shows its message and changes nothing; cancelling restores an edited reference.
TEST_F(ReferenceTable, RefusedInputShowsItsMessageAndChangesNothing) {
    Start();
    Exklusiv();
    Oeffne(L"1001");
    // No maker: refused, then cancelled: no row is added.
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) {
        // A finish needs a maker first: no chooser opens.
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_FUEHRUNG)->Click());
        return true;
    });
    Modal().AnswerMessage(L"ALU_MSG_VERWEISTAB_HERSTELLER_EMPTY", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modell().GetVerweistabelleRollladenListe().Count(), 2);
    // Editing ROLLO-B into ROLLO-A is refused; cancelling then gives ROLLO-B its values back.
    T_ListView* l = Seite()->GetListe();
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"ROLLO-B")}));
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) { return w.Find<T_PushButton>(D::ID_HERSTELLER)->Click(); });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_HERSTELLER", Waehle(1, L"ROLLO-A"));
    Modal().AnswerMessage(L"ALU_MSG_VERWEISTAB_HERSTELLER_AVAILABLE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Exec(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modell().GetVerweistabelleRollladenListe().At(0)->GetHersteller(), L"ROLLO-B");
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-B", L"RB-1", L"KB-1", L"KB-1"}, {L"ROLLO-A", L"RA-1", L"KA-1", L"KA-1"}}));
}

// Without the exclusive access nothing is written: the page's commands that write are off, the
// reference dialog still opens for reading and its confirmation is refused and said, and the
// model refuses a write however it is asked.
TEST_F(ReferenceTable, EveryWriteIsRefusedWithoutTheExclusiveAccess) {
    Start();
    Oeffne(L"1001");
    EXPECT_FALSE(Enabled(1200));
    ASSERT_TRUE(Seite()->GetListe()->SelectRows({0}));
    EXPECT_FALSE(Enabled(1201));
    EXPECT_TRUE(Enabled(1202));
    EXPECT_FALSE(Seite()->Get<T_PushButton>(20)->AcceptsInput());
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_PushButton>(D::ID_HERSTELLER)->AcceptsInput());
        return true;
    });
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_ROLLLADENVERWEISE", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Exec(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_FALSE(Modal().Messages().empty());
    EXPECT_EQ(Modal().Messages().back().captionKey, L"ALU_ROLLLADENVERWEISE");
    T_Pac_Model_ALU_SerVerweisTabelle& m = Modell();
    m.SetAusfIDAussen(0, a2001);
    m.GetVerweistabelleRollladenListe().RemoveAll();
    EXPECT_FALSE(m.UpdateSerienVerweisTabelle());
    EXPECT_TRUE(m.GetErrors().HasErrors());
    auto e = Gespeichert(s1, a1001);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetAussen0(), T_ID());
    EXPECT_EQ(Verweise(eintrag).size(), 2u);
}

// A load request on a series without finishes reports that there are no entries.
TEST_F(ReferenceTable, AnEmptyListSendsNoEntries) {
    Start(false);
    T_Error err;
    int64_t n = 0;
    ASSERT_TRUE(T_RecordStore::DeleteWhereAs<T_Velmar_AusfuehrungTab>(WorkSpace(), {{"Tabellenart", 1}}, n, err));
    Click(69);
    EXPECT_EQ(Liste()->GetListe()->GetRowCount(), 0);
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    TakeMainCodes();
    MainModel().SetChanged(L"VWAKTUAL");
    EXPECT_TRUE(Modal().AllAnswered());
    auto codes = TakeMainCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), L"520"), codes.end());
}

// The series copy takes the finish reference table with its roller-shutter references along.
TEST_F(ReferenceTable, TheSeriesCopyTakesTheReferenceTableAlong) {
    Start();
    Exklusiv();
    T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(61, L"MUSTERBAU", L"P1", L"S1"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
    Modal().AnswerDialog(L"TST_Serien_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->Type(L"S1-KOPIE"); });
    Tree()->GetTreeView()->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    auto kopie = T_RecordStore::SelectAs<T_Velmar_SerienAllg>(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"S1-KOPIE")}}, {}, err);
    ASSERT_EQ(kopie.size(), 1u);
    auto e = Gespeichert(kopie.front()->GetID(), a1001);
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->GetID(), eintrag);
    EXPECT_EQ(e->GetAussen13(), a2002);
    EXPECT_EQ(Verweise(e->GetID()), Verweise(eintrag));
    EXPECT_EQ(Verweise(eintrag).size(), 2u);
}

}  // namespace

// ---- the colour tools of the list (1242, 1243)

namespace {

using F = T_Pac_View_ALU_FarbZuordnungAendern;

class ReferenceTableColours : public ReferenceTable {
protected:
    // The list of S1 with the rows of those finish numbers selected.
    void Waehle(std::initializer_list<const wchar_t*> nummern) {
        Click(69);
        T_ListView* l = Liste()->GetListe();
        std::vector<int> rows;
        for (const wchar_t* n : nummern) rows.push_back(l->FindRowByText(0, n));
        ASSERT_TRUE(l->SelectRows(rows));
        l->SetFocus();
    }
    bool Enabled(int id) {
        Liste()->GetListe()->SetFocus();
        return TGetCommandManager().IsCommandEnabled(id);
    }
    bool Exec(int id) {
        Liste()->GetListe()->SetFocus();
        return TGetCommandManager().ExecuteCommand(id);
    }
    // The user picks a colour range and ticks sides (the presets of the range cleared first).
    static bool Bereich(T_DialogWindow& w, int bereich, std::initializer_list<int> seiten = {}) {
        if (!w.Find<T_ComboBox>(F::ID_BEREICH)->Choose(bereich)) return false;
        for (int id : {F::ID_AUSSEN, F::ID_INNEN, F::ID_FALZ})
            if (w.Find<T_CheckBox>(id)->IsChecked() && !w.Find<T_CheckBox>(id)->Check(false)) return false;
        for (int id : seiten)
            if (!w.Find<T_CheckBox>(id)->Check(true)) return false;
        return true;
    }
    static std::function<bool(T_DialogWindow&)> Zeile(const T_LStringW& text, int liste = T_Pac_View_ALU_XListen::ID_LISTE) {
        return [liste, text](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(liste);
            return l && l->SelectRows({l->FindRowByText(0, text)});
        };
    }
};

TEST_F(ReferenceTableColours, TheToolsNeedASelectedRow) {
    Start();
    Click(69);
    ASSERT_TRUE(Liste()->GetListe()->SelectRows({}));
    EXPECT_FALSE(Enabled(1242));
    EXPECT_FALSE(Enabled(1243));
    Waehle({L"1001"});
    EXPECT_TRUE(Enabled(1242));
    EXPECT_TRUE(Enabled(1243));
}

// One finish on the outside of range 0 for two selected finishes: the stored entry keeps what the
// change does not touch, the other finish's entry is made.
TEST_F(ReferenceTableColours, TheColourAssignmentChangesEverySelectedEntry) {
    Start();
    Exklusiv();
    Waehle({L"1001", L"1002"});
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow& w) {
        return Bereich(w, 0, {F::ID_AUSSEN}) && w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->Click() &&
               w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->GetText() == L"Weiß";
    });
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLE_1-FARBIG", Zeile(L"2001"));
    Modal().AnswerMessage(L"FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Exec(1242));
    EXPECT_TRUE(Modal().AllAnswered());
    auto e1 = Gespeichert(s1, a1001), e2 = Gespeichert(s1, a1002);
    ASSERT_NE(e1, nullptr);
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e1->GetAussen0(), a2001);
    EXPECT_EQ(e1->GetInnen0(), T_ID());
    EXPECT_EQ(e1->GetAussen13(), a2002);
    EXPECT_EQ(Verweise(eintrag).size(), 2u);
    EXPECT_EQ(e2->GetAussen0(), a2001);
    EXPECT_EQ(Gespeichert(s2, a1001), nullptr) << "another series is not touched";
}

// The presets of the ranges, then the refusals in their order.
TEST_F(ReferenceTableColours, TheRangesPresetTheSidesAndTheDialogRefusesWhatIsMissing) {
    Start();
    Exklusiv();
    Waehle({L"1001"});
    struct Fall {
        int bereich;
        std::array<int, 3> seiten;  // outside, inside, rebate: 0 free, 1 locked, 2 free and ticked
    };
    const std::vector<Fall> faelle = {{0, {0, 0, 0}},  {6, {2, 1, 1}},  {7, {1, 1, 2}},  {9, {2, 1, 1}}, {10, {0, 1, 0}},
                                      {11, {1, 2, 1}}, {12, {1, 0, 0}}, {13, {2, 1, 1}}, {14, {2, 1, 1}}, {4, {0, 0, 0}}};
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [&faelle](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ComboBox>(F::ID_BEREICH)->GetCurrentData(), 0);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.bereich);
            EXPECT_TRUE(w.Find<T_ComboBox>(F::ID_BEREICH)->Choose(f.bereich));
            const std::array<int, 3> ids{F::ID_AUSSEN, F::ID_INNEN, F::ID_FALZ};
            for (size_t i = 0; i < ids.size(); ++i) {
                auto* b = w.Find<T_CheckBox>(ids[i]);
                EXPECT_EQ(b->AcceptsInput(), f.seiten[i] != 1) << i;
                EXPECT_EQ(b->IsChecked(), f.seiten[i] == 2) << i;
            }
        }
        return true;  // no finish chosen
    });
    Modal().AnswerMessage(L"TST_FEHL_EINGABE_AUSFUEHRUNG", T_MessageBox::ResOk);
    // Range 9 presets the outside; unticked it has no side.
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN",
                         [](T_DialogWindow& w) { return Bereich(w, 9) && w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->Click(); });
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLE_1-FARBIG", Zeile(L"2002"));
    Modal().AnswerMessage(L"TST_FEHL_EINGABE_ZUORDNUNG", T_MessageBox::ResOk);
    // Another range empties the finish: it must be chosen again.
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow& w) {
        return Bereich(w, 11) && w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->GetText().empty();
    });
    Modal().AnswerMessage(L"TST_FEHL_EINGABE_AUSFUEHRUNG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Exec(1242));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(s1, a1001)->GetAussen9(), T_ID());
}

// Every range but the roller-shutter finishes and the muntin colours changes only the sides
// ticked: with none ticked the change would do nothing, so it is refused and never said done.
TEST_F(ReferenceTableColours, ARangeOfSidesWithNoSideTickedIsRefused) {
    Start();
    Exklusiv();
    Waehle({L"1001"});
    const auto vorher = Gespeichert(s1, a1001);
    ASSERT_NE(vorher, nullptr);
    struct Fall {
        int bereich;
        const wchar_t* waehler;
        const wchar_t* zeile;
    };
    for (const Fall& f : {Fall{8, L"TST_AUSFUEHRUNGSTABELLE_2-FARBIG", L"1002"}, Fall{10, L"TST_AUSFUEHRUNGSTABELLE_2-FARBIG", L"1002"},
                          Fall{14, L"TST_AUSFUEHRUNGSTABELLE_1-FARBIG", L"2002"}}) {
        SCOPED_TRACE(f.bereich);
        Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [&f](T_DialogWindow& w) {
            return Bereich(w, f.bereich) && w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->Click() &&
                   !w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->GetText().empty();
        });
        Modal().AnswerDialog(f.waehler, Zeile(f.zeile));
        Modal().AnswerMessage(L"TST_FEHL_EINGABE_ZUORDNUNG", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Exec(1242));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    for (const auto& m : Modal().Messages()) EXPECT_NE(m.textKey, L"FERTIG");
    const auto nachher = Gespeichert(s1, a1001);
    ASSERT_NE(nachher, nullptr);
    for (int i = 0; i < vorher->GetFieldCount(); ++i) EXPECT_TRUE(vorher->Get(i) == nachher->Get(i)) << vorher->Def().fields[i].column;
}

// A failure in the second entry's write leaves the first as it was: nothing is said done.
TEST_F(ReferenceTableColours, AFailedWriteLeavesEveryEntryAsItWas) {
    Start();
    Exklusiv();
    Waehle({L"1001", L"1002"});
    std::unique_ptr<T_InjectedFault> fehler;
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [&](T_DialogWindow& w) {
        if (!Bereich(w, 0, {F::ID_INNEN}) || !w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->Click()) return false;
        fehler = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::FullDisk(2));
        return true;
    });
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLE_1-FARBIG", Zeile(L"2001"));
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Exec(1242));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_TRUE(fehler && fehler->Fired());
    fehler.reset();
    for (const auto& m : Modal().Messages()) EXPECT_NE(m.textKey, L"FERTIG");
    EXPECT_EQ(Gespeichert(s1, a1001)->GetInnen0(), T_ID());
    EXPECT_EQ(Gespeichert(s1, a1002), nullptr);
}

// Box finishes come from the roller-shutter catalogue by code, into every reference of the
// entry; colour-neutral "000" is refused and not taken.
TEST_F(ReferenceTableColours, BoxFinishesGoIntoEveryReferenceAndColourNeutralIsRefused) {
    Start();
    Hersteller(L"ROLLO-C", {{L"K", L"000", L"farbneutral"}});
    Exklusiv();
    Waehle({L"1001"});
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow& w) {
        return Bereich(w, 12) && w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->Click() &&
               w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->GetText().empty();
    });
    Modal().AnswerDialog(L"TST_AusfRolladenkastenprofile", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_AusfuehrungRolladen::ID_LISTE);
        // The no-entry row first, then the box finishes only.
        EXPECT_EQ(l->GetRow(0).GetColumnText(0), TGetResource().GetText(L"TST_KeinEintrag"));
        EXPECT_EQ(l->FindRowByText(0, L"RA-1"), -1);
        return l->SelectRows({l->FindRowByText(0, L"000")});
    });
    Modal().AnswerMessage(L"TST_Farbneutral_nichterlaubt", T_MessageBox::ResOk);
    Modal().AnswerMessage(L"TST_FEHL_EINGABE_AUSFUEHRUNG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow& w) {
        return w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->Click() && w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->GetText() == L"Kasten A grau";
    });
    Modal().AnswerDialog(L"TST_AusfRolladenkastenprofile", Zeile(L"KA-2", T_Pac_View_ALU_AusfuehrungRolladen::ID_LISTE));
    Modal().AnswerMessage(L"FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Exec(1242));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-B", L"RB-1", L"KA-2", L"KB-1"}, {L"ROLLO-A", L"RA-1", L"KA-2", L"KA-1"}}));
}

// The selected finishes' entries take over another series' entries of the same finishes; with
// no series chosen the dialog stays open and changes nothing.
TEST_F(ReferenceTableColours, TheTakeOverCopiesTheOtherSeriesEntries) {
    Start();
    T_VelmarBO_SerVerweisTabelle e;
    e.Rec().SetSerie(s2);
    e.Rec().SetAusf(a1001);
    e.Rec().SetInnen3(a2001);
    e.Rec().SetSprosseTyp6(L"IS-GOLD");
    const T_ID quelle = Insert(e);
    T_VelmarBO_VerweistabelleRollladen r;
    r.Rec().SetVerweis(quelle);
    r.Rec().SetHersteller(L"ROLLO-A");
    r.Rec().SetKasten(L"KA-2");
    Insert(r);
    Exklusiv();
    Waehle({L"1001"});
    Modal().AnswerDialog(L"TST_VERWTAB_UEBERNEHMEN", [](T_DialogWindow&) { return true; });
    Modal().AnswerDialog(L"TST_VERWTAB_UEBERNEHMEN", [](T_DialogWindow& w) {
        return w.Find<T_PushButton>(T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen::ID_SERIE)->Click();
    });
    Modal().AnswerDialog(L"TST_Serie", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        EXPECT_EQ(l->FindRowByText(0, L"S1"), -1) << "the active series itself is not offered";
        return l->SelectRows({l->FindRowByText(0, L"S2")});
    });
    Modal().AnswerMessage(L"FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Exec(1243));
    EXPECT_TRUE(Modal().AllAnswered());
    auto neu = Gespeichert(s1, a1001);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetInnen3(), a2001);
    EXPECT_EQ(neu->GetAussen13(), T_ID());
    EXPECT_EQ(neu->GetSprosseTyp6(), L"IS-GOLD");
    EXPECT_EQ(Verweise(eintrag), (V{{L"ROLLO-A", L"", L"KA-2", L""}}));
}

// Without the exclusive access the dialogs write nothing.
TEST_F(ReferenceTableColours, WithoutTheAccessNothingIsWritten) {
    Start();
    Waehle({L"1001"});
    Modal().AnswerDialog(L"TST_FARBEN_AENDERN", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_PushButton>(F::ID_AUSFUEHRUNG)->AcceptsInput());
        return false;
    });
    ASSERT_TRUE(Exec(1242));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Pac_Model_ALU_SerVerweisTabelle& m = Modell();
    m.SetProfilGrID(gruppe);
    m.SetSerienID(s1);
    EXPECT_FALSE(m.EintraegeAendern({a1001}, [this](T_Pac_Model_ALU_SerVerweisTabelle& x) {
        return x.ZuordnungAendern(0, 1, 1, 1, a2001, L"2001");
    }));
    EXPECT_EQ(Gespeichert(s1, a1001)->GetAussen0(), T_ID());
}

}  // namespace

#include "module/glazing/Verglasungstabellen.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/choosers/XListen.h"
#include "module/glazing/VerglTabDatenAendern.h"
#include "module/shell/LibraryProxies.h"
#include "module/glazing/VerglTab.h"
#include "module/glazing/VerglTabTree.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/Resource.h"
#include <map>
#include <optional>
#include <set>

namespace {

using Strings = std::vector<T_LStringW>;
using Row = T_Velmar_VglasTab;

// MUSTERBAU, group P1: glazing beads, seals, a rebate profile and an insulation; the table T1
// with the variants A and B; two identifier texts; a profile of another group with a short name
// P1 has too.
class Glazing : public ModuleTest {
protected:
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID Profil(const T_ID& gruppe, const T_LStringW& kurz) {
        T_VelmarBO_ProfileAllg p;
        p.Rec().SetProfilgruppe(gruppe);
        p.Rec().SetKurzbezeichnung(kurz);
        p.Rec().SetBezeichnung(L"Profil " + kurz);
        p.Rec().SetProfilArt(2);
        p.Rec().SetAktiv(1);
        return Insert(p);
    }
    T_ID Zeile(const T_ID& variante, double dicke, const T_ID& glasleiste = {}) {
        T_VelmarBO_VglasTab z;
        z.Rec().SetProfilgruppe(p1);
        z.Rec().SetVglasTabAllg(t1);
        z.Rec().SetVariante(variante);
        z.Rec().SetGlasdicke(dicke);
        z.Rec().SetGlasleisteInn(glasleiste);
        return Insert(z);
    }
    void Start() {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        T_ID hersteller = Insert(h);
        for (auto [name, id] : {std::pair{L"P1", &p1}, std::pair{L"P2", &p2}}) {
            T_VelmarBO_Profilgruppen g;
            g.Rec().SetHersteller(hersteller);
            g.Rec().SetKurzbezeichnung(name);
            g.Rec().SetAktiv(1);
            *id = Insert(g);
        }
        for (const wchar_t* k : {L"GL-10", L"GL-20", L"DI-1", L"DI-2", L"GF-1", L"DA-1"}) ids[k] = Profil(p1, k);
        ids[L"FREMD"] = Profil(p2, L"FREMD");
        T_VelmarBO_VglasTabAllg t;
        t.Rec().SetProfilgruppe(p1);
        t.Rec().SetKurzbezeichnung(L"T1");
        t.Rec().SetAktiv(1);
        t1 = Insert(t);
        for (auto [name, id] : {std::pair{L"A", &a}, std::pair{L"B", &b}}) {
            T_VelmarBO_VglasVarAllg v;
            v.Rec().SetProfilgruppe(p1);
            v.Rec().SetKurzbezeichnung(name);
            v.Rec().SetAktiv(1);
            *id = Insert(v);
        }
        int nr = 0;
        for (const wchar_t* text : {L"Kennung eins", L"Kennung zwei"}) {
            T_VelmarBO_TextVerglasungskennung k;
            k.Rec().SetProfilgruppe(p1);
            k.Rec().SetNummer(++nr);
            k.Rec().SetKennung(T_LStringW::Number(static_cast<long long>(nr)));
            k.Rec().SetText(text);
            kennungen.push_back(Insert(k));
        }
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    T_Pac_Model_ALU_VerglTab& Rows() { return *TGetUcServer().Get<T_Uc_ALU_VerglTab>()->GetModel(); }
    std::map<double, Row> Gespeichert(const T_ID& variante) {
        std::map<double, Row> out;
        T_Error err;
        for (auto& r : T_RecordStore::SelectAs<Row>(WorkSpace(), {{"VglasTabAllg", t1}, {"Variante", variante}}, {}, err))
            out[r->GetGlasdicke()] = *r;
        return out;
    }
    // Runs the row dialog as the rows page does; act fills it as the user would.
    bool RowDialog(double dicke, bool neu, bool dupl, std::function<bool(T_DialogWindow&)> act, const wchar_t* key,
                   const std::function<void()>& danach = {}) {
        Modal().AnswerDialog(key, std::move(act));
        if (danach) danach();
        T_Pac_ALU_VglasProfile dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1, t1, a, dicke, neu, dupl);
        return dlg.Start();
    }
    T_ID p1, p2, t1, a, b;
    std::vector<T_ID> kennungen;
    std::map<std::wstring, T_ID> ids;
};

// Rows of the variants A, A, B, A give the nodes A, B, A: a run of rows of one variant is one node.
TEST_F(Glazing, EachRunOfRowsOfOneVariantIsOneNode) {
    Start();
    Zeile(a, 4);
    Zeile(a, 8);
    Zeile(b, 4);
    Zeile(a, 12);
    Strings namen;
    for (const auto& k : Rows().GetListeAllerZugeordnetenVarianten(p1, t1)) namen.push_back(k.kurzbez);
    EXPECT_EQ(namen, (Strings{L"A", L"B", L"A"}));
}

// New, edit and duplicate through the dialog as the user fills it; a thickness not above 0 or one
// the variant has already is refused with its message and writes nothing.
TEST_F(Glazing, RowsAreCreatedEditedAndDuplicatedAndABadThicknessIsRefused) {
    Start();
    Exklusiv();
    const T_ID gl10 = ids[L"GL-10"];
    Zeile(a, 4, gl10);
    // New: 8 mm with the second identifier.
    EXPECT_TRUE(RowDialog(0, true, false, [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_ALU_VglasProfile::ID_DICKE)->Type(L"8,0") && w.Find<T_ComboBox>(T_Pac_ALU_VglasProfile::ID_KENNUNG)->Choose(2);
    }, L"TST_VerglasungsProfile_Anlegen"));
    auto rows = Gespeichert(a);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[8.0].GetVerglasungskennung(), kennungen[1]);
    // Edit: the 4 mm row becomes 6 mm and keeps its bead.
    EXPECT_TRUE(RowDialog(4, false, false, [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_VglasProfile::ID_DICKE)->Type(L"6"); },
                          L"TST_VerglasungsProfile_Bearbeiten"));
    rows = Gespeichert(a);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.count(6.0), 1u);
    EXPECT_EQ(rows[6.0].GetGlasleisteInn(), gl10);
    // Duplicate: a new row from the 6 mm one.
    EXPECT_TRUE(RowDialog(6, false, true, [](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_VglasProfile::ID_DICKE)->Type(L"10"); },
                          L"TST_VerglasungsProfile_Bearbeiten"));
    rows = Gespeichert(a);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[10.0].GetGlasleisteInn(), gl10);
    EXPECT_EQ(rows[6.0].GetGlasleisteInn(), gl10);

    // The field takes no text but a number from 0 to 999.9: other input is refused as it is typed
    // (the dialog then cancelled), a number the write refuses on OK (the dialog stays).
    struct Fall { const wchar_t* dicke; const wchar_t* meldung; bool beimTippen = false; };
    const Fall faelle[] = {{L"0", L"TST_MSG_GlasDickeGroesserNull"}, {L"-2", L"TST_EINGABE_UNGUELTIG", true},
                           {L"abc", L"TST_EINGABE_UNGUELTIG", true}, {L"10,0", L"TST_MSG_Glasdicke_vorhanden"},
                           {L"8", L"TST_MSG_Glasdicke_vorhanden"}};
    const std::string vorher = DatabaseContent(WorkSpace());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(T_LStringW(f.dicke).ToUtf8());
        EXPECT_FALSE(RowDialog(
            0, true, false, [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_Pac_ALU_VglasProfile::ID_DICKE)->Type(f.dicke); },
            L"TST_VerglasungsProfile_Anlegen", [&] {
                Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
                if (!f.beimTippen) Modal().AnswerDialog(L"TST_VerglasungsProfile_Anlegen", [](T_DialogWindow&) { return false; });
            }));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
}

// A new row opens empty with the no-entry text on every profile button; a duplicate brings the
// profiles but no thickness; a thickness above 999.9 mm is refused as it is typed and writes
// nothing.
TEST_F(Glazing, TheRowDialogOpensAsItsModeSaysAndKeepsTheThicknessInRange) {
    Start();
    Exklusiv();
    Zeile(a, 4, ids[L"GL-10"]);
    const T_LStringW kein = TGetResource().GetText(L"TST_KeinEintrag");
    using D = T_Pac_ALU_VglasProfile;
    const int knoepfe[] = {D::ID_GLASLEISTE_INN, D::ID_DICHTUNG_INN, D::ID_GLASLEISTE_AUS, D::ID_DICHTUNG_AUS, D::ID_GLASFALZ, D::ID_DAEMMUNG};
    EXPECT_FALSE(RowDialog(0, true, false, [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(D::ID_DICKE)->GetText(), T_LStringW());
        for (int k : knoepfe) EXPECT_EQ(w.Find<T_PushButton>(k)->GetText(), kein) << k;
        return false;
    }, L"TST_VerglasungsProfile_Anlegen"));
    EXPECT_FALSE(RowDialog(4, false, true, [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(D::ID_DICKE)->GetText(), T_LStringW()) << "a duplicate's thickness is its own";
        EXPECT_EQ(w.Find<T_PushButton>(D::ID_GLASLEISTE_INN)->GetText(), T_LStringW(L"GL-10"));
        EXPECT_EQ(w.Find<T_PushButton>(D::ID_DICHTUNG_INN)->GetText(), kein);
        return false;
    }, L"TST_VerglasungsProfile_Bearbeiten"));
    const std::string vorher = DatabaseContent(WorkSpace());
    EXPECT_FALSE(RowDialog(
        0, true, false, [](T_DialogWindow& w) { return w.Find<T_Edit>(D::ID_DICKE)->Type(L"1500"); }, L"TST_VerglasungsProfile_Anlegen", [&] {
            Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        }));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_TRUE(RowDialog(0, true, false, [](T_DialogWindow& w) { return w.Find<T_Edit>(D::ID_DICKE)->Type(L"999,9"); },
                          L"TST_VerglasungsProfile_Anlegen"));
    EXPECT_EQ(Gespeichert(a).count(999.9), 1u);
}

// Without the exclusive access nothing is written, not even through the model.
TEST_F(Glazing, RowsAndGeneralDataNeedTheExclusiveAccess) {
    Start();
    Rows().Init();
    Rows().SetProfilgruppenID(p1);
    Rows().SetVglasTabAllg(t1);
    Rows().SetVariante(a);
    Rows().SetGlasdicke(5);
    EXPECT_FALSE(Rows().InsertData());
    EXPECT_TRUE(Rows().GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    auto* vuc = TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>();
    auto& v = *vuc->GetModel();
    v.Init();
    v.SetProfilgruppenID(p1);
    v.SetKurzbez(L"A");
    v.SetTabelle();
    v.SetBezeichnung(L"geändert");
    EXPECT_FALSE(v.UpdateData());
    EXPECT_TRUE(v.GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_TRUE(Gespeichert(a).empty());
}

// Creating a table: a short name missing or taken (any case) is refused and writes nothing.
TEST_F(Glazing, ATableNameMissingOrTakenChangesNothing) {
    Start();
    Exklusiv();
    const std::string vorher = DatabaseContent(WorkSpace());
    struct Fall { const wchar_t* name; const wchar_t* meldung; };
    for (const Fall& f : {Fall{L"  ", L"TST_MSG_Kurzbez_Fehlt"}, Fall{L"t1", L"TST_MSG_VTab_vorhanden"}}) {
        Modal().AnswerDialog(L"TST_VERGLTABALLG_ANLEGEN", [&](T_DialogWindow& w) { return w.Find<T_Edit>(1)->Type(f.name); });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_VERGLTABALLG_ANLEGEN", [](T_DialogWindow&) { return false; });
        T_Pac_ALU_VerglTabAllgAnlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VERGLTABALLG_ANLEGEN"), main.get(), p1);
        EXPECT_FALSE(dlg.Start());
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
    Modal().AnswerDialog(L"TST_VERGLTABALLG_ANLEGEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(1)->Type(L"T2"); });
    T_Pac_ALU_VerglTabAllgAnlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VERGLTABALLG_ANLEGEN"), main.get(), p1);
    EXPECT_TRUE(dlg.Start());
    EXPECT_EQ(dlg.GetNewKurzbez(), T_LStringW(L"T2"));
}

// Deleting a table takes its rows along; the save-as copies them; a variant's save-as copies the
// rows of the table to the other variant.
TEST_F(Glazing, DeleteTakesTheRowsAndSaveAsCopiesThem) {
    Start();
    Exklusiv();
    Zeile(a, 4, ids[L"GL-10"]);
    Zeile(a, 8);
    auto* tuc = TGetUcServer().Get<T_Uc_ALU_VerglTabAllg>();
    auto& m = *tuc->GetModel();
    m.Init();
    m.SetProfilgruppenID(p1);
    m.SetKurzbez(L"T1");
    m.SetTabelle();
    EXPECT_FALSE(m.SaveAs(L"t1"));
    EXPECT_TRUE(m.GetErrors().ContainsKey(L"TST_MSG_VTab_vorhanden"));
    ASSERT_TRUE(m.SaveAs(L"T1-KOPIE"));
    const T_ID kopie = Rows().GetVglasTabID(p1, L"T1-KOPIE");
    ASSERT_TRUE(kopie.IsValid());
    EXPECT_EQ(Rows().Get_View_VerglTabListeNachProfilgruppeVglasTabUndVariante(p1, kopie, a, 1).size(), 2u);

    ASSERT_TRUE(Rows().VerglasungsVarianteSpeichernUnter(p1, t1, a, b));
    EXPECT_EQ(Gespeichert(b).size(), 2u);
    EXPECT_FALSE(Rows().VerglasungsVarianteSpeichernUnter(p1, t1, a, b)) << "b is assigned already";

    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    ASSERT_TRUE(uc->DeleteVerglTabAllg(t1));
    int64_t n = -1;
    T_Error err;
    ASSERT_TRUE(T_RecordStore::CountAs<Row>(WorkSpace(), {{"VglasTabAllg", t1}}, n, err));
    EXPECT_EQ(n, 0) << "no row of a deleted table is left behind";
    ASSERT_TRUE(T_RecordStore::CountAs<Row>(WorkSpace(), {{"Profilgruppe", p1}}, n, err));
    EXPECT_EQ(n, 2) << "only the copy's rows are left in the group";
    EXPECT_EQ(Rows().Get_View_VerglTabListeNachProfilgruppeVglasTabUndVariante(p1, kopie, a, 1).size(), 2u);
}

// A delete that fails takes nothing: the table and its rows stay together.
TEST_F(Glazing, AFailedTableDeleteLeavesTableAndRows) {
    Start();
    Exklusiv();
    Zeile(a, 4);
    Zeile(b, 8);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] { return uc->DeleteVerglTabAllg(t1); }));
}

class GlazingBulk : public Glazing {
protected:
    void FuenfZeilen() {
        for (double d : {4.0, 6.0, 8.0, 10.0, 12.0}) zeilen.push_back(Zeile(a, d, ids[L"GL-10"]));
        T_Error err;
        for (const T_ID& id : zeilen) {
            auto z = T_RecordStore::LoadAs<Row>(WorkSpace(), id, err);
            z->SetDichtungInn(ids[L"DI-1"]);
            z->SetVerglasungskennung(kennungen[0]);
            T_RecordStore::Update(WorkSpace(), *z, err);
        }
    }
    T_SList<T_ID> Liste() const { return T_SList<T_ID>(zeilen.begin(), zeilen.end()); }
    std::vector<T_ID> zeilen;
};

// The seven choices: a value is written, an empty one clears the field, an unticked one is left.
TEST_F(GlazingBulk, EachChoiceWritesClearsOrLeavesItsField) {
    Start();
    Exklusiv();
    FuenfZeilen();
    using W = T_ALU_VerglTabDatenAendern;
    struct Fall { int wahl; const wchar_t* kurz; T_FieldOf<Row> feld; };
    const Fall faelle[] = {
        {W::GlasleisteInn, L"GL-20", Row::F_GlasleisteInn}, {W::DichtungInn, L"DI-2", Row::F_DichtungInn},
        {W::GlasleisteAus, L"GL-10", Row::F_GlasleisteAus}, {W::DichtungAus, L"DI-1", Row::F_DichtungAus},
        {W::Glasfalzleiste, L"GF-1", Row::F_Glasfalzleiste}, {W::Glasfalzdaemmung, L"DA-1", Row::F_Glasfalzdaemmung},
    };
    const T_SList<T_ID> liste = Liste();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wahl);
        for (bool leer : {false, true}) {
            W::Auswahl aw;
            aw.aendern[f.wahl] = true;
            aw.kurzbez[f.wahl] = leer ? T_LStringW() : T_LStringW(f.kurz);
            // An unticked choice's value is never used.
            aw.kurzbez[(f.wahl + 1) % 6] = L"GL-20";
            T_JobResult res;
            ASSERT_TRUE(W(aw, &liste).VerglTabDatenAendern(&WorkSpace(), &res));
            for (auto& [dicke, z] : Gespeichert(a)) {
                EXPECT_EQ(std::get<T_ID>(z.Get(f.feld)), leer ? T_ID() : ids[f.kurz]) << dicke;
                if (f.wahl != W::GlasleisteInn) {
                    EXPECT_EQ(z.GetGlasleisteInn(), ids[L"GL-10"]);
                }
                if (f.wahl != W::DichtungInn) {
                    EXPECT_EQ(z.GetDichtungInn(), ids[L"DI-1"]);
                }
                EXPECT_EQ(z.GetVerglasungskennung(), kennungen[0]);
            }
            // Put the start back for the next case.
            W::Auswahl zurueck;
            zurueck.aendern[W::GlasleisteInn] = zurueck.aendern[W::DichtungInn] = true;
            zurueck.kurzbez[W::GlasleisteInn] = L"GL-10";
            zurueck.kurzbez[W::DichtungInn] = L"DI-1";
            ASSERT_TRUE(W(zurueck, &liste).VerglTabDatenAendern(&WorkSpace()));
        }
    }
    // The identifier: a key sets it, the invalid key clears it.
    for (const T_ID& k : {kennungen[1], T_ID()}) {
        W::Auswahl aw;
        aw.aendern[W::Verglasungskennung] = true;
        aw.kennung = k;
        T_JobResult res;
        ASSERT_TRUE(W(aw, &liste).VerglTabDatenAendern(&WorkSpace(), &res));
        for (auto& [dicke, z] : Gespeichert(a)) EXPECT_EQ(z.GetVerglasungskennung(), k) << dicke;
        ASSERT_FALSE(res.logFile.empty());
        EXPECT_NE(res.logFile.ToUtf8().find("VELMAR_verglasungstabellen_aendern"), std::string::npos);
    }
}

// A failed write of the five rows, a cancel, a short name of another group or no profile,
// and a row that is gone: all five rows stay as they were.
TEST_F(GlazingBulk, AFailureACancelOrABadInputLeavesAllFiveRows) {
    Start();
    Exklusiv();
    FuenfZeilen();
    using W = T_ALU_VerglTabDatenAendern;
    W::Auswahl aw;
    aw.aendern[W::GlasleisteInn] = true;
    aw.kurzbez[W::GlasleisteInn] = L"GL-20";
    const T_SList<T_ID> liste = Liste();
    // The run writes the rows of one group in one statement, nothing before: the first write is theirs.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(1), [&] { return W(aw, &liste).VerglTabDatenAendern(&WorkSpace()); }));
    Modal().AbortProgress();
    const std::string vorher = DatabaseContent(WorkSpace());
    T_JobResult res;
    EXPECT_FALSE(W(aw, &liste).VerglTabDatenAendern(&WorkSpace(), &res));
    EXPECT_TRUE(res.cancelled);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    for (const wchar_t* kurz : {L"FREMD", L"GIBTSNICHT"}) {
        W::Auswahl falsch = aw;
        falsch.kurzbez[W::GlasleisteInn] = kurz;
        T_JobResult r;
        EXPECT_FALSE(W(falsch, &liste).VerglTabDatenAendern(&WorkSpace(), &r));
        EXPECT_TRUE(r.errors.ContainsKey(L"TST_MSG_PROFIL_NICHT_IN_GRUPPE"));
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
    T_SList<T_ID> mitFehlender = liste;
    mitFehlender.push_back(T_ID(987654321));
    T_JobResult r;
    EXPECT_FALSE(W(aw, &mitFehlender).VerglTabDatenAendern(&WorkSpace(), &r));
    EXPECT_TRUE(r.errors.ContainsKey(L"TST_MSG_VGLASZEILE_FEHLT"));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] { return W(aw, &liste).VerglTabDatenAendern(&WorkSpace()); }));
}

// The log escapes what the user named: a table short name with markup stays text.
TEST_F(GlazingBulk, TheLogEscapesNames) {
    Start();
    Exklusiv();
    FuenfZeilen();
    T_Error err;
    auto t = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err);
    t->SetKurzbezeichnung(L"<b>T1</b>");
    ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *t, err));
    using W = T_ALU_VerglTabDatenAendern;
    W::Auswahl aw;
    aw.aendern[W::DichtungAus] = true;
    const T_SList<T_ID> liste = Liste();
    T_JobResult res;
    ASSERT_TRUE(W(aw, &liste).VerglTabDatenAendern(&WorkSpace(), &res));
    const std::string html = T_BackgroundJobRunner::LogToHtml(res.lines);
    EXPECT_EQ(html.find("<b>T1"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;T1"), std::string::npos);
}

// A changed row's log line names table, variant and thickness with the unit, then says so.
TEST_F(GlazingBulk, TheLogLineOfARowCarriesTheUnit) {
    Start();
    Exklusiv();
    FuenfZeilen();
    using W = T_ALU_VerglTabDatenAendern;
    W::Auswahl aw;
    aw.aendern[W::DichtungAus] = true;
    const T_SList<T_ID> liste = Liste();
    T_JobResult res;
    ASSERT_TRUE(W(aw, &liste).VerglTabDatenAendern(&WorkSpace(), &res));
    const T_LStringW erwartet = L"T1/A/" + ALU_Verglasung::Dicke(4) + L"mm" + TGetResource().GetText(L"TST_DATEN_GEAENDERT");
    bool gefunden = false;
    for (const auto& l : res.lines) gefunden = gefunden || l.text == erwartet;
    EXPECT_TRUE(gefunden) << erwartet.ToUtf8();
}

// The lists of the tree's glazing nodes show the group's tables and variants.
TEST_F(Glazing, TheListPagesShowTheGroupsTablesAndVariants) {
    Start();
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    if (!tree->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    struct Fall { int kind; const wchar_t* klasse; Strings zeilen; };
    for (const Fall& f : {Fall{40, L"T_Pac_ALU_ListeVglastabelle", {L"T1"}}, Fall{39, L"T_Pac_ALU_ListeVglasvar", {L"A", L"B"}}}) {
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(f.kind, L"MUSTERBAU", L"P1", {}));
        ASSERT_NE(item, nullptr) << f.kind;
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        T_ALU_ListPageView* page = nullptr;
        for (auto& c : main->GetSubPacs())
            if (c->ClassName() == f.klasse) page = dynamic_cast<T_ALU_ListPageView*>(c->GetViewBasis());
        ASSERT_NE(page, nullptr);
        Strings texte;
        for (int r = 0; r < page->GetListe()->GetRowCount(); ++r) texte.push_back(page->GetListe()->GetRow(r).GetColumnText(0));
        EXPECT_EQ(texte, f.zeilen);
    }
}

// Both lists show short name, active, designation and online field; print texts from the
// designations need the exclusive access and a selected row, ask first and write the
// designation into the program language's print text of each selected record only; save as
// stays off in the table list.
TEST_F(Glazing, TheListsShowFourColumnsAndMakePrintTextsFromTheDesignations) {
    Start();
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    if (!tree->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    {
        T_Error err;
        auto t = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err);
        t->SetBezeichnung(L"Tabelle eins");
        t->SetOnline(L"web-t1");
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *t, err));
        for (const T_ID& v : {a, b}) {
            auto r = T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(WorkSpace(), v, err);
            r->SetBezeichnung(v == a ? L"Variante A" : L"Variante B");
            ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *r, err));
        }
    }
    auto druckText = [&](auto rec) {
        T_MultiLanguageRTFText text(2);
        text.SetFromMultiLanguageText(rec->GetDruckText());
        return text.GetText(TGetSettings().GetLanguage());
    };
    struct Fall { int kind; const wchar_t* klasse; Strings erste; };
    for (const Fall& f : {Fall{40, L"T_Pac_ALU_ListeVglastabelle", {L"T1", T_TSTFormatFactory::GibAktivText(1), L"Tabelle eins", L"web-t1"}},
                          Fall{39, L"T_Pac_ALU_ListeVglasvar", {L"A", T_TSTFormatFactory::GibAktivText(1), L"Variante A", L""}}}) {
        SCOPED_TRACE(f.kind);
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(f.kind, L"MUSTERBAU", L"P1", {}));
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        T_ALU_ListPageView* page = nullptr;
        for (auto& c : main->GetSubPacs())
            if (c->ClassName() == f.klasse) page = dynamic_cast<T_ALU_ListPageView*>(c->GetViewBasis());
        ASSERT_NE(page, nullptr);
        T_ListView* liste = page->GetListe();
        Strings kopf;
        for (const auto& c : liste->GetColumns()) kopf.push_back(c.caption);
        EXPECT_EQ(kopf, (Strings{TGetResource().GetText(L"TST_Kurzbezeichnung"), TGetResource().GetText(L"TST_Aktiv"),
                                 TGetResource().GetText(L"TST_Bezeichnung"), TGetResource().GetText(L"TST_Onlinefeld")}));
        EXPECT_EQ(liste->GetRow(0).texts, f.erste);
        ASSERT_NE(page->Get<T_PushButton>(T_ALU_ListPageView::ID_DRUCKTEXTE), nullptr) << "the print-text button";

        liste->SetSelection({0});
        if (f.kind == 40) {
            EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1247)) << "no exclusive access";
            Exklusiv();
        }
        EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1247));
        if (f.kind == 40) {
            EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1212)) << "save as stays off in the table list";
        }
        // No: nothing is written.
        Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", T_MessageBox::ResNo);
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1247));
        T_Error err;
        if (f.kind == 40) {
            EXPECT_EQ(druckText(T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err)), T_LStringW());
        }
        Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", T_MessageBox::ResYes);
        Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1247));
        EXPECT_TRUE(Modal().AllAnswered());
        if (f.kind == 40) {
            EXPECT_EQ(druckText(T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err)), T_LStringW(L"Tabelle eins"));
        } else {
            EXPECT_EQ(druckText(T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(WorkSpace(), a, err)), T_LStringW(L"Variante A"));
            EXPECT_EQ(druckText(T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(WorkSpace(), b, err)), T_LStringW()) << "not selected";
        }
    }
}

// Opening a table with no table in the list says there are none and shows the folder page.
TEST_F(Glazing, OpeningFromAnEmptyTableListSaysThereAreNone) {
    Start();
    Exklusiv();
    T_Error err;
    ASSERT_TRUE(ALU_Verglasung::LoescheTabelle(WorkSpace(), t1, err));
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    if (!tree->GetTreeView()->IsShown()) {
        ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
    }
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(tree->FindeKnoten(ALU_ExpListItemData(40, L"MUSTERBAU", L"P1", {}))));
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    TGetUcServer().Get<T_Uc_ALU_Pexum>()->GetModel()->SetChanged(new IMvcMsg(L"104"));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(main->GetView()->GetTabContainer()->GetActiveTab(), 1);
}

}  // namespace

namespace {

// The dialog as the rows page starts it: nothing ticked is refused with its message and changes
// nothing; a ticked field without a value is cleared in every chosen row.
TEST_F(GlazingBulk, TheDialogRefusesNothingTickedAndClearsATickedEmptyField) {
    Start();
    Exklusiv();
    FuenfZeilen();
    const T_SList<T_ID> liste = Liste();
    const wchar_t* key = L"TST_VERGLTABELLEN_DATEN_AENDERN";
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(key, [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_KEINE_DATEN_ZUAENDERN", T_MessageBox::ResOk);
    Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_CheckBox>(T_Pac_ALU_VerglTabDatenAendern::ID_DICHTUNG_INN)->Check(true); });
    T_Pac_ALU_VerglTabDatenAendern dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), liste, p1);
    ASSERT_TRUE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    for (auto& [dicke, z] : Gespeichert(a)) {
        EXPECT_EQ(z.GetDichtungInn(), T_ID()) << dicke;
        EXPECT_EQ(z.GetGlasleisteInn(), ids[L"GL-10"]) << dicke;
    }
    EXPECT_NE(DatabaseContent(WorkSpace()), vorher);
}

}  // namespace


namespace {

// The rows page on "2": rows by thickness (the assignment row of thickness 0 is not listed, an
// empty field shows no entry); the thickness header flips the order; delete asks, and "no" keeps
// every row.
TEST_F(Glazing, TheRowsPageListsDeletesAndAsksFirst) {
    Start();
    Exklusiv();
    Zeile(a, 0);
    Zeile(a, 8, ids[L"GL-10"]);
    Zeile(a, 4);
    Zeile(b, 6);
    T_Pac_ALU_VerglTab* pac = nullptr;
    for (auto& c : main->GetSubPacs())
        if (c->ClassName() == L"T_Pac_ALU_VerglTab") pac = dynamic_cast<T_Pac_ALU_VerglTab*>(c.get());
    ASSERT_NE(pac, nullptr);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    uc->SetProfilgruppenID(p1);
    uc->SetVglasTabAllg(t1);
    uc->SetVariante(a);
    uc->SetGlasDicke(0);
    Rows().SetChanged(L"2");
    T_Pac_View_ALU_VerglTab* page = pac->GetView();
    ASSERT_NE(page, nullptr);
    T_ListView* list = page->GetListe();
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetRow(0).GetColumnText(0), ALU_Verglasung::Dicke(4));
    EXPECT_EQ(list->GetRow(0).GetColumnText(1), TGetResource().GetText(L"TST_KeinEintrag"));
    EXPECT_EQ(list->GetRow(1).GetColumnText(1), T_LStringW(L"GL-10"));
    EXPECT_EQ(page->Get<T_Edit>(1)->GetText(), T_LStringW(L"T1"));
    EXPECT_EQ(page->Get<T_Edit>(3)->GetText(), T_LStringW(L"A"));

    // The tree shows panel 6000 when a variant node is chosen; here the page is shown by hand.
    for (T_Widget* w = list; w; w = w->GetParent()) w->SetVisible(true);
    list->SetFocus();
    list->SetSelection({0, 1});
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1202)) << "edit needs exactly one row";
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1246));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    TGetCommandManager().ExecuteCommand(1207);
    EXPECT_EQ(Gespeichert(a).size(), 3u);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    TGetCommandManager().ExecuteCommand(1207);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(a).size(), 1u) << "the assignment row stays";
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(Gespeichert(b).size(), 1u);
}

}  // namespace

namespace {
// The group P1 with the series S-70 (sash systems F-70, F-70B), S-80 (F-80) and S-90 (none).
class GlazingActivation : public Glazing {
protected:
    void Serien() {
        for (auto [serie, fluegel] : {std::pair<const wchar_t*, std::vector<const wchar_t*>>{L"S-70", {L"F-70", L"F-70B"}},
                                      std::pair<const wchar_t*, std::vector<const wchar_t*>>{L"S-80", {L"F-80"}},
                                      std::pair<const wchar_t*, std::vector<const wchar_t*>>{L"S-90", {}}}) {
            T_VelmarBO_SerienAllg s;
            s.Rec().SetProfilgruppe(p1);
            s.Rec().SetKurzbezeichnung(serie);
            const T_ID id = Insert(s);
            for (const wchar_t* f : fluegel) {
                T_VelmarBO_SerFlg flg;
                flg.Rec().SetSerie(id);
                flg.Rec().SetKurzbezeichnung(f);
                serFlg[f] = Insert(flg);
            }
        }
    }
    // The new variant's permission per sash system.
    std::map<std::wstring, int> Zulassungen(const T_LStringW& variante) {
        std::map<std::wstring, int> out;
        T_Error err;
        auto v = T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(WorkSpace(), {{"Kurzbezeichnung", variante}}, {}, err);
        if (v.empty()) return out;
        for (auto& z : T_RecordStore::SelectAs<T_Velmar_SerFlgZulVglasvar>(WorkSpace(), {{T_Velmar_SerFlgZulVglasvar::F_Vglasvar, v.front()->GetID()}}, {}, err))
            for (const auto& [name, id] : serFlg)
                if (id == z->GetSerFlg()) out[name] = z->GetAktiv();
        return out;
    }
    // aktivieren: how the user answers the activation that follows (none: not expected).
    bool NeueVariante(const wchar_t* kurz, std::function<bool(T_DialogWindow&)> aktivieren = {}) {
        const wchar_t* key = L"TST_VERGLVARIANTE_ANLEGEN";
        Modal().AnswerDialog(key, [kurz](T_DialogWindow& w) { return w.Find<T_Edit>(1)->Type(kurz); });
        if (aktivieren) Modal().AnswerDialog(L"TST_VglVar_Aktivieren", std::move(aktivieren));
        T_Pac_ALU_VerglVariantenAllg dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), main.get(), p1, T_LStringW());
        return dlg.Start();
    }
    std::map<std::wstring, T_ID> serFlg;
};
}  // namespace

// A new glazing variant is recorded in every sash system of the group's series: granted
// without construction safety, not yet granted with it, and then granted in the sash systems of
// the series the user leaves ticked.
TEST_F(GlazingActivation, ANewVariantIsRecordedInEverySashSystemAndGrantedInTheTickedSeries) {
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
    Start();
    Serien();
    Exklusiv();
    ASSERT_TRUE(NeueVariante(L"C"));
    EXPECT_TRUE(Modal().AllAnswered()) << "no activation without construction safety";
    EXPECT_EQ(Zulassungen(L"C"), (std::map<std::wstring, int>{{L"F-70", 1}, {L"F-70B", 1}, {L"F-80", 1}}));

    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    ASSERT_TRUE(NeueVariante(L"D", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(2);
        Strings serien;
        for (int r = 0; r < l->GetRowCount(); ++r) {
            serien.push_back(l->GetRow(r).GetColumnText(0));
            EXPECT_TRUE(l->GetRow(r).checked);
        }
        EXPECT_EQ(serien, (Strings{L"S-70", L"S-80", L"S-90"}));
        EXPECT_TRUE(l->CheckRow(1, false));
        // A message of the shared model meanwhile does not tick the series again.
        TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>()->GetModel()->SetChanged(L"2");
        EXPECT_FALSE(l->GetRow(1).checked);
        return true;
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zulassungen(L"D"), (std::map<std::wstring, int>{{L"F-70", 1}, {L"F-70B", 1}, {L"F-80", 0}}));

    // Cancelled: every permission stays not granted.
    ASSERT_TRUE(NeueVariante(L"E", [](T_DialogWindow&) { return false; }));
    EXPECT_EQ(Zulassungen(L"E"), (std::map<std::wstring, int>{{L"F-70", 0}, {L"F-70B", 0}, {L"F-80", 0}}));
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
}

// The variant and its permission rows are one write: a failure on a permission row leaves
// neither.
TEST_F(GlazingActivation, AFailedPermissionRowLeavesNoVariant) {
    Start();
    Serien();
    Exklusiv();
    auto& m = *TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>()->GetModel();
    m.Init();
    m.SetProfilgruppenID(p1);
    m.SetKurzbezeichnung(L"C");
    m.SetNew(true);
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(3), [&] {
        return m.InsertData([](IWorkSpace& w, const T_Velmar_VglasVarAllg& rec, T_Error& e) {
            return ALU_Verglasung::VerglasungVarianteInFlgSystemeAnlegen(w, rec, 1, e);
        });
    }));
}

// The activation writes its grants in one transaction: a failure on the second sash system
// grants none, and the dialog stays open with the reason.
TEST_F(GlazingActivation, AFailedGrantGrantsNone) {
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    Start();
    Serien();
    Exklusiv();
    ASSERT_TRUE(NeueVariante(L"C", [](T_DialogWindow&) { return false; }));
    auto& m = *TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>()->GetModel();
    std::vector<T_ID> alle;
    for (const auto& s : m.GetListeAllerSerien(p1)) alle.push_back(s->GetKid());
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] { return m.VerglasungVarianteInFlgSystemeUpdaten(alle, m.GetID()); }));
    EXPECT_EQ(Zulassungen(L"C"), (std::map<std::wstring, int>{{L"F-70", 0}, {L"F-70B", 0}, {L"F-80", 0}}));
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
}

namespace {
// The glazing-table tree of P1 as the user reaches it: the group chosen, the tree built on
// "7100" and its page shown.
class GlazingTree : public Glazing {
protected:
    void Baum() {
        Start();
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        if (!tree->GetTreeView()->IsShown()) {
            ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
        }
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(40, L"MUSTERBAU", L"P1", {}));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        ASSERT_NE(main->FindSubPac<T_Pac_ALU_VerglTabTree>(), nullptr);
    }
    void Neu() {
        Rows().SetChanged(L"7100");
        for (T_Widget* w = View()->GetAktiveTreeView(); w; w = w->GetParent()) w->SetVisible(true);
    }
    T_Pac_View_ALU_VerglTabTree* View() { return main->FindSubPac<T_Pac_ALU_VerglTabTree>()->GetView(); }
    T_TreeView* TreeView() { return View()->GetAktiveTreeView(); }
    T_TreeItem* Oben() { return TreeView()->GetRoots().front().get(); }
    T_TreeItem* Knoten(const T_LStringW& tabelle, const T_LStringW& variante = {}) {
        for (const auto& t : Oben()->GetChildren())
            if (t->GetText() == tabelle) {
                if (variante.empty()) return t.get();
                for (const auto& v : t->GetChildren())
                    if (v->GetText() == variante) return v.get();
            }
        return nullptr;
    }
    Strings Kinder(const T_TreeItem* item) {
        Strings out;
        for (const auto& c : item->GetChildren()) out.push_back(c->GetText());
        return out;
    }
    bool Klick(T_TreeItem* item) { return item && TreeView()->SelectItem(item); }
    bool Befehl(T_TreeItem* item, int id) {
        EXPECT_TRUE(Klick(item));
        return TGetCommandManager().ExecuteCommand(id);
    }
    static bool Sichtbar(int panel) {
        T_Widget* scroll = TGetMainWindow().GetClientPanel()->FindById(100);
        T_Widget* p = scroll ? scroll->FindById(panel) : nullptr;
        return p && p->IsVisible();
    }
    int Tabellen() {
        int64_t n = 0;
        T_Error err;
        EXPECT_TRUE(T_RecordStore::CountAs<T_Velmar_VglasTabAllg>(WorkSpace(), {{"Profilgruppe", p1}}, n, err));
        return static_cast<int>(n);
    }
};
}  // namespace

// Rows of the variants A, A, B, A give the nodes A, B, A under the table; a click on the table
// shows the general page, on a variant the rows page with that variant's rows.
TEST_F(GlazingTree, NodesFollowTheRunsOfRowsAndClicksSwitchThePages) {
    Baum();
    Zeile(a, 4);
    Zeile(a, 8);
    Zeile(b, 4);
    Zeile(a, 12);
    Neu();
    ASSERT_EQ(TreeView()->GetRoots().size(), 1u);
    EXPECT_EQ(Kinder(Oben()), (Strings{L"T1"}));
    EXPECT_EQ(Kinder(Knoten(L"T1")), (Strings{L"A", L"B", L"A"}));
    ASSERT_TRUE(Klick(Knoten(L"T1")));
    EXPECT_EQ(View()->GetMerkerAuswahl(), 1);
    EXPECT_TRUE(Sichtbar(5900));
    ASSERT_TRUE(Klick(Knoten(L"T1", L"B")));
    EXPECT_FALSE(Sichtbar(5900));
    EXPECT_TRUE(Sichtbar(6000));
    EXPECT_EQ(Rows().GetVariante(), b);
    EXPECT_EQ(Rows().GetVglasTabAllg(), t1);
    auto* rows = main->FindSubPac<T_Pac_ALU_VerglTab>()->GetView()->GetListe();
    ASSERT_EQ(rows->GetRowCount(), 1);
    EXPECT_EQ(rows->GetRow(0).GetColumnText(0), ALU_Verglasung::Dicke(4));
    ASSERT_TRUE(Klick(Oben()));
    EXPECT_FALSE(Sichtbar(6000));
    EXPECT_FALSE(Sichtbar(5900));
}

// Opening the detail page hands the tree the table of the one selected row: the tree selects
// and opens its top; with several rows selected no table is meant and nothing is selected.
TEST_F(GlazingTree, OpeningHandsTheTreeTheOneSelectedTable) {
    Baum();
    T_VelmarBO_VglasTabAllg t;
    t.Rec().SetProfilgruppe(p1);
    t.Rec().SetKurzbezeichnung(L"T2");
    t.Rec().SetAktiv(1);
    const T_ID t2 = Insert(t);
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(tree->FindeKnoten(ALU_ExpListItemData(40, L"MUSTERBAU", L"P1", {}))));
    T_ALU_ListPageView* page = nullptr;
    for (auto& c : main->GetSubPacs())
        if (c->ClassName() == L"T_Pac_ALU_ListeVglastabelle") page = dynamic_cast<T_ALU_ListPageView*>(c->GetViewBasis());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetListe()->GetRowCount(), 2);
    struct Fall { std::vector<int> zeilen; T_ID tabelle; bool oben; };
    for (const Fall& f : {Fall{{1}, t2, true}, Fall{{0, 1}, T_ID(), false}}) {
        TreeView()->SetSelected(nullptr);
        ASSERT_TRUE(page->GetListe()->SelectRows(f.zeilen));
        TGetUcServer().Get<T_Uc_ALU_Pexum>()->GetModel()->SetChanged(new IMvcMsg(L"104"));
        EXPECT_EQ(Rows().GetKIDSelektierteVerglTabelle(), f.tabelle) << f.zeilen.size();
        EXPECT_EQ(TreeView()->GetSelected() == Oben(), f.oben) << f.zeilen.size();
        EXPECT_EQ(Kinder(Oben()), (Strings{L"T1", L"T2"}));
    }
}

// The thickness header sorts by thickness, descending then ascending again; other headers
// leave the rows as they were.
TEST_F(GlazingTree, TheThicknessHeaderSortsByThickness) {
    Baum();
    for (double d : {4.0, 8.0, 12.0, 24.0}) Zeile(a, d);
    Neu();
    ASSERT_TRUE(Klick(Knoten(L"T1", L"A")));
    T_ListView* rows = main->FindSubPac<T_Pac_ALU_VerglTab>()->GetView()->GetListe();
    auto dicken = [rows] {
        Strings out;
        for (int r = 0; r < rows->GetRowCount(); ++r) out.push_back(rows->GetRow(r).GetColumnText(0));
        return out;
    };
    using ALU_Verglasung::Dicke;
    const Strings auf{Dicke(4), Dicke(8), Dicke(12), Dicke(24)}, ab{Dicke(24), Dicke(12), Dicke(8), Dicke(4)};
    EXPECT_EQ(dicken(), auf);
    ASSERT_TRUE(rows->ClickColumnHeader(0));
    EXPECT_EQ(dicken(), ab);
    EXPECT_FALSE(rows->IsSortAscending());
    ASSERT_TRUE(rows->ClickColumnHeader(1));
    EXPECT_EQ(dicken(), ab) << "another header changes nothing";
    ASSERT_TRUE(rows->ClickColumnHeader(0));
    EXPECT_EQ(dicken(), auf);
    EXPECT_TRUE(rows->IsSortAscending());
    EXPECT_EQ(rows->GetSortColumn(), 0);
}

// From the context menu: a table is created under the top node (a taken or missing name is
// refused and changes nothing), a variant assigned to it, saved as, removed, and the table
// deleted with its rows; without the exclusive access nothing is enabled.
TEST_F(GlazingTree, TheContextMenuCreatesAssignsSavesRemovesAndDeletes) {
    Baum();
    Zeile(a, 4);
    Neu();
    ASSERT_TRUE(Klick(Oben()));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1200)) << "no exclusive access";
    Exklusiv();
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1200));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1201)) << "the top node is not deleted";
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1245)) << "no take-over here";
    const wchar_t* anlegen = L"TST_Verglasungstabelle_Anlegen";
    for (auto [name, meldung] : {std::pair{L"t1", L"TST_MSG_VTab_vorhanden"}, std::pair{L"  ", L"TST_MSG_Kurzbez_Fehlt"}}) {
        const T_LStringW eingabe = name;
        Modal().AnswerDialog(anlegen, [eingabe](T_DialogWindow& w) { return w.Find<T_Edit>(1)->Type(eingabe); });
        Modal().AnswerMessage(meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(anlegen, [](T_DialogWindow&) { return false; });
        EXPECT_TRUE(Befehl(Oben(), 1200));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Tabellen(), 1);
        EXPECT_EQ(Kinder(Oben()), (Strings{L"T1"}));
    }
    Modal().AnswerDialog(anlegen, [](T_DialogWindow& w) { return w.Find<T_Edit>(1)->Type(L"T2"); });
    EXPECT_TRUE(Befehl(Oben(), 1200));
    EXPECT_EQ(Kinder(Oben()), (Strings{L"T1", L"T2"}));
    EXPECT_EQ(Tabellen(), 2);

    // Assign B to T2: the table node's new command.
    Modal().AnswerDialog(L"TST_Verglasungsvariante_Zuordnen", [](T_DialogWindow& w) { return w.Find<T_ComboBox>(6)->Choose(1); });
    EXPECT_TRUE(Befehl(Knoten(L"T2"), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Kinder(Knoten(L"T2")), (Strings{L"B"}));

    // Removing A from T1 takes its rows, not the variant.
    Modal().AnswerMessage(L"TST_MSG_VerglVarianteEntfernen", T_MessageBox::ResYes);
    EXPECT_TRUE(Befehl(Knoten(L"T1", L"A"), 1201));
    EXPECT_TRUE(Gespeichert(a).empty());
    EXPECT_TRUE(Kinder(Knoten(L"T1")).empty());
    EXPECT_TRUE(TGetUcServer().Get<T_Uc_ALU_VerglVariantenAllg>()->GibKurzbezVerglVariantenAllg(a) == L"A");

    // Deleting T2 asks first; no keeps it.
    Modal().AnswerMessage(L"TST_MSG_VerglTabelle_Loeschen", T_MessageBox::ResNo);
    EXPECT_TRUE(Befehl(Knoten(L"T2"), 1201));
    EXPECT_EQ(Tabellen(), 2);
    Modal().AnswerMessage(L"TST_MSG_VerglTabelle_Loeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(Befehl(Knoten(L"T2"), 1201));
    EXPECT_EQ(Tabellen(), 1);
    EXPECT_EQ(Kinder(Oben()), (Strings{L"T1"}));
    EXPECT_TRUE(Modal().AllAnswered());
}

// A table delete that fails keeps the table, its rows and its node, and says why.
// The assignment shows the table and offers the group's active variants only; nothing chosen
// and a variant the table has are refused with their messages and the dialog stays open.
TEST_F(GlazingTree, TheAssignmentOffersActiveVariantsAndRefusesNoneAndTakenOnes) {
    Baum();
    Zeile(a, 4);
    {
        T_VelmarBO_VglasVarAllg v;
        v.Rec().SetProfilgruppe(p1);
        v.Rec().SetKurzbezeichnung(L"PASSIV");
        v.Rec().SetAktiv(0);
        Insert(v);
        T_Error err;
        auto t = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err);
        t->SetBezeichnung(L"Tabelle eins");
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *t, err));
    }
    Neu();
    Exklusiv();
    const wchar_t* key = L"TST_Verglasungsvariante_Zuordnen";
    Modal().AnswerDialog(key, [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_ALU_VerglVarZuordnen::ID_TABELLE)->GetText(), T_LStringW(L"T1"));
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_ALU_VerglVarZuordnen::ID_BEZEICHNUNG)->GetText(), T_LStringW(L"Tabelle eins"));
        T_ComboBox* combo = w.Find<T_ComboBox>(T_Pac_ALU_VerglVarZuordnen::ID_VARIANTE);
        Strings angeboten;
        for (const auto& e : combo->GetEntries()) angeboten.push_back(e.text);
        EXPECT_EQ(angeboten, (Strings{L"A", L"B"})) << "no passive variant";
        return true;
    });
    Modal().AnswerMessage(L"TST_VGLVAR_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_ComboBox>(T_Pac_ALU_VerglVarZuordnen::ID_VARIANTE)->Choose(0); });
    Modal().AnswerMessage(L"TST_MSG_VVAR_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(key, [](T_DialogWindow&) { return false; });
    const std::string vorher = DatabaseContent(WorkSpace());
    Befehl(Knoten(L"T1"), 1200);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(Kinder(Knoten(L"T1")), (Strings{L"A"}));
    // The model refuses a passive variant named to it.
    Rows().SetProfilgruppenID(p1);
    Rows().SetVglasTabAllg(t1);
    Rows().SetVariantenKurzbez(L"PASSIV");
    EXPECT_FALSE(Rows().VarianteZuordnen());
    ASSERT_TRUE(Rows().GetErrors().HasErrors());
    EXPECT_EQ(Rows().GetErrors().GetEntries().front().text, T_LStringW(L"TST_VGLVAR_FEHLT"));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

TEST_F(GlazingTree, AFailedTableDeleteKeepsTheNode) {
    Baum();
    Zeile(a, 4);
    Zeile(b, 6);
    Neu();
    Exklusiv();
    Modal().AnswerMessage(L"TST_MSG_VerglTabelle_Loeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    {
        T_InjectedFault fehler(WorkSpace(), T_Fault::FullDisk(1));
        EXPECT_TRUE(Befehl(Knoten(L"T1"), 1201));
        EXPECT_TRUE(fehler.Fired());
    }
    EXPECT_EQ(Tabellen(), 1);
    EXPECT_EQ(Gespeichert(a).size(), 1u);
    EXPECT_EQ(Kinder(Oben()), (Strings{L"T1"}));
    EXPECT_EQ(Kinder(Knoten(L"T1")), (Strings{L"A", L"B"}));
}

// Save-as of a table from its node: the copy with its rows appears in the rebuilt tree.
TEST_F(GlazingTree, SaveAsOfATableRebuildsTheTree) {
    Baum();
    Zeile(a, 4);
    Neu();
    Exklusiv();
    Modal().AnswerDialog(L"TST_VERGLASUNGSTABELLE_SPEICHERN_UNTER", [](T_DialogWindow& w) { return w.Find<T_Edit>(1)->Type(L"T1-KOPIE"); });
    EXPECT_TRUE(Befehl(Knoten(L"T1"), 1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Kinder(Oben()), (Strings{L"T1", L"T1-KOPIE"}));
    EXPECT_EQ(Kinder(Knoten(L"T1-KOPIE")), (Strings{L"A"}));
}

// Save-as of a variant from its node: the target comes from the chooser of active variants; the
// no-entry row and a variant the table has are refused and the dialog stays open; the copy of
// the rows appears under the target's node.
TEST_F(GlazingTree, SaveAsOfAVariantTakesTheTargetFromTheChooser) {
    Baum();
    Zeile(a, 4);
    Zeile(a, 8);
    Neu();
    Exklusiv();
    const wchar_t* key = L"TST_VERGLASUNGSVARIANTE_SPEICHERN_UNTER";
    // Each round: the dialog's button opens the chooser, the user picks a row and confirms.
    auto runde = [&](int zeile) {
        Modal().AnswerDialog(key, [](T_DialogWindow& w) { return w.Find<T_PushButton>(T_Pac_ALU_VglVarSaveAs::ID_ZIEL)->Click(); });
        Modal().AnswerDialog(L"TST_VERGLASUNGSVARIANTEN", [zeile](T_DialogWindow& c) {
            T_ListView* l = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            return l && l->SelectRows({zeile});
        });
    };
    runde(1);  // A: the table has it
    Modal().AnswerMessage(L"TST_MSG_VVAR_VORHANDEN", T_MessageBox::ResOk);
    runde(0);  // no entry
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    runde(2);  // B
    EXPECT_TRUE(Befehl(Knoten(L"T1", L"A"), 1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(b).size(), 2u);
    EXPECT_EQ(Kinder(Knoten(L"T1")), (Strings{L"A", L"B"}));
}

namespace {
// A supplier's table LT in group P2 with rows of its variant "a" (A's short name in another case);
// its profiles and identifier are P2's, under short names and a number P1 has too.
class GlazingTakeOver : public GlazingTree {
protected:
    void Lieferant() {
        T_VelmarBO_VglasTabAllg t;
        t.Rec().SetProfilgruppe(p2);
        t.Rec().SetKurzbezeichnung(L"LT");
        lt = Insert(t);
        T_VelmarBO_VglasVarAllg v;
        v.Rec().SetProfilgruppe(p2);
        v.Rec().SetKurzbezeichnung(L"a");
        va = Insert(v);
        T_VelmarBO_TextVerglasungskennung k;
        k.Rec().SetProfilgruppe(p2);
        k.Rec().SetNummer(2);
        k.Rec().SetText(L"Fremde Kennung");
        const T_ID k2 = Insert(k);
        const T_ID gl = Profil(p2, L"gl-10"), di = Profil(p2, L"DI-1");
        Quellzeile(0, {}, {}, {});
        Quellzeile(4, gl, {}, k2);
        Quellzeile(8, {}, di, {});
    }
    void Quellzeile(double dicke, const T_ID& glasleiste, const T_ID& dichtung, const T_ID& kennung) {
        T_VelmarBO_VglasTab z;
        z.Rec().SetProfilgruppe(p2);
        z.Rec().SetVglasTabAllg(lt);
        z.Rec().SetVariante(va);
        z.Rec().SetGlasdicke(dicke);
        z.Rec().SetGlasleisteInn(glasleiste);
        z.Rec().SetDichtungInn(dichtung);
        z.Rec().SetVerglasungskennung(kennung);
        Insert(z);
    }
    void Waehle(int zeile) {
        Modal().AnswerDialog(L"TST_VERGLTAB_UEBERNEHMEN", [zeile](T_DialogWindow& w) { return w.Find<T_ListView>(1)->SelectRows({zeile}); });
    }
    std::set<double> Dicken(const T_ID& variante) {
        std::set<double> out;
        for (const auto& [d, z] : Gespeichert(variante)) out.insert(d);
        return out;
    }
    T_ID lt, va;
};

// Command 1245 on a variant node: the user chooses the supplier's table and confirms the
// replacement; the variant's rows in this table become copies of the supplier's, naming the
// group's own profiles and identifier, the assignment row stays, the rows page reloads and the
// supplier's table keeps its rows.
TEST_F(GlazingTakeOver, TheRowsOfAVariantAreTakenOverFromTheChosenTable) {
    Baum();
    Zeile(a, 0);
    Zeile(a, 6, ids[L"GL-20"]);
    Zeile(b, 4);
    Lieferant();
    Neu();
    Exklusiv();
    ASSERT_TRUE(Klick(Knoten(L"T1", L"A")));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1245));
    Waehle(0);
    Modal().AnswerMessage(L"TST_MSG_VERGLTAB_ZEILEN_ERSETZEN", T_MessageBox::ResYes);
    const int laeufe = Modal().ProgressRuns();
    EXPECT_TRUE(Befehl(Knoten(L"T1", L"A"), 1245));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().ProgressRuns(), laeufe + 1) << "a job of the runner";
    ASSERT_FALSE(Modal().OpenedDocuments().empty());
    EXPECT_NE(Modal().OpenedDocuments().back().ToUtf8().find("VELMAR_verglasungstabelle_uebernehmen"), std::string::npos);
    auto zeilen = Gespeichert(a);
    EXPECT_EQ(Dicken(a), (std::set<double>{0, 4, 8}));
    EXPECT_EQ(zeilen[4].GetGlasleisteInn(), ids[L"GL-10"]);
    EXPECT_EQ(zeilen[4].GetVerglasungskennung(), kennungen[1]);
    EXPECT_EQ(zeilen[8].GetDichtungInn(), ids[L"DI-1"]);
    EXPECT_EQ(zeilen[8].GetProfilgruppe(), p1);
    EXPECT_EQ(Dicken(b), (std::set<double>{4})) << "another variant's rows stay";
    auto* liste = main->FindSubPac<T_Pac_ALU_VerglTab>()->GetView()->GetListe();
    ASSERT_EQ(liste->GetRowCount(), 2);
    EXPECT_EQ(liste->GetRow(1).GetColumnText(0), ALU_Verglasung::Dicke(8));
    int64_t n = 0;
    T_Error err;
    ASSERT_TRUE(T_RecordStore::CountAs<Row>(WorkSpace(), {{"VglasTabAllg", lt}}, n, err));
    EXPECT_EQ(n, 3) << "the supplier's table keeps its rows";
}

// What refuses the take-over leaves the database as it was: no exclusive access (before anything
// is offered), a cancelled choice, "no" to the replacement, a write failing midway, a cancel of the
// running job, a source profile the group lacks; a variant no other table has is told.
TEST_F(GlazingTakeOver, ARefusedTakeOverChangesNothing) {
    Baum();
    Zeile(a, 0);
    Zeile(a, 6, ids[L"GL-20"]);
    Zeile(b, 4);
    Lieferant();
    Neu();
    ASSERT_TRUE(Klick(Knoten(L"T1", L"A")));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1245)) << "no exclusive access";
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    EXPECT_FALSE(ALU_VerglasungstabelleUebernehmen(main.get(), p1, t1, L"A"));
    EXPECT_TRUE(Modal().AllAnswered());
    Exklusiv();
    struct Fall {
        const char* name;
        std::function<void()> antworten;
        std::optional<T_Fault> fehler;
    };
    const Fall faelle[] = {
        {"cancelled choice", [this] { Modal().AnswerDialog(L"TST_VERGLTAB_UEBERNEHMEN", [](T_DialogWindow&) { return false; }); }, {}},
        {"no to the replacement",
         [this] {
             Waehle(0);
             Modal().AnswerMessage(L"TST_MSG_VERGLTAB_ZEILEN_ERSETZEN", T_MessageBox::ResNo);
         },
         {}},
        {"the insert fails after the delete",
         [this] {
             Waehle(0);
             Modal().AnswerMessage(L"TST_MSG_VERGLTAB_ZEILEN_ERSETZEN", T_MessageBox::ResYes);
             Modal().AnswerMessage(L"", T_MessageBox::ResOk);
         },
         T_Fault::FullDisk(2)},
        {"cancelled while it runs",
         [this] {
             Waehle(0);
             Modal().AnswerMessage(L"TST_MSG_VERGLTAB_ZEILEN_ERSETZEN", T_MessageBox::ResYes);
             Modal().AbortProgress();
         },
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.antworten();
        if (f.fehler) {
            T_InjectedFault fehler(WorkSpace(), *f.fehler);
            EXPECT_TRUE(Befehl(Knoten(L"T1", L"A"), 1245));
            EXPECT_TRUE(fehler.Fired());
        } else {
            EXPECT_TRUE(Befehl(Knoten(L"T1", L"A"), 1245));
        }
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
    // A source row naming a profile P1 has no profile of.
    Quellzeile(12, ids[L"FREMD"], {}, {});
    const std::string mitFremd = DatabaseContent(WorkSpace());
    Waehle(0);
    Modal().AnswerMessage(L"TST_MSG_VERGLTAB_ZEILEN_ERSETZEN", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_MSG_PROFIL_NICHT_IN_GRUPPE", T_MessageBox::ResOk);
    EXPECT_TRUE(Befehl(Knoten(L"T1", L"A"), 1245));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), mitFremd);
    // B has rows in T1 only.
    Modal().AnswerMessage(L"TST_MSG_VERGLTAB_KEINE_QUELLE", T_MessageBox::ResOk);
    EXPECT_TRUE(Befehl(Knoten(L"T1", L"B"), 1245));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), mitFremd);
}

// The whole run under a failure at each of its statements in turn: every failed run leaves the
// database as it was, the last one takes the rows over.
TEST_F(GlazingTakeOver, TheTakeOverIsAllOrNothingAtEveryStatement) {
    Baum();
    Zeile(a, 0);
    Zeile(a, 6);
    Lieferant();
    Exklusiv();
    T_Error err;
    auto quellen = ALU_Verglasung::UebernahmeQuellen(WorkSpace(), t1, L"A", err);
    ASSERT_EQ(quellen.size(), 1u);
    EXPECT_EQ(quellen[0].tabelleKurzbez, T_LStringW(L"LT"));
    EXPECT_EQ(quellen[0].zeilen, 2);
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] {
        T_Error e;
        return ALU_Verglasung::VarianteUebernehmen(&WorkSpace(), p1, t1, L"A", quellen[0], e);
    }));
    EXPECT_EQ(Dicken(a), (std::set<double>{0, 4, 8}));
}

}  // namespace

namespace {

// The general page 5900 as the tree shows it: a click on a table node shows that table; without
// "TSTINTERN" the short name never takes input, the other fields follow the access; a save writes
// them with the print text of the other language kept, and giving the access up waits for it;
// another table and back shows what was stored.
TEST_F(GlazingTree, TheGeneralPageShowsTheClickedTableAndSavesIt) {
    using V = T_Pac_View_ALU_VerglTabAllgBearbeiten;
    Baum();
    {
        T_Error err;
        auto t = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err);
        ASSERT_NE(t, nullptr);
        T_MultiLanguageRTFText text;
        text.SetText(L"de", L"Drucktext T1");
        text.SetText(L"en", L"print T1");
        t->SetDruckText(text.ToBlob());
        t->SetBezeichnung(L"Tabelle eins");
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *t, err));
        T_VelmarBO_VglasTabAllg t2;
        t2.Rec().SetProfilgruppe(p1);
        t2.Rec().SetKurzbezeichnung(L"T2");
        Insert(t2);
    }
    Neu();
    auto* pac = main->FindSubPac<T_Pac_ALU_VerglTabAllgBearbeiten>();
    ASSERT_NE(pac, nullptr);
    V* seite = pac->GetView();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->Get<T_Edit>(2)->GetText(), L"") << "no table before the tree names one";
    ASSERT_TRUE(Klick(Knoten(L"T1")));
    EXPECT_EQ(seite->Get<T_Edit>(2)->GetText(), L"T1");
    EXPECT_EQ(seite->Get<T_Edit>(4)->GetText(), L"Tabelle eins");
    EXPECT_EQ(seite->Get<T_MultilanguageRTF>(10)->GetText(), L"Drucktext T1");
    EXPECT_TRUE(seite->Get<T_CheckBox>(6)->IsChecked());
    for (int id : {2, 4, 8}) EXPECT_FALSE(seite->Get<T_Edit>(id)->AcceptsInput()) << id;
    EXPECT_FALSE(seite->Get<T_MultilanguageRTF>(10)->AcceptsInput());
    Exklusiv();
    EXPECT_FALSE(seite->Get<T_Edit>(2)->AcceptsInput()) << "the short name only with TSTINTERN";
    EXPECT_TRUE(seite->Get<T_Edit>(4)->AcceptsInput());
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1214));
    ASSERT_TRUE(seite->Get<T_Edit>(4)->Type(L"Umbenannt"));
    ASSERT_TRUE(seite->Get<T_Edit>(8)->Type(L"www"));
    ASSERT_TRUE(seite->Get<T_MultilanguageRTF>(10)->Type(L"Drucktext T1 neu"));
    ASSERT_TRUE(seite->Get<T_CheckBox>(6)->Check(false));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214)) << "unsaved changes keep the access";
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    auto t = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetKurzbezeichnung(), L"T1");
    EXPECT_EQ(t->GetBezeichnung(), L"Umbenannt");
    EXPECT_EQ(t->GetOnline(), L"www");
    EXPECT_EQ(t->GetAktiv(), 0);
    T_MultiLanguageRTFText text;
    ASSERT_TRUE(text.SetFromMultiLanguageText(t->GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Drucktext T1 neu");
    EXPECT_EQ(text.GetText(L"en"), L"print T1") << "the other language is kept";
    ASSERT_TRUE(Klick(Knoten(L"T2")));
    EXPECT_EQ(seite->Get<T_Edit>(2)->GetText(), L"T2");
    EXPECT_EQ(seite->Get<T_MultilanguageRTF>(10)->GetText(), L"");
    ASSERT_TRUE(Klick(Knoten(L"T1")));
    EXPECT_EQ(seite->Get<T_Edit>(4)->GetText(), L"Umbenannt");
    EXPECT_TRUE(Modal().AllAnswered());
}

// What was typed on the page and not saved is asked about before the tree shows another table:
// "no" drops it, and the stored table is what the page shows again.
TEST_F(GlazingTree, TheGeneralPageAsksBeforeAnotherTableReplacesTheInput) {
    using V = T_Pac_View_ALU_VerglTabAllgBearbeiten;
    Baum();
    T_VelmarBO_VglasTabAllg t2;
    t2.Rec().SetProfilgruppe(p1);
    t2.Rec().SetKurzbezeichnung(L"T2");
    Insert(t2);
    Neu();
    Exklusiv();
    V* seite = main->FindSubPac<T_Pac_ALU_VerglTabAllgBearbeiten>()->GetView();
    ASSERT_TRUE(Klick(Knoten(L"T1")));
    ASSERT_TRUE(seite->Get<T_Edit>(4)->Type(L"nicht gespeichert"));
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResNo);
    ASSERT_TRUE(Klick(Knoten(L"T2")));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(seite->Get<T_Edit>(2)->GetText(), L"T2");
    ASSERT_TRUE(Klick(Knoten(L"T1")));
    EXPECT_EQ(seite->Get<T_Edit>(4)->GetText(), L"");
    T_Error err;
    EXPECT_EQ(T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(WorkSpace(), t1, err)->GetBezeichnung(), L"");
}

}  // namespace

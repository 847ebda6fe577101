#include "platform/kit/tests/LagerEditor.h"
#include "platform/testsupport/FaultInjection.h"
#include <optional>

namespace {
using V = T_Pac_ALU_LagerBearbeiten;
using Strings = std::vector<T_LStringW>;
enum { NEU = 21, BEARBEITEN, LOESCHEN, HOCH };

// The example editor of the kit: a rack's record dialog with its list of shelves and the list
// page of the racks, on test tables and the tests' own panels.
class LagerEditorTest : public GeraetTest {
protected:
    void SetUp() override {
        GeraetTest::SetUp();
        T_Error err;
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(ws(), {&T_Lager::StaticDef(), &T_LagerFach::StaticDef()}, err));
        TGetResource().AddPanelFolder(KIT_PANELS);
        TGetUcServer().RegisterUseCase(L"T_Uc_ALU_Lager", &T_Uc_ALU_Lager::Create, &ws());
        TGetUcServer().RegisterUseCase(L"T_Uc_ALU_Pexum", &T_Uc_ALU_Pexum::Create, &ws());
    }
    void TearDown() override {
        TGetUcServer().Clear();
        GeraetTest::TearDown();
    }
    T_ScriptedModalDriver& Modal() { return env->Modal(); }
    bool Run(const T_ID& id = T_ID()) {
        T_Pac_ALU_LagerBearbeiten dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"KIT_LAGER"), nullptr, id);
        return dlg.Start();
    }
    T_ID Lager(const T_LStringW& kurz, Strings faecher) {
        T_Pac_Model_Lager m(&ws());
        m.Neu();
        m.Lager().SetKurzbez(kurz);
        m.Lager().SetBezeichnung(L"Regal " + kurz);
        for (const auto& f : faecher) m.Faecher().Add().SetName(f);
        EXPECT_TRUE(m.Speichern()) << ErrorsOf(m.GetErrors());
        return m.Lager().GetID();
    }
    // The shelves' names as stored.
    Strings Faecher(const T_ID& id) {
        T_Pac_Model_Lager m(&ws());
        EXPECT_TRUE(m.Laden(id));
        Strings out;
        for (int i = 0; i < m.Faecher().Count(); ++i) out.push_back(m.Faecher().At(i)->GetName());
        return out;
    }
    static Strings Zeilen(T_DialogWindow& w, int liste = V::ID_LISTE) {
        Strings out;
        auto* l = w.Find<T_ListView>(liste);
        for (int i = 0; l && i < l->GetRowCount(); ++i) out.push_back(l->GetRow(i).GetColumnText(0));
        return out;
    }
    // The shelf dialog: a name and a height typed, confirmed.
    std::function<bool(T_DialogWindow&)> Fach(const wchar_t* name, const wchar_t* hoehe = L"30") {
        return [name, hoehe](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(name) && w.Find<T_Edit>(4)->Type(hoehe); };
    }
};

const int kFelder[] = {V::ID_KURZBEZ, V::ID_BEZ, V::ID_ORT, V::ID_BREITE, V::ID_TIEFE, V::ID_HOEHE, V::ID_TRAGLAST, V::ID_EBENEN};

// A new rack: a missing short name, a shelf without a name and a taken short name are each
// refused once and keep the dialog with what was typed; a write that fails halfway leaves the
// database as it was and the dialog open; the save then writes the rack with its shelf.
TEST_F(LagerEditorTest, ANewRackIsRefusedUntilItsChecksPassAndIsWrittenInOneTransaction) {
    Lager(L"R1", {});
    const Strings texte = {L"  ", L"Hochregal", L"Halle 2", L"1200", L"800", L"2500", L"500", L"4"};
    Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
        for (size_t i = 0; i < std::size(kFelder); ++i) EXPECT_TRUE(w.Find<T_Edit>(kFelder[i])->Type(texte[i])) << kFelder[i];
        EXPECT_TRUE(w.Find<T_ComboBox>(V::ID_ART)->Choose(2));
        EXPECT_TRUE(w.Find<T_CheckBox>(V::ID_AKTIV)->Check(true));
        EXPECT_TRUE(w.Find<T_PushButton>(NEU)->Click());
        EXPECT_EQ(Zeilen(w), Strings{L"Oben"});
        return true;
    });
    Modal().AnswerDialog(L"KIT_LAGERFACH", Fach(L" "));
    Modal().AnswerMessage(L"ALU_MSG_BEZEICHNUNG_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"KIT_LAGERFACH", Fach(L"Oben", L"40"));
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(V::ID_ORT)->GetText(), L"Halle 2") << "the input is kept";
        EXPECT_EQ(Zeilen(w), Strings{L"Oben"});
        return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"r1");
    });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    const std::string vorher = DatabaseContent(ws());
    std::optional<T_InjectedFault> fehler;
    Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
        fehler.emplace(ws(), T_Fault::FullDisk(3));
        return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"R2");
    });
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
        EXPECT_NE(fehler->Struck().find("PX_TEST_LAGER_FACH"), std::string::npos) << "after the rack's row";
        fehler.reset();
        EXPECT_EQ(DatabaseContent(ws()), vorher) << "nothing of the refused write";
        EXPECT_EQ(w.Find<T_Edit>(V::ID_KURZBEZ)->GetText(), L"R2");
        return true;
    });
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Modal().AllAnswered());

    T_Error err;
    auto r = T_RecordStore::SelectAs<T_Lager>(ws(), {{"Kurzbez", T_Value(T_LStringW(L"R2"))}}, {}, err);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->GetBezeichnung(), L"Hochregal");
    EXPECT_EQ(r[0]->GetOrt(), L"Halle 2");
    EXPECT_EQ(r[0]->GetBreite(), 1200.0);
    EXPECT_EQ(r[0]->GetTiefe(), 800.0);
    EXPECT_EQ(r[0]->GetHoehe(), 2500.0);
    EXPECT_EQ(r[0]->GetTraglast(), 500.0);
    EXPECT_EQ(r[0]->GetEbenen(), 4);
    EXPECT_EQ(r[0]->GetArt(), 2);
    EXPECT_TRUE(r[0]->GetAktiv());
    EXPECT_EQ(Faecher(r[0]->GetID()), Strings{L"Oben"});
    EXPECT_EQ(Count(T_LagerFach::StaticDef()), 1);
}

// Cancelling gives the model back the rack and its shelves as they were read and writes
// nothing; confirming writes the fields and the shelves as the dialog left them.
TEST_F(LagerEditorTest, CancelRestoresAndConfirmWrites) {
    const T_ID id = Lager(L"R1", {L"A", L"B"});
    M_Lager* m = TGetUcServer().Get<T_Uc_ALU_Lager>()->GetModel();
    const std::string vorher = DatabaseContent(ws());
    auto aendern = [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(V::ID_KURZBEZ)->GetText(), L"R1");
        EXPECT_TRUE(w.Find<T_Edit>(V::ID_BEZ)->Type(L"Anders"));
        EXPECT_TRUE(w.Find<T_ListView>(V::ID_LISTE)->SelectRows({0}));
        EXPECT_TRUE(w.Find<T_PushButton>(LOESCHEN)->Click());
        EXPECT_EQ(Zeilen(w), Strings{L"B"});
    };
    Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
        aendern(w);
        return false;
    });
    EXPECT_FALSE(Run(id));
    EXPECT_EQ(m->Lager().GetBezeichnung(), L"Regal R1") << "cancel restores";
    EXPECT_EQ(m->Faecher().Count(), 2);
    EXPECT_EQ(DatabaseContent(ws()), vorher);

    Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
        aendern(w);
        return true;
    });
    EXPECT_TRUE(Run(id));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Pac_Model_Lager check(&ws());
    ASSERT_TRUE(check.Laden(id));
    EXPECT_EQ(check.Lager().GetBezeichnung(), L"Anders");
    EXPECT_EQ(Faecher(id), Strings{L"B"});
}

// The shelves' commands in the dialog, as buttons and double click, with and without the
// exclusive access: with it each changes the list, keeps the row selected and is written on
// confirmation; without it nothing opens, nothing changes and every field is read-only.
TEST_F(LagerEditorTest, TheShelvesCommandsWithAndWithoutTheAccess) {
    const struct {
        const char* label;
        int zeile;
        int knopf;  // 0: double click
        const wchar_t* fach;  // the shelf dialog's name; null: none opens; empty: cancelled
        Strings zeilen;
        T_LStringW gewaehlt;
    } faelle[] = {
        {"new", 0, NEU, L"C", {L"A", L"B", L"C"}, L"C"},
        {"new cancelled", 1, NEU, L"", {L"A", L"B"}, L"B"},
        {"edit", 1, BEARBEITEN, L"B2", {L"A", L"B2"}, L"B2"},
        {"edit by double click", 0, 0, L"A2", {L"A2", L"B"}, L"A2"},
        {"delete", 0, LOESCHEN, nullptr, {L"B"}, L"B"},
        {"up", 1, HOCH, nullptr, {L"B", L"A"}, L"B"},
    };
    const Strings vorher = {L"A", L"B"};
    for (const auto& f : faelle)
        for (bool zugriff : {true, false}) {
            SCOPED_TRACE(std::string(f.label) + (zugriff ? ", with access" : ", without access"));
            const T_ID id = Lager(L"R1", {L"A", L"B"});
            T_TSTUserSettings::GetUserSettings().SetUserExclusiv(zugriff);
            T_TSTUserSettings::GetUserSettings().SetPacAccess(zugriff ? 0 : 1);
            Modal().AnswerDialog(L"KIT_LAGER", [&](T_DialogWindow& w) {
                for (int feld : kFelder) EXPECT_EQ(w.FindById(feld)->IsReadOnly(), !zugriff) << feld;
                auto* l = w.Find<T_ListView>(V::ID_LISTE);
                EXPECT_TRUE(l->SelectRows({f.zeile}));
                if (f.knopf) w.Find<T_PushButton>(f.knopf)->Click();
                else l->DoubleClickRow(f.zeile);
                EXPECT_EQ(Zeilen(w), zugriff ? f.zeilen : vorher);
                const int sel = l->GetFirstSelected();
                EXPECT_EQ(sel < 0 ? T_LStringW(L"-") : l->GetRow(sel).GetColumnText(0), zugriff ? f.gewaehlt : (f.zeile ? L"B" : L"A"));
                return zugriff;
            });
            if (zugriff && f.fach) {
                if (*f.fach) Modal().AnswerDialog(L"KIT_LAGERFACH", Fach(f.fach));
                else Modal().AnswerDialog(L"KIT_LAGERFACH", [](T_DialogWindow&) { return false; });
            }
            EXPECT_EQ(Run(id), zugriff);
            EXPECT_TRUE(Modal().AllAnswered());
            EXPECT_EQ(Faecher(id), zugriff ? f.zeilen : vorher);
            T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
            T_TSTUserSettings::GetUserSettings().SetPacAccess(0);
            T_Error err;
            ASSERT_TRUE(T_Pac_Model_Lager(&ws()).Loeschen(id, err)) << ErrorsOf(err);
        }
}

// The list page shows the racks when the tree names it, opens the one double-clicked in its
// dialog and shows what was saved; new appends the rack created, delete removes it.
TEST_F(LagerEditorTest, TheListPageShowsTheRacksAndOpensThem) {
    Lager(L"R1", {L"A"});
    const T_ID r2 = Lager(L"R2", {L"X", L"Y"});
    T_Pac_ALU_ListeLager seite(new T_PacRunAsSubPac, nullptr);
    ASSERT_NE(seite.GetView(), nullptr);
    T_ListView* liste = seite.GetView()->GetListe();
    TGetUcServer().Get<T_Uc_ALU_Pexum>()->GetModel()->SetChanged(L"LAGER");
    auto zeilen = [liste] {
        Strings out;
        for (int i = 0; i < liste->GetRowCount(); ++i) out.push_back(liste->GetRow(i).GetColumnText(0) + L"|" + liste->GetRow(i).GetColumnText(1));
        return out;
    };
    EXPECT_EQ(zeilen(), (Strings{L"R1|Regal R1", L"R2|Regal R2"}));

    Modal().AnswerDialog(L"KIT_LAGER", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(V::ID_KURZBEZ)->GetText(), L"R2");
        EXPECT_EQ(Zeilen(w), (Strings{L"X", L"Y"}));
        return w.Find<T_Edit>(V::ID_BEZ)->Type(L"Kragarm");
    });
    liste->SetFocus();
    ASSERT_TRUE(liste->DoubleClickRow(1));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(zeilen(), (Strings{L"R1|Regal R1", L"R2|Kragarm"}));

    Modal().AnswerDialog(L"KIT_LAGER", [](T_DialogWindow& w) { return w.Find<T_Edit>(V::ID_KURZBEZ)->Type(L"R0"); });
    ASSERT_TRUE(T_TSTCommandFactory::SendCommand(T_ALU_ListPageView::CMD_NEU));
    EXPECT_EQ(zeilen(), (Strings{L"R0|", L"R1|Regal R1", L"R2|Kragarm"}));
    EXPECT_EQ(liste->GetSelection(), std::vector<int>{0});

    ASSERT_TRUE(liste->SelectRows({2}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(T_TSTCommandFactory::SendCommand(T_ALU_ListPageView::CMD_LOESCHEN));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(zeilen(), (Strings{L"R0|", L"R1|Regal R1"}));
    EXPECT_EQ(Count(T_Lager::StaticDef(), {{"ID", T_Value(r2)}}), 0);
    EXPECT_EQ(Count(T_LagerFach::StaticDef()), 1);
}
}  // namespace

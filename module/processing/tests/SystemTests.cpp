/*
 * Drives the list of processing systems and its nested editors as a user would, and checks both
 * what the dialogs show and what reaches the database; the last test reads serialized condition
 * trees without any dialog. The other tests store their data, take exclusive access, open the list
 * and queue the dialog answers before they run the command that opens the dialogs. Answers are
 * queued in the order in which the dialogs and messages appear, nested ones after the dialog that
 * opens them. A handler that returns true confirms its dialog, one that returns false cancels it.
 */
#include "module/processing/BearbeitungsSystem.h"
#include "module/processing/tests/ProcessingFixture.h"
#include "platform/framework/ChooseList.h"
#include "platform/framework/QueryObjectEditor.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

using Strings = std::vector<T_LStringW>;
using SV = T_Pac_View_ALU_BearbeitungsSystem_Bearbeiten;
using FV = T_Pac_View_ALU_BearbeitungsFilterEdit;
using QV = T_Pac_View_QueryObjectEntry;

// Adds macros and systems of P1 to the seeded data. Its Gespeichert returns systems and hides the
// one of the base class, which returns attributes.
class Systems : public ProcessingTest {
protected:
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeBearbeitungsSystem"); }
    // Liste() is evaluated before Knoten selects the node, so the page has to exist as soon as the
    // module has started.
    void Oeffnen() { Knoten(37, L"P1", Liste()); }
    // The code must be one of the short names Start put into kennung. Its ID goes into both
    // fields, and the macro chooser of a filter offers only macros of the system's code.
    T_ID Makro(const T_LStringW& kurz, const T_LStringW& code) {
        return Insert<T_VelmarBO_BearbeitungsMakro>([&](auto& r) {
            r.SetProfilgruppe(p1);
            r.SetBezugID(kennung[code]);
            r.SetBearbKennung(kennung[code]);
            r.SetKurzBez(kurz);
            r.SetAktiv(1);
        });
    }
    // A stored system of P1 with two filters, the second with the condition BREITE > 50.
    T_ID System(const T_LStringW& kurz, const T_LStringW& typen) {
        // The filters below refer to their system by ID, so it is stored first.
        const T_ID s = Insert<T_VelmarBO_BearbeitungsSystem>([&](auto& r) {
            r.SetProfilgruppe(p1);
            r.SetKurzBez(kurz);
            r.SetBearbKennung(kennung[L"FRAESEN"]);
            r.SetProfiltypen(typen);
            r.SetAktiv(1);
        });
        T_QueryObject qo;
        T_QueryObjectEntryBase e;
        e.feld = L"BREITE";
        e.op = 4;
        e.wert = L"50";
        qo.Append(e);
        // i = 0 gives F1 at position 0 without a condition, i = 1 gives F2 at position 1 with it.
        for (int i = 0; i < 2; ++i)
            Insert<T_VelmarBO_BearbeitungsFilter>([&](auto& r) {
                r.SetSystem(s);
                r.SetReihenfolge(i);
                r.SetBezeichnung(L"F" + T_LStringW::Number(static_cast<long long>(i + 1)));
                // The member has to be set before System is called, otherwise the filters are
                // stored with an empty macro ID.
                r.SetMakro(makro);
                if (i == 1) r.SetBedingung(qo.ToBlob());
            });
        return s;
    }
    // Sorted by Reihenfolge, so the index in the result is the filter's place in the system.
    std::vector<T_Velmar_BearbeitungsFilter> Filter(const T_ID& system) {
        T_Error err;
        std::vector<T_Velmar_BearbeitungsFilter> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_BearbeitungsFilter>(WorkSpace(), {{"System", system}}, {{"Reihenfolge"}}, err))
            out.push_back(*r);
        return out;
    }
    std::vector<T_Velmar_BearbeitungsSystem> Gespeichert() {
        T_Error err;
        std::vector<T_Velmar_BearbeitungsSystem> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_BearbeitungsSystem>(WorkSpace(), {{"Profilgruppe", p1}}, {{"KurzBez"}}, err))
            out.push_back(*r);
        return out;
    }
    // The short name is captured by value because the handler runs long after this call has
    // returned. If no row has that text in the first column, the handler returns false and the
    // dialog is cancelled.
    void WaehleIn(const wchar_t* dialog, const T_LStringW& kurz) {
        Modal().AnswerDialog(dialog, [kurz](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = l ? l->FindRowByText(0, kurz) : -1;
            return row >= 0 && l->SelectRows({row});
        });
    }
    T_ID makro;
};

// A new system: new filter waits for the code; the types are ticked in the choose list; a
// filter gets a macro and two conditions, joined by or and moved; all of it stored with the
// system, the tree as data.
TEST_F(Systems, CreateASystemWithAFilterAsTheUserDoes) {
    Start();
    makro = Makro(L"M-FR", L"FRAESEN");
    // M-BO has another code than the system and is there only to be missing from the macro
    // chooser.
    Makro(L"M-BO", L"BOHREN");
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [this](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(SV::ID_AKTIV)->IsChecked());
        EXPECT_TRUE(w.Find<T_Edit>(SV::ID_KURZBEZ)->Type(L"SYS1"));
        EXPECT_TRUE(Run(7140));  // no code yet
        // Each click returns only after its nested dialog has closed, so the next line can already
        // read the result from the button. The types are clicked only if the click on the code
        // succeeded.
        EXPECT_TRUE(w.Find<T_PushButton>(SV::ID_KENNUNG)->Click() && w.Find<T_PushButton>(SV::ID_PROFILTYPEN)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(SV::ID_PROFILTYPEN)->GetText(), L"1;12");
        EXPECT_TRUE(Run(7140));
        EXPECT_EQ(Spalte(w.Find<T_ListView>(SV::ID_LISTE)), (Strings{L"Fräsen breit"}));
        EXPECT_EQ(Spalte(w.Find<T_ListView>(SV::ID_LISTE), 2), (Strings{L"M-FR"}));
        return true;
    });
    // Answers the first Run(7140), which is refused because the system has no code yet.
    Modal().AnswerMessage(L"ALU_MSG_SYSBEARBKENNUNG_MISSING", T_MessageBox::ResOk);
    WaehleIn(L"ALU_SYSTEM_BEARBKENNUNG", L"FRAESEN");
    Modal().AnswerDialog(L"TAF_IN_WERTEBEREICH", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ChooseList::ID_LISTE);
        EXPECT_TRUE(l->GetSelection().empty());
        // The rows are found by their text, so the test does not depend on where the list places 1
        // and 12.
        return l->SelectRows({l->FindRowByText(0, L"1"), l->FindRowByText(0, L"12")});
    });
    Modal().AnswerDialog(L"ALU_BEARBFILTER_ANHAENGEN", [this](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(FV::ID_BEZ)->Type(L"Fräsen breit"));
        EXPECT_TRUE(w.Find<T_ComboBox>(FV::ID_AKTION)->Choose(1));
        EXPECT_TRUE(w.Find<T_PushButton>(FV::ID_MAKRO)->Click());
        w.Find<T_ListView>(FV::ID_LISTE)->SetFocus();
        // This command and the next each open a condition dialog; their answers are the last two
        // queued below.
        EXPECT_TRUE(Run(52608));
        EXPECT_TRUE(Run(52609));
        T_ListView* l = w.Find<T_ListView>(FV::ID_LISTE);
        EXPECT_EQ(Spalte(l, 1), (Strings{Text(L"ALU_FELD_BREITE") + L" > 50", L"Sonderfall"})) << "the field as its chooser names it";
        EXPECT_EQ(l->GetSelection(), std::vector<int>{1}) << "the new condition is selected";
        // Acts on the selected row 1, the term, and turns its combination from and into or.
        EXPECT_TRUE(w.Find<T_PushButton>(FV::ID_UND_ODER)->Click());
        EXPECT_EQ(l->GetRow(1).GetColumnText(0), Text(L"ALU_ODER"));
        // Moves the selected condition from row 1 to row 0.
        EXPECT_TRUE(Run(7153));
        EXPECT_EQ(Spalte(l, 1), (Strings{L"Sonderfall", Text(L"ALU_FELD_BREITE") + L" > 50"}));
        EXPECT_EQ(l->GetSelection(), std::vector<int>{0}) << "the moved condition stays selected";
        return true;
    });
    // The chooser offers the macros of the system's code only.
    Modal().AnswerDialog(L"CAPTION_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        EXPECT_EQ(l->FindRowByText(0, L"M-BO"), -1);
        return l->SelectRows({l->FindRowByText(0, L"M-FR")});
    });
    // The choices at index 2 and 4 with the value 50 are what the list shows as the width field >
    // 50.
    Modal().AnswerDialog(L"GLAS_PRODUKTVALIDATOR_EDIT", [](T_DialogWindow& w) {
        return w.Find<T_ComboBox>(QV::ID_FELD)->Choose(2) && w.Find<T_ComboBox>(QV::ID_OPERATOR)->Choose(4) &&
               w.Find<T_Edit>(QV::ID_WERT)->Type(L"50");
    });
    // Only a value is typed and no field chosen; the entry is stored as a Term and shown as its
    // bare text.
    Modal().AnswerDialog(L"GLAS_PRODUKTVALIDATOR_EDIT", [](T_DialogWindow& w) { return w.Find<T_Edit>(QV::ID_WERT)->Type(L"Sonderfall"); });
    // All handlers queued above run inside this call, so the database can be read as soon as it
    // returns.
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto stored = Gespeichert();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetProfiltypen(), L"1;12");
    EXPECT_EQ(stored[0].GetBearbKennung(), kennung[L"FRAESEN"]);
    auto filter = Filter(stored[0].GetID());
    ASSERT_EQ(filter.size(), 1u);
    EXPECT_EQ(filter[0].GetMakro(), makro);
    EXPECT_EQ(filter[0].GetAktion(), 1);
    // The model is needed here only to turn the filter's stored condition back into a tree.
    T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten m(&WorkSpace());
    T_QueryObject qo;
    T_Error err;
    ASSERT_TRUE(m.LeseBedingung(filter[0], qo, err));
    ASSERT_EQ(qo.GetEntryCount(), 2);
    EXPECT_EQ(qo.GetEntry(0)->art, T_QueryObjectEntryBase::Term);
    // The stored tree names the field by its key BREITE, while the list showed the text of the
    // resource.
    EXPECT_EQ(qo.GetEntry(1)->Text(), L"BREITE > 50");
    EXPECT_EQ(qo.GetEntry(0)->verknuepfung, T_QueryObjectEntryBase::Oder) << "the combination moves with its entry";
    EXPECT_EQ(qo.GetEntry(1)->verknuepfung, T_QueryObjectEntryBase::Und);
}

// Stored 12: only 12 is ticked, not 1 (a part of it).
TEST_F(Systems, ProfileTypesAreTickedByWholeValue) {
    Start();
    makro = Makro(L"M-FR", L"FRAESEN");
    System(L"SYS1", L"12;3");
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(SV::ID_PROFILTYPEN)->Click());
        return false;
    });
    Modal().AnswerDialog(L"TAF_IN_WERTEBEREICH", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ChooseList::ID_LISTE);
        std::vector<int> sel = l->GetSelection();
        Strings texte;
        for (int r : sel) texte.push_back(l->GetRow(r).GetColumnText(0));
        // The selection follows the rows of the list, where 3 stands before 12, and not the stored
        // order 12;3.
        EXPECT_EQ(texte, (Strings{L"3", L"12"}));
        return false;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
}

// Filter changes are the system's: cancelling the system editor after deleting, moving and
// editing filters leaves them as stored; a cancelled filter edit changes nothing either.
TEST_F(Systems, CancelRestoresTheFilters) {
    Start();
    makro = Makro(L"M-FR", L"FRAESEN");
    const T_ID s = System(L"SYS1", L"1");
    Exklusiv();
    Oeffnen();
    // Taken after the setup, so the comparison at the end covers only what the editor did.
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [this](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(SV::ID_LISTE);
        EXPECT_EQ(Spalte(l), (Strings{L"F1", L"F2"}));
        l->SetFocus();
        // Selects F2. No later step in this handler selects a row, so each command acts on the row
        // the one before it left selected.
        EXPECT_TRUE(l->SelectRows({1}));
        EXPECT_TRUE(Run(7144));
        EXPECT_EQ(Spalte(l), (Strings{L"F2", L"F1"}));
        EXPECT_FALSE(Enabled(7144)) << "the first row does not move up";
        EXPECT_TRUE(Run(7141));
        EXPECT_EQ(Spalte(l), (Strings{L"F2", L"F1"})) << "the cancelled edit changed nothing";
        // Duplicates F2; the copy stands next to its original.
        EXPECT_TRUE(Run(7143));
        EXPECT_EQ(Spalte(l), (Strings{L"F2", L"F2", L"F1"}));
        // The two deletions together take one F2 and F1, which leaves a single F2 in the editor.
        EXPECT_TRUE(Run(7142));
        EXPECT_TRUE(Run(7142));
        EXPECT_EQ(Spalte(l), (Strings{L"F2"}));
        return false;
    });
    Modal().AnswerDialog(L"ALU_BEARBFILTER_BEARBEITEN", [this](T_DialogWindow& w) {
        // The edited filter is F2, the one with a condition: the selection went along when it was
        // moved up.
        EXPECT_EQ(Spalte(w.Find<T_ListView>(FV::ID_LISTE), 1), (Strings{Text(L"ALU_FELD_BREITE") + L" > 50"}));
        EXPECT_TRUE(w.Find<T_Edit>(FV::ID_BEZ)->Type(L"anders"));
        w.Find<T_ListView>(FV::ID_LISTE)->SetFocus();
        EXPECT_TRUE(w.Find<T_ListView>(FV::ID_LISTE)->SelectRows({0}));
        // Removes the condition in the dialog only; the handler then returns false, which has to
        // discard this and the typed name.
        EXPECT_TRUE(Run(7152));
        EXPECT_EQ(w.Find<T_ListView>(FV::ID_LISTE)->GetRowCount(), 0);
        return false;
    });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    auto filter = Filter(s);
    ASSERT_EQ(filter.size(), 2u);
    EXPECT_EQ(filter[0].GetBezeichnung(), L"F1");
}

// Validation order: short name, code, profile types; a duplicate takes the filters along, and a
// failed one leaves the database as it was.
TEST_F(Systems, RefusalsAndDuplicate) {
    Start();
    makro = Makro(L"M-FR", L"FRAESEN");
    const T_ID s = System(L"SYS1", L"1");
    Exklusiv();
    Oeffnen();
    // Confirms the untouched dialog. Each refusal opens the dialog again with the input kept, so
    // the handlers below add just the next missing piece.
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    // SYS1 exists already, and names that differ only in case count as equal.
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [](T_DialogWindow& w) { return w.Find<T_Edit>(SV::ID_KURZBEZ)->Type(L"sys1"); });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [](T_DialogWindow& w) { return w.Find<T_Edit>(SV::ID_KURZBEZ)->Type(L"SYS2"); });
    Modal().AnswerMessage(L"ALU_MSG_BEARBEITUNGSKENNUNG_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [](T_DialogWindow& w) { return w.Find<T_PushButton>(SV::ID_KENNUNG)->Click(); });
    WaehleIn(L"ALU_SYSTEM_BEARBKENNUNG", L"BOHREN");
    // By now SYS2 and the code BOHREN are accepted, so only the profile types are still missing.
    Modal().AnswerMessage(L"ALU_MSG_PROFILTYPEN_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSSYSTEM", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert().size(), 1u);

    Liste()->GetListe()->SetSelection({0});
    {
        const std::string vorher = DatabaseContent(WorkSpace());
        // Makes the first commit fail. The block ends the fault's lifetime before the duplicate
        // below, which has to succeed.
        T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(1));
        Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"SYS-KOPIE"); });
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Run(1212));
        EXPECT_TRUE(Modal().AllAnswered());
        // Without this check an unchanged database could also mean that nothing had tried to
        // commit.
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
    // The blanks around the name are dropped, as the stored SYS-KOPIE shows below.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L" SYS-KOPIE "); });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    auto stored = Gespeichert();
    ASSERT_EQ(stored.size(), 2u);
    // The rows are sorted by short name and the hyphen comes before the digit 1, so the copy
    // stands ahead of SYS1.
    EXPECT_EQ(stored[0].GetKurzBez(), L"SYS-KOPIE");
    auto kopie = Filter(stored[0].GetID());
    ASSERT_EQ(kopie.size(), 2u);
    // The condition is copied unchanged, while the filters are rows of their own with new IDs.
    EXPECT_EQ(kopie[1].GetBedingung(), Filter(s)[1].GetBedingung());
    EXPECT_NE(kopie[1].GetID(), Filter(s)[1].GetID());
}

// A stored tree is read only as this format with the definition's fields: anything else is
// refused and the tree left empty.
TEST(ConditionTree, StoredTreesAreReadOnlyInTheirFormat) {
    // Reading needs the definition because a tree may only use fields that it contains.
    T_FieldContainerDef def;
    def.Add(L"BREITE", L"");
    T_QueryObject qo;
    T_QueryObjectEntryBase e;
    e.feld = L"BREITE";
    e.wert = L"1";
    qo.Append(e);
    const auto blob = qo.ToBlob();
    T_QueryObject back;
    T_Error err;
    ASSERT_TRUE(back.FromBlob(blob, def, err));
    EXPECT_EQ(back.GetEntryCount(), 1);
    T_FieldContainerDef andere;
    andere.Add(L"HOEHE", L"");
    EXPECT_FALSE(back.FromBlob(blob, andere, err)) << "a field the definition lacks";
    // back held one entry from the successful read, so a count of 0 shows that the refusal emptied
    // it.
    EXPECT_EQ(back.GetEntryCount(), 0);
    auto kaputt = blob;
    // One byte short at the end is enough for the tree to be refused.
    kaputt.resize(kaputt.size() - 1);
    EXPECT_FALSE(back.FromBlob(kaputt, def, err));
    // One byte more than the limit kMaxBytes.
    EXPECT_FALSE(back.FromBlob(std::vector<uint8_t>(T_QueryObject::kMaxBytes + 1, 0), def, err));
    EXPECT_TRUE(err.ContainsKey(L"ALU_MSG_BEDINGUNG_UNGUELTIG"));
}

}  // namespace

/*
 * Checks the combination model without the dialog: insert, load, update, duplicate and the
 * take-over into another series. Neu() fills the model the way a caller has to, fields first, then
 * each list with its search string, and returns the result of the insert. The tests share one
 * model object that holds one current combination, so creating, loading or duplicating changes
 * what the getters and Liste() return afterwards. Where stored data matters, a test loads again or
 * counts records in the workspace.
 */
#include "module/thermal/tests/UfFixture.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

class UfModell : public UfTest {
protected:
    void SetUp() override {
        UfTest::SetUp();
        StartModule();
        // Has to run before the IDs are handed to the use case below, as it is what fills p1 and
        // s1.
        Daten();
        ASSERT_TRUE(env->GrantExclusiveAccess());
        uc = Uc();
        ASSERT_NE(uc, nullptr);
        uc->SetzeIDProfilgruppe(p1);
        uc->SetzeIDSerie(s1);
        m = uc->GetModel();
    }
    // A kind-1 combination with its four lists as the editor fills them.
    bool Neu(const T_LStringW& kurz, std::vector<std::vector<T_LStringW>> listen) {
        m->CreateUfProfilkombination(m->GibIDProfilgruppe(), m->GibIDSerie());
        m->SetKennung(1);
        m->SetProfilgruppe(p1);
        m->SetSerie(s1);
        m->SetKurzbezeichnung(kurz);
        m->SetBezeichnung(L"Rahmen " + kurz);
        m->SetUfWert(1.4);
        m->SetGlasDickeVon(24);
        m->SetGlasDickeBis(48);
        m->SetVerglasungskennungInnen(2);
        m->SetDichtungsSystem(dichtungen[L"DS-B"]);
        const int slots[] = {ALU_Uf::Left1, ALU_Uf::Left2, ALU_Uf::Right1, ALU_Uf::Right2};
        // The lists are matched by position: Left1, Left2, Right1, Right2. Fewer than four leave
        // the remaining ones untouched; more than four would read past the end of slots.
        for (size_t i = 0; i < listen.size(); ++i) {
            auto* l = m->GetUfProfilkombinationProfileListe(slots[i]);
            l->RemoveAll();
            // Each token is closed by a bar, so BR-10-01 and BR-10-02 give |BR-10-01|BR-10-02|,
            // and * gives |ID(10)_Beliebig|. An empty list gives a single bar.
            T_LStringW such = L"|";
            for (const auto& v : listen[i]) {
                l->AddTail(Zeile(v));
                such += ALU_Uf::Token(Zeile(v).GetID1(), v) + L"|";
            }
            m->SetSuchString(slots[i], such);
        }
        // Fixed whatever the lists hold, so reading it back tests storing, not calculating, the
        // score.
        m->SetReihenfolge(13);
        m->SetzeBlobWerte();
        return m->InsertUfProfilkombination();
    }
    std::vector<T_ID> Liste(int slot) {
        std::vector<T_ID> out;
        // A variant row is represented by its variant ID; the any and none rows have no ID2 and
        // fall back to the marker in ID1.
        for (const auto& p : *m->GetUfProfilkombinationProfileListe(slot)) out.push_back(p.GetID2().IsValid() ? p.GetID2() : p.GetID1());
        return out;
    }

    T_Uc_ALU_UfProfilkombination* uc = nullptr;
    T_Pac_Model_ALU_UfProfilkombination* m = nullptr;
};

// What the editor writes is what a later load reads: fields, lists in their order with the
// markers, search strings and the order score.
TEST_F(UfModell, ACombinationIsReadAsItWasWritten) {
    ASSERT_TRUE(Neu(L"UF-1", {{L"BR-10-01", L"BR-10-02"}, {L"*"}, {L"-"}, {L"EI-30-01"}}));
    const T_ID id = m->GetCurrentItemID();
    ASSERT_TRUE(id.IsValid());
    ASSERT_TRUE(m->LoadUfProfilkombination(T_ID()) == false);
    // Without this load the checks would only see the values Neu() left in the model.
    ASSERT_TRUE(m->LoadUfProfilkombination(id));
    EXPECT_EQ(m->GetKurzbezeichnung(), L"UF-1");
    EXPECT_EQ(m->GetKennung(), 1);
    EXPECT_DOUBLE_EQ(m->GetUfWert(), 1.4);
    EXPECT_EQ(m->GetGlasDickeVon(), 24);
    EXPECT_EQ(m->GetGlasDickeBis(), 48);
    EXPECT_EQ(m->GetVerglasungskennungInnen(), 2);
    EXPECT_EQ(m->GetDichtungsSystem(), dichtungen[L"DS-B"]);
    EXPECT_EQ(m->GetSuchString_Left1(), L"|BR-10-01|BR-10-02|");
    EXPECT_EQ(m->GetSuchString_Left2(), L"|ID(10)_Beliebig|");
    EXPECT_EQ(m->GetSuchString_Right1(), L"|ID(20)_Ohne|");
    EXPECT_EQ(m->GetReihenfolge(), 13);
    EXPECT_EQ(Liste(ALU_Uf::Left1), (std::vector<T_ID>{varianten[L"BR-10-01"], varianten[L"BR-10-02"]}));
    EXPECT_EQ(Liste(ALU_Uf::Left2), (std::vector<T_ID>{T_ID(ALU_Uf::kBeliebig)}));
    EXPECT_EQ(Liste(ALU_Uf::Right1), (std::vector<T_ID>{T_ID(ALU_Uf::kOhne)}));
    EXPECT_EQ(Liste(ALU_Uf::Right2), (std::vector<T_ID>{varianten[L"EI-30-01"]}));
    // Neu() never fills Left3, so rows here would come from another list.
    EXPECT_TRUE(Liste(ALU_Uf::Left3).empty());

    // An edit that reorders a list and empties another writes exactly that.
    auto* l1 = m->GetUfProfilkombinationProfileListe_Left1();
    // Swaps the rows in the model's own list, which the update then writes.
    std::swap((*l1)[0], (*l1)[1]);
    m->GetUfProfilkombinationProfileListe_Right2()->RemoveAll();
    m->SetKurzbezeichnung(L"UF-1");
    m->SetzeBlobWerte();
    ASSERT_TRUE(m->UpdateUfProfilkombination());
    ASSERT_TRUE(m->LoadUfProfilkombination(id));
    EXPECT_EQ(Liste(ALU_Uf::Left1), (std::vector<T_ID>{varianten[L"BR-10-02"], varianten[L"BR-10-01"]}));
    EXPECT_TRUE(Liste(ALU_Uf::Right2).empty());
    int64_t n = 0;
    T_Error err;
    ASSERT_TRUE(T_RecordStore::CountAs<T_Velmar_UfProfilkombinationProfile>(WorkSpace(), {{"Kombination", id}}, n, err));
    // Two rows in Left1 and one each in Left2 and Right1; Right2 is now empty. Five rows were
    // stored before, so a larger count would mean the update left old rows behind.
    EXPECT_EQ(n, 4);
}

// The short name is unique per series and kind, without regard to case; the combination itself
// does not count when it is saved again.
TEST_F(UfModell, TheShortNameIsUniqueInItsSeriesAndKind) {
    ASSERT_TRUE(Neu(L"UF-1", {{L"*"}, {L"*"}, {L"-"}, {L"-"}}));
    const T_ID erste = m->GetCurrentItemID();
    // The stored UF-1 is the current combination here and is left out of the comparison. After the
    // refused Neu() below, the current one is a new combination, and the same question is answered
    // with true.
    EXPECT_FALSE(m->UfProfilkombinationVorhanden(L"uf-1", 1));
    ASSERT_TRUE(m->UpdateUfProfilkombination());
    // Surrounding blanks do not make the name a different one either.
    EXPECT_FALSE(Neu(L" uf-1 ", {{L"*"}, {L"*"}, {L"-"}, {L"-"}}));
    EXPECT_TRUE(m->GetErrors().HasErrors());
    EXPECT_TRUE(m->UfProfilkombinationVorhanden(L"uf-1", 1));
    EXPECT_FALSE(m->UfProfilkombinationVorhanden(L"uf-1", 0));
    auto l = m->GibListeUfProfilkombinationListe(s1, 1);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->GetAnzahl(), 1);
    // The refused insert neither added a second combination nor replaced the first.
    EXPECT_EQ(l->GetElement(0)->GetKid(), erste);
}

// A refused write leaves nothing behind: the combination and its list rows are written together
// or not at all.
TEST_F(UfModell, AFailedInsertWritesNoListRows) {
    // Set up after the fixture's own inserts, so the first commit it counts is the one made by
    // Neu().
    T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(1));
    EXPECT_FALSE(Neu(L"UF-2", {{L"BR-10-01", L"BR-10-02"}, {L"*"}, {L"-"}, {L"-"}}));
    // Both start at 1, so that a zero can only come from the count itself.
    int64_t n = 1, k = 1;
    T_Error err;
    ASSERT_TRUE(T_RecordStore::CountAs<T_Velmar_UfProfilkombinationProfile>(WorkSpace(), {}, n, err));
    ASSERT_TRUE(T_RecordStore::CountAs<T_Velmar_UfProfilkombination>(WorkSpace(), {}, k, err));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(k, 0);
    // Shows that the insert got as far as the commit and was not refused earlier for another
    // reason.
    EXPECT_TRUE(fault.Fired());
}

// A duplicate takes the lists along under the new short name; a name the kind has is refused.
TEST_F(UfModell, ADuplicateCopiesTheListsUnderANewShortName) {
    ASSERT_TRUE(Neu(L"UF-1", {{L"BR-10-01"}, {L"*"}, {L"-"}, {L"EI-30-02"}}));
    const T_ID quelle = m->GetCurrentItemID();
    EXPECT_FALSE(m->Duplicat_UfProfilkombination(quelle, L"uf-1", L"Kopie"));
    ASSERT_TRUE(m->Duplicat_UfProfilkombination(quelle, L"UF-2", L"Kopie"));
    // The duplicate has become the current combination, so the checks up to the next load read the
    // copy.
    const T_ID kopie = m->GetCurrentItemID();
    EXPECT_NE(kopie, quelle);
    EXPECT_EQ(m->GetKurzbezeichnung(), L"UF-2");
    EXPECT_EQ(m->GetBezeichnung(), L"Kopie");
    EXPECT_EQ(Liste(ALU_Uf::Right2), (std::vector<T_ID>{varianten[L"EI-30-02"]}));
    EXPECT_EQ(m->GetSuchString_Left1(), L"|BR-10-01|");
    ASSERT_TRUE(m->LoadUfProfilkombination(quelle));
    EXPECT_EQ(m->GetKurzbezeichnung(), L"UF-1");
}

// The take-over copies one kind or all kinds of another series in one transaction; a failure
// leaves the target series as it was.
TEST_F(UfModell, TheTakeOverCopiesAKindOrAllOfAnotherSeries) {
    ASSERT_TRUE(Neu(L"UF-1", {{L"BR-10-01"}, {L"*"}, {L"-"}, {L"-"}}));
    // A second kind in the same series, with only Left1 filled, lets the steps below tell a copy
    // of one kind from a copy of all.
    m->CreateUfProfilkombination(p1, s1);
    m->SetKennung(9);
    m->SetKurzbezeichnung(L"KO");
    m->SetSerie(s1);
    m->SetProfilgruppe(p1);
    m->SetUfWert(2);
    m->GetUfProfilkombinationProfileListe_Left1()->AddTail(Zeile(L"*"));
    m->SetzeBlobWerte();
    ASSERT_TRUE(m->InsertUfProfilkombination());
    auto zaehle = [this](int kennung) {
        auto l = m->GibListeUfProfilkombinationListe(s2, kennung);
        // A missing list gives -1, so it cannot pass for an empty one.
        return l ? l->GetAnzahl() : -1;
    };
    {
        // The block ends the fault's lifetime before the take-overs that have to succeed.
        T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(1));
        // A kind of -1 takes over all kinds.
        EXPECT_FALSE(m->UfProfilkombinationenUebernehmen(p1, s2, L"S1", s1, -1));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_EQ(zaehle(1), 0);
    EXPECT_EQ(zaehle(9), 0);
    ASSERT_TRUE(m->UfProfilkombinationenUebernehmen(p1, s2, L"S1", s1, 9));
    EXPECT_EQ(zaehle(1), 0);
    EXPECT_EQ(zaehle(9), 1);
    // Kind 9 is already in S2 from the call before, so this run meets a name that is taken; its
    // count stays at 1 while kind 1 is added.
    ASSERT_TRUE(m->UfProfilkombinationenUebernehmen(p1, s2, L"S1", s1, -1));
    EXPECT_EQ(zaehle(1), 1);
    EXPECT_EQ(zaehle(9), 1) << "the one of the same name gave way";
    auto l = m->GibListeUfProfilkombinationListe(s2, 1);
    ASSERT_TRUE(m->LoadUfProfilkombination(l->GetElement(0)->GetKid()));
    EXPECT_EQ(m->GetSerie(), s2);
    // The copied rows point to the same variant as the source; the variants themselves are not
    // duplicated.
    EXPECT_EQ(Liste(ALU_Uf::Left1), (std::vector<T_ID>{varianten[L"BR-10-01"]}));
}

}  // namespace

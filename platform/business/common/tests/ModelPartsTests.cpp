#include "platform/business/common/tests/TestGeraetModel.h"
#include "platform/core/UserManager.h"
#include "platform/settings/UserSettings.h"
#include "platform/testsupport/FaultInjection.h"
#include <algorithm>
#include <functional>

// Parts written, read back in a fresh model, reordered, duplicated and deleted, and read again:
// the order, the nested notes and the deletions reach the database.
TEST_F(GeraetTest, ChildCollectionRoundTripWithReorder) {
    T_ID id = Stored(L"G1", {L"A", L"B", L"C"});
    ASSERT_TRUE(model->Load(id));
    EXPECT_EQ(Names(*model), (std::vector<T_LStringW>{L"Basis", L"A", L"B", L"C"}));
    ASSERT_EQ(model->Teile().At(2)->Notizen().size(), 1u);
    EXPECT_EQ(model->Teile().At(2)->Notizen()[0].GetText(), L"Notiz B");
    EXPECT_EQ(model->Masse().GetHoehe(), 40.0);
    EXPECT_FALSE(model->Parts().IsChanged());

    // The base part never moves and is never deleted; the others do.
    EXPECT_FALSE(model->Teile().Move(1, -1));
    EXPECT_FALSE(model->Teile().Delete(0));
    EXPECT_TRUE(model->Teile().Move(3, -2));   // C before A
    EXPECT_TRUE(model->Teile().Delete(3));     // B goes with its note
    int dup = model->Teile().Duplicate(1);     // a copy of C right after it
    ASSERT_EQ(dup, 2);
    model->Teile().At(dup)->SetName(L"C2");
    model->Teile().At(dup)->Notizen()[0].SetText(L"Notiz C2");
    EXPECT_TRUE(model->Parts().IsChanged());
    ASSERT_TRUE(model->Update()) << ErrorsOf(model->GetErrors());
    EXPECT_FALSE(model->Parts().IsChanged());

    T_TestGeraetModel fresh(&ws());
    ASSERT_TRUE(fresh.Load(id));
    EXPECT_EQ(Names(fresh), (std::vector<T_LStringW>{L"Basis", L"C", L"C2", L"A"}));
    EXPECT_EQ(fresh.Teile().At(1)->Notizen()[0].GetText(), L"Notiz C");
    EXPECT_EQ(fresh.Teile().At(2)->Notizen()[0].GetText(), L"Notiz C2");
    EXPECT_NE(fresh.Teile().At(1)->GetID(), fresh.Teile().At(2)->GetID());
    EXPECT_NE(fresh.Teile().At(1)->Notizen()[0].GetID(), fresh.Teile().At(2)->Notizen()[0].GetID());
    EXPECT_EQ(Count(T_Velmar_TestGeraetTeil::StaticDef()), 4);
    EXPECT_EQ(Count(T_Velmar_TestTeilNotiz::StaticDef()), 4) << "the deleted part's note is gone with it";
    EXPECT_EQ(Count(T_Velmar_TestTeilNotiz::StaticDef(), {{"Text", T_Value(T_LStringW(L"Notiz B"))}}), 0);
}

// A dialog on a part holds its key. The model is read again under the open dialog (another
// page saved): confirming edits the row the reload made, cancelling restores what was read;
// a row that the reload no longer has is not found, so nothing is written into a stale row.
TEST_F(GeraetTest, ReloadUnderAnOpenRowDialogThenConfirmAndCancel) {
    T_ID id = Stored(L"G1", {L"A", L"B"});
    ASSERT_TRUE(model->Load(id));
    model->Teile().SetCurrent(2);
    const T_RowRef dialog = model->Teile().RefAt(model->Teile().CurrentIndex());
    const T_TestTeil* before = model->Teile().Find(dialog);
    ASSERT_NE(before, nullptr);

    // Someone else renames B and moves it first.
    {
        T_TestGeraetModel other(&ws());
        ASSERT_TRUE(other.Load(id));
        other.Teile().At(2)->SetName(L"B neu");
        ASSERT_TRUE(other.Teile().Move(2, -1));
        ASSERT_TRUE(other.Update());
    }
    ASSERT_TRUE(model->ReloadData());
    EXPECT_EQ(model->Teile().CurrentIndex(), 1) << "the current row follows its key";

    // Confirm: the dialog writes into the row it finds by its key.
    T_TestTeil* row = model->Teile().Find(dialog);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetName(), L"B neu");
    row->SetName(L"B bestaetigt");
    ASSERT_TRUE(model->Update());
    T_TestGeraetModel check(&ws());
    ASSERT_TRUE(check.Load(id));
    EXPECT_EQ(Names(check), (std::vector<T_LStringW>{L"Basis", L"B bestaetigt", L"A"}));

    // Cancel: the edit goes, what was last read or written comes back.
    model->Teile().Find(dialog)->SetName(L"verworfen");
    model->RefreshData();
    EXPECT_EQ(model->Teile().Find(dialog)->GetName(), L"B bestaetigt");
    EXPECT_FALSE(model->Parts().IsChanged());

    // The row is deleted elsewhere: after the reload the dialog finds nothing.
    {
        T_TestGeraetModel other(&ws());
        ASSERT_TRUE(other.Load(id));
        ASSERT_TRUE(other.Teile().Delete(other.Teile().IndexOf(dialog.key)));
        ASSERT_TRUE(other.Update());
    }
    ASSERT_TRUE(model->ReloadData());
    EXPECT_EQ(model->Teile().Find(dialog), nullptr);
    EXPECT_EQ(model->Teile().Current(), nullptr);
}

namespace {
T_Velmar_TestTeilNotiz Notiz(const wchar_t* text) {
    T_Velmar_TestTeilNotiz n;
    n.SetText(text);
    return n;
}
}  // namespace

// A write touches only rows that differ from what is stored: new, changed, moved and deleted
// rows, and the notes of a part whose notes changed. Each edit is made on the stored device and
// the database then holds exactly what the model shows.
TEST_F(GeraetTest, AWriteTouchesOnlyNewChangedMovedAndDeletedRows) {
    const std::string geraet = "PX_TEST_GERAET", mass = "PX_TEST_GERAET_MASS", teil = "PX_TEST_GERAET_TEIL",
                      notiz = "PX_TEST_TEIL_NOTIZ";
    struct Case {
        const char* what;
        std::function<void(T_TestGeraetModel&)> edit;
        std::vector<std::pair<std::string, std::string>> writes;  // verb, table: one statement each
    };
    const std::vector<Case> cases = {
        {"nothing", [](T_TestGeraetModel&) {}, {}},
        {"root", [](T_TestGeraetModel& m) { m.Geraet().SetKurzbez(L"G2"); }, {{"UPDATE", geraet}}},
        {"one-row record", [](T_TestGeraetModel& m) { m.Masse().SetHoehe(41.0); }, {{"UPDATE", mass}}},
        {"rename", [](T_TestGeraetModel& m) { m.Teile().At(1)->SetName(L"A2"); }, {{"UPDATE", teil}}},
        // A changed note is updated in place, the other notes and its part row stay.
        {"note", [](T_TestGeraetModel& m) { m.Teile().At(2)->Notizen()[0].SetText(L"neu"); }, {{"UPDATE", notiz}}},
        // A note added after the others is the one row written; one before them moves them.
        {"note added", [](T_TestGeraetModel& m) { m.Teile().At(2)->Notizen().push_back(Notiz(L"zwei")); }, {{"INSERT", notiz}}},
        {"note added first",
         [](T_TestGeraetModel& m) {
             auto& n = m.Teile().At(2)->Notizen();
             n.insert(n.begin(), Notiz(L"null"));
         },
         {{"INSERT", notiz}, {"UPDATE", notiz}}},
        {"note removed", [](T_TestGeraetModel& m) { m.Teile().At(2)->Notizen().clear(); }, {{"DELETE", notiz}}},
        {"move", [](T_TestGeraetModel& m) { m.Teile().Move(3, -1); }, {{"UPDATE", teil}, {"UPDATE", teil}}},
        {"add", [](T_TestGeraetModel& m) { m.Teile().Add().SetName(L"D"); }, {{"INSERT", teil}}},
        // The deleted part's notes go with it.
        {"delete", [](T_TestGeraetModel& m) { m.Teile().Delete(3); }, {{"DELETE", notiz}, {"DELETE", teil}}},
    };
    auto shape = [](T_TestGeraetModel& m) {
        std::string out = m.Geraet().GetKurzbez().ToUtf8() + " " + std::to_string(m.Masse().GetHoehe());
        for (int i = 0; i < m.Teile().Count(); ++i) {
            out += " | " + m.Teile().At(i)->GetName().ToUtf8() + ":";
            for (const auto& n : m.Teile().At(i)->Notizen()) out += " " + n.GetText().ToUtf8();
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_ID id = Stored(T_LStringW::FromUtf8(std::string("G ") + c.what), {L"A", L"B", L"C"});
        T_TestGeraetModel m(&ws());
        ASSERT_TRUE(m.Load(id));
        c.edit(m);
        std::vector<std::string> written;
        {
            T_WriteLog log(ws());
            ASSERT_TRUE(m.Update()) << ErrorsOf(m.GetErrors());
            written = log.Statements();
            for (const auto& w : c.writes)
                EXPECT_EQ(log.Count(w.first, w.second), std::count(c.writes.begin(), c.writes.end(), w))
                    << w.first << " " << w.second;
            EXPECT_EQ(written.size(), c.writes.size()) << ::testing::PrintToString(written);
        }
        T_TestGeraetModel fresh(&ws());
        ASSERT_TRUE(fresh.Load(id));
        EXPECT_EQ(shape(fresh), shape(m));
    }
}

// Rows the root reaches through rows it owns (a device's notes through its parts): read in the
// parts' order, only the part's fields written onto each row as stored, nothing added or
// deleted; a row gone from the database refuses the whole write.
TEST_F(GeraetTest, AReachedPartWritesOnlyItsFieldsOfRowsTheRootDoesNotOwn) {
    T_ID id = Stored(L"G1", {L"A", L"B"});
    ASSERT_TRUE(model->Load(id));
    ASSERT_TRUE(model->Teile().Move(2, -1));  // B before A
    ASSERT_TRUE(model->Update());

    using N = T_Velmar_TestTeilNotiz;
    T_RootPart<T_Velmar_TestGeraet> geraet({T_Velmar_TestGeraet::F_Kurzbez});
    T_ReachedPart<N> notizen(T_ReachedPart<N>::Via::Of<T_Velmar_TestGeraetTeil>(T_Velmar_TestGeraetTeil::F_Geraet,
                                                                           T_Velmar_TestGeraetTeil::F_Reihenfolge),
                             N::F_Teil, N::F_Reihenfolge, {N::F_Text});
    T_ModelParts parts(geraet);
    parts.Add(notizen);
    T_Error err;
    ASSERT_TRUE(parts.Load(&ws(), id, err)) << ErrorsOf(err);
    ASSERT_EQ(notizen.Count(), 3);
    EXPECT_EQ(notizen.At(1)->GetText(), L"Notiz B") << "in the order of the parts";
    EXPECT_EQ(notizen.At(2)->GetText(), L"Notiz A");

    notizen.At(1)->SetText(L"neu");
    notizen.At(1)->SetReihenfolge(7);   // not the part's field
    geraet.Rec().SetKurzbez(L"G2");
    geraet.Rec().SetBreite(99.0);      // nor this
    EXPECT_TRUE(parts.IsChanged());
    {
        T_WriteLog log(ws());
        ASSERT_TRUE(parts.Write(&ws(), geraet.Rec(), {}, true, err)) << ErrorsOf(err);
        EXPECT_EQ(log.Count("UPDATE", "PX_TEST_GERAET"), 1);
        EXPECT_EQ(log.Count("UPDATE", "PX_TEST_TEIL_NOTIZ"), 1);
        EXPECT_EQ(log.Statements().size(), 2u) << ::testing::PrintToString(log.Statements());
    }
    auto note = T_RecordStore::LoadAs<N>(ws(), notizen.At(1)->GetID(), err);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetText(), L"neu");
    EXPECT_EQ(note->GetReihenfolge(), 0);
    auto stored = T_RecordStore::LoadAs<T_Velmar_TestGeraet>(ws(), id, err);
    EXPECT_EQ(stored->GetKurzbez(), L"G2");
    EXPECT_EQ(stored->GetBreite(), 12.5);

    // A's note is deleted elsewhere: the write is refused and stores nothing, the root neither.
    int64_t gone = 0;
    ASSERT_TRUE(T_RecordStore::DeleteWhere(ws(), N::StaticDef(), {{"ID", notizen.At(2)->GetID()}}, gone, err));
    const std::string before = DatabaseContent(ws());
    notizen.At(2)->SetText(L"verloren");
    geraet.Rec().SetKurzbez(L"G3");
    EXPECT_FALSE(parts.Write(&ws(), geraet.Rec(), {}, true, err));
    EXPECT_TRUE(err.ContainsKey(L"TDI32_RECORD_NOT_FOUND"));
    EXPECT_TRUE(DatabaseContent(ws()) == before) << "the database changed";
}

// Writes need the exclusive access and are all or nothing: a refused or failed write leaves
// the database and the snapshot as they were.
TEST_F(GeraetTest, WritesAreCheckedAndAllOrNothing) {
    T_ID id = Stored(L"G1", {L"A"});
    ASSERT_TRUE(model->Load(id));
    model->Geraet().SetKurzbez(L"G2");
    model->Teile().Add().SetName(L"neu");
    TGetProfUserManager().SetExclusiveAccess(false);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    EXPECT_FALSE(model->Update());
    EXPECT_TRUE(model->GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(Count(T_Velmar_TestGeraetTeil::StaticDef()), 2);
    ASSERT_TRUE(env->GrantExclusiveAccess());

    // The second part fails (its table is gone): the root's change is rolled back too.
    T_Error err;
    ASSERT_TRUE(ws().Execute("DROP TABLE PX_TEST_GERAET_TEIL", {}, err));
    model->GetErrors().Clear();
    EXPECT_FALSE(model->Update());
    EXPECT_TRUE(model->GetErrors().HasErrors());
    auto stored = T_RecordStore::LoadAs<T_Velmar_TestGeraet>(ws(), id, err);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetKurzbez(), L"G1");
    EXPECT_TRUE(model->Parts().IsChanged()) << "the snapshot is still what was read";
    model->RefreshData();
    EXPECT_EQ(model->Geraet().GetKurzbez(), L"G1");
}

// Delete and copy follow the owner fields: the copy has every part under new keys, the
// deletion takes every part with the root and clears references to it.
TEST_F(GeraetTest, CopyAndDeleteFollowTheOwners) {
    T_ID id = Stored(L"G1", {L"A"});
    T_ID copy;
    ASSERT_TRUE(model->Parts().CopyStored(&ws(), T_Velmar_TestGeraet::StaticDef(), id, [&](T_Record& r) {
        if (&r.Def() == &T_Velmar_TestGeraet::StaticDef()) r.Set(T_Velmar_TestGeraet::F_Kurzbez, T_Value(T_LStringW(L"G1 Kopie")));
    }, copy, model->GetErrors()));
    ASSERT_TRUE(copy.IsValid());
    ASSERT_TRUE(model->Load(copy));
    EXPECT_EQ(model->Geraet().GetKurzbez(), L"G1 Kopie");
    EXPECT_EQ(Names(*model), (std::vector<T_LStringW>{L"Basis", L"A"}));
    EXPECT_EQ(model->Masse().GetHoehe(), 40.0);
    EXPECT_EQ(Count(T_Velmar_TestGeraetMass::StaticDef()), 2);

    ASSERT_TRUE(model->Parts().Delete(&ws(), id, model->GetErrors()));
    EXPECT_EQ(Count(T_Velmar_TestGeraet::StaticDef()), 1);
    EXPECT_EQ(Count(T_Velmar_TestGeraetMass::StaticDef()), 1);
    EXPECT_EQ(Count(T_Velmar_TestGeraetTeil::StaticDef()), 2);
    EXPECT_FALSE(model->Parts().Delete(&ws(), id, model->GetErrors()));
    EXPECT_TRUE(model->GetErrors().ContainsKey(L"TDI32_RECORD_NOT_FOUND"));
}

// Accessors by part and by prefix live side by side although two records share a field name.
TEST_F(GeraetTest, AccessorsOfTwoRecordsWithOneFieldName) {
    model->SetBreite(1.0);
    model->SetMasseBreite(2.0);
    EXPECT_EQ(model->Geraet().GetBreite(), 1.0);
    EXPECT_EQ(model->Masse().GetBreite(), 2.0);
    EXPECT_EQ(model->GetMasseBreite(), 2.0);
    EXPECT_EQ(model->GetBreite(), 1.0);
    model->SetHoehe(3.0);
    EXPECT_EQ(model->Masse().GetHoehe(), 3.0);
}

// A part is the complete set of a root's rows only when it was read for that root. A part a
// refresh cleared, or one never read, keeps every stored row when a row is added: the write
// takes the stored rows in first (with their notes) and adds the new one. A part read for
// another root is refused and writes nothing.
TEST_F(GeraetTest, AddingARowToAPartNotReadKeepsEveryStoredRow) {
    const struct {
        const char* what;
        std::function<void(T_TestGeraetModel&, const T_ID&)> prepare;
    } cases[] = {
        {"cleared by a refresh", [](T_TestGeraetModel& m, const T_ID& id) {
             ASSERT_TRUE(m.Load(id));
             m.Teile().Clear();
             m.Parts().TakeSnapshot();
         }},
        {"never read", [](T_TestGeraetModel& m, const T_ID& id) {
             T_Error err;
             auto rec = T_RecordStore::LoadAs<T_Velmar_TestGeraet>(*m.GetWorkSpace(), id, err);
             ASSERT_TRUE(rec);
             m.Geraet() = *rec;
             m.Parts().TakeSnapshot();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T_ID id = Stored(T_LStringW::FromUtf8(c.what), {L"A", L"B"});
        T_TestGeraetModel m(&ws());
        c.prepare(m, id);
        m.Teile().Add().SetName(L"C");
        ASSERT_TRUE(m.Parts().Write(&ws(), m.Geraet(), {&m.Teile()}, false, m.GetErrors())) << ErrorsOf(m.GetErrors());
        EXPECT_EQ(Names(m), (std::vector<T_LStringW>{L"Basis", L"A", L"B", L"C"})) << "the list holds the stored rows again";
        ASSERT_NE(m.Teile().Current(), nullptr);
        EXPECT_EQ(m.Teile().Current()->GetName(), L"C");
        T_TestGeraetModel fresh(&ws());
        ASSERT_TRUE(fresh.Load(id));
        ASSERT_EQ(Names(fresh), (std::vector<T_LStringW>{L"Basis", L"A", L"B", L"C"}));
        ASSERT_EQ(fresh.Teile().At(2)->Notizen().size(), 1u);
        EXPECT_EQ(fresh.Teile().At(2)->Notizen()[0].GetText(), L"Notiz B");

        // Read as a whole now: a deletion is written as one.
        ASSERT_TRUE(m.Teile().Delete(1));
        ASSERT_TRUE(m.Parts().Write(&ws(), m.Geraet(), {&m.Teile()}, false, m.GetErrors()));
        ASSERT_TRUE(fresh.Load(id));
        EXPECT_EQ(Names(fresh), (std::vector<T_LStringW>{L"Basis", L"B", L"C"}));
    }

    // Rows read for G1 are not written under G2.
    T_ID g1 = Stored(L"G1", {L"A"}), g2 = Stored(L"G2", {L"X"});
    ASSERT_TRUE(model->Load(g1));
    T_Error err;
    auto other = T_RecordStore::LoadAs<T_Velmar_TestGeraet>(ws(), g2, err);
    ASSERT_TRUE(other);
    const std::string before = DatabaseContent(ws());
    EXPECT_FALSE(model->Parts().Write(&ws(), *other, {&model->Teile()}, false, model->GetErrors()));
    EXPECT_TRUE(model->GetErrors().ContainsKey(L"ALU_MSG_TEIL_ANDERER_DATENSATZ"));
    // Nor is a one-row record that was not read written over the stored one.
    model->GetErrors().Clear();
    model->MassPart().Reset(g1);
    model->Masse().SetHoehe(1.0);
    EXPECT_FALSE(model->Parts().Write(&ws(), model->Geraet(), {&model->MassPart()}, false, model->GetErrors()));
    EXPECT_TRUE(model->GetErrors().ContainsKey(L"ALU_MSG_TEIL_ANDERER_DATENSATZ"));
    EXPECT_TRUE(DatabaseContent(ws()) == before) << "the database changed";
}

// Two connections on one file edit the same device. Each save compares with the row as its
// model read it and writes only what the user changed: edits of different fields both stay;
// the same field changed to another value is refused, naming the device, and nothing of the
// refused save is written. Also for a one-row record and child rows; a row the other added
// stays.
TEST_F(GeraetTest, TwoConnectionsKeepEachOthersFieldsAndRefuseTheSameField) {
    auto second = env->OpenSecondConnection();
    ASSERT_TRUE(second);
    struct Case {
        const char* what;
        std::function<void(T_TestGeraetModel&)> mine, theirs;
        bool refused;
        std::function<void(T_TestGeraetModel&)> check;  // on the stored device
    };
    const Case cases[] = {
        {"different fields", [](T_TestGeraetModel& m) { m.Geraet().SetKurzbez(L"meins"); },
         [](T_TestGeraetModel& m) { m.Geraet().SetBreite(7.5); }, false,
         [](T_TestGeraetModel& m) {
             EXPECT_EQ(m.Geraet().GetKurzbez(), L"meins");
             EXPECT_EQ(m.Geraet().GetBreite(), 7.5);
         }},
        {"the same field", [](T_TestGeraetModel& m) { m.Geraet().SetBreite(1.0); },
         [](T_TestGeraetModel& m) { m.Geraet().SetBreite(2.0); }, true,
         [](T_TestGeraetModel& m) { EXPECT_EQ(m.Geraet().GetBreite(), 2.0); }},
        {"the same field to the same value", [](T_TestGeraetModel& m) { m.Geraet().SetBreite(3.0); },
         [](T_TestGeraetModel& m) { m.Geraet().SetBreite(3.0); }, false,
         [](T_TestGeraetModel& m) { EXPECT_EQ(m.Geraet().GetBreite(), 3.0); }},
        {"a one-row record", [](T_TestGeraetModel& m) { m.Masse().SetHoehe(1.0); },
         [](T_TestGeraetModel& m) { m.Masse().SetHoehe(2.0); }, true,
         [](T_TestGeraetModel& m) { EXPECT_EQ(m.Masse().GetHoehe(), 2.0); }},
        {"a child row", [](T_TestGeraetModel& m) { m.Teile().At(1)->SetName(L"A mein"); },
         [](T_TestGeraetModel& m) { m.Teile().At(1)->SetName(L"A sein"); }, true,
         [this](T_TestGeraetModel& m) { EXPECT_EQ(Names(m), (std::vector<T_LStringW>{L"Basis", L"A sein"})); }},
        {"a row added there", [](T_TestGeraetModel& m) { m.Teile().At(1)->SetName(L"A mein"); },
         [](T_TestGeraetModel& m) { m.Teile().Add().SetName(L"B sein"); }, false,
         [this](T_TestGeraetModel& m) { EXPECT_EQ(Names(m), (std::vector<T_LStringW>{L"Basis", L"A mein", L"B sein"})); }},
        {"a child row deleted there", [](T_TestGeraetModel& m) { m.Geraet().SetBreite(9.0); },
         [](T_TestGeraetModel& m) { ASSERT_TRUE(m.Teile().Delete(1)); }, true,
         [this](T_TestGeraetModel& m) {
             EXPECT_EQ(Names(m), (std::vector<T_LStringW>{L"Basis"})) << "the deleted row does not come back";
             EXPECT_NE(m.Geraet().GetBreite(), 9.0);
         }},
        {"a child row deleted there and changed here", [](T_TestGeraetModel& m) { m.Teile().At(1)->SetName(L"A mein"); },
         [](T_TestGeraetModel& m) { ASSERT_TRUE(m.Teile().Delete(1)); }, true,
         [this](T_TestGeraetModel& m) { EXPECT_EQ(Names(m), (std::vector<T_LStringW>{L"Basis"})); }},
        {"a child row and the root", [](T_TestGeraetModel& m) { m.Teile().At(1)->SetName(L"A mein"); },
         [](T_TestGeraetModel& m) { m.Geraet().SetKurzbez(L"sein"); }, false,
         [this](T_TestGeraetModel& m) {
             EXPECT_EQ(Names(m), (std::vector<T_LStringW>{L"Basis", L"A mein"}));
             EXPECT_EQ(m.Geraet().GetKurzbez(), L"sein");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T_ID id = Stored(L"G1", {L"A"});
        T_TestGeraetModel ich(&ws()), er(second.get());
        ASSERT_TRUE(ich.Load(id));
        ASSERT_TRUE(er.Load(id));
        c.theirs(er);
        ASSERT_TRUE(er.Update()) << ErrorsOf(er.GetErrors());
        c.mine(ich);
        const std::string before = DatabaseContent(ws());
        EXPECT_EQ(ich.Update(), !c.refused) << ErrorsOf(ich.GetErrors());
        if (c.refused) {
            EXPECT_TRUE(ich.GetErrors().ContainsKey(L"ALU_MSG_DATENSATZ_GEAENDERT"));
            EXPECT_NE(ErrorText(ich.GetErrors()).ToUtf8().find("G1"), std::string::npos) << "the device is named";
            EXPECT_TRUE(DatabaseContent(ws()) == before) << "the refused save wrote something";
        }
        T_TestGeraetModel fresh(&ws());
        ASSERT_TRUE(fresh.Load(id));
        c.check(fresh);
        int64_t gone = 0;
        T_Error err;
        ASSERT_TRUE(T_RecordStore::DeleteWhere(ws(), T_Velmar_TestGeraet::StaticDef(), {{"ID", id}}, gone, err));
    }

    // The device itself deleted there: a save here refuses and brings nothing back.
    T_ID id = Stored(L"G2", {L"A"});
    T_TestGeraetModel ich(&ws());
    ASSERT_TRUE(ich.Load(id));
    T_Error err;
    ASSERT_TRUE(ALU_InTransaction(*second, err, [&](IWorkSpace& w, T_Error& e) {
        return ALU_DeleteWithOwned(w, T_Velmar_TestGeraet::StaticDef(), id, e);
    })) << ErrorsOf(err);
    ich.Geraet().SetKurzbez(L"meins");
    const std::string before = DatabaseContent(ws());
    EXPECT_FALSE(ich.Update());
    EXPECT_TRUE(ich.GetErrors().ContainsKey(L"ALU_MSG_DATENSATZ_GEAENDERT")) << ErrorsOf(ich.GetErrors());
    EXPECT_TRUE(DatabaseContent(ws()) == before) << "the deleted device came back";
}

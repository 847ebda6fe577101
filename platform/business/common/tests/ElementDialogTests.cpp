#include "platform/business/common/ElementDialog.h"
#include "platform/business/common/tests/TestGeraetModel.h"

// An element dialog works on a copy and holds the element's key. The list is read again under
// the open dialog (another page saved: B renamed and moved first, or deleted; a prepared new
// row is not stored, so the reload drops it): confirming writes the dialog's copy into the row
// as the list holds it then, a dropped new row comes back, a row deleted elsewhere is not
// written; cancelling after a confirmed write puts the row back as the dialog found it.
TEST_F(GeraetTest, AnElementDialogSurvivesAReloadAndConfirmsOrRestores) {
    enum class Anders { Umbenannt, Geloescht };
    struct Fall {
        const char* name;
        bool neu;
        Anders anders;
        std::vector<T_LStringW> danach;  // the names stored after the confirm
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"stored row, renamed and moved elsewhere", false, Anders::Umbenannt, {L"Basis", L"B dialog", L"A"}, true},
        {"stored row, deleted elsewhere", false, Anders::Geloescht, {L"Basis", L"A"}, false},
        {"prepared new row, reload drops it", true, Anders::Umbenannt, {L"Basis", L"B neu", L"A", L"N dialog"}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        T_ID id = Stored(T_LStringW::FromUtf8(f.name), {L"A", L"B"});
        T_TestGeraetModel m(&ws());
        ASSERT_TRUE(m.Load(id));
        int index = 2;
        if (f.neu) {
            m.Teile().Add().SetName(L"N");
            index = m.Teile().Count() - 1;
        }
        auto element = T_ALU_Element<T_TestTeil>::InPart(m.Teile(), index, f.neu);
        ASSERT_TRUE(element.Key().IsValid());
        element.Draft().SetName(f.neu ? L"N dialog" : L"B dialog");

        {
            T_TestGeraetModel other(&ws());
            ASSERT_TRUE(other.Load(id));
            if (f.anders == Anders::Umbenannt) {
                other.Teile().At(2)->SetName(L"B neu");
                ASSERT_TRUE(other.Teile().Move(2, -1));
            } else {
                ASSERT_TRUE(other.Teile().Delete(2));
            }
            ASSERT_TRUE(other.Update());
        }
        ASSERT_TRUE(m.ReloadData());
        EXPECT_EQ(element.Draft().GetName(), f.neu ? L"N dialog" : L"B dialog") << "the dialog's copy outlives the reload";

        T_TestTeil* row = element.Commit();
        EXPECT_EQ(row != nullptr, f.geschrieben);
        if (row) {
            ASSERT_TRUE(m.Update()) << ErrorsOf(m.GetErrors());
        }
        T_TestGeraetModel check(&ws());
        ASSERT_TRUE(check.Load(id));
        EXPECT_EQ(Names(check), f.danach);

        if (!f.neu && row) {
            EXPECT_TRUE(element.Restore());
            EXPECT_EQ(element.Get()->GetName(), L"B") << "back as the dialog found it";
        }
    }
}

// Elements of a plain list nested in a row (a variant's Ix values): found by key, a new one
// appended on confirm, nothing written before.
TEST_F(GeraetTest, AnElementOfANestedListIsWrittenOnlyOnConfirm) {
    T_ID id = Stored(L"G1", {L"A"});
    ASSERT_TRUE(model->Load(id));
    auto& notizen = model->Teile().At(1)->Notizen();
    const size_t vorher = notizen.size();
    auto neu = T_ALU_Element<T_Velmar_TestTeilNotiz>::InList(notizen, -1);
    EXPECT_TRUE(neu.IsNew());
    neu.Draft().SetText(L"neue Notiz");
    EXPECT_EQ(notizen.size(), vorher) << "nothing before the confirm";
    ASSERT_NE(neu.Commit(), nullptr);
    ASSERT_EQ(notizen.size(), vorher + 1);
    EXPECT_EQ(notizen.back().GetText(), L"neue Notiz");

    auto alt = T_ALU_Element<T_Velmar_TestTeilNotiz>::InList(notizen, 0);
    EXPECT_FALSE(alt.IsNew());
    alt.Draft().SetText(L"geaendert");
    ASSERT_NE(alt.Commit(), nullptr);
    EXPECT_EQ(notizen[0].GetText(), L"geaendert");
    EXPECT_TRUE(alt.Restore());
    EXPECT_EQ(notizen[0].GetText(), L"Notiz A");
}

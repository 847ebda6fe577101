/*
 * Drives the locking and unlocking of a manufacturer through the password dialog and checks the
 * model's flag, the stored hash and the messages shown. The fixture inserts one manufacturer,
 * starts the module, takes the exclusive access and makes that manufacturer the active one. A test
 * first queues its replies for the dialog and the message boxes and then calls Lock, which uses
 * them up in that order. What was stored is read back from the workspace, apart from what the
 * model reports.
 */
#include "module/shell/tests/ModuleFixture.h"
#include "module/shell/Passwort.h"
#include "platform/data/Records.h"
#include <optional>

namespace {
class ManufacturerLock : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        T_Error err;
        // The record is inserted before the module starts, so it is already in the database when
        // the module comes up and can be made active below. The insert also gives maker the id
        // that StoredHash loads by.
        maker.Rec().SetKurzbezeichnung(L"ALUMUSTER");
        ASSERT_TRUE(maker.Insert(WorkSpace(), err));
        StartModule();
        ASSERT_TRUE(env->GrantExclusiveAccess());
        MainModel().SetzeAktivenHersteller(L"ALUMUSTER");
    }
    // Answers the password dialog with the given texts; confirm false cancels.
    void Answer(const T_LStringW& password, const T_LStringW* confirmation, bool confirm = true) {
        T_LStringW p = password;
        // The answer runs later, from inside Lock, so the lambda takes copies. A captured pointer
        // would depend on the caller's variable still being alive by then.
        std::optional<T_LStringW> c;
        if (confirmation) c = *confirmation;
        Modal().AnswerDialog(L"TST_PASSWORT", [p, c, confirm](T_DialogWindow& w) {
            auto* second = w.Find<T_Edit>(T_Pac_View_ALU_Passwort::ID_PASSWORT_B);
            // A null confirmation stands for unlocking and also demands that the second field is
            // hidden, so the arguments must fit the direction of the Lock call that follows.
            EXPECT_EQ(second->IsShown(), c.has_value()) << "the confirmation shows only when locking";
            EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Passwort::ID_PASSWORT)->Type(p));
            if (c) {
                EXPECT_TRUE(second->Type(*c));
            }
            return confirm;
        });
    }
    bool Lock(bool lock) { return ALU_HerstellerSperren(main.get(), MainModel(), lock); }
    // Loads the record anew by its id, so the check sees what was written and not the values maker
    // was filled with.
    T_LStringW StoredHash() {
        T_Error err;
        return T_VelmarBO_Hersteller::Load(WorkSpace(), maker.GetKid(), err)->GetRecord().GetPasswortHash();
    }
    T_VelmarBO_Hersteller maker;
};
}  // namespace

TEST_F(ManufacturerLock, LockStoresAHashAndOnlyTheRightPasswordUnlocks) {
    T_LStringW same = L" Geheim 1 ";
    Answer(L" Geheim 1 ", &same);
    EXPECT_TRUE(Lock(true));
    EXPECT_TRUE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    T_LStringW hash = StoredHash();
    EXPECT_FALSE(hash.empty());
    EXPECT_EQ(hash.find(L"Geheim"), T_LStringW::npos) << "the password is never stored as typed";
    EXPECT_TRUE(MainModel().Get_Passwort().empty()) << "the typed password is not kept";

    // Only the case of the first letter differs, and that is enough for a refusal: Lock returns
    // false and the lock stays.
    Answer(L"geheim 1", nullptr);
    Modal().AnswerMessage(L"TST_PASSWORT_NICHTOK", T_MessageBox::ResOk);
    EXPECT_FALSE(Lock(false));
    EXPECT_TRUE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));

    Answer(L"Geheim1", nullptr);  // blanks inside count
    Modal().AnswerMessage(L"TST_PASSWORT_NICHTOK", T_MessageBox::ResOk);
    EXPECT_FALSE(Lock(false));

    // Blanks before and after count neither when locking nor when unlocking.
    Answer(L"  Geheim 1", nullptr);
    EXPECT_TRUE(Lock(false));
    EXPECT_FALSE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    // Lifting the lock clears the hash together with the flag, so no old password remains in the
    // record.
    EXPECT_TRUE(StoredHash().empty());
}

TEST_F(ManufacturerLock, DifferingPasswordsKeepTheDialogOpen) {
    T_LStringW other = L"abd";
    // The replies are used in order: "abc" against "abd" brings the message, the dialog is still
    // open and takes the second answer, and that one cancels, which makes Lock return false.
    Answer(L"abc", &other);
    Modal().AnswerMessage(L"TST_PASSWORT_NICHTOK", T_MessageBox::ResOk);
    Answer(L"abc", &other, false);
    EXPECT_FALSE(Lock(true));
    EXPECT_FALSE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    // One message and not two: the cancelled answer holds the same differing texts, but cancelling
    // does not compare them.
    EXPECT_EQ(Modal().MessageKeys(), (std::vector<T_LStringW>{L"TST_PASSWORT_NICHTOK"}));
}

// A lock with both fields empty (or blank) holds an empty password; an empty field lifts it,
// any other text does not.
TEST_F(ManufacturerLock, AnEmptyPasswordLocksAndAnEmptyFieldUnlocks) {
    T_LStringW blank = L"  ";
    // An empty field and one with two blanks count as equal, because blanks at the ends are
    // dropped before the two are compared.
    Answer(L"", &blank);
    ASSERT_TRUE(Lock(true));
    EXPECT_TRUE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    EXPECT_FALSE(StoredHash().empty()) << "a hash, never the text";
    Answer(L"x", nullptr);
    Modal().AnswerMessage(L"TST_PASSWORT_NICHTOK", T_MessageBox::ResOk);
    EXPECT_FALSE(Lock(false));
    EXPECT_TRUE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    Answer(L" ", nullptr);
    EXPECT_TRUE(Lock(false));
    EXPECT_FALSE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ManufacturerLock, TheModelRefusesAnUnknownManufacturer) {
    EXPECT_FALSE(MainModel().Hersteller_Sperren(L"NOBODY", true, L"x"));
    // The preset text shows that a refused call leaves the output parameter as it was.
    T_LStringW stored = L"vorher";
    EXPECT_FALSE(MainModel().Hersteller_GetPasswort(L"ALUMUSTER", stored)) << "an unlocked manufacturer has no password";
    EXPECT_FALSE(MainModel().Hersteller_GetPasswort(L"NOBODY", stored));
    EXPECT_EQ(stored, L"vorher");
}

// What the lock gives back is what it stored, and only the typed password matches it.
TEST_F(ManufacturerLock, TheStoredPasswordIsTheHashThatTheTypedOneMatches) {
    T_LStringW same = L"Geheim";
    Answer(L"Geheim", &same);
    ASSERT_TRUE(Lock(true));
    T_LStringW stored;
    ASSERT_TRUE(MainModel().Hersteller_GetPasswort(L"ALUMUSTER", stored));
    EXPECT_EQ(stored, StoredHash());
    EXPECT_TRUE(ALU_PasswortPasst(stored, L" Geheim "));
    EXPECT_FALSE(ALU_PasswortPasst(stored, L"geheim"));
    // An empty stored value matches nothing, not even an empty password. This keeps "no password
    // stored" apart from a lock with an empty password, which does store a hash.
    EXPECT_FALSE(ALU_PasswortPasst(T_LStringW(), L""));
}

// A lock lifted elsewhere while the dialog was open leaves nothing to lift: no refusal, and the
// tree is told to show the manufacturer as stored.
TEST_F(ManufacturerLock, ALockLiftedMeanwhileIsShownAsLifted) {
    T_LStringW same = L"Geheim";
    Answer(L"Geheim", &same);
    ASSERT_TRUE(Lock(true));
    T_Error err;
    auto stored = T_VelmarBO_Hersteller::Load(WorkSpace(), maker.GetKid(), err);
    ASSERT_TRUE(stored);
    // Flag and hash are cleared together through a second object, which leaves the record as an
    // ordinary unlock would.
    stored->Rec().SetGesperrt(false);
    stored->Rec().SetPasswortHash(T_LStringW());
    ASSERT_TRUE(stored->Update(WorkSpace(), err));
    // The password is wrong on purpose. With no lock left there is nothing to compare it with, so
    // Lock still returns true and shows no message.
    Answer(L"falsch", nullptr);
    EXPECT_TRUE(Lock(false));
    EXPECT_FALSE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    EXPECT_TRUE(Modal().MessageKeys().empty());
    EXPECT_TRUE(Modal().AllAnswered());
}

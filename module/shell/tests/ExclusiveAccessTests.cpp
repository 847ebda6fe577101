/*
 * Checks that only one session at a time gets the write access to a database file, and that it is
 * freed when its holder leaves, dies or falls silent. The program's own session belongs to the
 * global user manager; other users are further managers on the same file, each of which enters the
 * module before it asks. Command 1214 switches the access, and the result shows in four places
 * that have to agree: the user settings' flag, the access value, the command's check mark and the
 * manager's own answer.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/settings/UserSettings.h"
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class ExclusiveAccess : public MainCommandTest {
protected:
    // Another user working in the module on the same database file, over a connection of its own.
    std::unique_ptr<T_ProfUserManager> Other(const T_LStringW& user, int64_t heartbeatAge = 0) {
        // The host name is fixed, so the expected messages can spell it out.
        auto m = std::make_unique<T_ProfUserManager>(env->DatabasePath(), user, L"werkbank");
        if (heartbeatAge) {
            // The clock returns one captured moment and stands still: at time 10000 with an age of
            // 3600 it says 6400 from then on. It is set before EnterModule so that the session is
            // entered with the old time. An age of 0 leaves the real clock in place.
            int64_t then = static_cast<int64_t>(std::time(nullptr)) - heartbeatAge;
            m->SetClock([then] { return then; });
        }
        m->EnterModule();
        return m;
    }
    int Check1214() { return TGetMainWindow().FindCommand(1214)->GetCheck(); }
    T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
};
}  // namespace

TEST_F(ExclusiveAccess, TheCommandTakesTheAccessAndGivesItUpAgain) {
    StartModule();
    EXPECT_FALSE(US().IsUserExclusiv());
    // The value 1 means read-only and 0 means writing is allowed, the reverse of the flag above.
    EXPECT_EQ(US().GetPacAccess(), 1) << "the module starts read-only";
    EXPECT_EQ(Check1214(), 0);

    Exec(1214);
    EXPECT_TRUE(US().IsUserExclusiv());
    EXPECT_EQ(US().GetPacAccess(), 0);
    EXPECT_EQ(Check1214(), 1);
    EXPECT_TRUE(TGetProfUserManager().IsExclusiveAccess());

    Exec(1214);
    EXPECT_FALSE(US().IsUserExclusiv());
    EXPECT_EQ(US().GetPacAccess(), 1);
    EXPECT_EQ(Check1214(), 0);
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    EXPECT_FALSE(Enabled(1895));
}

TEST_F(ExclusiveAccess, ASecondUserOnTheSameFileIsRefusedAndNamed) {
    StartModule();
    auto bob = Other(L"bob");
    // Has to be queued before the command, because the message comes up while Exec is running.
    Modal().AnswerMessage(L"STDPEXUM_MSG_USER_IM_PROGRAMM", T_MessageBox::ResOk);
    Exec(1214);
    EXPECT_EQ(LastText(), TGetResource().GetText(L"STDPEXUM_MSG_USER_IM_PROGRAMM") + L"\nbob (werkbank)");
    EXPECT_FALSE(US().IsUserExclusiv());
    EXPECT_EQ(US().GetPacAccess(), 1);
    EXPECT_EQ(Check1214(), 0);
    EXPECT_FALSE(Enabled(1271));

    // Bob leaves: now it is granted, and Bob in turn is refused and sees who works.
    bob->LeaveModule();
    TakeAccess();
    auto carl = Other(L"carl");
    // Being in the module is enough for a refusal here. The list then leaves out the one who asks:
    // two sessions exist, but Carl sees one entry.
    EXPECT_FALSE(carl->SetExclusiveAccess(true));
    T_String_Array users;
    carl->GetUsersInProgram(users);
    ASSERT_EQ(users.size(), 1u);
    // Position 0 means the entry begins with the user name; what follows it is left open.
    EXPECT_EQ(users[0].find(TGetProfApplication().GetUserName()), 0u);
}

TEST_F(ExclusiveAccess, TwoUsersRequestingAtOnceNeverBothGetIt) {
    auto bob = Other(L"bob");
    auto carl = Other(L"carl");
    // Neither has the access yet, but each is blocked by the other's session. Once Carl has left,
    // Bob gets it, and Carl's return does not take it away again.
    EXPECT_FALSE(bob->SetExclusiveAccess(true));
    EXPECT_FALSE(carl->SetExclusiveAccess(true));
    carl->LeaveModule();
    EXPECT_TRUE(bob->SetExclusiveAccess(true));
    carl->EnterModule();
    EXPECT_FALSE(carl->SetExclusiveAccess(true));
    EXPECT_TRUE(bob->IsExclusiveAccess());
}

TEST_F(ExclusiveAccess, TheLeaseOfAProcessThatDiedExpires) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another program on this machine takes the access and dies without giving it back.
        T_ProfUserManager m(env->DatabasePath(), L"carl", TGetProfApplication().GetHostName());
        m.EnterModule();
        // The exit code tells the parent whether the access was granted. _exit skips destructors
        // and exit handlers, so nothing gives the access back and the child does not go on running
        // the tests.
        _exit(m.SetExclusiveAccess(true) ? 0 : 1);
    }
    int status = 0;
    // Waiting also reaps the child. Until then it would remain in the process table as a zombie,
    // and its process would not be fully gone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other program held the access";

    StartModule();
    // Its session row is still there, but its process is gone: it counts for nobody.
    T_String_Array users;
    TGetProfUserManager().GetUsersInProgram(users);
    EXPECT_TRUE(users.empty());
    TakeAccess();
    EXPECT_TRUE(Modal().Messages().empty());
}

TEST_F(ExclusiveAccess, ALeaseWithAnOldHeartbeatExpires) {
    StartModule();
    auto sleeper = Other(L"dora", 3600);
    TakeAccess();
    EXPECT_FALSE(sleeper->IsExclusiveAccess());
    // Comes after TakeAccess, which succeeded although this session had not left.
    EXPECT_FALSE(sleeper->Heartbeat()) << "its session was found ended and is entered anew";
}

TEST_F(ExclusiveAccess, AnExpiredHolderCanNoLongerWrite) {
    StartModule();
    TakeAccess();
    T_Error err;
    EXPECT_TRUE(ALU_CheckWriteAccess(err));
    // This session falls silent for an hour; another user finds it ended and takes over.
    int64_t then = static_cast<int64_t>(std::time(nullptr)) - 3600;
    // The heartbeat has to happen between the two clock changes, so that the session carries the
    // old time while the program itself goes on with the real one.
    TGetProfUserManager().SetClock([then] { return then; });
    TGetProfUserManager().Heartbeat();
    TGetProfUserManager().SetClock(nullptr);
    auto bob = Other(L"bob");
    EXPECT_TRUE(bob->SetExclusiveAccess(true));
    // Nothing in this process has reset the flag, so ALU_CheckWriteAccess cannot rely on it alone.
    EXPECT_TRUE(US().IsUserExclusiv()) << "the flag alone still says so";
    EXPECT_FALSE(ALU_CheckWriteAccess(err));
    EXPECT_TRUE(err.ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
}

TEST_F(ExclusiveAccess, WritesOfTheModelsAreRefusedWithoutTheAccess) {
    AddHersteller(L"ALUMUSTER");
    StartModule();
    EXPECT_FALSE(MainModel().Hersteller_Sperren(L"ALUMUSTER", true, L"geheim"));
    EXPECT_TRUE(MainModel().GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_FALSE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    TakeAccess();
    // The same call as above now succeeds, so the access is what made the difference.
    EXPECT_TRUE(MainModel().Hersteller_Sperren(L"ALUMUSTER", true, L"geheim"));
}

TEST_F(ExclusiveAccess, StoppingTheModuleReleasesTheAccess) {
    StartModule();
    TakeAccess();
    auto bob = Other(L"bob");
    bob->LeaveModule();
    // The access must be free after this step already, before StopModule runs.
    EXPECT_TRUE(main->GetCtrl()->DoBeforeStop());
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    StopModule();
    // Bob left earlier, so he enters again before he asks.
    bob->EnterModule();
    EXPECT_TRUE(bob->SetExclusiveAccess(true));
}

TEST_F(ExclusiveAccess, InTheReadOnlyModeTheCommandOnlyGivesUpAndSaysWhy) {
    StartModule();
    US().SetReadOnly(true);
    Modal().AnswerMessage(L"STDPEXUM_MSG_NUR_LESEN_EINSTELLUNG", T_MessageBox::ResOk);
    Exec(1214);
    // Shows that the queued message really came up and was answered.
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(US().IsUserExclusiv());
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    EXPECT_EQ(US().GetPacAccess(), 1);
}

TEST_F(ExclusiveAccess, MakingTheModuleReadOnlyKeepsTheLeaseWithTheHost) {
    StartModule();
    TakeAccess();
    main->GetCtrl()->SetzePacAccessReadonly();
    EXPECT_FALSE(US().IsUserExclusiv());
    EXPECT_EQ(US().GetPacAccess(), 1);
    EXPECT_EQ(Check1214(), 0);
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
}

TEST_F(ExclusiveAccess, TheProgramsOwnSessionIsThereForWhoeverAsksAndGoneAfterAQuickStop) {
    // Reads the table directly instead of asking a manager. A query without rows gives -1, so it
    // cannot pass for an empty table.
    auto sessions = [&] {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query("SELECT COUNT(*) FROM PX_MODULE_SESSION", {}, rows, err));
        return rows.empty() ? int64_t(-1) : std::get<int64_t>(rows[0][0]);
    };
    // Entered and left at once (its row is written beside the start): no session is left behind.
    for (int i = 0; i < 50; ++i) {
        // A row written too late, after the leave, would show up as a count of 1. Many quick
        // rounds make such a timing more likely to occur.
        TGetProfUserManager().EnterModule();
        TGetProfUserManager().LeaveModule();
        ASSERT_EQ(sessions(), 0) << "after entry " << i;
    }
    StartModule();
    StopModule();
    EXPECT_EQ(sessions(), 0);
    // Right after the start, the program's own manager answers with its session written.
    StartModule();
    // Asked before counting, since the answer comes only with the session written, while the count
    // alone could run ahead of it.
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    EXPECT_EQ(sessions(), 1);
    auto bob = Other(L"bob");
    T_String_Array users;
    bob->GetUsersInProgram(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].find(TGetProfApplication().GetUserName()), 0u);
}

#include "host/tests/DesktopTestSupport.h"
#include "host/tests/OtherProgram.h"

// The lock button asked again once the access was given up, while another program holds the
// file: whatever came before (a save, giving it up twice), the message that the file is locked
// comes within a moment, and the button stays released.

namespace {

using Clock = std::chrono::steady_clock;

// Two seconds' wait for the write lock, the rest slack for a slow build.
constexpr auto kBound = std::chrono::milliseconds(5000);

QString Q(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

struct T_Before {
    const char* name;
    int givenUp;  // times the access is taken and given up again
    bool save;    // an edit saved while it is held the first time
    bool whileHeld;  // the last give-up comes while the other program holds the file already
};

class DesktopAccessAgain : public DesktopProgram, public ::testing::WithParamInterface<T_Before> {
protected:
    // The user asks for the access while the other program holds the file; the message is read
    // and answered: its text, and how long after the click it came.
    std::pair<QString, Clock::duration> AskWhileHeld(bool giveUpFirst) {
        QString said;
        Clock::duration after{};
        T_OtherProgram other(options.database);
        EXPECT_TRUE(other.Holds());
        // Given up while the file is locked: given up at once, written once the file is free.
        if (giveUpFirst) {
            Trigger(1214);
            EXPECT_FALSE(Action(1214)->isChecked());
            EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
        }
        const Clock::time_point asked = Clock::now();
        T_User user({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            after = Clock::now() - asked;
            said = box->text();
            box->buttons().first()->click();
            return true;
        }});
        Trigger(1214);
        other.Release();
        EXPECT_TRUE(user.Done()) << "a message came";
        return {said, after};
    }
    void SaveAnEdit() {
        ClickNode(Node(L"ALUMUSTER"));
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        QLineEdit* line = ShownLine(QStringLiteral("Alumuster Systeme GmbH"));
        ASSERT_NE(line, nullptr);
        Retype(line, QStringLiteral("Alumuster Gespeichert"));
        QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
        Settle();
        ASSERT_FALSE(desktop->Window()->isWindowModified());
    }
};

}  // namespace

TEST_P(DesktopAccessAgain, TheLockButtonTellsWithinAMomentThatAnotherProgramHoldsTheFile) {
    const T_Before& before = GetParam();
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    for (int i = 0; i < before.givenUp; ++i) {
        TakeAccess();
        if (i == 0 && before.save) {
            ASSERT_NO_FATAL_FAILURE(SaveAnEdit());
        }
        if (i + 1 == before.givenUp && before.whileHeld) break;
        Trigger(1214);
        ASSERT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    }
    const auto [said, after] = AskWhileHeld(before.whileHeld);
    EXPECT_LT(after, kBound) << std::chrono::duration_cast<std::chrono::milliseconds>(after).count() << " ms";
    EXPECT_EQ(said, Q(L"STDPEXUM_MSG_DATEI_GESPERRT"));
    EXPECT_FALSE(Action(1214)->isChecked());
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());

    // The other program done, the same click grants it.
    TakeAccess();
    EXPECT_TRUE(Action(1214)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Before, DesktopAccessAgain,
                         ::testing::Values(T_Before{"GivenUp", 1, false, false}, T_Before{"GivenUpTwice", 2, false, false},
                                           T_Before{"GivenUpAfterASave", 1, true, false},
                                           T_Before{"GivenUpWhileTheOtherProgramHoldsTheFile", 1, false, true}),
                         [](const ::testing::TestParamInfo<T_Before>& i) { return std::string(i.param.name); });

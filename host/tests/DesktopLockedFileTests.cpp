#include "host/tests/DesktopTestSupport.h"
#include "host/tests/OtherProgram.h"
#include "platform/settings/UserSettings.h"
#include <sqlite3.h>
#include <condition_variable>
#include <mutex>
#include <fstream>
#include <unistd.h>

// Another program holds the database file locked: the window tells so within a moment, keeps
// what the user typed, and shows the access as it is.

namespace {

using Clock = std::chrono::steady_clock;

// Longest the window may keep the user waiting for the message (two seconds' wait on the file,
// the rest slack for a slow build).
constexpr auto kBound = std::chrono::milliseconds(5000);

QString Q(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

class DesktopLockedFile : public DesktopProgram {
protected:
    // While another program holds the file the user acts; the message box that comes is read and
    // answered: its text, and how long after the action it came.
    std::pair<QString, Clock::duration> WhileHeld(const std::function<void()>& act) {
        QString said;
        Clock::duration after{};
        const Clock::time_point acted = Clock::now();
        T_OtherProgram other(options.database);
        EXPECT_TRUE(other.Holds());
        T_User user({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            after = Clock::now() - acted;
            said = box->text();
            box->buttons().first()->click();
            return true;
        }});
        act();
        other.Release();
        EXPECT_TRUE(user.Done()) << "a message came";
        return {said, after};
    }
    QString AccessShown() {
        auto* access = desktop->Window()->findChild<QLabel*>(QStringLiteral("PexumAccessState"));
        return access ? access->text() : QString();
    }
};

}  // namespace

// The lock button: refused within a moment with the message that another program holds the
// file; the button stays released and the status bar says read-only. Once the other program is
// done, the same click grants the access.
TEST_F(DesktopLockedFile, TheAccessButtonTellsAtOnceThatAnotherProgramHoldsTheFile) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    const auto [said, after] = WhileHeld([&] { Trigger(1214); });
    EXPECT_LT(after, kBound) << std::chrono::duration_cast<std::chrono::milliseconds>(after).count() << " ms";
    EXPECT_EQ(said, Q(L"STDPEXUM_MSG_DATEI_GESPERRT"));
    EXPECT_FALSE(Action(1214)->isChecked());
    EXPECT_EQ(AccessShown(), Q(L"TST_STATUS_NUR_LESEN"));

    TakeAccess();
    EXPECT_TRUE(Action(1214)->isChecked());
    EXPECT_EQ(AccessShown(), Q(L"TST_STATUS_EXKLUSIV"));
}

// A save while the file is locked: refused within a moment with the message naming the lock;
// the edit stays on the page, the access stays held on the button and in the status bar, and
// once the other program is done the next save stores it.
TEST_F(DesktopLockedFile, ASaveWhileAnotherProgramHoldsTheFileKeepsTheEditForTheNextSave) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    ClickNode(Node(L"ALUMUSTER"));
    TakeAccess();
    desktop->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    QLineEdit* line = ShownLine(QStringLiteral("Alumuster Systeme GmbH"));
    ASSERT_NE(line, nullptr);
    Retype(line, QStringLiteral("Alumuster Gesperrt"));
    const auto [said, after] = WhileHeld([&] {
        QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
        Settle();
    });
    EXPECT_LT(after, kBound) << std::chrono::duration_cast<std::chrono::milliseconds>(after).count() << " ms";
    EXPECT_TRUE(said.contains(Q(L"TDI32_DB_GESPERRT"))) << said.toStdString();
    EXPECT_EQ(line->text(), QStringLiteral("Alumuster Gesperrt"));
    EXPECT_TRUE(desktop->Window()->isWindowModified());
    EXPECT_TRUE(Action(1214)->isChecked());
    EXPECT_EQ(AccessShown(), Q(L"TST_STATUS_EXKLUSIV"));
    std::vector<T_Row> rows;
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_HERSTELLER WHERE KURZBEZ = 'ALUMUSTER'", {}, rows, err));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<T_LStringW>(rows[0][0]), T_LStringW(L"Alumuster Systeme GmbH"));

    // The user comes back to the window and the field (the message had the focus) and saves again.
    desktop->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    line->setFocus();
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    Settle();
    ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_HERSTELLER WHERE KURZBEZ = 'ALUMUSTER'", {}, rows, err));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<T_LStringW>(rows[0][0]), T_LStringW(L"Alumuster Gesperrt"));
    EXPECT_FALSE(desktop->Window()->isWindowModified());
    EXPECT_TRUE(TGetProfUserManager().IsExclusiveAccess());
}

// ---- a file the program may not write

namespace {
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program on its own base (it finds the system entries shipped with it, which a start that
// may write offers), started on its catalogue made unwritable; profiles another tool left
// unfolded where asked.
class DesktopOnAFileItMayNotWrite : public DesktopLockedFile, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {}
    void TearDown() override {
        DesktopLockedFile::TearDown();
        if (!m_file.empty()) MakeUnwritable(m_file, false);
    }
    void StartOn(bool unfolded) {
        PrepareFiles();
        options.installBase.clear();
        {
            T_PexumHost first;
            std::string error;
            ASSERT_TRUE(first.Open(options, error)) << error;
        }
        if (unfolded) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(options.database.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, "UPDATE ALU_PROFILEALLG SET KURZBEZ_FOLD = ''; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr,
                                   nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
        }
        m_file = options.database;
        MakeUnwritable(m_file, true);
        ASSERT_NE(access(m_file.c_str(), W_OK), 0) << "the file cannot be made unwritable here";
        m_bytes = ReadWhole(m_file);
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
        // Each message box of the start is read and answered as the user would: OK, or no.
        std::vector<T_User::Step> answers(4, [this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            m_said.push_back(box->text());
            (box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::No))->click();
            return true;
        });
        T_User user(answers);
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    std::filesystem::path m_file;
    std::string m_bytes;
    QStringList m_said;
};
}  // namespace

// The start tells in the window that the file can only be read, and offers nothing its first
// click would refuse: no question about the shipped system entries, no upkeep of rows another
// tool wrote. The lock stays released, the status bar says read-only, the lock refuses with the
// reason, and the file keeps every byte.
TEST_P(DesktopOnAFileItMayNotWrite, TheStartTellsTheFileCanOnlyBeReadAndOffersNothingToChange) {
    ASSERT_NO_FATAL_FAILURE(StartOn(GetParam()));
    EXPECT_EQ(m_said.join(QLatin1String("\n---\n")).toStdString(),
              TGetResource().GetText(L"TST_MSG_DB_NUR_LESEN", T_LStringW::FromUtf8(m_file.string())).ToUtf8())
        << "the messages of the start, in turn";
    EXPECT_FALSE(Action(1214)->isChecked());
    EXPECT_EQ(AccessShown(), Q(L"TST_STATUS_NUR_LESEN"));
    EXPECT_FALSE(std::filesystem::exists(m_file.parent_path() / "LastAluSystemData.xml")) << "nothing offered, nothing recorded";
    QString refused;
    T_User lock({Press(QMessageBox::Ok, &refused)});
    Trigger(1214);
    EXPECT_TRUE(lock.Done());
    EXPECT_EQ(refused, Q(L"STDPEXUM_MSG_NUR_LESEN"));
    EXPECT_FALSE(Action(1214)->isChecked());
    EXPECT_EQ(AccessShown(), Q(L"TST_STATUS_NUR_LESEN"));
    desktop.reset();
    host.StopModule();
    Settle();
    EXPECT_TRUE(ReadWhole(m_file) == m_bytes) << "the file keeps every byte";
}

INSTANTIATE_TEST_SUITE_P(OwnAndAnotherToolsRows, DesktopOnAFileItMayNotWrite, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "ProfilesAnotherToolWrote" : "TheProgramsOwnFile"; });

// ---- a delete from the selection tree while another program holds the file

namespace {
class DesktopTreeDeleteLocked : public DesktopLockedFile, public ::testing::WithParamInterface<int> {};
}  // namespace

// Yes to the question of a node's delete while the file is locked: the lock's message comes
// within a moment, the node stays in the tree and every row stays in the file.
TEST_P(DesktopTreeDeleteLocked, TellsTheLockAndKeepsTheNode) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    ASSERT_TRUE(kinds.count(GetParam())) << "the demo has a node of kind " << GetParam();
    const T_LStringW name = kinds[GetParam()]->GetText();
    ClickNode(kinds[GetParam()]);
    TakeAccess();
    const std::vector<std::string> before = WholeDatabase(*env);
    QString asked, said;
    Clock::duration after{};
    Clock::time_point answered{};
    {
        T_OtherProgram other(options.database);
        ASSERT_TRUE(other.Holds());
        T_User user({[&](QWidget* w) {
                         auto* box = qobject_cast<QMessageBox*>(w);
                         if (!box || !box->button(QMessageBox::Yes)) return false;
                         asked = box->text();
                         answered = Clock::now();
                         box->button(QMessageBox::Yes)->click();
                         return true;
                     },
                     [&](QWidget* w) {
                         auto* box = qobject_cast<QMessageBox*>(w);
                         if (!box) return false;
                         after = Clock::now() - answered;
                         said = box->text();
                         box->buttons().first()->click();
                         return true;
                     }});
        Trigger(1201);
        for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
        other.Release();
        EXPECT_TRUE(user.Done()) << "asked: " << asked.toStdString() << "; no message after the yes";
    }
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_TRUE(said.contains(Q(L"TDI32_DB_GESPERRT"))) << said.toStdString();
    EXPECT_LT(after, kBound) << std::chrono::duration_cast<std::chrono::milliseconds>(after).count() << " ms";
    EXPECT_NE(Node(name), nullptr) << "the node stays";
    EXPECT_EQ(WholeDatabase(*env), before) << "every row stays";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DesktopTreeDeleteLocked, ::testing::Values(1, 7, 10, 61), [](const ::testing::TestParamInfo<int>& i) {
    switch (i.param) {
    case 1: return std::string("Coater");
    case 7: return std::string("Manufacturer");
    case 10: return std::string("ProfileGroup");
    default: return std::string("Series");
    }
});

// A new manufacturer while another program holds the file: the save tells the lock (not that
// no key could be drawn), the dialog keeps what was typed, and nothing is written.
TEST_F(DesktopLockedFile, ANewRecordUnderTheLockTellsTheLock) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    ASSERT_TRUE(kinds.count(6)) << "the manufacturers' folder";
    ClickNode(kinds[6]);
    TakeAccess();
    const std::vector<std::string> before = WholeDatabase(*env);
    QString said, kept;
    {
        T_OtherProgram other(options.database);
        ASSERT_TRUE(other.Holds());
        QPointer<QDialog> dialog;
        T_User user({[&](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
                         std::vector<QLineEdit*> edits = ShownEdits(dlg);
                         if (edits.empty()) return false;
                         dialog = dlg;
                         TypeInto(edits.front(), QStringLiteral("NEUGESPERRT"));
                         QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                         return true;
                     },
                     [&](QWidget* w) {
                         auto* box = qobject_cast<QMessageBox*>(w);
                         if (!box) return false;
                         said = box->text();
                         box->buttons().first()->click();
                         return true;
                     },
                     [&](QWidget* w) {
                         if (!dialog || w != dialog.data()) return false;
                         kept = ShownEdits(dialog).front()->text();
                         EscapeAndDrop(w);
                         return true;
                     }});
        Trigger(1200);
        for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
        other.Release();
        EXPECT_TRUE(user.Done()) << "said: " << said.toStdString();
        CloseModals();
    }
    EXPECT_TRUE(said.contains(Q(L"TDI32_DB_GESPERRT"))) << said.toStdString();
    EXPECT_FALSE(said.contains(Q(L"TDI32_NO_NEW_KEY"))) << said.toStdString();
    EXPECT_EQ(kept, QStringLiteral("NEUGESPERRT")) << "the dialog keeps what was typed";
    EXPECT_EQ(WholeDatabase(*env), before);
}

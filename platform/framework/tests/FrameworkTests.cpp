/*
 * Checks the framework's contracts on observers, use cases, components, commands, user settings
 * and worker threads. Small helper classes append what they are told to a log or counter, and the
 * tests compare whole logs, so a missing call and a changed order both fail. T_Pac_Sample serves
 * the dialog and the command tests; its controller writes into its view's log, which gives one
 * sequence for both. Modal dialogs and progress runs are steered by a scripted driver that is set
 * up before they start.
 */
#include "platform/framework/CommandManager.h"
#include "platform/framework/Component.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/testsupport/ScriptedModal.h"
#include <gtest/gtest.h>
#include <future>
#include <mutex>
#include <thread>
#include <filesystem>
#include <thread>

namespace {
struct Recorder : T_Observer {
    std::vector<T_LStringW> codes;
    std::function<void(IMvcMsg*)> also;
    void Update(T_Observable*, IMvcMsg* m) override {
        // Noted before the hook runs, so a message sent from inside the hook lands behind the one
        // that caused it.
        codes.push_back(m->GetCode());
        if (also) also(m);
    }
};
}

TEST(Observer, NestedMessagesAndDetachingWhileBeingToldKeepTheListValid) {
    T_Model_Basis model;
    Recorder a, b, c;
    model.AddObserver(&a);
    model.AddObserver(&b);
    model.AddObserver(&c);
    // Observers are told in the order they were added. a hears 170 first and sends 175Z before c
    // has heard 170, so c ends with 175Z, 170. The test for 170 also keeps the nested 175Z from
    // sending yet another message.
    a.also = [&](IMvcMsg* m) {
        if (m->Find(L"170")) {
            model.RemoveObserver(&b);       // b must not be told any more
            model.SetChanged(L"175Z");      // nested: told to everybody left
        }
    };
    model.SetChanged(L"170");
    EXPECT_EQ(a.codes, (std::vector<T_LStringW>{L"170", L"175Z"}));
    EXPECT_TRUE(b.codes.empty());
    EXPECT_EQ(c.codes, (std::vector<T_LStringW>{L"175Z", L"170"}));
    EXPECT_EQ(model.CountObservers(), 2);
}

TEST(Observer, FindMatchesTheWholeCodeOnly) {
    IMvcMsg m(L"175Z");
    EXPECT_TRUE(m.Find(L"175Z"));
    EXPECT_FALSE(m.Find(L"175"));
    EXPECT_FALSE(IMvcMsg(L"175").Find(L"175Z"));
}

TEST(Observer, AnObserverThatDiesDetachesItself) {
    T_Model_Basis model;
    {
        // The block ends the recorder's life while the model lives on. Nobody calls RemoveObserver
        // here, so the count of 0 can only come from its destruction.
        Recorder gone;
        model.AddObserver(&gone);
    }
    EXPECT_EQ(model.CountObservers(), 0);
    model.SetChanged(L"1");  // must not touch the dead observer
}

namespace {
class T_Uc_Sample : public T_Uc_Basis {
    PX_CLASS(T_Uc_Sample)
    PX_UC_CREATE(T_Uc_Sample)
public:
    explicit T_Uc_Sample(IWorkSpace* ws) : T_Uc_Basis(ws) { ++created; }
    T_Model_Basis* GetModelBasis() override { return &model; }
    T_Model_Basis model;
    // Static, so it keeps its value from one test to the next; a test that counts sets it to 0
    // first.
    static int created;
};
int T_Uc_Sample::created = 0;
class T_Uc_Other : public T_Uc_Basis {
    PX_CLASS(T_Uc_Other)
    PX_UC_CREATE(T_Uc_Other)
public:
    using T_Uc_Basis::T_Uc_Basis;
};
}

TEST(UseCaseServer, CreatesOnFirstLookupOncePerNameAndTypesTheAnswer) {
    T_UcServer server;
    // Only an identity to compare later. No object lives at this address, so nothing may
    // dereference it.
    auto* ws = reinterpret_cast<IWorkSpace*>(0x1234);
    T_Uc_Sample::created = 0;
    EXPECT_TRUE(server.RegisterUseCase(L"T_Uc_Sample", &T_Uc_Sample::Create, ws));
    EXPECT_FALSE(server.RegisterUseCase(L"T_Uc_Sample", &T_Uc_Sample::Create, ws));
    server.RegisterUseCase(L"T_Uc_Other", &T_Uc_Other::Create, ws);
    // Registering only stores the creator; the first lookup constructs, and the second returns the
    // same object.
    EXPECT_EQ(T_Uc_Sample::created, 0);
    T_Uc_Basis* a = server.GetUseCase(L"T_Uc_Sample");
    EXPECT_EQ(server.GetUseCase(L"T_Uc_Sample"), a);
    EXPECT_EQ(T_Uc_Sample::created, 1);
    EXPECT_EQ(a->GetWorkSpace(), ws);
    EXPECT_EQ(server.Get<T_Uc_Sample>(L"T_Uc_Other"), nullptr) << "another class counts as missing";
    EXPECT_EQ(server.GetUseCase(L"T_Uc_Nothing"), nullptr);
}

namespace {
// A dialog component whose controller refuses the first confirmation.
class T_View_Sample : public T_View_Basis {
    PX_CLASS(T_View_Sample)
public:
    using T_View_Basis::T_View_Basis;
    bool Create() override {
        // The dialog script finds this field by its id 5.
        m_base->AddChild(std::make_unique<T_Edit>(m_base, 5));
        return true;
    }
    void UpdateModelData() override { calls.push_back("update"); }
    void LoadUserData() override { calls.push_back("load"); }
    void SaveUserData() override { calls.push_back("saveuser"); }
    void Refresh() override { calls.push_back("refresh"); }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        // 900 is answered as enabled and 901 as disabled. Any other id leaves handled untouched,
        // which is how a command goes unanswered.
        if (id == 900 || id == 901) { handled = true; enabled = id == 900; }
    }
    std::vector<std::string> calls;
};
class T_Ctrl_Sample : public T_Ctrl_Basis {
    PX_CLASS(T_Ctrl_Sample)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    // Counts before comparing: the first call gives 1 > 1 and refuses, the second 2 > 1 and
    // accepts. The count belongs to the controller, so each new dialog refuses once again.
    bool ValidateData() override { log().push_back("validate"); return ++validations > 1; }
    bool SaveData() override { log().push_back("save"); return true; }
    bool RejectData() override { log().push_back("reject"); return true; }
    void DispatchCommand(int id, bool& handled, bool) override {
        if (id == 900) { handled = true; log().push_back("cmd900"); }
    }
    // The cast is unchecked and holds only because T_Pac_Sample pairs this controller with a
    // T_View_Sample.
    std::vector<std::string>& log() { return static_cast<T_View_Sample*>(m_view)->calls; }
    int validations = 0;
};
class T_Pac_Sample : public T_Pac_Basis {
    PX_CLASS(T_Pac_Sample)
public:
    T_Pac_Sample(T_PacRunMode* mode, T_Pac_Basis* parent) : T_Pac_Basis(mode, parent) {
        // The model member is already constructed when this body runs, so its address can be
        // passed on. The view comes first because the controller takes it.
        auto* v = new T_View_Sample(this, &model, GetBaseWidgetForMyView(this));
        InstallViewAndCtrl(v, new T_Ctrl_Sample(nullptr, &model, v, this));
    }
    T_View_Sample* View() { return static_cast<T_View_Sample*>(GetViewBasis()); }
    T_Model_Basis model;
};
}

TEST(DialogProtocol, RefusedValidationKeepsTheDialogOpenAndCancelRejects) {
    T_ScriptedModalDriver script;
    script.onUnexpected = [](const std::string& s) { ADD_FAILURE() << s; };
    {
        T_Pac_Sample dlg(new T_PacRunAsDlg(L"DLG_SAMPLE", L"DLG_SAMPLE"), nullptr);
        int tries = 0;
        // Answers are used in order, and true confirms. The first confirmation gives update,
        // validate and is refused, so the dialog stays open and takes the second: update,
        // validate, save, saveuser.
        script.AnswerDialog(L"DLG_SAMPLE", [&](T_DialogWindow& w) {
            ++tries;
            return w.Find<T_Edit>(5)->Type(L"x");
        });
        script.AnswerDialog(L"DLG_SAMPLE", [&](T_DialogWindow&) { ++tries; return true; });
        EXPECT_TRUE(dlg.Start());
        EXPECT_EQ(tries, 2);
        EXPECT_EQ(dlg.View()->calls, (std::vector<std::string>{"load", "refresh", "update", "validate", "update", "validate", "save", "saveuser"}));
    }
    {
        T_Pac_Sample dlg(new T_PacRunAsDlg(L"DLG_SAMPLE", L"DLG_SAMPLE"), nullptr);
        // False cancels: reject takes the place of update, validate and save, while the user data
        // is still saved.
        script.AnswerDialog(L"DLG_SAMPLE", [](T_DialogWindow&) { return false; });
        EXPECT_FALSE(dlg.Start());
        EXPECT_EQ(dlg.View()->calls, (std::vector<std::string>{"load", "refresh", "reject", "saveuser"}));
    }
    EXPECT_TRUE(script.AllAnswered());
}

namespace {
// A component shown in place whose controller notes its start and stop hooks in a shared log.
class T_Ctrl_Hooks : public T_Ctrl_Basis {
    PX_CLASS(T_Ctrl_Hooks)
public:
    T_Ctrl_Hooks(T_View_Basis* view, T_Pac_Basis* pac, std::string name, std::vector<std::string>& log, bool refuse)
        : T_Ctrl_Basis(nullptr, nullptr, view, pac), m_name(std::move(name)), m_log(log), m_refuse(refuse) {}
    // Note stands left of the && so that a refusing hook is logged too.
    bool DoBeforeStart() override { return Note("before start") && !m_refuse; }
    bool DoAfterStart() override { return Note("after start"); }
    bool DoBeforeStop() override { return Note("before stop"); }
    bool DoAfterStop() override { return Note("after stop"); }
private:
    bool Note(const char* what) {
        m_log.push_back(m_name + " " + what);
        return true;
    }
    std::string m_name;
    // A reference, so the log must outlive the component; the test declares it first.
    std::vector<std::string>& m_log;
    bool m_refuse;
};
class T_Pac_Hooks : public T_Pac_Basis {
    PX_CLASS(T_Pac_Hooks)
public:
    T_Pac_Hooks(T_PacRunMode* mode, T_Pac_Basis* parent, std::string name, std::vector<std::string>& log, bool refuse = false)
        : T_Pac_Basis(mode, parent) {
        auto* v = new T_View_Basis(this, nullptr, nullptr);
        InstallViewAndCtrl(v, new T_Ctrl_Hooks(v, this, std::move(name), log, refuse));
    }
};
}  // namespace

TEST(ComponentProtocol, StartAndStopHooksRunAroundTheSubComponentsAndARefusalIsReported) {
    using V = std::vector<std::string>;
    std::vector<std::string> log;
    T_Pac_Hooks main(new T_PacRunAsMainPac, nullptr, "main", log);
    main.AddSubPac(new T_Pac_Hooks(new T_PacRunAsSubPac, &main, "page", log, true));
    // The page refuses in its first hook, yet all remaining start hooks still run. Only the result
    // of Start carries the refusal up to the main component.
    EXPECT_FALSE(main.Start());
    EXPECT_EQ(log, (V{"main before start", "page before start", "page after start", "main after start"}));
    log.clear();
    EXPECT_TRUE(main.Stop());
    // Stopping is not nested like starting: the page has finished both its hooks before main gets
    // its first.
    EXPECT_EQ(log, (V{"page before stop", "page after stop", "main before stop", "main after stop"}));
}

TEST(Commands, UnansweredCommandsAreDisabledAndDisabledOnesNeverDispatched) {
    TResetMainWindow();
    T_Pac_Sample pac(new T_PacRunAsMainPac, nullptr);
    T_CommandManager cm;
    cm.SetMainPac(&pac);
    EXPECT_TRUE(cm.IsCommandEnabled(900));
    EXPECT_FALSE(cm.IsCommandEnabled(901));
    // Nobody answers 902, and that counts as disabled, just like the explicit no for 901.
    EXPECT_FALSE(cm.IsCommandEnabled(902));
    EXPECT_TRUE(cm.ExecuteCommand(900));
    EXPECT_FALSE(cm.ExecuteCommand(901));
    auto& calls = pac.View()->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "cmd900"), 1);
    TResetMainWindow();
}

TEST(Settings, LayoutsUnderSizeAndNameSurviveReopeningTheFile) {
    // The process id keeps test runs going on at the same time from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("pexum-us-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        // This block destroys the first settings object, so the values below must come from the
        // file.
        IUserSettings us;
        ASSERT_TRUE(us.Open(T_LStringW::FromUtf8(file.string())));
        T_Archive a;
        a.WriteInt32(120);
        a.WriteString(L"Spalte ä");
        EXPECT_TRUE(us.WriteSized(L"VELMAR", L"PROFILE", a));
    }
    IUserSettings us;
    ASSERT_TRUE(us.Open(T_LStringW::FromUtf8(file.string())));
    T_Archive size, layout;
    int64_t n = 0;
    // WriteSized was only given PROFILE; the size entry beside it is its own work and must match
    // the layout read back.
    ASSERT_TRUE(us.ReadArchive(L"VELMAR", L"SIZEOF_PROFILE", size));
    ASSERT_TRUE(size.ReadInt64(n));
    ASSERT_TRUE(us.ReadSized(L"VELMAR", L"PROFILE", layout));
    EXPECT_EQ(n, layout.GetSize());
    int32_t w = 0;
    T_LStringW s;
    // An archive is read in the order it was written, and && keeps the number before the text.
    EXPECT_TRUE(layout.ReadInt32(w) && layout.ReadString(s));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(s, T_LStringW(L"Spalte ä"));
    EXPECT_FALSE(us.ReadSized(L"VELMAR", L"NOTHING", layout));
    std::filesystem::remove(file);
}

#include "platform/framework/ThreadProgressDlg.h"

TEST(ProgressDialog, WorkerRunsOnItsOwnThreadAndSeesTheUsersAbort) {
    T_ScriptedModalDriver script;
    script.onUnexpected = [](const std::string& s) { ADD_FAILURE() << s; };
    struct Job : T_WorkerThread {
        std::thread::id ran;
        bool sawAbort = false;
        bool Work() override {
            ran = std::this_thread::get_id();
            T_ProgressState::Get().ProgressBarIntialisieren(2);
            // A false answer from the progress call means the user has aborted. Work then returns
            // false, which becomes the result of RunThread.
            sawAbort = !T_ProgressState::Get().ProgressBarAktualisieren(L"one");
            return !sawAbort;
        }
    };
    Job plain;
    EXPECT_TRUE(T_ThreadProgressDlg::RunThread(plain, L""));
    EXPECT_NE(plain.ran, std::this_thread::get_id());
    // One step of the two announced was reported.
    EXPECT_EQ(T_ProgressState::Get().GetDone(), 1);
    EXPECT_EQ(T_ProgressState::Get().GetText(), T_LStringW(L"one"));

    script.AbortProgress();
    Job aborted;
    EXPECT_FALSE(T_ThreadProgressDlg::RunThread(aborted, L""));
    EXPECT_TRUE(aborted.sawAbort);
    EXPECT_TRUE(aborted.IsAbortRequested());
    EXPECT_EQ(script.ProgressRuns(), 2);
}

// Outside the dialog a worker runs on a thread of its own: its exit code, its listeners and its
// progress are the work's, and a second start is refused while it runs or after it ran.
TEST(WorkerThread, BeginRunsTheWorkOnAThreadOfItsOwnAndTellsItsEnd) {
    struct Job : T_WorkerThread {
        bool ok = true;
        std::thread::id ran;
        unsigned DoWork() override {
            ran = std::this_thread::get_id();
            ReportProgress(L"eins", 1, 2, 0);
            // Reads as (ok && !HasToAbort()) ? 0 : 1, so a failure and an abort both end with code
            // 1.
            return ok && !HasToAbort() ? 0 : 1;
        }
    };
    struct Fall { bool ok; bool abbrechen; unsigned code; };
    for (const Fall& f : {Fall{true, false, 0}, Fall{false, false, 1}, Fall{true, true, 1}}) {
        Job job;
        job.ok = f.ok;
        // Asked for before Begin, so starting must not clear the request.
        if (f.abbrechen) job.Abort();
        std::vector<std::pair<T_LStringW, int>> fortschritt;
        // The sink is called from the worker's thread while this thread owns the list.
        std::mutex mutex;
        job.SetProgressSink([&](const T_LStringW& text, int step, int) {
            std::lock_guard<std::mutex> l(mutex);
            fortschritt.emplace_back(text, step);
        });
        std::promise<unsigned> ende;
        // Added before Begin, otherwise a quick job could end unheard. A promise takes one value,
        // so being told twice would throw.
        job.AddListener([&](unsigned code) { ende.set_value(code); });
        const int weg = job.AddListener([](unsigned) { ADD_FAILURE() << "a removed listener was told"; });
        job.RemoveListener(weg);
        ASSERT_TRUE(job.Begin());
        // Refused whether the first run is still going or already over, so the timing does not
        // matter.
        EXPECT_FALSE(job.Begin());
        // Waits for the worker to tell its end; the checks below rely on that.
        EXPECT_EQ(ende.get_future().get(), f.code);
        EXPECT_EQ(job.GetExitCode(), f.code);
        EXPECT_NE(job.ran, std::this_thread::get_id());
        EXPECT_NE(job.GetThreadID(), job.GetParentThreadID());
        std::lock_guard<std::mutex> l(mutex);
        EXPECT_EQ(fortschritt, (std::vector<std::pair<T_LStringW, int>>{{L"eins", 1}}));
    }
}

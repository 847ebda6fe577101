/*
 * Tests background jobs on the test environment's database, and one process-wide object under
 * first use from many threads. InsertMakers builds a job whose items each insert one manufacturer;
 * a test runs it through T_BackgroundJobRunner, then checks the stored rows, the log lines, the
 * log file and the returned result. The environment's Modal() lets a test cancel a run and see
 * which documents were opened.
 */
#include "platform/framework/BackgroundJob.h"
#include "platform/data/BoFactory.h"
#include "platform/data/Records.h"
#include "platform/framework/ThreadProgressDlg.h"
#include "platform/runtime/SingletonManager.h"
#include "platform/services/ProviderServer.h"
#include <cstdio>
#include "platform/testsupport/TestEnvironment.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

std::string ReadFile(const T_LStringW& path) {
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BackgroundJob : public ::testing::Test {
protected:
    // The jobs and Makers work on these tables, so they are registered first; a failure here ends
    // the test.
    void SetUp() override {
        T_Error err;
        ASSERT_TRUE(T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(ws(), err));
    }
    IWorkSpace& ws() { return env.WorkSpace(); }
    std::vector<T_LStringW> Makers() {
        T_Error err;
        std::vector<T_LStringW> names;
        for (auto& bo : T_VelmarBO_Hersteller::Select(ws(), {}, {}, err)) names.push_back(bo->GetRecord().GetKurzbezeichnung());
        return names;
    }
    // A job that inserts one manufacturer per name; each item may be told to misbehave.
    // A fixed key (0: a new one) lets a case make the database itself refuse a row.
    static T_BackgroundJob InsertMakers(const std::vector<T_LStringW>& names,
                                        std::function<bool(T_JobStep&)> before = {}, std::vector<int64_t> keys = {}) {
        T_BackgroundJob job;
        job.titleKey = L"TST_DATENBANKCOMMIT";
        job.logName = L"pexum_test_job";
        job.parameterLines = {T_JobStep::Parameter(L"ALU_KURZBEZEICHNUNG", L"M*")};
        for (size_t i = 0; i < names.size(); ++i) {
            T_LStringW name = names[i];
            // A keys list shorter than the names is allowed: items beyond its end get 0 and so no
            // fixed key.
            int64_t key = i < keys.size() ? keys[i] : 0;
            // The item runs after this function has returned, so name, key and before are captured
            // by value.
            job.items.push_back({name, [name, key, before](T_JobStep& step) {
                // The hook runs before the insert, so returning false fails the item without
                // writing its row.
                if (before && !before(step)) return false;
                T_VelmarBO_Hersteller bo;
                if (key) bo.SetKid(T_ID(key));
                bo.Rec().SetKurzbezeichnung(name);
                if (!bo.Insert(step.WorkSpace(), step.Errors())) return false;
                step.Message(name);
                return true;
            }});
        }
        return job;
    }
    static std::vector<T_LStringW> Texts(const T_JobResult& res, T_ErrorLog::LineKind kind) {
        std::vector<T_LStringW> out;
        for (const auto& l : res.lines)
            if (l.kind == kind) out.push_back(l.text);
        return out;
    }
    T_TestEnvironment env;
};

}  // namespace

// Every way a run ends, on a real database: what is stored, what the log says, what is returned.
TEST_F(BackgroundJob, ARunCommitsAllOrNothingAndItsLogSaysHowItEnded) {
    const T_LStringW commitLine = TGetResource().GetText(L"TST_DATENBANKCOMMIT");
    const T_LStringW cancelLine = TGetResource().GetText(L"TST_JOB_ABGEBROCHEN");
    const T_LStringW rollbackLine = TGetResource().GetText(L"TST_JOB_ZURUECKGESETZT");
    struct Case {
        const char* name;
        std::vector<T_LStringW> items;
        int cancelDuring;       // 1-based item during which the user presses cancel, 0 never
        bool cancelBeforeStart; // cancel pressed as the dialog opens
        std::vector<int64_t> keys;
        bool committed;
        std::vector<T_LStringW> stored;
        std::vector<T_LStringW> errorLines;
    };
    // Cancelling during the third of three items still expects nothing stored: the hook returns
    // true and the insert goes ahead, so the abort wish has to be noticed after the last item and
    // before the commit. An empty job, in contrast, commits.
    const std::vector<Case> cases = {
        {"three items", {L"M1", L"M2", L"M3"}, 0, false, {}, true, {L"M1", L"M2", L"M3"}, {}},
        {"empty job", {}, 0, false, {}, true, {}, {}},
        {"cancel during the second item", {L"M1", L"M2", L"M3"}, 2, false, {}, false, {}, {cancelLine}},
        {"cancel during the last item", {L"M1", L"M2", L"M3"}, 3, false, {}, false, {}, {cancelLine}},
        {"cancel as the dialog opens", {L"M1", L"M2"}, 0, true, {}, false, {}, {cancelLine}},
        // The second row takes the first one's key: the database itself refuses it.
        {"a refused write", {L"M1", L"M2"}, 0, false, {5000001, 5000001}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Run, because the dialog opens inside it and the test gets no turn in between.
        if (c.cancelBeforeStart) env.Modal().AbortProgress();
        std::thread::id worker;
        T_BackgroundJob job = InsertMakers(c.items, [&, c](T_JobStep& step) {
            worker = std::this_thread::get_id();
            // Index() counts from 0 and cancelDuring from 1: with 2, the wish is raised at index
            // 1, the second item.
            if (step.Index() + 1 == c.cancelDuring) T_ProgressState::Get().RequestAbort();  // the cancel button
            return true;
        }, c.keys);
        T_JobResult res;
        size_t docsBefore = env.Modal().OpenedDocuments().size();
        EXPECT_EQ(T_BackgroundJobRunner::Run(job, &ws(), &res), c.committed);
        EXPECT_EQ(res.committed, c.committed);
        EXPECT_EQ(res.cancelled, c.cancelDuring > 0 || c.cancelBeforeStart);
        EXPECT_FALSE(ws().IsInTransaction());
        EXPECT_EQ(Makers(), c.stored);
        // The threads are compared just where items run uncancelled. Without an item, worker would
        // keep its default id and the check would pass without proving anything.
        if (!c.items.empty() && c.cancelDuring == 0 && !c.cancelBeforeStart) EXPECT_NE(worker, std::this_thread::get_id());

        // heading, parameter line, empty line first; the commit line only when the walk ended well
        ASSERT_GE(res.lines.size(), 3u);
        EXPECT_EQ(res.lines[0].kind, T_ErrorLog::LineKind::Headline);
        EXPECT_EQ(res.lines[0].text, commitLine) << "the title key's text heads the log";
        EXPECT_EQ(res.lines[1].text, TGetResource().GetText(L"ALU_KURZBEZEICHNUNG") + L": M*");
        EXPECT_EQ(res.lines[2].text, L"");
        // The heading has the same text as the commit line, because the job's title key is
        // TST_DATENBANKCOMMIT, so the test looks at the last line instead of searching the log.
        bool endsWithCommit = res.lines.back().text == commitLine;
        EXPECT_EQ(endsWithCommit, c.committed);
        // Only the refused write has neither a commit nor an expected error line. The wording of
        // its cause is left open: at least two errors are required and just the last is compared.
        if (c.errorLines.empty() && !c.committed) {
            // a refused write: its cause, then the rollback line
            auto errors = Texts(res, T_ErrorLog::LineKind::Error);
            ASSERT_GE(errors.size(), 2u);
            EXPECT_EQ(errors.back(), rollbackLine);
            EXPECT_FALSE(res.errors.IsEmpty());
        } else {
            EXPECT_EQ(Texts(res, T_ErrorLog::LineKind::Error), c.errorLines);
        }
        if (c.items.empty()) {
            ASSERT_EQ(res.lines.size(), 5u) << "heading, parameter, two empty lines, commit";
            EXPECT_EQ(res.lines[3].text, L"");
        }
        // The log is written and shown, whatever the result.
        ASSERT_EQ(env.Modal().OpenedDocuments().size(), docsBefore + 1);
        EXPECT_EQ(env.Modal().OpenedDocuments().back(), res.logFile);
        // The file holds HTML, so the line is escaped the same way before it is searched for.
        EXPECT_NE(ReadFile(res.logFile).find(T_Report::Escape(res.lines.back().text)), std::string::npos);

        T_Error err;
        // Empties the table for the next case, whose stored list is compared with all rows.
        for (auto& bo : T_VelmarBO_Hersteller::Select(ws(), {}, {}, err)) ASSERT_TRUE(bo->Delete(ws(), err));
    }
}

TEST_F(BackgroundJob, TheLogIsEscapedPrivateAndNeverOverwritten) {
    T_BackgroundJob job = InsertMakers({L"<b>M&1</b>"});
    job.parameterLines.push_back(L"<script>alert(\"x\")</script> 'q'");
    T_JobResult first, second;
    ASSERT_TRUE(T_BackgroundJobRunner::Run(job, &ws(), &first));
    T_Error err;
    // Otherwise the first run's row would still be there when the second inserts the same name.
    for (auto& bo : T_VelmarBO_Hersteller::Select(ws(), {}, {}, err)) ASSERT_TRUE(bo->Delete(ws(), err));
    ASSERT_TRUE(T_BackgroundJobRunner::Run(job, &ws(), &second));

    EXPECT_NE(first.logFile, second.logFile) << "a second run keeps the first run's log";
    std::string html = ReadFile(first.logFile);
    // Equal content means that nothing specific to one run, such as its time or file name, may
    // enter the log.
    EXPECT_EQ(html, ReadFile(second.logFile));
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &#39;q&#39;"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;M&amp;1&lt;/b&gt;"), std::string::npos);

    std::filesystem::path file(first.logFile.ToUtf8());
    EXPECT_EQ(T_LStringW::FromUtf8(file.parent_path().string()), GetTempVerzeichnis());
    EXPECT_EQ(file.filename().string().rfind("pexum_test_job", 0), 0u);
    EXPECT_EQ(file.extension().string(), ".html");
    struct stat st{};
    ASSERT_EQ(stat(file.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "only the user may enter the folder";
    std::filesystem::remove(first.logFile.ToUtf8());
    std::filesystem::remove(second.logFile.ToUtf8());
}

TEST_F(BackgroundJob, InputsThatCannotBeResolvedEndTheRunBeforeAnythingIsLogged) {
    T_BackgroundJob job = InsertMakers({L"M1"});
    // prepare fails before the first item; had the run gone on, M1 would be stored and the job's
    // parameter line logged.
    job.prepare = [](T_JobStep& step) {
        step.Errors().AddTailErrKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF");
        return false;
    };
    T_JobResult res;
    EXPECT_FALSE(T_BackgroundJobRunner::Run(job, &ws(), &res));
    EXPECT_TRUE(res.lines.empty());
    EXPECT_TRUE(res.logFile.empty());
    EXPECT_TRUE(env.Modal().OpenedDocuments().empty()) << "no log to show";
    EXPECT_TRUE(res.errors.ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_FALSE(ws().IsInTransaction());
    EXPECT_TRUE(Makers().empty());
}

// Eight threads ask for the server, each writing its own slot of a vector sized beforehand, so the
// results need no lock; they are read only after the joins.
TEST(ProcessWideObjects, FirstUseFromManyThreadsMakesOneServerTheManagerReports) {
    std::vector<std::thread> threads;
    std::vector<T_ProviderServer*> seen(8);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &GibProviderServer(); });
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
    T_Report report;
    T_SingletonManager::Get().Report(L"dovizi32", report);
    // Without this flag a report that lacks the server would pass, as the loop would compare
    // nothing.
    bool listed = false;
    for (const auto& row : report.GetRows())
        if (row.size() == 2 && row[0] == L"T_ProviderServer") {
            char address[32];
            // The report is expected to give the address as 0x and lowercase hex digits, so the
            // comparison text is built that way.
            std::snprintf(address, sizeof address, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(seen[0])));
            EXPECT_EQ(row[1], T_LStringW::FromUtf8(address));
            listed = true;
        }
    EXPECT_TRUE(listed);
}

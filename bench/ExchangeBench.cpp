// The whole catalogue exported as JSON and imported again through the program's commands, each
// run a process of its own so that its peak memory is its own: the export's peak above the
// started program's (its rows written one part at a time, it stays flat whatever the
// catalogue's size), and the import's time and peak.
// pexum_bench_exchange [--scale F] [--reps N]; with --export FILE or --import FILE one child run.
#include "bench/BenchSupport.h"
#include "bench/HostBench.h"
#include "platform/framework/CommandManager.h"
#include "platform/widgets/Modal.h"
#include <sys/wait.h>
#include <unistd.h>

using namespace pexum_bench;

namespace {
// The user's answers: the file, no backup, yes to replacing everything, OK to every message.
class T_ExchangeDriver : public T_ModalDriver {
public:
    T_LStringW file;
    int RunMessageBox(const T_MessageBoxData& box) override {
        if (box.textKey == L"TST_SICHERUNG_VOR_AENDERUNG" || box.textKey == L"ALU_NEW_SYSTEMENTRYS_AVAILABLE") return 3;
        if (box.icon == 3) std::fprintf(stderr, "%s\n", box.text.ToUtf8().c_str());
        return box.buttons >= 2 ? 2 : 1;
    }
    bool RunDialog(T_DialogWindow& w) override { return w.TryConfirm(); }
    int RunPopupMenu(const T_PopupMenu&, const std::function<bool(int)>&) override { return 0; }
    bool RunFileDialog(T_FileDialogData& d) override {
        d.chosen = file;
        return true;
    }
    bool RunColorDialog(T_ColorDialogData&) override { return false; }
    void RunProgress(T_ProgressData& p) override {
        if (p.work) p.work();
    }
    bool OpenDocument(const T_LStringW&, const T_LStringW&) override { return true; }
};

// This process's own peak resident size (KiB): the high-water mark of its memory since the exec.
// Not getrusage's, which a forked child inherits from the parent at its size then.
long PeakKiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    long kib = -1;
    char line[256];
    while (f && kib < 0 && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) != 1) kib = -1;
    if (f) std::fclose(f);
    return kib;
}

// One command in this process on the folder's copy of the catalogue; prints "ms peak-before
// peak-after" (KiB) on stdout.
int Child(const char* mode, const char* file, const std::filesystem::path& db) {
    T_BenchFolder folder("exchange-run");
    std::error_code ec;
    std::filesystem::copy_file(db, folder.File("bench.db"), ec);
    if (ec) return 2;
    T_PexumHost host;
    if (!StartHost(host, folder)) return 2;
    const bool import = !std::strcmp(mode, "--import");
    // The user holds the edit access, as a user who exports and imports the whole catalogue does.
    TGetCommandManager().ExecuteCommand(1214);
    T_ExchangeDriver driver;
    driver.file = T_LStringW::FromUtf8(file);
    T_ModalDriver* before = &T_ModalDriver::Active();
    T_ModalDriver::SetActive(&driver);
    const long start = PeakKiB();
    bool ran = false;
    const double ms = TimeMs([&] { ran = TGetCommandManager().ExecuteCommand(import ? 1251 : 1252); });
    if (!ran) {
        std::fprintf(stderr, "the command did not run\n");
        return 2;
    }
    const long peak = PeakKiB();
    T_ModalDriver::SetActive(before);
    if (start < 0 || peak < 0) {
        std::fprintf(stderr, "the peak memory could not be read\n");
        return 2;
    }
    std::printf("%.1f %ld %ld\n", ms, start, peak);
    std::fflush(stdout);
    return 0;
}

struct T_Run {
    double ms = -1;
    double startMiB = 0, peakMiB = 0;
};

T_Run Spawn(const char* self, const char* mode, const std::string& file, const std::string& db) {
    int pipeFd[2];
    T_Run run;
    if (pipe(pipeFd) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        execl(self, self, mode, file.c_str(), "--db", db.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long start = 0, peak = 0;
    double ms = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(out.c_str(), "%lf %ld %ld", &ms, &start, &peak) == 3) {
        run.ms = ms;
        run.startMiB = start / 1024.0;
        run.peakMiB = peak / 1024.0;
    }
    return run;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && (!std::strcmp(argv[1], "--export") || !std::strcmp(argv[1], "--import")) && !std::strcmp(argv[3], "--db"))
        return Child(argv[1], argv[2], argv[4]);
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("exchange");
    {
        T_Error err;
        if (!WriteCatalogueFile(folder.File("catalogue.db"), CatalogueSize(options.scale), err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
    }
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 2;
    self[n] = 0;
    const std::string db = folder.File("catalogue.db").string();
    const std::string json = folder.File("catalogue.json").string();
    std::vector<double> exportMs, exportMiB, importMs, importMiB;
    for (int rep = 0; rep < options.reps; ++rep) {
        const T_Run out = Spawn(self, "--export", json, db);
        const T_Run in = Spawn(self, "--import", json, db);
        if (out.ms < 0 || in.ms < 0 || !std::filesystem::exists(json)) {
            std::fprintf(stderr, "a run failed\n");
            return 2;
        }
        exportMs.push_back(out.ms);
        exportMiB.push_back(out.peakMiB - out.startMiB);
        importMs.push_back(in.ms);
        importMiB.push_back(in.peakMiB - in.startMiB);
    }
    const double fileMiB = static_cast<double>(std::filesystem::file_size(json)) / (1 << 20);
    const T_Stats em = Summarise(exportMiB), et = Summarise(exportMs), im = Summarise(importMiB), it = Summarise(importMs);
    // The peak is held to a quarter of the file, at least 64 MiB: a document built whole takes
    // several times the file.
    const double limit = std::max(64.0, fileMiB / 4);
    std::printf("RESULT|JSON export of the whole catalogue (%.0f MiB), peak above the start (MiB)|%.2f|%.2f|-|-|-|-|<= %.0f MiB|%s\n",
                fileMiB, em.min, em.median, limit, em.median <= limit ? "PASS" : "FAIL");
    std::printf("RESULT|JSON export of the whole catalogue (ms)|%.2f|%.2f|-|-|-|-|none|INFO\n", et.min, et.median);
    std::printf("RESULT|JSON import of that file, peak above the start (MiB)|%.2f|%.2f|-|-|-|-|<= %.0f MiB|%s\n", im.min, im.median, limit,
                im.median <= limit ? "PASS" : "FAIL");
    std::printf("RESULT|JSON import of that file (ms)|%.2f|%.2f|-|-|-|-|none|INFO\n", it.min, it.median);
    return em.median <= limit && im.median <= limit ? 0 : 1;
}

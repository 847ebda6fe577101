#include "host/HostApp.h"
#include "platform/business/flgsysdaten/FlgSysUebernahme.h"
#include "platform/services/ProviderServer.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/CommandManager.h"
#include "platform/runtime/FileName.h"
#include "platform/runtime/BesideNotes.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/framework/UseCase.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// No declared table holds a row (a read that fails counts as a row).
bool HoldsNoMasterData(IWorkSpace& ws) {
    for (const T_TableDef* def : AllTableDefs()) {
        T_Error err;
        bool exists = false;
        int64_t rows = 0;
        if (!ALU_TableExists(ws, def->table, exists, err)) return false;
        if (exists && (!T_RecordStore::Count(ws, *def, {}, rows, err) || rows > 0)) return false;
    }
    return true;
}

// What an existing database is to the start: a catalogue whose first start finished (marked so in
// the file, also when the user emptied it since), one of an earlier version that carries no mark
// yet (it holds data, or the module has worked on it), or what a first start of an earlier version
// left half-made (our tables without a row, never opened by the module). Any doubt (a read that
// fails) makes it a catalogue: never made anew.
enum class T_FirstStart { Finished, Unmarked, HalfMade };
T_FirstStart FirstStartOf(IWorkSpace& ws) {
    T_Error err;
    bool finished = false, worked = false;
    if (!ALU_FirstStartFinished(ws, finished, err) || finished) return T_FirstStart::Finished;
    if (!ALU_TableExists(ws, "PX_MODULE_SESSION", worked, err)) return T_FirstStart::Finished;
    return !worked && HoldsNoMasterData(ws) ? T_FirstStart::HalfMade : T_FirstStart::Unmarked;
}

// What a start ended midway (killed) left beside target: the demo catalogue or the supplier's
// copy it was making ("<target>.<pid>-<n>-<n>.tmp" with SQLite's -wal and -shm, or -journal) of
// a process that is gone.
void RemoveLeftoversOfEndedStarts(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::string rest = name.substr(prefix.size());
        for (std::string_view companion : {"-wal", "-shm", "-journal"})
            if (rest.ends_with(companion)) rest.resize(rest.size() - companion.size());
        if (!rest.ends_with(".tmp")) continue;
        rest.resize(rest.size() - 4);
        // pid-random-counter, digits only.
        if (std::count(rest.begin(), rest.end(), '-') != 2 ||
            rest.find_first_not_of("0123456789-") != std::string::npos || rest.front() == '-')
            continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid <= 0 || pid == getpid() || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removed;
        if (fs::remove(it->path(), removed))
            std::fprintf(stderr, "pexum: removed %s, left by a start that was ended\n", it->path().c_str());
    }
}

// The demo's second tenant beside the database.
fs::path SupplierBeside(const fs::path& db) { return db.parent_path() / "pexum-lieferant.db"; }

// The demo catalogue, made in a file beside target and put in its place only when complete, so
// that a failure leaves no half-made database behind. replace: target is a half-made one of ours.
bool BuildDemoBeside(const fs::path& target, bool replace, std::string& error) {
    // The supplier's demo tenant goes with the catalogue: a start that fails takes back the one it
    // made. A file of that name that is there already (the user's) is never replaced.
    const fs::path supplier = SupplierBeside(target);
    std::error_code there;
    const bool supplierBefore = fs::exists(fs::symlink_status(supplier, there));
    bool supplierMade = false;
    auto removeSupplier = [&]() {
        std::error_code ec;
        if (supplierMade)
            for (const char* ext : {"", "-wal", "-shm"}) fs::remove(supplier.string() + ext, ec);
    };
    fs::path tmp;
    const int fd = ALU_CreateFileBeside(target, tmp, 0600);
    if (fd < 0) {
        error = "cannot create the demo catalogue beside " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    close(fd);
    std::error_code ec;
    auto removeTmp = [&]() {
        for (const char* ext : {"", "-wal", "-shm"}) fs::remove(tmp.string() + ext, ec);
    };
    T_Error err;
    {
        auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(tmp.string()), err);
        const bool made = ws && T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err) && CreateDemoCatalogue(*ws, err) &&
                          ALU_MarkFirstStartFinished(*ws, err);
        // The supplier's tenant is a demo of its own: without it the catalogue is no worse.
        if (made && !supplierBefore) {
            T_Error second;
            supplierMade = CreateDemoZweitmandant(*ws, T_LStringW::FromUtf8(supplier.string()), second);
        }
        T_ALUBoFactory::GetBoFactory().Release();
        if (!made) {
            ws.reset();
            removeTmp();
            removeSupplier();
            error = "cannot create the demo catalogue: " + ErrorText(err).ToUtf8();
            return false;
        }
    }
    // Closing wrote the log into the file; a log left beside it means that did not finish.
    if (fs::exists(tmp.string() + "-wal", ec)) {
        removeTmp();
        removeSupplier();
        error = "cannot create the demo catalogue: the database could not be completed (is the disk full?)";
        return false;
    }
    int rc = 0;
    if (replace) {
        for (const char* ext : {"-wal", "-shm"}) fs::remove(target.string() + ext, ec);
        rc = std::rename(tmp.c_str(), target.c_str());
    } else {
        // Never over a file another start made meanwhile.
        rc = link(tmp.c_str(), target.c_str());
        if (rc == 0) unlink(tmp.c_str());
    }
    if (rc != 0) {
        const int why = errno;
        error = "cannot put the demo catalogue in place at " + target.string() + ": " + std::strerror(why);
        removeTmp();
        // Another start put its catalogue there meanwhile: the supplier is that one's.
        if (why != EEXIST) removeSupplier();
        return false;
    }
    return true;
}

fs::path XdgFolder(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return fs::path(v);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / fallback;
}

// The errors of opening a file, without the file's name where the message already gives it.
std::string ErrorWithout(const T_Error& err, const fs::path& file) {
    std::string all;
    T_LStringW name = T_LStringW::FromUtf8(file.string());
    for (const auto& e : err.GetEntries()) {
        T_Error one;
        if (e.kind == T_Error::Kind::Detail && e.detail == name) one.AddTailError(e.text);
        else if (e.kind == T_Error::Kind::Detail) one.AddTailDetailError(e.text, e.detail);
        else if (e.kind == T_Error::Kind::Key) one.AddTailErrKey(e.text, e.value);
        else one.AddTailError(e.text);
        if (!all.empty()) all += "; ";
        all += ErrorText(one).ToUtf8();
    }
    return all;
}

// The refusal of a database as the command line shows it, naming the file once.
std::string OpenRefusal(const T_Error& err, const fs::path& db) {
    const std::string why = ErrorWithout(err, db);
    return why.find(db.string()) != std::string::npos
               ? "cannot open database: " + T_LStringW::FromUtf8(why).ToTerminal(true)
               : "cannot open database " + T_LStringW::FromUtf8(db.string()).ToTerminal() + ": " +
                     T_LStringW::FromUtf8(why).ToTerminal(true);
}

// Each shown widget, as the print walks them.
void ForEachShown(const T_Widget& w, const std::function<void(const T_Widget&)>& each) {
    if (!w.IsVisible()) return;
    each(w);
    for (const auto& c : w.GetChildren()) ForEachShown(*c, each);
}

// A tree's node and the nodes built below it, one line each.
void DescribeItem(const T_TreeItem& i, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ').append("- ").append(i.GetText().ToTerminal()).append("\n");
    // What nobody opened is not built: the print, as the desktop, leaves it so.
    if (i.HasDeferredChildren()) return;
    for (auto& c : i.GetChildren()) DescribeItem(*c, depth + 1, out);
}

void DescribeWidget(const T_Widget& w, int depth, std::string& out) {
    if (!w.IsVisible()) return;
    out.append(static_cast<size_t>(depth) * 2, ' ').append(w.ClassName().ToTerminal()).append(" ").append(std::to_string(w.GetId()));
    if (!w.GetText().empty()) out.append(" \"").append(w.GetText().ToTerminal()).append("\"");
    out.append("\n");
    if (auto* tree = dynamic_cast<const T_TreeView*>(&w))
        for (auto& r : tree->GetRoots()) DescribeItem(*r, depth + 1, out);
    if (auto* list = dynamic_cast<const T_ListView*>(&w))
        for (int r = 0; r < list->GetRowCount(); ++r) {
            out.append(static_cast<size_t>(depth) * 2 + 2, ' ').append("|");
            for (const auto& t : list->GetRow(r).texts) out.append(" ").append(t.ToTerminal()).append(" |");
            out.append("\n");
        }
    for (const auto& c : w.GetChildren()) DescribeWidget(*c, depth + 1, out);
}
}  // namespace

fs::path T_PexumHost::DefaultDatabasePath() { return XdgFolder("XDG_DATA_HOME", ".local/share") / "pexum" / "pexum.db"; }
fs::path T_PexumHost::DefaultSettingsPath() { return XdgFolder("XDG_CONFIG_HOME", ".config") / "pexum" / "settings.db"; }

T_PexumHost::~T_PexumHost() {
    StopModule();
    // Another workspace installed since (a test's own) is left to whoever installed it.
    if (!m_workSpace || TGetProfApplication().GetWorkSpace() != m_workSpace) return;
    TGetProfUserManager().Reset();
    TGetUcServer().Clear();
    T_ALUBoFactory::GetBoFactory().Release();
    T_TSTUserSettings::GetUserSettings().Reset();
    TGetCommandManager().SetMainPac(nullptr);
    ALU_Beschlag::SetzeService(nullptr);
    TGetProfApplication().SetWorkSpace(nullptr);
}

bool T_PexumHost::ReadSystemSettings(const fs::path& file) {
    T_SystemSettings& sys = TGetSettings();
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        ALU_CreatePrivateFolders(file.parent_path(), ec);
        if (!T_SystemSettings::WriteTemplate(file))
            std::fprintf(stderr, "pexum: system settings %s cannot be written\n", file.c_str());
    }
    std::vector<std::string> problems;
    bool read = sys.LoadFile(file, problems);
    if (!read && fs::exists(file, ec)) std::fprintf(stderr, "pexum: system settings %s cannot be read\n", file.c_str());
    // A line of the file is echoed as other messages are: its control bytes are written out.
    for (const auto& p : problems)
        std::fprintf(stderr, "pexum: system settings %s, %s (skipped)\n", T_LStringW::FromUtf8(file.string()).ToTerminal().c_str(),
                     T_LStringW::FromUtf8(p).ToTerminal().c_str());
    T_TSTUserSettings::GetUserSettings().ReadSystemSettings(sys);
    return read && problems.empty();
}

T_LStringW T_PexumHost::ChooseLanguage(IUserSettings& settings, const std::string& option) {
    const T_LStringW section = L"PEXUM", key = L"SPRACHE";
    if (option == "auto") settings.Remove(section, key);
    if (option == "de" || option == "en") {
        T_Archive a;
        a.WriteString(T_LStringW::FromUtf8(option));
        settings.WriteArchive(section, key, a);
    }
    T_Archive kept;
    T_LStringW chosen;
    if (settings.ReadArchive(section, key, kept) && kept.ReadString(chosen) && (chosen == L"de" || chosen == L"en")) return chosen;
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    return locale.rfind("de", 0) == 0 ? L"de" : L"en";
}

bool T_PexumHost::Open(const Options& o, std::string& error) {
    fs::path db = o.database.empty() ? DefaultDatabasePath() : o.database;
    fs::path settings = o.settings.empty() ? DefaultSettingsPath() : o.settings;
    std::error_code ec;
    if (!o.database.empty()) {
        // A database the user names is opened, or created in a folder that exists: a mistyped
        // folder must not quietly become a new demo catalogue.
        fs::path folder = fs::absolute(db, ec).parent_path();
        if (fs::is_directory(db, ec)) {
            error = "the database " + db.string() + " is a folder";
            return false;
        }
        if (!fs::is_directory(folder, ec)) {
            error = "the folder " + folder.string() + " of the database does not exist";
            return false;
        }
    }
    m_created = !fs::exists(db, ec);
    if (m_created && fs::is_symlink(fs::symlink_status(db, ec))) {
        error = "the database " + T_LStringW::FromUtf8(db.string()).ToTerminal() + " is a link to a file that does not exist";
        return false;
    }

    T_SystemSettings& sys = TGetSettings();
    ReadSystemSettings(o.systemSettings.empty() ? settings.parent_path() / "system.conf" : o.systemSettings);
    fs::path base = o.installBase;
    if (base.empty()) base = fs::weakly_canonical(TGetResource().GetRoot() / "..", ec);
    sys.SetBaseFolder(T_LStringW::FromUtf8(base.string()));
    // An installation keeps its help documents below its base; the build tree has its own.
    fs::path help = base / "help";
#ifdef PEXUM_BUILD_HELP_DIR
    if (!fs::is_directory(help, ec)) help = PEXUM_BUILD_HELP_DIR;
#endif
    sys.SetHelpFolder(T_LStringW::FromUtf8(help.string()));
    // The system entries shipped with it lie below the base as well; the build tree's program,
    // started on no base of its own, reads the build's copy.
    fs::path sysdata = base / "INSTALL" / "T2D" / "VELMAR" / "SYSDATA";
#ifdef PEXUM_BUILD_SYSDATA_DIR
    if (o.installBase.empty() && !fs::is_directory(sysdata, ec)) sysdata = PEXUM_BUILD_SYSDATA_DIR;
#endif
    sys.SetSystemDataFolder(T_LStringW::FromUtf8(sysdata.string()));
    sys.SetUserDataFolder(T_LStringW::FromUtf8(settings.parent_path().string()));
    ALU_CreatePrivateFolders(settings.parent_path(), ec);
    // Beside the user's settings: which files this program closed cleanly (see T_SqliteWorkSpace).
    T_SqliteWorkSpace::SetCleanCloseRecord(settings.parent_path() / "closed-files");
    // Beside them too: the files an export is writing beside its target; what a killed run left goes.
    ALU_SetBesideNotes(settings.parent_path() / "unfinished");
    for (const fs::path& left : ALU_RemoveFilesOfEndedRuns())
        std::fprintf(stderr, "pexum: removed %s, left by a run that was ended\n", left.c_str());
    // Logs and import copies of earlier runs are kept a week, then they go; the folder is looked
    // through once a day, not at every start.
    ALU_TidyTempFolder();
    if (!sys.GetUserSettings().Open(T_LStringW::FromUtf8(settings.string())))
        std::fprintf(stderr, "pexum: user settings %s cannot be opened; they are kept in memory\n", settings.c_str());
    if (!o.language.empty() && o.language != "auto" && o.language != "de" && o.language != "en") {
        error = "unknown language " + o.language + " (de, en or auto)";
        return false;
    }
    // The help opens in the language of the texts.
    sys.SetLanguage(ChooseLanguage(sys.GetUserSettings(), o.language));
    TGetResource().SetLanguage(sys.GetLanguage());

    T_Error err;
    RemoveLeftoversOfEndedStarts(db);
    RemoveLeftoversOfEndedStarts(SupplierBeside(db));
    if (m_created) {
        if (!ALU_CreatePrivateFolders(db.parent_path(), ec)) {
            error = "cannot create the folder " + db.parent_path().string() + ": " + ec.message();
            return false;
        }
        if (!BuildDemoBeside(db, false, error)) return false;
    }
    // The window need not wait for the walk over every page: a write does (under a progress dialog).
    T_SqliteWorkSpace::SetPageWalkWait([](const std::function<void()>& wait) {
        T_ProgressData data;
        data.title = TGetResource().GetText(L"TST_DB_WIRD_GEPRUEFT");
        data.work = wait;
        T_ModalDriver::Active().RunProgress(data);
    });
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(db.string()), err, true);
    const T_FirstStart state = ws && !m_created && !ws->IsReadOnly() ? FirstStartOf(*ws) : T_FirstStart::Finished;
    if (state == T_FirstStart::HalfMade) {
        std::fprintf(stderr, "pexum: the database %s holds no master data (a first start that did not finish); "
                             "it is made anew with the demo catalogue\n", T_LStringW::FromUtf8(db.string()).ToTerminal().c_str());
        ws.reset();
        if (!BuildDemoBeside(db, true, error)) return false;
        m_created = true;
        ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(db.string()), err, true);
    }
    // An earlier version's catalogue takes the mark (emptied later, it stays empty) as soon as the
    // file may be written: the walk over a large file is not waited for before any window.
    m_markDue = state == T_FirstStart::Unmarked;
    if (!ws) {
        // The message names the file itself where it can.
        error = OpenRefusal(err, db);
        return false;
    }
    // A file opened for reading is told by the module's start, in the window.
    m_workSpace = ws.get();
    m_database = db;
    // The title names the database opened, unless the settings name the tenant.
    if (!sys.IsMandantGiven()) sys.SetMandant(T_LStringW::FromUtf8(db.stem().string()));
    // The demo's supplier is a tenant as long as the settings name none.
    if (sys.GetMandantDateien().empty() && fs::exists(SupplierBeside(db), ec))
        sys.SetMandantDatei(L"LIEFERANT", T_LStringW::FromUtf8(SupplierBeside(db).string()));
    // The hardware-data service of this installation answers from the database's catalogue.
    ALU_Beschlag::SetzeService(std::make_shared<T_ALU_LokalerBeschlagsService>(*m_workSpace));
    TGetProfApplication().SetWorkSpace(std::move(ws));
    MarkFirstStartWhenWritable();
    return true;
}

void T_PexumHost::MarkFirstStartWhenWritable() {
    if (!m_markDue || !m_workSpace || TGetProfApplication().GetWorkSpace() != m_workSpace) return;
    // Still being walked: the next chance (the window shown, the stop) writes it.
    if (auto* sqlite = dynamic_cast<T_SqliteWorkSpace*>(m_workSpace); sqlite && !sqlite->IsWritableNow()) return;
    m_markDue = false;
    T_Error marking;
    if (!ALU_MarkFirstStartFinished(*m_workSpace, marking))
        std::fprintf(stderr, "pexum: the database %s cannot be marked as a finished catalogue: %s\n",
                     T_LStringW::FromUtf8(m_database.string()).ToTerminal().c_str(), ErrorText(marking).ToTerminal(true).c_str());
}

bool T_PexumHost::AwaitFileCheck(std::string& error) {
    T_Error err;
    if (!m_workSpace || m_workSpace->AwaitWritable(err)) return true;
    error = OpenRefusal(err, m_database);
    return false;
}

bool T_PexumHost::StartModule(bool windowFirst) {
    ICommandTarget::SetActive(&TGetCommandManager());
    m_main = std::make_unique<T_Pac_ALU_Pexum>(new T_PacRunAsMainPac, nullptr);
    TGetCommandManager().SetMainPac(m_main.get());
    if (windowFirst && m_main->GetCtrl()) m_main->GetCtrl()->SetWindowFirst(true);
    m_main->InitSubPacs();
    m_main->Start();
    m_main->Initialize();
    m_main->DoStartCommands();
    m_main->DoBeforeShowMainPanel();
    m_main->DoAfterShowMainPanel();
    return m_main->StartDB();
}

void T_PexumHost::WindowShown() {
    MarkFirstStartWhenWritable();
    if (m_main && m_main->GetCtrl()) m_main->GetCtrl()->AfterWindowShown();
}

void T_PexumHost::StopModule() {
    MarkFirstStartWhenWritable();
    if (!m_main) return;
    m_main->T_Pac_ProfBasis::Stop();
    m_main->Stop();
    TGetCommandManager().SetMainPac(nullptr);
    m_main.reset();
}

bool T_PexumHost::PrintHeadless(std::string& print, std::string& error) {
    TGetProfUserManager().SetPrintOnly(true);
    if (!StartModule()) {
        error = "the module did not start";
        StopModule();
        return false;
    }
    // What is printed comes from a file that passed every check.
    if (!AwaitFileCheck(error)) {
        StopModule();
        return false;
    }
    MarkFirstStartWhenWritable();
    // The print lists the records below the roots of the navigation's trees, as opening a root
    // shows them; what lies further down stays as nobody opened it.
    ForEachShown(TGetMainWindow(), [](const T_Widget& w) {
        if (auto* tree = dynamic_cast<const T_TreeView*>(&w))
            for (auto& r : tree->GetRoots()) r->GetChildren();
    });
    print = Describe();
    StopModule();
    return true;
}

bool T_PexumHost::LoadWindowState() {
    if (!m_main || !m_main->GetView()) return false;
    m_main->GetView()->LoadUserData();
    return !TGetMainWindow().GetRect().IsEmpty();
}

void T_PexumHost::SaveWindowState() {
    if (m_main && m_main->GetView()) m_main->GetView()->SaveUserData();
}

std::string T_PexumHost::Describe() const {
    std::string out;
    DescribeWidget(TGetMainWindow(), 0, out);
    return out;
}

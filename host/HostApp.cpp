#include "host/HostApp.h"
#include "platform/data/BoFactory.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <cstdlib>
#include <sstream>

namespace fs = std::filesystem;

namespace {
fs::path XdgFolder(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return fs::path(v);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / fallback;
}

void DescribeWidget(const T_Widget& w, int depth, std::ostringstream& out) {
    if (!w.IsVisible()) return;
    out << std::string(depth * 2, ' ') << w.ClassName().ToTerminal() << " " << w.GetId();
    if (!w.GetText().empty()) out << " \"" << w.GetText().ToTerminal() << "\"";
    out << "\n";
    if (auto* tree = dynamic_cast<const T_TreeView*>(&w)) {
        std::function<void(const T_TreeItem&, int)> item = [&](const T_TreeItem& i, int d) {
            out << std::string(d * 2, ' ') << "- " << i.GetText().ToTerminal() << "\n";
            for (auto& c : i.GetChildren()) item(*c, d + 1);
        };
        for (auto& r : tree->GetRoots()) item(*r, depth + 1);
    }
    if (auto* list = dynamic_cast<const T_ListView*>(&w))
        for (int r = 0; r < list->GetRowCount(); ++r) {
            out << std::string(depth * 2 + 2, ' ') << "|";
            for (const auto& t : list->GetRow(r).texts) out << " " << t.ToTerminal() << " |";
            out << "\n";
        }
    for (const auto& c : w.GetChildren()) DescribeWidget(*c, depth + 1, out);
}
}  // namespace

fs::path T_PexumHost::DefaultDatabasePath() { return XdgFolder("XDG_DATA_HOME", ".local/share") / "pexum" / "pexum.db"; }
fs::path T_PexumHost::DefaultSettingsPath() { return XdgFolder("XDG_CONFIG_HOME", ".config") / "pexum" / "settings.db"; }

T_PexumHost::~T_PexumHost() { StopModule(); }

bool T_PexumHost::Open(const Options& o, std::string& error) {
    fs::path db = o.database.empty() ? DefaultDatabasePath() : o.database;
    fs::path settings = o.settings.empty() ? DefaultSettingsPath() : o.settings;
    std::error_code ec;
    m_created = !fs::exists(db, ec);

    T_SystemSettings& sys = TGetSettings();
    fs::path base = o.installBase;
    if (base.empty()) base = fs::weakly_canonical(TGetResource().GetRoot() / "..", ec);
    sys.SetBaseFolder(T_LStringW::FromUtf8(base.string()));
    sys.SetUserDataFolder(T_LStringW::FromUtf8(settings.parent_path().string()));
    fs::create_directories(settings.parent_path(), ec);
    if (!sys.GetUserSettings().Open(T_LStringW::FromUtf8(settings.string())))
        std::fprintf(stderr, "pexum: user settings %s cannot be opened; they are kept in memory\n", settings.c_str());
    TGetResource().SetLanguage(sys.GetLanguage());

    T_Error err;
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(db.string()), err);
    if (!ws) {
        error = "cannot open database " + T_LStringW::FromUtf8(db.string()).ToTerminal() + ": " + ErrorText(err).ToTerminal(true);
        return false;
    }
    if (m_created) {
        if (!T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err) || !CreateDemoCatalogue(*ws, err)) {
            error = "cannot create the demo catalogue: " + ErrorText(err).ToUtf8();
            return false;
        }
    }
    if (ws->IsReadOnly())
        T_MessageBox(L"TST_MSG_DB_NUR_LESEN", L"", T_MessageBox::Information, T_MessageBox::Ok)
            .With(T_LStringW::FromUtf8(db.string()))
            .RunModal();
    TGetProfApplication().SetWorkSpace(std::move(ws));
    return true;
}

bool T_PexumHost::StartModule() {
    ICommandTarget::SetActive(&TGetCommandManager());
    m_main = std::make_unique<T_Pac_ALU_Pexum>(new T_PacRunAsMainPac, nullptr);
    TGetCommandManager().SetMainPac(m_main.get());
    m_main->InitSubPacs();
    m_main->Start();
    m_main->Initialize();
    m_main->DoStartCommands();
    m_main->DoBeforeShowMainPanel();
    m_main->DoAfterShowMainPanel();
    return m_main->StartDB();
}

void T_PexumHost::StopModule() {
    if (!m_main) return;
    m_main->T_Pac_ProfBasis::Stop();
    m_main->Stop();
    TGetCommandManager().SetMainPac(nullptr);
    m_main.reset();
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
    std::ostringstream out;
    DescribeWidget(TGetMainWindow(), 0, out);
    return out.str();
}

#include "module/shell/LibraryProxies.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Modal.h"
#include <filesystem>

namespace {
// Constructed when the module is loaded, destroyed (freeing their libraries) when it is unloaded.
T_LibraryVelmarDataBaseProxy g_dataBaseProxy;
T_LibraryStdPexumProxy g_importExportProxy;
}

T_LibraryVelmarDataBaseProxy& ALU_DataBaseProxy() { return g_dataBaseProxy; }
T_LibraryStdPexumProxy& ALU_ImportExportProxy() { return g_importExportProxy; }

T_LibraryProxyBase::~T_LibraryProxyBase() { Unload(); }

void T_LibraryProxyBase::Unload() {
    m_module.Close();
    m_entry = nullptr;
}

bool T_LibraryProxyBase::Load(const T_LStringW& baseName) {
    if (m_entry) return true;
    const T_LStringW file = baseName + L"32U.DLL";
    if (!m_module.IsOpen()) {
        // Only from the install's library folder, by absolute path: the loader's search path is
        // never asked, so no other file of that name is taken.
        std::filesystem::path folder(TGetSettings().GetLibraryFolder().ToUtf8());
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(folder / file.ToUtf8(), ec);
        std::string why = ec ? ec.message() : std::string();
        if (ec || !m_module.Open(full.string(), why)) {
            T_Error err;
            err.AddTailError(file + L"can't be loaded");
            err.AddTailError(L"Windows reports " + T_LStringW::FromUtf8(why));
            ReportErrors(err);
            return false;
        }
    }
    std::string why;
    m_entry = m_module.Symbol(m_entryName, why);
    if (!m_entry) {
        // The library stays loaded; the next request looks for the entry point again.
        T_Error err;
        err.AddTailError(file + L": " + T_LStringW::FromUtf8(m_entryName) + L" not found.");
        ReportErrors(err);
        return false;
    }
    return true;
}

IDataBaseController* T_LibraryVelmarDataBaseProxy::GetController() {
    return m_entry ? reinterpret_cast<PX_GetDataBaseController>(m_entry)() : nullptr;
}

IImportExportController* T_LibraryStdPexumProxy::GetController() {
    return m_entry ? reinterpret_cast<PX_GetImportExportController>(m_entry)() : nullptr;
}

IDataBaseController* GibDataBaseController() {
    return g_dataBaseProxy.Load(L"velmar_db") ? g_dataBaseProxy.GetController() : nullptr;
}

IImportExportController* GibImportExportController() {
    return g_importExportProxy.Load(L"velmar_ie") ? g_importExportProxy.GetController() : nullptr;
}

bool ALU_VerglasungstabelleUebernehmen(T_Pac_Basis* owner, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante) {
    IDataBaseController* db = GibDataBaseController();
    if (!db) return false;
    db->SetOwner(owner);
    return db->VerglasungstabelleUebernehmen(gruppe, tabelle, variante);
}

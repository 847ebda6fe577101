#pragma once
#include "platform/framework/Component.h"
#include "platform/runtime/Id.h"
#include "platform/runtime/SharedLibrary.h"
#include "platform/runtime/String.h"

// The controllers of the two libraries the module loads at run time. The libraries are built
// against these declarations: the order of the virtual operations is their calling convention.

// Database tools: data associations, complete deletion, glazing-table take-over, data packages,
// web-shop export. Every operation uses the owner given last as the parent of what it shows.
class IDataBaseController {
public:
    virtual ~IDataBaseController() = default;
    virtual void SetOwner(T_Pac_Basis* owner) = 0;
    virtual void CheckDataAssociations() = 0;
    // true: the data were deleted (the caller rebuilds the selection tree).
    virtual bool DeleteComplete() = 0;
    // The rows of the table's glazing variant of that short name taken over (from a table the
    // user chooses); true: the table's rows were changed.
    virtual bool VerglasungstabelleUebernehmen(const T_ID& profilgruppe, const T_ID& verglasungstabelle,
                                               const T_LStringW& kurzbezVariante) = 0;
    // einHersteller: the package of one manufacturer; einBeschichter: of one coater.
    virtual void DatenpaketErstellen(const T_String_List& herstellerIds, const T_String_List& herstellerNamen,
                                     const T_String_List& beschichterIds, const T_String_List& beschichterNamen,
                                     const bool& einHersteller, const bool& einBeschichter) = 0;
    // true: a package was installed.
    virtual bool DatenpaketEinspielen() = 0;
    virtual void Reserved() {}
    virtual void Export_Webshop(const T_LStringW& profilgruppe) = 0;
};

// Import and export of the master data.
class IImportExportController {
public:
    virtual ~IImportExportController() = default;
    virtual void Export(bool binaer) = 0;
    virtual void SystemExport() = 0;
    // The selection tree's export: below the manufacturer, a series, the third flag.
    virtual void Exportieren(bool unterHersteller, bool serie, bool drittes) = 0;
    // true: data were imported. An empty file name lets the user choose one.
    virtual bool Import(bool binaer, T_LStringW datei) = 0;
    // true: the system entries were imported.
    virtual bool SystemImport() = 0;
    virtual void SetOwner(T_Pac_Basis* owner) = 0;
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void RenameData(T_LStringW text) = 0;
};

// The entry points the libraries export (plain functions without arguments).
extern "C" {
typedef IDataBaseController* (*PX_GetDataBaseController)();
typedef IImportExportController* (*PX_GetImportExportController)();
}

// A library loaded on first use by its base name from the install's library folder; the file
// is the base name followed by "32U.DLL". A failure is reported through the active error
// handler each time it is met; nothing of it is remembered.
class T_LibraryProxyBase {
public:
    T_LibraryProxyBase(const char* entryName) : m_entryName(entryName) {}
    virtual ~T_LibraryProxyBase();
    T_LibraryProxyBase(const T_LibraryProxyBase&) = delete;
    T_LibraryProxyBase& operator=(const T_LibraryProxyBase&) = delete;
    virtual bool Load(const T_LStringW& baseName);
    bool IsLoaded() const { return m_module.IsOpen(); }
    bool IsReady() const { return m_entry != nullptr; }
    // Frees the library (tests start each case on an unloaded proxy).
    void Unload();
protected:
    T_SharedLibrary m_module;
    void* m_entry = nullptr;
    const char* m_entryName;
};

class T_LibraryVelmarDataBaseProxy : public T_LibraryProxyBase {
public:
    T_LibraryVelmarDataBaseProxy() : T_LibraryProxyBase("GetDataBaseController") {}
    // Null when no entry point is resolved; asks the entry point anew on every call.
    virtual IDataBaseController* GetController();
};

class T_LibraryStdPexumProxy : public T_LibraryProxyBase {
public:
    T_LibraryStdPexumProxy() : T_LibraryProxyBase("GetImportExportController") {}
    virtual IImportExportController* GetController();
};

// The process-wide proxies.
T_LibraryVelmarDataBaseProxy& ALU_DataBaseProxy();
T_LibraryStdPexumProxy& ALU_ImportExportProxy();

// The controllers, or null when their library or entry point is missing (already reported).
IDataBaseController* GibDataBaseController();
IImportExportController* GibImportExportController();

// The glazing-table tree's take-over through the database tools (the shell hands it to the tree's
// area at start): false when the library is missing or the take-over changed nothing.
bool ALU_VerglasungstabelleUebernehmen(T_Pac_Basis* owner, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante);

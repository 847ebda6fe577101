#pragma once
#include "platform/data/DbKidSource.h"
#include <memory>

// Registers the product's tables with a workspace and makes it the source of new keys.
class T_ALUBoFactory {
public:
    static T_ALUBoFactory& GetBoFactory();
    // Creates or upgrades every table of AllTableDefs() and installs the workspace's key sequence
    // in T_KidFactory, replacing the one of an earlier workspace. foundComplete: the schema was
    // just found to need nothing (T_SchemaRegistry::HasWork), so it is not read again.
    bool RegistriereDbTabellen(IWorkSpace& ws, T_Error& err, bool foundComplete = false);
    // Uninstalls the key source; call before the registered workspace closes.
    void Release();

private:
    std::unique_ptr<T_DbKidSource> m_kidSource;
};

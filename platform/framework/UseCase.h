#pragma once
#include "platform/framework/Model.h"
#include <map>
#include <memory>
#include <vector>

class IWorkSpace;
class T_Validator;

class T_Uc_Basis {
    PX_CLASS_ROOT(T_Uc_Basis)
public:
    explicit T_Uc_Basis(IWorkSpace* ws) : m_ws(ws) {}
    virtual ~T_Uc_Basis() = default;
    IWorkSpace* GetWorkSpace() const { return m_ws; }
    virtual T_Model_Basis* GetModelBasis() { return nullptr; }
    // The rest of the framework's use-case interface, with what a use case that takes no part in
    // it answers: errors go to the active handler, nothing is held across a suspend, no batch.
    virtual IErrorHandler* GetErrorHandler() { return &TGetActiveErrorHandler(); }
    virtual bool Suspend() { return true; }
    virtual bool Restart() { return true; }
    virtual bool IsBatchUc() const { return false; }
    virtual bool CheckForUniqueObjNames() { return true; }
    virtual bool CheckReferences() { return true; }
    virtual std::vector<T_LStringW> EnumPossibleReferencedClasses() const { return {}; }
    virtual bool AreKeysEqual(const T_LStringW& a, const T_LStringW& b) const { return a == b; }
    virtual std::vector<T_LStringW> EnumOwnedTables() const { return {}; }
    virtual bool CreateSystemEntries() { return true; }
    virtual T_LStringW GetReport() const { return {}; }
    // The input check of a key field (a short name): at most maxLength characters, none of them a
    // control character.
    static std::shared_ptr<T_Validator> CreateKeyValidator(int maxLength);
protected:
    IWorkSpace* m_ws;
};

// Use cases by class name; created on first lookup, owned by the server.
class T_UcServer {
public:
    using CreateFn = T_Uc_Basis* (*)(IWorkSpace*);
    bool RegisterUseCase(const T_LStringW& name, CreateFn create, IWorkSpace* ws);
    T_Uc_Basis* GetUseCase(const T_LStringW& name);
    bool IsRegistered(const T_LStringW& name) const { return m_entries.count(name) != 0; }
    const std::vector<T_LStringW>& GetRegisteredNames() const { return m_order; }
    // Drops every use case (the module is closed).
    void Clear();
    // Typed lookup: null when missing or of another class.
    template <class UC> UC* Get(const T_LStringW& name) { return dynamic_cast<UC*>(GetUseCase(name)); }
    template <class UC> UC* Get() { return Get<UC>(UC::StaticClassName()); }
private:
    struct Entry { CreateFn create; IWorkSpace* ws; std::unique_ptr<T_Uc_Basis> instance; };
    std::map<T_LStringW, Entry> m_entries;
    std::vector<T_LStringW> m_order;
};

T_UcServer& TGetUcServer();

// Declares the static create function the server registers: T_Uc_X::Create(IWorkSpace*).
#define PX_UC_CREATE(Name) \
public:                    \
    static T_Uc_Basis* Create(IWorkSpace* ws) { return new Name(ws); }

#pragma once
#include "platform/framework/Component.h"
#include <memory>

class IWorkSpace;

// The host application object: owns the one database workspace all use cases share.
class T_ProfApplication {
public:
    IWorkSpace* GetWorkSpace() const { return m_ws.get(); }
    // Takes a workspace over (the host opens the tenant's database at start).
    void SetWorkSpace(std::unique_ptr<IWorkSpace> ws);
    std::unique_ptr<IWorkSpace> ReleaseWorkSpace();
    T_LStringW GetUserName() const { return m_user; }
    void SetUserName(const T_LStringW& u) { m_user = u; }
    T_LStringW GetHostName() const { return m_host; }
    void SetHostName(const T_LStringW& h) { m_host = h; }
private:
    std::unique_ptr<IWorkSpace> m_ws;
    T_LStringW m_user, m_host;
};

T_ProfApplication& TGetProfApplication();

// Base of the module's main component: the host's start hooks. While it lives, the user works
// in the module as far as the user manager is concerned.
class T_Pac_ProfBasis : public T_Pac_Basis {
    PX_CLASS(T_Pac_ProfBasis)
public:
    T_Pac_ProfBasis(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ProfBasis() override;
    virtual bool Initialize() { return true; }
    virtual bool DoStartCommands() { return true; }
    virtual bool DoBeforeShowMainPanel() { return true; }
    virtual bool DoAfterShowMainPanel() { return true; }
};

class T_Prof_View_Basis : public T_View_Basis {
    PX_CLASS(T_Prof_View_Basis)
public:
    using T_View_Basis::T_View_Basis;
};

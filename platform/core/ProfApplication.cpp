/*
 * Creates the application object on the first request, gives it a user and a host name, and signs
 * the module's main components in and out at the user manager. The same first request registers a
 * rollback with ALU_Guard, which looks up the current workspace only when it runs.
 */
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/data/WorkSpace.h"
#include "platform/framework/Guard.h"
#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

T_ProfApplication& TGetProfApplication() {
    static T_ProfApplication app = [] {
        T_ProfApplication a;
        // The login's name; a session started without USER still has one.
        const char* u = std::getenv("USER");
        if (!u || !*u) u = std::getenv("LOGNAME");
        if (!u || !*u) {
            // getpwuid gives null for an id without an entry; the name is then "user".
            const passwd* pw = getpwuid(geteuid());
            u = pw && pw->pw_name ? pw->pw_name : nullptr;
        }
        a.SetUserName(T_LStringW::FromUtf8(u && *u ? u : "user"));
        // One byte less is offered than the array has, so a truncated name still ends in zero.
        char host[256] = {0};
        if (gethostname(host, sizeof host - 1) != 0) host[0] = 0;
        a.SetHostName(T_LStringW::FromUtf8(host[0] ? host : "localhost"));
        return a;
    }();
    // Work cut short by an exception leaves no transaction open.
    static const bool recovery = [] {
        ALU_Guard::SetRecovery([] {
            IWorkSpace* ws = app.GetWorkSpace();
            if (ws && ws->IsInTransaction()) ws->Rollback();
        });
        return true;
    }();
    (void)recovery;
    return app;
}

void T_ProfApplication::SetWorkSpace(std::unique_ptr<IWorkSpace> ws) { m_ws = std::move(ws); }
// Afterwards GetWorkSpace() returns null until another workspace is set.
std::unique_ptr<IWorkSpace> T_ProfApplication::ReleaseWorkSpace() { return std::move(m_ws); }

T_Pac_ProfBasis::T_Pac_ProfBasis(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    TGetProfUserManager().EnterModule();
}

T_Pac_ProfBasis::~T_Pac_ProfBasis() { TGetProfUserManager().LeaveModule(); }

#pragma once
#include "module/shell/tests/ModuleFixture.h"
#include "module/shell/LibraryProxies.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include "platform/widgets/Resource.h"
#include <filesystem>

// The module started on a fresh database with the run-time libraries of the build tree.
class MainCommandTest : public ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Exec(int id);
    bool Enabled(int id);
    // Turns on the work still to come, so that its commands follow their enabling rules as they
    // will once it is built; the end of the test turns it off again.
    void BuildPendingWork(T_Pac_View_ALU_Pexum::T_PendingWork work) { T_Pac_View_ALU_Pexum::SetWorkBuilt(work, true); }
    // Issues 1214 as the user does and expects the access granted.
    void TakeAccess();
    std::filesystem::path Base() const;
    std::filesystem::path UserData() const;
    std::filesystem::path File(const std::string& name) const { return env->Folder() / name; }
    T_LStringW Path(const std::string& name) const { return T_LStringW::FromUtf8(File(name).string()); }
    T_ID AddHersteller(const T_LStringW& kurzbez, const T_LStringW& bezeichnung = {});
    T_ID AddProfilgruppe(T_ID hersteller, const T_LStringW& kurzbez);
    int64_t Count(const T_TableDef& def);
    // The text of the last message box shown.
    T_LStringW LastText() const;
};

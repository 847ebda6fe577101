/*
 * Sets up and clears away what the main command tests share, and gives them short helpers to issue
 * commands, insert records, count rows and read the last message. The library proxies and the
 * switches for pending work outlive a single test, so they are put back around each one.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"

void MainCommandTest::SetUp() {
    ModuleTest::SetUp();
    // The proxies are global. A library left loaded by an earlier test would keep a test with
    // another library folder from seeing a load at all.
    ALU_DataBaseProxy().Unload();
    ALU_ImportExportProxy().Unload();
}

void MainCommandTest::TearDown() {
    // The switches are set through a static function of the view and would otherwise carry over
    // into the next test.
    for (auto w : {T_Pac_View_ALU_Pexum::T_PendingWork::Comparison, T_Pac_View_ALU_Pexum::T_PendingWork::NoOperation})
        T_Pac_View_ALU_Pexum::SetWorkBuilt(w, false);
    ModuleTest::TearDown();
    ALU_DataBaseProxy().Unload();
    ALU_ImportExportProxy().Unload();
}

bool MainCommandTest::Exec(int id) { return TGetCommandManager().ExecuteCommand(id); }
bool MainCommandTest::Enabled(int id) { return TGetCommandManager().IsCommandEnabled(id); }

void MainCommandTest::TakeAccess() {
    Exec(1214);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
}

std::filesystem::path MainCommandTest::Base() const { return std::filesystem::path(TGetSettings().GetBaseFolder().ToUtf8()); }
std::filesystem::path MainCommandTest::UserData() const { return std::filesystem::path(TGetSettings().GetUserDataFolder().ToUtf8()); }

T_ID MainCommandTest::AddHersteller(const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
    T_Error err;
    T_VelmarBO_Hersteller h;
    h.Rec().SetKurzbezeichnung(kurzbez);
    h.Rec().SetBezeichnung(bezeichnung);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns one. The same holds for the helpers below.
    EXPECT_TRUE(h.Insert(WorkSpace(), err));
    return h.GetKid();
}

T_ID MainCommandTest::AddProfilgruppe(T_ID hersteller, const T_LStringW& kurzbez) {
    T_Error err;
    T_VelmarBO_Profilgruppen g;
    g.Rec().SetHersteller(hersteller);
    g.Rec().SetKurzbezeichnung(kurzbez);
    EXPECT_TRUE(g.Insert(WorkSpace(), err));
    return g.GetKid();
}

int64_t MainCommandTest::Count(const T_TableDef& def) {
    T_Error err;
    // No count gives -1, so a call that writes nothing is not taken for an empty table.
    int64_t n = -1;
    EXPECT_TRUE(T_RecordStore::Count(WorkSpace(), def, {}, n, err));
    return n;
}

T_LStringW MainCommandTest::LastText() const {
    const auto& m = env->Modal().Messages();
    return m.empty() ? T_LStringW() : m.back().text;
}

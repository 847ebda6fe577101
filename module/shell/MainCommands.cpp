/*
 * Sets up the main window's commands, menus and toolbar, decides which commands are offered, and
 * runs the handler behind each one. Registration comes before the menus and the toolbar, because
 * both build their entries from registered commands. UpdateCommand weighs work not yet built,
 * exclusive access and the comparison's state, and DispatchCommand then calls a controller method
 * that opens a dialog, runs a use case or calls one of the two run-time libraries. Access is kept
 * in the user manager, the user settings and the check on 1214, and these have to change together.
 * The comparison moves through numbered states in the main model, and each successful step opens
 * the next one's commands.
 */
#include "module/shell/Pexum.h"
#include "platform/widgets/ListedNames.h"
#include "platform/business/shell/Drucktexte.h"
#include "module/shell/LibraryProxies.h"
#include "module/shell/MainDialogs.h"
#include "module/shell/DrucktextDialoge.h"
#include "platform/business/common/StubUseCases.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/core/UserManager.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/framework/ThreadProgressDlg.h"
#include "platform/runtime/ExchangeItem.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <filesystem>

namespace fs = std::filesystem;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }

// Every command id of the module, in registration order (1895 comes twice: the second
// registration keeps the first).
const int kCommands[] = {
    32, 50505, 1214, 1200, 1206, 1202, 1201, 1895, 1207, 1203, 1204, 4712, 4713, 1212, 1209, 1229, 1230, 1213, 1253,
    1250, 1251, 1252, 1293, 1294, 1332, 1333, 1262, 1210, 1363, 1364, 1218, 1219, 1231, 1393, 1394, 1232, 1233, 1240,
    1241, 1245, 1246, 1254, 1255, 1256, 1295, 1296, 1297, 1331, 1234, 1235, 1257, 1270, 1345, 1271, 1895, 1272, 1273,
    1274, 1275, 1276, 1391, 1277, 1247, 1278, 1279, 1280, 4728, 4729, 4730, 4731, 4732, 4733, 1248, 1299, 1322, 1323,
    1770, 1771, 1772, 1773, 1774, 1775, 1782, 1783, 1776, 1784, 1785, 1786, 1800, 4955, 4956, 4957, 1827, 4904, 1778,
    1779, 1780, 1781, 1887, 1894, 1884, 1885, 1288, 1298, 1886, 1830, 1831, 1832, 1833, 1834, 1835, 1837, 1900, 1901,
    1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918, 1919, 1920,
    1921, 1922, 1923, 1924, 1925, 1926, 1927, 1928, 1929, 1930, 1931, 1932, 1933, 1939, 1940, 1958, 1951, 1952, 1943,
    1944, 1945, 1946, 1947, 1941, 1942, 1948, 1949, 1950, 1953, 1954, 1962};

// The data-changing commands of the main window: enabled only with the exclusive access.
// New (1200) is not here: it is the tree's and the lists' own, and enabled by the main view it
// did nothing on a node whose list or dialog is not built.
const int kExclusiveCommands[] = {1250, 1253, 1252, 1262, 1271, 1274, 1275, 1294, 1322, 1323, 1332, 1333, 1770,
                                  1771, 1776, 1778, 1779, 1780, 1781, 1800, 1830, 1831, 1832, 1833, 1834, 1884,
                                  1887, 1894, 1895};

// The commands of work still to come (see T_PendingWork).
using T_PendingWork = T_Pac_View_ALU_Pexum::T_PendingWork;
// Ties a command id to the work it waits for. UpdateCommand looks here before any other rule, so a
// listed command stays disabled, even with exclusive access, until its work is reported as built.
struct T_PendingCommand {
    int id;
    T_PendingWork work;
};
// Both ids wait for the same work, so one SetWorkBuilt call releases both. They then fall through
// to kExclusiveCommands, which lists 1250 and 1253 too, and follow the exclusive access from there
// on.
const T_PendingCommand kPendingCommands[] = {{1250, T_PendingWork::NoOperation}, {1253, T_PendingWork::NoOperation}};
// Indexed by the integer value of T_PendingWork, so there is room for the values 0 and 1; an
// enumerator of 2 or more needs a longer array. The flags belong to the process, not to one view.
bool workBuilt[2] = {false, false};

// A text of the item's own wins over its resource key. The menu code relies on this: setting text
// is enough to relabel an entry, and from then on a comparison sees the new label.
T_LStringW ItemText(const T_MenuItem& item) { return !item.text.empty() ? item.text : TGetResource().GetText(item.textKey); }

// Commands with a text of their own (relabelled) show it in every menu.
void ApplyCommandTexts(std::vector<T_MenuItem>& items) {
    // Walks the whole tree by reference, so the texts change in the menu itself. An entry with
    // command id 0 keeps its text, but its children are still visited.
    for (auto& i : items) {
        if (!i.separator && i.commandId)
            if (T_Command* c = TGetMainWindow().FindCommand(i.commandId); c && !c->GetText().empty()) i.text = c->GetText();
        ApplyCommandTexts(i.children);
    }
}

// Lets the command factory fill a throwaway popup menu and takes the entry it appended last. The
// id must be one the factory adds an entry for, since back() on an empty list is undefined; the
// commands therefore have to be registered before the menus are built.
T_MenuItem CommandItem(int id) {
    T_PopupMenu m;
    T_TSTCommandFactory::AddCommandToPopupmenu(m, id);
    return m.items.back();
}

// Returns a null time for a file that is missing, cannot be parsed or holds no exchange item. For
// the shipped file CheckAndStartSystemEntryImport reads that as nothing to offer, for the record
// file as nothing imported yet.
T_DateTime ReadStamp(const fs::path& file) {
    std::error_code ec;
    // The overload with an error code answers false for an unreachable path instead of throwing,
    // so a missing folder ends here quietly.
    if (!fs::is_regular_file(file, ec)) return {};
    T_Error local;  // collected, never shown: an unreadable file counts as no stamp
    T_XMLDOMDocument doc;
    T_ExchangeItem item;
    if (!doc.Load(T_FileName(file), local) || !T_ExchangeItem::CreateFromXML(doc, item, local)) return {};
    return item.GetDateTime();
}

fs::path FolderOf(const T_LStringW& folder) { return fs::path(folder.ToUtf8()); }
}  // namespace

// ---------------------------------------------------------------- view

bool T_Pac_View_ALU_Pexum::CreatePacCommandsChecked() {
    if (!InitSysCommands()) return false;
    T_CommandManager& cm = TGetActiveCommandManager();
    // 1895 stands twice in kCommands, and the flag limits the copying of the check state to its
    // first turn. By then 1201 has been registered, as it comes earlier in the list; moving it
    // behind the first 1895 would leave nothing to copy from.
    bool deleteStateGiven = false;
    for (int id : kCommands) {
        RegisterCommand(id, id == 32 || id == 50505 ? 0 : 2);
        if (id == 1895 && !deleteStateGiven) {
            // Complete deletion starts out as the delete command stands.
            T_Command *del = nullptr, *all = nullptr;
            if (cm.Find(1201, del) && cm.Find(1895, all)) all->SetCheck(del->GetCheck());
            deleteStateGiven = true;
        }
    }
    // In a test mode 1251 runs something other than the import, so it is given a matching text.
    // The construction test wins when both settings are on, in the same order as OnCmd_Import
    // asks. The text reaches the menus through ApplyCommandTexts, so it must be set before
    // CreateMenuBar runs.
    T_Command* imp = nullptr;
    if (cm.Find(1251, imp)) {
        if (TGetSettings().GetBool(L"test", L"konstruktion")) imp->SetText(TGetResource().GetText(L"TST_TEST_KONSTRUKTION"));
        else if (TGetSettings().GetBool(L"test", L"system")) imp->SetText(TGetResource().GetText(L"TST_SYSTEM_WERTEDEFINITION"));
    }
    return true;
}

// Loads the menu from the resource and then adapts it by comparing shown texts. Both sides of each
// comparison come from the same resource, so the entries are found in whatever language is active;
// a text that matches nothing leaves the menu as it was loaded.
bool T_Pac_View_ALU_Pexum::CreateMenuBar() {
    T_MainWindow& w = TGetMainWindow();
    T_MenuBar& bar = w.GetMenuBar();
    bar.items.clear();
    TGetResource().LoadMenu(L"ALU_MENU_ORBALT", bar);
    T_LStringW extras = TGetResource().GetText(L"STDMODULE_MENU_EXTRAS");
    for (auto& top : bar.items) {
        if (ItemText(top) != extras) continue;
        auto& entries = top.children;
        T_LStringW paket = TGetResource().GetText(L"TST_DATENPAKET_ERSTELLEN");
        for (auto& e : entries)
            if (!e.separator && ItemText(e) == paket) e.text = TGetResource().GetText(L"TST_DATENPAKET_ERSTELLEN_ALLE_HERSTELLER");
        T_LStringW drucktext = TGetResource().GetText(L"STDDRU_IMPORT_DRUCKTEXT");
        // The translation submenu goes directly in front of the print-text import. Its entries
        // come from CommandItem, so they carry what the factory gives the registered commands 1830
        // to 1834.
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].separator || ItemText(entries[i]) != drucktext) continue;
            T_MenuItem sub;
            sub.textKey = L"TST_TRANSLATION_TABELLE";
            for (int id : {1830, 1831, 1832, 1833}) sub.children.push_back(CommandItem(id));
            T_MenuItem sep;
            sep.separator = true;
            sub.children.push_back(sep);
            sub.children.push_back(CommandItem(1834));
            entries.insert(entries.begin() + static_cast<long>(i), sub);
            // Leaving the loop here is essential. With the print-text entry at index 4, the
            // insertion puts the submenu at 4 and moves the entry to 5; the next pass would match
            // it again and insert another submenu, without end.
            break;
        }
        break;
    }
    // The system export is added to the fourth top-level menu, hence the check for more than three
    // menus before index 3 is used. It also needs the setting and a registered command;
    // UpdateCommand asks for the same setting again, because the command is registered in either
    // case.
    T_Command* sysExport = nullptr;
    if (TGetSettings().GetBool(L"VELMAR", L"editsystementries") && bar.items.size() > 3 &&
        TGetActiveCommandManager().Find(1885, sysExport))
        bar.items[3].children.push_back(CommandItem(1885));
    // Runs after all insertions so that the added entries get their commands' own texts as well.
    // The window is told last, when the bar is complete.
    ApplyCommandTexts(bar.items);
    w.MenusChanged();
    return true;
}

bool T_Pac_View_ALU_Pexum::CreateToolbar() {
    T_MainWindow& w = TGetMainWindow();
    T_ToolBar& bar = w.GetToolBar();
    bar.items.clear();
    // The order here is the order on the bar. An id that is not registered is skipped without an
    // error; 52560 and 52561 are not in kCommands, so they appear only when something else has
    // registered them.
    for (int id : {1200, 1202, 1201, 52560, 52561, 1212, 1231, 1214}) {
        T_Command* c = nullptr;
        if (!TGetActiveCommandManager().Find(id, c)) continue;
        T_MenuItem item = CommandItem(id);
        // The picture is found by the command's number: 1200 gives the key GP_BEFEHL_1200. A
        // command added to the list above needs a picture under that pattern.
        item.pictureKey = L"GP_BEFEHL_" + T_LStringW::Number(id);
        bar.items.push_back(item);
    }
    w.SetToolBarCaption(TGetResource().GetText(L"TST_STANDARD"));
    w.ShowToolBar(true);
    return true;
}

// Takes effect at the next UpdateCommand, which reads the flag anew each time. Passing false again
// disables the commands that wait for this work.
void T_Pac_View_ALU_Pexum::SetWorkBuilt(T_PendingWork work, bool built) { workBuilt[static_cast<int>(work)] = built; }
bool T_Pac_View_ALU_Pexum::IsWorkBuilt(T_PendingWork work) { return workBuilt[static_cast<int>(work)]; }

// The first rule that matches decides: pending work, then the exclusive list, then the switch. An
// id that matches none leaves with handled false, meaning this view has no say in it. For example,
// 1250 is handled and disabled while its work is not built; afterwards the exclusive list enables
// it as soon as the access is held. An id in the exclusive list therefore never reaches the
// switch.
void T_Pac_View_ALU_Pexum::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (!m_mainModel) return;
    for (const T_PendingCommand& p : kPendingCommands)
        if (p.id == id && !IsWorkBuilt(p.work)) {
            handled = true;
            return;
        }
    const bool ex = US().IsUserExclusiv();
    for (int c : kExclusiveCommands)
        if (c == id) {
            handled = true;
            enabled = ex;
            return;
        }
    switch (id) {
    case 1214:
        // Giving the access up would leave a page's unsaved changes with no way to save them.
        handled = true;
        // Both conditions have to hold. The temporary tables asked for here are the ones Refresh
        // warns about as an update in process, so while they exist the access can be neither taken
        // nor given up through this command.
        enabled = !m_mainModel->IsTmpTableAvailable() && !US().HatUngespeicherteAenderungen();
        return;
    case 1251:
    case 1293:
        // In the test modes both imports give way to work this installation has nothing for (the
        // construction test does nothing, the system values have no rule to replace by).
        handled = true;
        enabled = ex && !TGetSettings().GetBool(L"test", L"konstruktion") && !TGetSettings().GetBool(L"test", L"system");
        return;
    case 1886:
        // The T3Tec renewal has no work in this installation: shown, never offered.
        handled = true;
        return;
    // State 2 is set after a determination, 3 after a reconciliation, 4 after a transfer and 5
    // after the update is installed. These two commands stay open from 2 upwards, so the
    // differences can be viewed or reconciled again later; in state 1 they are off.
    case 1772:
    case 1773:
        handled = true;
        enabled = m_mainModel->GetMaster2D_IsStammdatenMandant() && m_mainModel->GetMaster2D_DiffState() >= 2 && ex;
        return;
    // Exactly state 3, unlike the commands above. A transfer moves the state to 4 when it succeeds
    // and to 2 when it fails, so either way these close until a reconciliation has run again.
    case 1774:
    case 1775:
        handled = true;
        enabled = m_mainModel->GetMaster2D_IsStammdatenMandant() && m_mainModel->GetMaster2D_DiffState() == 3 && ex;
        return;
    // The one step of the comparison that belongs to the working tenant and does not ask for
    // exclusive access. It needs the transferred state 4 and the temporary tables the update is
    // installed from.
    case 1782:
        handled = true;
        enabled = m_mainModel->GetMaster2D_IsArbeitsMandant() && m_mainModel->GetMaster2D_DiffState() == 4 &&
                  m_mainModel->IsTmpTableAvailable();
        return;
    // With exclusive access the backup tables decide, without it the temporary ones.
    // OnCmd_UpdateBereinigen itself accepts either kind, so the distinction is made here alone.
    case 1783:
        handled = true;
        enabled = ex ? m_mainModel->IsBAKTableAvailable() : m_mainModel->IsTmpTableAvailable();
        return;
    case 1885:
        handled = true;
        enabled = ex && TGetSettings().GetBool(L"VELMAR", L"editsystementries");
        return;
    default: return;
    }
}

void T_Pac_View_ALU_Pexum::InitEnumData() {
    if (m_mainModel) m_mainModel->Check_DBViews();
}

void T_Pac_View_ALU_Pexum::Refresh() {
    if (!m_mainModel || !m_ctrl || m_updateWarningShown || !m_mainModel->IsTmpTableAvailable()) return;
    // Set before the box opens, not after it. The box runs its own message loop, and a refresh
    // arriving meanwhile would otherwise open a second one. The flag is not cleared here, so the
    // warning comes once per view.
    m_updateWarningShown = true;
    T_MessageBox(L"TST_DIFF_UPDATE_IN_PROCESS", L"TST_DIFF_STDVERTEILUNG_UPDATE", T_MessageBox::Information, T_MessageBox::Ok)
        .RunModal();
}

// The archive has no field names: the window's rectangle, the panel's visibility and the
// navigation's width are told apart by order alone. LoadUserData must read them in the same order,
// and a new value belongs at the end so that older archives still load.
void T_Pac_View_ALU_Pexum::SaveUserData() {
    T_Archive a;
    TGetMainWindow().GetRect().StoreToArchive(a);
    // Without a scroll widget the panel is recorded as visible, so a later start that has one does
    // not begin with it hidden.
    a.WriteBool(m_scroll ? m_scroll->IsVisible() : true);
    a.WriteInt32(TGetMainWindow().GetNavigationWidth());
    US().Store().WriteArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a);
}

// Each value is applied before the next is read, and reading stops at the first one that is
// missing. A short archive thus restores what it holds and leaves the rest of the window at its
// defaults.
void T_Pac_View_ALU_Pexum::LoadUserData() {
    T_Archive a;
    if (!US().Store().ReadArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a)) return;
    T_Rect r;
    if (!r.LoadFromArchive(a)) return;
    TGetMainWindow().SetRect(r);
    bool visible = true;
    if (!a.ReadBool(visible)) return;
    if (m_scroll) m_scroll->SetVisible(visible);
    // Settings written before the navigation's width was kept end here.
    int32_t navigation = 0;
    if (a.ReadInt32(navigation) && navigation > 0) TGetMainWindow().SetNavigationWidth(navigation);
}

void T_Pac_View_ALU_Pexum::SetFocusOnPacWidget() {
    if (T_WidgetContainer* page = GetTabBaseWidget(1)) page->SetFocus();
}

// ---------------------------------------------------------------- controller: dispatch

void T_Pac_Ctrl_ALU_Pexum::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    // The viewer, default-import and translation-settings handlers take a bool reference they
    // neither read nor write; this variable merely satisfies their signature.
    bool unused = false;
    switch (id) {
    case 32: OnCmd_ShowHelpContent(); handled = true; break;
    case 1214: OnChangeData(); handled = true; break;
    case 1251: OnCmd_Import(false); handled = true; break;
    // A full export must not inherit a time range left by an earlier dated one, so the range is
    // cleared first; 1294 and 1885 do the same. The dated exports 1332 and 1333 go without this
    // call, since a range chosen in their dialog has to stand.
    case 1252: ResetExportTime(); OnCmd_Export(false); handled = true; break;
    case 1262: OnCmd_RenameData(); handled = true; break;
    case 1271: OnCmd_CheckDataAssociations(); handled = true; break;
    case 1274: OnCmd_DatenpaketErstellen(); break;
    case 1275: OnCmd_DatenpaketEinspielen(); break;
    case 1293: OnCmd_Import(true); handled = true; break;
    case 1294: ResetExportTime(); OnCmd_Export(true); handled = true; break;
    case 1322: OnCmd_Export_Drucktexte(); break;
    case 1323: OnCmd_Import_Drucktexte(); break;
    case 1332: OnCmd_Export_AbDatum(); handled = true; break;
    case 1333: OnCmd_ExportBinaer_AbDatum(); handled = true; break;
    case 1770: OnCmd_StarteDifferenzErmittlung(); break;
    // Both open the same viewer, but they are enabled differently: 1771 needs the exclusive access
    // alone, 1772 also needs the master-data tenant and state 2 or higher.
    case 1771:
    case 1772: OnCmd_StarteDiffViewer(unused); break;
    case 1773: OnCmd_StarteDifferenzAbgleich(); break;
    case 1774: OnCmd_StarteDiffViewerUpdate(unused); break;
    case 1775: OnCmd_StarteTransferUpdate(); break;
    case 1776: OnCmd_CreateDiff_ConfigFile(); handled = true; break;
    case 1782: OnCmd_StarteUpdateEinspielen(); break;
    case 1783: OnCmd_UpdateBereinigen(); break;
    case 1800: OnCmd_ImportVorgaben(unused); break;
    case 1830: OnCmd_Translation_Update(); break;
    case 1831: OnCmd_Translation_Export(); break;
    case 1832: OnCmd_Translation_Import(); break;
    case 1833: OnCmd_Translation_Transfer(); break;
    case 1834: OnCmd_Translation_Settings(unused); break;
    case 1778: System_Einstellung(L"VORBEHANDLUNG"); break;
    case 1779: System_Einstellung(L"PALETTE"); break;
    case 1780: System_Einstellung(L"OBERFLAECHE"); break;
    case 1781: System_Farbe(); break;
    case 1884: OnCmd_SystemImport(); handled = true; break;
    case 1885: ResetExportTime(); OnCmd_SystemExport(); handled = true; break;
    case 1886: OnCmd_Renew_T3Tec(); break;
    case 1887: System_Einstellung(L"WERTEDEFINITION"); break;
    case 1894: System_Einstellung(L"BEARBKENNUNG"); break;
    case 1895: OnCmd_DeleteComplete(); break;
    case 52510: OnCmd_ExitModule(); break;
    default: break;
    }
}

// The names cross over: refreshing the controller reloads the model's data, while RejectData below
// calls the model's RefreshData. Both do nothing and return false on an invalid controller.
bool T_Pac_Ctrl_ALU_Pexum::RefreshData() { return !IsInValid() && m_mainModel->ReloadData(); }

bool T_Pac_Ctrl_ALU_Pexum::RejectData() {
    if (IsInValid()) return false;
    m_mainModel->RefreshData();
    return true;
}

void T_Pac_Ctrl_ALU_Pexum::ShowView(bool show) {
    if (m_mainView && m_mainView->GetBaseWidget()) m_mainView->GetBaseWidget()->SetVisible(show);
}

// The resolver is reached through a static getter and outlives any single export, which is why its
// range has to be reset explicitly. Two false flags and empty times remove both bounds.
void T_Pac_Ctrl_ALU_Pexum::ResetExportTime() {
    T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver()->SetExportTime(false, false, {}, {});
}

// ---------------------------------------------------------------- exclusive edit access

void T_Pac_Ctrl_ALU_Pexum::SetCheck1214(bool on) {
    // Sets the check first and tells the window afterwards, so the window redraws with the new
    // state. If 1214 is not registered, nothing happens.
    T_Command* c = nullptr;
    if (TGetActiveCommandManager().Find(1214, c)) {
        c->SetCheck(on ? 1 : 0);
        TGetMainWindow().CommandChanged();
    }
}

// Tries for the exclusive access and tells the user why it was refused. The cheap check for a
// read-only file comes first, then the wait for the file, then the request itself. On true the
// user manager holds the access, but the user settings are not yet informed: the caller has to set
// them, and to clear them again when it gives the access back.
bool T_Pac_Ctrl_ALU_Pexum::RequestExclusiveAccess() {
    T_ProfUserManager& um = TGetProfUserManager();
    if (IWorkSpace* ws = TGetProfApplication().GetWorkSpace(); ws && ws->IsReadOnly()) {
        T_MessageBox(L"STDPEXUM_MSG_NUR_LESEN", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // A file still being walked is waited for; one the walk found damaged is never written.
    if (IWorkSpace* ws = TGetProfApplication().GetWorkSpace()) {
        T_Error err;
        if (!ws->AwaitWritable(err)) {
            ShowErrors(err);
            return false;
        }
    }
    if (um.SetExclusiveAccess(true)) return true;
    T_String_Array users;
    // Asked after the refusal, to find its cause. With users in the list, the message names them;
    // with an empty list, it speaks of a locked file instead.
    um.GetUsersInProgram(users);
    // Refused with nobody else in the program: another program holds the file locked.
    if (users.empty()) {
        T_MessageBox(L"STDPEXUM_MSG_DATEI_GESPERRT", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    T_MessageBox box(L"STDPEXUM_MSG_USER_IM_PROGRAMM", L"", T_MessageBox::Information, T_MessageBox::Ok);
    box.Append(L"\n" + ListedNames(users));
    box.RunModal();
    return false;
}

// Works as a toggle. With the access held, or in the read-only working mode, it gives everything
// back; otherwise it requests the access. User manager, command check, exclusive flag and page
// access have to agree afterwards, since UpdateCommand goes by the settings' flag and not by the
// user manager.
void T_Pac_Ctrl_ALU_Pexum::OnChangeData() {
    T_ProfUserManager& um = TGetProfUserManager();
    if (um.IsExclusiveAccess() || US().IsReadOnly()) {
        // Must be read before the next line gives the access up. A user who held it gets false and
        // no message; one who clicked in the read-only working mode without holding it gets true
        // and is told the reason.
        const bool asked = !um.IsExclusiveAccess();
        um.SetExclusiveAccess(false);
        SetCheck1214(false);
        US().SetUserExclusiv(false);
        US().SetPacAccess(AT_WS_READONLY);
        um.ReleaseExclusiveAccess();
        // The read-only working mode of the system settings never grants it: the user learns why.
        if (asked) T_MessageBox(L"STDPEXUM_MSG_NUR_LESEN_EINSTELLUNG", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return;
    }
    // The check follows the result, so a refused request leaves the command unchecked. The
    // settings are changed only if the user manager confirms the access.
    SetCheck1214(RequestExclusiveAccess());
    if (um.IsExclusiveAccess()) {
        US().SetUserExclusiv(true);
        US().SetPacAccess(AT_WS_EDITABLE);
    }
}

// Takes the same steps as the giving-back branch of OnChangeData, without ReleaseExclusiveAccess
// and without a message. A further place that records the access has to be updated in both
// methods.
void T_Pac_Ctrl_ALU_Pexum::SetzePacAccessReadonly() {
    TGetProfUserManager().SetExclusiveAccess(false);
    SetCheck1214(false);
    US().SetUserExclusiv(false);
    US().SetPacAccess(AT_WS_READONLY);
}

// Reports whether the access could be released, and true when none was held.
bool T_Pac_Ctrl_ALU_Pexum::DoBeforeStop() {
    T_ProfUserManager& um = TGetProfUserManager();
    return um.IsExclusiveAccess() ? um.ReleaseExclusiveAccess() : true;
}

// Either this method or AfterWindowShown starts the questions, never both in one start: with
// m_windowFirst set they wait until the window is visible, so that the message boxes do not appear
// before it.
bool T_Pac_Ctrl_ALU_Pexum::DoAfterStart() {
    if (!m_windowFirst) TellAndAskAtStart();
    return true;
}

void T_Pac_Ctrl_ALU_Pexum::AfterWindowShown() {
    if (!m_windowFirst) return;
    // Cleared before the boxes open, so a further show of the window, even one that arrives while
    // a box is open, does not ask again.
    m_windowFirst = false;
    TellAndAskAtStart();
}

void T_Pac_Ctrl_ALU_Pexum::TellAndAskAtStart() {
    // A file that can only be read is told at the start, before anything is offered that its
    // first click would refuse.
    if (IWorkSpace* ws = TGetProfApplication().GetWorkSpace(); ws && ws->IsReadOnly())
        T_MessageBox(L"TST_MSG_DB_NUR_LESEN", L"", T_MessageBox::Information, T_MessageBox::Ok).With(ws->GetPath()).RunModal();
    CheckAndStartSystemEntryImport();
}

// Compares the time stamp of the shipped system entries with the one recorded in the user's data
// folder, and offers the import when the shipped one is newer. Every path returns true, so neither
// a refusal nor a failed import is reported to the caller.
bool T_Pac_Ctrl_ALU_Pexum::CheckAndStartSystemEntryImport() {
    // Nothing can be imported into a file opened for reading, nor in the read-only working mode:
    // no question, and nothing recorded, so a start that can write offers the entries.
    if (IWorkSpace* ws = TGetProfApplication().GetWorkSpace(); (ws && ws->IsReadOnly()) || US().IsReadOnly()) return true;
    const fs::path shipped = FolderOf(TGetSettings().GetSystemDataFolder()) / "TarvoAluSystem.xml";
    const fs::path record = FolderOf(TGetSettings().GetUserDataFolder()) / "LastAluSystemData.xml";
    const T_DateTime exported = ReadStamp(shipped);
    const T_DateTime recorded = ReadStamp(record);
    if (exported.IsNull()) return true;
    // Equal stamps count as up to date. Recorded 10:00 against shipped 10:00 returns here;
    // recorded 10:00 against shipped 10:05 goes on to the question, and so does a missing record.
    if (!recorded.IsNull() && !(recorded < exported)) return true;
    // Starts as true so that the answer No is recorded too: the same entries are not offered again
    // at the next start, only newer ones.
    bool keep = true;
    if (T_MessageBox(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() ==
        T_MessageBox::ResYes) {
        // The import writes master data: without the access it takes it for the import's time.
        // A refused or failed import leaves the stamp unrecorded, so it is offered again.
        const bool held = US().IsUserExclusiv() && TGetProfUserManager().IsExclusiveAccess();
        // Access that was held before stays held after the import. Access obtained just for this
        // import is given back right after it, so the user does not end up in edit mode without
        // having asked for it.
        if (held) {
            keep = OnCmd_SystemImport();
        } else if (!RequestExclusiveAccess()) {
            keep = false;
        } else {
            US().SetUserExclusiv(true);
            keep = OnCmd_SystemImport();
            US().SetUserExclusiv(false);
            TGetProfUserManager().SetExclusiveAccess(false);
        }
    }
    if (keep) {
        // The record gets the shipped file's stamp, not the current time, because the next start
        // compares exactly these two. If the write fails, nothing is shown here; the old record
        // stays behind and the entries are offered again.
        T_Error err;
        T_ExchangeItemXMLFileWriterByFileName(T_FileName(record), true).Write(T_ExchangeValue(L"Export_Timestamp", exported), err);
    }
    return true;
}

// ---------------------------------------------------------------- help and leaving

void T_Pac_Ctrl_ALU_Pexum::OnCmd_ShowHelpContent() {
    // The help folder of the system settings (below the install folder) rather than the
    // process's current folder, which on this system is wherever the program was started from.
    const fs::path doc = FolderOf(TGetSettings().GetHelpFolder()) / TGetSettings().GetLanguage().ToUtf8() /
                         "STD_PEXUMSTOFF.pdf";
    std::error_code ec;
    if (!fs::is_regular_file(doc, ec)) {
        T_MessageBox(L"TST_HILFEDATEI_FEHLT", L"", T_MessageBox::Information, T_MessageBox::Ok)
            .With(T_LStringW::FromUtf8(doc.string()))
            .RunModal();
        return;
    }
    // The fragment makes a PDF viewer open at page 2. It is passed apart from the path because it
    // is not part of the file name checked above.
    OpenDocument(T_LStringW::FromUtf8(doc.string()), L"#page=2");
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_ExitModule() { TGetMainWindow().RequestClose(); }

// ---------------------------------------------------------------- database tools

bool T_Pac_Ctrl_ALU_Pexum::VelmarDataBaseBackup() {
    // The result tells the caller whether to go on, not whether a backup was made. Without the
    // backup use case the answer is true, so the work proceeds without one.
    auto* backup = TGetUcServer().Get<T_Uc_ALU_DBBackup>(L"T_Uc_ALU_DBBackup");
    if (!backup) return true;
    // 1 stops the caller's work, 2 makes the backup and lets its success decide, and every other
    // answer goes on without a backup.
    switch (backup->MakeBackupBeforeImport()) {
    case 1: return false;
    case 2: return backup->BackupStdPexumDB();
    default: return true;
    }
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_CheckDataAssociations() {
    // The backup question comes before the library is requested, so a user who stops here does not
    // cause it to be loaded.
    if (!VelmarDataBaseBackup()) return;
    IDataBaseController* db = GibDataBaseController();
    if (!db) return;
    // Set before each operation, because the library keeps the owner given last, and
    // ALU_VerglasungstabelleUebernehmen may have set a different one since.
    db->SetOwner(m_pac);
    db->CheckDataAssociations();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_DatenpaketErstellen() {
    if (IsInValid()) return;
    // The lists run in parallel pairs: the id at position i belongs to the name at position i.
    // Each record therefore adds to both lists of its pair. A missing use-case list leaves its
    // pair empty.
    T_String_List herstellerIds, herstellerNamen, beschichterIds, beschichterNamen;
    if (auto beschichter = m_mainUc->GibListeBeschichter())
        for (const auto& b : *beschichter) {
            beschichterIds.push_back(T_LStringW::Number(b->GetKid().GetValue()));
            beschichterNamen.push_back(b->GetRecord().GetKurzbezeichnung());
        }
    if (auto hersteller = m_mainUc->GibListeAllerHersteller())
        for (const auto& h : *hersteller) {
            herstellerIds.push_back(T_LStringW::Number(h->GetKid().GetValue()));
            herstellerNamen.push_back(h->GetRecord().GetKurzbezeichnung());
        }
    IDataBaseController* db = GibDataBaseController();
    // One filled pair is enough: the package is refused only when there are neither manufacturers
    // nor coaters.
    if (!db || (herstellerIds.empty() && beschichterIds.empty())) return;
    db->SetOwner(m_pac);
    // Both false asks for a package over the whole lists, not for a single manufacturer or coater.
    const bool einHersteller = false, einBeschichter = false;
    db->DatenpaketErstellen(herstellerIds, herstellerNamen, beschichterIds, beschichterNamen, einHersteller, einBeschichter);
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_DatenpaketEinspielen() {
    IDataBaseController* db = GibDataBaseController();
    if (!db || IsInValid()) return;
    db->SetOwner(m_pac);
    // The install cleans the rows left pointing at nothing in its own transaction.
    if (!db->DatenpaketEinspielen()) return;
    // Tells the model's watchers to build the selection tree again, reached only when a package
    // was installed. The blank at the end belongs to the text, and the other calls that send it
    // write it the same way.
    m_mainModel->SetChanged(L"ERSTELLEBAUM ");
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_DeleteComplete() {
    IDataBaseController* db = GibDataBaseController();
    if (!db || IsInValid()) return;
    db->SetOwner(m_pac);
    if (db->DeleteComplete()) m_mainModel->SetChanged(L"ERSTELLEBAUM ");
}

// ---------------------------------------------------------------- import and export

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Export(bool binaer) {
    IImportExportController* ie = GibImportExportController();
    if (!ie) return;
    ie->SetOwner(m_pac);
    ie->Export(binaer);
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Import(bool binaer) {
    // In the test modes the command does something else entirely, so neither a backup nor the
    // library is asked for. UpdateCommand keeps both imports disabled in these modes.
    if (TGetSettings().GetBool(L"test", L"konstruktion")) {
        KonstruktionsTest();
        return;
    }
    if (TGetSettings().GetBool(L"test", L"system")) {
        OnCmd_SystemWerte();
        return;
    }
    if (!VelmarDataBaseBackup()) return;
    IImportExportController* ie = GibImportExportController();
    if (!ie || IsInValid()) return;
    ie->SetOwner(m_pac);
    // The empty name makes the library ask for the file. When nothing was imported, the clean-up,
    // the upgrade and the rebuilding of the tree are all left out.
    if (!ie->Import(binaer, T_LStringW())) return;
    // An error here is shown, but the method goes on: the data are already imported, so the
    // remaining upgrade and the new tree are still needed.
    if (!m_mainUc->CheckTarvoIDsAndDeleteInvalidDataSets(true)) m_mainModel->ShowErrors();
    // Files of earlier versions wrote the any and none entries of the Uf lists as shown texts.
    if (auto* uf = TGetUcServer().Get<T_Uc_ALU_UfProfilkombination>())
        if (!uf->UpgradeSuchstringsLikeBeliebigOrOhne()) uf->GetModel()->ShowErrors();
    m_mainModel->SetChanged(L"ERSTELLEBAUM ");
}

namespace {
// The manufacturers' short names by record, to tell whether a rename happened.
std::vector<std::pair<T_ID, T_LStringW>> HerstellerNamen(IWorkSpace* ws) {
    // The caller compares two of these lists as a whole, position by position, so both have to
    // come from this same query. Without a workspace both are empty and therefore equal, and no
    // rebuild follows.
    std::vector<std::pair<T_ID, T_LStringW>> namen;
    if (!ws) return namen;
    T_Error err;
    for (const auto& h : T_RecordStore::SelectAs<T_Velmar_Hersteller>(*ws, {}, {{"ID"}}, err)) namen.emplace_back(h->GetID(), h->GetKurzbezeichnung());
    return namen;
}
}  // namespace

void T_Pac_Ctrl_ALU_Pexum::OnCmd_RenameData() {
    IImportExportController* ie = GibImportExportController();
    if (!ie) return;
    ie->SetOwner(m_pac);
    // RenameData returns nothing, so a comparison of the names before and after is the only sign
    // of a change. This copy has to be taken before the call.
    const auto vorher = HerstellerNamen(m_mainModel->GetWorkSpace());
    ie->RenameData(T_LStringW());
    // The tree names the manufacturers: it is built again when one got a new name.
    if (HerstellerNamen(m_mainModel->GetWorkSpace()) != vorher) m_mainModel->SetChanged(L"ERSTELLEBAUM ");
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_SystemExport() {
    IImportExportController* ie = GibImportExportController();
    if (!ie) return;
    ie->SetOwner(m_pac);
    ie->SystemExport();
}

// CheckAndStartSystemEntryImport needs the result to decide whether to record the stamp; a missing
// library counts as not imported. DispatchCommand ignores it.
bool T_Pac_Ctrl_ALU_Pexum::OnCmd_SystemImport() {
    IImportExportController* ie = GibImportExportController();
    if (!ie) return false;
    ie->SetOwner(m_pac);
    return ie->SystemImport();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Export_AbDatum() {
    auto dlg = std::make_unique<T_Pac_ALU_Exportvonbis>(US().GetDlgRunMode(L"TST_EXPORT"), m_pac);
    bool confirmed = dlg->Start();
    // The dialog object is destroyed before the export begins, so it is gone when the library
    // shows its own windows. The answer is kept in confirmed for that reason.
    dlg.reset();
    if (confirmed) OnCmd_Export(false);
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_ExportBinaer_AbDatum() {
    T_PacRunMode* mode = US().GetDlgRunMode(L"TST_LEER");
    // The run mode has no caption of its own: the dialog says which export it is.
    if (auto* dlgMode = dynamic_cast<T_PacRunAsDlg*>(mode)) dlgMode->GetWindow()->SetText(TGetResource().GetText(L"TST_EXPORT_BINAER_AB_DATUM"));
    auto dlg = std::make_unique<T_Pac_ALU_Exportvonbis>(mode, m_pac);
    bool confirmed = dlg->Start();
    dlg.reset();
    if (confirmed) OnCmd_Export(true);
}

void T_Pac_Ctrl_ALU_Pexum::RunDrucktextWorker(bool exportieren, const T_LStringW& titleKey) {
    if (IsInValid()) return;
    // The direction picks the worker, and the model already holds the request from the dialog.
    // Nothing is passed here except the title.
    T_BackgroundJob job = exportieren ? m_mainModel->CreateWorkerThread_Export_Drucktext()
                                      : m_mainModel->CreateWorkerThread_Import_Drucktext();
    job.titleKey = titleKey;
    // The run's reasons are shown together afterwards; a cancel says nothing.
    T_JobResult res;
    // The job is moved into the runner and must not be used afterwards; later messages therefore
    // take titleKey and not job.titleKey. The return value and res together tell a completed run
    // from a cancelled or failed one.
    const bool done = T_BackgroundJobRunner::Run(std::move(job), m_mainModel->GetWorkSpace(), &res);
    ShowErrors(res.errors, titleKey);
    // An export that ran through says so and where the file is.
    if (exportieren && done && !res.cancelled && !res.errors.HasErrors())
        T_MessageBox(L"TST_DRUCKTEXTE_EXPORTIERT", titleKey, T_MessageBox::Information, T_MessageBox::Ok)
            .With(GetDrucktextAuftrag(m_mainModel).datei)
            .RunModal();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Export_Drucktexte() {
    auto dlg = std::make_unique<T_Pac_Tst_Expcsv>(US().GetDlgRunMode(L"STDRU_DRUCKTEXTE_EXPORTIEREN"), m_pac);
    bool confirmed = dlg->Start();
    // The request lies in the main model, not in the dialog, so the dialog can be destroyed before
    // the worker reads it.
    dlg.reset();
    if (confirmed) RunDrucktextWorker(true, L"STDRU_DRUCKTEXTE_EXPORTIEREN");
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Import_Drucktexte() {
    auto dlg = std::make_unique<T_Pac_Tst_Impcsv>(US().GetDlgRunMode(L"STDRU_DRUCKTEXTE_IMPORTIEREN"), m_pac);
    bool confirmed = dlg->Start();
    dlg.reset();
    if (confirmed) RunDrucktextWorker(false, L"STDRU_DRUCKTEXTE_IMPORTIEREN");
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Renew_T3Tec() {
    // The short circuit matters: on an invalid controller neither the renewal nor the error
    // display runs. OnCmd_SystemWerte follows the same pattern.
    if (!IsInValid() && !m_mainUc->Renew_T3Tec()) m_mainModel->ShowErrors();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_SystemWerte() {
    if (!IsInValid() && !m_mainUc->Ersetze_Attribut_durchSystemwert()) m_mainModel->ShowErrors();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_TestUpgrade() {
    if (auto* uc = TGetUcServer().Get<T_Uc_VelmarUpgrade>()) uc->TestUpgrade();
}

void T_Pac_Ctrl_ALU_Pexum::System_Farbe() {
    auto dlg = std::make_unique<T_Pac_SystemFarbeListe>(US().GetDlgRunMode(L"ALU_SYSTEMFARBEN"), m_pac);
    dlg->Start();
}

void T_Pac_Ctrl_ALU_Pexum::System_Vorbehandlung(const T_LStringW& boClassName) {
    auto dlg = std::make_unique<T_Pac_SystemVorPalListe>(US().GetDlgRunMode(L"TST_LEER"), m_pac, boClassName);
    dlg->Start();
}

// ---------------------------------------------------------------- comparison

namespace {
// May return null, so each caller tests the result before using it.
T_Uc_VelmarDiff* DiffUc() { return TGetUcServer().Get<T_Uc_VelmarDiff>(T_Uc_VelmarDiff::StaticClassString()); }

// The mode tells the shared selection dialog which step it serves: 0 for the determination, 1 for
// the reconciliation, 2 for the transfer. False means the user did not confirm, and the callers
// then stop without changing the state.
bool RunSelectData(T_Pac_Basis* owner, int mode, const T_LStringW& key) {
    auto dlg = std::make_unique<T_Pac_VelmarDiff_SelectData>(US().GetDlgRunMode(key), owner, mode);
    return dlg->Start();
}

void EndApplication() { TGetApplication().Exit(0); }

void Say(const T_LStringW& key) { T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal(); }
}  // namespace

void T_Pac_Ctrl_ALU_Pexum::OnCmd_StarteDifferenzErmittlung() {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff || IsInValid()) return;
    // The determination starts without a preset tenant; the reconciliation and the transfer pass
    // the main model's second tenant instead.
    diff->GetModel()->ResetMandantHersteller(T_LStringW());
    if (!RunSelectData(m_pac, 0, L"TST_DIFF_SELECT_DATA")) return;
    // A determination that failed leaves the state where it was.
    if (!diff->StarteDifferenzErmittlung()) {
        diff->GetModel()->ShowErrors();
        return;
    }
    // Set only after success. It opens the viewer and the reconciliation, 1772 and 1773, on the
    // master-data tenant.
    m_mainModel->SetDiffStateToSection(2);
    ZeigeDifferenzenWennGewuenscht();
}

// The data selection's "show the differences" tick: the viewer opens on what was found, as its
// own command opens it.
void T_Pac_Ctrl_ALU_Pexum::ZeigeDifferenzenWennGewuenscht() {
    T_Uc_VelmarDiff* diff = DiffUc();
    bool unused = false;
    if (diff && diff->GetModel()->m_option2) OnCmd_StarteDiffViewer(unused);
}

namespace {
// One side of a comparison as the viewer's title names it: the manufacturer and its tenant.
T_LStringW DiffSeite(const T_LStringW& mandant, const T_LStringW& hersteller) {
    // A manufacturer of blanks alone counts as none, and the tenant is then shown by itself.
    // Otherwise the resource text receives the tenant first and the manufacturer second, so its
    // placeholders depend on that order.
    if (hersteller.Trimmed().empty()) return mandant;
    return TGetResource().GetText(L"TST_DIFF_SEITE", std::vector<T_LStringW>{mandant, hersteller});
}
}  // namespace

bool T_Pac_Ctrl_ALU_Pexum::OnCmd_StarteDiffViewer(bool&) {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff) return false;
    diff->GetDiffEntryEinstellungen(T_LStringW());
    T_Pac_Model_VelmarDiff* m = diff->GetModel();
    // After a restart the differences are determined anew; what fails is said.
    if (!diff->EnsureDetermination()) {
        m->ShowErrors();
        return false;
    }
    // The base side is named first and the current side second. The viewer for the reconciliation
    // uses the second tenant in place of the base; the last constructor argument, 0 here and 1
    // there, tells the two apart.
    T_PacRunAsDlg* mode = T_Pac_VelmarDiffViewer::RunMode(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", DiffSeite(m->GetBaseMandant(), m->GetBaseHersteller()),
                                                          DiffSeite(m->GetCurrentMandant(), m->GetCurrentHersteller()));
    auto viewer = std::make_unique<T_Pac_VelmarDiffViewer>(mode, m_pac, 0);
    return viewer->Start();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_StarteDifferenzAbgleich() {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff || IsInValid()) return;
    diff->GetModel()->ResetMandantHersteller(m_mainModel->GetMaster2D_Mandant2());
    diff->GetDiffEntryEinstellungen(T_LStringW());
    if (!RunSelectData(m_pac, 1, L"TST_DIFF_ABGLEICH_DATA")) return;
    // Keeps the data supplier chosen in the dialog, because the update viewer and the transfer
    // read it back later to load the matching settings. It is stored before the run, so it remains
    // even if the reconciliation fails.
    SetMaster2D_ActiveDatengeber(diff->GetModel()->GetCurrentHersteller());
    if (!diff->StarteDifferenzAbgleich()) {
        diff->GetModel()->ShowErrors();
        return;
    }
    m_mainModel->SetDiffStateToSection(3);
    ZeigeDifferenzenWennGewuenscht();
}

bool T_Pac_Ctrl_ALU_Pexum::OnCmd_StarteDiffViewerUpdate(bool&) {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff) return false;
    T_LStringW name;
    GetMaster2D_ActiveDatengeber(name);
    diff->GetDiffEntryEinstellungen(name);
    T_Pac_Model_VelmarDiff* m = diff->GetModel();
    // After a restart the entries are determined anew; what fails is said.
    if (!m->HasResult() && !diff->StarteDifferenzAbgleich()) {
        m->ShowErrors();
        return false;
    }
    T_PacRunAsDlg* mode = T_Pac_VelmarDiffViewer::RunMode(L"TST_DIFFVIEW_ABGLEICH_HEADER", DiffSeite(m->GetSecondMandant(), m->GetSecondHersteller()),
                                                          DiffSeite(m->GetCurrentMandant(), m->GetCurrentHersteller()));
    auto viewer = std::make_unique<T_Pac_VelmarDiffViewer>(mode, m_pac, 1);
    return viewer->Start();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_StarteTransferUpdate() {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff || IsInValid()) return;
    T_LStringW name;
    GetMaster2D_ActiveDatengeber(name);
    diff->GetModel()->ResetMandantHersteller(m_mainModel->GetMaster2D_Mandant2());
    // The transfer depends on settings stored for this supplier and stops with a message when
    // there are none. They are loaded after the reset and before the dialog opens.
    if (!diff->GetDiffEntryEinstellungen(name)) {
        Say(L"TST_DIFF_KEINE_EINSTELLUNGEN");
        return;
    }
    if (!RunSelectData(m_pac, 2, L"TST_DIFF_STDUPDATEUEBERTRAGEN")) return;
    if (diff->StarteTransferUpdate()) {
        m_mainModel->SetDiffStateToSection(4);
    } else {
        // A failed transfer falls back to 2, not to 3. Since 1775 asks for exactly 3, the user has
        // to run the reconciliation again before another attempt.
        m_mainModel->SetDiffStateToSection(2);
        diff->GetModel()->ShowErrors();
    }
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_CreateDiff_ConfigFile() {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff) return;
    if (!diff->CreateDiff_ConfigFile()) {
        diff->GetModel()->ShowErrors();
        return;
    }
    // The file lies in the user's own folder: the user learns where.
    T_MessageBox(L"TST_DIFF_KONFIGURATION_GESCHRIEBEN", L"", T_MessageBox::Information, T_MessageBox::Ok)
        .With(diff->GetConfigFileName())
        .RunModal();
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_StarteUpdateEinspielen() {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff || IsInValid()) return;
    T_MessageBox ask(L"TST_DIFF_UPDATEINSERT_MESSAGE1", L"TST_DIFF_UPDATEINSERT", T_MessageBox::Error, T_MessageBox::OkCancel);
    ask.Append(TGetResource().GetText(L"TST_DIFF_UPDATEINSERT_MESSAGE2") + TGetResource().GetText(L"TST_DIFF_UPDATEINSERT_MESSAGE3"));
    // Anything but an explicit confirmation, closing the box included, leaves the data and the
    // state alone.
    if (ask.RunModal() != T_MessageBox::ResConfirm) return;
    if (diff->StarteUpdateEinspielen()) {
        m_mainModel->SetDiffStateToSection(5);
        Say(L"TST_DIFF_UPDATE_RESTARTMODUL");
        // The message comes first, since the program ends here. Both this path and the successful
        // reset below restart, because the tables have changed underneath the running module.
        EndApplication();
        return;
    }
    // The installation failed, so the temporary tables are dropped and the comparison goes back to
    // 2. The use case's answer about the tables is reset as well, otherwise it would still report
    // them. If dropping them fails too, the user is told and the program keeps running in its
    // present state.
    if (diff->DeleteFirstDBTmpTables()) {
        m_mainUc->ResetIsTmpTableAvailabe();
        m_mainModel->SetDiffStateToSection(2);
        Say(L"TST_DIFF_RESETFAILED_RESTARTMODUL");
        EndApplication();
        return;
    }
    Say(L"TST_DIFF_RESETFAILED");
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_UpdateBereinigen() {
    T_Uc_VelmarDiff* diff = DiffUc();
    if (!diff || IsInValid()) return;
    // Either kind of table is reason enough to clean up; with neither, there is nothing to do and
    // no restart.
    if (!m_mainModel->IsTmpTableAvailable() && !m_mainModel->IsBAKTableAvailable()) return;
    if (!diff->DeleteFirstDBTmpTables()) return;
    m_mainUc->ResetIsTmpTableAvailabe();
    m_mainModel->SetDiffStateToSection(2);
    Say(L"TST_DIFF_RESET_RESTARTMODUL");
    EndApplication();
}

bool T_Pac_Ctrl_ALU_Pexum::OnCmd_ImportVorgaben(bool&) {
    if (!DiffUc()) return false;
    T_PacRunAsDlg* mode = new T_PacRunAsDlg(L"STDT_DIFF_IMPORTVORGABEN_EDIT", L"STDT_DIFF_IMPORTVORGABEN_EDIT");
    auto dlg = std::make_unique<T_Pac_VelmarDiffImportVorgaben>(mode, m_pac);
    return dlg->Start();
}

// ---------------------------------------------------------------- translations

bool T_Pac_Ctrl_ALU_Pexum::RunTranslation(int command) {
    // One path serves all five translation commands: fill a model, show the command's dialog on
    // it, then let the model do the work. A model is made for each run, so choices from an earlier
    // dialog do not carry over except through the stored settings.
    auto* uc = TGetUcServer().Get<T_Uc_VelmarTranslation>(T_Uc_VelmarTranslation::StaticClassString());
    if (!uc || IsInValid()) return false;
    auto model = std::make_unique<T_Pac_Model_StdTranslation>(uc->GetWorkSpace());
    // The import alone starts without a manufacturer; the other four begin with the list and the
    // active manufacturer of the main window.
    if (command != 1832) {
        const T_LStringW& hersteller = m_mainModel->GibAktivenHersteller();
        model->SetHerstellerListe(m_mainModel->GetHerstellerListe());
        model->SetHersteller(m_mainModel->GibIDHersteller(hersteller), hersteller);
    }
    uc->GetSettingsListe(*model);
    // Declared after the model and so destroyed before it, also on the early return after a
    // cancel. The dialog holds a plain pointer to the model, so the two declarations must keep
    // this order.
    std::unique_ptr<T_Pac_Basis> dlg;
    switch (command) {
    case 1830: dlg = std::make_unique<T_Pac_StdTranslationUpdate>(US().GetDlgRunMode(L"TST_TRANSLATION_TABELLE_AKTUALISIEREN"), m_pac, model.get()); break;
    case 1831: dlg = std::make_unique<T_Pac_StdTranslationExport>(US().GetDlgRunMode(L"TST_TRANSLATION_EXPORT"), m_pac, model.get()); break;
    case 1832: dlg = std::make_unique<T_Pac_StdTranslationImport>(US().GetDlgRunMode(L"TST_TRANSLATION_IMPORT"), m_pac, model.get()); break;
    case 1833: dlg = std::make_unique<T_Pac_StdTranslationTransfer>(US().GetDlgRunMode(L"TST_TRANSLATION_UEBERNEHMEN"), m_pac, model.get()); break;
    default: dlg = std::make_unique<T_Pac_StdTranslationSettings>(US().GetDlgRunMode(L"TST_TRANSLATION_SPALTENEINSTELLUNGEN"), m_pac, model.get()); break;
    }
    // The loop runs over a copy of the entries, because Choose changes the list they come from.
    if (command == 1831) {
        // The export starts with no language chosen: what the user chooses is what is exported.
        for (const auto& e : std::vector(model->GetSettingsListe().GetEntries())) model->GetSettingsListe().Choose(e.code, false);
        // Makes the cleared list the starting point, so that SettingsHaveChanged reports the
        // user's own choice. If no language is ticked, nothing has changed and 1831 exports
        // nothing.
        model->GetSettingsListe().MarkUnchanged();
    }
    // A cancel also returns true: the result says that the dialog could be shown, not that work
    // was done. False is left for a missing use case or an invalid controller.
    if (!dlg->Start()) return true;
    bool ok = true;
    // The export and the settings are skipped when nothing was changed in the dialog, and ok then
    // stays true. The other three commands do their work on every confirmation.
    switch (command) {
    case 1830: ok = model->DoTranslationUpdate(); break;
    case 1831: if (model->GetSettingsListe().SettingsHaveChanged()) ok = model->DoTranslationExport(); break;
    case 1832: ok = model->DoTranslationImport(); break;
    case 1833: ok = model->DoTranslationTransfer(); break;
    default: if (model->GetSettingsListe().SettingsHaveChanged()) ok = model->DoSettingsUpdate(); break;
    }
    if (!ok) model->ShowErrors();
    dlg.reset();
    return true;
}

void T_Pac_Ctrl_ALU_Pexum::OnCmd_Translation_Update() { RunTranslation(1830); }
void T_Pac_Ctrl_ALU_Pexum::OnCmd_Translation_Export() { RunTranslation(1831); }
void T_Pac_Ctrl_ALU_Pexum::OnCmd_Translation_Import() { RunTranslation(1832); }
void T_Pac_Ctrl_ALU_Pexum::OnCmd_Translation_Transfer() { RunTranslation(1833); }
bool T_Pac_Ctrl_ALU_Pexum::OnCmd_Translation_Settings(bool&) { return RunTranslation(1834); }

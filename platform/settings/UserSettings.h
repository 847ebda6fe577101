#pragma once
#include "platform/framework/Component.h"
#include "platform/widgets/Menu.h"
#include "platform/framework/Settings.h"
#include "platform/core/ProfApplication.h"
#include "platform/framework/ThreadProgressDlg.h"
#include "platform/runtime/Containers.h"
#include <atomic>
#include <mutex>
#include <vector>

class T_ALU_ViewBasis;

// The user's working state in the module, one per process.
class T_TSTUserSettings {
public:
    static T_TSTUserSettings& GetUserSettings();

    // A new dialog run mode for the dialog the key names; the dialog takes it over.
    T_PacRunMode* GetDlgRunMode(const T_LStringW& key);

    void SetUserExclusiv(bool e) { m_exclusive = e; }
    bool IsUserExclusiv() const { return m_exclusive; }
    void SetReadOnly(bool r) { m_readOnly = r; }
    bool IsReadOnly() const { return m_readOnly; }
    // 0 editable, 1 read-only: handed to every registered view.
    void SetPacAccess(int state);
    int GetPacAccess() const { return m_access; }
    void RegisterView(T_ALU_ViewBasis* v);
    void UnRegisterView(T_ALU_ViewBasis* v);
    // A registered view holds changes not saved yet (wherever the focus is).
    bool HatUngespeicherteAenderungen() const;

    void SetBenutzerberechtigung(int level) { m_rights = level; }
    int GetBenutzerberechtigung() const { return m_rights; }
    void SetzeAktuelleKurzbezeichnung(const T_LStringW& k) { m_currentShortName = k; }
    const T_LStringW& GibAktuelleKurzbezeichnung() const { return m_currentShortName; }

    void SetTarvoIntern(bool v) { m_tarvoIntern = v; }
    bool IsTarvo_Intern() const { return m_tarvoIntern; }
    void SetOrbaltIntern(bool v) { m_orbaltIntern = v; }
    bool IsOrbaltIntern() const { return m_orbaltIntern; }
    // Construction safety: usage positions are chosen one by one, not only by category.
    void SetKonstruktionsicherheit(bool v) { m_konstruktionsicherheit = v; }
    bool IsKonstruktionsicherheit() const { return m_konstruktionsicherheit; }
    // Glass-product mode: muntin colours are the system colours of glass products.
    void SetGlasprodukt(bool v) { m_glasprodukt = v; }
    bool IsGlasprodukt() const { return m_glasprodukt; }

    // Progress of the worker thread under the progress dialog (shared with the UI thread).
    void SetzeAnzahlProgressStep(int n) { T_ProgressState::Get().ProgressBarIntialisieren(n); }
    // Reports one step done with a text; false when the user asked to stop.
    bool ReportProgress_CheckAbort(const T_LStringW& text) { return T_ProgressState::Get().ProgressBarAktualisieren(text); }
    int GetProgressSteps() const { return T_ProgressState::Get().GetSteps(); }
    int GetProgressDone() const { return T_ProgressState::Get().GetDone(); }
    T_LStringW GetProgressText() const { return T_ProgressState::Get().GetText(); }

    // The persistent per-user store (section, key, archive).
    IUserSettings& Store() { return TGetSettings().GetUserSettings(); }

    // Takes the working modes from the system settings (section "module": "readonly",
    // "tarvointern", "orbaltintern", "konstruktionsicherheit"); the host calls it at start.
    void ReadSystemSettings(const ISystemSettings& sys);

    // Back to the state of a fresh start (tests).
    void Reset();

private:
    bool m_exclusive = false, m_readOnly = false, m_tarvoIntern = false, m_orbaltIntern = false;
    bool m_konstruktionsicherheit = false, m_glasprodukt = false;
    int m_access = 1;
    int m_rights = 0;
    T_LStringW m_currentShortName;
    std::vector<T_ALU_ViewBasis*> m_views;
};

// Base of nearly every view of the module: follows the module's access state.
class T_ALU_ViewBasis : public T_Prof_View_Basis {
    PX_CLASS(T_ALU_ViewBasis)
public:
    T_ALU_ViewBasis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    ~T_ALU_ViewBasis() override;
    // Builds the widgets and takes the module's current access state.
    bool Create() override;
    // Loads and stores a list layout by the "SIZEOF_<NAME>"/"<NAME>" convention of "VELMAR".
    bool SaveListLayout(const T_LStringW& name, const T_ListView& list);
    bool LoadListLayout(const T_LStringW& name, T_ListView& list);
    // The placement of a dialog window under "VELMAR"/key (e.g. "DLG_PASSWORT").
    void SaveDialogPlacement(const T_LStringW& key);
    void LoadDialogPlacement(const T_LStringW& key);
    // Before the view's content is replaced (another record is loaded, another page is chosen):
    // asks whether the unsaved changes of its component are to be saved. Yes saves them (false
    // when the save was refused, so the user stays), no drops them, cancel keeps them and
    // gives false; true when nothing is pending.
    bool AskUserForSaveChanges();
    // The commands of a record's page: new and save as are answered and stay disabled; giving
    // the exclusive access up waits until the page's changes are saved or dropped. A tab of the
    // profile editor leaves save as to the editor (speichernUnter false).
    void UpdateCommandDatenseite(int id, bool& handled, bool& enabled, bool speichernUnter = true) const;
    // Rows of a list view found by a column's text (exact) or by their key: selected (no event),
    // listed, removed. False when there is no such row or none is selected.
    bool SelektiereItemByStringColumn(const T_LStringW& text, T_ListView& list, int column = 0);
    bool SelektiereItemByKid(const T_ID& id, T_ListView& list);
    bool GetIDForSelektItems(T_SList<T_ID>& ids, const T_ListView& list) const;
    // Activate and deactivate of the selected rows of a list whose column shows an active
    // text: answered, and enabled while a selected row shows one. Construction safety does not
    // count here; callers ask it only while the user holds the exclusive edit access.
    static void UpdateCommandAktivPassiv_ohneKonSicherheit(int id, bool& handled, bool& enabled, const T_ListView& list, int column);
    bool EntferneItemAusListe(const T_ID& id, T_ListView& list);
};

// Binds push buttons and menu entries to command ids.
class T_TSTCommandFactory {
public:
    static void Bind(T_Widget* w, int commandId) { if (w) w->SetCommandId(commandId); }
    // Appends a command to a popup menu with its text, the key "TST_BEFEHL_<id>".
    static void AddCommandToPopupmenu(T_PopupMenu& menu, int commandId) {
        menu.AppendCommand(commandId, L"TST_BEFEHL_" + T_LStringW::Number(commandId));
    }
    // Binds a push button to a command; the button follows the command's enabling.
    // A button without a caption of its own takes the command's text.
    static void CreatePushButtonCommand(T_PushButton* button, int commandId, bool);
    // Issues a command as a menu entry would: only when it is enabled. True when handled.
    static bool SendCommand(int commandId) {
        ICommandTarget* t = ICommandTarget::Active();
        return t && t->IsCommandEnabled(commandId) && t->ExecuteCommand(commandId);
    }
};

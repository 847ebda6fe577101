/*
 * Implements the dialog that creates a coater and the page that edits the one chosen in the tree.
 * Both views share a base that fills the boxes for kind and manufacturer and carries their choice
 * into the model; the controllers then validate and save through that model and show its errors
 * when it refuses. The dialog works on a model of its own, while the page observes its model and
 * refreshes on messages. Throughout, the manufacturer box follows the kind: it is open for a
 * system supplier (1) and reset and disabled for an external coater (0).
 */
#include "module/coaters/Beschichter.h"
#include "platform/kit/RecordDialog.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// A refusal of the coater model, shown under the dialog's caption.
void ZeigeAblehnung(T_Pac_Model_Beschichter& m) {
    // A refusal that left no error entry shows no message; the caller still returns false.
    if (m.GetErrors().HasErrors()) ShowErrors(m.GetErrors(), L"ALU_BESCHICHTER", T_MessageBox::Information);
}
}  // namespace

// ---- shared by dialog and page

void T_ALU_BeschichterSicht::RegisterEvents() {
    // The box ids are members, so dialog and page can use their own controls; a panel without the
    // box just gets no handler.
    if (auto* c = GetComboBox(m_idArt)) {
        Listen(c, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnChangeComboBeschichterart(); });
    }
}

void T_ALU_BeschichterSicht::ArtenFuellen() {
    auto* c = GetComboBox(m_idArt);
    if (!c) return;
    c->Clear();
    // The order matters: the box's position is used directly as the coater kind, so external must
    // stay at 0 and system supplier at 1.
    c->AddEntry(Text(L"ALU_BESCHICHTERART_EXTERN"), 0);
    c->AddEntry(Text(L"ALU_BESCHICHTERART_SYSTEMGEBER"), 1);
}

// Returns true when the model delivers exactly one row. The page remembers this and then shows the
// "no entry" text whatever the coater has stored. Without a box or a model the result is false.
bool T_ALU_BeschichterSicht::HerstellerFuellen() {
    auto* c = GetComboBox(m_idHersteller);
    if (!c || !m_modell) return false;
    T_ListItemList rows;
    m_modell->GibListeHersteller(rows);
    c->Clear();
    // The value of an entry is the number of entries before it, so it runs 0, 1, 2 in step with
    // the position.
    for (const auto& r : rows) c->AddEntry(r.GetColumnText(0), static_cast<int64_t>(c->GetEntries().size()));
    return rows.size() == 1;
}

void T_ALU_BeschichterSicht::OnChangeComboBeschichterart() {
    auto* art = GetComboBox(m_idArt);
    auto* h = GetComboBox(m_idHersteller);
    if (!art || !h) return;
    // No selection, a value below 0, is handled like external: back to the first row and disabled.
    if (art->GetCurrent() > 0) {
        h->SetEnabled(true);
    } else {
        h->SetCurrent(0);
        h->SetEnabled(false);
    }
}

void T_ALU_BeschichterSicht::ArtUndHerstellerUebernehmen() {
    auto* art = GetComboBox(m_idArt);
    // With nothing selected the model keeps the kind it has; a negative position is never passed
    // on.
    if (art && art->GetCurrent() >= 0) m_modell->SetCurSetBeschichterArt(art->GetCurrent());
    auto* h = GetComboBox(m_idHersteller);
    if (!h || h->GetCurrent() < 0) return;
    const T_LStringW text = h->GetEntries()[static_cast<size_t>(h->GetCurrent())].text;
    // The first row stands for "none" whatever its text says, and so does the "no entry" text in
    // any other row. Both give the model an empty reference; for other rows the displayed text
    // itself is the reference.
    const bool keiner = h->GetCurrent() == 0 || text == Text(L"TST_KeinEintrag");
    m_modell->SetCurItemHerstellerRef(keiner ? T_LStringW() : text);
}

// ---- creation dialog

T_Pac_ALU_Beschichter_anlegen::T_Pac_ALU_Beschichter_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Beschichter>();
    // Without the use case the dialog has no model, view or controller.
    if (!m_uc) return;
    // Created before view and controller, since both are handed its pointer.
    m_model = std::make_unique<T_Pac_Model_Beschichter>(this, m_uc);
    auto* view = new T_Pac_View_ALU_Beschichter_anlegen(this, m_model.get(), GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Beschichter_anlegen(m_uc, m_model.get(), view, this));
}

// The view and controller know the private model: they go first.
T_Pac_ALU_Beschichter_anlegen::~T_Pac_ALU_Beschichter_anlegen() { InstallViewAndCtrl(nullptr, nullptr); }

bool T_Pac_View_ALU_Beschichter_anlegen::Create() {
    // Evaluated from left to right and ended by the first failure, so the base's Create runs only
    // once the panel is loaded.
    if (!m_base || !LoadPanel(L"ALU_BESCHICHTER_ANLEGEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    if (m_modell) m_modell->CreateBeschichterItem();
    return true;
}

void T_Pac_View_ALU_Beschichter_anlegen::InitEnumData() {
    ArtenFuellen();
    HerstellerFuellen();
}

void T_Pac_View_ALU_Beschichter_anlegen::Refresh() {
    if (IsInValid()) return;
    // Sets by hand the state that the kind handler gives for external, so a fresh dialog starts
    // with kind and manufacturer box in agreement.
    if (auto* c = GetComboBox(ID_ART)) c->SetCurrent(0);
    if (auto* c = GetComboBox(ID_HERSTELLER)) {
        c->SetCurrent(0);
        c->SetEnabled(false);
    }
}

void T_Pac_View_ALU_Beschichter_anlegen::UpdateModelData() {
    if (IsInValid()) return;
    // The item has to exist before the setters below fill it, and it is created again for each
    // transfer of the input.
    m_modell->CreateBeschichterItem();
    const T_LStringW kurz = GetEdit(ID_KURZBEZ) ? GetEdit(ID_KURZBEZ)->GetText() : T_LStringW();
    m_modell->SetCurItemKurzBez(kurz);
    // Cleared until the insert has succeeded; SaveData then sets it to the short name. A refused
    // or failed save therefore does not leave a name behind as the new coater.
    m_modell->SetNeuerBeschichter({});
    m_modell->SetCurItemLangBez(GetEdit(ID_BEZ) ? GetEdit(ID_BEZ)->GetText() : T_LStringW());
    ArtUndHerstellerUebernehmen();
}

void T_Pac_View_ALU_Beschichter_anlegen::SetFocusOnPacWidget() {
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetFocus();
}

bool T_Pac_Ctrl_ALU_Beschichter_anlegen::ValidateData() {
    if (IsInValid() || !m_modell) return false;
    if (m_modell->ValidateBeschichter()) return true;
    ZeigeAblehnung(*m_modell);
    // After the message the focus goes back to the short name, so the user can correct the input
    // at once.
    if (m_view) m_view->SetFocusOnPacWidget();
    return false;
}

bool T_Pac_Ctrl_ALU_Beschichter_anlegen::SaveData() {
    if (IsInValid() || !m_modell) return false;
    if (!m_modell->InsertBeschichter()) {
        ZeigeAblehnung(*m_modell);
        return false;
    }
    m_modell->SetNeuerBeschichter(m_modell->GetCurItemKurzBez());
    return true;
}

bool T_Pac_Ctrl_ALU_Beschichter_anlegen::RejectData() {
    if (m_modell) m_modell->RefreshData();
    return true;
}

// ---- coater page

T_Pac_ALU_Beschichter_Bearbeiten::T_Pac_ALU_Beschichter_Bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_Agent(runMode, parent) {
    Installiere();
}

T_Pac_Basis* ALU_CreateBeschichterBearbeiten(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_Beschichter_Bearbeiten(r, p); }

T_LStringW T_Pac_ALU_Beschichter_Bearbeiten::GibNeuenBeschichter() const {
    auto* m = Modell();
    return m ? m->GetNeuerBeschichter() : T_LStringW();
}

T_Pac_View_ALU_Beschichter_Bearbeiten::~T_Pac_View_ALU_Beschichter_Bearbeiten() {
    // Undoes the two registrations made in Create; otherwise the model and the settings would keep
    // a pointer to a destroyed view.
    if (m_modell) m_modell->RemoveObserver(this);
    T_TSTUserSettings::GetUserSettings().UnRegisterView(this);
}

bool T_Pac_View_ALU_Beschichter_Bearbeiten::Create() {
    if (!m_base || !LoadPanel(L"ALU_BESCHICHTER_BCODE") || !T_ALU_ViewBasis::Create()) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    if (m_modell) m_modell->AddObserver(this);
    // State 0 is editable and 1 is read-only. The short name stays disabled in both, because this
    // page does not change it.
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetEnabled(false);
    return true;
}

// The manufacturers are read when a coater is shown, not at the start of the module.
void T_Pac_View_ALU_Beschichter_Bearbeiten::InitEnumData() { ArtenFuellen(); }

void T_Pac_View_ALU_Beschichter_Bearbeiten::InitComboHersteller() { m_eineZeile = HerstellerFuellen(); }

void T_Pac_View_ALU_Beschichter_Bearbeiten::Update(T_Observable* source, IMvcMsg* msg) {
    if (!m_modell || source != m_modell || !msg) return;
    // This message switches to another coater, whereas RELOAD shows the current one again. A
    // RELOAD that comes before the first choice has no effect, since Refresh returns on an empty
    // name.
    if (msg->Find(L"BESCHICHTERBEARBEIT")) {
        m_aktuell = m_modell->GetAktuellenBeschichter();
        Refresh();
    } else if (msg->Find(L"RELOAD")) {
        Refresh();
    }
}

void T_Pac_View_ALU_Beschichter_Bearbeiten::Refresh() {
    // Before the tree chose a coater there is nothing to show (and nothing to read).
    if (IsInValid() || m_aktuell.empty()) return;
    // Loaded first, because the getters below read the model's current coater.
    m_modell->LoadBeschichter(m_aktuell);
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_modell->GetCurItemKurzBez());
    if (auto* e = GetEdit(ID_BEZ)) e->SetText(m_modell->GetCurItemLangBez());
    // Any kind other than 1 is shown as external.
    if (auto* c = GetComboBox(ID_ART)) c->SetCurrent(m_modell->GetCurBeschichterArt() == 1 ? 1 : 0);
    // Must run before the next lines: it sets m_eineZeile and fills the entries that the stored
    // manufacturer is searched in.
    InitComboHersteller();
    T_LStringW hersteller = m_modell->GetCurHersteller();
    if (hersteller.empty() || m_eineZeile) hersteller = Text(L"TST_KeinEintrag");
    if (auto* c = GetComboBox(ID_HERSTELLER)) {
        // The first row is the fallback when the stored name is not in the list. The loop does not
        // stop at a match, so of several equal texts the last one is selected.
        c->SetCurrent(0);
        const auto& entries = c->GetEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text == hersteller) c->SetCurrent(static_cast<int>(i));
        // Only a system supplier's coater is linked; an external one shows none, disabled.
        c->SetEnabled(m_modell->GetCurBeschichterArt() == 1);
        // Enabled depends on the kind and read-only on the user's access; the box takes input only
        // when both allow it.
        c->SetReadOnly(!T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
    }
    // Comes last, so that filling the fields does not count as unsaved input.
    SetContentChanged(false);
}

void T_Pac_View_ALU_Beschichter_Bearbeiten::UpdateModelData() {
    if (IsInValid()) return;
    // The short name is left out of the transfer, as its field is only for display here.
    if (auto* e = GetEdit(ID_BEZ)) m_modell->SetCurItemLangBez(e->GetText());
    ArtUndHerstellerUebernehmen();
}

void T_Pac_View_ALU_Beschichter_Bearbeiten::SetFocusOnPacWidget() {
    if (auto* e = GetEdit(ID_BEZ)) e->SetFocus();
}

void T_Pac_View_ALU_Beschichter_Bearbeiten::SetPacWidgetAccessState(int state) {
    if (auto* e = GetEdit(ID_BEZ)) e->SetReadOnly(state == 1);
    if (auto* c = GetComboBox(ID_ART)) c->SetReadOnly(state == 1);
    if (auto* c = GetComboBox(ID_HERSTELLER)) c->SetReadOnly(state == 1);
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetEnabled(false);
}

bool T_Pac_Ctrl_ALU_Beschichter_Bearbeiten::ValidateData() {
    if (IsInValid() || !m_modell) return false;
    // Here true means refusal, the reverse of ValidateBeschichter below. The message is built on
    // the spot and not taken from the model's errors, and the check comes first, so the user sees
    // only this one.
    if (m_modell->Check_HerstellerVorhanden()) {
        T_Error err;
        err.AddTailErrKey(L"ALU_MSG_HERSTELLER_VERKNUEPFT");
        ShowErrors(err, L"ALU_BESCHICHTER", T_MessageBox::Information);
        return false;
    }
    if (m_modell->ValidateBeschichter()) return true;
    ZeigeAblehnung(*m_modell);
    return false;
}

bool T_Pac_Ctrl_ALU_Beschichter_Bearbeiten::SaveData() {
    if (IsInValid() || !m_modell) return false;
    // On failure the input stays in the fields, as nothing is refreshed here.
    if (m_modell->UpdateBeschichter()) return true;
    ZeigeAblehnung(*m_modell);
    return false;
}

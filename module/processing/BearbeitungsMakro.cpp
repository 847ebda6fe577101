/*
 * Provides the list page for the processing macros of the active profile group, the editor for one
 * macro and the dialog that saves a copy. The list page is described by plain functions that are
 * passed as pointers and reach the macro model through one lookup. In the editor the view moves
 * values between widgets and model, while the controller handles the buttons, the check and the
 * saving. The processing identifier and the 3D template are kept in the view beside the widgets
 * until they are written to the model. Import data of a template also stays in the view until the
 * controller passes it on when saving.
 */
#include "module/processing/BearbeitungsMakro.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/processing/BearbeitungsListe.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
// May return null when the use case is not available. The row builder then gives no rows, and copy
// and delete return false.
M_Makro* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_BearbeitungsMakro>(L"T_Uc_ALU_BearbeitungsMakro");
    return uc ? uc->GetModel() : nullptr;
}

// Serves both uses of the page: the whole list with an empty short name, and single rows through
// ALU_EineZeile.
T_ListItemList Makros(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    return ALU_BearbeitungsListe::Zeilen(uc, Modell(), &ALU_Bearbeitung::Makros, kurzbez);
}

using D = T_Pac_ALU_BearbeitungsMakro_Bearbeiten;
using K = T_Pac_ALU_BearbeitungsMakroSaveAs;

// Without a valid group no dialog opens. The empty id and the true stand for a record that does
// not exist yet, and the getter hands the new short name back in neu.
bool BearbeitungsMakro_Anlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    return gruppe.IsValid() && ALU_ListenDialog<D>(L"ALU_BEARBEITUNGSMAKRO", pac, neu, &D::GetKurzBezeichnung, gruppe, T_ID(), true);
}
// Differs from creating in three arguments: the id comes from the row, the last flag is false, and
// no getter for the short name is passed.
bool BearbeitungsMakro_Bearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    return gruppe.IsValid() && ALU_ListenDialog<D>(L"ALU_BEARBEITUNGSMAKRO", pac, neu, nullptr, gruppe, row.data.GetKIDData(), false);
}
bool BearbeitungsMakro_Kopieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return ALU_BearbeitungsListe::Kopieren<K>(Modell(), pac, uc, row, neu);
}
bool BearbeitungsMakro_Loeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return uc.DeleteBearbeitungsMakro(id, err); }
}  // namespace

bool T_Uc_ALU_Pexum::DeleteBearbeitungsMakro(const T_ID& id, T_Error& err) {
    // A missing model counts as a failed delete.
    M_Makro* m = Modell();
    return m && m->DeleteBearbeitungsMakro(id, err);
}

const T_ALU_ListPageArt& ALU_ListeBearbeitungsMakroArt() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The texts are passed on as bare pointers, which works because they are
    // literals.
    static const T_ALU_ListPageArt art = ALU_BearbeitungsListe::Art(
        L"T_Pac_ALU_ListeBearbeitungsMakro", L"BEARBEITUNGSMAKRO", L"110", L"110N", L"ALU_BEARBEITUNGSMAKRO", L"ALU_INHALT_BEARBEITUNGSMAKROS",
        &Makros, &BearbeitungsMakro_Anlegen, &BearbeitungsMakro_Bearbeiten, &BearbeitungsMakro_Kopieren, &BearbeitungsMakro_Loeschen);
    return art;
}

T_Pac_Basis* ALU_CreateListeBearbeitungsMakro(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeBearbeitungsMakro(runMode, parent);
}

// ---- the editor

using View = T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten;
using Ctrl = T_Pac_Ctrl_ALU_BearbeitungsMakro_Bearbeiten;

View::T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten(T_Pac_Basis* pac, M_Makro* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                                  const T_ID& makro)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe), m_makro(makro) {
    m_import.Init();
}

bool View::Create() {
    // The order matters: the panel is loaded before the base class creates the view, and only then
    // are widgets looked up.
    if (!m_base || !LoadPanel(L"ALU_BEARBEITUNGSMAKRO") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void View::RegisterEvents() {
    // The controller is looked up on each click instead of being captured, so the handlers can be
    // registered before it exists. The event counts as processed in either case.
    auto an = [this](int id, void (Ctrl::*handler)()) {
        Listen(id, EVT_NOTIFY, EVC_BUTTON, [this, handler](T_Event& e) {
            e.SetProcessed();
            if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) (c->*handler)();
        });
    };
    an(ID_KENNUNG, &Ctrl::OnButtonSelectSystemBearbKennung);
    an(ID_VORLAGE, &Ctrl::OnChoose_3DVorlage);
    an(ID_VORLAGE_BEARBEITEN, &Ctrl::OnEdit_3DVorlage);
}

void View::Refresh() {
    // Drops import data of an earlier choice, so it cannot be saved with the macro shown now.
    m_import.Init();
    if (m_modell->IstNeuAnlegen()) {
        // Creates the item in the model that UpdateModelData fills later. A new macro starts as
        // active and without a template.
        m_modell->CreateBearbeitungsMakroItem(m_profilgruppe);
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        m_vorlage.clear();
    } else {
        // Has to come first, since the lines below read what it loaded.
        m_modell->LoadBearbeitungsMakro(m_makro);
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(m_modell->GetKurzBezeichnung());
        if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_modell->GetBezeichnung());
        const T_ID kennung = m_modell->Makro().GetBearbKennung();
        // The button shows the readable key, while the id goes into m_kennung and is what gets
        // saved.
        SetButtonSystemBearbKennung(m_modell->GetSystemBearbKennungKey_ByKid(kennung), kennung);
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv());
        m_vorlage = m_modell->Makro().GetVorlage3D();
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

// Copies the entries into the model without checking them. Identifier and template come from
// members, because the buttons show only text. A widget that is not found leaves the model's value
// as it was.
void View::UpdateModelData() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_modell->SetKurzBezeichnung(e->GetText());
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_modell->SetBezeichnung(e->GetText());
    m_modell->SetSysBearbKennung(m_kennung);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) m_modell->SetAktiv(c->IsChecked());
    m_modell->SetT3TecBlob(m_vorlage);
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

// A new macro gets a template by choosing one, a stored one's template is edited.
void View::SetPacWidgetAccessState(int state) {
    // State 0 allows editing, any other value locks the fields.
    const bool darf = state == 0;
    for (int id : {ID_KURZBEZ, ID_BEZ})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(!darf);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetEnabled(darf);
    if (auto* b = Get<T_PushButton>(ID_KENNUNG)) b->SetEnabled(darf);
    // The two template buttons are never enabled together, and without access both are locked.
    const bool neu = m_modell->IstNeuAnlegen();
    if (auto* b = Get<T_PushButton>(ID_VORLAGE)) b->SetEnabled(darf && neu);
    if (auto* b = Get<T_PushButton>(ID_VORLAGE_BEARBEITEN)) b->SetEnabled(darf && !neu);
}

T_LStringW View::GetKurzbezeichnung() const {
    auto* e = Get<T_Edit>(ID_KURZBEZ);
    return e ? e->GetText() : T_LStringW();
}

// Sets id and caption together, so the button cannot show a different identifier from the one that
// will be saved.
void View::SetButtonSystemBearbKennung(const T_LStringW& kurzbez, const T_ID& id) {
    m_kennung = id;
    if (auto* b = Get<T_PushButton>(ID_KENNUNG)) b->SetText(kurzbez);
}

void View::SetChooseButton_Vorlage(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_VORLAGE)) b->SetText(text);
}

// Checks the model and not the widgets, so UpdateModelData has to run before it.
bool Ctrl::ValidateData() { return !IsInValid() && Gemeldet(m_modell->Pruefen(), L"ALU_BEARBEITUNGSMAKRO"); }

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // A reference to the view's own object, so a template chosen or edited earlier reaches the
    // insert or update.
    BearbeitungsMakroImport3D& import = m_sicht->GetBearbeitungsMakroImport3D();
    return Gemeldet(m_modell->IstNeuAnlegen() ? m_modell->InsertBearbeitungsMakro(import) : m_modell->UpdateBearbeitungsMakro(import),
                    L"ALU_BEARBEITUNGSMAKRO");
}

bool Ctrl::RejectData() { return Verworfen(); }

void Ctrl::OnButtonSelectSystemBearbKennung() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"ALU_SYSTEM_BEARBKENNUNG"), m_pac, 0, 33, T_ID(), T_ID(), T_LStringW(), false);
    chooser.SetGehalten(m_sicht->GetKennung());
    // Cancelling or picking the identifier already held changes nothing.
    if (!chooser.Start() || chooser.GetSelectID() == m_sicht->GetKennung()) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    // The id is found from the short name through the model, the reverse of the lookup in Refresh.
    m_sicht->SetButtonSystemBearbKennung(kurz, m_modell->GetSystemBearbKennungKid_ByKey(kurz));
}

void Ctrl::OnChoose_3DVorlage() {
    if (IsInValid() || !m_modell->IstNeuAnlegen()) return;
    BearbeitungsMakroImport3D& import = m_sicht->GetBearbeitungsMakroImport3D();
    import.profilgruppe = m_modell->GibAktiveProfilgruppe_Bez();
    // The caption changes only after a successful choice; the template itself stays in the import
    // object until saving.
    if (m_modell->Choose3DVorlage(import)) m_sicht->SetChooseButton_Vorlage(import.vorlagenName);
}

void Ctrl::OnEdit_3DVorlage() {
    if (IsInValid()) return;
    const X_Blob vorlage = m_sicht->GetT3TecBlob();
    if (vorlage.empty()) return;
    // The edit works on a separate object. If it is cancelled or fails, the view's import data and
    // template stay as they were.
    BearbeitungsMakroImport3D frisch;
    frisch.Init();
    frisch.vorlage = vorlage;
    frisch.profilgruppe = m_modell->GibAktiveProfilgruppe_Bez();
    // Taken from the field, so a short name typed but not yet saved is used.
    frisch.makro = m_sicht->GetKurzbezeichnung();
    if (!m_modell->Edit3DVorlage(vorlage, false, frisch)) return;
    m_sicht->GetBearbeitungsMakroImport3D().Set(frisch);
    // Both places need the result: SaveData passes the import object on, and UpdateModelData
    // writes the template held by the view.
    m_sicht->SetT3TecBlob(frisch.vorlage);
}

// ---- duplicate

T_Pac_ALU_BearbeitungsMakroSaveAs::T_Pac_ALU_BearbeitungsMakroSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_RecordDialog(runMode, parent) {
    M_Makro* m = Modell();
    if (!m) return;
    // The model outlives the dialog, so the name of the previous copy would otherwise still be in
    // the field. Group and source, set just before by Kopieren, are left alone.
    m->SetNeueKurzBez({});
    Installiere(m, {{L"ALU_DIALOGALLG_DUPLIZIEREN", L"DLG_BEARBMAKROSAVEAS", 2, 2, L"ALU_BEARBEITUNGSMAKRO", T_MessageBox::Information},
                    {ALU_Bind::Text<M_Makro>(2, ALU_GetSet(&M_Makro::GetNeueKurzBez, &M_Makro::SetNeueKurzBez))},
                    &M_Makro::PruefenKopie,
                    [this](M_Makro& g) {
                        // Surrounding blanks are cut before saving, so " M2 " is stored as "M2".
                        // m_kopie is set only after the save succeeded and therefore never names a
                        // copy that was not made.
                        const T_LStringW neu = g.GetNeueKurzBez().Trimmed();
                        if (!g.SpeichernUnter(neu)) return false;
                        m_kopie = neu;
                        return true;
                    }});
}

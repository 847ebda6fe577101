/*
 * Connects the profile group record with two user interfaces, a dialog that creates a group and a
 * page that edits one, both working on the model of one named use case. A shared table of bindings
 * carries text, check box and print text between record and widgets, while each view moves the
 * picture itself. On the way back, UpdateModelData fills the model from the widgets, and the
 * controller template then checks and writes what the model holds. Because dialog and page can
 * leave the model on different groups, the dialog empties it before use and the page remembers
 * which group its fields show.
 */
#include "module/profiles/groups/Profilgruppe.h"
#include "module/profiles/ProfileChildren.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/PicturePicker.h"

using namespace ALU_Profil;

namespace {
// Both Pac constructors test the result for null and then install neither view nor controller.
T_Uc_ALU_Profilgruppe* GruppenUseCase() { return TGetUcServer().Get<T_Uc_ALU_Profilgruppe>(L"T_Uc_ALU_Profilgruppe"); }

using M = T_Pac_Model_ALU_Profilgruppe_bearbeiten;
using G = T_Velmar_Profilgruppen;

// The group's print text as stored; a changed one goes in through the model's text to change.
T_BindValue<M> DruckText() {
    // Starts as the plain field binding, so reading stays as it is and only writing is replaced.
    T_BindValue<M> v = ALU_Field(&M::Rec, G::F_DruckText);
    v.set = [](M& m, const T_Value& blob) {
        const std::vector<uint8_t> bytes = ALU_Bind::As<std::vector<uint8_t>>(blob);
        // Bytes refused here leave the record's print text untouched.
        if (!m.GetDruckTextForChange().SetMultilanguageText(T_Archive(bytes))) return;
        // Has to run before the record's own setter, so that the bytes as given are what the
        // record ends up with.
        m.SetDruckText();
        // The bytes as given: a text given back as it was read keeps its order of languages.
        m.Rec().SetDruckText(bytes);
    };
    return v;
}

// The group's fields, for the page and the creation dialog (their panels number them apart).
// The creation dialog types the short name and is editable as a whole; the page shows the short
// name only. The picture is shown and taken by hand.
std::vector<T_Binding<M>> GruppenFelder(bool anlegen, int kurz, int bez, int aktiv, int online, int bild, int druck) {
    std::vector<T_Binding<M>> t = {ALU_Bind::Text<M>(kurz, ALU_Field(&M::Rec, G::F_Kurzbezeichnung)).ReadOnly(),
                                   ALU_Bind::Text<M>(bez, ALU_Field(&M::Rec, G::F_Bezeichnung)),
                                   ALU_Bind::Check<M>(aktiv, ALU_Field(&M::Rec, G::F_Aktiv)),
                                   ALU_Bind::Text<M>(online, ALU_Field(&M::Rec, G::F_Online)), ALU_Bind::Access<M>(bild),
                                   ALU_Bind::PrintText<M>(druck, DruckText())};
    // Runs over the finished list, so it also reaches the short name, which was marked read-only
    // above.
    if (anlegen)
        for (auto& b : t) b.Editable();
    return t;
}
}  // namespace

T_Pac_Basis* ALU_CreateProfilgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_Profilgruppe_bearbeiten(runMode, parent, T_LStringW());
}

// ---- creation dialog

T_Pac_ALU_Profilgruppe_anlegen::T_Pac_ALU_Profilgruppe_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID hersteller)
    : T_Pac_Basis(runMode, parent) {
    m_uc = GruppenUseCase();
    // m_model stays null on this path, and GibNeueProfilgruppe then returns an empty text.
    if (!m_uc) return;
    m_uc->m_herstellerID = hersteller;
    m_model = m_uc->GetModel();
    m_model->SetNeu(true);
    // The dialog starts from an empty group, whatever the page showed last.
    m_model->InitProfilgruppe();
    auto* view = new T_Pac_View_ALU_Profilgruppe_anlegen(this, m_model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Profilgruppe_anlegen(m_uc, m_model, view, this));
}

// Reads the model at the time of the call and keeps no copy, so ask before the model is moved to
// another group.
T_LStringW T_Pac_ALU_Profilgruppe_anlegen::GibNeueProfilgruppe() const { return m_model ? m_model->GetKurzBez() : T_LStringW(); }

template <bool anlegen> bool T_ALU_ProfilgruppeCtrl<anlegen>::ValidateData() {
    // An edited group keeps its short name.
    if constexpr (!anlegen) return T_Ctrl_Basis::ValidateData();
    if (IsInValid()) return false;
    // Both checks ask the model, not the edit field, so they judge the name last taken over by
    // UpdateModelData. The missing name comes first and returns, so at most one message appears.
    if (m_modelGruppe->KurzBezeichnungFehlt()) {
        T_MessageBox(L"TST_PG_Kurzbezfehlt", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
        return false;
    }
    if (m_modelGruppe->ProfilGruppeVorhanden()) {
        T_MessageBox(L"TST_PG_Schonvorhanden", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

template <bool anlegen> bool T_ALU_ProfilgruppeCtrl<anlegen>::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    // The template argument picks insert or update; on failure the collected errors are shown and
    // false is returned.
    if (!(anlegen ? m_modelGruppe->AnlegenProfilGruppe(err) : m_modelGruppe->UpdateProfilGruppe(err))) {
        ShowErrors(err);
        return false;
    }
    return true;
}

// Succeeds whenever the controller is valid; unlike RefreshData, it does not pass on a result from
// the model.
template <bool anlegen> bool T_ALU_ProfilgruppeCtrl<anlegen>::RejectData() {
    if (IsInValid()) return false;
    m_modelGruppe->RefreshData();
    return true;
}

template <bool anlegen> bool T_ALU_ProfilgruppeCtrl<anlegen>::RefreshData() { return !IsInValid() && m_modelGruppe->ReloadData(); }

// The member bodies are defined in this source file, so both variants are instantiated here for
// code that sees only the header.
template class T_ALU_ProfilgruppeCtrl<true>;
template class T_ALU_ProfilgruppeCtrl<false>;

T_Pac_View_ALU_Profilgruppe_anlegen::T_Pac_View_ALU_Profilgruppe_anlegen(T_Pac_Basis* pac, T_Pac_Model_ALU_Profilgruppe_bearbeiten* model,
                                                                         T_WidgetContainer* base)
    : T_ALU_ModellView(pac, model, base), m_modelGruppe(model) {}

bool T_Pac_View_ALU_Profilgruppe_anlegen::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILGRUPPE_ANLEGEN")) return false;
    // Made only once the panel is loaded, which is why Refresh and UpdateModelData test m_bind for
    // null.
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_modelGruppe; },
                                                 GruppenFelder(true, ID_KURZBEZ, ID_BEZEICHNUNG, ID_AKTIV, ID_ONLINE, ID_BILD, ID_DRUCKTEXT));
    if (!T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName());
    return true;
}

void T_Pac_View_ALU_Profilgruppe_anlegen::Refresh() {
    if (IsInValid() || !m_bind) return;
    m_bind->Refresh();
}

void T_Pac_View_ALU_Profilgruppe_anlegen::UpdateModelData() {
    if (IsInValid() || !m_bind) return;
    // Trimmed in the widget before the bindings read it: " AB " reaches the model as "AB", and the
    // checks for a missing or existing name see that form.
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(e->GetText().Trimmed());
    // Must precede the bindings and the picture, since emptying the group afterwards would discard
    // what they had just written.
    m_modelGruppe->InitProfilgruppe();
    m_bind->UpdateModelData();
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) m_modelGruppe->SetBildresource(p->GetPicture().ToString());
}

void T_Pac_View_ALU_Profilgruppe_anlegen::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

// Whatever message the model sends, the dialog goes back to an empty group; other sources are
// ignored.
void T_Pac_View_ALU_Profilgruppe_anlegen::Update(T_Observable* source, IMvcMsg*) {
    if (source != m_modelGruppe || IsInValid()) return;
    m_modelGruppe->InitProfilgruppe();
    Refresh();
}

// ---- page

T_Pac_ALU_Profilgruppe_bearbeiten::T_Pac_ALU_Profilgruppe_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_LStringW)
    : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_Profilgruppe* uc = GruppenUseCase();
    if (!uc) return;
    T_Pac_Model_ALU_Profilgruppe_bearbeiten* model = uc->GetModel();
    model->SetNeu(false);
    auto* view = new T_Pac_View_ALU_Profilgruppe_bearbeiten(this, model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Profilgruppe_bearbeiten(uc, model, view, this));
}

T_Pac_View_ALU_Profilgruppe_bearbeiten::T_Pac_View_ALU_Profilgruppe_bearbeiten(T_Pac_Basis* pac,
                                                                               T_Pac_Model_ALU_Profilgruppe_bearbeiten* model,
                                                                               T_WidgetContainer* base)
    : T_ALU_ModellView(pac, model, base), m_modelGruppe(model) {
    // Made in the constructor, unlike in the creation dialog, so the methods below use m_bind
    // without a null test.
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_modelGruppe; },
                                                 GruppenFelder(false, ID_KURZBEZ, ID_BEZEICHNUNG, ID_AKTIV, ID_ONLINE, ID_BILD, ID_DRUCKTEXT));
}

bool T_Pac_View_ALU_Profilgruppe_bearbeiten::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILGRUPPE_BEARBEITEN")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(1);
    return true;
}

void T_Pac_View_ALU_Profilgruppe_bearbeiten::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void T_Pac_View_ALU_Profilgruppe_bearbeiten::UpdateCommand(int id, bool& handled, bool& enabled) { UpdateCommandDatenseite(id, handled, enabled); }

void T_Pac_View_ALU_Profilgruppe_bearbeiten::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modelGruppe || IsInValid()) return;
    // A notification without a message only redraws the fields; one with a message counts only if
    // it contains the key tested below.
    if (!msg) {
        Refresh();
        return;
    }
    if (!msg->Find(L"PROFILGRBEARB")) return;
    // What was typed for the group shown so far is saved or dropped before the next comes in.
    T_LStringW naechste = m_modelGruppe->GetAktuelleProfilgruppe();
    // A refused save keeps the page on its group with what was typed.
    if (!AskUserForSaveChanges()) return;
    // Uses the name fetched before the question, because saving can load the shown group back into
    // the model. With A shown and B chosen, B is noted, A is saved or dropped, then B is loaded.
    m_modelGruppe->GetProfilGruppe(naechste);
    Refresh();
    // Comes last, so that a change mark set while the fields were being filled does not remain.
    T_View_Basis::SetContentChanged(false);
}

void T_Pac_View_ALU_Profilgruppe_bearbeiten::Refresh() {
    if (IsInValid()) return;
    // Records whose data the fields are about to show; UpdateModelData relies on it to find the
    // right record.
    m_gezeigteGruppe = m_modelGruppe->GetRecord().GetID();
    m_bind->Refresh();
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) p->SetPicture(T_UniversalPictureName::FromString(m_modelGruppe->GetBildresource()));
}

void T_Pac_View_ALU_Profilgruppe_bearbeiten::UpdateModelData() {
    if (IsInValid()) return;
    // If the fields show the group with ID 12 and the model has moved to 15, group 12 is loaded
    // first; otherwise the typed values would land in 15. Loading has to come before the bindings
    // write, or it would replace their values.
    if (m_modelGruppe->GetRecord().GetID() != m_gezeigteGruppe) m_modelGruppe->GetProfilGruppe_ByKid(m_gezeigteGruppe);
    m_bind->UpdateModelData();
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) m_modelGruppe->SetBildresource(p->GetPicture().ToString());
}

/*
 * Creates new profiles through one dialog whose panel, controls, kinds and colours come from a
 * table, so that main profiles, simple profiles, assemblies, compound components, articles and
 * connectors share the same agent, view and controller. Start resets the shared model before the
 * dialog opens. UpdateModelData then carries the input and the chosen kind's flags into the model,
 * and this must happen before ValidateData and SaveData, which read the model rather than the
 * controls. After the insert the profile is placed in its series and systems. The tables are at
 * the end, one function for each dialog.
 */
#include "module/profiles/creation/ProfilAnlegen.h"
#include "module/profiles/creation/ProfilAktivieren.h"
#include "module/profiles/lists/ProfileDetail.h"
#include "platform/business/profiles/ProfileUsage.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <cwchar>

namespace {

using M = T_Pac_Model_ALU_ProfAllg;
using K = T_ALU_VerwendungsKategorie;
// These three controls have the same ids on each panel. The ids in the tables below start at 7,
// and a new table must keep clear of 4 to 6.
constexpr int ID_KURZBEZ = 4, ID_BEZEICHNUNG = 5, ID_AKTIV = 6;

// Every usage flag and category back to what a new profile has, so that only the chosen kind's
// are written (a refused confirmation followed by another kind must not add up both).
void LoescheVerwendung(M& model) {
    for (const auto& p : ALU_Verwendung::Positionen()) model.SetVerwendungsFlag(p.feld, 0);
    // Anzahl serves as the end marker, so a new category has to stand before it to be cleared
    // here.
    for (int k = 0; k < static_cast<int>(K::Anzahl); ++k) model.SetKategorieChecked(static_cast<K>(k), false);
}

std::vector<T_Binding<M>> Bindungen(const T_ALU_AnlegenTabelle& tab) {
    std::vector<T_Binding<M>> b = {
        ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKurzbez, &M::SetKurzbez, T_Velmar_ProfileAllg::F_Kurzbezeichnung)).Editable(),
        ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetBezeichnung, &M::SetBezeichnung, T_Velmar_ProfileAllg::F_Bezeichnung)).Editable(),
        ALU_Bind::Check<M>(ID_AKTIV, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)).Editable(),
    };
    // An id of 0 means that the panel has no such control. The binding is then left out, and the
    // model keeps the value it was initialized with.
    if (tab.idGewicht)
        b.push_back(ALU_Bind::Combo<M>(tab.idGewicht, ALU_GetSet(&M::GetProfilgewichtsklasse, &M::SetProfilgewichtsklasse),
                                       [](M& m) { return m.GetListeProfilgewichtsklasse(); }, true)
                        .Editable());
    if (tab.idLiefervariante)
        b.push_back(ALU_Bind::Combo<M>(tab.idLiefervariante, ALU_GetSet(&M::GetBasisLiefervariante, &M::SetBasisLiefervariante),
                                       [](M& m) { return m.GibListeLiefervarianten(); }, true)
                        .Editable());
    if (tab.idEinheit)
        b.push_back(ALU_Bind::Combo<M>(tab.idEinheit, ALU_GetSet(&M::GetMengeneinheit, &M::SetMengeneinheit),
                                       [](M&) {
                                           // The number in the item data is the stored unit: 0 for
                                           // metres, 1 for pieces. Changing the order of the rows
                                           // is harmless, changing these numbers is not.
                                           return T_ListItemList{
                                               T_ListItem({T_TSTFormatFactory::GibMasseinheit_Meter()}, {{}, 0}),
                                               T_ListItem({T_TSTFormatFactory::GibMasseinheit_Stueck()}, {{}, 1})};
                                       },
                                       false)
                        .Editable());
    return b;
}

// Translates the model's active profile kind into the kind of 3D template to choose from; active
// kind 3 gives template kind 4. The result 0 means there is none, and OnChoose_3DVorlage then
// opens no selection. Only tables with a negative vorlagenArt come here.
int VorlagenArtFuer(int aktiveArt) {
    switch (aktiveArt) {
    case 2: return 3;
    case 3: return 4;
    case 5: return 5;
    case 7: return 9;
    case 8: return 10;
    default: return 0;
    }
}

}  // namespace

// ---- agent

T_ALU_ProfilAnlegen::T_ALU_ProfilAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_AnlegenTabelle& tabelle)
    : T_Pac_Basis(runMode, parent), m_tabelle(tabelle) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    m_model = uc ? uc->GetModel() : nullptr;
    // Without a model no view is built, and Start refuses on the same condition.
    if (!m_model) return;
    auto* view = new T_Pac_View_ALU_ProfilAnlegen(this, m_model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilAnlegen(uc, m_model, view, this));
}

bool T_ALU_ProfilAnlegen::Start() {
    if (!m_model || !GetViewBasis()) return false;
    // The dialog empties the shared model: the editor's open changes are asked for first.
    if (!ALU_FrageProfilEditorAenderungen()) return false;
    // The first row supplies the kind for the fresh model, 0 if the table has no rows. This is
    // only a starting value: for simple profiles it is 2, and UpdateModelData later sets the kind
    // of the row the user sees, for example 3 for a seal.
    int art = 0;
    for (const auto& a : m_tabelle.arten) {
        art = a.profilArt;
        break;
    }
    // The reset has to follow the question about open changes, because it overwrites the model
    // they are held in, and to precede the base Start, so that the dialog opens on the new
    // profile.
    m_model->InitNeuesProfil(art, m_tabelle.artikel);
    return T_Pac_Basis::Start();
}

T_LStringW T_ALU_ProfilAnlegen::GetNewKurzbezeichnung() const { return m_model ? m_model->GetKurzbez() : T_LStringW(); }

// ---- view

T_Pac_View_ALU_ProfilAnlegen::T_Pac_View_ALU_ProfilAnlegen(T_ALU_ProfilAnlegen* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_tab(pac->Tabelle()), m_profil(model),
      m_bind(*this, [this] { return m_profil; }, Bindungen(pac->Tabelle())) {
    m_import.Init();
}

bool T_Pac_View_ALU_ProfilAnlegen::Create() {
    if (!m_base || !LoadPanel(m_tab.panel)) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    // The bindings refer to controls by id, so they are attached only once the panel is loaded.
    m_bind.Attach();
    return T_ALU_ViewBasis::Create();
}

void T_Pac_View_ALU_ProfilAnlegen::InitEnumData() {
    // The order matters: the colour group belongs to the selected kind, so the kinds must be
    // filled and one selected before the colours are.
    InitProfilarten();
    FuelleFarben(GetFarbkzgruppe());
}

T_ListItemList T_Pac_View_ALU_ProfilAnlegen::GetListeAllerProfilarten() const {
    T_ListItemList rows;
    for (const auto& a : m_tab.arten) rows.emplace_back(std::vector<T_LStringW>{TGetResource().GetText(a.textKey)}, T_ListItemData{{}, a.code});
    return rows;
}

void T_Pac_View_ALU_ProfilAnlegen::InitProfilarten() {
    auto* art = Get<T_ComboBox>(m_tab.idArt);
    if (!art) return;
    art->Clear();
    int start = 0;
    int aktiv = m_profil ? m_profil->GetAktiveProfilart() : 0;
    const T_ListItemList rows = GetListeAllerProfilarten();
    // Rows and m_tab.arten run in parallel, and GewaehlteArt later uses the position in the box as
    // index into m_tab.arten. Sorting or filtering the box would therefore pick the wrong kind.
    for (size_t i = 0; i < rows.size(); ++i) {
        art->AddEntry(rows[i].GetColumnText(0), rows[i].data.value);
        const auto& fuer = m_tab.arten[i].fuerAktiveArt;
        // Preselects the kind that suits the model's active kind. In the simple profile table
        // active kind 3 selects row 1, the seal. Without a match row 0 stays selected; with
        // several the last one wins.
        if (std::find(fuer.begin(), fuer.end(), aktiv) != fuer.end()) start = static_cast<int>(i);
    }
    art->SetCurrent(start);
}

int T_Pac_View_ALU_ProfilAnlegen::GetFarbkzgruppe() const {
    const T_ALU_AnlegenArt* gewaehlt = GewaehlteArt();
    return gewaehlt ? gewaehlt->farbGruppe : 0;
}

void T_Pac_View_ALU_ProfilAnlegen::FuelleFarben(int gruppe) {
    auto* farbe = Get<T_ComboBox>(m_tab.idFarbe);
    if (!farbe || m_tab.farbGruppen.empty()) return;
    farbe->Clear();
    // A group outside the table falls back to the first one. The empty table was ruled out above,
    // so index 0 exists.
    if (gruppe < 0 || gruppe >= static_cast<int>(m_tab.farbGruppen.size())) gruppe = 0;
    for (const auto& [code, key] : m_tab.farbGruppen[static_cast<size_t>(gruppe)])
        farbe->AddEntry(TGetResource().GetText(key), code);
    // The first entry of a group is its default colour, which makes the order in the tables
    // significant.
    farbe->SetCurrent(0);
}

void T_Pac_View_ALU_ProfilAnlegen::RegisterEvents() {
    // A locked kind cannot be changed by the user, so it needs no listener.
    if (m_tab.idArt && !m_tab.artGesperrt)
        Listen(m_tab.idArt, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnChangeComboProfilArt(); });
    if (m_tab.idFarbe)
        Listen(m_tab.idFarbe, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnChangeComboFarbkennzeichen(); });
    if (m_tab.idVorlage)
        Listen(m_tab.idVorlage, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            // The controller is looked up at the click and not captured, because the agent creates
            // the view before the controller.
            if (auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_ProfilAnlegen*>(GetCtrl())) ctrl->OnChoose_3DVorlage();
        });
}

void T_Pac_View_ALU_ProfilAnlegen::Refresh() {
    // The view exists before its controller does, so a refresh in between is ignored.
    if (!m_profil || !GetCtrl()) return;
    m_bind.Refresh();
    if (auto* art = Get<T_ComboBox>(m_tab.idArt)) art->SetReadOnly(m_tab.artGesperrt);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

void T_Pac_View_ALU_ProfilAnlegen::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

const T_ALU_AnlegenArt* T_Pac_View_ALU_ProfilAnlegen::GewaehlteArt() const {
    auto* art = Get<T_ComboBox>(m_tab.idArt);
    // A panel without a kind box uses the table's first row. An empty table gives -1, which the
    // range check turns into null, as it does for a box without a selection.
    int i = art ? art->GetCurrent() : (m_tab.arten.empty() ? -1 : 0);
    return i >= 0 && i < static_cast<int>(m_tab.arten.size()) ? &m_tab.arten[static_cast<size_t>(i)] : nullptr;
}

int T_Pac_View_ALU_ProfilAnlegen::GetFarbkennzeichen() const {
    auto* farbe = Get<T_ComboBox>(m_tab.idFarbe);
    // Returns 0 when there is no box or no selection; 0 is also the code the tables give to the
    // neutral colour.
    return farbe && farbe->GetCurrent() >= 0 ? static_cast<int>(farbe->GetCurrentData()) : 0;
}

void T_Pac_View_ALU_ProfilAnlegen::SetChooseButton_Vorlage(const T_LStringW& name) {
    if (auto* b = Get<T_PushButton>(m_tab.idVorlage)) b->SetText(name);
}

void T_Pac_View_ALU_ProfilAnlegen::OnChangeComboProfilArt() {
    if (!m_tab.artWechselSetztFarbe) return;
    FuelleFarben(GetFarbkzgruppe());
    // Another colour code: a template chosen for the old one does not fit.
    OnChangeComboFarbkennzeichen();
}

void T_Pac_View_ALU_ProfilAnlegen::OnChangeComboFarbkennzeichen() {
    // Without a template button there is no choice to drop. Otherwise the import data and the
    // button text are reset together, so the button does not show the name of a template that no
    // longer applies.
    if (!m_tab.idVorlage) return;
    m_import.Init();
    SetChooseButton_Vorlage(T_LStringW());
}

void T_Pac_View_ALU_ProfilAnlegen::UpdateModelData() {
    if (!m_profil) return;
    m_bind.UpdateModelData();
    // The flags are cleared after the bound fields are read and before the chosen kind sets its
    // own. If the user goes from frame profile to muntin after a refused confirmation, only the
    // muntin flags remain.
    LoescheVerwendung(*m_profil);
    if (const T_ALU_AnlegenArt* a = GewaehlteArt()) {
        m_profil->SetProfilart(a->profilArt);
        // Each entry is a pointer to a setter of the model, called with 1. The row for Kaempfer,
        // for example, calls SetPfosten and SetRiegel and then checks its category through gruppe.
        for (T_ALU_AnlegenArt::Flag f : a->flags) (m_profil->*f)(1);
        // Compound components and connectors have no category, so the pointer may be null.
        if (a->gruppe) (m_profil->*a->gruppe)(true);
        // A negative value means that the kind prescribes no colour.
        if (a->farbkz >= 0) m_profil->SetFarbkennzeichen(a->farbkz);
    }
    // The box is read after the kind's own colour and replaces it. A panel without a box keeps the
    // colour set above.
    if (Get<T_ComboBox>(m_tab.idFarbe)) m_profil->SetFarbkennzeichen(GetFarbkennzeichen());
    m_profil->SetZusatzprofil_Artikel(m_tab.artikel);
    // The base variant takes the profile's names; the delivery variant is the bound field's.
    m_profil->SetBasisProfilvariante(m_profil->GetKurzbez(), m_profil->GetBezeichnung(), m_profil->GetBasisLiefervariante(), 0);
}

// ---- controller

void T_Pac_Ctrl_ALU_ProfilAnlegen::OnChoose_3DVorlage() {
    if (!m_profil || !m_view) return;
    ProfilImport3D* import = m_view->GetImport3D();
    import->profilgruppe = m_profil->GibAktiveProfilgruppe_Bez();
    import->farbkennzeichen = m_dialog->Tabelle().farbeFuerVorlage ? m_view->GetFarbkennzeichen() : -1;
    int art = m_dialog->Tabelle().vorlagenArt;
    // A negative table value means that the template kind depends on the active profile kind.
    // Simple profiles use this, because their one table covers several kinds.
    if (art < 0) art = VorlagenArtFuer(m_profil->GetAktiveProfilart());
    if (art == 0) return;
    // The button takes the template's name only if one was chosen; a cancelled selection leaves
    // the former text.
    if (m_profil->Choose3DVorlage(art, import)) m_view->SetChooseButton_Vorlage(import->name);
}

bool T_Pac_Ctrl_ALU_ProfilAnlegen::ValidateData() {
    if (!m_profil || !m_view) return false;
    const T_LStringW kurz = m_profil->GetKurzbez();
    // A name made only of blanks counts as missing. The trimmed text serves just for this test,
    // and the name goes on to the next check as it was entered.
    if (kurz.Trimmed().empty()) {
        T_MessageBox(L"TST_MSG_Kurzbez_Fehlt", m_dialog->Tabelle().kurzFehltCaption, T_MessageBox::Information,
                     T_MessageBox::Ok).RunModal();
        return false;
    }
    if (!m_profil->CheckExistProfilNr(kurz)) return false;
    // Tables without a template button are complete at this point. For the others a template must
    // have been chosen, since SaveData hands it to the insert.
    if (!m_dialog->Tabelle().idVorlage || m_view->GetImport3D()->gewaehlt) return true;
    T_MessageBox(L"ALU_KEINE_VORLAGE", L"TST_Profil_Anlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

bool T_Pac_Ctrl_ALU_ProfilAnlegen::SaveData() {
    if (!m_profil || !m_view) return false;
    // Null tells InsertData that the profile comes without a template, as with the additional
    // articles.
    const ProfilImport3D* import = m_dialog->Tabelle().idVorlage ? m_view->GetImport3D() : nullptr;
    if (!m_profil->InsertData(import)) {
        m_profil->ShowErrors();
        return false;
    }
    // Placing comes after the insert because it needs the stored profile's id. Its outcome does
    // not change the result: the profile exists even if a refusal was shown, so the dialog closes
    // as saved.
    ALU_ProfilInSystemenUndSerienAnlegen(*m_profil, m_dialog, ALU_Platzierung::kAnlegen);
    return true;
}

bool T_Pac_Ctrl_ALU_ProfilAnlegen::RejectData() {
    // Start has put an empty new profile into the shared model, so on cancel the model is asked to
    // refresh its data for the other users of it.
    if (m_profil) m_profil->RefreshData();
    return true;
}

// ---- the tables

namespace ALU_ProfilAnlegenTabellen {
namespace {
// The eleven main-profile kinds (code = row index).
std::vector<T_ALU_AnlegenArt> Hauptarten(int profilArt) {
    // Each row gives the text key, the code, the profile kind, the usage flags to set and the
    // setter of the category. The kind is a parameter because main profiles use 1 and assemblies
    // use 4 with otherwise equal rows.
    return {
        {L"TST_Profilart_Hauptprofil_Aufdopplung", 0, profilArt, {&M::SetAufdoppl<>, &M::SetAufdoppo<>, &M::SetAufdoppr<>, &M::SetAufdoppu<>, &M::SetBasisprofil<>}, &M::SetHauptprofilAufdopplungenChecked},
        {L"TST_Profilart_Hauptprofil_Rahmenprofil", 1, profilArt, {&M::SetBlendrahmenl<>, &M::SetBlendrahmeno<>, &M::SetBlendrahmenr<>, &M::SetBlendrahmenu<>}, &M::SetHauptprofilRahmenprofileChecked},
        {L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGER", 2, profilArt, {&M::SetBldEinlegerl<>, &M::SetBldEinlegerr<>, &M::SetBldEinlegero<>, &M::SetBldEinlegeru<>}, &M::SetHauptprofilEinlegerChecked},
        {L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGER", 3, profilArt, {&M::SetBldKonterl<>, &M::SetBldKontero<>, &M::SetBldKonterr<>, &M::SetBldKonteru<>}, &M::SetHauptprofilKonterprofileChecked},
        {L"TST_Profilart_Hauptprofil_Fluegel1Profil", 4, profilArt, {&M::SetFluegel1l<>, &M::SetFluegel1o<>, &M::SetFluegel1r<>, &M::SetFluegel1u<>}, &M::SetHauptprofilFluegel1profileChecked},
        {L"TST_Profilart_Hauptprofil_Fluegel2Profil", 5, profilArt, {&M::SetFluegel2l<>, &M::SetFluegel2o<>, &M::SetFluegel2r<>, &M::SetFluegel2u<>}, &M::SetHauptprofilFluegel2profileChecked},
        {L"TST_Profilart_Hauptprofil_FluegelEinleger", 6, profilArt, {&M::SetFlgEinll<>, &M::SetFlgEinlo<>, &M::SetFlgEinlr<>, &M::SetFlgEinlu<>}, &M::SetHauptprofilFluegelEinlegerChecked},
        {L"TST_Profilart_Hauptprofil_Kopplungsprofil", 7, profilArt, {&M::SetKoppEckProf<>, &M::SetKoppProfsenk<>, &M::SetKoppProfwaag<>}, &M::SetHauptprofilKopplungsprofileChecked},
        {L"TST_Profilart_Hauptprofil_Kaempfer", 8, profilArt, {&M::SetPfosten<>, &M::SetRiegel<>}, &M::SetHauptprofilKaempferChecked},
        {L"TST_Profilart_Hauptprofil_Sprosse", 9, profilArt, {&M::SetSprosTyp1<>, &M::SetSprosTyp2<>, &M::SetSprosTyp3<>, &M::SetSprosTyp4<>, &M::SetSprosTyp5<>, &M::SetSprosTyp6<>}, &M::SetHauptprofilSprossenChecked},
        {L"TST_Profilart_Hauptprofil_SonstigesProfil", 10, profilArt, {&M::SetSprosRahmen<>, &M::SetStegKombiSpros<>, &M::SetStulpprof<>}, &M::SetHauptprofilSonstigeProfileChecked},
    };
}
// Shared by the additional profile and the additional article, which both start with the full set
// of usages. The table functions copy these vectors on their first call, so a static initializer
// in another file must not ask for a table: the vectors might not be built yet.
const std::vector<T_ALU_AnlegenArt::Flag> kZusatzFlags = {
    &M::SetAbdeckEndkappe<>, &M::SetDichtecke<>, &M::SetNippelSchraube<>, &M::SetStulpleiste<>, &M::SetTrittprofil<>, &M::SetVerleistung<>,
    &M::SetWetterprofil<>, &M::SetZusProfAufdopp<>, &M::SetZusProfBldrSys<>, &M::SetZusProfFlgSys<>, &M::SetZusProfFlgVerb<>, &M::SetZusProfFibSys<>,
    &M::SetZusProfKoppl<>, &M::SetZusProfTritts<>, &M::SetZusProfWetters<>, &M::SetZusProfzuProf<>};
const std::vector<std::pair<int, const wchar_t*>> kAlleFarben = {
    {1, L"TST_2_FARBIG"}, {2, L"TST_1_FARBIG"}, {3, L"TST_FALZDICHTUNG"}, {5, L"ALU_SONDER"}, {0, L"TST_FARBNEUTRAL"}};
}  // namespace

const T_ALU_AnlegenTabelle& HauptProfil() {
    // Built once, on the first call; later calls return a reference to the same constant table.
    static const T_ALU_AnlegenTabelle t = [] {
        T_ALU_AnlegenTabelle t{L"ALU_HAUPTPROFIL_ANLEGEN", L"DLG_HAUPTPROFILEANL"};
        t.idVorlage = 9, t.idArt = 12, t.idFarbe = 14, t.idGewicht = 15, t.idLiefervariante = 17;
        t.arten = Hauptarten(1);
        t.farbGruppen = {{{1, L"TST_2_FARBIG"}, {2, L"TST_1_FARBIG"}, {0, L"TST_FARBNEUTRAL"}}};
        t.vorlagenArt = 2;
        // Changing the kind refills the colours and, through OnChangeComboFarbkennzeichen, also
        // drops a chosen template.
        t.artWechselSetztFarbe = true;
        return t;
    }();
    return t;
}

const T_ALU_AnlegenTabelle& EinfachProfil() {
    static const T_ALU_AnlegenTabelle t = [] {
        T_ALU_AnlegenTabelle t{L"ALU_EINFACHPROFIL_ANLEGEN", L"DLG_EINFACHPROFILEANL"};
        t.idVorlage = 9, t.idArt = 12, t.idFarbe = 14, t.idGewicht = 15;
        // The last three values of a row are the kind's own colour, its index into farbGruppen and
        // the active kinds that preselect it. The seal has 3, 1 and {3}: active kind 3 selects it,
        // and its colour box offers the codes 3 and 0.
        t.arten = {
            {L"TST_Profilart_Glasleiste", 11, 2, {&M::SetGlaslinnen<>, &M::SetGlaslaussen<>, &M::SetGlasfalzpro<>}, &M::SetGlasleistenChecked, 2, 0, {2}},
            {L"TST_Profilart_Dichtung", 12, 3, {&M::SetDichtBld<>, &M::SetDichtFlg<>, &M::SetDichtGlas<>, &M::SetDichtSonst<>}, &M::SetDichtungenChecked, 3, 1, {3}},
            {L"TST_Profilart_Zusatzprofil", 14, 5, kZusatzFlags, &M::SetZusatzprofileChecked, 2, 2, {5}},
            {L"GRD_ROLLLADEN", 16, 8, {&M::SetRolladenprofil<>}, &M::SetRolladenprofileChecked, 2, 0, {8}},
        };
        // The position of a group is what the rows above refer to, so a new group belongs at the
        // end.
        t.farbGruppen = {{{2, L"TST_1_FARBIG"}, {0, L"TST_FARBNEUTRAL"}},
                         {{3, L"TST_FALZDICHTUNG"}, {0, L"TST_FARBNEUTRAL"}},
                         kAlleFarben};
        t.vorlagenArt = -1;
        // The kind follows from the active kind alone, so the box is only for reading.
        t.artGesperrt = true;
        return t;
    }();
    return t;
}

const T_ALU_AnlegenTabelle& Profilbaugruppe() {
    static const T_ALU_AnlegenTabelle t = [] {
        T_ALU_AnlegenTabelle t{L"ALU_PROFILBAUGRUPPE_ANLEGEN", L"DLG_PROILBAUGR_BEARBEITEN"};
        t.idVorlage = 8, t.idArt = 11;
        t.arten = Hauptarten(4);
        // This row has code 16 but position 11. That works because the chosen kind is found by
        // position in the box, not by its code.
        t.arten.push_back({L"ROLL-ROLLLADENPROFIL", 16, 4, {&M::SetRolladenprofil<>}, &M::SetRolladenprofileChecked});
        t.vorlagenArt = 7;
        // The panel has no colour box, so the template selection gets -1 instead of a colour code.
        t.farbeFuerVorlage = false;
        return t;
    }();
    return t;
}

const T_ALU_AnlegenTabelle& Verbundkomponente() {
    static const T_ALU_AnlegenTabelle t = [] {
        T_ALU_AnlegenTabelle t{L"ALU_VERBUNDKOMPONENTE_ANLEGEN", L"DLG_VERBUNDKOMPROFILEANL"};
        t.idVorlage = 8, t.idArt = 11, t.idFarbe = 12;
        // There are no flags and no category here, so after clearing the model keeps only the
        // profile kind 6 and the colour.
        t.arten = {{L"ALU_VERBUNDKOMPONENTE", 0, 6, {}, nullptr}};
        t.farbGruppen = {{{2, L"TST_1_FARBIG"}, {0, L"TST_FARBNEUTRAL"}}};
        t.vorlagenArt = 6;
        t.artGesperrt = true;
        return t;
    }();
    return t;
}

const T_ALU_AnlegenTabelle& ZusatzArtikel() {
    static const T_ALU_AnlegenTabelle t = [] {
        T_ALU_AnlegenTabelle t{L"ALU_ZUSATZARTIKEL_ANLEGEN", L"DLG_ZUSATZPROFILEANL"};
        // No template button is set, so OnChoose_3DVorlage is never wired up and ValidateData does
        // not ask for a template.
        t.idArt = 8, t.idFarbe = 10, t.idEinheit = 12;
        t.arten = {{L"ALU_ZUSATZARTIKEL", 14, 5, kZusatzFlags, &M::SetZusatzprofileChecked}};
        t.farbGruppen = {kAlleFarben};
        t.artGesperrt = true;
        // Marks the new profile as an article, both when the model is reset in Start and again in
        // UpdateModelData.
        t.artikel = true;
        t.kurzFehltCaption = L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN";
        return t;
    }();
    return t;
}

// A connector article: a profile of kind 7 from a 3D template of kind 9, colour-neutral.
const T_ALU_AnlegenTabelle& Verbinder() {
    static const T_ALU_AnlegenTabelle t = [] {
        T_ALU_AnlegenTabelle t{L"ALU_VERBINDERPROFIL_ANLEGEN", L"DLG_VERBINDERANL"};
        t.idVorlage = 7, t.idArt = 10, t.idFarbe = 12, t.idGewicht = 13, t.idEinheit = 15;
        t.arten = {{L"ALU_VERBINDER", 0, 7, {}, nullptr}};
        // With a single colour the box has only one possible value, 0, which UpdateModelData
        // writes to the model.
        t.farbGruppen = {{{0, L"TST_FARBNEUTRAL"}}};
        t.vorlagenArt = 9;
        t.farbeFuerVorlage = false;
        t.artGesperrt = true;
        return t;
    }();
    return t;
}

}  // namespace ALU_ProfilAnlegenTabellen

/*
 * Drives the general tab of a profile for two kinds of page, the assembly and the compound
 * component, which differ in a table of widget ids and bindings. The view observes the shared
 * model and shows its fields, the sketch picture and, for an assembly, the member list. Editing
 * the sketch runs from the button through the controller to the 3D editor; the result goes into
 * the view's template and, for an assembly, rebuilds the members in the model. SaveData writes the
 * profile, while RejectData resets the rebate codes and members and shows the fields again. Member
 * edits go to a dialog of their own, which saves by itself.
 */
#include "module/profiles/variants/ProfilAllgTab.h"
#include "platform/kit/TabSeite.h"
#include "platform/business/common/CodeTexts.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/kit/ProfilDialoge.h"
#include "module/profiles/variants/BaugruppeProfil.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Formats.h"
#include <climits>

using namespace ALU_Profil;
using M = T_Pac_Model_ALU_ProfAllg;
using View = T_ALU_ProfilAllgTabView;
using Ctrl = T_ALU_ProfilAllgTabCtrl;

namespace {

using V = T_Velmar_ProfilVariante;

// The numbers are widget ids of the assembly panel and hold for that panel alone: the active flag
// is 9 here but 6 on the compound component's. Most fields go through the model's getters and
// setters, the print text into the base variant.
std::vector<T_Binding<M>> FelderBaugruppe() {
    return {ALU_Bind::Text<M>(3, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKurzbez, &M::SetKurzbez, T_Velmar_ProfileAllg::F_Kurzbezeichnung)).ReadOnly(),
            ALU_Bind::Text<M>(5, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetBezeichnung, &M::SetBezeichnung, T_Velmar_ProfileAllg::F_Bezeichnung)),
            ALU_Bind::Check<M>(9, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)),
            ALU_Bind::Text<M>(12, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetOnline, &M::SetOnline, T_Velmar_ProfileAllg::F_Online)),
            ALU_Bind::Text<M>(14, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKennung, &M::SetKennung, T_Velmar_ProfileAllg::F_Kennung)),
            ALU_Bind::Number<M>(18, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetTypNr, &M::SetTypNr, T_Velmar_ProfileAllg::F_TypNr), T_TSTValidatorFactory::GetIntValidator(INT_MIN, INT_MAX)),
            ALU_Bind::PrintText<M>(21, ALU_FieldIn(&M::BasisVariante, V::F_DruckText))};
}

std::vector<T_Binding<M>> FelderVbKomponente() {
    return {ALU_Bind::Text<M>(3, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKurzbez, &M::SetKurzbez, T_Velmar_ProfileAllg::F_Kurzbezeichnung)).ReadOnly(),
            ALU_Bind::Text<M>(5, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetBezeichnung, &M::SetBezeichnung, T_Velmar_ProfileAllg::F_Bezeichnung)),
            ALU_Bind::Check<M>(6, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)),
            // The base variant's codes and print text stand for the profile's.
            ALU_Bind::Text<M>(12, ALU_FieldIn(&M::BasisVariante, V::F_Bestellcode)),
            ALU_Bind::Text<M>(14, ALU_FieldIn(&M::BasisVariante, V::F_EANcode)),
            ALU_Bind::PrintText<M>(16, ALU_FieldIn(&M::BasisVariante, V::F_DruckText))};
}

// The values are positional and follow the field order of the struct. A page without a member list
// has 0 for idListe and idBearbeiten, which the view and the controller test before they use them.
const T_ALU_ProfilAllgTabArt kBaugruppe{L"ALU_PROFILBAUGRUPPE_ALLGEMEIN", 7, 3, 10, 19, 8, 24, &FelderBaugruppe};
const T_ALU_ProfilAllgTabArt kVbKomponente{L"ALU_VERBUNDKOMPONENTE_ALLGEMEIN", 6, 3, 9, 10, 0, 0, &FelderVbKomponente};

// A code without a text has a null key and gives an empty cell.
T_LStringW Schluessel(const wchar_t* key) { return key ? Text(key) : T_LStringW(); }

// The sketch an assembly without one starts from names the members it has: confirmed as it
// came, the rebuild keeps them.
X_Blob SkizzeDerGlieder(const M& profil, int art, const T_LStringW& name) {
    T_ALU_Vorlage3D v;
    v.art = art;
    v.name = name;
    const T_Velmar_Baugruppen_ProfilListe& glieder = profil.GetListeBaugruppen();
    // Stops at kMaxGlieder; members beyond it do not get into the sketch.
    for (int i = 0; i < glieder.Count() && i < T_ALU_Vorlage3D::kMaxGlieder; ++i) {
        const T_Velmar_Baugruppen_Profil& g = *glieder.At(i);
        T_ALU_Vorlage3D::Glied e;
        int farbkz = 0, profilArt = 0;
        // The short name is written straight into the sketch entry; colour code and kind are
        // fetched only because the call returns all three.
        profil.GetProfilKurz_FarbkzNachKID(g.GetProfil(), e.profil, farbkz, profilArt);
        e.kennung = g.GetT3Kennung();
        e.breite = g.GetProfilbreite();
        e.einfuegepunkt = g.GetEinfuegepunkt();
        e.einstand = g.GetEinstandsmass();
        e.gedreht = g.GetGedreht() == 1;
        v.glieder.push_back(std::move(e));
    }
    const std::string json = v.ToJson();
    return X_Blob(json.begin(), json.end());
}

// The members the sketch cannot show the user are named before it opens: they stay as they are.
void ZeigeUngenannteGlieder(const M& profil, const X_Blob& skizze) {
    // The result holds positions in the member list, so the list must not change before the loop
    // below has read the names.
    const std::vector<int> ungenannt = profil.BaugruppenNichtInSkizze(skizze);
    if (ungenannt.empty()) return;
    T_LStringW namen;
    for (int i : ungenannt) {
        const T_Velmar_Baugruppen_Profil& g = *profil.GetListeBaugruppen().At(i);
        T_LStringW kurz;
        int farbkz = 0, art = 0;
        profil.GetProfilKurz_FarbkzNachKID(g.GetProfil(), kurz, farbkz, art);
        // The identifier tells members with the same profile apart: a name K1 with the identifier
        // A becomes "K1 (A)", and several entries are joined by commas.
        if (!g.GetT3Kennung().empty()) kurz += L" (" + g.GetT3Kennung() + L")";
        if (!namen.empty()) namen += L", ";
        namen += kurz;
    }
    T_MessageBox(L"ALU_SKIZZE_GLIEDER_UNGENANNT", L"ALU_3DVORLAGE", T_MessageBox::Information, T_MessageBox::Ok)
        .With(T_LStringW::Number(T_ALU_Vorlage3D::kMaxGlieder))
        .With(namen)
        .RunModal();
}

}  // namespace

// ---- agents

T_Pac_ALU_ProfilbaugruppeBearb::T_Pac_ALU_ProfilbaugruppeBearb(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_ProfilAllgTab(runMode, parent) {
    // The two agents differ only in the table they install.
    Installiere(kBaugruppe);
}
T_Pac_ALU_ProfilVbKomponenteBearb::T_Pac_ALU_ProfilVbKomponenteBearb(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_ProfilAllgTab(runMode, parent) {
    Installiere(kVbKomponente);
}

// ---- controller

Ctrl::T_ALU_ProfilAllgTabCtrl(T_Uc_ALU_ProfileAllg* uc, M* model, View* view, T_Pac_Basis* pac, const T_ALU_ProfilAllgTabArt& art)
    : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_tab(view), m_profil(model), m_art(art) {}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    // A page without a member list handles no command here, not even the save under another name.
    if (IsInValid() || !m_art.idListe) return;
    if (id == 1212) {
        ProfilSpeichernUnter();
        handled = true;
        return;
    }
    handled = m_tab->Glieder().DispatchCommand(id);
}

bool Ctrl::ValidateData() { return !IsInValid() && KurzbezFrei(*m_profil, *m_ucProfil, m_tab->GetOrgKurzbezeichnung()); }

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // The follow-up steps run only after a successful write; a failed one returns before them and
    // leaves the page as it is.
    int ohne = -1;
    if (!SchreibeAllgemein(*m_profil, ohne)) return false;
    NachAllgemeinSpeichern(*m_profil, *m_tab);
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    // A sketch edit changed the rebate codes and rebuilt the members in the model: both go back.
    m_profil->ResetFalzkzInnAus();
    m_profil->ResetBaugruppen();
    m_tab->ZeigeFelder();
    return true;
}

void Ctrl::OnEdit_3DVorlage() {
    if (IsInValid()) return;
    // A copy that stays as the editor's starting point. The edited sketch comes back in
    // param.vorlage, and the two are compared and passed on together further down.
    X_Blob vorlage = m_tab->GetT3TecBlob();
    // A profile without a template starts one.
    const bool ohne = vorlage.empty();
    // One made from an assembly's members holds them: it is new content, stored when confirmed.
    const bool leer = ohne && !m_art.idListe;
    // Uses the flag and not the blob, as the blob is filled from here on. An assembly starts from
    // its present members, a compound component from an empty template.
    if (ohne)
        vorlage = m_art.idListe ? SkizzeDerGlieder(*m_profil, m_art.vorlagenArt, m_tab->GetKurzbezeichnung())
                                : T_ALU_Vorlage3D::Leer(m_art.vorlagenArt, m_tab->GetKurzbezeichnung());
    ProfilImport3D param;
    param.Init();
    param.vorlagenArt = m_art.vorlagenArt;
    param.vorlage = vorlage;
    param.profilgruppe = m_profil->GibAktiveProfilgruppe_Bez();
    param.kurzbez = m_tab->GetKurzbezeichnung();
    // Only an assembly takes the rebate codes into the editor; a compound component names the
    // variant number 0 instead.
    if (m_art.idListe) {
        param.falzkzInn = m_profil->GetFalzkzInn();
        param.falzkzAus = m_profil->GetFalzkzAus();
    } else {
        param.variantenNummern = {0};
    }
    // Done after the sketch is settled, so one just built from the members is checked as well, and
    // before the editor opens, so the user knows beforehand which members it will not show.
    if (m_art.idListe) ZeigeUngenannteGlieder(*m_profil, vorlage);
    // The editor may change the rebate codes: what the page held is taken before it runs.
    m_tab->VorSkizze();
    // Copies, because the editor may write new codes into param; the comparison below needs the
    // values from before.
    const auto inn = param.falzkzInn;
    const auto aus = param.falzkzAus;
    // Nothing is taken over when the edit returns false: template, picture and members on the page
    // stay as they were.
    if (!m_profil->Edit3DVorlage(m_art.vorlagenArt, vorlage, false, &param)) return;
    // The template started so and confirmed as it opened: the profile stays without one.
    if (leer && param.vorlage == vorlage && param.falzkzInn == inn && param.falzkzAus == aus) return;
    m_tab->GetImport3D()->Set(param);
    // The outer Aendere brackets the new template and the rebuilt members as one change;
    // SetT3TecBlob opens another one inside it. The rebuild gets the old sketch as well as the new
    // one in param.
    m_tab->GetSkizze().Aendere([&] {
        m_tab->SetT3TecBlob(param.vorlage, BildNachSkizze(vorlage, param.bild, m_tab->GetT3PictureBlob()));
        if (m_art.idListe) m_tab->SetzeBaugruppen(param, vorlage);
    });
}

void Ctrl::Baugruppe_ProfilBearbeiten() { m_tab->Glieder().Bearbeiten(); }

void Ctrl::ProfilSpeichernUnter() {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    T_LStringW neu;
    // Without a registered dialog the command does nothing, yet DispatchCommand still reports it
    // as handled.
    if (dialog) dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// ---- view

View::T_ALU_ProfilAllgTabView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_ProfilAllgTabArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_art(art), m_bind(*this, [this] { return m_profil; }, art.felder()),
      m_glieder(*this, GliederArt()) {
    // Paired with the removal in the destructor; both allow for a page without a model.
    if (m_profil) m_profil->AddObserver(this);
}

T_ALU_ChildListArt<T_Velmar_Baugruppen_Profil> View::GliederArt() {
    using G = T_Velmar_Baugruppen_Profil;
    T_ALU_ChildListArt<G> art;
    art.listId = m_art.idListe;
    art.rows = [this] {
        // Bound at each request, so the list shows the model's members as they are then, also
        // after a sketch edit has rebuilt them.
        m_gliedZeilen.Bind(&m_profil->GetListeBaugruppen());
        return &m_gliedZeilen;
    };
    auto laenge = [](double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); };
    auto x = [](int v) { return v == 1 ? T_LStringW(L"X") : T_LStringW(); };
    // The member profile's short name, kind and colour code, as the model knows them.
    auto profil = [this](const G& g, int& farbkz, int& profilArt) {
        T_LStringW kurz;
        m_profil->GetProfilKurz_FarbkzNachKID(g.GetProfil(), kurz, farbkz, profilArt);
        return kurz;
    };
    art.columns = [profil, laenge, x] {
        // Scratch variables that each column's lambda copies, which is why those lambdas are
        // mutable. The kind and colour columns fetch the values for their row before they use
        // them; without that call they would show those of an earlier row.
        int f = 0, a = 0;
        return std::vector<T_ALU_ChildColumn<G>>{
            {L"TST_PROFILNUMMER", [=](const G& g) mutable { return profil(g, f, a); }, 150},
            {L"TST_PROFILART", [=](const G& g) mutable { profil(g, f, a); return GetProfilart(a); }, 150},
            {L"ALU_EINFUEGEBEZUGSPUNKT", [](const G& g) { return GetTextEinfgpunkt(g.GetEinfuegepunkt()); }, 150},
            {L"TST_EINSTANDSMASS", [=](const G& g) { return laenge(g.GetEinstandsmass()); }, 150, {}, true},
            {L"TST_PROFILBREITE", [=](const G& g) { return laenge(g.GetProfilbreite()); }, 150, {}, true},
            {L"ALU_FARBZUORDNUNG", [=](const G& g) mutable { profil(g, f, a); return GetTextFarbzuordnung(g.GetFarbzuordnung(), f); }, 150},
            {L"ALU_PROFILGEDREHT", [](const G& g) { return Text(g.GetGedreht() == 1 ? L"TST_JA" : L"TST_NEIN"); }, 50},
            {L"ALU_MASSGEB_VERBINDERKZ", [=](const G& g) { return x(g.GetMassgebVerbinderkz()); }, 50},
            {L"ALU_VERBINDERKZ_AUSWERTEN", [=](const G& g) { return x(g.GetVerbinderkzAuswerten()); }, 50},
            {L"ALU_PROFILDAEMMZONE", [=](const G& g) { return x(g.GetDaemmzone()); }, 50},
            {L"TST_PROFILKENNUNG", [](const G& g) { return GetTextProfilkennung(g.GetProfilkennung()); }, 150}};
    };
    // Members come from the sketch; the list only opens them. The member dialog is offered
    // whatever the access, as before: its save asks for it.
    art.commands = {0, 1202, 0, 0, 0, 0};
    art.dialogs.dialog = [this](T_ALU_Element<G>& g, T_ALU_RowArt) {
        // The member dialog takes a position, so the element is turned into its index in the
        // current list. Unlike the corner rows there is no Commit here: the dialog writes into the
        // model and saves the profile itself.
        T_Pac_ALU_Baugruppe_ProfilBearb dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac,
                                               g.IndexIn(m_profil->GetListeBaugruppen()));
        return dialog.Start();
    };
    art.dialogs.access = [] { return true; };
    return art;
}

View::~T_ALU_ProfilAllgTabView() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    if (auto* bild = Get<T_PictureViewer>(m_art.idBild)) bild->SetDrawOptions({0});
    // Only a page whose table names a list fails without one. For the compound component m_liste
    // stays null, which later code takes as the mark of that kind.
    if (m_art.idListe && !(m_liste = Get<T_ListView>(m_art.idListe))) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    m_bind.Attach();
    // State 1 is read-only, so the page starts locked until another state is set.
    SetPacWidgetAccessState(1);
    return true;
}

void View::CreatePacCommands() {
    if (m_art.idBearbeiten) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(m_art.idBearbeiten), 1202, false);
}

// The columns, the context menu and the double click are the member list's.
void View::CreateMenuAndToolBar() { m_glieder.Create(); }

void View::RegisterEvents() {
    Listen(m_art.idVorlage, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        // The controller is looked up at the click, not when the handler is registered.
        if (auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl())) ctrl->OnEdit_3DVorlage();
    });
}

void View::InitEnumData() {}

void View::LoadUserData() {
    if (m_liste) LoadListLayout(L"PROFILBAUGRUPPE", *m_liste);
}

void View::SaveUserData() {
    if (m_liste) SaveListLayout(L"PROFILBAUGRUPPE", *m_liste);
}

void View::SetPacWidgetAccessState(int state) {
    m_bind.SetAccessState(state);
    for (int id : {m_art.idBild, m_art.idVorlage})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
    // Without a 3D editor installed the sketch button has nothing to open.
    if (T_Widget* w = GetWidget(m_art.idVorlage)) w->SetEnabled(M::Hat3DEditor());
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_profil) return;
    // These two messages say that the fields have to be read again; any other one, or none,
    // refreshes just the list. The mark is kept until Refresh acts on it, so it is not lost while
    // the tab is hidden.
    if (msg && (msg->Find(L"180") || msg->Find(L"183"))) m_felderFaellig = true;
    Refresh();
}

void View::Refresh() {
    if (IsInValid()) return;
    // A hidden tab puts off its work. Marking the fields as due makes the next Refresh on the
    // visible tab read everything, whichever message was missed.
    if (ALU_TabVerdeckt(*this)) {
        m_felderFaellig = true;
        return;
    }
    // Fields not due are left alone, so input not yet saved survives a change that concerns only
    // the members.
    if (!m_felderFaellig) {
        ListeFuellen();
        return;
    }
    // Cleared before the fields are shown, so a message arriving during the filling can mark them
    // again.
    m_felderFaellig = false;
    ZeigeFelder();
}

void View::SetFocusOnPacWidget() {
    SetInitialFocus(m_art.idKurzbez);
}

void View::ZeigeFelder() {
    if (IsInValid()) return;
    // The order matters: the model's data is set first, then the bindings and the template read
    // it, and the picture is drawn from the template's blob. Gelesen comes last, so that later
    // changes are measured against what is now shown.
    m_profil->SetData();
    m_bind.Refresh();
    VorlageGezeigt(*m_profil);
    if (T_Widget* w = GetWidget(m_art.idVorlage)) w->SetEnabled(M::Hat3DEditor());
    ZeigeBild();
    ListeFuellen();
    m_skizze.Gelesen();
}

// Gives the state by which a sketch edit is recognised as a change: template, picture, rebate
// codes and members. Everything is copied, so the snapshot does not move with the model.
View::Skizze View::GehalteneSkizze() const {
    Skizze s{m_vorlage, m_bild, {}, {}, {}};
    if (!m_profil) return s;
    s.falzkzInn = m_profil->GetFalzkzInn();
    s.falzkzAus = m_profil->GetFalzkzAus();
    const auto& glieder = m_profil->GetListeBaugruppen();
    for (int i = 0; i < glieder.Count(); ++i) {
        // Works on a copy, as the lines below blank fields that the model's member has to keep.
        T_Velmar_Baugruppen_Profil g = *glieder.At(i);
        // Keys, owner and place are given at the write.
        g.SetID(T_ID());
        g.SetBaugruppe(T_ID());
        g.SetReihenfolge(0);
        for (auto& eck : g.GetEckVerb()) {
            eck.SetID(T_ID());
            eck.SetGlied(T_ID());
        }
        s.glieder.push_back(std::move(g));
    }
    return s;
}

void View::ZeigeBild() { ZeigeBildBlob(Get<T_PictureViewer>(m_art.idBild), m_bild); }

void View::UpdateModelData() {
    if (IsInValid()) return;
    // The fields go into the model first, then the template, so that a following save finds both
    // there.
    m_bind.UpdateModelData();
    VorlageInsModell(*m_profil);
}

void View::SetzeBaugruppen(const ProfilImport3D& param, const X_Blob& skizze) {
    if (!m_profil) return;
    // Rebuilds the members in the model, not on a draft, which is why RejectData has to reset
    // them.
    m_profil->SetzeBaugruppenAusVorlage(param, skizze);
    UpdateBaugruppen();
}

void View::UpdateBaugruppen() { ListeFuellen(); }

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    switch (id) {
    // Claimed but left disabled, since members come from the sketch and cannot be added by hand.
    case 1200: handled = true; break;
    case 1202:
        // A compound component has no member list and leaves the command to others.
        if (m_liste) m_glieder.UpdateCommand(id, handled, enabled);
        break;
    case 1214:
        // Answered only on the page without a member list, and enabled there while nothing has
        // been changed. With a list the command stays unhandled.
        handled = !m_liste;
        enabled = handled && !IsContentChanged();
        break;
    default: break;
    }
}

// Reads the widget, so it gives the name as shown on the page, and an empty one if the widget is
// missing.
T_LStringW View::GetKurzbezeichnung() const { return GetWidget(m_art.idKurzbez) ? GetWidget(m_art.idKurzbez)->GetText() : T_LStringW(); }

void View::SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild) {
    // The template and its picture are replaced together inside one tracked change. The viewer is
    // redrawn afterwards, because it reads the picture stored by that step.
    m_skizze.Aendere([&] { VorlageUebernehmen(vorlage, bild); });
    ZeigeBild();
}

T_LStringW View::GetProfilart(int art) {
    return Schluessel(ALU_CodeTexts::ProfilartKey(art));
}

T_LStringW View::GetTextEinfgpunkt(int punkt) { return Schluessel(ALU_CodeTexts::EinfuegepunktKey(punkt)); }

T_LStringW View::GetTextFarbzuordnung(int zuordnung, int farbkz) {
    // The text depends on the assignment and the profile's colour code together, so the caller has
    // to supply the code that belongs to this member's profile.
    return Schluessel(ALU_CodeTexts::BaugruppenFarbzuordnungKey(zuordnung, farbkz));
}

T_LStringW View::GetTextProfilkennung(int kennung) { return Schluessel(ALU_CodeTexts::ProfilkennungKey(kennung)); }

#include "module/profiles/variants/ProfilAllgTab.h"
#include "platform/kit/TabSeite.h"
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

// A text of the first variant (the base variant stands for the profile).
T_BindValue<M> Basis(T_LStringW (T_Velmar_ProfilVarianten::*get)() const, void (T_Velmar_ProfilVarianten::*set)(const T_LStringW&)) {
    return {[get](M& m) {
                const T_Velmar_ProfilVariante* b = m.GetListeProfilVarianten().GetBasis();
                return T_Value(b ? (b->*get)() : T_LStringW());
            },
            [set](M& m, const T_Value& v) {
                if (T_Velmar_ProfilVariante* b = m.GetListeProfilVarianten().GetBasis()) (b->*set)(ALU_Bind::As<T_LStringW>(v));
            }};
}

// The first variant's print text in the user's language; the other languages stay.
T_BindValue<M> Drucktext() {
    return {[](M& m) {
                const T_Velmar_ProfilVariante* b = m.GetListeProfilVarianten().GetBasis();
                return T_Value(b ? b->GetDrucktext().GetText(Sprache()) : T_LStringW());
            },
            [](M& m, const T_Value& v) {
                T_Velmar_ProfilVariante* b = m.GetListeProfilVarianten().GetBasis();
                if (!b) return;
                T_MultiLanguageRTFText text = b->GetDrucktext();
                text.SetText(Sprache(), ALU_Bind::As<T_LStringW>(v));
                b->SetDrucktext(text);
            }};
}

std::vector<T_Binding<M>> FelderBaugruppe() {
    return {ALU_Bind::Text<M>(3, ALU_GetSet(&M::GetKurzbez, &M::SetKurzbez)).ReadOnly(),
            ALU_Bind::Text<M>(5, ALU_GetSet(&M::GetBezeichnung, &M::SetBezeichnung)),
            ALU_Bind::Check<M>(9, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)),
            ALU_Bind::Text<M>(12, ALU_GetSet(&M::GetOnline, &M::SetOnline)),
            ALU_Bind::Text<M>(14, ALU_GetSet(&M::GetKennung, &M::SetKennung)),
            ALU_Bind::Number<M>(18, ALU_GetSet(&M::GetTypNr, &M::SetTypNr), T_TSTValidatorFactory::GetIntValidator(INT_MIN, INT_MAX)),
            ALU_Bind::Text<M>(21, Drucktext())};
}

std::vector<T_Binding<M>> FelderVbKomponente() {
    return {ALU_Bind::Text<M>(3, ALU_GetSet(&M::GetKurzbez, &M::SetKurzbez)).ReadOnly(),
            ALU_Bind::Text<M>(5, ALU_GetSet(&M::GetBezeichnung, &M::SetBezeichnung)),
            ALU_Bind::Check<M>(6, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)),
            ALU_Bind::Text<M>(12, Basis(&T_Velmar_ProfilVarianten::GetBestellcode, &T_Velmar_ProfilVarianten::SetBestellcode)),
            ALU_Bind::Text<M>(14, Basis(&T_Velmar_ProfilVarianten::GetEANcode, &T_Velmar_ProfilVarianten::SetEANcode)),
            ALU_Bind::Text<M>(16, Drucktext())};
}

const T_ALU_ProfilAllgTabArt kBaugruppe{L"ALU_PROFILBAUGRUPPE_ALLGEMEIN", 7, 3, 10, 19, 8, 24, &FelderBaugruppe};
const T_ALU_ProfilAllgTabArt kVbKomponente{L"ALU_VERBUNDKOMPONENTE_ALLGEMEIN", 6, 3, 9, 10, 0, 0, &FelderVbKomponente};

T_LStringW Schluessel(const wchar_t* key) { return key ? Text(key) : T_LStringW(); }

}  // namespace

// ---- agents

T_Pac_ALU_ProfilbaugruppeBearb::T_Pac_ALU_ProfilbaugruppeBearb(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_ProfilAllgTab(runMode, parent) {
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
    if (IsInValid() || !m_art.idListe) return;
    switch (id) {
    case 50042:
    case 1202: Baugruppe_ProfilBearbeiten(); handled = true; break;
    case 1212: ProfilSpeichernUnter(); handled = true; break;
    default: break;
    }
}

bool Ctrl::ValidateData() { return !IsInValid() && KurzbezFrei(*m_profil, *m_ucProfil, m_tab->GetOrgKurzbezeichnung()); }

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    int ohne = -1;
    if (!m_profil->UpdateProfilAllg(ohne)) {
        m_profil->ShowErrors();
        return false;
    }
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
    X_Blob vorlage = m_tab->GetT3TecBlob();
    // A profile without a template starts one.
    if (vorlage.empty()) vorlage = T_ALU_Vorlage3D::Leer(m_art.vorlagenArt, m_tab->GetKurzbezeichnung());
    ProfilImport3D param;
    param.Init();
    param.vorlagenArt = m_art.vorlagenArt;
    param.vorlage = vorlage;
    param.profilgruppe = m_profil->GibAktiveProfilgruppe_Bez();
    param.kurzbez = m_tab->GetKurzbezeichnung();
    if (m_art.idListe) {
        param.falzkzInn = m_profil->GetFalzkzInn();
        param.falzkzAus = m_profil->GetFalzkzAus();
    } else {
        param.variantenNummern = {0};
    }
    if (!m_profil->Edit3DVorlage(m_art.vorlagenArt, vorlage, false, &param)) return;
    m_tab->GetImport3D()->Set(param);
    m_tab->SetT3TecBlob(param.vorlage, param.bild);
    if (!m_art.idListe) return;
    m_tab->SetzeBaugruppen(param);
}

void Ctrl::Baugruppe_ProfilBearbeiten() {
    int index = -1;
    if (!m_tab->GibIndexForSelektItem(index)) return;
    T_Pac_ALU_Baugruppe_ProfilBearb dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, index);
    if (!dialog.Start()) return;
    m_tab->ListeFuellen();
    m_tab->SetzeSelektItem(index);
}

void Ctrl::ProfilSpeichernUnter() {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    T_LStringW neu;
    if (dialog) dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// ---- view

View::T_ALU_ProfilAllgTabView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_ProfilAllgTabArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_art(art), m_bind(*this, [this] { return m_profil; }, art.felder()) {
    if (m_profil) m_profil->AddObserver(this);
}

View::~T_ALU_ProfilAllgTabView() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    if (auto* bild = Get<T_PictureViewer>(m_art.idBild)) bild->SetDrawOptions({0});
    if (m_art.idListe && !(m_liste = Get<T_ListView>(m_art.idListe))) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    m_bind.Attach();
    SetPacWidgetAccessState(1);
    return true;
}

void View::CreatePacCommands() {
    if (m_art.idBearbeiten) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(m_art.idBearbeiten), 1202, false);
}

void View::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 1202);
    m_liste->SetContextMenu(std::move(menu));
}

void View::RegisterEvents() {
    Listen(m_art.idVorlage, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl())) ctrl->OnEdit_3DVorlage();
    });
    if (m_liste)
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) T_TSTCommandFactory::SendCommand(1202);
            e.SetProcessed();
        });
}

void View::InitEnumData() {
    if (IsInValid() || !m_liste) return;
    m_liste->SetColumns({{Text(L"TST_PROFILNUMMER"), 150}, {Text(L"TST_PROFILART"), 150}, {Text(L"ALU_EINFUEGEBEZUGSPUNKT"), 150},
                         {Text(L"TST_EINSTANDSMASS"), 150, true}, {Text(L"TST_PROFILBREITE"), 150, true},
                         {Text(L"ALU_FARBZUORDNUNG"), 150}, {Text(L"ALU_PROFILGEDREHT"), 50},
                         {Text(L"ALU_MASSGEB_VERBINDERKZ"), 50}, {Text(L"ALU_VERBINDERKZ_AUSWERTEN"), 50},
                         {Text(L"ALU_PROFILDAEMMZONE"), 50}, {Text(L"TST_PROFILKENNUNG"), 150}});
}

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
    if (msg && (msg->Find(L"180") || msg->Find(L"183"))) m_felderFaellig = true;
    Refresh();
}

void View::Refresh() {
    if (IsInValid()) return;
    if (ALU_TabVerdeckt(*this)) {
        m_felderFaellig = true;
        return;
    }
    if (!m_felderFaellig) {
        ListeFuellen();
        return;
    }
    m_felderFaellig = false;
    ZeigeFelder();
}

void View::SetFocusOnPacWidget() {
    SetInitialFocus(m_art.idKurzbez);
}

void View::ZeigeFelder() {
    if (IsInValid()) return;
    m_profil->SetData();
    m_bind.Refresh();
    VorlageGezeigt(*m_profil);
    if (T_Widget* w = GetWidget(m_art.idVorlage)) w->SetEnabled(M::Hat3DEditor());
    ZeigeBild();
    ListeFuellen();
}

void View::ZeigeBild() { ZeigeBildBlob(Get<T_PictureViewer>(m_art.idBild), m_bild); }

void View::UpdateModelData() {
    if (IsInValid()) return;
    m_bind.UpdateModelData();
    VorlageInsModell(*m_profil);
}

void View::ListeFuellen() {
    if (!m_liste) return;
    T_ListItemList rows;
    const T_Velmar_Baugruppen_ProfilListe& glieder = m_profil->GetListeBaugruppen();
    for (int i = 0; i < glieder.Count(); ++i) {
        const T_Velmar_Baugruppen_Profil& g = *glieder.At(i);
        T_LStringW kurz;
        int farbkz = 0, art = 0;
        m_profil->GetProfilKurz_FarbkzNachKID(g.GetProfil(), kurz, farbkz, art);
        auto x = [](int v) { return v == 1 ? T_LStringW(L"X") : T_LStringW(); };
        T_ListItem row({kurz, GetProfilart(art), GetTextEinfgpunkt(g.GetEinfuegepunkt()),
                        T_TSTFormatFactory::GetMass_DoubleFormat().Format(g.GetEinstandsmass()),
                        T_TSTFormatFactory::GetMass_DoubleFormat().Format(g.GetProfilbreite()),
                        GetTextFarbzuordnung(g.GetFarbzuordnung(), farbkz), Text(g.GetGedreht() == 1 ? L"TST_JA" : L"TST_NEIN"),
                        x(g.GetMassgebVerbinderkz()), x(g.GetVerbinderkzAuswerten()), x(g.GetDaemmzone()),
                        GetTextProfilkennung(g.GetProfilkennung())});
        row.data.value = i;
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
}

void View::SetzeBaugruppen(const ProfilImport3D& param) {
    if (!m_profil) return;
    m_profil->SetzeBaugruppenAusVorlage(param);
    UpdateBaugruppen();
}

void View::UpdateBaugruppen() {
    ListeFuellen();
    T_View_Basis::SetContentChanged(true);
}

bool View::GibIndexForSelektItem(int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = static_cast<int>(m_liste->GetRow(m_liste->GetFirstSelected()).data.value);
    return true;
}

void View::SetzeSelektItem(int index) {
    if (m_liste && index >= 0 && index < m_liste->GetRowCount()) m_liste->SetSelection({index});
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    switch (id) {
    case 1200: handled = true; break;
    case 1202:
        handled = m_liste != nullptr;
        enabled = handled && m_liste->IsEnabled() && m_liste->GetSelection().size() == 1;
        break;
    case 1214:
        handled = !m_liste;
        enabled = handled && !IsContentChanged();
        break;
    default: break;
    }
}

T_LStringW View::GetKurzbezeichnung() const { return GetWidget(m_art.idKurzbez) ? GetWidget(m_art.idKurzbez)->GetText() : T_LStringW(); }

void View::SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild) {
    VorlageUebernehmen(vorlage, bild);
    T_View_Basis::SetContentChanged(true);
    ZeigeBild();
}

T_LStringW View::GetProfilart(int art) {
    static const wchar_t* const keys[] = {L"TST_HAUPTPROFIL", L"TST_PROFILART_GLASLEISTE", L"ALU_DICHTUNGSPROFIL", L"ALU_PROFILBAUGRUPPE",
                                          L"TST_ZUSATZPROFIL", L"ALU_VERBUNDKOMPONENTE", L"ALU_VERBINDER", L"ROLL-ROLLLADENPROFIL"};
    return Schluessel(art >= 1 && art <= 8 ? keys[art - 1] : nullptr);
}

T_LStringW View::GetTextEinfgpunkt(int punkt) {
    return Schluessel(punkt == 0 ? L"ALU_ECKPUNKT_AUSSEN" : punkt == 1 ? L"ALU_ECKPUNKT_INNEN" : nullptr);
}

T_LStringW View::GetTextFarbzuordnung(int zuordnung, int farbkz) {
    bool einfarbig = farbkz == 2 || farbkz == 3 || farbkz == 5;
    switch (zuordnung) {
    case 0: return Schluessel(farbkz == 0 ? L"TST_FARBNEUTRAL" : nullptr);
    case 1: return Schluessel(einfarbig ? L"ALU_AUSSENFARBE" : nullptr);
    case 2: return Schluessel(einfarbig ? L"GRD_INNENFARBE" : nullptr);
    case 3: return Schluessel(farbkz == 1 ? L"ALU_AUßENPLUSINNENFARBE" : nullptr);
    case 4: return Schluessel(L"TST_FALZBEREICH");
    default: return {};
    }
}

T_LStringW View::GetTextProfilkennung(int kennung) {
    static const wchar_t* const keys[] = {L"TST_PROFILKENNUNG_GRUPPENPROFIL", L"TST_PROFILKENNUNG_SCHALENPROFIL",
                                          L"TST_PROFILKENNUNG_SONSTIGES"};
    return Schluessel(kennung >= 0 && kennung <= 2 ? keys[kennung] : nullptr);
}

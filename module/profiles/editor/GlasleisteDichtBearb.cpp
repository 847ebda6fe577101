#include "module/profiles/editor/GlasleisteDichtBearb.h"
#include "platform/kit/TabSeite.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include <climits>

using namespace ALU_Profil;
using Ctrl = T_Pac_Ctrl_ALU_GlasleisteDichtBearb;
using View = T_Pac_View_ALU_GlasleisteDichtBearb;

// ---- controller

bool Ctrl::ValidateData() {
    return !IsInValid() && ALU_Profil::KurzbezFrei(*m_modelProfil, *m_ucProfil, m_viewEinfach->GetOrgKurzbezeichnung());
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    if (!ALU_Profil::SchreibeAllgemein(*m_modelProfil, m_modelProfil->m_OptKalkAnzeige)) return false;
    if (m_modelProfil->GetProfilArt() == 7 && !m_modelProfil->UpdateProfilZulVw()) m_modelProfil->ShowErrors();
    ALU_Profil::NachAllgemeinSpeichern(*m_modelProfil, *m_viewEinfach);
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_viewEinfach->ZeigeFelder();
    return true;
}

// Also the page read again after a refused save: the fields as read.
bool Ctrl::RefreshData() {
    if (IsInValid() || !m_modelProfil->ReloadData()) return false;
    m_viewEinfach->ZeigeFelder();
    return true;
}

void Ctrl::OnEdit_3DVorlage(T_Event&) {
    if (IsInValid()) return;
    int art = 0;
    switch (m_modelProfil->GetAktiveProfilart()) {
    case 2: art = 3; break;
    case 3: art = 4; break;
    case 5: art = 5; break;
    case 7: art = 9; break;
    case 8: art = 10; break;
    default: return;
    }
    X_Blob vorlage = m_viewEinfach->GetT3TecBlob();
    if (vorlage.empty()) return;
    ProfilImport3D param;
    param.Init();
    param.vorlagenArt = art;
    param.vorlage = vorlage;
    param.profilgruppe = m_modelProfil->GibAktiveProfilgruppe_Bez();
    param.kurzbez = m_viewEinfach->GetKurzbezeichnung();
    if (!m_modelProfil->Edit3DVorlage(art, vorlage, false, &param)) return;
    m_viewEinfach->GetImport3D()->Set(param);
    m_viewEinfach->SetT3TecBlob(param.vorlage, BildNachSkizze(vorlage, param.bild, m_viewEinfach->GetT3PictureBlob()));
}

// ---- view

View::T_Pac_View_ALU_GlasleisteDichtBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modelProfil(model) {
    if (m_modelProfil) m_modelProfil->AddObserver(this);
    using M = T_Pac_Model_ALU_ProfAllg;
    using V = T_Velmar_ProfilVariante;
    auto keinArtikel = [](M& m) { return !m.GetZusatzprofil_Artikel(); };
    auto einheiten = [](M&) {
        T_ListItemList rows;
        rows.emplace_back(std::vector<T_LStringW>{T_TSTFormatFactory::GibMasseinheit_Meter()}, T_ListItemData{T_ID(), 0});
        rows.emplace_back(std::vector<T_LStringW>{T_TSTFormatFactory::GibMasseinheit_Stueck()}, T_ListItemData{T_ID(), 1});
        return rows;
    };
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_modelProfil; }, std::vector<T_Binding<M>>{
        // The short name is the base variant's and stays as it is here.
        ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKurzbez, &M::SetKurzbez, T_Velmar_ProfileAllg::F_Kurzbezeichnung)).ReadOnly(),
        ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetBezeichnung, &M::SetBezeichnung, T_Velmar_ProfileAllg::F_Bezeichnung)),
        ALU_Bind::Text<M>(ID_ONLINE, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetOnline, &M::SetOnline, T_Velmar_ProfileAllg::F_Online)),
        ALU_Bind::Text<M>(ID_KENNUNG, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKennung, &M::SetKennung, T_Velmar_ProfileAllg::F_Kennung)),
        ALU_Bind::Number<M>(ID_TYPNR, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetTypNr, &M::SetTypNr, T_Velmar_ProfileAllg::F_TypNr), T_TSTValidatorFactory::GetIntValidator(INT_MIN, INT_MAX)),
        ALU_Bind::Check<M>(ID_AKTIV, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)),
        ALU_Bind::Combo<M>(ID_OPTKALK, ALU_GetSet(&M::GetOptimierteKalkulation, &M::SetOptimierteKalkulation),
                           [](M& m) { return m.GetListeOptimiertKalkulation(); }, false),
        // An article has no weight class; only articles and connectors keep a quantity unit.
        ALU_Bind::Combo<M>(ID_GEWICHTSKLASSE, ALU_Field(&M::Allg, T_Velmar_ProfileAllg::F_Profilgewichtsklasse),
                           [](M& m) { return m.GetListeProfilgewichtsklasse(); }, true)
            .ShownWhen(keinArtikel),
        ALU_Bind::Combo<M>(ID_MENGENEINHEIT, ALU_GetSet(&M::GetMengeneinheit, &M::SetMengeneinheit), einheiten, false)
            .ShownWhen([this](M& m) { return m.GetZusatzprofil_Artikel() || IstVerbinder(); }),
        ALU_Bind::Label<M>(ID_LABEL_GEWICHTSKLASSE).ShownWhen(keinArtikel),
        ALU_Bind::Label<M>(ID_LABEL_MENGENEINHEIT).ShownWhen([this](M& m) { return m.GetZusatzprofil_Artikel() || IstVerbinder(); }),
        // The codes and the print text (in every language) are the base variant's.
        ALU_Bind::Text<M>(ID_BESTELLCODE, ALU_FieldIn(&M::BasisVariante, V::F_Bestellcode)),
        ALU_Bind::Text<M>(ID_EANCODE, ALU_FieldIn(&M::BasisVariante, V::F_EANcode)),
        ALU_Bind::PrintText<M>(ID_DRUCKTEXT, ALU_FieldIn(&M::BasisVariante, V::F_DruckText)),
        // The connector set is for connector profiles only.
        ALU_Bind::Check<M>(ID_VERBINDERSET, ALU_GetSet(&M::GetVerbinderSet, &M::SetVerbinderSet))
            .ShownWhen([this](M& m) { return !m.GetZusatzprofil_Artikel() && IstVerbinder(); }),
        // An article has no picture and no 3D template; the page shows and takes both itself.
        ALU_Bind::Access<M>(ID_BILD).ShownWhen(keinArtikel), ALU_Bind::Access<M>(ID_3DVORLAGE).ShownWhen(keinArtikel)});
}

View::~T_Pac_View_ALU_GlasleisteDichtBearb() {
    if (m_modelProfil) m_modelProfil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_EINFACHPROFIL_ALLGEMEIN")) return false;
    if (auto* bild = Get<T_PictureViewer>(ID_BILD)) bild->SetDrawOptions({0});
    if (!T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(1);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetReadOnly(true);
    SetFormatAndValidator();
    return true;
}

void View::SetFormatAndValidator() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    m_bind->Attach();
}

void View::CreateMenuAndToolBar() {
    auto menu = std::make_unique<T_PopupMenu>();
    for (int command : {1298, 1200, 1202, 1201, 1288, 1203, 1204}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, command);
    // Offered on no widget: the simple profiles have no variant list.
    m_contextMenu = std::move(menu);
}

void View::RegisterEvents() {
    Listen(ID_3DVORLAGE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl())) ctrl->OnEdit_3DVorlage(e);
    });
    Listen(ID_OPTKALK, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event& e) { OnChangeCheckBoxOptimierteKalkulation(e); });
    Listen(ID_VERBINDERSET, EVT_NOTIFY, EV_CHECKCHANGED, [this](T_Event& e) { OnChangeCheckBoxVerbinderSet(e); });
}

void View::InitEnumData() {
    if (IsInValid()) return;
}

void View::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modelProfil) return;
    if (msg && (msg->Find(L"180") || msg->Find(L"183"))) m_felderFaellig = true;
    if (!msg || msg->Find(L"180") || msg->Find(L"183")) Refresh();
}

void View::Refresh() {
    if (IsInValid() || !m_felderFaellig || ALU_TabVerdeckt(*this)) return;
    m_felderFaellig = false;
    ZeigeFelder();
}

void View::SetFocusOnPacWidget() {
    SetInitialFocus(ID_KURZBEZ);
}

void View::ZeigeFelder() {
    if (IsInValid()) return;
    m_modelProfil->SetData();
    m_modelProfil->m_OptKalkAnzeige = m_modelProfil->GetOptimierteKalkulation();
    m_bind->Refresh();
    VorlageGezeigt(*m_modelProfil);
    ZeigeBild();
    m_skizze.Gelesen();
}

void View::ZeigeBild() { ZeigeBildBlob(Get<T_PictureViewer>(ID_BILD), m_bild); }

void View::UpdateModelData() {
    if (IsInValid()) return;
    m_bind->UpdateModelData();
    VorlageInsModell(*m_modelProfil);
}

void View::UpdateCommand(int id, bool& handled, bool& enabled)  { UpdateCommandDatenseite(id, handled, enabled, false); }

void View::OnChangeCheckBoxOptimierteKalkulation(T_Event&) {
    if (!IstVerbinder()) return;
    auto* combo = Get<T_ComboBox>(ID_OPTKALK);
    auto* set = Get<T_CheckBox>(ID_VERBINDERSET);
    if (combo && set && combo->GetCurrent() >= 0 && combo->GetCurrentData() != 0 && set->IsChecked()) set->SetChecked(false);
}

void View::OnChangeCheckBoxVerbinderSet(T_Event&) {
    if (!IstVerbinder()) return;
    auto* combo = Get<T_ComboBox>(ID_OPTKALK);
    auto* set = Get<T_CheckBox>(ID_VERBINDERSET);
    if (combo && set && set->IsChecked() && combo->GetCurrent() >= 0 && combo->GetCurrentData() != 0) combo->SelectByData(0);
}

T_LStringW View::GetKurzbezeichnung() const { return EditText(Get<T_Edit>(ID_KURZBEZ)); }

void View::SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild) {
    m_skizze.Aendere([&] { VorlageUebernehmen(vorlage, bild); });
    ZeigeBild();
}

void View::EntferneSkizze() {
    m_skizze.Aendere([&] { m_bild.clear(); });
    if (auto* b = Get<T_PictureViewer>(ID_BILD)) b->SetPicture(T_LStringW());
}

void View::Bezeichnung_Aktualisieren() { SetzeEdit(Get<T_Edit>(ID_BEZEICHNUNG), m_modelProfil->GetBezeichnung()); }

T_Pac_Ctrl_ALU_GlasleisteDichtBearb::T_Pac_Ctrl_ALU_GlasleisteDichtBearb(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
    T_Pac_View_ALU_GlasleisteDichtBearb* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_viewEinfach(view), m_modelProfil(model) {}

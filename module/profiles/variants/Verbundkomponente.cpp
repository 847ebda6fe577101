#include "module/profiles/variants/Verbundkomponente.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/settings/Formats.h"

using namespace ALU_Profil;
using Ctrl = T_Pac_Ctrl_ALU_Verbundkomponente;
using View = T_Pac_View_ALU_Verbundkomponente;

namespace {
T_Pac_Model_ALU_ProfAllg* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}
T_ALU_KomponenteElement Komponente(T_Velmar_ProfilVariante* v) {
    T_Pac_Model_ALU_ProfAllg* model = Modell();
    if (!v || !model) return {};
    return T_ALU_KomponenteElement::InList(v->GetVbKomponenten(), model->GetIndexVerbundkomponent());
}
}  // namespace

T_Pac_ALU_Verbundkomponente::T_Pac_ALU_Verbundkomponente(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Velmar_ProfilVariante* variante)
    : T_ALU_TabAgent(runMode, parent), m_element(Komponente(variante)) {
    if (variante) Installiere();
}

T_Pac_ALU_Verbundkomponente::T_Pac_ALU_Verbundkomponente(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ALU_KomponenteElement& element)
    : T_ALU_TabAgent(runMode, parent), m_extern(&element) {
    Installiere();
}

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_Verbundkomponente(T_Uc_Basis* uc, T_Pac_Model_ALU_ProfAllg* model, View* view, T_Pac_ALU_Verbundkomponente* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_modelProfil(model), m_viewVk(view), m_agent(pac) {}

bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    if (m_viewVk->ValidateProfil()) return true;
    T_Error err;
    err.AddTailErrKey(L"TST_MSG_ZusatzprofilZuordnen");
    ShowErrors(err);
    return false;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    return m_viewVk->UpdateCheckModelData();
}

void Ctrl::OnButtonSelectProfil() {
    if (IsInValid()) return;
    bool ok;
    T_LStringW kurz, bez;
    T_ID id;
    {
        T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_VERBUNDKOMPONENTEN"), m_pac, 6, 0,
                                         T_ID(), T_ID(), T_LStringW(), false);
        const T_ID gehalten = m_viewVk->GetProfil();
        if (gehalten.IsValid())
            chooser.SetGehalten(gehalten);
        else
            chooser.SetGehaltenKeine();
        ok = chooser.Start();
        if (ok) {
            kurz = chooser.GetNewKurzbez();
            bez = chooser.GetNewBezeichnung();
            id = chooser.GetSelectID();
        }
    }
    // The profile it held coming back changes nothing: the position stays as set.
    if (ok && id != m_viewVk->GetProfil()) m_viewVk->SetzeChooseButton(kurz, bez, id);
}

// ---- view

View::T_Pac_View_ALU_Verbundkomponente(T_Pac_ALU_Verbundkomponente* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_agent(pac), m_modelProfil(model) {}

bool View::Create() { return m_base && LoadPanel(L"ALU_HAUPTPROFIL_VERBUNDKOMPONENTE") && T_ALU_ViewBasis::Create(); }

void View::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) c->OnButtonSelectProfil();
    });
}

void View::Refresh() {
    if (m_gezeigt || !m_modelProfil) return;
    m_gezeigt = true;
    const T_Velmar_VerbundKomponente* k = m_agent->Element().Get();
    if (!k) {
        m_profil = T_ID();
        return;
    }
    m_profil = k->GetKomponente();
    T_LStringW kurz, bez;
    int farbkz = 0;
    m_modelProfil->GibProfilBezeichFarbkz(m_profil, kurz, bez, farbkz);
    InitLage(farbkz);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    SetzeEdit(Get<T_Edit>(ID_BEZEICHNUNG), bez);
    if (auto* c = Get<T_ComboBox>(ID_LAGE)) c->SelectByData(k->GetLage());
}

void View::SetzeChooseButton(T_LStringW kurzbez, const T_LStringW& bezeichnung, const T_ID& id) {
    m_profil = id;
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurzbez);
    SetzeEdit(Get<T_Edit>(ID_BEZEICHNUNG), bezeichnung);
    T_LStringW k, b;
    int farbkz = 0;
    m_modelProfil->GibProfilBezeichFarbkz(id, k, b, farbkz);
    InitLage(farbkz);
}

bool View::InitLage(int farbkennzeichen) {
    auto* c = Get<T_ComboBox>(ID_LAGE);
    if (!c) return false;
    c->Clear();
    const std::vector<int> lagen = farbkennzeichen != 0 ? std::vector<int>{0, 1} : std::vector<int>{2};
    for (int lage : lagen) c->AddEntry(T_TSTFormatFactory::GibTextfuerZuordnung(lage), lage);
    c->SetCurrent(0);
    return true;
}

bool View::UpdateCheckModelData() {
    T_ALU_KomponenteElement& e = m_agent->Element();
    e.Draft().SetKomponente(m_profil);
    auto* c = Get<T_ComboBox>(ID_LAGE);
    e.Draft().SetLage(c && c->GetCurrent() >= 0 ? static_cast<int>(c->GetCurrentData()) : 0);
    if (e.IsNew() && e.Draft().GetID().IsNull()) e.Draft().SetID(T_KidFactory::GetNewKid());
    return e.Commit() != nullptr;
}

void View::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_PROFIL)) w->SetFocus();
}

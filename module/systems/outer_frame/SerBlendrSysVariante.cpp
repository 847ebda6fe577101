#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using View = T_Pac_View_ALU_SerBlendrSysVariante;
using Ctrl = T_Pac_Ctrl_ALU_SerBlendrSysVariante;
using M = T_Pac_Model_ALU_SerBlendrahmenSystem;
using ALU_BlendrahmenWahl::Text;

namespace {
T_LStringW Sprache() { return TGetSettings().GetLanguage(); }
const wchar_t* KantenText(int code) {
    switch (code) {
    case 1: return L"TST_OBEN";
    case 2: return L"TST_UNTEN";
    case 3: return L"TST_LINKS";
    case 4: return L"TST_RECHTS";
    default: return nullptr;
    }
}
const wchar_t* PfostenText(int code) { return code == 1 ? L"TST_PFOSTEN" : code == 2 ? L"TST_RIEGEL" : nullptr; }
T_LStringW Breite(double b) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(b); }

// Whether a profile's usages permit it at an edge (outer-frame profile or doubling), by the
// edge's code.
bool Erlaubt(const T_VelmarBO_ProfZulVw* zul, int code, bool aufdopplung) {
    if (!zul) return false;
    const T_Velmar_ProfZulVw& z = zul->GetRecord();
    switch (code) {
    case 1: return (aufdopplung ? z.GetAufdoppo() : z.GetBlendrahmeno()) == 1;
    case 2: return (aufdopplung ? z.GetAufdoppu() : z.GetBlendrahmenu()) == 1;
    case 3: return (aufdopplung ? z.GetAufdoppl() : z.GetBlendrahmenl()) == 1;
    case 4: return (aufdopplung ? z.GetAufdoppr() : z.GetBlendrahmenr()) == 1;
    default: return false;
    }
}
}  // namespace

namespace ALU_BlendrahmenWahl {
T_LStringW Text(const wchar_t* key) { return key ? TGetResource().GetText(key) : T_LStringW(); }
}  // namespace ALU_BlendrahmenWahl

// ---- rows shared with the take-over source

namespace ALU_RahmenZeilen {
std::vector<T_ListView::Column> PfostenSpalten() {
    return {{Text(L"TST_LAGE"), 150}, {Text(L"TST_PROFILNUMMER"), 150}, {Text(L"TST_BEZEICHNUNG"), 150}, {Text(L"TST_BREITE"), 150}};
}
std::vector<T_ListView::Column> KantenSpalten() {
    auto cols = PfostenSpalten();
    for (const wchar_t* k : {L"TST_VERBINDUNGLU", L"TST_VERBINDUNGRO", L"TST_AUFDOPPLUNGEN"}) cols.push_back({Text(k), 150});
    return cols;
}
T_ListItemList Kanten(M& m, const T_Velmar_RahmenVariante& v) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& l : v.GetRahmenLagen()) {
        T_LStringW kurz, bez;
        m.GibBezeichnungenProfileAllg(l.GetProfil(), kurz, bez);
        T_ListItem row({Text(KantenText(l.GetLage())), kurz, bez, l.GetProfil().IsValid() ? Breite(m.GibBreiteProfileAllg(l.GetProfil())) : T_LStringW(),
                        l.GetVerbindungLU(), l.GetVerbindungRO(), Text(l.GetAufdopplungen().empty() ? L"TST_NEIN" : L"TST_JA")});
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    return rows;
}
T_ListItemList Pfosten(M& m, const T_Velmar_RahmenVariante& v) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& p : v.GetPfostenRiegel()) {
        T_LStringW kurz, bez;
        m.GibBezeichnungenProfileAllg(p.GetProfil(), kurz, bez);
        T_ListItem row({Text(PfostenText(p.GetLage())), kurz, bez, p.GetProfil().IsValid() ? Breite(m.GibBreiteProfileAllg(p.GetProfil())) : T_LStringW()});
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace ALU_RahmenZeilen

// ---- agent

T_Pac_ALU_SerBlendrSysVariante::T_Pac_ALU_SerBlendrSysVariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplikat)
    : T_ALU_Agent(runMode, parent) {
    Installiere(duplikat);
}

T_LStringW T_Pac_ALU_SerBlendrSysVariante::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

// ---- view

View::T_Pac_View_ALU_SerBlendrSysVariante(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_duplikat(duplikat) {
    if (m_modell) {
        m_modell->AddObserver(this);
        if (auto* v = m_modell->GetAktuelleRahmenVariante()) m_key = v->GetID();
    }
}

View::~T_Pac_View_ALU_SerBlendrSysVariante() {
    if (m_modell) m_modell->RemoveObserver(this);
}

T_Velmar_RahmenVariante* View::Variante() const {
    if (!m_modell) return nullptr;
    auto& liste = m_modell->GetRahmenVariantenListe();
    return liste.pElement(liste.IndexOf(m_key));
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSTEM_RAHMENVARIANTE")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    if (!Get<T_ListView>(ID_RAHMEN) || !Get<T_ListView>(ID_PFOSTEN)) return false;
    Get<T_ListView>(ID_RAHMEN)->SetMultiSelect(true);
    Get<T_ListView>(ID_PFOSTEN)->SetMultiSelect(true);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    struct { int button, command; } knoepfe[] = {{8, 1951}, {9, 1952}, {16, 1943}, {7, 1944}, {18, 1945}, {19, 1946}};
    for (auto k : knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(k.button), k.command, false);
    auto rahmen = std::make_unique<T_PopupMenu>();
    for (int id : {1951, 1952, 1943}) T_TSTCommandFactory::AddCommandToPopupmenu(*rahmen, id);
    Get<T_ListView>(ID_RAHMEN)->SetContextMenu(std::move(rahmen));
    auto pfosten = std::make_unique<T_PopupMenu>();
    for (int id : {1944, 1945, 1946}) T_TSTCommandFactory::AddCommandToPopupmenu(*pfosten, id);
    Get<T_ListView>(ID_PFOSTEN)->SetContextMenu(std::move(pfosten));
    return true;
}

void View::RegisterEvents() {
    for (auto [liste, befehl] : {std::pair{int(ID_RAHMEN), 1951}, std::pair{int(ID_PFOSTEN), 1944}}) {
        const int cmd = befehl;
        Listen(liste, EVT_NOTIFY, EVC_LIST, [cmd](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            T_TSTCommandFactory::SendCommand(cmd);
        });
    }
}

void View::InitEnumData() {
    if (auto* l = Get<T_ListView>(ID_RAHMEN)) l->SetColumns(ALU_RahmenZeilen::KantenSpalten());
    if (auto* l = Get<T_ListView>(ID_PFOSTEN)) l->SetColumns(ALU_RahmenZeilen::PfostenSpalten());
}

void View::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_modell) Redraw(false);
}

void View::Refresh() {
    if (!m_erstesRefresh || !m_modell) return;
    m_erstesRefresh = false;
    T_Velmar_RahmenVariante* v = Variante();
    if (!v) return;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) {
        e->SetText(v->GetKurzBez());
        if (!m_modell->m_bNeueVariante && !m_duplikat) e->SetReadOnly(true);
    }
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(v->GetBezeichnung());
    if (auto* e = Get<T_Edit>(ID_DRUCKTEXT)) e->SetText(v->GetDrucktext().GetText(Sprache()));
    ListeFuellen_Rahmen();
    ListeFuellen_Pfosten();
    SetContentChanged(false);
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(m_modell && m_modell->m_bNeueVariante ? int(ID_KURZBEZ) : int(ID_BEZEICHNUNG))) e->SetFocus();
}

void View::LoadUserData() {
    LoadDialogPlacement(L"DLG_BLDVARIANTE");
    if (auto* l = Get<T_ListView>(ID_RAHMEN); l && LoadListLayout(L"BLDVARRAHMEN", *l))
        if (auto* p = Get<T_ListView>(ID_PFOSTEN)) LoadListLayout(L"BLDVARPFOSTEN", *p);
}

void View::SaveUserData() {
    SaveDialogPlacement(L"DLG_BLDVARIANTE");
    if (auto* l = Get<T_ListView>(ID_RAHMEN)) SaveListLayout(L"BLDVARRAHMEN", *l);
    if (auto* p = Get<T_ListView>(ID_PFOSTEN)) SaveListLayout(L"BLDVARPFOSTEN", *p);
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    auto facts = [this](int liste, int& n) {
        auto* l = Get<T_ListView>(liste);
        n = l ? static_cast<int>(l->GetSelection().size()) : 0;
        return l && l->HasFocus();
    };
    int n = 0;
    switch (id) {
    case 1951: handled = true; enabled = facts(ID_RAHMEN, n) && n == 1; break;
    case 1952:
    case 1943: handled = true; enabled = facts(ID_RAHMEN, n) && n >= 1; break;
    case 1944: handled = true; enabled = facts(ID_PFOSTEN, n) && n == 1; break;
    case 1945:
    case 1946: handled = true; enabled = facts(ID_PFOSTEN, n) && n >= 1; break;
    default: break;
    }
}

T_LStringW View::GetKurzBezeichnung() const {
    auto* e = Get<T_Edit>(ID_KURZBEZ);
    return e ? e->GetText() : T_LStringW();
}

bool View::GibIndexForSelektItem_Rahmen(int& index) const {
    auto* l = Get<T_ListView>(ID_RAHMEN);
    if (!l || l->GetSelection().size() != 1) return false;
    index = static_cast<int>(l->GetRow(l->GetFirstSelected()).data.value);
    return true;
}

bool View::GibIndexForSelektItem_PfoRiegel(int& index) const {
    auto* l = Get<T_ListView>(ID_PFOSTEN);
    if (!l || l->GetSelection().size() != 1) return false;
    index = static_cast<int>(l->GetRow(l->GetFirstSelected()).data.value);
    return true;
}

void View::GibSelektItemListe_Rahmen(T_ListItemList& rows) const {
    rows.clear();
    if (auto* l = Get<T_ListView>(ID_RAHMEN))
        for (int r : l->GetSelection()) rows.push_back(l->GetRow(r));
}

bool View::FokusOnPfostenListe() const {
    auto* l = Get<T_ListView>(ID_PFOSTEN);
    return l && l->HasFocus();
}

void View::ListeFuellen_Rahmen() {
    auto* l = Get<T_ListView>(ID_RAHMEN);
    T_Velmar_RahmenVariante* v = Variante();
    if (!l || !v) return;
    const auto sel = l->GetSelection();
    l->SetRows(ALU_RahmenZeilen::Kanten(*m_modell, *v));
    l->SetSelection(sel);
}

void View::ListeFuellen_Pfosten() {
    auto* l = Get<T_ListView>(ID_PFOSTEN);
    T_Velmar_RahmenVariante* v = Variante();
    if (!l || !v) return;
    const auto sel = l->GetSelection();
    l->SetRows(ALU_RahmenZeilen::Pfosten(*m_modell, *v));
    l->SetSelection(sel);
}

void View::Rahmen_Leersetzen() {
    auto* l = Get<T_ListView>(ID_RAHMEN);
    T_Velmar_RahmenVariante* v = Variante();
    if (!l || !v || l->GetSelection().empty()) return;
    for (int r : l->GetSelection()) {
        const auto i = static_cast<size_t>(l->GetRow(r).data.value);
        if (i < v->GetRahmenLagen().size()) v->GetRahmenLagen()[i].LeerSetzen();
    }
    ListeFuellen_Rahmen();
}

void View::Pfosten_Leersetzen() {
    auto* l = Get<T_ListView>(ID_PFOSTEN);
    T_Velmar_RahmenVariante* v = Variante();
    if (!l || !v || l->GetSelection().empty()) return;
    for (int r : l->GetSelection()) {
        const auto i = static_cast<size_t>(l->GetRow(r).data.value);
        if (i < v->GetPfostenRiegel().size()) v->GetPfostenRiegel()[i].LeerSetzen();
    }
    ListeFuellen_Pfosten();
}

void View::Rahmen_Overtake() {
    T_Velmar_RahmenVariante* v = Variante();
    auto* l = Get<T_ListView>(ID_RAHMEN);
    const int q = m_modell ? m_modell->GetIndexOvertakeRahmen() : -1;
    if (!v || !l || q < 0 || q > 3) return;
    const T_Velmar_RahmenLage quelle = v->GetRahmenLagen()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    for (int r : l->GetSelection()) {
        const auto i = static_cast<size_t>(l->GetRow(r).data.value);
        if (i >= v->GetRahmenLagen().size()) continue;
        T_Velmar_RahmenLage& ziel = v->GetRahmenLagen()[i];
        // An edge that does not permit the profile stays as it is.
        if (!Erlaubt(zul, ziel.GetLage(), false)) continue;
        ziel.UebernimmInhalt(quelle);
        auto& dopp = ziel.GetAufdopplungen();
        for (int d = static_cast<int>(dopp.size()) - 1; d >= 0; --d) {
            const T_VelmarBO_ProfZulVw* dz = m_modell->GibZulVerwendungenFuerProfil(dopp[static_cast<size_t>(d)].GetProfil());
            if (dz && !Erlaubt(dz, ziel.GetLage(), true)) dopp.RemoveAt(dopp.GetListPos(d));
        }
    }
    ListeFuellen_Rahmen();
}

void View::PfostenRiegel_Overtake() {
    T_Velmar_RahmenVariante* v = Variante();
    auto* l = Get<T_ListView>(ID_PFOSTEN);
    const int q = m_modell ? m_modell->GetIndexOvertakeRahmen() : -1;
    if (!v || !l || q < 0 || q > 1) return;
    const T_Velmar_PfostenRiegel quelle = v->GetPfostenRiegel()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    for (int r : l->GetSelection()) {
        const auto i = static_cast<size_t>(l->GetRow(r).data.value);
        if (i >= v->GetPfostenRiegel().size()) continue;
        T_Velmar_PfostenRiegel& ziel = v->GetPfostenRiegel()[i];
        const bool erlaubt = zul && (ziel.GetLage() == 1 ? zul->GetRecord().GetPfosten() == 1 : ziel.GetLage() == 2 && zul->GetRecord().GetRiegel() == 1);
        // A position that does not permit the profile keeps its own, as an edge does; it takes
        // nothing then.
        if (!erlaubt) continue;
        ziel.UebernimmInhalt(quelle);
    }
    ListeFuellen_Pfosten();
}

bool View::UpdateCheckModelData() {
    T_Velmar_RahmenVariante* v = Variante();
    auto* kurz = Get<T_Edit>(ID_KURZBEZ);
    auto* bez = Get<T_Edit>(ID_BEZEICHNUNG);
    auto* druck = Get<T_Edit>(ID_DRUCKTEXT);
    if (!v || !kurz || !bez || !druck) return false;
    v->SetKurzBez(kurz->GetText().Trimmed());
    v->SetBezeichnung(bez->GetText());
    if (m_modell->GetRahmenVariantenListe().IndexOf(v->GetID()) == 0) m_modell->SetBezeichnung_Allg(bez->GetText());
    T_MultiLanguageRTFText text = v->GetDrucktext();
    text.SetText(Sprache(), druck->GetText());
    v->SetDrucktext(text);
    return true;
}

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_SerBlendrSysVariante(T_Uc_ALU_SerBlendrahmenSystem* uc, M* m, View* v, T_Pac_Basis* pac)
    : T_ALU_Ctrl(uc, m, v, pac), m_sicht(v) {
    if (m) {
        auto& liste = m->GetRahmenVariantenListe();
        m_element = T_ALU_Element<T_Velmar_RahmenVariante>::InPart(liste, m->GetIndexBldVariante());
    }
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1951: RahmenLage_Bearbeiten(); break;
    case 1952: RahmenLage_LeerSetzen(); break;
    case 1943: Uebernehmen_Rahmen(); break;
    case 1944: PfostenRiegelLage_Bearbeiten(); break;
    case 1945: PfostenLage_LeerSetzen(); break;
    case 1946: Uebernehmen_Pfosten(); break;
    case 50040: DispatchCommand(m_sicht->FokusOnPfostenListe() ? 1945 : 1952, handled, false); break;
    case 50042: DispatchCommand(m_sicht->FokusOnPfostenListe() ? 1944 : 1951, handled, false); break;
    default: handled = false;
    }
}

void Ctrl::RahmenLage_Bearbeiten() {
    int i = -1;
    if (IsInValid() || !m_sicht->GibIndexForSelektItem_Rahmen(i)) return;
    m_modell->SetIndexBldVariante(m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
    m_modell->SetIndexRahmenLage(i);
    static const wchar_t* const keys[] = {L"GRD_BLENDRAHMEN_OBEN", L"GRD_BLENDRAHMEN_UNTEN", L"GRD_BLENDRAHMEN_LINKS", L"GRD_BLENDRAHMEN_RECHTS"};
    T_Pac_ALU_BlendrSysLageRahmen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(i >= 0 && i < 4 ? keys[i] : L""), m_pac);
    if (dlg.Start()) m_sicht->ListeFuellen_Rahmen();
}

void Ctrl::PfostenRiegelLage_Bearbeiten() {
    int i = -1;
    if (IsInValid() || !m_sicht->GibIndexForSelektItem_PfoRiegel(i)) return;
    m_modell->SetIndexBldVariante(m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
    m_modell->SetIndexRahmenLage(i);
    T_Pac_ALU_BlendrSysLagePfoRieg dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(i == 0 ? L"TST_PFOSTEN" : i == 1 ? L"TST_RIEGEL" : L""),
                                       m_pac);
    if (dlg.Start()) m_sicht->ListeFuellen_Pfosten();
}

bool Ctrl::RahmenLage_LeerSetzen() {
    if (IsInValid()) return false;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return false;
    m_sicht->Rahmen_Leersetzen();
    return true;
}

bool Ctrl::PfostenLage_LeerSetzen() {
    if (IsInValid()) return false;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return false;
    m_sicht->Pfosten_Leersetzen();
    return true;
}

bool Ctrl::Uebernahme(bool rahmen) {
    if (IsInValid()) return false;
    m_modell->SetIndexBldVariante(m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
    m_modell->SetIndexOvertakeRahmen(-1);
    T_Pac_ALU_BldsysRahmenOver dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_LEER"), m_pac, rahmen);
    if (!dlg.Start()) return false;
    if (rahmen) m_sicht->Rahmen_Overtake();
    else m_sicht->PfostenRiegel_Overtake();
    return true;
}

bool Ctrl::Uebernehmen_Rahmen() { return Uebernahme(true); }
bool Ctrl::Uebernehmen_Pfosten() { return Uebernahme(false); }

bool Ctrl::ValidateData() {
    return !IsInValid() &&
           ALU_VariantenSeite::PruefeKurzbez(*m_modell, m_sicht->GetKurzBezeichnung(), m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // Nothing the fields could not deliver is stored, nor reported as stored.
    if (!m_sicht->UpdateCheckModelData()) return false;
    const int index = m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key());
    if (!m_modell->UpdateRahmenVariante(index)) {
        m_modell->ShowErrors();
        return false;
    }
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_element.Restore();
    return true;
}

// ---- take-over source

T_Pac_ALU_BldsysRahmenOver::T_Pac_ALU_BldsysRahmenOver(T_PacRunMode* runMode, T_Pac_Basis* parent, bool rahmen) : T_ALU_Agent(runMode, parent) {
    Installiere(rahmen);
}

T_LStringW T_Pac_ALU_BldsysRahmenOver::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

namespace {
T_ALU_QuellePositionArt RahmenOverArt(M* m, bool rahmen) {
    return {rahmen ? L"DLG_BLDRAHMEN_OVER" : L"DLG_BLDPFOSTEN_OVER", rahmen ? L"BLDRAHMEN_OVER" : L"BLDPFOSTEN_OVER",
            rahmen ? &ALU_RahmenZeilen::KantenSpalten : &ALU_RahmenZeilen::PfostenSpalten,
            [m, rahmen] {
                auto* v = m ? m->GetAktuelleRahmenVariante() : nullptr;
                if (!v) return T_ListItemList();
                return rahmen ? ALU_RahmenZeilen::Kanten(*m, *v) : ALU_RahmenZeilen::Pfosten(*m, *v);
            },
            [m](int i) {
                if (m) m->SetIndexOvertakeRahmen(i);
            }};
}
}  // namespace

T_Pac_View_ALU_BldsysRahmenOver::T_Pac_View_ALU_BldsysRahmenOver(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool rahmen)
    : T_ALU_QuellePositionView(pac, model, base, RahmenOverArt(model, rahmen)) {}

bool T_Pac_Ctrl_ALU_BldsysRahmenOver::RejectData() {
    if (IsInValid()) return false;
    m_view->Refresh();
    return true;
}

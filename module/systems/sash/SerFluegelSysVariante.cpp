#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using View = T_Pac_View_ALU_SerFluegelSysVariante;
using Ctrl = T_Pac_Ctrl_ALU_SerFluegelSysVariante;
using M = T_ALU_FlgModel;
using V = T_ALU_FluegelrahmenVariante;

namespace {
T_LStringW Text(const wchar_t* key) { return key ? TGetResource().GetText(key) : T_LStringW(); }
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
T_LStringW Breite(M& m, const T_ID& p) { return p.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m.GibBreiteProfileAllg(p)) : T_LStringW(); }

// Whether a profile's usages permit it at an edge (1 top, 2 bottom, 3 left, 4 right): as a sash
// profile or a sash insert, as an outer-frame profile or a frame insert.
enum Verwendung { Fluegelprofil, Fluegeleinleger, Rahmenprofil, Rahmeneinleger, Fluegel2profil };
bool Erlaubt(const T_VelmarBO_ProfZulVw* zul, int e, Verwendung v) {
    if (!zul || e < 1 || e > 4) return false;
    const T_Velmar_ProfZulVw& z = zul->GetRecord();
    int32_t f[4] = {0, 0, 0, 0};  // top, bottom, left, right
    switch (v) {
    case Fluegelprofil: f[0] = z.GetFluegel1o(); f[1] = z.GetFluegel1u(); f[2] = z.GetFluegel1l(); f[3] = z.GetFluegel1r(); break;
    case Fluegeleinleger: f[0] = z.GetFlgEinlo(); f[1] = z.GetFlgEinlu(); f[2] = z.GetFlgEinll(); f[3] = z.GetFlgEinlr(); break;
    case Rahmenprofil: f[0] = z.GetBlendrahmeno(); f[1] = z.GetBlendrahmenu(); f[2] = z.GetBlendrahmenl(); f[3] = z.GetBlendrahmenr(); break;
    case Fluegel2profil: f[0] = z.GetFluegel2o(); f[1] = z.GetFluegel2u(); f[2] = z.GetFluegel2l(); f[3] = z.GetFluegel2r(); break;
    case Rahmeneinleger: f[0] = z.GetBldEinlegero(); f[1] = z.GetBldEinlegeru(); f[2] = z.GetBldEinlegerl(); f[3] = z.GetBldEinlegerr(); break;
    }
    return f[e - 1] == 1;
}

bool Gefragt() {
    return T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() == T_MessageBox::ResYes;
}
}  // namespace

// ---- rows shared with the take-over source

namespace ALU_FlgZeilen {
std::vector<T_ListView::Column> EinlegerSpalten() {
    return {{Text(L"TST_LAGE"), 150}, {Text(L"TST_PROFILNUMMER"), 150}, {Text(L"TST_BEZEICHNUNG"), 150}, {Text(L"TST_BREITE"), 150}};
}
std::vector<T_ListView::Column> RahmenSpalten(const wchar_t* letzte) {
    auto cols = EinlegerSpalten();
    for (const wchar_t* k : {L"TST_VERBINDUNGLU", L"TST_VERBINDUNGRO", letzte}) cols.push_back({Text(k), 150});
    return cols;
}
T_ListItemList Rahmen(M& m, const V& v) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& l : v.GetRahmenLagen()) {
        T_LStringW kurz, bez;
        m.GibBezeichnungenProfileAllg(l.GetProfil(), kurz, bez);
        T_ListItem row({Text(KantenText(l.GetLage())), kurz, bez, Breite(m, l.GetProfil()), l.GetVerbindungLU_Innen(), l.GetVerbindungRO_Innen(),
                        Text(l.GetEinleger().empty() ? L"TST_NEIN" : L"TST_JA")});
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    return rows;
}
// eigenes: the position's own frame profile (the take-over source), else the profile of its
// first insert row (the variant dialog).
T_ListItemList Einleger(M& m, const V& v, bool eigenes) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& e : v.GetRahmenEinleger()) {
        const T_ID p = eigenes ? e.GetProfil() : e.GibErstesEinlegerProfil();
        T_LStringW kurz, bez;
        m.GibBezeichnungenProfileAllg(p, kurz, bez);
        T_ListItem row({Text(KantenText(e.GetLage())), kurz, bez, Breite(m, p)});
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace ALU_FlgZeilen

// ---- the two kinds of variant dialog

const T_ALU_FlgVarianteArt& T_ALU_FlgVarianteArt::Fluegel() {
    static const T_ALU_FlgVarianteArt art{L"ALU_FLGSYSTEM_RAHMENVARIANTE", L"DLG_FLGVARIANTE", 14, 17, 12, L"FLGVARRAHMEN", L"FLGVAREinleger",
                                          {{8, 1951}, {9, 1952}, {16, 1943}, {7, 1944}, {18, 1945}, {19, 1946}}, 1944, 1945, 1946, false, false};
    return art;
}

const T_ALU_FlgVarianteArt& T_ALU_FlgVarianteArt::Verbund() {
    static const T_ALU_FlgVarianteArt art{L"ALU_FLGSYSTEM_RAHMENVARIANTE", L"DLG_VBFLGVARIANTE", 14, 17, 12, L"VBFLGVARRAHMEN", L"VBFLGVAREinleger",
                                          {{8, 1951}, {9, 1952}, {16, 1943}, {7, 1944}, {18, 1945}, {19, 1946}}, 1944, 1945, 1946, false, true};
    return art;
}

const T_ALU_FlgVarianteArt& T_ALU_FlgVarianteArt::Festverglasung() {
    // The edge list takes the commands the sash dialog gives its position list.
    static const T_ALU_FlgVarianteArt art{L"ALU_FLGSYSTEM_FIB_RAHMENVARIANTE", L"DLG_FIBVARIANTE", 12, 0, 14, nullptr, L"FIBVARPFOSTEN",
                                          {{7, 1951}, {8, 1952}, {13, 1943}}, 1951, 1952, 1943, true, false};
    return art;
}

// ---- agent

T_Pac_ALU_SerFibSysVariante::T_Pac_ALU_SerFibSysVariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplikat)
    : T_ALU_Agent(runMode, parent) {
    Installiere(duplikat);
}

T_LStringW T_Pac_ALU_SerFibSysVariante::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

bool T_Pac_Ctrl_ALU_SerFibSysVariante::EinlegerDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FibSysLageEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

T_Pac_ALU_SerFluegelSysVariante::T_Pac_ALU_SerFluegelSysVariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplikat)
    : T_ALU_Agent(runMode, parent) {
    Installiere(duplikat);
}

T_LStringW T_Pac_ALU_SerFluegelSysVariante::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

// ---- view

View::T_Pac_View_ALU_SerFluegelSysVariante(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat, const T_ALU_FlgVarianteArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_duplikat(duplikat), m_art(art) {
    if (m_modell) {
        m_modell->AddObserver(this);
        if (auto* v = m_modell->GetAktuelleFlgVariante()) m_key = v->GetID();
    }
}

View::~T_Pac_View_ALU_SerFluegelSysVariante() {
    if (m_modell) m_modell->RemoveObserver(this);
}

V* View::Variante() const {
    if (!m_modell) return nullptr;
    auto& liste = m_modell->GetRahmenVariantenListe();
    return liste.pElement(liste.IndexOf(m_key));
}

bool View::Create() {
    if (!m_base || !LoadPanel(m_art.panel)) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    if ((m_art.idRahmen && !Get<T_ListView>(m_art.idRahmen)) || !Get<T_ListView>(m_art.idEinleger)) return false;
    if (m_art.idRahmen) Get<T_ListView>(m_art.idRahmen)->SetMultiSelect(true);
    Get<T_ListView>(m_art.idEinleger)->SetMultiSelect(true);
    if (auto* e = Get<T_Edit>(m_art.idKurzbez)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    for (auto [button, command] : m_art.knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
    if (m_art.idRahmen) {
        auto rahmen = std::make_unique<T_PopupMenu>();
        for (int id : {1951, 1952, 1943}) T_TSTCommandFactory::AddCommandToPopupmenu(*rahmen, id);
        Get<T_ListView>(m_art.idRahmen)->SetContextMenu(std::move(rahmen));
    }
    auto einleger = std::make_unique<T_PopupMenu>();
    for (int id : {m_art.einlegerBearbeiten, m_art.einlegerLeeren, m_art.einlegerUebernehmen}) T_TSTCommandFactory::AddCommandToPopupmenu(*einleger, id);
    Get<T_ListView>(m_art.idEinleger)->SetContextMenu(std::move(einleger));
    return true;
}

void View::RegisterEvents() {
    if (m_art.idRahmen) {
        Listen(m_art.idRahmen, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClickedRahmen(e); });
        Listen(m_art.idRahmen, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenuRahmen(e); });
    }
    Listen(m_art.idEinleger, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClickedEinleger(e); });
    Listen(m_art.idEinleger, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenuEinleger(e); });
}

void View::OnListviewDblClickedRahmen(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    T_TSTCommandFactory::SendCommand(1951);
}

void View::OnListviewDblClickedEinleger(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    T_TSTCommandFactory::SendCommand(m_art.einlegerBearbeiten);
}

void View::InitEnumData() {
    if (auto* l = Get<T_ListView>(m_art.idRahmen); l && m_art.idRahmen) l->SetColumns(ALU_FlgZeilen::RahmenSpalten(L"TST_EINLEGER"));
    if (auto* l = Get<T_ListView>(m_art.idEinleger)) l->SetColumns(ALU_FlgZeilen::EinlegerSpalten());
}

void View::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_modell) Redraw(false);
}

void View::Refresh() {
    if (!m_erstesRefresh || !m_modell) return;
    m_erstesRefresh = false;
    V* v = Variante();
    if (!v) return;
    if (auto* e = Get<T_Edit>(m_art.idKurzbez)) {
        e->SetText(v->GetKurzBez());
        if (!m_modell->m_bNeueVariante && !m_duplikat) e->SetReadOnly(true);
    }
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(v->GetBezeichnung());
    if (auto* e = Get<T_Edit>(ID_DRUCKTEXT)) e->SetText(v->GetDrucktext().GetText(Sprache()));
    ListeFuellen_Rahmen();
    ListeFuellen_Einleger();
    SetContentChanged(false);
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(m_modell && m_modell->m_bNeueVariante ? m_art.idKurzbez : int(ID_BEZEICHNUNG))) e->SetFocus();
}

void View::LoadUserData() {
    LoadDialogPlacement(m_art.geometrie);
    if (auto* l = Get<T_ListView>(m_art.idRahmen); l && m_art.idRahmen) LoadListLayout(m_art.layoutRahmen, *l);
    if (auto* l = Get<T_ListView>(m_art.idEinleger)) LoadListLayout(m_art.layoutEinleger, *l);
}

void View::SaveUserData() {
    SaveDialogPlacement(m_art.geometrie);
    if (auto* l = Get<T_ListView>(m_art.idRahmen); l && m_art.idRahmen) SaveListLayout(m_art.layoutRahmen, *l);
    if (auto* l = Get<T_ListView>(m_art.idEinleger)) SaveListLayout(m_art.layoutEinleger, *l);
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    auto facts = [this](int liste, int& n) {
        auto* l = Get<T_ListView>(liste);
        n = l ? static_cast<int>(l->GetSelection().size()) : 0;
        return l && l->HasFocus();
    };
    int n = 0;
    if (id == m_art.einlegerBearbeiten) {
        handled = true;
        enabled = facts(m_art.idEinleger, n) && n == 1;
    } else if (id == m_art.einlegerLeeren || id == m_art.einlegerUebernehmen) {
        handled = true;
        enabled = facts(m_art.idEinleger, n) && n >= 1;
    } else if (m_art.idRahmen && id == 1951) {
        handled = true;
        enabled = facts(m_art.idRahmen, n) && n == 1;
    } else if (m_art.idRahmen && (id == 1952 || id == 1943)) {
        handled = true;
        enabled = facts(m_art.idRahmen, n) && n >= 1;
    }
}

T_LStringW View::GetKurzBezeichnung() const {
    auto* e = Get<T_Edit>(m_art.idKurzbez);
    return e ? e->GetText() : T_LStringW();
}

namespace {
bool EineZeile(const T_ListView* l, int& index) {
    if (!l || l->GetSelection().size() != 1) return false;
    index = static_cast<int>(l->GetRow(l->GetFirstSelected()).data.value);
    return true;
}
std::vector<size_t> Gewaehlt(const T_ListView* l, size_t n) {
    std::vector<size_t> out;
    if (l)
        for (int r : l->GetSelection()) {
            const auto i = static_cast<size_t>(l->GetRow(r).data.value);
            if (i < n) out.push_back(i);
        }
    return out;
}
}  // namespace

bool View::GibIndexForSelektItem_Rahmen(int& index) const { return EineZeile((m_art.idRahmen ? Get<T_ListView>(m_art.idRahmen) : nullptr), index); }
bool View::GibIndexForSelektItem_Einleger(int& index) const { return EineZeile(Get<T_ListView>(m_art.idEinleger), index); }

void View::GibSelektItemListe_Rahmen(T_ListItemList& rows) const {
    rows.clear();
    if (auto* l = (m_art.idRahmen ? Get<T_ListView>(m_art.idRahmen) : nullptr))
        for (int r : l->GetSelection()) rows.push_back(l->GetRow(r));
}

bool View::FokusOnEinlegerListe() const {
    auto* l = Get<T_ListView>(m_art.idEinleger);
    return l && l->HasFocus();
}

void View::ListeFuellen_Rahmen() {
    auto* l = (m_art.idRahmen ? Get<T_ListView>(m_art.idRahmen) : nullptr);
    V* v = Variante();
    if (!l || !v) return;
    const auto sel = l->GetSelection();
    l->SetRows(ALU_FlgZeilen::Rahmen(*m_modell, *v));
    l->SetSelection(sel);
}

void View::ListeFuellen_Einleger() {
    auto* l = Get<T_ListView>(m_art.idEinleger);
    V* v = Variante();
    if (!l || !v) return;
    const auto sel = l->GetSelection();
    l->SetRows(ALU_FlgZeilen::Einleger(*m_modell, *v, m_art.verbund));
    l->SetSelection(sel);
}

void View::Rahmen_Leersetzen() {
    V* v = Variante();
    if (!v) return;
    for (size_t i : Gewaehlt((m_art.idRahmen ? Get<T_ListView>(m_art.idRahmen) : nullptr), v->GetRahmenLagen().size())) v->GetRahmenLagen()[i].LeerSetzen();
    ListeFuellen_Rahmen();
}

void View::Einleger_Leersetzen() {
    V* v = Variante();
    if (!v) return;
    for (size_t i : Gewaehlt(Get<T_ListView>(m_art.idEinleger), v->GetRahmenEinleger().size())) v->GetRahmenEinleger()[i].LeerSetzen();
    ListeFuellen_Einleger();
}

void View::Rahmen_Overtake() {
    V* v = Variante();
    const int q = m_modell ? m_modell->GetIndexOvertakeRahmen() : -1;
    if (!v || q < 0 || q > 3) return;
    const T_Velmar_FlgRahmenLage quelle = v->GetRahmenLagen()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    const T_VelmarBO_ProfZulVw* zulAussen = m_art.verbund ? m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfilAussen()) : nullptr;
    for (size_t i : Gewaehlt((m_art.idRahmen ? Get<T_ListView>(m_art.idRahmen) : nullptr), v->GetRahmenLagen().size())) {
        T_Velmar_FlgRahmenLage& ziel = v->GetRahmenLagen()[i];
        const int e = ziel.GetLage();
        // A position that does not permit the profile stays as it is; a compound sash's outer
        // profile must be permitted there as the second sash.
        if (!Erlaubt(zul, e, Fluegelprofil)) continue;
        if (m_art.verbund && !Erlaubt(zulAussen, e, Fluegel2profil)) continue;
        ziel.UebernimmInhalt(quelle);
        auto& einleger = ziel.GetEinleger();
        for (int d = static_cast<int>(einleger.size()) - 1; d >= 0; --d) {
            const T_VelmarBO_ProfZulVw* dz = m_modell->GibZulVerwendungenFuerProfil(einleger[static_cast<size_t>(d)].GetProfil());
            if (dz && !Erlaubt(dz, e, Fluegeleinleger)) einleger.RemoveAt(d);
        }
    }
    ListeFuellen_Rahmen();
}

void View::Einleger_Overtake() {
    V* v = Variante();
    const int q = m_modell ? m_modell->GetIndexOvertakeRahmen() : -1;
    if (!v || q < 0 || q > 3) return;
    const T_Velmar_RahmenEinleger quelle = v->GetRahmenEinleger()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    for (size_t i : Gewaehlt(Get<T_ListView>(m_art.idEinleger), v->GetRahmenEinleger().size())) {
        T_Velmar_RahmenEinleger& ziel = v->GetRahmenEinleger()[i];
        const int e = ziel.GetLage();
        if (!Erlaubt(zul, e, m_art.kanteAlsFluegelprofil ? Fluegelprofil : Rahmenprofil)) continue;
        ziel.UebernimmInhalt(quelle);
        auto& zeilen = ziel.GetEinlegerListe();
        for (int d = static_cast<int>(zeilen.size()) - 1; d >= 0; --d) {
            const T_VelmarBO_ProfZulVw* dz = m_modell->GibZulVerwendungenFuerProfil(zeilen[static_cast<size_t>(d)].GetProfil());
            if (dz && !Erlaubt(dz, e, Rahmeneinleger)) zeilen.RemoveAt(zeilen.GetListPos(d));
        }
    }
    ListeFuellen_Einleger();
}

bool View::UpdateCheckModelData() {
    V* v = Variante();
    auto* kurz = Get<T_Edit>(m_art.idKurzbez);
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

Ctrl::T_Pac_Ctrl_ALU_SerFluegelSysVariante(T_Uc_ALU_SerFluegelrahmen* uc, M* m, View* v, T_Pac_Basis* pac)
    : T_ALU_Ctrl(uc, m, v, pac), m_sicht(v) {
    if (m) m_element = T_ALU_Element<V>::InPart(m->GetRahmenVariantenListe(), m->GetIndexFlgVariante());
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    const T_ALU_FlgVarianteArt& art = m_sicht->Art();
    if (!art.idRahmen) {
        // One list: its commands and the tool bar's delete and edit are the edges'.
        if (id == 50040) id = art.einlegerLeeren;
        if (id == 50042) id = art.einlegerBearbeiten;
        if (id == art.einlegerBearbeiten) Einleger_Bearbeiten();
        else if (id == art.einlegerLeeren) Einleger_LeerSetzen();
        else if (id == art.einlegerUebernehmen) Uebernehmen_Einleger();
        else handled = false;
        return;
    }
    switch (id) {
    case 1951: RahmenLage_Bearbeiten(); break;
    case 1952: RahmenLage_LeerSetzen(); break;
    case 1943: Uebernehmen_Rahmen(); break;
    case 1944: Einleger_Bearbeiten(); break;
    case 1945: Einleger_LeerSetzen(); break;
    case 1946: Uebernehmen_Einleger(); break;
    case 50040: DispatchCommand(m_sicht->FokusOnEinlegerListe() ? 1945 : 1952, handled, false); break;
    case 50042: DispatchCommand(m_sicht->FokusOnEinlegerListe() ? 1944 : 1951, handled, false); break;
    default: handled = false;
    }
}

void Ctrl::Lage(bool rahmen) {
    int i = -1;
    if (IsInValid() || !(rahmen ? m_sicht->GibIndexForSelektItem_Rahmen(i) : m_sicht->GibIndexForSelektItem_Einleger(i))) return;
    // The sub-dialogs find the variant by the model's index: this dialog's own, wherever a
    // reload moved it.
    m_modell->SetIndexFlgVariante(m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
    static const wchar_t* const fluegel[] = {L"ALU_FLGRAHMEN_OBEN", L"ALU_FLGELRAHMEN_UNTEN", L"ALU_FLGRAHMEN_LINKS", L"ALU_FLGRAHMEN_RECHTS"};
    static const wchar_t* const einleger[] = {L"ALU_BLENDREINLEGER_OBEN", L"ALU_BLENDREINLEGER_UNTEN", L"ALU_BLENDREINLEGER_LINKS",
                                              L"ALU_BLENDREINLEGER_RECHTS"};
    const wchar_t* key = i >= 0 && i < 4 ? (rahmen ? fluegel[i] : einleger[i]) : L"";
    T_PacRunMode* laufart = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key);
    if (rahmen) {
        m_modell->SetIndexRahmenLage(i);
        if (RahmenDialog(laufart)) m_sicht->ListeFuellen_Rahmen();
    } else {
        m_modell->SetIndexEinleger(i);
        if (EinlegerDialog(laufart)) m_sicht->ListeFuellen_Einleger();
    }
}

bool Ctrl::RahmenDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FluegelSysLageRahmen dlg(laufart, m_pac);
    return dlg.Start();
}

bool Ctrl::EinlegerDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FluegelSysLageEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

void Ctrl::RahmenLage_Bearbeiten(bool) { Lage(true); }
void Ctrl::Einleger_Bearbeiten(bool) { Lage(false); }

bool Ctrl::RahmenLage_LeerSetzen() {
    if (IsInValid() || !Gefragt()) return false;
    m_sicht->Rahmen_Leersetzen();
    return true;
}

bool Ctrl::Einleger_LeerSetzen() {
    if (IsInValid() || !Gefragt()) return false;
    m_sicht->Einleger_Leersetzen();
    return true;
}

bool Ctrl::Uebernahme(bool rahmen) {
    if (IsInValid()) return false;
    m_modell->SetIndexFlgVariante(m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
    m_modell->SetIndexOvertakeRahmen(-1);
    T_Pac_ALU_FlgsysRahmenOver dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_LEER"), m_pac, rahmen);
    if (!dlg.Start()) return false;
    if (rahmen) m_sicht->Rahmen_Overtake();
    else m_sicht->Einleger_Overtake();
    return true;
}

bool Ctrl::Uebernehmen_Rahmen() { return Uebernahme(true); }
bool Ctrl::Uebernehmen_Einleger() { return Uebernahme(false); }

bool Ctrl::ValidateData() {
    return !IsInValid() &&
           ALU_VariantenSeite::PruefeKurzbez(*m_modell, m_sicht->GetKurzBezeichnung(), m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()));
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // Nothing the fields could not deliver is stored, nor reported as stored.
    if (!m_sicht->UpdateCheckModelData()) return false;
    // This variant only: what the general tab holds unsaved (deleted or moved variants, its
    // fields) stays its own to save.
    if (!m_modell->UpdateFlgVariante(m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()))) {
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

T_Pac_ALU_FlgsysRahmenOver::T_Pac_ALU_FlgsysRahmenOver(T_PacRunMode* runMode, T_Pac_Basis* parent, bool rahmen) : T_ALU_Agent(runMode, parent) {
    Installiere(rahmen);
}

T_LStringW T_Pac_ALU_FlgsysRahmenOver::GebeKurzbezeichnung() const {
    auto* m = Modell();
    return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();
}

namespace {
// The sash positions, or the frame-insert positions with their own frame profile; the user data
// keys by the mode.
T_ALU_QuellePositionArt RahmenOverArt(M* m, bool rahmen) {
    return {rahmen ? L"DLG_FLGRAHMEN_OVER" : L"DLG_FLGPFOSTEN_OVER", rahmen ? L"FLGRAHMEN_OVER" : L"FLGPFOSTEN_OVER",
            [rahmen] { return rahmen ? ALU_FlgZeilen::RahmenSpalten(L"TST_AUFDOPPLUNGEN") : ALU_FlgZeilen::EinlegerSpalten(); },
            [m, rahmen] {
                auto* v = m ? m->GetAktuelleFlgVariante() : nullptr;
                if (!v) return T_ListItemList();
                return rahmen ? ALU_FlgZeilen::Rahmen(*m, *v) : ALU_FlgZeilen::Einleger(*m, *v, true);
            },
            [m](int i) {
                if (m) m->SetIndexOvertakeRahmen(i);
            }};
}
}  // namespace

T_Pac_View_ALU_FlgsysRahmenOver::T_Pac_View_ALU_FlgsysRahmenOver(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool rahmen)
    : T_ALU_QuellePositionView(pac, model, base, RahmenOverArt(model, rahmen)) {}

bool T_Pac_Ctrl_ALU_FlgsysRahmenOver::RejectData() {
    if (IsInValid()) return false;
    m_view->Refresh();
    return true;
}

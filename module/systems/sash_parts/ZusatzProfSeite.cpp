#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "module/systems/sash_parts/FibZusatzProf.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelEditor.h"
#include "module/formulas/FormelKlassen.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/systems/SerFluegelrahmen.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

using Tab = T_ALU_ZusProfTabView;
using TabCtrl = T_ALU_ZusProfTabCtrl;
using Dlg = T_ALU_ZusProfDlgView;
using DlgCtrl = T_ALU_ZusProfDlgCtrl;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }

// The condition texts are the profile model's: attributes and values are the group's.
T_Pac_Model_ALU_ProfAllg* ProfilModell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}

void ZeigeFehler(T_Error& fehler) {
    if (fehler.HasErrors()) ShowErrors(fehler);
    fehler.Clear();
}

// ---- the rows of a sash-type system (any kind), held by its data part
class T_FlgDaten : public I_ALU_ZusProfDaten {
public:
    T_FlgDaten(T_Pac_Model_ALU_SerFlgSysBasis& m, T_ALU_FlgSysZusatzdaten& d) : m_m(m), m_d(d) {}
    static T_ALU_ZusProfZeile Von(const T_Velmar_SerFlgZusProf& r) {
        T_ALU_ZusProfZeile z = ALU_ZusProf::Felder(r);
        z.nummer = r.GetTabNr();
        z.system = r.GetSerFlg();
        z.variante = r.GetVariante();
        return z;
    }
    std::vector<T_ALU_ZusProfZeile> Zeilen() override {
        std::vector<T_ALU_ZusProfZeile> out;
        for (const T_Velmar_SerFlgZusProf* r : m_d.GibListeSerFluegelrahmenZusatzprofile()) out.push_back(Von(*r));
        return out;
    }
    T_LStringW VariantenText(const T_ALU_ZusProfZeile& z) override {
        auto& liste = m_m.GetRahmenVariantenListe();
        for (int i = 0; i < liste.GetCount(); ++i)
            if (liste.pElement(i)->GetID() == z.variante) return liste.pElement(i)->GetKurzBez();
        return T_LStringW();
    }
    bool Loesche(int64_t nummer) override { return m_d.LoescheZeileFlgSysZusatzprofil(static_cast<int>(nummer)); }
    bool AktivPassiv(int64_t nummer, int aktiv) override { return m_d.UpdateZusatzprofilAktivPassiv(static_cast<int>(nummer), aktiv); }
    T_Error& Fehler() override { return m_d.GetErrors(); }
    void SetzeAuswahl(bool neu, int64_t nummer) override {
        m_d.SetzeNeuerSatz(neu);
        if (!neu) m_d.SetzeTabnummer(static_cast<int>(nummer));
    }
    bool IstNeu() const override { return m_d.IstNeuerSatz() || m_d.GibTabnummer() == -1; }
    T_ALU_ZusProfZeile Lade() override {
        // A new row starts from the defaults, never from the row the number last named.
        m_d.LadeSerFlgZusatzprofil(IstNeu() ? -1 : m_d.GibTabnummer());
        return Kopie();
    }
    void Setze(const T_ALU_ZusProfZeile& z) override {
        ALU_ZusProf::Setze(m_d, z);
        m_d.SetOperator(z.op);
    }
    T_ALU_ZusProfZeile Kopie() const override {
        T_ALU_ZusProfZeile z = Von(m_d.ZusProfZeile());
        z.nummer = m_d.GibTabnummer();
        return z;
    }
    bool Schreibe(bool alle) override {
        if (!IstNeu()) return m_d.UpdateSerFlgZusatzprofil();
        int nummer = -1;
        if (!m_d.NeueZeileSerFlgZusatzprofil(nummer, alle)) return false;
        if (nummer >= 0) m_d.SetzeTabnummer(nummer);
        return true;
    }
    std::vector<std::pair<T_ID, T_LStringW>> Varianten() override { return ALU_ZusProf::Varianten(m_m.GetRahmenVariantenListe()); }
    T_ID ProfilVon(const T_LStringW& kurzbez) override {
        IWorkSpace* ws = m_m.GetWorkSpace();
        if (!ws || kurzbez.Trimmed().empty()) return T_ID();
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(*ws,
                                                                  {{T_Velmar_ProfileAllg::F_Profilgruppe, m_m.GibIDProfilgruppe()},
                                                                   {T_Velmar_ProfileAllg::F_Kurzbezeichnung, kurzbez.Trimmed(), T_Filter::SameShortName}},
                                                                  {}, err);
        return rows.empty() ? T_ID() : rows.front()->GetID();
    }
    T_ID Profilgruppe() override { return m_m.GibIDProfilgruppe(); }
    T_ID System() override { return m_m.GibIDSerFlg(); }
    T_ID Serie() override { return m_m.GibIDSerie(); }
    void ProfilTexte(const T_ID& profil, T_LStringW& kurz, T_LStringW& bez, double& breite, T_LStringW& einheit) override {
        ALU_ZusProf::Texte(m_m, profil, kurz, bez, breite, einheit);
    }

private:
    T_Pac_Model_ALU_SerFlgSysBasis& m_m;
    T_ALU_FlgSysZusatzdaten& m_d;
};

T_ALU_ZusProfArt BaueFlgArt(int kennung) {
    T_ALU_ZusProfArt a;
    const bool fib = kennung == ALU_FLGSYS_FESTVERGLASUNG;
    a.kennung = kennung;
    a.verbund = kennung == ALU_FLGSYS_VERBUND;
    a.ladeCode = a.verbund ? L"280VB" : fib ? L"280FIB" : L"280";
    a.tabCode = L"280TAB";
    a.saveCode = fib ? L"275SAVEFIB" : L"275SAVE";
    a.layout = fib ? L"SERFIBZUSATZPROF" : L"SERFLGZUSATZPROF";
    a.dialogLayout = fib ? L"DLG_FIBSYSZUSATZPROFIL" : L"DLG_FLGSYSZUSATZPROFIL";
    a.profilLaufart = L"TST_Profile";
    a.profilFilter = a.verbund ? 55 : fib ? 56 : 54;
    // Fixed glazing speaks the frame's additional-profile vocabulary.
    if (fib) a.formel = [] { return std::make_unique<T_BldSysZusProfilFormel>(); };
    else a.formel = [] { return std::make_unique<T_FlgSysZusProfilFormel>(); };
    a.daten = &ALU_ZusProf::FlgDaten;
    return a;
}
}  // namespace

namespace ALU_ZusProf {
std::unique_ptr<I_ALU_ZusProfDaten> FlgDaten(T_Model_Basis* m) {
    auto* s = dynamic_cast<T_Pac_Model_ALU_SerFlgSysBasis*>(m);
    if (!s) return nullptr;
    return std::make_unique<T_FlgDaten>(*s, s->FlgSysDaten());
}

T_LStringW GibMontageartText(int code) {
    switch (code) {
    case 0: return Text(L"PRFI_MONTAGEART_FERTIGUNG");
    case 1: return Text(L"PRFI_MONTAGEART_EIGEN");
    case 2: return Text(L"PRFI_MONTAGEART_FREMD");
    case 3: return Text(L"PRFI_MONTAGEART_OHNE");
    default: return Text(L"TST_KeinEintrag");
    }
}

}  // namespace ALU_ZusProf

const T_ALU_ZusProfArt& T_ALU_ZusProfArt::Fluegelsystem(int kennung) {
    static const T_ALU_ZusProfArt fluegel = [] {
        T_ALU_ZusProfArt a = BaueFlgArt(ALU_FLGSYS_FLUEGEL);
        a.dialog = [](T_PacRunMode* runMode, T_Pac_Basis* tab) { return T_Pac_ALU_FlgsysZusatzProfilBearbeiten(runMode, tab, Fluegelsystem(ALU_FLGSYS_FLUEGEL)).Start(); };
        return a;
    }();
    static const T_ALU_ZusProfArt verbund = [] {
        T_ALU_ZusProfArt a = BaueFlgArt(ALU_FLGSYS_VERBUND);
        a.dialog = [](T_PacRunMode* runMode, T_Pac_Basis* tab) { return T_Pac_ALU_FlgsysZusatzProfilBearbeiten(runMode, tab, Fluegelsystem(ALU_FLGSYS_VERBUND)).Start(); };
        return a;
    }();
    static const T_ALU_ZusProfArt fib = [] {
        T_ALU_ZusProfArt a = BaueFlgArt(ALU_FLGSYS_FESTVERGLASUNG);
        a.dialog = [](T_PacRunMode* runMode, T_Pac_Basis* tab) { return T_Pac_ALU_FibsysZusatzProfilBearbeiten(runMode, tab).Start(); };
        return a;
    }();
    if (kennung == ALU_FLGSYS_VERBUND) return verbund;
    if (kennung == ALU_FLGSYS_FESTVERGLASUNG) return fib;
    return fluegel;
}

// ======== the tab

Tab::T_ALU_ZusProfTabView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_ZusProfArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art), m_daten(art.daten ? art.daten(model) : nullptr) {
    if (m_modell) m_modell->AddObserver(this);
}

Tab::~T_ALU_ZusProfTabView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool Tab::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERFLGZUSATZPROF")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), CMD_NEU, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), CMD_LOESCHEN, false);
    m_liste->SetMultiSelect(true);
    m_liste->SetColumns({{Text(L"TST_VARIANTE"), 100, false, !m_art.varianten}, {Text(L"TST_Profil"), 100}, {Text(L"TST_Breite"), 100, true},
                         {Text(L"TST_Einheit"), 100}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_Formel"), 150},
                         {Text(L"TST_WINKELSEITE"), 150}, {Text(L"TST_Zuordnung"), 50}, {Text(L"TST_Aktiv"), 150},
                         {Text(L"PRFI_MONTAGEART"), 100}});
    m_liste->Clear();
    // Every change is written at once: nothing here waits to be saved.
    EnableContentChangeReports(false);
    return true;
}

void Tab::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    menu->AppendSeparator();
    for (int c : {CMD_AKTIVIEREN, CMD_DEAKTIVIEREN}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    m_liste->SetContextMenu(std::move(menu));
}

void Tab::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(CMD_BEARBEITEN);
    });
}

void Tab::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) {
        if (source == m_modell) Redraw(false);
        return;
    }
    if (msg->Find(m_art.ladeCode)) m_neuLaden = true;
    else if (!msg->Find(m_art.tabCode)) return;
    Redraw(false);
}

void Tab::Refresh() {
    if (!m_liste || !m_daten || !GetCtrl() || !m_neuLaden) return;
    m_neuLaden = false;
    if (m_art.hinweis)
        if (auto* l = Get<T_Label>(ID_LABEL)) l->SetText(m_art.hinweis(m_modell));
    ListeFuellen(true);
}

void Tab::SetzeInhalt(const T_ALU_ZusProfZeile& z, T_ListItem& item) {
    T_LStringW kurz, bez, einheit;
    double breite = 0.0;
    m_daten->ProfilTexte(z.profil, kurz, bez, breite, einheit);
    item.texts = {m_daten->VariantenText(z),
                  kurz,
                  z.profil.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(breite) : T_LStringW(),
                  einheit,
                  bez,
                  z.formel,
                  T_TSTFormatFactory::GibWinkelText(z.winkel),
                  T_TSTFormatFactory::GibTextfuerZuordnung(z.zuordnung),
                  T_TSTFormatFactory::GibAktivText(z.aktiv == 1 ? 1 : 0),
                  ALU_ZusProf::GibMontageartText(z.montageart)};
    item.data.id = T_ID(z.nummer);
    item.data.value = z.nummer;
}

void Tab::ListeFuellen(bool ersteWaehlen) {
    if (!m_liste || !m_daten) return;
    T_ListItemList rows;
    for (const T_ALU_ZusProfZeile& z : m_daten->Zeilen()) {
        T_ListItem item;
        SetzeInhalt(z, item);
        rows.push_back(std::move(item));
    }
    m_liste->SetRows(std::move(rows));
    if (ersteWaehlen && m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

void Tab::AnListeAnhaengen(int64_t nummer) {
    if (!m_liste || !m_daten) return;
    std::vector<T_ALU_ZusProfZeile> treffer;
    for (const T_ALU_ZusProfZeile& z : m_daten->Zeilen())
        if (z.nummer == nummer) treffer.push_back(z);
    if (treffer.size() != 1) return;
    T_ListItem item;
    SetzeInhalt(treffer.front(), item);
    m_liste->SetSelection({m_liste->AddRow(std::move(item))});
}

void Tab::EntferneItem(int64_t nummer) {
    if (m_liste) EntferneItemAusListe(T_ID(nummer), *m_liste);
}

bool Tab::GibIndexFuerSelektItem(int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = m_liste->GetFirstSelected();
    return true;
}

int64_t Tab::GibTabnummerFuerIndex(int index) const {
    return m_liste && index >= 0 && index < m_liste->GetRowCount() ? m_liste->GetRow(index).data.value : -1;
}

bool Tab::GibAlleTabNummernFuerSelektItem(std::vector<T_LStringW>& nummern) const {
    if (!m_liste || m_liste->GetSelection().empty()) return false;
    for (int r : m_liste->GetSelection()) nummern.push_back(T_LStringW::Number(static_cast<long long>(m_liste->GetRow(r).data.value)));
    return true;
}

void Tab::ListeAktivPassivUpdaten(int64_t nummer, int aktiv) {
    if (!m_liste) return;
    const auto auswahl = m_liste->GetSelection();
    for (int r = 0; r < m_liste->GetRowCount(); ++r)
        if (m_liste->GetRow(r).data.value == nummer) m_liste->SetCellText(r, COL_AKTIV, Text(aktiv == 1 ? L"TST_Ja" : L"TST_Nein"));
    m_liste->SetSelection(auswahl);
}

void Tab::SelektNeuesItem() {
    if (m_liste && m_liste->GetRowCount() > 0) m_liste->SetSelection({m_liste->GetRowCount() - 1});
}

void Tab::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (!m_liste) return;
    const bool auswahl = !m_liste->GetSelection().empty();
    switch (id) {
    case CMD_BEARBEITEN: handled = true; enabled = auswahl; break;
    case CMD_NEU: handled = enabled = Exklusiv(); break;
    case CMD_LOESCHEN:
    case CMD_AKTIVIEREN:
    case CMD_DEAKTIVIEREN:
        handled = Exklusiv();
        enabled = handled && auswahl;
        break;
    default: break;
    }
}

void Tab::LoadUserData() {
    if (m_liste) LoadListLayout(m_art.layout, *m_liste);
}

void Tab::SaveUserData() {
    if (m_liste) SaveListLayout(m_art.layout, *m_liste);
}

void Tab::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

TabCtrl::T_ALU_ZusProfTabCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_ZusProfTabView* view, T_Pac_Basis* pac)
    : T_ALU_TabCtrl(uc, model, view, pac), m_daten(view && view->Art().daten ? view->Art().daten(model) : nullptr) {}

void TabCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1202: Bearbeiten(); break;
    case 1206: NeueZeileAnhaengen(); break;
    case 1207: LoescheZeilen(); break;
    case 1212: m_modell->SetChanged(new IMvcMsg(m_tab->Art().saveCode)); break;
    case 4712: ZusatzprofileAktiv(); break;
    case 4713: ZusatzprofilePassiv(); break;
    default: handled = HandOnGeneric(id);
    }
}

bool TabCtrl::Dialog() {
    const auto& dialog = m_tab->Art().dialog;
    return dialog && dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofil"), m_pac);
}

void TabCtrl::Bearbeiten() {
    int index = -1;
    if (IsInValid() || !m_daten || !m_tab->GibIndexFuerSelektItem(index)) return;
    m_daten->SetzeAuswahl(false, m_tab->GibTabnummerFuerIndex(index));
    if (Dialog()) m_tab->ListeFuellen(false);
}

void TabCtrl::NeueZeileAnhaengen() {
    if (IsInValid() || !m_daten || !Exklusiv()) return;
    m_daten->SetzeAuswahl(true, -1);
    if (!Dialog()) return;
    m_tab->ListeFuellen(false);
    m_tab->SelektNeuesItem();
}

void TabCtrl::LoescheZeilen() {
    std::vector<T_LStringW> nummern;
    if (IsInValid() || !m_daten || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return;
    T_Error fehler;
    for (const T_LStringW& n : nummern) {
        long long nummer = 0;
        if (!n.ToInt(nummer)) continue;
        if (m_daten->Loesche(nummer)) m_tab->EntferneItem(nummer);
        else if (!fehler.HasErrors()) fehler = m_daten->Fehler();
    }
    m_daten->Fehler().Clear();
    // A refusal is shown once for the batch, not kept silent.
    ZeigeFehler(fehler);
}

void TabCtrl::AktivSetzen(int aktiv) {
    std::vector<T_LStringW> nummern;
    if (IsInValid() || !m_daten || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    T_Error fehler;
    for (const T_LStringW& n : nummern) {
        long long nummer = 0;
        if (!n.ToInt(nummer)) continue;
        if (m_daten->AktivPassiv(nummer, aktiv)) m_tab->ListeAktivPassivUpdaten(nummer, aktiv);
        else if (!fehler.HasErrors()) fehler = m_daten->Fehler();
    }
    m_daten->Fehler().Clear();
    ZeigeFehler(fehler);
}

// ======== the row dialog

namespace {
T_ALU_BedingungsBlock::Konfig BedingungKonfig(I_ALU_ZusProfDaten* d) {
    auto gruppe = [d] { return d ? d->Profilgruppe() : T_ID(); };
    return {Dlg::ID_ATTRIBUT,
            Dlg::ID_OPERATOR,
            Dlg::ID_WERT,
            gruppe,
            gruppe,
            [gruppe](const T_LStringW& key, int nummer) {
                auto* p = ProfilModell();
                return p ? p->GetAttribut_nachKey(key, nummer, gruppe()) : T_LStringW();
            },
            [](const T_LStringW& key) {
                auto* p = ProfilModell();
                return p ? p->GetKurzbezSystemVorPalOb_Basiskey(key) : key;
            },
            [] {
                auto* p = ProfilModell();
                return p ? p->GetOperatorenBedingung() : T_ListItemList();
            },
            L"TST_ZusatzprofilZuordnen"};
}
}  // namespace

Dlg::T_ALU_ZusProfDlgView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_ZusProfArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art), m_daten(art.daten ? art.daten(model) : nullptr),
      m_bedingung(*this, BedingungKonfig(m_daten.get())) {
    if (m_modell) m_modell->AddObserver(this);
}

Dlg::~T_ALU_ZusProfDlgView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool Dlg::Create() {
    if (!m_base || !m_daten || !LoadPanel(L"ALU_BLDSYSZUSATZPROF")) return false;
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(0.0, std::numeric_limits<double>::max()));
    for (int id : {ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(true);
    if (auto* e = Get<T_Edit>(ID_FORMEL); e && m_art.formel) e->SetValidator(ALU_FormelEditor::Validator(*m_art.formel()));
    if (!m_art.varianten)
        for (int id : {int(ID_VARIANTE), ID_VARIANTE + 1, int(ID_ALLE)})
            if (T_Widget* w = GetWidget(id)) w->SetVisible(false);
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

// Without the exclusive edit access the row is shown, not edited.
void Dlg::SetPacWidgetAccessState(int state) {
    for (int id : {ID_PROFIL, ID_WINKEL, ID_ZUORDNUNG, ID_FORMEL, ID_FORMEL_EDITOR, ID_ONLINE, ID_AKTIV, ID_MONTAGEART})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void Dlg::InitEnumData() {
    if (auto* c = Get<T_ComboBox>(ID_WINKEL)) {
        c->Clear();
        for (int i = 0; i <= 6; ++i) c->AddEntry(T_TSTFormatFactory::GibWinkelText(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) {
        c->Clear();
        for (int i = 0; i <= 2; ++i) c->AddEntry(T_TSTFormatFactory::GibTextfuerZuordnung(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) {
        c->Clear();
        for (int code = -1; code <= 3; ++code) c->AddEntry(ALU_ZusProf::GibMontageartText(code), code);
    }
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE); c && m_daten) {
        c->Clear();
        const auto v = m_daten->Varianten();
        for (const auto& [id, text] : v) c->AddEntry(text, id.GetValue());
        if (!v.empty()) c->SetCurrent(0);
    }
    m_bedingung.InitEnumData();
}

void Dlg::RegisterEvents() {
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectProfile();
    });
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    m_bedingung.RegisterEvents(m_pac);
}

void Dlg::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_modell) Redraw(false);
}

// The row is shown once, when the dialog opens: a later notification keeps what the user typed.
void Dlg::Refresh() {
    if (!m_daten || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    const bool neu = m_daten->IstNeu();
    const T_ALU_ZusProfZeile z = m_daten->Lade();
    if (neu) {
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) c->SetCurrent(0);
        m_bedingung.ZeigeNeu();
        return;
    }
    ZeigeProfil(z.profil);
    if (auto* c = Get<T_ComboBox>(ID_WINKEL)) c->SelectByData(z.winkel);
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) c->SelectByData(z.zuordnung);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(z.aktiv == 1);
    SetzeFormel(z.formel);
    if (auto* e = Get<T_Edit>(ID_ONLINE)) e->SetText(z.online);
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE)) c->SelectByData(z.variante.GetValue());
    if (T_Widget* w = GetWidget(ID_ALLE)) w->SetEnabled(false);
    m_bedingung.Zeige(z.eigenschaftKey, z.op, z.wertKey);
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) c->SelectByData(z.montageart);
    SetContentChanged(false);
}

void Dlg::ZeigeProfil(const T_ID& id) {
    T_LStringW kurz, bez, einheit;
    double breite = 0.0;
    if (m_daten) m_daten->ProfilTexte(id, kurz, bez, breite, einheit);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(id.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(breite) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(einheit);
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(bez);
}

T_LStringW Dlg::GetProfilKurzbez() const {
    auto* b = Get<T_PushButton>(ID_PROFIL);
    return b ? b->GetText() : T_LStringW();
}

void Dlg::SetzeProfilbezeichnung(const T_LStringW& kurzbez) {
    if (m_daten) ZeigeProfil(m_daten->ProfilVon(kurzbez));
}

T_LStringW Dlg::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

void Dlg::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

bool Dlg::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    return c && c->IsEnabled() && c->IsChecked();
}

void Dlg::UpdateModelData() {
    if (!m_daten) return;
    T_ALU_ZusProfZeile z = m_daten->Kopie();
    auto* profil = Get<T_PushButton>(ID_PROFIL);
    z.profil = profil ? m_daten->ProfilVon(profil->GetText()) : T_ID();
    if (auto* c = Get<T_ComboBox>(ID_WINKEL); c && c->GetCurrent() >= 0) z.winkel = static_cast<int32_t>(c->GetCurrentData());
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG); c && c->GetCurrent() >= 0) z.zuordnung = static_cast<int32_t>(c->GetCurrentData());
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART); c && c->GetCurrent() >= 0) z.montageart = static_cast<int32_t>(c->GetCurrentData());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) z.aktiv = c->IsChecked() ? 1 : 0;
    z.formel = GetFormel();
    if (auto* e = Get<T_Edit>(ID_ONLINE)) z.online = e->GetText();
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE); c && c->GetCurrent() >= 0) z.variante = T_ID(c->GetCurrentData());
    z.op = m_bedingung.GetOperator();
    z.eigenschaftKey = m_bedingung.GetEigenschaftKey();
    z.wertKey = m_bedingung.GetWertKey();
    m_daten->Setze(z);
}

void Dlg::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = id == 50312;
    enabled = handled && m_bedingung.HatFokus();
}

void Dlg::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_PROFIL)) w->SetFocus();
}

void DlgCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = id == 50312;
    if (!handled || IsInValid()) return;
    if (m_dlg->ChooseButton_EigenschaftAttribut_HasFocus()) OnChooseButton_DeleteEigenschaftAttribut();
    else if (m_dlg->ChooseButton_EigenschaftWert_HasFocus()) OnChooseButton_DeleteEigenschaftWert();
}

bool DlgCtrl::ValidateData() {
    if (IsInValid()) return false;
    const T_ALU_ZusProfZeile z = m_dlg->Daten().Kopie();
    auto hinweis = [](const wchar_t* key) {
        T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    };
    if (z.profil.IsNull()) return hinweis(L"TST_keinProfil");
    if (z.formel.Trimmed().empty()) return hinweis(L"TST_keineFormel");
    // A formula the class does not know is refused with what is wrong, as every formula field.
    if (m_dlg->Art().formel && !ALU_FormelEditor::Pruefen(*m_dlg->Art().formel(), m_dlg->GetFormel())) return false;
    return m_dlg->Bedingung().Pruefen(z.eigenschaftKey, z.wertKey);
}

bool DlgCtrl::SaveData() {
    if (IsInValid()) return false;
    I_ALU_ZusProfDaten& d = m_dlg->Daten();
    if (d.Schreibe(m_dlg->AlleVarianten())) return true;
    if (d.Fehler().HasErrors()) ZeigeFehler(d.Fehler());
    else m_modell->ShowErrors();
    return false;
}

void DlgCtrl::OnButtonSelectProfile() {
    if (IsInValid() || !Exklusiv()) return;
    I_ALU_ZusProfDaten& d = m_dlg->Daten();
    const T_ALU_ZusProfArt& art = m_dlg->Art();
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(art.profilLaufart), m_pac, art.profilFilter, 0, d.System(),
                                     d.Serie(), T_LStringW(), false);
    // It opens on the row's profile, listed even where the filter leaves it out (none: the
    // no-entry row); that one back changes nothing.
    const T_LStringW held = m_dlg->GetProfilKurzbez().Trimmed();
    chooser.SetGehaltenKurzbez(held);
    if (!chooser.Start()) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    if (kurz.empty() || kurz == held || (held.empty() && chooser.GetSelectID().IsNull())) return;
    m_dlg->SetzeProfilbezeichnung(kurz);
}

void DlgCtrl::OnButtonSelectFormel() {
    if (IsInValid() || !Exklusiv() || !m_dlg->Art().formel) return;
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(*m_dlg->Art().formel(), m_pac, formel)) m_dlg->SetzeFormel(formel);
}

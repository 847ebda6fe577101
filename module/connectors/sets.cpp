#include "module/connectors/sets.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/prices/Rabattgruppen.h"
#include "platform/framework/RunMode.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <limits>
#include "platform/kit/Doppelklick.h"

namespace {
using namespace ALU_VerbinderDialog;
M_VerbinderSets* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerbinderSets>(L"T_Uc_ALU_VerbinderSets");
    return uc ? uc->GetModel() : nullptr;
}
}  // namespace

// ======== the list

namespace {
T_ListItemList Sets(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    if (!ws || !gruppe.IsValid()) return rows;
    const T_NumberFormat preis = T_TSTFormatFactory::GetWaehrung_DoubleFormat();
    for (const auto& bo : ALU_Verbinder::Sets(*ws, gruppe, kurzbez)) {
        const T_Velmar_VerbinderSet& r = bo->GetRecord();
        T_LStringW rabatt;
        if (r.GetRabattgruppe().IsValid()) {
            T_Error err;
            if (auto g = T_RecordStore::LoadAs<T_Velmar_Rabattgruppen>(*ws, r.GetRabattgruppe(), err)) rabatt = g->GetKurzBez();
        }
        rows.push_back(ALU_ListenZeile(bo->GetKid(), {r.GetKurzBez(), r.GetBezeichnung(), preis.Format(r.GetPreis()), rabatt},
                                       static_cast<int>(rows.size())));
    }
    return rows;
}

constexpr wchar_t kEditor[] = L"ALU_VERBINDERSET";
using Liste = ALU_VerbinderListe<T_Pac_ALU_VerbinderSet, T_Pac_ALU_VerbinderSetSaveAs, &Modell, kEditor>;
bool VerbinderSet_Loeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return uc.DeleteVerbinderSet(id, err); }
}  // namespace

const T_ALU_ListPageArt& ALU_ListeVerbinderSetsArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeVerbinderSets", L"VERBINDERSETS", L"114", L"114N", L"ALU_VERBINDERSETS", L"ALU_VERBINDERSET",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}, {L"TST_PREIS", 150, true}, {L"TST_RABATTGRUPPE", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"ALU_INHALT_VERBINDERSETS"; },
        [](T_Uc_ALU_Pexum& uc) { return Sets(uc, {}); },
        ALU_EineZeile(&Sets),
        &Liste::Anlegen,
        &Liste::Bearbeiten,
        &Liste::Kopieren,
        &VerbinderSet_Loeschen,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListeVerbinderSets(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeVerbinderSets(runMode, parent); }

// ======== the editor

using View = T_Pac_View_ALU_VerbinderSet;
using Ctrl = T_Pac_Ctrl_ALU_VerbinderSet;

View::T_Pac_View_ALU_VerbinderSet(T_Pac_Basis* pac, M_VerbinderSets* model, T_WidgetContainer* base, const T_ID& profilgruppe, const T_ID& set)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe), m_set(set) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERBINDERSET") || !T_ALU_ViewBasis::Create()) return false;
    return Get<T_ListView>(ID_VERBINDER) && Get<T_ListView>(ID_ZUSATZ);
}

void View::InitEnumData() {
    for (int id : {ID_VERBINDER, ID_ZUSATZ})
        if (auto* l = Get<T_ListView>(id)) {
            l->SetColumns({{Text(L"TST_Kurzbezeichnung"), 150}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"ANZAHL"), 150, true}});
            l->SetMultiSelect(true);
        }
    SetFormatAndValidator();
}

void View::SetFormatAndValidator() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    const double grenze = std::numeric_limits<double>::max();
    if (auto* e = Get<T_Edit>(ID_PREIS)) e->SetValidator(T_TSTValidatorFactory::GetWaehrung_DoubleValidator(-grenze, grenze));
}

void View::RegisterEvents() {
    Listen(ID_RABATT, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) c->OnButtonSelectRabattgruppe();
    });
    Listen(ID_VERBINDER, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(CMD_V_BEARBEITEN));
    Listen(ID_ZUSATZ, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(CMD_Z_BEARBEITEN));
}

void View::CreatePacCommands() {
    Knopf(*this, ID_V_NEU, CMD_V_NEU);
    Knopf(*this, ID_V_BEARBEITEN, CMD_V_BEARBEITEN);
    Knopf(*this, ID_V_LOESCHEN, CMD_V_LOESCHEN);
    Knopf(*this, ID_Z_NEU, CMD_Z_NEU);
    Knopf(*this, ID_Z_BEARBEITEN, CMD_Z_BEARBEITEN);
    Knopf(*this, ID_Z_LOESCHEN, CMD_Z_LOESCHEN);
}

void View::CreateMenuAndToolBar() {
    Menue(Get<T_ListView>(ID_VERBINDER), {CMD_V_NEU, CMD_V_BEARBEITEN, CMD_V_LOESCHEN});
    // The add-ons' commands are the Ix values' ids elsewhere: the entries say what the buttons say.
    if (auto* l = Get<T_ListView>(ID_ZUSATZ)) {
        auto menu = ALU_Knopfmenue({{Get<T_PushButton>(ID_Z_NEU), CMD_Z_NEU},
                                    {Get<T_PushButton>(ID_Z_BEARBEITEN), CMD_Z_BEARBEITEN},
                                    {Get<T_PushButton>(ID_Z_LOESCHEN), CMD_Z_LOESCHEN}});
        menu->SetKey(CMD_Z_LOESCHEN, T_MenuItem::kDeleteKey);
        l->SetContextMenu(std::move(menu));
    }
}

void View::Refresh() {
    // Once per dialog: a second refresh must not drop the entries edited in memory.
    if (m_gefuellt || !m_modell) return;
    m_gefuellt = true;
    if (m_modell->IstNeuAnlegen()) {
        m_modell->CreateVerbinderSetItem(m_profilgruppe);
    } else {
        m_modell->LoadVerbinderSet(m_set);
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung());
        if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_modell->GetBezeichnung());
        if (auto* e = Get<T_Edit>(ID_PREIS)) e->SetText(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(m_modell->GetPreis()));
        SetzeChooseButton_Rabattgruppe(m_modell->GetRabattgruppe());
        if (auto* e = Get<T_Edit>(ID_BESTELLNR)) e->SetText(m_modell->GetBestellnummer());
        T_MultiLanguageRTFText text;
        text.SetFromMultiLanguageText(m_modell->GetDruckText());
        if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) r->LoadText(text);
        ListeFuellenVerbinder();
        ListeFuellenZusatzprofil();
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

void View::UpdateModelData() {
    if (!m_modell) return;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_modell->SetKurzbezeichnung(e->GetText());
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_modell->SetBezeichnung(e->GetText());
    double preis = 0;
    if (auto* e = Get<T_Edit>(ID_PREIS)) m_modell->SetPreis(ALU_ReadNumber(e, preis) ? preis : 0.0);
    if (auto* b = Get<T_PushButton>(ID_RABATT)) m_modell->SetRabattgruppe(b->GetText());
    if (auto* e = Get<T_Edit>(ID_BESTELLNR)) m_modell->SetBestellnummer(e->GetText());
    // Only a print text the user changed: a stored one goes back as it is.
    T_Archive druck;
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && r->IsModified() && r->SaveToArchive(druck)) m_modell->SetDruckText(druck.GetBytes());
    m_modell->SetzeBlobWerte();
}

void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(m_modell && m_modell->IstNeuAnlegen() ? ID_KURZBEZ : ID_BEZ)) e->SetFocus();
}

// The fields follow the exclusive edit access (the model's write checks it again); a stored set
// keeps its short name.
void View::SetPacWidgetAccessState(int state) {
    const bool darf = state == 0;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetReadOnly(!darf || !(m_modell && m_modell->IstNeuAnlegen()));
    for (int id : {ID_BEZ, ID_PREIS, ID_BESTELLNR})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(!darf);
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) r->SetReadOnly(!darf);
    if (auto* b = Get<T_PushButton>(ID_RABATT)) b->SetEnabled(darf);
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    const bool darf = Exklusiv();
    auto gewaehlt = [this](int liste) {
        const auto* l = Get<T_ListView>(liste);
        return l ? static_cast<int>(l->GetSelection().size()) : 0;
    };
    switch (id) {
    case CMD_V_NEU: handled = true, enabled = darf && m_modell && m_modell->GetVerbinderListe().Count() < kALU_MaxVerbinderImSet; break;
    case CMD_V_LOESCHEN: handled = true, enabled = darf && gewaehlt(ID_VERBINDER) > 0; break;
    case CMD_V_BEARBEITEN: handled = true, enabled = gewaehlt(ID_VERBINDER) == 1; break;
    case CMD_Z_BEARBEITEN: handled = true, enabled = gewaehlt(ID_ZUSATZ) == 1; break;
    case CMD_Z_NEU: handled = true, enabled = darf; break;
    case CMD_Z_LOESCHEN: handled = true, enabled = darf && gewaehlt(ID_ZUSATZ) > 0; break;
    default: break;
    }
}

void View::LoadUserData() {
    LoadDialogPlacement(L"DLG_VERBINDERSET");
    LoadUserDataListView();
}

void View::SaveUserData() {
    SaveDialogPlacement(L"DLG_VERBINDERSET");
    SaveUserDataListView();
}

// The set's two lists with their layout keys, connectors first; neither without both.
template <class F> static void BeideListen(View& v, F f) {
    auto* verbinder = v.Get<T_ListView>(View::ID_VERBINDER);
    auto* zusatz = v.Get<T_ListView>(View::ID_ZUSATZ);
    if (!verbinder || !zusatz) return;
    f(L"VERBINDERSET_VERBINDER", *verbinder);
    f(L"VERBINDERSET_ZUSATZPROFILE", *zusatz);
}

void View::LoadUserDataListView() {
    BeideListen(*this, [this](const wchar_t* key, T_ListView& l) { LoadListLayout(key, l); });
}

void View::SaveUserDataListView() {
    BeideListen(*this, [this](const wchar_t* key, T_ListView& l) { SaveListLayout(key, l); });
}

void View::SetzeChooseButton_Rabattgruppe(const T_LStringW& kurzbez) {
    if (auto* b = Get<T_PushButton>(ID_RABATT)) b->SetText(kurzbez);
}

void View::Fuellen(int liste) {
    auto* l = Get<T_ListView>(liste);
    if (!l || !m_modell) return;
    auto& eintraege = liste == ID_VERBINDER ? m_modell->GetVerbinderListe() : m_modell->GetZusatzprofilListe();
    T_ListItemList rows;
    for (int i = 0; i < eintraege.Count(); ++i) {
        const auto& e = *eintraege.At(i);
        T_LStringW kurz, bez;
        m_modell->GibBezeichnungenProfileAllg(e.GetProfil(), kurz, bez);
        T_ListItem row({kurz, bez, T_LStringW::Number(static_cast<long long>(e.GetAnzahl()))});
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    l->SetRows(std::move(rows));
}

bool View::Einzeln(int liste, int& i) const {
    const auto* l = Get<T_ListView>(liste);
    i = l && l->GetSelection().size() == 1 ? l->GetRow(l->GetFirstSelected()).GetIndex() : -1;
    return i >= 0;
}

bool View::Gewaehlt(int liste, T_ListItemList& rows) const {
    rows.clear();
    if (const auto* l = Get<T_ListView>(liste))
        for (int r : l->GetSelection()) rows.push_back(l->GetRow(r));
    std::sort(rows.begin(), rows.end(), [](const T_ListItem& a, const T_ListItem& b) { return a.GetIndex() < b.GetIndex(); });
    return !rows.empty();
}

void View::Waehle(int liste, int i) {
    auto* l = Get<T_ListView>(liste);
    if (!l) return;
    for (int r = 0; r < l->GetRowCount(); ++r)
        if (l->GetRow(r).GetIndex() == i) {
            l->SetSelection({r});
            return;
        }
    l->SetSelection({});
}

void View::Letzte(int liste) {
    if (auto* l = Get<T_ListView>(liste); l && l->GetRowCount() > 0) l->SetSelection({l->GetRowCount() - 1});
}

bool View::VerbinderListViewHasFocus() const {
    const T_ListView* v = Get<T_ListView>(ID_VERBINDER);
    return v && T_ListView::ChosenLast({v, Get<T_ListView>(ID_ZUSATZ)}) == v;
}

bool View::ZusatzprofilListViewHasFocus() const {
    const T_ListView* z = Get<T_ListView>(ID_ZUSATZ);
    return z && T_ListView::ChosenLast({Get<T_ListView>(ID_VERBINDER), z}) == z;
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case View::CMD_V_NEU: OnCmd_VerbinderNew(); break;
    case View::CMD_V_LOESCHEN: OnCmd_VerbinderKill(); break;
    case View::CMD_V_BEARBEITEN: OnCmd_VerbinderEdit(); break;
    case View::CMD_Z_NEU: OnCmd_ZusatzprofilNew(); break;
    case View::CMD_Z_LOESCHEN: OnCmd_ZusatzprofilKill(); break;
    case View::CMD_Z_BEARBEITEN: OnCmd_ZusatzprofilEdit(); break;
    // The generic list commands act on the list the user chose in last.
    case T_ALU_GenericIds::LOESCHEN:
    case T_ALU_GenericIds::NEU:
    case T_ALU_GenericIds::BEARBEITEN: {
        const int art = m_sicht->VerbinderListViewHasFocus() ? 7 : m_sicht->ZusatzprofilListViewHasFocus() ? 5 : 0;
        if (art == 0) break;
        const int cmd = id == T_ALU_GenericIds::LOESCHEN ? (art == 7 ? View::CMD_V_LOESCHEN : View::CMD_Z_LOESCHEN)
                        : id == T_ALU_GenericIds::NEU    ? (art == 7 ? View::CMD_V_NEU : View::CMD_Z_NEU)
                                                         : (art == 7 ? View::CMD_V_BEARBEITEN : View::CMD_Z_BEARBEITEN);
        T_TSTCommandFactory::SendCommand(cmd);
        break;
    }
    default: handled = false;
    }
}

bool Ctrl::ValidateData() { return !IsInValid() && Gemeldet(m_modell->Validate(), L"ALU_VERBINDERSET"); }

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    m_modell->SaveVerbinderForSelectStatement();
    return Gemeldet(m_modell->IstNeuAnlegen() ? m_modell->InsertVerbinderSet() : m_modell->UpdateVerbinderSet(), L"ALU_VERBINDERSET");
}

bool Ctrl::EintragDialog(int art) {
    T_Pac_ALU_VerbinderSet_Profil dlg(RunMode(art == 7 ? L"ALU_VERBINDERSET_EDIT_VERBINDER" : L"ALU_VERBINDERSET_EDIT_ZUSATZPROFIL"), m_pac,
                                      m_sicht->GetProfilgruppeID(), art);
    return dlg.Start();
}

void Ctrl::Neu(int art) {
    if (IsInValid() || !Exklusiv()) return;
    if (art == 7 && m_modell->GetVerbinderListe().Count() >= kALU_MaxVerbinderImSet) return;
    m_modell->SetIndexProfilVerbinderListe(-1);
    m_modell->CreateTempVerbinderSetProfil();
    const bool ok = EintragDialog(art);
    m_modell->DeleteTempVerbinderSetProfil();
    if (!ok) return;
    m_sicht->Fuellen(View::ListeDerArt(art));
    m_sicht->Letzte(View::ListeDerArt(art));
}

void Ctrl::Bearbeiten(int art) {
    int i = -1;
    if (IsInValid() || !m_sicht->Einzeln(View::ListeDerArt(art), i)) return;
    m_modell->SetIndexProfilVerbinderListe(i);
    if (!EintragDialog(art)) return;
    m_sicht->Fuellen(View::ListeDerArt(art));
    m_sicht->Waehle(View::ListeDerArt(art), i);
}

void Ctrl::Loeschen(int art) {
    if (IsInValid() || !Exklusiv()) return;
    T_ListItemList rows;
    if (!m_sicht->Gewaehlt(View::ListeDerArt(art), rows)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return;
    auto& liste = m_modell->ListeDerArt(art);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) liste.Remove(it->GetIndex());
    m_sicht->Fuellen(View::ListeDerArt(art));
    int i = rows.front().GetIndex();
    if (i >= liste.Count()) i = liste.Count() - 1;
    if (i >= 0) m_sicht->Waehle(View::ListeDerArt(art), i);
}

void Ctrl::OnButtonSelectRabattgruppe() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ChooserRabattgruppe chooser(new T_PacRunAsDlg(L"TST_RABATTGRUPPE", L"TST_RABATTGRUPPE"), m_pac);
    if (auto* b = m_sicht->Get<T_PushButton>(View::ID_RABATT)) chooser.SetGehalten(b->GetText());
    if (!chooser.Start()) return;
    T_LStringW kurz, bez;
    chooser.GibRabattGruppenBezeichnungen(kurz, bez);
    m_sicht->SetzeChooseButton_Rabattgruppe(kurz);
}

// ======== an entry

using PView = T_Pac_View_ALU_VerbinderSet_Profil;
using PCtrl = T_Pac_Ctrl_ALU_VerbinderSet_Profil;

PView::T_Pac_View_ALU_VerbinderSet_Profil(T_Pac_Basis* pac, M_VerbinderSets* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                          const int& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe), m_art(art == 7 ? 7 : 5) {
    if (m_modell) m_element = m_modell->EintragElement(m_art);
}

bool PView::Create() { return m_base && LoadPanel(L"ALU_VERBINDERSET_ENTRY") && T_ALU_ViewBasis::Create(); }

void PView::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<PCtrl*>(GetCtrl())) c->OnChooseProfil();
    });
}

void PView::Refresh() {
    if (m_gefuellt || !m_modell) return;
    m_gefuellt = true;
    if (!m_element.IsNew()) {
        SetzeProfil(T_LStringW(), m_element.Draft().GetProfil());
        if (auto* e = Get<T_Edit>(ID_ANZAHL)) e->SetText(T_LStringW::Number(static_cast<long long>(m_element.Draft().GetAnzahl())));
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

void PView::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetFocus();
}

void PView::SetPacWidgetAccessState(int state) {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetEnabled(state == 0);
    if (auto* e = Get<T_Edit>(ID_ANZAHL)) e->SetReadOnly(state != 0);
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetReadOnly(true);
}

void PView::SetzeProfil(const T_LStringW& kurzbez, const T_ID& profil) {
    m_profil = profil;
    T_LStringW kurz, bez;
    if (!m_modell->GibBezeichnungenProfileAllg(profil, kurz, bez)) kurz = kurzbez;
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(bez);
}

bool PView::ValidateAnzahl() const {
    double n = 0;
    return ALU_ReadNumber(Get<T_Edit>(ID_ANZAHL), n) && static_cast<int>(n) != 0;
}

bool PView::UpdateCheckModelData() {
    auto& e = m_element.Draft();
    double n = 0;
    ALU_ReadNumber(Get<T_Edit>(ID_ANZAHL), n);
    e.SetProfil(m_profil);
    e.SetAnzahl(static_cast<int32_t>(n));
    e.SetArt(m_art);
    if (m_element.IsNew() && e.GetID().IsNull()) e.SetID(T_KidFactory::GetNewKid());
    return m_element.Commit() != nullptr;
}

bool PCtrl::ValidateData() {
    if (IsInValid()) return false;
    const wchar_t* grund = !m_sicht->ValidateProfil() ? L"TST_MSG_ZusatzprofilZuordnen" : !m_sicht->ValidateAnzahl() ? L"TST_MSG_AnzahlGleichNull" : nullptr;
    if (!grund) return true;
    Melde(grund);
    return false;
}

void PCtrl::OnChooseProfil() {
    if (IsInValid() || !Exklusiv()) return;
    const int art = m_sicht->GetArt();
    T_Pac_ALU_ListenSplitbar chooser(RunMode(art == 7 ? L"ALU_VERBINDER" : L"TST_Zusatzprofil"), m_pac, art, 0, T_ID(), T_ID(), T_LStringW(),
                                     false);
    // It opens on the profile the entry holds (none: the no-entry row): confirmed untouched, the
    // entry keeps it.
    const T_ID held = m_sicht->GetProfil();
    chooser.SetGehalten(held);
    if (chooser.Start() && chooser.GetSelectID() != held) m_sicht->SetzeProfil(chooser.GetNewKurzbez(), chooser.GetSelectID());
}

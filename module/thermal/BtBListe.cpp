#include "module/thermal/BtBListe.h"
#include "platform/kit/LoeschFrage.h"
#include "module/thermal/BtBEditor.h"
#include "module/thermal/UfDuplizieren.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using Pac = T_Pac_ALU_ListeUfBtBDiagramm;
using View = T_Pac_View_ALU_ListeUfBtBDiagramm;
using Ctrl = T_Pac_Ctrl_ALU_ListeUfBtBDiagramm;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// A zone's cell: short name and name, "no entry" without a zone, empty for one that is gone.
T_LStringW ZonenText(T_Uc_ALU_ProfilDaemmzone* zonen, const T_ID& zone) {
    if (!zone.IsValid()) return Text(L"TST_KeinEintrag");
    auto z = zonen ? GetProfilDaemmzoneNachKid(*zonen, zone) : nullptr;
    if (!z) return {};
    return z->GetRecord().GetKurzbezeichnung() + L" | " + z->GetRecord().GetBezeichnung();
}
}  // namespace

void ALU_BtBKontext(T_Pac_Model_ALU_Pexum& main, T_ID& profilgruppe, T_ID& serie) {
    profilgruppe = main.GibIDProfilgruppeKurzbez(main.GibAktivenHersteller(), main.GibAktiveProfilgruppe());
    serie = main.GibIDSerieKurzbez(profilgruppe, main.GibAktiveSerie());
}

// ---- agent

Pac::T_Pac_ALU_ListeUfBtBDiagramm(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc) return;
    auto* view = new View(this, uc, GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new Ctrl(uc, view, this))) view->CreateMenuAndToolBar();
}

View* Pac::GetView() const { return dynamic_cast<View*>(m_view.get()); }
Ctrl* Pac::GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

T_Pac_Basis* ALU_CreateListeUfBtBDiagramm(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new Pac(runMode, parent); }

// ---- view

View::T_Pac_View_ALU_ListeUfBtBDiagramm(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base)
    : T_ALU_ListenView(pac, uc, base, L"UFBTBDIAGRAMM", L"ALU_UF_BT/B_DIAGRAMME") {}

bool View::Create() { return ALU_ListPageAnlegen(*this, L"ALU_UF_BTBDIAGRAMM_LISTERECHTS", L"ALU_InhaltUfBtBDiagramm") && NimmListe(); }

void View::InitEnumData() {
    if (!m_liste) return;
    std::vector<T_ListView::Column> cols;
    for (const wchar_t* key : {L"TST_Kurzbezeichnung", L"TST_Bezeichnung", L"", L"", L"TST_DICHTUNGSSYSTEM", L"ALU_VERGLASUNGSKENNUNG"})
        cols.push_back({*key ? Text(key) : T_LStringW(), 150});
    m_liste->SetColumns(std::move(cols));
}

void View::ListViewSpaltenAnpassen() {
    if (!m_liste || !ALU_BtB::GueltigeArt(m_art)) return;
    const ALU_BtB::Art& art = ALU_BtB::ArtVon(m_art);
    std::vector<T_ListView::Column> cols = m_liste->GetColumns();
    if (cols.size() < 6) return;
    cols[SP_ZONE1].caption = Text(art.zone1);
    cols[SP_ZONE2].caption = art.zweiteZone ? Text(L"TST_FLUEGELPROFIL") : T_LStringW();
    cols[SP_ZONE2].hidden = !art.zweiteZone;
    cols[SP_DICHTSYS].hidden = !art.zweiteZone;
    m_liste->SetColumns(std::move(cols));
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
}

void View::CreateMenuAndToolBar() { CreateContextMenu(); }

void View::CreateContextMenu() {
    ALU_Kontextmenue(m_liste, {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_DUPLIZIEREN, 0, CMD_BERICHT});
}

void View::LoadUserData() {
    if (m_liste) LoadListLayout(L"UFBTBDIAGRAMM", *m_liste);
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (!source || source != m_model || !msg) return;
    const int art = ALU_BtB::ArtAusNachricht(*msg);
    if (art < 0) return;
    m_art = art;
    if (auto* l = Get<T_Label>(ID_TITEL))
        l->SetText(Text(L"ALU_INHALT_BTB_DIAGRAMME") + L" [" + Text(ALU_BtB::ArtVon(art).titel) + L"]");
    ListViewSpaltenAnpassen();
    ListeFuellen(T_ID());
}

void View::ListeFuellen(T_ID id) {
    if (!m_liste || !m_model || !ALU_BtB::GueltigeArt(m_art)) return;
    auto* zonen = TGetUcServer().Get<T_Uc_ALU_ProfilDaemmzone>(L"T_Uc_ALU_ProfilDaemmzone");
    T_ID gruppe, serie;
    ALU_BtBKontext(*m_model, gruppe, serie);
    std::unique_ptr<T_VelmarBO_UfBtBDiagrammListe> liste = GibListeUfBtBDiagrammListe(*m_model, gruppe, serie, m_art);
    if (!liste) return;
    const bool zweite = ALU_BtB::ArtVon(m_art).zweiteZone;
    T_ListItemList rows;
    for (int i = 0; i < liste->GetAnzahl(); ++i) {
        const T_Velmar_UfBtBDiagramm& r = liste->GetElement(i)->GetDataObject(false);
        T_ListItem row({r.GetKurzbezeichnung(), r.GetBezeichnung(), ZonenText(zonen, r.GetDaemmzone1()),
                        ZonenText(zonen, r.GetDaemmzone2()),
                        zweite ? GetDichtungsSystem(*m_model, gruppe, r.GetDichtungsSystem()) : T_LStringW(),
                        GetVerglasungsKennungBez(*m_model, gruppe, r.GetVerglasungskennung())});
        row.data.id = r.GetID();
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    const bool any = !rows.empty();
    m_liste->SetRows(std::move(rows));
    if (!any) return;
    if (!id.IsValid() || !SelektiereItemByKid(id, *m_liste)) m_liste->SetSelection({0});
}

bool View::GetIDFuerSelektItem(T_ID& id) const {
    if (!m_liste) return false;
    std::vector<int> sel = m_liste->GetSelection();
    if (sel.size() != 1) return false;
    id = m_liste->GetRow(sel.front()).data.GetKIDData();
    return true;
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    // New writes a diagram of the kind shown: offered once a kind is.
    ALU_ListPageZustand(id, m_liste, {ALU_BtB::GueltigeArt(m_art), true, true, true}, handled, enabled);
}

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_ListeUfBtBDiagramm(T_Uc_ALU_Pexum* uc, View* view, T_Pac_Basis* pac)
    : T_ALU_ListenCtrl(uc, view, pac, uc->GetModel()), m_liste(view) {
    SetzeBefehle(&Ctrl::OnCmd_NewUfBtBDiagramm, &Ctrl::OnCmd_KillUfBtBDiagramm, &Ctrl::OnCmd_EditUfBtBDiagramm,
                 &Ctrl::OnCmd_DublicateUfBtBDiagramm, [this] {
                     bool second = false;
                     OnCmd_GenerateReport(second);
                 });
}

void Ctrl::Update(T_Observable* source, IMvcMsg* msg) {
    if (IsInValid() || !msg || source != m_modell) return;
    if (msg->Find(L"236")) OnCmd_NewUfBtBDiagramm();
}

bool Ctrl::OnCmd_GenerateReport(bool& second) {
    second = true;
    return m_liste && m_liste->ContentToReport();
}

T_Uc_ALU_UfBtBDiagramm* Ctrl::UseCaseVorbereiten() {
    T_ID gruppe, serie;
    ALU_BtBKontext(*m_modell, gruppe, serie);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_UfBtBDiagramm>(L"T_Uc_ALU_UfBtBDiagramm");
    if (!uc) return nullptr;
    uc->SetzeIDProfilgruppe(gruppe);
    uc->SetzeIDSerie(serie);
    return uc;
}

void Ctrl::OnCmd_NewUfBtBDiagramm() {
    if (IsInValid()) return;
    const int art = m_liste->GetUfBtBDiagrammArt();
    // Before a kind is shown there is nothing to create a diagram of.
    if (!ALU_BtB::GueltigeArt(art) || !UseCaseVorbereiten()) return;
    T_Pac_ALU_UfBtbDiagrammEdit dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_UF_BT/B_DIAGRAMME"), m_pac, T_ID(), true, art);
    if (dlg.Start()) m_liste->ListeFuellen(dlg.GetCurrrentItemID());
}

void Ctrl::OnCmd_EditUfBtBDiagramm() {
    if (IsInValid()) return;
    const int art = m_liste->GetUfBtBDiagrammArt();
    T_ID id;
    m_liste->GetIDFuerSelektItem(id);
    if (!UseCaseVorbereiten() || !id.IsValid() || !ALU_BtB::GueltigeArt(art)) return;
    T_Pac_ALU_UfBtbDiagrammEdit dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_UF_BT/B_DIAGRAMME"), m_pac, id, false, art);
    if (dlg.Start()) m_liste->ListeFuellen(dlg.GetCurrrentItemID());
}

void Ctrl::OnCmd_KillUfBtBDiagramm() {
    T_SList<T_ID> ids;
    if (IsInValid() || !m_liste->GibSelektItemIDs(ids)) return;
    if (!ALU_FrageLoeschen(ids, L"TST_selektierte_Zeilenloeschen", L"ALU_UF_PROFILKOMBINATION")) return;
    T_Error verweigert;
    for (const T_ID& id : ids) {
        T_Error err;
        if (DeleteUfBtBDiagramm(*m_uc, id, err)) m_liste->EntferneItem(id);
        else verweigert.Append(err);
    }
    // The rows of refused deletions stay; the user learns why.
    if (verweigert.HasErrors()) ShowErrors(verweigert);
}

void Ctrl::OnCmd_DublicateUfBtBDiagramm() {
    if (IsInValid()) return;
    T_ID id;
    if (!m_liste->GetIDFuerSelektItem(id) || !UseCaseVorbereiten()) return;
    const int art = m_liste->GetUfBtBDiagrammArt();
    T_Pac_UfBtBDiagramm_Duplizieren dlg(new T_PacRunAsDlg(L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN", L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN"), m_pac,
                                        id, art);
    if (dlg.Start()) m_liste->ListeFuellen(dlg.GetNewtItemID());
}

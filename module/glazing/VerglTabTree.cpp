#include "module/glazing/VerglTabTree.h"
#include "platform/framework/Host.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using View = T_Pac_View_ALU_VerglTabTree;
using Ctrl = T_Pac_Ctrl_ALU_VerglTabTree;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
T_Uc_ALU_VerglTabAllg* AllgUc() { return TGetUcServer().Get<T_Uc_ALU_VerglTabAllg>(); }

// The right-hand panels stand side by side in the main view's scroll panel.
T_Widget* RechtesPanel(int id) {
    T_WidgetContainer* client = TGetMainWindow().GetClientPanel();
    if (!client) return nullptr;
    if (T_Widget* scroll = client->FindById(100))
        for (const auto& c : scroll->GetChildren())
            if (c->GetId() == id) return c.get();
    return TGetMainPanel()->FindById(id);
}
void Zeige(int id, bool an) {
    if (T_Widget* p = RechtesPanel(id)) p->SetVisible(an);
}
bool Ja(const wchar_t* text, const wchar_t* caption) {
    return T_MessageBox(text, caption, T_MessageBox::Question, T_MessageBox::YesNo).RunModal() == T_MessageBox::ResYes;
}
}  // namespace

T_Pac_ALU_VerglTabTree::T_Pac_ALU_VerglTabTree(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    if (!uc) return;
    auto* view = new View(this, uc->GetModel(), GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new Ctrl(uc, uc->GetModel(), view, this))) view->CreateMenuAndToolBar();
}

T_Pac_View_ALU_VerglTabTree* T_Pac_ALU_VerglTabTree::GetView() const { return dynamic_cast<View*>(m_view.get()); }

T_Pac_Basis* ALU_CreateVerglTabTree(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_VerglTabTree(r, p); }

// ======== view

View::T_Pac_View_ALU_VerglTabTree(T_Pac_Basis* pac, T_Pac_Model_ALU_VerglTab* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_model(model) {
    if (m_model) m_model->AddObserver(this);
}

View::~T_Pac_View_ALU_VerglTabTree() {
    if (m_model) m_model->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERGLTABELLE_TREE") || !T_ALU_ViewBasis::Create()) return false;
    m_baum = Get<T_TreeView>(ID_BAUM);
    if (!m_baum) return false;
    auto bilder = std::make_unique<T_PictureList>(16, 16, 0);
    bilder->Load(L"FOLDER");
    bilder->Load(L"FOLDER_OPEN");
    m_baum->SetPictureList(std::move(bilder));
    ErstelleBaum();
    US().RegisterView(this);
    // The tree edits nothing itself: every change is a dialog's or a command's.
    EnableContentChangeReports(false);
    return true;
}

void View::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_baum, {1200, 1202, 1201, 1212, 1245});
}

void View::RegisterEvents() {
    if (!m_baum) return;
    Listen(m_baum, EVT_NOTIFY, EVC_TREE_CLICK, [this](T_Event& e) { OnEventTreeviewItemClicked(e); });
    Listen(m_baum, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
}

void View::OnEventTreeviewItemClicked(T_Event& e) {
    e.SetProcessed();
    auto* item = static_cast<T_TreeItem*>(e.item);
    auto* d = item ? dynamic_cast<const TST_VerglTabTreeData*>(item->GetData()) : nullptr;
    if (d) SchaltePanelRechteSeite(d->GibEbene(), d->GibIDProfilgruppe(), d->GibID(), d->GibKurzbezeichnung());
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_model || !msg || !msg->Find(L"7100")) return;
    m_model->SetProfilgruppenID(m_model->GetAktiveProfilgruppe());
    ErstelleBaum();
    if (m_model->GetKIDSelektierteVerglTabelle().IsValid() && m_baum && !m_baum->GetRoots().empty() &&
        !m_baum->GetRoots().front()->GetChildren().empty()) {
        T_TreeItem* oben = m_baum->GetRoots().front().get();
        m_baum->SetSelected(oben);
        oben->SetExpanded(true);
    }
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (id != 1200 && id != 1201 && id != 1212 && id != 1245) return;
    if (!US().IsUserExclusiv()) return;
    handled = true;
    const TST_VerglTabTreeData* d = Auswahl();
    const int ebene = d ? d->GibEbene() : -1;
    // The remembered level decides what a command does: it must agree with the selection.
    if (ebene != m_merker) return;
    switch (id) {
    case 1200: enabled = ebene == 0 || ebene == 1; break;
    case 1201:
    case 1212: enabled = ebene == 1 || ebene == 2; break;
    default: enabled = ebene == 2 && ALU_GetVerglTabUebernahme(); break;
    }
}

const TST_VerglTabTreeData* View::Auswahl() const {
    T_TreeItem* item = m_baum ? m_baum->GetSelected() : nullptr;
    return item ? dynamic_cast<const TST_VerglTabTreeData*>(item->GetData()) : nullptr;
}

T_TreeItem* View::InsertKnoten(T_TreeItem* parent, int ebene, const T_ID& gruppe, const T_ID& id, const T_LStringW& text) {
    if (!m_baum) return nullptr;
    auto item = std::make_unique<T_TreeItem>(text, 0);
    item->SetPictureIDForSelected(1);
    item->SetData(std::make_unique<TST_VerglTabTreeData>(ebene, gruppe, id, text));
    T_TreeItem* neu = parent ? parent->AddChild(std::move(item)) : m_baum->AddRoot(std::move(item));
    m_baum->ItemsChanged();
    return neu;
}

void View::ErstelleBaum() {
    if (!m_baum || !m_model) return;
    const T_ID gruppe = m_model->GetProfilgruppenID();
    m_baum->Clear();
    // Before a group is chosen there is nothing to show.
    if (gruppe.IsNull()) return;
    T_TreeItem* oben = InsertKnoten(nullptr, 0, gruppe, T_ID(), TGetResource().GetText(L"TST_Verglasungstabellen"));
    for (const auto& t : m_model->GetListeAllerAllgVerglTab(gruppe)) {
        const T_LStringW kurz = t->Rec().GetKurzbezeichnung();
        const T_ID tabelle = m_model->GetVglasTabID(gruppe, kurz);
        T_TreeItem* knoten = InsertKnoten(oben, 1, gruppe, tabelle, kurz);
        // Each run of rows of one variant is one node (A, A, B, A gives A, B, A).
        for (const T_ALU_VariantenKnoten& v : m_model->GetListeAllerZugeordnetenVarianten(gruppe, tabelle))
            InsertKnoten(knoten, 2, gruppe, tabelle, v.kurzbez);
    }
}

void View::SchaltePanelRechteSeite(int ebene, const T_ID& gruppe, const T_ID& id, const T_LStringW& kurzbez) {
    if (ebene != m_merker) {
        m_merker = ebene;
        for (int p : {PANEL_LISTE, PANEL_ALLGEMEIN, PANEL_ZEILEN}) Zeige(p, false);
    }
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    if (!uc) return;
    if (ebene == 0) {
        m_model->SetChanged(new IMvcMsg(L"0"));
    } else if (ebene == 1) {
        Zeige(PANEL_ALLGEMEIN, true);
        if (T_Uc_ALU_VerglTabAllg* allg = AllgUc()) {
            allg->SetProfilgruppenID(gruppe);
            allg->SetKurzbez(kurzbez);
            uc->SetVglasTabKid(id);
            allg->GetModel()->SetChanged(new IMvcMsg(L"1"));
        }
    } else if (ebene == 2) {
        Zeige(PANEL_ZEILEN, true);
        uc->SetProfilgruppenID(gruppe);
        uc->SetVglasTabAllg(id);
        uc->SetVariante(m_model->GetVariantenID(gruppe, kurzbez));
        uc->SetVglasTabKid(id);
        uc->SetGlasDicke(0.0);
        m_model->SetChanged(new IMvcMsg(L"2"));
    }
}

void View::VerglTabAnhaengen(const T_LStringW& kurzbez) {
    T_TreeItem* sel = m_baum ? m_baum->GetSelected() : nullptr;
    if (!sel) return;
    const T_ID gruppe = m_model->GetProfilgruppenID();
    T_TreeItem* neu = InsertKnoten(sel, 1, gruppe, m_model->GetVglasTabID(gruppe, kurzbez), kurzbez);
    sel->SetExpanded(true);
    m_baum->SetSelected(neu);
}

void View::VerglVarianteAnhaengen(const T_LStringW& kurzbez) {
    T_TreeItem* sel = m_baum ? m_baum->GetSelected() : nullptr;
    if (!sel) return;
    const T_ID gruppe = m_model->GetProfilgruppenID();
    T_TreeItem* neu = InsertKnoten(sel, 2, gruppe, m_model->GetVglasTabID(gruppe, sel->GetText()), kurzbez);
    sel->SetExpanded(true);
    m_baum->SetSelected(neu);
}

void View::EntferneSelektItem() {
    if (T_TreeItem* sel = m_baum ? m_baum->GetSelected() : nullptr) m_baum->RemoveItem(sel);
}

// ======== controller

Ctrl::T_Pac_Ctrl_ALU_VerglTabTree(T_Uc_ALU_VerglTab* uc, T_Pac_Model_ALU_VerglTab* model, T_Pac_View_ALU_VerglTabTree* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_uc(uc), m_model(model), m_view(view) {}

bool Ctrl::RejectData() {
    if (!m_uc || !m_view) return false;
    m_model->RefreshData();
    return true;
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (!m_uc || !m_view) return;
    const int ebene = m_view->GetMerkerAuswahl();
    const TST_VerglTabTreeData* d = m_view->Auswahl();
    // A command acts on the node the user clicked last, never on a node of another kind.
    if (!d || d->GibEbene() != ebene) return;
    handled = true;
    if ((id == 1200 || id == 50041) && ebene == 0) NeueVerglasTabAnlegen();
    else if ((id == 1200 || id == 50041) && ebene == 1) VerglVarianteZuordnen();
    else if ((id == 1201 || id == 50040) && (ebene == 1 || ebene == 2)) LoescheEintrag();
    else if ((id == 1212 || id == 50043) && ebene == 1) VerglasungsTabSpeichernUnter();
    else if ((id == 1212 || id == 50043) && ebene == 2) VerglasungsVarianteSpeichernUnter();
    else if (id == 1245 && ebene == 2) VerglasungstabelleUebernehmen();
    else handled = false;
}

void Ctrl::NeueVerglasTabAnlegen() {
    T_LStringW neu;
    {
        T_Pac_ALU_VerglTabAllgAnlegen dlg(US().GetDlgRunMode(L"TST_Verglasungstabelle_Anlegen"), m_pac, m_model->GetProfilgruppenID());
        if (dlg.Start()) neu = dlg.GetNewKurzbez();
    }
    if (!neu.empty()) m_view->VerglTabAnhaengen(neu);
}

void Ctrl::VerglVarianteZuordnen() {
    const TST_VerglTabTreeData* d = m_view->Auswahl();
    if (!d) return;
    T_LStringW neu;
    {
        T_Pac_ALU_VerglVarZuordnen dlg(US().GetDlgRunMode(L"TST_Verglasungsvariante_Zuordnen"), m_pac, d->GibIDProfilgruppe(), d->GibID());
        if (dlg.Start()) neu = dlg.GetNewVariantenKurzbezeichnung();
    }
    if (!neu.empty()) m_view->VerglVarianteAnhaengen(neu);
}

void Ctrl::LoescheEintrag() {
    const TST_VerglTabTreeData* d = m_view->Auswahl();
    if (!d) return;
    const TST_VerglTabTreeData daten = *d;
    bool weg = false;
    if (daten.GibEbene() == 1) {
        if (!Ja(L"TST_MSG_VerglTabelle_Loeschen", L"TST_Verglasungstabelle_loeschen")) return;
        weg = LoescheVerglTabelle(daten);
    } else if (daten.GibEbene() == 2) {
        if (!Ja(L"TST_MSG_VerglVarianteEntfernen", L"TST_Verglasungsvariante_Entfernen")) return;
        weg = LoescheVerglVarianten(daten);
    } else {
        return;
    }
    // A refused deletion keeps its node, and the user learns why.
    if (weg) m_view->EntferneSelektItem();
    else if (m_model->GetErrors().HasErrors()) ShowErrors(m_model->GetErrors());
}

bool Ctrl::LoescheVerglTabelle(const TST_VerglTabTreeData& d) {
    // The table and its rows go in one transaction, or neither.
    return m_uc->DeleteVerglTabAllg(d.GibID());
}

bool Ctrl::LoescheVerglVarianten(const TST_VerglTabTreeData& d) {
    const T_ID variante = m_model->GetVariantenID(d.GibIDProfilgruppe(), d.GibKurzbezeichnung());
    return variante.IsValid() && m_uc->DeleteVerglVarianten(d.GibIDProfilgruppe(), d.GibID(), variante);
}

void Ctrl::VerglasungsTabSpeichernUnter() {
    const TST_VerglTabTreeData* d = m_view->Auswahl();
    if (!d) return;
    T_LStringW neu;
    {
        T_Pac_ALU_VglTabSaveAs dlg(US().GetDlgRunMode(L"TST_VERGLASUNGSTABELLE_SPEICHERN_UNTER"), m_pac, d->GibIDProfilgruppe(),
                                   d->GibKurzbezeichnung());
        if (dlg.Start()) neu = dlg.GetNewKurzbez();
    }
    if (neu.empty()) return;
    m_model->SetNewKurzbezeichnung(neu);
    m_model->SetChanged(new IMvcMsg(L"7100"));
}

void Ctrl::VerglasungsVarianteSpeichernUnter() {
    const TST_VerglTabTreeData* d = m_view->Auswahl();
    if (!d) return;
    const T_ID quelle = m_model->GetVariantenID(d->GibIDProfilgruppe(), d->GibKurzbezeichnung());
    bool gespeichert = false;
    {
        T_Pac_ALU_VglVarSaveAs dlg(US().GetDlgRunMode(L"TST_VERGLASUNGSVARIANTE_SPEICHERN_UNTER"), m_pac, d->GibIDProfilgruppe(), d->GibID(),
                                   quelle);
        gespeichert = dlg.Start();
    }
    if (gespeichert) m_model->SetChanged(new IMvcMsg(L"7100"));
}

void Ctrl::VerglasungstabelleUebernehmen() {
    const TST_VerglTabTreeData* d = m_view->Auswahl();
    T_ALU_VerglTabUebernahme uebernahme = ALU_GetVerglTabUebernahme();
    if (!d || !uebernahme) return;
    const TST_VerglTabTreeData daten = *d;
    if (uebernahme(m_pac, daten.GibIDProfilgruppe(), daten.GibID(), daten.GibKurzbezeichnung())) m_model->SetChanged(new IMvcMsg(L"2"));
}

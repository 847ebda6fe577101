#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "platform/kit/TabSeite.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "module/profiles/variants/Profilvariante.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/ChooseMemberList.h"
#include "platform/settings/Validators.h"
#include <climits>

using namespace ALU_Profil;
using Ctrl = T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein;
using View = T_Pac_View_ALU_HauptProfileBearbAllgemein;

// ---- controller

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    bool changed = false;
    if (IsInValid()) {
        handled = false;
        return;
    }
    m_viewAllg->VorAenderung();
    // The framework's tool-bar ids stand for delete, new, edit and duplicate here, 1200 for new.
    switch (id == CMD_NEU ? CMD_VARIANTE_NEU : m_viewAllg->Varianten().Own(id)) {
    case CMD_VARIANTE_NEU: Profilvariante_Anlegen(changed); break;
    case CMD_BEARBEITEN: Profilvariante_Bearbeiten(changed); break;
    case CMD_HOCH: MoveElement(true, changed); break;
    case CMD_RUNTER: MoveElement(false, changed); break;
    case CMD_LOESCHEN: Profilvariante_Loeschen(changed); break;
    case CMD_DUPLIZIEREN: Profilvariante_Dublizieren(changed); break;
    default:
        handled = id == CMD_BEDINGUNGEN;
        if (handled) ChooseBedingungen(changed);
    }
}

bool Ctrl::StarteVariantenDialog(bool duplizieren, bool neu) {
    T_Pac_ALU_Profilvariante dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_PROFILVARIANTE"), m_pac,
                                 duplizieren, neu);
    return dlg.Start();
}

void Ctrl::SetzeBedingungen_NeuAnlegen(T_Velmar_ProfilVariante& neu) {
    neu.GetBedingungen().clear();
    const T_Velmar_ProfilVariante* basis = m_modelProfil->GetListeProfilVarianten().GetBasis();
    if (!basis) return;
    for (const auto& b : basis->GetBedingungen()) {
        T_Velmar_AttributEntry e;
        e.SetAttributKey(b.GetAttributKey());
        e.SetAttributNummer(b.GetAttributNummer());
        e.SetOperator(0);
        e.SetSystemWert(T_LStringW());
        neu.GetBedingungen().push_back(e);
    }
}

// The list commands are the kit list's; these are its steps on the profile.
void Ctrl::Profilvariante_Anlegen(bool& changed) { changed = !IsInValid() && m_viewAllg->Varianten().Neu(); }
void Ctrl::Profilvariante_Bearbeiten(bool& changed) { changed = !IsInValid() && m_viewAllg->Varianten().Bearbeiten(); }
void Ctrl::Profilvariante_Dublizieren(bool& changed) { changed = !IsInValid() && m_viewAllg->Varianten().Duplizieren(); }
void Ctrl::Profilvariante_Loeschen(bool& changed) {
    if (IsInValid()) return;
    m_uebernahme = false;
    changed = m_viewAllg->Varianten().Loeschen();
}
void Ctrl::MoveElement(bool up, bool& changed) {
    if (IsInValid()) return;
    m_uebernahme = false;
    changed = m_viewAllg->Varianten().Bewegen(up ? -1 : +1);
}

int Ctrl::VarianteVorbereiten(int quelle) {
    if (IsInValid()) return -1;
    m_modelProfil->SetAktuelleKurzbez(m_viewAllg->GetKurzbezeichnung());
    T_Velmar_ProfilVarianteListe& liste = m_modelProfil->GetListeProfilVarianten();
    const int nummer = liste.GetNextVariantenNummer();
    if (quelle < 0) {
        m_uebernahme = false;
        m_modelProfil->m_DuplizierQuelle = -1;
        auto neu = std::make_unique<T_Velmar_ProfilVariante>();
        neu->SetVariantenNummer(nummer);
        neu->SetID(T_KidFactory::GetNewKid());
        SetzeBedingungen_NeuAnlegen(*liste.AddTail(std::move(neu)));
        return liste.GetCount() - 1;
    }
    const T_Velmar_ProfilVariante* q = liste.GetAt(quelle);
    if (!q) return -1;
    m_modelProfil->m_DuplizierQuelle = q->GetVariantenNummer();
    auto kopie = q->CreateCopy();
    kopie->SetKurzBez(T_LStringW());
    kopie->SetID(T_KidFactory::GetNewKid());
    kopie->SetVariantenNummer(nummer);
    // The copy's conditions and components are rows of their own.
    for (auto& b : kopie->GetBedingungen()) b.SetID(T_ID());
    for (auto& k : kopie->GetVbKomponenten()) k.SetID(T_ID());
    for (auto& w : kopie->GetIxWerte()) w.SetID(T_ID());
    // The copy gets the source's variant tables when the page is saved.
    m_uebernahme = true;
    m_quelleID = q->GetID();
    m_kopieID = kopie->GetID();
    liste.AddTail(std::move(kopie));
    return liste.GetCount() - 1;
}

bool Ctrl::VariantenDialog(T_ALU_Element<T_Velmar_ProfilVariante>& variante, T_ALU_RowArt art) {
    if (IsInValid()) return false;
    const int index = variante.IndexIn(m_modelProfil->GetListeProfilVarianten());
    if (index < 0) return false;
    if (art == T_ALU_RowArt::Bearbeiten) {
        m_uebernahme = false;
        m_modelProfil->SetAktuelleKurzbez(m_viewAllg->GetKurzbezeichnung());
        m_modelProfil->m_DuplizierQuelle = -1;
    }
    m_modelProfil->SetIndexProfilvariante(index);
    const bool ok = StarteVariantenDialog(art == T_ALU_RowArt::Duplikat, art != T_ALU_RowArt::Bearbeiten);
    if (!ok && art == T_ALU_RowArt::Duplikat) m_uebernahme = false;
    if (ok) {
        m_viewAllg->SkizzeGespeichert();
        m_geschrieben = m_geschrieben || T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    }
    if (ok && art == T_ALU_RowArt::Bearbeiten && index == 0) m_viewAllg->Bezeichnung_Aktualisieren();
    return ok;
}

void Ctrl::NachLoeschen() {
    int ohne = -1;
    // A refused write keeps the variants in the editor; the user learns why. The deletion's
    // question named what the write takes along.
    if (!IsInValid() && ALU_Profil::SchreibeAllgemein(*m_modelProfil, ohne, true)) m_geschrieben = true;
}

void Ctrl::ChooseBedingungen(bool& changed) {
    if (IsInValid()) return;
    T_ID gruppe = m_modelProfil->GetProfilgrID_Allg();
    T_Velmar_ProfilVarianteListe& liste = m_modelProfil->GetListeProfilVarianten();
    T_ListItemList gewaehlt, pool;
    if (const T_Velmar_ProfilVariante* basis = liste.GetBasis())
        for (const auto& b : basis->GetBedingungen())
            gewaehlt.emplace_back(
                std::vector<T_LStringW>{m_modelProfil->GetAttribut_nachKey(b.GetAttributKey(), b.GetAttributNummer(), gruppe)});
    m_modelProfil->GetBedingungsPool(gruppe, pool);
    T_Pac_Model_ChooseMemberList auswahl;
    auswahl.SetMemberPool(pool);
    auswahl.SetMemberSet(gewaehlt);
    T_LStringW schluessel = T_LStringW(L"PRFI_CHOOSE") + L'\x1F' + L"_BEDINGUNG";
    bool ok = false;
    {
        T_Pac_ChooseMemberList dlg(new T_PacRunAsDlg(schluessel, L"ALU_BEDINGUNGEN"), m_pac, &auswahl);
        ok = dlg.Start();
    }
    if (!ok) {
        m_viewAllg->ListeFuellen(false);
        return;
    }
    auswahl.GetMemberSet(gewaehlt);
    changed = true;
    // Every variant carries the chosen conditions; one that stays is the row it was (its key,
    // operator and value stay), so the same choice confirmed writes nothing.
    for (int i = 0; i < liste.GetCount(); ++i) {
        T_Velmar_ProfilVariante& v = *liste.GetAt(i);
        auto vorher = v.GetBedingungen().CreateCopy();
        v.GetBedingungen().clear();
        std::vector<bool> genommen(vorher->size(), false);
        for (const T_ListItem& row : gewaehlt) {
            int nummer = 0;
            T_LStringW key = m_modelProfil->GetKey_nachAttribut(row.GetColumnText(0), gruppe, nummer);
            T_Velmar_AttributEntry neu;
            neu.SetAttributKey(key);
            neu.SetAttributNummer(nummer);
            neu.SetOperator(0);
            for (size_t j = 0; j < vorher->size(); ++j) {
                const auto& alt = (*vorher)[j];
                if (genommen[j] || alt.GetAttributKey() != key || alt.GetAttributNummer() != nummer) continue;
                neu = alt;
                genommen[j] = true;
                break;
            }
            v.GetBedingungen().push_back(neu);
        }
    }
    m_viewAllg->ListeFuellen(true);
}

void Ctrl::OnEdit_3DVorlage(T_Event&) {
    if (IsInValid()) return;
    X_Blob vorlage = m_viewAllg->GetT3TecBlob();
    // A profile without a template starts one.
    const bool ohne = vorlage.empty();
    if (ohne) vorlage = T_ALU_Vorlage3D::Leer(2, m_viewAllg->GetKurzbezeichnung());
    ProfilImport3D param = m_modelProfil->GibImport3DHauptprofil(vorlage, m_viewAllg->GetKurzbezeichnung());
    param.falzkzInn = m_modelProfil->GetFalzkzInn();
    param.falzkzAus = m_modelProfil->GetFalzkzAus();
    const auto inn = param.falzkzInn;
    const auto aus = param.falzkzAus;
    if (!m_modelProfil->Edit3DVorlage(2, vorlage, false, &param)) return;
    // The template started so and confirmed as it opened: the profile stays without one.
    if (ohne && param.vorlage == vorlage && param.falzkzInn == inn && param.falzkzAus == aus) return;
    m_viewAllg->GetImport3D()->Set(param);
    m_viewAllg->GetSkizze().Aendere([&] {
        m_viewAllg->SetT3TecBlob(param.vorlage, BildNachSkizze(vorlage, param.bild, m_modelProfil->GetT3PictureBlob()));
        m_modelProfil->SetFalzkzInn(param.falzkzInn);
        m_modelProfil->SetFalzkzAus(param.falzkzAus);
    });
}

bool Ctrl::ValidateData() {
    return !IsInValid() && ALU_Profil::KurzbezFrei(*m_modelProfil, *m_ucProfil, m_viewAllg->GetOrgKurzbezeichnung());
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    if (!ALU_Profil::SchreibeAllgemein(*m_modelProfil, m_modelProfil->m_OptKalkAnzeige)) return false;
    // The variant's tables go to its copy before the page announces the save.
    if (m_uebernahme) {
        if (!m_modelProfil->Tabellen_ausVariante_Uebernehmen(m_quelleID, m_kopieID)) m_modelProfil->ShowErrors();
        m_uebernahme = false;
    }
    ALU_Profil::NachAllgemeinSpeichern(*m_modelProfil, *m_viewAllg);
    m_geschrieben = false;
    m_viewAllg->StandGespeichert();
    m_viewAllg->ListeFuellen(false);
    return true;
}

bool Ctrl::RefreshData() {
    if (IsInValid()) return false;
    m_viewAllg->ZeigeFelder();
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_uebernahme = false;
    m_viewAllg->ProfilVarianten_FromArchive();
    m_modelProfil->ResetFalzkzInnAus();
    // What the variant dialog or a deletion wrote since the page was read or saved goes back
    // too; without such a write the file already holds that state.
    int ohne = -1;
    if (m_geschrieben && !m_modelProfil->UpdateProfilAllg(ohne)) m_modelProfil->ShowErrors();
    m_geschrieben = false;
    m_viewAllg->ZeigeFelder();
    return true;
}

// ---- view

View::T_Pac_View_ALU_HauptProfileBearbAllgemein(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modelProfil(model), m_varianten(*this, VariantenArt()) {
    if (m_modelProfil) m_modelProfil->AddObserver(this);
    using M = T_Pac_Model_ALU_ProfAllg;
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_modelProfil; }, std::vector<T_Binding<M>>{
        // The short name is changed through the base variant only.
        ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKurzbez, &M::SetKurzbez, T_Velmar_ProfileAllg::F_Kurzbezeichnung)).ReadOnly(),
        ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetBezeichnung, &M::SetBezeichnung, T_Velmar_ProfileAllg::F_Bezeichnung)),
        ALU_Bind::Check<M>(ID_AKTIV, ALU_GetSet(&M::GetAktivPassiv, &M::SetAktivPassiv)),
        ALU_Bind::Text<M>(ID_ONLINE, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetOnline, &M::SetOnline, T_Velmar_ProfileAllg::F_Online)),
        ALU_Bind::Text<M>(ID_KENNUNG, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetKennung, &M::SetKennung, T_Velmar_ProfileAllg::F_Kennung)),
        ALU_Bind::Number<M>(ID_TYPNR, ALU_GetSet<T_Velmar_ProfileAllg>(&M::GetTypNr, &M::SetTypNr, T_Velmar_ProfileAllg::F_TypNr), T_TSTValidatorFactory::GetIntValidator(INT_MIN, INT_MAX)),
        ALU_Bind::Combo<M>(ID_OPTKALK, ALU_GetSet(&M::GetOptimierteKalkulation, &M::SetOptimierteKalkulation),
                           [](M& m) { return m.GetListeOptimiertKalkulation(); }, false),
        ALU_Bind::Combo<M>(ID_GEWICHTSKLASSE, ALU_Field(&M::Allg, T_Velmar_ProfileAllg::F_Profilgewichtsklasse),
                           [](M& m) { return m.GetListeProfilgewichtsklasse(); }, true)});
}

// The variants: condition columns after the base variant's conditions, then the names; the base
// variant stays; a deletion is written at once; edit opens without the access too, to show.
T_ALU_ChildListArt<T_Velmar_ProfilVariante> View::VariantenArt() {
    using V = T_Velmar_ProfilVariante;
    using C = T_ALU_ChildColumn<V>;
    auto spalten = [this] {
        std::vector<C> cols;
        const V* basis = m_modelProfil ? m_modelProfil->GetListeProfilVarianten().GetBasis() : nullptr;
        const T_ID gruppe = m_modelProfil ? m_modelProfil->GetProfilgrID_Allg() : T_ID();
        for (size_t j = 0; basis && j < basis->GetBedingungen().size(); ++j) {
            const auto& b = basis->GetBedingungen()[j];
            auto text = [this, j](const V& v) -> T_LStringW {
                if (j >= v.GetBedingungen().size()) return T_LStringW();
                const auto& c = v.GetBedingungen()[j];
                return m_modelProfil->GetOperatorSymbol(c.GetOperator()) + L" " +
                       m_modelProfil->GetKurzbezSystemVorPalOb_Basiskey(c.GetSystemWert());
            };
            cols.push_back({nullptr, text, 100, m_modelProfil->GetAttribut_nachKey(b.GetAttributKey(), b.GetAttributNummer(), gruppe)});
        }
        cols.push_back({L"TST_KURZBEZ", [](const V& v) { return v.GetKurzBez(); }, 150});
        cols.push_back({L"TST_BEZEICHNUNG", [](const V& v) { return v.GetBezeichnung(); }, 150});
        cols.push_back({L"ALU_BESTELLCODE", [](const V& v) { return v.GetBestellcode(); }, 150});
        cols.push_back({L"ALU_VERBUNDKOMPONENTEN", [](const V& v) { return Text(v.GetVbKomponenten().empty() ? L"TST_NEIN" : L"TST_JA"); }, 150});
        return cols;
    };
    auto ctrl = [this] { return dynamic_cast<Ctrl*>(GetCtrl()); };
    T_ALU_RowDialogs<V> dialoge;
    dialoge.prepare = [ctrl](int quelle) { return ctrl() ? ctrl()->VarianteVorbereiten(quelle) : -1; };
    dialoge.dialog = [ctrl](T_ALU_Element<V>& e, T_ALU_RowArt art) { return ctrl() && ctrl()->VariantenDialog(e, art); };
    dialoge.deleted = [ctrl] { if (ctrl()) ctrl()->NachLoeschen(); };
    dialoge.deleteScope = [this](const std::set<T_ID>& keys, T_ALU_LoeschUmfang& umfang) {
        if (!m_modelProfil) return false;
        if (m_modelProfil->GetLoeschUmfangAllg(umfang, keys)) return true;
        m_modelProfil->ShowErrors();
        return false;
    };
    dialoge.changed = [this] { m_gehalten.NachAenderung(); };
    dialoge.access = [] { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); };
    dialoge.editToShow = true;
    return {ID_VARIANTEN,
            [this] {
                m_variantenRows.Bind(m_modelProfil ? &m_modelProfil->GetListeProfilVarianten() : nullptr);
                return m_modelProfil ? static_cast<T_ALU_ListRows<V>*>(&m_variantenRows) : nullptr;
            },
            spalten,
            {Ctrl::CMD_VARIANTE_NEU, Ctrl::CMD_BEARBEITEN, Ctrl::CMD_DUPLIZIEREN, Ctrl::CMD_LOESCHEN, Ctrl::CMD_HOCH, Ctrl::CMD_RUNTER,
             {Ctrl::CMD_BEDINGUNGEN, Ctrl::CMD_VARIANTE_NEU, Ctrl::CMD_BEARBEITEN, Ctrl::CMD_LOESCHEN, Ctrl::CMD_DUPLIZIEREN,
              Ctrl::CMD_HOCH, Ctrl::CMD_RUNTER}},
            std::move(dialoge),
            L"TST_selektierte_Zeilenloeschen",
            true};
}

View::~T_Pac_View_ALU_HauptProfileBearbAllgemein() {
    if (m_modelProfil) m_modelProfil->RemoveObserver(this);
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_ALLGEMEIN")) return false;
    if (auto* bild = Get<T_PictureViewer>(ID_BILD)) bild->SetDrawOptions({0});
    m_liste = Get<T_ListView>(ID_VARIANTEN);
    if (!m_liste) return false;
    m_liste->SetMultiSelect(true);
    m_varianten.Create();
    if (!T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(1);
    SetFormatAndValidator();
    return true;
}

void View::SetFormatAndValidator() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    m_bind->Attach();
}

void View::CreatePacCommands() {
    const std::pair<int, int> buttons[] = {{ID_BTN_NEU, Ctrl::CMD_VARIANTE_NEU}, {ID_BTN_BEARBEITEN, Ctrl::CMD_BEARBEITEN},
                                           {ID_BTN_LOESCHEN, Ctrl::CMD_LOESCHEN}, {ID_BTN_DUPLIZIEREN, Ctrl::CMD_DUPLIZIEREN},
                                           {ID_BTN_HOCH, Ctrl::CMD_HOCH}, {ID_BTN_RUNTER, Ctrl::CMD_RUNTER},
                                           {ID_BTN_BEDINGUNGEN, Ctrl::CMD_BEDINGUNGEN}};
    for (const auto& [button, command] : buttons)
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void View::CreateMenuAndToolBar() {}

void View::RegisterEvents() {
    Listen(ID_3DVORLAGE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl())) ctrl->OnEdit_3DVorlage(e);
    });
}

void View::SetPacWidgetAccessState(int state) {
    bool readOnly = state == 1;
    for (int id : {ID_BILD, ID_3DVORLAGE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(readOnly);
    m_bind->SetAccessState(state);
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modelProfil) return;
    if (msg && (msg->Find(L"180") || msg->Find(L"183"))) m_felderFaellig = true;
    // Only a message the tab knows redraws it; other messages of the shared model pass by.
    if (!msg || msg->Find(L"180") || msg->Find(L"183")) Refresh();
}

void View::Refresh() {
    if (IsInValid()) return;
    if (ALU_TabVerdeckt(*this)) {
        m_felderFaellig = true;
        return;
    }
    if (m_felderFaellig) {
        m_felderFaellig = false;
        ZeigeFelder();
    } else {
        ListeFuellen(false);
    }
}

void View::SetFocusOnPacWidget() {
    SetInitialFocus(ID_KURZBEZ);
}

void View::ProfilVarianten_ToArchive() {
    m_snapshot = std::make_unique<T_Archive>();
    m_modelProfil->GetListeProfilVarianten().Store(*m_snapshot);
}

void View::ProfilVarianten_FromArchive() {
    if (m_snapshot) {
        m_snapshot->Rewind();
        m_modelProfil->GetListeProfilVarianten().Load(*m_snapshot);
    }
    m_modelProfil->SetT3TecBlob(m_anzeigeVorlage);
    m_modelProfil->SetT3PictureBlob(m_anzeigeBild);
    m_modelProfil->SetKurzbez(m_anzeigeKurzbez);
    m_modelProfil->SetBezeichnung(m_anzeigeBezeichnung);
    m_modelProfil->SetAktivPassiv(m_anzeigeAktiv);
    m_modelProfil->SetOnline(m_anzeigeOnline);
    m_modelProfil->SetKennung(m_anzeigeKennung);
    m_modelProfil->SetTypNr(m_anzeigeTypNr);
    m_modelProfil->SetProfilgewichtsklasse(m_anzeigeGewichtsklasse);
}

void View::StandGespeichert() {
    if (IsInValid()) return;
    ProfilVarianten_ToArchive();
    m_anzeigeVorlage = m_modelProfil->GetT3TecBlob();
    m_anzeigeBild = m_modelProfil->GetT3PictureBlob();
    m_anzeigeKurzbez = m_modelProfil->GetKurzbez();
    m_anzeigeBezeichnung = m_modelProfil->GetBezeichnung();
    m_anzeigeAktiv = m_modelProfil->GetAktivPassiv();
    m_anzeigeOnline = m_modelProfil->GetOnline();
    m_anzeigeKennung = m_modelProfil->GetKennung();
    m_anzeigeTypNr = m_modelProfil->GetTypNr();
    m_anzeigeGewichtsklasse = m_modelProfil->GetProfilgewichtsklasse();
}

void View::ZeigeFelder() {
    if (IsInValid()) return;
    m_modelProfil->SetData();
    StandGespeichert();

    m_bind->Refresh();
    m_modelProfil->m_OptKalkAnzeige = m_modelProfil->GetOptimierteKalkulation();
    StandGezeigt(m_anzeigeKurzbez);
    ZeigeBild();
    ListeFuellen(false);
    m_skizze.Gelesen();
}

void View::ZeigeBild() { ZeigeBildBlob(Get<T_PictureViewer>(ID_BILD), m_modelProfil->GetT3PictureBlob()); }

void View::ListeFuellen(bool changed) {
    if (IsInValid()) return;
    m_varianten.Fill();
    if (changed) m_gehalten.NachAenderung();
}

std::vector<T_Velmar_ProfilVariante> View::GehalteneVarianten() const {
    std::vector<T_Velmar_ProfilVariante> out;
    if (!m_modelProfil) return out;
    const T_Velmar_ProfilVarianteListe& liste = m_modelProfil->GetListeProfilVarianten();
    for (int i = 0; i < liste.GetCount(); ++i) out.push_back(*liste.GetAt(i));
    return out;
}

void View::UpdateModelData() {
    if (IsInValid()) return;
    m_bind->UpdateModelData();
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    if (id == Ctrl::CMD_EXKLUSIV || (id == Ctrl::CMD_BEDINGUNGEN && exklusiv)) {
        handled = true;
        enabled = id == Ctrl::CMD_BEDINGUNGEN || !IsContentChanged();
        return;
    }
    // The generic ids are the controller's to hand on; the page does not offer them itself.
    if (id >= 50040 && id <= 50043) return;
    if (m_liste && m_liste->IsEnabled()) m_varianten.UpdateCommand(id, handled, enabled);
}

bool View::GibIndexForSelektItem(int& index) const {
    if (!m_liste) return false;
    std::vector<int> sel = m_liste->GetSelection();
    if (sel.size() != 1) return false;
    index = static_cast<int>(m_liste->GetRow(sel.front()).data.value);
    return true;
}

T_ListItemList View::GibSelektItemListe() const {
    T_ListItemList out;
    if (!m_liste) return out;
    for (int r : m_liste->GetSelection()) out.push_back(m_liste->GetRow(r));
    return out;
}

void View::SetzeSelektItem(int index) {
    if (!m_liste) return;
    for (int r = 0; r < m_liste->GetRowCount(); ++r)
        if (m_liste->GetRow(r).data.value == index) {
            m_liste->SetSelection({r});
            return;
        }
}

void View::SelektNeuesItem() {
    if (m_liste && m_liste->GetRowCount() > 0) m_liste->SetSelection({m_liste->GetRowCount() - 1});
}

// The base variant's dialog stored the profile's names: shown as read, but a designation the
// user typed on the tab before stays; the header shows the stored one.
void View::Bezeichnung_Aktualisieren() {
    m_bind->TakeStored(ID_BEZEICHNUNG);
    m_bind->TakeStored(ID_KURZBEZ);
    ZeigeBild();
    m_modelProfil->SetChanged(new IMvcMsg(kALU_KopfNeu));
}

T_LStringW View::GetKurzbezeichnung() const { return EditText(Get<T_Edit>(ID_KURZBEZ)); }

X_Blob View::GetT3TecBlob() const { return m_modelProfil ? m_modelProfil->GetT3TecBlob() : X_Blob(); }

void View::SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild) {
    m_skizze.Aendere([&] {
        VorlageGeaendert();
        m_modelProfil->SetT3TecBlob(vorlage);
        m_modelProfil->SetT3PictureBlob(bild);
    });
    ZeigeBild();
}

// The picture goes from the model too: the save removes what the tab no longer shows.
void View::EntferneSkizze() {
    if (!m_modelProfil) return;
    m_skizze.Aendere([&] { m_modelProfil->SetT3PictureBlob(X_Blob()); });
    if (auto* b = Get<T_PictureViewer>(ID_BILD)) b->SetPicture(T_LStringW());
}

T_LStringW View::GetTextLiefervariante(int art) const {
    switch (art) {
    case 0: return Text(L"ALU_WERKSKUNDENVERBUND");
    case 1: return Text(L"ALU_WERKSVERBUND");
    case 2: return Text(L"ALU_KUNDENVERBUND");
    default: return {};
    }
}

T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein::T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
    T_Pac_View_ALU_HauptProfileBearbAllgemein* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_viewAllg(view), m_modelProfil(model) {}

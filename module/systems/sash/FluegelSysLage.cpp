#include "module/choosers/ListenSplitbar.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/kit/ZeilenListe.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <limits>

using M = T_ALU_FlgModel;
using ALU_FlgPosition::Zeile;

namespace {
T_LStringW Text(const wchar_t* key) { return key ? TGetResource().GetText(key) : T_LStringW(); }

// The profile chooser on the open system and its series; the no-entry row gives an empty key.
bool WaehleProfil(T_Pac_Basis* parent, int filter, T_LStringW& kurzbez, T_LStringW& bez, T_ID& id) {
    auto* uc = ALU_Fluegelrahmen::UseCase();
    auto* m = ALU_Fluegelrahmen::Modell();
    return uc && m && ALU_ProfilDialog::WaehleProfil(parent, filter, m->GibIDSerFlg(), uc->GibIDSerie(), kurzbez, bez, id);
}

// Confirming a dialog that changes the system needs the exclusive access: the change would be
// written with the variant.
bool Zugriff() {
    T_Error err;
    if (ALU_CheckWriteAccess(err)) return true;
    T_MessageBox(L"TST_MSG_KEIN_SCHREIBZUGRIFF", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

Zeile Von(const T_Velmar_FluegelEinleger& e) {
    return {e.GetProfil(), e.GetAktiv() == 1, e.GetSeite(), e.GetFluegel(), e.GetVerbindungLU(), e.GetVerbindungRO()};
}
Zeile Von(const T_Velmar_RahmenAufdopplung& d) {
    return {d.GetProfil(), d.GetAktiv() == 1, d.GetMontageposition(), 0, d.GetVerbindungLU(), d.GetVerbindungRO()};
}
void Nach(const Zeile& z, T_Velmar_FluegelEinleger& e) {
    e.SetProfil(z.profil);
    e.SetAktiv(z.aktiv ? 1 : 0);
    e.SetSeite(z.seite);
    e.SetFluegel(z.fluegel);
    e.SetVerbindungLU(z.lu);
    e.SetVerbindungRO(z.ro);
}
void Nach(const Zeile& z, T_Velmar_RahmenAufdopplung& d) {
    d.SetProfil(z.profil);
    d.SetAktiv(z.aktiv ? 1 : 0);
    d.SetMontageposition(z.seite);
    d.SetVerbindungLU(z.lu);
    d.SetVerbindungRO(z.ro);
}
// A row of the list, at index i or new (index -1 or past the end: appended).
template <class L> void Schreibe(L& list, int i, const Zeile& z) {
    if (i >= 0 && i < static_cast<int>(list.size())) {
        Nach(z, list[static_cast<size_t>(i)]);
        return;
    }
    typename L::value_type neu;
    if constexpr (std::is_same_v<typename L::value_type, T_Velmar_FluegelEinleger>) neu.SetAktiv(1);
    Nach(z, neu);
    list.AddTail(neu);
}
}  // namespace

int ALU_FlgPosition::ProfilFilter(Art art, bool einleger, int position) {
    // The right sash insert has no code of its own: it is offered every profile.
    static const int fluegel[] = {34, 35, 36, 37}, fluegelEinleger[] = {42, 43, 44, 1};
    static const int rahmen[] = {23, 24, 25, 26}, rahmenEinleger[] = {58, 59, 57, 60};
    if (position < 0 || position > 3) return 1;
    const int* codes = art != Rahmen ? (einleger ? fluegelEinleger : fluegel) : (einleger ? rahmenEinleger : rahmen);
    return codes[position];
}

// ======== position dialog (sash position, frame-insert position)

using LView = T_ALU_FlgLageView;
using LCtrl = T_ALU_FlgLageCtrl;

LView::T_ALU_FlgLageView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, ALU_FlgPosition::Art art)
    : T_ALU_ZeilenDialogView(pac, model, base, {ID_PROFIL, ID_PROFILBEZ, ID_BREITE, ID_LU, ID_RO}), m_art(art) {
    if (!model) return;
    if (art != ALU_FlgPosition::Rahmen) m_lage = model->GetAktuelleRahmenLage();
    else m_einleger = model->GetAktuellenEinleger();
}

bool LView::Create() {
    const wchar_t* panel = m_art == ALU_FlgPosition::Fluegel   ? L"ALU_FLGSYSTEM_KANTE_BEARBEITEN"
                           : m_art == ALU_FlgPosition::Verbund ? L"ALU_FLGSYSTEM_VERBUNDKANTE_BEARBEITEN"
                                                               : L"ALU_FLGSYSTEM_BLDEINLEGER_BEARBEITEN";
    if (!m_base || !LoadPanel(panel) || !T_ALU_ViewBasis::Create()) return false;
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l) return false;
    RichteZeilenlisteEin(l);
    return true;
}

void LView::InitEnumData() {
    if (auto* l = Get<T_ListView>(ID_LISTE)) l->SetColumns(ALU_ProfilDialog::ZeilenSpalten());
    if (auto* e = Get<T_Edit>(ID_RANDWERT); e && m_art == ALU_FlgPosition::Verbund)
        e->SetValidator(ALU_FieldValidator<T_Velmar_SerFlgLage>(T_Velmar_SerFlgLage::F_Randwert, &T_TSTValidatorFactory::GetMass_DoubleValidator));
}

void LView::RegisterEvents() {
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(1941);
    });
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectProfile();
    });
    if (m_art == ALU_FlgPosition::Rahmen) return;
    Listen(ID_LU, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectEckvbLU();
    });
    Listen(ID_RO, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectEckvbRO();
    });
    if (m_art != ALU_FlgPosition::Verbund) return;
    Listen(ID_PROFIL_AUSSEN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectProfile_Aussen();
    });
    Listen(ID_LU_AUSSEN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectEckvbLU_Aussen();
    });
    Listen(ID_RO_AUSSEN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectEckvbRO_Aussen();
    });
}

void LView::Refresh() {
    // Filled once, whatever the model's change state: an unchanged variant is shown too.
    if (!m_ersteFuellung || !m_modell || (!m_lage && !m_einleger)) return;
    m_ersteFuellung = false;
    ZeigeProfil(m_lage ? m_lage->GetProfil() : m_einleger->GetProfil());
    if (m_lage) {
        SetzeKnopf(ID_LU, m_lage->GetVerbindungLU_Innen());
        SetzeKnopf(ID_RO, m_lage->GetVerbindungRO_Innen());
    }
    if (m_lage && m_art == ALU_FlgPosition::Verbund) {
        m_profilAussen = m_lage->GetProfilAussen();
        T_LStringW ka, ba;
        m_modell->GibBezeichnungenProfileAllg(m_profilAussen, ka, ba);
        ZeigeProfil(ID_PROFIL_AUSSEN, ID_PROFILBEZ_AUSSEN, ID_BREITE_AUSSEN, ka, ba, m_profilAussen);
        SetzeKnopf(ID_LU_AUSSEN, m_lage->GetVerbindungLU_Aussen());
        SetzeKnopf(ID_RO_AUSSEN, m_lage->GetVerbindungRO_Aussen());
        if (auto* e = Get<T_Edit>(ID_RANDWERT)) e->SetText(T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_lage->GetRandwert()));
    }
    ListeFuellen();
    SetContentChanged(false);
}

// Both dialogs of a kind share one stored geometry and list layout; the compound sash's own.
void LView::LoadUserData() {
    const bool vb = m_art == ALU_FlgPosition::Verbund || (m_modell && m_modell->GibKennungFluegelsystem() == ALU_FLGSYS_VERBUND);
    LoadDialogPlacement(vb ? L"DLG_VBSERFLGLAGERAHMEN" : L"DLG_SERFLGLAGERAHMEN");
    if (auto* l = Get<T_ListView>(ID_LISTE)) LoadListLayout(vb ? L"VBSERFLGLAGERAHMEN" : L"SERFLGLAGERAHMEN", *l);
}

void LView::SaveUserData() {
    const bool vb = m_art == ALU_FlgPosition::Verbund || (m_modell && m_modell->GibKennungFluegelsystem() == ALU_FLGSYS_VERBUND);
    SaveDialogPlacement(vb ? L"DLG_VBSERFLGLAGERAHMEN" : L"DLG_SERFLGLAGERAHMEN");
    if (auto* l = Get<T_ListView>(ID_LISTE)) SaveListLayout(vb ? L"VBSERFLGLAGERAHMEN" : L"SERFLGLAGERAHMEN", *l);
}

void LView::UpdateCommand(int id, bool& handled, bool& enabled) { ALU_ZeilenListe::UpdateCommand(Get<T_ListView>(ID_LISTE), id, handled, enabled); }

void LView::SetzeProfil_Aussen(const T_LStringW& kurzbez, const T_LStringW& bez, const T_ID& id) {
    m_profilAussen = id;
    if (m_modell) ZeigeProfil(ID_PROFIL_AUSSEN, ID_PROFILBEZ_AUSSEN, ID_BREITE_AUSSEN, kurzbez, bez, id);
}
void LView::SetzeTextChooseButtonEvkvbLU_Aussen(const T_LStringW& text) { SetzeKnopf(ID_LU_AUSSEN, text); }
void LView::SetzeTextChooseButtonEvkvbRO_Aussen(const T_LStringW& text) { SetzeKnopf(ID_RO_AUSSEN, text); }

bool LView::GibRandwert(double& wert) const {
    wert = 0.0;
    auto* e = Get<T_Edit>(ID_RANDWERT);
    if (!e) return true;
    const T_LStringW text = e->GetText().Trimmed();
    if (text.empty()) return true;
    return T_TSTFormatFactory::GetMass_DoubleFormat().Parse(text, wert) &&
           ALU_FieldRange(T_Velmar_SerFlgLage::StaticDef(), T_Velmar_SerFlgLage::F_Randwert).Takes(wert);
}

int LView::Anzahl() const {
    if (m_lage) return static_cast<int>(m_lage->GetEinleger().size());
    return m_einleger ? static_cast<int>(m_einleger->GetEinlegerListe().size()) : 0;
}

Zeile LView::ZeileAt(int i) const {
    if (i < 0 || i >= Anzahl()) return {};
    if (m_lage) return Von(m_lage->GetEinleger()[static_cast<size_t>(i)]);
    return Von(m_einleger->GetEinlegerListe()[static_cast<size_t>(i)]);
}

void LView::Dupliziere(int i) {
    if (i < 0 || i >= Anzahl()) return;
    if (m_lage) {
        T_Velmar_FluegelEinleger kopie = m_lage->GetEinleger()[static_cast<size_t>(i)];
        kopie.SetID(T_ID());
        m_lage->GetEinleger().AddTail(kopie);
    } else {
        T_Velmar_RahmenAufdopplung kopie = m_einleger->GetEinlegerListe()[static_cast<size_t>(i)];
        kopie.SetID(T_ID());
        m_einleger->GetEinlegerListe().AddTail(kopie);
    }
}

void LView::Entferne(int i) {
    if (m_lage) m_lage->GetEinleger().RemoveAt(i);
    else if (m_einleger) m_einleger->GetEinlegerListe().RemoveAt(i);
}

bool LView::Verschiebe(int& i, bool up) {
    if (m_lage) return m_lage->GetEinleger().MoveElement(i, up);
    return m_einleger && m_einleger->GetEinlegerListe().MoveElement(i, up);
}

void LView::Sichere(T_Archive& a) const {
    if (m_lage) m_lage->StoreToArchive(a);
    else if (m_einleger) m_einleger->StoreToArchive(a);
}

void LView::Lade(T_Archive& a) {
    a.Rewind();
    if (m_lage) m_lage->LoadFromArchive(a);
    else if (m_einleger) m_einleger->LoadFromArchive(a);
}

void LView::ListeFuellen() {
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l || !m_modell) return;
    T_ListItemList rows;
    for (int i = 0; i < Anzahl(); ++i) {
        const Zeile z = ZeileAt(i);
        rows.push_back(ALU_ProfilDialog::Zeile(*m_modell, z.profil, z.lu, z.ro, z.aktiv, i));
    }
    l->SetRows(std::move(rows));
}

bool LView::UpdateCheckModelData() {
    if (m_lage) {
        m_lage->SetProfil(m_profil);
        m_lage->SetVerbindungLU_Innen(LU());
        m_lage->SetVerbindungRO_Innen(RO());
        if (m_art == ALU_FlgPosition::Verbund) {
            double randwert = 0.0;
            if (!GibRandwert(randwert)) return false;
            m_lage->SetProfilAussen(m_profilAussen);
            m_lage->SetVerbindungLU_Aussen(KnopfText(ID_LU_AUSSEN));
            m_lage->SetVerbindungRO_Aussen(KnopfText(ID_RO_AUSSEN));
            m_lage->SetRandwert(randwert);
        }
        return true;
    }
    if (!m_einleger) return false;
    m_einleger->SetProfil(m_profil);
    return true;
}

LCtrl::T_ALU_FlgLageCtrl(T_Uc_ALU_SerFluegelrahmen* uc, M* m, T_ALU_FlgLageView* v, T_Pac_Basis* pac) : T_ALU_ProfilDialogCtrl(uc, m, v, pac) {
    if (v) v->Sichere(m_snapshot);
}

void LCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    bool moved = false;
    switch (id) {
    case 1947: case 50041: Einleger_Anlegen(); break;
    case 1941: case 50042: Einleger_Bearbeiten(); break;
    case 1942: case 50040: Einleger_Loeschen(); break;
    case 1948: case 50043: Einleger_Duplizieren(); break;
    case 1949: MoveElement(true, moved); break;
    case 1950: MoveElement(false, moved); break;
    default: handled = false;
    }
}

bool LCtrl::Einfuegen(int index) {
    m_modell->SetIndexProfil(index);
    T_PacRunMode* laufart = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_LEER");
    if (m_sicht->Art() != ALU_FlgPosition::Rahmen) {
        m_modell->SetRahmenLage(m_sicht->GetAlu_RahmenLage());
        T_Pac_ALU_FlgSysEinleger dlg(laufart, m_pac);
        return dlg.Start();
    }
    m_modell->SetRahmenEinleger(m_sicht->GetAlu_RahmenEinleger());
    return ZeilenDialog(laufart);
}

bool LCtrl::ZeilenDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FlgSysBlendrEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

bool T_Pac_Ctrl_ALU_FibSysLageEinleger::ZeilenDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FibSysBlendrEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

T_ALU_ZeilenListe LCtrl::Zeilen() {
    LView* v = m_sicht;
    return {[v] { return v->Anzahl(); },
            [v](int i) { v->Dupliziere(i); },
            [v](int i) { v->Entferne(i); },
            [v](int& i, bool up) { return v->Verschiebe(i, up); },
            [this](int i) { return Einfuegen(i); },
            [v] { v->ListeFuellen(); },
            [v] { return v->GibSelektItemListe(); }};
}

void LCtrl::Einleger_Anlegen(bool) {
    if (!IsInValid()) ALU_ZeilenListe::Anlegen(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

void LCtrl::Einleger_Bearbeiten(bool) {
    if (!IsInValid()) ALU_ZeilenListe::Bearbeiten(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

void LCtrl::Einleger_Duplizieren(bool) {
    if (!IsInValid()) ALU_ZeilenListe::Duplizieren(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

void LCtrl::Einleger_Loeschen(bool) {
    if (!IsInValid()) ALU_ZeilenListe::Loeschen(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

bool LCtrl::MoveElement(bool up, bool& moved) {
    moved = !IsInValid() && ALU_ZeilenListe::Verschiebe(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE), up);
    return moved;
}

bool LCtrl::HoleEckverbindung(T_LStringW& code) { return HoleEckverbindung(m_sicht->GibProfilID(), code); }

bool LCtrl::HoleEckverbindung(const T_ID& profil, T_LStringW& code) { return ALU_BlendrahmenWahl::WaehleEckverbindung(m_pac, profil, 8, 9, code); }

void LCtrl::OnButtonSelectProfile_Aussen() {
    const int i = m_modell->GetIndexRahmenLage();
    T_LStringW kurz, bez;
    T_ID id = m_sicht->GibProfilIDAussen();
    if (WaehleProfil(m_pac, i >= 0 && i <= 3 ? 38 + i : 1, kurz, bez, id)) m_sicht->SetzeProfil_Aussen(kurz, bez, id);
}

void LCtrl::OnButtonSelectEckvbLU_Aussen() {
    auto* b = m_sicht->Get<T_PushButton>(LView::ID_LU_AUSSEN);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    if (HoleEckverbindung(m_sicht->GibProfilIDAussen(), code)) m_sicht->SetzeTextChooseButtonEvkvbLU_Aussen(code);
}

void LCtrl::OnButtonSelectEckvbRO_Aussen() {
    auto* b = m_sicht->Get<T_PushButton>(LView::ID_RO_AUSSEN);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    if (HoleEckverbindung(m_sicht->GibProfilIDAussen(), code)) m_sicht->SetzeTextChooseButtonEvkvbRO_Aussen(code);
}

void LCtrl::OnButtonSelectProfile() {
    const bool f = m_sicht->Art() != ALU_FlgPosition::Rahmen;
    const int i = f ? m_modell->GetIndexRahmenLage() : m_modell->GetIndexEinleger();
    T_LStringW kurz, bez;
    T_ID id = m_sicht->GibProfilID();
    if (WaehleProfil(m_pac, ALU_FlgPosition::ProfilFilter(m_sicht->Art(), false, i), kurz, bez, id)) m_sicht->SetzeProfil(kurz, bez, id);
}

bool LCtrl::ValidateData() {
    if (IsInValid()) return false;
    if (!ALU_ProfilDialog::HatProfil(m_sicht->GibProfilID())) return false;
    double randwert = 0.0;
    if (m_sicht->Art() == ALU_FlgPosition::Verbund && !m_sicht->GibRandwert(randwert)) {
        T_MessageBox(L"TST_MSG_RANDWERT_UNGUELTIG", L"ALU_RAHMENVARIANTEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return Zugriff();
}

bool LCtrl::RejectData() {
    if (IsInValid()) return false;
    m_sicht->Lade(m_snapshot);
    return true;
}

// ======== insert dialog (sash insert, frame-insert row)

using EView = T_ALU_FlgEinlegerView;
using ECtrl = T_ALU_FlgEinlegerCtrl;

EView::T_ALU_FlgEinlegerView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, ALU_FlgPosition::Art art)
    : T_ALU_ProfilDialogViewOf(pac, model, base, {ID_PROFIL, ID_PROFILBEZ, ID_BREITE, ID_LU, ID_RO}), m_art(art) {
    if (!model) return;
    if (art == ALU_FlgPosition::Fluegel) m_lage = model->GetRahmenLage();
    else m_einleger = model->GetRahmenEinleger();
    m_index = model->GetIndexProfil();
}

bool EView::Verbund() const { return m_art == ALU_FlgPosition::Fluegel && m_modell && m_modell->GetKennungVerbund_Allg() == ALU_FLGSYS_VERBUND; }

int EView::Position() const {
    if (!m_modell) return -1;
    return m_art == ALU_FlgPosition::Fluegel ? m_modell->GetIndexRahmenLage() : m_modell->GetIndexEinleger();
}

bool EView::Create() {
    if (!m_base || !LoadPanel(L"ALU_FLGSYSTEM_EINLEGER_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (!Get<T_ComboBox>(ID_SEITE)) return false;
    if (m_art == ALU_FlgPosition::Rahmen) {
        // A frame-insert row keeps its side: the combo shows it, switched off.
        if (auto* l = Get<T_Label>(ID_LABEL)) l->SetEnabled(false);
        Get<T_ComboBox>(ID_SEITE)->SetEnabled(false);
    }
    return true;
}

void EView::InitEnumData() {
    auto fuelle = [this](int id, const wchar_t* a, const wchar_t* b) {
        if (auto* c = Get<T_ComboBox>(id)) {
            c->Clear();
            c->AddEntry(Text(a), 0);
            c->AddEntry(Text(b), 1);
            c->SetCurrent(0);
        }
    };
    if (Verbund()) {
        fuelle(ID_SEITE, L"TST_INNENFLUEGEL", L"TST_AUSSENFLUEGEL");
        fuelle(ID_SEITE2, L"TST_INNENSEITE", L"TST_AUSSENSEITE");
    } else {
        fuelle(ID_SEITE, L"TST_INNENSEITE", L"TST_AUSSENSEITE");
        // Only a compound sash has a second choice; an empty box would open no list.
        if (auto* c = Get<T_ComboBox>(ID_SEITE2)) {
            c->Clear();
            c->SetVisible(false);
        }
    }
}

void EView::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<ECtrl*>(GetCtrl())) c->OnButtonSelectProfile();
    });
    Listen(ID_LU, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<ECtrl*>(GetCtrl())) c->OnButtonSelectEckvbLU();
    });
    Listen(ID_RO, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<ECtrl*>(GetCtrl())) c->OnButtonSelectEckvbRO();
    });
}

void EView::Refresh() {
    if (!m_ersteFuellung || !m_modell || (!m_lage && !m_einleger)) return;
    m_ersteFuellung = false;
    const int n = m_lage ? static_cast<int>(m_lage->GetEinleger().size()) : static_cast<int>(m_einleger->GetEinlegerListe().size());
    if (m_index < 0 || m_index >= n) {
        m_index = -1;
        SetContentChanged(false);
        return;
    }
    const Zeile z = m_lage ? Von(m_lage->GetEinleger()[static_cast<size_t>(m_index)]) : Von(m_einleger->GetEinlegerListe()[static_cast<size_t>(m_index)]);
    ZeigeProfil(z.profil);
    SetzeKnopf(ID_LU, z.lu);
    SetzeKnopf(ID_RO, z.ro);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(z.aktiv);
    if (Verbund()) {
        if (auto* c = Get<T_ComboBox>(ID_SEITE)) c->SetCurrent(std::clamp(z.fluegel, 0, 1));
        if (auto* c = Get<T_ComboBox>(ID_SEITE2)) c->SetCurrent(std::clamp(z.seite, 0, 1));
    } else if (auto* c = Get<T_ComboBox>(ID_SEITE)) {
        c->SetCurrent(std::clamp(z.seite, 0, 1));
    }
    SetContentChanged(false);
}

void EView::LoadUserData() { LoadDialogPlacement(m_art == ALU_FlgPosition::Fluegel ? L"DLG_SERFLGEINLEGER" : L"DLG_SERFLGBLDEINLEGER"); }
void EView::SaveUserData() { SaveDialogPlacement(m_art == ALU_FlgPosition::Fluegel ? L"DLG_SERFLGEINLEGER" : L"DLG_SERFLGBLDEINLEGER"); }

bool EView::UpdateCheckModelData() {
    if (!m_lage && !m_einleger) return false;
    Zeile z = m_index < 0 ? Zeile{}
                          : (m_lage ? Von(m_lage->GetEinleger()[static_cast<size_t>(m_index)])
                                    : Von(m_einleger->GetEinlegerListe()[static_cast<size_t>(m_index)]));
    z.profil = m_profil;
    z.lu = LU();
    z.ro = RO();
    auto* c = Get<T_CheckBox>(ID_AKTIV);
    z.aktiv = c && c->IsChecked();
    auto wahl = [this](int id) {
        auto* combo = Get<T_ComboBox>(id);
        return combo && combo->GetCurrent() >= 0 ? combo->GetCurrent() : 0;
    };
    if (Verbund()) {
        z.fluegel = wahl(ID_SEITE);
        z.seite = wahl(ID_SEITE2);
    } else {
        z.seite = wahl(ID_SEITE);
    }
    if (m_lage) Schreibe(m_lage->GetEinleger(), m_index, z);
    else Schreibe(m_einleger->GetEinlegerListe(), m_index, z);
    return true;
}

bool ECtrl::HoleEckverbindung(T_LStringW& code) { return ALU_BlendrahmenWahl::WaehleEckverbindung(m_pac, m_sicht->GibProfilID(), 8, 9, code); }

void ECtrl::OnButtonSelectProfile() {
    T_LStringW kurz, bez;
    T_ID id = m_sicht->GibProfilID();
    const auto art = dynamic_cast<T_Pac_View_ALU_FlgSysEinleger*>(m_sicht) ? ALU_FlgPosition::Fluegel : ALU_FlgPosition::Rahmen;
    if (WaehleProfil(m_pac, ALU_FlgPosition::ProfilFilter(art, true, m_sicht->Position()), kurz, bez, id)) m_sicht->SetzeProfil(kurz, bez, id);
}


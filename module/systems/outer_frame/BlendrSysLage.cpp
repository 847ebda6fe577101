/*
 * Runs three edit dialogs of the outer-frame system: one for a frame edge, one for a mullion or
 * transom, one for a doubling. Each view copies its record from the model into the widgets once,
 * and UpdateCheckModelData writes the widgets back; until then a chosen profile or connection
 * lives only in the view. The edge dialog's list of doublings is different: its actions change the
 * record at once, and the edge controller reloads the position from a snapshot when the data is
 * rejected. The doubling dialog gets its target through the model, as a position plus an index, so
 * both must be set before it starts.
 */
#include "module/choosers/ListenSplitbar.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/business/shell/MainModel.h"
#include "platform/kit/ZeilenListe.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using M = T_Pac_Model_ALU_SerBlendrahmenSystem;
using ALU_BlendrahmenWahl::Text;

using ALU_ProfilDialog::KeinProfil;

namespace ALU_BlendrahmenWahl {
// Succeeds only with a use case, a model, a confirmed choice and a valid ID; the order of the
// tests keeps both pointers from being used while null. The controllers pass the profile now shown
// as id and touch the widgets only on true, so a cancelled choice leaves the dialog as it was.
bool WaehleProfil(T_Pac_Basis* parent, int filter, T_LStringW& kurzbez, T_LStringW& bez, T_ID& id) {
    auto* uc = ALU_Blendrahmen::UseCase();
    auto* m = ALU_Blendrahmen::Modell();
    return uc && m && ALU_ProfilDialog::WaehleProfil(parent, filter, m->GibIDSerBld(), uc->GibIDSerie(), kurzbez, bez, id) && id.IsValid();
}

// With construction safety the chooser gets the profile and the mode mitProfil; without it, a null
// ID and ohneProfil. An edge calls this with 1 and 2, so with safety on it opens in mode 1 for the
// shown profile, otherwise in mode 2 for no profile.
bool WaehleEckverbindung(T_Pac_Basis* parent, const T_ID& profil, int mitProfil, int ohneProfil, T_LStringW& code) {
    const bool sicherheit = T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit();
    // With safety on, the choice depends on the profile, so a missing one ends here with a message
    // before the chooser is built.
    if (sicherheit && profil.IsNull()) {
        KeinProfil(L"");
        return false;
    }
    T_Pac_ALU_F1ListeEckVbHauptprofil chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Eckverbindungen"), parent,
                                              sicherheit ? mitProfil : ohneProfil, sicherheit ? profil : T_ID(), code);
    if (!chooser.WaehleAnderen()) return false;
    code = chooser.GebeBezeichnung();
    return true;
}
}  // namespace ALU_BlendrahmenWahl

// ---- frame edge

using LView = T_Pac_View_ALU_BlendrSysLageRahmen;
using LCtrl = T_Pac_Ctrl_ALU_BlendrSysLageRahmen;

// The position is taken from the model once, here, and may be null. A later change of the model's
// current position does not reach this view, so the dialog goes on editing the record it was
// opened for.
LView::T_Pac_View_ALU_BlendrSysLageRahmen(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ZeilenDialogView(pac, model, base, {ID_PROFIL, ID_PROFILBEZ, ID_BREITE, ID_LU, ID_RO}),
      m_lage(model ? model->GetAktuelleRahmenLage() : nullptr) {}

// The list is looked up after the panel is loaded and the base view is created. Without it Create
// fails, since the columns and the doublings have nowhere to go.
bool LView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSTEM_KANTE_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l) return false;
    l->SetColumns(ALU_ProfilDialog::ZeilenSpalten());
    RichteZeilenlisteEin(l);
    return true;
}

void LView::RegisterEvents() {
    // A double click takes the same route as the command: 1941 ends in Aufdopplung_Bearbeiten
    // through DispatchCommand. Other list notifications pass through without being marked as
    // processed.
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(1941);
    });
    auto* c = dynamic_cast<LCtrl*>(GetCtrl());
    // The controller is looked up at the click, not at registration, so a click while no
    // controller of this type is attached does nothing.
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectProfile();
    });
    Listen(ID_LU, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectEckvbLU();
    });
    Listen(ID_RO, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<LCtrl*>(GetCtrl())) c->OnButtonSelectEckvbRO();
    });
    (void)c;
}

void LView::Refresh() {
    // Filled once, whatever the model's change state: an unchanged variant is shown too.
    if (!m_ersteFuellung || !m_lage || !m_modell) return;
    // Cleared only once a position and a model are there, so a call that comes too early does not
    // use up the single fill. A second fill would overwrite entries not yet written back.
    m_ersteFuellung = false;
    ZeigeProfil(m_lage->GetProfil());
    SetzeKnopf(ID_LU, m_lage->GetVerbindungLU());
    SetzeKnopf(ID_RO, m_lage->GetVerbindungRO());
    if (auto* c = Get<T_CheckBox>(ID_WAAGRECHT)) {
        // The box applies to the positions with an index below 2. At index 2 or 3 it is hidden and
        // unchecked even if the record holds 1, and UpdateCheckModelData then stores 0.
        const bool waagrecht = m_modell->GetIndexRahmenLage() < 2;
        c->SetVisible(waagrecht);
        c->SetChecked(waagrecht && m_lage->GetWaagrecht() == 1);
    }
    ListeFuellen();
    // Comes last, so the dialog starts as unchanged after its own filling of the widgets.
    SetContentChanged(false);
}

void LView::LoadUserData() {
    LoadDialogPlacement(L"DLG_SERBLDLAGERAHMEN");
    if (auto* l = Get<T_ListView>(ID_LISTE)) LoadListLayout(L"SERBLDLAGERAHMEN", *l);
}

void LView::SaveUserData() {
    SaveDialogPlacement(L"DLG_SERBLDLAGERAHMEN");
    if (auto* l = Get<T_ListView>(ID_LISTE)) SaveListLayout(L"SERBLDLAGERAHMEN", *l);
}

void LView::UpdateCommand(int id, bool& handled, bool& enabled) { ALU_ZeilenListe::UpdateCommand(Get<T_ListView>(ID_LISTE), id, handled, enabled); }

// Rebuilds all rows from the record; the controller also calls it through Zeilen() after list
// actions. The number given to each row is the doubling's place in the list, counted from 0, which
// is also how the callbacks in Zeilen() address it.
void LView::ListeFuellen() {
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l || !m_lage || !m_modell) return;
    T_ListItemList rows;
    int i = 0;
    for (const auto& d : m_lage->GetAufdopplungen())
        rows.push_back(ALU_ProfilDialog::Zeile(*m_modell, d.GetProfil(), d.GetVerbindungLU(), d.GetVerbindungRO(), d.GetAktiv() == 1, i++));
    l->SetRows(std::move(rows));
}

// Writes only the fields outside the list. The doublings need no transfer, because the list
// actions have already changed them in the record.
void LView::UpdateCheckModelData() {
    if (!m_lage || !m_modell) return;
    m_lage->SetProfil(m_profil);
    m_lage->SetVerbindungLU(LU());
    m_lage->SetVerbindungRO(RO());
    auto* c = Get<T_CheckBox>(ID_WAAGRECHT);
    m_lage->SetWaagrecht(m_modell->GetIndexRahmenLage() < 2 && c && c->IsChecked() ? 1 : 0);
}

// The snapshot is taken while the dialog is being set up, before any list action can alter the
// position. The view must therefore exist already and hold its position; without one the snapshot
// stays empty, and RejectData tests for the position before it loads.
LCtrl::T_Pac_Ctrl_ALU_BlendrSysLageRahmen(T_Uc_ALU_SerBlendrahmenSystem* uc, M* m, LView* v, T_Pac_Basis* pac)
    : T_ALU_ProfilDialogCtrl(uc, m, v, pac) {
    if (auto* lage = v ? v->GetAlu_RahmenLage() : nullptr) lage->StoreToArchive(m_snapshot);
}

// Most actions answer to two IDs, moving to one. handled is set first and taken back only for
// unknown IDs, so a known command counts as handled even when its action refuses to run.
void LCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1947: case 50041: Aufdopplung_Anlegen(); break;
    case 1941: case 50042: Aufdopplung_Bearbeiten(); break;
    case 1942: case 50040: Aufdopplung_Loeschen(); break;
    case 1948: case 50043: Aufdopplung_Duplizieren(); break;
    case 1949: MoveElement(true); break;
    case 1950: MoveElement(false); break;
    default: handled = false;
    }
}

// Bundles the list operations as callbacks for ALU_ZeilenListe. They are matched by position, so
// their order must not change: count, duplicate, delete, move, edit, refill, selection. The list
// is fetched anew in each call. Duplicate and delete use it without a null test, so callers check
// the position first. The callbacks hold plain pointers to the view and controller and must not
// outlive them.
T_ALU_ZeilenListe LCtrl::Zeilen() {
    LView* v = m_sicht;
    auto dopp = [v]() -> T_Velmar_RahmenAufdopplungListe* { return v->GetAlu_RahmenLage() ? &v->GetAlu_RahmenLage()->GetAufdopplungen() : nullptr; };
    return {[dopp] { return dopp() ? static_cast<int>(dopp()->size()) : 0; },
            [dopp](int i) {
                // Copied by value, so appending to the same list cannot disturb the source. The
                // copy gives up the source's ID and goes to the end: duplicating row 0 of three
                // adds row 3.
                T_Velmar_RahmenAufdopplung kopie = (*dopp())[static_cast<size_t>(i)];
                kopie.SetID(T_ID());
                dopp()->AddTail(kopie);
            },
            [dopp](int i) { dopp()->RemoveAt(i); },
            [dopp](int& i, bool up) { return dopp() && dopp()->MoveElement(i, up); },
            [this, v](int i) {
                // The doubling view reads the index and the position from the model, so both are
                // set before the dialog is built. An index outside the list makes that dialog
                // append a new doubling.
                m_modell->SetIndexAufdopplung(i);
                m_modell->SetRahmenLage(v->GetAlu_RahmenLage());
                T_Pac_ALU_BlendrSysAufdopplung dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"GRD_AUFDOPPELUNG"), m_pac);
                return dlg.Start();
            },
            [v] { v->ListeFuellen(); },
            [v] { return v->GibSelektItemListe(); }};
}

// Like the other list actions, it runs only while the controller is valid and a position exists;
// the callbacks from Zeilen() rely on that second test.
void LCtrl::Aufdopplung_Anlegen() {
    if (!IsInValid() && m_sicht->GetAlu_RahmenLage()) ALU_ZeilenListe::Anlegen(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

void LCtrl::Aufdopplung_Bearbeiten() {
    if (!IsInValid() && m_sicht->GetAlu_RahmenLage()) ALU_ZeilenListe::Bearbeiten(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

void LCtrl::Aufdopplung_Duplizieren() {
    if (!IsInValid() && m_sicht->GetAlu_RahmenLage()) ALU_ZeilenListe::Duplizieren(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

void LCtrl::Aufdopplung_Loeschen() {
    if (!IsInValid() && m_sicht->GetAlu_RahmenLage()) ALU_ZeilenListe::Loeschen(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE));
}

bool LCtrl::MoveElement(bool up) {
    return !IsInValid() && m_sicht->GetAlu_RahmenLage() && ALU_ZeilenListe::Verschiebe(Zeilen(), m_sicht->Get<T_ListView>(LView::ID_LISTE), up);
}

bool LCtrl::HoleEckverbindung(T_LStringW& code) {
    return ALU_BlendrahmenWahl::WaehleEckverbindung(m_pac, m_sicht->GibProfilID(), 1, 2, code);
}

// The filter follows the position index: 0 gives 23, 3 gives 26, and an index outside 0 to 3 gives
// 1. The starting profile comes from the view, so a choice not yet written back counts.
void LCtrl::OnButtonSelectProfile() {
    static const int filter[] = {23, 24, 25, 26};
    const int i = m_modell->GetIndexRahmenLage();
    T_LStringW kurz, bez;
    T_ID id = m_sicht->GibProfilID();
    if (ALU_BlendrahmenWahl::WaehleProfil(m_pac, i >= 0 && i < 4 ? filter[i] : 1, kurz, bez, id)) m_sicht->SetzeProfil(kurz, bez, id);
}

bool LCtrl::RejectData() {
    if (IsInValid()) return false;
    if (T_Velmar_RahmenLage* lage = m_sicht->GetAlu_RahmenLage()) {
        // The archive has to be read from its start; without the rewind, loading would begin where
        // the last write or read stopped.
        m_snapshot.Rewind();
        lage->LoadFromArchive(m_snapshot);
    }
    return true;
}

// ---- mullion and transom

using PView = T_Pac_View_ALU_BlendrSysLagePfoRieg;
using PCtrl = T_Pac_Ctrl_ALU_BlendrSysLagePfoRieg;

PView::T_Pac_View_ALU_BlendrSysLagePfoRieg(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ProfilDialogViewOf(pac, model, base, {ID_PROFIL, ID_PROFILBEZ, ID_BREITE}),
      m_lage(model ? model->GetAktuellePfostenRiegelLage() : nullptr) {}

bool PView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSTEM_PFOSTEN_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    return Get<T_PushButton>(ID_PROFIL) != nullptr;
}

void PView::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<PCtrl*>(GetCtrl())) c->OnButtonSelectProfile();
    });
    // Each handler keeps its own copy of slot. The slot is the link between button and record:
    // registering, filling and writing back all go through kKnoepfe[slot], so reordering that
    // table moves every connection.
    for (int slot = 0; slot < 12; ++slot)
        Listen(kKnoepfe[slot], EVT_NOTIFY, EVC_BUTTON, [this, slot](T_Event&) {
            if (auto* c = dynamic_cast<PCtrl*>(GetCtrl())) c->OnButtonSelectVerbindung(slot);
        });
}

void PView::Refresh() {
    if (!m_ersteFuellung || !m_lage || !m_modell) return;
    m_ersteFuellung = false;
    ZeigeProfil(m_lage->GetProfil());
    for (int slot = 0; slot < 12; ++slot) SetzeKnopf(kKnoepfe[slot], m_lage->GetVerbindung(slot));
    const int row = m_modell->GetIndexRahmenLage();
    static const wchar_t* const pfosten[] = {L"TST_PFOSTENANBLENDRAHMEN", L"TST_PFOSTENANRIEGELT", L"TST_2PFOSTENANRIEGELKREUZ"};
    static const wchar_t* const riegel[] = {L"TST_RIEGELANBLENDRAHMEN", L"TST_RIEGELANPFOSTENT", L"TST_2RIEGELPFOSTENKREUZ"};
    const int labels[] = {ID_LABEL_PB, ID_LABEL_PR, ID_LABEL_PK};
    // Row 0 labels the three groups for a mullion, row 1 for a transom: row 1 with g = 2 puts
    // TST_2RIEGELPFOSTENKREUZ on ID_LABEL_PK. Any other row keeps the labels of the panel.
    if (row == 0 || row == 1)
        for (int g = 0; g < 3; ++g)
            if (auto* l = Get<T_Label>(labels[g])) l->SetText(Text(row == 0 ? pfosten[g] : riegel[g]));
    SetContentChanged(false);
}

void PView::LoadUserData() { LoadDialogPlacement(L"DLG_SERBLDLAGEPFOSTEN"); }
void PView::SaveUserData() { SaveDialogPlacement(L"DLG_SERBLDLAGEPFOSTEN"); }

void PView::SetzeTextChooseButtonEckvb(int slot, const T_LStringW& code) {
    if (slot >= 0 && slot < 12) SetzeKnopf(kKnoepfe[slot], code);
}

// The button captions are the dialog's only store for the chosen connections, so all twelve are
// read back, the untouched ones included. A caption must therefore hold the bare code and no
// decoration.
void PView::UpdateCheckModelData() {
    if (!m_lage) return;
    m_lage->SetProfil(m_profil);
    for (int slot = 0; slot < 12; ++slot) m_lage->SetVerbindung(slot, KnopfText(kKnoepfe[slot]));
}

void PCtrl::OnButtonSelectProfile() {
    const int row = m_modell->GetIndexRahmenLage();
    T_LStringW kurz, bez;
    T_ID id = m_sicht->GibProfilID();
    if (ALU_BlendrahmenWahl::WaehleProfil(m_pac, row == 0 ? 31 : row == 1 ? 32 : 1, kurz, bez, id)) m_sicht->SetzeProfil(kurz, bez, id);
}

void PCtrl::OnButtonSelectVerbindung(int slot) {
    // Tested before kKnoepfe is indexed. The current code is then read from the button, so the
    // chooser receives the last choice even if it is not yet in the record.
    if (slot < 0 || slot >= 12) return;
    auto* b = m_sicht->Get<T_PushButton>(PView::kKnoepfe[slot]);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    if (ALU_BlendrahmenWahl::WaehleEckverbindung(m_pac, m_sicht->GibProfilID(), 1, 2, code)) m_sicht->SetzeVerbindung(slot, code);
}

// ---- doubling

using DView = T_Pac_View_ALU_BlendrSysAufdopplung;
using DCtrl = T_Pac_Ctrl_ALU_BlendrSysAufdopplung;

// Unlike the other two views it keeps no pointer to its record; filling and writing back each look
// the doubling up through the model.
DView::T_Pac_View_ALU_BlendrSysAufdopplung(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ProfilDialogViewOf(pac, model, base, {ID_PROFIL, ID_PROFILBEZ, ID_BREITE, ID_LU, ID_RO}) {}

bool DView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSTEM_AUFDOPPLUNG_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    return Get<T_ComboBox>(ID_MONTAGE) != nullptr;
}

void DView::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<DCtrl*>(GetCtrl())) c->OnButtonSelectProfile();
    });
    Listen(ID_LU, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<DCtrl*>(GetCtrl())) c->OnButtonSelectEckvb(true);
    });
    Listen(ID_RO, EVT_NOTIFY, EVC_BUTTON, [this](T_Event&) {
        if (auto* c = dynamic_cast<DCtrl*>(GetCtrl())) c->OnButtonSelectEckvb(false);
    });
}

// The entry values encode the mounting position: 0 inside, 1 outside, then 2n for point n and 2n +
// 1 for its mirrored form. Point 3 gives 6 and 7, point 15 gives 30 and 31. The values run without
// a gap and equal the entry's place in the list, so an insertion in the middle would change the
// meaning of stored numbers.
void DView::InitEnumData() {
    auto* c = Get<T_ComboBox>(ID_MONTAGE);
    if (!c) return;
    c->Clear();
    c->AddEntry(Text(L"TST_INNENSEITE"), 0);
    c->AddEntry(Text(L"TST_AUSSENSEITE"), 1);
    for (int n = 1; n <= 15; ++n) {
        const T_LStringW punkt = Text(L"ALU_MONTAGEPUNKT") + L" " + T_LStringW::Number(n);
        c->AddEntry(punkt, 2 * n);
        c->AddEntry(punkt + L" " + Text(L"ALU_GESPIEGELT"), 2 * n + 1);
    }
}

void DView::Refresh() {
    T_Velmar_RahmenLage* lage = m_modell ? m_modell->GetRahmenLage() : nullptr;
    if (!m_ersteFuellung || !lage) return;
    m_ersteFuellung = false;
    const int i = m_modell->GetIndexAufdopplung();
    const auto& dopp = lage->GetAufdopplungen();
    // An index outside the list yields a default record, so a new doubling opens with default
    // values.
    const T_Velmar_RahmenAufdopplung d = i >= 0 && i < static_cast<int>(dopp.size()) ? dopp[static_cast<size_t>(i)] : T_Velmar_RahmenAufdopplung();
    ZeigeProfil(d.GetProfil());
    SetzeKnopf(ID_LU, d.GetVerbindungLU());
    SetzeKnopf(ID_RO, d.GetVerbindungRO());
    // With a negative index the box is ticked without asking the record, so such a new doubling
    // starts as active.
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(i < 0 || d.GetAktiv() == 1);
    // Keeps the value within the entries of InitEnumData: a stored 40 is shown as 31, and written
    // back as 31 if the dialog is confirmed.
    if (auto* c = Get<T_ComboBox>(ID_MONTAGE)) c->SetCurrent(std::clamp(d.GetMontageposition(), 0, 31));
    SetContentChanged(false);
}

void DView::LoadUserData() { LoadDialogPlacement(L"DLG_SERBLDAUFDOPP"); }
void DView::SaveUserData() { SaveDialogPlacement(L"DLG_SERBLDAUFDOPP"); }

void DView::UpdateCheckModelData() {
    T_Velmar_RahmenLage* lage = m_modell ? m_modell->GetRahmenLage() : nullptr;
    if (!lage) return;
    auto& dopp = lage->GetAufdopplungen();
    const int i = m_modell->GetIndexAufdopplung();
    // With three doublings, index 1 replaces the second, while -1 or 3 appends a fourth.
    const bool neu = i < 0 || i >= static_cast<int>(dopp.size());
    // Works on a copy of the existing doubling, so fields this dialog does not show keep their
    // values when the copy is put back.
    T_Velmar_RahmenAufdopplung d = neu ? T_Velmar_RahmenAufdopplung() : dopp[static_cast<size_t>(i)];
    d.SetProfil(m_profil);
    d.SetVerbindungLU(LU());
    d.SetVerbindungRO(RO());
    auto* c = Get<T_CheckBox>(ID_AKTIV);
    d.SetAktiv(c && c->IsChecked() ? 1 : 0);
    auto* combo = Get<T_ComboBox>(ID_MONTAGE);
    // A negative current value, as with no selection, is stored as 0, the inside.
    d.SetMontageposition(combo && combo->GetCurrent() >= 0 ? combo->GetCurrent() : 0);
    if (neu) dopp.AddTail(d);
    else dopp[static_cast<size_t>(i)] = d;
}

void DCtrl::OnButtonSelectProfile() {
    // The same position index as in the edge dialog, but with the doubling's own filters: index 1
    // gives 28, and an index outside 0 to 3 gives 1.
    static const int filter[] = {27, 28, 29, 30};
    const int i = m_modell->GetIndexRahmenLage();
    T_LStringW kurz, bez;
    T_ID id = m_sicht->GibProfilID();
    if (ALU_BlendrahmenWahl::WaehleProfil(m_pac, i >= 0 && i < 4 ? filter[i] : 1, kurz, bez, id)) m_sicht->SetzeProfil(kurz, bez, id);
}

void DCtrl::OnButtonSelectEckvb(bool lu) {
    auto* b = m_sicht->Get<T_PushButton>(lu ? DView::ID_LU : DView::ID_RO);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    // Doublings use the chooser modes 8 and 9 where the edge uses 1 and 2. On failure the caption,
    // and with it the stored code, stays as it is.
    if (!ALU_BlendrahmenWahl::WaehleEckverbindung(m_pac, m_sicht->GibProfilID(), 8, 9, code)) return;
    if (b) b->SetText(code);
}

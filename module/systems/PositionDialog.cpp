/*
 * Fills and reads the widgets that the position and row dialogs share, and runs the modal choosers
 * they open. The view holds the profile's ID beside the texts it shows, so a controller can check
 * the profile without going back from the button's text to a key. Short name, description and
 * width go through one routine and therefore change together. The free functions keep no state of
 * their own: they take the caller's values by reference and write to them only after a confirmed
 * choice.
 */
#include "module/systems/PositionDialog.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/choosers/SplitKurzChooser.h"
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/business/shell/MainModel.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_LStringW Breite(T_ALU_SystemModelBasis& m, const T_ID& id) {
    // An invalid ID gives an empty cell instead of a formatted number, so a position without a
    // profile does not look like one of width zero.
    return id.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m.GibBreiteProfileAllg(id)) : T_LStringW();
}
}  // namespace

void T_ALU_ProfilDialogView::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(m_felder.profil)) b->SetFocus();
}

void T_ALU_ProfilDialogView::SetzeProfil(const T_LStringW& kurzbez, const T_LStringW& bez, const T_ID& id) {
    // The ID is held even when there is no model to show it with; GibProfilID answers from this
    // member, not from the widgets.
    m_profil = id;
    if (m_system) ZeigeProfil(m_felder.profil, m_felder.bezeichnung, m_felder.breite, kurzbez, bez, id);
}

void T_ALU_ProfilDialogView::ZeigeProfil(const T_ID& id) {
    m_profil = id;
    if (!m_system) return;
    T_LStringW kurz, bez;
    m_system->GibBezeichnungenProfileAllg(id, kurz, bez);
    ZeigeProfil(m_felder.profil, m_felder.bezeichnung, m_felder.breite, kurz, bez, id);
}

void T_ALU_ProfilDialogView::ZeigeProfil(int idKurz, int idBez, int idBreite, const T_LStringW& kurz, const T_LStringW& bez, const T_ID& id) {
    SetzeKnopf(idKurz, kurz);
    if (auto* e = Get<T_Edit>(idBez)) e->SetText(bez);
    if (auto* e = Get<T_Edit>(idBreite); e && m_system) e->SetText(Breite(*m_system, id));
}

T_LStringW T_ALU_ProfilDialogView::KnopfText(int id) const {
    // An ID of 0 means the dialog has no such button: reading then gives an empty text, and
    // SetzeKnopf does nothing.
    auto* b = id ? Get<T_PushButton>(id) : nullptr;
    return b ? b->GetText() : T_LStringW();
}

void T_ALU_ProfilDialogView::SetzeKnopf(int id, const T_LStringW& text) {
    if (auto* b = id ? Get<T_PushButton>(id) : nullptr) b->SetText(text);
}

bool ALU_ProfilDialog::WaehleProfil(T_Pac_Basis* parent, int filter, const T_ID& system, const T_ID& serie, T_LStringW& kurzbez, T_LStringW& bez,
                                    T_ID& id) {
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Hauptprofile"), parent, filter, 0, system, serie,
                                     T_LStringW(), false);
    chooser.SetGehalten(id);
    // id still holds the old profile here and is overwritten last, so on false all three reference
    // parameters keep their values.
    if (!chooser.Start() || chooser.GetSelectID() == id) return false;
    kurzbez = chooser.GetNewKurzbez();
    bez = chooser.GetNewBezeichnung();
    id = chooser.GetSelectID();
    return true;
}

void ALU_ProfilDialog::KeinProfil(const wchar_t* caption) {
    T_MessageBox(L"TST_keinProfil", caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}

bool ALU_ProfilDialog::HatProfil(const T_ID& profil) {
    if (profil.IsValid()) return true;
    KeinProfil(L"ALU_RAHMENVARIANTEN");
    return false;
}

void T_ALU_ProfilDialogView::RichteZeilenlisteEin(T_ListView* l) {
    if (!l) return;
    l->SetMultiSelect(true);
    // Button IDs paired with their commands. Buttons and context menu are both built from this one
    // table, so a command added here appears in both.
    struct { int button, command; } knoepfe[] = {{4, 1947}, {3, 1941}, {2, 1942}, {8, 1948}, {6, 1949}, {5, 1950}};
    std::vector<std::pair<const T_Widget*, int>> menue;
    for (auto k : knoepfe) {
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(k.button), k.command, false);
        menue.emplace_back(Get<T_PushButton>(k.button), k.command);
    }
    auto menu = ALU_Knopfmenue(menue);
    menu->SetKey(1942, T_MenuItem::kDeleteKey);
    l->SetContextMenu(std::move(menu));
}

std::vector<T_ListView::Column> ALU_ProfilDialog::ZeilenSpalten() {
    // The order must match the cells that Zeile writes, as cells go to columns by position.
    return {{Text(L"TST_Profil"), 100}, {Text(L"TST_Breite"), 100}, {Text(L"TST_Einheit"), 100}, {Text(L"TST_Bezeichnung"), 150},
            {Text(L"TST_Verbindunglu"), 100}, {Text(L"TST_Verbindungro"), 100}, {Text(L"TST_Aktiv"), 150}};
}

T_ListItem ALU_ProfilDialog::Zeile(T_ALU_SystemModelBasis& m, const T_ID& profil, const T_LStringW& lu, const T_LStringW& ro, bool aktiv, int index) {
    T_LStringW kurz, bez;
    m.GibBezeichnungenProfileAllg(profil, kurz, bez);
    T_ListItem row({kurz, Breite(m, profil), m.GibMengeneinheitProfileAllg(profil), bez, lu, ro, Text(aktiv ? L"TST_JA" : L"TST_NEIN")});
    row.data.value = index;
    return row;
}

bool ALU_ProfilDialog::WaehleQuellsystem(T_Pac_Basis* parent, int listentyp, std::optional<int> kennung, const wchar_t* titel, T_LStringW& kurzbez) {
    T_Pac_Model_ALU_KurzbChooser parameter;
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    // Without the use case the chooser still opens, only with no profile group and series preset.
    if (pexum) {
        parameter.SetProfilgruppe(pexum->GibAktiveProfilgruppe());
        parameter.SetSerie(pexum->GibAktiveSerie());
    }
    parameter.SetListentyp(listentyp);
    if (kennung) parameter.SetKennungFlgsystem(*kennung);
    parameter.SetDialogtitel(TGetResource().GetText(titel));
    // The chooser gets the address of parameter and leaves its answer there, so parameter has to
    // live longer than the chooser and is read only after Start.
    T_Pac_ALU_SplitKurzChooser chooser(L"T_Pac_ALU_XKbChooser", new T_PacRunAsDlg(L"TST_Stammdaten_Pexumstoff", titel), parent, &parameter);
    if (!chooser.Start()) return false;
    kurzbez = parameter.GetKurzbezeichnung();
    return true;
}

/*
 * Runs the commands of the selection tree: a command id and the kind number of the selected node
 * are looked up in one static table, and the row found supplies the function to run.
 * KannAusfuehren and DispatchCommand read that same table, so enabling and running follow the same
 * rows. The functions start a dialog and then update the tree view, post a message code to a
 * model, or hand over to the export, data-package and price helpers. The active manufacturer,
 * group and series are read afresh from the main model or main use case when a command runs.
 */
#include "module/shell/AuswahlBaum.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/business/coaters/Beschichter.h"
#include "platform/business/connectors/EckVbTexte.h"
#include "module/choosers/Hersteller.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/choosers/VerwaltungID.h"
#include "module/prices/PreiseAufProfilen.h"
#include "module/prices/PreislisteDialoge.h"
#include "module/profiles/groups/Profilgruppe.h"
#include "module/shell/LibraryProxies.h"
#include "module/shell/Passwort.h"
#include "module/shell/TreeRecords.h"
#include "module/series/SerienAllg.h"
#include "module/thermal/UfUebernahme.h"
#include "module/series/SerienInhalt.h"
#include "platform/widgets/Resource.h"

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }

// Identifiers travel to the libraries as their text form.
T_LStringW IdText(const T_ID& id) { return T_LStringW::Number(id.GetValue()); }

// A creation or edit dialog exists only for its command.
template <class Dlg, class... Args> std::unique_ptr<Dlg> Dialog(const wchar_t* key, T_Pac_Basis* parent, Args&&... args) {
    // The key picks the run mode from the user settings. The caller owns the dialog, so the scope
    // of the returned pointer decides when it is destroyed. Further arguments follow run mode and
    // parent in the constructor.
    return std::make_unique<Dlg>(US().GetDlgRunMode(key), parent, std::forward<Args>(args)...);
}

// The generic tool-bar ids and the tree's own commands they stand for.
constexpr std::pair<int, int> kDelegiert[] = {{50041, 1200}, {50040, 1201}, {50043, 1212}};

// The key of the split-bar chooser for each profile kind.
const wchar_t* ProfilartKey(int profilArt) {
    // The index is the node kind minus 42, so the order must match kinds 42 to 50: kind 44 gives
    // index 2, TST_Glasleisten. A further entry also needs the upper bound 8 raised.
    static const wchar_t* const keys[] = {L"TST_Profile", L"TST_Hauptprofile", L"TST_Glasleisten",
                                          L"TST_Dichtungen", L"ALU_PROFILBAUGRUPPEN", L"TST_Zusatzprofile",
                                          L"ALU_VERBUNDKOMPONENTEN", L"ALU_VERBINDER", L"GRD_ROLLLADENPROFILE"};
    // Both bounds are checked before indexing; -1 or 9 yields nullptr, on which
    // OnCmd_ProfilUebersicht stops.
    return profilArt >= 0 && profilArt <= 8 ? keys[profilArt] : nullptr;
}
}  // namespace

// The table is built on the first call and kept until the program ends, so pointers to its rows
// stay valid. The lambdas ahead of it are factories: they return functions that receive the
// controller and the node kind when the command runs.
const std::vector<T_Pac_Ctrl_ALU_AuswahlBaum::BefehlsZeile>& T_Pac_Ctrl_ALU_AuswahlBaum::Befehle() {
    using C = T_Pac_Ctrl_ALU_AuswahlBaum;
    using K = TST::AT_Auswahlbaum;
    // The new command on a list node: the list observing the model creates the record.
    auto post = [](const wchar_t* code, const wchar_t* useCase = nullptr) {
        // Captured by value because the stored function outlives this call; the pointers stay good
        // because the codes are string literals.
        return [code, useCase](C& c, K k) { c.Melden(k, code, useCase); };
    };
    // A coater's list creates for the coater of the node: the model learns it first.
    auto beschichter = [](const wchar_t* code, const wchar_t* useCase) {
        return [code, useCase](C& c, K k) {
            // Has to come before Melden, since the message itself carries no coater. Without the
            // use case the coater is not set, but Melden is still called.
            if (auto* uc = TGetUcServer().Get<T_Uc_ALU_Beschichter>()) uc->GetModel()->SetAktuellenBeschichter(c.AktiverBeschichter());
            c.Melden(k, code, useCase);
        };
    };
    // The flags reach Exportieren in this order as unterHersteller, serie and drittes. The rows
    // pass false/false on a manufacturer (7), true/false on a group (10) and true/true on a series
    // (61); the third flag separates 1295 to 1297 from 1254 to 1256.
    auto exportieren = [](bool a, bool b, bool d) { return [a, b, d](C& c, K) { c.Exportieren(a, b, d); }; };
    // Turns node kinds 42 to 50 into profile kinds 0 to 8: node 45 calls the method with 3. Rows
    // using this helper must stay inside that range.
    auto profil = [](void (C::*f)(const int&)) { return [f](C& c, K k) { (c.*f)(k - 42); }; };
    // A dialog of an area not built yet: the row is kept without a function, so the view
    // disables the command and the dispatch leaves it unhandled.
    const Ausfuehrung offen;
    // A content list creates on the tree's request only where its create dialog is built.
    auto neuBeiDialog = [&](int kennung, const wchar_t* code) { return ALU_InhaltListeKannNeu(kennung) ? Ausfuehrung(post(code)) : offen; };
    // A row holds first kind, last kind, command, function and, where given, the value for
    // handled; a row ending in false runs but reports the command as not handled. Ranges of one
    // command must not overlap, because the first match wins: 1200 posts "170" on 46, "170Z" on 47
    // and "170" again on 49. ALU_InhaltListeKannNeu is asked while the table is built, so a later
    // change of its answer alters no row.
    static const std::vector<BefehlsZeile> table = {
        {0, 0, 1200, [](C& c, K) { c.ErstelleNeuenBeschichter(); }},
        {1, 1, 1201, [](C& c, K k) { c.Loesche(k); }},
        {1, 1, 1212, [](C& c, K) { c.BeschichterSaveAs(); }},
        {1, 1, 1391, [](C& c, K) { c.BeschichterDatenpaketErstellen(); }, false},
        {3, 3, 1200, beschichter(L"73B", L"T_Uc_ALU_BeschichterRabatt")},
        {4, 4, 1200, beschichter(L"41B", L"T_Uc_ALU_BeschichterPreisgruppe")},
        {5, 5, 1200, beschichter(L"23B", L"T_Uc_ALU_BeschichterAusfpal")},
        {6, 6, 1200, [](C& c, K) { c.ErstelleNeuenHersteller(); }},
        {7, 7, 1201, [](C& c, K k) { c.Loesche(k); }},
        {7, 7, 1256, exportieren(false, false, false)},
        {7, 7, 1295, exportieren(false, false, true)},
        {7, 7, 1272, [](C& c, K) { c.Hersteller_Sperren(true); }, false},
        {7, 7, 1273, [](C& c, K) { c.Hersteller_Sperren(false); }, false},
        {7, 7, 1276, [](C& c, K) { c.DatenpaketErstellen(); }, false},
        {7, 7, 1954, [](C& c, K) { c.StammdatenIDsBearbeiten(); }, false},
        {9, 9, 1200, [](C& c, K) { c.ErstelleNeueProfilgruppe(); }},
        {10, 10, 1201, [](C& c, K k) { c.Loesche(k); }},
        {10, 10, 1254, exportieren(true, false, false)},
        {10, 10, 1296, exportieren(true, false, true)},
        {10, 10, 1270, [](C& c, K) { c.Test_TexteAnlegen(); }, false},
        {10, 10, 1331, [](C& c, K) { c.Export_Webshop(); }},
        {13, 13, 1200, post(L"23")},
        {14, 14, 1200, post(L"33")},
        {16, 19, 1200, post(L"41")},
        {22, 22, 1200, post(L"53")},
        {23, 24, 1200, post(L"63")},
        {26, 26, 1200, post(L"63")},
        {27, 27, 1200, post(L"83")},
        {28, 28, 1200, post(L"96")},
        {29, 29, 1200, post(L"97")},
        {30, 30, 1200, post(L"89")},
        {31, 31, 1200, post(L"93")},
        {32, 32, 1200, post(L"101")},
        {33, 33, 1200, post(L"114N")},
        {34, 34, 1200, post(L"113")},
        {39, 39, 1200, offen},  // its list posts "92" once it is built
        {40, 40, 1200, offen},  // its list posts "102" once it is built
        {42, 46, 1200, post(L"170")},
        {49, 50, 1200, post(L"170")},
        {47, 47, 1200, post(L"170Z")},
        {48, 48, 1200, post(L"170V")},
        {42, 50, 1231, profil(&C::ProfilPreiseUmrechnen)},
        {42, 50, 1393, profil(&C::ProfilpreiseAusCsvEinlesen)},
        {42, 50, 1394, profil(&C::ProfilpreiseInCsvExportieren)},
        {42, 50, 1958, profil(&C::OnCmd_ProfilUebersicht)},
        {56, 56, 1200, neuBeiDialog(56, L"203")},
        {57, 57, 1200, neuBeiDialog(57, L"203")},
        {58, 58, 1200, offen},  // its list posts "234" once it is built
        {60, 60, 1200, [](C& c, K) { c.ErstelleNeueSerie(); }},
        {61, 61, 1201, [](C& c, K k) { c.Loesche(k); }},
        {61, 61, 1212, [](C& c, K) { c.SerieSaveAs(); }},
        {61, 61, 1255, exportieren(true, true, false)},
        {61, 61, 1297, exportieren(true, true, true)},
        {70, 80, 1962, [](C& c, K k) { c.OnCmd_Overtake_UfProfilkombination(k); }},
        {71, 80, 1200, post(L"235")},
        {82, 82, 1200, neuBeiDialog(82, L"245")},
        {83, 83, 1200, neuBeiDialog(83, L"258")},
        {84, 84, 1200, neuBeiDialog(84, L"258")},
        {85, 85, 1200, neuBeiDialog(85, L"258")},
        {87, 87, 1200, post(L"73")},
        {90, 96, 1200, post(L"236")},
    };
    return table;
}

// Both ends of a range count. Kind 24 with 1200 falls in the row 23 to 24, while kind 25 lies
// between that row and 26 and gives nullptr. The row found may hold an empty function, so test run
// before calling it.
const T_Pac_Ctrl_ALU_AuswahlBaum::BefehlsZeile* T_Pac_Ctrl_ALU_AuswahlBaum::FindeBefehl(TST::AT_Auswahlbaum kennung,
                                                                                    int command) {
    for (const BefehlsZeile& z : Befehle())
        if (z.command == command && kennung >= z.from && kennung <= z.to) return &z;
    return nullptr;
}

bool T_Pac_Ctrl_ALU_AuswahlBaum::KannAusfuehren(TST::AT_Auswahlbaum kennung, int command) {
    // Enabled only where a row does the work: a node whose list or dialog is not built stays off.
    const BefehlsZeile* z = FindeBefehl(kennung, command);
    // An empty function counts as false, so kinds 39, 40 and 58 have a row for 1200 and are still
    // disabled.
    return z && z->run;
}

void T_Pac_Ctrl_ALU_AuswahlBaum::DispatchCommand(int id, bool& handled, bool flag) {
    (void)flag;
    // Set ahead of the early exits, so that leaving through one of them reports the command as
    // unhandled.
    handled = false;
    if (IsInValid()) return;
    TST::AT_Auswahlbaum kennung = m_mainModel->GibKennungAuswahl();
    // The node kinds in the tables lie within 0 to 96; a larger kind needs this bound raised as
    // well as its row.
    if (kennung < 0 || kennung > 96) return;
    for (const auto& [generic, own] : kDelegiert)
        if (id == generic) {
            // A tool-bar id goes on as the tree's own command only if the node has a row for it:
            // 50043 becomes 1212 on a coater (1) or a series (61) and stays unhandled on a
            // manufacturer (7). The return keeps the generic id from being looked up itself.
            if (FindeBefehl(kennung, own)) DelegateCommandTo(own, handled, flag);
            return;
        }
    const BefehlsZeile* z = FindeBefehl(kennung, id);
    if (!z || !z->run) return;
    // The kind was read before the run, so a command that removes the node or moves the selection
    // still works with the kind it started on. The row sits in the static table and can be read
    // afterwards.
    z->run(*this, kennung);
    handled = z->handled;
}

// True means only that the controller was valid; the outcome of the model's refresh is not passed
// on. RefreshData, in contrast, returns what the model's ReloadData reports.
bool T_Pac_Ctrl_ALU_AuswahlBaum::RejectData() {
    if (IsInValid()) return false;
    m_mainModel->RefreshData();
    return true;
}

bool T_Pac_Ctrl_ALU_AuswahlBaum::RefreshData() { return !IsInValid() && m_mainModel->ReloadData(); }

// Without a use case the message goes to the main model, otherwise to the model of the named use
// case. If that use case or its model is missing, nothing is sent and no error appears.
void T_Pac_Ctrl_ALU_AuswahlBaum::Melden(TST::AT_Auswahlbaum, const wchar_t* code, const wchar_t* useCase) {
    T_Model_Basis* target = m_mainModel;
    if (useCase) {
        T_Uc_Basis* uc = TGetUcServer().GetUseCase(useCase);
        target = uc ? uc->GetModelBasis() : nullptr;
    }
    // The message is allocated only once a target exists, because it is handed to SetChanged and
    // not freed here.
    if (target) target->SetChanged(new IMvcMsg(code));
}

// ---- creating

// The dialog is gone before the tree shows the new node: the page then meets no second view of
// the shared model that still holds the dialog's edits.
void T_Pac_Ctrl_ALU_AuswahlBaum::ErstelleNeuenBeschichter() {
    // Declared outside the if because dlg ends with that statement. It stays empty when Start
    // returns false, and the tree is then left alone; manufacturer and series creation work the
    // same way.
    T_LStringW neu;
    if (auto dlg = Dialog<T_Pac_ALU_Beschichter_anlegen>(L"ALU_BESCHICHTER_ANLEGEN", m_pac); dlg->Start()) neu = dlg->GibNeuenBeschichter();
    if (!neu.empty()) m_treeView->BeschichterAnhaengen(neu, false);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::ErstelleNeuenHersteller() {
    T_LStringW neu;
    if (auto dlg = Dialog<T_Pac_ALU_Hersteller_anlegen>(L"TST_Hersteller_anlegen", m_pac); dlg->Start()) neu = dlg->GibNeuenHersteller();
    if (!neu.empty()) m_treeView->HerstellerAnhaengen(neu);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::ErstelleNeueProfilgruppe() {
    // The id of the active manufacturer is forwarded behind run mode and parent, so the dialog
    // knows which manufacturer the group is for.
    auto dlg = Dialog<T_Pac_ALU_Profilgruppe_anlegen>(L"TST_Profilgruppe_anlegen", m_pac, m_mainUc->GibIDAktiverHersteller());
    if (dlg->Start()) m_treeView->ProfilgruppeAnhaengen(dlg->GibNeueProfilgruppe());
}

void T_Pac_Ctrl_ALU_AuswahlBaum::ErstelleNeueSerie() {
    T_LStringW neu;
    if (auto dlg = Dialog<T_Pac_ALU_SerienAllg>(L"TST_Serien_anlegen", m_pac, true); dlg->Start()) neu = dlg->GibNeueSerie();
    if (!neu.empty()) m_treeView->SerieAnhaengen(neu);
}

// ---- deleting

void T_Pac_Ctrl_ALU_AuswahlBaum::Loesche(TST::AT_Auswahlbaum kennung) {
    // The names are taken once, before the question, so the id lookup, the question and the delete
    // all concern the same record.
    const T_LStringW hersteller = m_mainModel->GibAktivenHersteller();
    const T_LStringW profilgruppe = m_mainModel->GibAktiveProfilgruppe();
    const T_LStringW serie = m_mainModel->GibAktiveSerie();
    const wchar_t *text = nullptr, *caption = nullptr;
    // Filled by the switch and called only after the user has agreed. The captures by reference
    // hold because the function never leaves this method.
    std::function<bool()> loesche;
    // The record the delete takes (with what it owns), for the uses the question names.
    T_ID id;
    // Each case sets text, title, delete call and id together. A further deletable kind needs a
    // case here, a 1201 row in Befehle and an entry in kFreigaben.
    switch (kennung) {
    case 1:
        text = L"ALU_BESCHICHTERLOESCHEN", caption = L"ALU_BESCHICHTERLOESCHENTITEL";
        loesche = [&] { return m_mainModel->LoescheBeschichter(hersteller); };
        // A coater node carries the coater in the manufacturer slot.
        if (auto* beschichter = TGetUcServer().Get<T_Uc_ALU_Beschichter>()) id = beschichter->GibIDBeschichter(hersteller);
        break;
    case 7:
        text = L"TST_Herstellerloeschen", caption = L"TST_HerstellerloeschenTitel";
        loesche = [&] { return m_mainModel->LoescheHersteller(hersteller); };
        id = m_mainModel->GibIDHerstellerKurzbez(hersteller);
        break;
    case 10:
        text = L"TST_PROFILGRUPPELOESCHEN", caption = L"TST_Profilgruppeloeschentitel";
        loesche = [&] { return m_mainModel->LoescheProfilgruppe(profilgruppe); };
        id = m_mainModel->GibIDProfilgruppeKurzbez(hersteller, profilgruppe);
        break;
    case 61:
        text = L"TST_SOLLSERIELOESCHEN", caption = L"TST_Serieloeschen";
        loesche = [&] { return m_mainModel->LoescheSerie(serie, hersteller, profilgruppe); };
        // A series is looked up within its group, and the group within its manufacturer, so the
        // inner call has to supply the group id first.
        id = m_mainModel->GibIDSerieKurzbez(m_mainModel->GibIDProfilgruppeKurzbez(hersteller, profilgruppe), serie);
        break;
    default: return;
    }
    // A record whose id is not found does not stop the delete: the question is still asked, only
    // with an empty list.
    T_SList<T_ID> ids = id.IsNull() ? T_SList<T_ID>{} : T_SList<T_ID>{id};
    if (!ALU_FrageLoeschen(ids, text, caption)) return;
    // The node goes only after the model has deleted the record, so a refused delete leaves it in
    // the tree. EntferneSelektItem takes no argument and relies on the deleted node still being
    // selected.
    if (loesche()) m_treeView->EntferneSelektItem();
    // Refused (another program holds the file, the row is gone): the user reads why.
    else ShowErrors(m_mainModel->GetErrors());
}

// ---- copying

void T_Pac_Ctrl_ALU_AuswahlBaum::BeschichterSaveAs() {
    T_LStringW neu;
    if (T_ALU_BeschichterSaveAsControler::Instance().BeschichterSaveAs(m_mainModel->GibAktivenHersteller(), neu))
        m_treeView->BeschichterAnhaengen(neu, true);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::SerieSaveAs() {
    T_ID profilgruppeId;
    m_mainUc->GibIDProfilgruppe(m_mainUc->GibAktivenHersteller(), m_mainUc->GibAktiveProfilgruppe(), profilgruppeId);
    const T_LStringW serie = m_mainUc->GibAktiveSerie();
    // Needs the group id filled in by the call before it, because the series is searched within
    // that group.
    T_ID serieId = m_mainUc->GibIDSerie(profilgruppeId, serie);
    // Not found (or not readable, which the lookup has said): nothing to copy.
    if (!serieId.IsValid()) return;
    T_LStringW neu;
    if (T_ALU_SerieSaveAsControler::Instance().SerieSaveAs(profilgruppeId, serieId, serie, neu))
        m_treeView->SerieNachSaveAsAnhaengen(neu);
}

// ---- lock

void T_Pac_Ctrl_ALU_AuswahlBaum::Hersteller_Sperren(bool lock) {
    // The tree changes its lock mark only when the locking itself reports success. Commands 1272
    // (true) and 1273 (false) both come through here.
    if (ALU_HerstellerSperren(m_pac, *m_mainModel, lock)) m_treeView->SetzeStatus_Hersteller_gesperrt(lock);
}

// ---- library commands

void T_Pac_Ctrl_ALU_AuswahlBaum::DatenpaketErstellen() {
    IDataBaseController* db = GibDataBaseController();
    if (!db) return;
    const T_ID hersteller = m_mainUc->GibIDAktiverHersteller();
    // Ids and names travel in parallel lists, where entry i of one belongs to entry i of the
    // other.
    T_String_List herstellerIds{IdText(hersteller)}, herstellerNamen{T_LStringW(m_mainUc->GibAktivenHersteller())};
    T_String_List beschichterIds, beschichterNamen;
    // The coaters that belong to this manufacturer.
    if (auto list = m_mainUc->GibListeBeschichter())
        for (const auto& b : *list)
            if (b->GetRecord().GetHerstellerRefKey() == hersteller && hersteller.IsValid()) {
                // The validity test in the condition keeps an invalid manufacturer id from
                // matching coaters whose own reference is equally invalid. Id and name are pushed
                // together to keep the two lists aligned.
                beschichterIds.push_back(IdText(b->GetKid()));
                beschichterNamen.push_back(b->GetRecord().GetKurzbezeichnung());
            }
    db->SetOwner(m_pac);
    const bool einHersteller = true, einBeschichter = false;
    db->DatenpaketErstellen(herstellerIds, herstellerNamen, beschichterIds, beschichterNamen, einHersteller, einBeschichter);
}

// The counterpart for a single coater: its name comes from the manufacturer slot, the manufacturer
// lists stay empty and the two flags are swapped. A missing name, use case, id or controller ends
// the command without a message.
void T_Pac_Ctrl_ALU_AuswahlBaum::BeschichterDatenpaketErstellen() {
    const T_LStringW name = m_mainModel->GibAktivenHersteller();
    if (name.empty()) return;
    auto* beschichter = TGetUcServer().Get<T_Uc_ALU_Beschichter>();
    if (!beschichter) return;
    const T_ID id = beschichter->GibIDBeschichter(name);
    if (!id.IsValid()) return;
    IDataBaseController* db = GibDataBaseController();
    if (!db) return;
    db->SetOwner(m_pac);
    const bool einHersteller = false, einBeschichter = true;
    const T_String_List ids{IdText(id)}, namen{name};
    db->DatenpaketErstellen({}, {}, ids, namen, einHersteller, einBeschichter);
}

// Takes the node kind itself, 70 to 80, not a reduced number as the profile commands do.
void T_Pac_Ctrl_ALU_AuswahlBaum::OnCmd_Overtake_UfProfilkombination(const int& kennung) {
    ALU_UfProfilkombinationenUebernehmen(m_pac, kennung);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::Exportieren(bool unterHersteller, bool serie, bool drittes) {
    IImportExportController* ie = GibImportExportController();
    if (!ie) return;
    ie->SetOwner(m_pac);
    ie->Exportieren(unterHersteller, serie, drittes);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::Export_Webshop() {
    IDataBaseController* db = GibDataBaseController();
    if (!db) return;
    db->SetOwner(m_pac);
    db->Export_Webshop(m_mainUc->GibAktiveProfilgruppe());
}

void T_Pac_Ctrl_ALU_AuswahlBaum::Test_TexteAnlegen() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_EckVbGlasleistenDichtungen>();
    if (!uc) return;
    // A refusal is told; the texts' page shows the new rows when it is open.
    if (!uc->EckVbGlasleistenDichtungenAllAnlegen(m_mainUc->GibIDAktiveProfilgruppe())) ShowErrors(uc->GetModel()->GetErrors());
    else uc->GetModel()->SetChanged(L"X");
}

// ---- dialogs of other areas

void T_Pac_Ctrl_ALU_AuswahlBaum::StammdatenIDsBearbeiten() {
    const T_ID hersteller = m_mainUc->GibIDAktiverHersteller();
    if (!hersteller.IsValid()) return;
    auto dlg = Dialog<T_Pac_ALU_VerwaltungID>(L"ALU_STAMMDATEN_ID", m_pac, hersteller);
    dlg->Start();
}

void T_Pac_Ctrl_ALU_AuswahlBaum::ProfilPreiseUmrechnen(const int& profilArt) {
    ALU_PreiseAufProfilen::ProfilArtUmrechnen(GetPac(), profilArt);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::ProfilpreiseAusCsvEinlesen(const int& profilArt) {
    // One dialog function serves both directions: true reads the CSV file, false in the method
    // below writes it.
    ALU_PreislisteDialogStarten(GetPac(), true, profilArt);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::ProfilpreiseInCsvExportieren(const int& profilArt) {
    ALU_PreislisteDialogStarten(GetPac(), false, profilArt);
}

void T_Pac_Ctrl_ALU_AuswahlBaum::OnCmd_ProfilUebersicht(const int& profilArt) {
    const wchar_t* key = ProfilartKey(profilArt);
    if (!key) return;
    // Outlives the dialog, which the following block destroys before the tree and the models are
    // told about the choice.
    T_LStringW kurzbez;
    {
        const bool aktiv = true;
        auto dlg = Dialog<T_Pac_ALU_ListenSplitbar>(key, m_pac, profilArt, 0, T_ID(), T_ID(), T_LStringW(), aktiv);
        if (dlg->Start()) kurzbez = dlg->GetNewKurzbez();
    }
    // A cancelled dialog and the placeholder text for no entry both end here, so neither is stored
    // as a profile name.
    if (kurzbez.empty() || kurzbez == TGetResource().GetText(L"TST_KeinEintrag")) return;
    // Only profile kind 0, started from the parent node 42, moves the tree selection; kinds 1 to 8
    // stay on the node they were started from.
    if (profilArt == 0)
        m_treeView->SelectProfilart(m_mainUc->GibIDAktiverHersteller(), m_mainUc->GibIDAktiveProfilgruppe(),
                                    m_mainUc->GibAktivenHersteller(), m_mainUc->GibAktiveProfilgruppe(), kurzbez);
    m_mainModel->SetChanged(new IMvcMsg(L"175"));
    m_mainModel->SetChanged(new IMvcMsg(L"176"));
    // Settings and use case receive the name before "PROFIL" goes out, so an observer that reads
    // it on that message finds the new one.
    US().SetzeAktuelleKurzbezeichnung(kurzbez);
    m_mainUc->SetzeKurzbezProfil(kurzbez);
    if (T_Uc_Basis* uc = TGetUcServer().GetUseCase(L"T_Uc_ALU_ProfileAllg"))
        if (T_Model_Basis* m = uc->GetModelBasis()) m->SetChanged(new IMvcMsg(L"PROFIL"));
}

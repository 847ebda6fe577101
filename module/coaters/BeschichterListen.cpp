/*
 * Supplies the coater list pages for palettes, price groups and discount groups, together with the
 * dialogs that create, edit, copy and delete their records. Three static page descriptions hand
 * the list page its columns, row source and commands, and the rows come from the model of the
 * matching use case. In the dialogs, views fill widgets from a record or a draft and write them
 * back in UpdateModelData, while controllers validate and run commands. Nested dialogs edit a
 * draft or a copy, so a price, a variant or a pair reaches its parent on confirmation. Code that
 * repaints fields from the record must call UpdateModelData first, or typed input is lost.
 */
#include "module/coaters/BeschichterListen.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/kit/DialogLayout.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/MultilanguageRTF.h"
#include <algorithm>
#include <optional>
#include "platform/widgets/Resource.h"

namespace {
// The combo row of a stored group: the no-entry row for none, no row (the value kept as stored)
// for a group the list does not offer.
int ZeileDesSchluessels(const T_ListItemList& rows, const T_ID& key) {
    // Row 0 is taken to be the no-entry row, which is why the search below starts at 1. The result
    // is used directly as a combo index, so the combo has to be filled from the same rows in the
    // same order.
    if (!key.IsValid()) return 0;
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].data.id == key) return static_cast<int>(i);
    // Handed to SetCurrent, -1 leaves the combo without a selection. The UpdateModelData methods
    // of the variant and the pair test for a negative index and then leave the stored group alone,
    // so an unlisted group survives opening and confirming the dialog.
    return -1;
}

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
using ALU_Beschichter::Angenommen;
using ALU_Beschichter::Exklusiv;

// A list page's rows from a model's row list, those of one short name when kurz is not empty.
template <class M> T_ListItemList Zeilen(M* m, void (M::*liste)(T_ListItemList&) const, const T_LStringW& kurz) {
    // Without a model the result is an empty list. Otherwise the model's whole list is read first
    // and filtered afterwards, so asking for one short name costs as much as asking for all rows.
    T_ListItemList rows;
    if (!m) return rows;
    (m->*liste)(rows);
    if (kurz.empty()) return rows;
    // Column 0 is compared trimmed and without regard to case, so "rot " finds a row "ROT". Every
    // matching row is kept, and no match gives an empty list.
    T_ListItemList eine;
    for (auto& r : rows)
        if (r.GetColumnText(0).Trimmed().EqualsNoCase(kurz.Trimmed())) eine.push_back(r);
    return eine;
}

// The use case parameter is there for the signature the page description calls; the rows come from
// the coater use case's own model. An empty short name, as the page's full list passes it, asks
// for all rows.
T_ListItemList AusfpalZeilen(T_Uc_ALU_Pexum&, const T_LStringW& kurz) {
    return Zeilen(ALU_Modell<T_Uc_ALU_BeschichterAusfpal>(), &M_Ausfpal::GetAusfpalette_BeschichterListe, kurz);
}
T_ListItemList PreisgrZeilen(T_Uc_ALU_Pexum&, const T_LStringW& kurz) {
    return Zeilen(ALU_Modell<T_Uc_ALU_BeschichterPreisgruppe>(), &M_Preisgruppe::GetPreisGruppe_BeschichterListe, kurz);
}
T_ListItemList RabattZeilen(T_Uc_ALU_Pexum&, const T_LStringW& kurz) {
    return Zeilen(ALU_Modell<T_Uc_ALU_BeschichterRabatt>(), &M_Rabatt::GetRabattGr_BeschichterListe, kurz);
}

using PGD = T_Pac_ALU_Preisgruppe_Beschichter;
using RGD = T_Pac_ALU_RabgrupBearbeiten_Beschichter;
using APD = T_Pac_ALU_Ausfpalette_Beschichter;
using PGK = T_Pac_ALU_PreisGrSaveAs_Beschichter;
using RGK = T_Pac_ALU_RabattGrSaveAs_Beschichter;

// On refusal the model's messages are appended to err, which keeps what it already holds. Without
// a model the result is false too, but err stays as it was. The palette and price group deletions
// follow the same pattern.
bool RabattgruppeLoeschen(T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
    M_Rabatt* m = ALU_Modell<T_Uc_ALU_BeschichterRabatt>();
    if (m && m->DeleteRabattgr_Beschichter(id)) return true;
    if (m) err.Append(m->GetErrors());
    return false;
}
}  // namespace

bool NeueAusfpaletteAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, T_LStringW& neu) {
    return ALU_ListenDialog<APD>(L"TST_AUSFUEHRUNGSPALETTE", pac, neu, &APD::GibKurzbezeichnung, T_ID(), true);
}
bool AusfpaletteBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
    // No getter for a short name is passed here, unlike for a new or copied palette, and the id of
    // the chosen row takes the place of the invalid id that the creation call passes.
    return ALU_ListenDialog<APD>(L"TST_AUSFUEHRUNGSPALETTE", pac, neu, nullptr, row.data.GetKIDData(), false);
}
bool AusfpaletteSpeichernUnter(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
    using K = T_Pac_ALU_AusfpalSaveAs_Beschichter;
    return ALU_ListenDialog<K>(L"TST_SPEICHERNUNTER", pac, neu, &K::GibKurzbezeichnung, row.data.GetKIDData());
}
bool AusfpaletteLoeschen(T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
    M_Ausfpal* m = ALU_Modell<T_Uc_ALU_BeschichterAusfpal>();
    if (m && m->DeleteAusfpalette_Beschichter(id)) return true;
    if (m) err.Append(m->GetErrors());
    return false;
}
bool PreisgruppeLoeschen(T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
    M_Preisgruppe* m = ALU_Modell<T_Uc_ALU_BeschichterPreisgruppe>();
    if (m && m->DeletePreisGr_Beschichter(id)) return true;
    if (m) err.Append(m->GetErrors());
    return false;
}

const T_ALU_ListPageArt& ALU_ListeAusfpalBeschArt() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The lambdas capture nothing and fetch their model on each call, so no model
    // pointer is frozen into the description.
    static const T_ALU_ListPageArt art{
        // The layout key of the four columns: a layout kept for the three of before does not fit them.
        L"T_Pac_ALU_ListeAusfpal_Besch", L"LISTAUSFPAL_BS", L"20B", L"23B", L"TST_AUSFUEHRUNGSPALETTE", L"TST_AUSFUEHRUNGSPALETTE",
        {{L"TST_Attribut", 150}, {L"TST_Ausfuehrungstext", 150}, {L"TST_WINDOWSFARBE", 150}, {L"TST_FARBE", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_INHALT_VON_AUSFUEHRUNGSPALETTE"; },
        [](T_Uc_ALU_Pexum& uc) { return AusfpalZeilen(uc, {}); },
        ALU_EineZeile(&AusfpalZeilen),
        &NeueAusfpaletteAnlegen,
        &AusfpaletteBearbeiten,
        &AusfpaletteSpeichernUnter,
        &AusfpaletteLoeschen,
        {},
        L"T_Uc_ALU_BeschichterAusfpal",
    };
    return art;
}

const T_ALU_ListPageArt& ALU_ListePreisgrBeschArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListePreisgr_Besch", L"LISTEPREISGR_BESCH", L"40B", L"41B", L"TST_PREISGRUPPEN", L"TST_PREISGRUPPE",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 200}},
        [](T_Pac_Model_ALU_Pexum&) { return L"ALU_INHALT_BESCHICHTERPREISGRUPPEN"; },
        [](T_Uc_ALU_Pexum& uc) { return PreisgrZeilen(uc, {}); },
        ALU_EineZeile(&PreisgrZeilen),
        ALU_NeuImDialog<PGD>(L"TST_PREISGRUPPE_BEARBEITEN", &PGD::GibKurzbezeichnung, true),
        ALU_BearbeitenImDialog<PGD>(L"TST_PREISGRUPPE_BEARBEITEN", false),
        ALU_KopierenImDialog<PGK>(L"ALU_PREISGRUPPE_SAVEAS", &PGK::GibKurzbezeichnung),
        &PreisgruppeLoeschen,
        {},
        L"T_Uc_ALU_BeschichterPreisgruppe",
    };
    return art;
}

const T_ALU_ListPageArt& ALU_ListeRabgrupBeschichterArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeRabgrupBeschichter", L"LISTERABGRUP_BESCH", L"70B", L"73B", L"TST_RABATTGRUPPEN", L"TST_RABATTGRUPPE",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}, {L"TST_WERT", 150, true}},
        [](T_Pac_Model_ALU_Pexum&) { return L"ALU_INHALT_BESCHICHTERRABATTGRUPPEN"; },
        [](T_Uc_ALU_Pexum& uc) { return RabattZeilen(uc, {}); },
        ALU_EineZeile(&RabattZeilen),
        ALU_NeuImDialog<RGD>(L"TST_RABATTGRUPPE_ANLEGEN", &RGD::GibKurzbezeichnung),
        ALU_BearbeitenImDialog<RGD>(L"TST_RABATTGRUPPE_BEARBEITEN"),
        ALU_KopierenImDialog<RGK>(L"TST_RABATTGRUPPE_SAVEAS", &RGK::GibKurzbezeichnung),
        &RabattgruppeLoeschen,
        {},
        L"T_Uc_ALU_BeschichterRabatt",
    };
    return art;
}

T_Pac_Basis* ALU_CreateListeAusfpalBesch(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeAusfpal_Besch(r, p); }
T_Pac_Basis* ALU_CreateListePreisgrBesch(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListePreisgr_Besch(r, p); }
T_Pac_Basis* ALU_CreateListeRabgrupBeschichter(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_ListeRabgrupBeschichter(r, p); }

// ---- discount groups

T_Pac_ALU_RabgrupBearbeiten_Beschichter::T_Pac_ALU_RabgrupBearbeiten_Beschichter(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                                 const T_ID& gruppe)
    : T_ALU_RecordDialog(runMode, parent) {
    // Without a use case nothing is installed, and the constructor ends with an empty dialog.
    T_Uc_ALU_BeschichterRabatt* uc = UseCase();
    if (!uc) return;
    auto eigenes = std::make_unique<M_Rabatt>(this, uc);
    // An invalid id means a new group. This one flag decides whether an item is created here,
    // whether the short name can be edited, whether saving inserts or updates, and whether there
    // is a record to load.
    const bool neu = !gruppe.IsValid();
    if (neu) eigenes->CreateBeschichterItem();
    std::vector<T_Binding<M_Rabatt>> felder = {
        ALU_Bind::Text<M_Rabatt>(4, ALU_GetSet<R_Rabatt>(&M_Rabatt::GetCurItemKurzBez, &M_Rabatt::SetCurItemKurzBez, R_Rabatt::F_KurzBez)),
        ALU_Bind::Text<M_Rabatt>(5, ALU_GetSet<R_Rabatt>(&M_Rabatt::GetCurItemLangBez, &M_Rabatt::SetCurItemLangBez, R_Rabatt::F_Bezeichnung)),
        ALU_Bind::Number<M_Rabatt>(6, ALU_GetSet<R_Rabatt>(&M_Rabatt::GetProzent, &M_Rabatt::SetProzent, R_Rabatt::F_Prozent),
                                   T_TSTValidatorFactory::GetPercent_DoubleValidator(kBeschichterRabattMin, kBeschichterRabattMax))};
    // Index 0 is the short name because its binding comes first in the vector above; reordering
    // the bindings would lock another field. The short name of a stored group cannot be changed.
    if (!neu) felder[0].ReadOnly();
    // The model and the bindings are moved away here, so neither may be touched after this call.
    // The lambdas hold copies of the flag and the id, since the constructor's parameters are gone
    // when they run. A new group gets an empty load function because there is nothing to read.
    Installiere(std::move(eigenes),
                {{L"ALU_RABATTGRUPPE", L"DLG_RABGRUP_BESCH", 4, neu ? 4 : 5, L"TST_RABATTGRUPPE_ANLEGEN", T_MessageBox::Information},
                 std::move(felder), &M_Rabatt::ValidateBeschichter,
                 [neu](M_Rabatt& m) { return neu ? m.InsertRabattGr_Beschichter() : m.UpdateRabattGr_Beschichter(); },
                 neu ? std::function<void(M_Rabatt&)>() : [gruppe](M_Rabatt& m) { m.LoadBeschichterRabattGr_ByKid(gruppe); }});
}

// One constructor serves the three copy dialogs; the art parameter supplies the caption, the
// geometry key and the model method that copies. It runs on the model of the use case and binds
// its single field to m_neu rather than to a record, so typing a name changes nothing in the
// model.
template <class Uc, const T_ALU_BeschichterSaveAsArt<Uc>& art>
T_ALU_BeschichterSaveAs<Uc, art>::T_ALU_BeschichterSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& quelle)
    : T_ALU_RecordDialog<Uc>(runMode, parent) {
    using M = T_ALU_ModelOf<Uc>;
    M* m = ALU_Modell<Uc>();
    if (!m) return;
    T_BindValue<M> neu{[this](M&) { return T_Value(m_neu); }, [this](M&, const T_Value& v) { m_neu = ALU_Bind::As<T_LStringW>(v); }};
    this->Installiere(m, {{L"ALU_DIALOGALLG_DUPLIZIEREN", art.geometrie, 2, 2, art.caption, T_MessageBox::Information},
                          {ALU_Bind::Text<M>(2, neu)},
                          [](M&) { return true; },
                          [this, quelle](M& g) {
                              // The name is trimmed once and used both for the copy and for the
                              // result, so " A1 " is stored and reported as "A1". m_kopie is set
                              // after the copy succeeded; a refused copy leaves it unchanged.
                              const T_LStringW kurz = m_neu.Trimmed();
                              if (!(g.*art.kopieren)(quelle, kurz)) return false;
                              m_kopie = kurz;
                              return true;
                          }});
}

// The constructor template is defined in this source file, so other sources can link only against
// the instances listed here. A further copy dialog needs its own line.
template class T_ALU_BeschichterSaveAs<T_Uc_ALU_BeschichterRabatt, kALU_RabattGrSaveAs>;
template class T_ALU_BeschichterSaveAs<T_Uc_ALU_BeschichterPreisgruppe, kALU_PreisGrSaveAs>;
template class T_ALU_BeschichterSaveAs<T_Uc_ALU_BeschichterAusfpal, kALU_AusfpalSaveAs>;

// ---- price groups

namespace {
// The position in this table is the stored kind: 0 is the first text, 4 the last. Reordering the
// entries would relabel stored prices, and adding one means raising the limit 5 both in the
// function below and in the loop that fills the combo.
const wchar_t* const kAbwicklungsarten[] = {L"ALU_PROFIL_TECHN_ABWICKLUNG", L"ALU_PROFIL_MECH_ABWICKLUNG",
                                            L"ALU_KOMP_TECHN_ABWICK_BESCHICHTUNG", L"ALU_KOMP_TECHN_ABWICK_ELOXAL",
                                            L"ALU_KOMP_MECH_ABWICKLUNG"};
T_LStringW Abwicklungsart(int art) { return art >= 0 && art < 5 ? Text(kAbwicklungsarten[art]) : T_LStringW(); }
}  // namespace

using PGView = T_Pac_View_ALU_Preisgruppe_Beschichter;
using PGCtrl = T_Pac_Ctrl_ALU_Preisgruppe_Beschichter;

// The price list is fetched through the model each time, not copied, so the model must outlive the
// view. The kind column stays blank for a length price, which has no development kind. Both "new"
// slots of the list's own commands are 0 because creation runs through the two commands of this
// view.
PGView::T_Pac_View_ALU_Preisgruppe_Beschichter(T_Pac_Basis* pac, M_Preisgruppe* model, T_WidgetContainer* base, const T_ID& gruppe)
    : T_ALU_BeschichterSatzView(pac, model, base, gruppe, [model] { return &model->GetPreisgestaltungListe(); },
               {{L"TST_BEZEICHNUNG", [](const T_Velmar_PreisgestaltungEntry& p) { return p.GetBezeichnung(); }, 150},
                {L"ALU_PREISBASIS",
                 [](const T_Velmar_PreisgestaltungEntry& p) { return Text(p.IstLaengenpreis() ? L"ALU_LAENGENPREIS" : L"ALU_ABWICKLUNGSPREIS"); }, 120},
                {L"ALU_ABWICKLUNGSART",
                 [](const T_Velmar_PreisgestaltungEntry& p) { return p.IstLaengenpreis() ? T_LStringW() : Abwicklungsart(p.GetAbwicklungsart()); },
                 150},
                {L"TST_PREIS",
                 [](const T_Velmar_PreisgestaltungEntry& p) { return T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(p.GetPreis()); }, 80}},
               // New is a length or a development price, each with its own command.
               {0, CMD_BEARBEITEN, 0, CMD_LOESCHEN, 0, 0, {CMD_ABWICKLUNG, CMD_LAENGE, CMD_BEARBEITEN, CMD_LOESCHEN}},
               [pac, model](T_ALU_PreisElement& e) {
                   // The controller is looked up when an entry is opened, not when the view is
                   // built; without one the edit counts as cancelled. The model is told the index
                   // of the entry being edited, or -1 for a new one.
                   auto* ctrl = dynamic_cast<PGCtrl*>(pac->GetCtrlBasis());
                   if (!ctrl) return false;
                   model->m_aktuellerEintrag = e.IsNew() ? -1 : e.IndexIn(model->GetPreisgestaltungListe());
                   // A stored entry is judged by its own price basis. For a new one the draft may
                   // not carry the wanted basis yet, so AbwicklungsPreisBearbeiten checks the
                   // controller's m_neueArt again and redirects if a length price was asked for.
                   const bool laenge = e.IsNew() ? e.Draft().GetPreisbasis() == 1 : e.Draft().IstLaengenpreis();
                   return laenge ? ctrl->LaengenPreisBearbeiten(e) : ctrl->AbwicklungsPreisBearbeiten(e);
               },
               L"TST_selektierte_Zeilenloeschen") {}

void PGView::CreatePacCommands() {
    for (auto [button, command] : {std::pair{ID_ABWICKLUNG, CMD_ABWICKLUNG}, {ID_LAENGE, CMD_LAENGE}, {ID_BEARBEITEN, CMD_BEARBEITEN},
                                   {ID_LOESCHEN, CMD_LOESCHEN}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void PGView::Refresh() {
    // If nothing could be loaded, the fields and the list keep what they show.
    if (!Lade()) return;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_modell->GetCurItemKurzBez());
    if (auto* e = GetEdit(ID_BEZ)) e->SetText(m_modell->GetCurItemLangBez());
    m_liste.Fill();
}

// The checks and limits have no field here: what is stored stays.
void PGView::UpdateModelData() {
    // The short name is taken over for a new group only, matching the read-only state set in
    // SetPacWidgetAccessState. The two conditions belong together: relaxing one alone would either
    // drop typed text or make the key of a stored group writable.
    if (auto* e = GetEdit(ID_KURZBEZ); e && IstNeu()) m_modell->SetCurItemKurzBez(e->GetText());
    if (auto* e = GetEdit(ID_BEZ)) m_modell->SetCurItemLangBez(e->GetText());
}

void PGView::SetPacWidgetAccessState(int state) {
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetReadOnly(state != 0 || !IstNeu());
    if (auto* e = GetEdit(ID_BEZ)) e->SetReadOnly(state != 0);
}

void PGView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    // Creating a price is answered here because the list was given no command for it. The id 50041
    // is treated exactly like CMD_ABWICKLUNG, here and in DispatchCommand, so both places must be
    // changed together.
    if (id == CMD_ABWICKLUNG || id == CMD_LAENGE || id == 50041) {
        handled = true;
        enabled = Exklusiv();
        return;
    }
    m_liste.UpdateCommand(id, handled, enabled);
}

void PGCtrl::DispatchCommand(int id, bool& handled, bool) {
    // With an invalid controller the command is reported as not handled and nothing runs. Ids
    // other than the creation commands go to the list, whose answer becomes the result.
    handled = !IsInValid();
    if (!handled) return;
    if (id == PGView::CMD_ABWICKLUNG || id == 50041) AbwicklungsPreisAnlegen();
    else if (id == PGView::CMD_LAENGE) LaengenPreisAnlegen();
    else handled = m_sicht->ListePreise().DispatchCommand(id);
}

bool PGCtrl::AbwicklungsPreisAnlegen() {
    if (IsInValid() || !Exklusiv()) return false;
    // The kind has to be set before Neu(), because the edit callback of the new entry reads it
    // while Neu() is running. It is set on every creation, so a value left from the previous one
    // does no harm.
    m_neueArt = 0;
    return m_sicht->ListePreise().Neu();
}
bool PGCtrl::LaengenPreisAnlegen() {
    if (IsInValid() || !Exklusiv()) return false;
    m_neueArt = 1;
    return m_sicht->ListePreise().Neu();
}
bool PGCtrl::PreisBearbeiten() { return !IsInValid() && m_sicht->ListePreise().Bearbeiten(); }
bool PGCtrl::Preisliste_Loeschen() { return !IsInValid() && m_sicht->ListePreise().Loeschen(); }

bool PGCtrl::LaengenPreisBearbeiten(T_ALU_PreisElement& e) {
    // A new draft gets basis 1 before the dialog opens; a stored entry keeps its basis.
    if (e.IsNew()) e.Draft().SetPreisbasis(1);
    T_Pac_ALU_Laengenpreis dlg(RunMode(L"ALU_LAENGENPREIS"), m_pac, e);
    return dlg.Start();
}
bool PGCtrl::AbwicklungsPreisBearbeiten(T_ALU_PreisElement& e) {
    // This is where a new length price finds its dialog. LaengenPreisAnlegen sets m_neueArt to 1,
    // the list opens a new draft, and if that draft does not have basis 1 yet the view's callback
    // ends up here and is sent on. A stored entry skips the test, so an old m_neueArt cannot
    // change its kind.
    if (e.IsNew() && m_neueArt == 1) return LaengenPreisBearbeiten(e);
    if (e.IsNew()) e.Draft().SetPreisbasis(0);
    T_Pac_ALU_Abwicklungspreis dlg(RunMode(L"ALU_ABWICKLUNGSPREIS"), m_pac, e);
    return dlg.Start();
}

// ---- one price

T_ALU_PreisEintragView::T_ALU_PreisEintragView(T_Pac_Basis* pac, M_Preisgruppe* model, T_WidgetContainer* base, T_ALU_PreisElement& preis,
                                               bool laenge)
    : T_ALU_ViewBasis(pac, model, base), m_preis(preis), m_laenge(laenge) {}

// The panel must be loaded before the base class's Create, and the first step that fails ends the
// creation. The kind of price picks the panel; a length price gets by with description and price,
// so the remaining widgets are set up for a development price alone.
bool T_ALU_PreisEintragView::Create() {
    if (!m_base || !LoadPanel(m_laenge ? L"ALU_BESCHICHTER_LAENGENPREIS" : L"ALU_BESCHICHTER_ABWICKLUNGSPREIS") || !T_ALU_ViewBasis::Create())
        return false;
    using R = T_Velmar_BeschichterPreis;
    using VF = T_TSTValidatorFactory;
    if (auto* e = GetEdit(ID_PREIS)) e->SetValidator(ALU_FieldValidator<R>(R::F_Preis, &VF::GetWaehrung_DoubleValidator));
    if (!m_laenge) {
        if (auto* e = GetEdit(ID_MIN_ABWICKLUNG)) e->SetValidator(ALU_FieldValidator<R>(R::F_MinAbwicklung));
        if (auto* e = GetEdit(ID_WEITERE_LAENGE)) e->SetValidator(ALU_FieldValidator<R>(R::F_WeitereLaenge));
        if (auto* e = GetEdit(ID_PROZENT)) e->SetValidator(ALU_FieldValidator<R>(R::F_Prozent, &VF::GetPercent_DoubleValidator));
        if (auto* c = GetComboBox(ID_ABWICKLUNGSART)) {
            c->Clear();
            // Text and data both come from i, so the data of an entry is the stored kind. Refresh
            // selects by that data and UpdateModelData reads it back; the first entry is just the
            // starting selection.
            for (int i = 0; i < 5; ++i) c->AddEntry(Abwicklungsart(i), i);
            c->SetCurrent(0);
        }
    }
    // State 0 makes the fields writable, any other state locks them. Without exclusive access the
    // dialog opens for reading.
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

namespace {
// Reads a number from a field: a missing or empty field counts as 0, text that cannot be converted
// as -1. The caller therefore has to treat a negative result as bad input, as ValidateData does
// for prices. A decimal comma is accepted: "12,5" becomes "12.5" before the conversion.
double Zahl(const T_Edit* e) {
    if (!e) return 0;
    T_LStringW t = e->GetText().Trimmed();
    std::string s = t.ToUtf8();
    for (char& ch : s)
        if (ch == ',') ch = '.';
    try {
        return s.empty() ? 0.0 : std::stod(s);
    } catch (...) {
        return -1.0;
    }
}
T_LStringW ZahlText(double v) { return T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(v); }
}  // namespace

void T_ALU_PreisEintragView::Refresh() {
    // The fields are filled once. A later refresh would otherwise put the draft's values over what
    // the user has typed but not yet confirmed.
    if (m_geladen) return;
    m_geladen = true;
    const T_Velmar_PreisgestaltungEntry& p = m_preis.Draft();
    if (auto* e = GetEdit(ID_BEZ)) e->SetText(p.GetBezeichnung());
    if (auto* e = GetEdit(ID_PREIS)) e->SetText(ZahlText(p.GetPreis()));
    // The length price panel ends with the price; the fields below belong to a development price.
    if (m_laenge) return;
    if (auto* e = GetEdit(ID_MIN_ABWICKLUNG)) e->SetText(T_LStringW::Number(static_cast<long long>(p.GetMinAbwicklung())));
    if (auto* e = GetEdit(ID_WEITERE_LAENGE)) e->SetText(T_LStringW::Number(static_cast<long long>(p.GetWeitereLaenge())));
    if (auto* e = GetEdit(ID_PROZENT)) e->SetText(ZahlText(p.GetProzent()));
    if (auto* c = GetComboBox(ID_ABWICKLUNGSART)) c->SelectByData(p.GetAbwicklungsart());
}

void T_ALU_PreisEintragView::UpdateModelData() {
    T_Velmar_PreisgestaltungEntry& p = m_preis.Draft();
    if (auto* e = GetEdit(ID_BEZ)) p.SetBezeichnung(e->GetText());
    // Numbers are written to the draft unchecked. Unreadable text arrives as -1 and is left for
    // ValidateData to refuse, so validation has to follow this method and not precede it.
    p.SetPreis(Zahl(GetEdit(ID_PREIS)));
    // For a length price the draft's development values are left as they are, since there are no
    // fields to read them from. Without this return, Zahl would give 0 for each missing field and
    // overwrite them.
    if (m_laenge) {
        p.SetPreisbasis(1);
        return;
    }
    p.SetPreisbasis(0);
    // The whole-number fields drop any decimals: "12,7" is stored as 12. The -1 for unreadable
    // text survives the conversion and still fails the range check.
    p.SetMinAbwicklung(static_cast<int32_t>(Zahl(GetEdit(ID_MIN_ABWICKLUNG))));
    p.SetWeitereLaenge(static_cast<int32_t>(Zahl(GetEdit(ID_WEITERE_LAENGE))));
    p.SetProzent(Zahl(GetEdit(ID_PROZENT)));
    // The kind as its entry carries it: every one of the five keeps its own value.
    if (auto* c = GetComboBox(ID_ABWICKLUNGSART); c && c->GetCurrent() >= 0) p.SetAbwicklungsart(static_cast<int32_t>(c->GetCurrentData()));
}

void T_ALU_PreisEintragView::SetFocusOnPacWidget() {
    if (auto* e = GetEdit(ID_BEZ)) e->SetFocus();
}

void T_ALU_PreisEintragView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_BEZ, ID_PREIS, ID_MIN_ABWICKLUNG, ID_WEITERE_LAENGE, ID_PROZENT})
        if (auto* e = GetEdit(id)) e->SetReadOnly(state != 0);
    if (auto* c = GetComboBox(ID_ABWICKLUNGSART)) c->SetReadOnly(state != 0);
}

bool T_ALU_PreisEintragCtrl::ValidateData() {
    if (IsInValid()) return false;
    const T_Velmar_PreisgestaltungEntry& p = m_sicht->Preis().Draft();
    // The problems are collected first and shown in one message, so the user sees all of them at
    // once. The checks read the draft, not the fields. An input "abc" for the price, for instance,
    // stands there as -1 and is refused as out of range.
    T_Error err;
    if (p.GetBezeichnung().Trimmed().empty()) err.AddTailErrKey(L"MAT_BEZEICHNUNG_FEHLT");
    if (p.GetPreis() < 0) err.AddTailErrKey(L"ALU_MSG_PREIS_BEREICH");
    // Development values are checked only for a development price, because a length price has no
    // fields to correct them in. Both limits are allowed: 0 and 9999 pass, -1 and 10000 do not.
    if (!p.IstLaengenpreis() && (p.GetMinAbwicklung() < 0 || p.GetMinAbwicklung() > 9999)) err.AddTailErrKey(L"ALU_MSG_ABWICKLUNG_BEREICH");
    if (!p.IstLaengenpreis() && (p.GetWeitereLaenge() < 0 || p.GetProzent() < 0)) err.AddTailErrKey(L"ALU_MSG_PREIS_BEREICH");
    if (!err.HasErrors()) return true;
    ShowErrors(err, L"TST_PREISGRUPPE_BEARBEITEN", T_MessageBox::Information);
    return false;
}

// ---- palette entries

using APView = T_Pac_View_ALU_Ausfpalette_Beschichter;
using APCtrl = T_Pac_Ctrl_ALU_Ausfpalette_Beschichter;

// Shows the palette entry's variants through the model's list, which the lambdas reach by pointer,
// so the model must outlive the view. The price group column turns the stored id into a short name
// for each row. New and edit both end in the callback, which records the index being edited, -1
// for a new variant, and runs the variant dialog on the element.
APView::T_Pac_View_ALU_Ausfpalette_Beschichter(T_Pac_Basis* pac, M_Ausfpal* model, T_WidgetContainer* base, const T_ID& eintrag)
    : T_ALU_BeschichterSatzView(pac, model, base, eintrag, [model] { return &model->GetAusfVariantentermListe(); },
                  {{L"TST_BEZEICHNUNG", [](const T_Velmar_AusfVariantenterm& v) { return v.GetBezeichnung(); }, 150},
                   {L"ALU_SYSTEMVORBEHANDLUNG", [](const T_Velmar_AusfVariantenterm& v) { return v.GetVorbehandlung(); }, 100},
                   {L"ALU_SYSTEMPALETTE", [](const T_Velmar_AusfVariantenterm& v) { return v.GetPalette(); }, 100},
                   {L"ALU_SYSTEMOBERFLAECHE", [](const T_Velmar_AusfVariantenterm& v) { return v.GetOberflaeche(); }, 100},
                   {L"TST_PREISGRUPPE", [model](const T_Velmar_AusfVariantenterm& v) { return model->GetKurzbez_Preisgruppe(v.GetPreisgruppe()); },
                    100}},
                  // The duplicate is the view's own command, offered beside edit.
                  {CMD_NEU, CMD_BEARBEITEN, 0, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER,
                   {CMD_NEU, CMD_BEARBEITEN, CMD_DUPLIZIEREN, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER}},
                  [pac, model](T_ALU_VarianteElement& e) {
                      model->m_aktuelleVariante = e.IsNew() ? -1 : e.IndexIn(model->GetAusfVariantentermListe());
                      T_Pac_ALU_AusfVarianten_Beschichter dlg(RunMode(L"ALU_AUSF_VARIANTE"), pac, e);
                      return dlg.Start();
                  },
                  L"TST_selektierte_Zeilenloeschen") {}

bool APView::Create() {
    // The base class goes first: the colour fields looked up below have to exist before they can
    // get their validators.
    if (!T_ALU_BeschichterSatzView::Create()) return false;
    using R = T_Velmar_BeschichterAusfpal;
    for (auto [id, feld] : {std::pair{ID_ROT, R::F_FarbeRot}, {ID_GRUEN, R::F_FarbeGruen}, {ID_BLAU, R::F_FarbeBlau}})
        if (auto* e = GetEdit(id)) e->SetValidator(ALU_FieldValidator<R>(feld));
    return true;
}

void APView::CreatePacCommands() {
    for (auto [button, command] : {std::pair{ID_NEU, CMD_NEU}, {ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN},
                                   {ID_DUPLIZIEREN, CMD_DUPLIZIEREN}, {ID_FARBWAHL, CMD_FARBE}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void APView::RegisterEvents() {
    // The button only asks the controller to choose; the choice changes the record there and comes
    // back through SetzeWerte. If the view has another controller or none, the click is consumed
    // without effect.
    Listen(ID_SYSTEMFARBE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<APCtrl*>(GetCtrl())) c->ChooseColor();
    });
    for (int id : {ID_ROT, ID_GRUEN, ID_BLAU})
        Listen(id, EVT_NOTIFY, EV_TEXTCHANGED, [this](T_Event&) { OnRGBFarbeChanged(); });
}

void APView::Refresh() {
    // As in the price group view, a failed load leaves the display alone. Otherwise the record's
    // fields come first, then the variant list.
    if (!Lade()) return;
    SetzeWerte();
    m_liste.Fill();
}

// Writes the whole record into the widgets, overwriting whatever is typed there. A caller other
// than the first load must therefore run UpdateModelData beforehand, as ChooseColor does.
void APView::SetzeWerte() {
    const T_Velmar_BeschichterAusfpal& r = m_modell->CurItem();
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(r.GetKurzBez());
    if (auto* e = GetEdit(ID_BEZ)) e->SetText(r.GetBezeichnung());
    if (auto* e = GetEdit(ID_RAL)) e->SetText(r.GetRalFarbe());
    if (auto* c = GetCheckBox(ID_ELOXAL)) c->SetChecked(m_modell->GetEloxal());
    if (auto* t = GetMultilanguageRTF(ID_DRUCKTEXT)) {
        T_MultiLanguageRTFText text;
        text.SetFromMultiLanguageText(r.GetDruckText());
        t->LoadText(text);
    }
    if (auto* b = Get<T_PushButton>(ID_SYSTEMFARBE)) {
        // The record holds the system colour by base key, while the button shows its short name.
        // An empty short name is shown as the no-entry text.
        const T_LStringW kurz = m_modell->GetSystemFarbe_ByBasisKey(m_modell->GetSystemFarbBasisKey());
        b->SetText(kurz.empty() ? Text(L"TST_KeinEintrag") : kurz);
    }
    RefreshRGBFarbe();
}

// Kept apart from SetzeWerte so that the colour dialog can update the three colour fields without
// touching the others.
void APView::RefreshRGBFarbe() {
    const T_Velmar_BeschichterAusfpal& r = m_modell->CurItem();
    if (auto* e = GetEdit(ID_ROT)) e->SetText(T_LStringW::Number(static_cast<long long>(r.GetFarbeRot())));
    if (auto* e = GetEdit(ID_GRUEN)) e->SetText(T_LStringW::Number(static_cast<long long>(r.GetFarbeGruen())));
    if (auto* e = GetEdit(ID_BLAU)) e->SetText(T_LStringW::Number(static_cast<long long>(r.GetFarbeBlau())));
}

// Follows the rules of Zahl: an empty field gives 0, unreadable text -1, and decimals are cut off.
int APView::Anteil(int id) const { return static_cast<int>(Zahl(GetEdit(id))); }

// A colour part has to fit in one byte, so each field is limited first: 300 becomes 255, and the
// -1 of unreadable text becomes 0. Without the limit the conversion would wrap, turning 300 into
// 44.
T_ColorValue APView::GetFarbe() const {
    auto teil = [this](int id) { return static_cast<uint8_t>(std::clamp(Anteil(id), 0, 255)); };
    T_ColorValue c;
    c.SetRGB(teil(ID_ROT), teil(ID_GRUEN), teil(ID_BLAU));
    return c;
}

void APView::OnRGBFarbeChanged() {
    // The preview follows the fields; the model takes them on confirmation.
    Redraw(false);
}

void APView::UpdateModelData() {
    // A reference to the model's current record, so the direct setters and the model's own setters
    // below change the same entry.
    T_Velmar_BeschichterAusfpal& r = m_modell->CurItem();
    if (auto* e = GetEdit(ID_KURZBEZ)) m_modell->SetCurItemKurzBez(e->GetText());
    if (auto* e = GetEdit(ID_BEZ)) m_modell->SetCurItemLangBez(e->GetText());
    if (auto* e = GetEdit(ID_RAL)) r.SetRalFarbe(e->GetText());
    r.SetFarbeRot(Anteil(ID_ROT));
    r.SetFarbeGruen(Anteil(ID_GRUEN));
    r.SetFarbeBlau(Anteil(ID_BLAU));
    if (auto* cb = GetCheckBox(ID_ELOXAL)) m_modell->SetEloxal(cb->IsChecked());
    // Only a print text the user changed: a stored one goes back as it is.
    T_MultiLanguageRTFText text;
    text.SetFromMultiLanguageText(r.GetDruckText());
    if (auto* t = GetMultilanguageRTF(ID_DRUCKTEXT); t && t->TakeChangedText(text)) m_modell->SetDrucktextBlob(text.ToBlob());
}

void APView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_KURZBEZ, ID_BEZ, ID_RAL, ID_ROT, ID_GRUEN, ID_BLAU})
        if (auto* e = GetEdit(id)) e->SetReadOnly(state != 0);
    if (auto* c = GetCheckBox(ID_ELOXAL)) c->SetEnabled(state == 0);
    if (auto* b = Get<T_PushButton>(ID_SYSTEMFARBE)) b->SetEnabled(state == 0);
    if (auto* t = GetMultilanguageRTF(ID_DRUCKTEXT)) t->SetReadOnly(state != 0);
}

// Duplicating needs exclusive access and a selected variant, choosing a colour only the access.
// Both are answered here because the list does not know these commands; the other ids are passed
// to it.
void APView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (id == CMD_DUPLIZIEREN) {
        handled = true;
        enabled = Exklusiv() && m_liste.SelectedIndex() >= 0;
        return;
    }
    if (id == CMD_FARBE) {
        handled = true;
        enabled = Exklusiv();
        return;
    }
    m_liste.UpdateCommand(id, handled, enabled);
}

void APCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = !IsInValid();
    if (!handled) return;
    if (id == APView::CMD_DUPLIZIEREN) Variante_Duplizieren();
    else if (id == APView::CMD_FARBE) FarbeWaehlen();
    else handled = m_sicht->ListeVarianten().DispatchCommand(id);
}

bool APCtrl::Variante_Duplizieren() {
    const int i = m_sicht->ListeVarianten().SelectedIndex();
    if (IsInValid() || !Exklusiv() || i < 0) return false;
    // The dialog gets the index of the selected row as its source and adds the copy to the shared
    // variant list itself. A negative GetKopie() means that no copy was made.
    T_Pac_ALU_AusfVarianteSaveAs_Beschichter dlg(RunMode(L"TST_SPEICHERNUNTER"), m_pac, i);
    if (!dlg.Start() || dlg.GetKopie() < 0) return false;
    const T_Velmar_AusfVariantenterm* kopie = m_modell->GetAusfVariantentermListe().At(dlg.GetKopie());
    // The list is filled again with the id of the copy, or with an invalid id if the copy cannot
    // be found.
    m_sicht->ListeVarianten().Fill(kopie ? kopie->GetID() : T_ID());
    return true;
}

bool APCtrl::FarbeWaehlen() {
    if (IsInValid() || !Exklusiv()) return false;
    // Takes over the typed values first, so the record is up to date before the picked colour
    // replaces its three parts. This happens even if the colour dialog is then cancelled.
    m_sicht->UpdateModelData();
    T_ColorDialog dialog(m_sicht->GetFarbe());
    if (!dialog.ChooseColor()) return false;
    const T_ColorValue& farbe = dialog.GetColor();
    m_modell->CurItem().SetFarbeRot(farbe.rot);
    m_modell->CurItem().SetFarbeGruen(farbe.gruen);
    m_modell->CurItem().SetFarbeBlau(farbe.blau);
    // Only the three colour fields are repainted, from the record that has just been changed.
    m_sicht->RefreshRGBFarbe();
    return true;
}

void APCtrl::ChooseColor() {
    if (IsInValid() || !Exklusiv()) return;
    T_Error err;
    IWorkSpace* ws = m_modell->GetWorkSpace();
    std::vector<std::unique_ptr<T_Velmar_SystemFarbe>> farben;
    // The colours are read once and serve twice: to find the id of the held base key now, and to
    // look up the chosen short name afterwards. Without a workspace the list stays empty.
    if (ws) farben = T_RecordStore::SelectAs<T_Velmar_SystemFarbe>(*ws, {}, {}, err);
    // The entry holds its colour by base key: the chooser opens on that colour, on the no-entry
    // row without one, on no row when no colour has the key.
    const T_LStringW gehalten = m_modell->GetSystemFarbBasisKey();
    // Three states are told apart: a valid id for a colour that was found, an invalid id for an
    // entry without a colour, and no value for a key that no colour carries. In the last state the
    // chooser is told that it has no held row, and the comparison after it is skipped, so any
    // confirmed choice counts as a change.
    std::optional<T_ID> farbe;
    if (gehalten.empty()) farbe = T_ID();
    for (const auto& f : farben)
        if (!gehalten.empty() && f->GetBasisKey() == gehalten) farbe = f->GetID();
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"ALU_SYSTEMFARBE_WAEHLEN"), m_pac, 0, 24, T_ID(), T_ID(), T_LStringW(), false);
    if (farbe) chooser.SetGehalten(*farbe);
    else chooser.SetGehaltenKeine();
    if (!chooser.Start() || (farbe && chooser.GetSelectID() == *farbe)) return;
    // Must come before the changes below, because SetzeWerte at the end rewrites every field from
    // the record. Without it, a description typed before the button was pressed would be lost.
    m_sicht->UpdateModelData();
    const T_LStringW kurz = chooser.GetNewKurzbez();
    T_LStringW key;
    if (kurz != Text(L"TST_KeinEintrag"))
        for (const auto& f : farben)
            if (f->GetKurzBez() == kurz) {
                // Taking a system colour also copies its print text and its three colour parts
                // into the entry, replacing the ones held so far. Choosing no entry skips this
                // block: the key is cleared, but print text and colour parts remain.
                key = f->GetBasisKey();
                m_modell->SetDrucktextBlob(f->GetDruckText());
                m_modell->CurItem().SetFarbeRot(f->GetFarbeRot());
                m_modell->CurItem().SetFarbeGruen(f->GetFarbeGruen());
                m_modell->CurItem().SetFarbeBlau(f->GetFarbeBlau());
            }
    m_modell->SetSystemFarbBasisKey(key);
    m_sicht->SetzeWerte();
}

// ---- one finish variant

using AVView = T_Pac_View_ALU_AusfVarianten_Beschichter;
using AVCtrl = T_Pac_Ctrl_ALU_AusfVarianten_Beschichter;

// Holds the element by reference and edits its draft, so the element must live as long as the
// view. The variant list of the palette entry is not written here.
AVView::T_Pac_View_ALU_AusfVarianten_Beschichter(T_Pac_Basis* pac, M_Ausfpal* model, T_WidgetContainer* base, T_ALU_VarianteElement& variante)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_variante(variante) {}

bool AVView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BESCHICHTER_AUSFPALETTE_BEDINGUNGEN") || !T_ALU_ViewBasis::Create()) return false;
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l) return false;
    if (auto* e = GetEdit(ID_BEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    l->SetColumns({{Text(L"TST_PREISGRUPPE"), 100}, {Text(L"TST_RABATTGRUPPE"), 100}});
    ALU_Kontextmenue(l, {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN});
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void AVView::InitEnumData() {
    // The three conditions are pretreatment, palette and surface, in this order. Their operator
    // combos, like their buttons, are addressed as first id plus i, so the ids have to stay
    // consecutive. Operator 0 means equal and 1 not equal.
    for (int i = 0; i < 3; ++i)
        if (auto* c = GetComboBox(ID_OP_VORBEHANDLUNG + i)) {
            c->Clear();
            c->AddEntry(Text(L"IE_QUERY_COMP_OPS_EQUAL"), 0);
            c->AddEntry(Text(L"IE_QUERY_COMP_OPS_NOTEQUAL"), 1);
            c->SetCurrent(0);
        }
    if (auto* c = GetComboBox(ID_PREISGRUPPE)) {
        // The rows are kept next to the combo because its index is turned back into a group id
        // through them. Both are cleared and filled together; changing one alone would assign the
        // wrong group.
        m_preisgruppen.clear();
        m_modell->GetListePreisgruppen(m_preisgruppen);
        c->Clear();
        for (const auto& r : m_preisgruppen) c->AddEntry(r.GetColumnText(0), static_cast<int64_t>(c->GetEntries().size()));
    }
}

void AVView::CreatePacCommands() {
    for (auto [button, command] : {std::pair{ID_NEU, CMD_NEU}, {ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void AVView::RegisterEvents() {
    const std::pair<int, void (AVCtrl::*)()> knoepfe[] = {{ID_VORBEHANDLUNG, &AVCtrl::OnButtonSelectSystemVorbehandlung},
                                                          {ID_PALETTE, &AVCtrl::OnButtonSelectSystemPalette},
                                                          {ID_OBERFLAECHE, &AVCtrl::OnButtonSelectSystemOberflaeche}};
    for (const auto& k : knoepfe) {
        // The member pointer is copied into the lambda because the table is a local and gone by
        // the time a button is pressed.
        auto f = k.second;
        Listen(k.first, EVT_NOTIFY, EVC_BUTTON, [this, f](T_Event& e) {
            e.SetProcessed();
            if (auto* c = dynamic_cast<AVCtrl*>(GetCtrl())) (c->*f)();
        });
    }
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        // The list sends other notifications under the same code; they are left unprocessed for
        // other handlers.
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        if (auto* c = dynamic_cast<AVCtrl*>(GetCtrl())) c->PreisBearbeiten();
    });
}

void AVView::ListePreisgruppen() {
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l) return;
    // The selection is remembered before the rows are replaced. Afterwards the same row is
    // selected again, or the last one if the list got shorter: with row 2 of three rows deleted,
    // two remain and row 1 is selected. An empty list, or no earlier selection, selects nothing.
    const int vorher = l->GetFirstSelected();
    T_ListItemList rows;
    const auto& paare = m_variante.Draft().Paare();
    for (size_t i = 0; i < paare.size(); ++i) {
        T_LStringW p = m_modell->GetKurzbez_Preisgruppe(paare[i].GetPreisgruppe());
        T_LStringW r = m_modell->GetKurzbez_Rabattgruppe(paare[i].GetRabattgruppe());
        T_ListItem row({p.empty() ? Text(L"TST_KeinEintrag") : p, r.empty() ? Text(L"TST_KeinEintrag") : r});
        row.SetIndex(static_cast<int>(i));
        rows.push_back(std::move(row));
    }
    const int n = static_cast<int>(rows.size());
    l->SetRows(std::move(rows));
    if (vorher >= 0 && n > 0) l->SetSelection({vorher < n ? vorher : n - 1});
}

// Gives the row only when exactly one is selected. Several selected rows count as none, so edit
// and delete cannot act on an arbitrary one of them.
int AVView::SelektiertesPaar() const {
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l || l->GetSelection().size() != 1) return -1;
    return l->GetFirstSelected();
}

void AVView::Refresh() {
    // Loads the draft once, so that a later refresh does not overwrite unconfirmed input.
    if (m_geladen) return;
    m_geladen = true;
    const T_Velmar_AusfVariantenterm& v = m_variante.Draft();
    if (auto* e = GetEdit(ID_BEZ)) e->SetText(v.GetBezeichnung());
    if (auto* e = GetEdit(ID_AUSFTEXT)) e->SetText(v.GetAusfText());
    if (auto* e = GetEdit(ID_FARBE)) e->SetText(v.GetFarbe());
    if (auto* e = GetEdit(ID_BESTELLCODE)) e->SetText(v.GetBestellcode());
    if (auto* t = GetMultilanguageRTF(ID_TEXT)) {
        T_MultiLanguageRTFText text;
        text.SetFromMultiLanguageText(v.GetText());
        t->LoadText(text);
    }
    for (int i = 0; i < 3; ++i) {
        const T_ALU_AusfBedingung b = v.GetBedingung(i);
        // A button can show only the short name, so the base key of each condition is kept beside
        // it in m_systemWerte. UpdateModelData joins the two again.
        m_systemWerte[i] = b.GetSystemWert();
        if (auto* k = Get<T_PushButton>(ID_VORBEHANDLUNG + i)) k->SetText(b.GetWert().empty() ? Text(L"TST_KeinEintrag") : b.GetWert());
        if (auto* c = GetComboBox(ID_OP_VORBEHANDLUNG + i)) c->SetCurrent(b.m_operator == 1 ? 1 : 0);
    }
    if (auto* c = GetComboBox(ID_PREISGRUPPE)) c->SetCurrent(ZeileDesSchluessels(m_preisgruppen, v.GetPreisgruppe()));
    ListePreisgruppen();
}

// The first part is the button's text as displayed, which is the no-entry text and not an empty
// string when nothing is chosen. The second part is the base key and may be empty even with a
// value.
std::pair<T_LStringW, T_LStringW> AVView::Bedingung(int i) const {
    auto* k = Get<T_PushButton>(ID_VORBEHANDLUNG + i);
    return {k ? k->GetText() : T_LStringW(), m_systemWerte[i]};
}

// Key and text are set together, since a key left from the previous choice would be stored with
// the new name.
void AVView::SetzeBedingung(int i, const T_LStringW& kurz, const T_LStringW& key) {
    m_systemWerte[i] = key;
    if (auto* k = Get<T_PushButton>(ID_VORBEHANDLUNG + i)) k->SetText(kurz);
}

void AVView::UpdateModelData() {
    T_Velmar_AusfVariantenterm& v = m_variante.Draft();
    if (auto* e = GetEdit(ID_BEZ)) v.SetBezeichnung(e->GetText().Trimmed());
    if (auto* e = GetEdit(ID_AUSFTEXT)) v.SetAusfText(e->GetText());
    if (auto* e = GetEdit(ID_FARBE)) v.SetFarbe(e->GetText());
    if (auto* e = GetEdit(ID_BESTELLCODE)) v.SetBestellcode(e->GetText());
    // Only a text the user changed: a stored one goes back as it is.
    T_MultiLanguageRTFText text;
    text.SetFromMultiLanguageText(v.GetText());
    if (auto* t = GetMultilanguageRTF(ID_TEXT); t && t->TakeChangedText(text)) v.SetText(text.ToBlob());
    for (int i = 0; i < 3; ++i) {
        T_ALU_AusfBedingung b;
        if (auto* c = GetComboBox(ID_OP_VORBEHANDLUNG + i)) b.m_operator = c->GetCurrent() == 1 ? 1 : 0;
        // The displayed no-entry text is turned back into an empty value, so the translated word
        // never reaches the record. The next line then drops the base key as well, because a
        // condition without a value must not keep one.
        if (auto* k = Get<T_PushButton>(ID_VORBEHANDLUNG + i)) b.SetWert(k->GetText() == Text(L"TST_KeinEintrag") ? T_LStringW() : k->GetText());
        b.SetSystemWert(b.GetWert().empty() ? T_LStringW() : m_systemWerte[i]);
        v.SetBedingung(i, b);
    }
    if (auto* c = GetComboBox(ID_PREISGRUPPE)) {
        // A group the list does not offer (none selected) stays as stored.
        const int i = c->GetCurrent();
        // Row 0 gives an invalid id, meaning no group; row 3 gives the id held in
        // m_preisgruppen[3].
        if (i >= 0)
            v.SetPreisgruppe(i > 0 && i < static_cast<int>(m_preisgruppen.size()) ? m_preisgruppen[static_cast<size_t>(i)].data.id : T_ID());
    }
}

void AVView::SetFocusOnPacWidget() {
    if (auto* e = GetEdit(ID_BEZ)) e->SetFocus();
}

void AVView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_BEZ, ID_AUSFTEXT, ID_FARBE, ID_BESTELLCODE})
        if (auto* e = GetEdit(id)) e->SetReadOnly(state != 0);
    for (int i = 0; i < 3; ++i) {
        if (auto* k = Get<T_PushButton>(ID_VORBEHANDLUNG + i)) k->SetEnabled(state == 0);
        if (auto* c = GetComboBox(ID_OP_VORBEHANDLUNG + i)) c->SetReadOnly(state != 0);
    }
    if (auto* c = GetComboBox(ID_PREISGRUPPE)) c->SetReadOnly(state != 0);
    if (auto* t = GetMultilanguageRTF(ID_TEXT)) t->SetReadOnly(state != 0);
}

void AVView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    switch (id) {
    case CMD_NEU: handled = true; enabled = Exklusiv(); break;
    // Editing a pair is offered without exclusive access too, so that it can be looked at;
    // PreisBearbeiten then does not take over the result. New and delete do need the access.
    case CMD_BEARBEITEN: handled = true; enabled = SelektiertesPaar() >= 0; break;
    case CMD_LOESCHEN: handled = true; enabled = Exklusiv() && SelektiertesPaar() >= 0; break;
    default: break;
    }
}

// Loading and saving have to use the same two keys, one for the dialog and one for the list.
void AVView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_AUSFVARIANTEBES", L"AUSFVARIANTEBES", Get<T_ListView>(ID_LISTE)); }
void AVView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_AUSFVARIANTEBES", L"AUSFVARIANTEBES", Get<T_ListView>(ID_LISTE)); }

bool AVCtrl::CheckBezeichnung() {
    // The check is told the variant's own place in the list, or -1 when it is new and has no place
    // yet.
    const int self = m_sicht->Variante().IsNew() ? -1 : m_sicht->Variante().IndexIn(m_modell->GetAusfVariantentermListe());
    return Angenommen(*m_modell, m_modell->VarianteGeht(m_sicht->GetVariantenTerm(), self), L"ALU_AUSF_VARIANTE");
}

// A condition without a value passes. Otherwise the short name is looked up in the system list
// that belongs to i, and an empty key means that it is unknown. The key found is used for this
// test only and is not written to the condition. The message keys must stay in the same order as
// the conditions.
bool AVCtrl::CheckBedingung(int i) {
    const T_ALU_AusfBedingung b = m_sicht->GetVariantenTerm().GetBedingung(i);
    if (b.GetWert().empty()) return true;
    const T_LStringW key = i == 0 ? m_modell->GetSystemVorbehandlung(b.GetWert())
                           : i == 1 ? m_modell->GetSystemPalette(b.GetWert())
                                    : m_modell->GetSystemOberflaeche(b.GetWert());
    if (!key.empty()) return true;
    static const wchar_t* const kUnbekannt[] = {L"ALU_SYSVOR_NOTFOUND", L"ALU_SYSPAL_NOTFOUND", L"ALU_SYSOBER_NOTFOUND"};
    T_Error refusal;
    refusal.AddTailErrKey(kUnbekannt[i], b.GetWert());
    ShowErrors(refusal, L"ALU_AUSF_VARIANTE", T_MessageBox::Information);
    return false;
}

bool AVCtrl::ValidateData() {
    if (IsInValid()) return false;
    // The chain stops at the first refusal, so the user gets one message at a time, the
    // description first.
    return CheckBezeichnung() && CheckSystemVorbehandlung() && CheckSystemPalette() && CheckSystemOberflaeche();
}

void AVCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = !IsInValid();
    if (!handled) return;
    switch (id) {
    case AVView::CMD_NEU: PreisAnlegen(); break;
    case AVView::CMD_BEARBEITEN: PreisBearbeiten(); break;
    case AVView::CMD_LOESCHEN: Preisliste_Loeschen(); break;
    default: handled = false;
    }
}

bool AVCtrl::PreisAnlegen() {
    if (IsInValid() || !Exklusiv()) return false;
    m_sicht->UpdateModelData();
    // The new pair is a local the dialog fills. It joins the draft after confirmation, so a
    // cancelled dialog leaves the list as it was.
    T_Velmar_AusfPreisgruppenEntry paar;
    T_Pac_ALU_AusfPreisgr_Beschichter dlg(RunMode(L"ALU_AUSFPREISGR"), m_pac, paar);
    if (!dlg.Start()) return false;
    m_sicht->GetVariantenTerm().Paare().push_back(paar);
    m_sicht->ListePreisgruppen();
    // Has to follow ListePreisgruppen, which restores the previous selection; only then can the
    // new last row be selected.
    if (auto* l = m_sicht->Get<T_ListView>(AVView::ID_LISTE)) l->SetSelection({l->GetRowCount() - 1});
    return true;
}

bool AVCtrl::PreisBearbeiten() {
    const int i = m_sicht->SelektiertesPaar();
    auto& paare = m_sicht->GetVariantenTerm().Paare();
    if (IsInValid() || i < 0 || i >= static_cast<int>(paare.size())) return false;
    // The dialog works on a copy, because its view writes straight into the pair it is given. The
    // copy goes back only after confirmation and with exclusive access, so a pair opened for
    // reading cannot change the draft.
    T_Velmar_AusfPreisgruppenEntry paar = paare[static_cast<size_t>(i)];
    T_Pac_ALU_AusfPreisgr_Beschichter dlg(RunMode(L"ALU_AUSFPREISGR"), m_pac, paar);
    if (!dlg.Start() || !Exklusiv()) return false;
    paare[static_cast<size_t>(i)] = paar;
    m_sicht->ListePreisgruppen();
    return true;
}

bool AVCtrl::Preisliste_Loeschen() {
    const int i = m_sicht->SelektiertesPaar();
    auto& paare = m_sicht->GetVariantenTerm().Paare();
    if (IsInValid() || !Exklusiv() || i < 0 || i >= static_cast<int>(paare.size())) return false;
    paare.erase(paare.begin() + i);
    // Rebuilding the list moves the selection to the next remaining pair, so several can be
    // deleted one after another.
    m_sicht->ListePreisgruppen();
    return true;
}

// Serves the three condition buttons: bedingung is the condition's index, listenart the kind of
// list the chooser shows. The result goes to the button and the key beside it; the draft gets it
// later through UpdateModelData.
void AVCtrl::Waehlen(int bedingung, int listenart) {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"ALU_SYSTEMWERT_WAEHLEN"), m_pac, 0, listenart, T_ID(), T_ID(), T_LStringW(), false);
    // The entry the condition holds: by its base key (the list's hidden column), a value without
    // one by its short name.
    const auto [wert, gehalten] = m_sicht->Bedingung(bedingung);
    if (!gehalten.empty()) chooser.SetGehaltenText(3, gehalten);
    else chooser.SetGehaltenText(0, wert == Text(L"TST_KeinEintrag") ? T_LStringW() : wert);
    if (!chooser.Start()) return;
    const T_LStringW kurz = chooser.GetNewKurzbez();
    const T_LStringW key = kurz == Text(L"TST_KeinEintrag") ? T_LStringW() : chooser.GetNewBasiskey();
    // Nothing is done if both name and key are unchanged. The key counts too: a value stored
    // without a base key gets one when the same name is chosen again, because the empty key
    // differs from the chosen one.
    if (kurz == wert && key == gehalten) return;
    switch (bedingung) {
    case 0: m_sicht->SetButtonSystemVorbehandlung(kurz, key); break;
    case 1: m_sicht->SetButtonSystemPalette(kurz, key); break;
    default: m_sicht->SetButtonSystemOberflaeche(kurz, key); break;
    }
}

// ---- a pair of a variant

using PPView = T_Pac_View_ALU_AusfPreisgr_Beschichter;

// Writes directly into the caller's pair, which must outlive the view. Callers that want to be
// able to cancel pass a copy.
PPView::T_Pac_View_ALU_AusfPreisgr_Beschichter(T_Pac_Basis* pac, M_Ausfpal* model, T_WidgetContainer* base, T_Velmar_AusfPreisgruppenEntry& paar)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_paar(paar) {}

bool PPView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BESCHICHTER_AUSFPREISGR") || !T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    // Both combos are required; a panel lacking one of them fails here and the dialog is not
    // created.
    return GetComboBox(ID_PREISGRUPPE) && GetComboBox(ID_RABATTGRUPPE);
}

void PPView::InitEnumData() {
    // Both row lists stay in the view, since Refresh and UpdateModelData translate between a
    // combo's index and a group id through them. They must be filled before the first Refresh, or
    // a stored group would not be found.
    m_modell->GetListePreisgruppen(m_preis);
    m_modell->GetListeRabattgruppen(m_rabatt);
    for (auto [id, rows] : {std::pair{ID_PREISGRUPPE, &m_preis}, {ID_RABATTGRUPPE, &m_rabatt}})
        if (auto* c = GetComboBox(id)) {
            c->Clear();
            for (const auto& r : *rows) c->AddEntry(r.GetColumnText(0), static_cast<int64_t>(c->GetEntries().size()));
        }
}

void PPView::Refresh() {
    // Selects the stored groups once, so that a repeated refresh keeps the user's choice.
    if (m_geladen) return;
    m_geladen = true;
    auto waehle = [this](int id, const T_ListItemList& rows, const T_ID& key) {
        if (auto* c = GetComboBox(id)) c->SetCurrent(ZeileDesSchluessels(rows, key));
    };
    waehle(ID_PREISGRUPPE, m_preis, m_paar.GetPreisgruppe());
    waehle(ID_RABATTGRUPPE, m_rabatt, m_paar.GetRabattgruppe());
}

void PPView::UpdateModelData() {
    // A group the list does not offer (none selected) stays as stored.
    auto key = [this](int id, const T_ListItemList& rows, const T_ID& stored) {
        auto* c = GetComboBox(id);
        const int i = c ? c->GetCurrent() : -1;
        if (i < 0) return stored;
        // Row 0, or an index beyond the rows, gives an invalid id, which clears the group; row 2
        // gives the id of the third row.
        return i > 0 && i < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(i)].data.id : T_ID();
    };
    m_paar.SetPreisgruppe(key(ID_PREISGRUPPE, m_preis, m_paar.GetPreisgruppe()));
    m_paar.SetRabattgruppe(key(ID_RABATTGRUPPE, m_rabatt, m_paar.GetRabattgruppe()));
}

void PPView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_PREISGRUPPE, ID_RABATTGRUPPE})
        if (auto* c = GetComboBox(id)) c->SetReadOnly(state != 0);
}

// ---- duplicate of a variant

T_Pac_ALU_AusfVarianteSaveAs_Beschichter::T_Pac_ALU_AusfVarianteSaveAs_Beschichter(T_PacRunMode* runMode, T_Pac_Basis* parent, int quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    // The shared model holds the variants being edited. The lambdas below keep this pointer, so
    // the model has to outlive the dialog; without one nothing is installed.
    M_Ausfpal* m = Modell();
    if (!m) return;
    // The dialog itself runs on a model of its own: a refresh of the shared one would read the
    // entry again and drop the variants not saved yet. The copy goes into the shared list.
    T_BindValue<M_Ausfpal> neu{[this](M_Ausfpal&) { return T_Value(m_neu); },
                               [this](M_Ausfpal&, const T_Value& v) { m_neu = ALU_Bind::As<T_LStringW>(v); }};
    Installiere(std::make_unique<M_Ausfpal>(m->GetWorkSpace()),
                {{L"ALU_DIALOGALLG_DUPLIZIEREN", L"DLG_AUSFVARIANTESAVEAS", 2, 2, L"ALU_AUSF_VARIANTE", T_MessageBox::Information},
                 {ALU_Bind::Text<M_Ausfpal>(2, neu)},
                 [this, m](M_Ausfpal& eigenes) {
                     // A throwaway variant that carries just the trimmed name is put to the shared
                     // model's check, with -1 because the copy has no place in the list yet.
                     T_Velmar_AusfVariantenterm probe;
                     probe.SetBezeichnung(m_neu.Trimmed());
                     if (m->VarianteGeht(probe, -1)) return true;
                     // The check ran on the shared model, but the dialog runs on its own, so the
                     // messages are copied to the model the dialog knows.
                     eigenes.GetErrors() = m->GetErrors();
                     return false;
                 },
                 [this, m, quelle](M_Ausfpal&) {
                     // Duplicates the source by its index and gives a negative number on failure,
                     // in which case saving fails and m_kopie is not set. The copy is renamed
                     // right away, with the same trimming as in the check, so the name that was
                     // tested is the one stored.
                     const int kopie = m->GetAusfVariantentermListe().Duplicate(quelle);
                     if (kopie < 0) return false;
                     m->GetAusfVariantentermListe().At(kopie)->SetBezeichnung(m_neu.Trimmed());
                     m_kopie = kopie;
                     return true;
                 }});
}

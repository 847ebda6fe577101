/*
 * Builds the list pages and record dialogs for the finish palette entries and finish groups of a
 * manufacturer. The two page descriptions at the end tie column headings to free functions that
 * fetch rows, open dialogs and delete. Those functions start from the active manufacturer: without
 * one the lists stay empty and the dialogs do not open. Editing finds its record by the text in a
 * row's first column, deleting by the record ID, so the column order matters beyond display. Each
 * dialog constructor prepares a model and hands it to Installiere together with its field
 * bindings, check and save functions.
 */
#include "module/finishes/Ausfuehrungen.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/ColorDialog.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

// The ID is asked for only when a manufacturer is active. Otherwise a default T_ID comes back,
// which the callers catch with IsNull or IsValid before they go on.
T_ID AktiverHersteller(T_Uc_ALU_Pexum& uc) { return uc.GibAktivenHersteller().empty() ? T_ID() : uc.GibIDAktiverHersteller(); }
// The row functions dereference this pointer, so they test it for null first.
IWorkSpace* WS(T_Uc_ALU_Pexum& uc) { return uc.GetModel()->GetWorkSpace(); }

// ---------------------------------------------------------------- palette

using MP = T_Pac_Model_ALU_AusfPalTech;
using RP = T_Velmar_AusfPalTech;
// These numbers tie model fields and button handlers to the controls of DLG_AUSFPALETTE and have
// to agree with that dialog. P_SYSFARBE serves twice, as a bound field and as the key of a button
// handler; P_FARBDIALOG has only a handler, P_VORSCHAU only the colour preview.
enum { P_ATTRIBUT = 6, P_TEXT = 7, P_FARBDIALOG = 8, P_ROT = 9, P_GRUEN = 10, P_BLAU = 11, P_RAL = 12, P_DRUCKTEXT = 17, P_SYSFARBE = 21, P_VORSCHAU = 22,
       P_AKTIV = 24 };

// Every binding reaches its field through MP::Palette, so controls and button handlers work on the
// same record. The system colour is the exception in display: its control shows the text from
// GetSystemFarbeStringkey instead of the bound value.
std::vector<T_Binding<MP>> PaletteFelder() {
    auto text = [](int id, RP::Field f) { return ALU_Bind::Text<MP>(id, ALU_Field(&MP::Palette, f)); };
    return {text(P_ATTRIBUT, RP::F_Attribut), text(P_TEXT, RP::F_Ausftext), text(P_ROT, RP::F_FarbeRot), text(P_GRUEN, RP::F_FarbeGruen),
            text(P_BLAU, RP::F_FarbeBlau), text(P_RAL, RP::F_RalTon), ALU_Bind::Check<MP>(P_AKTIV, ALU_Field(&MP::Palette, RP::F_Aktiv)),
            ALU_Bind::Choose<MP>(P_SYSFARBE, ALU_Field(&MP::Palette, RP::F_SystemFarbe),
                                 [](MP& m, const T_Value&) { return m.GetSystemFarbeStringkey(); }),
            ALU_Bind::PrintText<MP>(P_DRUCKTEXT, ALU_Field(&MP::Palette, RP::F_DruckText))};
}

// The system colour chosen fills the entry.
bool OnButtonSelectSystemFarbe(MP& m, T_Pac_Basis* pac) {
    T_Pac_ALU_ListenSplitbar dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_SYSTEMFARBE_WAEHLEN"), pac, 0, 24, T_ID(), T_ID(),
                                 T_LStringW(), false);
    // The colour already held is handed over before Start, and the same value is compared
    // afterwards to tell a new choice from a confirmed old one.
    dlg.SetGehalten(m.GetSystemFarbe());
    if (!dlg.Start()) return false;
    // The colour held confirmed again: the entry keeps its texts and values as they are.
    if (dlg.GetSelectID() == m.GetSystemFarbe()) return false;
    // The chosen colour is taken over by its short name, not by the ID compared above; the result
    // of that lookup becomes the handler's result.
    return m.GetSystemfarbe_ByKurzbez(dlg.GetNewKurzbez());
}

// A whole number of 0 to 255 in each of the three fields, or red empty (no colour).
uint32_t GetRGB(const T_LStringW& v) {
    long long n = 0;
    // Text that is no number, or a number outside 0 to 255, counts as 0: "128" gives 128, while
    // "300", "-1" and an empty field give 0. The limit also keeps a value from spilling into the
    // neighbouring channel when the three are packed.
    return v.Trimmed().ToInt(n) && n >= 0 && n <= 255 ? static_cast<uint32_t>(n) : 0u;
}

// The entry's red, green and blue as the colour dialog gave them.
void SetzeWerte(MP& m, const T_ColorValue& f) {
    // The record holds its colour parts as decimal texts, the form GetRGB reads back when the
    // dialog is opened again.
    m.SetFarbeRot(T_LStringW::Number(static_cast<long long>(f.rot)));
    m.SetFarbeGruen(T_LStringW::Number(static_cast<long long>(f.gruen)));
    m.SetFarbeBlau(T_LStringW::Number(static_cast<long long>(f.blau)));
}

bool OnButtonChangeColor(MP& m, T_Pac_Basis*) {
    // Packs the three parts as red, green, blue from the high byte down: 255, 128 and 0 become
    // 0xFF8000, the dialog's starting colour. A cancelled dialog returns before anything is
    // written.
    T_ColorDialog dlg(T_ColorValue::FromRGB((GetRGB(m.GetFarbeRot()) << 16) | (GetRGB(m.GetFarbeGruen()) << 8) | GetRGB(m.GetFarbeBlau())));
    if (!dlg.ChooseColor()) return false;
    SetzeWerte(m, dlg.GetColor());
    return true;
}

// An empty attribute stands for the whole palette, a filled one narrows it to the matching
// entries. The attribute has to stay the first cell because GibAttributFuerSelektItem reads the
// key from there. The last argument is the row count before the insert, so rows are numbered 0, 1,
// 2 and so on.
T_ListItemList PaletteZeilen(T_Uc_ALU_Pexum& uc, const T_LStringW& attribut) {
    T_ListItemList rows;
    IWorkSpace* ws = WS(uc);
    const T_ID h = AktiverHersteller(uc);
    if (!ws || h.IsNull()) return rows;
    for (const auto& p : ALU_Ausf::Paletten(*ws, h, attribut))
        rows.push_back(ALU_ListenZeile(p->GetID(),
                                       {p->GetAttribut(), p->GetAusftext(), ALU_Ausf::FarbcodeText(p->GetFarbeRot(), p->GetFarbeGruen(), p->GetFarbeBlau()),
                                        p->GetRalTon()},
                                       static_cast<int>(rows.size())));
    return rows;
}

// The active manufacturer's palette, and its entries of one attribute.
T_ListItemList GibListeAusfPalette(T_Uc_ALU_Pexum& uc) { return PaletteZeilen(uc, {}); }
T_ListItemList GibListeAusfPaletteNachAttribut(T_Uc_ALU_Pexum& uc, const T_LStringW& attribut) { return PaletteZeilen(uc, attribut); }

using DP = T_Pac_ALU_AusfPaletteBearbeiten;
bool NeueAusfuehrungspaletteAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    // The validity test comes first, so without an active manufacturer no dialog is opened and the
    // result is false. After a new entry, GetNewAttribut supplies the text for neu.
    return h.IsValid() && ALU_ListenDialog<DP>(L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN", pac, neu, &DP::GetNewAttribut, h, T_LStringW(), true);
}
// An entry is named by its attribute, the first column of its row.
T_LStringW GibAttributFuerSelektItem(const T_ListItem& row) { return row.GetColumnText(0); }
// The entry is passed on as manufacturer plus attribute text, and the dialog loads it again by
// these; the row's ID plays no part here.
bool AusfPaletteBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    return h.IsValid() &&
           ALU_ListenDialog<DP>(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", pac, neu, nullptr, h, GibAttributFuerSelektItem(row), false);
}
bool AusfPaletteLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_Ausf::LoescheAusfpalette(WS(uc), id, err);
}

// Print texts from the finish texts of the selected entries; done is said only when it is.
void SyncDrucktextWithBezeichnung(T_Pac_Basis*, T_Uc_ALU_Pexum& uc, const T_SList<T_ID>& ids) {
    if (T_MessageBox(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", L"TST_DRUCKTEXT", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
        T_MessageBox::ResYes)
        return;
    // Errors are gathered over the whole selection, and a failing entry does not stop the loop.
    // With three entries of which the second fails, the first and third are still processed, and
    // the collected errors appear in place of the completion message.
    T_Error fehler;
    for (const T_ID& id : ids) {
        T_Error err;
        if (!ALU_Ausf::SyncDruckTextWithBezeichnung_Ausfpalette(WS(uc), id, err)) fehler.Append(err);
    }
    if (fehler.HasErrors()) ShowErrors(fehler);
    else T_MessageBox(L"FRM_AUFTRSTATUS_FERTIG", L"TST_DRUCKTEXT", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}

// ---------------------------------------------------------------- groups

using MG = T_Pac_Model_ALU_AusfGruppe;
using RG = T_Velmar_AusfGruppe;
enum { G_KURZ = 4, G_KENNUNG = 5, G_BEZ = 6, G_TRENN = 8 };
// Control numbers of the save-as dialog, a separate set from the G_ ones: 4 is the short name
// there but the name here, so the two must not be mixed.
enum { S_KURZ = 3, S_BEZ = 4 };

T_ListItemList Kennungen(MG&) {
    T_ListItemList rows;
    for (int code : ALU_Ausf::TechnKennungen()) {
        T_ListItem row({TGetResource().GetText(ALU_Ausf::TechnKennungText(code))});
        // The row shows the translated text, while the numeric code travels in data.value, apart
        // from the wording of the current language.
        row.data.value = code;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<T_Binding<MG>> GruppeFelder(bool neu) {
    // The binding is copied into the returned list, so ReadOnly has to be set before that list is
    // built.
    auto kennung = ALU_Bind::Combo<MG>(G_KENNUNG, ALU_Field(&MG::Gruppe, RG::F_Farbkz), &Kennungen, false);
    // The technical code of a stored group stays.
    if (!neu) kennung.ReadOnly();
    return {ALU_Bind::Text<MG>(G_KURZ, ALU_Field(&MG::Gruppe, RG::F_Kurzbezeichnung)), kennung,
            ALU_Bind::Text<MG>(G_BEZ, ALU_Field(&MG::Gruppe, RG::F_Bezeichnung)),
            ALU_Bind::Text<MG>(G_TRENN, ALU_Field(&MG::Gruppe, RG::F_Trennzeichen))};
}

// Works like PaletteZeilen, with the short name as filter and as first cell. Editing and save-as
// take their key from that cell; the technical code is turned into text for display only.
T_ListItemList GruppeZeilen(T_Uc_ALU_Pexum& uc, const T_LStringW& kurz) {
    T_ListItemList rows;
    IWorkSpace* ws = WS(uc);
    const T_ID h = AktiverHersteller(uc);
    if (!ws || h.IsNull()) return rows;
    for (const auto& g : ALU_Ausf::Gruppen(*ws, h, kurz))
        rows.push_back(ALU_ListenZeile(g->GetID(),
                                       {g->GetKurzbezeichnung(), ALU_Ausf::GibTechnischeKennung(g->GetFarbkz()),
                                        g->GetBezeichnung(), g->GetTrennzeichen()},
                                       static_cast<int>(rows.size())));
    return rows;
}

// The active manufacturer's groups, and its group of one short name.
T_ListItemList GibListeAusfGruppe(T_Uc_ALU_Pexum& uc) { return GruppeZeilen(uc, {}); }
T_ListItemList GibAusfGruppeNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& kurz) { return GruppeZeilen(uc, kurz); }

using DG = T_Pac_ALU_AusfGruppeBearbeiten;
using DS = T_Pac_ALU_AusfGrSaveAs;
bool NeueAusfuehrungsGruppeAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    return h.IsValid() && ALU_ListenDialog<DG>(L"TST_AUSFUEHRUNGSGRUPPE_ANLEGEN", pac, neu, &DG::GetNewKurzbezeichnung, h, T_LStringW(), true);
}
bool AusfGruppeBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    return h.IsValid() && ALU_ListenDialog<DG>(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", pac, neu, nullptr, h, row.GetColumnText(0), false);
}
bool AusfGruppeSpeichernUnter(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    const T_ID h = AktiverHersteller(uc);
    // The row's short name names the source group. What comes back in neu is the short name of the
    // copy, through GibKurzbezeichnung.
    return h.IsValid() && ALU_ListenDialog<DS>(L"TST_AUSFGR_SAVEAS", pac, neu, &DS::GibKurzbezeichnung, h, row.GetColumnText(0));
}
bool AusfGruppeLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_Ausf::LoescheAusfGruppe(WS(uc), id, err);
}

}  // namespace

// Manufacturer and attribute are set before SetPalette is called to fetch an existing entry. If
// there is no use case, or SetPalette fails, the constructor returns before Installiere, and the
// dialog is left without model and bindings.
T_Pac_ALU_AusfPaletteBearbeiten::T_Pac_ALU_AusfPaletteBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller,
                                                                 const T_LStringW& attribut, bool neu)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_AusfPalTech* uc = UseCase();
    if (!uc) return;
    uc->SetHersteller(hersteller);
    uc->SetAttribut(attribut);
    auto m = std::make_unique<MP>(this, uc);
    m->SetNew(neu);
    m->SetHersteller(hersteller);
    if (neu) m->Init();
    else {
        if (!m->SetPalette()) return;
        // The original attribute is noted only for a stored entry that was found. A new entry has
        // no earlier key and goes through Init instead.
        m->SetOrgAttribut(attribut);
    }
    // The message caption follows the mode, so messages for a new entry and for an edited one
    // carry different titles.
    T_ALU_RecordDef<MP> def{{L"ALU_AUSFUEHRUNGSPALETTE_BEARBEITEN", L"DLG_AUSFPALETTE", P_ATTRIBUT, P_ATTRIBUT,
                              neu ? L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN" : L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", T_MessageBox::Information},
                             PaletteFelder(),
                             &MP::Pruefen,
                             &MP::Speichern,
                             {},
                             {{P_SYSFARBE, &OnButtonSelectSystemFarbe}, {P_FARBDIALOG, &OnButtonChangeColor}}};
    // The entry keeps its colour as texts: without red it has none, as its list row shows.
    def.farben = {{P_VORSCHAU, P_ROT, P_GRUEN, P_BLAU, true}};
    // Model and definition are moved away here, so everything set on them, the preview included,
    // has to come before this call.
    Installiere(std::move(m), std::move(def));
}

// Same sequence as the palette dialog, keyed by the short name. The flag neu also goes to
// GruppeFelder, which locks the technical code for a stored group.
T_Pac_ALU_AusfGruppeBearbeiten::T_Pac_ALU_AusfGruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller,
                                                               const T_LStringW& kurzbez, bool neu)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_AusfGruppe* uc = UseCase();
    if (!uc) return;
    uc->SetHersteller(hersteller);
    uc->SetKurzbez(kurzbez);
    auto m = std::make_unique<MG>(this, uc);
    m->SetHersteller(hersteller);
    m->SetNew(neu);
    if (neu) m->Init();
    else {
        if (!m->SetGruppe()) return;
        m->SetOrgKurzbez(kurzbez);
    }
    // Every refusal is told under the caption of a new group.
    Installiere(std::move(m), {{L"ALU_AUSFUEHRUNGSGRUPPE_BEARBEITEN", L"DLG_AUSFGRUPPEBEARB", G_KURZ, G_KURZ, L"TST_AUSFUEHRUNGSGRUPPE_ANLEGEN",
                                T_MessageBox::Information},
                               GruppeFelder(neu),
                               &MG::Pruefen,
                               &MG::Speichern});
}

// The source group is not loaded here. The model starts from Init, and the two input fields are
// bound to MG::Kopie rather than MG::Gruppe, so the user enters only the short name and name of
// the copy; the source is named at saving.
T_Pac_ALU_AusfGrSaveAs::T_Pac_ALU_AusfGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, const T_LStringW& quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_AusfGruppe* uc = UseCase();
    if (!uc) return;
    auto m = std::make_unique<MG>(this, uc);
    m->SetHersteller(hersteller);
    m->Init();
    Installiere(std::move(m), {{L"ALU_AUSFGRUPPE_SAVEAS", L"DLG_AusfGrSaveAs", S_KURZ, S_KURZ, L"TST_AUSFUEHRUNGSGRUPPE_ANLEGEN", T_MessageBox::Information},
                               {ALU_Bind::Text<MG>(S_KURZ, ALU_Field(&MG::Kopie, RG::F_Kurzbezeichnung)),
                                ALU_Bind::Text<MG>(S_BEZ, ALU_Field(&MG::Kopie, RG::F_Bezeichnung))},
                               &MG::PruefenKopie,
                               [hersteller, quelle](MG& g) {
                                   // Manufacturer and source are captured by value because they
                                   // are reference parameters, and saving can run after the
                                   // constructor has returned. The names are read from Kopie at
                                   // the moment of saving, so they reflect the final input.
                                   return g.AusfGruppeSaveAs(hersteller, quelle, g.Kopie().GetKurzbezeichnung(), g.Kopie().GetBezeichnung());
                               }});
}

// The description is built once, on the first call, and the returned reference stays valid until
// the program ends. The lambda allows the panel to be changed before the object becomes const.
const T_ALU_ListPageArt& ALU_ListeAusfPaletteArt() {
    // The print texts stand apart, between separators, and have their button on the panel.
    static const T_ALU_ListPageArt art = [] {
        // The headings match the cells of PaletteZeilen by position, so both have to change
        // together. The nullptr sits where the group page passes its save-as function: palette
        // entries offer none. 1247 appears in the action and in the menu numbers and has to be the
        // same in both for the print text command.
        T_ALU_ListPageArt a = ALU_MitMenue({
        L"T_Pac_ALU_ListeAusfPalette", L"AUSFUEHRUNGSPALETTE", L"20", L"23", L"TST_Ausfuehrungspalette", L"TST_Ausfuehrungspalette",
        {{L"TST_Attribut", 150}, {L"TST_Ausfuehrungstext", 150}, {L"TST_Windowsfarbe", 150}, {L"ALU_FARBCODE", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_Inhalt_von_Ausfuehrungspalette"; },
        &GibListeAusfPalette,
        ALU_EineZeile(&GibListeAusfPaletteNachAttribut),
        &NeueAusfuehrungspaletteAnlegen,
        &AusfPaletteBearbeiten,
        nullptr,
        &AusfPaletteLoeschen,
        {{1247, true, &SyncDrucktextWithBezeichnung}},
    }, {1200, 1202, 1201, 0, 1247, 0, 50450});
        a.panel = L"ALU_ALLELISTENRECHTS_DRU";
        return a;
    }();
    return art;
}

const T_ALU_ListPageArt& ALU_ListeAusfGruppeArt() {
    // The four headings follow the cell order of GruppeZeilen. This page adds no action of its own
    // and is used without ALU_MitMenue.
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeAusfGruppe", L"AUSFUEHRUNGSGRUPPE", L"30", L"33", L"TST_Ausfuehrungsgruppen", L"TST_Ausfuehrungsgruppen",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_TECHN_KENNUNG", 150}, {L"TST_Bezeichnung", 150}, {L"TST_TRENNZEICHEN_FARBE", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_Inhalt_von_Ausfuehrungsgruppen"; },
        &GibListeAusfGruppe,
        ALU_EineZeile(&GibAusfGruppeNachKurzbez),
        &NeueAusfuehrungsGruppeAnlegen,
        &AusfGruppeBearbeiten,
        &AusfGruppeSpeichernUnter,
        &AusfGruppeLoeschen,
    };
    return art;
}

// Each call creates a new page and returns it as the base type; nothing here keeps or deletes it.
T_Pac_Basis* ALU_CreateListeAusfPalette(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeAusfPalette(runMode, parent); }
T_Pac_Basis* ALU_CreateListeAusfGruppe(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeAusfGruppe(runMode, parent); }

/*
 * Builds the bulk-change dialog for finish-group data and the chooser of groups it opens. The
 * constructor puts the profile kind, the profile ids and the active manufacturer and profile group
 * into a model, describes the widgets through Felder and hands both to Installiere, with Pruefen
 * and Ausfuehren as the check and the run. The bar-length list lives in the profile use case's
 * model: created by the constructor, filled by the grid, copied into the change by the button
 * handler and deleted in the destructor. The chooser works on the same model object as its parent
 * dialog.
 */
#include "module/finishes/AusfGruppenAendern.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/prices/ProfilStangenlaenge.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"

namespace {

using M = T_Pac_Model_ALU_AusfGruppenAendern;
enum {
    A_FARBKZ = 2, A_VERSCHNITT_AENDERN = 4, A_VERSCHNITT = 5, A_VGLAS_AENDERN = 6, A_VGLAS = 7, A_ONLINE_AENDERN = 8, A_ONLINE = 9,
    A_GRUPPEN = 10, A_STANGEN = 11, A_STANGEN_AENDERN = 12, A_OPTKALK_AENDERN = 13, A_OPTKALK = 14
};
enum { S_LISTE = 1, S_LABEL = 2 };

// Null when the use case cannot be had, so callers test the pointer before using it.
T_Pac_Model_ALU_ProfAllg* Profilmodell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}

// The panels a profile kind has: a glazing table belongs to main profiles; profile assemblies
// have no bar lengths and no optimised calculation.
struct T_Panels {
    bool vglas, stangen;
};
// Kind 1 gives both panels, kind 2 only the bar lengths, kind 4 neither.
T_Panels SchaltePanelsFrei(int profilArt) { return {profilArt == 1, profilArt != 4}; }

std::vector<T_Binding<M>> Felder(int profilArt) {
    // Fixed when the dialog is built. The conditions below capture it by value, because the
    // bindings go on using them after this function has returned.
    const T_Panels frei = SchaltePanelsFrei(profilArt);
    // One-colour, seal and special-part finishes have no glazing table.
    auto haupt = [frei](M& m) {
        // The colour code is read afresh on each evaluation, unlike the profile kind: for kind 1,
        // code 1 shows the glazing table and code 3 hides it.
        const int kz = m.GetFarbkennzeichen();
        return frei.vglas && kz != 2 && kz != 3 && kz != 5;
    };
    auto stangen = [frei](M&) { return frei.stangen; };
    auto check = [](int id, bool (M::*get)() const, void (M::*set)(bool)) { return ALU_Bind::Check<M>(id, ALU_GetSet(get, set)); };
    auto vglasAendern = check(A_VGLAS_AENDERN, &M::GetVglTabelleAendern, &M::SetVglTabelleAendern);
    vglasAendern.ShownWhen(haupt);
    // The table is held by its short name, so the stored value is itself the button's text.
    auto vglas = ALU_Bind::Choose<M>(A_VGLAS, ALU_GetSet(&M::GetVglTabelle, &M::SetVglTabelle),
                                     [](M&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); });
    vglas.ShownWhen(haupt);
    auto gruppen = ALU_Bind::Choose<M>(A_GRUPPEN, ALU_GetSet(&M::GetAusfuehrungsgruppenText, &M::SetAusfuehrungsgruppenText), [](M& m, const T_Value&) { return m.GetAusfuehrungsgruppenText(); });
    // Under all colour codes there are no groups to choose.
    gruppen.ReadOnlyWhen([](M& m) { return m.GetFarbkennzeichen() == -1; });
    auto stangenAendern = check(A_STANGEN_AENDERN, &M::GetStangenlaengenOptimierungAendern, &M::SetStangenlaengenOptimierungAendern);
    stangenAendern.ShownWhen(stangen);
    auto kalkAendern = check(A_OPTKALK_AENDERN, &M::GetOptKalkulationAendern, &M::SetOptKalkulationAendern);
    kalkAendern.ShownWhen(stangen);
    // The choices come from the profile model, not from the dialog's own; without a profile model
    // the box stays empty.
    auto kalk = ALU_Bind::Combo<M>(A_OPTKALK, ALU_GetSet(&M::GetOptKalkulation, &M::SetOptKalkulation), [](M&) {
        auto* p = Profilmodell();
        return p ? p->GetListeOptimiertKalkulation() : T_ListItemList();
    }, false);
    kalk.ShownWhen(stangen);
    return {ALU_Bind::Combo<M>(A_FARBKZ, ALU_GetSet(&M::GetFarbkennzeichen, &M::SetFarbkennzeichen), [](M& m) { return m.GetListeFarbkennzeichen(); }, false),
            check(A_VERSCHNITT_AENDERN, &M::GetVerschnittAendern, &M::SetVerschnittAendern),
            ALU_Bind::Number<M>(A_VERSCHNITT, ALU_GetSet<T_Velmar_ProfAusfuehrungGruppenTab>(&M::GetVerschnitt, &M::SetVerschnitt, T_Velmar_ProfAusfuehrungGruppenTab::F_Verschnitt), T_TSTValidatorFactory::GetPercent_DoubleValidator(0.0, 99.99)),
            vglasAendern, vglas, check(A_ONLINE_AENDERN, &M::GetOnlineDatenAendern, &M::SetOnlineDatenAendern),
            ALU_Bind::Text<M>(A_ONLINE, ALU_GetSet<T_Velmar_ProfAusfuehrungGruppenTab>(&M::GetOnlineDaten, &M::SetOnlineDaten, T_Velmar_ProfAusfuehrungGruppenTab::F_OnlineDaten)), gruppen, stangenAendern, kalkAendern, kalk};
}

// Returns true only when the model's table has changed.
bool OnButtonSelectVerglasungtabelle(M& m, T_Pac_Basis* pac) {
    T_Pac_ALU_ListenSplitbar dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Verglasungstabellen"), pac, 0, 9, T_ID(), T_ID(),
                                 T_LStringW(), false);
    dlg.SetGehaltenText(0, m.GetVglTabelle());
    if (!dlg.Start()) return false;
    // The chooser's "no entry" row comes back as its display text; it is turned into an empty name
    // here, otherwise that text would be stored as a table name.
    const T_LStringW kurz = dlg.GetNewKurzbez() == TGetResource().GetText(L"TST_KeinEintrag") ? T_LStringW() : dlg.GetNewKurzbez();
    if (kurz == m.GetVglTabelle()) return false;
    m.SetVglTabelle(kurz);
    return true;
}

// Repeats the read-only rule of the button: under colour code -1 the chooser does not open.
bool OnButtonSelectAusfuehrungsgruppen(M& m, T_Pac_Basis* pac) {
    if (m.GetFarbkennzeichen() == -1) return false;
    T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_SELECT_AUSFGRUPPEN"), pac, m);
    // The chooser writes each tick straight into this model, so the ticks must be saved before
    // Start; on cancel they are put back below.
    const T_String_Array vorher = m.GetAusfuehrungsgruppe();
    if (dlg.Start()) return true;
    m.SetAusfuehrungsGruppen(vorher);
    return false;
}

// The grid fills the profile model's list, which the change takes at saving.
bool EditStangenlaengenOptimierung(M& m, T_Pac_Basis* pac) {
    T_Pac_ALU_GridStangenlaenge grid(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_OPTIMIERUNG_STANGEN"), pac);
    grid.Start();
    // Emptied first, or opening the grid twice would add every length a second time. The entries
    // are copied out, so the change does not depend on the profile model's list, which the
    // destructor deletes.
    m.Aenderung().stangenListe.clear();
    if (auto* p = Profilmodell(); p && p->GibStangenlaengenOptimierungListe())
        for (const auto& s : *p->GibStangenlaengenOptimierungListe()) m.Aenderung().stangenListe.push_back(*s);
    return false;
}

}  // namespace

// Without both use cases it returns before Installiere, and the dialog has neither model nor
// fields.
T_Pac_ALU_AusfGruppenAendern::T_Pac_ALU_AusfGruppenAendern(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& profilArt, T_SList<T_ID>& profile)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_ProfileAllg* uc = UseCase();
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc || !pexum) return;
    // Both lists must exist before the user can open the grid from the A_STANGEN button.
    uc->GetModel()->CreateStangenlaengenOptimierungListe();
    uc->GetModel()->CreateStangenlaengenMerker_OptimierungListe();
    // The ids are copied, so the caller's profile list need not outlive this constructor.
    auto m = std::make_unique<M>(uc->GetWorkSpace(), profilArt, std::vector<T_ID>(profile.begin(), profile.end()));
    m->Aenderung().hersteller = pexum->GibIDAktiverHersteller();
    m->Aenderung().profilgruppe = pexum->GibIDAktiveProfilgruppe();
    T_ALU_RecordDef<M> def{{L"ALU_AUSFGR_AENDERN_NEU", L"DLG_AUSFGR_AENDERN", 0, A_FARBKZ, L"TST_AUSFGR_DATEN_AENDERN", T_MessageBox::Information},
                           Felder(profilArt),
                           &M::Pruefen,
                           &M::Ausfuehren,
                           {},
                           {{A_VGLAS, &OnButtonSelectVerglasungtabelle},
                            {A_GRUPPEN, &OnButtonSelectAusfuehrungsgruppen},
                            {A_STANGEN, &EditStangenlaengenOptimierung}}};
    // The colour code decides what else the dialog offers.
    def.regelnBei = {A_FARBKZ};
    Installiere(std::move(m), std::move(def));
}

// The lists hang on the use case's model and not on this dialog, so they would stay behind if they
// were not deleted here.
T_Pac_ALU_AusfGruppenAendern::~T_Pac_ALU_AusfGruppenAendern() {
    if (auto* p = Profilmodell()) {
        p->DeleteStangenlaengenOptimierungListe();
        p->DeleteStangenlaengenMerker_OptimierungListe();
    }
}

T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen::T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                                               M& model)
    : T_ALU_RecordDialog(runMode, parent) {
    // The model is passed by address because it belongs to the calling dialog, and it must outlive
    // this one. There are no bound fields, no check and no run step: ticking a row calls
    // SetzeAusfGruppe at once.
    Installiere(&model, {{L"ALU_AUSFGR_AUSWAHL", L"DLG_AUSFGR_AUSWAHL", 0, S_LISTE, L"TST_SELECT_AUSFGRUPPEN", T_MessageBox::Information},
                         {},
                         {},
                         {},
                         {},
                         {},
                         {{S_LISTE, S_LABEL, [](M& m) { return m.GetCheckableListeAusfuehrungsgruppen(); },
                           [](M& m, int i, bool an) { m.SetzeAusfGruppe(i, an); }}}});
}

// Without a model both outputs are emptied rather than left with what the caller had in them.
void T_Pac_ALU_AusfGruppenAendern_SelectAusfGruppen::GetSelectAusfgruppen(T_LStringW& text, T_String_Array& gruppen) const {
    text = m_modell ? m_modell->GetAusfuehrungsgruppenText() : T_LStringW();
    gruppen = m_modell ? m_modell->GetAusfuehrungsgruppe() : T_String_Array();
}

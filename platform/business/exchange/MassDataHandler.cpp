/*
 * Supplies the handlers that set one field of many profiles or outer-frame systems to one value,
 * and the two use cases that start such a run. A use case takes the selected identifiers from an
 * editor's model, builds the handlers and a loader and passes them to T_MassDataHelper::Run.
 * AskUserForValue keeps the answer in the handler, and ApplyToObject later writes it into each
 * loaded object on the worker, so asking has to come first. Handlers change the object in memory;
 * the optimised calculation of a profile also updates finish groups in the store at once.
 */
#include "platform/business/exchange/MassDataHandler.h"
#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/data/RecordStore.h"
#include "platform/data/FieldLimits.h"
#include <algorithm>
#include <limits>

namespace MassData {

namespace {
// Serves as "no upper limit" for the frame width and height, where only the lower bound of 0
// matters.
constexpr double kDoubleMax = std::numeric_limits<double>::max();

T_LStringW JaNein(bool v) { return TGetResource().GetText(v ? L"TST_MASSDATA_JA" : L"TST_MASSDATA_NEIN"); }
T_LStringW Zahl(double v) {
    // Six decimals are the precision of the log text only; the handler stores the unrounded value.
    T_LStringW t = T_LStringW::Number(v, 6);
    // 1.500000 is shown as 1.5
    while (t.find(L'.') != T_LStringW::npos && (t.back() == L'0' || t.back() == L'.')) {
        // The last character is tested before it is removed: once the point itself goes, trimming
        // must end, or zeros of the whole part would be at risk. 100.000000 shrinks to "100." and
        // then to "100", not to "1".
        const bool punkt = t.back() == L'.';
        t.pop_back();
        if (punkt) break;
    }
    return t;
}
// Turns text keys into rows whose value is their position: the third key gets 2, and that number
// is what AskChoice hands back and the handler stores. The order of the key lists is therefore
// part of the stored data; inserting a key in the middle would shift the codes after it.
T_ListItemList Zeilen(const std::vector<const wchar_t*>& keys) {
    T_ListItemList rows;
    for (size_t i = 0; i < keys.size(); ++i)
        rows.emplace_back(std::vector<T_LStringW>{TGetResource().GetText(keys[i])}, T_ListItemData{T_ID(), static_cast<int64_t>(i)});
    return rows;
}
}  // namespace

// Returns false on cancel and leaves value as it was; otherwise value is true for yes. "No" is a
// real answer here and still starts the run, with false as the value to set.
bool AskQuestion(const wchar_t* captionKey, const wchar_t* questionKey, bool& value) {
    T_Message m(captionKey, 2);
    m.SetMessageText(questionKey, T_LStringW(), T_StringParam_List());
    m.SetOption(1, false);
    const int answer = m.ShowMessage();
    if (answer == 1) return false;
    // Answer 2 is yes; with cancel already handled, what remains counts as no.
    value = answer == 2;
    return true;
}

// Asks for one number between min and max; value is written only on success, so a cancelled dialog
// leaves the caller's variable untouched. With integer set, both bounds are cut to whole numbers
// and must fit a long long, so kDoubleMax may be passed only for decimals.
bool AskNumber(const wchar_t* dialogKey, T_Pac_Basis* parent, double min, double max, bool integer, double& value) {
    // Declared before the dialog, which holds a pointer to it: locals are destroyed in reverse
    // order, so the model outlives the dialog.
    T_Pac_Model_StringNew model{T_LStringW()};
    std::shared_ptr<T_Validator> v = integer ? T_TSTValidatorFactory::GetIntValidator(static_cast<long long>(min), static_cast<long long>(max))
                                             : T_TSTValidatorFactory::GetMass_DoubleValidator(min, max);
    model.SetValidator(std::dynamic_pointer_cast<T_NumberValidator>(v));
    T_Pac_StringNew dlg(new T_PacRunAsDlg(dialogKey, dialogKey), parent, &model);
    if (!dlg.Start()) return false;
    // The dialog confirms only a number in range; read again, nothing else gets through.
    if (integer) {
        int64_t whole = 0;
        if (!model.GetInt(whole)) return false;
        value = static_cast<double>(whole);
        return true;
    }
    double read = 0;
    if (!model.GetFloat(read)) return false;
    value = read;
    return true;
}

// Offers the rows and returns the picked row's number in value and its first text in text. The
// row's identifier is ignored, as these rows stand for codes and not for records. Row values must
// fit 32 bits and be unique: with duplicates, the text of the last matching row would win.
bool AskChoice(const T_ListItemList& rows, const wchar_t* captionKey, T_Pac_Basis* parent, int32_t& value, T_LStringW& text) {
    bool ok = false;
    int64_t chosen = 0;
    T_MassDataImplementation::GetFromComboPicker(rows, captionKey, parent, ok, &chosen);
    if (!ok) return false;
    value = static_cast<int32_t>(chosen);
    for (const auto& r : rows)
        if (r.data.value == chosen && !r.texts.empty()) text = r.texts.front();
    return true;
}

// ---- profiles

T_ProfileMassData_Aktiv::T_ProfileMassData_Aktiv(IWorkSpace* ws, T_Pac_Model_ALU_ProfAllg* model)
    : T_ProfileMassData(L"PRFI_MASSDATA_AKTIV_ZUORDNEN", L"PRFI_MASSDATA_AKTIV_ZUORDNEN_PARAM", ws, model, {"Aktiv"}) {}
// The cancel result is passed straight on, and false ends the run before a record is loaded.
bool T_ProfileMassData_Aktiv::AskUserForValue(T_Pac_Basis*) {
    return AskQuestion(L"PRFI_MASSDATA_CAPTION_AKTIV", L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", m_value);
}
int T_ProfileMassData_Aktiv::ApplyToObject(IStorable* obj) {
    auto* bo = dynamic_cast<T_VelmarBO_ProfileAllg*>(obj);
    if (!bo) return kUnveraendert;
    T_Velmar_ProfileAllg rec = bo->GetDataObject();
    // Compares as yes or no, not by number: a record holding 2 already counts as active, so asking
    // for active leaves the 2 in place and answers kUnveraendert.
    if ((rec.GetAktiv() != 0) == m_value) return kUnveraendert;
    rec.SetAktiv(m_value ? 1 : 0);
    // rec is a copy, so without this call the change would never reach the object that gets
    // written.
    bo->SetByDataObject(rec);
    return kGeaendert;
}
T_LStringW T_ProfileMassData_Aktiv::ValueText() const { return JaNein(m_value); }

T_ProfileMassData_OptimierungKalkulation::T_ProfileMassData_OptimierungKalkulation(IWorkSpace* ws, T_Pac_Model_ALU_ProfAllg* model)
    : T_ProfileMassData(L"ALU_MASSDATA_OPTIMIERUNGKALKULATION_ZUORDNEN", L"ALU_MASSDATA_OPTIMIERUNGKALKUALTION_ZUORDNEN_PARAM", ws, model,
                        {"OptimierteKalkulation"}) {}
bool T_ProfileMassData_OptimierungKalkulation::AskUserForValue(T_Pac_Basis* parent) {
    // The choices come from the editor's model; without one there is nothing to offer, which ends
    // the run like a cancel.
    if (!m_model) return false;
    return AskChoice(GetListeOptimiertKalkulationForMassData(*m_model), L"ALU_MASSDATA_CAPTION_OPTIMIERUNGKALKULATION", parent, m_value, m_text);
}
int T_ProfileMassData_OptimierungKalkulation::ApplyToObject(IStorable* obj) {
    auto* bo = dynamic_cast<T_VelmarBO_ProfileAllg*>(obj);
    if (!bo) return kUnveraendert;
    T_Velmar_ProfileAllg rec = bo->GetDataObject();
    // Leaves before the finish groups are touched: they are updated only when the profile's own
    // code changes.
    if (rec.GetOptimierteKalkulation() == m_value) return kUnveraendert;
    rec.SetOptimierteKalkulation(m_value);
    bo->SetByDataObject(rec);
    // The finish groups follow inside the run's transaction: a failure rolls both back.
    m_applyErr.Clear();
    // The profile is changed only in memory at this point, while the groups are written right
    // away. kFehler makes the run roll back, so groups already updated for this and earlier
    // profiles do not stay behind with a new code.
    if (!GetWorkSpace() || !UpdateOptKalkulationInProfAusfGruppen(*GetWorkSpace(), bo->GetKid(), m_value, m_applyErr)) return kFehler;
    return kGeaendert;
}
// The text of the picked row was kept when asking, so the log can name the choice without building
// the list again.
T_LStringW T_ProfileMassData_OptimierungKalkulation::ValueText() const { return m_text; }

// ---- outer-frame systems

namespace {
// The record of an outer-frame system, changed by set; false when obj is none.
template <class F> int AendereSerBld(IStorable* obj, F set) {
    // An object of another class is answered with kUnveraendert, not kFehler, so it does not cause
    // a rollback.
    auto* bo = dynamic_cast<T_VelmarBO_SerBld*>(obj);
    if (!bo) return kUnveraendert;
    T_Velmar_SerBld rec = bo->GetDataObject();
    // set works on a copy and tells by its result whether to keep it. On false the copy is
    // dropped, so set may return at any point without leaving the object half changed.
    if (!set(rec)) return kUnveraendert;
    bo->SetByDataObject(rec);
    return kGeaendert;
}
}  // namespace

// The handlers for outer-frame systems differ in their headline keys but not in how they are
// constructed, so one macro writes the constructors. It is undefined after the last of them.
#define PX_SERBLD(Name, Headline, HeadlineParam) \
    Name::Name(IWorkSpace* ws, T_Pac_Model_ALU_SerBlendrahmenSystem* model) : T_BlendrahmenSystemMassData(Headline, HeadlineParam, ws, model) {}

PX_SERBLD(T_BlendrahmenSystemMassData_Aktiv, L"PRFI_MASSDATA_AKTIV_ZUORDNEN", L"PRFI_MASSDATA_AKTIV_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_Aktiv::AskUserForValue(T_Pac_Basis*) {
    return AskQuestion(L"PRFI_MASSDATA_CAPTION_AKTIV", L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", m_value);
}
int T_BlendrahmenSystemMassData_Aktiv::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) {
        if ((r.GetAktiv() != 0) == m_value) return false;
        r.SetAktiv(m_value ? 1 : 0);
        return true;
    });
}
T_LStringW T_BlendrahmenSystemMassData_Aktiv::ValueText() const { return JaNein(m_value); }

PX_SERBLD(T_BlendrahmenSystemMassData_StandardVerwendung, L"TST_MASSDATA_STANDARDVERWENDUNG_ZUORDNEN", L"TST_MASSDATA_STANDARDVERWENDUNG_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_StandardVerwendung::AskUserForValue(T_Pac_Basis* parent) {
    // The chosen position in the list is the code stored in the record; see Zeilen.
    return AskChoice(Zeilen(T_Pac_Model_ALU_SerBlendrahmenSystem::GetListeStandardVerwendung()), L"TST_MASSDATA_STANDARDVERWENDUNG_AUSWAEHLEN",
                     parent, m_value, m_text);
}
int T_BlendrahmenSystemMassData_StandardVerwendung::ApplyToObject(IStorable* obj) {
    // Answers true without comparing, so a system that already holds the value is also reported as
    // kGeaendert. The handlers for width, height, UF value and additional profile use do the same.
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) { r.SetStandardverwendung(m_value); return true; });
}
T_LStringW T_BlendrahmenSystemMassData_StandardVerwendung::ValueText() const { return m_text; }

PX_SERBLD(T_BlendrahmenSystemMassData_MinRahmenBreite, L"TST_MASSDATA_MINRAHMENBREITE_ZUORDNEN", L"TST_MASSDATA_MINRAHMENBREITE_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_MinRahmenBreite::AskUserForValue(T_Pac_Basis* parent) {
    // Zero is accepted; negative numbers are not.
    return AskNumber(L"TST_MINRAHMENBREITE", parent, 0.0, kDoubleMax, false, m_value);
}
int T_BlendrahmenSystemMassData_MinRahmenBreite::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) { r.SetMinRahmenBreite(m_value); return true; });
}
T_LStringW T_BlendrahmenSystemMassData_MinRahmenBreite::ValueText() const { return Zahl(m_value); }

PX_SERBLD(T_BlendrahmenSystemMassData_MinRahmenHoehe, L"TST_MASSDATA_MINRAHMENHOEHE_ZUORDNEN", L"TST_MASSDATA_MINRAHMENHOEHE_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_MinRahmenHoehe::AskUserForValue(T_Pac_Basis* parent) {
    return AskNumber(L"TST_MINRAHMENHOEHE", parent, 0.0, kDoubleMax, false, m_value);
}
int T_BlendrahmenSystemMassData_MinRahmenHoehe::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) { r.SetMinRahmenHoehe(m_value); return true; });
}
T_LStringW T_BlendrahmenSystemMassData_MinRahmenHoehe::ValueText() const { return Zahl(m_value); }

PX_SERBLD(T_BlendrahmenSystemMassData_GehrungUeberFaelzeRechnen, L"PRFI_MASSDATA_GEHRUNGUEBERFAELZE_ZUORDNEN",
          L"PRFI_MASSDATA_GEHRUNGUEBERFAELZE_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_GehrungUeberFaelzeRechnen::AskUserForValue(T_Pac_Basis*) {
    return AskQuestion(L"TST_MASSDATA_CAPTION_GEHRUNGUEBERFAELZERECHNEN", L"TST_MASSDATA_QUESTION_GEHRUNGFAELZE_AKTIVIEREN", m_value);
}
int T_BlendrahmenSystemMassData_GehrungUeberFaelzeRechnen::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) {
        if ((r.GetGehrungFalz() != 0) == m_value) return false;
        r.SetGehrungFalz(m_value ? 1 : 0);
        return true;
    });
}
T_LStringW T_BlendrahmenSystemMassData_GehrungUeberFaelzeRechnen::ValueText() const { return JaNein(m_value); }

PX_SERBLD(T_BlendrahmenSystemMassData_RahmenMehrlaeufig, L"PRFI_MASSDATA_RAHMENMEHRLAEUFIG_ZUORDNEN", L"PRFI_MASSDATA_RAHMENMEHRLAEUFIG_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_RahmenMehrlaeufig::AskUserForValue(T_Pac_Basis*) {
    return AskQuestion(L"TST_MASSDATA_CAPTION_RAHMENMEHRLAEUFIG", L"TST_MASSDATA_QUESTION_RAHMENMEHRLAEUFIG_AKTIVIEREN", m_value);
}
int T_BlendrahmenSystemMassData_RahmenMehrlaeufig::ApplyToObject(IStorable* obj) {
    // The flag RahmenMehrlaeufig; a frame no longer multi-track runs on one track.
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) {
        // When the flag already matches, the track count is left alone too; it is reset only when
        // the flag really flips. A system with flag 1 and 3 tracks ends with flag 0 and 1 track
        // after "no"; after "yes" nothing changes.
        if ((r.GetRahmenmehrLfg() != 0) == m_value) return false;
        r.SetRahmenmehrLfg(m_value ? 1 : 0);
        if (!m_value) r.SetLaufspuren(1);
        return true;
    });
}
T_LStringW T_BlendrahmenSystemMassData_RahmenMehrlaeufig::ValueText() const { return JaNein(m_value); }

PX_SERBLD(T_BlendrahmenSystemMassData_Laufspuren, L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN", L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_Laufspuren::AskUserForValue(T_Pac_Basis* parent) {
    // The dialog helper works with double, so the answer goes through a local and reaches m_value
    // only once confirmed. The number is whole, so the cast drops no fraction.
    double v = 0;
    // As many as the system editor takes; one at least: 0 would leave a multi-track frame without any.
    const T_NumberRange r = ALU_FieldRange(T_Velmar_SerBld::StaticDef(), T_Velmar_SerBld::F_Laufspuren);
    if (!AskNumber(L"ALU_LAUFSPUREN", parent, std::max(r.min, 1.0), r.max, true, v)) return false;
    m_value = static_cast<int32_t>(v);
    return true;
}
int T_BlendrahmenSystemMassData_Laufspuren::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) {
        r.SetLaufspuren(m_value);
        // Keeps count and flag in step from the other side: more than one track implies a
        // multi-track frame. Setting 1 does not clear the flag, since a multi-track frame may have
        // a single track. This mirrors the reset in T_BlendrahmenSystemMassData_RahmenMehrlaeufig,
        // so change both together.
        if (m_value > 1) r.SetRahmenmehrLfg(1);
        return true;
    });
}
T_LStringW T_BlendrahmenSystemMassData_Laufspuren::ValueText() const { return T_LStringW::Number(static_cast<long long>(m_value)); }

PX_SERBLD(T_BlendrahmenSystemMassData_UfWert, L"TST_MASSDATA_UFWERT_ZUORDNEN", L"TST_MASSDATA_UFWERT_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_UfWert::AskUserForValue(T_Pac_Basis* parent) {
    // The limits come from the field's definition, so a change there applies here as well; unlike
    // the frame sizes, the lower bound need not be 0.
    const T_NumberRange r = ALU_FieldRange(T_Velmar_SerBld::StaticDef(), T_Velmar_SerBld::F_UFWert);
    return AskNumber(L"TST_UF_WERT", parent, r.min, r.max, false, m_value);
}
int T_BlendrahmenSystemMassData_UfWert::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) { r.SetUFWert(m_value); return true; });
}
T_LStringW T_BlendrahmenSystemMassData_UfWert::ValueText() const { return Zahl(m_value); }

PX_SERBLD(T_BlendrahmenSystemMassData_ZusatzprofilVerwendungAls, L"TST_MASSDATA_ZUSATZPROFILVERWENDUNGALS_ZUORDNEN",
          L"TST_MASSDATA_ZUSPROFVERWALS_ZUORDNEN_PARAM")
bool T_BlendrahmenSystemMassData_ZusatzprofilVerwendungAls::AskUserForValue(T_Pac_Basis* parent) {
    return AskChoice(Zeilen(T_Pac_Model_ALU_SerBlendrahmenSystem::GetListeZusatzprofilVerwendungAls()),
                     L"TST_MASSDATA_ZUSATZPROFILVERWENDUNGALS_AUSWAEHLEN", parent, m_value, m_text);
}
int T_BlendrahmenSystemMassData_ZusatzprofilVerwendungAls::ApplyToObject(IStorable* obj) {
    return AendereSerBld(obj, [this](T_Velmar_SerBld& r) { r.SetZusatzprofilVerwendungAls(m_value); return true; });
}
T_LStringW T_BlendrahmenSystemMassData_ZusatzprofilVerwendungAls::ValueText() const { return m_text; }
#undef PX_SERBLD

}  // namespace MassData

T_ListItemList GetListeOptimiertKalkulationForMassData(const T_Pac_Model_ALU_ProfAllg& model) { return model.GetListeOptimiertKalkulation(); }

// Carries a profile's new calculation code into its finish groups. A profile without groups is a
// success. It opens no transaction itself: on false, rows updated before the failure remain
// changed until the caller rolls back.
bool UpdateOptKalkulationInProfAusfGruppen(IWorkSpace& ws, const T_ID& profil, int32_t code, T_Error& err) {
    T_AusfGruppenAenderung a;
    // Switches on just this one part of the change description; the code alone would not say that
    // it is to be applied.
    a.optKalk = true;
    a.optimierteKalkulation = code;
    auto rows = T_RecordStore::SelectAs<T_Velmar_ProfAusfuehrungGruppenTab>(ws, {{T_Velmar_ProfAusfuehrungGruppenTab::F_Profil, profil}}, {}, err);
    // Success of the read is judged by err alone, so err should come in empty;
    // T_ProfileMassData_OptimierungKalkulation clears its error before calling.
    if (err.HasErrors()) return false;
    // A row is written only if AendereProfAusfGruppe reports a change; the first failed update
    // ends the loop.
    for (auto& row : rows)
        if (AendereProfAusfGruppe(a, T_ID(), *row) && !T_RecordStore::Update(ws, *row, err)) return false;
    return true;
}

// ---- the use cases

T_Uc_ProfileMassData::T_Uc_ProfileMassData(IWorkSpace* ws) : T_Uc_Basis(ws) {
    // The selection lives in the model of the profile editor's use case, so that one is looked up
    // rather than a new model created. If it or its model is absent, m_model stays unset and
    // StarteMassenBearbeitung refuses to run.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(T_Uc_ALU_ProfileAllg::StaticClassName());
    if (!uc || !uc->GetModel()) return;
    m_model = uc->GetModel();
    (void)GetStaticDataContainerDef<T_VelmarBO_ProfileAllg>();
}

bool T_Uc_ProfileMassData::StarteMassenBearbeitung(T_Pac_Basis* parent, const int& profilArt) {
    // Set before the first check, so that leaving early reports a failure and not the result of an
    // earlier run.
    m_last = MassData::kFailed;
    if (!m_model) return false;
    // The selection is copied before any dialog opens, so the run works on the records chosen at
    // the start.
    const T_Kid_Array ids = m_model->GetSelectIDs();
    MassData::T_MassDataHelper runner(parent, GetWorkSpace());
    auto handlers = runner.CreateArray();
    // The list owns the handlers and must live until Run returns, as must the loader. For
    // profilArt 4 this is the only entry, so the user has no field to pick and goes straight to
    // the question.
    handlers->push_back(std::make_unique<MassData::T_ProfileMassData_Aktiv>(GetWorkSpace(), m_model));
    // Profile assemblies have no optimised calculation of their own.
    if (profilArt != 4) handlers->push_back(std::make_unique<MassData::T_ProfileMassData_OptimierungKalkulation>(GetWorkSpace(), m_model));
    MassData::T_MassDataLoader<T_VelmarBO_ProfileAllg> loader;
    m_last = runner.Run(*handlers, ids, loader, true);
    // False covers both a cancelled and a failed run; m_last keeps the difference.
    return m_last == MassData::kCommitted;
}

T_Uc_BlendrahmenSystemMassData::T_Uc_BlendrahmenSystemMassData(IWorkSpace* ws) : T_Uc_Basis(ws) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>(T_Uc_ALU_SerBlendrahmenSystem::StaticClassName());
    if (!uc || !uc->GetModel()) return;
    m_model = uc->GetModel();
    (void)GetStaticDataContainerDef<T_VelmarBO_SerBld>();
}

bool T_Uc_BlendrahmenSystemMassData::StarteMassenBearbeitung(T_Pac_Basis* parent) {
    // Same order as for profiles: assume failure, check the model, then copy the selection.
    m_last = MassData::kFailed;
    if (!m_model) return false;
    const T_Kid_Array ids = m_model->GetSelectIDs();
    using namespace MassData;
    T_MassDataHelper runner(parent, GetWorkSpace());
    auto handlers = runner.CreateArray();
    IWorkSpace* ws = GetWorkSpace();
    // A new field needs its handler added here to be offered. Each handler gets the same workspace
    // and model.
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_Aktiv>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_StandardVerwendung>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_MinRahmenBreite>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_MinRahmenHoehe>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_GehrungUeberFaelzeRechnen>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_RahmenMehrlaeufig>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_Laufspuren>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_UfWert>(ws, m_model));
    handlers->push_back(std::make_unique<T_BlendrahmenSystemMassData_ZusatzprofilVerwendungAls>(ws, m_model));
    // The loader's class has to match what the handlers cast to: with another one, AendereSerBld
    // would answer kUnveraendert for each object and nothing would be changed.
    T_MassDataLoader<T_VelmarBO_SerBld> loader;
    m_last = runner.Run(*handlers, ids, loader, true);
    return m_last == kCommitted;
}

/*
 * Lets the user set one field to one value across many chosen records, and supplies the small
 * dialogs around that: a list picker, a yes/no/cancel question and a one-line text input.
 * T_MassDataHelper::Run settles the handler and the value first, then hands a background job two
 * items: the first loads the records, the second changes and writes them. Both items work on one
 * shared object list, so their order matters. Neighbouring records changed alike collect in a
 * T_Gleich batch and go out in one statement. The count of changed records reaches m_changed only
 * once the job reports a commit.
 */
#include "platform/business/exchange/MassData.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/ThreadProgressDlg.h"
#include "platform/settings/Auswaehler.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace MassData {

// ok, not the returned key, tells whether a row was chosen, because a row may carry a null key and
// keep its meaning in value alone. On cancel, value is left untouched.
T_ID T_MassDataImplementation::GetFromComboPicker(const T_ListItemList& rows, const T_LStringW& captionKey, T_Pac_Basis* parent,
                                                  bool& ok, int64_t* value) {
    T_ALU_ListenAuswahl picker(new T_PacRunAsDlg(captionKey, captionKey), parent, {{captionKey.c_str(), 250}}, rows);
    ok = picker.Start() && picker.Gewaehlt();
    if (!ok) return T_ID();
    if (value) *value = picker.Gewaehlt()->data.value;
    return picker.Gewaehlt()->data.id;
}

namespace {
// A record without a description is named by its key number, so log lines and errors can still
// point to it.
T_LStringW NameOf(const IStorable& obj) {
    T_LStringW first, second;
    obj.GetDescription(first, second);
    return first.empty() ? T_LStringW::Number(obj.GetKid().GetValue()) : first;
}

// The loader's view of the job's worker: the progress dialog and the user's cancel.
class T_LoaderWorker : public T_WorkerThread {
public:
    // Asks the same global progress state that the change loop in Run polls, so one cancel by the
    // user reaches loading and changing alike.
    bool HasToAbort() const override { return T_ProgressState::Get().IsAbortRequested(); }
    void ReportProgress(const T_LStringW& text, int step, int total, int) override { T_ProgressState::Get().Report(text, step, total); }
};

// Records of one table changed in the same fields to the same values, still to be written.
struct T_Gleich {
    // Upper limit of keys for one statement. Run writes as soon as it is reached: 2500
    // neighbouring records changed alike go out as 1000, 1000 and 500.
    static constexpr size_t kHoechstens = 1000;
    // def, felder and werte come from the first record of a batch and count only while keys is not
    // empty. felder and werte run in parallel, as do keys and namen.
    const T_TableDef* def = nullptr;
    std::vector<int> felder;
    std::vector<T_Value> werte;
    std::vector<T_ID> keys;
    std::vector<T_LStringW> namen;
    // An empty batch fits any record, since Dazu then takes over that record's table, fields and
    // values. Tables are compared by address. The field lists must agree in order too, which holds
    // because Run collects them by ascending index.
    bool Passt(const T_TableDef& d, const std::vector<int>& f, const std::vector<T_Value>& w) const {
        return keys.empty() || (def == &d && felder == f && werte == w);
    }
    // In a batch already begun, f and w are ignored and only key and name are added. The caller
    // must therefore have asked Passt first, or the record would be written with another record's
    // values.
    void Dazu(const T_Record& rec, std::vector<int> f, std::vector<T_Value> w, const T_LStringW& name) {
        if (keys.empty()) {
            def = &rec.Def();
            felder = std::move(f);
            werte = std::move(w);
        }
        keys.push_back(rec.GetID());
        namen.push_back(name);
    }
    // Without keys the batch counts as empty; the old table, fields and values may stay, as the
    // next Dazu overwrites them.
    void Leeren() {
        keys.clear();
        namen.clear();
    }
};

// The field the user works on: the one handler, or the one picked from the headlines.
IMassDataImplementation* ChooseHandler(T_PtrArray<IMassDataImplementation>& handlers, T_Pac_Basis* parent) {
    // No handler at all and a dismissed picker both give nullptr, which Run turns into kCancelled.
    if (handlers.empty()) return nullptr;
    if (handlers.size() == 1) return handlers.front().get();
    T_ListItemList rows;
    for (size_t i = 0; i < handlers.size(); ++i)
        rows.emplace_back(std::vector<T_LStringW>{TGetResource().GetText(handlers[i]->GetHeadlineKey())},
                          T_ListItemData{T_ID(), static_cast<int64_t>(i)});
    T_ALU_ListenAuswahl picker(new T_PacRunAsDlg(L"TST_MASSDATA_FELD", L"TST_MASSDATA_FELD_WAEHLEN"), parent, {{L"TST_MASSDATA_FELD", 300}}, rows);
    if (!picker.Start() || !picker.Gewaehlt()) return nullptr;
    const int64_t i = picker.Gewaehlt()->data.value;
    return i >= 0 && i < static_cast<int64_t>(handlers.size()) ? handlers[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

// Returns kFailed without a workspace, before any dialog opens, and kCancelled when no handler or
// value was chosen. ids is copied into the job, but loader and handler are only referred to, so
// both must live until the job has ended.
unsigned T_MassDataHelper::Run(T_PtrArray<IMassDataImplementation>& handlers, const T_Kid_Array& ids, IMassDataLoader& loader,
                               bool withLog) {
    m_changed = 0;
    if (!m_ws) return kFailed;
    IMassDataImplementation* handler = ChooseHandler(handlers, m_parent);
    if (!handler || !handler->AskUserForValue(m_parent)) return kCancelled;
    loader.ReadOnly(handler->Fields());

    // Held by shared pointers because the job's items capture them by copy: both items then see
    // the same list, and the counter can still be read here after the job has been moved away.
    auto objects = std::make_shared<T_PtrArray<IStorable>>();
    auto changed = std::make_shared<int>(0);
    const T_LStringW headline = TGetResource().GetText(handler->GetHeadlineKey());
    T_BackgroundJob job;
    job.titleKey = L"TST_MASSDATA_BEARBEITEN";
    if (withLog) job.logName = L"VELMAR_massendaten";
    job.parameterLines = {T_JobStep::Parameter(L"TST_MASSDATA_FELD", headline),
                          T_JobStep::Parameter(L"TST_MASSDATA_WERT", handler->ValueText()),
                          T_JobStep::Parameter(L"TST_MASSDATA_ANZAHL", T_LStringW::Number(static_cast<long long>(ids.size())))};
    job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    job.items.push_back({TGetResource().GetText(L"DATEN_LADEN"), [objects, ids, &loader](T_JobStep& step) {
                             T_LoaderWorker worker;
                             objects->clear();
                             // A stop asked while loading is the runner's cancel before the next item.
                             if (!loader.LoadObjects(*objects, ids, &step.WorkSpace(), &worker)) return true;
                             if (loader.GetLoadErrors().HasErrors()) {
                                 step.Errors().Append(loader.GetLoadErrors());
                                 return false;
                             }
                             // Every chosen record that could not be read is named.
                             std::unordered_set<int64_t> geladen;
                             // Keys asked for are checked against keys loaded: with 5, 7 and 9
                             // chosen and only 5 and 9 loaded, an error names 7. The item itself
                             // still returns true.
                             for (const auto& o : *objects) geladen.insert(o->GetKid().GetValue());
                             for (const T_ID& id : ids)
                                 if (!geladen.count(id.GetValue()))
                                     step.Error(T_JobStep::Text(L"TST_MASSDATA_NICHT_GELESEN", T_LStringW::Number(id.GetValue())));
                             return true;
                         }});
    job.items.push_back({headline, [objects, handler, changed](T_JobStep& step) {
                             // A log line for every record: each text is looked up once a run.
                             const T_LStringW unveraendert = TGetResource().GetText(L"TST_MASSDATA_UNVERAENDERT");
                             const T_LStringW geaendert = TGetResource().GetText(L"TST_MASSDATA_GEAENDERT");
                             // Records changed alike (the same fields to the same values) are
                             // written together in one statement; their lines follow the write.
                             T_Gleich gleich;
                             auto schreibe = [&]() {
                                 // Nothing pending counts as success, so callers may flush at any
                                 // point without checking first.
                                 if (gleich.keys.empty()) return true;
                                 if (!T_RecordStore::UpdateFieldsOfKeys(step.WorkSpace(), *gleich.def, gleich.felder, gleich.werte, gleich.keys,
                                                                        step.Errors())) {
                                     // One statement covers the whole batch, so the error names
                                     // its first record as representative. Counter and log lines
                                     // follow only after a successful write.
                                     step.Errors().AddTailErrKey(L"TST_MASSDATA_NICHT_GESCHRIEBEN", gleich.namen.front());
                                     return false;
                                 }
                                 *changed += static_cast<int>(gleich.keys.size());
                                 for (const T_LStringW& n : gleich.namen) step.Message(geaendert.Replaced(L"@(1)", n));
                                 gleich.Leeren();
                                 return true;
                             };
                             for (size_t i = 0; i < objects->size(); ++i) {
                                 const auto& obj = (*objects)[i];
                                 if (T_ProgressState::Get().IsAbortRequested()) return true;
                                 const T_LStringW name = NameOf(*obj);
                                 // The progress shows every hundredth name: enough to see it move.
                                 if (i % 100 == 0) step.Progress(name);
                                 // Must be a copy taken before ApplyToObject, which changes the
                                 // record in place; a reference would compare the new values with
                                 // themselves.
                                 const std::vector<T_Value> vorher = obj->GetRecordBase().Values();
                                 const int r = handler->IsHandledObject(obj.get()) ? handler->ApplyToObject(obj.get()) : kUnveraendert;
                                 if (r == kFehler) {
                                     step.Errors().Append(handler->GetApplyErrors());
                                     step.Errors().AddTailErrKey(L"TST_MASSDATA_NICHT_GESCHRIEBEN", name);
                                     return false;
                                 }
                                 if (r != kGeaendert) {
                                     // The lines keep the order of the records.
                                     if (!schreibe()) return false;
                                     step.Message(unveraendert.Replaced(L"@(1)", name));
                                     continue;
                                 }
                                 // Only the fields the handler changed are written.
                                 const T_Record& rec = obj->GetRecordBase();
                                 // Example: values {A, 3, x} turned into {A, 5, x} give felder {1}
                                 // and werte {5}.
                                 std::vector<int> felder;
                                 std::vector<T_Value> werte;
                                 const std::vector<T_Value>& nachher = rec.Values();
                                 for (size_t f = 0; f < nachher.size() && f < vorher.size(); ++f)
                                     if (!(nachher[f] == vorher[f])) {
                                         felder.push_back(static_cast<int>(f));
                                         werte.push_back(nachher[f]);
                                     }
                                 // A record that differs from the batch forces the pending ones
                                 // out first. If records 1 and 2 get the value 5 and record 3 gets
                                 // 6, then 1 and 2 are written together and 3 starts a new batch.
                                 if (!gleich.Passt(rec.Def(), felder, werte) && !schreibe()) return false;
                                 gleich.Dazu(rec, std::move(felder), std::move(werte), name);
                                 if (gleich.keys.size() >= T_Gleich::kHoechstens && !schreibe()) return false;
                             }
                             // Writes the last batch, which neither a differing record nor the
                             // size limit has pushed out.
                             return schreibe();
                         }});
    T_JobResult res;
    // The objects loaded go with the job, on its worker.
    T_BackgroundJobRunner::Run(std::move(job), m_ws, &res);
    if (res.committed) {
        m_changed = *changed;
        return kCommitted;
    }
    if (res.cancelled) return kCancelled;
    ShowErrors(res.errors, L"TST_MASSDATA_BEARBEITEN");
    return kFailed;
}

// ---- the question

void T_Message::SetMessageText(const T_LStringW& textKey, const T_LStringW& second, const T_StringParam_List& params) {
    m_text = textKey;
    m_second = second;
    m_params = params;
}

// Icon 3 shows an error box, any other value a question. The answer is returned and also kept in
// m_answer.
int T_Message::ShowMessage() {
    T_MessageBox box(m_text, m_caption, m_icon == 3 ? T_MessageBox::Error : T_MessageBox::Question, T_MessageBox::YesNoCancel);
    for (const auto& p : m_params) box.With(p);
    if (!m_second.empty()) box.Append(L"\n" + m_second);
    m_answer = box.RunModal();
    return m_answer;
}

// ---- the one-text input

bool T_Pac_Model_StringNew::ReadNumber(double& out) const {
    // A decimal comma is accepted: "12,5" reads as 12.5. "1.234,5" becomes "1.234.5", where strtod
    // stops at the second point, so it is refused.
    const std::string s = m_value.Trimmed().Replaced(L",", L".").ToUtf8();
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The whole text must be used up, which refuses "12 mm". The finite check refuses "inf", "nan"
    // and overflowing input such as "1e999". out is set only on success.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    if (m_validator) {
        if (v < m_validator->GetMin() || v > m_validator->GetMax()) return false;
        if (m_validator->IsInteger() && v != std::floor(v)) return false;
    }
    out = v;
    return true;
}

// Asks for a whole number even if the validator does not: "3,0" gives 3, "3,5" fails. The size
// check has to precede the cast, which is undefined for values outside the target range.
bool T_Pac_Model_StringNew::GetInt(int64_t& out) const {
    double v = 0;
    // Past 2^53 a double no longer holds every whole number: such a text is no count.
    if (!ReadNumber(v) || v != std::floor(v) || std::fabs(v) > 9007199254740992.0) return false;
    out = static_cast<int64_t>(v);
    return true;
}

namespace {
class T_Pac_View_StringNew : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_StringNew)
public:
    enum { ID_TEXT = 2 };
    T_Pac_View_StringNew(T_Pac_Basis* pac, T_Pac_Model_StringNew* model, T_WidgetContainer* base)
        : T_ALU_ViewBasis(pac, model, base), m_model(model) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"TST_STRINGNEW")) return false;
        m_edit = Get<T_Edit>(ID_TEXT);
        return m_edit && T_ALU_ViewBasis::Create();
    }
    // Fills the edit only the first time, so that a later refresh does not overwrite what the user
    // has typed.
    void Refresh() override {
        if (m_edit && !m_gefuellt) m_edit->SetText(m_model->GetNewValue());
        m_gefuellt = true;
    }
    // ValidateData judges the model's text, not the edit's, so this has to run before it.
    void UpdateModelData() override {
        if (m_edit) m_model->SetNewValue(m_edit->GetText());
    }
    void SetFocusOnPacWidget() override {
        if (m_edit) m_edit->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}

private:
    T_Pac_Model_StringNew* m_model;
    T_Edit* m_edit = nullptr;
    bool m_gefuellt = false;
};

class T_Pac_Ctrl_StringNew : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_StringNew)
public:
    T_Pac_Ctrl_StringNew(T_Pac_Basis* pac, T_Pac_Model_StringNew* model, T_View_Basis* view)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_model(model) {}
    // A text that is no number in the field's range is refused, saying what is expected.
    bool ValidateData() override {
        double v = 0;
        // Without a validator any text passes, even an empty one. With a validator an empty text
        // is refused, because ReadNumber fails on it.
        if (!m_model->GetValidator() || m_model->ReadNumber(v)) return true;
        T_MessageBox(L"TST_EINGABE_UNGUELTIG", L"", T_MessageBox::Error, T_MessageBox::Ok)
            .With(m_model->GetNewValue())
            .Append(L"\n" + TGetResource().GetText(L"TST_EINGABE_ERWARTET", m_model->GetValidator()->Describe()))
            .RunModal();
        return false;
    }

private:
    T_Pac_Model_StringNew* m_model;
};
}  // namespace

T_Pac_StringNew::T_Pac_StringNew(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_StringNew* model) : T_Pac_Basis(runMode, parent) {
    auto* view = new T_Pac_View_StringNew(this, model, GetBaseWidgetForMyView(this));
    // The controller needs the finished view, hence the order. If installing fails, both pointers
    // are cleared, leaving an object without view and controller instead of a half-built pair.
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_StringNew(this, model, view))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_StringNew::~T_Pac_StringNew() { T_Pac_Basis::Stop(); }

}  // namespace MassData

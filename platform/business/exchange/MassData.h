#pragma once
#include "platform/data/BusinessObject.h"
#include "platform/framework/Component.h"
#include "platform/runtime/Containers.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/WorkerThread.h"
#include <algorithm>
#include <memory>
#include <unordered_map>

class T_Pac_Basis;

// Bulk editing: one field of many chosen records set to one value. A handler knows one field of
// one kind of record; a loader reads the records; the runner asks the value once, loads and
// changes the records on the job runner's worker and writes them in one transaction.
namespace MassData {

// What ApplyToObject answers.
// kFehler: the change could not be made (GetApplyErrors says why); the run is rolled back.
enum { kFehler = -1, kGeaendert = 0, kUnveraendert = 3 };

class IMassDataImplementation {
    PX_CLASS_ROOT(IMassDataImplementation)
public:
    virtual ~IMassDataImplementation() = default;
    // Asks the user once, on the user-interface thread; false cancels the run.
    virtual bool AskUserForValue(T_Pac_Basis* parent) = 0;
    // Sets the value in one object: kGeaendert when it changed, kUnveraendert when left alone.
    virtual int ApplyToObject(IStorable* obj) = 0;
    virtual bool IsSingleValue() const = 0;
    virtual bool NeedsReload() const = 0;
    virtual const T_LStringW& GetHeadlineKey() const = 0;
    virtual const T_LStringW& GetHeadlineKeyWithParam() const = 0;
    virtual IWorkSpace* GetWorkSpace() const = 0;
    virtual bool IsHandledObject(IStorable* obj) const = 0;
    virtual bool IsReadOnlyFor(IStorable* obj) const = 0;
    // The value asked, as the run's log names it.
    virtual T_LStringW ValueText() const = 0;
    virtual const T_Error& GetApplyErrors() const = 0;
    // The fields ApplyToObject reads and changes (names of the record's fields); empty: it
    // needs the whole record.
    virtual std::vector<std::string> Fields() const { return {}; }
};

class T_MassDataImplementation : public IMassDataImplementation {
    PX_CLASS(T_MassDataImplementation)
public:
    T_MassDataImplementation(T_LStringW headlineKey, T_LStringW headlineKeyWithParam, IWorkSpace* ws)
        : m_headline(std::move(headlineKey)), m_headlineParam(std::move(headlineKeyWithParam)), m_ws(ws) {}
    const T_LStringW& GetHeadlineKey() const override { return m_headline; }
    const T_LStringW& GetHeadlineKeyWithParam() const override { return m_headlineParam; }
    IWorkSpace* GetWorkSpace() const override { return m_ws; }
    const T_Error& GetApplyErrors() const override { return m_applyErr; }
    // One row of rows chosen in a modal list; ok tells whether the user confirmed. The row's
    // identifier is returned, its value in value.
    static T_ID GetFromComboPicker(const T_ListItemList& rows, const T_LStringW& captionKey, T_Pac_Basis* parent, bool& ok,
                                   int64_t* value = nullptr);

protected:
    T_Error m_applyErr;

private:
    T_LStringW m_headline, m_headlineParam;
    IWorkSpace* m_ws;
};

class IMassDataLoader {
    PX_CLASS_ROOT(IMassDataLoader)
public:
    virtual ~IMassDataLoader() = default;
    // Appends the objects of ids that can be read; false when the worker asked to stop.
    virtual bool LoadObjects(T_PtrArray<IStorable>& out, const T_Kid_Array& ids, IWorkSpace* ws, IWorkerThread* worker) = 0;
    // Why reading failed (not: an identifier without a record); empty when nothing failed.
    virtual const T_Error& GetLoadErrors() const = 0;
    // Reads only these fields of each record, besides its key and short name (what the progress
    // and the log name it by); empty: the whole record.
    virtual void ReadOnly(const std::vector<std::string>& fields) { (void)fields; }
};

// Reads the objects of class T one by one, with progress, asking before each whether to stop.
template <class T> class T_MassDataLoader : public IMassDataLoader {
    PX_CLASS(T_MassDataLoader)
public:
    bool LoadObjects(T_PtrArray<IStorable>& out, const T_Kid_Array& ids, IWorkSpace* ws, IWorkerThread* worker) override {
        if (worker) worker->ReportProgress(TGetResource().GetText(L"DATEN_LADEN"), 0, 0, 0);
        const T_LStringW vorlage = TGetResource().GetText(L"DATEN_LADEN_PARAM");
        const T_TableDef& def = T::Record::StaticDef();
        if (!ws || def.keyIndex < 0) return true;
        const std::string& key = def.fields[static_cast<size_t>(def.keyIndex)].name;
        std::vector<std::string> fields = m_fields;
        if (!fields.empty() && std::find(fields.begin(), fields.end(), key) == fields.end()) fields.insert(fields.begin(), key);
        // A thousand records a statement, handed on in the order chosen.
        constexpr size_t kJeLesen = 1000;
        std::vector<std::unique_ptr<T>> gelesen;
        std::unordered_map<int64_t, std::unique_ptr<T>> nachKey;
        for (size_t start = 0; start < ids.size(); start += kJeLesen) {
            if (worker && worker->HasToAbort()) return false;
            const std::vector<T_ID> teil(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                         ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), start + kJeLesen)));
            gelesen.clear();
            nachKey.clear();
            if (!T_RecordStore::Fetch(*ws, def, {T_Filter::KeysOf(key, teil)}, {},
                                      [&gelesen]() -> T_Record& { return gelesen.emplace_back(std::make_unique<T>())->Rec(); }, m_err,
                                      fields))
                return true;
            for (auto& o : gelesen) {
                const int64_t k = o->GetKid().GetValue();
                nachKey.emplace(k, std::move(o));
            }
            for (size_t i = 0; i < teil.size(); ++i) {
                auto it = nachKey.find(teil[i].GetValue());
                if (it == nachKey.end()) continue;
                std::unique_ptr<T> obj = std::move(it->second);
                nachKey.erase(it);
                T_LStringW name, second;
                obj->GetDescription(name, second);
                if (worker)
                    worker->ReportProgress(vorlage.EvaluateString({name}), static_cast<int>(start + i), static_cast<int>(ids.size()), 0);
                out.push_back(std::move(obj));
            }
        }
        return true;
    }
    const T_Error& GetLoadErrors() const override { return m_err; }
    void ReadOnly(const std::vector<std::string>& fields) override {
        m_fields.clear();
        if (fields.empty()) return;
        // A record's whole row is large (texts, pictures): the change needs a few of its columns.
        for (const T_FieldDef& f : T::Record::StaticDef().fields)
            if (f.type == T_FieldType::String && std::string_view(f.name).starts_with("Kurz")) {
                m_fields.push_back(f.name);
                break;
            }
        m_fields.insert(m_fields.end(), fields.begin(), fields.end());
    }

private:
    T_Error m_err;
    std::vector<std::string> m_fields;  // empty: the whole record
};

// The outcome of a run.
enum T_RunResult : unsigned { kCommitted = 0, kCancelled = 1, kFailed = 2 };

// The runner: the user picks the field (when there are several), its handler asks the value,
// the loader reads the records on the worker, the handler changes each, the changed ones are
// written, all in one transaction of the job runner, with a log of what changed.
class T_MassDataHelper {
public:
    T_MassDataHelper(T_Pac_Basis* parent, IWorkSpace* ws) : m_parent(parent), m_ws(ws) {}
    std::unique_ptr<T_PtrArray<IMassDataImplementation>> CreateArray() const {
        return std::make_unique<T_PtrArray<IMassDataImplementation>>();
    }
    // withLog: the log is written and shown.
    unsigned Run(T_PtrArray<IMassDataImplementation>& handlers, const T_Kid_Array& ids, IMassDataLoader& loader, bool withLog);
    // What the last run changed and left, by object name (tests, the caller's reload).
    int GetChangedCount() const { return m_changed; }

private:
    T_Pac_Basis* m_parent;
    IWorkSpace* m_ws;
    int m_changed = 0;
};

// A question with three answers: the user's answer stays in the message (1 cancel, 2 yes, 3 no).
class T_Message {
public:
    T_Message(T_LStringW captionKey, int icon) : m_caption(std::move(captionKey)), m_icon(icon) {}
    void SetMessageText(const T_LStringW& textKey, const T_LStringW& second, const T_StringParam_List& params);
    void SetOption(int option, bool on) { if (option == 1) m_option1 = on; }
    int GetAnswer() const { return m_answer; }
    // Shows it modally and keeps the answer.
    int ShowMessage();

private:
    T_LStringW m_caption, m_text, m_second;
    T_StringParam_List m_params;
    int m_icon, m_answer = 0;
    bool m_option1 = true;
};

// The model of the one-text input dialog: the text typed and the number field it must be.
class T_Pac_Model_StringNew : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_StringNew)
public:
    explicit T_Pac_Model_StringNew(T_LStringW initial) : T_Model_Basis(nullptr), m_value(std::move(initial)) {}
    void SetValidator(std::shared_ptr<T_NumberValidator> v) { m_validator = std::move(v); }
    const T_NumberValidator* GetValidator() const { return m_validator.get(); }
    const T_LStringW& GetNewValue() const { return m_value; }
    void SetNewValue(const T_LStringW& v) { m_value = v; }
    // The number the text stands for: "," read as ".", the whole text a finite number within
    // the validator's bounds (a whole one where it asks for one). False for anything else.
    bool ReadNumber(double& out) const;
    // The reads of a decimal and of a whole-number field: false where ReadNumber is.
    bool GetFloat(double& out) const { return ReadNumber(out); }
    bool GetInt(int64_t& out) const;

private:
    T_LStringW m_value;
    std::shared_ptr<T_NumberValidator> m_validator;
};

// The one-text input dialog; Start is true when the user confirmed a text the model accepts.
class T_Pac_StringNew : public T_Pac_Basis {
    PX_CLASS(T_Pac_StringNew)
public:
    T_Pac_StringNew(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_StringNew* model);
    ~T_Pac_StringNew() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
};

}  // namespace MassData

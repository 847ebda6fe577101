#include "plugins/PluginSupport.h"
#include "platform/data/FieldLimits.h"
#include <sstream>
#include "platform/business/common/WriteAccess.h"
#include "platform/core/ProfApplication.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Settings.h"
#include "platform/data/DataTools.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/data/DbKidSource.h"
#include "platform/data/RecordStore.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/data/StatementStop.h"
#include "platform/data/WorkSpace.h"
#include "platform/runtime/FileName.h"
#include "platform/services/ProviderServer.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <nlohmann/json.hpp>
#include <atomic>
#include <mutex>
#include <tuple>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>
#include <cctype>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace px_plugin {

IWorkSpace* WorkSpace() { return TGetProfApplication().GetWorkSpace(); }

T_LStringW ChooseFile(bool save, const T_LStringW& titleKey, const T_LStringW& filter) {
    T_FileDialogData d;
    d.save = save;
    d.title = TGetResource().GetText(titleKey);
    d.filter = filter;
    if (!T_ModalDriver::Active().RunFileDialog(d)) return {};
    return d.chosen.Trimmed();
}

T_LStringW PackageFilter() { return TGetResource().GetText(L"TST_DATENPAKET_DATEI") + L" (*.pxpaket)"; }

bool AskYesNo(const T_LStringW& key, const T_LStringW& value) {
    T_MessageBox b(key, L"", T_MessageBox::Question, T_MessageBox::YesNo);
    if (!value.empty()) b.With(value);
    return b.RunModal() == T_MessageBox::ResYes;
}

void Tell(const T_LStringW& key, const T_LStringW& value) {
    T_MessageBox b(key, L"", T_MessageBox::Information, T_MessageBox::Ok);
    if (!value.empty()) b.With(value);
    b.RunModal();
}

T_LStringW TempFile(const T_LStringW& prefix, const T_LStringW& extension) {
    IPath6Svc* svc = T_ProviderServer::Get().GetService(L"IPath6Svc");
    return svc ? svc->MakeUniqueFile(prefix, extension) : T_LStringW();
}

bool WriteInTransaction(const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    T_Error err;
    IWorkSpace* ws = WorkSpace();
    if (!ws || !ALU_CheckWriteAccess(err)) {
        ShowErrors(err);
        return false;
    }
    T_LockList locks;
    if (!ws->Begin(locks, err)) {
        ShowErrors(err);
        return false;
    }
    if (!work(*ws, err)) {
        ws->Rollback();
        ShowErrors(err);
        return false;
    }
    if (!ws->Commit(err)) {
        ShowErrors(err);
        return false;
    }
    return true;
}

T_PackageWriter::T_PackageWriter(const T_LStringW& file, const T_ChangeWindow* window) : m_file(file), m_tmp(TempFile(L"paket", L"db")) {
    if (m_tmp.empty()) {
        m_err.AddTailErrKey(L"TST_DATEI_NICHT_SCHREIBBAR", file);
        return;
    }
    m_pkg = T_SqliteWorkSpace::Open(m_tmp, m_err);
    T_LockList locks;
    // The rows pass through once, in one transaction: a small page cache spills them to the file,
    // so that memory stays small whatever the package's size.
    if (!m_pkg || !m_pkg->Execute("PRAGMA cache_size = -2048", {}, m_err) ||
        !T_SchemaRegistry::RegisterTables(*m_pkg, AllTableDefs(), m_err) || !m_pkg->Begin(locks, m_err))
        return;
    m_ok = true;
    // A file of the rows changed in a window says so, as the text form does.
    if (window)
        m_ok = m_pkg->Execute(std::string("CREATE TABLE ") + kPartialKey + " (VON_GENUTZT INTEGER, VON INTEGER, BIS_GENUTZT INTEGER, BIS INTEGER)",
                              {}, m_err) &&
               m_pkg->Execute(std::string("INSERT INTO ") + kPartialKey + " VALUES (?1, ?2, ?3, ?4)",
                              {int64_t(window->useFrom), window->from, int64_t(window->useTo), window->to}, m_err);
}

T_PackageWriter::~T_PackageWriter() { Close(); }

void T_PackageWriter::Close() {
    if (m_pkg && m_pkg->IsInTransaction()) m_pkg->Rollback();
    m_pkg.reset();
    if (m_tmp.empty()) return;
    std::error_code ec;
    for (const char* companion : {"", "-wal", "-shm"}) fs::remove(m_tmp.ToUtf8() + companion, ec);
    m_tmp.clear();
}

bool T_PackageWriter::Row(const T_Record& r) {
    if (!m_ok) return false;
    T_Record copy(r);
    return m_ok = T_RecordStore::InsertKeepingDate(*m_pkg, copy, m_err);
}

bool T_PackageWriter::Finish(T_Error& err) {
    bool ok = m_ok && m_pkg->Commit(m_err);
    // The finished package goes to its place whole, through the backup API.
    if (ok) ok = ALU_BackupDatabase(*m_pkg, m_file, m_err);
    Close();
    m_ok = false;
    err.Append(m_err);
    m_err = T_Error();
    return ok;
}

namespace {
// The rows of the keys in their order, read one at a time as they are written (a row gone
// meanwhile is left out).
template <class W>
bool WriteRowsOfKeys(IWorkSpace& ws, const std::vector<T_RowKey>& keys, W& writer, T_Error& err, const T_WriteProgress& progress) {
    const int64_t total = static_cast<int64_t>(keys.size());
    if (progress && !progress(0, total)) return false;
    int64_t done = 0;
    for (const auto& [def, id] : keys) {
        auto rec = T_RecordStore::Load(ws, *def, id, err);
        if (err.HasErrors()) return false;
        if (rec && !writer.Row(*rec)) break;
        if (progress && !progress(++done, total)) return false;
    }
    return writer.Finish(err);
}
}  // namespace

bool WritePackage(IWorkSpace& ws, const std::vector<T_RowKey>& keys, const T_LStringW& file, T_Error& err, const T_WriteProgress& progress) {
    T_ReadTogether together(&ws);
    T_PackageWriter writer(file, nullptr);
    return WriteRowsOfKeys(ws, keys, writer, err, progress);
}

bool WriteWithOwned(IWorkSpace& ws, const T_RootKeys& roots, bool package, const T_LStringW& file, T_Error& err,
                    const T_WriteProgress& progress) {
    T_ReadTogether together(&ws);
    std::vector<T_RowKey> keys;
    std::set<T_RowKey> seen;
    const auto walked = [&](int64_t found) { return !progress || progress(found, kGathering); };
    for (const auto& [def, ids] : roots)
        if (!ALU_CollectKeysWithOwned(ws, *def, ids, keys, seen, err, walked)) return false;
    // Nothing is written before the walk is done: a cancel during it leaves no file to clear.
    if (package) return WritePackage(ws, keys, file, err, progress);
    // Each table's rows together in the order walked, the tables by name, as the file's object
    // orders them.
    std::stable_sort(keys.begin(), keys.end(), [](const T_RowKey& x, const T_RowKey& y) { return std::strcmp(x.first->name, y.first->name) < 0; });
    T_JsonWriter writer(file, nullptr);
    return WriteRowsOfKeys(ws, keys, writer, err, progress);
}

namespace {
// The changed rows table by table in the order given, each table's owners after its rows
// (byTable, as the text form groups them) or all owners at the end (as they were read).
template <class W>
bool WriteChanged(IWorkSpace& ws, const T_ChangeWindow& window, const std::vector<const T_TableDef*>& tables, bool byTable,
                  W& writer, T_Error& err, const T_WriteProgress& progress) {
    T_ReadTogether together(&ws);
    std::vector<T_RowKey> owners;
    int64_t changed = 0;
    if (!ALU_ChangedRowOwners(ws, window, owners, changed, err)) return false;
    const int64_t total = changed + static_cast<int64_t>(owners.size());
    int64_t done = 0;
    bool written = true;
    auto row = [&](const T_Record& r) {
        written = writer.Row(r);
        return written && (!progress || progress(++done, total));
    };
    auto ownersOf = [&](const T_TableDef* def) {
        for (const auto& [d, id] : owners) {
            if (def && d != def) continue;
            auto rec = T_RecordStore::Load(ws, *d, id, err);
            if (err.HasErrors() || (rec && !row(*rec))) return false;
        }
        return true;
    };
    bool go = !progress || progress(0, total);
    for (size_t t = 0; go && t < tables.size(); ++t)
        go = ALU_ForEachChangedRow(ws, *tables[t], window, row, err) && (!byTable || ownersOf(tables[t]));
    if (go && !byTable) go = ownersOf(nullptr);
    // A failed write is told by the writer; a failed read or a cancel leaves the file as it was.
    if (!go) return !written ? writer.Finish(err) : false;
    return writer.Finish(err);
}
}  // namespace

bool WriteChangedRows(IWorkSpace& ws, const T_ChangeWindow& window, bool package, const T_LStringW& file, T_Error& err,
                      const T_WriteProgress& progress) {
    std::vector<const T_TableDef*> tables(AllTableDefs().begin(), AllTableDefs().end());
    if (package) {
        T_PackageWriter writer(file, &window);
        return WriteChanged(ws, window, tables, false, writer, err, progress);
    }
    std::stable_sort(tables.begin(), tables.end(), [](const T_TableDef* x, const T_TableDef* y) { return std::strcmp(x->name, y->name) < 0; });
    T_JsonWriter writer(file, &window);
    return WriteChanged(ws, window, tables, true, writer, err, progress);
}

bool WriteShowingProgress(const std::function<bool(T_Error&, const T_WriteProgress&)>& write, T_Error& err, bool& cancelled,
                          const wchar_t* countKey) {
    std::atomic<bool> abort{false};
    // The count and its total are read together: a count of the rows found is never shown
    // against the total of those to write.
    std::mutex mutex;
    int64_t done = 0, total = 0;
    bool told = false;
    auto now = [&] {
        std::lock_guard<std::mutex> l(mutex);
        return std::tuple(done, total, told);
    };
    bool ok = false;
    T_ProgressData writing;
    writing.title = TGetResource().GetText(L"TST_EXPORT_SCHREIBT");
    // The export's statements stop at the Cancel too, not only between the rows it counts: the
    // gathering of the rows to write tells no count until it is done.
    writing.work = [&] {
        T_StatementStop stop([&abort] { return abort.load(); });
        ok = write(err, [&](int64_t d, int64_t t) {
            {
                std::lock_guard<std::mutex> l(mutex);
                done = d;
                total = t;
                told = true;
            }
            return !abort;
        });
    };
    // The bar counts in thousands of rows: a step count is an int. While the rows are gathered
    // their number is not known: the bar only moves, and the text counts what was found.
    writing.steps = [&] {
        const int64_t t = std::get<1>(now());
        return t < 0 ? 0 : static_cast<int>(t / 1000 + 1);
    };
    writing.done = [&] { return static_cast<int>(std::get<0>(now()) / 1000); };
    // Until the work tells a count, the dialog shows its title.
    writing.text = [&] {
        const auto [d, t, any] = now();
        if (!any) return T_LStringW();
        return t < 0 ? T_JobStep::Text(L"TST_EXPORT_SAMMELT_ZEILEN", LanguageCountText(d))
                     : T_JobStep::Text(countKey, LanguageCountText(d) + L" / " + LanguageCountText(t));
    };
    writing.abort = [&] { abort = true; };
    T_ModalDriver::Active().RunProgress(writing);
    // A statement the Cancel stopped failed: a cancel all the same, with nothing to tell.
    cancelled = !ok && abort;
    if (cancelled) err.Clear();
    return ok;
}

bool WriteOwnedShowingProgress(IWorkSpace& ws, const T_RootKeys& roots, bool package, const T_LStringW& file) {
    T_Error err;
    bool cancelled = false;
    if (WriteShowingProgress([&](T_Error& e, const T_WriteProgress& progress) { return WriteWithOwned(ws, roots, package, file, e, progress); },
                             err, cancelled))
        return true;
    // Cancelled, the file stands as it was, and only the status line tells.
    T_BackgroundJobRunner::TellNothingSaved();
    if (!cancelled) ShowErrors(err);
    return false;
}

bool ReadShowingProgress(const std::function<bool(const T_ReadStop&)>& read, bool& cancelled) {
    bool ok = false;
    std::atomic<bool> abort{false};
    T_ProgressData reading;
    reading.title = TGetResource().GetText(L"TST_IMPORT_LIEST");
    // The read's statements and its copy of the file stop at the Cancel too, not only between steps.
    reading.work = [&] {
        T_StatementStop stop([&abort] { return abort.load(); });
        ok = read([&abort] { return abort.load(); });
    };
    reading.abort = [&] { abort = true; };
    T_ModalDriver::Active().RunProgress(reading);
    // A Cancel that came as the read ended is a cancel all the same: nothing is taken.
    cancelled = abort;
    return ok && !cancelled;
}

static const char* const kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::vector<uint8_t>& in) {
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        for (int k = 18; k >= 0; k -= 6) out += kB64[(v >> k) & 63];
    }
    if (i < in.size()) {
        uint32_t v = in[i] << 16;
        if (i + 1 < in.size()) v |= in[i + 1] << 8;
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += i + 1 < in.size() ? kB64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool FromBase64(const std::string& in, std::vector<uint8_t>& out) {
    if (in.size() % 4) return false;
    auto val = [](char c) -> int {
        const char* p = std::strchr(kB64, c);
        return c && p ? static_cast<int>(p - kB64) : -1;
    };
    for (size_t i = 0; i < in.size(); i += 4) {
        int a = val(in[i]), b = val(in[i + 1]);
        int c = in[i + 2] == '=' ? 0 : val(in[i + 2]);
        int d = in[i + 3] == '=' ? 0 : val(in[i + 3]);
        if (a < 0 || b < 0 || c < 0 || d < 0) return false;
        uint32_t v = (a << 18) | (b << 12) | (c << 6) | d;
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (in[i + 2] != '=') out.push_back(static_cast<uint8_t>(v >> 8));
        if (in[i + 3] != '=') out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

namespace {
json ValueToJson(const T_Value& v) {
    if (auto* id = std::get_if<T_ID>(&v)) return id->GetValue();
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* s = std::get_if<T_LStringW>(&v)) return s->ToUtf8();
    if (auto* blob = std::get_if<std::vector<uint8_t>>(&v)) return ToBase64(*blob);
    return nullptr;
}

// A value of the file in its field's type: numbers only in the field's range, texts without NUL.
T_ReadFault::Kind JsonToValue(const json& j, T_FieldType t, T_Value& out) {
    if (j.is_null()) {
        out = DefaultValue(t);
        return T_ReadFault::None;
    }
    // A whole number as the file holds it; false when it lies outside [lo, hi].
    auto whole = [&j](int64_t lo, int64_t hi, int64_t& n) {
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(hi)) return false;
            n = static_cast<int64_t>(u);
            return true;
        }
        n = j.get<int64_t>();
        return n >= lo && n <= hi;
    };
    int64_t n = 0;
    switch (t) {
    case T_FieldType::Id:
    case T_FieldType::Int64:
        if (!j.is_number_integer()) return T_ReadFault::WrongType;
        if (!whole(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), n)) return T_ReadFault::OutOfRange;
        out = t == T_FieldType::Id ? T_Value(T_ID(n)) : T_Value(n);
        return T_ReadFault::None;
    case T_FieldType::Int32:
        if (!j.is_number_integer()) return T_ReadFault::WrongType;
        if (!whole(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n)) return T_ReadFault::OutOfRange;
        out = static_cast<int32_t>(n);
        return T_ReadFault::None;
    case T_FieldType::Double: {
        if (!j.is_number()) return T_ReadFault::WrongType;
        const double d = j.get<double>();
        if (!std::isfinite(d)) return T_ReadFault::OutOfRange;
        out = d;
        return T_ReadFault::None;
    }
    case T_FieldType::Bool: if (!j.is_boolean()) return T_ReadFault::WrongType; out = j.get<bool>(); return T_ReadFault::None;
    case T_FieldType::String: {
        if (!j.is_string()) return T_ReadFault::WrongType;
        const std::string& u = j.get_ref<const std::string&>();
        if (u.find('\0') != std::string::npos) return T_ReadFault::BadText;
        out = T_LStringW::FromUtf8(u);
        return T_ReadFault::None;
    }
    case T_FieldType::Blob: {
        std::vector<uint8_t> bytes;
        if (!j.is_string() || !FromBase64(j.get<std::string>(), bytes)) return T_ReadFault::WrongType;
        out = std::move(bytes);
        return T_ReadFault::None;
    }
    }
    return T_ReadFault::WrongType;
}

// "table, record n, field" as a refusal names it (n counts from 1 in the file's order).
T_LStringW Where(const std::string& table, size_t record, const char* field = nullptr) {
    std::string w = table + ", " + std::to_string(record + 1);
    if (field) w += std::string(", ") + field;
    return T_LStringW::FromUtf8(w);
}

// Why the file is no master data the reader takes, from the parser's own (the log gets its text).
const wchar_t* ParseFailureKey(const std::string& what) {
    if (what.find("number overflow") != std::string::npos) return L"TST_IMPORT_WERT_AUSSER_BEREICH";
    // Only what the parser names as such: a string cut short or with a raw control character
    // is damage, not an encoding.
    if (what.find("UTF-8") != std::string::npos) return L"TST_IMPORT_UNGUELTIGE_KODIERUNG";
    // Not readable as such a file at all: cut short, of another program, or another encoding.
    return L"TST_DATEI_BESCHAEDIGT_ODER_FREMD";
}
}  // namespace

T_JsonWriter::T_JsonWriter(const T_LStringW& file, const T_ChangeWindow* window)
    : m_name(file),
      m_file(fs::path(file.ToUtf8())),
      m_serializer(std::make_unique<nlohmann::detail::serializer<json>>(nlohmann::detail::output_adapter<char, std::string>(m_file.Buffer()), ' ')) {
    std::string& out = m_file.Buffer();
    out += "{\n";
    // A file of the rows changed in a window says so: it is no whole master data.
    if (window) {
        out += " \"";
        out += kPartialKey;
        out += "\": {\n  \"from\": ";
        Value(window->useFrom ? json(window->from) : json(nullptr));
        out += ",\n  \"to\": ";
        Value(window->useTo ? json(window->to) : json(nullptr));
        out += "\n },\n";
    }
    out += " \"format\": \"pexum\",\n \"tables\": {";
}

T_JsonWriter::~T_JsonWriter() = default;

void T_JsonWriter::Value(const json& v) {
    try {
        m_serializer->dump(v, false, false, 0);
    } catch (const json::exception& e) {
        // A text that is no UTF-8: the library refuses it, and so does the file.
        if (m_failure.empty()) m_failure = e.what();
    }
}

void T_JsonWriter::Table(const T_TableDef& def) {
    std::string& out = m_file.Buffer();
    if (m_table) out += "\n  ]";
    out += m_table ? ",\n  " : "\n  ";
    m_table = &def;
    m_firstRow = true;
    Value(json(def.name));
    out += ": [";
    // A row's keys as the library orders an object's: by their bytes, the time of change among
    // them; a name twice is written once, with the last value.
    m_keys.clear();
    for (size_t i = 0; i < def.fields.size(); ++i) m_keys.push_back({def.fields[i].name, static_cast<int>(i)});
    m_keys.push_back({kChangeColumn, -1});
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::pair<std::string, int>> once;
    for (auto& k : m_keys) {
        if (!once.empty() && once.back().first == k.first) once.back().second = k.second;
        else once.push_back(std::move(k));
    }
    m_keys.clear();
    for (auto& [name, field] : once) m_keys.push_back({json(name).dump() + ": ", field});
}

bool T_JsonWriter::Row(const T_Record& r) {
    if (&r.Def() != m_table) Table(r.Def());
    std::string& out = m_file.Buffer();
    out += m_firstRow ? "\n   {" : ",\n   {";
    m_firstRow = false;
    bool first = true;
    for (const auto& [key, field] : m_keys) {
        if (field < 0 && r.GetChangeDate() <= 0) continue;
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += key;
        Value(field < 0 ? json(r.GetChangeDate()) : ValueToJson(r.Get(field)));
    }
    out += first ? "}" : "\n   }";
    ++m_rows;
    return m_failure.empty() && m_file.Flush();
}

bool T_JsonWriter::Finish(T_Error& err) {
    std::string& out = m_file.Buffer();
    out += m_table ? "\n  ]\n }" : "}";
    out += ",\n \"version\": 1\n}";
    std::string why;
    if (!m_failure.empty() || !m_file.Opened(why) || !m_file.Commit(why)) {
        std::fprintf(stderr, "pexum: %s: %s\n", m_name.ToUtf8().c_str(), m_failure.empty() ? why.c_str() : m_failure.c_str());
        err.AddTailErrKey(L"TST_DATEI_NICHT_SCHREIBBAR", m_name);
        return false;
    }
    return true;
}

bool WriteJson(IWorkSpace& ws, const T_LStringW& file, T_Error& err, const T_WriteProgress& progress) {
    std::vector<const T_TableDef*> tables;
    for (const T_TableDef* def : AllTableDefs())
        if (def->keyIndex >= 0) tables.push_back(def);
    std::stable_sort(tables.begin(), tables.end(), [](const T_TableDef* x, const T_TableDef* y) { return std::strcmp(x->name, y->name) < 0; });
    // One state of the file for the whole export, however many parts it reads.
    T_ReadTogether together(&ws);
    int64_t total = 0, done = 0;
    for (const T_TableDef* def : tables) {
        int64_t n = 0;
        if (!T_RecordStore::Count(ws, *def, {}, n, err)) return false;
        total += n;
    }
    T_JsonWriter writer(file, nullptr);
    if (progress && !progress(0, total)) return false;
    bool written = true;
    for (const T_TableDef* def : tables)
        if (!ALU_ForEachRowInParts(ws, *def, {}, [&](const T_Record& r) {
                written = writer.Row(r);
                return written && (!progress || progress(++done, total));
            }, err))
            return !written ? writer.Finish(err) : false;
    return writer.Finish(err);
}

namespace {
// Keys of one table, eight bytes a slot (open addressing): a whole catalogue's records are
// millions, and a tree set of them took some 64 bytes a key, most of what the import held.
class T_KeySet {
public:
    // False when the key was there already.
    bool Insert(int64_t key) {
        if (key == kEmpty) return !std::exchange(m_holdsEmpty, true);
        if ((m_used + 1) * 4 > m_slots.size() * 3) Grow();
        int64_t& slot = m_slots[Find(key)];
        if (slot == key) return false;
        slot = key;
        ++m_used;
        return true;
    }
    bool Contains(int64_t key) const {
        if (key == kEmpty) return m_holdsEmpty;
        return !m_slots.empty() && m_slots[Find(key)] == key;
    }

private:
    static constexpr int64_t kEmpty = std::numeric_limits<int64_t>::min();
    // The slot of key, or the empty one where it would go (the table is never full).
    size_t Find(int64_t key) const {
        uint64_t h = static_cast<uint64_t>(key);
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
        h ^= h >> 31;
        const size_t mask = m_slots.size() - 1;
        size_t i = h & mask;
        while (m_slots[i] != key && m_slots[i] != kEmpty) i = (i + 1) & mask;
        return i;
    }
    void Grow() {
        std::vector<int64_t> old(m_slots.empty() ? 16 : m_slots.size() * 2, kEmpty);
        old.swap(m_slots);
        for (int64_t key : old)
            if (key != kEmpty) m_slots[Find(key)] = key;
    }
    std::vector<int64_t> m_slots;
    size_t m_used = 0;
    bool m_holdsEmpty = false;
};

// The text form is one object: past a byte-order mark and some white space its first byte is
// "{". Anything else is no such file, told from its first bytes before the rest is read.
bool StartsAsObject(std::istream& in) {
    constexpr size_t kLeadLimit = 64 * 1024;
    char c = 0;
    size_t seen = 0;
    if (in.peek() == '\xEF') {
        char mark[3] = {};
        if (!in.read(mark, 3) || mark[1] != '\xBB' || mark[2] != '\xBF') return false;
    }
    while (in.get(c) && ++seen <= kLeadLimit) {
        if (c == '{') return true;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return false;
}

// The file's events as they stream past: only the record being read is held, as a small
// object, and it goes to the sink when its end is reached. A refusal is remembered and the rest
// only parsed, so that the file is judged as a whole one would be: damage first, then the
// format, then a file of a window, then the first record refused, then a missing owner.
class T_JsonRecordReader : public nlohmann::json_sax<json> {
public:
    T_JsonRecordReader(const T_LStringW& file, const T_RecordSink& take) : m_file(file), m_take(take) {}

    bool null() override { return Value(json(nullptr)); }
    bool boolean(bool v) override { return Value(json(v)); }
    bool number_integer(number_integer_t v) override { return Value(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Value(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Value(json(v)); }
    bool string(string_t& v) override { return Value(json(std::move(v))); }
    bool binary(binary_t&) override { return Value(json(nullptr)); }
    bool key(string_t& k) override {
        if (m_skip == 0) m_key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        m_parseFailure = e.what();
        return false;
    }

    // The verdict once the parse has ended.
    bool Finish(bool parsed, T_Error& err) {
        if (!parsed || !m_parseFailure.empty()) {
            std::fprintf(stderr, "pexum: %s: %s\n", m_file.ToUtf8().c_str(), m_parseFailure.c_str());
            err.AddTailErrKey(ParseFailureKey(m_parseFailure), m_file);
            return false;
        }
        if (!m_format || m_tables != Tables::Object) {
            err.AddTailErrKey(L"TST_KEINE_STAMMDATENDATEI", m_file);
            return false;
        }
        // A later version may write what this one would read wrongly.
        if (!m_versionKnown) {
            err.AddTailErrKey(L"TST_IMPORT_VERSION_UNBEKANNT", m_file);
            return false;
        }
        // The import replaces the whole master data: a file of the rows changed in a window would
        // delete every other row.
        if (m_partial) {
            err.AddTailErrKey(L"TST_IMPORT_TEILEXPORT", m_file);
            return false;
        }
        if (m_refused.HasErrors()) {
            err.Append(m_refused);
            return false;
        }
        // Every owner a record names must come with it: the import replaces the whole master data.
        for (const Owner& o : m_owners) {
            if (auto it = m_keys.find(o.owner); it != m_keys.end() && it->second.Contains(o.id)) continue;
            err.AddTailErrKey(L"TST_IMPORT_OHNE_BESITZER", Where(m_tableNames[o.table], o.record, o.field));
            return false;
        }
        return true;
    }

private:
    enum class Tables { Missing, Object, Other };
    struct Owner {
        const T_TableDef* owner;
        int64_t id;
        uint32_t table;
        size_t record;
        const char* field;
    };

    bool Refused() const { return m_refused.HasErrors(); }
    void Refuse(const wchar_t* key, const T_LStringW& where) {
        if (!Refused()) m_refused.AddTailErrKey(key, where);
    }

    // A value at the current depth: 1 a top key's, 2 a table's list, 3 a record, 4 a field's.
    bool Value(json v) {
        if (m_skip > 0) return true;
        switch (m_depth) {
        case 1: Top(&v); break;
        case 2: TableValue(false); break;
        case 3: Refuse(L"TST_IMPORT_FEHLERHAFTE_ZEILE", Where(m_table, m_record++)); break;
        case 4: m_row[m_key] = std::move(v); break;
        default: break;
        }
        return true;
    }
    bool Open(bool object) {
        if (m_skip > 0) {
            ++m_skip;
            return true;
        }
        switch (m_depth) {
        case 0: break;  // the file itself, an object from its first byte
        case 1:
            if (m_key == "tables" && object) m_tables = Tables::Object;
            else Top(nullptr);
            if (m_key != "tables" || !object) return Skip();
            break;
        case 2:
            TableValue(!object);
            if (object || !m_def) return Skip();
            break;
        case 3:
            if (!object) {
                Refuse(L"TST_IMPORT_FEHLERHAFTE_ZEILE", Where(m_table, m_record++));
                return Skip();
            }
            m_row = json::object();
            break;
        default:
            // A field holding an object or list is of no field's type.
            m_row[m_key] = json::array();
            return Skip();
        }
        ++m_depth;
        return true;
    }
    bool Close() {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        --m_depth;
        if (m_depth == 3) return Record();
        if (m_depth == 2) m_def = nullptr;
        return true;
    }
    bool Skip() {
        m_skip = 1;
        return true;
    }
    // A key of the file itself; v is its value when that is no object or list.
    void Top(const json* v) {
        if (m_key == "format") m_format = v && v->is_string() && v->get_ref<const std::string&>() == "pexum";
        else if (m_key == "tables") m_tables = Tables::Other;
        else if (m_key == kPartialKey) m_partial = true;
        // The version the program writes; a file without the key is of that version.
        else if (m_key == "version")
            m_versionKnown = v && v->is_number_integer() && v->get<int64_t>() >= 1 && v->get<int64_t>() <= kPexumSchemaVersion;
    }
    // A table's key and whether its value is a list.
    void TableValue(bool list) {
        m_table = m_key;
        m_record = 0;
        m_def = FindTableDef(m_table);
        if (!m_def) Refuse(L"TST_IMPORT_UNBEKANNTE_TABELLE", T_LStringW::FromUtf8(m_table));
        else if (!list) Refuse(L"TST_IMPORT_FALSCHER_TYP", T_LStringW::FromUtf8(m_table));
        if (!m_def || !list) m_def = nullptr;
        else {
            m_tableNames.push_back(m_table);
        }
    }
    // The record just read, checked, to the sink.
    bool Record() {
        const size_t n = m_record++;
        if (Refused() || !m_def) return true;
        const T_TableDef& def = *m_def;
        auto rec = std::make_unique<T_Record>(def);
        for (size_t i = 0; i < def.fields.size(); ++i) {
            auto it = m_row.find(def.fields[i].name);
            if (it == m_row.end()) continue;
            T_Value v;
            const T_ReadFault::Kind fault = JsonToValue(*it, def.fields[i].type, v);
            if (fault != T_ReadFault::None) {
                Refuse(fault == T_ReadFault::OutOfRange ? L"TST_IMPORT_FELD_AUSSER_BEREICH"
                       : fault == T_ReadFault::BadText  ? L"TST_IMPORT_FELD_NULLZEICHEN"
                                                        : L"TST_IMPORT_FELD_FALSCHER_TYP",
                       Where(m_table, n, def.fields[i].name));
                return true;
            }
            rec->Set(static_cast<int>(i), v);
        }
        if (auto it = m_row.find(kChangeColumn); it != m_row.end()) {
            if (!it->is_number_integer() || it->get<int64_t>() < 0) {
                Refuse(it->is_number_integer() ? L"TST_IMPORT_FELD_AUSSER_BEREICH" : L"TST_IMPORT_FELD_FALSCHER_TYP",
                       Where(m_table, n, kChangeColumn));
                return true;
            }
            rec->SetChangeDate(it->get<int64_t>());
        }
        if (def.keyIndex >= 0 && !rec->GetID().IsNull() && !m_keys[&def].Insert(rec->GetID().GetValue())) {
            Refuse(L"TST_IMPORT_DOPPELTER_SCHLUESSEL", Where(m_table, n));
            return true;
        }
        for (size_t i = 0; i < def.fields.size(); ++i) {
            const T_FieldDef& fd = def.fields[i];
            if (fd.role != PX_OWNER || fd.type != T_FieldType::Id) continue;
            const T_TableDef* owner = ALU_TableOf(fd.refTable);
            const T_ID id = rec->GetAs<T_ID>(static_cast<int>(i));
            if (!owner || owner->keyIndex < 0 || id.IsNull()) continue;
            // The first record to name an owner is the one a missing owner is told of: the
            // others that name it are not kept.
            if (!m_named[owner].Insert(id.GetValue())) continue;
            m_owners.push_back({owner, id.GetValue(), static_cast<uint32_t>(m_tableNames.size() - 1), n, fd.name});
        }
        // The sink's refusal (a full disk) ends the read at once.
        if (!m_take(std::move(rec), m_refused)) {
            if (!Refused()) m_refused.AddTailErrKey(L"TST_DATEI_NICHT_LESBAR", m_file);
            m_stopped = true;
            return false;
        }
        return true;
    }

public:
    bool Stopped() const { return m_stopped; }
    const T_Error& Refusal() const { return m_refused; }

private:
    T_LStringW m_file;
    const T_RecordSink& m_take;
    int m_depth = 0;
    int m_skip = 0;  // > 0: inside a value that is only parsed
    std::string m_key;
    bool m_format = false;
    bool m_partial = false;
    bool m_versionKnown = true;
    Tables m_tables = Tables::Missing;
    std::string m_table;
    const T_TableDef* m_def = nullptr;  // the table whose list is being read
    size_t m_record = 0;
    json m_row;
    T_Error m_refused;
    std::string m_parseFailure;  // the parser's text of the damage it found
    bool m_stopped = false;
    // What stays of each record: its key, and the owners it names, each with where it was first
    // named.
    std::unordered_map<const T_TableDef*, T_KeySet> m_keys, m_named;
    std::vector<Owner> m_owners;
    std::vector<std::string> m_tableNames;
};

// Reads the text form from a stream that can be read again from its start: the first bytes,
// the field limits as the text streams past, then the records as they stream past again.
bool ReadJsonStream(std::istream& in, const T_LStringW& file, const T_RecordSink& take, T_Error& err, const T_ReadStop& stop = {}) {
    // Stopped, the file's end where the read stopped is no fault of the file: nothing is told.
    auto stopped = [&stop] { return stop && stop(); };
    const bool object = StartsAsObject(in);
    in.clear();
    in.seekg(0);
    if (!object) {
        err.AddTailErrKey(L"TST_DATEI_BESCHAEDIGT_ODER_FREMD", file);
        return false;
    }
    // A text beyond its field is refused as the file streams past, before the file is held.
    if (in.peek() == '\xEF') in.ignore(3);
    if (!ALU_CheckJsonFieldLimits(in, err) || stopped()) return false;
    in.clear();
    in.seekg(0);
    T_JsonRecordReader reader(file, take);
    bool parsed = false;
    try {
        parsed = json::sax_parse(in, &reader);
    } catch (const json::exception& e) {
        reader.parse_error(0, {}, e);
    }
    if (stopped()) return false;
    if (reader.Stopped()) {
        err.Append(reader.Refusal());
        return false;
    }
    return reader.Finish(parsed, err);
}

// The records of the file gathered in a list, given only when the whole file is taken.
T_RecordSink Gather(T_RecordList& read) {
    return [&read](std::unique_ptr<T_Record> r, T_Error&) {
        read.push_back(std::move(r));
        return true;
    };
}
}  // namespace

namespace {
// A file that ends where stop first answers true: every pass over it (the limits, the records)
// comes to its end at once then.
class T_StoppableFile : public std::filebuf {
public:
    explicit T_StoppableFile(const T_ReadStop& stop) : m_stop(stop) {}
protected:
    int_type underflow() override {
        if (gptr() == egptr() && m_stop && m_stop()) return traits_type::eof();
        return std::filebuf::underflow();
    }
private:
    const T_ReadStop& m_stop;
};
}  // namespace

bool ReadJson(const T_LStringW& file, const T_RecordSink& take, T_Error& err, const T_ReadStop& stop) {
    T_StoppableFile buffer(stop);
    if (!buffer.open(file.ToUtf8(), std::ios::in | std::ios::binary)) {
        err.AddTailErrKey(L"TST_KEINE_STAMMDATENDATEI", file);
        return false;
    }
    std::istream f(&buffer);
    return ReadJsonStream(f, file, take, err, stop);
}

bool ReadJsonText(const std::string& text, const T_LStringW& file, const T_RecordSink& take, T_Error& err) {
    std::istringstream in(text);
    return ReadJsonStream(in, file, take, err);
}

bool ReadJson(const T_LStringW& file, T_RecordList& rows, T_Error& err) {
    T_RecordList read;
    if (!ReadJson(file, Gather(read), err)) return false;
    for (auto& r : read) rows.push_back(std::move(r));
    return true;
}

bool ReadJsonText(const std::string& text, const T_LStringW& file, T_RecordList& rows, T_Error& err) {
    T_RecordList read;
    if (!ReadJsonText(text, file, Gather(read), err)) return false;
    for (auto& r : read) rows.push_back(std::move(r));
    return true;
}

T_ImportRows::~T_ImportRows() {
    m_db.reset();
    if (m_path.empty()) return;
    std::error_code ec;
    for (const char* ext : {"", "-wal", "-shm"}) fs::remove(m_path.ToUtf8() + ext, ec);
}

bool T_ImportRows::Open(T_Error& err) {
    m_path = TempFile(L"import", L"db");
    if (m_path.empty()) return false;
    m_db = T_SqliteWorkSpace::Open(m_path, err);
    // The rows pass through once: a small page cache is enough, and memory stays small. The
    // file is thrown away after the import: written once, without a log beside it or a sync.
    std::vector<T_Row> mode, indexes;
    if (!m_db || !m_db->Execute("PRAGMA cache_size = -2048", {}, err) || !m_db->Query("PRAGMA journal_mode = MEMORY", {}, mode, err) ||
        !m_db->Execute("PRAGMA synchronous = OFF", {}, err) || !T_SchemaRegistry::RegisterTables(*m_db, AllTableDefs(), err) ||
        !m_db->Query("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL", {}, indexes, err))
        return false;
    // The rows are only read back by their keys: an index of the editors' lists would cost a
    // write in a random page of each per row, through the small cache a spill to the disk.
    for (const T_Row& index : indexes)
        if (!m_db->Execute("DROP INDEX " + QuoteName(ValueToText(index.at(0)).ToUtf8()), {}, err)) return false;
    return true;
}

std::unique_ptr<T_ImportRows> T_ImportRows::FromJson(const T_LStringW& file, const T_Check& check, T_Error& err,
                                                    const T_ReadStop& stop) {
    std::unique_ptr<T_ImportRows> rows(new T_ImportRows);
    auto& tables = rows->m_tables;
    T_Error wrong, reading;
    const bool read = ReadJson(
        file,
        [&](std::unique_ptr<T_Record> r, T_Error& e) {
            // Made with the first record: a file refused from its first bytes costs nothing more.
            if (!rows->m_db) {
                T_LockList locks;
                if (!rows->Open(e) || !rows->m_db->Begin(locks, e)) return false;
            }
            const T_TableDef* def = &r->Def();
            if (tables.empty() || tables.back().first != def) {
                auto it = std::find_if(tables.begin(), tables.end(), [def](const auto& t) { return t.first == def; });
                if (it == tables.end()) tables.push_back({def, 0});
                else std::rotate(it, it + 1, tables.end());
            }
            ++tables.back().second;
            ++rows->m_count;
            // Every wrong formula is named, not only the first: the file is read on.
            if (check) check(*r, wrong);
            return T_RecordStore::InsertKeepingDate(*rows->m_db, *r, e);
        },
        reading, stop);
    // Cancelled: the file's end where the read stopped is no fault of the file, and the copy goes.
    if (stop && stop()) {
        if (rows->m_db) rows->m_db->Rollback();
        return nullptr;
    }
    err.Append(reading);
    // A wrong formula is told only of a file that is read whole.
    if (read && wrong.HasErrors()) err.Append(wrong);
    if (!read || wrong.HasErrors()) {
        if (rows->m_db) rows->m_db->Rollback();
        return nullptr;
    }
    if (rows->m_db && !rows->m_db->Commit(err)) return nullptr;
    return rows;
}

std::unique_ptr<T_ImportRows> T_ImportRows::FromDatabase(const T_LStringW& file, const T_Check& check, T_Error& err, T_Kind kind,
                                                        const T_ReadStop& stop) {
    // Cancelled between two of the read's steps, the copy goes and nothing is told.
    auto stopped = [&stop] { return stop && stop(); };
    std::unique_ptr<T_ImportRows> rows(new T_ImportRows);
    rows->m_path = TempFile(L"lesen", L"db");
    if (rows->m_path.empty()) {
        err.AddTailErrKey(L"TST_DATEI_NICHT_LESBAR", file);
        return nullptr;
    }
    std::set<std::string> held;
    rows->m_db = ALU_OpenDatabaseCopy(file, rows->m_path, err, &held);
    if (stopped() || !rows->m_db || !rows->m_db->Execute("PRAGMA cache_size = -2048", {}, err)) return nullptr;
    // Its import would delete every row the window left out.
    std::string partial = kPartialKey;
    for (char& ch : partial) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (held.count(partial)) {
        err.AddTailErrKey(L"TST_IMPORT_TEILEXPORT", file);
        return nullptr;
    }
    // A catalogue the program ran on holds its sessions (and the mark of its first start); a
    // package is made without them. Taken for the other, a package would replace the whole
    // catalogue, a catalogue be installed as one manufacturer's data.
    const bool catalogue = held.count("PX_MODULE_SESSION") || held.count("PX_FIRST_START");
    if (catalogue != (kind == T_Kind::Catalogue)) {
        err.AddTailErrKey(catalogue ? L"TST_DATENPAKET_IST_KATALOG" : L"TST_IMPORT_IST_DATENPAKET", file);
        return nullptr;
    }
    // Every file of ours holds these tables, empty or not: without one its rows were lost.
    for (const std::string& table : ALU_TablesEveryCatalogueHolds())
        if (!held.count(table)) {
            err.AddTailErrKey(L"TST_IMPORT_TABELLE_FEHLT", file + L", " + T_LStringW::FromUtf8(table));
            return nullptr;
        }
    if (stopped() || !ALU_CheckStoredFieldLimits(*rows->m_db, err) || stopped() || !ALU_CheckStoredOwners(*rows->m_db, err))
        return nullptr;
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        int64_t n = 0;
        if (!T_RecordStore::Count(*rows->m_db, *def, {}, n, err)) return nullptr;
        if (n == 0) continue;
        rows->m_tables.push_back({def, n});
        rows->m_count += n;
    }
    if (stopped()) return nullptr;
    if (!check) return rows;
    bool checked = true;
    for (const auto& [def, n] : rows->m_tables) {
        if (stopped()) return nullptr;
        T_Record rec(*def);
        if (!T_RecordStore::ForEach(*rows->m_db, *def, {}, {}, rec, [&](const T_Record& r) { checked = check(r, err) && checked; }, err))
            return nullptr;
    }
    if (!checked || stopped()) return nullptr;
    return rows;
}

bool T_ImportRows::ForEach(const T_TableDef& def, const T_ID& after, int64_t limit, const std::function<bool(T_Record&)>& each,
                           T_Error& err, bool keysOnly) {
    std::vector<T_Filter> where;
    // A table without a key is read whole at once.
    if (def.keyIndex < 0) limit = -1;
    else if (!after.IsNull()) where.push_back({def.fields[def.keyIndex].name, T_Value(after), T_Filter::Gt});
    T_Record rec(def);
    bool ok = true;
    const bool read = T_RecordStore::ForEach(*m_db, def, where, {}, rec, [&](const T_Record& r) {
        if (!ok) return;
        T_Record copy(r);
        ok = each(copy);
    }, err, keysOnly && def.keyIndex >= 0 ? std::vector<std::string>{def.fields[def.keyIndex].name} : std::vector<std::string>{}, limit);
    return read && ok;
}

bool T_ImportRows::DrawKeys(T_KeyMap& keys, T_Error& err, const std::function<bool()>& stop) {
    keys.Reserve(keys.Size() + static_cast<size_t>(m_count));
    for (const auto& [def, n] : m_tables)
        if (!ForEach(*def, T_ID(), -1, [&](T_Record& r) {
                const T_ID fresh = ALU_NewKid(err);
                if (fresh.IsNull()) return false;
                keys.Set(r.GetID(), fresh);
                return !stop || !stop();
            }, err, true))
            return false;
    return true;
}

std::vector<std::unique_ptr<T_Record>> ByShortName(IWorkSpace& ws, const T_TableDef& def, const T_LStringW& kurzbez, T_Error& err) {
    if (def.Resolve("Kurzbezeichnung") < 0) return {};
    return T_RecordStore::Select(ws, def, {{"Kurzbezeichnung", kurzbez}}, {}, err);
}

T_LStringW ShortNameOf(const T_Record& r) {
    int i = r.Def().Resolve("Kurzbezeichnung");
    return i >= 0 ? r.GetAs<T_LStringW>(i) : T_LStringW();
}

}  // namespace px_plugin

#pragma once
#include "module/shell/LibraryProxies.h"
#include "platform/data/DataTools.h"
#include "platform/runtime/FileName.h"
#include <nlohmann/json.hpp>
#include <functional>
#include <memory>
#include <unordered_map>

// What both libraries share: files chosen by the user, questions, package files and the
// text form of rows. The libraries run inside the program and use its workspace and services.
namespace px_plugin {

IWorkSpace* WorkSpace();
// The file the user chose, empty when cancelled.
T_LStringW ChooseFile(bool save, const T_LStringW& titleKey, const T_LStringW& filter);
// The file filter of data packages, in the user's language.
T_LStringW PackageFilter();
bool AskYesNo(const T_LStringW& key, const T_LStringW& value = {});
void Tell(const T_LStringW& key, const T_LStringW& value = {});
// A new file in the private temporary folder; empty when there is none.
T_LStringW TempFile(const T_LStringW& prefix, const T_LStringW& extension);
// Runs work in one transaction of the workspace after the write-access check; false (with the
// errors shown) when refused or failed, and then nothing is changed.
bool WriteInTransaction(const std::function<bool(IWorkSpace&, T_Error&)>& work);
// Told the rows written and the total as a file is written; its false (a cancel) ends the write,
// the file as it was. Before the total is known it is kGathering, and the first count the rows
// found so far.
using T_WriteProgress = std::function<bool(int64_t, int64_t)>;
inline constexpr int64_t kGathering = -1;
// Runs write on a worker under the progress dialog "TST_EXPORT_SCHREIBT" with its Cancel, the
// window repainting, the rows counted in its text: a large catalogue takes seconds. Its
// statements stop at the Cancel (T_StatementStop), a long one too. write's answer; cancelled
// when the user cancelled it (then the file is as it was and nothing is told). countKey: the text
// of the count written (rows; a copy of the database counts its pages).
bool WriteShowingProgress(const std::function<bool(T_Error&, const T_WriteProgress&)>& write, T_Error& err, bool& cancelled,
                          const wchar_t* countKey = L"TST_EXPORT_SCHREIBT_ZEILEN");
// Asked while a long read runs: true ends it (the user cancelled).
using T_ReadStop = std::function<bool()>;
// Reads a file the user chose on a worker under the progress dialog "TST_IMPORT_LIEST" with its
// Cancel (a file of millions of records takes a minute), the window repainting; read's answer.
// read is handed what says that the user cancelled; then cancelled is true and the answer false.
bool ReadShowingProgress(const std::function<bool(const T_ReadStop&)>& read, bool& cancelled);

// The mark of a file that holds only the rows changed in a window, which no import takes: a key
// of the text form, a table of the SQLite form.
inline constexpr const char* kPartialKey = "changed_between";
// A package: an SQLite file holding the declared tables, keys kept. The rows of those keys, read
// one at a time as they are written, all of one state of ws (a row gone meanwhile is left out):
// the same file as of the rows read first.
bool WritePackage(IWorkSpace& ws, const std::vector<T_RowKey>& keys, const T_LStringW& file, T_Error& err,
                  const T_WriteProgress& progress = {});
// Rows with these keys and every row they own, under the tables given (a table with none given
// has none), in a package or in the text form: the keys walked first (ALU_CollectKeysWithOwned,
// progress told the keys found), then the rows read one at a time as they are written, all of one
// state of ws: the same file as of the rows ALU_CollectWithOwned reads.
using T_RootKeys = std::vector<std::pair<const T_TableDef*, std::vector<T_ID>>>;
bool WriteWithOwned(IWorkSpace& ws, const T_RootKeys& roots, bool package, const T_LStringW& file, T_Error& err,
                    const T_WriteProgress& progress = {});
// WriteWithOwned under WriteShowingProgress: true when the file was written; a failure is shown,
// a cancel only told in the status line (the file as it was).
bool WriteOwnedShowingProgress(IWorkSpace& ws, const T_RootKeys& roots, bool package, const T_LStringW& file);
// The rows of ws changed in the window (ALU_ReadChangedRows) as a package or in the text form,
// read a row at a time as they are written, all of one state of ws: the same file as of the rows
// read first.
bool WriteChangedRows(IWorkSpace& ws, const T_ChangeWindow& window, bool package, const T_LStringW& file, T_Error& err,
                      const T_WriteProgress& progress = {});

// The writer of a package: rows handed one at a time go into a private SQLite file, which takes
// the file's place whole at Finish; without one the file is as it was and the private one goes.
class T_PackageWriter {
public:
    T_PackageWriter(const T_LStringW& file, const T_ChangeWindow* window);
    ~T_PackageWriter();
    // False once a write failed (Finish tells it).
    bool Row(const T_Record& r);
    bool Finish(T_Error& err);

private:
    void Close();
    T_LStringW m_file, m_tmp;
    std::unique_ptr<T_SqliteWorkSpace> m_pkg;
    T_Error m_err;
    bool m_ok = false;
};
// The text form: JSON with every table's rows by field name and each row's time of change. With
// a window, the file is marked as holding only the rows changed in it.
// The rows are written as they come, to a file beside file that takes its place only when
// whole (a failure or a cancel leaves file as it was): no document of the rows is held.
// The whole master data of ws in the text form, each table's rows read and written a part at a
// time, all of one state of the file. progress is told the rows done and the total after each
// part; its false (a cancel) ends the export, file as it was, err empty.
bool WriteJson(IWorkSpace& ws, const T_LStringW& file, T_Error& err, const T_WriteProgress& progress = {});

// The writer of the text form: rows handed one at a time, each table's together, the tables in
// the order of their names. Byte for byte the document the JSON library prints with an indent
// of one; the file takes its place at Finish, and without one the file beside goes again.
class T_JsonWriter {
public:
    T_JsonWriter(const T_LStringW& file, const T_ChangeWindow* window);
    ~T_JsonWriter();
    // False once a write failed (Finish tells it).
    bool Row(const T_Record& r);
    bool Finish(T_Error& err);

private:
    void Table(const T_TableDef& def);
    void Value(const nlohmann::json& v);
    T_LStringW m_name;
    T_FileReplacement m_file;
    std::unique_ptr<nlohmann::detail::serializer<nlohmann::json>> m_serializer;
    const T_TableDef* m_table = nullptr;
    bool m_firstRow = true;
    int64_t m_rows = 0;
    std::string m_failure;
    // A row's keys as written ("\"name\": ") and their fields (-1: the time of change).
    std::vector<std::pair<std::string, int>> m_keys;
};
// Reading refuses the whole file, naming table, record and field, for a number outside its
// field's range, a text with NUL, a key twice or a record whose owner the file lacks, and a file
// of the rows changed in a window ("TST_IMPORT_TEILEXPORT").
bool ReadJson(const T_LStringW& file, T_RecordList& rows, T_Error& err);
// The same from the file's text (file names it in the messages).
bool ReadJsonText(const std::string& text, const T_LStringW& file, T_RecordList& rows, T_Error& err);
// Takes each record of a file as it streams past; false (with err) ends the read.
using T_RecordSink = std::function<bool(std::unique_ptr<T_Record>, T_Error&)>;
// The same read handing each record to take as soon as it is read and checked, so that no more
// than one record of the file is held. The records come before the verdict: only a true answer
// makes them the file's.
// stop, where given, ends the read as if the file ended there (false).
bool ReadJson(const T_LStringW& file, const T_RecordSink& take, T_Error& err, const T_ReadStop& stop = {});
bool ReadJsonText(const std::string& text, const T_LStringW& file, const T_RecordSink& take, T_Error& err);

// The rows of a file to import, read and checked into a private SQLite file, from which the
// import takes them in parts: no size of file is held in memory. The file goes with the object.
class T_ImportRows {
public:
    // Checks a record as it comes (the formulas); false refuses the file.
    using T_Check = std::function<bool(const T_Record&, T_Error&)>;
    ~T_ImportRows();
    // The text form, read as ReadJson reads it.
    // stop, where given, is asked as the file is read: its true ends the read with nothing and
    // nothing told (the user cancelled).
    static std::unique_ptr<T_ImportRows> FromJson(const T_LStringW& file, const T_Check& check, T_Error& err,
                                                  const T_ReadStop& stop = {});
    // What a database file is taken as: a copy of a whole catalogue (the binary import) or a
    // data package (its install).
    enum class T_Kind { Catalogue, Package };
    // A package or a whole-database file (the file is only read: its copy is kept), its texts
    // and numbers held to their fields and its texts UTF-8; refused are a file of the rows
    // changed in a window ("TST_IMPORT_TEILEXPORT"), a file of the other kind, one that lacks a
    // table every such file holds and one with a record whose owner it does not hold.
    static std::unique_ptr<T_ImportRows> FromDatabase(const T_LStringW& file, const T_Check& check, T_Error& err, T_Kind kind,
                                                      const T_ReadStop& stop = {});
    int64_t Count() const { return m_count; }
    // The tables with rows, in the order the file gave them, and their counts.
    const std::vector<std::pair<const T_TableDef*, int64_t>>& Tables() const { return m_tables; }
    // Up to limit rows of a table (-1: all) in key order, after the key after (null: from the
    // first), each handed as a record of its own; keysOnly reads only the keys.
    bool ForEach(const T_TableDef& def, const T_ID& after, int64_t limit, const std::function<bool(T_Record&)>& each,
                 T_Error& err, bool keysOnly = false);
    // A new key for every row, each old key mapped to its new one, as the rows come in as copies;
    // stop, where given, is asked after each key and its true ends the drawing (false).
    bool DrawKeys(T_KeyMap& keys, T_Error& err, const std::function<bool()>& stop = {});

private:
    T_ImportRows() = default;
    bool Open(T_Error& err);
    bool Checked(const T_Check& check, T_Error& err);
    T_LStringW m_path;
    std::unique_ptr<T_SqliteWorkSpace> m_db;
    std::vector<std::pair<const T_TableDef*, int64_t>> m_tables;
    int64_t m_count = 0;
};

std::string ToBase64(const std::vector<uint8_t>& in);
bool FromBase64(const std::string& in, std::vector<uint8_t>& out);

// Rows of a table by short name (the field "Kurzbezeichnung").
std::vector<std::unique_ptr<T_Record>> ByShortName(IWorkSpace& ws, const T_TableDef& def, const T_LStringW& kurzbez, T_Error& err);
T_LStringW ShortNameOf(const T_Record& r);

}  // namespace px_plugin

#define PX_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

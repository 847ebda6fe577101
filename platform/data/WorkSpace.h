#pragma once
#include "platform/runtime/Error.h"
#include "platform/runtime/Values.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Record locks a write job holds; empty for now.
class T_LockList {
public:
    bool IsEmpty() const { return true; }
};

using T_Row = std::vector<T_Value>;

// The current row of a running statement, read column by column in the type the reader wants:
// records fill themselves from it without a value per column in between.
class IRowReader {
public:
    enum Type { Null, Integer, Real, Text, Blob };
    virtual ~IRowReader() = default;
    virtual int Columns() const = 0;
    virtual Type TypeOf(int i) const = 0;
    virtual int64_t Int(int i) const = 0;
    virtual double Float(int i) const = 0;
    virtual std::string_view Utf8(int i) const = 0;
    virtual std::basic_string_view<uint8_t> Bytes(int i) const = 0;
    // The column as Query gives it.
    virtual T_Value Value(int i) const = 0;
    // For reads of many narrow rows, in one call: the columns ints as whole numbers into out and
    // the column text as UTF-8; false where one holds another type (then read the row column by
    // column).
    virtual bool IntsAndText(std::span<const int> ints, int64_t* out, int text, std::string_view& utf8) const {
        for (size_t k = 0; k < ints.size(); ++k) {
            if (TypeOf(ints[k]) != Integer) return false;
            out[k] = Int(ints[k]);
        }
        if (TypeOf(text) != Text) return false;
        utf8 = Utf8(text);
        return true;
    }
};

// The database all use cases share. One transaction at a time.
class IWorkSpace {
public:
    virtual ~IWorkSpace() = default;
    // Fails with "TDI32_TRANSACTION_OPEN" while a transaction is open.
    virtual bool Begin(T_LockList& locks, T_Error& err) = 0;
    // A failed commit adds "TDI32_COMMIT_ERROR", rolls back and returns false; earlier commits stay.
    virtual bool Commit(T_Error& err) = 0;
    virtual void Rollback() = 0;
    virtual bool IsInTransaction() const = 0;

    // Statement primitives for the data layer only (module code never writes SQL). One statement
    // per call; params bind to ?1, ?2, ... in order. Outside a transaction each call autocommits.
    virtual bool Execute(const std::string& sql, const std::vector<T_Value>& params, T_Error& err) = 0;
    // Rows hold INTEGER as int64_t, REAL as double, TEXT as T_LStringW, BLOB as bytes, NULL as monostate.
    virtual bool Query(const std::string& sql, const std::vector<T_Value>& params,
                       std::vector<T_Row>& rows, T_Error& err) = 0;
    // The same, one row at a time: each is handed the row, whose values it may move away. The
    // workspace may stay locked meanwhile, so each must not use it.
    virtual bool QueryEach(const std::string& sql, const std::vector<T_Value>& params,
                           const std::function<void(T_Row&)>& each, T_Error& err) {
        std::vector<T_Row> rows;
        if (!Query(sql, params, rows, err)) return false;
        for (T_Row& r : rows) each(r);
        return true;
    }
    // The same, the row read in place (valid only during the call).
    virtual bool QueryRows(const std::string& sql, const std::vector<T_Value>& params,
                           const std::function<void(const IRowReader&)>& each, T_Error& err);
    virtual int64_t Changes() const = 0;  // rows touched by the last Execute
    // Changes whenever rows may have changed since, by this connection or another; a reader may
    // keep what it read while the number stays the same. Negative: not known, read again.
    virtual int64_t GetDataVersion() { return -1; }
    // Whether the file has the table with that column, names compared as SQL compares them;
    // nullopt: not known this way (ask the schema with a statement).
    virtual std::optional<bool> HasColumn(const std::string& table, const std::string& column) {
        (void)table;
        (void)column;
        return std::nullopt;
    }
    // How often this connection has committed changed rows (a transaction counts once); what
    // was rolled back does not count. Negative: not known.
    virtual int64_t GetCommittedWrites() const { return -1; }
    virtual T_LStringW GetPath() const = 0;
    // Opened for reading only (the file may not be written): every write fails.
    virtual bool IsReadOnly() const { return false; }
    // Waits, where the file is still being checked in the background, until that check has
    // ended. True when writing may go on; false with the reason in err (the check found damage).
    virtual bool AwaitWritable(T_Error& err) {
        (void)err;
        return true;
    }

    // Reads that belong together (a record with what it holds) see one state of the file and
    // take its read lock once; nested, or inside a transaction, they change nothing. A
    // transaction begun or a write made meanwhile ends the shared state first.
    virtual void BeginReading() {}
    virtual void EndReading() {}

    // Reserves count consecutive keys from the database's key sequence and returns the first.
    // A reserved key is never reserved again, by any connection, even when the open transaction
    // is rolled back or its commit fails.
    virtual bool ReserveKeys(int64_t count, int64_t& first, T_Error& err) = 0;
};

// Reads of one scope that belong together (IWorkSpace::BeginReading).
class T_ReadTogether {
public:
    explicit T_ReadTogether(IWorkSpace* ws) : m_ws(ws) {
        if (m_ws) m_ws->BeginReading();
    }
    ~T_ReadTogether() {
        if (m_ws) m_ws->EndReading();
    }
    T_ReadTogether(const T_ReadTogether&) = delete;
    T_ReadTogether& operator=(const T_ReadTogether&) = delete;

private:
    IWorkSpace* m_ws;
};

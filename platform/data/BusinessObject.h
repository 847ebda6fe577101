#pragma once
#include "platform/data/RecordStore.h"

#include <algorithm>
#include <unordered_map>

// A list of business objects as a query returns it (the list owns them): GetAnzahl counts
// them, GetElement gives one by index, null for an index without element.
template <class BO> class IStorableSequenz : public std::vector<std::unique_ptr<BO>> {
public:
    using std::vector<std::unique_ptr<BO>>::vector;
    int GetAnzahl() const { return static_cast<int>(this->size()); }
    BO* GetElement(int index) const {
        return index >= 0 && index < GetAnzahl() ? (*this)[static_cast<size_t>(index)].get() : nullptr;
    }
};
template <class BO> using T_VelmarBOList = IStorableSequenz<BO>;

// What every business object offers whatever its table: the copy machinery and generic
// editors work through it.
class T_VelmarBOBase {
    PX_CLASS_ROOT(T_VelmarBOBase)
public:
    virtual ~T_VelmarBOBase() = default;
    virtual T_Record& GetRecordBase() = 0;
    virtual const T_Record& GetRecordBase() const = 0;
    // A new object with the same field values (and the same key, until SetKid).
    virtual std::unique_ptr<T_VelmarBOBase> CreateObjCopy() const = 0;

    T_ID GetKid() const { return GetRecordBase().GetID(); }
    void SetKid(T_ID id) { GetRecordBase().SetID(id); }
    // Every owner or reference field that holds oldId is pointed at newOwner; returns how many.
    int ReplaceReferences(T_ID oldId, const T_VelmarBOBase& newOwner);
    // Every owner or reference field whose value the map holds is pointed at the mapped key.
    int RemapReferences(const std::unordered_map<T_ID, T_ID>& newKeys);
    // Two texts that name the row for a person (short name and description where it has them).
    void GetDescription(T_LStringW& first, T_LStringW& second) const;
    bool InsertBase(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Insert(ws, GetRecordBase(), err); }
};

// The storable object of the data interface: what copies and generic tools ask of a row.
using IStorable = T_VelmarBOBase;

// A business object of a table known only at run time (generic tools).
class T_VelmarBOGeneric : public T_VelmarBOBase {
    PX_CLASS(T_VelmarBOGeneric)
public:
    explicit T_VelmarBOGeneric(std::unique_ptr<T_Record> rec) : m_rec(std::move(rec)) {}
    T_Record& GetRecordBase() override { return *m_rec; }
    const T_Record& GetRecordBase() const override { return *m_rec; }
    std::unique_ptr<T_VelmarBOBase> CreateObjCopy() const override {
        return std::make_unique<T_VelmarBOGeneric>(std::make_unique<T_Record>(*m_rec));
    }
private:
    std::unique_ptr<T_Record> m_rec;
};

// A business object holds one record of its table R; Self is the generated T_VelmarBO_<Name>.
template <class R, class Self>
class T_VelmarBO : public T_VelmarBOBase {
    PX_CLASS(T_VelmarBO)
public:
    using Record = R;
    T_VelmarBO() = default;
    explicit T_VelmarBO(R rec) : m_rec(std::move(rec)) {}

    const R& GetRecord() const { return m_rec; }
    // The record; the object keeps it, so the copy flag asks for nothing here.
    const R& GetDataObject(bool copy) const {
        (void)copy;
        return m_rec;
    }
    R& Rec() { return m_rec; }
    // A copy of the record to change; SetByDataObject takes a changed one back.
    R GetDataObject() const { return m_rec; }
    void SetByDataObject(const R& rec) { m_rec = rec; }
    T_Record& GetRecordBase() override { return m_rec; }
    const T_Record& GetRecordBase() const override { return m_rec; }
    std::unique_ptr<T_VelmarBOBase> CreateObjCopy() const override { return std::make_unique<Self>(m_rec); }

    bool Insert(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Insert(ws, m_rec, err); }
    bool Update(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Update(ws, m_rec, err); }
    bool Delete(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Delete(ws, m_rec, err); }

    static std::unique_ptr<Self> Load(IWorkSpace& ws, T_ID id, T_Error& err) {
        auto rec = T_RecordStore::LoadAs<R>(ws, id, err);
        return rec ? std::make_unique<Self>(std::move(*rec)) : nullptr;
    }
    // Only the key and the named fields are read; the others keep their type defaults (null when
    // absent or on failure).
    static std::unique_ptr<Self> LoadFields(IWorkSpace& ws, T_ID id, std::vector<std::string> fields, T_Error& err) {
        const T_TableDef& def = R::StaticDef();
        if (def.keyIndex < 0) return nullptr;
        const std::string& key = def.fields[def.keyIndex].name;
        if (std::find(fields.begin(), fields.end(), key) == fields.end()) fields.insert(fields.begin(), key);
        std::unique_ptr<Self> obj;
        if (!T_RecordStore::Fetch(ws, def, {{key, id}}, {}, [&obj]() -> T_Record& { return (obj = std::make_unique<Self>())->Rec(); }, err,
                                  fields))
            return nullptr;
        return obj;
    }
    // With fields, only those are read (lists that show a few columns of a large table).
    static T_VelmarBOList<Self> Select(IWorkSpace& ws, const std::vector<T_FilterOf<R>>& where,
                                       const std::vector<T_OrderOf<R>>& order, T_Error& err,
                                       const std::vector<T_FieldOf<R>>& fields = {}) {
        T_VelmarBOList<Self> out;
        if (!T_RecordStore::Fetch(ws, R::StaticDef(), T_RecordStore::Where(where), T_RecordStore::Order(order),
                                  [&out]() -> T_Record& { return out.emplace_back(std::make_unique<Self>())->Rec(); }, err,
                                  T_RecordStore::Names(fields)))
            out.clear();
        return out;
    }

private:
    R m_rec;
};

#pragma once
#include "platform/data/RecordStore.h"

template <class BO> using T_VelmarBOList = std::vector<std::unique_ptr<BO>>;

// A business object holds one record of its table R; Self is the generated T_VelmarBO_<Name>.
template <class R, class Self>
class T_VelmarBO {
    PX_CLASS_ROOT(T_VelmarBO)
public:
    T_VelmarBO() = default;
    explicit T_VelmarBO(R rec) : m_rec(std::move(rec)) {}
    virtual ~T_VelmarBO() = default;

    const R& GetRecord() const { return m_rec; }
    R& Rec() { return m_rec; }

    bool Insert(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Insert(ws, m_rec, err); }
    bool Update(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Update(ws, m_rec, err); }
    bool Delete(IWorkSpace& ws, T_Error& err) { return T_RecordStore::Delete(ws, m_rec, err); }

    static std::unique_ptr<Self> Load(IWorkSpace& ws, T_ID id, T_Error& err) {
        auto rec = T_RecordStore::LoadAs<R>(ws, id, err);
        return rec ? std::make_unique<Self>(std::move(*rec)) : nullptr;
    }
    static T_VelmarBOList<Self> Select(IWorkSpace& ws, const std::vector<T_Filter>& where,
                                       const std::vector<T_Order>& order, T_Error& err) {
        T_VelmarBOList<Self> out;
        for (auto& rec : T_RecordStore::SelectAs<R>(ws, where, order, err))
            out.push_back(std::make_unique<Self>(std::move(*rec)));
        return out;
    }

private:
    R m_rec;
};

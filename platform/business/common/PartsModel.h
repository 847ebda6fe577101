#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/framework/Model.h"

// A model of one root record R and its parts (each added with m_parts.Add): read by key,
// started empty, read again by the root's key, given back as read on a cancel, deleted with
// everything it owns. What a master-data model adds is its parts, its check and its write.
template <class R> class T_ALU_PartsModel : public T_Model_Basis {
public:
    explicit T_ALU_PartsModel(IWorkSpace* ws) : T_Model_Basis(ws) {}
    R& Satz() { return m_satz.Rec(); }
    const R& Satz() const { return m_satz.Rec(); }
    bool Laden(const T_ID& id) { return m_parts.Load(m_ws, id, m_errors); }
    // A new record: nothing read, nothing changed yet.
    void Neu() {
        m_parts.Clear();
        m_parts.TakeSnapshot();
    }
    bool Loeschen(const T_ID& id, T_Error& err) { return m_parts.Delete(m_ws, id, err); }
    bool ReloadData() override { return !Satz().GetID().IsValid() || Laden(Satz().GetID()); }
    void RefreshData() override { m_parts.Restore(); }

protected:
    // The root and every part in one transaction; also runs inside it (a uniqueness check).
    bool Schreiben(const std::function<bool(IWorkSpace&, T_Error&)>& also = nullptr) {
        return m_parts.Write(m_ws, Satz(), {}, true, m_errors, also);
    }
    T_RootPart<R> m_satz;
    T_ModelParts m_parts{m_satz};
};

#pragma once
#include "platform/business/common/PartsModel.h"
#include "platform/data/Records.h"
#include "platform/data/RecordStore.h"
#include <algorithm>
#include <functional>

// A model of one record of a profile group (created for the group or loaded by key) whose short
// name is unique in the group without regard to case, with the save-as that copies a stored one
// within a group under a new short name. R is the record, BO its object.
template <class R, class BO> class T_ALU_GruppenModel : public T_ALU_PartsModel<R> {
protected:
    using T_Model_Basis::m_errors;
    using T_Model_Basis::m_ws;
    using T_ALU_PartsModel<R>::m_parts;
    using T_ALU_PartsModel<R>::m_satz;
    using T_ALU_PartsModel<R>::Satz;

public:
    using Liste = T_VelmarBOList<BO>;
    explicit T_ALU_GruppenModel(IWorkSpace* ws) : T_ALU_PartsModel<R>(ws) {}
    // Set by the list before the save-as: the group and the record to copy.
    T_ID m_IDProfilgruppe;
    T_ID m_IDQuelle;

    void SetNeuAnlegen(bool neu) { m_neu = neu; }
    bool IstNeuAnlegen() const { return m_neu; }

    // The group's records sorted by short name (one short name: that one only, any case).
    static Liste InGruppe(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {}) {
        T_Error err;
        auto list = BO::Select(ws, {{"Profilgruppe", profilgruppe}}, {}, err);
        if (!kurzbez.empty())
            std::erase_if(list, [&](const auto& bo) { return !bo->GetRecord().GetKurzBez().Trimmed().EqualsNoCase(kurzbez.Trimmed()); });
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->GetRecord().GetKurzBez().Upper() < b->GetRecord().GetKurzBez().Upper(); });
        return list;
    }
    // No other record of the group has the current short name.
    bool IsMyLoadedKeyStillUnique() const {
        if (!m_ws) return false;
        const R& satz = m_satz.Rec();
        for (const auto& bo : InGruppe(*m_ws, satz.GetProfilgruppe(), satz.GetKurzBez().Trimmed()))
            if (bo->GetKid() != satz.GetID()) return false;
        return true;
    }
    // A record of that short name is in the group.
    bool KurzbezVergeben(const T_LStringW& kurzbez, const T_ID& profilgruppe) const {
        return m_ws && !kurzbez.Trimmed().empty() && !InGruppe(*m_ws, profilgruppe, kurzbez).empty();
    }

    // The short name the save-as dialog took is there and free in m_IDProfilgruppe (reasons in
    // the errors).
    bool PruefenKopie() {
        m_errors.Clear();
        if (m_neueKurzbez.Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        else if (KurzbezVergeben(m_neueKurzbez, m_IDProfilgruppe)) m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
        return !m_errors.HasErrors();
    }

    bool ReloadData() override {
        if (m_neu || !Satz().GetID().IsValid()) return true;
        return Neuladen(Satz().GetID());
    }

protected:
    // A new record of the group, not stored; auch sets what else a new one starts with.
    void Anlegen(const T_ID& profilgruppe, const std::function<void()>& auch = nullptr) {
        m_parts.Clear();
        Satz().SetProfilgruppe(profilgruppe);
        if (auch) auch();
        m_parts.TakeSnapshot();
    }
    bool LadeSatz(const T_ID& id) {
        m_errors.Clear();
        return id.IsValid() && m_parts.Load(m_ws, id, m_errors);
    }
    // How the model reads its record again; a model keeping more than its parts reads that too.
    virtual bool Neuladen(const T_ID& id) { return LadeSatz(id); }
    // The short name is there and no other record of the group has it (reasons in the errors).
    bool KurzbezFrei() {
        if (Satz().GetKurzBez().Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        else if (!IsMyLoadedKeyStillUnique()) m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
        return !m_errors.HasErrors();
    }
    // The new record with its parts; the model then holds a stored one.
    bool Einfuegen() {
        if (!m_parts.Insert(m_ws, Satz(), m_errors)) return false;
        m_neu = false;
        return true;
    }
    // Copies m_IDQuelle with what it owns within m_IDProfilgruppe (its own group without one)
    // under the new short name.
    bool KopieUnter(const T_LStringW& neu) {
        m_errors.Clear();
        if (!m_ws) return false;
        if (neu.Trimmed().empty()) {
            m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
            return false;
        }
        auto quelle = T_RecordStore::LoadAs<R>(*m_ws, m_IDQuelle, m_errors);
        if (!quelle) {
            if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        const T_ID gruppe = m_IDProfilgruppe.IsValid() ? m_IDProfilgruppe : quelle->GetProfilgruppe();
        if (KurzbezVergeben(neu, gruppe)) {
            m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
            return false;
        }
        const T_TableDef& def = R::StaticDef();
        const int feld = def.Resolve("KurzBez"), gr = def.Resolve("Profilgruppe");
        const T_ID quellID = m_IDQuelle;
        T_ID kopie;
        return m_parts.CopyStored(m_ws, def, quellID,
                                  [&](T_Record& r) {
                                      if (&r.Def() != &def || r.GetID() != quellID) return;
                                      r.Set(feld, T_Value(neu.Trimmed()));
                                      r.Set(gr, T_Value(gruppe));
                                  },
                                  kopie, m_errors);
    }

    bool m_neu = false;
    // What a save-as dialog typed; its page binds the final class's accessors.
    T_LStringW m_neueKurzbez;
};

#include "platform/business/prices/Preise.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include <algorithm>

namespace ALU_Preise {

bool Schreiben(IWorkSpace* ws, T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& fn) {
    return ws && ALU_CheckWriteAccess(err) && ALU_InTransaction(*ws, err, fn);
}

namespace {
template <class List, class Name> void NachName(List& list, const T_LStringW& kurzbez, Name name) {
    if (!kurzbez.empty())
        std::erase_if(list, [&](const auto& bo) { return !name(*bo).EqualsNoCase(kurzbez.Trimmed()); });
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return name(*a).Upper() < name(*b).Upper(); });
}

// Deletes the row with what it owns unless a row of one of the given tables refers to it.
bool LoescheUnbenutzt(IWorkSpace* ws, const T_TableDef& def, const T_ID& id,
                      const std::vector<std::pair<const T_TableDef*, const char*>>& nutzer, const wchar_t* verwendetKey,
                      T_Error& err) {
    return Schreiben(ws, err, [&](IWorkSpace& w, T_Error& e) {
        for (const auto& [tabelle, feld] : nutzer) {
            int64_t n = 0;
            if (!T_RecordStore::Count(w, *tabelle, {{feld, id}}, n, e)) return false;
            if (n > 0) {
                e.AddTailErrKey(verwendetKey);
                return false;
            }
        }
        T_RecordList rows;
        return ALU_CollectWithOwned(w, def, {id}, rows, e) && ALU_DeleteRows(w, rows, e);
    });
}
}  // namespace

T_VelmarBO_PreisgruppenListe Preisgruppen(IWorkSpace& ws, const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez) {
    T_Error err;
    auto list = T_VelmarBO_Preisgruppe::Select(ws, {{"Hersteller", hersteller}, {"Farbkz", farbkz}}, {}, err);
    NachName(list, kurzbez, [](const T_VelmarBO_Preisgruppe& b) { return b.GetRecord().GetKurzbezeichnung(); });
    return list;
}

bool LoeschePreisgruppe(IWorkSpace* ws, const T_ID& id, T_Error& err) {
    using K = T_Velmar_Komponentenpreisgruppe;
    const T_TableDef& k = K::StaticDef();
    const T_TableDef& a = T_Velmar_KomponentenPreisgruppenAussen::StaticDef();
    return LoescheUnbenutzt(ws, T_Velmar_Preisgruppe::StaticDef(), id,
                            {{&k, "PreisgruppeEinfarbigProfil"}, {&k, "PreisgruppeEinfarbigProfilPF"},
                             {&k, "PreisgruppeEinfarbigOberfl"}, {&k, "PreisgruppeEinfarbigOberflPF"},
                             {&k, "PreisgruppeZweifarbigProfil"}, {&k, "PreisgruppeZweifarbigProfilPF"},
                             {&k, "PreisgruppeZweifarbigOberfl"}, {&k, "PreisgruppeZweifarbigOberflPF"},
                             {&a, "Preisgruppe1"}, {&a, "Preisgruppe2"}},
                            L"ALU_MSG_PREISGRUPPE_VERWENDET", err);
}

T_VelmarBO_RabattgruppenListe Rabattgruppen(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    T_Error err;
    auto list = T_VelmarBO_Rabattgruppen::Select(ws, {{"Profilgruppe", profilgruppe}}, {}, err);
    NachName(list, kurzbez, [](const T_VelmarBO_Rabattgruppen& b) { return b.GetRecord().GetKurzBez(); });
    return list;
}

bool LoescheRabattgruppe(IWorkSpace* ws, const T_ID& id, T_Error& err) {
    return LoescheUnbenutzt(ws, T_Velmar_Rabattgruppen::StaticDef(), id,
                            {{&T_Velmar_ProfPreisgruppen::StaticDef(), "Rabattgruppe"}}, L"ALU_MSG_RABATTGRUPPE_VERWENDET",
                            err);
}

}  // namespace ALU_Preise

// ---- price-group model

using Model = T_Pac_Model_ALU_Preisgruppen_bearbeiten;

void Model::SetEmpty() {
    m_rec = T_Velmar_Preisgruppe();
    m_geladen = m_rec;
    m_angefragt.clear();
    m_org.clear();
    m_neu = true;
}

bool Model::GetPreisgruppe(const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez) {
    if (!m_ws) return false;
    auto list = ALU_Preise::Preisgruppen(*m_ws, hersteller, farbkz, kurzbez);
    if (list.size() != 1) return false;
    m_rec = list.front()->GetRecord();
    m_geladen = m_rec;
    return true;
}

void Model::UpdateModelPreisgruppe(const T_VelmarBO_Preisgruppen& bo) {
    m_rec.SetKurzbezeichnung(bo.GetRecord().GetKurzbezeichnung());
    m_rec.SetBezeichnung(bo.GetRecord().GetBezeichnung());
}

bool Model::PreisgruppeVorhanden() { return PreisGruppeVorhanden(m_rec.GetHersteller(), m_rec.GetFarbkz(), GetKurzBez()); }

bool Model::PreisGruppeVorhanden(const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez) {
    return m_ws && !kurzbez.Trimmed().empty() && !ALU_Preise::Preisgruppen(*m_ws, hersteller, farbkz, kurzbez).empty();
}

bool Model::AnlegenPreisgruppe(T_Error& err) {
    if (KurzBezeichnungFehlt()) {
        err.AddTailErrKey(L"TST_Preisgruppefehlt");
        return false;
    }
    T_Velmar_Preisgruppe neu = m_rec;
    neu.SetID(T_ID());
    bool ok = ALU_Preise::Schreiben(m_ws, err, [&](IWorkSpace& ws, T_Error& e) {
        if (PreisgruppeVorhanden()) {
            e.AddTailErrKey(L"TST_PreisgruppeSchonvorhanden");
            return false;
        }
        return T_RecordStore::Insert(ws, neu, e);
    });
    if (ok) m_rec = m_geladen = neu;
    return ok;
}

bool Model::UpdatePreisgruppe(T_Error& err) {
    if (!m_rec.GetID().IsValid()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    bool ok = ALU_Preise::Schreiben(m_ws, err, [&](IWorkSpace& ws, T_Error& e) {
        for (const auto& bo : ALU_Preise::Preisgruppen(ws, m_rec.GetHersteller(), m_rec.GetFarbkz(), GetKurzBez()))
            if (bo->GetKid() != m_rec.GetID()) {
                e.AddTailErrKey(L"TST_PreisgruppeSchonvorhanden");
                return false;
            }
        return T_RecordStore::Update(ws, m_rec, e);
    });
    if (ok) m_geladen = m_rec;
    return ok;
}

bool Model::PreisgruppeSaveAs(const T_ID& hersteller, int farbkz, const T_LStringW& quelle, const T_LStringW& neu) {
    m_errors.Clear();
    if (!m_ws) return false;
    auto source = ALU_Preise::Preisgruppen(*m_ws, hersteller, farbkz, quelle);
    if (source.size() != 1) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        ShowErrors();
        return false;
    }
    T_ID quellId = source.front()->GetKid();
    bool ok = ALU_Preise::Schreiben(m_ws, m_errors, [&](IWorkSpace& ws, T_Error& e) {
        if (!ALU_Preise::Preisgruppen(ws, hersteller, farbkz, neu).empty()) {
            e.AddTailErrKey(L"TST_PreisgruppeSchonvorhanden");
            return false;
        }
        T_RecordList rows;
        if (!ALU_CollectWithOwned(ws, T_Velmar_Preisgruppe::StaticDef(), {quellId}, rows, e)) return false;
        const T_TableDef& def = T_Velmar_Preisgruppe::StaticDef();
        for (auto& r : rows)
            if (&r->Def() == &def && r->GetID() == quellId) r->Set(def.Resolve("Kurzbezeichnung"), T_Value(neu));
        return ALU_InsertAsCopies(ws, rows, e);
    });
    if (!ok) ShowErrors();
    return ok;
}

bool Model::ReloadData() {
    if (m_ws && m_geladen.GetID().IsValid()) {
        T_Error err;
        if (auto rec = T_RecordStore::LoadAs<T_Velmar_Preisgruppe>(*m_ws, m_geladen.GetID(), err)) m_geladen = *rec;
    }
    m_rec = m_geladen;
    return true;
}

void Model::RefreshData() { m_rec = m_geladen; }

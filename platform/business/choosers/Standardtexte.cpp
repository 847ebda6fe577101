#include "platform/business/common/WriteAccess.h"
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/UserSettings.h"
#include <set>

namespace {
// How one text table maps onto T_ALU_TextZeile.
template <class R> struct T_TextTable {
    std::vector<T_Filter> where;                              // the rows the page shows
    T_LStringW (*key)(const R&);
    T_LStringW (*text)(const R&);
    void (*fill)(R&, const T_ALU_TextZeile&);                 // key and text into a record
    std::function<void(R&)> owner;                            // profile group (and kind) of a new row
};

template <class R> T_ALU_TextZeilen Load(IWorkSpace* ws, const T_TextTable<R>& t) {
    T_ALU_TextZeilen out;
    if (!ws) return out;
    T_Error err;
    for (auto& rec : T_RecordStore::SelectAs<R>(*ws, t.where, {}, err))
        out.push_back({rec->GetID(), t.key(*rec), t.text(*rec)});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        long long x = 0, y = 0;
        if (a.schluessel.ToInt(x) && b.schluessel.ToInt(y)) return x < y;
        return a.schluessel < b.schluessel;
    });
    return out;
}

template <class R> bool Save(IWorkSpace* ws, const T_TextTable<R>& t, const T_ALU_TextZeilen& rows, T_Error& err) {
    std::set<T_LStringW> keys;
    for (const auto& r : rows) {
        T_LStringW k = r.schluessel.Trimmed();
        if (k.empty()) {
            if (!r.text.Trimmed().empty()) {
                err.AddTailErrKey(L"TST_STDTEXT_SCHLUESSEL_FEHLT", r.text);
                return false;
            }
            continue;
        }
        if (!keys.insert(k.Upper()).second) {
            err.AddTailErrKey(L"TST_STDTEXT_DOPPELT", k);
            return false;
        }
    }
    // Keys must stay unique with the rows the page did not give too.
    std::set<T_ID> given;
    for (const auto& r : rows)
        if (r.id.IsValid()) given.insert(r.id);
    for (const auto& stored : Load(ws, t))
        if (!given.count(stored.id) && keys.count(stored.schluessel.Trimmed().Upper())) {
            err.AddTailErrKey(L"TST_STDTEXT_DOPPELT", stored.schluessel);
            return false;
        }
    T_LockList locks;
    if (!ws->Begin(locks, err)) return false;
    bool ok = true;
    for (const auto& r : rows) {
        T_ALU_TextZeile row{r.id, r.schluessel.Trimmed(), r.text};
        bool empty = row.schluessel.empty() && row.text.Trimmed().empty();
        if (row.id.IsValid()) {
            auto rec = T_RecordStore::LoadAs<R>(*ws, row.id, err);
            if (!rec) { ok = false; break; }
            if (empty) ok = T_RecordStore::Delete(*ws, *rec, err);
            else if (t.key(*rec) != row.schluessel || t.text(*rec) != row.text) {
                t.fill(*rec, row);
                ok = T_RecordStore::Update(*ws, *rec, err);
            }
        } else if (!empty) {
            R rec;
            t.owner(rec);
            t.fill(rec, row);
            ok = T_RecordStore::Insert(*ws, rec, err);
        }
        if (!ok) break;
    }
    if (!ok) {
        ws->Rollback();
        return false;
    }
    return ws->Commit(err);
}

T_TextTable<T_Velmar_TexteDichtRahmenFlg> DichtTable(const T_ID& group, const T_LStringW& art) {
    return {{{"Profilgruppe", group}, {"Art", art}},
            [](const T_Velmar_TexteDichtRahmenFlg& r) { return T_LStringW::Number(static_cast<long long>(r.GetPosition())); },
            [](const T_Velmar_TexteDichtRahmenFlg& r) { return r.GetText(); },
            [](T_Velmar_TexteDichtRahmenFlg& r, const T_ALU_TextZeile& z) {
                long long pos = 0;
                z.schluessel.ToInt(pos);
                r.SetPosition(static_cast<int32_t>(pos));
                r.SetText(z.text);
            },
            [group, art](T_Velmar_TexteDichtRahmenFlg& r) { r.SetProfilgruppe(group); r.SetArt(art); }};
}

template <class R> T_TextTable<R> KeyedTable(const T_ID& group) {
    return {{{"Profilgruppe", group}},
            [](const R& r) { return r.GetBezugkennung(); },
            [](const R& r) { return r.GetBezeichnung(); },
            [](R& r, const T_ALU_TextZeile& z) { r.SetBezugkennung(z.schluessel); r.SetBezeichnung(z.text); },
            [group](R& r) { r.SetProfilgruppe(group); }};
}

T_TextTable<T_Velmar_TextVerglasungskennung> KennungTable(const T_ID& group) {
    return {{{"Profilgruppe", group}},
            [](const T_Velmar_TextVerglasungskennung& r) { return r.GetKennung(); },
            [](const T_Velmar_TextVerglasungskennung& r) { return r.GetText(); },
            [](T_Velmar_TextVerglasungskennung& r, const T_ALU_TextZeile& z) { r.SetKennung(z.schluessel); r.SetText(z.text); },
            [group](T_Velmar_TextVerglasungskennung& r) { r.SetProfilgruppe(group); }};
}
}  // namespace

T_ID T_Pac_Model_ALU_TextTabelle::GetAktiveProfilgruppe() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc || uc->GibAktiveProfilgruppe().empty()) return {};
    return uc->GibIDAktiveProfilgruppe();
}

bool T_Pac_Model_ALU_TextTabelle::MayWrite(const T_ID& group, T_Error& err) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    if (group.IsNull()) {
        err.AddTailErrKey(L"TST_STDTEXT_KEINE_PROFILGRUPPE");
        return false;
    }
    return true;
}

T_ALU_TextZeilen T_Pac_Model_ALU_TexteDichtRahmenFlg::GetTexteDichtRahmenFlg(const T_ID& group, const T_LStringW& art) {
    if (group.IsNull()) return {};
    return Load(m_ws, DichtTable(group, art));
}

bool T_Pac_Model_ALU_TexteDichtRahmenFlg::SpeichereTexteDichtRahmenFlg(const T_ID& group, const T_LStringW& art,
                                                                     const T_ALU_TextZeilen& rows, T_Error& err) {
    if (!MayWrite(group, err)) return false;
    T_ALU_TextZeilen normalised = rows;
    for (auto& r : normalised) {
        long long pos = 0;
        T_LStringW k = r.schluessel.Trimmed();
        if (k.empty()) continue;
        if (!k.ToInt(pos) || pos < 1 || pos > 999) {
            err.AddTailErrKey(L"TST_STDTEXT_POSITION_UNGUELTIG", k);
            return false;
        }
        r.schluessel = T_LStringW::Number(pos);  // "07" and "7" are one position
    }
    return Save(m_ws, DichtTable(group, art), normalised, err);
}

T_ALU_TextZeilen T_Pac_Model_ALU_EckVbHauptprofil::GibEckVbHauptprofil(const T_ID& group) {
    if (group.IsNull()) return {};
    return Load(m_ws, KeyedTable<T_Velmar_TexteEckVbHauptprofil>(group));
}

bool T_Pac_Model_ALU_EckVbHauptprofil::SpeichereEckVbHauptprofil(const T_ID& group, const T_ALU_TextZeilen& rows, T_Error& err) {
    return MayWrite(group, err) && Save(m_ws, KeyedTable<T_Velmar_TexteEckVbHauptprofil>(group), rows, err);
}

T_ALU_TextZeilen T_Pac_Model_ALU_EckVbGlasleistenDichtungen::GibEckVbGlasleistenDichtungen(const T_ID& group) {
    if (group.IsNull()) return {};
    return Load(m_ws, KeyedTable<T_Velmar_TexteEckVbGlasleistenDichtungen>(group));
}

bool T_Pac_Model_ALU_EckVbGlasleistenDichtungen::SpeichereEckVbGlasleistenDichtungen(const T_ID& group, const T_ALU_TextZeilen& rows,
                                                                                     T_Error& err) {
    return MayWrite(group, err) && Save(m_ws, KeyedTable<T_Velmar_TexteEckVbGlasleistenDichtungen>(group), rows, err);
}

T_ALU_TextZeilen T_Pac_Model_ALU_TextVerglasungskennung::GetTextVerglasungskennung(const T_ID& group) {
    if (group.IsNull()) return {};
    return Load(m_ws, KennungTable(group));
}

bool T_Pac_Model_ALU_TextVerglasungskennung::SpeichereTextVerglasungskennung(const T_ID& group, const T_ALU_TextZeilen& rows,
                                                                           T_Error& err) {
    return MayWrite(group, err) && Save(m_ws, KennungTable(group), rows, err);
}

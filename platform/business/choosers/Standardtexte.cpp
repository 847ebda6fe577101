/*
 * Loads and saves the text tables of a profile group along two routes. The row route treats a
 * table as a list of keys and texts: a T_TextTable maps records to rows, Load reads and sorts
 * them, Save checks the keys and stores the result in one transaction. The position route keeps
 * ten records in the model, which have to be loaded first, are changed in memory by the
 * UpdateModel methods and are written by the Update methods. Loading serves both routes at once,
 * and writing on either passes MayWrite first.
 */
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Formats.h"
#include "platform/settings/UserSettings.h"
#include <set>

namespace {
// How one text table maps onto T_ALU_TextZeile: the profile group's rows (of one kind, where
// the table holds several) as a child part of the group.
template <class R> struct T_TextTable {
    std::vector<T_FilterOf<R>> only;  // the kind of text
    T_LStringW (*key)(const R&);
    T_LStringW (*text)(const R&);
    void (*fill)(R&, const T_ALU_TextZeile&);  // key and text into a record
    T_ChildPart<R> Part() const { return T_ChildPart<R>(R::F_Profilgruppe, std::nullopt, 0, only); }
};

// Each row carries its record's id along, by which Save later tells a stored row from a new one.
template <class R> T_ALU_TextZeilen Zeilen(const T_TextTable<R>& t, T_ChildPart<R>& part) {
    T_ALU_TextZeilen out;
    for (int i = 0; i < part.Count(); ++i) out.push_back({part.At(i)->GetID(), t.key(*part.At(i)), t.text(*part.At(i))});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        long long x = 0, y = 0;
        // Two keys that both read as numbers compare by value, so 2 comes before 10, where text
        // order would put 10 first.
        if (a.schluessel.ToInt(x) && b.schluessel.ToInt(y)) return x < y;
        return a.schluessel < b.schluessel;
    });
    return out;
}

template <class R> T_ALU_TextZeilen Load(IWorkSpace* ws, const T_TextTable<R>& t, const T_ID& group) {
    if (!ws) return {};
    T_Error err;
    T_ChildPart<R> part = t.Part();
    part.Load(*ws, group, err);
    return Zeilen(t, part);
}

// All checks and changes work on a part in memory; the database is written only by the Store at
// the end, so a refused row leaves the table as it was.
template <class R> bool Save(IWorkSpace* ws, const T_TextTable<R>& t, const T_ID& group, const T_ALU_TextZeilen& rows, T_Error& err) {
    std::set<T_LStringW> keys;
    for (const auto& r : rows) {
        T_LStringW k = r.schluessel.Trimmed();
        if (k.empty()) {
            // A text without a key is refused. A row blank in both passes here and is handled
            // below: deleted when it has an id, ignored when it is new.
            if (!r.text.Trimmed().empty()) {
                err.AddTailErrKey(L"TST_STDTEXT_SCHLUESSEL_FEHLT", r.text);
                return false;
            }
            continue;
        }
        // Keys are compared trimmed and in upper case, so "a1" and " A1 " count as one key and the
        // second is refused.
        if (!keys.insert(k.Upper()).second) {
            err.AddTailErrKey(L"TST_STDTEXT_DOPPELT", k);
            return false;
        }
    }
    T_ChildPart<R> part = t.Part();
    if (!part.Load(*ws, group, err)) return false;
    // Keys must stay unique with the rows the page did not give too.
    std::set<T_ID> given;
    for (const auto& r : rows)
        if (r.id.IsValid()) given.insert(r.id);
    // Only stored rows that were not given are compared. A given row may thus change its key, or
    // be emptied and leave its key to another given row.
    for (const auto& stored : Zeilen(t, part))
        if (!given.count(stored.id) && keys.count(stored.schluessel.Trimmed().Upper())) {
            err.AddTailErrKey(L"TST_STDTEXT_DOPPELT", stored.schluessel);
            return false;
        }
    // The given rows change the stored ones; a row emptied of key and text goes.
    for (const auto& r : rows) {
        // The key is stored trimmed, the text as it was given; blanks around the text matter only
        // for deciding whether the row is empty.
        T_ALU_TextZeile row{r.id, r.schluessel.Trimmed(), r.text};
        bool empty = row.schluessel.empty() && row.text.Trimmed().empty();
        if (row.id.IsValid()) {
            int i = part.IndexOf(row.id);
            // The id is looked up among the rows of this group and kind, so one that is gone or
            // belongs elsewhere ends the save.
            if (i < 0) {
                err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                return false;
            }
            if (empty) part.Delete(i);
            else t.fill(*part.At(i), row);
        } else if (!empty) {
            t.fill(part.Add(), row);
        }
    }
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) { return part.Store(w, group, e); });
}

// The kind filter limits reading, and with it the duplicate check, to one kind: position 3 may
// exist for both "R" and "F".
T_TextTable<T_Velmar_TexteDichtRahmenFlg> DichtTable(const T_LStringW& art) {
    return {{{"Art", art}},
            [](const T_Velmar_TexteDichtRahmenFlg& r) { return T_LStringW::Number(static_cast<long long>(r.GetPosition())); },
            [](const T_Velmar_TexteDichtRahmenFlg& r) { return r.GetText(); },
            [](T_Velmar_TexteDichtRahmenFlg& r, const T_ALU_TextZeile& z) {
                long long pos = 0;
                // The result needs no check: saving has already reduced the key to a number from 1
                // to 999.
                z.schluessel.ToInt(pos);
                r.SetPosition(static_cast<int32_t>(pos));
                r.SetText(z.text);
            }};
}

// This table has no kinds, so keys are unique across the whole group. Filling changes identifier
// and text but leaves the number, by which glazing rows refer to the record.
T_TextTable<T_Velmar_TextVerglasungskennung> KennungTable() {
    return {{},
            [](const T_Velmar_TextVerglasungskennung& r) { return r.GetKennung(); },
            [](const T_Velmar_TextVerglasungskennung& r) { return r.GetText(); },
            [](T_Velmar_TextVerglasungskennung& r, const T_ALU_TextZeile& z) { r.SetKennung(z.schluessel); r.SetText(z.text); }};
}
}  // namespace

T_ID T_Pac_Model_ALU_TextTabelle::GetAktiveProfilgruppe() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc || uc->GibAktiveProfilgruppe().empty()) return {};
    return uc->GibIDAktiveProfilgruppe();
}

// After true the workspace exists and the group is not null; the callers dereference the workspace
// relying on that.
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
    using T = T_Velmar_TexteDichtRahmenFlg;
    Art& a = m_arten[art];
    a = Art();
    a.gruppe = group;
    m_zuletzt = art;
    // Each position is prepared with group, kind and number, so one without a stored row can be
    // inserted later as it stands.
    for (int i = 0; i < kPositionen; ++i) {
        a.pos[i].SetProfilgruppe(group);
        a.pos[i].SetArt(art);
        a.pos[i].SetPosition(i);
    }
    if (group.IsNull() || !m_ws) return {};
    T_Error err;
    // Sorted by position and then id, the first row of a position wins. A second one, or a row at
    // position 12, appears only in the returned list.
    for (auto& r : T_RecordStore::SelectAs<T>(*m_ws, {{T::F_Profilgruppe, group}, {T::F_Art, art}}, {{T::F_Position}, {T::F_ID}}, err))
        if (r->GetPosition() >= 0 && r->GetPosition() < kPositionen && a.pos[r->GetPosition()].GetID().IsNull()) a.pos[r->GetPosition()] = *r;
    return Load(m_ws, DichtTable(art), group);
}

// Answers for the kind loaded last; before any load, or outside 0 to 9, the text is empty.
T_LStringW T_Pac_Model_ALU_TexteDichtRahmenFlg::GetTexteDichtungen(int pos) const {
    auto it = m_arten.find(m_zuletzt);
    return it != m_arten.end() && pos >= 0 && pos < kPositionen ? it->second.pos[pos].GetText() : T_LStringW();
}

int T_Pac_Model_ALU_TexteDichtRahmenFlg::GetZuordnungIndex(int pos) const {
    auto it = m_arten.find(m_zuletzt);
    return it != m_arten.end() && pos >= 0 && pos < kPositionen ? it->second.pos[pos].GetZuordnung() : 0;
}

void T_Pac_Model_ALU_TexteDichtRahmenFlg::GetTexteZuordnung(T_ListItemList& out) const {
    out.clear();
    for (int i = 0; i < 3; ++i) {
        T_ListItem item({T_TSTFormatFactory::GibTextfuerZuordnung(i)});
        item.SetIndex(i);
        out.push_back(std::move(item));
    }
}

void T_Pac_Model_ALU_TexteDichtRahmenFlg::UpdateModelTexteDichtRahmenFlg(const T_Velmar_TextDichtungenRahmenFluegel& rec, int pos,
                                                                       const T_LStringW& art) {
    // A kind that was never loaded is ignored. Only text and assignment are taken over, so the
    // held record keeps its id, group and position.
    auto it = m_arten.find(art);
    if (it == m_arten.end() || pos < 0 || pos >= kPositionen) return;
    it->second.pos[pos].SetText(rec.GetBezeichnung());
    it->second.pos[pos].SetZuordnung(rec.GetZuordnung());
}

bool T_Pac_Model_ALU_TexteDichtRahmenFlg::UpdateTexteDichtRahmenFlg(T_Error& err, const T_LStringW& art) {
    auto it = m_arten.find(art);
    // A kind that was never loaded yields a null group, which MayWrite refuses; only therefore may
    // the iterator be dereferenced below.
    const T_ID group = it != m_arten.end() ? it->second.gruppe : T_ID();
    if (!MayWrite(group, err)) return false;
    // The transaction works on a copy, which replaces the held positions only on success.
    Art neu = it->second;
    const bool ok = ALU_InTransaction(*m_ws, err, [&neu](IWorkSpace& w, T_Error& e) {
        for (auto& p : neu.pos) {
            if (p.GetID().IsNull() && p.GetText().empty() && p.GetZuordnung() == 0) continue;
            // Only a position that differs from its stored row is written.
            if (!ALU_Parts::Upsert(w, p, e)) return false;
        }
        return true;
    });
    if (ok) it->second = neu;
    return ok;
}

bool T_Pac_Model_ALU_TexteDichtRahmenFlg::SpeichereTexteDichtRahmenFlg(const T_ID& group, const T_LStringW& art,
                                                                     const T_ALU_TextZeilen& rows, T_Error& err) {
    if (!MayWrite(group, err)) return false;
    T_ALU_TextZeilen normalised = rows;
    for (auto& r : normalised) {
        long long pos = 0;
        T_LStringW k = r.schluessel.Trimmed();
        // Rows without a key go on unchanged, as Save decides whether they are a deletion or an
        // error.
        if (k.empty()) continue;
        if (!k.ToInt(pos) || pos < 1 || pos > 999) {
            err.AddTailErrKey(L"TST_STDTEXT_POSITION_UNGUELTIG", k);
            return false;
        }
        r.schluessel = T_LStringW::Number(pos);  // "07" and "7" are one position
    }
    return Save(m_ws, DichtTable(art), group, normalised, err);
}

T_ALU_TextZeilen T_Pac_Model_ALU_TextVerglasungskennung::GetTextVerglasungskennung(const T_ID& group) {
    using T = T_Velmar_TextVerglasungskennung;
    // Remembered for UpdateTextVerglasungskennung, which takes no group of its own.
    m_geladen = group;
    for (int i = 0; i < kPositionen; ++i) {
        m_pos[i] = T();
        m_pos[i].SetProfilgruppe(group);
        m_pos[i].SetNummer(i + 1);
        m_pos[i].SetKennung(T_LStringW::Number(static_cast<long long>(i + 1)));
    }
    if (group.IsNull() || !m_ws) return {};
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T>(*m_ws, {{T::F_Profilgruppe, group}}, {{T::F_Nummer}, {T::F_ID}}, err);
    // Collects rows numbered outside 1 to 10 and rows whose number is already taken. Only the
    // former get a free position below; the latter appear just in the returned list.
    std::vector<const T*> ohne;
    for (auto& r : rows) {
        const int n = r->GetNummer();
        if (n >= 1 && n <= kPositionen && m_pos[n - 1].GetID().IsNull()) m_pos[n - 1] = *r;
        else ohne.push_back(r.get());
    }
    // A row without a number of its own takes a free position; saving gives it that number.
    for (const T* r : ohne)
        for (int i = 0; i < kPositionen; ++i)
            if (m_pos[i].GetID().IsNull() && (r->GetNummer() < 1 || r->GetNummer() > kPositionen)) {
                // The position's default identifier is kept for a row that has none: a row
                // numbered 0 landing on index 2 gets number 3 and, if its own is blank, identifier
                // "3".
                T_LStringW kennung = m_pos[i].GetKennung();
                m_pos[i] = *r;
                m_pos[i].SetNummer(i + 1);
                if (m_pos[i].GetKennung().Trimmed().empty()) m_pos[i].SetKennung(kennung);
                break;
            }
    return Load(m_ws, KennungTable(), group);
}

T_LStringW T_Pac_Model_ALU_TextVerglasungskennung::GetBezeichnungVerglasungskennung(int pos) const {
    return pos >= 0 && pos < kPositionen ? m_pos[pos].GetText() : T_LStringW();
}

void T_Pac_Model_ALU_TextVerglasungskennung::UpdateModelTextVerglasungskennung(const T_Velmar_TextVerglasungskennung& rec, int pos) {
    // Only the text is taken; number and identifier stay those of the position.
    if (pos >= 0 && pos < kPositionen) m_pos[pos].SetText(rec.GetText());
}

bool T_Pac_Model_ALU_TextVerglasungskennung::UpdateTextVerglasungskennung(T_Error& err) {
    if (!MayWrite(m_geladen, err)) return false;
    // As with the seal texts, a copy is written, so a failed transaction leaves the held positions
    // unchanged.
    auto neu = m_pos;
    const bool ok = ALU_InTransaction(*m_ws, err, [&neu](IWorkSpace& w, T_Error& e) {
        for (auto& p : neu) {
            // A position never stored stays so until it gets a text; a stored one keeps its row
            // (glazing rows name it), an emptied text included.
            if (p.GetID().IsNull() && p.GetText().Trimmed().empty()) continue;
            if (!ALU_Parts::Upsert(w, p, e)) return false;
        }
        return true;
    });
    if (ok) m_pos = neu;
    return ok;
}

bool T_Pac_Model_ALU_TextVerglasungskennung::SpeichereTextVerglasungskennung(const T_ID& group, const T_ALU_TextZeilen& rows,
                                                                           T_Error& err) {
    // Keys are free text here and go to Save without the number check of the seal positions.
    return MayWrite(group, err) && Save(m_ws, KennungTable(), group, rows, err);
}

std::unique_ptr<T_Velmar_TextVerglasungskennung> T_Uc_ALU_TextVerglasungskennung::GetTextVerglasungskennungByID(const T_ID& id) const {
    if (!GetWorkSpace() || !id.IsValid()) return nullptr;
    T_Error egal;
    // Reads the stored record, not the positions a model holds, so unsaved changes do not show.
    return T_RecordStore::LoadAs<T_Velmar_TextVerglasungskennung>(*GetWorkSpace(), id, egal);
}

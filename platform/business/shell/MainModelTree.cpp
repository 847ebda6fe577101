// The main model's content for the selection tree: its lists, pictures, lookups and deletions.
#include "platform/widgets/Modal.h"
#include "platform/business/shell/MainModel.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RowRead.h"
#include "platform/data/TableDef.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The lists come by key and are ordered here: a query ordered by short name needs SQLite's
// sorter, which costs more than the rows themselves for the many small lists of a tree.
template <class BO> void SortByShortName(T_VelmarBOList<BO>& list) {
    using R = std::remove_cvref_t<decltype(std::declval<BO>().GetRecord())>;
    // The names by reference: the getter hands out copies.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        int c = a->GetRecord().template GetAs<T_LStringW>(R::F_Kurzbezeichnung)
                    .compare(b->GetRecord().template GetAs<T_LStringW>(R::F_Kurzbezeichnung));
        return c != 0 ? c < 0 : a->GetKid() < b->GetKid();
    });
}
template <class BO> T_VelmarBOList<BO> ByShortName(T_VelmarBOList<BO> list) {
    SortByShortName(list);
    return list;
}

// A read the database refused (a damaged page, an I/O error) is told to the user: a tree or a
// lookup that silently misses rows would look complete.
void MeldeLesefehler(const T_Error& err) {
    if (err.HasErrors()) ReportErrors(err);
}

bool IstLesefehler(const T_Error& err) {
    for (const wchar_t* key : {L"TDI32_WERT_AUSSER_BEREICH", L"TDI32_WERT_FALSCHER_TYP", L"TDI32_TEXT_UNGUELTIG"})
        if (err.ContainsKey(key)) return true;
    return false;
}

// The rows of the table that match where, in key order, each handed to place once it is filled.
// A row whose stored values do not fit their fields (another program wrote them) is left out and
// named in skipped, and the rows after it are still read: the tree misses only what it says it
// misses. Any other refusal of the database ends the read (false, err).
template <class BO> bool ReadAll(IWorkSpace& ws, T_VelmarBOList<BO>& spare, const std::function<void(std::unique_ptr<BO>)>& place,
                                 T_Error& err, T_Error& skipped, const std::vector<T_Filter>& where = {}) {
    using R = std::remove_cvref_t<decltype(std::declval<BO>().GetRecord())>;
    const T_TableDef& def = R::StaticDef();
    const std::string key = def.fields[def.keyIndex].name;
    std::optional<T_ID> after;
    for (;;) {
        std::vector<T_Filter> from = where;
        if (after) from.push_back({key, T_Value(*after), T_Filter::Gt});
        std::unique_ptr<BO> filled;
        std::optional<T_ID> placed = after;
        T_Error e;
        const bool ok = T_RecordStore::Fetch(ws, def, from, {}, [&]() -> T_Record& {
            if (filled) {
                placed = filled->GetKid();
                place(std::move(filled));
            }
            if (spare.empty()) {
                filled = std::make_unique<BO>();
            } else {
                filled = std::move(spare.back());
                spare.pop_back();
            }
            return filled->Rec();
        }, e);
        if (ok) {
            if (filled) place(std::move(filled));
            return true;
        }
        // The refused row is the first one after the last row placed; its key alone still reads.
        std::vector<T_Filter> rest = where;
        if (placed) rest.push_back({key, T_Value(*placed), T_Filter::Gt});
        std::optional<T_ID> refused;
        T_Record scratch(def);
        T_Error keyErr;
        if (!IstLesefehler(e) ||
            !T_RecordStore::ForEach(ws, def, rest, {}, scratch, [&](const T_Record& r) {
                if (!refused) refused = r.GetID();
            }, keyErr, {key}) ||
            !refused) {
            err.Append(e);
            return false;
        }
        skipped.Append(e);
        after = refused;
    }
}

// The rows of one select as a list, leaving out (and naming in skipped) rows that do not fit.
template <class BO> T_VelmarBOList<BO> ReadList(IWorkSpace& ws, const std::vector<T_Filter>& where, T_Error& err, T_Error& skipped) {
    T_VelmarBOList<BO> list, spare;
    if (!ReadAll<BO>(ws, spare, [&](std::unique_ptr<BO> bo) { list.push_back(std::move(bo)); }, err, skipped, where)) list.clear();
    return list;
}

// The rows left out are told once per read, under a heading that says they are missing.
void MeldeAusgelassen(const T_Error& skipped) {
    if (!skipped.HasErrors()) return;
    T_Error all;
    all.AddTailErrKey(L"TST_BAUM_DATENSAETZE_FEHLEN");
    all.Append(skipped);
    ReportErrors(all);
}

using T_Baumzeile = T_Pac_Model_ALU_Pexum::T_Baumzeile;
using T_Baumebene = T_Pac_Model_ALU_Pexum::T_Baumebene;
using T_Baumblock = T_Pac_Model_ALU_Pexum::T_Baumblock;

using T_Name = T_Pac_Model_ALU_Pexum::T_Baumblock::Name;

// Whether a text is ASCII without a NUL, eight bytes at a time: a byte at or above 0x80 sets its
// top bit, a zero byte borrows and sets it.
bool IstAscii(std::string_view u) {
    constexpr uint64_t eins = 0x0101010101010101u, hoch = 0x8080808080808080u;
    const char* p = u.data();
    const size_t n = u.size();
    auto acht = [p](size_t at) {
        uint64_t x;
        std::memcpy(&x, p + at, 8);
        return ((x | (x - eins)) & hoch) == 0;
    };
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (p[i] == 0 || static_cast<unsigned char>(p[i]) >= 0x80) return false;
        return true;
    }
    for (size_t i = 0; i + 8 <= n; i += 8)
        if (!acht(i)) return false;
    return acht(n - 8);
}

// Key, owner and short name of every row in key order (no sort in the database), read row after
// row into one record: each text is decoded once, no object is made per row. A row whose stored
// values do not fit their fields (another program wrote them) is left out and named in skipped,
// and the rows after it are still read; any other refusal ends the read (false, err).
template <class R, class F> bool LiesZeilen(IWorkSpace& ws, const std::vector<T_FilterOf<R>>& where, int ownerField, F&& each,
                                            T_Error& err, T_Error& skipped) {
    R rec;
    std::vector<T_FieldOf<R>> fields{T_FieldOf<R>("ID"), T_FieldOf<R>(R::F_Kurzbezeichnung)};
    if (ownerField >= 0) fields.push_back(static_cast<typename R::Field>(ownerField));
    const std::vector<std::string> names = T_RecordStore::Names(fields);
    // The columns come as the fields are listed: key, short name, owner. A row of whole-number
    // keys and a text goes straight into the level; any other row is read as the record reads
    // it (NULL as the default, a number as text, a value that does not fit refused).
    const T_TableDef& def = R::StaticDef();
    const bool direct = def.fields[fields[0]].type == T_FieldType::Id && def.fields[R::F_Kurzbezeichnung].type == T_FieldType::String &&
                        (ownerField < 0 || def.fields[ownerField].type == T_FieldType::Id);
    static constexpr int kSchluessel[] = {0, 2};
    const std::span<const int> schluessel(kSchluessel, ownerField >= 0 ? 2 : 1);
    std::optional<T_ID> after;
    for (;;) {
        std::vector<T_FilterOf<R>> from = where;
        if (after) from.push_back({T_FieldOf<R>("ID"), T_Value(*after), T_Filter::Gt});
        std::optional<T_ID> placed = after;
        T_Error e;
        const bool ok = ALU_ReadRows(ws, def, T_RecordStore::Where(from), {}, names,
            [&](const IRowReader& row, const std::vector<int>* map) -> T_ReadFault {
            int64_t keys[2] = {0, 0};
            std::string_view u;
            // An ASCII name goes straight into the level; any other (or one holding a NUL) goes the record's way.
            if (direct && row.IntsAndText(schluessel, keys, 1, u) && IstAscii(u)) {
                const T_ID id(keys[0]);
                placed = id;
                each(id, ownerField >= 0 ? T_ID(keys[1]) : T_ID(), T_Name{u, {}, true});
                return {};
            }
            const T_ReadFault fault = rec.ReadRow(row, map);
            if (fault) return fault;
            const T_ID id = rec.GetID();
            placed = id;
            const T_LStringW kurz = rec.template GetAs<T_LStringW>(R::F_Kurzbezeichnung);
            each(id, ownerField >= 0 ? rec.template GetAs<T_ID>(ownerField) : T_ID(), T_Name{{}, kurz, false});
            return {};
        }, e);
        if (ok) return true;
        // The refused row is the first one after the last row placed; its key alone still reads.
        std::vector<T_FilterOf<R>> rest = where;
        if (placed) rest.push_back({T_FieldOf<R>("ID"), T_Value(*placed), T_Filter::Gt});
        std::optional<T_ID> refused;
        R scratch;
        T_Error keyErr;
        if (!IstLesefehler(e) ||
            !T_RecordStore::ForEachAs<R>(ws, rest, {}, scratch, [&](const R& r) {
                if (!refused) refused = r.GetID();
            }, keyErr, {T_FieldOf<R>("ID")}) ||
            !refused) {
            err.Append(e);
            return false;
        }
        skipped.Append(e);
        after = refused;
    }
}

// The wide name of a row whose level was made ready.
const wchar_t* Breit(const T_Baumblock::Zeile& z) { return static_cast<const wchar_t*>(z.text); }

// A range of the block's order by short name (as the names' characters compare), then key; only
// indices move. The names of a level mostly share a beginning: it is skipped, and the next two
// characters make a number that decides most comparisons alone.
void NachKurzbez(T_Baumblock& b, uint32_t begin, uint32_t count) {
    if (count < 2) return;
    uint32_t* first = b.folge.data() + begin;
    const T_Baumblock::Zeile& erste = b[first[0]];
    uint32_t gemeinsam = erste.laenge;
    for (uint32_t i = 1; i < count && gemeinsam > 0; ++i) {
        const T_Baumblock::Zeile& z = b[first[i]];
        uint32_t n = std::min(gemeinsam, z.laenge), k = 0;
        // Mostly the whole beginning is shared: one comparison of it says so.
        if (std::wmemcmp(Breit(z), Breit(erste), n) == 0) k = n;
        while (k < n && Breit(z)[k] == Breit(erste)[k]) ++k;
        gemeinsam = k;
    }
    // A character as a number above the end of a name, so that a name sorts before its longer forms.
    auto zeichen = [](const T_Baumblock::Zeile& z, uint32_t at) -> uint64_t {
        return at < z.laenge ? static_cast<uint64_t>(static_cast<uint32_t>(Breit(z)[at])) + 1 : 0;
    };
    std::vector<std::pair<uint64_t, uint32_t>> sortierung;
    sortierung.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const T_Baumblock::Zeile& z = b[first[i]];
        sortierung.emplace_back(zeichen(z, gemeinsam) << 32 | zeichen(z, gemeinsam + 1), first[i]);
    }
    const uint32_t rest = gemeinsam + 2;
    std::sort(sortierung.begin(), sortierung.end(), [&b, rest](const std::pair<uint64_t, uint32_t>& x, const std::pair<uint64_t, uint32_t>& y) {
        if (x.first != y.first) return x.first < y.first;
        const T_Baumblock::Zeile& a = b[x.second];
        const T_Baumblock::Zeile& c = b[y.second];
        const uint32_t n = std::min(a.laenge, c.laenge);
        const wchar_t *at = Breit(a), *ct = Breit(c);
        for (uint32_t i = rest; i < n; ++i)
            if (at[i] != ct[i]) return at[i] < ct[i];
        return a.laenge != c.laenge ? a.laenge < c.laenge : a.id < c.id;
    });
    for (uint32_t i = 0; i < count; ++i) first[i] = sortierung[i].second;
}

constexpr uint32_t kOhneEbene = UINT32_MAX;

// The block's rows into their levels (kOhneEbene: none), each level a range of the block's
// order, each made ready when first looked at: one pass counts (unless the reader counted),
// one places (unless the rows came level after level, each row in one: then the order is the
// block's own), no level grows on its own. Gives each level's first place and count.
std::vector<std::pair<uint32_t, uint32_t>> Verteile(T_Baumblock& b, size_t ebenen, const std::vector<uint32_t>* gezaehlt = nullptr,
                                                   bool nacheinander = false) {
    std::vector<uint32_t> beginn(ebenen + 1, 0);
    if (gezaehlt && gezaehlt->size() == ebenen)
        std::copy(gezaehlt->begin(), gezaehlt->end(), beginn.begin() + 1);
    else
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].ebene != kOhneEbene) ++beginn[b[i].ebene + 1];
    for (size_t i = 0; i < ebenen; ++i) beginn[i + 1] += beginn[i];
    b.folge.resize(beginn[ebenen]);
    if (nacheinander && beginn[ebenen] == b.size()) {
        for (uint32_t i = 0; i < beginn[ebenen]; ++i) b.folge[i] = i;
    } else {
        std::vector<uint32_t> frei(beginn.begin(), beginn.end() - 1);
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].ebene != kOhneEbene) b.folge[frei[b[i].ebene]++] = static_cast<uint32_t>(i);
    }
    std::vector<std::pair<uint32_t, uint32_t>> out(ebenen);
    for (size_t i = 0; i < ebenen; ++i) {
        out[i] = {beginn[i], beginn[i + 1] - beginn[i]};
        b.Offen(out[i].first, out[i].second);
    }
    return out;
}

template <class R> bool LiesEbene(IWorkSpace& ws, const std::vector<T_FilterOf<R>>& where, T_Baumebene& out, T_Error& err,
                                  T_Error& skipped) {
    out = T_Baumebene();
    auto b = std::make_shared<T_Baumblock>();
    if (!LiesZeilen<R>(ws, where, -1, [&b](const T_ID& id, const T_ID& owner, const T_Name& k) { b->Anhaengen(id, owner, k); },
                       err, skipped))
        return false;
    const auto n = static_cast<uint32_t>(b->size());
    b->folge.resize(n);
    for (uint32_t i = 0; i < n; ++i) b->folge[i] = i;
    b->Offen(0, n);
    out = T_Baumebene(std::move(b), 0, n);
    return true;
}

}  // namespace

std::unique_ptr<T_VelmarBOList<T_VelmarBO_Stangenlaenge>> T_Pac_Model_ALU_Pexum::GibAktivListeStangenlaenge(
    const T_ID& profilgruppe) {
    auto list = std::make_unique<T_VelmarBOList<T_VelmarBO_Stangenlaenge>>();
    if (!m_ws || !profilgruppe.IsValid()) return list;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Stangenlaenge>(*m_ws, {{"Profilgruppe", profilgruppe}}, {{"Laenge"}}, err))
        if (r->GetAktiv() == 1) list->push_back(std::make_unique<T_VelmarBO_Stangenlaenge>(std::move(*r)));
    MeldeLesefehler(err);
    return list;
}

namespace {
// Deletes the rows with the given keys with every row they own (the field tables say who owns
// what); references to a deleted row are cleared. Runs inside the caller's transaction.
bool DeleteWithDependants(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, T_Error& err) {
    if (ids.empty()) return true;
    T_RecordList rows;
    return ALU_CollectWithOwned(ws, def, ids, rows, err) && ALU_DeleteCollected(ws, rows, err);
}

template <class BO> std::vector<T_ID> Keys(const T_VelmarBOList<BO>& list) {
    std::vector<T_ID> ids;
    for (const auto& bo : list) ids.push_back(bo->GetKid());
    return ids;
}
}  // namespace

// ---- lists

std::unique_ptr<T_VelmarBO_BeschichterListe> T_Pac_Model_ALU_Pexum::GibListeBeschichter() {
    auto list = std::make_unique<T_VelmarBO_BeschichterListe>();
    if (m_ws) *list = ByShortName(T_VelmarBO_Beschichter::Select(*m_ws, {}, {}, m_errors));
    return list;
}

T_Pac_Model_ALU_Pexum::T_Baumaufbau::T_Baumaufbau(T_Pac_Model_ALU_Pexum& model) : m_model(model) {
    m_model.LadeBaumdaten();
    m_model.m_imBaumaufbau = m_model.m_baumdatenVersion >= 0;
}

T_Pac_Model_ALU_Pexum::T_Baumaufbau::~T_Baumaufbau() {
    m_model.m_imBaumaufbau = false;
    // The walk made its nodes: the rows are not kept for a tree nobody walks again.
    m_model.m_baumdaten = T_Baumdaten();
    m_model.m_baumdatenVersion = -1;
}

bool T_Pac_Model_ALU_Pexum::BaumdatenGueltig() {
    if (m_imBaumaufbau) return true;
    return m_ws && m_baumdatenVersion >= 0 && m_ws->GetDataVersion() == m_baumdatenVersion;
}

namespace {
// Widens ASCII bytes into wide characters, eight at a time where the processor can.
void WeiteAscii(std::string_view ascii, wchar_t* out) {
    const auto* q = reinterpret_cast<const unsigned char*>(ascii.data());
    const size_t n = ascii.size();
    size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4);
    const __m128i null = _mm_setzero_si128();
    auto acht = [&](size_t at) {
        const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + at)), null);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi16(b, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 4), _mm_unpackhi_epi16(b, null));
    };
    if (n >= 8) {
        for (; i + 8 <= n; i += 8) acht(i);
        // The last eight once more, overlapping what is written.
        if (i < n) acht(n - 8);
        return;
    }
#endif
    for (; i < n; ++i) out[i] = q[i];
}
}  // namespace

void* T_Pac_Model_ALU_Pexum::T_Baumblock::Platz(size_t bytes, size_t align) {
    // align is a power of two.
    size_t luecke = (0 - reinterpret_cast<uintptr_t>(m_textEnde)) & (align - 1);
    if (!m_textEnde || bytes + luecke > m_textFrei) {
        // A name longer than a piece gets a piece of its own.
        const size_t stueck = std::max(kTextJeStueck, bytes);
        m_texte.push_back(std::make_unique_for_overwrite<unsigned char[]>(stueck));
        m_textEnde = m_texte.back().get();
        m_textFrei = stueck;
        luecke = 0;
    }
    void* at = m_textEnde + luecke;
    m_textEnde += luecke + bytes;
    m_textFrei -= luecke + bytes;
    return at;
}

void T_Pac_Model_ALU_Pexum::T_Baumblock::Anhaengen(const T_ID& id, const T_ID& owner, const Name& kurzbez, uint32_t ebene) {
    if (m_anzahl % kZeilenJeStueck == 0) m_zeilen.push_back(std::make_unique_for_overwrite<Zeile[]>(kZeilenJeStueck));
    Zeile z{id, owner, nullptr, 0, ebene};
    if (kurzbez.istAscii) {
        const size_t n = kurzbez.ascii.size();
        void* text = Platz(n, 1);
        if (n) std::memcpy(text, kurzbez.ascii.data(), n);
        z.text = text;
        z.laenge = static_cast<uint32_t>(n) | kSchmal;
    } else {
        const size_t n = kurzbez.wide.size();
        void* text = Platz(n * sizeof(wchar_t), alignof(wchar_t));
        if (n) std::memcpy(text, kurzbez.wide.data(), n * sizeof(wchar_t));
        z.text = text;
        z.laenge = static_cast<uint32_t>(n);
    }
    m_zeilen.back()[m_anzahl % kZeilenJeStueck] = z;
    ++m_anzahl;
}

void T_Pac_Model_ALU_Pexum::T_Baumblock::Offen(uint32_t begin, uint32_t count) {
    if (count == 0) return;
    if (m_offen.size() < folge.size()) m_offen.resize(folge.size());
    m_offen[begin] = true;
}

void T_Pac_Model_ALU_Pexum::T_Baumblock::Ordne(uint32_t begin, uint32_t count) {
    if (!IstOffen(begin)) return;
    m_offen[begin] = false;
    for (uint32_t i = begin; i < begin + count; ++i) {
        Zeile& z = At(folge[i]);
        if (!(z.laenge & kSchmal)) continue;
        const uint32_t n = z.laenge & ~kSchmal;
        auto* breit = static_cast<wchar_t*>(Platz(n * sizeof(wchar_t), alignof(wchar_t)));
        WeiteAscii(std::string_view(static_cast<const char*>(z.text), n), breit);
        z.text = breit;
        z.laenge = n;
    }
    NachKurzbez(*this, begin, count);
}

void T_Pac_Model_ALU_Pexum::LadeBaumdaten() {
    m_baumdatenVersion = -1;
    m_baumdaten = T_Baumdaten();
    if (!m_ws) return;
    int64_t version = m_ws->GetDataVersion();
    if (version < 0) return;
    // One read per table in key order into one block per table; each row's level is known as it
    // comes, and the levels are ranges of the block, sorted here (cheaper than a sort in the
    // database).
    T_Baumdaten d;
    T_Error err, ausgelassen;
    bool ok = LiesEbene<T_Velmar_Beschichter>(*m_ws, {}, d.beschichter, err, ausgelassen) &&
              LiesEbene<T_Velmar_Hersteller>(*m_ws, {}, d.hersteller, err, ausgelassen);
    // A short name stands for its first manufacturer, as GibIDHerstellerKurzbez finds it.
    std::unordered_map<T_ID, uint32_t> gruppenVon;
    std::vector<T_Baumebene*> gruppenEbenen;
    if (ok) {
        std::vector<T_Baumzeile> byKey;
        byKey.reserve(d.hersteller.size());
        for (size_t i = 0; i < d.hersteller.size(); ++i) byKey.push_back(d.hersteller[i]);
        std::sort(byKey.begin(), byKey.end(), [](const T_Baumzeile& a, const T_Baumzeile& b) { return a.id < b.id; });
        for (const T_Baumzeile& h : byKey)
            if (auto [it, neu] = d.gruppen.try_emplace(T_LStringW(h.kurzbez)); neu) {
                gruppenVon[h.id] = static_cast<uint32_t>(gruppenEbenen.size());
                gruppenEbenen.push_back(&it->second);
            }
    }
    auto gruppen = std::make_shared<T_Baumblock>();
    std::vector<T_ID> gruppenKeys;
    ok = ok && LiesZeilen<T_Velmar_Profilgruppen>(*m_ws, {}, T_Velmar_Profilgruppen::F_Hersteller,
        [&](const T_ID& id, const T_ID& owner, const T_Name& k) {
            auto it = gruppenVon.find(owner);
            gruppen->Anhaengen(id, owner, k, it == gruppenVon.end() ? kOhneEbene : it->second);
            gruppenKeys.push_back(id);
        }, err, ausgelassen);
    // Every group read has its series' level, found by its place among the groups (in key
    // order); the series of a group mostly follow one another: the last group found is asked first.
    auto serien = std::make_shared<T_Baumblock>();
    T_ID letzte;
    uint32_t in = kOhneEbene;
    // Each group's series counted as they come; mostly they come group after group.
    std::vector<uint32_t> serienJeGruppe(ok ? gruppenKeys.size() : 0, 0);
    uint32_t vorige = 0;
    bool nacheinander = true;
    ok = ok && LiesZeilen<T_Velmar_SerienAllg>(*m_ws, {}, T_Velmar_SerienAllg::F_Profilgruppe,
        [&](const T_ID& id, const T_ID& owner, const T_Name& k) {
            if (in == kOhneEbene || owner != letzte) {
                // Mostly the next group's series follow.
                if (in != kOhneEbene && in + 1 < gruppenKeys.size() && gruppenKeys[in + 1] == owner) {
                    ++in;
                } else {
                    auto it = std::lower_bound(gruppenKeys.begin(), gruppenKeys.end(), owner);
                    in = it != gruppenKeys.end() && *it == owner ? static_cast<uint32_t>(it - gruppenKeys.begin()) : kOhneEbene;
                }
                letzte = owner;
                if (in == kOhneEbene) return;
                nacheinander = nacheinander && in >= vorige;
                vorige = in;
            }
            serien->Anhaengen(id, owner, k, in);
            ++serienJeGruppe[in];
        }, err, ausgelassen);
    MeldeAusgelassen(ausgelassen);
    if (!ok) {
        MeldeLesefehler(err);
        return;
    }
    const auto gruppenBereiche = Verteile(*gruppen, gruppenEbenen.size());
    const auto serienBereiche = Verteile(*serien, gruppenKeys.size(), &serienJeGruppe, nacheinander);
    std::shared_ptr<T_Baumblock> g = std::move(gruppen), s = std::move(serien);
    for (size_t i = 0; i < gruppenEbenen.size(); ++i)
        *gruppenEbenen[i] = T_Baumebene(g, gruppenBereiche[i].first, gruppenBereiche[i].second);
    d.serien.reserve(gruppenKeys.size());
    for (size_t i = 0; i < gruppenKeys.size(); ++i)
        d.serien.emplace_back(gruppenKeys[i], T_Baumebene(s, serienBereiche[i].first, serienBereiche[i].second));
    m_baumdaten = std::move(d);
    m_baumdatenVersion = version;
}

namespace {
// A level read now into out; without lesen (no owner) it stays empty.
template <class R> const T_Baumebene& LiesNeu(IWorkSpace* ws, const std::vector<T_FilterOf<R>>& where, bool lesen,
                                              T_Baumebene& out, int64_t& stand) {
    out = T_Baumebene();
    stand = ws ? ws->GetDataVersion() : -1;
    T_Error err, ausgelassen;
    if (ws && lesen && !LiesEbene<R>(*ws, where, out, err, ausgelassen)) stand = -1;
    MeldeAusgelassen(ausgelassen);
    MeldeLesefehler(err);
    return out;
}
}  // namespace

const T_Pac_Model_ALU_Pexum::T_Baumebene& T_Pac_Model_ALU_Pexum::GibEbeneBeschichter(int64_t& stand) {
    if (!BaumdatenGueltig()) return LiesNeu<T_Velmar_Beschichter>(m_ws, {}, true, m_ebene, stand);
    stand = m_baumdatenVersion;
    return m_baumdaten.beschichter;
}

const T_Pac_Model_ALU_Pexum::T_Baumebene& T_Pac_Model_ALU_Pexum::GibEbeneHersteller(int64_t& stand) {
    if (!BaumdatenGueltig()) return LiesNeu<T_Velmar_Hersteller>(m_ws, {}, true, m_ebene, stand);
    stand = m_baumdatenVersion;
    return m_baumdaten.hersteller;
}

const T_Pac_Model_ALU_Pexum::T_Baumebene& T_Pac_Model_ALU_Pexum::GibEbeneProfilgruppen(const T_LStringW& hersteller, int64_t& stand) {
    static const T_Baumebene none;
    if (!BaumdatenGueltig()) {
        T_ID id = GibIDHerstellerKurzbez(hersteller);
        return LiesNeu<T_Velmar_Profilgruppen>(m_ws, {{"Hersteller", id}}, id.IsValid(), m_ebene, stand);
    }
    stand = m_baumdatenVersion;
    auto it = m_baumdaten.gruppen.find(hersteller);
    return it == m_baumdaten.gruppen.end() ? none : it->second;
}

T_Pac_Model_ALU_Pexum::T_Baumebene* T_Pac_Model_ALU_Pexum::SerienAusBaumdaten(const T_ID& profilgruppe) {
    auto& serien = m_baumdaten.serien;
    // A walk mostly asks for the groups in the order of their keys: the one after the last first.
    for (size_t at : {m_serienZuletzt + 1, m_serienZuletzt})
        if (at < serien.size() && serien[at].first == profilgruppe) {
            m_serienZuletzt = at;
            return &serien[at].second;
        }
    auto it = std::lower_bound(serien.begin(), serien.end(), profilgruppe,
                               [](const std::pair<T_ID, T_Baumebene>& e, const T_ID& id) { return e.first < id; });
    if (it == serien.end() || it->first != profilgruppe) return nullptr;
    m_serienZuletzt = static_cast<size_t>(it - serien.begin());
    return &it->second;
}

const T_Pac_Model_ALU_Pexum::T_Baumebene& T_Pac_Model_ALU_Pexum::GibEbeneSerien(const T_ID& profilgruppe, int64_t& stand) {
    static const T_Baumebene none;
    if (!BaumdatenGueltig())
        return LiesNeu<T_Velmar_SerienAllg>(m_ws, {{"Profilgruppe", profilgruppe}}, profilgruppe.IsValid(), m_ebene, stand);
    stand = m_baumdatenVersion;
    T_Baumebene* level = SerienAusBaumdaten(profilgruppe);
    return level ? *level : none;
}

T_Pac_Model_ALU_Pexum::T_Baumebene T_Pac_Model_ALU_Pexum::NimmEbeneSerien(const T_ID& profilgruppe, int64_t& stand) {
    if (m_imBaumaufbau) {
        stand = m_baumdatenVersion;
        T_Baumebene* level = SerienAusBaumdaten(profilgruppe);
        return level ? std::move(*level) : T_Baumebene();
    }
    const T_Baumebene& level = GibEbeneSerien(profilgruppe, stand);
    return &level == &m_ebene ? std::move(m_ebene) : level;
}

const T_VelmarBO_HerstellerListe& T_Pac_Model_ALU_Pexum::GibListeHersteller() {
    m_herstellerListe.clear();
    T_Error err;
    T_Error ausgelassen;
    if (m_ws) m_herstellerListe = ByShortName(ReadList<T_VelmarBO_Hersteller>(*m_ws, {}, err, ausgelassen));
    MeldeAusgelassen(ausgelassen);
    MeldeLesefehler(err);
    return m_herstellerListe;
}

const T_VelmarBO_ProfilgruppenListe& T_Pac_Model_ALU_Pexum::GibListeProfilgruppen(const T_LStringW& hersteller) {
    auto& list = m_profilgruppenListen[hersteller];
    T_ID id = GibIDHerstellerKurzbez(hersteller);
    T_Error err;
    T_Error ausgelassen;
    if (m_ws && id.IsValid()) list = ByShortName(ReadList<T_VelmarBO_Profilgruppen>(*m_ws, {{"Hersteller", id}}, err, ausgelassen));
    MeldeAusgelassen(ausgelassen);
    MeldeLesefehler(err);
    return list;
}

const T_VelmarBO_SerienAllgListe& T_Pac_Model_ALU_Pexum::GibListeSerien(const T_ID& profilgruppe) {
    return *TeileListeSerien(profilgruppe);
}

std::shared_ptr<const T_VelmarBO_SerienAllgListe> T_Pac_Model_ALU_Pexum::TeileListeSerien(const T_ID& profilgruppe) {
    // A new list each time: whoever shares the old one keeps it as it was.
    auto& list = m_serienListen[profilgruppe];
    list = std::make_shared<T_VelmarBO_SerienAllgListe>();
    T_Error err, ausgelassen;
    if (m_ws && profilgruppe.IsValid())
        *list = ByShortName(ReadList<T_VelmarBO_SerienAllg>(*m_ws, {{"Profilgruppe", profilgruppe}}, err, ausgelassen));
    MeldeAusgelassen(ausgelassen);
    MeldeLesefehler(err);
    return list;
}

// ---- lookups

T_ID T_Pac_Model_ALU_Pexum::GibIDHerstellerKurzbez(const T_LStringW& hersteller) {
    if (!m_ws || hersteller.empty()) return {};
    T_Error err;
    auto list = T_VelmarBO_Hersteller::Select(*m_ws, {{"Kurzbezeichnung", hersteller}}, {}, err);
    MeldeLesefehler(err);
    return list.empty() ? T_ID() : list.front()->GetKid();
}

T_ID T_Pac_Model_ALU_Pexum::GibIDProfilgruppeKurzbez(const T_LStringW& hersteller, const T_LStringW& profilgruppe) {
    if (!m_ws || hersteller.empty() || profilgruppe.empty()) return {};
    T_GruppenSchluessel& g = m_letzteGruppe;
    const int64_t version = m_ws->GetDataVersion();
    if (version < 0) {
        // The database did not answer: a failed read, as when the group's row cannot be read.
        T_Error err;
        err.AddTailErrKey(L"TDI32_DB_FEHLER", L"PRAGMA data_version");
        MeldeLesefehler(err);
        g = T_GruppenSchluessel();
        return {};
    }
    if (g.version == version && g.hersteller == hersteller && g.profilgruppe == profilgruppe) return g.id;
    T_ID owner = GibIDHerstellerKurzbez(hersteller);
    if (!owner.IsValid()) return {};
    T_Error err;
    auto list = T_VelmarBO_Profilgruppen::Select(*m_ws, {{"Hersteller", owner}, {"Kurzbezeichnung", profilgruppe}}, {}, err);
    MeldeLesefehler(err);
    T_ID id = list.empty() ? T_ID() : list.front()->GetKid();
    // A failed read is asked again next time.
    g = err.HasErrors() ? T_GruppenSchluessel() : T_GruppenSchluessel{hersteller, profilgruppe, version, id};
    return id;
}

T_ID T_Pac_Model_ALU_Pexum::GibIDSerieKurzbez(const T_ID& profilgruppe, const T_LStringW& serie) {
    if (!m_ws || !profilgruppe.IsValid() || serie.empty()) return {};
    T_Error err;
    auto list = T_VelmarBO_SerienAllg::Select(*m_ws, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", serie}}, {}, err);
    MeldeLesefehler(err);
    return list.empty() ? T_ID() : list.front()->GetKid();
}

T_LStringW T_Pac_Model_ALU_Pexum::GibBildausHersteller() {
    T_Error err;
    T_ID id = GibIDHerstellerKurzbez(m_hersteller);
    auto bo = id.IsValid() ? T_VelmarBO_Hersteller::Load(*m_ws, id, err) : nullptr;
    return bo ? bo->GetRecord().GetBildresource() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_Pexum::GibBildausProfilgruppe() {
    T_Error err;
    T_ID id = GibIDProfilgruppeKurzbez(m_hersteller, m_profilgruppe);
    auto bo = id.IsValid() ? T_VelmarBO_Profilgruppen::Load(*m_ws, id, err) : nullptr;
    return bo ? bo->GetRecord().GetBildresource() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_Pexum::GibBildausSerieAllg() {
    T_Error err;
    T_ID id = GibIDSerieKurzbez(GibIDProfilgruppeKurzbez(m_hersteller, m_profilgruppe), m_serie);
    auto bo = id.IsValid() ? T_VelmarBO_SerienAllg::Load(*m_ws, id, err) : nullptr;
    return bo ? bo->GetRecord().GetBildresource() : T_LStringW();
}

T_Model_Basis* T_Pac_Model_ALU_Pexum::GibModelProfilgruppeBearbeiten() {
    T_Uc_Basis* uc = TGetUcServer().GetUseCase(L"T_Uc_ALU_Profilgruppe");
    return uc ? uc->GetModelBasis() : nullptr;
}

int T_Pac_Model_ALU_Pexum::GibProfilArtByKurzbezeichnung(const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    if (!m_ws || !profilgruppe.IsValid()) return -1;
    T_Error err;
    auto list = T_VelmarBO_ProfileAllg::Select(*m_ws, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", kurzbez}}, {}, err);
    return list.empty() ? -1 : list.front()->GetRecord().GetProfilArt();
}

// ---- deletions

bool T_Pac_Model_ALU_Pexum::RunDeletion(const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    m_errors.Clear();
    return m_ws && ALU_CheckWriteAccess(m_errors) && ALU_InTransaction(*m_ws, m_errors, work);
}

bool T_Pac_Model_ALU_Pexum::LoescheBeschichter(const T_LStringW& beschichter) {
    bool ok = RunDeletion([&](IWorkSpace& ws, T_Error& err) {
        auto rows = T_VelmarBO_Beschichter::Select(ws, {{"Kurzbezeichnung", beschichter}}, {}, err);
        if (rows.empty()) {
            if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        return DeleteWithDependants(ws, T_Velmar_Beschichter::StaticDef(), Keys(rows), err);
    });
    // A coater node carries the coater in the manufacturer slot.
    if (ok && m_kennung >= 1 && m_kennung <= 5 && m_hersteller == beschichter) {
        m_hersteller.clear();
        m_profilgruppe.clear();
        m_serie.clear();
        m_kennung = 0;
    }
    return ok;
}

bool T_Pac_Model_ALU_Pexum::LoescheHersteller(const T_LStringW& hersteller) {
    std::vector<T_ID> groups;
    bool ok = RunDeletion([&](IWorkSpace& ws, T_Error& err) {
        auto rows = T_VelmarBO_Hersteller::Select(ws, {{"Kurzbezeichnung", hersteller}}, {}, err);
        if (rows.empty()) {
            if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        for (const auto& h : rows)
            for (const auto& g : T_VelmarBO_Profilgruppen::Select(ws, {{"Hersteller", h->GetKid()}}, {}, err))
                groups.push_back(g->GetKid());
        return DeleteWithDependants(ws, T_Velmar_Hersteller::StaticDef(), Keys(rows), err);
    });
    if (!ok) return false;
    m_profilgruppenListen.erase(hersteller);
    for (const T_ID& g : groups) m_serienListen.erase(g);
    if (m_kennung >= 7 && m_hersteller == hersteller) {
        m_hersteller.clear();
        m_profilgruppe.clear();
        m_serie.clear();
        m_kennung = 6;
    }
    return true;
}

bool T_Pac_Model_ALU_Pexum::LoescheProfilgruppe(const T_LStringW& profilgruppe) {
    T_ID id = GibIDProfilgruppeKurzbez(m_hersteller, profilgruppe);
    bool ok = RunDeletion([&](IWorkSpace& ws, T_Error& err) {
        if (!id.IsValid()) {
            err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        return DeleteWithDependants(ws, T_Velmar_Profilgruppen::StaticDef(), {id}, err);
    });
    if (!ok) return false;
    m_serienListen.erase(id);
    if (!m_profilgruppe.empty() && m_profilgruppe == profilgruppe) {
        m_profilgruppe.clear();
        m_serie.clear();
        m_kennung = 9;
    }
    return true;
}

bool T_Pac_Model_ALU_Pexum::LoescheSerie(const T_LStringW& serie, const T_LStringW& hersteller, const T_LStringW& profilgruppe) {
    T_ID id = GibIDSerieKurzbez(GibIDProfilgruppeKurzbez(hersteller, profilgruppe), serie);
    bool ok = RunDeletion([&](IWorkSpace& ws, T_Error& err) {
        if (!id.IsValid()) {
            err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        return DeleteWithDependants(ws, T_Velmar_SerienAllg::StaticDef(), {id}, err);
    });
    if (!ok) return false;
    if (!m_serie.empty() && m_hersteller == hersteller && m_profilgruppe == profilgruppe && m_serie == serie) {
        m_serie.clear();
        m_kennung = 60;
    }
    return true;
}

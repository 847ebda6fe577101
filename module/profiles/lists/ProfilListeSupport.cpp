#include "module/profiles/lists/ProfilListeSupport.h"
#include "platform/kit/LoeschFrage.h"
#include "module/profiles/lists/ProfileDetail.h"
#include "platform/business/profiles/ProfileListRead.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>

namespace ALU_ProfilListe {

T_Uc_ALU_Pexum* MainUseCase() { return TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }

T_Pac_Model_ALU_ProfAllg* ProfilModel() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(T_Uc_ALU_ProfileAllg::StaticClassName());
    return uc ? uc->GetModel() : nullptr;
}

namespace {
T_LStringW Laenge(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }

// The active column's two texts, taken from the resources once for a whole list.
struct T_AktivTexte {
    T_LStringW ja = T_TSTFormatFactory::GibAktivText(1), nein = T_TSTFormatFactory::GibAktivText(0);
    const T_LStringW& operator()(int aktiv) const { return aktiv ? ja : nein; }
};

// laenge: the length column's text, null for a list without one. Each cell is copied once
// into its row.
T_ListItem ZeileAus(const T_ID& id, const T_LStringW& kurz, const T_LStringW& bez, const T_LStringW& aktiv, const T_LStringW* laenge,
                    int index) {
    T_ListItem row;
    row.texts.reserve(laenge ? 4 : 3);
    row.texts.push_back(kurz);
    row.texts.push_back(bez);
    row.texts.push_back(aktiv);
    if (laenge) row.texts.push_back(*laenge);
    row.data.id = id;
    row.data.value = index;
    return row;
}

// The order the list sorts by, kurz(i) the short name of row i: short names without regard to
// case, equal ones by their stored text, then by the row's number (read in key order: by key).
// Sorted by the first folded letters; this decides only where those agree.
template <class Kurz>
auto Danach(Kurz kurz) {
    return [kurz](size_t a, size_t b) {
        if (const int c = T_LStringW(kurz(a)).CompareNoCase(T_LStringW(kurz(b)))) return c < 0;
        if (const int c = kurz(a).compare(kurz(b))) return c < 0;
        return a < b;
    };
}

// The rows of a list as they are read (in key order), their texts in one buffer: neither the
// read nor the sort allocates a row at a time.
struct T_Gelesen {
    struct T_Zeile {
        T_ID id;
        size_t kurz;  // where the short name starts in the buffer, the designation after it
        uint32_t kurzLaenge, bezLaenge;
        int aktiv;
    };
    std::vector<T_Zeile> zeilen;
    std::wstring texte;

    void Add(const T_Velmar_ProfileAllg& r) { Add(r.GetID(), r.GetKurzbezeichnung(), r.GetBezeichnung(), r.GetAktiv()); }
    void Add(const T_ID& id, const T_LStringW& kurz, const T_LStringW& bez, int aktiv) {
        zeilen.push_back({id, texte.size(), static_cast<uint32_t>(kurz.size()), static_cast<uint32_t>(bez.size()), aktiv});
        texte += kurz;
        texte += bez;
    }
    std::wstring_view Kurz(size_t i) const { return {texte.data() + zeilen[i].kurz, zeilen[i].kurzLaenge}; }
    std::wstring_view Bez(size_t i) const { return {texte.data() + zeilen[i].kurz + zeilen[i].kurzLaenge, zeilen[i].bezLaenge}; }

    std::vector<uint32_t> Reihenfolge() const {
        auto kurz = [this](size_t i) { return Kurz(i); };
        return ALU_NachAnfangOrdnen<uint32_t, 4>(zeilen.size(), kurz, FoldUpperGerman, Danach(kurz));
    }
    // Row i made in place as the list's row (a text already there keeps its memory); aktiv and
    // keineLaenge as for Machen.
    void Zeile(size_t i, const T_AktivTexte* aktiv, const T_LStringW* keineLaenge, T_ListItem& row) const {
        row.texts.resize(!aktiv ? 1 : keineLaenge ? 4 : 3);
        row.texts[0].assign(Kurz(i));
        if (aktiv) {
            row.texts[1].assign(Bez(i));
            row.texts[2] = (*aktiv)(zeilen[i].aktiv);
        }
        if (aktiv && keineLaenge) row.texts[3] = *keineLaenge;
        row.data.id = zeilen[i].id;
    }
};

// Rows [von, bis) of the list's order made in place, each row's texts made where the list's
// later passes over them go next (a text already there keeps its memory). keineLaenge: the
// length column's text until a connector's is read, null for none.
void Machen(const T_Gelesen& gelesen, const std::vector<uint32_t>& order, size_t von, size_t bis, const T_AktivTexte* aktiv,
            const T_LStringW* keineLaenge, T_ListItemList& rows) {
    for (size_t k = von; k < bis; ++k) {
        gelesen.Zeile(order[k], aktiv, keineLaenge, rows[k]);
        rows[k].data.value = static_cast<int64_t>(k);
    }
}

// The rows in the list's order; without the active texts only the short name.
T_ListItemList Reihen(const T_Gelesen& gelesen, const T_AktivTexte* aktiv, const T_LStringW* keineLaenge) {
    const std::vector<uint32_t> order = gelesen.Reihenfolge();
    T_ListItemList rows(order.size());
    Machen(gelesen, order, 0, order.size(), aktiv, keineLaenge, rows);
    return rows;
}

// A connector's length is read after the list: no statement runs inside another's read.
void Laengen(T_Pac_Model_ALU_Pexum& model, T_ListView* list, T_ListItemList* rows) {
    if (rows)
        for (T_ListItem& row : *rows) row.texts[3] = Laenge(model.GetLaengeVerbinder(row.data.id));
    for (int i = 0; list && i < list->GetRowCount(); ++i) list->SetCellText(i, 3, Laenge(model.GetLaengeVerbinder(list->GetRow(i).data.id)));
}

// The rows a long list shows while the others are read: a screen's worth and more.
constexpr int kErsteZeilen = 200;
// Rows read in one statement of a long list: the database is held for a moment each.
constexpr int kZeilenJeTeil = 20000;

// A long list's rows as read on the thread, part by part, each of kZeilenJeTeil rows but the
// last: a part handed over is not touched there again, so the window's thread makes its rows
// while the next one is read.
class T_Teile {
    // The short name of row i of all parts.
    struct T_Kurz {
        std::vector<std::shared_ptr<const T_Gelesen>> teile;
        std::wstring_view operator()(size_t i) const { return teile[i / kZeilenJeTeil]->Kurz(i % kZeilenJeTeil); }
    };

public:
    // On the thread only.
    T_Gelesen& Neuer() {
        if (!m_neu) m_neu = std::make_shared<T_Gelesen>();
        return *m_neu;
    }
    void Uebergeben() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_teile.push_back(std::move(m_neu));
    }
    // On the window's thread: rows[von, bis) made from the rows read von to bis, and put in
    // order among themselves while the next part is read.
    void Machen(size_t von, size_t bis, const T_AktivTexte* aktiv, const T_LStringW* keineLaenge, T_ListItemList& rows) {
        const std::vector<std::shared_ptr<const T_Gelesen>> teile = Teile();
        for (size_t i = von; i < bis; ++i) {
            teile[i / kZeilenJeTeil]->Zeile(i % kZeilenJeTeil, aktiv, keineLaenge, rows[i]);
            rows[i].data.value = static_cast<int64_t>(i);
        }
        if (von == 0) m_laeufe.Vorsehen(rows.size());
        const T_Kurz kurz{teile};
        m_laeufe.Lauf(von, bis, kurz, FoldUpperGerman, Danach(kurz));
    }
    // On the window's thread, every row made: the list's order of them all.
    std::vector<uint32_t> Reihenfolge() {
        const T_Kurz kurz{Teile()};
        return m_laeufe.Ordnung(Danach(kurz));
    }

private:
    std::vector<std::shared_ptr<const T_Gelesen>> Teile() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_teile;
    }
    std::shared_ptr<T_Gelesen> m_neu;
    T_ALU_Laeufe<uint32_t, 4> m_laeufe;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<const T_Gelesen>> m_teile;
};
}  // namespace

T_ListItemList Zeilen(T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge) {
    // The rows are read into one buffer and made in the list's order.
    T_Gelesen gelesen;
    model.LiesListeProfile(model.GibAktivenHersteller(), model.GibAktiveProfilgruppe(), profilArt, [&](const T_Velmar_ProfileAllg& r) {
        if (!r.GetID().IsNull()) gelesen.Add(r);
    });
    // The length stays at zero until it is read below: formatted once, not once a row.
    const T_LStringW keineLaenge = mitLaenge ? Laenge(0.0) : T_LStringW();
    const T_AktivTexte aktiv;
    T_ListItemList rows = Reihen(gelesen, &aktiv, mitLaenge ? &keineLaenge : nullptr);
    if (profilArt == 7 && mitLaenge) Laengen(model, nullptr, &rows);
    return rows;
}

namespace {
// The rows of the shown kind read in the list's order into the places of the rows the list
// showed before (a text already there keeps its memory); the places left over are handed back
// in rest. False, rows untouched, where the read failed.
bool GeordneteZeilen(T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge, T_ListItemList& rows, T_ListItemList& rest) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!ws) return false;
    const T_ID gruppe = model.GibIDProfilgruppeKurzbez(model.GibAktivenHersteller(), model.GibAktiveProfilgruppe());
    const T_LStringW keineLaenge = mitLaenge ? Laenge(0.0) : T_LStringW();
    const T_AktivTexte aktiv;
    T_ListItemList alt = std::move(rows);
    rows = {};
    if (!gruppe.IsNull()) {
        size_t k = 0;
        T_Error err;
        T_ListItemList neu;
        // The rows taken over from the front: the rest of a long list stays where it is.
        neu.reserve(std::min<size_t>(alt.size(), static_cast<size_t>(T_ALU_LangeListe::kLang)));
        const bool ok = ALU_LiesProfileGeordnet(*ws, gruppe, profilArt, [&](const T_ID& id, std::string_view kurz,
                                                                                              std::string_view bez, int a) {
            if (k < alt.size()) neu.push_back(std::move(alt[k]));
            else neu.emplace_back();
            T_ListItem& row = neu.back();
            row.texts.resize(mitLaenge ? 4 : 3);
            row.texts[0].AssignUtf8(kurz);
            row.texts[1].AssignUtf8(bez);
            row.texts[2] = aktiv(a);
            if (mitLaenge) row.texts[3] = keineLaenge;
            row.data = {id, static_cast<int64_t>(k)};
            row.picture = -1;
            row.checkable = row.checked = false;
            row.object.reset();
            ++k;
        }, err);
        rest = std::move(alt);
        if (!ok) return false;
        rows = std::move(neu);
    } else {
        rest = std::move(alt);
    }
    if (profilArt == 7 && mitLaenge) Laengen(model, nullptr, &rows);
    return true;
}
}  // namespace

T_ListItem SetzeInhalt(T_Pac_Model_ALU_Pexum& model, const T_Velmar_ProfileAllg& rec, int profilArt, bool mitLaenge, int index) {
    const T_LStringW laenge = mitLaenge ? Laenge(profilArt == 7 ? model.GetLaengeVerbinder(rec.GetID()) : 0.0) : T_LStringW();
    return ZeileAus(rec.GetID(), rec.GetKurzbezeichnung(), rec.GetBezeichnung(), T_TSTFormatFactory::GibAktivText(rec.GetAktiv()),
                    mitLaenge ? &laenge : nullptr, index);
}

bool LangeListe(T_ListView& list, T_ALU_LangeListe& lang, IWorkSpace& ws, const T_ID& gruppe, int profilArt, T_Spalten spalten,
                const T_LStringW& dazu, std::function<void(bool ganz)> fertig) {
    if (!T_ALU_LangeListe::Moeglich()) return false;
    bool langGenug = false;
    T_Error err;
    // Counted up to the long list's size on the window's thread; the whole count on the thread.
    if (gruppe.IsNull() || !ALU_ProfileMindestens(ws, gruppe, profilArt, T_ALU_LangeListe::kLang, langGenug, err) || !langGenug)
        return false;
    // The texts the rows share are taken here: the thread touches nothing but the database.
    auto aktiv = std::make_shared<const T_AktivTexte>();
    auto keineLaenge = std::make_shared<const T_LStringW>(spalten == T_Spalten::MitLaenge ? Laenge(0.0) : T_LStringW());
    IWorkSpace* w = &ws;
    T_ALU_LangeListe::T_Auftrag auftrag;
    auftrag.erste = [=] {
        T_Gelesen gelesen;
        T_Error e;
        bool dabei = dazu.empty();
        auto add = [&](const T_ID& id, T_LStringW k, T_LStringW b, int a) {
            dabei = dabei || k == dazu;
            gelesen.Add(id, k, b, a);
        };
        T_Pac_Model_ALU_Pexum::LiesErsteProfile(*w, gruppe, profilArt, kErsteZeilen, add, e);
        // The row to be chosen is shown at once, wherever it stands in the whole list.
        if (!dabei) T_Pac_Model_ALU_Pexum::LiesProfileMitKurzbez(*w, gruppe, profilArt, dazu, add, e);
        return Reihen(gelesen, spalten == T_Spalten::Kurzbez ? nullptr : aktiv.get(),
                      spalten == T_Spalten::MitLaenge ? keineLaenge.get() : nullptr);
    };
    // Read on the thread and put in order there; each part's rows are made on the window's
    // thread while the next part is read.
    auto teile = std::make_shared<T_Teile>();
    auftrag.lesen = [=](T_ALU_LangeListe::T_Lieferung& lieferung, const std::atomic<bool>& halt) {
        int64_t anzahl = 0;
        T_Error zaehlen;
        if (!T_Pac_Model_ALU_Pexum::ZaehleProfile(*w, gruppe, profilArt, anzahl, zaehlen)) return false;
        lieferung.Erwartet(static_cast<size_t>(anzahl));
        T_ID nach(std::numeric_limits<int64_t>::min());
        size_t gelesen = 0;
        size_t zeichen = 0;
        for (int n = kZeilenJeTeil; n == kZeilenJeTeil && !halt;) {
            n = 0;
            T_Error e;
            T_Gelesen& teil = teile->Neuer();
            // Room for a part like the one before: the buffer is not moved as it grows.
            teil.zeilen.reserve(kZeilenJeTeil);
            teil.texte.reserve(zeichen * 9 / 8);
            const bool ok = T_Pac_Model_ALU_Pexum::LiesProfileAb(*w, gruppe, profilArt, nach, kZeilenJeTeil,
                                                                [&](const T_ID& id, T_LStringW k, T_LStringW b, int a) {
                                                                    teil.Add(id, k, b, a);
                                                                    nach = id;
                                                                    ++n;
                                                                },
                                                                e);
            if (!ok) return false;
            if (n == 0) break;
            zeichen = teil.texte.size();
            gelesen += static_cast<size_t>(n);
            teile->Uebergeben();
            lieferung.Teil(gelesen);
        }
        return !halt;
    };
    auftrag.machen = [teile, aktiv, keineLaenge, spalten](size_t von, size_t bis, T_ListItemList& rows) {
        teile->Machen(von, bis, spalten == T_Spalten::Kurzbez ? nullptr : aktiv.get(), spalten == T_Spalten::MitLaenge ? keineLaenge.get() : nullptr,
                      rows);
    };
    auftrag.reihenfolge = [teile] { return teile->Reihenfolge(); };
    auftrag.fertig = std::move(fertig);
    return lang.Fuellen(list, std::move(auftrag));
}

namespace {
// A long list: the first rows at once, the others read on a thread in parts.
bool LangFuellen(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge,
                 T_ProfilListenStand& stand, T_ALU_LangeListe& lang, const T_ProfilListenStand& jetzt, const T_LStringW& kurz) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!ws || ws != jetzt.ws || !T_ALU_LangeListe::Moeglich()) return false;
    const T_ID gruppe = model.GibIDProfilgruppeKurzbez(jetzt.wo.first, jetzt.wo.second);
    auto fertig = [&view, &list, &model, ws, profilArt, mitLaenge, &stand, &lang, jetzt, kurz](bool ganz) {
        if (!ganz) return;
        // Written meanwhile (the user deleted a row, say): the rows read may no longer be those stored.
        if (ws != model.GetWorkSpace() || ws->GetDataVersion() != jetzt.datenstand) {
            T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(kurz);
            Fuellen(view, list, model, profilArt, mitLaenge, stand, lang);
            return;
        }
        if (profilArt == 7 && mitLaenge) Laengen(model, &list, nullptr);
        if (list.GetSelection().empty() && list.GetRowCount() > 0 && !kurz.empty()) view.SelektiereItemByStringColumn(kurz, list);
        stand = jetzt;
        stand.revision = list.GetContentRevision();
    };
    stand = {};
    if (!LangeListe(list, lang, *ws, gruppe, profilArt, mitLaenge ? T_Spalten::MitLaenge : T_Spalten::Profil, T_LStringW(), fertig))
        return false;
    if (list.GetRowCount() > 0 && !kurz.empty() && !view.SelektiereItemByStringColumn(kurz, list)) list.SetSelection({});
    T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(T_LStringW());
    return true;
}
}  // namespace

void Fuellen(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge,
             T_ProfilListenStand& stand, T_ALU_LangeListe& lang) {
    T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    IWorkSpace* ws = model.GetWorkSpace();
    T_ProfilListenStand jetzt{ws, {model.GibAktivenHersteller(), model.GibAktiveProfilgruppe()}, profilArt,
                              ws ? ws->GetDataVersion() : -1, list.GetContentRevision()};
    const T_LStringW kurz = us.GibAktuelleKurzbezeichnung();
    if (stand.Haelt(jetzt)) {
        // The row the user comes back from is still the chosen one: the search below looks there
        // first, so the choice stays until it has found otherwise.
        if (kurz.empty()) list.SetSelection({});
    } else if (LangFuellen(view, list, model, profilArt, mitLaenge, stand, lang, jetzt, kurz)) {
        return;
    } else {
        lang.Abbrechen();
        // Read anew, the rows keep the order the user chose; the first fill is by short name.
        const T_ListViewSortInfo sorted = list.GetSortInfo();
        // Read in that order: nothing sorted where it holds. The rows take the places of those
        // shown before; a long list's rest is kept for the next long fill, not freed here.
        T_ListItemList rows = list.TakeRows(), rest;
        if (!GeordneteZeilen(model, profilArt, mitLaenge, rows, rest)) rows = Zeilen(model, profilArt, mitLaenge);
        list.SetRows(std::move(rows));
        lang.Aufheben(std::move(rest));
        // In the short names' order as read, where the folded column is there and current (else
        // sorted so here); an order the user chose then holds, equal rows in that order.
        if (!sorted.HasColumn() || sorted.column != 0) list.SortByColumn(0, true);
        list.SortItems(sorted);
        jetzt.revision = list.GetContentRevision();
        stand = jetzt;
    }
    if (list.GetRowCount() > 0 && !kurz.empty() && !view.SelektiereItemByStringColumn(kurz, list)) list.SetSelection({});
    us.SetzeAktuelleKurzbezeichnung(T_LStringW());
}

void Aktualisieren(T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge) {
    // Each row found by its key at once: a long list is walked once, not once a row. The rows
    // read are compared as they were read: neither sorted nor made as rows.
    std::unordered_map<T_ID, int> zeileVon;
    zeileVon.reserve(static_cast<size_t>(list.GetRowCount()));
    for (int i = 0; i < list.GetRowCount(); ++i) zeileVon.emplace(list.GetRow(i).data.id, i);
    T_Gelesen gelesen;
    model.LiesListeProfile(model.GibAktivenHersteller(), model.GibAktiveProfilgruppe(), profilArt, [&](const T_Velmar_ProfileAllg& r) {
        if (!r.GetID().IsNull() && zeileVon.count(r.GetID())) gelesen.Add(r);
    });
    const T_LStringW keineLaenge = mitLaenge ? Laenge(0.0) : T_LStringW();
    const T_AktivTexte aktiv;
    T_ListItem neu;
    for (size_t i = 0; i < gelesen.zeilen.size(); ++i) {
        const int row = zeileVon.find(gelesen.zeilen[i].id)->second;
        gelesen.Zeile(i, &aktiv, mitLaenge ? &keineLaenge : nullptr, neu);
        // A connector's length is read after the list: no statement runs inside another's read.
        if (profilArt == 7 && mitLaenge) neu.texts[3] = Laenge(model.GetLaengeVerbinder(neu.data.id));
        const T_ListItem& alt = list.GetRow(row);
        // Only a text that differs is written: the rows the edit left alone stay as they are.
        for (int c = 0; c < static_cast<int>(neu.texts.size()); ++c)
            if (c >= static_cast<int>(alt.texts.size()) || alt.texts[c] != neu.texts[c]) list.SetCellText(row, c, neu.texts[c]);
    }
}

void Anhaengen(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge,
               const T_LStringW& kurzbez) {
    auto found = model.GibListeProfile(model.GibAktivenHersteller(), model.GibAktiveProfilgruppe(), 1, profilArt, true, kurzbez);
    if (found->size() != 1) return;
    const T_Velmar_ProfileAllg& rec = found->front()->GetRecord();
    if (list.GetSortColumn() < 0) {
        list.AddRow(SetzeInhalt(model, rec, profilArt, mitLaenge, list.GetRowCount()));
        list.SortByColumn(0, true);
    } else {
        list.AddRowSorted(SetzeInhalt(model, rec, profilArt, mitLaenge, list.GetRowCount()));
    }
    view.SelektiereItemByKid(rec.GetID(), list);
}

T_LStringW KurzbezZumOeffnen(const T_ListView& list) {
    T_LStringW kurz;
    if (EineZeile(list, kurz)) return kurz;
    return list.GetRowCount() > 0 ? list.GetRow(0).GetColumnText(0) : T_LStringW();
}

bool EineZeile(const T_ListView& list, T_LStringW& kurzbez) {
    std::vector<int> sel = list.GetSelection();
    if (sel.size() != 1) return false;
    kurzbez = list.GetRow(sel.front()).GetColumnText(0);
    return true;
}

void Loeschen(T_ALU_ViewBasis& view, T_ListView& list) {
    T_SList<T_ID> ids;
    T_Uc_ALU_Pexum* uc = MainUseCase();
    if (!uc || !view.GetIDForSelektItems(ids, list)) return;
    if (!ALU_FrageLoeschen(ids, L"TST_selektierte_Zeilenloeschen", L"TST_PROFILELOESCHEN")) return;
    T_Error verweigert;
    for (const T_ID& id : ids) {
        T_Pac_Model_ALU_ProfAllg* profil = ProfilModel();
        bool imEditor = profil && profil->GetProfilRecord().GetID() == id;
        if (uc->LoescheProfile(id)) {
            view.EntferneItemAusListe(id, list);
            if (imEditor) ALU_VergissProfilEditorAenderungen();
        } else {
            verweigert.Append(uc->GetModel()->GetErrors());
        }
    }
    // The rows of refused deletions stay; the user learns why.
    if (verweigert.HasErrors()) ShowErrors(verweigert);
}

void SyncDrucktextWithBezeichnung(T_ALU_ViewBasis& view, T_ListView& list) {
    T_SList<T_ID> ids;
    T_Uc_ALU_Pexum* uc = MainUseCase();
    if (!uc || !view.GetIDForSelektItems(ids, list)) return;
    if (T_MessageBox(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT", L"TST_DRUCKTEXT", T_MessageBox::Question, T_MessageBox::YesNo)
            .RunModal() != T_MessageBox::ResYes)
        return;
    T_Error fehler;
    for (const T_ID& id : ids)
        if (!uc->SyncDruckTextWithBezeichnung_ProfileAllg(id)) fehler.Append(uc->GetModel()->GetErrors());
    // Done is said only when it is.
    if (fehler.HasErrors()) ShowErrors(fehler);
    else T_MessageBox(L"FRM_AUFTRSTATUS_FERTIG", L"TST_DRUCKTEXT", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}

bool MassenaenderungVorhanden(int command) { return ALU_ProfilDialoge::Massenaenderung(command) != nullptr; }

void Massenaenderung(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Basis* parent, int command, int profilArt) {
    ALU_ProfilDialoge::AufProfilen dialog = ALU_ProfilDialoge::Massenaenderung(command);
    T_SList<T_ID> ids;
    if (!dialog || !view.GetIDForSelektItems(ids, list)) return;
    dialog(new T_PacRunAsDlg(ALU_ProfilDialoge::Dialogschluessel(command), ALU_ProfilDialoge::Dialogschluessel(command)),
           parent, profilArt, ids);
}

// The use case comes with the module and is registered on first use.
bool MassenbearbeitungVorhanden() { return true; }

bool Bericht(const T_ListView* list) {
    if (!list) return false;
    T_Report report;
    ListViewToReport(*list, report);
    return T_ReportViewer::ViewReport(report, TGetResource().GetText(L"TST_PROFIL"), nullptr, 2, nullptr, nullptr);
}

void Kontextmenue(T_ListView* list, const std::vector<std::vector<int>>& gruppen) {
    if (!list) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (size_t g = 0; g < gruppen.size(); ++g) {
        if (g > 0) menu->AppendSeparator();
        for (int command : gruppen[g]) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, command);
    }
    list->SetContextMenu(std::move(menu));
}

}  // namespace ALU_ProfilListe

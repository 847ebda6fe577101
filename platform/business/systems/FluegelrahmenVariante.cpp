/*
 * Keeps a sash variant together with its nested rows: sash positions with their inserts, and
 * frame-insert positions with their insert rows. The list's constructor registers the functions
 * built in Positionen(), which read, write, delete, collect and compare those rows for one
 * variant. Reading fetches flat rows and nests them in memory; writing flattens them again, owners
 * first, because an owned row needs its owner's key. The editing methods change only the objects
 * held, and rows they copy lose their keys so that a later store treats them as new. The archive
 * methods carry the same nesting through a T_Archive instead of the tables.
 */
#include "platform/business/systems/FluegelrahmenVariante.h"
#include "platform/business/systems/VariantenArchiv.h"
#include "platform/business/profiles/ProfilVariante.h"
#include <algorithm>

namespace {

using V = T_ALU_FluegelrahmenVariante;
using L = T_Velmar_SerFlgLage;
using E = T_Velmar_FluegelEinleger;
using R = T_Velmar_SerFlgRahmenEinleger;
using Z = T_Velmar_SerFlgEinlegerZeile;

using namespace ALU_VariantenArchiv;

// An insert row is held as the doubling record the frame-insert dialogs share; its owner fields
// there name no outer-frame rows.
T_Velmar_RahmenAufdopplung AlsZeile(const Z& z) {
    T_Velmar_RahmenAufdopplung d;
    d.SetID(z.GetID());
    d.SetReihenfolge(z.GetReihenfolge());
    d.SetProfil(z.GetProfil());
    d.SetVerbindungLU(z.GetVerbindungLU());
    d.SetVerbindungRO(z.GetVerbindungRO());
    d.SetAktiv(z.GetAktiv());
    d.SetMontageposition(z.GetMontageposition());
    return d;
}
// The way back from AlsZeile, but without the order and the owner keys (system, variant,
// frame-insert position). The caller has to set these four before the row is written, as the store
// function does.
Z AlsSatz(const T_Velmar_RahmenAufdopplung& d) {
    Z z;
    z.SetID(d.GetID());
    z.SetProfil(d.GetProfil());
    z.SetVerbindungLU(d.GetVerbindungLU());
    z.SetVerbindungRO(d.GetVerbindungRO());
    z.SetAktiv(d.GetAktiv());
    z.SetMontageposition(d.GetMontageposition());
    return z;
}

// The positions of a variant with their inserts and insert rows, nested in the variant; every row
// carries the variant and the system too, so a system reads and deletes them in one statement.
T_NestedRows<V> Positionen() {
    T_NestedRows<V> n;
    n.load = [](IWorkSpace& ws, V& v, T_Error& err) {
        // Four reads by the variant's key, whatever the number of positions. The nesting is done
        // below by comparing keys, and the sort by order number makes each push_back keep the
        // stored order.
        auto lagen = T_RecordStore::SelectAs<L>(ws, {{L::F_Variante, v.GetID()}}, {{L::F_Lage}}, err);
        auto einleger = T_RecordStore::SelectAs<E>(ws, {{E::F_Variante, v.GetID()}}, {{E::F_Reihenfolge}}, err);
        auto rahmen = T_RecordStore::SelectAs<R>(ws, {{R::F_Variante, v.GetID()}}, {{R::F_Lage}}, err);
        auto zeilen = T_RecordStore::SelectAs<Z>(ws, {{Z::F_Variante, v.GetID()}}, {{Z::F_Reihenfolge}}, err);
        // Checked before the variant is touched: after a failed read it still holds its former
        // lists.
        if (err.HasErrors()) return false;
        T_Velmar_FlgRahmenLageListe ll;
        for (auto& l : lagen) {
            T_Velmar_FlgRahmenLage lage;
            // Assigns the record part alone; the insert list of the new position starts empty and
            // is filled from the rows whose GetLage() is this position's key. In an insert that
            // field holds a key, whereas in a position it holds the edge code 1 to 4.
            static_cast<L&>(lage) = *l;
            for (auto& e : einleger)
                if (e->GetLage() == l->GetID()) lage.GetEinleger().push_back(*e);
            ll.push_back(std::move(lage));
        }
        T_Velmar_RahmenEinlegerListe rl;
        for (auto& r : rahmen) {
            T_Velmar_RahmenEinleger re;
            static_cast<R&>(re) = *r;
            for (auto& z : zeilen)
                if (z->GetRahmenEinleger() == r->GetID()) re.GetEinlegerListe().push_back(AlsZeile(*z));
            rl.push_back(std::move(re));
        }
        v.GetRahmenLagen() = std::move(ll);
        v.GetRahmenEinleger() = std::move(rl);
        v.Vervollstaendigen();
        return true;
    };
    n.drop = [](IWorkSpace& ws, const T_ID& row, T_Error& err) {
        int64_t gone = 0;
        // Inserts go before their positions and insert rows before their frame-insert positions,
        // so no row is left naming a deleted owner. The first failure ends the chain.
        return T_RecordStore::DeleteWhereAs<E>(ws, {{E::F_Variante, row}}, gone, err) &&
               T_RecordStore::DeleteWhereAs<L>(ws, {{L::F_Variante, row}}, gone, err) &&
               T_RecordStore::DeleteWhereAs<Z>(ws, {{Z::F_Variante, row}}, gone, err) &&
               T_RecordStore::DeleteWhereAs<R>(ws, {{R::F_Variante, row}}, gone, err);
    };
    // In place: a position, insert or insert row as stored keeps its key and is not written again;
    // rows gone from the variant are deleted with what they own.
    n.store = [](IWorkSpace& ws, V& v, T_Error& err) {
        for (auto& lage : v.GetRahmenLagen()) lage.SetSerFlg(v.GetSerFlg());
        // Positions have to be stored before the inserts are gathered, since each insert takes its
        // position's key below and a new position has none until then.
        if (!ALU_Parts::StoreOwnedRows<L>(ws, v.GetRahmenLagen(), L::F_Variante, std::nullopt, v.GetID(), err)) return false;
        // The inserts of all positions are one set of the variant's rows: an insert taken over from
        // another position with its key is then a row of its own, not the other's.
        std::vector<E> einleger;
        for (auto& lage : v.GetRahmenLagen()) {
            int i = 0;
            for (auto& e : lage.GetEinleger()) {
                e.SetSerFlg(v.GetSerFlg());
                e.SetVariante(v.GetID());
                e.SetLage(lage.GetID());
                // Numbered from 0 within each position, following the list and not the number held
                // before. With 2, 0, 1 and 0 inserts in the four positions the numbers are 0, 1
                // and 0, while the flat list has the entries 0, 1 and 2.
                e.SetReihenfolge(i++);
                einleger.push_back(e);
            }
        }
        if (!ALU_Parts::StoreOwnedRows<E>(ws, einleger, E::F_Variante, std::nullopt, v.GetID(), err)) return false;
        // Puts the stored rows, now with their keys, back into their positions. This relies on
        // walking the positions and inserts in the same order as when they were gathered; nothing
        // may be sorted or removed in between.
        size_t k = 0;
        for (auto& lage : v.GetRahmenLagen())
            for (auto& e : lage.GetEinleger()) e = einleger[k++];
        for (auto& re : v.GetRahmenEinleger()) re.SetSerFlg(v.GetSerFlg());
        if (!ALU_Parts::StoreOwnedRows<R>(ws, v.GetRahmenEinleger(), R::F_Variante, std::nullopt, v.GetID(), err)) return false;
        std::vector<Z> zeilen;
        for (auto& re : v.GetRahmenEinleger()) {
            int i = 0;
            for (auto& d : re.GetEinlegerListe()) {
                // Set on the held row too, because AlsSatz leaves the order out and only the key
                // is copied back after the write. Held and stored rows so agree on their order.
                d.SetReihenfolge(i);
                Z z = AlsSatz(d);
                z.SetSerFlg(v.GetSerFlg());
                z.SetVariante(v.GetID());
                z.SetRahmenEinleger(re.GetID());
                z.SetReihenfolge(i++);
                zeilen.push_back(std::move(z));
            }
        }
        if (!ALU_Parts::StoreOwnedRows<Z>(ws, zeilen, Z::F_Variante, std::nullopt, v.GetID(), err)) return false;
        k = 0;
        // Same walk as for the inserts, but the held rows are of another record type, so they take
        // over just the key.
        for (auto& re : v.GetRahmenEinleger())
            for (auto& d : re.GetEinlegerListe()) d.SetID(zeilen[k++].GetID());
        return true;
    };
    n.collect = [](IWorkSpace& ws, const T_ID& row, T_RecordList& out, T_Error& err) {
        return ALU_Parts::CollectOwned(ws, L::StaticDef(), L::F_Variante, row, out, err) &&
               ALU_Parts::CollectOwned(ws, E::StaticDef(), E::F_Variante, row, out, err) &&
               ALU_Parts::CollectOwned(ws, R::StaticDef(), R::F_Variante, row, out, err) &&
               ALU_Parts::CollectOwned(ws, Z::StaticDef(), Z::F_Variante, row, out, err);
    };
    n.forgetKeys = [](V& v) { v.ForgetNestedKeys(); };
    // Covers the nested rows alone; the variant's own fields are not compared here.
    n.same = [](const V& a, const V& b) { return a.GetRahmenLagen() == b.GetRahmenLagen() && a.GetRahmenEinleger() == b.GetRahmenEinleger(); };
    return n;
}

}  // namespace

// ---- inserts and positions

bool T_Velmar_FluegelEinlegerListe::MoveElement(int& index, bool up) { return Verschiebe(*this, index, up); }

void T_Velmar_FlgRahmenLage::UebernimmInhalt(const T_Velmar_FlgRahmenLage& other) {
    SetProfil(other.GetProfil());
    SetProfilAussen(other.GetProfilAussen());
    SetRandwert(other.GetRandwert());
    SetVerbindungLU_Innen(other.GetVerbindungLU_Innen());
    SetVerbindungRO_Innen(other.GetVerbindungRO_Innen());
    SetVerbindungLU_Aussen(other.GetVerbindungLU_Aussen());
    SetVerbindungRO_Aussen(other.GetVerbindungRO_Aussen());
    m_einleger = other.m_einleger;
    for (auto& e : m_einleger) {
        // Without this the copies would carry the keys of the other position's rows. System and
        // variant are not set here; the store function fills them in, and sets the position's key
        // again in case this position has none yet.
        e.SetID(T_ID());
        e.SetLage(GetID());
    }
}

void T_Velmar_FlgRahmenLage::LeerSetzen() {
    SetProfil(T_ID());
    SetVerbindungLU_Innen(T_LStringW());
    SetVerbindungRO_Innen(T_LStringW());
    // A compound sash's outer sash goes with it; the edge and its value stay.
    SetProfilAussen(T_ID());
    SetVerbindungLU_Aussen(T_LStringW());
    SetVerbindungRO_Aussen(T_LStringW());
    m_einleger.RemoveAll();
}

int64_t T_Velmar_FlgRahmenLage::GetArchiveSize() const { return Groesse(*this); }

void T_Velmar_FlgRahmenLage::StoreToArchive(T_Archive& a) const { StoreMitZeilen(*this, m_einleger, a); }

bool T_Velmar_FlgRahmenLage::LoadFromArchive(T_Archive& a) {
    return LoadMitZeilen(static_cast<T_Velmar_SerFlgLage&>(*this), m_einleger, a);
}

void T_Velmar_RahmenEinleger::UebernimmInhalt(const T_Velmar_RahmenEinleger& other) {
    SetProfil(other.GetProfil());
    m_zeilen = other.m_zeilen;
    // The rows need no owner set here: the store function gives each one the key of the position
    // that holds it.
    for (auto& d : m_zeilen) d.SetID(T_ID());
}

void T_Velmar_RahmenEinleger::LeerSetzen() {
    SetProfil(T_ID());
    m_zeilen.RemoveAll();
}

int64_t T_Velmar_RahmenEinleger::GetArchiveSize() const { return Groesse(*this); }

void T_Velmar_RahmenEinleger::StoreToArchive(T_Archive& a) const { StoreMitZeilen(*this, m_zeilen, a); }

bool T_Velmar_RahmenEinleger::LoadFromArchive(T_Archive& a) {
    return LoadMitZeilen(static_cast<T_Velmar_SerFlgRahmenEinleger&>(*this), m_zeilen, a);
}

// ---- variant

T_ALU_FluegelrahmenVariante::T_ALU_FluegelrahmenVariante() { Vervollstaendigen(); }

// Runs after construction, a table read and an archive read, so that code can rely on index = edge
// - 1, for example edge 3 (left) at index 2. A row left out here is no longer in the lists, so the
// store function deletes it as gone.
void T_ALU_FluegelrahmenVariante::Vervollstaendigen() {
    // By edge, one each; rows of edges outside the range or twice are not the variant's.
    NachCode(m_lagen, T_Velmar_FlgRahmenLage::OBEN, T_Velmar_FlgRahmenLage::RECHTS);
    NachCode(m_einleger, T_Velmar_FlgRahmenLage::OBEN, T_Velmar_FlgRahmenLage::RECHTS);
}

// Builds a new text object from the record's blob field, whose getter differs only in the capital
// T. Changes to the result reach the variant only through SetDrucktext.
T_MultiLanguageRTFText T_ALU_FluegelrahmenVariante::GetDrucktext() const {
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(GetDruckText());
    return text;
}

bool T_ALU_FluegelrahmenVariante::HatFluegelprofil() const {
    // A position with just an outer profile does not count.
    return std::any_of(m_lagen.begin(), m_lagen.end(), [](const auto& l) { return l.GetProfil().IsValid(); });
}

bool T_ALU_FluegelrahmenVariante::HatEinleger() const {
    return std::any_of(m_einleger.begin(), m_einleger.end(), [](const auto& e) {
        // Looks at the insert rows, not at the profile of the frame-insert position itself; a
        // position with a profile but no rows gives false.
        return std::any_of(e.GetEinlegerListe().begin(), e.GetEinlegerListe().end(), [](const auto& z) { return z.GetProfil().IsValid(); });
    });
}

// The variant's own key stays as it is. Inserts may go on naming their old position, since the
// store function sets every owner key anew.
void T_ALU_FluegelrahmenVariante::ForgetNestedKeys() {
    for (auto& l : m_lagen) {
        l.SetID(T_ID());
        for (auto& e : l.GetEinleger()) e.SetID(T_ID());
    }
    for (auto& r : m_einleger) {
        r.SetID(T_ID());
        for (auto& z : r.GetEinlegerListe()) z.SetID(T_ID());
    }
}

int64_t T_ALU_FluegelrahmenVariante::GetArchiveSize() const { return Groesse(*this); }

void T_ALU_FluegelrahmenVariante::StoreToArchive(T_Archive& a) const {
    ALU_StoreRecord(*this, a);
    // Record, sash positions, frame-insert positions: LoadFromArchive reads in this order, so a
    // change here needs the same change there.
    StoreEach(m_lagen, a);
    StoreEach(m_einleger, a);
}

bool T_ALU_FluegelrahmenVariante::LoadFromArchive(T_Archive& a) {
    // Read into a separate variant and moved over only when every part was read, so a false result
    // leaves this one unchanged.
    T_ALU_FluegelrahmenVariante v;
    if (!ALU_LoadRecord(v, a) || !LoadEach(v.m_lagen, a) || !LoadEach(v.m_einleger, a)) return false;
    v.Vervollstaendigen();
    *this = std::move(v);
    return true;
}

bool T_ALU_FluegelrahmenVariante::operator==(const T_ALU_FluegelrahmenVariante& o) const {
    // The casts pick the record's comparison; comparing the variants directly would call this
    // operator again without end.
    return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_lagen == o.m_lagen && m_einleger == o.m_einleger;
}

// ---- list

T_Velmar_FluegelrahmenVarianteListe::T_Velmar_FluegelrahmenVarianteListe()
    : T_ChildPart(T_Velmar_FluegelrahmenVariante::F_SerFlg, T_Velmar_FluegelrahmenVariante::F_Reihenfolge, 1) {
    AddNested(Positionen());
}

T_ALU_FluegelrahmenVariante* T_Velmar_FluegelrahmenVarianteListe::AddTail(std::unique_ptr<T_ALU_FluegelrahmenVariante> v) {
    // The content is moved into an element of the list, and the object passed in ends with the
    // call. Callers go on with the returned pointer, which the list owns; null adds nothing.
    return v ? &Append(std::move(*v)) : nullptr;
}

bool T_Velmar_FluegelrahmenVarianteListe::MoveElement(int& index, bool up) { return VerschiebeVariante(*this, index, up); }

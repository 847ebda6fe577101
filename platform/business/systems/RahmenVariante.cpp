/*
 * Keeps a frame variant complete in memory and carries it, with its nested rows, between database,
 * archive and copies. The functions in the unnamed namespace build row handlers, and the list's
 * constructor registers them, so a variant is read and written together with its edges, doublings,
 * positions and sash permissions. Storing deletes the variant's old rows and inserts those in
 * memory, with keys that already exist kept. Loading, from tables or archive, ends by restoring
 * the fixed set of edges and positions, which callers address by index.
 */
#include "platform/business/systems/RahmenVariante.h"
#include "platform/business/systems/VariantenArchiv.h"
#include "platform/business/profiles/ProfilVariante.h"
#include <algorithm>

namespace {

using V = T_Velmar_RahmenVariante;
using D = T_Velmar_RahmenAufdopplung;
using L = T_Velmar_SerBldLage;
using P = T_Velmar_PfostenRiegelLage;
using Z = T_Velmar_SerBldZulFlgsys;

// The twelve connections in the mullion dialog's slot order: per joint (PB at the outer frame,
// PR T joint, PK cross joint) U 90, O 90, U not 90, O not 90.
struct T_Verbindung {
    T_LStringW (P::*get)() const;
    void (P::*set)(const T_LStringW&);
};
// The index is the slot number: joint times 4, plus 2 for an angle other than 90, plus 1 for the O
// end. PR, O, not 90 is therefore 1 * 4 + 2 + 1 = 7. Reordering the entries would make a caller's
// slot number reach another connection.
const T_Verbindung kVerbindungen[12] = {
    {&P::GetVerbindungPB_U_90, &P::SetVerbindungPB_U_90},       {&P::GetVerbindungPB_O_90, &P::SetVerbindungPB_O_90},
    {&P::GetVerbindungPB_U_not90, &P::SetVerbindungPB_U_not90}, {&P::GetVerbindungPB_O_not90, &P::SetVerbindungPB_O_not90},
    {&P::GetVerbindungPR_U_90, &P::SetVerbindungPR_U_90},       {&P::GetVerbindungPR_O_90, &P::SetVerbindungPR_O_90},
    {&P::GetVerbindungPR_U_not90, &P::SetVerbindungPR_U_not90}, {&P::GetVerbindungPR_O_not90, &P::SetVerbindungPR_O_not90},
    {&P::GetVerbindungPK_U_90, &P::SetVerbindungPK_U_90},       {&P::GetVerbindungPK_O_90, &P::SetVerbindungPK_O_90},
    {&P::GetVerbindungPK_U_not90, &P::SetVerbindungPK_U_not90}, {&P::GetVerbindungPK_O_not90, &P::SetVerbindungPK_O_not90},
};

using namespace ALU_VariantenArchiv;

// The edges of a variant with their doublings: written anew with the variant, as the other
// nested rows are; the doublings carry the variant and the system too, so a system reads and
// deletes them in one statement.
T_NestedRows<V> Kanten() {
    T_NestedRows<V> n;
    n.load = [](IWorkSpace& ws, V& v, T_Error& err) {
        auto lagen = T_RecordStore::SelectAs<L>(ws, {{L::F_Variante, v.GetID()}}, {{L::F_Lage}}, err);
        // One query fetches the doublings of all edges. Sorting by position alone is enough,
        // because the loop below picks out each edge's rows in this same sequence.
        auto dopp = T_RecordStore::SelectAs<D>(ws, {{D::F_Variante, v.GetID()}}, {{D::F_Reihenfolge}}, err);
        // One check covers both reads and comes before v is touched, so a failed read leaves its
        // edges as they were.
        if (err.HasErrors()) return false;
        T_Velmar_RahmenLageListe list;
        for (auto& l : lagen) {
            T_Velmar_RahmenLage lage;
            // Assigns the record part only; the doublings of the new edge stay empty until the
            // loop fills them.
            static_cast<L&>(lage) = *l;
            for (auto& d : dopp)
                if (d->GetLage() == l->GetID()) lage.GetAufdopplungen().push_back(*d);
            list.push_back(std::move(lage));
        }
        v.GetRahmenLagen() = std::move(list);
        v.Vervollstaendigen();
        return true;
    };
    // Here row is the key of the variant, not of an edge. Doublings go first because they refer to
    // edges, and a failure there leaves the edges undeleted.
    n.drop = [](IWorkSpace& ws, const T_ID& row, T_Error& err) {
        int64_t gone = 0;
        return T_RecordStore::DeleteWhereAs<D>(ws, {{D::F_Variante, row}}, gone, err) &&
               T_RecordStore::DeleteWhereAs<L>(ws, {{L::F_Variante, row}}, gone, err);
    };
    // drop is captured by value: n is local to this function, while the lambda is called long
    // after it has returned.
    n.store = [drop = n.drop](IWorkSpace& ws, V& v, T_Error& err) {
        // Without this delete, rows removed from the list in memory would stay in the table, and
        // rows that keep their key would be inserted a second time.
        if (!drop(ws, v.GetID(), err)) return false;
        for (auto& lage : v.GetRahmenLagen()) {
            lage.SetSerBld(v.GetSerBld());
            lage.SetVariante(v.GetID());
            // An edge needs its key before its doublings are written, since each of them stores it
            // as a reference.
            if (lage.GetID().IsNull()) lage.SetID(T_KidFactory::GetNewKid());
            if (!T_RecordStore::Insert(ws, lage, err)) return false;
            int i = 0;
            for (auto& d : lage.GetAufdopplungen()) {
                d.SetSerBld(v.GetSerBld());
                d.SetVariante(v.GetID());
                d.SetLage(lage.GetID());
                // The list position becomes the stored order, counted from 0 for each edge, so
                // gaps left by removed or moved doublings close on every write.
                d.SetReihenfolge(i++);
                if (d.GetID().IsNull()) d.SetID(T_KidFactory::GetNewKid());
                if (!T_RecordStore::Insert(ws, d, err)) return false;
            }
        }
        return true;
    };
    n.collect = [](IWorkSpace& ws, const T_ID& row, T_RecordList& out, T_Error& err) {
        return ALU_Parts::CollectOwned(ws, L::StaticDef(), L::F_Variante, row, out, err) &&
               ALU_Parts::CollectOwned(ws, D::StaticDef(), D::F_Variante, row, out, err);
    };
    n.forgetKeys = [](V& v) {
        for (auto& lage : v.GetRahmenLagen()) {
            lage.SetID(T_ID());
            for (auto& d : lage.GetAufdopplungen()) d.SetID(T_ID());
        }
    };
    n.same = [](const V& a, const V& b) { return a.GetRahmenLagen() == b.GetRahmenLagen(); };
    return n;
}

// Rows of one table nested in a variant that also name the system.
template <class R, class List>
T_NestedRows<V> Zeilen(List& (V::*get)(), const List& (V::*cget)() const, T_FieldOf<R> variante, T_FieldOf<R> serBld,
                       T_FieldOf<R> sort) {
    // The lambdas copy the member pointers and field ids, because the parameters end with this
    // call. One body thus serves both the positions and the permissions.
    T_NestedRows<V> n;
    n.load = [=](IWorkSpace& ws, V& v, T_Error& err) {
        auto rows = T_RecordStore::SelectAs<R>(ws, {{variante, v.GetID()}}, {{sort}}, err);
        if (err.HasErrors()) return false;
        List list;
        for (auto& r : rows) {
            typename List::value_type e;
            // List elements may be R itself, as for the permissions, or a class derived from it,
            // as for the positions; assigning through R& fits both.
            static_cast<R&>(e) = *r;
            list.push_back(std::move(e));
        }
        (v.*get)() = std::move(list);
        // Matters for the positions only; the permission list is not changed by it and stays as
        // read.
        v.Vervollstaendigen();
        return true;
    };
    n.drop = [=](IWorkSpace& ws, const T_ID& row, T_Error& err) {
        int64_t gone = 0;
        return T_RecordStore::DeleteWhereAs<R>(ws, {{variante, row}}, gone, err);
    };
    n.store = [=, drop = n.drop](IWorkSpace& ws, V& v, T_Error& err) {
        if (!drop(ws, v.GetID(), err)) return false;
        for (auto& r : (v.*get)()) {
            r.Set(serBld, T_Value(v.GetSerBld()));
            r.Set(variante, T_Value(v.GetID()));
            if (r.GetID().IsNull()) r.SetID(T_KidFactory::GetNewKid());
            if (!T_RecordStore::Insert(ws, r, err)) return false;
        }
        return true;
    };
    n.collect = [=](IWorkSpace& ws, const T_ID& row, T_RecordList& out, T_Error& err) {
        return ALU_Parts::CollectOwned(ws, R::StaticDef(), variante, row, out, err);
    };
    n.forgetKeys = [=](V& v) {
        for (auto& r : (v.*get)()) r.SetID(T_ID());
    };
    n.same = [=](const V& a, const V& b) { return (a.*cget)() == (b.*cget)(); };
    return n;
}

}  // namespace

// ---- doublings and edges

bool T_Velmar_RahmenAufdopplungListe::MoveElement(int& index, bool up) { return Verschiebe(*this, index, up); }

void T_Velmar_RahmenLage::UebernimmInhalt(const T_Velmar_RahmenLage& other) {
    SetProfil(other.GetProfil());
    SetVerbindungLU(other.GetVerbindungLU());
    SetVerbindungRO(other.GetVerbindungRO());
    m_aufdopplungen = other.m_aufdopplungen;
    // The copied doublings still carry the keys of the other edge's rows. Without clearing them,
    // storing this edge would insert rows under keys already in use.
    for (auto& d : m_aufdopplungen) {
        d.SetID(T_ID());
        d.SetLage(GetID());
    }
}

void T_Velmar_RahmenLage::LeerSetzen() {
    SetProfil(T_ID());
    SetVerbindungLU(T_LStringW());
    SetVerbindungRO(T_LStringW());
    m_aufdopplungen.RemoveAll();
}

int64_t T_Velmar_RahmenLage::GetArchiveSize() const { return Groesse(*this); }

void T_Velmar_RahmenLage::StoreToArchive(T_Archive& a) const { StoreMitZeilen(*this, m_aufdopplungen, a); }

// Reads what StoreToArchive wrote, so a change to the format of one method needs the same change
// in the other.
bool T_Velmar_RahmenLage::LoadFromArchive(T_Archive& a) {
    return LoadMitZeilen(static_cast<T_Velmar_SerBldLage&>(*this), m_aufdopplungen, a);
}

// ---- mullion and transom

void T_Velmar_PfostenRiegel::UebernimmInhalt(const T_Velmar_PfostenRiegel& other) {
    SetProfil(other.GetProfil());
    for (int slot = 0; slot < 12; ++slot) SetVerbindung(slot, other.GetVerbindung(slot));
}

void T_Velmar_PfostenRiegel::LeerSetzen() {
    SetProfil(T_ID());
    for (int slot = 0; slot < 12; ++slot) SetVerbindung(slot, T_LStringW());
}

// A slot outside 0 to 11 gives an empty text, just like a connection that is not set;
// SetVerbindung ignores such a slot.
T_LStringW T_Velmar_PfostenRiegel::GetVerbindung(int slot) const {
    return slot >= 0 && slot < 12 ? (this->*kVerbindungen[slot].get)() : T_LStringW();
}

void T_Velmar_PfostenRiegel::SetVerbindung(int slot, const T_LStringW& code) {
    if (slot >= 0 && slot < 12) (this->*kVerbindungen[slot].set)(code);
}

// ---- variant

T_Velmar_RahmenVariante::T_Velmar_RahmenVariante() { Vervollstaendigen(); }

// Runs in the constructor and after each load, so code may rely on index = code - 1: the left
// edge, code 3, is at index 2.
void T_Velmar_RahmenVariante::Vervollstaendigen() {
    // By code, one each; rows of codes outside the range or twice are not the variant's edges.
    NachCode(m_lagen, T_Velmar_RahmenLage::OBEN, T_Velmar_RahmenLage::RECHTS);
    NachCode(m_pfostenRiegel, T_Velmar_PfostenRiegel::PFOSTEN, T_Velmar_PfostenRiegel::RIEGEL);
}

bool T_Velmar_RahmenVariante::GetZulFlgsytem(const T_ALU_FlgVarianteKey& key) const {
    for (const auto& z : m_zulFlg)
        if (z.GetSerFlg() == key.system && z.GetFlgVariante() == key.variante) return z.GetAktiv() == 1;
    return false;
}

// Forbidding a sash variant sets its row to 0 instead of removing it, and adds such a row if there
// was none. GetZulFlgsytem gives the same answer for a 0 row and for no row.
void T_Velmar_RahmenVariante::SetZulFlgsystem(const T_ALU_FlgVarianteKey& key, bool zulaessig) {
    for (auto& z : m_zulFlg)
        if (z.GetSerFlg() == key.system && z.GetFlgVariante() == key.variante) {
            z.SetAktiv(zulaessig ? 1 : 0);
            return;
        }
    // The system and the variant, and a key if it is missing, are filled in by the store handler.
    T_Velmar_SerBldZulFlgsys z;
    z.SetSerFlg(key.system);
    z.SetFlgVariante(key.variante);
    z.SetAktiv(zulaessig ? 1 : 0);
    m_zulFlg.push_back(std::move(z));
}

T_MultiLanguageRTFText T_Velmar_RahmenVariante::GetDrucktext() const {
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(GetDruckText());
    return text;
}

// Looks at the edges only; a profile on the mullion or transom does not count.
bool T_Velmar_RahmenVariante::HatRahmenprofile() const {
    return std::any_of(m_lagen.begin(), m_lagen.end(), [](const auto& l) { return l.GetProfil().IsValid(); });
}

// References to the owners stay as they are, because the store handlers overwrite them with the
// keys valid at that time.
void T_Velmar_RahmenVariante::ForgetNestedKeys() {
    for (auto& l : m_lagen) {
        l.SetID(T_ID());
        for (auto& d : l.GetAufdopplungen()) d.SetID(T_ID());
    }
    for (auto& p : m_pfostenRiegel) p.SetID(T_ID());
    for (auto& z : m_zulFlg) z.SetID(T_ID());
}

int64_t T_Velmar_RahmenVariante::GetArchiveSize() const { return Groesse(*this); }

// LoadFromArchive reads in this order: record, edges, positions, permissions. Both must change
// together.
void T_Velmar_RahmenVariante::StoreToArchive(T_Archive& a) const {
    ALU_StoreRecord(*this, a);
    StoreEach(m_lagen, a);
    StoreList(m_pfostenRiegel, a);
    StoreList(m_zulFlg, a);
}

bool T_Velmar_RahmenVariante::LoadFromArchive(T_Archive& a) {
    // Reading into a local variant means that an archive that breaks off halfway leaves this
    // object unchanged.
    T_Velmar_RahmenVariante v;
    if (!ALU_LoadRecord(v, a) || !LoadEach(v.m_lagen, a) || !LoadList(v.m_pfostenRiegel, a) || !LoadList(v.m_zulFlg, a)) return false;
    v.Vervollstaendigen();
    *this = std::move(v);
    return true;
}

// The lists are compared element by element in order, so the same permissions in another sequence
// count as a difference.
bool T_Velmar_RahmenVariante::operator==(const T_Velmar_RahmenVariante& o) const {
    return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_lagen == o.m_lagen &&
           m_pfostenRiegel == o.m_pfostenRiegel && m_zulFlg == o.m_zulFlg;
}

// ---- list

T_Velmar_RahmenVarianteListe::T_Velmar_RahmenVarianteListe()
    : T_ChildPart(T_Velmar_SerBldVariante::F_SerBld, T_Velmar_SerBldVariante::F_Reihenfolge, 1) {
    AddNested(Kanten());
    // Each getter is named twice: the parameter types pick the non-const overload for loading and
    // storing and the const one for comparing.
    AddNested(Zeilen<P>(&V::GetPfostenRiegel, &V::GetPfostenRiegel, P::F_Variante, P::F_SerBld, P::F_Lage));
    // Permissions have no position of their own; sorting by key gives them the same order at each
    // read, which the comparison needs.
    AddNested(Zeilen<Z>(&V::GetZulFlgsysteme, &V::GetZulFlgsysteme, Z::F_Variante, Z::F_SerBld, Z::F_ID));
}

// The content moves into an element of the list, and that element's address is returned. The
// object passed in is destroyed, so pointers to it must not be kept.
T_Velmar_RahmenVariante* T_Velmar_RahmenVarianteListe::AddTail(std::unique_ptr<T_Velmar_RahmenVariante> v) {
    return v ? &Append(std::move(*v)) : nullptr;
}

bool T_Velmar_RahmenVarianteListe::MoveElement(int& index, bool up) { return VerschiebeVariante(*this, index, up); }

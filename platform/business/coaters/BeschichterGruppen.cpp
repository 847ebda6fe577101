/*
 * Maintains what belongs to one coater: discount groups, price groups with their prices, and
 * palette entries with finish variants and their price and discount pairs. The three models share
 * one pattern: create or load an item, validate it, then insert or write it through m_parts, which
 * also carries the child rows. The owning coater comes from the common base class, either as a
 * given key or through the coater model's current short name. The templates hold the rules the
 * models share, such as a short name being unique within its coater, and take the record type as
 * parameter. Deleting and saving under a new name work on stored rows by key, not on the item
 * being edited.
 */
#include "platform/business/coaters/BeschichterGruppen.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"

// ---- what every part of a coater shares

T_ID T_ALU_BeschichterTeil::GetBeschichterKey() const {
    // A given key wins. Without one, the current short name is looked up again on each call, so a
    // new choice in the selection tree takes effect at once; the key found is not kept in
    // m_beschichter.
    if (m_beschichter.IsValid() || !m_ws) return m_beschichter;
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Beschichter>();
    if (!uc) return {};
    T_Error err;
    return T_Uc_ALU_Beschichter::BeschichterKey(*m_ws, uc->GetModel()->GetAktuellenBeschichter(), err);
}

bool T_ALU_BeschichterTeil::Ist_Externer_Beschichter() const {
    const T_ID id = GetBeschichterKey();
    // An unknown, unreadable or unset coater counts as external, so callers get the own-coating
    // case only when a stored record proves it.
    if (!m_ws || !id.IsValid()) return true;
    T_Error err;
    auto b = T_RecordStore::LoadAs<T_Velmar_Beschichter>(*m_ws, id, err);
    return !b || b->GetBeschichterArt() == 0;
}

namespace {

// Fills a selection list for either group type. The no-entry row is there even without a workspace
// or coater, so a caller can count on row 0 and on groups starting at index 1.
template <class R> void GruppenZeilen(IWorkSpace* ws, const T_ID& beschichter, T_ListItemList& rows) {
    rows.clear();
    T_ListItem none({TGetResource().GetText(L"TST_KeinEintrag"), T_LStringW()});
    none.SetIndex(0);
    rows.push_back(std::move(none));
    if (!ws || !beschichter.IsValid()) return;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<R>(*ws, {{R::F_Beschichter, beschichter}}, {{R::F_KurzBez}}, err)) {
        T_ListItem row({r->GetKurzBez(), r->GetBezeichnung()}, T_ListItemData(r->GetID()));
        const int index = static_cast<int>(rows.size());
        row.SetIndex(index);
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
}

// Empty for an invalid key, a missing row and a failed read alike, as the error is not passed on.
template <class R> T_LStringW Kurzbez(IWorkSpace* ws, const T_ID& id) {
    if (!ws || !id.IsValid()) return {};
    T_Error err;
    auto r = T_RecordStore::LoadAs<R>(*ws, id, err);
    return r ? r->GetKurzBez() : T_LStringW();
}

// Another row of the coater than self has the short name (compared as users compare them).
template <class R> bool KurzbezVergeben(IWorkSpace* ws, const T_ID& beschichter, const T_LStringW& kurz, const T_ID& self) {
    if (!ws) return false;
    T_Error err;
    // The select narrows to the coater, so two coaters may use the same short name. Blanks and
    // case are levelled here in the loop: "A1 " clashes with "a1".
    for (auto& r : T_RecordStore::SelectAs<R>(*ws, {{R::F_Beschichter, beschichter}}, {}, err))
        if (r->GetID() != self && r->GetKurzBez().Trimmed().EqualsNoCase(kurz.Trimmed())) return true;
    return false;
}

// Reports at most one naming problem: the uniqueness check needs both a name and a coater, so it
// comes last. The result covers everything already in errors, so callers clear them first.
template <class R> bool NameGeht(IWorkSpace* ws, const R& rec, T_Error& errors, const wchar_t* vorhandenKey) {
    if (rec.GetKurzBez().Trimmed().empty()) errors.AddTailErrKey(L"ALU_MSG_Kurzbez_Fehlt");
    else if (!rec.GetBeschichter().IsValid()) errors.AddTailErrKey(L"ALU_MSG_KEIN_BESCHICHTER");
    else if (KurzbezVergeben<R>(ws, rec.GetBeschichter(), rec.GetKurzBez(), rec.GetID())) errors.AddTailErrKey(vorhandenKey, rec.GetKurzBez());
    return !errors.HasErrors();
}

// A stored row of a coater with what it owns again under a new short name in the same coater.
template <class R> bool SaveAsIn(IWorkSpace* ws, T_ModelParts& parts, const T_ID& quelle, const T_LStringW& neu, T_Error& errors,
                                 const wchar_t* vorhandenKey) {
    errors.Clear();
    if (!ws) return false;
    // Read for two reasons: to prove that the source exists, and to learn its coater, which may
    // differ from the one now chosen.
    auto source = T_RecordStore::LoadAs<R>(*ws, quelle, errors);
    if (!source) {
        // No row and no error means that the read worked but the key is gone; without this the
        // caller would fail with no reason to show.
        if (!errors.HasErrors()) errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_LStringW kurz = neu.Trimmed();
    if (kurz.empty()) {
        errors.AddTailErrKey(L"ALU_MSG_Kurzbez_Fehlt");
        return false;
    }
    // The invalid key excludes no stored row, so the source counts too and a copy under its own
    // name is refused.
    if (KurzbezVergeben<R>(ws, source->GetBeschichter(), kurz, T_ID())) {
        errors.AddTailErrKey(vorhandenKey, kurz);
        return false;
    }
    T_ID kopie;
    return parts.CopyStored(ws, R::StaticDef(), quelle,
                            [&](T_Record& r) {
                                // The callback renames just the record that has both the source's
                                // type and its key. Owned rows, such as the prices of a price
                                // group, pass through it unchanged.
                                if (&r.Def() == &R::StaticDef() && r.GetID() == quelle) r.Set(R::F_KurzBez, T_Value(kurz));
                            },
                            kopie, errors);
}

template <class R> bool DeleteIn(IWorkSpace* ws, T_ModelParts& parts, const T_ID& id, T_Error& errors) {
    errors.Clear();
    // An invalid key gives false with the errors left empty, so a caller can't take a message for
    // granted.
    return id.IsValid() && parts.Delete(ws, id, errors);
}

}  // namespace

void T_ALU_BeschichterTeil::GetListePreisgruppen(T_ListItemList& rows) const {
    GruppenZeilen<T_Velmar_BeschichterPreisgruppe>(m_ws, GetBeschichterKey(), rows);
}
void T_ALU_BeschichterTeil::GetListeRabattgruppen(T_ListItemList& rows) const {
    GruppenZeilen<T_Velmar_BeschichterRabatt>(m_ws, GetBeschichterKey(), rows);
}
T_LStringW T_ALU_BeschichterTeil::GetKurzbez_Preisgruppe(const T_ID& id) const { return Kurzbez<T_Velmar_BeschichterPreisgruppe>(m_ws, id); }
T_LStringW T_ALU_BeschichterTeil::GetKurzbez_Rabattgruppe(const T_ID& id) const { return Kurzbez<T_Velmar_BeschichterRabatt>(m_ws, id); }

// ---- discount groups

T_Pac_Model_BeschichterRabatt::T_Pac_Model_BeschichterRabatt(T_Pac_Basis*, T_Uc_ALU_BeschichterRabatt* uc)
    : T_ALU_BeschichterTeil(uc ? uc->GetWorkSpace() : nullptr) {}

// Unlike the selection list, this one has no leading no-entry row: it is empty without a coater,
// and index 0 is the first group.
void T_Pac_Model_BeschichterRabatt::GetRabattGr_BeschichterListe(T_ListItemList& rows) const {
    rows.clear();
    const T_ID b = GetBeschichterKey();
    if (!m_ws || !b.IsValid()) return;
    T_Error err;
    const auto fmt = T_TSTFormatFactory::GetPercent_DoubleFormat();
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_BeschichterRabatt>(*m_ws, {{T_Velmar_BeschichterRabatt::F_Beschichter, b}},
                                                                        {{T_Velmar_BeschichterRabatt::F_KurzBez}}, err)) {
        T_ListItem row({r->GetKurzBez(), r->GetBezeichnung(), fmt.Format(r->GetProzent())});
        row.SetIndex(static_cast<int>(rows.size()));
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
}

// The coater is fixed here, when the item is created; a later change in the selection tree doesn't
// move the item. If no coater is found the key stays invalid, and validation reports it.
void T_Pac_Model_BeschichterRabatt::CreateBeschichterItem() {
    m_parts.Clear();
    m_item.Rec().SetBeschichter(GetBeschichterKey());
    m_item.Rec().SetProzent(0.0);
    m_parts.TakeSnapshot();
}

bool T_Pac_Model_BeschichterRabatt::LoadBeschichterRabattGr_ByKid(const T_ID& id) {
    m_errors.Clear();
    return m_parts.Load(m_ws, id, m_errors);
}

bool T_Pac_Model_BeschichterRabatt::ValidateBeschichter() {
    m_errors.Clear();
    // The result is ignored on purpose of the flow below: the messages are already in m_errors, so
    // a bad name and a bad percentage are reported together.
    NameGeht(m_ws, m_item.Rec(), m_errors, L"TST_MSG_RABATTGRUPPE_VORHANDEN");
    const double p = GetProzent();
    // Written as a negated range so that NaN is refused as well, since each comparison with it is
    // false. Both limits are allowed: 99.99 passes, 100 doesn't.
    if (!(p >= kBeschichterRabattMin && p <= kBeschichterRabattMax)) m_errors.AddTailErrKey(L"ALU_MSG_RABATT_BEREICH");
    return !m_errors.HasErrors();
}

bool T_Pac_Model_BeschichterRabatt::InsertRabattGr_Beschichter() {
    // Validation clears the errors and, when it fails, stops the insert, so m_errors holds the
    // reasons from whichever step failed.
    return ValidateBeschichter() && m_parts.Insert(m_ws, m_item.Rec(), m_errors);
}
bool T_Pac_Model_BeschichterRabatt::UpdateRabattGr_Beschichter() {
    return ValidateBeschichter() && m_parts.Write(m_ws, m_item.Rec(), {}, true, m_errors);
}
bool T_Pac_Model_BeschichterRabatt::DeleteRabattgr_Beschichter(const T_ID& id) {
    return DeleteIn<T_Velmar_BeschichterRabatt>(m_ws, m_parts, id, m_errors);
}
bool T_Pac_Model_BeschichterRabatt::RabattGrSaveAs(const T_ID& quelle, const T_LStringW& neu) {
    return SaveAsIn<T_Velmar_BeschichterRabatt>(m_ws, m_parts, quelle, neu, m_errors, L"TST_MSG_RABATTGRUPPE_VORHANDEN");
}
bool T_Pac_Model_BeschichterRabatt::ReloadData() {
    // An item without a valid key was never stored, so there is nothing to read again: it counts
    // as success and keeps its entries.
    return !m_item.Rec().GetID().IsValid() || LoadBeschichterRabattGr_ByKid(m_item.Rec().GetID());
}

// Works on the key passed in, not on the current coater. A failed read is not reported to the
// caller.
T_VelmarBO_BeschichterRabattListe T_Uc_ALU_BeschichterRabatt::GetListeBeschichterRabattgruppen(const T_ID& beschichter) {
    T_Error err;
    if (!m_ws) return {};
    return T_VelmarBO_BeschichterRabatt::Select(*m_ws, {{T_Velmar_BeschichterRabatt::F_Beschichter, beschichter}}, {}, err);
}

// ---- price groups

T_Pac_Model_BeschichterPreisgruppe::T_Pac_Model_BeschichterPreisgruppe(IWorkSpace* ws) : T_ALU_BeschichterTeil(ws) { m_parts.Add(m_preise); }
// The price list must be registered in each constructor; otherwise m_parts would handle the group
// without its prices.
T_Pac_Model_BeschichterPreisgruppe::T_Pac_Model_BeschichterPreisgruppe(T_Pac_Basis*, T_Uc_ALU_BeschichterPreisgruppe* uc)
    : T_ALU_BeschichterTeil(uc ? uc->GetWorkSpace() : nullptr) {
    m_parts.Add(m_preise);
}

void T_Pac_Model_BeschichterPreisgruppe::GetPreisGruppe_BeschichterListe(T_ListItemList& rows) const {
    rows.clear();
    const T_ID b = GetBeschichterKey();
    if (!m_ws || !b.IsValid()) return;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_BeschichterPreisgruppe>(
             *m_ws, {{T_Velmar_BeschichterPreisgruppe::F_Beschichter, b}}, {{T_Velmar_BeschichterPreisgruppe::F_KurzBez}}, err)) {
        T_ListItem row({r->GetKurzBez(), r->GetBezeichnung()});
        row.SetIndex(static_cast<int>(rows.size()));
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
}

void T_Pac_Model_BeschichterPreisgruppe::CreateBeschichterItem() {
    m_parts.Clear();
    m_item.Rec().SetBeschichter(GetBeschichterKey());
    // The position refers to the list just cleared; -1 makes the next price dialog start a new
    // price.
    m_aktuellerEintrag = -1;
    m_parts.TakeSnapshot();
}

bool T_Pac_Model_BeschichterPreisgruppe::LoadBeschichterPreisGr_ByKid(const T_ID& id) {
    m_errors.Clear();
    // Reset before loading, since an old position could point at a different price in the newly
    // read list.
    m_aktuellerEintrag = -1;
    return m_parts.Load(m_ws, id, m_errors);
}

// The position decides the case: with m_aktuellerEintrag at a listed price that price is replaced
// in place, while at -1 AktuellerPreis gives null and the price is appended. This changes the list
// in memory; storing is left to the insert or update of the group.
void T_Pac_Model_BeschichterPreisgruppe::PreisUebernehmen(const T_Velmar_PreisgestaltungEntry& preis) {
    if (auto* p = AktuellerPreis()) {
        // The assignment below overwrites the whole record, key included. Saving the key first and
        // putting it back keeps the entry tied to its stored row.
        const T_ID key = p->GetID();
        *p = preis;
        p->SetID(key);
        // The dialog's copy may carry another group or none, so the link is set to the group being
        // edited.
        p->SetPreisgruppe(m_item.Rec().GetID());
    } else {
        m_preise.Add(preis);
    }
}

bool T_Pac_Model_BeschichterPreisgruppe::ValidateBeschichter() {
    m_errors.Clear();
    return NameGeht(m_ws, m_item.Rec(), m_errors, L"TST_MSG_PREISGRUPPE_VORHANDEN");
}
bool T_Pac_Model_BeschichterPreisgruppe::InsertPreisGr_Beschichter() {
    return ValidateBeschichter() && m_parts.Insert(m_ws, m_item.Rec(), m_errors);
}
bool T_Pac_Model_BeschichterPreisgruppe::UpdatePreisGr_Beschichter() {
    return ValidateBeschichter() && m_parts.Write(m_ws, m_item.Rec(), {}, true, m_errors);
}
bool T_Pac_Model_BeschichterPreisgruppe::DeletePreisGr_Beschichter(const T_ID& id) {
    return DeleteIn<T_Velmar_BeschichterPreisgruppe>(m_ws, m_parts, id, m_errors);
}
bool T_Pac_Model_BeschichterPreisgruppe::PreisGrSaveAs(const T_ID& quelle, const T_LStringW& neu) {
    return SaveAsIn<T_Velmar_BeschichterPreisgruppe>(m_ws, m_parts, quelle, neu, m_errors, L"TST_MSG_PREISGRUPPE_VORHANDEN");
}
bool T_Pac_Model_BeschichterPreisgruppe::ReloadData() {
    // Goes through the load method, so a reload also resets the edited price position to -1.
    return !m_item.Rec().GetID().IsValid() || LoadBeschichterPreisGr_ByKid(m_item.Rec().GetID());
}

T_VelmarBO_BeschichterPreisgruppeListe T_Uc_ALU_BeschichterPreisgruppe::GetListeBeschichterPreisgruppen(const T_ID& beschichter) {
    T_Error err;
    if (!m_ws) return {};
    return T_VelmarBO_BeschichterPreisgruppe::Select(*m_ws, {{T_Velmar_BeschichterPreisgruppe::F_Beschichter, beschichter}}, {}, err);
}

// ---- palette entries

T_ALU_AusfBedingung T_Velmar_AusfVariantenterm::GetBedingung(int i) const {
    T_ALU_AusfBedingung b;
    switch (i) {
    case 0: b = {GetVorbehandlungOp(), GetVorbehandlung(), GetVorbehandlungKey()}; break;
    case 1: b = {GetPaletteOp(), GetPalette(), GetPaletteKey()}; break;
    case 2: b = {GetOberflaecheOp(), GetOberflaeche(), GetOberflaecheKey()}; break;
    default: break;
    }
    return b;
}

// Counterpart of GetBedingung; both must map the same positions to the same columns, or a
// condition would come back in another place. A position outside 0 to 2 changes nothing.
void T_Velmar_AusfVariantenterm::SetBedingung(int i, const T_ALU_AusfBedingung& b) {
    switch (i) {
    case 0: SetVorbehandlungOp(b.m_operator); SetVorbehandlung(b.m_wert); SetVorbehandlungKey(b.m_systemWert); break;
    case 1: SetPaletteOp(b.m_operator); SetPalette(b.m_wert); SetPaletteKey(b.m_systemWert); break;
    case 2: SetOberflaecheOp(b.m_operator); SetOberflaeche(b.m_wert); SetOberflaecheKey(b.m_systemWert); break;
    default: break;
    }
}

namespace {
using Paare = std::vector<T_Velmar_AusfPreisgruppenEntry>;
// Describes the pairs as rows nested in a variant, linked by F_Variante and ordered by
// F_Reihenfolge. The casts pick the const and the non-const overload of Paare, whose bare name
// would be ambiguous.
T_NestedRows<T_Velmar_AusfVariantenterm> PaareNested() {
    return ALU_Nested<T_Velmar_AusfVariantenterm, Paare>(
        static_cast<Paare& (T_Velmar_AusfVariantenterm::*)()>(&T_Velmar_AusfVariantenterm::Paare),
        static_cast<const Paare& (T_Velmar_AusfVariantenterm::*)() const>(&T_Velmar_AusfVariantenterm::Paare),
        T_Velmar_BeschichterAusfPaar::F_Variante, T_Velmar_BeschichterAusfPaar::F_Reihenfolge);
}
}  // namespace

T_Pac_Model_BeschichterAusfpal::T_Pac_Model_BeschichterAusfpal(IWorkSpace* ws) : T_ALU_BeschichterTeil(ws) {
    // Variants are children of the palette entry and pairs are children of a variant, so two
    // levels are registered. The other constructor has to do the same, or its model would lose the
    // pairs.
    m_varianten.AddNested(PaareNested());
    m_parts.Add(m_varianten);
}
T_Pac_Model_BeschichterAusfpal::T_Pac_Model_BeschichterAusfpal(T_Pac_Basis*, T_Uc_ALU_BeschichterAusfpal* uc)
    : T_ALU_BeschichterTeil(uc ? uc->GetWorkSpace() : nullptr) {
    m_varianten.AddNested(PaareNested());
    m_parts.Add(m_varianten);
}

namespace {
// Each component in three digits, red, green and blue joined by "-" (255-000-012).
T_LStringW RgbText(int32_t rot, int32_t gruen, int32_t blau) {
    auto drei = [](int32_t c) {
        // Three zeros in front guarantee at least three characters, and the last three are kept:
        // 12 becomes "00012" and then "012", 0 becomes "0000" and then "000", 255 stays "255".
        const T_LStringW t = T_LStringW(L"000") + T_LStringW::Number(static_cast<long long>(c));
        return T_LStringW(t.substr(t.size() - 3));
    };
    return drei(rot) + L"-" + drei(gruen) + L"-" + drei(blau);
}
}  // namespace

void T_Pac_Model_BeschichterAusfpal::GetAusfpalette_BeschichterListe(T_ListItemList& rows) const {
    rows.clear();
    const T_ID b = GetBeschichterKey();
    if (!m_ws || !b.IsValid()) return;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_BeschichterAusfpal>(*m_ws, {{T_Velmar_BeschichterAusfpal::F_Beschichter, b}},
                                                                         {{T_Velmar_BeschichterAusfpal::F_KurzBez}}, err)) {
        T_ListItem row({r->GetKurzBez(), r->GetBezeichnung(), RgbText(r->GetFarbeRot(), r->GetFarbeGruen(), r->GetFarbeBlau()), r->GetRalFarbe()});
        row.SetIndex(static_cast<int>(rows.size()));
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
}

void T_Pac_Model_BeschichterAusfpal::CreateBeschichterItem() {
    m_parts.Clear();
    m_item.Rec().SetBeschichter(GetBeschichterKey());
    // Like the price position, this index is only good for the list it was set for, so creating
    // and loading both reset it to -1.
    m_aktuelleVariante = -1;
    m_parts.TakeSnapshot();
}

bool T_Pac_Model_BeschichterAusfpal::LoadCurAusfpalette_Beschichter(const T_ID& id) {
    m_errors.Clear();
    m_aktuelleVariante = -1;
    return m_parts.Load(m_ws, id, m_errors);
}

T_LStringW T_Pac_Model_BeschichterAusfpal::GetSystemFarbe_ByBasisKey(const T_LStringW& basisKey) const {
    if (!m_ws || basisKey.empty()) return {};
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SystemFarbe>(*m_ws, {{T_Velmar_SystemFarbe::F_BasisKey, basisKey}}, {}, err);
    // If several system colours share the base key, the first row read is taken; the select asks
    // for no order.
    return rows.empty() ? T_LStringW() : rows.front()->GetKurzBez();
}

T_LStringW T_Pac_Model_BeschichterAusfpal::SystemEintrag(const wchar_t* art, const T_LStringW& kurz) const {
    if (!m_ws || kurz.empty()) return {};
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_SystemVorPalOb>(*m_ws, {{T_Velmar_SystemVorPalOb::F_Art, T_LStringW(art)}}, {}, err))
        if (r->GetKurzBez() == kurz) return r->GetBasisKey().empty() ? r->GetKurzBez() : r->GetBasisKey();
    return {};
}

// Checks one variant against the list in memory, so variants not yet stored count as well. An
// edited variant passes its own index as ausser; a new one can pass -1, which equals no index and
// so compares with them all. It clears m_errors, so earlier messages are gone afterwards.
bool T_Pac_Model_BeschichterAusfpal::VarianteGeht(const T_Velmar_AusfVariantenterm& v, int ausser) {
    m_errors.Clear();
    const T_LStringW bez = v.GetBezeichnung().Trimmed();
    if (bez.empty()) {
        m_errors.AddTailErrKey(L"MAT_BEZEICHNUNG_FEHLT");
        return false;
    }
    for (int i = 0; i < m_varianten.Count(); ++i)
        if (i != ausser && m_varianten.At(i)->GetBezeichnung().Trimmed().EqualsNoCase(bez)) {
            m_errors.AddTailErrKey(L"ALU_KURZBEZEICHNUNG_EXIST", bez);
            return false;
        }
    return true;
}

// Covers the entry's own fields, with name and colour problems reported together. The designations
// of the variants are the business of VarianteGeht.
bool T_Pac_Model_BeschichterAusfpal::ValidateBeschichter() {
    m_errors.Clear();
    NameGeht(m_ws, m_item.Rec(), m_errors, L"TST_MSG_vorhanden");
    auto inRange = [](int32_t c) { return c >= 0 && c <= 255; };
    const auto& r = m_item.Rec();
    // One message stands for all three components, however many are out of range; 0 and 255
    // themselves are allowed.
    if (!inRange(r.GetFarbeRot()) || !inRange(r.GetFarbeGruen()) || !inRange(r.GetFarbeBlau())) m_errors.AddTailErrKey(L"ALU_MSG_RGB_BEREICH");
    return !m_errors.HasErrors();
}
bool T_Pac_Model_BeschichterAusfpal::InsertAusfpalette_Beschichter() {
    return ValidateBeschichter() && m_parts.Insert(m_ws, m_item.Rec(), m_errors);
}
bool T_Pac_Model_BeschichterAusfpal::UpdateAusfpalette_Beschichter() {
    return ValidateBeschichter() && m_parts.Write(m_ws, m_item.Rec(), {}, true, m_errors);
}
bool T_Pac_Model_BeschichterAusfpal::DeleteAusfpalette_Beschichter(const T_ID& id) {
    return DeleteIn<T_Velmar_BeschichterAusfpal>(m_ws, m_parts, id, m_errors);
}
bool T_Pac_Model_BeschichterAusfpal::AusfpalSaveAs(const T_ID& quelle, const T_LStringW& neu) {
    return SaveAsIn<T_Velmar_BeschichterAusfpal>(m_ws, m_parts, quelle, neu, m_errors, L"TST_MSG_vorhanden");
}
bool T_Pac_Model_BeschichterAusfpal::ReloadData() {
    // An entry never stored keeps its content and reports success; a stored one is read again,
    // which also resets the edited variant.
    return !m_item.Rec().GetID().IsValid() || LoadCurAusfpalette_Beschichter(m_item.Rec().GetID());
}

// Without a workspace the list is empty, and a read error stays in the local err, so an empty list
// alone doesn't prove that the coater has no entries.
T_VelmarBO_BeschichterAusfpalListe T_Uc_ALU_BeschichterAusfpal::GetListeBeschichterAusfuehrungsPaletten(const T_ID& beschichter) {
    T_Error err;
    if (!m_ws) return {};
    return T_VelmarBO_BeschichterAusfpal::Select(*m_ws, {{T_Velmar_BeschichterAusfpal::F_Beschichter, beschichter}}, {}, err);
}

/*
 * Holds one manufacturer record and one order-number table in memory, checks them and writes them
 * to the database. m_rec is the working copy the fields change, and m_loaded is the row as last
 * read or stored, so edits can be undone or compared against it. The order-number methods need a
 * manufacturer with an ID, because that ID selects and owns the tables. A write first asks
 * MayWrite, then runs its checks, and takes over the new state only after the database has
 * accepted it.
 */
#include "platform/business/common/WriteAccess.h"
#include "platform/business/choosers/Hersteller.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/shell/HerstellerName.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"
#include <filesystem>
#include <fstream>

namespace {
T_Value Int(int v) { return T_Value(std::in_place_type<int32_t>, v); }

// The picture files a manufacturer may carry: PNG or SVG, at most a few megabytes.
bool ReadPictureFile(const T_LStringW& name, std::vector<uint8_t>& bytes) {
    namespace fs = std::filesystem;
    // With an error code these calls report a failure through their result instead of throwing, so
    // an unreadable path ends as false.
    std::error_code ec;
    fs::path p(name.ToUtf8());
    if (!p.is_absolute() || !fs::is_regular_file(p, ec)) return false;
    std::string ext = p.extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    // "Logo.PNG" gives ".png" and passes.
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png" && ext != ".svg") return false;
    auto size = fs::file_size(p, ec);
    // The limit is 8,388,608 bytes; a file of exactly that size is still accepted.
    if (ec || size > 8u * 1024 * 1024) return false;
    std::ifstream in(p, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // A stream that could not be opened has its fail bit set but not its end-of-file bit, so this
    // gives false and bytes is empty.
    return static_cast<bool>(in) || in.eof();
}
}  // namespace

T_Pac_Model_ALU_Hersteller::T_Pac_Model_ALU_Hersteller(IWorkSpace* ws) : T_Model_Basis(ws) {}

// Without a use case the model has no workspace: loading then finds nothing and every write is
// refused.
T_Pac_Model_ALU_Hersteller::T_Pac_Model_ALU_Hersteller(T_Pac_Basis*, T_Uc_ALU_Hersteller* uc)
    : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr) {}

// Switching new mode on drops the current record; switching it off leaves the fields as they are.
void T_Pac_Model_ALU_Hersteller::SetNeu(bool neu) {
    m_neu = neu;
    if (neu) InitHersteller();
}

void T_Pac_Model_ALU_Hersteller::InitHersteller() {
    m_rec = T_Velmar_Hersteller();
    m_loaded = m_rec;
}

// The fields are emptied before the search, so a failed lookup leaves no ID of the previous
// manufacturer that a later write could hit. The reason for a failure is not passed on.
bool T_Pac_Model_ALU_Hersteller::GetHersteller(const T_LStringW& kurzbez) {
    InitHersteller();
    if (!m_ws || kurzbez.empty()) return false;
    T_Error err;
    auto list = T_VelmarBO_Hersteller::Select(*m_ws, {{"Kurzbezeichnung", kurzbez}}, {}, err);
    if (list.empty()) return false;
    m_rec = list.front()->GetRecord();
    m_loaded = m_rec;
    return true;
}

void T_Pac_Model_ALU_Hersteller::UpdateModelHersteller(const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
    SetKurzBez(kurzbez);
    SetBezeichnung(bezeichnung);
}

// A missing short name also answers false, so callers test KurzBezeichnungFehlt first to tell
// "missing" from "free".
bool T_Pac_Model_ALU_Hersteller::HerstellerVorhanden() {
    if (!m_ws || KurzBezeichnungFehlt()) return false;
    return ALU_HerstellerKurzbezVergeben(*m_ws, GetKurzBez(), m_rec.GetID());
}

// Reasons go to the model's own m_errors, not to a caller's list. Because a taken name is cleared
// here, a second call without new input reports a missing name instead of a duplicate.
bool T_Pac_Model_ALU_Hersteller::PruefeNeuenHersteller() {
    if (KurzBezeichnungFehlt()) {
        m_errors.AddTailErrKey(L"TST_PG_Kurzbezfehlt");
        return false;
    }
    if (HerstellerVorhanden()) {
        m_errors.AddTailErrKey(L"TST_PG_Schonvorhanden");
        SetKurzBez(T_LStringW());
        return false;
    }
    return true;
}

// The write methods dereference m_ws right after this check, so it has to stay their first step.
// Without a workspace it returns false and adds nothing to err.
bool T_Pac_Model_ALU_Hersteller::MayWrite(T_Error& err) const {
    return m_ws && ALU_CheckWriteAccess(err);
}

// An empty resource name removes the stored bytes. A name that ReadPictureFile does not accept,
// such as one that is no absolute path, leaves the bytes already in the record untouched. It must
// run before the record is written.
void T_Pac_Model_ALU_Hersteller::TakePicture() {
    std::vector<uint8_t> bytes;
    if (GetBildresource().empty()) m_rec.SetBild({});
    else if (ReadPictureFile(GetBildresource(), bytes)) m_rec.SetBild(bytes);
}

bool T_Pac_Model_ALU_Hersteller::AnlegenHersteller(T_Error& err) {
    if (!MayWrite(err)) return false;
    if (KurzBezeichnungFehlt()) {
        err.AddTailErrKey(L"TST_PG_Kurzbezfehlt");
        return false;
    }
    // Unlike PruefeNeuenHersteller, this check reports through err and keeps the short name the
    // user typed.
    if (HerstellerVorhanden()) {
        err.AddTailErrKey(L"TST_PG_Schonvorhanden");
        return false;
    }
    TakePicture();
    T_VelmarBO_Hersteller bo(m_rec);
    // The insert works on a copy without an ID. m_rec takes over the stored row only after
    // success, so a refused insert leaves the ID in the fields unchanged.
    bo.Rec().SetID(T_ID());
    if (!bo.Insert(*m_ws, err)) return false;
    m_rec = bo.GetRecord();
    m_loaded = m_rec;
    return true;
}

bool T_Pac_Model_ALU_Hersteller::UpdateHersteller(T_Error& err) {
    if (!MayWrite(err)) return false;
    if (m_rec.GetID().IsNull()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    TakePicture();
    // Only the page's fields the user changed are written: what others changed meanwhile (lock,
    // IDs, another of these fields) stays, the same field changed there refuses, and the page
    // holds the row as stored from now on.
    using H = T_Velmar_Hersteller;
    // The short name is not among the written fields. If it was changed in m_rec, the change is
    // not stored, and taking over the stored row replaces it.
    H stored;
    if (!ALU_Parts::WriteFields(*m_ws, m_rec, {H::F_Bezeichnung, H::F_Bildresource, H::F_Bild, H::F_Translation}, err, &stored,
                                &m_loaded))
        return false;
    m_rec = stored;
    m_loaded = m_rec;
    return true;
}

// In new mode there is no row to read, so the typed fields survive a reload. A model that has not
// loaded anything yet also reports success.
bool T_Pac_Model_ALU_Hersteller::ReloadData() {
    if (m_neu) return true;
    if (m_loaded.GetID().IsValid()) return GetHersteller(m_loaded.GetKurzbezeichnung());
    return true;
}

void T_Pac_Model_ALU_Hersteller::RefreshData() {
    m_rec = m_loaded;
    // After AnlegenHersteller m_loaded holds the inserted row, so in new mode both copies must be
    // emptied, or the next new manufacturer would start with its values.
    if (m_neu) InitHersteller();
}

// ---- order numbers
std::unique_ptr<T_VelmarBO_BestellnummerListe> T_Pac_Model_ALU_Hersteller::GibListeBestellnummer() {
    auto list = std::make_unique<T_VelmarBO_BestellnummerListe>();
    if (!m_ws || m_rec.GetID().IsNull()) return list;
    T_Error err;
    *list = T_VelmarBO_Bestellnummer::Select(*m_ws, {{"Hersteller", m_rec.GetID()}}, {{"AUSFTABELLE"}}, err);
    return list;
}

void T_Pac_Model_ALU_Hersteller::ClearBestellSegmentliste() {
    m_bestell.parts.Clear();
    m_bestell.kopf.Rec().SetHersteller(m_rec.GetID());
    // The snapshot comes last, so that RestoreBestellNummer returns to the empty table just
    // started and not to the one edited before.
    m_bestell.parts.TakeSnapshot();
}

bool T_Pac_Model_ALU_Hersteller::LoadBestellNummer(const T_ID& id) {
    ClearBestellSegmentliste();
    if (!m_ws || id.IsNull()) return false;
    T_Error err;
    // Only a table of this manufacturer is edited here.
    if (!m_bestell.parts.Load(m_ws, id, err) || m_bestell.kopf.Rec().GetHersteller() != m_rec.GetID()) {
        // By now the parts may hold another manufacturer's table; clearing again keeps it from
        // being edited or written here. After false the model always holds an empty table.
        ClearBestellSegmentliste();
        return false;
    }
    return true;
}

T_LStringW T_Pac_Model_ALU_Hersteller::GetTextBestellsegmentMarke(int mark) {
    const wchar_t* key = ALU_Bestellnummer::MarkeKey(mark);
    // A mark without a text key is shown as its plain number.
    return key ? TGetResource().GetText(key) : T_LStringW(std::to_wstring(mark));
}

T_LStringW T_Pac_Model_ALU_Hersteller::GetTextBestellsegmentAusrichtung(int alignment) {
    return TGetResource().GetText(ALU_Bestellnummer::AusrichtungKey(alignment));
}

bool T_Pac_Model_ALU_Hersteller::IstAusTabelleVorhanden(int ausftabelle) {
    if (!m_ws || m_rec.GetID().IsNull()) return false;
    T_Error err;
    // A saved table must not collide with itself. If its own row is the only one for finish table
    // 3, the answer is false while editing it, but true when a new table asks for 3.
    for (const auto& bo : T_VelmarBO_Bestellnummer::Select(*m_ws, {{"Hersteller", m_rec.GetID()}, {"Ausftabelle", Int(ausftabelle)}}, {}, err))
        if (m_neueBestellinfo || bo->GetKid() != m_bestell.kopf.Rec().GetID()) return true;
    return false;
}

// A saved table passes without a query, since its kind is fixed.
bool T_Pac_Model_ALU_Hersteller::PruefeBestellNummer(T_Error& err) { return !m_neueBestellinfo || PruefeNeueBestellNummer(err); }

bool T_Pac_Model_ALU_Hersteller::PruefeNeueBestellNummer(T_Error& err) {
    const int table = GetAusftabelle_Bestellnummer();
    // The valid kinds are 0 to 8; the range is tested first so that an unselected kind is not
    // looked up in the database.
    if (table < 0 || table > 8) {
        err.AddTailErrKey(L"TST_AUSFTABELLE_WAEHLEN");
        return false;
    }
    if (IstAusTabelleVorhanden(table)) {
        err.AddTailErrKey(L"TST_AUSFTABELLE_VORHANDEN");
        return false;
    }
    return true;
}

bool T_Pac_Model_ALU_Hersteller::PruefeBestellSegment(const T_ALU_Element<T_BestellSegment>& segment, T_Error& err) {
    auto refuse = [&err](const wchar_t* key) {
        err.AddTailErrKey(key);
        return false;
    };
    // The checks read the draft, so a refused segment has not yet changed the table's list.
    const T_BestellSegment& s = segment.Draft();
    // An empty length would store a segment that takes no place.
    if (s.GetLaenge() < 1 || s.GetLaenge() > ALU_Bestellnummer::MAX_GESAMTLAENGE) return refuse(L"TST_SEGMENTLAENGE_UNGUELTIG");
    int marke = 0, von = 0, bis = 0, gesamt = 0;
    GetFelderInfo(segment, marke, von, bis, gesamt);
    // With 95 taken by the other segments, a draft of 5 gives 100 and passes, while 6 gives 101
    // and is refused.
    if (gesamt > ALU_Bestellnummer::MAX_GESAMTLAENGE) return refuse(L"TST_SEGMENTLAENGEN_ZUGROSS");
    // The length rules above hold for every mark, but a segment that fills nothing has no range to
    // check, so it leaves before the from and to tests. Otherwise 3 to 3 passes and 4 to 3 is
    // refused.
    if (marke == ALU_Bestellnummer::MARKE_KEINE_FUELLMARKE) return true;
    if (von == 0) return refuse(L"TST_WERTVON_GTNULL");
    if (bis == 0) return refuse(L"TST_WERTBIS_GTNULL");
    if (von > bis) return refuse(L"TST_WERTVON_GT_BIS");
    return true;
}

void T_Pac_Model_ALU_Hersteller::GetFelderInfo(const T_ALU_Element<T_BestellSegment>& segment, int& marke, int& von, int& bis,
                                               int& gesamtlaenge) {
    const T_BestellSegment& s = segment.Draft();
    marke = s.GetMarke();
    von = s.GetVon();
    bis = s.GetBis();
    // The segment's own length is not counted twice.
    const int index = segment.IndexIn(m_bestell.segmente);
    // The sum starts with the draft's length and skips the stored one. For segments of 10, 20 and
    // 30, with the second changed to 25, the total is 25 + 10 + 30 = 65. A segment not in the list
    // is added to all of them.
    gesamtlaenge = s.GetLaenge();
    for (int i = 0; i < m_bestell.segmente.Anzahl(); ++i)
        if (i != index) gesamtlaenge += m_bestell.segmente.pElement(i)->GetLaenge();
}

bool T_Pac_Model_ALU_Hersteller::UebernehmeBestellSegment(T_ALU_Element<T_BestellSegment>& segment, T_Error& err) {
    if (!PruefeBestellSegment(segment, err)) return false;
    segment.Commit();
    return true;
}

bool T_Pac_Model_ALU_Hersteller::InsertBestellNummer(T_Error& err) {
    if (!MayWrite(err)) return false;
    if (m_rec.GetID().IsNull()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The check is called directly and not through PruefeBestellNummer, which would skip it when
    // m_neueBestellinfo is not set.
    if (!PruefeNeueBestellNummer(err)) return false;
    m_bestell.kopf.Rec().SetHersteller(m_rec.GetID());
    if (!m_bestell.parts.Insert(m_ws, m_bestell.kopf.Rec(), err)) return false;
    m_aktuelleBestellnr = m_bestell.kopf.Rec().GetID();
    return true;
}

bool T_Pac_Model_ALU_Hersteller::UpdateBestellNummer(T_Error& err) {
    if (!MayWrite(err)) return false;
    return m_bestell.parts.Write(m_ws, m_bestell.kopf.Rec(), {}, true, err);
}

bool T_Pac_Model_ALU_Hersteller::DeleteBestellNummer(const T_ID& id) {
    T_Error err;
    if (!MayWrite(err)) return false;
    // The table is loaded first to make sure it belongs to the current manufacturer; a foreign or
    // unknown ID deletes nothing. The caller gets only false, without the reason.
    auto bo = T_VelmarBO_Bestellnummer::Load(*m_ws, id, err);
    if (!bo || bo->GetRecord().GetHersteller() != m_rec.GetID()) return false;
    // The table goes with its segments.
    return m_bestell.parts.Delete(m_ws, id, err);
}

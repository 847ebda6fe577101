/*
 * Manages the rebate codes of a profile group: finding, loading, creating from a 3D template,
 * changing, copying and deleting them. The use case owns the model and holds the current short
 * name; LoadFalzkz turns that name into an id and fills the general record, the dimension records,
 * the seal rows and the corrections from the store. A new code runs from Init through a template
 * choice, which fills a FalzkzImport3D, to InsertFalzkzAllg. Writes of dimensions, corrections and
 * seals end with a reload, so the held data follow the store. A registration at start-up lets the
 * deletion of a profile find the seal rows naming it.
 */
#include "platform/business/systems/Falzkennzeichen.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/systems/SystemAllg.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <memory>

namespace {
using R = T_Velmar_FalzkzAllg;
using K = T_Velmar_FalzkzFluegelEinstandKorrekturen;

// A rebate code's seal rows name their seal profile by its short name: a deleted profile leaves
// none naming it in the codes of its group (the delete empties the name, its question counts
// the rows among those that lose their reference).
template <class D> bool DichtungenMit(IWorkSpace& ws, const T_ID& falzkz, const T_LStringW& kurz, std::vector<T_ALU_Nennung>& out, T_Error& err) {
    // Names are compared here, trimmed and regardless of case, so a row holding " ab1 " counts for
    // the profile "AB1". Each match hands its record over to out, together with the field that
    // holds the name.
    for (auto& d : T_RecordStore::SelectAs<D>(ws, {{D::F_Falzkz, falzkz}}, {}, err))
        if (d->GetProfilnr().Trimmed().EqualsNoCase(kurz)) out.push_back({std::move(d), D::F_Profilnr});
    return !err.HasErrors();
}
// Goes from the profile's group to its codes and from there to both seal tables, so a profile of
// the same short name in another group is left alone. True with nothing added means no row names
// the profile; false means a read failed.
bool DichtungenDesProfils(IWorkSpace& ws, const T_Record& profil, std::vector<T_ALU_Nennung>& out, T_Error& err) {
    using P = T_Velmar_ProfileAllg;
    // std::get_if gives a null pointer when the field holds no value of that type, so a profile
    // without name or group reaches the test below instead of raising an exception.
    const T_LStringW* name = std::get_if<T_LStringW>(&profil.Get(P::F_Kurzbezeichnung));
    const T_ID* gruppe = std::get_if<T_ID>(&profil.Get(P::F_Profilgruppe));
    const T_LStringW kurz = name ? name->Trimmed() : T_LStringW();
    // Without this exit an empty short name would match each seal row of the group that has no
    // profile entered.
    if (kurz.empty() || !gruppe) return true;
    for (const auto& code : T_RecordStore::SelectAs<R>(ws, {{R::F_Profilgruppe, *gruppe}}, {}, err))
        if (!DichtungenMit<T_Velmar_FalzkzBldFalzDicht>(ws, code->GetID(), kurz, out, err) ||
            !DichtungenMit<T_Velmar_FalzkzFlgFalzDicht>(ws, code->GetID(), kurz, out, err))
            return false;
    return !err.HasErrors();
}
// The initialiser does the work: it registers the search while the static objects are set up,
// before any profile can be deleted through the user interface.
[[maybe_unused]] const bool kDichtungenNennenProfile = ALU_RegisterNennungen(T_Velmar_ProfileAllg::StaticDef(), &DichtungenDesProfils);

// Gives the code's single record of a table. When there is none, the result is a fresh record that
// already refers to the code but has no id, which SchreibeDaten later takes as the sign to insert
// rather than update.
template <class T> T LadeEinen(IWorkSpace& ws, const T_ID& falzkz, T_Error& err) {
    auto rows = T_RecordStore::SelectAs<T>(ws, {{T::F_Falzkz, falzkz}}, {}, err);
    if (rows.empty()) {
        T t;
        t.SetFalzkz(falzkz);
        return t;
    }
    return *rows.front();
}

template <class T> std::vector<T> LadeZeilen(IWorkSpace& ws, const T_ID& falzkz, T_Error& err) {
    std::vector<T> out;
    for (auto& r : T_RecordStore::SelectAs<T>(ws, {{T::F_Falzkz, falzkz}}, {{T::F_Position}}, err)) out.push_back(*r);
    return out;
}

// Only the template's side is trimmed and put in upper case, so kennung must come in upper case: a
// member " glas " is found by L"GLAS". The first match wins. The pointer leads into v and is valid
// only as long as v lives unchanged.
const T_ALU_Vorlage3D::Glied* Glied(const T_ALU_Vorlage3D& v, const wchar_t* kennung) {
    for (const auto& g : v.glieder)
        if (g.kennung.Trimmed().Upper() == T_LStringW(kennung)) return &g;
    return nullptr;
}
}  // namespace

// ---- use case

T_Uc_ALU_Falzkennzeichen::T_Uc_ALU_Falzkennzeichen(IWorkSpace* ws)
    : T_ALU_SystemAllgUseCase(ws), m_falz(std::make_unique<T_Pac_Model_ALU_Falzkennzeichen>(ws, this)) {}
T_Uc_ALU_Falzkennzeichen::~T_Uc_ALU_Falzkennzeichen() = default;
T_Model_Basis* T_Uc_ALU_Falzkennzeichen::GetModelBasis() { return m_falz.get(); }

// Searches the group passed in, not the one the use case stands on. Read errors stay in the local
// object; the caller gets only the yes or no.
bool T_Uc_ALU_Falzkennzeichen::IsValidFalzkennzeichen(T_ID gruppe, T_LStringW kurz) {
    IWorkSpace* ws = GetWorkSpace();
    if (!ws || gruppe.IsNull() || kurz.Trimmed().empty()) return false;
    T_Error err;
    return !T_RecordStore::SelectAs<R>(*ws, {{R::F_Profilgruppe, gruppe}, {R::F_Kurzbezeichnung, kurz.Trimmed(), T_Filter::SameShortName}}, {}, err)
                .empty();
}

// ---- model

T_Pac_Model_ALU_Falzkennzeichen::T_Pac_Model_ALU_Falzkennzeichen(IWorkSpace* ws, T_Uc_ALU_Falzkennzeichen* uc)
    : T_Model_Basis(ws), m_uc(uc) {}

T_VelmarBO_FalzkzAllgListe T_Pac_Model_ALU_Falzkennzeichen::GibListeFalzkennzeichen() {
    if (!m_ws || GibIDProfilgruppe().IsNull()) return {};
    return T_VelmarBO_FalzkzAllg::Select(*m_ws, {{R::F_Profilgruppe, GibIDProfilgruppe()}}, {{R::F_Kurzbezeichnung}}, m_errors);
}

// The id is reset first, so a caller never keeps an older id after a false. The search is limited
// to the current profile group; the same short name may exist in another one.
bool T_Pac_Model_ALU_Falzkennzeichen::GibIDFalzkz(const T_LStringW& kurz, T_ID& id) {
    id = T_ID();
    if (!m_ws || kurz.Trimmed().empty()) return false;
    auto rows = T_RecordStore::SelectAs<R>(
        *m_ws, {{R::F_Profilgruppe, GibIDProfilgruppe()}, {R::F_Kurzbezeichnung, kurz.Trimmed(), T_Filter::SameShortName}}, {}, m_errors);
    if (rows.empty()) return false;
    id = rows.front()->GetID();
    return true;
}

bool T_Pac_Model_ALU_Falzkennzeichen::FalzkzKurzbezVorhanden(const T_LStringW& kurz) {
    T_ID id;
    return GibIDFalzkz(kurz, id);
}

// Loads by the use case's short name, so that name must be right before the call. The result tells
// whether the general record was found; errors from reading the dependent rows are added to
// m_errors, which is not cleared here.
bool T_Pac_Model_ALU_Falzkennzeichen::LoadFalzkz() {
    T_ID id;
    const bool da = m_uc && GibIDFalzkz(m_uc->GibKurzbezeichnung(), id);
    std::unique_ptr<R> rec = da ? T_RecordStore::LoadAs<R>(*m_ws, id, m_errors) : nullptr;
    m_allg = rec ? *rec : R();
    // Every load starts from empty rows, so nothing of the code before stays behind.
    m_bldDicht.clear();
    m_flgDicht.clear();
    m_korr.clear();
    m_bld = {};
    m_flg = {};
    m_glas = {};
    m_sonst = {};
    if (!rec) return false;
    m_bld = LadeEinen<T_Velmar_FalzkzBldFalzMass>(*m_ws, id, m_errors);
    m_flg = LadeEinen<T_Velmar_FalzkzFlgFalzMass>(*m_ws, id, m_errors);
    m_glas = LadeEinen<T_Velmar_FalzkzGlasFalz>(*m_ws, id, m_errors);
    m_sonst = LadeEinen<T_Velmar_FalzkzSonst>(*m_ws, id, m_errors);
    m_bldDicht = LadeZeilen<T_Velmar_FalzkzBldFalzDicht>(*m_ws, id, m_errors);
    m_flgDicht = LadeZeilen<T_Velmar_FalzkzFlgFalzDicht>(*m_ws, id, m_errors);
    m_korr = LadeZeilen<K>(*m_ws, id, m_errors);
    return true;
}

// Replaces the general record only. The dimension and seal records of a new code are created in
// InsertFalzkzAllg.
void T_Pac_Model_ALU_Falzkennzeichen::Init() {
    m_allg = R();
    m_allg.SetProfilgruppe(GibIDProfilgruppe());
    m_allg.SetAktiv(1);
}

bool T_Pac_Model_ALU_Falzkennzeichen::Pruefe(const T_ID& ausser) {
    return ALU_SystemAllg::PruefeKurzbez(m_allg, m_errors, ausser, [this](const T_LStringW& k, T_ID& id) { return GibIDFalzkz(k, id); });
}

// The picture is checked twice, as passed in and as held in the document, because an import
// carries the two as separate fields. Each refusal for kind or picture leaves its own key in err.
bool T_Pac_Model_ALU_Falzkennzeichen::PruefeVorlage(const X_Blob& doc, const X_Blob& bild, T_Error& err) {
    T_ALU_Vorlage3D v;
    if (!T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), v, err)) return false;
    if (v.art != ALU_Falzkz::kVorlagenArt) {
        err.AddTailErrKey(L"ALU_FALZKZ_VORLAGE_ART");
        return false;
    }
    if (!ALU_IstVorlagenbild(bild) || !ALU_IstVorlagenbild(v.bild)) {
        err.AddTailErrKey(L"ALU_FALZKZ_BILD_UNGUELTIG");
        return false;
    }
    return true;
}

// The import is filled only after every check has passed, so a refused template leaves the earlier
// choice as it was.
bool T_Pac_Model_ALU_Falzkennzeichen::WaehleVorlage(const T_ID& vorlage, FalzkzImport3D& import) {
    m_errors.Clear();
    if (!m_ws) return false;
    auto bo = T_VelmarBO_Vorlage3D::Load(*m_ws, vorlage, m_errors);
    if (!bo) {
        // A load without result can be a failed read or a missing row. The key is added only when
        // no error was reported, so it does not pile onto the real cause.
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const X_Blob doc = bo->GetRecord().GetDokument();
    T_ALU_Vorlage3D v;
    if (!T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), v, m_errors)) return false;
    if (!PruefeVorlage(doc, v.bild, m_errors)) return false;
    import.name = v.name;
    import.vorlageID = vorlage;
    import.tecBlob = doc;
    import.bild = v.bild;
    import.gewaehlt = true;
    return true;
}

// Only the id of the chosen entry is carried on; WaehleVorlage reads the document by it and checks
// it. Its errors are shown here, so the caller need not show them again.
bool T_Pac_Model_ALU_Falzkennzeichen::Choose3DVorlage(FalzkzImport3D& import) {
    if (!m_ws) return false;
    T_Error err;
    T_ALU_Vorlagen3D::Eintrag eintrag;
    X_Blob dokument;
    if (!T_ALU_Vorlagen3D::Waehlen(*m_ws, ALU_Falzkz::kVorlagenArt, -1, eintrag, dokument, err)) return false;
    FalzkzImport3D neu = import;
    if (!WaehleVorlage(eintrag.id, neu)) {
        ::ShowErrors(m_errors);
        return false;
    }
    import = neu;
    return true;
}

T_LStringW T_Pac_Model_ALU_Falzkennzeichen::GibAktiveProfilgruppe_Bez() const {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    return uc ? uc->GibAktiveProfilgruppe() : T_LStringW();
}

// The edited template replaces document, picture and name in the import, while vorlageID keeps its
// value. The unnamed flag has no effect. The stored code is not touched.
bool T_Pac_Model_ALU_Falzkennzeichen::Edit3DVorlage(const X_Blob& tecBlob, bool, FalzkzImport3D& import) {
    if (!m_ws || tecBlob.empty()) return false;
    T_ALU_Vorlage3D neu;
    if (!ALU_Vorlage3DBearbeiten(*m_ws, GibIDProfilgruppe(), ALU_Falzkz::kVorlagenArt, tecBlob, m_errors, neu, false)) return false;
    import.tecBlob = neu.Dokument(tecBlob);
    import.bild = neu.bild;
    import.name = neu.name;
    import.gewaehlt = true;
    return true;
}

// Works in three stages: check names and template, spread the template's measures over four
// records, then write everything in one transaction. Nothing is written before all checks have
// passed.
bool T_Pac_Model_ALU_Falzkennzeichen::InsertFalzkzAllg(FalzkzImport3D& import) {
    if (!ALU_SystemAllg::PruefeNeu(m_ws, m_errors, m_allg, GibIDProfilgruppe(), [](R& r) { r.SetID(T_ID()); },
                                   [this](const T_ID& id) { return Pruefe(id); }))
        return false;
    if (!import.gewaehlt) {
        m_errors.AddTailErrKey(L"ALU_KEINE_VORLAGE");
        return false;
    }
    T_ALU_Vorlage3D v;
    // Checked again although WaehleVorlage has done so, since the import belongs to the caller and
    // may have been edited since the choice.
    if (!PruefeVorlage(import.tecBlob, import.bild, m_errors) ||
        !T_ALU_Vorlage3D::FromJson(std::string(import.tecBlob.begin(), import.tecBlob.end()), v, m_errors))
        return false;
    // m_allg takes over this copy only after the transaction has succeeded, so a refused insert
    // leaves no id or template behind in it.
    R rec = m_allg;
    rec.SetVorlage3D(import.tecBlob);
    rec.SetVorlagenbild(import.bild);
    using Gl = T_ALU_Vorlage3D::Glied;
    using B = T_Velmar_FalzkzBldFalzMass;
    using F = T_Velmar_FalzkzFlgFalzMass;
    using G = T_Velmar_FalzkzGlasFalz;
    using S = T_Velmar_FalzkzSonst;
    // These four must outlive the table below, which holds pointers to them.
    B bld;
    F flg;
    G glas;
    S sonst;
    // Per member of the template: the record and its fields the member's width, inset, y and x
    // go to (-1: none).
    struct Ziel {
        const wchar_t* kennung;
        T_Record* satz;
        int breite, einstand, y, x;
    };
    auto f = [](auto feld) { return static_cast<int>(feld); };
    // A member GLAS with width 12, inset 10, y 18 and x 5 gives EinstGlas 12, EinstGlasRed 10,
    // FalzhoeheGlas 18 and EinstGlasDicht 5. GLASLEISTE writes to the same record but to other
    // fields, so neither overwrites the other.
    const Ziel ziele[] = {
        {L"BLD", &bld, f(B::F_FalzhoeheBld), f(B::F_FalzhoeheFlg), f(B::F_FalzhoeheFormel), -1},
        {L"FLG", &flg, f(F::F_EinstandFlg), f(F::F_EinstandBeschlag), f(F::F_UebschlFlg), -1},
        {L"GLAS", &glas, f(G::F_EinstGlas), f(G::F_EinstGlasRed), f(G::F_FalzhoeheGlas), f(G::F_EinstGlasDicht)},
        {L"GLASLEISTE", &glas, f(G::F_EinstGlasleisteInn), f(G::F_EinstGlasleisteAus), f(G::F_FalzhoeheFormel), -1},
        {L"SONST", &sonst, f(S::F_BlendLichtzugabe), f(S::F_EinstandKopplung), f(S::F_MontagemassRol), -1},
    };
    // The template's members named by their identification carry the rebate dimensions.
    for (const Ziel& z : ziele) {
        const Gl* g = Glied(v, z.kennung);
        // Pairs each target field with the member's measure. If the template lacks the member, its
        // fields get 0.0 instead of staying unset.
        const std::pair<int, double Gl::*> werte[] = {{z.breite, &Gl::breite}, {z.einstand, &Gl::einstand}, {z.y, &Gl::y}, {z.x, &Gl::x}};
        for (auto [feld, wert] : werte)
            if (feld >= 0) z.satz->Set(feld, T_Value(g ? g->*wert : 0.0));
    }
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        // The general record goes first because the dependent records need its id as their
        // reference.
        if (!T_RecordStore::Insert(w, rec, e)) return false;
        bld.SetFalzkz(rec.GetID());
        flg.SetFalzkz(rec.GetID());
        glas.SetFalzkz(rec.GetID());
        sonst.SetFalzkz(rec.GetID());
        if (!T_RecordStore::Insert(w, bld, e) || !T_RecordStore::Insert(w, flg, e) || !T_RecordStore::Insert(w, glas, e) ||
            !T_RecordStore::Insert(w, sonst, e))
            return false;
        // Each position from 0 up gets an empty row for both seal tables. SpeichereDichtung relies
        // on this: it only updates and refuses a row without id.
        for (int pos = 0; pos < ALU_Falzkz::kDichtPositionen; ++pos) {
            T_Velmar_FalzkzBldFalzDicht b;
            b.SetFalzkz(rec.GetID());
            b.SetPosition(pos);
            T_Velmar_FalzkzFlgFalzDicht f;
            f.SetFalzkz(rec.GetID());
            f.SetPosition(pos);
            if (!T_RecordStore::Insert(w, b, e) || !T_RecordStore::Insert(w, f, e)) return false;
        }
        return true;
    });
    if (!ok) return false;
    m_allg = rec;
    return true;
}

bool T_Pac_Model_ALU_Falzkennzeichen::UpdateFalzkzAllg() {
    if (!ALU_SystemAllg::Schreibe(m_ws, m_errors, m_allg, [this](const T_ID& id) { return Pruefe(id); })) return false;
    // LoadFalzkz searches by this name: after a rename from "A1" to "A2", a load under "A1" would
    // find nothing.
    if (m_uc) m_uc->SetzeKurzbezeichnung(m_allg.GetKurzbezeichnung());
    return true;
}

bool T_Pac_Model_ALU_Falzkennzeichen::UpdateFalzkzDaten() {
    // Copies: a refused write leaves the records held as they were.
    auto bld = m_bld;
    auto flg = m_flg;
    auto glas = m_glas;
    auto sonst = m_sonst;
    // The corrections held are stored along with the four records, as SchreibeDaten writes them
    // whatever list it gets.
    return SchreibeDaten({&bld, &flg, &glas, &sonst});
}

bool T_Pac_Model_ALU_Falzkennzeichen::UpdateKorrekturen() { return SchreibeDaten({}); }

// Needs a loaded code. After a successful write the reload replaces all held data, so after
// UpdateKorrekturen the dimensions too are as stored, and unsaved changes to them are gone.
bool T_Pac_Model_ALU_Falzkennzeichen::SchreibeDaten(std::initializer_list<T_Record*> daten) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (m_allg.GetID().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Exactly kKorrekturen rows still pass; one more is refused before anything is written.
    if (m_korr.size() > static_cast<size_t>(ALU_Falzkz::kKorrekturen)) {
        m_errors.AddTailErrKey(L"ALU_FALZKZ_ZUVIELE_KORREKTUREN");
        return false;
    }
    const T_ID id = m_allg.GetID();
    auto rows = m_korr;
    return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        for (T_Record* r : daten) {
            // The records arrive as plain T_Record, so the reference field is looked up by name in
            // each record's own definition.
            r->Set(r->Def().Resolve("Falzkz"), T_Value(id));
            if (!(r->GetID().IsNull() ? T_RecordStore::Insert(w, *r, e) : T_RecordStore::Update(w, *r, e))) return false;
        }
        // The corrections in place: a row as stored keeps its key and is not written.
        return ALU_Parts::StoreOwnedRows<K>(w, rows, K::F_Falzkz, K::F_Position, id, e);
    }) && LoadFalzkz();
}

// If akt is an element of m_bldDicht or m_flgDicht, the caller must not use the reference
// afterwards: the reload empties and refills both lists.
bool T_Pac_Model_ALU_Falzkennzeichen::SpeichereDichtung(T_Record& akt) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (akt.GetID().IsNull() || m_allg.GetID().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return ALU_InTransaction(*m_ws, m_errors, [&akt](IWorkSpace& w, T_Error& e) { return T_RecordStore::Update(w, akt, e); }) && LoadFalzkz();
}

bool T_Pac_Model_ALU_Falzkennzeichen::LoescheFalzkz(const T_ID& id) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    return ALU_InTransaction(*m_ws, m_errors, [&id](IWorkSpace& w, T_Error& e) { return ALU_DeleteWithOwned(w, R::StaticDef(), id, e); });
}

// Copies the code as stored, not the changes held in the model. The use case stays on the source;
// only m_neueKurzbez takes the new name.
bool T_Pac_Model_ALU_Falzkennzeichen::SpeichernUnter(const T_LStringW& neu) {
    const T_LStringW kurz = neu.Trimmed();
    T_ID quelle;
    if (!ALU_SystemAllg::PruefeKopie(
            m_errors, m_ws && m_uc, kurz, quelle, [this](T_ID& id) { return GibIDFalzkz(m_uc->GibKurzbezeichnung(), id); },
            [this](const T_LStringW& k) { return FalzkzKurzbezVorhanden(k); }))
        return false;
    T_BackgroundJob job;
    job.titleKey = L"TST_Speichernunter";
    job.logName = L"VELMAR_falzkennzeichen_kopieren";
    job.parameterLines = {T_JobStep::Parameter(L"TST_FALZKENNZEICHEN", m_uc->GibKurzbezeichnung())};
    job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    // Source id and name are captured by value, so the item does not depend on this function's
    // variables.
    job.items.push_back({kurz, [quelle, kurz](T_JobStep& step) {
                             IWorkSpace& ws = step.WorkSpace();
                             T_Error& err = step.Errors();
                             T_RecordList rows;
                             if (!ALU_CollectWithOwned(ws, R::StaticDef(), {quelle}, rows, err)) return false;
                             if (rows.empty()) {
                                 err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                                 return false;
                             }
                             // Relies on the list beginning with the general record, the only row
                             // whose content is changed before copying.
                             rows.front()->Set(R::F_Kurzbezeichnung, T_Value(kurz));
                             return ALU_InsertAsCopies(ws, rows, err);
                         }});
    T_JobResult res;
    if (!T_BackgroundJobRunner::Run(job, m_ws, &res)) {
        m_errors = res.errors;
        // Gives the caller a reason even when the job reported none, telling a cancelled run from
        // one rolled back.
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(res.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
        return false;
    }
    m_neueKurzbez = kurz;
    return true;
}

// Reads x from the template document at each call, since for members such as BLD and FLG no record
// field keeps it. No template, an unreadable one or a missing member all give 0.0, which looks the
// same as a real depth of zero.
double T_Pac_Model_ALU_Falzkennzeichen::Falztiefe(const wchar_t* kennung) const {
    const X_Blob doc = m_allg.GetVorlage3D();
    if (doc.empty()) return 0.0;
    T_ALU_Vorlage3D v;
    T_Error err;
    if (!T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), v, err)) return 0.0;
    const auto* g = Glied(v, kennung);
    return g ? g->x : 0.0;
}

T_LStringW T_Pac_Model_ALU_Falzkennzeichen::GetMaterialArt_AusProfilgruppe() {
    if (!m_ws || GibIDProfilgruppe().IsNull()) return {};
    auto rec = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(*m_ws, GibIDProfilgruppe(), m_errors);
    return rec ? rec->GetMaterialArt() : T_LStringW();
}

// The reference leads to the one list the model keeps, and the next call overwrites it, also for
// another art. Copy the result to hold two kinds side by side.
const T_ALU_FalzkzPositionstexte& T_Pac_Model_ALU_Falzkennzeichen::GibListeDichtRahmenFlg(const T_LStringW& art) {
    using T = T_Velmar_TexteDichtRahmenFlg;
    m_texte.clear();
    if (m_ws && GibIDProfilgruppe().IsValid())
        m_texte = T_VelmarBO_TexteDichtRahmenFlg::Select(*m_ws, {{T::F_Profilgruppe, GibIDProfilgruppe()}, {T::F_Art, art}}, {{T::F_Position}}, m_errors);
    return m_texte;
}

// A null id stands for an empty name, no match or a failed read; m_errors tells the last case
// apart.
T_ID T_Pac_Model_ALU_Falzkennzeichen::GibIDProfileAllg(const T_LStringW& kurz) {
    using P = T_Velmar_ProfileAllg;
    if (!m_ws || kurz.Trimmed().empty()) return T_ID();
    auto rows = T_RecordStore::SelectAs<P>(
        *m_ws, {{P::F_Profilgruppe, GibIDProfilgruppe()}, {P::F_Kurzbezeichnung, kurz.Trimmed(), T_Filter::SameShortName}}, {}, m_errors);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}

/*
 * Keeps window coupling systems: reads, checks, creates, copies and deletes them together with
 * their frame rows, coupling rows, permitted profiles and add-on profiles. A template document
 * passes through KoppsysImport3D, which checks it in full before taking anything over, and
 * InsertSystemAllg then turns its entries into rows. The use case holds the short name of the
 * current system and the ID of a newly made one, while the model finds the stored record by that
 * name and edits it through m_parts, whose snapshot serves to undo changes. Permitted and add-on
 * profiles lie outside m_parts and are read and written directly, each change in its own
 * transaction. The functions at the end prepare the take-over job and supply the chooser list.
 */
#include "platform/business/systems/KoppSystem.h"
#include "platform/business/choosers/BedingungAttribut.h"
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/business/common/Uebernahme.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/systems/SystemAllg.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/data/FieldLimits.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/UseCase.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>
#include <set>


namespace {
using R = T_Velmar_SystemeAllg;
using Z = T_Velmar_SysKoppZulProf;
using ZP = T_Velmar_SysKoppZusatzprof;

// The rows a write changes, with the exclusive access; none: "TDI32_RECORD_NOT_FOUND".
template <class T>
bool ZeilenZumSchreiben(IWorkSpace* ws, T_Error& err, const std::vector<T_FilterOf<T>>& where, std::vector<std::unique_ptr<T>>& rows) {
    // A select that fails leaves its own error, so the not-found key is added only when nothing
    // else was reported. After true there is at least one row, which lets SysZulProfSwitchAktiv
    // use rows.front() without a test.
    err.Clear();
    if (!ws || !ALU_CheckWriteAccess(err)) return false;
    rows = T_RecordStore::SelectAs<T>(*ws, where, {}, err);
    if (rows.empty() && !err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
    return !rows.empty();
}

// The template of the document into vorlage; one that does not parse is told and changes nothing.
bool LiesVorlage(T_Model_Basis& m, const X_Blob& dokument, KoppsysImport3D& vorlage) {
    // Reading goes into a copy that starts from the caller's template, so the fields Lesen does
    // not set, such as the short name and the group name, survive, and a refused document leaves
    // the caller's object as it was.
    KoppsysImport3D gelesen = vorlage;
    if (!gelesen.Lesen(dokument, m.GetErrors())) {
        m.ShowErrors();
        return false;
    }
    vorlage = std::move(gelesen);
    return true;
}

// Returns false so that a check in Lesen can report and leave in one statement; cause names the
// part of the document that failed.
bool Ungueltig(T_Error& err, const std::string& cause) {
    err.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", T_LStringW::FromUtf8(cause));
    return false;
}

// Every value the template gives a coupling system is held to what its field takes in the
// editors (its name, the width, each frame's and slot's profile and key); the record is named by
// its place in the template.
bool HaeltGrenzen(const T_ALU_Vorlage3D& v, T_Error& err) {
    // Resolves the field by name and hands its definition to the length check, so the limit comes
    // from the table definition and is not repeated here.
    auto text = [&](const T_TableDef& t, const char* feld, const T_LStringW& wert, const std::string& wo) {
        return ALU_CheckTextLength(t, t.fields[static_cast<size_t>(t.Resolve(feld))], wert, T_LStringW::FromUtf8(wo), err);
    };
    const T_TableDef &daten = T_Velmar_SysKoppDaten::StaticDef(), &profile = T_Velmar_ProfileAllg::StaticDef();
    // v.kopplung is dereferenced without a test, so the caller must have made sure that it is
    // present. Checking stops at the first value out of bounds, and only that one is reported.
    if (!text(T_Velmar_Vorlage3D::StaticDef(), "Name", v.name, "name") ||
        !ALU_CheckNumberRange(daten, daten.fields[T_Velmar_SysKoppDaten::F_Breite], v.kopplung->breite, L"width", err))
        return false;
    for (size_t i = 0; i < v.kopplung->rahmen.size(); ++i) {
        // Places are counted from 1 for the reader: index 0 is reported as "frames 1".
        const std::string wo = "frames " + std::to_string(i + 1);
        if (!text(profile, "Kurzbezeichnung", v.kopplung->rahmen[i].profil, wo) ||
            !text(T_Velmar_KoppTab_Rahmen::StaticDef(), "T3Kennung", v.kopplung->rahmen[i].kennung, wo))
            return false;
    }
    for (size_t i = 0; i < v.kopplung->plaetze.size(); ++i) {
        const std::string wo = "slots " + std::to_string(i + 1);
        if (!text(profile, "Kurzbezeichnung", v.kopplung->plaetze[i].profil, wo) ||
            !text(T_Velmar_KoppTab_Kopplung::StaticDef(), "T3Kennung", v.kopplung->plaetze[i].kennung, wo))
            return false;
    }
    return true;
}

// What a coupling system owns besides its general data; a copy takes these, not the outer-frame
// systems it is permitted in.
const std::vector<std::pair<const T_TableDef*, int>>& EigeneTeile() {
    // Each entry pairs a table with the column that holds the owning system's ID. SpeichernUnter
    // walks this list, so a further table owned by the system is copied only once it is entered
    // here.
    static const std::vector<std::pair<const T_TableDef*, int>> teile = {
        {&T_Velmar_SysKoppDaten::StaticDef(), T_Velmar_SysKoppDaten::F_System},
        {&T_Velmar_KoppTab_Rahmen::StaticDef(), T_Velmar_KoppTab_Rahmen::F_System},
        {&T_Velmar_KoppTab_Kopplung::StaticDef(), T_Velmar_KoppTab_Kopplung::F_System},
        {&ZP::StaticDef(), ZP::F_System},
        {&Z::StaticDef(), Z::F_System},
    };
    return teile;
}

// The hook is a function-local static, created on first use and shared by all models of the
// process. While it is empty it tests false, and Edit3DVorlage opens the template editor.
T_Pac_Model_ALU_FensterKopp::T_Editor& EditorHook() {
    static T_Pac_Model_ALU_FensterKopp::T_Editor hook;
    return hook;
}
}  // namespace

// ---- template

bool KoppsysImport3D::Lesen(const X_Blob& dokument, T_Error& err) {
    T_ALU_Vorlage3D v;
    if (!T_ALU_Vorlage3D::FromJson(std::string(dokument.begin(), dokument.end()), v, err)) return false;
    // The kind is tested before the contents, so a well-formed template of another kind is refused
    // with "kind" and not with a complaint about some missing part.
    if (v.art != ALU_Kopp::kVorlagenArt) return Ungueltig(err, "kind");
    // Must stand before HaeltGrenzen and the loops below, which dereference the optional coupling
    // part.
    if (!v.kopplung) return Ungueltig(err, "coupling");
    if (!ALU_IstVorlagenbild(v.bild)) {
        err.AddTailErrKey(L"ALU_KOPP_BILD_UNGUELTIG");
        return false;
    }
    if (!HaeltGrenzen(v, err)) return false;
    // All values are gathered in neu and moved over in one step at the end, so no path that
    // returns false leaves a half-filled template. Starting from *this keeps profilgruppeBez and
    // kurzbezeichnung, which the document does not supply.
    KoppsysImport3D neu = *this;
    neu.breite = v.kopplung->breite;
    for (size_t i = 0; i < rahmen.size(); ++i) neu.rahmen[i] = {v.kopplung->rahmen[i].profil, v.kopplung->rahmen[i].kennung};
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& z = v.kopplung->plaetze[i];
        neu.slots[i] = {z.profil, z.kennung, z.massgebend, z.varBreite};
    }
    neu.name = v.name;
    // Keeps the bytes exactly as read and does not write them anew from the fields, so content of
    // the document that has no field here is retained in the drawing.
    neu.vorlage = dokument;
    neu.bild = v.bild;
    // The only place that sets the flag, and only after all checks have passed; InsertSystemAllg
    // relies on it to refuse a template that was never read.
    neu.gelesen = true;
    *this = std::move(neu);
    return true;
}

// The reverse of the field copying in Lesen. It is built from the fields alone: the stored
// document, the short name and the group name do not enter into it.
T_ALU_Vorlage3D KoppsysImport3D::Vorlage3D() const {
    T_ALU_Vorlage3D v;
    v.art = ALU_Kopp::kVorlagenArt;
    v.name = name;
    v.bild = bild;
    // The coupling part is optional and absent in a fresh template, so it has to be created before
    // its width, frames and slots can be filled.
    auto& k = v.kopplung.emplace();
    k.breite = breite;
    for (size_t i = 0; i < rahmen.size(); ++i) k.rahmen[i] = {rahmen[i].profil, rahmen[i].kennung};
    for (size_t i = 0; i < slots.size(); ++i) k.plaetze[i] = {slots[i].profil, slots[i].kennung, slots[i].massgebend, slots[i].varBreite};
    return v;
}

X_Blob KoppsysImport3D::Dokument() const {
    // The text is generated from the current fields, so a field changed after reading shows up
    // here, while the bytes in vorlage still hold the document as it was read.
    const std::string text = Vorlage3D().ToJson();
    return X_Blob(text.begin(), text.end());
}

// ---- use case

T_Uc_ALU_FensterKopp::T_Uc_ALU_FensterKopp(IWorkSpace* ws)
    : T_ALU_SystemAllgUseCase(ws), m_kopp(std::make_unique<T_Pac_Model_ALU_FensterKopp>(ws, this)) {
    // Makes the chooser list of coupling systems known as soon as a use case exists, before a
    // dialog built on it can ask for that list.
    ALU_Kopp::RegistriereSystemListe();
}
// Defined here because a unique_ptr can only destroy a complete type, and the model's full
// definition is included in this file.
T_Uc_ALU_FensterKopp::~T_Uc_ALU_FensterKopp() = default;
T_Model_Basis* T_Uc_ALU_FensterKopp::GetModelBasis() { return m_kopp.get(); }

bool T_Uc_ALU_FensterKopp::GibIDSystemAllg(const T_LStringW& kurz, T_ID& id) { return m_kopp && m_kopp->GibIDSystemAllg(kurz, id); }

bool T_Uc_ALU_FensterKopp::LoescheSysteme(const T_ID& id) {
    // The reasons for a refusal go into the model's error list, the same one its other writes use,
    // and earlier entries are cleared first.
    T_Error& err = m_kopp->GetErrors();
    err.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*m_ws, err, [&id](IWorkSpace& w, T_Error& e) { return ALU_DeleteWithOwned(w, R::StaticDef(), id, e); });
}

T_BackgroundJob T_Uc_ALU_FensterKopp::CreateWorkerThread_KopplungsSystem_uebernehmen(const T_SList<T_ID>& ziele, const T_LStringW& quelle,
                                                                                   bool zulProfile, bool zusatzProfile) {
    return ALU_Kopp::Uebernahme(*this, ziele, quelle, zulProfile, zusatzProfile);
}

// ---- model

T_Pac_Model_ALU_FensterKopp::T_Pac_Model_ALU_FensterKopp(IWorkSpace* ws, T_Uc_ALU_FensterKopp* uc) : T_ALU_SystemModelBasis(ws), m_uc(uc) {
    // m_parts already knows the root record from its initialiser in the class. With these three
    // added, one call to Load, Write, Insert, Restore or TakeSnapshot covers the general data, the
    // width, template and picture, and both row lists.
    m_parts.Add(m_daten);
    m_parts.Add(m_rahmen);
    m_parts.Add(m_kopplung);
}
// The agent is not used. Without a use case the workspace is null, which the methods that reach
// the store test for before they use it.
T_Pac_Model_ALU_FensterKopp::T_Pac_Model_ALU_FensterKopp(T_Pac_Basis*, T_Uc_ALU_FensterKopp* uc)
    : T_Pac_Model_ALU_FensterKopp(uc ? uc->GetWorkSpace() : nullptr, uc) {}

T_ID T_Pac_Model_ALU_FensterKopp::GibIDProfilgruppe() const { return m_uc ? m_uc->GibIDProfilgruppe() : T_ID(); }
T_ID T_Pac_Model_ALU_FensterKopp::GibNeueSystemID() const { return m_uc ? m_uc->GibNeueSystemID() : T_ID(); }

T_VelmarBO_SystemeAllgListe& T_Pac_Model_ALU_FensterKopp::GibListeFensterKoppSystem() {
    // The list is a member that is refilled on each call, so a reference from an earlier call
    // shows the new contents. Clearing first makes the result empty when there is no workspace or
    // no profile group.
    m_systeme.clear();
    if (m_ws && GibIDProfilgruppe().IsValid())
        m_systeme = T_VelmarBO_SystemeAllg::Select(*m_ws, {{R::F_Profilgruppe, GibIDProfilgruppe()}, {R::F_Art, ALU_Kopp::kArt}},
                                                   {{R::F_Kurzbezeichnung}}, m_errors);
    return m_systeme;
}

bool T_Pac_Model_ALU_FensterKopp::GibIDSystemAllg(const T_LStringW& kurz, T_ID& id) {
    // A local error list is used so that merely asking for a name leaves the messages in m_errors
    // untouched.
    T_Error err;
    return ALU_SystemAllg::FindeKurzbez<R>(m_ws, GibIDProfilgruppe(), ALU_Kopp::kArt, kurz, id, err);
}

bool T_Pac_Model_ALU_FensterKopp::SystemKurzbezVorhanden(const T_LStringW& kurz) {
    T_ID id;
    return GibIDSystemAllg(kurz, id);
}

bool T_Pac_Model_ALU_FensterKopp::SystemKurzbezVorhanden() {
    T_ID id;
    // The loaded system does not count as its own duplicate. If the system with ID 7 still has its
    // name, the search finds 7 and the answer is false; if the name belongs to ID 9, it is true. A
    // new system has no ID yet, so any hit counts.
    return GibIDSystemAllg(GetKurzbezeichnung_Allg(), id) && id != GibIDSystem();
}

bool T_Pac_Model_ALU_FensterKopp::IsSerieBldvorhanden() { return !GibListeSerienBlendrahmen_Sort().empty(); }

void T_Pac_Model_ALU_FensterKopp::NachLaden() {
    // The print text is a working copy outside m_parts, so loading or restoring the parts does not
    // bring it up to date. Call this after each of those steps, or the editor goes on with the
    // text from before.
    m_druckText = T_MultiLanguageRTFText();
    m_druckText.SetFromMultiLanguageText(m_root.Rec().GetDruckText());
    VergissProfile();
}

bool T_Pac_Model_ALU_FensterKopp::LoadFensterKoppSysAllg() {
    T_ID id;
    const bool da = m_uc && GibIDSystemAllg(m_uc->GibKurzbezeichnung(), id);
    bool ok = false;
    if (da) ok = m_parts.Load(m_ws, id, m_errors);
    else {
        // Without a system of that name the model is emptied, and the empty state becomes the
        // snapshot, so a later restore does not bring back the system loaded before. The return
        // value is false here as well as after a failed load.
        m_parts.Clear();
        m_parts.TakeSnapshot();
    }
    NachLaden();
    return ok;
}

void T_Pac_Model_ALU_FensterKopp::Init() {
    m_parts.Clear();
    m_root.Rec().SetProfilgruppe(GibIDProfilgruppe());
    m_root.Rec().SetArt(ALU_Kopp::kArt);
    m_root.Rec().SetAktiv(1);
    m_root.Rec().SetLage(0);
    // Taken after the presets, so that group, kind, active flag and position belong to the
    // starting state and a restore returns to them.
    m_parts.TakeSnapshot();
    m_druckText = T_MultiLanguageRTFText();
}

void T_Pac_Model_ALU_FensterKopp::SetLage_Allg(const int& v) {
    if (v >= 0 && v <= 2) m_root.Rec().SetLage(v);
}

bool T_Pac_Model_ALU_FensterKopp::Pruefe(const T_ID& ausser) {
    // The lookup is handed in so that the check searches the same profile group and system kind as
    // this model. An update passes its own ID as ausser, since finding the record itself under its
    // unchanged name is no conflict.
    return ALU_SystemAllg::PruefeKurzbez(m_root.Rec(), m_errors, ausser, [this](const T_LStringW& k, T_ID& id) { return GibIDSystemAllg(k, id); });
}

bool T_Pac_Model_ALU_FensterKopp::UpdateFensterKoppSysAllg() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // No ID means that no stored system is loaded. Such data is new and goes through
    // InsertSystemAllg instead.
    if (GibIDSystem().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!Pruefe(GibIDSystem())) return false;
    if (!m_parts.Write(m_ws, m_root.Rec(), {}, true, m_errors)) return false;
    // The use case identifies the system by its short name. After a rename from "K1" to "K2" the
    // next LoadFensterKoppSysAllg would still look for "K1" and come up empty without this line.
    if (m_uc) m_uc->SetzeKurzbezeichnung(GetKurzbezeichnung_Allg());
    return true;
}

T_LStringW T_Pac_Model_ALU_FensterKopp::GibAktiveProfilgruppe_Bez() const {
    if (!m_ws || GibIDProfilgruppe().IsNull()) return {};
    T_Error err;
    auto g = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(*m_ws, GibIDProfilgruppe(), err);
    return g ? g->GetBezeichnung() : T_LStringW();
}

T_ALU_Vorlage3DForm T_Pac_Model_ALU_FensterKopp::VorlagenForm() const {
    T_ALU_Vorlage3DForm form;
    form.art = ALU_Kopp::kVorlagenArt;
    form.falzkz = false;
    form.profilGlieder = true;
    // The form's check reads the document into a throwaway template, so the template editor
    // applies the very rules of Lesen and cannot accept a document that the system would later
    // refuse.
    form.pruefe = [](const X_Blob& dokument, T_Error& err) {
        KoppsysImport3D probe;
        return probe.Lesen(dokument, err);
    };
    return form;
}

bool T_Pac_Model_ALU_FensterKopp::Choose3DVorlage(KoppsysImport3D& vorlage) {
    if (!m_ws) return false;
    m_errors.Clear();
    // A template the user makes in the chooser starts empty: a name, a width, frames and slots.
    auto neu = [this](T_ALU_Vorlage3D& v) {
        T_ALU_Vorlage3D leer;
        leer.art = ALU_Kopp::kVorlagenArt;
        // The coupling part is created empty so that the editor has a width, frames and slots to
        // show.
        leer.kopplung.emplace();
        return ALU_Vorlage3DBearbeiten(*m_ws, GibIDProfilgruppe(), VorlagenForm(), leer, v);
    };
    T_ALU_Vorlagen3D::Eintrag eintrag;
    X_Blob dokument;
    if (!T_ALU_Vorlagen3D::Waehlen(*m_ws, ALU_Kopp::kVorlagenArt, -1, eintrag, dokument, m_errors, neu)) {
        // The choice can also end without an error, for instance when nothing was chosen; then no
        // message appears.
        if (m_errors.HasErrors()) ShowErrors();
        return false;
    }
    return LiesVorlage(*this, dokument, vorlage);
}

void T_Pac_Model_ALU_FensterKopp::SetEdit3DVorlageHook(T_Editor editor) { EditorHook() = std::move(editor); }

bool T_Pac_Model_ALU_FensterKopp::Edit3DVorlage(const X_Blob& dokument, bool, KoppsysImport3D& vorlage) {
    m_errors.Clear();
    X_Blob neu;
    // Both ways deliver only a document in neu, and LiesVorlage reads it at the end. A document
    // from the hook is therefore held to the same checks as one from the template editor.
    if (EditorHook()) {
        if (!EditorHook()(dokument, neu)) return false;
    } else {
        // The editor edits what the stored document holds; one that is no coupling template is
        // told and not opened.
        KoppsysImport3D probe;
        // The document is read twice for two purposes: probe applies the checks for coupling
        // templates, while alt receives the complete template that the editor works on.
        T_ALU_Vorlage3D alt, bearbeitet;
        if (!m_ws || !probe.Lesen(dokument, m_errors) ||
            !T_ALU_Vorlage3D::FromJson(std::string(dokument.begin(), dokument.end()), alt, m_errors)) {
            if (m_errors.HasErrors()) ShowErrors();
            return false;
        }
        if (!ALU_Vorlage3DBearbeiten(*m_ws, GibIDProfilgruppe(), VorlagenForm(), alt, bearbeitet)) return false;
        neu = bearbeitet.Dokument(dokument);
    }
    return LiesVorlage(*this, neu, vorlage);
}

bool T_Pac_Model_ALU_FensterKopp::InsertSystemAllg(int art, const T_ID&, const T_ID&, KoppsysImport3D& vorlage) {
    // General data and short name are checked before the template, so a missing name is reported
    // first and no rows are built for a system that cannot be inserted.
    if (!ALU_SystemAllg::PruefeNeu(m_ws, m_errors, m_root.Rec(), GibIDProfilgruppe(), [art](R& r) { r.SetArt(art); },
                                   [this](const T_ID& id) { return Pruefe(id); }))
        return false;
    if (!vorlage.gelesen) {
        m_errors.AddTailErrKey(L"ALU_KEINE_VORLAGE");
        return false;
    }
    // The rows as the template gives them: frames from non-empty entries, one coupling row per
    // used slot in slot order.
    m_daten.Rec().SetBreite(vorlage.breite);
    m_daten.Rec().SetVorlage(vorlage.vorlage);
    m_daten.Rec().SetBild(vorlage.bild);
    // Old rows are removed first, so a second attempt after a failed insert does not add the
    // frames twice.
    m_rahmen.RemoveAll();
    for (int i = 0; i < 2; ++i) {
        // Both frame rows are always created, with use 1 and 2, so the position of each frame
        // stays recognisable. If only the second entry names a profile, row 1 stays without one
        // and row 2 carries the profile and its identifier.
        T_Velmar_KoppTab_Rahmen r;
        r.SetVerwendung(i + 1);
        r.SetAuswertung(1);
        if (!vorlage.rahmen[i].profil.empty()) {
            r.SetProfil(GibIDProfileAllg(vorlage.rahmen[i].profil));
            r.SetT3Kennung(vorlage.rahmen[i].kennung);
        }
        m_rahmen.Add(r);
    }
    m_kopplung.RemoveAll();
    for (const auto& s : vorlage.slots) {
        // Unused slots produce no row and the used ones move up: with slots 1, 4 and 5 filled out
        // of ten, three rows result in that order.
        if (s.profil.empty()) continue;
        T_Velmar_KoppTab_Kopplung k;
        k.SetProfil(GibIDProfileAllg(s.profil));
        k.SetMassgebend(s.massgebend ? 1 : 0);
        k.SetVarBreite(s.varBreite ? 1 : 0);
        k.SetAktiv(1);
        k.SetT3Kennung(s.kennung);
        m_kopplung.Add(k);
    }
    if (!m_parts.Insert(m_ws, m_root.Rec(), m_errors)) return false;
    // The new ID is left with the use case, where any other model on the same use case can fetch
    // it through GibNeueSystemID.
    if (m_uc) m_uc->SetzeNeueSystemID(GibIDSystem());
    return true;
}

bool T_Pac_Model_ALU_FensterKopp::SpeichernUnter(const T_LStringW& neu) {
    m_errors.Clear();
    const T_LStringW kurz = neu.Trimmed();
    T_ID quelle;
    // The source is looked up in the store by the use case's short name, and its rows are read
    // from there. Changes in this model that have not been written yet do not enter the copy.
    if (!m_ws || !m_uc || !GibIDSystemAllg(m_uc->GibKurzbezeichnung(), quelle)) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    if (kurz.empty() || SystemKurzbezVorhanden(kurz)) {
        m_errors.AddTailErrKey(kurz.empty() ? L"TST_MSG_Kurzbez_Fehlt" : L"TST_MSG_vorhanden");
        return false;
    }
    T_ID neueId;
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        T_RecordList rows;
        auto root = T_RecordStore::Load(w, R::StaticDef(), quelle, e);
        if (!root) {
            if (!e.HasErrors()) e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        // The name is changed on the loaded row before it is inserted, so the copy never enters
        // the store under the source's short name.
        root->Set(R::F_Kurzbezeichnung, T_Value(kurz));
        // The root has to be the first entry: after the insert, rows.front() is read to get the ID
        // of the new system.
        rows.push_back(std::move(root));
        for (const auto& [def, owner] : EigeneTeile())
            if (!ALU_Parts::CollectOwned(w, *def, owner, quelle, rows, e)) return false;
        if (!ALU_InsertAsCopies(w, rows, e)) return false;
        neueId = rows.front()->GetID();
        return true;
    });
    if (!ok) return false;
    // Only the new ID and name are handed on. The model still holds the source system, and the use
    // case still names it.
    m_uc->SetzeNeueSystemID(neueId);
    m_neueKurzbez = kurz;
    return true;
}

void T_Pac_Model_ALU_FensterKopp::RestoreAllg() {
    // Restores the general data alone, so unsaved changes in the coupling table survive a
    // cancelled general tab. The print text then has to be derived again from the restored record.
    m_root.Restore();
    NachLaden();
}

void T_Pac_Model_ALU_FensterKopp::RestoreTabelle() {
    // Width, template and picture are in m_daten and go back together with the rows; the general
    // data keep their unsaved changes.
    m_daten.Restore();
    m_rahmen.Restore();
    m_kopplung.Restore();
}

T_ID T_Pac_Model_ALU_FensterKopp::GibIDProfileAllg(const T_LStringW& kurz) const {
    if (!m_ws || kurz.Trimmed().empty()) return {};
    T_Error err;
    using P = T_Velmar_ProfileAllg;
    // The search is limited to the current profile group, because the short name alone does not
    // say which group's profile is meant. Blank names return early with an empty ID, as does a
    // name without a match.
    auto rows = T_RecordStore::SelectAs<P>(*m_ws, {{P::F_Profilgruppe, GibIDProfilgruppe()}, {P::F_Kurzbezeichnung, kurz.Trimmed(), T_Filter::SameShortName}},
                                           {}, err);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}

// ---- permitted profiles

std::unique_ptr<T_DynamicDataObjectSequence> T_Pac_Model_ALU_FensterKopp::GibDynamicListeSystemZulProf() {
    auto seq = std::make_unique<T_DynamicDataObjectSequence>();
    if (!m_ws || GibIDSystem().IsNull()) return seq;
    T_Error err;
    std::vector<std::pair<T_LStringW, T_DynamicDataObject>> rows;
    for (const auto& z : T_RecordStore::SelectAs<Z>(*m_ws, {{Z::F_System, GibIDSystem()}}, {}, err)) {
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*m_ws, z->GetProfil(), err);
        // A permitted entry whose profile record cannot be loaded is left out, since the columns
        // for name and unit come from that record.
        if (!p) continue;
        T_DynamicDataObject o;
        o.Set("P01_ID", T_Value(z->GetProfil()));
        o.Set("P01_KURZBEZEICHNUNG", T_Value(p->GetKurzbezeichnung()));
        o.Set("PR2_PROFBREITE", T_Value(GibBreiteProfileAllg(z->GetProfil())));
        o.Set("P02_MENGENEINHEIT", T_Value(std::in_place_type<int32_t>, p->GetMengeneinheit()));
        o.Set("P01_BEZEICHNUNG", T_Value(p->GetBezeichnung()));
        // The upper-case short name travels along as sort key only, so "ab2" sorts between "AB1"
        // and "AB3" while the list shows the original spelling.
        rows.emplace_back(p->GetKurzbezeichnung().Upper(), std::move(o));
    }
    // The stable sort keeps the order of the select for names that differ only in case.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& r : rows) seq->Append() = std::move(r.second);
    return seq;
}

int T_Pac_Model_ALU_FensterKopp::GibAktiveZulProf(const T_LStringW& kurz) {
    const T_ID profil = GibIDProfileAllg(kurz);
    if (!m_ws || profil.IsNull() || GibIDSystem().IsNull()) return 0;
    T_Error err;
    auto rows = T_RecordStore::SelectAs<Z>(*m_ws, {{Z::F_System, GibIDSystem()}, {Z::F_Profil, profil}}, {}, err);
    // 0 stands both for a passive profile and for one that is not permitted at all; callers cannot
    // tell the two apart from this value.
    return rows.empty() ? 0 : rows.front()->GetAktiv();
}

bool T_Pac_Model_ALU_FensterKopp::IstProfilVerwendet(const T_ID& profil) {
    // Frame rows may have no profile, so an empty ID would match them and wrongly count as used.
    if (profil.IsNull()) return false;
    // Frames and couplings are checked as held in the model, including changes not yet written,
    // whereas the add-on profiles are read anew from the store, which also refills m_zusListe.
    for (int i = 0; i < m_rahmen.Count(); ++i)
        if (m_rahmen.At(i)->GetProfil() == profil) return true;
    for (int i = 0; i < m_kopplung.Count(); ++i)
        if (m_kopplung.At(i)->GetProfil() == profil) return true;
    for (const auto& z : GibListeFensterKoppZusatzprofile())
        if (z->GetRecord().GetProfil() == profil) return true;
    return false;
}

bool T_Pac_Model_ALU_FensterKopp::SysZulProfSwitchAktiv(const T_ID& profil, const T_LStringW& kurz, TST::AT_AktivPassiv modus,
                                                        bool& verwendet, T_ALU_SchaltBericht& bericht, bool) {
    std::vector<std::unique_ptr<Z>> rows;
    if (!ZeilenZumSchreiben<Z>(m_ws, m_errors, {{Z::F_System, GibIDSystem()}, {Z::F_Profil, profil}}, rows)) return false;
    Z z = *rows.front();
    // Switching over turns 1 into 0 and any other value into 1; otherwise the mode for active
    // gives 1 and the remaining one 0.
    const int neu = modus == TST::AT_Umschalten ? (z.GetAktiv() == 1 ? 0 : 1) : (modus == TST::AT_Aktiv ? 1 : 0);
    // A profile already in the wanted state counts as success without a write, and without the
    // usage check below.
    if (neu == z.GetAktiv()) return true;
    // Usage matters only on the way to passive. The refusal itself adds nothing to m_errors: the
    // caller learns of it through the flag and the report.
    if (neu == 0 && IstProfilVerwendet(profil)) {
        verwendet = true;
        bericht.Ablehnen({kurz});
        return false;
    }
    z.SetAktiv(neu);
    return ALU_InTransaction(*m_ws, m_errors, [&z](IWorkSpace& w, T_Error& e) { return T_RecordStore::Update(w, z, e); });
}

// ---- add-on profiles

T_VelmarBO_SysKoppZusatzprofListe& T_Pac_Model_ALU_FensterKopp::GibListeFensterKoppZusatzprofile() {
    m_zusListe.clear();
    if (m_ws && GibIDSystem().IsValid())
        m_zusListe = T_VelmarBO_SysKoppZusatzprof::Select(*m_ws, {{ZP::F_System, GibIDSystem()}}, {{ZP::F_Tabnummer}}, m_errors);
    return m_zusListe;
}

T_VelmarBO_SysKoppZusatzprofListe& T_Pac_Model_ALU_FensterKopp::GibFennKoppZusatzprofilNachTabnummer(int tab) {
    // A list separate from m_zusListe, so that fetching a single number does not disturb a full
    // list that is still in use.
    m_zusEiner.clear();
    if (m_ws && GibIDSystem().IsValid())
        m_zusEiner = T_VelmarBO_SysKoppZusatzprof::Select(*m_ws, {{ZP::F_System, GibIDSystem()}, {ZP::F_Tabnummer, tab}}, {}, m_errors);
    return m_zusEiner;
}

bool T_Pac_Model_ALU_FensterKopp::LadeFennKoppZusatzprofil(int tab) {
    // The current add-on profile is reset first in every case, so nothing of the previous one
    // shows through. A negative number ends with these presets; the same presets remain, with
    // false, when the number does not match exactly one row.
    m_zus = ZP();
    m_zus.SetSystem(GibIDSystem());
    m_zus.SetTabnummer(tab);
    m_zus.SetAktiv(1);
    m_zus.SetMontageart(-1);
    if (tab < 0) return true;
    auto& l = GibFennKoppZusatzprofilNachTabnummer(tab);
    if (l.size() != 1) return false;
    m_zus = l.front()->GetRecord();
    return true;
}

bool T_Pac_Model_ALU_FensterKopp::UpdateFennKoppZusatzprofil() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // Refuses an add-on profile that was never stored, and one that belongs to a system other than
    // the one now loaded.
    if (m_zus.GetID().IsNull() || m_zus.GetSystem() != GibIDSystem()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    ZP z = m_zus;
    return ALU_InTransaction(*m_ws, m_errors, [&z](IWorkSpace& w, T_Error& e) { return T_RecordStore::Update(w, z, e); });
}

bool T_Pac_Model_ALU_FensterKopp::NeueZeileFennKoppZusatzprofil(int& neu) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (GibIDSystem().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    ZP z = m_zus;
    // The values come from the current add-on profile, which may itself be a stored one. Without
    // the ID it is inserted as a further row and the original stays as it is.
    z.SetID(T_ID());
    z.SetSystem(GibIDSystem());
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&z](IWorkSpace& w, T_Error& e) {
        // The next number after the highest the system has, read inside the transaction.
        int hoechste = 0;
        // Gaps are not filled: with numbers 1, 2 and 5 the new row gets 6, and the first row of a
        // system gets 1.
        for (const auto& r : T_RecordStore::SelectAs<ZP>(w, {{ZP::F_System, z.GetSystem()}}, {}, e)) hoechste = std::max(hoechste, r->GetTabnummer());
        // After a failed read the highest number would still be 0 and the new row could get a
        // number already taken, so the insert is given up.
        if (e.HasErrors()) return false;
        z.SetTabnummer(hoechste + 1);
        return T_RecordStore::Insert(w, z, e);
    });
    if (!ok) return false;
    // Taken over only after success, so a following UpdateFennKoppZusatzprofil writes the new row,
    // and a failed insert leaves the current one unchanged.
    m_zus = z;
    neu = z.GetTabnummer();
    return true;
}

bool T_Pac_Model_ALU_FensterKopp::LoescheZeileFennKoppZusatzprofil(int tab) {
    std::vector<std::unique_ptr<ZP>> l;
    if (!ZeilenZumSchreiben<ZP>(m_ws, m_errors, {{ZP::F_System, GibIDSystem()}, {ZP::F_Tabnummer, tab}}, l)) return false;
    return ALU_InTransaction(*m_ws, m_errors, [&l](IWorkSpace& w, T_Error& e) {
        // Removes the rows with this number without renumbering the others; a row that cannot be
        // deleted ends the transaction with false.
        for (const auto& r : l)
            if (!T_RecordStore::Delete(w, *r, e)) return false;
        return true;
    });
}

bool T_Pac_Model_ALU_FensterKopp::UpdateZusatzprofilAktivPassiv(int tab, int aktiv) {
    std::vector<std::unique_ptr<ZP>> l;
    if (!ZeilenZumSchreiben<ZP>(m_ws, m_errors, {{ZP::F_System, GibIDSystem()}, {ZP::F_Tabnummer, tab}}, l)) return false;
    return ALU_InTransaction(*m_ws, m_errors, [&l, aktiv](IWorkSpace& w, T_Error& e) {
        for (const auto& r : l) {
            // Any value other than 1 is stored as 0. The current add-on profile in m_zus keeps its
            // flag until it is loaded again.
            r->SetAktiv(aktiv == 1 ? 1 : 0);
            if (!T_RecordStore::Update(w, *r, e)) return false;
        }
        return true;
    });
}

T_ListItemList T_Pac_Model_ALU_FensterKopp::GetOperatorenBedingung() const {
    T_ListItemList out;
    // The value is the position in the list, so "=" is 0 and "<>" is 1; changing the order would
    // change the meaning of these numbers.
    int op = 0;
    for (const wchar_t* s : {L"=", L"<>"}) {
        T_ListItem row({T_LStringW(s)});
        row.data.value = op++;
        out.push_back(std::move(row));
    }
    return out;
}

T_LStringW T_Pac_Model_ALU_FensterKopp::GetAttribut_nachKey(const T_LStringW& text, int nummer, const T_ID& gruppe) {
    if (!m_ws) return {};
    auto bo = ALU_Bedingung::Finde(*m_ws, gruppe, text, nummer);
    return bo ? bo->GetRecord().GetAttribut() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_FensterKopp::GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& key) {
    if (!m_ws || key.empty()) return {};
    T_Error err;
    auto rows = T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"BasisKey", key}}, {}, err);
    // A key without a matching record is returned as it is, so the caller still has something to
    // display; an empty key gives an empty text.
    return rows.empty() ? key : rows.front()->GetRecord().GetKurzBez();
}

// ---- series

T_VelmarBO_SerBldListe T_Pac_Model_ALU_FensterKopp::GibListeSerienBlendrahmen_Sort() {
    T_VelmarBO_SerBldListe out;
    if (!m_ws || GibIDProfilgruppe().IsNull()) return out;
    T_Error err;
    // The result is ordered by series first and by outer-frame system within each series, not by
    // one common sort: series A with X and Y, then series B with C, gives X, Y, C.
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerienAllg>(*m_ws, {{T_Velmar_SerienAllg::F_Profilgruppe, GibIDProfilgruppe()}},
                                                                 {{T_Velmar_SerienAllg::F_Kurzbezeichnung}}, err))
        for (auto& bo : T_VelmarBO_SerBld::Select(*m_ws, {{T_Velmar_SerBld::F_Serie, s->GetID()}}, {{T_Velmar_SerBld::F_Kurzbezeichnung}}, err))
            out.push_back(std::move(bo));
    return out;
}

T_LStringW T_Pac_Model_ALU_FensterKopp::GibKurzbezeichnungSerienAllg(const T_ID& serie) {
    T_Error err;
    auto rec = m_ws && serie.IsValid() ? T_RecordStore::LoadAs<T_Velmar_SerienAllg>(*m_ws, serie, err) : nullptr;
    return rec ? rec->GetKurzbezeichnung() : T_LStringW();
}

// Passes a list of one, so a single permission and several follow the same path; the third
// argument has no influence.
bool T_Pac_Model_ALU_FensterKopp::UpdateSerBldZulKopp(const T_ID& serBld, const T_ID& system, int) { return SerBldZulKoppUpdaten({serBld}, system); }

bool T_Pac_Model_ALU_FensterKopp::SerBldZulKoppUpdaten(const std::vector<T_ID>& serBld, const T_ID& system) {
    using K = T_Velmar_SerBldZulKopp;
    return ALU_SystemAllg::Aktiviere<K>(m_ws, m_errors, K::F_SerBld, &K::SetSerBld, serBld, system);
}

bool T_Pac_Model_ALU_FensterKopp::ReloadData() {
    // A system without an ID has nothing stored to read, so its entries stay as they are and this
    // counts as success. Otherwise reading goes by ID, which does not depend on the short name
    // held in the use case.
    if (GibIDSystem().IsNull()) return true;
    const bool ok = m_parts.Load(m_ws, GibIDSystem(), m_errors);
    NachLaden();
    return ok;
}

void T_Pac_Model_ALU_FensterKopp::RefreshData() {
    // Returns to the last snapshot without reading the store, unlike ReloadData, which fetches the
    // records again.
    m_parts.Restore();
    NachLaden();
}

// ---- take-over and chooser list

namespace ALU_Kopp {
T_BackgroundJob Uebernahme(T_Uc_ALU_FensterKopp& uc, const T_SList<T_ID>& ziele, const T_LStringW& quelle, bool zulProfile, bool zusatzProfile) {
    std::vector<T_ALU_UebernahmeTeil> teile;
    // Each part names a table and the column with the owning system's ID, in the same way as
    // EigeneTeile; a part not asked for is left out of the job.
    if (zulProfile) teile.push_back({L"TST_Profile", &Z::StaticDef(), Z::F_System});
    if (zusatzProfile) teile.push_back({L"TST_Zusatzprofile", &ZP::StaticDef(), ZP::F_System});
    T_ID quellId;
    uc.GibIDSystemAllg(quelle, quellId);
    std::vector<ALU_Uebernahme::Ziel> z;
    IWorkSpace* ws = uc.GetWorkSpace();
    for (const T_ID& id : ziele) {
        T_Error err;
        auto rec = ws ? T_RecordStore::LoadAs<R>(*ws, id, err) : nullptr;
        // The short names are fetched before the job is made, so it can name its targets. A target
        // that cannot be loaded appears under its number, for example ID 42 as "42".
        z.push_back({id, rec ? rec->GetKurzbezeichnung() : T_LStringW::Number(static_cast<long long>(id.GetValue()))});
    }
    return ALU_Uebernahme::Job(L"TST_DATENUEBERNEHMEN", L"Kopplung_Uebernahme", quellId, quelle, std::move(z), std::move(teile));
}

void RegistriereSystemListe() {
    // The callback captures nothing, so it does not depend on the use case that registered it. It
    // asks for the active profile group each time the list is fetched and so follows a change of
    // group.
    T_Pac_Model_ALU_KurzbChooser::RegisterListentyp(kListentyp, [](IWorkSpace& ws, const T_LStringW&, const T_LStringW&) {
        T_ListItemList rows;
        T_Uc_ALU_Pexum* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        const T_ID gruppe = pexum ? pexum->GibIDAktiveProfilgruppe() : T_ID();
        if (gruppe.IsNull()) return rows;
        T_Error err;
        for (auto& s : T_RecordStore::SelectAs<R>(ws, {{R::F_Profilgruppe, gruppe}, {R::F_Art, kArt}}, {{R::F_Kurzbezeichnung}}, err)) {
            T_ListItem row({s->GetKurzbezeichnung(), s->GetBezeichnung()});
            // The ID goes along with the two visible columns, so the chosen row identifies its
            // record without a search by name.
            row.data.id = s->GetID();
            rows.push_back(std::move(row));
        }
        return rows;
    });
}
}  // namespace ALU_Kopp

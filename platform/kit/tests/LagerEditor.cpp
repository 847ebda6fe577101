/*
 * Describes the editing of racks and their shelves as data: which control is bound to which record
 * field, which checks and writes run and which commands a list offers. The list page opens the
 * rack dialog for new and edit, and that dialog's shelf list opens the shelf dialog on one
 * element. Shelf changes stay in the use case's model until the rack's Speichern writes rack and
 * shelves together.
 */
#include "platform/kit/tests/LagerEditor.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"

namespace {
using D = T_Pac_ALU_LagerBearbeiten;
using VF = T_TSTValidatorFactory;
using L = T_Lager;
// The rows have no key, only their position as value, and F_Art holds that number; reordering the
// keys would give stored racks another choice.
T_ListItemList Arten(M_Lager&) {
    T_ListItemList rows;
    for (const wchar_t* key : {L"TST_KeinEintrag", L"TST_Kurzbezeichnung", L"TST_Bezeichnung"}) {
        rows.push_back(ALU_ListenZeile(T_ID(), {TGetResource().GetText(key)}, static_cast<int>(rows.size())));
        // The row is already in the list here, so its value is size() - 1: 0 for the first, 2 for
        // the third.
        rows.back().data.value = static_cast<int>(rows.size()) - 1;
    }
    return rows;
}
// A false result from Start() makes the list drop a new shelf again.
bool FachDialog(T_ALU_FachElement& e, T_Pac_Basis* pac) {
    return T_Pac_ALU_FachBearbeiten(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"KIT_LAGERFACH"), pac, e).Start();
}
}  // namespace

D::T_Pac_ALU_LagerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id) : T_ALU_RecordDialog(runMode, parent) {
    using M = M_Lager;
    M* m = Modell();
    if (!m) return;
    // The model outlives the dialog, so without Neu() a new rack would start with the data of the
    // one edited before.
    if (id.IsValid()) m->Laden(id);
    else m->Neu();
    auto laenge = [] { return VF::GetDoubleValidator(0.0, 99999.0); };
    // The list's commands go by position; the 0 fills the place of duplicate, which is not
    // offered, and keeps CMD_LOESCHEN in the place of delete.
    Installiere(m, {.art = {L"KIT_LAGER", L"DLG_KIT_LAGER", ID_KURZBEZ, ID_KURZBEZ},
                    .felder = {ALU_Bind::Text<M>(ID_KURZBEZ, ALU_Field(&M::Lager, L::F_Kurzbez)),
                               ALU_Bind::Text<M>(ID_BEZ, ALU_Field(&M::Lager, L::F_Bezeichnung)),
                               ALU_Bind::Text<M>(ID_ORT, ALU_Field(&M::Lager, L::F_Ort)),
                               ALU_Bind::Number<M>(ID_BREITE, ALU_Field(&M::Lager, L::F_Breite), laenge()),
                               ALU_Bind::Number<M>(ID_TIEFE, ALU_Field(&M::Lager, L::F_Tiefe), laenge()),
                               ALU_Bind::Number<M>(ID_HOEHE, ALU_Field(&M::Lager, L::F_Hoehe), laenge()),
                               ALU_Bind::Number<M>(ID_TRAGLAST, ALU_Field(&M::Lager, L::F_Traglast), laenge()),
                               ALU_Bind::Number<M>(ID_EBENEN, ALU_Field(&M::Lager, L::F_Ebenen), VF::GetIntValidator(0, 99)),
                               ALU_Bind::Combo<M>(ID_ART, ALU_Field(&M::Lager, L::F_Art), &Arten, false),
                               ALU_Bind::Check<M>(ID_AKTIV, ALU_Field(&M::Lager, L::F_Aktiv))},
                    .pruefen = &M::Pruefen,
                    .speichern = &M::Speichern,
                    .listen = {ALU_Liste(ID_LISTE, &M::Faecher, {{L"TST_Bezeichnung", [](const T_LagerFach& f) { return f.GetName(); }, 150}},
                                         {CMD_NEU, CMD_BEARBEITEN, 0, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER}, &FachDialog)}});
}

T_Pac_ALU_FachBearbeiten::T_Pac_ALU_FachBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ALU_FachElement& fach)
    : T_ALU_ElementDialog(runMode, parent) {
    // The check reports into the err passed in, not into the rack model's own errors; a blank name
    // keeps the dialog open.
    Installiere(fach, {L"KIT_LAGERFACH", L"DLG_KIT_LAGERFACH", 0, ID_NAME},
                {ALU_Bind::Text<EM>(ID_NAME, ALU_Field(&EM::Zeile, T_LagerFach::F_Name)),
                 ALU_Bind::Number<EM>(ID_HOEHE, ALU_Field(&EM::Zeile, T_LagerFach::F_Hoehe), VF::GetDoubleValidator(0.0, 9999.0))},
                [](const T_LagerFach& f, T_Error& err) { return ALU_Modell<T_Uc_ALU_Lager>()->PruefeFach(f, err); });
}

const T_ALU_ListPageArt& ALU_ListeLagerArt() {
    // Zeilen serves both entries: an empty short name lists every rack, while "R2" yields just
    // that rack, with index 0.
    static const T_ALU_ListPageArt art{
        .klasse = L"T_Pac_ALU_ListeLager", .layout = L"LISTELAGER", .zeigen = L"LAGER", .anlegen = nullptr,
        .berichtTitel = L"TST_Bezeichnung", .loeschenTitel = L"TST_Bezeichnung",
        .spalten = {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 200}},
        .titel = [](T_Pac_Model_ALU_Pexum&) { return L"TST_Bezeichnung"; },
        .zeilen = ALU_ZeilenVon<T_Uc_ALU_Lager>(&M_Lager::Zeilen),
        .zeile = ALU_ZeileVon<T_Uc_ALU_Lager>(&M_Lager::Zeilen),
        .neu = ALU_NeuImDialog<D>(L"KIT_LAGER", &D::GibKurzbezeichnung),
        .bearbeiten = ALU_BearbeitenImDialog<D>(L"KIT_LAGER"),
        .loeschen = ALU_LoeschenVon<T_Uc_ALU_Lager>(&M_Lager::Loeschen),
    };
    return art;
}

/*
 * Describes the permission tabs as data: each Mach function fills a record with columns, command
 * IDs and callbacks, and an accessor builds that record once. The zeilen callback turns model data
 * into rows, and schalten later gets such a row back and changes the model by the keys it carries.
 * Row builders, column lists and switch callbacks must therefore agree on what each column and
 * row.data hold. The records keep no model, since the callbacks receive it as an argument.
 */
#include "module/systems/outer_frame/BlendrSysZulassungen.h"

using M = T_ALU_BldModel;
using Art = T_ALU_BldPermissionArt;

namespace {
// Returns a lookup, not a text: the records are built once, but the resource is read whenever the
// function is called. Only the pointer is captured, so the key must outlive the record, as a
// string literal does.
std::function<T_LStringW()> Key(const wchar_t* key) {
    return [key] { return TGetResource().GetText(key); };
}
T_LStringW AktivText(int aktiv) { return T_TSTFormatFactory::GibAktivText(aktiv); }

T_ListItemList ProfilZeilen(M& m) {
    T_ListItemList rows;
    auto seq = ALU_SerBld::GibDynamicListeSerBlendrahmenZulaessigeProf(m);
    // A missing sequence gives an empty list, because seq is tested before its count is read.
    for (int i = 0; seq && i < seq->GetCount(); ++i) rows.push_back(ALU_BldZul::SetzeInhalt(m, seq->GetElement(i), i));
    return rows;
}

T_ListItemList KoppZeilen(M& m) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& s : ALU_SerBld::GibListeFensterKoppSystem(m)) {
        const T_Velmar_SystemeAllg& r = s->GetRecord();
        // The five texts stand in the order of the columns in MachKopplungen. The ID set below is
        // the key by which the tab's schalten and aktivText find the system again.
        T_ListItem row({r.GetKurzbezeichnung(), r.GetBezeichnung(), TGetResource().GetText(L"TST_KopplungFenster"),
                        T_TSTFormatFactory::GibLageTextSystem(r.GetLage()),
                        AktivText(ALU_SerBld::GibAktivSysZulKoppsystem(m, r.GetID()))});
        row.data.id = r.GetID();
        row.data.value = i++;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every frame variant with every sash variant of every sash system of the series.
T_ListItemList FlgZeilen(M& m) {
    T_ListItemList rows;
    auto systeme = ALU_SerBld::GibListeFluegelSysteme_Serie(m);
    struct Flg {
        T_ID system;
        T_LStringW kurz;
        std::vector<T_Velmar_FluegelrahmenVariante> varianten;
    };
    // The variants of each sash system are fetched once here, so the nested loops below do not ask
    // the model again for every frame variant.
    std::vector<Flg> flg;
    for (const auto& s : systeme) {
        const T_Velmar_SerFlg& r = s->GetRecord();
        flg.push_back({r.GetID(), r.GetKurzbezeichnung(), ALU_SerBld::GibFlgVarianten(m, r.GetID())});
    }
    auto& varianten = m.GetRahmenVariantenListe();
    // Raised before use, so the numbers start at 0 and run on across the frame variants. With two
    // frame variants and sash systems of two and one variants there are six rows, and the second
    // frame variant starts at 3.
    int nr = -1;
    for (int v = 0; v < varianten.GetCount(); ++v) {
        const T_Velmar_RahmenVariante* rv = varianten.pElement(v);
        for (const Flg& f : flg)
            for (const auto& fv : f.varianten) {
                ++nr;
                const bool zul = rv->GetZulFlgsytem({f.system, fv.GetID()});
                T_ListItem row({T_LStringW::Number(static_cast<long long>(nr)), rv->GetKurzBez(), ALU_BldZul::FlgsysKey(f.kurz, fv.GetKurzBez()),
                                fv.GetBezeichnung(), AktivText(zul ? 1 : 0)});
                // The permission is held by the records' keys: the texts only show it.
                row.data.id = fv.GetID();
                // row.data.id is already taken by the sash variant, so the system travels as a
                // plain number; the switch callback in MachFluegelsysteme turns it back into a
                // T_ID.
                row.data.value = f.system.GetValue();
                rows.push_back(std::move(row));
            }
    }
    return rows;
}

T_ListItemList RollZeilen(M& m) {
    T_ListItemList rows;
    auto& part = ALU_SerBld::GibListeSerBlendrahmenZulRolladensysteme(m);
    for (int i = 0; i < part.Count(); ++i) {
        const auto* r = part.At(i);
        // Any stored value other than 1 is shown as not active.
        T_ListItem row({r->GetRollHersteller(), r->GetRolladensystem(), r->GetBezeichnung(), AktivText(r->GetAktiv() == 1 ? 1 : 0)});
        row.data.id = r->GetID();
        row.data.value = i;
        rows.push_back(std::move(row));
    }
    return rows;
}

Art MachProfile() {
    Art a = ALU_Permission::Profile<M>(L"SERBLENDZULPROF");
    a.umschalten = 1219;
    a.umschaltenFreigeben = true;
    // Deleting and creating permissions are not this tab's: the generic ids stand for
    // commands no view enables.
    a.generisch = {1200, 1201, 1219, 1212};
    a.nachher = Art::Nachher::NeueZeilen;
    a.warten = true;
    a.zeilen = ProfilZeilen;
    a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht& bericht, bool letzte) {
        // The refusal flag goes in and out through a local copy, so a refusal noted for an earlier
        // row reaches the call for the next one. The callback returns true even when a profile is
        // refused; the refusal is told through bericht alone.
        bool abgelehnt = bericht.abgelehnt;
        ALU_SerBld::SysZulProfSwitchAktiv(m, row.GetColumnText(0), row.data.id, modus, bericht, abgelehnt, letzte);
        bericht.abgelehnt = abgelehnt;
        return true;
    };
    a.berichtTitel = L"TST_VERWENDETE_PROFILE";
    a.berichtText = L"TST_DEAKTIVIERUNGNICHTMOEGLICH";
    a.berichtCaption = L"TST_PROFILE_VERWENDET";
    return a;
}

Art MachKopplungen() {
    Art a = ALU_Permission::Liste<M>(L"SERBLENDZULKOPP");
    a.spalten = {{Key(L"TST_SystemNr"), 100}, {Key(L"TST_Bezeichnung"), 100}, {Key(L"TST_Verwendung"), 100}, {Key(L"TST_Lage"), 150},
                 {Key(L"TST_Aktiv"), 150}};
    a.umschalten = 1202;
    a.generisch = {1200, 1201, 1202, 1212};
    a.nachher = Art::Nachher::AmPlatz;
    a.zeilen = KoppZeilen;
    a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht&, bool) {
        return ALU_SerBld::SysZulKoppsystemSwitchAktiv(m, row.data.id, modus);
    };
    // Reads the state of one row from the model by its ID, so the text can be renewed without
    // building the list again.
    a.aktivText = [](M& m, const T_ListItem& row) { return AktivText(ALU_SerBld::GibAktivSysZulKoppsystem(m, row.data.id)); };
    return a;
}

Art MachFluegelsysteme() {
    Art a;
    a.panel = L"ALU_BLDZULFLGSYS";
    a.layout = L"SERBLENDZULFLGSYS";
    // These columns match the texts of FlgZeilen one for one, and aktivSpalte counts from 0.
    // Columns 1 and 2 are also read by number, in the switch callback and in
    // GibSelektierteFlgsysVarianten, so a moved column must be changed there too.
    a.spalten = {{[] { return T_LStringW(L"index"); }, 20, true},
                 {Key(L"ALU_RAHMENVARI"), 100},
                 {[] { return TGetResource().GetText(L"GRD_FLUEGELSYSTEM") + L"|" + TGetResource().GetText(L"GRD_VARIANTE"); }, 150},
                 {Key(L"ALU_BEZEICHNUNG"), 150},
                 {Key(L"TST_Aktiv"), 150}};
    a.aktivSpalte = 4;
    a.knoepfe = {{1, 4713}, {3, 4712}};
    a.kontextmenue = {4712, 4713};
    a.umschalten = 1202;
    a.generisch = {1200, 1201, 0, 1212};
    a.schaltenNurMitKS = true;
    a.aus = {5};
    a.sortieren = false;
    a.nachher = Art::Nachher::NeuFuellen;
    a.zeilen = FlgZeilen;
    // The frame variant of the row by its short name (the first that has it); a row whose
    // variant was renamed meanwhile changes nothing.
    a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht&, bool) {
        auto& varianten = m.GetRahmenVariantenListe();
        // Rebuilds the pair FlgZeilen asked with: the system from the number, the sash variant
        // from the ID.
        const T_ALU_FlgVarianteKey key{T_ID(row.data.value), row.data.id};
        for (int v = 0; v < varianten.GetCount(); ++v) {
            T_Velmar_RahmenVariante* rv = varianten.pElement(v);
            if (rv->GetKurzBez() != row.GetColumnText(1)) continue;
            // Toggling flips the stored state; otherwise AT_Aktiv permits the pair and every other
            // mode forbids it.
            if (modus == TST::AT_Umschalten) rv->SwitchAktivPassiv(key);
            else rv->SetZulFlgsystem(key, modus == TST::AT_Aktiv);
            return true;
        }
        return false;
    };
    // Only the permissions are written: what the general tab holds unsaved stays pending.
    a.nachSchalten = [](M& m) { ALU_SerBld::UpdateZulFlgsysteme(m); };
    return a;
}

Art MachRolladensysteme() {
    Art a;
    a.panel = L"ALU_ZULROLLADEN";
    a.layout = L"SERBLENDZULROLL";
    a.spalten = {{Key(L"ROLL_HERSTELLER"), 100}, {Key(L"TST_SystemNr"), 100}, {Key(L"TST_Bezeichnung"), 150}, {Key(L"TST_Aktiv"), 150}};
    a.aktivSpalte = 3;
    // 1206 adds and 1207 deletes. Both IDs recur in the buttons, the context menu, the generic
    // commands and the cmd fields below, and must be changed together.
    a.knoepfe = {{1, 4713}, {3, 4712}, {4, 1207}, {5, 1206}};
    a.kontextmenue = {1206, 1207, 4712, 4713};
    a.umschalten = 1202;
    a.generisch = {1206, 1207, 1202, 1212};
    a.nachher = Art::Nachher::AmPlatz;
    a.zeilen = RollZeilen;
    a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht&, bool) {
        return ALU_SerBld::SysZulRolladenSwitchAktiv(m, row.data.id, modus);
    };
    a.aktivText = [](M& m, const T_ListItem& row) { return AktivText(ALU_SerBld::GibAktivSysZulRoll(m, row.data.id)); };
    a.cmdAufnehmen = 1206;
    a.cmdLoeschen = 1207;
    a.aufnehmen = [](M& m) { return ALU_SerBld::SerBldZulRolladensysteme_Anlegen(m); };
    a.aufnehmenBereit = &ALU_SerBld::HatRolladenChooser;
    a.loeschen = [](M& m, const T_ID& id) { return ALU_SerBld::LoescheRolladensystem(m, id); };
    a.loeschenCaption = L"TST_ROLLADENSYSTEME";
    return a;
}
}  // namespace

namespace ALU_BldZul {
const Art& Profile() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The tab macros in the header take the address of the accessor, not the record.
    static const Art a = MachProfile();
    return a;
}
const Art& Kopplungen() {
    static const Art a = MachKopplungen();
    return a;
}
const Art& Fluegelsysteme() {
    static const Art a = MachFluegelsysteme();
    return a;
}
const Art& Rolladensysteme() {
    static const Art a = MachRolladensysteme();
    return a;
}

T_ListItem SetzeInhalt(M& m, const T_DynamicDataObject& o, int index) {
    // The callback holds the model by reference, which suits a use within this call. It asks for
    // the state by profile ID and ignores the text argument.
    return ALU_Permission::ProfilZeile(o, index, [&m](const T_ID& profil, const T_LStringW&) { return ALU_SerBld::GibAktivSysZulProf(m, profil); });
}

T_LStringW FlgsysKey(const T_LStringW& system, const T_LStringW& variante) { return system + L"|" + variante; }

}  // namespace ALU_BldZul

// Appends to both vectors without clearing them. Entries at the same index belong to the same row
// as long as both had equal length on entry. The column numbers fit only the sash tab's list.
void GibSelektierteFlgsysVarianten(const T_ListView& liste, std::vector<T_LStringW>& keys, std::vector<T_LStringW>& varianten) {
    for (int r : liste.GetSelection()) {
        keys.push_back(liste.GetRow(r).GetColumnText(2));
        varianten.push_back(liste.GetRow(r).GetColumnText(1));
    }
}

T_LStringW GetProfilkurzbez(const T_ListView& liste, const T_ID& id) {
    const int r = liste.FindRowById(id);
    return r >= 0 ? liste.GetRow(r).GetColumnText(0) : T_LStringW();
}

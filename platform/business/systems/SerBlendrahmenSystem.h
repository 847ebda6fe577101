#pragma once
#include "platform/business/systems/RahmenVariante.h"
#include "platform/data/DataTools.h"
#include "platform/framework/UseCase.h"
#include <vector>

class T_Uc_ALU_SerBlendrahmenSystem;
class T_Pac_Basis;
using T_VelmarBO_SerBldListe = T_VelmarBOList<T_VelmarBO_SerBld>;
using T_VelmarBO_SystemeAllgListe = T_VelmarBOList<T_VelmarBO_SystemeAllg>;
using T_VelmarBO_SerFlgListe = T_VelmarBOList<T_VelmarBO_SerFlg>;
using T_VelmarBO_SerBldZulRolladensystemeListe = T_VelmarBOList<T_VelmarBO_SerBldZulRolladensysteme>;
using T_VelmarBO_ProfZulVw = T_VelmarBO_ProfilZulVw;
using T_Velmar_ProfZulVw = T_Velmar_ProfilZulVw;

// What every model of a system with variants offers its editors besides its own data: the
// profiles' names, widths, units and permitted usages, and the index of the variant, of the edge
// or position and of the doubling a dialog works on.
class T_ALU_SystemModelBasis : public T_Model_Basis {
    PX_CLASS(T_ALU_SystemModelBasis)
public:
    explicit T_ALU_SystemModelBasis(IWorkSpace* ws) : T_Model_Basis(ws) {}

    // Short name and designation of a profile; both empty for none.
    void GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const;
    double GibBreiteProfileAllg(const T_ID& profil) const;
    // 0 metres, any other value pieces; the text of the unit.
    T_LStringW GibMengeneinheitProfileAllg(const T_ID& profil) const;
    // The permitted usages of a profile, null for none; the model keeps the object.
    const T_VelmarBO_ProfZulVw* GibZulVerwendungenFuerProfil(const T_ID& profil);

    int GetIndexBldVariante() const { return m_indexVariante; }
    void SetIndexBldVariante(int i) { m_indexVariante = i; }
    int GetIndexRahmenLage() const { return m_indexLage; }
    void SetIndexRahmenLage(int i) { m_indexLage = i; }
    int GetIndexOvertakeRahmen() const { return m_indexOvertake; }
    void SetIndexOvertakeRahmen(int i) { m_indexOvertake = i; }
    int GetIndexAufdopplung() const { return m_indexAufdopplung; }
    void SetIndexAufdopplung(int i) { m_indexAufdopplung = i; }
    // True while a new variant is being created, false while a stored one is edited.
    bool m_bNeueVariante = false;

protected:
    // Drops what was read of profiles (a reload).
    void VergissProfile() { m_zulVw.clear(); }
    // One variant of the system's list written (a confirmed variant dialog), nothing else of the
    // list: refused without a stored system, without a short name or with another variant's
    // (vergeben: the model's check). The base variant's designation is the system's: that field
    // only, the page's other unsaved input stays unsaved.
    template <class R, class L, class Vergeben>
    bool SchreibeVariante(T_RootPart<R>& sys, T_ModelParts& parts, L& liste, int index, Vergeben vergeben) {
        m_errors.Clear();
        auto* v = liste.pElement(index);
        if (!v || sys.Rec().GetID().IsNull()) {
            m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        if (v->GetKurzBez().Trimmed().empty()) {
            m_errors.AddTailErrKey(L"MAT_BEZEICHNUNG_FEHLT");
            return false;
        }
        if (vergeben(v->GetKurzBez(), index)) {
            m_errors.AddTailErrKey(L"ALU_BEZEICHNUNG_EXIST");
            return false;
        }
        const bool basis = index == 0;
        R written;
        const bool ok = parts.WriteRow(m_ws, sys.Rec(), liste, v->GetID(), m_errors, [&](IWorkSpace& ws, T_Error& e) {
            if (!basis) return true;
            R rec = sys.Loaded();
            rec.SetBezeichnung(v->GetBezeichnung());
            return ALU_Parts::WriteFields(ws, rec, {R::F_Bezeichnung}, e, &written, &sys.Loaded());
        });
        if (ok && basis) {
            sys.Snapshot().SetBezeichnung(v->GetBezeichnung());
            sys.Rec().SetBezeichnung(v->GetBezeichnung());
        }
        return ok;
    }
    // What the write of the general data and the variant list deletes, the stored variants gone
    // from the list, as a delete of them would do it (what goes with them, what loses its
    // reference); nothing without a stored system.
    bool LoeschUmfangVarianten(T_ModelParts& parts, const T_ID& id, T_ModelPart& liste, T_ALU_LoeschUmfang& out) {
        m_errors.Clear();
        out = {};
        return id.IsNull() || parts.LoeschUmfang(m_ws, id, {&liste}, out, m_errors);
    }
    // The system of key id read with every part, after what was read of profiles is dropped;
    // without one or when the read fails the model is emptied (leeren) and false is given.
    template <class Leeren> bool LadeSystem(T_ModelParts& parts, const T_ID& id, Leeren leeren) {
        if (id.IsNull()) {
            leeren();
            return false;
        }
        VergissProfile();
        if (!parts.Load(m_ws, id, m_errors)) {
            leeren();
            return false;
        }
        return true;
    }
    // The open system read again (a refresh); nothing open, nothing to read.
    bool LadeSystemNeu(T_ModelParts& parts, const T_ID& id) {
        if (id.IsNull()) return true;
        VergissProfile();
        T_Error err;
        return parts.Load(m_ws, id, err);
    }
    // One part of a stored system written (a tab's save).
    template <class R> bool SchreibeTeil(T_RootPart<R>& sys, T_ModelParts& parts, T_ModelPart& part) {
        m_errors.Clear();
        if (sys.Rec().GetID().IsNull()) {
            m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        return parts.Write(m_ws, sys.Rec(), {&part}, false, m_errors);
    }

private:
    int m_indexVariante = -1, m_indexLage = -1, m_indexOvertake = -1, m_indexAufdopplung = -1;
    std::vector<std::unique_ptr<T_VelmarBO_ProfZulVw>> m_zulVw;
};

// The outer-frame system the use case names: general data, frame variants (with the editing
// state of the variant dialogs), permitted profiles, window-coupling and roller-shutter systems
// and additional profiles. One instance behind every component of the editor; the create and
// save-as dialogs build their own on the same use case.
class T_Pac_Model_ALU_SerBlendrahmenSystem : public T_ALU_SystemModelBasis {
    PX_CLASS(T_Pac_Model_ALU_SerBlendrahmenSystem)
public:
    T_Pac_Model_ALU_SerBlendrahmenSystem(IWorkSpace* ws, T_Uc_ALU_SerBlendrahmenSystem* uc);
    // A private model of a dialog on the shared use case.
    T_Pac_Model_ALU_SerBlendrahmenSystem(T_Pac_Basis* agent, T_Uc_ALU_SerBlendrahmenSystem* uc);

    T_Uc_ALU_SerBlendrahmenSystem* GetUseCase() const { return m_uc; }
    T_ID GibIDProfilgruppe() const;
    T_ID GibIDSerie() const;
    T_ID GibIDSerBld() const { return m_sys.Rec().GetID(); }

    // Reads the system the use case names (the series and short name); false and an empty system
    // when there is none.
    bool LadeSerBldAllg();
    // Writes the general data and the frame variants in one transaction; false with the reasons
    // in the errors (ShowErrors). Needs the exclusive edit access.
    bool UpdateSerBldAllg();
    // What UpdateSerBldAllg deletes (the variants taken out of the list and what goes with them).
    bool GetLoeschUmfangAllg(T_ALU_LoeschUmfang& out) { return LoeschUmfangVarianten(m_parts, GibIDSerBld(), m_varianten, out); }
    // Writes only the variant at index (with its edges, positions and doublings) and, for the base
    // variant, the system's designation: the list's other unsaved changes stay pending.
    bool UpdateRahmenVariante(int index);
    // A new system of the use case's series from the general data held (create dialog): refuses
    // an empty or taken short name; the base variant is created with it.
    bool InsertSerBld();
    bool ReloadData() override;
    void RefreshData() override;
    bool HasChanged() const { return m_parts.IsChanged(); }
    // Empties the model (no system).
    void Init();

    // ---- general data
    T_Velmar_SerBld& SerBld() { return m_sys.Rec(); }
    const T_Velmar_SerBld& SerBld() const { return m_sys.Rec(); }
    T_LStringW GetKurzbezeichnung_Allg() const { return SerBld().GetKurzbezeichnung(); }
    void SetKurzbezeichnung_Allg(const T_LStringW& k) { SerBld().SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetBezeichnung_Allg() const { return SerBld().GetBezeichnung(); }
    // The system's designation is its base variant's.
    void SetBezeichnung_Allg(const T_LStringW& b);
    int32_t GetAktiv_Allg() const { return SerBld().GetAktiv(); }
    void SetAktiv_Allg(int32_t a) { SerBld().SetAktiv(a); }
    T_LStringW GetOnline_Allg() const { return SerBld().GetOnline(); }
    void SetOnline_Allg(const T_LStringW& o) { SerBld().SetOnline(o); }
    double GetMinRahmenBreite_Allg() const { return SerBld().GetMinRahmenBreite(); }
    void SetMinRahmenBreite_Allg(double v) { SerBld().SetMinRahmenBreite(v); }
    double GetMinRahmenHoehe_Allg() const { return SerBld().GetMinRahmenHoehe(); }
    void SetMinRahmenHoehe_Allg(double v) { SerBld().SetMinRahmenHoehe(v); }
    int32_t GetStandardverwendung_Allg() const { return SerBld().GetStandardverwendung(); }
    void SetStandardverwendung_Allg(int32_t v) { SerBld().SetStandardverwendung(v); }
    int32_t GetGehrungFalz_Allg() const { return SerBld().GetGehrungFalz(); }
    void SetGehrungFalz_Allg(int32_t v) { SerBld().SetGehrungFalz(v); }
    bool GetRahmenmehrLfg() const { return SerBld().GetRahmenmehrLfg() == 1; }
    void SetRahmenmehrLfg(bool v) { SerBld().SetRahmenmehrLfg(v ? 1 : 0); }
    int32_t GetLaufspuren() const { return SerBld().GetLaufspuren(); }
    void SetLaufspuren(int32_t v) { SerBld().SetLaufspuren(v); }
    int32_t GetZusatzprofilVerwendungAls() const { return SerBld().GetZusatzprofilVerwendungAls(); }
    void SetZusatzprofilVerwendungAls(int32_t v) { SerBld().SetZusatzprofilVerwendungAls(v); }
    double GetGehrungKleinsterWinkel() const { return SerBld().GetGehrungKleinsterWinkel(); }
    void SetGehrungKleinsterWinkel(double v) { SerBld().SetGehrungKleinsterWinkel(v); }
    double GetUFWert() const { return SerBld().GetUFWert(); }
    void SetUFWert(double v) { SerBld().SetUFWert(v); }
    // Text keys of the entries; the stored value is the entry's index.
    static std::vector<const wchar_t*> GetListeStandardVerwendung();
    static std::vector<const wchar_t*> GetListeZusatzprofilVerwendungAls();
    // The smallest mitre angle a new system starts with.
    static double GetVorbelegung_KleinsterWinkel() { return 45.0; }

    // ---- the series' systems and the one worked on
    // The outer-frame systems of the use case's series by short name; the model keeps the list.
    const T_VelmarBO_SerBldListe& GibListeSerieBlendrahmen();
    T_ID GibIDSerBlendr(const T_LStringW& kurzbez) const;
    T_LStringW GibAktuelleKurzbezeichnung() const { return GetKurzbezeichnung_Allg(); }
    T_LStringW GibAktuelleLangbezeichnung() const { return GetBezeichnung_Allg(); }
    void SetzeNeueKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GibNeueKurzbezeichnung() const { return m_neueKurzbez; }
    // The systems a bulk edit works on.
    void SetSelectIDs(std::vector<T_ID> ids) { m_selectIds = std::move(ids); }
    const std::vector<T_ID>& GetSelectIDs() const { return m_selectIds; }

    // ---- frame variants and the variant dialogs' editing state
    T_Velmar_RahmenVarianteListe& GetRahmenVariantenListe() { return m_varianten; }
    T_Velmar_RahmenVariante* GetAktuelleRahmenVariante() { return m_varianten.pElement(GetIndexBldVariante()); }
    // The edge of the current variant that the edge dialog edits; null outside.
    T_Velmar_RahmenLage* GetAktuelleRahmenLage();
    T_Velmar_PfostenRiegel* GetAktuellePfostenRiegelLage();
    // The edge whose doublings the doubling dialog edits (the edge dialog's working copy).
    void SetRahmenLage(T_Velmar_RahmenLage* lage) { m_lageFuerAufdopplung = lage; }
    T_Velmar_RahmenLage* GetRahmenLage() const { return m_lageFuerAufdopplung; }
    // Whether another variant than the one at except (-1: none) has the short name, compared
    // without regard to case.
    bool IsVarianteKurzbezVergeben(const T_LStringW& kurzbez, int except) const;

    // ---- permissions and additional profiles
    T_ChildPart<T_Velmar_SerBldZulProf>& ZulProfile() { return m_zulProf; }
    T_ChildPart<T_Velmar_SerBldZulKopp>& ZulKopplungen() { return m_zulKopp; }
    T_ChildPart<T_Velmar_SerBldZulRolladensysteme>& ZulRolladensysteme() { return m_zulRoll; }
    T_ChildPart<T_Velmar_SerBldZusProf>& Zusatzprofile() { return m_zusProf; }
    // Writes one of the four parts (a permission tab, the additional profiles) in one transaction.
    bool UpdatePart(T_ModelPart& part);
    T_ModelParts& Parts() { return m_parts; }

private:
    void Leeren();
    T_Uc_ALU_SerBlendrahmenSystem* m_uc;
    T_RootPart<T_Velmar_SerBld> m_sys;
    T_Velmar_RahmenVarianteListe m_varianten;
    T_ChildPart<T_Velmar_SerBldZulProf> m_zulProf{T_Velmar_SerBldZulProf::F_SerBld, std::nullopt};
    T_ChildPart<T_Velmar_SerBldZulKopp> m_zulKopp{T_Velmar_SerBldZulKopp::F_SerBld, std::nullopt};
    T_ChildPart<T_Velmar_SerBldZulRolladensysteme> m_zulRoll{T_Velmar_SerBldZulRolladensysteme::F_SerBld, std::nullopt};
    T_ChildPart<T_Velmar_SerBldZusProf> m_zusProf{T_Velmar_SerBldZusProf::F_SerBld, T_Velmar_SerBldZusProf::F_Reihenfolge};
    T_ModelParts m_parts{m_sys};
    T_VelmarBO_SerBldListe m_listeSerie;
    T_LStringW m_neueKurzbez;
    std::vector<T_ID> m_selectIds;
    T_Velmar_RahmenLage* m_lageFuerAufdopplung = nullptr;
};

// Names the outer-frame system the editors work on (profile group, series, short name) and
// holds the shared model.
class T_Uc_ALU_SerBlendrahmenSystem : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_SerBlendrahmenSystem)
    PX_UC_CREATE(T_Uc_ALU_SerBlendrahmenSystem)
public:
    explicit T_Uc_ALU_SerBlendrahmenSystem(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws, this) {}
    T_Pac_Model_ALU_SerBlendrahmenSystem* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }

    void SetzeIDProfilgruppe(const T_ID& id) { m_profilgruppe = id; }
    void SetzeIDSerie(const T_ID& id) { m_serie = id; }
    void SetzeKurzbezeichnung(const T_LStringW& k) { m_kurzbez = k; }
    const T_ID& GibIDProfilgruppe() const { return m_profilgruppe; }
    const T_ID& GibIDSerie() const { return m_serie; }
    const T_LStringW& GibKurzbezeichnung() const { return m_kurzbez; }
    // The system the use case names; null when the series has none of that short name.
    T_ID GibIDSerBld() const;
    // Deletes the system with everything it owns; needs the exclusive edit access. False with
    // the reasons in err.
    bool LoescheSerieBlendrahmen(const T_ID& id, T_Error& err);
    bool LoescheSerieBlendrahmen(const T_ID& id);
    // The rows of one system's lists, as the series copy reads them.
    static T_RecordList GibListeAllerBldSerienRolladen(IWorkSpace& ws, const T_ID& serBld, T_Error& err);
    static T_RecordList GibListeAllerBldSerienZusatzprofile(IWorkSpace& ws, const T_ID& serBld, T_Error& err);

private:
    T_Pac_Model_ALU_SerBlendrahmenSystem m_model;
    T_ID m_profilgruppe, m_serie;
    T_LStringW m_kurzbez;
};

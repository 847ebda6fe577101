#pragma once
#include "platform/business/flgsysdaten/FlgSysDaten.h"
#include "platform/business/systems/FluegelrahmenVariante.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/framework/UseCase.h"
#include <vector>

class T_Pac_Basis;
class T_Uc_ALU_SerFlgSysBasis;

// Sash-type system kinds.
enum { ALU_FLGSYS_FLUEGEL = 1, ALU_FLGSYS_VERBUND = 2, ALU_FLGSYS_FESTVERGLASUNG = 3 };

// The open sash-type system of one kind (sash, compound sash, fixed glazing): general data, the
// variants with their positions and inserts, the dialogs' editing state, and the parts the
// other tabs add. One instance behind every component of the three editors; the create and
// save-as dialogs build their own on the same use case.
class T_Pac_Model_ALU_SerFlgSysBasis : public T_ALU_SystemModelBasis, public I_ALU_FlgSysDaten {
    PX_CLASS(T_Pac_Model_ALU_SerFlgSysBasis)
public:
    T_Pac_Model_ALU_SerFlgSysBasis(IWorkSpace* ws, T_Uc_ALU_SerFlgSysBasis* uc);

    T_Uc_ALU_SerFlgSysBasis* GetUseCase() const { return m_uc; }
    T_ID GibIDProfilgruppe() const;
    T_ID GibIDSerie() const;
    T_ID GibIDSerFlg() const { return m_sys.Rec().GetID(); }
    T_ID GetKid_Allg() const { return GibIDSerFlg(); }
    // The kind the use case names (1 sash, 2 compound sash, 3 fixed glazing).
    int GibKennungFluegelsystem() const;

    // Reads the system of the kind the use case names (series, short name); false and an empty
    // system when there is none.
    bool LoadSerFlgAllg(int kennung);
    // Writes the general data and the variants in one transaction; false with the reasons in the
    // errors (ShowErrors). A variant without a short name or with another's is refused. Needs
    // the exclusive edit access.
    bool UpdateSerFlgAllg();
    // What UpdateSerFlgAllg deletes: the variants taken out of the list, what goes with them (the
    // frame systems' rows permitting them) and what loses its reference.
    bool GetLoeschUmfangAllg(T_ALU_LoeschUmfang& out) { return LoeschUmfangVarianten(m_parts, GibIDSerFlg(), m_varianten, out); }
    // Writes only the variant at index (with its positions and inserts) and, for the base variant,
    // the system's designation: the list's other unsaved changes stay pending.
    bool UpdateFlgVariante(int index);
    // A new system of the use case's series and kind from the general data held (create
    // dialog): refuses an empty or taken short name; the base variant is created with it.
    bool InsertSerFlg();
    // A new compound-sash system: refused unless the use case names that kind.
    bool InsertSerFlg_VB() { return GibKennungFluegelsystem() == ALU_FLGSYS_VERBUND && InsertSerFlg(); }
    bool ReloadData() override;
    void RefreshData() override;
    bool HasChanged() const { return m_parts.IsChanged(); }
    // Empties the model (no system) and starts the general data of a new one.
    void Init();

    // ---- general data
    T_Velmar_SerFlg& SerFlg() { return m_sys.Rec(); }
    const T_Velmar_SerFlg& SerFlg() const { return m_sys.Rec(); }
    T_LStringW GetKurzbezeichnung_Allg() const { return SerFlg().GetKurzbezeichnung(); }
    void SetKurzbezeichnung_Allg(const T_LStringW& k) { SerFlg().SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetBezeichnung_Allg() const { return SerFlg().GetBezeichnung(); }
    // The system's designation is its base variant's.
    void SetBezeichnung_Allg(const T_LStringW& b);
    int32_t GetAktiv_Allg() const { return SerFlg().GetAktiv(); }
    // The kind of the system held (1 sash, 2 compound sash, 3 fixed glazing); 0 without one.
    int32_t GetFluegelart_Allg() const { return SerFlg().GetArt(); }
    void SetAktiv_Allg(int32_t a) { SerFlg().SetAktiv(a); }
    T_LStringW GetOnline_Allg() const { return SerFlg().GetOnline(); }
    void SetOnline_Allg(const T_LStringW& o) { SerFlg().SetOnline(o); }
    // The opening direction: 0 inwards, 1 outwards.
    int32_t GetStandardverwendung_Allg() const { return SerFlg().GetStandardverwendung(); }
    void SetStandardverwendung_Allg(int32_t v) { SerFlg().SetStandardverwendung(v); }
    double GetMinRahmenBreite_Allg() const { return SerFlg().GetMinRahmenBreite(); }
    void SetMinRahmenBreite_Allg(double v) { SerFlg().SetMinRahmenBreite(v); }
    double GetMinRahmenHoehe_Allg() const { return SerFlg().GetMinRahmenHoehe(); }
    void SetMinRahmenHoehe_Allg(double v) { SerFlg().SetMinRahmenHoehe(v); }
    double GetMaxRahmenBreite_Allg() const { return SerFlg().GetMaxRahmenBreite(); }
    void SetMaxRahmenBreite_Allg(double v) { SerFlg().SetMaxRahmenBreite(v); }
    double GetMaxRahmenHoehe_Allg() const { return SerFlg().GetMaxRahmenHoehe(); }
    void SetMaxRahmenHoehe_Allg(double v) { SerFlg().SetMaxRahmenHoehe(v); }
    double GetMaxFlaeche_Allg() const { return SerFlg().GetMaxFlaeche(); }
    void SetMaxFlaeche_Allg(double v) { SerFlg().SetMaxFlaeche(v); }
    double GetGehrungKleinsterWinkel() const { return SerFlg().GetGehrungKleinsterWinkel(); }
    void SetGehrungKleinsterWinkel(double v) { SerFlg().SetGehrungKleinsterWinkel(v); }
    double GetUFWert() const { return SerFlg().GetUFWert(); }
    void SetUFWert(double v) { SerFlg().SetUFWert(v); }
    // The kind of the open system, 2 for a compound sash.
    int32_t GetKennungVerbund_Allg() const { return SerFlg().GetArt(); }
    static std::vector<const wchar_t*> GetListeOeffnungsrichtung() { return {L"TST_NACHINNEN_OEFFNEND", L"TST_NACHAUSSEN_OEFFNEND"}; }
    static double GetVorbelegung_KleinsterWinkel() { return 45.0; }
    // The base variant's short name and designation of a new system (create dialog).
    void SetBasisRahmenVariante(const T_LStringW& kurzbez, const T_LStringW& bezeichnung);

    // ---- the series' systems and the one worked on
    // The systems of that kind of the use case's series by short name; the model keeps the list.
    const T_VelmarBO_SerFlgListe& GibListeSerieFluegelrahmen(int kennung);
    T_ID GibKidSerFlg(const T_LStringW& kurzbez, int kennung) const;
    // Whether a system of that kind in the use case's series has the short name (any case).
    bool SerFlgKurzbezVorhanden(const T_LStringW& kurzbez, int kennung) const { return GibKidSerFlg(kurzbez, kennung).IsValid(); }
    T_LStringW GibAktuelleKurzbezeichnung() const { return GetKurzbezeichnung_Allg(); }
    T_LStringW GibAktuelleLangbezeichnung() const { return GetBezeichnung_Allg(); }
    void SetzeNeueKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GibNeueKurzbezeichnung() const { return m_neueKurzbez; }

    // ---- variants and the dialogs' editing state
    T_Velmar_FluegelrahmenVarianteListe& GetRahmenVariantenListe() { return m_varianten; }
    int GetIndexFlgVariante() const { return GetIndexBldVariante(); }
    void SetIndexFlgVariante(int i) { SetIndexBldVariante(i); }
    T_ALU_FluegelrahmenVariante* GetAktuelleFlgVariante() { return m_varianten.pElement(GetIndexFlgVariante()); }
    // The sash position of the current variant the position dialog edits (SetIndexRahmenLage);
    // null outside.
    T_Velmar_FlgRahmenLage* GetAktuelleRahmenLage();
    // The frame-insert position of the current variant (SetIndexEinleger); null outside.
    T_Velmar_RahmenEinleger* GetAktuellenEinleger();
    int GetIndexEinleger() const { return m_indexEinleger; }
    void SetIndexEinleger(int i) { m_indexEinleger = i; }
    // The insert (or insert row) an insert dialog edits; -1 a new one.
    int GetIndexProfil() const { return m_indexProfil; }
    void SetIndexProfil(int i) { m_indexProfil = i; }
    // The position whose inserts the sash insert dialog edits (the position dialog's own).
    void SetRahmenLage(T_Velmar_FlgRahmenLage* lage) { m_lageFuerEinleger = lage; }
    T_Velmar_FlgRahmenLage* GetRahmenLage() const { return m_lageFuerEinleger; }
    // The frame-insert position whose rows the frame insert dialog edits.
    void SetRahmenEinleger(T_Velmar_RahmenEinleger* e) { m_einlegerFuerZeile = e; }
    T_Velmar_RahmenEinleger* GetRahmenEinleger() const { return m_einlegerFuerZeile; }
    // The tab a dialog was opened from, and whether it works on a new record.
    void SetzeTabnummer(int n) { m_tab = n; }
    int GibTabnummer() const { return m_tab; }
    void SetzeNeuerSatz(bool neu) { m_neuerSatz = neu; }
    bool IstNeuerSatz() const { return m_neuerSatz; }
    // Whether another variant than the one at except (-1: none) has the short name, compared
    // without regard to case.
    bool IsVarianteKurzbezVergeben(const T_LStringW& kurzbez, int except) const;

    // ---- the parts of the other tabs
    // Writes one part (a permission tab, additional profiles, hardware, stiles) in one
    // transaction, after the exclusive-access check.
    bool UpdatePart(T_ModelPart& part);
    T_ModelParts& Parts() { return m_parts; }
    // A part read, written, copied and deleted with the system from now on; the caller keeps it
    // alive as long as the model. Call in the constructor of a derived model or of a member.
    void AddPart(T_ModelPart& part) { m_parts.Add(part); }
    // Permissions, additional profiles, hardware and stiles of the open system, read when first
    // asked for after a system was opened; their pages write them at once.
    T_ALU_FlgSysZusatzdaten& FlgSysDaten() override;

protected:
    void Leeren();
    T_Uc_ALU_SerFlgSysBasis* m_uc;
    T_RootPart<T_Velmar_SerFlg> m_sys;
    T_Velmar_FluegelrahmenVarianteListe m_varianten;
    T_ModelParts m_parts{m_sys};

private:
    T_VelmarBO_SerFlgListe m_listeSerie;
    T_LStringW m_neueKurzbez;
    int m_indexEinleger = -1, m_indexProfil = -1, m_tab = 0;
    bool m_neuerSatz = false;
    T_Velmar_FlgRahmenLage* m_lageFuerEinleger = nullptr;
    T_Velmar_RahmenEinleger* m_einlegerFuerZeile = nullptr;
    T_ALU_FlgSysZusatzdaten m_flgDaten;
    bool m_flgDatenAlt = true;
};

// The sash-system model. The parts of the further tabs are members here:
// ======== further parts: add the member below and its AddPart line in the constructor ========
class T_Pac_Model_ALU_SerFluegelrahmen : public T_Pac_Model_ALU_SerFlgSysBasis {
    PX_CLASS(T_Pac_Model_ALU_SerFluegelrahmen)
public:
    T_Pac_Model_ALU_SerFluegelrahmen(IWorkSpace* ws, T_Uc_ALU_SerFlgSysBasis* uc);
    // A private model of a dialog (create, save as) on the shared use case.
    T_Pac_Model_ALU_SerFluegelrahmen(T_Pac_Basis* agent, T_Uc_ALU_SerFlgSysBasis* uc);

    // Copies the system the use case names (with every row it owns) under the new short name
    // as one job: new keys, owner and reference fields pointed at the copies. False with the
    // reasons in the errors; nothing of the copy remains then. kennung: the kind of the copy's
    // system; bezug and vorlage are kept for the callers and copy nothing else.
    bool SpeichernUnter(const T_LStringW& neu, int kennung, bool bezug, const T_LStringW& vorlage);
    bool SpeichernUnter(const T_LStringW& neu, int kennung, bool bezug, const T_LStringW& vorlage, T_Error& err);
    // The fixed-glazing system the use case names, copied as a fixed-glazing system.
    bool SpeichernUnter_FIB(const T_LStringW& neu, bool bezug, const T_LStringW& vorlage, T_Error& err) {
        return SpeichernUnter(neu, ALU_FLGSYS_FESTVERGLASUNG, bezug, vorlage, err);
    }
    bool SpeichernUnter_FIB(const T_LStringW& neu, bool bezug, const T_LStringW& vorlage) {
        return SpeichernUnter(neu, ALU_FLGSYS_FESTVERGLASUNG, bezug, vorlage);
    }
    // The compound-sash system the use case names, copied as a compound-sash system.
    bool SpeichernUnter_VB(const T_LStringW& neu, bool bezug, const T_LStringW& vorlage, T_Error& err) {
        return SpeichernUnter(neu, ALU_FLGSYS_VERBUND, bezug, vorlage, err);
    }
    bool SpeichernUnter_VB(const T_LStringW& neu, bool bezug, const T_LStringW& vorlage) {
        return SpeichernUnter(neu, ALU_FLGSYS_VERBUND, bezug, vorlage);
    }

    // ======== further parts (members) ========
};

// Names the sash-type system the editors work on (profile group, series, short name, kind).
class T_Uc_ALU_SerFlgSysBasis : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_SerFlgSysBasis)
public:
    using T_Uc_Basis::T_Uc_Basis;
    void SetzeIDProfilgruppe(const T_ID& id) { m_profilgruppe = id; }
    void SetzeIDSerie(const T_ID& id) { m_serie = id; }
    void SetzeKurzbezeichnung(const T_LStringW& k) { m_kurz = k; }
    // 1 sash frame, 2 compound sash, 3 fixed glazing.
    void SetzeKennungFluegelsystem(int k) { m_kennung = k; }
    void SetzeKurzbezeichnungKennungsystem(const T_LStringW& k, int kennung) {
        m_kurz = k;
        m_kennung = kennung;
    }
    const T_ID& GibIDProfilgruppe() const { return m_profilgruppe; }
    const T_ID& GibIDSerie() const { return m_serie; }
    const T_LStringW& GibKurzbezeichnung() const { return m_kurz; }
    int GibKennungFluegelsystem() const { return m_kennung; }
    // The system the use case names; null when the series has none of that short name and kind.
    T_ID GibIDSerFlg() const;
    // Deletes the system with everything it owns; needs the exclusive edit access.
    bool LoescheSerieFluegelrahmen(const T_ID& id, T_Error& err);
    // The series' sash-type systems of every kind, and the rows of one system's lists, as the
    // series copy reads them.
    static T_RecordList GibListeSerieFluegel(IWorkSpace& ws, const T_ID& serie, T_Error& err);
    static T_RecordList GibListeAllerSerFlgZulSysteme(IWorkSpace& ws, const T_ID& serFlg, T_Error& err);
    static T_RecordList GibListeAllerSerFlgZulSprossenVar(IWorkSpace& ws, const T_ID& serFlg, T_Error& err);
    static T_RecordList GibListeAllerSerFlgZulVglasVar(IWorkSpace& ws, const T_ID& serFlg, T_Error& err);
    static T_RecordList GibListeAllerSerFlgZulBeschlaege(IWorkSpace& ws, const T_ID& serFlg, T_Error& err);
    static T_RecordList GibListeSerAllerFlgStulp(IWorkSpace& ws, const T_ID& serFlg, T_Error& err);
    static T_RecordList GibListeAllerSerFluegelrahmenZusatzprofile(IWorkSpace& ws, const T_ID& serFlg, T_Error& err);

private:
    T_ID m_profilgruppe, m_serie;
    T_LStringW m_kurz;
    int m_kennung = ALU_FLGSYS_FLUEGEL;
};

class T_Uc_ALU_SerFluegelrahmen : public T_Uc_ALU_SerFlgSysBasis {
    PX_CLASS(T_Uc_ALU_SerFluegelrahmen)
    PX_UC_CREATE(T_Uc_ALU_SerFluegelrahmen)
public:
    explicit T_Uc_ALU_SerFluegelrahmen(IWorkSpace* ws) : T_Uc_ALU_SerFlgSysBasis(ws), m_model(ws, this) {}
    T_Pac_Model_ALU_SerFluegelrahmen* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
    // Shows the reasons of a refusal through the model.
    bool LoescheSerieFluegelrahmen(const T_ID& id);
    using T_Uc_ALU_SerFlgSysBasis::LoescheSerieFluegelrahmen;

private:
    T_Pac_Model_ALU_SerFluegelrahmen m_model;
};

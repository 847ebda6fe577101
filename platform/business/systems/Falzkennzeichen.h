#pragma once
#include "platform/business/series/SystemUseCases.h"
#include "platform/data/Records.h"
#include <functional>
#include <memory>
#include <vector>

using T_VelmarBO_FalzkzAllgListe = T_VelmarBOList<T_VelmarBO_FalzkzAllg>;
using T_VelmarBO_FalzkzBldFalzDichtListe = T_VelmarBOList<T_VelmarBO_FalzkzBldFalzDicht>;
using T_VelmarBO_FalzkzFlgFalzDichtListe = T_VelmarBOList<T_VelmarBO_FalzkzFlgFalzDicht>;
using T_Velmar_FalzkzFluegelEinstandKorrekturenListe = std::vector<T_Velmar_FalzkzFluegelEinstandKorrekturen>;
using T_ALU_FalzkzPositionstexte = T_VelmarBOList<T_VelmarBO_TexteDichtRahmenFlg>;

namespace ALU_Falzkz {
// The template kind of rebate codes among the 3D templates.
constexpr int kVorlagenArt = 11;
// Seal rows of frame and sash, inset-correction rows.
constexpr int kDichtPositionen = 10;
constexpr int kKorrekturen = 5;
}  // namespace ALU_Falzkz

// What the create dialog and the general tab hand the model about a 3D template: the group's
// name, the chosen template's name, document and picture, and whether one was chosen.
struct FalzkzImport3D {
    T_LStringW profilgruppe;
    T_LStringW kurzbezeichnung;
    T_LStringW name;
    T_ID vorlageID;
    X_Blob tecBlob;
    X_Blob bild;
    bool gewaehlt = false;
    void Init() { *this = FalzkzImport3D(); }
    void Set(const FalzkzImport3D& o) { *this = o; }
};

class T_Pac_Model_ALU_Falzkennzeichen;

// The rebate codes of a profile group, named by group and short name; one shared model behind
// the editor, its tabs and dialogs; the create and save-as dialogs build their own.
class T_Uc_ALU_Falzkennzeichen : public T_ALU_SystemAllgUseCase {
    PX_CLASS(T_Uc_ALU_Falzkennzeichen)
    PX_UC_CREATE(T_Uc_ALU_Falzkennzeichen)
public:
    explicit T_Uc_ALU_Falzkennzeichen(IWorkSpace* ws);
    ~T_Uc_ALU_Falzkennzeichen() override;
    T_Pac_Model_ALU_Falzkennzeichen* GetModel() { return m_falz.get(); }
    T_Model_Basis* GetModelBasis() override;
    // True when the group already has a code of that short name (any case, blanks around it do
    // not count).
    bool IsValidFalzkennzeichen(T_ID gruppe, T_LStringW kurz);

private:
    std::unique_ptr<T_Pac_Model_ALU_Falzkennzeichen> m_falz;
};

// One rebate code with what it owns. Every write checks the exclusive edit access and runs in
// one transaction.
class T_Pac_Model_ALU_Falzkennzeichen : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Falzkennzeichen)
public:
    T_Pac_Model_ALU_Falzkennzeichen(IWorkSpace* ws, T_Uc_ALU_Falzkennzeichen* uc);
    T_Uc_ALU_Falzkennzeichen* GetUseCase() const { return m_uc; }
    T_ID GibIDProfilgruppe() const { return m_uc ? m_uc->GibIDProfilgruppe() : T_ID(); }
    // The name of the tree's active profile group, as the template editor is told it.
    T_LStringW GibAktiveProfilgruppe_Bez() const;

    // The codes of the use case's group by short name; the one of that short name (any case,
    // blanks around it do not count).
    T_VelmarBO_FalzkzAllgListe GibListeFalzkennzeichen();
    bool GibIDFalzkz(const T_LStringW& kurz, T_ID& id);
    bool FalzkzKurzbezVorhanden(const T_LStringW& kurz);

    // Reads the code the use case names with its records, seal rows and corrections; false and
    // an empty code when there is none.
    bool LoadFalzkz();
    T_ID GibIDFalzkz() const { return m_allg.GetID(); }
    void Init();

    T_LStringW GetKurzbezeichnung_Allg() const { return m_allg.GetKurzbezeichnung(); }
    T_LStringW GetBezeichnung_Allg() const { return m_allg.GetBezeichnung(); }
    T_LStringW GetOnline_Allg() const { return m_allg.GetOnline(); }
    int GetAktiv_Allg() const { return m_allg.GetAktiv(); }
    X_Blob GetT3TecBlob() const { return m_allg.GetVorlage3D(); }
    X_Blob GetT3PictureBlob() const { return m_allg.GetVorlagenbild(); }
    void SetKurzbezeichnung_Allg(const T_LStringW& v) { m_allg.SetKurzbezeichnung(v); }
    void SetBezeichnung_Allg(const T_LStringW& v) { m_allg.SetBezeichnung(v); }
    void SetOnline_Allg(const T_LStringW& v) { m_allg.SetOnline(v); }
    void SetAktiv_Allg(const int& v) { m_allg.SetAktiv(v); }
    // The template's document and picture as the template editor hands them back.
    void SetT3TecBlob(const X_Blob& v) { m_allg.SetVorlage3D(v); }
    void SetT3Picture(const X_Blob& v) { m_allg.SetVorlagenbild(v); }

    // The chooser of the rebate templates; fills the record, true when one was chosen.
    bool Choose3DVorlage(FalzkzImport3D& import);
    // Takes one stored template into the record; a document or picture that does not parse is
    // refused with the reason in the errors and changes nothing.
    bool WaehleVorlage(const T_ID& vorlage, FalzkzImport3D& import);
    static bool PruefeVorlage(const X_Blob& doc, const X_Blob& bild, T_Error& err);
    // The template editor on the code's template document: true when the user confirmed, the
    // record then holding the edited document, its picture and name. Nothing is written.
    bool Edit3DVorlage(const X_Blob& tecBlob, bool, FalzkzImport3D& import);

    // Inserts the general data held as a new code of the use case's group, with its records
    // filled from the chosen template's dimensions; refused without a template.
    bool InsertFalzkzAllg(FalzkzImport3D& import);
    // Writes the general data (short name trimmed, not empty, unique in the group).
    bool UpdateFalzkzAllg();
    // Deletes one code with everything it owns.
    bool LoescheFalzkz(const T_ID& id);
    // Copies the code the use case names with all it owns under the new short name, as one job.
    bool SpeichernUnter(const T_LStringW& neu);
    void SetzeNeueKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GibNeueKurzbezeichnung() const { return m_neueKurzbez; }

    // The records of the code loaded (the template's dimensions, read-only on the tabs) and their
    // online texts, which the tabs edit.
    const T_Velmar_FalzkzBldFalzMass& GibBldFalzMass() const { return m_bld; }
    const T_Velmar_FalzkzFlgFalzMass& GibFlgFalzMass() const { return m_flg; }
    const T_Velmar_FalzkzGlasFalz& GibGlasFalz() const { return m_glas; }
    const T_Velmar_FalzkzSonst& GibSonst() const { return m_sonst; }
    void SetOnline_BldFalzMass(const T_LStringW& v) { m_bld.SetOnline(v); }
    void SetOnline_FlgFalzMass(const T_LStringW& v) { m_flg.SetOnline(v); }
    void SetOnline_GlasFalz(const T_LStringW& v) { m_glas.SetOnline(v); }
    void SetOnline_Sonst(const T_LStringW& v) { m_sonst.SetOnline(v); }
    int GetBerechnungUeber_FlgFalzMass() const { return m_flg.GetBerechnungUeber(); }
    void SetBerechnungUeber_FlgFalzMass(const int& v) { m_flg.SetBerechnungUeber(v); }
    // Writes the four records held.
    bool UpdateFalzkzDaten();

    // Seal rows of frame (1) and sash (2), by position; the inset corrections by field size.
    std::vector<T_Velmar_FalzkzBldFalzDicht> GibListeBldFalzDicht() const { return m_bldDicht; }
    std::vector<T_Velmar_FalzkzFlgFalzDicht> GibListeFlgFalzDicht() const { return m_flgDicht; }
    T_Velmar_FalzkzFluegelEinstandKorrekturenListe& GibKorrekturen() { return m_korr; }
    // Writes the corrections held (at most five), in place of those stored.
    bool UpdateKorrekturen();

    // The names the editor's components call.
    bool LoadFalzkennzeichen() { return LoadFalzkz(); }
    bool GibIDFalzkzAllg(const T_LStringW& kurz, T_ID& id) { return GibIDFalzkz(kurz, id); }
    bool FalzkennzeichenVorhanden(const T_LStringW& kurz) { return FalzkzKurzbezVorhanden(kurz); }
    double GetFalzhoeheBld_BldFalzMass() const { return m_bld.GetFalzhoeheBld(); }
    double GetFalzhoeheFlg_BldFalzMass() const { return m_bld.GetFalzhoeheFlg(); }
    double GetFalzhoeheFormel_BldFalzMass() const { return m_bld.GetFalzhoeheFormel(); }
    int GetLageFalz_BldFalzMass() const { return m_bld.GetLageFalz(); }
    T_LStringW GetOnline_BldFalzMass() const { return m_bld.GetOnline(); }
    double GetEinstandFlg_FlgFalzMass() const { return m_flg.GetEinstandFlg(); }
    double GetEinstandBeschlag_FlgFalzMass() const { return m_flg.GetEinstandBeschlag(); }
    double GetUebschlFlg_FlgFalzMass() const { return m_flg.GetUebschlFlg(); }
    int GetLageFalz_FlgFalzMass() const { return m_flg.GetLageFalz(); }
    T_LStringW GetOnline_FlgFalzMass() const { return m_flg.GetOnline(); }
    double GetEinstGlas_GlasFalz() const { return m_glas.GetEinstGlas(); }
    double GetEinstGlasRed_GlasFalz() const { return m_glas.GetEinstGlasRed(); }
    double GetEinstGlasDicht_GlasFalz() const { return m_glas.GetEinstGlasDicht(); }
    double GetEinstGlasleisteInn_GlasFalz() const { return m_glas.GetEinstGlasleisteInn(); }
    double GetEinstGlasleisteAus_GlasFalz() const { return m_glas.GetEinstGlasleisteAus(); }
    double GetFalzhoeheGlas_GlasFalz() const { return m_glas.GetFalzhoeheGlas(); }
    double GetFalzhoeheFormel_GlasFalz() const { return m_glas.GetFalzhoeheFormel(); }
    T_LStringW GetOnline_GlasFalz() const { return m_glas.GetOnline(); }
    double GetBlendLichtzugabe_Sonst() const { return m_sonst.GetBlendLichtzugabe(); }
    double GetEinstandKopplung_Sonst() const { return m_sonst.GetEinstandKopplung(); }
    double GetMontagemassRol_Sonst() const { return m_sonst.GetMontagemassRol(); }
    T_LStringW GetOnline_Sonst() const { return m_sonst.GetOnline(); }
    // Each tab's record is written with the others: they are one code's data.
    bool LoadFalzkzBlendMass() { return LoadFalzkz(); }
    bool LoadFalzkzFluegelMass() { return LoadFalzkz(); }
    bool LoadFalzkzGlas() { return LoadFalzkz(); }
    bool LoadFalzkzSonst() { return LoadFalzkz(); }
    bool UpdateFalzkzBlendMass() { return UpdateFalzkzDaten(); }
    bool UpdateFalzkzFluegelMass() { return UpdateFalzkzDaten(); }
    bool UpdateFalzkzGlas() { return UpdateFalzkzDaten(); }
    bool UpdateFalzkzSonst() { return UpdateFalzkzDaten(); }
    std::vector<T_Velmar_FalzkzBldFalzDicht> GibListeFalzkzBldDicht() const { return m_bldDicht; }
    std::vector<T_Velmar_FalzkzFlgFalzDicht> GibListeFalzkzFluegelDicht() const { return m_flgDicht; }
    // The inset correction a row dialog edits: a fresh one for a new row, or a row's copy; added
    // or put back into the rows held on confirming, dropped on cancelling.
    T_Velmar_FalzkzFluegelEinstandKorrekturen* CreateItemFalzkzFluegelEinstKorrektur() {
        m_aktKorr = std::make_unique<T_Velmar_FalzkzFluegelEinstandKorrekturen>();
        return m_aktKorr.get();
    }
    bool SetItemFalzkzFluegelEinstandKorrektur(size_t idx) {
        if (idx >= m_korr.size()) return false;
        m_aktKorr = std::make_unique<T_Velmar_FalzkzFluegelEinstandKorrekturen>(m_korr[idx]);
        return true;
    }
    T_Velmar_FalzkzFluegelEinstandKorrekturen* GetCurrItemFalzkzFluegelEinstandKorrektur() const { return m_aktKorr.get(); }
    bool AddItemFalzkzFluegelEinstKorrektur() {
        if (!m_aktKorr || m_korr.size() >= static_cast<size_t>(ALU_Falzkz::kKorrekturen)) return false;
        m_korr.push_back(*m_aktKorr);
        m_aktKorr.reset();
        return true;
    }
    bool UpdateItemFalzkzFluegelEinstKorrektur(size_t idx) {
        if (!m_aktKorr || idx >= m_korr.size()) return false;
        m_korr[idx] = *m_aktKorr;
        m_aktKorr.reset();
        return true;
    }
    void ResetItemFalzkzFluegelEinstKorrektur() { m_aktKorr.reset(); }
    bool KillItemFalzkzFluegelEinstandKorrektur(size_t idx) {
        if (idx >= m_korr.size()) return false;
        m_korr.erase(m_korr.begin() + static_cast<std::ptrdiff_t>(idx));
        return true;
    }
    const T_Velmar_FalzkzFluegelEinstandKorrekturenListe& GetListeFalzkzFluegelEinstandKorrekturen() const { return m_korr; }

    // The seal row of a position (frame or sash) a seal dialog edits; false and nothing held
    // for a position the code has no row of. Written at once, behind the exclusive access.
    bool LoadFalzkzBlendDichtung(int pos) { return LadeDichtung(m_bldDicht, m_bldDichtAkt, pos); }
    bool LoadFalzkzFluegelDichtung(int pos) { return LadeDichtung(m_flgDicht, m_flgDichtAkt, pos); }
    double GetEinstand_BldFalzDicht() const { return m_bldDichtAkt.GetEinstand(); }
    void SetEinstand_BldFalzDicht(const double& v) { m_bldDichtAkt.SetEinstand(v); }
    T_LStringW GetProfilnr_BldFalzDicht() const { return m_bldDichtAkt.GetProfilnr(); }
    void SetProfilnr_BldFalzDicht(const T_LStringW& v) { m_bldDichtAkt.SetProfilnr(v.Trimmed()); }
    void SetProfilnr_BldFalzDichtEmpty() { m_bldDichtAkt.SetProfilnr(T_LStringW()); }
    double GetEinstand_FlgFalzDicht() const { return m_flgDichtAkt.GetEinstand(); }
    void SetEinstand_FlgFalzDicht(const double& v) { m_flgDichtAkt.SetEinstand(v); }
    T_LStringW GetProfilnr_FlgFalzDicht() const { return m_flgDichtAkt.GetProfilnr(); }
    void SetProfilnr_FlgFalzDicht(const T_LStringW& v) { m_flgDichtAkt.SetProfilnr(v.Trimmed()); }
    void SetProfilnr_FlgFalzDichtEmpty() { m_flgDichtAkt.SetProfilnr(T_LStringW()); }
    bool UpdateFalzkzBldFlzDichtung() { return SpeichereDichtung(m_bldDichtAkt); }
    bool UpdateFalzkzFluegelDichtung() { return SpeichereDichtung(m_flgDichtAkt); }

    // The rebate depths have no column of their own: they are the x of the template's members
    // BLD (frame), FLG (sash) and GLASLEISTE (glazing); 0 without a template or member.
    double GetBldFalztiefe() const { return Falztiefe(L"BLD"); }
    double GetFlgFalztiefe() const { return Falztiefe(L"FLG"); }
    double GetGlasFalztiefe() const { return Falztiefe(L"GLASLEISTE"); }
    double GetFlgFalzhoehe() const { return m_bld.GetFalzhoeheFlg(); }
    // The material kind of the code's profile group ("U": the reduced glass inset does not apply).
    T_LStringW GetMaterialArt_AusProfilgruppe();
    // The group's seal-position texts of a kind ("R" frame, "F" sash), by position; the model
    // keeps them.
    const T_ALU_FalzkzPositionstexte& GibListeDichtRahmenFlg(const T_LStringW& art);
    // Seal profiles are kept by their short name: the short name shown is the one stored; the
    // profile of a short name in the code's group, empty when the group has none.
    T_LStringW GibKurzbezeichnungProfileAllg(const T_LStringW& profilnr) const { return profilnr.Trimmed(); }
    T_ID GibIDProfileAllg(const T_LStringW& kurz);
    // The other values the other tab edits.
    void SetMontagemassRol_Sonst(const double& v) { m_sonst.SetMontagemassRol(v); }
    void SetBlendLichtzugabe_Sonst(const double& v) { m_sonst.SetBlendLichtzugabe(v); }
    void SetEinstandKopplung_Sonst(const double& v) { m_sonst.SetEinstandKopplung(v); }
    // The corrections held are written with the records, in the same transaction: every write
    // of the records takes them, so no tab's save drops another's rows.
    void SetFalzkzFluegelEinstandKorrekturenBlobwerte() {}
    T_Velmar_FalzkzFluegelEinstandKorrekturenListe* GetFalzkzFluegelEinstandKorrekturenListe() { return &m_korr; }

    bool ReloadData() override { return LoadFalzkz(); }

private:
    template <class T> static bool LadeDichtung(const std::vector<T>& rows, T& akt, int pos) {
        for (const T& r : rows)
            if (r.GetPosition() == pos) {
                akt = r;
                return true;
            }
        akt = T();
        return false;
    }
    bool SpeichereDichtung(T_Record& akt);
    // The data records given (written or inserted) and the corrections held in place of those
    // stored, in one transaction; read again after.
    bool SchreibeDaten(std::initializer_list<T_Record*> daten);
    double Falztiefe(const wchar_t* glied) const;
    T_ALU_FalzkzPositionstexte m_texte;
    bool Pruefe(const T_ID& ausser);
    T_Uc_ALU_Falzkennzeichen* m_uc;
    T_Velmar_FalzkzAllg m_allg;
    T_Velmar_FalzkzBldFalzMass m_bld;
    T_Velmar_FalzkzFlgFalzMass m_flg;
    T_Velmar_FalzkzGlasFalz m_glas;
    T_Velmar_FalzkzSonst m_sonst;
    std::vector<T_Velmar_FalzkzBldFalzDicht> m_bldDicht;
    std::vector<T_Velmar_FalzkzFlgFalzDicht> m_flgDicht;
    T_Velmar_FalzkzFluegelEinstandKorrekturenListe m_korr;
    T_LStringW m_neueKurzbez;
    std::unique_ptr<T_Velmar_FalzkzFluegelEinstandKorrekturen> m_aktKorr;
    T_Velmar_FalzkzBldFalzDicht m_bldDichtAkt;
    T_Velmar_FalzkzFlgFalzDicht m_flgDichtAkt;
};

#pragma once
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/series/SystemUseCases.h"
#include "platform/data/Records.h"
#include "platform/widgets/MultiLanguageText.h"
#include <array>
#include <vector>

class T_Pac_Basis;
using T_VelmarBO_SystemeAllgListe = T_VelmarBOList<T_VelmarBO_SystemeAllg>;
using T_VelmarBO_SerFlgListe = T_VelmarBOList<T_VelmarBO_SerFlg>;
using T_VelmarBO_SysDichtRahmenListe = T_VelmarBOList<T_VelmarBO_SysDichtRahmen>;

using T_VelmarBO_TextDichtungenRahmenFluegel = T_VelmarBO_TexteDichtRahmenFlg;
using T_VelmarBO_TextDichtungenRahmenFluegelListe = T_VelmarBOList<T_VelmarBO_TexteDichtRahmenFlg>;

namespace ALU_DichtSys {
// The system kind of seal systems among the general systems of a profile group.
constexpr int kArt = 1;
// Seal positions of frame and sash seals, glass seal positions.
constexpr int kPositionen = 10;
constexpr int kGlasPositionen = 12;
// The kind letters of the position texts: "R" frame seals (row kind 1), "F" sash seals (2).
inline const wchar_t* Buchstabe(int kind) { return kind == 2 ? L"F" : L"R"; }
}  // namespace ALU_DichtSys

// The seal system the use case names (profile group and short name): general data, frame and
// sash seal rows, the glass seals, and the row a seal dialog edits. One instance behind every
// component of the editor; create and save-as dialogs build their own on the same use case.
// Every write checks the exclusive edit access and runs in one transaction.
class T_Pac_Model_ALU_DichtungsSystem : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_DichtungsSystem)
public:
    T_Pac_Model_ALU_DichtungsSystem(IWorkSpace* ws, T_Uc_ALU_DichtungsSystem* uc);
    T_Pac_Model_ALU_DichtungsSystem(T_Pac_Basis* agent, T_Uc_ALU_DichtungsSystem* uc);
    T_Uc_ALU_DichtungsSystem* GetUseCase() const { return m_uc; }

    T_ID GibIDProfilgruppe() const;
    T_ID GibIDDichtSys() const { return m_allg.GetID(); }
    // Short name and designation of the seal system loaded.
    T_LStringW GibAktuelleKurzbezeichnung() const { return m_allg.GetKurzbezeichnung(); }
    T_LStringW GibAktuelleLangbezeichnung() const { return m_allg.GetBezeichnung(); }
    void SetzeNeueKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GibNeueKurzbezeichnung() const { return m_neueKurzbez; }
    T_ID GibNeueSystemID() const;

    // The seal systems of the use case's profile group, by short name.
    T_VelmarBO_SystemeAllgListe GibListeDichtungsSystem();
    // The seal system of that short name (any case, blanks around it do not count).
    bool GibIDSystemAllg(const T_LStringW& kurz, T_ID& id);
    bool SystemKurzbezVorhanden(const T_LStringW& kurz);
    // The short name held, against the other seal systems of the group.
    bool SystemKurzbezVorhanden();

    // Reads the seal system the use case names; false and an empty one when there is none.
    bool LoadDichtSysAllg();
    // A new, empty seal system (active) of the use case's profile group.
    void Init();

    T_LStringW GetKurzbezeichnung_Allg() const { return m_allg.GetKurzbezeichnung(); }
    T_LStringW GetBezeichnung_Allg() const { return m_allg.GetBezeichnung(); }
    T_LStringW GetOnline_Allg() const { return m_allg.GetOnline(); }
    int GetAktiv_Allg() const { return m_allg.GetAktiv(); }
    void SetKurzbezeichnung_Allg(const T_LStringW& v) { m_allg.SetKurzbezeichnung(v); }
    void SetBezeichnung_Allg(const T_LStringW& v) { m_allg.SetBezeichnung(v); }
    void SetOnline_Allg(const T_LStringW& v) { m_allg.SetOnline(v); }
    void SetAktiv_Allg(const int& v) { m_allg.SetAktiv(v); }
    const T_MultiLanguageRTFText& GetDruckText() const { return m_druckText; }
    T_MultiLanguageRTFText& GetDruckTextForChange() { return m_druckText; }
    // Takes the print text changed through GetDruckTextForChange into the general data.
    void SetDruckText() { m_allg.SetDruckText(m_druckText.ToBlob()); }

    // Writes the general data (short name trimmed, not empty, unique in the group).
    bool UpdateDichtSysAllg();
    // Inserts the general data held as a new system of that kind, with its ten frame and ten
    // sash seal positions and its glass seal record.
    bool InsertSystemAllg(int art);
    // Copies the seal system the use case names with its seal rows under the new short name, as
    // one job (progress, cancel, one transaction); false with the reasons in the errors.
    bool SpeichernUnter(const T_LStringW& neu);

    // Sash-type systems of the group's series in which a seal system may be permitted.
    bool IsSerFlgVorhanden();
    T_VelmarBO_SerFlgListe GibListeSerienFluegel();
    T_VelmarBO_SerFlgListe GibListeSerienFluegel_OrderbyFluegelsystem();
    T_LStringW GibKurzbezeichnungSerienAllg(const T_ID& serie);
    // Permits the seal system in one sash-type system (kind 1 seal systems), in the caller's
    // transaction (none: one of its own).
    bool UpdateSerFlgZulSystem(const T_ID& serFlg, const T_ID& system, int art);
    // All of them in one transaction: none is written when one is refused.
    bool SerFlgZulSystemeUpdaten(const std::vector<T_ID>& serFlg, const T_ID& system);

    // The seal rows of a kind (1 frame, 2 sash) of the seal system loaded, by position.
    T_VelmarBO_SysDichtRahmenListe GibListeDichtSysRahmen(int kind);
    // The group's position texts of a kind letter, by position; the model keeps them.
    const T_VelmarBO_TextDichtungenRahmenFluegelListe& GibListeDichtRahmenFlg(const T_LStringW& art);
    // The designation of the group's seal corner connection of that short text.
    T_LStringW GibBezeichnungDichtFormel(const T_LStringW& kurz);

    // What a tab hands its row dialog: three display texts and the row id (row index + 1 for
    // frame and sash rows, the position for glass rows).
    void SetzeMerkTexte(const T_LStringW& a, const T_LStringW& b, const T_LStringW& c);
    void GebeMerkTexte(T_LStringW& a, T_LStringW& b, T_LStringW& c) const;
    void SetzeZeilenKennung(int id) { m_zeile = id; }
    int GebeZeilenKennung() const { return m_zeile; }

    // The seal row of that row id of a kind; false (and an empty row) when there is none.
    bool LoadDichtSysRahmen(int zeile) { return LadeDichtung(1, zeile); }
    bool LoadDichtSysFluegel(int zeile) { return LadeDichtung(2, zeile); }
    T_LStringW GetEckverbindung_DichtRahmen() const { return m_dicht[0].GetEckverbindung(); }
    int GetLieferform_DichtRahmen() const { return m_dicht[0].GetLieferform(); }
    int GetAktiv_DichtRahmen() const { return m_dicht[0].GetAktiv(); }
    T_LStringW GetEckverbindung_DichtFlg() const { return m_dicht[1].GetEckverbindung(); }
    int GetLieferform_DichtFlg() const { return m_dicht[1].GetLieferform(); }
    int GetAktiv_DichtFlg() const { return m_dicht[1].GetAktiv(); }
    void SetEckverbindung_DichtRahmen(const T_LStringW& v) { m_dicht[0].SetEckverbindung(v); }
    void SetLieferform_DichtRahmen(const int& v) { m_dicht[0].SetLieferform(v); }
    void SetAktiv_DichtRahmen(const int& v) { m_dicht[0].SetAktiv(v); }
    void SetEckverbindung_DichtFlg(const T_LStringW& v) { m_dicht[1].SetEckverbindung(v); }
    void SetLieferform_DichtFlg(const int& v) { m_dicht[1].SetLieferform(v); }
    void SetAktiv_DichtFlg(const int& v) { m_dicht[1].SetAktiv(v); }
    bool UpdateDichtSysRahmen() { return SpeichereDichtung(1); }
    bool UpdateDichtSysFluegel() { return SpeichereDichtung(2); }

    // The glass seal record of the seal system loaded (a fresh one when it has none).
    bool LoadDichtGlas();
    bool UpdateDichtSysGlas();
    // A glass position 0-11 by its seal and delivery form; nothing outside.
    T_LStringW GibGlasDichtung(int pos) const;
    int GibGlasLieferform(int pos) const;
    void SetzeGlasDichtung(int pos, const T_LStringW& v);
    void SetzeGlasLieferform(int pos, int v);
    T_LStringW GetBldVglAus_DichtGlas() const { return m_glas.GetBldVglAus(); }
    void SetBldVglAus_DichtGlas(const T_LStringW& v) { m_glas.SetBldVglAus(v); }
    int GetBldVglAusLf_DichtGlas() const { return m_glas.GetBldVglAusLf(); }
    void SetBldVglAusLf_DichtGlas(const int& v) { m_glas.SetBldVglAusLf(v); }
    T_LStringW GetBldVglInn_DichtGlas() const { return m_glas.GetBldVglInn(); }
    void SetBldVglInn_DichtGlas(const T_LStringW& v) { m_glas.SetBldVglInn(v); }
    int GetBldVglInnLf_DichtGlas() const { return m_glas.GetBldVglInnLf(); }
    void SetBldVglInnLf_DichtGlas(const int& v) { m_glas.SetBldVglInnLf(v); }
    T_LStringW GetFlgVglAus_DichtGlas() const { return m_glas.GetFlgVglAus(); }
    void SetFlgVglAus_DichtGlas(const T_LStringW& v) { m_glas.SetFlgVglAus(v); }
    int GetFlgVglAusLf_DichtGlas() const { return m_glas.GetFlgVglAusLf(); }
    void SetFlgVglAusLf_DichtGlas(const int& v) { m_glas.SetFlgVglAusLf(v); }
    T_LStringW GetBldEinlVglAus_DichtGlas() const { return m_glas.GetBldEinlVglAus(); }
    void SetBldEinlVglAus_DichtGlas(const T_LStringW& v) { m_glas.SetBldEinlVglAus(v); }
    int GetBldEinlVglAusLf_DichtGlas() const { return m_glas.GetBldEinlVglAusLf(); }
    void SetBldEinlVglAusLf_DichtGlas(const int& v) { m_glas.SetBldEinlVglAusLf(v); }
    T_LStringW GetBldEinlVglInn_DichtGlas() const { return m_glas.GetBldEinlVglInn(); }
    void SetBldEinlVglInn_DichtGlas(const T_LStringW& v) { m_glas.SetBldEinlVglInn(v); }
    int GetBldEinlVglInnLf_DichtGlas() const { return m_glas.GetBldEinlVglInnLf(); }
    void SetBldEinlVglInnLf_DichtGlas(const int& v) { m_glas.SetBldEinlVglInnLf(v); }
    T_LStringW GetBldSprosseVglAus_DichtGlas() const { return m_glas.GetBldSprosseVglAus(); }
    void SetBldSprosseVglAus_DichtGlas(const T_LStringW& v) { m_glas.SetBldSprosseVglAus(v); }
    int GetBldSprosseVglAusLf_DichtGlas() const { return m_glas.GetBldSprosseVglAusLf(); }
    void SetBldSprosseVglAusLf_DichtGlas(const int& v) { m_glas.SetBldSprosseVglAusLf(v); }
    T_LStringW GetBldSprosseVglInn_DichtGlas() const { return m_glas.GetBldSprosseVglInn(); }
    void SetBldSprosseVglInn_DichtGlas(const T_LStringW& v) { m_glas.SetBldSprosseVglInn(v); }
    int GetBldSprosseVglInnLf_DichtGlas() const { return m_glas.GetBldSprosseVglInnLf(); }
    void SetBldSprosseVglInnLf_DichtGlas(const int& v) { m_glas.SetBldSprosseVglInnLf(v); }
    T_LStringW GetFlgEinlVglAus_DichtGlas() const { return m_glas.GetFlgEinlVglAus(); }
    void SetFlgEinlVglAus_DichtGlas(const T_LStringW& v) { m_glas.SetFlgEinlVglAus(v); }
    int GetFlgEinlVglAusLf_DichtGlas() const { return m_glas.GetFlgEinlVglAusLf(); }
    void SetFlgEinlVglAusLf_DichtGlas(const int& v) { m_glas.SetFlgEinlVglAusLf(v); }
    T_LStringW GetFlgEinlVglInn_DichtGlas() const { return m_glas.GetFlgEinlVglInn(); }
    void SetFlgEinlVglInn_DichtGlas(const T_LStringW& v) { m_glas.SetFlgEinlVglInn(v); }
    int GetFlgEinlVglInnLf_DichtGlas() const { return m_glas.GetFlgEinlVglInnLf(); }
    void SetFlgEinlVglInnLf_DichtGlas(const int& v) { m_glas.SetFlgEinlVglInnLf(v); }
    T_LStringW GetFlgSprosseVglAus_DichtGlas() const { return m_glas.GetFlgSprosseVglAus(); }
    void SetFlgSprosseVglAus_DichtGlas(const T_LStringW& v) { m_glas.SetFlgSprosseVglAus(v); }
    int GetFlgSprosseVglAusLf_DichtGlas() const { return m_glas.GetFlgSprosseVglAusLf(); }
    void SetFlgSprosseVglAusLf_DichtGlas(const int& v) { m_glas.SetFlgSprosseVglAusLf(v); }
    T_LStringW GetFlgSprosseVglInn_DichtGlas() const { return m_glas.GetFlgSprosseVglInn(); }
    void SetFlgSprosseVglInn_DichtGlas(const T_LStringW& v) { m_glas.SetFlgSprosseVglInn(v); }
    int GetFlgSprosseVglInnLf_DichtGlas() const { return m_glas.GetFlgSprosseVglInnLf(); }
    void SetFlgSprosseVglInnLf_DichtGlas(const int& v) { m_glas.SetFlgSprosseVglInnLf(v); }
    // The sash's inside seal keeps the spelling its callers know.
    T_LStringW GetFlgVglInn_DichtGlas() const { return m_glas.GetFlgVglInn(); }
    void SetFlgVglInn_DichtGlas(const T_LStringW& v) { m_glas.SetFlgVglInn(v); }
    int GetFlgVglInnLF_DichtGlas() const { return m_glas.GetFlgVglInnLf(); }
    void SetFlgVglInnLF_DichtGlas(const int& v) { m_glas.SetFlgVglInnLf(v); }

    // Reads the seal system loaded again (its rows as stored).
    bool ReloadData() override;
    // Drops what a dialog changed and did not save: the rows as last read.
    void RefreshData() override;

private:
    bool LadeDichtung(int kind, int zeile);
    bool SpeichereDichtung(int kind);
    bool Pruefe(const T_ID& ausser);

    T_Uc_ALU_DichtungsSystem* m_uc;
    T_Velmar_SystemeAllg m_allg;
    T_MultiLanguageRTFText m_druckText;
    T_LStringW m_neueKurzbez;
    std::array<T_Velmar_SysDichtRahmen, 2> m_dicht, m_dichtGelesen;
    T_Velmar_SysDichtGlas m_glas, m_glasGelesen;
    T_VelmarBO_TextDichtungenRahmenFluegelListe m_texte;
    T_LStringW m_merk[3];
    int m_zeile = 0;
};

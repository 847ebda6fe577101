#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/BusinessObject.h"
#include "platform/data/Records.h"
#include "platform/framework/Model.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Containers.h"
#include "platform/widgets/Widgets.h"
#include <array>
#include <memory>
#include <vector>

// Uf profile combinations of a series: the Uf value of one junction of profiles (kind 0-9) for a
// glass-thickness range, with glazing codes, a seal system and up to seven profile lists. Every
// write checks the exclusive edit access and runs in one transaction; the short name is unique
// among the series' combinations of one kind.

namespace ALU_Uf {
// The first key of a list's any row and none row, and the seal system of the kinds without a
// seal-system choice. Real keys start above 1,000,000, so no marker meets one.
constexpr int64_t kBeliebig = 10;
constexpr int64_t kOhne = 20;
constexpr int64_t kOhneDichtungsSystem = 10;
// The profile lists of a combination, in the order their search strings are stored.
enum Liste { Left1, Left2, Left3, Right1, Right2, Right3, Right4, kListen };
constexpr int kArten = 10;
// The search-string token of a row: "ID(10)_Beliebig", "ID(20)_Ohne" or the variant's short name.
T_LStringW Token(const T_ID& erste, const T_LStringW& kurzbez);
// What a list's last row adds to the order score: any 0, none 1, a variant the list's weight.
int Beitrag(const T_ID& erste, int gewicht);
// A list's weight in the order score: the Left lists 10, the Right lists 2.
inline int Gewicht(int liste) { return liste <= Left3 ? 10 : 2; }
// The search strings and the order score of a stored combination made again from its stored
// profile rows, as the editor makes them; the combination is written only where they differ.
bool SuchStringsNeu(IWorkSpace& ws, const T_ID& kombination, T_Error& err);
// The same for the search strings alone of every combination whose search strings name the any
// or the none entry in any spelling (files of earlier versions wrote the shown texts): each such
// string is made again from its list's rows; the order score and every other field stay.
bool SuchStringsBeliebigOhneNeu(IWorkSpace& ws, T_Error& err);
// Whether a delete takes the combination along: mit when every row of one of its profile lists
// that has rows goes (geht), which would leave the list empty.
bool GehtMit(IWorkSpace& ws, const T_ID& kombination, const T_ALU_Geht& geht, bool& mit, T_Error& err);
}  // namespace ALU_Uf

namespace ALU_Uf {
// The stored search string of a list (ALU_Uf::Liste) of a combination, and its setter.
T_LStringW SuchString(const T_Velmar_UfProfilkombination& k, int liste);
void SetzeSuchString(T_Velmar_UfProfilkombination& k, int liste, const T_LStringW& s);
}  // namespace ALU_Uf

// The data of a profile-list row: the two keys of a profile variant (profile, variant), or the
// any (10) or none (20) marker with an empty second key.
class T_UfProfilkombination_ListItemData : public T_ItemDataBase {
public:
    T_UfProfilkombination_ListItemData() = default;
    T_UfProfilkombination_ListItemData(const T_ID& erste, const T_ID& zweite) : m_erste(erste), m_zweite(zweite) {}
    const T_ID& GetErsteID() const { return m_erste; }
    const T_ID& GetZweiteID() const { return m_zweite; }
    void SetErsteID(const T_ID& id) { m_erste = id; }
    void SetZweiteID(const T_ID& id) { m_zweite = id; }
    bool IsBeliebig() const { return m_erste.GetValue() == ALU_Uf::kBeliebig; }
    bool IsOhne() const { return m_erste.GetValue() == ALU_Uf::kOhne; }
    friend bool operator==(const T_UfProfilkombination_ListItemData& a, const T_UfProfilkombination_ListItemData& b) {
        return a.m_erste == b.m_erste && a.m_zweite == b.m_zweite;
    }
private:
    T_ID m_erste, m_zweite;
};
using T_UfProfilkombination_ListItemDataListe = T_SList<T_UfProfilkombination_ListItemData>;

// A profile list of the model as the editor refills it.
class T_Velmar_UfProfilkombinationProfileListe : public std::vector<T_Velmar_UfProfilkombinationProfile> {
public:
    void AddTail(const T_Velmar_UfProfilkombinationProfile& p) { push_back(p); }
    void RemoveAll() { clear(); }
    int GetCount() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
};

using T_VelmarBO_UfProfilkombinationListe = T_VelmarBOList<T_VelmarBO_UfProfilkombination>;

class T_Uc_ALU_UfProfilkombination;

class T_Pac_Model_ALU_UfProfilkombination : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_UfProfilkombination)
public:
    explicit T_Pac_Model_ALU_UfProfilkombination(IWorkSpace* ws);

    // The context the opener set on the use case.
    const T_ID& GibIDProfilgruppe() const { return m_ctxGruppe; }
    const T_ID& GibIDSerie() const { return m_ctxSerie; }
    void SetzeKontext(const T_ID& gruppe, const T_ID& serie) {
        m_ctxGruppe = gruppe;
        m_ctxSerie = serie;
    }

    // A new combination of that group and series (not stored until inserted); false without a
    // series.
    bool CreateUfProfilkombination(const T_ID& gruppe, const T_ID& serie);
    // Reads the combination with its profile lists; false (nothing kept) when it is not there.
    bool LoadUfProfilkombination(const T_ID& id);
    // The combination worked on: after an insert or a copy, the new one.
    T_ID GetCurrentItemID() const { return m_kopf.Rec().GetID(); }
    bool IsNeu() const { return m_neu; }

    T_LStringW GetKurzbezeichnung() const { return m_kopf.Rec().GetKurzbezeichnung(); }
    void SetKurzbezeichnung(const T_LStringW& v) { m_kopf.Rec().SetKurzbezeichnung(v); }
    T_LStringW GetBezeichnung() const { return m_kopf.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& v) { m_kopf.Rec().SetBezeichnung(v); }
    double GetUfWert() const { return m_kopf.Rec().GetUfWert(); }
    void SetUfWert(double v) { m_kopf.Rec().SetUfWert(v); }
    int GetGlasDickeVon() const { return m_kopf.Rec().GetGlasDickeVon(); }
    void SetGlasDickeVon(int v) { m_kopf.Rec().SetGlasDickeVon(v); }
    int GetGlasDickeBis() const { return m_kopf.Rec().GetGlasDickeBis(); }
    void SetGlasDickeBis(int v) { m_kopf.Rec().SetGlasDickeBis(v); }
    int GetVerglasungskennungAussen() const { return m_kopf.Rec().GetVerglasungskennungAussen(); }
    void SetVerglasungskennungAussen(int v) { m_kopf.Rec().SetVerglasungskennungAussen(v); }
    int GetVerglasungskennungInnen() const { return m_kopf.Rec().GetVerglasungskennungInnen(); }
    void SetVerglasungskennungInnen(int v) { m_kopf.Rec().SetVerglasungskennungInnen(v); }
    T_ID GetDichtungsSystem() const { return m_kopf.Rec().GetDichtungsSystem(); }
    void SetDichtungsSystem(const T_ID& v) { m_kopf.Rec().SetDichtungsSystem(v); }
    int GetKennung() const { return m_kopf.Rec().GetKennung(); }
    void SetKennung(int v) { m_kopf.Rec().SetKennung(v); }
    int GetReihenfolge() const { return m_kopf.Rec().GetReihenfolge(); }
    void SetReihenfolge(int v) { m_kopf.Rec().SetReihenfolge(v); }
    T_LStringW GetSuchString_Left1() const { return m_kopf.Rec().GetSuchString_Left1(); }
    void SetSuchString_Left1(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Left1(v); }
    T_LStringW GetSuchString_Left2() const { return m_kopf.Rec().GetSuchString_Left2(); }
    void SetSuchString_Left2(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Left2(v); }
    T_LStringW GetSuchString_Left3() const { return m_kopf.Rec().GetSuchString_Left3(); }
    void SetSuchString_Left3(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Left3(v); }
    T_LStringW GetSuchString_Right1() const { return m_kopf.Rec().GetSuchString_Right1(); }
    void SetSuchString_Right1(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Right1(v); }
    T_LStringW GetSuchString_Right2() const { return m_kopf.Rec().GetSuchString_Right2(); }
    void SetSuchString_Right2(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Right2(v); }
    T_LStringW GetSuchString_Right3() const { return m_kopf.Rec().GetSuchString_Right3(); }
    void SetSuchString_Right3(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Right3(v); }
    T_LStringW GetSuchString_Right4() const { return m_kopf.Rec().GetSuchString_Right4(); }
    void SetSuchString_Right4(const T_LStringW& v) { m_kopf.Rec().SetSuchString_Right4(v); }
    void SetProfilgruppe(const T_ID& g) { m_kopf.Rec().SetProfilgruppe(g); }
    void SetSerie(const T_ID& s) { m_kopf.Rec().SetSerie(s); }
    T_ID GetProfilgruppe() const { return m_kopf.Rec().GetProfilgruppe(); }
    T_ID GetSerie() const { return m_kopf.Rec().GetSerie(); }
    // The active profile group: the context's (a loaded combination's own where none is set).
    T_ID GetAktiveProfilgruppe() const;
    T_LStringW GibAktiveProfilgruppe_Bez() const;
    // The search string of a list by its number (ALU_Uf::Liste).
    T_LStringW GetSuchString(int liste) const;
    void SetSuchString(int liste, const T_LStringW& s);
    const T_Velmar_UfProfilkombination& Kopf() const { return m_kopf.Rec(); }

    // The profile lists as the editor refills them; SetzeBlobWerte takes them over for the write.
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe(int liste);
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Left1() { return GetUfProfilkombinationProfileListe(ALU_Uf::Left1); }
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Left2() { return GetUfProfilkombinationProfileListe(ALU_Uf::Left2); }
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Left3() { return GetUfProfilkombinationProfileListe(ALU_Uf::Left3); }
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right1() { return GetUfProfilkombinationProfileListe(ALU_Uf::Right1); }
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right2() { return GetUfProfilkombinationProfileListe(ALU_Uf::Right2); }
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right3() { return GetUfProfilkombinationProfileListe(ALU_Uf::Right3); }
    T_Velmar_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right4() { return GetUfProfilkombinationProfileListe(ALU_Uf::Right4); }
    // Puts the profile lists into the rows the next insert or update writes.
    void SetzeBlobWerte();

    // The short name is taken by another combination of the context's series of that kind (the
    // combination worked on does not count).
    bool UfProfilkombinationVorhanden(const T_LStringW& kurzbez, int kennung) const;
    // Write the combination with its lists in one transaction (the uniqueness checked inside
    // it); false with the reason in the model's errors.
    bool InsertUfProfilkombination();
    bool UpdateUfProfilkombination();
    // The state last read or written again (a cancelled editor).
    void RefreshData() override;
    bool ReloadData() override;
    // Deletes the combination with its lists.
    bool DeleteUfProfilkombination(const T_ID& id);
    // Copies the source with its lists into the context's group and series under the new short
    // name and designation; the copy becomes the combination worked on.
    bool Duplicat_UfProfilkombination(const T_ID& quelle, const T_LStringW& kurzbez, const T_LStringW& bezeichnung);
    // Copies the combinations of the source series of that kind (-1: all kinds) into the target
    // series as one job (ALU_UfUebernahme); a combination whose short name the target has in its
    // kind is written over.
    bool UfProfilkombinationenUebernehmen(const T_ID& zielGruppe, const T_ID& zielSerie, const T_LStringW& quellSerieKurzbez,
                                          const T_ID& quellSerie, int kennung);

    // The combinations of a series of one kind, by short name.
    std::unique_ptr<T_VelmarBO_UfProfilkombinationListe> GibListeUfProfilkombinationListe(const T_ID& serie, int kennung) const;
    bool UpgradeSuchstringsLikeBeliebigOrOhne();

    // Box rows: the group's glazing codes (value: the code) and seal systems (id: the system).
    bool GetListeComboVerglasungskennung(T_ListItemList& out) const;
    bool GetListeComboDichtungsSysteme(T_ListItemList& out) const;
    // A variant's two keys by the profile's and the variant's short names in the group, and
    // back: short name and designation by the keys; the any and none markers give their texts.
    bool GetVariantenIDByKurzbzeichnung(const T_ID& gruppe, const T_LStringW& profil, const T_LStringW& variante, T_ID& erste,
                                        T_ID& zweite) const;
    bool GetVariantenDatenByID(const T_ID& erste, const T_ID& zweite, T_LStringW& kurzbez, T_LStringW& bezeichnung) const;
    // The data of the list's selected rows; false when none is selected.
    bool GetIDForSelektItems(T_UfProfilkombination_ListItemDataListe& out, T_ListView* liste) const;
    // Removes the first row carrying that data.
    void EntferneItemAusListe(const T_UfProfilkombination_ListItemData& data, T_ListView* liste) const;

private:
    void Neu();
    void ListenAusTeilen();
    bool Schreiben(bool neu);

    T_RootPart<T_Velmar_UfProfilkombination> m_kopf;
    std::array<std::unique_ptr<T_ChildPart<T_Velmar_UfProfilkombinationProfile>>, ALU_Uf::kListen> m_teile;
    T_ModelParts m_parts;
    std::array<T_Velmar_UfProfilkombinationProfileListe, ALU_Uf::kListen> m_listen;
    T_ID m_ctxGruppe, m_ctxSerie;
    bool m_neu = false;
};

class T_Uc_ALU_UfProfilkombination : public T_ALU_ModelUseCase<T_Pac_Model_ALU_UfProfilkombination> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_UfProfilkombination)
    void SetzeIDProfilgruppe(const T_ID& g) { m_model.SetzeKontext(g, m_model.GibIDSerie()); }
    void SetzeIDSerie(const T_ID& s) { m_model.SetzeKontext(m_model.GibIDProfilgruppe(), s); }
    const T_ID& GibIDProfilgruppe() const { return m_model.GibIDProfilgruppe(); }
    const T_ID& GibIDSerie() const { return m_model.GibIDSerie(); }
    bool DeleteUfProfilkombination(const T_ID& id) { return m_model.DeleteUfProfilkombination(id); }
    // After an import: the search strings of the any and none entries in the form the editor
    // writes (ALU_Uf::SuchStringsBeliebigOhneNeu); false with the reasons in the model's errors.
    bool UpgradeSuchstringsLikeBeliebigOrOhne() { return m_model.UpgradeSuchstringsLikeBeliebigOrOhne(); }
};

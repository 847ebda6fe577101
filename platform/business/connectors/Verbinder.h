#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/business/common/GruppenModel.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Values.h"
#include "platform/widgets/Widgets.h"
#include <functional>
#include <memory>
#include <vector>

using T_VelmarBO_VerbinderkennzeichenListe = T_VelmarBOList<T_VelmarBO_Verbinderkennzeichen>;
using T_VelmarBO_VerbinderSetListe = T_VelmarBOList<T_VelmarBO_VerbinderSet>;

// ---- connector codes

// A connector profile of a condition.
using T_Velmar_VerbinderZusatzprofilEntry = T_Velmar_VerbinderZusatzprofil;

// The connector profiles of a condition, in the order they apply.
class T_Velmar_VerbinderZusatzprofilEntryListe : public std::vector<T_Velmar_VerbinderZusatzprofilEntry> {
public:
    // Moves the entry at index one place up or down; false when it cannot move. index stays.
    bool MoveElement(int& index, bool up);
};

// The attributes of a condition, in the code's attribute order.
using T_Velmar_VerbinderAttributListe = std::vector<T_Velmar_VerbinderTermAttribut>;

// A condition of a connector code with its attribute entries and connector profiles.
class T_Velmar_ProfilVerbinderTerm : public T_Velmar_VerbinderTerm {
    PX_CLASS(T_Velmar_ProfilVerbinderTerm)
public:
    T_Velmar_ProfilVerbinderTerm() = default;
    T_Velmar_VerbinderAttributListe& GetAttributListe() { return m_attribute; }
    const T_Velmar_VerbinderAttributListe& GetAttributListe() const { return m_attribute; }
    T_Velmar_VerbinderZusatzprofilEntryListe& GetZusatzprofilListe() { return m_profile; }
    const T_Velmar_VerbinderZusatzprofilEntryListe& GetZusatzprofilListe() const { return m_profile; }
    // A deep copy under new keys (its rows too), so that it can stand beside its source.
    std::unique_ptr<T_Velmar_ProfilVerbinderTerm> CreateCopy() const;
    bool operator==(const T_Velmar_ProfilVerbinderTerm& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_attribute == o.m_attribute &&
               static_cast<const std::vector<T_Velmar_VerbinderZusatzprofilEntry>&>(m_profile) == o.m_profile;
    }

private:
    T_Velmar_VerbinderAttributListe m_attribute;
    T_Velmar_VerbinderZusatzprofilEntryListe m_profile;
};

// The conditions of a code in their order.
class T_Velmar_ProfilVerbinderTermListe : public T_ChildPart<T_Velmar_ProfilVerbinderTerm> {
public:
    T_Velmar_ProfilVerbinderTermListe();
    // Moves the condition at index one place; false when it cannot move.
    bool MoveElement(int index, bool up) { return Move(index, up ? -1 : +1); }
};

// The most condition attributes a code has.
constexpr int kALU_MaxVerbinderAttribute = 10;

// One connector code of a profile group in memory, with its conditions; written whole with
// everything it owns in one transaction.
class T_Pac_Model_Verbinderkennzeichen : public T_ALU_GruppenModel<T_Velmar_Verbinderkennzeichen, T_VelmarBO_Verbinderkennzeichen> {
    PX_CLASS(T_Pac_Model_Verbinderkennzeichen)
public:
    explicit T_Pac_Model_Verbinderkennzeichen(IWorkSpace* ws);
    // How the user picks a picture file; none: the desktop's file dialog.
    std::function<bool(T_LStringW& datei)> m_waehleBild;

    void CreateVerbinderKzItem(const T_ID& profilgruppe);
    bool LoadVerbinderKz(const T_ID& id);
    T_Velmar_Verbinderkennzeichen& Code() { return Satz(); }

    T_LStringW GetKurzbezeichnung() const { return Satz().GetKurzBez(); }
    void SetKurzbezeichnung(const T_LStringW& k) { Satz().SetKurzBez(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return Satz().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { Satz().SetBezeichnung(b); }
    T_LStringW GetOnline() const { return Satz().GetOnline(); }
    void SetOnline(const T_LStringW& o) { Satz().SetOnline(o); }
    bool GetAktiv() const { return Satz().GetAktiv() == 1; }
    void SetAktiv(bool a) { Satz().SetAktiv(a ? 1 : 0); }
    int GetGehrungsverbindung() const { return Satz().GetGehrungsverbindung(); }
    void SetGehrungsverbindung(int g) { Satz().SetGehrungsverbindung(g == 1 ? 1 : 0); }
    const X_Blob& GetPictureBlob() const { return m_bild; }
    void SetPictureBlob(const X_Blob& b) { m_bild = b; }
    // The picture kept beside the fields goes into the record.
    void SetzeBlobWerte() { Satz().SetBild(m_bild); }

    // ---- conditions in memory
    T_Velmar_ProfilVerbinderTermListe& GetProfilVerbinderTermListe() { return m_terms; }
    void SetIndexProfilVerbinderListe(int i) { m_termIndex = i; }
    int GetIndexProfilVerbinderListe() const { return m_termIndex; }
    void CreateTempProfilVerbinderTerm() { m_temp = std::make_unique<T_Velmar_ProfilVerbinderTerm>(); }
    T_Velmar_ProfilVerbinderTerm* GetTempProfilVerbinderTerm() const { return m_temp.get(); }
    void SetTempProfilVerbinderTerm(const T_Velmar_ProfilVerbinderTerm& t) { m_temp = std::make_unique<T_Velmar_ProfilVerbinderTerm>(t); }
    void DeleteTempProfilVerbinderTerm() { m_temp.reset(); }
    void SetDuplicateProfilVerbinder(bool d) { m_duplikat = d; }
    bool GetDuplicateProfilVerbinder() const { return m_duplikat; }
    // The attribute set while the code has no condition yet.
    T_Velmar_VerbinderAttributListe& GetTempAttributListe() { return m_tempAttribute; }
    void SetIndexZusatzprofilListe(int i) { m_profilIndex = i; }
    int GetIndexZusatzprofilListe() const { return m_profilIndex; }

    // The condition the condition dialog edits, as a working copy: the indexed condition, or
    // the temporary one (index -1), which is appended only when the dialog commits.
    T_ALU_Element<T_Velmar_ProfilVerbinderTerm> BedingungElement();
    // The code's attribute set: the first condition's entries, else the temporary list.
    const T_Velmar_VerbinderAttributListe& GetAttributSatz() const;
    // Gives every condition (or the temporary list) the attributes named, in that order; each
    // keeps operator and value of an attribute it had (same key and kind). At most ten.
    bool SetzeAttributSatz(const std::vector<std::pair<T_LStringW, int>>& attribute);

    // ---- look-ups
    T_LStringW GetAttribut_nachKey(const T_LStringW& key, int art, const T_ID& profilgruppe) const;
    T_LStringW GetKey_nachAttribut(const T_LStringW& attribut, const T_ID& profilgruppe, int& art) const;
    void GetBedingungsPool(const T_ID& profilgruppe, T_ListItemList& rows) const;
    void GetOperatorenBedingung(T_ListItemList& rows) const;
    T_LStringW GetOperatorSymbol(int op) const;
    T_LStringW GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& basisKey) const;
    bool GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const;
    double GibBreiteProfileAllg(const T_ID& profil) const;
    T_LStringW GibMengeneinheitProfileAllg(const T_ID& profil) const;
    int GibEinheitProfileAllg(const T_ID& profil) const;
    double GibLaengeVerbinder(const T_ID& profil) const;

    // ---- storing; each leaves its reasons in the errors
    // Short name there and free in the group; conditions named, no two alike.
    bool Validate();
    bool InsertVerbinderKz() { SetzeBlobWerte(); return Validate() && Einfuegen(); }
    bool UpdateVerbinderKz() { SetzeBlobWerte(); return Validate() && Schreiben(); }
    void RefreshData() override;
    // The picture file the user picks (PNG or SVG, at most kMaxBildBytes); false when none was
    // picked or it is refused (the reason in the errors).
    bool Service_HauptProf_Baugruppe(X_Blob& blob);
    static constexpr size_t kMaxBildBytes = 4 * 1024 * 1024;
    // Whether the bytes are a PNG or an SVG picture.
    static bool IstBild(const X_Blob& blob);
    // A code of that short name is in m_IDProfilgruppe (any case).
    bool Verbinderkz_Vorhanden(const T_LStringW& kurzbez) const { return KurzbezVergeben(kurzbez, m_IDProfilgruppe); }
    // Copies m_IDQuelle with everything it owns into m_IDProfilgruppe under the new short name.
    bool SpeichernUnter(const T_LStringW& kurzbez) { return KopieUnter(kurzbez); }
    bool DeleteVerbinderKz(const T_ID& id, T_Error& err);

private:
    bool Neuladen(const T_ID& id) override { return LoadVerbinderKz(id); }
    T_Velmar_ProfilVerbinderTermListe m_terms;
    std::unique_ptr<T_Velmar_ProfilVerbinderTerm> m_temp;
    T_Velmar_VerbinderAttributListe m_tempAttribute;
    X_Blob m_bild;
    int m_termIndex = -1, m_profilIndex = -1;
    bool m_duplikat = false;
};

PX_MODEL_USECASE(T_Uc_ALU_Verbinderkennzeichen, T_Pac_Model_Verbinderkennzeichen);

// ---- connector sets

// An entry of a set: a profile and its count.
using T_Velmar_VerbinderSetProfilListe = T_ChildPart<T_Velmar_VerbinderSetProfil>;

// The most connector articles a set holds.
constexpr int kALU_MaxVerbinderImSet = 8;

// One connector set of a profile group in memory with its two entry lists; written whole in one
// transaction.
class T_Pac_Model_VerbinderSets : public T_ALU_GruppenModel<T_Velmar_VerbinderSet, T_VelmarBO_VerbinderSet> {
    PX_CLASS(T_Pac_Model_VerbinderSets)
public:
    explicit T_Pac_Model_VerbinderSets(IWorkSpace* ws);

    void CreateVerbinderSetItem(const T_ID& profilgruppe);
    bool LoadVerbinderSet(const T_ID& id);
    T_Velmar_VerbinderSet& Set() { return Satz(); }

    T_LStringW GetKurzbezeichnung() const { return Satz().GetKurzBez(); }
    void SetKurzbezeichnung(const T_LStringW& k) { Satz().SetKurzBez(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return Satz().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { Satz().SetBezeichnung(b); }
    T_LStringW GetBestellnummer() const { return Satz().GetBestellnummer(); }
    void SetBestellnummer(const T_LStringW& b) { Satz().SetBestellnummer(b); }
    double GetPreis() const { return Satz().GetPreis(); }
    void SetPreis(double p) { Satz().SetPreis(p); }
    // The discount group by its short name; empty: none. An unknown name is refused on Validate.
    T_LStringW GetRabattgruppe() const { return m_rabattgruppe; }
    void SetRabattgruppe(const T_LStringW& kurzbez) { m_rabattgruppe = kurzbez.Trimmed(); }
    const X_Blob& GetDruckText() const { return m_druckText; }
    X_Blob& GetDruckTextForChange() { return m_druckText; }
    void SetDruckText(const X_Blob& b) { m_druckText = b; }
    void SetzeBlobWerte() { Satz().SetDruckText(m_druckText); }

    // ---- entries in memory
    T_Velmar_VerbinderSetProfilListe& GetVerbinderListe() { return m_verbinder; }
    T_Velmar_VerbinderSetProfilListe& GetZusatzprofilListe() { return m_zusatz; }
    // The list of a profile kind: 7 the connector articles, any other the add-on profiles.
    T_Velmar_VerbinderSetProfilListe& ListeDerArt(int art) { return art == 7 ? m_verbinder : m_zusatz; }
    void SetIndexProfilVerbinderListe(int i) { m_index = i; }
    int GetIndexProfilVerbinderListe() const { return m_index; }
    void CreateTempVerbinderSetProfil() { m_temp = std::make_unique<T_Velmar_VerbinderSetProfil>(); }
    T_Velmar_VerbinderSetProfil* GetTempVerbinderSetProfil() const { return m_temp.get(); }
    void DeleteTempVerbinderSetProfil() { m_temp.reset(); }
    // The entry the entry dialog edits, as a working copy of the list of its kind: the indexed
    // one, or the temporary one (index -1), appended only when the dialog commits.
    T_ALU_Element<T_Velmar_VerbinderSetProfil> EintragElement(int art);
    bool GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const;

    // ---- storing; each leaves its reasons in the errors
    // Short name there and free in the group, at most eight connector articles, every entry
    // with a profile and a count other than 0, a known discount group.
    bool Validate();
    // The discount group's key from its short name (false when the name is unknown).
    bool SaveVerbinderForSelectStatement();
    bool InsertVerbinderSet() { SetzeBlobWerte(); return Validate() && Einfuegen(); }
    bool UpdateVerbinderSet() { SetzeBlobWerte(); return Validate() && Schreiben(); }
    void RefreshData() override;
    bool VerbinderSet_Vorhanden(const T_LStringW& kurzbez) const { return KurzbezVergeben(kurzbez, m_IDProfilgruppe); }
    bool SpeichernUnter(const T_LStringW& kurzbez) { return KopieUnter(kurzbez); }
    bool DeleteVerbinderSet(const T_ID& id, T_Error& err);

private:
    bool Neuladen(const T_ID& id) override { return LoadVerbinderSet(id); }
    T_Velmar_VerbinderSetProfilListe m_verbinder, m_zusatz;
    std::unique_ptr<T_Velmar_VerbinderSetProfil> m_temp;
    T_LStringW m_rabattgruppe;
    X_Blob m_druckText;
    int m_index = -1;
};

PX_MODEL_USECASE(T_Uc_ALU_VerbinderSets, T_Pac_Model_VerbinderSets);

namespace ALU_Verbinder {
// The group's codes and sets in short-name order (a short name: that one only, any case).
inline T_VelmarBO_VerbinderkennzeichenListe Codes(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {}) {
    return T_Pac_Model_Verbinderkennzeichen::InGruppe(ws, profilgruppe, kurzbez.Trimmed());
}
inline T_VelmarBO_VerbinderSetListe Sets(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {}) {
    return T_Pac_Model_VerbinderSets::InGruppe(ws, profilgruppe, kurzbez.Trimmed());
}
// The key of the group's discount group of that short name (any case); null for none.
T_ID Rabattgruppe(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez);
}  // namespace ALU_Verbinder

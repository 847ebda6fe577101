#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/coaters/Beschichter.h"

// The groups and palette entries of one coater. Each model works on the coater the coater
// model holds as current (the selection tree sets it), unless a key was given.
class T_ALU_BeschichterTeil : public T_Model_Basis {
    PX_CLASS(T_ALU_BeschichterTeil)
public:
    using T_Model_Basis::T_Model_Basis;
    void SetBeschichterKey(const T_ID& id) { m_beschichter = id; }
    // The owning coater: the one given, else the coater model's current one.
    T_ID GetBeschichterKey() const;
    // The owning coater is an external one (kind 0).
    bool Ist_Externer_Beschichter() const;
    // First the no-entry row, then the coater's price (discount) groups by short name; the
    // rows carry the group's key.
    void GetListePreisgruppen(T_ListItemList& rows) const;
    void GetListeRabattgruppen(T_ListItemList& rows) const;
    T_LStringW GetKurzbez_Preisgruppe(const T_ID& id) const;
    T_LStringW GetKurzbez_Rabattgruppe(const T_ID& id) const;

protected:
    T_ID m_beschichter;
};

// ---- discount groups

class T_Uc_ALU_BeschichterRabatt;

// Percentages a coater discount group may have.
constexpr double kBeschichterRabattMin = -100000.0;
constexpr double kBeschichterRabattMax = 99.99;

class T_Pac_Model_BeschichterRabatt : public T_ALU_BeschichterTeil {
    PX_CLASS(T_Pac_Model_BeschichterRabatt)
public:
    explicit T_Pac_Model_BeschichterRabatt(IWorkSpace* ws) : T_ALU_BeschichterTeil(ws) {}
    T_Pac_Model_BeschichterRabatt(T_Pac_Basis* agent, T_Uc_ALU_BeschichterRabatt* uc);

    // The list page's rows: short name, designation, percentage; data the key.
    void GetRabattGr_BeschichterListe(T_ListItemList& rows) const;
    void CreateBeschichterItem();
    bool LoadBeschichterRabattGr_ByKid(const T_ID& id);
    T_Velmar_BeschichterRabatt& CurItem() { return m_item.Rec(); }
    T_LStringW GetCurItemKurzBez() const { return m_item.Rec().GetKurzBez(); }
    void SetCurItemKurzBez(const T_LStringW& k) { m_item.Rec().SetKurzBez(k.Trimmed()); }
    T_LStringW GetCurItemLangBez() const { return m_item.Rec().GetBezeichnung(); }
    void SetCurItemLangBez(const T_LStringW& b) { m_item.Rec().SetBezeichnung(b); }
    double GetProzent() const { return m_item.Rec().GetProzent(); }
    void SetProzent(double p) { m_item.Rec().SetProzent(p); }
    // Short name there and unused in the coater, percentage in range; reasons in the errors.
    bool ValidateBeschichter();
    bool InsertRabattGr_Beschichter();
    bool UpdateRabattGr_Beschichter();
    bool DeleteRabattgr_Beschichter(const T_ID& id);
    // The stored group again under a new short name, in the same coater.
    bool RabattGrSaveAs(const T_ID& quelle, const T_LStringW& neu);
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    T_RootPart<T_Velmar_BeschichterRabatt> m_item;
    T_ModelParts m_parts{m_item};
};

class T_Uc_ALU_BeschichterRabatt : public T_ALU_ModelUseCase<T_Pac_Model_BeschichterRabatt> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_BeschichterRabatt)
    T_VelmarBO_BeschichterRabattListe GetListeBeschichterRabattgruppen(const T_ID& beschichter);
};

// ---- price groups with their prices

// A price of a price group: Preisbasis 1 a length price, else a girth price.
class T_Velmar_PreisgestaltungEntry : public T_Velmar_BeschichterPreis {
public:
    using T_Velmar_BeschichterPreis::T_Velmar_BeschichterPreis;
    bool IstLaengenpreis() const { return GetPreisbasis() == 1; }
};
using T_Velmar_PreisgestaltungEntryListe = T_ChildPart<T_Velmar_PreisgestaltungEntry>;
using T_ListPos = int;

// Girth kinds of a girth price, as stored.
enum class ALU_Abwicklungsart { ProfilTechnisch = 0, ProfilMechanisch = 1, KompBeschichtung = 2, KompEloxal = 3, KompMechanisch = 4 };

class T_Uc_ALU_BeschichterPreisgruppe;

class T_Pac_Model_BeschichterPreisgruppe : public T_ALU_BeschichterTeil {
    PX_CLASS(T_Pac_Model_BeschichterPreisgruppe)
public:
    explicit T_Pac_Model_BeschichterPreisgruppe(IWorkSpace* ws);
    T_Pac_Model_BeschichterPreisgruppe(T_Pac_Basis* agent, T_Uc_ALU_BeschichterPreisgruppe* uc);

    // A new group is being created (the editor's agent sets it).
    bool m_neueGruppe = false;
    // The price the next price dialog edits: its position in the list, -1 a new one.
    int32_t m_aktuellerEintrag = -1;

    void GetPreisGruppe_BeschichterListe(T_ListItemList& rows) const;
    void CreateBeschichterItem();
    bool LoadBeschichterPreisGr_ByKid(const T_ID& id);
    T_Velmar_BeschichterPreisgruppe& CurItem() { return m_item.Rec(); }
    T_LStringW GetCurItemKurzBez() const { return m_item.Rec().GetKurzBez(); }
    void SetCurItemKurzBez(const T_LStringW& k) { m_item.Rec().SetKurzBez(k.Trimmed()); }
    T_LStringW GetCurItemLangBez() const { return m_item.Rec().GetBezeichnung(); }
    void SetCurItemLangBez(const T_LStringW& b) { m_item.Rec().SetBezeichnung(b); }
    void SetCheckMinLaenge(bool b) { m_item.Rec().SetCheckMinLaenge(b ? 1 : 0); }
    void SetCheckMaxLaenge(bool b) { m_item.Rec().SetCheckMaxLaenge(b ? 1 : 0); }
    void SetCheckMinQuerschnitt(bool b) { m_item.Rec().SetCheckMinQuerschnitt(b ? 1 : 0); }
    void SetCheckMaxQuerschnitt(bool b) { m_item.Rec().SetCheckMaxQuerschnitt(b ? 1 : 0); }
    void SetCheckGewicht(bool b) { m_item.Rec().SetCheckGewicht(b ? 1 : 0); }
    void SetMinQuerschnittX(int32_t v) { m_item.Rec().SetMinQuerschnittX(v); }
    void SetMaxQuerschnittX(int32_t v) { m_item.Rec().SetMaxQuerschnittX(v); }
    void SetMinQuerschnittY(int32_t v) { m_item.Rec().SetMinQuerschnittY(v); }
    void SetMaxQuerschnittY(int32_t v) { m_item.Rec().SetMaxQuerschnittY(v); }
    void SetMaxGewicht(double v) { m_item.Rec().SetMaxGewicht(v); }
    T_Velmar_PreisgestaltungEntryListe& GetPreisgestaltungListe() { return m_preise; }
    // The price a dialog edits (m_aktuellerEintrag), null for a new one.
    T_Velmar_PreisgestaltungEntry* AktuellerPreis() { return m_preise.At(m_aktuellerEintrag); }
    // Takes a price a dialog confirmed into the list: a new one at the end.
    void PreisUebernehmen(const T_Velmar_PreisgestaltungEntry& preis);

    bool ValidateBeschichter();
    bool InsertPreisGr_Beschichter();
    bool UpdatePreisGr_Beschichter();
    bool DeletePreisGr_Beschichter(const T_ID& id);
    bool PreisGrSaveAs(const T_ID& quelle, const T_LStringW& neu);
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    T_RootPart<T_Velmar_BeschichterPreisgruppe> m_item;
    T_Velmar_PreisgestaltungEntryListe m_preise{T_Velmar_BeschichterPreis::F_Preisgruppe, T_Velmar_BeschichterPreis::F_Reihenfolge};
    T_ModelParts m_parts{m_item};
};

class T_Uc_ALU_BeschichterPreisgruppe : public T_ALU_ModelUseCase<T_Pac_Model_BeschichterPreisgruppe> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_BeschichterPreisgruppe)
    T_VelmarBO_BeschichterPreisgruppeListe GetListeBeschichterPreisgruppen(const T_ID& beschichter);
};

// ---- palette entries with their finish variants

// A price-group and discount-group pair of a finish variant.
class T_Velmar_AusfPreisgruppenEntry : public T_Velmar_BeschichterAusfPaar {
public:
    using T_Velmar_BeschichterAusfPaar::T_Velmar_BeschichterAusfPaar;
};

// A condition of a finish variant as the editor shows it: operator 0 equal, 1 not equal; the value
// and the base key of the system entry chosen.
struct T_ALU_AusfBedingung {
    int32_t m_operator = 0;
    T_LStringW m_wert, m_systemWert;
    const T_LStringW& GetWert() const { return m_wert; }
    void SetWert(const T_LStringW& w) { m_wert = w; }
    const T_LStringW& GetSystemWert() const { return m_systemWert; }
    void SetSystemWert(const T_LStringW& w) { m_systemWert = w; }
};

// A finish variant with its pairs, in the palette entry's order.
class T_Velmar_AusfVariantenterm : public T_Velmar_BeschichterAusfVariante {
public:
    using T_Velmar_BeschichterAusfVariante::T_Velmar_BeschichterAusfVariante;
    std::vector<T_Velmar_AusfPreisgruppenEntry> m_paare;
    std::vector<T_Velmar_AusfPreisgruppenEntry>& Paare() { return m_paare; }
    const std::vector<T_Velmar_AusfPreisgruppenEntry>& Paare() const { return m_paare; }
    // The conditions by position: 0 pretreatment, 1 palette, 2 surface.
    T_ALU_AusfBedingung GetBedingung(int i) const;
    void SetBedingung(int i, const T_ALU_AusfBedingung& b);
    bool operator==(const T_Velmar_AusfVariantenterm& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_paare == o.m_paare;
    }
};
using T_Velmar_AusfVariantentermListe = T_ChildPart<T_Velmar_AusfVariantenterm>;

class T_Uc_ALU_BeschichterAusfpal;

class T_Pac_Model_BeschichterAusfpal : public T_ALU_BeschichterTeil {
    PX_CLASS(T_Pac_Model_BeschichterAusfpal)
public:
    explicit T_Pac_Model_BeschichterAusfpal(IWorkSpace* ws);
    T_Pac_Model_BeschichterAusfpal(T_Pac_Basis* agent, T_Uc_ALU_BeschichterAusfpal* uc);

    // A new palette entry is being created (the editor's agent sets it).
    bool m_neuerEintrag = false;
    // The variant the next variant editor edits: its position, -1 a new one.
    int32_t m_aktuelleVariante = -1;

    void GetAusfpalette_BeschichterListe(T_ListItemList& rows) const;
    void CreateBeschichterItem();
    bool LoadCurAusfpalette_Beschichter(const T_ID& id);
    T_Velmar_BeschichterAusfpal& CurItem() { return m_item.Rec(); }
    T_LStringW GetCurItemKurzBez() const { return m_item.Rec().GetKurzBez(); }
    void SetCurItemKurzBez(const T_LStringW& k) { m_item.Rec().SetKurzBez(k.Trimmed()); }
    T_LStringW GetCurItemLangBez() const { return m_item.Rec().GetBezeichnung(); }
    void SetCurItemLangBez(const T_LStringW& b) { m_item.Rec().SetBezeichnung(b); }
    bool GetEloxal() const { return m_item.Rec().GetEloxal() != 0; }
    void SetEloxal(bool b) { m_item.Rec().SetEloxal(b ? 1 : 0); }
    T_LStringW GetSystemFarbBasisKey() const { return m_item.Rec().GetSystemFarbBasisKey(); }
    void SetSystemFarbBasisKey(const T_LStringW& k) { m_item.Rec().SetSystemFarbBasisKey(k); }
    void SetDrucktextBlob(const std::vector<uint8_t>& b) { m_item.Rec().SetDruckText(b); }
    // The system colour of a base key (short name), empty when none has it.
    T_LStringW GetSystemFarbe_ByBasisKey(const T_LStringW& basisKey) const;
    // The base key of the system pretreatment, palette or surface of that short name; empty
    // when there is none.
    T_LStringW GetSystemVorbehandlung(const T_LStringW& kurz) const { return SystemEintrag(L"VORBEHANDLUNG", kurz); }
    T_LStringW GetSystemPalette(const T_LStringW& kurz) const { return SystemEintrag(L"PALETTE", kurz); }
    T_LStringW GetSystemOberflaeche(const T_LStringW& kurz) const { return SystemEintrag(L"OBERFLAECHE", kurz); }
    T_Velmar_AusfVariantentermListe& GetAusfVariantentermListe() { return m_varianten; }
    // The variant the editor edits (m_aktuelleVariante), null for a new one.
    T_Velmar_AusfVariantenterm* AktuelleVariante() { return m_varianten.At(m_aktuelleVariante); }
    // Designation there and unique among the entry's variants (without regard to case); the
    // variant at index ausser is not compared with itself.
    bool VarianteGeht(const T_Velmar_AusfVariantenterm& v, int ausser);

    bool ValidateBeschichter();
    bool InsertAusfpalette_Beschichter();
    bool UpdateAusfpalette_Beschichter();
    bool DeleteAusfpalette_Beschichter(const T_ID& id);
    bool AusfpalSaveAs(const T_ID& quelle, const T_LStringW& neu);
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    T_LStringW SystemEintrag(const wchar_t* art, const T_LStringW& kurz) const;
    T_RootPart<T_Velmar_BeschichterAusfpal> m_item;
    T_Velmar_AusfVariantentermListe m_varianten{T_Velmar_BeschichterAusfVariante::F_Ausfpal, T_Velmar_BeschichterAusfVariante::F_Reihenfolge};
    T_ModelParts m_parts{m_item};
};

class T_Uc_ALU_BeschichterAusfpal : public T_ALU_ModelUseCase<T_Pac_Model_BeschichterAusfpal> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_BeschichterAusfpal)
    T_VelmarBO_BeschichterAusfpalListe GetListeBeschichterAusfuehrungsPaletten(const T_ID& beschichter);
};

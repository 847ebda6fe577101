#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/business/prices/Stammsatz.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"
#include <memory>

class T_Uc_ALU_UfBtBDiagramm;
class T_Pac_Model_ALU_Pexum;
class T_Uc_ALU_Pexum;

using T_VelmarBO_UfBtBDiagrammListe = T_VelmarBOList<T_VelmarBO_UfBtBDiagramm>;

// The seven kinds of Bt/B diagrams: how the tree announces each, its title, the caption of its
// first insulation zone, and whether the second zone and the seal system apply.
namespace ALU_BtB {
struct Art {
    int art;
    int knoten;            // node kind of the selection tree
    const wchar_t* text;   // the code the tree sends through the main model
    const wchar_t* titel;  // title key of the list header
    const wchar_t* zone1;  // caption key of the first insulation zone
    bool zweiteZone;       // second zone and seal system apply
};
constexpr int kArten = 7;
const Art& ArtVon(int art);  // an unknown kind gives the row of kind 0 with its zone caption
bool GueltigeArt(int art);
// The kind whose code a message carries, the meeting-stile text tested before the muntin text
// (the muntin text is part of no other); -1 for none.
int ArtAusNachricht(const IMvcMsg& msg);
}  // namespace ALU_BtB

// The one Bt/B diagram being edited, in the context (profile group, series) the use case holds.
// Writes check the exclusive edit access and the short name (present, unique in the series and
// kind, the diagram itself not counted) inside one transaction.
class T_Pac_Model_ALU_UfBtBDiagramm : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_UfBtBDiagramm)
public:
    T_Pac_Model_ALU_UfBtBDiagramm(IWorkSpace* ws, T_Uc_ALU_UfBtBDiagramm* uc) : T_Model_Basis(ws), m_uc(uc) {}

    T_ID GibIDProfilgruppe() const;
    T_ID GibIDSerie() const;

    // A new empty diagram of that profile group and series (factor and constant 0).
    bool CreateUfBtBDiagramm(const T_ID& profilgruppe, const T_ID& serie);
    bool LoadUfBtBDiagramm(const T_ID& id);
    // The diagram last loaded, inserted, updated or copied.
    T_ID GetCurrentItemID() const { return m_current; }

    T_LStringW GetKurzbezeichnung() const { return Rec().GetKurzbezeichnung(); }
    void SetKurzbezeichnung(const T_LStringW& v) { Rec().SetKurzbezeichnung(v.Trimmed()); }
    T_LStringW GetBezeichnung() const { return Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& v) { Rec().SetBezeichnung(v); }
    int GetVerglasungskennung() const { return Rec().GetVerglasungskennung(); }
    void SetVerglasungskennung(int v) { Rec().SetVerglasungskennung(v); }
    T_ID GetDichtungsSystem() const { return Rec().GetDichtungsSystem(); }
    void SetDichtungsSystem(const T_ID& v) { Rec().SetDichtungsSystem(v); }
    T_ID GetDaemmzone1() const { return Rec().GetDaemmzone1(); }
    void SetDaemmzone1(const T_ID& v) { Rec().SetDaemmzone1(v); }
    T_ID GetDaemmzone2() const { return Rec().GetDaemmzone2(); }
    void SetDaemmzone2(const T_ID& v) { Rec().SetDaemmzone2(v); }
    double GetFaktor() const { return Rec().GetFaktor(); }
    void SetFaktor(double v) { Rec().SetFaktor(v); }
    double GetKonstante() const { return Rec().GetKonstante(); }
    void SetKonstante(double v) { Rec().SetKonstante(v); }
    int GetKennung() const { return Rec().GetKennung(); }
    void SetKennung(int v) { Rec().SetKennung(v); }
    void SetProfilgruppe(const T_ID& v) { Rec().SetProfilgruppe(v); }
    void SetSerie(const T_ID& v) { Rec().SetSerie(v); }

    // Another diagram of the context's series and that kind has the short name.
    bool UfBtBDiagrammVorhanden(const T_LStringW& kurzbez, int art);
    bool InsertUfBtBDiagramm();
    bool UpdateUfBtBDiagramm();
    // Stores a copy of the source under the new names in the context's series.
    bool Duplicat_UfBtBDiagramm(const T_ID& quelle, const T_LStringW& kurzbez, const T_LStringW& bezeichnung);

    void RefreshData() override { m_parts.Restore(); }
    bool ReloadData() override;

    // Box rows: glazing codes (number as value), seal systems and insulation zones of the
    // context's profile group (key as data).
    bool GetListeComboVerglasungskennung(T_ListItemList& out);
    bool GetListeComboDichtungsSysteme(T_ListItemList& out);
    bool GetListeComboProfilDaemmzonen(T_ListItemList& out);

    const T_Velmar_UfBtBDiagramm& Rec() const { return m_satz.Rec(); }
    T_Velmar_UfBtBDiagramm& Rec() { return m_satz.Rec(); }

private:
    // The name checks of a write, in the write's transaction.
    bool NameGeht(IWorkSpace& ws, const T_Velmar_UfBtBDiagramm& rec, T_Error& err);
    T_Uc_ALU_UfBtBDiagramm* m_uc;
    T_RootPart<T_Velmar_UfBtBDiagramm> m_satz;
    T_ModelParts m_parts{m_satz};
    T_ID m_current;
};

class T_Uc_ALU_UfBtBDiagramm : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_UfBtBDiagramm)
    PX_UC_CREATE(T_Uc_ALU_UfBtBDiagramm)
public:
    explicit T_Uc_ALU_UfBtBDiagramm(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws, this) {}
    T_Pac_Model_ALU_UfBtBDiagramm* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
    void SetzeIDProfilgruppe(const T_ID& id) { m_profilgruppe = id; }
    void SetzeIDSerie(const T_ID& id) { m_serie = id; }
    const T_ID& GibIDProfilgruppe() const { return m_profilgruppe; }
    const T_ID& GibIDSerie() const { return m_serie; }

private:
    T_Pac_Model_ALU_UfBtBDiagramm m_model;
    T_ID m_profilgruppe, m_serie;
};

// What the list asks of the main model and use case and of the zone use case.
// The diagrams of the series and kind by short name; null when the query failed.
std::unique_ptr<T_VelmarBO_UfBtBDiagrammListe> GibListeUfBtBDiagrammListe(T_Pac_Model_ALU_Pexum& main, const T_ID& profilgruppe,
                                                                          const T_ID& serie, int art);
// Display texts: a seal system's short name and designation, a glazing code's text.
T_LStringW GetDichtungsSystem(T_Pac_Model_ALU_Pexum& main, const T_ID& profilgruppe, const T_ID& system);
T_LStringW GetVerglasungsKennungBez(T_Pac_Model_ALU_Pexum& main, const T_ID& profilgruppe, int kennung);
// Deletes the diagram (exclusive access checked); false with the reason in err.
bool DeleteUfBtBDiagramm(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err);
// The zone of that key; null when there is none.
std::unique_ptr<T_VelmarBO_ProfilDaemmzone> GetProfilDaemmzoneNachKid(T_Uc_ALU_ProfilDaemmzone& uc, const T_ID& id);

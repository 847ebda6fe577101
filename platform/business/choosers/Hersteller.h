#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/choosers/Bestellnummer.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"

class T_Pac_Basis;
class T_Uc_ALU_Hersteller;

using T_VelmarBO_BestellnummerListe = T_VelmarBOList<T_VelmarBO_Bestellnummer>;

// The manufacturer model. The use case holds one shared instance: the selection tree makes a
// manufacturer current (SetAktuellenHersteller) and the edit page loads it (GetHersteller); the
// order-number table dialog works on the same instance. The creation dialog builds a private
// instance in new mode.
//
// Short names are compared without regard to case (German rules) and kept without blanks
// around them. Writes need the user's exclusive edit access.
class T_Pac_Model_ALU_Hersteller : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Hersteller)
public:
    explicit T_Pac_Model_ALU_Hersteller(IWorkSpace* ws);
    // A private instance of an agent.
    T_Pac_Model_ALU_Hersteller(T_Pac_Basis* agent, T_Uc_ALU_Hersteller* uc);

    void SetNeu(bool neu);
    bool IsNeu() const { return m_neu; }
    // Empties the fields for a new manufacturer.
    void InitHersteller();

    void SetAktuellenHersteller(const T_LStringW& kurzbez) { m_aktuell = kurzbez; }
    const T_LStringW& GetAktuellenHersteller() const { return m_aktuell; }
    // Loads the manufacturer with that short name; false (fields emptied) when there is none.
    bool GetHersteller(const T_LStringW& kurzbez);

    T_ID GetHerstellerID() const { return m_rec.GetID(); }
    T_LStringW GetKurzBez() const { return m_rec.GetKurzbezeichnung(); }
    void SetKurzBez(const T_LStringW& k) { m_rec.SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_rec.GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_rec.SetBezeichnung(b); }
    T_LStringW GetBildresource() const { return m_rec.GetBildresource(); }
    void SetBildresource(const T_LStringW& b) { m_rec.SetBildresource(b); }
    bool GetTranslation() const { return m_rec.GetTranslation(); }
    void SetTranslation(bool t) { m_rec.SetTranslation(t); }
    T_LStringW GetStdUpdateVersion() const { return m_rec.GetStdUpdateVersion(); }
    void UpdateModelHersteller(const T_LStringW& kurzbez, const T_LStringW& bezeichnung);

    bool KurzBezeichnungFehlt() const { return GetKurzBez().empty(); }
    // Another manufacturer already has this short name.
    // What a new manufacturer needs: a short name no other manufacturer has; a taken one is
    // emptied. The reasons are in the model's errors.
    bool PruefeNeuenHersteller();
    bool HerstellerVorhanden();
    // Inserts the manufacturer of the fields; false with the reasons in err.
    bool AnlegenHersteller(T_Error& err);
    // Writes designation, picture and translation flag of the loaded manufacturer.
    bool UpdateHersteller(T_Error& err);

    // ---- order-number tables of the loaded manufacturer
    // A new list, by finish table; the caller owns it.
    std::unique_ptr<T_VelmarBO_BestellnummerListe> GibListeBestellnummer();
    void SetNeueBestellinfo(bool neu) { m_neueBestellinfo = neu; }
    bool GetNeueBestellinfo() const { return m_neueBestellinfo; }
    void SetAktuelleBestellnrID(const T_ID& id) { m_aktuelleBestellnr = id; }
    const T_ID& GetAktuelleBestellnrID() const { return m_aktuelleBestellnr; }
    // The table being edited in the order-number dialog, with its segments.
    bool LoadBestellNummer(const T_ID& id);
    // Starts a new table: no name, kind 0, no segments.
    void ClearBestellSegmentliste();
    // Back to the segments, name and kind as loaded or started (a cancelled dialog).
    void RestoreBestellNummer() { m_bestell.parts.Restore(); }
    int GetAusftabelle_Bestellnummer() const { return m_bestell.kopf.Rec().GetAusftabelle(); }
    void SetAusftabelle_Bestellnummer(int t) { m_bestell.kopf.Rec().SetAusftabelle(t); }
    T_LStringW GetBezeichnung_Bestellnummer() const { return m_bestell.kopf.Rec().GetBezeichnung(); }
    void SetBezeichnung_Bestellnummer(const T_LStringW& b) { m_bestell.kopf.Rec().SetBezeichnung(b); }
    T_BestellSegmentListe* GetBestellSegmentListe() { return &m_bestell.segmente; }
    // The segment the segment dialog edits; -1: a new one.
    void SetIndexBestelltabelle(int i) { m_indexBestelltabelle = i; }
    int GetIndexBestelltabelle() const { return m_indexBestelltabelle; }
    static T_LStringW GetTextBestellsegmentMarke(int mark);
    static T_LStringW GetTextBestellsegmentAusrichtung(int alignment);
    // The manufacturer has a table for that finish table other than the one being edited.
    bool IstAusTabelleVorhanden(int ausftabelle);
    // What a new table needs before it is written: a kind of the list that the manufacturer has
    // no table of; a saved table keeps its kind. False with the reason in err.
    bool PruefeBestellNummer(T_Error& err);
    // What a segment needs before the table's list takes it: a length of 1 to 100 that keeps the
    // table at 100 or less, and unless it fills nothing, a range from 1 with from not past to.
    // False with the reason in err.
    bool PruefeBestellSegment(const T_ALU_Element<T_BestellSegment>& segment, T_Error& err);
    // Mark, range and the table's total length with the segment as its draft stands.
    void GetFelderInfo(const T_ALU_Element<T_BestellSegment>& segment, int& marke, int& von, int& bis, int& gesamtlaenge);
    // The segment dialog's draft into the table's list, after that check.
    bool UebernehmeBestellSegment(T_ALU_Element<T_BestellSegment>& segment, T_Error& err);
    // Name, kind and every segment in list order, in one transaction; a new table after its check.
    bool InsertBestellNummer(T_Error& err);
    bool UpdateBestellNummer(T_Error& err);
    bool DeleteBestellNummer(const T_ID& id);

    bool ReloadData() override;
    // Back to the manufacturer as last loaded (or empty in new mode).
    void RefreshData() override;

private:
    bool MayWrite(T_Error& err) const;
    bool PruefeNeueBestellNummer(T_Error& err);
    // Keeps the bytes of a picture file in the record so that the database carries it.
    void TakePicture();
    T_Velmar_Hersteller m_rec;
    T_Velmar_Hersteller m_loaded;
    T_ALU_Bestelltabelle m_bestell;
    int m_indexBestelltabelle = -1;
    T_LStringW m_aktuell;
    T_ID m_aktuelleBestellnr;
    bool m_neu = false;
    bool m_neueBestellinfo = false;
};

PX_MODEL_USECASE(T_Uc_ALU_Hersteller, T_Pac_Model_ALU_Hersteller);

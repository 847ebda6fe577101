#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"
#include <functional>

// The roller-shutter references of the entry held: rows of the entry, in its order.
using T_Velmar_VerweistabelleRollladenListe = T_ChildPart<T_Velmar_VerweistabelleRollladen>;

// The finish reference table of a series, one entry at a time: the entry of the current finish
// (a two-colour finish) in the current series. An entry not stored yet is the empty entry of that
// finish; the first write stores it. Writes need the exclusive edit access.
class T_Pac_Model_ALU_SerVerweisTabelle : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SerVerweisTabelle)
public:
    enum { POSITIONEN = 15 };
    explicit T_Pac_Model_ALU_SerVerweisTabelle(IWorkSpace* ws);

    // ---- the entry named
    void SetProfilGrID(const T_ID& id) { m_profilgruppe = id; }
    void SetSerienID(const T_ID& id) { m_serie = id; }
    const T_ID& GetSerienID() const { return m_serie; }
    const T_ID& GetProfilGrID() const { return m_profilgruppe; }
    void SetAusfID(const T_ID& id) { m_ausf = id; }
    const T_ID& GetAusfID() const { return m_ausf; }

    // Loads the entry of the current finish (an empty one when none is stored).
    void GetSerienVerweisTabelle();
    // Writes the entry with its roller-shutter references; false (the reasons in GetErrors) when
    // refused: without the exclusive access, or when the finish is not one of the series'.
    bool UpdateSerienVerweisTabelle();
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

    // ---- the series' finishes: one row per two-colour finish, key of the finish as data
    // (number, group, description, outside palette, inside palette).
    T_ListItemList GibListViewVerweisTabelle(const T_ID& profilgruppe, const T_ID& serie, int art);
    // The active finishes of the series, one column: number and description.
    T_ListItemList GibListeSerieAktiveAusfuehrungen(int art);

    // ---- the entry
    T_Velmar_SerVerweisTabelle& Eintrag() { return m_eintrag.Rec(); }
    bool IstGespeichert() const { return m_eintrag.Rec().GetID().IsValid(); }
    T_LStringW GetAusfNr();
    T_LStringW GetFarbeAussen();
    T_LStringW GetFarbeInnen();
    // Positions 0 to 14; outside them the empty key, and setting does nothing.
    T_ID GetAusfIDAussen(int pos) const { return Ref(T_Velmar_SerVerweisTabelle::F_Aussen0, pos); }
    T_ID GetAusfIDInnen(int pos) const { return Ref(T_Velmar_SerVerweisTabelle::F_Innen0, pos); }
    T_ID GetAusfIDFalz(int pos) const { return Ref(T_Velmar_SerVerweisTabelle::F_Falz0, pos); }
    void SetAusfIDAussen(int pos, const T_ID& id) { SetRef(T_Velmar_SerVerweisTabelle::F_Aussen0, pos, id); }
    void SetAusfIDInnen(int pos, const T_ID& id) { SetRef(T_Velmar_SerVerweisTabelle::F_Innen0, pos, id); }
    void SetAusfIDFalz(int pos, const T_ID& id) { SetRef(T_Velmar_SerVerweisTabelle::F_Falz0, pos, id); }
    // The display text of a finish table: number | description; empty for none.
    T_LStringW GetAusfBezAussen(int pos) { return AusfText(GetAusfIDAussen(pos)); }
    T_LStringW GetAusfBezInnen(int pos) { return AusfText(GetAusfIDInnen(pos)); }
    T_LStringW GetAusfBezFalz(int pos) { return AusfText(GetAusfIDFalz(pos)); }
    T_LStringW AusfText(const T_ID& ausf);
    // The muntin colours: type 5 at position 7, type 6 at position 8 (other positions: nothing).
    T_LStringW GetAusfBezSprosseTyp5(int) const { return m_eintrag.Rec().GetSprosseTyp5(); }
    void SetAusfBezSprosseTyp5(int, const T_LStringW& t) { m_eintrag.Rec().SetSprosseTyp5(t); }
    T_LStringW GetAusfBezSprosseTyp5Bez(int) const { return m_eintrag.Rec().GetSprosseTyp5Bez(); }
    void SetAusfBezSprosseTyp5Bez(int, const T_LStringW& t) { m_eintrag.Rec().SetSprosseTyp5Bez(t); }
    T_LStringW GetAusfBezSprosseTyp6(int) const { return m_eintrag.Rec().GetSprosseTyp6(); }
    void SetAusfBezSprosseTyp6(int, const T_LStringW& t) { m_eintrag.Rec().SetSprosseTyp6(t); }
    T_LStringW GetAusfBezSprosseTyp6Bez(int) const { return m_eintrag.Rec().GetSprosseTyp6Bez(); }
    void SetAusfBezSprosseTyp6Bez(int, const T_LStringW& t) { m_eintrag.Rec().SetSprosseTyp6Bez(t); }
    T_LStringW GetSprosseTyp6_Aussen(int) const { return m_eintrag.Rec().GetSprosseTyp6Aussen(); }
    void SetSprosseTyp6_Aussen(int, const T_LStringW& t) { m_eintrag.Rec().SetSprosseTyp6Aussen(t); }
    T_LStringW GetSprosseTyp6_Innen(int) const { return m_eintrag.Rec().GetSprosseTyp6Innen(); }
    void SetSprosseTyp6_Innen(int, const T_LStringW& t) { m_eintrag.Rec().SetSprosseTyp6Innen(t); }

    // Lets the user choose a system colour for a muntin (type 5 when typ5, else type 6) through
    // the chooser the module installs; the model opens no window itself. True when confirmed:
    // the texts then hold the choice (name, outside, inside).
    using T_SystemFarbeChooser = std::function<bool(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen, bool typ5)>;
    void SetSystemFarbeChooser(T_SystemFarbeChooser c) { m_systemFarbe = std::move(c); }
    bool ChooseSystemFarbe(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen, bool typ5);

    // ---- the colour tools' edit buffer: colour range, sides (0/1), the finish chosen (short
    // name, designation, key, number) and the outside and inside colour of a glass muntin.
    void SetFarbBereich(int v) { m_puffer.bereich = v; }
    int GetFarbBereich() const { return m_puffer.bereich; }
    void SetAussen(int v) { m_puffer.aussen = v; }
    int GetAussen() const { return m_puffer.aussen; }
    void SetInnen(int v) { m_puffer.innen = v; }
    int GetInnen() const { return m_puffer.innen; }
    void SetFalz(int v) { m_puffer.falz = v; }
    int GetFalz() const { return m_puffer.falz; }
    void SetAusfKBez(const T_LStringW& v) { m_puffer.kbez = v; }
    const T_LStringW& GetAusfKBez() const { return m_puffer.kbez; }
    void SetAusfLBez(const T_LStringW& v) { m_puffer.lbez = v; }
    const T_LStringW& GetAusfLBez() const { return m_puffer.lbez; }
    void SetAusfIDAender(const T_ID& v) { m_puffer.id = v; }
    const T_ID& GetAusfIDAender() const { return m_puffer.id; }
    void SetAusfNr(int v) { m_puffer.nr = v; }
    int GetAusfNrAender() const { return m_puffer.nr; }
    void SetSprosseTyp6_Aussen(const T_LStringW& v) { m_puffer.sprosseAussen = v; }
    void SetSprosseTyp6_Innen(const T_LStringW& v) { m_puffer.sprosseInnen = v; }
    // The colour ranges, each row's index its number: the finish-table positions 0 to 4 and 8
    // to 11 and 14, the roller-shutter guide (5), box (12) and box cover (13), the applied
    // inner muntin (6) and the muntin inside the glass (7).
    void GetComboFarbBereich(T_ListItemList& rows) const;
    // Changes the loaded entry: the finish of that range on the sides set (a finish table by key
    // at a position; the buffer's number for a roller-shutter range, in every roller-shutter
    // reference of the entry; the buffer's colour for a muntin).
    bool ZuordnungAendern(const int& bereich, const int& innen, const int& aussen, const int& falz, const T_ID& ausf,
                          const T_LStringW& kbez);
    // Gives the loaded entry the finish tables, muntin colours and roller-shutter references of
    // the same finish's entry in that series of the manufacturer; false when it has none.
    bool AusfuehrungAusSerieUebernehmen(const T_ID& quellSerie);
    // Loads the entry of each finish, changes it and writes it, all in one transaction with the
    // access check: a refusal or failure (its reason in GetErrors) leaves every entry as stored.
    bool EintraegeAendern(const std::vector<T_ID>& ausf, const std::function<bool(T_Pac_Model_ALU_SerVerweisTabelle&)>& aendern);

    // ---- roller-shutter references
    T_Velmar_VerweistabelleRollladenListe& GetVerweistabelleRollladenListe() { return m_rollladen; }
    // The references are rows of the entry: the list is what is written.
    void SetVerweistabelleRollladenBlobwerte() {}
    // Another row than the one at index (-1: the last row, a new one) names that maker.
    bool IsHerstellerIsAvailable(const T_LStringW& hersteller, int index) const;

private:
    T_ID Ref(int first, int pos) const;
    void SetRef(int first, int pos, const T_ID& id);
    std::unique_ptr<T_Velmar_AusfuehrungTab> Ausf(const T_ID& id);
    T_LStringW Palette(const T_ID& id);

    T_ID m_profilgruppe, m_serie, m_ausf;
    T_RootPart<T_Velmar_SerVerweisTabelle> m_eintrag;
    T_Velmar_VerweistabelleRollladenListe m_rollladen{T_Velmar_VerweistabelleRollladen::F_Verweis,
                                                      T_Velmar_VerweistabelleRollladen::F_Sort};
    T_ModelParts m_parts{m_eintrag};
    T_SystemFarbeChooser m_systemFarbe;
    struct Puffer {
        int bereich = 0, aussen = 0, innen = 0, falz = 0, nr = -1;
        T_LStringW kbez, lbez, sprosseAussen, sprosseInnen;
        T_ID id;
    } m_puffer;
    // The loaded entry into an open transaction.
    bool Schreiben(IWorkSpace& ws, T_Error& err);
};

// A row of a series' finish reference table as the series copy takes it.
using T_VelmarBO_SerVerweisTab = T_VelmarBO_SerVerweisTabelle;

class T_Uc_ALU_SerVerweisTabelle : public T_ALU_ModelUseCase<T_Pac_Model_ALU_SerVerweisTabelle> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_SerVerweisTabelle)
    void SetProfilGrID(const T_ID& id) { m_model.SetProfilGrID(id); }
    void SetSerienID(const T_ID& id) { m_model.SetSerienID(id); }
    void SetAusfID(const T_ID& id) { m_model.SetAusfID(id); }
    T_ListItemList GibListViewVerweisTabelle(const T_ID& profilgruppe, const T_ID& serie, int art) {
        return m_model.GibListViewVerweisTabelle(profilgruppe, serie, art);
    }
    // The series' entries with their references, for the series copy.
    static bool GibListeAllerSerienVerweisTab(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& out,
                                      T_Error& err);
};

#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Containers.h"
#include "platform/widgets/Widgets.h"
#include <functional>
#include <memory>
#include <vector>

// The values new master data start from: one stored row per area (connections, finishes,
// arches, other values, statics), the statics row owning the wind-load rows and the
// support-distance grid. The tabs of the presets editor share the one model.

// A wind-load calculation row; the identification is the stored Kennung.
class T_WindlastBerechnung : public T_Velmar_VorbelegWindlast {
public:
    T_LStringW GetWindlastKennung() const { return GetKennung(); }
    void SetWindlastKennung(const T_LStringW& k) { SetKennung(k); }
};

// Whole numbers in ascending order, each at most once.
class T_SortInt32Array {
public:
    // Inserts the value at its sorted place and takes the element over; a value already there
    // is not doubled.
    void AddSortiert(int32_t* value);
    int GetCount() const { return static_cast<int>(m_values.size()); }
    int32_t GetAt(int i) const { return m_values.at(i); }
    bool Contains(int32_t v) const;
    int IndexOf(int32_t v) const;
    // Removes the elements at these indices (any order, duplicates and indices outside ignored).
    void RemoveAtIndices(const T_Int32_Array& indices);
    void RemoveAll() { m_values.clear(); }
    const std::vector<int32_t>& Values() const { return m_values; }
    bool operator==(const T_SortInt32Array& o) const { return m_values == o.m_values; }

private:
    std::vector<int32_t> m_values;
};

// The one row of an area table: read as the first row by key, written onto that row (or a row
// another connection made meanwhile), never doubled.
template <class R> class T_VorbelegSatz {
public:
    R& Rec() { return m_rec; }
    const R& Rec() const { return m_rec; }
    bool Load(IWorkSpace& ws, T_Error& err) {
        auto rows = T_RecordStore::SelectAs<R>(ws, {}, {{R::F_ID}}, err);
        if (err.HasErrors()) return false;
        m_rec = rows.empty() ? R() : *rows.front();
        if (m_rec.GetID().IsNull()) m_rec.SetID(T_KidFactory::GetNewKid());
        m_loaded = m_rec;
        m_stored = !rows.empty();
        return true;
    }
    // In the caller's transaction.
    bool Store(IWorkSpace& ws, T_Error& err) {
        if (!m_stored) {
            auto rows = T_RecordStore::SelectAs<R>(ws, {}, {{R::F_ID}}, err);
            if (err.HasErrors()) return false;
            if (!rows.empty()) m_rec.SetID(rows.front()->GetID());
            if (!ALU_Parts::Upsert(ws, m_rec, err)) return false;
        } else if (!ALU_Parts::Upsert(ws, m_rec, err, &m_loaded)) {
            return false;
        }
        return true;
    }
    void Stored() {
        m_loaded = m_rec;
        m_stored = true;
    }
    void Restore() { m_rec = m_loaded; }
    bool IsStored() const { return m_stored; }

private:
    R m_rec, m_loaded;
    bool m_stored = false;
};

class T_Uc_ALU_Vorbelegung;

class T_Pac_Model_ALU_Vorbelegung : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Vorbelegung)
public:
    explicit T_Pac_Model_ALU_Vorbelegung(IWorkSpace* ws);

    // Reads every area from storage.
    bool ReloadData() override;
    // Back to what was read or written last.
    void RefreshData() override;
    // "TST_MSG_KEIN_SCHREIBZUGRIFF" without the exclusive access, like every write.
    static bool MayWrite(T_Error& err);

    // ---- connections: the code text of a corner connection per place
    bool LoadVorbelegungAnsch();
    bool UpdateVorbelegungAnschl();
    T_LStringW GetBockWaagerecht_Anschl() const { return m_anschl.Rec().GetBockWaagerecht(); }
    void SetBockWaagerecht_Anschl(const T_LStringW& v) { m_anschl.Rec().SetBockWaagerecht(v); }
    T_LStringW GetBockSenkrecht_Anschl() const { return m_anschl.Rec().GetBockSenkrecht(); }
    void SetBockSenkrecht_Anschl(const T_LStringW& v) { m_anschl.Rec().SetBockSenkrecht(v); }
    T_LStringW GetKoppelungsProfil_Anschl() const { return m_anschl.Rec().GetKoppelungsProfil(); }
    void SetKoppelungsProfil_Anschl(const T_LStringW& v) { m_anschl.Rec().SetKoppelungsProfil(v); }
    T_LStringW GetEinleger_Anschl() const { return m_anschl.Rec().GetEinleger(); }
    void SetEinleger_Anschl(const T_LStringW& v) { m_anschl.Rec().SetEinleger(v); }
    T_LStringW GetEinlegerGeteilt_Anschl() const { return m_anschl.Rec().GetEinlegerGeteilt(); }
    void SetEinlegerGeteilt_Anschl(const T_LStringW& v) { m_anschl.Rec().SetEinlegerGeteilt(v); }
    T_LStringW GetAufdoppelung_Anschl() const { return m_anschl.Rec().GetAufdoppelung(); }
    void SetAufdoppelung_Anschl(const T_LStringW& v) { m_anschl.Rec().SetAufdoppelung(v); }
    T_LStringW GetAufdoppLaengsStoss_Anschl() const { return m_anschl.Rec().GetAufdoppLaengsStoss(); }
    void SetAufdoppLaengsStoss_Anschl(const T_LStringW& v) { m_anschl.Rec().SetAufdoppLaengsStoss(v); }
    T_LStringW GetAnRundGerade_Anschl() const { return m_anschl.Rec().GetAnRundGerade(); }
    void SetAnRundGerade_Anschl(const T_LStringW& v) { m_anschl.Rec().SetAnRundGerade(v); }
    T_LStringW GetAnstossBogen_Anschl() const { return m_anschl.Rec().GetAnstossBogen(); }
    void SetAnstossBogen_Anschl(const T_LStringW& v) { m_anschl.Rec().SetAnstossBogen(v); }
    T_LStringW GetRahmeneckeLU_Anschl() const { return m_anschl.Rec().GetRahmeneckeLU(); }
    void SetRahmeneckeLU_Anschl(const T_LStringW& v) { m_anschl.Rec().SetRahmeneckeLU(v); }
    T_LStringW GetRahmeneckeRO_Anschl() const { return m_anschl.Rec().GetRahmeneckeRO(); }
    void SetRahmeneckeRO_Anschl(const T_LStringW& v) { m_anschl.Rec().SetRahmeneckeRO(v); }
    T_LStringW GetFluegeleckeLU_Anschl() const { return m_anschl.Rec().GetFluegeleckeLU(); }
    void SetFluegeleckeLU_Anschl(const T_LStringW& v) { m_anschl.Rec().SetFluegeleckeLU(v); }
    T_LStringW GetFluegeleckeRO_Anschl() const { return m_anschl.Rec().GetFluegeleckeRO(); }
    void SetFluegeleckeRO_Anschl(const T_LStringW& v) { m_anschl.Rec().SetFluegeleckeRO(v); }
    T_LStringW GetStulpprofil_Anschl() const { return m_anschl.Rec().GetStulpprofil(); }
    void SetStulpprofil_Anschl(const T_LStringW& v) { m_anschl.Rec().SetStulpprofil(v); }
    T_LStringW GetKaempferLU90_Anschl() const { return m_anschl.Rec().GetKaempferLU90(); }
    void SetKaempferLU90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetKaempferLU90(v); }
    T_LStringW GetKaempferRO90_Anschl() const { return m_anschl.Rec().GetKaempferRO90(); }
    void SetKaempferRO90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetKaempferRO90(v); }
    T_LStringW GetKaempferLU_Anschl() const { return m_anschl.Rec().GetKaempferLU(); }
    void SetKaempferLU_Anschl(const T_LStringW& v) { m_anschl.Rec().SetKaempferLU(v); }
    T_LStringW GetKaempferRO_Anschl() const { return m_anschl.Rec().GetKaempferRO(); }
    void SetKaempferRO_Anschl(const T_LStringW& v) { m_anschl.Rec().SetKaempferRO(v); }
    T_LStringW GetTyp1AnRahmen90_Anschl() const { return m_anschl.Rec().GetTyp1AnRahmen90(); }
    void SetTyp1AnRahmen90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp1AnRahmen90(v); }
    T_LStringW GetTyp1AnSprosse90_Anschl() const { return m_anschl.Rec().GetTyp1AnSprosse90(); }
    void SetTyp1AnSprosse90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp1AnSprosse90(v); }
    T_LStringW GetTyp1AnRahmen_Anschl() const { return m_anschl.Rec().GetTyp1AnRahmen(); }
    void SetTyp1AnRahmen_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp1AnRahmen(v); }
    T_LStringW GetTyp1AnSprosse_Anschl() const { return m_anschl.Rec().GetTyp1AnSprosse(); }
    void SetTyp1AnSprosse_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp1AnSprosse(v); }
    T_LStringW GetTyp2AnRahmen90_Anschl() const { return m_anschl.Rec().GetTyp2AnRahmen90(); }
    void SetTyp2AnRahmen90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp2AnRahmen90(v); }
    T_LStringW GetTyp2AnSprosse90_Anschl() const { return m_anschl.Rec().GetTyp2AnSprosse90(); }
    void SetTyp2AnSprosse90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp2AnSprosse90(v); }
    T_LStringW GetTyp2AnRahmen_Anschl() const { return m_anschl.Rec().GetTyp2AnRahmen(); }
    void SetTyp2AnRahmen_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp2AnRahmen(v); }
    T_LStringW GetTyp2AnSprosse_Anschl() const { return m_anschl.Rec().GetTyp2AnSprosse(); }
    void SetTyp2AnSprosse_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp2AnSprosse(v); }
    T_LStringW GetTyp3AnRahmen90_Anschl() const { return m_anschl.Rec().GetTyp3AnRahmen90(); }
    void SetTyp3AnRahmen90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp3AnRahmen90(v); }
    T_LStringW GetTyp3AnSprosse90_Anschl() const { return m_anschl.Rec().GetTyp3AnSprosse90(); }
    void SetTyp3AnSprosse90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp3AnSprosse90(v); }
    T_LStringW GetTyp3AnRahmen_Anschl() const { return m_anschl.Rec().GetTyp3AnRahmen(); }
    void SetTyp3AnRahmen_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp3AnRahmen(v); }
    T_LStringW GetTyp3AnSprosse_Anschl() const { return m_anschl.Rec().GetTyp3AnSprosse(); }
    void SetTyp3AnSprosse_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp3AnSprosse(v); }
    T_LStringW GetSpr3AnWaag_Anschl() const { return m_anschl.Rec().GetSpr3AnWaag(); }
    void SetSpr3AnWaag_Anschl(const T_LStringW& v) { m_anschl.Rec().SetSpr3AnWaag(v); }
    T_LStringW GetSpr3AnSenk_Anschl() const { return m_anschl.Rec().GetSpr3AnSenk(); }
    void SetSpr3AnSenk_Anschl(const T_LStringW& v) { m_anschl.Rec().SetSpr3AnSenk(v); }
    T_LStringW GetTyp4AnRahmen90_Anschl() const { return m_anschl.Rec().GetTyp4AnRahmen90(); }
    void SetTyp4AnRahmen90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp4AnRahmen90(v); }
    T_LStringW GetTyp4AnSprosse90_Anschl() const { return m_anschl.Rec().GetTyp4AnSprosse90(); }
    void SetTyp4AnSprosse90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp4AnSprosse90(v); }
    T_LStringW GetTyp4AnRahmen_Anschl() const { return m_anschl.Rec().GetTyp4AnRahmen(); }
    void SetTyp4AnRahmen_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp4AnRahmen(v); }
    T_LStringW GetTyp4AnSprosse_Anschl() const { return m_anschl.Rec().GetTyp4AnSprosse(); }
    void SetTyp4AnSprosse_Anschl(const T_LStringW& v) { m_anschl.Rec().SetTyp4AnSprosse(v); }
    T_LStringW GetGlasleiste90_Anschl() const { return m_anschl.Rec().GetGlasleiste90(); }
    void SetGlasleiste90_Anschl(const T_LStringW& v) { m_anschl.Rec().SetGlasleiste90(v); }
    T_LStringW GetGlasleisteSchraeg_Anschl() const { return m_anschl.Rec().GetGlasleisteSchraeg(); }
    void SetGlasleisteSchraeg_Anschl(const T_LStringW& v) { m_anschl.Rec().SetGlasleisteSchraeg(v); }
    // The divided doubling's pair is spelt apart.
    T_LStringW GetAufdoppelung_Geteilt() const { return m_anschl.Rec().GetAufdoppelungGeteilt(); }
    void SetAufdopplung_Geteilt(const T_LStringW& v) { m_anschl.Rec().SetAufdoppelungGeteilt(v); }

    // ---- finishes
    bool LoadVorbelegungAusf();
    // Refuses a roller-shutter strip number of more than four characters
    // ("ALU_MSG_ROLLADENLEISTE_ZU_LANG"): it is a four-digit number.
    bool UpdateVorbelegungAusf();
    T_ID GetAusfDichtung_Ausf() const { return m_ausf.Rec().GetAusfDichtung(); }
    void SetAusfDichtung_Ausf(const T_ID& v) { m_ausf.Rec().SetAusfDichtung(v); }
    T_ID GetAusfSonderteil_Ausf() const { return m_ausf.Rec().GetAusfSonderteil(); }
    void SetAusfSonderteil_Ausf(const T_ID& v) { m_ausf.Rec().SetAusfSonderteil(v); }
    T_LStringW GetSprosseTyp5_Ausf() const { return m_ausf.Rec().GetSprosseTyp5(); }
    void SetSprosseTyp5_Ausf(const T_LStringW& v) { m_ausf.Rec().SetSprosseTyp5(v); }
    T_LStringW GetSprosseTyp5Bez_Ausf() const { return m_ausf.Rec().GetSprosseTyp5Bez(); }
    void SetSprosseTyp5Bez_Ausf(const T_LStringW& v) { m_ausf.Rec().SetSprosseTyp5Bez(v); }
    T_LStringW GetSprosseTyp6_Ausf() const { return m_ausf.Rec().GetSprosseTyp6(); }
    void SetSprosseTyp6_Ausf(const T_LStringW& v) { m_ausf.Rec().SetSprosseTyp6(v); }
    T_LStringW GetSprosseTyp6Bez_Ausf() const { return m_ausf.Rec().GetSprosseTyp6Bez(); }
    void SetSprosseTyp6Bez_Ausf(const T_LStringW& v) { m_ausf.Rec().SetSprosseTyp6Bez(v); }
    T_LStringW GetRolladenleiste_Ausf() const { return m_ausf.Rec().GetRolladenleiste(); }
    void SetRolladenleiste_Ausf(const T_LStringW& v) { m_ausf.Rec().SetRolladenleiste(v); }
    T_LStringW GetRolladenleisteBez_Ausf() const { return m_ausf.Rec().GetRolladenleisteBez(); }
    void SetRolladenleisteBez_Ausf(const T_LStringW& v) { m_ausf.Rec().SetRolladenleisteBez(v); }
    // The palette text of a finish table; empty for none.
    T_LStringW GibAusfTabelle_AusfTextPal(const T_ID& tabelle) const;
    // The number of a finish table as the lists show it; empty for none.
    T_LStringW GibAusfTabNummer(T_ID& tabelle) const;
    // The choice of a system colour (glass-product mode): true when one was chosen into name.
    using T_SystemFarbeChooser = std::function<bool(T_LStringW& name, T_LStringW& text)>;
    void SetSystemFarbeChooser(T_SystemFarbeChooser c) { m_systemFarbe = std::move(c); }
    bool ChooseSystem_Profilfarbe(T_LStringW& name, T_LStringW& text);

    // ---- arches
    bool LoadVorbelegungBogen();
    bool UpdateVorbelegungBogen();
    int32_t GetRundBogenALSU_Bogen() const { return m_bogen.Rec().GetRundBogenALSU(); }
    void SetRundBogenALSU_Bogen(const int32_t& v) { m_bogen.Rec().SetRundBogenALSU(v); }
    double GetZulToleranzWinkel_Bogen() const { return m_bogen.Rec().GetZulToleranzWinkel(); }
    void SetZulToleranzWinkel_Bogen(const double& v) { m_bogen.Rec().SetZulToleranzWinkel(v); }
    double GetZugbiegeteilGeBogen_Bogen() const { return m_bogen.Rec().GetZugbiegeteilGeBogen(); }
    void SetZugbiegeteilGeBogen_Bogen(const double& v) { m_bogen.Rec().SetZugbiegeteilGeBogen(v); }
    double GetZugbiegeteilGerade_Bogen() const { return m_bogen.Rec().GetZugbiegeteilGerade(); }
    void SetZugbiegeteilGerade_Bogen(const double& v) { m_bogen.Rec().SetZugbiegeteilGerade(v); }

    // ---- other values
    bool LoadVorbelegungSonst();
    bool UpdateVorbelegungSonst();
    double GetGrenzWinkel_Sonst() const { return m_sonst.Rec().GetGrenzWinkel(); }
    void SetGrenzWinkel_Sonst(const double& v) { m_sonst.Rec().SetGrenzWinkel(v); }
    int32_t GetKlinkschnittZuschnitt_Sonst() const { return m_sonst.Rec().GetKlinkschnittZuschnitt(); }
    void SetKlinkschnittZuschnitt_Sonst(const int32_t& v) { m_sonst.Rec().SetKlinkschnittZuschnitt(v); }
    double GetMinRestbreite_Sonst() const { return m_sonst.Rec().GetMinRestbreite(); }
    void SetMinRestbreite_Sonst(const double& v) { m_sonst.Rec().SetMinRestbreite(v); }
    double GetZuschlagFixLaenge_Sonst() const { return m_sonst.Rec().GetZuschlagFixLaenge(); }
    void SetZuschlagFixLaenge_Sonst(const double& v) { m_sonst.Rec().SetZuschlagFixLaenge(v); }
    int32_t GetFlgEinstKorrEbene_Sonst() const { return m_sonst.Rec().GetFlgEinstKorrEbene(); }
    void SetFlgEinstKorrEbene_Sonst(const int32_t& v) { m_sonst.Rec().SetFlgEinstKorrEbene(v); }
    int32_t GetFlgEinstKorrBeschlag_Sonst() const { return m_sonst.Rec().GetFlgEinstKorrBeschlag(); }
    void SetFlgEinstKorrBeschlag_Sonst(const int32_t& v) { m_sonst.Rec().SetFlgEinstKorrBeschlag(v); }
    bool GetBeschlagFalzBerechnung() const { return m_sonst.Rec().GetBeschlagFalzBerechnung(); }
    void SetBeschlagFalzBerechnung(const bool& v) { m_sonst.Rec().SetBeschlagFalzBerechnung(v); }
    bool GetProfilstarkecheck() const { return m_sonst.Rec().GetProfilstarkecheck(); }
    void SetProfilstarkecheck(const bool& v) { m_sonst.Rec().SetProfilstarkecheck(v); }

    // ---- statics
    bool LoadVorbelegungStatik();
    // Writes the scalars, the wind-load rows and the grid in one transaction.
    bool UpdateVorbelegungStatik();
    int32_t GetStatik_Aktiv() const { return m_statik.Rec().GetAktiv(); }
    void SetStatik_Aktiv(const int32_t& v) { m_statik.Rec().SetAktiv(v); }
    double GetStatik_FaktorPfosten() const { return m_statik.Rec().GetFaktorPfosten(); }
    void SetStatik_FaktorPfosten(const double& v) { m_statik.Rec().SetFaktorPfosten(v); }
    double GetStatik_FaktorStulp() const { return m_statik.Rec().GetFaktorStulp(); }
    void SetStatik_FaktorStulp(const double& v) { m_statik.Rec().SetFaktorStulp(v); }
    int32_t GetStatik_AuflageAbstand() const { return m_statik.Rec().GetAuflageAbstand(); }
    void SetStatik_AuflageAbstand(const int32_t& v) { m_statik.Rec().SetAuflageAbstand(v); }
    int32_t GetStatik_ZulDurchbiegung_Laenge() const { return m_statik.Rec().GetZulDurchbiegungLaenge(); }
    void SetStatik_ZulDurchbiegung_Laenge(const int32_t& v) { m_statik.Rec().SetZulDurchbiegungLaenge(v); }
    int32_t GetStatik_ZulDurchbiegung_Maximal() const { return m_statik.Rec().GetZulDurchbiegungMaximal(); }
    void SetStatik_ZulDurchbiegung_Maximal(const int32_t& v) { m_statik.Rec().SetZulDurchbiegungMaximal(v); }
    int32_t GetKeineIyBerechnungFib() const { return m_statik.Rec().GetKeineIyBerechnungFib(); }
    void SetKeineIyBerechnungFib(const int32_t& v) { m_statik.Rec().SetKeineIyBerechnungFib(v); }

    // Wind-load rows: one list row each (identification, frame deflection, design wind load), the
    // row's index its position.
    void GetListeWindlastBerechnung(T_ListItemList& rows) const;
    // The edited list is the one written; kept for the callers that hand it over before saving.
    void SetListeWindlastBerechnung() {}
    int GetAnzahlWindlastBerechnung() const { return static_cast<int>(m_windlast.size()); }
    const T_WindlastBerechnung* GetWindlastBerechnung(int i) const;
    // A fresh current row for the row dialog.
    void CreateItemListeWindlastBerechnung();
    // The row at index as the current row (a copy); false without such a row.
    bool SetItemListeWindlastBerechnung(int& index);
    // The current row appended; index: its position. False without a current row.
    bool AddItemListeWindlastBerechnung(int& index);
    // The current row written over the row at index. False without either.
    bool UpdateItemListeWindlastBerechnung(int& index);
    void ResetItemListeWindlastBerechnung() {
        m_current.reset();
        m_currentIndex = -1;
    }
    T_WindlastBerechnung* GetCurrItemWindlastBerechnung() { return m_current.get(); }
    // The current row may be kept: it has an identification that no other row has (any case).
    // False with the message text in message.
    bool IsValidWindlastKennung(T_LStringW& message) const;
    void KillItemListeWindlastBerechnung(const T_Int32_Array& indices);

    // Support-distance grid.
    T_SortInt32Array& GetStuetzweitenraster() { return m_raster; }
    // False for 0 and for a value already in the grid.
    bool IsValidStuetzweitenraster(const int32_t& value) const { return value != 0 && !m_raster.Contains(value); }
    void KillItemListeStuetzweitenraster(const T_Int32_Array& indices) { m_raster.RemoveAtIndices(indices); }
    // The support distance the grid dialog entered last.
    int32_t AktuelleStuetzweite = 0;
    // The stored grid, without loading the statics tab's state (the variant dialog's raster).
    std::vector<int32_t> GibGespeichertesStuetzweitenraster() const;

    // The statics lists differ from what was read or written last.
    bool IsStatikListenChanged() const;

private:
    bool Write(const std::function<bool(IWorkSpace&, T_Error&)>& work);
    T_VorbelegSatz<T_Velmar_VorbelegAnschl> m_anschl;
    T_VorbelegSatz<T_Velmar_VorbelegAusf> m_ausf;
    T_VorbelegSatz<T_Velmar_VorbelegBogen> m_bogen;
    T_VorbelegSatz<T_Velmar_VorbelegSonst> m_sonst;
    T_VorbelegSatz<T_Velmar_VorbelegStatik> m_statik;
    std::vector<T_WindlastBerechnung> m_windlast, m_windlastGeladen;
    T_SortInt32Array m_raster, m_rasterGeladen;
    std::unique_ptr<T_WindlastBerechnung> m_current;
    // The list row the current row is a copy of; -1 for a new row.
    int m_currentIndex = -1;
    T_SystemFarbeChooser m_systemFarbe;
};

PX_MODEL_USECASE(T_Uc_ALU_Vorbelegung, T_Pac_Model_ALU_Vorbelegung);

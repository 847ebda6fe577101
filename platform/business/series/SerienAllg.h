#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/MultiLanguageText.h"

// The general data of one series: the page shows the series the selection tree made active, the
// creation dialog a new series of the active profile group (IsNew). Short names are unique over
// every profile group, compared without regard to case, and kept trimmed.
class T_Pac_Model_ALU_SerienAllg : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SerienAllg)
public:
    explicit T_Pac_Model_ALU_SerienAllg(IWorkSpace* ws) : T_Model_Basis(ws) {}

    // An empty series of the active profile group, active.
    void Init();
    void SetNew(bool neu) { m_neu = neu; }
    bool IsNew() const { return m_neu; }
    T_ID GetAktiveProfilgruppe() const;
    // Reads the series the selection tree made active; false (an empty series) when there is none.
    bool SetSerie();
    // Reads the stored series of that key (the one a page shows).
    bool LadeSerie(const T_ID& id);

    T_Velmar_SerienAllg& Serie() { return m_serie.Rec(); }
    T_LStringW GetKurzbezeichnung() const { return m_serie.Rec().GetKurzbezeichnung(); }
    void SetKurzbezeichnung(const T_LStringW& k) { m_serie.Rec().SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetNewKurzbez() const { return m_neueKurzbez; }
    void SetNewKurzbez(const T_LStringW& k) { m_neueKurzbez = k.Trimmed(); }
    T_LStringW GetBezeichnung() const { return m_serie.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_serie.Rec().SetBezeichnung(b); }
    int32_t GetAktivPassiv() const { return m_serie.Rec().GetAktiv(); }
    void SetAktivPassiv(int32_t a) { m_serie.Rec().SetAktiv(a); }
    T_LStringW GetOnlineFeld() const { return m_serie.Rec().GetOnlineFeld(); }
    void SetOnlineFeld(const T_LStringW& o) { m_serie.Rec().SetOnlineFeld(o); }
    T_LStringW GetBildresource() const { return m_serie.Rec().GetBildresource(); }
    void SetBildresource(const T_LStringW& b) { m_serie.Rec().SetBildresource(b); }
    // The print text in all languages.
    T_MultiLanguageRTFText GetDruckText() const;
    // The print text to change, read anew from the series; SetDruckText stores it in the series.
    T_MultiLanguageRTFText& GetDruckTextForChange() {
        m_druckTextAenderung = GetDruckText();
        return m_druckTextAenderung;
    }
    void SetDruckText(const T_MultiLanguageRTFText& text) { m_serie.Rec().SetDruckText(text.ToBlob()); }

    // A series of any profile group has that short name (a failed read counts as found).
    bool GetSerienAllgInAllenProfilgruppeMitKurzbez(const T_LStringW& kurzbez);
    // Both need the exclusive edit access; false with the reasons in err. The insert refuses an
    // empty or taken short name itself as well.
    bool InsertData(T_Error& err);
    bool UpdateData(T_Error& err);

    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    bool m_neu = false;
    T_LStringW m_neueKurzbez;
    T_MultiLanguageRTFText m_druckTextAenderung{2};
    T_RootPart<T_Velmar_SerienAllg> m_serie;
    T_ModelParts m_parts{m_serie};
};

class T_Uc_ALU_SerienAllg : public T_ALU_ModelUseCase<T_Pac_Model_ALU_SerienAllg> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_SerienAllg)
    void SetProfilgruppenID(const T_ID& id) { m_profilgruppe = id; }
    const T_ID& GetProfilgruppenID() const { return m_profilgruppe; }
    // The series of that key; null when there is none (or it could not be read: see err).
    static std::unique_ptr<T_VelmarBO_SerienAllg> GibSerienAllg(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
        return T_VelmarBO_SerienAllg::Load(ws, serie, err);
    }

private:
    T_ID m_profilgruppe;
};

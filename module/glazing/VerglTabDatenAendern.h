#pragma once
#include "platform/business/glazing/Verglasung.h"
#include "platform/kit/RecordDialog.h"

// What the bulk-change dialog collects: which of the seven fields to change and their values.
class T_ALU_VerglTabAenderungModel : public T_Model_Basis {
    PX_CLASS(T_ALU_VerglTabAenderungModel)
public:
    using W = T_ALU_VerglTabDatenAendern;
    explicit T_ALU_VerglTabAenderungModel(IWorkSpace* ws) : T_Model_Basis(ws) {}
    W::Auswahl& Auswahl() { return m_auswahl; }
    bool GetGlasleisteInnenAendern() const { return m_auswahl.aendern[W::GlasleisteInn]; }
    bool GetDichtungInnenAendern() const { return m_auswahl.aendern[W::DichtungInn]; }
    bool GetGlasleisteAussenAendern() const { return m_auswahl.aendern[W::GlasleisteAus]; }
    bool GetDichtungAussenAendern() const { return m_auswahl.aendern[W::DichtungAus]; }
    bool GetGlasfalzprofilInnenAendern() const { return m_auswahl.aendern[W::Glasfalzleiste]; }
    bool GetGetGlasfalzdaemmungAendern() const { return m_auswahl.aendern[W::Glasfalzdaemmung]; }
    bool GetVerglasungskennungAendern() const { return m_auswahl.aendern[W::Verglasungskennung]; }
    const T_LStringW& GetGlasleisteInnen() const { return m_auswahl.kurzbez[W::GlasleisteInn]; }
    const T_LStringW& GetDichtungInnen() const { return m_auswahl.kurzbez[W::DichtungInn]; }
    const T_LStringW& GetGlasleisteAussen() const { return m_auswahl.kurzbez[W::GlasleisteAus]; }
    const T_LStringW& GetDichtungAussen() const { return m_auswahl.kurzbez[W::DichtungAus]; }
    const T_LStringW& GetGlasfalzprofilInnen() const { return m_auswahl.kurzbez[W::Glasfalzleiste]; }
    const T_LStringW& GetGlasfalzdaemmung() const { return m_auswahl.kurzbez[W::Glasfalzdaemmung]; }
    const T_ID& GetVerglasungskennung() const { return m_auswahl.kennung; }
    bool IrgendeineGewaehlt() const;

private:
    W::Auswahl m_auswahl;
};

// The bulk change of the rows chosen on the rows page: tick the fields, choose their values,
// confirm; the run is logged, and a refused one keeps the dialog open with its reason.
class T_Pac_ALU_VerglTabDatenAendern : public T_ALU_RecordDialog<T_Uc_ALU_VerglTab, T_ALU_VerglTabAenderungModel> {
    PX_CLASS(T_Pac_ALU_VerglTabDatenAendern)
public:
    enum { ID_GLASLEISTE_INN = 1, ID_DICHTUNG_INN = 3, ID_GLASLEISTE_AUS = 5, ID_DICHTUNG_AUS = 7, ID_GLASFALZ = 9, ID_KENNUNG = 11,
           ID_KENNUNG_WERT = 12, ID_DAEMMUNG_WERT = 13, ID_DAEMMUNG = 14 };
    T_Pac_ALU_VerglTabDatenAendern(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& zeilen, const T_ID& profilgruppe);
    const T_JobResult& Ergebnis() const { return m_ergebnis; }

private:
    const T_SList<T_ID>& m_zeilen;
    T_JobResult m_ergebnis;
};
using T_Pac_View_ALU_VerglTabDatenAendern = T_ALU_RecordView<T_ALU_VerglTabAenderungModel>;
using T_Pac_Ctrl_ALU_VerglTabDatenAendern = T_ALU_RecordCtrl<T_ALU_VerglTabAenderungModel>;

#pragma once
#include "module/profiles/dimensions/ProfileMasseBasis.h"
#include "platform/kit/Gehalten.h"

class T_ALU_ProfilMasseAsymCtrl;

// The twins of main profiles and assemblies: inner and outer rebate code by chooser, the usage
// variant of mullions, transoms and inserts by the variant dialog with its picture, and the
// door-hinge and sash overlap dimensions shown for the usages that have them.
class T_ALU_ProfilMasseAsymView : public T_ALU_ProfilMasseView {
    PX_CLASS(T_ALU_ProfilMasseAsymView)
public:
    // The small ids of the widgets the twins share.
    struct Ids {
        int falzkzInn, falzkzAus;
        int verwendung, verwendungLabel, verwendungBild;
        int tuerbandLabel1, tuerbandLabel2, tuerbandInn, tuerbandAus;
        int versatzLabel1, versatzLabel2, versatzInn, versatzAus;
        int aufdeckLabel, aufdeck;
    };
    T_ALU_ProfilMasseAsymView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, const Ids& ids);

    const Ids& GetIds() const { return m_ids; }
    bool IstKaempfer() const { return m_profil && (m_profil->GetPfosten() == 1 || m_profil->GetRiegel() == 1); }
    bool IstEinleger() const { return m_profil && (m_profil->IsHauptprofilEinleger() || m_profil->IsHauptprofilKonterprofile()); }
    int GetVerwendungsIndex() const { return m_verwendung; }

    // A chooser's result on a button: the page has changed.
    void SetChooseButtonText(int id, const T_LStringW& text);
    // The variant dialog's result: its row is the usage index + 1. Row 0 (no row chosen) names no
    // variant and changes nothing.
    void SetChooseButtonVerwendung(const T_LStringW& text, int zeile);
    // The picture of a usage index in the list that fits the profile; outside it, none.
    void SetzeBildVerwendung(int index);

protected:
    // The door-hinge and sash overlap dimensions with their labels: shown only, for the usages
    // that have them; their pictures from offset ersterBild on.
    std::vector<T_ALU_MassZeile> AsymZeilen(int ersterBild) const;
    // The usage names (texts) and pictures of both lists, once the resources are read.
    void InitVerwendungen();
    // The focus watch and the rebate-code and usage buttons, answered by the twin's controller.
    void HoereAsymKnoepfe(T_ALU_ProfilMasseAsymCtrl* ctrl);
    // The profile's messages: a reload, a kind change or the tab's own message marks the page due
    // (redrawn at once when the profile model sent it); a new picture is shown.
    void FolgeProfil(T_Observable* source, IMvcMsg* msg);
    // Fills the usage variant and the rebate codes.
    void ZeigeAsymFelder();
    // Writes usage index and rebate codes back; a button or variant the user did not change
    // keeps what the model holds.
    void NimmAsymFelder();
    void ZeigeKnopf(int id, const T_LStringW& text);
    // The short name on a button, empty for the no-entry text.
    T_LStringW KnopfKurzbez(int id) const;
    bool KnopfGeaendert(int id) const;

    Ids m_ids;
    int m_verwendung = 0;
    bool m_verwendungGewaehlt = false;
    std::vector<T_LStringW> m_einlegerTexte, m_kaempferTexte;
    std::map<int, T_LStringW> m_knopfGezeigt;
    // The buttons' short names and the usage index: a choice taken back is no change.
    T_ALU_Gehalten<std::pair<std::vector<T_LStringW>, int>> m_gewaehlt{*this, [this] {
        std::pair<std::vector<T_LStringW>, int> held{{}, m_verwendung};
        for (const auto& [id, text] : m_knopfGezeigt)
            if (T_Widget* b = Element(id)) held.first.push_back(b->GetText());
        return held;
    }};
};

class T_ALU_ProfilMasseAsymCtrl : public T_ALU_ProfilMasseCtrl {
    PX_CLASS(T_ALU_ProfilMasseAsymCtrl)
public:
    T_ALU_ProfilMasseAsymCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_ALU_ProfilMasseAsymView* view,
                              T_Pac_Basis* pac)
        : T_ALU_ProfilMasseCtrl(uc, model, view, pac), m_asymView(view) {}
    // 1202, 1206, 1207 claimed, 50040 to 50043 handed on, 50450 the report, 1212 save as.
    void DispatchCommand(int id, bool& handled, bool flag) override;
    // Equal rebate codes for symmetric mullions and transoms (usage 0 or 4) and for muntins.
    PX_HOOKS(ValidateData, RejectData)
    void OnButtonSelectFalzkz(T_Event& e);
    void OnButtonSelectVerwendung(T_Event& e);
    virtual bool OnCmd_GenerateReport(bool& flag) { flag = true; return true; }
protected:
    // Runs the split-bar chooser of a list kind; true with the chosen row's short name and key.
    bool Waehle(const T_LStringW& dialogKey, int listenart, T_LStringW& kurzbez, T_ID& id);
    T_ALU_ProfilMasseAsymView* m_asymView;
};

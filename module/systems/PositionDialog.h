#pragma once
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/kit/Agent.h"
#include "platform/kit/VariantenSeite.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Widgets.h"
#include <optional>
#include <type_traits>
#include <vector>

// What the dialogs of one position or row of a system with variants share (an outer-frame edge,
// mullion or transom and doubling; a sash or frame-insert position and an insert): the profile
// button with the profile's description and width, the corner connections on their buttons, the
// first focus on the profile button. A dialog names its widgets.
struct T_ALU_ProfilFelder {
    int profil, bezeichnung, breite;
    int lu = 0, ro = 0;  // the connection buttons; 0: none
};

class T_ALU_ProfilDialogView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ProfilDialogView)
public:
    T_ALU_ProfilDialogView(T_Pac_Basis* pac, T_ALU_SystemModelBasis* model, T_WidgetContainer* base, T_ALU_ProfilFelder felder)
        : T_ALU_ViewBasis(pac, model, base), m_system(model), m_felder(felder) {}
    void SetFocusOnPacWidget() override;
    const T_ID& GibProfilID() const { return m_profil; }
    // The chosen profile shown and held.
    void SetzeProfil(const T_LStringW& kurzbez, const T_LStringW& bez, const T_ID& id);
    void SetzeTextChooseButtonEvkvbLU(const T_LStringW& text) { SetzeKnopf(m_felder.lu, text); }
    void SetzeTextChooseButtonEvkvbRO(const T_LStringW& text) { SetzeKnopf(m_felder.ro, text); }
    // What the connection buttons show.
    T_LStringW LU() const { return KnopfText(m_felder.lu); }
    T_LStringW RO() const { return KnopfText(m_felder.ro); }

protected:
    // The stored profile shown and held (a dialog's first fill).
    void ZeigeProfil(const T_ID& id);
    // A profile on other widgets of the dialog (a compound sash's outer profile).
    void ZeigeProfil(int idKurz, int idBez, int idBreite, const T_LStringW& kurz, const T_LStringW& bez, const T_ID& id);
    T_LStringW KnopfText(int id) const;
    void SetzeKnopf(int id, const T_LStringW& text);
    // A position's list of rows (doublings, inserts), multi-select, with the panel's buttons and
    // the menu of the row commands (new 1947, edit 1941, delete 1942, duplicate 1948, up 1949,
    // down 1950).
    void RichteZeilenlisteEin(T_ListView* l);
    bool m_ersteFuellung = true;
    T_ID m_profil;

private:
    T_ALU_SystemModelBasis* m_system;
    T_ALU_ProfilFelder m_felder;
};

// Such a dialog's view on the model of its kind, which it keeps.
template <class Model> class T_ALU_ProfilDialogViewOf : public T_ALU_ProfilDialogView {
public:
    using M = Model;
    T_ALU_ProfilDialogViewOf(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, T_ALU_ProfilFelder felder)
        : T_ALU_ProfilDialogView(pac, model, base, felder), m_modell(model) {}

protected:
    M* m_modell;
};

// A position's dialog with its list of rows (doublings, inserts: the panel's list 7), whose
// selection the row commands work on.
template <class Model> class T_ALU_ZeilenDialogView : public T_ALU_ProfilDialogViewOf<Model> {
public:
    enum { ID_LISTE = 7 };
    using T_ALU_ProfilDialogViewOf<Model>::T_ALU_ProfilDialogViewOf;
    bool GibIndexFuerSelektItem(int& index) const { return ALU_VariantenSeite::Einzeln(Liste(), index); }
    std::vector<int> GibSelektItemListe() const { return ALU_VariantenSeite::Auswahl(Liste()); }
    void SelektNeuesItem() { ALU_VariantenSeite::Letzte(Liste()); }
    void SetzeSelektItem(int index) { ALU_VariantenSeite::Waehle(Liste(), index); }

protected:
    T_ListView* Liste() const { return this->template Get<T_ListView>(ID_LISTE); }
};

namespace ALU_ProfilDialog {
// The profile chooser (split-bar list by filter code) on a system and its series. The no-entry row
// gives an empty key. id holds on entry the profile held, on which the chooser opens (none held:
// the no-entry row); false when cancelled or when the profile held came back, which changes
// nothing.
bool WaehleProfil(T_Pac_Basis* parent, int filter, const T_ID& system, const T_ID& serie, T_LStringW& kurzbez, T_LStringW& bez, T_ID& id);
// A position without a profile is refused with a message; true when it has one.
bool HatProfil(const T_ID& profil);
void KeinProfil(const wchar_t* caption);
// A position's list of rows (doublings, inserts): its columns and one row (profile, width, unit,
// description, connections, active) carrying its index.
std::vector<T_ListView::Column> ZeilenSpalten();
T_ListItem Zeile(T_ALU_SystemModelBasis& m, const T_ID& profil, const T_LStringW& lu, const T_LStringW& ro, bool aktiv, int index);
// The source system of a take-over among the active series' systems of a list kind (4 outer
// frames, 5 sash-type systems of one kind), with the dialog's title key; false when cancelled.
bool WaehleQuellsystem(T_Pac_Basis* parent, int listentyp, std::optional<int> kennung, const wchar_t* titel, T_LStringW& kurzbez);
}  // namespace ALU_ProfilDialog

// The controller of such a dialog (V: its view): the dialog works on the variant in memory, so
// neither cancel nor a refresh reads the model again; confirming wants a profile, then takes the
// dialog's values (a view that can refuse them answers false). The connection buttons take what
// the kind's corner-connection chooser gives.
template <class M, class Uc, class V> class T_ALU_ProfilDialogCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    T_ALU_ProfilDialogCtrl(Uc* uc, M* m, V* v, T_Pac_Basis* pac) : T_ALU_Ctrl<M, Uc>(uc, m, v, pac), m_sicht(v) {}
    bool ValidateData() override { return !this->IsInValid() && ALU_ProfilDialog::HatProfil(m_sicht->GibProfilID()); }
    bool SaveData() override {
        if (this->IsInValid()) return false;
        if constexpr (std::is_void_v<decltype(m_sicht->UpdateCheckModelData())>) {
            m_sicht->UpdateCheckModelData();
            return true;
        } else {
            return m_sicht->UpdateCheckModelData();
        }
    }
    bool RejectData() override { return !this->IsInValid(); }
    bool RefreshData() override { return !this->IsInValid(); }
    virtual bool HoleEckverbindung(T_LStringW& code) {
        (void)code;
        return false;
    }
    // code holds what the button shows: the chooser opens on it.
    void OnButtonSelectEckvbLU() {
        T_LStringW code = m_sicht->LU();
        if (HoleEckverbindung(code)) m_sicht->SetzeTextChooseButtonEvkvbLU(code);
    }
    void OnButtonSelectEckvbRO() {
        T_LStringW code = m_sicht->RO();
        if (HoleEckverbindung(code)) m_sicht->SetzeTextChooseButtonEvkvbRO(code);
    }

protected:
    V* m_sicht;
};

#pragma once
#include "platform/business/choosers/Hersteller.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/kit/Agent.h"
#include "platform/kit/ChildList.h"
#include "platform/kit/RecordDialog.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/PicturePicker.h"

class T_Pac_View_ALU_Hersteller_bearbeiten;
class T_Pac_View_ALU_Bestelltabelle;

// The manufacturer's fields, for the page and the creation dialog (their panels number them apart).
std::vector<T_Binding<T_Pac_Model_ALU_Hersteller>> ALU_HerstellerFelder(bool anlegen, int kurz, int bez, int translation, int bild);

// ---- creating a manufacturer (a record dialog on a private manufacturer model)

// Names the creation panel's ids.
class T_Pac_View_ALU_Hersteller_anlegen : public T_ALU_RecordView<T_Pac_Model_ALU_Hersteller> {
    PX_CLASS(T_Pac_View_ALU_Hersteller_anlegen)
public:
    enum { ID_BEZEICHNUNG = 3, ID_KURZBEZ = 4, ID_BILD = 6, ID_TRANSLATION = 8 };
    using T_ALU_RecordView::T_ALU_RecordView;
};
using T_Pac_Ctrl_ALU_Hersteller_anlegen = T_ALU_RecordCtrl<T_Pac_Model_ALU_Hersteller>;

class T_Pac_ALU_Hersteller_anlegen
    : public T_ALU_RecordDialog<T_Uc_ALU_Hersteller, T_Pac_Model_ALU_Hersteller, T_Pac_View_ALU_Hersteller_anlegen> {
    PX_CLASS(T_Pac_ALU_Hersteller_anlegen)
public:
    T_Pac_ALU_Hersteller_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    // The short name of the manufacturer just created.
    T_LStringW GibNeuenHersteller() const { return m_modell ? m_modell->GetKurzBez() : T_LStringW(); }
};

// ---- editing a manufacturer (the right-hand page 3250, on the shared manufacturer model)

class T_Pac_Ctrl_ALU_Hersteller_bearbeiten;
class T_Pac_ALU_Hersteller_bearbeiten
    : public T_ALU_Agent<T_Uc_ALU_Hersteller, T_Pac_View_ALU_Hersteller_bearbeiten, T_Pac_Ctrl_ALU_Hersteller_bearbeiten, ALU_Agent::Menue> {
    PX_CLASS(T_Pac_ALU_Hersteller_bearbeiten)
public:
    T_Pac_ALU_Hersteller_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);
    T_Pac_Model_ALU_Hersteller* GetModel() const { return Modell(); }
};

class T_Pac_View_ALU_Hersteller_bearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Hersteller_bearbeiten)
public:
    enum {
        ID_BEZEICHNUNG = 4, ID_KURZBEZ = 5, ID_BILD = 7, ID_TRANSLATION = 9, ID_VERSION = 10, ID_VERSION_LABEL = 11,
        ID_LOESCHEN = 14, ID_BEARBEITEN = 15, ID_NEU = 16, ID_LISTE = 17,
        CMD_NEU = 1206, CMD_LOESCHEN = 1207, CMD_BEARBEITEN = 1210, CMD_EXKLUSIV = 1214
    };
    T_Pac_View_ALU_Hersteller_bearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base);
    bool Create() override;
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    PX_HOOKS(CreateContextMenu, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget, Update)

    // The manufacturer's order-number tables as stored (new, edit, delete, the double click and
    // the context menu; the selection follows its table).
    T_ALU_ChildList<T_Velmar_Bestellnummer>& Bestelltabellen() { return m_tabellen; }
    void ListeBestellInfo_Fuellen() { m_tabellen.Fill(); }
    // The key of the selected table; true only when exactly one table is selected.
    bool GibKIDForSelektItem(T_ID& id) const {
        id = m_tabellen.EinzelIndex() >= 0 ? m_tabellen.SelectedKey() : T_ID();
        return id.IsValid();
    }
    static T_LStringW GetAusftabellen(int ausftabelle);
    const T_LStringW& GetHersteller() const { return m_hersteller; }
    T_ListView* GetListView() const { return m_liste; }
    bool IsInValid() const { return !m_herstellerModel || !GetCtrl(); }
private:
    T_ALU_ChildListArt<T_Velmar_Bestellnummer> TabellenArt();
    // The table dialog on the shared model: a new table, or the row's; true when it was saved.
    bool StarteBestelltabelle(T_ALU_Element<T_Velmar_Bestellnummer>& tabelle, T_ALU_RowArt art);
    T_Pac_Model_ALU_Hersteller* m_herstellerModel;
    T_LStringW m_hersteller;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_Hersteller>> m_bind;
    T_ALU_ReadRows<T_Velmar_Bestellnummer> m_tabellenZeilen;
    T_ALU_ChildList<T_Velmar_Bestellnummer> m_tabellen;
    T_ListView* m_liste = nullptr;
};

class T_Pac_Ctrl_ALU_Hersteller_bearbeiten : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Hersteller, T_Uc_ALU_Hersteller> {
    PX_CLASS(T_Pac_Ctrl_ALU_Hersteller_bearbeiten)
public:
    T_Pac_Ctrl_ALU_Hersteller_bearbeiten(T_Uc_ALU_Hersteller* uc, T_Pac_Model_ALU_Hersteller* model,
                                         T_Pac_View_ALU_Hersteller_bearbeiten* view, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, model, view, pac), m_herstellerModel(model), m_viewH(view) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool ValidateData() override { return !IsInValid(); }
    bool SaveData() override;
    void Neue_BestellInfo() { m_viewH->Bestelltabellen().Neu(); }
    void BestellInfo_Bearbeiten() { m_viewH->Bestelltabellen().Bearbeiten(); }
    void BestellInfo_Loeschen() { m_viewH->Bestelltabellen().Loeschen(); }
private:
    T_Pac_Model_ALU_Hersteller* m_herstellerModel;
    T_Pac_View_ALU_Hersteller_bearbeiten* m_viewH;
};

// ---- one order-number table of the manufacturer (a modal dialog on the shared model)

// A dialog of the manufacturer editor on the shared manufacturer model.
template <class View, class Ctrl> class T_ALU_HerstellerDialog : public T_ALU_Agent<T_Uc_ALU_Hersteller, View, Ctrl, ALU_Agent::Menue | ALU_Agent::StopLeer> {
public:
    template <class... A>
    T_ALU_HerstellerDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, A&&... extra) : T_ALU_HerstellerDialog::T_ALU_Agent(runMode, parent) {
        this->Installiere(std::forward<A>(extra)...);
    }
};

class T_Pac_View_ALU_Bestelltabelle;
class T_Pac_Ctrl_ALU_Bestelltabelle;
class T_Pac_ALU_Bestelltabelle : public T_ALU_HerstellerDialog<T_Pac_View_ALU_Bestelltabelle, T_Pac_Ctrl_ALU_Bestelltabelle> {
    PX_CLASS(T_Pac_ALU_Bestelltabelle)
public:
    using T_ALU_HerstellerDialog::T_ALU_HerstellerDialog;
};

class T_Pac_View_ALU_Bestelltabelle : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Bestelltabelle)
public:
    enum {
        ID_LOESCHEN = 3, ID_BEARBEITEN = 4, ID_NEU = 5, ID_LISTE = 6, ID_BEZEICHNUNG = 8, ID_RUNTER = 9, ID_HOCH = 10,
        ID_AUSFTABELLE = 11,
        CMD_HOCH = 1203, CMD_RUNTER = 1204, CMD_NEU = 1206, CMD_LOESCHEN = 1207, CMD_BEARBEITEN = 1210
    };
    T_Pac_View_ALU_Bestelltabelle(T_Pac_Basis* pac, T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base);
    PX_HOOKS(Create, CreateMenuAndToolBar, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, UpdateCommand, SetFocusOnPacWidget, LoadUserData, SaveUserData, Update)

    void ListeFuellen();
    // The index of the selected row; -1 unless exactly one row is selected.
    int GibIndexForSelektItem() const;
    T_ListView* GetListView() const { return m_liste; }
    T_ALU_ChildList<T_BestellSegment>& Segmente() { return m_segmente; }
    bool IsInValid() const { return !m_herstellerModel || !GetCtrl(); }
private:
    // The segment dialog on one row of the table's segments; true when confirmed.
    bool StarteSegment(T_ALU_Element<T_BestellSegment>& segment);
    // The kind chosen goes into the model at once: the segment dialog offers its marks.
    void OnChangeComboAusftab(T_Event& e);
    T_Pac_Model_ALU_Hersteller* m_herstellerModel;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_Hersteller>> m_bind;
    T_ALU_ChildList<T_BestellSegment> m_segmente;
    T_ListView* m_liste = nullptr;
    bool m_loaded = false;
};

class T_Pac_Ctrl_ALU_Bestelltabelle : public T_ALU_Ctrl<T_Pac_Model_ALU_Hersteller, T_Uc_ALU_Hersteller> {
    PX_CLASS(T_Pac_Ctrl_ALU_Bestelltabelle)
public:
    T_Pac_Ctrl_ALU_Bestelltabelle(T_Uc_ALU_Hersteller* uc, T_Pac_Model_ALU_Hersteller* model, T_Pac_View_ALU_Bestelltabelle* view,
                                  T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, model, view, pac), m_herstellerModel(model), m_viewB(view) {}
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, ValidateData, SaveData)
    bool RefreshData() override { return !IsInValid(); }
    // A cancelled dialog leaves the shared model's table as it was opened.
    bool RejectData() override;

    void Neues_BestellSegment() { m_viewB->Segmente().Neu(); }
    void BestellSegment_Bearbeiten() { m_viewB->Segmente().Bearbeiten(); }
    void BestellSegment_Loeschen() { m_viewB->Segmente().Loeschen(); }
    void BestellSegment_MoveElement(bool up) { m_viewB->Segmente().Bewegen(up ? -1 : 1); }
private:
    T_Pac_Model_ALU_Hersteller* m_herstellerModel;
    T_Pac_View_ALU_Bestelltabelle* m_viewB;
};

// ---- one segment of the order-number table (a modal dialog over the shared model's segments)

// What the segment dialog shows and the user changes, before it goes into the table's list.
// The element is the one the table's list gives (the row of its command), else the dialog's own
// on the row the shared model names.
class T_ALU_SegmentEntwurf {
public:
    explicit T_ALU_SegmentEntwurf(T_ALU_Element<T_BestellSegment>* element = nullptr) : m_fremd(element) {}
    T_BestellSegment& Segment() { return Element().Draft(); }
    T_ALU_Element<T_BestellSegment>& Element() { return m_fremd ? *m_fremd : m_element; }
    bool HatElement() const { return m_fremd != nullptr; }
    T_ListItemList MarkenZeilen();
    T_ListItemList AusrichtungZeilen();
    int m_ausftabelle = 0;
private:
    T_ALU_Element<T_BestellSegment>* m_fremd;
    T_ALU_Element<T_BestellSegment> m_element;
};

class T_Pac_View_ALU_BestellSegment;
class T_Pac_Ctrl_ALU_BestellSegment;
class T_Pac_ALU_BestellSegment : public T_ALU_HerstellerDialog<T_Pac_View_ALU_BestellSegment, T_Pac_Ctrl_ALU_BestellSegment> {
    PX_CLASS(T_Pac_ALU_BestellSegment)
public:
    using T_ALU_HerstellerDialog::T_ALU_HerstellerDialog;
};

class T_Pac_View_ALU_BestellSegment : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BestellSegment)
public:
    enum { ID_LAENGE = 7, ID_HINTERGRUNDTEXT = 8, ID_VON = 9, ID_BIS = 10, ID_AUSRICHTUNG = 11, ID_MARKE = 12 };
    T_Pac_View_ALU_BestellSegment(T_Pac_Basis* pac, T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base,
                                  T_ALU_Element<T_BestellSegment>* element = nullptr);
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData, Update)
    T_ALU_SegmentEntwurf& Entwurf() { return m_entwurf; }
    bool IsInValid() const { return !m_herstellerModel || !GetCtrl(); }
private:
    T_Pac_Model_ALU_Hersteller* m_herstellerModel;
    T_ALU_SegmentEntwurf m_entwurf;
    std::unique_ptr<T_PageBindings<T_ALU_SegmentEntwurf>> m_bind;
};

class T_Pac_Ctrl_ALU_BestellSegment : public T_ALU_Ctrl<T_Pac_Model_ALU_Hersteller, T_Uc_ALU_Hersteller> {
    PX_CLASS(T_Pac_Ctrl_ALU_BestellSegment)
public:
    T_Pac_Ctrl_ALU_BestellSegment(T_Uc_ALU_Hersteller* uc, T_Pac_Model_ALU_Hersteller* model, T_Pac_View_ALU_BestellSegment* view,
                                  T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, model, view, pac), m_herstellerModel(model), m_viewS(view) {}
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(ValidateData, SaveData)
    bool RefreshData() override { return !IsInValid(); }
    bool RejectData() override { return !IsInValid(); }
private:
    // What the check reads: the mark, from and to, and the table's length with this segment.
    T_Pac_Model_ALU_Hersteller* m_herstellerModel;
    T_Pac_View_ALU_BestellSegment* m_viewS;
};

#pragma once
#include <optional>
#include "platform/business/formulas/Formulas.h"
#include "platform/framework/GridView.h"
#include "platform/runtime/Containers.h"
#include "platform/widgets/GridStyles.h"
#include "platform/settings/UserSettings.h"

// One template of the formula chooser: the formula text and the key of its sketch.
struct T_ALU_FormelVorlage {
    T_LStringW formel;
    T_LStringW skizze;
};

namespace ALU_FormelVorlagen {
// The context (1 to 20) of a formula kind (0 main profile, 1 glazing bead, 2 seal, 3 the fourth
// kind) and a connection index; 0 when the pair has no templates.
int Kontext(int formelArt, int verbindung);
// The rows the chooser offers, the no-entry row first. The "LM+EPhalbe" rows of contexts 3 to 6
// are left out with the exclusion flag; "BL" is offered only for a meeting-stile indicator of 1.
std::vector<T_ALU_FormelVorlage> Zeilen(int kontext, int stulp, bool ausschluss);
}  // namespace ALU_FormelVorlagen

// The formula chooser: the templates that fit one connection, each a formula text with its
// sketch; the chosen text goes back to the caller (GetFormel), empty for the no-entry row.
class T_Pac_ALU_FormelAuswaehlen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_FormelAuswaehlen)
public:
    T_Pac_ALU_FormelAuswaehlen(T_PacRunMode* runMode, T_Pac_Basis* parent, int verbindung, int formelArt, int stulp,
                               bool ausschluss);
    ~T_Pac_ALU_FormelAuswaehlen() override;
    T_LStringW GetFormel() const { return m_model ? m_model->GetFormel() : T_LStringW(); }
    // Before Start: the formula the caller shows, which the list opens on (empty: the no-entry
    // row); one no template has opens on no row and, confirmed so, is given back as it was.
    void SetGehalten(const T_LStringW& formel);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool Stop() override { return true; }
private:
    T_Uc_ALU_FormelnAuswaehlen* m_uc = nullptr;
    T_Pac_Model_ALU_FormelnAuswaehlen* m_model = nullptr;
    class T_Pac_View_ALU_FormelAuswaehlen* m_sicht = nullptr;
};

// The chooser's columns: the formula text shown only, the sketch a picture.
class T_FormelAuswahlenCellStyles : public T_CellStyles {
public:
    T_FormelAuswahlenCellStyles() : T_CellStyles(3) {
        T_GridWidget::CellStyle text;
        text.widgetStyle = T_GridWidget::STYLE_TEXT;
        SetColStyle(1, text);
        SetColStyle(2, CreateDefaultColStylePicture());
    }
};

// A template's cell: its row and the formula column.
struct T_FormelAuswaehlerPos : T_GridPos {
    explicit T_FormelAuswaehlerPos(int r = 0) : T_GridPos{r, 1} {}
};

class T_Pac_View_ALU_FormelAuswaehlen : public T_GridView_Basis {
    PX_CLASS(T_Pac_View_ALU_FormelAuswaehlen)
public:
    enum { ID_GRID = 1, COL_FORMEL = 1, COL_SKIZZE = 2 };
    T_Pac_View_ALU_FormelAuswaehlen(T_Pac_Basis* pac, T_Pac_Model_ALU_FormelnAuswaehlen* model, T_WidgetContainer* base,
                                    int verbindung, int formelArt, int stulp, bool ausschluss);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData)
    int GetColIdxLast() const override { return COL_SKIZZE; }
    int Anzahl() const { return m_gefuellt; }
    bool IsEmpty() const { return m_gefuellt < 1; }
    int GetKontext() const { return m_kontext; }
    T_GridWidget* GetGrid() const { return GetGridWidget(ID_GRID); }
    // The selected rows; false when there is none.
    bool GetCurSelected(T_Int32_Array& rows) const;
    // The first selected template and the last one; false when there is none.
    bool GetCurPos(T_FormelAuswaehlerPos& pos) const;
    bool GetEndPos(T_FormelAuswaehlerPos& pos) const;
    // The position before the first template.
    static void ResetPos(T_FormelAuswaehlerPos& pos) { pos = T_FormelAuswaehlerPos(0); }
    const T_FormelAuswahlenCellStyles& GetStyles() const { return m_styles; }
    void SetGehalten(const T_LStringW& formel) { m_gehalten = formel; }
private:
    // The grid's header row and columns.
    bool InitGrid();
    // The context of kind and connection, then the template rows it offers.
    void ListeInitialisieren();
    std::vector<T_ALU_FormelVorlage> ListeParameterInit() const;
    void SetSkizze(int row, const T_LStringW& key);
    void SetFormelFuerRueckgabe(const T_LStringW& ergebnis);
    void OnEventCanBeginEditing(T_Event& e);
    void OnEventItemDblClicked(T_Event& e);
    void OnEventCanDeleteCell(T_Event& e);
    void OnEventCanStartSel(T_Event& e);
    void OnItemActivate(T_Event& e);
    T_LStringW LayoutKey() const;
    T_Pac_Model_ALU_FormelnAuswaehlen* m_auswahlModel;
    int m_formelArt, m_verbindung, m_stulp;
    bool m_ausschluss;
    int m_kontext = 0;
    int m_gefuellt = 0;
    std::optional<T_LStringW> m_gehalten;
    T_FormelAuswahlenCellStyles m_styles;
};

class T_Pac_Ctrl_ALU_FormelAuswaehlen : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_FormelAuswaehlen)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    bool IsInValid() const { return !m_uc || !m_view; }
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }
};

/*
 * Builds a formula editor from a model, a view and a controller. The view fills its lists from the
 * formula object, and a double click on an element, operator or function appends it to the text.
 * Refresh brings the model's text into the field and UpdateModelData takes it back. ValidateData
 * checks the text held in the model, not the field, so UpdateModelData has to run before it for
 * the latest input to count.
 */
#include "platform/framework/FormelEdit.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"

T_Pac_Model_FormelEdit::T_Pac_Model_FormelEdit(T_Uc_Basis* uc, bool)
    : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr), m_dezimaltrenner(LanguageDecimalSeparator()) {}

T_LStringW T_Pac_Model_FormelEdit::GetNewFormelInOneLine() const {
    // Works on a copy, so the model keeps the line breaks the user typed.
    T_LStringW line = m_newFormel;
    for (wchar_t& c : line)
        if (c == L'\n' || c == L'\r' || c == L'\t') c = L' ';
    return line.Trimmed();
}

// More than a check: on success the formula object already holds the new text, on failure it keeps
// the old one. Without a formula object there is nothing to check and the result is true.
bool T_Pac_Model_FormelEdit::PruefeFormel(T_Error& err) {
    if (!m_formel) return true;
    return m_formel->SetFormelByTranslation(GetNewFormelInOneLine(), m_dezimaltrenner, err);
}

T_Pac_FormelEdit::T_Pac_FormelEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_FormelEdit* model)
    : T_Pac_Basis(runMode, parent) {
    if (!model) return;
    auto* view = new T_Pac_View_FormelEdit(this, model, GetBaseWidgetForMyView(this));
    // When the installation fails, both halves are dropped, so neither is left without the other.
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_FormelEdit(model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_FormelEdit::~T_Pac_FormelEdit() { T_Pac_Basis::Stop(); }

T_Pac_View_FormelEdit::T_Pac_View_FormelEdit(T_Pac_Basis* pac, T_Pac_Model_FormelEdit* model, T_WidgetContainer* base)
    : T_View_Basis(pac, model, base), m_editModel(model) {}

bool T_Pac_View_FormelEdit::Create() {
    if (!m_base || !LoadPanel(L"TAF_FORMELEDIT")) return false;
    m_formel = Get<T_Edit>(ID_FORMEL);
    m_elemente = Get<T_TreeView>(ID_ELEMENTE);
    m_operatoren = Get<T_ListView>(ID_OPERATOREN);
    m_funktionen = Get<T_ListView>(ID_FUNKTIONEN);
    // All four widgets must be there; the other methods use them without testing for null.
    return m_formel && m_elemente && m_operatoren && m_funktionen;
}

void T_Pac_View_FormelEdit::InitEnumData() {
    auto text = [](const wchar_t* key) { return TGetResource().GetText(key); };
    m_operatoren->SetColumns({{text(L"TAF_OPERATOR"), 60}, {text(L"TAF_BESCHREIBUNG"), 200}});
    m_funktionen->SetColumns({{text(L"TAF_FUNKTION"), 80}, {text(L"TAF_BESCHREIBUNG"), 200}});
    IFormel* formel = m_editModel->GetFormel();
    if (!formel) return;
    T_TreeList tree;
    // The old tree is cleared only after the new one was filled. TakeRoots hands over ownership,
    // so each root is expanded before it moves into the widget.
    if (formel->FillElementTree(tree)) {
        m_elemente->Clear();
        for (auto& root : tree.TakeRoots()) {
            root->SetExpanded(true);
            m_elemente->AddRoot(std::move(root));
        }
    }
    auto fill = [](T_ListView* list, const T_String_Array& a, const T_String_Array& b) {
        T_ListItemList rows;
        // Rows follow the first array; a missing description gives an empty second column.
        for (size_t i = 0; i < a.size(); ++i) rows.push_back(T_ListItem({a[i], i < b.size() ? b[i] : T_LStringW()}));
        list->SetRows(std::move(rows));
    };
    T_String_Array symbols, texts;
    if (formel->GetOperatorList(symbols, texts)) fill(m_operatoren, symbols, texts);
    if (formel->GetFunctionList(symbols, texts)) fill(m_funktionen, symbols, texts);
}

void T_Pac_View_FormelEdit::RegisterEvents() {
    Listen(m_elemente, EVT_NOTIFY, EV_DBLCLICKED, [this](T_Event& e) {
        auto* item = static_cast<T_TreeItem*>(e.item);
        // A node without element data, such as one that only groups others, inserts nothing, but
        // the event still counts as processed.
        if (auto* data = item ? dynamic_cast<T_FormelElementData*>(item->GetData()) : nullptr) Einfuegen(data->name);
        e.SetProcessed();
    });
    Listen(m_operatoren, EVT_NOTIFY, EV_DBLCLICKED, [this](T_Event& e) {
        // The row is tested first, because a double click may carry an index outside the list.
        if (e.row >= 0 && e.row < m_operatoren->GetRowCount()) Einfuegen(m_operatoren->GetRow(e.row).GetColumnText(0));
        e.SetProcessed();
    });
    Listen(m_funktionen, EVT_NOTIFY, EV_DBLCLICKED, [this](T_Event& e) {
        // The opening bracket comes along, so SQRT inserts "SQRT("; the arguments and closing
        // bracket are left to the user.
        if (e.row >= 0 && e.row < m_funktionen->GetRowCount()) Einfuegen(m_funktionen->GetRow(e.row).GetColumnText(0) + L"(");
        e.SetProcessed();
    });
}

// Appends at the end of the text, wherever the cursor stands, and does nothing while the field
// takes no input.
void T_Pac_View_FormelEdit::Einfuegen(const T_LStringW& element) {
    if (!m_formel->AcceptsInput()) return;
    m_text.Aendere([&] { m_formel->SetText(m_formel->GetText() + element); });
}

void T_Pac_View_FormelEdit::Refresh() {
    m_formel->SetText(m_editModel->GetNewFormel());
    m_text.Gelesen();
}

void T_Pac_View_FormelEdit::UpdateModelData() { m_editModel->SetNewFormel(m_formel->GetText()); }

void T_Pac_View_FormelEdit::SetFocusOnPacWidget() { m_formel->SetFocus(); }

void T_Pac_View_FormelEdit::LoadUserData() {
    auto* w = dynamic_cast<T_DialogWindow*>(m_base);
    T_Archive a;
    int32_t width = 0, height = 0;
    if (!w || !TGetSettings().GetUserSettings().ReadArchive(m_editModel->GetModulname(), L"DLG_" + m_editModel->GetConfigname(), a))
        return;
    // Both numbers must be read before either is applied, so a short archive leaves the window
    // size unchanged.
    if (a.ReadInt32(width) && a.ReadInt32(height)) {
        w->geometryWidth = width;
        w->geometryHeight = height;
    }
}

void T_Pac_View_FormelEdit::SaveUserData() {
    auto* w = dynamic_cast<T_DialogWindow*>(m_base);
    // Without a configuration name nothing is saved. The key and the order, width before height,
    // must match LoadUserData.
    if (!w || m_editModel->GetConfigname().empty()) return;
    T_Archive a;
    a.WriteInt32(w->geometryWidth);
    a.WriteInt32(w->geometryHeight);
    TGetSettings().GetUserSettings().WriteArchive(m_editModel->GetModulname(), L"DLG_" + m_editModel->GetConfigname(), a);
}

bool T_Pac_Ctrl_FormelEdit::ValidateData() {
    T_Error err;
    // The errors are shown here, and false tells the caller that the text was refused.
    if (m_editModel->PruefeFormel(err)) return true;
    ShowErrors(err, L"TAF_FORMELEDITOR");
    return false;
}

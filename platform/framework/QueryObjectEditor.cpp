/*
 * Lets the user create or change one condition entry in a modal dialog. The entry editor's methods
 * all end in Dialog, which hands a copy of the entry to the component; its view and controller
 * share that copy by reference. Refresh fills the widgets from it, UpdateModelData writes them
 * back, and ValidateData judges the entry itself, so it sees input only after UpdateModelData has
 * run. The kind of entry is fixed before the dialog opens and decides which widgets exist.
 */
#include "platform/framework/QueryObjectEditor.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// The dialog on a copy; the copy goes back only when confirmed.
bool Dialog(const T_LStringW& key, T_QueryObjectEntryBase& entry, const T_FieldContainerDef& def, T_Pac_Basis* parent) {
    // UpdateModelData writes straight into the entry it was given, so without the copy a cancelled
    // dialog could leave its input behind. It is declared outside the block because the dialog
    // refers to it until it is destroyed.
    T_QueryObjectEntryBase copy = entry;
    bool ok = false;
    {
        T_Pac_QueryObjectEntry dlg(new T_PacRunAsDlg(key, key), parent, copy, def);
        ok = dlg.Start();
    }
    if (ok) entry = copy;
    return ok;
}

bool Neu(const T_LStringW& key, T_QueryObject& qo, const T_FieldContainerDef& def, T_Pac_Basis* parent, T_QueryObjectEntryBase::Art art) {
    // FromBlob refuses a tree with more than kMaxEntries entries, so a full one takes no more: at
    // 200 entries the dialog does not even open.
    if (qo.GetEntryCount() >= T_QueryObject::kMaxEntries) return false;
    T_QueryObjectEntryBase e;
    e.art = art;
    // The first field is preselected; with an empty definition the name stays empty and
    // ValidateData will not accept the entry. The operator starts at index 0, "=".
    if (!def.Felder().empty() && art != T_QueryObjectEntryBase::Term) e.feld = def.Felder().front().name;
    if (art == T_QueryObjectEntryBase::FeldZuFeld && !def.Felder().empty()) e.feld2 = def.Felder().front().name;
    if (!Dialog(key, e, def, parent)) return false;
    // Appended only after confirmation, so a cancelled dialog leaves the tree as it was.
    qo.Append(std::move(e));
    return true;
}
}  // namespace

bool T_QueryObjectEntryEditor::NewEntry(const T_LStringW&, const T_LStringW& key, T_QueryObject& qo, const T_FieldContainerDef& def,
                                        T_Pac_Basis* parent, AT_ArrayMode) {
    return Neu(key, qo, def, parent, T_QueryObjectEntryBase::Wert);
}

bool T_QueryObjectEntryEditor::NewTerm(const T_LStringW&, const T_LStringW& key, T_QueryObject& qo, const T_FieldContainerDef& def,
                                       T_Pac_Basis* parent, AT_ArrayMode) {
    return Neu(key, qo, def, parent, T_QueryObjectEntryBase::Term);
}

bool T_QueryObjectEntryEditor::NewEntryFieldToField(const T_LStringW&, const T_LStringW& key, T_QueryObject& qo,
                                                    const T_FieldContainerDef& def, T_Pac_Basis* parent, AT_ArrayMode) {
    return Neu(key, qo, def, parent, T_QueryObjectEntryBase::FeldZuFeld);
}

bool T_QueryObjectEntryEditor::EditEntry(const T_LStringW&, const T_LStringW& key, T_QueryObjectEntryBase& entry,
                                         const T_FieldContainerDef& def, T_Pac_Basis* parent, AT_ArrayMode) {
    return Dialog(key, entry, def, parent);
}

T_Pac_QueryObjectEntry::T_Pac_QueryObjectEntry(T_PacRunMode* runMode, T_Pac_Basis* parent, T_QueryObjectEntryBase& entry,
                                               const T_FieldContainerDef& def)
    : T_Pac_Basis(runMode, parent), m_model(std::make_unique<T_Model_Basis>(nullptr)) {
    // The model carries no data of its own here; what is edited is the entry, which view and
    // controller both receive by reference and which must outlive this component.
    auto* view = new T_Pac_View_QueryObjectEntry(this, m_model.get(), GetBaseWidgetForMyView(this), entry, def);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_QueryObjectEntry(m_model.get(), view, this, entry))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_QueryObjectEntry::~T_Pac_QueryObjectEntry() {
    T_Pac_Basis::Stop();
    // View and controller were given a pointer to m_model, so they are detached here, while that
    // member still exists.
    InstallViewAndCtrl(nullptr, nullptr);
}

T_Pac_View_QueryObjectEntry::T_Pac_View_QueryObjectEntry(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base,
                                                         T_QueryObjectEntryBase& entry, const T_FieldContainerDef& def)
    : T_View_Basis(pac, model, base), m_entry(entry), m_def(def) {}

bool T_Pac_View_QueryObjectEntry::Create() {
    if (!m_base) return false;
    EnableContentChangeReports(false);
    auto grid = std::make_unique<T_GridLayout>(4, 2);
    // A label takes the current row without advancing it, and the input after it advances it, so
    // both land side by side. A comparison fills rows 0 to 2, with label ids 100 to 102; a term
    // fills row 0 only.
    int row = 0;
    auto label = [&](const wchar_t* key) {
        auto* l = m_base->AddChild(std::make_unique<T_Label>(m_base, 100 + row));
        l->SetText(Text(key));
        grid->Add(l, row, 0);
    };
    auto felder = [&](int id) {
        auto* c = m_base->AddChild(std::make_unique<T_ComboBox>(m_base, id));
        // One item per field, in the definition's order: Refresh and UpdateModelData use the combo
        // box index as the index into Felder(). Skipping or sorting items here would store the
        // wrong field.
        for (const auto& f : m_def.Felder()) c->AddEntry(f.caption.empty() ? f.name : Text(f.caption));
        grid->Add(c, row++, 1);
    };
    if (m_entry.art == T_QueryObjectEntryBase::Term) {
        label(L"ALU_BEDINGUNG_TERM");
        grid->Add(m_base->AddChild(std::make_unique<T_Edit>(m_base, ID_WERT)), row++, 1);
    } else {
        label(L"ALU_BEDINGUNG_FELD");
        felder(ID_FELD);
        label(L"ALU_OPERATOR");
        auto* op = m_base->AddChild(std::make_unique<T_ComboBox>(m_base, ID_OPERATOR));
        // Here too the position is the stored value: the fourth item, "<=", is op 3.
        for (const wchar_t* s : T_QueryObjectEntryBase::kOperatoren) op->AddEntry(s);
        grid->Add(op, row++, 1);
        if (m_entry.art == T_QueryObjectEntryBase::FeldZuFeld) {
            label(L"ALU_BEDINGUNG_FELD2");
            felder(ID_FELD2);
        } else {
            label(L"ALU_WERT");
            grid->Add(m_base->AddChild(std::make_unique<T_Edit>(m_base, ID_WERT)), row++, 1);
        }
    }
    m_base->SetLayout(std::move(grid));
    return true;
}

void T_Pac_View_QueryObjectEntry::Refresh() {
    auto index = [this](const T_LStringW& name) {
        for (size_t i = 0; i < m_def.Felder().size(); ++i)
            if (m_def.Felder()[i].name == name) return static_cast<int>(i);
        // A name the definition lacks selects nothing instead of a wrong field.
        return -1;
    };
    // Which widgets exist depends on the kind of entry, so each one is looked up and skipped when
    // absent; a term has only ID_WERT.
    if (auto* c = Get<T_ComboBox>(ID_FELD)) c->SetCurrent(index(m_entry.feld));
    if (auto* c = Get<T_ComboBox>(ID_FELD2)) c->SetCurrent(index(m_entry.feld2));
    if (auto* c = Get<T_ComboBox>(ID_OPERATOR)) c->SetCurrent(m_entry.op);
    if (auto* e = Get<T_Edit>(ID_WERT)) e->SetText(m_entry.wert);
}

void T_Pac_View_QueryObjectEntry::UpdateModelData() {
    auto name = [this](T_ComboBox* c) {
        const int i = c ? c->GetCurrent() : -1;
        // No selection gives an empty name, which ValidateData then reports as missing.
        return i >= 0 && i < static_cast<int>(m_def.Felder().size()) ? m_def.Felder()[static_cast<size_t>(i)].name : T_LStringW();
    };
    if (auto* c = Get<T_ComboBox>(ID_FELD)) m_entry.feld = name(c);
    if (auto* c = Get<T_ComboBox>(ID_FELD2)) m_entry.feld2 = name(c);
    // Without a selection the operator falls back to 0, "=", so op never becomes a negative index.
    if (auto* c = Get<T_ComboBox>(ID_OPERATOR)) m_entry.op = c->GetCurrent() >= 0 ? c->GetCurrent() : 0;
    if (auto* e = Get<T_Edit>(ID_WERT)) m_entry.wert = e->GetText();
}

bool T_Pac_Ctrl_QueryObjectEntry::ValidateData() {
    const bool term = m_entry.art == T_QueryObjectEntryBase::Term;
    // A term of blanks counts as missing, while a comparison with an empty value is accepted,
    // since only its field names are required. Trimming serves the test alone; the text is kept as
    // typed.
    const bool fehlt = term ? m_entry.wert.Trimmed().empty()
                            : m_entry.feld.empty() || (m_entry.art == T_QueryObjectEntryBase::FeldZuFeld && m_entry.feld2.empty());
    if (!fehlt) return true;
    T_MessageBox(L"ALU_MSG_BEDINGUNG_UNVOLLSTAENDIG", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

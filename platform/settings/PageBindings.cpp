#include "platform/settings/PageBindings.h"
#include "platform/data/FieldLimits.h"
#include "platform/widgets/MultilanguageRTF.h"
#include "platform/widgets/PicturePicker.h"
#include "platform/widgets/UIFactory.h"
#include <cmath>
#include <cxxabi.h>
#include <limits>
#include <sstream>
#include <cstdlib>
#include <mutex>
#include <typeinfo>
#include <utility>

namespace {
double AsDouble(const T_Value& v) {
    T_Value d = ALU_ConvertValue(T_FieldType::Double, v);
    const double* p = std::get_if<double>(&d);
    return p ? *p : 0.0;
}

bool AsBool(const T_Value& v) {
    T_Value b = ALU_ConvertValue(T_FieldType::Bool, v);
    const bool* p = std::get_if<bool>(&b);
    return p && *p;
}

// The combo data a value has: its key or its number.
int64_t ComboData(const T_Value& v, bool byId) {
    if (byId) {
        T_Value id = ALU_ConvertValue(T_FieldType::Id, v);
        const T_ID* p = std::get_if<T_ID>(&id);
        return p ? p->GetValue() : 0;
    }
    T_Value n = ALU_ConvertValue(T_FieldType::Int64, v);
    const int64_t* p = std::get_if<int64_t>(&n);
    return p ? *p : 0;
}

T_NumberFormat FormatOf(const T_PageBinder::Row& r) {
    return r.number ? r.number->GetFormat() : T_TSTFormatFactory::GetMass_DoubleFormat();
}

std::mutex g_faultsMutex;
std::vector<T_BindingFault> g_faults;

std::string ClassOf(const T_View_Basis& view) {
    const char* raw = typeid(view).name();
    int status = 0;
    char* name = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : raw;
    std::free(name);
    return out;
}
}  // namespace

std::vector<T_BindingFault> ALU_TakeBindingFaults() {
    std::lock_guard<std::mutex> lock(g_faultsMutex);
    return std::exchange(g_faults, {});
}

std::string ALU_DescribeBindingFaults(const std::vector<T_BindingFault>& faults) {
    std::string out;
    for (const auto& f : faults)
        out += f.page + (f.what.empty() ? ": no widget " + std::to_string(f.id) : ": widget " + std::to_string(f.id) + ": " + f.what) + "\n";
    return out;
}

// Once per page, when its widgets are first looked up: every row whose id the panel lacks.
void T_PageBinder::ReportMissingWidgets() {
    if (m_checked) return;
    m_checked = true;
    std::lock_guard<std::mutex> lock(g_faultsMutex);
    for (const Row& r : m_rows) {
        T_Widget* w = WidgetOf(r.id);
        if (!w) g_faults.push_back({ClassOf(m_view), m_baseId + r.id, {}});
        // An edit there would show one language and lose the others' changes.
        else if (r.kind == T_BindKind::PrintText && !dynamic_cast<T_MultilanguageRTF*>(w))
            g_faults.push_back({ClassOf(m_view), m_baseId + r.id, "a print text needs the widget of every language"});
    }
}

namespace {
// A bound this far out is the range of the field's type: the widget takes any number.
bool Bounded(double b) { return std::isfinite(b) && std::fabs(b) < 2e9; }
bool WholeType(T_FieldType t) { return t == T_FieldType::Int32 || t == T_FieldType::Int64 || t == T_FieldType::Id; }
std::string RangeText(const std::optional<T_NumberRange>& r) {
    if (!r) return "any number of its type";
    auto n = [](double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    return (r->whole ? "whole numbers " : "numbers ") + n(r->min) + ".." + n(r->max);
}
}  // namespace

// Once per page, when it first shows: every row naming its field whose widget takes other texts
// or numbers than the field's declared limits (a read-only row takes nothing).
void T_PageBinder::ReportDisagreeingLimits() {
    if (m_limitsChecked) return;
    m_limitsChecked = true;
    std::lock_guard<std::mutex> lock(g_faultsMutex);
    for (const Row& r : m_rows) {
        if (!r.table || r.field < 0 || !r.writable || r.access == T_BindAccess::Never) continue;
        if (FindTableDef(r.table->name) != r.table) continue;  // a table of the tests' own
        const T_FieldDef& f = r.table->fields[static_cast<size_t>(r.field)];
        auto* e = dynamic_cast<T_Edit*>(WidgetOf(r.id));
        if (!e) continue;
        const std::string name = std::string(r.table->name) + "." + f.name;
        if (r.kind == T_BindKind::Text && f.type == T_FieldType::String) {
            int takes = e->GetMaxLength();
            if (const T_Validator* v = e->GetValidator(); v && v->MaxLength() > 0 && (takes <= 0 || v->MaxLength() < takes)) takes = v->MaxLength();
            const size_t widget = takes > 0 ? static_cast<size_t>(takes) : kMaxText, declared = ALU_MaxTextLength(*r.table, f);
            if (widget != declared)
                g_faults.push_back({ClassOf(m_view), m_baseId + r.id,
                                    name + " takes " + std::to_string(widget) + " characters in the widget, " + std::to_string(declared) + " declared"});
        } else if (r.kind == T_BindKind::Number && r.number) {
            std::optional<T_NumberRange> widget;
            const double lo = r.number->GetMin(), hi = r.number->GetMax();
            if (Bounded(lo) || Bounded(hi) || (r.number->IsInteger() && !WholeType(f.type)))
                widget = T_NumberRange{Bounded(lo) ? lo : -std::numeric_limits<double>::max(), Bounded(hi) ? hi : std::numeric_limits<double>::max(),
                                       r.number->IsInteger()};
            auto declared = ALU_NumberRange(*r.table, f);
            // A declared bound as far out as the type's range is read as the widget's is.
            if (declared && !Bounded(declared->min)) declared->min = -std::numeric_limits<double>::max();
            if (declared && !Bounded(declared->max)) declared->max = std::numeric_limits<double>::max();
            if (widget != declared)
                g_faults.push_back({ClassOf(m_view), m_baseId + r.id, name + " takes " + RangeText(widget) + " in the widget, " + RangeText(declared) + " declared"});
        }
    }
}

T_PageBinder::T_PageBinder(T_View_Basis& view, int baseId, std::vector<Row> rows, Model model)
    : m_view(view), m_baseId(baseId), m_rows(std::move(rows)), m_model(std::move(model)), m_shown(m_rows.size()), m_read(m_rows.size()) {
    m_view.AddReadValues(this);
}

void T_PageBinder::Attach() {
    ReportMissingWidgets();
    for (const Row& r : m_rows)
        if ((r.kind == T_BindKind::Number || r.kind == T_BindKind::Text) && r.number)
            if (auto* e = dynamic_cast<T_Edit*>(WidgetOf(r.id))) e->SetValidator(r.number);
    // A picture list that cannot be created leaves the entries without pictures.
    for (const Row& r : m_rows)
        if (r.kind == T_BindKind::Combo && !r.pictures.empty())
            if (auto* box = dynamic_cast<T_ComboBox*>(WidgetOf(r.id)))
                if (auto pictures = TGetTUIFactory().CreatePictureList(16, 16, r.pictures)) box->SetPictureList(std::move(pictures));
}

void T_PageBinder::Refresh() {
    m_access = T_TSTUserSettings::GetUserSettings().GetPacAccess();
    ReportMissingWidgets();
    ReportDisagreeingLimits();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) ShowRow(i);
    SetAccessState(m_access);
}

void T_PageBinder::ShowRow(int i) {
    const Row& r = m_rows[i];
    Shown& s = m_shown[i];
    s = Shown();
    T_Widget* w = WidgetOf(r.id);
    if (!w) return;
    // An access row's visibility is the page's own unless the row gives a rule.
    if (r.kind == T_BindKind::Access) {
        if (r.shownWhen) w->SetVisible(m_model.visible(i));
        return;
    }
    s.visible = m_model.visible(i);
    w->SetVisible(s.visible);
    if (r.kind == T_BindKind::Label) return;
    s.value = m_model.get(i);
    switch (r.kind) {
    case T_BindKind::Text:
        s.text = ValueToText(s.value);
        w->SetText(s.text);
        break;
    case T_BindKind::Number: {
        const double v = AsDouble(s.value);
        s.text = r.number && r.number->IsInteger() ? FormatOf(r).FormatInt(static_cast<long long>(v)) : FormatOf(r).Format(v);
        w->SetText(s.text);
        break;
    }
    case T_BindKind::Combo:
        if (auto* box = dynamic_cast<T_ComboBox*>(w)) {
            box->Clear();
            for (const auto& row : m_model.rows(i))
                box->AddEntry(row.texts.empty() ? T_LStringW() : row.texts[0], r.byId ? row.data.id.GetValue() : row.data.value, row.picture);
            // A stored value without a row selects nothing (never the previous record's row).
            if (!box->SelectByData(ComboData(s.value, r.byId))) box->SetCurrent(-1);
            s.combo = box->GetCurrent();
        }
        break;
    case T_BindKind::Check:
        s.check = AsBool(s.value);
        if (auto* c = dynamic_cast<T_CheckBox*>(w)) c->SetChecked(s.check);
        break;
    case T_BindKind::Choose:
        s.text = m_model.text(i, s.value);
        if (auto* b = dynamic_cast<T_PushButton*>(w)) b->SetChooser(true);
        w->SetText(s.text);
        break;
    case T_BindKind::Picture:
        s.text = ValueToText(s.value);
        if (auto* p = dynamic_cast<T_PicturePicker*>(w)) p->SetPicture(T_UniversalPictureName::FromString(s.text));
        break;
    case T_BindKind::PrintText:
        if (auto* p = dynamic_cast<T_MultilanguageRTF*>(w)) {
            p->LoadFromArchive(T_Archive(ALU_Bind::As<std::vector<uint8_t>>(s.value)));
            s.text = p->GetContentKey();
        }
        break;
    case T_BindKind::Access:
    case T_BindKind::Label:
        // Only the access state: no value to show.
        break;
    }
    if (auto* e = dynamic_cast<T_Edit*>(w)) e->SetModified(false);
    m_read[i] = ReadOf(i);
}

namespace {
// A row's widget against a text, combo entry or check state it held.
bool WidgetDiffers(const T_PageBinder::Row& r, T_Widget* w, bool visible, const T_LStringW& text, int combo, bool check) {
    if (!w || !visible) return false;
    switch (r.kind) {
    case T_BindKind::Text:
    case T_BindKind::Number: return w->GetText() != text;
    case T_BindKind::Combo: {
        auto* box = dynamic_cast<T_ComboBox*>(w);
        return box && box->GetCurrent() >= 0 && box->GetCurrent() != combo;
    }
    case T_BindKind::Check: {
        auto* c = dynamic_cast<T_CheckBox*>(w);
        return c && c->IsChecked() != check;
    }
    case T_BindKind::Picture: {
        auto* p = dynamic_cast<T_PicturePicker*>(w);
        return p && p->GetPicture().ToString() != text;
    }
    case T_BindKind::PrintText: {
        auto* p = dynamic_cast<T_MultilanguageRTF*>(w);
        return p && p->GetContentKey() != text;
    }
    case T_BindKind::Choose:
    case T_BindKind::Access:
    case T_BindKind::Label: return false;
    }
    return false;
}
}  // namespace

T_PageBinder::Read T_PageBinder::ReadOf(int i) const {
    Read r;
    T_Widget* w = WidgetOf(m_rows[i].id);
    if (!w) return r;
    r.text = w->GetText();
    if (auto* box = dynamic_cast<T_ComboBox*>(w)) r.combo = box->GetCurrent();
    if (auto* c = dynamic_cast<T_CheckBox*>(w)) r.check = c->IsChecked();
    if (auto* p = dynamic_cast<T_PicturePicker*>(w)) r.text = p->GetPicture().ToString();
    if (auto* p = dynamic_cast<T_MultilanguageRTF*>(w)) r.text = p->GetContentKey();
    r.value = m_shown[i].value;
    return r;
}

bool T_PageBinder::DiffersFromRead(int i) const {
    const Read& read = m_read[i];
    if (m_rows[i].kind == T_BindKind::Choose) return m_shown[i].visible && m_shown[i].chosen && !(m_shown[i].value == read.value);
    return WidgetDiffers(m_rows[i], WidgetOf(m_rows[i].id), m_shown[i].visible, read.text, read.combo, read.check);
}

bool T_PageBinder::AnswersFor(const T_Widget* w) const {
    if (!w) return false;
    for (const Row& r : m_rows)
        if (r.kind != T_BindKind::Access && r.kind != T_BindKind::Label && WidgetOf(r.id) == w) return true;
    return false;
}

bool T_PageBinder::DiffersFromRead() const {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (DiffersFromRead(i)) return true;
    return false;
}

void T_PageBinder::TakeAsRead() {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) m_read[i] = ReadOf(i);
}

void T_PageBinder::TakeStored(int id) {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        if (m_rows[i].id != id) continue;
        T_Widget* w = WidgetOf(id);
        const bool text = m_rows[i].kind == T_BindKind::Text || m_rows[i].kind == T_BindKind::Number;
        const bool typed = w && text && DiffersFromRead(i);
        const T_LStringW kept = typed ? w->GetText() : T_LStringW();
        ShowRow(i);
        if (typed && w->GetText() != kept) w->SetText(kept);
    }
}

bool T_PageBinder::RowChanged(int i) const {
    const Shown& s = m_shown[i];
    if (m_rows[i].kind == T_BindKind::Choose) return WidgetOf(m_rows[i].id) && s.visible && s.chosen;
    return WidgetDiffers(m_rows[i], WidgetOf(m_rows[i].id), s.visible, s.text, s.combo, s.check);
}

void T_PageBinder::UpdateModelData() {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row& r = m_rows[i];
        if (!r.writable || r.access == T_BindAccess::Never || Locked(i)) continue;
        Shown& s = m_shown[i];
        if (!RowChanged(i)) {
            if (s.written && s.visible) m_model.set(i, s.value);
            s.written = false;
            continue;
        }
        s.written = true;
        T_Widget* w = WidgetOf(r.id);
        switch (r.kind) {
        case T_BindKind::Text: m_model.set(i, T_Value(w->GetText())); break;
        case T_BindKind::Number: {
            double v = 0.0;
            // An emptied field means 0; a text that does not read as the field's number
            // (the validator refused it) is never stored.
            if (w->GetText().Trimmed().empty()) m_model.set(i, T_Value(0.0));
            else if (ALU_ReadNumber(dynamic_cast<T_Edit*>(w), v, FormatOf(r))) m_model.set(i, T_Value(v));
            break;
        }
        case T_BindKind::Combo: {
            auto* box = static_cast<T_ComboBox*>(w);
            const int64_t data = box->GetCurrentData();
            m_model.set(i, r.byId ? T_Value(T_ID(data)) : T_Value(data));
            break;
        }
        case T_BindKind::Check: m_model.set(i, T_Value(static_cast<T_CheckBox*>(w)->IsChecked())); break;
        case T_BindKind::Choose: m_model.set(i, m_shown[i].value); break;
        case T_BindKind::Picture: m_model.set(i, T_Value(static_cast<T_PicturePicker*>(w)->GetPicture().ToString())); break;
        case T_BindKind::PrintText: {
            T_Archive blob;
            if (auto* p = dynamic_cast<T_MultilanguageRTF*>(w); p && p->SaveToArchive(blob)) m_model.set(i, T_Value(blob.GetBytes()));
            break;
        }
        case T_BindKind::Access:
        case T_BindKind::Label: break;
        }
    }
}

void T_PageBinder::SetAccessState(int state) {
    m_access = state;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row& r = m_rows[i];
        T_Widget* w = WidgetOf(r.id);
        if (!w) continue;
        const bool readOnly = r.access == T_BindAccess::Never || (r.access == T_BindAccess::Exclusive && state != 0) ||
                              !r.writable || Locked(i);
        w->SetReadOnly(readOnly);
    }
}

bool T_PageBinder::Locked(int i) const { return m_model.locked && m_model.locked(i); }

bool T_PageBinder::IsChanged() const {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (RowChanged(i)) return true;
    return false;
}

T_Value T_PageBinder::Chosen(int id) const {
    for (size_t i = 0; i < m_rows.size() && i < m_shown.size(); ++i)
        if (m_rows[i].id == id && m_rows[i].kind == T_BindKind::Choose) return m_shown[i].value;
    return {};
}

bool T_PageBinder::SetChosen(int id, const T_Value& value, const T_LStringW& text) {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const Row& r = m_rows[i];
        if (r.id != id || r.kind != T_BindKind::Choose) continue;
        T_Widget* w = WidgetOf(id);
        if (!w || !w->AcceptsInput() || !w->IsShown()) return false;
        // The value shown chosen again changes nothing: the page stays as read.
        if (!m_shown[i].chosen && value == m_shown[i].value) return true;
        m_shown[i].value = value;
        m_shown[i].chosen = true;
        w->SetText(text);
        m_view.SetComparedChange();
        return true;
    }
    return false;
}

#pragma once
#include "platform/data/FieldTag.h"
#include "platform/data/Record.h"
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"
#include "platform/settings/Validators.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// A page declares its widgets once, as a table: widget id -> model value, kind, access rule and
// visibility. Showing (Refresh), writing back (UpdateModelData), the access state and the changed
// state follow from the table. What the user did not change is never written back: a number
// whose text is still the one shown, a combo or choose button still on what it showed (also a
// stored value that no combo row has, which is kept as it is).

enum class T_BindKind {
    Text,    // an edit (or a label): the value as text
    Number,  // an edit with a number validator: the value in the validator's format
    Combo,   // a combo box whose rows carry the values as their data
    Check,   // a check box: true or a number other than 0
    Choose,  // a button showing the chosen value's text; a choose dialog gives the new value
    Access,  // only the access rule (and ShownWhen): the page shows and takes the widget's value itself
    Picture, // a picture picker: the value is the picture's name
    Label,   // a label with the panel's caption: only shown (ShownWhen), never written
    PrintText, // a print text in its languages (T_MultilanguageRTF): the value is the stored blob
};

enum class T_BindAccess {
    Exclusive,  // read-only without the module's exclusive edit access
    Always,     // editable whatever the access (a page that says so)
    Never,      // shown only
};

// The model side of a binding.
template <class M> struct T_BindValue {
    std::function<T_Value(M&)> get;
    std::function<void(M&, const T_Value&)> set;  // null: shown only
    // The record field the value is (ALU_Field, ALU_FieldIn, or a getter pair that names it):
    // its declared limits are checked against the widget's (FieldLimits.h).
    const T_TableDef* table = nullptr;
    int field = -1;
};

namespace ALU_Bind {
template <class T> constexpr T_FieldType FieldTypeOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, T_ID>) return T_FieldType::Id;
    else if constexpr (std::is_same_v<D, bool>) return T_FieldType::Bool;
    else if constexpr (std::is_same_v<D, int32_t>) return T_FieldType::Int32;
    else if constexpr (std::is_same_v<D, int64_t>) return T_FieldType::Int64;
    else if constexpr (std::is_same_v<D, double>) return T_FieldType::Double;
    else if constexpr (std::is_same_v<D, T_LStringW>) return T_FieldType::String;
    else return T_FieldType::Blob;
}
template <class T> std::decay_t<T> As(const T_Value& v) {
    using D = std::decay_t<T>;
    T_Value c = ALU_ConvertValue(FieldTypeOf<D>(), v);
    const D* p = std::get_if<D>(&c);
    return p ? *p : D();
}
}  // namespace ALU_Bind

// A field of a record the model holds: part is the model's accessor of the record (a model part).
// The field is one of that record's own (a field of another record does not compile).
template <class M, class R> T_BindValue<M> ALU_Field(R& (M::*part)(), std::type_identity_t<T_FieldOf<R>> field) {
    return {[=](M& m) { return static_cast<const T_Record&>((m.*part)()).Get(field); },
            [=](M& m, const T_Value& v) { static_cast<T_Record&>((m.*part)()).Set(field, v); }, &R::StaticDef(), field.Index()};
}
// The same on a record the model may lack at the moment (a profile without its base variant):
// then the field shows empty and nothing is written.
template <class M, class R> T_BindValue<M> ALU_FieldIn(R* (M::*part)(), std::type_identity_t<T_FieldOf<R>> field) {
    return {[=](M& m) {
                const R* r = (m.*part)();
                return r ? static_cast<const T_Record&>(*r).Get(field) : T_Value();
            },
            [=](M& m, const T_Value& v) {
                if (R* r = (m.*part)()) static_cast<T_Record&>(*r).Set(field, v);
            },
            &R::StaticDef(), field.Index()};
}
// A getter and setter pair of the model (a thin named function of its own).
template <class M, class G, class S> T_BindValue<M> ALU_GetSet(G (M::*get)() const, void (M::*set)(S)) {
    return {[=](M& m) { return T_Value(std::in_place_type<std::decay_t<G>>, (m.*get)()); },
            [=](M& m, const T_Value& v) { (m.*set)(ALU_Bind::As<S>(v)); }};
}
// The same, for a pair that reads and writes the field R's field names: its limits are checked.
template <class R, class M, class G, class S>
T_BindValue<M> ALU_GetSet(G (M::*get)() const, void (M::*set)(S), std::type_identity_t<T_FieldOf<R>> field) {
    T_BindValue<M> v = ALU_GetSet(get, set);
    v.table = &R::StaticDef();
    v.field = field.Index();
    return v;
}
template <class M, class G> T_BindValue<M> ALU_Get(G (M::*get)() const) {
    return {[=](M& m) { return T_Value(std::in_place_type<std::decay_t<G>>, (m.*get)()); }, nullptr};
}

// One row of a page's table.
template <class M> struct T_Binding {
    int id = 0;
    T_BindKind kind = T_BindKind::Text;
    T_BindValue<M> value;
    T_BindAccess access = T_BindAccess::Exclusive;
    // Number: the field's validator; its format shows and its Read reads the number. Text: the
    // edit's validator, where it has one.
    std::shared_ptr<T_NumberValidator> number;
    // Combo: the rows (text in column 0, the value in the data: the key when byId, else value).
    std::function<T_ListItemList(M&)> rows;
    bool byId = false;
    // Combo: the 16 x 16 pictures the rows name by their picture index, loaded by key in this
    // order; none: the entries show no picture.
    std::vector<const wchar_t*> pictures;
    // Choose: the text a value shows on the button.
    std::function<T_LStringW(M&, const T_Value&)> text;
    // Null: always shown. A hidden widget writes nothing back.
    std::function<bool(M&)> visible;
    // Read-only whatever the access while this holds (the kind of record decides); writes nothing.
    std::function<bool(M&)> lockedWhen;

    T_Binding& ReadOnly() { access = T_BindAccess::Never; return *this; }
    T_Binding& Editable() { access = T_BindAccess::Always; return *this; }
    T_Binding& ShownWhen(std::function<bool(M&)> v) { visible = std::move(v); return *this; }
    T_Binding& ReadOnlyWhen(std::function<bool(M&)> p) { lockedWhen = std::move(p); return *this; }
    T_Binding& WithPictures(std::vector<const wchar_t*> keys) { pictures = std::move(keys); return *this; }
};

// The rows of a table, one function per kind.
namespace ALU_Bind {
template <class M> T_Binding<M> Text(int id, T_BindValue<M> v) {
    T_Binding<M> b;
    b.id = id;
    b.kind = T_BindKind::Text;
    b.value = std::move(v);
    return b;
}
// A text the model shows and reads itself, typed into an edit that takes only the validator's
// numbers (a field shown empty for none).
template <class M> T_Binding<M> Text(int id, T_BindValue<M> v, std::shared_ptr<T_Validator> validator) {
    T_Binding<M> b = Text(id, std::move(v));
    b.number = std::dynamic_pointer_cast<T_NumberValidator>(validator);
    return b;
}
template <class M> T_Binding<M> Number(int id, T_BindValue<M> v, std::shared_ptr<T_Validator> validator) {
    T_Binding<M> b = Text(id, std::move(v));
    b.kind = T_BindKind::Number;
    b.number = std::dynamic_pointer_cast<T_NumberValidator>(validator);
    return b;
}
template <class M> T_Binding<M> Combo(int id, T_BindValue<M> v, std::function<T_ListItemList(M&)> rows, bool byId) {
    T_Binding<M> b = Text(id, std::move(v));
    b.kind = T_BindKind::Combo;
    b.rows = std::move(rows);
    b.byId = byId;
    return b;
}
template <class M> T_Binding<M> Check(int id, T_BindValue<M> v) {
    T_Binding<M> b = Text(id, std::move(v));
    b.kind = T_BindKind::Check;
    return b;
}
// A widget the page fills and reads itself, under the table's access rule.
template <class M> T_Binding<M> Access(int id) {
    T_Binding<M> b;
    b.id = id;
    b.kind = T_BindKind::Access;
    return b;
}
template <class M> T_Binding<M> Picture(int id, T_BindValue<M> v) {
    T_Binding<M> b = Text(id, std::move(v));
    b.kind = T_BindKind::Picture;
    return b;
}
// A print text edited in every language: shows the blob as stored and writes a blob only when a
// language's text was changed (one nobody touched keeps its bytes, its order of languages too).
template <class M> T_Binding<M> PrintText(int id, T_BindValue<M> blob) {
    T_Binding<M> b = Text(id, std::move(blob));
    b.kind = T_BindKind::PrintText;
    return b;
}
template <class M> T_Binding<M> Label(int id) {
    T_Binding<M> b;
    b.id = id;
    b.kind = T_BindKind::Label;
    return b;
}
template <class M> T_Binding<M> Choose(int id, T_BindValue<M> v, std::function<T_LStringW(M&, const T_Value&)> text) {
    T_Binding<M> b = Text(id, std::move(v));
    b.kind = T_BindKind::Choose;
    b.text = std::move(text);
    return b;
}
}  // namespace ALU_Bind

// A row of a page's table whose widget id the page's panel lacks (a typo, a widget the panel
// lost): such a row shows and writes nothing, so it is reported here instead of passing unseen.
// So is a row whose widget takes other texts or numbers than the field it binds (a length, a
// range, whole numbers) as tables/FieldLimits.def declares them: the imports hold every value
// to the declaration, so an editor and the declaration never disagree.
struct T_BindingFault {
    std::string page;  // the view's class
    int id;            // the widget id, with the page's base id
    std::string what;  // empty: the panel lacks the widget; else how widget and field disagree
};
// Every fault reported since the last call; the list is emptied. Tests fail on any.
std::vector<T_BindingFault> ALU_TakeBindingFaults();
// The faults as one line each ("T_Pac_View_X: no widget 17").
std::string ALU_DescribeBindingFaults(const std::vector<T_BindingFault>& faults);

// The loop that applies a page's table; untyped over the model (the typed table is below).
class T_PageBinder : public T_ReadValues {
public:
    struct Row {
        int id;
        T_BindKind kind;
        T_BindAccess access;
        std::shared_ptr<T_NumberValidator> number;
        bool byId;
        bool writable;
        bool shownWhen = false;  // the row has a visibility rule (an access row only then shows by it)
        const T_TableDef* table = nullptr;  // the record field the row binds, if it names one
        int field = -1;
        std::vector<const wchar_t*> pictures;  // a combo's picture keys
    };
    struct Model {
        std::function<T_Value(int row)> get;
        std::function<void(int row, const T_Value&)> set;
        std::function<T_ListItemList(int row)> rows;
        std::function<T_LStringW(int row, const T_Value&)> text;
        std::function<bool(int row)> visible;
        std::function<bool(int row)> locked;
    };
    T_PageBinder(T_View_Basis& view, int baseId, std::vector<Row> rows, Model model);
    ~T_PageBinder() override { m_view.RemoveReadValues(this); }
    T_PageBinder(const T_PageBinder&) = delete;
    T_PageBinder& operator=(const T_PageBinder&) = delete;

    // Attaches the edits' validators and the combos' pictures (once the widgets exist).
    void Attach();
    // Shows every value; what is shown is what a later write-back compares with. Takes the
    // module's access state as well.
    void Refresh();
    // Writes back what the user changed and nothing else. A field changed, written (a save that
    // was then refused) and changed back to what was shown gives the model the shown value back.
    void UpdateModelData();
    // 0 editable, 1 read-only (the module's access state).
    void SetAccessState(int state);
    // A widget of the table differs from what was shown.
    bool IsChanged() const;
    // The page counts a change of its bound widgets only while one differs from what was read
    // (shown, or taken as read when the page's mark was dropped).
    bool AnswersFor(const T_Widget* w) const override;
    bool DiffersFromRead() const override;
    void TakeAsRead() override;
    // What a choose dialog gave for a button: shown, written back by UpdateModelData, and the
    // page counts as changed (the value shown given again: nothing). False when the button may
    // not be used now.
    bool SetChosen(int id, const T_Value& value, const T_LStringW& text);
    // The value a choose button shows now (as read, or chosen since); empty for another id.
    T_Value Chosen(int id) const;
    // Another dialog stored the value of row id itself: the row shows what the model holds and
    // counts it as read and shown. A text the user typed there since it was read stays in the
    // field, a change still (never overwritten unasked).
    void TakeStored(int id);
    T_Widget* WidgetOf(int id) const { return m_view.GetWidget(m_baseId + id); }

private:
    struct Shown {
        T_LStringW text;
        int combo = -1;
        bool check = false;
        bool chosen = false;
        T_Value value;
        bool visible = true;
        bool written = false;  // the widget's value went to the model since it was shown
    };
    // A row's widget as read: what a question about unsaved changes compares with.
    struct Read {
        T_LStringW text;
        int combo = -1;
        bool check = false;
        T_Value value;
    };
    Read ReadOf(int i) const;
    bool DiffersFromRead(int i) const;
    void ShowRow(int i);
    void ReportMissingWidgets();
    void ReportDisagreeingLimits();
    bool RowChanged(int i) const;
    bool Locked(int i) const;
    T_View_Basis& m_view;
    int m_baseId;
    std::vector<Row> m_rows;
    Model m_model;
    std::vector<Shown> m_shown;
    std::vector<Read> m_read;
    int m_access = 1;
    bool m_checked = false;
    bool m_limitsChecked = false;
};

// A page's table over its model M. The model is asked each time (pages whose model comes later).
template <class M> class T_PageBindings {
public:
    T_PageBindings(T_View_Basis& view, std::function<M*()> model, std::vector<T_Binding<M>> table, int baseId = 0)
        : m_table(std::move(table)), m_modelOf(std::move(model)),
          m_binder(view, baseId, Rows(m_table), Accessors()) {}
    void Attach() { m_binder.Attach(); }
    void Refresh() { if (m_modelOf()) m_binder.Refresh(); }
    void UpdateModelData() { if (m_modelOf()) m_binder.UpdateModelData(); }
    void SetAccessState(int state) { m_binder.SetAccessState(state); }
    bool IsChanged() const { return m_binder.IsChanged(); }
    bool SetChosen(int id, const T_Value& value, const T_LStringW& text) { return m_binder.SetChosen(id, value, text); }
    T_Value Chosen(int id) const { return m_binder.Chosen(id); }
    void TakeStored(int id) { if (m_modelOf()) m_binder.TakeStored(id); }
    const std::vector<T_Binding<M>>& Table() const { return m_table; }

private:
    static std::vector<T_PageBinder::Row> Rows(const std::vector<T_Binding<M>>& table) {
        std::vector<T_PageBinder::Row> rows;
        for (const auto& b : table)
            rows.push_back({b.id, b.kind, b.access, b.number, b.byId, b.kind == T_BindKind::Access || b.value.set != nullptr,
                            b.visible != nullptr, b.value.table, b.value.field, b.pictures});
        return rows;
    }
    T_PageBinder::Model Accessors() {
        T_PageBinder::Model m;
        m.get = [this](int i) { return m_table[i].value.get(*m_modelOf()); };
        m.set = [this](int i, const T_Value& v) { m_table[i].value.set(*m_modelOf(), v); };
        m.rows = [this](int i) { return m_table[i].rows ? m_table[i].rows(*m_modelOf()) : T_ListItemList(); };
        m.text = [this](int i, const T_Value& v) {
            return m_table[i].text ? m_table[i].text(*m_modelOf(), v) : ValueToText(v);
        };
        m.visible = [this](int i) { return !m_table[i].visible || m_table[i].visible(*m_modelOf()); };
        m.locked = [this](int i) {
            M* model = m_modelOf();
            return model && m_table[i].lockedWhen && m_table[i].lockedWhen(*model);
        };
        return m;
    }
    std::vector<T_Binding<M>> m_table;
    std::function<M*()> m_modelOf;
    T_PageBinder m_binder;
};

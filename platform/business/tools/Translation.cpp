/*
 * Maintains translation rows, each for one record, field and language, and moves their texts to a
 * tab-separated file and back. DoTranslationUpdate creates the rows or refreshes their originals,
 * and has to come first because export, import and transfer work only on existing rows. The chosen
 * languages, kept in the user settings, limit update and export but not import or transfer. The
 * dialog classes at the end edit that choice and the file path in the shared model.
 */
#include "platform/business/tools/Translation.h"
#include "platform/runtime/FileName.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {
// The names are tried in order and the first one that exists as a string field wins. A result of
// -1 means the table has nothing to translate, so callers must test it before indexing.
int TextField(const T_TableDef& def) {
    for (const char* n : {"Bezeichnung", "LangBez"})
        if (int i = def.Resolve(n); i >= 0 && def.fields[i].type == T_FieldType::String) return i;
    return -1;
}

// Tabs and line breaks would add columns or lines to the file, so each becomes a space. This is
// one-way: the import does not bring them back.
std::string Clean(const T_LStringW& t) {
    std::string s = t.ToUtf8();
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

// Starts with one part so that empty cells count: a line ending in a tab yields an empty last
// part. The import relies on this for rows without a text, which still need six parts.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts(1);
    for (char c : line) {
        if (c == '\t') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// Written by the export and compared as a whole by the import, so a change here makes files
// already exported unreadable. The column order is also the order of the indexes p[0] to p[5] in
// DoTranslationImport.
const char* kHeader = "TABELLE\tDATENSATZ\tFELD\tSPRACHE\tORIGINAL\tTEXT";
const wchar_t* kSettingsKey = L"TRANSLATION_SPRACHEN";
}  // namespace

void T_Std_TranslationSettingsListe::SetLanguages(const T_String_Array& codes, const T_String_Array& names) {
    m_entries.clear();
    // Every language starts unchosen, and one without a name shows its code.
    for (size_t i = 0; i < codes.size(); ++i) m_entries.push_back({codes[i], i < names.size() ? names[i] : codes[i], false});
    MarkUnchanged();
}

void T_Std_TranslationSettingsListe::Choose(const T_LStringW& code, bool chosen) {
    // A code that is not in the list matches nothing, so a stored language that is no longer
    // offered drops out quietly.
    for (auto& e : m_entries)
        if (e.code == code) e.chosen = chosen;
}

T_String_Array T_Std_TranslationSettingsListe::GetChosen() const {
    T_String_Array out;
    for (const auto& e : m_entries)
        if (e.chosen) out.push_back(e.code);
    return out;
}

// Compares by position with the flags kept by MarkUnchanged. Loaded as on, off and now on, on, the
// second entry differs and the result is true; switching it back gives false again.
bool T_Std_TranslationSettingsListe::SettingsHaveChanged() const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (i >= m_loaded.size() || m_loaded[i] != m_entries[i].chosen) return true;
    return false;
}

void T_Std_TranslationSettingsListe::MarkUnchanged() {
    m_loaded.clear();
    for (const auto& e : m_entries) m_loaded.push_back(e.chosen);
}

void T_Pac_Model_StdTranslation::LoadSettings(const T_String_Array& codes, const T_String_Array& names) {
    m_settings.SetLanguages(codes, names);
    T_Archive a;
    int32_t n = 0;
    // A stored count of 0 is a valid choice of no language. Only a missing or unreadable entry
    // leads to the branch that chooses them all.
    if (TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", kSettingsKey, a) && a.ReadInt32(n)) {
        for (int32_t i = 0; i < n; ++i) {
            T_LStringW code;
            // An archive that ends early keeps the codes read so far.
            if (!a.ReadString(code)) break;
            m_settings.Choose(code, true);
        }
    } else {
        for (const auto& c : codes) m_settings.Choose(c, true);
    }
    // SetLanguages took its snapshot with nothing chosen, so without a second one here the loaded
    // choice would count as a change.
    m_settings.MarkUnchanged();
}

// Common frame of the writing operations. The order matters: without a workspace or write access
// the transaction is not entered and the work is not called. A missing workspace returns false
// with no error text.
bool T_Pac_Model_StdTranslation::Run(const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    m_errors.Clear();
    return m_ws && ALU_CheckWriteAccess(m_errors) && ALU_InTransaction(*m_ws, m_errors, work);
}

bool T_Pac_Model_StdTranslation::DoTranslationUpdate() {
    if (m_herstellerId.IsNull()) {
        // Run would clear old errors, but it is not reached on this path.
        m_errors.Clear();
        m_errors.AddTailErrKey(L"TST_TRANSLATION_KEIN_HERSTELLER");
        return false;
    }
    T_String_Array languages = m_settings.GetChosen();
    return Run([&](IWorkSpace& ws, T_Error& err) {
        T_RecordList rows;
        if (!ALU_CollectWithOwned(ws, T_Velmar_Hersteller::StaticDef(), {m_herstellerId}, rows, err)) return false;
        auto existing = T_VelmarBO_Uebersetzung::Select(ws, {{"Hersteller", m_herstellerId}}, {}, err);
        if (err.HasErrors()) return false;
        // Index from table, record, field and language to the existing row. The pointers refer
        // into the list above, which must stay alive and unchanged while the map is used.
        std::map<std::tuple<std::string, int64_t, std::string, T_LStringW>, T_VelmarBO_Uebersetzung*> byRow;
        for (auto& e : existing)
            byRow[{e->GetRecord().GetTabelle().ToUtf8(), e->GetRecord().GetDatensatz().GetValue(),
                   e->GetRecord().GetFeld().ToUtf8(), e->GetRecord().GetSprache()}] = e.get();
        for (const auto& r : rows) {
            const T_TableDef& def = r->Def();
            int field = TextField(def);
            // Tables without a text field are skipped, and so are translation rows themselves,
            // which would otherwise be translated in turn.
            if (field < 0 || &def == &T_Velmar_Uebersetzung::StaticDef()) continue;
            const T_LStringW& original = r->GetAs<T_LStringW>(field);
            for (const auto& lang : languages) {
                auto it = byRow.find({def.name, r->GetID().GetValue(), def.fields[field].name, lang});
                if (it != byRow.end()) {
                    // An unchanged original costs no write. If it did change, only the original is
                    // replaced and the translated text stays as it was.
                    if (it->second->GetRecord().GetOriginal() == original) continue;
                    it->second->Rec().SetOriginal(original);
                    if (!it->second->Update(ws, err)) return false;
                    continue;
                }
                // The new row gets no text here; DoTranslationTransfer or an import can fill it
                // later.
                T_VelmarBO_Uebersetzung t;
                t.Rec().SetHersteller(m_herstellerId);
                t.Rec().SetTabelle(T_LStringW::FromUtf8(def.name));
                t.Rec().SetDatensatz(r->GetID());
                t.Rec().SetFeld(T_LStringW::FromUtf8(def.fields[field].name));
                t.Rec().SetSprache(lang);
                t.Rec().SetOriginal(original);
                if (!t.Insert(ws, err)) return false;
            }
        }
        return true;
    });
}

// Only reads the database, so it does without Run, its write-access check and its transaction, and
// clears the errors itself.
bool T_Pac_Model_StdTranslation::DoTranslationExport() {
    m_errors.Clear();
    if (!m_ws) return false;
    T_String_Array languages = m_settings.GetChosen();
    auto rows = T_VelmarBO_Uebersetzung::Select(*m_ws, {{"Hersteller", m_herstellerId}},
                                                {{"Tabelle"}, {"Datensatz"}, {"Sprache"}}, m_errors);
    if (m_errors.HasErrors()) return false;
    // The content is built in memory and handed over in one go at the end, so a failed query does
    // not touch an existing file.
    std::ostringstream out;
    out << kHeader << "\n";
    for (const auto& t : rows) {
        const auto& r = t->GetRecord();
        // With no language chosen, the file consists of the header alone.
        if (std::find(languages.begin(), languages.end(), r.GetSprache()) == languages.end()) continue;
        out << Clean(r.GetTabelle()) << "\t" << r.GetDatensatz().GetValue() << "\t" << Clean(r.GetFeld()) << "\t"
            << Clean(r.GetSprache()) << "\t" << Clean(r.GetOriginal()) << "\t" << Clean(r.GetText()) << "\n";
    }
    std::string why;
    if (m_datei.empty() || !ALU_ReplaceFile(m_datei.ToUtf8(), out.str(), why)) {
        m_errors.AddTailErrKey(L"TST_DATEI_NICHT_SCHREIBBAR", m_datei);
        return false;
    }
    return true;
}

bool T_Pac_Model_StdTranslation::DoTranslationImport() {
    return Run([&](IWorkSpace& ws, T_Error& err) {
        // Binary mode leaves line ends as they are, so the carriage return of a Windows line is
        // removed by hand below, for the header as for the data.
        std::ifstream f(m_datei.ToUtf8(), std::ios::binary);
        if (!f || m_datei.empty()) {
            err.AddTailErrKey(L"TST_DATEI_NICHT_LESBAR", m_datei);
            return false;
        }
        std::string line;
        if (!std::getline(f, line) || (line.size() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line) != kHeader) {
            err.AddTailErrKey(L"TST_TRANSLATION_FORMAT", m_datei);
            return false;
        }
        for (long long n = 2; std::getline(f, line); ++n) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            auto p = Split(line);
            long long id = 0;
            // Exactly six parts and a numeric record key are required. In a line with 12 in the
            // second column and Window in the last, p[1] gives the key and p[5] the text, while
            // p[4], the original, is not read back.
            if (p.size() != 6 || !T_LStringW::FromUtf8(p[1]).ToInt(id)) {
                err.AddTailErrKey(L"TST_TRANSLATION_ZEILE", T_LStringW::Number(n));
                return false;
            }
            auto found = T_VelmarBO_Uebersetzung::Select(ws, {{"Tabelle", T_LStringW::FromUtf8(p[0])}, {"Datensatz", T_ID(id)},
                                                              {"Feld", T_LStringW::FromUtf8(p[2])}, {"Sprache", T_LStringW::FromUtf8(p[3])}},
                                                         {}, err);
            // The import creates no rows: a line without a matching row ends it with that line's
            // number.
            if (found.empty()) {
                err.AddTailErrKey(L"TST_TRANSLATION_ZEILE", T_LStringW::Number(n));
                return false;
            }
            for (auto& t : found) {
                // An empty last column is written as well and clears the stored text.
                t->Rec().SetText(T_LStringW::FromUtf8(p[5]));
                if (!t->Update(ws, err)) return false;
            }
        }
        return true;
    });
}

bool T_Pac_Model_StdTranslation::DoTranslationTransfer() {
    return Run([&](IWorkSpace& ws, T_Error& err) {
        auto all = T_VelmarBO_Uebersetzung::Select(ws, {}, {}, err);
        if (err.HasErrors()) return false;
        std::map<std::pair<T_LStringW, T_LStringW>, T_LStringW> known;  // (original, language) -> text
        // Texts are gathered from the rows of every Hersteller. try_emplace keeps the first text
        // read for a pair, so later different ones for the same original and language are ignored.
        for (const auto& t : all)
            if (!t->GetRecord().GetText().empty())
                known.try_emplace({t->GetRecord().GetOriginal(), t->GetRecord().GetSprache()}, t->GetRecord().GetText());
        for (auto& t : all) {
            // Only rows of the current Hersteller that have no text are filled; an existing text
            // is not overwritten.
            if (t->GetRecord().GetHersteller() != m_herstellerId || !t->GetRecord().GetText().empty()) continue;
            auto it = known.find({t->GetRecord().GetOriginal(), t->GetRecord().GetSprache()});
            if (it == known.end()) continue;
            t->Rec().SetText(it->second);
            if (!t->Update(ws, err)) return false;
        }
        return true;
    });
}

bool T_Pac_Model_StdTranslation::DoSettingsUpdate() {
    T_String_Array chosen = m_settings.GetChosen();
    T_Archive a;
    // The count followed by the codes is the layout LoadSettings reads, so both must change
    // together.
    a.WriteInt32(static_cast<int32_t>(chosen.size()));
    for (const auto& c : chosen) a.WriteString(c);
    if (!TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", kSettingsKey, a)) return false;
    // Reached only after a successful write, so a failed one still counts as an unsaved change.
    m_settings.MarkUnchanged();
    return true;
}

// ---- dialogs

namespace {
// One view serves several panels. The flags say whether it handles the language list, whether a
// file is required, and whether the file dialog is for saving; controls a panel lacks are skipped.
class T_TranslationView : public T_Prof_View_Basis {
    PX_CLASS(T_TranslationView)
public:
    T_TranslationView(T_Pac_StdTranslationDialog* pac, T_Pac_Model_StdTranslation* model, T_WidgetContainer* base,
                      T_LStringW panel, bool languages, bool file, bool save)
        : T_Prof_View_Basis(pac, model, base), m_model(model), m_panel(std::move(panel)), m_languages(languages),
          m_file(file), m_save(save) {}
    bool Create() override { return LoadPanel(m_panel); }
    void RegisterEvents() override {
        Listen(T_Pac_StdTranslationDialog::ID_DATEI_WAEHLEN, EVT_NOTIFY, EV_CLICKED, [this](T_Event& e) {
            e.SetProcessed();
            T_FileDialogData d;
            d.save = m_save;
            d.title = TGetResource().GetText(L"TST_TRANSLATION_DATEI");
            d.filter = L"Text (*.txt)";
            if (T_ModalDriver::Active().RunFileDialog(d))
                if (auto* edit = Get<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)) edit->SetText(d.chosen);
        });
    }
    void Refresh() override {
        if (auto* l = Get<T_Label>(T_Pac_StdTranslationDialog::ID_HERSTELLER)) l->SetText(m_model->GetHersteller());
        if (auto* list = Get<T_ListView>(T_Pac_StdTranslationDialog::ID_SPRACHEN); list && m_languages) {
            T_ListItemList rows;
            for (const auto& e : m_model->GetSettingsListe().GetEntries()) {
                // The code goes into column 1, where UpdateModelData reads it to find the language
                // again.
                T_ListItem row({e.name, e.code});
                row.checkable = true;
                row.checked = e.chosen;
                rows.push_back(row);
            }
            list->SetRows(rows);
        }
        if (auto* edit = Get<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)) edit->SetText(m_model->GetDatei());
    }
    void UpdateModelData() override {
        if (auto* list = Get<T_ListView>(T_Pac_StdTranslationDialog::ID_SPRACHEN); list && m_languages)
            for (int r = 0; r < list->GetRowCount(); ++r)
                m_model->GetSettingsListe().Choose(list->GetRow(r).GetColumnText(1), list->GetRow(r).checked);
        // Trimming makes a path of blanks empty, so ValidateData turns it down too.
        if (auto* edit = Get<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)) m_model->SetDatei(edit->GetText().Trimmed());
    }
    bool NeedsFile() const { return m_file; }
private:
    T_Pac_Model_StdTranslation* m_model;
    T_LStringW m_panel;
    bool m_languages, m_file, m_save;
};

class T_TranslationCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_TranslationCtrl)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    // Checks the model and not the edit field, so UpdateModelData must have run before. The cast
    // of the view relies on the dialog constructor, which pairs this controller with a
    // T_TranslationView.
    bool ValidateData() override {
        auto* v = static_cast<T_TranslationView*>(m_view);
        auto* model = static_cast<T_Pac_Model_StdTranslation*>(m_model);
        if (v->NeedsFile() && model->GetDatei().empty()) {
            T_MessageBox(L"TST_TRANSLATION_DATEI_FEHLT", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
            return false;
        }
        return true;
    }
};
}  // namespace

T_Pac_StdTranslationDialog::T_Pac_StdTranslationDialog(T_PacRunMode* mode, T_Pac_Basis* parent,
                                                       T_Pac_Model_StdTranslation* model, const T_LStringW& panelKey,
                                                       bool withLanguages, bool withFile, bool saveFile)
    : T_Pac_Basis(mode, parent), m_model(model) {
    // The view has to exist first because the controller takes it as an argument; both share the
    // same model.
    auto* view = new T_TranslationView(this, model, GetBaseWidgetForMyView(this), panelKey, withLanguages, withFile, saveFile);
    InstallViewAndCtrl(view, new T_TranslationCtrl(nullptr, model, view, this));
}

// The import/export library: the whole master data as one file (the database itself through
// SQLite's backup API, or JSON), the system entries as an exchange-item file in the system-data
// folder, the selection tree's exports and the renaming of a manufacturer.
#include "plugins/PluginSupport.h"
#include "module/formulas/FormelEditor.h"
#include "platform/business/shell/HerstellerName.h"
#include "platform/business/shell/MainModel.h"
#include "platform/business/tools/Tools.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Settings.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/ExchangeItem.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <atomic>
#include <filesystem>
#include <memory>

using namespace px_plugin;
namespace fs = std::filesystem;

namespace {
const wchar_t* kBinaryFilter = L"Pexum (*.pxdb)";
const wchar_t* kTextFilter = L"JSON (*.json)";

T_FileName SystemFile() {
    fs::path p = fs::path(TGetSettings().GetSystemDataFolder().ToUtf8()) / "TarvoAluSystem.xml";
    return T_FileName(p);
}

// The tables of the system entries: those the product names "System..." that stand on their
// own (the general systems of a profile group are master data of the group, not entries).
std::vector<const T_TableDef*> SystemTables() {
    std::vector<const T_TableDef*> out;
    for (const T_TableDef* def : AllTableDefs()) {
        if (std::string_view(def->name).rfind("System", 0) != 0 || def->keyIndex < 0) continue;
        bool owned = false;
        for (const T_FieldDef& f : def->fields) owned = owned || f.role == PX_OWNER;
        if (!owned) out.push_back(def);
    }
    return out;
}

T_ExchangeValue ToExchange(const T_FieldDef& f, const T_Value& v) {
    T_LStringW name = T_LStringW::FromUtf8(f.name);
    switch (f.type) {
    case T_FieldType::Double: return T_ExchangeValue(name, T_ExchangeValue::Type::Double, ValueToText(v));
    case T_FieldType::String: return T_ExchangeValue(name, T_ExchangeValue::Type::String, std::get<T_LStringW>(v));
    case T_FieldType::Blob:
        return T_ExchangeValue(name, T_ExchangeValue::Type::Blob, T_LStringW::FromUtf8(ToBase64(std::get<std::vector<uint8_t>>(v))));
    case T_FieldType::Bool: return T_ExchangeValue(name, T_ExchangeValue::Type::Integer, std::get<bool>(v) ? L"1" : L"0");
    case T_FieldType::Id: return T_ExchangeValue(name, T_ExchangeValue::Type::Integer, T_LStringW::Number(std::get<T_ID>(v).GetValue()));
    default: return T_ExchangeValue(name, T_ExchangeValue::Type::Integer, ValueToText(v));
    }
}

bool FromExchange(const T_FieldDef& f, const T_ExchangeValue& x, T_Value& out) {
    long long n = 0;
    switch (f.type) {
    case T_FieldType::String: out = x.GetText(); return true;
    case T_FieldType::Blob: {
        std::vector<uint8_t> bytes;
        if (!FromBase64(x.GetText().ToUtf8(), bytes)) return false;
        out = std::move(bytes);
        return true;
    }
    case T_FieldType::Double: {
        try {
            out = std::stod(x.GetText().ToUtf8());
        } catch (...) {
            return false;
        }
        return true;
    }
    case T_FieldType::Bool: if (!x.GetText().ToInt(n)) return false; out = n != 0; return true;
    case T_FieldType::Id: if (!x.GetText().ToInt(n)) return false; out = T_ID(n); return true;
    case T_FieldType::Int32: if (!x.GetText().ToInt(n)) return false; out = static_cast<int32_t>(n); return true;
    case T_FieldType::Int64: if (!x.GetText().ToInt(n)) return false; out = static_cast<int64_t>(n); return true;
    }
    return false;
}

// The name a system entry keeps across databases: its base key, else its short name.
int NaturalKey(const T_TableDef& def, const T_Record& r) {
    for (const char* n : {"BasisKey", "KurzBez", "Kurzbezeichnung"}) {
        int i = def.Resolve(n);
        if (i >= 0 && def.fields[i].type == T_FieldType::String && !r.GetAs<T_LStringW>(i).empty()) return i;
    }
    return -1;
}

class T_ImportExportController : public IImportExportController {
public:
    void SetOwner(T_Pac_Basis* owner) override { m_owner = owner; }

    void Export(bool binaer) override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        const T_VelmarExportStringKeyResolver& resolver = *T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver();
        T_ChangeWindow window;
        window.useFrom = resolver.UsesFrom() && !resolver.GetFrom().IsNull();
        window.useTo = resolver.UsesTo() && !resolver.GetTo().IsNull();
        window.from = resolver.GetFrom().GetSeconds();
        window.to = resolver.GetTo().GetSeconds();
        const bool windowed = window.useFrom || window.useTo;
        if (windowed && window.useFrom && window.useTo && window.to < window.from) {
            Tell(L"TST_ZEITRAUM_UNGUELTIG");
            return;
        }
        T_LStringW file = ChooseFile(true, L"TST_EXPORT_DATEI", binaer ? kBinaryFilter : kTextFilter);
        if (file.empty()) return;
        T_Error err;
        // Without a window the binary file is the database itself, copied a part of its pages at
        // a time; the text file, and with a window a package or a text file of the changed rows
        // marked as such, are written as the rows are read. Each on a worker under a progress
        // dialog with its Cancel: a large catalogue takes a while.
        const bool whole = !windowed && binaer;
        bool cancelled = false;
        bool ok = WriteShowingProgress([&](T_Error& e, const T_WriteProgress& progress) {
            if (whole) return ALU_BackupDatabase(*ws, file, e, true, progress);
            return windowed ? WriteChangedRows(*ws, window, binaer, file, e, progress) : WriteJson(*ws, file, e, progress);
        }, err, cancelled, whole ? L"TST_EXPORT_KOPIERT_SEITEN" : L"TST_EXPORT_SCHREIBT_ZEILEN");
        // Cancelled, the file stands as it was, and only the status line tells.
        if (!ok) T_BackgroundJobRunner::TellNothingSaved();
        if (cancelled) return;
        if (!ok) {
            ShowErrors(err);
            return;
        }
        Tell(L"TST_EXPORT_FERTIG", file);
    }

    bool Import(bool binaer, T_LStringW datei) override {
        if (!WorkSpace()) return false;
        T_LStringW file = datei.empty() ? ChooseFile(false, L"TST_IMPORT_DATEI", binaer ? kBinaryFilter : kTextFilter) : datei;
        if (file.empty()) return false;
        T_Error err;
        // Formulas come in checked as the editors check them.
        const T_ImportRows::T_Check formulas = [](const T_Record& r, T_Error& e) { return ALU_FormelEditor::PruefeImport(r, e); };
        std::shared_ptr<T_ImportRows> rows;
        bool cancelled = false;
        ReadShowingProgress([&](const T_ReadStop& stop) {
            rows = binaer ? T_ImportRows::FromDatabase(file, formulas, err, T_ImportRows::T_Kind::Catalogue, stop)
                          : T_ImportRows::FromJson(file, formulas, err, stop);
            return rows != nullptr;
        }, cancelled);
        // The file's private copy and its rows go on a worker, on every way out: a catalogue's
        // copy takes a while to go.
        auto release = [&rows] { T_BackgroundJobRunner::ReleaseOnWorker([&rows] { rows.reset(); }); };
        // Cancelled while the file was read: nothing was changed, and only the status line tells.
        if (cancelled) release();
        if (!rows) {
            T_BackgroundJobRunner::TellNothingSaved();
            if (!cancelled) ShowErrors(err);
            return false;
        }
        if (!AskYesNo(L"TST_IMPORT_ERSETZT_ALLES", LanguageCountText(rows->Count()))) {
            release();
            T_BackgroundJobRunner::TellNothingSaved();
            return false;
        }
        T_JobResult res;
        // Handed over whole: the job, the rows and their keys go on its worker.
        T_BackgroundJob job = ImportJob(rows);
        rows.reset();
        if (!T_BackgroundJobRunner::Run(std::move(job), WorkSpace(), &res)) {
            // Cancelled, everything was rolled back: the master data stand as they were.
            if (!res.cancelled) ShowErrors(res.errors);
            return false;
        }
        Tell(L"TST_IMPORT_FERTIG", file);
        return true;
    }

    // The writes of an import on the job runner, in one transaction: the old rows go, the file's
    // come in parts read from the checked rows, so the progress moves, a cancel (inside a part
    // too) rolls all back and no more than a part is held.
    static T_BackgroundJob ImportJob(const std::shared_ptr<T_ImportRows>& rows) {
        constexpr int64_t kPart = 5000;
        T_BackgroundJob job;
        job.titleKey = L"TST_IMPORT_SCHREIBT";
        job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
        // The rows come under new keys, their links pointed at them: every key is drawn first.
        auto keys = std::make_shared<T_KeyMap>();
        job.items.push_back({T_JobStep::Text(L"TST_IMPORT_ENTFERNT"), [rows, keys](T_JobStep& step) {
                                 int64_t deleted = 0;
                                 if (!ALU_DeleteAllRows(step.WorkSpace(), deleted, step.Errors())) return false;
                                 return rows->DrawKeys(*keys, step.Errors());
                             }});
        const T_LStringW total = LanguageCountText(rows->Count());
        int64_t done = 0;
        for (const auto& [def, n] : rows->Tables()) {
            // The key the last part of the table ended at.
            auto after = std::make_shared<T_ID>();
            const int64_t part = def->keyIndex < 0 ? n : kPart;
            for (int64_t from = 0; from < n; from += part) {
                const int64_t to = std::min(n, from + part);
                const T_LStringW text = LanguageCountText(done + from + 1) + L"–" + LanguageCountText(done + to) + L" / " + total;
                // The rows keep the times they were changed at: the import is no change of them.
                job.items.push_back({T_JobStep::Text(L"TST_IMPORT_SCHREIBT_ZEILEN", text), [rows, keys, after, def = def, part](T_JobStep& step) {
                                         return rows->ForEach(*def, *after, part, [&](T_Record& r) {
                                             *after = r.GetID();
                                             ALU_RenumberRow(r, *keys);
                                             return T_RecordStore::InsertKeepingDate(step.WorkSpace(), r, step.Errors());
                                         }, step.Errors());
                                     }});
            }
            done += n;
        }
        return job;
    }

    void SystemExport() override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        T_ExchangeItem root(L"TarvoAluSystem");
        root.SetValue(T_ExchangeValue(L"Export_Timestamp", T_DateTime::Now()));
        T_Error err;
        for (const T_TableDef* def : SystemTables()) {
            T_ExchangeItem& table = root.AddItem(T_LStringW::FromUtf8(def->name));
            auto rows = T_RecordStore::Select(*ws, *def, {}, {}, err);
            if (err.HasErrors()) {
                ShowErrors(err);
                return;
            }
            for (const auto& r : rows) {
                T_ExchangeItem& row = table.AddItem(L"Row");
                for (int i = 0; i < r->GetFieldCount(); ++i)
                    if (i != def->keyIndex) row.AddValue(ToExchange(def->fields[i], r->Get(i)));
            }
        }
        T_FileName file = SystemFile();
        if (!T_ExchangeItemXMLFileWriterByFileName(file, true).Write(root, err)) {
            ShowErrors(err);
            return;
        }
        Tell(L"TST_SYSTEMEXPORT_FERTIG", file.GetFullPath());
    }

    bool SystemImport() override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return false;
        T_FileName file = SystemFile();
        T_Error err;
        T_XMLDOMDocument doc;
        T_ExchangeItem root;
        if (!file.Exists()) {
            Tell(L"TST_SYSTEMEINTRAEGE_FEHLEN", file.GetFullPath());
            return false;
        }
        if (!doc.Load(file, err) || !T_ExchangeItem::CreateFromXML(doc, root, err)) {
            ShowErrors(err);
            return false;
        }
        T_RecordList rows;
        for (const T_ExchangeItem& table : root.GetItems()) {
            const T_TableDef* def = FindTableDef(table.GetName().ToUtf8());
            auto system = SystemTables();
            if (!def || std::find(system.begin(), system.end(), def) == system.end()) {
                T_Error e;
                e.AddTailErrKey(L"TST_IMPORT_UNBEKANNTE_TABELLE", table.GetName());
                ShowErrors(e);
                return false;
            }
            for (const T_ExchangeItem& row : table.GetItems()) {
                auto rec = std::make_unique<T_Record>(*def);
                for (const T_ExchangeValue& v : row.GetValues()) {
                    int i = def->Resolve(v.GetName().ToUtf8());
                    T_Value value;
                    if (i < 0 || i == def->keyIndex || !FromExchange(def->fields[i], v, value)) {
                        T_Error e;
                        e.AddTailErrKey(L"TST_IMPORT_FEHLERHAFTE_ZEILE", table.GetName());
                        ShowErrors(e);
                        return false;
                    }
                    rec->Set(i, value);
                }
                rows.push_back(std::move(rec));
            }
        }
        bool ok = WriteInTransaction([&](IWorkSpace& w, T_Error& e) {
            // An entry that is here already (same base key or short name) keeps its key, so the
            // master data that point at it still do.
            for (auto& r : rows) {
                const T_TableDef& def = r->Def();
                int key = NaturalKey(def, *r);
                std::vector<std::unique_ptr<T_Record>> here;
                if (key >= 0) {
                    std::vector<T_Filter> where{{def.fields[key].name, r->Get(key)}};
                    if (int art = def.Resolve("Art"); art >= 0) where.push_back({def.fields[art].name, r->Get(art)});
                    here = T_RecordStore::Select(w, def, where, {}, e);
                    if (e.HasErrors()) return false;
                }
                if (!here.empty()) {
                    r->SetID(here.front()->GetID());
                    if (!T_RecordStore::Update(w, *r, e)) return false;
                } else if (!T_RecordStore::Insert(w, *r, e)) {
                    return false;
                }
            }
            return true;
        });
        if (ok) Tell(L"TST_SYSTEMIMPORT_FERTIG");
        return ok;
    }

    void Exportieren(bool unterHersteller, bool serie, bool drittes) override {
        IWorkSpace* ws = WorkSpace();
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        if (!ws || !uc) return;
        const T_TableDef* def = &T_Velmar_Hersteller::StaticDef();
        T_ID id = uc->GibIDAktiverHersteller();
        if (serie) {
            def = &T_Velmar_SerienAllg::StaticDef();
            id = uc->GetAktiveSerienID();
        } else if (unterHersteller) {
            def = &T_Velmar_Profilgruppen::StaticDef();
            id = uc->GibIDAktiveProfilgruppe();
        }
        if (id.IsNull()) {
            Tell(L"TST_EXPORT_KEINE_AUSWAHL");
            return;
        }
        T_LStringW file = ChooseFile(true, L"TST_EXPORT_DATEI", drittes ? kTextFilter : PackageFilter());
        if (file.empty()) return;
        if (WriteOwnedShowingProgress(*ws, {{def, {id}}}, !drittes, file)) Tell(L"TST_EXPORT_FERTIG", file);
    }

    void RenameData(T_LStringW text) override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        T_PacRunAsDlg mode(L"TST_DATEN_UMBENENNEN", L"TST_DATEN_UMBENENNEN");
        T_DialogWindow* w = mode.GetWindow();
        if (!TGetResource().LoadPanel(L"TST_DATEN_UMBENENNEN", *w)) return;
        auto* alt = w->Find<T_Edit>(2);
        auto* neu = w->Find<T_Edit>(4);
        if (!alt || !neu) return;
        alt->SetText(text);
        w->SetHooks([&]() { return Rename(*ws, alt->GetText().Trimmed(), neu->GetText().Trimmed()); }, [] {});
        w->SetVisible(true);
        T_ModalDriver::Active().RunDialog(*w);
        w->SetVisible(false);
    }

private:
    bool Rename(IWorkSpace& ws, const T_LStringW& alt, const T_LStringW& neu) {
        T_Error err;
        const T_TableDef& def = T_Velmar_Hersteller::StaticDef();
        auto found = ByShortName(ws, def, alt, err);
        if (alt.empty()) {
            Tell(L"TST_UMBENENNEN_ALT_FEHLT");
            return false;
        }
        if (found.empty()) {
            Tell(L"TST_UMBENENNEN_UNBEKANNT", alt);
            return false;
        }
        if (neu.empty()) {
            Tell(L"ALU_MSG_Kurzbez_Fehlt");
            return false;
        }
        // The rule of creation: no other manufacturer may have the name in any case of its letters;
        // the manufacturer itself may change the case of its own.
        if (ALU_HerstellerKurzbezVergeben(ws, neu, found.front()->GetID())) {
            Tell(L"TST_MSG_vorhanden", neu);
            return false;
        }
        return WriteInTransaction([&](IWorkSpace& w, T_Error& e) {
            T_Record& r = *found.front();
            r.Set(def.Resolve("Kurzbezeichnung"), neu);
            return T_RecordStore::Update(w, r, e);
        });
    }

    T_Pac_Basis* m_owner = nullptr;
};
}  // namespace

PX_PLUGIN_EXPORT IImportExportController* GetImportExportController() {
    static T_ImportExportController controller;
    return &controller;
}

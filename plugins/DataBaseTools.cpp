// The database-tools library: data associations, complete deletion, glazing-table take-over,
// data packages and the web-shop export, on whatever tables the program declares.
#include "plugins/PluginSupport.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <map>
#include <set>

using namespace px_plugin;

namespace {
std::vector<T_ID> Ids(const T_String_List& texts) {
    std::vector<T_ID> out;
    for (const auto& t : texts) {
        long long v = 0;
        if (t.ToInt(v) && v != 0) out.emplace_back(v);
    }
    return out;
}

class T_DataBaseController : public IDataBaseController {
public:
    void SetOwner(T_Pac_Basis* owner) override { m_owner = owner; }

    void CheckDataAssociations() override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        T_Error err;
        std::vector<T_DanglingReference> dangling;
        if (!ALU_FindDanglingReferences(*ws, dangling, err)) {
            ShowErrors(err);
            return;
        }
        if (dangling.empty()) {
            Tell(L"TST_DATENZUORDNUNG_OK");
            return;
        }
        T_LStringW detail;
        for (const auto& d : dangling) {
            if (!detail.empty()) detail += L"\n";
            detail += TGetResource().GetText(L"TST_DATENZUORDNUNG_ZEILE",
                                             {T_LStringW::FromUtf8(d.table->name), T_LStringW::Number(d.row.GetValue()),
                                              T_LStringW::FromUtf8(d.field->name), T_LStringW::Number(d.target.GetValue())});
        }
        T_DetailMessageBox(L"TST_DATENZUORDNUNG_FEHLER", L"", detail, T_MessageBox::Error, T_MessageBox::Ok)
            .With(T_LStringW::Number(static_cast<long long>(dangling.size())))
            .RunModal();
    }

    bool DeleteComplete() override {
        if (!AskYesNo(L"TST_ALLES_LOESCHEN")) return false;
        return WriteInTransaction([](IWorkSpace& ws, T_Error& err) {
            int64_t deleted = 0;
            return ALU_DeleteAllRows(ws, deleted, err);
        });
    }

    bool VerglasungstabelleUebernehmen(const T_ID& profilgruppe, const T_ID& tabelle, const T_LStringW& kurzbez) override {
        const T_TableDef* def = FindTableDef("VglasTabAllg");
        IWorkSpace* ws = WorkSpace();
        int owner = def ? def->Resolve("Profilgruppe") : -1;
        if (!ws || owner < 0) {
            Tell(L"TST_FUNKTION_NICHT_VERFUEGBAR");
            return false;
        }
        T_Error err;
        auto same = T_RecordStore::Select(*ws, *def, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", kurzbez}}, {}, err);
        if (!same.empty()) {
            Tell(L"TST_VERGLASUNGSTABELLE_VORHANDEN", kurzbez);
            return false;
        }
        return WriteInTransaction([&](IWorkSpace& w, T_Error& e) {
            T_RecordList rows;
            if (!ALU_CollectWithOwned(w, *def, {tabelle}, rows, e)) return false;
            if (rows.empty()) {
                e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                return false;
            }
            rows.front()->Set(owner, profilgruppe);
            // The table's rows come along (the table owns them): they belong to the target group
            // and name its glazing variant of the same short name, made there where it has none.
            const T_TableDef& zeile = T_Velmar_VglasTab::StaticDef();
            std::map<T_ID, T_ID> varianten;
            for (auto& r : rows) {
                if (&r->Def() != &zeile) continue;
                r->Set(T_Velmar_VglasTab::F_Profilgruppe, T_Value(profilgruppe));
                const T_ID quelle = std::get<T_ID>(r->Get(T_Velmar_VglasTab::F_Variante));
                auto it = varianten.find(quelle);
                if (it == varianten.end()) {
                    auto v = T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(w, quelle, e);
                    if (e.HasErrors()) return false;
                    T_ID ziel;
                    if (v) {
                        auto da = T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(
                            w, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", v->GetKurzbezeichnung(), T_Filter::SameShortName}}, {}, e);
                        if (e.HasErrors()) return false;
                        if (!da.empty()) ziel = da.front()->GetID();
                        else {
                            v->SetID(T_ID());
                            v->SetProfilgruppe(profilgruppe);
                            if (!T_RecordStore::Insert(w, *v, e)) return false;
                            ziel = v->GetID();
                        }
                    }
                    it = varianten.emplace(quelle, ziel).first;
                }
                r->Set(T_Velmar_VglasTab::F_Variante, T_Value(it->second));
            }
            return ALU_InsertAsCopies(w, rows, e);
        });
    }

    void DatenpaketErstellen(const T_String_List& herstellerIds, const T_String_List& herstellerNamen,
                             const T_String_List& beschichterIds, const T_String_List&, const bool& einHersteller,
                             const bool& einBeschichter) override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        T_Error err;
        T_RecordList rows;
        if (!ALU_CollectWithOwned(*ws, T_Velmar_Hersteller::StaticDef(), Ids(herstellerIds), rows, err) ||
            !ALU_CollectWithOwned(*ws, T_Velmar_Beschichter::StaticDef(), Ids(beschichterIds), rows, err)) {
            ShowErrors(err);
            return;
        }
        if (rows.empty()) {
            Tell(L"TST_DATENPAKET_LEER");
            return;
        }
        (void)herstellerNamen;
        (void)einHersteller;
        (void)einBeschichter;
        T_LStringW file = ChooseFile(true, L"TST_DATENPAKET_DATEI", L"Datenpaket (*.pxpaket)");
        if (file.empty()) return;
        if (!WritePackage(rows, file, err)) {
            ShowErrors(err);
            return;
        }
        Tell(L"TST_DATENPAKET_ERSTELLT", file);
    }

    bool DatenpaketEinspielen() override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return false;
        T_LStringW file = ChooseFile(false, L"TST_DATENPAKET_DATEI", L"Datenpaket (*.pxpaket)");
        if (file.empty()) return false;
        T_Error err;
        T_RecordList rows;
        if (!ReadDatabaseFile(file, rows, err)) {
            ShowErrors(err);
            return false;
        }
        if (rows.empty()) {
            Tell(L"TST_DATENPAKET_LEER");
            return false;
        }
        // A manufacturer or coater of the package that is here already is replaced whole.
        T_RecordList replaced;
        T_LStringW names;
        for (const auto& r : rows) {
            const T_TableDef& def = r->Def();
            const std::string_view table(def.name);
            if (table != "Hersteller" && table != "Beschichter") continue;
            auto here = ByShortName(*ws, def, ShortNameOf(*r), err);
            for (auto& h : here) {
                names += (names.empty() ? L"" : L", ") + ShortNameOf(*h);
                if (!ALU_CollectWithOwned(*ws, def, {h->GetID()}, replaced, err)) {
                    ShowErrors(err);
                    return false;
                }
            }
        }
        if (!names.empty() && !AskYesNo(L"TST_DATENPAKET_ERSETZEN", names)) return false;
        bool ok = WriteInTransaction([&](IWorkSpace& w, T_Error& e) {
            // Installed here, the rows are a change of this database: an export from a date after
            // the package was made still holds them.
            return ALU_DeleteRows(w, replaced, e) && ALU_InsertAsCopies(w, rows, e);
        });
        if (ok) Tell(L"TST_DATENPAKET_EINGESPIELT", file);
        return ok;
    }

    void Export_Webshop(const T_LStringW& profilgruppe) override {
        IWorkSpace* ws = WorkSpace();
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        if (!ws || !uc) return;
        T_ID group = uc->GetModel()->GibIDProfilgruppeKurzbez(uc->GibAktivenHersteller(), profilgruppe);
        if (group.IsNull()) {
            Tell(L"TST_WEBSHOP_KEINE_PROFILGRUPPE", profilgruppe);
            return;
        }
        T_Error err;
        T_RecordList rows;
        if (!ALU_CollectWithOwned(*ws, T_Velmar_Profilgruppen::StaticDef(), {group}, rows, err)) {
            ShowErrors(err);
            return;
        }
        T_LStringW file = ChooseFile(true, L"TST_WEBSHOP_DATEI", L"JSON (*.json)");
        if (file.empty()) return;
        if (!WriteJson(rows, file, err)) {
            ShowErrors(err);
            return;
        }
        Tell(L"TST_EXPORT_FERTIG", file);
    }

    T_Pac_Basis* GetOwner() const { return m_owner; }

private:
    T_Pac_Basis* m_owner = nullptr;
};
}  // namespace

PX_PLUGIN_EXPORT IDataBaseController* GetDataBaseController() {
    static T_DataBaseController controller;
    return &controller;
}

#include "platform/business/shell/Drucktexte.h"
#include "platform/business/shell/MainModel.h"
#include "platform/business/common/MultilanguageRTF.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/Settings.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/runtime/FileName.h"
#include "platform/widgets/MultiLanguageText.h"
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {
std::string Escape(const T_LStringW& t) {
    std::string out;
    for (char c : t.ToUtf8()) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

bool Unescape(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// Well-formed UTF-8 without overlong forms, surrogates or NUL.
bool IstUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0) return false;
        if (c < 0x80) { ++i; continue; }
        int n = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
        else return false;
        if (i + static_cast<size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(n) + 1;
    }
    return true;
}

std::vector<std::string> Felder(const std::string& line) {
    std::vector<std::string> parts(1);
    for (char c : line) {
        if (c == '\t') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::string OhneBom(const std::string& bytes) { return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes; }

// The record a key names, the same however its number is written ("SerBld:07" is "SerBld:7").
std::string Datensatz(const T_LStringW& kennung) {
    const std::string k = kennung.ToUtf8();
    const size_t colon = k.find(':');
    long long id = 0;
    if (colon == std::string::npos || !T_LStringW::FromUtf8(k.substr(colon + 1)).ToInt(id)) return k;
    return k.substr(0, colon) + ":" + std::to_string(id);
}

std::vector<std::string> Zeilen(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : bytes) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            lines.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

bool Lies(const T_LStringW& datei, std::string& bytes) {
    // A folder opens as a stream that reads nothing: it is no file of texts.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei.ToUtf8(), ec)) return false;
    std::ifstream in(datei.ToUtf8(), std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

// What each selection kind exports: the table, the level its owner stands at (0 the
// manufacturer, 1 the profile group, 2 the series) and the kind field's value, where one.
struct Art {
    int kennung;
    const char* tabelle;
    int ebene;
    const char* artFeld;
    int art;
    bool nurGenannte;  // only the record the names end on (the group, the series itself)
};
const Art kArten[] = {
    {13, "AusfPalTech", 0, nullptr, 0, false},   {10, "Profilgruppen", 0, nullptr, 0, true},
    {39, "VglasVarAllg", 1, nullptr, 0, false},  {40, "VglasTabAllg", 1, nullptr, 0, false},
    {43, "ProfileAllg", 1, "ProfilArt", 1, false}, {44, "ProfileAllg", 1, "ProfilArt", 2, false},
    {45, "ProfileAllg", 1, "ProfilArt", 3, false}, {46, "ProfileAllg", 1, "ProfilArt", 4, false},
    {47, "ProfileAllg", 1, "ProfilArt", 5, false}, {48, "ProfileAllg", 1, "ProfilArt", 6, false},
    {49, "ProfileAllg", 1, "ProfilArt", 7, false}, {50, "ProfileAllg", 1, "ProfilArt", 8, false},
    {56, "SystemeAllg", 1, "Art", 1, false},     {57, "SystemeAllg", 1, "Art", 3, false},
    {58, "SysSprossenVarAllg", 1, nullptr, 0, false}, {61, "SerienAllg", 1, nullptr, 0, true},
    {82, "SerBld", 2, nullptr, 0, false},        {83, "SerFlg", 2, "Art", 1, false},
    {84, "SerFlg", 2, "Art", 2, false},          {85, "SerFlg", 2, "Art", 3, false},
};

int Feld(const T_TableDef& def, const char* name, T_FieldType type) {
    const int i = def.Resolve(name);
    return i >= 0 && def.fields[static_cast<size_t>(i)].type == type ? i : -1;
}
int Besitzer(const T_TableDef& def) {
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (def.fields[i].role == PX_OWNER) return static_cast<int>(i);
    return -1;
}

// The key of the record a name stands for below owner (empty owner: at the top).
T_ID Finde(IWorkSpace& ws, const T_TableDef& def, const T_ID& owner, const T_LStringW& kurz, T_Error& err) {
    std::vector<T_Filter> where{{"Kurzbezeichnung", kurz, T_Filter::SameShortName}};
    const int o = Besitzer(def);
    if (o >= 0 && owner.IsValid()) where.push_back({def.fields[static_cast<size_t>(o)].name, owner});
    auto rows = T_RecordStore::Select(ws, def, where, {}, err);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}
}  // namespace

T_DrucktextAuftrag& GetDrucktextAuftrag(const T_Pac_Model_ALU_Pexum* model) {
    static T_DrucktextAuftrag ohneModell;
    return model ? const_cast<T_Pac_Model_ALU_Pexum*>(model)->DrucktextAuftrag() : ohneModell;
}
void SetCSV_Datei(T_Pac_Model_ALU_Pexum* model, const T_LStringW& datei) { GetDrucktextAuftrag(model).datei = datei; }
T_LStringW GetCSV_Datei(const T_Pac_Model_ALU_Pexum* model) { return GetDrucktextAuftrag(model).datei; }

T_String_Array EnumAvailableLanguageCodes() {
    const T_String_Array& codes = T_MultilanguageRTF::GetAvailableCodes();
    return codes.empty() ? T_String_Array{TGetSettings().GetLanguage()} : codes;
}
T_String_Array EnumAvailableLanguageNames() {
    const T_String_Array& names = T_MultilanguageRTF::GetAvailableNames();
    return names.empty() || names.size() != T_MultilanguageRTF::GetAvailableCodes().size() ? EnumAvailableLanguageCodes() : names;
}

void SplitString(const T_LStringW& line, T_String_Array& out, wchar_t sep) {
    out.assign(1, T_LStringW());
    for (wchar_t c : line) {
        if (c == sep) out.emplace_back();
        else out.back() += c;
    }
}

int GetAnzahlSpalten_ImportDatei(const T_LStringW& datei) {
    T_String_Array zeilen;
    if (!GetVorschauzeilen_ImportDatei(datei, zeilen) || zeilen.empty()) return 0;
    T_String_Array felder;
    SplitString(zeilen.front(), felder, L'\t');
    return static_cast<int>(felder.size());
}

bool GetVorschauzeilen_ImportDatei(const T_LStringW& datei, T_String_Array& zeilen) {
    zeilen.clear();
    std::ifstream in(datei.ToUtf8(), std::ios::binary);
    if (!in) return false;
    std::string line;
    while (zeilen.size() < 50 && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (zeilen.empty()) line = OhneBom(line);
        zeilen.push_back(T_LStringW::FromUtf8(line));
    }
    return true;
}

namespace ALU_Drucktexte {

bool LeseDatei(const std::string& bytes, const T_DrucktextAuftrag& a, std::vector<Zeile>& out, T_Error& err, IWorkSpace* ws) {
    out.clear();
    // A line's record as the other imports name it: its short name with its key in parentheses.
    auto benannt = [&](const T_TableDef* def, const T_LStringW& schluessel, const T_LStringW& ort) {
        long long id = 0;
        if (!ws || !def || !schluessel.ToInt(id)) return ort;
        T_Error egal;
        return ALU_NamedRecord(ort, ALU_StoredShortName(*ws, *def, id, egal));
    };
    auto fehler = [&err](const wchar_t* key, long long nummer) {
        err.AddTailErrKey(key, T_LStringW::Number(nummer));
        return false;
    };
    if (a.kennungSpalte <= 0) {
        err.AddTailErrKey(L"STDRU_ZUORDNUNG_FEHLT");
        return false;
    }
    // Editors on other systems start a UTF-8 file with a byte-order mark.
    const std::vector<std::string> zeilen = Zeilen(OhneBom(bytes));
    // Where each record stood first: a record given twice would take one of its lines unseen.
    std::map<std::string, std::pair<long long, T_LStringW>> erste;
    // With a header line every line has its number of fields: a TAB inside a text would add one.
    const size_t kopf = !zeilen.empty() && zeilen.front().rfind("KENNUNG", 0) == 0 ? Felder(zeilen.front()).size() : 0;
    for (size_t n = 0; n < zeilen.size(); ++n) {
        const long long nummer = static_cast<long long>(n) + 1;
        const std::string& line = zeilen[n];
        if (!IstUtf8(line)) return fehler(L"TST_DRUCKTEXT_KEIN_UTF8", nummer);
        if (line.empty()) continue;
        const std::vector<std::string> felder = Felder(line);
        if (kopf && felder.size() != kopf) return fehler(L"TST_DRUCKTEXT_SPALTENZAHL", nummer);
        auto feld = [&](int spalte, T_LStringW& wert) {
            if (spalte <= 0) return 0;
            if (static_cast<size_t>(spalte) > felder.size()) return 1;
            std::string s;
            if (!Unescape(felder[static_cast<size_t>(spalte) - 1], s)) return 2;
            wert = T_LStringW::FromUtf8(s);
            return wert.size() > kMaxFeld ? 3 : 0;
        };
        Zeile z;
        z.nummer = nummer;
        std::vector<int> codes{feld(a.kennungSpalte, z.kennung), feld(a.bezeichnungSpalte, z.bezeichnung)};
        for (const auto& s : a.sprachSpalten) {
            z.texte.emplace_back();
            codes.push_back(feld(s.spalte, z.texte.back()));
        }
        for (int c : codes) {
            if (c == 1) return fehler(L"TST_DRUCKTEXT_SPALTE_FEHLT", nummer);
            if (c == 2) return fehler(L"TST_DRUCKTEXT_ESCAPE", nummer);
            if (c == 3) return fehler(L"TST_DRUCKTEXT_ZU_LANG", nummer);
        }
        // The header line names the columns.
        if (n == 0 && z.kennung == L"KENNUNG") continue;
        // A description is held to what the record's editor takes.
        if (a.bezeichnungSpalte > 0) {
            const std::string k = z.kennung.ToUtf8();
            const T_TableDef* def = FindTableDef(k.substr(0, k.find(':')));
            const int bez = def ? def->Resolve("Bezeichnung") : -1;
            const T_LStringW schluessel = T_LStringW::FromUtf8(k.find(':') == std::string::npos ? std::string() : k.substr(k.find(':') + 1));
            if (bez >= 0 && z.bezeichnung.size() > ALU_MaxTextLength(*def, def->fields[static_cast<size_t>(bez)]) &&
                !ALU_CheckTextLength(*def, def->fields[static_cast<size_t>(bez)], z.bezeichnung, benannt(def, schluessel, schluessel), err))
                return false;
        }
        const auto [vorher, neu] = erste.emplace(Datensatz(z.kennung), std::pair{nummer, z.kennung});
        if (!neu) {
            const std::string k = Datensatz(z.kennung);
            const size_t colon = k.find(':');
            const T_TableDef* def = colon == std::string::npos ? nullptr : FindTableDef(k.substr(0, colon));
            const T_LStringW record = benannt(def, colon == std::string::npos ? T_LStringW() : T_LStringW::FromUtf8(k.substr(colon + 1)),
                                              vorher->second.second);
            err.AddTailErrKey(L"TST_DRUCKTEXT_DOPPELT",
                              record + L": " + T_LStringW::Number(vorher->second.first) + L", " + T_LStringW::Number(nummer));
            return false;
        }
        out.push_back(std::move(z));
    }
    return true;
}

std::string Schreibe(IWorkSpace& ws, const T_DrucktextAuftrag& a, T_Error& err) {
    std::string out = "KENNUNG";
    if (a.bezeichnung) out += "\tBEZEICHNUNG";
    for (const auto& code : a.sprachCodes) out += "\t" + Escape(code);
    out += "\n";
    std::set<std::string> geschrieben;
    const T_TableDef* hersteller = FindTableDef("Hersteller");
    const T_TableDef* gruppen = FindTableDef("Profilgruppen");
    const T_TableDef* serien = FindTableDef("SerienAllg");
    for (const Export_Info& info : a.exportInfos) {
        for (const Art& art : kArten) {
            if (art.kennung != info.kennung) continue;
            const T_TableDef* def = FindTableDef(art.tabelle);
            if (!def || !hersteller || !gruppen || !serien) continue;
            // The owners the names stand for; a name that is not there exports nothing.
            T_ID h = Finde(ws, *hersteller, T_ID(), info.hersteller, err);
            T_ID g = h.IsValid() && !info.profilgruppe.empty() ? Finde(ws, *gruppen, h, info.profilgruppe, err) : T_ID();
            T_ID s = g.IsValid() && !info.serie.empty() ? Finde(ws, *serien, g, info.serie, err) : T_ID();
            if (err.HasErrors()) return {};
            const T_ID besitzer = art.ebene == 0 ? h : art.ebene == 1 ? g : s;
            const int o = Besitzer(*def);
            if (!besitzer.IsValid() || o < 0) continue;
            std::vector<T_Filter> where{{def->fields[static_cast<size_t>(o)].name, besitzer}};
            if (art.artFeld) where.push_back({art.artFeld, static_cast<int32_t>(art.art)});
            if (art.nurGenannte) where.push_back({"Kurzbezeichnung", art.ebene == 0 ? info.profilgruppe : info.serie, T_Filter::SameShortName});
            const int text = Feld(*def, "DruckText", T_FieldType::Blob), bez = Feld(*def, "Bezeichnung", T_FieldType::String);
            if (text < 0) continue;
            for (const auto& r : T_RecordStore::Select(ws, *def, where, {{def->fields[static_cast<size_t>(def->keyIndex)].name}}, err)) {
                const std::string kennung = std::string(def->name) + ":" + std::to_string(r->GetID().GetValue());
                if (!geschrieben.insert(kennung).second) continue;
                out += kennung;
                if (a.bezeichnung) out += "\t" + (bez >= 0 ? Escape(r->GetAs<T_LStringW>(bez)) : std::string());
                T_MultiLanguageRTFText t(2);
                t.SetFromMultiLanguageText(r->GetAs<std::vector<uint8_t>>(text));
                for (const auto& code : a.sprachCodes) out += "\t" + Escape(t.GetText(code));
                out += "\n";
            }
            if (err.HasErrors()) return {};
        }
    }
    return out;
}

bool Uebernehme(IWorkSpace& ws, const T_DrucktextAuftrag& a, const std::vector<Zeile>& zeilen, T_Error& err, int* geaendert) {
    int n = 0;
    // One record per table, refilled for each line: building a record of every field per line
    // would cost more than the line's read and write.
    std::map<const T_TableDef*, std::unique_ptr<T_Record>> gelesen;
    for (const Zeile& z : zeilen) {
        const std::string k = z.kennung.ToUtf8();
        const size_t colon = k.find(':');
        const T_TableDef* def = colon == std::string::npos ? nullptr : FindTableDef(k.substr(0, colon));
        long long id = 0;
        const int text = def ? Feld(*def, "DruckText", T_FieldType::Blob) : -1;
        const int bez = def ? Feld(*def, "Bezeichnung", T_FieldType::String) : -1;
        T_Record* rec = nullptr;
        if (text >= 0 && def->keyIndex >= 0 && T_LStringW::FromUtf8(k.substr(colon + 1)).ToInt(id) && id > 0) {
            // Only the fields a line sets are read, and only they are written below.
            std::vector<std::string> felder{def->fields[static_cast<size_t>(def->keyIndex)].name, def->fields[static_cast<size_t>(text)].name};
            if (bez >= 0) felder.push_back(def->fields[static_cast<size_t>(bez)].name);
            std::unique_ptr<T_Record>& r = gelesen[def];
            if (!r) r = std::make_unique<T_Record>(*def);
            bool da = false;
            if (T_RecordStore::Fetch(ws, *def, {{felder.front(), T_ID(id)}}, {}, [&]() -> T_Record& { da = true; return *r; }, err, felder) && da)
                rec = r.get();
        }
        if (err.HasErrors()) return false;
        if (!rec) {
            err.AddTailErrKey(L"TST_DRUCKTEXT_ZEILE", T_LStringW::Number(z.nummer));
            return false;
        }
        bool anders = false;
        if (a.bezeichnungSpalte > 0 && bez >= 0 && rec->GetAs<T_LStringW>(bez) != z.bezeichnung) {
            rec->Set(bez, z.bezeichnung);
            anders = true;
        }
        T_MultiLanguageRTFText t(2);
        t.SetFromMultiLanguageText(rec->GetAs<std::vector<uint8_t>>(text));
        bool texte = false;
        for (size_t i = 0; i < a.sprachSpalten.size() && i < z.texte.size(); ++i) {
            if (a.sprachSpalten[i].spalte <= 0 || t.GetText(a.sprachSpalten[i].code) == z.texte[i]) continue;
            t.SetText(a.sprachSpalten[i].code, z.texte[i]);
            texte = true;
        }
        if (texte) rec->Set(text, t.ToBlob());
        if (!anders && !texte) continue;
        // Only the two text fields: the indexes of the others stay untouched.
        std::vector<int> felder;
        if (anders) felder.push_back(bez);
        if (texte) felder.push_back(text);
        if (!T_RecordStore::UpdateFields(ws, *rec, felder, err)) {
            err.AddTailErrKey(L"TST_DRUCKTEXT_ZEILE", T_LStringW::Number(z.nummer));
            return false;
        }
        ++n;
    }
    if (geaendert) *geaendert = n;
    return true;
}

T_BackgroundJob ExportJob(const T_DrucktextAuftrag& auftrag) {
    auto inhalt = std::make_shared<std::string>();
    const T_DrucktextAuftrag a = auftrag;
    T_BackgroundJob job;
    job.items.push_back({T_JobStep::Text(L"STDRU_DRUCKTEXTE_EXPORTIEREN"), [a, inhalt](T_JobStep& step) {
                             *inhalt = Schreibe(step.WorkSpace(), a, step.Errors());
                             return !step.Errors().HasErrors();
                         }});
    job.items.push_back({a.datei, [a, inhalt](T_JobStep& step) {
                             std::string why;
                             if (!a.datei.empty() && ALU_ReplaceFile(a.datei.ToUtf8(), *inhalt, why)) return true;
                             step.Errors().AddTailErrKey(L"TST_DATEI_NICHT_SCHREIBBAR", a.datei);
                             return false;
                         }});
    return job;
}

T_BackgroundJob ImportJob(const T_DrucktextAuftrag& auftrag) {
    auto zeilen = std::make_shared<std::vector<Zeile>>();
    const T_DrucktextAuftrag a = auftrag;
    T_BackgroundJob job;
    // The whole file is read and checked before anything is written.
    job.prepare = [a, zeilen](T_JobStep& step) {
        if (!ALU_CheckWriteAccess(step.Errors())) return false;
        std::string bytes;
        if (a.datei.empty() || !Lies(a.datei, bytes) || bytes.size() > kMaxDatei) {
            step.Errors().AddTailErrKey(L"TST_DATEI_NICHT_LESBAR", a.datei);
            return false;
        }
        return LeseDatei(bytes, a, *zeilen, step.Errors(), &step.WorkSpace());
    };
    job.items.push_back({a.datei, [a, zeilen](T_JobStep& step) {
                             int n = 0;
                             if (!Uebernehme(step.WorkSpace(), a, *zeilen, step.Errors(), &n)) return false;
                             step.Message(T_JobStep::Text(L"TST_DRUCKTEXTE_UEBERNOMMEN", T_LStringW::Number(static_cast<long long>(n))));
                             return true;
                         }});
    return job;
}

}  // namespace ALU_Drucktexte

#pragma once
#include "platform/framework/BackgroundJob.h"
#include "platform/runtime/Error.h"
#include "platform/data/FieldLimits.h"
#include "platform/runtime/String.h"
#include <string>
#include <vector>

class T_Pac_Model_ALU_Pexum;
class IWorkSpace;

// The exchange of print texts (a record's description and its long text in several languages)
// with text files: UTF-8, one record per line, fields separated by TAB. The first line names the
// columns: "KENNUNG", then "BEZEICHNUNG" when the descriptions go with it, then one language code
// per long-text column. A record's key is its table's name and its key, "SerBld:1000042". A TAB,
// a line break or a backslash inside a text is written as \t, \n (\r) or \\.

// One category of the export: the selection kind of the tree and the names that narrow it.
struct Export_Info {
    int kennung = 0;
    T_LStringW hersteller, profilgruppe, serie;
};

// Where a language's long text stands in an import file (1-based column, 0 none).
struct T_DrucktextSprachSpalte {
    T_LStringW code;
    int spalte = 0;
};

// The request the print-text dialogs leave for the worker.
struct T_DrucktextAuftrag {
    std::vector<Export_Info> exportInfos;
    bool bezeichnung = false;
    T_String_Array sprachNamen, sprachCodes;
    int kennungSpalte = 0, bezeichnungSpalte = 0;
    std::vector<T_DrucktextSprachSpalte> sprachSpalten;
    T_LStringW datei;
};

// The request of the main model (there is one main model).
T_DrucktextAuftrag& GetDrucktextAuftrag(const T_Pac_Model_ALU_Pexum* model);
void SetCSV_Datei(T_Pac_Model_ALU_Pexum* model, const T_LStringW& datei);
T_LStringW GetCSV_Datei(const T_Pac_Model_ALU_Pexum* model);

// The languages of the long texts, codes and names at the same index (the user's language
// alone where none are set up).
T_String_Array EnumAvailableLanguageCodes();
T_String_Array EnumAvailableLanguageNames();

// The fields of a line split at sep (an empty line is one empty field).
void SplitString(const T_LStringW& line, T_String_Array& out, wchar_t sep);
// The number of columns of the file's first line; 0 for a file that cannot be read or is empty.
int GetAnzahlSpalten_ImportDatei(const T_LStringW& datei);
// The file's first lines (at most 50) as they stand; false when it cannot be read.
bool GetVorschauzeilen_ImportDatei(const T_LStringW& datei, T_String_Array& zeilen);

namespace ALU_Drucktexte {
constexpr size_t kMaxFeld = kMaxText;  // characters of one field after unescaping
constexpr size_t kMaxDatei = 256u << 20;

struct Zeile {
    long long nummer = 0;  // the line in the file, from 1
    T_LStringW kennung, bezeichnung;
    std::vector<T_LStringW> texte;  // one per language column of the request
};

// Reads a whole import file by the request's mapping: every line or none. A line that is not
// UTF-8, lacks a mapped column, has an unknown escape or an overlong field stops the reading
// with its number in err. The header line (first field "KENNUNG") is skipped. With a workspace,
// a refusal names the record by its short name, its key in parentheses.
bool LeseDatei(const std::string& bytes, const T_DrucktextAuftrag& auftrag, std::vector<Zeile>& out, T_Error& err,
               IWorkSpace* ws = nullptr);
// The records each selection kind exports, with the filters of its names; false when a name
// (a manufacturer, a group, a series) is not there.
std::string Schreibe(IWorkSpace& ws, const T_DrucktextAuftrag& auftrag, T_Error& err);
// Writes the rows into their records in the caller's transaction; unknown keys are refused.
bool Uebernehme(IWorkSpace& ws, const T_DrucktextAuftrag& auftrag, const std::vector<Zeile>& zeilen, T_Error& err,
                int* geaendert = nullptr);

// The jobs of the one runner: export writes the file as a whole (or nothing), import reads it
// and writes every line or none.
T_BackgroundJob ExportJob(const T_DrucktextAuftrag& auftrag);
T_BackgroundJob ImportJob(const T_DrucktextAuftrag& auftrag);
}  // namespace ALU_Drucktexte

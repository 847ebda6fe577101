#pragma once
#include "module/formulas/FormelKlassen.h"
#include "platform/data/Record.h"
#include "platform/framework/Component.h"
#include <memory>
#include <vector>

namespace ALU_FormelEditor {
// The validator of a formula field of a class, for the user's decimal separator.
std::shared_ptr<T_Validator> Validator(const T_ALU_FormelKlasse& klasse);
// The formula button of a formula field: runs the formula editor of the class on the field's
// text. When the user confirms, formel becomes the edited formula in one line, in upper case,
// and the result is true; otherwise formel stays as it was.
bool Bearbeiten(const T_ALU_FormelKlasse& klasse, T_Pac_Basis* parent, T_LStringW& formel);
// The check a formula field's dialog runs before it saves: the field's text (display form, the
// user's decimal separator) as the class and its validator check it; a refusal is shown, naming
// what is wrong and where. The editor's text and a typed one are checked alike.
bool Pruefen(const T_ALU_FormelKlasse& klasse, const T_LStringW& feld);
// The same check for a formula field without a formula class of its own (the corner
// connections of main profiles, glazing beads and seals, the bulk change): the syntax, the
// offered functions, numbers in the user's decimal separator and a trial evaluation; any name
// beginning with a letter counts as a variable. A refusal is shown as Pruefen shows it.
bool PruefeSyntax(const T_LStringW& feld);
// The formulas of rows read from a file (machining times, additional profiles of a profile) in
// their stored form, checked as the editors check them: false with every refused row named
// (table, key, formula) and what is wrong with it.
bool PruefeImport(const std::vector<std::unique_ptr<T_Record>>& rows, T_Error& err);
// The same of one row, for an import that reads its rows one at a time.
bool PruefeImport(const T_Record& row, T_Error& err);
}  // namespace ALU_FormelEditor

/*
 * Edits and checks formula texts on behalf of dialogs and imports. The dialog functions take the
 * display form with the user's decimal separator and show errors themselves, while PruefeImport
 * takes the stored form and collects errors for its caller. Each class-based operation works on a
 * fresh object from CreateNew, so the class object passed in is never changed.
 */
#include "module/formulas/FormelEditor.h"
#include "platform/data/Records.h"
#include "platform/framework/FormelEdit.h"
#include "platform/settings/UserSettings.h"
#include "platform/settings/Validators.h"

namespace ALU_FormelEditor {

std::shared_ptr<T_Validator> Validator(const T_ALU_FormelKlasse& klasse) {
    return klasse.CreateValidator(T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator());
}

bool Bearbeiten(const T_ALU_FormelKlasse& klasse, T_Pac_Basis* parent, T_LStringW& formel) {
    T_Pac_Model_FormelEdit model(nullptr, false);
    model.SetModulname(L"VELMAR");
    model.SetConfigname(klasse.GetKonfigurationsname());
    std::unique_ptr<T_Formel> objekt = klasse.CreateNew();
    auto* formelKlasse = dynamic_cast<T_ALU_FormelKlasse*>(objekt.get());
    if (!formelKlasse) return false;
    wchar_t trenner = T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator();
    formelKlasse->SetFormelByTranslationShowErrors(T_LStringW(), trenner);
    model.SetDezimaltrenner(trenner);
    // The model and the editor receive pointers to local objects, which therefore have to live
    // until Start has returned.
    model.SetFormel(formelKlasse);
    model.SetNewFormel(formel);
    T_Pac_FormelEdit editor(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FORMEL"), parent, &model);
    if (!editor.Start()) return false;
    // Reached only after confirmation, so a cancelled edit leaves the caller's text untouched.
    formel = model.GetNewFormelInOneLine().Upper();
    return true;
}

bool Pruefen(const T_ALU_FormelKlasse& klasse, const T_LStringW& feld) {
    std::unique_ptr<T_Formel> objekt = klasse.CreateNew();
    auto* formel = dynamic_cast<T_ALU_FormelKlasse*>(objekt.get());
    return formel && formel->SetFormelByTranslationShowErrors(feld.Trimmed(), T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator());
}

// Only the verdict matters here; the translated text in stored is discarded. Errors are collected
// first and reported together.
bool PruefeSyntax(const T_LStringW& feld) {
    T_Error err;
    err.MitSammelModus(true);
    T_LStringW stored;
    if (T_Formel::Translate(feld.Trimmed(), T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator(), nullptr, stored, err,
                            T_Formel::Namen::Beliebig))
        return true;
    ReportErrors(err);
    return false;
}

bool PruefeImport(const std::vector<std::unique_ptr<T_Record>>& rows, T_Error& err) {
    bool ok = true;
    // The call stands before && ok on purpose: the other way round, the first refused row would
    // stop the checking and later ones would go unreported.
    for (const auto& r : rows) ok = PruefeImport(*r, err) && ok;
    return ok;
}

bool PruefeImport(const T_Record& row, T_Error& err) {
    const std::string_view table = row.Def().name;
    const bool zeit = table == T_Velmar_ProfZeiten::StaticDef().name;
    // Rows of other tables carry no formula checked here and pass.
    if (!zeit && table != T_Velmar_ProfZusatzprofil::StaticDef().name) return true;
    std::unique_ptr<T_Formel> formel = zeit ? T_ZeitenFormel().CreateNew() : T_ProfZusProfilFormel().CreateNew();
    const int i = row.Def().Resolve("Formel");
    const T_LStringW text = i >= 0 ? row.GetAs<T_LStringW>(i) : T_LStringW();
    T_Error grund;
    // An absent Formel column or a blank text counts as no formula and is accepted.
    if (text.Trimmed().empty() || formel->SetFormel(text, grund)) return true;
    // The line naming table, key and formula goes in ahead of the reasons, so each group of
    // reasons follows the row it belongs to.
    err.AddTailErrKey(L"TST_IMPORT_FORMEL_UNGUELTIG", T_LStringW::FromUtf8(std::string(table)) + L" " +
                                                       T_LStringW::Number(row.GetID().GetValue()) + L": " + text);
    err.Append(grund);
    return false;
}

}  // namespace ALU_FormelEditor

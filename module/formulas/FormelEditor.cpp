#include "module/formulas/FormelEditor.h"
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
    model.SetFormel(formelKlasse);
    model.SetNewFormel(formel);
    T_Pac_FormelEdit editor(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FORMEL"), parent, &model);
    if (!editor.Start()) return false;
    formel = model.GetNewFormelInOneLine().Upper();
    return true;
}

bool Pruefen(const T_ALU_FormelKlasse& klasse, const T_LStringW& feld) {
    std::unique_ptr<T_Formel> objekt = klasse.CreateNew();
    auto* formel = dynamic_cast<T_ALU_FormelKlasse*>(objekt.get());
    return formel && formel->SetFormelByTranslationShowErrors(feld.Trimmed(), T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator());
}

}  // namespace ALU_FormelEditor

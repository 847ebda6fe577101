#include "platform/business/shell/MainModel.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <filesystem>

void T_Pac_Model_ALU_Pexum::GetSprachenFromMandantLng(T_LStringW& defaultCode, T_LStringW& defaultName,
                                                      T_String_Array& codes, T_String_Array& names) {
    codes.clear();
    names.clear();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(TGetResource().GetRoot() / "texts", ec))
        if (e.path().extension() == ".json") codes.push_back(T_LStringW::FromUtf8(e.path().stem().string()));
    std::sort(codes.begin(), codes.end());
    if (codes.empty()) codes.push_back(L"de");
    for (const auto& c : codes) names.push_back(TGetResource().GetText(L"TST_SPRACHE_" + c.Upper()));
    defaultCode = TGetSettings().GetLanguage();
    auto it = std::find(codes.begin(), codes.end(), defaultCode);
    defaultName = it != codes.end() ? names[it - codes.begin()] : T_LStringW();
}

int T_Uc_ALU_FSP::GetUserAccess() const { return TGetSettings().GetBool(L"USER_ACCESS_ADMIN") ? 2 : 1; }

#include "platform/kit/LoeschFrage.h"
#include "platform/business/common/ModelParts.h"
#include "platform/core/ProfApplication.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

bool ALU_FrageLoeschen(const T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel) {
    T_MessageBox box(frage, titel ? titel : L"", T_MessageBox::Question, T_MessageBox::YesNo);
    std::vector<T_ALU_Verwendung> uses;
    T_Error err;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    if (ws && ALU_Verwendungen(*ws, std::vector<T_ID>(ids.begin(), ids.end()), uses, err) && !uses.empty())
        box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_VERWENDUNGEN") + L"\n" + ALU_VerwendungenText(uses));
    return box.RunModal() == T_MessageBox::ResYes;
}

#include "platform/kit/LoeschFrage.h"
#include "platform/business/common/ModelParts.h"
#include "platform/core/ProfApplication.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {
// Two groups, as the delete does it: what goes with the records, and what stays and only loses
// its reference to them.
void Umfang(T_MessageBox& box, const T_ALU_LoeschUmfang& umfang) {
    if (!umfang.mit.empty())
        box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_MIT") + L"\n" + ALU_VerwendungenText(umfang.mit));
    if (!umfang.verweise.empty())
        box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_VERWENDUNGEN") + L"\n" + ALU_VerwendungenText(umfang.verweise));
}
// A delete that a row staying refuses (it holds a record that would go) is refused before it is
// asked: the user learns why and which rows hold them, and nothing is deleted.
bool Verweigert(const T_ALU_LoeschUmfang& umfang, const wchar_t* titel) {
    if (umfang.haelt.empty()) return false;
    T_MessageBox box(L"ALU_LOESCHEN_VERWEIGERT", titel ? titel : L"", T_MessageBox::Information, T_MessageBox::Ok);
    for (const T_LStringW& grund : umfang.gruende) box.Append(L"\n" + grund);
    box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_HALTEN") + L"\n" + ALU_VerwendungenText(umfang.haelt));
    box.RunModal();
    return true;
}
}  // namespace

bool ALU_FrageLoeschen(const T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel) { return ALU_FrageLoeschen(ids, frage, titel, {}); }

bool ALU_FrageLoeschen(const T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel, const T_LStringW& namen) {
    T_MessageBox box(frage, titel ? titel : L"", T_MessageBox::Question, T_MessageBox::YesNo);
    if (!namen.empty()) box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_NAMEN").Replaced(L"@(1)", namen));
    T_ALU_LoeschUmfang umfang;
    T_Error err;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    if (ws && ALU_LoeschUmfang(*ws, std::vector<T_ID>(ids.begin(), ids.end()), umfang, err)) Umfang(box, umfang);
    if (Verweigert(umfang, titel)) return false;
    return box.RunModal() == T_MessageBox::ResYes;
}

bool ALU_FrageSpeichernLoeschen(const T_ALU_LoeschUmfang& umfang, const wchar_t* titel) {
    if (!umfang.weiter) return true;
    if (Verweigert(umfang, titel)) return false;
    T_MessageBox box(L"ALU_SPEICHERN_LOESCHT", titel ? titel : L"", T_MessageBox::Question, T_MessageBox::YesNo);
    Umfang(box, umfang);
    return box.RunModal() == T_MessageBox::ResYes;
}

bool ALU_FrageZeilenLoeschen(const wchar_t* frage, const wchar_t* titel, const T_ALU_LoeschUmfang& umfang) {
    T_MessageBox box(frage, titel ? titel : L"", T_MessageBox::Question, T_MessageBox::YesNo);
    // Rows written at once: the question names what goes with them, even what they own.
    Umfang(box, umfang);
    if (Verweigert(umfang, titel)) return false;
    return box.RunModal() == T_MessageBox::ResYes;
}

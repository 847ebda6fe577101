#include "platform/kit/LoeschFrage.h"
#include "platform/business/common/LoeschAuswahl.h"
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

bool ALU_FrageLoeschen(T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel) { return ALU_FrageLoeschen(ids, frage, titel, {}); }

bool ALU_FrageLoeschen(T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel, const T_LStringW& namen) {
    T_MessageBox box(frage, titel ? titel : L"", T_MessageBox::Question, T_MessageBox::YesNo);
    T_ALU_LoeschAuswahl auswahl;
    T_Error err;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    const bool bekannt = ws && ALU_LoeschAuswahl(*ws, std::vector<T_ID>(ids.begin(), ids.end()), auswahl, err);
    if (bekannt && !auswahl.bleiben.empty()) {
        // Some stay: the question says which go and which stay, held by what.
        T_LStringW gehen, bleiben;
        for (const T_LStringW& n : auswahl.gehenNamen) gehen += (gehen.empty() ? L"" : L", ") + n;
        for (const T_ALU_Bleibt& h : auswahl.bleiben)
            bleiben += L"\n" + TGetResource().GetText(L"ALU_LOESCHEN_BLEIBT").Replaced(L"@(1)", h.name).Replaced(L"@(2)", ALU_VerwendungenText(h.von, L"; "));
        box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_NAMEN").Replaced(L"@(1)", gehen));
        box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_BLEIBEN") + bleiben);
    } else if (!namen.empty()) {
        box.Append(L"\n\n" + TGetResource().GetText(L"ALU_LOESCHEN_NAMEN").Replaced(L"@(1)", namen));
    }
    if (bekannt) Umfang(box, auswahl.umfang);
    if (bekannt && auswahl.gehen.empty() && Verweigert(auswahl.umfang, titel)) return false;
    if (box.RunModal() != T_MessageBox::ResYes) return false;
    if (bekannt) ids.assign(auswahl.gehen.begin(), auswahl.gehen.end());
    return true;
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

#include "platform/kit/RecordDialog.h"

void ALU_ShowRefusal(const T_Error& err, const T_ALU_RecordArt& art) { ShowErrors(err, art.caption ? art.caption : L"", art.icon); }

namespace {
// What the field shows, typed or set.
T_LStringW FeldText(T_View_Basis& view, int id) {
    auto* e = dynamic_cast<T_Edit*>(view.GetWidget(id));
    if (!e) return {};
    return (e->HasPendingInput() ? e->GetPendingText() : e->GetText()).Trimmed();
}
uint32_t Kanal(T_View_Basis& view, int id) {
    long long n = 0;
    return FeldText(view, id).ToInt(n) ? static_cast<uint32_t>(n) & 0xFFu : 0u;
}
}  // namespace

uint32_t ALU_RGBAusFeldern(T_View_Basis& view, const T_ALU_RecordFarbe& f) {
    return (Kanal(view, f.rot) << 16) | (Kanal(view, f.gruen) << 8) | Kanal(view, f.blau);
}

void ALU_ZeigeFarbe(T_View_Basis& view, const T_ALU_RecordFarbe& f) {
    auto* v = dynamic_cast<T_PictureViewer*>(view.GetWidget(f.vorschau));
    if (!v) return;
    T_DrawOptions o = v->GetDrawOptions();
    if (f.ohneRotKeine && FeldText(view, f.rot).empty()) o.backgroundColor = -1;
    else o.SetBackgroundColor(ALU_RGBAusFeldern(view, f));
    v->SetDrawOptions(o);
    v->SetVisible(true);
}

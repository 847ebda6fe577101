#include "platform/kit/HilfsBilder.h"
#include "platform/widgets/Event.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/UIFactory.h"
#include <algorithm>

void T_ALU_HilfsBilder::Erzeuge(T_WidgetContainer* base, std::vector<Bild> bilder, int row, int col, int rowSpan, int colSpan, bool gezeigt) {
    m_base = base;
    m_bilder = std::move(bilder);
    if (!m_base) return;
    T_GridLayout* grid = m_base->GetLayout();
    bool erstes = true;
    for (const Bild& b : m_bilder) {
        T_PictureViewer* v = TGetTUIFactory().CreatePictureViewer(m_base, b.id);
        if (!v) continue;
        v->SetPictureKey(T_ResourceKey(b.key, 1, false));
        if (grid) grid->AddWidget(v, row, col, rowSpan, colSpan);
        v->SetVisible(gezeigt && erstes);
        erstes = false;
    }
}

void T_ALU_HilfsBilder::RegisterEvents(T_View_Basis& view, const std::vector<int>& felder) {
    for (int feld : felder)
        view.Listen(view.GetWidget(feld), EVT_FOCUS, EVC_FOCUS, [this, feld](T_Event&) { ZeigeFuer(feld); });
}

void T_ALU_HilfsBilder::ZeigeFuer(int feld) {
    for (const Bild& b : m_bilder)
        if (T_PictureViewer* v = Viewer(b.id)) v->SetVisible(std::find(b.felder.begin(), b.felder.end(), feld) != b.felder.end());
}

int T_ALU_HilfsBilder::Gezeigt() const {
    for (const Bild& b : m_bilder)
        if (T_PictureViewer* v = Viewer(b.id); v && v->IsVisible()) return b.id;
    return 0;
}

T_PictureViewer* T_ALU_HilfsBilder::Viewer(int id) const { return m_base ? dynamic_cast<T_PictureViewer*>(m_base->FindById(id)) : nullptr; }

bool ALU_ListenBilder(T_ListView* liste, const std::vector<const wchar_t*>& keys) {
    if (!liste) return false;
    std::unique_ptr<T_PictureList> bilder = TGetTUIFactory().CreatePictureList(16, 16, keys);
    if (!bilder) return false;
    liste->SetPictureList(std::move(bilder));
    return true;
}

const std::vector<const wchar_t*>& ALU_SprossenBilder() {
    static const std::vector<const wchar_t*> keys{L"Sprosse1", L"Sprosse2", L"Sprosse3", L"Sprosse4", L"Sprosse5", L"Sprosse6"};
    return keys;
}

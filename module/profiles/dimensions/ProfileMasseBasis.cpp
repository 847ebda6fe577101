/*
 * Gives the dimension tabs their common cycle of display, focus and saving. A reload message only
 * marks the view as due; the next Refresh that finds the tab uncovered then redisplays the bound
 * fields, while other refreshes just refill the list. Binde builds the bindings from a table, and
 * the picture viewers share one grid cell, so a focus event has to hide one picture to show
 * another. The controller writes through the model and refreshes the view only after a successful
 * write.
 */
#include "module/profiles/dimensions/ProfileMasseBasis.h"
#include "platform/kit/TabSeite.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"

T_ALU_ProfilMasseView::T_ALU_ProfilMasseView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ModellView(pac, model, base), m_profil(model) {}

void T_ALU_ProfilMasseView::UpdateCommand(int id, bool& handled, bool& enabled)  { UpdateCommandDatenseite(id, handled, enabled, false); }

void T_ALU_ProfilMasseView::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg || !(msg->Find(L"180") || msg->Find(L"183"))) return;
    if (!m_profil || !IstFuerProfil()) return;
    // The flag is set before Redraw, so a Refresh that follows from it finds the redisplay due. A
    // message from another source only leaves the mark for a later Refresh.
    m_faellig = true;
    if (source == m_profil) Redraw(false);
}

void T_ALU_ProfilMasseView::Refresh() {
    if (IsInValid()) return;
    // A covered tab does no work but owes a full redisplay afterwards, even if only the list would
    // have been refilled now.
    if (ALU_TabVerdeckt(*this)) {
        m_faellig = true;
        return;
    }
    if (m_faellig) {
        // Cleared before the display, so a message that arrives during ZeigeFelder can mark the
        // view again without being lost.
        m_faellig = false;
        ZeigeFelder();
        // What was shown comes from the model: nothing is unsaved.
        SetContentChanged(false);
    } else {
        ListeFuellen();
    }
}

void T_ALU_ProfilMasseView::Binde(std::vector<T_ALU_ProfilBindung> table) {
    // The bindings ask for the model through the lambda, which reads m_profil on each call instead
    // of keeping a copy of the pointer.
    m_bind = std::make_unique<T_PageBindings<T_Pac_Model_ALU_ProfAllg>>(*this, [this] { return m_profil; }, std::move(table), m_baseId);
    m_bind->Attach();
    // SetPacWidgetAccessState ignores calls made before m_bind exists, so the current access state
    // is applied here once.
    m_bind->SetAccessState(T_TSTUserSettings::GetUserSettings().GetPacAccess());
}

void T_ALU_ProfilMasseView::Binde(const std::vector<T_ALU_MassZeile>& zeilen, int row, int col, int rowSpan, int colSpan,
                                  int stretch) {
    std::vector<std::pair<int, const wchar_t*>> bilder;
    std::vector<T_ALU_ProfilBindung> table;
    for (const T_ALU_MassZeile& z : zeilen) {
        // A row with picture 0 gets no entry in m_feldBild; BildZuFeld then returns 0 for it, and
        // its focus hides every picture.
        if (z.bild) {
            bilder.emplace_back(z.bild, z.bildKey);
            m_feldBild[z.bindung.id] = z.bild;
        }
        if (z.fokus) m_fokusFelder.emplace_back(z.bindung.id, z.bindung.kind == T_BindKind::Access);
        table.push_back(z.bindung);
    }
    std::sort(bilder.begin(), bilder.end());
    ErzeugeBilder(bilder, row, col, rowSpan, colSpan, stretch);
    Binde(std::move(table));
}

void T_ALU_ProfilMasseView::HoereFokus() {
    for (const auto& f : m_fokusFelder) {
        // Copied out of the pair because the handler runs long after the loop variable f is gone.
        const bool knopf = f.second;
        Listen(Element(f.first), EVT_FOCUS, EVC_FOCUS, [this, knopf](T_Event& e) { knopf ? OnChooseButtonGetFocus(e) : OnEditGetFocus(e); });
    }
}

void T_ALU_ProfilMasseView::OnEditGetFocus(T_Event& e) { ZeigeBild(BildZuFeld(SmallId(e))); }

int T_ALU_ProfilMasseView::BildZuFeld(int id) const {
    auto it = m_feldBild.find(id);
    return it == m_feldBild.end() ? 0 : it->second;
}

void T_ALU_ProfilMasseView::SetPacWidgetAccessState(int state) {
    if (m_bind) m_bind->SetAccessState(state);
}

void T_ALU_ProfilMasseView::SetValidator(std::shared_ptr<T_Validator> validator, T_Edit* edit) {
    if (!validator || !edit) return;
    edit->SetValidator(std::move(validator));
}

void T_ALU_ProfilMasseView::ErzeugeBilder(const std::vector<std::pair<int, const wchar_t*>>& bilder, int row, int col,
                                         int rowSpan, int colSpan, int stretch) {
    if (!m_base) return;
    T_GridLayout* grid = m_base->GetLayout();
    for (const auto& [offset, key] : bilder) {
        T_PictureViewer* v = TGetTUIFactory().CreatePictureViewer(m_base, m_baseId + offset);
        v->SetPictureKey(T_ResourceKey(key, 1, false));
        m_bildOffsets.push_back(offset);
    }
    for (int offset : m_bildOffsets) {
        T_PictureViewer* v = Bild(offset);
        if (grid) grid->AddWidget(v, row, col, rowSpan, colSpan);
        v->SetVisible(false);
        T_DrawOptions options;
        options.SetStretchMode(stretch);
        v->SetDrawOptions(options);
    }
}

T_PictureViewer* T_ALU_ProfilMasseView::Bild(int offset) const {
    // Only the viewers the view made itself; the panel's own pictures have ids below 51.
    if (std::find(m_bildOffsets.begin(), m_bildOffsets.end(), offset) == m_bildOffsets.end()) return nullptr;
    return Get<T_PictureViewer>(m_baseId + offset);
}

void T_ALU_ProfilMasseView::ZeigeBild(int offset) {
    // One pass hides the old picture and shows the new one: with 53, the viewer at m_baseId + 53
    // becomes visible and the others hidden. Binde never registers offset 0, so 0 matches none of
    // its pictures.
    for (int o : m_bildOffsets)
        if (T_PictureViewer* v = Bild(o)) v->SetVisible(o == offset);
}

int T_ALU_ProfilMasseView::GezeigtesBild() const {
    for (int o : m_bildOffsets)
        if (T_PictureViewer* v = Bild(o); v && v->IsVisible()) return o;
    return 0;
}

void ALU_FuelleAbwicklungen(T_ListView* list, const T_Pac_Model_ALU_ProfAllg& m, bool aussen) {
    if (!list) return;
    T_NumberFormat f = T_TSTFormatFactory::GetMass_DoubleFormat();
    struct Zeile { const wchar_t* key; double innen, aussen; };
    const Zeile zeilen[] = {
        {L"ALU_TECHN_ABWICKL_BESCHICHTUNG", m.GetAbwTechBeschInside(), m.GetAbwTechBeschOutside()},
        {L"ALU_TECHN_ABWICKL_ELOXAL", m.GetAbwTechEloxInside(), m.GetAbwTechEloxOutside()},
        {L"TST_MECHABWICKLUNG", m.GetAbwMechInside(), m.GetAbwMechOutside()},
    };
    T_ListItemList rows;
    int i = 0;
    for (const Zeile& z : zeilen) {
        std::vector<T_LStringW> texts = {TGetResource().GetText(z.key), f.Format(z.innen)};
        // The row needs a third text only if the list has a third column, so the columns must be
        // set before the filling. Without aussen that cell shows a formatted 0, not a blank.
        if (list->GetColumns().size() > 2) texts.push_back(f.Format(aussen ? z.aussen : 0.0));
        rows.emplace_back(texts, T_ListItemData{T_ID(), i++});
    }
    list->SetRows(std::move(rows));
}

void T_ALU_ProfilMasseCtrl::DispatchCommand(int id, bool& handled, bool) {
    // For other ids handled keeps the value it came in with.
    if (id != 1212) return;
    handled = true;
    ProfilSpeichernUnter();
}

bool T_ALU_ProfilMasseCtrl::SaveData() {
    if (IsInValid()) return false;
    // On a refusal the view is not refreshed.
    if (!m_profil->UpdateProfilMasse()) {
        m_profil->ShowErrors();
        return false;
    }
    // If no message has marked the view as due, this does not redisplay the fields; it refills the
    // list at most.
    m_viewM->Refresh();
    return true;
}

bool T_ALU_ProfilMasseCtrl::RefreshData() {
    if (IsInValid()) return false;
    return m_profil->ReloadData();
}

void T_ALU_ProfilMasseCtrl::ProfilSpeichernUnter() {
    if (IsInValid()) return;
    auto dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    // The lookup can yield an empty function, and calling that would throw.
    if (!dialog) return;
    T_LStringW neu;
    dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

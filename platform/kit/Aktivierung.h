#pragma once
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <functional>
#include <vector>

// The activation dialog of a record just made (a seal system, a glazing or muntin variant): a
// list of where it may be permitted (series, sash systems), all ticked; confirming permits it in
// every ticked row, in one transaction. One row of this kind tells one dialog from another.
template <class M> struct T_ALU_AktivierenArt {
    struct Zeile {
        T_ID id;
        std::vector<T_LStringW> texte;
    };
    const wchar_t* panel;
    const wchar_t* layout;  // list layout ("SIZEOF_" + it, it); null: none stored
    std::vector<std::pair<const wchar_t*, int>> spalten;  // header key, width
    const wchar_t* caption;
    std::function<std::vector<Zeile>(M&)> zeilen;
    // Permits the record in the ticked rows; false with the reason in the model's errors.
    std::function<bool(M&, const std::vector<T_ID>&)> schreiben;
    // The heading of the list (label 1) when it is not the panel's own; null: the panel's.
    const wchar_t* ueberschrift = nullptr;
};

template <class M> class T_ALU_AktivierenView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_AktivierenView)
public:
    enum { ID_UEBERSCHRIFT = 1, ID_LISTE = 2 };
    T_ALU_AktivierenView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_AktivierenArt<M>& art)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
        if (m_modell) m_modell->AddObserver(this);
    }
    ~T_ALU_AktivierenView() override {
        if (m_modell) m_modell->RemoveObserver(this);
    }
    bool Create() override {
        if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create() || !GibListView()) return false;
        if (m_art.ueberschrift)
            if (auto* l = Get<T_Label>(ID_UEBERSCHRIFT)) {
                l->SetCaptionKey(m_art.ueberschrift);
                l->SetText(TGetResource().GetText(m_art.ueberschrift));
            }
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        return true;
    }
    void InitEnumData() override {
        std::vector<T_ListView::Column> cols;
        for (const auto& [key, breite] : m_art.spalten) cols.push_back({TGetResource().GetText(key), breite});
        if (auto* l = GibListView()) l->SetColumns(std::move(cols));
    }
    // Filled once: what the user unticked stays unticked whatever the model tells later.
    void Refresh() override {
        if (!m_gefuellt) Listefuellen();
    }
    // A message of the shared model changes nothing here: the rows stay as the user ticked them.
    void Update(T_Observable*, IMvcMsg*) override {}
    void Listefuellen() {
        T_ListView* l = GibListView();
        if (!l || !m_modell || !m_art.zeilen) return;
        T_ListItemList rows;
        int i = 0;
        for (auto& z : m_art.zeilen(*m_modell)) {
            T_CheckableListItem row(std::move(z.texte));
            row.data.id = z.id;
            row.SetIndex(i++);
            row.checkable = true;
            row.checked = true;
            rows.push_back(std::move(row));
        }
        l->SetRows(std::move(rows));
        m_gefuellt = true;
    }
    void SetPacWidgetAccessState(int state) override {
        if (auto* l = GibListView()) l->SetEnabled(state != 1);
    }
    void SetFocusOnPacWidget() override {
        if (auto* l = GibListView()) l->SetFocus();
    }
    void LoadUserData() override {
        if (auto* l = GibListView(); l && m_art.layout) LoadListLayout(m_art.layout, *l);
    }
    void SaveUserData() override {
        if (auto* l = GibListView(); l && m_art.layout) SaveListLayout(m_art.layout, *l);
    }
    T_ListView* GibListView() const { return Get<T_ListView>(ID_LISTE); }
    std::vector<T_ID> Angehakt() const {
        std::vector<T_ID> ids;
        if (T_ListView* l = GibListView())
            for (int r = 0; r < l->GetRowCount(); ++r)
                if (l->GetRow(r).checked) ids.push_back(l->GetRow(r).data.id);
        return ids;
    }
    const T_ALU_AktivierenArt<M>& Art() const { return m_art; }

private:
    M* m_modell;
    const T_ALU_AktivierenArt<M>& m_art;
    bool m_gefuellt = false;
};

template <class M, class Uc> class T_ALU_AktivierenCtrl : public T_ALU_ModelCtrl<M, Uc> {
public:
    using T_ALU_ModelCtrl<M, Uc>::T_ALU_ModelCtrl;
    bool PreDispatchCommand(int) override { return true; }
    bool SaveData() override {
        auto* view = dynamic_cast<T_ALU_AktivierenView<M>*>(this->m_view);
        if (this->IsInValid() || !view) return false;
        const std::vector<T_ID> ziele = view->Angehakt();
        if (ziele.empty() || !view->Art().schreiben) return true;
        this->m_modell->GetErrors().Clear();
        if (view->Art().schreiben(*this->m_modell, ziele)) return true;
        // Nothing was permitted; the dialog stays open with the reason.
        ShowErrors(this->m_modell->GetErrors(), view->Art().caption);
        return false;
    }
};

// The agent of an activation dialog of the use case Uc under its row.
template <class Uc, const T_ALU_AktivierenArt<T_ALU_ModelOf<Uc>>& (*ArtFn)()>
class T_ALU_Aktivieren
    : public T_ALU_Agent<Uc, T_ALU_AktivierenView<T_ALU_ModelOf<Uc>>, T_ALU_AktivierenCtrl<T_ALU_ModelOf<Uc>, Uc>, 0> {
    using Base = T_ALU_Agent<Uc, T_ALU_AktivierenView<T_ALU_ModelOf<Uc>>, T_ALU_AktivierenCtrl<T_ALU_ModelOf<Uc>, Uc>, 0>;

public:
    using Base::Base;
    ~T_ALU_Aktivieren() override { this->InstallViewAndCtrl(nullptr, nullptr); }

protected:
    bool Baue() { return this->Installiere(ArtFn()); }
};

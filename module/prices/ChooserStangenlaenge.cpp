#include "module/prices/ChooserStangenlaenge.h"
#include "platform/kit/DialogLayout.h"
#include "platform/business/prices/Stammsatz.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"

namespace {
using View = T_Pac_View_ALU_ChooserStangenlaenge;
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// A row's bar length as the record holds it: no rounding of the shown text reaches the caller.
struct ALU_StangeListItemData : T_ItemDataBase {
    explicit ALU_StangeListItemData(double l) : laenge(l) {}
    double laenge;
};

class T_Pac_Ctrl_ALU_ChooserStangenlaenge : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ChooserStangenlaenge)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
};
}  // namespace

T_Pac_ALU_ChooserStangenlaenge::T_Pac_ALU_ChooserStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent, T_StangenlaengeAuswahl& auswahl)
    : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_Pexum* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc) return;
    auto* view = new View(this, uc, GetBaseWidgetForMyView(this), auswahl);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ChooserStangenlaenge(uc, uc->GetModel(), view, this));
}

View::T_Pac_View_ALU_ChooserStangenlaenge(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, T_StangenlaengeAuswahl& auswahl)
    : T_ALU_ViewBasis(pac, uc->GetModel(), base), m_uc(uc), m_auswahl(auswahl) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_MULTICHOOSER") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void View::InitEnumData() {
    if (!m_liste) return;
    m_liste->SetColumns({{Text(L"ALU_LAENGE"), 150, true}, {Text(L"ALU_BEZEICHNUNG"), 150}, {Text(L"ALU_BESTELLCODE"), 150},
                         {Text(L"ALU_AKTIV"), 150}, {Text(L"ALU_FIX_STANGENLAENGE"), 150}});
}

void View::RegisterEvents() {
    // A double click confirms the chooser with the selection it leaves.
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
    });
}

void View::Refresh() { ListeFuellen(); }

void View::ListeFuellen() {
    if (!m_liste) return;
    const T_LStringW ja = Text(L"TST_JA"), nein = Text(L"TST_NEIN");
    T_ListItemList rows;
    std::unique_ptr<T_VelmarBO_StangenlaengeListe> aktiv = m_uc->GetModel()->GibAktivListeStangenlaenge(m_uc->GibIDAktiveProfilgruppe());
    for (const auto& bo : *aktiv) {
        const T_Velmar_Stangenlaenge& r = bo->GetDataObject(false);
        T_ListItem row({T_TSTFormatFactory::GetStangenlaenge_DoubleFormat().Format(r.GetLaenge()), r.GetBezeichnung(),
                        r.GetBestellcode(), ja, r.GetVerwendung() == 1 ? ja : T_LStringW()});
        row.data.id = r.GetID();
        row.data.value = static_cast<int64_t>(rows.size());
        row.object = std::make_shared<ALU_StangeListItemData>(r.GetLaenge());
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
    if (m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

// The lengths come from the records (the rows' data), not from the shown text.
void View::UpdateModelData() {
    m_auswahl.clear();
    if (!m_liste) return;
    const T_LStringW ja = Text(L"TST_JA");
    for (int i : m_liste->GetSelection()) {
        const T_ListItem& row = m_liste->GetRow(i);
        auto* daten = dynamic_cast<const ALU_StangeListItemData*>(row.object.get());
        if (!daten) continue;
        auto info = std::make_unique<InfoStangenlaenge>();
        info->laenge = daten->laenge;
        info->bestellcode = row.GetColumnText(2);
        info->aktiv = row.GetColumnText(3) == ja ? 1 : 0;
        info->fix = row.GetColumnText(4) == ja ? 1 : 0;
        m_auswahl.push_back(std::move(info));
    }
}

void View::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_CHOOSERSTANGE", L"CHOOSERSTANGELIST", m_liste); }
void View::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_CHOOSERSTANGE", L"CHOOSERSTANGELIST", m_liste); }

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

#include "platform/kit/tests/LagerEditor.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"

namespace {
using V = T_Pac_View_ALU_LagerBearbeiten;
using VF = T_TSTValidatorFactory;
using L = T_Lager;
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
M_Lager* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Lager>();
    return uc ? uc->GetModel() : nullptr;
}
T_ListItemList Arten(M_Lager&) {
    T_ListItemList rows;
    for (int i = 0; i < 3; ++i) {
        T_ListItem row({TGetResource().GetText(i == 0 ? L"TST_KeinEintrag" : i == 1 ? L"TST_Kurzbezeichnung" : L"TST_Bezeichnung")});
        row.data.value = i;
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

// ---- a rack

V::T_Pac_View_ALU_LagerBearbeiten(T_Pac_Basis* pac, M_Lager* m, T_WidgetContainer* base, T_ALU_RecordDef<M_Lager> def)
    : T_ALU_RecordView(pac, m, base, std::move(def)),
      m_faecher(*this, ID_LISTE, [m] { return &m->Faecher(); },
                {{L"TST_Bezeichnung", [](const T_LagerFach& f) { return f.GetName(); }, 150}},
                {CMD_NEU, CMD_BEARBEITEN, 0, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER},
                [this](T_ALU_FachElement& e) { return T_Pac_ALU_FachBearbeiten(RunMode(L"KIT_LAGERFACH"), GetPac(), e).Start(); }) {}

bool V::Create() {
    if (!T_ALU_RecordView::Create()) return false;
    m_faecher.Create();
    return true;
}

void V::Refresh() {
    T_ALU_RecordView::Refresh();
    m_faecher.Fill();
}

void V::UpdateCommand(int id, bool& handled, bool& enabled) {
    m_faecher.UpdateCommand(id, handled, enabled);
    if (!handled) T_ALU_RecordView::UpdateCommand(id, handled, enabled);
}

void T_Pac_Ctrl_ALU_LagerBearbeiten::DispatchCommand(int id, bool& handled, bool b) {
    handled = m_sicht->Faecher().DispatchCommand(id);
    if (!handled) T_ALU_RecordCtrl::DispatchCommand(id, handled, b);
}

T_Pac_ALU_LagerBearbeiten::T_Pac_ALU_LagerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id)
    : T_ALU_Agent(runMode, parent) {
    M_Lager* m = Modell();
    if (!m) return;
    if (id.IsValid()) m->Laden(id);
    else m->Neu();
    using M = M_Lager;
    auto laenge = [] { return VF::GetDoubleValidator(0.0, 99999.0); };
    Installiere(T_ALU_RecordDef<M>{{L"KIT_LAGER", L"DLG_KIT_LAGER", V::ID_KURZBEZ, V::ID_KURZBEZ},
                                   {ALU_Bind::Text<M>(V::ID_KURZBEZ, ALU_Field(&M::Lager, L::F_Kurzbez)),
                                    ALU_Bind::Text<M>(V::ID_BEZ, ALU_Field(&M::Lager, L::F_Bezeichnung)),
                                    ALU_Bind::Text<M>(V::ID_ORT, ALU_Field(&M::Lager, L::F_Ort)),
                                    ALU_Bind::Number<M>(V::ID_BREITE, ALU_Field(&M::Lager, L::F_Breite), laenge()),
                                    ALU_Bind::Number<M>(V::ID_TIEFE, ALU_Field(&M::Lager, L::F_Tiefe), laenge()),
                                    ALU_Bind::Number<M>(V::ID_HOEHE, ALU_Field(&M::Lager, L::F_Hoehe), laenge()),
                                    ALU_Bind::Number<M>(V::ID_TRAGLAST, ALU_Field(&M::Lager, L::F_Traglast), laenge()),
                                    ALU_Bind::Number<M>(V::ID_EBENEN, ALU_Field(&M::Lager, L::F_Ebenen), VF::GetIntValidator(0, 99)),
                                    ALU_Bind::Combo<M>(V::ID_ART, ALU_Field(&M::Lager, L::F_Art), &Arten, false),
                                    ALU_Bind::Check<M>(V::ID_AKTIV, ALU_Field(&M::Lager, L::F_Aktiv))},
                                   &M::Pruefen,
                                   &M::Speichern});
}

T_LStringW T_Pac_ALU_LagerBearbeiten::GibKurzbezeichnung() const {
    M_Lager* m = Modell();
    return m ? m->Lager().GetKurzbez() : T_LStringW();
}

// ---- one shelf

using FV = T_Pac_View_ALU_FachBearbeiten;
using E = T_ALU_FachElement;

FV::T_Pac_View_ALU_FachBearbeiten(T_Pac_Basis* pac, M_Lager* m, T_WidgetContainer* base, E& fach)
    : T_ALU_RowDialogView(pac, m, base), m_fach(fach),
      m_bind(*this, [this] { return &m_fach; },
             {ALU_Bind::Text<E>(ID_NAME, ALU_Field(&E::Draft, T_LagerFach::F_Name)),
              ALU_Bind::Number<E>(ID_HOEHE, ALU_Field(&E::Draft, T_LagerFach::F_Hoehe), VF::GetDoubleValidator(0.0, 9999.0))}) {}

bool FV::Create() {
    if (!LadeZeilenDialog(L"KIT_LAGERFACH")) return false;
    m_bind.Attach();
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
    return true;
}

void FV::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_NAME)) e->SetFocus();
}

bool T_Pac_Ctrl_ALU_FachBearbeiten::ValidateData() {
    if (IsInValid()) return false;
    T_Error err;
    if (m_modell->PruefeFach(m_sicht->Fach().Draft(), err)) return true;
    ALU_ShowRefusal(err, {L"KIT_LAGERFACH", L"", 0, 0});
    return false;
}

// ---- the list page

namespace {
using P = T_Pac_ALU_LagerBearbeiten;
T_ListItemList Zeilen(T_Uc_ALU_Pexum&, const T_LStringW& kurz) {
    M_Lager* m = Modell();
    return m ? m->Zeilen(kurz) : T_ListItemList();
}
bool Neu(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, T_LStringW& neu) { return ALU_ListenDialog<P>(L"KIT_LAGER", pac, neu, &P::GibKurzbezeichnung, T_ID()); }
bool Bearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<P>(L"KIT_LAGER", pac, neu, nullptr, row.data.GetKIDData());
}
bool Loeschen(T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
    M_Lager* m = Modell();
    return m && m->Loeschen(id, err);
}
}  // namespace

const T_ALU_ListPageArt& ALU_ListeLagerArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeLager", L"LISTELAGER", L"LAGER", nullptr, L"TST_Bezeichnung", L"TST_Bezeichnung",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 200}},
        [](T_Pac_Model_ALU_Pexum&) { return L"TST_Bezeichnung"; },
        [](T_Uc_ALU_Pexum& uc) { return Zeilen(uc, {}); },
        ALU_EineZeile(&Zeilen),
        &Neu,
        &Bearbeiten,
        {},
        &Loeschen,
    };
    return art;
}

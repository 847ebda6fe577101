#include "module/glazing/VerglTabDatenAendern.h"
#include "module/choosers/ChooserSupport.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/settings/PageBindings.h"

namespace {

using M = T_ALU_VerglTabAenderungModel;
using W = T_ALU_VerglTabDatenAendern;
using ALU_Chooser::Text;

T_BindValue<M> Haken(int wahl) {
    return {[wahl](M& m) { return T_Value(std::in_place_type<bool>, m.Auswahl().aendern[wahl]); },
            [wahl](M& m, const T_Value& v) { m.Auswahl().aendern[wahl] = ALU_Bind::As<bool>(v); }};
}
T_BindValue<M> Kurzbez(int wahl) {
    return {[wahl](M& m) { return T_Value(std::in_place_type<T_LStringW>, m.Auswahl().kurzbez[wahl]); },
            [wahl](M& m, const T_Value& v) { m.Auswahl().kurzbez[wahl] = ALU_Bind::As<T_LStringW>(v); }};
}
// A profile from the split-bar chooser; its no-entry row leaves the button empty (the field is
// cleared when ticked).
T_ALU_RecordDef<M>::Waehlen Profilwahl(int filter, const wchar_t* key) {
    return [filter, key](M&, T_Pac_Basis* pac, T_Value& wert, T_LStringW& text) {
        const bool aus = false;
        T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), pac, filter, 0, T_ID(), T_ID(),
                                         T_LStringW(), aus);
        // On the profile the button shows (the binding takes it back as no change).
        chooser.SetGehaltenKurzbez(text);
        if (!chooser.Start()) return false;
        T_LStringW kurz = chooser.GetNewKurzbez();
        if (kurz == Text(L"TST_KeinEintrag")) kurz.clear();
        wert = T_Value(std::in_place_type<T_LStringW>, kurz);
        text = kurz;
        return true;
    };
}

}  // namespace

bool M::IrgendeineGewaehlt() const {
    for (bool a : m_auswahl.aendern)
        if (a) return true;
    return false;
}

T_Pac_ALU_VerglTabDatenAendern::T_Pac_ALU_VerglTabDatenAendern(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& zeilen,
                                                               const T_ID& profilgruppe)
    : T_ALU_RecordDialog(runMode, parent), m_zeilen(zeilen) {
    T_Uc_ALU_VerglTab* uc = UseCase();
    auto model = std::make_unique<M>(uc ? uc->GetWorkSpace() : nullptr);
    auto text = [](M&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); };
    auto kennungen = [profilgruppe](M&) {
        T_ListItemList rows;
        rows.push_back(T_ListItem({Text(L"TST_KeinEintrag")}, {T_ID()}));
        if (auto* vuc = TGetUcServer().Get<T_Uc_ALU_VerglTab>()) {
            vuc->GetModel()->SetProfilgruppenID(profilgruppe);
            vuc->GetModel()->GibListeVerglasungskennungen(rows);
        }
        return rows;
    };
    T_BindValue<M> kennung{[](M& m) { return T_Value(std::in_place_type<T_ID>, m.Auswahl().kennung); },
                           [](M& m, const T_Value& v) { m.Auswahl().kennung = ALU_Bind::As<T_ID>(v); }};
    Installiere(std::move(model),
                {{L"ALU_VERGLTAB_DATEN_AENDERN", L"", 0, ID_GLASLEISTE_INN, L"TST_VERGLTABELLEN_DATEN_AENDERN", T_MessageBox::Information},
                 {ALU_Bind::Check<M>(ID_GLASLEISTE_INN, Haken(W::GlasleisteInn)), ALU_Bind::Choose<M>(2, Kurzbez(W::GlasleisteInn), text),
                  ALU_Bind::Check<M>(ID_DICHTUNG_INN, Haken(W::DichtungInn)), ALU_Bind::Choose<M>(4, Kurzbez(W::DichtungInn), text),
                  ALU_Bind::Check<M>(ID_GLASLEISTE_AUS, Haken(W::GlasleisteAus)), ALU_Bind::Choose<M>(6, Kurzbez(W::GlasleisteAus), text),
                  ALU_Bind::Check<M>(ID_DICHTUNG_AUS, Haken(W::DichtungAus)), ALU_Bind::Choose<M>(8, Kurzbez(W::DichtungAus), text),
                  ALU_Bind::Check<M>(ID_GLASFALZ, Haken(W::Glasfalzleiste)), ALU_Bind::Choose<M>(10, Kurzbez(W::Glasfalzleiste), text),
                  ALU_Bind::Check<M>(ID_DAEMMUNG, Haken(W::Glasfalzdaemmung)),
                  ALU_Bind::Choose<M>(ID_DAEMMUNG_WERT, Kurzbez(W::Glasfalzdaemmung), text),
                  ALU_Bind::Check<M>(ID_KENNUNG, Haken(W::Verglasungskennung)), ALU_Bind::Combo<M>(ID_KENNUNG_WERT, kennung, kennungen, true)},
                 [](M& m) {
                     if (m.IrgendeineGewaehlt()) return true;
                     m.GetErrors().AddTailErrKey(L"TST_MSG_KEINE_DATEN_ZUAENDERN");
                     return false;
                 },
                 [this](M& m) {
                     m_ergebnis = T_JobResult();
                     if (T_ALU_VerglTabDatenAendern(m.Auswahl(), &m_zeilen).VerglTabDatenAendern(m.GetWorkSpace(), &m_ergebnis)) return true;
                     for (const auto& e : m_ergebnis.errors.GetEntries())
                         if (e.kind == T_Error::Kind::Key) m.GetErrors().AddTailErrKey(e.text, e.value);
                         else m.GetErrors().AddTailError(e.text);
                     if (!m.GetErrors().HasErrors()) m.GetErrors().AddTailErrKey(m_ergebnis.cancelled ? L"TST_JOB_ABGEBROCHEN" : L"TST_JOB_ZURUECKGESETZT");
                     return false;
                 },
                 {},
                 {},
                 {},
                 {{2, Profilwahl(64, L"TST_Glasleisten")},
                  {4, Profilwahl(68, L"TST_Dichtungen")},
                  {6, Profilwahl(65, L"TST_Glasleisten")},
                  {8, Profilwahl(68, L"TST_Dichtungen")},
                  {10, Profilwahl(61, L"TST_GLASFALZ")},
                  {ID_DAEMMUNG_WERT, Profilwahl(70, L"TST_PROFILART_DICHTUNG5")}}});
}

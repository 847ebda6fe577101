/*
 * Builds the list dialogs and the edit dialogs for the system colours and for the other system
 * elements, mostly from tables of field bindings and function pointers. The templates in the
 * anonymous namespace serve both models. A list's description sends new, edit and delete to
 * Bearbeiten and Loeschen together with the list's model. Bearbeiten makes one element current in
 * that model and opens the edit dialog on the same model, so the fields read and write the list's
 * own current element. The element must therefore be current before the dialog is built.
 */
#include "module/finishes/SystemEintraege.h"
#include "platform/widgets/ColorDialog.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Validators.h"

namespace {

using MF = T_Pac_Model_SystemFarbe;
using MV = T_Pac_Model_SystemVorPalOb;
// Control numbers on the dialogs' panels. The first five serve both edit dialogs, through Basis;
// those from E_RAL on belong to the colour's panel. 11 is used twice: the RAL box there, the print
// text on the other panel.
enum { E_KURZ = 3, E_LANG = 5, E_KEY = 7, E_SYSTEM = 8, E_AKTIV = 9, E_RAL = 11, E_FARBDIALOG = 13, E_ROT = 14, E_GRUEN = 16, E_BLAU = 18, E_VORSCHAU = 23 };
// The print text: 20 on the colour's panel, 11 on the other elements'.
enum { E_FARBE_DRUCKTEXT = 20, E_BASIS_DRUCKTEXT = 11 };

// With "editsystementries" the base key and the system-entry flag of every element may change;
// without it the flag stays and a system entry keeps its base key.
bool SystemEintraegeAenderbar() { return TGetSettings().GetBool(L"VELMAR", L"editsystementries"); }

// A getter and setter of the shared base of both models, bound on the named model.
template <class M, class G, class B, class S> T_BindValue<M> GetSet(G (B::*get)() const, void (B::*set)(S)) {
    // The value is held under the getter's own type without reference or const, and As turns it
    // back into what the setter takes. B is deduced apart from M because the address of an
    // inherited member has the base's type, though it is called on an M.
    return {[=](M& m) { return T_Value(std::in_place_type<std::decay_t<G>>, (m.*get)()); },
            [=](M& m, const T_Value& v) { (m.*set)(ALU_Bind::As<S>(v)); }};
}

// The print text in every offered language, the other languages' texts kept.
template <class M> T_Binding<M> DruckText(int id) {
    return ALU_Bind::PrintText<M>(id, GetSet<M>(&M::GetCurItemDruckText, &M::SetCurItemDruckText));
}

template <class M> std::vector<T_Binding<M>> Basis() {
    auto key = ALU_Bind::Text<M>(E_KEY, GetSet<M>(&M::GetCurItemBasisKey, &M::SetCurItemBasisKey));
    // A condition rather than a fixed state: the flag of the current element and the setting are
    // read when the condition is asked, not when the field list is built.
    key.ReadOnlyWhen([](M& m) { return m.IstCurItemSystemEntry() && !SystemEintraegeAenderbar(); });
    auto system = ALU_Bind::Check<M>(E_SYSTEM, GetSet<M>(&M::IstCurItemSystemEntry, &M::SetCurItemSystemEntry));
    system.ReadOnlyWhen([](M&) { return !SystemEintraegeAenderbar(); });
    return {ALU_Bind::Text<M>(E_KURZ, GetSet<M>(&M::GetCurItemKurzBez, &M::SetCurItemKurzBez)),
            ALU_Bind::Text<M>(E_LANG, GetSet<M>(&M::GetCurItemLangBez, &M::SetCurItemLangBez)), key, system,
            ALU_Bind::Check<M>(E_AKTIV, GetSet<M>(&M::IstCurItemAktiv, &M::SetCurItemAktiv))};
}

std::vector<T_Binding<MF>> FarbFelder() {
    auto felder = Basis<MF>();
    using R = T_Velmar_SystemFarbe;
    // One colour channel, bound to its record field. The validator's range of 0 to 255 is what
    // fits the single byte a channel gets in OnCmd_ChooseColor.
    auto farbe = [](int id, int32_t (MF::*get)() const, void (MF::*set)(int32_t), T_FieldOf<R> field) {
        return ALU_Bind::Number<MF>(id, ALU_GetSet<R>(get, set, field), T_TSTValidatorFactory::GetIntValidator(0, 255));
    };
    felder.push_back(ALU_Bind::Text<MF>(E_RAL, ALU_GetSet(&MF::GetCurItemRALFarbe, &MF::SetCurItemRALFarbe)));
    felder.push_back(farbe(E_ROT, &MF::GetCurItemFarbeRot, &MF::SetCurItemFarbeRot, R::F_FarbeRot));
    felder.push_back(farbe(E_GRUEN, &MF::GetCurItemFarbeGruen, &MF::SetCurItemFarbeGruen, R::F_FarbeGruen));
    felder.push_back(farbe(E_BLAU, &MF::GetCurItemFarbeBlau, &MF::SetCurItemFarbeBlau, R::F_FarbeBlau));
    felder.push_back(DruckText<MF>(E_FARBE_DRUCKTEXT));
    return felder;
}

// Opens the colour picker on the current element's colour and takes over the three channels if the
// user confirms; a cancel leaves the model as it was. The channels are packed as red, green, blue
// from the high byte down: 255, 128, 0 becomes 0xFF8000. The mask keeps a larger number from
// spilling into the neighbouring channel.
bool OnCmd_ChooseColor(MF& m, T_Pac_Basis*) {
    T_ColorDialog dlg(T_ColorValue::FromRGB((static_cast<uint32_t>(m.GetCurItemFarbeRot() & 0xFF) << 16) |
                                            (static_cast<uint32_t>(m.GetCurItemFarbeGruen() & 0xFF) << 8) |
                                            static_cast<uint32_t>(m.GetCurItemFarbeBlau() & 0xFF)));
    if (!dlg.ChooseColor()) return false;
    const T_ColorValue& f = dlg.GetColor();
    m.SetCurItemFarbeRot(f.rot);
    m.SetCurItemFarbeGruen(f.gruen);
    m.SetCurItemFarbeBlau(f.blau);
    return true;
}

// The edit dialog on a new (null) or stored element; the write happens in the dialog, so a
// refused one keeps it open with what the user typed.
template <class D, class M> bool Bearbeiten(const T_LStringW& key, T_Pac_Basis* pac, M& m, const T_ID& id, T_ID& geschrieben) {
    // A null id stands for a new element, which is created before the dialog opens because the
    // dialog edits whatever is current. If creating or finding the element fails, no dialog
    // appears and geschrieben keeps its value.
    if (id.IsNull()) {
        m.SetCurSystemFarbItem();
        if (!m.CreateSystemFarbItem()) return false;
    } else if (!m.SetCurSystemFarbItem(id)) {
        return false;
    }
    D dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), pac, m);
    const bool ok = dlg.Start();
    // Read before the next step, which takes a new element out of the model again.
    if (ok) geschrieben = m.GetIdCurFarbItem();
    // A new element leaves the model whether it was written or not. A stored one whose edit was
    // given up is loaded again, as the dialog worked directly on the list's model.
    if (id.IsNull()) m.RemoveSystemFarbItem();
    else if (!ok) m.LoadCurSystemKomponente();
    return ok;
}

// The delete question; a selection with system entries asks its own.
bool AskUserForDelete(bool systemEintraege) {
    return T_MessageBox(systemEintraege ? L"ALU_SYSTEMEINTRAG_NODELETE" : L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question,
                        T_MessageBox::YesNo)
               .RunModal() == T_MessageBox::ResYes;
}

// False means either that the user declined or that the delete failed; the model's errors are
// shown in the second case alone.
template <class M> bool Loeschen(M& m, const T_Kid_Array& ids) {
    if (!AskUserForDelete(m.CheckSystemKomponente(ids))) return false;
    if (m.DeleteSystemKomponenten(ids)) return true;
    ShowErrors(m.GetErrors());
    return false;
}

template <class M> std::vector<typename T_ALU_ListDialogArt<M>::Spalte> Spalten() {
    return {{L"TST_KURZBEZEICHNUNG", 150}, {L"TST_BEZEICHNUNG", 150}, {L"PRF_SCHLUESSEL", 150}, {L"TST_AKTIV", 150}, {L"ALU_SYSTEMEINTRAG", 150}};
}

// These wrappers give the templates the plain signatures the list description takes. Creating is
// editing with a null id.
bool SystemFarbeAnlegen(T_Pac_Basis* pac, MF& m, T_ID& w) { return Bearbeiten<T_Pac_SystemFarbeEdit>(L"ALU_SYSTEMFARBE", pac, m, T_ID(), w); }
bool SystemFarbeBearbeiten(T_Pac_Basis* pac, MF& m, const T_ID& id, T_ID& w) { return Bearbeiten<T_Pac_SystemFarbeEdit>(L"ALU_SYSTEMFARBE", pac, m, id, w); }
bool SystemFarbeLoeschen(MF& m, const T_Kid_Array& ids) { return Loeschen(m, ids); }
// The edit dialog is captioned by the list's kind.
bool SystemVorPalAnlegen(T_Pac_Basis* pac, MV& m, T_ID& w) { return Bearbeiten<T_Pac_SystemVorPalEdit>(m.GetCaption(), pac, m, T_ID(), w); }
bool SystemVorPalBearbeiten(T_Pac_Basis* pac, MV& m, const T_ID& id, T_ID& w) { return Bearbeiten<T_Pac_SystemVorPalEdit>(m.GetCaption(), pac, m, id, w); }
bool SystemVorPalLoeschen(MV& m, const T_Kid_Array& ids) { return Loeschen(m, ids); }

// Built once, on the first call, and shared by all the colour lists after that. This works because
// the description holds no list's state: its functions get the model as an argument.
const T_ALU_ListDialogArt<MF>& FarbArt() {
    static const T_ALU_ListDialogArt<MF> art = [] {
        T_ALU_ListDialogArt<MF> a{L"ALU_SYSTEMEINTRAEGE", L"SYSTEMFARBELISTE", Spalten<MF>(),
                                  [](MF& m) { return T_LStringW(m.GetCaption()); },
                                  [](MF& m, T_ListItemList& rows) { m.GetSystemKomponentenListe(rows); },
                                  &SystemFarbeBearbeiten, &SystemFarbeLoeschen, &SystemFarbeAnlegen};
        a.bilder = {L"LOCK", L"UNLOCK"};
        return a;
    }();
    return art;
}

const T_ALU_ListDialogArt<MV>& VorPalArt() {
    static const T_ALU_ListDialogArt<MV> art = [] {
        T_ALU_ListDialogArt<MV> a{L"ALU_SYSTEMEINTRAEGE", L"SYSTEMVORLISTE", Spalten<MV>(), [](MV& m) { return m.GetCaption(); },
                                  [](MV& m, T_ListItemList& rows) { m.GetSystemKomponentenListe(rows); },
                                  &SystemVorPalBearbeiten, &SystemVorPalLoeschen, &SystemVorPalAnlegen};
        a.bilder = {L"LOCK", L"UNLOCK"};
        return a;
    }();
    return art;
}

}  // namespace

// A panel without the key box is no error: the validator is left out and true is returned, so
// Create still succeeds.
template <class M> bool T_ALU_SystemEintragView<M>::RegisterValidators() {
    if (auto* key = this->template Get<T_Edit>(E_KEY)) key->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    return true;
}
// The template's member is defined here and not in the header, so each model needs its
// instantiation here; a further model without one would not link.
template class T_ALU_SystemEintragView<MF>;
template class T_ALU_SystemEintragView<MV>;

T_Pac_SystemFarbeListe::T_Pac_SystemFarbeListe(T_PacRunMode* mode, T_Pac_Basis* parent) : T_ALU_ListDialog(mode, parent) {
    T_Uc_ALU_SystemFarbe* uc = UseCase();
    if (uc) Installiere(uc->GetWorkSpace(), FarbArt());
}

// The class name is set before the list is installed, so the model knows its kind when caption and
// rows are asked. Without a use case nothing is installed.
T_Pac_SystemVorPalListe::T_Pac_SystemVorPalListe(T_PacRunMode* mode, T_Pac_Basis* parent, const T_LStringW& boClassName)
    : T_ALU_ListDialog(mode, parent) {
    T_Uc_ALU_SystemVorPalOb* uc = UseCase();
    Modell().SetBoClassname(boClassName);
    if (uc) Installiere(uc->GetWorkSpace(), VorPalArt());
}

// Installs the dialog on the caller's model, passed by address, so the model has to outlive the
// dialog. In Bearbeiten it does, the dialog being a local there.
T_Pac_SystemFarbeEdit::T_Pac_SystemFarbeEdit(T_PacRunMode* mode, T_Pac_Basis* parent, MF& model) : T_ALU_RecordDialog(mode, parent) {
    T_ALU_RecordDef<MF> def{{L"ALU_SYSTEMFARBE", L"DLG_SYSTEMFARBE", E_KURZ, E_KURZ, L"ALU_SYSTEMFARBE", T_MessageBox::Information},
                            FarbFelder(),
                            [](MF& m) { return m.ValidateSystemKomponente(); },
                            [](MF& m) { return m.Speichern(); },
                            {},
                            {{E_FARBDIALOG, &OnCmd_ChooseColor}}};
    // Ties the preview to the three channel boxes.
    def.farben = {{E_VORSCHAU, E_ROT, E_GRUEN, E_BLAU, false}};
    Installiere(&model, std::move(def));
}

T_Pac_SystemVorPalEdit::T_Pac_SystemVorPalEdit(T_PacRunMode* mode, T_Pac_Basis* parent, MV& model) : T_ALU_RecordDialog(mode, parent) {
    Installiere(&model, {{L"ALU_SYSTEMBASIS", L"DLG_SYSTEMVOR", E_KURZ, E_KURZ, L"ALU_SYSTEMBASIS", T_MessageBox::Information},
                         [] {
                             auto felder = Basis<MV>();
                             felder.push_back(DruckText<MV>(E_BASIS_DRUCKTEXT));
                             return felder;
                         }(),
                         [](MV& m) { return m.ValidateSystemKomponente(); },
                         [](MV& m) { return m.Speichern(); }});
}

/*
 * Runs two pages of preset values, one for connection codes and one for finishes. The connections
 * page hangs on a single static table, from which its bindings, listeners, illustrations and the
 * selection handed to the chooser are all derived. The finishes page holds its values in view
 * members instead: Zeigen loads them from the model, the setters replace them, and Uebernehmen
 * writes them back. On both pages a click travels from the view to its controller, which checks
 * the access state, runs a modal chooser on the value held and passes an accepted choice back to a
 * view setter. A cancelled chooser leaves the held value alone.
 */
#include "module/presets/Vorbelegung.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/muntins/Choosers.h"
#include "module/series/Farbwerkzeuge.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/systems/seal/DichtungsSystem.h"
#include "platform/settings/Auswaehler.h"
#include "platform/widgets/Resource.h"

using M = T_ALU_VorbelegModel;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }

// A button of the connections: its model field, the chooser selection (0: glazing-bead
// chooser) and its illustration.
struct Knopf {
    // Number of the button within the panel, also used as the id of its binding. KnopfVon returns
    // the first match, so it must stay unique in the table.
    int id;
    T_LStringW (M::*get)() const;
    void (M::*set)(const T_LStringW&);
    int auswahl;
    // Resource key of the illustration, or null for a row without one. Several rows may share a
    // key, and a key must also be listed in Bilder, or focusing the button shows nothing.
    const wchar_t* bild;
};
// A row by the model field it reads and writes.
#define PX_K(id, Feld, auswahl, bild) {id, &M::Get##Feld, &M::Set##Feld, auswahl, bild}
// Built on first use and never changed afterwards, so the pointers KnopfVon hands out into it stay
// valid. A new row here automatically gains a binding and, if its button exists, its focus and
// click listeners.
const std::vector<Knopf>& Anschluesse() {
    static const wchar_t *kr90 = L"TST_Vorbelegung_EV_KR90", *kk90 = L"TST_Vorbelegung_EV_KK90", *kr00 = L"TST_Vorbelegung_EV_KR00",
                         *kk00 = L"TST_Vorbelegung_EV_KK00";
    // The row for 54 is written out because its getter and setter are spelled differently
    // (Aufdoppelung and Aufdopplung), while PX_K forms both names from one field name.
    static const std::vector<Knopf> k = {
        PX_K(7, BockWaagerecht_Anschl, 7, L"TST_Vorbelegung_01"), PX_K(8, BockSenkrecht_Anschl, 7, L"TST_Vorbelegung_02"),
        PX_K(9, KoppelungsProfil_Anschl, 6, L"TST_Vorbelegung_03"), PX_K(10, Einleger_Anschl, 9, L"TST_Vorbelegung_04"),
        PX_K(76, EinlegerGeteilt_Anschl, 13, L"TST_VORBELEGUNG_EINLEGER_GETEILT"), PX_K(11, Aufdoppelung_Anschl, 9, L"TST_Vorbelegung_06"),
        PX_K(51, AufdoppLaengsStoss_Anschl, 9, L"TST_Vorbelegung_09"),
        {54, &M::GetAufdoppelung_Geteilt, &M::SetAufdopplung_Geteilt, 12, L"TST_Vorbelegung_05"},
        PX_K(12, AnRundGerade_Anschl, 9, L"TST_Vorbelegung_07"), PX_K(13, AnstossBogen_Anschl, 9, L"TST_Vorbelegung_08"),
        PX_K(21, RahmeneckeLU_Anschl, 9, L"TST_Vorbelegung_EV_StockW"), PX_K(22, RahmeneckeRO_Anschl, 9, L"TST_Vorbelegung_EV_StockS"),
        PX_K(23, FluegeleckeLU_Anschl, 9, L"TST_Vorbelegung_EV_FlgW"), PX_K(24, FluegeleckeRO_Anschl, 9, L"TST_Vorbelegung_EV_FlgS"),
        PX_K(25, Stulpprofil_Anschl, 6, L"TST_Vorbelegung_EV_Stulp"),
        PX_K(26, KaempferLU90_Anschl, 4, kr90), PX_K(27, KaempferRO90_Anschl, 4, kk90), PX_K(28, KaempferLU_Anschl, 4, kr00), PX_K(29, KaempferRO_Anschl, 4, kk00),
        PX_K(30, Typ1AnRahmen90_Anschl, 4, kr90), PX_K(31, Typ1AnSprosse90_Anschl, 4, kk90), PX_K(32, Typ1AnRahmen_Anschl, 4, kr00), PX_K(33, Typ1AnSprosse_Anschl, 4, kk00),
        PX_K(34, Typ2AnRahmen90_Anschl, 4, kr90), PX_K(35, Typ2AnSprosse90_Anschl, 4, kk90), PX_K(36, Typ2AnRahmen_Anschl, 4, kr00), PX_K(37, Typ2AnSprosse_Anschl, 4, kk00),
        PX_K(38, Typ3AnRahmen90_Anschl, 4, kr90), PX_K(39, Typ3AnSprosse90_Anschl, 4, kk90), PX_K(40, Typ3AnRahmen_Anschl, 4, kr00), PX_K(41, Typ3AnSprosse_Anschl, 4, kk00),
        PX_K(42, Spr3AnWaag_Anschl, 2, L"TST_Vorbelegung_EV_SPRRahmenW"), PX_K(43, Spr3AnSenk_Anschl, 2, L"TST_Vorbelegung_EV_SPRRahmenS"),
        PX_K(44, Typ4AnRahmen90_Anschl, 4, kr90), PX_K(45, Typ4AnSprosse90_Anschl, 4, kk90), PX_K(46, Typ4AnRahmen_Anschl, 4, kr00), PX_K(47, Typ4AnSprosse_Anschl, 4, kk00),
        PX_K(72, Glasleiste90_Anschl, 0, nullptr), PX_K(73, GlasleisteSchraeg_Anschl, 0, nullptr),
    };
    return k;
}
#undef PX_K

// Linear search by button number; null means the number is not in the table, and callers turn that
// into their own "none" value.
const Knopf* KnopfVon(int id) {
    for (const Knopf& k : Anschluesse())
        if (k.id == id) return &k;
    return nullptr;
}

// The illustrations in the order they are made.
const std::vector<const wchar_t*>& Bilder() {
    // Create indexes this list by position without a bounds check, so ANZAHL_BILDER must not
    // exceed the 21 entries here. The position also decides the widget id, ID_BILD_ERSTES plus the
    // index.
    static const std::vector<const wchar_t*> b = {
        L"TST_Vorbelegung_01", L"TST_Vorbelegung_02", L"TST_Vorbelegung_03", L"TST_Vorbelegung_04", L"TST_Vorbelegung_06",
        L"TST_Vorbelegung_07", L"TST_Vorbelegung_08", L"TST_Vorbelegung_EV_Stulp", L"TST_Vorbelegung_EV_KR90",
        L"TST_Vorbelegung_EV_KK90", L"TST_Vorbelegung_EV_KR00", L"TST_Vorbelegung_EV_KK00", L"TST_Vorbelegung_EV_SPRRahmenW",
        L"TST_Vorbelegung_EV_SPRRahmenS", L"TST_Vorbelegung_EV_StockW", L"TST_Vorbelegung_EV_StockS", L"TST_Vorbelegung_EV_FlgW",
        L"TST_Vorbelegung_EV_FlgS", L"TST_Vorbelegung_09", L"TST_Vorbelegung_05", L"TST_VORBELEGUNG_EINLEGER_GETEILT"};
    return b;
}

// Turns each table row into a binding that reads and writes the model through the row's member
// pointers. The third function returns the value itself, so the text on a button is the stored
// code; GehaltenerCode relies on that.
std::vector<T_Binding<M>> AnschlFelder() {
    std::vector<T_Binding<M>> t;
    for (const Knopf& k : Anschluesse()) {
        // Local copies let the lambdas capture the two member pointers by value instead of a
        // reference to the loop variable.
        auto get = k.get;
        auto set = k.set;
        t.push_back(ALU_Bind::Choose<M>(k.id, {[get](M& m) { return T_Value((m.*get)()); },
                                               [set](M& m, const T_Value& v) { (m.*set)(ALU_Bind::As<T_LStringW>(v)); }},
                                        [](M&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); }));
    }
    return t;
}
}  // namespace

// ---- connections

T_Pac_View_ALU_VorbelegungAnschluss::T_Pac_View_ALU_VorbelegungAnschluss(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_VorbelegSeite(pac, model, base, L"ALU_VORBELEGUNGANSCHLUSS", &M::LoadVorbelegungAnsch, AnschlFelder()) {}

// The button numbers in table order, collected once; RegisterEvents walks them to attach the
// listeners.
const std::vector<int>& T_Pac_View_ALU_VorbelegungAnschluss::Knoepfe() {
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const Knopf& k : Anschluesse()) v.push_back(k.id);
        return v;
    }();
    return ids;
}

// Null covers two cases: an unknown button and a known one without an illustration, such as 72 and
// 73.
const wchar_t* T_Pac_View_ALU_VorbelegungAnschluss::BildVon(int button) {
    const Knopf* k = KnopfVon(button);
    return k ? k->bild : nullptr;
}

// Unknown buttons give -1 because 0 is a real selection, the glazing-bead chooser. Button 9 gives
// 6, button 72 gives 0.
int T_Pac_View_ALU_VorbelegungAnschluss::AuswahlVon(int button) {
    const Knopf* k = KnopfVon(button);
    return k ? k->auswahl : -1;
}

bool T_Pac_View_ALU_VorbelegungAnschluss::Create() {
    // The base page has to be created first; if that fails, no viewers are made.
    if (!T_ALU_VorbelegSeite::Create()) return false;
    // The panel's widgets keep the ids of its layout: they count from 0.
    m_panelId = 0;
    T_GridLayout* grid = m_base->GetLayout();
    // All viewers go into the same grid area, stacked on one another and hidden at first.
    // OnChooseButtonGetFocus then shows at most the ones matching the focused button.
    for (int n = 0; n < ANZAHL_BILDER; ++n) {
        T_PictureViewer* b = TGetTUIFactory().CreatePictureViewer(m_base, m_panelId + ID_BILD_ERSTES + n);
        // A viewer that could not be made is skipped, so an index into m_bilder need not equal an
        // index into Bilder. Pictures are therefore found by key, not by position.
        if (!b) continue;
        b->SetPictureKey(T_ResourceKey(Bilder()[n], 1, false));
        if (grid) grid->AddWidget(b, 11, 1, 17, 20);
        b->SetVisible(false);
        m_bilder.push_back(b);
    }
    return true;
}

void T_Pac_View_ALU_VorbelegungAnschluss::RegisterEvents() {
    T_ALU_VorbelegSeite::RegisterEvents();
    for (int id : Knoepfe()) {
        // A table row whose button is absent from the layout gets no listeners.
        if (!GetChooseButton(id)) continue;
        Listen(id, EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnChooseButtonGetFocus(e); });
        Listen(id, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) { OnChooseButtonClick(e); });
    }
}

// Shows the viewer whose key belongs to the focused button and hides the rest. Focus on 26 or 30
// shows the same KR90 picture; focus on 72 yields a null key and hides everything.
void T_Pac_View_ALU_VorbelegungAnschluss::OnChooseButtonGetFocus(T_Event& e) {
    const T_Widget* w = e.GetSource();
    const wchar_t* key = w ? BildVon(w->GetId() - m_panelId) : nullptr;
    for (T_PictureViewer* b : m_bilder) b->SetVisible(key && b->GetPicture() == T_LStringW(key));
}

void T_Pac_View_ALU_VorbelegungAnschluss::OnChooseButtonClick(T_Event& e) {
    // Marked as processed before the controller is looked up, so the click counts as handled even
    // when no chooser opens.
    e.SetProcessed();
    const T_Widget* w = e.GetSource();
    if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_VorbelegungAnschluss*>(GetCtrl()); c && w) c->HoleEckverbindung(w->GetId() - m_panelId);
}

// Returns the first visible viewer, or null while none is shown, for instance before any button
// has had the focus.
T_PictureViewer* T_Pac_View_ALU_VorbelegungAnschluss::SichtbaresBild() const {
    for (T_PictureViewer* b : m_bilder)
        if (b->IsVisible()) return b;
    return nullptr;
}

// Reads the code from the button's text rather than from the model, so a choice not yet written to
// the model counts as the held one. A missing button gives an empty code.
T_LStringW T_Pac_View_ALU_VorbelegungAnschluss::GehaltenerCode(int button) const {
    const T_ChooseButton* b = GetChooseButton(m_panelId + button);
    return b ? b->GetText() : T_LStringW();
}

// The code serves as both value and displayed text. The page enters its changed state only if the
// binding accepts the choice; a refusal returns false and changes no state here.
bool T_Pac_View_ALU_VorbelegungAnschluss::SetzeTextChooseButton(const T_LStringW& text, int button) {
    if (!m_bind.SetChosen(button, T_Value(text), text)) return false;
    OnEnterDataChangedState();
    return true;
}

// Picks the dialog from the button's selection: button 72 has 0 and opens the glazing-bead list,
// button 9 has 6 and opens the main-profile list filtered by 6. Only a confirmed, non-empty code
// reaches the view, so an empty result cannot wipe the held code.
void T_Pac_Ctrl_ALU_VorbelegungAnschluss::HoleEckverbindung(int button) {
    const int auswahl = T_Pac_View_ALU_VorbelegungAnschluss::AuswahlVon(button);
    // A read-only tab takes no choice: the chooser is not even offered.
    if (auswahl < 0 || !m_sicht || m_sicht->GetAccessState() != 0) return;
    const T_LStringW gehalten = m_sicht->GehaltenerCode(button);
    T_LStringW code;
    bool ok = false;
    if (auswahl == 0) {
        T_Pac_ALU_F1ListeEckVbGlasleiste dlg(US().GetDlgRunMode(L"TST_Eckverbindungen"), m_pac, false, gehalten);
        ok = dlg.WaehleAnderen();
        code = dlg.GebeBezeichnung();
    } else {
        T_Pac_ALU_F1ListeEckVbHauptprofil dlg(US().GetDlgRunMode(L"TST_Eckverbindungen"), m_pac, auswahl, T_ID(), gehalten);
        ok = dlg.WaehleAnderen();
        code = dlg.GebeBezeichnung();
    }
    // The code held confirmed again is no change.
    if (ok && !code.empty()) m_sicht->SetzeTextChooseButton(code, button);
}

// ---- finishes

T_Pac_ALU_VorbelegungAusf::T_Pac_ALU_VorbelegungAusf(T_PacRunMode* r, T_Pac_Basis* p) : T_ALU_Agent(r, p) {
    // Installiere runs before the model is asked for; without a model no colour chooser is
    // registered. The registered lambda captures this agent, so the model must not call it after
    // the agent is gone.
    Installiere();
    // In glass-product mode a muntin takes a system colour: the model asks this chooser.
    if (M* m = Modell())
        m->SetSystemFarbeChooser([this](T_LStringW& name, T_LStringW& text) {
            // Looked up at each call, not at construction, so the chooser works on the workspace
            // current at that moment; without a use case it receives null.
            auto* uc = UseCase();
            // The chooser opens on the colour the button holds (name).
            T_LStringW gewaehlt = name, bez;
            // The chooser writes into local copies, so name and text stay as the caller passed
            // them when it returns false.
            if (!ALU_WaehleSystemFarbe(this, uc ? uc->GetWorkSpace() : nullptr, gewaehlt, bez)) return false;
            name = gewaehlt;
            text = bez;
            return true;
        });
}

namespace {
// These bindings carry just the button id, with no getter or setter. The values themselves move
// through Zeigen and Uebernehmen, so a new button here needs an entry in both.
std::vector<T_Binding<M>> AusfFelder() {
    using V = T_Pac_View_ALU_VorbelegungAusf;
    std::vector<T_Binding<M>> t;
    for (int id : {V::ID_DICHTUNG, V::ID_SONDERTEIL, V::ID_SPROSSE5, V::ID_SPROSSE6, V::ID_ROLLADENLEISTE}) t.push_back(ALU_Bind::Access<M>(id));
    return t;
}
}  // namespace

T_Pac_View_ALU_VorbelegungAusf::T_Pac_View_ALU_VorbelegungAusf(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_VorbelegSeite(pac, model, base, L"ALU_VORBELEGUNGAUSF", &M::LoadVorbelegungAusf, AusfFelder()) {}

void T_Pac_View_ALU_VorbelegungAusf::RegisterEvents() {
    T_ALU_VorbelegSeite::RegisterEvents();
    // The controller pointer is fetched once and captured by the five listeners. It must therefore
    // be set before the events are registered and outlive them; without it the buttons get no
    // click handling.
    auto* c = dynamic_cast<T_Pac_Ctrl_ALU_VorbelegungAusf*>(GetCtrl());
    if (!c) return;
    Listen(ID_DICHTUNG, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) { c->OnButtonAusfDichtung(e); });
    Listen(ID_SONDERTEIL, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) { c->OnButtonAusfSonder(e); });
    Listen(ID_SPROSSE5, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) { c->OnButtonSprosseTyp5(e); });
    Listen(ID_SPROSSE6, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) { c->OnButtonSprosseTyp6(e); });
    Listen(ID_ROLLADENLEISTE, EVT_NOTIFY, EVC_BUTTON, [c](T_Event& e) { c->OnButtonRolladenleiste(e); });
}

// Joins number and description, so "0005" and "Weiss" give "0005 | Weiss". With an empty
// description the number stands alone without a separator, and two empty strings give an empty
// caption.
T_LStringW T_Pac_View_ALU_VorbelegungAusf::ButtonText(const T_LStringW& nummer, const T_LStringW& text) {
    if (text.empty()) return nummer;
    return T_LStringW(nummer + L" | " + text);
}

void T_Pac_View_ALU_VorbelegungAusf::Fuelle(int button, const T_LStringW& text) {
    if (T_Widget* w = GetWidget(button)) w->SetText(text);
}

// Overwrites the members with the model's values, dropping any choice not yet taken over, and then
// rebuilds the captions from them. Padding turns a strip number "7" into "0007" and an empty one
// into "0000".
void T_Pac_View_ALU_VorbelegungAusf::Zeigen() {
    m_dichtung = m_modell->GetAusfDichtung_Ausf();
    m_sonderteil = m_modell->GetAusfSonderteil_Ausf();
    m_sprosse5 = m_modell->GetSprosseTyp5_Ausf();
    m_sprosse6 = m_modell->GetSprosseTyp6_Ausf();
    // A four-digit number: a shorter one is padded; a longer one is kept as stored (the save
    // refuses it with a message) rather than cut.
    m_rolladen = m_modell->GetRolladenleiste_Ausf();
    while (m_rolladen.size() < 4) m_rolladen = T_LStringW(L"0") + m_rolladen;
    m_sprosse5Bez = m_modell->GetSprosseTyp5Bez_Ausf();
    m_sprosse6Bez = m_modell->GetSprosseTyp6Bez_Ausf();
    m_rolladenBez = m_modell->GetRolladenleisteBez_Ausf();
    // Seals and special parts are held as table ids, so number and text are looked up in the model
    // for the caption. The muntin entries below hold their number and description directly.
    Fuelle(ID_DICHTUNG, ButtonText(m_modell->GibAusfTabNummer(m_dichtung), m_modell->GibAusfTabelle_AusfTextPal(m_dichtung)));
    Fuelle(ID_SONDERTEIL, ButtonText(m_modell->GibAusfTabNummer(m_sonderteil), m_modell->GibAusfTabelle_AusfTextPal(m_sonderteil)));
    Fuelle(ID_SPROSSE5, ButtonText(m_sprosse5, m_sprosse5Bez));
    Fuelle(ID_SPROSSE6, ButtonText(m_sprosse6, m_sprosse6Bez));
    Fuelle(ID_ROLLADENLEISTE, m_rolladenBez);
}

// Counterpart of Zeigen: writes back every member, changed or not. The strip number therefore
// returns in its padded form, so an empty one loaded by Zeigen is stored as "0000".
void T_Pac_View_ALU_VorbelegungAusf::Uebernehmen() {
    m_modell->SetAusfDichtung_Ausf(m_dichtung);
    m_modell->SetAusfSonderteil_Ausf(m_sonderteil);
    m_modell->SetSprosseTyp5_Ausf(m_sprosse5);
    m_modell->SetSprosseTyp5Bez_Ausf(m_sprosse5Bez);
    m_modell->SetSprosseTyp6_Ausf(m_sprosse6);
    m_modell->SetSprosseTyp6Bez_Ausf(m_sprosse6Bez);
    m_modell->SetRolladenleiste_Ausf(m_rolladen);
    m_modell->SetRolladenleisteBez_Ausf(m_rolladenBez);
}

// Gate for all the setters below: the widget must exist, the page's access state must be 0 and the
// widget must accept input. It is asked before anything is touched, so a refused setter leaves
// members and caption unchanged.
bool T_Pac_View_ALU_VorbelegungAusf::Darf(int button) const {
    T_Widget* w = GetWidget(button);
    return w && m_access == 0 && w->AcceptsInput();
}

// Keeps the table id as the value; the number passed in only feeds the caption, while the
// description is looked up from the id.
bool T_Pac_View_ALU_VorbelegungAusf::SetzeChooseButtonAusfDichtung(const T_LStringW& nummer, const T_ID& tabelle) {
    if (!Darf(ID_DICHTUNG)) return false;
    // Called while the members still hold the old choice; keep it ahead of the assignments in each
    // of these setters.
    m_gewaehlt.VorAenderung();
    m_dichtung = tabelle;
    Fuelle(ID_DICHTUNG, ButtonText(nummer, m_modell->GibAusfTabelle_AusfTextPal(tabelle)));
    OnEnterDataChangedState();
    return true;
}

bool T_Pac_View_ALU_VorbelegungAusf::SetzeChooseButtonAusfSonder(const T_LStringW& nummer, const T_ID& tabelle) {
    if (!Darf(ID_SONDERTEIL)) return false;
    m_gewaehlt.VorAenderung();
    m_sonderteil = tabelle;
    Fuelle(ID_SONDERTEIL, ButtonText(nummer, m_modell->GibAusfTabelle_AusfTextPal(tabelle)));
    OnEnterDataChangedState();
    return true;
}

// Number and description are replaced together so that they cannot drift apart. Two empty strings
// are a valid choice and clear the button, which is how OnChooseButton_Delete uses it.
bool T_Pac_View_ALU_VorbelegungAusf::SetzeChooseButtonSprosseTyp5(const T_LStringW& nummer, const T_LStringW& text) {
    if (!Darf(ID_SPROSSE5)) return false;
    m_gewaehlt.VorAenderung();
    m_sprosse5 = nummer;
    m_sprosse5Bez = text;
    Fuelle(ID_SPROSSE5, ButtonText(nummer, text));
    OnEnterDataChangedState();
    return true;
}

bool T_Pac_View_ALU_VorbelegungAusf::SetzeChooseButtonSprosseTyp6(const T_LStringW& nummer, const T_LStringW& text) {
    if (!Darf(ID_SPROSSE6)) return false;
    m_gewaehlt.VorAenderung();
    m_sprosse6 = nummer;
    m_sprosse6Bez = text;
    Fuelle(ID_SPROSSE6, ButtonText(nummer, text));
    OnEnterDataChangedState();
    return true;
}

bool T_Pac_View_ALU_VorbelegungAusf::SetzeChooseButtonRolladenleiste(const T_LStringW& nummer, const T_LStringW& text) {
    if (!Darf(ID_ROLLADENLEISTE)) return false;
    m_gewaehlt.VorAenderung();
    m_rolladen = nummer;
    m_rolladenBez = text;
    Fuelle(ID_ROLLADENLEISTE, ButtonText(nummer, text));
    OnEnterDataChangedState();
    return true;
}

// Tells the delete handler which muntin button to clear; a missing widget counts as not focused.
bool T_Pac_View_ALU_VorbelegungAusf::ChooseButton_SprosseTyp5_HasFocus() const {
    T_Widget* w = GetWidget(ID_SPROSSE5);
    return w && w->HasFocus();
}

bool T_Pac_View_ALU_VorbelegungAusf::ChooseButton_SprosseTyp6_HasFocus() const {
    T_Widget* w = GetWidget(ID_SPROSSE6);
    return w && w->HasFocus();
}

// Shared path of the seal and special-part buttons. The filter restricts the list, and the flag
// decides both which held table is read and which setter receives the result, so the two must
// belong together.
void T_Pac_Ctrl_ALU_VorbelegungAusf::Tabelle(int filter, const wchar_t* key, bool dichtung) {
    if (!m_sicht || m_sicht->GetAccessState() != 0) return;
    T_Pac_ALU_ListenSplitbar dlg(US().GetDlgRunMode(key), m_pac, filter, 4, T_ID(), T_ID(), T_LStringW(), false);
    const T_ID gehalten = m_sicht->GibTabelle(dichtung);
    // The held table has to be set before Start, since Start runs the dialog.
    dlg.SetGehalten(gehalten);
    if (!dlg.Start()) return;
    // The table held confirmed again, or no row chosen (the held one is not listed): no change.
    if (dlg.GetSelectID() == gehalten || (dlg.GetSelectID().IsNull() && dlg.GetNewKurzbez().empty())) return;
    // A null id that comes with a short name gets this far if the held id was not null, and is
    // then stored like any other choice. The setters repeat the access check themselves.
    if (dichtung) m_sicht->SetzeChooseButtonAusfDichtung(dlg.GetNewKurzbez(), dlg.GetSelectID());
    else m_sicht->SetzeChooseButtonAusfSonder(dlg.GetNewKurzbez(), dlg.GetSelectID());
}

void T_Pac_Ctrl_ALU_VorbelegungAusf::OnButtonAusfDichtung(T_Event& e) {
    e.SetProcessed();
    Tabelle(3, L"TST_InhatAusfDichtungen", true);
}

void T_Pac_Ctrl_ALU_VorbelegungAusf::OnButtonAusfSonder(T_Event& e) {
    e.SetProcessed();
    Tabelle(5, L"TST_InhaltAusfSonderteile", false);
}

// Both muntin types share this path. Glass-product mode asks the model for a system colour, other
// modes open the inner-muntin colour dialog; either way the result is a number and text for the
// setter of the chosen type.
void T_Pac_Ctrl_ALU_VorbelegungAusf::Sprosse(bool typ5) {
    if (!m_sicht || m_sicht->GetAccessState() != 0 || !m_modell) return;
    T_LStringW nummer, text;
    if (US().IsGlasprodukt()) {
        const T_LStringW aktuell = m_sicht->GibSprosse(typ5);
        // Goes in as the held colour and comes back as the chosen one, so the held value is kept
        // separately for the comparison below.
        nummer = aktuell;
        if (!m_modell->ChooseSystem_Profilfarbe(nummer, text)) return;
        // The colour it held: nothing changed (not even the text kept beside it).
        if (nummer == aktuell) return;
        // In this mode the description is dropped, so ButtonText shows the colour number alone and
        // an older description is replaced by an empty one.
        text.clear();
    } else {
        const T_LStringW aktuell = m_sicht->GibSprosse(typ5);
        T_Pac_ALU_FarbeInnenliegendeSprosse dlg(US().GetDlgRunMode(L"TST_InnenliegendeSprosse"), m_pac, aktuell);
        if (!dlg.Start()) return;
        T_LStringW bez, ral;
        // The dialog fills four values, but only the number and the first text are used here; bez
        // and ral are discarded.
        dlg.GibFarbennNummer(nummer, text, bez, ral);
        // The colour it held: nothing changed.
        if (nummer == aktuell) return;
        // The "no entry" row is recognised by its displayed text, so the dialog and this resource
        // key must yield the same wording. Choosing it empties both values and thereby clears the
        // button.
        if (text == TGetResource().GetText(L"TST_KeinEintrag")) {
            nummer.clear();
            text.clear();
        }
    }
    if (typ5) m_sicht->SetzeChooseButtonSprosseTyp5(nummer, text);
    else m_sicht->SetzeChooseButtonSprosseTyp6(nummer, text);
}

void T_Pac_Ctrl_ALU_VorbelegungAusf::OnButtonSprosseTyp5(T_Event& e) {
    e.SetProcessed();
    Sprosse(true);
}

void T_Pac_Ctrl_ALU_VorbelegungAusf::OnButtonSprosseTyp6(T_Event& e) {
    e.SetProcessed();
    Sprosse(false);
}

void T_Pac_Ctrl_ALU_VorbelegungAusf::OnButtonRolladenleiste(T_Event& e) {
    e.SetProcessed();
    if (!m_sicht || m_sicht->GetAccessState() != 0) return;
    // The chooser opens on the strip held. A cancelled chooser keeps the preset, and so does
    // the strip held confirmed again: only another choice replaces it.
    const T_LStringW gehalten = m_sicht->GetRolladenleiste();
    // Passed to the chooser as the start value and overwritten by it. Being a local copy, it
    // leaves the view untouched unless the setter is called.
    T_LStringW nummer = gehalten, text;
    if (GetAuswaehlerRollladenFactory().ChooseAusfuehrung(false, L"STANDARD", nummer, text) && nummer != gehalten)
        m_sicht->SetzeChooseButtonRolladenleiste(nummer, text);
}

// Clears the focused muntin button; with the focus anywhere else nothing happens, so the seal,
// special part and strip cannot be emptied this way. No access check is needed here because the
// setters refuse through Darf.
void T_Pac_Ctrl_ALU_VorbelegungAusf::OnChooseButton_Delete() {
    if (!m_sicht) return;
    if (m_sicht->ChooseButton_SprosseTyp5_HasFocus()) m_sicht->SetzeChooseButtonSprosseTyp5({}, {});
    else if (m_sicht->ChooseButton_SprosseTyp6_HasFocus()) m_sicht->SetzeChooseButtonSprosseTyp6({}, {});
}

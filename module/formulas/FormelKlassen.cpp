/*
 * Describes each formula class by one table row and derives its variables, texts and element tree
 * from that row. An object keeps only the index of its row, and its methods read the table through
 * it. The variable names decide which values appear as leaves in most sections of the tree, and
 * GibEnumText supplies their captions. The corner connections are the exception, as their leaves
 * come from the database.
 */
#include "module/formulas/FormelKlassen.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

// The enumerations a vocabulary is made of.
enum class Quelle { Eckvb, ProfilZub, FennkoppZub, BldZub, HebeSchiebe, BModi, KModi, TechnKenn, Aufgehend, Zeiten };
// The sections of an element tree below its root.
enum class Abschnitt { Zeiten, Zubehoer, Teilmasse, Anschluesse, BModi, PModi, TechnKenn, Aufgehend };

// One row per formula class. The three lists are independent: a source can supply variables
// without having a section in the tree or a place in the text search, as T_VerbinderFormel shows
// with its empty textsuche.
struct Klasse {
    const wchar_t* name;
    const wchar_t* konfiguration;
    std::vector<Quelle> variablen;  // joined in this order
    std::vector<Abschnitt> baum;    // in this order
    std::vector<Quelle> textsuche;  // GibEnumText asks them in this order
    // Read only for the section Zubehoer; in a class whose tree lacks that section the value has
    // no effect.
    Quelle zubehoer;                // the enumeration of the accessory section
};

using Q = Quelle;
using A = Abschnitt;
const std::vector<Klasse> kKlassen = {
    {L"T_VerbinderFormel", L"FORM_VERBINDKZ", {Q::Eckvb, Q::ProfilZub, Q::TechnKenn, Q::Aufgehend}, {A::Anschluesse}, {},
     Q::ProfilZub},
    {L"T_ZeitenFormel", L"FORM_PROFILZEITEN", {Q::Zeiten, Q::Eckvb, Q::TechnKenn}, {A::Zeiten, A::Anschluesse, A::TechnKenn},
     {Q::Zeiten, Q::Eckvb, Q::TechnKenn}, Q::Zeiten},
    {L"T_BldSysZusFormelBK", L"FORM_BLDSYSZUSATZ", {Q::Eckvb, Q::BldZub, Q::HebeSchiebe, Q::BModi, Q::KModi, Q::TechnKenn},
     {A::Zubehoer, A::Teilmasse, A::Anschluesse, A::BModi, A::PModi, A::TechnKenn},
     {Q::BldZub, Q::HebeSchiebe, Q::Eckvb, Q::BModi, Q::KModi, Q::TechnKenn}, Q::BldZub},
    {L"T_BldSysZusProfilFormel", L"FORM_FLGSYSZUSATZ", {Q::Eckvb, Q::BldZub, Q::TechnKenn},
     {A::Zubehoer, A::Anschluesse, A::TechnKenn}, {Q::BldZub, Q::Eckvb, Q::TechnKenn}, Q::BldZub},
    {L"T_FennkoppZusProfilFormel", L"FORM_FENKOPPZUSATZ", {Q::Eckvb, Q::FennkoppZub, Q::TechnKenn},
     {A::Zubehoer, A::Anschluesse, A::TechnKenn}, {Q::FennkoppZub, Q::Eckvb, Q::TechnKenn}, Q::FennkoppZub},
    {L"T_ProfZusProfilFormel", L"FORM_ZUSATZPROFILBEARB", {Q::Eckvb, Q::ProfilZub, Q::TechnKenn, Q::Aufgehend},
     {A::Zubehoer, A::Anschluesse, A::TechnKenn, A::Aufgehend}, {Q::ProfilZub, Q::Eckvb, Q::TechnKenn, Q::Aufgehend},
     Q::ProfilZub},
    // The sash systems take the accessory elements of outer frames.
    {L"T_FlgSysZusProfilFormel", L"FORM_FLGSYSZUSATZ", {Q::Eckvb, Q::BldZub, Q::TechnKenn, Q::Aufgehend},
     {A::Zubehoer, A::Anschluesse, A::TechnKenn, A::Aufgehend}, {Q::BldZub, Q::Eckvb, Q::TechnKenn, Q::Aufgehend}, Q::BldZub},
};

// The position found here is what objects keep as m_def. An unknown name gives -1, which has to be
// tested before kKlassen is indexed.
int Index(const T_LStringW& name) {
    for (size_t i = 0; i < kKlassen.size(); ++i)
        if (name == kKlassen[i].name) return static_cast<int>(i);
    return -1;
}

const T_EnumData* Daten(Quelle q) {
    switch (q) {
    case Q::Eckvb: return GibAtEckvbData();
    case Q::ProfilZub: return GibAtProfilZubModiData();
    case Q::FennkoppZub: return GibAtFennkoppZubModiData();
    case Q::BldZub: return GibAtBldZubModiData();
    case Q::HebeSchiebe: return GibAtBldZubHebeSchiebeModiData();
    case Q::BModi: return GibAtB_ModiData();
    case Q::KModi: return GibAtK_ModiData();
    case Q::TechnKenn: return GibAtTechnKennData();
    case Q::Aufgehend: return GibAtProfilAufgehendData();
    case Q::Zeiten: return GibAtZeitenData();
    }
    return nullptr;
}

// The section node's text key; empty for the leaves that stand below the root itself.
const wchar_t* Schluessel(Abschnitt a) {
    switch (a) {
    case A::Zeiten: return L"";
    case A::Zubehoer: return L"TST_ZUBFORMELELEMENTE";
    case A::Teilmasse: return L"TST_TEILMASSE_KONSTRUKTION";
    case A::Anschluesse: return L"TST_ANSCHLUESSE";
    case A::BModi: return L"TST_BMODI";
    case A::PModi: return L"PROF_STD_BMODE_PMODI";
    case A::TechnKenn: return L"TST_TECHN_KENNUNGEN";
    case A::Aufgehend: return L"GRD_1AUFGEHEND2AUFGEHEND";
    }
    return L"";
}

// Only the accessory section depends on the class: T_FennkoppZusProfilFormel shows FennkoppZub
// there, T_ProfZusProfilFormel shows ProfilZub. FillElementTree deals with Anschluesse before it
// asks here.
Quelle QuelleVon(Abschnitt a, const Klasse& k) {
    switch (a) {
    case A::Zeiten: return Q::Zeiten;
    case A::Zubehoer: return k.zubehoer;
    case A::Teilmasse: return Q::HebeSchiebe;
    case A::BModi: return Q::BModi;
    case A::PModi: return Q::KModi;
    case A::TechnKenn: return Q::TechnKenn;
    case A::Aufgehend: return Q::Aufgehend;
    case A::Anschluesse: return Q::Eckvb;
    }
    return Q::Eckvb;
}

T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// Only a node given a variable carries element data. Section heads are made without one, which
// separates them from the leaves that stand for a variable.
std::unique_ptr<T_TreeItem> Knoten(const T_LStringW& text, bool fett, const T_LStringW& variable = {}) {
    auto item = std::make_unique<T_TreeItem>(text);
    item->SetBold(fett);
    if (!variable.empty()) item->SetData(std::make_unique<T_FormelElementData>(variable));
    return item;
}

}  // namespace

// Gathers the names from all sources of the class and enters each with an empty value, since only
// the names are known at this point. An unknown class ends up with no variables.
T_ALU_FormelVars::T_ALU_FormelVars(const T_LStringW& formelKlasse) {
    int i = Index(formelKlasse);
    T_String_Array namen;
    if (i >= 0)
        for (Quelle q : kKlassen[i].variablen)
            if (const T_EnumData* d = Daten(q)) d->GetEnumValues(namen);
    // Set before the first name is entered, so that all entries fall under the same rule.
    m_vars.SetCaseSensitive(false);
    for (const T_LStringW& n : namen) m_vars.SetValue(n, T_FormularValue());
}

// An unknown name is not refused. The object then has an empty configuration name and no sections,
// and its tree consists of the root alone.
T_ALU_FormelKlasse::T_ALU_FormelKlasse(const T_LStringW& klasse) : m_def(Index(klasse)) {}

const T_LStringW& T_ALU_FormelKlasse::GetKonfigurationsname() const {
    // The method returns a reference, so the names are turned into string objects once and kept
    // for the life of the process. They stand in table order, which lets m_def index them
    // directly.
    static const std::vector<T_LStringW> namen = [] {
        std::vector<T_LStringW> v;
        for (const Klasse& k : kKlassen) v.push_back(k.konfiguration);
        return v;
    }();
    static const T_LStringW leer;
    return m_def >= 0 ? namen[m_def] : leer;
}

// The keys follow the order of the tree and may include an empty one: T_ZeitenFormel gives "",
// TST_ANSCHLUESSE and TST_TECHN_KENNUNGEN.
std::vector<T_LStringW> T_ALU_FormelKlasse::GetAbschnittSchluessel() const {
    std::vector<T_LStringW> keys;
    if (m_def >= 0)
        for (Abschnitt a : kKlassen[m_def].baum) keys.push_back(Schluessel(a));
    return keys;
}

// The result is true even for a class without variables; out is then empty, because it is cleared
// first.
bool T_ALU_FormelKlasse::GetVarNames(T_String_Array& out) const {
    out.clear();
    if (const T_FormularValueVarList* vars = GetFormelVars()) vars->GetVarNames(out);
    return true;
}

T_LStringW T_ALU_FormelKlasse::GibEnumText(const T_LStringW& wert) const {
    GetFormelVars();
    if (m_def < 0) return wert;
    // The first source that knows the value decides. For T_BldSysZusFormelBK the value B7 is
    // unknown to BldZub, HebeSchiebe and Eckvb, is found in BModi and takes the text of
    // PROF_STD_BMODE_B7. A value no source knows is returned as it came.
    for (Quelle q : kKlassen[m_def].textsuche) {
        const T_EnumData* d = Daten(q);
        if (!d || !d->IsValidEnumValue(wert)) continue;
        // The lift-and-slide values are their own text keys; the B and P modes have keys of
        // their own.
        if (q == Q::HebeSchiebe) return Text(wert);
        if (q == Q::BModi || q == Q::KModi) return Text(L"PROF_STD_BMODE_" + wert);
        return d->GetT(wert);
    }
    return wert;
}

bool T_ALU_FormelKlasse::SetFormelByTranslationShowErrors(const T_LStringW& formel, wchar_t decimalSeparator) {
    T_Error err;
    // Collecting the errors lets them be shown in one report after the translation has failed.
    err.MitSammelModus(true);
    if (T_Formel::SetFormelByTranslation(formel, decimalSeparator, err)) return true;
    ReportErrors(err);
    return false;
}

// Replaces the whole tree: a bold root, then the sections in the order of the class's baum. A
// section without values gets no head.
bool T_ALU_FormelKlasse::FillElementTree(T_TreeList& tree) {
    tree.RemoveAll();
    T_TreeItem* root = tree.AddChild(tree.Reset(), Knoten(Text(L"TST_BERMODUS"), true));
    if (m_def < 0) return true;
    const Klasse& k = kKlassen[m_def];
    const T_FormularValueVarList* vars = GetFormelVars();
    for (Abschnitt a : k.baum) {
        if (a == A::Anschluesse) {
            // The leaves are the corner connections the database names, whether or not their
            // code is a variable of the class.
            const T_EnumData* eckvb = Daten(Q::Eckvb);
            if (!eckvb || eckvb->GetCount() == 0) continue;
            T_TreeItem* node = root->AddChild(Knoten(Text(L"TST_ANSCHLUESSE"), true));
            T_LStringW trenner = Text(L"TST_TRENNZEICHEN_ECKVB");
            auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
            if (!uc) continue;
            auto liste = uc->GibListeEckverbindungen();
            for (const auto& bo : *liste) {
                const T_Velmar_TexteEckVbHauptprofil& r = bo->GetRecord();
                // The padding serves the caption only. It is trimmed off again for the variable,
                // so a code GS is shown with three blanks after it but stored as GS.
                T_LStringW code = r.GetBezugkennung() + L"   ";
                node->AddChild(Knoten(code + trenner + r.GetBezeichnung(), false, code.Trimmed()));
            }
            continue;
        }
        const T_EnumData* d = Daten(QuelleVon(a, k));
        T_String_Array werte;
        if (!d || !d->GetEnumValues(werte) || werte.empty()) continue;
        T_TreeItem* parent = root;
        // The values of Zeiten hang directly below the root, which is why their section key is
        // empty.
        if (a != A::Zeiten) parent = root->AddChild(Knoten(Text(Schluessel(a)), true));
        for (const T_LStringW& w : werte)
            if (vars && vars->Contains(w)) parent->AddChild(Knoten(GibEnumText(w), false, w));
    }
    return true;
}

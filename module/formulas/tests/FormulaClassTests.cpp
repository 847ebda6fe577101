/*
 * Tests the formula classes, each with its own variables, element tree and editor configuration,
 * and the editor that works on them. The fixture puts a maker, a profile group and two
 * corner-connection texts into the database, because the trees are built partly from such texts.
 * Formulas have two forms: the display form follows the user's language, and the stored form uses
 * a decimal point and commas between arguments. The tests follow a text through validator, editor,
 * stored form, calculation and archive, and expect the same verdict wherever it is checked.
 */
#include "module/formulas/FormelEditor.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/data/Records.h"
#include "platform/framework/FormelEdit.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"
#include <functional>

namespace {

T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// The module on a group GR1 of ALUMUSTER with two corner-connection texts of its main profiles.
class FormulaClasses : public ModuleTest {
protected:
    // The records go in from parent to child, since the group needs the maker's id and the texts
    // need the group's. The module is started on the finished data, then the maker is made active
    // before the group that belongs to it.
    void SetUp() override {
        ModuleTest::SetUp();
        T_ID maker = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"ALUMUSTER"); });
        group = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"GR1"); });
        // A code stored with blanks around it, and one that is no variable of any class.
        Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](auto& r) { r.SetProfilgruppe(group); r.SetBezugkennung(L" GS "); r.SetBezeichnung(L"Gehrung"); });
        Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](auto& r) { r.SetProfilgruppe(group); r.SetBezugkennung(L"XQ"); r.SetBezeichnung(L"Sonder"); });
        StartModule();
        MainModel().SetzeAktivenHersteller(L"ALUMUSTER");
        MainModel().SetzeAktiveProfilgruppe(L"GR1");
    }
    // Some tests switch the settings to English. The language is put back here, even after a
    // failed assertion, so that a later test does not read 1,5 under the wrong separator.
    void TearDown() override {
        TGetSettings().SetLanguage(L"de");
        ModuleTest::TearDown();
    }
    // Fills a record through the callback, stores it and returns its id for use in dependent
    // records. It uses EXPECT because the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    template <class BO, class F> T_ID Insert(F fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    static std::vector<T_LStringW> Texte(const std::vector<std::unique_ptr<T_TreeItem>>& items) {
        std::vector<T_LStringW> out;
        for (const auto& i : items) out.push_back(i->GetText());
        return out;
    }
    // Reads the name behind a tree node, which can differ from the text shown. A node without
    // data, or with data of another type, gives the marker text.
    static T_LStringW Daten(const T_TreeItem& i) {
        auto* d = dynamic_cast<T_FormelElementData*>(i.GetData());
        return d ? d->name : T_LStringW(L"<none>");
    }
    // Id of GR1, to which both corner texts are attached.
    T_ID group;
};

// Expected properties of one formula class. The variable count and the tree are listed separately
// because a class may know variables that its tree does not show.
struct Klasse {
    const char* name;
    std::function<std::unique_ptr<T_ALU_FormelKlasse>()> make;
    int variablen;
    // The texts of the nodes below the root, in order.
    std::vector<T_LStringW> baum;
    // With DLG_ in front this is the key of the saved editor layout, for example
    // DLG_FORM_VERBINDKZ. The fixed-glazing and sash classes have the same name and so share one
    // layout.
    const wchar_t* konfiguration;
};

// Returns a factory and not an object, so that each case gets a fresh instance. The pointer to K
// converts to one to the common base when the function returns.
template <class K> std::function<std::unique_ptr<T_ALU_FormelKlasse>()> Make() {
    return [] { return std::make_unique<K>(); };
}

// Checks a class first through its own methods and then through the editor, so that what the user
// sees is compared with the same table.
TEST_F(FormulaClasses, EachClassHasItsVocabularyTreeAndEditorConfiguration) {
    const T_LStringW zub = Text(L"TST_ZUBFORMELELEMENTE"), ans = Text(L"TST_ANSCHLUESSE"), tk = Text(L"TST_TECHN_KENNUNGEN"),
                     auf = Text(L"GRD_1AUFGEHEND2AUFGEHEND");
    const std::vector<Klasse> klassen = {
        {"connector", Make<T_VerbinderFormel>(), 29, {ans}, L"FORM_VERBINDKZ"},
        {"machining time", Make<T_ZeitenFormel>(), 26, {L"E", ans, tk}, L"FORM_PROFILZEITEN"},
        {"outer-frame additional", Make<T_BldSysZusFormelBK>(), 300,
         {zub, Text(L"TST_TEILMASSE_KONSTRUKTION"), ans, Text(L"TST_BMODI"), Text(L"PROF_STD_BMODE_PMODI"), tk}, L"FORM_BLDSYSZUSATZ"},
        {"fixed-glazing additional", Make<T_BldSysZusProfilFormel>(), 33, {zub, ans, tk}, L"FORM_FLGSYSZUSATZ"},
        {"coupling add-on", Make<T_FennkoppZusProfilFormel>(), 27, {zub, ans, tk}, L"FORM_FENKOPPZUSATZ"},
        {"profile additional", Make<T_ProfZusProfilFormel>(), 29, {zub, ans, tk, auf}, L"FORM_ZUSATZPROFILBEARB"},
        {"sash additional", Make<T_FlgSysZusProfilFormel>(), 35, {zub, ans, tk, auf}, L"FORM_FLGSYSZUSATZ"},
    };
    for (const Klasse& k : klassen) {
        SCOPED_TRACE(k.name);
        auto formel = k.make();
        ASSERT_NE(formel->GetFormelVars(), nullptr);
        EXPECT_EQ(formel->GetFormelVars()->GetCount(), k.variablen);
        // The list starts with a stale entry to show that GetVarNames replaces the content. If it
        // appended, the connector would give 30 names instead of 29.
        T_String_Array namen{L"old"};
        EXPECT_TRUE(formel->GetVarNames(namen));
        EXPECT_EQ(static_cast<int>(namen.size()), k.variablen);
        EXPECT_EQ(formel->GetKonfigurationsname(), T_LStringW(k.konfiguration));
        // Called through the base class, CreateNew has to give an object of the same concrete
        // class.
        EXPECT_EQ(formel->CreateNew()->ClassName(), formel->ClassName());

        // The user opens the formula editor on the class: it shows the tree of the class and
        // keeps its layout under the class's configuration name.
        T_LStringW text = L"gs+1";
        Modal().AnswerDialog(L"TST_FORMEL", [&](T_DialogWindow& w) {
            auto* tree = w.Find<T_TreeView>(T_Pac_View_FormelEdit::ID_ELEMENTE);
            EXPECT_NE(tree, nullptr);
            // Ends the handler before the missing tree is used. The cancelled dialog then makes
            // the ASSERT on Bearbeiten fail too.
            if (!tree) return false;
            EXPECT_EQ(Texte(tree->GetRoots()), std::vector<T_LStringW>{Text(L"TST_BERMODUS")});
            // The children are read only if there is exactly one root, since indexing an empty
            // list would crash the test instead of reporting the failure above.
            if (tree->GetRoots().size() == 1) {
                EXPECT_EQ(Texte(tree->GetRoots()[0]->GetChildren()), k.baum);
            }
            return true;
        });
        ASSERT_TRUE(ALU_FormelEditor::Bearbeiten(*formel, main.get(), text));
        // The editor hands the result back in the variable it was given, with the variable name in
        // upper case: gs+1 becomes GS+1.
        EXPECT_EQ(text, T_LStringW(L"GS+1"));
        T_Archive layout;
        EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"DLG_" + T_LStringW(k.konfiguration), layout));
    }
}

// The pairs also mark the edges of the vocabularies: P211 exists and P212 does not, and the sash
// class knows the accessory BAM2 but not PAM.
TEST_F(FormulaClasses, VariablesAreFoundWithoutRegardToCase) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<T_ALU_FormelKlasse>()> make;
        const wchar_t* gesucht;
        const wchar_t* gefunden;  // null: not a variable of the class
    } faelle[] = {
        {"corner code", Make<T_ProfZusProfilFormel>(), L"gs", L"GS"},
        {"last P mode", Make<T_BldSysZusFormelBK>(), L"p211", L"P211"},
        {"no P212", Make<T_BldSysZusFormelBK>(), L"P212", nullptr},
        {"last B mode", Make<T_BldSysZusFormelBK>(), L"b44", L"B44"},
        {"lift and slide", Make<T_BldSysZusFormelBK>(), L"htu3", L"HTU3"},
        {"sash takes outer-frame accessories", Make<T_FlgSysZusProfilFormel>(), L"bam2", L"BAM2"},
        {"sash has no profile accessories", Make<T_FlgSysZusProfilFormel>(), L"PAM", nullptr},
        {"time variable", Make<T_ZeitenFormel>(), L"e", L"E"},
        {"connector opening kind", Make<T_VerbinderFormel>(), L"Auf2", L"AUF2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const T_FormularValueVarList* vars = f.make()->GetFormelVars();
        EXPECT_EQ(vars->Contains(f.gesucht), f.gefunden != nullptr);
        // GetName answers with the spelling of the vocabulary, so p211 gives P211. An unknown name
        // gives an empty text.
        EXPECT_EQ(vars->GetName(f.gesucht), T_LStringW(f.gefunden ? f.gefunden : L""));
    }
}

// B and P modes are both looked up under the prefix PROF_STD_BMODE_, so P12 becomes
// PROF_STD_BMODE_P12, whereas BTL1 is itself the key. A value the class has no text for comes back
// as it went in, as B7 does in the sash class.
TEST_F(FormulaClasses, EnumTextsFollowTheClassesLookup) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<T_ALU_FormelKlasse>()> make;
        const wchar_t* wert;
        // Holds the expected text itself, not a key, because some cases expect a resource text and
        // others the unchanged value.
        T_LStringW text;
    } faelle[] = {
        {"lift and slide is its own key", Make<T_BldSysZusFormelBK>(), L"BTL1", Text(L"BTL1")},
        {"B mode key", Make<T_BldSysZusFormelBK>(), L"B7", Text(L"PROF_STD_BMODE_B7")},
        {"P mode key", Make<T_BldSysZusFormelBK>(), L"P12", Text(L"PROF_STD_BMODE_P12")},
        {"accessory element", Make<T_ProfZusProfilFormel>(), L"PLM", L"PLM"},
        {"unknown value unchanged", Make<T_ProfZusProfilFormel>(), L"ZZ9", L"ZZ9"},
        {"B mode in a class without B modes", Make<T_FlgSysZusProfilFormel>(), L"B7", L"B7"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.make()->GibEnumText(f.wert), f.text);
    }
}

TEST_F(FormulaClasses, TreeShowsTheDatabasesCornerConnectionsAndFillsTheSameTwice) {
    T_ZeitenFormel zeiten;
    T_TreeList tree;
    // The second round fills the tree that already has content. It must again have one root and
    // three children, so filling replaces the old nodes.
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        ASSERT_TRUE(zeiten.FillElementTree(tree));
        ASSERT_EQ(tree.GetRoots().size(), 1u);
        const auto& unter = tree.GetRoots()[0]->GetChildren();
        // Fatal on purpose, as the three children are indexed below.
        ASSERT_EQ(unter.size(), 3u);
        // The time variable stands directly below the root, before the connections.
        EXPECT_EQ(Daten(*unter[0]), T_LStringW(L"E"));
        // Bold marks the nodes that group others. The time variable can be chosen itself and is
        // not bold.
        EXPECT_FALSE(unter[0]->IsBold());
        EXPECT_TRUE(unter[1]->IsBold());
        const T_LStringW trenner = Text(L"TST_TRENNZEICHEN_ECKVB");
        // The shown text is the code as stored, three blanks, the separator and the name. The
        // blanks stored around GS therefore appear here in addition to the three.
        EXPECT_EQ(Texte(unter[1]->GetChildren()),
                  (std::vector<T_LStringW>{L" GS    " + trenner + L"Gehrung", L"XQ   " + trenner + L"Sonder"}));
        ASSERT_EQ(unter[1]->GetChildren().size(), 2u);
        // The data behind the node carry the code without its blanks, so that GS matches the
        // variable's name. XQ is listed as well, although it is no variable: the tree follows the
        // database here.
        EXPECT_EQ(Daten(*unter[1]->GetChildren()[0]), T_LStringW(L"GS"));
        EXPECT_EQ(Daten(*unter[1]->GetChildren()[1]), T_LStringW(L"XQ"));
        EXPECT_EQ(Texte(unter[2]->GetChildren()), (std::vector<T_LStringW>{L"TA01", L"TA02", L"TA03"}));
    }
    // The vocabulary of the connector holds accessory elements and opening kinds, its tree only
    // the connections.
    T_VerbinderFormel verbinder;
    // The tree still holds the nodes of the other class, which have to give way to the connector's
    // single group.
    ASSERT_TRUE(verbinder.FillElementTree(tree));
    EXPECT_EQ(tree.GetRoots()[0]->GetChildren().size(), 1u);
}

TEST_F(FormulaClasses, EnumDataAreMadeOnceUntilTheModulesObjectsAreReleased) {
    // The address is kept to show that both ways of access, this function and the enum type's
    // GetEnumData, lead to one shared object.
    const T_AtK_ModiData* k = GibAtK_ModiData();
    EXPECT_EQ(k->GetCount(), 211);
    EXPECT_EQ(k->GetWerte().back(), T_LStringW(L"P211"));
    EXPECT_EQ(GibAtB_ModiData()->GetWerte().back(), T_LStringW(L"B44"));
    EXPECT_EQ(T_AtK_Modi().GetEnumData(), k);
    // GetEnumValues appends, so the entry X stays in front. This is the opposite of GetVarNames,
    // which replaces the content.
    T_String_Array werte{L"X"};
    T_AtTechnKenn().GetEnumValues(werte);
    EXPECT_EQ(werte, (T_String_Array{L"X", L"TA01", L"TA02", L"TA03"}));
    // Releasing the module's objects ends the life of what k points to, so k is not used from here
    // on.
    T_SingletonManager::Get().ReleaseModule(GetModuleProcessName());
    // Asked before the next access, because GibAtK_ModiData makes the object again when it is
    // missing.
    EXPECT_FALSE(T_SingletonManager::Get().Contains(GetModuleProcessName(), L"T_AtK_ModiData"));
    EXPECT_EQ(GibAtK_ModiData()->GetCount(), 211);
    EXPECT_TRUE(T_SingletonManager::Get().Contains(GetModuleProcessName(), L"T_AtK_ModiData"));
}

// ---- formula texts as the user types them in the editor

struct Eingabe {
    const char* name;
    const wchar_t* sprache;
    const wchar_t* getippt;
    const wchar_t* zurueck;     // what the field gets; null: the editor refuses
    const wchar_t* gespeichert; // the stored form
    const wchar_t* meldung;     // the refusal's key
    const wchar_t* stelle;      // the position the refusal names
};

// An element inserted by a double click and deleted again by the user's typing leaves the
// editor as it came: it holds no change.
TEST_F(FormulaClasses, AnInsertionDeletedAgainIsNoChange) {
    T_ProfZusProfilFormel klasse;
    T_LStringW feld = L"GK";
    Modal().AnswerDialog(L"TST_FORMEL", [&](T_DialogWindow& w) {
        auto* edit = w.Find<T_Edit>(T_Pac_View_FormelEdit::ID_FORMEL);
        auto* operatoren = w.Find<T_ListView>(T_Pac_View_FormelEdit::ID_OPERATOREN);
        T_View_Basis* view = nullptr;
        // The window gives access to widgets only, so the editor's view is found through the list
        // of existing packages. This works inside the handler, while the editor is open.
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (dynamic_cast<T_Pac_FormelEdit*>(p)) view = p->GetViewBasis();
        EXPECT_TRUE(edit && operatoren && view && operatoren->GetRowCount() > 0);
        // The EXPECT above records the failure but does not stop the handler, so it is left here
        // before a null pointer or a missing row is used.
        if (!edit || !operatoren || !view || operatoren->GetRowCount() == 0) return false;
        EXPECT_TRUE(operatoren->DoubleClickRow(0));
        // The double click puts the operator behind the existing text, so GK is followed by the
        // text of the first operator row.
        EXPECT_EQ(edit->GetText(), L"GK" + operatoren->GetRow(0).GetColumnText(0));
        EXPECT_TRUE(view->IsContentChanged()) << "the insertion";
        EXPECT_TRUE(edit->Type(L"GK"));
        // Type replaces the whole field, which is now GK again. Whether something changed is
        // judged by comparing contents, not by whether an edit took place.
        EXPECT_FALSE(view->IsContentChanged()) << "the insertion deleted";
        EXPECT_TRUE(operatoren->DoubleClickRow(0));
        EXPECT_TRUE(view->IsContentChanged()) << "inserted again";
        return false;
    });
    // Cancelled, so the editor reports false and must leave the caller's variable untouched.
    EXPECT_FALSE(ALU_FormelEditor::Bearbeiten(klasse, main.get(), feld));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(feld, T_LStringW(L"GK"));
}

// Runs typed texts through the editor in German and English. The German max(GS;2,5) comes back as
// MAX(GS;2,5) and is stored as MAX(GS,2.5): the semicolon frees the comma for decimals. Positions
// count from 1, so in GS+XY the unknown name starts at 4.
TEST_F(FormulaClasses, EditorGivesTheFormulaOrNamesWhatIsWrong) {
    const Eingabe faelle[] = {
        {"valid", L"de", L"GS+SD*2", L"GS+SD*2", L"GS+SD*2", nullptr, nullptr},
        {"unknown variable", L"de", L"GS+XY", nullptr, nullptr, L"TAF_FORMEL_UNBEKANNTE_VARIABLE", L"4"},
        {"syntax error", L"de", L"GS+*2", nullptr, nullptr, L"TAF_FORMEL_SYNTAXFEHLER", L"4"},
        {"decimal comma in German", L"de", L"GS+1,5", L"GS+1,5", L"GS+1.5", nullptr, nullptr},
        {"arguments by semicolon in German", L"de", L"max(GS;2,5)", L"MAX(GS;2,5)", L"MAX(GS,2.5)", nullptr, nullptr},
        {"point refused in German", L"de", L"GS+1.5", nullptr, nullptr, L"TAF_FORMEL_SYNTAXFEHLER", nullptr},
        {"point in English", L"en", L"GS+1.5", L"GS+1.5", L"GS+1.5", nullptr, nullptr},
        {"comma between arguments in English", L"en", L"min(sd,1.25)", L"MIN(SD,1.25)", L"MIN(SD,1.25)", nullptr, nullptr},
        {"upper case from the editor", L"de", L"gs + sd/2", L"GS + SD/2", L"GS + SD/2", nullptr, nullptr},
    };
    for (const Eingabe& f : faelle) {
        SCOPED_TRACE(f.name);
        // Set before the editor and the validator are made, since both read the text with the
        // separator of the current language.
        TGetSettings().SetLanguage(f.sprache);
        T_ProfZusProfilFormel klasse;
        T_LStringW feld = L"GK";
        // Messages() keeps the messages of earlier cases, so a refusal is recognised by exactly
        // one more than before.
        size_t meldungen = Modal().Messages().size();
        Modal().AnswerDialog(L"TST_FORMEL", [&](T_DialogWindow& w) {
            auto* edit = w.Find<T_Edit>(T_Pac_View_FormelEdit::ID_FORMEL);
            EXPECT_EQ(edit->GetText(), T_LStringW(L"GK"));
            return edit->Type(f.getippt);
        });
        // A refusal needs two more answers, one for the message and one for the dialog that
        // follows it. An accepted text must not ask for them, and AllAnswered below would show any
        // left over.
        if (f.meldung) {
            Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
            // The refused text stays in the editor; the user gives up.
            Modal().AnswerDialog(L"TST_FORMEL", [&](T_DialogWindow& w) {
                EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_FormelEdit::ID_FORMEL)->GetText(), T_LStringW(f.getippt));
                return false;
            });
        }
        bool ok = ALU_FormelEditor::Bearbeiten(klasse, main.get(), feld);
        EXPECT_TRUE(Modal().AllAnswered());
        if (!f.meldung) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(feld, T_LStringW(f.zurueck));
            T_ALU_FormelKlasse& k = klasse;
            T_Error err;
            // The returned text is read into the class to get its stored form. Translating that
            // back must give the same display text, so neither direction loses anything.
            ASSERT_TRUE(k.SetFormelByTranslation(feld, LanguageDecimalSeparator(), err));
            EXPECT_EQ(k.GetFormel(), T_LStringW(f.gespeichert));
            EXPECT_EQ(k.GetFormelByTranslation(LanguageDecimalSeparator()), feld);
            // The validator is given the text as typed, lower case included, and must agree with
            // the editor's verdict.
            EXPECT_TRUE(ALU_FormelEditor::Validator(klasse)->IsAcceptable(f.getippt));
        } else {
            EXPECT_FALSE(ok);
            // After a refusal and cancel the caller keeps the formula it had before.
            EXPECT_EQ(feld, T_LStringW(L"GK"));
            ASSERT_EQ(Modal().Messages().size(), meldungen + 1);
            const T_MessageBoxData& box = Modal().Messages().back();
            if (f.stelle) {
                // The position is looked for as a phrase within the message, because the message
                // holds other text too.
                EXPECT_NE(box.text.find(TGetResource().GetText(L"TAF_FORMEL_AN_STELLE", f.stelle)), T_LStringW::npos) << box.text.ToUtf8();
            }
            if (T_LStringW(f.meldung) == L"TAF_FORMEL_UNBEKANNTE_VARIABLE") {
                EXPECT_NE(box.text.find(L"XY"), T_LStringW::npos);
            }
            // The validator has to refuse the same text, or a field could accept what the editor
            // turns away.
            EXPECT_FALSE(ALU_FormelEditor::Validator(klasse)->IsAcceptable(f.getippt));
        }
    }
}

// What the parser would read but the editor does not offer, and what calculates to no number:
// the field's validator, the editor's confirmation and the stored form refuse it alike, naming
// what is wrong and where.
TEST_F(FormulaClasses, OnlyWhatTheEditorOffersAndGivesANumberIsAFormula) {
    const struct {
        const char* name;
        const wchar_t* sprache;
        const wchar_t* text;
        const wchar_t* meldung;  // null: accepted
        const wchar_t* stelle;
    } faelle[] = {
        {"division by zero", L"en", L"1/0", L"TAF_FORMEL_NICHT_ENDLICH", nullptr},
        {"zero by zero", L"en", L"0/0", L"TAF_FORMEL_NICHT_ENDLICH", nullptr},
        {"power too large", L"en", L"10^400", L"TAF_FORMEL_NICHT_ENDLICH", nullptr},
        {"division by a variable's difference to itself", L"en", L"GS/(SD-SD)", L"TAF_FORMEL_NICHT_ENDLICH", nullptr},
        {"square root of a negative", L"de", L"sqrt(-GS)", L"TAF_FORMEL_NICHT_ENDLICH", nullptr},
        {"logarithm not offered", L"en", L"GS+ln(0)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION", L"4"},
        {"exponential not offered", L"en", L"exp(1)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION", L"1"},
        {"upper case of it", L"de", L"EXP(1)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION", L"1"},
        {"sum not offered", L"en", L"sum(GS,1)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION", L"1"},
        {"average not offered", L"de", L"GS*avg(1;2)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION", L"4"},
        {"the parser's constant", L"en", L"2*_pi", L"TAF_FORMEL_UNBEKANNTE_VARIABLE", L"3"},
        {"assignment", L"en", L"GS=5", L"TAF_FORMEL_SYNTAXFEHLER", L"3"},
        {"added assignment", L"de", L"GS+=5", L"TAF_FORMEL_SYNTAXFEHLER", L"4"},
        {"two expressions by comma", L"en", L"GS,5", L"TAF_FORMEL_SYNTAXFEHLER", L"3"},
        {"two expressions by semicolon", L"de", L"GS;5", L"TAF_FORMEL_SYNTAXFEHLER", L"3"},
        {"semicolon where the point is the separator", L"en", L"GS;5", L"TAF_FORMEL_SYNTAXFEHLER", L"3"},
        {"decimal comma typed in English", L"en", L"1,5", L"TAF_FORMEL_SYNTAXFEHLER", L"2"},
        {"decimal point typed in German", L"de", L"GS*1.5", L"TAF_FORMEL_SYNTAXFEHLER", L"5"},
        {"comma inside brackets that are no call", L"en", L"(GS,5)", L"TAF_FORMEL_SYNTAXFEHLER", L"4"},
        {"unfinished", L"en", L"SD+(*", L"TAF_FORMEL_SYNTAXFEHLER", nullptr},
        {"a closing bracket too many", L"en", L"GS)", L"TAF_FORMEL_SYNTAXFEHLER", L"3"},
        {"a character no operator", L"en", L"GS%2", L"TAF_FORMEL_SYNTAXFEHLER", L"3"},
        {"arguments of a call in English", L"en", L"max(GS, min(SD,2.5))", nullptr, nullptr},
        {"arguments of a call in German", L"de", L"max(GS; min(SD;2,5))", nullptr, nullptr},
        {"comparisons and choice", L"en", L"GS>=SD && SD!=0 ? GS : SD", nullptr, nullptr},
        {"a number in exponent form", L"en", L"GS*1e-3", nullptr, nullptr},
        {"a root of a positive difference", L"en", L"sqrt(GS-500)", nullptr, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TGetSettings().SetLanguage(f.sprache);
        // Read after the language is set, so that it fits the text of this case.
        const wchar_t trenner = LanguageDecimalSeparator();
        T_ProfZusProfilFormel klasse;
        T_ALU_FormelKlasse& k = klasse;
        T_Error err;
        // Accepting must coincide with having no expected message, and the validator on the next
        // line must come to the same verdict.
        EXPECT_EQ(k.SetFormelByTranslation(f.text, trenner, err), f.meldung == nullptr);
        EXPECT_EQ(ALU_FormelEditor::Validator(klasse)->IsAcceptable(f.text), f.meldung == nullptr);
        // The rest of the loop deals with refusals, so accepted texts are finished here.
        if (!f.meldung) continue;
        EXPECT_TRUE(err.ContainsKey(f.meldung));
        if (f.stelle) {
            T_LStringW stelle;
            // The error holds several entries. The position is the value of the entry with this
            // key, while the reason was found under its own key above.
            for (const auto& e : err.GetEntries())
                if (e.text == L"TAF_FORMEL_AN_STELLE") stelle = e.value;
            EXPECT_EQ(stelle, T_LStringW(f.stelle));
        }
        // With the point the display form is the stored one, checked the same way.
        err.Clear();
        if (trenner == L'.') {
            EXPECT_FALSE(k.SetFormel(f.text, err));
        }

        // Confirmed in the editor: the message, and the field keeps its text.
        T_LStringW feld = L"GK";
        Modal().AnswerDialog(L"TST_FORMEL", [&](T_DialogWindow& w) {
            auto* edit = w.Find<T_Edit>(T_Pac_View_FormelEdit::ID_FORMEL);
            edit->SetText(f.text);
            return true;
        });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_FORMEL", [](T_DialogWindow&) { return false; });
        // The three answers queued above are used in turn: confirm the text, acknowledge the
        // message, cancel the dialog. The result is false and feld stays GK.
        EXPECT_FALSE(ALU_FormelEditor::Bearbeiten(klasse, main.get(), feld));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(feld, T_LStringW(L"GK"));
    }
}

// A calculation that gives no number is a failure, not a result.
TEST_F(FormulaClasses, CalculationWithoutAFiniteResultFails) {
    T_ZeitenFormel formel;
    T_Error err;
    // Accepted here although GS may be 0 later, so a formula that passed the check can still fail
    // in Calc.
    ASSERT_TRUE(formel.SetFormel(L"E/GS", err));
    T_FormularValueVarList werte;
    werte.SetCaseSensitive(false);
    werte.SetValue(L"E", T_FormularValue(4));
    // Makes the calculation 4 / 0, which has no finite result.
    werte.SetValue(L"GS", T_FormularValue(0));
    T_FormularValue ergebnis;
    EXPECT_FALSE(formel.Calc(werte, ergebnis, err));
    EXPECT_TRUE(err.ContainsKey(L"TAF_FORMEL_NICHT_ENDLICH"));
    // The result must stay empty, so that a caller who overlooks the return value does not find a
    // number there.
    EXPECT_TRUE(ergebnis.IsEmpty());
}

// Follows one formula from typed text to stored form, through calculation and archive, and ends
// with a refused replacement.
TEST_F(FormulaClasses, StoredFormulaCalculatesArchivesAndNamesItsVariables) {
    T_ZeitenFormel formel;
    T_Error err;
    // The separator is given explicitly, so this step does not depend on the language set.
    ASSERT_TRUE(formel.SetFormelByTranslation(L"e*2,5+max(gs;1)", L',', err));
    EXPECT_EQ(formel.GetFormel(), T_LStringW(L"E*2.5+MAX(GS,1)"));
    T_FormularValueVarList used;
    ASSERT_TRUE(formel.GetUsedVars(used, err));
    // E and GS are the variables used. MAX is a function and does not count as one.
    EXPECT_EQ(used.GetCount(), 2);
    EXPECT_TRUE(used.Contains(L"E"));
    EXPECT_TRUE(used.Contains(L"GS"));

    T_FormularValueVarList werte;
    werte.SetCaseSensitive(false);
    // The value is stored under the lower-case e and still serves the variable E, because the list
    // was told before to ignore case.
    werte.SetValue(L"e", T_FormularValue(4));
    T_FormularValue ergebnis;
    // GS has no value yet. A missing value is an error and is not taken as 0, which would have
    // given 4 * 2.5 + 1 = 11.
    EXPECT_FALSE(formel.Calc(werte, ergebnis, err));
    EXPECT_TRUE(err.ContainsKey(L"TAF_FORMEL_WERT_FEHLT"));
    werte.SetValue(L"GS", T_FormularValue(3));
    ASSERT_TRUE(formel.Calc(werte, ergebnis, err));
    // 4 * 2.5 + max(3, 1) = 10 + 3 = 13.
    EXPECT_DOUBLE_EQ(ergebnis.GetDouble(), 13.0);

    T_Archive ar;
    formel.StoreToArchive(ar, nullptr);
    // The announced size has to agree with what StoreToArchive really wrote, so a change to the
    // stored content must be made in both methods.
    EXPECT_EQ(formel.GetArchiveSize(), static_cast<int>(ar.GetSize()));
    T_ZeitenFormel wieder;
    // Writing has moved the archive's position forward, so it is set back before the second object
    // reads from the beginning.
    ar.Rewind();
    wieder.LoadFromArchive(ar, nullptr);
    EXPECT_EQ(wieder.GetFormel(), formel.GetFormel());

    // A refused text leaves the formula as it was.
    err.Clear();
    EXPECT_FALSE(formel.SetFormel(L"E+QQ", err));
    EXPECT_EQ(formel.GetFormel(), T_LStringW(L"E*2.5+MAX(GS,1)"));
    T_String_Array ops, opTexte, fns, fnTexte;
    EXPECT_TRUE(formel.GetOperatorList(ops, opTexte));
    EXPECT_TRUE(formel.GetFunctionList(fns, fnTexte));
    // The names and their texts come in two parallel lists that belong together by index, so their
    // lengths must match.
    EXPECT_EQ(ops.size(), opTexte.size());
    // Function names are offered in upper case, the same spelling that the stored form uses.
    EXPECT_NE(std::find(fns.begin(), fns.end(), T_LStringW(L"MAX")), fns.end());
}

}  // namespace

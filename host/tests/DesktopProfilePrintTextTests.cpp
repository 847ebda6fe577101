#include "host/tests/DesktopTestSupport.h"
#include "host/tests/PrintTextSupport.h"
#include "module/profiles/editor/GlasleisteDichtBearb.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/groups/Profilgruppe.h"
#include "module/profiles/variants/Profilvariante.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/runtime/Archive.h"
#include <QComboBox>
#include <QPlainTextEdit>

// The print texts of the profile editors in their languages: the general tabs of a glazing
// bead, an assembly and a compound component, the profile group's page, a main profile's variant
// dialog and the dialog that creates a group. Each shows the stored texts language by language,
// writes a text only when one was changed (the languages it does not offer kept, the bytes of an
// untouched one as another tool wrote them), and Discard shows what is stored.

namespace {

using print_text::Blob;
using print_text::Text;
using print_text::Stored;

// The base variant of a profile of the demo, by its short name.
std::string BaseVariant(const char* kurz) {
    return std::string("ALU_PROFILVARIANTEN WHERE ID = (SELECT ID FROM ALU_PROFILVARIANTEN WHERE PROFIL_ID = "
                       "(SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = '") +
           kurz + "') ORDER BY REIHENFOLGE LIMIT 1)";
}

using Einfach = T_Pac_View_ALU_GlasleisteDichtBearb;
using AllgTab = T_ALU_ProfilAllgTabView;
using Gruppe = T_Pac_View_ALU_Profilgruppe_bearbeiten;
using Anlegen = T_Pac_View_ALU_Profilgruppe_anlegen;
using Variante = T_Pac_View_ALU_Profilvariante;

}  // namespace

// The program in the language of the parameter, the print texts of the pages' records written
// by another tool: French (which the editor does not offer) first, then German; no English.
class DesktopProfilePrintText : public DesktopProgram, public ::testing::WithParamInterface<std::string> {
protected:
    // A page: where its record's print text is stored, how the user opens it, its view's print
    // text and designation.
    struct Page {
        const char* what;
        std::string row;  // "<table> WHERE <condition>"
        std::function<void()> open;
        std::function<T_View_Basis*()> view;
        int druck, bezeichnung;
    };
    std::vector<Page> Pages() {
        return {
            {"the glazing bead's general tab", BaseVariant("GL-24"), [this] { OpenProfile(44, "GL-24"); },
             [this]() -> T_View_Basis* { return FindView<Einfach>(); }, Einfach::ID_DRUCKTEXT, Einfach::ID_BEZEICHNUNG},
            {"the assembly's general tab", BaseVariant("BG-65"), [this] { OpenProfile(46, "BG-65"); },
             [this]() -> T_View_Basis* { return FindView<AllgTab>([](AllgTab& v) { return v.Art().idListe != 0; }); }, 21, 5},
            {"the compound component's general tab", BaseVariant("VK-STEG"), [this] { OpenProfile(48, "VK-STEG"); },
             [this]() -> T_View_Basis* { return FindView<AllgTab>([](AllgTab& v) { return v.Art().idListe == 0; }); }, 16, 5},
            {"the profile group's page", "ALU_PROFILGRUPPEN WHERE KURZBEZ = 'AT-FENSTER'",
             [this] {
                 BackToFolders();
                 ClickNode(Node(L"AT-FENSTER"));
             },
             [this]() -> T_View_Basis* { return FindView<Gruppe>(); }, Gruppe::ID_DRUCKTEXT, Gruppe::ID_BEZEICHNUNG},
        };
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenIn(GetParam()));
        for (const std::string& row : std::vector<std::string>{BaseVariant("GL-24"), BaseVariant("BG-65"), BaseVariant("VK-STEG"),
                                                               "ALU_PROFILGRUPPEN WHERE KURZBEZ = 'AT-FENSTER'",
                                                               "ALU_PROFILVARIANTEN WHERE KURZBEZ = 'AT65-100-W'"})
            ASSERT_NO_FATAL_FAILURE(Store(row, stored));
        StartWithAccess();
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    }
    void Store(const std::string& row, const std::vector<uint8_t>& blob) {
        T_Error err;
        const std::string table = row.substr(0, row.find(' '));
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE " + table + " SET DRUCKTEXT = ?" + row.substr(table.size()), {T_Value(blob)}, err));
        ASSERT_EQ(StoredBlob(row), blob) << row;
    }
    std::vector<uint8_t> StoredBlob(const std::string& row) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT DRUCKTEXT FROM " + row, {}, rows, err)) << row;
        const auto* blob = rows.size() == 1 ? std::get_if<std::vector<uint8_t>>(&rows[0][0]) : nullptr;
        return blob ? *blob : std::vector<uint8_t>();
    }
    // The user opens a profile of AT-FENSTER from the list of its kind.
    void OpenProfile(int kind, const QString& kurz) {
        BackToFolders();
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
            if (int r = t->isVisible() && !qobject_cast<QTreeWidget*>(t) ? RowOf(t, kurz) : -1; r >= 0) {
                DoubleClickViewRow(t, r);
                return;
            }
        FAIL() << "no list shows " << kurz.toStdString();
    }
    // The page opened on the tab that shows its print text: the switch and the text of it.
    void Open(const Page& p) {
        ASSERT_NO_FATAL_FAILURE(p.open());
        auto found = [&] {
            page = p.view();
            QWidget* box = page ? Peer(page->GetWidget(p.druck)) : nullptr;
            languages = box ? box->findChild<QComboBox*>() : nullptr;
            text = box ? box->findChild<QPlainTextEdit*>() : nullptr;
            return languages && text && languages->isVisible() && text->isVisible();
        };
        if (!found()) {
            ASSERT_TRUE(ChooseEditorTabWhere(found)) << "the tab with the print text";
        }
        ASSERT_TRUE(found());
    }
    // The user leaves the page for the standard texts (Yes to a question) and opens it again.
    void Reopen(const Page& p) {
        BackToFolders();
        T_User user({Answer(QMessageBox::Yes, &asked)});
        ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
        ASSERT_NO_FATAL_FAILURE(Open(p));
    }
    // The user picks the language by its name in the switch.
    void Choose(const wchar_t* nameKey) {
        const int i = languages->findText(Text(nameKey));
        ASSERT_GE(i, 0) << "the switch offers " << Text(nameKey).toStdString();
        languages->setFocus();
        languages->setCurrentIndex(i);
        emit languages->activated(i);
        Settle();
    }
    // The user replaces the shown language's text and goes on to the designation.
    void Retype(const QString& neu, int bezeichnung) {
        ASSERT_FALSE(text->isReadOnly());
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, neu);
        Settle();
        Peer(page->GetWidget(bezeichnung))->setFocus();
        Settle();
    }
    bool Marked() { return desktop->Window()->isWindowModified(); }
    // The window, or the dialog given, into the tour's folder where one is set.
    void Shot(const std::string& name, QWidget* of = nullptr) {
        const QString dir = qEnvironmentVariable("PEXUM_TOUR_DIR");
        if (!dir.isEmpty()) (of ? of : desktop->Window())->grab().save(dir + "/" + QString::fromStdString(name + "-" + GetParam()) + ".png");
    }
    static void ExpectTexts(const std::vector<uint8_t>& blob, const wchar_t* de, const wchar_t* en) {
        T_MultiLanguageRTFText saved;
        ASSERT_TRUE(saved.SetFromMultiLanguageText(blob));
        EXPECT_EQ(saved.GetOwnText(L"de"), de);
        EXPECT_EQ(saved.GetOwnText(L"en"), en);
        EXPECT_EQ(saved.GetOwnText(L"fr"), L"Profil imprimé") << "the language the editor does not offer is kept";
    }
    const std::vector<uint8_t> stored = Blob({{L"fr", L"Profil imprimé"}, {L"de", L"Profil gedruckt"}});
    T_View_Basis* page = nullptr;
    QComboBox* languages = nullptr;
    QPlainTextEdit* text = nullptr;
    bool asked = false;
};

// On each page the user types a German and an English text; saved, both are stored beside the
// French one, and the page opened again shows each under its language.
TEST_P(DesktopProfilePrintText, EachLanguageIsTypedOnItsOwnAndSavedBesideTheOthers) {
    const bool english = GetParam() == "en";
    int shot = 0;
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.what);
        ASSERT_NO_FATAL_FAILURE(Open(p));
        QStringList offered;
        for (int i = 0; i < languages->count(); ++i) offered << languages->itemText(i);
        EXPECT_EQ(offered, QStringList({Text(L"TST_SPRACHE_DE"), Text(L"TST_SPRACHE_EN")}));
        // The user's language first; English has no text of its own and shows none.
        EXPECT_EQ(languages->currentText(), Text(english ? L"TST_SPRACHE_EN" : L"TST_SPRACHE_DE"));
        EXPECT_EQ(text->toPlainText(), english ? QString() : QStringLiteral("Profil gedruckt"));
        Shot("profile-print-text-" + std::to_string(++shot));

        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
        EXPECT_EQ(text->toPlainText(), "Profil gedruckt");
        ASSERT_NO_FATAL_FAILURE(Retype("Profil neu gedruckt", p.bezeichnung));
        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_EN"));
        EXPECT_EQ(text->toPlainText(), "");
        ASSERT_NO_FATAL_FAILURE(Retype("Profile printed", p.bezeichnung));
        EXPECT_TRUE(Marked());
        Trigger(T_CommandManager::CMD_SAVE_PAGE);
        EXPECT_FALSE(Marked()) << "saved";
        ExpectTexts(StoredBlob(p.row), L"Profil neu gedruckt", L"Profile printed");

        ASSERT_NO_FATAL_FAILURE(Reopen(p));
        EXPECT_FALSE(asked) << "nothing was left to save";
        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_EN"));
        EXPECT_EQ(text->toPlainText(), "Profile printed");
        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
        EXPECT_EQ(text->toPlainText(), "Profil neu gedruckt");
        EXPECT_FALSE(Marked()) << "switching the language changes nothing";
    }
}

// Each page: looked at in both languages and left, nothing is written; a save of the designation
// leaves the print text's bytes as they were; a change in English only, then Discard, shows the
// stored texts again and writes nothing.
TEST_P(DesktopProfilePrintText, AnUntouchedTextIsNotWrittenAndDiscardShowsWhatIsStored) {
    for (const Page& p : Pages()) {
        SCOPED_TRACE(p.what);
        ASSERT_NO_FATAL_FAILURE(Open(p));
        const std::vector<std::string> gelesen = Stored(*env);
        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_EN"));
        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
        EXPECT_EQ(text->toPlainText(), "Profil gedruckt");
        // Typed and typed back: nothing differs, nothing is marked.
        ASSERT_NO_FATAL_FAILURE(Retype("Profil anders", p.bezeichnung));
        EXPECT_TRUE(Marked());
        ASSERT_NO_FATAL_FAILURE(Retype("Profil gedruckt", p.bezeichnung));
        EXPECT_FALSE(Marked()) << "the text is the stored one again";
        ASSERT_NO_FATAL_FAILURE(Reopen(p));
        EXPECT_FALSE(asked) << "nothing to save";
        EXPECT_EQ(DumpDiff(gelesen, Stored(*env)), "") << "looked at, nothing is written";

        auto* bezeichnung = Peer<QLineEdit>(page->GetWidget(p.bezeichnung));
        ASSERT_TRUE(bezeichnung && !bezeichnung->isReadOnly());
        // " X" added at the end (typing a designation anew would need its umlauts).
        bezeichnung->setFocus();
        bezeichnung->end(false);
        QTest::keyClicks(bezeichnung, " X");
        emit bezeichnung->editingFinished();
        Settle();
        Trigger(T_CommandManager::CMD_SAVE_PAGE);
        EXPECT_FALSE(Marked()) << "saved";
        EXPECT_EQ(StoredBlob(p.row), stored) << "the print text nobody changed is not written back";
        const std::vector<std::string> gespeichert = Stored(*env);
        EXPECT_NE(DumpDiff(gelesen, gespeichert).find(" X'"), std::string::npos) << "the designation is saved";

        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_EN"));
        ASSERT_NO_FATAL_FAILURE(Retype("Not to be kept", p.bezeichnung));
        EXPECT_TRUE(Marked());
        bool gefragt = false;
        T_User user({Answer(QMessageBox::No, &gefragt)});
        Trigger(T_CommandManager::CMD_REJECT_PAGE);
        for (int i = 0; i < 10 && !user.Done(); ++i) Settle();
        EXPECT_FALSE(Marked());
        EXPECT_EQ(text->toPlainText(), "");
        ASSERT_NO_FATAL_FAILURE(Choose(L"TST_SPRACHE_DE"));
        EXPECT_EQ(text->toPlainText(), "Profil gedruckt");
        EXPECT_EQ(DumpDiff(gespeichert, Stored(*env)), "") << "the discard wrote nothing";
    }
}

// The main profile's variant dialog: confirmed as it came it writes nothing; a German and an
// English text typed in it go beside the French one and come back when it opens again.
TEST_P(DesktopProfilePrintText, TheProfileVariantDialogKeepsWhatItWasNotToldToChange) {
    const std::string row = "ALU_PROFILVARIANTEN WHERE KURZBEZ = 'AT65-100-W'";
    BackToFolders();
    OpenMainProfile(L"AT65-100");
    auto variants = [this]() -> QTreeView* {
        auto* v = FindView<T_Pac_View_ALU_HauptProfileBearbAllgemein>();
        auto* l = v ? Peer<QTreeView>(v->GetVariantenListe()) : nullptr;
        return l && l->isVisible() ? l : nullptr;
    };
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return variants() != nullptr; })) << "the variant list";
    // The user opens the variant's dialog; act works in its print text, then OK.
    auto edit = [&](std::function<void(QComboBox*, QPlainTextEdit*)> act) {
        QTreeView* list = variants();
        ASSERT_NE(list, nullptr);
        bool came = false;
        T_User user({[&](QWidget* w) {
            QDialog* dlg = qobject_cast<QDialog*>(w);
            Variante* v = dlg ? AnyView<Variante>() : nullptr;
            QWidget* box = v ? Peer(v->GetWidget(Variante::ID_DRUCKTEXT)) : nullptr;
            if (!box || !dlg->isAncestorOf(box) || !box->isVisible()) return false;
            came = true;
            act(box->findChild<QComboBox*>(), box->findChild<QPlainTextEdit*>());
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        }});
        DoubleClickViewRow(list, RowOf(list, "AT65-100-W"));
        for (int i = 0; i < 40 && !user.Done(); ++i) Settle();
        ASSERT_TRUE(came && user.Done()) << "the variant's dialog came and was confirmed";
    };
    const std::vector<std::string> gelesen = Stored(*env);
    ASSERT_NO_FATAL_FAILURE(edit([this](QComboBox* languages, QPlainTextEdit* text) {
        ASSERT_TRUE(languages && text);
        EXPECT_EQ(text->toPlainText(), GetParam() == "en" ? QString() : QStringLiteral("Profil gedruckt"));
        Shot("profile-variant-print-text", text->window());
    }));
    EXPECT_EQ(StoredBlob(row), stored) << "confirmed as it came";
    EXPECT_EQ(DumpDiff(gelesen, Stored(*env)), "");

    auto type = [this](QComboBox* languages, QPlainTextEdit* text, const wchar_t* language, const char* neu) {
        const int i = languages->findText(Text(language));
        ASSERT_GE(i, 0);
        languages->setCurrentIndex(i);
        emit languages->activated(i);
        Settle();
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, neu);
        Settle();
    };
    ASSERT_NO_FATAL_FAILURE(edit([&](QComboBox* languages, QPlainTextEdit* text) {
        ASSERT_TRUE(languages && text);
        type(languages, text, L"TST_SPRACHE_DE", "Profil neu gedruckt");
        type(languages, text, L"TST_SPRACHE_EN", "Profile printed");
    }));
    ExpectTexts(StoredBlob(row), L"Profil neu gedruckt", L"Profile printed");
    ASSERT_NO_FATAL_FAILURE(edit([&](QComboBox* languages, QPlainTextEdit* text) {
        ASSERT_TRUE(languages && text);
        for (auto [language, shown] : {std::pair{L"TST_SPRACHE_DE", "Profil neu gedruckt"}, std::pair{L"TST_SPRACHE_EN", "Profile printed"}}) {
            const int i = languages->findText(Text(language));
            languages->setCurrentIndex(i);
            emit languages->activated(i);
            Settle();
            EXPECT_EQ(text->toPlainText(), shown);
        }
    }));
}

// The dialog that creates a profile group takes a German and an English print text.
TEST_P(DesktopProfilePrintText, ANewGroupTakesATextInEachLanguage) {
    BackToFolders();
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(9, L"ALUMUSTER", {}, {})));
    bool came = false;
    T_User user({[&](QWidget* w) {
        QDialog* dlg = qobject_cast<QDialog*>(w);
        Anlegen* v = dlg ? AnyView<Anlegen>() : nullptr;
        QWidget* box = v ? Peer(v->GetWidget(Anlegen::ID_DRUCKTEXT)) : nullptr;
        auto* kurz = v ? Peer<QLineEdit>(v->GetWidget(Anlegen::ID_KURZBEZ)) : nullptr;
        if (!box || !kurz || !dlg->isAncestorOf(box) || !box->isVisible()) return false;
        came = true;
        auto* languages = box->findChild<QComboBox*>();
        auto* text = box->findChild<QPlainTextEdit*>();
        EXPECT_TRUE(languages && text) << "the print text has its language switch";
        if (!languages || !text) {
            QTimer::singleShot(0, dlg, [dlg] { dlg->reject(); });
            return true;
        }
        DesktopProgram::Retype(kurz, "GR-DRUCK");
        for (auto [language, neu] : {std::pair{L"TST_SPRACHE_DE", "Gruppe gedruckt"}, std::pair{L"TST_SPRACHE_EN", "Group printed"}}) {
            const int i = languages->findText(Text(language));
            languages->setCurrentIndex(i);
            emit languages->activated(i);
            Settle();
            EXPECT_EQ(text->toPlainText(), "") << "a new group has no print text";
            text->setFocus();
            QTest::keyClicks(text, neu);
            Settle();
        }
        Shot("profile-group-new-print-text", dlg);
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    }});
    // The new command on the manufacturer's profile groups.
    Trigger(1200);
    for (int i = 0; i < 40 && !user.Done(); ++i) Settle();
    ASSERT_TRUE(came && user.Done()) << "the creation dialog came and was confirmed";
    T_MultiLanguageRTFText saved;
    ASSERT_TRUE(saved.SetFromMultiLanguageText(StoredBlob("ALU_PROFILGRUPPEN WHERE KURZBEZ = 'GR-DRUCK'")));
    EXPECT_EQ(saved.GetOwnText(L"de"), L"Gruppe gedruckt");
    EXPECT_EQ(saved.GetOwnText(L"en"), L"Group printed");
}

// The variant dialogs of the sash, compound-sash and fixed-glazing systems hold the same print
// text as the frame variant's: confirmed as it came it writes nothing; an English text typed in
// it goes beside the German and the French ones.
TEST_P(DesktopProfilePrintText, TheSashSystemsVariantDialogsKeepWhatTheyWereNotToldToChange) {
    using Dialog = T_Pac_View_ALU_SerFluegelSysVariante;
    struct Case {
        int kind;
        const char* system;
        const char* variant;
    };
    for (const Case& c : {Case{83, "FL-65", "FL-KIPP"}, Case{84, "VB-65", "VB-65-J"}, Case{85, "FV-65", "FV-65-STEG"}}) {
        SCOPED_TRACE(c.system);
        const std::string row = std::string("ALU_SERFLG_VARIANTE WHERE KURZBEZ = '") + c.variant + "'";
        ASSERT_NO_FATAL_FAILURE(Store(row, stored));
        // A shown list of the right-hand side holding that row.
        auto list = [this](const char* text) -> QTreeView* {
            for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
                if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && !Docked(v) && RowOf(v, text) >= 0) return v;
            return nullptr;
        };
        BackToFolders();
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(c.kind, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        ASSERT_NE(list(c.system), nullptr) << "the series' systems";
        DoubleClickViewRow(list(c.system), RowOf(list(c.system), c.system));
        // The user opens the variant's dialog; act works in its print text, then OK.
        auto edit = [&](std::function<void(QComboBox*, QPlainTextEdit*)> act) {
            QTreeView* variants = list(c.variant);
            ASSERT_NE(variants, nullptr) << "the system's variants";
            bool came = false;
            T_User user({[&](QWidget* w) {
                QDialog* dlg = qobject_cast<QDialog*>(w);
                Dialog* v = dlg ? AnyView<Dialog>() : nullptr;
                QWidget* box = v ? Peer(v->GetWidget(Dialog::ID_DRUCKTEXT)) : nullptr;
                if (!box || !dlg->isAncestorOf(box) || !box->isVisible()) return false;
                came = true;
                act(box->findChild<QComboBox*>(), box->findChild<QPlainTextEdit*>());
                QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                return true;
            }});
            DoubleClickViewRow(variants, RowOf(variants, c.variant));
            for (int i = 0; i < 40 && !user.Done(); ++i) Settle();
            ASSERT_TRUE(came && user.Done()) << "the variant's dialog came and was confirmed";
            if (Marked()) Trigger(T_CommandManager::CMD_SAVE_PAGE);
        };
        const std::vector<std::string> gelesen = Stored(*env);
        ASSERT_NO_FATAL_FAILURE(edit([](QComboBox*, QPlainTextEdit*) {}));
        EXPECT_EQ(StoredBlob(row), stored) << "confirmed as it came";
        EXPECT_EQ(DumpDiff(gelesen, Stored(*env)), "");
        ASSERT_NO_FATAL_FAILURE(edit([](QComboBox* languages, QPlainTextEdit* text) {
            ASSERT_TRUE(languages && text);
            const int en = languages->findText(Text(L"TST_SPRACHE_EN"));
            languages->setCurrentIndex(en);
            emit languages->activated(en);
            Settle();
            EXPECT_EQ(text->toPlainText(), "") << "English has no text of its own";
            text->setFocus();
            QTest::keyClicks(text, "Profile printed");
            Settle();
        }));
        ExpectTexts(StoredBlob(row), L"Profil gedruckt", L"Profile printed");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopProfilePrintText, ::testing::Values(std::string("en"), std::string("de")),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

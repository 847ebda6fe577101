#include "host/tests/DesktopTestSupport.h"
#include "host/tests/PrintTextSupport.h"
#include "host/tests/GlazingPages.h"
#include "module/systems/seal/DichtungsSystem.h"
#include "platform/runtime/Archive.h"
#include <QComboBox>
#include <QElapsedTimer>
#include <algorithm>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeView>

// The print texts of the seal and coupling systems, the glazing tables and variants, the muntin
// variants, the finish palette, the system colours and pretreatments, the connector sets and a
// connector code's conditions, each in its languages: the user switches the language above the
// text and types each; a save keeps the texts of the languages the editor does not offer, and
// a text nobody changed is not written again.

namespace {

using print_text::Blob;
using print_text::Text;

// The language switch and the text of the print text shown in a window part.
struct PrintBox {
    QComboBox* languages = nullptr;
    QPlainTextEdit* text = nullptr;
    explicit operator bool() const { return languages && text && languages->isVisible() && text->isVisible(); }
};

PrintBox PrintBoxIn(QWidget* root) {
    PrintBox box;
    for (QComboBox* c : root ? root->findChildren<QComboBox*>() : QList<QComboBox*>()) {
        if (!c->isVisible() || c->accessibleName() != Text(L"TST_DRUCKTEXT_SPRACHE")) continue;
        box.languages = c;
        box.text = c->parentWidget()->findChild<QPlainTextEdit*>();
    }
    return box;
}

// The user picks the language by its name in the switch.
void ChooseLanguage(const PrintBox& box, const wchar_t* nameKey) {
    const int i = box.languages->findText(Text(nameKey));
    ASSERT_GE(i, 0) << "the switch offers " << Text(nameKey).toStdString();
    box.languages->setFocus();
    box.languages->setCurrentIndex(i);
    emit box.languages->activated(i);
    Settle();
}

// The user replaces the shown language's text and leaves it for the language switch.
void RetypeText(const PrintBox& box, const QString& neu) {
    ASSERT_FALSE(box.text->isReadOnly());
    box.text->setFocus();
    box.text->selectAll();
    QTest::keyClicks(box.text, neu);
    Settle();
    box.languages->setFocus();
    Settle();
}

// The user types a German and an English text.
void TypeBoth(const PrintBox& box, const QString& de, const QString& en) {
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_DE"));
    EXPECT_EQ(box.text->toPlainText(), "gedruckt") << "the stored German text";
    ASSERT_NO_FATAL_FAILURE(RetypeText(box, de));
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_EN"));
    EXPECT_EQ(box.text->toPlainText(), "") << "English has no text of its own";
    ASSERT_NO_FATAL_FAILURE(RetypeText(box, en));
}

// The texts the switch shows, in its order.
QStringList Offered(const PrintBox& box) {
    QStringList out;
    for (int i = 0; i < box.languages->count(); ++i) out << box.languages->itemText(i);
    return out;
}

// Where a page or dialog keeps its print text.
struct Stored {
    const char* table;
    const char* column;
    const char* where;
};

}  // namespace

// The program in a language, on the demo catalogue whose print text of the record another tool
// wrote: French (which the editors do not offer) first, then German; no English.
class DesktopPrintTexts : public DesktopProgram {
public:
    // The user clicks the kind's node and double-clicks the record in the list it shows.
    void OpenFromList(int kind, const QString& record) {
        BackToFolders();
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        auto [list, row] = RowOnTheRight(record);
        ASSERT_NE(list, nullptr) << record.toStdString();
        DoubleClickViewRow(list, row);
    }
    // The user chooses the command from the menu.
    void Command(int id) { Trigger(id); }
    QLineEdit* SealShortName() {
        auto* v = AnyView<T_Pac_View_ALU_DichtSysAnlegen>();
        return v ? Peer<QLineEdit>(v->GetWidget(T_ALU_DichtSysAllgView::ID_KURZBEZ)) : nullptr;
    }
    // The same for a kind below a manufacturer's node.
    void OpenOwnedFromList(int kind, const wchar_t* owner, const QString& record) {
        BackToFolders();
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(kind, owner, {}, {})));
        auto [list, row] = RowOnTheRight(record);
        ASSERT_NE(list, nullptr) << record.toStdString();
        DoubleClickViewRow(list, row);
    }
    // The text of the first value a query gives.
    QString First(const char* sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query(sql, {}, rows, err));
        const auto* t = rows.size() == 1 ? std::get_if<T_LStringW>(&rows[0][0]) : nullptr;
        return t ? ToQt(*t) : QString();
    }

protected:
    void Open(const std::string& language, const Stored& where) {
        at = where;
        ASSERT_NO_FATAL_FAILURE(OpenIn(language));
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute(std::string("UPDATE ") + at.table + " SET " + at.column + " = ? WHERE " + at.where, {T_Value(stored)}, err));
        ASSERT_EQ(CountWhere(), 1) << at.where;
        StartWithAccess();
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        english = language == "en";
    }
    int CountWhere() {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query(std::string("SELECT count(*) FROM ") + at.table + " WHERE " + at.where, {}, rows, err));
        const auto* n = rows.size() == 1 ? std::get_if<int64_t>(&rows[0][0]) : nullptr;
        return n ? static_cast<int>(*n) : -1;
    }
    std::vector<uint8_t> StoredBlob() {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query(std::string("SELECT ") + at.column + " FROM " + at.table + " WHERE " + at.where, {}, rows, err));
        const auto* blob = rows.size() == 1 ? std::get_if<std::vector<uint8_t>>(&rows[0][0]) : nullptr;
        return blob ? *blob : std::vector<uint8_t>();
    }
    T_MultiLanguageRTFText StoredText() {
        T_MultiLanguageRTFText t;
        EXPECT_TRUE(t.SetFromMultiLanguageText(StoredBlob()));
        return t;
    }
    // The file as stored; the session's rows may move.
    std::vector<std::string> File() {
        std::vector<std::string> out = TablesButKeySource(*env);
        std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_MODULE_SESSION:"); });
        return out;
    }
    // The user's language comes first; English has no text of its own and shows none.
    void ExpectAsStored(const PrintBox& box) {
        EXPECT_EQ(Offered(box), QStringList({Text(L"TST_SPRACHE_DE"), Text(L"TST_SPRACHE_EN")}));
        EXPECT_EQ(box.languages->currentText(), Text(english ? L"TST_SPRACHE_EN" : L"TST_SPRACHE_DE"));
        EXPECT_EQ(box.text->toPlainText(), english ? QString() : QStringLiteral("gedruckt"));
    }
    void ExpectSavedBesideFrench(const char* de, const char* en) {
        const T_MultiLanguageRTFText saved = StoredText();
        EXPECT_EQ(saved.GetOwnText(L"de"), T_LStringW::FromUtf8(de));
        EXPECT_EQ(saved.GetOwnText(L"en"), T_LStringW::FromUtf8(en));
        EXPECT_EQ(saved.GetOwnText(L"fr"), L"imprimé") << "the language the editor does not offer is kept";
    }
    void Shot(QWidget* w, const std::string& name, const std::string& language) {
        const QString dir = qEnvironmentVariable("PEXUM_TOUR_DIR");
        if (!dir.isEmpty() && w) w->window()->grab().save(dir + "/" + QString::fromStdString("print-text-" + name + "-" + language) + ".png");
    }
    bool Marked() { return desktop->Window()->isWindowModified(); }
    bool Offers(int command) {
        QAction* a = Action(command);
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        return a && a->isEnabled();
    }
    // A shown list on the right (not the navigation's) with a row reading text, and the row.
    std::pair<QTreeView*, int> RowOnTheRight(const QString& text) {
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>()) {
            if (!v->isVisible() || qobject_cast<QTreeWidget*>(v) || Docked(v)) continue;
            if (int r = RowOf(v, text); r >= 0) return {v, r};
        }
        return {nullptr, -1};
    }

    Stored at{};
    bool english = false;
    const std::vector<uint8_t> stored = Blob({{L"fr", L"imprimé"}, {L"de", L"gedruckt"}});
};

namespace {

// A page on the right: the record opened from its list, and the field of its designation.
struct Page {
    const char* name;
    Stored where;
    int kind;
    const char* record;
    const char* designation;
    bool glazingTree;  // the table opened is then clicked in the glazing editor's tree
};

const Page kPages[] = {
    {"seal-system", {"ALU_SYSTEMEALLG", "DRUCKTEXT", "KURZBEZ = 'DS-MUSTER'"}, 56, "DS-MUSTER", "Dichtungssystem Muster", false},
    {"coupling-system", {"ALU_SYSTEMEALLG", "DRUCKTEXT", "KURZBEZ = 'KS-MUSTER'"}, 57, "KS-MUSTER", "Fensterkopplung Muster", false},
    {"glazing-table", {"ALU_VGLASTABALLG", "DRUCKTEXT", "KURZBEZ = 'VT-65'"}, 40, "VT-65", "Verglasung Blendrahmen 65 mm", true},
    {"muntin-variant", {"ALU_SYSSPROSSENVARALLG", "DRUCKTEXT", "NUMMER = 1"}, 58, "001", "Sprosse aufgesetzt", false},
};

}  // namespace

class DesktopPrintTextPage : public DesktopPrintTexts, public ::testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    const Page& P() const { return kPages[std::get<0>(GetParam())]; }
    const std::string& Language() const { return std::get<1>(GetParam()); }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(Language(), P().where)); }
    // The user opens the record's page: its print text, as it shows.
    void OpenPage() {
        ASSERT_NO_FATAL_FAILURE(OpenFromList(P().kind, QString::fromUtf8(P().record)));
        if (P().glazingTree) {
            T_Pac_View_ALU_VerglTabTree* tree = GlazingTreeOf(host.GetMain());
            ASSERT_NE(tree, nullptr);
            T_TreeView* tv = tree->GetAktiveTreeView();
            ASSERT_TRUE(tv && !tv->GetRoots().empty());
            T_TreeItem* table = nullptr;
            for (const auto& c : tv->GetRoots().front()->GetChildren())
                if (c->GetText() == T_LStringW::FromUtf8(P().record)) table = c.get();
            ASSERT_NE(table, nullptr);
            ClickTreeItem(tv, table);
        }
        box = PrintBoxIn(Right());
        ASSERT_TRUE(box) << "the page shows the print text with its language switch";
    }
    PrintBox box;
};

TEST_P(DesktopPrintTextPage, EachLanguageIsTypedOnItsOwnAndSavedBesideTheOthers) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ExpectAsStored(box);
    Shot(box.text, P().name, Language());
    ASSERT_NO_FATAL_FAILURE(TypeBoth(box, "neu gedruckt", "printed"));
    EXPECT_TRUE(Marked());
    Trigger(52560);
    EXPECT_FALSE(Marked()) << "saved";
    ExpectSavedBesideFrench("neu gedruckt", "printed");

    // Opened again: both texts as stored, each under its language.
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_DE"));
    EXPECT_EQ(box.text->toPlainText(), "neu gedruckt");
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_EN"));
    EXPECT_EQ(box.text->toPlainText(), "printed");
    EXPECT_FALSE(Marked()) << "switching the language changes nothing";
}

// A save of another field leaves the print text's bytes as they were; a text typed and typed
// back leaves no mark and writes nothing; Discard shows the stored texts again.
TEST_P(DesktopPrintTextPage, AnUntouchedTextIsNotWrittenAndDiscardShowsWhatIsStored) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    QLineEdit* designation = ShownLine(QString::fromUtf8(P().designation));
    ASSERT_TRUE(designation && !designation->isReadOnly());
    DesktopProgram::Retype(designation, QString::fromUtf8(P().designation) + " umbenannt");
    Trigger(52560);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(StoredBlob(), stored) << "the print text nobody changed is not written back";

    // Typed and typed back: nothing differs, nothing is marked, nothing is written.
    const std::vector<std::string> gespeichert = File();
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_DE"));
    ASSERT_NO_FATAL_FAILURE(RetypeText(box, "anders"));
    EXPECT_TRUE(Marked());
    ASSERT_NO_FATAL_FAILURE(RetypeText(box, "gedruckt"));
    EXPECT_FALSE(Marked()) << "the text is the stored one again";
    if (Offers(52560)) Trigger(52560);
    EXPECT_EQ(DumpDiff(gespeichert, File()), "");

    // A change in English only, then Discard: both languages show what is stored.
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_EN"));
    ASSERT_NO_FATAL_FAILURE(RetypeText(box, "Not to be kept"));
    EXPECT_TRUE(Marked()) << "a change in another language than the user's counts";
    bool gefragt = false;
    T_User user({Answer(QMessageBox::No, &gefragt)});
    Trigger(52561);
    for (int i = 0; i < 10 && !user.Done(); ++i) Settle();
    EXPECT_FALSE(Marked());
    box = PrintBoxIn(Right());
    ASSERT_TRUE(box);
    EXPECT_EQ(box.text->toPlainText(), "");
    ASSERT_NO_FATAL_FAILURE(ChooseLanguage(box, L"TST_SPRACHE_DE"));
    EXPECT_EQ(box.text->toPlainText(), "gedruckt");
    EXPECT_EQ(DumpDiff(gespeichert, File()), "") << "the discard wrote nothing";
    EXPECT_EQ(StoredBlob(), stored);
}

INSTANTIATE_TEST_SUITE_P(Pages, DesktopPrintTextPage, ::testing::Combine(::testing::Range(0, 4), ::testing::Values(std::string("de"), std::string("en"))),
                         [](const ::testing::TestParamInfo<std::tuple<int, std::string>>& i) {
                             std::string n = kPages[std::get<0>(i.param)].name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n + "_" + std::get<1>(i.param);
                         });

namespace {

// After its deadline the user closes every modal still open, so that a test whose dialog never
// came ends instead of waiting in the dialog it came through.
class T_Watchdog : public QObject {
public:
    explicit T_Watchdog(int ms) {
        m_deadline.start();
        connect(&m_timer, &QTimer::timeout, this, [this, ms] {
            if (m_deadline.elapsed() < ms) return;
            if (QWidget* m = QApplication::activeModalWidget()) QTest::keyClick(m, Qt::Key_Escape);
        });
        m_timer.start(100);
    }
private:
    QElapsedTimer m_deadline;
    QTimer m_timer;
};

// A dialog holding a print text: how the user comes to it (the steps answer the dialogs that
// open before it and after it), and the dialogs that close after it.
struct DialogCase {
    const char* name;
    Stored where;
    // The gesture that opens the first dialog.
    std::function<void(DesktopPrintTexts&)> gesture;
    // Steps before the print text's dialog (opening it) and after it (closing the rest).
    std::function<std::vector<T_User::Step>()> before, after;
};

// In the dialog showing a list row reading text, the user double-clicks it.
T_User::Step OpenRow(const QString& text) {
    return [text](QWidget* w) {
        QDialog* dlg = ComponentDialog(w);
        if (!dlg) return false;
        for (QTreeView* v : dlg->findChildren<QTreeView*>())
            if (int r = v->isVisible() ? RowOf(v, text) : -1; r >= 0) {
                QTimer::singleShot(0, v, [v, r] {
                    const QRect at = v->visualRect(v->model()->index(r, 0));
                    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at.center());
                    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at.center());
                });
                return true;
            }
        return false;
    };
}
// The user confirms the dialog (a list's dialog without OK is closed).
T_User::Step Close() {
    return [](QWidget* w) {
        QDialog* dlg = ComponentDialog(w);
        if (!dlg) return false;
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
}
// Waits until the dialog showing a field reading text has given way to the one it opened.
T_User::Step NotOn(const QString& text) {
    return [text](QWidget* w) {
        QDialog* dlg = ComponentDialog(w);
        if (!dlg) return false;
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (e->isVisible() && e->text() == text) return false;
        return true;
    };
}
T_User::Step Escape() {
    return [](QWidget* w) {
        QDialog* dlg = ComponentDialog(w);
        if (!dlg) return false;
        QTimer::singleShot(0, dlg, [dlg] { QTest::keyClick(dlg, Qt::Key_Escape); });
        return true;
    };
}

}  // namespace

class DesktopPrintTextDialog : public DesktopPrintTexts, public ::testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    static const std::vector<DialogCase>& Cases();
    const DialogCase& C() const { return Cases()[static_cast<size_t>(std::get<0>(GetParam()))]; }
    const std::string& Language() const { return std::get<1>(GetParam()); }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(Language(), C().where)); }
    // The user comes to the dialog, acts in its print text and confirms it (or cancels it), and
    // closes the dialogs it came through.
    void Edit(const std::function<void(const PrintBox&)>& act, bool ok = true) {
        bool came = false;
        std::vector<T_User::Step> steps = C().before();
        steps.push_back([&, act, ok](QWidget* w) {
            QDialog* dlg = ComponentDialog(w);
            const PrintBox in = PrintBoxIn(dlg);
            if (!in) return false;
            came = true;
            act(in);
            if (ok) QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            else QTimer::singleShot(0, dlg, [dlg] { QTest::keyClick(dlg, Qt::Key_Escape); });
            return true;
        });
        for (T_User::Step& s : C().after()) steps.push_back(std::move(s));
        T_User user(std::move(steps));
        T_Watchdog watchdog(20000);
        C().gesture(*this);
        for (int i = 0; i < 60 && !user.Done(); ++i) Settle();
        ASSERT_TRUE(came) << "the dialog with the print text came";
        ASSERT_TRUE(user.Done()) << "every dialog came and was closed";
        Settle();
    }
};

const std::vector<DialogCase>& DesktopPrintTextDialog::Cases() {
    static const std::vector<DialogCase> cases = {
        {"connector-set", {"ALU_VERBINDERSET", "DRUCKTEXT", "KURZBEZ = 'VS-ECK'"},
         [](DesktopPrintTexts& t) { t.OpenFromList(33, "VS-ECK"); }, [] { return std::vector<T_User::Step>{}; },
         [] { return std::vector<T_User::Step>{}; }},
        {"connector-condition", {"ALU_VERBINDERKZ_BEDINGUNG", "TEXT", "BEZEICHNUNG = 'Innen weiß'"},
         [](DesktopPrintTexts& t) { t.OpenFromList(32, "VK-ECK"); }, [] { return std::vector<T_User::Step>{OpenRow("Innen weiß")}; },
         [] { return std::vector<T_User::Step>{Close()}; }},
        {"system-colour", {"ALU_SYSTEMFARBE", "DRUCKTEXT", "KURZBEZ = 'SF-SILBER'"}, [](DesktopPrintTexts& t) { t.Command(1781); },
         [] { return std::vector<T_User::Step>{OpenRow("SF-SILBER")}; }, [] { return std::vector<T_User::Step>{Escape()}; }},
        {"pretreatment", {"ALU_SYSTEMVORPALOB", "DRUCKTEXT", "KURZBEZ = 'VB-BEIZE'"}, [](DesktopPrintTexts& t) { t.Command(1778); },
         [] { return std::vector<T_User::Step>{OpenRow("VB-BEIZE")}; }, [] { return std::vector<T_User::Step>{Escape()}; }},
        {"glazing-variant", {"ALU_VGLASVARALLG", "DRUCKTEXT", "KURZBEZ = 'TROCKEN'"}, [](DesktopPrintTexts& t) { t.OpenFromList(39, "TROCKEN"); },
         [] { return std::vector<T_User::Step>{}; }, [] { return std::vector<T_User::Step>{}; }},
        {"finish-palette", {"ALU_AUSFPALTECH", "DRUCKTEXT", "ATTRIBUT = (SELECT MIN(ATTRIBUT) FROM ALU_AUSFPALTECH)"},
         [](DesktopPrintTexts& t) { t.OpenOwnedFromList(13, L"ALUMUSTER", t.First("SELECT MIN(ATTRIBUT) FROM ALU_AUSFPALTECH")); },
         [] { return std::vector<T_User::Step>{}; }, [] { return std::vector<T_User::Step>{}; }},
        {"coater-palette", {"ALU_BESCHICHTER_AUSFPAL", "DRUCKTEXT", "KURZBEZ = 'WEISS-MATT' AND BESCHICHTER_ID = (SELECT ID FROM ALU_BESCHICHTER WHERE KURZBEZ = 'MUSTERPULVER')"},
         [](DesktopPrintTexts& t) { t.OpenOwnedFromList(5, L"MUSTERPULVER", "WEISS-MATT"); }, [] { return std::vector<T_User::Step>{}; },
         [] { return std::vector<T_User::Step>{}; }},
        {"coater-finish-variant",
         {"ALU_BESCHICHTER_AUSFVARIANTE", "TEXT",
          "BEZEICHNUNG = 'PULVER' AND AUSFPAL_ID = (SELECT p.ID FROM ALU_BESCHICHTER_AUSFPAL p JOIN ALU_BESCHICHTER b ON b.ID = p.BESCHICHTER_ID "
          "WHERE b.KURZBEZ = 'MUSTERPULVER' AND p.KURZBEZ = 'WEISS-MATT')"},
         [](DesktopPrintTexts& t) { t.OpenOwnedFromList(5, L"MUSTERPULVER", "WEISS-MATT"); },
         [] { return std::vector<T_User::Step>{OpenRow("PULVER"), NotOn("WEISS-MATT")}; }, [] { return std::vector<T_User::Step>{Close()}; }},
        {"processing-system", {"ALU_BEARBEITUNGSSYSTEM", "DRUCKTEXT", "KURZBEZ = 'BS-ENTW'"}, [](DesktopPrintTexts& t) { t.OpenFromList(37, "BS-ENTW"); },
         [] { return std::vector<T_User::Step>{}; }, [] { return std::vector<T_User::Step>{}; }},
    };
    return cases;
}

// Confirmed as it came the dialog writes nothing; the German and the English text typed in it
// go beside the French one, and show again when it is opened again.
TEST_P(DesktopPrintTextDialog, EachLanguageIsTypedOnItsOwnAndAnUntouchedOkWritesNothing) {
    const std::vector<std::string> gelesen = File();
    ASSERT_NO_FATAL_FAILURE(Edit([&](const PrintBox& in) {
        ExpectAsStored(in);
        Shot(in.text, C().name, Language());
    }));
    EXPECT_EQ(StoredBlob(), stored) << "confirmed as it came";
    EXPECT_EQ(DumpDiff(gelesen, File()), "");

    // Typed and taken back, then cancelled: nothing is written.
    ASSERT_NO_FATAL_FAILURE(Edit([](const PrintBox& in) { ASSERT_NO_FATAL_FAILURE(TypeBoth(in, "nicht behalten", "not kept")); }, false));
    EXPECT_EQ(DumpDiff(gelesen, File()), "") << "the cancel wrote nothing";

    ASSERT_NO_FATAL_FAILURE(Edit([](const PrintBox& in) { ASSERT_NO_FATAL_FAILURE(TypeBoth(in, "neu gedruckt", "printed")); }));
    ExpectSavedBesideFrench("neu gedruckt", "printed");
    ASSERT_NO_FATAL_FAILURE(Edit([](const PrintBox& in) {
        ASSERT_NO_FATAL_FAILURE(ChooseLanguage(in, L"TST_SPRACHE_DE"));
        EXPECT_EQ(in.text->toPlainText(), "neu gedruckt");
        ASSERT_NO_FATAL_FAILURE(ChooseLanguage(in, L"TST_SPRACHE_EN"));
        EXPECT_EQ(in.text->toPlainText(), "printed");
    }, false));
}

std::string DialogName(const ::testing::TestParamInfo<std::tuple<int, std::string>>& i) {
    static const char* names[] = {"connector_set", "connector_condition", "system_colour", "pretreatment", "glazing_variant", "finish_palette", "coater_palette", "coater_finish_variant", "processing_system"};
    return std::string(names[std::get<0>(i.param)]) + "_" + std::get<1>(i.param);
}
INSTANTIATE_TEST_SUITE_P(Dialogs, DesktopPrintTextDialog, ::testing::Combine(::testing::Range(0, 9), ::testing::Values(std::string("de"), std::string("en"))),
                         &DialogName);

// A record created with its print text typed in German and in English: the new record keeps
// both, each under its language.
struct CreateCase {
    const char* name;
    Stored where;      // a record of the list, where the new one is looked for
    int kind;
    const char* row;   // a row of the list
    std::function<QLineEdit*(DesktopPrintTexts&, QDialog*)> shortName;
    const char* created;  // the new record's condition
};

const std::vector<CreateCase>& CreateCases() {
    static const std::vector<CreateCase> cases = {
        {"seal-system", {"ALU_SYSTEMEALLG", "DRUCKTEXT", "KURZBEZ = 'DS-MUSTER'"}, 56, "DS-MUSTER",
         [](DesktopPrintTexts& t, QDialog*) { return t.SealShortName(); },
         "KURZBEZ = 'DS-NEU'"},
        {"glazing-table", {"ALU_VGLASTABALLG", "DRUCKTEXT", "KURZBEZ = 'VT-65'"}, 40, "VT-65",
         [](DesktopPrintTexts&, QDialog* dlg) {
             // The short name is the dialog's first field.
             for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
                 if (e->isVisible()) return e;
             return static_cast<QLineEdit*>(nullptr);
         },
         "KURZBEZ = 'DS-NEU'"},
    };
    return cases;
}

class DesktopPrintTextCreate : public DesktopPrintTexts, public ::testing::WithParamInterface<std::tuple<int, std::string>> {
protected:
    const CreateCase& C() const { return CreateCases()[static_cast<size_t>(std::get<0>(GetParam()))]; }
    const std::string& Language() const { return std::get<1>(GetParam()); }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(Language(), C().where)); }
};

TEST_P(DesktopPrintTextCreate, ANewRecordTakesTheTextOfEachLanguage) {
    BackToFolders();
    ClickNode(KindNode(C().kind, L"AT-FENSTER"));
    auto [list, row] = RowOnTheRight(C().row);
    ASSERT_NE(list, nullptr);
    bool came = false;
    T_User user({[&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     const PrintBox in = PrintBoxIn(dlg);
                     if (!in) return false;
                     came = true;
                     EXPECT_EQ(Offered(in), QStringList({Text(L"TST_SPRACHE_DE"), Text(L"TST_SPRACHE_EN")}));
                     EXPECT_EQ(in.text->toPlainText(), "") << "a new record starts without a print text";
                     Shot(in.text, std::string(C().name) + "-create", Language());
                     QLineEdit* kurz = C().shortName(*this, dlg);
                     EXPECT_TRUE(kurz && kurz->isVisible() && !kurz->isReadOnly());
                     if (kurz) DesktopProgram::Retype(kurz, "DS-NEU");
                     ChooseLanguage(in, L"TST_SPRACHE_DE");
                     RetypeText(in, "Neu gedruckt");
                     ChooseLanguage(in, L"TST_SPRACHE_EN");
                     RetypeText(in, "Newly printed");
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 }});
    QWidget* page = list->window();
    QPushButton* neu = nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->isVisible() && !Docked(b) && b->text().remove('&') == Text(L"TST_BEFEHL_1200").remove('&')) neu = b;
    ASSERT_TRUE(neu && neu->isEnabled()) << "the list's new button";
    T_Watchdog watchdog(20000);
    QTest::mouseClick(neu, Qt::LeftButton);
    for (int i = 0; i < 60 && !user.Done(); ++i) Settle();
    ASSERT_TRUE(came && user.Done()) << "the create dialog came and was confirmed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no further question";
    at.where = C().created;
    ASSERT_EQ(CountWhere(), 1) << "the record was created";
    const T_MultiLanguageRTFText saved = StoredText();
    EXPECT_EQ(saved.GetOwnText(L"de"), L"Neu gedruckt");
    EXPECT_EQ(saved.GetOwnText(L"en"), L"Newly printed");
}

std::string CreateName(const ::testing::TestParamInfo<std::tuple<int, std::string>>& i) {
    static const char* names[] = {"seal_system", "glazing_table"};
    return std::string(names[std::get<0>(i.param)]) + "_" + std::get<1>(i.param);
}
INSTANTIATE_TEST_SUITE_P(Records, DesktopPrintTextCreate, ::testing::Combine(::testing::Range(0, 2), ::testing::Values(std::string("de"), std::string("en"))),
                         &CreateName);

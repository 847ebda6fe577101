#include "host/tests/DesktopTestSupport.h"
#include "platform/core/ProfApplication.h"
#include "platform/settings/Validators.h"
#include <algorithm>

// A value a field refuses is told once: one box, however many pages hold the field.

class DesktopRefusals : public DesktopProgram {
protected:
    // Each box shown while the timer runs is answered with Enter; its text is kept.
    static void AnswerBoxes(QTimer& answer, std::vector<QString>& boxes) {
        QObject::connect(&answer, &QTimer::timeout, [&boxes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("seen").toBool()) return;
            box->setProperty("seen", true);
            boxes.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start(30);
    }
    // The user types a text the field refuses and saves with Ctrl+S: the boxes shown, each
    // answered with Enter.
    void RefuseAndSave(const wchar_t* profile, const wchar_t* labelKey, const QString& typed) {
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
        OpenMainProfile(profile);
        const QString label = ToQt(TGetResource().GetText(labelKey));
        QLineEdit* field = nullptr;
        ChooseEditorTabWhere([&] { return (field = FieldBesideLabel(label)) != nullptr; });
        ASSERT_NE(field, nullptr) << "a tab shows the field " << label.toStdString();
        ASSERT_FALSE(field->isReadOnly());
        const QString before = field->text();
        std::vector<QString> boxes;
        QTimer answer;
        AnswerBoxes(answer, boxes);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        Settle();
        // Time for a second box to come, were there one.
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(30);
            Settle();
        }
        answer.stop();
        ASSERT_EQ(boxes.size(), 1u) << "one box tells of the refusal";
        EXPECT_TRUE(boxes.front().contains(typed)) << boxes.front().toStdString();
        EXPECT_EQ(field->text(), before) << "the field keeps its value";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(DesktopRefusals, ARefusedDimensionIsToldInOneBox) {
    RefuseAndSave(L"AT65-100", L"TST_TECHNABWICKLUNG", QStringLiteral("abc"));
}

TEST_F(DesktopRefusals, ARefusedFillingDeductionIsToldInOneBox) {
    RefuseAndSave(L"AT65-200", L"FG_ABZUG_FLG_LOR_AUSSEN", QStringLiteral("zz"));
}

namespace {
int64_t Stored(const std::string& sql) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!TGetProfApplication().GetWorkSpace()->Query(sql, {}, rows, err) || rows.empty()) return -1;
    const auto* n = std::get_if<int64_t>(&rows[0].at(0));
    return n ? *n : -1;
}
}  // namespace

// Whole-number fields of a coater's dialogs, which the dialog fills and reads itself: a decimal
// typed into them is refused and told, never cut to its whole part when the dialogs are confirmed.
TEST_F(DesktopRefusals, ACoatersWholeNumberFieldsRefuseADecimal) {
    struct Case {
        const char* name;
        int kind;                   // the coater's list node
        std::vector<QString> rows;  // the rows double-clicked, the list's first, then each dialog's
        const wchar_t* label;       // of the field typed into
        std::string stored;         // what the database holds of the field
    };
    const std::vector<Case> cases = {
        {"palette entry's red", 5, {"WEISS-MATT"}, L"ALU_FARBE_RGB",
         "SELECT p.FARBE_ROT FROM ALU_BESCHICHTER_AUSFPAL p JOIN ALU_BESCHICHTER b ON b.ID = p.BESCHICHTER_ID "
         "WHERE b.KURZBEZ = 'MUSTERPULVER' AND p.KURZBEZ = 'WEISS-MATT'"},
        {"girth price's minimum girth", 4, {"PG-STANDARD", "Abwicklung Profil"}, L"ALU_MIN_ABWICKLUNG",
         "SELECT p.MIN_ABWICKLUNG FROM ALU_BESCHICHTER_PREIS p JOIN ALU_BESCHICHTER_PREISGRUPPE g ON g.ID = p.PREISGRUPPE_ID "
         "JOIN ALU_BESCHICHTER b ON b.ID = g.BESCHICHTER_ID WHERE b.KURZBEZ = 'MUSTERPULVER' AND g.KURZBEZ = 'PG-STANDARD' "
         "AND p.BEZEICHNUNG = 'Abwicklung Profil'"},
    };
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(tree && tree->GetView());
    const QString typed = QStringLiteral("12") + QChar(T_TSTValidatorFactory::GetDecimalSeparator()) + QStringLiteral("5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t before = Stored(c.stored);
        ASSERT_GE(before, 0);
        ClickNode(tree->GetView()->FindeKnoten(ALU_ExpListItemData(c.kind, L"MUSTERPULVER", {}, {})));
        QTreeView* list = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
        const int row = RowOf(list, c.rows[0]);
        ASSERT_GE(row, 0);
        std::vector<QString> boxes;
        QTimer answer;
        AnswerBoxes(answer, boxes);
        // At each dialog the next row is opened; in the last the field is typed into and left with
        // Tab; each dialog is confirmed with OK.
        std::vector<std::unique_ptr<T_User>> users;
        std::vector<QWidget*> seen;
        QString shown, was;
        std::function<T_User::Step(size_t)> at = [&](size_t level) -> T_User::Step {
            return [&, level](QWidget* w) {
                auto* dlg = qobject_cast<QDialog*>(w);
                if (!dlg || qobject_cast<QMessageBox*>(w) || std::count(seen.begin(), seen.end(), w)) return false;
                seen.push_back(w);
                if (level + 1 < c.rows.size()) {
                    QTreeView* inner = ShownList(dlg);
                    const int r = RowOf(inner, c.rows[level + 1]);
                    EXPECT_GE(r, 0) << c.rows[level + 1].toStdString();
                    if (r >= 0) {
                        users.push_back(std::make_unique<T_User>(std::vector<T_User::Step>{at(level + 1)}));
                        DoubleClickViewRow(inner, r);
                    }
                    ClickOk(dlg);
                    return true;
                }
                QLineEdit* field = FieldBesideLabel(ToQt(TGetResource().GetText(c.label)), dlg);
                EXPECT_NE(field, nullptr);
                if (field) {
                    was = field->text();
                    field->setFocus();
                    field->selectAll();
                    QTest::keyClicks(field, typed);
                    QTest::keyClick(field, Qt::Key_Tab);
                    Settle();
                    shown = field->text();
                }
                ClickOk(dlg);
                return true;
            };
        };
        T_User user({at(0)});
        DoubleClickViewRow(list, row);
        Settle();
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(30);
            Settle();
        }
        answer.stop();
        EXPECT_TRUE(user.Done()) << "the dialog opens";
        EXPECT_EQ(boxes.size(), 1u) << "the refusal is told";
        EXPECT_TRUE(!boxes.empty() && boxes.front().contains(typed)) << (boxes.empty() ? std::string() : boxes.front().toStdString());
        EXPECT_EQ(shown, was) << "the field keeps its value";
        EXPECT_EQ(Stored(c.stored), before) << "nothing but the value shown is stored";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A series' Save as refused (a short name taken, none given) keeps what the user typed in both
// fields; the OK after it stores the copy with the designation typed, also one left empty.
TEST_F(DesktopProgram, ARefusedSeriesSaveAsKeepsTheTypedFields) {
    StartWithAccess();
    const struct {
        const char* kurz;         // typed first: refused
        const char* bezeichnung;  // typed with it
        const char* neu;          // the short name of the second OK
        const wchar_t* refusal;
    } cases[] = {
        {"AT 65", "Kopie der AT 65", "AT 65K", L"TST_MSG_vorhanden"},
        {"", "Zweite Kopie", "AT 65Z", L"TST_MSG_Kurzbez_Fehlt"},
        {"AT 65", "", "AT 65L", L"TST_MSG_vorhanden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neu);
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(61, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        QAction* saveAs = MenuAction(desktop->Window(), 1212);
        ASSERT_TRUE(saveAs && saveAs->isEnabled());
        QString told;
        QStringList kept;
        T_User user({
            TypeAndOk(2,
                      [&](const std::vector<QLineEdit*>& e) {
                          TypeInto(e[0], QString::fromUtf8(c.kurz));
                          TypeInto(e[1], QString::fromUtf8(c.bezeichnung));
                      }),
            Press(QMessageBox::Ok, &told),
            TypeAndOk(2,
                      [&](const std::vector<QLineEdit*>& e) {
                          kept << e[0]->text() << e[1]->text();
                          TypeInto(e[0], QString::fromUtf8(c.neu));
                      }),
        });
        saveAs->trigger();
        Settle();
        CloseModals();
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(told, ToQt(TGetResource().GetText(c.refusal)).replace("@(1)", QString::fromUtf8(c.kurz))) << "the refusal is told";
        EXPECT_EQ(kept, (QStringList{QString::fromUtf8(c.kurz), QString::fromUtf8(c.bezeichnung)})) << "the refusal keeps what was typed";
        std::vector<T_Row> rows;
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_SERIENALLG WHERE KURZBEZ = ?", {T_Value(T_LStringW::FromUtf8(c.neu))},
                                           rows, err));
        ASSERT_EQ(rows.size(), 1u) << "the copy is stored";
        EXPECT_EQ(std::get<T_LStringW>(rows[0].at(0)).ToUtf8(), std::string(c.bezeichnung));
    }
}

// A system's Save as (the one-field dialog) refused for a short name taken keeps the name typed;
// the OK after it stores the copy under the new name with the source's designation.
TEST_F(DesktopProgram, ARefusedSystemSaveAsKeepsTheTypedName) {
    StartWithAccess();
    ClickKind(56);
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* systems = ShownList(area);
    ASSERT_NE(systems, nullptr);
    const int row = RowOf(systems, "DS-MUSTER");
    ASSERT_GE(row, 0);
    ClickRow(systems, row);
    QAction* saveAs = MenuAction(desktop->Window(), 1212);
    ASSERT_TRUE(saveAs && saveAs->isEnabled());
    QString told, kept, logged;
    T_User user({
        TypeAndOk(1, [](const std::vector<QLineEdit*>& e) { TypeInto(e[0], "DS-MUSTER-HI"); }),
        Press(QMessageBox::Ok, &told),
        TypeAndOk(1,
                  [&](const std::vector<QLineEdit*>& e) {
                      kept = e[0]->text();
                      TypeInto(e[0], "DS-KOPIE");
                  }),
        // The copy's job log is shown; where no viewer opens it the program says where it is.
        Press(QMessageBox::Ok, &logged),
    });
    saveAs->trigger();
    Settle();
    CloseModals();
    EXPECT_FALSE(told.isEmpty()) << "the taken name is refused";
    EXPECT_EQ(kept, "DS-MUSTER-HI") << "the refusal keeps the name typed";
    std::vector<T_Row> rows;
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_SYSTEMEALLG WHERE KURZBEZ = 'DS-KOPIE'", {}, rows, err));
    ASSERT_EQ(rows.size(), 1u) << "the copy is stored";
    EXPECT_EQ(std::get<T_LStringW>(rows[0].at(0)).ToUtf8(), "Dichtungssystem Muster");
}

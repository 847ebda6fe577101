#include "host/tests/DesktopTestSupport.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>

// A step of the user's that takes long shows the wait cursor from its start (a list, a profile,
// a save alike) and none once it has ended; a question it asks is answered under the plain
// pointer.

namespace {

using Clock = std::chrono::steady_clock;

bool WaitCursorOn() {
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

// Makes the step that runs the first statement holding `what` a slow one: that statement waits
// a quarter of a second. The pointer is looked at as it begins.
class T_SlowStep {
public:
    T_SlowStep(const std::string& what) : m_what(what) {
        m_ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
        EXPECT_NE(m_ws, nullptr);
        if (!m_ws) return;
        m_begun = Clock::now();
        m_ws->SetStatementHook([this](const std::string& sql, int result) {
            if (result != -1 || m_slowed || QThread::currentThread() != qApp->thread() || sql.find(m_what) == std::string::npos) return SQLITE_OK;
            m_slowed = true;
            m_after = Clock::now() - m_begun;
            m_waitShown = WaitCursorOn();
            while (Clock::now() - m_begun < std::chrono::milliseconds(250)) {
            }
            return SQLITE_OK;
        });
    }
    ~T_SlowStep() {
        if (m_ws) m_ws->SetStatementHook(nullptr);
    }
    bool Slowed() const { return m_slowed; }
    bool WaitShown() const { return m_waitShown; }
    double SecondsToStatement() const { return std::chrono::duration<double>(m_after).count(); }

private:
    std::string m_what;
    T_SqliteWorkSpace* m_ws = nullptr;
    Clock::time_point m_begun;
    Clock::duration m_after{};
    bool m_slowed = false, m_waitShown = false;
};

class DesktopWaitCursor : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    }
    // The main profiles of AT-FENSTER shown, the list's Qt view.
    QTreeView* ShowMainProfiles() {
        T_TreeItem* node = KindNode(43, L"AT-FENSTER");
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        ClickNode(node);
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
        return pac && pac->GetView() ? Peer<QTreeView>(pac->GetView()->GetListe()) : nullptr;
    }
};

TEST_F(DesktopWaitCursor, ASlowStepShowsTheWaitCursorFromItsStartAndNoneAfterIt) {
    struct Case {
        const char* step;
        const char* statement;
        std::function<void()> before;
        std::function<void()> act;
    };
    QLineEdit* field = nullptr;
    const Case cases[] = {
        {"a list from the tree", "ALU_PROFILEALLG",
         [this] {
             // Its folders open beforehand: the click alone is the step.
             ASSERT_NE(KindNode(43, L"AT-FENSTER"), nullptr);
             ClickNode(KindNode(43, L"AT-FENSTER")->GetParent());
         },
         [this] { ClickNode(KindNode(43, L"AT-FENSTER")); }},
        {"a profile by double click", "SELECT",
         [this] {
             QTreeView* list = ShowMainProfiles();
             ASSERT_NE(list, nullptr);
             ASSERT_GT(list->model()->rowCount(), 0);
         },
         [this] {
             QTreeView* list = ShowMainProfiles();
             ASSERT_NE(list, nullptr);
             DoubleClickViewRow(list, 0);
             EXPECT_NE(EditorTabs(), nullptr) << "the profile is open";
         }},
        {"a save by its key", "UPDATE",
         [this, &field] {
             OpenMainProfile(L"AT65-100");
             const QString label = ToQt(TGetResource().GetText(L"TST_TECHNABWICKLUNG"));
             ASSERT_TRUE(ChooseEditorTabWhere([&] { return (field = FieldBesideLabel(label)) != nullptr; }));
             ASSERT_FALSE(field->isReadOnly());
             field->setFocus();
             field->selectAll();
             QTest::keyClicks(field, "7");
         },
         [&field] {
             QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
             Settle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_NO_FATAL_FAILURE(c.before());
        EXPECT_FALSE(WaitCursorOn()) << "no wait cursor before the step";
        T_SlowStep slow(c.statement);
        ASSERT_NO_FATAL_FAILURE(c.act());
        ASSERT_TRUE(slow.Slowed()) << "the step runs its statement";
        // On before the step has read anything: it comes with the step's start, not after its work.
        EXPECT_TRUE(slow.WaitShown()) << "the wait cursor is on by then (" << slow.SecondsToStatement() << " s after the user's action)";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and gone after the step";
    }
}

// The delete's question waits for the user: no wait cursor on it, though the command that asks
// is a step; the step's end leaves none.
TEST_F(DesktopWaitCursor, AQuestionOfAStepIsAnsweredUnderThePlainPointer) {
    QTreeView* list = ShowMainProfiles();
    ASSERT_NE(list, nullptr);
    ClickRow(list, 0);
    bool asked = false, plain = false;
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::No)) return false;
        asked = true;
        plain = QApplication::overrideCursor() == nullptr;
        box->button(QMessageBox::No)->click();
        return true;
    }});
    QAction* remove = Action(1201);
    ASSERT_NE(remove, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    ASSERT_TRUE(remove->isEnabled());
    // The command's first statement is slow; the question comes after it.
    T_SlowStep slow("SELECT");
    remove->trigger();
    Settle();
    ASSERT_TRUE(user.Done());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(slow.WaitShown()) << "the command shows the wait cursor until it asks";
    EXPECT_TRUE(plain) << "the question shows the plain pointer";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

// The lists whose Edit opens a row, as the user reaches them: every node of the selection tree,
// every tab of its page, the editor its first row opens and the dialogs the rows open (and those
// their rows open). The user double-clicks each list's first row; where that opens nothing, the
// user chooses the row and presses the list's Edit button, and Edit opening the row is a fault:
// a double click on a row opens what Edit opens.
#include "host/tests/DesktopTestSupport.h"
#include <QPointer>
#include <cmath>
#include <map>
#include <set>

namespace {

// The commands that open the row chosen (each list's Edit, by the thing it edits).
bool IsEdit(int command) {
    static const std::set<int> edits = {1202, 1210, 1218, 1279, 1941, 1944, 1951, 7141, 7151};
    return edits.count(command) > 0;
}

// The component whose view holds the widget (the nearest base widget of a live view above it),
// by its agent's class name.
std::string OwnerOf(const T_Widget* w) {
    for (const T_Widget* a = w; a; a = a->GetParent())
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (p->GetViewBasis() && p->GetViewBasis()->GetBaseWidget() == a) return p->ClassName().ToUtf8();
    return "?";
}

std::string KeyOf(const T_ListView* list) { return OwnerOf(list) + "#" + std::to_string(list->GetId()); }

// How far a point lies from a rectangle.
double Distance(const QRect& r, const QPoint& p) {
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

// In both languages: the Edit buttons are found by their commands, not their texts.
class DesktopDoubleClickWalk : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { OpenIn(GetParam()); }
    // The lists shown inside a Qt widget, with their headless lists.
    std::vector<std::pair<T_ListView*, QTreeView*>> ListsIn(QWidget* in) {
        std::vector<std::pair<T_ListView*, QTreeView*>> out;
        auto look = [&](T_Widget& w) {
            auto* list = dynamic_cast<T_ListView*>(&w);
            auto* q = list ? Peer<QTreeView>(list) : nullptr;
            if (q && q->isVisible() && (q == in || in->isAncestorOf(q))) out.emplace_back(list, q);
        };
        ForEachWidget(TGetMainWindow(), look);
        if (T_DialogWindow* d = T_Pac_Basis::RunningDialog()) ForEachWidget(*d, look);
        return out;
    }
    // The shown, enabled buttons of an edit command of the list's component.
    std::set<QPushButton*> EditButtons(T_ListView* list, QTreeView* q) {
        const std::string owner = OwnerOf(list);
        std::set<QPushButton*> out;
        for (QPushButton* b : q->window()->findChildren<QPushButton*>()) {
            auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
            if (!m || !b->isVisible() || !b->isEnabled()) continue;
            const std::wstring key(m->GetCaptionKey().c_str());
            int command = m->GetCommandId();
            if (!command && key.rfind(L"TST_BEFEHL_", 0) == 0) command = std::stoi(key.substr(11));
            if (IsEdit(command) && OwnerOf(m) == owner) out.insert(b);
        }
        return out;
    }
    // The list's Edit, its first row chosen: a button of an edit command of its component that
    // its selection enables (disabled while no row of it is chosen), the nearest to it where a
    // dialog has an Edit beside each of two lists.
    QPushButton* EditOf(T_ListView* list, QTreeView* q) {
        q->clearSelection();
        Settle();
        const std::set<QPushButton*> without = EditButtons(list, q);
        ClickRow(q, 0);
        QWidget* window = q->window();
        const QRect at(q->mapTo(window, QPoint()), q->size());
        QPushButton* best = nullptr;
        double nearest = 0;
        for (QPushButton* b : EditButtons(list, q)) {
            if (without.count(b)) continue;
            const double d = Distance(at, b->mapTo(window, b->rect().center()));
            if (!best || d < nearest) best = b, nearest = d;
        }
        return best;
    }
    // Runs a gesture. The first dialog it opens is given to inspect, then left with escape, and
    // whatever comes after it too; a message box is answered no. True when a dialog opened.
    bool WithModal(const std::function<void()>& gesture, const std::function<void(QWidget*)>& inspect) {
        QWidget* const within = QApplication::activeModalWidget();
        QWidget* first = nullptr;
        bool dialog = false, inspecting = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == within || inspecting) return;
            if (!first && !qobject_cast<QMessageBox*>(m)) {
                first = m;
                dialog = true;
                inspecting = true;
                Settle();
                inspect(m);
                inspecting = false;
                if (QApplication::activeModalWidget() != m) return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
                else box->reject();
            } else {
                QTest::keyClick(m, Qt::Key_Escape);
            }
        });
        timer.start(30);
        gesture();
        Settle();
        for (int i = 0; i < 20 && QApplication::activeModalWidget() && QApplication::activeModalWidget() != within; ++i) QTest::qWait(30);
        timer.stop();
        return dialog;
    }
    static void DoubleClickFirst(QTreeView* q) {
        const QRect cell = q->visualRect(q->model()->index(0, 0));
        QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(q->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
    }
    // Each list shown in the widget, once: its first row double-clicked (a dialog it opens walked
    // as deep as asked), and where that opens nothing, the row chosen and Edit pressed. False when
    // a row opened in place, and what was shown is gone.
    bool Lists(QWidget* in, const QString& place, int dialogs) {
        for (auto [list, view] : ListsIn(in)) {
            QPointer<QTreeView> q(view);
            const std::string key = KeyOf(list);
            if (q->model()->rowCount() == 0 || !reached.emplace(key, place.toStdString()).second) continue;
            const bool dialog = WithModal([q] { DoubleClickFirst(q); }, [&](QWidget* m) {
                // For a look by eye: the dialog each list's double click opened, over the window it was made in.
                if (const QString shots = qEnvironmentVariable("PEXUM_WALK_SHOTS"); !shots.isEmpty())
                    m->grab().save(shots + "/" + QString::fromStdString(key).replace('#', '-') + "-" + GetParam() + ".png");
                if (dialogs > 0) Visit(m, place + " dialog \"" + m->windowTitle() + "\"", dialogs - 1);
            });
            if (!q || !q->isVisible()) return false;
            if (dialog) continue;
            QPointer<QPushButton> edit(EditOf(list, q));
            if (qEnvironmentVariableIsSet("PEXUM_WALK_NOTES"))
                std::fprintf(stderr, "NOTHING ON DOUBLE CLICK %s at %s, Edit %s\n", key.c_str(), place.toUtf8().constData(),
                             edit ? edit->text().toUtf8().constData() : "none");
            if (!edit) continue;
            const QString text = edit->text();
            const bool byEdit = WithModal([edit] { if (edit) QTest::mouseClick(edit, Qt::LeftButton); }, [](QWidget*) {});
            const bool inPlace = !q || !q->isVisible();
            if (byEdit || inPlace)
                faults.push_back(key + " at " + place.toStdString() + ": a double click on a row opens nothing, its Edit \"" + text.toStdString() +
                                 "\" opens " + (byEdit ? "a dialog" : "an editor in its place"));
            if (inPlace) return false;
        }
        return true;
    }
    // The lists of the widget and of every tab shown in it, in turn.
    void Visit(QWidget* in, const QString& place, int dialogs) {
        if (!Lists(in, place, dialogs)) return;
        for (QTabWidget* tabs : in->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible() || tabs == LeftTabs()) continue;
            QPointer<QTabWidget> shown(tabs);
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; shown && i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                Settle();
                if (!Lists(in, place + " tab \"" + bar->tabText(i) + "\"", dialogs)) return;
            }
            break;
        }
    }
    // Every kind of node: its page with each tab and the dialogs of its rows, then the editor the
    // first row of its list opens in place.
    void Walk() {
        // A question on the way (leave the changes a double click made on a page?) is answered no.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
                else box->reject();
            }
        });
        answer.start(50);
        for (const auto& [kind, node] : FirstNodeOfEachKind()) {
            const QString place = QStringLiteral("kind %1").arg(kind);
            BackToFolders();
            ClickNode(node);
            Visit(Right(), place, 2);
            BackToFolders();
            ClickNode(node);
            auto lists = ListsIn(Right());
            if (lists.empty() || lists.front().second->model()->rowCount() == 0) continue;
            QPointer<QTreeView> q(lists.front().second);
            if (WithModal([q] { DoubleClickFirst(q); }, [](QWidget*) {}) || (q && q->isVisible())) continue;
            Visit(Right(), place + " editor", 2);
        }
    }
    std::map<std::string, std::string> reached;  // each list by its component and id, where it was met first
    std::vector<std::string> faults;
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopDoubleClickWalk, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

TEST_P(DesktopDoubleClickWalk, ADoubleClickOnARowOpensWhatEditOpens) {
    StartWithAccess();
    Walk();
    for (const std::string& f : faults) ADD_FAILURE() << f;
    // The walk reaches the dialogs' lists: the stile variants' usages of a sash and of a compound
    // sash, and a dialog's a dialog's row opens (a sash frame variant's edge).
    for (const char* key : {"T_Pac_ALU_FlgsysStulpmasse#3", "T_Pac_ALU_VbFlgsysStulpmasse#11", "T_Pac_ALU_FluegelSysLageRahmen#7"})
        EXPECT_TRUE(reached.count(key)) << key << " was not reached";
    if (qEnvironmentVariableIsSet("PEXUM_WALK_NOTES"))
        for (const auto& [key, place] : reached) std::fprintf(stderr, "REACHED %s at %s\n", key.c_str(), place.c_str());
}

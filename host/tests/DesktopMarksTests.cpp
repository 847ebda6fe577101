#include "host/tests/DesktopTestSupport.h"
#include "module/choosers/Standardtexte.h"
#include "module/coaters/Beschichter.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include <QCheckBox>
#include <QColorDialog>
#include <QStyleOptionButton>

// The mark of unsaved changes ("*" in the title, Save offered, the question on leaving) follows
// what differs from what a page read: a page opens unmarked, and a field, box or combo changed
// and set back by the user leaves it unmarked, asking nothing and writing nothing; so does a row
// dialog confirmed as it came, for the page and for the next one opened.

namespace {

// Every table but the key source and the sessions of the edit access.
std::vector<std::string> Stored(T_TestEnvironment& env) {
    std::vector<std::string> out = TablesButKeySource(env);
    std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_MODULE_SESSION:") || l.starts_with("PX_SESSION"); });
    return out;
}

enum class T_Probe { Skipped, Unmarked, Marked };
void PrintTo(T_Probe p, std::ostream* os) { *os << (p == T_Probe::Skipped ? "skipped" : p == T_Probe::Unmarked ? "unmarked" : "marked"); }

}  // namespace

class DesktopMarks : public DesktopProgram {
public:
    QWidget* RightSide() { return Right(); }
    static bool CanChange(QWidget* w) { return Changeable(w); }
    QWidget* PeerWidget(const T_Widget* w) { return Peer(w); }
    // The first field of the right-hand side the user may change.
    QWidget* FirstField() {
        for (QLineEdit* w : Right()->findChildren<QLineEdit*>())
            if (Changeable(w)) return w;
        return nullptr;
    }
    // The user opens the tree's folders and clicks the node of that text.
    void OpenNode(const T_LStringW& text) {
        FirstNodeOfEachKind();
        ClickNode(Node(text));
    }
    void OpenKind(int kind) { ClickKind(kind); }
    bool MarkedNow() { return Marked() || SaveOffered(); }
    // The user presses the dialog's OK (Escape where it has none).
    static void PressOk(QWidget* dlg) {
        for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isVisible() && b->isEnabled()) {
                    b->click();
                    return;
                }
        QTest::keyClick(dlg, Qt::Key_Escape);
    }
    // Runs the gesture and confirms what it opens as it came: a dialog with its OK, a message
    // answered no (else OK), a file or colour dialog and a menu closed, a dialog that stays open
    // after its OK (a refusal) cancelled. True when a dialog came.
    bool ConfirmWhatOpens(const std::function<void()>& gesture) {
        bool dialog = false;
        QList<QPointer<QWidget>> seen;
        std::map<QWidget*, int> stays;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activePopupWidget();
            if (!w) w = QApplication::activeModalWidget();
            if (!w) return;
            QPointer<QWidget> at(w);
            if (seen.contains(w)) {
                if (++stays[w] == 20)
                    QTimer::singleShot(0, w, [at] {
                        if (auto* d = qobject_cast<QDialog*>(at.data())) d->reject();
                        else if (at) at->close();
                    });
                return;
            }
            seen << at;
            stays.erase(w);
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                menu->close();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                QTimer::singleShot(0, box, [at] {
                    auto* b = qobject_cast<QMessageBox*>(at.data());
                    if (!b) return;
                    if (b->button(QMessageBox::No)) b->button(QMessageBox::No)->click();
                    else if (b->button(QMessageBox::Ok)) b->button(QMessageBox::Ok)->click();
                    else b->reject();
                });
            } else if (qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w)) {
                static_cast<QDialog*>(w)->reject();
            } else {
                dialog = true;
                QTimer::singleShot(0, w, [at] {
                    Settle();
                    if (at) PressOk(at);
                });
            }
        });
        timer.start(30);
        gesture();
        Settle();
        for (int i = 0; i < 200 && (QApplication::activeModalWidget() || QApplication::activePopupWidget()); ++i) Settle();
        timer.stop();
        return dialog;
    }
    // A list whose first row the user opens to confirm its dialog: shown, of the page, holding
    // rows that neither tick nor switch at a double click (those write at once).
    bool OpensRowDialogs(QTreeView* v) {
        if (!v->isVisible() || qobject_cast<QTreeWidget*>(v) || Docked(v) || !v->model() || v->model()->rowCount() == 0 ||
            !v->visualRect(v->model()->index(0, 0)).isValid() || (v->model()->flags(v->model()->index(0, 0)) & Qt::ItemIsUserCheckable))
            return false;
        auto* l = dynamic_cast<T_ListView*>(desktop->Renderer().ModelOf(v));
        return l && !l->IsDoubleClickOnSelection();
    }
    // The user opens the first row of the first list of the page that opens row dialogs, and
    // confirms what comes as it came; true when a dialog came.
    bool ConfirmFirstRowDialog() {
        for (QTreeView* v : Right()->findChildren<QTreeView*>())
            if (OpensRowDialogs(v)) return ConfirmWhatOpens([v] { DoubleClickViewRow(v, 0); });
        return false;
    }
    // What opens a row dialog on the shown tab: the first row of each list (a double click) and
    // each command button that changes nothing by itself (a click).
    std::vector<std::pair<std::string, std::function<void()>>> DialogSteps() {
        std::vector<std::pair<std::string, std::function<void()>>> steps;
        for (QTreeView* v : Right()->findChildren<QTreeView*>()) {
            if (!OpensRowDialogs(v)) continue;
            QPointer<QTreeView> view(v);
            steps.emplace_back("row \"" + v->model()->index(0, 0).data().toString().toStdString() + "\"", [view] {
                if (view && view->isVisible() && view->model()->rowCount() > 0 && view->visualRect(view->model()->index(0, 0)).isValid())
                    DoubleClickViewRow(view, 0);
            });
        }
        for (const PressableButton& p : ButtonsThatChangeNothing(Right())) {
            if (p.chooser) continue;
            QPointer<QPushButton> button(p.button);
            steps.emplace_back("button \"" + QString(p.button->text()).remove('&').toStdString() + "\"", [button] {
                if (button && button->isVisible() && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
            });
        }
        return steps;
    }
    // The user opens a row of a list of the series AT 65 with a double click.
    void OpenSeriesRow(int kind, const QString& row) {
        BackToFolders();
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        QTreeView* list = ShownList(Right());
        ASSERT_NE(list, nullptr);
        const int r = RowOf(list, row);
        ASSERT_GE(r, 0) << row.toStdString();
        DoubleClickViewRow(list, r);
    }

protected:
    bool Marked() { return desktop->Window()->isWindowModified(); }
    bool SaveOffered() {
        QAction* a = Action(T_CommandManager::CMD_SAVE_PAGE);
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        return a && a->isEnabled();
    }
    // A widget as a fault names it: the class of the view it belongs to and its id there.
    std::string NameOf(QWidget* w) {
        T_Widget* m = desktop->Renderer().ModelOf(w);
        if (!m) return w->metaObject()->className();
        T_View_Basis* owner = nullptr;
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (T_View_Basis* v = p->GetViewBasis(); v && v->GetBaseWidget() && v->GetBaseWidget()->IsAncestorOf(m))
                if (!owner || owner->GetBaseWidget()->IsAncestorOf(v->GetBaseWidget())) owner = v;
        const std::string kind = qobject_cast<QComboBox*>(w) ? "combo" : qobject_cast<QCheckBox*>(w) ? "box" : "field";
        return (owner ? owner->ClassName().ToUtf8() + " " : std::string()) + kind + " " + std::to_string(m->GetId());
    }
    // The views that count as changed, by class.
    static std::string ChangedViews() {
        std::string out;
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (T_View_Basis* v = p->GetViewBasis(); v && !p->IsDialog() && v->IsContentChanged()) out += " " + v->ClassName().ToUtf8();
        return out;
    }
    // The user types text into the field (an empty text: the field emptied) and leaves it with Tab.
    static void TypeAndLeave(QLineEdit* line, const QString& text) {
        line->setFocus();
        line->selectAll();
        if (text.isEmpty()) QTest::keyClick(line, Qt::Key_Delete);
        for (QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
                QTest::keyClick(line, c.toLatin1());
                continue;
            }
            // A key of another keyboard (an umlaut): its text as the window system gives it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(line, &press);
            QApplication::sendEvent(line, &release);
        }
        QTest::keyClick(line, Qt::Key_Tab);
        Settle();
    }
    // The user clicks the box's indicator.
    static void ClickBox(QCheckBox* box) {
        QStyleOptionButton o;
        o.initFrom(box);
        const QRect at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, at.isValid() ? at.center() : QPoint(8, box->height() / 2));
        Settle();
    }
    // Whether the user may change the widget here: shown, enabled, editable, holding a value.
    static bool Changeable(QWidget* w) {
        if (!w->isVisible() || !w->isEnabled()) return false;
        if (auto* l = qobject_cast<QLineEdit*>(w)) return !l->isReadOnly() && !qobject_cast<QComboBox*>(l->parentWidget());
        if (auto* c = qobject_cast<QComboBox*>(w)) return !c->isEditable() && c->count() >= 2 && c->currentIndex() >= 0;
        return qobject_cast<QCheckBox*>(w) != nullptr;
    }
    // What the fields, boxes and combos of the right-hand side show.
    std::vector<QString> ShownValues() {
        std::vector<QString> out;
        for (QWidget* w : Right()->findChildren<QWidget*>()) {
            if (auto* l = qobject_cast<QLineEdit*>(w)) out.push_back(l->text());
            else if (auto* c = qobject_cast<QComboBox*>(w)) out.push_back(QString::number(c->currentIndex()));
            else if (auto* b = qobject_cast<QCheckBox*>(w)) out.push_back(b->isChecked() ? "x" : "-");
        }
        return out;
    }
    // The user changes the widget and sets it back by gestures; Skipped where it took no change,
    // could not be set back, or changed another value with it (a kind that empties a choice).
    T_Probe Probe(QWidget* w) {
        const std::vector<QString> shown = ShownValues();
        const T_Probe p = ChangeAndSetBack(w);
        return p != T_Probe::Skipped && ShownValues() != shown ? T_Probe::Skipped : p;
    }
public:
    T_Probe ChangeAndSetBack(QWidget* w) {
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            const QString was = line->text();
            bool changed = false;
            for (const QString& other : {was + QStringLiteral("7"), was.left(was.size() - 1), QStringLiteral("1")}) {
                if (other == was) continue;
                TypeAndLeave(line, other);
                if (line->text() != was) {
                    changed = true;
                    break;
                }
            }
            if (!changed) return T_Probe::Skipped;
            TypeAndLeave(line, was);
            if (line->text() != was) return T_Probe::Skipped;
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            const int was = combo->currentIndex();
            const bool last = was == combo->count() - 1;
            combo->setFocus();
            QTest::keyClick(combo, last ? Qt::Key_Up : Qt::Key_Down);
            Settle();
            if (combo->currentIndex() == was) return T_Probe::Skipped;
            QTest::keyClick(combo, last ? Qt::Key_Down : Qt::Key_Up);
            Settle();
            if (combo->currentIndex() != was) return T_Probe::Skipped;
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            const bool was = box->isChecked();
            ClickBox(box);
            if (box->isChecked() == was) return T_Probe::Skipped;
            ClickBox(box);
            if (box->isChecked() != was) return T_Probe::Skipped;
        }
        return Marked() || SaveOffered() ? T_Probe::Marked : T_Probe::Unmarked;
    }
    // Leaving the page: the tree's tab of the navigation, and a node other than the one open.
    // True when a question came (it is answered cancel).
    bool LeavingAsks(T_TreeItem* open) {
        bool asked = false;
        T_User user({Answer(QMessageBox::Cancel, &asked)}, 20);
        BackToFolders();
        if (!asked) {
            T_TreeView* tree = SelectionTree();
            T_TreeItem* other = tree->GetRoots().front().get();
            if (other == open && tree->GetRoots().size() > 1) other = tree->GetRoots()[1].get();
            ClickNode(other);
        }
        for (int i = 0; i < 10 && !user.Done(); ++i) Settle();
        return asked;
    }
    // A change left on the page is dropped before the walk goes on.
    void DropChanges() {
        // As the window's discard does it, the title and commands following.
        desktop->Renderer().Gesture(nullptr, [] {
            if (T_Pac_Basis* p = TGetCommandManager().ChangedPage()) p->RejectChanges();
        });
        Settle();
    }
};

// The walk over every page the selection tree opens: each kind's node, and the first row of its
// list opened; on each tab every field, box and combo is changed and set back.
TEST_F(DesktopMarks, EveryPageOpensUnmarkedAndEveryValueSetBackLeavesItUnmarked) {
    StartWithAccess();
    std::vector<std::string> faults;
    std::map<std::string, int> probed;
    // A window the walk did not expect (a refusal, a question of a change) is escaped after a while.
    T_Watch wache(250, 4);
    const std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    ASSERT_FALSE(kinds.empty());
    for (const auto& entry : kinds) {
        const int kind = entry.first;
        T_TreeItem* node = entry.second;
        // A list of choices ticks the row a user opens.
        const bool choices = kind == 64 || kind == 68;
        std::vector<std::string> before = Stored(*env);
        BackToFolders();
        CloseModals();
        ClickNode(node);
        CloseModals();
        const std::string at = "kind " + std::to_string(kind) + " \"" + node->GetText().ToUtf8() + "\"";
        std::set<QWidget*> done;
        // dialogs: the row dialogs of each tab are confirmed as they came (an editor opened).
        auto walkPage = [&](const std::string& place, bool dialogs) {
            if (Marked()) faults.push_back(place + ": opens marked:" + ChangedViews());
            DropChanges();
            std::vector<std::pair<QPointer<QTabWidget>, int>> tabs{{nullptr, -1}};
            for (QTabWidget* t : Right()->findChildren<QTabWidget*>())
                if (t->isVisible())
                    for (int i = 0; i < t->count(); ++i)
                        if (t->isTabVisible(i) && t->isTabEnabled(i)) tabs.emplace_back(t, i);
            for (const auto& tab : tabs) {
                const QPointer<QTabWidget> t = tab.first;
                const bool tabbed = t;
                const int i = tab.second;
                std::string here = place;
                if (t) {
                    if (!t->isVisible()) continue;
                    here += " tab \"" + QString(t->tabText(i)).remove('&').toStdString() + "\"";
                    bool asked = false;
                    T_User user({Answer(QMessageBox::No, &asked)}, 20);
                    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                    for (int k = 0; k < 5 && !user.Done(); ++k) Settle();
                    CloseModals();
                    if (asked) faults.push_back(here + ": the tab before asks on leaving");
                    if (!t || t->currentIndex() != i) continue;
                    if (Marked()) faults.push_back(here + ": opens marked:" + ChangedViews());
                    DropChanges();
                }
                std::vector<QPointer<QWidget>> widgets;
                for (QWidget* w : Right()->findChildren<QWidget*>())
                    if (!done.count(w) && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) &&
                        Changeable(w))
                        widgets.emplace_back(w);
                for (const QPointer<QWidget>& w : widgets) {
                    if (!w || !Changeable(w)) continue;
                    done.insert(w);
                    const std::string name = NameOf(w);
                    const std::vector<std::string> held = Stored(*env);
                    const T_Probe p = Probe(w);
                    CloseModals();
                    if (p == T_Probe::Skipped) {
                        // Not set back (a box that writes at once kept on by the question's no):
                        // what it wrote is the user's, and so is a mark it left.
                        before = Stored(*env);
                        DropChanges();
                        continue;
                    }
                    if (std::string diff = DumpDiff(held, Stored(*env)); !diff.empty())
                        faults.push_back(here + ": " + name + " changed and set back wrote:\n" + diff.substr(0, 1000));
                    ++probed[qobject_cast<QComboBox*>(w) ? "combo" : qobject_cast<QCheckBox*>(w) ? "box" : "field"];
                    if (p == T_Probe::Marked) {
                        faults.push_back(here + ": " + name + " set back, still marked:" + ChangedViews());
                        DropChanges();
                    }
                }
                if (!dialogs) continue;
                for (const auto& step : DialogSteps()) {
                    const std::vector<std::string> held = Stored(*env);
                    const bool dialog = ConfirmWhatOpens(step.second);
                    if (dialog) ++probed["dialog"];
                    // What opened may be the page of another record: it opens unmarked.
                    const std::string what = here + ": " + step.first + (dialog ? " confirmed as it came" : " opened");
                    if (MarkedNow()) {
                        faults.push_back(what + ", marked:" + ChangedViews());
                        DropChanges();
                    }
                    if (std::string diff = DumpDiff(held, Stored(*env)); !diff.empty()) faults.push_back(what + ", wrote:\n" + diff.substr(0, 1000));
                    // Another page opened in place of the tab's.
                    if (tabbed && (!t || !t->isVisible())) break;
                }
            }
        };
        if (!choices) walkPage(at, false);
        if (LeavingAsks(node)) faults.push_back(at + ": leaving asks");
        DropChanges();
        // The first row of the node's list, opened.
        BackToFolders();
        ClickNode(node);
        CloseModals();
        QTreeView* list = choices ? nullptr : ShownList(Right());
        if (list && list->model() && list->model()->rowCount() > 0) {
            const std::string row = at + " row \"" + list->model()->index(0, 0).data().toString().toStdString() + "\"";
            const std::vector<std::string> held = Stored(*env);
            // A row that opens a dialog is no page of the window: the dialog is confirmed as it came.
            const bool modal = ConfirmWhatOpens([list] { DoubleClickViewRow(list, 0); });
            CloseModals();
            if (modal) {
                ++probed["dialog"];
                if (MarkedNow()) faults.push_back(row + " confirmed as it came, marked:" + ChangedViews());
                if (std::string diff = DumpDiff(held, Stored(*env)); !diff.empty()) faults.push_back(row + " confirmed as it came, wrote:\n" + diff.substr(0, 1000));
                DropChanges();
            } else {
                walkPage(row, true);
                if (LeavingAsks(node)) faults.push_back(row + ": leaving asks");
                DropChanges();
            }
        }
        if (std::string diff = DumpDiff(before, Stored(*env)); !diff.empty()) faults.push_back(at + " wrote:\n" + diff.substr(0, 2000));
    }
    for (const auto& [kind, n] : probed) std::printf("probed %s: %d\n", kind.c_str(), n);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    for (const char* kind : {"field", "combo", "box", "dialog"}) EXPECT_TRUE(probed.count(kind)) << "the walk probed a " << kind;
}

namespace {

// A page opened the first time, and the widget on it the user changes and sets back.
struct T_Fall {
    const char* name;
    std::function<void(DesktopMarks&)> open;
    std::function<QWidget*(DesktopMarks&)> widget;
};
void PrintTo(const T_Fall& f, std::ostream* os) { *os << f.name; }

// The shown widget of the first view of class V, by its id there.
template <class V> QWidget* ShownOf(DesktopMarks& t, int id) {
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
        if (auto* v = dynamic_cast<V*>(p->GetViewBasis()))
            if (T_Widget* w = v->GetWidget(id); w && w->IsShown()) return t.PeerWidget(w);
    return nullptr;
}

}  // namespace

class DesktopMarkCases : public DesktopMarks, public ::testing::WithParamInterface<T_Fall> {};

TEST_P(DesktopMarkCases, OpensUnmarkedAndAValueSetBackAsksNothingAndWritesNothing) {
    const T_Fall& f = GetParam();
    StartWithAccess();
    const std::vector<std::string> before = Stored(*env);
    ASSERT_NO_FATAL_FAILURE(f.open(*this));
    Settle();
    EXPECT_FALSE(Marked()) << "the page opens unmarked";
    EXPECT_FALSE(SaveOffered()) << "and offers no save";
    QWidget* w = f.widget(*this);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Changeable(w));
    DropChanges();
    EXPECT_EQ(Probe(w), T_Probe::Unmarked) << NameOf(w) << " changed and set back";
    EXPECT_FALSE(LeavingAsks(nullptr)) << "leaving asks nothing";
    EXPECT_EQ(DumpDiff(before, Stored(*env)), "") << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(
    , DesktopMarkCases,
    ::testing::Values(
        T_Fall{"CoaterMaker", [](DesktopMarks& t) { t.OpenNode(L"MUSTER-ELOXAL"); },
               [](DesktopMarks& t) {
                   return ShownOf<T_Pac_View_ALU_Beschichter_Bearbeiten>(t, T_Pac_View_ALU_Beschichter_Bearbeiten::ID_HERSTELLER);
               }},
        T_Fall{"SealAssignment", [](DesktopMarks& t) { t.OpenKind(86); },
               [](DesktopMarks& t) { return ShownOf<T_ALU_DichtTextView>(t, T_ALU_DichtTextView::ID_ZUORDNUNG); }},
        // VB-65 opened after the sash system FL-65, whose designation was changed and set back
        // (the two editors share their model).
        // VB-65 opened after a variant of FL-65 was confirmed in its dialog as it came.
        T_Fall{"CompoundSashAfterASashVariantConfirmed",
               [](DesktopMarks& t) {
                   ASSERT_NO_FATAL_FAILURE(t.OpenSeriesRow(83, "FL-65"));
                   ASSERT_TRUE(t.ConfirmFirstRowDialog()) << "a variant's dialog opened";
                   EXPECT_FALSE(t.MarkedNow()) << "FL-65 stays unmarked";
                   ASSERT_NO_FATAL_FAILURE(t.OpenSeriesRow(84, "VB-65"));
               },
               [](DesktopMarks& t) { return t.FirstField(); }},
        T_Fall{"CompoundSashAfterASash",
               [](DesktopMarks& t) {
                   ASSERT_NO_FATAL_FAILURE(t.OpenSeriesRow(83, "FL-65"));
                   QWidget* w = t.FirstField();
                   ASSERT_NE(w, nullptr);
                   EXPECT_EQ(t.ChangeAndSetBack(w), T_Probe::Unmarked);
                   ASSERT_NO_FATAL_FAILURE(t.OpenSeriesRow(84, "VB-65"));
               },
               [](DesktopMarks& t) { return t.FirstField(); }}),
    [](const ::testing::TestParamInfo<T_Fall>& i) { return std::string(i.param.name); });

// Ctrl+S after a question box closed saves as the tool bar's Save does and leaves the page
// unmarked: the window the box came over is active again and takes the keys.
TEST_F(DesktopMarks, CtrlSAfterAQuestionSavesAndUnmarksThePage) {
    using View = T_Pac_View_ALU_HauptProfileBearbAllgemein;
    StartWithAccess();
    OpenMainProfile(L"AT65-100");
    View* tab = nullptr;
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
        if (auto* v = dynamic_cast<View*>(p->GetViewBasis()); v && v->GetVariantenListe() && v->GetBaseWidget()->IsShown()) tab = v;
    ASSERT_NE(tab, nullptr);
    const std::vector<std::string> before = Stored(*env);
    // The removal of a variant, asked and answered yes.
    QString frage;
    ASSERT_NO_FATAL_FAILURE(RemoveVariantAnsweringYes(*tab, "AT65-100-W", frage));
    ASSERT_TRUE(Marked());
    EXPECT_EQ(QApplication::activeWindow(), desktop->Window()) << "the window is active again after the question";
    // Then the user types into a field and, still in it, presses Ctrl+S.
    auto* online = Peer<QLineEdit>(tab->GetWidget(View::ID_ONLINE));
    ASSERT_TRUE(online && !online->isReadOnly());
    online->setFocus();
    online->selectAll();
    QTest::keyClicks(online, QStringLiteral("B7"));
    QTest::keyClick(online, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_NE(DumpDiff(before, Stored(*env)).find("'B7'"), std::string::npos) << "Ctrl+S saved what was typed";
    EXPECT_FALSE(Marked()) << "the saved page is no longer marked";
    EXPECT_FALSE(SaveOffered());
}

#include "host/tests/DesktopTestSupport.h"
#include "host/tests/ShownWhole.h"
#include "module/shell/AuswahlBaumKinds.h"
#include "platform/settings/PageBindings.h"
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QRegularExpression>
#include <fstream>
#include <map>

// The walk of the program by gestures only: every kind of node of the selection tree is clicked,
// the first row of every list it shows is opened by a double click and by the Edit command, every
// tab of what opens is chosen, and everything on screen is read as the user reads it.

namespace {

// A text that is a resource key shown as itself (the language has no text for it), or a text
// whose placeholder was never filled.
bool IsRawKey(const QString& text) {
    static const QRegularExpression key(QStringLiteral("^(TST|ALU|TDI32|DLG|GRD|STD|STDMODULE|STDDRU|STDPEXUM|STDRU|SYS|MSG)_[A-Za-z0-9_./\\-]+$"));
    return key.match(text.trimmed()).hasMatch() || text.contains(QStringLiteral("@("));
}

// A bare number among the words of a choice: a code shown where its name belongs.
bool IsNumberAmongWords(const QComboBox& c, int i) {
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    if (!number.match(c.itemText(i).trimmed()).hasMatch()) return false;
    for (int j = 0; j < c.count(); ++j)
        if (j != i && !c.itemText(j).trimmed().isEmpty() && !number.match(c.itemText(j).trimmed()).hasMatch() &&
            !c.itemText(j).startsWith('<'))
            return true;
    return false;
}

QString Where(QWidget* w) {
    QString path = w->metaObject()->className();
    if (!w->objectName().isEmpty()) path += "#" + w->objectName();
    return path;
}

// What the user reads in a window part: raw keys, blank push buttons and cut captions.
void ReadScreen(QWidget* root, const QString& place, std::vector<std::string>& faults) {
    const size_t before = faults.size();
    struct Shot { QWidget* root; QString place; const std::vector<std::string>& faults; size_t before;
        ~Shot() { if ((faults.size() > before || !qEnvironmentVariableIsEmpty("PEXUM_WALK_ALL")) && !qEnvironmentVariableIsEmpty("PEXUM_WALK_SHOTS")) root->window()->grab().save(qEnvironmentVariable("PEXUM_WALK_SHOTS") + "/" + QString(place).replace(QRegularExpression("[^A-Za-z0-9]+"), "_") + ".png"); } } shot{root, place, faults, before};
    auto fault = [&](const QString& what) { faults.push_back((place + ": " + what).toStdString()); };
    auto check = [&](const QString& text, QWidget* w, const char* role) {
        if (IsRawKey(text)) fault(QStringLiteral("raw key \"%1\" as %2 of %3").arg(text, role, Where(w)));
    };
    if (root->isWindow()) check(root->windowTitle(), root, "title");
    for (const QString& c : shown::CutCaptions(root)) fault("cut " + c);
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) check(l->text(), w, "label");
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(g->title(), w, "group title");
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) {
                check(c->itemText(i), w, "combo entry");
                if (IsNumberAmongWords(*c, i)) fault(QStringLiteral("number code \"%1\" among the words of %2").arg(c->itemText(i), Where(w)));
            }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            check(b->text(), w, "button");
            if (qobject_cast<QPushButton*>(w) && b->text().trimmed().isEmpty() && b->icon().isNull())
                fault(QStringLiteral("blank push button %1 at %2,%3").arg(Where(w)).arg(w->mapTo(root, QPoint()).x()).arg(w->mapTo(root, QPoint()).y()));
        }
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) check(t->tabText(i), w, "tab");
        if (auto* v = qobject_cast<QTreeView*>(w); v && v->model()) {
            QAbstractItemModel* m = v->model();
            for (int c = 0; c < m->columnCount(); ++c)
                if (!v->isColumnHidden(c)) check(m->headerData(c, Qt::Horizontal).toString(), w, "column header");
            for (int r = 0; r < std::min(m->rowCount(), 40); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    if (!v->isColumnHidden(c)) check(m->index(r, c).data().toString(), w, "cell");
        }
    }
}

// Whether the part shows the record: a field holding its short name, or a label naming it; with
// rows, also a row of a list or tree naming it (a detail page's list of records).
bool ShowsRecord(QWidget* root, const QString& kurz, bool rows = false) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text().trimmed() == kurz) return true;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text().trimmed() == kurz) return true;
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->currentText().trimmed() == kurz) return true;
        // A row names the record by its short name, alone or before a separator ("1002 | ...").
        if (auto* v = qobject_cast<QTreeView*>(w); rows && v && v->model()) {
            // A list names it by its chosen row; a tree by its top rows or those right below them
            // (the record under its folder).
            QAbstractItemModel* m = v->model();
            const bool tree = qobject_cast<QTreeWidget*>(v) != nullptr;
            std::function<bool(const QModelIndex&, int)> names = [&](const QModelIndex& parent, int depth) {
                for (int r = 0; r < m->rowCount(parent); ++r) {
                    const QModelIndex i = m->index(r, 0, parent);
                    if (!tree && !v->selectionModel()->isRowSelected(r, parent)) continue;
                    const QString text = i.data().toString().trimmed();
                    if (text == kurz || text.startsWith(kurz + " |")) return true;
                    if (depth > 0 && names(i, depth - 1)) return true;
                }
                return false;
            };
            if (names({}, tree ? 1 : 0)) return true;
        }
    }
    return false;
}

// Whether the part shows nothing a user reads (no text, no field, no list).
bool ShowsNothing(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty()) return false;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTreeView*>(w) || qobject_cast<QTabWidget*>(w)) return false;
    }
    return true;
}

}  // namespace

// Walked once as the demo catalogue starts and once with construction safety, which shows the
// tabs and fields only it offers.
class DesktopWalk : public DesktopProgram, public ::testing::WithParamInterface<std::tuple<bool, const char*>> {
protected:
    bool Safety() const { return std::get<0>(GetParam()); }
    void SetUp() override {
        PrepareFiles();
        options.language = std::get<1>(GetParam());
        if (Safety()) {
            std::ofstream conf(options.settings.parent_path() / "system.conf");
            conf << "[module]\nkonstruktionsicherheit = true\n";
        }
        std::string error;
        ASSERT_TRUE(host.Open(options, error)) << error;
        ASSERT_EQ(T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(), Safety());
        desktop = std::make_unique<T_Desktop>(host);
    }
    // The shown lists of the right-hand side, with their headless lists.
    std::vector<std::pair<T_ListView*, QTreeView*>> ShownLists() {
        std::vector<std::pair<T_ListView*, QTreeView*>> out;
        ForEachWidget(*TGetMainWindow().Find<T_ScrollablePanel>(100), [&](T_Widget& w) {
            auto* list = dynamic_cast<T_ListView*>(&w);
            if (!list) return;
            auto* q = Peer<QTreeView>(list);
            if (q && q->isVisible()) out.emplace_back(list, q);
        });
        return out;
    }
    // Runs a gesture; a modal window it opens is given to inspect, then cancelled.
    bool WithModal(const std::function<void()>& gesture, const std::function<void(QWidget*)>& inspect) {
        bool seen = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || seen) return;
            seen = true;
            Settle();
            inspect(m);
            if (QApplication::activeModalWidget() == m) QTest::keyClick(m, Qt::Key_Escape);
            // A question after the escape (leave without saving?) is answered no.
            QTimer::singleShot(200, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
            });
        });
        timer.start(30);
        gesture();
        Settle();
        timer.stop();
        return seen;
    }
    // The node kinds whose page is one record's (coater, manufacturer, profile group, series).
    static const std::set<int>& RecordKinds() {
        static const std::set<int> kinds = {1, 7, 10, 61};
        return kinds;
    }
    // The node kinds that show a list of records.
    static const std::set<int>& ListKinds() {
        static const std::set<int> kinds = {3,  4,  5,  13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                            34, 36, 37, 39, 40, 43, 44, 45, 46, 47, 48, 49, 50, 56, 57, 58, 64, 68, 69, 71, 72,
                                            73, 74, 75, 76, 77, 78, 79, 80, 82, 83, 84, 85, 87, 88, 90, 91, 92, 93, 94, 95, 96};
        return kinds;
    }
    // The node kinds whose list is one of choices: a row is ticked, not opened.
    static const std::set<int>& ChoiceKinds() {
        static const std::set<int> kinds = {64, 68};
        return kinds;
    }
    void ChooseEveryTab(QWidget* root, const QString& place, std::vector<std::string>& faults) {
        for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible() || tabs == LeftTabs()) continue;
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                Settle();
                ReadScreen(root, place + " tab \"" + bar->tabText(i) + "\"", faults);
            }
        }
    }
};

TEST_P(DesktopWalk, EveryNodeListAndEditorOpensByGesturesAndShowsItsRecord) {
    ALU_TakeBindingFaults();  // an earlier test's
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    T_TreeView* tree = SelectionTree();
    ASSERT_NE(tree, nullptr);
    auto* qtTree = Peer<QTreeWidget>(tree);
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree));
    ASSERT_TRUE(qtTree && treePeer);
    // The user opens every folder; the first node of each kind is the one walked.
    const std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    // Every kind the tree knows is on the demo catalogue's tree: the folders, the records' nodes
    // and the two roots.
    std::set<int> known = {0, 6};
    known.insert(RecordKinds().begin(), RecordKinds().end());
    for (auto b : {ALU_Auswahlbaum::Belegung::Beschichter, ALU_Auswahlbaum::Belegung::Hersteller,
                   ALU_Auswahlbaum::Belegung::Profilgruppe, ALU_Auswahlbaum::Belegung::Serie})
        for (const auto& k : ALU_Auswahlbaum::Ordner(b)) known.insert(k.kennung);
    for (int kind : known) EXPECT_TRUE(kinds.count(kind)) << "no node of kind " << kind;
    std::vector<std::string> faults;
    for (const auto& [kind, node] : kinds) {
        const QString place = QStringLiteral("kind %1 \"%2\"").arg(kind).arg(ToQt(node->GetText()));
        BackToFolders();
        ClickNode(node);
        if (tree->GetSelected() != node) faults.push_back((place + ": not selected by a click").toStdString());
        ReadScreen(Right(), place, faults);
        // A record's own node shows its page with the record.
        if (RecordKinds().count(kind) && !ShowsRecord(Right(), ToQt(node->GetText())))
            faults.push_back((place + ": its page does not show it").toStdString());
        auto lists = ShownLists();
        if (ListKinds().count(kind) && lists.empty()) faults.push_back((place + ": shows no list").toStdString());
        for (const auto& entry : lists) {
            T_ListView* list = entry.first;
            QTreeView* q = entry.second;
            if (list->GetRowCount() == 0) {
                faults.push_back((place + QStringLiteral(": list %1 is empty").arg(list->GetId())).toStdString());
                continue;
            }
            const QString kurz = ToQt(list->GetRow(0).GetColumnText(0));
            // What else the row says of the record (its designation), which an editor may show instead.
            const QString bez = list->GetRow(0).texts.size() > 1 ? ToQt(list->GetRow(0).GetColumnText(1)) : QString();
            auto shows = [&](QWidget* root, bool rows = false) {
                return ShowsRecord(root, kurz, rows) || (!bez.trimmed().isEmpty() && ShowsRecord(root, bez, rows));
            };
            // A list of choices (the permitted profiles of a series) opens nothing.
            if (ChoiceKinds().count(kind)) continue;
            for (const char* how : {"double click", "Edit"}) {
                // The Edit command is the list page's, not that of a list on a record's page.
                if (std::string(how) == "Edit" && !ListKinds().count(kind)) continue;
                const QString at = place + " row \"" + kurz + "\" by " + how;
                const int left = LeftTabs()->currentIndex();
                QRect cell = q->visualRect(q->model()->index(0, 0));
                QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, cell.center());
                Settle();
                auto gesture = [&] {
                    if (std::string(how) == "Edit") {
                        QAction* edit = Action(1202);
                        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
                        if (!edit || !edit->isEnabled()) {
                            faults.push_back((at + ": the Edit command is disabled").toStdString());
                            return;
                        }
                        edit->trigger();
                    } else {
                        QTest::mouseDClick(q->viewport(), Qt::LeftButton, {}, cell.center());
                    }
                    Settle();
                };
                bool modal = WithModal(gesture, [&](QWidget* m) {
                    if (!shows(m)) {
                        faults.push_back((at + ": its dialog does not show it").toStdString());
                        if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_SHOTS")) m->grab().save(qEnvironmentVariable("PEXUM_WALK_SHOTS") + "/record.png");
                    }
                    ReadScreen(m, at + " dialog", faults);
                    ChooseEveryTab(m, at + " dialog", faults);
                });
                bool shown = modal;
                // An editor beside the details shows the record itself; only where the right-hand
                // side stays blank may the details alone show it.
                bool blank = false;
                if (!modal) {
                    if (LeftTabs()->currentIndex() == left && !shows(Right()))
                        faults.push_back((at + ": opens nothing").toStdString());
                    shown = shows(Right());
                    blank = ShowsNothing(Right());
                    ReadScreen(Right(), at + " editor", faults);
                    ChooseEveryTab(Right(), at + " editor", faults);
                }
                // The navigation's details of the record: a detail page beside its editor, which
                // may be where the record shows first (a glazing table's tree).
                bool details = false;
                for (int t = 1; t < LeftTabs()->count(); ++t) {
                    if (!LeftTabs()->isTabVisible(t) || !LeftTabs()->isTabEnabled(t)) continue;
                    QTest::mouseClick(LeftTabs()->tabBar(), Qt::LeftButton, {}, LeftTabs()->tabBar()->tabRect(t).center());
                    Settle();
                    details = true;
                    if (shows(LeftTabs()->widget(t), true)) shown = shown || blank;
                    else faults.push_back((at + ": its details do not show it").toStdString());
                    ReadScreen(LeftTabs()->widget(t), at + " details", faults);
                }
                if (!modal && !shown && !(LeftTabs()->currentIndex() == left && !details))
                    faults.push_back((at + ": its editor does not show it").toStdString());
                BackToFolders();
                ClickNode(node);
            }
            break;
        }
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    // Every editor that opened takes what the imports let in, no more and no less.
    const auto bindings = ALU_TakeBindingFaults();
    EXPECT_TRUE(bindings.empty()) << ALU_DescribeBindingFaults(bindings);
}

INSTANTIATE_TEST_SUITE_P(ConstructionSafety, DesktopWalk, ::testing::Combine(::testing::Bool(), ::testing::Values("de", "en")),
                         [](const ::testing::TestParamInfo<std::tuple<bool, const char*>>& i) {
                             return std::string(std::get<0>(i.param) ? "WithConstructionSafety_" : "AsItStarts_") + std::get<1>(i.param);
                         });

// ---- the selection tree opened whole

namespace {
// The user opens every folder of the selection tree; what it shows, one line a node (depth and
// text), and each record folder's node with the texts of its children.
struct T_ShownTree {
    std::vector<std::string> lines;
    std::vector<std::pair<T_TreeItem*, std::vector<T_LStringW>>> folders;
};

T_ShownTree OpenWholeTree(QTreeWidget& tree, T_TreePeer& peer) {
    for (bool opened = true; opened;) {
        opened = false;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if ((*it)->childIndicatorPolicy() != QTreeWidgetItem::DontShowIndicator && !(*it)->isExpanded()) {
                tree.expandItem(*it);
                opened = true;
            }
        Settle();
    }
    T_ShownTree shown;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        QTreeWidgetItem* q = *it;
        int depth = 0;
        for (QTreeWidgetItem* p = q->parent(); p; p = p->parent()) ++depth;
        shown.lines.push_back(std::to_string(depth) + " " + q->text(0).toStdString());
        T_TreeItem* item = peer.ItemOf(q);
        auto* data = item ? dynamic_cast<ALU_ExpListItemData*>(item->GetData()) : nullptr;
        if (!data || (data->GetKennung() != 6 && data->GetKennung() != 9 && data->GetKennung() != 60)) continue;
        std::vector<T_LStringW> texts;
        for (int i = 0; i < q->childCount(); ++i) texts.push_back(FromQt(q->child(i)->text(0)));
        shown.folders.emplace_back(item, texts);
    }
    return shown;
}

// The short names a record folder must show, as stored: by their characters, then by key.
std::vector<T_LStringW> StoredChildren(IWorkSpace& ws, const ALU_ExpListItemData& folder) {
    const std::string hersteller = "(SELECT ID FROM ALU_HERSTELLER WHERE KURZBEZ = ? ORDER BY ID LIMIT 1)";
    std::string sql;
    std::vector<T_Value> params;
    if (folder.GetKennung() == 6) {
        sql = "SELECT KURZBEZ FROM ALU_HERSTELLER ORDER BY CAST(KURZBEZ AS BLOB), ID";
    } else if (folder.GetKennung() == 9) {
        sql = "SELECT KURZBEZ FROM ALU_PROFILGRUPPEN WHERE HERSTELLER_ID = " + hersteller + " ORDER BY CAST(KURZBEZ AS BLOB), ID";
        params = {folder.GetHersteller()};
    } else {
        sql = "SELECT KURZBEZ FROM ALU_SERIENALLG WHERE PROFILGRUPPE_ID = (SELECT ID FROM ALU_PROFILGRUPPEN WHERE HERSTELLER_ID = " +
              hersteller + " AND KURZBEZ = ? ORDER BY ID LIMIT 1) ORDER BY CAST(KURZBEZ AS BLOB), ID";
        params = {folder.GetHersteller(), folder.GetProfilgruppe()};
    }
    std::vector<T_Row> rows;
    T_Error err;
    EXPECT_TRUE(ws.Query(sql, params, rows, err)) << sql;
    std::vector<T_LStringW> out;
    for (const T_Row& r : rows)
        if (const auto* t = std::get_if<T_LStringW>(&r[0])) out.push_back(*t);
    return out;
}
}  // namespace

// With every folder opened, the tree shows each level's records in the order of their short
// names as stored (then keys): names beyond ASCII between plain ones, a name and its longer
// forms, two alike; closed and opened again it shows the same tree, node for node.
TEST_F(DesktopProgram, TheWholeSelectionTreeShowsEveryLevelByShortNameAsStored) {
    IWorkSpace& ws = env->WorkSpace();
    T_Error err;
    std::vector<T_Row> first;
    ASSERT_TRUE(ws.Query("SELECT ID, HERSTELLER_ID FROM ALU_PROFILGRUPPEN ORDER BY ID LIMIT 1", {}, first, err));
    ASSERT_EQ(first.size(), 1u);
    const int64_t gruppe = std::get<int64_t>(first[0][0]), hersteller = std::get<int64_t>(first[0][1]);
    int64_t id = 5000000;
    for (const wchar_t* name : {L"S\u00fcd", L"Sud", L"S", L"S1", L"DOPPELT", L"DOPPELT", L"\u00c4RA", L"ZZ", L"aa", L"\U0001F600"})
        ASSERT_TRUE(ws.Execute("INSERT INTO ALU_SERIENALLG (ID, PROFILGRUPPE_ID, KURZBEZ) VALUES (?1, ?2, ?3)",
                               {++id, gruppe, T_LStringW(name)}, err))
            << ErrorText(err).ToUtf8();
    for (const wchar_t* name : {L"\u00d6L", L"AA", L"A"})
        ASSERT_TRUE(ws.Execute("INSERT INTO ALU_PROFILGRUPPEN (ID, HERSTELLER_ID, KURZBEZ) VALUES (?1, ?2, ?3)",
                               {++id, hersteller, T_LStringW(name)}, err))
            << ErrorText(err).ToUtf8();
    ASSERT_TRUE(desktop->Start());
    Settle();

    auto open = [&] {
        T_TreeView* tree = SelectionTree();
        auto* qtTree = tree ? Peer<QTreeWidget>(tree) : nullptr;
        auto* peer = tree ? dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree)) : nullptr;
        if (!qtTree || !peer) {
            ADD_FAILURE() << "no selection tree";
            return T_ShownTree();
        }
        return OpenWholeTree(*qtTree, *peer);
    };
    const T_ShownTree vorher = open();
    ASSERT_FALSE(vorher.folders.empty());
    size_t series = 0;
    for (const auto& [folder, texts] : vorher.folders) {
        const auto& data = *dynamic_cast<ALU_ExpListItemData*>(folder->GetData());
        EXPECT_EQ(texts, StoredChildren(ws, data)) << data.GetKennung() << " " << data.GetHersteller().ToUtf8() << " "
                                                    << data.GetProfilgruppe().ToUtf8();
        if (data.GetKennung() == 60) series += texts.size();
    }
    EXPECT_GE(series, 10u);

    // Closed and opened again, the tree shows the same, node for node.
    QTreeWidget* qtTree = Peer<QTreeWidget>(SelectionTree());
    ASSERT_NE(qtTree, nullptr);
    for (int i = 0; i < qtTree->topLevelItemCount(); ++i) qtTree->collapseItem(qtTree->topLevelItem(i));
    Settle();
    EXPECT_EQ(open().lines, vorher.lines);
}

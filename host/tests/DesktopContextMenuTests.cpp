// The context menus of the lists as the user reaches them: every node of the selection tree, every
// tab of its page, the editor its first row opens, the dialogs that a row's double click opens and
// those that a row of such a dialog opens, and the dialogs the command buttons that change nothing
// open (with theirs); each list is right-clicked on a row and on its empty
// space and its menu read as Qt shows it.
#include "host/tests/DesktopTestSupport.h"
#include "platform/widgets/Grid.h"
#include <QTableWidget>
#include <QContextMenuEvent>
#include <QPointer>
#include <QRegularExpression>
#include <fstream>
#include <optional>
#include <map>

namespace {

// The entries of a menu: command ids, separators as 0.
using Menu = std::vector<int>;

std::string Describe(const std::optional<Menu>& menu) {
    if (!menu) return "none";
    const Menu& m = *menu;
    std::string s = "{";
    for (size_t i = 0; i < m.size(); ++i) s += (i ? ", " : "") + std::to_string(m[i]);
    return s + "}";
}

// The component whose view holds the widget (the nearest base widget of a live view above it),
// by its agent's class name.
std::string OwnerOf(const T_Widget* w) {
    for (const T_Widget* a = w; a; a = a->GetParent()) {
        const T_Pac_Basis* owner = nullptr;
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (p->GetViewBasis() && p->GetViewBasis()->GetBaseWidget() == a) owner = p;
        if (owner) return owner->ClassName().ToUtf8();
    }
    return "?";
}

// A list by its component and id.
std::string KeyOf(const T_ListView* list) { return OwnerOf(list) + "#" + std::to_string(list->GetId()); }

// A point of the list's viewport below its last row, null when the rows fill it.
std::optional<QPoint> EmptySpace(QTreeView* list) {
    QAbstractItemModel* m = list->model();
    const int rows = m->rowCount();
    const int below = rows > 0 ? list->visualRect(m->index(rows - 1, 0)).bottom() + 2 : 2;
    if (below + 4 >= list->viewport()->height()) return std::nullopt;
    return QPoint(std::min(20, list->viewport()->width() / 2), (below + list->viewport()->height()) / 2);
}

// The menu of each list the walk reaches, by its component and list id: its commands in their
// order, 0 a separator; an empty menu: the list opens none. A right-click on a row and on the
// list's empty space open the same menu.
const std::map<std::string, Menu>& Expected() {
    static const Menu listPage{1200, 1202, 1201, 1212, 0, 50450}, masterData{1200, 1202, 1201, 0, 50450},
        explorer{1200, 1201, 1212}, permission{4712, 4713}, addOns{1206, 1202, 1207, 0, 4712, 4713},
        stile{52603, 1206, 1202, 1207, 0, 4712, 4713}, variants{1206, 1202, 1207, 1288, 1203, 1204},
        hardware{1213, 1207, 1210, 4712, 4713}, profiles{1200, 1202, 1201, 1212, 0, 1209, 1240, 1241, 1247, 1388, 0, 1235, 1939, 1940, 0, 1299, 0, 50450},
        glazing{1200, 1202, 1201, 1247, 0, 50450}, rowTab{1202, 1209}, formulas{1202}, inserts{1944, 1945, 1946},
        frames{1951, 1952, 1943}, edgeRows{1947, 1941, 1942, 1948, 1949, 1950}, none{};
    static const std::map<std::string, Menu> menus = {
        // The list pages on the right.
        {"T_Pac_ALU_ListeAusfGruppe#5", listPage},
        {"T_Pac_ALU_ListeAusfPalette#5", {1200, 1202, 1201, 0, 1247, 0, 50450}},
        {"T_Pac_ALU_ListeAusfTab2f#5", {1200, 1202, 1201, 1212, 1345, 0, 50450}},
        {"T_Pac_ALU_ListeAusfTabSonst#5", listPage},
        {"T_Pac_ALU_ListeAusfpal_Besch#5", listPage},
        {"T_Pac_ALU_ListeBearbeitungsMakro#5", listPage},
        {"T_Pac_ALU_ListeBearbeitungsSystem#5", listPage},
        {"T_Pac_ALU_ListeBedingungAttribut#5", masterData},
        {"T_Pac_ALU_ListeKomponentenPreisgruppe#5", {1202, 0, 50450}},
        {"T_Pac_ALU_ListeLiefervarianten#5", masterData},
        {"T_Pac_ALU_ListePreisgr_Besch#5", listPage},
        {"T_Pac_ALU_ListePreisgruppe#5", listPage},
        {"T_Pac_ALU_ListeProfilDaemmzone#5", masterData},
        {"T_Pac_ALU_ListeProfilGewichtsKlasse#5", masterData},
        {"T_Pac_ALU_ListeRabattgruppe#5", listPage},
        {"T_Pac_ALU_ListeRabgrupBeschichter#5", listPage},
        {"T_Pac_ALU_ListeSprossenvar#5", {1200, 1202, 1201, 1212, 1247, 0, 50450}},
        {"T_Pac_ALU_ListeStangenlaenge#5", masterData},
        {"T_Pac_ALU_ListeUfBtBDiagramm#5", listPage},
        {"T_Pac_ALU_ListeUfProfilkombination#5", listPage},
        {"T_Pac_ALU_ListeVerbinderSets#5", listPage},
        {"T_Pac_ALU_ListeVerbinderkennzeichen#5", listPage},
        {"T_Pac_ALU_ListeVglastabelle#5", glazing},
        {"T_Pac_ALU_ListeVglasvar#5", glazing},
        {"T_Pac_ALU_ListeFalzkennzeichen#5", listPage},
        {"T_Pac_ALU_ListeSerieBlendr#5", {1200, 1202, 1201, 1212, 1209, 1299, 1247, 0, 50450}},
        {"T_Pac_ALU_ListeSerieFluegelr#5", {1200, 1202, 1201, 1212, 1209, 1247, 0, 50450}},
        {"T_Pac_ALU_ListeSysteme#5", {1200, 1202, 1201, 1212, 1209, 1247, 0, 50450}},
        {"T_Pac_ALU_ListeVerweistab#3", {1202, 1242, 1243, 0, 50450}},
        {"T_Pac_ALU_ListeProfile#5", profiles},
        {"T_Pac_ALU_ListeZusatzProfile#4", {1370, 1371, 1202, 1201, 1212, 0, 1240, 1241, 1209, 1247, 0, 1235, 1939, 1940, 0, 1299, 0, 50450}},
        {"T_Pac_ALU_ListeEckVbHauptprofil#2", {1202}},
        {"T_Pac_ALU_ListeEckVbGlasleistenDichtungen#1", {1202}},
        {"T_Pac_ALU_ListeEckVbGlasleistenDichtungen#5", {1210}},
        {"T_Pac_ALU_Hersteller_bearbeiten#17", {1206, 1210, 1207}},
        {"T_Pac_ALU_VorbelegungStatik#11", {1206, 1202, 1207, 0, 50450}},
        {"T_Pac_ALU_VorbelegungStatik#22", {1363, 1364, 0, 50450}},
        // A series' permitted profiles.
        {"T_Pac_ALU_SerZulHauptProfilAufdop#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilEinleger#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilFluegel#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilKaempfer#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilKonter#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilKoppel#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilRahmen#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilSonstiges#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilSprossen#7", permission},
        {"T_Pac_ALU_SerZulHauptProfilVerbund#7", permission},
        {"T_Pac_ALU_SerZulZusatzprofile#7", permission},
        // The explorer lists beside the editors.
        {"T_Pac_ALU_ProfileDetail#2", {1200, 1202, 1201, 1212}},
        {"T_Pac_ALU_BlendrahmenSysDetail#2", explorer},
        {"T_Pac_ALU_FlgrahmenSysDetail#2", explorer},
        {"T_Pac_ALU_VbFlgrahmenSysDetail#2", explorer},
        {"T_Pac_ALU_FibrahmenSysDetail#2", explorer},
        {"T_Pac_ALU_FalzkzDetail#2", explorer},
        {"T_Pac_ALU_SerVerweisTabelleDetail#2", none},
        {"T_Pac_ALU_FensterKoppDetail#2", explorer},
        {"T_Pac_ALU_SprossvarDetail#2", explorer},
        {"T_Pac_ALU_DichtSysDetail#2", explorer},
        // The profile editor's tabs.
        {"T_Pac_ALU_HauptProfileBearbAllgemein#14", {1298, 1206, 1202, 1207, 1288, 1203, 1204}},
        {"T_Pac_ALU_ProfilbaugruppeBearb#8", formulas},
        {"T_Pac_ALU_ProfileBearbeitenFormelnHp#1", formulas},
        {"T_Pac_ALU_ProfileBearbeitenFormelnGlas#1", formulas},
        {"T_Pac_ALU_ProfileBearbeitenFormelnDicht#1", formulas},
        {"T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen#1", rowTab},
        {"T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen#1", rowTab},
        {"T_Pac_ALU_ProfileBearbeitenZeiten#1", {1206, 1202, 1207}},
        {"T_Pac_ALU_ProfileBearbeitenZusatzprofile#1", addOns},
        {"T_Pac_ALU_ProfileBearbeitenMasse#15", none},
        {"T_Pac_ALU_ProfileBearbeitenMasseHP#24", none},
        {"T_Pac_ALU_ProfileBearbMasseRoll#15", none},
        {"T_Pac_ALU_ProfileBearbeitenVerwendung#1", none},
        {"T_Pac_ALU_ProfileBearbeitenVerwendung#2", none},
        // The system editors' tabs.
        {"T_Pac_ALU_SerBlendrSysBearbeiten#14", variants},
        {"T_Pac_ALU_SerFlgSysBearbeiten#14", variants},
        {"T_Pac_ALU_SerVbFlgSysBearbeiten#14", variants},
        {"T_Pac_ALU_SerFibSysBearbeiten#14", variants},
        {"T_Pac_ALU_BlendrSysZulFlgsys#2", permission},
        {"T_Pac_ALU_BlendrSysZusatzProf#6", addOns},
        {"T_Pac_ALU_FlgSysZusatzProf#6", addOns},
        {"T_Pac_ALU_FibSysZusatzProf#6", addOns},
        {"T_Pac_ALU_FenKoppZusatzProf#6", addOns},
        {"T_Pac_ALU_FlgSysStulp#6", stile},
        {"T_Pac_ALU_VbFlgSysStulp#6", stile},
        {"T_Pac_ALU_FlgSysZulBeschlag#1", hardware},
        {"T_Pac_ALU_VbFlgSysZulBeschlag#1", hardware},
        {"T_Pac_ALU_FibSysZulBeschlag#1", {1213, 1207, 4712, 4713}},
        {"T_Pac_ALU_FensterKoppTabelle#5", {1210}},
        {"T_Pac_ALU_FensterKoppTabelle#9", {1218}},
        {"T_Pac_ALU_DichtSysRahmen#3", formulas},
        {"T_Pac_ALU_DichtSysFluegel#3", formulas},
        {"T_Pac_ALU_DichtSysGlas#3", formulas},
        {"T_Pac_ALU_FalzkzRahmen#13", formulas},
        {"T_Pac_ALU_FalzkzFluegel#14", formulas},
        {"T_Pac_ALU_FalzkzFluegel#23", {1280, 1279, 1278}},
        // The dialogs the rows open.
        {"T_Pac_ALU_Bestelltabelle#6", {1206, 1210, 1207, 1203, 1204}},
        {"T_Pac_ALU_BedingungAttribut#14", {1200, 1202, 1201}},
        {"T_Pac_ALU_BearbeitungsSystem_Bearbeiten#20", {7140, 7143, 7141, 7142, 7144, 7145}},
        {"T_Pac_ALU_Ausfpalette_Beschichter#10", {1200, 1202, 1288, 1201, 1213, 1214}},
        {"T_Pac_ALU_Preisgruppe_Beschichter#5", {1357, 1358, 1202, 1201}},
        {"T_Pac_ALU_UfProfilkombination_Rahmen_Fib#16", {1916, 1917, 1901}},
        {"T_Pac_ALU_UfProfilkombination_Rahmen_Fib#22", {1922, 1923, 1924, 1903}},
        {"T_Pac_ALU_VerbinderSet#10", {1200, 1202, 1201}},
        {"T_Pac_ALU_VerbinderSet#16", {1363, 1210, 1364}},
        {"T_Pac_ALU_Verbinderkz#14", {1298, 1200, 1202, 1201, 1288, 1203, 1204}},
        {"T_Pac_ALU_Baugruppe_ProfilBearb#9", {1200, 1202, 1201}},
        {"T_Pac_ALU_DialogProfAusfGrBearbeiten#21", {1200, 1202, 4712, 4713, 1201}},
        {"T_Pac_ALU_Profilvariante#24", {1200, 1202, 1201}},
        {"T_Pac_ALU_Profilvariante#48", {1363, 1210, 1364}},
        {"T_Pac_ALU_SerBlendrSysVariante#12", inserts},
        {"T_Pac_ALU_SerBlendrSysVariante#17", frames},
        {"T_Pac_ALU_SerFluegelSysVariante#12", inserts},
        {"T_Pac_ALU_SerFluegelSysVariante#17", frames},
        {"T_Pac_ALU_SerVbFluegelSysVariante#12", inserts},
        {"T_Pac_ALU_SerVbFluegelSysVariante#17", frames},
        {"T_Pac_ALU_SerFibSysVariante#14", frames},
        {"T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll#59", {1200, 1202, 1201}},
        {"T_Pac_ALU_FlgsysStulpmasse#3", {1202}},
        {"T_Pac_ALU_VbFlgsysStulpmasse#11", {1202}},
        // The dialogs the dialogs' rows open.
        {"T_Pac_ALU_AusfVarianten_Beschichter#34", {1200, 1202, 1201}},
        {"T_Pac_ALU_BearbeitungsFilterEdit#9", {7150, 7152, 7151, 7153, 7154}},
        {"T_Pac_ALU_VerbindKz_Bedingung#24", {1200, 1202, 1201, 1288, 1203, 1204}},
        {"T_Pac_ALU_BlendrSysLageRahmen#7", edgeRows},
        {"T_Pac_ALU_FluegelSysLageRahmen#7", edgeRows},
        {"T_Pac_ALU_VbFluegelSysLageRahmen#7", edgeRows},
        {"T_Pac_ALU_FluegelSysLageEinleger#7", edgeRows},
        {"T_Pac_ALU_VbFluegelSysLageEinleger#7", edgeRows},
        {"T_Pac_ALU_FibSysLageEinleger#7", edgeRows},
        // The dialogs the command buttons open: a choice of members (the available and the
        // chosen side by side) offers no menu.
        {"T_Pac_ChooseMemberList#1", none},
        {"T_Pac_ChooseMemberList#2", none},
    };
    return menus;
}

struct Shown {
    std::string place;  // where the walk found it first
    bool rows = false;  // the list had a row to click
    std::optional<Menu> onRow;
    bool space = false;  // the list had empty space to click
    std::optional<Menu> onEmpty;
    std::vector<QString> texts;  // the entries' texts of both menus
};

// A text the user should never read in a menu: a text key (capitals, digits and underscores) or
// one with a placeholder left in it.
bool IstRoherText(const QString& text) {
    static const QRegularExpression key(QStringLiteral("^[A-Z][A-Z0-9]*(_[A-Z0-9]+)+$"));
    return key.match(text.trimmed()).hasMatch() || text.contains(QStringLiteral("@("));
}

}  // namespace

class DesktopContextMenus : public DesktopProgram {
protected:
    void SetUp() override { OpenIn("de"); }
    // The lists shown inside a Qt widget, with their headless lists, in the order of the tree.
    std::vector<std::pair<T_ListView*, QTreeView*>> ListsIn(QWidget* in) {
        std::vector<std::pair<T_ListView*, QTreeView*>> out;
        auto look = [&](T_Widget& w) {
            auto* list = dynamic_cast<T_ListView*>(&w);
            if (!list) return;
            auto* q = Peer<QTreeView>(list);
            if (q && q->isVisible() && (q == in || in->isAncestorOf(q))) out.emplace_back(list, q);
        };
        ForEachWidget(TGetMainWindow(), look);
        if (T_DialogWindow* d = T_Pac_Basis::RunningDialog()) ForEachWidget(*d, look);
        return out;
    }
    // The trees and grids shown inside a Qt widget, but for the selection tree (its nodes' menus
    // are read node by node).
    std::vector<std::pair<T_Widget*, QAbstractItemView*>> TreesAndGridsIn(QWidget* in) {
        std::vector<std::pair<T_Widget*, QAbstractItemView*>> out;
        const T_TreeView* navigation = SelectionTree();
        auto look = [&](T_Widget& w) {
            QAbstractItemView* q = nullptr;
            if (auto* tree = dynamic_cast<T_TreeView*>(&w); tree && tree != navigation) q = Peer<QTreeWidget>(tree);
            else if (auto* grid = dynamic_cast<T_GridWidget*>(&w)) q = Peer<QTableWidget>(grid);
            if (q && q->isVisible() && (q == in || in->isAncestorOf(q))) out.emplace_back(&w, q);
        };
        ForEachWidget(TGetMainWindow(), look);
        if (T_DialogWindow* d = T_Pac_Basis::RunningDialog()) ForEachWidget(*d, look);
        return out;
    }
    // Right-clicks every tree and grid shown in the widget not read before, on its current item
    // (a click on another node of a tree chooses it) or else its first; their menus are read for
    // their texts.
    void ReadTreesAndGrids(QWidget* in, const QString& place) {
        for (auto [w, q] : TreesAndGridsIn(in)) {
            const std::string key = OwnerOf(w) + "#" + std::to_string(w->GetId()) + (dynamic_cast<T_GridWidget*>(w) ? " grid" : " tree");
            if (others.count(key) || q->model()->rowCount() == 0) continue;
            Shown s;
            s.place = place.toStdString();
            s.rows = true;
            const QModelIndex at = q->currentIndex().isValid() ? q->currentIndex() : q->model()->index(0, 0);
            q->scrollTo(at);
            s.onRow = RightClickMenuAt(q, q->visualRect(at).center(), &s.texts);
            others.emplace(key, s);
        }
    }
    // The menu of a node of the selection tree, the node chosen.
    void ReadNodeMenu(T_TreeItem* node, const QString& place) {
        T_TreeView* tree = SelectionTree();
        auto* q = Peer<QTreeWidget>(tree);
        auto* peer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree));
        QTreeWidgetItem* item = peer ? peer->QtItemOf(node) : nullptr;
        if (!q || !item) return;
        q->scrollToItem(item);
        const QRect r = q->visualItemRect(item);
        Shown s;
        s.place = place.toStdString();
        s.rows = true;
        s.onRow = RightClickMenuAt(q, QPoint(std::clamp(r.left() + std::min(r.width() / 2, 40), 1, q->viewport()->width() - 2), r.center().y()), &s.texts);
        others.emplace("selection tree " + s.place, s);
    }
    // Right-clicks every list shown in the widget not read before; for each level of dialogs
    // asked, the user then double-clicks its first row, and a dialog that opens has its lists
    // read too. Its trees and grids are read as well.
    void ReadLists(QWidget* in, const QString& place, int dialogs) {
        ReadTreesAndGrids(in, place);
        for (auto [list, view] : ListsIn(in)) {
            QPointer<QTreeView> q(view);
            const std::string key = KeyOf(list);
            if (!found.count(key)) {
                Shown s;
                s.place = place.toStdString();
                // An empty space first: the click on a row selects it.
                if (auto at = EmptySpace(q)) {
                    q->clearSelection();
                    s.space = true;
                    s.onEmpty = RightClickMenuAt(q, *at, &s.texts);
                }
                if (q->model()->rowCount() > 0) {
                    s.rows = true;
                    s.onRow = RightClickMenuAt(q, q->visualRect(q->model()->index(0, 0)).center(), &s.texts);
                }
                found.emplace(key, s);
            }
            if (dialogs <= 0 || q->model()->rowCount() == 0 || !opened.insert(key).second) continue;
            ReadDialogOf(q, place, dialogs - 1);
            // A row that opened its editor in place: what was shown is gone.
            if (!q || !q->isVisible()) return;
        }
        if (dialogs > 0) ReadDialogsOfButtons(in, place, dialogs - 1);
    }
    // The user presses each command button shown in the widget that changes nothing by its
    // nature, once per button of a component; a dialog it opens has its lists read (and those its
    // lists and buttons open, as many levels as asked), then is left.
    void ReadDialogsOfButtons(QWidget* in, const QString& place, int dialogs) {
        QPointer<QWidget> within(in);
        std::vector<std::pair<QPointer<QPushButton>, std::string>> buttons;
        for (const PressableButton& p : ButtonsThatChangeNothing(in))
            if (!p.chooser) buttons.emplace_back(p.button, OwnerOf(p.model) + "#" + std::to_string(p.model->GetId()));
        for (const auto& entry : buttons) {
            QPointer<QPushButton> b = entry.first;
            if (!within || !within->isVisible()) return;
            if (!b || !b->isVisible() || !b->isEnabled() || !pressed.insert(entry.second).second) continue;
            const QString at = place + " button \"" + b->text() + "\"";
            // A button that opens a menu: it is closed.
            QTimer popup;
            QObject::connect(&popup, &QTimer::timeout, [] {
                if (QWidget* p = QApplication::activePopupWidget()) p->close();
            });
            popup.start(30);
            const bool d = WithModal([b] { if (b) QTest::mouseClick(b, Qt::LeftButton); },
                      [&](QWidget* m) { ReadEveryTab(m, at + " dialog \"" + m->windowTitle() + "\"", dialogs); });
            if (qEnvironmentVariableIsSet("PEXUM_WALK_NOTES")) std::fprintf(stderr, "PRESSED %s %s %d\n", entry.second.c_str(), at.toUtf8().constData(), d);
        }
    }
    // Reads the lists of in and of every tab shown in it, in turn.
    void ReadEveryTab(QWidget* in, const QString& place, int dialogs) {
        ReadLists(in, place, dialogs);
        std::set<QTabWidget*> done;
        for (bool more = true; more;) {
            more = false;
            for (QTabWidget* tabs : in->findChildren<QTabWidget*>()) {
                if (!tabs->isVisible() || tabs == LeftTabs() || done.count(tabs)) continue;
                done.insert(tabs);
                more = true;
                QPointer<QTabWidget> shown(tabs);
                QTabBar* bar = tabs->tabBar();
                for (int i = 0; shown && i < bar->count(); ++i) {
                    if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) continue;
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    Settle();
                    ReadLists(in, place + " tab \"" + bar->tabText(i) + "\"", dialogs);
                    // A row that opened another page: its tabs are others.
                    if (!shown || !shown->isVisible()) break;
                }
                break;
            }
        }
    }
    // Runs a gesture. The first modal window it opens is given to inspect (a message box is
    // answered no), then left with escape; whatever modal comes after it is left too. The dialog
    // the gesture was made in stays. True when a dialog opened.
    bool WithModal(const std::function<void()>& gesture, const std::function<void(QWidget*)>& inspect) {
        QWidget* const within = QApplication::activeModalWidget();
        QWidget* first = nullptr;
        bool dialog = false;
        bool inspecting = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == within || inspecting) return;
            if (!first) {
                first = m;
                inspecting = true;
                Settle();
                if (!qobject_cast<QMessageBox*>(m)) {
                    dialog = true;
                    inspect(m);
                }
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
    // The user double-clicks the list's first row.
    static void DoubleClickFirst(QTreeView* q) {
        const QRect cell = q->visualRect(q->model()->index(0, 0));
        QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(q->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
    }
    // The user double-clicks the list's first row; a dialog it opens has its lists read (and
    // those its lists open, as many levels as asked), then is left. True when a dialog opened.
    bool ReadDialogOf(QTreeView* q, const QString& place, int dialogs) {
        return WithModal([q] { DoubleClickFirst(q); },
                         [&](QWidget* m) { ReadEveryTab(m, place + " dialog \"" + m->windowTitle() + "\"", dialogs); });
    }
    // The navigation's details of what the right-hand side shows (an editor's explorer list).
    void ReadDetails(const QString& place) {
        for (int t = 1; t < LeftTabs()->count(); ++t) {
            if (!LeftTabs()->isTabVisible(t) || !LeftTabs()->isTabEnabled(t)) continue;
            QTest::mouseClick(LeftTabs()->tabBar(), Qt::LeftButton, {}, LeftTabs()->tabBar()->tabRect(t).center());
            Settle();
            ReadLists(LeftTabs()->widget(t), place + " details", 0);
        }
    }
    // The walk: every kind of node, its menu in the selection tree, its page with each tab and
    // the dialogs of its rows, the editor its first row opens and the navigation's details.
    void Walk() {
        // A question on the way (leave the changes of a page a double click made?) is answered no.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
                else box->reject();
            }
        });
        answer.start(50);
        const std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
        for (const auto& [kind, node] : kinds) {
            const QString place = QStringLiteral("kind %1").arg(kind);
            BackToFolders();
            ClickNode(node);
            ReadNodeMenu(node, place);
            // The page and each of its tabs; then the dialogs its rows open.
            ReadEveryTab(Right(), place, 2);
            // The editor the first row of the page's list opens in place, with its tabs and dialogs.
            BackToFolders();
            ClickNode(node);
            auto lists = ListsIn(Right());
            if (lists.empty() || lists.front().second->model()->rowCount() == 0) continue;
            QTreeView* q = lists.front().second;
            if (WithModal([q] { DoubleClickFirst(q); }, [](QWidget*) {})) continue;
            ReadEveryTab(Right(), place + " editor", 2);
            ReadDetails(place);
        }
    }
    // Every entry of the menus read is a text of the language, no key and no placeholder.
    void ExpectNoRawTexts() {
        EXPECT_EQ(others.count("selection tree kind 47"), 1u) << "the selection tree's menus were read";
        EXPECT_TRUE(std::any_of(others.begin(), others.end(), [](const auto& o) { return o.first.find(" tree") != std::string::npos && o.second.onRow; }))
            << "a page's tree with a menu was reached";
        for (const auto* menus : {&found, &others})
            for (const auto& [key, s] : *menus)
                for (const QString& text : s.texts)
                    EXPECT_FALSE(IstRoherText(text)) << key << " at " << s.place << " shows \"" << text.toStdString() << "\"";
    }
    std::map<std::string, Shown> found;
    // The trees' and grids' menus, and the selection tree's of each kind of node.
    std::map<std::string, Shown> others;
    std::set<std::string> opened;
    std::set<std::string> pressed;  // the command buttons pressed, by component and id
};

TEST_F(DesktopContextMenus, EveryListOffersTheMenuOfItsCommands) {
    StartWithAccess();
    Walk();
    // Every list with the menu it offers; each list the table names was reached.
    for (const auto& [key, s] : found) {
        auto it = Expected().find(key);
        if (it == Expected().end()) {
            ADD_FAILURE() << key << " at " << s.place << ": no menu known for it, it offers " << Describe(s.rows ? s.onRow : s.onEmpty);
            continue;
        }
        const std::optional<Menu> expected = it->second.empty() ? std::nullopt : std::optional<Menu>(it->second);
        if (s.rows) {
            EXPECT_EQ(Describe(s.onRow), Describe(expected)) << key << " on a row, at " << s.place;
        }
        if (s.space) {
            EXPECT_EQ(Describe(s.onEmpty), Describe(expected)) << key << " on its empty space, at " << s.place;
        }
    }
    for (const auto& [key, menu] : Expected()) EXPECT_TRUE(found.count(key)) << key << " was not reached";
    ExpectNoRawTexts();
    if (const QString dump = qEnvironmentVariable("PEXUM_MENU_DUMP"); !dump.isEmpty()) {
        std::ofstream out(dump.toStdString());
        for (const auto& [key, s] : found)
            out << key << " row " << (s.rows ? Describe(s.onRow) : std::string("-")) << " empty "
                << (s.space ? Describe(s.onEmpty) : std::string("-")) << " at " << s.place << "\n";
        for (const auto& [key, s] : others) out << key << " row " << Describe(s.onRow) << " at " << s.place << "\n";
    }
}

// The same walk in English: every entry of the lists', trees' and grids' menus reads as a text.
class DesktopContextMenusEnglish : public DesktopContextMenus {
protected:
    void SetUp() override { OpenIn("en"); }
};

TEST_F(DesktopContextMenusEnglish, EveryMenuEntryReadsAsAText) {
    StartWithAccess();
    Walk();
    ExpectNoRawTexts();
}

// The references of the entry that has one: a right-click on its row and on the list's empty
// space open new, edit and delete.
TEST_F(DesktopContextMenus, AnEntrysRollerShutterReferencesOpenTheirMenu) {
    StartWithAccess();
    ClickKind(69);
    auto entries = ListsIn(Right());
    ASSERT_FALSE(entries.empty());
    T_ListView* list = entries.front().first;
    const int row = list->FindRowByText(0, L"1001");
    ASSERT_GE(row, 0);
    DoubleClickViewRow(entries.front().second, row);
    QTreeView* refs = nullptr;
    for (auto [l, q] : ListsIn(Right()))
        if (KeyOf(l) == "T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll#59") refs = q;
    ASSERT_NE(refs, nullptr);
    ASSERT_EQ(refs->model()->rowCount(), 1);
    const std::optional<Menu> expected = Menu{1200, 1202, 1201};
    EXPECT_EQ(Describe(RightClickMenuAt(refs, refs->visualRect(refs->model()->index(0, 0)).center())), Describe(expected));
    auto space = EmptySpace(refs);
    ASSERT_TRUE(space);
    EXPECT_EQ(Describe(RightClickMenuAt(refs, *space)), Describe(expected));
}

// A processing system's filter: the user right-clicks a condition and chooses delete in its menu;
// the condition is gone from the dialog's list.
TEST_F(DesktopContextMenus, AFiltersConditionIsDeletedFromItsMenu) {
    StartWithAccess();
    ClickKind(37);
    auto systems = ListsIn(Right());
    ASSERT_FALSE(systems.empty());
    ASSERT_GT(systems.front().second->model()->rowCount(), 0);
    int before = -1, after = -1;
    std::optional<Menu> offered;
    auto inFilter = [&](QWidget* dlg) {
        QTreeView* conditions = nullptr;
        for (auto [l, q] : ListsIn(dlg))
            if (KeyOf(l) == "T_Pac_ALU_BearbeitungsFilterEdit#9") conditions = q;
        if (!conditions || conditions->model()->rowCount() == 0) return;
        before = conditions->model()->rowCount();
        offered.emplace();
        T_User user({[&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu) return false;
            for (QAction* a : menu->actions()) {
                offered->push_back(a->isSeparator() ? 0 : a->data().toInt());
                if (a->data().toInt() == 7152 && a->isEnabled()) menu->setActiveAction(a);
            }
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        }});
        const QPoint at = conditions->visualRect(conditions->model()->index(0, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, conditions->viewport()->mapToGlobal(at));
        QApplication::sendEvent(conditions->viewport(), &e);
        for (int i = 0; i < 20 && !user.Done(); ++i) Settle();
        after = conditions->model()->rowCount();
    };
    const bool system = WithModal([&] { DoubleClickFirst(systems.front().second); }, [&](QWidget* dlg) {
        for (auto [l, q] : ListsIn(dlg))
            if (KeyOf(l) == "T_Pac_ALU_BearbeitungsSystem_Bearbeiten#20" && q->model()->rowCount() > 0) {
                QTreeView* filters = q;
                WithModal([filters] { DoubleClickFirst(filters); }, inFilter);
                break;
            }
    });
    ASSERT_TRUE(system);
    ASSERT_GT(before, 0) << "no filter with a condition reached";
    EXPECT_EQ(Describe(offered), Describe(Menu{7150, 7152, 7151, 7153, 7154}));
    EXPECT_EQ(after, before - 1);
}

// In a dialog's list the user chooses a row and presses Del: the row goes as the delete of the
// list's menu takes it (a question answered yes), and the dialog stays open. A processing
// filter's conditions, a connector set's add-ons, a profile variant's Ix values.
TEST_F(DesktopContextMenus, DelInADialogsListDeletesTheRowChosen) {
    StartWithAccess();
    struct Case {
        const char* name;
        std::function<void()> page;    // the user shows the page
        // The lists whose row (the first, or the one of that text) opens the next dialog.
        std::vector<std::pair<std::string, QString>> via;
        std::string list;              // the dialog's list
    };
    const Case cases[] = {
        {"filter conditions", [&] { ClickKind(37); }, {{"T_Pac_ALU_ListeBearbeitungsSystem#5", ""}, {"T_Pac_ALU_BearbeitungsSystem_Bearbeiten#20", ""}},
         "T_Pac_ALU_BearbeitungsFilterEdit#9"},
        {"connector set's add-ons", [&] { ClickKind(33); }, {{"T_Pac_ALU_ListeVerbinderSets#5", ""}}, "T_Pac_ALU_VerbinderSet#16"},
        {"variant's Ix values", [&] { OpenMainProfile(L"AT65-100"); }, {{"T_Pac_ALU_HauptProfileBearbAllgemein#14", "AT65-100-W"}},
         "T_Pac_ALU_Profilvariante#48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackToFolders();
        ASSERT_NO_FATAL_FAILURE(c.page());
        int before = -1, after = -1;
        bool open = false;
        std::function<void(QWidget*, size_t)> into = [&](QWidget* in, size_t step) {
            if (step < c.via.size()) {
                const auto& [key, text] = c.via[step];
                QTreeView* rows = nullptr;
                for (auto [l, q] : ListsIn(in))
                    if (KeyOf(l) == key) rows = q;
                const int row = !rows ? -1 : text.isEmpty() ? (rows->model()->rowCount() > 0 ? 0 : -1) : RowOf(rows, text);
                if (row < 0) return ADD_FAILURE() << key << " with the row is not shown";
                WithModal([rows, row] { DoubleClickViewRow(rows, row); }, [&](QWidget* dlg) { into(dlg, step + 1); });
                return;
            }
            QTreeView* list = nullptr;
            for (auto [l, q] : ListsIn(in))
                if (KeyOf(l) == c.list) list = q;
            if (!list || list->model()->rowCount() == 0) return ADD_FAILURE() << c.list << " with a row is not shown";
            before = list->model()->rowCount();
            ClickRow(list, 0);
            QTimer yes;
            QObject::connect(&yes, &QTimer::timeout, [in] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box && box != in && box->button(QMessageBox::Yes)) box->button(QMessageBox::Yes)->click();
            });
            yes.start(30);
            QTest::keyClick(list, Qt::Key_Delete);
            for (int i = 0; i < 10; ++i) Settle();
            yes.stop();
            after = list->model()->rowCount();
            open = in->isVisible();
        };
        into(Right(), 0);
        EXPECT_EQ(after, before - 1) << "Del takes the row chosen";
        EXPECT_TRUE(open) << "the dialog stays";
    }
}

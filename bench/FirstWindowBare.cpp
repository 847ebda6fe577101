// The bare side of the first window: a Qt program that reads and shows only what the program's
// first window shows, the leanest plain Qt way. The window's title ("record - tenant - module -
// user - Pexum") and icon; the menu bar from the menu resource with the module's additions
// (the translation-table submenu, the package entry's text), each entry with its picture (the
// theme's where a standard action fits, else its own), shortcut, tooltip and mnemonic, and the
// about entry; the toolbar of eight commands with their pictures; the navigation docked left: a
// tab container with its one shown tab below (caption and picture) and on its page the caption
// label and the selection tree's two roots (coaters and manufacturers, collapsed, each marked as
// having children when its table holds a row, the first chosen, folder pictures); the central
// scrolling area with nothing shown on it (a start after the first shows the node chosen last,
// the coaters root, whose page is empty); the status bar with the access text. Commands are
// enabled as at a start without the exclusive access. Texts in the language the program takes
// from the locale. Started with the database as its argument; tells "shown" on descriptor
// PEXUM_FIRST_WINDOW_FD as the program does, with the rows of the lists shown.
//   pexum_bench_window_bare FILE [--glazing-beads MANUFACTURER GROUP]
// With a group named: the window of a start whose node chosen last was that group's glazing
// beads. The title names the list; the tree shows the manufacturers (short names in key order
// of the name) with the path to the list open: the manufacturer's folders, its groups, the
// group's folders, the profile kinds, the glazing beads chosen; the details tab beside the
// folders; on the right the list's page from its panel file (caption, the list, the captioned
// buttons, disabled) with the glazing beads' short name, designation and active text, read in
// the order of the short name from the index the group's rows of a kind stand in.
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QToolBar>
#include <QTreeWidget>
#include <QGridLayout>
#include <QVBoxLayout>
#include <fstream>
#include <string>
#include <vector>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QJsonObject ReadJson(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A language's texts as the program reads them: the area files in name order, then the
// language's own file, which wins.
QHash<QString, QString> ReadTexts(const QString& folder, const QString& lang) {
    QHash<QString, QString> texts;
    auto add = [&](const QString& file) {
        const QJsonObject o = ReadJson(file);
        for (auto it = o.begin(); it != o.end(); ++it) texts.insert(it.key(), it.value().toString());
    };
    for (const QString& f : QDir(folder + "/" + lang).entryList({"*.json"}, QDir::Files, QDir::Name)) add(folder + "/" + lang + "/" + f);
    add(folder + "/" + lang + ".json");
    return texts;
}

struct T_Texts {
    QString folder;
    QHash<QString, QString> shown, german;
    bool germanRead = false;
    bool Has(const QString& key) const { return shown.contains(key); }
    // A key missing in the language shown falls back to German, then shows itself.
    QString operator()(const QString& key) {
        if (auto it = shown.constFind(key); it != shown.constEnd()) return *it;
        if (!germanRead) {
            germanRead = true;
            german = ReadTexts(folder, QStringLiteral("de"));
        }
        return german.value(key, key);
    }
};

// The standard actions: the freedesktop icon and the standard key.
struct T_Standard {
    int id;
    const char* icon;
    QKeySequence::StandardKey key;
};
const T_Standard kStandard[] = {
    {1200, "document-new", QKeySequence::New},          {1202, "document-open", QKeySequence::Open},
    {1201, "edit-delete", QKeySequence::Delete},        {1212, "document-save-as", QKeySequence::SaveAs},
    {52560, "document-save", QKeySequence::Save},       {52561, "document-revert", QKeySequence::UnknownKey},
    {52510, "application-exit", QKeySequence::Quit},    {32, "help-contents", QKeySequence::HelpContents},
};
// Without the exclusive access only these commands are enabled at a start.
const QSet<int> kEnabled{1214, 52510, 32};

struct T_Window {
    T_Texts& texts;
    QString pictures;
    QHash<QString, QIcon> icons;

    QIcon Picture(const QString& key) {
        if (key.isEmpty()) return {};
        auto it = icons.find(key);
        if (it != icons.end()) return *it;
        QString file;
        for (const char* ext : {".png", ".svg"})
            if (QFileInfo::exists(pictures + "/" + key + ext)) {
                file = pictures + "/" + key + ext;
                break;
            }
        return *icons.insert(key, file.isEmpty() ? QIcon() : QIcon(file));
    }

    QAction* Action(int id, const QString& textKey, const QString& pictureKey, QObject* owner, bool withShortcut) {
        const QString text = texts(textKey);
        const T_Standard* standard = nullptr;
        for (const auto& s : kStandard)
            if (s.id == id) standard = &s;
        const QIcon own = Picture(pictureKey.isEmpty() ? QStringLiteral("GP_BEFEHL_%1").arg(id) : pictureKey);
        auto* a = new QAction(standard ? QIcon::fromTheme(QString::fromLatin1(standard->icon), own) : own, text, owner);
        if (withShortcut && standard && standard->key != QKeySequence::UnknownKey) {
            a->setShortcuts(standard->key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        const QString tipKey = QStringLiteral("TST_TOOLTIP_%1").arg(id);
        QString tip = texts.Has(tipKey) ? texts(tipKey) : QString(text).remove('&');
        if (!a->shortcut().isEmpty()) tip += QStringLiteral(" (%1)").arg(a->shortcut().toString(QKeySequence::NativeText));
        a->setToolTip(tip);
        a->setStatusTip(tip);
        a->setEnabled(kEnabled.contains(id));
        return a;
    }

    void AddItems(QMenu* menu, const QJsonArray& items) {
        for (const QJsonValue& v : items) {
            const QJsonObject o = v.toObject();
            if (o.value("separator").toBool()) {
                menu->addSeparator();
            } else if (o.contains("items")) {
                AddItems(menu->addMenu(Picture(o.value("picture").toString()), texts(o.value("text").toString())), o.value("items").toArray());
            } else if (const int id = o.value("command").toInt()) {
                menu->addAction(Action(id, o.value("text").toString(), o.value("picture").toString(), menu, true));
            }
        }
        Mnemonics(menu->actions());
    }

    // Every entry without a mnemonic gets the first letter no entry before it took.
    static void Mnemonics(const QList<QAction*>& actions) {
        QSet<QChar> used;
        for (QAction* a : actions) {
            const int amp = a->text().indexOf('&');
            if (amp >= 0 && amp + 1 < a->text().size()) used.insert(a->text().at(amp + 1).toLower());
        }
        for (QAction* a : actions) {
            QString t = a->text();
            if (a->isSeparator() || t.isEmpty() || t.contains('&')) continue;
            for (int i = 0; i < t.size(); ++i) {
                const QChar c = t.at(i).toLower();
                if (!c.isLetterOrNumber() || used.contains(c)) continue;
                used.insert(c);
                t.insert(i, '&');
                a->setText(t);
                break;
            }
        }
    }
};

QJsonObject Command(int id) { return {{"command", id}, {"text", QStringLiteral("TST_BEFEHL_%1").arg(id)}}; }

// The menu resource as the module offers it: the package entry names all manufacturers, and the
// translation table's submenu stands before the print-text import.
QJsonArray ModuleMenus(const QString& file) {
    QJsonArray bar = ReadJson(file).value("items").toArray();
    for (int t = 0; t < bar.size(); ++t) {
        QJsonObject top = bar[t].toObject();
        if (top.value("text").toString() != QLatin1String("STDMODULE_MENU_EXTRAS")) continue;
        QJsonArray entries = top.value("items").toArray();
        for (int i = 0; i < entries.size(); ++i) {
            QJsonObject e = entries[i].toObject();
            if (e.value("text").toString() == QLatin1String("TST_DATENPAKET_ERSTELLEN")) {
                e.insert("text", QStringLiteral("TST_DATENPAKET_ERSTELLEN_ALLE_HERSTELLER"));
                entries[i] = e;
            }
        }
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].toObject().value("text").toString() == QLatin1String("STDDRU_IMPORT_DRUCKTEXT")) {
                QJsonArray sub{Command(1830), Command(1831), Command(1832), Command(1833), QJsonObject{{"separator", true}}, Command(1834)};
                entries.insert(i, QJsonObject{{"text", QStringLiteral("TST_TRANSLATION_TABELLE")}, {"items", sub}});
                break;
            }
        top.insert("items", entries);
        bar[t] = top;
        break;
    }
    return bar;
}

bool HasRows(sqlite3* db, const char* table) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("SELECT EXISTS (SELECT 1 FROM ") + table + ")";
    bool any = false;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        any = sqlite3_column_int(st, 0) != 0;
    sqlite3_finalize(st);
    return any;
}

// A key and short name of a table's rows in the tree's order.
struct T_Named {
    sqlite3_int64 id;
    QString name;
};
std::vector<T_Named> Named(sqlite3* db, const char* sql, sqlite3_int64 owner) {
    std::vector<T_Named> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return rows;
    if (owner) sqlite3_bind_int64(st, 1, owner);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(st, 0), QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
    sqlite3_finalize(st);
    return rows;
}

// The list's rows as the view asks for them: three texts a row, the active texts shared.
class T_Rows : public QAbstractTableModel {
public:
    std::vector<QString> cells;
    QString headers[3];
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(cells.size() / 3); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int role) const override {
        return role == Qt::DisplayRole ? QVariant(cells[static_cast<size_t>(i.row()) * 3 + i.column()]) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        return o == Qt::Horizontal && role == Qt::DisplayRole && section < 3 ? QVariant(headers[section]) : QVariant();
    }
};

// The rows of the lists shown, as the views count them.
long ShownListRows(const QWidget& window) {
    long rows = 0;
    for (const QTreeView* v : window.findChildren<QTreeView*>())
        if (v->isVisible() && !qobject_cast<const QTreeWidget*>(v) && v->model()) rows += v->model()->rowCount();
    return rows;
}

QString Locale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return QString::fromLocal8Bit(v);
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    const QString resources = QString::fromLocal8Bit(qgetenv("PEXUM_RESOURCES"));
    QCoreApplication::setApplicationName(QStringLiteral("pexum"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pexum"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("Adwaita"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pexum"), QIcon(resources + "/pictures/pexum.svg")));

    T_Texts texts;
    texts.folder = resources + "/texts";
    texts.shown = ReadTexts(texts.folder, Locale().startsWith("de") ? "de" : "en");
    T_Window ui{texts, resources + "/pictures", {}};

    const bool listed = argc == 5 && QByteArray(argv[2]) == "--glazing-beads";
    if (argc != 2 && !listed) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    const bool coaters = HasRows(db, "ALU_BESCHICHTER"), makers = HasRows(db, "ALU_HERSTELLER");
    std::vector<T_Named> makerRows, groupRows;
    T_Rows rows;
    if (listed) {
        const QString maker = QString::fromUtf8(argv[3]), group = QString::fromUtf8(argv[4]);
        makerRows = Named(db, "SELECT ID, KURZBEZ FROM ALU_HERSTELLER ORDER BY KURZBEZ, ID", 0);
        sqlite3_int64 makerId = 0, groupId = 0;
        for (const T_Named& m : makerRows)
            if (!makerId && m.name == maker) makerId = m.id;
        if (makerId) groupRows = Named(db, "SELECT ID, KURZBEZ FROM ALU_PROFILGRUPPEN WHERE HERSTELLER_ID = ? ORDER BY KURZBEZ, ID", makerId);
        for (const T_Named& g : groupRows)
            if (!groupId && g.name == group) groupId = g.id;
        const QString yes = texts("TST_AKTIV_JA"), no = texts("TST_AKTIV_NEIN");
        sqlite3_stmt* st = nullptr;
        if (groupId && sqlite3_prepare_v2(db,
                                          "SELECT KURZBEZ, BEZEICHNUNG, AKTIV FROM ALU_PROFILEALLG WHERE PROFILGRUPPE_ID = ? AND PROFILART = 2 "
                                          "ORDER BY KURZBEZ, ID",
                                          -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, groupId);
            while (sqlite3_step(st) == SQLITE_ROW) {
                rows.cells.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0)));
                rows.cells.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1)));
                rows.cells.push_back(sqlite3_column_int(st, 2) ? yes : no);
            }
        }
        sqlite3_finalize(st);
        rows.headers[0] = texts("TST_Kurzbezeichnung");
        rows.headers[1] = texts("TST_Bezeichnung");
        rows.headers[2] = texts("TST_Aktiv");
    }
    sqlite3_close_v2(db);

    QMainWindow window;
    const QString first = texts(listed ? "TST_Glasleisten" : "ALU_BESCHICHTER");
    const char* user = std::getenv("USER");
    // The default tenant: the file's name without its extension.
    window.setWindowTitle(first + "[*] - [" + QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName() + "] - " +
                          texts("ALU_STAMMDATEN_ORBALT") + " - [" + (user && *user ? QString::fromLocal8Bit(user) : QStringLiteral("user")) +
                          "] - Pexum");
    window.setDockOptions(QMainWindow::AnimatedDocks);

    QToolBar* tools = window.addToolBar(texts("TST_STANDARD"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int id : {1200, 1202, 1201, 52560, 52561, 1212, 1231, 1214})
        tools->addAction(ui.Action(id, QStringLiteral("TST_BEFEHL_%1").arg(id), QStringLiteral("GP_BEFEHL_%1").arg(id), tools, false));

    QMenu* help = nullptr;
    for (const QJsonValue& v : ModuleMenus(resources + "/menus/ALU_MENU_ORBALT.json")) {
        const QJsonObject o = v.toObject();
        auto* menu = new QMenu(texts(o.value("text").toString()), window.menuBar());
        ui.AddItems(menu, o.value("items").toArray());
        window.menuBar()->addMenu(menu);
        for (const QJsonValue& e : o.value("items").toArray())
            if (e.toObject().value("command").toInt() == 32) help = menu;
    }
    if (help) {
        help->addSeparator();
        QAction* about = help->addAction(QIcon::fromTheme(QStringLiteral("help-about")), texts("TST_UEBER_PEXUM"));
        about->setMenuRole(QAction::AboutRole);
    }
    T_Window::Mnemonics(window.menuBar()->actions());

    auto* dock = new QDockWidget(QStringLiteral("Navigation"), &window);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    auto* bar = new QWidget(dock);
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(8, 8, 8, 8);
    auto* tabs = new QTabWidget(bar);
    tabs->setTabPosition(QTabWidget::South);
    tabs->setDocumentMode(true);
    tabs->setIconSize(QSize(16, 16));
    barLayout->addWidget(tabs);
    auto* page = new QWidget;
    auto* pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(8, 8, 8, 8);
    pageLayout->setHorizontalSpacing(10);
    pageLayout->setVerticalSpacing(6);
    auto* caption = new QLabel(texts("ALU_STAMMDATEN_ORBALT"), page);
    auto* tree = new QTreeWidget(page);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setMinimumHeight(120);
    tree->setIconSize(QSize(16, 16));
    pageLayout->addWidget(caption, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    pageLayout->addWidget(tree, 1, 0);
    pageLayout->setRowStretch(1, 1);
    tabs->addTab(page, ui.Picture("GP_EXP_TREE"), texts("TST_ORDNER"));
    const QIcon folderPicture = ui.Picture("FOLDER"), openPicture = ui.Picture("FOLDER_OPEN");
    auto node = [&](QTreeWidgetItem* parent, const QString& text, bool children) {
        auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(tree, {text});
        item->setToolTip(0, text);
        item->setChildIndicatorPolicy(children ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicatorWhenChildless);
        item->setIcon(0, folderPicture);
        return item;
    };
    QTreeWidgetItem* chosen = node(nullptr, texts("ALU_BESCHICHTER"), coaters);
    QTreeWidgetItem* makersRoot = node(nullptr, texts("TST_Hersteller"), makers);
    if (listed) {
        // The path to the list open, the manufacturers and groups beside it closed.
        std::vector<QTreeWidgetItem*> open{makersRoot};
        for (const T_Named& m : makerRows) {
            QTreeWidgetItem* maker = node(makersRoot, m.name, true);
            if (open.size() > 1 || m.name != QString::fromUtf8(argv[3])) continue;
            open.push_back(maker);
            node(maker, texts("TST_Ausfuehrungsdaten"), true);
            QTreeWidgetItem* groups = node(maker, texts("TST_Profilgruppen"), !groupRows.empty());
            open.push_back(groups);
            for (const T_Named& g : groupRows) {
                QTreeWidgetItem* group = node(groups, g.name, true);
                if (open.size() > 3 || g.name != QString::fromUtf8(argv[4])) continue;
                open.push_back(group);
                node(group, texts("TST_Allgemeine_Profildaten"), true);
                QTreeWidgetItem* kinds = node(group, texts("TST_Profile"), true);
                open.push_back(kinds);
                for (const char* key : {"TST_Hauptprofile", "ALU_PROFILBAUGRUPPEN", "TST_Glasleisten", "TST_Dichtungen", "TST_Zusatzprofile",
                                        "ALU_VERBUNDKOMPONENTEN", "ALU_VERBINDER", "GRD_ROLLLADENPROFILE"}) {
                    QTreeWidgetItem* kind = node(kinds, texts(key), false);
                    if (!std::strcmp(key, "TST_Glasleisten")) chosen = kind;
                }
                node(group, texts("TST_Allgemeine_Systeme"), true);
                node(group, texts("TST_Serien"), true);
            }
        }
        for (QTreeWidgetItem* item : open) item->setExpanded(true);
    }
    chosen->setIcon(0, openPicture);
    tree->setCurrentItem(chosen);
    // Choosing scrolls to the node; the program's tree stays at its top.
    if (listed) tree->scrollToTop();
    if (listed) tabs->addTab(new QWidget, ui.Picture("GP_SHEET1"), texts("TST_DETAILS"));
    dock->setWidget(bar);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resizeDocks({dock}, {340}, Qt::Horizontal);

    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* shown = new QWidget;
    QTreeView* list = nullptr;
    if (listed) {
        // The list's page as its panel file lays it out: the caption, the list, the buttons.
        auto* grid = new QGridLayout(shown);
        for (const QJsonValue& v : ReadJson(resources + "/panels/STD/ALU_PROFILE_LISTERECHTS.json").value("widgets").toArray()) {
            const QJsonObject w = v.toObject();
            const QString type = w.value("type").toString();
            const int row = w.value("row").toInt(), col = w.value("col").toInt(), span = w.value("colspan").toInt(1);
            if (type == QLatin1String("Label")) {
                grid->addWidget(new QLabel(texts("TST_InhaltvonGlasleistenprofile")), row, col, 1, span);
            } else if (type == QLatin1String("ListView")) {
                list = new QTreeView;
                list->setRootIsDecorated(false);
                list->setUniformRowHeights(true);
                list->setSelectionMode(QAbstractItemView::ExtendedSelection);
                list->setModel(&rows);
                for (int c = 0; c < 3; ++c) list->header()->resizeSection(c, 150);
                list->header()->setSortIndicatorShown(true);
                list->header()->setSortIndicator(0, Qt::AscendingOrder);
                grid->addWidget(list, row, col, 1, span);
                grid->setRowStretch(row, 1);
            } else if (type == QLatin1String("PushButton") && w.contains("caption")) {
                auto* button = new QPushButton(texts(w.value("caption").toString()));
                button->setEnabled(false);
                grid->addWidget(button, row, col, 1, span);
            }
        }
    }
    scroll->setWidget(shown);
    window.setCentralWidget(scroll);

    auto* access = new QLabel(texts("TST_STATUS_NUR_LESEN"), window.statusBar());
    window.statusBar()->addPermanentWidget(access);

    // A first start's place: 1280 x 800 where the screen has room, in its middle.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    QRect place(QPoint(), QSize(1280, 800).boundedTo(avail.size()));
    place.moveCenter(avail.center());
    window.setGeometry(place);
    window.show();
    QTimer::singleShot(0, &app, [&app, &window] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        struct stat st {};
        if (const char* fd = std::getenv("PEXUM_FIRST_WINDOW_FD"); fd && std::atoi(fd) > 2 && fstat(std::atoi(fd), &st) == 0 &&
                                                                    S_ISFIFO(st.st_mode)) {
            std::ifstream status("/proc/self/status");
            std::string key;
            long kb = 0;
            while (status >> key && !(key == "VmHWM:" && status >> kb)) {
            }
            const std::string line = "shown " + std::to_string(kb) + " rows " + std::to_string(ShownListRows(window)) + "\n";
            (void)!write(std::atoi(fd), line.data(), line.size());
            close(std::atoi(fd));
        }
        app.quit();
    });
    return app.exec();
}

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
// PEXUM_FIRST_WINDOW_FD as the program does.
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
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <fstream>
#include <string>
#include <cstdlib>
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

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    const bool coaters = HasRows(db, "ALU_BESCHICHTER"), makers = HasRows(db, "ALU_HERSTELLER");
    sqlite3_close_v2(db);

    QMainWindow window;
    const QString first = texts("ALU_BESCHICHTER");
    const char* user = std::getenv("USER");
    // The default tenant, "1".
    window.setWindowTitle(first + "[*] - [1] - " + texts("ALU_STAMMDATEN_ORBALT") + " - [" +
                          (user && *user ? QString::fromLocal8Bit(user) : QStringLiteral("user")) + "] - Pexum");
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
    for (auto [key, rows] : {std::pair{"ALU_BESCHICHTER", coaters}, std::pair{"TST_Hersteller", makers}}) {
        const QString text = texts(key);
        auto* root = new QTreeWidgetItem(tree, {text});
        root->setToolTip(0, text);
        root->setChildIndicatorPolicy(rows ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicatorWhenChildless);
        root->setIcon(0, ui.Picture(tree->topLevelItemCount() == 1 ? "FOLDER_OPEN" : "FOLDER"));
    }
    tree->setCurrentItem(tree->topLevelItem(0));
    dock->setWidget(bar);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resizeDocks({dock}, {340}, Qt::Horizontal);

    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new QWidget);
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
    QTimer::singleShot(0, &app, [&app] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        struct stat st {};
        if (const char* fd = std::getenv("PEXUM_FIRST_WINDOW_FD"); fd && std::atoi(fd) > 2 && fstat(std::atoi(fd), &st) == 0 &&
                                                                    S_ISFIFO(st.st_mode)) {
            std::ifstream status("/proc/self/status");
            std::string key;
            long kb = 0;
            while (status >> key && !(key == "VmHWM:" && status >> kb)) {
            }
            const std::string line = "shown " + std::to_string(kb) + "\n";
            (void)!write(std::atoi(fd), line.data(), line.size());
            close(std::atoi(fd));
        }
        app.quit();
    });
    return app.exec();
}

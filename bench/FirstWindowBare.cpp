// The bare side of the first window: a Qt program that reads and shows only what the program's
// first window shows, the leanest way: the menu bar from the menu resource with its texts, the
// selection tree's two roots (coaters and manufacturers, collapsed, each marked as having
// children when its table holds a row), the first root chosen, a status bar. Started with the
// database as its argument; tells "shown" on descriptor PEXUM_FIRST_WINDOW_FD as the program does.
#include <sqlite3.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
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

void AddItems(QMenu* menu, const QJsonArray& items, const QHash<QString, QString>& texts) {
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        if (o.value("separator").toBool()) {
            menu->addSeparator();
            continue;
        }
        const QString text = texts.value(o.value("text").toString(), o.value("text").toString());
        if (o.contains("items")) AddItems(menu->addMenu(text), o.value("items").toArray(), texts);
        else menu->addAction(text)->setData(o.value("command").toInt());
    }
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
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    const QString resources = QString::fromLocal8Bit(qgetenv("PEXUM_RESOURCES"));
    const QString lang = QString::fromLocal8Bit(qgetenv("LANG")).startsWith("de") ? "de" : "en";
    QHash<QString, QString> texts;
    auto addTexts = [&](const QString& file) {
        const QJsonObject o = ReadJson(file);
        for (auto it = o.begin(); it != o.end(); ++it) texts.insert(it.key(), it.value().toString());
    };
    addTexts(resources + "/texts/" + lang + ".json");
    for (const QString& f : QDir(resources + "/texts/" + lang).entryList({"*.json"}, QDir::Files, QDir::Name))
        addTexts(resources + "/texts/" + lang + "/" + f);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    const bool coaters = HasRows(db, "ALU_BESCHICHTER"), makers = HasRows(db, "ALU_HERSTELLER");
    sqlite3_close_v2(db);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pexum"));
    for (const QJsonValue& v : ReadJson(resources + "/menus/ALU_MENU_ORBALT.json").value("items").toArray()) {
        const QJsonObject o = v.toObject();
        AddItems(window.menuBar()->addMenu(texts.value(o.value("text").toString())), o.value("items").toArray(), texts);
    }
    auto* split = new QSplitter(&window);
    auto* tree = new QTreeWidget(split);
    tree->setHeaderHidden(true);
    for (auto [key, rows] : {std::pair{"ALU_BESCHICHTER", coaters}, std::pair{"TST_Hersteller", makers}}) {
        auto* root = new QTreeWidgetItem(tree, {texts.value(key)});
        root->setChildIndicatorPolicy(rows ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
    }
    tree->setCurrentItem(tree->topLevelItem(0));
    new QLabel(QStringLiteral("Pexum"), split);
    window.setCentralWidget(split);
    window.statusBar()->showMessage(texts.value("TST_BEREIT"));
    window.resize(1200, 800);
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

#include "host/tests/DesktopTestSupport.h"
#include <QStatusBar>
#include <fstream>

// A long run of refused imports, as a user met it: the exports written, then damaged files
// offered again and again with keys typed into the backup question past the one that answers it,
// and last a menu command's status tip in the status bar. Every import is refused, the catalogue
// stays as it was, and the window still answers (under the allocator's checks or valgrind this
// run is where damage to the heap would show).

namespace fs = std::filesystem;

namespace {
// The user types text into the backup question: its first letter that names a button answers
// (here "n", No); the rest reaches whatever has the focus once the box is gone.
T_User::Step TypeIntoBackupQuestion(const QString& text) {
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || box->text() != ToQt(TGetResource().GetText(L"TST_SICHERUNG_VOR_AENDERUNG"))) return false;
        QPointer<QMessageBox> open = box;
        for (QChar c : text) {
            QWidget* to = open ? static_cast<QWidget*>(open.data()) : QApplication::focusWidget();
            if (!to) to = QApplication::activeWindow();
            if (to) QTest::keyClicks(to, QString(c));
            QApplication::processEvents();
        }
        // The box answers after its button's short press.
        return true;
    };
}

// The user closes the refusal.
T_User::Step AnyOk(int* refusals) {
    return [refusals](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::Ok)) return false;
        ++*refusals;
        box->button(QMessageBox::Ok)->click();
        return true;
    };
}

void Damage(const fs::path& from, const fs::path& to, size_t keep, size_t every) {
    std::ifstream in(from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    for (size_t k = keep; k < bytes.size(); k += every) bytes[k] = static_cast<char>(bytes[k] ^ 0x5a);
    std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes;
}
}  // namespace

TEST_F(DesktopInGerman, ARunOfRefusedImportsLeavesTheCatalogueAndTheWindowWhole) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    TakeAccess();
    const fs::path json = env->Folder() / "katalog.json", binary = env->Folder() / "katalog.pxdb";
    for (const auto& [file, id] : {std::pair{json, 1252}, std::pair{binary, 1294}}) {
        QString said;
        T_User exportieren({PickFile(file), Press(QMessageBox::Ok, &said)});
        Trigger(id);
        ASSERT_TRUE(exportieren.Done()) << id;
    }
    std::vector<std::pair<fs::path, int>> damaged;
    for (int i = 0; i < 3; ++i) {
        const fs::path j = env->Folder() / ("kaputt" + std::to_string(i) + ".json");
        std::ifstream in(json, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(j, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / (i + 2));
        damaged.push_back({j, 1251});
        const fs::path b = env->Folder() / ("kaputt" + std::to_string(i) + ".pxdb");
        // The header, the schema, the inner pages.
        Damage(binary, b, i == 0 ? 0 : i == 1 ? 200 : 8192, i == 0 ? 3 : i == 1 ? 7 : 997);
        damaged.push_back({b, 1293});
    }
    const std::vector<std::string> before = TablesButKeySource(*env);
    int refusals = 0;
    for (int round = 0; round < 2; ++round)
        for (const auto& [file, id] : damaged) {
            T_User importieren({TypeIntoBackupQuestion(QStringLiteral("nein xyz")), PickFile(file), AnyOk(&refusals)});
            Trigger(id);
            ASSERT_TRUE(importieren.Done()) << file << ": the import is refused with a message";
        }
    EXPECT_EQ(refusals, static_cast<int>(2 * damaged.size()));
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "a refused import changes nothing";
    // The user opens the menu and rests on a command: its status tip shows in the status bar.
    QAction* tip = Action(1323);
    ASSERT_NE(tip, nullptr);
    tip->setStatusTip(tip->text());
    for (int i = 0; i < 20; ++i) {
        tip->showStatusText(window);
        Settle();
    }
    EXPECT_EQ(window->statusBar()->currentMessage(), tip->text());
}

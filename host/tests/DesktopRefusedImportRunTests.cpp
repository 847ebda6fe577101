#include "host/tests/DesktopTestSupport.h"
#include "host/tests/SqliteFileSupport.h"
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>
#include <fstream>

// A long run of refused imports, as a user met it: the exports written (the price list too), then
// damaged files offered again and again with keys typed into the backup question past the one
// that answers it, damaged data packages, print texts mapped in the import's drop-down cells, and
// last the Tools menu opened with the pointer resting on a command, its status tip in the status
// bar. Every import is refused, the catalogue stays as it was, and the window still answers (under
// the allocator's checks or valgrind this run is where damage to the heap would show).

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

// The user closes the refusal; said gets what it said.
T_User::Step AnyOk(int* refusals, QString* said = nullptr) {
    return [refusals, said](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::Ok)) return false;
        ++*refusals;
        if (said) *said = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    };
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The catalogue as stored: every table but the key source's block and the sessions, whose
// time moves on while the program runs (under valgrind this run lasts minutes).
std::vector<std::string> Catalogue(T_TestEnvironment& env) {
    std::vector<std::string> out = TablesButKeySource(env);
    std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_MODULE_SESSION:"); });
    return out;
}

void Damage(const fs::path& from, const fs::path& to, size_t keep, size_t every) {
    std::string bytes = Bytes(from);
    for (size_t k = keep; k < bytes.size(); k += every) bytes[k] = static_cast<char>(bytes[k] ^ 0x5a);
    std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes;
}

// The print-text export's dialog: the file's name typed, then OK.
T_User::Step ExportPrintTextsTo(const fs::path& file) {
    return [file](QWidget* w) {
        if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w) || w->findChild<QTableWidget*>()) return false;
        QLineEdit* name = nullptr;
        for (QLineEdit* l : w->findChildren<QLineEdit*>())
            if (l->isVisible() && !l->isReadOnly()) name = l;
        if (!name) return false;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QString::fromStdString(file.string()));
        emit name->editingFinished();
        QTimer::singleShot(0, w, [w] { ClickOk(w); });
        return true;
    };
}

// The price list's export dialog: the button that chooses the file (clicked once the step has
// returned: it opens the file dialog), and once it names the file, OK.
T_User::Step PriceListDialog(bool ok) {
    return [ok](QWidget* w) {
        QDialog* dlg = ComponentDialog(w);
        if (!dlg || !dlg->findChild<QComboBox*>() || dlg->findChild<QTableWidget*>()) return false;
        QPushButton* file = nullptr;
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget())) file = b;
        if (!file || (ok && file->text().isEmpty())) return false;
        if (ok) QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        else QTimer::singleShot(0, file, [file] { file->click(); });
        return true;
    };
}

// The print-text import's dialog: the user types the file's name and leaves the field, then maps
// the columns in the grid's drop-down cells as a user does: the key through the cell's list opened
// with F4 and walked with the arrow keys, the description with a click into the opened list, the
// first language by opening its cell with F2 and pressing Down on it three times over; then OK.
// shown gets what the three cells show after.
T_User::Step ImportPrintTextsMapped(const fs::path& file, QStringList* shown) {
    return [file, shown](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        auto* grid = dlg && !qobject_cast<QMessageBox*>(w) ? dlg->findChild<QTableWidget*>() : nullptr;
        if (!grid || !grid->isVisible() || grid->rowCount() < 3) return false;
        QLineEdit* name = nullptr;
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (e->isVisible() && !grid->isAncestorOf(e)) name = e;
        if (!name) return false;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Tab);
        emit name->editingFinished();
        Settle();
        const auto cell = [grid](int row) {
            const QModelIndex at = grid->model()->index(row, 2);
            grid->scrollTo(at);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            Settle();
            return at;
        };
        const auto editor = [grid](const QModelIndex& at) { return qobject_cast<QComboBox*>(grid->indexWidget(at)); };
        // The key: F2 opens the cell, F4 its list, Down and Enter take the first column.
        QModelIndex at = cell(0);
        QTest::keyClick(grid, Qt::Key_F2);
        Settle();
        if (QComboBox* combo = editor(at)) {
            QTest::keyClick(combo, Qt::Key_F4);
            Settle();
            QTest::keyClick(combo->view(), Qt::Key_Down);
            QTest::keyClick(combo->view(), Qt::Key_Return);
            Settle();
        }
        // The description: a double click opens the cell, a click opens its list and one more
        // takes the second column.
        at = cell(1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
        Settle();
        if (QComboBox* combo = editor(at)) {
            QTest::mouseClick(combo, Qt::LeftButton);
            // The click that opened the list is not taken for a pick.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            QAbstractItemView* list = combo->view();
            const QPoint second = list->visualRect(list->model()->index(2, 0)).center();
            QTest::mouseMove(list->viewport(), second);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
            Settle();
        }
        // The first language: each Down on the opened cell takes the next column and closes it.
        for (int i = 0; i < 3; ++i) {
            at = cell(2);
            QTest::keyClick(grid, Qt::Key_F2);
            Settle();
            if (QComboBox* combo = editor(at)) QTest::keyClick(combo, Qt::Key_Down);
            Settle();
        }
        for (int r = 0; r < 3; ++r) *shown << grid->item(r, 2)->text();
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
}
}  // namespace

TEST_F(DesktopInGerman, ARunOfRefusedImportsLeavesTheCatalogueAndTheWindowWhole) {
    // Under valgrind a step takes long: the user waits for it.
    constexpr int kPatience = 6000;
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    TakeAccess();
    const fs::path json = env->Folder() / "katalog.json", binary = env->Folder() / "katalog.pxdb",
                   package = env->Folder() / "paket.pxpaket", texts = env->Folder() / "texte.txt";
    for (const auto& [file, id] : {std::pair{json, 1252}, std::pair{binary, 1294}, std::pair{package, 1274}}) {
        QString said;
        T_User exportieren({PickFile(file), Press(QMessageBox::Ok, &said)}, kPatience);
        Trigger(id);
        ASSERT_TRUE(exportieren.Done()) << id;
        ASSERT_TRUE(fs::exists(file)) << said.toStdString();
    }
    {
        QString said;
        T_User exportieren({ExportPrintTextsTo(texts), Press(QMessageBox::Ok, &said)}, kPatience);
        Trigger(1322);
        ASSERT_TRUE(exportieren.Done()) << said.toStdString();
        ASSERT_TRUE(fs::exists(texts));
    }
    {
        // The price list of a profile group, from its node's menu.
        const fs::path prices = env->Folder() / "preise.csv";
        ASSERT_NO_FATAL_FAILURE(ClickNode(KindNode(43, L"AT-FENSTER")));
        QString said;
        T_User exportieren({TakeMenuCommand(1394), PriceListDialog(false), PickFile(prices), PriceListDialog(true),
                            Press(QMessageBox::Ok, &said)}, kPatience);
        RightClickSelectedNode();
        ASSERT_TRUE(Until([&] { return exportieren.Done() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(said, ToQt(TGetResource().GetText(L"TST_PREISE_EXPORTIERT")).replace(QStringLiteral("@(1)"), QString::fromStdString(prices.string())));
        ASSERT_TRUE(fs::exists(prices));
    }
    std::vector<std::pair<fs::path, int>> damaged;
    for (int i = 0; i < 3; ++i) {
        const fs::path j = env->Folder() / ("kaputt" + std::to_string(i) + ".json");
        std::ofstream(j, std::ios::binary | std::ios::trunc) << Bytes(json).substr(0, Bytes(json).size() / (i + 2));
        damaged.push_back({j, 1251});
        const fs::path b = env->Folder() / ("kaputt" + std::to_string(i) + ".pxdb");
        // The header, the schema, the inner pages.
        Damage(binary, b, i == 0 ? 0 : i == 1 ? 200 : 8192, i == 0 ? 3 : i == 1 ? 7 : 997);
        damaged.push_back({b, 1293});
    }
    // Packages cut short, with bytes changed in the header and the inner pages, and with rows
    // the install refuses.
    std::vector<fs::path> packages;
    const char* const refusedRows[] = {
        "DROP TABLE ALU_PROFILEALLG",
        "UPDATE ALU_PROFILGRUPPEN SET HERSTELLER_ID = 424242",
        "UPDATE ALU_HERSTELLER SET BEZEICHNUNG = CAST(x'c328fffe' AS TEXT) WHERE ID = (SELECT min(ID) FROM ALU_HERSTELLER)",
        "UPDATE ALU_HERSTELLER SET BEZEICHNUNG = CAST(x'41004200' AS TEXT) WHERE ID = (SELECT min(ID) FROM ALU_HERSTELLER)",
        "PRAGMA user_version = 99"};
    for (int i = 0; i < 8; ++i) {
        const fs::path p = env->Folder() / ("kaputt" + std::to_string(i) + ".pxpaket");
        if (i == 0) std::ofstream(p, std::ios::binary | std::ios::trunc) << Bytes(package).substr(0, Bytes(package).size() / 2);
        else if (i < 3) Damage(package, p, i == 1 ? 0 : 4096, i == 1 ? 3 : 997);
        else {
            fs::copy_file(package, p, fs::copy_options::overwrite_existing);
            std::string failure;
            ASSERT_TRUE(SqliteRun(p, refusedRows[i - 3], failure)) << failure;
        }
        packages.push_back(p);
    }
    // Print texts with a line that is no UTF-8, and with a record given twice.
    std::vector<fs::path> printTexts;
    T_LStringW lastLine;
    {
        const std::string all = Bytes(texts);
        const size_t first = all.find('\n'), second = all.find('\n', first + 1);
        ASSERT_NE(second, std::string::npos) << "the export writes a header and lines";
        const std::string line = all.substr(first + 1, second - first);
        printTexts = {env->Folder() / "kaputt-utf8.txt", env->Folder() / "kaputt-doppelt.txt"};
        std::ofstream(printTexts[0], std::ios::binary | std::ios::trunc) << all << "Hersteller:\xff\xfe\tx\n";
        std::ofstream(printTexts[1], std::ios::binary | std::ios::trunc) << all << line;
        lastLine = T_LStringW::Number(static_cast<long long>(std::count(all.begin(), all.end(), '\n')) + 1);
    }
    const std::vector<std::string> before = Catalogue(*env);
    int refusals = 0;
    for (int round = 0; round < 2; ++round)
        for (const auto& [file, id] : damaged) {
            T_User importieren({TypeIntoBackupQuestion(QStringLiteral("nein xyz")), PickFile(file), AnyOk(&refusals)}, kPatience);
            Trigger(id);
            ASSERT_TRUE(importieren.Done()) << file << ": the import is refused with a message";
        }
    for (const fs::path& file : packages) {
        T_User einspielen({PickFile(file), AnyOk(&refusals)}, kPatience);
        Trigger(1275);
        ASSERT_TRUE(einspielen.Done()) << file << ": the package is refused with a message";
    }
    const QString column = ToQt(TGetResource().GetText(L"SPALTE"));
    QStringList printRefusals;
    for (const fs::path& file : printTexts) {
        QStringList shown;
        QString said;
        T_User importieren({ImportPrintTextsMapped(file, &shown), AnyOk(&refusals, &said)}, kPatience);
        Trigger(1323);
        ASSERT_TRUE(importieren.Done()) << file << ": the print texts are refused with a message";
        EXPECT_EQ(shown, (QStringList{column + " 1", column + " 2", column + " 3"})) << "the cells show the columns picked";
        printRefusals << said;
    }
    // Each refusal says why: the line that is no UTF-8 by its number, the record given twice.
    ASSERT_EQ(printRefusals.size(), 2);
    EXPECT_EQ(printRefusals[0], ToQt(TGetResource().GetText(L"TST_DRUCKTEXT_KEIN_UTF8", lastLine)));
    EXPECT_TRUE(printRefusals[1].startsWith(ToQt(TGetResource().GetText(L"TST_DRUCKTEXT_DOPPELT")).section(QStringLiteral("@(1)"), 0, 0)))
        << printRefusals[1].toStdString();
    {
        // Once more, and the user leaves with Escape while a drop-down cell is open, its list
        // shown: nothing is imported and nothing said.
        bool left = false;
        T_User abbrechen({[&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            auto* grid = dlg && !qobject_cast<QMessageBox*>(w) ? dlg->findChild<QTableWidget*>() : nullptr;
            if (!grid || !grid->isVisible() || grid->rowCount() < 3) return false;
            const QModelIndex at = grid->model()->index(0, 2);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            Settle();
            if (auto* combo = qobject_cast<QComboBox*>(grid->indexWidget(at))) {
                QTest::keyClick(combo, Qt::Key_F4);
                Settle();
                left = combo->view()->isVisible();
            }
            QTest::keyClick(dlg, Qt::Key_Escape);
            Settle();
            if (QApplication::activeModalWidget() == dlg) QTest::keyClick(dlg, Qt::Key_Escape);
            return true;
        }}, kPatience);
        Trigger(1323);
        EXPECT_TRUE(abbrechen.Done());
        EXPECT_TRUE(left) << "the cell's list was open as the user left";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is closed, nothing asked";
    }
    EXPECT_EQ(refusals, static_cast<int>(2 * damaged.size() + packages.size() + printTexts.size()));
    EXPECT_EQ(DumpDiff(before, Catalogue(*env)), "") << "a refused import changes nothing";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The user opens the Tools menu and rests the pointer on its entries, last on the import of
    // the print texts: its status tip shows in the status bar.
    QAction* tip = Action(1323);
    ASSERT_NE(tip, nullptr);
    auto* tools = qobject_cast<QMenu*>(tip->parent());
    ASSERT_NE(tools, nullptr);
    QMenuBar* bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(tools->menuAction()).center());
    Settle();
    ASSERT_TRUE(tools->isVisible()) << "the click on the menu bar opens the menu";
    for (QAction* a : tools->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        QTest::mouseMove(tools, tools->actionGeometry(a).center());
        Settle();
        if (a == tip) break;
    }
    EXPECT_EQ(tools->activeAction(), tip);
    EXPECT_FALSE(tip->statusTip().isEmpty());
    EXPECT_EQ(window->statusBar()->currentMessage(), tip->statusTip());
    QTest::keyClick(tools, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(tools->isVisible());
    // The window still takes a command: the package undamaged is read and the install asks
    // before it replaces anything.
    QString asked;
    T_User noch({PickFile(package), Press(QMessageBox::No, &asked)}, kPatience);
    Trigger(1275);
    EXPECT_TRUE(noch.Done());
    const QString question = ToQt(TGetResource().GetText(L"TST_DATENPAKET_ERSETZEN"));
    EXPECT_TRUE(asked.startsWith(question.section(QStringLiteral("@(1)"), 0, 0))) << asked.toStdString();
    EXPECT_EQ(DumpDiff(before, Catalogue(*env)), "") << "declined, nothing changes";
}

#include "host/tests/DesktopTestSupport.h"
#include "module/glazing/VerglTab.h"
#include "module/glazing/VerglTabTree.h"
#include "module/glazing/Verglasungstabellen.h"
#include "platform/data/SqliteWorkSpace.h"
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <sqlite3.h>
#include <fstream>

// What the user reads is words of the chosen language: no text key, no number standing for a
// choice, no placeholder; refusals name the cause and the file the user chose.

namespace fs = std::filesystem;

namespace {

QString Q(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

QString Plain(QString text) { return text.remove('&'); }

// A text key or a placeholder shown as such.
bool IsRawText(const QString& text) {
    static const QRegularExpression key(QStringLiteral("^(TST|ALU|TDI32|DLG|STD|STDPEXUM|STDRU|SYS)_[A-Za-z0-9_]+$"));
    return key.match(text.trimmed()).hasMatch() || text.contains(QStringLiteral("@("));
}

// The texts of a popup menu's entries.
QStringList MenuTexts(QWidget* w) {
    QStringList out;
    if (auto* menu = qobject_cast<QMenu*>(w))
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) out << Plain(a->text());
    return out;
}

// The user answers a message box with its first button and its text is kept.
T_User::Step ReadBox(QString* text) {
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        *text = box->text();
        box->buttons().first()->click();
        return true;
    };
}

class DesktopTexts : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PrepareFiles();
        options.language = GetParam();
        WriteSystemConf();
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    virtual void WriteSystemConf() {}
    bool German() const { return std::string(GetParam()) == "de"; }
    // The user clicks the node of a kind of AT-FENSTER: the list its page shows.
    T_ListView* ListOfNode(int kind) {
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        return FindWidget<T_ListView>(*TGetMainWindow().Find<T_ScrollablePanel>(100), [](T_ListView& l) { return l.IsShown(); });
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopTexts, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

// Qt's own file dialog speaks the language of the program: its buttons and labels are Qt's
// translations, not Qt's English.
TEST_P(DesktopTexts, QtsOwnFileDialogSpeaksTheLanguageOfTheTexts) {
    TakeAccess();
    QStringList buttons, labels;
    T_User user({NoBackup(), [&](QWidget* w) {
                     auto* dlg = qobject_cast<QFileDialog*>(w);
                     if (!dlg) return false;
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible()) buttons << Plain(b->text());
                     for (QLabel* l : dlg->findChildren<QLabel*>())
                         if (l->isVisible()) labels << Plain(l->text());
                     dlg->reject();
                     return true;
                 }});
    Trigger(1293);
    EXPECT_TRUE(user.Done());
    if (German()) {
        EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join('|').toStdString();
        EXPECT_FALSE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join('|').toStdString();
        EXPECT_FALSE(labels.contains(QStringLiteral("Look in:"))) << labels.join('|').toStdString();
    } else {
        EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join('|').toStdString();
    }
}

// The price conversion of the selected main profiles opens on every discount group, which
// reads as a word and not as the number that stands for it.
TEST_P(DesktopTexts, ThePriceConversionOffersAllDiscountGroupsInWords) {
    TakeAccess();
    ClickNode(KindNode(43, L"AT-FENSTER"));
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
    ASSERT_TRUE(pac && pac->GetView());
    auto* list = Peer<QTreeView>(pac->GetView()->GetListe());
    ASSERT_NE(list, nullptr);
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    Settle();
    QStringList current, entries;
    // From the row's context menu.
    T_User user({[&](QWidget* w) {
                     auto* menu = qobject_cast<QMenu*>(w);
                     if (!menu) return false;
                     for (QAction* a : menu->actions())
                         if (a->data().toInt() == 1940) {
                             EXPECT_TRUE(a->isEnabled());
                             QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                             return true;
                         }
                     ADD_FAILURE() << "no price conversion in " << MenuTexts(w).join('|').toStdString();
                     w->close();
                     return true;
                 },
                 [&](QWidget* w) {
        if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            if (!c->isVisible()) continue;
            current << c->currentText();
            for (int i = 0; i < c->count(); ++i) entries << c->itemText(i);
        }
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    QContextMenuEvent e(QContextMenuEvent::Mouse, first.center(), list->viewport()->mapToGlobal(first.center()));
    QApplication::sendEvent(list->viewport(), &e);
    Settle();
    EXPECT_TRUE(user.Done());
    ASSERT_FALSE(current.isEmpty()) << "the conversion dialog shows its choices";
    EXPECT_FALSE(entries.contains(QStringLiteral("99"))) << entries.join('|').toStdString();
    EXPECT_TRUE(current.contains(Q(L"TST_ALLE"))) << "the discount groups start on all: " << current.join('|').toStdString();
}

// The context menus of the glazing tables' tree and of a variant's rows name every command.
TEST_P(DesktopTexts, TheGlazingContextMenusNameEveryCommand) {
    TakeAccess();
    ClickNode(KindNode(40, L"AT-FENSTER"));
    auto* listPac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeVglastabelle>();
    ASSERT_TRUE(listPac && listPac->GetView());
    T_ListView* tables = listPac->GetView()->GetListe();
    const int row = tables->FindRowByText(0, L"VT-65");
    ASSERT_GE(row, 0);
    DoubleClickViewRow(Peer<QTreeView>(tables), row);
    auto* treePac = host.GetMain()->FindSubPac<T_Pac_ALU_VerglTabTree>();
    ASSERT_TRUE(treePac && treePac->GetView());
    T_TreeView* tree = treePac->GetView()->GetAktiveTreeView();
    ASSERT_NE(tree, nullptr);
    // A variant node: the level the take-over is offered on.
    T_TreeItem* variant = tree->FindFirst([](const T_TreeItem& i) { return i.GetParent() && i.GetParent()->GetParent(); });
    ASSERT_NE(variant, nullptr);
    ClickTreeItem(tree, variant);
    auto rightClick = [&](QAbstractItemView* view, const QRect& at) {
        QStringList texts;
        T_User user({[&](QWidget* w) {
            if (!qobject_cast<QMenu*>(w)) return false;
            texts = MenuTexts(w);
            w->close();
            return true;
        }});
        QContextMenuEvent e(QContextMenuEvent::Mouse, at.center(), view->viewport()->mapToGlobal(at.center()));
        QApplication::sendEvent(view->viewport(), &e);
        Settle();
        EXPECT_TRUE(user.Done());
        return texts;
    };
    auto* qtTree = Peer<QTreeWidget>(tree);
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree));
    ASSERT_TRUE(qtTree && treePeer);
    const QStringList treeMenu = rightClick(qtTree, qtTree->visualItemRect(treePeer->QtItemOf(variant)));
    EXPECT_TRUE(treeMenu.contains(Plain(Q(L"TST_BEFEHL_1245")))) << treeMenu.join('|').toStdString();
    auto* rowsPac = host.GetMain()->FindSubPac<T_Pac_ALU_VerglTab>();
    ASSERT_TRUE(rowsPac && rowsPac->GetView());
    T_ListView* rows = rowsPac->GetView()->GetListe();
    ASSERT_NE(rows, nullptr);
    auto* qtRows = Peer<QTreeView>(rows);
    ASSERT_TRUE(qtRows && qtRows->model()->rowCount() > 0);
    const QRect first = qtRows->visualRect(qtRows->model()->index(0, 0));
    QTest::mouseClick(qtRows->viewport(), Qt::LeftButton, {}, first.center());
    Settle();
    const QStringList rowsMenu = rightClick(qtRows, first);
    EXPECT_TRUE(rowsMenu.contains(Plain(Q(L"TST_BEFEHL_1246")))) << rowsMenu.join('|').toStdString();
    for (const QString& t : treeMenu + rowsMenu) EXPECT_FALSE(IsRawText(t)) << t.toStdString();
}

// A binary import of a file that is no database of ours (cut short, random bytes, UTF-16 text)
// names the file the user chose and calls it damaged or foreign.
TEST_P(DesktopTexts, ARefusedBinaryImportNamesTheChosenFileAndCallsItDamaged) {
    TakeAccess();
    struct Case { const char* name; std::string bytes; };
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("{\"format\": \"pexum\"}")) utf16 += std::string{c, '\0'};
    std::string cut = "SQLite format 3";
    cut += std::string(1, '\0');
    cut += std::string(80, '\x10');
    for (const Case& c : {Case{"kurz.pxdb", cut}, Case{"zufall.pxdb", std::string("\x8a\x01\xfe\x33\x90\x12\x7f\x00\x42", 9)},
                          Case{"utf16.pxdb", utf16}}) {
        SCOPED_TRACE(c.name);
        const fs::path file = env->Folder() / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        QString said;
        T_User user({NoBackup(), PickFile(file), ReadBox(&said)});
        Trigger(1293);
        EXPECT_TRUE(user.Done());
        EXPECT_TRUE(said.contains(QString::fromStdString(file.string()))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("lesen-"))) << said.toStdString();
        EXPECT_EQ(said, Q(L"TST_DATEI_BESCHAEDIGT_ODER_FREMD").replace(QStringLiteral("@(1)"), QString::fromStdString(file.string())));
    }
}

// Taking the exclusive access while another program holds the database file locked says so,
// not that other users work in the program.
TEST_P(DesktopTexts, ExclusiveAccessWhileAnotherProgramLocksTheFileSaysSo) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(options.database.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QString said;
    T_User user({ReadBox(&said)});
    Trigger(1214);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(said, Q(L"STDPEXUM_MSG_DATEI_GESPERRT"));
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
}

// The print-text export says it is done and where the file is.
TEST_P(DesktopTexts, ThePrintTextExportSaysItIsDone) {
    TakeAccess();
    const fs::path file = env->Folder() / "texte.txt";
    QString said;
    T_User user({[&](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                     QLineEdit* name = nullptr;
                     for (QLineEdit* l : w->findChildren<QLineEdit*>())
                         if (l->isVisible() && !l->isReadOnly()) name = l;
                     if (!name) return false;
                     name->setText(QString::fromStdString(file.string()));
                     emit name->editingFinished();
                     for (QPushButton* b : w->findChildren<QPushButton*>())
                         if (b->isDefault() || Plain(b->text()) == Plain(Q(L"TST_OK"))) {
                             b->click();
                             return true;
                         }
                     return false;
                 },
                 ReadBox(&said)});
    Trigger(1322);
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(said, Q(L"TST_DRUCKTEXTE_EXPORTIERT").replace(QStringLiteral("@(1)"), QString::fromStdString(file.string())));
}

// In the read-only working mode of the system settings the access button says why it grants
// nothing.
class DesktopReadOnlyTexts : public DesktopTexts {
protected:
    void WriteSystemConf() override { std::ofstream(options.settings.parent_path() / "system.conf") << "[module]\nreadonly = true\n"; }
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopReadOnlyTexts, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

TEST_P(DesktopReadOnlyTexts, TheAccessButtonSaysWhyItGrantsNothing) {
    QString said;
    T_User user({ReadBox(&said)});
    Trigger(1214);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(said, Q(L"STDPEXUM_MSG_NUR_LESEN_EINSTELLUNG"));
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());
}

// A short name already taken is refused by naming it, on the create dialogs of the system kit.
TEST_P(DesktopTexts, ATakenShortNameIsRefusedByName) {
    TakeAccess();
    T_ListView* list = ListOfNode(27);
    ASSERT_TRUE(list && list->GetRowCount() > 0);
    const QString taken = ToQt(list->GetRow(0).GetColumnText(0));
    QString said, title;
    T_User user({[&](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                     auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                     if (!name || !w->isAncestorOf(name)) {
                         w->activateWindow();
                         return false;
                     }
                     title = w->windowTitle();
                     name->selectAll();
                     QTest::keyClicks(name, taken);
                     // Enter after this step, so that the refusal is the next one's.
                     QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
                     return true;
                 },
                 ReadBox(&said), [](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                     EscapeAndDrop(w);
                     return true;
                 }});
    Trigger(1200);
    EXPECT_TRUE(user.Done()) << title.toStdString();
    EXPECT_EQ(said, Q(L"TST_MSG_vorhanden").replace(QStringLiteral("@(1)"), taken));
    EXPECT_FALSE(said.contains(QStringLiteral("@("))) << said.toStdString();
}

// The new-condition button of a processing filter drops down its three kinds of condition by
// name.
TEST_P(DesktopTexts, TheNewConditionDropDownNamesItsKinds) {
    TakeAccess();
    T_ListView* list = ListOfNode(37);
    ASSERT_TRUE(list && list->GetRowCount() > 0);
    QWidget* systemDialog = nullptr;
    QStringList kinds;
    auto later = [](QWidget* w, std::function<void()> f) { QTimer::singleShot(0, w, std::move(f)); };
    T_User user({[&](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                     QTreeView* filters = nullptr;
                     for (QTreeView* v : w->findChildren<QTreeView*>())
                         if (v->isVisible() && v->model() && v->model()->rowCount() > 0) filters = v;
                     if (!filters) return false;
                     systemDialog = w;
                     later(w, [filters] { DoubleClickViewRow(filters, 0); });
                     return true;
                 },
                 [&](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || w == systemDialog || qobject_cast<QMessageBox*>(w)) return false;
                     for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                         if (b->isVisible() && Plain(b->text()) == Plain(Q(L"TST_BEFEHL_7150"))) {
                             later(w, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                             return true;
                         }
                     return false;
                 },
                 [&](QWidget* w) {
                     if (!qobject_cast<QMenu*>(w)) return false;
                     kinds = MenuTexts(w);
                     w->close();
                     return true;
                 },
                 [&](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || w == systemDialog || qobject_cast<QMessageBox*>(w)) return false;
                     EscapeAndDrop(w);
                     return true;
                 },
                 [&](QWidget* w) {
                     if (w != systemDialog) return false;
                     EscapeAndDrop(w);
                     return true;
                 }});
    DoubleClickViewRow(Peer<QTreeView>(list), 0);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(kinds, (QStringList{Plain(Q(L"TST_BEFEHL_52608")), Plain(Q(L"TST_BEFEHL_52609")), Plain(Q(L"TST_BEFEHL_52610"))}));
    for (const QString& t : kinds) EXPECT_FALSE(IsRawText(t)) << t.toStdString();
}

// The list pages head their contents as the language says it: "Inhalt von Hauptprofilen".
TEST_P(DesktopTexts, TheMainProfileListIsHeadedInTheLanguage) {
    ClickNode(KindNode(43, L"AT-FENSTER"));
    QStringList labels;
    for (QLabel* l : desktop->Window()->findChildren<QLabel*>())
        if (l->isVisible()) labels << l->text();
    EXPECT_TRUE(labels.contains(German() ? QStringLiteral("Inhalt von Hauptprofilen") : QStringLiteral("Contents of main profiles")))
        << labels.join('|').toStdString();
}

// The differences viewer names a changed field as its editor does, also one of the rarer ones:
// the supplier changed a profile's frame deduction (the filling generator's tab), and the detail
// of that entry reads "Abzug Blendrahmen" / "Frame deduction", never the field's declared name.
TEST_P(DesktopTexts, TheDifferencesViewerNamesARareChangedFieldAsItsEditorDoes) {
    TakeAccess();
    // One profile of ALUMUSTER with dimensions, and its frame deduction changed in the supplier's file.
    const char* const ofAlumuster =
        "FROM ALU_PROFILMASSE M JOIN ALU_PROFILEALLG P ON P.ID = M.PROFIL_ID JOIN ALU_PROFILGRUPPEN G ON G.ID = P.PROFILGRUPPE_ID "
        "JOIN ALU_HERSTELLER H ON H.ID = G.HERSTELLER_ID WHERE H.KURZBEZ = 'ALUMUSTER'";
    std::vector<T_Row> rows;
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Query(std::string("SELECT G.KURZBEZ, P.KURZBEZ ") + ofAlumuster + " ORDER BY P.ID LIMIT 1", {}, rows, err));
    ASSERT_EQ(rows.size(), 1u);
    const std::string gruppe = std::get<T_LStringW>(rows[0][0]).ToUtf8(), profil = std::get<T_LStringW>(rows[0][1]).ToUtf8();
    sqlite3* supplier = nullptr;
    ASSERT_EQ(sqlite3_open((env->Folder() / "pexum-lieferant.db").c_str(), &supplier), SQLITE_OK);
    const std::string change = std::string("UPDATE ALU_PROFILMASSE SET ABZUG_BLD = 12.5 WHERE ID IN (SELECT M.ID ") + ofAlumuster +
                               " AND G.KURZBEZ = '" + gruppe + "' AND P.KURZBEZ = '" + profil + "')";
    ASSERT_EQ(sqlite3_exec(supplier, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(supplier);
    EXPECT_EQ(sqlite3_changes(supplier), 1);
    sqlite3_close(supplier);

    const QString kind = Q(L"TST_DIFF_ART_ProfilMasse");
    const QString caption = German() ? QStringLiteral("Abzug Blendrahmen") : QStringLiteral("Frame deduction");
    QStringList shownFields;
    QString working, second;
    T_User user({// The data selection: ALUMUSTER on both sides, the differences shown at once.
                 ChooseOnBothSides(QStringLiteral("ALUMUSTER")),
                 // The viewer: the kind's node in the tree, its one entry in the list, the detail.
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     auto* tree = dlg ? dlg->findChild<QTreeWidget*>() : nullptr;
                     if (!tree) return false;
                     // The viewer, as wide as its lists ask, lies as far on the screen as its size lets
                     // it: its buttons are in reach (the test's screen is narrower than a desktop's).
                     Settle();
                     const QRect room = dlg->screen()->availableGeometry(), f = dlg->frameGeometry();
                     EXPECT_TRUE((f.right() <= room.right() || f.left() == room.left()) && (f.bottom() <= room.bottom() || f.top() == room.top()))
                         << dlg->frameGeometry().x() << "," << dlg->frameGeometry().y() << " " << dlg->frameGeometry().width() << "x"
                         << dlg->frameGeometry().height() << " on " << room.width() << "x" << room.height();
                     QList<QTreeWidgetItem*> nodes = tree->findItems(kind, Qt::MatchStartsWith | Qt::MatchRecursive);
                     EXPECT_EQ(nodes.size(), 1) << "the tree has a node for the profiles' dimensions";
                     if (nodes.isEmpty()) {
                         QTest::keyClick(dlg, Qt::Key_Escape);
                         return true;
                     }
                     for (QTreeWidgetItem* p = nodes[0]->parent(); p; p = p->parent()) tree->expandItem(p);
                     Settle();
                     tree->scrollToItem(nodes[0]);
                     const QRect r = tree->visualItemRect(nodes[0]);
                     QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() + std::min(r.width() / 2, 40), r.center().y()));
                     Settle();
                     // The entries' list and the detail of the entry chosen (field, working and second value).
                     QTreeView *entries = nullptr, *detail = nullptr;
                     for (QTreeView* v : dlg->findChildren<QTreeView*>())
                         if (!qobject_cast<QTreeWidget*>(v) && v->isVisible()) (v->model()->columnCount() == 3 ? detail : entries) = v;
                     EXPECT_TRUE(entries && detail);
                     if (entries && detail && entries->model()->rowCount() > 0) {
                         EXPECT_EQ(entries->model()->rowCount(), 1) << "the one changed entry";
                         QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(entries->model()->index(0, 0)).center());
                         Settle();
                         for (int r = 0; r < detail->model()->rowCount(); ++r) {
                             const QString field = detail->model()->index(r, 0).data().toString();
                             shownFields << field;
                             if (field != caption) continue;
                             working = detail->model()->index(r, 1).data().toString();
                             second = detail->model()->index(r, 2).data().toString();
                         }
                     }
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 }});
    Trigger(1770);
    EXPECT_TRUE(user.Done()) << "the data selection and the viewer open";
    EXPECT_TRUE(shownFields.contains(caption)) << shownFields.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(second.startsWith(QStringLiteral("12"))) << second.toStdString();
    EXPECT_NE(working, second);
    for (const QString& field : shownFields) {
        EXPECT_FALSE(IsRawText(field)) << field.toStdString();
        // A declared name is one word joined of capitalised parts ("AbzugBld", "TuerBandMassLeft").
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^[A-Z][a-z]+([A-Z_][A-Za-z0-9]*)+$")).match(field).hasMatch()) << field.toStdString();
    }
}

// A JSON file that is not readable is called what it is: cut inside a text it is damaged (it is
// no matter of encoding), and only bytes that are no UTF-8 are called so.
TEST_P(DesktopTexts, ARefusedJsonImportCallsACutFileDamagedAndOnlyBadBytesAnEncoding) {
    TakeAccess();
    struct Case { const char* name; std::string bytes; const wchar_t* key; };
    const std::string head = R"({"format": "pexum", "version": 1, "tables": {"Hersteller": [{"ID": 1000001, "Kurzbezeichnung": ")";
    for (const Case& c : {Case{"abgeschnitten.json", head + "NEU", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD"},
                          Case{"kodierung.json", head + "\xC0\xAF\"}]}}", L"TST_IMPORT_UNGUELTIGE_KODIERUNG"}}) {
        SCOPED_TRACE(c.name);
        const fs::path file = env->Folder() / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        QString said;
        T_User user({NoBackup(), PickFile(file), ReadBox(&said)});
        Trigger(1251);
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(said, Q(c.key).replace(QStringLiteral("@(1)"), QString::fromStdString(file.string())));
    }
}

// The data package's file dialog names the kind of file in the language of the texts.
TEST_P(DesktopTexts, TheDataPackageDialogNamesItsFilesInTheLanguage) {
    TakeAccess();
    QStringList filters;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg) return false;
        filters = dlg->nameFilters();
        dlg->reject();
        return true;
    }});
    Trigger(1275);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(filters, QStringList{Q(L"TST_DATENPAKET_DATEI") + QStringLiteral(" (*.pxpaket)")});
    EXPECT_EQ(filters.value(0).startsWith(QStringLiteral("Datenpaket")), German());
}

// A binary export to a name typed without extension writes the file with the filter's, so the
// import's dialog, which shows only those, offers the file just written.
TEST_P(DesktopTexts, AnExportNamedWithoutExtensionIsOfferedByTheImport) {
    TakeAccess();
    QString said;
    T_User user({PickFile(env->Folder() / "export1"), ReadBox(&said)});
    Trigger(1294);
    EXPECT_TRUE(user.Done());
    const fs::path written = env->Folder() / "export1.pxdb";
    EXPECT_TRUE(fs::exists(written));
    EXPECT_FALSE(fs::exists(env->Folder() / "export1"));
    EXPECT_EQ(said, Q(L"TST_EXPORT_FERTIG").replace(QStringLiteral("@(1)"), QString::fromStdString(written.string())));

    QStringList offered;
    T_User importing({NoBackup(), [&](QWidget* w) {
                          auto* dlg = qobject_cast<QFileDialog*>(w);
                          if (!dlg) return false;
                          dlg->setDirectory(QString::fromStdString(env->Folder().string()));
                          Settle();
                          const QDir shown(QString::fromStdString(env->Folder().string()));
                          offered = shown.entryList(dlg->nameFilters().value(0).section('(', 1).chopped(1).split(' '), QDir::Files);
                          dlg->reject();
                          return true;
                      }});
    Trigger(1293);
    EXPECT_TRUE(importing.Done());
    EXPECT_TRUE(offered.contains(QStringLiteral("export1.pxdb"))) << offered.join(',').toStdString();
}

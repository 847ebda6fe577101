#include "host/tests/DesktopTestSupport.h"
#include "module/processing/BearbeitungsMakro.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/data/RecordStore.h"
#include "platform/settings/Formats.h"
#include <QTableWidget>

namespace {

QPushButton* ButtonWithText(QWidget* w, const wchar_t* key) {
    const QString text = ToQt(TGetResource().GetText(key));
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && QString(b->text()).remove('&') == text) return b;
    return nullptr;
}

QLineEdit* LineWithText(QWidget* w, const QString& text) {
    for (QLineEdit* l : w->findChildren<QLineEdit*>())
        if (l->isVisible() && l->text() == text) return l;
    return nullptr;
}

// The template of the demo macro as stored.
T_ALU_Vorlage3D StoredTemplate(T_TestEnvironment& env, const wchar_t* kurz) {
    T_Error err;
    T_ALU_Vorlage3D v;
    for (auto& m : T_RecordStore::SelectAs<T_Velmar_BearbeitungsMakro>(env.WorkSpace(), {{"KurzBez", T_LStringW(kurz)}}, {}, err)) {
        const X_Blob& b = m->GetVorlage3D();
        T_ALU_Vorlage3D::FromJson(std::string(b.begin(), b.end()), v, err);
    }
    return v;
}

// The visible list of the window that shows a row with this text in its first column.
QModelIndex RowWithText(QMainWindow* window, const QString& text, QTreeView*& view) {
    for (QTreeView* v : window->findChildren<QTreeView*>()) {
        if (!v->isVisible() || !v->model() || qobject_cast<QTreeWidget*>(v)) continue;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (v->model()->index(r, 0).data().toString() == text) {
                view = v;
                return v->model()->index(r, 0);
            }
    }
    return {};
}

// The user double-clicks the row of a visible list.
bool DoubleClickRow(QMainWindow* window, const QString& text) {
    QTreeView* list = nullptr;
    const QModelIndex row = RowWithText(window, text, list);
    if (!row.isValid()) return false;
    const QPoint at = list->visualRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
    return true;
}

double StoredWidth(T_TestEnvironment& env, const wchar_t* kurz) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!env.WorkSpace().Query("SELECT d.BREITE FROM ALU_SYSKOPP_DATEN d JOIN ALU_SYSTEMEALLG s ON s.ID = d.SYSTEM_ID WHERE s.KURZBEZ = ?",
                               {T_Value(T_LStringW(kurz))}, rows, err) ||
        rows.empty())
        return -1;
    const double* d = std::get_if<double>(&rows[0][0]);
    return d ? *d : -1;
}

}  // namespace

// The program at the default size on the node of that kind of the demo's window group, the user
// holding the edit access.
class DesktopTemplates : public DesktopProgram {
protected:
    void StartAt(int kind) {
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        TakeAccess();
    }
    // The user opens the demo coupling system (the group's list, then the explorer's) and goes to
    // its table: the template button.
    QPushButton* OpenCouplingTable() {
        if (!DoubleClickRow(desktop->Window(), QStringLiteral("KS-MUSTER")) || !DoubleClickRow(desktop->Window(), QStringLiteral("KS-MUSTER")))
            return nullptr;
        for (QTabBar* t : desktop->Window()->findChildren<QTabBar*>())
            for (int i = 0; t->isVisible() && i < t->count(); ++i)
                if (QString(t->tabText(i)).remove('&') == ToQt(TGetResource().GetText(L"TST_Tabelle"))) {
                    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
                    Settle();
                    return ButtonWithText(desktop->Window(), L"ALU_3DVORLAGE");
                }
        return nullptr;
    }
    // Every cell of the lists the page shows (not the navigation's).
    QStringList ShownCells() {
        QStringList cells;
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>()) {
            if (!v->isVisible() || !v->model() || qobject_cast<QTreeWidget*>(v) || Docked(v)) continue;
            for (int r = 0; r < v->model()->rowCount(); ++r)
                for (int c = 0; c < v->model()->columnCount(); ++c) cells << v->model()->index(r, c).data().toString();
        }
        return cells;
    }
};

// In the real window the user opens a coupling system of the demo catalogue (the group's list,
// then the explorer's), goes to its table, presses the template button, gives the template
// another overall width in the template editor and saves the page: the table shows the width
// and the system is stored with it.
TEST_F(DesktopTemplates, ACouplingTemplatesWidthIsEditedInTheTemplateEditor) {
    ASSERT_NO_FATAL_FAILURE(StartAt(57));
    ASSERT_DOUBLE_EQ(StoredWidth(*env, L"KS-MUSTER"), 130);
    ASSERT_TRUE(DoubleClickRow(desktop->Window(), QStringLiteral("KS-MUSTER"))) << "the page lists the demo coupling system";
    ASSERT_TRUE(DoubleClickRow(desktop->Window(), QStringLiteral("KS-MUSTER"))) << "the explorer lists it";
    QTabBar* tabs = nullptr;
    int tabelle = -1;
    for (QTabBar* t : desktop->Window()->findChildren<QTabBar*>())
        for (int i = 0; t->isVisible() && i < t->count(); ++i)
            if (QString(t->tabText(i)).remove('&') == ToQt(TGetResource().GetText(L"TST_Tabelle"))) {
                tabs = t;
                tabelle = i;
            }
    ASSERT_NE(tabs, nullptr) << "the coupling system's editor is open";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabelle).center());
    Settle();
    QPushButton* vorlage = ButtonWithText(desktop->Window(), L"ALU_3DVORLAGE");
    ASSERT_NE(vorlage, nullptr);
    ASSERT_TRUE(vorlage->isEnabled());

    const QString alt = ToQt(T_TSTFormatFactory::GetMass_DoubleFormat().Format(130));
    const QString neu = ToQt(T_TSTFormatFactory::GetMass_DoubleFormat().Format(142.5));
    bool editorShown = false;
    T_User user({[&](QWidget* w) {
        QLineEdit* breite = LineWithText(w, alt);
        if (!qobject_cast<QDialog*>(w) || !breite || !LineWithText(w, QStringLiteral("Stoßkopplung 65"))) return false;
        editorShown = true;
        EXPECT_NE(ButtonWithText(w, L"ALU_3DVORLAGE_AUS_DATEI"), nullptr) << "a coupling template is read from a file there";
        Retype(breite, neu);
        QTest::mouseClick(ButtonWithText(w, L"TST_OK"), Qt::LeftButton);
        return true;
    }});
    QTest::mouseClick(vorlage, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(editorShown);
    EXPECT_NE(ShownLine(neu), nullptr) << "the table shows the template's width";
    // The user saves the page from the menu.
    QAction* speichern = Action(T_CommandManager::CMD_SAVE_PAGE);
    ASSERT_NE(speichern, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    ASSERT_TRUE(speichern->isEnabled()) << "the merged template is a change of the page";
    speichern->trigger();
    Settle();
    EXPECT_DOUBLE_EQ(StoredWidth(*env, L"KS-MUSTER"), 142.5);
}

// A coupling system whose frame and coupling rows hold no profile (as another tool may leave
// them): the user opens its template and confirms it as it came; the rows keep no profile and
// the page has nothing to save. Given another width, the template is merged: the rows take its
// profiles and are stored with them, under their keys.
TEST_F(DesktopTemplates, ACouplingTemplateConfirmedAsStoredLeavesTheRowsAsTheyAre) {
    T_Error err;
    for (const char* sql : {"UPDATE ALU_KOPPTAB_KOPPLUNG SET PROFIL_ID = 0", "UPDATE ALU_KOPPTAB_RAHMEN SET PROFIL_ID = 0"})
        ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    ASSERT_NO_FATAL_FAILURE(StartAt(57));
    const std::vector<std::string> before = TablesButKeySource(*env);
    QPushButton* vorlage = OpenCouplingTable();
    ASSERT_NE(vorlage, nullptr) << "the coupling system's table is open";
    // The demo template's profiles: AT65-100 for both frames, AT65-300 for its slot.
    ASSERT_FALSE(ShownCells().contains("AT65-300"));
    ASSERT_FALSE(ShownCells().contains("AT65-100"));
    QAction* speichern = Action(T_CommandManager::CMD_SAVE_PAGE);
    ASSERT_NE(speichern, nullptr);

    const QString neu = ToQt(T_TSTFormatFactory::GetMass_DoubleFormat().Format(142.5));
    for (const bool aendern : {false, true}) {
        SCOPED_TRACE(aendern ? "another width" : "as it came");
        T_User user({[&](QWidget* w) {
            QLineEdit* breite = LineWithText(w, ToQt(T_TSTFormatFactory::GetMass_DoubleFormat().Format(130)));
            if (!qobject_cast<QDialog*>(w) || !breite || !LineWithText(w, QStringLiteral("Stoßkopplung 65"))) return false;
            if (aendern) Retype(breite, neu);
            QTest::mouseClick(ButtonWithText(w, L"TST_OK"), Qt::LeftButton);
            return true;
        }});
        QTest::mouseClick(vorlage, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(user.Done()) << "the template editor opened and was confirmed";
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        EXPECT_EQ(ShownCells().contains("AT65-300"), aendern) << ShownCells().join(" | ").toStdString();
        EXPECT_EQ(ShownCells().contains("AT65-100"), aendern);
        EXPECT_EQ(speichern->isEnabled(), aendern) << "a merge is a change of the page, a template as stored is none";
    }
    speichern->trigger();
    Settle();
    const std::string diff = DumpDiff(before, TablesButKeySource(*env));
    // The three rows under their keys, now with their profiles, and the new width.
    for (const char* table : {"ALU_KOPPTAB_KOPPLUNG:", "ALU_KOPPTAB_RAHMEN:", "ALU_SYSKOPP_DATEN:"})
        EXPECT_NE(diff.find(std::string("+ ") + table), std::string::npos) << table << "\n" << diff;
    EXPECT_DOUBLE_EQ(StoredWidth(*env, L"KS-MUSTER"), 142.5);
    std::vector<T_Row> rows;
    ASSERT_TRUE(env->WorkSpace().Query("SELECT p.KURZBEZ FROM ALU_KOPPTAB_KOPPLUNG k JOIN ALU_SYSTEMEALLG s ON s.ID = k.SYSTEM_ID "
                                       "LEFT JOIN ALU_PROFILEALLG p ON p.ID = k.PROFIL_ID WHERE s.KURZBEZ = 'KS-MUSTER'",
                                       {}, rows, err));
    ASSERT_EQ(rows.size(), 1u);
    const auto* kurz = std::get_if<T_LStringW>(&rows[0][0]);
    EXPECT_TRUE(kurz && *kurz == L"AT65-300") << "the coupling row holds the template's profile";
}

// In the real window the user opens a macro of the demo catalogue with a double click, presses
// its template button, renames the template and adds a step in the template editor, and confirms
// both dialogs: the macro is stored with the edited template.
TEST_F(DesktopTemplates, AMacrosTemplateIsEditedInTheTemplateEditor) {
    ASSERT_NO_FATAL_FAILURE(StartAt(36));
    EXPECT_EQ(StoredTemplate(*env, L"M-ENTW").name, L"Schlitz 5 x 30");
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeBearbeitungsMakro>();
    ASSERT_TRUE(pac && pac->GetView());
    auto* qtList = Peer<QTreeView>(pac->GetView()->GetListe());
    ASSERT_NE(qtList, nullptr);
    QModelIndex entw;
    for (int r = 0; r < qtList->model()->rowCount(); ++r)
        if (qtList->model()->index(r, 0).data().toString() == QStringLiteral("M-ENTW")) entw = qtList->model()->index(r, 0);
    ASSERT_TRUE(entw.isValid()) << "the page lists the demo macro";

    bool editorShown = false;
    T_User user({
        // The macro dialog: its template button opens the editor (pressed once this step is done).
        [&](QWidget* w) {
            QPushButton* b = ButtonWithText(w, L"ALU_3DVORLAGE_BEARBEITEN");
            if (!qobject_cast<QDialog*>(w) || !b) return false;
            EXPECT_TRUE(b->isEnabled());
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        },
        [&](QWidget* w) {
            QLineEdit* name = LineWithText(w, QStringLiteral("Schlitz 5 x 30"));
            auto* table = w->findChild<QTableWidget*>();
            if (!qobject_cast<QDialog*>(w) || !name || !table) return false;
            editorShown = true;
            EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("SCHLITZ")) << "the grid shows the template's steps";
            Retype(name, QStringLiteral("Schlitz 6 x 30"));
            // A third step typed into the first free row.
            table->setFocus();
            table->setCurrentItem(table->item(2, 1));
            QTest::keyClick(table, Qt::Key_F2);
            Settle();
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!cell) return true;
            QTest::keyClicks(cell, QStringLiteral("ENTGRATEN"));
            QTest::keyClick(cell, Qt::Key_Return);
            Settle();
            QTest::mouseClick(ButtonWithText(w, L"TST_OK"), Qt::LeftButton);
            return true;
        },
        // Back in the macro dialog, which confirms.
        [&](QWidget* w) {
            QPushButton* ok = ButtonWithText(w, L"TST_OK");
            if (!qobject_cast<QDialog*>(w) || !ok || !ButtonWithText(w, L"ALU_3DVORLAGE_BEARBEITEN")) return false;
            QTest::mouseClick(ok, Qt::LeftButton);
            return true;
        },
    });
    const QPoint at = qtList->visualRect(entw).center();
    QTest::mouseClick(qtList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(qtList->viewport(), Qt::LeftButton, {}, at);
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(editorShown);
    const T_ALU_Vorlage3D v = StoredTemplate(*env, L"M-ENTW");
    EXPECT_EQ(v.name, L"Schlitz 6 x 30");
    ASSERT_EQ(v.glieder.size(), 3u);
    EXPECT_EQ(v.glieder[2].kennung, L"ENTGRATEN");
    EXPECT_EQ(v.glieder[0].kennung, L"SCHLITZ") << "the steps shown stay";
    EXPECT_DOUBLE_EQ(v.glieder[0].breite, 30) << "with their widths";
}

#include "host/tests/DesktopTestSupport.h"
#include "host/tests/GlazingPages.h"
#include "module/glazing/Verglasungstabellen.h"
#include <QTreeView>

namespace {

QString Q(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// The visible texts of a dialog's line edits and push buttons.
struct DialogTexts {
    QString title;
    QStringList lines, buttons;
};

class DesktopGlazing : public DesktopInGerman {
protected:
    T_ALU_ListPageView* TableList() {
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeVglastabelle>();
        return pac ? pac->GetView() : nullptr;
    }
    T_Pac_View_ALU_VerglTabTree* GlazingTree() { return GlazingTreeOf(host.GetMain()); }
    T_Pac_View_ALU_VerglTab* RowsPage() { return GlazingRowsOf(host.GetMain()); }
    QTabWidget* MainTabs() { return Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100)); }
    // The user clicks a tab of the main window by its place in the Qt tab bar.
    void ClickMainTab(int index) {
        QTabBar* bar = MainTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        Settle();
    }
    // The user double-clicks a row of a list in its Qt peer.
    void DoubleClickRow(T_ListView* list, int row) { DoubleClickViewRow(Peer<QTreeView>(list), row); }
    // The user clicks a node of the glazing-table tree in its Qt peer.
    void ClickGlazingNode(T_TreeItem* node) { ClickTreeItem(GlazingTree()->GetAktiveTreeView(), node); }
    QStringList VisibleLines() {
        QStringList out;
        for (QLineEdit* l : desktop->Window()->findChildren<QLineEdit*>())
            if (l->isVisible()) out << l->text();
        return out;
    }
};

}  // namespace

// From the selection tree the user opens the glazing table VT-65 by a double click and by the
// edit button: the detail page comes up with the table in its tree; a click on the table shows
// its general data, a click on a variant its rows, and a double click on a row opens the row
// dialog holding that row.
TEST_F(DesktopGlazing, ATableOpensFromItsListToItsTreeRowsAndRowDialog) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    enum class How { DoubleClick, EditButton };
    for (How how : {How::DoubleClick, How::EditButton}) {
        SCOPED_TRACE(how == How::DoubleClick ? "double click" : "edit button");
        ClickNode(KindNode(40, L"AT-FENSTER"));
        T_ALU_ListPageView* list = TableList();
        ASSERT_NE(list, nullptr);
        const int row = list->GetListe()->FindRowByText(0, L"VT-65");
        ASSERT_GE(row, 0);
        auto* listPeer = Peer<QTreeView>(list->GetListe());
        ASSERT_NE(listPeer, nullptr);
        ASSERT_TRUE(listPeer->isVisible());
        // A dialog where the page should come is closed and named, so that the test goes on.
        QString unexpected;
        auto guard = std::make_unique<T_User>(std::vector<T_User::Step>{[&](QWidget* w) {
            unexpected = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
            return true;
        }});
        if (how == How::DoubleClick) {
            DoubleClickRow(list->GetListe(), row);
        } else {
            QRect r = listPeer->visualRect(listPeer->model()->index(row, 0));
            QTest::mouseClick(listPeer->viewport(), Qt::LeftButton, {}, r.center());
            Settle();
            auto* edit = Peer<QPushButton>(list->Get<T_PushButton>(T_ALU_ListPageView::ID_BEARBEITEN));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            QTest::mouseClick(edit, Qt::LeftButton);
            Settle();
        }
        guard.reset();
        EXPECT_TRUE(unexpected.isEmpty()) << "opening a table opened the dialog " << unexpected.toStdString();
        EXPECT_EQ(MainTabs()->currentIndex(), 1) << "the detail page is shown";

        T_Pac_View_ALU_VerglTabTree* tree = GlazingTree();
        ASSERT_NE(tree, nullptr);
        T_TreeView* tv = tree->GetAktiveTreeView();
        ASSERT_TRUE(Peer<QTreeWidget>(tv) && Peer<QTreeWidget>(tv)->isVisible());
        ASSERT_EQ(tv->GetRoots().size(), 1u) << "the tree is filled";
        T_TreeItem* top = tv->GetRoots().front().get();
        T_TreeItem* table = nullptr;
        for (const auto& c : top->GetChildren())
            if (c->GetText() == T_LStringW(L"VT-65")) table = c.get();
        ASSERT_NE(table, nullptr);
        std::vector<T_LStringW> variants;
        for (const auto& c : table->GetChildren()) variants.push_back(c->GetText());
        EXPECT_EQ(variants, (std::vector<T_LStringW>{L"TROCKEN", L"NASS"}));

        // The table's general page.
        ClickGlazingNode(table);
        EXPECT_TRUE(VisibleLines().contains("VT-65")) << VisibleLines().join('|').toStdString();
        EXPECT_TRUE(VisibleLines().contains("Verglasung Blendrahmen 65 mm"));

        // The rows of the variant TROCKEN.
        ClickGlazingNode(table->GetChildren().front().get());
        T_Pac_View_ALU_VerglTab* rows = RowsPage();
        ASSERT_NE(rows, nullptr);
        auto* rowsPeer = Peer<QTreeView>(rows->GetListe());
        ASSERT_TRUE(rowsPeer && rowsPeer->isVisible());
        ASSERT_EQ(rowsPeer->model()->rowCount(), 3);
        // The thickness as German writes it, with its one decimal.
        EXPECT_EQ(rowsPeer->model()->index(0, 0).data().toString(), QString("24,0"));
        EXPECT_EQ(rowsPeer->model()->index(0, 1).data().toString(), QString("GL-24"));
        EXPECT_TRUE(VisibleLines().contains("TROCKEN"));

        // The row dialog of the thickness 24.
        DialogTexts seen;
        T_User user({[&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg) return false;
            seen.title = dlg->windowTitle();
            for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
                if (l->isVisible()) seen.lines << l->text();
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible()) seen.buttons << b->text();
            QTest::keyClick(dlg, Qt::Key_Escape);
            return true;
        }});
        DoubleClickRow(rows->GetListe(), 0);
        EXPECT_TRUE(user.Done()) << "the row dialog opens";
        EXPECT_EQ(seen.title, Q(L"TST_VerglasungsProfile_Bearbeiten"));
        EXPECT_TRUE(seen.lines.contains("24,0")) << seen.lines.join('|').toStdString();
        EXPECT_TRUE(seen.buttons.contains("GL-24")) << seen.buttons.join('|').toStdString();
        EXPECT_TRUE(seen.buttons.contains("DI-AUSSEN")) << seen.buttons.join('|').toStdString();

        // Back to the selection tree for the next way.
        ClickMainTab(0);
    }
}

// In the row dialog the user types a thickness that is no number, or one beyond 999.9 mm, and
// presses OK: the field refuses it and says what it takes, the dialog stays; left with Escape,
// the row is as it was.
TEST_F(DesktopGlazing, TheRowDialogsThicknessTakesOnlyANumberUpTo999Point9) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    const std::string rowsSql = "SELECT GLASDICKE FROM ALU_VGLASTAB ORDER BY ID";
    auto thicknesses = [&] {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query(rowsSql, {}, rows, err));
        std::string out;
        for (const T_Row& r : rows) out += ValueToText(r[0]).ToUtf8() + "|";
        return out;
    };
    const std::string before = thicknesses();
    ClickNode(KindNode(40, L"AT-FENSTER"));
    T_ALU_ListPageView* list = TableList();
    ASSERT_NE(list, nullptr);
    DoubleClickRow(list->GetListe(), list->GetListe()->FindRowByText(0, L"VT-65"));
    T_TreeView* tv = GlazingTree() ? GlazingTree()->GetAktiveTreeView() : nullptr;
    T_TreeItem* variant = tv ? tv->FindFirst([](const T_TreeItem& i) { return i.GetText() == T_LStringW(L"TROCKEN"); }) : nullptr;
    ASSERT_NE(variant, nullptr);
    ClickGlazingNode(variant);
    ASSERT_NE(RowsPage(), nullptr);
    const QString expected = Q(L"TST_EINGABE_ERWARTET").replace(QStringLiteral("@(1)"), ToQt(T_TSTValidatorFactory::GetGlasDickeMass_DoubleValidator(0.0, 999.9)->Describe()));
    EXPECT_TRUE(expected.contains(QStringLiteral("999,9"))) << expected.toStdString();
    for (const char* typedText : {"abc", "1000", "-2"}) {
        const QString typed = QString::fromUtf8(typedText);
        SCOPED_TRACE(typedText);
        QString told;
        QPointer<QDialog> dlg;
        T_User user({[&](QWidget* w) {
                         dlg = ComponentDialog(w);
                         if (!dlg) return false;
                         std::vector<QLineEdit*> edits = ShownEdits(dlg);
                         EXPECT_FALSE(edits.empty());
                         if (edits.empty()) return true;
                         EXPECT_EQ(edits[0]->text(), QStringLiteral("24,0"));
                         TypeInto(edits[0], typed);
                         QDialog* d = dlg;
                         QTimer::singleShot(0, d, [d] { ClickOk(d); });
                         return true;
                     },
                     Press(QMessageBox::Ok, &told),
                     [&](QWidget* w) {
                         if (w != dlg) return false;
                         EscapeAndDrop(w);
                         return true;
                     }});
        DoubleClickRow(RowsPage()->GetListe(), 0);
        Until([&] { return user.Done() && !QApplication::activeModalWidget(); });
        CloseModals();
        EXPECT_TRUE(user.Done()) << "the dialog, its refusal and the dialog still open";
        EXPECT_EQ(told.toStdString(), (Q(L"TST_EINGABE_UNGUELTIG").replace(QStringLiteral("@(1)"), typed) + " " + expected).toStdString());
        EXPECT_EQ(thicknesses(), before);
    }
}

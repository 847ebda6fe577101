#include "host/tests/DesktopTestSupport.h"
#include <QTableWidget>
#include <fstream>

// What a screen says matches what it shows: the header of a system's editor names its fields as
// the general tab does, and a mapping offers the columns of the file named, however it was named.

namespace {

class DesktopWording : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        OpenIn(GetParam());
        StartWithAccess();
    }
    // The caption on the left of a widget on its row, without the colon; empty when none.
    static QString CaptionBeside(QWidget* w, QWidget* in) {
        const QRect at(w->mapTo(in, QPoint()), w->size());
        QLabel* best = nullptr;
        int bestRight = -1;
        for (QLabel* l : in->findChildren<QLabel*>()) {
            if (!l->isVisible() || l == w) continue;
            const QRect r(l->mapTo(in, QPoint()), l->size());
            if (r.right() >= at.left() || std::abs(r.center().y() - at.center().y()) > at.height() / 2 + 2) continue;
            if (r.right() > bestRight) best = l, bestRight = r.right();
        }
        return best ? QString(best->text()).remove('&').remove(':').trimmed() : QString();
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopWording, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

// The user opens a system of each kind from its list: the editor's header names the designation
// with the caption its field on the general tab has.
TEST_P(DesktopWording, TheSystemEditorsHeaderNamesTheDesignationAsItsFieldDoes) {
    struct Case {
        int kind;
        const wchar_t* series;
        QString record, designation;
    };
    const Case cases[] = {
        {82, L"AT 65", "BR-65", "Blendrahmen 65 Standard"},
        {83, L"AT 65", "FL-65", "Flügelsystem 65"},
        {56, L"", "DS-MUSTER", "Dichtungssystem Muster"},
        {57, L"", "KS-MUSTER", "Fensterkopplung Muster"},
    };
    QWidget* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(right, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        ClickKind(c.kind);
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        if (*c.series) ClickNode(pac->GetView()->FindeKnoten(ALU_ExpListItemData(c.kind, L"ALUMUSTER", L"AT-FENSTER", c.series)));
        QTreeView* list = nullptr;
        int row = -1;
        for (QTreeView* v : right->findChildren<QTreeView*>())
            if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && v->model())
                for (int r = 0; r < v->model()->rowCount(); ++r)
                    if (v->model()->index(r, 0).data().toString() == c.record) list = v, row = r;
        ASSERT_NE(list, nullptr);
        DoubleClickViewRow(list, row);
        QLabel* header = nullptr;
        for (QLabel* l : right->findChildren<QLabel*>())
            if (l->isVisible() && l->text().trimmed() == c.designation) header = l;
        ASSERT_NE(header, nullptr) << "the header shows the designation";
        QLineEdit* field = ShownLine(c.designation);
        ASSERT_NE(field, nullptr) << "the general tab shows the designation";
        const QString onTab = CaptionBeside(field, right);
        EXPECT_FALSE(onTab.isEmpty());
        EXPECT_EQ(CaptionBeside(header, right), onTab);
    }
}

// The user types the name of a file of four columns into the print-text import's file field
// and leaves it: the mapping's drop-downs offer none and those four columns, as after choosing
// the file with the button; typing the same name again keeps the column the user mapped.
TEST_P(DesktopWording, ThePrintTextImportOffersTheColumnsOfATypedFile) {
    const auto file = env->Folder() / "texte.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "KENNUNG\tBEZEICHNUNG\tDE\tEN\n"
            << "Hersteller:ALUMUSTER\tMuster\tMuster\tSample\n";
    }
    QStringList offered, offeredAgain;
    const auto entries = [](QTableWidget* grid, int row) {
        QStringList out;
        grid->setCurrentCell(row, 2);
        grid->editItem(grid->item(row, 2));
        Settle();
        if (auto* combo = grid->findChild<QComboBox*>())
            for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    };
    T_User user({[&](QWidget* w) {
        // A backup first, where the program offers one: no.
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box->text() == ToQt(TGetResource().GetText(L"TST_SICHERUNG_VOR_AENDERUNG"))) box->button(QMessageBox::No)->click();
            return false;
        }
        auto* dlg = qobject_cast<QDialog*>(w);
        auto* grid = dlg ? dlg->findChild<QTableWidget*>() : nullptr;
        if (!grid) return false;
        QLineEdit* name = nullptr;
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (e->isVisible() && !grid->isAncestorOf(e)) name = e;
        if (!name) return false;
        // The user types the name and leaves the field.
        const auto typeName = [&] {
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Tab);
            emit name->editingFinished();
            Settle();
        };
        typeName();
        // The key's row: the first below the header.
        offered = entries(grid, 0);
        if (auto* combo = grid->findChild<QComboBox*>(); combo && combo->count() > 1) {
            combo->setCurrentIndex(1);
            emit combo->activated(1);
            Settle();
        }
        // The same name typed once more keeps the mapping.
        typeName();
        offeredAgain = entries(grid, 0);
        if (auto* combo = grid->findChild<QComboBox*>()) offeredAgain << QStringLiteral("current %1").arg(combo->currentIndex());
        QTest::keyClick(dlg, Qt::Key_Escape);
        Settle();
        if (QApplication::activeModalWidget() == dlg) QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    Trigger(1323);
    EXPECT_TRUE(user.Done());
    const QString column = ToQt(TGetResource().GetText(L"SPALTE"));
    const QStringList expected{ToQt(TGetResource().GetText(L"TI_MAPPINGTYPENONE")), column + " 1", column + " 2", column + " 3", column + " 4"};
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(offeredAgain, QStringList(expected) << QStringLiteral("current 1"));
}

// Where the desktop has no icon theme, the tool bar draws the program's own pictures: discarding
// the page's edits is drawn as a command like saving, not in the red of a warning.
class DesktopWithoutIconTheme : public DesktopProgram {
protected:
    void SetUp() override {
        OpenIn("de");
        paths = QIcon::themeSearchPaths();
        fallback = QIcon::fallbackSearchPaths();
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
        ASSERT_TRUE(desktop->Start());
        Settle();
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setFallbackSearchPaths(fallback);
        DesktopProgram::TearDown();
    }
    QStringList paths, fallback;
};

TEST_F(DesktopWithoutIconTheme, TheDiscardButtonIsNotDrawnInAWarningsRed) {
    QAction* discard = nullptr;
    for (QToolBar* bar : desktop->Window()->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->data().toInt() == 52561) discard = a;
    ASSERT_NE(discard, nullptr) << "the tool bar offers discarding";
    const QImage drawn = discard->icon().pixmap(16, 16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(drawn.isNull());
    int red = 0, drawnPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            ++drawnPixels;
            const int hue = c.hsvHue();
            if (c.hsvSaturation() > 120 && (hue <= 20 || hue >= 340)) ++red;
        }
    EXPECT_GT(drawnPixels, 0) << "the program's own picture is drawn";
    EXPECT_EQ(red, 0) << red << " of " << drawnPixels << " pixels in red";
}

// The user opens the demo's processing system and its filter: the filter's condition names the
// field as the field chooser offers it ("Breite >= 60"), not by its stored name.
TEST_P(DesktopWording, AFiltersConditionNamesTheFieldAsItsChooserDoes) {
    ClickKind(37);
    QWidget* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* systems = nullptr;
    for (QTreeView* v : right->findChildren<QTreeView*>())
        if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && v->model() && v->model()->rowCount() > 0) systems = v;
    ASSERT_NE(systems, nullptr);
    const auto openFirst = [](QTreeView* v) {
        QTimer::singleShot(0, v, [v] {
            const QRect r = v->visualRect(v->model()->index(0, 0));
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
        });
    };
    const auto firstList = [](QWidget* w) -> QTreeView* {
        for (QTreeView* v : w->findChildren<QTreeView*>())
            if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && v->model() && v->model()->rowCount() > 0) return v;
        return nullptr;
    };
    QWidget* system = nullptr;
    QStringList conditions;
    T_User user({[&](QWidget* w) {
                     if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w) || !firstList(w)) return false;
                     system = w;
                     openFirst(firstList(w));
                     return true;
                 },
                 [&](QWidget* w) {
                     if (w == system || !qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                     Settle();
                     for (QTreeView* v : w->findChildren<QTreeView*>())
                         if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && v->model())
                             for (int r = 0; r < v->model()->rowCount(); ++r)
                                 for (int c = 0; c < v->model()->columnCount(); ++c)
                                     if (v->model()->index(r, c).data().toString().contains(QStringLiteral(">="))) conditions << v->model()->index(r, c).data().toString();
                     QTest::keyClick(w, Qt::Key_Escape);
                     return true;
                 },
                 [&](QWidget* w) {
                     if (w != system) return false;
                     QTest::keyClick(w, Qt::Key_Escape);
                     return true;
                 }});
    DoubleClickViewRow(systems, 0);
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(conditions, QStringList{ToQt(TGetResource().GetText(L"ALU_FELD_BREITE")) + QStringLiteral(" >= 60")});
}

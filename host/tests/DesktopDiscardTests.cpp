#include "host/tests/DesktopTestSupport.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include <QComboBox>
#include <QPushButton>

// After a save, what a discard or a "no" to the save question returns to is what was saved: the
// page writes nothing older than what is stored, whether the save came by Ctrl+S or by the tool
// bar, and either save leaves the page unmarked.

namespace {

using View = T_Pac_View_ALU_HauptProfileBearbAllgemein;

// The file as stored: every row of every table, ids and stamps included; the key source's block
// and the session's rows may move.
std::vector<std::string> Stored(T_TestEnvironment& env) {
    std::vector<std::string> out = TablesButKeySource(env);
    std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_MODULE_SESSION:"); });
    return out;
}

enum class T_Speichern { CtrlS, Werkzeugleiste };
enum class T_Verwerfen { Discard, VerlassenNein };

struct T_Fall {
    const char* name;
    // The field of the general tab changed (a combo's choice, a text otherwise), or none: the
    // variant AT65-100-W is removed from the list instead.
    int feld;
    QString erst, dann;
    T_Speichern speichern;
    T_Verwerfen verwerfen;
};

}  // namespace

class DesktopDiscardAfterSave : public DesktopProgram, public ::testing::WithParamInterface<T_Fall> {
protected:
    View* GeneralTab() {
        return FindView<View>([](View& v) { return v.GetVariantenListe() != nullptr; });
    }
    // The user changes the field (or removes the variant, answering yes).
    void Aendere(View& tab, int feld, const QString& wert) {
        if (feld < 0) {
            QString frage;
            ASSERT_NO_FATAL_FAILURE(RemoveVariantAnsweringYes(tab, "AT65-100-W", frage));
            return;
        }
        if (auto* combo = Peer<QComboBox>(tab.GetWidget(feld))) {
            // "#n": the combo's n-th entry.
            const int i = wert.mid(1).toInt();
            ASSERT_LT(i, combo->count());
            combo->setFocus();
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            Settle();
            return;
        }
        auto* line = Peer<QLineEdit>(tab.GetWidget(feld));
        ASSERT_TRUE(line && !line->isReadOnly());
        Retype(line, wert);
    }
    QString Gezeigt(View& tab, int feld) {
        if (auto* combo = Peer<QComboBox>(tab.GetWidget(feld))) return "#" + QString::number(combo->currentIndex());
        auto* line = Peer<QLineEdit>(tab.GetWidget(feld));
        return line ? line->text() : QString();
    }
};

TEST_P(DesktopDiscardAfterSave, ReturnsToWhatWasSavedNotToWhatWasRead) {
    const T_Fall& f = GetParam();
    StartWithAccess();
    desktop->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    OpenMainProfile(f.feld < 0 ? L"AT65-100" : L"AT65-200");
    View* tab = GeneralTab();
    ASSERT_NE(tab, nullptr);
    const std::vector<std::string> gelesen = Stored(*env);

    ASSERT_NO_FATAL_FAILURE(Aendere(*tab, f.feld, f.erst));
    if (f.speichern == T_Speichern::CtrlS) {
        // Back in the window after the removal's question, the keys go where the focus is.
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            focus = Peer<QTreeView>(tab->GetVariantenListe());
            focus->setFocus();
        }
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    } else {
        QToolBar* bar = desktop->Window()->findChild<QToolBar*>("PexumToolBar");
        ASSERT_NE(bar, nullptr);
        QAction* save = nullptr;
        for (QAction* a : bar->actions())
            if (a->data().toInt() == 52560) save = a;
        ASSERT_TRUE(save && save->isEnabled());
        QTest::mouseClick(bar->widgetForAction(save), Qt::LeftButton);
    }
    Settle();
    const std::vector<std::string> gespeichert = Stored(*env);
    ASSERT_NE(DumpDiff(gelesen, gespeichert), "") << "the save wrote the change";
    EXPECT_FALSE(desktop->Window()->isWindowModified()) << "the saved page is no longer marked";
    EXPECT_EQ(TGetCommandManager().ChangedPage(), nullptr);

    if (f.feld >= 0) {
        ASSERT_NO_FATAL_FAILURE(Aendere(*tab, f.feld, f.dann));
    } else {
        // Changed again: a field typed into.
        ASSERT_NO_FATAL_FAILURE(Aendere(*tab, View::ID_ONLINE, QStringLiteral("B")));
    }
    ASSERT_TRUE(desktop->Window()->isWindowModified());
    bool gefragt = false;
    if (f.verwerfen == T_Verwerfen::Discard) {
        T_User user({Answer(QMessageBox::No, &gefragt)});
        Trigger(52561);
        for (int i = 0; i < 10 && !user.Done(); ++i) Settle();
    } else {
        // The Folders tab of the navigation: the save question, answered no.
        T_User user({Answer(QMessageBox::No, &gefragt)});
        auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(left, nullptr);
        QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
        for (int i = 0; i < 40 && !user.Done(); ++i) Settle();
        EXPECT_TRUE(gefragt) << "leaving asks";
    }
    Settle();
    EXPECT_EQ(DumpDiff(gespeichert, Stored(*env)), "") << "the file holds what was saved";
    EXPECT_FALSE(desktop->Window()->isWindowModified());
    if (f.feld >= 0 && f.verwerfen == T_Verwerfen::Discard) {
        EXPECT_EQ(Gezeigt(*tab, f.feld), f.erst) << "the page shows what was saved";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DesktopDiscardAfterSave,
    ::testing::Values(
        T_Fall{"OnlineCtrlSDiscard", View::ID_ONLINE, "A1", "B", T_Speichern::CtrlS, T_Verwerfen::Discard},
        T_Fall{"OnlineToolBarLeaveNo", View::ID_ONLINE, "A1", "B", T_Speichern::Werkzeugleiste, T_Verwerfen::VerlassenNein},
        T_Fall{"IdentificationCtrlSLeaveNo", View::ID_KENNUNG, "K7", "K8", T_Speichern::CtrlS, T_Verwerfen::VerlassenNein},
        T_Fall{"TypeNumberToolBarDiscard", View::ID_TYPNR, "42", "43", T_Speichern::Werkzeugleiste, T_Verwerfen::Discard},
        T_Fall{"WeightClassCtrlSDiscard", View::ID_GEWICHTSKLASSE, "#1", "#2", T_Speichern::CtrlS, T_Verwerfen::Discard},
        T_Fall{"VariantRemovedCtrlSLeaveNo", -1, {}, {}, T_Speichern::CtrlS, T_Verwerfen::VerlassenNein},
        T_Fall{"VariantRemovedToolBarDiscard", -1, {}, {}, T_Speichern::Werkzeugleiste, T_Verwerfen::Discard}),
    [](const ::testing::TestParamInfo<T_Fall>& i) { return std::string(i.param.name); });

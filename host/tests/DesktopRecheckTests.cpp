#include "host/tests/DesktopTestSupport.h"

// What a user met again when trying the program: each in both languages, driven through the
// real window.

namespace {

class DesktopRecheck : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenIn(GetParam()));
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopRecheck, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

// A short name with characters the series' Save as does not take, confirmed with OK or with
// Enter in the field: one box names what was typed and the characters the field takes, so the
// user knows what to type instead; the dialog stays with the designation typed, and the OK after
// the corrected name stores the copy with it.
TEST_P(DesktopRecheck, ARefusedShortNameSaysWhichCharactersItTakes) {
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    const QString refused = QStringLiteral("S'%s\"x");
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        const QString neu = enter ? QStringLiteral("SA2") : QStringLiteral("SA1");
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(61, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        QAction* saveAs = MenuAction(desktop->Window(), 1212);
        ASSERT_TRUE(saveAs && saveAs->isEnabled());
        QString told;
        QStringList kept;
        auto typeRefused = [&](const std::vector<QLineEdit*>& e) {
            TypeInto(e[1], QStringLiteral("Serie Neu"));
            TypeInto(e[0], refused);
        };
        T_User user({
            enter ? T_User::Step([&](QWidget* w) {
                auto* dlg = qobject_cast<QDialog*>(w);
                if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
                auto edits = ShownEdits(dlg);
                if (edits.size() != 2) return false;
                typeRefused(edits);
                QLineEdit* field = edits[0];
                QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Return); });
                return true;
            })
                  : TypeAndOk(2, typeRefused),
            Press(QMessageBox::Ok, &told),
            TypeAndOk(2,
                      [&](const std::vector<QLineEdit*>& e) {
                          kept << e[1]->text();
                          TypeInto(e[0], neu);
                      }),
        });
        // A box the steps do not answer (a second one after the refusal) would hold the dialog
        // open: after a while every dialog left is closed, so that the test ends and fails.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) open->reject();
        });
        guard.start(12000);
        saveAs->trigger();
        guard.stop();
        Settle();
        CloseModals();
        EXPECT_TRUE(user.Done());
        const QString expected =
            ToQt(TGetResource().GetText(L"TST_EINGABE_ERWARTET").Replaced(L"@(1)", TGetResource().GetText(L"TST_EINGABE_ZEICHEN")));
        EXPECT_EQ(told.toStdString(), (ToQt(TGetResource().GetText(L"TST_EINGABE_UNGUELTIG")).replace("@(1)", refused) + " " + expected).toStdString())
            << "one box: the refusal and what the field takes";
        EXPECT_EQ(kept.join("|").toStdString(), "Serie Neu") << "the dialog stays after the refusal, the designation typed in it";
        std::vector<T_Row> rows;
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_SERIENALLG WHERE KURZBEZ = ?", {T_Value(FromQt(neu))}, rows, err));
        ASSERT_EQ(rows.size(), 1u) << "the copy is stored";
        EXPECT_EQ(std::get<T_LStringW>(rows[0].at(0)).ToUtf8(), "Serie Neu");
    }
}

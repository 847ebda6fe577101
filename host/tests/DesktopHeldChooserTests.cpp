#include "host/tests/DesktopTestSupport.h"
#include "module/profiles/dimensions/ProfileBearbeitenMasseHP.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/variants/BaugruppeEckvb.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include <QPointer>
#include <QTableWidget>
#include <QTreeView>

// A chooser opened from a dialog or a page opens on the row the dialog or page holds (a tool's
// chooser, before anything is chosen, on none): an untouched OK keeps what was held, and the
// dialog or page confirmed or left as it came writes nothing. A dialog or page that holds again
// what it read (a row confirmed as it came, a text typed back) asks nothing and writes nothing.

namespace {

class DesktopHeldChooser : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        StartWithAccess();
    }
    std::vector<std::string> Tables() { return TablesButKeySource(*env); }
    void Execute(std::initializer_list<const char*> statements) {
        T_Error err;
        for (const char* sql : statements) ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    }
    static QDialog* Dialog(QWidget* w) { return ComponentDialog(w); }
    static QStringList Selected(QTreeView* v) {
        QStringList out;
        for (const QModelIndex& i : v->selectionModel()->selectedRows(0)) out << i.data().toString();
        return out;
    }
    // The shown list on the right with rows (not the navigation's tree).
    QTreeView* ListOnTheRight() {
        for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
            if (t->isVisible() && !qobject_cast<QTreeWidget*>(t) && t->model() && t->model()->rowCount() > 0) return t;
        return nullptr;
    }
    // The dialog's push button that is not of its button box (the one choose button).
    static QPushButton* ChooseButton(QDialog* dlg) {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget())) return b;
        return nullptr;
    }
    // In a dialog without a list (a tool's, not its chooser), the user presses its choose
    // button; on keeps the dialog, text gets what the button showed.
    static T_User::Step PressChoose(QPointer<QDialog>* on, QString* text = nullptr) {
        return [on, text](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QPushButton* b = dlg && !dlg->findChild<QTreeView*>() ? ChooseButton(dlg) : nullptr;
            if (!b) return false;
            *on = dlg;
            if (text) *text = b->text();
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        };
    }
    // In a chooser opened from *on (or from no dialog), the user reads the selected rows and
    // presses OK untouched.
    static T_User::Step UntouchedOk(const QPointer<QDialog>* on, QStringList* selected) {
        return [on, selected](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QTreeView* list = dlg && (!on || dlg != *on) ? dlg->findChild<QTreeView*>() : nullptr;
            if (!list || !list->isVisible()) return false;
            *selected = Selected(list);
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    }
    // The user double-clicks the row reading text in a list of that dialog.
    static T_User::Step OpenRow(const QString& text, QPointer<QDialog>* on = nullptr) {
        return [text, on](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg || (on && *on == dlg)) return false;
            for (QTreeView* v : dlg->findChildren<QTreeView*>())
                if (int r = v->isVisible() ? RowOf(v, text) : -1; r >= 0) {
                    if (on) *on = dlg;
                    QTimer::singleShot(0, v, [v, r] { DoubleClickViewRow(v, r); });
                    return true;
                }
            return false;
        };
    }
    // The user opens the assembly from the list of assemblies.
    void OpenAssembly(const QString& kurz) {
        ClickNode(KindNode(46, L"AT-FENSTER"));
        for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
            if (int r = t->isVisible() && !qobject_cast<QTreeWidget*>(t) ? RowOf(t, kurz) : -1; r >= 0) {
                DoubleClickViewRow(t, r);
                return;
            }
        FAIL() << "no list shows " << kurz.toStdString();
    }
    // The list of members on the open assembly's tab that shows them.
    QTreeView* AssemblyMembers() {
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (auto* v = p ? dynamic_cast<T_ALU_ProfilAllgTabView*>(p->GetViewBasis()) : nullptr; v && v->Art().idListe != 0 && v->GetListe())
                if (auto* l = Peer<QTreeView>(v->GetListe()); l && l->isVisible()) return l;
        return nullptr;
    }
    // The assembly BG-65 opened on its members, and the row of its member AT65-100.
    void OpenMembersOfBG65(QTreeView*& list, int& row) {
        ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
        ASSERT_TRUE(ChooseEditorTabWhere([this] { return AssemblyMembers() != nullptr; })) << "the assembly's members";
        list = AssemblyMembers();
        ASSERT_NE(list, nullptr);
        row = RowOf(list, "AT65-100");
        ASSERT_GE(row, 0);
    }
    // Whether the menu offers the command (as the user sees it on opening the menu).
    bool Offered(int id) {
        QAction* a = Action(id);
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        return a && a->isEnabled();
    }
    // The user right-clicks the list's row and takes the menu's command id.
    void CommandOnRow(QTreeView* list, int row, int id) {
        T_User pick({TakeMenuCommand(id)});
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &e);
        for (int i = 0; i < 20 && !pick.Done(); ++i) Settle();
        EXPECT_TRUE(pick.Done()) << "the list's menu opened";
    }
};

// The colour tools of a series' finish reference table, from the list's context menu on a
// selected finish: the finish chooser of the colour assignment and the series chooser of the
// take-over first open on no row (an OK there asks for one and stays); the row then chosen is
// the button's, the chooser opened again selects it, an untouched OK keeps it, and the tool
// cancelled writes nothing.
TEST_F(DesktopHeldChooser, TheReferenceTablesColourToolsReopenOnTheRowChosen) {
    const struct {
        int command;
        const char* what;
    } cases[] = {{1242, "colour assignment"}, {1243, "take-over from a series"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClickNode(Node(TGetResource().GetText(L"TST_Verweistabelle_2-farbige_Ausfuehrungen")));
        QTreeView* finishes = ListOnTheRight();
        ASSERT_NE(finishes, nullptr) << "the reference table's finishes";
        ClickRow(finishes, 0);
        const std::vector<std::string> before = Tables();
        QPointer<QDialog> tool;
        T_FirstChoice first;
        QStringList chosen, again;
        QString shown, kept;
        std::vector<T_User::Step> steps{PressChoose(&tool)};
        // The chooser's first opening: OK without choosing, then the user chooses its last row.
        for (T_User::Step& s : first.Steps(&tool, [&](QTreeView* list) {
                 const int r = list->model()->rowCount() - 1;
                 for (int col = 0; r >= 0 && col < list->model()->columnCount(); ++col)
                     chosen << list->model()->index(r, col).data().toString();
                 return r;
             }))
            steps.push_back(std::move(s));
        steps.push_back(PressChoose(&tool, &shown));
        steps.push_back(UntouchedOk(&tool, &again));
        steps.push_back(CloseIn(&tool, false, [&](QDialog* dlg) {
            if (QPushButton* b = ChooseButton(dlg)) kept = b->text();
        }));
        T_User user(std::move(steps));
        CommandOnRow(finishes, 0, c.command);
        for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
        EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
        CloseModals();
        first.Expect();
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_TRUE(chosen.contains(shown)) << "the row chosen is the button's: " << shown.toStdString();
        EXPECT_EQ(again, QStringList{chosen.first()}) << "the chooser opens again on it";
        EXPECT_EQ(kept, shown) << "an untouched OK keeps it";
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
}

// A main profile's rebate-code and connector-code buttons on its dimensions tab: each chooser
// opens on the code the button shows (one below the list's first row, none: the no-entry row), an
// untouched OK leaves the button as it was, and the profile left asks nothing and writes nothing.
TEST_F(DesktopHeldChooser, TheRebateCodeChoosersOpenOnTheCodeShown) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_PROFILEALLG SET FALZKZ_AUS_ID = NULL, FALZKZ_INN_ID = (SELECT f.ID FROM ALU_FALZKZALLG f "
                                     "WHERE f.KURZBEZ = 'FZ-24' AND f.PROFILGRUPPE_ID = ALU_PROFILEALLG.PROFILGRUPPE_ID) WHERE KURZBEZ = 'AT65-100'",
                                     "UPDATE ALU_PROFILMASSE SET VERBINDERKZ_ID = (SELECT ID FROM ALU_VERBINDERKZ WHERE KURZBEZ = 'VK-ECK') "
                                     "WHERE PROFIL_ID = (SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')"}));
    using Masse = T_Pac_View_ALU_ProfileBearbeitenMasseHP;
    OpenMainProfile(L"AT65-100");
    auto button = [&](int id) {
        Masse* v = AnyView<Masse>();
        auto* b = v ? Peer<QPushButton>(v->Element(id)) : nullptr;
        return b && b->isVisible() ? b : nullptr;
    };
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return button(Masse::ID_FALZKZ_INN) != nullptr; })) << "the dimensions tab";
    const std::vector<std::string> before = Tables();
    const struct {
        int id;
        QString held;
    } cases[] = {{Masse::ID_FALZKZ_INN, "FZ-24"},
                 {Masse::ID_FALZKZ_AUS, ToQt(TGetResource().GetText(L"TST_KeinEintrag"))},
                 {Masse::ID_VERBINDERKZ, "VK-ECK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.toStdString());
        QPushButton* b = button(c.id);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->text(), c.held);
        QStringList selected;
        T_User user({UntouchedOk(nullptr, &selected)});
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(user.Done()) << "the chooser came and was confirmed";
        EXPECT_EQ(selected, QStringList{c.held}) << "the chooser opens on the code shown";
        EXPECT_EQ(b->text(), c.held) << "an untouched OK leaves the button as it was";
    }
    EXPECT_FALSE(LeaveAsked()) << "nothing was changed";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A compound component of a main profile's variant: its profile chooser opens on the profile the
// component holds (below the list's first row), an untouched OK keeps the profile and its
// position, and the component, the variant and the profile confirmed as they came write nothing.
TEST_F(DesktopHeldChooser, ACompoundComponentsChooserOpensOnTheProfileHeld) {
    // A second compound profile of the group, listed before the component's.
    ASSERT_NO_FATAL_FAILURE(Execute({"CREATE TEMP TABLE TEST_ZWEITER AS SELECT * FROM ALU_PROFILEALLG WHERE KURZBEZ = 'VK-STEG'",
                                     "UPDATE TEST_ZWEITER SET ID = 990000005, KURZBEZ = 'VK-ABSTAND', BEZEICHNUNG = 'Abstandssteg'",
                                     "INSERT INTO ALU_PROFILEALLG SELECT * FROM TEST_ZWEITER", "DROP TABLE TEST_ZWEITER"}));
    using General = T_Pac_View_ALU_HauptProfileBearbAllgemein;
    OpenMainProfile(L"AT65-100");
    auto variants = [&] {
        General* v = AnyView<General>();
        auto* l = v ? Peer<QTreeView>(v->GetVariantenListe()) : nullptr;
        return l && l->isVisible() ? l : nullptr;
    };
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return variants() != nullptr; })) << "the variant list";
    QTreeView* list = variants();
    const int row = RowOf(list, "AT65-100-W");
    ASSERT_GE(row, 0);
    const std::vector<std::string> before = Tables();
    QPointer<QDialog> variant, component;
    QStringList selected, offered;
    QString kept, position, positionBefore;
    std::vector<T_User::Step> steps{
        OpenRow("VK-STEG", &variant),
        [&](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg || dlg == variant || dlg->findChild<QTreeView*>()) return false;
            component = dlg;
            for (QComboBox* c : dlg->findChildren<QComboBox*>())
                if (c->isVisible()) positionBefore = c->currentText();
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == "VK-STEG") {
                    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                    return true;
                }
            ADD_FAILURE() << "no button showing the component's profile";
            return true;
        },
        [&](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QTreeView* rows = dlg && dlg != component && dlg != variant ? dlg->findChild<QTreeView*>() : nullptr;
            if (!rows || !rows->isVisible()) return false;
            selected = Selected(rows);
            for (int r = 0; r < rows->model()->rowCount(); ++r) offered << rows->model()->index(r, 0).data().toString();
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        },
        CloseIn(&component, true,
           [&](QDialog* dlg) {
               if (QPushButton* b = ChooseButton(dlg)) kept = b->text();
               for (QComboBox* c : dlg->findChildren<QComboBox*>())
                   if (c->isVisible()) position = c->currentText();
           }),
        CloseIn(&variant, true)};
    T_User user(std::move(steps));
    DoubleClickViewRow(list, row);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    ASSERT_GE(offered.indexOf("VK-STEG"), 1) << "the held profile stands below the list's first row: " << offered.join(",").toStdString();
    EXPECT_EQ(selected, QStringList{"VK-STEG"}) << "the chooser opens on the profile held";
    EXPECT_EQ(kept, "VK-STEG") << "an untouched OK keeps it";
    EXPECT_EQ(position, positionBefore) << "and its position";
    EXPECT_FALSE(LeaveAsked()) << "nothing was changed";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A member of the assembly BG-65 in its dialog: confirmed as it came, with a corner connection
// confirmed as it came, or with a box switched on and off again, the dialog writes nothing and
// leaving the assembly asks nothing; a corner connection's correction changed is stored.
TEST_F(DesktopHeldChooser, AnAssemblyMemberUnchangedWritesNothing) {
    // In the corner connection's dialog the user retypes the horizontal correction.
    auto correction = [](const QString& to) {
        return [to](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg || dlg->findChild<QTreeView*>()) return false;
            for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
                if (e->isVisible() && !e->isReadOnly() && e->text() == "0.00") {
                    if (!to.isEmpty()) Retype(e, to);
                    break;
                }
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    };
    QPointer<QDialog> member;
    auto inMember = [&member](std::function<void(QDialog*)> act) {
        return [&member, act](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QTreeView* corners = dlg ? dlg->findChild<QTreeView*>() : nullptr;
            if (!corners || !corners->isVisible()) return false;
            member = dlg;
            act(dlg);
            return true;
        };
    };
    // Before OK the user looks whether the exclusive access could be given up (nothing changed).
    bool offered = false;
    auto okMember = CloseIn(&member, true, [&](QDialog*) { offered = Offered(1214); });
    auto openCorner = [](QDialog* dlg) {
        QTreeView* corners = dlg->findChild<QTreeView*>();
        QTimer::singleShot(0, corners, [corners] { DoubleClickViewRow(corners, 0); });
    };
    auto flipTwice = [](QDialog* dlg) {
        for (QCheckBox* c : dlg->findChildren<QCheckBox*>())
            if (c->isVisible() && c->isEnabled()) {
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
                break;
            }
    };
    const struct {
        const char* what;
        std::function<std::vector<T_User::Step>()> steps;
        bool stored;
    } cases[] = {
        {"confirmed as it came", [&] { return std::vector<T_User::Step>{inMember([](QDialog*) {}), okMember}; }, false},
        {"a corner connection confirmed as it came", [&] { return std::vector<T_User::Step>{inMember(openCorner), correction({}), okMember}; }, false},
        {"a box switched on and off", [&] { return std::vector<T_User::Step>{inMember(flipTwice), okMember}; }, false},
        {"a corner connection's correction changed", [&] { return std::vector<T_User::Step>{inMember(openCorner), correction("3"), okMember}; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTreeView* list = nullptr;
        int row = -1;
        ASSERT_NO_FATAL_FAILURE(OpenMembersOfBG65(list, row));
        const std::vector<std::string> before = Tables();
        member = nullptr;
        T_User user(c.steps());
        DoubleClickViewRow(list, row);
        for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
        EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
        CloseModals();
        const std::string diff = DumpDiff(before, Tables());
        EXPECT_EQ(offered, !c.stored) << "the dialog counts as changed only with a change";
        if (c.stored) {
            EXPECT_NE(diff.find("+ ALU_BAUGRUPPEN_ECKVERB:"), std::string::npos) << diff;
        } else {
            EXPECT_EQ(diff, "");
        }
        EXPECT_FALSE(LeaveAsked()) << "leaving the assembly asks nothing";
    }
}

// A corner connection of BG-65's member AT65-100 whose horizontal formula is set: its formula
// chooser opens on that formula (not the list's first row): an untouched OK leaves the button as
// it was, and the connection and the member confirmed write nothing.
TEST_F(DesktopHeldChooser, ACornerConnectionsFormulaChooserOpensOnTheFormulaHeld) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_BAUGRUPPEN_ECKVERB SET VBART_WAAG = 'GS', FORMEL_WAAG = 'LM+GP' WHERE REIHENFOLGE = 0 AND "
                                     "GLIED_ID = (SELECT m.ID FROM ALU_BAUGRUPPEN_PROFIL m JOIN ALU_PROFILEALLG p ON p.ID = m.PROFIL_ID "
                                     "JOIN ALU_PROFILEALLG g ON g.ID = m.BAUGRUPPE_ID WHERE p.KURZBEZ = 'AT65-100' AND g.KURZBEZ = 'BG-65')"}));
    using Corner = T_Pac_View_ALU_Baugruppe_Eckvb;
    QTreeView* list = nullptr;
    int row = -1;
    ASSERT_NO_FATAL_FAILURE(OpenMembersOfBG65(list, row));
    const std::vector<std::string> before = Tables();
    QPointer<QDialog> member, corner;
    QString shown, kept;
    auto formula = [this] {
        Corner* v = AnyView<Corner>();
        return v ? Peer<QPushButton>(v->GetWidget(Corner::ID_FORMEL_WAAG)) : nullptr;
    };
    T_User user({// In the member's dialog the user opens the first corner connection.
                 [&](QWidget* w) {
                     QDialog* dlg = Dialog(w);
                     QTreeView* corners = dlg ? dlg->findChild<QTreeView*>() : nullptr;
                     if (!corners || !corners->isVisible()) return false;
                     member = dlg;
                     QTimer::singleShot(0, corners, [corners] { DoubleClickViewRow(corners, 0); });
                     return true;
                 },
                 // There the horizontal formula's choose button.
                 [&](QWidget* w) {
                     QDialog* dlg = Dialog(w);
                     QPushButton* b = dlg && !dlg->findChild<QTreeView*>() ? formula() : nullptr;
                     if (!b || !b->isVisible()) return false;
                     corner = dlg;
                     shown = b->text();
                     QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                     return true;
                 },
                 // The formula chooser (a grid): the user presses OK untouched.
                 [&](QWidget* w) {
                     QDialog* dlg = Dialog(w);
                     if (!dlg || dlg == corner || dlg == member || !dlg->findChild<QTableWidget*>()) return false;
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 },
                 CloseIn(&corner, true, [&](QDialog*) {
                     if (QPushButton* b = formula()) kept = b->text();
                 }),
                 CloseIn(&member, true)});
    DoubleClickViewRow(list, row);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    EXPECT_EQ(shown, "LM+GP");
    EXPECT_EQ(kept, "LM+GP") << "an untouched OK leaves the button as it was";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
    EXPECT_FALSE(LeaveAsked()) << "leaving the assembly asks nothing";
}

// The general tab of the rebate code FZ-20: the description typed with more and typed back, or
// the active box ticked off and on again, holds what the tab read: no "*", the exclusive access
// may be given up, leaving asks nothing and writes nothing. The description changed is asked
// about and, answered yes, stored.
TEST_F(DesktopHeldChooser, ARebateCodesGeneralTabComparesWithWhatItRead) {
    const QString description = QString::fromUtf8("Falz 20 mm");
    auto open = [&] {
        ClickNode(KindNode(27, L"AT-FENSTER"));
        for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
            if (int r = t->isVisible() && !qobject_cast<QTreeWidget*>(t) ? RowOf(t, "FZ-20") : -1; r >= 0) {
                DoubleClickViewRow(t, r);
                break;
            }
        for (QLineEdit* l : desktop->Window()->findChildren<QLineEdit*>())
            if (l->isVisible() && l->text() == description) return l;
        return static_cast<QLineEdit*>(nullptr);
    };
    auto active = [&]() -> QCheckBox* {
        for (QCheckBox* c : desktop->Window()->centralWidget()->findChildren<QCheckBox*>())
            if (c->isVisible() && c->isEnabled()) return c;
        return nullptr;
    };
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> act;
        bool changed;
    } cases[] = {
        {"the description typed with more and typed back",
         [&](QLineEdit* field) {
             Retype(field, description + " Y");
             Retype(field, description);
         },
         false},
        {"the active box ticked off and on",
         [&](QLineEdit*) {
             QCheckBox* box = active();
             ASSERT_NE(box, nullptr);
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
             Settle();
         },
         false},
        {"the description changed", [&](QLineEdit* field) { Retype(field, description + " Y"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* field = open();
        ASSERT_NE(field, nullptr) << "the general tab shows the description";
        const std::vector<std::string> before = Tables();
        ASSERT_NO_FATAL_FAILURE(c.act(field));
        EXPECT_EQ(desktop->Window()->isWindowModified(), c.changed) << "the title's '*'";
        EXPECT_EQ(Offered(1214), !c.changed) << "the exclusive access may be given up";
        EXPECT_EQ(LeaveAsked(), c.changed) << "leaving asks";
        const std::string diff = DumpDiff(before, Tables());
        if (c.changed) {
            EXPECT_NE(diff.find("'Falz 20 mm Y'"), std::string::npos) << diff;
        } else {
            EXPECT_EQ(diff, "");
        }
    }
}

// The bulk replacement of the profiles' discount group: its new group's chooser, opened again
// after a group was chosen, opens on that group, an untouched OK keeps it on the button, and the
// tool cancelled writes nothing.
TEST_F(DesktopHeldChooser, TheNewDiscountGroupReopensOnTheGroupChosen) {
    ClickNode(KindNode(43, L"AT-FENSTER"));
    QTreeView* profiles = ListOnTheRight();
    ASSERT_NE(profiles, nullptr) << "the main profiles";
    ClickRow(profiles, 0);
    const std::vector<std::string> before = Tables();
    const QString alle = ToQt(TGetResource().GetText(L"TST_ALLE"));
    const QString keine = ToQt(TGetResource().GetText(L"TST_KeinEintrag"));
    // The tool's button of the new group: the choose button not showing the target groups.
    auto pressNewGroup = [alle](QPointer<QDialog>* on, QString* text) -> T_User::Step {
        return [on, text, alle](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg || dlg->findChild<QTreeView*>()) return false;
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget()) && b->text() != alle) {
                    *on = dlg;
                    if (text) *text = b->text();
                    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                    return true;
                }
            return false;
        };
    };
    QPointer<QDialog> tool;
    QString chosen, shown, kept;
    QStringList first, again;
    T_User user({pressNewGroup(&tool, nullptr),
                 // The user chooses the list's last group.
                 [&](QWidget* w) {
                     QDialog* dlg = Dialog(w);
                     QTreeView* list = dlg && dlg != tool ? dlg->findChild<QTreeView*>() : nullptr;
                     if (!list || !list->isVisible() || list->model()->rowCount() == 0) return false;
                     first = Selected(list);
                     const int r = list->model()->rowCount() - 1;
                     chosen = list->model()->index(r, 0).data().toString();
                     ClickRow(list, r);
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 },
                 pressNewGroup(&tool, &shown), UntouchedOk(&tool, &again), CloseIn(&tool, false, [&](QDialog* dlg) {
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget()) && b->text() != alle) kept = b->text();
                 })});
    CommandOnRow(profiles, 0, 1235);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    EXPECT_EQ(first, QStringList{keine}) << "before any choice the chooser opens on none";
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_NE(chosen, keine);
    EXPECT_EQ(shown, chosen) << "the group chosen is the button's";
    EXPECT_EQ(again, QStringList{chosen}) << "the chooser opens again on it";
    EXPECT_EQ(kept, chosen) << "an untouched OK keeps it";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

}  // namespace

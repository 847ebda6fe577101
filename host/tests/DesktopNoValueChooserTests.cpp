// Before Qt's headers, whose keywords clash with the system's names.
#include "module/systems/coupling/FensterKopp.h"
#include "host/tests/DesktopTestSupport.h"
#include "module/connectors/codes.h"
#include "module/muntins/SprossenEditor.h"
#include "module/muntins/SprossenSeiten.h"
#include "module/muntins/Sprossenvarianten.h"
#include "module/profiles/variants/Profilvariante.h"
#include "module/profiles/variants/Zusatzprofile.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "module/systems/sash_parts/VbFlgSysSeiten.h"
#include <QPointer>
#include <QRegularExpression>

// The choosers of rows that may hold a value or none: reached by the user's gestures in the
// window, each opens on the value its dialog shows, or on its no-entry row (on no row, and Enter
// takes none, where it has none) for a row without one; confirmed untouched, the dialog shows what
// it showed, and the dialogs confirmed after write nothing.

namespace {

class DesktopNoValueChooser;

// A list the user opens a row of: the list-th shown list of the window part (top to bottom, left
// to right; -1: any that shows the row) and its row of that first-column text (empty: its first;
// "#n": its n-th).
// With a command: the row is clicked and the dialog's button of that command pressed.
struct T_Open {
    int list;
    QString row;
    int command = 0;
};

struct T_ChooserCase {
    const char* name;
    // Hand-made data beside the demo's: the row holding its value, and the row without it (as the
    // program stores it: key 0, no text; the same left NULL by another tool is the "= NULL" of it).
    std::vector<const char*> holding;
    std::vector<const char*> without;
    // The page the user starts on.
    std::function<void(DesktopNoValueChooser&)> page;
    // The rows opened: the first on the page, each next in the dialog the one before opened.
    std::vector<T_Open> opens;
    // The choose button in the last dialog opened (or on the page).
    std::function<QPushButton*(DesktopNoValueChooser&)> button;
    // Whether the chooser lists a no-entry row (else it opens on none for a row without a value).
    bool noEntryRow = true;
};

QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// The shown lists of a window part, top to bottom and left to right.
std::vector<QTreeView*> ShownLists(QWidget* in) {
    std::vector<QTreeView*> out;
    for (QTreeView* v : in->findChildren<QTreeView*>())
        if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->window() == in->window()) out.push_back(v);
    std::sort(out.begin(), out.end(), [in](QTreeView* a, QTreeView* b) {
        const QPoint pa = a->mapTo(in->window(), QPoint()), pb = b->mapTo(in->window(), QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return out;
}

// The list and row to open in a window part; false when it does not show them (yet).
bool Find(QWidget* in, const T_Open& open, QTreeView*& list, int& row) {
    const std::vector<QTreeView*> lists = ShownLists(in);
    for (int i = 0; i < static_cast<int>(lists.size()); ++i) {
        if (open.list >= 0 && i != open.list) continue;
        QAbstractItemModel* m = lists[i]->model();
        const int at = open.row.startsWith('#') ? open.row.mid(1).toInt() : -1;
        for (int r = 0; r < m->rowCount(); ++r)
            if (open.row.isEmpty() || r == at || (at < 0 && m->index(r, 0).data().toString() == open.row)) {
                list = lists[i];
                row = r;
                return true;
            }
    }
    return false;
}

class DesktopNoValueChooser : public DesktopProgram, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    using DesktopProgram::ClickKind;
    using DesktopProgram::OpenMainProfile;
    void SetUp() override {
        DesktopProgram::SetUp();
        StartWithAccess();
    }
    std::vector<std::string> Tables() { return TablesButKeySource(*env); }
    void Execute(const std::vector<const char*>& statements) {
        T_Error err;
        for (const char* sql : statements) ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    }
    template <class V> QPushButton* Button(int id) {
        V* v = AnyView<V>();
        return v ? Peer<QPushButton>(v->GetWidget(id)) : nullptr;
    }
    // A system of the kind opened from its list into the editor, on the tab whose lists show the row.
    void OpenSystem(int kind, const QString& system, const QString& rowOnTab) {
        ASSERT_NO_FATAL_FAILURE(ClickKind(kind));
        QTreeView* systems = ShownList(Right());
        ASSERT_TRUE(systems && RowOf(systems, system) >= 0) << system.toStdString();
        DoubleClickViewRow(systems, RowOf(systems, system));
        QTreeView* list = nullptr;
        int row = -1;
        if (rowOnTab.isEmpty()) return;
        for (QTabWidget* t : Right()->findChildren<QTabWidget*>()) {
            if (!t->isVisible() || t == LeftTabs()) continue;
            for (int i = 0; i < t->count() && !Find(Right(), {-1, rowOnTab}, list, row); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                Settle();
            }
            break;
        }
        ASSERT_TRUE(Find(Right(), {-1, rowOnTab}, list, row)) << "a tab of " << system.toStdString() << " lists " << rowOnTab.toStdString();
    }
    // The editor's tab of that caption chosen.
    void ChooseTab(const QString& caption) {
        QTabWidget* tabs = nullptr;
        int at = -1;
        for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>())
            if (t->isVisible() && t != LeftTabs())
                for (int i = 0; i < t->count(); ++i)
                    if (t->isTabVisible(i) && t->isTabEnabled(i) && QString(t->tabText(i)).remove('&') == caption) tabs = t, at = i;
        ASSERT_NE(tabs, nullptr) << caption.toStdString();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(at).center());
        Settle();
    }
    void OpenMuntin(const QString& number) {
        ASSERT_NO_FATAL_FAILURE(ClickNode(KindNode(58, L"AT-FENSTER")));
        QTreeView* list = ShownList(Right());
        ASSERT_TRUE(list && RowOf(list, number) >= 0);
        DoubleClickViewRow(list, RowOf(list, number));
        ChooseTab(Text(L"TST_Glas"));
    }
    QPushButton* GlassMuntinButton() {
        auto* frame = host.GetMain()->FindSubPac<T_Pac_ALU_Sprossenvariante>();
        auto* page = frame ? frame->FindSubPac<T_Pac_ALU_SprossenvarT6_Glas>() : nullptr;
        return page && page->GetViewBasis() ? Peer<QPushButton>(page->GetViewBasis()->GetWidget(6)) : nullptr;
    }

    // The shown button of a window that sends the command.
    QPushButton* CommandButton(QWidget* in, int command) {
        for (QPushButton* b : in->findChildren<QPushButton*>()) {
            auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
            const std::wstring key = m ? std::wstring(m->GetCaptionKey().c_str()) : std::wstring();
            if (b->isVisible() && m && (m->GetCommandId() == command || key == L"TST_BEFEHL_" + std::to_wstring(command))) return b;
        }
        return nullptr;
    }
    // The user cancels a window.
    static void Leave(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }
    // What the user saw and what came of it.
    struct T_Seen {
        QString before, after;
        QStringList selected;
        QString current;
        bool chooser = false;
        QStringList messages, refused;
        QString lost;  // where the way was lost
    };
    // The user takes the case's way: opens its rows, clicks the choose button, looks at the
    // chooser and confirms it untouched, then confirms each dialog on the way back with OK (a
    // dialog that refuses its OK is cancelled).
    T_Seen Walk(const T_ChooserCase& c) {
        T_Seen seen;
        const bool onPage = c.opens.empty();
        struct Open {
            QPointer<QWidget> dlg;
            int ticks = 0;
            bool acted = false;
        };
        std::vector<Open> stack;
        enum { Opening, Choosing, Back } phase = onPage ? Choosing : Opening;
        QPointer<QWidget> chooser;
        int chooserTicks = 0, idle = 0;
        bool clicked = false, gone = false;
        auto later = [](QWidget* on, std::function<void()> f) { QTimer::singleShot(0, on, std::move(f)); };
        auto lose = [&](const QString& where) {
            if (seen.lost.isEmpty()) seen.lost = where;
            gone = true;
        };
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (qEnvironmentVariableIsSet("PEXUM_WAY_NOTES"))
                std::fprintf(stderr, "  %s %s phase %d stack %zu\n", w->metaObject()->className(), w->windowTitle().toUtf8().constData(), int(phase),
                             stack.size());
            if (gone) return Leave(w);
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                if (box->property("answered").toBool()) return;
                box->setProperty("answered", true);
                seen.messages << box->text();
                QPointer<QMessageBox> b(box);
                later(box, [b] {
                    if (!b) return;
                    if (b->button(QMessageBox::No)) b->button(QMessageBox::No)->click();
                    else if (b->button(QMessageBox::Ok)) b->button(QMessageBox::Ok)->click();
                    else b->reject();
                });
                return;
            }
            // Dialogs closed since: the one shown is the last still open.
            while (!stack.empty() && (!stack.back().dlg || (stack.back().dlg != w && !stack.back().dlg->isVisible()))) {
                stack.pop_back();
                if (phase == Back && !stack.empty()) stack.back().acted = false, stack.back().ticks = 0;
            }
            const bool known = std::any_of(stack.begin(), stack.end(), [w](const Open& o) { return o.dlg == w; });
            if (phase == Choosing && clicked && !known && (!seen.chooser || chooser == w)) {
                // The chooser.
                if (!seen.chooser) {
                    chooser = w;
                    seen.chooser = true;
                    if (QTreeView* list = w->findChild<QTreeView*>()) {
                        for (const QModelIndex& i : list->selectionModel()->selectedRows(0)) seen.selected << i.data().toString();
                        const QModelIndex cur = list->currentIndex();
                        if (cur.isValid()) seen.current = cur.sibling(cur.row(), 0).data().toString();
                    }
                    // Opened on no row, Enter takes none either.
                    QPointer<QTreeView> list(seen.selected.isEmpty() ? w->findChild<QTreeView*>() : nullptr);
                    later(w, [w = QPointer<QWidget>(w), list] {
                        if (list) QTest::keyClick(list, Qt::Key_Return);
                        if (w) ClickOk(w);
                    });
                } else if (++chooserTicks == 30) {
                    // Confirming without a row is refused: the user leaves it.
                    seen.refused << "chooser " + w->windowTitle();
                    Leave(w);
                }
                return;
            }
            if (phase == Opening && !known) {
                stack.push_back({w});
            } else if (!known) {
                lose("an unexpected dialog " + w->windowTitle());
                return;
            }
            if (stack.back().dlg != w) return;
            Open& top = stack.back();
            if (phase == Opening) {
                if (stack.size() < c.opens.size()) {
                    if (top.acted) {
                        if (++top.ticks == 60) lose("row " + c.opens[stack.size()].row + " opened nothing in " + w->windowTitle());
                        return;
                    }
                    QTreeView* list = nullptr;
                    int row = -1;
                    if (!Find(w, c.opens[stack.size()], list, row)) {
                        if (++top.ticks == 60) lose("no row " + c.opens[stack.size()].row + " in " + w->windowTitle());
                        return;
                    }
                    top.acted = true;
                    top.ticks = 0;
                    QPointer<QTreeView> l(list);
                    if (const int command = c.opens[stack.size()].command) {
                        ClickRow(list, row);
                        QPointer<QPushButton> b(CommandButton(w, command));
                        later(w, [b] {
                            if (b) QTest::mouseClick(b, Qt::LeftButton);
                        });
                        return;
                    }
                    later(w, [l, row] {
                        if (l) DoubleClickViewRow(l, row);
                    });
                    return;
                }
                phase = Choosing;
            }
            if (phase == Choosing && !clicked) {
                QPushButton* b = c.button(*this);
                if (!b || !b->isVisible() || !b->isEnabled()) {
                    if (++top.ticks == 60) lose(QString("no choose button ") + (b ? "enabled " : "") + "in " + w->windowTitle());
                    return;
                }
                seen.before = b->text();
                clicked = true;
                QPointer<QPushButton> p(b);
                later(w, [p] {
                    if (p) QTest::mouseClick(p, Qt::LeftButton);
                });
                return;
            }
            if (phase == Choosing) {
                if (!seen.chooser) {
                    if (++top.ticks == 60) lose("the choose button opened nothing");
                    return;
                }
                QPushButton* b = c.button(*this);
                seen.after = b ? b->text() : QStringLiteral("<gone>");
                phase = Back;
                top.acted = false;
                top.ticks = 0;
            }
            // On the way back: OK; a dialog that stays open after it refused, and is cancelled.
            if (!top.acted) {
                top.acted = true;
                later(w, [w = QPointer<QWidget>(w)] {
                    if (w) ClickOk(w);
                });
            } else if (++top.ticks == 30) {
                seen.refused << w->windowTitle();
                Leave(w);
            }
        });
        timer.start(30);
        if (onPage) {
            QPushButton* b = c.button(*this);
            if (!b || !b->isVisible()) {
                seen.lost = "no choose button on the page";
            } else {
                seen.before = b->text();
                clicked = true;
                QTest::mouseClick(b, Qt::LeftButton);
                Settle();
                for (int i = 0; i < 200 && QApplication::activeModalWidget(); ++i) Settle();
                QPushButton* after = c.button(*this);
                seen.after = after ? after->text() : QStringLiteral("<gone>");
            }
        } else {
            QTreeView* list = nullptr;
            int row = -1;
            if (!Find(Right(), c.opens.front(), list, row)) {
                seen.lost = "no row " + c.opens.front().row + " on the page; it shows";
                for (QTreeView* v : ShownLists(Right()))
                    seen.lost += " [" + (v->model()->rowCount() ? v->model()->index(0, 0).data().toString() : QString()) + "]";
            }
            else DoubleClickViewRow(list, row);
        }
        for (; idle < 20; ++idle) {
            Settle();
            if (QApplication::activeModalWidget()) idle = 0;
        }
        timer.stop();
        CloseModals();
        return seen;
    }
};

using Kopplung = T_Pac_View_ALU_FensterKopp_KopplungBearb;
using Bedingung = T_Pac_View_ALU_VerbindKz_Bedingung;

const std::vector<T_ChooserCase>& Cases() {
    static const std::vector<T_ChooserCase> cases{
        {"OuterFrameDoubling", {}, {"UPDATE ALU_SERBLD_AUFDOPPLUNG SET PROFIL_ID = 0"},
         [](DesktopNoValueChooser& t) { t.OpenSystem(82, "BR-65", "BR-65-STD"); }, {{-1, "BR-65-STD"}, {0, "#1"}, {0, ""}},
         [](DesktopNoValueChooser& t) { return t.Button<T_Pac_View_ALU_BlendrSysAufdopplung>(T_Pac_View_ALU_BlendrSysAufdopplung::ID_PROFIL); }},
        {"OuterFrameMullion", {}, {"UPDATE ALU_SERBLD_PFOSTENRIEGEL SET PROFIL_ID = 0"},
         [](DesktopNoValueChooser& t) { t.OpenSystem(82, "BR-65", "BR-65-STD"); }, {{-1, "BR-65-STD"}, {1, ""}},
         [](DesktopNoValueChooser& t) { return t.Button<T_Pac_View_ALU_BlendrSysLagePfoRieg>(T_Pac_View_ALU_BlendrSysLagePfoRieg::ID_PROFIL); }},
        {"SashInsert", {}, {"UPDATE ALU_SERFLG_EINLEGER SET PROFIL_ID = 0"},
         [](DesktopNoValueChooser& t) { t.OpenSystem(83, "FL-65", "FL-DREH"); }, {{-1, "FL-DREH"}, {0, ""}, {0, ""}},
         [](DesktopNoValueChooser& t) { return t.Button<T_ALU_FlgEinlegerView>(T_ALU_FlgEinlegerView::ID_PROFIL); }},
        {"SashFrameInsert", {}, {"UPDATE ALU_SERFLG_EINLEGERZEILE SET PROFIL_ID = 0"},
         [](DesktopNoValueChooser& t) { t.OpenSystem(83, "FL-65", "FL-DREH"); }, {{-1, "FL-DREH"}, {1, "#1"}, {0, ""}},
         [](DesktopNoValueChooser& t) { return t.Button<T_ALU_FlgEinlegerView>(T_ALU_FlgEinlegerView::ID_PROFIL); }},
        {"CompoundSashStile", {}, {"UPDATE ALU_SERFLG_STULP SET PROFIL1_INNEN_ID = 0"},
         [](DesktopNoValueChooser& t) { t.OpenSystem(84, "VB-65", "1"); }, {{-1, "1"}, {0, "#1"}},
         [](DesktopNoValueChooser& t) { return t.Button<T_Pac_View_ALU_VbFlgVerbundStulpVW>(T_Pac_View_ALU_VbFlgVerbundStulpVW::ID_PROFIL); }},
        {"CouplingProfile", {}, {"UPDATE ALU_KOPPTAB_KOPPLUNG SET PROFIL_ID = 0"},
         [](DesktopNoValueChooser& t) {
             t.OpenSystem(57, "KS-MUSTER", "");
             t.ChooseTab(Text(L"TST_Tabelle"));
         },
         {{1, ""}},
         [](DesktopNoValueChooser& t) { return t.Button<Kopplung>(Kopplung::ID_PROFIL); }},
        {"ConnectorCodeProfile", {}, {"UPDATE ALU_VERBINDERKZ_PROFIL SET PROFIL_ID = 0"}, [](DesktopNoValueChooser& t) { t.ClickKind(32); },
         {{-1, "VK-ECK"}, {0, ""}, {0, ""}},
         [](DesktopNoValueChooser& t) { return t.Button<T_Pac_View_ALU_VerbindKz_Profil>(T_Pac_View_ALU_VerbindKz_Profil::ID_PROFIL); }},
        {"ConnectorConditionValue", {}, {"UPDATE ALU_VERBINDERKZ_ATTRIBUT SET SYSTEMWERT = '' WHERE ID = (SELECT MIN(ID) FROM ALU_VERBINDERKZ_ATTRIBUT)"}, [](DesktopNoValueChooser& t) { t.ClickKind(32); },
         {{-1, "VK-ECK"}, {0, ""}}, [](DesktopNoValueChooser& t) { return t.Button<Bedingung>(Bedingung::kWert[0]); }, false},
        {"AdditionalProfile", {}, {"UPDATE ALU_PROFIL_ZUSATZPROFIL SET ZUSPROFIL_ID = 0"},
         [](DesktopNoValueChooser& t) {
             t.OpenMainProfile(L"AT65-100");
             t.ChooseTab(Text(L"TST_Zusatzprofile"));
         },
         {{0, ""}},
         [](DesktopNoValueChooser& t) {
             return t.Button<T_Pac_View_ALU_DialogZusatzProfilBearbeiten>(T_Pac_View_ALU_DialogZusatzProfilBearbeiten::ID_ZUSATZPROFIL);
         }},
        {"AdditionalProfileConditionValue",
         {"UPDATE ALU_PROFIL_ZUSATZPROFIL SET EIGENSCHAFT_KEY = 'PROFILE#2', WERT_KEY = 'WD-DI' WHERE PROFIL_ID = (SELECT ID FROM "
          "ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')"},
         {"UPDATE ALU_PROFIL_ZUSATZPROFIL SET EIGENSCHAFT_KEY = 'PROFILE#2', WERT_KEY = '' WHERE PROFIL_ID = (SELECT ID FROM "
          "ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')"},
         [](DesktopNoValueChooser& t) {
             t.OpenMainProfile(L"AT65-100");
             t.ChooseTab(Text(L"TST_Zusatzprofile"));
         },
         {{0, ""}},
         [](DesktopNoValueChooser& t) {
             return t.Button<T_Pac_View_ALU_DialogZusatzProfilBearbeiten>(T_Pac_View_ALU_DialogZusatzProfilBearbeiten::ID_WERT);
         },
         false},
        // The base variant of AT65-250 (the general tab's first row, headed by its conditions)
        // compares its first condition attribute with a value.
        {"ProfileVariantConditionValue", {"UPDATE ALU_PROFILVAR_BEDINGUNG SET SYSTEMWERT = 'WD-FI'"},
         {"UPDATE ALU_PROFILVAR_BEDINGUNG SET SYSTEMWERT = ''"}, [](DesktopNoValueChooser& t) { t.OpenMainProfile(L"AT65-250"); },
         {{0, "#0"}},
         [](DesktopNoValueChooser& t) { return t.Button<T_Pac_View_ALU_Profilvariante>(T_Pac_View_ALU_Profilvariante::kWert[0]); }, false},
        {"InGlassMuntin", {}, {"UPDATE ALU_SYSSPROSSENVARTYP SET SPROSSE_IMGLAS = 0"}, [](DesktopNoValueChooser& t) { t.OpenMuntin("006"); }, {},
         [](DesktopNoValueChooser& t) { return t.GlassMuntinButton(); }, false},
    };
    return cases;
}

// How the row holds its value: as in the case's data, without it, without it left NULL.
enum { kHolding, kWithout, kNull };

// The statements leaving the row without its value, with NULL in place of 0 and ''.
std::vector<std::string> WithNull(const std::vector<const char*>& without) {
    std::vector<std::string> out;
    for (const char* sql : without) {
        QString s = QString::fromUtf8(sql);
        s.replace(QRegularExpression(" = (0|'')(,| WHERE|$)"), " = NULL\\2");
        out.push_back(s.toStdString());
    }
    return out;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
    static const char* const how[] = {"HoldingItsValue", "WithoutItsValue", "WithItsValueNull"};
    return std::string(Cases()[static_cast<size_t>(std::get<0>(i.param))].name) + how[std::get<1>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Rows, DesktopNoValueChooser,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Cases().size())), ::testing::Values(kHolding, kWithout, kNull)),
                         CaseName);

}  // namespace

TEST_P(DesktopNoValueChooser, TheChooserOpensOnWhatTheRowHoldsAndAnUntouchedOkKeepsIt) {
    const T_ChooserCase& c = Cases()[static_cast<size_t>(std::get<0>(GetParam()))];
    const int how = std::get<1>(GetParam());
    const bool without = how != kHolding;
    if (how == kNull) {
        T_Error err;
        for (const std::string& sql : WithNull(c.without)) ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    } else {
        ASSERT_NO_FATAL_FAILURE(Execute(how == kWithout ? c.without : c.holding));
    }
    ASSERT_NO_FATAL_FAILURE(c.page(*this));
    const std::vector<std::string> before = Tables();
    const T_Seen seen = Walk(c);
    ASSERT_TRUE(seen.lost.isEmpty()) << seen.lost.toStdString();
    ASSERT_TRUE(seen.chooser) << "the choose button opened the chooser";
    if (qEnvironmentVariableIsSet("PEXUM_WAY_NOTES"))
        std::fprintf(stderr, "before \"%s\" after \"%s\" selected \"%s\" current \"%s\" messages \"%s\" left \"%s\"\n",
                     seen.before.toUtf8().constData(), seen.after.toUtf8().constData(), seen.selected.join(",").toUtf8().constData(),
                     seen.current.toUtf8().constData(), seen.messages.join(" / ").toUtf8().constData(), seen.refused.join(" / ").toUtf8().constData());
    const QString keinEintrag = Text(L"TST_KeinEintrag");
    const std::string told = "messages: " + seen.messages.join(" / ").toStdString() + "; left: " + seen.refused.join(" / ").toStdString();
    if (without) {
        EXPECT_TRUE(seen.before.isEmpty() || seen.before == keinEintrag) << "the row shows no value: " << seen.before.toStdString();
        if (c.noEntryRow) {
            EXPECT_EQ(seen.selected, QStringList{keinEintrag}) << "the chooser opens on its no-entry row";
            EXPECT_EQ(seen.current, keinEintrag) << "as its current row";
        } else {
            EXPECT_EQ(seen.selected, QStringList{}) << "the chooser opens on no row";
            EXPECT_EQ(seen.current, QString()) << "nor on a current row";
        }
    } else {
        ASSERT_FALSE(seen.before.isEmpty() || seen.before == keinEintrag) << "the row shows its value";
        EXPECT_EQ(seen.selected, QStringList{seen.before}) << "the chooser opens on the value held";
        EXPECT_EQ(seen.current, seen.before) << "as its current row";
        EXPECT_TRUE(seen.refused.isEmpty()) << told;
    }
    EXPECT_EQ(seen.after, seen.before) << "an untouched OK keeps what the dialog showed; " << told;
    EXPECT_EQ(DumpDiff(before, Tables()), "") << told;
    EXPECT_FALSE(LeaveAsked()) << "nothing was changed";
}

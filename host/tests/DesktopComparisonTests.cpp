#include "host/tests/DesktopTestSupport.h"
#include "platform/business/comparison/VelmarDiffEngine.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"
#include <fstream>

namespace {

namespace fs = std::filesystem;

// An entry of a determination: kind, natural key, database action.
using Entry = std::tuple<std::string, std::string, int64_t>;

// The program with construction safety (a new muntin variant is then permitted on the sash
// systems) and two tenants: the demo's supplier, and a copy of the working database made later.
class DesktopComparison : public DesktopProgram {
protected:
    void SetUp() override {
        PrepareFiles();
        std::ofstream conf(options.settings.parent_path() / "system.conf");
        conf << "[module]\nkonstruktionsicherheit = true\n[mandanten]\nLIEFERANT = " << Supplier().string() << "\nSELBST = " << Self().string()
             << "\n";
        conf.close();
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    fs::path Supplier() const { return options.database.parent_path() / "pexum-lieferant.db"; }
    fs::path Self() const { return options.database.parent_path() / "selbst.db"; }

    // The user makes muntin variant 30 in the muntin list of AT-FENSTER and, asked where it is
    // permitted, confirms every sash system offered.
    void CreateMuntinVariant() {
        ClickNode(KindNode(43, L"AT-FENSTER"));
        ClickNode(KindNode(58, L"AT-FENSTER"));
        QPushButton* neu = nullptr;
        for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->text() == ToQt(TGetResource().GetText(L"TST_BEFEHL_1200"))) neu = b;
        ASSERT_NE(neu, nullptr) << "New is offered";
        int offered = 0;
        T_User user({[](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         if (!dlg || dlg->findChild<QTreeView*>()) return false;
                         for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
                             if (l->isVisible() && l->isEnabled()) {
                                 l->selectAll();
                                 QTest::keyClicks(l, "30");
                                 break;
                             }
                         ClickOk(dlg);
                         return true;
                     },
                     [&offered](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         QTreeView* rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
                         if (!rows || rows->model()->rowCount() == 0) return false;
                         offered = rows->model()->rowCount();
                         ClickOk(dlg);
                         return true;
                     }});
        QTest::mouseClick(neu, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(user.Done()) << "the creation and the activation dialog opened";
        EXPECT_GT(offered, 0) << "the sash systems are offered";
    }

    // Master-data comparison › Determine differences against the tenant, ALUMUSTER on both sides:
    // the kinds the viewer's tree shows (empty when no viewer opens).
    QStringList Determine(const QString& tenant) {
        QStringList nodes;
        bool chosen = false;
        T_User user({[&](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         if (!dlg || qobject_cast<QMessageBox*>(w) || dlg->findChild<QTreeView*>()) return false;
                         for (QComboBox* c : dlg->findChildren<QComboBox*>())
                             if (const int i = c->findText(tenant); i >= 0 && c->isEnabled()) {
                                 c->setCurrentIndex(i);
                                 emit c->activated(i);
                                 chosen = true;
                             }
                         Settle();
                         for (QComboBox* c : dlg->findChildren<QComboBox*>())
                             if (const int i = c->findText("ALUMUSTER"); i >= 0 && c->isEnabled()) {
                                 c->setCurrentIndex(i);
                                 emit c->activated(i);
                             }
                         QTest::keyClick(dlg, Qt::Key_Return);
                         return true;
                     },
                     [&](QWidget* w) {
                         QTreeWidget* tree = OpenedViewerTree(w);
                         if (!tree) return false;
                         for (QTreeWidgetItemIterator it(tree); *it; ++it) nodes << (*it)->text(0);
                         QTest::keyClick(w, Qt::Key_Escape);
                         return true;
                     }});
        Trigger(1770);
        EXPECT_TRUE(chosen) << "the tenant " << tenant.toStdString() << " is offered";
        // A determination without a difference may open no viewer; the test reads the table then.
        for (int i = 0; i < 40 && !user.Done() && QApplication::activeModalWidget(); ++i) QTest::qWait(30);
        if (QWidget* m = QApplication::activeModalWidget()) QTest::keyClick(m, Qt::Key_Escape);
        Settle();
        return nodes;
    }

    // The entries the last determination wrote for the working database.
    std::set<Entry> Written() {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(TGetProfApplication().GetWorkSpace()->Query("SELECT TABELLE, DATENSATZ, ART FROM PX_DIFF_ERGEBNIS", {}, rows, err));
        std::set<Entry> out;
        for (const T_Row& r : rows)
            out.insert({std::get<T_LStringW>(r[0]).ToUtf8(), std::get<T_LStringW>(r[1]).ToUtf8(), std::get<int64_t>(r[2])});
        return out;
    }
};

// ALUMUSTER's key in a database file.
int64_t Alumuster(IWorkSpace& ws) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!ws.Query("SELECT ID FROM ALU_HERSTELLER WHERE KURZBEZ = 'ALUMUSTER'", {}, rows, err) || rows.empty()) return 0;
    return std::get<int64_t>(rows[0][0]);
}

// The entries the engine finds with working as the working database, as a determination writes
// them (equal rows are not written).
std::set<Entry> Compared(const fs::path& working, const fs::path& second) {
    T_Error err;
    auto w = T_SqliteWorkSpace::OpenForReading(T_LStringW::FromUtf8(working.string()), err);
    auto s = T_SqliteWorkSpace::OpenForReading(T_LStringW::FromUtf8(second.string()), err);
    std::set<Entry> out;
    if (!w || !s) {
        ADD_FAILURE() << "the files open";
        return out;
    }
    T_DiffResult r;
    r.kinds = T_VelmarDiffEngine::Kinds();
    r.working = std::make_shared<T_DiffSide>();
    r.second = std::make_shared<T_DiffSide>();
    EXPECT_TRUE(T_VelmarDiffEngine::ReadBoth(*w, Alumuster(*w), *s, Alumuster(*s), r, err));
    T_VelmarDiffEngine::Compare(r);
    for (const T_DiffEntry& e : r.entries)
        if (e.db != 11) out.insert({r.kinds[e.kind].def->name, e.path.ToUtf8(), e.db});
    return out;
}

bool Holds(const std::set<Entry>& entries, const std::string& kind, const std::string& keyPart, int64_t db) {
    for (const Entry& e : entries)
        if (std::get<0>(e) == kind && std::get<1>(e).find(keyPart) != std::string::npos && std::get<2>(e) == db) return true;
    return false;
}

}  // namespace

// The user makes a muntin variant, permits it on the sash systems and determines the
// differences: against a copy of the database made then (nothing differs), and against the
// supplier's file (the new variant and its permissions only in the working database, beside the
// supplier's own changes). The supplier's file compared with the working database finds the
// same entries the other way round.
TEST_F(DesktopComparison, AMuntinVariantPermittedOnASashSystemIsCompared) {
    TakeAccess();
    ASSERT_NO_FATAL_FAILURE(CreateMuntinVariant());
    IWorkSpace& ws = *TGetProfApplication().GetWorkSpace();
    std::vector<T_Row> permitted;
    T_Error err;
    ASSERT_TRUE(ws.Query("SELECT COUNT(*) FROM ALU_SERFLG_ZULSPROSSENVAR z JOIN ALU_SYSSPROSSENVARALLG v ON v.ID = z.SPROSSENVAR_ID "
                         "WHERE v.KURZBEZ = '30'",
                         {}, permitted, err));
    const int64_t permissions = std::get<int64_t>(permitted[0][0]);
    ASSERT_GT(permissions, 0) << "the activation permitted the variant";
    ASSERT_TRUE(ALU_BackupDatabase(ws, T_LStringW::FromUtf8(Self().string()), err, false));

    Determine("SELBST");
    EXPECT_TRUE(Written().empty()) << "the database compared with its copy differs in nothing";

    const QStringList nodes = Determine("LIEFERANT");
    const std::set<Entry> forward = Written();
    EXPECT_TRUE(Holds(forward, "SysSprossenVarAllg", "SysSprossenVarAllg:30", 10));
    int64_t ownPermissions = 0;
    for (const Entry& e : forward)
        ownPermissions += std::get<0>(e) == "SerFlgZulSprossenVar" && std::get<1>(e).find("SysSprossenVarAllg:30|") != std::string::npos &&
                          std::get<2>(e) == 10;
    EXPECT_EQ(ownPermissions, permissions) << "each permission of the new variant is only in the working database";
    EXPECT_TRUE(Holds(forward, "ProfileAllg", "ProfileAllg:NEU-100", 1)) << "the supplier's new profile";
    EXPECT_TRUE(Holds(forward, "SerienAllg", "SerienAllg:AT 90 SG", 10)) << "the series the supplier removed";
    EXPECT_TRUE(Holds(forward, "ProfileAllg", "ProfileAllg:AT65-100", 2)) << "the designation the supplier changed";
    const QString kind = ToQt(TGetResource().GetText(L"TST_DIFF_ART_SerFlgZulSprossenVar"));
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const QString& n) { return n.startsWith(kind); }))
        << "the viewer's tree shows the permissions: " << nodes.join(" | ").toStdString();

    // The other way round: what is new on one side is only in the working database on the other.
    std::set<Entry> mirrored;
    for (const auto& [k, path, db] : forward) mirrored.insert({k, path, db == 1 ? 10 : db == 10 ? 1 : db});
    EXPECT_EQ(Compared(Supplier(), options.database), mirrored);
    EXPECT_TRUE(Compared(Self(), options.database).empty());
}

// The demo holds a row of every declared table, so that what goes over every kind meets each.
TEST_F(DesktopProgram, TheDemoHoldsARowOfEveryTable) {
    IWorkSpace& ws = *TGetProfApplication().GetWorkSpace();
    QStringList empty;
    for (const T_TableDef* def : AllTableDefs()) {
        std::vector<T_Row> rows;
        T_Error err;
        ASSERT_TRUE(ws.Query("SELECT COUNT(*) FROM " + QuoteName(def->table), {}, rows, err)) << def->table;
        if (std::get<int64_t>(rows[0][0]) == 0) empty << def->table;
    }
    EXPECT_TRUE(empty.isEmpty()) << empty.join(", ").toStdString();
}

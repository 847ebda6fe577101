// Decimal fields as a user meets them: a stored value with more decimals than a field's format
// gives is shown whole, and a dialog confirmed without a change leaves the database as it was.
#include "host/tests/DesktopTestSupport.h"
#include "host/tests/SketchDesktop.h"
#include "platform/core/ProfApplication.h"
#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// Each row of a table as text, every value exact (a double to the last bit), without the key and
// the date of change a save may give it; sorted, so that rows written anew compare too.
std::vector<std::string> TableRows(const std::string& table) {
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    std::vector<std::string> out;
    if (!ws) return out;
    T_Error err;
    std::vector<T_Row> columns, rows;
    if (!ws->Query("SELECT name FROM pragma_table_info('" + table + "')", {}, columns, err)) return out;
    std::vector<bool> kept;
    for (const T_Row& c : columns) {
        const auto* name = std::get_if<T_LStringW>(&c.at(0));
        kept.push_back(!name || (*name != L"ID" && *name != L"GEAENDERT_AM"));
    }
    if (!ws->Query("SELECT * FROM " + table, {}, rows, err)) return out;
    for (const T_Row& r : rows) {
        std::string line;
        for (size_t i = 0; i < r.size(); ++i) {
            if (i < kept.size() && !kept[i]) continue;
            char buf[64];
            if (const auto* d = std::get_if<double>(&r[i])) std::snprintf(buf, sizeof buf, "%a", *d), line += buf;
            else if (const auto* n = std::get_if<int64_t>(&r[i])) line += std::to_string(*n);
            else if (const auto* s = std::get_if<T_LStringW>(&r[i])) line += "'" + s->ToUtf8() + "'";
            else if (const auto* b = std::get_if<std::vector<uint8_t>>(&r[i])) line += "blob " + std::to_string(b->size()) + " " + std::to_string(std::hash<std::string>()(std::string(b->begin(), b->end())));
            else line += "NULL";
            line += "|";
        }
        out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every text a row shows.
QStringList RowTexts(QTreeView* list, int row) {
    QStringList out;
    for (int c = 0; row >= 0 && c < list->model()->columnCount(); ++c) out << list->model()->index(row, c).data().toString();
    return out;
}

// The header of a list clicked over its column.
void ClickHeader(QTreeView* list, int col) {
    QHeaderView* h = list->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(col) + 10, h->height() / 2));
    Settle();
}

}  // namespace

// A stored value with more decimals than its field's format (prices, discounts, bar lengths, Uf
// values, factors): the list and the field show it whole, and OK without a change, in each
// dialog opened on the way, leaves every row of the table as it was.
TEST_F(DesktopInGerman, ADecimalConfirmedUnchangedIsShownWholeAndStoredAsItWas) {
    struct Case {
        const char* name;
        ALU_ExpListItemData node;
        std::string table;
        std::string update;          // gives the stored value its decimals (empty: the demo's own)
        QString row;                 // the list row double-clicked (empty: the first)
        std::vector<QString> inner;  // rows of the dialogs opened on the way, each double-clicked
        QString shown;               // the text the last dialog's field shows
        bool listed = true;          // the list row (of the last list) shows it too
    };
    const std::vector<Case> cases = {
        {"girth price of a coater's price group", ALU_ExpListItemData(4, L"MUSTERPULVER", {}, {}), "ALU_BESCHICHTER_PREIS", "",
         "PG-STANDARD", {"Abwicklung Profil"}, "0,012"},
        {"coater's discount", ALU_ExpListItemData(3, L"MUSTERPULVER", {}, {}), "ALU_BESCHICHTER_RABATT",
         "UPDATE ALU_BESCHICHTER_RABATT SET PROZENT = 12.345", "R-STANDARD", {}, "12,345"},
        {"discount group", ALU_ExpListItemData(87, L"ALUMUSTER", L"AT-FENSTER", {}), "ALU_RABATTGRUPPEN",
         "UPDATE ALU_RABATTGRUPPEN SET PROZENT = 7.125", "", {}, "7,125"},
        {"bar length", ALU_ExpListItemData(31, L"ALUMUSTER", L"AT-FENSTER", {}), "ALU_STANGENLAENGE",
         "UPDATE ALU_STANGENLAENGE SET LAENGE = 6000.25 WHERE LAENGE = 6000", "Standardstange", {}, "6000,25"},
        {"Uf value", ALU_ExpListItemData(71, L"ALUMUSTER", L"AT-FENSTER", L"AT 65"), "ALU_UFPROFILKOMBINATION",
         "UPDATE ALU_UFPROFILKOMBINATION SET UFWERT = 1.4375", "", {}, "1,4375"},
        {"Bt/B factor", ALU_ExpListItemData(90, L"ALUMUSTER", L"AT-FENSTER", L"AT 65"), "ALU_UFBTBDIAGRAMM",
         "UPDATE ALU_UFBTBDIAGRAMM SET FAKTOR = 0.03125", "", {}, "0,03125", false},
    };
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(tree && tree->GetView());
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(area, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.update.empty()) {
            T_Error err;
            ASSERT_TRUE(TGetProfApplication().GetWorkSpace()->Execute(c.update, {}, err));
        }
        const std::vector<std::string> before = TableRows(c.table);
        ASSERT_FALSE(before.empty());
        ClickNode(tree->GetView()->FindeKnoten(c.node));
        QTreeView* list = ShownList(area);
        ASSERT_NE(list, nullptr);
        const int row = c.row.isEmpty() ? 0 : RowOf(list, c.row);
        ASSERT_GE(row, 0);
        QStringList listed = RowTexts(list, row);

        // The user at each dialog on the way: opens the next row named, then OK; at the last
        // one, looks at its fields and OK.
        std::vector<std::unique_ptr<T_User>> users;
        std::vector<QWidget*> dialogs;
        QStringList fields, innerListed;
        int confirmed = 0;
        std::function<T_User::Step(size_t)> at = [&](size_t level) -> T_User::Step {
            return [&, level](QWidget* w) {
                auto* dlg = qobject_cast<QDialog*>(w);
                if (!dlg || qobject_cast<QMessageBox*>(w) || std::count(dialogs.begin(), dialogs.end(), w)) return false;
                dialogs.push_back(w);
                if (level < c.inner.size()) {
                    QTreeView* inner = ShownList(dlg);
                    const int r = RowOf(inner, c.inner[level]);
                    EXPECT_GE(r, 0) << c.inner[level].toStdString();
                    if (r >= 0) {
                        innerListed << RowTexts(inner, r);
                        users.push_back(std::make_unique<T_User>(std::vector<T_User::Step>{at(level + 1)}));
                        DoubleClickViewRow(inner, r);
                    }
                } else {
                    for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
                        if (l->isVisible()) fields << l->text();
                }
                ClickOk(dlg);
                ++confirmed;
                return true;
            };
        };
        T_User user({at(0)});
        DoubleClickViewRow(list, row);
        Settle();
        EXPECT_TRUE(user.Done()) << "the dialog opens";
        EXPECT_EQ(confirmed, static_cast<int>(c.inner.size()) + 1) << "each dialog on the way opens and is confirmed";
        if (!c.shown.isEmpty()) {
            EXPECT_TRUE(fields.contains(c.shown)) << fields.join('|').toStdString();
            if (c.listed) {
                EXPECT_TRUE((c.inner.empty() ? listed : innerListed).contains(c.shown)) << listed.join('|').toStdString() << " / "
                                                                                   << innerListed.join('|').toStdString();
            }
        }
        EXPECT_EQ(TableRows(c.table), before) << "confirmed unchanged, the rows are as they were";
    }
}

// A column of numbers sorts by their values, in German too, where the decimal comma stands in
// the text: bar lengths that differ only after the comma come in the order of their lengths,
// each way the header is clicked.
TEST_F(DesktopInGerman, BarLengthsSortByTheirValueAfterTheComma) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    T_Error err;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    for (const char* update : {"UPDATE ALU_STANGENLAENGE SET LAENGE = 6000.25 WHERE LAENGE = 6000",
                               "UPDATE ALU_STANGENLAENGE SET LAENGE = 6000.75 WHERE LAENGE = 6500",
                               "UPDATE ALU_STANGENLAENGE SET LAENGE = 6000.5 WHERE LAENGE = 3000"})
        ASSERT_TRUE(ws->Execute(update, {}, err)) << update;
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(tree && tree->GetView());
    ClickNode(tree->GetView()->FindeKnoten(ALU_ExpListItemData(31, L"ALUMUSTER", L"AT-FENSTER", {})));
    QTreeView* list = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
    ASSERT_NE(list, nullptr);
    auto lengths = [list] {
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r) out << list->model()->index(r, 0).data().toString();
        return out;
    };
    ASSERT_EQ(lengths().size(), 3);
    const QStringList ascending{"6000,25", "6000,5", "6000,75"}, descending{"6000,75", "6000,5", "6000,25"};
    std::set<QStringList> seen;
    for (int click = 0; click < 2; ++click) {
        ClickHeader(list, 0);
        const QStringList shown = lengths();
        EXPECT_TRUE(shown == ascending || shown == descending) << "click " << click << ": " << shown.join('|').toStdString();
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 2u) << "the second click turns the order round";
}

namespace {
class DesktopAssemblyInGerman : public DesktopSketchRebuild {
protected:
    void SetUp() override {
        OpenIn("de");
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    }
};
}  // namespace

// The members of an assembly sort by their inset dimension and width as numbers, in German too:
// insets that differ only after the comma come in the order of their values.
TEST_F(DesktopAssemblyInGerman, MembersSortByTheirInsetAfterTheComma) {
    const std::string gruppe = "(SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'BG-65')";
    ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_BAUGRUPPEN_PROFIL SET EINSTANDSMASS = 1.75, PROFILBREITE = 20.75 WHERE BAUGRUPPE_ID = " + gruppe));
    ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_BAUGRUPPEN_PROFIL SET EINSTANDSMASS = 1.25, PROFILBREITE = 20.25 WHERE BAUGRUPPE_ID = " + gruppe +
                                " AND REIHENFOLGE = (SELECT MIN(REIHENFOLGE) FROM ALU_BAUGRUPPEN_PROFIL WHERE BAUGRUPPE_ID = " + gruppe + ")"));
    ASSERT_NO_FATAL_FAILURE(Sql(
        "INSERT INTO ALU_BAUGRUPPEN_PROFIL (ID, BAUGRUPPE_ID, REIHENFOLGE, PROFIL_ID, T3KENNUNG, EINFUEGEPUNKT, EINSTANDSMASS, "
        "PROFILBREITE, FARBZUORDNUNG, PROFILKENNUNG, HP_KENNZ1, HP_KENNZ2, GEDREHT, MASSGEB_VERBINDERKZ, VERBINDERKZ_AUSWERTEN, DAEMMZONE) "
        "SELECT 990000101, B.ID, 999, P.ID, 'Z1', 1, 1.5, 20.5, 1, 2, 0, 0, 0, 0, 1, 0 FROM ALU_PROFILEALLG B, ALU_PROFILEALLG P "
        "WHERE B.KURZBEZ = 'BG-65' AND P.KURZBEZ = 'GL-24'"));
    ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
    ASSERT_EQ(Column(3), (std::vector<QString>{"1,25", "1,75", "1,50"})) << "the members in their order";
    auto* list = Peer<QTreeView>(AssemblyTab()->GetListe());
    ASSERT_NE(list, nullptr);
    struct Case {
        int column;
        std::vector<QString> ascending;
    };
    for (const Case& c : {Case{3, {"1,25", "1,50", "1,75"}}, Case{4, {"20,25", "20,50", "20,75"}}}) {
        SCOPED_TRACE(c.column);
        std::vector<QString> descending(c.ascending.rbegin(), c.ascending.rend());
        std::set<std::vector<QString>> seen;
        for (int click = 0; click < 2; ++click) {
            ClickHeader(list, c.column);
            const std::vector<QString> shown = Column(c.column);
            EXPECT_TRUE(shown == c.ascending || shown == descending) << "click " << click << ": " << QStringList(shown.begin(), shown.end()).join('|').toStdString();
            seen.insert(shown);
        }
        EXPECT_EQ(seen.size(), 2u) << "the second click turns the order round";
    }
}

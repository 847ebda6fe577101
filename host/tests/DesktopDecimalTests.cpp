// Decimal fields as a user meets them: a stored value with more decimals than a field's format
// gives is shown whole, and a dialog confirmed without a change leaves the database as it was.
#include "host/tests/DesktopTestSupport.h"
#include "platform/core/ProfApplication.h"
#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <algorithm>
#include <cstdio>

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

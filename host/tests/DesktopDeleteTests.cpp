#include "host/tests/DesktopTestSupport.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include <QPushButton>
#include <map>
#include <set>

// A delete's question says, in two groups, what goes with the record and what stays and only
// loses its reference to it, and Yes does exactly that: the dump of every table before and after
// differs by the rows named as going, and by the named rows' fields that named a deleted row.

namespace {

using T_Dump = std::map<const T_TableDef*, std::map<std::string, std::vector<std::string>>>;

std::string Text(const T_Value& v) { return std::holds_alternative<std::monostate>(v) ? std::string("<null>") : ValueToText(v).ToUtf8(); }

// Every row of every declared table, by key, each field as text.
T_Dump Dump(IWorkSpace& ws) {
    T_Dump out;
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        std::string cols;
        for (const T_FieldDef& f : def->fields) cols += (cols.empty() ? "" : ", ") + QuoteName(f.column);
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(ws.Query("SELECT " + cols + " FROM " + QuoteName(def->table), {}, rows, err)) << def->table;
        auto& table = out[def];
        for (const T_Row& r : rows) {
            std::vector<std::string> values;
            for (const T_Value& v : r) values.push_back(Text(v));
            table[values[static_cast<size_t>(def->keyIndex)]] = values;
        }
    }
    return out;
}

QString What(const T_TableDef& def) {
    const T_LStringW key = T_LStringW::FromUtf8(std::string("ALU_VERWENDUNG_") + def.name);
    return ToQt(TGetResource().HasText(key) ? TGetResource().GetText(key) : T_LStringW::FromUtf8(def.table));
}

// The lines of the question's group under its heading: what each names and how many.
std::map<QString, int> Group(const QString& question, const wchar_t* heading) {
    std::map<QString, int> out;
    const QString head = ToQt(TGetResource().GetText(heading));
    for (const QString& block : question.split("\n\n")) {
        QStringList lines = block.split('\n');
        if (lines.isEmpty() || lines.front() != head) continue;
        for (int i = 1; i < lines.size(); ++i) {
            const QString count = lines[i].section(' ', 0, 0);
            const QString what = lines[i].section(' ', 1).section(':', 0, 0);
            out[what] = count.toInt();
        }
    }
    return out;
}

// A shown list on the right with a row whose first column reads text.
QTreeView* ShownList(QMainWindow* window, const QString& text, int& row) {
    for (QTreeView* v : window->findChildren<QTreeView*>()) {
        if (qobject_cast<QTreeWidget*>(v) || !v->isVisible() || !v->model()) continue;
        bool docked = false;
        for (QWidget* p = v; p; p = p->parentWidget()) docked = docked || qobject_cast<QDockWidget*>(p);
        if (docked) continue;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (v->model()->index(r, 0).data().toString() == text) {
                row = r;
                return v;
            }
    }
    return nullptr;
}

// The shown Delete button nearest the list.
QPushButton* DeleteButton(QMainWindow* window, QWidget* list) {
    const QStringList captions{ToQt(TGetResource().GetText(L"TST_BEFEHL_1201")), ToQt(TGetResource().GetText(L"TST_LOESCHEN"))};
    QPushButton* best = nullptr;
    int bestDepth = -1;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !captions.contains(QString(b->text()).remove('&'))) continue;
        int depth = 0;
        for (QWidget* p = list->parentWidget(); p && !p->isAncestorOf(b); p = p->parentWidget()) --depth;
        if (!best || depth > bestDepth) best = b, bestDepth = depth;
    }
    return best;
}

struct T_Fall {
    int kind;
    const wchar_t* series;
    QString row;
    const char* table;
    // A text no stored search string holds once the record is gone.
    QString searchToken;
};

}  // namespace

class DesktopDelete : public DesktopProgram {};

TEST_F(DesktopDelete, TheQuestionNamesWhatGoesAndWhatLosesItsReferenceAndTheDeleteDoesJustThat) {
    StartWithAccess();
    const T_Fall faelle[] = {
        {56, L"", "DS-MUSTER", "ALU_SYSTEMEALLG", ""},
        {39, L"", "TROCKEN", "ALU_VGLASVARALLG", ""},
        {43, L"", "AT65-300", "ALU_PROFILEALLG", "|AT65-300|"},
        {34, L"", "DZ-24", "ALU_PROFILDAEMMZONE", ""},
        {32, L"", "VK-ECK", "ALU_VERBINDERKZ", ""},
        {82, L"AT 65", "BR-65", "ALU_SERBLD", ""},
    };
    IWorkSpace& ws = env->WorkSpace();
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(pac && pac->GetView());
    for (const T_Fall& f : faelle) {
        SCOPED_TRACE(f.row.toStdString());
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        QTest::mouseClick(navigation->tabBar(), Qt::LeftButton, {}, navigation->tabBar()->tabRect(0).center());
        Settle();
        ClickNode(pac->GetView()->FindeKnoten(ALU_ExpListItemData(f.kind, L"ALUMUSTER", L"AT-FENSTER", f.series)));
        int row = -1;
        QTreeView* list = ShownList(desktop->Window(), f.row, row);
        ASSERT_NE(list, nullptr) << "the list shows the record";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
        Settle();
        QPushButton* loeschen = DeleteButton(desktop->Window(), list);
        ASSERT_TRUE(loeschen && loeschen->isEnabled());

        const T_Dump vorher = Dump(ws);
        bool named = false;
        if (!f.searchToken.isEmpty())
            for (const auto& [key, values] : vorher.at(&T_Velmar_UfProfilkombination::StaticDef()))
                for (const std::string& v : values) named = named || QString::fromStdString(v).contains(f.searchToken);
        EXPECT_EQ(named, !f.searchToken.isEmpty()) << "a combination's search string names the record";

        QString frage;
        T_User ja({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->button(QMessageBox::Yes)) return false;
            frage = box->text();
            box->button(QMessageBox::Yes)->click();
            return true;
        }});
        QTest::mouseClick(loeschen, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(ja.Done()) << "the delete asks";
        const T_Dump nachher = Dump(ws);
        const std::map<QString, int> mit = Group(frage, L"ALU_LOESCHEN_MIT");
        const std::map<QString, int> verweise = Group(frage, L"ALU_LOESCHEN_VERWENDUNGEN");

        // What went, by table; the record itself is the one row of its table that was asked for.
        std::set<std::string> wegKeys;
        std::map<QString, int> weg, verloren;
        const T_TableDef* eigene = nullptr;
        for (const auto& [def, rows] : vorher)
            for (const auto& [key, values] : rows)
                if (!nachher.at(def).count(key)) {
                    wegKeys.insert(key);
                    if (std::string_view(def->table) == f.table) eigene = def;
                    ++weg[What(*def)];
                }
        ASSERT_NE(eigene, nullptr) << "the record is gone";
        if (--weg[What(*eigene)] == 0) weg.erase(What(*eigene));
        EXPECT_EQ(list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, f.row, 1, Qt::MatchExactly).size(), 0)
            << "the list no longer shows it";

        // What stayed changed only where it named a row that went, and only to nothing; a
        // combination's search strings and order follow its profile rows.
        for (const auto& [def, rows] : vorher)
            for (const auto& [key, values] : rows) {
                auto after = nachher.at(def).find(key);
                if (after == nachher.at(def).end() || after->second == values) continue;
                bool cleared = false;
                for (size_t c = 0; c < values.size(); ++c) {
                    if (values[c] == after->second[c]) continue;
                    const std::string column = def->fields[c].column;
                    if (def == &T_Velmar_UfProfilkombination::StaticDef() && (column.rfind("SUCHSTRING_", 0) == 0 || column == "REIHENFOLGE")) continue;
                    EXPECT_TRUE(wegKeys.count(values[c]) && (after->second[c] == "<null>" || after->second[c] == "0"))
                        << def->table << " " << key << " " << column << ": " << values[c] << " -> " << after->second[c];
                    cleared = true;
                }
                if (cleared) ++verloren[What(*def)];
            }
        EXPECT_EQ(mit, weg) << frage.toStdString();
        EXPECT_EQ(verweise, verloren) << frage.toStdString();
        for (const auto& [key, values] : nachher.at(&T_Velmar_UfProfilkombination::StaticDef()))
            for (const std::string& v : values)
                EXPECT_FALSE(!f.searchToken.isEmpty() && QString::fromStdString(v).contains(f.searchToken)) << key << ": " << v;
    }
}

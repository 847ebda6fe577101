#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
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

using namespace ALU_LoeschDump;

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
    // The Uf combinations that go with it: one of their profile lists held only its rows.
    QStringList combinations = {};
};

// The stored Uf combinations by key: short name, and the lists that hold rows.
std::map<std::string, std::pair<std::string, std::set<std::string>>> Combinations(const T_Dump& dump) {
    using K = T_Velmar_UfProfilkombination;
    using P = T_Velmar_UfProfilkombinationProfile;
    std::map<std::string, std::pair<std::string, std::set<std::string>>> out;
    for (const auto& [key, values] : dump.at(&K::StaticDef())) out[key].first = values[static_cast<size_t>(K::F_Kurzbezeichnung)];
    for (const auto& [key, values] : dump.at(&P::StaticDef()))
        out[values[static_cast<size_t>(P::F_Kombination)]].second.insert(values[static_cast<size_t>(P::F_Liste)]);
    return out;
}

// The names the question gives on its line of what of that kind goes.
QStringList Named(const QString& question, const QString& what) {
    const QString head = ToQt(TGetResource().GetText(L"ALU_LOESCHEN_MIT"));
    for (const QString& block : question.split("\n\n")) {
        QStringList lines = block.split('\n');
        if (lines.isEmpty() || lines.front() != head) continue;
        for (const QString& line : lines)
            if (ALU_LoeschDump::Plural(line.section(' ', 1).section(':', 0, 0), line.section(' ', 0, 0).toInt()) == what)
                return line.section(": ", 1).split(", ");
    }
    return {};
}

}  // namespace

class DesktopDelete : public DesktopProgram {};

TEST_F(DesktopDelete, TheQuestionNamesWhatGoesAndWhatLosesItsReferenceAndTheDeleteDoesJustThat) {
    StartWithAccess();
    const T_Fall faelle[] = {
        {56, L"", "DS-MUSTER", "ALU_SYSTEMEALLG", ""},
        {39, L"", "TROCKEN", "ALU_VGLASVARALLG", ""},
        // The demo's two combinations whose mullion list holds only AT65-300 go with it; the third
        // keeps the other profile its list holds.
        {43, L"", "AT65-300", "ALU_PROFILEALLG", "|AT65-300|", {"UF-FIB-P-FL", "UF-FPF"}},
        {34, L"", "DZ-24", "ALU_PROFILDAEMMZONE", ""},
        {32, L"", "VK-ECK", "ALU_VERBINDERKZ", ""},
        {82, L"AT 65", "BR-65", "ALU_SERBLD", ""},
    };
    IWorkSpace& ws = env->WorkSpace();
    // UF-FIB-P-FIB's first list holds AT65-200 besides AT65-300.
    T_Error err;
    ASSERT_TRUE(ws.Execute("INSERT INTO ALU_UFPROFILKOMBINATION_PROFILE (ID, UFPROFILKOMBINATION_ID, LISTE, POSITION, ID1, ID2) "
                           "SELECT 990000201, k.ID, 0, 1, p.ID, (SELECT MIN(v.ID) FROM ALU_PROFILVARIANTEN v WHERE v.PROFIL_ID = p.ID) "
                           "FROM ALU_UFPROFILKOMBINATION k, ALU_PROFILEALLG p WHERE k.KURZBEZ = 'UF-FIB-P-FIB' AND p.KURZBEZ = 'AT65-200'",
                           {}, err));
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

        verloren = Verloren(vorher, nachher, wegKeys);
        EXPECT_EQ(mit, weg) << frage.toStdString();
        EXPECT_EQ(verweise, verloren) << frage.toStdString();
        for (const auto& [key, values] : nachher.at(&T_Velmar_UfProfilkombination::StaticDef()))
            for (const std::string& v : values)
                EXPECT_FALSE(!f.searchToken.isEmpty() && QString::fromStdString(v).contains(f.searchToken)) << key << ": " << v;

        // The combinations the question names as going are the ones gone; every one that stays
        // keeps a row in each list that had rows.
        const auto kombiVorher = Combinations(vorher), kombiNachher = Combinations(nachher);
        QStringList gone;
        for (const auto& [key, k] : kombiVorher) {
            auto after = kombiNachher.find(key);
            if (after == kombiNachher.end()) gone << QString::fromStdString(k.first);
            else EXPECT_EQ(after->second.second, k.second) << k.first << " lost a list's every row";
        }
        gone.sort();
        EXPECT_EQ(gone, f.combinations);
        QStringList genannt = Named(frage, What(T_Velmar_UfProfilkombination::StaticDef()));
        genannt.sort();
        EXPECT_EQ(genannt, f.combinations) << frage.toStdString();
    }
}

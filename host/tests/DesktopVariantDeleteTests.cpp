#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include "platform/testsupport/FaultInjection.h"
#include <QPushButton>
#include <map>
#include <set>

// A variant deleted in the profile editor's variant list is written at once. Where that reaches
// beyond the variant and what it owns (Uf combinations, references), the deletion's one question
// names it in the delete question's words: yes does just what it said, no deletes and writes
// nothing. A variant nothing references is asked about with what it owns, which goes at once.

using namespace ALU_LoeschDump;

namespace {

using View = T_Pac_View_ALU_HauptProfileBearbAllgemein;
using K = T_Velmar_UfProfilkombination;

struct T_Fall {
    const char* name;
    // Uf combinations and other profiles' rows name the white variant of AT65-100.
    bool referenced;
    // The answer to the deletion's question.
    QMessageBox::StandardButton answer;
    // The write's commit fails: the refusal is shown and nothing is written.
    bool commitFails = false;
};

// The stored Uf combinations by key: short name and the search string of each list.
std::map<std::string, std::vector<std::string>> SearchStrings(const T_Dump& dump) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [key, values] : dump.at(&K::StaticDef()))
        for (int f : {K::F_Kurzbezeichnung, K::F_SuchString_Left1, K::F_SuchString_Left2, K::F_SuchString_Left3, K::F_SuchString_Right1,
                      K::F_SuchString_Right2, K::F_SuchString_Right3, K::F_SuchString_Right4})
            out[key].push_back(values[static_cast<size_t>(f)]);
    return out;
}

}  // namespace

class DesktopVariantDelete : public DesktopProgram, public ::testing::WithParamInterface<T_Fall> {
protected:
    void Sql(const std::string& sql) { ALU_LoeschDump::Sql(env->WorkSpace(), sql); }
    std::string One(const std::string& sql) { return ALU_LoeschDump::One(env->WorkSpace(), sql); }
    // UF-RF-24's second list holds the variant beside AT65-200; UF-RF-FIB's second list holds it
    // alone, so the combination goes with it; an additional profile and a machining time of
    // AT65-100 name it. The search strings are made as the editor makes them.
    void Reference(const std::string& variante) {
        const std::string profil = "(SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')";
        int key = 990000301;
        for (const char* kombi : {"UF-RF-24", "UF-RF-FIB"}) {
            Sql("INSERT INTO ALU_UFPROFILKOMBINATION_PROFILE (ID, UFPROFILKOMBINATION_ID, LISTE, POSITION, ID1, ID2) SELECT " +
                std::to_string(key++) + ", ID, 1, 5, " + profil + ", " + variante + " FROM ALU_UFPROFILKOMBINATION WHERE KURZBEZ = '" +
                kombi + "'");
            T_Error err;
            const T_ID id(std::stoll(One(std::string("SELECT ID FROM ALU_UFPROFILKOMBINATION WHERE KURZBEZ = '") + kombi + "'")));
            ASSERT_TRUE(ALU_Uf::SuchStringsNeu(env->WorkSpace(), id, err));
        }
        Sql("UPDATE ALU_PROFIL_ZUSATZPROFIL SET VARIANTE_ID = " + variante + " WHERE ID = (SELECT MIN(ID) FROM ALU_PROFIL_ZUSATZPROFIL WHERE PROFIL_ID = " +
            profil + ")");
        Sql("UPDATE ALU_PROFZEITEN SET VARIANTE_ID = " + variante + " WHERE ID = (SELECT MIN(ID) FROM ALU_PROFZEITEN WHERE PROFIL_ID = " + profil + ")");
        ASSERT_EQ(One("SELECT COUNT(*) FROM ALU_PROFIL_ZUSATZPROFIL WHERE VARIANTE_ID = " + variante), "1");
        ASSERT_EQ(One("SELECT COUNT(*) FROM ALU_PROFZEITEN WHERE VARIANTE_ID = " + variante), "1");
    }
    View* ShownGeneralTab() {
        View* found = FindView<View>([](View& v) { return v.GetVariantenListe() != nullptr; });
        auto* list = found ? Peer<QTreeView>(found->GetVariantenListe()) : nullptr;
        return list && list->isVisible() ? found : nullptr;
    }
};

TEST_P(DesktopVariantDelete, TheSaveOfADeletedVariantAsksWhatGoesWithItAndDoesJustThat) {
    const T_Fall& f = GetParam();
    StartWithAccess();
    IWorkSpace& ws = env->WorkSpace();
    const std::string variante = One("SELECT ID FROM ALU_PROFILVARIANTEN WHERE KURZBEZ = 'AT65-100-W'");
    ASSERT_FALSE(variante.empty()) << "the demo's white variant of AT65-100";
    if (f.referenced) {
        ASSERT_NO_FATAL_FAILURE(Reference(variante));
    }

    OpenMainProfile(L"AT65-100");
    View* tab = ShownGeneralTab();
    ASSERT_NE(tab, nullptr) << "the general tab with its variants";
    auto* list = Peer<QTreeView>(tab->GetVariantenListe());
    const int row = RowOf(list, "AT65-100-W");
    ASSERT_GT(row, 0);
    ClickRow(list, row);
    auto* loeschen = Peer<QPushButton>(tab->GetWidget(View::ID_BTN_LOESCHEN));
    ASSERT_TRUE(loeschen && loeschen->isEnabled());

    const T_Dump vorher = Dump(ws);
    QString frage, meldung;
    int weitere = 0;
    std::vector<T_User::Step> steps{Press(f.answer, &frage)};
    if (f.commitFails) steps.push_back(Press(QMessageBox::Ok, &meldung));
    // A further question would be a second one.
    steps.push_back([&](QWidget* w) {
        if (!qobject_cast<QMessageBox*>(w)) return false;
        ++weitere;
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    });
    std::optional<T_InjectedFault> fault;
    if (f.commitFails) fault.emplace(ws, T_Fault::NthCommit(1));
    T_User user(std::move(steps));
    QTest::mouseClick(loeschen, Qt::LeftButton);
    Settle();
    fault.reset();
    EXPECT_EQ(weitere, 0) << "one question";
    const QString listenFrage = ToQt(TGetResource().GetText(L"TST_selektierte_Zeilenloeschen"));
    EXPECT_TRUE(frage.startsWith(listenFrage)) << frage.toStdString();
    const T_Dump nachher = Dump(ws);

    if (f.answer == QMessageBox::No) {
        EXPECT_TRUE(nachher == vorher) << "nothing written";
        EXPECT_GT(RowOf(list, "AT65-100-W"), 0) << "the list keeps the variant";
        EXPECT_FALSE(desktop->Window()->isWindowModified()) << "nothing changed";
        return;
    }
    EXPECT_EQ(RowOf(list, "AT65-100-W"), -1) << "the list no longer shows the variant";
    if (f.commitFails) {
        EXPECT_TRUE(nachher == vorher) << "nothing written";
        EXPECT_FALSE(meldung.isEmpty()) << "the refusal is shown";
        EXPECT_TRUE(desktop->Window()->isWindowModified()) << "the page keeps its change";
        return;
    }
    // Written: the variant is gone with what it owns, and what the question named.
    std::set<std::string> wegKeys;
    std::map<QString, int> weg, verloren;
    for (const auto& [def, rows] : vorher)
        for (const auto& [key, values] : rows)
            if (!nachher.at(def).count(key)) {
                wegKeys.insert(key);
                if (key != variante) ++weg[What(*def)];
            }
    EXPECT_TRUE(wegKeys.count(variante)) << "the variant is gone";
    verloren = Verloren(vorher, nachher, wegKeys);
    // The rows written at once are named, what the variant owns too.
    EXPECT_EQ(Group(frage, L"ALU_LOESCHEN_MIT"), weg) << frage.toStdString();
    if (!f.referenced) {
        EXPECT_FALSE(weg.empty()) << "the demo's variant owns rows";
        EXPECT_TRUE(verloren.empty());
        return;
    }
    EXPECT_EQ(Group(frage, L"ALU_LOESCHEN_VERWENDUNGEN"), verloren) << frage.toStdString();
    EXPECT_EQ(verloren[What(T_Velmar_ProfZusatzprofil::StaticDef())], 1);
    EXPECT_EQ(verloren[What(T_Velmar_ProfZeiten::StaticDef())], 1);
    EXPECT_TRUE(frage.contains(QStringLiteral("UF-RF-FIB"))) << frage.toStdString();

    // UF-RF-FIB went with its list's one row; UF-RF-24 stays, its second list's search string
    // holds AT65-200 only again.
    const auto suchVorher = SearchStrings(vorher), suchNachher = SearchStrings(nachher);
    std::set<std::string> kombis;
    for (const auto& [key, s] : suchNachher) kombis.insert(s[0]);
    EXPECT_FALSE(kombis.count("UF-RF-FIB"));
    ASSERT_TRUE(kombis.count("UF-RF-24"));
    for (const auto& [key, s] : suchNachher)
        if (s[0] == "UF-RF-24") {
            EXPECT_NE(suchVorher.at(key)[2], s[2]) << "the fixture's row was in its search string";
            EXPECT_FALSE(QString::fromStdString(s[2]).contains(QStringLiteral("AT65-100"))) << s[2];
        }
    // No row names the variant any more.
    std::vector<T_DanglingReference> dangling;
    T_Error err;
    ASSERT_TRUE(ALU_FindDanglingReferences(ws, dangling, err));
    for (const T_DanglingReference& d : dangling) EXPECT_NE(std::to_string(d.target.GetValue()), variante) << d.table->table;
}

INSTANTIATE_TEST_SUITE_P(Faelle, DesktopVariantDelete,
                         ::testing::Values(T_Fall{"ReferencedYes", true, QMessageBox::Yes}, T_Fall{"ReferencedNo", true, QMessageBox::No},
                                           T_Fall{"ReferencedYesCommitFails", true, QMessageBox::Yes, true},
                                           T_Fall{"Unreferenced", false, QMessageBox::Yes}),
                         [](const ::testing::TestParamInfo<T_Fall>& i) { return std::string(i.param.name); });

/*
 * Asks for deletes through the desktop's own buttons and checks that the question counts one row
 * in the singular and two in the plural. Each T_Fall brings the SQL that sets its row count, the
 * way to the button and the heading its count must stand under. SetUp runs that SQL before the
 * program starts, then the test picks one of the two Ask methods, and both end in Ask, which
 * answers No and hands back the question's text. The test splits that text by heading and compares
 * lines with the wording What gives for the table.
 */
#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include <QPushButton>

// A delete question counts what goes with the record and what loses its reference to it: one
// row is named in the singular ("1 profile variant"), more in the plural ("2 profile variants"),
// in German as in English, whichever way the delete is asked.

namespace {

using namespace ALU_LoeschDump;
using Tab = T_Pac_View_ALU_HauptProfileBearbAllgemein;

enum class T_Weg { VariantOnTheProfile, ZoneInItsList };

// One expected count. The heading is a resource key and the table a definition, so both wordings
// are looked up at run time and the same case serves either language.
struct T_Fall {
    const char* name;
    T_Weg weg;
    int anzahl;  // rows of the table in the group
    const wchar_t* heading;
    const T_TableDef* table;
    // Leaves that many rows before the program starts.
    std::vector<std::string> sql;
};

// Parenthesised subqueries, so they can stand wherever a statement expects an ID.
const char* const kZone = "(SELECT ID FROM ALU_PROFILDAEMMZONE WHERE KURZBEZ = 'DZ-24')";
const char* const kWeiss = "(SELECT ID FROM ALU_PROFILVARIANTEN WHERE KURZBEZ = 'AT65-100-W')";

// Keeps the n values with the lowest IDs and deletes the variant's others. It only removes, so the
// variant must start with at least n.
std::vector<std::string> IxWerte(int n) {
    return {std::string("DELETE FROM ALU_PROFILVAR_IXWERT WHERE VARIANTE_ID = ") + kWeiss +
            " AND ID NOT IN (SELECT ID FROM ALU_PROFILVAR_IXWERT WHERE VARIANTE_ID = " + kWeiss + " ORDER BY ID LIMIT " +
            std::to_string(n) + ")"};
}
// The order matters: all references to the zone are cleared first, otherwise variants already
// using it would add to the n set afterwards.
std::vector<std::string> Zonen(int n) {
    return {std::string("UPDATE ALU_PROFILVARIANTEN SET DAEMMZONE_ID = NULL WHERE DAEMMZONE_ID = ") + kZone,
            std::string("UPDATE ALU_PROFILVARIANTEN SET DAEMMZONE_ID = ") + kZone +
                " WHERE ID IN (SELECT ID FROM ALU_PROFILVARIANTEN ORDER BY ID LIMIT " + std::to_string(n) + ")"};
}

std::vector<T_Fall> Faelle() {
    const T_TableDef* ix = &T_Velmar_ProfilvarianteIxWert::StaticDef();
    const T_TableDef* varianten = &T_Velmar_ProfilVarianten::StaticDef();
    return {
        {"VariantWithOneIxValue", T_Weg::VariantOnTheProfile, 1, L"ALU_LOESCHEN_MIT", ix, IxWerte(1)},
        {"VariantWithTwoIxValues", T_Weg::VariantOnTheProfile, 2, L"ALU_LOESCHEN_MIT", ix, IxWerte(2)},
        {"ZoneOfOneVariant", T_Weg::ZoneInItsList, 1, L"ALU_LOESCHEN_VERWENDUNGEN", varianten, Zonen(1)},
        {"ZoneOfTwoVariants", T_Weg::ZoneInItsList, 2, L"ALU_LOESCHEN_VERWENDUNGEN", varianten, Zonen(2)},
    };
}

// The lines of the question's group under its heading.
QStringList Lines(const QString& question, const wchar_t* heading) {
    const QString head = ToQt(TGetResource().GetText(heading));
    for (const QString& block : question.split("\n\n")) {
        QStringList lines = block.split('\n');
        // The heading must be the block's whole first line; it is dropped, so only the counted
        // lines return. No matching block gives an empty list.
        if (!lines.isEmpty() && lines.front() == head) return lines.mid(1);
    }
    return {};
}

struct T_Param {
    T_Fall fall;
    std::string language;
};
// GoogleTest finds this by its name and prints the case readably when a test fails.
void PrintTo(const T_Param& p, std::ostream* os) { *os << p.fall.name << " in " << p.language; }

}  // namespace

class DesktopDeleteCount : public DesktopProgram, public ::testing::WithParamInterface<T_Param> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenIn(GetParam().language));
        T_Error err;
        for (const std::string& sql : GetParam().fall.sql) ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
        StartWithAccess();
    }
    // The user asks to delete and answers no: the question's text.
    QString Ask(QPushButton* loeschen) {
        QString frage;
        // Set up before the click, because the question can open while the click is still being
        // handled.
        T_User nein({Press(QMessageBox::No, &frage)});
        // EXPECT rather than ASSERT, since ASSERT cannot return from a function with a result;
        // hence the separate null check below.
        EXPECT_TRUE(loeschen && loeschen->isVisible() && loeschen->isEnabled());
        if (!loeschen) return frage;
        QTest::mouseClick(loeschen, Qt::LeftButton);
        // Stops as soon as the question is answered, and gives up after 40 rounds.
        for (int i = 0; i < 40 && !nein.Done(); ++i) Settle();
        EXPECT_TRUE(nein.Done()) << "the delete asks";
        return frage;
    }
    // On the profile's general tab the user selects the white variant and presses Remove.
    QString AskForTheVariant() {
        OpenMainProfile(L"AT65-100");
        Tab* tab = FindView<Tab>([](Tab& v) { return v.GetVariantenListe() != nullptr; });
        EXPECT_NE(tab, nullptr);
        if (!tab) return {};
        auto* list = Peer<QTreeView>(tab->GetVariantenListe());
        const int row = RowOf(list, "AT65-100-W");
        EXPECT_GT(row, 0);
        ClickRow(list, row);
        return Ask(Peer<QPushButton>(tab->GetWidget(Tab::ID_BTN_LOESCHEN)));
    }
    // In the list of insulation zones the user selects DZ-24 and presses Delete.
    QString AskForTheZone() {
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        EXPECT_TRUE(baum && baum->GetView());
        if (!baum || !baum->GetView()) return {};
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(34, L"ALUMUSTER", L"AT-FENSTER", L"")));
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>()) {
            // A QTreeWidget is a QTreeView too, so findChildren also returns those; they are
            // passed over, as are hidden and docked views.
            if (qobject_cast<QTreeWidget*>(v) || !v->isVisible() || Docked(v)) continue;
            const int row = RowOf(v, "DZ-24");
            if (row < 0) continue;
            ClickRow(v, row);
            // The caption is compared without its '&' shortcut mark.
            for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
                if (b->isVisible() && !Docked(b) && QString(b->text()).remove('&') == ToQt(TGetResource().GetText(L"TST_BEFEHL_1201"))) return Ask(b);
        }
        ADD_FAILURE() << "no list with DZ-24 and its Delete";
        return {};
    }
};

TEST_P(DesktopDeleteCount, OneRowIsNamedInTheSingularMoreInThePlural) {
    const T_Fall& f = GetParam().fall;
    const QString frage = f.weg == T_Weg::VariantOnTheProfile ? AskForTheVariant() : AskForTheZone();
    ASSERT_FALSE(frage.isEmpty());
    const QString singular = What(*f.table, 1), plural = What(*f.table);
    // With equal wordings the check below could not tell singular from plural.
    ASSERT_NE(singular, plural) << "the table has a text of its own for one row";
    const QString want = QString::number(f.anzahl) + " " + (f.anzahl == 1 ? singular : plural);
    const QStringList lines = Lines(frage, f.heading);
    // The wanted text must fill the line or be followed by a colon. A bare prefix would let "1
    // profile variants" pass for "1 profile variant".
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l == want || l.startsWith(want + ":"); }))
        << "wanted \"" << want.toStdString() << "\" in:\n" << frage.toStdString();
    // No line of either group counts one in the plural.
    for (const wchar_t* heading : {L"ALU_LOESCHEN_MIT", L"ALU_LOESCHEN_VERWENDUNGEN"})
        for (const QString& l : Lines(frage, heading))
            for (const T_TableDef* def : AllTableDefs())
                EXPECT_FALSE(What(*def, 1) != What(*def) && (l == "1 " + What(*def) || l.startsWith("1 " + What(*def) + ":")))
                    << l.toStdString();
}

// Four cases in two languages give eight tests, with names such as ZoneOfOneVariant_de.
INSTANTIATE_TEST_SUITE_P(Faelle, DesktopDeleteCount, ::testing::ValuesIn([] {
                             std::vector<T_Param> out;
                             for (const char* language : {"en", "de"})
                                 for (const T_Fall& f : Faelle()) out.push_back({f, language});
                             return out;
                         }()),
                         [](const ::testing::TestParamInfo<T_Param>& i) { return std::string(i.param.fall.name) + "_" + i.param.language; });

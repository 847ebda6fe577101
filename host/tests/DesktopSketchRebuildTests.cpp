#include "host/tests/SketchDesktop.h"

// A profile's 3D sketch confirmed in the template editor as it came changes nothing the sketch
// does not carry: the assembly's members keep their own fields, keys and corner connections,
// the rebate codes and the picture the sketch leaves empty stay. A member the sketch adds is
// the only change.

namespace {

// BG-65's sketch, stored as another tool leaves it, confirmed as it came: no "*", leaving asks
// nothing, nothing is written, whatever the sketch does not carry.
TEST_F(DesktopSketchRebuild, AnAssemblySketchConfirmedAsItCameWritesNothing) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"4\" height=\"4\"/></svg>";
    struct Case {
        const char* what;
        const wchar_t *inn, *aus;  // the sketch's rebate codes
        bool picture;              // the assembly holds a picture the sketch lacks
    };
    const Case cases[] = {
        {"the members' own fields (insulation zone, connector code evaluated, identification)", L"FZ-20", L"FZ-24", false},
        {"rebate codes the sketch leaves empty", L"", L"", false},
        {"a picture the sketch lacks", L"FZ-20", L"FZ-24", true},
    };
    // The members hold fields of their own the sketch has no column for.
    ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_BAUGRUPPEN_PROFIL SET PROFILKENNUNG = 1, HP_KENNZ1 = 1 WHERE T3KENNUNG = 'RAHMEN'"));
    ASSERT_NO_FATAL_FAILURE(SetRebateCodes("BG-65", "FZ-20", "FZ-24"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StoreSketch("BG-65", 7, c.inn, c.aus));
        ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_PROFILEALLG SET T3PICTURE = ? WHERE KURZBEZ = 'BG-65'",
                                    {c.picture ? T_Value(X_Blob(svg.begin(), svg.end())) : T_Value()}));
        ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
        EXPECT_EQ(Column(9), (std::vector<QString>{"X", ""})) << "the insulation zone";
        const std::vector<std::string> before = Tables();
        ASSERT_NO_FATAL_FAILURE(EditSketch(AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage)));
        EXPECT_EQ(Column(9), (std::vector<QString>{"X", ""})) << "the insulation zone after the sketch";
        EXPECT_EQ(Column(8), (std::vector<QString>{"X", ""})) << "the connector code evaluated";
        EXPECT_EQ(Column(10)[0], Q(TGetResource().GetText(L"TST_PROFILKENNUNG_SCHALENPROFIL")));
        ExpectLeaving(false);
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
}

// The sketch with a member added: asked and stored; the members that stay keep their rows as
// they were (keys, fields, corner connections), the new one is the only new row.
TEST_F(DesktopSketchRebuild, AMemberTheSketchAddsIsTheOnlyChangeToTheMembers) {
    ASSERT_NO_FATAL_FAILURE(SetRebateCodes("BG-65", "FZ-20", "FZ-24"));
    ASSERT_NO_FATAL_FAILURE(StoreSketch("BG-65", 7, L"FZ-20", L"FZ-24"));
    ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
    const std::vector<std::string> before = Members(Tables());
    ASSERT_NO_FATAL_FAILURE(EditSketch(AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage), [](QDialog* dlg) {
        auto* table = dlg->findChild<QTableWidget*>();
        // Identification and profile typed into the first free row.
        for (auto [col, text] : {std::pair{1, QStringLiteral("DECKEL")}, std::pair{2, QStringLiteral("ZP-ABDECK")}}) {
            table->setFocus();
            table->setCurrentItem(table->item(2, col));
            QTest::keyClick(table, Qt::Key_F2);
            Settle();
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(cell, nullptr);
            QTest::keyClicks(cell, text);
            QTest::keyClick(cell, Qt::Key_Return);
            Settle();
        }
    }));
    EXPECT_EQ(Column(0), (std::vector<QString>{"AT65-100", "GL-24", "ZP-ABDECK"}));
    EXPECT_EQ(Column(9), (std::vector<QString>{"X", "", ""})) << "the insulation zone stays with its member";
    ExpectLeaving(true);
    const std::vector<std::string> after = Members(Tables());
    const std::string diff = DumpDiff(before, after);
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 1) << diff;
    EXPECT_TRUE(diff.starts_with("+ ALU_BAUGRUPPEN_PROFIL:") && diff.find("'DECKEL'") != std::string::npos) << diff;
    const auto rahmen = Rows("SELECT DAEMMZONE, VERBINDERKZ_AUSWERTEN, MASSGEB_VERBINDERKZ FROM ALU_BAUGRUPPEN_PROFIL WHERE T3KENNUNG = 'RAHMEN'");
    ASSERT_EQ(rahmen.size(), 1u);
    EXPECT_EQ(Int(rahmen[0][0]), 1);
    EXPECT_EQ(Int(rahmen[0][1]), 1);
    EXPECT_EQ(Int(rahmen[0][2]), 1);
}

// BG-65 as the catalogue has it, without a sketch: the sketch it starts from names its members,
// so confirming it stores the sketch and leaves the members and their corner connections.
TEST_F(DesktopSketchRebuild, AnAssemblyWithoutASketchKeepsItsMembersWhenOneIsMade) {
    ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
    const std::vector<QString> shown = Column(0);
    ASSERT_EQ(shown, (std::vector<QString>{"AT65-100", "GL-24"}));
    const std::vector<std::string> before = Members(Tables());
    ASSERT_NO_FATAL_FAILURE(EditSketch(AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage), [](QDialog* dlg) {
        auto* table = dlg->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->item(0, 2) ? table->item(0, 2)->text() : QString(), "AT65-100") << "the editor shows the members";
    }));
    EXPECT_EQ(Column(0), shown);
    // The sketch itself is new: that is asked and stored.
    ExpectLeaving(true);
    EXPECT_EQ(DumpDiff(before, Members(Tables())), "");
    EXPECT_EQ(Int(Rows("SELECT COUNT(*) FROM ALU_PROFILEALLG WHERE KURZBEZ = 'BG-65' AND LENGTH(T3TEC) > 0").at(0).at(0)), 1) << "the sketch is stored";
}

// The main profile's sketch without rebate codes, confirmed as it came, leaves the profile's.
TEST_F(DesktopSketchRebuild, AMainProfileSketchWithoutRebateCodesLeavesTheProfilesCodes) {
    ASSERT_NO_FATAL_FAILURE(SetRebateCodes("AT65-100", "FZ-20", "FZ-24"));
    ASSERT_NO_FATAL_FAILURE(StoreSketch("AT65-100", 2, L"", L""));
    ClickFolders();
    OpenMainProfile(L"AT65-100");
    const std::function<bool(Haupt&)> any;
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return ShownView<Haupt>(any) != nullptr; })) << "the general tab";
    const std::vector<std::string> before = Tables();
    ASSERT_NO_FATAL_FAILURE(EditSketch(ShownView<Haupt>(any)->GetWidget(Haupt::ID_3DVORLAGE)));
    ExpectLeaving(false);
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

}  // namespace

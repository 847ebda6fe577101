/*
 * Builds the demo catalogue in the workspace and checks it from two sides: through the running
 * module, by clicking tree nodes and opening list rows as a user would, and directly through
 * queries on the workspace. Each test creates the catalogue itself, and the tests that need the
 * tree, lists or editor call StartModule only afterwards. The expected short names and counts
 * belong to the demo data, so a change to that data has to be carried over here.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "host/HostApp.h"
#include "platform/business/profiles/Vorlage3D.h"

namespace {

class DemoCatalogue : public ProfileTest {};

TEST_F(DemoCatalogue, HasProfilesOfEveryKindThatOpenInTheEditor) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    StartModule();
    for (int art = 1; art <= 8; ++art) {
        SCOPED_TRACE(art);
        Click(Knoten(art), L"AT-FENSTER");
        // Kind 5 fills a list of its own; the other kinds share Liste.
        T_ListView* list = art == 5 ? ZusatzListe()->GetListe() : Liste()->GetListe();
        ASSERT_GT(list->GetRowCount(), 0);
        // Taken from the list before the row is opened, so the editor is compared with what the
        // user clicked.
        T_LStringW kurz = list->GetRow(0).GetColumnText(0);
        ASSERT_TRUE(list->DoubleClickRow(0));
        EXPECT_EQ(Profil().GetKurzbez(), kurz);
        EXPECT_EQ(Profil().GetProfilArt(), art);
        // Has to stop the test when there is no variant, because the next check goes through
        // GetBasis.
        ASSERT_GE(Profil().GetListeProfilVarianten().GetCount(), 1);
        EXPECT_EQ(Profil().GetListeProfilVarianten().GetBasis()->GetKurzBez(), kurz) << "the base variant first";
    }
}

// The white variant of the frame profile opens in the variant dialog with its delivery variant,
// insulation zone, Ix values and compound component.
TEST_F(DemoCatalogue, AVariantCarriesIxValuesAndACompoundComponent) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    StartModule();
    Click(Knoten(1), L"AT-FENSTER");
    ASSERT_TRUE(Liste()->GetListe()->DoubleClickRow(Liste()->GetListe()->FindRowByText(0, L"AT65-100")));
    T_ListView* varianten = Tab1()->GetVariantenListe();
    const int zeile = varianten->FindRowByText(0, L"AT65-100-W");
    // Row 0 would fail here too: the variant wanted is one listed after the base variant.
    ASSERT_GE(zeile, 1);
    // The answer is queued before the double click that opens the dialog. Its checks run while the
    // dialog is open, and returning false then cancels it.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        auto text = [&](int id) {
            auto* c = w.Find<T_ComboBox>(id);
            // A missing combo box or one without a selection (-1) gives an empty text, so the
            // comparison fails instead of indexing the entries with -1.
            return c && c->GetCurrent() >= 0 ? c->GetEntries()[c->GetCurrent()].text : T_LStringW();
        };
        EXPECT_EQ(text(28), L"LV-WERK");
        EXPECT_EQ(text(45), L"DZ-24");
        EXPECT_EQ(w.Find<T_ListView>(48)->GetRowCount(), 3);
        EXPECT_EQ(w.Find<T_ListView>(48)->GetRow(0).GetColumnText(0), L"1000");
        EXPECT_EQ(w.Find<T_ListView>(24)->GetRowCount(), 1);
        EXPECT_EQ(w.Find<T_ListView>(24)->GetRow(0).GetColumnText(0), L"VK-STEG");
        return false;
    });
    ASSERT_TRUE(varianten->DoubleClickRow(zeile));
    // Without this, a dialog that did not open would leave the checks inside the answer unrun and
    // the test green.
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(DemoCatalogue, ShipsATemplateForEveryKindTheCreationDialogsChooseFrom) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    for (int art : {2, 3, 4, 5, 6, 7, 10}) {
        SCOPED_TRACE(art);
        EXPECT_FALSE(T_ALU_Vorlagen3D::Liste(WorkSpace(), art, -1, err).empty());
    }
    // The main profiles' templates serve every colour code the dialog offers.
    for (int farbkz : {1, 2, 0}) EXPECT_FALSE(T_ALU_Vorlagen3D::Liste(WorkSpace(), 2, farbkz, err).empty());
}

TEST_F(DemoCatalogue, HasAnAssemblyWithMembersAndAdditionalProfiles) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    StartModule();
    // Each row gives the kind, the short name and the two counts expected: BG-65 has 2 members and
    // 1 additional profile, AT65-100 no members and 2 additional profiles.
    const struct { int art; const wchar_t* kurz; int glieder; int zusatzprofile; } faelle[] = {
        {4, L"BG-65", 2, 1},
        {1, L"AT65-100", 0, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        Click(Knoten(f.art), L"AT-FENSTER");
        int row = Liste()->GetListe()->FindRowByText(0, f.kurz);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(Liste()->GetListe()->DoubleClickRow(row));
        EXPECT_EQ(Profil().GetListeBaugruppen().Count(), f.glieder);
        T_ListItemList zeilen;
        Profil().GibListeZusatzprofile(zeilen, 0);
        EXPECT_EQ(static_cast<int>(zeilen.size()), f.zusatzprofile);
        // The members carry their corner connections; the main profile determines the connector code.
        if (f.glieder > 0) {
            EXPECT_EQ(Profil().GetListeBaugruppen().At(0)->GetEckVerb().size(), 2u);
            EXPECT_EQ(Profil().GetListeBaugruppen().At(0)->GetMassgebVerbinderkz(), 1);
        }
    }
}

// What a series, an outer-frame, sash or coupling system or a muntin variant permits, it permits
// once: the demo holds every permission pair in one row (as the activation of a seal or coupling
// system keeps it, updating the row it finds).
TEST_F(DemoCatalogue, PermitsEachThingOnceWhereItPermitsIt) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    const struct {
        const char* table;
        // Inserted unchanged into GROUP BY, so it may name more than two columns, as the
        // roller-shutter row does with three.
        const char* pair;  // the columns that name one permission
    } permissions[] = {
        {"ALU_SERZULPROF", "SERIE_ID, PROFIL_ID"},
        {"ALU_SERBLD_ZULPROF", "SERBLD_ID, PROFIL_ID"},
        {"ALU_SERBLD_ZULKOPP", "SERBLD_ID, SYSTEM_ID"},
        {"ALU_SERBLD_ZULFLGSYS", "VARIANTE_ID, FLGVARIANTE_ID"},
        {"ALU_SERBLD_ZULROLLADEN", "SERBLD_ID, ROLLHERSTELLER, ROLLADENSYSTEM"},
        {"ALU_SERFLG_ZULPROF", "SERFLG_ID, PROFIL_ID"},
        {"ALU_SERFLG_ZULSYSTEME", "SERFLG_ID, SYSTEM_ID"},
        {"ALU_SERFLG_ZULSPROSSENVAR", "SERFLG_ID, SPROSSENVAR_ID"},
        {"ALU_SERFLG_ZULVGLASVAR", "SERFLG_ID, VGLASVAR_ID"},
        {"ALU_SYSKOPP_ZULPROF", "SYSTEM_ID, PROFIL_ID"},
        {"ALU_SPROSSENVARZULPROF", "SPROSSENVAR_ID, PROFIL_ID"},
    };
    for (const auto& p : permissions) {
        SCOPED_TRACE(p.table);
        std::vector<T_Row> rows;
        // Keeps only the groups with more than one row. If rows 4 and 9 held the same pair, the
        // result would be one row with the text "4, 9", which the failure message prints. An empty
        // table yields nothing and passes.
        ASSERT_TRUE(WorkSpace().Query(std::string("SELECT group_concat(ID, ', ') FROM ") + p.table + " GROUP BY " + p.pair + " HAVING COUNT(*) > 1",
                                      {}, rows, err));
        for (const T_Row& r : rows) ADD_FAILURE() << "one permission in the rows " << std::get<T_LStringW>(r[0]).ToUtf8();
    }
}

}  // namespace

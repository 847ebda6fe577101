#include "module/profiles/tests/ProfileFixture.h"
#include "host/HostApp.h"

namespace {

class DemoCatalogue : public ProfileTest {};

TEST_F(DemoCatalogue, HasProfilesOfEveryKindThatOpenInTheEditor) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    StartModule();
    for (int art = 1; art <= 8; ++art) {
        SCOPED_TRACE(art);
        Click(Knoten(art), L"AT-FENSTER");
        T_ListView* list = art == 5 ? ZusatzListe()->GetListe() : Liste()->GetListe();
        ASSERT_GT(list->GetRowCount(), 0);
        T_LStringW kurz = list->GetRow(0).Text(0);
        ASSERT_TRUE(list->DoubleClickRow(0));
        EXPECT_EQ(Profil().GetKurzbez(), kurz);
        EXPECT_EQ(Profil().GetProfilArt(), art);
        EXPECT_EQ(Profil().GetListeProfilVarianten().GetCount(), 1);
    }
}

}  // namespace

/*
 * Starts the module on a small database and gives the tests their shared helpers. SetUp inserts
 * the records first, so that the main model can then activate them by short name, and keeps their
 * keys in maker and group for later inserts to refer to. The static helpers read or drive the
 * widgets of a window or list that is already open.
 */
#pragma once
#include "module/shell/tests/ModuleFixture.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/data/Records.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"

// The module started on a database with one manufacturer "ALUMUSTER" and its profile group "PG1",
// both active in the main model.
class ChooserTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        maker = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"ALUMUSTER"); r.SetBezeichnung(L"Alumuster GmbH"); });
        group = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG1"); });
        StartModule();
        MainModel().SetzeAktivenHersteller(L"ALUMUSTER");
        MainModel().SetzeAktiveProfilgruppe(L"PG1");
    }
    // A failed insert is a non-fatal expectation: the store's error text is reported, the test
    // goes on and still gets whatever key the object holds.
    template <class BO, class F> T_ID Insert(F fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err)) << ErrorText(err).ToUtf8();
        return bo.GetKid();
    }
    T_ID Profil(const T_LStringW& kurz, int art, bool aktiv = true, const T_LStringW& druck = {}) {
        return Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(group);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(L"Bez " + kurz);
            r.SetProfilArt(art);
            r.SetAktiv(aktiv ? 1 : 0);
            // An empty druck leaves the print text unset instead of storing a text object without
            // content.
            if (!druck.empty()) r.SetDruckText(Druck(druck));
        });
    }
    static std::vector<uint8_t> Druck(const T_LStringW& de, const T_LStringW& en = {}) {
        T_MultiLanguageRTFText t;
        t.SetText(L"de", de);
        if (!en.empty()) t.SetText(L"en", en);
        return t.ToBlob();
    }
    static std::vector<T_LStringW> Column(const T_ListView& list, int col) {
        std::vector<T_LStringW> out;
        for (int r = 0; r < list.GetRowCount(); ++r) out.push_back(list.GetRow(r).GetColumnText(col));
        return out;
    }
    static T_ListView& List(T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        EXPECT_NE(l, nullptr);
        return *l;
    }
    // Types a pattern into the search field and presses the search button.
    static void Search(T_DialogWindow& w, const T_LStringW& pattern) {
        // ASSERT_NE returns from Search only; the calling test carries on after the reported
        // failure.
        auto* field = w.Find<T_Edit>(T_Pac_View_ALU_ListenQuery::ID_SUCHMUSTER);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->Type(pattern));
        EXPECT_TRUE(w.Find<T_PushButton>(T_Pac_View_ALU_ListenQuery::ID_SUCHEN)->Click());
    }
    T_ID maker, group;
};

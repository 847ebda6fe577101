#include "module/profiles/tests/ProfileFixture.h"
#include "module/choosers/XListen.h"
#include "module/profiles/variants/Profilvariante.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/core/UserManager.h"
#include "platform/settings/Formats.h"
#include "platform/settings/UserSettings.h"

namespace {

using Strings = std::vector<T_LStringW>;
using V = T_Pac_View_ALU_Profilvariante;

// The variant dialog of the main profile HP-200, made two-coloured so that it shows the
// compound components, in a group with two delivery variants and two insulation zones.
class VariantDialog : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Catalogue();
        T_Error err;
        auto hp = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-200"], err);
        hp->Rec().SetFarbkennzeichen(1);
        ASSERT_TRUE(hp->Update(WorkSpace(), err));
        auto vk = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"VK-1"], err);
        vk->Rec().SetFarbkennzeichen(2);
        ASSERT_TRUE(vk->Update(WorkSpace(), err));
        vk0 = AddProfil(gr1, L"VK-0", 6, L"Isoliersteg neutral");
        for (const wchar_t* k : {L"LV-WERK", L"LV-KUNDE"}) {
            T_VelmarBO_Liefervarianten bo;
            bo.Rec().SetProfilgruppe(gr1);
            bo.Rec().SetKurzBezeichnung(k);
            ASSERT_TRUE(bo.Insert(WorkSpace(), err));
            liefer[k] = bo.GetKid();
        }
        for (const wchar_t* k : {L"DZ-1", L"DZ-2"}) {
            T_VelmarBO_ProfilDaemmzone bo;
            bo.Rec().SetProfilgruppe(gr1);
            bo.Rec().SetKurzbezeichnung(k);
            ASSERT_TRUE(bo.Insert(WorkSpace(), err));
            zone[k] = bo.GetKid();
        }
    }
    void Offen() {
        StartModule();
        Exklusiv();
        Oeffne(1, L"HP-200");
    }
    // The general tab's buttons: new (6), edit (8), duplicate (7).
    bool Knopf(int id) { return Tab1()->Get<T_PushButton>(id)->Click(); }
    T_ListView* Varianten() { return Tab1()->GetVariantenListe(); }

    static bool Tippe(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    static bool Waehle(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* c = w.Find<T_ComboBox>(id);
        if (!c) return false;
        for (size_t i = 0; i < c->GetEntries().size(); ++i)
            if (c->GetEntries()[i].text == text) return c->Choose(static_cast<int>(i));
        return false;
    }
    static T_ListView* Liste(T_DialogWindow& w, int id) { return w.Find<T_ListView>(id); }
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    // The Ix value dialog, answered with support distance and value (empty: left as shown).
    void IxDialog(const T_LStringW& sw, const T_LStringW& ix, bool ok = true) {
        Modal().AnswerDialog(L"ALU_IXWERTE_JE_LAENGE", [=](T_DialogWindow& w) {
            if (!sw.empty()) {
                EXPECT_TRUE(Tippe(w, 3, sw));
            }
            if (!ix.empty()) {
                EXPECT_TRUE(Tippe(w, 4, ix));
            }
            return ok;
        });
    }
    // The compound component dialog: the user picks the profile in the chooser and a position.
    void KomponentenDialog(const T_LStringW& profil, const T_LStringW& lage) {
        Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTE", [this, profil, lage](T_DialogWindow& w) {
            Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTEN", [profil](T_DialogWindow& c) {
                T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
                int row = list ? list->FindRowByText(0, profil) : -1;
                EXPECT_GE(row, 0);
                return row >= 0 && list->SelectRows({row});
            });
            EXPECT_TRUE(Klick(w, 5));
            if (!lage.empty()) {
                EXPECT_TRUE(Waehle(w, 7, lage));
            }
            return true;
        });
    }
    static Strings Spalte(T_ListView* l, int col) {
        Strings out;
        for (int r = 0; l && r < l->GetRowCount(); ++r) out.push_back(l->GetRow(r).GetColumnText(col));
        return out;
    }
    std::vector<std::pair<int, double>> GespeicherteIx(const T_ID& variante) {
        T_Error err;
        std::vector<std::pair<int, double>> out;
        for (auto& bo : T_VelmarBO_ProfilvarianteIxWert::Select(WorkSpace(), {{"Variante", variante}}, {{"Reihenfolge"}}, err))
            out.emplace_back(bo->GetRecord().GetStuetzweite(), bo->GetRecord().GetIxWert());
        return out;
    }
    std::vector<std::pair<T_ID, int>> GespeicherteKomponenten(const T_ID& variante) {
        T_Error err;
        std::vector<std::pair<T_ID, int>> out;
        for (auto& bo : T_VelmarBO_ProfilVarVbKomponente::Select(WorkSpace(), {{"Variante", variante}}, {{"Reihenfolge"}}, err))
            out.emplace_back(bo->GetRecord().GetKomponente(), bo->GetRecord().GetLage());
        return out;
    }
    T_Velmar_ProfilVarianten Gespeichert(const T_LStringW& kurz) {
        for (const auto& v : GespeicherteVarianten(ids[L"HP-200"]))
            if (v.GetKurzBez() == kurz) return v;
        ADD_FAILURE() << "no stored variant " << kurz.ToUtf8();
        return {};
    }

    T_ID vk0;
    std::map<T_LStringW, T_ID> liefer, zone;
};

// A new variant with its delivery variant, insulation zone, two Ix values entered out of order
// and a compound component; then the same variant edited, then duplicated: each round reaches the
// database, the copy with Ix values and components of its own.
TEST_F(VariantDialog, NewEditAndDuplicateRoundTrip) {
    Offen();
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [this](T_DialogWindow& w) {
        EXPECT_FALSE(w.FindById(V::ID_BILD)->IsVisible()) << "a new variant has no picture yet";
        EXPECT_TRUE(Tippe(w, V::ID_KURZBEZ, L"HP-200-W"));
        EXPECT_TRUE(Tippe(w, V::ID_BEZEICHNUNG, L"Blendrahmen weiß"));
        EXPECT_TRUE(Tippe(w, V::ID_BESTELLCODE, L"B-77"));
        EXPECT_TRUE(Waehle(w, V::ID_LIEFERVARIANTE, L"LV-KUNDE"));
        EXPECT_TRUE(Waehle(w, V::ID_DAEMMZONE, L"DZ-2"));
        IxDialog(L"2000", L"12,5");
        EXPECT_TRUE(Klick(w, 49));
        IxDialog(L"1000", L"20");
        EXPECT_TRUE(Klick(w, 49));
        EXPECT_EQ(Spalte(Liste(w, V::ID_IXWERTE), 0), (Strings{L"1000", L"2000"}));
        EXPECT_EQ(Liste(w, V::ID_IXWERTE)->GetSelection(), std::vector<int>{0}) << "the new value is selected where it sorted";
        KomponentenDialog(L"VK-1", L"");
        EXPECT_TRUE(Klick(w, 19));
        EXPECT_EQ(Spalte(Liste(w, V::ID_KOMPONENTEN), 0), Strings{L"VK-1"});
        return true;
    });
    ASSERT_TRUE(Knopf(6));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Velmar_ProfilVarianten neu = Gespeichert(L"HP-200-W");
    EXPECT_EQ(neu.GetBezeichnung(), L"Blendrahmen weiß");
    EXPECT_EQ(neu.GetBestellcode(), L"B-77");
    EXPECT_EQ(neu.GetLiefervariante(), liefer[L"LV-KUNDE"]);
    EXPECT_EQ(neu.GetDaemmzone(), zone[L"DZ-2"]);
    EXPECT_EQ(GespeicherteIx(neu.GetID()), (std::vector<std::pair<int, double>>{{1000, 20.0}, {2000, 12.5}}));
    EXPECT_EQ(GespeicherteKomponenten(neu.GetID()), (std::vector<std::pair<T_ID, int>>{{ids[L"VK-1"], 0}}));

    // Edit: the fields show what was stored; the short name stays.
    const int zeile = Varianten()->FindRowByText(0, L"HP-200-W");
    ASSERT_GE(zeile, 1);
    ASSERT_TRUE(Varianten()->SelectRows({zeile}));
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(V::ID_KURZBEZ)->IsReadOnly());
        EXPECT_EQ(w.Find<T_Edit>(V::ID_BESTELLCODE)->GetText(), L"B-77");
        EXPECT_EQ(w.Find<T_ComboBox>(V::ID_DAEMMZONE)->GetEntries()[w.Find<T_ComboBox>(V::ID_DAEMMZONE)->GetCurrent()].text, L"DZ-2");
        EXPECT_TRUE(Waehle(w, V::ID_LIEFERVARIANTE, L"LV-WERK"));
        return Tippe(w, V::ID_BESTELLCODE, L"B-78");
    });
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-200-W").GetBestellcode(), L"B-78");
    EXPECT_EQ(Gespeichert(L"HP-200-W").GetLiefervariante(), liefer[L"LV-WERK"]);

    // Duplicate: an empty short name to fill in; the copy carries Ix values and components.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(V::ID_KURZBEZ)->GetText(), L"");
        EXPECT_FALSE(w.Find<T_Edit>(V::ID_KURZBEZ)->IsReadOnly());
        EXPECT_EQ(Spalte(w.Find<T_ListView>(V::ID_IXWERTE), 0), (Strings{L"1000", L"2000"}));
        return Tippe(w, V::ID_KURZBEZ, L"HP-200-S");
    });
    ASSERT_TRUE(Varianten()->SelectRows({zeile}));
    ASSERT_TRUE(Knopf(7));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Velmar_ProfilVarianten kopie = Gespeichert(L"HP-200-S");
    EXPECT_NE(kopie.GetID(), neu.GetID());
    EXPECT_EQ(GespeicherteIx(kopie.GetID()), GespeicherteIx(neu.GetID()));
    EXPECT_EQ(GespeicherteKomponenten(kopie.GetID()), GespeicherteKomponenten(neu.GetID()));
    EXPECT_EQ(GespeicherteIx(neu.GetID()).size(), 2u) << "the source keeps its own";
}

// A new variant's short name: blank, another profile's (any case), or another variant's of the
// profile is refused with the message that says why; nothing is stored.
TEST_F(VariantDialog, BlankOrTakenShortNameIsRefused) {
    AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-A");
    Offen();
    const struct {
        const wchar_t* kurz;
        const wchar_t* meldung;
    } faelle[] = {{L"   ", L"TST_MSG_Kurzbez_Fehlt"}, {L"hp-100", L"TST_MSG_vorhanden"}, {L"Hp-200-a", L"TST_MSG_vorhanden"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(T_LStringW(f.kurz).ToUtf8());
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow& w) { return Tippe(w, V::ID_KURZBEZ, f.kurz); });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Knopf(6));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(GespeicherteVarianten(ids[L"HP-200"]).size(), 2u);
        EXPECT_EQ(Varianten()->GetRowCount(), 2) << "the cancelled new variant is gone from the list";
    }
}

// Cancel after Ix and component edits: the variant in the model is as the dialog found it, the
// database too, and the profile's sketch is unchanged.
TEST_F(VariantDialog, CancelAfterIxAndComponentEditsRestoresTheVariant) {
    Offen();
    // A variant with one Ix value and one component, stored through the dialog.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [this](T_DialogWindow& w) {
        EXPECT_TRUE(Tippe(w, V::ID_KURZBEZ, L"HP-200-B"));
        IxDialog(L"1500", L"8");
        EXPECT_TRUE(Klick(w, 49));
        KomponentenDialog(L"VK-1", L"");
        EXPECT_TRUE(Klick(w, 19));
        return true;
    });
    ASSERT_TRUE(Knopf(6));
    ASSERT_TRUE(Modal().AllAnswered());
    const X_Blob skizze = Profil().GetT3TecBlob();
    const T_ID id = Gespeichert(L"HP-200-B").GetID();
    const int zeile = Varianten()->FindRowByText(0, L"HP-200-B");
    const auto vorher = *Profil().GetListeProfilVarianten().GetAt(zeile);

    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [this](T_DialogWindow& w) {
        IxDialog(L"3000", L"4");
        EXPECT_TRUE(Klick(w, 49));
        EXPECT_TRUE(Liste(w, V::ID_IXWERTE)->SelectRows({0}));
        IxDialog(L"", L"9");
        EXPECT_TRUE(Klick(w, 50));
        EXPECT_TRUE(Liste(w, V::ID_KOMPONENTEN)->SelectRows({0}));
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        EXPECT_TRUE(Klick(w, 21));
        EXPECT_EQ(Liste(w, V::ID_KOMPONENTEN)->GetRowCount(), 0);
        EXPECT_TRUE(Tippe(w, V::ID_BEZEICHNUNG, L"verworfen"));
        return false;
    });
    ASSERT_TRUE(Varianten()->SelectRows({zeile}));
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_Velmar_ProfilVariante& danach = *Profil().GetListeProfilVarianten().GetAt(zeile);
    EXPECT_TRUE(danach == vorher);
    EXPECT_EQ(danach.GetIxWerte(), vorher.GetIxWerte());
    EXPECT_EQ(danach.GetVbKomponenten(), vorher.GetVbKomponenten());
    EXPECT_EQ(Profil().GetT3TecBlob(), skizze);
    EXPECT_EQ(GespeicherteIx(id), (std::vector<std::pair<int, double>>{{1500, 8.0}}));
    EXPECT_EQ(GespeicherteKomponenten(id).size(), 1u);
}

// The Ix value dialog on a variant with the values 1000 and 2000, as a table: what the user
// types, the message that refuses it (naming the distance), the list after the dialog and the
// selected row.
TEST_F(VariantDialog, IxValueDialogKeepsTheListSortedAndRefusesZeroAndRepeatedDistances) {
    struct Fall {
        const char* name;
        int zeile;  // -1 new, else the row edited
        const wchar_t *sw, *ix;
        const wchar_t* meldung;  // refused with (then cancelled), or null
        bool ok;
        Strings abstaende, werte;
        int gewaehlt;  // a refused or cancelled dialog leaves the selection as it was
    };
    const Fall faelle[] = {
        {"new at distance 0", -1, L"", L"5", L"ALU_MSG_STUETZWEITENRASTER_NULL", false, {L"1000", L"2000"}, {L"20,000", L"12,500"}, 0},
        {"new at a distance there already", -1, L"2000", L"5", L"ALU_MSG_STUETZWEITENRASTER_VORHANDEN", false,
         {L"1000", L"2000"}, {L"20,000", L"12,500"}, 0},
        {"new between", -1, L"1500", L"16", nullptr, true, {L"1000", L"1500", L"2000"}, {L"20,000", L"16,000", L"12,500"}, 1},
        {"value change keeps its place", 0, L"", L"21", nullptr, true, {L"1000", L"2000"}, {L"21,000", L"12,500"}, 0},
        {"distance change sorts it anew", 0, L"3000", L"", nullptr, true, {L"2000", L"3000"}, {L"12,500", L"20,000"}, 1},
        {"distance of another value", 0, L"2000", L"", L"ALU_MSG_STUETZWEITENRASTER_VORHANDEN", false,
         {L"1000", L"2000"}, {L"20,000", L"12,500"}, 0},
        {"cancelled", 1, L"2500", L"1", nullptr, false, {L"1000", L"2000"}, {L"20,000", L"12,500"}, 1},
    };
    Offen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow& w) {
            T_ListView* ix = Liste(w, V::ID_IXWERTE);
            for (auto [sw, wert] : {std::pair{L"2000", L"12,5"}, std::pair{L"1000", L"20"}}) {
                IxDialog(sw, wert);
                EXPECT_TRUE(Klick(w, 49));
            }
            if (f.zeile >= 0) {
                EXPECT_TRUE(ix->SelectRows({f.zeile}));
            }
            IxDialog(f.sw, f.ix, f.ok || f.meldung);
            if (f.meldung) {
                Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
                IxDialog(L"", L"", false);
            }
            // A change by its button, or by a double click on the row (the distance change).
            if (f.zeile == 0 && T_LStringW(f.sw) == L"3000") {
                EXPECT_TRUE(ix->DoubleClickRow(0));
            } else {
                EXPECT_TRUE(Klick(w, f.zeile >= 0 ? 50 : 49));
            }
            EXPECT_TRUE(Modal().AllAnswered());
            if (f.meldung && T_LStringW(f.meldung) == L"ALU_MSG_STUETZWEITENRASTER_VORHANDEN" && !Modal().Messages().empty()) {
                EXPECT_NE(Modal().Messages().back().text.find(L"2000"), T_LStringW::npos) << "the message names the distance";
            }
            EXPECT_EQ(Spalte(ix, 0), f.abstaende);
            EXPECT_EQ(Spalte(ix, 1), f.werte);
            EXPECT_EQ(ix->GetSelection(), f.gewaehlt >= 0 ? std::vector<int>{f.gewaehlt} : std::vector<int>{});
            return false;
        });
        ASSERT_TRUE(Knopf(6));
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// Compound components: the positions offered follow the picked profile's colour code; move,
// duplicate and delete act on the list and select as the user expects; without the edit access
// every list command is off.
TEST_F(VariantDialog, ComponentPositionsMovesAndCommandsFollowColourCodeAndAccess) {
    Offen();
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [this](T_DialogWindow& w) {
        T_ListView* vk = Liste(w, V::ID_KOMPONENTEN);
        EXPECT_TRUE(Tippe(w, V::ID_KURZBEZ, L"HP-200-V"));
        // Colour code 2 offers positions 0 and 1, colour code 0 only position 2.
        Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTE", [](T_DialogWindow& d) {
            EXPECT_EQ(d.Find<T_ComboBox>(7)->GetEntries().size(), 0u) << "no positions before a profile is picked";
            return true;
        });
        Modal().AnswerMessage(L"TST_MSG_ZusatzprofilZuordnen", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTE", [this](T_DialogWindow& d) {
            Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTEN", [](T_DialogWindow& c) {
                T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
                return list->SelectRows({list->FindRowByText(0, L"VK-1")});
            });
            EXPECT_TRUE(Klick(d, 5));
            const auto& e = d.Find<T_ComboBox>(7)->GetEntries();
            EXPECT_EQ(e.size(), 2u);
            EXPECT_EQ(d.Find<T_ComboBox>(7)->GetCurrent(), 0);
            return Waehle(d, 7, e.at(1).text);
        });
        EXPECT_TRUE(Klick(w, 19));
        KomponentenDialog(L"VK-0", L"");
        EXPECT_TRUE(Klick(w, 19));
        EXPECT_EQ(Spalte(vk, 0), (Strings{L"VK-1", L"VK-0"}));
        EXPECT_EQ(Spalte(vk, 2), (Strings{T_TSTFormatFactory::GibTextfuerZuordnung(1), T_TSTFormatFactory::GibTextfuerZuordnung(2)}));
        EXPECT_EQ(vk->GetSelection(), std::vector<int>{1});

        // The last row: down is off, up moves it first.
        EXPECT_FALSE(Enabled(1204));
        EXPECT_TRUE(Enabled(1203));
        EXPECT_TRUE(Klick(w, 38));
        EXPECT_EQ(Spalte(vk, 0), (Strings{L"VK-0", L"VK-1"}));
        EXPECT_EQ(vk->GetSelection(), std::vector<int>{0});
        EXPECT_FALSE(Enabled(1203));
        EXPECT_TRUE(Klick(w, 37));  // duplicate VK-0 to the end
        EXPECT_EQ(Spalte(vk, 0), (Strings{L"VK-0", L"VK-1", L"VK-0"}));
        EXPECT_EQ(vk->GetSelection(), std::vector<int>{2});
        // Delete the last two: the row before them is selected.
        EXPECT_TRUE(vk->SelectRows({1, 2}));
        EXPECT_FALSE(Enabled(1202));
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        EXPECT_TRUE(Klick(w, 21));
        EXPECT_EQ(Spalte(vk, 0), Strings{L"VK-0"});
        EXPECT_EQ(vk->GetSelection(), std::vector<int>{0});
        return true;
    });
    ASSERT_TRUE(Knopf(6));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(GespeicherteKomponenten(Gespeichert(L"HP-200-V").GetID()), (std::vector<std::pair<T_ID, int>>{{vk0, 2}}));

    // Without the access the dialog opens to show, and no list command is on.
    TGetProfUserManager().SetExclusiveAccess(false);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [this](T_DialogWindow& w) {
        EXPECT_TRUE(Liste(w, V::ID_KOMPONENTEN)->SelectRows({0}));
        EXPECT_TRUE(Liste(w, V::ID_IXWERTE)->GetRowCount() == 0);
        for (int c : {1200, 1201, 1202, 1203, 1204, 1288, 1363, 1210, 1364}) EXPECT_FALSE(Enabled(c)) << c;
        Klick(w, 21);  // delete: not carried out (no question, the row stays)
        EXPECT_EQ(Liste(w, V::ID_KOMPONENTEN)->GetRowCount(), 1);
        EXPECT_TRUE(w.Find<T_Edit>(V::ID_BEZEICHNUNG)->IsReadOnly());
        return false;
    });
    ASSERT_TRUE(Varianten()->SelectRows({Varianten()->FindRowByText(0, L"HP-200-V")}));
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
}

// A variant with five conditions (more than the dialog's four rows): the fifth is kept with its
// operator and value when the variant is edited and confirmed.
TEST_F(VariantDialog, AFifthConditionIsKept) {
    const T_ID v = AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-F");
    T_Error err;
    for (int i = 0; i < 5; ++i) {
        T_VelmarBO_ProfilVarBedingung b;
        b.Rec().SetVariante(v);
        b.Rec().SetReihenfolge(i);
        b.Rec().SetAttributKey(T_LStringW::Number(static_cast<long long>(900 + i)));
        b.Rec().SetOperator(i % 3);
        b.Rec().SetSystemWert(L"WERT" + T_LStringW::Number(static_cast<long long>(i)));
        ASSERT_TRUE(b.Insert(WorkSpace(), err));
    }
    Offen();
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) {
        for (int id : {7, 8, 9, 25}) EXPECT_TRUE(w.FindById(id)->IsVisible());
        EXPECT_TRUE(w.Find<T_ComboBox>(16)->Choose(4));
        return Tippe(w, V::ID_BEZEICHNUNG, L"fünf Bedingungen");
    });
    ASSERT_TRUE(Varianten()->SelectRows({1}));
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    auto rows = T_VelmarBO_ProfilVarBedingung::Select(WorkSpace(), {{"Variante", v}}, {{"Reihenfolge"}}, err);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->GetRecord().GetOperator(), 4);
    EXPECT_EQ(rows[4]->GetRecord().GetSystemWert(), L"WERT4");
    EXPECT_EQ(rows[4]->GetRecord().GetOperator(), 1);
    EXPECT_EQ(rows[4]->GetRecord().GetAttributKey(), L"904");
}

// The model is read again while each dialog is open (another page saved the profile): the open
// dialogs keep their copy, and confirming stores what the user entered, cancelling nothing.
TEST_F(VariantDialog, AReloadUnderEachOpenDialogLosesNothing) {
    const T_ID b = AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-R");
    Offen();
    auto neuLaden = [this] { ASSERT_TRUE(Profil().ReloadData()); };
    for (bool bestaetigen : {true, false}) {
        SCOPED_TRACE(bestaetigen);
        // Edit: a reload under the variant dialog, one under the Ix dialog, one under the
        // component dialog.
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow& w) {
            neuLaden();
            Modal().AnswerDialog(L"ALU_IXWERTE_JE_LAENGE", [&](T_DialogWindow& d) {
                neuLaden();
                return Tippe(d, 3, bestaetigen ? L"1200" : L"1300") && Tippe(d, 4, L"7");
            });
            EXPECT_TRUE(Klick(w, 49));
            Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTE", [&](T_DialogWindow& d) {
                neuLaden();
                Modal().AnswerDialog(L"ALU_VERBUNDKOMPONENTEN", [](T_DialogWindow& c) {
                    T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
                    return list->SelectRows({list->FindRowByText(0, L"VK-1")});
                });
                return Klick(d, 5);
            });
            EXPECT_TRUE(Klick(w, 19));
            neuLaden();
            EXPECT_EQ(Spalte(Liste(w, V::ID_IXWERTE), 0).size(), bestaetigen ? 1u : 2u);
            EXPECT_TRUE(Tippe(w, V::ID_BEZEICHNUNG, bestaetigen ? L"nach dem Lesen" : L"verworfen"));
            return bestaetigen;
        });
        ASSERT_TRUE(Varianten()->SelectRows({1}));
        ASSERT_TRUE(Knopf(8));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Gespeichert(L"HP-200-R").GetBezeichnung(), L"nach dem Lesen");
        EXPECT_EQ(GespeicherteIx(b), (std::vector<std::pair<int, double>>{{1200, 7.0}}));
        EXPECT_EQ(GespeicherteKomponenten(b).size(), 1u);
    }

    // New: the prepared variant is not stored, so the reload drops it; confirming stores it.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow& w) {
        neuLaden();
        return Tippe(w, V::ID_KURZBEZ, L"HP-200-N");
    });
    ASSERT_TRUE(Knopf(6));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-200-N").GetVariantenNummer(), 2);
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"HP-200-R", L"HP-200-N"}));

    // Deleted elsewhere under the open dialog: confirming says so and stays; cancel closes.
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow&) {
        T_Error err;
        EXPECT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
            return ALU_DeleteWithOwned(ws, T_Velmar_ProfilVarianten::StaticDef(), b, e);
        }));
        neuLaden();
        return true;
    });
    Modal().AnswerMessage(L"ALU_MSG_VARIANTE_NICHT_MEHR_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Varianten()->SelectRows({1}));
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(GespeicherteVarianten(ids[L"HP-200"]).size(), 2u);
}

// A condition row: the label names the attribute, the value button opens the chooser of the
// attribute's values; the chosen value and operator are stored with the variant, a cancelled
// chooser changes nothing.
TEST_F(VariantDialog, AConditionValueIsChosenFromTheAttributesValues) {
    T_Error err;
    T_VelmarBO_BedingungAttribut attr;
    attr.Rec().SetProfilgruppe(gr1);
    attr.Rec().SetAttribut(L"Farbe");
    ASSERT_TRUE(attr.Insert(WorkSpace(), err));
    int n = 0;
    for (auto [wert, key] : {std::pair{L"weiß", L"RAL9016"}, std::pair{L"anthrazit", L"RAL7016"}}) {
        T_VelmarBO_SystemVorPalOb sys;
        sys.Rec().SetArt(L"WERTEDEFINITION");
        sys.Rec().SetKurzBez(key);
        sys.Rec().SetBasisKey(key);
        ASSERT_TRUE(sys.Insert(WorkSpace(), err));
        T_VelmarBO_BedingungWert w;
        w.Rec().SetAttribut(attr.GetKid());
        w.Rec().SetWert(wert);
        w.Rec().SetBasisKey(key);
        w.Rec().SetReihenfolge(n++);
        ASSERT_TRUE(w.Insert(WorkSpace(), err));
    }
    const T_ID v = AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-C");
    T_VelmarBO_ProfilVarBedingung b;
    b.Rec().SetVariante(v);
    b.Rec().SetAttributKey(T_LStringW::Number(static_cast<long long>(attr.GetKid().GetValue())));
    b.Rec().SetSystemWert(L"RAL9016");
    ASSERT_TRUE(b.Insert(WorkSpace(), err));
    Offen();
    auto chooser = [this](const wchar_t* kurz) {
        Modal().AnswerDialog(L"PRFI_BEDINGUNGSDATEN", [kurz](T_DialogWindow& c) {
            T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            EXPECT_EQ(list->GetRowCount(), 2) << "the attribute's values, no empty row";
            if (!kurz) return false;
            return list->SelectRows({list->FindRowByText(0, kurz)});
        });
    };
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.FindById(7)->GetText(), L"Farbe");
        EXPECT_EQ(w.FindById(40)->GetText(), L"RAL9016");
        EXPECT_FALSE(w.FindById(8)->IsVisible()) << "one condition, one row";
        chooser(nullptr);
        EXPECT_TRUE(Klick(w, 40));
        EXPECT_EQ(w.FindById(40)->GetText(), L"RAL9016") << "a cancelled chooser changes nothing";
        chooser(L"RAL7016");
        EXPECT_TRUE(Klick(w, 40));
        EXPECT_EQ(w.FindById(40)->GetText(), L"RAL7016");
        return w.Find<T_ComboBox>(16)->Choose(1);
    });
    ASSERT_TRUE(Varianten()->SelectRows({Varianten()->FindRowByText(0, L"HP-200-C")}));
    ASSERT_TRUE(Knopf(8));
    EXPECT_TRUE(Modal().AllAnswered());
    auto rows = T_VelmarBO_ProfilVarBedingung::Select(WorkSpace(), {{"Variante", v}}, {}, err);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetRecord().GetSystemWert(), L"RAL7016");
    EXPECT_EQ(rows[0]->GetRecord().GetOperator(), 1);
}

}  // namespace

namespace {
class VariantSketch : public VariantDialog {
protected:
    void TearDown() override {
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook(nullptr);
        VariantDialog::TearDown();
    }
};
}  // namespace

// A new variant of a profile with a sketch runs the sketch editor on confirming; the picture it
// gives back is the new variant's.
TEST_F(VariantSketch, ANewVariantKeepsThePictureTheSketchEditorGives) {
    T_Error err;
    auto hp = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-200"], err);
    ASSERT_NE(hp, nullptr);
    X_Blob skizze = T_ALU_Vorlage3D::Leer(2, L"HP-200");
    hp->Rec().SetT3TecBlob(skizze);
    ASSERT_TRUE(hp->Update(WorkSpace(), err));
    const X_Blob bild = {'<', 's', 'v', 'g', '/', '>'};
    int aufrufe = 0;
    T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook([&](int, const X_Blob&, bool, ProfilImport3D* p) {
        ++aufrufe;
        p->bild = bild;
        return true;
    });
    Offen();
    Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [](T_DialogWindow& w) { return Tippe(w, V::ID_KURZBEZ, L"HP-200-B"); });
    ASSERT_TRUE(Knopf(6));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(Gespeichert(L"HP-200-B").GetBild(), bild);
}

namespace {
// A new or duplicated variant given up after the profile was read again under its dialog (another
// page saved it): the reload dropped the prepared row, so nothing else is taken out, and a save
// afterwards deletes no stored variant.
TEST_F(VariantDialog, AVariantGivenUpAfterAReloadTakesNoStoredVariantWithIt) {
    AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-R");
    Offen();
    const struct {
        const wchar_t* label;
        int knopf;  // new (6), duplicate (7)
    } faelle[] = {{L"neu", 6}, {L"dupliziert", 7}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(T_LStringW(f.label).ToUtf8());
        ASSERT_TRUE(Varianten()->SelectRows({Varianten()->FindRowByText(0, L"HP-200-R")}));
        Modal().AnswerDialog(L"ALU_PROFILVARIANTE", [this](T_DialogWindow&) {
            EXPECT_TRUE(Profil().ReloadData());
            return false;
        });
        ASSERT_TRUE(Knopf(f.knopf));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Profil().GetListeProfilVarianten().GetCount(), 2);
        EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"HP-200", L"HP-200-R"}));
        ASSERT_TRUE(Tab1()->Get<T_Edit>(5)->Type(f.label));
        EXPECT_TRUE(Speichern());
        EXPECT_EQ(GespeicherteVarianten(ids[L"HP-200"]).size(), 2u);
    }
}
}  // namespace

#include "module/finishes/SystemEintraege.h"
#include "module/finishes/tests/FinishFixture.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"

namespace {

using Strings = std::vector<T_LStringW>;

class SystemCatalogues : public FinishTest {
protected:
    // The list dialog of the main command, driven by act.
    void Liste(int command, const wchar_t* key, std::function<void(T_DialogWindow&)> act) {
        Modal().AnswerDialog(key, [act](T_DialogWindow& w) {
            act(w);
            return false;
        });
        // The main controller runs the list and leaves the command reported as unhandled.
        Run(command);
        EXPECT_TRUE(Modal().AllAnswered());
    }
    static T_ListView* Zeilen(T_DialogWindow& w) { return w.Find<T_ListView>(4); }
    // The user takes the exclusive access as the menu gives it.
    void Zugriff() {
        ASSERT_TRUE(Run(1214));
        ASSERT_TRUE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
    }
};

// A colour made, read back and changed through its dialog, every field with it.
TEST_F(SystemCatalogues, AColourRoundTripsThroughItsDialog) {
    Start();
    Zugriff();
    Liste(1781, L"ALU_SYSTEMFARBEN", [this](T_DialogWindow& w) {
        EXPECT_EQ(Spalte(Zeilen(w)), (Strings{L"SF-ROT", L"SF-SILBER"}));
        // A taken short name is refused and the dialog stays open with what was typed.
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE", [](T_DialogWindow& d) {
            EXPECT_TRUE(d.Find<T_CheckBox>(9)->IsChecked()) << "a new colour starts active";
            return d.Find<T_Edit>(3)->Type(L"SF-ROT") && d.Find<T_Edit>(5)->Type(L"Moosgrün") && d.Find<T_Edit>(7)->Type(L"MG-1") &&
                   d.Find<T_Edit>(11)->Type(L"6005") && d.Find<T_Edit>(14)->Type(L"40") && d.Find<T_Edit>(16)->Type(L"80") &&
                   d.Find<T_Edit>(18)->Type(L"60");
        });
        Modal().AnswerMessage(L"ALU_MSG_SYSTEMEINTRAG_VORHANDEN", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE", [](T_DialogWindow& d) {
            EXPECT_EQ(d.Find<T_Edit>(5)->GetText(), L"Moosgrün");
            return d.Find<T_Edit>(3)->Type(L"SF-MOOS");
        });
        EXPECT_TRUE(w.Find<T_PushButton>(3)->Click());
        EXPECT_EQ(Spalte(Zeilen(w)), (Strings{L"SF-MOOS", L"SF-ROT", L"SF-SILBER"}));
        EXPECT_EQ(Zeilen(w)->GetSelection(), (std::vector<int>{0})) << "the new row is selected";
        // Edited: every field shows what was stored; the colour dialog sets the three values.
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE", [this](T_DialogWindow& d) {
            EXPECT_EQ(d.Find<T_Edit>(5)->GetText(), L"Moosgrün");
            EXPECT_EQ(d.Find<T_Edit>(7)->GetText(), L"MG-1");
            EXPECT_EQ(d.Find<T_Edit>(11)->GetText(), L"6005");
            EXPECT_EQ(d.Find<T_Edit>(16)->GetText(), L"80");
            EXPECT_EQ(d.Find<T_PictureViewer>(23)->GetDrawOptions().backgroundColor, 0x28503C) << "the stored colour in the swatch";
            Modal().AnswerColor(0x102030, true);
            EXPECT_TRUE(d.Find<T_PushButton>(13)->Click());
            EXPECT_EQ(d.Find<T_Edit>(14)->GetText(), L"16");
            EXPECT_EQ(d.Find<T_PictureViewer>(23)->GetDrawOptions().backgroundColor, 0x102030);
            return d.Find<T_CheckBox>(9)->Check(false);
        });
        EXPECT_TRUE(Zeilen(w)->DoubleClickRow(0));
    });
    auto f = Gespeichert<T_Velmar_SystemFarbe>({{"KurzBez", T_LStringW(L"SF-MOOS")}});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].GetLangBez(), L"Moosgrün");
    EXPECT_EQ(f[0].GetBasisKey(), L"MG-1");
    EXPECT_EQ(f[0].GetRalFarbe(), L"6005");
    EXPECT_EQ(f[0].GetFarbeRot(), 16);
    EXPECT_EQ(f[0].GetFarbeGruen(), 32);
    EXPECT_EQ(f[0].GetFarbeBlau(), 48);
    EXPECT_EQ(f[0].GetAktiv(), 0);
}

// Each of the five kinds lists and writes only its own entries.
TEST_F(SystemCatalogues, EveryKindOfEntryRoundTripsInItsOwnList) {
    Start();
    Zugriff();
    TGetSettings().SetBool(L"VELMAR", L"editsystementries", true);
    const std::vector<std::pair<int, const wchar_t*>> arten{
        {1778, L"VORBEHANDLUNG"}, {1779, L"PALETTE"}, {1780, L"OBERFLAECHE"}, {1887, L"WERTEDEFINITION"}, {1894, L"BEARBKENNUNG"}};
    for (const auto& [command, art] : arten) {
        SCOPED_TRACE(T_LStringW(art).ToUtf8());
        const T_LStringW kurz = T_LStringW(L"NEU-") + art;
        // The edit dialog goes by its list's kind.
        const T_LStringW dialog = T_LStringW(L"ALU_SYSTEM_") + art;
        Liste(command, L"TST_LEER", [this, kurz, dialog](T_DialogWindow& w) {
            const size_t vorher = static_cast<size_t>(Zeilen(w)->GetRowCount());
            Modal().AnswerDialog(dialog, [kurz](T_DialogWindow& d) {
                return d.Find<T_Edit>(3)->Type(kurz) && d.Find<T_Edit>(5)->Type(L"Lang") && d.Find<T_Edit>(7)->Type(L"K") &&
                       d.Find<T_CheckBox>(8)->Check(true);
            });
            EXPECT_TRUE(w.Find<T_PushButton>(3)->Click());
            EXPECT_EQ(static_cast<size_t>(Zeilen(w)->GetRowCount()), vorher + 1);
            EXPECT_NE(Zeilen(w)->FindRowByText(0, kurz), -1);
        });
        auto e = Gespeichert<T_Velmar_SystemVorPalOb>({{"KurzBez", kurz}});
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].GetArt(), T_LStringW(art));
        EXPECT_EQ(e[0].GetSystemEintrag(), 1);
        EXPECT_EQ(e[0].GetBasisKey(), L"K");
    }
    // The pretreatments list shows its two entries and no other kind's.
    Liste(1778, L"TST_LEER", [](T_DialogWindow& w) { EXPECT_EQ(Spalte(Zeilen(w)), (Strings{L"NEU-VORBEHANDLUNG", L"VB-1"})); });
}

// Without the setting a system entry keeps its flag and base key; deleting it asks its own
// question.
TEST_F(SystemCatalogues, SystemEntriesAreKeptUnlessTheSettingAllows) {
    Start();
    Zugriff();
    T_Error err;
    auto e = T_VelmarBO_SystemVorPalOb::Select(WorkSpace(), {{"KurzBez", T_LStringW(L"VB-1")}}, {}, err);
    ASSERT_EQ(e.size(), 1u);
    e.front()->Rec().SetSystemEintrag(1);
    e.front()->Rec().SetBasisKey(L"VB-KEY");
    ASSERT_TRUE(e.front()->Update(WorkSpace(), err));
    Liste(1778, L"TST_LEER", [this](T_DialogWindow& w) {
        Modal().AnswerDialog(L"ALU_SYSTEM_VORBEHANDLUNG", [](T_DialogWindow& d) {
            EXPECT_TRUE(d.Find<T_Edit>(7)->IsReadOnly());
            EXPECT_TRUE(d.Find<T_CheckBox>(8)->IsReadOnly());
            EXPECT_FALSE(d.Find<T_Edit>(5)->IsReadOnly());
            return d.Find<T_Edit>(5)->Type(L"Beize neu");
        });
        EXPECT_TRUE(Zeilen(w)->DoubleClickRow(0));
        Zeilen(w)->SetSelection({0});
        Modal().AnswerMessage(L"ALU_SYSTEMEINTRAG_NODELETE", T_MessageBox::ResNo);
        EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
        EXPECT_EQ(Zeilen(w)->GetRowCount(), 1);
        Modal().AnswerMessage(L"ALU_SYSTEMEINTRAG_NODELETE", T_MessageBox::ResYes);
        EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
        EXPECT_EQ(Zeilen(w)->GetRowCount(), 0);
    });
    EXPECT_TRUE(Gespeichert<T_Velmar_SystemVorPalOb>({{"Art", T_LStringW(L"VORBEHANDLUNG")}}).empty());
}

}  // namespace

namespace {

// The base key is a key: a text with a control character is refused as typed with a message,
// and the field keeps what it held; the key typed before is stored.
TEST_F(SystemCatalogues, TheBaseKeyTakesNoControlCharacters) {
    Start();
    Zugriff();
    struct Fall {
        int command;
        const wchar_t *liste, *dialog;
    };
    for (const Fall& f : {Fall{1781, L"ALU_SYSTEMFARBEN", L"ALU_SYSTEMFARBE"}, Fall{1778, L"TST_LEER", L"ALU_SYSTEM_VORBEHANDLUNG"}}) {
        SCOPED_TRACE(f.command);
        Liste(f.command, f.liste, [this, f](T_DialogWindow& w) {
            Modal().AnswerDialog(f.dialog, [this](T_DialogWindow& d) {
                T_Edit* key = d.Find<T_Edit>(7);
                EXPECT_TRUE(d.Find<T_Edit>(3)->Type(L"NEU-KEY") && key->Type(L"K-1"));
                for (const wchar_t* falsch : {L"K\t2", L"K\n2", L"K\x7f"}) {
                    // The refusal says what the field takes.
                    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
                    EXPECT_FALSE(key->Type(falsch)) << "refused as typed";
                    EXPECT_EQ(key->GetText(), L"K-1");
                }
                return true;
            });
            EXPECT_TRUE(w.Find<T_PushButton>(3)->Click());
        });
    }
    EXPECT_EQ(Gespeichert<T_Velmar_SystemFarbe>({{"KurzBez", T_LStringW(L"NEU-KEY")}}).at(0).GetBasisKey(), L"K-1");
    EXPECT_EQ(Gespeichert<T_Velmar_SystemVorPalOb>({{"KurzBez", T_LStringW(L"NEU-KEY")}}).at(0).GetBasisKey(), L"K-1");
}

}  // namespace

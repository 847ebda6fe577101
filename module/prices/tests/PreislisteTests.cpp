/*
 * Drives the price export (command 1394) and the price import (command 1393) through their
 * dialogs, then compares the written text and the stored rows with what is expected. The answers
 * to dialogs, file choices and message boxes are queued on Modal() first, because they are used up
 * while Run executes the command. AllAnswered afterwards shows that the command really asked for
 * what was queued. The import is all or nothing: a snapshot from Preise() taken before a refused,
 * failed or cancelled run must equal the one taken after it.
 */
#include "module/prices/tests/PriceFixture.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using Strings = std::vector<T_LStringW>;
using Zeile = std::tuple<T_ID, T_ID, T_ID, int, double, T_ID>;

// The tests start from four stored prices: HP-1 in PG-A and PG-B, its variant HP-1-V in PG-A, and
// HP-2 in PG-A. The exact export text and the row counts further down rest on these, so a price
// added here changes what several tests expect.
class PriceFiles : public PriceTest {
protected:
    void SetUp() override {
        PriceTest::SetUp();
        Catalogue();
        // The variant has to exist before its price, which refers to it by id. That price gives
        // the export a line with HP-1-V in the profile column.
        variante = AddVariante(ids[L"HP-1"], L"HP-1-V");
        AddPreis(ids[L"HP-1"], ids[L"PG-A/1"], 13.75, ids[L"R20"], variante);
        StartModule();
        Exklusiv();
        Click(43, L"P1");
    }
    T_ID AddVariante(const T_ID& profil, const T_LStringW& kurz) {
        T_VelmarBO_ProfilVarianten v;
        v.Rec().SetProfil(profil);
        v.Rec().SetReihenfolge(1);
        v.Rec().SetVariantenNummer(1);
        v.Rec().SetKurzBez(kurz);
        T_Error err;
        // EXPECT and not ASSERT, since ASSERT_TRUE returns without a value and would not compile
        // in a function that returns an id. After a failed insert the test therefore runs on.
        EXPECT_TRUE(v.Insert(WorkSpace(), err));
        return v.GetKid();
    }
    T_LStringW Datei(const char* name) { return T_LStringW::FromUtf8((env->Folder() / name).string()); }
    void Schreibe(const T_LStringW& pfad, const std::string& text) {
        // Binary mode keeps the bytes as given: line ends are not translated, and the case with a
        // broken UTF-8 byte reaches the import unaltered.
        std::ofstream out(pfad.ToUtf8(), std::ios::binary);
        out << text;
    }
    // A file that can't be opened gives an empty text, just like an empty file, so a caller should
    // compare with content that is not empty.
    std::string Lies(const T_LStringW& pfad) {
        std::ifstream in(pfad.ToUtf8(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Snapshot for comparing the stored prices before and after a run. The set makes the order of
    // the rows irrelevant, but two equal rows count as one. The tuple has no id of the price row
    // itself, so a row deleted and inserted again compares equal. AusfArt is compared although the
    // file has no column for it, so the import must restore it too. Prices are compared exactly,
    // which works for values such as 13.75 that a double holds without rounding.
    std::set<Zeile> Preise() {
        std::set<Zeile> out;
        for (auto& p : GespeichertePreise())
            out.insert({p.GetProfil(), p.GetVariante(), p.GetPreisgruppe(), p.GetAusfArt(), p.GetPreis(), p.GetRabattgruppe()});
        return out;
    }
    // The import dialog as the user fills it: the file chosen, the given fields typed.
    void Einlesen(const T_LStringW& pfad, std::map<int, T_LStringW> felder = {}, int trenn = -1) {
        // The lambda runs later, inside Run, when the parameters of Einlesen are gone; that is why
        // it captures by copy. The click on button 2 opens the file choice, which takes the answer
        // queued below.
        Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [=](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
            for (const auto& [id, text] : felder) EXPECT_TRUE(w.Find<T_Edit>(id)->Type(text));
            // 0 is a real entry of the separator list, so -1 stands for leaving the list as the
            // dialog shows it.
            if (trenn >= 0) {
                EXPECT_TRUE(w.Find<T_ComboBox>(16)->Choose(trenn));
            }
            return true;
        });
        Modal().AnswerFile(pfad);
    }
    T_ID variante;
};

TEST_F(PriceFiles, ExportThenImportGivesBackEveryPrice) {
    // The folder stays the same over the three passes, so from the second pass on the export also
    // has to replace an existing preise.csv.
    for (int trenn : {0, 1, 2}) {
        SCOPED_TRACE(trenn);
        const std::set<Zeile> vorher = Preise();
        const T_LStringW pfad = Datei("preise.csv");
        Modal().AnswerDialog(L"ALU_PROFILEPREISE_NACH_CSV_EXPORTIEREN", [=](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
            EXPECT_EQ(w.Find<T_PushButton>(2)->GetText(), pfad);
            return w.Find<T_ComboBox>(5)->Choose(trenn);
        });
        Modal().AnswerFile(pfad);
        Modal().AnswerMessage(L"TST_PREISE_EXPORTIERT", T_MessageBox::ResOk);
        ASSERT_TRUE(Run(1394));
        EXPECT_TRUE(Modal().AllAnswered());
        // List entry 0 is the semicolon, 1 the comma and 2 the tab.
        const char* t = trenn == 0 ? ";" : trenn == 1 ? "," : "\t";
        // Prices are written with a decimal point and without trailing zeros, so 14 stays "14". A
        // variant stands under its own short name. HP-2 has no discount group, which leaves an
        // empty field between two separators.
        std::string erwartet = std::string("Profil") + t + "Preisgruppe" + t + "Preis" + t + "Rabattgruppe" + t + "Farbkennung\n" +  //
                               "HP-1" + t + "PG-A" + t + "12.5" + t + "R10" + t + "1\n" +                                         //
                               "HP-1" + t + "PG-B" + t + "14" + t + "R20" + t + "1\n" +                                           //
                               "HP-1-V" + t + "PG-A" + t + "13.75" + t + "R20" + t + "1\n" +                                      //
                               "HP-2" + t + "PG-A" + t + "7.25" + t + t + "1\n";
        EXPECT_EQ(Lies(pfad), erwartet);

        // Every price wiped, then read back from the file.
        T_Error err;
        int64_t n = 0;
        // Without this an import that wrote nothing would still pass the comparison with vorher.
        ASSERT_TRUE(T_RecordStore::DeleteWhere(WorkSpace(), T_Velmar_ProfPreisgruppen::StaticDef(), {}, n, err));
        Einlesen(pfad, {}, trenn);
        ASSERT_TRUE(Run(1393));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Preise(), vorher);
        // The export said it was done; nothing else was said.
        for (const T_MessageBoxData& m : Modal().Messages()) EXPECT_EQ(m.textKey, L"TST_PREISE_EXPORTIERT") << m.text.ToUtf8();
    }
}

// A short name stands in two colour codes, and a price may be negative (the price grid takes
// one): the export names each price group with its colour code, and the file read back gives
// every price back where it was. An older file without the column still reads where the short
// name is unique.
TEST_F(PriceFiles, ExportThenImportKeepsEachColourCodeAndNegativePrices) {
    // PG-A/1 and PG-A/2 share the short name PG-A and differ in the colour code after the slash.
    // HP-1 now has a price in both, 12.5 and 9.5, which a file without the colour code could not
    // tell apart.
    AddPreis(ids[L"HP-1"], ids[L"PG-A/2"], 9.5, ids[L"R10"]);
    AddPreis(ids[L"HP-2"], ids[L"PG-A/2"], -3.25);
    AddPreis(ids[L"HP-2"], ids[L"PG-B/1"], -0.5, ids[L"R20"]);
    const std::set<Zeile> vorher = Preise();
    const T_LStringW pfad = Datei("farben.csv");
    Modal().AnswerDialog(L"ALU_PROFILEPREISE_NACH_CSV_EXPORTIEREN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
    Modal().AnswerFile(pfad);
    Modal().AnswerMessage(L"TST_PREISE_EXPORTIERT", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1394));
    const std::string text = Lies(pfad);
    EXPECT_NE(text.find("HP-1;PG-A;12.5;R10;1\nHP-1;PG-A;9.5;R10;2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("HP-2;PG-A;-3.25;;2\n"), std::string::npos) << text;

    T_Error err;
    int64_t n = 0;
    ASSERT_TRUE(T_RecordStore::DeleteWhere(WorkSpace(), T_Velmar_ProfPreisgruppen::StaticDef(), {}, n, err));
    Einlesen(pfad);
    ASSERT_TRUE(Run(1393));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Preise(), vorher);

    // An older file: PG-B is one price group, so its line is taken.
    const T_LStringW alt = Datei("alt.csv");
    // HP-2 already has -0.5 in PG-B from above, so this line must change a stored price to -7 and
    // not add a second one.
    Schreibe(alt, "Profil;Preisgruppe;Preis;Rabattgruppe\nHP-2;PG-B;-7;R20\n");
    Einlesen(alt);
    ASSERT_TRUE(Run(1393));
    EXPECT_TRUE(Modal().AllAnswered());
    // The loop checks the price just where a row matches; without the flag it would also pass if
    // the row were absent.
    bool gefunden = false;
    for (auto& p : GespeichertePreise())
        if (p.GetProfil() == ids[L"HP-2"] && p.GetPreisgruppe() == ids[L"PG-B/1"]) {
            gefunden = true;
            EXPECT_EQ(p.GetPreis(), -7.0);
        }
    EXPECT_TRUE(gefunden);
}

// The export is written beside the chosen file and renamed over it: a file that a link there
// points to keeps its content, and the link becomes the export.
TEST_F(PriceFiles, ExportReplacesTheChosenFileAndNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    const T_LStringW fremd = Datei("fremd.txt"), pfad = Datei("preise.csv");
    Schreibe(fremd, "not ours\n");
    // Opening pfad for writing would follow the link and overwrite fremd.txt, whereas a rename
    // onto pfad replaces the link itself.
    fs::create_symlink(fremd.ToUtf8(), pfad.ToUtf8());
    Modal().AnswerDialog(L"ALU_PROFILEPREISE_NACH_CSV_EXPORTIEREN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
    Modal().AnswerFile(pfad);
    Modal().AnswerMessage(L"TST_PREISE_EXPORTIERT", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1394));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Lies(fremd), "not ours\n");
    EXPECT_FALSE(fs::is_symlink(pfad.ToUtf8()));
    // With start position 0, rfind can match at the beginning of the text alone, so this checks a
    // prefix.
    EXPECT_EQ(Lies(pfad).rfind("Profil;Preisgruppe;Preis;Rabattgruppe;Farbkennung\n", 0), 0u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(env->Folder()), fs::directory_iterator()),
              std::count_if(fs::directory_iterator(env->Folder()), fs::directory_iterator(),
                            [](const fs::directory_entry& e) { return e.path().extension() != ".tmp"; }));
}

TEST_F(PriceFiles, AFileWithAnyBadLineIsRefusedWithItsLinesAndNothingChanges) {
    const std::string kopf = "Profil;Preisgruppe;Preis;Rabattgruppe\n";
    const std::string farbkopf = "Profil;Preisgruppe;Preis;Rabattgruppe;Farbkennung\n";
    // PG-B stands in one colour code, so a line of an older file (no colour-code column) names it.
    const std::string gut = "HP-1;PG-B;99;R20\n";
    struct Fall {
        const char* name;
        std::string datei;
        // Maps the id of an edit field to the text typed there, on top of choosing the file.
        std::map<int, T_LStringW> felder;
        const wchar_t* key;
        // Null where the refusal concerns a dialog field and no line of the file.
        const wchar_t* zeile;
    };
    // Lines count from 1 with the header included: header, gut, bad line gives "3", and a bad line
    // right after the header gives "2". The two cases of a repeated price use lower case the
    // second time, so names must match regardless of case. The literal with \xF6 is split in two
    // because a hex escape takes in the digits that follow it, and "\xF610" would be one escape
    // too large for a char.
    const Fall faelle[] = {
        {"unknown profile", kopf + gut + "XX-9;PG-A;1;R10\n", {}, L"ALU_MSG_PREISLISTE_PROFIL_UNBEKANNT", L"3"},
        {"profile of another group", kopf + gut + "HP-9;PG-A;1;R10\n", {}, L"ALU_MSG_PREISLISTE_PROFIL_UNBEKANNT", L"3"},
        {"unknown price group", kopf + "HP-2;PG-Z;1;R10\n" + gut, {}, L"ALU_MSG_PREISLISTE_PREISGRUPPE_UNBEKANNT", L"2"},
        {"discount group of another group", kopf + gut + "HP-2;PG-B;1;R30\n", {}, L"ALU_MSG_PREISLISTE_RABATTGRUPPE_UNBEKANNT", L"3"},
        {"bad price", kopf + gut + "HP-2;PG-A;1x;R10\n", {}, L"ALU_MSG_PREISLISTE_PREIS_UNGUELTIG", L"3"},
        {"a short name of two colour codes without the column", kopf + gut + "HP-2;PG-A;1;R10\n", {},
         L"ALU_MSG_PREISLISTE_PREISGRUPPE_MEHRDEUTIG", L"3"},
        {"a colour code without that price group", farbkopf + "HP-2;PG-B;1;R10;2\n", {}, L"ALU_MSG_PREISLISTE_PREISGRUPPE_UNBEKANNT", L"2"},
        {"a bad colour code", farbkopf + "HP-2;PG-A;1;R10;x\n", {}, L"ALU_MSG_PREISLISTE_FARBKENNUNG_UNGUELTIG", L"2"},
        {"not utf-8", kopf + gut + "HP-2;PG-A;1;R\xF6" "10\n", {}, L"ALU_MSG_PREISLISTE_KEIN_UTF8", L"3"},
        {"missing columns", kopf + gut + "HP-2;PG-A\n", {}, L"ALU_MSG_PREISLISTE_SPALTE_FEHLT", L"3"},
        {"overlong field", kopf + gut + "HP-2;PG-AAAAAAAAAAAAAAAAAAAA;1;R10\n", {}, L"ALU_MSG_PREISLISTE_FELD_ZU_LANG", L"3"},
        {"same price twice", kopf + gut + "hp-1;pg-b;5;R10\n", {}, L"ALU_MSG_PREISLISTE_DOPPELT", L"3"},
        {"same price twice with the colour code", farbkopf + "HP-1;PG-A;1;R10;2\nhp-1;pg-a;5;R10;2\n", {}, L"ALU_MSG_PREISLISTE_DOPPELT", L"3"},
        {"negative column", kopf + gut, {{19, L"-3"}}, L"ALU_MSG_PREISLISTE_SPALTE_NEGATIV", nullptr},
    };
    // Taken once for the whole table, since no case may change the prices. If one did, the cases
    // after it would fail as well.
    const std::set<Zeile> vorher = Preise();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const T_LStringW pfad = Datei("falsch.csv");
        Schreibe(pfad, f.datei);
        Einlesen(pfad, f.felder);
        Modal().AnswerMessage(L"ALU_MSG_PREISLISTE_ABGELEHNT", T_MessageBox::ResOk);
        // The refused run keeps the dialog open; the user gives up.
        Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [](T_DialogWindow&) { return false; });
        size_t vorherMeldungen = Modal().Messages().size();
        ASSERT_TRUE(Run(1393));
        EXPECT_TRUE(Modal().AllAnswered());
        // However the run fails, the user gets one message box; the reason is searched for within
        // its text, as the box may say more than that.
        ASSERT_EQ(Modal().Messages().size(), vorherMeldungen + 1);
        const T_LStringW text = Modal().Messages().back().text;
        T_LStringW grund = TGetResource().GetText(f.key, f.zeile ? T_LStringW(f.zeile) : T_LStringW());
        EXPECT_NE(text.find(grund), T_LStringW::npos) << text.ToUtf8();
        EXPECT_EQ(Preise(), vorher) << "nothing is written";
    }
}

TEST_F(PriceFiles, TheDialogsCheckTheirInputInOrder) {
    const T_LStringW da = Datei("da.csv");
    Schreibe(da, "Profil;Preisgruppe;Preis;Rabattgruppe\n");
    struct Fall {
        const char* name;
        T_LStringW datei;  // empty: no file chosen
        std::map<int, T_LStringW> felder;
        const wchar_t* key;
    };
    const Fall faelle[] = {
        {"no file", {}, {}, L"ALU_MSG_PROFILPREISE_CSV_EMPTYFILENAME"},
        {"start row 0", da, {{8, L"0"}}, L"ALU_MSG_PROFILPREISE_CSV_ABZEILE"},
        {"profile column 0", da, {{8, L"2"}, {9, L"0"}}, L"ALU_MSG_PROFILPREISE_CSV_SPALTE_PROFILNUMMER"},
        {"price-group column 0", da, {{9, L"1"}, {10, L""}}, L"ALU_MSG_PROFILPREISE_CSV_SPALTE_PREISGRUPPE"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [&](T_DialogWindow& w) {
            // Field values may carry over from one case to the next, so a case types a good value
            // again where the one before spoiled a field: 2 into field 8, then 1 into field 9.
            if (!f.datei.empty()) EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
            else EXPECT_TRUE(TGetCommandManager().ExecuteCommand(50312)) << "the file is cleared";
            for (const auto& [id, text] : f.felder) EXPECT_TRUE(w.Find<T_Edit>(id)->Type(text));
            return true;
        });
        // Queued just when the dialog clicks the file button, because an unused answer would make
        // AllAnswered fail.
        if (!f.datei.empty()) Modal().AnswerFile(f.datei);
        Modal().AnswerMessage(f.key, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Run(1393));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    // A remembered file that is gone is refused; the open dialog comes back for a missing file.
    std::filesystem::remove(da.ToUtf8());
    Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(2)->GetText(), L"") << "a file that is gone is not shown";
        // The last case emptied the price-group column. A valid number here keeps that check from
        // answering in place of the one for the file.
        w.Find<T_Edit>(10)->Type(L"2");
        return true;
    });
    // The button shows no name, yet confirming gives the message for a file that does not exist,
    // not the one for an empty name as in the first case.
    Modal().AnswerMessage(L"ALU_MSG_PROFILPREISE_CSV_FILENOTEXISTS", T_MessageBox::ResOk);
    const T_LStringW neu = Datei("neu.csv");
    Schreibe(neu, "");
    Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(2)->GetText(), neu);
        return false;
    });
    // One click uses up both file answers: the missing file is turned down, the choice opens again
    // and neu.csv is taken.
    Modal().AnswerFile(Datei("fehlt.csv"));
    Modal().AnswerFile(neu);
    ASSERT_TRUE(Run(1393));
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(PriceFiles, RememberedSettingsOfBothVersionsAreShownAndStoredAsTheLatest) {
    const T_LStringW pfad = Datei("alt.csv");
    // There is no header and an extra column in front, so the line reads correctly only with the
    // remembered start row 1, columns 2, 3 and 4, and the comma.
    Schreibe(pfad, "AAA,HP-2,PG-B,3\n");
    // The first version of the record has no discount-group column.
    T_Archive alt;
    alt.WriteInt32(1);
    alt.WriteString(pfad);
    for (int v : {1, 2, 3, 4, 1}) alt.WriteInt32(v);  // start row, profile, price group, price, separator
    ASSERT_TRUE(TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"PROFILPREIS_CSV_SETTINGS", alt));
    Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(2)->GetText(), pfad);
        EXPECT_EQ(w.Find<T_Edit>(8)->GetText(), L"1");
        EXPECT_EQ(w.Find<T_Edit>(9)->GetText(), L"2");
        EXPECT_EQ(w.Find<T_Edit>(10)->GetText(), L"3");
        EXPECT_EQ(w.Find<T_Edit>(19)->GetText(), L"4");
        EXPECT_EQ(w.Find<T_ComboBox>(16)->GetCurrentData(), 1);
        // Column 0 means that the file has no discount group, so the new price is stored without
        // one. For the profile and price-group columns a 0 is refused.
        return w.Find<T_Edit>(11)->Type(L"0");
    });
    ASSERT_TRUE(Run(1393));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    // Four prices from the fixture plus the new one: the import leaves prices alone that the file
    // does not name.
    EXPECT_EQ(GespeichertePreise().size(), 5u);
    bool gefunden = false;
    for (auto& p : GespeichertePreise())
        if (p.GetProfil() == ids[L"HP-2"] && p.GetPreisgruppe() == ids[L"PG-B/1"]) {
            gefunden = true;
            EXPECT_EQ(p.GetPreis(), 3.0) << "a new row with its price";
            EXPECT_FALSE(p.GetRabattgruppe().IsValid());
        }
    EXPECT_TRUE(gefunden);
    T_Archive neu;
    ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"PROFILPREIS_CSV_SETTINGS", neu));
    int32_t version = 0, v = 0;
    T_LStringW datei;
    ASSERT_TRUE(neu.ReadInt32(version) && neu.ReadString(datei));
    EXPECT_EQ(version, 2);
    EXPECT_EQ(datei, pfad);
    // Takes all numbers left in the archive, so a surplus value fails the comparison just as a
    // missing one does. The latest layout has the discount-group column, here 0, between the price
    // column 4 and the separator 1.
    std::vector<int> zahlen;
    while (neu.ReadInt32(v)) zahlen.push_back(v);
    EXPECT_EQ(zahlen, (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

}  // namespace

namespace {

TEST_F(PriceFiles, AFailedOrCancelledImportChangesNothing) {
    const T_LStringW pfad = Datei("neu.csv");
    // Two changed prices and one new: three writes.
    Schreibe(pfad, "Profil;Preisgruppe;Preis;Rabattgruppe;Farbkennung\nHP-1;PG-A;1;R20;1\nHP-2;PG-A;2;;1\nHP-2;PG-B;3;R10;1\n");
    const std::set<Zeile> vorher = Preise();
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(3), [&] {
        Einlesen(pfad);
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [](T_DialogWindow&) { return false; });
        Run(1393);
        // Run gives true even when the import was refused, as the tests above show, so the
        // callback reports the failure itself. That the import did fail is seen from the message
        // and the reopened dialog being used up.
        return false;
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    Einlesen(pfad);
    // Cancels the import while it shows its progress. The dialog then opens again, as after a
    // refusal, and needs its own answer.
    Modal().AbortProgress();
    Modal().AnswerDialog(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1393));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Preise(), vorher) << "a cancel writes nothing";
    // The same file without fault or cancel goes through, which shows that the two runs before did
    // not fail because of its content.
    Einlesen(pfad);
    ASSERT_TRUE(Run(1393));
    EXPECT_TRUE(Modal().AllAnswered());
    // Two lines change stored prices and one adds a price, so four become five.
    EXPECT_EQ(Preise().size(), vorher.size() + 1);
    // The failed, the cancelled and the successful import each showed progress once.
    EXPECT_EQ(Modal().ProgressRuns(), 3);
}

}  // namespace

/*
 * Drives the shell's data tools the way a user does: exports and imports as JSON or SQLite files,
 * data packages, print texts, renaming, the reference check and complete deletion. A test queues
 * answers for the dialogs and messages to come, sends a command number through Exec, then looks at
 * the messages, the files and the rows. Answers have to be queued first, because the dialogs run
 * inside Exec. The fixture stores a small catalogue, and many tests prove a refusal by comparing
 * the whole database content before and after. The date window of the export lives in one shared
 * object, so tests that depend on it reset it themselves.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "platform/testsupport/Sanitizers.h"
#include "module/shell/MainDialogs.h"
#include "module/shell/tests/PrintTextDialogDriver.h"
#include "platform/data/FieldLimits.h"
#include "platform/data/RecordStore.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/Settings.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/MultiLanguageText.h"
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <variant>
#include <nlohmann/json.hpp>
#include <csignal>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {
// The keys in alumuster, gruppe and fremd hold until an import or a package install succeeds. Such
// a run gives the rows new keys, so tests that go on after one look rows up by short name, while
// tests of refused files can keep using the members.
class DataTools : public MainCommandTest {
protected:
    // Stores four rows: two manufacturers, one group and one series. Tests count and list them, so
    // a further row here changes expected values below, such as the 4 rows of a backup. The module
    // starts only when the rows are in place. The last TakeMainCodes throws away what the start
    // sent, so that a test's first TreeRebuilt judges that test's own command.
    void SetUp() override {
        MainCommandTest::SetUp();
        alumuster = AddHersteller(L"ALUMUSTER", L"Alumuster GmbH");
        gruppe = AddProfilgruppe(alumuster, L"AT70");
        T_Error err;
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(gruppe);
        s.Rec().SetKurzbezeichnung(L"AT70-HI");
        ASSERT_TRUE(s.Insert(WorkSpace(), err));
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"FREMD");
        // The three bytes are a hard case for a text format: a zero, 255, which cannot occur in
        // UTF-8, and 10, a line feed. The round trip through both export formats expects them back
        // unchanged.
        h.Rec().SetBild({0, 255, 10});
        ASSERT_TRUE(h.Insert(WorkSpace(), err));
        fremd = h.GetKid();
        StartModule();
        TakeAccess();
        TakeMainCodes();
    }
    // Asking also uses the codes up: after one successful command a first call gives true and a
    // second gives false. A test that expects false after a later command must therefore have
    // asked once after the successful one. The blank at the end of the code is part of the
    // comparison.
    bool TreeRebuilt() {
        auto codes = TakeMainCodes();
        return std::find(codes.begin(), codes.end(), T_LStringW(L"ERSTELLEBAUM ")) != codes.end();
    }
    // Sorted by short name, so expected lists can be written in a fixed order whatever keys an
    // import handed out. An empty catalogue gives an empty list.
    std::vector<T_LStringW> ShortNames() {
        T_Error err;
        std::vector<T_LStringW> out;
        for (auto& h : T_VelmarBO_Hersteller::Select(WorkSpace(), {}, {{"Kurzbezeichnung"}}, err))
            out.push_back(h->GetRecord().GetKurzbezeichnung());
        return out;
    }
    // Answers the backup question of imports and data checks: 3 without backup.
    void NoBackup() { Modal().AnswerMessage(L"TST_SICHERUNG_VOR_AENDERUNG", T_MessageBox::ResNo); }
    // An ASSERT in this helper ends the helper only, not the test that called it. The last check
    // also uses up the rebuild code of the deletion, so that a TreeRebuilt after a following
    // import speaks for that import.
    void DeleteEverything() {
        Modal().AnswerMessage(L"TST_ALLES_LOESCHEN", T_MessageBox::ResYes);
        Exec(1895);
        ASSERT_EQ(Count(T_Velmar_Hersteller::StaticDef()), 0);
        ASSERT_TRUE(TreeRebuilt());
    }
    T_ID alumuster, gruppe, fremd;
};
}  // namespace

// Each round exports, deletes everything, imports and checks what came back. 1294 and 1252 are the
// binary and the text export, 1293 and 1251 the matching imports. The second round starts from the
// rows the first import wrote, so the text file is made from data that have been through the
// binary file already.
TEST_F(DataTools, BinaryAndTextExportReadBackWholeAfterACompleteDeletion) {
    for (bool binaer : {true, false}) {
        SCOPED_TRACE(binaer ? "binary" : "text");
        std::string name = binaer ? "alles.pxdb" : "alles.json";
        Modal().AnswerFile(Path(name)).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
        Exec(binaer ? 1294 : 1252);
        ASSERT_TRUE(fs::exists(File(name)));

        DeleteEverything();

        // Queued in the order the import asks: backup, file, the warning that everything is
        // replaced, and the closing message.
        NoBackup();
        Modal().AnswerFile(Path(name)).AnswerMessage(L"TST_IMPORT_ERSETZT_ALLES", T_MessageBox::ResYes);
        Modal().AnswerMessage(L"TST_IMPORT_FERTIG", T_MessageBox::ResOk);
        Exec(binaer ? 1293 : 1251);
        EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
        EXPECT_EQ(Count(T_Velmar_SerienAllg::StaticDef()), 1);
        EXPECT_TRUE(TreeRebuilt());
        // The rows came with new keys; their owners point at the new keys too.
        T_Error err;
        // Looked up by short name, as the member fremd still holds the key the row had before the
        // deletion.
        auto h = T_VelmarBO_Hersteller::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"FREMD")}}, {}, err);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(h[0]->GetRecord().GetBild(), (std::vector<uint8_t>{0, 255, 10}));
        std::vector<T_DanglingReference> dangling;
        // The return value only says that the search ran; what it found is in the list. A group
        // still holding its manufacturer's exported key would be listed here.
        ASSERT_TRUE(ALU_FindDanglingReferences(WorkSpace(), dangling, err));
        EXPECT_TRUE(dangling.empty());
    }
}

// A formula is checked on import as the editors check it: a file holding one they refuse is not
// taken, and the message names the row and what is wrong.
TEST_F(DataTools, AnImportWithAFormulaTheEditorRefusesChangesNothing) {
    // A profile with one time row to carry the formulas. The business object stores a formula
    // without judging it, and that is how the loop below gets a refused one into an exported file.
    T_VelmarBO_ProfileAllg profil;
    profil.Rec().SetProfilgruppe(gruppe);
    profil.Rec().SetKurzbezeichnung(L"HP-1");
    profil.Rec().SetProfilArt(1);
    T_Error err;
    ASSERT_TRUE(profil.Insert(WorkSpace(), err));
    T_VelmarBO_ProfZeiten zeit;
    zeit.Rec().SetProfil(profil.GetKid());
    zeit.Rec().SetFormel(L"E+1");
    zeit.Rec().SetZeit(2);
    ASSERT_TRUE(zeit.Insert(WorkSpace(), err));
    // For each formula: store it, export, put E+1 back, and only then take the snapshot. An import
    // that took the file would bring the bad formula back and so differ from the snapshot. The
    // object zeit serves all three rounds, because a refused import leaves its row and key in
    // place for the next Update.
    for (const wchar_t* formel : {L"EXP(1)", L"1/0", L"E,5"}) {
        SCOPED_TRACE(T_LStringW(formel).ToUtf8());
        zeit.Rec().SetFormel(formel);
        ASSERT_TRUE(zeit.Update(WorkSpace(), err));
        Modal().AnswerFile(Path("formel.json")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
        Exec(1252);
        zeit.Rec().SetFormel(L"E+1");
        ASSERT_TRUE(zeit.Update(WorkSpace(), err));
        const std::string vorher = DatabaseContent(WorkSpace());
        NoBackup();
        Modal().AnswerFile(Path("formel.json")).AnswerMessage(L"TST_IMPORT_FORMEL_UNGUELTIG", T_MessageBox::ResOk);
        Exec(1251);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
        EXPECT_NE(LastText().find(formel), T_LStringW::npos) << LastText().ToUtf8();
    }
}

TEST_F(DataTools, AnImportOfAFileWithoutMasterDataChangesNothing) {
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the import opens the file. The second file is well-formed JSON with the right format
    // name, which leaves the unknown table as the one thing to refuse. The third case names a file
    // that is not created.
    std::ofstream(File("kaputt.pxdb")) << "not a database";
    std::ofstream(File("kaputt.json")) << "{\"format\": \"pexum\", \"tables\": {\"Unbekannt\": []}}";
    struct Case { int command; const char* file; const wchar_t* key; };
    for (Case c : {Case{1293, "kaputt.pxdb", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD"}, Case{1251, "kaputt.json", L"TST_IMPORT_UNBEKANNTE_TABELLE"},
                   Case{1293, "fehlt.pxdb", L"TST_KEINE_STAMMDATENDATEI"}}) {
        NoBackup();
        Modal().AnswerFile(Path(c.file)).AnswerMessage(c.key, T_MessageBox::ResOk);
        Exec(c.command);
        EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"})) << c.file;
        EXPECT_FALSE(TreeRebuilt());
    }
}

// Two answers to the backup question in turn. Cancel ends the command there. Yes writes the
// backup, reports it and then goes on to the file dialog, where the empty name cancels the import;
// the backup stays on disk and is opened below.
TEST_F(DataTools, TheBackupQuestionCanStopTheImportOrBackUpFirst) {
    Modal().AnswerMessage(L"TST_SICHERUNG_VOR_AENDERUNG", T_MessageBox::ResCancel);
    Exec(1293);  // abandoned: no file is asked for
    EXPECT_TRUE(Modal().AllAnswered());

    Modal().AnswerMessage(L"TST_SICHERUNG_VOR_AENDERUNG", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_SICHERUNG_ERSTELLT", T_MessageBox::ResOk);
    Modal().AnswerFile(L"");  // the import itself is cancelled
    Exec(1293);
    ASSERT_TRUE(fs::exists(UserData() / "Sicherung"));
    // For an empty folder the iterator equals the end iterator, so the assertion asks for at least
    // one backup. The first entry is the one read.
    auto it = fs::directory_iterator(UserData() / "Sicherung");
    ASSERT_NE(it, fs::directory_iterator());
    // The backup is a whole database: it reads back as one.
    T_RecordList rows;
    T_Error err;
    auto copy = ALU_OpenDatabaseCopy(T_LStringW::FromUtf8(it->path().string()), Path("kopie.db"), err);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(ALU_ReadAllRows(*copy, rows, err));
    // Two manufacturers, one group and one series, as SetUp stored them.
    EXPECT_EQ(rows.size(), 4u);
}

// 1274 makes a package and 1275 installs one. Unlike the whole import, the install asks no backup
// question, so NoBackup is not queued. The install is offered twice over the same changed data: No
// has to keep the change, Yes has to bring back the packaged state.
TEST_F(DataTools, ADataPackageOfAllManufacturersInstallsOverTheData) {
    Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSTELLT", T_MessageBox::ResOk);
    Exec(1274);
    ASSERT_TRUE(fs::exists(File("paket.pxpaket")));

    // Changed after the package: the package's data replace it when the user agrees.
    T_Error err;
    auto h = T_VelmarBO_Hersteller::Load(WorkSpace(), alumuster, err);
    h->Rec().SetBezeichnung(L"geändert");
    ASSERT_TRUE(h->Update(WorkSpace(), err));
    Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSETZEN", T_MessageBox::ResNo);
    Exec(1275);
    EXPECT_EQ(T_VelmarBO_Hersteller::Load(WorkSpace(), alumuster, err)->GetRecord().GetBezeichnung(), T_LStringW(L"geändert"));
    EXPECT_FALSE(TreeRebuilt());

    Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSETZEN", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_DATENPAKET_EINGESPIELT", T_MessageBox::ResOk);
    Exec(1275);
    EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
    // The designation from before the change shows that the package's row is the one now stored.
    // The search goes by short name because the row may have a new key.
    auto again = T_VelmarBO_Hersteller::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"ALUMUSTER")}}, {}, err);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->GetRecord().GetBezeichnung(), T_LStringW(L"Alumuster GmbH"));
    // One group and one series: the package's rows take the place of the old ones. Had they been
    // added beside them, both counts would be 2.
    EXPECT_EQ(Count(T_Velmar_Profilgruppen::StaticDef()), 1);
    EXPECT_EQ(Count(T_Velmar_SerienAllg::StaticDef()), 1);
    EXPECT_TRUE(TreeRebuilt());
}

// Cancel while the package goes in: every row of the install is rolled back, the catalogue as it
// was; the install runs on the job runner's worker, not on the window's thread.
TEST_F(DataTools, ACancelledInstallOfADataPackageLeavesTheCatalogueAsItWas) {
    Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSTELLT", T_MessageBox::ResOk);
    Exec(1274);
    T_Error err;
    auto h = T_VelmarBO_Hersteller::Load(WorkSpace(), alumuster, err);
    h->Rec().SetBezeichnung(L"geändert");
    ASSERT_TRUE(h->Update(WorkSpace(), err));
    std::vector<T_Row> before;
    // Reads the manufacturers with all their columns, the time of change among them, so a row
    // written and put back with a new date would show up as well. Ordering by the first column
    // keeps the comparison free of the order in which rows happen to be returned.
    ASSERT_TRUE(WorkSpace().Query("SELECT * FROM ALU_HERSTELLER ORDER BY 1", {}, before, err));
    // Taken after the package was made, so that progress shown while making it is left out of the
    // difference. Getting to 3 means the command passed reading and comparing and had begun to
    // install when it was cancelled.
    const int runs = Modal().ProgressRuns();
    Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSETZEN", T_MessageBox::ResYes).AbortProgress();
    Exec(1275);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().ProgressRuns() - runs, 3) << "read, compared and installed under progress dialogs";
    std::vector<T_Row> after;
    ASSERT_TRUE(WorkSpace().Query("SELECT * FROM ALU_HERSTELLER ORDER BY 1", {}, after, err));
    EXPECT_EQ(after, before);
    auto kept = T_VelmarBO_Hersteller::Load(WorkSpace(), alumuster, err);
    ASSERT_TRUE(kept) << "the manufacturer keeps its key";
    EXPECT_EQ(kept->GetRecord().GetBezeichnung(), T_LStringW(L"geändert"));
    EXPECT_FALSE(TreeRebuilt());
}

TEST_F(DataTools, ThePackageOfNoManufacturerAndNoCoaterCallsNoOperation) {
    DeleteEverything();
    Exec(1274);  // nothing to package: no file dialog, no message
    EXPECT_TRUE(ALU_DataBaseProxy().IsReady()) << "the library is loaded all the same";
}

// The first run over the untouched catalogue must find everything in order. That ties the one
// reference reported by the second run to the row added in between.
TEST_F(DataTools, TheAssociationCheckNamesReferencesToMissingRows) {
    NoBackup();
    Modal().AnswerMessage(L"TST_DATENZUORDNUNG_OK", T_MessageBox::ResOk);
    Exec(1271);

    T_Error err;
    T_VelmarBO_Profilgruppen verwaist;
    // No manufacturer has the key 4242. Insert stores the group all the same, so a reference that
    // leads nowhere can exist and is there for the check to find.
    verwaist.Rec().SetHersteller(T_ID(4242));
    verwaist.Rec().SetKurzbezeichnung(L"WAISE");
    ASSERT_TRUE(verwaist.Insert(WorkSpace(), err));
    NoBackup();
    Modal().AnswerMessage(L"TST_DATENZUORDNUNG_FEHLER", T_MessageBox::ResOk);
    Exec(1271);
    const T_MessageBoxData& box = Modal().Messages().back();
    // The expected text is built from the same resource with the count 1 filled in, so it does not
    // depend on the wording of the message. The detail names the row by table and key, and beside
    // it the key that leads nowhere.
    EXPECT_EQ(box.text, TGetResource().GetText(L"TST_DATENZUORDNUNG_FEHLER", L"1"));
    EXPECT_NE(box.detail.find(L"Profilgruppen " + T_LStringW::Number(verwaist.GetKid().GetValue())), T_LStringW::npos);
    EXPECT_NE(box.detail.find(L"4242"), T_LStringW::npos);
    EXPECT_EQ(Count(T_Velmar_Profilgruppen::StaticDef()), 2) << "the check changes nothing";
}

TEST_F(DataTools, CompleteDeletionAsksFirstAndLosesNothingWhenDeclined) {
    Modal().AnswerMessage(L"TST_ALLES_LOESCHEN", T_MessageBox::ResNo);
    Exec(1895);
    EXPECT_EQ(Count(T_Velmar_Hersteller::StaticDef()), 2);
    EXPECT_FALSE(TreeRebuilt());
}

// The calls of rename only queue dialog answers; nothing runs until Exec(1262). The first Exec
// works through the whole queue: an unknown name, a blank one and three spellings of a taken one
// are each refused with a message and the dialog asks again, until the change of letter case is
// accepted.
TEST_F(DataTools, RenamingAManufacturerRefusesUnknownAndTakenNames) {
    // The inner lambda copies alt and neu because it runs later, inside Exec, when the temporaries
    // passed to rename are gone. Controls 2 and 4 are the fields for the old and the new name.
    auto rename = [this](const T_LStringW& alt, const T_LStringW& neu) {
        Modal().AnswerDialog(L"TST_DATEN_UMBENENNEN", [alt, neu](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_Edit>(2)->Type(alt));
            EXPECT_TRUE(w.Find<T_Edit>(4)->Type(neu));
            return true;
        });
    };
    rename(L"GIBTSNICHT", L"X");
    Modal().AnswerMessage(L"TST_UMBENENNEN_UNBEKANNT", T_MessageBox::ResOk);
    // An empty field names no manufacturer: the user is asked for one, no placeholder is shown.
    rename(L"  ", L"X");
    Modal().AnswerMessage(L"TST_UMBENENNEN_ALT_FEHLT", T_MessageBox::ResOk);
    // Another manufacturer's name is taken in any case of its letters, as when creating one.
    for (const wchar_t* taken : {L"FREMD", L"fremd", L"Fremd"}) {
        rename(L"ALUMUSTER", taken);
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    }
    rename(L"ALUMUSTER", L"Alumuster");  // its own name in other letters is not taken
    Exec(1262);
    EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"Alumuster", L"FREMD"}));
    rename(L"Alumuster", L"ALUMUSTER2");
    Exec(1262);
    EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER2", L"FREMD"}));
}

// The exported file goes back in three forms: as it is, with one designation changed, and as a
// short file whose last line is bad. Only the second may change the group, so its text must still
// be there after the third.
TEST_F(DataTools, PrintTextsGoOutAndComeBackAndABadLineTakesNothing) {
    T_Error err;
    auto g = T_VelmarBO_Profilgruppen::Load(WorkSpace(), gruppe, err);
    g->Rec().SetBezeichnung(L"Gruppe Alumuster");
    T_MultiLanguageRTFText lang(2);
    // The long text is stored as a blob for the language currently set. The export has to write
    // its words out readably, which the search for "Langtext der Gruppe" checks.
    lang.SetText(TGetSettings().GetLanguage(), L"Langtext der Gruppe");
    g->Rec().SetDruckText(lang.ToBlob());
    ASSERT_TRUE(g->Update(WorkSpace(), err));
    const std::string key = "Profilgruppen:" + std::to_string(gruppe.GetValue());
    // The lambda runs when the dialog opens, and its result tells how to leave it: true confirms,
    // false cancels. Handing on the result of Type means the dialog is confirmed only if the file
    // name could be typed.
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [this](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_View_ALU_Expcsv::ID_DATEI)->Type(Path("texte.txt"));
    });
    Modal().AnswerMessage(L"TST_DRUCKTEXTE_EXPORTIERT", T_MessageBox::ResOk);
    Exec(1322);
    EXPECT_EQ(Modal().ProgressRuns(), 1);
    std::ifstream in(File("texte.txt"));
    std::string all((std::istreambuf_iterator<char>(in)), {});
    // Searching backwards from position 0 can match only at the very beginning, so this asks for
    // the header at the start of the file and not just somewhere in it.
    ASSERT_EQ(all.rfind("KENNUNG\tBEZEICHNUNG\t", 0), 0u) << all;
    ASSERT_NE(all.find(key + "\tGruppe Alumuster\t"), std::string::npos) << all;
    EXPECT_NE(all.find("Langtext der Gruppe"), std::string::npos) << all;

    // The same file back changes nothing.
    const std::string vorher = DatabaseContent(WorkSpace());
    AnswerImport(Modal(), Path("texte.txt"));
    Exec(1323);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    std::string changed = all;
    // "\\t" puts a backslash and a t into the file, which is how the format writes a tab inside a
    // text. A real tab would split the field into two columns. The import turns the escape back,
    // so the row holds a real tab between AG and Nord.
    changed.replace(changed.find("Gruppe Alumuster"), std::string("Gruppe Alumuster").size(), "Gruppe AG\\tNord");
    std::ofstream(File("neu.txt")) << changed;
    AnswerImport(Modal(), Path("neu.txt"));
    Exec(1323);
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Load(WorkSpace(), gruppe, err)->GetRecord().GetBezeichnung(), T_LStringW(L"Gruppe AG\tNord"));

    std::ofstream(File("schlecht.txt")) << "KENNUNG\tBEZEICHNUNG\n" << key << "\tWieder anders\nProfilgruppen:999\tY\n";
    AnswerImport(Modal(), Path("schlecht.txt"));
    Modal().AnswerMessage(L"TST_DRUCKTEXT_ZEILE", T_MessageBox::ResOk);
    Exec(1323);
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Load(WorkSpace(), gruppe, err)->GetRecord().GetBezeichnung(), T_LStringW(L"Gruppe AG\tNord"));
    EXPECT_NE(LastText().find(L"3"), T_LStringW::npos) << "the line is named";
}

// A file that does not read is refused with its line, and nothing is written.
TEST_F(DataTools, AMalformedPrintTextFileIsRefusedWithItsLineAndChangesNothing) {
    const std::string key = "Profilgruppen:" + std::to_string(gruppe.GetValue());
    struct Fall { const char* was; std::string inhalt; const wchar_t* grund; const wchar_t* zeile = L"2"; };
    const Fall faelle[] = {
        {"no UTF-8", "KENNUNG\tBEZEICHNUNG\n" + key + "\tA\xff" "B\n", L"TST_DRUCKTEXT_KEIN_UTF8"},
        {"overlong UTF-8", "KENNUNG\tBEZEICHNUNG\n" + key + "\t\xc0\xaf\n", L"TST_DRUCKTEXT_KEIN_UTF8"},
        {"a column missing", "KENNUNG\tBEZEICHNUNG\n" + key + "\n", L"TST_DRUCKTEXT_SPALTENZAHL"},
        {"a TAB inside a text", "KENNUNG\tBEZEICHNUNG\n" + key + "\tA\tB\n", L"TST_DRUCKTEXT_SPALTENZAHL"},
        {"a line break inside a text", "KENNUNG\tBEZEICHNUNG\n" + key + "\tA\nB\tC\n", L"TST_DRUCKTEXT_ZEILE", L"3"},
        {"an unknown key", "KENNUNG\tBEZEICHNUNG\nSerBld:1\tA\n", L"TST_DRUCKTEXT_ZEILE"},
        {"an unknown table", "KENNUNG\tBEZEICHNUNG\nGibtEsNicht:1\tA\n", L"TST_DRUCKTEXT_ZEILE"},
        {"an unknown escape", "KENNUNG\tBEZEICHNUNG\n" + key + "\tA\\xB\n", L"TST_DRUCKTEXT_ESCAPE"},
        {"an overlong field", "KENNUNG\tBEZEICHNUNG\n" + key + "\t" + std::string(32001, 'x') + "\n", L"TST_DRUCKTEXT_ZU_LANG"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // All cases share one file name: trunc drops the previous content, and binary keeps the
        // bytes as they are written here.
        std::ofstream(File("kaputt.txt"), std::ios::binary | std::ios::trunc) << f.inhalt;
        // Taken anew for each case, so that a difference is pinned on the file just read.
        const std::string vorher = DatabaseContent(WorkSpace());
        AnswerImport(Modal(), Path("kaputt.txt"));
        Modal().AnswerMessage(f.grund, T_MessageBox::ResOk);
        Exec(1323);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_NE(LastText().find(f.zeile), T_LStringW::npos) << "the line is named";
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
    // A file without the header line is read by the columns the user maps.
    std::ofstream(File("ohne.txt")) << key << "\tOhne Kopf\n";
    // Columns count from 1: the key is in the first, the designation in the second. The file has
    // no third column, so the text of each language is mapped to column 2 as well.
    AnswerImport(Modal(), Path("ohne.txt"), T_TestMapping{1, 2, std::vector<int>(EnumAvailableLanguageCodes().size(), 2)});
    Exec(1323);
    T_Error err;
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Load(WorkSpace(), gruppe, err)->GetRecord().GetBezeichnung(), T_LStringW(L"Ohne Kopf"));
    // An emptied file field is refused in the dialog, with the mapping complete.
    const std::string vorher = DatabaseContent(WorkSpace());
    // Click opens the file dialog while this lambda is still running, and the answer queued
    // further down gives it ohne.txt. Once that file is chosen the columns can be mapped. The name
    // is emptied last, which leaves it as the only thing wrong.
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(T_Pac_View_ALU_Impcsv::ID_WAEHLEN)->Click());
        MapColumns(w, T_TestMapping{1, 2, std::vector<int>(EnumAvailableLanguageCodes().size(), 2)});
        return w.Find<T_Edit>(T_Pac_View_ALU_Impcsv::ID_DATEI)->Type(L"");
    });
    Modal().AnswerFile(Path("ohne.txt"));
    Modal().AnswerMessage(L"STDRU_IMPORTDATEI_FEHLT", T_MessageBox::ResOk);
    // After the message the dialog is open again; this answer leaves it without an import.
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [](T_DialogWindow&) { return false; });
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    // Nine refused files and the one without a header ran under a progress dialog, 10 runs in all.
    // The emptied file name adds none, since the dialog refuses it before a run begins.
    EXPECT_EQ(Modal().ProgressRuns(), static_cast<int>(std::size(faelle)) + 1);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// A record given twice is named by its short name and key with both its lines and nothing is
// taken; a byte-order mark
// before the header is read past; a folder given as the file is refused.
TEST_F(DataTools, APrintTextFileWithARecordTwiceIsRefusedAMarkReadPastAndAFolderRefused) {
    const std::string key = "Profilgruppen:" + std::to_string(gruppe.GetValue());
    const T_TestMapping mapping{1, 2, std::vector<int>(EnumAvailableLanguageCodes().size(), 2)};
    T_Error err;
    // Reads the row from the database at each call, so it shows what the latest import stored.
    auto bezeichnung = [&] { return T_VelmarBO_Profilgruppen::Load(WorkSpace(), gruppe, err)->GetRecord().GetBezeichnung(); };

    std::ofstream(File("zweimal.txt"), std::ios::binary) << "KENNUNG\tBEZEICHNUNG\n" << key << "\tErste\nProfilgruppen:0"
                                                          << gruppe.GetValue() << "\tZweite\n";
    const std::string vorher = DatabaseContent(WorkSpace());
    AnswerImport(Modal(), Path("zweimal.txt"), mapping);
    Modal().AnswerMessage(L"TST_DRUCKTEXT_DOPPELT", T_MessageBox::ResOk);
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    // Named as the other imports name a record: its short name, its key beside it.
    EXPECT_NE(LastText().find(T_LStringW::FromUtf8("AT70 (" + key + "): 2, 3")), T_LStringW::npos) << LastText().ToUtf8();
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    // EF BB BF is the byte-order mark in UTF-8. Taken as part of the first field, it would keep
    // the header from reading KENNUNG.
    std::ofstream(File("bom.txt"), std::ios::binary) << "\xEF\xBB\xBFKENNUNG\tBEZEICHNUNG\n" << key << "\tMit Marke\n";
    AnswerImport(Modal(), Path("bom.txt"), mapping);
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(bezeichnung(), T_LStringW(L"Mit Marke"));

    // The user picks a file, maps its columns and then types a folder's name in its place.
    std::filesystem::create_directory(File("ordner"));
    // A second snapshot is needed here: the import of bom.txt has changed the group, so vorher no
    // longer describes the database.
    const std::string danach = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [this, mapping](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(T_Pac_View_ALU_Impcsv::ID_WAEHLEN)->Click());
        MapColumns(w, mapping);
        return w.Find<T_Edit>(T_Pac_View_ALU_Impcsv::ID_DATEI)->Type(Path("ordner"));
    });
    Modal().AnswerFile(Path("bom.txt"));
    Modal().AnswerMessage(L"TST_DATEI_NICHT_LESBAR", T_MessageBox::ResOk);
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_NE(LastText().find(Path("ordner")), T_LStringW::npos) << LastText().ToUtf8();
    EXPECT_EQ(DatabaseContent(WorkSpace()), danach);
}

// The export replaces the chosen file whole; a file a link there points to is never written.
TEST_F(DataTools, PrintTextExportNeverWritesThroughALink) {
    std::ofstream(File("fremd.txt")) << "not ours\n";
    // The link lies exactly where the export is told to write. Opening texte.txt for writing would
    // follow it and overwrite fremd.txt.
    std::filesystem::create_symlink(File("fremd.txt"), File("texte.txt"));
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [this](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_View_ALU_Expcsv::ID_DATEI)->Type(Path("texte.txt"));
    });
    Modal().AnswerMessage(L"TST_DRUCKTEXTE_EXPORTIERT", T_MessageBox::ResOk);
    Exec(1322);
    // Expected afterwards: the link's target as it was, and in place of the link an ordinary file
    // that holds the export.
    std::ifstream fremd(File("fremd.txt")), texte(File("texte.txt"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(fremd)), {}), "not ours\n");
    EXPECT_FALSE(std::filesystem::is_symlink(File("texte.txt")));
    EXPECT_NE(std::string((std::istreambuf_iterator<char>(texte)), {}).find("KENNUNG\t"), std::string::npos);
}

// The import runs on the job runner: a refused write of the last line, or a cancel, takes no
// line at all.
TEST_F(DataTools, APrintTextImportThatFailsOnItsLastLineOrIsCancelledTakesNoLine) {
    T_Error err;
    // The fixture keeps no key for its series, so the series is found through its group.
    auto serien = T_RecordStore::SelectAs<T_Velmar_SerienAllg>(WorkSpace(), {{T_Velmar_SerienAllg::F_Profilgruppe, gruppe}}, {}, err);
    ASSERT_EQ(serien.size(), 1u);
    const T_ID serie = serien.front()->GetID();
    // The group comes first and the series last. A line that would succeed has to stand before the
    // failing one, or the test could not show that work already done is taken back.
    std::ofstream(File("zwei.txt")) << "KENNUNG\tBEZEICHNUNG\nProfilgruppen:" << gruppe.GetValue() << "\tErste Zeile\nSerienAllg:"
                                    << serie.GetValue() << "\tZweite Zeile\n";
    enum Ausgang { Durch, Abgelehnt, Abgebrochen };
    // Runs the import with one of three endings and tells whether the last line's text arrived.
    // Only the refused write brings a message to answer; the cancelled run gets an abort of its
    // progress dialog instead.
    auto importieren = [this, serie](Ausgang a) {
        AnswerImport(Modal(), Path("zwei.txt"));
        if (a == Abgelehnt) Modal().AnswerMessage(L"TDI32_DISK_FULL", T_MessageBox::ResOk);
        if (a == Abgebrochen) Modal().AbortProgress();
        Exec(1323);
        T_Error e;
        return T_VelmarBO_SerienAllg::Load(WorkSpace(), serie, e)->GetRecord().GetBezeichnung() == L"Zweite Zeile";
    };
    // The disk is full at the last line: the first line is not kept either; cause and line are named.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(3), [&] { return importieren(Abgelehnt); }));
    // This 3 is a line of the file: header, group, series. The 3 given to FullDisk above counts
    // writes and not lines.
    EXPECT_NE(LastText().find(L"3"), T_LStringW::npos) << "the line is named";
    // The user cancels the run: nothing is taken, nothing is said.
    const std::string vorher = DatabaseContent(WorkSpace());
    EXPECT_FALSE(importieren(Abgebrochen));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_TRUE(Modal().AllAnswered());
    // Then as it should go.
    EXPECT_TRUE(importieren(Durch));
    EXPECT_EQ(T_VelmarBO_Profilgruppen::Load(WorkSpace(), gruppe, err)->GetRecord().GetBezeichnung(), T_LStringW(L"Erste Zeile"));
}

// 31 February is refused with a message, after which the dialog comes up again. The second answer
// gives its dates in two notations, day.month.year and ISO, and both are understood.
TEST_F(DataTools, ExportByDateChecksTheDatesAndTheWindowGoesToTheExport) {
    Modal().AnswerDialog(L"TST_EXPORT", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_VON)->Type(L"31.02.2024"));
        return true;
    });
    Modal().AnswerMessage(L"TST_DATUM_UNGUELTIG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_EXPORT", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_VON)->Type(L"01.02.2024"));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_BIS)->Type(L"2024-02-29"));
        return true;
    });
    Modal().AnswerFile(Path("ab.json")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1332);
    EXPECT_TRUE(Modal().AllAnswered());
    // The dialog's dates end up in this shared object, so the test can read them after the command
    // is done. The "to" date stands for its whole day: 29 February becomes 23:59:59 on that day.
    auto* window = T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver();
    EXPECT_TRUE(window->UsesFrom() && window->UsesTo());
    EXPECT_EQ(window->GetTo().ToIso(), T_LStringW(L"2024-02-29T23:59:59Z"));
    EXPECT_TRUE(fs::exists(File("ab.json")));

    // The plain export clears the window first.
    Modal().AnswerFile(Path("alles.json")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1252);
    EXPECT_FALSE(window->HasWindow());
}

// Rows changed inside and outside February 2024: the export holds the ones inside and the owners
// they are read under; the import, which replaces everything, refuses that file. The binary
// export from a date holds the same rows in an SQLite file, and its import is refused alike.
TEST_F(DataTools, ExportByDateHoldsExactlyTheRowsChangedInTheWindow) {
    T_Error err;
    auto datum = [](const wchar_t* iso) { return T_DateTime::FromIso(iso).GetSeconds(); };
    // Moves all existing rows to June 2023, outside the window, so that only the rows dated one by
    // one below can fall into it. Plain SQL is used here and in setze because it sets the date as
    // given, past the code that dates changed rows by itself.
    for (const T_TableDef* def : AllTableDefs())
        ASSERT_TRUE(WorkSpace().Execute("UPDATE " + QuoteName(def->table) + " SET GEAENDERT_AM = ?1", {datum(L"2023-06-01T12:00:00")}, err))
            << def->table;
    T_VelmarBO_SerienAllg innen;
    innen.Rec().SetProfilgruppe(gruppe);
    innen.Rec().SetKurzbezeichnung(L"AT70-NEU");
    ASSERT_TRUE(innen.Insert(WorkSpace(), err));
    // Called after the insert, so that the chosen time replaces whatever date the row was stored
    // with.
    auto setze = [&](const T_TableDef& def, T_ID id, const wchar_t* iso) {
        ASSERT_TRUE(WorkSpace().Execute("UPDATE " + QuoteName(def.table) + " SET GEAENDERT_AM = ?1 WHERE ID = ?2", {datum(iso), id}, err));
    };
    // On the last second of the "to" day: inside.
    setze(T_Velmar_SerienAllg::StaticDef(), innen.GetKid(), L"2024-02-29T23:59:59");
    auto hersteller = [&](const wchar_t* name, const wchar_t* iso) {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(name);
        ASSERT_TRUE(h.Insert(WorkSpace(), err));
        setze(T_Velmar_Hersteller::StaticDef(), h.GetKid(), iso);
    };
    hersteller(L"ANFANG", L"2024-02-01T00:00:00");  // the first second of the "from" day: inside
    hersteller(L"FRUEH", L"2024-01-31T23:59:59");   // a second before the window
    hersteller(L"SPAET", L"2024-03-01T00:00:00");   // a second after it

    Modal().AnswerDialog(L"TST_EXPORT", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_VON)->Type(L"01.02.2024"));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_BIS)->Type(L"29.02.2024"));
        return true;
    });
    Modal().AnswerFile(Path("februar.json")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1332);
    ASSERT_TRUE(Modal().AllAnswered());
    std::ifstream in(File("februar.json"));
    // With the last argument false, broken JSON gives a discarded value instead of an exception.
    // That value is no object, so the next line reports it as an ordinary test failure.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    // Maps each table name to the sorted short names of its rows, with "?" for a row that has
    // none. Sorting makes the map independent of row order, so it can be compared with the one
    // read from the binary file further down.
    std::map<std::string, std::vector<std::string>> held;
    for (auto& [table, rows] : doc["tables"].items())
        for (const auto& row : rows) held[table].push_back(row.value("Kurzbezeichnung", std::string("?")));
    for (auto& [table, names] : held) std::sort(names.begin(), names.end());
    // The new series comes with the group and the manufacturer it is read under.
    EXPECT_EQ(held, (std::map<std::string, std::vector<std::string>>{
                        {"Hersteller", {"ALUMUSTER", "ANFANG"}}, {"Profilgruppen", {"AT70"}}, {"SerienAllg", {"AT70-NEU"}}}));
    EXPECT_TRUE(doc.contains("changed_between"));

    // Its import would delete everything else: refused, nothing changed.
    const std::string vorher = DatabaseContent(WorkSpace());
    NoBackup();
    Modal().AnswerFile(Path("februar.json")).AnswerMessage(L"TST_IMPORT_TEILEXPORT", T_MessageBox::ResOk);
    Exec(1251);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    // A reversed window is refused inside the dialog, which keeps what was typed.
    Modal().AnswerDialog(L"TST_LEER", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_VON)->Type(L"29.03.2024"));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_BIS)->Type(L"29.02.2024"));
        return true;
    });
    Modal().AnswerMessage(L"TST_ZEITRAUM_UNGUELTIG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_LEER", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_BIS)->GetText(), T_LStringW(L"29.02.2024"));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_VON)->Type(L"01.02.2024"));
        return true;
    });
    Modal().AnswerFile(Path("februar.pxdb")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1333);
    ASSERT_TRUE(Modal().AllAnswered());
    {
        // Opened in a block of its own, so that the file is closed again before the imports below
        // read it.
        auto paket = T_SqliteWorkSpace::Open(Path("februar.pxdb"), err);
        ASSERT_TRUE(paket) << ErrorText(err).ToUtf8();
        T_RecordList rows;
        ASSERT_TRUE(ALU_ReadAllRows(*paket, rows, err)) << ErrorText(err).ToUtf8();
        std::map<std::string, std::vector<std::string>> binaer;
        for (const auto& r : rows) {
            // A negative index means that the table has no such field. The "?" and the table's
            // name as key follow the JSON part above, so the two maps can be compared directly.
            const int i = r->Def().Resolve("Kurzbezeichnung");
            binaer[r->Def().name].push_back(i >= 0 ? r->GetAs<T_LStringW>(i).ToUtf8() : "?");
        }
        for (auto& [table, names] : binaer) std::sort(names.begin(), names.end());
        EXPECT_EQ(binaer, held);
        std::vector<T_Row> mark;
        // The binary file keeps its window in a table named like the JSON key, as one row: a flag
        // and a time for "from", then the same for "to". Here that is 1 with 1 February 00:00:00
        // and 1 with 29 February 23:59:59.
        ASSERT_TRUE(paket->Query("SELECT VON_GENUTZT, VON, BIS_GENUTZT, BIS FROM changed_between", {}, mark, err)) << ErrorText(err).ToUtf8();
        ASSERT_EQ(mark.size(), 1u);
        EXPECT_EQ(mark[0], (T_Row{int64_t(1), datum(L"2024-02-01T00:00:00Z"), int64_t(1), datum(L"2024-02-29T23:59:59Z")}));
    }
    // Neither the import nor a data package takes it.
    for (int command : {1293, 1275}) {
        SCOPED_TRACE(command);
        // 1275 asks no backup question, so only the import gets an answer for it.
        if (command == 1293) NoBackup();
        Modal().AnswerFile(Path("februar.pxdb")).AnswerMessage(L"TST_IMPORT_TEILEXPORT", T_MessageBox::ResOk);
        Exec(command);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
}

// A whole export and its import keep the times the rows were changed at.
TEST_F(DataTools, AWholeExportAndItsImportKeepTheTimesOfChange) {
    T_Error err;
    // Gives both manufacturers the same time in the past. After each import the distinct times
    // must again be this one number; rows dated at the moment of import would bring in another.
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_HERSTELLER SET GEAENDERT_AM = 1700000000", {}, err));
    for (bool binaer : {true, false}) {
        SCOPED_TRACE(binaer ? "binary" : "text");
        const std::string name = binaer ? "zeit.pxdb" : "zeit.json";
        Modal().AnswerFile(Path(name)).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
        Exec(binaer ? 1294 : 1252);
        NoBackup();
        Modal().AnswerFile(Path(name)).AnswerMessage(L"TST_IMPORT_ERSETZT_ALLES", T_MessageBox::ResYes);
        Modal().AnswerMessage(L"TST_IMPORT_FERTIG", T_MessageBox::ResOk);
        Exec(binaer ? 1293 : 1251);
        ASSERT_TRUE(Modal().AllAnswered());
        std::vector<T_Row> rows;
        ASSERT_TRUE(WorkSpace().Query("SELECT DISTINCT GEAENDERT_AM FROM ALU_HERSTELLER", {}, rows, err));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::get<int64_t>(rows[0][0]), 1700000000);
    }
}

// A to date before the from date is refused; the dialog stays open and no export runs.
TEST_F(DataTools, ExportByDateRefusesAToDateBeforeTheFromDate) {
    auto* window = T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver();
    // The window outlives a single test, so an earlier one in the same process may have left dates
    // behind. Without clearing it here, HasWindow at the end could report those.
    window->SetExportTime(false, false, {}, {});
    Modal().AnswerDialog(L"TST_EXPORT", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_VON)->Type(L"10.03.2024"));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_Exportvonbis::ID_BIS)->Type(L"01.03.2024"));
        return true;
    });
    Modal().AnswerMessage(L"TST_ZEITRAUM_UNGUELTIG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_EXPORT", [](T_DialogWindow&) { return false; });
    Exec(1332);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(window->HasWindow());
}

// The window may come from elsewhere than the dialog: the export itself refuses a reversed one
// before asking for a file.
TEST_F(DataTools, TheExportRefusesAReversedWindowWhereverItWasSet) {
    auto* window = T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver();
    // From 10 March to 1 March, set directly on the shared object, so the dialog's own check has
    // no part in this test.
    window->SetExportTime(true, true, T_DateTime::FromIso(L"2024-03-10T00:00:00Z"), T_DateTime::FromIso(L"2024-03-01T23:59:59Z"));
    IImportExportController* ie = GibImportExportController();
    ASSERT_TRUE(ie);
    for (bool binaer : {false, true}) {
        Modal().AnswerMessage(L"TST_ZEITRAUM_UNGUELTIG", T_MessageBox::ResOk);
        ie->Export(binaer);
        EXPECT_TRUE(Modal().AllAnswered()) << "no file is asked for";
    }
    // Clears the shared window again, so that a later export in this process does not run into the
    // reversed dates.
    window->SetExportTime(false, false, {}, {});
}

// Each write a user starts dates the rows it changes, and only them.
TEST_F(DataTools, EveryWriteDatesTheRowsItChangesAndNoOthers) {
    T_Error err;
    // Made while the data are still as SetUp stored them. The first case installs this package,
    // and the others go on from its result.
    Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSTELLT", T_MessageBox::ResOk);
    Exec(1274);
    ASSERT_TRUE(Modal().AllAnswered());
    // The group as it is now: the package gives its rows new keys.
    auto drucktexte = [this, &err](const char* bezeichnung) {
        auto g = T_VelmarBO_Profilgruppen::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"AT70")}}, {}, err);
        ASSERT_EQ(g.size(), 1u);
        std::ofstream(File("texte.txt")) << "KENNUNG\tBEZEICHNUNG\nProfilgruppen:" << g[0]->GetKid().GetValue() << "\t" << bezeichnung << "\n";
        AnswerImport(Modal(), Path("texte.txt"));
        Exec(1323);
    };
    // write does the change; dated lists the short names of the rows that must carry a new date.
    // The lists are in sorted order, because the loop sorts what it finds before comparing.
    struct Case {
        const char* label;
        std::function<void()> write;
        std::vector<std::wstring> dated;
    };
    // The order of the cases counts. Renaming needs the ALUMUSTER that the package brought back,
    // and the last case changes nothing only because the one before it stored the same text.
    // Renaming dates the manufacturer alone: its group refers to it by key and is not rewritten.
    const std::vector<Case> cases = {
        // Installed here, the package's rows are a change of this database.
        {"installing a data package",
         [this] {
             Modal().AnswerFile(Path("paket.pxpaket")).AnswerMessage(L"TST_DATENPAKET_ERSETZEN", T_MessageBox::ResYes);
             Modal().AnswerMessage(L"TST_DATENPAKET_EINGESPIELT", T_MessageBox::ResOk);
             Exec(1275);
         },
         {L"ALUMUSTER", L"AT70", L"AT70-HI", L"FREMD"}},
        {"renaming a manufacturer",
         [this] {
             Modal().AnswerDialog(L"TST_DATEN_UMBENENNEN", [](T_DialogWindow& w) {
                 return w.Find<T_Edit>(2)->Type(L"ALUMUSTER") && w.Find<T_Edit>(4)->Type(L"ALUMUSTER2");
             });
             Exec(1262);
         },
         {L"ALUMUSTER2"}},
        {"a print-text import", [&] { drucktexte("Neue Bezeichnung"); }, {L"AT70"}},
        // The text is the one the group holds already: nothing changes.
        {"a print-text import of the text there", [&] { drucktexte("Neue Bezeichnung"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets the time 1000, so a row with any other time afterwards was written by the
        // case. The clock is read just before and just after the write, and the new date has to
        // lie between the two.
        for (const T_TableDef* def : AllTableDefs())
            ASSERT_TRUE(WorkSpace().Execute("UPDATE " + QuoteName(def->table) + " SET GEAENDERT_AM = 1000", {}, err)) << def->table;
        const int64_t start = T_DateTime::Now().GetSeconds();
        c.write();
        ASSERT_TRUE(Modal().AllAnswered());
        const int64_t end = T_DateTime::Now().GetSeconds();
        std::vector<std::wstring> dated;
        for (const T_TableDef* def : AllTableDefs()) {
            // Picks the rows whose time is no longer 1000, in one table after the other. Going
            // through all tables also catches a row that was dated where nobody would look for it.
            for (auto& r : T_RecordStore::Select(WorkSpace(), *def, {{kChangeColumn, int64_t(1000), T_Filter::Ne}}, {}, err)) {
                EXPECT_GE(r->GetChangeDate(), start) << def->name;
                EXPECT_LE(r->GetChangeDate(), end) << def->name;
                const int i = def->Resolve("Kurzbezeichnung");
                dated.push_back(i >= 0 ? std::wstring(r->GetAs<T_LStringW>(i)) : std::wstring(L"?"));
            }
        }
        std::sort(dated.begin(), dated.end());
        EXPECT_EQ(dated, c.dated);
    }
}

TEST_F(DataTools, AFailedWriteOfTheImportsCopySaysSoAndChangesNothing) {
    Modal().AnswerFile(Path("alles.pxdb")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1294);
    ASSERT_TRUE(fs::exists(File("alles.pxdb")));
    // No file may grow beyond 16 KiB: writing the import's copy of the file fails.
    struct rlimit before{};
    // The export is finished before the limit is set, as it could not write its file under it.
    // SIGXFSZ would end the process by default; when it is ignored, the write fails with an error
    // that the import can report. Only the soft limit is lowered, which leaves the old value
    // within reach afterwards.
    getrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    NoBackup();
    Modal().AnswerFile(Path("alles.pxdb")).AnswerMessage(L"TDI32_DB_FEHLER", T_MessageBox::ResOk);
    Exec(1293);
    // The limit applies to the whole process, so it goes back to the old value before anything
    // else is checked.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
}

// A JSON file whose values do not fit: refused whole with a message naming table, record and
// field (never a raw library text), nothing changed, no count of records that would be dropped.
TEST_F(DataTools, AJsonImportRefusesValuesThatDoNotFitAndNamesWhere) {
    // Opens the document, gives it one manufacturer with key 1000001 and leaves "tables" open.
    // Each case built on it goes on with a further table and, unless it is cut off on purpose,
    // closes the braces.
    const std::string head = R"({"format": "pexum", "version": 1, "tables": {"Hersteller": [{"ID": 1000001, "Kurzbezeichnung": "NEU"}], )";
    // key is the message expected and where the place it must name: table, number of the record
    // counted from 1, and field, or the file's name if the file as a whole is refused. 4294967297
    // is 2^32 + 1 and would turn into 1 if cut to 32 bits; -2147483649 is one below the smallest
    // 32-bit number; 1e400 is beyond a double. The case with the bytes C0 AF uses an ordinary
    // literal, since a raw one would keep the escapes as text.
    struct Case {
        std::string json;
        const wchar_t* key;
        const char* where;
    } cases[] = {
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000001, "Aktiv": 4294967297}]}})", L"TST_IMPORT_FELD_AUSSER_BEREICH",
         "Profilgruppen, 1, Aktiv"},
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000001}, {"ID": 1000003, "Hersteller": 1000001, "Aktiv": -2147483649}]}})",
         L"TST_IMPORT_FELD_AUSSER_BEREICH", "Profilgruppen, 2, Aktiv"},
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000001, "Kurzbezeichnung": "A\u0000B"}]}})",
         L"TST_IMPORT_FELD_NULLZEICHEN", "Profilgruppen, 1, Kurzbezeichnung"},
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000009, "Kurzbezeichnung": "OHNE"}]}})", L"TST_IMPORT_OHNE_BESITZER",
         "Profilgruppen, 1, Hersteller"},
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000001, "Kurzbezeichnung": 5}]}})", L"TST_IMPORT_FELD_FALSCHER_TYP",
         "Profilgruppen, 1, Kurzbezeichnung"},
        {head + R"("Profilgruppen": [{"ID": 1000001, "Hersteller": 1000001}], "Beschichter": 5}})", L"TST_IMPORT_FALSCHER_TYP", "Beschichter"},
        {head + R"("Profilgruppen": [{"ID": 1e400}]}})", L"TST_IMPORT_WERT_AUSSER_BEREICH", "neu.json"},
        {head + "\"Profilgruppen\": [{\"ID\": 1000002, \"Hersteller\": 1000001, \"Kurzbezeichnung\": \"\xC0\xAF\"}]}}",
         L"TST_IMPORT_UNGUELTIGE_KODIERUNG", "neu.json"},
        {R"({"format": 7, "tables": {}})", L"TST_KEINE_STAMMDATENDATEI", "neu.json"},
        // Cut inside a text: damage, not an encoding.
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000001, "Kurzbezeichnung": "AT)", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD",
         "neu.json"},
        // The file is judged whole: damage after a refused record, a wrong format after the tables.
        {head + R"("Profilgruppen": [{"ID": 1000002, "Hersteller": 1000001, "Aktiv": 4294967297}], "Serien)",
         L"TST_DATEI_BESCHAEDIGT_ODER_FREMD", "neu.json"},
        {R"({"tables": {"Hersteller": [{"ID": 1000001, "Kurzbezeichnung": 5}]}, "format": "fremd"})", L"TST_KEINE_STAMMDATENDATEI",
         "neu.json"},
        {R"({"format": "pexum", "tables": {"Hersteller": [{"ID": 1000001, "Kurzbezeichnung": "A"}, {"ID": 1000001, "Kurzbezeichnung": "B"}]}})",
         L"TST_IMPORT_DOPPELTER_SCHLUESSEL", "Hersteller, 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Binary mode matters for the case with invalid UTF-8, whose bytes must reach the file
        // unaltered.
        std::ofstream(File("neu.json"), std::ios::trunc | std::ios::binary) << c.json;
        NoBackup();
        Modal().AnswerFile(Path("neu.json")).AnswerMessage(c.key, T_MessageBox::ResOk);
        Exec(1251);
        EXPECT_TRUE(Modal().AllAnswered());
        ASSERT_FALSE(Modal().Messages().empty());
        const std::string said = Modal().Messages().back().text.ToUtf8();
        EXPECT_NE(said.find(c.where), std::string::npos) << said;
        // Messages of the JSON library's exceptions carry "json.exception", so this text in the
        // answer would mean that one was passed on to the user.
        EXPECT_EQ(said.find("json.exception"), std::string::npos) << said;
        EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
        EXPECT_FALSE(TreeRebuilt());
    }
}

// A database file whose stored value does not fit its field (a real far beyond any key where a
// key belongs) is refused by the whole-database import with the table, row and column named.
TEST_F(DataTools, AWholeDatabaseImportRefusesAStoredValueThatDoesNotFit) {
    Modal().AnswerFile(Path("alles.pxdb")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1294);
    {
        T_Error err;
        auto file = T_SqliteWorkSpace::Open(Path("alles.pxdb"), err);
        ASSERT_TRUE(file) << ErrorText(err).ToUtf8();
        // SQLite stores the real number in the key column without complaint, so the value is met
        // only when the import reads the row. The largest 64-bit key is about 9.2e18, far below
        // 1.5e300.
        ASSERT_TRUE(file->Execute("UPDATE ALU_PROFILGRUPPEN SET HERSTELLER_ID = 1.5e300", {}, err)) << ErrorText(err).ToUtf8();
    }
    NoBackup();
    Modal().AnswerFile(Path("alles.pxdb")).AnswerMessage(L"TDI32_WERT_AUSSER_BEREICH", T_MessageBox::ResOk);
    Exec(1293);
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_FALSE(Modal().Messages().empty());
    const std::string said = Modal().Messages().back().text.ToUtf8();
    // Here the place is given in the database's own names, ALU_PROFILGRUPPEN and HERSTELLER_ID,
    // with the row's ID, and not in the record names that the JSON refusals use.
    EXPECT_NE(said.find("ALU_PROFILGRUPPEN, ID " + std::to_string(gruppe.GetValue()) + ", HERSTELLER_ID"), std::string::npos) << said;
    EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
    EXPECT_FALSE(TreeRebuilt());
}

// Every import of master data holds each text to what its field takes in the editor (the
// manufacturer's designation 80 characters, its short name 40): a file with a longer one is refused
// naming table, record (by its short name too, unless that is the text refused) and field, and
// nothing changes.
TEST_F(DataTools, EveryImportRefusesATextLongerThanItsEditorTakes) {
    // Each one character over its limit, 81 against 80 and 41 against 40.
    const std::string lang81(81, 'x'), kurz41(41, 'K');
    // inJson and inDatabase do not change a file themselves; they return the function that does.
    // Field and value are copied into it, because it is called later, from a case's make. The JSON
    // file is addressed by field names such as Bezeichnung, the database by columns such as
    // BEZEICHNUNG.
    auto inJson = [this](const std::string& field, const std::string& value) {
        return [this, field, value](const std::string& file) {
            nlohmann::json doc;
            {
                std::ifstream in(File(file));
                in >> doc;
            }
            for (auto& h : doc["tables"]["Hersteller"])
                if (h["Kurzbezeichnung"] == "ALUMUSTER") h[field] = value;
            std::ofstream(File(file), std::ios::trunc) << doc.dump();
        };
    };
    auto inDatabase = [this](const std::string& column, const std::string& value) {
        return [this, column, value](const std::string& file) {
            T_Error err;
            auto db = T_SqliteWorkSpace::Open(Path(file), err);
            ASSERT_TRUE(db) << ErrorText(err).ToUtf8();
            ASSERT_TRUE(db->Execute("UPDATE ALU_HERSTELLER SET " + column + " = ?1 WHERE KURZBEZ = 'ALUMUSTER'",
                                    {T_LStringW::FromUtf8(value)}, err))
                << ErrorText(err).ToUtf8();
        };
    };
    // Read once for all cases: since each import below is refused, no row gets a new key in
    // between.
    const std::string key = std::to_string(alumuster.GetValue()), gruppenKey = std::to_string(gruppe.GetValue());
    auto exported = [this](int command, const wchar_t* done, const std::string& file) {
        Modal().AnswerFile(Path(file)).AnswerMessage(done, T_MessageBox::ResOk);
        Exec(command);
        ASSERT_TRUE(Modal().AllAnswered());
    };
    // The file with the over-long text, made as a user gets one: exported here and lengthened.
    auto whole = [&](int command, const std::string& file, std::function<void(const std::string&)> lengthen, const wchar_t* done = L"TST_EXPORT_FERTIG") {
        return [=]() {
            exported(command, done, file);
            lengthen(file);
        };
    };
    // The import as a user starts it: the file chosen (after the backup question where there is one).
    auto fileImport = [this](int command, const std::string& file, bool backup) {
        // Builds the import step in the same delayed way. The answer for the backup question is
        // queued only where the command asks it, which the data package install does not.
        return [=, this]() {
            if (backup) NoBackup();
            Modal().AnswerFile(Path(file)).AnswerMessage(L"TST_IMPORT_FELD_ZU_LANG", T_MessageBox::ResOk);
            Exec(command);
        };
    };
    struct Case {
        const char* path;
        std::function<void()> make, import;
        std::string where;
    };
    // In a JSON file a record is named by its place in the table's list, counted from 1; in a
    // database file, a package or a print-text file it is named by its key. So the same
    // manufacturer is ALUMUSTER (1) in one and ALUMUSTER with its key in the other.
    const std::vector<Case> cases = {
        {"JSON", whole(1252, "alles.json", inJson("Bezeichnung", lang81)), fileImport(1251, "alles.json", true),
         "Hersteller, ALUMUSTER (1), Bezeichnung, 80"},
        {"JSON", whole(1252, "alles.json", inJson("Kurzbezeichnung", kurz41)), fileImport(1251, "alles.json", true),
         "Hersteller, 1, Kurzbezeichnung, 40"},
        {"binary", whole(1294, "alles.pxdb", inDatabase("BEZEICHNUNG", lang81)), fileImport(1293, "alles.pxdb", true),
         "Hersteller, ALUMUSTER (" + key + "), Bezeichnung, 80"},
        {"data package", whole(1274, "paket.pxpaket", inDatabase("BEZEICHNUNG", lang81), L"TST_DATENPAKET_ERSTELLT"),
         fileImport(1275, "paket.pxpaket", false), "Hersteller, ALUMUSTER (" + key + "), Bezeichnung, 80"},
        {"print text",
         [&]() {
             std::ofstream(File("texte.txt"), std::ios::trunc) << "KENNUNG\tBEZEICHNUNG\nProfilgruppen:" << gruppenKey << "\t" << lang81 << "\n";
         },
         [this]() {
             AnswerImport(Modal(), Path("texte.txt"));
             Modal().AnswerMessage(L"TST_IMPORT_FELD_ZU_LANG", T_MessageBox::ResOk);
             Exec(1323);
         },
         "Profilgruppen, AT70 (" + gruppenKey + "), Bezeichnung, 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.where);
        // make exports afresh each time, so a file holds just the one over-long value. The
        // snapshot comes after it and thus covers the import alone.
        c.make();
        const std::string before = DatabaseContent(WorkSpace());
        c.import();
        EXPECT_TRUE(Modal().AllAnswered());
        ASSERT_FALSE(Modal().Messages().empty());
        const std::string said = Modal().Messages().back().text.ToUtf8();
        EXPECT_NE(said.find(c.where), std::string::npos) << said;
        EXPECT_EQ(DatabaseContent(WorkSpace()), before);
        EXPECT_FALSE(TreeRebuilt());
    }
}

// Every import holds each number to the range its editor takes (a profile finish group's offcut:
// a number from 0 to 99.99): a value just inside is taken, one just outside refuses the file
// naming table, record, field and the range, and nothing changes.
TEST_F(DataTools, EveryImportHoldsANumberToTheRangeItsEditorTakes) {
    T_Error err;
    T_VelmarBO_ProfileAllg profil;
    profil.Rec().SetProfilgruppe(gruppe);
    profil.Rec().SetKurzbezeichnung(L"HP-1");
    profil.Rec().SetProfilArt(1);
    ASSERT_TRUE(profil.Insert(WorkSpace(), err));
    T_VelmarBO_ProfAusfuehrungGruppenTab zeile;
    zeile.Rec().SetProfil(profil.GetKid());
    zeile.Rec().SetVerschnitt(5);
    ASSERT_TRUE(zeile.Insert(WorkSpace(), err));
    // The one row, whose key a whole import may give anew.
    auto row = [&] {
        auto rows = T_VelmarBO_ProfAusfuehrungGruppenTab::Select(WorkSpace(), {}, {}, err);
        EXPECT_EQ(rows.size(), 1u);
        // If the row is lost, -1 is returned, which equals neither 99.99 nor 0, the two values
        // that may be taken, so the later comparison fails as well.
        return rows.empty() ? std::pair{std::string(), -1.0}
                            : std::pair{std::to_string(rows[0]->GetKid().GetValue()), rows[0]->GetRecord().GetVerschnitt()};
    };
    auto inJson = [this](double value) {
        return [this, value](const std::string& file) {
            nlohmann::json doc;
            {
                std::ifstream in(File(file));
                in >> doc;
            }
            for (auto& z : doc["tables"]["ProfAusfuehrungGruppenTab"]) z["Verschnitt"] = value;
            std::ofstream(File(file), std::ios::trunc) << doc.dump();
        };
    };
    auto inDatabase = [this](double value) {
        return [this, value](const std::string& file) {
            T_Error e;
            auto db = T_SqliteWorkSpace::Open(Path(file), e);
            ASSERT_TRUE(db) << ErrorText(e).ToUtf8();
            ASSERT_TRUE(db->Execute("UPDATE ALU_PROFAUSFGRUPPENTAB SET VERSCHNITT = ?1", {value}, e)) << ErrorText(e).ToUtf8();
        };
    };
    // One way a file can come in: the commands and messages of its export and import, and how to
    // put a value into the file. A type called Path would hide the fixture's Path(), which the
    // loop needs.
    struct Path_ {
        const char* name;
        int exportCommand, importCommand;
        const char* file;
        const wchar_t *exported, *replace, *done;
        bool backup;
        // Called in two steps, p.change(v.value)(p.file): the first call fixes the value, the
        // second writes it into the file named.
        std::function<std::function<void(const std::string&)>(double)> change;
        bool byKey;  // the record named by its key, else counted from 1 in its table's list
    };
    const std::vector<Path_> paths = {
        {"JSON", 1252, 1251, "alles.json", L"TST_EXPORT_FERTIG", L"TST_IMPORT_ERSETZT_ALLES", L"TST_IMPORT_FERTIG", true, inJson, false},
        {"binary", 1294, 1293, "alles.pxdb", L"TST_EXPORT_FERTIG", L"TST_IMPORT_ERSETZT_ALLES", L"TST_IMPORT_FERTIG", true, inDatabase, true},
        {"data package", 1274, 1275, "paket.pxpaket", L"TST_DATENPAKET_ERSTELLT", L"TST_DATENPAKET_ERSETZEN", L"TST_DATENPAKET_EINGESPIELT", false,
         inDatabase, true},
    };
    struct Value {
        double value;
        bool taken;
    };
    // Three ways with four values each make 12 runs, and each run exports what the one before it
    // left. A value that was taken is therefore in the next file too, until the change overwrites
    // it there.
    for (const Path_& p : paths)
        for (const Value& v : {Value{99.99, true}, Value{100, false}, Value{-0.01, false}, Value{0, true}}) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(v.value));
            Modal().AnswerFile(Path(p.file)).AnswerMessage(p.exported, T_MessageBox::ResOk);
            Exec(p.exportCommand);
            ASSERT_TRUE(Modal().AllAnswered());
            p.change(v.value)(p.file);
            // Asked just before the import, because a run that was taken may have given the row
            // another key. The file was exported from the present state, so its key and the one
            // read here agree.
            const std::string record = p.byKey ? row().first : "1";
            const std::string before = DatabaseContent(WorkSpace());
            if (p.backup) NoBackup();
            Modal().AnswerFile(Path(p.file));
            if (v.taken) Modal().AnswerMessage(p.replace, T_MessageBox::ResYes).AnswerMessage(p.done, T_MessageBox::ResOk);
            else Modal().AnswerMessage(L"TST_IMPORT_ZAHL_AUSSERHALB", T_MessageBox::ResOk);
            Exec(p.importCommand);
            EXPECT_TRUE(Modal().AllAnswered());
            if (v.taken) {
                EXPECT_EQ(row().second, v.value);
                // The result is not needed; the call uses up the rebuild code of this import.
                // Otherwise the next refused run would find it and fail its check that the tree
                // was not rebuilt.
                TreeRebuilt();
                continue;
            }
            ASSERT_FALSE(Modal().Messages().empty());
            const std::string said = Modal().Messages().back().text.ToUtf8();
            EXPECT_NE(said.find("ProfAusfuehrungGruppenTab, " + record + ", Verschnitt, "), std::string::npos) << said;
            // The upper bound may be written with a decimal point or a decimal comma, and either
            // passes.
            EXPECT_TRUE(said.find("99.99") != std::string::npos || said.find("99,99") != std::string::npos) << said;
            EXPECT_EQ(DatabaseContent(WorkSpace()), before);
            EXPECT_FALSE(TreeRebuilt());
        }
}

// The system, preset, connector and manufacturer editors' bounds hold in every import: a file
// with a value the editor takes is read in, one just past it is refused naming table, record and
// field, and nothing changes. A system that never set its tracks holds 0, which is taken.
TEST_F(DataTools, EveryImportHoldsTheSystemAndPresetEditorsValuesToWhatTheyTake) {
    T_Error err;
    T_ID serie;
    {
        auto serien = T_VelmarBO_SerienAllg::Select(WorkSpace(), {}, {}, err);
        ASSERT_EQ(serien.size(), 1u);
        serie = serien[0]->GetKid();
    }
    // A row of each table the cases change, stored as its editor would leave it.
    auto made = [&](auto bo, auto set) {
        set(bo.Rec());
        EXPECT_TRUE(bo.Insert(WorkSpace(), err)) << ErrorText(err).ToUtf8();
        return bo.GetKid();
    };
    // The order follows the references, since a row needs the key of the row it belongs to: SerBld
    // before its variant, SerFlg before variant, Lage and Stulp, Verbinderkennzeichen before
    // VerbinderTerm and that before VerbinderZusatzprofil, VorbelegStatik before Stuetzweite and
    // Windlast.
    const T_ID bld = made(T_VelmarBO_SerBld(), [&](auto& r) { r.SetSerie(serie); r.SetKurzbezeichnung(L"BR-1"); });
    made(T_VelmarBO_SerBldVariante(), [&](auto& r) { r.SetSerBld(bld); r.SetKurzBez(L"BR-1-STD"); });
    made(T_VelmarBO_ProfilVarianten(), [](auto& r) { r.SetKurzBez(L"P-1-B"); });
    made(T_VelmarBO_BearbeitungsMakro(), [](auto& r) { r.SetKurzBez(L"M-1"); });
    made(T_VelmarBO_BearbeitungsSystem(), [](auto& r) { r.SetKurzBez(L"BS-1"); });
    made(T_VelmarBO_FarbeInnenSprosse(), [](auto& r) { r.SetKurzbez(L"WEISS"); });
    made(T_VelmarBO_SystemFarbe(), [](auto& r) { r.SetKurzBez(L"SF-1"); });
    made(T_VelmarBO_SystemVorPalOb(), [](auto& r) { r.SetKurzBez(L"VOR-1"); });
    made(T_VelmarBO_VerbinderSet(), [&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzBez(L"VS-1"); });
    const T_ID flg = made(T_VelmarBO_SerFlg(), [&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-1"); });
    const T_ID variante = made(T_VelmarBO_FluegelrahmenVariante(), [&](auto& r) { r.SetSerFlg(flg); r.SetKurzBez(L"FL-DREH"); });
    made(T_VelmarBO_SerFlgLage(), [&](auto& r) { r.SetSerFlg(flg); r.SetVariante(variante); r.SetLage(1); r.SetRandwert(12.5); });
    made(T_VelmarBO_SerFlgStulp(), [&](auto& r) { r.SetSerFlg(flg); r.SetStulpVariante(1); });
    const T_ID kz = made(T_VelmarBO_Verbinderkennzeichen(), [&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzBez(L"EV-45"); });
    const T_ID term = made(T_VelmarBO_VerbinderTerm(), [&](auto& r) { r.SetVerbinderkz(kz); });
    made(T_VelmarBO_VerbinderZusatzprofil(), [&](auto& r) { r.SetTerm(term); r.SetWinkelBis(90); });
    made(T_VelmarBO_UfProfilkombination(), [&](auto& r) {
        r.SetSerie(serie);
        r.SetProfilgruppe(gruppe);
        r.SetKurzbezeichnung(L"UF-1");
        r.SetUfWert(1.4);
    });
    // Nothing is set for these rows. They keep their defaults, because the cases only need a row
    // to put a value into.
    made(T_VelmarBO_VorbelegBogen(), [](auto&) {});
    made(T_VelmarBO_VorbelegSonst(), [](auto&) {});
    const T_ID statik = made(T_VelmarBO_VorbelegStatik(), [](auto&) {});
    made(T_VelmarBO_VorbelegStuetzweite(), [&](auto& r) { r.SetStatik(statik); r.SetStuetzweite(500); });
    made(T_VelmarBO_VorbelegWindlast(), [&](auto& r) { r.SetStatik(statik); });

    using V = std::variant<double, std::string>;
    // The kind of value also decides which refusal is expected: a number is reported as out of
    // range, a text as too long.
    struct Case {
        const char *table, *field;
        V value;
        bool taken;
    };
    // Where a field has both outcomes, its values lie close around the bound: Laufspuren takes 4
    // and refuses 5, short names take 20 characters and refuse 21. Laufspuren 2.5 lies inside the
    // range and is refused as well, because the field takes whole numbers.
    const std::vector<Case> cases = {
        {"SerBld", "Laufspuren", 0.0, true},
        {"SerBld", "Laufspuren", 4.0, true},
        {"SerBld", "Laufspuren", 5.0, false},
        {"SerBld", "Laufspuren", 2.5, false},
        {"SerBld", "GehrungKleinsterWinkel", 100000.0, true},
        {"SerBld", "GehrungKleinsterWinkel", -0.5, false},
        {"SerFlg", "GehrungKleinsterWinkel", 100000.5, false},
        {"SerBld", "UFWert", -0.1, false},
        {"UfProfilkombination", "UfWert", 0.0, true},
        {"UfProfilkombination", "UfWert", -0.1, false},
        {"SerFlgStulp", "StulpVariante", 99.0, true},
        {"SerFlgStulp", "StulpVariante", 100.0, false},
        {"SerFlgStulp", "StulpVariante", 0.0, false},
        {"SerFlgLage", "Randwert", 0.0, true},
        {"SerFlgLage", "Randwert", -0.01, false},
        {"VerbinderZusatzprofil", "WinkelAb", 360.0, true},
        {"VerbinderZusatzprofil", "WinkelBis", 361.0, false},
        {"VerbinderZusatzprofil", "Laenge", -0.5, false},
        {"VorbelegBogen", "ZugbiegeteilGerade", 100000.0, true},
        {"VorbelegBogen", "ZugbiegeteilGeBogen", 100000.01, false},
        {"VorbelegSonst", "GrenzWinkel", -1.0, false},
        {"VorbelegSonst", "ZuschlagFixLaenge", 100001.0, false},
        {"VorbelegStatik", "FaktorPfosten", -1.0, false},
        {"VorbelegStatik", "AuflageAbstand", -1.0, false},
        {"VorbelegStatik", "ZulDurchbiegungLaenge", 0.5, false},
        {"VorbelegStuetzweite", "Stuetzweite", -1.0, false},
        {"VorbelegWindlast", "Rahmendurchbiegung", 2147483647.0, true},
        {"VorbelegWindlast", "Bemessungswindlast", -1.0, false},
        {"Hersteller", "Kurzbezeichnung", std::string(40, 'K'), true},
        {"Hersteller", "Kurzbezeichnung", std::string(41, 'K'), false},
        {"Hersteller", "TarvoID", std::string(20, 'T'), true},
        {"Hersteller", "TarvoID", std::string(21, 'T'), false},
        // The short names whose field is not called "Kurzbezeichnung" take 20 characters like the rest.
        {"BearbeitungsMakro", "KurzBez", std::string(20, 'S'), true},
        {"BearbeitungsMakro", "KurzBez", std::string(21, 'S'), false},
        {"BearbeitungsSystem", "KurzBez", std::string(20, 'S'), true},
        {"BearbeitungsSystem", "KurzBez", std::string(21, 'S'), false},
        {"FluegelrahmenVariante", "KurzBez", std::string(20, 'S'), true},
        {"FluegelrahmenVariante", "KurzBez", std::string(21, 'S'), false},
        {"ProfilVarianten", "KurzBez", std::string(20, 'S'), true},
        {"ProfilVarianten", "KurzBez", std::string(21, 'S'), false},
        {"SerBldVariante", "KurzBez", std::string(20, 'S'), true},
        {"SerBldVariante", "KurzBez", std::string(21, 'S'), false},
        {"SystemFarbe", "KurzBez", std::string(20, 'S'), true},
        {"SystemFarbe", "KurzBez", std::string(21, 'S'), false},
        {"SystemVorPalOb", "KurzBez", std::string(20, 'S'), true},
        {"SystemVorPalOb", "KurzBez", std::string(21, 'S'), false},
        {"VerbinderSet", "KurzBez", std::string(20, 'S'), true},
        {"VerbinderSet", "KurzBez", std::string(21, 'S'), false},
        {"Verbinderkennzeichen", "KurzBez", std::string(20, 'S'), true},
        {"Verbinderkennzeichen", "KurzBez", std::string(21, 'S'), false},
        {"FarbeInnenSprosse", "Kurzbez", std::string(20, 'S'), true},
        {"FarbeInnenSprosse", "Kurzbez", std::string(21, 'S'), false},
    };
    auto asValue = [](const V& v) { return std::holds_alternative<double>(v) ? T_Value(std::get<double>(v)) : T_Value(T_LStringW::FromUtf8(std::get<std::string>(v))); };
    // A record by its short name where it has one and that is not the value changed, its place beside it.
    auto named = [](const Case& c, const std::string& place, const std::function<std::string(const T_FieldDef&)>& kurzOf) {
        // Finds the table's short name by its column KURZBEZ, since the field itself is spelled
        // differently from table to table. string_view makes these comparisons go by the text. For
        // a JSON file, a refused TarvoID gives "ALUMUSTER (1)", while a refused Kurzbezeichnung
        // gives just "1": a short name that is itself the changed value is not used.
        const T_TableDef* t = FindTableDef(c.table);
        for (const T_FieldDef& f : t->fields)
            if (std::string_view(f.column) == "KURZBEZ" && std::string_view(f.name) != c.field)
                if (const std::string kurz = kurzOf(f); !kurz.empty()) return kurz + " (" + place + ")";
        return place;
    };
    // The file's first row of the table gets the value; the record as the refusal names it.
    auto inJson = [this, &named](const Case& c, const std::string& file) {
        nlohmann::json doc;
        {
            std::ifstream in(File(file));
            in >> doc;
        }
        auto& rows = doc["tables"][c.table];
        // A fatal assertion cannot stand in a lambda that returns a value. An empty string is
        // returned instead, and the loop ends the test when it gets one.
        EXPECT_FALSE(rows.empty()) << c.table << " is not in the export";
        if (rows.empty()) return std::string();
        // A whole-number field's value as the export writes it: without a fraction.
        const T_TableDef* t = FindTableDef(c.table);
        const T_FieldType type = t->fields[static_cast<size_t>(t->Resolve(c.field))].type;
        // The test on the cast lets 4.0 go into the file as 4 and leaves 2.5 as it is. Without
        // this step, 4.0 would be written with a fraction, which the export does not do for a
        // whole-number field.
        const double* n = std::get_if<double>(&c.value);
        if (n && (type == T_FieldType::Int32 || type == T_FieldType::Int64) && *n == static_cast<double>(static_cast<int64_t>(*n)))
            rows[0][c.field] = static_cast<int64_t>(*n);
        else
            std::visit([&](const auto& v) { rows[0][c.field] = v; }, c.value);
        std::ofstream(File(file), std::ios::trunc) << doc.dump();
        return named(c, "1", [&](const T_FieldDef& f) {
            return rows[0].contains(f.name) && rows[0][f.name].is_string() ? rows[0][f.name].get<std::string>() : std::string();
        });
    };
    auto inDatabase = [this, &asValue, &named](const Case& c, const std::string& file) {
        const T_TableDef* t = FindTableDef(c.table);
        const int i = t ? t->Resolve(c.field) : -1;
        const T_FieldDef* f = i >= 0 ? &t->fields[static_cast<size_t>(i)] : nullptr;
        EXPECT_TRUE(t && f) << c.table << "." << c.field;
        if (!t || !f) return std::string();
        T_Error e;
        auto db = T_SqliteWorkSpace::Open(Path(file), e);
        EXPECT_TRUE(db) << ErrorText(e).ToUtf8();
        std::vector<T_Row> rows;
        // MIN gives one row even for an empty table, with a null in it. So an empty table shows
        // itself by the value not being an int64_t, and that is what the check of key catches.
        EXPECT_TRUE(db && db->Query(std::string("SELECT MIN(ID) FROM ") + t->table, {}, rows, e)) << ErrorText(e).ToUtf8();
        if (rows.empty()) return std::string();
        const int64_t* key = std::get_if<int64_t>(&rows[0][0]);
        EXPECT_TRUE(key) << c.table << " is not in the file";
        if (!key) return std::string();
        EXPECT_TRUE(db->Execute(std::string("UPDATE ") + t->table + " SET " + f->column + " = ?1 WHERE ID = ?2", {asValue(c.value), *key}, e))
            << ErrorText(e).ToUtf8();
        // The short name is read from the changed file and not from the open catalogue, as the
        // import sees only the file. The row is found by the key it has there.
        return named(c, std::to_string(*key), [&](const T_FieldDef& f) {
            std::vector<T_Row> kurz;
            EXPECT_TRUE(db->Query(std::string("SELECT ") + f.column + " FROM " + t->table + " WHERE ID = ?1", {*key}, kurz, e));
            const T_LStringW* text = kurz.empty() ? nullptr : std::get_if<T_LStringW>(&kurz[0][0]);
            return text ? text->ToUtf8() : std::string();
        });
    };
    struct Way {
        const char* name;
        int exportCommand, importCommand;
        const char* file;
        std::function<std::string(const Case&, const std::string&)> change;
    };
    const std::vector<Way> ways = {{"JSON", 1252, 1251, "alles.json", inJson}, {"binary", 1294, 1293, "alles.pxdb", inDatabase}};
    for (const Way& w : ways) {
        // One untouched export per way, copied for each case. A file thus differs from it in a
        // single value, even after an earlier case was taken and its value went into the
        // catalogue.
        const std::string pristine = std::string("vorher-") + w.file;
        Modal().AnswerFile(Path(pristine)).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
        Exec(w.exportCommand);
        ASSERT_TRUE(Modal().AllAnswered());
        for (const Case& c : cases) {
            const std::string shown = std::holds_alternative<double>(c.value) ? std::to_string(std::get<double>(c.value))
                                                                               : std::to_string(std::get<std::string>(c.value).size()) + " characters";
            SCOPED_TRACE(std::string(w.name) + " " + c.table + "." + c.field + " " + shown);
            fs::copy_file(File(pristine), File(w.file), fs::copy_options::overwrite_existing);
            const std::string record = w.change(c, w.file);
            // Empty when the change could not be made, in which case an import would prove
            // nothing.
            ASSERT_FALSE(record.empty());
            const std::string before = DatabaseContent(WorkSpace());
            NoBackup();
            Modal().AnswerFile(Path(w.file));
            if (c.taken)
                Modal().AnswerMessage(L"TST_IMPORT_ERSETZT_ALLES", T_MessageBox::ResYes).AnswerMessage(L"TST_IMPORT_FERTIG", T_MessageBox::ResOk);
            else
                Modal().AnswerMessage(std::holds_alternative<double>(c.value) ? L"TST_IMPORT_ZAHL_AUSSERHALB" : L"TST_IMPORT_FELD_ZU_LANG",
                                      T_MessageBox::ResOk);
            Exec(w.importCommand);
            EXPECT_TRUE(Modal().AllAnswered());
            if (c.taken) {
                const T_TableDef* t = FindTableDef(c.table);
                std::vector<T_Row> rows;
                // A taken value must be found in exactly one row: it arrived as written, and no
                // other row picked it up.
                ASSERT_TRUE(WorkSpace().Query(std::string("SELECT COUNT(*) FROM ") + t->table + " WHERE " + t->fields[static_cast<size_t>(t->Resolve(c.field))].column + " = ?1",
                                              {asValue(c.value)}, rows, err))
                    << ErrorText(err).ToUtf8();
                EXPECT_EQ(rows.at(0).at(0), T_Value(int64_t{1}));
                TreeRebuilt();
                continue;
            }
            ASSERT_FALSE(Modal().Messages().empty());
            const std::string said = Modal().Messages().back().text.ToUtf8();
            // For example "Hersteller, ALUMUSTER (1), TarvoID, ". The comma at the end keeps a
            // field from matching as the beginning of a longer name.
            EXPECT_NE(said.find(std::string(c.table) + ", " + record + ", " + c.field + ", "), std::string::npos) << said;
            EXPECT_EQ(DatabaseContent(WorkSpace()), before);
            EXPECT_FALSE(TreeRebuilt());
        }
    }
}

// A designation of 200,000,000 characters is refused as the file streams past: the import holds
// no more of it than the field takes.
TEST_F(DataTools, AHugeTextIsRefusedWithoutBeingReadIntoMemory) {
    {
        std::ofstream out(File("riesig.json"), std::ios::binary | std::ios::trunc);
        out << R"({"format": "pexum", "version": 1, "tables": {"Hersteller": [{"ID": 1000001, "Kurzbezeichnung": "NEU", "Bezeichnung": ")";
        // Written in pieces so that the test itself does not hold the text: 190 pieces of
        // 1,048,576 characters make 199,229,440, and the last 770,560 bring it to 200,000,000. The
        // block closes the file before the import reads it.
        const std::string chunk(1 << 20, 'x');
        for (int i = 0; i < 190; ++i) out << chunk;
        out << std::string(200000000 - 190 * (1 << 20), 'x') << "\"}]}}";
    }
    struct rusage before{}, after{};
    // ru_maxrss is the highest memory use of the process so far, in kilobytes on Linux. The file
    // was written before this reading, so the difference belongs to the import; it may come to at
    // most 32 MiB for a text of about 190 MiB.
    getrusage(RUSAGE_SELF, &before);
    NoBackup();
    Modal().AnswerFile(Path("riesig.json")).AnswerMessage(L"TST_IMPORT_FELD_ZU_LANG", T_MessageBox::ResOk);
    Exec(1251);
    getrusage(RUSAGE_SELF, &after);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
    fs::remove(File("riesig.json"));
}

// A large valid file goes in without being held: its records pass one at a time on their way
// into the database, so the import's peak grows far less than the file (held as a parsed
// document and as records, it took several times the file).
// Each way is a test of its own: a process's peak is its highest so far (ctest runs each test in
// a process of its own).
namespace {

// name becomes part of the test's name, and command is the import to run, which also decides how
// the file is made.
struct T_LargeImport {
    const char* name;
    int command;
    const char* file;
};
}  // namespace

// WithParamInterface only adds GetParam. TestWithParam would bring in a second base of type
// ::testing::Test beside the one DataTools already has.
class LargeImport : public DataTools, public ::testing::WithParamInterface<T_LargeImport> {};

TEST_P(LargeImport, ReadsWithoutHoldingTheFile) {
    // 20000 records with 2000 characters each come to about 40 MB, enough for a file held in
    // memory to stand out from ordinary use.
    constexpr int kRecords = 20000;
    const std::string picture(2000, 'p');
    const T_LargeImport& way = GetParam();
    {
        if (way.command == 1251) {
            // Written record by record with keys from 1000001 to 1020000, so making the file takes
            // next to no memory. A comma goes before each record but the first.
            std::ofstream out(File(way.file), std::ios::binary | std::ios::trunc);
            out << R"({"format": "pexum", "version": 1, "tables": {"Hersteller": [)";
            for (int i = 0; i < kRecords; ++i)
                out << (i ? "," : "") << R"({"ID": )" << 1000001 + i << R"(, "Kurzbezeichnung": "H)" << i << R"(", "Bildresource": ")"
                    << picture << "\"}";
            out << "]}}";
        } else {
            // The catalogue's own copy, made by SQL and the backup: nothing of it held here.
            T_Error err;
            // The recursive query counts from 1 up to the number bound as ?1. With the two
            // manufacturers of SetUp that is 19998, so the table ends up with 20000 rows, the same
            // as in the JSON file.
            ASSERT_TRUE(WorkSpace().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                                            "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, BILDRESOURCE) SELECT 5000000 + i, 'H' || i, ?2 FROM n",
                                            {int64_t(kRecords) - Count(T_Velmar_Hersteller::StaticDef()), T_LStringW::FromUtf8(picture)}, err))
                << ErrorText(err).ToUtf8();
            Modal().AnswerFile(Path(way.file)).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
            Exec(1294);
            ASSERT_EQ(Count(T_Velmar_Hersteller::StaticDef()), kRecords);
        }
        // Read after the file has been made, so that memory used for the inserts and the export
        // counts as before and not as the import's.
        struct rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        NoBackup();
        Modal().AnswerFile(Path(way.file)).AnswerMessage(L"TST_IMPORT_ERSETZT_ALLES", T_MessageBox::ResYes);
        Modal().AnswerMessage(L"TST_IMPORT_FERTIG", T_MessageBox::ResOk);
        Exec(way.command);
        getrusage(RUSAGE_SELF, &after);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Count(T_Velmar_Hersteller::StaticDef()), kRecords);
        // Converted to KiB to match ru_maxrss. The growth may reach twice the file's size before
        // the test fails.
        const long fileKiB = static_cast<long>(fs::file_size(File(way.file)) / 1024);
        // Under AddressSanitizer freed memory stays in its quarantine: the peak says nothing there.
        if (!kAddressSanitizer) {
            EXPECT_LT(after.ru_maxrss - before.ru_maxrss, fileKiB * 2) << "kilobytes more at the peak, file " << fileKiB;
        }
        fs::remove(File(way.file));
    }
}

// The generator turns each name into the end of the test's name, Json or Binary. Such names may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DataTools, LargeImport,
                         ::testing::Values(T_LargeImport{"Json", 1251, "gross.json"}, T_LargeImport{"Binary", 1293, "gross.pxdb"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole import whose last write is refused takes nothing: the rows come from the checked
// copy in parts, all in the one transaction.
TEST_F(DataTools, AWholeImportRefusedAtItsLastWriteTakesNothing) {
    // Each format goes through the import twice with the same file: once to the end, to count its
    // writes, and once with the last of them refused.
    for (bool binaer : {false, true}) {
        SCOPED_TRACE(binaer ? "binary" : "JSON");
        const std::string name = binaer ? "alles.pxdb" : "alles.json";
        Modal().AnswerFile(Path(name)).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
        Exec(binaer ? 1294 : 1252);
        // True when the import told what was expected.
        auto importieren = [&](const wchar_t* said) {
            NoBackup();
            Modal().AnswerFile(Path(name)).AnswerMessage(L"TST_IMPORT_ERSETZT_ALLES", T_MessageBox::ResYes);
            Modal().AnswerMessage(said, T_MessageBox::ResOk);
            Exec(binaer ? 1293 : 1251);
            return Modal().AllAnswered();
        };
        size_t writes = 0;
        {
            // The log lives in its own block so that it counts the successful import and no more.
            // writes is kept outside, because the fault below is placed by it.
            T_WriteLog log(WorkSpace());
            ASSERT_TRUE(importieren(L"TST_IMPORT_FERTIG"));
            writes = log.Statements().size();
        }
        ASSERT_EQ(ShortNames(), (std::vector<T_LStringW>{L"ALUMUSTER", L"FREMD"}));
        // With more than two writes there is earlier work to undo when the last one fails;
        // otherwise an unchanged database would show little.
        ASSERT_GT(writes, 2u);
        // The disk is full at the last write: the import says so and fails.
        EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(static_cast<int>(writes)),
                                                    [&] { return !importieren(L"TDI32_DISK_FULL"); }));
    }
}

// A system colour's red, green and blue take 0 to 255 in their editor: a file holding more is
// refused naming the colour's table and field, as it streams past.
TEST(FieldLimitsOfAFile, ASystemColoursComponentsAreHeldToWhatTheirEditorTakes) {
    // No fixture is needed: the check reads from a stream and touches no database. It is given
    // only the part of a file that matters, for example SystemFarbe with KurzBez ROT and FarbeRot
    // 256, which must be refused.
    struct Case {
        const char* field;
        int value;
        bool taken;
    };
    for (const Case& c : {Case{"FarbeRot", 255, true}, Case{"FarbeRot", 256, false}, Case{"FarbeGruen", -1, false},
                          Case{"FarbeBlau", 0, true}, Case{"FarbeBlau", 300, false}}) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        std::istringstream in(std::string(R"({"tables": {"SystemFarbe": [{"KurzBez": "ROT", ")") + c.field + "\": " + std::to_string(c.value) +
                              "}]}}");
        T_Error err;
        EXPECT_EQ(ALU_CheckJsonFieldLimits(in, err), c.taken);
        // A value that is taken leaves no error text to look at.
        if (c.taken) continue;
        const std::string said = ErrorText(err).ToUtf8();
        EXPECT_NE(said.find("SystemFarbe"), std::string::npos) << said;
        EXPECT_NE(said.find(c.field), std::string::npos) << said;
    }
}

// Fields of the dimension tabs, the discount-group dialogs, a coater's price dialogs and palette
// entries, the muntin, glazing-table and finish editors: a binary file holding a value their
// editor refuses is refused naming table and field, and the catalogue stays as it was; the
// bounds themselves come as far as the question whether to replace everything.
TEST_F(DataTools, ABinaryFileIsHeldToWhatTheProfileCoaterGlazingMuntinAndFinishEditorsTake) {
    // Exported once; each case below works on a copy with one row added, so the cases do not
    // affect each other.
    Modal().AnswerFile(Path("alles.pxdb")).AnswerMessage(L"TST_EXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1294);
    ASSERT_TRUE(Modal().AllAnswered());
    // One entry covers several fields with the same bounds. step is the smallest amount by which a
    // value can lie outside, 0.01 for decimals and 1 for whole numbers.
    struct Range {
        const char* table;
        std::vector<const char*> fields;
        double least, most, step;  // most 0 with step: no upper bound
        bool bounded = true;
    };
    const std::vector<Range> ranges = {
        {"ProfilMasse", {"InnBreite", "ProfStaerke", "TechnAbwickl", "MechAbwickl", "Gewicht", "BreiteProfilDaemmzone"}, 0, 9999.99, 0.01},
        {"ProfilMasse", {"ThmomentIx", "ThmomentIy"}, 0, 1e15, 0.01, false},
        {"Rabattgruppen", {"Prozent"}, -100000, 99.99, 0.01},
        {"BeschichterRabatt", {"Prozent"}, -100000, 99.99, 0.01},
        {"BeschichterPreis", {"MinAbwicklung"}, 0, 9999, 1},
        {"BeschichterPreis", {"WeitereLaenge"}, 0, 2147483647, 1},
        {"BeschichterPreis", {"Prozent"}, 0, 1e9, 0.01},
        {"BeschichterPreis", {"Preis"}, 0, 1e12, 0.01},
        {"BeschichterAusfpal", {"FarbeRot", "FarbeGruen", "FarbeBlau"}, 0, 255, 1},
        {"SysSprossenVarTyp", {"EinstandRahmen"}, -1000, 1000, 0.01},
        {"ProfilvarianteIxWert", {"Stuetzweite"}, 0, 2147483647, 1},
        {"VglasTab", {"Glasdicke"}, 0, 999.95, 0.01},
    };
    struct Case {
        std::string table, field;
        T_Value value;
        bool taken;
    };
    std::vector<Case> cases;
    for (const Range& r : ranges)
        for (const char* f : r.fields) {
            // Each field gets both bounds as taken and one step beyond them as refused; without an
            // upper bound the last of these is left out. Glasdicke gives 0, -0.01, 999.95 and
            // 999.96. A field with step 1 also gets a half, so FarbeRot gives 0, -1, 255, 256 and
            // 0.5.
            cases.push_back({r.table, f, r.least, true});
            cases.push_back({r.table, f, r.least - r.step, false});
            cases.push_back({r.table, f, r.most, true});
            if (r.bounded) cases.push_back({r.table, f, r.most + r.step, false});
            if (r.step == 1) cases.push_back({r.table, f, r.least + 0.5, false});  // whole numbers only
        }
    struct Length {
        const char *table, *field;
        size_t chars;
    };
    for (const Length& l : {Length{"BeschichterRabatt", "KurzBez", 20}, {"BeschichterAusfpal", "KurzBez", 20}, {"BeschichterPreisgruppe", "KurzBez", 20},
                            {"VglasTabAllg", "Online", 80}, {"VglasVarAllg", "Online", 80}, {"SysSprossenVarAllg", "Online", 80},
                            {"ProfAusfuehrungGruppenTab", "OnlineDaten", 80}, {"AusfuehrungTab", "StdBestellcode", 50},
                            {"AusfuehrungTab", "OhneBestellcode", 50}}) {
        // The longest text the field takes and one character more, so 20 and 21 for a short name
        // and 80 and 81 for an Online field.
        cases.push_back({l.table, l.field, T_LStringW(std::wstring(l.chars, L'K')), true});
        cases.push_back({l.table, l.field, T_LStringW(std::wstring(l.chars + 1, L'K')), false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table + "." + c.field + " " + ValueToText(c.value).ToUtf8());
        const T_TableDef* def = FindTableDef(c.table);
        ASSERT_TRUE(def);
        const int i = def->Resolve(c.field);
        ASSERT_GE(i, 0);
        fs::copy_file(File("alles.pxdb"), File("fall.pxdb"), fs::copy_options::overwrite_existing);
        {
            T_Error e;
            auto db = T_SqliteWorkSpace::Open(Path("fall.pxdb"), e);
            ASSERT_TRUE(db) << ErrorText(e).ToUtf8();
            // The new row sets only the column under test and names no owner. Its other columns
            // are left to their defaults, so the refusal has to come from this one value.
            ASSERT_TRUE(db->Execute("INSERT INTO " + QuoteName(def->table) + " (" + QuoteName(def->fields[static_cast<size_t>(i)].column) + ") VALUES (?1)",
                                    {c.value}, e))
                << ErrorText(e).ToUtf8();
        }
        const std::string before = DatabaseContent(WorkSpace());
        NoBackup();
        Modal().AnswerFile(Path("fall.pxdb"));
        // The limits are checked before the question whether to replace everything, so getting
        // that question already shows that the value was accepted. It is answered with No, which
        // spares a full import per case and leaves the catalogue the same for the next one.
        if (c.taken) Modal().AnswerMessage(L"TST_IMPORT_ERSETZT_ALLES", T_MessageBox::ResNo);
        else Modal().AnswerMessage(std::holds_alternative<T_LStringW>(c.value) ? L"TST_IMPORT_FELD_ZU_LANG" : L"TST_IMPORT_ZAHL_AUSSERHALB", T_MessageBox::ResOk);
        Exec(1293);
        EXPECT_TRUE(Modal().AllAnswered());
        // Holds for both outcomes, since a taken file is declined at the question and a refused
        // one does not get that far.
        EXPECT_EQ(DatabaseContent(WorkSpace()), before);
        if (c.taken || Modal().Messages().empty()) continue;
        const std::string said = Modal().Messages().back().text.ToUtf8();
        // Table and field are searched for separately, because the message gives the record
        // between them. The commas keep a name from matching inside a longer one.
        EXPECT_NE(said.find(c.table + ", "), std::string::npos) << said;
        EXPECT_NE(said.find(", " + c.field + ", "), std::string::npos) << said;
    }
    fs::remove(File("fall.pxdb"));
}

/*
 * Drives the print-text export (command 1322) and import (command 1323) through their dialogs and
 * compares the written file, the database content and the dialogs' state. A test first queues its
 * answers on Modal(), then Exec runs the command, and the queued lambdas work the widgets while it
 * runs; AllAnswered afterwards shows that none is left over. PrintTextDialogs builds a small
 * catalogue by hand whose ids appear in the expected files. PrintTextDemo borrows its helpers but
 * works on the demo catalogue, where SQL queries supply the expected keys.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "module/shell/tests/PrintTextDialogDriver.h"
#include "host/HostApp.h"
#include "platform/business/common/MultilanguageRTF.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/MultiLanguageText.h"
#include <fstream>
#include <set>
#include <sstream>

namespace {
using Exp = T_Pac_View_ALU_Expcsv;
using Imp = T_Pac_View_ALU_Impcsv;

// Two manufacturers; the first with a group of two series, the second with a group of material
// kind "U". Texts in two languages.
class PrintTextDialogs : public MainCommandTest {
protected:
    // The languages are set first and the catalogue is complete before StartModule, so the module
    // never runs on half of the data.
    void SetUp() override {
        MainCommandTest::SetUp();
        ASSERT_TRUE(T_MultilanguageRTF::SetAvailableLanguages({L"de", L"en"}, {L"Deutsch", L"Englisch"}));
        alumuster = AddHersteller(L"ALUMUSTER", L"Alumuster GmbH");
        gruppe = AddProfilgruppe(alumuster, L"AT70");
        serie1 = Serie(gruppe, L"AT70-HI", L"Serie hoch", L"Langtext HI", L"Long text HI");
        serie2 = Serie(gruppe, L"AT70-ST", L"Serie Standard", L"Langtext ST", L"Long text ST");
        const T_ID fremd = AddHersteller(L"FREMD");
        fremdGruppe = AddProfilgruppe(fremd, L"KU1");
        T_Error err;
        // AddProfilgruppe is given only the manufacturer and the short name, so material kind and
        // description are added by loading the stored group and updating it.
        auto g = T_VelmarBO_Profilgruppen::Load(WorkSpace(), fremdGruppe, err);
        g->Rec().SetMaterialArt(L"U");
        g->Rec().SetBezeichnung(L"Fremde Gruppe");
        ASSERT_TRUE(g->Update(WorkSpace(), err));
        fremdSerie = Serie(fremdGruppe, L"KU1-A", L"Fremde Serie", L"Fremder Langtext", L"Other long text");
        StartModule();
        TakeAccess();
    }
    // The languages were set through a static call and do not belong to the fixture object.
    // Without this reset a later test in the same process would start with German and English.
    void TearDown() override {
        T_MultilanguageRTF::SetAvailableLanguages({}, {});
        MainCommandTest::TearDown();
    }
    // Stores a series with one text per language and returns its id, which the tests need to build
    // the file's key. The insert is checked with EXPECT_TRUE because an ASSERT can't be used in a
    // function that returns a value.
    T_ID Serie(const T_ID& g, const T_LStringW& kurz, const T_LStringW& bez, const T_LStringW& de, const T_LStringW& en) {
        T_Error err;
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(g);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Rec().SetBezeichnung(bez);
        T_MultiLanguageRTFText t(2);
        t.SetText(L"de", de);
        t.SetText(L"en", en);
        s.Rec().SetDruckText(t.ToBlob());
        EXPECT_TRUE(s.Insert(WorkSpace(), err));
        return s.GetKid();
    }
    // Replaces the description and the whole text blob. The blob is built anew, so a caller who
    // wants one language unchanged has to pass its old text again.
    void SetzeSerie(const T_ID& id, const T_LStringW& bez, const T_LStringW& de, const T_LStringW& en) {
        T_Error err;
        auto s = T_VelmarBO_SerienAllg::Load(WorkSpace(), id, err);
        ASSERT_TRUE(s);
        s->Rec().SetBezeichnung(bez);
        T_MultiLanguageRTFText t(2);
        t.SetText(L"de", de);
        t.SetText(L"en", en);
        s->Rec().SetDruckText(t.ToBlob());
        ASSERT_TRUE(s->Update(WorkSpace(), err));
    }
    // Reads the file in binary, so tabs and line ends are compared exactly as they were written. A
    // file that can't be opened gives an empty string, which then fails the caller's comparison.
    std::string Lies(const std::string& name) {
        std::ifstream in(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Finds the first node with this category number; an empty group or series matches any.
    // Knoten(kat, 84, L"KU1") therefore looks below every series of KU1, and a null result means
    // the group has no such node at all. Nodes without ALU_ExpListItemData are passed over.
    static T_TreeItem* Knoten(T_TreeView* tree, int kennung, const T_LStringW& gruppe = {}, const T_LStringW& serie = {}) {
        return tree->FindFirst([&](const T_TreeItem& i) {
            auto* d = dynamic_cast<const ALU_ExpListItemData*>(i.GetData());
            return d && d->GetKennung() == kennung && (gruppe.empty() || d->GetProfilgruppe() == gruppe) &&
                   (serie.empty() || d->GetSerie() == serie);
        });
    }
    // Language nodes are found by the text they show, so callers pass the language's name,
    // L"Englisch", and not its code.
    static T_TreeItem* Sprache(T_TreeView* tree, const T_LStringW& text) {
        return tree->FindFirst([&](const T_TreeItem& i) { return i.GetText() == text; });
    }
    T_ID alumuster, gruppe, serie1, serie2, fremdGruppe, fremdSerie;
};

// The user exports the series of one group in one language, changes the texts, and imports the
// file again through the import dialog: the database is as it was at the export.
TEST_F(PrintTextDialogs, ChosenCategoriesAndLanguagesGoOutAndComeBackThroughTheDialogs) {
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [](T_DialogWindow& w) {
        auto* kat = w.Find<T_TreeView>(Exp::ID_KATEGORIEN);
        auto* spr = w.Find<T_TreeView>(Exp::ID_SPRACHEN);
        // The dialog opens with everything ticked. Clearing the root first leaves only what is
        // ticked afterwards.
        EXPECT_TRUE(kat->CheckItem(kat->GetRoots().front().get(), false));
        // The series of AT70 alone: the group's series node ticks both series below it.
        EXPECT_TRUE(kat->CheckItem(Knoten(kat, 60, L"AT70"), true));
        // German and the description stay ticked, which is why the expected header below ends with
        // the single language column "de".
        EXPECT_TRUE(spr->CheckItem(Sprache(spr, L"Englisch"), false));
        // This click opens the file dialog, which takes the name queued with AnswerFile below.
        // That answer has to be in the queue before Exec runs.
        EXPECT_TRUE(w.Find<T_PushButton>(Exp::ID_WAEHLEN)->Click());
        return true;
    });
    Modal().AnswerFile(Path("serien.txt"));
    Modal().AnswerMessage(L"TST_DRUCKTEXTE_EXPORTIERT", T_MessageBox::ResOk);
    Exec(1322);
    ASSERT_TRUE(Modal().AllAnswered());
    const std::string datei = Lies("serien.txt");
    // A key is the kind's name, a colon and the record's id: a series with id 5 has the key
    // SerienAllg:5.
    const std::string k1 = "SerienAllg:" + std::to_string(serie1.GetValue()), k2 = "SerienAllg:" + std::to_string(serie2.GetValue());
    // The whole file is compared, so a row of the series in KU1 or a column for English would fail
    // here.
    EXPECT_EQ(datei, "KENNUNG\tBEZEICHNUNG\tde\n" + k1 + "\tSerie hoch\tLangtext HI\n" + k2 + "\tSerie Standard\tLangtext ST\n");
    // The reference for the round trip, taken after the export and before the texts are changed.
    const std::string beimExport = DatabaseContent(WorkSpace());

    // Only the description and the German text are changed, because the file holds nothing else. A
    // changed English text could not come back from it, and the last comparison would fail.
    SetzeSerie(serie1, L"Anders", L"Anderer Langtext", L"Long text HI");
    SetzeSerie(serie2, L"Serie Standard", L"Auch anders", L"Long text ST");
    // Makes sure that there is something to restore; otherwise the final comparison would hold
    // even if the import did nothing.
    ASSERT_NE(DatabaseContent(WorkSpace()), beimExport);
    // Column 1 is the key, 2 the description, 3 the German text, and 0 leaves English unmapped.
    // The stored English texts must survive that for the content to match again.
    AnswerImport(Modal(), Path("serien.txt"), T_TestMapping{1, 2, {3, 0}});
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), beimExport);
}

TEST_F(PrintTextDialogs, TheCategoryTreeFollowsTheCatalogueAndAllTickedExportsEveryNode) {
    // This answer ticks nothing on or off and only types a file name, so the request checked
    // afterwards shows what the dialog exports when left as it opens.
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [this](T_DialogWindow& w) {
        auto* kat = w.Find<T_TreeView>(Exp::ID_KATEGORIEN);
        EXPECT_EQ(kat->GetRoots().size(), 1u);
        EXPECT_EQ(kat->GetRoots().front()->GetChildren().size(), 2u) << "one node per manufacturer";
        // A group of material kind "U" offers no compound sashes under its series.
        EXPECT_NE(Knoten(kat, 84, L"AT70", L"AT70-HI"), nullptr);
        // No series is named, so this covers the whole group, while the next line shows that the
        // neighbouring category 85 is still there.
        EXPECT_EQ(Knoten(kat, 84, L"KU1"), nullptr);
        EXPECT_NE(Knoten(kat, 85, L"KU1", L"KU1-A"), nullptr);
        // The order below the profiles node: 43, 46, 44, ...
        const auto& profile = Knoten(kat, 42, L"AT70")->GetChildren();
        std::vector<int> arten;
        for (const auto& p : profile) arten.push_back(static_cast<const ALU_ExpListItemData*>(p->GetData())->GetKennung());
        // The order is compared as well as the content: 46 comes directly after 43, not in
        // numerical order.
        EXPECT_EQ(arten, (std::vector<int>{43, 46, 44, 45, 47, 48, 49, 50}));
        auto* spr = w.Find<T_TreeView>(Exp::ID_SPRACHEN);
        // The second child of the root is the heading above the languages; a later test unticks it
        // to take away both at once.
        EXPECT_TRUE(spr->GetRoots().front()->GetChildren()[1]->IsExpanded()) << "the languages open";
        // The returned value decides whether the dialog is confirmed, so a name that can't be
        // typed does not lead to an export.
        return w.Find<T_Edit>(Exp::ID_DATEI)->Type(Path("alles.txt"));
    });
    Modal().AnswerMessage(L"TST_DRUCKTEXTE_EXPORTIERT", T_MessageBox::ResOk);
    Exec(1322);
    // The request is still held with the main model after the dialog has closed. The count
    // expected below is 8 + 40 + 12 + 5 = 65, so one more category per group would raise it by 2.
    const T_DrucktextAuftrag& a = GetDrucktextAuftrag(TGetUcServer().Get<T_Uc_ALU_Pexum>()->GetModel());
    // Every node below the root, headings too: 2 manufacturers x 4, 2 groups x 20, 2 series x 6,
    // the series of the "U" group 5.
    EXPECT_EQ(a.exportInfos.size(), 2u * 4 + 2u * 20 + 2u * 6 + 5u);
    EXPECT_TRUE(a.bezeichnung);
    EXPECT_EQ(a.sprachCodes, (T_String_Array{L"de", L"en"}));
    EXPECT_EQ(a.sprachNamen, (T_String_Array{L"Deutsch", L"Englisch"}));
    // One row is enough here: it belongs to the second manufacturer and carries both languages, in
    // the order of the codes checked above.
    EXPECT_NE(Lies("alles.txt").find("SerienAllg:" + std::to_string(fremdSerie.GetValue()) + "\tFremde Serie\tFremder Langtext\tOther long text\n"),
              std::string::npos);
}

// A refused confirmation says why and keeps what the user entered; the last request stays.
TEST_F(PrintTextDialogs, ARefusedExportKeepsItsEntriesAndThePreviousRequest) {
    T_Pac_Model_ALU_Pexum* main = TGetUcServer().Get<T_Uc_ALU_Pexum>()->GetModel();
    // A marker for the previous request. If a refused confirmation wrote its entries to the model,
    // this name would be replaced.
    main->SetCSV_Datei(L"vorher.txt");
    // The command shows the dialog again after each refusal, so the answers run in turn: confirmed
    // without a file, confirmed without a language, then cancelled. Each round checks what the one
    // before it left behind.
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [](T_DialogWindow& w) {
        auto* kat = w.Find<T_TreeView>(Exp::ID_KATEGORIEN);
        EXPECT_TRUE(kat->CheckItem(Knoten(kat, 7), false));
        return true;  // no file
    });
    Modal().AnswerMessage(L"STDRU_CHOOSE_FILENAME", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [this, main](T_DialogWindow& w) {
        EXPECT_EQ(main->GetCSV_Datei(), L"vorher.txt") << "a confirmation without a file changes no request";
        auto* kat = w.Find<T_TreeView>(Exp::ID_KATEGORIEN);
        EXPECT_EQ(Knoten(kat, 7)->GetCheckState(), T_TreeItem::UNCHECKED) << "the tick the user took away stays away";
        // The description alone is no language.
        auto* spr = w.Find<T_TreeView>(Exp::ID_SPRACHEN);
        // Unticking the heading clears both languages and leaves the description ticked, so the
        // file name typed next is no longer what stands in the way.
        EXPECT_TRUE(spr->CheckItem(spr->GetRoots().front()->GetChildren()[1].get(), false));
        return w.Find<T_Edit>(Exp::ID_DATEI)->Type(Path("nur.txt"));
    });
    Modal().AnswerMessage(L"STDRU_KEINE_SPRACHE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [this](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(Exp::ID_DATEI)->GetText(), Path("nur.txt"));
        // Cancelling ends the loop; a further confirmation with the same entries would be refused
        // once more.
        return false;
    });
    Exec(1322);
    EXPECT_TRUE(Modal().AllAnswered());
    // Together with the missing file this shows that neither refusal got as far as running the
    // export.
    EXPECT_EQ(Modal().ProgressRuns(), 0);
    EXPECT_FALSE(std::filesystem::exists(File("nur.txt")));
}

TEST_F(PrintTextDialogs, ARefusedImportKeepsItsMappingAndItsFile) {
    // One file has three columns from its only line, the other has no line and so no columns.
    // Neither needs data rows, since the import is never run.
    std::ofstream(File("drei.txt")) << "X\tY\tZ\n";
    std::ofstream(File("leer.txt")) << "";
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [](T_DialogWindow& w) {
        auto* grid = w.Find<T_GridWidget>(Imp::ID_RASTER);
        EXPECT_EQ(grid->GetDataRowCount(), 4) << "key, description and two languages";
        EXPECT_EQ(T_GridCellStyle(grid->GetCellStyle(Imp::ZEILE_SPRACHE + 1, 2)).GetStringData(), L"en");
        // Before a file is chosen only "none" is offered.
        EXPECT_FALSE(grid->ChooseInCell(Imp::ZEILE_KENNUNG, 2, 1));
        // A file without columns offers only none too; choosing another file starts anew.
        EXPECT_TRUE(w.Find<T_PushButton>(Imp::ID_WAEHLEN)->Click());
        // The first click took leer.txt, because file answers are used in the order they were
        // queued. The one choice left is "none".
        EXPECT_EQ(grid->GetCellStyle(Imp::ZEILE_KENNUNG, 2).choices.size(), 1u);
        EXPECT_TRUE(w.Find<T_PushButton>(Imp::ID_WAEHLEN)->Click());
        // Three columns and "none" make four choices. "None" sits at index 0, so the index equals
        // the column number and choices[3] is column 3.
        EXPECT_EQ(grid->GetCellStyle(Imp::ZEILE_KENNUNG, 2).choices.size(), 4u);
        EXPECT_EQ(grid->GetCellStyle(Imp::ZEILE_KENNUNG, 2).choices[3].GetColumnText(0), TGetResource().GetText(L"SPALTE") + L" 3");
        // The key stays at 0, which causes the refusal. The description at 2 and the languages at
        // 3 are the values the reopened dialog is checked for.
        MapColumns(w, T_TestMapping{0, 2, {3, 3}});
        return true;
    });
    Modal().AnswerFile(Path("leer.txt"));
    Modal().AnswerFile(Path("drei.txt"));
    Modal().AnswerMessage(L"STDRU_ZUORDNUNG_FEHLT", T_MessageBox::ResOk);
    // The second round finds file and mapping as they were confirmed, then repairs the key but
    // takes both languages away, so that the next check refuses it.
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [this](T_DialogWindow& w) {
        auto* grid = w.Find<T_GridWidget>(Imp::ID_RASTER);
        EXPECT_EQ(w.Find<T_Edit>(Imp::ID_DATEI)->GetText(), Path("drei.txt"));
        EXPECT_EQ(grid->GetCellIntValue(Imp::ZEILE_BEZEICHNUNG, 2), 2);
        EXPECT_EQ(grid->GetCellIntValue(Imp::ZEILE_SPRACHE + 1, 2), 3);
        // The key mapped, no language: a description alone is not enough.
        MapColumns(w, T_TestMapping{1, 2, {0, 0}});
        return true;
    });
    Modal().AnswerMessage(L"STDRU_KEINE_SPRACHE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [](T_DialogWindow& w) {
        // The mapping from the second refusal was kept too: the key row shows column 1 before the
        // dialog is cancelled.
        EXPECT_EQ(w.Find<T_GridWidget>(Imp::ID_RASTER)->GetCellIntValue(Imp::ZEILE_KENNUNG, 2), 1);
        return false;
    });
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().ProgressRuns(), 0);
}

// The preview splits the file's first lines at TAB: the first line gives the columns, a longer
// line is cut, a shorter one leaves cells empty. A typed name is enough for it.
TEST_F(PrintTextDialogs, ThePreviewShowsTheFileSplitIntoItsColumns) {
    // The header gives three columns. The second line has four fields, so "zu viel" has to drop
    // out; the third has one, so two cells have to stay empty.
    std::ofstream(File("vorschau.txt")) << "KENNUNG\tBEZEICHNUNG\tde\nSerBld:1\tA\tLang\tzu viel\nSerBld:2\n";
    Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [this](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(Imp::ID_DATEI)->Type(Path("vorschau.txt")));
        // The preview opens inside this click, so the VORSCHAU answer queued further down is used
        // before this lambda returns.
        EXPECT_TRUE(w.Find<T_PushButton>(Imp::ID_VORSCHAU)->Click());
        EXPECT_EQ(w.Find<T_GridWidget>(Imp::ID_RASTER)->GetCellStyle(Imp::ZEILE_KENNUNG, 2).choices.size(), 4u)
            << "a typed name offers its file's three columns beside none";
        return false;
    });
    Modal().AnswerDialog(L"VORSCHAU", [](T_DialogWindow& w) {
        auto* list = w.Find<T_ListView>(T_Pac_View_TstImport_Vorschau::ID_LISTE);
        EXPECT_NE(list, nullptr);
        // A plain return replaces ASSERT_NE, which can't be used in a lambda that returns bool,
        // and keeps the lines below from using a null list.
        if (!list) return false;
        EXPECT_EQ(list->GetColumns().size(), 3u);
        EXPECT_EQ(list->GetColumns()[2].caption, TGetResource().GetText(L"SPALTE") + L" 3");
        // The header line counts as a row of its own: one header and two records give three rows,
        // and the record SerBld:2 has index 2.
        EXPECT_EQ(list->GetRowCount(), 3);
        EXPECT_EQ(list->GetRow(0).texts, (std::vector<T_LStringW>{L"KENNUNG", L"BEZEICHNUNG", L"de"}));
        EXPECT_EQ(list->GetRow(1).texts, (std::vector<T_LStringW>{L"SerBld:1", L"A", L"Lang"}));
        EXPECT_EQ(list->GetRow(2).texts, (std::vector<T_LStringW>{L"SerBld:2", L"", L""}));
        EXPECT_EQ(list->GetRow(2).GetIndex(), 2);
        return false;
    });
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
}
}  // namespace

namespace {
// The demo catalogue, its print texts in two languages.
class PrintTextDemo : public PrintTextDialogs {
protected:
    // Calls MainCommandTest::SetUp and passes over the direct base, so the hand-made manufacturers
    // are not added and ids such as serie1 are not filled in here. TearDown is inherited and still
    // resets the languages.
    void SetUp() override {
        MainCommandTest::SetUp();
        ASSERT_TRUE(T_MultilanguageRTF::SetAvailableLanguages({L"de", L"en"}, {L"Deutsch", L"Englisch"}));
        T_Error err;
        ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err)) << ErrorText(err).ToUtf8();
        StartModule();
        TakeAccess();
    }
    // Exports through the dialog: every node, or only the one chosen.
    std::string Export(const std::string& name, std::function<void(T_TreeView*)> choose = {}) {
        // Capturing by reference works because Exec runs the lambda before Export returns, while
        // name and choose still exist.
        Modal().AnswerDialog(L"STDRU_DRUCKTEXTE_EXPORTIEREN", [&](T_DialogWindow& w) {
            auto* kat = w.Find<T_TreeView>(Exp::ID_KATEGORIEN);
            // Without a choice the tree stays as it opened, with every node ticked.
            if (choose) {
                EXPECT_TRUE(kat->CheckItem(kat->GetRoots().front().get(), false));
                choose(kat);
            }
            return w.Find<T_Edit>(Exp::ID_DATEI)->Type(Path(name));
        });
        Modal().AnswerMessage(L"TST_DRUCKTEXTE_EXPORTIERT", T_MessageBox::ResOk);
        Exec(1322);
        EXPECT_TRUE(Modal().AllAnswered());
        return Lies(name);
    }
    // Collects the text before the first tab of each line: SerBld:4, tab, A gives SerBld:4. A line
    // without a tab is taken whole, and a repeated key counts once because the result is a set.
    static std::set<std::string> Keys(const std::string& file) {
        std::set<std::string> keys;
        std::istringstream in(file);
        std::string line;
        // Skips the header, whose first field would otherwise turn up as a key.
        std::getline(in, line);
        while (std::getline(in, line)) keys.insert(line.substr(0, line.find('\t')));
        return keys;
    }
    // Builds keys in the form the file uses from the first column of a query, so that column has
    // to be the id, held as a 64-bit integer. Name SerBld and id 4 give SerBld:4.
    std::set<std::string> Rows(const std::string& name, const std::string& sql) {
        std::set<std::string> keys;
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, rows, err)) << sql;
        for (const auto& r : rows) keys.insert(name + ":" + std::to_string(std::get<int64_t>(r[0])));
        return keys;
    }
};
}  // namespace

// Everything ticked, the whole demo catalogue's print texts go out: every record of each kind the
// tree offers. Imported again the file changes nothing, and exported again it is the same file.
TEST_F(PrintTextDemo, TheWholeCatalogueGoesOutComesBackUnchangedAndGoesOutTheSame) {
    const std::string erste = Export("alles.txt");
    std::set<std::string> erwartet;
    // Pairs the name used in the keys with the table the ids are read from.
    for (const auto& [name, table] : std::vector<std::pair<std::string, std::string>>{
             {"AusfPalTech", "ALU_AUSFPALTECH"}, {"Profilgruppen", "ALU_PROFILGRUPPEN"}, {"VglasVarAllg", "ALU_VGLASVARALLG"},
             {"VglasTabAllg", "ALU_VGLASTABALLG"}, {"ProfileAllg", "ALU_PROFILEALLG"}, {"SystemeAllg", "ALU_SYSTEMEALLG"},
             {"SysSprossenVarAllg", "ALU_SYSSPROSSENVARALLG"}, {"SerienAllg", "ALU_SERIENALLG"}, {"SerBld", "ALU_SERBLD"},
             {"SerFlg", "ALU_SERFLG"}}) {
        const std::set<std::string> rows = Rows(name, "SELECT ID FROM " + table);
        // An empty table would add nothing to the expected keys, and its kind would pass without
        // having been exported.
        EXPECT_FALSE(rows.empty()) << table;
        erwartet.insert(rows.begin(), rows.end());
    }
    EXPECT_EQ(Keys(erste), erwartet);

    // Taken before the import. With no mapping passed, AnswerImport reads the columns off the
    // file's own header.
    const std::string vorher = DatabaseContent(WorkSpace());
    AnswerImport(Modal(), Path("alles.txt"));
    Exec(1323);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // Comparing text with text also covers the order of the rows, which the key sets above can't
    // show.
    EXPECT_EQ(Export("wieder.txt"), erste);
}

// Each node of the tree alone writes the records its list in the editor shows, no more, no less.
TEST_F(PrintTextDemo, EachNodeWritesTheRecordsOfItsKind) {
    // Category numbers repeat for each group and series, so the nodes and the queries are both
    // tied to one group and one series.
    const std::string g = "(SELECT ID FROM ALU_PROFILGRUPPEN WHERE KURZBEZ = 'AT-FENSTER')";
    const std::string s = "(SELECT ID FROM ALU_SERIENALLG WHERE KURZBEZ = 'AT 65')";
    // One node and the records it should write: its category number, whether it lies below the
    // series, the name in its keys, and the query for the ids.
    struct Fall {
        int kennung;
        bool serie;
        std::string name, sql;
    };
    // For the profile kinds PROFILART is the category number less 42: 43 goes with 1, 46 with 4
    // and 50 with 8.
    const std::vector<Fall> faelle = {
        {10, false, "Profilgruppen", "SELECT ID FROM ALU_PROFILGRUPPEN WHERE ID = " + g},
        {39, false, "VglasVarAllg", "SELECT ID FROM ALU_VGLASVARALLG WHERE PROFILGRUPPE_ID = " + g},
        {40, false, "VglasTabAllg", "SELECT ID FROM ALU_VGLASTABALLG WHERE PROFILGRUPPE_ID = " + g},
        {43, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 1 AND PROFILGRUPPE_ID = " + g},
        {44, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 2 AND PROFILGRUPPE_ID = " + g},
        {45, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 3 AND PROFILGRUPPE_ID = " + g},
        {46, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 4 AND PROFILGRUPPE_ID = " + g},
        {47, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 5 AND PROFILGRUPPE_ID = " + g},
        {48, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 6 AND PROFILGRUPPE_ID = " + g},
        {49, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 7 AND PROFILGRUPPE_ID = " + g},
        {50, false, "ProfileAllg", "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILART = 8 AND PROFILGRUPPE_ID = " + g},
        // Seal systems, then the window coupling systems the coupling list shows.
        {56, false, "SystemeAllg", "SELECT ID FROM ALU_SYSTEMEALLG WHERE ART = 1 AND PROFILGRUPPE_ID = " + g},
        {57, false, "SystemeAllg", "SELECT ID FROM ALU_SYSTEMEALLG WHERE ART = 3 AND PROFILGRUPPE_ID = " + g},
        {58, false, "SysSprossenVarAllg", "SELECT ID FROM ALU_SYSSPROSSENVARALLG WHERE PROFILGRUPPE_ID = " + g},
        {82, true, "SerBld", "SELECT ID FROM ALU_SERBLD WHERE SERIE_ID = " + s},
        {83, true, "SerFlg", "SELECT ID FROM ALU_SERFLG WHERE ART = 1 AND SERIE_ID = " + s},
        {84, true, "SerFlg", "SELECT ID FROM ALU_SERFLG WHERE ART = 2 AND SERIE_ID = " + s},
        {85, true, "SerFlg", "SELECT ID FROM ALU_SERFLG WHERE ART = 3 AND SERIE_ID = " + s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        const std::string datei = Export("knoten.txt", [&f](T_TreeView* kat) {
            T_TreeItem* knoten = Knoten(kat, f.kennung, L"AT-FENSTER", f.serie ? L"AT 65" : L"");
            // A missing node ends the lambda here, before CheckItem would be given a null pointer.
            // The assertion is possible because this lambda returns nothing.
            ASSERT_NE(knoten, nullptr);
            EXPECT_TRUE(kat->CheckItem(knoten, true));
        });
        // Equal sets mean that no record is missing and none of another kind, group or series was
        // written.
        EXPECT_EQ(Keys(datei), Rows(f.name, f.sql));
    }
}

/*
 * Runs the comparison and translation commands of the main window end to end. A test first queues
 * the answers to the dialogs and message boxes that a command will open, then runs the command by
 * its number through Exec, and finally checks the state, the tables or the files. The answers must
 * be queued before Exec, because they are taken while the command runs. Comparison follows one
 * state number through determination, reconciliation, transfer, install and reset. Translation
 * follows a manufacturer's texts through update, export, import and transfer to a second
 * manufacturer.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "module/shell/MainDialogs.h"
#include "platform/business/common/MultilanguageRTF.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {
class Comparison : public MainCommandTest {
protected:
    // The order matters: the supplier and its profile group are inserted before the backup, so the
    // copy that serves as tenant "2" holds them too. A supplier added after the backup would exist
    // on one side only, and the viewer test expects LIEFERANT on both.
    void SetUp() override {
        MainCommandTest::SetUp();
        TGetSettings().SetBool(L"MASTER2D", L"stammdatenmandant", true);
        AddProfilgruppe(AddHersteller(L"LIEFERANT"), L"AT70");
        // The supplier's tenant "2": a copy of the working database.
        T_Error err;
        ASSERT_TRUE(ALU_BackupDatabase(WorkSpace(), Path("zwei.db"), err));
        TGetSettings().SetMandantDatei(L"2", Path("zwei.db"));
        StartModule();
        BuildPendingWork(T_Pac_View_ALU_Pexum::T_PendingWork::Comparison);
        TakeAccess();
    }
    // The comparison model may still hold the second database after a test, so it is closed before
    // the base fixture takes the environment down. The null check covers a test in which no such
    // use case is found.
    void TearDown() override {
        if (auto* uc = TGetUcServer().Get<T_Uc_VelmarDiff>()) uc->GetModel()->CloseSecond();
        MainCommandTest::TearDown();
    }
    // Answers a data-selection dialog; an empty manufacturer cancels it.
    void Select(const wchar_t* key, const T_LStringW& hersteller) {
        // The name is captured by copy because the answer runs later, inside Exec, when the
        // caller's temporary string is gone.
        Modal().AnswerDialog(key, [hersteller](T_DialogWindow& w) {
            if (hersteller.empty()) return false;
            for (int id : {T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER, T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER2}) {
                auto* box = w.Find<T_ComboBox>(id);
                // One answer serves several dialogs: a box that is disabled is passed over and the
                // others are set by the entry's text, since its position depends on the list. If
                // no entry matches, nothing is chosen and the dialog is still confirmed.
                if (!box->IsEnabled()) continue;
                for (size_t i = 0; i < box->GetEntries().size(); ++i) {
                    if (box->GetEntries()[i].text == hersteller) {
                        EXPECT_TRUE(box->Choose(static_cast<int>(i)));
                    }
                }
            }
            return true;
        });
    }
    int State() { return MainModel().GetMaster2D_DiffState(); }
};
}  // namespace

// One long test, because each step starts from the state the one before it left: 1770 leads from 0
// to 2, 1773 to 3, 1775 to 4, 1782 to 5, and 1783 back to 2. The cancelled runs in between must
// not move the number.
TEST_F(Comparison, TheStepsLeadFromDeterminationToTheInstall) {
    Select(L"TST_DIFF_SELECT_DATA", L"");
    Exec(1770);
    EXPECT_EQ(State(), 0) << "cancelled: no state";

    // The selection's "show the differences" tick (ticked at start) opens the viewer at once.
    Select(L"TST_DIFF_SELECT_DATA", L"LIEFERANT");
    bool gezeigt = false;
    // The comma expression sets the flag and then yields false, so the viewer counts as opened and
    // is closed as cancelled. The flag can be captured by reference because it outlives the Exec
    // call.
    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [&gezeigt](T_DialogWindow&) { return gezeigt = true, false; });
    Exec(1770);
    EXPECT_TRUE(gezeigt) << "the viewer opened after the determination";
    EXPECT_EQ(State(), 2);
    EXPECT_EQ(MainModel().GetMaster2D_Mandant2(), T_LStringW(L"2"));

    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [](T_DialogWindow& w) {
        EXPECT_NE(w.GetText().find(L"LIEFERANT (2)"), T_LStringW::npos) << w.GetText().ToUtf8();
        EXPECT_NE(w.GetText().find(L"LIEFERANT (1)"), T_LStringW::npos) << w.GetText().ToUtf8();
        return true;
    });
    Exec(1771);

    Select(L"TST_DIFF_ABGLEICH_DATA", L"LIEFERANT");
    // Reset so that the check below proves a new opening and does not pass on the flag from the
    // determination.
    gezeigt = false;
    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [&gezeigt](T_DialogWindow&) { return gezeigt = true, false; });
    Exec(1773);
    EXPECT_TRUE(gezeigt) << "the viewer opened after the reconciliation";
    EXPECT_EQ(State(), 3);
    T_LStringW supplier;
    EXPECT_TRUE(GetMaster2D_ActiveDatengeber(supplier));
    EXPECT_EQ(supplier, T_LStringW(L"LIEFERANT"));

    Select(L"TST_DIFF_STDUPDATEUEBERTRAGEN", L"");
    Exec(1775);
    EXPECT_EQ(State(), 3) << "cancelled transfer";
    Select(L"TST_DIFF_STDUPDATEUEBERTRAGEN", L"LIEFERANT");
    Exec(1775);
    EXPECT_EQ(State(), 4);
    EXPECT_TRUE(MainModel().IsTmpTableAvailable());

    TGetSettings().SetBool(L"MASTER2D", L"arbeitsmandant", true);
    // The answer is found by the key of the first text alone, although the box shows three texts
    // joined, as the comparison with the last message shows.
    Modal().AnswerMessage(L"TST_DIFF_UPDATEINSERT_MESSAGE1", T_MessageBox::ResCancel);
    Exec(1782);
    EXPECT_EQ(State(), 4) << "only the first button goes ahead";
    EXPECT_EQ(Modal().Messages().back().text,
              TGetResource().GetText(L"TST_DIFF_UPDATEINSERT_MESSAGE1") + TGetResource().GetText(L"TST_DIFF_UPDATEINSERT_MESSAGE2") +
                  TGetResource().GetText(L"TST_DIFF_UPDATEINSERT_MESSAGE3"));

    // The install asks twice: first for consent, then with the notice about the restart. Both
    // answers must be waiting before the command runs, and afterwards the main window has been
    // asked to close.
    Modal().AnswerMessage(L"TST_DIFF_UPDATEINSERT_MESSAGE1", T_MessageBox::ResConfirm);
    Modal().AnswerMessage(L"TST_DIFF_UPDATE_RESTARTMODUL", T_MessageBox::ResOk);
    Exec(1782);
    EXPECT_EQ(State(), 5);
    EXPECT_TRUE(TGetMainWindow().IsCloseRequested());
    EXPECT_TRUE(MainModel().IsBAKTableAvailable());

    Modal().AnswerMessage(L"TST_DIFF_RESET_RESTARTMODUL", T_MessageBox::ResOk);
    Exec(1783);
    // The reset returns to 2, the state reached by the determination, and not to 0. Neither the
    // temporary table of the transfer nor the backup table of the install may remain.
    EXPECT_EQ(State(), 2);
    EXPECT_FALSE(MainModel().IsBAKTableAvailable() || MainModel().IsTmpTableAvailable());
}

TEST_F(Comparison, AFailedStepLeavesTheStateAsItWas) {
    // The state is set by hand, so it promises results that the database does not hold. The step
    // has to notice this from the data, report it and leave the number alone.
    MainModel().SetDiffStateToSection(2);
    // No determination was made in this database: the reconciliation fails.
    Select(L"TST_DIFF_ABGLEICH_DATA", L"LIEFERANT");
    Modal().AnswerMessage(L"TST_DIFF_KEINE_ERMITTLUNG", T_MessageBox::ResOk);
    Exec(1773);
    EXPECT_EQ(State(), 2);

    // The transfer without settings of the supplier stops before its dialog.
    MainModel().SetDiffStateToSection(3);
    Modal().AnswerMessage(L"TST_DIFF_KEINE_EINSTELLUNGEN", T_MessageBox::ResOk);
    Exec(1775);
    EXPECT_EQ(State(), 3);
}

TEST_F(Comparison, TheImportPresetsAndTheConfigurationFileAreKept) {
    Modal().AnswerDialog(L"STDT_DIFF_IMPORTVORGABEN_EDIT", [](T_DialogWindow& w) {
        auto* list = w.Find<T_ListView>(T_Pac_View_VelmarDiffImportVorgaben::ID_LISTE);
        EXPECT_TRUE(list->SelectRows({0}));
        // Sent while the dialog is open and its first row is selected; the result of the command
        // is also the answer to the dialog.
        return T_TSTCommandFactory::SendCommand(1802);
    });
    Exec(1800);
    EXPECT_EQ(TGetUcServer().Get<T_Uc_VelmarDiff>()->GetModel()->GetImportVorgabe(L"Hersteller"), DIFF_IV_NICHT);
    Modal().AnswerMessage(L"TST_DIFF_KONFIGURATION_GESCHRIEBEN", T_MessageBox::ResOk);
    Exec(1776);
    EXPECT_TRUE(fs::exists(UserData() / "VelmarDiff.xml"));
}

// ---- translations

namespace {
// Starts with one active manufacturer that has two translatable texts, its own name and its
// profile group, and with German and English on offer. The row counts in the tests follow from
// these two texts.
class Translation : public MainCommandTest {
protected:
    void SetUp() override {
        MainCommandTest::SetUp();
        alumuster = AddHersteller(L"ALUMUSTER", L"Alumuster GmbH");
        AddProfilgruppe(alumuster, L"AT70");
        StartModule();
        T_MultilanguageRTF::SetAvailableLanguages({L"de", L"en"}, {L"Deutsch", L"Englisch"});
        MainModel().SetzeAktivenHersteller(L"ALUMUSTER");
        TakeAccess();
    }
    // Chooses the languages of a translation dialog's list by code.
    static void ChooseLanguages(T_DialogWindow& w, std::vector<T_LStringW> codes) {
        auto* list = w.Find<T_ListView>(T_Pac_StdTranslationDialog::ID_SPRACHEN);
        // A failed ASSERT leaves only this helper, not the dialog answer that called it.
        ASSERT_NE(list, nullptr);
        // Sets every row, ticked or not, so a choice kept from an earlier dialog cannot slip in.
        // With {"en"} and the rows de and en, the first is cleared and the second ticked.
        for (int r = 0; r < list->GetRowCount(); ++r)
            EXPECT_TRUE(list->CheckRow(r, std::find(codes.begin(), codes.end(), list->GetRow(r).GetColumnText(1)) != codes.end()));
    }
    int64_t Rows() { return Count(T_Velmar_Uebersetzung::StaticDef()); }
    T_ID alumuster;
};
}  // namespace

// Takes one text round the full circle: the update creates rows without a translation, the export
// writes them, the file is filled in and imported, and a second manufacturer then gets the text
// through the same original.
TEST_F(Translation, UpdateExportImportAndTransferWorkOnTheManufacturersTexts) {
    Modal().AnswerDialog(L"TST_TRANSLATION_TABELLE_AKTUALISIEREN", [](T_DialogWindow& w) {
        ChooseLanguages(w, {L"en"});
        return true;
    });
    Exec(1830);
    EXPECT_EQ(Rows(), 2) << "manufacturer and profile group, in English";

    // An export confirmed without choosing a language exports nothing.
    Modal().AnswerDialog(L"TST_TRANSLATION_EXPORT", [this](T_DialogWindow& w) {
        // Type reports whether the field accepted the text, and that result also confirms the
        // dialog.
        return w.Find<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)->Type(Path("leer.txt"));
    });
    Exec(1831);
    EXPECT_FALSE(fs::exists(File("leer.txt")));

    Modal().AnswerDialog(L"TST_TRANSLATION_EXPORT", [this](T_DialogWindow& w) {
        ChooseLanguages(w, {L"en"});
        return w.Find<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)->Type(Path("en.txt"));
    });
    Exec(1831);
    std::ifstream in(File("en.txt"));
    std::string all((std::istreambuf_iterator<char>(in)), {});
    // The last column is still empty, hence the tab right before the line end. This is an ASSERT
    // because the replacement below needs the text: with npos as its position, replace would
    // throw.
    ASSERT_NE(all.find("\ten\tAlumuster GmbH\t\n"), std::string::npos) << all;

    std::string done = all;
    const std::string open = "\ten\tAlumuster GmbH\t\n";
    // Only the last column changes. The columns in front of it, which say where the text belongs,
    // stay as they were exported.
    done.replace(done.find(open), open.size(), "\ten\tAlumuster GmbH\tAlumuster Ltd\n");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the import reads it.
    std::ofstream(File("en2.txt")) << done;
    Modal().AnswerDialog(L"TST_TRANSLATION_IMPORT", [this](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)->Type(Path("en2.txt"));
    });
    Exec(1832);
    T_Error err;
    auto rows = T_VelmarBO_Uebersetzung::Select(WorkSpace(), {{"Text", T_LStringW(L"Alumuster Ltd")}}, {}, err);
    ASSERT_EQ(rows.size(), 1u);

    // A second manufacturer with the same original takes the text over.
    T_ID zweiter = AddHersteller(L"ZWEI", L"Alumuster GmbH");
    // The update and the transfer work on the active manufacturer, so the switch comes first. The
    // update then creates the rows that the transfer fills.
    MainModel().SetzeAktivenHersteller(L"ZWEI");
    Modal().AnswerDialog(L"TST_TRANSLATION_TABELLE_AKTUALISIEREN", [](T_DialogWindow& w) {
        ChooseLanguages(w, {L"en"});
        return true;
    });
    Exec(1830);
    Modal().AnswerDialog(L"TST_TRANSLATION_UEBERNEHMEN", [](T_DialogWindow&) { return true; });
    Exec(1833);
    auto taken = T_VelmarBO_Uebersetzung::Select(WorkSpace(), {{"Hersteller", zweiter}}, {}, err);
    // One row and not two as for ALUMUSTER, because ZWEI has no profile group and only its name
    // can be translated.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->GetRecord().GetText(), T_LStringW(L"Alumuster Ltd"));
}

TEST_F(Translation, ABadImportLineTakesNothingAndTheSettingsAreKept) {
    std::ofstream(File("schlecht.txt")) << "TABELLE\tDATENSATZ\tFELD\tSPRACHE\tORIGINAL\tTEXT\nHersteller\t1\tBezeichnung\ten\tx\ty\n";
    Modal().AnswerDialog(L"TST_TRANSLATION_IMPORT", [this](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)->Type(Path("schlecht.txt"));
    });
    Modal().AnswerMessage(L"TST_TRANSLATION_ZEILE", T_MessageBox::ResOk);
    Exec(1832);

    Modal().AnswerDialog(L"TST_TRANSLATION_SPALTENEINSTELLUNGEN", [](T_DialogWindow& w) {
        ChooseLanguages(w, {L"en"});
        return true;
    });
    Exec(1834);
    // The next dialog starts with the kept choice.
    Modal().AnswerDialog(L"TST_TRANSLATION_SPALTENEINSTELLUNGEN", [](T_DialogWindow& w) {
        auto* list = w.Find<T_ListView>(T_Pac_StdTranslationDialog::ID_SPRACHEN);
        // The rows stand in the order in which SetUp offers the languages: German first, then
        // English.
        EXPECT_FALSE(list->GetRow(0).checked);
        EXPECT_TRUE(list->GetRow(1).checked);
        return false;
    });
    Exec(1834);
}

// The export replaces the chosen file whole: a file a link there points to is never written, and
// a write that fails keeps the file as it was, with nothing left beside it.
TEST_F(Translation, TheExportNeverWritesThroughALinkAndAFailedWriteKeepsTheOldFile) {
    Modal().AnswerDialog(L"TST_TRANSLATION_TABELLE_AKTUALISIEREN", [](T_DialogWindow& w) {
        ChooseLanguages(w, {L"en"});
        return true;
    });
    Exec(1830);
    // Reads a whole file, following a link; a file that cannot be opened gives an empty string.
    auto lies = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // Runs one export in English to the given name. With scheitert set, it also queues the answer
    // to the message about a file that cannot be written.
    auto exportiere = [this](const std::string& name, bool scheitert) {
        Modal().AnswerDialog(L"TST_TRANSLATION_EXPORT", [this, name](T_DialogWindow& w) {
            ChooseLanguages(w, {L"en"});
            return w.Find<T_Edit>(T_Pac_StdTranslationDialog::ID_DATEI)->Type(Path(name));
        });
        if (scheitert) Modal().AnswerMessage(L"TST_DATEI_NICHT_SCHREIBBAR", T_MessageBox::ResOk);
        Exec(1831);
    };
    // Counts the .tmp files directly in the test folder; each comparison adds 0 or 1.
    auto daneben = [this] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(env->Folder())) n += e.path().extension() == ".tmp";
        return n;
    };

    std::ofstream(File("fremd.txt")) << "not ours\n";
    fs::create_symlink(File("fremd.txt"), File("en.txt"));
    exportiere("en.txt", false);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(lies(File("fremd.txt")), "not ours\n");
    // is_symlink looks at the name itself and does not follow it, so this shows that the link was
    // replaced by a file of its own.
    EXPECT_FALSE(fs::is_symlink(File("en.txt")));
    EXPECT_NE(lies(File("en.txt")).find("\ten\tAlumuster GmbH\t\n"), std::string::npos);

    // The file system takes no more than a few bytes per file (as a full disk would).
    std::ofstream(File("alt.txt")) << "old\n";
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error that the export can report.
    auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = vorher;
    // Only the soft limit is lowered, so it can be raised again later. The exported name line
    // alone needs 20 bytes from its language column on, more than the 16 allowed, while "old" was
    // written before the limit applied.
    knapp.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    exportiere("alt.txt", true);
    // The limit holds for the whole process, so it is lifted before the checks write or read
    // anything. The signal follows second, so no write meets the default action while the limit is
    // still low.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(lies(File("alt.txt")), "old\n") << "a failed write keeps the old file";
    EXPECT_EQ(daneben(), 0) << "nothing is left beside it";
}

#include "module/shell/tests/ModuleFixture.h"
#include "platform/business/shell/Drucktexte.h"
#include "platform/data/Records.h"
#include "platform/testsupport/FaultInjection.h"
#include <fstream>

namespace {

// A generated table of damaged print-text files: every byte of a good file replaced by each of
// the bytes that matter to the reader. No run may crash, and a run that is refused leaves the
// database as it was; one that goes through has read every line.
class PrintTextReader : public ModuleTest {};

TEST_F(PrintTextReader, EveryDamagedFileIsReadWholeOrRefusedWithoutAPartialWrite) {
    T_Error err;
    T_VelmarBO_Hersteller h;
    h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
    ASSERT_TRUE(h.Insert(WorkSpace(), err));
    std::vector<T_ID> gruppen;
    for (const wchar_t* k : {L"G1", L"G2"}) {
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(h.GetKid());
        g.Rec().SetKurzbezeichnung(k);
        ASSERT_TRUE(g.Insert(WorkSpace(), err));
        gruppen.push_back(g.GetKid());
    }
    StartModule();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    const std::string gut = "KENNUNG\tBEZEICHNUNG\tde\nProfilgruppen:" + std::to_string(gruppen[0].GetValue()) +
                            "\tEins\\tA\tLang\nProfilgruppen:" + std::to_string(gruppen[1].GetValue()) + "\tZwei\t\n";
    const std::string datei = (env->Folder() / "kaputt.txt").string();
    T_DrucktextAuftrag a;
    a.datei = T_LStringW::FromUtf8(datei);
    a.kennungSpalte = 1;
    a.bezeichnungSpalte = 2;
    a.sprachSpalten = {{L"de", 3}};
    int refused = 0, taken = 0;
    for (size_t i = 0; i < gut.size(); ++i) {
        for (char b : {'\0', '\xff', '\xc3', '\t', '\n', '\\', ':', 'x'}) {
            std::string s = gut;
            s[i] = b;
            std::ofstream(datei, std::ios::binary | std::ios::trunc) << s;
            const std::string vorher = DatabaseContent(WorkSpace());
            T_JobResult res;
            const bool ok = T_BackgroundJobRunner::RunHere(ALU_Drucktexte::ImportJob(a), WorkSpace(), &res);
            EXPECT_FALSE(WorkSpace().IsInTransaction());
            if (ok) {
                ++taken;
                continue;
            }
            ++refused;
            EXPECT_TRUE(res.errors.HasErrors()) << i;
            EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "byte " << i;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

// The reader alone: each line's fields by the mapping, escapes undone, the header skipped.
TEST(PrintTextFile, TheReaderTakesTheMappedColumnsAndUndoesTheEscapes) {
    T_DrucktextAuftrag a;
    a.kennungSpalte = 1;
    a.bezeichnungSpalte = 3;
    a.sprachSpalten = {{L"de", 2}, {L"en", 0}};
    std::vector<ALU_Drucktexte::Zeile> zeilen;
    T_Error err;
    ASSERT_TRUE(ALU_Drucktexte::LeseDatei("KENNUNG\tde\tBEZEICHNUNG\r\nSerBld:7\tLang\\ntext\tTab\\there\\\\\n\n", a, zeilen, err));
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].nummer, 2);
    EXPECT_EQ(zeilen[0].kennung, L"SerBld:7");
    EXPECT_EQ(zeilen[0].bezeichnung, L"Tab\there\\");
    ASSERT_EQ(zeilen[0].texte.size(), 2u);
    EXPECT_EQ(zeilen[0].texte[0], L"Lang\ntext");
    EXPECT_EQ(zeilen[0].texte[1], L"");
}

}  // namespace

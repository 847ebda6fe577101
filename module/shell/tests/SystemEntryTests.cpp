/*
 * Exercises the import and export of system entries between a shipped XML file and the database.
 * At its start the module compares the shipped file's stamp with the one recorded in the user's
 * data and asks whether to import when the shipped one is newer or none is recorded; commands 1885
 * and 1884 export and import directly. Ship and Record prepare the two files. Answers to the
 * start's questions have to be queued before StartModule, since the messages appear while it runs.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "platform/core/UserManager.h"
#include "platform/framework/Settings.h"
#include "platform/runtime/ExchangeItem.h"
#include "platform/settings/UserSettings.h"
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {
class SystemEntries : public MainCommandTest {
protected:
    fs::path Shipped() const { return Base() / "INSTALL" / "T2D" / "VELMAR" / "SYSDATA" / "TarvoAluSystem.xml"; }
    fs::path Recorded() const { return UserData() / "LastAluSystemData.xml"; }
    // The stamp is the value of the root item itself. A table name adds one row with a short name
    // below it, so an unknown name gives a file with a readable stamp whose import fails; without
    // a name the file carries a stamp and no rows.
    void Ship(const T_LStringW& stamp, const T_LStringW& table = {}) {
        T_ExchangeItem root(L"TarvoAluSystem");
        root.SetValue(T_ExchangeValue(L"Export_Timestamp", T_DateTime::FromIso(stamp)));
        if (!table.empty()) root.AddItem(table).AddItem(L"Row").AddValue({L"KurzBez", T_ExchangeValue::Type::String, L"RAL9016"});
        T_Error err;
        ASSERT_TRUE(T_ExchangeItemXMLFileWriterByFileName(T_FileName(Shipped()), true).Write(root, err));
    }
    // The recorded file has the stamp as its root item, unlike the shipped one, whose root is
    // named TarvoAluSystem.
    void Record(const T_LStringW& stamp) {
        T_Error err;
        ASSERT_TRUE(T_ExchangeItemXMLFileWriterByFileName(T_FileName(Recorded()), true)
                        .Write(T_ExchangeValue(L"Export_Timestamp", T_DateTime::FromIso(stamp)), err));
    }
    // Gives an empty string if the file is missing or can't be read, which the tests use for
    // "nothing recorded".
    T_LStringW RecordedStamp() {
        T_Error err;
        T_XMLDOMDocument doc;
        T_ExchangeItem item;
        if (!doc.Load(T_FileName(Recorded()), err) || !T_ExchangeItem::CreateFromXML(doc, item, err)) return {};
        EXPECT_EQ(item.GetName(), T_LStringW(L"Export_Timestamp"));
        return item.GetDateTime().ToIso();
    }
    // System entries editable, and one colour stored with that long name.
    void StoreColour(const T_LStringW& langBez) {
        TGetSettings().SetBool(L"VELMAR", L"editsystementries", true);
        T_Error err;
        T_VelmarBO_SystemFarbe farbe;
        farbe.Rec().SetKurzBez(L"RAL9016");
        farbe.Rec().SetLangBez(langBez);
        ASSERT_TRUE(farbe.Insert(WorkSpace(), err));
    }
    std::string RecordedFile() {
        std::ifstream f(Recorded());
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};
const wchar_t* kOld = L"2024-01-10T08:00:00Z";
const wchar_t* kNew = L"2024-03-01T12:30:00Z";
}  // namespace

// The four cases of the start: a newer stamp answered yes or no, none recorded, none shipped.
TEST_F(SystemEntries, TheStartOffersNewerEntriesAndRecordsTheStamp) {
    // A null stamp means that the file does not exist, and a null "after" that none may be
    // recorded by the start.
    struct Case { const wchar_t* shipped; const wchar_t* recorded; bool asked; int answer; const wchar_t* after; };
    const Case cases[] = {
        {kNew, kOld, true, T_MessageBox::ResYes, kNew},
        {kNew, kOld, true, T_MessageBox::ResNo, kNew},
        {kNew, nullptr, true, T_MessageBox::ResNo, kNew},
        {nullptr, kOld, false, 0, kOld},
        {nullptr, nullptr, false, 0, nullptr},
        {kNew, kNew, false, 0, kNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shipped " << (c.shipped ? T_LStringW(c.shipped).ToUtf8() : "none") << ", recorded "
                                        << (c.recorded ? T_LStringW(c.recorded).ToUtf8() : "none") << ", answer " << c.answer);
        // Clears what the previous pass left; fs::remove does not throw if the file isn't there.
        fs::remove(Shipped());
        fs::remove(Recorded());
        if (c.shipped) Ship(c.shipped);
        if (c.recorded) Record(c.recorded);
        if (c.asked) Modal().AnswerMessage(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", c.answer);
        if (c.answer == T_MessageBox::ResYes) Modal().AnswerMessage(L"TST_SYSTEMIMPORT_FERTIG", T_MessageBox::ResOk);
        // The driver keeps its messages across passes, so only the difference counts.
        size_t before = Modal().Messages().size();
        StartModule();
        // Yes gives two messages, the question and the completion notice; no gives one, and a
        // start that doesn't ask gives none.
        EXPECT_EQ(Modal().Messages().size() - before, (c.asked ? 1u : 0u) + (c.answer == T_MessageBox::ResYes ? 1u : 0u));
        EXPECT_EQ(RecordedStamp(), c.after ? T_LStringW(c.after) : T_LStringW());
        EXPECT_FALSE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) << "the import's access is given back";
        // Each pass needs a start of its own, because the stamps are compared during StartModule.
        StopModule();
    }
}

TEST_F(SystemEntries, ALaterRecordIsNotRewrittenAndTheNextStartAsksNothing) {
    Ship(kOld);
    Record(kNew);
    // The whole file is kept, not just the stamp, so rewriting it with the same stamp in another
    // layout would be noticed too.
    std::string before = RecordedFile();
    StartModule();
    EXPECT_EQ(RecordedFile(), before);
    StopModule();

    // With no record even the older stamp is offered. The answer no records it, so the start after
    // that finds equal stamps.
    fs::remove(Recorded());
    Modal().AnswerMessage(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", T_MessageBox::ResNo);
    StartModule();
    StopModule();
    StartModule();  // answered no: asked only once
    EXPECT_EQ(RecordedStamp(), T_LStringW(kOld));
}

TEST_F(SystemEntries, AFailedImportLeavesTheStampUnrecordedSoItIsOfferedAgain) {
    // The unknown table makes the import fail after the user has agreed. The stamp must then stay
    // at kOld, or the second start would have no reason to ask.
    Ship(kNew, L"Unbekannt");
    Record(kOld);
    Modal().AnswerMessage(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_IMPORT_UNBEKANNTE_TABELLE", T_MessageBox::ResOk);
    StartModule();
    EXPECT_EQ(RecordedStamp(), T_LStringW(kOld));
    StopModule();
    Modal().AnswerMessage(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", T_MessageBox::ResNo);
    StartModule();
    EXPECT_EQ(RecordedStamp(), T_LStringW(kNew));
}

TEST_F(SystemEntries, WhileAnotherUserWorksTheImportIsRefusedAndOfferedAgain) {
    Ship(kNew, L"SystemFarbe");
    // A second user on the same database, who stays in the module until the test ends and so keeps
    // the import from getting its access.
    T_ProfUserManager bob(env->DatabasePath(), L"bob", L"werkbank");
    bob.EnterModule();
    Modal().AnswerMessage(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"STDPEXUM_MSG_USER_IM_PROGRAMM", T_MessageBox::ResOk);
    StartModule();
    // Nothing was recorded beforehand, so the refused import must not have created the file.
    EXPECT_FALSE(fs::exists(Recorded()));
    EXPECT_EQ(Count(T_Velmar_SystemFarbe::StaticDef()), 0);
}

TEST_F(SystemEntries, ExportedEntriesComeBackThroughTheCheckOfTheNextStart) {
    TGetSettings().SetBool(L"VELMAR", L"editsystementries", true);
    T_Error err;
    T_VelmarBO_SystemFarbe farbe;
    farbe.Rec().SetKurzBez(L"RAL9016");
    farbe.Rec().SetLangBez(L"Verkehrsweiß");
    // Raw bytes, with 250 outside ASCII, show whether binary content survives the way through XML.
    farbe.Rec().SetDruckText({1, 2, 3, 250});
    ASSERT_TRUE(farbe.Insert(WorkSpace(), err));
    StartModule();
    TakeAccess();
    Modal().AnswerMessage(L"TST_SYSTEMEXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1885);
    ASSERT_TRUE(fs::exists(Shipped()));
    // Changed here after the export: the import brings the shipped entry back under its key.
    farbe.Rec().SetLangBez(L"geändert");
    ASSERT_TRUE(farbe.Update(WorkSpace(), err));
    StopModule();

    Modal().AnswerMessage(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_SYSTEMIMPORT_FERTIG", T_MessageBox::ResOk);
    StartModule();
    auto back = T_VelmarBO_SystemFarbe::Load(WorkSpace(), farbe.GetKid(), err);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRecord().GetLangBez(), T_LStringW(L"Verkehrsweiß"));
    EXPECT_EQ(back->GetRecord().GetDruckText(), (std::vector<uint8_t>{1, 2, 3, 250}));
    // Still one record: the import updated the entry under its key and did not add a second one.
    EXPECT_EQ(Count(T_Velmar_SystemFarbe::StaticDef()), 1);
    EXPECT_FALSE(RecordedStamp().empty());
}

TEST_F(SystemEntries, AHostileSystemFileIsRefusedWithAMessageAndTheStartGoesOn) {
    TGetSettings().SetBool(L"VELMAR", L"editsystementries", true);
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<ExchangeItem name=\"x\">";
    for (int i = 0; i < 50000; ++i) deep += "</ExchangeItem>";
    // The root and 99 nested items make 100 levels. The root carries the same stamp as kNew, so
    // the start reads a valid date from this file.
    std::string wide = "<ExchangeItem name=\"TarvoAluSystem\" type=\"DateTime\" value=\"2024-03-01T12:30:00Z\">";
    for (int i = 0; i < 99; ++i) wide += "<ExchangeItem name=\"x\">";  // as deep as allowed
    for (int i = 0; i < 99; ++i) wide += "</ExchangeItem>";
    wide += "</ExchangeItem>";
    struct Case { const char* what; std::string content; const wchar_t* key; };
    // The third file gets past the depth check and fails only because its item "x" is not a known
    // table, which marks the limit from the permitted side.
    for (const Case& c : {Case{"nested 50,000 deep", deep, L"TST_MSG_XML_ZU_TIEF"},
                          Case{"cut off", "<ExchangeItem name=\"TarvoAluSystem\"><Exchange", L""},
                          Case{"as deep as allowed", wide, L"TST_IMPORT_UNBEKANNTE_TABELLE"}}) {
        SCOPED_TRACE(c.what);
        fs::create_directories(Shipped().parent_path());
        std::ofstream(Shipped(), std::ios::binary | std::ios::trunc) << c.content;
        // Equal to the stamp in the third file, so that start has nothing to offer.
        Record(kNew);
        StartModule();  // reads the file's stamp: no crash, nothing asked
        TakeAccess();
        Modal().AnswerMessage(c.key, T_MessageBox::ResOk);
        // The command imports whatever the stamps say, so the file's content is reached although
        // the start asked nothing.
        Exec(1884);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Count(T_Velmar_SystemFarbe::StaticDef()), 0);
        StopModule();
    }
}

TEST_F(SystemEntries, AnExportOfATextWithANulCharacterIsRefusedAndWritesNothing) {
    // The length is passed because the literal would otherwise end at the NUL: 8 characters, the
    // NUL and 4 more make 13.
    StoreColour(T_LStringW(L"Verkehrs\0weiß", 13));
    // Equal stamps keep the start quiet, and the shipped file gives the refused export something
    // it could overwrite.
    Ship(kOld);
    Record(kOld);
    std::ifstream f(Shipped());
    const std::string before(std::istreambuf_iterator<char>(f), {});
    StartModule();
    TakeAccess();
    // The stored text is refused as it is read, before the export would refuse to write it.
    Modal().AnswerMessage(L"TDI32_TEXT_UNGUELTIG", T_MessageBox::ResOk);
    Exec(1885);
    EXPECT_TRUE(Modal().AllAnswered());
    std::ifstream g(Shipped());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), before) << "the shipped file is left as it was";
}

// Files and links planted where a writer could guess its temporary name are never written
// through; the export lands whole in the shipped file and leaves nothing else beside it.
TEST_F(SystemEntries, TheExportWritesThroughNoPlantedFileOrLink) {
    StoreColour(L"Verkehrsweiß");
    const fs::path victim = env->Folder() / "victim.txt";
    const fs::path folder = Shipped().parent_path();
    fs::create_directories(folder);
    struct Plant { const char* suffix; bool link; };
    const Plant plants[] = {{".tmp", true}, {".part", true}, {".new", false}};
    for (const Plant& p : plants) {
        fs::path at = Shipped();
        // Appends to the file name without a separator, giving TarvoAluSystem.xml.tmp beside the
        // shipped file.
        at += p.suffix;
        fs::remove(at);
        // The links are made before their target exists, which a symbolic link allows; the target
        // gets its content after the loop.
        if (p.link) fs::create_symlink(victim, at);
        else std::ofstream(at) << "planted";
    }
    std::ofstream(victim) << "keep me";
    StartModule();
    TakeAccess();
    Modal().AnswerMessage(L"TST_SYSTEMEXPORT_FERTIG", T_MessageBox::ResOk);
    Exec(1885);
    EXPECT_TRUE(Modal().AllAnswered());

    T_Error err;
    std::ifstream v(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(v), {}), "keep me") << "no link was written through";
    // symlink_status does not follow links, so a link in place of the shipped file would fail
    // here.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(Shipped())));
    T_XMLDOMDocument doc;
    T_ExchangeItem item;
    EXPECT_TRUE(doc.Load(T_FileName(Shipped()), err) && T_ExchangeItem::CreateFromXML(doc, item, err)) << "the export is whole";
    std::set<std::string> beside;
    for (const auto& e : fs::directory_iterator(folder)) beside.insert(e.path().filename().string());
    // The export and the three planted names are all that may be there; a temporary file left
    // behind would be a fifth entry.
    EXPECT_EQ(beside, (std::set<std::string>{"TarvoAluSystem.xml", "TarvoAluSystem.xml.tmp", "TarvoAluSystem.xml.part",
                                             "TarvoAluSystem.xml.new"}))
        << "nothing else is left beside the file";
}

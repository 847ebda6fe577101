/*
 * Tests how new profiles come into being and are copied: template documents, the creation dialogs,
 * save-as, placement in series and systems, activation, data transfer between profiles and the
 * template editor. A shared fixture inserts series, rebate codes and templates straight through
 * the business objects, then each test drives the static functions, the shared profile model or a
 * list command and reads the stored rows back. Where a dialog or message appears, its answer is
 * queued on Modal() beforehand, in the order the boxes will open, and AllAnswered() then proves
 * that each of them did. Tests that create, place or copy profiles call Exklusiv() first, because
 * placement is refused without write access. The construction safety flag is shared user settings
 * state, so the tests that switch it on switch it off again.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "module/profiles/creation/ProfilDatenUebernehmen.h"
#include "module/profiles/creation/ProfilAktivieren.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/core/UserManager.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Resource.h"
#include <set>

namespace {

// The helpers check with EXPECT and not ASSERT because they return a value, and a fatal gtest
// assertion can be used only in a function returning void. A failed insert is therefore reported
// while the test runs on with whatever key the helper returns.
class Creation : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Start();
    }
    // Inserts an active series into the given group and returns the key the insert gave it. The
    // group decides whether a placement reaches the series, so tests add series to gr1 to be
    // served and to gr2 as a counter-example.
    T_ID AddSerie(const T_ID& gruppe, const T_LStringW& kurz) {
        T_VelmarBO_SerienAllg bo;
        bo.Rec().SetProfilgruppe(gruppe);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetAktiv(1);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Works like AddSerie for a rebate code. Templates name rebate codes by short name, and that
    // name is looked up within the profile's group, so the group passed here decides whether a
    // template's code is found.
    T_ID AddFalzkz(const T_ID& gruppe, const T_LStringW& kurz) {
        T_VelmarBO_FalzkzAllg bo;
        bo.Rec().SetProfilgruppe(gruppe);
        bo.Rec().SetKurzbezeichnung(kurz);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Builds a template in memory; nothing is stored until Speichere is called. An empty list of
    // colour codes is a meaningful value: such a template is offered for whichever colour code the
    // chooser asks about.
    static T_ALU_Vorlage3D NeueVorlage(int art, const T_LStringW& name, std::vector<int> farbkz = {}) {
        T_ALU_Vorlage3D v;
        v.art = art;
        v.name = name;
        v.farbkennzeichen = std::move(farbkz);
        return v;
    }
    // Returns the key of the stored template. The key starts null and Speichern fills it, so a
    // refused document would give a null key along with the recorded failure.
    T_ID Speichere(const T_ALU_Vorlage3D& v) {
        T_ID id;
        T_Error err;
        EXPECT_TRUE(T_ALU_Vorlagen3D::Speichern(WorkSpace(), id, v, err));
        return id;
    }
    // The rows of the profile in the series of a group: series short name -> active, the same for
    // every usage (-1 when the usage flags differ).
    std::map<T_LStringW, int> SerienZeilen(const T_ID& profil) {
        std::map<T_LStringW, int> out;
        T_Error err;
        // The rows hold the key of the series, not its name, so each one needs a second load
        // before it can be entered under the short name the tests compare with.
        for (auto& z : T_VelmarBO_SerZulProf::Select(WorkSpace(), {{"Profil", profil}}, {}, err)) {
            auto serie = T_VelmarBO_SerienAllg::Load(WorkSpace(), z->GetRecord().GetSerie(), err);
            // A set reduces the usage flags of one row to their distinct values: all 1 gives {1}
            // and the result 1, while a mix of 0 and 1 gives two elements and the result -1. No
            // expected map contains -1, so a partly active row fails the comparison.
            std::set<int32_t> werte;
            for (const auto& f : ALU_Platzierung::AktivFelder()) werte.insert(std::get<int32_t>(z->GetRecord().Get(f.feld)));
            out[serie->GetRecord().GetKurzbezeichnung()] = werte.size() == 1 ? *werte.begin() : -1;
        }
        return out;
    }
};

}  // namespace

// First a template with every optional part filled is written and read back, then a table of
// broken documents is refused. Each refusal must give one error entry whose value names the place
// of the fault.
TEST_F(Creation, ATemplateDocumentReadsBackOrIsRefusedWithItsCause) {
    T_ALU_Vorlage3D voll = NeueVorlage(7, L"Baugruppe \"Ecke\" <1>", {1, 2});
    voll.bild = {0x89, 'P', 'N', 'G', 0, 255, 7};
    voll.falzkzInn = L"FK-IN";
    voll.falzkzAus = L"FK-AUS";
    // Fills the template to its limit. The last member, i = 9, gets the name HP-9, x = 13.5 and y
    // = -18.0, which the checks below pick out again.
    for (int i = 0; i < T_ALU_Vorlage3D::kMaxGlieder; ++i) voll.glieder.push_back({L"HP-" + T_LStringW::Number(i), i * 1.5, -i * 2.0});
    T_ALU_Vorlage3D gelesen;
    T_Error err;
    ASSERT_TRUE(T_ALU_Vorlage3D::FromJson(voll.ToJson(), gelesen, err));
    EXPECT_EQ(gelesen.art, 7);
    EXPECT_EQ(gelesen.name, voll.name);
    EXPECT_EQ(gelesen.farbkennzeichen, voll.farbkennzeichen);
    EXPECT_EQ(gelesen.bild, voll.bild) << "every byte of the picture, zero and 255 included";
    EXPECT_EQ(gelesen.falzkzInn, L"FK-IN");
    EXPECT_EQ(gelesen.falzkzAus, L"FK-AUS");
    // The literal 10 pins kMaxGlieder: changing the limit fails here and also calls for a new
    // count in the refusal case with eleven members. ASSERT is needed because the next lines index
    // element 9.
    ASSERT_EQ(gelesen.glieder.size(), 10u);
    EXPECT_EQ(gelesen.glieder[9].profil, L"HP-9");
    EXPECT_DOUBLE_EQ(gelesen.glieder[9].y, -18.0);

    // The cause is the path to the faulty field, with members counted from one: "members 2
    // insertPoint" is the second entry of the array, index 1.
    struct Case { const char* doc; const char* cause; };
    // After the two documents that are no JSON object, each case breaks one thing, so the cause
    // can't come from elsewhere. The large numbers are chosen so that cutting them to 32 bits
    // would give a harmless value: 4294967298 would become kind 2, -4294967295 would become colour
    // code 1 and 1099511627776 would become 0.
    const Case refused[] = {
        {"{ not json", "JSON"},
        {"[1, 2]", "JSON"},
        {R"({"format":"other","version":1,"kind":2,"name":"X"})", "format"},
        {R"({"format":"pexum-3d-template","version":2,"kind":2,"name":"X"})", "version"},
        {R"({"format":"pexum-3d-template","version":1,"kind":8,"name":"X"})", "kind"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":""})", "name"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","picture":"!!"})", "picture"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","colourCodes":"1"})", "colourCodes"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","rebateCodes":{"inner":5}})", "rebateCodes"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","members":[{"x":1}]})", "members 1 profile"},
        // Numbers beyond their field and texts with a NUL are refused, never cut or wrapped.
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","members":[{"profile":"a"},{"profile":"b","insertPoint":1099511627776}]})",
         "members 2 insertPoint"},
        {R"({"format":"pexum-3d-template","version":1,"kind":4294967298,"name":"X"})", "kind"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","colourCodes":[-4294967295]})", "colourCodes"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"A\u0000B"})", "name"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","members":[{"profile":"HP\u0000-1"}]})", "members 1 profile"},
        {R"({"format":7,"version":1,"kind":2,"name":"X"})", "format"},
        {R"({"format":"pexum-3d-template","version":1,"kind":2,"name":"X","members":[{"profile":"a"},{"profile":"a"},
            {"profile":"a"},{"profile":"a"},{"profile":"a"},{"profile":"a"},{"profile":"a"},{"profile":"a"},
            {"profile":"a"},{"profile":"a"},{"profile":"a"}]})", "members"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.doc);
        T_Error e;
        // The output starts as a copy of the full template, so a parser that filled it before
        // finding the fault would overwrite the name, since the broken documents use other names.
        T_ALU_Vorlage3D out = voll;
        EXPECT_FALSE(T_ALU_Vorlage3D::FromJson(c.doc, out, e));
        // One entry exactly, no follow-up errors; the fatal form protects the access to entry 0
        // below.
        ASSERT_EQ(e.GetCount(), 1);
        EXPECT_EQ(e.GetEntries()[0].text, L"ALU_VORLAGE_UNGUELTIG");
        EXPECT_EQ(e.GetEntries()[0].value, T_LStringW::FromUtf8(c.cause));
        EXPECT_EQ(out.name, voll.name) << "a refused document changes nothing";
    }
    // Eleven members cannot be stored either.
    voll.glieder.push_back({L"HP-10"});
    T_ID id;
    T_Error e;
    // The limit holds on writing as well as on reading. The loop above worked on copies, so voll
    // still had its ten members and the push makes the eleventh.
    EXPECT_FALSE(T_ALU_Vorlagen3D::Speichern(WorkSpace(), id, voll, e));
    EXPECT_TRUE(id.IsNull());
}

// Templates are inserted out of alphabetical order (B, A, C) so that the expected lists also prove
// the sorting by name.
TEST_F(Creation, TheChooserListsTheTemplatesOfAKindThatServeTheColourCode) {
    Speichere(NeueVorlage(2, L"Rahmen B", {1}));
    Speichere(NeueVorlage(2, L"Rahmen A"));  // every colour code
    Speichere(NeueVorlage(2, L"Rahmen C", {2, 0}));
    Speichere(NeueVorlage(3, L"Glasleiste"));
    // A row whose document does not read is left out, not shown broken.
    T_VelmarBO_Vorlage3D kaputt;
    // The row is inserted through its business object and not through Speichern, which works from
    // a template structure and so can't produce a document that breaks off in the middle.
    kaputt.Rec().SetVorlagenArt(2);
    kaputt.Rec().SetName(L"Kaputt");
    std::string text = "{\"format\":";
    kaputt.Rec().SetDokument(X_Blob(text.begin(), text.end()));
    T_Error err;
    ASSERT_TRUE(kaputt.Insert(WorkSpace(), err));

    struct Case { int art; int farbkz; std::vector<T_LStringW> names; };
    // A colour code of -1 asks for templates of the kind whatever their codes. Code 2 gives A,
    // which names no codes, and C, which lists 2 and 0, but not B, which lists 1. Code 0 is an
    // ordinary code that C names. Kind 7 has no template and must give an empty list, not an
    // error.
    const Case cases[] = {
        {2, -1, {L"Rahmen A", L"Rahmen B", L"Rahmen C"}},
        {2, 1, {L"Rahmen A", L"Rahmen B"}},
        {2, 2, {L"Rahmen A", L"Rahmen C"}},
        {2, 0, {L"Rahmen A", L"Rahmen C"}},
        {3, 1, {L"Glasleiste"}},
        {7, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.art << "/" << c.farbkz);
        std::vector<T_LStringW> names;
        for (const auto& e : T_ALU_Vorlagen3D::Liste(WorkSpace(), c.art, c.farbkz, err)) names.push_back(e.vorlage.name);
        EXPECT_EQ(names, c.names);
    }
}

// Follows a template from storage through the chooser's selection into a new profile, then repeats
// the creation with an unreadable document to show that the refusal comes before the insert.
TEST_F(Creation, AProfileMadeFromATemplateKeepsItsDocumentPictureAndRebateCodes) {
    Exklusiv();
    T_ID fkIn = AddFalzkz(gr1, L"FK-IN");
    AddFalzkz(gr2, L"FK-AUS");  // of another group: not taken
    T_ALU_Vorlage3D v = NeueVorlage(2, L"Rahmen", {1});
    v.bild = {'<', 's', 'v', 'g', '/', '>'};
    // Lower case on purpose, while the stored rebate code is FK-IN: the lookup must ignore case.
    // FK-AUS below is spelled right but exists in gr2 alone, so it must stay unset.
    v.falzkzInn = L"fk-in";
    v.falzkzAus = L"FK-AUS";
    T_ID vid = Speichere(v);
    Click(Knoten(1));
    T_Error listErr;
    auto liste = T_ALU_Vorlagen3D::Liste(WorkSpace(), 2, 1, listErr);
    // Colour code 1 fits the one stored template. The size is checked fatally because liste[0] is
    // used below.
    ASSERT_EQ(liste.size(), 1u);
    auto zeile = T_VelmarBO_Vorlage3D::Load(WorkSpace(), vid, listErr);
    ASSERT_TRUE(zeile);
    ProfilImport3D import;
    import.Init();
    // The selection takes the parsed list entry for name, picture and codes, and separately the
    // raw document of the row, so the profile can keep the document itself. The import structure
    // then carries both to InsertData.
    T_ALU_Vorlagen3D::Waehle(liste[0], zeile->GetRecord().GetDokument(), import);
    EXPECT_TRUE(import.gewaehlt);
    EXPECT_EQ(import.name, L"Rahmen");
    EXPECT_EQ(import.vorlageID, vid);

    // The model is prepared as a new profile of kind 1 before its short name is set; InsertData
    // then stores what the model holds together with the import. The second attempt below repeats
    // the same order.
    Profil().InitNeuesProfil(1, false);
    Profil().SetKurzbez(L"HP-300");
    ASSERT_TRUE(Profil().InsertData(&import));
    T_Velmar_ProfileAllg neu = Gespeichert(Profil().GetProfilID());
    EXPECT_EQ(neu.GetKurzbezeichnung(), L"HP-300");
    EXPECT_EQ(neu.GetFalzkzInn(), fkIn) << "found by short name without regard to case";
    EXPECT_TRUE(neu.GetFalzkzAus().IsNull()) << "a rebate code of another group is not taken";
    EXPECT_EQ(neu.GetT3PictureBlob(), v.bild);
    T_ALU_Vorlage3D gespeichert;
    T_Error err;
    const X_Blob& doc = neu.GetT3TecBlob();
    ASSERT_TRUE(T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), gespeichert, err));
    EXPECT_EQ(gespeichert.name, L"Rahmen");

    // A document that does not read is refused before anything is written.
    import.vorlage = {'x'};
    Profil().InitNeuesProfil(1, false);
    Profil().SetKurzbez(L"HP-301");
    EXPECT_FALSE(Profil().InsertData(&import));
    EXPECT_TRUE(Profil().GetErrors().ContainsKey(L"ALU_VORLAGE_UNGUELTIG"));
    EXPECT_TRUE(Profil().GetProfilIDNachKurzbez(gr1, L"HP-301").IsNull());
}

// The name check compares after trimming and without regard to case, and across profile kinds:
// "hp-100" and " HP-200 " collide with main profiles, GL-10 with a glazing bead though the
// main-profile list is open. Blanks alone count as no name.
TEST_F(Creation, AShortNameANewProfileMayNotTakeIsToldByTheModel) {
    Click(Knoten(1));
    struct Case { const wchar_t* kurz; const wchar_t* key; };
    const Case cases[] = {{L"", L"TST_MSG_Kurzbez_Fehlt"}, {L"   ", L"TST_MSG_Kurzbez_Fehlt"},
                          {L"hp-100", L"TST_MSG_vorhanden"}, {L" HP-200 ", L"TST_MSG_vorhanden"},
                          {L"GL-10", L"TST_MSG_vorhanden"}, {L"HP-999", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << T_LStringW(c.kurz).ToUtf8() << "'");
        // The answer has to be queued before the check because the message box opens inside it.
        // For the free name HP-999 no answer is queued, as no message is expected.
        if (c.key) env->Modal().AnswerMessage(c.key, T_MessageBox::ResOk);
        EXPECT_EQ(Profil().CheckExistProfilNr(c.kurz), c.key == nullptr);
        EXPECT_TRUE(env->Modal().AllAnswered());
    }
}

// Creation and save as, with and without construction safety: which series rows are written
// and whether they are active.
TEST_F(Creation, PlacementWritesOneRowPerSeriesOfTheGroupByTheVariantTable) {
    Exklusiv();
    AddSerie(gr1, L"S-B");
    AddSerie(gr1, L"S-A");
    // A series of the other group; if placement ignored the group, S-X would turn up in the maps
    // compared below.
    AddSerie(gr2, L"S-X");
    T_ID neu = AddProfil(gr1, L"HP-NEU", 1);
    auto& us = T_TSTUserSettings::GetUserSettings();
    struct Case { const char* name; const ALU_Platzierung::Variante* variante; bool sicherheit; int aktiv; };
    // The variant decides the starting state: creation places the profile inactive either way,
    // since activation is a separate step, while save as places it active unless construction
    // safety is on.
    const Case cases[] = {
        {"creation", &ALU_Platzierung::kAnlegen, false, 0},
        {"creation, construction safety", &ALU_Platzierung::kAnlegen, true, 0},
        {"save as", &ALU_Platzierung::kSpeichernUnter, false, 1},
        {"save as, construction safety", &ALU_Platzierung::kSpeichernUnter, true, 0},
    };
    // The same profile is placed four times over. The expected state runs 0, 0, 1, 0, so from the
    // second round on a placement must overwrite the values in the existing rows and not just add
    // missing ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        us.SetKonstruktionsicherheit(c.sicherheit);
        T_Error err;
        ASSERT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), gr1, neu, 1, *c.variante, us.IsKonstruktionsicherheit(), err));
        EXPECT_EQ(SerienZeilen(neu), (std::map<T_LStringW, int>{{L"S-A", c.aktiv}, {L"S-B", c.aktiv}}))
            << "one row per series of the group, also when placed again";
    }
    // The settings come from a static accessor and outlive this loop, so the flag is put back for
    // the checks and tests that follow.
    us.SetKonstruktionsicherheit(false);

    // A group without series gets nothing; without the write access nothing is written.
    T_ID einsam = AddProfil(gr2, L"HP-2", 1);
    T_Error err;
    // Takes away the group's one series by SQL so that placement meets an empty group. That counts
    // as success: true is returned and no row is written.
    ASSERT_TRUE(env->WorkSpace().Execute("DELETE FROM ALU_SERIENALLG WHERE KURZBEZ = 'S-X'", {}, err));
    EXPECT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), gr2, einsam, 1, ALU_Platzierung::kSpeichernUnter, false, err));
    EXPECT_TRUE(SerienZeilen(einsam).empty());
    // The profile is created while write access is still held; the access is given up on the next
    // line, and from then on a placement must be refused.
    T_ID ohne = AddProfil(gr1, L"HP-3", 1);
    TGetProfUserManager().SetExclusiveAccess(false);
    EXPECT_FALSE(ALU_Platzierung::Platzieren(WorkSpace(), gr1, ohne, 1, ALU_Platzierung::kSpeichernUnter, false, err));
    EXPECT_TRUE(err.ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_TRUE(SerienZeilen(ohne).empty());
    // The refusal must not leave a transaction open, or the next write in the same workspace would
    // run inside it.
    EXPECT_FALSE(WorkSpace().IsInTransaction());
}

// Sets one usage flag at a time and asks for every placement permission. One flag can grant
// several: sash 1 allows the sash and the compound sash, and a mullion allows frame, sash and
// fixed glazing.
TEST_F(Creation, PermissionsFollowTheUsagePositions) {
    using Z = ALU_Platzierung::Zulassung;
    struct Case { const char* name; std::function<void(T_Velmar_ProfilZulVw&)> set; std::vector<Z> yes; };
    const std::vector<Case> cases = {
        {"nothing", [](T_Velmar_ProfilZulVw&) {}, {}},
        {"frame", [](T_Velmar_ProfilZulVw& z) { z.SetBlendrahmenl(1); }, {Z::Blendrahmen}},
        {"coupling", [](T_Velmar_ProfilZulVw& z) { z.SetKoppProfwaag(1); }, {Z::Kopplung}},
        {"additional coupling", [](T_Velmar_ProfilZulVw& z) { z.SetZusProfKoppl(1); }, {Z::Kopplung}},
        {"muntin 4", [](T_Velmar_ProfilZulVw& z) { z.SetSprosTyp4(1); }, {Z::Sprossentyp4}},
        {"sash 1", [](T_Velmar_ProfilZulVw& z) { z.SetFluegel1u(1); }, {Z::Fluegel, Z::VerbundFluegel}},
        {"fixed-glazing insert", [](T_Velmar_ProfilZulVw& z) { z.SetBldKontero(1); }, {Z::FIB}},
        {"mullion", [](T_Velmar_ProfilZulVw& z) { z.SetPfosten(1); }, {Z::Blendrahmen, Z::Fluegel, Z::FIB}},
        {"meeting stile", [](T_Velmar_ProfilZulVw& z) { z.SetStulpprof(1); }, {Z::Fluegel}},
    };
    // The answers are collected in the order of this array, so the expected lists above must
    // follow it too: Blendrahmen before Fluegel before FIB. A permission added to the enumeration
    // has to be added here as well, otherwise it is not asked.
    const Z all[] = {Z::Kopplung, Z::Sprossentyp1, Z::Sprossentyp2, Z::Sprossentyp3, Z::Sprossentyp4, Z::Sprossentyp5,
                     Z::Sprossentyp6, Z::Blendrahmen, Z::Fluegel, Z::FIB, Z::VerbundFluegel};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T_Velmar_ProfilZulVw z;
        // Clears each field that holds an int32 so that the case's flag is the only one set,
        // whatever the record starts with. The explicit int32_t keeps the value in the same
        // variant alternative; other types, such as keys, are left alone. The case's setter has to
        // run after this loop or its flag would be wiped.
        for (int i = 0; i < z.GetFieldCount(); ++i)
            if (std::holds_alternative<int32_t>(z.Get(i))) z.Set(i, T_Value(int32_t(0)));
        c.set(z);
        std::vector<Z> yes;
        for (Z q : all)
            if (ALU_Platzierung::IstZugelassen(z, q)) yes.push_back(q);
        EXPECT_EQ(yes, c.yes);
    }
}

// The row of S-C is deleted after placement and S-C is then ticked. The result must lack S-C
// altogether: activation updates rows that exist, and creating them is the job of placement.
TEST_F(Creation, ActivationSetsTheSeriesRowsItIsGivenAndMakesNoNewOnes) {
    Exklusiv();
    T_ID a = AddSerie(gr1, L"S-A");
    T_ID b = AddSerie(gr1, L"S-B");
    T_ID c = AddSerie(gr1, L"S-C");
    T_ID neu = AddProfil(gr1, L"HP-NEU", 1);
    T_Error err;
    // Placing with the creation variant leaves the rows at 0, so the 1 found for S-A afterwards
    // can come only from the activation.
    ASSERT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), gr1, neu, 1, ALU_Platzierung::kAnlegen, false, err));
    ASSERT_TRUE(env->WorkSpace().Execute("DELETE FROM ALU_SERZULPROF WHERE SERIE_ID = ?1", {c}, err));
    ASSERT_TRUE(ALU_Platzierung::AktivInSerien(WorkSpace(), neu, {{a, 1}, {b, 0}, {c, 1}}, err));
    EXPECT_EQ(SerienZeilen(neu), (std::map<T_LStringW, int>{{L"S-A", 1}, {L"S-B", 0}}));
}

// A new profile reaches the sash-type systems of each series and the muntin variants of the
// group: the creation asks each system by its kind and each variant by its type, the save as
// takes all of them; rows are inactive under construction safety. The activation with box 5
// activates the profile in the systems of a ticked series only.
TEST_F(Creation, PlacementReachesSashSystemsAndMuntinVariants) {
    Exklusiv();
    const T_ID sa = AddSerie(gr1, L"S-A");
    const T_ID sb = AddSerie(gr1, L"S-B");
    // Adds a sash-type system to a series. The kind matters to the permission check: 1 is a sash
    // system and 3 a fixed-glazing system, and a sash profile has the permission for the first but
    // not for the second.
    auto system = [&](const T_ID& serie, int art, const wchar_t* kurz) {
        T_VelmarBO_SerFlg bo;
        bo.Rec().SetSerie(serie);
        bo.Rec().SetArt(art);
        bo.Rec().SetKurzbezeichnung(kurz);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    };
    // S-A gets one system of each kind and S-B a second sash system, so the results tell apart the
    // choice by kind and, in the activation, the choice by series.
    const T_ID fl = system(sa, 1, L"FL-1"), fib = system(sa, 3, L"FIB-1"), flb = system(sb, 1, L"FL-2");
    // Adds a muntin variant to the group. Variants belong to the group and not to a series; the
    // type is what a profile's muntin permission is matched with.
    auto sprosse = [&](int typ, int nummer) {
        T_VelmarBO_SysSprossenVarAllg bo;
        bo.Rec().SetProfilgruppe(gr1);
        bo.Rec().SetNummer(nummer);
        bo.Rec().SetSprossenTyp(typ);
        bo.Rec().SetBezeichnung(L"Sprosse " + T_LStringW::Number(static_cast<long long>(nummer)));
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    };
    const T_ID typ4 = sprosse(4, 1), typ2 = sprosse(2, 2);
    // Creates a profile together with its usage row. The row must be stored before
    // ProfilInSerienAnlegen runs, since the permissions that decide the placement come from the
    // usage flags.
    auto profil = [&](const wchar_t* kurz, const std::function<void(T_Velmar_ProfilZulVw&)>& set) {
        const T_ID id = AddProfil(gr1, kurz, 1);
        T_VelmarBO_ProfilZulVw vw;
        vw.Rec().SetProfil(id);
        set(vw.Rec());
        T_Error err;
        EXPECT_TRUE(vw.Insert(WorkSpace(), err));
        return id;
    };
    // Runs a query of two columns and returns them as key to active flag. An empty map means that
    // the profile has no row in that table, which is how the tests show that a permission was
    // missing.
    auto zeilen = [&](const std::string& sql, const T_ID& id) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(sql, {id}, rows, err));
        std::map<int64_t, int64_t> out;
        for (const auto& r : rows) out[std::get<int64_t>(r.at(0))] = std::get<int64_t>(r.at(1));
        return out;
    };
    auto flgZeilen = [&](const T_ID& id) { return zeilen("SELECT SERFLG_ID, AKTIV FROM ALU_SERFLG_ZULPROF WHERE PROFIL_ID = ?1", id); };
    auto sprZeilen = [&](const T_ID& id) { return zeilen("SELECT SPROSSENVAR_ID, AKTIV FROM ALU_SPROSSENVARZULPROF WHERE PROFIL_ID = ?1", id); };
    Click(Knoten(1));
    auto& us = T_TSTUserSettings::GetUserSettings();
    // alleSysteme says that the variant takes every system and muntin variant without asking for
    // permission; aktiv is the state expected in all rows written.
    struct Fall {
        const char* name;
        const ALU_Platzierung::Variante* variante;
        bool sicherheit;
        bool alleSysteme;
        int aktiv;
    };
    // Unlike the rows of the series, which a creation leaves inactive, the rows of systems and
    // muntin variants start active on creation and are held back only by construction safety.
    const Fall faelle[] = {
        {"creation", &ALU_Platzierung::kAnlegen, false, false, 1},
        {"creation, construction safety", &ALU_Platzierung::kAnlegen, true, false, 0},
        {"save as", &ALU_Platzierung::kSpeichernUnter, false, true, 1},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        us.SetKonstruktionsicherheit(f.sicherheit);
        const T_LStringW nr = T_LStringW::Number(static_cast<long long>(n++));
        // The counter gives each round its own short names, FP-0 and SP-0, then FP-1 and SP-1. The
        // pointer from c_str() belongs to a temporary that lives until this full expression ends,
        // so it must not be kept beyond the call.
        const T_ID fluegel = profil((L"FP-" + nr).c_str(), [](T_Velmar_ProfilZulVw& z) { z.SetFluegel1u(1); });
        // ProfilInSerienAnlegen is given the model and not a key, so the model has to be pointed
        // at the profile first. The same step is repeated for the muntin profile below.
        Profil().SetProfilID(fluegel);
        ASSERT_TRUE(ProfilInSerienAnlegen(Profil(), *f.variante));
        // For a creation this is the sash system of each of the two series. The save as adds the
        // fixed-glazing system, giving three rows, because it doesn't ask whether the sash profile
        // is allowed there.
        std::map<int64_t, int64_t> soll = {{fl.GetValue(), f.aktiv}, {flb.GetValue(), f.aktiv}};
        if (f.alleSysteme) soll[fib.GetValue()] = f.aktiv;
        EXPECT_EQ(flgZeilen(fluegel), soll) << "a fixed-glazing system takes a sash profile only when not asked";
        EXPECT_TRUE(sprZeilen(fluegel).empty()) << "no muntin permission";

        const T_ID sprossenprofil = profil((L"SP-" + nr).c_str(), [](T_Velmar_ProfilZulVw& z) { z.SetSprosTyp4(1); });
        Profil().SetProfilID(sprossenprofil);
        ASSERT_TRUE(ProfilInSerienAnlegen(Profil(), *f.variante));
        // The permission is for type 4, so a creation reaches that variant alone; the save as also
        // takes type 2. A profile that has a muntin permission and no sash permission gets no
        // system rows in either case.
        std::map<int64_t, int64_t> sollSpr = {{typ4.GetValue(), f.aktiv}};
        if (f.alleSysteme) sollSpr[typ2.GetValue()] = f.aktiv;
        EXPECT_EQ(sprZeilen(sprossenprofil), sollSpr);
        EXPECT_TRUE(flgZeilen(sprossenprofil).empty());
    }
    us.SetKonstruktionsicherheit(false);

    // Activation: S-A ticked, S-B not; box 5 activates the ticked series' systems only.
    const T_ID inaktiv = profil(L"FP-X", [](T_Velmar_ProfilZulVw& z) { z.SetFluegel1u(1); });
    // Placed under construction safety so that both system rows start at 0. The flag is taken back
    // before the activation, and a later 1 can then come from the activation alone.
    us.SetKonstruktionsicherheit(true);
    Profil().SetProfilID(inaktiv);
    ASSERT_TRUE(ProfilInSerienAnlegen(Profil(), ALU_Platzierung::kAnlegen));
    us.SetKonstruktionsicherheit(false);
    T_Error err;
    // The last argument stands for box 5. S-A is ticked, so FL-1 becomes 1; S-B is not, so FL-2
    // stays at 0 although the box is set for the whole call.
    ASSERT_TRUE(ALU_Platzierung::AktivInSerien(WorkSpace(), inaktiv, {{sa, 1}, {sb, 0}}, err, true));
    EXPECT_EQ(flgZeilen(inaktiv), (std::map<int64_t, int64_t>{{fl.GetValue(), 1}, {flb.GetValue(), 0}}));

    // One transaction: a failure late in the walk leaves no row of the profile anywhere.
    const T_ID zuletzt = profil(L"FP-Y", [](T_Velmar_ProfilZulVw& z) { z.SetFluegel1u(1); z.SetSprosTyp4(1); });
    Profil().SetProfilID(zuletzt);
    // The snapshot is taken after the profile and its usage row are stored, so those count as the
    // starting state and what is compared is the work of the placement.
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(5), [&] { return ProfilInSerienAnlegen(Profil(), ALU_Platzierung::kAnlegen); }));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Under construction safety the activation lists the group's muntin variants for a muntin
// profile; the user's ticks are written to their rows.
TEST_F(Creation, TheActivationWritesTheTicksOfTheMuntinVariants) {
    Exklusiv();
    AddSerie(gr1, L"S-A");
    std::vector<T_ID> varianten;
    for (int nr : {1, 2}) {
        T_VelmarBO_SysSprossenVarAllg bo;
        bo.Rec().SetProfilgruppe(gr1);
        bo.Rec().SetNummer(nr);
        // Both variants have type 4 to match the profile's permission; of the wrong type they
        // would get no row on creation and the dialog would have nothing to list.
        bo.Rec().SetSprossenTyp(4);
        bo.Rec().SetBezeichnung(nr == 1 ? L"Sprosse eins" : L"Sprosse zwei");
        T_Error err;
        ASSERT_TRUE(bo.Insert(WorkSpace(), err));
        varianten.push_back(bo.GetKid());
    }
    const T_ID id = AddProfil(gr1, L"SP-A", 1);
    T_VelmarBO_ProfilZulVw vw;
    vw.Rec().SetProfil(id);
    vw.Rec().SetSprosTyp4(1);
    T_Error err;
    ASSERT_TRUE(vw.Insert(WorkSpace(), err));
    Click(Knoten(1));
    Profil().SetProfilID(id);
    // Set on the model by hand because no creation dialog has run here to do it. It belongs to the
    // state the activation dialog finds when it opens, so it comes after the profile is chosen and
    // before Start().
    Profil().SetHauptprofilSprossenChecked(true);
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    ASSERT_TRUE(ProfilInSerienAnlegen(Profil(), ALU_Platzierung::kAnlegen));
    // Queued before the dialog starts, as Start() opens it and returns after it is closed. The
    // result of the answer confirms the dialog; false, for a missing row or a refused untick,
    // would cancel it and the ticks would not be written.
    Modal().AnswerDialog(L"TST_Profil_Aktivieren", [](T_DialogWindow& w) {
        auto* systeme = w.Find<T_ListView>(3);
        EXPECT_EQ(systeme->GetRowCount(), 2);
        const int zwei = systeme->FindRowByText(0, L"Sprosse zwei");
        return zwei >= 0 && systeme->CheckRow(zwei, false);
    });
    T_Pac_ALU_ProfilAktivieren dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Aktivieren"), main.get());
    dlg.Start();
    EXPECT_TRUE(Modal().AllAnswered());
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
    std::vector<T_Row> rows;
    ASSERT_TRUE(WorkSpace().Query("SELECT SPROSSENVAR_ID, AKTIV FROM ALU_SPROSSENVARZULPROF WHERE PROFIL_ID = ?1 ORDER BY SPROSSENVAR_ID", {id}, rows, err));
    // Two rows, sorted by the key of the variant. The variants were inserted in the order eins,
    // zwei, so the first row is the one left ticked and the second the one the user cleared.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::get<int64_t>(rows[0].at(1)), 1);
    EXPECT_EQ(std::get<int64_t>(rows[1].at(1)), 0);
}

namespace {
// Reads the usage row of a profile back from the database and not from the model. A profile
// without such a row gives a default record, so callers can pass the result on without a check.
T_Velmar_ProfilZulVw GespeicherteVerwendung(IWorkSpace& ws, const T_ID& profil) {
    T_Error err;
    auto rows = T_VelmarBO_ProfilZulVw::Select(ws, {{"Profil", profil}}, {}, err);
    return rows.empty() ? T_Velmar_ProfilZulVw() : rows.front()->GetRecord();
}
// Translates a usage record into the names of its set flags by walking the position table, so that
// a test compares readable names. A field counts only when it holds an int32 equal to 1; null and
// other types are passed over.
std::vector<T_LStringW> GesetzteFlags(const T_Velmar_ProfilZulVw& z) {
    std::vector<T_LStringW> out;
    for (const auto& p : ALU_Verwendung::Positionen()) {
        const T_Value& v = z.Get(p.feld);
        if (std::holds_alternative<int32_t>(v) && std::get<int32_t>(v) == 1) out.emplace_back(p.flag);
    }
    return out;
}
}  // namespace

// Every creation dialog, as the user opens it from the lists: the kind it offers, the template
// kind its chooser lists, the colour codes, and what is stored.
TEST_F(Creation, EveryCreationDialogStoresTheKindColourCodeAndUsageOfItsTable) {
    Exklusiv();
    // Each case gives the way into the dialog, the controls to work and the record expected
    // afterwards. A row of -1 means that the control is not touched, and its id is then not used;
    // idVorlage 0 goes with vorlagenArt 0, a dialog without a template button.
    struct Case {
        const char* name;
        int knoten;             // list node kind
        int befehl;             // command of the list
        const wchar_t* key;     // dialog key
        int vorlagenArt;        // 0: the dialog chooses none
        // The rows are positions in the combo boxes and not the stored values. Row 1 of the colour
        // box is stored as code 2 for a main profile but as 0 for a seal, and row 3 of an
        // additional profile is stored as 5, so a change to a box's entries has to be carried over
        // here.
        int idVorlage, idArt, artZeile, idFarbe, farbZeile;
        int art, farbkz;
        std::vector<T_LStringW> flags;
        bool artikel;
        const wchar_t* geometrie;  // where the dialog keeps its size
    };
    const std::vector<Case> cases = {
        {"main profile, coupling, one colour", 1, 1200, L"TST_Profil_Anlegen", 2, 9, 12, 7, 14, 1, 1, 2,
         {L"KoppEckProf", L"KoppProfsenk", L"KoppProfwaag"}, false, L"DLG_HAUPTPROFILEANL"},
        {"main profile, doubling, untouched colour", 1, 1200, L"TST_Profil_Anlegen", 2, 9, 12, 0, 14, -1, 1, 1,
         {L"Aufdoppl", L"Aufdoppo", L"Aufdoppr", L"Aufdoppu", L"Basisprofil"}, false, L"DLG_HAUPTPROFILEANL"},
        {"glazing bead", 2, 1200, L"TST_Profil_Anlegen", 3, 9, 0, -1, 14, -1, 2, 2,
         {L"Glaslinnen", L"Glaslaussen", L"Glasfalzpro"}, false, L"DLG_EINFACHPROFILEANL"},
        {"seal, colour-neutral", 3, 1200, L"TST_Profil_Anlegen", 4, 9, 0, -1, 14, 1, 3, 0,
         {L"DichtBld", L"DichtFlg", L"DichtGlas", L"DichtSonst"}, false, L"DLG_EINFACHPROFILEANL"},
        {"roller-shutter profile", 8, 1200, L"TST_Profil_Anlegen", 10, 9, 0, -1, 14, -1, 8, 2, {L"Rolladenprofil"}, false,
         L"DLG_EINFACHPROFILEANL"},
        {"additional profile, special part", 5, 1370, L"TST_Profil_Anlegen", 5, 9, 0, -1, 14, 3, 5, 5,
         {L"AbdeckEndkappe", L"Dichtecke", L"NippelSchraube", L"Stulpleiste", L"Trittprofil", L"Verleistung",
          L"Wetterprofil", L"ZusProfBldrSys", L"ZusProfFlgSys", L"ZusProfFlgVerb", L"ZusProfFibSys", L"ZusProfKoppl",
          L"ZusProfTritts", L"ZusProfWetters", L"ZusProfzuProf", L"ZusProfAufdopp"}, false, L"DLG_EINFACHPROFILEANL"},
        {"assembly as roller shutter", 4, 1200, L"ALU_PROFILBAUGRUPPE_ANGELEGEN", 7, 8, 11, 11, 0, -1, 4, 0,
         {L"Rolladenprofil"}, false, L"DLG_PROILBAUGR_BEARBEITEN"},
        {"compound component", 6, 1200, L"ALU_VERBUNDKOMP_ANLEGEN", 6, 8, 0, -1, 12, -1, 6, 2, {}, false,
         L"DLG_VERBUNDKOMPROFILEANL"},
        {"connector article", 7, 1200, L"ALU_VERBINDER_ANLEGEN", 9, 7, 0, -1, 0, -1, 7, 0, {}, false, L"DLG_VERBINDERANL"},
        {"additional article", 5, 1371, L"TST_Profil_Anlegen", 0, 0, 0, -1, 10, 4, 5, 0,
         {L"AbdeckEndkappe", L"Dichtecke", L"NippelSchraube", L"Stulpleiste", L"Trittprofil", L"Verleistung",
          L"Wetterprofil", L"ZusProfBldrSys", L"ZusProfFlgSys", L"ZusProfFlgVerb", L"ZusProfFibSys", L"ZusProfKoppl",
          L"ZusProfTritts", L"ZusProfWetters", L"ZusProfzuProf", L"ZusProfAufdopp"}, true, L"DLG_ZUSATZPROFILEANL"},
    };
    // One template for each kind a dialog may ask for, named after the kind. The button text and
    // the chooser's single row then show directly whether the right kind was offered.
    for (int art : {2, 3, 4, 5, 6, 7, 9, 10}) Vorlage(art, L"Vorlage " + T_LStringW::Number(art));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const T_LStringW kurz = L"NEU-" + T_LStringW::Number(++n);
        Click(Knoten(c.knoten));
        // The lambdas run later, inside ExecuteCommand, and capture the case and the short name by
        // reference; both live until the end of the round.
        Modal().AnswerDialog(c.key, [&](T_DialogWindow& w) {
            if (c.artZeile >= 0) {
                // The kind is chosen before the template, in the order a user works the dialog,
                // since a change of kind or colour may affect what the chooser offers.
                EXPECT_TRUE(w.Find<T_ComboBox>(c.idArt)->Choose(c.artZeile));
            }
            if (c.farbZeile >= 0) {
                EXPECT_TRUE(w.Find<T_ComboBox>(c.idFarbe)->Choose(c.farbZeile));
            }
            bool ok = w.Find<T_Edit>(4)->Type(kurz);
            // Clicking the template button opens the chooser from inside this answer. It is served
            // by the answer queued below, and when Click() returns the button already shows the
            // chosen name.
            if (c.idVorlage) ok = ok && w.Find<T_PushButton>(c.idVorlage)->Click();
            if (c.idVorlage) {
                EXPECT_EQ(w.Find<T_PushButton>(c.idVorlage)->GetText(), L"Vorlage " + T_LStringW::Number(c.vorlagenArt));
            }
            return ok;
        });
        // The additional article has no chooser. Queuing an answer for it regardless would leave
        // that answer over, and AllAnswered() would fail.
        if (c.vorlagenArt) {
            Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [&](T_DialogWindow& w) {
                auto* liste = w.Find<T_ListView>(1);
                // Only the templates of the dialog's kind are offered.
                EXPECT_EQ(liste->GetRowCount(), 1);
                return liste->GetRowCount() == 1 && liste->GetRow(0).GetColumnText(0) == L"Vorlage " + T_LStringW::Number(c.vorlagenArt);
            });
        }
        // The user works in the node's list.
        (c.knoten == 5 ? ZusatzListe()->GetListe() : Liste()->GetListe())->SetFocus();
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(c.befehl));
        EXPECT_TRUE(Modal().AllAnswered());
        T_ID id = Profil().GetProfilIDNachKurzbez(gr1, kurz);
        ASSERT_TRUE(id.IsValid());
        T_Velmar_ProfileAllg rec = Gespeichert(id);
        EXPECT_EQ(rec.GetProfilArt(), c.art);
        EXPECT_EQ(rec.GetFarbkennzeichen(), c.farbkz);
        EXPECT_EQ(rec.GetZusatzprofilArtikel(), c.artikel ? 1 : 0);
        EXPECT_EQ(rec.GetAktiv(), 1);
        EXPECT_EQ(rec.GetT3TecBlob().empty(), c.vorlagenArt == 0) << "the template document is kept";
        auto flags = GesetzteFlags(GespeicherteVerwendung(WorkSpace(), id));
        auto soll = c.flags;
        // The table names the flags in reading order while GesetzteFlags returns them in the order
        // of the position table. Sorting both leaves a comparison of content alone.
        std::sort(flags.begin(), flags.end());
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(flags, soll);
        T_Archive groesse;
        EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", c.geometrie, groesse))
            << "the dialog's size is kept under its key";
    }
}

// A connector article: a short name and a template are needed; the weight class and unit the
// user leaves are none and metres, the active box is the user's.
TEST_F(Creation, AConnectorArticleNeedsAShortNameAndATemplate) {
    Exklusiv();
    Vorlage(9, L"Eckverbinder");
    Click(Knoten(7));
    Modal().AnswerDialog(L"ALU_VERBINDER_ANLEGEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(6)->IsChecked()) << "a new connector article starts active";
        EXPECT_EQ(w.Find<T_ComboBox>(10)->GetEntries().size(), 1u) << "the one kind";
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_VERBINDER_ANLEGEN",
                         [](T_DialogWindow& w) { return w.Find<T_Edit>(4)->Type(L"VB-NEU") && w.Find<T_CheckBox>(6)->Check(false); });
    Modal().AnswerMessage(L"ALU_KEINE_VORLAGE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_VERBINDER_ANLEGEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(7)->Click(); });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) { return w.Find<T_ListView>(1)->GetRowCount() == 1; });
    // One command serves the whole sequence above; the refusals bring the same dialog back without
    // the command being run again.
    Liste()->GetListe()->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_ID id = Profil().GetProfilIDNachKurzbez(gr1, L"VB-NEU");
    ASSERT_TRUE(id.IsValid());
    const T_Velmar_ProfileAllg rec = Gespeichert(id);
    EXPECT_EQ(rec.GetProfilArt(), 7);
    // The box starts ticked and was cleared in the second round, so 0 proves that the user's
    // choice is stored and not the default.
    EXPECT_EQ(rec.GetAktiv(), 0);
    EXPECT_EQ(rec.GetMengeneinheit(), 0);
    EXPECT_FALSE(rec.GetProfilgewichtsklasse().IsValid());
    EXPECT_EQ(rec.GetFarbkennzeichen(), 0);
}

// Plays five confirmations through one run of the command. The first four are refused, each for a
// different cause, and the last one changes the kind, so that flags of the earlier kind would be
// noticed if a refused attempt had left them behind.
TEST_F(Creation, ARefusedConfirmationKeepsTheDialogOpenAndStoresOneKindsUsage) {
    Exklusiv();
    // Each template serves one colour code: Zweifarbig code 1, which the dialog starts with, and
    // Einfarbig code 2. A change of the colour box therefore makes the chosen template unfit.
    Vorlage(2, L"Zweifarbig", {1});
    Vorlage(2, L"Einfarbig", {2});
    AddSerie(gr1, L"S-A");
    Click(Knoten(1));
    // Confirmed without a short name, with a taken one, without a template, with a template the
    // colour code then dropped, and at last as it should be (another kind than at first).
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) { return w.Find<T_ComboBox>(12)->Choose(1); });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    // Lower case and a trailing blank, still a clash with HP-200: the dialog must apply the same
    // comparison as the model's name check.
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(4)->Type(L"hp-200 "); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(4)->Type(L"HP-NEU"); });
    Modal().AnswerMessage(L"ALU_KEINE_VORLAGE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) {
        // The chooser opened by this click is answered by the WaehleVorlage call after this block,
        // which is queued second because the chooser opens while this dialog is still up.
        EXPECT_TRUE(w.Find<T_PushButton>(9)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(9)->GetText(), L"Zweifarbig");
        EXPECT_TRUE(w.Find<T_ComboBox>(14)->Choose(1));  // one colour: the two-colour template goes
        EXPECT_EQ(w.Find<T_PushButton>(9)->GetText(), L"");
        return true;
    });
    WaehleVorlage(L"Zweifarbig");
    Modal().AnswerMessage(L"ALU_KEINE_VORLAGE", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) {
        // The kind of the last confirmation. Its flags, Pfosten and Riegel, are the ones expected
        // in the usage row, in place of those for row 1 chosen in the first round.
        EXPECT_TRUE(w.Find<T_ComboBox>(12)->Choose(8));  // mullion and transom
        EXPECT_TRUE(w.Find<T_ComboBox>(14)->Choose(1));
        return w.Find<T_PushButton>(9)->Click();
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) {
        auto* liste = w.Find<T_ListView>(1);
        EXPECT_EQ(liste->GetRowCount(), 1) << "only the template of the colour code";
        return liste->GetRowCount() == 1 && liste->GetFirstSelected() == 0;
    });
    // The group has a series: the activation dialog follows; the user confirms it as it opens.
    Modal().AnswerDialog(L"TST_Profil_Aktivieren", [](T_DialogWindow& w) {
        auto* serien = w.Find<T_ListView>(4);
        EXPECT_EQ(serien->GetRowCount(), 1);
        EXPECT_TRUE(serien->GetRow(0).checked) << "every series starts ticked";
        EXPECT_FALSE(w.Find<T_ListView>(3)->IsShown()) << "no systems without construction safety";
        return true;
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    T_ID id = Profil().GetProfilIDNachKurzbez(gr1, L"HP-NEU");
    ASSERT_TRUE(id.IsValid());
    EXPECT_EQ(Gespeichert(id).GetFarbkennzeichen(), 2);
    EXPECT_EQ(GesetzteFlags(GespeicherteVerwendung(WorkSpace(), id)), (std::vector<T_LStringW>{L"Pfosten", L"Riegel"}))
        << "only the last chosen kind's flags, not those of the first confirmation";
    // Creation places the profile at 0, and confirming the activation dialog with its starting
    // ticks raises the row to 1. A 0 here would mean that the second step had not been run or not
    // written.
    EXPECT_EQ(SerienZeilen(id), (std::map<T_LStringW, int>{{L"S-A", 1}})) << "placed inactive, then activated";
}

// The main profile's base variant is stored with the delivery variant the user chose, or none.
TEST_F(Creation, TheBaseVariantOfANewMainProfileTakesTheChosenDeliveryVariant) {
    Exklusiv();
    Vorlage(2, L"Rahmen");
    T_ID liefer[2];
    int n = 0;
    for (const wchar_t* kurz : {L"LV-A", L"LV-B"}) {
        T_VelmarBO_Liefervarianten lv;
        lv.Rec().SetProfilgruppe(gr1);
        lv.Rec().SetKurzBezeichnung(kurz);
        T_Error err;
        ASSERT_TRUE(lv.Insert(WorkSpace(), err));
        liefer[n++] = lv.GetKid();
    }
    struct Case { const char* name; const wchar_t* kurz; int zeile; T_ID soll; };
    // The box starts with an empty entry, so row 2 is the second delivery variant, liefer[1]. The
    // untouched box must store a null key. The table copies the keys and so has to be built after
    // the inserts have filled the array.
    const Case cases[] = {{"the second chosen", L"HP-LV", 2, liefer[1]}, {"none chosen", L"HP-OHNE", -1, T_ID()}};
    Click(Knoten(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Modal().AnswerDialog(L"TST_Profil_Anlegen", [&c](T_DialogWindow& w) {
            auto* box = w.Find<T_ComboBox>(17);
            EXPECT_NE(box, nullptr);
            // Inside a lambda that returns bool ASSERT can't be used, so the missing box is
            // reported by EXPECT and the dialog is cancelled here, before the pointer is used.
            if (!box) return false;
            EXPECT_EQ(box->GetEntries().size(), 3u) << "none, then the delivery variants of the group";
            EXPECT_EQ(box->GetCurrent(), 0) << "none chosen at first";
            if (c.zeile >= 0 && !box->Choose(c.zeile)) return false;
            return w.Find<T_Edit>(4)->Type(c.kurz) && w.Find<T_PushButton>(9)->Click();
        });
        WaehleVorlage(L"Rahmen");
        Liste()->GetListe()->SetFocus();
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        const T_ID id = Profil().GetProfilIDNachKurzbez(gr1, c.kurz);
        ASSERT_TRUE(id.IsValid());
        auto varianten = GespeicherteVarianten(id);
        ASSERT_EQ(varianten.size(), 1u);
        EXPECT_EQ(varianten[0].GetLiefervariante(), c.soll);
    }
}

// The activation dialog after a creation, as the user works it: the ticks set by the buttons and
// by hand survive a notification of the model; confirming writes every row's tick, cancelling
// leaves the new profile inactive in every series.
TEST_F(Creation, TheActivationDialogWritesTheUsersTicksAndACancelLeavesTheProfileInactive) {
    Exklusiv();
    Vorlage(2, L"Rahmen");
    AddSerie(gr1, L"S-A");
    AddSerie(gr1, L"S-B");
    AddSerie(gr1, L"S-C");
    struct Case {
        const char* name;
        const wchar_t* kurz;
        // Handed unchanged to the modal driver as the answer to the activation dialog: true
        // confirms it and false cancels it.
        std::function<bool(T_DialogWindow&)> aktivieren;
        std::map<T_LStringW, int> soll;
        bool sicherheit = false;
    };
    auto zeile = [](T_ListView* l, const wchar_t* text) { return l->FindRowByText(0, text); };
    // In the series list button 9 clears all ticks and button 8 sets them. For the second case
    // that gives 0, 0, 0, then 1, 1, 1, then 1, 1, 0 after S-C is cleared by hand. In the
    // cancelled case the profile already exists when the dialog opens, so its rows stay at the 0
    // that creation wrote.
    const std::vector<Case> cases = {
        {"all off, one ticked again, a notification in between", L"HP-NEU-1",
         [&](T_DialogWindow& w) {
             auto* serien = w.Find<T_ListView>(4);
             EXPECT_TRUE(w.Find<T_PushButton>(9)->Click());
             EXPECT_TRUE(serien->CheckRow(zeile(serien, L"S-B"), true));
             // Makes the model notify its observers while the dialog is open. If the dialog
             // rebuilt its list from the database at this point, the ticks not yet confirmed would
             // be lost.
             Profil().SetChanged(L"180");
             EXPECT_EQ(serien->GetRowCount(), 3);
             EXPECT_TRUE(serien->GetRow(zeile(serien, L"S-B")).checked) << "the user's tick stays";
             EXPECT_FALSE(serien->GetRow(zeile(serien, L"S-A")).checked) << "so does the cleared one";
             return true;
         },
         {{L"S-A", 0}, {L"S-B", 1}, {L"S-C", 0}}},
        {"all off, all on, one cleared", L"HP-NEU-2",
         [&](T_DialogWindow& w) {
             auto* serien = w.Find<T_ListView>(4);
             EXPECT_TRUE(w.Find<T_PushButton>(9)->Click());
             EXPECT_TRUE(w.Find<T_PushButton>(8)->Click());
             return serien->CheckRow(zeile(serien, L"S-C"), false);
         },
         {{L"S-A", 1}, {L"S-B", 1}, {L"S-C", 0}}},
        {"cancelled", L"HP-NEU-3", [](T_DialogWindow&) { return false; }, {{L"S-A", 0}, {L"S-B", 0}, {L"S-C", 0}}},
        // Under construction safety the systems list is shown and can be ticked, and so can box
        // 5 (the series' systems too); the series are decided as without it.
        {"construction safety", L"HP-NEU-4",
         [](T_DialogWindow& w) {
             EXPECT_TRUE(w.Find<T_ListView>(3)->IsShown());
             EXPECT_TRUE(w.Find<T_CheckBox>(5)->IsShown());
             EXPECT_FALSE(w.Find<T_ListView>(3)->IsReadOnly());
             EXPECT_FALSE(w.Find<T_CheckBox>(5)->IsReadOnly());
             EXPECT_TRUE(w.Find<T_PushButton>(6)->Click());
             EXPECT_TRUE(w.Find<T_PushButton>(7)->Click());
             EXPECT_FALSE(w.Find<T_ListView>(4)->IsReadOnly());
             return true;
         },
         {{L"S-A", 1}, {L"S-B", 1}, {L"S-C", 1}}, true},
    };
    Click(Knoten(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the command of each round and to false again in the rounds without it,
        // because the flag decides whether the dialog shows the systems list at all.
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(c.sicherheit);
        Modal().AnswerDialog(L"TST_Profil_Anlegen", [&c](T_DialogWindow& w) {
            return w.Find<T_Edit>(4)->Type(c.kurz) && w.Find<T_PushButton>(9)->Click();
        });
        WaehleVorlage(L"Rahmen");
        Modal().AnswerDialog(L"TST_Profil_Aktivieren", c.aktivieren);
        Liste()->GetListe()->SetFocus();
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        const T_ID id = Profil().GetProfilIDNachKurzbez(gr1, c.kurz);
        ASSERT_TRUE(id.IsValid());
        EXPECT_EQ(SerienZeilen(id), c.soll);
    }
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
}

namespace {
// What the shared profile model announces.
struct Meldungen : T_Observer {
    explicit Meldungen(T_Observable& o) : quelle(o) { o.AddObserver(this); }
    ~Meldungen() override { quelle.RemoveObserver(this); }
    // A notification may arrive without a message; it carries no code and is left out.
    void Update(T_Observable*, IMvcMsg* m) override {
        if (m) codes.push_back(m->GetCode());
    }
    // Tells whether a code has been received at some time since construction. Earlier codes are
    // not cleared, so a test that wants to see silence first has to ask before the action that
    // sends.
    bool Hat(const T_LStringW& code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
    T_Observable& quelle;
    std::vector<T_LStringW> codes;
};
}  // namespace

// The main profile's save-as from its list: every refusal keeps the dialog open with the grid as
// the user left it; the copy then has the typed names and is placed, the source is untouched.
TEST_F(Creation, TheMainProfileSaveAsNamesEveryVariantAndRefusesWhatMayNotBeStored) {
    Exklusiv();
    const T_ID quelle = ids[L"HP-200"];
    // With the base variant, which carries the name of the profile, this gives the three data rows
    // that the grid is expected to show.
    AddVariante(quelle, 1, 1, L"HP-200-A");
    AddVariante(quelle, 2, 2, L"HP-200-B");
    AddSerie(gr1, L"S-A");
    Click(Knoten(1));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({list->FindRowByText(0, L"HP-200")}));
    // kurz goes into the name field, zweite and dritte into the new-name column of grid rows 2 and
    // 3. Row 1 can't be edited, since it follows the name field.
    struct Schritt { const char* name; T_LStringW kurz, zweite, dritte; const wchar_t* meldung; };
    // Names are compared after trimming: " HP-210" equals the profile's name and "X " equals "X".
    // An empty new name and one of blanks are told apart by different messages. A variant's name
    // must also be free among the profiles of the group, so GL-10, a glazing bead, is refused.
    const std::vector<Schritt> refused = {
        {"no short name", L"", L"A", L"B", L"TST_MSG_Kurzbez_Fehlt"},
        {"blanks only", L"   ", L"A", L"B", L"TST_MSG_Kurzbez_Fehlt"},
        {"a variant without a new name", L" HP-210 ", L"HP-210-A", L"", L"ALU_ALLE_FELDER_FIILLED"},
        {"a variant named as the profile", L"HP-210", L"HP-210-A", L" HP-210", L"ALU_ARIANTE_NOTGLEICH"},
        {"two variants alike after trimming", L"HP-210", L"X", L"X ", L"ALU_ARIANTE_NOTGLEICH"},
        {"the profile's name is taken", L"hp-100", L"HP-210-A", L"HP-210-B", L"TST_MSG_vorhanden"},
        {"a variant's name is a profile's", L"HP-210", L"GL-10", L"HP-210-B", L"TST_MSG_vorhanden"},
        {"a variant of blanks only", L"HP-210", L"HP-210-A", L"  ", L"TST_MSG_Kurzbez_Fehlt"},
    };
    Meldungen meldungen(Profil());
    for (const auto& s : refused) {
        Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [&s](T_DialogWindow& w) {
            SCOPED_TRACE(s.name);
            auto* grid = w.Find<T_GridWidget>(3);
            EXPECT_EQ(grid->GetDataRowCount(), 3);
            // Data rows count from 1. Column 1 shows the variant's present name and is read-only,
            // column 2 takes the new one.
            EXPECT_EQ(grid->GetCellText(2, 1), L"HP-200-A");
            EXPECT_FALSE(grid->IsCellEditable(1, 2)) << "the first variant is named as the profile";
            EXPECT_FALSE(grid->IsCellEditable(2, 1));
            bool ok = w.Find<T_Edit>(2)->Type(s.kurz) && grid->EditCell(2, 2, s.zweite) && grid->EditCell(3, 2, s.dritte);
            EXPECT_EQ(grid->GetCellText(1, 2), s.kurz.Trimmed()) << "mirrored as typed, trimmed";
            return ok;
        });
        Modal().AnswerMessage(s.meldung, T_MessageBox::ResOk);
    }
    // Only the name and row 3 are entered here. Row 2 still holds HP-210-A from the last refused
    // round, and the copy is expected to get that name, so the grid must not be refilled after a
    // refusal.
    Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) {
        auto* grid = w.Find<T_GridWidget>(3);
        EXPECT_EQ(grid->GetCellText(2, 2), L"HP-210-A") << "the grid keeps what the user typed";
        return w.Find<T_Edit>(2)->Type(L" HP-210 ") && grid->EditCell(3, 2, L"HP-210-B");
    });
    // The copy is offered for activation: by then the model holds it.
    Modal().AnswerDialog(L"TST_Profil_Aktivieren", [this](T_DialogWindow&) {
        EXPECT_EQ(Profil().GetKurzbez(), L"HP-210");
        EXPECT_EQ(Profil().GetListeProfilVarianten().GetCount(), 3);
        return true;
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    // The list is expected to show the copy under its trimmed name, in its sorted place.
    EXPECT_EQ(Spalte(list), (std::vector<T_LStringW>{L"HP-100", L"HP-200", L"HP-210"}));
    const T_ID kopie = Profil().GetProfilIDNachKurzbez(gr1, L"HP-210");
    ASSERT_TRUE(kopie.IsValid());
    std::vector<T_LStringW> namen, quellNamen;
    for (const auto& v : GespeicherteVarianten(kopie)) namen.push_back(v.GetKurzBez());
    for (const auto& v : GespeicherteVarianten(quelle)) quellNamen.push_back(v.GetKurzBez());
    EXPECT_EQ(namen, (std::vector<T_LStringW>{L"HP-210", L"HP-210-A", L"HP-210-B"}));
    EXPECT_EQ(quellNamen, (std::vector<T_LStringW>{L"HP-200", L"HP-200-A", L"HP-200-B"})) << "the source is untouched";
    EXPECT_EQ(Gespeichert(kopie).GetBezeichnung(), L"Blendrahmen 200");
    EXPECT_EQ(Profil().GetNewKurzbezeichnung(), L"HP-210");
    EXPECT_EQ(SerienZeilen(kopie), (std::map<T_LStringW, int>{{L"S-A", 1}}));
    EXPECT_TRUE(meldungen.Hat(L"170"));
}

// The plain save-as of every other kind, from the lists: trimmed name, placed unless a
// connector profile, "170" sent; a cancel writes nothing.
TEST_F(Creation, ThePlainSaveAsCopiesAnyKindAndPlacesAllButConnectors) {
    Exklusiv();
    AddSerie(gr1, L"S-A");
    struct Case { const char* name; int art; T_LStringW quelle, getippt, neu; bool platziert; };
    const std::vector<Case> cases = {
        {"glazing bead", 2, L"GL-10", L"  GL-11 ", L"GL-11", true},
        {"connector profile", 7, L"VB-1", L"VB-2", L"VB-2", false},
        {"roller-shutter profile", 8, L"RL-1", L"RL-2", L"RL-2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Knoten(c.art));
        T_ListView* list = Liste()->GetListe();
        ASSERT_TRUE(list->SelectRows({list->FindRowByText(0, c.quelle)}));
        // A new observer for each case, so the check after the cancelled run isn't met by a "170"
        // from the case before.
        Meldungen meldungen(Profil());
        // Cancelled first: nothing is written, nothing announced.
        const std::string vorher = DatabaseContent(WorkSpace());
        Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [&c](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_GridWidget>(3), nullptr) << "no variant grid";
            w.Find<T_Edit>(2)->Type(c.getippt);
            return false;
        });
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
        EXPECT_FALSE(meldungen.Hat(L"170"));
        Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"   "); });
        Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [&c](T_DialogWindow& w) {
            EXPECT_FALSE(w.Find<T_Edit>(2)->IsReadOnly());
            // The text has 21 letters, one more than allowed. Typing fails at once and brings up
            // the message queued after this block, while the dialog stays open for the valid name.
            EXPECT_FALSE(w.Find<T_Edit>(2)->Type(L"ABCDEFGHIJKLMNOPQRSTU")) << "at most 20 characters";
            return w.Find<T_Edit>(2)->Type(c.getippt);
        });
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        // A connector is not placed in series, so no activation dialog follows. An answer queued
        // for it would stay unused and fail AllAnswered().
        if (c.platziert)
            Modal().AnswerDialog(L"TST_Profil_Aktivieren", [this, &c](T_DialogWindow&) {
                EXPECT_EQ(Profil().GetKurzbez(), c.neu) << "the model holds the copy";
                return true;
            });
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
        EXPECT_TRUE(Modal().AllAnswered());
        const T_ID kopie = Profil().GetProfilIDNachKurzbez(gr1, c.neu);
        ASSERT_TRUE(kopie.IsValid());
        EXPECT_EQ(Gespeichert(kopie).GetProfilArt(), c.art);
        EXPECT_TRUE(Profil().GetProfilIDNachKurzbez(gr1, c.quelle).IsValid()) << "the source stays";
        // Each new name sorts behind the existing names of its kind in this test, so the copy is
        // the last row.
        EXPECT_EQ(Spalte(list).back(), c.neu) << "the list row without the blanks";
        EXPECT_EQ(SerienZeilen(kopie).size(), c.platziert ? 1u : 0u);
        EXPECT_TRUE(meldungen.Hat(L"170"));
    }
}

namespace {
// Reads the stored dimensions of a profile, past the model. Without a row the result is a default
// record, as in GespeicherteVerwendung.
T_Velmar_ProfilMasse GespeicherteMasse(IWorkSpace& ws, const T_ID& profil) {
    T_Error err;
    auto rows = T_VelmarBO_ProfilMasse::Select(ws, {{"Profil", profil}}, {}, err);
    return rows.empty() ? T_Velmar_ProfilMasse() : rows.front()->GetRecord();
}
// Stores a dimensions row for the profile and returns the key of that row, not of the profile. The
// transfer test uses the key to prove that a target's record is updated and not replaced by a
// copy.
T_ID MitMasse(IWorkSpace& ws, const T_ID& profil, double breite, double abzug, bool einsatz) {
    T_VelmarBO_ProfilMasse m;
    m.Rec().SetProfil(profil);
    m.Rec().SetProfBreite(breite);
    m.Rec().SetAbzugBld(abzug);
    m.Rec().SetEinsatzfuellung(einsatz);
    T_Error err;
    EXPECT_TRUE(m.Insert(ws, err));
    return m.GetKid();
}
}  // namespace

// Each data group onto two targets (and the source, which is skipped): what the targets hold after.
TEST_F(Creation, TheTransferCopiesEachChosenDataGroupOntoEveryTarget) {
    Exklusiv();
    Click(Knoten(1));
    T_ID quelle = ids[L"HP-100"], z1 = ids[L"HP-200"], z2 = AddProfil(gr1, L"HP-300", 1);
    MitMasse(WorkSpace(), quelle, 70.0, 4.5, true);
    T_ID k1 = MitMasse(WorkSpace(), z1, 60.0, 1.0, false);
    MitMasse(WorkSpace(), z2, 50.0, 2.0, false);
    struct Case { const char* name; std::vector<const wchar_t*> gruppen; double breite1; double abzug1; bool einsatz1; };
    const Case cases[] = {
        {"nothing chosen", {}, 60.0, 1.0, false},
        {"dimensions", {L"Masse"}, 70.0, 1.0, false},
        {"infill generation", {L"MasseFuellGen"}, 60.0, 4.5, true},
        {"both", {L"Masse", L"MasseFuellGen"}, 70.0, 4.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T_Error err;
        // The rounds share one target, so its values are set back to 60, 1 and 0 each time;
        // otherwise the 70 from the second case would still be there in the third, which expects
        // 60.
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_PROFILMASSE SET PROFBREITE = 60, ABZUG_BLD = 1, EINSATZFUELLUNG = 0 WHERE PROFIL_ID = ?1", {z1}, err));
        // The target list also holds the source itself and the key 999, for which the test creates
        // no profile. The run must still succeed and leave the source as it was.
        T_ALU_ProfilDatenUebernehmen job(1, {quelle, z1, z2, T_ID(999)}, L"HP-100", c.gruppen);
        T_JobResult res;
        ASSERT_TRUE(job.ProfilDatenUebernehmen(&res));
        T_Velmar_ProfilMasse m = GespeicherteMasse(WorkSpace(), z1);
        EXPECT_EQ(m.GetID(), k1) << "the target keeps its own record";
        EXPECT_EQ(m.GetProfil(), z1);
        EXPECT_DOUBLE_EQ(m.GetProfBreite(), c.breite1);
        EXPECT_DOUBLE_EQ(m.GetAbzugBld(), c.abzug1);
        EXPECT_EQ(m.GetEinsatzfuellung(), c.einsatz1);
        EXPECT_DOUBLE_EQ(GespeicherteMasse(WorkSpace(), quelle).GetProfBreite(), 70.0) << "the source is unchanged";
        ASSERT_FALSE(res.lines.empty());
        EXPECT_EQ(res.lines[0].text, TGetResource().GetText(L"TST_DATENUEBERNEHMEN"));
        EXPECT_EQ(res.lines[1].text, TGetResource().GetText(L"TST_VONPROFIL") + L": HP-100");
        // rfind with start position 0 tests whether the file name begins with the text; what
        // follows the prefix is left open.
        EXPECT_EQ(std::filesystem::path(res.logFile.ToUtf8()).filename().string().rfind("VELMAR_profildaten_uebernehmen", 0), 0u);
    }
}

// Formulas (by the kind of the profiles) and machining times: the target's rows are replaced by
// copies of the source's; the log says so where the target had rows (not for glazing beads).
TEST_F(Creation, TheTransferReplacesTheTargetsFormulasAndTimes) {
    Exklusiv();
    Click(Knoten(1));
    T_ID gl = ids[L"GL-10"], gl2 = AddProfil(gr1, L"GL-11", 2), hp = ids[L"HP-100"], hp2 = ids[L"HP-200"];
    T_ID hp3 = AddProfil(gr1, L"HP-300", 1);
    T_ID di2 = AddProfil(gr1, L"DI-21", 3);
    // A generic lambda, since the three formula record types share these setters but have tables
    // of their own. The record is taken by value, so a temporary can be passed and filled in.
    auto zeile = [&](auto rec, const T_ID& profil, int index, const T_LStringW& formel) {
        rec.SetProfil(profil);
        rec.SetVerbindungIndex(index);
        rec.SetFormel(formel);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), rec, err));
    };
    zeile(T_Velmar_ProfFormelHp(), hp, 0, L"LM");
    zeile(T_Velmar_ProfFormelHp(), hp, 2, L"AM");
    // ALT marks the rows that a target had before. It must be gone after a transfer and still be
    // there when the kind has no formulas.
    zeile(T_Velmar_ProfFormelHp(), hp2, 5, L"ALT");
    zeile(T_Velmar_ProfFormelGlas(), gl, 1, L"SD/SZ");
    zeile(T_Velmar_ProfFormelGlas(), gl2, 3, L"ALT");
    zeile(T_Velmar_ProfFormelDicht(), ids[L"DI-20"], 0, L"DF");
    zeile(T_Velmar_ProfFormelDicht(), di2, 4, L"ALT");
    T_Velmar_ProfZeiten zeit;
    zeit.SetProfil(hp);
    zeit.SetPlatz(3);
    zeit.SetZeit(2.5);
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(WorkSpace(), zeit, err));
    // Reads all three formula tables for the profile, so a row written to the table of another
    // kind would show up as well. Sorting by connection index makes the result independent of the
    // order in which the rows are read.
    auto formeln = [&](const T_ID& profil) {
        std::vector<std::pair<int, T_LStringW>> out;
        T_Error e;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfFormelHp>(WorkSpace(), {{"Profil", profil}}, {}, e))
            out.push_back({r->GetVerbindungIndex(), r->GetFormel()});
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfFormelGlas>(WorkSpace(), {{"Profil", profil}}, {}, e))
            out.push_back({r->GetVerbindungIndex(), r->GetFormel()});
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfFormelDicht>(WorkSpace(), {{"Profil", profil}}, {}, e))
            out.push_back({r->GetVerbindungIndex(), r->GetFormel()});
        std::sort(out.begin(), out.end());
        return out;
    };
    auto zeiten = [&](const T_ID& profil) {
        int64_t n = 0;
        T_Error e;
        T_RecordStore::Count(WorkSpace(), T_Velmar_ProfZeiten::StaticDef(), {{"Profil", profil}}, n, e);
        return n;
    };
    using Rows = std::vector<std::pair<int, T_LStringW>>;
    const T_LStringW geloescht = TGetResource().GetText(L"TST_MSG_PROFDATENUEBERNEHMEN_FORMELN_GELOESCHT", L"HP-200");
    struct Case {
        const char* name;
        int art;
        T_LStringW quelle;
        T_ID ziel;
        std::vector<const wchar_t*> gruppen;
        Rows danach;
        int64_t zeitenDanach;
        std::vector<T_LStringW> zeilen;  // what the log holds beyond heading, parameter and commit
    };
    // The order of the cases matters. The first one must leave ALT in place for HP-200, because
    // the second uses the same target and expects the log to report replaced rows. HP-300 starts
    // without rows, so there the log stays silent.
    const Case cases[] = {
        {"formulas asked for a kind without formulas: nothing changes", 5, L"HP-100", hp2, {L"Formel"}, {{5, L"ALT"}}, 0, {}},
        {"main-profile formulas over a target with rows", 1, L"HP-100", hp2, {L"Formel"}, {{0, L"LM"}, {2, L"AM"}}, 0, {geloescht}},
        {"seal formulas over a target with rows", 3, L"DI-20", di2, {L"Formel"}, {{0, L"DF"}}, 0,
         {TGetResource().GetText(L"TST_MSG_PROFDATENUEBERNEHMEN_FORMELN_GELOESCHT", L"DI-21")}},
        {"main-profile formulas and times onto a target without rows", 1, L"HP-100", hp3, {L"Formel", L"Zeiten"},
         {{0, L"LM"}, {2, L"AM"}}, 1, {}},
        {"glazing-bead formulas: no line", 2, L"GL-10", gl2, {L"Formel"}, {{1, L"SD/SZ"}}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T_ALU_ProfilDatenUebernehmen job(c.art, {c.ziel}, c.quelle, c.gruppen);
        T_JobResult res;
        ASSERT_TRUE(job.ProfilDatenUebernehmen(&res));
        EXPECT_EQ(formeln(c.ziel), c.danach);
        EXPECT_EQ(zeiten(c.ziel), c.zeitenDanach);
        std::vector<T_LStringW> zeilen;
        // Skips the three lines at the start and the two at the end that every log has. A log of
        // six lines leaves the one at index 3. Writing i + 2 < size, and not i < size - 2, avoids
        // the wrap-around of the unsigned size with a short log.
        for (size_t i = 3; i + 2 < res.lines.size(); ++i) zeilen.push_back(res.lines[i].text);
        EXPECT_EQ(zeilen, c.zeilen);
    }
    EXPECT_EQ(formeln(hp), (Rows{{0, L"LM"}, {2, L"AM"}})) << "the source keeps its rows";
}

// Goes through a missing record, a database error and a cancel by the user. Each time the database
// must be the same afterwards, even though an earlier target may already have been updated in the
// transaction.
TEST_F(Creation, ATransferThatFailsOnTheLastTargetOrIsCancelledChangesNoTarget) {
    Exklusiv();
    Click(Knoten(1));
    T_ID quelle = ids[L"HP-100"], z1 = ids[L"HP-200"], z2 = AddProfil(gr1, L"HP-300", 1);
    MitMasse(WorkSpace(), quelle, 70.0, 4.5, true);
    MitMasse(WorkSpace(), z1, 60.0, 1.0, false);
    // The target without dimensions comes last on purpose: HP-200 has a valid row and comes first,
    // so a run without rollback would leave it changed.
    T_ALU_ProfilDatenUebernehmen job(1, {z1, z2}, L"HP-100", {L"Masse"});
    // The last target has no dimensions: the run is rolled back and the log says why.
    const std::string vorher = DatabaseContent(WorkSpace());
    T_JobResult res;
    EXPECT_FALSE(job.ProfilDatenUebernehmen(&res));
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    bool genannt = false;
    for (const auto& l : res.lines)
        genannt = genannt || (l.kind == T_ErrorLog::LineKind::Error &&
                              l.text == TGetResource().GetText(L"TST_MSG_PROFDATENUEBERNEHMEN_KEINE_MASSE", L"HP-300"));
    EXPECT_TRUE(genannt) << "the rolled-back run names its cause";

    // Now both targets have dimensions, so the cause of the first failure is gone and the same job
    // can fail from here on only through the injected fault or the cancel.
    MitMasse(WorkSpace(), z2, 50.0, 2.0, false);
    // The database refuses the last target's update.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] { return job.ProfilDatenUebernehmen(); }));
    // The user cancels.
    env->Modal().AbortProgress();
    const std::string davor = DatabaseContent(WorkSpace());
    EXPECT_FALSE(job.ProfilDatenUebernehmen(&res));
    // A cancel returns false just as an error does; the flag in the result is what tells the two
    // apart.
    EXPECT_TRUE(res.cancelled);
    EXPECT_EQ(DatabaseContent(WorkSpace()), davor);
    // Without the source in the group nothing is logged and nothing is written.
    T_ALU_ProfilDatenUebernehmen ohne(1, {z1}, L"GIBT-ES-NICHT", {L"Masse"});
    // The result object still comes from the earlier runs, so an empty log also shows that a run
    // starts by clearing what it is given.
    EXPECT_FALSE(ohne.ProfilDatenUebernehmen(&res));
    EXPECT_TRUE(res.lines.empty());
}

// The template editor from the general tab of a main profile: refusals keep it open; what the
// user confirms is the tab's new template with its rebate codes and members, stored on saving.
TEST_F(Creation, TheTemplateEditorChangesNameRebateCodesAndMembersOfTheProfilesTemplate) {
    Exklusiv();
    // Added in the order I, A, B, but the boxes list them by name after an empty entry: none,
    // FK-A, FK-B, FK-I. That is why FK-I is found at position 3 and FK-B is chosen with 2.
    const T_ID fkI = AddFalzkz(gr1, L"FK-I"), fkA = AddFalzkz(gr1, L"FK-A"), fkB = AddFalzkz(gr1, L"FK-B");
    (void)fkA;
    T_ALU_Vorlage3D v = NeueVorlage(2, L"Rahmen alt");
    v.falzkzInn = L"FK-I";
    v.falzkzAus = L"FK-A";
    // One member with values in all its fields. The width of 60 is edited later, while the 1.5 is
    // never touched and must come through the editor unchanged.
    v.glieder.push_back({L"HP-200", 0, 0, L"M1", 60.0, 2, 1.5, false});
    const std::string doc = v.ToJson();
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-100"], err);
    // The document is written to the record before the profile is opened, so the tab loads it as
    // it would any stored template.
    bo->Rec().SetT3TecBlob(X_Blob(doc.begin(), doc.end()));
    ASSERT_TRUE(bo->Update(WorkSpace(), err));
    Oeffne(1, L"HP-100");
    // The width must be typed with the decimal separator of the running system, so the text is put
    // together as "62,5" or "62.5" and not written as a literal.
    const T_LStringW komma(1, T_TSTValidatorFactory::GetDecimalSeparator());
    // Row 0 stands for a step without a faulty grid cell; there the fault is the designation in
    // name_.
    struct Schritt { const char* name; int row, col; T_LStringW text; T_LStringW name_; const wchar_t* meldung; };
    const std::vector<Schritt> refused = {
        {"no designation", 0, 0, L"", L"   ", L"ALU_VORLAGE_NAME_FEHLT"},
        {"a width that does not read", 1, 3, L"breit", L"Rahmen neu", L"TST_EINGABE_UNGUELTIG"},
        {"rotated is 1 or nothing", 1, 6, L"ja", L"Rahmen neu", L"TST_EINGABE_UNGUELTIG"},
        {"a member profile the group does not have", 2, 2, L"XX-9", L"Rahmen neu", L"ALU_VORLAGE_PROFIL_FEHLT"},
    };
    // A cancel leaves the tab's template as it was.
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"Rahmen alt");
        EXPECT_EQ(w.Find<T_ComboBox>(4)->GetCurrent(), 3) << "FK-I, after none, FK-A and FK-B";
        EXPECT_EQ(w.Find<T_GridWidget>(7)->GetCellText(1, 2), L"HP-200");
        EXPECT_TRUE(w.Find<T_Edit>(2)->Type(L"Verworfen"));
        return false;
    });
    ASSERT_TRUE(Tab1()->Get<T_PushButton>(30)->Click());
    EXPECT_EQ(Tab1()->GetT3TecBlob(), X_Blob(doc.begin(), doc.end()));
    for (const auto& s : refused) {
        Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [&s](T_DialogWindow& w) {
            SCOPED_TRACE(s.name);
            auto* grid = w.Find<T_GridWidget>(7);
            // Only this step's cell is wrong.
            bool ok = w.Find<T_Edit>(2)->Type(s.name_) && grid->EditCell(1, 3, L"60") && grid->EditCell(1, 6, L"") &&
                      grid->EditCell(2, 2, L"");
            if (s.row) ok = ok && grid->EditCell(s.row, s.col, s.text);
            return ok;
        });
        Modal().AnswerMessage(s.meldung, T_MessageBox::ResOk);
    }
    // The designation is not typed again: Rahmen neu is still there from the last refused round.
    // Entering values in row 2 turns the empty line into a second member, and 1 in column 6 marks
    // it as rotated.
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [&komma](T_DialogWindow& w) {
        auto* grid = w.Find<T_GridWidget>(7);
        bool ok = grid->EditCell(1, 3, L"62" + komma + L"5") && grid->EditCell(1, 6, L"") &&
                  grid->EditCell(2, 1, L"M2") && grid->EditCell(2, 2, L"GL-10") && grid->EditCell(2, 4, L"3") &&
                  grid->EditCell(2, 6, L"1");
        return ok && w.Find<T_ComboBox>(6)->Choose(2);  // FK-B
    });
    ASSERT_TRUE(Tab1()->Get<T_PushButton>(30)->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    // What the assembly tab rebuilds its members from.
    const ProfilImport3D& p = *Tab1()->GetImport3D();
    EXPECT_EQ(p.falzkzInnKurz, L"FK-I");
    EXPECT_EQ(p.falzkzAusKurz, L"FK-B");
    EXPECT_EQ(p.falzkzAus, fkB);
    EXPECT_EQ(p.glieder[1].t3Kennung, L"M2");
    EXPECT_EQ(p.glieder[1].kurzbez, L"GL-10");
    EXPECT_EQ(p.glieder[1].einfuegepunkt, 3);
    EXPECT_TRUE(p.glieder[1].gedreht);
    EXPECT_TRUE(p.glieder[2].kurzbez.empty()) << "unused entries stay empty";
    // Until here the database still has the old template; saving the profile writes the new
    // document and the keys of its rebate codes.
    ASSERT_TRUE(Speichern());
    const T_Velmar_ProfileAllg rec = Gespeichert(ids[L"HP-100"]);
    EXPECT_EQ(rec.GetFalzkzInn(), fkI);
    EXPECT_EQ(rec.GetFalzkzAus(), fkB);
    const X_Blob& gespeichert = rec.GetT3TecBlob();
    T_ALU_Vorlage3D neu;
    ASSERT_TRUE(T_ALU_Vorlage3D::FromJson(std::string(gespeichert.begin(), gespeichert.end()), neu, err));
    EXPECT_EQ(neu.name, L"Rahmen neu");
    EXPECT_EQ(neu.falzkzAus, L"FK-B");
    ASSERT_EQ(neu.glieder.size(), 2u);
    EXPECT_DOUBLE_EQ(neu.glieder[0].breite, 62.5);
    EXPECT_DOUBLE_EQ(neu.glieder[0].einstand, 1.5) << "what the user left stays";
    EXPECT_FALSE(neu.glieder[0].gedreht);
    EXPECT_EQ(neu.glieder[1].profil, L"GL-10");

    // A document that does not read is refused with its cause; nothing is edited.
    ProfilImport3D import;
    Modal().AnswerMessage(L"ALU_VORLAGE_UNGUELTIG", T_MessageBox::ResOk);
    // The document is well formed and its head is right; the one fault is text where the member's
    // x needs a number. The refusal must therefore come from checking the fields and not from
    // reading the JSON.
    const std::string kaputt = "{\"format\": \"pexum-3d-template\", \"version\": 1, \"kind\": 2, \"name\": \"X\", "
                               "\"members\": [{\"profile\": \"HP-1\", \"x\": \"links\"}]}";
    // Calls the model directly with an import of its own, past the tab, so that the empty import
    // afterwards shows that nothing was handed over.
    EXPECT_FALSE(Profil().Edit3DVorlage(2, X_Blob(kaputt.begin(), kaputt.end()), false, &import));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(import.vorlage.empty());
}

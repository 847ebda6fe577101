#include "platform/business/profiles/Vorlage3D.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// What is stored for a template read from a document and given back by the editor: the very
// bytes while it says the same, else the edit written over the document, so that keys another
// tool keeps there stay with what they belong to.

namespace {

using nlohmann::json;

X_Blob Bytes(const std::string& s) { return X_Blob(s.begin(), s.end()); }

// A macro template as another tool writes it: compact, keys of its own at the top, in a member
// and in the rebate codes.
const std::string kGelesen =
    R"({"format":"pexum-3d-template","version":1,"kind":13,"name":"Schlitz","tool":{"origin":"CAM 7"},"picture":"PHN2Zz4=",)"
    R"("rebateCodes":{"inner":"","outer":"","note":"n"},)"
    R"("members":[{"id":"A","profile":"","width":30,"x":0,"y":0,"cam":"a"},{"id":"B","profile":"","width":5,"x":20,"cam":"b"}]})";

const std::string kKopplung =
    R"({"format":"pexum-3d-template","version":1,"kind":12,"name":"K","coupling":{"width":130,"frames":[{"id":"L"},{"id":"R"}],)"
    R"("slots":[{"id":"S1","cam":"s1"},{},{},{},{},{},{},{},{},{}]}})";

T_ALU_Vorlage3D Gelesen(const std::string& doc) {
    T_ALU_Vorlage3D v;
    T_Error err;
    EXPECT_TRUE(T_ALU_Vorlage3D::FromJson(doc, v, err)) << doc;
    return v;
}

}  // namespace

TEST(TemplateDocument, AnEditIsWrittenOverTheDocumentReadAndNoEditKeepsItsBytes) {
    const struct {
        const char* what;
        const std::string& doc;
        std::function<void(T_ALU_Vorlage3D&)> edit;  // none: given back as read
        std::function<void(json)> expect;
    } cases[] = {
        {"as read", kGelesen, {}, {}},
        {"renamed", kGelesen, [](T_ALU_Vorlage3D& v) { v.name = L"Schlitz 2"; },
         [](json d) {
             EXPECT_EQ(d["name"], "Schlitz 2");
             EXPECT_EQ(d["tool"]["origin"], "CAM 7");
             EXPECT_EQ(d["rebateCodes"]["note"], "n");
             EXPECT_EQ(d["members"][0]["cam"], "a");
             EXPECT_EQ(d["members"][1]["cam"], "b");
             EXPECT_EQ(d["picture"], "PHN2Zz4=");
         }},
        {"first member deleted, picture removed",
         kGelesen,
         [](T_ALU_Vorlage3D& v) {
             v.glieder.erase(v.glieder.begin());
             v.bild.clear();
         },
         [](json d) {
             ASSERT_EQ(d["members"].size(), 1u);
             EXPECT_EQ(d["members"][0]["id"], "B");
             EXPECT_EQ(d["members"][0]["cam"], "b") << "the member keeps its own keys, not the deleted one's";
             EXPECT_FALSE(d.contains("picture"));
         }},
        {"member inserted before the others", kGelesen,
         [](T_ALU_Vorlage3D& v) { v.glieder.insert(v.glieder.begin(), T_ALU_Vorlage3D::Glied{L"", 5, 0, L"C", 8}); },
         [](json d) {
             ASSERT_EQ(d["members"].size(), 3u);
             EXPECT_FALSE(d["members"][0].contains("cam"));
             EXPECT_EQ(d["members"][1]["cam"], "a");
             EXPECT_EQ(d["members"][2]["cam"], "b");
         }},
        {"coupling width changed", kKopplung, [](T_ALU_Vorlage3D& v) { v.kopplung->breite = 142.5; },
         [](json d) {
             EXPECT_EQ(d["coupling"]["width"], 142.5);
             EXPECT_EQ(d["coupling"]["slots"][0]["cam"], "s1");
             EXPECT_EQ(d["coupling"]["frames"][1]["id"], "R");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T_ALU_Vorlage3D v = Gelesen(c.doc);
        if (c.edit) c.edit(v);
        const X_Blob out = v.Dokument(Bytes(c.doc));
        const std::string text(out.begin(), out.end());
        if (!c.expect) {
            EXPECT_EQ(text, c.doc);
            continue;
        }
        EXPECT_EQ(Gelesen(text), v) << "what is stored reads back as edited";
        c.expect(json::parse(text));
    }
}

// A document that does not read (none yet, or broken) gives the template as this program writes it.
TEST(TemplateDocument, WithoutADocumentReadTheTemplateIsWrittenAsIs) {
    T_ALU_Vorlage3D v;
    v.art = 13;
    v.name = L"Neu";
    for (const std::string& doc : {std::string(), std::string("{kaputt")}) {
        const X_Blob out = v.Dokument(Bytes(doc));
        EXPECT_EQ(std::string(out.begin(), out.end()), v.ToJson());
    }
}

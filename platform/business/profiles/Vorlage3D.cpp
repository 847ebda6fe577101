/*
 * Turns 3D templates into JSON documents and back, and lists, loads and saves them in the
 * database. FromJson is the gate: listing, loading and saving all pass through it, and saving even
 * reads its own output back before it touches a record. ToJson writes just the fields known here,
 * while Dokument lays them over an earlier document so that foreign keys survive. The helpers in
 * the unnamed namespace check one field each and return false on a wrong type, which the reader
 * turns into a refusal naming the field.
 */
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/profiles/ProfileAllg.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr const char* kFormat = "pexum-3d-template";
constexpr int kVersion = 1;

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make 24 bits, written as four characters of 6 bits; missing bytes count as 0 and
// show as '='. The single byte 0x4D gives n = 0x4D0000, indexes 19 and 16, and so "TQ==".
std::string Base64(const X_Blob& data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        uint32_t n = uint32_t(data[i]) << 16;
        if (i + 1 < data.size()) n |= uint32_t(data[i + 1]) << 8;
        if (i + 2 < data.size()) n |= data[i + 2];
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < data.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

// Collects 6 bits per character and puts out a byte once 8 are there. For "TQ==" acc is 19 * 64 +
// 16 = 1232 with 12 bits; 1232 >> 4 gives 0x4D, and the 4 bits left over are dropped at the '='.
bool FromBase64(const std::string& text, X_Blob& out) {
    out.clear();
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        // strchr also finds the terminating NUL of the table, so a NUL in the text would pass as
        // index 64 without this test.
        const char* p = c ? std::strchr(kBase64, c) : nullptr;
        if (!p) return false;
        // Old bits run out at the top of acc, which is harmless: the type is unsigned and only the
        // lowest bits are still read.
        acc = (acc << 6) | uint32_t(p - kBase64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    return true;
}

bool Refuse(T_Error& err, const char* cause) {
    err.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", T_LStringW::FromUtf8(cause));
    return false;
}

// A number field of a member; missing leaves the default.
bool Zahl(const json& e, const char* key, double& out) {
    if (!e.contains(key)) return true;
    // A key present with null is not missing: it has the wrong type and is refused.
    if (!e[key].is_number()) return false;
    out = e[key].get<double>();
    return std::isfinite(out);
}

// A whole-number field that must fit an int: a larger one is refused, never cut.
bool Ganz(const json& j, int& out) {
    // A number written as 1.0 is floating point to the library and is refused here too.
    if (!j.is_number_integer()) return false;
    // The parser keeps non-negative integers as unsigned, so they are compared as such:
    // 18446744073709551615 read as int64_t would turn into -1 and pass. 3000000000 is refused,
    // being above 2147483647.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                               : j.get<int64_t>() < std::numeric_limits<int>::min() || j.get<int64_t>() > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(j.get<int64_t>());
    return true;
}

// A text field: a NUL inside would be cut off where the text is used.
bool Text(const json& j, T_LStringW& out) {
    if (!j.is_string()) return false;
    const std::string& u = j.get_ref<const std::string&>();
    if (u.find('\0') != std::string::npos) return false;
    out = T_LStringW::FromUtf8(u);
    return true;
}

// The kinds 0, 1 and 8 are not valid. A template whose art was left at its default 0 therefore
// can't be read back or saved.
bool IstVorlagenArt(int art) { return (art >= 2 && art <= 7) || (art >= 9 && art <= 13); }

// A text field of the coupling part; missing gives the empty text.
bool KoppText(const json& o, const char* key, T_LStringW& out) {
    out.clear();
    if (!o.contains(key)) return true;
    if (!Text(o[key], out)) return false;
    out = out.Trimmed();
    return true;
}

// Missing means false; a 0 or 1 in place of a boolean is refused.
bool KoppFlag(const json& o, const char* key, bool& out) {
    out = false;
    if (!o.contains(key)) return true;
    if (!o[key].is_boolean()) return false;
    out = o[key].get<bool>();
    return true;
}

// The coupling part: exactly two frames and ten slots, a width that is not negative.
bool KopplungLesen(const json& k, T_ALU_Vorlage3D::Kopplung& out, T_Error& err) {
    using K = T_ALU_Vorlage3D::Kopplung;
    if (!k.is_object()) return Refuse(err, "coupling");
    // Filled apart from out, which changes only when the whole part has passed.
    K neu;
    if (!k.contains("width") || !k["width"].is_number()) return Refuse(err, "coupling width");
    neu.breite = k["width"].get<double>();
    if (!std::isfinite(neu.breite) || neu.breite < 0) return Refuse(err, "coupling width");
    // The < 0 test lets -0.0 through; without this step it would be written back with its sign.
    neu.breite += 0.0;  // -0 is 0
    if (!k.contains("frames") || !k["frames"].is_array() || k["frames"].size() != neu.rahmen.size()) return Refuse(err, "coupling frames");
    for (size_t i = 0; i < neu.rahmen.size(); ++i) {
        const json& f = k["frames"][i];
        if (!f.is_object() || !KoppText(f, "profile", neu.rahmen[i].profil) ||
            !KoppText(f, "id", neu.rahmen[i].kennung))
            return Refuse(err, ("coupling frames " + std::to_string(i + 1)).c_str());
    }
    if (!k.contains("slots") || !k["slots"].is_array() || k["slots"].size() != neu.plaetze.size()) return Refuse(err, "coupling slots");
    for (size_t i = 0; i < neu.plaetze.size(); ++i) {
        const json& s = k["slots"][i];
        K::Zeile& z = neu.plaetze[i];
        if (!s.is_object() || !KoppText(s, "profile", z.profil) || !KoppText(s, "id", z.kennung) ||
            !KoppFlag(s, "decisive", z.massgebend) ||
            !KoppFlag(s, "variableWidth", z.varBreite))
            return Refuse(err, ("coupling slots " + std::to_string(i + 1)).c_str());
    }
    out = std::move(neu);
    return true;
}

// neu written over alt, the fields this program does not know kept: objects by key (a picture
// removed goes), the coupling's fixed frames and slots by place, a member by its identification
// and profile (the editor inserts, deletes and moves rows).
void Ueberschreibe(json& alt, const json& neu, bool oben = true) {
    // ToJson leaves the key out when there is no picture, so the loop below would never notice the
    // removal. Only the outermost call erases it; a nested "picture" is a foreign key and stays.
    if (oben && !neu.contains("picture")) alt.erase("picture");
    for (auto it = neu.begin(); it != neu.end(); ++it) {
        // A key alt lacks is created here as null, which falls through to the last branch and
        // takes the new value.
        json& a = alt[it.key()];
        const json& n = it.value();
        const bool zeilen = it.key() == "frames" || it.key() == "slots" || it.key() == "members";
        if (a.is_object() && n.is_object()) {
            Ueberschreibe(a, n, false);
        } else if (zeilen && a.is_array() && n.is_array()) {
            const bool mitglieder = it.key() == "members";
            // Each old row serves one new row at most, so two members with the same id and profile
            // are paired with their old rows in order.
            std::vector<bool> genommen(a.size(), false);
            json neueZeilen = json::array();
            for (size_t i = 0; i < n.size(); ++i) {
                json zeile = n[i];
                // Frames and slots look at the old row of the same index only, members at all old
                // rows. If members A, B become B, A, the new first row finds old row 1 and keeps
                // its foreign fields.
                for (size_t j = mitglieder ? 0 : i; j < a.size() && (mitglieder || j == i); ++j) {
                    if (genommen[j] || !a[j].is_object() || !zeile.is_object()) continue;
                    if (mitglieder && (a[j].value("id", json()) != zeile.value("id", json()) ||
                                       a[j].value("profile", json()) != zeile.value("profile", json())))
                        continue;
                    genommen[j] = true;
                    // The old row is the base and the new values go over it; the other way round
                    // old values would win.
                    json gelesen = a[j];
                    Ueberschreibe(gelesen, zeile, false);
                    zeile = std::move(gelesen);
                    break;
                }
                neueZeilen.push_back(std::move(zeile));
            }
            // Old rows that no new row claimed end here, which is how a deleted member disappears.
            a = std::move(neueZeilen);
        } else {
            // Numbers, texts and plain lists such as the colour codes are replaced whole, not
            // merged.
            a = n;
        }
    }
}

}  // namespace

// Judges by content, not by a file name: the PNG signature at the start, or "<svg" anywhere, since
// an XML declaration or a comment may stand before that tag.
bool ALU_IstVorlagenbild(const X_Blob& b) {
    if (b.empty()) return true;
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= sizeof(png) && std::equal(png, png + sizeof(png), b.begin())) return true;
    const std::string text(b.begin(), b.end());
    return text.find("<svg") != std::string::npos;
}

// With the codes {3, 5}, 5 fits and 4 does not; -1 fits any template, and a template without codes
// fits any colour code.
bool T_ALU_Vorlage3D::PasstZu(int farbkz) const {
    return farbkz < 0 || farbkennzeichen.empty() ||
           std::find(farbkennzeichen.begin(), farbkennzeichen.end(), farbkz) != farbkennzeichen.end();
}

// FromJson refuses the result if name is empty or art is not a valid kind.
X_Blob T_ALU_Vorlage3D::Leer(int art, const T_LStringW& name) {
    T_ALU_Vorlage3D v;
    v.art = art;
    v.name = name;
    std::string json = v.ToJson();
    return X_Blob(json.begin(), json.end());
}

std::string T_ALU_Vorlage3D::ToJson() const {
    json doc = {{"format", kFormat}, {"version", kVersion}, {"kind", art}, {"name", name.ToUtf8()},
                {"colourCodes", farbkennzeichen}};
    if (!bild.empty()) doc["picture"] = Base64(bild);
    doc["rebateCodes"] = {{"inner", falzkzInn.ToUtf8()}, {"outer", falzkzAus.ToUtf8()}};
    json members = json::array();
    for (const auto& g : glieder)
        members.push_back({{"profile", g.profil.ToUtf8()}, {"x", g.x}, {"y", g.y}, {"id", g.kennung.ToUtf8()},
                           {"width", g.breite}, {"insertPoint", g.einfuegepunkt}, {"inset", g.einstand},
                           {"rotated", g.gedreht}});
    doc["members"] = members;
    // A coupling part held by a template of another kind is not written, matching FromJson, which
    // reads it for this kind alone.
    if (kopplung && art == kKopplungsArt) {
        json frames = json::array(), plaetze = json::array();
        for (const auto& r : kopplung->rahmen) frames.push_back({{"profile", r.profil.ToUtf8()}, {"id", r.kennung.ToUtf8()}});
        for (const auto& z : kopplung->plaetze)
            plaetze.push_back({{"profile", z.profil.ToUtf8()}, {"id", z.kennung.ToUtf8()}, {"decisive", z.massgebend}, {"variableWidth", z.varBreite}});
        doc["coupling"] = {{"width", kopplung->breite}, {"frames", frames}, {"slots", plaetze}};
    }
    return doc.dump(2);
}

X_Blob T_ALU_Vorlage3D::Dokument(const X_Blob& gelesen) const {
    const std::string text(gelesen.begin(), gelesen.end());
    T_ALU_Vorlage3D vorher;
    T_Error ignoriert;
    // Compares what the documents mean, not their text: one that omits "x" equals a template with
    // x = 0, so its bytes are returned unchanged.
    if (!gelesen.empty() && FromJson(text, vorher, ignoriert) && vorher == *this) return gelesen;
    // Unreadable or empty text gives a discarded value instead of an exception, and the new
    // document then replaces it whole. A JSON object that FromJson refused is still merged,
    // keeping its foreign keys.
    json doc = json::parse(text, nullptr, false);
    const json neu = json::parse(ToJson());
    if (doc.is_object()) Ueberschreibe(doc, neu);
    else doc = neu;
    // Writing out again sorts the keys and redoes the layout, so even a small change alters the
    // text throughout.
    const std::string out = doc.dump(2);
    return X_Blob(out.begin(), out.end());
}

// Format, version, kind and a non-empty name are required, the other parts may be missing, and
// unknown keys are ignored. Checking stops at the first bad field, which err names; out is
// assigned at the very end, so a refusal leaves it as it was.
bool T_ALU_Vorlage3D::FromJson(const std::string& text, T_ALU_Vorlage3D& out, T_Error& err) {
    // The document comes from the database or a file: anything may stand in it.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Refuse(err, "JSON");
    if (!doc.contains("format") || !doc["format"].is_string() || doc["format"].get<std::string>() != kFormat)
        return Refuse(err, "format");
    int version = 0;
    if (!doc.contains("version") || !Ganz(doc["version"], version) || version != kVersion) return Refuse(err, "version");
    T_ALU_Vorlage3D v;
    if (!doc.contains("kind") || !Ganz(doc["kind"], v.art) || !IstVorlagenArt(v.art)) return Refuse(err, "kind");
    if (!doc.contains("name") || !Text(doc["name"], v.name) || v.name.empty()) return Refuse(err, "name");
    if (doc.contains("colourCodes")) {
        if (!doc["colourCodes"].is_array()) return Refuse(err, "colourCodes");
        for (const auto& c : doc["colourCodes"]) {
            int code = 0;
            if (!Ganz(c, code)) return Refuse(err, "colourCodes");
            v.farbkennzeichen.push_back(code);
        }
    }
    if (doc.contains("picture")) {
        if (!doc["picture"].is_string() || !FromBase64(doc["picture"].get<std::string>(), v.bild))
            return Refuse(err, "picture");
    }
    if (doc.contains("rebateCodes")) {
        const json& r = doc["rebateCodes"];
        if (!r.is_object()) return Refuse(err, "rebateCodes");
        // Pairs each key with the field it fills, so both codes follow the same rules; a missing
        // one stays empty.
        for (auto [key, field] : {std::pair{"inner", &v.falzkzInn}, std::pair{"outer", &v.falzkzAus}}) {
            if (!r.contains(key)) continue;
            if (!Text(r[key], *field)) return Refuse(err, "rebateCodes");
            *field = field->Trimmed();
        }
    }
    if (doc.contains("members")) {
        const json& m = doc["members"];
        // Checked before any member is read: 10 members pass, 11 refuse the document.
        if (!m.is_array() || m.size() > static_cast<size_t>(kMaxGlieder)) return Refuse(err, "members");
        for (size_t n = 0; n < m.size(); ++n) {
            const json& e = m[n];
            // The member and field a refusal names (members counted from 1).
            auto refuse = [&](const char* field) { return Refuse(err, ("members " + std::to_string(n + 1) + " " + field).c_str()); };
            Glied g;
            // The key must be there, but its text may be empty, for a row known only by its
            // identification.
            if (!e.is_object() || !e.contains("profile") || !Text(e["profile"], g.profil)) return refuse("profile");
            g.profil = g.profil.Trimmed();
            // Every other field may be missing; one of another type refuses the document.
            for (auto [key, field] : {std::pair{"x", &g.x}, std::pair{"y", &g.y}, std::pair{"width", &g.breite}, std::pair{"inset", &g.einstand}})
                if (!Zahl(e, key, *field)) return refuse(key);
            if (e.contains("insertPoint") && !Ganz(e["insertPoint"], g.einfuegepunkt)) return refuse("insertPoint");
            if (e.contains("rotated")) {
                if (!e["rotated"].is_boolean()) return refuse("rotated");
                g.gedreht = e["rotated"].get<bool>();
            }
            if (e.contains("id")) {
                if (!Text(e["id"], g.kennung)) return refuse("id");
                g.kennung = g.kennung.Trimmed();
            }
            v.glieder.push_back(g);
        }
    }
    // A coupling template without its part is read (and listed); a coupling system refuses it.
    if (v.art == kKopplungsArt && doc.contains("coupling")) {
        // In a template of another kind this key is passed over like an unknown one, and Dokument
        // leaves it in place.
        v.kopplung.emplace();
        if (!KopplungLesen(doc["coupling"], *v.kopplung, err)) return false;
    }
    out = std::move(v);
    return true;
}

std::vector<T_ALU_Vorlagen3D::Eintrag> T_ALU_Vorlagen3D::Liste(IWorkSpace& ws, int art, int farbkz, T_Error& err) {
    std::vector<Eintrag> out;
    for (auto& bo : T_VelmarBO_Vorlage3D::Select(ws, {{"VorlagenArt", art}}, {{"Name"}}, err)) {
        const X_Blob& doc = bo->GetRecord().GetDokument();
        Eintrag e;
        T_Error ignored;
        // The reason goes to a throwaway error, so one unreadable row neither ends the list nor
        // shows up in err.
        if (!T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), e.vorlage, ignored)) continue;
        // The kind stands both in the record and in the document; a row counts only if the two
        // agree.
        if (e.vorlage.art != art || !e.vorlage.PasstZu(farbkz)) continue;
        e.id = bo->GetKid();
        out.push_back(std::move(e));
    }
    return out;
}

// False either for a missing record or for a document FromJson refuses; err tells which, and out
// is unchanged in both cases.
bool T_ALU_Vorlagen3D::Laden(IWorkSpace& ws, const T_ID& id, T_ALU_Vorlage3D& out, T_Error& err) {
    auto bo = T_VelmarBO_Vorlage3D::Load(ws, id, err);
    if (!bo) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const X_Blob& doc = bo->GetRecord().GetDokument();
    return T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), out, err);
}

bool T_ALU_Vorlagen3D::Speichern(IWorkSpace& ws, T_ID& id, const T_ALU_Vorlage3D& vorlage, T_Error& err) {
    // What is stored must read back.
    T_ALU_Vorlage3D probe;
    std::string text = vorlage.ToJson();
    // Stops a template with an empty name, an invalid kind or too many members before anything is
    // written.
    if (!T_ALU_Vorlage3D::FromJson(text, probe, err)) return false;
    T_VelmarBO_Vorlage3D bo;
    bo.Rec().SetID(id);
    bo.Rec().SetVorlagenArt(vorlage.art);
    bo.Rec().SetName(vorlage.name);
    bo.Rec().SetDokument(X_Blob(text.begin(), text.end()));
    bool ok = id.IsNull() ? bo.Insert(ws, err) : bo.Update(ws, err);
    // Set on success only: after a failed insert id is still null, so another try inserts again
    // instead of updating a row that does not exist.
    if (ok) id = bo.GetKid();
    return ok;
}

// With an empty dokument there are no bytes to keep, and Dokument gives the freshly written
// template.
void T_ALU_Vorlagen3D::Waehle(const Eintrag& eintrag, const X_Blob& dokument, ProfilImport3D& import) {
    import.vorlagenArt = eintrag.vorlage.art;
    import.vorlage = eintrag.vorlage.Dokument(dokument);
    import.gewaehlt = true;
    import.name = eintrag.vorlage.name;
    import.vorlageID = eintrag.id;
}

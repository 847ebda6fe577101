#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/profiles/ProfileAllg.h"
#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr const char* kFormat = "pexum-3d-template";
constexpr int kVersion = 1;

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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

bool FromBase64(const std::string& text, X_Blob& out) {
    out.clear();
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        const char* p = c ? std::strchr(kBase64, c) : nullptr;
        if (!p) return false;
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
    if (!e[key].is_number()) return false;
    out = e[key].get<double>();
    return true;
}

bool IstVorlagenArt(int art) { return (art >= 2 && art <= 7) || art == 9 || art == 10; }

}  // namespace

bool T_ALU_Vorlage3D::PasstZu(int farbkz) const {
    return farbkz < 0 || farbkennzeichen.empty() ||
           std::find(farbkennzeichen.begin(), farbkennzeichen.end(), farbkz) != farbkennzeichen.end();
}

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
    return doc.dump(2);
}

bool T_ALU_Vorlage3D::FromJson(const std::string& text, T_ALU_Vorlage3D& out, T_Error& err) {
    // The document comes from the database or a file: anything may stand in it.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Refuse(err, "JSON");
    if (doc.value("format", std::string()) != kFormat) return Refuse(err, "format");
    if (!doc["version"].is_number_integer() || doc["version"].get<int>() != kVersion) return Refuse(err, "version");
    T_ALU_Vorlage3D v;
    if (!doc["kind"].is_number_integer() || !IstVorlagenArt(doc["kind"].get<int>())) return Refuse(err, "kind");
    v.art = doc["kind"].get<int>();
    if (!doc["name"].is_string() || doc["name"].get<std::string>().empty()) return Refuse(err, "name");
    v.name = T_LStringW::FromUtf8(doc["name"].get<std::string>());
    if (doc.contains("colourCodes")) {
        if (!doc["colourCodes"].is_array()) return Refuse(err, "colourCodes");
        for (const auto& c : doc["colourCodes"]) {
            if (!c.is_number_integer()) return Refuse(err, "colourCodes");
            v.farbkennzeichen.push_back(c.get<int>());
        }
    }
    if (doc.contains("picture")) {
        if (!doc["picture"].is_string() || !FromBase64(doc["picture"].get<std::string>(), v.bild))
            return Refuse(err, "picture");
    }
    if (doc.contains("rebateCodes")) {
        const json& r = doc["rebateCodes"];
        if (!r.is_object()) return Refuse(err, "rebateCodes");
        for (auto [key, field] : {std::pair{"inner", &v.falzkzInn}, std::pair{"outer", &v.falzkzAus}}) {
            if (!r.contains(key)) continue;
            if (!r[key].is_string()) return Refuse(err, "rebateCodes");
            *field = T_LStringW::FromUtf8(r[key].get<std::string>()).Trimmed();
        }
    }
    if (doc.contains("members")) {
        const json& m = doc["members"];
        if (!m.is_array() || m.size() > static_cast<size_t>(kMaxGlieder)) return Refuse(err, "members");
        for (const auto& e : m) {
            if (!e.is_object() || !e.contains("profile") || !e["profile"].is_string()) return Refuse(err, "members");
            Glied g;
            g.profil = T_LStringW::FromUtf8(e["profile"].get<std::string>()).Trimmed();
            // Every other field may be missing; one of another type refuses the document.
            if (!Zahl(e, "x", g.x) || !Zahl(e, "y", g.y) || !Zahl(e, "width", g.breite) || !Zahl(e, "inset", g.einstand))
                return Refuse(err, "members");
            if (e.contains("insertPoint")) {
                if (!e["insertPoint"].is_number_integer()) return Refuse(err, "members");
                g.einfuegepunkt = e["insertPoint"].get<int>();
            }
            if (e.contains("rotated")) {
                if (!e["rotated"].is_boolean()) return Refuse(err, "members");
                g.gedreht = e["rotated"].get<bool>();
            }
            if (e.contains("id")) {
                if (!e["id"].is_string()) return Refuse(err, "members");
                g.kennung = T_LStringW::FromUtf8(e["id"].get<std::string>()).Trimmed();
            }
            v.glieder.push_back(g);
        }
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
        if (!T_ALU_Vorlage3D::FromJson(std::string(doc.begin(), doc.end()), e.vorlage, ignored)) continue;
        if (e.vorlage.art != art || !e.vorlage.PasstZu(farbkz)) continue;
        e.id = bo->GetKid();
        out.push_back(std::move(e));
    }
    return out;
}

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
    if (!T_ALU_Vorlage3D::FromJson(text, probe, err)) return false;
    T_VelmarBO_Vorlage3D bo;
    bo.Rec().SetID(id);
    bo.Rec().SetVorlagenArt(vorlage.art);
    bo.Rec().SetName(vorlage.name);
    bo.Rec().SetDokument(X_Blob(text.begin(), text.end()));
    bool ok = id.IsNull() ? bo.Insert(ws, err) : bo.Update(ws, err);
    if (ok) id = bo.GetKid();
    return ok;
}

void T_ALU_Vorlagen3D::Waehle(const Eintrag& eintrag, ProfilImport3D& import) {
    std::string text = eintrag.vorlage.ToJson();
    import.vorlagenArt = eintrag.vorlage.art;
    import.vorlage = X_Blob(text.begin(), text.end());
    import.gewaehlt = true;
    import.name = eintrag.vorlage.name;
    import.vorlageID = eintrag.id;
}

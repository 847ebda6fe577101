/*
 * Saves two rebate templates and fills the matching rebate codes of the profile groups from them.
 * CreateDemoFalzkennzeichen builds each template and looks for a code of the same short name in
 * each group; FalzAusVorlage then updates that code and inserts its dimension, seal and correction
 * rows. Codes are never created here, so they have to exist beforehand. The dimensions appear both
 * in the template's members and in the rows, and the two must be kept equal by hand.
 */
#include "host/HostApp.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/systems/Falzkennzeichen.h"
#include "platform/data/Records.h"

namespace {
// One rebate code made from a template: its document and picture, the dimensions by the
// template's members, ten frame and ten sash seal rows, one inset correction.
bool FalzAusVorlage(IWorkSpace& ws, T_VelmarBO_FalzkzAllg& falz, const T_ALU_Vorlage3D& t, const wchar_t* code, double falzhoehe, T_Error& err) {
    const std::string doc = t.ToJson();
    falz.Rec().SetVorlage3D(X_Blob(doc.begin(), doc.end()));
    falz.Rec().SetVorlagenbild(t.bild);
    falz.Rec().SetOnline(T_LStringW(L"Falz ") + code);
    // The code is an existing row and is therefore updated, while the rows that hang on it are
    // inserted anew.
    if (!falz.Update(ws, err)) return false;
    const T_ID k = falz.GetKid();
    T_VelmarBO_FalzkzBldFalzMass bld;
    bld.Rec().SetFalzkz(k);
    // For FZ-20 the three heights are 20, 21 and 22, the width, inset and y of the template's BLD
    // member.
    bld.Rec().SetFalzhoeheBld(falzhoehe);
    bld.Rec().SetFalzhoeheFlg(falzhoehe + 1);
    bld.Rec().SetFalzhoeheFormel(falzhoehe + 2);
    T_VelmarBO_FalzkzFlgFalzMass flg;
    flg.Rec().SetFalzkz(k);
    flg.Rec().SetEinstandFlg(6);
    flg.Rec().SetEinstandBeschlag(6.5);
    flg.Rec().SetUebschlFlg(8);
    T_VelmarBO_FalzkzGlasFalz glas;
    glas.Rec().SetFalzkz(k);
    glas.Rec().SetEinstGlas(18);
    glas.Rec().SetEinstGlasRed(1);
    glas.Rec().SetEinstGlasDicht(3);
    glas.Rec().SetFalzhoeheGlas(falzhoehe);
    glas.Rec().SetEinstGlasleisteInn(2);
    glas.Rec().SetEinstGlasleisteAus(2);
    glas.Rec().SetFalzhoeheFormel(falzhoehe - 2);
    T_VelmarBO_FalzkzSonst sonst;
    sonst.Rec().SetFalzkz(k);
    sonst.Rec().SetBlendLichtzugabe(10);
    sonst.Rec().SetEinstandKopplung(12);
    sonst.Rec().SetMontagemassRol(15);
    // The inserts run from left to right and stop at the first failure, so later ones are not
    // tried.
    if (!bld.Insert(ws, err) || !flg.Insert(ws, err) || !glas.Insert(ws, err) || !sonst.Insert(ws, err)) return false;
    // Each position gets a frame row and a sash row, but only position 0 carries an inset and a
    // profile number.
    for (int pos = 0; pos < ALU_Falzkz::kDichtPositionen; ++pos) {
        T_VelmarBO_FalzkzBldFalzDicht b;
        b.Rec().SetFalzkz(k);
        b.Rec().SetPosition(pos);
        T_VelmarBO_FalzkzFlgFalzDicht f;
        f.Rec().SetFalzkz(k);
        f.Rec().SetPosition(pos);
        if (pos == 0) {
            b.Rec().SetEinstand(4);
            b.Rec().SetProfilnr(L"DI-AUSSEN");
            f.Rec().SetEinstand(3);
            f.Rec().SetProfilnr(L"DI-AUSSEN");
        }
        if (!b.Insert(ws, err) || !f.Insert(ws, err)) return false;
    }
    T_VelmarBO_FalzkzFluegelEinstandKorrekturen korr;
    korr.Rec().SetFalzkz(k);
    korr.Rec().SetBisFeldgroesse(800);
    korr.Rec().SetKorrektur(-1);
    return korr.Insert(ws, err);
}
}  // namespace

// The rebate templates of the demo catalogue and every profile group's rebate codes made from
// them; in the caller's transaction.
bool CreateDemoFalzkennzeichen(IWorkSpace& ws, T_Error& err) {
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {}, {{"Kurzbezeichnung"}}, err);
    if (err.HasErrors() || groups.empty()) return !err.HasErrors();
    const struct {
        const wchar_t* code;
        const wchar_t* name;
        double falz;
    } vorlagen[] = {{L"FZ-20", L"Falzvorlage 20 mm", 20}, {L"FZ-24", L"Falzvorlage 24 mm", 24}};
    for (const auto& v : vorlagen) {
        T_ALU_Vorlage3D t;
        t.art = ALU_Falzkz::kVorlagenArt;
        t.name = v.name;
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\"><rect x=\"4\" y=\"4\" width=\"20\" height=\"32\" fill=\"#8899aa\"/></svg>";
        t.bild = X_Blob(svg.begin(), svg.end());
        // Makes one template member; the code tells the members apart, since the profile is the
        // same dash in each.
        auto glied = [](const wchar_t* id, double breite, double einstand, double x, double y) {
            T_ALU_Vorlage3D::Glied g;
            g.profil = L"-";
            g.kennung = id;
            g.breite = breite;
            g.einstand = einstand;
            g.x = x;
            g.y = y;
            return g;
        };
        // These values mirror the rows written by FalzAusVorlage. GLAS, for example, holds 18, 1,
        // 3 and the rebate height, which return there as EinstGlas, EinstGlasRed, EinstGlasDicht
        // and FalzhoeheGlas. A change here needs the same change there.
        t.glieder = {glied(L"BLD", v.falz, v.falz + 1, 0, v.falz + 2), glied(L"FLG", 6, 6.5, 0, 8),
                     glied(L"GLAS", 18, 1, 3, v.falz), glied(L"GLASLEISTE", 2, 2, 0, v.falz - 2), glied(L"SONST", 10, 12, 0, 15)};
        T_ID id;
        // Each template is saved once, ahead of the groups. Its id is not used afterwards, because
        // the rebate codes receive the document and picture themselves and no reference to the
        // template.
        if (!T_ALU_Vorlagen3D::Speichern(ws, id, t, err)) return false;
        for (const auto& group : groups) {
            auto codes = T_VelmarBO_FalzkzAllg::Select(ws, {{"Profilgruppe", group->GetKid()}, {"Kurzbezeichnung", T_LStringW(v.code)}}, {}, err);
            if (err.HasErrors()) return false;
            // A group without this code is passed over; if several rows match, only the first is
            // filled.
            if (!codes.empty() && !FalzAusVorlage(ws, *codes.front(), t, v.code, v.falz, err)) return false;
        }
    }
    return true;
}

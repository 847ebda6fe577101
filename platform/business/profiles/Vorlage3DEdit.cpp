#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

using Glied = T_ALU_Vorlage3D::Glied;
constexpr int ID_NAME = 2, ID_FALZ_INN = 4, ID_FALZ_AUS = 6, ID_GLIEDER = 7;

// The columns of the member grid: header, how the text reads, and the entry's field.
enum class Spaltenart { Text, Mass, Ganzzahl, Schalter };
struct Spalte {
    const wchar_t* kopf;
    Spaltenart art;
    T_LStringW Glied::*text = nullptr;
    double Glied::*zahl = nullptr;
    int Glied::*ganz = nullptr;
    bool Glied::*schalter = nullptr;
};
const std::vector<Spalte>& Spalten() {
    static const std::vector<Spalte> s = {
        {L"ALU_3D_KENNUNG", Spaltenart::Text, &Glied::kennung},
        {L"TST_PROFIL", Spaltenart::Text, &Glied::profil},
        {L"ALU_PROFILBREITE", Spaltenart::Mass, nullptr, &Glied::breite},
        {L"ALU_EINFUEGEPUNKT", Spaltenart::Ganzzahl, nullptr, nullptr, &Glied::einfuegepunkt},
        {L"ALU_EINSTANDSMASS", Spaltenart::Mass, nullptr, &Glied::einstand},
        {L"ALU_GEDREHT", Spaltenart::Schalter, nullptr, nullptr, nullptr, &Glied::gedreht},
    };
    return s;
}

const T_NumberValidator& Masse() {
    static const auto v = std::dynamic_pointer_cast<T_NumberValidator>(
        T_TSTValidatorFactory::GetMass_DoubleValidator(-100000.0, 100000.0));
    return *v;
}
const T_NumberValidator& Ganzzahlen() {
    static const T_NumberValidator v(T_NumberFormat(0, T_TSTValidatorFactory::GetDecimalSeparator()), -1000, 1000, true);
    return v;
}

T_LStringW Zeige(const Spalte& s, const Glied& g) {
    switch (s.art) {
    case Spaltenart::Text: return g.*s.text;
    case Spaltenart::Mass: return g.profil.empty() ? T_LStringW() : Masse().GetFormat().Format(g.*s.zahl);
    case Spaltenart::Ganzzahl: return g.profil.empty() ? T_LStringW() : T_LStringW::Number(g.*s.ganz);
    case Spaltenart::Schalter: return g.*s.schalter ? L"1" : L"";
    }
    return {};
}

// False for a text the column does not read ("1" or nothing for the switch).
bool Lies(const Spalte& s, const T_LStringW& roh, Glied& g) {
    const T_LStringW text = roh.Trimmed();
    double v = 0;
    switch (s.art) {
    case Spaltenart::Text: g.*s.text = text; return true;
    case Spaltenart::Mass:
        if (!text.empty() && !Masse().Read(text, v)) return false;
        g.*s.zahl = v;
        return true;
    case Spaltenart::Ganzzahl:
        if (!text.empty() && !Ganzzahlen().Read(text, v)) return false;
        g.*s.ganz = static_cast<int>(v);
        return true;
    case Spaltenart::Schalter:
        if (!text.empty() && text != L"0" && text != L"1") return false;
        g.*s.schalter = text == L"1";
        return true;
    }
    return false;
}

void Hinweis(const wchar_t* key, const T_LStringW& wert = {}) {
    T_MessageBox box(key, L"ALU_3DVORLAGE", T_MessageBox::Information, T_MessageBox::Ok);
    if (!wert.empty()) box.With(wert);
    box.RunModal();
}

}  // namespace

bool ALU_Vorlage3DBearbeiten(IWorkSpace& ws, const T_ID& gruppe, int vorlagenArt, const X_Blob& dokument, T_Error& fehler,
                             T_ALU_Vorlage3D& neu, bool profilGlieder) {
    fehler.Clear();
    T_ALU_Vorlage3D vorlage;
    if (!T_ALU_Vorlage3D::FromJson(std::string(dokument.begin(), dokument.end()), vorlage, fehler)) {
        ShowErrors(fehler);
        fehler.Clear();
        return false;
    }
    if (vorlagenArt > 0 && vorlage.art != vorlagenArt) {
        fehler.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", L"kind");
        ShowErrors(fehler);
        fehler.Clear();
        return false;
    }
    // The rebate codes the group offers; row 0 is "none".
    T_Error err;
    std::vector<std::pair<T_ID, T_LStringW>> falz{{T_ID(), T_LStringW()}};
    for (const auto& bo : T_VelmarBO_FalzkzAllg::Select(ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err))
        falz.emplace_back(bo->GetKid(), bo->GetRecord().GetKurzbezeichnung());

    T_DialogWindow window(L"ALU_3DVORLAGE_BEARBEITEN", L"ALU_3DVORLAGE");
    if (!TGetResource().LoadPanel(L"ALU_3DVORLAGE_BEARBEITEN", window)) return false;
    auto* name = window.Find<T_Edit>(ID_NAME);
    auto* inn = window.Find<T_ComboBox>(ID_FALZ_INN);
    auto* aus = window.Find<T_ComboBox>(ID_FALZ_AUS);
    auto* grid = window.Find<T_Grid>(ID_GLIEDER);
    if (!name || !inn || !aus || !grid) return false;
    name->SetText(vorlage.name);
    for (auto [box, kurz] : {std::pair{inn, vorlage.falzkzInn}, std::pair{aus, vorlage.falzkzAus}}) {
        box->Clear();
        int gewaehlt = 0;
        for (size_t i = 0; i < falz.size(); ++i) {
            box->AddEntry(falz[i].second, static_cast<int64_t>(i));
            if (i > 0 && falz[i].second.Trimmed().EqualsNoCase(kurz.Trimmed())) gewaehlt = static_cast<int>(i);
        }
        box->SetCurrent(gewaehlt);
    }
    const auto& spalten = Spalten();
    const int n = T_ALU_Vorlage3D::kMaxGlieder;
    grid->SetSize(n + 1, static_cast<int>(spalten.size()) + 1);
    const T_Grid::CellStyle eingabe{4, true, 0, 20};
    for (int c = 0; c < static_cast<int>(spalten.size()); ++c) {
        grid->SetCellText(0, c + 1, TGetResource().GetText(spalten[static_cast<size_t>(c)].kopf));
        grid->SetColumnWidth(c + 1, 100);
    }
    for (int r = 1; r <= n; ++r) {
        grid->SetCellText(r, 0, T_LStringW::Number(r));
        const Glied g = r <= static_cast<int>(vorlage.glieder.size()) ? vorlage.glieder[static_cast<size_t>(r - 1)] : Glied();
        for (int c = 0; c < static_cast<int>(spalten.size()); ++c) {
            grid->SetCellStyle(r, c + 1, eingabe);
            grid->SetCellText(r, c + 1, Zeige(spalten[static_cast<size_t>(c)], g));
        }
    }

    window.SetHooks(
        [&] {
            neu = vorlage;
            neu.name = name->GetText().Trimmed();
            if (neu.name.empty()) {
                Hinweis(L"ALU_VORLAGE_NAME_FEHLT");
                return false;
            }
            neu.falzkzInn = falz[static_cast<size_t>(std::max(0, inn->GetCurrent()))].second;
            neu.falzkzAus = falz[static_cast<size_t>(std::max(0, aus->GetCurrent()))].second;
            neu.glieder.clear();
            for (int r = 1; r <= n; ++r) {
                // What the grid does not show (the member's place) stays as it was.
                Glied g = r <= static_cast<int>(vorlage.glieder.size()) ? vorlage.glieder[static_cast<size_t>(r - 1)] : Glied();
                for (int c = 0; c < static_cast<int>(spalten.size()); ++c) {
                    const T_LStringW text = grid->GetCellText(r, c + 1);
                    if (!Lies(spalten[static_cast<size_t>(c)], text, g)) {
                        Hinweis(L"TST_EINGABE_UNGUELTIG", text);
                        return false;
                    }
                }
                // A row without a profile is no member; a named profile must be in the group.
                // Members of other templates are named by their identification alone.
                if (!profilGlieder) {
                    if (!g.profil.empty() || !g.kennung.empty()) neu.glieder.push_back(g);
                    continue;
                }
                if (g.profil.empty()) continue;
                T_Error suche;
                if (T_VelmarBO_ProfileAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", g.profil, T_Filter::SameShortName}}, {},
                                                   suche).empty()) {
                    Hinweis(L"ALU_VORLAGE_PROFIL_FEHLT", g.profil);
                    return false;
                }
                neu.glieder.push_back(g);
            }
            return true;
        },
        [] {});
    window.SetVisible(true);
    const bool bestaetigt = T_ModalDriver::Active().RunDialog(window);
    window.SetVisible(false);
    return bestaetigt;
}

bool ALU_Edit3DVorlageDialog(T_Pac_Model_ALU_ProfAllg& model, int vorlagenArt, const X_Blob& dokument, ProfilImport3D* import) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!import || !ws) return false;
    const T_ID gruppe = model.GetProfilgrID_Allg().IsValid() ? model.GetProfilgrID_Allg() : model.GetAktiveProfilgruppe();
    T_ALU_Vorlage3D neu;
    if (!ALU_Vorlage3DBearbeiten(*ws, gruppe, vorlagenArt, dokument, model.GetErrors(), neu, true)) return false;
    const std::string text = neu.ToJson();
    import->vorlagenArt = neu.art;
    import->vorlage = X_Blob(text.begin(), text.end());
    import->bild = neu.bild;
    import->falzkzInnKurz = neu.falzkzInn;
    import->falzkzAusKurz = neu.falzkzAus;
    import->falzkzInn = model.GetIDFalzkennzeichen(neu.falzkzInn);
    import->falzkzAus = model.GetIDFalzkennzeichen(neu.falzkzAus);
    import->glieder = {};
    for (size_t i = 0; i < neu.glieder.size() && i < import->glieder.size(); ++i) {
        const Glied& g = neu.glieder[i];
        import->glieder[i] = {g.kennung, g.profil, g.breite, g.einfuegepunkt, g.einstand, g.gedreht};
    }
    return true;
}

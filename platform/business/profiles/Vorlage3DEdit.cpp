/*
 * Two modal dialogs for 3D templates run here: an editor for one template and a chooser over the
 * stored ones. The editor shows a template in a panel whose grid is described by column tables, so
 * showing and reading a cell both go through the same Spalte entry. Its local functions share the
 * working copy vorlage: zeigen writes it to the fields, nehmen reads the fields over it, and
 * pruefen hands the result to the caller's check. The chooser can call back for a new template,
 * stores it and selects it, then loads the chosen record's document. The last function opens the
 * editor for a profile import and copies the result over only after it was confirmed.
 */
#include "platform/business/common/WriteAccess.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/runtime/FileName.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

using Glied = T_ALU_Vorlage3D::Glied;
using Zeile = T_ALU_Vorlage3D::Kopplung::Zeile;
// The ids must match those in the panel resource: the editor looks its widgets up by them and
// gives up if a required one is absent.
constexpr int ID_NAME = 2, ID_FALZ_INN_TEXT = 3, ID_FALZ_INN = 4, ID_FALZ_AUS_TEXT = 5, ID_FALZ_AUS = 6, ID_GLIEDER = 7,
              ID_BREITE_TEXT = 8, ID_BREITE = 9, ID_AUS_DATEI = 10, ID_IN_DATEI = 11;
// Ids of the chooser's panel. They may overlap with the editor's because each window is searched
// on its own.
constexpr int ID_LISTE = 1, ID_NEU = 2;
// A template file is read up to this size; a larger one is refused.
constexpr std::uintmax_t kMaxDatei = 4 * 1024 * 1024;

// The columns of a grid of rows of type Z: header, how the text reads, and the row's field.
enum class Spaltenart { Text, Mass, Ganzzahl, Schalter };
// A column has one member pointer set, the one its art calls for; the others stay null. Zeige and
// Lies follow the pointer by art without testing it, so a Mass column must fill zahl, a Ganzzahl
// column ganz and so on. The initialisers are positional, which is why a switch column has three
// nullptr before its field.
template <class Z> struct Spalte {
    const wchar_t* kopf;
    Spaltenart art;
    T_LStringW Z::*text = nullptr;
    double Z::*zahl = nullptr;
    int Z::*ganz = nullptr;
    bool Z::*schalter = nullptr;
    bool haken = false;  // a switch shown as a tick box
    int breite = 100;    // of the column
};
// T_Raster keeps a reference to this table, so it has to be a static and not a temporary.
const std::vector<Spalte<Glied>>& GliedSpalten() {
    static const std::vector<Spalte<Glied>> s = {
        {L"ALU_3D_KENNUNG", Spaltenart::Text, &Glied::kennung},
        {L"TST_PROFIL", Spaltenart::Text, &Glied::profil},
        {L"ALU_PROFILBREITE", Spaltenart::Mass, nullptr, &Glied::breite},
        {L"ALU_EINFUEGEPUNKT", Spaltenart::Ganzzahl, nullptr, nullptr, &Glied::einfuegepunkt},
        {L"ALU_EINSTANDSMASS", Spaltenart::Mass, nullptr, &Glied::einstand},
        {L"ALU_GEDREHT", Spaltenart::Schalter, nullptr, nullptr, nullptr, &Glied::gedreht},
    };
    return s;
}
// A coupling template's rows: the two frames (without flags), then the ten slots.
const std::vector<Spalte<Zeile>>& KoppSpalten() {
    // The order counts: the editor hides the columns from index 2 on for the two frames, so the
    // flags have to stay behind kennung and profil.
    static const std::vector<Spalte<Zeile>> s = {
        {L"ALU_3D_KENNUNG", Spaltenart::Text, &Zeile::kennung},
        {L"TST_PROFIL", Spaltenart::Text, &Zeile::profil},
        {L"TST_MASSGEBLICHES_KOPPLUNGSPROFIL", Spaltenart::Schalter, nullptr, nullptr, nullptr, &Zeile::massgebend, true, 190},
        {L"TST_VAR_BREITE", Spaltenart::Schalter, nullptr, nullptr, nullptr, &Zeile::varBreite, true, 130},
    };
    return s;
}

// The static shared pointer keeps the validator alive, which makes the returned reference valid
// for later calls. Length cells may be negative here, unlike the coupling's width, whose validator
// starts at 0.
const T_NumberValidator& Masse() {
    static const auto v = std::dynamic_pointer_cast<T_NumberValidator>(
        T_TSTValidatorFactory::GetMass_DoubleValidator(-100000.0, 100000.0));
    return *v;
}
// Built once, so the decimal separator is the one in force at the first call.
const T_NumberValidator& Ganzzahlen() {
    static const T_NumberValidator v(T_NumberFormat(0, T_TSTValidatorFactory::GetDecimalSeparator()), -1000, 1000, true);
    return v;
}

// A row named by neither profile nor identification is unused: its numbers show nothing.
template <class Z> T_LStringW Zeige(const Spalte<Z>& s, const Z& g) {
    // With both names empty a width of 0 shows as an empty cell instead of a number; as soon as
    // one name is set, the same 0 is shown.
    const bool leer = g.profil.empty() && g.kennung.empty();
    switch (s.art) {
    case Spaltenart::Text: return g.*s.text;
    case Spaltenart::Mass: return leer ? T_LStringW() : Masse().GetFormat().Format(g.*s.zahl);
    case Spaltenart::Ganzzahl: return leer ? T_LStringW() : T_LStringW::Number(g.*s.ganz);
    case Spaltenart::Schalter: return g.*s.schalter ? L"1" : L"";
    }
    return {};
}

// False for a text the column does not read ("1" or nothing for the switch).
template <class Z> bool Lies(const Spalte<Z>& s, const T_LStringW& roh, Z& g) {
    // Surrounding blanks are dropped for all column kinds, so a cell of blanks counts as empty.
    const T_LStringW text = roh.Trimmed();
    // The start value is what an empty number cell yields: clearing a width stores 0. This is the
    // counterpart to Zeige, which leaves the numbers of unused rows empty, so such rows can be
    // read back without an error.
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
        // A "0" is taken as off as well, although Zeige writes off as an empty text. Other texts
        // are refused rather than read as off.
        if (!text.empty() && text != L"0" && text != L"1") return false;
        g.*s.schalter = text == L"1";
        return true;
    }
    return false;
}

// The value is attached only if there is one, so keys without a placeholder can use the same call.
void Hinweis(const wchar_t* key, const T_LStringW& wert = {}) {
    T_MessageBox box(key, L"ALU_3DVORLAGE", T_MessageBox::Information, T_MessageBox::Ok);
    if (!wert.empty()) box.With(wert);
    box.RunModal();
}

// Shows the errors of a refused check; false.
bool Abgelehnt(T_Error& err) {
    // The constant false lets a caller write "check || Abgelehnt(err)" and return the whole
    // expression. Clearing err afterwards keeps the same errors from being shown a second time.
    ShowErrors(err, L"ALU_3DVORLAGE", T_MessageBox::Information);
    err.Clear();
    return false;
}

// The grid of the editor over rows of type Z: row headers, the columns' cells, what is read back.
template <class Z> class T_Raster {
public:
    // The grid and the column table are held by reference and must outlive this object; the row
    // headers are moved in. The number of headers decides the number of rows.
    T_Raster(T_GridWidget& grid, const std::vector<Spalte<Z>>& spalten, std::vector<T_LStringW> koepfe)
        : m_grid(grid), m_spalten(spalten), m_koepfe(std::move(koepfe)) {
        // Row 0 and column 0 hold the headers, hence the one extra in both directions and the + 1
        // in the index conversions below: data row 0, column 0 is grid cell 1, 1.
        m_grid.SetSize(static_cast<int>(m_koepfe.size()) + 1, static_cast<int>(m_spalten.size()) + 1);
        for (size_t c = 0; c < m_spalten.size(); ++c) {
            m_grid.SetCellText(0, static_cast<int>(c) + 1, TGetResource().GetText(m_spalten[c].kopf));
            m_grid.SetColumnWidth(static_cast<int>(c) + 1, m_spalten[c].breite);
        }
    }
    // Row r (from 0); columns from `ohne` on show nothing and take nothing (a frame's flags).
    void Zeigen(size_t r, const Z& z, size_t ohne = SIZE_MAX) {
        const int row = static_cast<int>(r) + 1;
        m_grid.SetCellText(row, 0, m_koepfe[r]);
        for (size_t c = 0; c < m_spalten.size(); ++c) {
            const int col = static_cast<int>(c) + 1;
            const Spalte<Z>& s = m_spalten[c];
            // The style is set again on each call, because a cell's look depends on the row as
            // well as the column: with ohne = 2 the flag columns of a frame are plain text, while
            // the slots below get tick boxes there.
            if (c >= ohne) m_grid.SetCellStyle(row, col, T_GridWidget::CellStyle{T_GridWidget::STYLE_TEXT, false});
            else m_grid.SetCellStyle(row, col, T_GridWidget::CellStyle{s.haken ? T_GridWidget::STYLE_CHECK : T_GridWidget::STYLE_EDIT, true, 0, 20});
            // A tick box takes its state through SetCellChecked; the other cells, hidden ones
            // included, get a text. An empty text also wipes what an earlier template left in the
            // cell.
            if (c < ohne && s.haken) m_grid.SetCellChecked(row, col, z.*s.schalter);
            else m_grid.SetCellText(row, col, c < ohne ? Zeige(s, z) : T_LStringW());
        }
    }
    // False (and the user told) for a cell the column does not read.
    bool Lesen(size_t r, Z& z, size_t ohne = SIZE_MAX) const {
        // Reading stops at the first bad cell, so z may be half filled when the result is false.
        // Fields of columns from ohne on keep the value z came with.
        for (size_t c = 0; c < m_spalten.size() && c < ohne; ++c) {
            const T_LStringW text = m_grid.GetCellText(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
            if (!Lies(m_spalten[c], text, z)) {
                Hinweis(L"TST_EINGABE_UNGUELTIG", text);
                return false;
            }
        }
        return true;
    }
private:
    T_GridWidget& m_grid;
    const std::vector<Spalte<Z>>& m_spalten;
    std::vector<T_LStringW> m_koepfe;
};

bool IstProfilDerGruppe(IWorkSpace& ws, const T_ID& gruppe, const T_LStringW& kurz) {
    // Errors of the lookup stay in this local object. The caller sees only whether a row was
    // found, so a query that yields nothing counts as "not in the group".
    T_Error suche;
    return !T_VelmarBO_ProfileAllg::Select(ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurz, T_Filter::SameShortName}}, {}, suche).empty();
}

// A template file as the user names it: a regular file of at most kMaxDatei bytes.
bool DateiLesen(const T_LStringW& name, X_Blob& inhalt, T_Error& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(name.ToUtf8());
    // The size is asked only for a regular file; for a directory or a missing path it is 0 and the
    // test below refuses the name.
    const auto groesse = fs::is_regular_file(p, ec) ? fs::file_size(p, ec) : 0;
    std::ifstream in(p, std::ios::binary);
    // ec is looked at first because the second is_regular_file call overwrites it, and with it a
    // failure of file_size.
    if (ec || !fs::is_regular_file(p, ec) || !in) {
        err.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", name);
        return false;
    }
    // The limit is tested before the content is read, so an oversized file never gets into memory.
    // 4194304 bytes are still accepted, 4194305 are not.
    if (groesse > kMaxDatei) {
        err.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", L"size");
        return false;
    }
    // The stream buffer iterators take the bytes as they are; formatted extraction would skip
    // white space.
    inhalt.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

// Entry for a template held as a JSON document: it is parsed, its kind compared, and the result
// passed to the overload that runs the dialog. Errors are shown here and then cleared, so a caller
// that gets false finds fehler empty and need not report anything.
bool ALU_Vorlage3DBearbeiten(IWorkSpace& ws, const T_ID& gruppe, int vorlagenArt, const X_Blob& dokument, T_Error& fehler,
                             T_ALU_Vorlage3D& neu, bool profilGlieder) {
    fehler.Clear();
    T_ALU_Vorlage3D vorlage;
    if (!T_ALU_Vorlage3D::FromJson(std::string(dokument.begin(), dokument.end()), vorlage, fehler)) {
        ShowErrors(fehler);
        fehler.Clear();
        return false;
    }
    // A vorlagenArt of 0 or less accepts a template of whichever kind.
    if (vorlagenArt > 0 && vorlage.art != vorlagenArt) {
        fehler.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", L"kind");
        ShowErrors(fehler);
        fehler.Clear();
        return false;
    }
    T_ALU_Vorlage3DForm form;
    form.art = vorlagenArt;
    form.profilGlieder = profilGlieder;
    return ALU_Vorlage3DBearbeiten(ws, gruppe, form, vorlage, neu);
}

// Runs the dialog on a copy of anfang. The return value is true only if the dialog was confirmed;
// neu may have been written to even when it is false, so it must not be used then.
bool ALU_Vorlage3DBearbeiten(IWorkSpace& ws, const T_ID& gruppe, const T_ALU_Vorlage3DForm& form, const T_ALU_Vorlage3D& anfang,
                             T_ALU_Vorlage3D& neu) {
    T_ALU_Vorlage3D vorlage = anfang;
    // Fixed for the whole dialog, because the row headers and the grid's columns are built from it
    // once.
    const bool kopplung = vorlage.art == T_ALU_Vorlage3D::kKopplungsArt;
    if (kopplung && !vorlage.kopplung) vorlage.kopplung.emplace();
    // The rebate codes the group offers; row 0 is "none".
    T_Error err;
    // The index in this list is also the index in both combo boxes: zeigen adds the entries in
    // this order and nehmen reads the selection back as an index. Entry 0 must therefore stay the
    // empty one.
    std::vector<std::pair<T_ID, T_LStringW>> falz{{T_ID(), T_LStringW()}};
    if (form.falzkz)
        for (const auto& bo : T_VelmarBO_FalzkzAllg::Select(ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err))
            falz.emplace_back(bo->GetKid(), bo->GetRecord().GetKurzbezeichnung());

    T_DialogWindow window(L"ALU_3DVORLAGE_BEARBEITEN", L"ALU_3DVORLAGE");
    if (!TGetResource().LoadPanel(L"ALU_3DVORLAGE_BEARBEITEN", window)) return false;
    auto* name = window.Find<T_Edit>(ID_NAME);
    auto* inn = window.Find<T_ComboBox>(ID_FALZ_INN);
    auto* aus = window.Find<T_ComboBox>(ID_FALZ_AUS);
    auto* grid = window.Find<T_GridWidget>(ID_GLIEDER);
    auto* breite = window.Find<T_Edit>(ID_BREITE);
    auto* ausDatei = window.Find<T_PushButton>(ID_AUS_DATEI);
    auto* inDatei = window.Find<T_PushButton>(ID_IN_DATEI);
    // The functions below use these pointers untested, so one missing widget ends the dialog
    // before it is shown. The labels are not required; the loops that follow skip those they do
    // not find.
    if (!name || !inn || !aus || !grid || !breite || !ausDatei || !inDatei) return false;
    for (int id : {ID_FALZ_INN_TEXT, ID_FALZ_INN, ID_FALZ_AUS_TEXT, ID_FALZ_AUS})
        if (T_Widget* w = window.FindById(id)) w->SetVisible(form.falzkz);
    for (int id : {ID_BREITE_TEXT, ID_BREITE})
        if (T_Widget* w = window.FindById(id)) w->SetVisible(kopplung);
    // The file buttons depend on the check: the handler for loading calls form.pruefe without
    // testing that it is set.
    ausDatei->SetVisible(static_cast<bool>(form.pruefe));
    inDatei->SetVisible(static_cast<bool>(form.pruefe));
    const auto breiten = T_TSTValidatorFactory::GetMass_DoubleValidator(0.0, 100000.0);
    breite->SetValidator(breiten);
    // The edit field takes the validator as it comes; Read and GetFormat need the number type.
    const auto breitenFormat = std::dynamic_pointer_cast<T_NumberValidator>(breiten);

    // The grid has a row for the largest number of members, however many the template holds, so
    // that members can be added in the empty rows.
    const int n = T_ALU_Vorlage3D::kMaxGlieder;
    std::vector<T_LStringW> koepfe;
    if (kopplung) {
        // Two headers for the frames come first, then the slots, in the order in which zeigen and
        // nehmen walk the rows: data rows 0 and 1 are frames, slot 1 is data row 2.
        koepfe = {TGetResource().GetText(L"TST_Rahmenlinksoben"), TGetResource().GetText(L"TST_Rahmenrechtsunten")};
        for (int i = 1; i <= T_ALU_Vorlage3D::Kopplung::kSlots; ++i) koepfe.push_back(T_LStringW::Number(i));
    } else
        for (int i = 1; i <= n; ++i) koepfe.push_back(T_LStringW::Number(i));
    // Just one of the two is filled, chosen by kopplung, and the lambdas must test the same flag
    // before using it. They are optional because the constructor already resizes the grid and
    // writes its headers.
    std::optional<T_Raster<Glied>> glieder;
    std::optional<T_Raster<Zeile>> zeilen;
    if (kopplung) zeilen.emplace(*grid, KoppSpalten(), koepfe);
    else glieder.emplace(*grid, GliedSpalten(), koepfe);
    // The frames have no flags: their columns from the third on stay empty.
    constexpr size_t kRahmenSpalten = 2;

    // Puts a template into the fields.
    auto zeigen = [&](const T_ALU_Vorlage3D& v) {
        name->SetText(v.name);
        for (auto [box, kurz] : {std::pair{inn, v.falzkzInn}, std::pair{aus, v.falzkzAus}}) {
            box->Clear();
            int gewaehlt = 0;
            for (size_t i = 0; i < falz.size(); ++i) {
                box->AddEntry(falz[i].second, static_cast<int64_t>(i));
                // The short name is compared without regard to case or outer blanks: with the
                // codes A and B in the list, " b " selects row 2. A code the group does not offer
                // leaves row 0, so reading the fields afterwards gives an empty code.
                if (i > 0 && falz[i].second.Trimmed().EqualsNoCase(kurz.Trimmed())) gewaehlt = static_cast<int>(i);
            }
            box->SetCurrent(gewaehlt);
        }
        if (kopplung) {
            const T_ALU_Vorlage3D::Kopplung k = v.kopplung.value_or(T_ALU_Vorlage3D::Kopplung{});
            breite->SetText(breitenFormat->GetFormat().Format(k.breite));
            for (size_t r = 0; r < k.rahmen.size(); ++r) zeilen->Zeigen(r, k.rahmen[r], kRahmenSpalten);
            // The slots follow the frames, so their row is shifted by the number of frames. No
            // column is left out here.
            for (size_t s = 0; s < k.plaetze.size(); ++s) zeilen->Zeigen(k.rahmen.size() + s, k.plaetze[s]);
            return;
        }
        // Rows past the last member are filled with an empty Glied, which clears the leftovers
        // when a shorter template is loaded from a file.
        for (int r = 0; r < n; ++r) glieder->Zeigen(static_cast<size_t>(r), r < static_cast<int>(v.glieder.size()) ? v.glieder[static_cast<size_t>(r)] : Glied());
    };
    // Reads the fields over the template shown; false (the user told) for what they do not take.
    auto nehmen = [&](T_ALU_Vorlage3D& aus_) {
        // Starting from the shown template carries over what has no field in the dialog, such as
        // its kind and picture.
        aus_ = vorlage;
        aus_.name = name->GetText().Trimmed();
        if (aus_.name.empty()) {
            Hinweis(L"ALU_VORLAGE_NAME_FEHLT");
            return false;
        }
        // Without the rebate fields the lists hold only the empty row; reading them would wipe the
        // template's codes, so those are left as copied.
        if (form.falzkz) {
            // A negative index, meaning no selection, is treated as row 0, "none".
            aus_.falzkzInn = falz[static_cast<size_t>(std::max(0, inn->GetCurrent()))].second;
            aus_.falzkzAus = falz[static_cast<size_t>(std::max(0, aus->GetCurrent()))].second;
        }
        if (kopplung) {
            // The coupling is built anew rather than copied from the shown one, so the frames'
            // flags, which have no cell, end up at their defaults.
            T_ALU_Vorlage3D::Kopplung k;
            double b = 0;
            const T_LStringW text = breite->GetText().Trimmed();
            // An empty width is no error and gives 0.
            if (!text.empty() && !breitenFormat->Read(text, b)) {
                Hinweis(L"TST_EINGABE_UNGUELTIG", text);
                return false;
            }
            k.breite = b;
            for (size_t r = 0; r < k.rahmen.size(); ++r)
                if (!zeilen->Lesen(r, k.rahmen[r], kRahmenSpalten)) return false;
            for (size_t s = 0; s < k.plaetze.size(); ++s)
                if (!zeilen->Lesen(k.rahmen.size() + s, k.plaetze[s])) return false;
            // A named profile must be one of the group.
            for (size_t r = 0; r < k.rahmen.size() + k.plaetze.size(); ++r) {
                // One counter runs over both arrays so that frames and slots get the same test:
                // with two frames, r = 1 is the second frame and r = 2 is plaetze[0].
                const Zeile& z = r < k.rahmen.size() ? k.rahmen[r] : k.plaetze[r - k.rahmen.size()];
                if (form.profilGlieder && !z.profil.empty() && !IstProfilDerGruppe(ws, gruppe, z.profil)) {
                    Hinweis(L"ALU_VORLAGE_PROFIL_FEHLT", z.profil);
                    return false;
                }
            }
            aus_.kopplung = k;
            return true;
        }
        // The list is rebuilt without gaps: if only the first and third rows are filled, they
        // become members 0 and 1. vorlage itself is not changed by this, so row r still belongs to
        // vorlage.glieder[r] when the fields are read again.
        aus_.glieder.clear();
        for (int r = 0; r < n; ++r) {
            // What the grid does not show (the member's place) stays as it was.
            Glied g = r < static_cast<int>(vorlage.glieder.size()) ? vorlage.glieder[static_cast<size_t>(r)] : Glied();
            if (!glieder->Lesen(static_cast<size_t>(r), g)) return false;
            // A row without a profile is no member; a named profile must be in the group.
            // Members of other templates are named by their identification alone.
            if (!form.profilGlieder) {
                if (!g.profil.empty() || !g.kennung.empty()) aus_.glieder.push_back(g);
                continue;
            }
            // Here the profile decides: a row with only an identification is dropped without a
            // message.
            if (g.profil.empty()) continue;
            if (!IstProfilDerGruppe(ws, gruppe, g.profil)) {
                Hinweis(L"ALU_VORLAGE_PROFIL_FEHLT", g.profil);
                return false;
            }
            aus_.glieder.push_back(g);
        }
        return true;
    };
    // The kind's own check of a whole document.
    auto pruefen = [&](const T_ALU_Vorlage3D& v) {
        if (!form.pruefe) return true;
        // The check gets the serialised form, the same text that is written to a file, and not the
        // object.
        const std::string text = v.ToJson();
        T_Error e;
        return form.pruefe(X_Blob(text.begin(), text.end()), e) || Abgelehnt(e);
    };
    zeigen(vorlage);

    // A template from a file replaces what the editor shows; a file that is not a template of
    // the kind is refused with its cause and changes nothing.
    ausDatei->AddListener(EVT_NOTIFY, EVC_BUTTON, [&](T_Event& e) {
        // This handler and the next capture locals by reference. That holds because RunDialog
        // below does not return to the caller before the dialog is over.
        e.SetProcessed();
        T_FileDialogData data;
        data.title = TGetResource().GetText(L"ALU_3DVORLAGE_AUS_DATEI");
        data.filter = L"JSON (*.json)";
        if (!T_ModalDriver::Active().RunFileDialog(data) || data.chosen.empty()) return;
        T_Error f;
        X_Blob inhalt;
        T_ALU_Vorlage3D gelesen;
        // The steps run in this order and stop at the first failure, so f holds the cause from
        // that step. Everything goes into locals until the template is accepted.
        if (!DateiLesen(data.chosen, inhalt, f) || !form.pruefe(inhalt, f) ||
            !T_ALU_Vorlage3D::FromJson(std::string(inhalt.begin(), inhalt.end()), gelesen, f)) {
            Abgelehnt(f);
            return;
        }
        if (form.art > 0 && gelesen.art != form.art) {
            f.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", L"kind");
            Abgelehnt(f);
            return;
        }
        // From here on the file's template is also the base that nehmen copies from, so its fields
        // without a widget replace the earlier ones too.
        vorlage = std::move(gelesen);
        if (kopplung && !vorlage.kopplung) vorlage.kopplung.emplace();
        zeigen(vorlage);
    });
    // Writes what the editor shows as a template file.
    inDatei->AddListener(EVT_NOTIFY, EVC_BUTTON, [&](T_Event& e) {
        e.SetProcessed();
        T_ALU_Vorlage3D v;
        // v is a local, so writing a file touches neither the working copy nor the caller's neu.
        // The fields are checked before the file dialog opens.
        if (!nehmen(v) || !pruefen(v)) return;
        T_FileDialogData data;
        data.save = true;
        data.title = TGetResource().GetText(L"ALU_3DVORLAGE_IN_DATEI");
        data.filter = L"JSON (*.json)";
        if (!T_ModalDriver::Active().RunFileDialog(data) || data.chosen.empty()) return;
        std::filesystem::path ziel(data.chosen.ToUtf8());
        // Only a name without an extension gets one: "tor" becomes "tor.json", "tor.txt" stays.
        if (ziel.extension().empty()) ziel += ".json";
        std::string warum;
        if (!ALU_ReplaceFile(ziel, v.ToJson(), warum, 0644))
            T_MessageBox(L"TST_DATEI_NICHT_SCHREIBBAR", L"ALU_3DVORLAGE", T_MessageBox::Error, T_MessageBox::Ok)
                .With(T_LStringW::FromUtf8(ziel.string()))
                .RunModal();
    });

    // The hook reads the fields straight into the caller's neu, and nehmen has to come first
    // because pruefen tests what it has just filled in.
    window.SetHooks([&] { return nehmen(neu) && pruefen(neu); }, [] {});
    window.SetVisible(true);
    const bool bestaetigt = T_ModalDriver::Active().RunDialog(window);
    window.SetVisible(false);
    return bestaetigt;
}

// Returns true only with both gewaehlt and dokument filled. A cancelled dialog gives false without
// adding an error of its own, so the caller has to tell that apart by looking at err.
bool T_ALU_Vorlagen3D::Waehlen(IWorkSpace& ws, int art, int farbkz, Eintrag& gewaehlt, X_Blob& dokument, T_Error& err, const T_Neu& neu) {
    auto vorlagen = Liste(ws, art, farbkz, err);
    T_DialogWindow window(L"ALU_3DVORLAGE_WAEHLEN", L"ALU_3DVORLAGE_WAEHLEN");
    if (!TGetResource().LoadPanel(L"ALU_3DVORLAGE_WAEHLEN", window)) return false;
    auto* liste = window.Find<T_ListView>(ID_LISTE);
    auto* knopf = window.Find<T_PushButton>(ID_NEU);
    // The list is indispensable, while the button may be absent from the panel and is tested
    // before use.
    if (!liste) return false;
    liste->SetColumns({{TGetResource().GetText(L"ALU_BEZEICHNUNG"), 240}});
    auto fuellen = [&](int waehle) {
        T_ListItemList rows;
        // Each row carries its template's id and its index in vorlagen; the index is what leads
        // back from the selected row at the end.
        for (size_t i = 0; i < vorlagen.size(); ++i) rows.push_back(T_ListItem({vorlagen[i].vorlage.name}, {vorlagen[i].id, static_cast<int64_t>(i)}));
        liste->SetRows(std::move(rows));
        if (!vorlagen.empty()) liste->SetSelection({waehle});
    };
    fuellen(0);
    if (knopf) {
        // The button is of use only if the caller supplied a function that makes a template.
        knopf->SetVisible(static_cast<bool>(neu));
        // A template made here is stored at once and becomes the chosen row.
        knopf->AddListener(EVT_NOTIFY, EVC_BUTTON, [&](T_Event& e) {
            e.SetProcessed();
            T_ALU_Vorlage3D v;
            if (!neu || !neu(v)) return;
            T_Error f;
            T_ID id;
            // Write access is tested before storing; if either fails, the list stays as it was and
            // the dialog goes on.
            if (!ALU_CheckWriteAccess(f) || !Speichern(ws, id, v, f)) {
                Abgelehnt(f);
                return;
            }
            // Appending leaves the indices in the existing rows valid. With three templates in the
            // list the new one gets index 3, which is the row then selected.
            vorlagen.push_back({id, v});
            fuellen(static_cast<int>(vorlagen.size()) - 1);
        });
    }
    window.SetHooks([liste] { return liste->GetSelection().size() == 1; }, [] {});
    window.SetVisible(true);
    const bool bestaetigt = T_ModalDriver::Active().RunDialog(window);
    window.SetVisible(false);
    if (!bestaetigt) return false;
    const int row = liste->GetFirstSelected();
    if (row < 0 || row >= static_cast<int>(vorlagen.size())) return false;
    // The index comes from the row's data and not from its position, so the match does not depend
    // on the order shown.
    gewaehlt = vorlagen[static_cast<size_t>(liste->GetRow(row).data.value)];
    // The document is read from the store by id at this point; the record may have gone since the
    // list was filled.
    auto bo = T_VelmarBO_Vorlage3D::Load(ws, gewaehlt.id, err);
    if (!bo) {
        // A load that failed without a reason gets one here, so err is never empty in this case.
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    dokument = bo->GetRecord().GetDokument();
    return true;
}

bool ALU_Edit3DVorlageDialog(T_Pac_Model_ALU_ProfAllg& model, int vorlagenArt, const X_Blob& dokument, ProfilImport3D* import) {
    IWorkSpace* ws = model.GetWorkSpace();
    if (!import || !ws) return false;
    // The profile's own group has priority; the active group stands in while the profile has none.
    const T_ID gruppe = model.GetProfilgrID_Allg().IsValid() ? model.GetProfilgrID_Allg() : model.GetAktiveProfilgruppe();
    T_ALU_Vorlage3D neu;
    // import is written only after this line, so a cancelled dialog leaves it untouched. The last
    // argument demands that members name profiles of the group.
    if (!ALU_Vorlage3DBearbeiten(*ws, gruppe, vorlagenArt, dokument, model.GetErrors(), neu, true)) return false;
    import->vorlagenArt = neu.art;
    import->vorlage = neu.Dokument(dokument);
    import->bild = neu.bild;
    import->falzkzInnKurz = neu.falzkzInn;
    import->falzkzAusKurz = neu.falzkzAus;
    // A rebate code the template leaves empty keeps the one the caller gave (the profile's).
    if (!neu.falzkzInn.Trimmed().empty()) import->falzkzInn = model.GetIDFalzkennzeichen(neu.falzkzInn);
    // The model turns the short name into the id the import needs; the short name itself was
    // passed on above even if empty.
    if (!neu.falzkzAus.Trimmed().empty()) import->falzkzAus = model.GetIDFalzkennzeichen(neu.falzkzAus);
    import->glieder = {};
    // Both sizes limit the copy: surplus members are dropped, and places without a member stay
    // empty through the reset above.
    for (size_t i = 0; i < neu.glieder.size() && i < import->glieder.size(); ++i) {
        const Glied& g = neu.glieder[i];
        import->glieder[i] = {g.kennung, g.profil, g.breite, g.einfuegepunkt, g.einstand, g.gedreht};
    }
    // Nothing is stored here; the result lives in import and is the caller's to use.
    return true;
}

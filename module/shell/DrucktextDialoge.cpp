/*
 * Runs the dialogs that export and import texts as a tab-separated file, and the preview of such a
 * file. Each view fills its widgets in InitEnumData; UpdateModelData later carries ticks, column
 * choices and the file name into the request and the file name kept by the main model. The
 * controllers open the file choosers and check the input in ValidateData, which reads the request
 * from the model and the name from the view, so UpdateModelData has to come first. The preview has
 * no input of its own and reads the file name from the model. Window sizes and the import grid's
 * layout are kept in the user settings.
 */
#include "module/shell/DrucktextDialoge.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/kit/Module.h"
#include "platform/widgets/UIFactory.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/Resource.h"

namespace {
// Settings section of the export and import dialogs; the preview keeps its size in a section of
// its own. With another text here, sizes and grid layouts already saved would no longer be found.
const wchar_t* const kSektion = L"VELMAR";

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// A string a tree node carries (the language tree's code, "#B#" for the description).
struct T_TextNodeData : T_ItemDataBase {
    explicit T_TextNodeData(T_LStringW t) : data(T_ID(), 0, std::move(t)) {}
    T_ListItemData data;
};
// Returns the string held by the node's own data, so the reference is good only as long as the
// node. A node without data, or with data of another type, yields the shared empty string; callers
// therefore need just one test for empty.
const T_LStringW& NodeText(const T_TreeItem& item) {
    static const T_LStringW none;
    auto* d = dynamic_cast<const T_TextNodeData*>(item.GetData());
    return d ? d->data.GetStringData() : none;
}

void Melde(const wchar_t* key) { T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal(); }

// The module's commands of these dialogs: found where they exist, registered otherwise.
void Befehl(T_View_Basis& v, int id, int update) {
    T_Command* c = nullptr;
    if (!TGetActiveCommandManager().Find(id, c)) v.RegisterCommand(id, update);
}

T_LStringW Filter() { return Text(L"TAF_TXT_EXPDEV_TEXTFORMAT") + L" (*.txt)"; }

// Width comes first, then height, and LoadGeometry reads them in the same order. Without a window
// nothing is written, and a size saved earlier stays.
void SaveGeometry(const wchar_t* section, const wchar_t* key, const T_DialogWindow* w) {
    if (!w) return;
    T_Archive a;
    a.WriteInt32(w->geometryWidth);
    a.WriteInt32(w->geometryHeight);
    TGetSettings().GetUserSettings().WriteArchive(section, key, a);
}
// True when the geometry was there and applied.
bool LoadGeometry(const wchar_t* section, const wchar_t* key, T_DialogWindow* w) {
    T_Archive a;
    int32_t width = 0, height = 0;
    // Both numbers must be readable before either is used, so a broken entry cannot change just
    // the width.
    if (!w || !TGetSettings().GetUserSettings().ReadArchive(section, key, a) || !a.ReadInt32(width) || !a.ReadInt32(height))
        return false;
    // Each side is taken only from 1 to 19999, and independently of the other. A saved 0 by 600
    // leaves the width as it is, sets the height to 600 and still counts as loaded.
    if (width > 0 && width < 20000) w->geometryWidth = width;
    if (height > 0 && height < 20000) w->geometryHeight = height;
    return true;
}
}  // namespace

T_ListItemList ALU_Drucktext::Spaltenwahl(int spalten) {
    // The entry for no column comes first, so the place of an entry and the column number it
    // carries agree: for 3 columns the list is none, 1, 2, 3. A count of 0 or less gives just the
    // first entry, and a column value of 0 means unmapped throughout the import.
    T_ListItemList out{T_ListItem({Text(L"TI_MAPPINGTYPENONE")})};
    for (int i = 1; i <= spalten; ++i) out.push_back(T_ListItem({Text(L"SPALTE") + L" " + T_LStringW::Number(i)}, T_ListItemData(T_ID(), i)));
    return out;
}

// ---------------------------------------------------------------- export

T_ALU_DrucktextView::T_ALU_DrucktextView(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, int dateiFeld)
    : T_View_Basis(pac, model, base), m_main(model), m_dateiFeld(dateiFeld) {
    // The destructor takes the view off the model again; otherwise the model would go on notifying
    // a view that no longer exists. The model has to outlive the view for this.
    if (m_main) m_main->AddObserver(this);
}

T_ALU_DrucktextView::~T_ALU_DrucktextView() {
    if (m_main) m_main->RemoveObserver(this);
}

// Blanks at both ends are cut off, so a name made up of blanks counts as empty in the checks of
// both dialogs. A missing field gives an empty name too.
T_LStringW T_ALU_DrucktextView::GetDateiname() const { return Datei() ? Datei()->GetText().Trimmed() : T_LStringW(); }
void T_ALU_DrucktextView::SetDateiname(const T_LStringW& datei) {
    if (Datei()) Datei()->SetText(datei);
}

bool T_Pac_View_ALU_Expcsv::Create() {
    if (!m_base || !TGetTUIFactory().CreatePACPanel(m_base, GetModuleProcessName(), L"STDDRU_EXPORTTREE", ClassName(), L"STD"))
        return false;
    return Kategorien() && Sprachen() && Datei();
}

void T_Pac_View_ALU_Expcsv::CreatePacCommands() {
    Befehl(*this, ALU_Drucktext::CMD_DATEI, 2);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_WAEHLEN), ALU_Drucktext::CMD_DATEI);
}

void T_Pac_View_ALU_Expcsv::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = id == ALU_Drucktext::CMD_DATEI;
}

void T_Pac_View_ALU_Expcsv::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_main) Redraw(false);
}


void T_Pac_View_ALU_Expcsv::InitEnumData() {
    BaueKategorien();
    BaueSprachen();
}

// Rebuilds the whole tree from the model's lists: manufacturer, profile group, series, each with
// its fixed folders. Every node carries a kind number and the names of the manufacturer, group and
// series it stands under, left empty above that level, so a ticked node can be exported without
// looking at its parents.
void T_Pac_View_ALU_Expcsv::BaueKategorien() {
    T_TreeView* tree = Kategorien();
    if (!tree || !m_main) return;
    tree->Clear();
    // Returns the node just added, which its parent owns, so calls can be nested to hang one
    // folder below another.
    auto knoten = [](T_TreeItem* parent, const T_LStringW& text, int kennung, const T_LStringW& h, const T_LStringW& g,
                     const T_LStringW& s) {
        auto item = std::make_unique<T_CheckableTreeItem>(text, T_TreeItem::CHECKED, false);
        item->SetData(std::make_unique<ALU_ExpListItemData>(kennung, h, g, s));
        return parent->AddChild(std::move(item));
    };
    auto root = std::make_unique<T_CheckableTreeItem>(Text(L"TST_Hersteller"), T_TreeItem::CHECKED, false);
    root->SetData(std::make_unique<ALU_ExpListItemData>(6, T_LStringW(), T_LStringW(), T_LStringW()));
    T_TreeItem* wurzel = tree->AddRoot(std::move(root));
    const T_LStringW leer;
    // Copied: each list is the model's until it is asked again.
    std::vector<T_LStringW> hersteller;
    const T_VelmarBO_HerstellerListe& hl = m_main->GibListeHersteller();
    for (int i = 0; i < hl.GetAnzahl(); ++i) hersteller.push_back(hl.GetElement(i)->GetDataObject(false).GetKurzbezeichnung());
    for (const T_LStringW& h : hersteller) {
        T_TreeItem* hk = knoten(wurzel, h, 7, h, leer, leer);
        knoten(knoten(hk, Text(L"TST_Ausfuehrungsdaten"), 8, h, leer, leer), Text(L"TST_Ausfuehrungspalette"), 13, h, leer, leer);
        T_TreeItem* gruppen = knoten(hk, Text(L"TST_Profilgruppen"), 9, h, leer, leer);
        // The short name goes into the node data, while the series are asked for by id, so both
        // are kept before the model's list is asked again.
        struct Gruppe { T_LStringW kurz; T_ID id; };
        std::vector<Gruppe> gl;
        const T_VelmarBO_ProfilgruppenListe& pl = m_main->GibListeProfilgruppen(h);
        for (int i = 0; i < pl.GetAnzahl(); ++i)
            gl.push_back({pl.GetElement(i)->GetDataObject(false).GetKurzbezeichnung(), pl.GetElement(i)->GetDataObject(false).GetID()});
        for (const Gruppe& gr : gl) {
            const T_LStringW& g = gr.kurz;
            // The folder of all groups and the node of a single group share the kind 9. They
            // differ in the group name: it is empty for the folder and filled here.
            T_TreeItem* gk = knoten(gruppen, g, 9, h, g, leer);
            knoten(gk, Text(L"TST_PROFILGRUPPE"), 10, h, g, leer);
            T_TreeItem* allg = knoten(gk, Text(L"TST_Allgemeine_Profildaten"), 11, h, g, leer);
            T_TreeItem* vgl = knoten(allg, Text(L"TST_Verglasungen"), 38, h, g, leer);
            knoten(vgl, Text(L"TST_Verglasungsvarianten"), 39, h, g, leer);
            knoten(vgl, Text(L"TST_Verglasungstabellen"), 40, h, g, leer);
            T_TreeItem* profile = knoten(gk, Text(L"TST_Profile"), 42, h, g, leer);
            const std::pair<const wchar_t*, int> arten[] = {{L"TST_Hauptprofile", 43},      {L"ALU_PROFILBAUGRUPPEN", 46},
                                                            {L"TST_Glasleisten", 44},       {L"TST_Dichtungen", 45},
                                                            {L"TST_Zusatzprofile", 47},     {L"ALU_VERBUNDKOMPONENTEN", 48},
                                                            {L"ALU_VERBINDER", 49},         {L"GRD_ROLLLADENPROFILE", 50}};
            for (const auto& [key, kennung] : arten) knoten(profile, Text(key), kennung, h, g, leer);
            T_TreeItem* systeme = knoten(gk, Text(L"TST_Allgemeine_Systeme"), 55, h, g, leer);
            knoten(systeme, Text(L"TST_Dichtungssysteme"), 56, h, g, leer);
            knoten(systeme, Text(L"TST_Kopplungssysteme"), 57, h, g, leer);
            knoten(systeme, Text(L"TST_Sprossenvarianten"), 58, h, g, leer);
            T_TreeItem* serien = knoten(gk, Text(L"TST_Serien"), 60, h, g, leer);
            // A group without a valid id keeps its other nodes and an empty series folder, since
            // its series cannot be asked for.
            if (!gr.id.IsValid()) continue;
            std::vector<T_LStringW> sl;
            const T_VelmarBO_SerienAllgListe& sa = m_main->GibListeSerien(gr.id);
            for (int i = 0; i < sa.GetAnzahl(); ++i) sl.push_back(sa.GetElement(i)->GetDataObject(false).GetKurzbezeichnung());
            for (const T_LStringW& s : sl) {
                T_TreeItem* rahmen = knoten(knoten(serien, s, 61, h, g, s), Text(L"TST_Rahmensysteme"), 81, h, g, s);
                knoten(rahmen, Text(L"TST_Blendrahmen"), 82, h, g, s);
                knoten(rahmen, Text(L"TST_Fluegelrahmen"), 83, h, g, s);
                // Groups whose material is U get no node of kind 84, so their series show three
                // frame systems instead of four.
                if (m_main->GetMaterialArt_AusProfilgruppe(g, h) != L"U") knoten(rahmen, Text(L"TST_Fluegelrahmen_Verbund"), 84, h, g, s);
                knoten(rahmen, Text(L"TST_Fluegelrahmen_FIB"), 85, h, g, s);
            }
        }
    }
    tree->ItemsChanged();
}

// The string on a node decides what a tick means: a language node carries its code, the
// description node carries kBezeichnung, and the two headings carry an empty string, which
// UpdateModelData skips.
void T_Pac_View_ALU_Expcsv::BaueSprachen() {
    T_TreeView* tree = Sprachen();
    if (!tree) return;
    tree->Clear();
    auto knoten = [](const T_LStringW& text, const T_LStringW& data) {
        auto item = std::make_unique<T_CheckableTreeItem>(text, T_TreeItem::CHECKED, false);
        item->SetData(std::make_unique<T_TextNodeData>(data));
        return item;
    };
    T_TreeItem* root = tree->AddRoot(knoten(Text(L"STDRU_TEXTE_EXPORTIEREN"), {}));
    root->AddChild(knoten(Text(L"TST_BEZEICHNUNG"), kBezeichnung));
    T_TreeItem* lang = root->AddChild(knoten(Text(L"GRD_TM_LANGBEZEICHNUNG"), {}));
    const T_String_Array codes = EnumAvailableLanguageCodes(), names = EnumAvailableLanguageNames();
    // Codes and names belong together by index, so the loop ends with the shorter of the two
    // lists.
    for (size_t i = 0; i < codes.size() && i < names.size(); ++i) lang->AddChild(knoten(names[i], codes[i]));
    tree->ExpandBranch(root, true);
}

void T_Pac_View_ALU_Expcsv::UpdateModelData() {
    const T_LStringW datei = GetDateiname();
    // An empty name changes nothing: the last confirmed request stays.
    if (datei.empty() || !m_main) return;
    T_DrucktextAuftrag& a = m_main->DrucktextAuftrag();
    // The request lives in the model and outlasts this call. Without clearing it, a second
    // confirmation would add its choices to those of the first.
    a.exportInfos.clear();
    a.bezeichnung = false;
    a.sprachNamen.clear();
    a.sprachCodes.clear();
    // Below the root, depth first; a ticked node counts whatever its parent's tick.
    std::function<void(const T_TreeItem&, const std::function<void(const T_TreeItem&)>&)> walk =
        [&walk](const T_TreeItem& item, const std::function<void(const T_TreeItem&)>& take) {
            for (const auto& c : item.GetChildren()) {
                // A node is taken before its children, which keeps the order of the tree. The root
                // itself is never passed on, as only children are tested.
                if (c->IsChecked()) take(*c);
                walk(*c, take);
            }
        };
    if (T_TreeView* t = Kategorien(); t && !t->GetRoots().empty())
        walk(*t->GetRoots().front(), [&a](const T_TreeItem& i) {
            if (auto* d = dynamic_cast<const ALU_ExpListItemData*>(i.GetData()))
                a.exportInfos.push_back({d->GetKennung(), d->GetHersteller(), d->GetProfilgruppe(), d->GetSerie()});
        });
    if (T_TreeView* t = Sprachen(); t && !t->GetRoots().empty())
        walk(*t->GetRoots().front(), [&a](const T_TreeItem& i) {
            const T_LStringW& code = NodeText(i);
            if (code.empty()) return;
            // The description is no language: it sets a flag and stays out of the language lists.
            // With nothing but the description ticked, sprachCodes is empty and ValidateData turns
            // the export down.
            if (code == kBezeichnung) {
                a.bezeichnung = true;
                return;
            }
            // Code and name are added together, so equal indexes in both lists mean the same
            // language.
            a.sprachCodes.push_back(code);
            a.sprachNamen.push_back(i.GetText());
        });
    m_main->SetCSV_Datei(datei);
}

void T_Pac_View_ALU_Expcsv::SaveUserData() { SaveGeometry(kSektion, L"EXPORTCSV", GetPac() ? GetPac()->GetDialogWindow() : nullptr); }
void T_Pac_View_ALU_Expcsv::LoadUserData() { LoadGeometry(kSektion, L"EXPORTCSV", GetPac() ? GetPac()->GetDialogWindow() : nullptr); }

void T_Pac_Ctrl_ALU_Expcsv::DispatchCommand(int id, bool& handled, bool) {
    handled = id == ALU_Drucktext::CMD_DATEI;
    if (handled) WaehleDatei();
}

void T_Pac_Ctrl_ALU_Expcsv::WaehleDatei() {
    if (IsInValid()) return;
    T_LStringW chosen;
    // Cancelling the chooser leaves the name in the field untouched. The model learns of a new
    // name only in UpdateModelData.
    if (T_FileDialog(T_LStringW(), Filter()).GetSaveFileName(chosen) && !chosen.empty()) m_dialog->SetDateiname(chosen);
}

bool T_Pac_Ctrl_ALU_Expcsv::ValidateData() {
    if (IsInValid()) return false;
    // The name is checked first for a reason: with an empty name UpdateModelData leaves the former
    // request in place, and the language check below would judge old ticks.
    if (m_dialog->GetDateiname().empty()) {
        Melde(L"STDRU_CHOOSE_FILENAME");
        return false;
    }
    if (m_modell->DrucktextAuftrag().sprachCodes.empty()) {
        Melde(L"STDRU_KEINE_SPRACHE");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- import

bool T_Pac_View_ALU_Impcsv::Create() {
    if (!m_base) return false;
    TGetTUIFactory().CreatePACPanel(m_base, GetModuleProcessName(), L"STDDRU_TEXTIMPORT", ClassName(), L"STD");
    return Raster() && Datei();
}

void T_Pac_View_ALU_Impcsv::CreatePacCommands() {
    Befehl(*this, ALU_Drucktext::CMD_DATEI, 2);
    Befehl(*this, ALU_Drucktext::CMD_VORSCHAU, 2);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_WAEHLEN), ALU_Drucktext::CMD_DATEI);
    T_TSTCommandFactory::Bind(Get<T_PushButton>(ID_VORSCHAU), ALU_Drucktext::CMD_VORSCHAU);
}

void T_Pac_View_ALU_Impcsv::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = id == ALU_Drucktext::CMD_DATEI || id == ALU_Drucktext::CMD_VORSCHAU;
}

void T_Pac_View_ALU_Impcsv::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_main) Redraw(false);
}


void T_Pac_View_ALU_Impcsv::InitEnumData() {
    T_GridWidget* g = Raster();
    const T_String_Array codes = EnumAvailableLanguageCodes(), names = EnumAvailableLanguageNames();
    // One row per language plus one each for the key and the description: 3 languages give 5 rows,
    // and with the header row a grid of 6. The later loops over the rows run up to this number, so
    // this method has to come before them.
    m_zeilen = static_cast<int>(names.size()) + 2;
    if (!g || m_zeilen <= 0) return;
    // Row and column 0 are the grid's headers: the target in column 1, its source in column 2.
    g->SetSize(m_zeilen + 1, 3);
    // The targets' column is as wide as its longest name in either language.
    g->SetColumnWidth(1, 220);
    g->SetColumnWidth(2, 100);
    const T_ListItemList keine = ALU_Drucktext::Spaltenwahl(0);
    for (int r = 1; r <= m_zeilen; ++r) {
        T_GridCellStyle ziel(T_GridWidget::STYLE_TEXT);
        // The key must be mapped: its row stands out.
        if (r == ZEILE_KENNUNG) ziel.SetBackgroundColor(0xFFF3C4);
        g->SetCellStyle(r, 1, ziel);
        T_GridCellStyle quelle(T_GridWidget::STYLE_DROPDOWN);
        quelle.SetListItems(keine);
        quelle.SetIntValue(0);
        // The language code travels in the source cell itself, and UpdateModelData reads it back
        // from there. A row without a matching code gets none.
        if (r >= ZEILE_SPRACHE && static_cast<size_t>(r - ZEILE_SPRACHE) < codes.size()) quelle.SetStringData(codes[static_cast<size_t>(r - ZEILE_SPRACHE)]);
        g->SetCellStyle(r, 2, quelle);
    }
    g->SetCellText(ZEILE_KENNUNG, 1, Text(L"TST_KENNUNG_ODER_KURZBEZ"));
    g->SetCellText(ZEILE_BEZEICHNUNG, 1, Text(L"TST_BEZEICHNUNG"));
    // The index stays within names only while ZEILE_SPRACHE fits the 2 added to m_zeilen. With 3
    // languages and a first language row of 3, rows 3 to 5 take the names 0 to 2.
    for (int r = ZEILE_SPRACHE; r <= m_zeilen; ++r) g->SetCellText(r, 1, names[static_cast<size_t>(r - ZEILE_SPRACHE)]);
    g->SetCellText(0, 1, Text(L"TI_MAPPINGTYPEFIELD"));
    g->SetCellText(0, 2, Text(L"SPALTE"));
}

void T_Pac_View_ALU_Impcsv::RegisterEvents() {
    // A typed name offers its file's columns as the chosen one does; the same name typed again
    // keeps the mapping made.
    Listen(ID_DATEI, EVT_NOTIFY, EV_TEXTCHANGED, [this](T_Event&) {
        if (GetDateiname() != m_angeboten) ErneuereSpaltenwahl(true);
    });
}

void T_Pac_View_ALU_Impcsv::ErneuereSpaltenwahl(bool getippt) {
    T_GridWidget* g = Raster();
    if (!g || !m_main) return;
    // A typed name that gives no file's columns (emptied, a folder, not there yet) keeps the
    // mapping made: the import then says what is wrong with the name.
    const int spalten = m_main->GetAnzahlSpalten_ImportDatei(GetDateiname());
    if (getippt && spalten <= 0) return;
    // Remembered only once the choices are really replaced. A half-typed name that gives no
    // columns leaves the old value, so the finished name still differs from it and is tried.
    m_angeboten = GetDateiname();
    const T_ListItemList wahl = ALU_Drucktext::Spaltenwahl(spalten);
    // The choice of every row goes back to 0, none, because column numbers picked for the former
    // file need not fit the new one.
    for (int r = 1; r <= m_zeilen; ++r) g->SetCellChoices(r, 2, wahl, 0);
}

void T_Pac_View_ALU_Impcsv::UpdateModelData() {
    T_GridWidget* g = Raster();
    if (!g || !m_main) return;
    T_DrucktextAuftrag& a = m_main->DrucktextAuftrag();
    a.sprachSpalten.clear();
    a.kennungSpalte = g->GetCellIntValue(ZEILE_KENNUNG, 2);
    a.bezeichnungSpalte = g->GetCellIntValue(ZEILE_BEZEICHNUNG, 2);
    for (int r = ZEILE_SPRACHE; r <= m_zeilen; ++r) {
        const T_GridCellStyle s(g->GetCellStyle(r, 2));
        // Unmapped languages are added as well, with column 0, so the list has an entry for each
        // language row; ValidateData looks for one above 0.
        a.sprachSpalten.push_back({s.GetStringData(), s.GetIntValue()});
    }
    m_main->SetCSV_Datei(GetDateiname());
}

void T_Pac_View_ALU_Impcsv::SaveUserData() {
    T_DialogWindow* w = GetPac() ? GetPac()->GetDialogWindow() : nullptr;
    SaveGeometry(kSektion, L"IMPORTCSV", w);
    if (T_GridWidget* g = Raster()) {
        T_Archive a;
        g->WriteLayout(a);
        // Written with its size and read back by ReadSized in LoadUserData; the two calls have to
        // stay a pair.
        TGetSettings().GetUserSettings().WriteSized(kSektion, L"GRIDIMPORT", a);
    }
}

void T_Pac_View_ALU_Impcsv::LoadUserData() {
    T_DialogWindow* w = GetPac() ? GetPac()->GetDialogWindow() : nullptr;
    // Without a saved window size the grid layout is not looked for either, and the grid keeps the
    // column widths from InitEnumData.
    if (!LoadGeometry(kSektion, L"IMPORTCSV", w)) return;
    T_Archive a;
    if (T_GridWidget* g = Raster(); g && TGetSettings().GetUserSettings().ReadSized(kSektion, L"GRIDIMPORT", a)) g->ReadLayout(a);
}

void T_Pac_Ctrl_ALU_Impcsv::DispatchCommand(int id, bool& handled, bool) {
    handled = id == ALU_Drucktext::CMD_DATEI || id == ALU_Drucktext::CMD_VORSCHAU;
    if (id == ALU_Drucktext::CMD_DATEI) WaehleDatei();
    else if (id == ALU_Drucktext::CMD_VORSCHAU) ZeigeVorschau();
}

void T_Pac_Ctrl_ALU_Impcsv::WaehleDatei() {
    if (IsInValid()) return;
    T_LStringW chosen;
    if (!T_FileDialog(T_LStringW(), Filter()).GetOpenFileName(chosen) || chosen.empty()) return;
    m_dialog->SetDateiname(chosen);
    // Called directly because the listener on the field skips a name equal to m_angeboten.
    // Choosing the same file again thus reads its columns anew.
    m_dialog->ErneuereSpaltenwahl();
}

void T_Pac_Ctrl_ALU_Impcsv::ZeigeVorschau() {
    if (IsInValid()) return;
    const T_LStringW datei = m_dialog->GetDateiname();
    if (datei.empty()) return;
    // The preview takes the file name from the model, so it has to be set before the dialog
    // starts.
    m_modell->SetCSV_Datei(datei);
    auto dlg = std::make_unique<T_Pac_TstImport_Vorschau>(new T_PacRunAsDlg(L"VORSCHAU", L"VORSCHAU"), m_pac);
    dlg->Start();
}

bool T_Pac_Ctrl_ALU_Impcsv::ValidateData() {
    if (IsInValid()) return false;
    const T_DrucktextAuftrag& a = m_modell->DrucktextAuftrag();
    // Without the key column no line of the file could be assigned to a text, so this mapping is
    // required, whereas the description may stay at 0.
    if (a.kennungSpalte <= 0) {
        Melde(L"STDRU_ZUORDNUNG_FEHLT");
        return false;
    }
    bool sprache = false;
    // One mapped language is enough, and the description does not count as one. Key 1, description
    // 2 and all languages at 0 end in the message below.
    for (const auto& s : a.sprachSpalten) sprache = sprache || s.spalte > 0;
    if (!sprache) {
        Melde(L"STDRU_KEINE_SPRACHE");
        return false;
    }
    // An emptied file field would start a run that can only fail.
    if (m_dialog->GetDateiname().empty()) {
        Melde(L"STDRU_IMPORTDATEI_FEHLT");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- preview

bool T_Pac_View_TstImport_Vorschau::Create() {
    if (!m_base || !TGetTUIFactory().CreatePACPanel(m_base, GetModuleProcessName(), L"STDDRU_VORSCHAU", ClassName(), L"STD"))
        return false;
    return Liste() != nullptr;
}

void T_Pac_View_TstImport_Vorschau::InitEnumData() {
    T_ListView* list = Liste();
    if (!list || !m_main) return;
    list->Clear();
    T_String_Array zeilen;
    m_main->GetVorschauzeilen_ImportDatei(m_main->GetCSV_Datei(), zeilen);
    // An empty result leaves the cleared list as it is; the first line, needed below for the
    // columns, would not exist.
    if (zeilen.empty()) return;
    T_String_Array felder;
    T_Pac_Model_ALU_Pexum::SplitString(zeilen.front(), felder, L'\t');
    // The first line alone sets the number of columns. With three fields the headings run from 1
    // to 3, the same numbers Spaltenwahl offers, so a column seen in the preview can be picked by
    // its number in the import grid.
    const size_t m = felder.size();
    std::vector<T_ListView::Column> cols;
    for (size_t j = 0; j < m; ++j) cols.push_back({Text(L"SPALTE") + L" " + T_LStringW::Number(static_cast<long long>(j) + 1), 100});
    list->SetColumns(std::move(cols));
    T_ListItemList rows;
    for (size_t r = 0; r < zeilen.size(); ++r) {
        T_Pac_Model_ALU_Pexum::SplitString(zeilen[r], felder, L'\t');
        // Cut to the first line's columns; a shorter line leaves the rest empty.
        felder.resize(m);
        T_ListItem row(std::vector<T_LStringW>(felder.begin(), felder.end()));
        row.SetIndex(static_cast<int>(r));
        rows.push_back(std::move(row));
    }
    list->SetRows(std::move(rows));
}

void T_Pac_View_TstImport_Vorschau::SaveUserData() {
    SaveGeometry(L"STDDRUTXT", L"VORSCHAU", GetPac() ? GetPac()->GetDialogWindow() : nullptr);
}
void T_Pac_View_TstImport_Vorschau::LoadUserData() {
    LoadGeometry(L"STDDRUTXT", L"VORSCHAU", GetPac() ? GetPac()->GetDialogWindow() : nullptr);
}

/*
 * Shows the coaters and manufacturers of the database as a tree and steers the pages beside it.
 * Each tree node carries a kind number and a chain of names; fixed child folders come from tables,
 * record nodes from rows of the main model, and both are made late through one shared filler.
 * Showing a node runs through ZeigeKnoten, which writes its names and kind into the main model and
 * then switches panels and tabs, so those steps read the model's new state. Messages from the main
 * model come back through Update, which opens editors or builds the tree anew.
 */
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/business/coaters/Beschichter.h"
#include "platform/runtime/FileName.h"
#include "platform/business/choosers/Hersteller.h"
#include "platform/business/profiles/Profilgruppe.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <optional>
#include <climits>
#include <optional>
#include <filesystem>
#include <malloc.h>

namespace fs = std::filesystem;
using namespace ALU_Auswahlbaum;

// A node whose children are rows of the database (the coaters, the manufacturers, a
// manufacturer's profile groups, a group's series): read when somebody looks, read again when it
// is opened after the data changed. A profile group's node carries its key for its series.
class T_ALU_DatenKnoten : public ALU_ExpListItemData {
public:
    // The key stays empty for the roots and folders; NeuesKind passes one in for a profile group's
    // row.
    T_ALU_DatenKnoten(TST::AT_Auswahlbaum kennung, NamesPtr names, T_ID id = {})
        : ALU_ExpListItemData(kennung, std::move(names)), m_id(id) {}
    const T_ID& GetId() const { return m_id; }
    // Abgleichen sets the key again on a node it keeps, since a row of the same name may come back
    // with another key.
    void SetId(const T_ID& id) { m_id = id; }
    // At -1 the node never counts as up to date, so opening it again leads to a reading.
    int64_t stand = -1;  // the data version its children were read at
    // Rows read ahead by a walk over the whole tree, made into nodes when somebody looks (and
    // read anew then if the data changed meanwhile).
    std::optional<T_Pac_Model_ALU_Pexum::T_Baumebene> vorab;
    // The data version of the rows in vorab. Both have to travel together: Zeilen drops the rows
    // when this is negative or differs from the model's current version.
    int64_t vorabStand = -1;
private:
    T_ID m_id;
};

namespace {
// Gives null for a null item as well as for an item without data of this type, so callers get by
// with one test.
const ALU_ExpListItemData* DataOf(const T_TreeItem* item) {
    return item ? dynamic_cast<const ALU_ExpListItemData*>(item->GetData()) : nullptr;
}
// Looks at the direct children only and returns the first match. The node must not be null.
T_TreeItem* ChildOfKind(T_TreeItem* node, TST::AT_Auswahlbaum kennung) {
    for (const auto& c : node->GetChildren())
        if (const ALU_ExpListItemData* d = DataOf(c.get()); d && d->GetKennung() == kennung) return c.get();
    return nullptr;
}
// Null here also tells a plain node from one that can read rows: two nodes of the same kind may
// differ in this, such as the series folder of a group read from the database and that of a group
// just appended.
T_ALU_DatenKnoten* DatenKnoten(const T_TreeItem* item) {
    return item ? dynamic_cast<T_ALU_DatenKnoten*>(item->GetData()) : nullptr;
}
// Update opens the detail page of the current kind on each of these codes. They all lead to the
// same steps, so their order does not matter.
const wchar_t* const kEditCodes[] = {L"82", L"176", L"201", L"221", L"103", L"231", L"247",
                                     L"255BEARB", L"VB255BEARB", L"FIB255BEARB", L"VERWEISBEARB"};
}  // namespace

T_Pac_Basis* ALU_CreateAuswahlBaum(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_AuswahlBaum(runMode, parent);
}

// ---- agent

T_Pac_ALU_AuswahlBaum::T_Pac_ALU_AuswahlBaum(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    // Without the use case or its model the agent gets no view and no controller, which is why
    // Start has to test m_view.
    if (!m_model) return;
    auto* view = new T_Pac_View_ALU_AuswahlBaum(this, m_model, GetBaseWidgetForMyView(this));
    auto* ctrl = new T_Pac_Ctrl_ALU_AuswahlBaum(m_uc, m_model, view, this);
    // The menu and toolbar are made only once view and controller are in place.
    if (InstallViewAndCtrl(view, ctrl)) view->CreateMenuAndToolBar();
}

bool T_Pac_ALU_AuswahlBaum::Start() {
    // The stored selection is read before the base class starts, so it is there should the start
    // lead to the message that runs SelectLastBaumItem.
    if (m_view) m_view->LoadUserData();
    return T_Pac_Basis::Start();
}

T_Pac_View_ALU_AuswahlBaum* T_Pac_ALU_AuswahlBaum::GetView() const { return dynamic_cast<T_Pac_View_ALU_AuswahlBaum*>(m_view.get()); }
T_Pac_Ctrl_ALU_AuswahlBaum* T_Pac_ALU_AuswahlBaum::GetCtrl() const { return dynamic_cast<T_Pac_Ctrl_ALU_AuswahlBaum*>(m_ctrl.get()); }

// ---- view: creation

T_Pac_View_ALU_AuswahlBaum::T_Pac_View_ALU_AuswahlBaum(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_mainModel(model), m_filler(*this) {
    // Paired with RemoveObserver in the destructor.
    if (m_mainModel) m_mainModel->AddObserver(this);
}

T_Pac_View_ALU_AuswahlBaum::~T_Pac_View_ALU_AuswahlBaum() {
    // The nodes go first: their folders are filled by this view.
    if (m_tree) m_tree->Clear();
    // The model is not owned here and may live on; still registered, it would call Update on a
    // destroyed view.
    if (m_mainModel) m_mainModel->RemoveObserver(this);
}

// Stops at the first part that cannot be made. The panel has to be loaded before its widgets can
// be fetched. m_tree is set here and nowhere else, so the other methods test it for null in case
// this one failed or has not run.
bool T_Pac_View_ALU_AuswahlBaum::Create() {
    if (!m_base) return false;
    if (!LoadPanel(L"ALU_PEXUMTREE")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    if (auto* label = Get<T_Label>(ID_LABEL)) label->SetText(TGetResource().GetText(L"ALU_STAMMDATEN_ORBALT"));
    m_tree = Get<T_TreeView>(ID_TREEVIEW);
    if (!m_tree) return false;
    auto pictures = std::make_unique<T_PictureList>(16, 16, 4);
    // The order must be that of the PIC_ constants, as the same index picks the key here and the
    // picture everywhere else.
    const wchar_t* keys[PIC_COUNT] = {L"FOLDER", L"FOLDER_OPEN", L"FOLDER_NOT_ALLOWED", L"FOLDER_OPEN_NOT_ALLOWED"};
    // The numbers are kept before the list is handed to the tree; after the move below, the local
    // pointer is empty.
    for (int i = 0; i < PIC_COUNT; ++i) m_pictures[i] = pictures->Load(keys[i]);
    m_tree->SetPictureList(std::move(pictures));
    // The right side starts out as for the manufacturers' root, kind 6, the same kind
    // SetzeStartseiteNeu takes for its picture.
    SchaltePanelRechteSeite(6);
    return true;
}

void T_Pac_View_ALU_AuswahlBaum::CreateContextMenu() {
    if (!m_tree) return;
    auto menu = std::make_unique<T_PopupMenu>();
    const auto& groups = KontextMenue();
    for (size_t g = 0; g < groups.size(); ++g) {
        // The master-data IDs are the last group, for the maker's own staff only.
        if (g + 1 == groups.size() && !T_TSTUserSettings::GetUserSettings().IsOrbaltIntern()) break;
        // Set after the test for the last group, so a menu without that group does not end in a
        // separator.
        if (g > 0) menu->AppendSeparator();
        for (int id : groups[g]) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
    }
    m_tree->SetContextMenu(std::move(menu));
}

void T_Pac_View_ALU_AuswahlBaum::RegisterEvents() {
    if (!m_tree) return;
    Listen(m_tree, EVT_NOTIFY, EVC_TREE_CLICK, [this](T_Event& e) { OnEventTreeviewItemClicked(e); });
    Listen(m_tree, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenu(e); });
    Listen(m_tree, EVT_NOTIFY, EV_ITEMEXPANDED, [this](T_Event& e) { OnEventTreeviewItemExpanded(e); });
}

void T_Pac_View_ALU_AuswahlBaum::SetFocusOnPacWidget() {
    if (m_tree) m_tree->SetFocus();
}

// ---- view: the last selection

void T_Pac_View_ALU_AuswahlBaum::SaveUserData() {
    // With nothing selected, neither the members nor the stored archive change: the earlier
    // selection stays.
    const ALU_ExpListItemData* data = m_tree ? DataOf(m_tree->GetSelected()) : nullptr;
    if (!data) return;
    // The members are updated along with the archive, so SelectLastBaumItem finds this selection
    // in the running session without loading it again.
    m_letzteAuswahlGelesen = true;
    m_letzteKennung = T_LStringW::Number(data->GetKennung());
    m_letzterHersteller = data->GetHersteller();
    m_letzteProfilgruppe = data->GetProfilgruppe();
    m_letzteSerie = data->GetSerie();
    T_Archive a;
    // The layout version. LoadUserData accepts 1 alone and reads the four strings in this order,
    // so a change to the layout needs a new number and a matching reader.
    a.WriteInt32(1);
    a.WriteString(m_letzteKennung);
    a.WriteString(m_letzterHersteller);
    a.WriteString(m_letzteProfilgruppe);
    a.WriteString(m_letzteSerie);
    TGetSettings().GetUserSetting().WriteArchive(L"VELMAR", L"EXP_TREE", a);
}

void T_Pac_View_ALU_AuswahlBaum::LoadUserData() {
    T_Archive a;
    if (!TGetSettings().GetUserSetting().ReadArchive(L"VELMAR", L"EXP_TREE", a)) return;
    int32_t version = 0;
    if (!a.ReadInt32(version)) return;
    if (version != 1) {
        T_Archive::VersionError(ClassName());
        return;
    }
    // Read into locals first: an archive that ends early leaves the members as they were instead
    // of mixing two selections.
    T_LStringW kennung, hersteller, profilgruppe, serie;
    if (!a.ReadString(kennung) || !a.ReadString(hersteller) || !a.ReadString(profilgruppe) || !a.ReadString(serie)) return;
    m_letzteAuswahlGelesen = true;
    m_letzteKennung = kennung;
    m_letzterHersteller = hersteller;
    m_letzteProfilgruppe = profilgruppe;
    m_letzteSerie = serie;
}

// ---- view: building

const T_LStringW& T_Pac_View_ALU_AuswahlBaum::Text(const wchar_t* key) {
    // Each text is fetched once and then served from the map until ErstelleBaum clears it. The
    // reference returned points into that map, so it must not be kept across a rebuild.
    auto it = m_texts.find(key);
    if (it == m_texts.end()) it = m_texts.emplace(key, TGetResource().GetText(key)).first;
    return it->second;
}

T_TreeItem* T_Pac_View_ALU_AuswahlBaum::InsertKnoten(T_TreeItem* parent, const T_LStringW& text, TST::AT_Auswahlbaum kennung,
                                                     const T_LStringW& hersteller, const T_LStringW& profilgruppe,
                                                     const T_LStringW& serie) {
    return InsertKnoten(parent, text, kennung, ALU_ExpListItemData::MakeNames(hersteller, profilgruppe, serie));
}

// The names are shared, not copied per node: all fixed folders of a record can hold the same
// chain.
T_TreeItem* T_Pac_View_ALU_AuswahlBaum::InsertKnoten(T_TreeItem* parent, const T_LStringW& text, TST::AT_Auswahlbaum kennung,
                                                     Names names) {
    return InsertKnoten(parent, text, std::make_unique<ALU_ExpListItemData>(kennung, std::move(names)));
}

// The other two overloads end here. The tree owns the node; the pointer returned is for further
// set-up and is dead once the node is removed.
T_TreeItem* T_Pac_View_ALU_AuswahlBaum::InsertKnoten(T_TreeItem* parent, const T_LStringW& text,
                                                     std::unique_ptr<ALU_ExpListItemData> data, int index) {
    auto item = std::make_unique<T_TreeItem>(text, m_pictures[PIC_FOLDER]);
    item->SetPictureIDForSelected(m_pictures[PIC_FOLDER_OPEN]);
    item->SetData(std::move(data));
    // Without a parent the node becomes a root, and the index plays no part.
    if (!parent) return m_tree->AddRoot(std::move(item));
    // A negative index, the default for callers that name none, appends at the end.
    return index < 0 ? parent->AddChild(std::move(item)) : parent->InsertChild(index, std::move(item));
}

// Hands back the node's own chain when it holds exactly these names, so that new children share
// it; otherwise a chain is made. A node that also carries a group, for instance, does not serve
// for a manufacturer alone.
T_Pac_View_ALU_AuswahlBaum::Names T_Pac_View_ALU_AuswahlBaum::NamesFor(const T_TreeItem* node, const T_LStringW& hersteller,
                                                                      const T_LStringW& profilgruppe, const T_LStringW& serie) {
    const ALU_ExpListItemData* d = DataOf(node);
    return d && d->HasNames(hersteller, profilgruppe, serie) ? d->GetNames()
                                                             : ALU_ExpListItemData::MakeNames(hersteller, profilgruppe, serie);
}

// Makes one level only and adds to what the node already has, without clearing it. A child that
// has fixed children of its own waits for the filler. Folders whose children are rows are not set
// up here: FuelleKinder does that for kinds 9 and 60, ErstelleBaum for the roots 0 and 6.
void T_Pac_View_ALU_AuswahlBaum::FesteKinder(T_TreeItem* node, TST::AT_Auswahlbaum kennung, const Names& names) {
    for (const Knoten* k : KinderVon(kennung)) {
        T_TreeItem* child = InsertKnoten(node, Text(k->textKey), k->kennung, names);
        if (HatFesteKinder(k->kennung)) child->SetDeferredChildren(&m_filler);
    }
}

// The tree calls back here for a node marked with SetDeferredChildren. The filler refers to the
// view, so the view must outlive the nodes.
void T_Pac_View_ALU_AuswahlBaum::Filler::FillChildren(T_TreeItem& item) const { m_view.FuelleKinder(item); }

namespace {
// The kinds whose children are rows.
bool LiestZeilen(TST::AT_Auswahlbaum kennung) { return kennung == 0 || kennung == 6 || kennung == 9 || kennung == 60; }
}  // namespace

void T_Pac_View_ALU_AuswahlBaum::FuelleKinder(T_TreeItem& item) {
    const ALU_ExpListItemData* d = DataOf(&item);
    if (!d) return;
    // Kind and type must both fit. A series folder with plain data has kind 60 too, but no place
    // for a data version or rows, and takes the way of the fixed folders.
    if (T_ALU_DatenKnoten* k = DatenKnoten(&item); k && LiestZeilen(k->GetKennung())) {
        Abgleichen(item, *k);
        return;
    }
    // The fixed folders have to exist before ChildOfKind can look for kind 9 or 60 among them
    // below.
    FesteKinder(&item, d->GetKennung(), d->GetNames());
    // The folders of records below wait for a look too.
    if (d->GetKennung() == 7) {
        if (T_TreeItem* folder = ChildOfKind(&item, 9)) {
            // The plain data made by FesteKinder is swapped for data that can hold a version; only
            // with it does FuelleKinder read rows for this folder.
            folder->SetData(std::make_unique<T_ALU_DatenKnoten>(9, d->GetNames()));
            folder->SetDeferredChildren(&m_filler);
        }
    } else if (d->GetKennung() == 10) {
        // A group appended after a create has no key here: its series folder stays as made.
        T_ALU_DatenKnoten* g = DatenKnoten(&item);
        // The key is required because Zeilen reads a series folder's rows by the key of the group
        // above it.
        T_TreeItem* folder = g && g->GetId().IsValid() ? ChildOfKind(&item, 60) : nullptr;
        if (folder) {
            auto k = std::make_unique<T_ALU_DatenKnoten>(60, d->GetNames());
            // Rows a walk read for the group go on to its series folder.
            k->vorab = std::move(g->vorab);
            k->vorabStand = g->vorabStand;
            // A moved-from optional still counts as filled; the reset is what makes it empty.
            g->vorab.reset();
            folder->SetData(std::move(k));
            folder->SetDeferredChildren(&m_filler);
        }
    }
}

// The result refers either to the rows kept in k or to a level of the model, so k.vorab must not
// be reset while it is in use. stand comes back negative when the reading failed, and callers test
// it before they use the rows.
const T_Pac_Model_ALU_Pexum::T_Baumebene& T_Pac_View_ALU_AuswahlBaum::Zeilen(const T_TreeItem& item, T_ALU_DatenKnoten& k,
                                                                          int64_t& stand) {
    if (k.vorab) {
        if (k.vorabStand >= 0 && k.vorabStand == m_mainModel->GibDatenstand()) {
            stand = k.vorabStand;
            return *k.vorab;
        }
        // Rows of an older data version are dropped, and the level is read from the model as if
        // nothing had been read ahead.
        k.vorab.reset();
    }
    switch (k.GetKennung()) {
    case 0: return m_mainModel->GibEbeneBeschichter(stand);
    case 6: return m_mainModel->GibEbeneHersteller(stand);
    case 9: return m_mainModel->GibEbeneProfilgruppen(k.GetHersteller(), stand);
    default: {
        // A series folder has no key of its own: it asks its parent, the group. If the parent is
        // of another type, an empty key is passed on.
        const T_ALU_DatenKnoten* g = DatenKnoten(item.GetParent());
        return m_mainModel->GibEbeneSerien(g ? g->GetId() : T_ID(), stand);
    }
    }
}

T_TreeItem* T_Pac_View_ALU_AuswahlBaum::NeuesKind(T_TreeItem& parent, const T_ALU_DatenKnoten& k,
                                                  const T_Pac_Model_ALU_Pexum::T_Baumzeile& z, int index) {
    // The row's name is made once, in the node's names; the node's text is copied from there.
    const int kennung = k.GetKennung();
    // The two roots begin a new chain, while deeper levels extend that of their folder. Row S1 in
    // the series folder of group G1, manufacturer H1, becomes the link S1 on top of G1 and H1,
    // with kind 61.
    const bool oben = kennung == 0 || kennung == 6;
    // A coater's name is filed at the manufacturer step, so GetHersteller returns the coater for
    // nodes below the coaters' root. ZusatzEinstellen relies on this.
    const int stufe = oben ? ALU_ExpListItemData::HERSTELLER : kennung == 9 ? ALU_ExpListItemData::PROFILGRUPPE : ALU_ExpListItemData::SERIE;
    Names names = oben ? nullptr : k.GetNames();
    if (!z.kurzbez.empty())
        names = std::make_shared<const ALU_ExpListItemData::Names>(ALU_ExpListItemData::Names{std::move(names), stufe, T_LStringW(z.kurzbez)});
    // A row without a name adds no link to the chain, and the reference below then needs an empty
    // string that outlives the call.
    static const T_LStringW leer;
    // This refers into the shared name object. It stays valid after names is moved, because the
    // node's data then holds that object.
    const T_LStringW& name = z.kurzbez.empty() ? leer : names->name;
    std::unique_ptr<ALU_ExpListItemData> data;
    switch (kennung) {
    case 0: data = std::make_unique<ALU_ExpListItemData>(1, std::move(names)); break;
    case 6: data = std::make_unique<ALU_ExpListItemData>(7, std::move(names)); break;
    // Only a group's row keeps its key, since the series below it are read by that key.
    case 9: data = std::make_unique<T_ALU_DatenKnoten>(10, std::move(names), z.id); break;
    default: data = std::make_unique<ALU_ExpListItemData>(61, std::move(names));
    }
    T_TreeItem* node = InsertKnoten(&parent, name, std::move(data), index);
    // The record's fixed folders wait until somebody looks.
    node->SetDeferredChildren(&m_filler);
    return node;
}

// Brings the children in line with the rows by name and keeps nodes that still have a row, so
// opened branches and the selection survive. Children A, C, D and rows A, B, D: A stays, B is made
// at 1, D is moved to 2 ahead of C, and C, now last, is removed.
void T_Pac_View_ALU_AuswahlBaum::Abgleichen(T_TreeItem& item, T_ALU_DatenKnoten& k) {
    int64_t stand = -1;
    const T_Pac_Model_ALU_Pexum::T_Baumebene& rows = Zeilen(item, k, stand);
    // A failed read (told to the user) leaves what the node shows.
    if (stand < 0) return;
    k.stand = stand;
    // Used below only to know that there was a selection: the node itself may be gone by then, so
    // the pointer must not be followed.
    T_TreeItem* selected = m_tree->GetSelected();
    // A live view of the children: each insert, move and removal below shows in it at once, and
    // the indexes rely on that.
    const auto& kids = item.GetChildren();
    // Only the children of kind 9 carry keys. Without the new key, a group deleted and created
    // again under its old name would have its series read by the old one.
    auto keepKey = [&](T_TreeItem* node, const T_ID& id) {
        if (T_ALU_DatenKnoten* g = DatenKnoten(node); g && k.GetKennung() == 9) g->SetId(id);
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int at = static_cast<int>(i);
        const T_Pac_Model_ALU_Pexum::T_Baumzeile row = rows[i];
        if (i < kids.size() && kids[i]->GetText() == row.kurzbez) {
            keepKey(kids[i].get(), row.id);
            continue;
        }
        // A node of that name further down moves up with what it shows; else a new one.
        T_TreeItem* later = nullptr;
        // Starts after i, because the children before it are already placed and the one at i has
        // just failed to match. Two rows of the same name therefore end up with a node each.
        for (size_t j = i + 1; j < kids.size() && !later; ++j)
            if (kids[j]->GetText() == row.kurzbez) later = kids[j].get();
        if (later) {
            // The child is taken out before it is put back, and it stood behind position at, so
            // that position still exists.
            T_TreeItem* moved = item.InsertChild(at, item.TakeChild(later));
            keepKey(moved, row.id);
        } else {
            NeuesKind(item, k, row, at);
        }
    }
    while (kids.size() > rows.size()) m_tree->RemoveItem(kids.back().get());
    // Only now, as rows may refer to this very list.
    k.vorab.reset();
    // The record shown is gone: its folder takes over, as after a deletion here.
    if (selected && !m_tree->GetSelected()) {
        m_tree->SetSelected(&item);
        ZeigeKnoten(DataOf(&item));
    }
}

void T_Pac_View_ALU_AuswahlBaum::OnEventTreeviewItemExpanded(T_Event& e) {
    auto* item = static_cast<T_TreeItem*>(e.item);
    T_ALU_DatenKnoten* k = DatenKnoten(item);
    // Opened again: rows changed meanwhile are shown; a node never opened reads when it fills.
    if (e.row != 1 || !k || !LiestZeilen(k->GetKennung()) || item->HasDeferredChildren() || !m_mainModel) return;
    // Closing and opening a node while the data version stays the same costs no reading.
    if (k->stand >= 0 && k->stand == m_mainModel->GibDatenstand()) return;
    Abgleichen(*item, *k);
    // Abgleichen changes the nodes without telling the widget. When it runs from the filler, the
    // tree is asking for the children itself.
    m_tree->ItemsChanged();
}

// A node that already has kind 1 and these names fills itself later. Otherwise the folders must be
// made at once, since FuelleKinder would give them the node's own names and not the ones passed
// in.
void T_Pac_View_ALU_AuswahlBaum::StandardBelegung_Beschichter(T_TreeItem* node, const T_LStringW& beschichter,
                                                              const T_LStringW& profilgruppe) {
    const ALU_ExpListItemData* d = DataOf(node);
    // The folders carry the node's own names: they wait until somebody looks.
    if (d && d->GetKennung() == 1 && d->HasNames(beschichter, profilgruppe, {})) {
        node->SetDeferredChildren(&m_filler);
        return;
    }
    FesteKinder(node, 1, ALU_ExpListItemData::MakeNames(beschichter, profilgruppe, {}));
}

// The node gets fresh data of kind 7, whatever it held before, because FuelleKinder goes by that
// kind when it sets up the folder for the groups. The chain of names is kept if it already fits.
void T_Pac_View_ALU_AuswahlBaum::StandardBelegung(T_TreeItem* node, const T_LStringW& hersteller, const T_LStringW&) {
    // The manufacturer's folders and its groups are read when somebody looks.
    node->SetData(std::make_unique<ALU_ExpListItemData>(7, NamesFor(node, hersteller, {}, {})));
    node->SetDeferredChildren(&m_filler);
}

// The key passed in is not kept. The folders are made at once with plain data, so this group's
// series folder reads no rows and SerieAnhaengen adds to its end.
void T_Pac_View_ALU_AuswahlBaum::ProfilgruppenBelegung(T_TreeItem* node, const T_LStringW& hersteller,
                                                       const T_LStringW& profilgruppe, const T_ID&) {
    FesteKinder(node, 10, NamesFor(node, hersteller, profilgruppe, {}));
}

// The same choice as in StandardBelegung_Beschichter, for kind 61 with all three names.
void T_Pac_View_ALU_AuswahlBaum::SerieStandardBelegung(T_TreeItem* node, const T_LStringW& serie, const T_LStringW& hersteller,
                                                       const T_LStringW& profilgruppe) {
    const ALU_ExpListItemData* d = DataOf(node);
    if (d && d->GetKennung() == 61 && d->HasNames(hersteller, profilgruppe, serie)) {
        node->SetDeferredChildren(&m_filler);
        return;
    }
    FesteKinder(node, 61, ALU_ExpListItemData::MakeNames(hersteller, profilgruppe, serie));
}

namespace {
// Drops a large tree: glibc keeps small freed blocks aside and later sweeps them all through the
// heap at once, which for a tree of hundreds of thousands of nodes costs several times what
// merging each as it is freed costs. While the tree goes, small blocks are merged as they are
// freed; afterwards they are kept aside again (glibc's default bound).
void LoescheBaum(T_TreeView& tree) {
#if defined(__GLIBC__) && defined(M_MXFAST)
    // This setting holds for the whole process, not just for this tree, so it is put back straight
    // after the clearing.
    mallopt(M_MXFAST, 0);
    tree.Clear();
    // 64 * 8 / 4 gives 128 bytes where size_t has 8 bytes, and 64 * 4 / 4 gives 64 where it has 4.
    mallopt(M_MXFAST, static_cast<int>(64 * sizeof(size_t) / 4));
#else
    tree.Clear();
#endif
}
}  // namespace

// All nodes and the selection are lost here. A caller that wants the selection back has to copy
// its data beforehand, as Update does.
void T_Pac_View_ALU_AuswahlBaum::ErstelleBaum() {
    if (!m_tree || !m_mainModel) return;
    LoescheBaum(*m_tree);
    m_texts.clear();
    // The two roots, closed: their records (the coaters, the manufacturers) are read when
    // somebody looks, as everything below them is.
    for (auto [kennung, key] : {std::pair{0, L"ALU_BESCHICHTER"}, std::pair{6, L"TST_Hersteller"}}) {
        // The roots have no names, hence the null chain. They need this data type because
        // FuelleKinder reads rows for no other. The coaters' root is made first and so is the one
        // SelectLastBaumItem falls back to.
        T_TreeItem* root = InsertKnoten(nullptr, Text(key), std::make_unique<T_ALU_DatenKnoten>(kennung, nullptr));
        root->SetDeferredChildren(&m_filler);
    }
    m_tree->ItemsChanged();
}

void T_Pac_View_ALU_AuswahlBaum::OeffneJedenKnoten() {
    if (!m_tree || !m_mainModel) return;
    // Lives until the walk is over, so that all the reads below fall within its lifetime.
    T_Pac_Model_ALU_Pexum::T_Baumaufbau aufbau(*m_mainModel);
    // Every manufacturer's node with its two folders and every group's node; a group not
    // opened yet takes its series' rows and makes its folders and their nodes when somebody looks
    // (most of a large catalogue's groups are never opened).
    std::function<void(T_TreeItem&)> open = [&](T_TreeItem& item) {
        const ALU_ExpListItemData* d = DataOf(&item);
        const int kennung = d ? d->GetKennung() : -1;
        if (kennung == 10 || kennung == 60) {
            T_ALU_DatenKnoten* k = DatenKnoten(&item);
            // The key sits on the group: on the node itself for kind 10, on its parent for the
            // series folder.
            const T_ALU_DatenKnoten* g = kennung == 10 ? k : DatenKnoten(item.GetParent());
            if (k && g && g->GetId().IsValid() && item.HasDeferredChildren()) {
                // The rows are only parked here. FuelleKinder passes a group's rows on to its
                // series folder, and Zeilen uses them if the data version is still the same.
                k->vorab = m_mainModel->NimmEbeneSerien(g->GetId(), k->vorabStand);
                return;
            }
            // A series folder that is already filled, or whose group has no key, is left alone:
            // the walk has nothing to do below it.
            if (kennung == 60) return;
        }
        // From the manufacturers the walk goes 6, 7, 9, 10 and ends at a group not opened yet.
        // From the coaters it goes from 0 to 1 and ends there.
        if (!LiestZeilen(kennung) && kennung != 7 && kennung != 10) return;
        for (const auto& c : item.GetChildren()) open(*c);
    };
    for (const auto& r : m_tree->GetRoots()) open(*r);
    m_tree->ItemsChanged();
}

// ---- view: extending and shrinking

void T_Pac_View_ALU_AuswahlBaum::HerstellerAnhaengen(const T_LStringW& name) {
    // The selected node is taken to be the folder the new record belongs in, as in the other
    // append methods.
    T_TreeItem* selected = m_tree ? m_tree->GetSelected() : nullptr;
    if (!selected) return;
    // Has to run before the insertion, or it could remove the new node itself.
    OhneGleichnamigen(selected, 7, name);
    T_TreeItem* node = InsertKnoten(selected, name, 7, name, {}, {});
    StandardBelegung(node, name, {});
    WaehleNeuenKnoten(node);
}

void T_Pac_View_ALU_AuswahlBaum::BeschichterAnhaengen(const T_LStringW& name, bool nachSaveAs) {
    T_TreeItem* parent = m_tree ? m_tree->GetSelected() : nullptr;
    if (!parent) return;
    if (nachSaveAs) {
        // After a save under a new name the selection is the record copied from, so the new node
        // belongs under that record's parent. At a root there is no parent and nothing happens.
        parent = parent->GetParent();
        if (!parent) return;
        m_tree->SetSelected(parent);
    }
    OhneGleichnamigen(parent, 1, name);
    T_TreeItem* node = InsertKnoten(parent, name, 1, name, {}, {});
    StandardBelegung_Beschichter(node, name, {});
    WaehleNeuenKnoten(node);
}

void T_Pac_View_ALU_AuswahlBaum::ProfilgruppeAnhaengen(const T_LStringW& name) {
    T_TreeItem* selected = m_tree ? m_tree->GetSelected() : nullptr;
    if (!selected) return;
    const ALU_ExpListItemData* d = DataOf(selected);
    T_LStringW hersteller = d ? d->GetHersteller() : T_LStringW();
    OhneGleichnamigen(selected, 10, name);
    T_TreeItem* node =
        InsertKnoten(selected, name, 10, ALU_ExpListItemData::Extend(NamesFor(selected, hersteller, {}, {}), ALU_ExpListItemData::PROFILGRUPPE, name));
    ProfilgruppenBelegung(node, hersteller, name, T_ID());
    // Unlike the other append methods this one leaves the selection on the folder and does not
    // show the new group.
    m_tree->ItemsChanged();
}

void T_Pac_View_ALU_AuswahlBaum::SerieAnhaengen(const T_LStringW& name) {
    T_TreeItem* selected = m_tree ? m_tree->GetSelected() : nullptr;
    if (!selected) return;
    const ALU_ExpListItemData* d = DataOf(selected);
    T_LStringW hersteller = d ? d->GetHersteller() : T_LStringW();
    T_LStringW profilgruppe = d ? d->GetProfilgruppe() : T_LStringW();
    OhneGleichnamigen(selected, 61, name);
    // In its sorted place: where the next reading of the folder's rows puts it.
    int index = -1;
    // Only a folder that can read rows knows the sorted place; with any other, index stays -1 and
    // the node goes to the end.
    if (T_ALU_DatenKnoten* k = DatenKnoten(selected)) {
        int64_t stand = -1;
        const T_Pac_Model_ALU_Pexum::T_Baumebene& rows = Zeilen(*selected, *k, stand);
        const int kids = static_cast<int>(selected->GetChildren().size());
        // With rows A, B, C, children A and C and the new name B, the index is min(1, 2) = 1,
        // between the two. The bound by the number of children matters when the folder shows fewer
        // nodes than there are rows. A failed reading leaves -1.
        for (size_t i = 0; stand >= 0 && i < rows.size(); ++i)
            if (name == rows[i].kurzbez) index = std::min(static_cast<int>(i), kids);
    }
    T_TreeItem* node = InsertKnoten(selected, name,
                                    std::make_unique<ALU_ExpListItemData>(
                                        61, ALU_ExpListItemData::Extend(NamesFor(selected, hersteller, profilgruppe, {}), ALU_ExpListItemData::SERIE, name)),
                                    index);
    SerieStandardBelegung(node, name, hersteller, profilgruppe);
    WaehleNeuenKnoten(node);
}

// Removes at most one direct child, matched by kind and text, so that the append that follows does
// not show the record twice.
void T_Pac_View_ALU_AuswahlBaum::OhneGleichnamigen(T_TreeItem* parent, TST::AT_Auswahlbaum kennung, const T_LStringW& name) {
    // Reading the folder's rows for the append may have made the record's node already.
    for (const auto& c : parent->GetChildren())
        if (const ALU_ExpListItemData* d = DataOf(c.get()); d && d->GetKennung() == kennung && c->GetText() == name) {
            m_tree->RemoveItem(c.get());
            // Returns at once, because the removal has changed the list the loop runs over.
            return;
        }
}

void T_Pac_View_ALU_AuswahlBaum::SerieNachSaveAsAnhaengen(const T_LStringW& name) {
    T_TreeItem* selected = m_tree ? m_tree->GetSelected() : nullptr;
    if (!selected || !selected->GetParent()) return;
    // SerieAnhaengen works on the selection, so that has to move from the copied series to its
    // folder first.
    m_tree->SetSelected(selected->GetParent());
    SerieAnhaengen(name);
}

void T_Pac_View_ALU_AuswahlBaum::WaehleNeuenKnoten(T_TreeItem* node) {
    if (!node || !m_tree) return;
    m_tree->SetSelected(node);
    // The node is selected already when the user clicks it: only showing it now keeps the page
    // from showing the record the command started on under the new node's name.
    ZeigeKnoten(DataOf(node));
}

void T_Pac_View_ALU_AuswahlBaum::EntferneSelektItem() {
    T_TreeItem* selected = m_tree ? m_tree->GetSelected() : nullptr;
    if (!selected) return;
    // Fetched before the removal, after which the selected node no longer exists.
    T_TreeItem* parent = selected->GetParent();
    m_tree->RemoveItem(selected);
    // The deleted record is shown no more: its folder takes over, as if it had been clicked.
    if (!parent) return;
    m_tree->SetSelected(parent);
    ZeigeKnoten(DataOf(parent));
}

void T_Pac_View_ALU_AuswahlBaum::SetzeStatus_Hersteller_gesperrt(bool gesperrt) {
    // Kept even when nothing is selected, as UpdateCommand decides from it whether locking or
    // unlocking is offered.
    m_herstellerGesperrt = gesperrt;
    T_TreeItem* selected = m_tree ? m_tree->GetSelected() : nullptr;
    if (!selected) return;
    selected->SetPictureID(m_pictures[gesperrt ? PIC_LOCKED : PIC_FOLDER]);
    selected->SetPictureIDForSelected(m_pictures[gesperrt ? PIC_LOCKED_OPEN : PIC_FOLDER_OPEN]);
    m_tree->ItemsChanged();
}

// ---- view: pictures

bool T_Pac_View_ALU_AuswahlBaum::BildAusDatei(T_PictureViewer* viewer, const T_LStringW& name) {
    // A stored name that leads out of the picture folder is not shown; the next picture is.
    fs::path file;
    // On success file holds the full path. False here, or for a missing file below, sends
    // SetzeUserBitmap on to the next picture.
    if (!ALU_FileInFolder(fs::path(TGetSettings().GetPictureFolder().ToUtf8()), name.ToUtf8(), file)) return false;
    std::error_code ec;
    // The form with an error code does not throw when the path cannot be examined; it just yields
    // false.
    if (!fs::is_regular_file(file, ec)) return false;
    viewer->SetPicture(T_LStringW::FromUtf8(file.string()));
    return true;
}

bool T_Pac_View_ALU_AuswahlBaum::BildSerie(T_PictureViewer* viewer) { return BildAusDatei(viewer, m_mainModel->GibBildausSerieAllg()); }
bool T_Pac_View_ALU_AuswahlBaum::BildProfilgruppe(T_PictureViewer* viewer) {
    return BildAusDatei(viewer, m_mainModel->GibBildausProfilgruppe());
}
bool T_Pac_View_ALU_AuswahlBaum::BildHersteller(T_PictureViewer* viewer) { return BildAusDatei(viewer, m_mainModel->GibBildausHersteller()); }

bool T_Pac_View_ALU_AuswahlBaum::BildTarvologo(T_PictureViewer* viewer) {
    // The path is built from a fixed name in the resource folder, not from a stored one, so it
    // needs no folder check.
    fs::path file = TGetResource().GetResourcePath() / "tarvoprofil.bmp";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    viewer->SetPicture(T_LStringW::FromUtf8(file.string()));
    return true;
}

// The pictures are looked up by the names active in the main model, so those must be set before
// this is called.
void T_Pac_View_ALU_AuswahlBaum::SetzeUserBitmap(TST::AT_Auswahlbaum kennung) {
    T_Widget* panel = RechtesPanel(ID_USERBITMAP);
    auto* viewer = panel ? panel->Find<T_PictureViewer>(ID_PICTUREVIEWER) : nullptr;
    if (!viewer) return;
    // Each link of the chain falls back to the next.
    bool ok = false;
    // BildKette names the link to start at. Starting at the group, with no group picture but one
    // for the manufacturer, the second attempt succeeds and the logo is not tried.
    switch (BildKette(kennung)) {
    case Bild::Serie:
        if ((ok = BildSerie(viewer))) break;
        [[fallthrough]];
    case Bild::Profilgruppe:
        if ((ok = BildProfilgruppe(viewer))) break;
        [[fallthrough]];
    case Bild::Hersteller:
        if ((ok = BildHersteller(viewer))) break;
        [[fallthrough]];
    case Bild::Logo:
        ok = BildTarvologo(viewer);
        break;
    case Bild::Keins:
        break;
    }
    // When no picture could be set, the panel keeps the visibility it had.
    if (ok) panel->SetVisible(true);
}

// ---- view: navigation

namespace {
// The main view holds the navigation and the right-hand panels: asked for them, as a walk of the
// whole widget tree goes through every editor's widgets (most of a profile's open).
T_Pac_View_ALU_Pexum* MainView(T_Pac_Basis* pac) {
    // Null when the parent is not the main agent; TabContainer and RechtesPanel then search the
    // widgets instead.
    auto* main = pac ? dynamic_cast<T_Pac_ALU_Pexum*>(pac->GetParent()) : nullptr;
    return main ? main->GetView() : nullptr;
}
}  // namespace

T_TabContainer* T_Pac_View_ALU_AuswahlBaum::TabContainer() const {
    if (T_Pac_View_ALU_Pexum* main = MainView(GetPac()))
        if (T_TabContainer* tabs = main->GetTabContainer()) return tabs;
    return TGetMainPanel()->Find<T_TabContainer>(ID_TABCONTAINER);
}

T_Widget* T_Pac_View_ALU_AuswahlBaum::RechtesPanel(int id) const {
    // The right-hand panels stand side by side in the main view's scroll panel.
    T_Pac_View_ALU_Pexum* main = MainView(GetPac());
    T_Widget* scroll = main && main->GetScrollPanel() ? main->GetScrollPanel()
                                                      : TGetMainWindow().GetClientPanel()->FindById(T_Pac_View_ALU_Pexum::ID_SCROLLPANEL);
    if (scroll)
        for (const auto& c : scroll->GetChildren())
            if (c->GetId() == id) return c.get();
    // Reached when there is no scroll panel or the wanted panel is not one of its direct children.
    // May return null, which the callers test for.
    return TGetMainPanel()->FindById(id);
}

void T_Pac_View_ALU_AuswahlBaum::PanelRechtsAn(int panelId) {
    if (T_Widget* p = RechtesPanel(panelId)) p->SetVisible(true);
}

void T_Pac_View_ALU_AuswahlBaum::AllePanelRechtsAusschalten() {
    for (int id : RechtePanels())
        if (T_Widget* p = RechtesPanel(id)) p->SetVisible(false);
}

void T_Pac_View_ALU_AuswahlBaum::Post(T_Model_Basis* target, const wchar_t* code) {
    // A table entry without a code, or a use case that could not be found, sends nothing.
    if (target && code) target->SetChanged(new IMvcMsg(code));
}

// Gives the target model its element. Has to run before Post, so that whoever reacts to the
// message finds the new record already set.
void T_Pac_View_ALU_AuswahlBaum::ZusatzEinstellen(const Art& art, T_Model_Basis* target) {
    switch (art.zusatz) {
    case ALU_Auswahlbaum::Zusatz::Hersteller:
        if (auto* m = dynamic_cast<T_Pac_Model_ALU_Hersteller*>(target)) m->SetAktuellenHersteller(m_mainModel->GibAktivenHersteller());
        // UpdateCommand needs the lock state for these users only, so it is not asked for
        // otherwise.
        if (T_TSTUserSettings::GetUserSettings().IsTarvo_Intern())
            m_herstellerGesperrt = m_mainModel->Ist_Hersteller_Gesperrt(m_mainModel->GibAktivenHersteller());
        break;
    case ALU_Auswahlbaum::Zusatz::Preisgruppe: m_mainModel->SetzeKennungPreisgruppe(art.zusatzWert); break;
    case ALU_Auswahlbaum::Zusatz::AusfTab: m_mainModel->SetzeKennungAusfTab(art.zusatzWert); break;
    case ALU_Auswahlbaum::Zusatz::SerieOhneMeldung:
        // A change without a message. The cast settles which type the null pointer has. Update in
        // this view returns on such a call.
        if (target) target->SetChanged(static_cast<IMvcMsg*>(nullptr));
        break;
    case ALU_Auswahlbaum::Zusatz::Profilgruppe:
        if (auto* m = dynamic_cast<T_Pac_Model_ALU_Profilgruppe_bearbeiten*>(target))
            m->SetAktuelleProfilgruppe(m_mainModel->GibAktiveProfilgruppe());
        break;
    // A coater node names its coater as the active manufacturer does.
    case ALU_Auswahlbaum::Zusatz::Beschichter:
        if (auto* uc = TGetUcServer().Get<T_Uc_ALU_Beschichter>()) uc->GetModel()->SetAktuellenBeschichter(m_mainModel->GibAktivenHersteller());
        break;
    // The component price-group model chooses its element here once its area is built; until
    // then its page reads the main model's navigation state.
    case ALU_Auswahlbaum::Zusatz::KomponentenPreisgruppe:
    case ALU_Auswahlbaum::Zusatz::Keine:
        break;
    }
}

void T_Pac_View_ALU_AuswahlBaum::SchaltePanelRechteSeite(TST::AT_Auswahlbaum kennung) {
    int gruppe = PanelGruppe(kennung);
    // Panels are hidden only on a change of group; moving between nodes of one group leaves the
    // shown panel standing.
    if (gruppe != m_letztePanelGruppe) {
        m_letztePanelGruppe = gruppe;
        AllePanelRechtsAusschalten();
    }
    const Art* art = FindeArt(kennung);
    if (!art) return;
    // Kinds with a picture end here: no model gets a message for them.
    if (art->bild != Bild::Keins) {
        SetzeUserBitmap(kennung);
        return;
    }
    PanelRechtsAn(art->panel);
    // The main model is the target unless the entry names a use case or is about a profile group.
    // If the use case is not found, target becomes null, and the steps below cope with that.
    T_Model_Basis* target = m_mainModel;
    if (art->zusatz == ALU_Auswahlbaum::Zusatz::Profilgruppe) {
        target = m_mainModel->GibModelProfilgruppeBearbeiten();
    } else if (art->useCase) {
        T_Uc_Basis* uc = TGetUcServer().GetUseCase(art->useCase);
        target = uc ? uc->GetModelBasis() : nullptr;
    }
    ZusatzEinstellen(*art, target);
    Post(target, art->code);
    // Takes the keyboard focus back to the tree once the message has been handled.
    if (art->zusatz == ALU_Auswahlbaum::Zusatz::Profilgruppe && m_tree) m_tree->SetFocus();
}

void T_Pac_View_ALU_AuswahlBaum::SchalteDetailpageSichtbar(TST::AT_Auswahlbaum kennung) {
    if (T_TabContainer* tabs = TabContainer()) {
        for (int tab : DetailPages()) tabs->HideTab(tab);
        // The tab is only offered, not brought to the front; SchalteDetailAnsicht does that. A
        // kind without a detail page ends with all detail tabs hidden.
        if (const DetailTab* d = FindeDetailTab(kennung)) tabs->ShowTab(d->tab);
    }
    if (m_tree) m_tree->SetFocus();
}

void T_Pac_View_ALU_AuswahlBaum::SchalteDetailAnsicht(TST::AT_Auswahlbaum kennung) {
    const DetailTab* d = FindeDetailTab(kennung);
    T_TabContainer* tabs = TabContainer();
    if (!d || !tabs) return;
    tabs->ShowTab(d->tab);
    // The wanted tab is in front before the others are hidden, so the active page is not one of
    // those taken away.
    tabs->SetActiveTab(d->tab);
    for (int tab : DetailPages())
        if (tab != d->tab) tabs->HideTab(tab);
    if (m_tree) m_tree->SetFocus();
}

void T_Pac_View_ALU_AuswahlBaum::SchaltePanelNachAktivierungListenpage(TST::AT_Auswahlbaum kennung) {
    AllePanelRechtsAusschalten();
    const DetailTab* d = FindeDetailTab(kennung);
    if (!d) return;
    // The table decides the order: some editors get the message before their panel appears, the
    // rest after. The message goes to the main model in both cases.
    if (d->panelNachCode) {
        Post(m_mainModel, d->code);
        PanelRechtsAn(d->editorPanel);
        return;
    }
    // An entry whose editorPanel is 0 has no panel to show and only sends its message.
    if (d->editorPanel) PanelRechtsAn(d->editorPanel);
    Post(m_mainModel, d->code);
}

void T_Pac_View_ALU_AuswahlBaum::SchalteAufOrdnerpage() {
    if (T_TabContainer* tabs = TabContainer()) {
        tabs->ShowTab(1);
        tabs->SetActiveTab(1);
    }
}

// The one way a node reaches the right-hand side, for clicks as well as for new, deleted and
// restored nodes. Names and kind go into the main model first, because the pictures and
// ZusatzEinstellen read them from there. Null data clears the names and counts as kind 0.
void T_Pac_View_ALU_AuswahlBaum::ZeigeKnoten(const ALU_ExpListItemData* data) {
    TST::AT_Auswahlbaum kennung = 0;
    if (data) {
        m_mainModel->SetzeAktivenHersteller(data->GetHersteller());
        m_mainModel->SetzeAktiveProfilgruppe(data->GetProfilgruppe());
        m_mainModel->SetzeAktiveSerie(data->GetSerie());
        kennung = data->GetKennung();
    } else {
        m_mainModel->SetzeAktivenHersteller({});
        m_mainModel->SetzeAktiveProfilgruppe({});
        m_mainModel->SetzeAktiveSerie({});
    }
    m_mainModel->SetzeKennungAuswahl(kennung);
    SchaltePanelRechteSeite(kennung);
    SchalteDetailpageSichtbar(kennung);
}

void T_Pac_View_ALU_AuswahlBaum::OnEventTreeviewItemClicked(T_Event& e) {
    // Marked as processed before the tests, so the click goes no further even when nothing can be
    // shown.
    e.SetProcessed();
    auto* tree = dynamic_cast<T_TreeView*>(e.GetSource());
    auto* item = static_cast<T_TreeItem*>(e.item);
    if (!tree || !item || !m_mainModel) return;
    ZeigeKnoten(DataOf(item));
}

void T_Pac_View_ALU_AuswahlBaum::OnEventContextMenu(T_Event& e) {
    // The tree view runs its context menu itself once the event is through.
    e.SetProcessed();
}

// Searches depth first for equal data; item must not be null. When looking for something of
// manufacturer H2, the node of H1 is left at once with all that lies below it. Nodes without
// names, such as the roots, rule nothing out.
T_TreeItem* T_Pac_View_ALU_AuswahlBaum::FindeKnotenUnter(T_TreeItem* item, const ALU_ExpListItemData& data) const {
    const ALU_ExpListItemData* d = DataOf(item);
    if (d) {
        if (*d == data) return item;
        // Below a node every name it holds stays the same: other names cannot match further down.
        if ((!d->GetHersteller().empty() && d->GetHersteller() != data.GetHersteller()) ||
            (!d->GetProfilgruppe().empty() && d->GetProfilgruppe() != data.GetProfilgruppe()) ||
            (!d->GetSerie().empty() && d->GetSerie() != data.GetSerie()))
            return nullptr;
    }
    for (const auto& c : item->GetChildren())
        if (T_TreeItem* found = FindeKnotenUnter(c.get(), data)) return found;
    return nullptr;
}

T_TreeItem* T_Pac_View_ALU_AuswahlBaum::FindeKnoten(const ALU_ExpListItemData& data) const {
    if (!m_tree) return nullptr;
    for (const auto& r : m_tree->GetRoots())
        if (T_TreeItem* found = FindeKnotenUnter(r.get(), data)) return found;
    return nullptr;
}

void T_Pac_View_ALU_AuswahlBaum::SelectLastBaumItem() {
    if (!m_tree || !m_mainModel) return;
    // Nothing stored yet: the empty data would find the coaters root and switch the start
    // page's logo off.
    if (!m_letzteAuswahlGelesen) {
        if (!m_tree->GetRoots().empty()) m_tree->SetSelected(m_tree->GetRoots().front().get());
        return;
    }
    // The kind is stored as text. Anything that is not a number or does not fit an int becomes 0,
    // the coaters' root, instead of being cut to some other kind.
    long long number = 0;
    TST::AT_Auswahlbaum kennung =
        m_letzteKennung.ToInt(number) && number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : 0;
    ALU_ExpListItemData data(kennung, m_letzterHersteller, m_letzteProfilgruppe, m_letzteSerie);
    if (T_TreeItem* item = FindeKnoten(data)) {
        m_tree->SetSelected(item);
        ZeigeKnoten(&data);
        return;
    }
    // The stored node no longer exists: the first root is selected, but not shown, so the
    // right-hand side stays as it is.
    if (!m_tree->GetRoots().empty()) m_tree->SetSelected(m_tree->GetRoots().front().get());
}

void T_Pac_View_ALU_AuswahlBaum::SelectProfilart(const T_ID&, const T_ID& profilgruppeId, const T_LStringW& hersteller,
                                                 const T_LStringW& profilgruppe, const T_LStringW& kurzbez) {
    if (!m_tree || !m_mainModel) return;
    int art = m_mainModel->GibProfilArtByKurzbezeichnung(profilgruppeId, kurzbez);
    TST::AT_Auswahlbaum kennung = KennungZuProfilArt(art);
    // 0 stands for a profile type without a folder in the tree; the selection then stays where it
    // is.
    if (!kennung) return;
    // Only the selection moves. ZeigeKnoten is not called, so the model's active names and the
    // page shown are left alone.
    if (T_TreeItem* item = FindeKnoten(ALU_ExpListItemData(kennung, hersteller, profilgruppe, {}))) m_tree->SetSelected(item);
}

void T_Pac_View_ALU_AuswahlBaum::SetzeStartseiteNeu() {
    AllePanelRechtsAusschalten();
    SetzeUserBitmap(6);
    SchalteAufOrdnerpage();
}

void T_Pac_View_ALU_AuswahlBaum::Update(T_Observable* source, IMvcMsg* msg) {
    // Other sources and changes without a message are ignored.
    if (!msg || source != m_mainModel) return;
    for (const wchar_t* code : kEditCodes)
        if (msg->Find(code)) {
            AllePanelRechtsAusschalten();
            // The kind comes from the model's navigation state, not from the tree's selection,
            // which SelectProfilart may have moved without showing the node.
            SchalteDetailAnsicht(m_mainModel->GibKennungAuswahl());
            return;
        }
    if (msg->Find(L"500")) {
        AllePanelRechtsAusschalten();
        SchaltePanelRechteSeite(m_mainModel->GibKennungAuswahl());
    } else if (msg->Find(L"510")) {
        SchaltePanelNachAktivierungListenpage(m_mainModel->GibKennungAuswahl());
    } else if (msg->Find(L"520")) {
        T_MessageBox(L"TST_KeineEintraegevorhanden", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        SchalteAufOrdnerpage();
    } else if (msg->Find(L"STARTSEITE")) {
        SetzeStartseiteNeu();
    } else if (msg->Find(L"ERSTELLEBAUM ")) {
        const ALU_ExpListItemData* gewaehlt = m_tree ? DataOf(m_tree->GetSelected()) : nullptr;
        // A copy, because ErstelleBaum destroys the node and its data. With nothing selected it
        // stays empty, and the right-hand side is not touched afterwards.
        const std::optional<ALU_ExpListItemData> war = gewaehlt ? std::optional<ALU_ExpListItemData>(*gewaehlt) : std::nullopt;
        ErstelleBaum();
        // The data changed under the right-hand side: it shows the node it showed, read anew, or
        // the start page when the node is gone (a renamed manufacturer).
        if (T_TreeItem* item = war ? FindeKnoten(*war) : nullptr) {
            m_tree->SetSelected(item);
            ZeigeKnoten(&*war);
        } else if (war) {
            SetzeStartseiteNeu();
        }
    } else if (msg->Find(TGetResource().GetText(L"TST_MSG_SETFOCUS"))) {
        // The code for this message is itself a resource text, so it is looked up at run time.
        SelectLastBaumItem();
        SetFocusOnPacWidget();
    }
}

// ---- view: command enabling

void T_Pac_View_ALU_AuswahlBaum::UpdateCommand(int id, bool& handled, bool& enabled) {
    // Both start as false, so each early return leaves the command to others. Where handled
    // becomes true, enabled is the final answer.
    handled = false;
    enabled = false;
    if (!m_mainModel) return;
    const T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    TST::AT_Auswahlbaum kennung = m_mainModel->GibKennungAuswahl();
    switch (BefehlsArt(id)) {
    case Befehl::NichtImBaum:
        return;
    case Befehl::Sperren:
    case Befehl::Entsperren:
        handled = true;
        // The two commands exclude each other. For a locked manufacturer the comparison is true ==
        // true for unlocking and true == false for locking, so only unlocking is offered.
        enabled = BefehlAufArt(id, kennung) && us.IsTarvo_Intern() &&
                  m_herstellerGesperrt == (BefehlsArt(id) == Befehl::Entsperren);
        return;
    case Befehl::Exklusiv:
    case Befehl::OrbaltExklusiv:
        // For users without exclusive rights the command stays unhandled here, not handled and
        // disabled.
        if (!us.IsUserExclusiv()) return;
        handled = true;
        // The kind must fit the command, the second sort of command asks for an internal user as
        // well, and the controller has the last word through KannAusfuehren.
        enabled = BefehlAufArt(id, kennung) && (BefehlsArt(id) == Befehl::Exklusiv || us.IsOrbaltIntern()) &&
                  T_Pac_Ctrl_ALU_AuswahlBaum::KannAusfuehren(kennung, id);
        return;
    }
}

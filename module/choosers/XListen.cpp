#include "module/choosers/XListen.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Report.h"
#include "platform/kit/Doppelklick.h"
#include "platform/widgets/Modal.h"
#include <algorithm>
#include <limits>

using ALU_Chooser::Text;

namespace {
// A long list shows this many rows at once, in the order of the whole list.
constexpr int kErsteZeilen = 200;
constexpr int64_t kZeilenJeTeil = 20000;
}  // namespace

// ---- agent

T_Pac_ALU_XListen::T_Pac_ALU_XListen(T_PacRunMode* runMode, T_Pac_Basis* parent, int filter, int listenart, const T_ID& id1,
                                     const T_ID& id2, const T_LStringW& text, const bool& aktiv)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Listen>(L"T_Uc_ALU_Listen");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_viewX = new T_Pac_View_ALU_XListen(m_model, GetBaseWidgetForMyView(this), filter, listenart, id1, id2, text, aktiv, this);
    m_ctrlX = new T_Pac_Ctrl_ALU_XListen(m_uc, m_model, m_viewX, this);
    if (InstallViewAndCtrl(m_viewX, m_ctrlX)) m_viewX->CreateMenuAndToolBar();
}

T_LStringW T_Pac_ALU_XListen::GetNewKurzbez() const { return m_viewX ? m_viewX->getKurzbez() : T_LStringW(); }
T_LStringW T_Pac_ALU_XListen::GetNewBezeichnung() const { return m_viewX ? m_viewX->getBezeichnung() : T_LStringW(); }
T_LStringW T_Pac_ALU_XListen::GetNewBasiskey() const { return m_viewX ? m_viewX->getBasiskey() : T_LStringW(); }
T_ID T_Pac_ALU_XListen::GetSelectID() const { return m_viewX ? m_viewX->GetID() : T_ID(); }
void T_Pac_ALU_XListen::SetHersteller(const T_LStringW& h) { if (m_viewX) m_viewX->SetHersteller(h); }
void T_Pac_ALU_XListen::SetGehalten(const T_ID& id) { if (m_viewX) m_viewX->SetGehalten(id); }
void T_Pac_ALU_XListen::SetGehaltenText(int spalte, const T_LStringW& text) { if (m_viewX) m_viewX->SetGehaltenText(spalte, text); }
void T_Pac_ALU_XListen::SetGehaltenKeine() { if (m_viewX) m_viewX->SetGehaltenKeine(); }
void T_Pac_ALU_XListen::SetGehaltenKurzbez(const T_LStringW& k) { if (m_viewX) m_viewX->SetGehaltenKurzbez(k); }
T_ListItemList T_Pac_ALU_XListen::GetListProfilgruppeImportV6() const {
    return m_viewX ? m_viewX->GetListProfilgruppeImportV6() : T_ListItemList();
}

// ---- controller

void T_Pac_Ctrl_ALU_XListen::DispatchCommand(int id, bool& handled, bool) {
    if (id != T_Pac_View_ALU_XListen::CMD_REPORT || IsInValid()) return;
    m_viewX->ContentToReport();
    handled = true;
}

bool T_Pac_Ctrl_ALU_XListen::RejectData() {
    if (IsInValid()) return false;
    m_listenModel->RefreshData();
    return true;
}

// ---- view

T_Pac_View_ALU_XListen::T_Pac_View_ALU_XListen(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, int filter, int listenart,
                                               const T_ID& id1, const T_ID& id2, const T_LStringW& text, const bool& aktiv,
                                               T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_listenModel(model), m_kurzbez(Text(L"TST_KeinEintrag")), m_filter(filter),
      m_listenart(listenart), m_id1(id1), m_id2(id2), m_text(text), m_aktiv(aktiv) {
    if (m_listenModel) m_listenModel->AddObserver(this);
}

bool T_Pac_View_ALU_XListen::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERGL_PROFILE")) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    return m_liste != nullptr;
}

int T_Pac_View_ALU_XListen::SpaltenAnzahl() const {
    int n = 2;
    switch (m_listenart) {
    case 0: case 5: case 6: case 7: case 9: case 10: case 19: case 22: case 24:
    case 29: case 32: case 33: case 34: n = 3; break;
    case 25: case 26: case 27: n = 4; break;
    default: break;
    }
    if (m_listenart == 0 && m_aktiv) ++n;
    return n;
}

void T_Pac_View_ALU_XListen::InitEnumData() {
    if (IsInValid() || !m_liste) return;
    std::vector<T_ListView::Column> cols;
    cols.push_back({Text(L"TST_KurzBez"), 100});
    cols.push_back({Text(m_listenart == 17 ? L"TST_AUSFUEHRUNG" : L"TST_Bezeichnung"), 370});
    switch (m_listenart) {
    case 0: case 5: case 6: case 7: case 9: case 10: case 19: case 22: case 24:
        cols.push_back({Text(L"TST_DRUCKTEXT"), 370});
        break;
    case 29: case 32: case 33: case 34:
        cols.push_back({T_LStringW(), 100, false, true});
        break;
    case 25: case 26: case 27:
        cols.push_back({Text(L"TST_DRUCKTEXT"), 370});
        cols.push_back({T_LStringW(), 100, false, true});
        break;
    default: break;
    }
    if (m_listenart == 0 && m_aktiv) cols.push_back({Text(L"TST_AKTIV"), 100});
    m_liste->SetColumns(std::move(cols));
}

void T_Pac_View_ALU_XListen::CreateMenuAndToolBar() {
    if (!m_aktiv || !m_liste) return;
    ALU_Kontextmenue(m_liste, {CMD_REPORT});
}

void T_Pac_View_ALU_XListen::RegisterEvents() {
    if (!m_liste) return;
    // A double click confirms the chooser with the clicked row.
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(T_CommandManager::CMD_CONFIRM_DIALOG));
    if (m_aktiv)
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventItKontaktContextMenu(e); });
}

void T_Pac_View_ALU_XListen::UnRegisterEvents() {
    // A closed chooser reads no more.
    m_lang.Abbrechen();
    T_ALU_ViewBasis::UnRegisterEvents();
}

void T_Pac_View_ALU_XListen::UpdateCommand(int id, bool& handled, bool& enabled) {
    if (id != CMD_REPORT) return;
    handled = true;
    enabled = m_aktiv;
}

void T_Pac_View_ALU_XListen::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void T_Pac_View_ALU_XListen::LayoutKeys(T_LStringW& sizeKey, T_LStringW& layoutKey) const {
    int n = m_liste ? static_cast<int>(m_liste->GetColumns().size()) : 0;
    if (n == 2) { sizeKey = L"SIZEOF_ALU_XLISTEN"; layoutKey = L"TST_XLISTEN"; }
    else if (n == 4) { sizeKey = L"SIZEOF_ALU_XLISTENDTUNDAKTIV"; layoutKey = L"ALU_XLISTENDTUNDAKTIV"; }
    else { sizeKey = L"SIZEOF_ALU_XLISTENDT"; layoutKey = L"TST_XLISTENDT"; }
}

void T_Pac_View_ALU_XListen::SaveUserData() {
    T_LStringW sizeKey, layoutKey;
    LayoutKeys(sizeKey, layoutKey);
    ALU_Chooser::SaveListLayout(m_liste, sizeKey, layoutKey);
}

void T_Pac_View_ALU_XListen::LoadUserData() {
    T_LStringW sizeKey, layoutKey;
    LayoutKeys(sizeKey, layoutKey);
    ALU_Chooser::LoadListLayout(m_liste, sizeKey, layoutKey);
}

void T_Pac_View_ALU_XListen::Update(T_Observable* source, IMvcMsg* msg) {
    if (!ALU_Chooser::NeuesSuchmuster(*this, m_listenModel, source, msg, m_suchmuster)) return;
    // A new pattern filters the rows the model gave; anything else reads them again.
    if (!msg->Find(L"SUCH")) m_quelleGeladen = false;
    ListeFuellen();
}

void T_Pac_View_ALU_XListen::UpdateModelData() {
    if (!m_liste) return;
    std::vector<int> selected = m_liste->GetSelection();
    if (selected.size() == 1) {
        const T_ListItem& row = m_liste->GetRow(selected.front());
        m_kurzbez = row.GetColumnText(0);
        m_bezeichnung = row.GetColumnText(1);
        m_id = row.data.id;
        switch (m_listenart) {
        case 29: case 32: case 33: case 34: m_basiskey = row.GetColumnText(2); break;
        case 25: case 26: case 27: m_basiskey = row.GetColumnText(3); break;
        default: break;
        }
    } else {
        m_kurzbez.clear();
        m_bezeichnung.clear();
        m_id = T_ID();
    }
    m_listenModel->SetKurzbez(m_kurzbez);
}

bool T_Pac_View_ALU_XListen::ContentToReport() {
    if (!m_liste) return false;
    T_Report report;
    ListViewToReport(*m_liste, report);
    return T_ReportViewer::ViewReport(report, Text(L"TST_PROFIL"), nullptr, 2, nullptr, nullptr);
}

T_LStringW T_Pac_View_ALU_XListen::Druckentext(const std::vector<uint8_t>& blob, const T_LStringW& sprache) {
    T_MultiLanguageRTFText rtf(2);
    if (!rtf.SetFromMultiLanguageText(blob)) return {};
    return rtf.GetText(sprache);
}

T_Pac_View_ALU_XListen::Zeile T_Pac_View_ALU_XListen::ProfilZeile(const T_Velmar_ProfileAllg& r, bool aktiv, const T_LStringW& sprache) {
    return {{r.GetKurzbezeichnung(), r.GetBezeichnung(), Druckentext(r.GetDruckText(), sprache)}, r.GetID(), true,
            aktiv ? (r.GetAktiv() != 0 ? 1 : 0) : -1};
}

// The rows as read, every text in one buffer: neither the read nor the sort allocates a row at a
// time. Once ordered, row k of the list (after the no-entry row) is zeilen[order[k]].
struct T_Pac_View_ALU_XListen::T_LangeQuelle {
    struct T_Zeile {
        T_ID id;
        size_t anfang;  // the short name, then the designation and the print text
        uint32_t kurz, bez, druck;
        int aktiv;
    };
    std::vector<T_Zeile> zeilen;
    std::wstring texte;
    std::vector<uint32_t> order;
    Zeile kopf;
    T_LStringW ja, nein;

    void Add(const T_Velmar_ProfileAllg& r, bool mitAktiv, const T_LStringW& sprache) {
        const T_LStringW druck = Druckentext(r.GetDruckText(), sprache);
        const T_LStringW &k = r.GetKurzbezeichnung(), &b = r.GetBezeichnung();
        zeilen.push_back({r.GetID(), texte.size(), static_cast<uint32_t>(k.size()), static_cast<uint32_t>(b.size()),
                          static_cast<uint32_t>(druck.size()), mitAktiv ? (r.GetAktiv() != 0 ? 1 : 0) : -1});
        texte += k;
        texte += b;
        texte += druck;
    }
    std::wstring_view Text(size_t i, int spalte) const {
        const T_Zeile& z = zeilen[i];
        const size_t von = z.anfang + (spalte > 0 ? z.kurz : 0) + (spalte > 1 ? z.bez : 0);
        return {texte.data() + von, spalte == 0 ? z.kurz : spalte == 1 ? z.bez : z.druck};
    }
    // The query's order: short names as stored (code by code, as the database compares them),
    // then keys. Sorted by the first eight codes kept beside each row's number, so the sort reads
    // memory in turn; the whole names decide only where those agree.
    void Ordnen() {
        order = ALU_NachAnfangOrdnen<uint32_t, 2>(zeilen.size(), [this](size_t i) { return Text(i, 0); }, [](wchar_t c) { return c; },
                                                  [this](size_t a, size_t b) {
                                                      if (const int c = Text(a, 0).compare(Text(b, 0))) return c < 0;
                                                      return zeilen[a].id.GetValue() < zeilen[b].id.GetValue();
                                                  });
    }
    // Row k of the list, made in place (a text already there keeps its memory).
    void Machen(size_t k, T_ListItem& row) const {
        if (k == 0) {
            row = Reihe(kopf, 0, ja, nein);
            return;
        }
        const size_t i = order[k - 1];
        const T_Zeile& z = zeilen[i];
        row.texts.resize(z.aktiv >= 0 ? 4 : 3);
        for (int c = 0; c < 3; ++c) row.texts[c].assign(Text(i, c));
        if (z.aktiv >= 0) row.texts[3] = z.aktiv ? ja : nein;
        row.data = T_ListItemData(z.id, static_cast<int64_t>(k));
    }
};

bool T_Pac_View_ALU_XListen::GehaltenesProfilDazu(IWorkSpace& ws, std::vector<Zeile>& zeilen, bool aktiv, const T_LStringW& sprache) {
    if (!m_gehaltenId && !m_gehaltenKurz) return true;
    const bool dabei = std::any_of(zeilen.begin(), zeilen.end(), [&](const Zeile& z) {
        return m_gehaltenId ? z.id == *m_gehaltenId : !z.texte.empty() && z.texte.front() == *m_gehaltenKurz;
    });
    if (dabei) return true;
    // Not among the rows the filter lets in (another kind, not active): it stands after them.
    T_Error err;
    if (!T_Pac_Model_ALU_Listen::LiesProfile(ws, m_listenModel->GehaltenesProfil(m_gehaltenId, m_gehaltenKurz), 1,
                                             [&](const T_Velmar_ProfileAllg& r) { zeilen.push_back(ProfilZeile(r, aktiv, sprache)); }, err)) {
        ReportErrors(err);
        return false;
    }
    return true;
}

bool T_Pac_View_ALU_XListen::LangLaden(const std::function<T_ListItemList()>& zeilen) {
    m_lang.Abbrechen();
    IWorkSpace* ws = m_listenModel->GetWorkSpace();
    if (m_listenart != 0 || !ws || !T_ALU_LangeListe::Moeglich()) return false;
    const T_Pac_Model_ALU_Listen::T_ProfilAbfrage abfrage = m_listenModel->ProfilAbfrage(m_sortierung, m_filter, m_aktiv ? 0 : 1);
    int64_t anzahl = 0;
    // Read in key order and sorted by short name; profiles of several kinds are sorted out after the read.
    if (abfrage.sort != 1 || abfrage.kinds.size() > 1) return false;
    // Whether it is long is known from its first rows: the others are not counted.
    if (!m_listenModel->ZaehleProfile(abfrage, anzahl, T_ALU_LangeListe::kLang) || anzahl < T_ALU_LangeListe::kLang) return false;
    // The thread touches nothing but the database: texts and language are taken here.
    const T_LStringW sprache = TGetSettings().GetLanguage();
    const bool aktiv = m_aktiv;
    std::vector<Zeile> erste;
    T_Error err;
    auto add = [&](const T_Velmar_ProfileAllg& r) { erste.push_back(ProfilZeile(r, aktiv, sprache)); };
    if (!T_Pac_Model_ALU_Listen::LiesProfile(*ws, abfrage, kErsteZeilen, add, err)) {
        ReportErrors(err);
        return false;
    }
    // The held row is shown at once, wherever it stands: not among the first rows, it stands
    // after them.
    if (!GehaltenesProfilDazu(*ws, erste, aktiv, sprache)) return false;
    m_quelle = std::move(erste);
    m_lange.reset();
    m_quelleGeladen = true;
    m_keineListe = false;
    auto quelle = std::make_shared<T_LangeQuelle>();
    quelle->kopf = ErsteZeile();
    quelle->ja = Text(L"TST_Ja");
    quelle->nein = Text(L"TST_Nein");
    auto fehler = std::make_shared<T_Error>();
    T_ALU_LangeListe::T_Auftrag auftrag;
    auftrag.ordnen = false;
    auftrag.erste = zeilen;
    auftrag.lesen = [ws, abfrage, aktiv, sprache, quelle, fehler](T_ALU_LangeListe::T_Lieferung& lieferung, const std::atomic<bool>& halt) {
        // In parts in key order from the last key read on, so that a stop waits for one part at most.
        T_ID nach(std::numeric_limits<int64_t>::min());
        for (int64_t gelesen = kZeilenJeTeil; gelesen == kZeilenJeTeil;) {
            if (halt) return false;
            gelesen = 0;
            if (!T_Pac_Model_ALU_Listen::LiesProfileAb(*ws, abfrage, nach, kZeilenJeTeil, [&](const T_Velmar_ProfileAllg& r) {
                    quelle->Add(r, aktiv, sprache);
                    nach = r.GetID();
                    ++gelesen;
                }, *fehler))
                return false;
        }
        if (halt) return false;
        quelle->Ordnen();
        // Made in the list's order once all are read, the no-entry row first.
        lieferung.Teil(quelle->order.size() + 1);
        return true;
    };
    auftrag.machen = [quelle](size_t von, size_t bis, T_ListItemList& rows) {
        for (size_t k = von; k < bis; ++k) quelle->Machen(k, rows[k]);
    };
    auftrag.fertig = [this, quelle, fehler](bool ganz) { LangFertig(ganz, quelle, *fehler); };
    return m_lang.Fuellen(*m_liste, std::move(auftrag));
}

void T_Pac_View_ALU_XListen::LangFertig(bool ganz, const std::shared_ptr<const T_LangeQuelle>& quelle, const T_Error& err) {
    if (!ganz) {
        // The list keeps its first rows; the user learns why the rest stays out.
        if (err.HasErrors()) ReportErrors(err);
        return;
    }
    m_quelle.clear();
    m_lange = quelle;
    const std::vector<T_ID> gewaehlt = GewaehlteIds();
    const bool vorgabe = gewaehlt == m_vorgabe;
    // The rows came without the pattern: a pattern searched for meanwhile narrows the whole list now.
    if (!m_suchmuster.Trimmed().empty()) {
        ListeFuellen();
        if (vorgabe) return;
        std::vector<int> rows;
        for (const T_ID& id : gewaehlt)
            if (int row = m_liste->FindRowById(id); row >= 0) rows.push_back(row);
        if (!rows.empty()) m_liste->SetSelection(rows);
        return;
    }
    // The kit kept the user's choice; the opening's choice is made over the whole list.
    if (vorgabe) VorgabeWaehlen(m_liste->GetRowCount());
}

void T_Pac_View_ALU_XListen::QuelleLaden() {
    m_quelle.clear();
    m_lange.reset();
    m_keineListe = false;
    m_quelleGeladen = true;
    auto add = [this](std::vector<T_LStringW> texte, const T_ID& id, int aktiv = -1) {
        m_quelle.push_back({std::move(texte), id, true, aktiv});
    };
    T_Pac_Model_ALU_Listen& m = *m_listenModel;
    const T_LStringW sprache = TGetSettings().GetLanguage();
    auto druck = [&](const std::vector<uint8_t>& blob) { return Druckentext(blob, sprache); };
    switch (m_listenart) {
    case 0:
        // Straight from the rows: a group may hold a great many profiles.
        if (!m.LiesProfile(m_sortierung, m_filter, m_aktiv ? 0 : 1, [&](const T_Velmar_ProfileAllg& r) {
                m_quelle.push_back(ProfilZeile(r, m_aktiv, sprache));
            }))
            m_quelle.clear();
        else if (IWorkSpace* ws = m.GetWorkSpace())
            GehaltenesProfilDazu(*ws, m_quelle, m_aktiv, sprache);
        break;
    case 1:
        if (auto list = m.GibListeFalzkz(m_sortierung, 1))
            for (const auto& bo : *list) add({bo->GetRecord().GetKurzbezeichnung(), bo->GetRecord().GetBezeichnung()}, bo->GetKid());
        break;
    case 2: case 3: {
        if (T_VelmarBO_AusfGruppe* stern = m.GetAusfGruppeSterneintrag())
            add({stern->GetRecord().GetKurzbezeichnung(), stern->GetRecord().GetBezeichnung()}, stern->GetKid());
        auto list = m_listenart == 2 ? m.GibListeAusfGruppen(m_sortierung) : m.GibListeAusfGruppen_Farbkz(m_sortierung, m.GetFarbkz());
        if (list)
            for (const auto& bo : *list) add({bo->GetRecord().GetKurzbezeichnung(), bo->GetRecord().GetBezeichnung()}, bo->GetKid());
        break;
    }
    case 4: case 17:
        if (auto list = m.GibListeAusfTabellen(m_filter))
            for (const auto& bo : *list) {
                const auto& r = bo->GetRecord();
                T_LStringW p1 = m.GetAusfPalette(r.GetPalette1()), p2 = m.GetAusfPalette(r.GetPalette2());
                T_LStringW bez = p1;
                if (m_filter == 1) {
                    T_LStringW s = m.GibTrennzeichen_Ausfgruppe(r.GetAusfGruppe());
                    bez = m_listenart == 4 ? p1 + s + p2 : p2 + s + p1;
                }
                add({T_TSTFormatFactory::GetFormatAusfuehrungsNr(r.GetAusfNr()), bez}, bo->GetKid());
            }
        break;
    case 8:
        add({L"G", Text(L"TST_AS_VST_G")}, {});
        add({L"V", Text(L"TST_AS_VST_V")}, {});
        break;
    case 9:
        if (auto list = m.GibListeVglasTabellen())
            for (const auto& bo : *list) {
                const auto& r = bo->GetRecord();
                if (r.GetTyp() != 1) continue;
                add({r.GetKurzbezeichnung(), r.GetBezeichnung(), druck(r.GetDruckText())}, bo->GetKid());
            }
        break;
    case 10:
        if (auto list = m.GibListeAktiverVglasVarianten())
            for (const auto& bo : *list) {
                const auto& r = bo->GetRecord();
                add({r.GetKurzbezeichnung(), r.GetBezeichnung(), druck(r.GetDruckText())}, bo->GetKid());
            }
        break;
    case 12: {
        int n = m_filter != 0 ? 8 : 1;
        for (int i = 1; i <= n; ++i)
            add({T_LStringW::Number(static_cast<long long>(i)), Text(L"TST_ProfAusfGr_SteuerCode_" + T_LStringW::Number(static_cast<long long>(i)))}, {});
        break;
    }
    case 13:
        add({L"1", Text(L"TST_PROFAUSFGR_STEUERCODE_1")}, {});
        break;
    case 14:
        add({L"a", Text(L"TST_FalzAussen")}, {});
        add({L"i", Text(L"TST_FalzInnen")}, {});
        add({L"F", Text(L"TST_FalzBereich")}, {});
        break;
    case 15:
        add({L"E", Text(L"TST_Einheit")}, {});
        break;
    case 16:
        for (int i = 1; i <= 8; ++i)
            add({T_LStringW::Number(static_cast<long long>(i)), Text(L"TST_Bezug_Kammer_" + T_LStringW::Number(static_cast<long long>(i)))}, {});
        break;
    case 19: {
        auto list = m.GibListeAllerProfilgruppen(m_hersteller);
        if (!list) m_keineListe = true;
        else
            for (const auto& bo : *list) {
                const auto& r = bo->GetRecord();
                add({r.GetKurzbezeichnung(), r.GetBezeichnung(), druck(r.GetDruckText())}, bo->GetKid());
            }
        break;
    }
    case 21:
        if (auto list = m.GibListePreisGruppen(m_filter, m_sortierung))
            for (const auto& bo : *list) add({bo->GetRecord().GetKurzbezeichnung(), bo->GetRecord().GetBezeichnung()}, bo->GetKid());
        break;
    case 22:
        // The series asked from is left out; without one no series is offered.
        if (m_id2.IsNull()) break;
        if (auto list = m.GibListeAllerAktivenSerien(m_id1))
            for (const auto& bo : *list) {
                if (bo->GetKid() == m_id2) continue;
                const auto& r = bo->GetRecord();
                add({r.GetKurzbezeichnung(), r.GetBezeichnung(), druck(r.GetDruckText())}, bo->GetKid());
            }
        break;
    case 23:
        if (auto list = m.GibListeAusPaletten())
            for (const auto& bo : *list) add({bo->GetRecord().GetAttribut(), bo->GetRecord().GetAusftext()}, bo->GetKid());
        break;
    case 24:
        if (auto list = m.GetSystemFarbenListe())
            for (const auto& bo : *list) {
                const auto& r = bo->GetRecord();
                add({r.GetKurzBez(), r.GetLangBez(), druck(m.GetSystemFarbenDruckText(T_Archive(r.GetDruckText())))}, bo->GetKid());
            }
        break;
    case 25: case 26: case 27: case 32: case 33: {
        T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> list;
        switch (m_listenart) {
        case 25: list = m.GetSystemVorbehandlungListe(); break;
        case 26: list = m.GetSystemPaletteListe(); break;
        case 27: list = m.GetSystemOberflaecheListe(); break;
        case 32: list = m.GetSystemWerteDefinitionListe(); break;
        default: list = m.GetSystemBearbKennungListe(); break;
        }
        if (list)
            for (const auto& bo : *list) {
                const auto& r = bo->GetRecord();
                if (m_listenart >= 32) add({r.GetKurzBez(), r.GetLangBez(), r.GetBasisKey()}, bo->GetKid());
                else add({r.GetKurzBez(), r.GetLangBez(), druck(m.GetSystemFarbenDruckText(T_Archive(r.GetDruckText()))), r.GetBasisKey()},
                         bo->GetKid());
            }
        break;
    }
    case 28:
        if (auto list = m.GetBeschichterListe())
            for (const auto& bo : *list) add({bo->GetRecord().GetKurzbezeichnung(), bo->GetRecord().GetBezeichnung()}, bo->GetKid());
        break;
    case 29:
        if (auto attr = m.GetBedingungAttribut(m_text, m_id1))
            for (const auto& w : attr->werte)
                add({m.GetKurzbezSystemVorPalOb_Basiskey(w.GetBasisKey()), w.GetWert(), w.GetBasisKey()}, {});
        break;
    case 30:
        if (auto list = m.GibAktiveListeVerbinderKz())
            for (const auto& bo : *list) add({bo->GetRecord().GetKurzBez(), bo->GetRecord().GetBezeichnung()}, bo->GetKid());
        break;
    case 31:
        if (auto list = m.GibEckVbHauptprofil())
            for (const auto& bo : *list) add({bo->GetRecord().GetBezugkennung(), bo->GetRecord().GetBezeichnung()}, {});
        break;
    case 34:
        if (auto list = m.GetBearbeitungsMakroListe(m_id2))
            for (const auto& bo : *list) add({bo->GetRecord().GetKurzBez(), bo->GetRecord().GetBezeichnung(), T_LStringW()}, bo->GetKid());
        break;
    default:
        break;
    }
}

T_ListItem T_Pac_View_ALU_XListen::Reihe(const Zeile& z, int index, const T_LStringW& ja, const T_LStringW& nein) {
    T_ListItem item(z.texte, T_ListItemData{z.id, index});
    if (z.aktiv >= 0) item.texts.push_back(index == 0 ? T_LStringW() : (z.aktiv ? ja : nein));
    return item;
}

void T_Pac_View_ALU_XListen::ZeileFuellen(const Zeile& z, int& index, const T_RegExp& muster, T_ListItemList& rows, const T_LStringW& ja,
                                          const T_LStringW& nein) const {
    if (z.gefiltert && !muster.IsEmpty() && muster.Match(z.texte.front()) < 0) return;
    rows.push_back(Reihe(z, index, ja, nein));
    ++index;
}

T_Pac_View_ALU_XListen::Zeile T_Pac_View_ALU_XListen::ErsteZeile() const {
    Zeile z{{Text(L"TST_KeinEintrag"), T_LStringW()}, T_ID(), false, -1};
    z.texte.resize(m_listenart == 0 && m_aktiv ? SpaltenAnzahl() - 1 : SpaltenAnzahl());
    if (m_listenart == 0 && m_aktiv) z.aktiv = 0;
    return z;
}

void T_Pac_View_ALU_XListen::SetGehalten(const T_ID& id) {
    m_gehalten = [id](const T_ListItem& r) { return r.data.id == id; };
    m_gehaltenId.reset();
    m_gehaltenKurz.reset();
    if (!id.IsNull()) m_gehaltenId = id;
}

void T_Pac_View_ALU_XListen::SetGehaltenKeine() {
    m_gehalten = [](const T_ListItem&) { return false; };
    m_gehaltenId.reset();
    m_gehaltenKurz.reset();
}

void T_Pac_View_ALU_XListen::SetGehaltenKurzbez(const T_LStringW& kurzbez) {
    SetGehaltenText(0, kurzbez == Text(L"TST_KeinEintrag") ? T_LStringW() : kurzbez);
}

void T_Pac_View_ALU_XListen::SetGehaltenText(int spalte, const T_LStringW& text) {
    m_gehalten = [spalte, text, kein = Text(L"TST_KeinEintrag")](const T_ListItem& r) {
        if (text.empty()) return r.data.id.IsNull() && r.GetColumnText(0) == kein;
        return r.GetColumnText(spalte) == text;
    };
    m_gehaltenId.reset();
    m_gehaltenKurz.reset();
    if (spalte == 0 && !text.empty()) m_gehaltenKurz = text;
}

void T_Pac_View_ALU_XListen::ListeFuellen() {
    if (!m_liste || !m_listenModel) return;
    // Blanks around the pattern do not count; only blanks is no pattern.
    T_LStringW pattern = m_suchmuster.Trimmed();
    T_RegExp muster(pattern, false, true);
    muster.SetBudget(T_RegExp::kFillBudget);
    const bool first = MitKeinEintrag();
    // Looked up once a fill, not once a row: a group may hold a great many profiles.
    const T_LStringW ja = Text(L"TST_Ja"), nein = Text(L"TST_Nein");
    auto zeilen = [&] {
        bool literal = muster.IsLiteral();
        T_ListItemList rows;
        for (int pass = 0; pass < 2; ++pass) {
            rows.clear();
            if (muster.IsEmpty()) rows.reserve(m_quelle.size() + (m_lange ? m_lange->order.size() : 0) + 1);
            int index = 0;
            if (first) ZeileFuellen(ErsteZeile(), index, muster, rows, ja, nein);
            for (const Zeile& z : m_quelle) ZeileFuellen(z, index, muster, rows, ja, nein);
            // A long list's rows are made from what was read only where they are shown.
            for (size_t k = 1; m_lange && k <= m_lange->order.size(); ++k) {
                if (!muster.IsEmpty() && muster.Match(T_LStringW(m_lange->Text(m_lange->order[k - 1], 0))) < 0) continue;
                m_lange->Machen(k, rows.emplace_back());
                rows.back().data.value = index++;
            }
            // A pattern that ran out of steps halfway is taken as text from then on: judge every
            // row alike by going over the rows once more.
            if (literal == muster.IsLiteral()) break;
            literal = true;
        }
        return rows;
    };
    // While a long list is read on, a new pattern narrows the rows in; the whole list is narrowed
    // once it is in.
    if (m_quelleGeladen || !LangLaden(zeilen)) {
        if (!m_quelleGeladen) QuelleLaden();
        m_liste->SetRows(zeilen());
    }
    if (muster.IsBudgetExhausted()) ALU_Chooser::SuchmusterAlsText(pattern);
    VorgabeWaehlen(m_liste->GetRowCount());
}

std::vector<T_ID> T_Pac_View_ALU_XListen::GewaehlteIds() const {
    std::vector<T_ID> ids;
    for (int row : m_liste->GetSelection()) ids.push_back(m_liste->GetRow(row).data.id);
    return ids;
}

bool T_Pac_View_ALU_XListen::MitKeinEintrag() const {
    return m_listenart != 2 && m_listenart != 3 && m_listenart != 5 && m_listenart != 21 && m_listenart != 29;
}

void T_Pac_View_ALU_XListen::VorgabeWaehlen(int count) {
    int select = -1;
    switch (m_listenart) {
    case 0: case 1: case 4: case 9: case 12: case 13: case 23: case 24: case 25: case 26: case 27: case 28:
    case 30: case 32: case 33: case 34:
        select = count > 1 ? 1 : 0;
        break;
    case 8: case 17:
        select = count > 2 ? 1 : 0;
        break;
    case 19:
        select = m_keineListe ? -1 : (count > 2 ? 1 : 0);
        break;
    case 2: case 3: case 10: case 21: case 22:
        select = 0;
        break;
    case 14: case 15: case 16:
        select = 1;
        break;
    default:
        break;
    }
    // What the caller holds, not the first row: confirmed untouched it is no change. A value
    // the list does not offer leaves the list without a selection.
    if (m_gehalten) {
        const int erste = select;
        select = -1;
        for (int i = 0; i < m_liste->GetRowCount(); ++i)
            if (m_gehalten(m_liste->GetRow(i))) {
                select = i;
                break;
            }
        // A search the user typed without the held row among its matches offers its first
        // match, as the list does for a caller holding nothing: the user asked for these rows.
        if (select < 0 && !m_suchmuster.Trimmed().empty()) select = erste;
    }
    // A row the list does not have is not selected (kinds 14 to 16 with every fixed row filtered,
    // kinds without a first row and no rows).
    if (select >= 0 && select < m_liste->GetRowCount()) m_liste->SetSelection({select});
    else m_liste->SetSelection({});
    m_vorgabe = GewaehlteIds();
}

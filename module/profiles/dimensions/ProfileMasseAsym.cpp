#include "module/profiles/dimensions/ProfileMasseAsym.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/profiles/dimensions/VerwAsymProfil.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
T_LStringW KeinEintrag() { return Text(L"TST_KeinEintrag"); }
}  // namespace

// ---- view

T_ALU_ProfilMasseAsymView::T_ALU_ProfilMasseAsymView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                                     const Ids& ids)
    : T_ALU_ProfilMasseView(pac, model, base), m_ids(ids) {}

void T_ALU_ProfilMasseAsymView::InitVerwendungen() {
    for (const wchar_t* key : ALU_VerwAsym::Namen(false)) m_einlegerTexte.push_back(Text(key));
    for (const wchar_t* key : ALU_VerwAsym::Namen(true)) m_kaempferTexte.push_back(Text(key));
}

void T_ALU_ProfilMasseAsymView::ZeigeKnopf(int id, const T_LStringW& text) {
    if (T_Widget* b = Element(id)) b->SetText(text);
    m_knopfGezeigt[id] = text;
}

bool T_ALU_ProfilMasseAsymView::KnopfGeaendert(int id) const {
    T_Widget* b = Element(id);
    auto it = m_knopfGezeigt.find(id);
    return b && (it == m_knopfGezeigt.end() || it->second != b->GetText());
}

T_LStringW T_ALU_ProfilMasseAsymView::KnopfKurzbez(int id) const {
    T_Widget* b = Element(id);
    if (!b || b->GetText() == KeinEintrag()) return {};
    return b->GetText();
}

void T_ALU_ProfilMasseAsymView::SetChooseButtonText(int id, const T_LStringW& text) {
    m_gewaehlt.Aendere([&] {
        if (T_Widget* b = Element(id)) b->SetText(text);
    });
}

void T_ALU_ProfilMasseAsymView::SetChooseButtonVerwendung(const T_LStringW& text, int zeile) {
    if (zeile < 1) return;
    m_gewaehlt.Aendere([&] {
        if (T_Widget* b = Element(m_ids.verwendung)) b->SetText(text);
        m_verwendung = zeile - 1;
        m_verwendungGewaehlt = true;
    });
    SetzeBildVerwendung(m_verwendung);
}

void T_ALU_ProfilMasseAsymView::SetzeBildVerwendung(int index) {
    auto* bild = Get<T_PictureViewer>(m_baseId + m_ids.verwendungBild);
    if (!bild) return;
    const auto& bilder = ALU_VerwAsym::Bilder(IstKaempfer());
    if (index < 0 || index >= static_cast<int>(bilder.size())) {
        bild->SetPicture(T_LStringW());
        return;
    }
    bild->SetPicture(bilder[index]);
}

std::vector<T_ALU_MassZeile> T_ALU_ProfilMasseAsymView::AsymZeilen(int ersterBild) const {
    using M = T_Pac_Model_ALU_ProfAllg;
    auto kaempfer = [](M& m) { return m.GetPfosten() == 1 || m.GetRiegel() == 1; };
    auto versatz = [kaempfer](M& m) { return m.IsHauptprofilRahmenprofile() || m.IsHauptprofilEinleger() || kaempfer(m); };
    auto tuerband = [versatz](M& m) { return versatz(m) || m.IsHauptprofilFluegel1Profile(); };
    auto aufdeck = [](M& m) { return m.IsHauptprofilFluegel1Profile(); };
    auto zahl = [](int id, T_BindValue<M> wert, std::function<bool(M&)> wann, int bild, const wchar_t* key) {
        auto feld = ALU_Bind::Number<M>(id, std::move(wert), T_TSTValidatorFactory::GetMass_DoubleValidator(kMasseMin, kMasseMax));
        return T_ALU_MassZeile{feld.ReadOnly().ShownWhen(std::move(wann)), bild, key};
    };
    auto label = [](int id, std::function<bool(M&)> wann) {
        return T_ALU_MassZeile{ALU_Bind::Label<M>(id).ShownWhen(std::move(wann)), 0, nullptr, false};
    };
    const Ids& i = m_ids;
    return {zahl(i.tuerbandInn, ALU_Get(&M::GetTuerBandMassLeft<>), tuerband, ersterBild, L"ALU_TUERBANDMASS_INNEN"),
            zahl(i.tuerbandAus, ALU_Get(&M::GetTuerBandMassRight<>), tuerband, ersterBild + 1, L"ALU_TUERBANDMASS_AUSSEN"),
            zahl(i.versatzInn, ALU_Get(&M::GetFlgVersatzMassLeft<>), versatz, ersterBild + 2, L"ALU_FLGAUFDECK_VERSATZMASS_INNEN"),
            zahl(i.versatzAus, ALU_Get(&M::GetFlgVersatzMassRight<>), versatz, ersterBild + 3, L"ALU_FLGAUFDECK_VERSATZMASS_AUSSEN"),
            zahl(i.aufdeck, ALU_Get(&M::GetFlgAufdeckMass<>), aufdeck, ersterBild + 4, L"ALU_FLGAUFDECKMASS"),
            label(i.tuerbandLabel1, tuerband), label(i.tuerbandLabel2, tuerband), label(i.versatzLabel1, versatz),
            label(i.versatzLabel2, versatz), label(i.aufdeckLabel, aufdeck)};
}

void T_ALU_ProfilMasseAsymView::ZeigeAsymFelder() {
    // Usage variant.
    m_verwendungGewaehlt = false;
    bool kaempfer = IstKaempfer();
    bool variante = kaempfer || IstEinleger();
    if (variante) {
        m_verwendung = m_profil->GetVerwendung();
        const auto& texte = kaempfer ? m_kaempferTexte : m_einlegerTexte;
        T_LStringW text = m_verwendung >= 0 && m_verwendung < static_cast<int>(texte.size()) ? texte[m_verwendung] : T_LStringW();
        ZeigeKnopf(m_ids.verwendung, text);
        SetzeBildVerwendung(m_verwendung);
    } else {
        m_verwendung = 0;
    }
    for (int id : {m_ids.verwendung, m_ids.verwendungLabel, m_ids.verwendungBild}) Zeige(id, variante);

    // Rebate codes.
    T_ID inn = m_profil->GetFalzkzInn(), aus = m_profil->GetFalzkzAus();
    ZeigeKnopf(m_ids.falzkzInn, inn.IsNull() ? KeinEintrag() : m_profil->GetKurzbezFalzkennzeichen(inn));
    ZeigeKnopf(m_ids.falzkzAus, aus.IsNull() ? KeinEintrag() : m_profil->GetKurzbezFalzkennzeichen(aus));
}

void T_ALU_ProfilMasseAsymView::NimmAsymFelder() {
    // A variant the profile does not offer keeps its stored index (a mullion that is one again
    // finds its variant); a chosen one is always written.
    if (m_verwendungGewaehlt || IstKaempfer() || IstEinleger()) m_profil->SetVerwendung(m_verwendung);
    if (KnopfGeaendert(m_ids.falzkzInn)) m_profil->SetFalzkzInn(m_profil->GetIDFalzkennzeichen(KnopfKurzbez(m_ids.falzkzInn)));
    if (KnopfGeaendert(m_ids.falzkzAus)) m_profil->SetFalzkzAus(m_profil->GetIDFalzkennzeichen(KnopfKurzbez(m_ids.falzkzAus)));
}

// ---- controller

void T_ALU_ProfilMasseAsymCtrl::DispatchCommand(int id, bool& handled, bool flag) {
    handled = true;
    switch (id) {
    case 1202: case 1206: case 1207: break;
    case 1212: ProfilSpeichernUnter(); break;
    case 50040: T_TSTCommandFactory::SendCommand(1207); break;
    case 50041: T_TSTCommandFactory::SendCommand(1206); break;
    case 50042: T_TSTCommandFactory::SendCommand(1202); break;
    case 50043: T_TSTCommandFactory::SendCommand(1212); break;
    case 50450: OnCmd_GenerateReport(flag); break;
    default: handled = false; break;
    }
}

bool T_ALU_ProfilMasseAsymCtrl::ValidateData() {
    if (IsInValid()) return false;
    bool gleich = m_profil->GetFalzkzInn() == m_profil->GetFalzkzAus();
    int verwendung = m_profil->GetVerwendung();
    if ((m_profil->GetPfosten() == 1 || m_profil->GetRiegel() == 1) && (verwendung == 0 || verwendung == 4) && !gleich) {
        T_MessageBox(L"TST_FALZKZ_INN_AUS_GLEICH", L"TST_DatenSpeichern", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    bool sprosse = m_profil->GetSprosTyp1() == 1 || m_profil->GetSprosTyp2() == 1 || m_profil->GetSprosTyp3() == 1 ||
                   m_profil->GetSprosTyp4() == 1 || m_profil->GetSprosTyp5() == 1 || m_profil->GetSprosTyp6() == 1;
    if (sprosse && !gleich) {
        T_MessageBox(L"TST_FALZKZ_INN_AUS_GLEICH_SPROSSE", L"TST_DatenSpeichern", T_MessageBox::Information, T_MessageBox::Ok)
            .RunModal();
        return false;
    }
    return true;
}

bool T_ALU_ProfilMasseAsymCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->ReloadProfilMasse();
    m_asymView->ZeigeFelder();
    return true;
}

bool T_ALU_ProfilMasseAsymCtrl::Waehle(const T_LStringW& dialogKey, int listenart, T_LStringW& kurzbez, T_ID& id) {
    bool ok;
    {
        T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(dialogKey), m_pac, 0, listenart,
                                         T_ID(), T_ID(), T_LStringW(), false);
        // The code the button shows (none: the no-entry row).
        chooser.SetGehaltenKurzbez(kurzbez);
        ok = chooser.Start();
        if (ok) {
            kurzbez = chooser.GetNewKurzbez();
            id = chooser.GetSelectID();
        }
    }
    return ok;
}

void T_ALU_ProfilMasseAsymCtrl::OnButtonSelectFalzkz(T_Event& e) {
    if (IsInValid()) return;
    int id = m_asymView->SmallId(e);
    const auto& ids = m_asymView->GetIds();
    const wchar_t* key = id == ids.falzkzInn ? L"TST_FALZKENNZEICHEN_INNEN" : id == ids.falzkzAus ? L"TST_FALZKENNZEICHEN_AUSSEN" : nullptr;
    if (!key) return;
    const T_Widget* knopf = m_asymView->Element(id);
    const T_LStringW gezeigt = knopf ? knopf->GetText() : T_LStringW();
    T_LStringW kurzbez = gezeigt;
    T_ID code;
    // The code it showed coming back changes nothing.
    if (Waehle(key, 1, kurzbez, code) && kurzbez != gezeigt) m_asymView->SetChooseButtonText(id, kurzbez);
}

void T_ALU_ProfilMasseAsymCtrl::OnButtonSelectVerwendung(T_Event&) {
    if (IsInValid()) return;
    T_Pac_Model_ALU_VerwAsymProfil auswahl(nullptr);
    // The dialog opens on the variant the tab shows.
    auswahl.SetzeAuswahlZeile(m_asymView->GetVerwendungsIndex() + 1);
    bool kaempfer = m_profil->GetPfosten() == 1 ? true : m_profil->GetRiegel() == 1;
    bool ok;
    {
        T_Pac_ALU_VerwAsymProfil dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FORMEL"), m_pac, &auswahl, kaempfer);
        ok = dialog.Start();
    }
    if (ok) m_asymView->SetChooseButtonVerwendung(auswahl.GibAuswahlText(), auswahl.GibAuswahlZeile());
}

void T_ALU_ProfilMasseAsymView::HoereAsymKnoepfe(T_ALU_ProfilMasseAsymCtrl* ctrl) {
    HoereFokus();
    for (int id : {m_ids.falzkzInn, m_ids.falzkzAus})
        Listen(Element(id), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
            if (ctrl) ctrl->OnButtonSelectFalzkz(e);
        });
    Listen(Element(m_ids.verwendung), EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectVerwendung(e);
    });
}

void T_ALU_ProfilMasseAsymView::FolgeProfil(T_Observable* source, IMvcMsg* msg) {
    if (!msg || !m_profil) return;
    if ((msg->Find(L"180") || msg->Find(L"183") || msg->Find(L"TST_ProfileBearbeitenMasseHP")) && IstFuerProfil()) {
        m_faellig = true;
        if (source == m_profil) Redraw(false);
    }
    if (msg->Find(L"182")) ZeigeBild(51);
}

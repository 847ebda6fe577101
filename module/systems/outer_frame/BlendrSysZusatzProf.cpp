/*
 * Connects the shared additional-profile pages to the rows of the outer-frame system.
 * ZusatzprofilArt holds the settings and factories, and its daten callback wraps the model in a
 * T_BldDaten, through which the pages reach the data. Deleting and switching address a stored row
 * by its number. Editing goes through one working copy in the model: SetzeAuswahl picks the row,
 * Lade reads it, Setze changes it and Schreibe stores it.
 */
#include "module/systems/outer_frame/BlendrSysZusatzProf.h"
#include "module/formulas/FormelKlassen.h"
#include "platform/widgets/Resource.h"

using M = T_Pac_Model_ALU_SerBlendrahmenSystem;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// The outer-frame rows: the model's current row is the working copy, a number below 0 a new row.
class T_BldDaten : public I_ALU_ZusProfDaten {
public:
    // Holds references only: the model must outlive this object. The selection lies in the model's
    // working copy, so another T_BldDaten on the same model sees it too.
    explicit T_BldDaten(M& m) : m_m(m), m_z(ALU_SerBld::ZusProfZeile(m)) {}
    std::vector<T_ALU_ZusProfZeile> Zeilen() override {
        std::vector<T_ALU_ZusProfZeile> out;
        for (const T_Velmar_SerBldZusProf* r : ALU_SerBld::GibListeSerBlendrahmenZusatzprofile(m_m)) out.push_back(Von(*r));
        return out;
    }
    T_LStringW VariantenText(const T_ALU_ZusProfZeile& z) override { return ALU_SerBld::GibVariantenText(m_m, z.system, z.variante); }
    bool Loesche(int64_t nummer) override { return ALU_SerBld::LoescheZeileBldSysZusatzprofil(m_m, nummer); }
    bool AktivPassiv(int64_t nummer, int aktiv) override { return ALU_SerBld::UpdateZusatzprofilAktivPassiv(m_m, nummer, aktiv); }
    T_Error& Fehler() override { return m_m.GetErrors(); }
    // Only notes the number and reads nothing; Lade does that. For a new row the given number is
    // ignored and -1 is set, which IstNeu recognises.
    void SetzeAuswahl(bool neu, int64_t nummer) override { m_z.SetzeTabnummer(neu ? -1 : nummer); }
    bool IstNeu() const override { return m_z.GibTabnummer() < 0; }
    T_ALU_ZusProfZeile Lade() override {
        m_z.LadeSerBldZusatzprofil(m_z.GibTabnummer());
        return Kopie();
    }
    void Setze(const T_ALU_ZusProfZeile& z) override {
        ALU_ZusProf::Setze(m_z, z);
        m_z.SetOperator(z.op);
    }
    T_ALU_ZusProfZeile Kopie() const override {
        T_ALU_ZusProfZeile z = Von(m_z.Zeile());
        // Replaces the number Von took from the record's ID by the selected one, so the copy of a
        // new row reports a number below 0.
        z.nummer = m_z.GibTabnummer();
        return z;
    }
    bool Schreibe(bool alle) override {
        // An existing row is updated and alle has no effect; it is passed on only when a new row
        // is created.
        if (!IstNeu()) return m_z.UpdateSerBldZusatzprofil();
        int64_t nummer = -1;
        return m_z.NeueZeileSerBldZusatzprofil(nummer, alle);
    }
    std::vector<std::pair<T_ID, T_LStringW>> Varianten() override { return ALU_ZusProf::Varianten(m_m.GetRahmenVariantenListe()); }
    T_ID ProfilVon(const T_LStringW& kurzbez) override { return ALU_SerBld::GibIDProfileAllg(m_m, kurzbez); }
    T_ID Profilgruppe() override { return m_m.GibIDProfilgruppe(); }
    T_ID System() override {
        T_Uc_ALU_SerBlendrahmenSystem* uc = m_m.GetUseCase();
        return uc ? uc->GibIDSerBld() : T_ID();
    }
    T_ID Serie() override { return m_m.GibIDSerie(); }
    void ProfilTexte(const T_ID& profil, T_LStringW& kurz, T_LStringW& bez, double& breite, T_LStringW& einheit) override {
        ALU_ZusProf::Texte(m_m, profil, kurz, bez, breite, einheit);
    }

private:
    static T_ALU_ZusProfZeile Von(const T_Velmar_SerBldZusProf& r) {
        T_ALU_ZusProfZeile z = ALU_ZusProf::Felder(r);
        // The record's ID value serves as the row number, the same number Loesche and AktivPassiv
        // are later given.
        z.nummer = r.GetID().GetValue();
        z.system = r.GetSerBld();
        z.variante = r.GetVariante();
        return z;
    }
    M& m_m;
    T_ALU_BldZusProfZeile& m_z;
};
}  // namespace

namespace ALU_SerBld {
const T_ALU_ZusProfArt& ZusatzprofilArt() {
    static const T_ALU_ZusProfArt a = [] {
        T_ALU_ZusProfArt a;
        a.ladeCode = L"252";
        a.tabCode = L"252TAB";
        a.saveCode = L"250SAVE";
        a.layout = L"SERBLDZUSATZPROF";
        a.dialogLayout = L"DLG_BLDSYSZUSATZPROFIL";
        a.profilLaufart = L"TST_ZUSATZPROFILE";
        a.profilFilter = 33;
        a.formel = [] { return std::make_unique<T_BldSysZusFormelBK>(); };
        a.daten = [](T_Model_Basis* m) -> std::unique_ptr<I_ALU_ZusProfDaten> {
            auto* bld = dynamic_cast<M*>(m);
            // A model of another type gives a null pointer, which the caller has to test. The
            // caller owns the adapter, not the model behind it.
            if (!bld) return nullptr;
            return std::make_unique<T_BldDaten>(*bld);
        };
        // Evaluated at each call, so the hint follows the model's current use: 1 selects the
        // element text, any other value the basic-data text. Another model type gives an empty
        // hint.
        a.hinweis = [](T_Model_Basis* m) -> T_LStringW {
            auto* bld = dynamic_cast<M*>(m);
            if (!bld) return T_LStringW();
            // One sentence per language: the words stand in each language's order.
            return TGetResource().GetText(
                L"TST_ZUSATZPROFIL_BEI_VERWENDUNG_ALS",
                Text(ALU_SerBld::GetZusatzprofilVerwendungAls(*bld) == 1 ? L"TST_ELEMENT_RAHMENSYSTEM" : L"TST_GRUNDDATEN_RAHMENSYSTEM"));
        };
        a.dialog = [](T_PacRunMode* runMode, T_Pac_Basis* tab) { return T_Pac_ALU_BldsysZusatzProfilBearbeiten(runMode, tab).Start(); };
        return a;
    }();
    return a;
}
}  // namespace ALU_SerBld

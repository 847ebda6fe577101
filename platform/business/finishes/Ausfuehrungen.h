#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"
#include <memory>
#include <vector>

class T_Pac_Basis;

// A finish table as the lists read it, and the rows of a list.
using T_ALU_ViewAusfuehrungTab = T_Velmar_AusfuehrungTab;
using T_ALU_ViewAusfuehrungTabListe = std::vector<std::unique_ptr<T_ALU_ViewAusfuehrungTab>>;

// Finish master data of a manufacturer: palette, groups and the lookups the lists and editors
// share. Every query is narrowed to one manufacturer.
namespace ALU_Ausf {
// The colour code text of a finish: red, green and blue as three digits each joined by "-",
// empty when red is empty ("5", "128", "" gives "005-128-000").
T_LStringW FarbcodeText(const T_LStringW& rot, const T_LStringW& gruen, const T_LStringW& blau);
// The technical codes a group may have, in the order they are offered (4 never is).
const std::vector<int>& TechnKennungen();
// The text key of a technical code.
const wchar_t* TechnKennungText(int code);

// The manufacturer's rows; with a key only those with it (attribute, short name), ordered by it.
std::vector<std::unique_ptr<T_Velmar_AusfPalTech>> Paletten(IWorkSpace& ws, const T_ID& hersteller, const T_LStringW& attribut = {});
std::vector<std::unique_ptr<T_Velmar_AusfGruppe>> Gruppen(IWorkSpace& ws, const T_ID& hersteller, const T_LStringW& kurzbez = {});
// The manufacturer's finish tables of a kind; nummer > 0: only that one.
T_ALU_ViewAusfuehrungTabListe Tabellen(IWorkSpace& ws, const T_ID& hersteller, int art, int nummer = 0);
// A record's short text by key, empty for none.
T_LStringW PaletteText(IWorkSpace& ws, const T_ID& palette);
T_LStringW GruppeKurz(IWorkSpace& ws, const T_ID& gruppe);

// Deletes a palette entry, group or finish table with what it owns; references to it are
// cleared. Needs the exclusive edit access.
bool Loesche(IWorkSpace* ws, const T_TableDef& def, const T_ID& id, T_Error& err);
inline bool LoescheAusfpalette(IWorkSpace* ws, const T_ID& id, T_Error& err) { return Loesche(ws, T_Velmar_AusfPalTech::StaticDef(), id, err); }
inline bool LoescheAusfGruppe(IWorkSpace* ws, const T_ID& id, T_Error& err) { return Loesche(ws, T_Velmar_AusfGruppe::StaticDef(), id, err); }
inline bool LoescheAusfTabelle(IWorkSpace* ws, const T_ID& id, T_Error& err) { return Loesche(ws, T_Velmar_AusfuehrungTab::StaticDef(), id, err); }
// Sets a palette entry's print text in the user's language from its finish text. Needs the
// exclusive edit access.
bool SyncDruckTextWithBezeichnung_Ausfpalette(IWorkSpace* ws, const T_ID& id, T_Error& err);
// The text of a group's technical code.
T_LStringW GibTechnischeKennung(int code);
// The texts a finish table's row shows: its group's short name, its outside and inside finish.
inline T_LStringW GetAusfGrp(IWorkSpace& ws, const T_Velmar_AusfuehrungTab& t) { return GruppeKurz(ws, t.GetAusfGruppe()); }
inline T_LStringW GetAusfAussen(IWorkSpace& ws, const T_Velmar_AusfuehrungTab& t) { return PaletteText(ws, t.GetPalette1()); }
inline T_LStringW GetAusfInnen(IWorkSpace& ws, const T_Velmar_AusfuehrungTab& t) { return PaletteText(ws, t.GetPalette2()); }
}  // namespace ALU_Ausf

using T_Velmar_AusfGruppen = T_Velmar_AusfGruppe;
using T_VelmarBO_AusfGruppen = T_VelmarBO_AusfGruppe;

class T_Uc_ALU_AusfPalTech;

// One entry of a manufacturer's finish palette, new (Init) or loaded by attribute (SetPalette).
class T_Pac_Model_ALU_AusfPalTech : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_AusfPalTech)
public:
    explicit T_Pac_Model_ALU_AusfPalTech(IWorkSpace* ws);
    T_Pac_Model_ALU_AusfPalTech(T_Pac_Basis* agent, T_Uc_ALU_AusfPalTech* uc);

    void Init();
    bool SetPalette();
    T_Velmar_AusfPalTech& Palette() { return m_palette.Rec(); }

    bool IsNew() const { return m_neu; }
    void SetNew(bool n) { m_neu = n; }
    const T_ID& GetHersteller() const { return m_hersteller; }
    void SetHersteller(const T_ID& h) { m_hersteller = h; }
    T_LStringW GetAttribut() const { return m_palette.Rec().GetAttribut(); }
    void SetAttribut(const T_LStringW& a) { m_palette.Rec().SetAttribut(a); }
    const T_LStringW& GetOrgAttribut() const { return m_orgAttribut; }
    void SetOrgAttribut(const T_LStringW& a) { m_orgAttribut = a; }
    T_LStringW GetAusfText() const { return m_palette.Rec().GetAusftext(); }
    void SetAusfText(const T_LStringW& t) { m_palette.Rec().SetAusftext(t); }
    T_LStringW GetFarbeRot() const { return m_palette.Rec().GetFarbeRot(); }
    T_LStringW GetFarbeGruen() const { return m_palette.Rec().GetFarbeGruen(); }
    T_LStringW GetFarbeBlau() const { return m_palette.Rec().GetFarbeBlau(); }
    void SetFarbeRot(const T_LStringW& v) { m_palette.Rec().SetFarbeRot(v); }
    void SetFarbeGruen(const T_LStringW& v) { m_palette.Rec().SetFarbeGruen(v); }
    void SetFarbeBlau(const T_LStringW& v) { m_palette.Rec().SetFarbeBlau(v); }
    T_LStringW GetRalTon() const { return m_palette.Rec().GetRalTon(); }
    void SetRalTon(const T_LStringW& v) { m_palette.Rec().SetRalTon(v); }
    T_ID GetSystemFarbe() const { return m_palette.Rec().GetSystemFarbe(); }
    void SetSystemFarbe(const T_ID& id);
    T_LStringW GetSystemFarbeStringkey() const;
    int32_t GetAktiv() const { return m_palette.Rec().GetAktiv(); }
    void SetAktiv(int32_t a) { m_palette.Rec().SetAktiv(a); }
    T_ID GetID() const { return m_palette.Rec().GetID(); }
    // The colour code text of the entry as it stands.
    T_LStringW GetFarbcodeText() const { return ALU_Ausf::FarbcodeText(GetFarbeRot(), GetFarbeGruen(), GetFarbeBlau()); }

    // The manufacturer's palette holds an entry with this attribute.
    bool GetAusfPaletteTechnikNachAusfText(const T_ID& hersteller, const T_LStringW& attribut);
    // The manufacturer's entry with this finish text, or none.
    std::unique_ptr<T_Velmar_AusfPalTech> GetAusfuehrungsPaletteTechnikNachAusfText(const T_ID& hersteller, const T_LStringW& text);
    // Fills the entry from the system colour of that short name: attribute and finish text
    // from its short and long name, the colour, RAL tone and print text; false when none has it.
    bool GetSystemfarbe_ByKurzbez(const T_LStringW& kurzbez);

    // The checks of a save, in their order; the reason is in the errors.
    bool Pruefen();
    // Inserts a new entry or writes the edited one (checked again in the write).
    bool Speichern();
    bool InsertData() { return m_neu && Speichern(); }
    bool UpdateData() { return !m_neu && Speichern(); }
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    T_Uc_ALU_AusfPalTech* m_uc = nullptr;
    T_RootPart<T_Velmar_AusfPalTech> m_palette;
    T_ModelParts m_parts{m_palette};
    T_ID m_hersteller;
    T_LStringW m_orgAttribut;
    bool m_neu = true;
};

class T_Uc_ALU_AusfPalTech : public T_ALU_ModelUseCase<T_Pac_Model_ALU_AusfPalTech> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_AusfPalTech)
    void SetHersteller(const T_ID& h) { m_hersteller = h; }
    const T_ID& GetHersteller() const { return m_hersteller; }
    void SetAttribut(const T_LStringW& a) { m_attribut = a; }
    const T_LStringW& GetAttribut() const { return m_attribut; }

private:
    T_ID m_hersteller;
    T_LStringW m_attribut;
};

class T_Uc_ALU_AusfGruppe;

// One finish group of a manufacturer, new or loaded by short name; also the copy of a group
// under a new short name and name (the save-as dialog's two texts, Kopie()).
class T_Pac_Model_ALU_AusfGruppe : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_AusfGruppe)
public:
    explicit T_Pac_Model_ALU_AusfGruppe(IWorkSpace* ws);
    T_Pac_Model_ALU_AusfGruppe(T_Pac_Basis* agent, T_Uc_ALU_AusfGruppe* uc);

    void Init();
    bool SetGruppe();
    T_Velmar_AusfGruppe& Gruppe() { return m_gruppe.Rec(); }
    T_Velmar_AusfGruppe& Kopie() { return m_kopie; }

    bool IsNew() const { return m_neu; }
    void SetNew(bool n) { m_neu = n; }
    const T_ID& GetHersteller() const { return m_hersteller; }
    void SetHersteller(const T_ID& h) { m_hersteller = h; }
    T_ID GetID() const { return m_gruppe.Rec().GetID(); }
    T_LStringW GetKurzbez() const { return m_gruppe.Rec().GetKurzbezeichnung(); }
    void SetKurzbez(const T_LStringW& k) { m_gruppe.Rec().SetKurzbezeichnung(k); }
    const T_LStringW& GetOrgKurzbez() const { return m_orgKurzbez; }
    void SetOrgKurzbez(const T_LStringW& k) { m_orgKurzbez = k; }
    T_LStringW GetBezeichnung() const { return m_gruppe.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_gruppe.Rec().SetBezeichnung(b); }
    int32_t GetTechnKennung() const { return m_gruppe.Rec().GetFarbkz(); }
    void SetTechnKennung(int32_t k) { m_gruppe.Rec().SetFarbkz(k); }
    T_LStringW GetTrennzeichenFarbe() const { return m_gruppe.Rec().GetTrennzeichen(); }
    void SetTrennzeichenFarbe(const T_LStringW& t) { m_gruppe.Rec().SetTrennzeichen(t); }

    std::unique_ptr<T_Velmar_AusfGruppe> GetGruppeNachHerstellerUndKurzbez(const T_ID& hersteller, const T_LStringW& kurzbez);
    std::unique_ptr<T_Velmar_AusfGruppe> GetGruppeNachBezeichnung(const T_ID& hersteller, const T_LStringW& bezeichnung);

    // The editor's checks in their order (the reason in the errors).
    bool Pruefen();
    // The save-as dialog's checks on the copy's short name and name.
    bool PruefenKopie();
    bool Speichern();
    bool InsertData() { return m_neu && Speichern(); }
    bool UpdateData() { return !m_neu && Speichern(); }
    // Copies the manufacturer's group of the source short name under the new short name and
    // name: technical code and colour separator with it.
    bool AusfGruppeSaveAs(const T_ID& hersteller, const T_LStringW& quelle, const T_LStringW& kurzbez, const T_LStringW& bezeichnung);
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    // The checks of a group that is to be new, on these two texts.
    bool PruefeNeu(const T_LStringW& kurz, const T_LStringW& bez);
    T_Uc_ALU_AusfGruppe* m_uc = nullptr;
    T_RootPart<T_Velmar_AusfGruppe> m_gruppe;
    T_ModelParts m_parts{m_gruppe};
    T_Velmar_AusfGruppe m_kopie;
    T_ID m_hersteller;
    T_LStringW m_orgKurzbez;
    bool m_neu = true;
};

class T_Uc_ALU_AusfGruppe : public T_ALU_ModelUseCase<T_Pac_Model_ALU_AusfGruppe> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_AusfGruppe)
    void SetHersteller(const T_ID& h) { m_hersteller = h; }
    const T_ID& GetHersteller() const { return m_hersteller; }
    void SetKurzbez(const T_LStringW& k) { m_kurzbez = k; }
    const T_LStringW& GetKurzbez() const { return m_kurzbez; }
    // The manufacturer's group of that short name, or none.
    std::unique_ptr<T_Velmar_AusfGruppe> GetAusfGruppeNachHerstellerUndKurzbez(const T_ID& hersteller, const T_LStringW& kurzbez);
    T_LStringW GibKurzbezAusfuehrungsGruppe(const T_ID& gruppe);

private:
    T_ID m_hersteller;
    T_LStringW m_kurzbez;
};

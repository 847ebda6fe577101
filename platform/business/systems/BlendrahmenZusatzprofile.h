#pragma once
#include "platform/business/common/ElementDialog.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include <memory>

// The additional-profile rows of the outer-frame system the frame-system model holds, as the
// additional-profile tab and its row dialog see them: a row is known by its number (the row's
// key), -1 being a new row; the row dialog edits the current row as a working copy that the
// model writes at once, behind the exclusive edit access.
using T_VelmarBO_SerBldZusProfListe = std::vector<const T_Velmar_SerBldZusProf*>;

class T_ALU_BldZusProfZeile {
public:
    explicit T_ALU_BldZusProfZeile(T_Pac_Model_ALU_SerBlendrahmenSystem& m) : m_model(m) {}
    void SetzeTabnummer(int64_t nummer);
    int64_t GibTabnummer() const { return m_nummer; }
    // The stored fields of the row of that number become the current row's (a new row: defaults,
    // active, no mounting type, the first variant).
    bool LadeSerBldZusatzprofil(int64_t nummer);
    T_Velmar_SerBldZusProf& Zeile() { return m_element.Draft(); }

    T_ID GetVariante_ZusProf() const { return m_element.Draft().GetVariante(); }
    void SetVariante_ZusProf(const T_ID& v) { m_element.Draft().SetVariante(v); }
    T_ID GetProfile_ZusProf() const { return m_element.Draft().GetProfil(); }
    void SetProfile_ZusProf(const T_ID& v) { m_element.Draft().SetProfil(v); }
    T_LStringW GetFormel_ZusProf() const { return m_element.Draft().GetFormel(); }
    void SetFormel_ZusProf(const T_LStringW& v) { m_element.Draft().SetFormel(v); }
    int32_t GetWinkel_ZusProf() const { return m_element.Draft().GetWinkel(); }
    void SetWinkel_ZusProf(int32_t v) { m_element.Draft().SetWinkel(v); }
    int32_t GetZuordnungIf_ZusProf() const { return m_element.Draft().GetZuordnungIf(); }
    void SetZuordnungIf_ZusProf(int32_t v) { m_element.Draft().SetZuordnungIf(v); }
    int32_t GetAktiv_ZusProf() const { return m_element.Draft().GetAktiv(); }
    void SetAktiv_ZusProf(int32_t v) { m_element.Draft().SetAktiv(v); }
    T_LStringW GetOnline_ZusProf() const { return m_element.Draft().GetOnline(); }
    void SetOnline_ZusProf(const T_LStringW& v) { m_element.Draft().SetOnline(v); }
    int32_t GetMontageart_ZusProf() const { return m_element.Draft().GetMontageart(); }
    void SetMontageart_ZusProf(int32_t v) { m_element.Draft().SetMontageart(v); }
    T_LStringW GetEigenschaftKey() const { return m_element.Draft().GetEigenschaftKey(); }
    void SetEigenschaftKey(const T_LStringW& v) { m_element.Draft().SetEigenschaftKey(v); }
    int32_t GetOperator() const { return m_element.Draft().GetOperator(); }
    void SetOperator(int32_t v) { m_element.Draft().SetOperator(v); }
    T_LStringW GetWertKey() const { return m_element.Draft().GetWertKey(); }
    void SetWertKey(const T_LStringW& v) { m_element.Draft().SetWertKey(v); }

    // The current row as a new row; nummer the new row's number. With alle, one row per frame
    // variant, all in one write: none is inserted when one is refused, so a second try does not
    // double the rows. Without variants, nothing is inserted and that is no failure.
    bool NeueZeileSerBldZusatzprofil(int64_t& nummer, bool alle = false);
    // The current row written under its number.
    bool UpdateSerBldZusatzprofil();

private:
    T_Pac_Model_ALU_SerBlendrahmenSystem& m_model;
    int64_t m_nummer = -1;
    T_ALU_Element<T_Velmar_SerBldZusProf> m_element;
};

namespace ALU_SerBld {
// The model's current additional-profile row (one per model).
T_ALU_BldZusProfZeile& ZusProfZeile(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
T_VelmarBO_SerBldZusProfListe GibListeSerBlendrahmenZusatzprofile(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
T_VelmarBO_SerBldZusProfListe GibSerBldZusatzprofilNachTabnummer(T_Pac_Model_ALU_SerBlendrahmenSystem& m, int64_t nummer);
// The variant's short name and description, as the variant list shows them.
T_LStringW GibVariantenText(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_ID& system, const T_ID& variante);
int GetZusatzprofilVerwendungAls(T_Pac_Model_ALU_SerBlendrahmenSystem& m);
bool LoescheZeileBldSysZusatzprofil(T_Pac_Model_ALU_SerBlendrahmenSystem& m, int64_t nummer);
bool UpdateZusatzprofilAktivPassiv(T_Pac_Model_ALU_SerBlendrahmenSystem& m, int64_t nummer, int aktiv);
// The profile of a short name in the system's profile group; null for none.
T_ID GibIDProfileAllg(T_Pac_Model_ALU_SerBlendrahmenSystem& m, const T_LStringW& kurzbez);
}  // namespace ALU_SerBld

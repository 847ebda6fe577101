#pragma once
#include "platform/framework/Model.h"
#include "platform/widgets/Widgets.h"
#include <functional>
#include <map>
#include <vector>

// The parameters and the answer of the short-name chooser: the list kind it shows for the
// active profile group and series (short names as the tree names them), its title and the
// short name chosen.
class T_Pac_Model_ALU_KurzbChooser : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_KurzbChooser)
public:
    // The rows of a list kind: short name in column 0, description in column 1.
    using Zeilen = std::function<T_ListItemList(IWorkSpace&, const T_LStringW& profilgruppe, const T_LStringW& serie)>;
    T_Pac_Model_ALU_KurzbChooser();
    // The lists the choosers offer, by kind (4: the outer-frame systems of a series); a use
    // case that owns the records registers its kind.
    static void RegisterListentyp(int typ, Zeilen zeilen);
    // A list kind whose rows depend on the sash-type system kind as well (5: the sash-type
    // systems of the active series of that kind).
    using ZeilenMitKennung = std::function<T_ListItemList(IWorkSpace&, const T_LStringW& profilgruppe, const T_LStringW& serie, int kennung)>;
    static void RegisterListentypMitKennung(int typ, ZeilenMitKennung zeilen);
    void SetKennungFlgsystem(int kennung) { m_kennung = kennung; }
    int GetKennungFlgsystem() const { return m_kennung; }

    void SetProfilgruppe(const T_LStringW& kurz) { m_profilgruppe = kurz; }
    void SetSerie(const T_LStringW& kurz) { m_serie = kurz; }
    void SetListentyp(int typ) { m_typ = typ; }
    void SetDialogtitel(const T_LStringW& titel) { m_titel = titel; }
    const T_LStringW& GetDialogtitel() const { return m_titel; }
    int GetListentyp() const { return m_typ; }
    void SetKurzbezeichnung(const T_LStringW& kurz) { m_kurz = kurz; }
    const T_LStringW& GetKurzbezeichnung() const { return m_kurz; }
    // The rows of the kind set; none for a kind nobody registered.
    T_ListItemList GibZeilen() const;

    // A variant chooser's further settings (the profile usage, the context's keys, several
    // variants at once) and its answer: the chosen variants' short names in order, with their
    // designations by short name; the profile's short name is GetKurzbezeichnung.
    void SetProfilverwendung(int v) { m_verwendung = v; }
    int GetProfilverwendung() const { return m_verwendung; }
    void SetIDProfilgruppe(const T_ID& g) { m_idGruppe = g; }
    const T_ID& GetIDProfilgruppe() const { return m_idGruppe; }
    void SetIDSerie(const T_ID& s) { m_idSerie = s; }
    const T_ID& GetIDSerie() const { return m_idSerie; }
    void SetMehrfachauswahl(bool m) { m_mehrfach = m; }
    bool IsMehrfachauswahl() const { return m_mehrfach; }
    std::vector<T_LStringW>& GetVariantenKurzbez() { return m_varianten; }
    std::map<T_LStringW, T_LStringW>& GetVariantenTexte() { return m_texte; }

private:
    T_LStringW m_profilgruppe, m_serie, m_titel, m_kurz;
    int m_typ = 0;
    int m_kennung = 0;
    int m_verwendung = 0;
    T_ID m_idGruppe, m_idSerie;
    bool m_mehrfach = false;
    std::vector<T_LStringW> m_varianten;
    std::map<T_LStringW, T_LStringW> m_texte;
};

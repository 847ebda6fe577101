#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include <memory>
#include <vector>

// The small records of a profile group that the right-hand lists keep: bar lengths, delivery
// variants, weight classes and insulation zones. Each is one row of T_ALU_StammsatzArt; the model,
// the list and the deletion are one template over the record.
struct T_ALU_StammsatzArt {
    const char* schluessel;      // the key field: unique in the profile group
    bool laenge;                 // the key is a length (greater than 0), else a short name (not empty)
    const wchar_t* ungueltig;    // message: the key is empty or not positive
    const wchar_t* vergeben;     // message: another record of the group has the key
    void (*vorbelegen)(T_Record&);  // the values of a new record
};

namespace ALU_Stammsatz {
// The records of the profile group, by key.
template <class R> std::vector<std::unique_ptr<R>> Liste(IWorkSpace& ws, const T_ID& gruppe, const T_ALU_StammsatzArt& art) {
    T_Error err;
    // The key field is the kind's (named at run time): the untyped read, over R's own declaration.
    std::vector<std::unique_ptr<R>> out;
    if (!T_RecordStore::Fetch(ws, R::StaticDef(), T_RecordStore::Where<R>({{"Profilgruppe", gruppe}}), {{art.schluessel}},
                              [&out]() -> T_Record& { return *out.emplace_back(std::make_unique<R>()); }, err))
        out.clear();
    return out;
}
// Deletes the record with what it owns in one transaction; references to it are cleared.
bool Loeschen(IWorkSpace* ws, const T_TableDef& def, const T_ID& id, T_Error& err);
// Another record of the group than `self` has the key.
bool Vergeben(IWorkSpace& ws, const T_TableDef& def, const T_ALU_StammsatzArt& art, const T_ID& gruppe, const T_ID& self,
              const T_Value& schluessel, T_Error& err);
}  // namespace ALU_Stammsatz

// One record of a profile group being created (new mode) or changed.
template <class R> class T_ALU_StammsatzModel : public T_Model_Basis {
public:
    using Satztyp = R;
    T_ALU_StammsatzModel(IWorkSpace* ws, const T_ALU_StammsatzArt& art) : T_Model_Basis(ws), m_art(art) {}

    void SetNeuAnlegen(bool neu) { m_neu = neu; }
    bool IstNeuAnlegen() const { return m_neu; }
    R& Satz() { return m_satz.Rec(); }

    // A fresh record of the group, active.
    bool Anlegen(const T_ID& gruppe) {
        m_parts.Clear();
        m_satz.Rec().SetProfilgruppe(gruppe);
        if (m_art.vorbelegen) m_art.vorbelegen(m_satz.Rec());
        m_parts.TakeSnapshot();
        return true;
    }
    bool Laden(const T_ID& id) {
        m_errors.Clear();
        return m_parts.Load(m_ws, id, m_errors);
    }
    // No other record of the group has the current key.
    bool IsMyLoadedKeyStillUnique() {
        T_Error err;
        return !m_ws || !ALU_Stammsatz::Vergeben(*m_ws, R::StaticDef(), m_art, m_satz.Rec().GetProfilgruppe(), m_satz.Rec().GetID(),
                                                 Schluessel(), err);
    }
    // The key is there (a length above 0, a short name not only blanks) and free; else the
    // message is in the errors.
    bool Pruefen() {
        m_errors.Clear();
        const T_Value k = Schluessel();
        const bool leer = m_art.laenge ? AlsZahl(k) <= 0.0 : AlsText(k).Trimmed().empty();
        if (leer) m_errors.AddTailErrKey(m_art.ungueltig);
        else if (!IsMyLoadedKeyStillUnique()) m_errors.AddTailErrKey(m_art.vergeben);
        return !m_errors.HasErrors();
    }
    bool Einfuegen() { return Pruefen() && m_parts.Insert(m_ws, m_satz.Rec(), m_errors); }
    bool Aendern() { return Pruefen() && m_parts.Write(m_ws, m_satz.Rec(), {}, true, m_errors); }

    bool ReloadData() override { return m_neu || !m_satz.Rec().GetID().IsValid() || Laden(m_satz.Rec().GetID()); }
    void RefreshData() override { m_parts.Restore(); }

private:
    T_Value Schluessel() const {
        const T_Record& r = m_satz.Rec();
        return r.Get(R::StaticDef().Resolve(m_art.schluessel));
    }
    static double AlsZahl(const T_Value& v) {
        const double* d = std::get_if<double>(&v);
        return d ? *d : 0.0;
    }
    static T_LStringW AlsText(const T_Value& v) {
        const T_LStringW* s = std::get_if<T_LStringW>(&v);
        return s ? *s : T_LStringW();
    }
    const T_ALU_StammsatzArt& m_art;
    bool m_neu = false;
    T_RootPart<R> m_satz;
    T_ModelParts m_parts{m_satz};
};

const T_ALU_StammsatzArt& ALU_ArtStangenlaenge();
const T_ALU_StammsatzArt& ALU_ArtLiefervarianten();
const T_ALU_StammsatzArt& ALU_ArtProfilGewichtsKlasse();
const T_ALU_StammsatzArt& ALU_ArtProfilDaemmzone();

// The weight-class record under the spelling its dialogs and lists use.
using T_Velmar_ProfilGewichtsKlasse = T_Velmar_ProfilGewichtsklasse;

namespace ALU_Stammsatz {
// Each kind's records of a profile group by key, as its right-hand list shows them.
inline std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>> GibListeStangenlaenge(IWorkSpace& ws, const T_ID& gruppe) {
    return Liste<T_Velmar_Stangenlaenge>(ws, gruppe, ALU_ArtStangenlaenge());
}
inline std::vector<std::unique_ptr<T_Velmar_Liefervarianten>> GibListeLiefervarianten(IWorkSpace& ws, const T_ID& gruppe) {
    return Liste<T_Velmar_Liefervarianten>(ws, gruppe, ALU_ArtLiefervarianten());
}
inline std::vector<std::unique_ptr<T_Velmar_ProfilGewichtsKlasse>> GibListeProfilGewichtsKlasse(IWorkSpace& ws, const T_ID& gruppe) {
    return Liste<T_Velmar_ProfilGewichtsKlasse>(ws, gruppe, ALU_ArtProfilGewichtsKlasse());
}
inline std::vector<std::unique_ptr<T_Velmar_ProfilDaemmzone>> GibListeProfilDaemmzone(IWorkSpace& ws, const T_ID& gruppe) {
    return Liste<T_Velmar_ProfilDaemmzone>(ws, gruppe, ALU_ArtProfilDaemmzone());
}
}  // namespace ALU_Stammsatz

// The model of each kind, under the names the dialogs and lists call.
class T_Pac_Model_Stangenlaenge : public T_ALU_StammsatzModel<T_Velmar_Stangenlaenge> {
    PX_CLASS(T_Pac_Model_Stangenlaenge)
public:
    explicit T_Pac_Model_Stangenlaenge(IWorkSpace* ws) : T_ALU_StammsatzModel(ws, ALU_ArtStangenlaenge()) {}
    bool CreateStangenlaengeItem(const T_ID& gruppe) { return Anlegen(gruppe); }
    bool LoadStangenlaenge(const T_ID& id) { return Laden(id); }
    bool InsertStangenlaenge() { return Einfuegen(); }
    bool UpdateStangenlaenge() { return Aendern(); }
    void SetLanege(double laenge) { Satz().SetLaenge(laenge); }
};

class T_Pac_Model_Liefervarianten : public T_ALU_StammsatzModel<T_Velmar_Liefervarianten> {
    PX_CLASS(T_Pac_Model_Liefervarianten)
public:
    explicit T_Pac_Model_Liefervarianten(IWorkSpace* ws) : T_ALU_StammsatzModel(ws, ALU_ArtLiefervarianten()) {}
    bool CreateLiefervariantenItem(const T_ID& gruppe) { return Anlegen(gruppe); }
    bool LoadLiefervarianten(const T_ID& id) { return Laden(id); }
    bool InsertLiefervarianten() { return Einfuegen(); }
    bool UpdateLiefervarianten() { return Aendern(); }
};

class T_Pac_Model_ProfilGewichtsKlasse : public T_ALU_StammsatzModel<T_Velmar_ProfilGewichtsklasse> {
    PX_CLASS(T_Pac_Model_ProfilGewichtsKlasse)
public:
    explicit T_Pac_Model_ProfilGewichtsKlasse(IWorkSpace* ws) : T_ALU_StammsatzModel(ws, ALU_ArtProfilGewichtsKlasse()) {}
    bool CreateProfilGewichtsKlasseItem(const T_ID& gruppe) { return Anlegen(gruppe); }
    bool LoadProfilGewichtsKlasse(const T_ID& id) { return Laden(id); }
    bool InsertProfilGewichtsKlasse() { return Einfuegen(); }
    bool UpdateProfilGewichtsKlasse() { return Aendern(); }
};

class T_Pac_Model_ProfilDaemmzone : public T_ALU_StammsatzModel<T_Velmar_ProfilDaemmzone> {
    PX_CLASS(T_Pac_Model_ProfilDaemmzone)
public:
    explicit T_Pac_Model_ProfilDaemmzone(IWorkSpace* ws) : T_ALU_StammsatzModel(ws, ALU_ArtProfilDaemmzone()) {}
    bool CreateProfilDaemmzoneItem(const T_ID& gruppe) { return Anlegen(gruppe); }
    bool LoadProfilDaemmzone(const T_ID& id) { return Laden(id); }
    bool InsertProfilDaemmzone() { return Einfuegen(); }
    bool UpdateProfilDaemmzone() { return Aendern(); }
};

// The weight-class business object under the spelling its dialogs and lists use.
using T_VelmarBO_ProfilGewichtsKlasse = T_VelmarBO_ProfilGewichtsklasse;
// The lists of business objects the right-hand lists and choosers read.
using T_VelmarBO_StangenlaengeListe = T_VelmarBOList<T_VelmarBO_Stangenlaenge>;
using T_VelmarBO_LiefervariantenListe = T_VelmarBOList<T_VelmarBO_Liefervarianten>;
using T_VelmarBO_ProfilGewichtsKlasseListe = T_VelmarBOList<T_VelmarBO_ProfilGewichtsKlasse>;
using T_VelmarBO_ProfilDaemmzoneListe = T_VelmarBOList<T_VelmarBO_ProfilDaemmzone>;

// The use case of each kind: it holds the kind's model.
#define PX_STAMMSATZ_UC(Name)                                                                  \
    PX_MODEL_USECASE(T_Uc_ALU_##Name, T_Pac_Model_##Name);
PX_STAMMSATZ_UC(Stangenlaenge)
PX_STAMMSATZ_UC(Liefervarianten)
PX_STAMMSATZ_UC(ProfilGewichtsKlasse)
PX_STAMMSATZ_UC(ProfilDaemmzone)
#undef PX_STAMMSATZ_UC

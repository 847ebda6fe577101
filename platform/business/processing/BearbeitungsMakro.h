#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/GruppenModel.h"
#include "platform/framework/UseCase.h"

using T_VelmarBO_BearbeitungsMakroListe = T_VelmarBOList<T_VelmarBO_BearbeitungsMakro>;

// What a macro's 3D template is handed over in: the group's and the macro's names, the
// template's display name and the template itself (opaque bytes).
struct BearbeitungsMakroImport3D {
    // A template is at most this large; a larger one is refused, never stored.
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024;
    BearbeitungsMakroImport3D() = default;
    virtual ~BearbeitungsMakroImport3D() = default;
    void Init() { *this = BearbeitungsMakroImport3D(); }
    void Set(const BearbeitungsMakroImport3D& other) { *this = other; }
    T_LStringW profilgruppe, makro, vorlagenName;
    X_Blob vorlage;
    bool gewaehlt = false;  // a template was chosen or edited: it goes with the macro
};

// What a processing macro and a processing system of a profile group share: the group's record
// with its short name, name, active flag and processing code.
template <class R, class BO> class T_ALU_BearbeitungsModel : public T_ALU_GruppenModel<R, BO> {
protected:
    using T_ALU_GruppenModel<R, BO>::m_errors;
    using T_ALU_GruppenModel<R, BO>::m_ws;
    using T_ALU_GruppenModel<R, BO>::m_satz;

public:
    using T_ALU_GruppenModel<R, BO>::T_ALU_GruppenModel;
    T_LStringW GetKurzBezeichnung() const { return m_satz.Rec().GetKurzBez(); }
    void SetKurzBezeichnung(const T_LStringW& k) { m_satz.Rec().SetKurzBez(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_satz.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_satz.Rec().SetBezeichnung(b); }
    bool GetAktiv() const { return m_satz.Rec().GetAktiv() != 0; }
    void SetAktiv(bool a) { m_satz.Rec().SetAktiv(a ? 1 : 0); }
    // A system processing code ("BEARBKENNUNG" entry) by its short name.
    T_ID GetSystemBearbKennungKid_ByKey(const T_LStringW& kurzbez) const;
    // Copies m_IDQuelle within m_IDProfilgruppe under the new short name.
    bool SpeichernUnter(const T_LStringW& neu) { return this->KopieUnter(neu); }

protected:
    void Anlegen(const T_ID& profilgruppe) {
        T_ALU_GruppenModel<R, BO>::Anlegen(profilgruppe, [this] { m_satz.Rec().SetAktiv(1); });
    }
    // Short name there and free in the group, a code chosen (reasons in the errors).
    bool PruefenKopf() {
        m_errors.Clear();
        if (this->KurzbezFrei() && !m_satz.Rec().GetBearbKennung().IsValid()) m_errors.AddTailErrKey(L"ALU_MSG_BEARBEITUNGSKENNUNG_FEHLT");
        return !m_errors.HasErrors();
    }
};

namespace ALU_Bearbeitung {
// The "BEARBKENNUNG" entry of that short name; none for an empty one.
T_ID Kennung(IWorkSpace& ws, const T_LStringW& kurzbez);
}

template <class R, class BO> T_ID T_ALU_BearbeitungsModel<R, BO>::GetSystemBearbKennungKid_ByKey(const T_LStringW& kurzbez) const {
    return m_ws ? ALU_Bearbeitung::Kennung(*m_ws, kurzbez) : T_ID();
}

// One processing macro of a profile group: the model of the macro editor and of its duplicate
// dialog.
class T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten
    : public T_ALU_BearbeitungsModel<T_Velmar_BearbeitungsMakro, T_VelmarBO_BearbeitungsMakro> {
    PX_CLASS(T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten)
public:
    using T_ALU_BearbeitungsModel::T_ALU_BearbeitungsModel;

    void CreateBearbeitungsMakroItem(const T_ID& profilgruppe) { Anlegen(profilgruppe); }
    bool LoadBearbeitungsMakro(const T_ID& id) { return LadeSatz(id); }
    T_Velmar_BearbeitungsMakro& Makro() { return m_satz.Rec(); }
    // The macros of a code are listed under it (the filters' macro chooser asks by this key).
    void SetSysBearbKennung(const T_ID& id) {
        m_satz.Rec().SetBearbKennung(id);
        m_satz.Rec().SetBezugID(id);
    }
    void SetT3TecBlob(const X_Blob& b) { m_satz.Rec().SetVorlage3D(b); }

    // A system processing code ("BEARBKENNUNG" entry) by key.
    T_LStringW GetSystemBearbKennungKey_ByKid(const T_ID& id) const;
    T_LStringW GibAktiveProfilgruppe_Bez() const;
    // The chooser of the catalogue's macro templates, where the user may also make one (stored
    // at once); true with the chosen template and its name in the import.
    bool Choose3DVorlage(BearbeitungsMakroImport3D& import);
    // The template editor on a macro template; true with the edited template in the import. A
    // template that is not one of this kind is told and not opened.
    bool Edit3DVorlage(const X_Blob& vorlage, bool, BearbeitungsMakroImport3D& import);

    // A macro of that short name is in the group.
    bool CheckBearbeitungsMakro(const T_LStringW& kurzbez, const T_ID& profilgruppe) const { return KurzbezVergeben(kurzbez, profilgruppe); }
    bool Pruefen() { return PruefenKopf(); }
    bool InsertBearbeitungsMakro(const BearbeitungsMakroImport3D& import) { return Pruefen() && Vorlage(import) && Einfuegen(); }
    bool UpdateBearbeitungsMakro(const BearbeitungsMakroImport3D& import) { return Pruefen() && Vorlage(import) && Schreiben(); }
    // The duplicate dialog's short name as typed.
    T_LStringW GetNeueKurzBez() const { return m_neueKurzbez; }
    void SetNeueKurzBez(const T_LStringW& k) { m_neueKurzbez = k; }
    bool DeleteBearbeitungsMakro(const T_ID& id, T_Error& err);

private:
    bool Vorlage(const BearbeitungsMakroImport3D& import);
};

PX_MODEL_USECASE(T_Uc_ALU_BearbeitungsMakro, T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten);

namespace ALU_Bearbeitung {
// The template kind of processing macros in the store of 3D templates.
constexpr int kVorlagenArt = 13;
// The group's macros by short name (one short name: that one only, any case).
inline T_VelmarBO_BearbeitungsMakroListe Makros(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {}) {
    return T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten::InGruppe(ws, profilgruppe, kurzbez);
}
inline T_VelmarBO_BearbeitungsMakroListe GibListeBearbeitungsMakro(IWorkSpace& ws, const T_ID& profilgruppe) { return Makros(ws, profilgruppe); }
// The short name of a system entry (a processing code); empty for none.
T_LStringW GibKurzbezeichnung_SystemVorPalOb(IWorkSpace& ws, const T_ID& id);
}

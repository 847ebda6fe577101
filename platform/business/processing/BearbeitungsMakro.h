#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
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

// One processing macro of a profile group (created for a group or loaded by key); short names
// are unique in the group without regard to case. The model of the macro editor and of its
// duplicate dialog.
class T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten)
public:
    explicit T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten(IWorkSpace* ws) : T_Model_Basis(ws) {}
    // Set by the list before the duplicate dialog: the group and the macro to copy.
    T_ID m_IDProfilgruppe;
    T_ID m_IDQuelle;

    void SetNeuAnlegen(bool neu) { m_neu = neu; }
    bool IstNeuAnlegen() const { return m_neu; }
    void CreateBearbeitungsMakroItem(const T_ID& profilgruppe);
    bool LoadBearbeitungsMakro(const T_ID& id);
    T_Velmar_BearbeitungsMakro& Makro() { return m_makro.Rec(); }
    T_LStringW GetKurzBezeichnung() const { return m_makro.Rec().GetKurzBez(); }
    void SetKurzBezeichnung(const T_LStringW& k) { m_makro.Rec().SetKurzBez(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_makro.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_makro.Rec().SetBezeichnung(b); }
    bool GetAktiv() const { return m_makro.Rec().GetAktiv() != 0; }
    void SetAktiv(bool a) { m_makro.Rec().SetAktiv(a ? 1 : 0); }
    // The macros of a code are listed under it (the filters' macro chooser asks by this key).
    void SetSysBearbKennung(const T_ID& id) {
        m_makro.Rec().SetBearbKennung(id);
        m_makro.Rec().SetBezugID(id);
    }
    void SetT3TecBlob(const X_Blob& b) { m_makro.Rec().SetVorlage3D(b); }

    // System processing codes ("BEARBKENNUNG" entries) by key and by short name.
    T_LStringW GetSystemBearbKennungKey_ByKid(const T_ID& id) const;
    T_ID GetSystemBearbKennungKid_ByKey(const T_LStringW& kurzbez) const;
    T_LStringW GibAktiveProfilgruppe_Bez() const;
    // The chooser of the catalogue's macro templates, where the user may also make one (stored
    // at once); true with the chosen template and its name in the import.
    bool Choose3DVorlage(BearbeitungsMakroImport3D& import);
    // The template editor on a macro template; true with the edited template in the import. A
    // template that is not one of this kind is told and not opened.
    bool Edit3DVorlage(const X_Blob& vorlage, bool, BearbeitungsMakroImport3D& import);

    // No other macro of the group has the current short name.
    bool IsMyLoadedKeyStillUnique() const;
    // A macro of that short name is in the group.
    bool CheckBearbeitungsMakro(const T_LStringW& kurzbez, const T_ID& profilgruppe) const;
    // Short name there and free in the group, a code chosen (reasons in the errors).
    bool Pruefen();
    bool InsertBearbeitungsMakro(const BearbeitungsMakroImport3D& import);
    bool UpdateBearbeitungsMakro(const BearbeitungsMakroImport3D& import);
    // Copies m_IDQuelle within m_IDProfilgruppe under the new short name.
    bool SpeichernUnter(const T_LStringW& neu);
    // The duplicate dialog's short name as typed.
    T_LStringW GetNeueKurzBez() const { return m_neueKurzbez; }
    void SetNeueKurzBez(const T_LStringW& k) { m_neueKurzbez = k; }
    // The typed short name is there and free in m_IDProfilgruppe (reasons in the errors).
    bool PruefenKopie();
    bool DeleteBearbeitungsMakro(const T_ID& id, T_Error& err);

    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    bool Vorlage(const BearbeitungsMakroImport3D& import);
    T_RootPart<T_Velmar_BearbeitungsMakro> m_makro;
    T_ModelParts m_parts{m_makro};
    bool m_neu = false;
    T_LStringW m_neueKurzbez;
};

class T_Uc_ALU_BearbeitungsMakro : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_BearbeitungsMakro)
    PX_UC_CREATE(T_Uc_ALU_BearbeitungsMakro)
public:
    explicit T_Uc_ALU_BearbeitungsMakro(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }

private:
    T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten m_model;
};

namespace ALU_Bearbeitung {
// The template kind of processing macros in the store of 3D templates.
constexpr int kVorlagenArt = 13;
// The group's macros by short name (one short name: that one only, any case).
T_VelmarBO_BearbeitungsMakroListe Makros(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {});
inline T_VelmarBO_BearbeitungsMakroListe GibListeBearbeitungsMakro(IWorkSpace& ws, const T_ID& profilgruppe) { return Makros(ws, profilgruppe); }
// The short name of a system entry (a processing code); empty for none.
T_LStringW GibKurzbezeichnung_SystemVorPalOb(IWorkSpace& ws, const T_ID& id);
}

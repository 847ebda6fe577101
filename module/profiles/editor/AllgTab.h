#pragma once
#include "module/profiles/editor/TabAgent.h"
#include <memory>

// What a general tab keeps between showing and saving: the short name as shown (a rename is
// judged against it) and whether the dimensions of an edited 3D template are to be taken over,
// with the editor's parameters (ALU_Profil::NachAllgemeinSpeichern reads both).
class T_ALU_AllgTabStand {
public:
    const T_LStringW& GetOrgKurzbezeichnung() const { return m_orgKurzbez; }
    ProfilImport3D* GetImport3D() { return m_import.get(); }
    bool IstUpdateMasse() const { return m_updateMasse; }
    void ResetUpdateMasse() { m_updateMasse = false; }

protected:
    T_ALU_AllgTabStand() : m_import(std::make_unique<ProfilImport3D>()) { m_import->Init(); }
    // Shown afresh: a fresh parameter object takes no dimensions over.
    void StandGezeigt(const T_LStringW& kurzbez) {
        m_orgKurzbez = kurzbez.Upper();
        m_import->Init();
        m_updateMasse = false;
    }
    void VorlageGeaendert() { m_updateMasse = true; }

private:
    T_LStringW m_orgKurzbez;
    std::unique_ptr<ProfilImport3D> m_import;
    bool m_updateMasse = false;
};

// The same for a tab that holds the template and its picture itself until the save.
class T_ALU_AllgTabVorlage : public T_ALU_AllgTabStand {
public:
    const X_Blob& GetT3TecBlob() const { return m_vorlage; }
    const X_Blob& GetT3PictureBlob() const { return m_bild; }

protected:
    void VorlageGezeigt(const T_Pac_Model_ALU_ProfAllg& model) {
        StandGezeigt(model.GetKurzbez());
        m_vorlage = model.GetT3TecBlob();
        m_bild = model.GetT3PictureBlob();
    }
    void VorlageUebernehmen(const X_Blob& vorlage, const X_Blob& bild) {
        m_vorlage = vorlage;
        m_bild = bild;
        VorlageGeaendert();
    }
    void VorlageInsModell(T_Pac_Model_ALU_ProfAllg& model) const {
        model.SetT3TecBlob(m_vorlage);
        model.SetT3PictureBlob(m_bild);
    }
    X_Blob m_vorlage, m_bild;
};

#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/Component.h"
#include "platform/framework/UseCase.h"
#include <memory>

// The agent of a general tab on the profile use case's model: its view and its controller are
// all that tell one from another. withCommands: the view registers commands of its own before
// its menu and tool bar.
template <class View, class Ctrl, bool withCommands = false> class T_ALU_AllgTabAgent : public T_Pac_Basis {
public:
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    View* GetView() const { return dynamic_cast<View*>(m_view.get()); }
    Ctrl* GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

protected:
    using T_Pac_Basis::T_Pac_Basis;
    // Called by the tab's own constructor: its page is found by its class name, which the
    // agent has only from then on.
    void Installiere() {
        auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
        T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
        if (!model) return;
        auto* view = new View(this, model, GetBaseWidgetForMyView(this));
        if (!InstallViewAndCtrl(view, new Ctrl(uc, model, view, this))) return;
        if constexpr (withCommands) view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
};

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

#pragma once
#include "platform/framework/UseCase.h"
#include "platform/runtime/Containers.h"
#include "platform/runtime/Id.h"
#include "platform/runtime/String.h"
#include <memory>
#include "platform/business/systems/SerFluegelrahmen.h"

// The use cases on which the content lists name the system an editor or a save-as dialog works
// on: the sash-type systems of a series (their own header) and the seal and window coupling
// systems of a profile group. Those editors and dialogs come with their areas; until then the
// use cases hold the names.

// A general system of a profile group (seal, window coupling) named by group and short name.
class T_ALU_SystemAllgUseCase : public T_Uc_Basis {
    PX_CLASS(T_ALU_SystemAllgUseCase)
public:
    explicit T_ALU_SystemAllgUseCase(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Model_Basis* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
    void SetzeIDProfilgruppe(const T_ID& id) { m_profilgruppe = id; }
    void SetzeKurzbezeichnung(const T_LStringW& k) { m_kurz = k; }
    const T_ID& GibIDProfilgruppe() const { return m_profilgruppe; }
    const T_LStringW& GibKurzbezeichnung() const { return m_kurz; }

private:
    T_Model_Basis m_model;
    T_ID m_profilgruppe;
    T_LStringW m_kurz;
};

class T_Pac_Model_ALU_DichtungsSystem;

// The seal systems (general systems of kind 1) of a profile group; its model and operations are
// the seal-system area's (platform/business/systems/DichtungsSystem.h).
class T_Uc_ALU_DichtungsSystem : public T_ALU_SystemAllgUseCase {
    PX_CLASS(T_Uc_ALU_DichtungsSystem)
    PX_UC_CREATE(T_Uc_ALU_DichtungsSystem)
public:
    explicit T_Uc_ALU_DichtungsSystem(IWorkSpace* ws);
    ~T_Uc_ALU_DichtungsSystem() override;
    T_Pac_Model_ALU_DichtungsSystem* GetModel() { return m_dicht.get(); }
    T_Model_Basis* GetModelBasis() override;
    // The seal system made last by any model of this use case (create, save as).
    const T_ID& GibNeueSystemID() const { return m_neueId; }
    void SetzeNeueSystemID(const T_ID& id) { m_neueId = id; }

private:
    std::unique_ptr<T_Pac_Model_ALU_DichtungsSystem> m_dicht;
    T_ID m_neueId;
};

class T_Pac_Model_ALU_FensterKopp;
struct T_BackgroundJob;

// The window coupling systems (general systems of kind 3) of a profile group; its model and
// operations are the coupling area's (platform/business/systems/KoppSystem.h).
class T_Uc_ALU_FensterKopp : public T_ALU_SystemAllgUseCase {
    PX_CLASS(T_Uc_ALU_FensterKopp)
    PX_UC_CREATE(T_Uc_ALU_FensterKopp)
public:
    explicit T_Uc_ALU_FensterKopp(IWorkSpace* ws);
    ~T_Uc_ALU_FensterKopp() override;
    T_Pac_Model_ALU_FensterKopp* GetModel() { return m_kopp.get(); }
    T_Model_Basis* GetModelBasis() override;
    bool GibIDSystemAllg(const T_LStringW& kurz, T_ID& id);
    // Deletes the system with all it owns behind the exclusive edit access; the reasons of a
    // refusal stay in the model's errors.
    bool LoescheSysteme(const T_ID& id);
    // The take-over of the source's permitted and add-on profiles onto the targets, as one job.
    T_BackgroundJob CreateWorkerThread_KopplungsSystem_uebernehmen(const T_SList<T_ID>& ziele, const T_LStringW& quelle, bool zulProfile,
                                                                   bool zusatzProfile);
    // The coupling system made last by any model of this use case (create, save as).
    const T_ID& GibNeueSystemID() const { return m_neueId; }
    void SetzeNeueSystemID(const T_ID& id) { m_neueId = id; }

private:
    std::unique_ptr<T_Pac_Model_ALU_FensterKopp> m_kopp;
    T_ID m_neueId;
};

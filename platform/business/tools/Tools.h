#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/comparison/VelmarDiff.h"
#include "platform/business/tools/Translation.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/ExchangeItem.h"

// ---- backup of the database before an import or a data check

class T_Uc_ALU_DBBackup : public T_ALU_ModelUseCase<T_Model_Basis> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_DBBackup)
    // Asks whether to back the database up first: 1 abandon, 2 back up, 3 go on without.
    int MakeBackupBeforeImport();
    // A copy of the whole database in the user-data folder ("Sicherung"); the user is told where.
    bool BackupStdPexumDB();
    // The file the last backup went to.
    const T_LStringW& GetLastBackup() const { return m_last; }
private:
    T_LStringW m_last;
};

// ---- the master-data upgrade

class T_Uc_VelmarUpgrade : public T_ALU_ModelUseCase<T_Model_Basis> {
    PX_MODEL_USECASE_OF(T_Uc_VelmarUpgrade)
    // A trial of the upgrade for its developers. The tables are brought up to date when the
    // database is opened, so there is nothing left to try: true, nothing written.
    bool TestUpgrade() { return true; }
};

// ---- the time window of the exports by date

class T_VelmarExportStringKeyResolver {
public:
    static T_VelmarExportStringKeyResolver* GetStdPexumExportStringKeyResolver();
    // Each bound only counts when its flag is set.
    void SetExportTime(bool useFrom, bool useTo, const T_DateTime& from, const T_DateTime& to);
    bool UsesFrom() const { return m_useFrom; }
    bool UsesTo() const { return m_useTo; }
    const T_DateTime& GetFrom() const { return m_from; }
    const T_DateTime& GetTo() const { return m_to; }
    bool HasWindow() const { return m_useFrom || m_useTo; }
private:
    bool m_useFrom = false, m_useTo = false;
    T_DateTime m_from, m_to;
};

// ---- the master-data comparison: platform/business/comparison

// ---- translations

class T_Uc_VelmarTranslation : public T_Uc_Basis {
    PX_CLASS(T_Uc_VelmarTranslation)
    PX_UC_CREATE(T_Uc_VelmarTranslation)
public:
    explicit T_Uc_VelmarTranslation(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Model_Basis* GetModelBasis() override { return &m_model; }
    // The languages of the client with the kept choice.
    void GetSettingsListe(T_Pac_Model_StdTranslation& model);
private:
    T_Model_Basis m_model;
};

// ---- system lists

using T_VelmarBO_SystemFarbeList = T_VelmarBOList<T_VelmarBO_SystemFarbe>;
using T_VelmarBO_SystemVorPalObList = T_VelmarBOList<T_VelmarBO_SystemVorPalOb>;

class T_Pac_Model_ALU_SystemFarbe : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SystemFarbe)
public:
    explicit T_Pac_Model_ALU_SystemFarbe(IWorkSpace* ws) : T_Model_Basis(ws) {}
    T_VelmarBO_SystemFarbeList GibListe();
};

PX_MODEL_USECASE(T_Uc_ALU_SystemFarbe, T_Pac_Model_ALU_SystemFarbe);

// One kind of system entries, named by its business-object class name ("VORBEHANDLUNG", ...).
class T_Pac_Model_ALU_SystemVorPalOb : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SystemVorPalOb)
public:
    explicit T_Pac_Model_ALU_SystemVorPalOb(IWorkSpace* ws) : T_Model_Basis(ws) {}
    void SetBoClassname(const T_LStringW& n) { m_art = n; }
    const T_LStringW& GetBoClassname() const { return m_art; }
    T_VelmarBO_SystemVorPalObList GibListe();
private:
    T_LStringW m_art;
};

PX_MODEL_USECASE(T_Uc_ALU_SystemVorPalOb, T_Pac_Model_ALU_SystemVorPalOb);

#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"

class T_Pac_Basis;
class T_Uc_ALU_Beschichter;

using T_VelmarBO_BeschichterRabattListe = T_VelmarBOList<T_VelmarBO_BeschichterRabatt>;
using T_VelmarBO_BeschichterPreisgruppeListe = T_VelmarBOList<T_VelmarBO_BeschichterPreisgruppe>;
using T_VelmarBO_BeschichterAusfpalListe = T_VelmarBOList<T_VelmarBO_BeschichterAusfpal>;

// One coater: created (CreateBeschichterItem) or loaded by short name. Its kind is 0 external,
// 1 the system supplier's own coating; only the latter is linked to a manufacturer (given and
// shown by its short name), and a manufacturer belongs to one coater at most.
class T_Pac_Model_Beschichter : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_Beschichter)
public:
    explicit T_Pac_Model_Beschichter(IWorkSpace* ws);
    // A private instance of an agent (the creation dialog).
    T_Pac_Model_Beschichter(T_Pac_Basis* agent, T_Uc_ALU_Beschichter* uc);

    // The coater the selection tree chose (its short name).
    void SetAktuellenBeschichter(const T_LStringW& k) { m_aktuell = k; }
    const T_LStringW& GetAktuellenBeschichter() const { return m_aktuell; }
    // The short name a creation stored.
    void SetNeuerBeschichter(const T_LStringW& k) { m_neu = k; }
    const T_LStringW& GetNeuerBeschichter() const { return m_neu; }

    void CreateBeschichterItem();
    bool LoadBeschichter(const T_LStringW& kurzbez);
    T_Velmar_Beschichter& CurItem() { return m_item.Rec(); }
    T_LStringW GetCurItemKurzBez() const { return m_item.Rec().GetKurzbezeichnung(); }
    void SetCurItemKurzBez(const T_LStringW& k) { m_item.Rec().SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetCurItemLangBez() const { return m_item.Rec().GetBezeichnung(); }
    void SetCurItemLangBez(const T_LStringW& b) { m_item.Rec().SetBezeichnung(b); }
    int GetCurBeschichterArt() const { return m_item.Rec().GetBeschichterArt(); }
    void SetCurSetBeschichterArt(int art) { m_item.Rec().SetBeschichterArt(art); }
    // The manufacturer's short name, empty for none.
    T_LStringW GetCurHersteller() const;
    // An unknown short name is refused by ValidateBeschichter.
    void SetCurItemHerstellerRef(const T_LStringW& hersteller);

    // First the no-manufacturer row ("TST_KeinEintrag"), then every manufacturer by short name
    // (text: short name, data: key).
    void GibListeHersteller(T_ListItemList& rows) const;
    // Another coater is linked to the current coater's manufacturer.
    bool Check_HerstellerVorhanden() const;
    // The short name is there and unused by another coater, the manufacturer exists and is not
    // another coater's, an external coater has none; else the reasons are in the errors.
    bool ValidateBeschichter();
    bool InsertBeschichter();
    bool UpdateBeschichter();

    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    T_RootPart<T_Velmar_Beschichter> m_item;
    T_ModelParts m_parts{m_item};
    T_LStringW m_aktuell, m_neu, m_herstellerText;
    bool m_herstellerUnbekannt = false;
};

class T_Uc_ALU_Beschichter : public T_ALU_ModelUseCase<T_Pac_Model_Beschichter> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_Beschichter)
    // A coater with that short name exists (compared without regard to case).
    bool Check_Beschichter(const T_LStringW& kurzbez);
    std::unique_ptr<T_VelmarBO_Beschichter> GetBeschichterByKurzbez(const T_LStringW& kurzbez);
    // The key of the coater of that short name, invalid when there is none or it cannot be read.
    T_ID GibIDBeschichter(const T_LStringW& kurzbez);
    IWorkSpace* GetWorkSpace() const { return m_ws; }
    // The key of a coater, invalid when none has that short name.
    static T_ID BeschichterKey(IWorkSpace& ws, const T_LStringW& kurzbez, T_Error& err);
};

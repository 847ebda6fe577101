#pragma once
#include "platform/kit/ChildList.h"
#include "platform/kit/ListPage.h"
#include "platform/kit/RecordDialog.h"
#include "platform/kit/RowDialog.h"
#include "platform/kit/tests/Lager.h"

using M_Lager = T_Pac_Model_Lager;
using T_ALU_FachElement = T_ALU_Element<T_LagerFach>;

// ---- a rack: ten fields and its shelves

class T_Pac_View_ALU_LagerBearbeiten : public T_ALU_RecordView<M_Lager> {
    PX_CLASS(T_Pac_View_ALU_LagerBearbeiten)
public:
    enum { ID_KURZBEZ = 3, ID_BEZ, ID_ORT, ID_BREITE, ID_TIEFE, ID_HOEHE, ID_TRAGLAST, ID_EBENEN, ID_ART, ID_AKTIV, ID_LISTE = 20 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_HOCH = 1213, CMD_RUNTER = 1214 };
    T_Pac_View_ALU_LagerBearbeiten(T_Pac_Basis* pac, M_Lager* m, T_WidgetContainer* base, T_ALU_RecordDef<M_Lager> def);
    bool Create() override;
    void Refresh() override;
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    T_ALU_ChildList<T_LagerFach>& Faecher() { return m_faecher; }

private:
    T_ALU_ChildList<T_LagerFach> m_faecher;
};

class T_Pac_Ctrl_ALU_LagerBearbeiten : public T_ALU_RecordCtrl<M_Lager> {
    PX_CLASS(T_Pac_Ctrl_ALU_LagerBearbeiten)
public:
    T_Pac_Ctrl_ALU_LagerBearbeiten(T_Uc_Basis* uc, M_Lager* m, T_Pac_View_ALU_LagerBearbeiten* v, T_Pac_Basis* pac)
        : T_ALU_RecordCtrl(uc, m, v, pac), m_sicht(v) {}
    void DispatchCommand(int id, bool& handled, bool) override;

private:
    T_Pac_View_ALU_LagerBearbeiten* m_sicht;
};

// A new rack (no key) or the stored one of that key, on the use case's model.
class T_Pac_ALU_LagerBearbeiten
    : public T_ALU_Agent<T_Uc_ALU_Lager, T_Pac_View_ALU_LagerBearbeiten, T_Pac_Ctrl_ALU_LagerBearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_LagerBearbeiten)
public:
    T_Pac_ALU_LagerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id);
    ~T_Pac_ALU_LagerBearbeiten() override { InstallViewAndCtrl(nullptr, nullptr); }
    T_LStringW GibKurzbezeichnung() const;
};

// ---- one shelf of the rack being edited, in memory

class T_Pac_View_ALU_FachBearbeiten : public T_ALU_RowDialogView {
    PX_CLASS(T_Pac_View_ALU_FachBearbeiten)
public:
    enum { ID_NAME = 3, ID_HOEHE = 4 };
    T_Pac_View_ALU_FachBearbeiten(T_Pac_Basis* pac, M_Lager* m, T_WidgetContainer* base, T_ALU_FachElement& fach);
    bool Create() override;
    void Refresh() override { m_bind.Refresh(); }
    void UpdateModelData() override { m_bind.UpdateModelData(); }
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void SetFocusOnPacWidget() override;
    T_ALU_FachElement& Fach() { return m_fach; }

private:
    T_ALU_FachElement& m_fach;
    T_PageBindings<T_ALU_FachElement> m_bind;
};

class T_Pac_Ctrl_ALU_FachBearbeiten : public T_ALU_Ctrl<M_Lager> {
    PX_CLASS(T_Pac_Ctrl_ALU_FachBearbeiten)
public:
    T_Pac_Ctrl_ALU_FachBearbeiten(T_Uc_Basis* uc, M_Lager* m, T_Pac_View_ALU_FachBearbeiten* v, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, m, v, pac), m_sicht(v) {}
    bool ValidateData() override;
    bool SaveData() override { return !IsInValid() && m_sicht->Fach().Commit() != nullptr; }
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }

private:
    T_Pac_View_ALU_FachBearbeiten* m_sicht;
};

class T_Pac_ALU_FachBearbeiten
    : public T_ALU_Agent<T_Uc_ALU_Lager, T_Pac_View_ALU_FachBearbeiten, T_Pac_Ctrl_ALU_FachBearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_FachBearbeiten)
public:
    T_Pac_ALU_FachBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ALU_FachElement& fach) : T_ALU_Agent(runMode, parent) {
        Installiere(fach);
    }
    ~T_Pac_ALU_FachBearbeiten() override { InstallViewAndCtrl(nullptr, nullptr); }
};

// ---- the racks' list page

const T_ALU_ListPageArt& ALU_ListeLagerArt();
using T_Pac_ALU_ListeLager = T_ALU_ListPageOf<&ALU_ListeLagerArt>;

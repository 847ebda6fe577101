#pragma once
#include "platform/kit/ListPage.h"
#include "platform/kit/RecordDialog.h"
#include "platform/kit/tests/Lager.h"

using M_Lager = T_Pac_Model_Lager;
using T_ALU_FachElement = T_ALU_Element<T_LagerFach>;

// A new rack (no key) or the stored one of that key, with its shelves, on the use case's model.
class T_Pac_ALU_LagerBearbeiten : public T_ALU_RecordDialog<T_Uc_ALU_Lager> {
    PX_CLASS(T_Pac_ALU_LagerBearbeiten)
public:
    enum { ID_KURZBEZ = 3, ID_BEZ, ID_ORT, ID_BREITE, ID_TIEFE, ID_HOEHE, ID_TRAGLAST, ID_EBENEN, ID_ART, ID_AKTIV, ID_LISTE = 20 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_HOCH = 1213, CMD_RUNTER = 1214 };
    T_Pac_ALU_LagerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id);
    T_LStringW GibKurzbezeichnung() const { return m_modell ? m_modell->Lager().GetKurzbez() : T_LStringW(); }
};
using T_Pac_View_ALU_LagerBearbeiten = T_ALU_RecordView<M_Lager>;
using T_Pac_Ctrl_ALU_LagerBearbeiten = T_ALU_RecordCtrl<M_Lager>;

// One shelf of the rack being edited, in memory.
class T_Pac_ALU_FachBearbeiten : public T_ALU_ElementDialog<T_Uc_ALU_Lager, T_LagerFach> {
    PX_CLASS(T_Pac_ALU_FachBearbeiten)
public:
    enum { ID_NAME = 3, ID_HOEHE = 4 };
    T_Pac_ALU_FachBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ALU_FachElement& fach);
};

const T_ALU_ListPageArt& ALU_ListeLagerArt();
using T_Pac_ALU_ListeLager = T_ALU_ListPageOf<&ALU_ListeLagerArt>;

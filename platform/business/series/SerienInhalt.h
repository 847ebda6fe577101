#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/data/Records.h"
#include <optional>

// What the content lists of a series and of a profile group read and change: the outer-frame
// systems and the sash-type systems (kind 1 sash frame, 2 compound sash, 3 fixed glazing) of a
// series, the general systems (kind 1 seal, 2 bay-window coupling, 3 window coupling) of a
// profile group, each as list rows (key, short name, active text, description) in short-name
// order. The writes need the exclusive edit access and leave their reasons in the main model's
// errors.
using T_VelmarBO_SerBldListe = T_VelmarBOList<T_VelmarBO_SerBld>;
using T_VelmarBO_SerFlgListe = T_VelmarBOList<T_VelmarBO_SerFlg>;
using T_VelmarBO_SystemeAllgListe = T_VelmarBOList<T_VelmarBO_SystemeAllg>;

namespace ALU_SerienInhalt {

// The systems of the active manufacturer's group and series named; sort: the order (1 short name).
T_ListItemList GibListeSerieBlendrahmen(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                        const T_LStringW& serie, int sort);
// The row of the one system with that short name; none unless exactly one has it.
std::optional<T_ListItem> GibSerieBlendrahmenNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller,
                                                         const T_LStringW& gruppe, const T_LStringW& serie, const T_LStringW& kurz);
T_ListItemList GibListeSerieFluegelrahmen(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                          const T_LStringW& serie, int art, int sort);
std::optional<T_ListItem> GibSerieFluegelrahmenNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller,
                                                           const T_LStringW& gruppe, const T_LStringW& serie,
                                                           const T_LStringW& kurz, int art);
T_ListItemList GibListeSysteme(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe, int sort, int art);
std::optional<T_ListItem> GibSystemAllgNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                                   const T_LStringW& kurz, int art);

// Deletes the system with everything it owns in one transaction; references to it are cleared.
bool LoescheSerieBlendrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id);
bool LoescheSerieFluegelrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id);
bool LoescheSysteme(T_Uc_ALU_Pexum& uc, const T_ID& id);
// The system's print text in the language of the texts becomes its description.
bool SyncDruckTextWithBezeichnung_SerBlendrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id);
bool SyncDruckTextWithBezeichnung_Fluegelrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id);
bool SyncDruckTextWithBezeichnung_Systeme(T_Uc_ALU_Pexum& uc, const T_ID& id);

}  // namespace ALU_SerienInhalt

#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/BackgroundJob.h"
#include <vector>

// Copies chosen data groups of one profile onto many profiles of the active group, as one
// background job: one transaction, a log "VELMAR_profildaten_uebernehmen".
class T_ALU_ProfilDatenUebernehmen {
public:
    // A data group: its flag in the dialog and the step that copies it onto one target. Groups
    // whose area is not built have no row (and no box in the dialog).
    struct Gruppe {
        const wchar_t* name;
        bool (*schritt)(IWorkSpace& ws, const T_ID& quelle, const T_ID& ziel, const T_LStringW& zielKurzbez, T_JobStep& step);
        std::vector<int> profilArten = {};  // the kinds of the job the step serves; empty: every kind
    };
    static const std::vector<Gruppe>& Gruppen();

    T_ALU_ProfilDatenUebernehmen(int profilArt, std::vector<T_ID> ziele, const T_LStringW& quelle,
                                 std::vector<const wchar_t*> gruppen);
    // True exactly when the whole transfer was committed.
    bool ProfilDatenUebernehmen(T_JobResult* result = nullptr) const;
    // The job the runner walks (one item per target).
    T_BackgroundJob Job() const;

private:
    int m_profilArt;
    std::vector<T_ID> m_ziele;
    T_LStringW m_quelle;
    std::vector<const wchar_t*> m_gruppen;
};

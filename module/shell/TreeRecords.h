#pragma once
#include "module/coaters/Beschichter.h"
#include "module/shell/SaveAs.h"
#include "module/shell/SaveAsCopyTree.h"
#include "platform/data/BusinessObject.h"
#include "platform/runtime/Id.h"
#include <memory>
#include <vector>

// The creation dialog of a coater, started from the selection tree: short name
// and description; an empty or existing short name is refused and the dialog stays open.
class T_Pac_ALU_KurzbezAnlegen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_KurzbezAnlegen)
public:
    T_Pac_ALU_KurzbezAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // Whether a record with that short name exists where the new one would go.
    virtual bool Vorhanden(const T_LStringW& kurzbez, T_Error& err) = 0;
    // Inserts the record; false (reasons in err) when it was not written.
    virtual bool Anlegen(const T_LStringW& kurzbez, const T_LStringW& bez, T_Error& err) = 0;
    // The message key of a missing short name.
    virtual const wchar_t* KurzbezFehltKey() const = 0;
    const T_LStringW& GibNeueKurzbez() const { return m_neu; }
    void SetzeNeueKurzbez(const T_LStringW& k) { m_neu = k; }
    T_Pac_Model_ALU_SaveAs& GetParams() { return m_params; }
protected:
    // Builds view and controller; the constructors of the subclasses call it.
    void Install();
private:
    T_Pac_Model_ALU_SaveAs m_params;
    T_LStringW m_neu;
};

struct T_BeschichterKopie;
class T_ALU_BeschichterSaveAsControler;

// The copy of a coater as a job of the runner: the source read inside its transaction, its groups
// and palette entries with what they own copied under new keys, the coater's copy under the new names.
class T_WorkerThread_BeschichterCopy : public T_BackgroundJob {
public:
    T_WorkerThread_BeschichterCopy(T_ALU_BeschichterSaveAsControler& copy, const T_LStringW& kurzbez, const T_LStringW& neu,
                                   const T_LStringW& bez);
};

// Copies of a coater and of a series under a new short name, one instance each per process
// (registered with the singleton manager under the module's process name).
class T_ALU_BeschichterSaveAsControler {
    PX_CLASS_ROOT(T_ALU_BeschichterSaveAsControler)
public:
    virtual ~T_ALU_BeschichterSaveAsControler() = default;
    static T_ALU_BeschichterSaveAsControler& Instance();
    // True when the copy was committed; neu then holds its short name.
    bool BeschichterSaveAs(const T_LStringW& kurzbez, T_LStringW& neu);
    static int Constructions();
    T_ALU_BeschichterSaveAsControler();
    T_WorkerThread_BeschichterCopy CreateWorkerThread_BeschichterCopy(const T_LStringW& kurzbez, const T_LStringW& neu,
                                                                      const T_LStringW& bez);
    // Discards the copies of a map (a job that must not insert them).
    static void RemoveAlleBO(TST_CopyMap& map);

private:
    friend class T_WorkerThread_BeschichterCopy;
    bool BeschichterSaveAsDialog(const T_LStringW& kurzbez, T_LStringW& neu, T_LStringW& bez);
    // Not empty (else refused with its message) and not taken; a failed read sets gescheitert.
    bool BeschichterIsValid(const T_LStringW& kurzbez, bool& gescheitert);
    bool BeschichterExists(const T_LStringW& kurzbez, bool& gescheitert);
    // Fills the copy tree on the job's worker: false when the source is gone.
    bool DoWork(TST_SaveAsCompContainer& root, const T_LStringW& kurzbez, T_BeschichterKopie& kopie, T_Error& err);
    bool LoadBeschichterRabattgruppen(TST_SaveAsCompContainer& node, const T_ID& beschichter, T_BeschichterKopie& kopie, T_Error& err);
    bool LoadBeschichterPreisgruppen(TST_SaveAsCompContainer& node, const T_ID& beschichter, T_BeschichterKopie& kopie, T_Error& err);
    bool LoadBeschichterAusfuehrungsPaletten(TST_SaveAsCompContainer& node, const T_ID& beschichter, T_BeschichterKopie& kopie,
                                             T_Error& err);
};

// The copy of a series as a job of the runner: the series and its rows read in the job and
// copied under new keys, the series' copy under the new names. The job holds the rows: they go
// with it on its worker.
class T_WorkerThread_SerieKopieren : public T_BackgroundJob {
public:
    T_WorkerThread_SerieKopieren(const T_ID& serie, const T_LStringW& neu, const T_LStringW& bez);
};

class T_ALU_SerieSaveAsControler {
    PX_CLASS_ROOT(T_ALU_SerieSaveAsControler)
public:
    virtual ~T_ALU_SerieSaveAsControler() = default;
    static T_ALU_SerieSaveAsControler& Instance();
    bool SerieSaveAs(const T_ID& profilgruppe, const T_ID& serie, const T_LStringW& kurzbez, T_LStringW& neu);
    // The copy itself, after the names were checked: the series with every permitted-profile row
    // under new keys, in one job of the runner. True when it was committed.
    bool SerieSpeichernUnter(const T_ID& profilgruppe, const T_ID& serie, const T_LStringW& neu, const T_LStringW& bez);
    T_WorkerThread_SerieKopieren CreateWorkerThread_SerieKopieren(const T_ID& profilgruppe, const T_ID& serie, const T_LStringW& neu,
                                                                  const T_LStringW& bez);
    static int Constructions();
    T_ALU_SerieSaveAsControler();
private:
    friend class T_WorkerThread_SerieKopieren;
    // The names asked for and checked; false when cancelled or refused (the refusal was shown).
    bool SerieSaveAsDialog(const T_ID& profilgruppe, const T_LStringW& kurzbez, T_LStringW& neu, T_LStringW& bez);
    // True when the short name may be used: not empty (else refused with its message) and not
    // taken. A read that failed was shown and sets gescheitert: the copy stops, the dialog closes.
    bool SeriePruefenOK(const T_ID& profilgruppe, const T_LStringW& kurzbez, bool& gescheitert);
    // True, after the message, when a series of any profile group has that short name; a failed
    // read gives false and sets gescheitert.
    bool SerieSchonVorhanden(const T_ID& profilgruppe, const T_LStringW& kurzbez, bool& gescheitert);
    // The series' permitted-profile rows, which its copy takes along; false when they could not be read.
    static bool LoadSerieZulProfile(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& owned,
                                    T_Error& err);
    // The series' sash-type and outer-frame systems, each with every row it owns (variants,
    // edges, doublings, positions, permissions, additional profiles), for the copy of the series.
    static bool LoadSerieFluegel(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err);
    static bool LoadSerieRahmen(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err);
    // The series' finish reference table with its roller-shutter references.
    static bool LoadSerieVerweisTabelle(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& owned,
                                        T_Error& err);
};

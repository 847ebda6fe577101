#pragma once
#include "module/shell/SaveAs.h"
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

class T_Pac_ALU_Beschichter_anlegen : public T_Pac_ALU_KurzbezAnlegen {
    PX_CLASS(T_Pac_ALU_Beschichter_anlegen)
public:
    T_Pac_ALU_Beschichter_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    T_LStringW GibNeuenBeschichter() const { return GibNeueKurzbez(); }
    bool Vorhanden(const T_LStringW& kurzbez, T_Error& err) override;
    bool Anlegen(const T_LStringW& kurzbez, const T_LStringW& bez, T_Error& err) override;
    const wchar_t* KurzbezFehltKey() const override { return L"ALU_MSG_Kurzbez_Fehlt"; }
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
    static int Constructions();
    T_ALU_SerieSaveAsControler();
private:
    // The names asked for and checked; false when cancelled or refused (the refusal was shown).
    bool SerieSaveAsDialog(const T_ID& profilgruppe, const T_LStringW& kurzbez, T_LStringW& neu, T_LStringW& bez);
    bool SeriePruefenOK(const T_ID& profilgruppe, const T_LStringW& kurzbez);
    // True, after the message, when a series of any profile group has that short name.
    bool SerieSchonVorhanden(const T_ID& profilgruppe, const T_LStringW& kurzbez);
    // The series' permitted-profile rows, which its copy takes along; false when they could not be read.
    static bool LoadSerieZulProfile(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& owned,
                                    T_Error& err);
    // The series' outer-frame and sash-type systems with every row they own (variants, edges,
    // doublings, positions, permissions, additional profiles), for the copy of the series.
    static bool LoadSerieSysteme(IWorkSpace& ws, const T_ID& serie, std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err);
};

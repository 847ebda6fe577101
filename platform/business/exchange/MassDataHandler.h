#pragma once
#include "platform/business/exchange/MassData.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"

// The field handlers of bulk editing: two on the general data of profiles, nine on outer-frame
// systems; and the two use cases that hand them to the runner.
namespace MassData {

// A base of the handlers of one kind of record.
template <class BO, class Model> class T_MassDataOf : public T_MassDataImplementation {
public:
    // fields: what the handler reads and changes (empty: the whole record).
    T_MassDataOf(const wchar_t* headline, const wchar_t* headlineParam, IWorkSpace* ws, Model* model,
                 std::vector<std::string> fields = {})
        : T_MassDataImplementation(headline, headlineParam, ws), m_model(model), m_fields(std::move(fields)) {}
    std::vector<std::string> Fields() const override { return m_fields; }
    bool IsSingleValue() const override { return true; }
    bool NeedsReload() const override { return false; }
    bool IsHandledObject(IStorable* obj) const override { return dynamic_cast<BO*>(obj) != nullptr; }
    bool IsReadOnlyFor(IStorable*) const override { return false; }

protected:
    Model* m_model;

private:
    std::vector<std::string> m_fields;
};

class T_ProfileMassData : public T_MassDataOf<T_VelmarBO_ProfileAllg, T_Pac_Model_ALU_ProfAllg> {
    PX_CLASS(T_ProfileMassData)
public:
    using T_MassDataOf::T_MassDataOf;
};

class T_BlendrahmenSystemMassData : public T_MassDataOf<T_VelmarBO_SerBld, T_Pac_Model_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_BlendrahmenSystemMassData)
public:
    using T_MassDataOf::T_MassDataOf;
};

// The three ways of asking, shared by the handlers.
// A yes/no question: false on cancel, else value is the answer.
bool AskQuestion(const wchar_t* captionKey, const wchar_t* questionKey, bool& value);
// A number typed into the one-text dialog under dialogKey, within min and max (whole where
// integer): false when the user does not confirm one.
bool AskNumber(const wchar_t* dialogKey, T_Pac_Basis* parent, double min, double max, bool integer, double& value);
// A row chosen from rows; value is the row's value, text its text.
bool AskChoice(const T_ListItemList& rows, const wchar_t* captionKey, T_Pac_Basis* parent, int32_t& value, T_LStringW& text);

#define PX_MASSDATA_HANDLER(Name, Base, Type)                                  \
    class Name : public Base {                                                 \
        PX_CLASS(Name)                                                         \
    public:                                                                    \
        Name(IWorkSpace* ws, Base##Model* model);                              \
        static IMassDataImplementation* Create(IWorkSpace* ws, Base##Model* model) { return new Name(ws, model); } \
        bool AskUserForValue(T_Pac_Basis* parent) override;                    \
        int ApplyToObject(IStorable* obj) override;                            \
        T_LStringW ValueText() const override;                                 \
        Type m_value{};                                                        \
    private:                                                                   \
        T_LStringW m_text;                                                     \
    };

using T_ProfileMassDataModel = T_Pac_Model_ALU_ProfAllg;
using T_BlendrahmenSystemMassDataModel = T_Pac_Model_ALU_SerBlendrahmenSystem;

PX_MASSDATA_HANDLER(T_ProfileMassData_Aktiv, T_ProfileMassData, bool)
PX_MASSDATA_HANDLER(T_ProfileMassData_OptimierungKalkulation, T_ProfileMassData, int32_t)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_Aktiv, T_BlendrahmenSystemMassData, bool)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_StandardVerwendung, T_BlendrahmenSystemMassData, int32_t)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_MinRahmenBreite, T_BlendrahmenSystemMassData, double)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_MinRahmenHoehe, T_BlendrahmenSystemMassData, double)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_GehrungUeberFaelzeRechnen, T_BlendrahmenSystemMassData, bool)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_RahmenMehrlaeufig, T_BlendrahmenSystemMassData, bool)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_Laufspuren, T_BlendrahmenSystemMassData, int32_t)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_UfWert, T_BlendrahmenSystemMassData, double)
PX_MASSDATA_HANDLER(T_BlendrahmenSystemMassData_ZusatzprofilVerwendungAls, T_BlendrahmenSystemMassData, int32_t)
#undef PX_MASSDATA_HANDLER

}  // namespace MassData

// The rows of the optimised-calculation choice: text and code (the row's value).
T_ListItemList GetListeOptimiertKalkulationForMassData(const T_Pac_Model_ALU_ProfAllg& model);
// Carries the optimised-calculation code of a profile into its finish groups, in the caller's
// transaction on ws.
bool UpdateOptKalkulationInProfAusfGruppen(IWorkSpace& ws, const T_ID& profil, int32_t code, T_Error& err);
// The field container of a business object's table (what a workspace reads it by).
template <class BO> const T_TableDef& GetStaticDataContainerDef() { return BO::Record::StaticDef(); }

// Bulk editing of the profiles chosen in a profile list (the profile model's selection).
class T_Uc_ProfileMassData : public T_Uc_Basis {
    PX_CLASS(T_Uc_ProfileMassData)
    PX_UC_CREATE(T_Uc_ProfileMassData)
public:
    explicit T_Uc_ProfileMassData(IWorkSpace* ws);
    // True exactly when the run's changes were committed; a cancelled or failed run is false.
    bool StarteMassenBearbeitung(T_Pac_Basis* parent, const int& profilArt);
    unsigned GetLastResult() const { return m_last; }
    T_Pac_Model_ALU_ProfAllg* GetModel() const { return m_model; }

private:
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
    unsigned m_last = MassData::kCancelled;
};

// Bulk editing of the outer-frame systems chosen in a series' list.
class T_Uc_BlendrahmenSystemMassData : public T_Uc_Basis {
    PX_CLASS(T_Uc_BlendrahmenSystemMassData)
    PX_UC_CREATE(T_Uc_BlendrahmenSystemMassData)
public:
    explicit T_Uc_BlendrahmenSystemMassData(IWorkSpace* ws);
    bool StarteMassenBearbeitung(T_Pac_Basis* parent);
    unsigned GetLastResult() const { return m_last; }
    T_Pac_Model_ALU_SerBlendrahmenSystem* GetModel() const { return m_model; }

private:
    T_Pac_Model_ALU_SerBlendrahmenSystem* m_model = nullptr;
    unsigned m_last = MassData::kCancelled;
};

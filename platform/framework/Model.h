#pragma once
#include "platform/framework/Observer.h"
#include "platform/runtime/Error.h"

class IWorkSpace;

// A model: the observable that views watch. Reload reads the database; Refresh restores the
// state last loaded.
class T_Model_Basis : public T_Observable {
    PX_CLASS_ROOT(T_Model_Basis)
public:
    explicit T_Model_Basis(IWorkSpace* ws = nullptr) : m_ws(ws) {}
    virtual ~T_Model_Basis() = default;
    virtual bool ReloadData() { return true; }
    virtual void RefreshData() {}
    // Tells the observers that the model was read again after a refused save, so every page
    // showing it redraws (also a page not drawn now, when it is shown).
    virtual void TellReadAgain() { SetChanged(L"RELOAD"); }
    IWorkSpace* GetWorkSpace() const { return m_ws; }
    void SetWorkSpace(IWorkSpace* ws) { m_ws = ws; }
    // Errors of the last refused operation, shown together by ShowErrors.
    T_Error& GetErrors() { return m_errors; }
    void ShowErrors();
protected:
    IWorkSpace* m_ws;
    T_Error m_errors;
};

#pragma once
#include "platform/runtime/ClassIdentity.h"
#include "platform/widgets/Modal.h"
#include <memory>

// How a component runs: as a sub-page, as a main panel, or as a modal dialog.
class T_PacRunMode {
    PX_CLASS_ROOT(T_PacRunMode)
public:
    enum Kind { SubPac, MainPac, Dialog };
    virtual ~T_PacRunMode() = default;
    virtual Kind GetKind() const = 0;
};

class T_PacRunAsSubPac : public T_PacRunMode {
    PX_CLASS(T_PacRunAsSubPac)
public:
    Kind GetKind() const override { return SubPac; }
};

class T_PacRunAsMainPac : public T_PacRunMode {
    PX_CLASS(T_PacRunAsMainPac)
public:
    Kind GetKind() const override { return MainPac; }
};

// A dialog run mode owns the dialog's window; the key names the dialog (layout, geometry).
class T_PacRunAsDlg : public T_PacRunMode {
    PX_CLASS(T_PacRunAsDlg)
public:
    T_PacRunAsDlg(const T_LStringW& key, const T_LStringW& captionKey)
        : m_window(std::make_unique<T_DialogWindow>(key, captionKey)) {}
    Kind GetKind() const override { return Dialog; }
    T_DialogWindow* GetWindow() const { return m_window.get(); }
private:
    std::unique_ptr<T_DialogWindow> m_window;
};

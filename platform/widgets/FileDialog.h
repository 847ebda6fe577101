#pragma once
#include "platform/widgets/Modal.h"

// The file dialog a component runs to choose a file to write or to read; the modal driver
// shows it (the desktop's dialog, or a test's scripted answer).
class T_FileDialog {
public:
    T_FileDialog(const T_LStringW& title, const T_LStringW& filter, const T_LStringW& folder = {}) {
        m_data.title = title;
        m_data.filter = filter;
        m_data.folder = folder;
    }
    // The file chosen; false when the user cancelled or chose none.
    bool GetSaveFileName(T_LStringW& chosen) { return Run(true, chosen); }
    bool GetOpenFileName(T_LStringW& chosen) { return Run(false, chosen); }
    void SetFolder(const T_LStringW& folder) { m_data.folder = folder; }

private:
    bool Run(bool save, T_LStringW& chosen) {
        m_data.save = save;
        m_data.chosen.clear();
        if (!T_ModalDriver::Active().RunFileDialog(m_data) || m_data.chosen.empty()) return false;
        chosen = m_data.chosen;
        return true;
    }
    T_FileDialogData m_data;
};

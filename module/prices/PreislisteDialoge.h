#pragma once
#include "platform/framework/Component.h"
#include "platform/runtime/FileName.h"

// The dialogs that move the prices of one profile kind of a profile group into a delimited file
// and back. The import is the export with its column numbers, a file that must exist and more
// checks; both are one dialog with that flag.
class T_ALU_PreislisteDialog : public T_Pac_Basis {
    PX_CLASS(T_ALU_PreislisteDialog)
public:
    T_ALU_PreislisteDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const int& profilArt, bool import);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_ALU_ProfilPreisExportCsv : public T_ALU_PreislisteDialog {
    PX_CLASS(T_Pac_ALU_ProfilPreisExportCsv)
public:
    T_Pac_ALU_ProfilPreisExportCsv(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const int& profilArt)
        : T_ALU_PreislisteDialog(runMode, parent, profilgruppe, profilArt, false) {}
};

class T_Pac_ALU_ProfilPreisImportCsv : public T_ALU_PreislisteDialog {
    PX_CLASS(T_Pac_ALU_ProfilPreisImportCsv)
public:
    T_Pac_ALU_ProfilPreisImportCsv(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const int& profilArt)
        : T_ALU_PreislisteDialog(runMode, parent, profilgruppe, profilArt, true) {}
};

// Runs the export (import false) or the import dialog for the active profile group, as the
// selection tree's profile nodes do.
void ALU_PreislisteDialogStarten(T_Pac_Basis* parent, bool import, int profilArt);

#pragma once
#include "host/qt/QtRenderer.h"
#include "platform/widgets/Modal.h"
#include <QPointer>

class QWidget;

// The desktop's modal driver: real message boxes, component dialogs rendering their widget
// tree, file and colour dialogs, the progress dialog, popup menus and the desktop's viewer.
// Calls from a worker thread are carried over to the user-interface thread.
class T_QtModalDriver : public T_ModalDriver {
public:
    explicit T_QtModalDriver(T_QtRenderer& renderer) : m_r(renderer) {}
    // The window dialogs are modal to (the main window); null: the active window.
    void SetParentWindow(QWidget* w) { m_parent = w; }

    int RunMessageBox(const T_MessageBoxData& box) override;
    bool RunDialog(T_DialogWindow& dialog) override;
    int RunPopupMenu(const T_PopupMenu& menu, const std::function<bool(int)>& enabled) override;
    bool RunFileDialog(T_FileDialogData& data) override;
    // Where a file dialog opens for the folder or file the caller asked for.
    static QString StartFolder(const T_LStringW& asked);
    // The folder of a file the user chose, where the next dialog opens.
    static void RememberFolderOf(const T_LStringW& chosen);
    bool RunColorDialog(T_ColorDialogData& data) override;
    void RunProgress(T_ProgressData& data) override;
    bool OpenDocument(const T_LStringW& path, const T_LStringW& fragment) override;
    void ShowWaitIndicator(bool on) override;

    // The answer a message box gives for the Qt button the user pressed (by Modal.h's rules).
    static int ResultOf(int buttons, int standardButton);
    // What xdg-open is given for a document and its fragment ("#page=2").
    static QString DocumentUrl(const T_LStringW& path, const T_LStringW& fragment);

private:
    QWidget* Parent() const;
    T_QtRenderer& m_r;
    QPointer<QWidget> m_parent;
    // The information last shown and the gesture it came with.
    T_LStringW m_lastInfo;
    int m_lastInfoGesture = -1;
};

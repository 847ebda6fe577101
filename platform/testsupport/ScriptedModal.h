#pragma once
#include "platform/widgets/Modal.h"
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers modal things from a script, in order. Anything modal the script did not expect is
// reported through onUnexpected (tests make that a failure) and answered as "cancel".
class T_ScriptedModalDriver : public T_ModalDriver {
public:
    T_ScriptedModalDriver();
    ~T_ScriptedModalDriver() override;

    // A message box with this text key (empty: any key) is answered with result.
    T_ScriptedModalDriver& AnswerMessage(const T_LStringW& textKey, int result);
    // A dialog with this key: act drives its widgets and returns true to confirm, false to cancel.
    // When the dialog refuses the confirmation, the next step answers the same dialog again.
    T_ScriptedModalDriver& AnswerDialog(const T_LStringW& key, std::function<bool(T_DialogWindow&)> act);
    T_ScriptedModalDriver& ChoosePopup(int commandId);
    T_ScriptedModalDriver& AnswerFile(const T_LStringW& path);  // empty: cancel
    T_ScriptedModalDriver& AnswerColor(uint32_t color, bool confirm = true);
    // Progress dialogs run their work without asking the script unless told to expect one.
    T_ScriptedModalDriver& AbortProgress();

    bool AllAnswered() const { return m_steps.empty(); }
    std::vector<std::string> Pending() const;
    // Every message box shown, in order.
    const std::vector<T_MessageBoxData>& Messages() const { return m_messages; }
    std::vector<T_LStringW> MessageKeys() const;
    const std::vector<T_LStringW>& OpenedDocuments() const { return m_documents; }
    int ProgressRuns() const { return m_progressRuns; }
    std::function<void(const std::string&)> onUnexpected;
    // OpenDocument answers this (the viewer of the machine is not started in tests).
    bool documentOpens = true;

    int RunMessageBox(const T_MessageBoxData& box) override;
    bool RunDialog(T_DialogWindow& dialog) override;
    int RunPopupMenu(const T_PopupMenu& menu, const std::function<bool(int)>& enabled) override;
    bool RunFileDialog(T_FileDialogData& data) override;
    bool RunColorDialog(T_ColorDialogData& data) override;
    void RunProgress(T_ProgressData& data) override;
    bool OpenDocument(const T_LStringW& path, const T_LStringW& fragment) override;
    // Each switch of the wait indicator, in order (true on, false off).
    void ShowWaitIndicator(bool on) override { m_waitIndicator.push_back(on); }
    const std::vector<bool>& WaitIndicatorSwitches() const { return m_waitIndicator; }
    // Where each popup menu was to open, in order.
    const std::vector<T_ScreenPoint>& PopupPositions() const { return m_popupPositions; }

private:
    std::vector<T_ScreenPoint> m_popupPositions;
    std::vector<bool> m_waitIndicator;
    enum class Kind { Message, Dialog, Popup, File, Color, AbortProgress };
    struct Step {
        Kind kind;
        T_LStringW key;
        int result = 0;
        std::function<bool(T_DialogWindow&)> act{};
        T_LStringW path{};
        uint32_t color = 0;
    };
    bool Next(Kind k, Step& out, const std::string& what);
    void Unexpected(const std::string& what);
    std::deque<Step> m_steps;
    std::vector<T_MessageBoxData> m_messages;
    std::vector<T_LStringW> m_documents;
    int m_progressRuns = 0;
    T_ModalDriver* m_previous = nullptr;
};

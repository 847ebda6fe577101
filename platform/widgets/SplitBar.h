#pragma once
#include "platform/widgets/Widgets.h"
#include "platform/runtime/Archive.h"

// Two panes side by side with a splitter between them; the sizes are the panes' widths.
class T_SplitBar : public T_WidgetContainer {
    PX_CLASS(T_SplitBar)
public:
    using T_WidgetContainer::T_WidgetContainer;
    void SetPanes(T_Widget* first, T_Widget* second) { m_first = first; m_second = second; Changed(); }
    T_Widget* GetFirstPane() const { return m_first; }
    T_Widget* GetSecondPane() const { return m_second; }
    void SetSizes(int first, int second) { m_sizes[0] = first; m_sizes[1] = second; Changed(); }
    int GetSize(int pane) const { return pane == 0 || pane == 1 ? m_sizes[pane] : 0; }
    // Gesture: the user drags the splitter so that the first pane gets this width.
    bool DragSplitter(int firstSize);
    // State as an archive (the sizes), for the user settings.
    void WriteState(T_Archive& a) const;
    bool ReadState(T_Archive& a);
private:
    T_Widget* m_first = nullptr;
    T_Widget* m_second = nullptr;
    int m_sizes[2] = {0, 0};
};

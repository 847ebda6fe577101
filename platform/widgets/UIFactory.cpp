/*
 * Makes widgets for a caller's tree and finds panels by key through the resources. New containers
 * and viewers are handed to their parent as unique pointers, so the caller gets a plain pointer it
 * must not delete, while picture lists belong to the caller. A null parent or widget gives false,
 * null or -1. The factory has no fields, so one shared instance serves all callers.
 */
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/Resource.h"

// Panel keys are unique over the groups' folders: the key alone finds the panel.
bool T_TUIFactory::LoadPACPanel(T_WidgetContainer* parent, const T_LStringW& key, const T_LStringW&, int, bool) {
    return parent && TGetResource().LoadPanel(key, *parent);
}

T_TabContainer* T_TUIFactory::CreateTabContainer(T_WidgetContainer* parent, int id) {
    return parent ? parent->AddChild(std::make_unique<T_TabContainer>(parent, id)) : nullptr;
}

T_Panel* T_TUIFactory::CreatePanel(T_WidgetContainer* parent, int id) {
    return parent ? parent->AddChild(std::make_unique<T_Panel>(parent, id)) : nullptr;
}

int T_TUIFactory::CreateListener(T_Widget* widget, AT_EventType type, int id, T_EventHandler handler) {
    return widget ? widget->AddListener(type, id, std::move(handler)) : -1;
}

T_PictureViewer* T_TUIFactory::CreatePictureViewer(T_WidgetContainer* parent, int id) {
    return parent ? static_cast<T_PictureViewer*>(parent->AddChild(std::make_unique<T_PictureViewer>(parent, id))) : nullptr;
}

std::unique_ptr<T_PictureList> T_TUIFactory::CreatePictureList() { return std::make_unique<T_PictureList>(); }

std::unique_ptr<T_PictureList> T_TUIFactory::CreatePictureList(int width, int height, const std::vector<const wchar_t*>& keys) {
    std::unique_ptr<T_PictureList> pictures = CreatePictureList();
    // The list must be created with its size and count before loading. For keys {A, B} the count
    // is 2 and B gets index 1.
    if (!pictures || !pictures->Create(width, height, static_cast<int>(keys.size()))) return nullptr;
    for (const wchar_t* key : keys) pictures->LoadPicture(T_ResourceKey(key, 1, false));
    return pictures;
}

T_TUIFactory& TGetTUIFactory() {
    static T_TUIFactory factory;
    return factory;
}

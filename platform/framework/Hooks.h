#pragma once

// The framework's hooks a component overrides, named in one line:
//     PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData)
// Each name stands for its declaration below, so a class says which hooks it takes and nothing
// else; a hook of another shape is written out as usual.
#define PX_HOOK_Create bool Create() override;
#define PX_HOOK_CreatePacCommands void CreatePacCommands() override;
#define PX_HOOK_CreateMenuAndToolBar void CreateMenuAndToolBar() override;
#define PX_HOOK_CreateContextMenu void CreateContextMenu() override;
#define PX_HOOK_RegisterEvents void RegisterEvents() override;
#define PX_HOOK_UnRegisterEvents void UnRegisterEvents() override;
#define PX_HOOK_InitEnumData void InitEnumData() override;
#define PX_HOOK_LoadUserData void LoadUserData() override;
#define PX_HOOK_SaveUserData void SaveUserData() override;
#define PX_HOOK_UpdateModelData void UpdateModelData() override;
#define PX_HOOK_Refresh void Refresh() override;
#define PX_HOOK_SetFocusOnPacWidget void SetFocusOnPacWidget() override;
#define PX_HOOK_SetPacWidgetAccessState void SetPacWidgetAccessState(int state) override;
#define PX_HOOK_UpdateCommand void UpdateCommand(int id, bool& handled, bool& enabled) override;
#define PX_HOOK_Update void Update(T_Observable* source, IMvcMsg* msg) override;
#define PX_HOOK_DispatchCommand void DispatchCommand(int id, bool& handled, bool flag) override;
#define PX_HOOK_ValidateData bool ValidateData() override;
#define PX_HOOK_SaveData bool SaveData() override;
#define PX_HOOK_RejectData bool RejectData() override;
#define PX_HOOK_RefreshData bool RefreshData() override;
#define PX_HOOK_ReloadData bool ReloadData() override;

// One declaration a name, by the usual recursion over a macro's arguments.
#define PX_HOOKS(...) __VA_OPT__(PX_HOOKS_WEITER(PX_HOOKS_EIN(__VA_ARGS__)))
#define PX_HOOKS_WEITER(...) PX_HOOKS_WEITER3(PX_HOOKS_WEITER3(PX_HOOKS_WEITER3(__VA_ARGS__)))
#define PX_HOOKS_WEITER3(...) PX_HOOKS_WEITER2(PX_HOOKS_WEITER2(PX_HOOKS_WEITER2(__VA_ARGS__)))
#define PX_HOOKS_WEITER2(...) PX_HOOKS_WEITER1(PX_HOOKS_WEITER1(PX_HOOKS_WEITER1(__VA_ARGS__)))
#define PX_HOOKS_WEITER1(...) __VA_ARGS__
#define PX_HOOKS_EIN(hook, ...) PX_HOOK_##hook __VA_OPT__(PX_HOOKS_NOCHMAL PX_HOOKS_KLAMMERN(__VA_ARGS__))
#define PX_HOOKS_KLAMMERN ()
#define PX_HOOKS_NOCHMAL() PX_HOOKS_EIN

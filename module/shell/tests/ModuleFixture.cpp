/*
 * Drives one module instance per test on an environment made anew for it. SetUp registers the
 * tables before anything starts, StartModule makes the component known to the command manager
 * before its start calls, and TearDown stops the module before the environment goes.
 */
#include "module/shell/tests/ModuleFixture.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"

void ModuleTest::SetUp() {
    env = std::make_unique<T_TestEnvironment>();
    T_Error err;
    ASSERT_TRUE(T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(env->WorkSpace(), err));
}

void ModuleTest::TearDown() {
    StopModule();
    env.reset();
}

void ModuleTest::StartModule() {
    main = std::make_unique<T_Pac_ALU_Pexum>(new T_PacRunAsMainPac, nullptr);
    TGetCommandManager().SetMainPac(main.get());
    main->InitSubPacs();
    main->Start();
    main->Initialize();
    main->DoStartCommands();
    main->DoBeforeShowMainPanel();
    main->DoAfterShowMainPanel();
}

void ModuleTest::StopModule() {
    // Lets TearDown stop again what a test has already stopped itself.
    if (!main) return;
    main->T_Pac_ProfBasis::Stop();
    TGetCommandManager().SetMainPac(nullptr);
    main.reset();
}

std::vector<T_LStringW> ModuleTest::TakeMainCodes() {
    std::vector<T_LStringW> codes = main->GetModel()->GetSentCodes();
    main->GetModel()->ClearSentCodes();
    return codes;
}

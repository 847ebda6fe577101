#pragma once
#include "module/shell/Pexum.h"
#include "platform/testsupport/TestEnvironment.h"
#include <memory>

// The module started as the host starts it, on a fresh database of the test's own.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Constructs the main component and runs the host's start sequence.
    void StartModule();
    void StopModule();
    T_ScriptedModalDriver& Modal() { return env->Modal(); }
    IWorkSpace& WorkSpace() { return env->WorkSpace(); }
    T_Pac_Model_ALU_Pexum& MainModel() { return *main->GetModel(); }
    // Codes sent through the main model since the last call.
    std::vector<T_LStringW> TakeMainCodes();

    std::unique_ptr<T_TestEnvironment> env;
    std::unique_ptr<T_Pac_ALU_Pexum> main;
};

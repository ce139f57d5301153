#pragma once

#include "Framework/Modules/CodeModule.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixFramework.Runtime/Config/ConfigComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Start/GameStart.h"
#include "Support/FrameworkTest.h"

namespace Vantor {

// All that GameEntry reaches, with the game's tables and UI groups, but no procedure.
class GameEntryTest : public FrameworkTest {
protected:
    GameEntryTest()
    {
        for (const auto& module : CodeModule::Present()) {
            module->Classes(); // loads it: the custom components come from several modules
        }
        GameStart::LoadCustomComponent();
        GameStart::ResetUIFormHelper();
        GameEntry::Config().SetTables(cfg::Tables::FromFolder(Assets::PackagedFolder()));
    }
};

} // namespace Vantor

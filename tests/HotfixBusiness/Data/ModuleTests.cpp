/*
 * Checks that a module is created on first request, stays the same object and is updated by frames
 * until it is removed.
 */
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "Support/GameEntryTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

class ProbeModule final : public BaseModule {
    void OnUpdate(bool focus) override { Trace::Note(focus ? "update" : "update without focus"); }
};

using ModuleTest = GameEntryTest;

TEST_F(ModuleTest, ModulesAreMadeOnceAtFirstUseAndTickUntilRemoved)
{
    const Trace trace;
    ModuleComponent& modules = GameEntryBusiness::Module();
    EXPECT_FALSE(modules.MainModule);
    MainModule& main = GetModule<MainModule>();
    modules.InitModule();
    EXPECT_EQ(modules.MainModule, &main);

    modules.AddModule<ProbeModule>();
    // Adding the type again replaces the first probe. Only one update is noted, so the replaced
    // probe no longer runs, nor does the removed one in the second step.
    const ProbeModule& replacement = modules.AddModule<ProbeModule>();
    EXPECT_EQ(&GetModule<ProbeModule>(), &replacement);
    App().focusChanged(false);
    Step();
    modules.RemoveModule<ProbeModule>();
    Step();
    EXPECT_EQ(Trace::Take(), "update");
    EXPECT_THROW(GetModule<ProbeModule>(), MissingKeyError);
}

} // namespace
} // namespace Vantor

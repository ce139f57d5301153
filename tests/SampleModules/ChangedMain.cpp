// A later version of the main logic module, for the hot-update test to publish.

#include "Engine/Platform/Device.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"

namespace Vantor {

struct AppMain {
    static void Entrance(const std::vector<UserData>& args)
    {
        Device().appVersion = "updated";
        GameEntry::Entrance(args.at(0).Get<ModuleList>());
    }
};

VANTOR_STATIC_OPERATION(AppMain, Entrance);

} // namespace Vantor

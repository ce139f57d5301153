#include "Framework/Modules/CodeModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"
#include "Main.Runtime/UI/LauncherUI.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor {

// The entry of the game logic, which the launcher finds by name.
struct AppMain {
    // `args` holds one element: the list of the modules.
    static void Entrance(const std::vector<UserData>& args)
    {
        LauncherUI::VantorUIInitRootForm(LauncherUI::UIManager())->OnOpenLoadingForm(true);
        GameEntry::Entrance(args.at(0).Get<ModuleList>());
    }
};

VANTOR_STATIC_OPERATION(AppMain, Entrance);

} // namespace Vantor

/*
 * Saves the last scene as a number in the local settings, under a key for each player, and passes
 * camera offset changes on together with the procedure that is running.
 */
#include "HotfixBusiness/Module/MainModule.h"

#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/Utils/SettingComponentExtension.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

// Unlike the player's other keys it has no underscore after the id.
std::string LastSceneKey()
{
    // For the id 42 the key is 42 followed directly by LastScene.
    return std::to_string(SettingComponentExtension::PlayerId()) + Constant::Setting::LastScene;
}

} // namespace

void MainModule::SetLastScene(ProcedureEnum val)
{
    GameEntry::Setting().SetInt(LastSceneKey(), static_cast<int>(val));
}

ProcedureEnum MainModule::GetLastScene() const
{
    constexpr int kHome = static_cast<int>(ProcedureEnum::ProcedureHome);
    // The saved number outlives the run of the game, so renumbering ProcedureEnum would change the
    // meaning of settings already stored.
    return static_cast<ProcedureEnum>(GameEntry::Setting().GetInt(LastSceneKey(), kHome));
}

void MainModule::ChangeFollowOffset(bool isDefault, float changeTime)
{
    GameEntry::Camera().ChangeFollowOffset(isDefault, changeTime, IsInProcedure(ProcedureEnum::ProcedureBattle),
                                           IsInProcedure(ProcedureEnum::ProcedureHome));
}

} // namespace Vantor

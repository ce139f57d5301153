/*
 * Opens the forms a battle needs and passes calls on to the fight form. The HUD is insisted on and
 * tried again until it is there, whereas the boss warning may fail and merely answers false. Calls
 * to the fight form look it up each time, so no reference to a closed form is kept here.
 */
#include "HotfixBusiness/Battle/Flow/BattleForms.h"

#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Fight/UIFightForm.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"

namespace Vantor {

Task<> BattleForms::AttachHud(Ref<IBattleMgr> battle)
{
    // The other battle may be opening it, and a scene change closes forms that are still loading.
    while (!UIExtension::HasUIForm(UIFormId::UIFight_HUDUIForm)) {
        if (!co_await AwaitableExtensions::OpenUIFormAsync(UIFormId::UIFight_HUDUIForm)) {
            // A failed opening is tried again in the next frame, which lets other work run in
            // between.
            co_await NextFrame();
        }
    }
    // Tested after the waits, because frames may have passed since the call.
    if (battle) {
        battle->HuduiForm = UIExtension::GetUIForm<UIFight_HUDUIForm>(UIFormId::UIFight_HUDUIForm);
    }
}

void BattleForms::SetNormalBattleUI()
{
    if (const Ref<UIFightForm> form = UIFightForm::Find()) {
        form->SetNormalBattleUI();
    }
}

void BattleForms::FadeFightForm(float alpha)
{
    if (const Ref<UIFightForm> form = UIFightForm::Find()) {
        form->DoFade(alpha);
    }
}

void BattleForms::SetDungeonProgress(int wave, int waveCount)
{
    if (const Ref<UIFightForm> form = UIFightForm::Find()) {
        form->SetDungeonProgress(wave, waveCount);
    }
}

Task<bool> BattleForms::OpenBossWarning()
{
    const Task<Ref<UIFormLogic>> opening = AwaitableExtensions::OpenUIFormAsync(UIFormId::UIFight_BossComingForm);
    // Settled gives the outcome as a status, so a failed opening becomes false instead of an
    // exception; a success without a form is false too.
    co_return co_await Settled(opening) == TaskStatus::Succeeded&& opening.Result();
}

void BattleForms::OpenFightReady()
{
    UIExtension::OpenUIForm(UIFormId::UIDungeon_FightReadyForm);
}

void BattleForms::OpenFail(int type)
{
    UIExtension::OpenUIForm(UIFormId::UIFight_BattleFailForm, FailSource{type});
}

} // namespace Vantor

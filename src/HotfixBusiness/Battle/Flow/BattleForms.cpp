#include "HotfixBusiness/Battle/Flow/BattleForms.h"

#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"

namespace Vantor {

Task<> BattleForms::AttachHud(Ref<IBattleMgr> battle)
{
    co_return; // TODO(UIFight_HUDUIForm): delete this line, and enable the last.
    // The other battle may be opening it, and a scene change closes forms that are still loading.
    while (!UIExtension::HasUIForm(UIFormId::UIFight_HUDUIForm)) {
        if (!co_await AwaitableExtensions::OpenUIFormAsync(UIFormId::UIFight_HUDUIForm)) {
            co_await NextFrame();
        }
    }
    if (battle) {
        // battle->HuduiForm = UIExtension::GetUIForm<UIFight_HUDUIForm>(UIFormId::UIFight_HUDUIForm);
    }
}

void BattleForms::SetNormalBattleUI()
{
    // TODO(UIFightForm): SetNormalBattleUI(), if it is open.
}

void BattleForms::FadeFightForm(float alpha)
{
    // TODO(UIFightForm): DoFade(alpha), if it is open.
}

void BattleForms::SetDungeonProgress(int wave, int waveCount)
{
    // TODO(UIFightForm): SetDungeonProgress(wave, waveCount), if it is open.
}

Task<bool> BattleForms::OpenBossWarning()
{
    co_return false; // TODO(UIFight_BossComingForm): delete this line.
    const Task<Ref<UIFormLogic>> opening = AwaitableExtensions::OpenUIFormAsync(UIFormId::UIFight_BossComingForm);
    co_return co_await Settled(opening) == TaskStatus::Succeeded&& opening.Result();
}

void BattleForms::OpenFightReady()
{
    // TODO(UIDungeon_FightReadyForm): in place of the event,
    // UIExtension::OpenUIForm(UIFormId::UIDungeon_FightReadyForm);
    GameEntry::Event().Fire(DungeonFightReadyCompleteEventArgs::Create());
}

void BattleForms::OpenFail(int type)
{
    // TODO(UIFight_BattleFailForm): UIExtension::OpenUIForm(UIFormId::UIFight_BattleFailForm, FailSource{type});
}

} // namespace Vantor

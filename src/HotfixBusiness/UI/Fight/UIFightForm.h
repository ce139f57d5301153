#pragma once

#include "Bindings/UIFightForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

// The battle screen over the main line and a dungeon run: the stick, the progress or the boss, the clock, the skills,
// the speed-up and a dungeon's way out. It reads the entered battle whenever it lays itself out.
class UIFightForm final : public UIFightFormBindings<UILocalForm> {
public:
    // None while it is not open.
    static Ref<UIFightForm> Find();

    void SetNormalBattleUI();
    void SetDungeonBattleUI();
    void SetDungeonProgress(int curWave, int maxWave);
    // Calls the level's boss.
    void OnBattleBoss();
    // Fades the controls in "Main"; at 0 they are hidden once faded.
    void DoFade(float val);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void SetPos();
    void OnBattleMainFail();
    void OnReturn();
    void OnPlayerDead();
    void OnAddProgress();

    Ref<CanvasGroup> m_MainCanvasGroup;
    Vec3 movement{0};
};

} // namespace Vantor

#pragma once

#include "Bindings/SkillBox.h"
#include "Bindings/SkillBtn.h"
#include "Bindings/SpeedUp.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

class BaseSkill;
class SkillMgr;
struct BattlePlayUIHeroActionEventArgs;
struct HeroBattleRefreshSkillEventArgs;

// One button of the skill bar: the ship's own skill, or the skill of the hero in a slot of the line-up. It shows the
// slot locked, empty or taken, the cool-downs and the hero at work.
// Template fields: isMain (the ship's button), lineUpIndex (the slot).
class SkillBtn final : public SkillBtnBindings<UIBehaviour> {
public:
    static constexpr int kShipHeroId = 1000;
    static constexpr int kStateHero = 1;
    static constexpr int kStateEmpty = 2;
    static constexpr int kStateLocked = 3;

    void Load(const Fields& fields) override;

    void OnInit();
    void OnOpen();
    void OnUpdate();
    void OnClose();

    void SetState();
    void ResetState();

    bool IsMain = false;
    int LineUpIndex = 0;

private:
    void GetSkillInfo();
    void Forget();
    void OnClick();
    void OnHeroRefresh(const HeroBattleRefreshSkillEventArgs& e);
    void OnHeroAction(const BattlePlayUIHeroActionEventArgs& e);
    Task<> ShowHeroAction(std::string model, std::vector<std::string> action, int actionType);
    void ShowLooks(bool icon, bool cooldowns, bool plus, bool padlock);

    Ref<UIButtonSuper> m_btn;
    Ref<BaseSkill> m_Skill; // tests false once the skill is released: at the ship's death or the hero's removal
    Ref<SkillMgr> m_SkillMgr;
    cfg::RowPtr<cfg::Hero> m_HeroCfg;
    int m_State = 0;
    int m_Timer = -1;
    bool m_IsInit = false;
};

// The skill bar: the switch of automatic skills and the buttons.
class SkillBox final : public SkillBoxBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    void OnRegisterEvent() override;
    void SetAutoState();
    void OnAuto();

    std::vector<Ref<SkillBtn>> m_SkillBtnList;
};

// The speed-up button: the rate on offer, or the time that a speed-up has left.
class SpeedUp final : public SpeedUpBindings<UIBehaviour> {
public:
    void OnInit();
    void OnOpen();
    void OnClose();
    void SetState();

private:
    void Countdown();
    void OnClick();

    Ref<UIButtonSuper> m_Btn;
    int64_t m_RemainingTime = 0;
    int m_Timer = -1;
    bool hasInit = false;
};

} // namespace Vantor

#pragma once

#include "Bindings/DamageText.h"
#include "Bindings/UIFight_HUDUIForm.h"
#include "Bindings/UIHPBar.h"
#include "Engine/Core/Random.h"
#include "HotfixBusiness/Battle/Attributes/BattleAttributes.h"
#include "HotfixBusiness/Battle/BattleEnums.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

#include <map>

namespace Vantor {

class RoleEntity;
struct BattleEnterModeChangeEventArgs;
struct BattleFlyTextEventArgs;
struct ItemFlyIconEventArgs;

// A health bar that follows a role on the screen. Template field: type (1 a monster's, 2 the ship's).
class UIHPBar final : public UIHPBarBindings<UIBehaviour> {
public:
    static constexpr int kMonsterBar = 1;
    static constexpr int kShipBar = 2;

    // Shows the numbers on every bar; the console sets it, and then fires ShowDebugHpChangeEventArgs.
    static inline bool ShowDebugHp = false;

    void Load(const Fields& fields) override;

    void Init();
    void Bind(RoleEntity& role, Ref<RectNode> parent);
    void Recover(Ref<RectNode> pool);
    void OnHpChange(double hp, double previous, double maxHp);
    void OnMaxHpChange(double maxHp);
    void SyncPos(bool smooth);

    int Type = 0;
    Ref<RoleEntity> BindTarget;

private:
    void OnFixedStep() override;
    void DrawNumbers();
    void OnShowDebugHp();

    Ref<BattleAttributes> m_Attributes;
    Ref<RectNode> m_RectParent;
    std::string HPImg;
    bool hasInit = false;
};

// A number or word that rises from a role that was hit.
class DamageText final : public DamageTextBindings<UIBehaviour> {
public:
    void Init(Ref<RectNode> parent);
    void SetPosition(EFlyTextType textType);
    void PlayAnimation(EFlyTextType textType, double value);

    Ref<RoleEntity> m_Owner;

private:
    Ref<RectNode> m_RectParent;
    bool hasInit = false;
};

// What the battle draws over its world: health bars, damage texts, and coins that fly to the counter. It serves the
// entered battle; its widgets are made in the template, and are lent out and taken back.
class UIFight_HUDUIForm final : public UIFight_HUDUIFormBindings<UILocalForm> {
public:
    // The role waits for a bar until one is free. It is let go at its death.
    void CreateHpBar(RoleEntity& role, EBattleMode mode);
    void OnRoleDead(RoleEntity& role);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void RecoverHpBar(UIHPBar& bar);
    void OnEnterModeChange(const BattleEnterModeChangeEventArgs& e);
    void OnFlyText(const BattleFlyTextEventArgs& e);
    Task<> ShowText(Ref<Node> item, Ref<RoleEntity> target, EFlyTextType type, double val);
    void OnFlyIcon(const ItemFlyIconEventArgs& e);
    Task<> FlyIcons(int itemId, Vec2 start, Vec2 end, int count);

    std::vector<Ref<UIHPBar>> m_MonsterHpBarPoolList;
    std::vector<Ref<UIHPBar>> m_ShipHpBarPoolList;
    std::map<EBattleMode, std::vector<Ref<RoleEntity>>> m_WaitGetBarDict;
    // The waiting roles with their weights, kept for its memory.
    std::vector<std::pair<double, Ref<RoleEntity>>> m_Weighed;
    std::vector<Ref<UIHPBar>> m_HpBarShowList;
    RandomSource m_IconScatter{1}; // only seen, so the battle's own chances are left alone
};

} // namespace Vantor

/*
 * Draws what floats over the battlefield: health bars, flying numbers and words, and coins on
 * their way to the counter. A role given to CreateHpBar waits in a list kept per battle mode;
 * OnUpdate hands out pooled bars and takes them back from roles that are gone or monsters that
 * have healed. A bar in use stands in m_HpBarShowList and follows its role by itself in
 * OnFixedStep. Texts and icons are pooled by parent node: one that hangs under its pool node is
 * free. No pool grows, so a role without a bar keeps waiting, while a text without an item is
 * dropped.
 */
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Render/Screen.h"
#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Item/PropItem.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

constexpr float kFollowRate = 30;
constexpr float kShipBarJump = 100;
constexpr double kFullHpWeight = 100;
constexpr Milliseconds kTextShown = 500ms;
constexpr float kScatter = 100;
constexpr Seconds kJumpTime = 0.4s;
constexpr float kJumpPower = 10;
constexpr int kJumps = 2;
// Counted from the start of the jump, which takes 0.4 s, so an icon rests for about 0.2 s before
// it flies off.
constexpr Milliseconds kIconPause = 600ms;
constexpr Milliseconds kIconGap = 20ms;

// Projects the role's blood point into the parent's coordinates. The extra height of a monster
// that may rotate is added after the projection, so it is a distance in the UI and does not change
// with the camera: an offset of 40 lifts y from 100 to 140. Offsets below 1 are ignored.
Vec2 RaisedBloodPos(const RoleEntity& role, const RectNode& parent)
{
    Vec2 target = UIHelper::World2UI(*GameEntry::Camera().MainCamera, role.GetBlood().Position(), parent);
    if (const auto* monster = dynamic_cast<const MonsterEntity*>(&role)) {
        if (monster->Shape().AllowRotate && monster->Shape().BloodOffset >= 1) {
            target.y += static_cast<float>(monster->Shape().BloodOffset);
        }
    }
    return target;
}

template <typename T>
bool IsA(const RoleEntity& role)
{
    return dynamic_cast<const T*>(&role) != nullptr;
}

// The share of the remaining way to cover in this step. An unscaled delta of 1/60 s gives 0.5;
// from 1/30 s upward the clamp makes it 1, so a slow frame reaches the target and does not
// overshoot it.
float FollowStep(bool smooth)
{
    return smooth ? Clamp01(Time::UnscaledDelta() * kFollowRate) : 1.0f;
}

// The ratio, rounded to single precision, is weighed against the exact thresholds: a ship at 0.7 of its health rounds
// below 0.7 and has the middle sprite already, and one at 0.2 rounds above 0.2 and still has it.
std::string_view ShipBarSprite(float ratio)
{
    const double rounded = ratio;
    if (rounded > 0.7) {
        return "zxgk_Bloodbar_fc_1";
    }
    return rounded > 0.2 ? "zxgk_Bloodbar_fc_2" : "zxgk_Bloodbar_fc_3";
}

} // namespace

// ---- UIHPBar

VANTOR_CLASS(UIHPBar);

void UIHPBar::Load(const Fields& fields)
{
    UIHPBarBindings::Load(fields);
    fields.Read("type", Type);
}

// Runs each time a bar leaves its pool, but looks up the bound components only the first time.
void UIHPBar::Init()
{
    if (!std::exchange(hasInit, true)) {
        GetBindComponents(GetNode());
    }
}

// Takes over a role. Target and parent are stored before SyncPos, which does nothing without them.
// Each Bind needs a Recover before the next one, as that is where the handlers added here are
// removed.
void UIHPBar::Bind(RoleEntity& role, Ref<RectNode> parent)
{
    BindTarget = role;
    m_RectParent = parent;
    GetRect().SetParent(parent, false);
    // No smoothing on the first placement, or the bar would glide in from wherever it was left
    // before.
    SyncPos(false);
    m_Attributes = role.BattleAttributeData();
    m_Attributes->OnHpChange.Add(this, &UIHPBar::OnHpChange);
    m_Attributes->OnMaxHpChange.Add(this, &UIHPBar::OnMaxHpChange);
    // With no remembered name, the first draw of a ship bar sets its sprite, whatever the previous
    // role had.
    HPImg.clear();
    m_Rect_HPTxt->SetActive(ShowDebugHp);
    GameEntry::Event().Subscribe<ShowDebugHpChangeEventArgs>(this, &UIHPBar::OnShowDebugHp);
    // The change events tell only of later changes, so the present values are drawn by hand.
    OnHpChange(m_Attributes->Hp(), m_Attributes->Hp(), m_Attributes->FinalMaxHp());
}

// Undoes Bind. The handlers must come off while m_Attributes is still known; otherwise the old
// role's health would go on moving the bar after another role has taken it. Without attributes
// this step is skipped, so a bar that was never bound can pass through.
void UIHPBar::Recover(Ref<RectNode> pool)
{
    if (m_Attributes) {
        m_Attributes->OnHpChange.Remove(this, &UIHPBar::OnHpChange);
        m_Attributes->OnMaxHpChange.Remove(this, &UIHPBar::OnMaxHpChange);
    }
    m_Attributes = nullptr;
    BindTarget = nullptr;
    GetRect().SetParent(pool, false);
    TransformExtension::ResetLocalTransform(GetRect());
    GameEntry::Event().UnsubscribeAll(this);
}

void UIHPBar::OnHpChange(double hp, double, double maxHp)
{
    // A maximum of 0 shows an empty bar instead of dividing by zero.
    const auto ratio = static_cast<float>(maxHp > 0 ? hp / maxHp : 0.0);
    if (Type == kShipBar) {
        // The sprite is set only when the ratio crosses a threshold, while the fill below follows
        // every change.
        if (const std::string_view sprite = ShipBarSprite(ratio); sprite != HPImg) {
            HPImg = sprite;
            SetSpriteExtensions::SetSpriteByName(m_Img_Hp, "UIFight", HPImg);
        }
    }
    m_Img_Hp->SetFillAmount(ratio);
    DrawNumbers();
}

void UIHPBar::OnMaxHpChange(double)
{
    if (m_Attributes) {
        // The new maximum is read from the attributes, not from the argument. The health is passed
        // twice only because OnHpChange ignores its second value.
        OnHpChange(m_Attributes->Hp(), m_Attributes->Hp(), m_Attributes->FinalMaxHp());
    }
}

void UIHPBar::DrawNumbers()
{
    if (m_Attributes) {
        m_TxtM_Hp->SetText(UIHelper::ToUnitString(m_Attributes->Hp(), true) + " / " +
                           UIHelper::ToUnitString(m_Attributes->FinalMaxHp(), true));
    }
}

void UIHPBar::OnShowDebugHp()
{
    m_Rect_HPTxt->SetActive(ShowDebugHp);
    if (ShowDebugHp) {
        DrawNumbers();
    }
}

void UIHPBar::OnFixedStep()
{
    if (BindTarget) {
        SyncPos(true);
    }
}

// A ship's bar follows and turns with the ship, a monster's bar only follows, and for other roles
// the bar is not moved. Without smoothing the step is 1 and the target is taken directly.
void UIHPBar::SyncPos(bool smooth)
{
    if (!BindTarget || !m_RectParent || !GameEntry::Camera().MainCamera) {
        return;
    }
    const RoleEntity& role = *BindTarget;
    const Vec2 target = RaisedBloodPos(role, *m_RectParent);
    const float t = FollowStep(smooth);
    RectNode& rect = GetRect();
    if (IsA<PlayerShipEntity>(role)) {
        const Vec3 angles = rect.LocalEulerAngles();
        // The ship's heading about the vertical axis becomes a roll of the flat bar, with the sign
        // turned round: a heading of 90 degrees gives a roll of -90.
        const Quat facing = FromEuler({angles.x, angles.y, -role.GetNode().EulerAngles().y});
        // Blending two rotations linearly shortens the quaternion, so it is normalized to remain a
        // pure rotation.
        rect.SetLocalRotation(glm::normalize(glm::lerp(rect.LocalRotation(), facing, t)));
        // A gap of more than 100 units is crossed at once, so the bar does not trail across the
        // screen. A gap of 40 is smoothed: with a step of 0.5 the bar moves 20.
        if (glm::distance(rect.AnchoredPosition(), target) > kShipBarJump) {
            rect.SetAnchoredPosition(target);
            return;
        }
    } else if (!IsA<MonsterEntity>(role)) {
        return;
    }
    rect.SetAnchoredPosition(smooth ? glm::mix(rect.AnchoredPosition(), target, t) : target);
}

// ---- DamageText

VANTOR_CLASS(DamageText);

void DamageText::Init(Ref<RectNode> parent)
{
    // The parent of the first call is kept for good. That holds because the form passes
    // m_Rect_Damage each time.
    if (!std::exchange(hasInit, true)) {
        m_RectParent = parent;
        GetBindComponents(GetNode());
    }
}

// Needs m_Owner to be set first; without an owner the text stays where it is. Over a monster,
// damage stands at the blood point and the words go to either side of it. For other roles the text
// starts from the role's own node, with damage 60 to the right and everything else 60 to the left.
void DamageText::SetPosition(EFlyTextType textType)
{
    if (!m_Owner || !m_RectParent || !GameEntry::Camera().MainCamera) {
        return;
    }
    const RoleEntity& owner = *m_Owner;
    Vec2 offset{0};
    Vec2 base{0};
    if (IsA<MonsterEntity>(owner)) {
        base = RaisedBloodPos(owner, *m_RectParent);
        switch (textType) {
        case EFlyTextType::Combo:
        case EFlyTextType::Reflect:
        case EFlyTextType::Cnt: offset = {50, -10}; break;
        case EFlyTextType::Dodge: offset = {-50, -10}; break;
        default: break;
        }
    } else {
        base = UIHelper::World2UI(*GameEntry::Camera().MainCamera, owner.GetNode().Position(), *m_RectParent);
        offset = textType == EFlyTextType::Damage || textType == EFlyTextType::CritDamage ? Vec2(60, 0) : Vec2(-60, 0);
    }
    GetRect().SetAnchoredPosition(base + offset);
}

void DamageText::PlayAnimation(EFlyTextType textType, double value)
{
    std::string_view kind;
    switch (textType) {
    case EFlyTextType::Damage:
        m_TxtM_Num->SetText(UIHelper::ToUnitString(value, true));
        kind = "damage";
        break;
    case EFlyTextType::CritDamage:
        m_TxtM_Num->SetText(UIHelper::ToUnitString(value, true));
        kind = "cirtdamage";
        break;
    case EFlyTextType::Dodge:
        m_TxtM_Num->SetTextKey(LanguageKey::Dodge);
        kind = "dodge";
        break;
    case EFlyTextType::Combo:
        m_TxtM_Num->SetTextKey(LanguageKey::Combo);
        kind = "combo";
        break;
    case EFlyTextType::Reflect:
        m_TxtM_Num->SetTextKey(LanguageKey::Reflect);
        kind = "combo";
        break;
    case EFlyTextType::Cnt:
        m_TxtM_Num->SetTextKey(LanguageKey::Cnt);
        kind = "combo";
        break;
    }
    const bool isEnemy = m_Owner && m_Owner->CampType() == ECampType::Enemy;
    // The clip name is the camp's prefix and the kind, so an enemy's dodge plays enemy_dodge. The
    // kinds above are part of those names, spelling included, and can change only together with
    // the clips. Reflect and Cnt differ from Combo in their text alone. A text without an owner
    // counts as the player's.
    m_NewAnim_Hurt->Play(std::string(isEnemy ? "enemy_" : "player_") + std::string(kind));
}

// ---- UIFight_HUDUIForm

VANTOR_CLASS(UIFight_HUDUIForm);

// Sorts the bars already present under the pool node by their type. These are all the bars the
// form will have, which limits how many roles can show one at a time.
void UIFight_HUDUIForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    for (const Ref<UIHPBar>& bar : m_Rect_HPPool->GetAllInChildren<UIHPBar>()) {
        if (bar->Type == UIHPBar::kMonsterBar) {
            m_MonsterHpBarPoolList.push_back(bar);
        } else if (bar->Type == UIHPBar::kShipBar) {
            m_ShipHpBarPoolList.push_back(bar);
        }
    }
}

void UIFight_HUDUIForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe(this, &UIFight_HUDUIForm::OnEnterModeChange);
    GameEntry::Event().Subscribe(this, &UIFight_HUDUIForm::OnFlyText);
    GameEntry::Event().Subscribe(this, &UIFight_HUDUIForm::OnFlyIcon);
}

void UIFight_HUDUIForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_Rect_FlyIcon->SetActive(true);
    m_Rect_HPBox->SetActive(true);
}

// Shows nothing yet: the role only joins the queue of its mode, and OnUpdate decides when it gets
// a bar.
void UIFight_HUDUIForm::CreateHpBar(RoleEntity& role, EBattleMode mode)
{
    role.OnDead.Add(this, &UIFight_HUDUIForm::OnRoleDead);
    m_WaitGetBarDict[mode].emplace_back(role);
}

// The dead role may still be waiting or already have a bar, so both places are searched.
void UIFight_HUDUIForm::OnRoleDead(RoleEntity& role)
{
    if (const Ref<IBattleMgr> battle = role.BattleMgr()) {
        if (const auto waiting = m_WaitGetBarDict.find(battle->BattleMode); waiting != m_WaitGetBarDict.end()) {
            std::erase_if(waiting->second, [&role](const Ref<RoleEntity>& queued) { return queued.Get() == &role; });
        }
    }
    const auto shown = std::ranges::find_if(
        m_HpBarShowList, [&role](const Ref<UIHPBar>& bar) { return bar->BindTarget.Get() == &role; });
    if (shown != m_HpBarShowList.end()) {
        // A reference of its own is needed, because the erase below makes the iterator invalid
        // before the bar is returned.
        const Ref<UIHPBar> bar = *shown;
        m_HpBarShowList.erase(shown);
        RecoverHpBar(*bar);
    }
}

// Returns the bar to the list of its type but leaves m_HpBarShowList alone; taking it out there is
// the caller's part.
void UIFight_HUDUIForm::RecoverHpBar(UIHPBar& bar)
{
    bar.Recover(m_Rect_HPPool);
    if (bar.Type == UIHPBar::kShipBar) {
        m_ShipHpBarPoolList.emplace_back(bar);
    } else if (bar.Type == UIHPBar::kMonsterBar) {
        m_MonsterHpBarPoolList.emplace_back(bar);
    }
}

// The order matters: bars are taken back first, then the queue is cleaned and sorted, then bars
// are handed out. A bar freed here can thus serve another role in the same update. Only the queue
// of the entered mode is served.
void UIFight_HUDUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
    const EBattleMode mode = GameEntryBusiness::Battle2().EnterMode();
    if (mode == EBattleMode::None) {
        return;
    }
    std::vector<Ref<RoleEntity>>& waiting = m_WaitGetBarDict[mode];

    // Goes from the back, so that erasing one entry does not shift those still to be visited.
    for (size_t i = m_HpBarShowList.size(); i-- > 0;) {
        const Ref<UIHPBar> bar = m_HpBarShowList[i];
        const Ref<RoleEntity> role = bar->BindTarget;
        // A role that was hidden without a death lets its bar go too.
        const bool isGone = !role || !role->BattleMgr();
        const Ref<MonsterEntity> monster = role.As<MonsterEntity>();
        // Only monsters give up their bar at full health; a ship keeps its own.
        const bool isHealed = monster && monster->BattleAttributeData() && monster->BattleAttributeData()->IsFullHp();
        if (isGone || isHealed) {
            if (isHealed) {
                m_WaitGetBarDict[monster->BattleMgr()->BattleMode].emplace_back(monster);
            }
            m_HpBarShowList.erase(m_HpBarShowList.begin() + static_cast<std::ptrdiff_t>(i));
            RecoverHpBar(*bar);
        }
    }

    // Besides dropping roles that no longer need a bar, this ensures that the weighing below finds
    // a role and its attributes in each entry.
    std::erase_if(waiting, [](const Ref<RoleEntity>& role) {
        return !role || !role->BattleMgr() || !role->BattleAttributeData() || role->IsDead();
    });
    // The lowest weight is served first. Ships weigh 0 and lead; a hurt monster weighs its health
    // over 1000, and one at full health a hundred times that. A hurt monster with 2000 left weighs
    // 2, an unhurt one with 500 weighs 50.
    const auto weight = [](const Ref<RoleEntity>& role) {
        const BattleAttributes& attributes = *role->BattleAttributeData();
        const double sort = IsA<ShipEntity>(*role) ? 0 : 1;
        const double full = attributes.IsFullHp() ? kFullHpWeight : 1;
        return sort * full * attributes.Hp() / 1000;
    };
    // Each weight is worked out once, not at every comparison.
    m_Weighed.clear();
    for (Ref<RoleEntity>& role : waiting) {
        m_Weighed.emplace_back(weight(role), std::move(role));
    }
    // Ships all weigh 0, and the stable sort keeps them in the order in which they queued.
    std::ranges::stable_sort(m_Weighed, {}, &std::pair<double, Ref<RoleEntity>>::first);
    // The entries of waiting were emptied by the moves above but their number is unchanged, so
    // they can be written back in place.
    std::ranges::transform(m_Weighed, waiting.begin(), [](auto& weighed) { return std::move(weighed.second); });

    std::vector<size_t> taken;
    for (size_t i = 0; i < waiting.size(); ++i) {
        RoleEntity& role = *waiting[i];
        const bool isMonster = IsA<MonsterEntity>(role);
        // A monster gets no bar until it is hurt, and the first unhurt one in the sorted queue
        // ends the hand-out.
        if (isMonster && role.BattleAttributeData()->IsFullHp()) {
            break;
        }
        std::vector<Ref<UIHPBar>>* pool = isMonster               ? &m_MonsterHpBarPoolList
                                          : IsA<ShipEntity>(role) ? &m_ShipHpBarPoolList
                                                                  : nullptr;
        // An empty pool ends the hand-out for this update; whoever is left keeps waiting.
        if (!pool || pool->empty()) {
            break;
        }
        const Ref<UIHPBar> bar = pool->front();
        pool->erase(pool->begin());
        bar->Init();
        bar->Bind(role, m_Rect_NormalBattle);
        m_HpBarShowList.push_back(bar);
        taken.push_back(i);
    }
    // Erased from the highest index down, so the lower ones still point at the right roles. With 0
    // and 1 taken, 1 goes first and 0 keeps its place.
    for (auto index = taken.rbegin(); index != taken.rend(); ++index) {
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(*index));
    }
}

// Acts only when a mode is left. Roles of that battle go back to its queue, so they can get a bar
// again when OnUpdate next serves that mode. Bars whose role or battle is gone are freed without
// queueing anyone.
void UIFight_HUDUIForm::OnEnterModeChange(const BattleEnterModeChangeEventArgs& e)
{
    if (e.IsEnter) {
        return;
    }
    for (size_t i = m_HpBarShowList.size(); i-- > 0;) {
        const Ref<UIHPBar> bar = m_HpBarShowList[i];
        const Ref<RoleEntity> role = bar->BindTarget;
        const Ref<IBattleMgr> battle = role ? role->BattleMgr() : nullptr;
        if (!battle || battle->BattleMode == e.BattleMode) {
            if (battle) {
                m_WaitGetBarDict[e.BattleMode].push_back(role);
            }
            m_HpBarShowList.erase(m_HpBarShowList.begin() + static_cast<std::ptrdiff_t>(i));
            RecoverHpBar(*bar);
        }
    }
}

void UIFight_HUDUIForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    for (size_t i = m_HpBarShowList.size(); i-- > 0;) {
        // RecoverHpBar does not change the list being walked, so it is emptied in one go
        // afterwards.
        RecoverHpBar(*m_HpBarShowList[i]);
    }
    m_HpBarShowList.clear();
    m_WaitGetBarDict.clear();
}

// Takes the first free text item. When none is free the text is dropped, not kept for later.
void UIFight_HUDUIForm::OnFlyText(const BattleFlyTextEventArgs& e)
{
    if (m_Rect_DamagePool->ChildCount() > 0) {
        ShowText(m_Rect_DamagePool->Child(0), e.Target, e.TextType, e.Val);
    }
}

Task<> UIFight_HUDUIForm::ShowText(Ref<Node> item, Ref<RoleEntity> target, EFlyTextType type, double val)
{
    const Ref<DamageText> text = item->Get<DamageText>();
    if (!text) {
        co_return;
    }
    // Moving the item out of the pool node is what marks it as taken, so this happens before the
    // wait, or the next text would pick the same one.
    item->SetParent(m_Rect_Damage, false);
    text->Init(m_Rect_Damage);
    // Both calls below read the owner, for the place and for the camp.
    text->m_Owner = target;
    text->SetPosition(type);
    text->PlayAnimation(type, val);
    co_await Delay(kTextShown);
    // The item or the pool may have been destroyed during the wait, so both are tested before the
    // item is handed back.
    if (item && m_Rect_DamagePool) {
        item->SetParent(m_Rect_DamagePool, false);
        TransformExtension::ResetLocalTransform(*item);
    }
}

// Only coins fly, and only while the main form is there to give them a target.
void UIFight_HUDUIForm::OnFlyIcon(const ItemFlyIconEventArgs& e)
{
    if (m_Rect_FlyIconPool->ChildCount() == 0 || !e.WorldCamera || e.ItemId != ItemIds::kCoin) {
        return;
    }
    const Ref<UIMainForm> main = UIMainForm::Find();
    if (!main || !main->PropItemCoin() || !main->PropItemCoin()->IconTrans) {
        return;
    }
    // The start lies in the world and is projected with the event's camera, the end is a UI node
    // and needs the UI camera. Both land in the coordinates of m_Rect_FlyIcon, so the distance
    // between them has a meaning.
    const Vec2 start = UIHelper::World2UI(*e.WorldCamera, e.StartPos, *m_Rect_FlyIcon);
    const Vec2 end =
        UIHelper::World2UI(ScreenCanvas::UICamera(), main->PropItemCoin()->IconTrans->Position(), *m_Rect_FlyIcon);
    FlyIcons(e.ItemId, start, end, e.Count);
}

// Launches the icons one after another, each about 620 ms after the last, so five need roughly
// three seconds. Icons that have landed can be used again, which lets the count exceed the pool. A
// count of 0 launches nothing.
Task<> UIFight_HUDUIForm::FlyIcons(int itemId, Vec2 start, Vec2 end, int count)
{
    for (int i = 0; i < count; ++i) {
        // Tested in each round because the form may be closed or hidden during the waits. Icons
        // not yet launched are then given up, as they are when the pool is empty.
        if (!m_Rect_FlyIconPool || m_Rect_FlyIconPool->ChildCount() == 0 || !IsRunning() ||
            !GetNode().IsActiveInHierarchy()) {
            co_return;
        }
        const Ref<RectNode> icon = m_Rect_FlyIconPool->Child(0).As<RectNode>();
        UIHelper::SetItemIcon(icon->Get<Image>(), itemId);
        icon->SetParent(m_Rect_FlyIcon, false);
        TransformExtension::ResetLocalTransform(*icon);
        icon->SetAnchoredPosition(start);
        const Vec3 scatter = m_IconScatter.OnUnitSphere();
        // Only x and y of a point on a sphere are used, so the resting places spread over the
        // whole disc of 100 units and not just along its edge.
        const Vec2 hold = start + kScatter * Vec2(scatter.x, scatter.y);
        Tweens::AnchorJump(icon, hold, kJumpPower, kJumps, kJumpTime);
        co_await Delay(kIconPause);
        if (!icon || !m_Rect_FlyIconPool) {
            co_return;
        }
        // The flight lasts one second per screen height of distance, held between 0.2 and 1: 540
        // units at a height of 1080 take 0.5 s.
        const auto flight = std::clamp(static_cast<double>(glm::distance(hold, end)) / Screen::Height(), 0.2, 1.0);
        // The flight is not awaited, so the next icon sets out while this one is still on its way.
        // The icon returns to the pool on arrival, if both still exist by then.
        Tweens::AnchorMove(icon, end, Seconds(flight)).SetEase(Ease::InBack).OnComplete(this, [this, icon] {
            if (icon && m_Rect_FlyIconPool) {
                icon->SetParent(m_Rect_FlyIconPool, false);
                TransformExtension::ResetLocalTransform(*icon);
            }
        });
        co_await DelayUnscaled(kIconGap);
    }
}

} // namespace Vantor

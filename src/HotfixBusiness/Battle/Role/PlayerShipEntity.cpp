/*
 * Sets up the player's ship at each showing and moves it within the map. OnShow runs the base
 * class first, then builds the state machine, attributes and skills, and after that places the
 * ship and adds its bar and turrets. Changes of hit points come back through OnHpChange, which
 * switches the smoke. Move and VelocityEffect both go through SetVelocity, which also pulls the
 * ship back inside the boundary.
 */
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/ShipStates.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kShipSkillId = 3011000;
constexpr int kSpaceWithShadows = 1;
constexpr double kSmokingHpShare = 0.3f;
constexpr float kEaseRate = 10; // a second
constexpr float kRestSqrSpeed = 0.01f;

} // namespace

void PlayerShipEntity::OnInit(const UserData& userData)
{
    ShipEntity::OnInit(userData);
    m_Rigidbody = Get<Body3D>();
    m_SpriteShadow = GetNode().Find("shadow1");
    m_SmokeEffect = GetNode().Find("smoke_effect");
}

void PlayerShipEntity::OnShow(const UserData& userData)
{
    ShipEntity::OnShow(userData);
    const ShipData& data = GetShipData();
    GetNode().SetName(fmt::format("playerShip_{}", data.ShipCfg->Id));
    CreateFsm();
    SetAttribute();
    SetSkill();
    SetShadow();
    PlaceAtPoint(data.PosPoint);
    // PlaceAtPoint resets the local transform, so the angles have to be set after it.
    GetNode().SetEulerAngles(MapCtrl::GetAngles(data.DirPoint));
    CreateHpBar();
    CreateTurretList();
}

void PlayerShipEntity::CreateFsm()
{
    const auto fsm = GameEntry::Fsm().CreateFsm<PShipEnterState, PShipFightState, PShipOverState>(
        fmt::format("pship_{}", Id()), *this);
    // Owned before it starts, so that hiding the ship destroys the machine whatever the first
    // state does.
    OwnFsm(fsm);
    fsm->Start<PShipEnterState>();
}

void PlayerShipEntity::SetAttribute()
{
    BattleAttributes& attributes = AcquireAttributes();
    attributes.InitAttributes(GetModule<AttributeModule>().GetTotalAttributeDict(), GetShipData().ShipCfg->MoveSpeed);
    attributes.OnHpChange.Add(this, &PlayerShipEntity::OnHpChange);
    // A ship that was hidden while smoking would otherwise still smoke at its next showing.
    m_SmokeEffect->SetActive(false);
}

void PlayerShipEntity::RefreshAttributes()
{
    BattleAttributeData()->RefreshAllAttribute(GetModule<AttributeModule>().GetTotalAttributeDict());
}

void PlayerShipEntity::OnHpChange(double newHp, double oldHp, double maxHp)
{
    // Off at 0 hit points. At 30 of 100 the share is 0.3 and the smoke shows; at 31 it does not.
    m_SmokeEffect->SetActive(newHp > 0 && newHp / maxHp <= kSmokingHpShare);
}

void PlayerShipEntity::SetSkill()
{
    AcquireSkills().InitSkill({kShipSkillId}, {kShipHeroId}, true);
    AddAllHeroSkill();
}

void PlayerShipEntity::AddHeroSkill(int heroId)
{
    // Id 0 is an empty place in the line-up and is not looked up.
    const auto star = heroId == 0 ? nullptr : GetModule<PartnerModule>().GetHeroStarCfg(heroId);
    // A ship shown between a change of the line-up and its event has the skill already.
    if (star && star->UpActiveSkill != 0 && !GetSkillMgr()->GetSkillByHeroId(heroId)) {
        GetSkillMgr()->AddHeroSkill(star->UpActiveSkill, heroId);
    }
}

void PlayerShipEntity::RemoveHeroSkill(int heroId)
{
    if (heroId != 0) {
        GetSkillMgr()->RemoveHeroSkill(heroId);
    }
}

void PlayerShipEntity::AddAllHeroSkill()
{
    for (const auto& [slot, heroId] : GetModule<PartnerModule>().dic_HeroInfo) {
        AddHeroSkill(heroId);
    }
}

void PlayerShipEntity::SetShadow()
{
    if (m_SpriteShadow) {
        m_SpriteShadow->SetActive(BattleMgr()->MapTypeCfg->SpaceType == kSpaceWithShadows);
    }
}

void PlayerShipEntity::Move(Vec3 moveDir, bool isLerp)
{
    Vec3 velocity = moveDir * static_cast<float>(BattleAttributeData()->FinalMoveSpd());
    if (isLerp) {
        // In a frame of 0.02 s this closes 0.2 of the gap: from rest towards a speed of 5, the
        // ship does 1, then 1.8.
        velocity = Lerp(m_Rigidbody->Velocity(), velocity, kEaseRate * Time::Delta());
    }
    SetVelocity(velocity);
    BattleMathHelper::RotateTowardsDir(GetNode(), velocity, GetShipData().ShipCfg->RotateSpeed);
}

void PlayerShipEntity::SetVelocity(Vec3 val)
{
    m_Rigidbody->SetVelocity(val);
    ResetPos();
}

void PlayerShipEntity::VelocityEffect(Vec3 dir, Seconds duration)
{
    SetVelocity(dir);
    // Takes over from the velocity just set and brings the body to rest within the duration.
    Tweens::Property(m_Rigidbody, &Body3D::Velocity, &Body3D::SetVelocity, Vec3(0), duration);
}

void PlayerShipEntity::ResetPos()
{
    const std::vector<float>& boundary = BattleMgr()->MapTypeCfg->Boundary;
    // Boundary holds least x, greatest x, least z, greatest z. With {-10, 10, -5, 5}, the position
    // (12, 3, 0) becomes (10, 0, 0). at() throws if an entry is missing.
    const Vec3 least{boundary.at(0), 0, boundary.at(2)};
    const Vec3 greatest{boundary.at(1), 0, boundary.at(3)};
    GetNode().SetLocalPosition(glm::clamp(GetNode().LocalPosition(), least, greatest));
}

bool PlayerShipEntity::IsMoving() const
{
    // Both sides are squared, so the limit of 0.01 means a speed of 0.1.
    return glm::dot(m_Rigidbody->Velocity(), m_Rigidbody->Velocity()) > kRestSqrSpeed;
}

} // namespace Vantor

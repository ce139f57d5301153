#pragma once

#include "Engine/Core/Object.h"
#include "HotfixBusiness/Battle/Attributes/AttributeDict.h"
#include "HotfixBusiness/Battle/Role/RoleEnums.h"

namespace Vantor {

class RoleEntity;

// What has brought a normal attack about.
enum class FollowUp { None, Combo, Counter };

// One hit that is about to be resolved.
struct AttackInfo {
    AttackInfo ComboCopy() const
    {
        AttackInfo copy = *this;
        copy.AddAttackType = FollowUp::Combo;
        return copy;
    }

    int senderEntityId = 0;
    AttributeSnapshot AttackerAttributes;
    ECampType CampType = ECampType::None;
    Ref<RoleEntity> Target;
    int EffectRatio = 0; // in ten-thousandths; normal attacks ignore it
    SkillCategory AttackType = SkillCategory::Normal;
    FollowUp AddAttackType = FollowUp::None;
};

} // namespace Vantor

#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixBusiness/Module/PlayerAttributes.h"

namespace Vantor {

// Answers the game's questions about the player's attributes, which the server pushes by source.
class AttributeModule final : public BaseModule {
public:
    // Ready for use: a ratio comes as a fraction.
    double GetTotalAttribute(cfg::EAttributeType type) const { return m_PlayerAttributes.GetTotalAttribute(type); }

    const AttributeDict& GetTotalAttributeDict() const { return m_PlayerAttributes.m_FinalAttributeDict; }
    const AttributeDict& GetEquipAttributeDict() const { return m_PlayerAttributes.m_EquipAttributeDict; }
    const AttributeDict& GetHeroBattleAttributeDict() const { return m_PlayerAttributes.m_HeroBattleAttributeDict; }
    // Null for a source that has not arrived. Valid until the next push.
    const std::vector<AttributeData>* GetSourceAttributeList(AttributeSourceType sourceType) const
    {
        return m_PlayerAttributes.GetSourceAttributeList(sourceType);
    }

    // The speed-ups of a day.
    int GetMainBattleSpeedUpCount() const;
    // The longest absence that is rewarded, in seconds.
    int64_t GetOfflineMaxTime() const;

    // For comparisons. The number that the player sees is the server's, UserInfoModule::CombatPower.
    double GetComputeCombatAttribute() const { return m_PlayerAttributes.ComputeCombat(); }
    // To try a change, copy it and ask PlayerAttributes::ComputeCombat.
    const std::vector<EquipBallteInfo>& GetEquipBallteInfos() const { return m_PlayerAttributes.addEquipBallte; }

    void OnAttributeListRes(const AttributeListResponse& response);

private:
    PlayerAttributes m_PlayerAttributes;
};

} // namespace Vantor

#pragma once

#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "Messages/game/AttributeMessage.pb.h"

#include <map>

namespace Vantor {

// Raw values: a ratio is in ten-thousandths.
using AttributeDict = std::map<cfg::EAttributeType, double>;

// The player's attributes by source, their sums, and the combat power by which equipment is compared.
class PlayerAttributes {
public:
    // Replaces one source. The sums follow at UpdateFinalAttribute.
    void SetSourceAttribute(const SourceAttributeData& sourceAttributeData);
    void UpdateFinalAttribute();
    // The last line of a repeated attribute counts.
    static AttributeDict AttributeMapToDict(const std::vector<AttributeData>& attributeDatas);

    // A ratio as a fraction; 0 for an attribute that has no row.
    double GetTotalAttribute(cfg::EAttributeType type) const;
    // Null for a source that has not arrived.
    const std::vector<AttributeData>* GetSourceAttributeList(AttributeSourceType sourceType) const;

    void SetEquipBattleDataInfo(cfg::EAttributeType type, double valua);
    double GetDictVal(cfg::EAttributeType type) const;
    double ComputeCombat() const { return ComputeCombat(addEquipBallte); }
    static double ComputeCombat(const std::vector<EquipBallteInfo>& values);

    AttributeDict m_FinalAttributeDict;
    AttributeDict m_EquipAttributeDict;
    AttributeDict m_HeroBattleAttributeDict;
    // The final values once more, as the list that the combat power is computed from.
    std::vector<EquipBallteInfo> addEquipBallte;

private:
    std::map<int, AttributeDict> m_SourceAttributeDict;
    std::map<int, std::vector<AttributeData>> m_SourceAttributeList;
};

} // namespace Vantor

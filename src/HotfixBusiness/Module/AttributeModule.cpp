/*
 * Stores the attributes that the server pushes by source, and adds table constants to two of the
 * totals for its callers.
 */
#include "HotfixBusiness/Module/AttributeModule.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

int AttributeModule::GetMainBattleSpeedUpCount() const
{
    return ToInt<int>(GetTotalAttribute(cfg::EAttributeType::QuickFightNum) + GameEntry::Tables().TbConst_Type().S2001);
}

int64_t AttributeModule::GetOfflineMaxTime() const
{
    const double milliseconds =
        GetTotalAttribute(cfg::EAttributeType::OffLineTime) + GameEntry::Tables().TbConst_Type().S1010;
    // The total and the constant are both in milliseconds: 7200000 gives 7200.
    return ToInt<int64_t>(milliseconds / 1000);
}

void AttributeModule::OnAttributeListRes(const AttributeListResponse& response)
{
    for (const SourceAttributeData& source : response.mapsourceattributedata()) {
        m_PlayerAttributes.SetSourceAttribute(source);
    }
    // The totals are rebuilt once, after the last source and before the event, so that listeners
    // read new values.
    m_PlayerAttributes.UpdateFinalAttribute();
    GameEntry::Event().Fire(PlayerAttributeChangeEventArgs::Create());
}

} // namespace Vantor

/*
 * Keeps the set of finished guides: the server's list replaces it whole, and each guide that ends
 * is reported and added.
 */
#include "HotfixBusiness/Guide/GuideModule.h"

#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "Messages/game/GuideMessage.pb.h"

namespace Vantor {

void GuideModule::GuideListRes(const GuideListResponse& response)
{
    m_CompleteGuide = {response.finish().begin(), response.finish().end()};
}

bool GuideModule::IsInGuiding(int id)
{
    const GuideManager& guides = GuideManager::Instance();
    return guides.IsGuiding() && guides.GuideId() == id;
}

void GuideModule::GuideFinishRequest(int guideId)
{
    ::GuideFinishRequest request;
    request.set_id(guideId);
    ModuleTools::Send(MID::GuideFinishReq, request);
    m_CompleteGuide.insert(guideId);
    // The guide is already in the set here, so code that CreateBattle runs and that asks
    // GetGuideIsComplete gets true.
    if (guideId == kFirstBattleGuide) {
        GameEntryBusiness::Battle2().CreateBattle(EBattleMode::Normal);
    }
}

} // namespace Vantor

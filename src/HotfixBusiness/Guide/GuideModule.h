#pragma once

#include "HotfixBusiness/Module/BaseModule.h"

#include <set>

class GuideListResponse;

namespace Vantor {

// Knows which guides of the tutorial the server counts as done, and tells it of each one that ends.
class GuideModule final : public BaseModule {
public:
    static constexpr int kFirstBattleGuide = 1003;

    void GuideListRes(const GuideListResponse& response);

    // Guide 0 is always complete.
    bool GetGuideIsComplete(int guideId) const { return guideId == 0 || m_CompleteGuide.contains(guideId); }
    // Whether that guide runs now: forms change their first view for it.
    static bool IsInGuiding(int id);

    // Counts the guide as complete at once, whatever the server answers. The end of the first battle's guide
    // brings the main line into being.
    void GuideFinishRequest(int guideId);

private:
    std::set<int> m_CompleteGuide;
};

} // namespace Vantor

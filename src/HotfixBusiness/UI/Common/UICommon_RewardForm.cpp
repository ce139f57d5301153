#include "Bindings/UICommon_RewardForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/UI/Base/RevealForm.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"

namespace Vantor {

constexpr int kColumnCount = 5;

// Reveals granted items one by one, and can be closed when all are shown. It takes a std::vector<GoodsData>.
class UICommon_RewardForm final
    : public RevealForm<UICommon_RewardFormBindings<UILocalForm>, GoodsItem, GoodsData, kColumnCount> {
    void OnOpen(const UserData& userData) override
    {
        constexpr int kMostRowsInView = 3;
        const auto count = static_cast<int>(userData.Get<std::vector<GoodsData>>().size());
        UIHelper::CalcGridListHeight(*m_VGridV_Reward,
                                     std::clamp((count + kColumnCount - 1) / kColumnCount, 1, kMostRowsInView));
        RevealForm::OnOpen(userData);
    }
};

VANTOR_CLASS(UICommon_RewardForm);

} // namespace Vantor

#include "Bindings/UICommon_RewardForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/RevealForm.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"
#include "HotfixBusiness/Utils/Localize.h"

namespace Vantor {

constexpr int kColumnCount = 5;

// Reveals granted items one by one, and can be closed when all are shown. It takes a std::vector<GoodsData>.
class UICommon_RewardForm final
    : public RevealForm<UICommon_RewardFormBindings<UILocalForm>, GoodsItem, GoodsData, kColumnCount> {
    // Each item is named below its cell, for a picture alone does not tell a player what he got.
    void OnFilled(RecyclingCell& cell, const GoodsData& goods) override
    {
        if (const Ref<Label> name = TransformExtension::FindChildComponent<Label>(cell.GetNode(), "Name")) {
            const auto item = GameEntry::Tables().TbItem().GetOrDefault(goods.ItemId);
            name->SetText(item ? Localize(item->Name) : "");
        }
    }
};

VANTOR_CLASS(UICommon_RewardForm);

} // namespace Vantor

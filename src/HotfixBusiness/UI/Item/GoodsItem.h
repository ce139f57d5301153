#pragma once

#include "Bindings/GoodsItem.h"
#include "HotfixBusiness/UI/Base/GoodsData.h"

namespace Vantor {

// An item in its quality's frame, with its amount. A tap opens the item's tip.
class GoodsItem final : public GoodsItemBindings<UIBehaviour> {
public:
    // Binds the widgets. Only the first call, which its creation makes, does anything.
    void Init();
    // An item without a row leaves the icon and the frame as they are.
    void SetItemData(GoodsData data);
    void OnClickItem();

private:
    void OnCreate() override { Init(); }

    std::optional<GoodsData> m_GoodsData;
    bool m_HasInit = false;
};

} // namespace Vantor

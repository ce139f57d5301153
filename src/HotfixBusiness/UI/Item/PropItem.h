#pragma once

#include "Bindings/PropItem.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

struct ItemCountChangeEventArgs;

// The icon and the live count of one item. Its form passes on its own three steps.
class PropItem final : public PropItemBindings<UIBehaviour> {
public:
    void OnInit(int itemId);
    void OnOpen();
    void OnClose();
    void SetCount();

    // Where flying icons land.
    Ref<RectNode> IconTrans;

private:
    void OnCreate() override;
    void OnItemCountChangeEventArgs(const ItemCountChangeEventArgs& e);

    cfg::RowPtr<cfg::Item> m_ItemCfg;
};

} // namespace Vantor

#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Core/UserData.h"

namespace Vantor {

// The base of the items of a scrolling list.
class UIScrollViewItemBase : public Behaviour {
public:
    virtual void OnInit(const UserData& userData) {}
    virtual void SetItemData(int itemIndex, const UserData& itemData) { m_ItemIndex = itemIndex; }

protected:
    int m_ItemIndex = 0;
};

} // namespace Vantor

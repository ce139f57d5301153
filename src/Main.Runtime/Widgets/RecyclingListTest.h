#pragma once

#include "Engine/UI/RecyclingView.h"

namespace Vantor {

// Fills the recycling list or grid on its node with items of the first cell template, to try a layout out.
// Template fields: count (3).
class RecyclingListTest final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    int Count() const { return m_Count; }
    void SetCount(int count) { m_Count = count; }

    void startInit();
    // Gives the view the present count, from its start.
    void ChangeCount();
    // Has every item filled and placed anew.
    void ResetList();

private:
    Ref<RecyclingView> m_View;
    std::string m_TemplateName;
    int m_Count = 3;
};

} // namespace Vantor

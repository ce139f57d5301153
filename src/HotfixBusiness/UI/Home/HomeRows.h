#pragma once

#include "Bindings/UIFullOrButPao.h"
#include "Bindings/UIHomeRecruitment.h"
#include "Bindings/UIShowOwnItem.h"
#include "Bindings/UIUpLevelOrCreate.h"

// The rows of the home's forms, which only hold widgets.
namespace Vantor {

class BuildEntity;

// What a building's next level costs.
class UIUpLevelOrCreate final : public UIUpLevelOrCreateBindings<Behaviour> {
public:
    void Bind(const Ref<BuildEntity>& buildEntity, const Ref<RectNode>& rect) {}

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// A row that binds its widgets when it is first asked to.
template <template <typename> typename Bindings>
class LateBoundRow : public Bindings<Behaviour> {
public:
    void Init()
    {
        if (!std::exchange(m_HasInit, true)) {
            this->GetBindComponents(this->GetNode());
        }
    }

private:
    bool m_HasInit = false;
};

// How full a store is, and what the player owns.
class UIFullOrButPao final : public LateBoundRow<UIFullOrButPaoBindings> {};
class UIShowOwnItem final : public LateBoundRow<UIShowOwnItemBindings> {};

// The same widgets without a behaviour. GetBindComponents fills them from an instance.
using UpLevelOrCreate = UIUpLevelOrCreateBindings<>;
using FullOrButPao = UIFullOrButPaoBindings<>;
using UIHomeRecruitment = UIHomeRecruitmentBindings<>;
using UIHomeRecruitmentForm = UIHomeRecruitmentBindings<>;

} // namespace Vantor

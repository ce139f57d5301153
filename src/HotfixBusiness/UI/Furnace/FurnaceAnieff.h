#pragma once

#include "Bindings/FurnaceReward.h"

namespace Vantor {

// One rising amount of the furnace's sale effect.
class FurnaceReward final : public FurnaceRewardBindings<Behaviour> {
public:
    // Shows "+" and the amount, rounded up.
    void Init(double num);

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// The coins and experience that rise from the furnace after a sale: the coins over its first six rows, the experience
// over the others.
class FurnaceAnieff final : public Behaviour {
public:
    static constexpr int kCoinRows = 6;

    void Init();

private:
    void OnCreate() override;

    std::vector<Ref<FurnaceReward>> rewards;
};

} // namespace Vantor

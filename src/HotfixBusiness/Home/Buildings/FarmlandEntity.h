#pragma once

#include "Framework/Entity/EntityLogic.h"

#include <deque>

namespace Vantor {

class BagItemEntity;
struct FarmLandPlayAniamtorEventArgs;

// How many crops show: none, three or six.
enum class FarmlandState { None, StateOne, StateTwo };

// A field. While the character stands on it, its crops grow and it turns the carried wood into bread for the mill.
class FarmlandEntity final : public EntityLogic {
public:
    void SetFarmLandState(FarmlandState state);
    // Shows the first children.
    void SetChildActiveByState(int num);
    // Hides the children named `prefix` and 1 to `num`, and returns to the state None.
    void SetNumState(int num, const std::string& prefix);

    void StartProduction();
    void StopProduction() { m_Production.Cancel(); }
    bool isProducing() const { return m_Production.IsPending(); }

    FarmlandState farmlandState = FarmlandState::None;
    bool isCaiji = false; // ripe
    bool isChudi = false; // hoed
    bool isEnterFarmLand = false;
    Bounds FarmLandBounds;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    void PlayAnimator(const FarmLandPlayAniamtorEventArgs& event);
    Routine ChangeChildState();
    Routine ChangeState();
    Task<> ProductionbBreadAsync();
    void MoveBreadBatchToMill(double breadProduceSecond, double needWoodEveryBread);

    Routine m_EnterRoutine;
    Routine m_Production;
    std::deque<Ref<BagItemEntity>> m_BreadQueue; // baked, unseen, and waiting for a full batch
};

} // namespace Vantor

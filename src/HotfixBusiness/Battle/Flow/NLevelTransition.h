#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/Battle/Flow/MainLineStates.h"

namespace Vantor {

// The clouds in front of the camera, behind which the map changes.
class LevelTransitionEntity final : public EntityLogic {
public:
    void DoAppear() const { Play("Effect_zc_appear"); }
    void DoLoop() const { Play("Effect_zc_loop"); }
    void DoEnd() const { Play("Effect_zc_end"); }

private:
    void Play(std::string_view state) const;
};

// The shown change of map: the ship sinks or climbs through the clouds and comes out over the next level.
class NLevelTransition final : public MainLineState {
public:
    NLevelTransition() : MainLineState(EBattleState::PassLevel) {}

private:
    void Begin() override;

    Task<> TransitionShow();
    Task<> FlyToTransitionPoint();
    // False if it cannot be shown.
    Task<bool> LoadEffect();
    Task<> EffectAppear();
    Task<> EffectLoop();
    Task<> EffectEnd();
    // Moves the ship on and by `climb` in the direction of the change, and the field of view by `widening` on a way
    // down.
    Wait Travel(float climb, float widening) const;

    Ref<LevelTransitionEntity> m_TransitionEntity;
    float m_Direction = 1; // on Y
};

} // namespace Vantor

#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Fsm/Fsm.h"

#include <unordered_map>

namespace Vantor {

// Owns the state machines and updates them in the order of their making.
//
//     m_Fsm = machines.CreateFsm<IdleState, AttackState>("turret_7", *this);
//     m_Fsm->Start<IdleState>();
//     machines.DestroyFsm(m_Fsm);
//
// Machines may be made and destroyed at any time, also from their own states. One whose owner is gone is dropped.
class FsmComponent final : public FrameworkComponent {
public:
    // Throws if the name is taken.
    template <typename First, typename... Others>
    Ref<typename First::Machine> CreateFsm(std::string name, typename First::OwnerClass& owner)
    {
        std::vector<std::unique_ptr<FsmState<typename First::OwnerClass>>> states;
        (states.push_back(std::make_unique<First>()), ..., states.push_back(std::make_unique<Others>()));
        return CreateFsm(std::move(name), owner, std::move(states));
    }

    template <typename State>
    Ref<typename State::Machine> CreateFsm(std::string name, typename State::OwnerClass& owner,
                                           std::vector<std::unique_ptr<State>> states)
    {
        auto machine = std::make_unique<typename State::Machine>();
        const Ref<typename State::Machine> made = *machine;
        Add(std::move(machine), std::move(name), owner,
            {std::move_iterator(states.begin()), std::move_iterator(states.end())});
        return made;
    }

    // Leaves the current state and frees the name, inside the call. False for a machine that is gone already.
    bool DestroyFsm(Ref<FsmBase> machine);

    Ref<FsmBase> GetFsm(const std::string& name) const;
    bool HasFsm(const std::string& name) const { return static_cast<bool>(GetFsm(name)); }
    size_t Count() const { return m_ByName.size(); }

private:
    ComponentStage Stage() const override { return ComponentStage::StateMachines; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnShutdown() override;

    void Add(std::unique_ptr<FsmBase> machine, std::string name, Object& owner,
             std::vector<std::unique_ptr<FsmStateBase>> states);

    std::unordered_map<std::string, std::shared_ptr<FsmBase>> m_ByName;
    std::vector<Ref<FsmBase>> m_InOrder; // the destroyed ones are dropped before a pass
};

} // namespace Vantor

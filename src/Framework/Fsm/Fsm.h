#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/UserData.h"

#include <map>
#include <string>
#include <string_view>

namespace Vantor {

class FsmBase;

// The part of a state that does not depend on the kind of its owner. Derive from FsmState.
class FsmStateBase : public Object {
public:
    // Whether its machine is in this state: what a task asks after a wait.
    bool IsCurrent() const;

protected:
    // Changes the state of its own machine. See FsmBase::ChangeState.
    template <std::derived_from<FsmStateBase> State>
    void ChangeState()
    {
        ChangeState(typeid(State));
    }
    void ChangeState(const std::type_info& state);

    FsmBase& MachineBase() const;

private:
    friend class FsmBase;

    virtual void Init() = 0;
    virtual void Enter() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Leave(bool isShutdown) = 0;
    virtual void Destroy() = 0;

    FsmBase* m_Machine = nullptr; // owns this state
};

// A state machine. It owns its states, one of each class, and each of their steps is an error boundary.
// References to it and to its states test false once it is destroyed.
class FsmBase : public Object {
public:
    const std::string& Name() const { return m_Name; }
    bool IsRunning() const { return m_Current != nullptr; }
    bool IsDestroyed() const { return m_IsDestroyed; }

    // Enters the first state, inside the call.
    template <std::derived_from<FsmStateBase> State>
    void Start()
    {
        Start(typeid(State));
    }
    void Start(const std::type_info& state);

    // Leaves the current state and enters the other, or the same again, inside the call. It may be called from any
    // step but a leave, and does nothing once the machine is destroyed.
    template <std::derived_from<FsmStateBase> State>
    void ChangeState()
    {
        ChangeState(typeid(State));
    }
    void ChangeState(const std::type_info& state);

    // Empty before the start.
    Ref<FsmStateBase> CurrentState() const { return m_Current; }
    // The game time since the current state was entered.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    template <std::derived_from<FsmStateBase> State>
    bool IsIn() const
    {
        return dynamic_cast<const State*>(m_Current) != nullptr;
    }

    // Empty when the machine has no state of exactly that class.
    template <std::derived_from<FsmStateBase> State>
    Ref<State> GetState() const
    {
        return static_cast<State*>(FindState(typeid(State)));
    }

    // Named values that survive changes of state.
    void SetData(std::string_view name, UserData value) { m_Data[std::string(name)] = std::move(value); }
    bool HasData(std::string_view name) const { return m_Data.contains(name); }
    bool RemoveData(std::string_view name) { return m_Data.erase(std::string(name)) > 0; }

    // Throws when the value is missing or of another type.
    template <typename T>
    T GetData(std::string_view name) const
    {
        return DataAt(name).Get<T>();
    }

protected:
    FsmBase() = default;
    Object& OwnerObject() const { return *m_Owner; }

private:
    friend class FsmComponent;

    void Init(std::vector<std::unique_ptr<FsmStateBase>> states);
    void Update(float elapseSeconds, float realElapseSeconds);
    void Destroy(bool isShutdown);
    void Enter(FsmStateBase& state);
    void LeaveCurrent(bool isShutdown);
    FsmStateBase* FindState(const std::type_info& type) const;
    FsmStateBase& StateOf(const std::type_info& type) const;
    const UserData& DataAt(std::string_view name) const;

    std::string m_Name;
    Ref<Object> m_Owner;
    std::vector<std::unique_ptr<FsmStateBase>> m_States;
    std::map<std::string, UserData, std::less<>> m_Data;
    FsmStateBase* m_Current = nullptr;
    float m_CurrentStateTime = 0;
    bool m_IsLeaving = false;
    bool m_IsDestroyed = false;
};

// The state machine of an Owner, which is an Object. FsmComponent makes and destroys it.
template <typename Owner>
class Fsm final : public FsmBase {
public:
    Owner& GetOwner() const { return static_cast<Owner&>(OwnerObject()); }
};

// One state of the machines of an Owner. Its tasks and listeners end with the machine, not when it is left.
template <typename OwnerType>
class FsmState : public FsmStateBase {
public:
    using OwnerClass = OwnerType;
    using Machine = Fsm<OwnerType>;

protected:
    // Once, as the machine is made.
    virtual void OnInit(Machine& fsm) {}
    virtual void OnEnter(Machine& fsm) {}
    virtual void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) {}
    // `isShutdown` is true only as the application quits.
    virtual void OnLeave(Machine& fsm, bool isShutdown) {}
    virtual void OnDestroy(Machine& fsm) {}

    // Known from OnInit on, so a state need not store either.
    Machine& GetFsm() const { return static_cast<Machine&>(MachineBase()); }
    OwnerType& GetOwner() const { return GetFsm().GetOwner(); }

private:
    void Init() final { OnInit(GetFsm()); }
    void Enter() final { OnEnter(GetFsm()); }
    void Update(float elapseSeconds, float realElapseSeconds) final
    {
        OnUpdate(GetFsm(), elapseSeconds, realElapseSeconds);
    }
    void Leave(bool isShutdown) final { OnLeave(GetFsm(), isShutdown); }
    void Destroy() final { OnDestroy(GetFsm()); }
};

} // namespace Vantor

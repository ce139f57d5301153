#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vantor {

using MessengerArgs = std::vector<UserData>;

// A function that answers messenger calls. Copies are the same function, which is how one is unregistered.
class RegistFunction {
public:
    using Body = std::function<UserData(const MessengerArgs&)>;

    // It is skipped once `owner` is gone.
    RegistFunction(const Object& owner, Body body)
        : m_Owner(Ref<const Object>::Lasting(&owner)), m_Body(std::make_shared<Body>(std::move(body)))
    {}

    bool IsAlive() const { return static_cast<bool>(m_Owner); }
    UserData operator()(const MessengerArgs& args) const { return (*m_Body)(args); }
    bool operator==(const RegistFunction& other) const { return m_Body == other.m_Body; }

private:
    Ref<const Object> m_Owner;
    std::shared_ptr<Body> m_Body;
};

// The usual payload of a messenger call. It is pooled, and keeps its values in the pool.
struct MessengerInfo {
    void Clear() {}

    UserData param1, param2, param3, param4, param5, param6, param7, param8, param9, param10;
};

// The event numbers in use.
constexpr uint32_t kMessengerChannelConnected = 1; // a MessengerInfo: the name, the local and the remote end point
constexpr uint32_t kMessengerChannelClosed = 2;    // a MessengerInfo: the name
constexpr uint32_t kMessengerPacketReceived = 3;   // a MessengerInfo: the command number and the body
constexpr uint32_t kMessengerEntityShown = 4;      // the entity's id

// A view that talks through the messenger.
class IMessenger {
public:
    virtual ~IMessenger() = default;

    virtual void OnRegisterEvent() = 0;
    virtual void OnUnRegisterEvent() = 0;
    virtual void SendEvent(uint32_t eventName, UserData sender) = 0;
    virtual void RegisterEvent(uint32_t eventName, const RegistFunction& function) = 0;
    virtual void UnRegisterEvent(uint32_t eventName, const RegistFunction& function) = 0;
};

// Calls by number, answered at once. The game's own events go through the deferred event pool instead.
class MessengerManager {
public:
    void RegisterEvent(uint32_t eventName, const RegistFunction& function);
    // Takes out the last occurrence.
    void UnRegisterEvent(uint32_t eventName, const RegistFunction& function);
    // Calls the functions in the order of their registration, and gives what the last one returns.
    UserData SendEvent(uint32_t eventName, const MessengerArgs& args = {}) const;

private:
    std::map<uint32_t, std::vector<RegistFunction>> m_dispathcerMap;
};

// The messenger as a framework component.
class MessengerComponent final : public FrameworkComponent, public MessengerManager {};

} // namespace Vantor

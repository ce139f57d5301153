#pragma once

#include "HotfixBusiness/Net/PacketNetBase.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <unordered_map>

namespace Vantor {

using OnRevicePacketMsg = std::function<void(PacketNetBase)>;

// Knows the one handler of each message id.
class NetHandler final : public Singleton<NetHandler> {
public:
    // The first handler of an id stays.
    void Register(MID code, OnRevicePacketMsg onHandler);

    // A member function as a handler. Its parameters say what it wants, by reference or (for a Task) by value:
    //
    //     void ItemListRes(const ItemListResponse& response);
    //     void EquipSellRes(const EquipSellResponse& response, const EquipSellRequest& request);
    //     void HeroRecruitRes(const HeroRecruitResponse& response, const PacketNetBase& packet);
    //     Task<> OpenChestRes(PacketNetBase packet);
    //
    // It is not called for a packet that lacks one of them, as a push lacks the request.
    template <typename Owner, typename Result, typename... Parameters>
    void Register(MID code, Ref<Owner> owner, Result (Owner::*handler)(Parameters...))
    {
        Register(code, [owner, handler](const PacketNetBase& packet) {
            if ((Find<std::remove_cvref_t<Parameters>>(packet) && ...)) {
                ((*owner).*handler)(*Find<std::remove_cvref_t<Parameters>>(packet)...);
            }
        });
    }

    void UnRegister(MID code) { m_vHandles.erase(code); }

    // Calls the handler of the packet's id, if there is one.
    void OnPakckage(const PacketNetBase& msg);

private:
    template <typename T>
    static const T* Find(const PacketNetBase& packet)
    {
        if constexpr (std::is_same_v<T, PacketNetBase>) {
            return &packet;
        } else {
            const T* body = packet.GetMsg<T>();
            return body ? body : packet.GetSendMsg<T>();
        }
    }

    std::unordered_map<MID, OnRevicePacketMsg> m_vHandles;
};

// Marks for a class of handlers and for one handler. The table in NetHandlerRegister does not need them.
struct NetHandlerAttribute {};

struct NetResponseAttribute {
    MID mid;
};

namespace NetHandlerRegister {

// Registers the handlers of the modules, which must all exist.
void Init();

} // namespace NetHandlerRegister
} // namespace Vantor

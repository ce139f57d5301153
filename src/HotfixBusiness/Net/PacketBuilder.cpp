/*
 * Turns the body of a server packet into a protobuf message chosen by the packet's numeric id. A
 * table built from the list of readable ids maps each id to the default instance of its generated
 * class, found by name through protobuf's descriptors. newBuilder makes a fresh message from that
 * instance and parses into it, and PacketNetBase::Parse keeps the result in the packet, where
 * GetMsg picks it up.
 */
#include "HotfixBusiness/Net/PacketNetBase.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <unordered_map>

namespace Vantor {
namespace {

using enum talvenor::MID;

// The ids that the client can read. The body of SomethingRes is a SomethingResponse.
constexpr MID kReadable[] = {
    // clang-format off
    ServerRegisterRes, ServerListRes, ChangeRoleServerRes, ServerEventRes, ServerStatusRes, DefaultGateRes, LoginRes,
    HeartRes, KillUserRes, MessageSeedRes, LoginFinishRes, VerifiedRes, LogoutRes, ServerErrorRes, GMCommandRes,
    SystemErrorRes, UserInfoRes, AttributeListRes, ItemListRes, AddItemRes, RemoveItemRes, EquipListRes, WearEquipRes,
    EquipSellRes, OpenChestRes, FurnaceUpLevelRes, FurnaceUpLevelSpeedRes, SchemeListRes, TakeOffEquipRes,
    ChangeSchemeNameRes, ChangeGameSchemeRes, ChangeEquipSchemeNameRes, ChangeEquipSchemeRes, QuerySchemeRes,
    HeroListRes, HeroBattleRes, HeroUnBattleRes, HeroUpLevelRes, HeroUpStarRes, HeroBreakthroughRes,
    HeroFragmentMergeRes, HeroRecruitRes, HeroRecruitRewardRes, HeroCompendiumUpLevelRes, BattleMainBeginRes,
    BattleMainKillMonsterRes, BattleMainKillBossRes, BattleMainSpeedRes, BattleMainRewardRes, BattleMainRewardListRes,
    AdvertListRes, BattleDungeonListRes, BattleDungeonBeginRes, BattleDungeonFinishRes, BattleDungeonSweepRes,
    BattleDungeonAdRes, UnlockListRes, MainTaskListRes, MainTaskRewardRes, TriggerBehaviorRes, SideCannonRes,
    SideCannonBattleRes, SideCannonUnBattleRes, SideCannonUpLevelRes, SideCannonMergeRes,
    SideCannonCompendiumUpLevelRes, BattleBoxListRes, OpenBattleBoxRes, HomeInfoRes, HomeEnterRes, HomeLeaveRes,
    HomeSyncRes, HomeUpLevelRes, HomeOnWorkRes, HomeOffWorkRes, HomeFellWoodRes, HomeWoodPutStorageRes,
    HomeResourceRefreshRes, HomeBuildRewardRes, HomeBuildUpLevelRes, HomeBuildUnlockRes, GuideListRes, GuideFinishRes,
    ActivityRListRes, ActivityRewardRes, ActivitySignRes,
    // clang-format on
};

const NetMessage* FindPrototype(MID id)
{
    // LoginRes becomes LoginResponse, looked up first as talvenor.LoginResponse and then without a
    // package. An id can stand in the list above only if its class follows this naming.
    const std::string name = talvenor::MID_Name(id) + "ponse";
    // Not every schema file has a package.
    for (const char* package : {"talvenor.", ""}) {
        if (const auto* type =
                google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(package + name)) {
            return google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
        }
    }
    throw MissingKeyError("There is no message class " + name);
}

const std::unordered_map<int, const NetMessage*>& Prototypes()
{
    // Built at the first lookup and shared from then on. A single listed id without a class makes
    // the whole build throw; the static then stays uninitialised, and the next call tries again.
    static const auto prototypes = [] {
        std::unordered_map<int, const NetMessage*> byId;
        for (const MID id : kReadable) {
            byId[id] = FindPrototype(id);
        }
        return byId;
    }();
    return prototypes;
}

} // namespace

std::shared_ptr<NetMessage> PacketBuilder::newBuilder(int code, std::string_view pDatas, int nLenth)
{
    const auto prototype = Prototypes().find(code);
    if (prototype == Prototypes().end()) {
        return nullptr;
    }
    std::shared_ptr<NetMessage> message(prototype->second->New());
    // ParseFromArray sees a bare pointer and cannot know where the view ends, so the length is
    // checked first. The negative test comes before it is used as a size.
    if (nLenth < 0 || nLenth > std::ssize(pDatas) || !message->ParseFromArray(pDatas.data(), nLenth)) {
        throw SerializationError(fmt::format("The body of packet {} is no {}", code, message->GetTypeName()));
    }
    return message;
}

bool PacketNetBase::Parse(std::string_view bytes, int length) const
{
    if (length < 0) {
        return false;
    }
    // An unknown id stores null, so GetMsg will parse again at its next call. When newBuilder
    // throws, the earlier message stays in place.
    m_pMessage = PacketBuilder::newBuilder(m_nCode, bytes, length);
    return m_pMessage != nullptr;
}

} // namespace Vantor

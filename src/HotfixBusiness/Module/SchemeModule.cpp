#include "HotfixBusiness/Module/SchemeModule.h"

#include "Engine/Storage/KeyValueStore.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Net/SoketClient.h"

namespace Vantor {
namespace {

using namespace ModuleTools;

std::string PreferenceKey()
{
    return ToText(GetModule<LoginModule>().AccountId) + "SchemeData";
}

// A request cancelled then has lost its reply to the drop; one cancelled while connected had an unreadable reply.
bool IsOffline()
{
    return SoketClient::Instance().IsDisConnected();
}

SchemeData* StoredScheme(int index)
{
    auto& schemes = GetModule<FurnaceModule>().m_schemeDataDict;
    const auto found = schemes.find(index);
    return found == schemes.end() ? nullptr : &found->second;
}

} // namespace

int SchemeModule::SavedSchemeIndex()
{
    const int index = Preferences().GetInt(PreferenceKey());
    return index == 0 ? 1 : index;
}

std::map<int, int> SchemeModule::HeroSlots(const SchemeData* scheme)
{
    std::map<int, int> slots;
    for (int pos = 1; pos <= kLineUpSlots; ++pos) {
        slots[pos] = 0;
    }
    for (const SchemeHero& hero : (scheme ? *scheme : SchemeData::default_instance()).maphero()) {
        slots[hero.pos()] = hero.heroid();
    }
    return slots;
}

std::map<int, int> SchemeModule::CannonSlots(const SchemeData* scheme)
{
    std::map<int, int> slots;
    for (const cfg::Side_Cannon_Slot& slot : GameEntry::Tables().TbSide_Cannon_Slot().DataList()) {
        slots[slot.ID] = 0;
    }
    for (const SchemeSideCannon& cannon : (scheme ? *scheme : SchemeData::default_instance()).mapcannon()) {
        slots[cannon.slotid()] = cannon.cannonid();
    }
    return slots;
}

// ---- Looking at a scheme

Task<> SchemeModule::QuerySchemeRequest(int index)
{
    ::QuerySchemeRequest request;
    request.set_index(index);
    m_QueriedIndex = index;
    m_AppliedIndex = 0;
    // Only a reply shows the scheme, and a login does not: one that a drop has lost is asked again, which goes out
    // after the next login, unless another scheme has been asked for since.
    while (co_await Settled(Send(MID::QuerySchemeReq, request)) == TaskStatus::Cancelled && IsOffline() &&
           m_QueriedIndex == index) {
    }
    // Answered, refused or unreadable, it is no longer under way.
    if (m_QueriedIndex == index) {
        m_QueriedIndex = 0;
    }
}

void SchemeModule::ReturnToSchemeInUse()
{
    const int lastQueried = m_QueriedIndex != 0 ? m_QueriedIndex : temp_SchemeIndex;
    if (lastQueried != tempSava_SchemeIndex && lastQueried != m_AppliedIndex) {
        QuerySchemeRequest(tempSava_SchemeIndex);
    }
}

void SchemeModule::QuerySchemeRes(const QuerySchemeResponse& response)
{
    const SchemeData& scheme = response.schemedata();
    dic_HeroUseDict = HeroSlots(&scheme);
    dic_SideCannonUseDict = CannonSlots(&scheme);
    temp_SchemeIndex = scheme.index();
    if (m_QueriedIndex == scheme.index()) {
        m_QueriedIndex = 0;
    }
    ChangeEquipScheme(scheme.equipscheme());
    Fire<ChangeSchemeUseSuccessEventArgs>();
}

void SchemeModule::ChangeEquipScheme(int equipIndex)
{
    temp_EquipIndex = equipIndex;
    GetModule<FurnaceModule>().GetEquipSchemeListItem(equipIndex);
}

// ---- Editing it

void SchemeModule::ChangeSchemeNameRequest(int index, const std::string& name)
{
    temp_ChangeSchemeNameIndex = index;
    ::ChangeSchemeNameRequest request;
    request.set_index(index);
    request.set_name(name);
    Send(MID::ChangeSchemeNameReq, request);
}

void SchemeModule::SchemeNameRes(const PacketNetBase& packet)
{
    // First, because reading a damaged reply throws, and the form waits for the event all the same.
    Fire<ChangeSchemeNameSuccessEventArgs>();
    if (const auto* response = packet.GetMsg<ChangeSchemeNameResponse>()) {
        ChangeSchemeName = response->name();
        const auto* request = packet.GetSendMsg<::ChangeSchemeNameRequest>();
        if (SchemeData* scheme = request ? StoredScheme(request->index()) : nullptr) {
            scheme->set_name(ChangeSchemeName);
        }
    }
}

void SchemeModule::ChangeEquipSchemeRequest(int index, int equipIndex)
{
    temp_SchemeIndex = index;
    temp_EquipIndex = equipIndex;
    ::ChangeEquipSchemeRequest request;
    request.set_index(index);
    request.set_equipindex(equipIndex);
    Send(MID::ChangeEquipSchemeReq, request);
}

void SchemeModule::ChangeEquipSchemeRes(const ::ChangeEquipSchemeRequest& request)
{
    temp_OldEquipIndex = request.equipindex();
    if (SchemeData* scheme = StoredScheme(request.index())) {
        scheme->set_equipscheme(request.equipindex());
    }
    // The answer to a query may have come in between and shown the scheme's equipment as it was before.
    if (request.index() == temp_SchemeIndex) {
        ChangeEquipScheme(request.equipindex());
    }
}

// ---- Putting it into use

Task<> SchemeModule::ChangeGameSchemeRequest(int type, int index)
{
    ::ChangeGameSchemeRequest request;
    GameSchemeData& entry = *request.add_mapscheme();
    entry.set_type(type);
    entry.set_schemeindex(index);
    m_AppliedIndex = index;
    // A refusal has been told to the player. A reply that a drop has lost never comes, though the server may have put
    // the scheme into use all the same: it is put into use again, which goes out after the next login and changes
    // nothing if the server had, so that both hold the same scheme. Until then the forms show the scheme as picked.
    while (co_await Settled(Send(MID::ChangeGameSchemeReq, request)) == TaskStatus::Cancelled && IsOffline()) {
    }
    m_AppliedIndex = 0;
    ReturnToSchemeInUse();
}

void SchemeModule::ChangeGameSchemeRes(const ::ChangeGameSchemeRequest& request)
{
    for (const GameSchemeData& entry : request.mapscheme()) {
        tempSava_SchemeIndex = entry.schemeindex();
        Preferences().SetInt(PreferenceKey(), entry.schemeindex());
    }
    for (const auto& [pos, hero] : dic_HeroUseDict) {
        GetModule<PartnerModule>().dic_HeroInfo[pos] = hero;
    }
    SideCannonModule& cannons = GetModule<SideCannonModule>();
    for (const auto& [slot, cannon] : dic_SideCannonUseDict) {
        if (cannons.m_sideCannonDict[slot] != cannon) {
            cannons.UpdateSideCannon(slot, cannon);
        }
    }
    // The cannons' lists are rebuilt on the first event, before the forms redraw on the last.
    Fire<SideCannonUpgradeEventArgs>();
    Fire<HeroBattleRefreshSuccessEventArgs>(0, 0, 0);
    Fire<SideCannonBattleSuccessEventArgs>();
}

} // namespace Vantor

#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "Messages/game/SchemeMessage.pb.h"

#include <map>

namespace Vantor {

class PacketNetBase;

// Queries, renames and applies the line-up schemes, each a set of heroes, side cannons and an equipment scheme.
class SchemeModule final : public BaseModule {
public:
    static constexpr int kLineUpSlots = 5;

    // The scheme in use, which the device remembers for each account; 1 at first.
    static int SavedSchemeIndex();
    // Every place with its hero, and every cannon slot with its cannon; 0 where it is empty. The scheme may be null.
    static std::map<int, int> HeroSlots(const SchemeData* scheme);
    static std::map<int, int> CannonSlots(const SchemeData* scheme);

    // Shows the scheme when the reply comes. The task ends with the reply or the refusal; after a drop that loses the
    // reply, it asks again once logged in.
    Task<> QuerySchemeRequest(int index);
    void ChangeSchemeNameRequest(int index, const std::string& name);
    // Queries the scheme in use, unless it is the one last queried or that one is being put into use.
    void ReturnToSchemeInUse();
    // Puts the scheme, which must be the one last queried, into use. The task ends with the reply or the refusal; after
    // a drop that loses the reply, it asks again once logged in.
    Task<> ChangeGameSchemeRequest(int type, int index);
    void ChangeEquipSchemeRequest(int index, int equipIndex);
    // Only shows that equipment scheme.
    void ChangeEquipScheme(int equipIndex);

    void QuerySchemeRes(const QuerySchemeResponse& response);
    void SchemeNameRes(const PacketNetBase& packet);
    void ChangeGameSchemeRes(const ::ChangeGameSchemeRequest& request);
    void ChangeEquipSchemeRes(const ::ChangeEquipSchemeRequest& request);

    std::string ChangeSchemeName; // as the last rename was confirmed
    int temp_ChangeSchemeNameIndex = 0;
    int temp_SchemeIndex = 0;     // last queried, restored or edited
    int temp_EquipIndex = 0;      // the equipment scheme shown
    int temp_OldEquipIndex = 0;   // the one last confirmed
    int tempSava_SchemeIndex = 0; // in use

    // Of the scheme last queried.
    std::map<int, int> dic_HeroUseDict;
    std::map<int, int> dic_SideCannonUseDict;

private:
    // Of the requests that await their replies; 0 without one.
    int m_QueriedIndex = 0;
    int m_AppliedIndex = 0;
};

} // namespace Vantor

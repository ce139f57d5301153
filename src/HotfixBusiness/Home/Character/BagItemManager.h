#pragma once

#include "HotfixBusiness/Home/Character/BagItemEntity.h"
#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

// Shows bag items, and launches them in batches.
class BagItemManager final : public Singleton<BagItemManager> {
public:
    void Init() {}

    // Launches items one after another: bread from `target` to the character, or wood, which with `collect` jumps from
    // `target` into the bag and without it is thrown there. It does not wait for their flights.
    Task<> LoadPostLoadBagItemObj(int num, bool collect, Vec3 target, bool isBread);
    Task<> LoadPostLoadBagItemObjSingle(int index, bool collect, Vec3 target);
    Task<> LoadBreadFlyToPlay(int index, bool collect, Vec3 target);

    // A piece of the stack on the character's back.
    Task<Ref<BagItemEntity>> CreateBagItem();
    static Task<Ref<BagItemEntity>> CreateBreadItem();
    static Task<Ref<BagItemEntity>> ShowItem(std::string_view name);

    std::vector<Ref<BagItemEntity>> bagItemEntityList; // since the last batch began
    Ref<BagItemEntity> bagItemEntity;                  // the latest

private:
    void Record(Ref<BagItemEntity> item);
};

} // namespace Vantor

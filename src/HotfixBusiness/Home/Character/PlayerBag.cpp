// The wood on the character's back, and the gathering that fills it.

#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Character/BagItemManager.h"
#include "HotfixBusiness/Home/Character/Canvas_ShowItem.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixBusiness/Module/HomeModule.h"

namespace Vantor {
namespace {

// Fixed for any carrying limit, so a piece stands for a share of the limit and not for one log.
constexpr double kBagLimitHight = 30; // the pieces of a full bag

// The stack has two columns, which fill in turn.
Vec3 PiecePosition(int index)
{
    // Piece 5 is in row 2 of the right column, at a height of 2 * 0.346 - 0.064 = 0.628.
    const auto row = static_cast<float>(index / 2);
    return index % 2 == 0 ? Vec3(0.049f, row * 0.384f - 0.065f, 0) : Vec3(0.245f, row * 0.346f - 0.064f, 0);
}

} // namespace

void PlayerEntity::InitPlayerBag()
{
    // A stack that is already wanted stays as it is.
    if (m_WantedPieces > 0) {
        return;
    }
    const auto home = GetModule<HomeModule>().GetEnterHomeInfos();
    const int carried = home ? home->carryingwood() : 0;
    m_PlayerCanvas->OnShowUI(carried > 0);
    if (carried > 0) {
        SetBagWoodItemNum(carried, true);
    } else {
        // Hides the node directly, because OnSwitchStateBag does nothing when m_BagShow is already
        // false.
        IsLockWood(false);
        OnSwitchStateBag(false);
    }
}

void PlayerEntity::SetBagWoodItemNum(int num, bool isInit)
{
    num = std::max(0, std::min(num, ToInt(CarryingWoodLimit)));
    // A full bag that stays full needs neither a report nor a new stack.
    if (currentWoodCountReal >= CarryingWoodLimit && num == CarryingWoodLimit) {
        return;
    }
    // Compared with currentWoodCountReal, as OnBagAddItem has already raised currentWoodCount;
    // against that, a gathered log would never be reported. The first count comes from the server
    // and is not sent back.
    if (num > currentWoodCountReal && !isInit) {
        ReportThrownToLevel();
        GetModule<HomeModule>().HomeWoodPutStorageReq(0, num);
    }
    currentWoodCount = currentWoodCountReal = num;
    m_PlayerCanvas->SetReduceData(num);

    // Rounded up, so any wood shows: with a limit of 50, one log gives 0.6 and thus one piece, and
    // 20 logs give 12.
    m_WantedPieces = CeilToInt(kBagLimitHight * num / CarryingWoodLimit);
    TrimStack();
    // Pieces still loading are not counted, so more may be asked for than needed; newBagItemEntity
    // hides the surplus.
    for (auto pieces = std::ssize(m_BagItemEntities); pieces < m_WantedPieces; ++pieces) {
        newBagItemEntity();
    }
}

int PlayerEntity::PutBagWoodItemNum(int num)
{
    // Asked for 10 with 4 carried, it takes 4 and returns that, and the caller covers the rest.
    const int taken = std::min(num, CarriedWood());
    if (taken <= 0) {
        return 0;
    }
    // Spent before the report, which sends what is left in the bag.
    SpendWood(taken);
    GetModule<HomeModule>().HomeWoodPutStorageReq(taken, CarriedWood());
    return taken;
}

void PlayerEntity::TrimStack()
{
    // Taken from the end, so that the remaining pieces keep their places without gaps.
    while (std::ssize(m_BagItemEntities) > m_WantedPieces) {
        GameEntry::Entity().HideEntity(m_BagItemEntities.back());
        m_BagItemEntities.pop_back();
    }
}

Task<> PlayerEntity::newBagItemEntity()
{
    const Ref<BagItemEntity> piece = co_await BagItemManager::Instance().CreateBagItem();
    // Read after the load, so that pieces take the next free place in whatever order they arrive.
    const int index = static_cast<int>(m_BagItemEntities.size());
    // Wood may have been spent, or the piece asked for twice, while it loaded.
    if (!piece || index >= m_WantedPieces) {
        GameEntry::Entity().HideEntity(piece);
        co_return;
    }
    m_BagItemEntities.push_back(piece);
    piece->GetNode().SetParent(m_Bag, false);
    // Set after the parent, as the place is relative to the bag.
    piece->GetNode().SetLocalPosition(PiecePosition(index));
    piece->SetSortingOrder(index);
    piece->SetTransparent(m_ShowPlayer && !m_IsTransparent);
    OnSwitchStateBag(true);
    m_PlayerCanvas->OnShowUI(true);
}

void PlayerEntity::IsLockWood(bool active)
{
    m_Bag->SetActive(active);
}

void PlayerEntity::OnSwitchStateBag(bool show)
{
    if (std::exchange(m_BagShow, show) != show) {
        m_Bag->SetActive(show);
    }
}

void PlayerEntity::StayTree()
{
    m_StayAddTime += Time::Delta();
    // At a rate of 2 a round comes once more than half a second has gathered.
    if (m_StayAddTime * HomeScene::Attribute(cfg::EAttributeType::WoodProduceSecond) <= 1) {
        return;
    }
    m_StayAddTime = 0;
    for (const Ref<TreeEntity>& tree : m_CurrentTreeEntities) {
        // Fired before the test for a full bag, so even then the first tree gets its event.
        GameEntry::Event().Fire(StayTreeEventArgs::Create(tree, true));
        if (currentWoodCount >= CarryingWoodLimit) {
            return;
        }
        const Vec3 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
        // At most one log a tree. Logs in flight are not counted yet: at 19 of 20, three trees
        // send three logs, and only the first to land finds room.
        const int logs = std::min(ToInt(CarryingWoodLimit) - CarriedWood(), 1);
        BagItemManager::Instance().LoadPostLoadBagItemObj(logs, true, tree->GetNode().Position() + scatter, false);
    }
}

void PlayerEntity::OnBagAddItem(const PlayerBagAddItemEventArgs& event)
{
    if (event.Entity) {
        GameEntry::Entity().HideEntity(event.Entity);
        // A log that lands on a full bag is lost: counted, it would be wood that the server never heard of.
        if (currentWoodCount < CarryingWoodLimit) {
            SetBagWoodItemNum(ToInt(++currentWoodCount), false);
        }
    }
}

} // namespace Vantor

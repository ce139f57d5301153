#include "Bindings/UISuppliesBox_LuckyForm.h"
#include "Bindings/BattleBoxGoodsItem.h"
#include "Engine/Input/Input.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/RevealedGrid.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

const cfg::Item& ItemOf(const GoodsData& reward)
{
    return GameEntry::Tables().TbItem().Get(reward.ItemId);
}

bool OwnsHero(int id)
{
    return GetModule<PartnerModule>().GetHeroIds(id)->id() != 0;
}

// Gives a hero or cannon to its module. True if it is new, and so has a card unless `show` hides that.
bool Record(const GoodsData& reward, int show)
{
    const cfg::Item& item = ItemOf(reward);
    auto& items = GetModule<ItemModule>();
    if (item.Type == cfg::ItemType::CompanionFullCard && !OwnsHero(item.Param)) {
        items.MapRwaItemCompanionFullCard(item.Param, show);
        return true;
    }
    if (item.Type != cfg::ItemType::SideCannon) {
        return false;
    }
    const bool isOwned = GetModule<SideCannonModule>().GetSideCannonIds(item.Param)->id() != 0;
    items.MapRwaItemSideCannon(item.Param, reward.Count, isOwned ? ItemModule::kWithoutCard : show, isOwned);
    GameEntry::Event().Fire(SideCannonUpgradeEventArgs::Create());
    return !isOwned;
}

bool IsCardShown()
{
    return UIExtension::HasOrLoadingUIForm(UIFormId::UIPartner_NewTotalForm) ||
           UIExtension::HasOrLoadingUIForm(UIFormId::UISideCannon_NewGetForm);
}

} // namespace

// One reward of an opening.
class BattleBoxGoodsItem final : public BattleBoxGoodsItemBindings<Behaviour> {
public:
    // `isDismantled`: a hero's card that has turned into shards, as the player has the hero.
    void SetItemData(const GoodsData& itemData, bool isDismantled)
    {
        const cfg::Item& item = ItemOf(m_GoodsData = itemData);
        UIHelper::SetItemIcon(m_Img_Icon, item.Id);
        SetSpriteExtensions::SetSpriteByName(m_Img_Quatity, "CommonFrame", UITools::GetEquipItemBg(item.Quality));
        m_TxtM_Count->SetText(UIHelper::ToUnitString(itemData.Count));
        if (m_Name) {
            m_Name->SetText(Localize(item.Name));
        }
        m_TxtM_Count->SetActive(!isDismantled);
        m_TxtM_Dec->SetActive(isDismantled);
        if (isDismantled) {
            m_TxtM_Dec->SetText(
                Localize(LanguageKey::Common_text30, GameEntry::Tables().TbHero().Get(item.Param).DismantleAmount));
        }
    }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        m_Name = TransformExtension::FindChildComponent<Label>(GetNode(), "Name");
        m_Btn_Item->onClick.Add(this, &BattleBoxGoodsItem::OnClickItem);
    }

    void OnClickItem() const
    {
        UIExtension::OpenUIForm(UIFormId::UICommon_GoodTipForm,
                                Pooled(GoodsTipData{m_Btn_Item->GetRect(), m_GoodsData}));
    }

    GoodsData m_GoodsData;
    // Below the cell, for a picture alone does not tell a player what he got.
    Ref<Label> m_Name;
};

// Opens the box and reveals its rewards one by one, recording heroes and cannons as it reaches them.
// It is opened with a vector of GoodsData. Template fields: openPlayTime (milliseconds between two rewards).
class UISuppliesBox_LuckyForm final : public UISuppliesBox_LuckyFormBindings<UILocalForm> {
public:
    void Load(const Fields& fields) override;

private:
    static constexpr int kColumnCount = 5;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void MarkDismantled();
    void FitBand();
    void ShowOpening(bool isOpening);
    Task<> Reveal();

    std::vector<GoodsData> m_RewardList;
    std::vector<bool> m_IsDismantled;
    size_t m_RecordedCount = 0;
    RevealedGrid m_Rewards;
    Ref<RectNode> m_Band;
    Task<> m_Reveal;
    int openPlayTime = 0;
    Milliseconds m_PlayTime{};
};

VANTOR_CLASS(BattleBoxGoodsItem);
VANTOR_CLASS(UISuppliesBox_LuckyForm);

void UISuppliesBox_LuckyForm::Load(const Fields& fields)
{
    UILocalForm::Load(fields);
    fields.Read("openPlayTime", openPlayTime);
}

void UISuppliesBox_LuckyForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_Rewards.Init(*m_VGridV_Reward, kColumnCount, [this](RecyclingCell& cell, int index) {
        cell.Get<BattleBoxGoodsItem>()->SetItemData(m_RewardList.at(index), m_IsDismantled.at(index));
    });
    m_Band = TransformExtension::FindChildComponent<RectNode>(*m_Rect_Game, "Band");
    m_Btn_Close->onClick.Add(this, [this] {
        if (!m_Reveal.IsPending()) {
            Close();
        }
    });
}

void UISuppliesBox_LuckyForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_RewardList = userData.Get<std::vector<GoodsData>>();
    m_RecordedCount = 0;
    MarkDismantled();
    FitBand();
    m_Rewards.Reset(static_cast<int>(m_RewardList.size()));
    m_Reveal = Reveal();
}

void UISuppliesBox_LuckyForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (GetInput().IsAnythingHeld()) {
        m_PlayTime = 0ms;
    }
}

void UISuppliesBox_LuckyForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_Reveal.Cancel();
    m_VGridV_Reward->SetCount(0);
    // A change of scene can cut the reveal short; what it had not reached is the player's all the same.
    while (!isShutdown && m_RecordedCount < m_RewardList.size()) {
        Record(m_RewardList[m_RecordedCount++], ItemModule::kWithoutCard);
    }
}

// Settled before the reveal records anybody, so that a cell says the same whenever it is filled.
void UISuppliesBox_LuckyForm::MarkDismantled()
{
    std::vector<int>& seen = GetModule<ItemModule>().HeroGoodsItemID;
    m_IsDismantled.clear();
    for (const GoodsData& reward : m_RewardList) {
        const cfg::Item& item = ItemOf(reward);
        const bool isCard = item.Type == cfg::ItemType::CompanionFullCard;
        m_IsDismantled.push_back(isCard && (OwnsHero(item.Param) || std::ranges::count(seen, item.Param) > 0));
        if (isCard) {
            seen.push_back(item.Param);
        }
    }
}

// The band as high as the rows of rewards, two at most, with the title on it just above them.
void UISuppliesBox_LuckyForm::FitBand()
{
    constexpr int kMostRowsInView = 2;
    constexpr float kAboveCells = 110;
    constexpr float kBelowCells = 24;
    constexpr float kTitleBelowTop = 52;
    if (!m_Band) {
        return;
    }
    m_Rewards.FitBand(static_cast<int>(m_RewardList.size()), kMostRowsInView,
                      {*m_Band, kAboveCells, kBelowCells, {&m_TxtM_Title->GetRect()}, -kTitleBelowTop});
}

void UISuppliesBox_LuckyForm::ShowOpening(bool isOpening)
{
    if (m_Band) {
        m_Band->SetActive(!isOpening);
    }
    m_Skel_Box->SetActive(isOpening);
    m_TxtM_Title->SetActive(!isOpening);
    m_TxtM_Hint->SetActive(!isOpening);
}

Task<> UISuppliesBox_LuckyForm::Reveal()
{
    constexpr auto kOpeningTime = 1400ms;

    ShowOpening(true);
    m_Skel_Box->SetAnimation(GetModule<BattleBoxModule>().skelAni, false);
    co_await DelayUnscaled(kOpeningTime);
    ShowOpening(false);

    m_PlayTime = Milliseconds(openPlayTime);
    while (m_RecordedCount < m_RewardList.size()) {
        m_Rewards.RevealNext();
        if (Record(m_RewardList[m_RecordedCount++], 0)) {
            co_await WaitUntil([] { return !IsCardShown(); });
            GetModule<ItemModule>().NewHeroFlag = false;
        } else {
            co_await DelayUnscaled(m_PlayTime);
        }
    }
}

} // namespace Vantor

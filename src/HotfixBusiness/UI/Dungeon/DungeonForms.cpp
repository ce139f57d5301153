/*
 * Shows the daily dungeons as a scrolling list, with each dungeon's tickets, rewards and way in.
 * UIDungeonForm switches the tabs and opens UIDungeon_DailySubView in its content; that view turns
 * the rules of the page into rows and passes each UIDungeon_DailyItem its rule as user data. A row
 * draws itself from the rule and the dungeon module, and remembers in m_BtnState what its button
 * does. It does not change its own counts after a tap: events about items and dungeons make it
 * draw again.
 */
#include "HotfixBusiness/UI/Dungeon/DungeonForms.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixBusiness/Utils/AdIapMgr.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Chooses the rules by their UiPage, and names the same page when asking whether adverts are left
// to mark.
constexpr int kDailyPage = 1;
// The place of m_Btn_Daily in the list given to m_Tabs.
constexpr int kDailyTab = 0;
constexpr Seconds kSelectSlide = 0.2s;

BattleDungeonModule& Dungeons()
{
    return GetModule<BattleDungeonModule>();
}

} // namespace

// ---- UIDungeonForm

VANTOR_CLASS(UIDungeonForm);

void UIDungeonForm::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Tabs.Init(this, {m_Btn_Daily, m_Btn_Pata}, [this](int index) { SelectTab(index); });
}

void UIDungeonForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    m_Tabs.Reset(kDailyTab);
    SetAdRed();
}

void UIDungeonForm::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_Page.Close();
}

void UIDungeonForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe<BattleDungeonInfoUpdateEventArgs>(this, &UIDungeonForm::SetAdRed);
    // Registered under this form as its owner, which is the key that OnUnRegisterEvent removes it
    // by.
    RedPointSystem::Instance().SubscribeNumChangeCallback(RedPointConst::MainDungeonDaily,
                                                          {this, [this](const RedPointNode&) { SetAdRed(); }});
}

void UIDungeonForm::OnUnRegisterEvent()
{
    RedPointSystem::Instance().UnsubscribeNumChangeCallback(RedPointConst::MainDungeonDaily, this);
}

// The old page closes before anything else, so two pages are not open together. Only the daily tab
// has a page here; the other one leaves the content empty.
Task<> UIDungeonForm::SelectTab(int index)
{
    m_Page.Close();
    // A quick second tap would otherwise leave two slides pulling the marker to different places.
    Tweens::Kill(m_Rect_Select);
    Tweens::AnchorMove(m_Rect_Select, Coordinate::X, m_Tabs.SelectedPosition().x, kSelectSlide);
    if (index == kDailyTab) {
        co_await m_Page.Show<UIDungeon_DailySubView>(m_Trans_Content);
    }
}

void UIDungeonForm::SetAdRed()
{
    const RedPointNode* badge = RedPointSystem::Instance().GetLastNode(RedPointConst::MainDungeonDaily);
    const bool hasBadge = badge && badge->PointNum() > 0;
    // The advert mark gives way to the numbered badge: with a badge of 2 it is hidden, with a
    // badge of 0 or none it shows if the page has adverts to offer.
    m_Img_DailyAdRed->SetActive(!hasBadge && Dungeons().GetPageAdRed(kDailyPage) > 0);
}

// ---- UIDungeon_DailySubView

VANTOR_CLASS(UIDungeon_DailySubView);

void UIDungeon_DailySubView::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    // The list is built once here and kept, so opening the view again does not add the rows a
    // second time.
    for (const cfg::Battle_DungeonRule& rule : GameEntry::Tables().TbBattle_DungeonRule().DataList()) {
        if (rule.UiPage == kDailyPage) {
            m_DailyList.emplace_back(&rule);
        }
    }
    // A null rule at the end becomes the row that promises more: three daily rules make four rows.
    m_DailyList.emplace_back(nullptr);
    m_VGridV_Daily->Init(0, [this](int index) -> Ref<RecyclingCell> {
        if (index < 0 || index >= std::ssize(m_DailyList)) {
            return nullptr;
        }
        // The entry becomes the row's user data, so its type must stay the one that
        // UIDungeon_DailyItem::OnOpen asks for.
        return m_VGridV_Daily->NewCell("UIDungeon_DailyItem", m_DailyList[index]);
    });
}

void UIDungeon_DailySubView::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    m_VGridV_Daily->SetCount(static_cast<int>(m_DailyList.size()));
}

void UIDungeon_DailySubView::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_VGridV_Daily->SetCount(0);
}

// ---- UIDungeon_DailyItem

VANTOR_CLASS(UIDungeon_DailyItem);

// Joins the first-clear and the regular rewards, one entry an item, in the order they first
// appear. With 100 of item 1 for the first clear, and 50 of item 1 and 2 of item 2 as regular, the
// result is 150 of item 1 and 2 of item 2. For the last level the first-clear rewards are left
// out.
std::vector<GoodsData> UIDungeon_DailyItem::Rewards(const cfg::Battle_Dungeon& level, bool isLast)
{
    std::vector<GoodsData> rewards;
    const auto add = [&rewards](const std::vector<cfg::ItemNeed>& list) {
        for (const cfg::ItemNeed& need : list) {
            const auto same = std::ranges::find(rewards, need.ItemId, &GoodsData::ItemId);
            if (same == rewards.end()) {
                rewards.push_back(GoodsData::Convert(need));
            } else {
                same->Count += need.Num;
            }
        }
    };
    if (!isLast) {
        add(level.FirstReward);
    }
    add(level.Reward);
    return rewards;
}

void UIDungeon_DailyItem::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Btn_Enter->onClick.Add(this, &UIDungeon_DailyItem::OnEnter);
    m_Btn_Tip->onClick.Add(this, &UIDungeon_DailyItem::OnTip);
    m_VGridV_Reward->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_Reward->NewCell("GoodsItem");
        const Ref<GoodsItem> item = cell.Get<GoodsItem>();
        item->Init();
        item->SetItemData(m_RewardList.at(index));
        return cell;
    });
}

void UIDungeon_DailyItem::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // Missing data and a null rule both end as null, which makes this the waiting row.
    m_DungeonRuleCfg = userData.As<cfg::RowPtr<cfg::Battle_DungeonRule>>()
                           ? userData.Get<cfg::RowPtr<cfg::Battle_DungeonRule>>()
                           : nullptr;
    // Only the row of a rule changes its looks; the promise of more stays as its template drew it.
    m_Img_Wait->SetActive(!m_DungeonRuleCfg);
    for (const Ref<Node>& part : GetNode().Children()) {
        if (part.Get() != &m_Img_Wait->GetNode()) {
            part->SetActive(static_cast<bool>(m_DungeonRuleCfg));
        }
    }
    // The waiting row leaves before it subscribes, so both event handlers can use m_DungeonRuleCfg
    // without a check.
    if (!m_DungeonRuleCfg) {
        SetName("UIDungeon_DailyItem_0");
        return;
    }
    SetName(Format("UIDungeon_DailyItem_{0}", m_DungeonRuleCfg->Id));
    Draw();
    GameEntry::Event().Subscribe(this, &UIDungeon_DailyItem::OnItemCountChange);
    GameEntry::Event().Subscribe(this, &UIDungeon_DailyItem::OnDungeonInfoUpdate);
}

void UIDungeon_DailyItem::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    // The waiting row has not filled its grid, so it has nothing to empty.
    if (m_DungeonRuleCfg) {
        m_VGridV_Reward->SetCount(0);
    }
}

// Needs a rule, so it is not for the waiting row.
int64_t UIDungeon_DailyItem::KeyCount() const
{
    return GetModule<ItemModule>().GetItemCount(m_DungeonRuleCfg->TicketKey);
}

void UIDungeon_DailyItem::Draw()
{
    const cfg::Battle_DungeonRule& rule = *m_DungeonRuleCfg;
    m_Img_Wait->SetActive(false);
    SetSpriteExtensions::SetSpriteByName(m_Img_Bg, "UIDungeon", rule.UiBg);
    UIHelper::SetItemIcon(m_Img_Ticket, rule.TicketKey);
    UIHelper::SetItemIcon(m_Img_AdTicket, rule.TicketKey);

    // May be null: the name then carries no step, the rewards stay empty and an advert is
    // requested with step 0.
    m_LevelBattleDungeonCfg = Dungeons().GetDungeonBattleLevelCfg(rule.Id);
    m_TxtM_Name->SetText(
        Localize(rule.Name) + "  " +
        Localize(LanguageKey::UIDungeon_Text10, m_LevelBattleDungeonCfg ? ToText(m_LevelBattleDungeonCfg->Step) : ""));
    DrawKeys();

    m_RewardList.clear();
    if (m_LevelBattleDungeonCfg) {
        const cfg::Battle_Dungeon& level = *m_LevelBattleDungeonCfg;
        m_RewardList = Rewards(level, Dungeons().GetDungeonLevelIsMax(level.DungeonRule, level.Step));
    }
    const auto count = static_cast<int>(m_RewardList.size());
    // Shifts the short lists of one or two rewards to the left; other counts, none included, stand
    // at 0. The height is kept as it was.
    m_VGridV_Reward->GetRect().SetAnchoredPosition({count == 1   ? -85.0f
                                                    : count == 2 ? -10.0f
                                                                 : 0.0f,
                                                    m_VGridV_Reward->GetRect().AnchoredPosition().y});
    // Set after m_RewardList is filled, because the cells read their goods from it by index.
    m_VGridV_Reward->SetCount(count);
    UIHelper::CalcGridListWidth(*m_VGridV_Reward, count);

    const bool isUnlocked = GetModule<UnlockModule>().GetFuncIsUnlock(rule.UnlockId, false);
    m_Btn_Enter->SetActive(isUnlocked);
    m_Img_Lock->SetActive(!isUnlocked);
    // A locked row leaves m_BtnState as it was, which does no harm while its button is hidden.
    if (isUnlocked) {
        DrawButton();
    } else {
        m_TxtM_Lock->SetText(GetModule<UnlockModule>().GetFuncLockStr(rule.UnlockId));
    }
}

void UIDungeon_DailyItem::DrawKeys()
{
    m_TxtM_KeyCount->SetText(Format("{0}/{1}", KeyCount(), Dungeons().GetDungeonMaxTicketCount(m_DungeonRuleCfg->Id)));
}

void UIDungeon_DailyItem::DrawButton()
{
    const cfg::Battle_DungeonRule& rule = *m_DungeonRuleCfg;
    const int adCount = Dungeons().GetDungeonInfo(rule.Id).adcount();
    // Keys go first, and adverts count only when there are none. With no key and a DailyAdCount of
    // 2, one advert seen still gives kAdvert, two give kNoneLeft.
    m_BtnState = KeyCount() > 0 ? kEnter : adCount < rule.DailyAdCount ? kAdvert : kNoneLeft;
    m_TxtM_Enter->SetActive(m_BtnState == kEnter);
    m_Rect_AdTicket->SetActive(m_BtnState == kAdvert);
    m_Img_Ad->SetActive(m_BtnState == kAdvert);
    m_TxtM_Gray->SetActive(m_BtnState == kNoneLeft);
    m_Img_Red->SetActive(m_BtnState != kNoneLeft);
    // Indexed by m_BtnState, so the names must stay in the order of the states' values, and a new
    // state needs an entry here.
    static constexpr std::string_view kSprites[] = {"", "btn_4", "btn_5", "btn_1"};
    SetSpriteExtensions::SetSpriteByName(m_Btn_Enter->Get<Image>(), "Common", kSprites[m_BtnState]);
    if (m_BtnState == kEnter) {
        m_TxtM_Enter->SetTextKey(LanguageKey::UIDungeon_Text05);
    } else if (m_BtnState == kAdvert) {
        // Shows the adverts left, not those used: one seen of three reads (2/3).
        m_TxtM_AdEnter->SetText(Format("({0}/{1})", rule.DailyAdCount - adCount, rule.DailyAdCount));
    }
}

void UIDungeon_DailyItem::OnEnter()
{
    switch (m_BtnState) {
    case kEnter: UIExtension::OpenUIForm(UIFormId::UIDungeon_SelectForm, m_DungeonRuleCfg); break;
    case kAdvert: {
        const int id = m_DungeonRuleCfg->Id;
        const int step = m_LevelBattleDungeonCfg ? m_LevelBattleDungeonCfg->Step : 0;
        // The callback takes the id and the step by value and not the row, which may be closed or
        // hold another rule when the video ends.
        AdIapMgr::Instance().ShowRewardVideo(EAdSourceType::DungeonTicket, [id, step](bool success, EAdSourceType) {
            if (success) {
                // Nothing is redrawn here; the row changes when a BattleDungeonInfoUpdateEventArgs
                // for its dungeon comes.
                GetModule<BattleDungeonModule>().BattleDungeonAdRequest(id, step);
            }
        });
        break;
    }
    default: UIHelper::Toast(LanguageKey::UIDungeon_Text11, true); break;
    }
}

void UIDungeon_DailyItem::OnTip()
{
    // The tip form shows this text as it is, so it is localized here. The record is pooled, and
    // the form releases it as it closes.
    UIExtension::OpenUIForm(UIFormId::UICommon_InfoTipForm,
                            Pooled(InfoTipData{m_Btn_Tip->GetRect(), Localize(m_DungeonRuleCfg->UiInfo)}));
}

void UIDungeon_DailyItem::OnItemCountChange(const ItemCountChangeEventArgs& e)
{
    if (e.ItemId == m_DungeonRuleCfg->TicketKey) {
        DrawKeys();
        // Draw hides the button of a locked row, so there only the count of keys is renewed.
        if (m_Btn_Enter->IsActive()) {
            DrawButton();
        }
    }
}

void UIDungeon_DailyItem::OnDungeonInfoUpdate(const BattleDungeonInfoUpdateEventArgs& e)
{
    // Draws the whole row and not just the button, as the level, and with it the name and the
    // rewards, may have changed too.
    if (e.DungeonId == m_DungeonRuleCfg->Id) {
        Draw();
    }
}

} // namespace Vantor

/*
 * Shows the sign-in activity as a row of day cards and a large hero picture. The form finds its
 * cards among its children and opens each with the table row at the same position; the card reads
 * the player's progress from ActivityModule and derives its look from it. A press on a card that
 * is due sends a claim, and the event of its success makes the form refresh, which opens all cards
 * again with the new progress. Between refreshes the cards only count down.
 */
#include "HotfixBusiness/UI/Activity/UIActivity_SevenDaysForm.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ActivityModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

namespace Vantor {
namespace {

constexpr int kEveryDueDay = 0;

} // namespace

VANTOR_CLASS(UISevenDays_InfoCell);
VANTOR_CLASS(UIActivity_SevenDaysForm);

// ---- A day

void UISevenDays_InfoCell::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Btn_Get->onClick.Add(this, &UISevenDays_InfoCell::OnBtnMGet);
    m_Btn_UnGet->onClick.Add(this, &UISevenDays_InfoCell::OnBtnMUnGet);
    // May be missing from a card's layout, so RefreshUI tests it before use.
    m_Next = m_Btn_Get->GetNode().Find("Next");
}

void UISevenDays_InfoCell::OnOpen(const UserData& userData)
{
    const auto row = userData.As<cfg::Activity_Signln>();
    // Returns before the base class opens, so an open without a row leaves the card as it was.
    if (!row) {
        return;
    }
    UISubView::OnOpen(userData);
    m_cfg = *row;
    const ActivityModule& activities = GetModule<ActivityModule>();
    const auto activity = activities.GetActivityInfo(m_cfg.ActivityId);
    // Without the activity's data both counts are 0: no day is claimed, and the card of day 1 is
    // the one that counts down.
    m_Point = activity ? activity->point() : 0;
    m_ClaimedDays = activity ? activity->rewardpoint_size() : 0;
    timer = static_cast<double>(activities.GetCountDownTime());
    RefreshUI();
}

void UISevenDays_InfoCell::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_Hero.Hide();
}

void UISevenDays_InfoCell::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UISubView::OnUpdate(elapseSeconds, realElapseSeconds);
    // Real time, so the game's speed does not matter. It stops at zero, as the text cannot show a
    // negative time.
    timer = std::max(timer - realElapseSeconds, 0.0);
    ShowCountdown();
}

bool UISevenDays_InfoCell::IsTime() const
{
    // Picks the card after the last day reached: with 2 points it is that of day 3. Once the
    // points are at kDayCount, no card counts down.
    return m_Point < ActivityModule::kDayCount && m_cfg.Day == m_Point + 1;
}

void UISevenDays_InfoCell::ShowCountdown()
{
    // The other cards are left alone and keep the day that RefreshUI wrote into the same label.
    if (IsTime()) {
        m_TxtM_Day->SetText(TimeUtils::ToTimeString(timer, TimeUtils::kHoursToSeconds));
    }
}

void UISevenDays_InfoCell::RefreshUI()
{
    m_Img_GanGet->SetActive(false);
    SetSpriteExtensions::SetSpriteByName(m_Btn_Get->Get<Image>(), "Activity", m_cfg.ShowBg1);
    SetSpriteExtensions::SetSpriteByName(m_Img_Bottom, "Activity", m_cfg.ShowBg2);
    m_TxtM_Day->SetText(Localize(LanguageKey::seven_day_text_003, m_cfg.Day));
    // The foot of the next day's card counts down in place of its day, which it names above the foot.
    if (m_Next) {
        m_Next->SetActive(IsTime());
        m_Next->Find("Label")->Get<Label>()->SetText(Localize(LanguageKey::seven_day_text_003, m_cfg.Day));
    }
    // Has to follow the text of the day above, which it replaces on the card that counts down.
    ShowCountdown();
    ShowReward();

    // A day is claimable between being reached and being claimed. Before that the card shows
    // neither mark, afterwards the claimed button.
    const bool isClaimable = IsReached() && !IsClaimed();
    m_Btn_UnGet->SetActive(IsClaimed());
    m_Img_Red->SetActive(isClaimable);
    m_Rect_klq->SetActive(isClaimable);
    if (isClaimable) {
        m_Rect_klq->Get<Animator>()->Play("anim_eff_klq");
    }
}

// A hero card shows its quality and the hero's model instead of the item icon; any other item
// shows just the icon. The amount appears on both.
void UISevenDays_InfoCell::ShowReward()
{
    const cfg::Item& item = GameEntry::Tables().TbItem().Get(m_cfg.ShowItem.ItemId);
    const bool isHero = item.Type == cfg::ItemType::CompanionFullCard;
    m_TxtM_Value->SetText("X" + UIHelper::ToUnitString(m_cfg.ShowItem.Num));
    UIHelper::SetItemIcon(m_Img_Icon, item.Id);
    m_Img_Icon->SetActive(!isHero);
    m_Img_Qua->SetActive(isHero);
    if (isHero) {
        // The frame's name ends in the quality: quality 4 gives "icon_pzb_4".
        SetSpriteExtensions::SetSpriteByName(m_Img_Qua, "CommonFrame", Format("icon_pzb_{0}", item.Quality));
        m_TxtM_Qua->SetTextKey(GameEntry::Tables().TbQuality().Get(item.Quality, QualityFamily::kHero)->Name);
        m_Hero.Show(AssetUtility::Entity::GetBattleUIHeroEntityAsset(ToText(m_cfg.ShowHero)), m_Rect_Hero,
                    m_cfg.HeroScale, Vec2(0, m_cfg.HeroOffsetY));
    }
}

// The same button serves days that are not due yet: it then opens the tip about the reward instead
// of claiming.
void UISevenDays_InfoCell::OnBtnMGet()
{
    if (IsReached()) {
        // The day of this card is not sent, so the request is the same whichever due card is
        // pressed.
        GetModule<ActivityModule>().ActivitySignRequest(m_cfg.ActivityId, kEveryDueDay);
    } else {
        GoodsInfoCell();
    }
}

void UISevenDays_InfoCell::OnBtnMUnGet()
{
    if (IsClaimed()) {
        GoodsInfoCell();
    }
}

void UISevenDays_InfoCell::GoodsInfoCell()
{
    const int hero = GameEntry::Tables().TbItem().Get(m_cfg.ShowItem.ItemId).Param;
    // The item's Param is looked up as a hero. The tip gets the reward's amount if GetHeroIds
    // answers yes for it, otherwise 0.
    const GoodsData goods{m_cfg.ShowItem.ItemId, GetModule<PartnerModule>().GetHeroIds(hero) ? m_cfg.ShowItem.Num : 0};
    UIExtension::OpenUIForm(UIFormId::UICommon_GoodTipForm, Pooled(GoodsTipData{m_Btn_Get->GetRect(), goods}));
}

// ---- The form

void UIActivity_SevenDaysForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_Btn_Close->onClick.Add(this, &UIActivity_SevenDaysForm::Close);
    m_InfoCells = m_Rect_SignContents->GetAllInChildren<UISevenDays_InfoCell>();
    for (const Ref<UISevenDays_InfoCell>& cell : m_InfoCells) {
        cell->OnInit(Ref(this));
        // For their updates and their close; they pass over an open without a row.
        AddSubView(cell);
    }
}

void UIActivity_SevenDaysForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    RefreshUI();
}

void UIActivity_SevenDaysForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    // Hides the large picture only; each card hides its own hero in its own OnClose.
    m_Hero.Hide();
}

void UIActivity_SevenDaysForm::OnRegisterEvent()
{
    // After a claim every card has to be opened again, since a card reads points and claimed days
    // only in OnOpen.
    GameEntry::Event().Subscribe<ActivitySignSuccessEventArgs>(this, &UIActivity_SevenDaysForm::RefreshUI);
}

void UIActivity_SevenDaysForm::RefreshUI()
{
    m_TxtM_Label->SetTextKey(LanguageKey::seven_day_text_001);
    m_TxtM_Tips->SetTextKey(LanguageKey::seven_day_text_002);
    const auto& days = GameEntry::Tables().TbActivity_Signln().DataList();
    for (size_t i = 0; i < m_InfoCells.size(); ++i) {
        // Cards and rows are matched by position, so the table needs at least as many rows as the
        // form has cards.
        m_InfoCells[i]->OnOpen(days.at(i));
    }
    // The large picture comes from the row of the last day, at index kDayCount - 1.
    HeroPicEntity(days.at(ActivityModule::kDayCount - 1));
}

void UIActivity_SevenDaysForm::HeroPicEntity(const cfg::Activity_Signln& row)
{
    // A hero of 0 means that the row has no picture to show.
    if (row.ShowHero != 0) {
        m_Hero.Show(AssetUtility::Entity::GetPicHeroEntityAsset(ToText(row.ShowHero)), m_Rect_HeroPic, row.PicScale,
                    Vec2(row.PicOffset.OffsetX, row.PicOffset.OffsetY));
    }
}

} // namespace Vantor

// The card of a new hero, and the tips of a hero's skill and shards.

#include "Bindings/UIPartner_HeroTipForm.h"
#include "Bindings/UIPartner_InfoTipForm.h"
#include "Bindings/UIPartner_NewTotalForm.h"
#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Common/TipForm.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {
namespace {

using SetSpriteExtensions::SetSpriteByName;

// Above the control, and 10 inside the edges of `main` where it would cross one. The box's pivot is at its bottom.
void PlaceAbove(const RectNode& control, const RectNode& main, RectNode& box)
{
    constexpr float kGap = 20;
    constexpr float kMargin = 10;
    // The control's position in the coordinates of `main`. The edge tests below take x = 0 as the
    // middle of `main`.
    const Vec2 point = UIHelper::World2UI(ScreenCanvas::UICamera(), control.Position(), main);
    const Vec2 size = control.Size() * Vec2(control.LocalScale());
    // Moves from the control's pivot to its middle: a control 100 wide with its pivot at 0 adds
    // 50, and one with its pivot at 0.5 adds nothing.
    float x = point.x + (0.5f - control.Pivot().x) * size.x;
    const float half = main.Width() / 2;
    const float width = box.Width();
    // Only the edge on the control's own side is tested, which is enough while the box is no wider
    // than `main`. With a half width of 540, a box 400 wide at x = 450 ends at 650. That is 110
    // too far, so x drops by 120 to 330 and the box ends at 530.
    if (x > 0) {
        if (const float edge = std::abs(x + width / 2); edge > half + kTipEdgeTolerance) {
            x -= edge - half + kMargin;
        }
    } else if (const float edge = std::abs(x - width / 2); edge > half + kTipEdgeTolerance) {
        // The mirror case, which also takes x = 0: a box 400 wide at -450 moves to -330, and its
        // left edge stands at -530.
        x += edge - half + kMargin;
    }
    // Goes up from the pivot to the control's top edge and then adds the gap: a control 80 high
    // with its pivot at 0.5 puts the box 40 + 20 = 60 above the point.
    box.SetAnchoredPosition({x, point.y + (1 - control.Pivot().y) * size.y + kGap});
}

// Points the arrow at the bottom of the box to the control.
void PointArrow(const RectNode& control, const RectNode& box, RectNode& arrow)
{
    constexpr float kInset = 30;
    // The arrow stays 30 clear of the box's sides, so a box 400 wide lets it reach 170 either way.
    // The box must be at least 60 wide, since std::clamp needs its lower bound not to exceed the
    // upper.
    const float reach = box.Width() / 2 - kInset;
    // Measured in the box's own coordinates, so the box has to be in its final place first. If
    // PlaceAbove has pushed the box 120 to the left, the control lies 120 to the right of its
    // middle, and the arrow follows it there.
    const float x = UIHelper::World2UI(ScreenCanvas::UICamera(), control.Position(), box).x;
    arrow.SetAnchoredPosition({std::clamp(x, -reach, reach), 0});
}

} // namespace

// Tells of a hero's shards and how many are owned.
class UIPartner_HeroTipForm final : public UIPartner_HeroTipFormBindings<TipForm<PartnerInfoTipData>> {
    void Show(const PartnerInfoTipData& tip) override
    {
        constexpr float kRoomAroundText = 200;
        // ItemID holds a hero's id here. The item shown is the shard that the hero's row names.
        const cfg::Item& item = GameEntry::Tables().TbItem().Get(HeroDisplay::Row(tip.ItemID).FragmentId);
        m_TxtM_Name->SetText(Localize(item.Name));
        m_TxtM_Count->SetText(Localize(LanguageKey::Show_Text_10104, GetModule<ItemModule>().GetItemCount(item.Id)));
        SetSpriteByName(m_Img_Icon, "UIGoods", item.Icon);
        SetSpriteByName(m_Img_Quatity, "CommonFrame", Format("icon_pzk_std_{0}", item.Quality));
        m_TxtM_Desc->SetText(Localize(item.Desc));
        // The text has to be set before this, because the height follows from it.
        m_Rect_Box->SetHeight(m_TxtM_Desc->PreferredHeight() + kRoomAroundText);
        PlaceAbove(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box);
        PointArrow(*tip.ClickRect, *m_Rect_Box, *m_Rect_Arrow);
    }
};

// Tells of a hero's skill at the hero's star, with its damage written into its description.
class UIPartner_InfoTipForm final : public UIPartner_InfoTipFormBindings<TipForm<PartnerInfoTipData>> {
    void Show(const PartnerInfoTipData& tip) override
    {
        constexpr float kRoomAroundText = 100;
        const cfg::Tables& tables = GameEntry::Tables();
        const HeroInfoPtr owned = GetModule<PartnerModule>().GetHeroIds(tip.ItemID);
        // A hero that is not owned comes back with id 0, and the tip then shows the skill of star
        // 0.
        const cfg::Hero_Star& row = *tables.TbHero_Star().Get(tip.ItemID, owned->id() != 0 ? owned->star() : 0);
        const cfg::Skill_Type& skill = tables.TbSkill_Type().Get(row.UpActiveSkill);
        m_TxtM_Name->SetText(Localize(skill.SkillName));
        SetSpriteByName(m_Img_Icon, "SkillIcon", skill.SkillIcon);
        constexpr int kToPercent = 100;
        m_TxtM_Desc->SetText(
            Localize(skill.SkillDesc, ToText(static_cast<double>(row.ActiveSkillDmg / kToPercent), "#00.00")));
        m_Rect_Box->SetHeight(m_TxtM_Desc->PreferredHeight() + kRoomAroundText);
        PlaceAbove(*tip.ClickRect, *m_Rect_Main, *m_Rect_Box);
        PointArrow(*tip.ClickRect, *m_Rect_Box, *m_Rect_Arrow);
    }
};

// The card of a hero that has just joined, with what it can grow to. It is opened with the hero's id; when it
// closes, the next card of a reward may follow.
class UIPartner_NewTotalForm final : public UIPartner_NewTotalFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        // The star count is fixed at the maximum, so the grid shows the whole growth whichever
        // hero the card is for.
        FillStarGrid(*m_HGridV_Reward, [] { return HeroDisplay::kMaxStar; }, true);
        // Cells that are inactive in the layout are collected too. This happens once, and each
        // opening fills the same cells again.
        m_SkillCells = m_Rect_SkillBg->GetAllInChildren<UIPartner_SkillCell>(Search::IncludeInactive);
        for (const Ref<UIPartner_SkillCell>& cell : m_SkillCells) {
            cell->OnInit();
        }
        m_Btn_Yes->onClick.Add(this, &UIPartner_NewTotalForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        mHeroID = userData.Get<int>();
        const cfg::Hero& hero = HeroDisplay::Row(mHeroID);
        // A hero without a model shows no picture. The one of the last opening does not linger,
        // since OnClose hides it.
        if (!hero.Model.empty()) {
            m_Picture.Show(AssetUtility::Entity::GetPicHeroEntityAsset(hero.Model), m_Img_HeroPic, hero.GetScale,
                           Vec2(-35, hero.PicOffset.OffsetY));
        }
        m_TxtM_HeroName->SetText(Localize(hero.Name));
        SetSpriteByName(m_Img_HeroInfoQuality, "CommonFrame", Format("icon_pzb_{0}", hero.Quality));
        SetSpriteByName(m_Img_HeroQuatily, "CommonFrame", Format("img_jspz_0{0}", hero.Quality));
        if (const auto quality = GameEntry::Tables().TbQuality().Get(hero.Quality, QualityFamily::kHero)) {
            m_TxtM_HeroInfoQuality->SetText(Localize(quality->Name));
        }
        // The level comes from a constant and not from the hero's own data.
        m_TxtM_Level->SetText(ToText(GameEntry::Tables().TbConst_Type().S1039));
        // The skills are shown as at star 0, whatever star the hero may have.
        ShowHeroSkill(m_SkillCells, mHeroID, 0);
        m_HGridV_Reward->SetCount(UIPartnerUnfold_StarCellBig::kStarsPerRow);
        m_HGridV_Reward->Refresh();
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_HGridV_Reward->RecycleAll();
        // The flag is raised only by an ordinary close. A shutdown leaves ItemModule untouched.
        if (!isShutdown) {
            GetModule<ItemModule>().NewHeroFlag = true;
        }
        m_Picture.Hide();
    }

    std::vector<Ref<UIPartner_SkillCell>> m_SkillCells;
    HeroPicture m_Picture;
    int mHeroID = 0;
};

VANTOR_CLASS(UIPartner_HeroTipForm);
VANTOR_CLASS(UIPartner_InfoTipForm);
VANTOR_CLASS(UIPartner_NewTotalForm);

} // namespace Vantor

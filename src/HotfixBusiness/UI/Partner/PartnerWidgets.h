#pragma once

#include "Bindings/UIPartnerUnfold_StarCellBig.h"
#include "Bindings/UIPartner_OverViewItem.h"
#include "Bindings/UIPartner_SetUpButton.h"
#include "Bindings/UIPartner_SkillCell.h"
#include "Bindings/UIPartner_UpStarItem.h"
#include "HotfixBusiness/Module/PartnerModule.h"

namespace Vantor {

// One star of a hero's row of five. A lit star's colour tells which five it stands for.
class UIPartnerUnfold_StarCellBig final : public UIPartnerUnfold_StarCellBigBindings<Behaviour> {
public:
    static constexpr int kStarsPerRow = 5;

    // The sprite of the star: "HeroStar1" unlit, and one more for each row of five.
    static std::string SpriteName(bool lit, int star);

    void OnInit();
    // Star cell `arg` of a hero with `star` stars, small as in lists, or at its full size.
    void Hero_UpStarsSize(int star, int arg);
    void Hero_UpStars(int star, int arg);
    void SetPartnerStarShow(bool flag, int star);

private:
    void Scale(float scale);

    Ref<Image> bgImg;
    bool m_IsInit = false;
};

// Fills a grid of five star cells for a hero's star.
void FillStarGrid(RecyclingGrid& grid, std::function<int()> star, bool isSmall);

// A hero's level-up button. Each press buys the largest step that the material, the caps and the player's level
// allow; at its stage's cap it becomes the breakthrough button.
class UIPartner_SetUpButton final : public UIPartner_SetUpButtonBindings<Behaviour> {
public:
    void OnInit();
    void SetPartnerInfoShow(HeroInfoPtr info);
    void StopButtonEffect() { m_Btn_SetUp->ClearPointerEffect(); }

    int LevelsOfNextPress() const { return UpLevelNum; }

private:
    void SetUpBtnInfo();
    void SetGreyed(bool isGreyed);
    void Btn_SetUpEvent();

    HeroInfoPtr heroInfo;
    Ref<RectNode> m_RectMainTaskRewardItem;
    int64_t UpLevelMoney = 0;
    int UpLevelNum = 0;
    bool HeroAdvanced = false;
    bool m_IsInit = false;
};

// A hero's card in the overview and in the dialogs of the line-up.
class UIPartner_OverViewItem final : public UIPartner_OverViewItemBindings<Behaviour> {
public:
    void OnInit();
    void InitView(int index, const PartnerData& info);
    // An owned hero as a plain card, for the dialogs.
    void HeroInfoDataReplace(int id);
    void HeroInfoTiHuan(int id) { HeroInfoDataReplace(id); }
    void OnStarDisable() { m_HGridV_Star->RecycleAll(); }

private:
    void ShowFace(const cfg::Hero& hero, int level);
    void OnInfo() const;

    int heroId = 0;
    int heroStar = 0;
    bool m_IsInit = false;
};

// A hero's skill, or a lock in its place.
class UIPartner_SkillCell final : public UIPartner_SkillCellBindings<Behaviour> {
public:
    void OnInit();
    void SetSkillCellIconSprite(std::string_view str, int id);
    void SetSkillCellILock();

private:
    int mHeroID = 0;
    bool m_IsInit = false;
};

// Shows a hero's skill in the first cell of `cells` and locks the others.
void ShowHeroSkill(const std::vector<Ref<UIPartner_SkillCell>>& cells, int heroId, int star);

// The row of stars before a star-up and the row after.
class UIPartner_UpStarItem final : public UIPartner_UpStarItemBindings<Behaviour> {
public:
    void OnInit();
    void SetStarCellBigShow(int star) const;

private:
    std::vector<Ref<UIPartnerUnfold_StarCellBig>> m_OldStars;
    std::vector<Ref<UIPartnerUnfold_StarCellBig>> m_NewStars;
    bool m_IsInit = false;
};

// Collects and initialises the star cells below a node, in their order.
std::vector<Ref<UIPartnerUnfold_StarCellBig>> StarCellsBelow(const Node& node);

} // namespace Vantor

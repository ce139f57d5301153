#pragma once

#include "Engine/UI/RectNode.h"
#include "Framework/Pool/ReferencePool.h"
#include "HotfixBusiness/UI/Base/GoodsData.h"
#include "HotfixCommon/Config/Tables.h"

// The records that forms are opened with, and that they hand to their cells. A form reads its own with
// userData.Get<Record>(), or shares it with userData.As<Record>().
namespace Vantor {

// ---- Tips. Their records are pooled: the form releases its own as it closes.

// A record from the pool with these values: OpenUIForm(id, Pooled(InfoTipData{button->GetRect(), text})).
template <typename Record>
std::shared_ptr<Record> Pooled(Record values)
{
    std::shared_ptr<Record> record = ReferencePool::Acquire<Record>();
    *record = std::move(values);
    return record;
}

struct GoodsTipData {
    void Clear() { *this = {}; }

    Ref<RectNode> ClickRect; // the control that was tapped
    GoodsData DataGoods;
};

struct InfoTipData {
    void Clear() { *this = {}; }

    Ref<RectNode> ClickRect;
    std::string Content; // a ready text for UICommon_InfoTipForm, a key for UICommon_TipForm
};

struct PreviewRewardData {
    void Clear() { *this = {}; }

    Ref<RectNode> ClickRect;
    std::string Title;
    std::vector<GoodsData> RewardList;
};

struct PartnerInfoTipData {
    void Clear() { ClickRect = nullptr; }

    Ref<RectNode> ClickRect;
    int ItemID = 0; // a hero's id
};

// ---- Dialogs. Their texts are ready ones, not keys.

struct CommonInfoParams {
    std::string Title{}; // empty hides the title
    std::string Description{};
};

// An empty title or caption gives the usual one. The actions run before the prompt closes, and may run long after the
// caller has gone: capture a Ref, or wrap them in WhileAlive.
struct PromptArgs {
    static constexpr int kSureOnly = 1;
    static constexpr int kSureAndCancel = 2;

    std::string Title{};
    std::string Message{};
    int Mode = kSureOnly;
    bool AnyClose = true; // a tap on the background cancels
    std::string SureBtnTxt{};
    std::string CancelBtnTxt{};
    std::function<void()> OnSureAction{};
    std::function<void()> OnCancelAction{};
};

// ---- Battle results

struct FailSource {
    static constexpr int kMainLine = 1;
    static constexpr int kDungeon = 2;

    int Type = 0;
};

struct BattleSuccessData {
    static constexpr int kMainLine = 1;
    static constexpr int kDungeon = 2;

    int Type = 0;
    cfg::RowPtr<cfg::Battle_Main> BattleMainCfg{}; // the level won, on the main line
    std::vector<GoodsData> RewardList{};
};

// ---- Attributes

// One row of an attribute panel.
struct AttriItemData {
    cfg::RowPtr<cfg::Attribute_UIDesc> Cfg;
    std::shared_ptr<const std::map<cfg::EAttributeType, double>> m_ShowAttribute; // the values of the whole panel
};

// What a piece of equipment adds to one attribute.
struct EquipBallteInfo {
    cfg::EAttributeType type{};
    double value = 0;
};

// ---- Heroes, side cannons and supply boxes

// An entry of the list of all heroes.
struct PartnerData {
    int HeroId = 0;
    cfg::RowPtr<cfg::Hero> HeroCfg{};
    bool IsBattle = false;
    bool IsOwner = false;
    bool IsHeCheng = false;
    bool IsSplinter = false;
    bool IsUpgradeStart = false;
    bool IsReplace = false;
};

struct Partner_AttributeUp {
    int attriKey = 0;
    int attriValue = 0;
};

struct RebirthHeroData {
    int id = 0;
    int index = 0; // 0 when it comes from the hero's information form, 1 from the rebirth form
};

// The texts of what a hero's level-up has gained, and where they start to float.
struct HeroFlyRewardData {
    std::string Hp;
    std::string Atk;
    std::string Def;
    Vec2 UpPos{0};
};

// A side cannon that was gained or raised.
struct SideCannonGoodsData {
    int ItemId = 0; // the cannon's id
    int LvCurr = 0;
    int LvNext = 0;
    int Count = 0;
};

struct OpenBattleBoxGoodsData {
    int ItemId = 0;
    int64_t Count = 0;
    int Type = 0;
};

} // namespace Vantor

// The general dialogs and the overlay, asked for as the game's code would.

#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixBusiness/Utils/AdIapMgr.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

const Step kToast("show toast KEY", "As a toast.", [](Run&, Words& words) { UIHelper::Toast(words.Text(), true); });

const Step kPrompt("show prompt KEY", "In a prompt with two buttons.", [](Run&, Words& words) {
    UIHelper::ShowPrompt({.Message = Localize(words.Text()), .Mode = PromptArgs::kSureAndCancel});
});

const Step
    kRewards("show rewards COUNT", "The reward list, with the first items of the table.", [](Run&, Words& words) {
        std::vector<GoodsData> rewards;
        for (const cfg::Item& item : GameEntry::Tables().TbItem().DataList() | std::views::take(words.Int())) {
            rewards.push_back({item.Id, item.Id});
        }
        UIExtension::OpenUIForm(UIFormId::UICommon_RewardForm, rewards);
    });

const Step kTip("show tip TARGET KEY", "A tip beside the control.", [](Run&, Words& words) {
    const Ref<RectNode> control = FindTarget(words.Text()).As<RectNode>();
    UIExtension::OpenUIForm(UIFormId::UICommon_InfoTipForm, Pooled(InfoTipData{control, Localize(words.Text())}));
});

const Step kCurtain("show curtain ON|OFF", "Starts or ends the flight up.", [](Run&, Words& words) {
    words.Text() == "on" ? UIFlyForm::Find()->PlayUpStartAni() : UIFlyForm::Find()->PlayUpEndAni();
});

// Each granted advert as "asked:granted".
std::string grantedAdverts;

const Step kAdvert("show advert SOURCE", "Asks for a rewarded video.", [](Run&, Words& words) {
    const int asked = words.Int();
    AdIapMgr::Instance().ShowRewardVideo(EAdSourceType{asked}, [asked](bool, EAdSourceType source) {
        grantedAdverts += Format("{0}{1}:{2}", grantedAdverts.empty() ? "" : " ", asked, source);
    });
});

const Condition kAdverts("adverts TEXT", R"(Those granted, each as "source asked for:source granted".)",
                         [](Run&, Words& words) { return Verdict{grantedAdverts == words.Text(), grantedAdverts}; });

// A toast fades out and stays in place, so that it is up only while it can be read.
const Condition kToastUp("toast up", "A toast is shown, at least half opaque.", [](Run&, Words&) {
    const Ref<Node> toast = FindTarget("UIFlyForm#Img_ToastBg");
    const Ref<CanvasGroup> group = toast ? toast->Get<CanvasGroup>() : nullptr;
    const float alpha = toast && toast->IsActiveInHierarchy() && group ? group->Alpha() : 0;
    return Verdict{alpha >= 0.5f, Format("its opacity {0}", alpha)};
});

} // namespace
} // namespace Vantor::Scenario

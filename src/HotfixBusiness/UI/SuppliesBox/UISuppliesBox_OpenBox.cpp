/*
 * Draws the chosen kind of box and sends the request to open it. OnInit is called again at each
 * refresh of the page and works out how many boxes a press opens and how many advert uses are
 * left; Open reads those stored numbers when a button is pressed. Two sets of controls serve the
 * held boxes, one for kinds that also have an advert button and one for kinds without it.
 */
#include "HotfixBusiness/UI/SuppliesBox/UISuppliesBox_OpenBox.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {

VANTOR_CLASS(UISuppliesBox_OpenBox);

void UISuppliesBox_OpenBox::OnCreate()
{
    GetBindComponents(GetNode());
    m_Btn_Open1->onClick.Add(this, [this] { Open(false); });
    m_Btn_Open2->onClick.Add(this, [this] { Open(false); });
    m_Btn_Ad->onClick.Add(this, [this] { Open(true); });
}

void UISuppliesBox_OpenBox::OnInit(const cfg::Battlebox_Type& type)
{
    const auto reward =
        GameEntry::Tables().TbBattlebox_Reward().Get(type.Id, GetModule<BattleBoxModule>().battleBoxLevel);
    ShowBox(type);
    if (reward) {
        ShowAdverts(type, *reward);
    }
    // With no reward row for this kind and level the limit is 0, so the buttons for held boxes
    // look empty and open nothing.
    ShowHeld(type.ItemId, reward ? reward->OpenNum : 0);
}

void UISuppliesBox_OpenBox::ShowBox(const cfg::Battlebox_Type& type)
{
    // The box items 30001 to 30003 have the pictures and animations 1 to 3.
    const int look = type.ItemId - 30000;
    const bool hasLook = look >= 1 && look <= 3;
    if (hasLook) {
        // Kept in the module because UISuppliesBox_LuckyForm plays this animation when the rewards
        // arrive. An item outside the range shows picture 1 and leaves the name as it is.
        GetModule<BattleBoxModule>().skelAni = Format("animation{0}", look);
    }
    boxId = type.Id;
    SetSpriteExtensions::SetSpriteByName(m_Img_Box, "SuppliesBox", Format("wzx_wzx_{0}", hasLook ? look : 1));
    m_TxtM_Name->SetText(Localize(GameEntry::Tables().TbItem().Get(type.ItemId).Name));
}

void UISuppliesBox_OpenBox::ShowAdverts(const cfg::Battlebox_Type& type, const cfg::Battlebox_Reward& reward)
{
    // AdSetting is both the switch and the daily limit: 0 means that the kind has no adverts.
    const bool hasAdverts = type.AdSetting != 0;
    m_Btn_Open1->SetActive(hasAdverts);
    m_Btn_Ad->SetActive(hasAdverts);
    m_Btn_Open2->SetActive(!hasAdverts);
    adsCount = reward.AdNumber;
    // With a limit of 3 and a count of 1, two uses are left.
    adSettingNum = type.AdSetting - GetModule<BattleBoxModule>().GetIDBattleBox(type.Id).adcount();
    // With no free opening left today it looks as spent as a box button with no box left.
    UIGray::SetGray(m_Btn_Ad->Get<Image>(), adSettingNum <= 0);
    m_TxtM_AdUses->SetText(Localize(LanguageKey::Button_Text_1002, adSettingNum, type.AdSetting));
    m_TxtM_AdNum->SetText(Localize(LanguageKey::battle_box_text_002, adsCount));
}

void UISuppliesBox_OpenBox::ShowHeld(int itemId, int mostAtOnce)
{
    const int64_t held = GetModule<ItemModule>().GetItemCount(itemId);
    // With a limit of 10, 7 held give 7 and 25 held give 10. The inner max keeps the upper bound
    // from falling below 0, which std::clamp does not allow, and clamping first makes the cast to
    // int fit.
    OpenNum = static_cast<int>(std::clamp<int64_t>(held, 0, std::max(mostAtOnce, 0)));
    // Both sets are filled, whichever of them ShowAdverts has made visible.
    for (const auto& [button, counts, own, icon, openNum, empty] :
         {std::tie(m_Btn_Open1, m_Rect_Count1, m_TxtM_Own1, m_Img_Item1, m_TxtM_OpenNum1, m_TxtM_Empty1),
          std::tie(m_Btn_Open2, m_Rect_Count2, m_TxtM_Own2, m_Img_Item2, m_TxtM_OpenNum2, m_TxtM_Empty2)}) {
        UIGray::SetGray(button->Get<Image>(), OpenNum == 0);
        counts->SetActive(OpenNum > 0);
        own->SetText(ToText(held));
        UIHelper::SetItemIcon(icon, itemId);
        openNum->SetText(Localize(LanguageKey::battle_box_text_002, OpenNum));
        empty->SetActive(OpenNum == 0);
        empty->SetText(Localize(LanguageKey::battle_box_text_010));
    }
}

void UISuppliesBox_OpenBox::Open(bool isAd) const
{
    // The two ways differ in what they check: an advert needs a use left but asks for adsCount
    // boxes, while a held opening checks and sends the same number.
    if ((isAd ? adSettingNum : OpenNum) > 0) {
        GetModule<BattleBoxModule>().OpenBattleBoxRequest(boxId, isAd ? adsCount : OpenNum, isAd);
    } else {
        UIHelper::Toast(Localize(isAd ? LanguageKey::Show_Text_10102 : LanguageKey::battle_box_text_004));
    }
}

} // namespace Vantor

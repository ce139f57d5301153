// What the player sees after gaining a cannon or raising some.

#include "Bindings/SideCannonGoodsItem.h"
#include "Bindings/SideCannonNewGetGoodsItem.h"
#include "Bindings/UISideCannon_NewGetForm.h"
#include "Bindings/UISideCannon_UpSetForm.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/RevealForm.h"
#include "HotfixBusiness/UI/SideCannon/CannonDisplay.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Utility/TransformExtension.h"

namespace Vantor {

// A view whose bindings have a cannon's icon and name, and for a card also its count and description.
template <typename Bindings>
class CannonGoodsView : public Bindings {
protected:
    void ShowCannon(int id)
    {
        const cfg::Side_Cannon& cannon = CannonDisplay::Row(id);
        CannonDisplay::Face{this->m_Img_Quatity, this->m_Img_Icon, this->m_Img_Info, this->m_Img_InfoJue}.Show(cannon);
        this->m_TxtM_Name->SetText(Localize(cannon.Name));
    }

    void ShowCard(const SideCannonGoodsData& data)
    {
        ShowCannon(data.ItemId);
        this->m_TxtM_Count->SetText(ToText(data.Count));
        this->m_TxtM_Dect->SetText(Localize(CannonDisplay::Row(data.ItemId).Des));
    }
};

// One cannon with its level before and after.
class SideCannonGoodsItem final : public CannonGoodsView<SideCannonGoodsItemBindings<Behaviour>> {
public:
    void SetItemData(const SideCannonGoodsData& itemData)
    {
        ShowCannon(itemData.ItemId);
        m_TxtM_LvCurr->SetText(Localize(LanguageKey::Show_Text_10065, itemData.LvCurr));
        m_TxtM_LvNext->SetText(Localize(LanguageKey::Show_Text_10065, itemData.LvNext));
    }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// The card below as a cell of a list.
class SideCannonNewGetGoodsItem final : public CannonGoodsView<SideCannonNewGetGoodsItemBindings<Behaviour>> {
public:
    void SetItemData(const SideCannonGoodsData& itemData) { ShowCard(itemData); }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// The card of a cannon that the player did not have. It is opened with a SideCannonGoodsData. Its title says what
// kind of cannon came: a side cannon or an intensifier.
class UISideCannon_NewGetForm final : public CannonGoodsView<UISideCannon_NewGetFormBindings<UILocalForm>> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Title = TransformExtension::FindChildComponent<Label>(GetNode(), "Title/TxtM_Title");
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        if (const auto data = userData.As<SideCannonGoodsData>()) {
            ShowCard(*data);
            if (m_Title) {
                const bool intensifier = CannonDisplay::Row(data->ItemId).Type == CannonDisplay::kIntensifier;
                m_Title->SetTextKey(intensifier ? LanguageKey::Cannon_NewIntensifier : LanguageKey::Cannon_New);
            }
        }
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        if (!isShutdown) {
            GetModule<ItemModule>().NewHeroFlag = true;
        }
    }

    Ref<Label> m_Title;
};

// Reveals the cannons of a level-up one by one. It is opened with a vector of SideCannonGoodsData.
class UISideCannon_UpSetForm final
    : public RevealForm<UISideCannon_UpSetFormBindings<UILocalForm>, SideCannonGoodsItem, SideCannonGoodsData, 3> {};

VANTOR_CLASS(SideCannonGoodsItem);
VANTOR_CLASS(SideCannonNewGetGoodsItem);
VANTOR_CLASS(UISideCannon_NewGetForm);
VANTOR_CLASS(UISideCannon_UpSetForm);

} // namespace Vantor

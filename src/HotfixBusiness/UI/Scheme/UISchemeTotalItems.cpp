/*
 * Fills one part of a scheme page with its equipment, heroes or side cannons and leads to the form
 * where that part is edited. SetPageDatas picks the part by its kind, and Show sets title and size
 * and puts the matching sub view into m_Content. The sub views take their data straight from the
 * modules in OnOpen and subscribe to no events here, so the modules must be up to date before a
 * part is shown. The kind is kept in index, from which the button later decides where to go.
 */
#include "HotfixBusiness/UI/Scheme/UISchemeTotalItems.h"

#include "Bindings/PartnermentItem.h"
#include "Bindings/UIScheme_EquipSubView.h"
#include "Bindings/UIScheme_HeroSubView.h"
#include "Bindings/UIScheme_SideCannonSubView.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Equipment/EquipmentItem.h"
#include "HotfixBusiness/UI/Scheme/SchemeNames.h"
#include "HotfixBusiness/UI/Scheme/UIEquipSchemeForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewCell.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

using SetSpriteExtensions::SetSpriteByName;

// One place of a scheme's line-up. Template fields: strSpriteName (the frame of an empty place).
class PartnermentItem final : public PartnermentItemBindings<Behaviour> {
public:
    void Load(const Fields& fields) override
    {
        Behaviour::Load(fields);
        fields.Read("strSpriteName", strSprite);
    }

    // Shows the place without a hero, greyed and with its lock button if the function behind it is
    // still locked. The number is kept in lockID because the button's handler, added once in
    // OnCreate, looks up the reason for the lock from it at each click.
    void SetEquipInfo(int type)
    {
        lockID = type;
        SetSpriteByName(m_Img_Qua, "CommonFrame", strSprite);
        Show(false, !GetModule<UnlockModule>().GetFuncIsUnlock(LineUpFunctionId(type)));
    }

    // Shows the place with a hero and hides the lock button, whatever was shown before. An id
    // without a row in the hero table skips the sprites and the level text.
    void SetEquipInfo(const HeroInfo& info)
    {
        if (const auto hero = GameEntry::Tables().TbHero().GetOrDefault(info.id())) {
            SetSpriteByName(m_Img_Qua, "CommonFrame", UITools::GetEquipItemBg(hero->Quality));
            SetSpriteByName(m_Img_Icon, "HeroIconBig", hero->Head);
            m_TxtM_LV->SetText(Localize(LanguageKey::Show_Text_10065, info.level()));
        }
        Show(true, false);
    }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        m_Btn_Lock->onClick.Add(
            this, [this] { UIHelper::Toast(GetModule<UnlockModule>().GetFuncLockStr(LineUpFunctionId(lockID))); });
    }

    void Show(bool hasHero, bool isLocked)
    {
        m_Img_Icon->SetActive(hasHero);
        m_TxtM_LV->SetActive(hasHero);
        m_Btn_Lock->SetActive(isLocked);
        UIGray::SetGray(m_Img_Qua, isLocked);
    }

    int lockID = 0;
    std::string strSprite;
};

// ---- The contents of the three parts. They show what the modules hold as they open.

class UIScheme_EquipSubView final : public UIScheme_EquipSubViewBindings<UISubView> {
    void OnInit(const UserData& userData) override
    {
        UISubView::OnInit(userData);
        m_Slots.Init(GetNode());
    }

    void OnOpen(const UserData& userData) override
    {
        UISubView::OnOpen(userData);
        m_Rect_Transfome->SetAnchoredPosition({0, -200});
        m_Slots.SetEquipBianJi(false);
        m_Slots.SetEquipItem();
    }

    EquipmentSlots m_Slots;
};

class UIScheme_HeroSubView final : public UIScheme_HeroSubViewBindings<UISubView> {
    void OnOpen(const UserData& userData) override
    {
        UISubView::OnOpen(userData);
        m_Rect_Transfome->SetAnchoredPosition({0, 10});
        // Maps the number of a place to a hero's id. A missing entry and an id of 0 both mean an
        // empty place.
        const std::map<int, int>& heroes = GetModule<SchemeModule>().dic_HeroUseDict;
        // Places are numbered from 1 in the order in which the cards are found under the node, so
        // reordering the cards there changes which hero each one shows. With {1: 7, 3: 0} the
        // first card shows hero 7, while the second (no entry) and the third (id 0) stay empty.
        int slot = 1;
        for (const Ref<PartnermentItem>& card : GetNode().GetAllInChildren<PartnermentItem>()) {
            // Each card is emptied first, so that a hero from an earlier opening goes away and
            // lockID gets its number. The lookup may then put a hero over it.
            card->SetEquipInfo(slot);
            // The increment sits in the lookup, so it happens once per card whether or not a hero
            // is found.
            if (const auto hero = heroes.find(slot++); hero != heroes.end() && hero->second != 0) {
                card->SetEquipInfo(*GetModule<PartnerModule>().GetHeroIds(hero->second));
            }
        }
    }
};

class UIScheme_SideCannonSubView final : public UIScheme_SideCannonSubViewBindings<UISubView> {
    void OnInit(const UserData& userData) override
    {
        UISubView::OnInit(userData);
        m_Slots.Init(*m_Rect_InitSideCannonPanel, *m_Rect_IntensifierPanel);
    }

    void OnOpen(const UserData& userData) override
    {
        UISubView::OnOpen(userData);
        m_Rect_Transfome->SetAnchoredPosition({0, 50});
        // The callback gets a record with id 0 for an empty slot and then calls the overload that
        // takes a number. The unnamed third parameter is the slot's type, which
        // UISideCannon_MainForm does use.
        m_Slots.Refresh(GetModule<SchemeModule>().dic_SideCannonUseDict,
                        [](auto& cell, const SideCannon& cannon, int, int position) {
                            cannon.id() != 0 ? cell.SetSchemeSideCannonInfo(cannon, position)
                                             : cell.SetSchemeSideCannonInfo(0, position);
                        });
    }

    CannonSlotPanels m_Slots;
};

VANTOR_CLASS(PartnermentItem);
VANTOR_CLASS(UIScheme_EquipSubView);
VANTOR_CLASS(UIScheme_HeroSubView);
VANTOR_CLASS(UIScheme_SideCannonSubView);
VANTOR_CLASS(UISchemeTotalItems);

// ---- The part

void UISchemeTotalItems::OnInit(const UserData&)
{
    GetBindComponents(GetNode());
    m_Btn_QieHuan->onClick.Add(this, &UISchemeTotalItems::OnBtnQieHuanEvnt);
}

// The width is the same for all parts, while the height and the header's place depend on the view,
// so a new kind of view needs its own pair of values from SetPageDatas.
template <typename View>
void UISchemeTotalItems::Show(const std::string& title, float height, float headerY)
{
    constexpr float kWidth = 558;
    m_TxtM_Name->SetText(title);
    GetRect().SetSize({kWidth, height});
    m_Rect_Top->SetAnchoredPosition({0, headerY});
    m_Content.Show<View>(m_Trans_Fu);
}

// The scheme's id only decides whether the button is shown. It is not handed to the sub views or
// the titles.
void UISchemeTotalItems::SetPageDatas(int schemeId, int kind)
{
    index = kind;
    // The forms of heroes and cannons can only edit the scheme in use.
    m_Btn_QieHuan->SetActive(kind == kEquipment || schemeId == GetModule<SchemeModule>().tempSava_SchemeIndex);
    if (kind == kEquipment) {
        Show<UIScheme_EquipSubView>(SchemeNames::OfCurrentEquipment(), 290, -24);
    } else if (kind == kHeroes) {
        Show<UIScheme_HeroSubView>(Localize(LanguageKey::Show_Text_10054), 220, -24);
    } else if (kind == kSideCannons) {
        Show<UIScheme_SideCannonSubView>(Localize(LanguageKey::Side_Cannon_Text10008), 350, 70);
    } else {
        // A kind outside the three, such as kKinds, leaves the part without a sub view. The title
        // and size of the previous kind are not touched.
        m_Content.Close();
    }
}

void UISchemeTotalItems::OnBtnQieHuanEvnt() const
{
    // Equipment is edited within the scheme form itself, so that branch returns before the form is
    // closed. Heroes and cannons have forms of their own, which take the place of this one.
    const auto form = GetNode().GetInParents<UIEquipSchemeForm>();
    if (index == kEquipment) {
        form->OpenEditor();
        return;
    }
    if (index == kHeroes) {
        // The cannon form is opened only if there is none yet. Either way the scheme form closes
        // below, which uncovers one that was already there.
        UIExtension::OpenUIForm(UIFormId::UIPartner_OverviewForm, true);
    } else if (!UIExtension::HasUIForm(UIFormId::UISideCannon_OverviewForm)) {
        constexpr int kAllCannons = 0;
        UIExtension::OpenUIForm(UIFormId::UISideCannon_OverviewForm, kAllCannons);
    }
    form->Close();
}

} // namespace Vantor

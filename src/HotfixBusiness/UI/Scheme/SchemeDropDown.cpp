/*
 * Unfolds a list of numbered schemes from a button and reports the one that is tapped. The list is
 * filled each time it unfolds, and each cell asks the owner's callbacks for its name and for the
 * selected number. A tap doesn't fold the list; the owner's onPick has to call Fold.
 */
#include "HotfixBusiness/UI/Scheme/SchemeDropDown.h"

#include "Bindings/UIEquipSchemeItem.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {

// An entry of the list.
class UIEquipSchemeItem final : public UIEquipSchemeItemBindings<Behaviour> {
public:
    void OpenRefrashListInfo(int index, const SchemeDropDown::Schemes& schemes)
    {
        // Rows count from 0 and schemes from 1: row 0 shows scheme 1, whose level is
        // unlockLevels[0]. With levels {1, 20}, scheme 2 is locked at level 19 and open at 20.
        m_Index = index + 1;
        m_UnlockLevel = schemes.unlockLevels.at(index);
        m_OnPick = schemes.onPick;
        flag = GetModule<UserInfoModule>().UserLevel() >= m_UnlockLevel;

        m_Img_L1->SetActive(index > 0);
        m_Img_L2->SetActive(index > 0);
        m_Img_Lock->SetActive(!flag);
        SetSpriteExtensions::SetSpriteByName(m_Img_Bg, "Common", flag ? "pulldown_1" : "pulldown_2");
        m_TxtM_Name->SetText(schemes.nameOf(m_Index));
        m_Img_Select->SetActive(schemes.selected() == m_Index);
    }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        // Added once per cell. Cells can be filled again for another row, so the handler reads the
        // members instead of capturing a number.
        m_Btn_Select->onClick.Add(this, &UIEquipSchemeItem::OnBtn_Select);
    }

    void OnBtn_Select() const
    {
        flag ? m_OnPick(m_Index) : UIHelper::Toast(Localize(LanguageKey::Show_Text_10109, m_UnlockLevel));
    }

    std::function<void(int)> m_OnPick;
    int m_Index = 0;
    int m_UnlockLevel = 0;
    bool flag = false; // unlocked
};

VANTOR_CLASS(UIEquipSchemeItem);

void SchemeDropDown::Init(Widgets widgets, Schemes schemes)
{
    m_Widgets = std::move(widgets);
    m_Schemes = std::move(schemes);
    // The cell callback and the click handlers hold `this`, so Init has to be called on the object
    // in its final place.
    m_Widgets.list->Init(0, std::bind_front(&SchemeDropDown::OnGetCell, this));
    m_Widgets.background->onClick.Add(this, &SchemeDropDown::Fold);
    m_Widgets.button->onClick.Add(this, [this] {
        SetUnfolded(true);
        m_Widgets.list->SetCount(static_cast<int>(m_Schemes.unlockLevels.size()));
        m_Widgets.list->Refresh();
    });
}

void SchemeDropDown::Fold()
{
    SetUnfolded(false);
}

void SchemeDropDown::SetUnfolded(bool isUnfolded)
{
    // A height of -1 turns the arrow upside down without a second sprite.
    m_Widgets.arrow->GetNode().SetLocalScale({1, isUnfolded ? -1 : 1, 1});
    m_Widgets.background->SetActive(isUnfolded);
    m_Widgets.list->SetActive(isUnfolded);
}

Ref<RecyclingCell> SchemeDropDown::OnGetCell(int index)
{
    RecyclingCell& cell = m_Widgets.list->NewCell("UIEquipSchemeItem");
    cell.Get<UIEquipSchemeItem>()->OpenRefrashListInfo(index, m_Schemes);
    return cell;
}

} // namespace Vantor

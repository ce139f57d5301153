#pragma once

#include "Bindings/UIPartnerUnfold_Item.h"
#include "Bindings/UIPartner_UnfoldForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"

namespace Vantor {

struct HeroUpLevelSuccessEventArgs;
struct ItemCountChangeEventArgs;

// A hero of the line-up on the heroes tab, with its level-up button.
class UIPartnerUnfold_Item final : public UIPartnerUnfold_ItemBindings<Behaviour> {
public:
    void OnInit();
    // With `flag`, the row of the hero `heroIdLevel` plays its level-up effect.
    void SetPartnerInfoShow(int index, HeroInfoPtr info, int heroIdLevel, bool flag);
    void RefreshRed(int id) const;
    // Its button's cost and look, and its red dot, for what the bag holds now.
    void RefreshCost() const;

private:
    HeroInfoPtr heroInfo;
    bool m_IsInit = false;
};

// The main screen's heroes tab: the heroes of the line-up and the way to all heroes.
class UIPartner_UnfoldForm final : public UIPartner_UnfoldFormBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void SetPartnerItem();

private:
    void OnRegisterEvent() override;
    void OnLevelUp(const HeroUpLevelSuccessEventArgs& e);
    void OnItemCountChange(const ItemCountChangeEventArgs& e);
    void FullRefresh();

    std::vector<HeroInfoPtr> HeroUnfoldLists;
    Vec2 rectBg{0};
    int HeroLevelId = 0;
    bool IsFlag = false;
};

} // namespace Vantor

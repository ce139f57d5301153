/*
 * Writes a standing building's figures into three rows of widgets when the form opens. OnInit
 * finds the rows among the children of their pools, OnOpen gets from the id to the building, and
 * Show fills the rows. The figures are read once for each opening and do not follow later changes.
 */
#include "Bindings/UIHome_BuildInfoForm.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/BuildEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Home/HomeRows.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Utility/TransformExtension.h"

namespace Vantor {

// The frame for a building's figures: its next level's cost, its store and the player's goods. It is opened with a row
// of Home_Build, whose kind and sort name the building; the figures are those of the one that stands.
class UIHome_BuildInfoForm final : public UIHome_BuildInfoFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_UpLeveList = m_Rect_UpLevelPool->GetInChildren<UIUpLevelOrCreate>();
        m_FullBtuList = m_Rect_FullOBtuPool->GetInChildren<UIFullOrButPao>();
        m_BuildInfoList = m_Rect_ShowBuildInfoPool->GetInChildren<UIShowOwnItem>();
        m_Title = TransformExtension::FindChildComponent<Label>(GetNode(), "Main/Title/TxtM_Title");
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // The id only names a type and a sort. Opened with the id of level 1 while level 3 stands,
        // the form shows level 3. If the id, its row or the building is missing, nothing is
        // written.
        const std::shared_ptr<int> id = userData.As<int>();
        const auto row = id ? HomeManager::GetHomeBuildInfoById(*id) : nullptr;
        const Ref<BuildEntity> building =
            row ? HomeManager::Instance().GetBuildUpLevel(row->BuildType, row->BuildSort) : nullptr;
        if (building && building->buildInfo) {
            Show(*building);
        }
    }

    void Show(const BuildEntity& building)
    {
        const cfg::Home_Build& standing = *building.buildInfo;
        if (m_Title) {
            m_Title->SetText(Localize(LanguageKey::Home_BuildTitle,
                                      Localize(GameEntry::Tables().TbBuild_Type().Get(standing.BuildType).Name),
                                      standing.BuildLevel));
        }
        // The next level is looked for under the next id, but after a building's last level that
        // id may belong to another building, so type and sort must match. A level without needs
        // counts as none, which also means that front() below has an element to return.
        const auto next = HomeManager::GetHomeBuildInfoById(standing.Id + 1);
        const bool hasNext = next && next->BuildType == standing.BuildType && next->BuildSort == standing.BuildSort &&
                             !next->UpNeed.empty();
        // Without a next level the goods row still needs an item, and wood stands in.
        const int item = hasNext ? next->UpNeed.front().ItemId : ItemIds::kWood;

        // Binds the widgets before they are written to, whether or not the row's own OnCreate has
        // run.
        m_UpLeveList->GetBindComponents(m_UpLeveList->GetNode());
        if (hasNext) {
            // Payments are kept under the id of the level being paid for, not of the one that
            // stands. With 30 paid of 100 the text is "30/100".
            const int64_t paid = GetModule<HomeModule>().getBuildThowItemNum(next->Id, item);
            m_UpLeveList->m_TxtM_UpLevelNeedTxt->SetText(ToText(paid) + "/" + ToText(next->UpNeed.front().Num));
        } else {
            m_UpLeveList->m_TxtM_UpLevelNeedTxt->SetText(Localize(LanguageKey::Common_text12));
        }

        m_FullBtuList->Init();
        const double capacity = building.GetBuildStoreNum();
        const double stored = building.StoredAmount();
        // No capacity must be tested first, or an empty store of size 0 would read as full.
        // Fractions are cut: 49.9 of 50 shows "49/50", and only 50 shows the text for a full
        // store.
        m_FullBtuList->m_TxtM_FullOrBut->SetText(capacity <= 0        ? "–"
                                                 : stored >= capacity ? Localize(LanguageKey::Home_StoreFull)
                                                                      : ToText(static_cast<int64_t>(stored)) + "/" +
                                                                            ToText(static_cast<int64_t>(capacity)));

        m_BuildInfoList->Init();
        const Ref<PlayerEntity> player = PlayerEntityManager::Instance().GetPlayerEntity();
        const int64_t carried = player && item == ItemIds::kWood ? static_cast<int64_t>(player->currentWoodCount) : 0;
        m_BuildInfoList->m_TxtM_HasItemNum->SetText(ToText(carried));
    }

    Ref<UIUpLevelOrCreate> m_UpLeveList;
    Ref<UIFullOrButPao> m_FullBtuList;
    Ref<UIShowOwnItem> m_BuildInfoList;
    Ref<Label> m_Title;
};

VANTOR_CLASS(UIHome_BuildInfoForm);
VANTOR_CLASS(UIUpLevelOrCreate);
VANTOR_CLASS(UIFullOrButPao);
VANTOR_CLASS(UIShowOwnItem);

} // namespace Vantor

// Merging shards into copies of a cannon: the form, its cells and the question before the request.

#include "Bindings/UISideCannon_SynthesizedForm.h"
#include "Bindings/UISideCannon_SynthesizedCell.h"
#include "Bindings/UISideCannon_TipForm.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_ViewCell.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

// Carries the choice to the question: the id of the cannon and the number of copies. It is a copy,
// so later taps in the form don't change it.
struct UISideCannon_HeChengTipData {
    int heChengId = 0;
    int heChengCounr = 0;
};

// Chooses how many copies to make, and of which owned cannon. It is opened with a cannon's id.
class UISideCannon_SynthesizedForm final : public UISideCannon_SynthesizedFormBindings<UILocalForm> {
public:
    void GetSideCannonIDRefresh(int id);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    // at(0) throws for a cannon without a recipe, so InitViewData and RefreshDATASynthesized test
    // Merge before they use this, ShardsHeld or SideMaxCount.
    const cfg::ItemNeed& Recipe() const { return CannonDisplay::Row(side_id).Merge.at(0); }
    int64_t ShardsHeld() const { return GetModule<ItemModule>().GetItemCount(Recipe().ItemId); }
    // With 40 shards held and 10 needed for a copy this gives 4.
    int SideMaxCount() const { return ToInt(static_cast<double>(Divide(ShardsHeld(), Recipe().Num))); }

    void InitViewData();
    void SetSideCannonData(int shardId);
    void RefreshDATASynthesized(int count);
    void OnBtnSynthesiEvent() const;

    std::vector<int> list_SideCannonIds;
    int side_id = 0;
    // At least 1, but it may be more than the shards allow; the merge button then answers with a
    // toast.
    int SideHoldCount = 1;
};

// A cannon that the same shards can make.
class UISideCannon_SynthesizedCell final : public UISideCannon_SynthesizedCellBindings<Behaviour> {
public:
    // Only the id is kept, for the tap. The mark compares with the selection of this moment, so
    // the list has to be refreshed when another cannon is chosen.
    void InitViewSideCannonByInfo(const cfg::Side_Cannon& cannon, int selectedId)
    {
        m_sideId = cannon.ID;
        m_Img_Sel->SetActive(cannon.ID == selectedId);
        m_TxtM_Name->SetText(Localize(cannon.Name));
        CannonDisplay::Face{m_Img_Quitity, m_Img_Icon, m_Img_Info, m_Img_InfoJue}.Show(cannon);
    }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        m_Btn_Sel->onClick.Add(
            this, [this] { GetNode().GetInParents<UISideCannon_SynthesizedForm>()->GetSideCannonIDRefresh(m_sideId); });
    }

    int m_sideId = 0;
};

// Asks before the merge. It is opened with a UISideCannon_HeChengTipData.
class UISideCannon_TipForm final : public UISideCannon_TipFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_No->onClick.Add(this, &UISideCannon_TipForm::Close);
        // The request is sent from the stored data and its answer isn't awaited: the question
        // closes at once.
        m_Btn_Yes->onClick.Add(this, [this] {
            GetModule<SideCannonModule>().SideCannonMergeRequest(m_TipData.heChengId, m_TipData.heChengCounr);
            Close();
        });
    }

    void OnOpen(const UserData& userData) override
    {
        constexpr const char* kGreen = "<color=#00ff00>{0}</color>";
        UILocalForm::OnOpen(userData);
        // Stored first, since the text below and the later tap on Yes both read it.
        m_TipData = userData.Get<UISideCannon_HeChengTipData>();
        // The name goes in first and the count second, each already wrapped in green.
        m_TxtM_Info->SetText(Localize(LanguageKey::Side_Cannon_Text10040,
                                      Format(kGreen, Localize(CannonDisplay::Row(m_TipData.heChengId).Name)),
                                      Format(kGreen, m_TipData.heChengCounr)));
    }

    UISideCannon_HeChengTipData m_TipData;
};

VANTOR_CLASS(UISideCannon_SynthesizedForm);
VANTOR_CLASS(UISideCannon_SynthesizedCell);
VANTOR_CLASS(UISideCannon_TipForm);

void UISideCannon_SynthesizedForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_VGridV_SideCannonItems->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_SideCannonItems->NewCell("UISideCannon_SynthesizedCell");
        cell.Get<UISideCannon_SynthesizedCell>()->InitViewSideCannonByInfo(
            CannonDisplay::Row(list_SideCannonIds.at(index)), side_id);
        return cell;
    });
    m_Btn_Close->onClick.Add(this, &UISideCannon_SynthesizedForm::Close);
    m_Btn_Synthesi->onClick.Add(this, &UISideCannon_SynthesizedForm::OnBtnSynthesiEvent);
    // All four go through RefreshDATASynthesized, which lifts anything below 1 to 1, so no handler
    // checks its own count.
    m_Btn_Add->onClick.Add(this, [this] { RefreshDATASynthesized(SideHoldCount + 1); });
    m_Btn_AddMax->onClick.Add(this, [this] { RefreshDATASynthesized(SideMaxCount()); });
    m_Btn_Cut->onClick.Add(this, [this] { RefreshDATASynthesized(SideHoldCount - 1); });
    m_Btn_CutMin->onClick.Add(this, [this] { RefreshDATASynthesized(1); });
}

void UISideCannon_SynthesizedForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    side_id = userData.Get<int>();
    InitViewData();
}

void UISideCannon_SynthesizedForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_VGridV_SideCannonItems->RecycleAll();
}

void UISideCannon_SynthesizedForm::OnRegisterEvent()
{
    // The shards held may have changed by now, so the count starts over and the limits are worked
    // out again.
    GameEntry::Event().Subscribe<SideCannonUpgradeEventArgs>(this, [this] { RefreshDATASynthesized(1); });
}

void UISideCannon_SynthesizedForm::InitViewData()
{
    const cfg::Side_Cannon& cannon = CannonDisplay::Row(side_id);
    // A cannon without a recipe leaves the views as they were; going on would fail in Recipe.
    if (cannon.Merge.empty()) {
        return;
    }
    const cfg::Item& shard = GameEntry::Tables().TbItem().Get(Recipe().ItemId);
    m_TxtM_Name->SetText(Localize(shard.Name));
    UIHelper::SetItemIcon(m_Img_ItemIcon, shard.Id);
    SetSpriteExtensions::SetSpriteByName(m_Img_ItemQuatity, "Common", Format("k{0}", shard.Quality));
    GetNode().GetInChildren<UISideCannon_ViewCell>()->RefreshSuiPianData(cannon);

    const SideCannonPtr record = GetModule<SideCannonModule>().GetSideCannonIds(side_id);
    // Starts with the copies still missing at the present level: if LevelNum is 5 and 2 are held,
    // that is 3. With 6 held it is -1, which RefreshDATASynthesized turns into 1. The shards held
    // don't cap it.
    const auto missingCopies =
        static_cast<int>(CannonDisplay::LevelRow(side_id, record->level()).LevelNum - record->num());
    RefreshDATASynthesized(missingCopies);
    SetSideCannonData(shard.Id);
}

void UISideCannon_SynthesizedForm::SetSideCannonData(int shardId)
{
    list_SideCannonIds.clear();
    for (const auto& [id, owned] : GetModule<SideCannonModule>().dic_SideCannon) {
        // Only the first entry counts, the one that Recipe uses too. Cannons without a recipe are
        // skipped before merge[0] is read.
        if (const auto& merge = CannonDisplay::Row(id).Merge; !merge.empty() && merge[0].ItemId == shardId) {
            list_SideCannonIds.push_back(id);
        }
    }
    m_VGridV_SideCannonItems->SetCount(static_cast<int>(list_SideCannonIds.size()));
    m_VGridV_SideCannonItems->Refresh();
}

void UISideCannon_SynthesizedForm::GetSideCannonIDRefresh(int id)
{
    // The id is set first, as the price and the limit come from its recipe. The count returns to
    // 1, and refreshing the list moves the mark to the new cannon.
    side_id = id;
    RefreshDATASynthesized(1);
    m_VGridV_SideCannonItems->Refresh();
}

// Lifts the count to at least 1 but sets no upper limit; a count that is too high is shown as
// such. With 20 shards held and 10 per copy the limit is 2: a count of 3 needs 30, swaps
// m_Rect_Game for m_Rect_GameText and leaves just the two minus buttons on. At 2 m_Rect_Game is
// back and the plus buttons stay off.
void UISideCannon_SynthesizedForm::RefreshDATASynthesized(int count)
{
    if (CannonDisplay::Row(side_id).Merge.empty()) {
        return;
    }
    SideHoldCount = std::max(count, 1);
    m_TxtM_ItemNum->SetText(CannonDisplay::HeldOfNeeded(ShardsHeld(), Recipe().Num * SideHoldCount));
    m_TxtM_CountNum->SetText(ToText(SideHoldCount));
    m_Rect_Game->SetActive(SideHoldCount <= SideMaxCount());
    m_Rect_GameText->SetActive(SideHoldCount > SideMaxCount());

    const auto enable = [](std::initializer_list<Ref<UIButtonSuper>> buttons, bool isEnabled) {
        for (const Ref<UIButtonSuper>& button : buttons) {
            button->SetInteractable(isEnabled);
            UIGray::SetGray(button->Get<Image>(), !isEnabled);
        }
    };
    enable({m_Btn_Add, m_Btn_AddMax}, SideHoldCount < SideMaxCount());
    enable({m_Btn_Cut, m_Btn_CutMin}, SideHoldCount > 1);
}

void UISideCannon_SynthesizedForm::OnBtnSynthesiEvent() const
{
    // Worked out again at the tap, since the shards held may have changed after the last refresh.
    if (SideHoldCount <= SideMaxCount()) {
        UIExtension::OpenUIForm(UIFormId::UISideCannon_TipForm, UISideCannon_HeChengTipData{side_id, SideHoldCount});
    } else {
        UIHelper::Toast(Localize(LanguageKey::Side_Cannon_Text10026));
    }
}

} // namespace Vantor

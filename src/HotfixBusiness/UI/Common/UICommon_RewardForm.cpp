#include "Bindings/UICommon_RewardForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Input/Input.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Common/ModelComp.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"

namespace Vantor {

// Reveals granted items one by one, and can be closed when all are shown. It takes a std::vector<GoodsData>.
class UICommon_RewardForm final : public UICommon_RewardFormBindings<UILocalForm> {
    static constexpr int kColumnCount = 5;
    static constexpr int kMostRowsInView = 3;
    static constexpr Milliseconds kFirstPause = 400ms;
    static constexpr Milliseconds kPause = 50ms;
    static constexpr Milliseconds kHurriedPause = 1ms;

    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_VGridV_Reward->Init(0, [this](int index) { return FillCell(index); });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        m_RewardList = userData.Get<std::vector<GoodsData>>();
        m_RevealedCount = 0;
        ModelComp::Of(*this)->SetClickClose(false);

        const int count = static_cast<int>(m_RewardList.size());
        const int rows = (count + kColumnCount - 1) / kColumnCount;
        UIHelper::CalcGridListWidth(*m_VGridV_Reward, std::min(count, kColumnCount));
        UIHelper::CalcGridListHeight(*m_VGridV_Reward, std::clamp(rows, 1, kMostRowsInView));
        m_VGridV_Reward->SetCount(count);
        Reveal();
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_VGridV_Reward->SetCount(0);
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override
    {
        UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
        if (m_RevealedCount > 0 && GetInput().IsAnythingHeld()) {
            m_PlayTime = kHurriedPause;
        }
    }

    Ref<RecyclingCell> FillCell(int index)
    {
        RecyclingCell& cell = m_VGridV_Reward->NewCell("GoodsItem");
        cell.Get<GoodsItem>()->SetItemData(m_RewardList.at(index));
        cell.SetActive(index < m_RevealedCount);
        return cell;
    }

    Task<> Reveal()
    {
        co_await Delay(kFirstPause, WhileOpen());
        m_PlayTime = kPause;
        while (m_RevealedCount < std::ssize(m_RewardList)) {
            const int index = m_RevealedCount++;
            // An item out of view has no cell, and gets a shown one as it scrolls in.
            if (const Ref<RecyclingCell> cell = m_VGridV_Reward->ShownCell(index)) {
                cell->SetActive(true);
            }
            m_VGridV_Reward->MoveToIndex(index - kColumnCount);
            co_await Delay(m_PlayTime, WhileOpen());
        }
        const Ref<ModelComp> background = ModelComp::Of(*this);
        background->SetClickClose(true);
        background->ShowCloseText(true);
    }

    std::vector<GoodsData> m_RewardList;
    int m_RevealedCount = 0;
    Milliseconds m_PlayTime = kPause;
};

VANTOR_CLASS(UICommon_RewardForm);

} // namespace Vantor

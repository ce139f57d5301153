#pragma once

#include "Engine/Input/Input.h"
#include "HotfixBusiness/UI/Base/RevealedGrid.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Common/ModelComp.h"
#include "HotfixCommon/Utility/TransformExtension.h"

#include <vector>

namespace Vantor {

// A form that is opened with a vector of Records and reveals a Cell for each, faster while the player holds the screen.
// Its background closes it only once all are shown. The bindings have the grid m_VGridV_Reward; the band Band behind
// it grows with its rows, up to three in view, and the ribbon Title and the light Light behind that stand on its top.
template <typename Bindings, typename Cell, typename Record, int ColumnCount>
class RevealForm : public Bindings {
protected:
    void OnInit(const UserData& userData) override
    {
        Bindings::OnInit(userData);
        m_Results.Init(*this->m_VGridV_Reward, ColumnCount, [this](RecyclingCell& cell, int index) {
            cell.Get<Cell>()->SetItemData(m_RewardList.at(index));
            OnFilled(cell, m_RewardList.at(index));
        });
        using TransformExtension::FindChildComponent;
        m_Band = FindChildComponent<RectNode>(this->GetNode(), "Band");
        m_Title = FindChildComponent<RectNode>(this->GetNode(), "Title");
        m_Light = FindChildComponent<RectNode>(this->GetNode(), "Light");
    }

    // What a cell shows besides what the cell itself fills in.
    virtual void OnFilled(RecyclingCell& /*cell*/, const Record& /*record*/) {}

    void OnOpen(const UserData& userData) override
    {
        Bindings::OnOpen(userData);
        m_RewardList = userData.Get<std::vector<Record>>();
        FitBand();
        m_Results.Reset(static_cast<int>(m_RewardList.size()));
        ShowRewardList();
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override
    {
        Bindings::OnUpdate(elapseSeconds, realElapseSeconds);
        if (GetInput().IsAnythingHeld()) {
            m_PlayTime = kHurriedPause;
        }
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        Bindings::OnClose(isShutdown, userData);
        this->m_VGridV_Reward->SetCount(0);
    }

private:
    static constexpr Milliseconds kFirstPause = 400ms;
    static constexpr Milliseconds kPause = 50ms;
    static constexpr Milliseconds kHurriedPause = 1ms;

    void FitBand()
    {
        constexpr int kMostRowsInView = 3;
        // Room for the ribbon over the first row, and a margin below the last.
        constexpr float kAboveCells = 60;
        constexpr float kBelowCells = 40;
        // The ribbon's middle stands this far above the band's top edge, and so does the light's.
        constexpr float kRibbonRise = 30;
        if (!m_Band) {
            return;
        }
        m_Results.FitBand(static_cast<int>(m_RewardList.size()), kMostRowsInView,
                          {*m_Band, kAboveCells, kBelowCells, {m_Title.Get(), m_Light.Get()}, kRibbonRise});
    }

    Task<> ShowRewardList()
    {
        const Ref<ModelComp> background = ModelComp::Of(*this);
        background->SetClickClose(false);
        co_await Delay(kFirstPause, this->WhileOpen());
        m_PlayTime = kPause;
        for (size_t i = 0; i < m_RewardList.size(); ++i) {
            m_Results.RevealNext();
            co_await Delay(m_PlayTime, this->WhileOpen());
        }
        background->SetClickClose(true);
        background->ShowCloseText(true);
    }

    std::vector<Record> m_RewardList;
    RevealedGrid m_Results;
    Ref<RectNode> m_Band;
    Ref<RectNode> m_Title;
    Ref<RectNode> m_Light;
    Milliseconds m_PlayTime = kPause;
};

} // namespace Vantor

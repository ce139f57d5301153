#pragma once

#include "Framework/Pool/ReferencePool.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

// How far past an edge a tip's box may reach and still stay beside its control: a box that meets the edge comes a few
// millionths off through the camera.
constexpr float kTipEdgeTolerance = 0.01f;

// A form that shows a pooled record, which it releases as it closes.
template <typename Record>
class TipForm : public UILocalForm {
protected:
    virtual void Show(const Record& tip) = 0;

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        m_Tip = userData.As<Record>();
        Show(userData.Get<Record>());
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        ReferencePool::Release(std::exchange(m_Tip, nullptr));
    }

    std::shared_ptr<Record> m_Tip;
};

} // namespace Vantor

/*
 * Switches between the ship page and the supply boxes, and shifts the main camera while it is
 * open. A selected tab reaches SelectBtn, which places the content, shows the page through m_Page
 * and slides it once loaded.
 */
#include "HotfixBusiness/UI/SideCannon/UISideCannon_UnfoldForm.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_MainForm.h"
#include "HotfixBusiness/UI/SuppliesBox/UISuppliesBox_MainForm.h"

namespace Vantor {
namespace {

constexpr float kCameraMoveTime = 0.1f;

} // namespace

VANTOR_CLASS(UISideCannon_UnfoldForm);

void UISideCannon_UnfoldForm::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Tabs.Init(this, {m_Btn_Daily, m_Btn_Pata}, [this](int index) { SelectBtn(index); });
}

void UISideCannon_UnfoldForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    m_Tabs.Reset(userData.Get<int>());
    GetModule<MainModule>().ChangeFollowOffset(false, kCameraMoveTime);
}

void UISideCannon_UnfoldForm::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_Page.Close();
    // Opening moved the camera's offset, so closing moves it back, except on shutdown.
    if (!isShutdown) {
        GetModule<MainModule>().ChangeFollowOffset(true, kCameraMoveTime);
    }
}

Task<> UISideCannon_UnfoldForm::SelectBtn(int index)
{
    constexpr float kShipPageY = 334;
    constexpr float kBoxesPageY = 567;
    constexpr float kSlide = 100;

    m_Rect_Select->SetAnchoredPosition(m_Tabs.SelectedPosition() + Vec2(0, 6));
    // The two pages sit at different heights, so the container is placed before the page loads
    // into it.
    m_Trans_Content->SetAnchoredPosition({0, index == kShipTab ? kShipPageY : kBoxesPageY});
    const Task<Ref<UISubView>> loading = index == kShipTab ? m_Page.Show<UISideCannon_MainForm>(m_Trans_Content)
                                                           : m_Page.Show<UISuppliesBox_MainForm>(m_Trans_Content);
    // The load may yield no page, and then there is nothing to slide.
    if (const Ref<UISubView> page = co_await loading) {
        Tweens::AnchorMove(page->GetRect(), Coordinate::Y, kSlide, 0.2s);
    }
}

} // namespace Vantor

#include "Bindings/UICommon_InfoForm.h"
#include "Bindings/UICommon_PromptForm.h"
#include "Bindings/UIPropGetForm.h"
#include "Bindings/UIShowForm.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/Common/ModelComp.h"
#include "HotfixCommon/Utility/TransformExtension.h"

#include <algorithm>

// The general-purpose dialogs. Other code knows them only by their ids and their arguments.
namespace Vantor {

// Asks for a confirmation, with one button or two. It takes a PromptArgs.
class UICommon_PromptForm final : public UICommon_PromptFormBindings<UILocalForm> {
public:
    // Counts as a cancel; a close by the form's id runs neither action.
    void Close() override { Answer(m_Args.OnCancelAction); }

private:
    static constexpr float kSureBesideCancel = 136;

    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Sure->onClick.Add(this, [this] { Answer(m_Args.OnSureAction); });
        m_Btn_Cancel->onClick.Add(this, &UICommon_PromptForm::Close);
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        m_Args = userData.Get<PromptArgs>();

        const bool canCancel = m_Args.Mode != PromptArgs::kSureOnly;
        m_Btn_Cancel->SetActive(canCancel);
        RectNode& sure = m_Btn_Sure->GetRect();
        sure.SetAnchoredPosition({canCancel ? kSureBesideCancel : 0, sure.AnchoredPosition().y});
        ModelComp::Of(*this)->SetClickClose(m_Args.AnyClose);

        m_TxtM_Title->SetText(TextOr(m_Args.Title, LanguageKey::Common_text03));
        m_TxtM_Prompt->SetText(m_Args.Message);
        m_TxtM_Sure->SetText(TextOr(m_Args.SureBtnTxt, LanguageKey::Common_text04));
        m_TxtM_Cancel->SetText(TextOr(m_Args.CancelBtnTxt, LanguageKey::Common_text05));
    }

    static std::string TextOr(const std::string& text, std::string_view key)
    {
        return text.empty() ? Localize(key) : text;
    }

    void Answer(std::function<void()> action)
    {
        if (action) {
            // An action that fails must not leave the player behind a prompt for good.
            Guarded(action);
        }
        UILocalForm::Close();
    }

    PromptArgs m_Args;
};

// Shows a longer text. It takes a CommonInfoParams. A short text gets a window of its own height; a long one fills the
// template's window and scrolls.
class UICommon_InfoForm final : public UICommon_InfoFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Close->onClick.Add(this, &UICommon_InfoForm::Close);
        m_Window = TransformExtension::FindChildComponent<RectNode>(GetNode(), "Main");
        if (m_Window) {
            m_TallestWindow = m_Window->Height();
        }
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        const auto& params = userData.Get<CommonInfoParams>();
        m_TxtM_Title->GetNode().Parent()->SetActive(!params.Title.empty());
        m_TxtM_Title->SetText(params.Title);
        m_TxtM_Desc->SetText(params.Description);
        if (m_Window) {
            m_Window->SetHeight(m_TallestWindow);
            const float spare = m_SRect_Content->Viewport().Height() - m_SRect_Content->Content().Height();
            m_Window->SetHeight(m_TallestWindow - std::clamp(spare, 0.0f, m_TallestWindow - kLowestWindow));
        }
        // A text that the window was fitted to does not scroll by the rounding of that fit.
        m_SRect_Content->SetVertical(m_SRect_Content->Content().Height() > m_SRect_Content->Viewport().Height() + 1);
        m_SRect_Content->SetOffset(Vec2(0));
    }

    // Room for the ribbon, the close button and one line.
    static constexpr float kLowestWindow = 240;
    Ref<RectNode> m_Window;
    float m_TallestWindow = 0;
};

// Shows the picture and the texts of its template.
class UIShowForm final : public UIShowFormBindings<UILocalForm> {
public:
    void OnCloseClick() { Close(); }

private:
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_Btn_Close->onClick.Add(this, &UIShowForm::OnCloseClick);
    }
};

// The panel for where an item can be got. No table lists such places, so its list is empty.
class UIPropGetForm final : public UIPropGetFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_HListV_Items->Init(0, [](int index) { return nullptr; });
        m_Btn_CloseEmpty->onClick.Add(this, &UIPropGetForm::Close);
        m_Btn_Close->onClick.Add(this, &UIPropGetForm::Close);
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_HListV_Items->RecycleAll();
    }
};

// A sub-view without widgets or steps of its own.
class UIShipItem final : public UISubView {};

VANTOR_CLASS(UICommon_PromptForm);
VANTOR_CLASS(UICommon_InfoForm);
VANTOR_CLASS(UIShowForm);
VANTOR_CLASS(UIPropGetForm);
VANTOR_CLASS(UIShipItem);

} // namespace Vantor

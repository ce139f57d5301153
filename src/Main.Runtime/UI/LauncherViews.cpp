#include "Main.Runtime/UI/LauncherViews.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/ServiceSdks.h"
#include "Engine/Text/Format.h"
#include "Main.Runtime/Settings/LocalLanguageSettings.h"

namespace Vantor {
namespace {

// Above the deepest group of the game.
constexpr int kGroupDepth = 10000;
enum ViewOrder { kLoadingView, kDialogView, kStoreView };

const std::string kStorePage = "market://details?id=";

} // namespace

VANTOR_CLASS(UILoadingForm);
VANTOR_CLASS(UIDialogForm);
VANTOR_CLASS(UIJumpStoreForm);

void UILoadingForm::OnCreate()
{
    OnInit({});
    GetBindComponents(GetNode());
    OnDepthChanged(kGroupDepth, kLoadingView);
}

void UILoadingForm::ResetLoading()
{
    m_Img_ProgressValue->SetFillAmount(0);
    m_TxtM_Tips->SetText("");
    m_ShowTxt.clear();
    m_CurIndex = 0;
    m_CurProgress = 0;
    m_ShowProgress = 0;
}

void UILoadingForm::RefreshProgress(float cur, float total, const std::string& tips)
{
    m_ShowTxt = tips;
    m_ElapsedTime = 0;
    m_CurProgress = ToInt(cur / total * 100);
    m_TxtM_Tips->SetText(tips);
}

void UILoadingForm::OnFrame()
{
    constexpr float kGlideTime = 0.5f;
    constexpr float kDotTime = 0.5f;
    constexpr int kMostDots = 3;

    if (const auto target = static_cast<float>(m_CurProgress); m_ShowProgress < target) {
        m_ElapsedTime += Time::Delta();
        m_ShowProgress = Lerp(m_ShowProgress, target, m_ElapsedTime / kGlideTime);
        m_Img_ProgressValue->SetFillAmount(std::trunc(m_ShowProgress) / 100);
    }
    std::string tip;
    if (!m_ShowTxt.empty()) {
        if ((m_CurIndexTime += Time::Delta()) > kDotTime) {
            m_CurIndex = (m_CurIndex + 1) % (kMostDots + 1);
            m_CurIndexTime = 0;
        }
        // The space keeps a tip that ends in a number apart from the percentage.
        tip = m_ShowTxt + std::string(m_CurIndex, '.') + " ";
    }
    m_TxtM_Tips->SetText(tip + Format("{0}%", ToInt(m_ShowProgress)));
}

void UIDialogForm::OnCreate()
{
    OnInit({});
    GetBindComponents(GetNode());
    OnDepthChanged(kGroupDepth, kDialogView);
    m_Btn_bg->onClick.Add(this, [this] { Run(m_DialogParams.OnClickBackground); });
    m_Btn_Sure->onClick.Add(this, [this] { Answer(m_DialogParams.OnClickConfirm); });
    m_Btn_Cancel->onClick.Add(this, [this] { Answer(m_DialogParams.OnClickCancel); });
}

void UIDialogForm::OpenView(std::optional<DialogParams> dialogParams)
{
    if (!dialogParams) {
        CloseView();
        return;
    }
    m_DialogParams = std::move(*dialogParams);
    m_TxtM_Title->SetText(m_DialogParams.Title);
    m_TxtM_Content->SetText(m_DialogParams.Message);
    m_TxtM_Sure->SetText(m_DialogParams.ConfirmText);
    m_TxtM_Cancel->SetText(m_DialogParams.CancelText);
    m_Btn_Sure->SetActive(m_DialogParams.Mode >= DialogParams::kConfirm);
    m_Btn_Cancel->SetActive(m_DialogParams.Mode >= DialogParams::kConfirmAndCancel);
}

// Works on copies, as the action may open the dialog anew.
void UIDialogForm::Run(DialogParams::Action action) const
{
    if (action) {
        action(std::string(m_DialogParams.UserData));
    }
}

void UIDialogForm::Answer(const DialogParams::Action& action)
{
    Run(action);
    CloseView();
}

void UIJumpStoreForm::OnCreate()
{
    OnInit({});
    GetBindComponents(GetNode());
    OnDepthChanged(kGroupDepth, kStoreView);
    m_TxtM_Content->SetText(LocalLanguageSettings::GetLocalLanguage(BuiltInText::kStoreMessage));
    m_TxtM_Sure->SetText(LocalLanguageSettings::GetLocalLanguage(BuiltInText::kStoreButton));
    m_TxtM_Title->SetText(LocalLanguageSettings::GetLocalLanguage(BuiltInText::kStoreTitle));
    m_Btn_Sure->onClick.Add(this, [] { Device().OpenUrl(kStorePage + Device().appIdentifier); });
}

void UIJumpStoreForm::JumpMarketShop(const std::string& appPackage, const std::string& marketPackage)
{
    App().Service<AndroidBridge>().StartViewIntent(kStorePage + appPackage + "#Intent;package=" + marketPackage +
                                                   ";end");
}

} // namespace Vantor

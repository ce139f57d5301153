#include "Main.Runtime/UI/UIInitRootForm.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Graphic.h"
#include "Main.Runtime/UI/LauncherViews.h"

#include <utility>

namespace Vantor {

VANTOR_CLASS(UIInitRootForm);

void UIInitRootForm::OnCreate()
{
    OnInit({});
    GetBindComponents(GetNode());
    s_Instance = this;
    m_LoadingForm = m_Trans_LoadingForm->Get<UILoadingForm>();
    m_DialogForm = m_Trans_UIDialogForm->Get<UIDialogForm>();
    m_Trans_UIDialogForm->SetActive(false);
    m_Trans_UIJumpStoreForm->SetActive(false);
    OnOpenLoadingForm(true);
    m_FrameRateAfterStart = App().TargetFrameRate();
    App().SetTargetFrameRate(0);
}

void UIInitRootForm::EndStartHaste()
{
    if (m_FrameRateAfterStart) {
        App().SetTargetFrameRate(*std::exchange(m_FrameRateAfterStart, std::nullopt));
    }
}

void UIInitRootForm::Fail(std::string_view cause, int textId)
{
    Log::Write(Log::Level::Error, cause);
    if (s_Instance) {
        s_Instance->OpenQuittingMessage(textId);
    }
}

void UIInitRootForm::OnOpenLoadingForm(bool isOpen)
{
    if (isOpen) {
        StopAllRoutines();
        m_LoadingForm->ResetLoading();
        m_Trans_LoadingForm->SetActive(true);
    } else {
        EndStartHaste();
        if (IsActive()) {
            CloseLoadingWhenDone();
        }
    }
    OnCloseLaunchView();
}

Routine UIInitRootForm::CloseLoadingWhenDone()
{
    while (!m_IsLoaded) {
        co_await NextFrame();
    }
    // Long enough for the bar to be seen filling.
    co_await Delay(600ms);
    m_Trans_LoadingForm->SetActive(false);
    // Its art, which the login shows too, is not shown again before the next loading. The scene that it uncovers
    // keeps what it has stored, also what lies outside the view for now.
    std::vector<std::weak_ptr<const Texture>> art;
    for (const Ref<Graphic>& graphic : GetNode().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        if (const Texture* texture = graphic->MainTexture()) {
            art.push_back(texture->weak_from_this());
        }
    }
    Device::Release(art);
}

void UIInitRootForm::OnRefreshLoadingProgress(float cur, float total, const std::string& tips)
{
    m_IsLoaded |= cur >= total;
    m_LoadingForm->RefreshProgress(cur, total, tips);
}

void UIInitRootForm::OnOpenUIDialogForm(std::optional<DialogParams> dialogParams)
{
    // A dialog waits for the player.
    EndStartHaste();
    m_Trans_UIDialogForm->SetActive(true);
    m_DialogForm->OpenView(std::move(dialogParams));
}

void UIInitRootForm::OpenMessage(int textId, DialogParams::Action onConfirm)
{
    OnOpenUIDialogForm(DialogParams{.Mode = DialogParams::kConfirm,
                                    .Title = LocalLanguageSettings::GetLocalLanguage(BuiltInText::kDialogTitle),
                                    .Message = LocalLanguageSettings::GetLocalLanguage(textId),
                                    .ConfirmText = LocalLanguageSettings::GetLocalLanguage(BuiltInText::kDialogConfirm),
                                    .OnClickConfirm = std::move(onConfirm)});
}

void UIInitRootForm::OpenQuittingMessage(int textId)
{
    OpenMessage(textId, [](const std::string&) { App().Quit(); });
}

void UIInitRootForm::CloseUIDialogForm()
{
    m_DialogForm->CloseView();
}

void UIInitRootForm::OpenJumpStore()
{
    m_Trans_UIJumpStoreForm->SetActive(true);
}

void UIInitRootForm::OnCloseLaunchView()
{
    m_Trans_LaunchView->SetActive(false);
}

} // namespace Vantor

#include "Main.Runtime/UI/UIBaseForm.h"

#include "Engine/UI/Label.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/UI/LauncherUI.h"

namespace Vantor {
namespace {

constexpr float kFadeTime = 0.3f;

struct MainFont final : Singleton<MainFont> {
    MaterialPtr material;
};

// Ties a task to the coroutine that awaits it.
struct CancelOnExit {
    ~CancelOnExit() { task.Cancel(); }

    Task<> task;
};

} // namespace

void UIBaseForm::SetMainFont(MaterialPtr font)
{
    if (font) {
        MainFont::Instance().material = std::move(font);
    }
}

void UIBaseForm::OnInit(const UserData& userData)
{
    m_CachedCanvas = FormCanvas::SetUp(GetNode());
    OriginalDepth = m_CachedCanvas->SortingOrder();
    m_CanvasGroup = GetNode().GetOrAdd<CanvasGroup>();

    for (const Ref<PlainLabel>& label : GetNode().GetAllInChildren<PlainLabel>(Search::IncludeInactive)) {
        label->SetMaterial(MainFont::Instance().material);
        if (!label->Text().empty()) {
            label->SetText(GameEntryMain::Localization()->GetString(label->Text()));
        }
    }
}

void UIBaseForm::OnOpen(const UserData& userData)
{
    OnRegisterEvent();
    Open();
}

void UIBaseForm::OnClose(bool isShutdown, const UserData& userData)
{
    m_IsShutdown = isShutdown;
    if (isShutdown) {
        StopFades();
    }
    OnUnRegisterEvent();
}

void UIBaseForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    FormCanvas::SetDepth(*m_CachedCanvas, OriginalDepth, uiGroupDepth, depthInUIGroup);
}

void UIBaseForm::Open()
{
    if (!m_IsShutdown) {
        Open(false, kFadeTime, nullptr);
    }
}

void UIBaseForm::Open(bool ignoreFade, float fadeTime, std::function<void()> fadeComplete)
{
    StopFades();
    if (!ignoreFade && GetNode().IsActiveInHierarchy()) {
        m_CanvasGroup->SetAlpha(0);
        m_OpenFade = Fade(1, fadeTime, std::move(fadeComplete), false);
    }
}

void UIBaseForm::Close()
{
    Close(false, kFadeTime, nullptr);
}

void UIBaseForm::Close(bool ignoreFade, float fadeTime, std::function<void()> fadeComplete)
{
    StopFades();
    if (ignoreFade) {
        GameEntryMain::UI()->CloseUIForm(this);
    } else if (IsActive()) {
        m_CloseFade = Fade(0, fadeTime, std::move(fadeComplete), true);
    }
}

void UIBaseForm::StopFades()
{
    m_OpenFade.Cancel();
    m_CloseFade.Cancel();
}

Routine UIBaseForm::Fade(float alpha, float duration, std::function<void()> fadeComplete, bool thenClose)
{
    const CancelOnExit stopsWithThis{LauncherUI::FadeToAlpha(m_CanvasGroup, alpha, duration)};
    co_await stopsWithThis.task;
    if (fadeComplete) {
        fadeComplete();
    }
    if (thenClose) {
        GameEntryMain::UI()->CloseUIForm(this);
    }
}

void UIBaseForm::SendEvent(uint32_t eventName, UserData sender)
{
    GameEntryMain::Messenger()->SendEvent(eventName, {std::move(sender)});
}

void UIBaseForm::RegisterEvent(uint32_t eventName, const RegistFunction& function)
{
    GameEntryMain::Messenger()->RegisterEvent(eventName, function);
}

void UIBaseForm::UnRegisterEvent(uint32_t eventName, const RegistFunction& function)
{
    GameEntryMain::Messenger()->UnRegisterEvent(eventName, function);
}

} // namespace Vantor

/*
 * Keeps a prompt in front of the player by showing it again in any frame where no prompt form is
 * open or loading, until the sure button cancels the wait.
 */
#include "HotfixBusiness/Net/ConnectionPrompts.h"

#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor::ConnectionPrompts {

Task<> Insist(std::string message, std::string caption, std::function<void()> onSure)
{
    CancellationSource confirmed;
    PromptArgs prompt{.Message = std::move(message), .AnyClose = false, .SureBtnTxt = std::move(caption)};
    prompt.OnSureAction = [confirmed, onSure]() mutable {
        confirmed.Cancel();
        onSure();
    };
    // The indicator would take the touches that are meant for the prompt.
    UIHelper::HideELoading();
    for (;;) {
        if (!UIExtension::HasOrLoadingUIForm(UIFormId::UICommon_PromptForm)) {
            UIHelper::ShowPrompt(prompt);
        }
        // The loop has no exit of its own: once the button has cancelled the token, this wait ends
        // the task.
        co_await NextFrame(confirmed.Token());
    }
}

Task<> OfferRetry(std::function<void()> retry)
{
    return Insist(Localize(LanguageKey::Show_Text_10115), Localize(LanguageKey::Show_Text_10116), std::move(retry));
}

} // namespace Vantor::ConnectionPrompts

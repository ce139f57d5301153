#pragma once

#include <functional>
#include <string>

namespace Vantor {

// The content of one dialog.
struct DialogParams {
    // Takes the user data.
    using Action = std::function<void(const std::string&)>;

    static constexpr int kConfirm = 1;
    static constexpr int kConfirmAndCancel = 2;

    int Mode = 0; // the number of buttons
    bool ShowCloseBtn = false;
    bool SureNoCanCloseView = false;
    bool BgCanCloseView = false;
    std::string Title;
    std::string Message;
    std::string ConfirmText;
    Action OnClickConfirm;
    std::string CancelText;
    Action OnClickCancel;
    std::string OtherText;
    Action OnClickOther;
    Action OnClickBackground;
    Action OnClickClose;
    std::string UserData;
};

} // namespace Vantor

#pragma once

#include "Bindings/UIRoleDialogueForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Dialogue/DialogueFormData.h"

namespace Vantor {

struct ShowEntitySuccessEventArgs;

// Plays one story dialogue: each line shows its speaker on their side and types its text out; a tap hurries the line
// and, once it stands, goes on. After the last line it ends its guide step, if a guide opened it.
class UIRoleDialogueForm final : public UIRoleDialogueFormBindings<UILocalForm> {
public:
    static constexpr int m_SpeedDefault = 30; // milliseconds a character

    bool IsTyping() const { return m_IsChat; }
    int CurrentLine() const { return m_CurIndex; }

private:
    void OnCreate() override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnRegisterEvent() override;

    void NextLine();
    void StopTyping() { m_IsChat = false; }
    void ShowContinueMark(bool show);
    void OnContinueClick();
    void Finish();
    void HideModel();
    void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& e);

    int m_CurSpeedTime = m_SpeedDefault;
    std::shared_ptr<DialogueFormData> m_DialogueFormData;
    cfg::RowPtr<cfg::Dialogue> m_DialogueCfg{};
    const cfg::DialogData* m_DialogDataCfg = nullptr;
    int m_CurIndex = -1;
    int m_MaxIndex = -1;
    std::string m_Content;
    int m_StringIndex = -1;
    int m_MaxStringIndex = -1;
    bool m_IsChat = false;
    int m_ChatTime = 0;
    bool m_CanSpeedUp = false;
    bool m_CanNext = false;
    Ref<RectNode> m_SpeakerBox;
    int m_ModelEntityId = 0;
    Ref<CanvasGroup> m_NextMarkGroup;
};

} // namespace Vantor

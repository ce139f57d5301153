/*
 * Steps through the lines of one dialogue row, typing each out over the frames while its speaker's
 * model loads. NextLine sets up a line, OnUpdate types it until it stands, and OnContinueClick
 * either hurries the typing or calls NextLine again; past the last line, or without a row, Finish
 * closes the form. m_IsChat tells OnUpdate whether there is typing to do, while m_CanSpeedUp and
 * m_CanNext decide what a tap means. The model arrives later by an event, and m_SpeakerBox says
 * where it then goes.
 */
#include "HotfixBusiness/UI/Dialogue/UIRoleDialogueForm.h"

#include "Engine/Text/Utf8.h"
#include "Framework/Entity/EntityEvents.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {
namespace {

constexpr Seconds kMarkPulse = 1s;
constexpr int kMillisecondsPerSecond = 1000;
// Milliseconds a character after a tap, in place of m_SpeedDefault's 30: a frame of 16 ms then
// types 16 characters.
constexpr int kHurriedSpeed = 1;

} // namespace

VANTOR_CLASS(UIRoleDialogueForm);

void UIRoleDialogueForm::OnCreate()
{
    UILocalForm::OnCreate();
    m_NextMarkGroup = m_Img_Next->GetNode().Get<CanvasGroup>();
    m_Btn_Next->onClick.Add(this, &UIRoleDialogueForm::OnContinueClick);
}

void UIRoleDialogueForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe(this, &UIRoleDialogueForm::OnShowEntitySuccess);
}

void UIRoleDialogueForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    // Reset before the row is looked up, since a reopened form still holds the state of its last
    // dialogue and the way out below skips NextLine.
    m_ModelEntityId = 0;
    m_CanNext = false;
    m_IsChat = false;
    m_DialogueFormData = userData.As<DialogueFormData>();
    const int dialogueId = m_DialogueFormData ? m_DialogueFormData->DialogueId : 0;
    m_DialogueCfg = GameEntry::Tables().TbDialogue().GetOrDefault(dialogueId);
    m_TxtM_Content->SetText({});
    m_Rect_NameBg->SetActive(false);
    ShowContinueMark(false);
    // An unknown id, or no data at all, ends the dialogue at once; Finish still ends the guide's
    // step, so a guide does not wait for lines that cannot play.
    if (!m_DialogueCfg) {
        Finish();
        return;
    }
    m_CurIndex = -1;
    // Three lines give 2. An empty list gives -1, so the first NextLine steps to 0, finds itself
    // past the end and finishes.
    m_MaxIndex = static_cast<int>(m_DialogueCfg->DialogueList.size()) - 1;
    NextLine();
}

void UIRoleDialogueForm::NextLine()
{
    // Goes round again for a line whose role is not in the table: such a line is skipped without a
    // tap, and if no playable line is left the form finishes.
    for (;;) {
        StopTyping();
        if (++m_CurIndex > m_MaxIndex) {
            Finish();
            return;
        }
        m_DialogDataCfg = &m_DialogueCfg->DialogueList.at(m_CurIndex);
        m_Content = Localize(m_DialogDataCfg->Desc);
        // Counted in characters and not in bytes, as the typing cuts the text by characters. Five
        // characters give 4, an empty text gives -1.
        m_MaxStringIndex = static_cast<int>(Utf8::Length(m_Content)) - 1;
        if (const auto role = GameEntry::Tables().TbRole().GetOrDefault(m_DialogDataCfg->RoleId)) {
            // Each line begins its own typing: a tap that came before it must not skip it.
            m_CanNext = false;
            m_StringIndex = -1;
            m_CanSpeedUp = true;
            ShowContinueMark(false);
            m_ChatTime = 0;
            m_IsChat = true;
            m_CurSpeedTime = m_SpeedDefault;
            m_TxtM_Content->SetText({});

            const bool self = m_DialogDataCfg->Self;
            m_SpeakerBox = self ? m_Rect_Model0 : m_Rect_Model1;
            m_TxtM_Name->SetText(Localize(role->Name));
            m_Rect_NameBg->SetActive(true);
            m_Rect_NameBg->SetAnchoredPosition((self ? m_Rect_NameAnchor0 : m_Rect_NameAnchor1)->AnchoredPosition());

            // The last speaker's model goes before the new id is stored, since m_ModelEntityId
            // holds one id and the old entity could not be hidden afterwards.
            HideModel();
            m_ModelEntityId = EntityComponentExtension::GenEntityId();
            GameEntry::Entity().ShowEntity<UICommonEntity>(m_ModelEntityId, role->Icon, kUIEntityGroup, 0,
                                                           Ref<UIRoleDialogueForm>(this));
            return;
        }
    }
}

void UIRoleDialogueForm::OnShowEntitySuccess(const ShowEntitySuccessEventArgs& e)
{
    // The type of the user data tells a dialogue's model from the other entities whose events come
    // here too. The box is null once OnClose has run, so a model that arrives after that is not
    // attached.
    if (!e.Entity || !e.UserData.As<Ref<UIRoleDialogueForm>>() || !m_SpeakerBox) {
        return;
    }
    Node& model = e.Entity->GetNode();
    model.SetParent(m_SpeakerBox, false);
    if (const Ref<RectNode> rect = Ref<Node>(model).As<RectNode>()) {
        TransformExtension::ResetRectTransform(*rect);
    }
}

void UIRoleDialogueForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!m_IsChat) {
        return;
    }
    // A character a period, as many as the frame holds, and what is left of it counts toward the next: a line takes
    // as long at any frame rate.
    m_ChatTime += static_cast<int>(elapseSeconds * kMillisecondsPerSecond);
    const int shown = m_StringIndex;
    bool isTyped = false;
    // With 30 ms a character, a first frame of 100 ms takes three steps, from -1 to 2, and leaves
    // 10 ms over. A line is typed one step past its last character, so five characters take six
    // periods, and an empty line takes one.
    while (!isTyped && m_ChatTime >= m_CurSpeedTime) {
        m_ChatTime -= m_CurSpeedTime;
        isTyped = ++m_StringIndex > m_MaxStringIndex;
    }
    // The last step goes past the end, so the index is capped; the text is set only in frames that
    // add a character.
    if (const int last = std::min(m_StringIndex, m_MaxStringIndex); last > shown) {
        m_TxtM_Content->SetText(std::string(Utf8::Prefix(m_Content, last + 1)));
    }
    if (!isTyped) {
        return;
    }
    StopTyping();
    m_CanNext = true;
    m_CanSpeedUp = false;
    ShowContinueMark(true);
}

void UIRoleDialogueForm::ShowContinueMark(bool show)
{
    // Ends the pulse still running, so that it neither fades a hidden mark nor runs beside the new
    // one.
    Tweens::Kill(m_NextMarkGroup);
    m_Img_Next->SetActive(show);
    if (show) {
        m_NextMarkGroup->SetAlpha(0);
        Tweens::Fade(m_NextMarkGroup, 1, kMarkPulse).Loop(LoopKind::ThereAndBack).Unscaled();
    }
}

void UIRoleDialogueForm::OnContinueClick()
{
    // A tap during typing only hurries it, as m_CanNext is still false then; the next line needs a
    // tap after the text stands.
    if (m_CanSpeedUp) {
        m_CanSpeedUp = false;
        m_CurSpeedTime = kHurriedSpeed;
    }
    if (m_CanNext) {
        NextLine();
    }
}

void UIRoleDialogueForm::Finish()
{
    // The step that follows may open this form again, which it cannot while this one is still open.
    const bool isGuide = m_DialogueFormData && m_DialogueFormData->IsGuide;
    // The guide flag was copied above because OnClose gives the data back to the pool.
    Close();
    if (isGuide) {
        GuideManager::Instance().EndStep(false);
    }
}

void UIRoleDialogueForm::HideModel()
{
    // Zero stands for no model. The id is cleared as it is read, so a second call does nothing.
    if (const int shown = std::exchange(m_ModelEntityId, 0); shown != 0) {
        GameEntry::Entity().HideEntity(shown);
    }
}

void UIRoleDialogueForm::OnClose(bool isShutdown, const UserData& userData)
{
    if (m_DialogueFormData) {
        ReferencePool::Release(std::exchange(m_DialogueFormData, nullptr));
    }
    Tweens::Kill(m_NextMarkGroup);
    StopTyping();
    if (!isShutdown) {
        HideModel();
    }
    m_SpeakerBox = nullptr;
    UILocalForm::OnClose(isShutdown, userData);
}

} // namespace Vantor

#pragma once

#include "Bindings/UIFlyForm.h"
#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

class Animator;
class ItemLines;
struct EventData;
struct ItemFlyRewardListEventArgs;
struct MainTaskFinishEventArgs;
struct PlayerCombatPowerSuccessEventArgs;
struct UIEasyLoadingChangeEventArgs;
struct UIToastEventArgs;

// The overlay that is open for the whole run: toasts, the loading indicator, the curtain between scenes, the
// banners of combat power and finished tasks, and the rewards that float and fly.
class UIFlyForm final : public UIFlyFormBindings<UILocalForm> {
public:
    // None while it is not open.
    static Ref<UIFlyForm> Find();

    // A start covers the screen and an end uncovers it; each cancels the step before it.
    Task<> PlayDownStartAni() { return CloseCurtain("down"); }
    Task<> PlayUpStartAni() { return CloseCurtain("up"); }
    Task<> PlayDownEndAni() { return OpenCurtain("down"); }
    Task<> PlayUpEndAni() { return OpenCurtain("up"); }

    // The area in which a hero's gains float.
    Ref<RectNode> GetHeroUpLevelPos() const { return Child<RectNode>("HeroUpLevel"); }

    // Flies a task's reward to its place: the numbers are the item and, if given, the count.
    void OnFlyItem(const EventData& eventData);

    void OnClickGm();

private:
    void OnCreate() override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnRegisterEvent() override;

    template <typename T = Node>
    Ref<T> Child(std::string_view path) const
    {
        return GetNode().Find(path)->Get<T>();
    }

    void OnItemFlyRewardListEventArgs(const ItemFlyRewardListEventArgs& e);
    // Where the lines of rewards that start from now on rise, by what the screen shows now.
    void LiftRewardLines();
    void OnUIToastEventArgs(const UIToastEventArgs& e);
    // What the toast stands over: a form or tip that speaks of it, the scene alone, or a page of the main screen.
    enum class ToastGround : uint8_t { Form, Scene, Page };
    ToastGround ToastGroundNow() const;
    void PlaceToast(ToastGround ground);
    void PlaceToastOverForms(RectNode& toast);
    // Where the plate rests once it has risen in, with the root unmoved, in the form's space.
    Rect ToastAtRest() const;
    // The serial id of the form in front, but this one.
    int FrontForm() const;
    void OnUIEasyLoadingChangeEventArgs(const UIEasyLoadingChangeEventArgs& e);
    void UpdateELoading(float seconds);

    Task<> CloseCurtain(std::string direction);
    Task<> OpenCurtain(std::string direction);
    void PlayCurtain(std::string_view direction, int step);
    void ShowCurtain(bool isShown);

    void DoPowerChangeEffect(const PlayerCombatPowerSuccessEventArgs& e);
    void SetPowerUI(int64_t newNum, int64_t oldNum);

    void OnMainTaskFinishEventArgs(const MainTaskFinishEventArgs& e);
    void SetMainTaskUI(int mainTaskId);
    Routine PlayMainTaskEffect();

    Ref<ItemLines> m_RewardLines; // the granted items' lines
    float m_ToastY = 0;           // where the toast rests once it has risen in

    Ref<Animator> m_ToastAni;
    ToastGround m_ToastGround = ToastGround::Form;
    int m_ToastForm = 0; // the form in front when the toast was placed

    Ref<Node> m_ELoading;
    Ref<Node> m_ELoadingIcon;
    std::string m_EasyLoadingTxt;
    float m_StepTime = 0;
    int m_CurNum = 0; // the dots after the text

    Ref<Animator> m_AnimatorLoadingScene;
    CancellationSource m_Cts;

    Ref<Node> m_CombatPower;
    Tween m_PowerSequence;

    Ref<Node> m_MainTaskFinish;
    Routine m_MainTaskEffect;
    int m_RewardID = -1; // the item whose icon the banner shows
};

} // namespace Vantor

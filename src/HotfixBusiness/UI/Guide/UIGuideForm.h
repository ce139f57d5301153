#pragma once

#include "Bindings/UIGuideForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Guide/GuideFormData.h"

namespace Vantor {

class Button;
class Label;
class GuideImage;
class PointerHandler;

// The guide's pointer: it finds the control of the step's locator, cuts a hole around it in a mask that takes every
// other touch, shows a finger and a word, and ends the step when the control, or the overlay, is tapped.
class UIGuideForm final : public UIGuideFormBindings<UILocalForm> {
public:
    // A forced guide does not wait for ever for a control that never comes.
    static constexpr float kForcedTimeOut = 10;

    // For a guide that is not forced: ends it. A tap on the mask beside the hole calls it, but for a step that holds:
    // that tap only reaches what lies beneath, and the finger stays until its own control is tapped.
    void OnClickAny();
    // Ends the guide at once, as a step whose control has gone.
    void Drop();
    // For a guide that holds the screen: a tap beside its control went nowhere, and the finger and its word nudge.
    void Nudge();

    Ref<RectNode> Target() const { return m_Target; }

private:
    void OnCreate() override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnFound(Ref<Node> node);
    void PlaceFinger();
    void TurnFinger();
    // Where a label's lines stand, in the mask's space, as far as they show.
    std::optional<Rect> WordsOf(const Label& label) const;
    void FollowTarget();
    // Keeps a word without a target clear of what it speaks of in the village, as the view moves.
    void FollowPicture();
    // Where the village's picture of what the word speaks of lies, part by part, in the mask's space.
    std::vector<Rect> PictureOnScreen() const;
    void SetWord();
    // With `onlyIfAmiss`, only once what it was hung among has moved, and where it then covers some of that, hangs out
    // of its finger's reach or lies over some of what it would rather keep clear of.
    void HangWordClear(bool onlyIfAmiss);
    // Sizes of the word's box narrower than its own, as its text needs them.
    std::vector<Vec2> NarrowerWords() const;
    // What the word keeps clear of, but for the finger. With its pictures, it also takes in the figures and pictures of
    // the target's form; with the controls beside the target, those that stand in its row; with its neighbours, the
    // controls and pictures of the other cells of the list that the target's cell is in.
    struct Keep {
        bool pictures = true;
        bool besideTarget = true;
        bool neighbours = true;
    };
    std::vector<Rect> KeptClear(Keep keep) const;
    // The finger as it is drawn now, in the mask's space.
    std::vector<Rect> FingerParts() const;
    // How far a box in the mask's space lies from the point that the finger touches.
    float FromFinger(const Rect& box) const;
    // The panels of the target's form that are larger than the word, in the mask's space, as far as they show.
    std::vector<Rect> PanelsOfTarget() const;
    // The figures and pictures drawn whole on a form, in the mask's space, as far as they show.
    std::vector<Rect> PicturesOf(const Node& form) const;
    // What shows of a node in the mask's space: nothing under a faded group, and only what its masks let through.
    std::optional<Rect> SeenOf(const RectNode& rect) const;
    // The other open forms drawn below it, from the nearest down.
    static std::vector<Ref<Node>> FormsBelow(const Node& form);
    bool Holds() const;
    // Whether another form has opened over the target's, below this one, or a page of the main screen over a target on
    // it: the furnace's card, the boxes or a page that the player turned to while the finger holds.
    bool Overlaid() const;
    // A finger that holds makes way for a form opened over its target's, and shows again with its word once it goes.
    void MakeWay();
    void OnContinueByTarget();
    void OnContinueByModel();
    void OnNextGuide(bool isEnd);
    void ClearTarget();
    Ref<Button> TargetButton() const;

    std::shared_ptr<GuideFormData> m_GuideFormData;
    Ref<RectNode> m_Target;
    // Without a target: where what the word speaks of in the village is drawn, in the mask's space.
    std::vector<Rect> m_Picture;
    // What the word kept clear of, but for the finger, when it was last hung at a target, and how much of it.
    std::vector<Rect> m_HungAmong;
    Keep m_HungKeep;
    int m_PosTimer = -1;
    Vec2 m_TurnedAt{0}; // where the finger stood when its hand's turn was last judged
    bool m_CanContinue = false;
    // Hidden for a form over the target's, and which of the finger, the word and the model button showed before.
    bool m_MadeWay = false;
    bool m_FingerShowed = false;
    bool m_WordShowed = false;
    bool m_ModelShowed = false;
    Ref<PointerHandler> m_PointerHandler;
    Ref<GuideImage> m_GuideImg;
    // Where the word box hangs from its point, as the form is made.
    Vec2 m_WordHang{0.5f};
    // Its size as the form is made, and how much wider and taller it is than its text.
    Vec2 m_WordSize{0};
    Vec2 m_TitleInset{0};
    // Ends the search for the target with the opening.
    CancellationSource m_Search;
};

} // namespace Vantor

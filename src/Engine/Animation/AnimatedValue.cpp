/*
 * Ties one channel of a clip track to one property of a node and writes the track's values there.
 * The constructor finds the node, and Bind chooses the property and stores functions that read and
 * write it; if either is missing, m_Target stays null and Show and Restore do nothing. Show
 * combines the track's value with the one at rest and not with the one last written, so nothing
 * builds up from frame to frame. What the property held after the last write is remembered, to
 * notice changes made by others.
 */
#include "Engine/Animation/AnimatedValue.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Vantor {

AnimatedValue::AnimatedValue(Node& root, const ClipTrack& track) : m_Channel(track.channel)
{
    const Ref<Node> node = track.target == "." ? root : root.Find(track.target);
    if (!node || !Bind(*node)) {
        Log::Error("{} has no \"{}\" with a {} to animate", root.Path(), track.target, EnumName(m_Channel));
    }
}

template <typename Target, typename Get, typename Set>
bool AnimatedValue::Use(Ref<Target> target, Get get, Set set)
{
    if (target) {
        // The stored functions hold a bare pointer to the target, so they may be called only while
        // m_Target is set, which Show and Restore check first.
        m_Target = Ref<Object>::Lasting(target.Get());
        m_Get = std::bind_front(get, target.Get());
        m_Set = std::bind_front(set, target.Get());
        m_Rest = m_LastSeen = m_Get();
    }
    // The result lets Bind chain alternatives with ||: the first target that exists is used.
    return static_cast<bool>(target);
}

template <typename Target, typename Vector>
bool AnimatedValue::UseComponent(Ref<Target> target, Vector (Target::*get)() const, void (Target::*set)(Vector),
                                 int index)
{
    const auto write = [=](Target* object, float value) {
        // The vector is read afresh at each write, because another AnimatedValue may be moving its
        // other components; a kept copy would undo their work.
        Vector vector = (object->*get)();
        vector[index] = value;
        (object->*set)(vector);
    };
    return Use(target, [=](Target* object) { return (object->*get)()[index]; }, write);
}

template <typename Target>
bool AnimatedValue::UseColor(Ref<Target> target, float Color::* channel)
{
    const auto write = [=](Target* object, float value) {
        Color color = object->GetColor();
        color.*channel = Clamp01(value);
        object->SetColor(color);
    };
    return Use(target, [=](Target* object) { return object->GetColor().*channel; }, write);
}

template <typename Target>
bool AnimatedValue::UsePicture(Ref<Target> target)
{
    if (target) {
        m_Target = Ref<Object>::Lasting(target.Get());
        // The sprite found at binding is the one at rest, and a null path brings it back. Unlike
        // for numbers, a later change from outside does not replace it.
        m_SetPicture = [object = target.Get(), rest = target->GetSprite()](const std::string* path) {
            object->SetSprite(path ? Assets::Load<Sprite>(*path) : rest);
        };
    }
    return static_cast<bool>(target);
}

bool AnimatedValue::Bind(Node& node)
{
    const Ref<Node> self = node;
    // A RectNode is moved by its anchored position, any other node by its local one. Z uses the
    // local position for both.
    const auto position = [&](int index) {
        return UseComponent(self.As<RectNode>(), &RectNode::AnchoredPosition, &RectNode::SetAnchoredPosition, index) ||
               UseComponent(self, &Node::LocalPosition, &Node::SetLocalPosition, index);
    };
    const auto color = [&](float Color::* channel) {
        return UseColor(node.Get<Graphic>(), channel) || UseColor(node.Get<Renderer>(), channel);
    };
    switch (m_Channel) {
    case ClipChannel::X: return position(0);
    case ClipChannel::Y: return position(1);
    case ClipChannel::Z: return UseComponent(self, &Node::LocalPosition, &Node::SetLocalPosition, 2);
    case ClipChannel::Rotation: return UseRotation(node);
    case ClipChannel::ScaleX: return UseComponent(self, &Node::LocalScale, &Node::SetLocalScale, 0);
    case ClipChannel::ScaleY: return UseComponent(self, &Node::LocalScale, &Node::SetLocalScale, 1);
    case ClipChannel::Red: return color(&Color::r);
    case ClipChannel::Green: return color(&Color::g);
    case ClipChannel::Blue: return color(&Color::b);
    case ClipChannel::Alpha:
        // A CanvasGroup takes precedence over the node's own colour.
        return Use(node.Get<CanvasGroup>(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha) || color(&Color::a);
    case ClipChannel::Fill: return Use(node.Get<Image>(), &Image::FillAmount, &Image::SetFillAmount);
    // The state reads as 0 or 1, and any value but 0 switches the node on: on a linear way from 0
    // to 1, 0.01 is enough.
    case ClipChannel::Active: return Use(self, &Node::IsActive, &Node::SetActive);
    case ClipChannel::Picture: return UsePicture(node.Get<Image>()) || UsePicture(node.Get<SpriteRenderer>());
    }
    return false;
}

// Euler angles cannot be read back from a node that lies flat, as those of the battle do; so the turn is kept here.
bool AnimatedValue::UseRotation(Node& node)
{
    // The rotation at rest lives in this function, and a rotation that differs from the last one
    // written becomes the new rest. Showing 30 degrees twice therefore leaves the node at 30 and
    // not at 60.
    const auto turn = [rest = node.LocalRotation(), last = node.LocalRotation()](Node* object, float degrees) mutable {
        rest = object->LocalRotation() == last ? rest : object->LocalRotation();
        object->SetLocalRotation(rest * AngleAxis(degrees, kForward));
        last = object->LocalRotation();
    };
    // The reader gives a constant 0, so m_Rest stays 0 and TakeOutsideChange finds nothing.
    // Restore then writes 0 degrees, which is the rotation at rest.
    return Use(Ref(node), [](Node*) { return 0.0f; }, turn);
}

void AnimatedValue::Show(const ClipTrack& track, float share)
{
    if (!m_Target) {
        return;
    }
    const float value = track.At(share);
    // A picture has no m_Get, so this branch must return before TakeOutsideChange calls it.
    if (m_SetPicture) {
        m_SetPicture(track.PictureOf(value));
        return;
    }
    TakeOutsideChange();
    switch (m_Channel) {
    case ClipChannel::Alpha:
    case ClipChannel::Fill: return Write(value);
    case ClipChannel::Active: return Write(value < 0 ? m_Rest : value);
    case ClipChannel::X:
    case ClipChannel::Y:
    case ClipChannel::Z:
    // With 100 at rest, a value of 5 gives 105. Below, a scale of 2 at rest with a value of 1.5
    // gives 3; red, green and blue multiply in the same way.
    case ClipChannel::Rotation: return Write(m_Rest + value);
    default: return Write(m_Rest * value);
    }
}

void AnimatedValue::Restore()
{
    if (m_Target && m_SetPicture) {
        m_SetPicture(nullptr);
    } else if (m_Target) {
        // Without this, a value set from outside since the last frame would be overwritten by an
        // outdated rest.
        TakeOutsideChange();
        Write(m_Rest);
    }
}

// What code or a layout has set since the last write is the new value at rest.
void AnimatedValue::TakeOutsideChange()
{
    // If 105 was shown for a rest of 100 and a layout then sets 200, the rest becomes 200. The
    // exact comparison works because both numbers come from the same getter.
    if (const float now = m_Get(); now != m_LastSeen) {
        m_Rest = now;
    }
}

void AnimatedValue::Write(float value)
{
    m_Set(value);
    // Read back because the setter may alter the value: a red of 1.2 is clamped to 1, and
    // remembering 1.2 would make the next call take that 1 for a change from outside.
    m_LastSeen = m_Get();
}

} // namespace Vantor

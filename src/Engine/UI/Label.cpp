/*
 * Turns a literal text or a key into the string that the text block measures and draws. Both
 * setters end in one step that skips an unchanged text and otherwise queues a layout, since the
 * wanted size may differ. The key resolver is held by an application service that all labels
 * share, so a new resolver makes the scene's keyed labels look up their texts again.
 */
#include "Engine/UI/Label.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Scene.h"

namespace Vantor {
namespace {

struct KeySource final : Object {
    Label::KeyResolver resolver;
};

} // namespace

VANTOR_CLASS(Label);
VANTOR_CLASS(PlainLabel);

void Label::SetKeyResolver(KeyResolver resolver)
{
    App().Service<KeySource>().resolver = std::move(resolver);
    RefreshKeys();
}

void Label::RefreshKeys()
{
    for (const Ref<Label>& label : App().GetScene().FindAll<Label>(Search::IncludeInactive)) {
        if (!label->m_Key.empty()) {
            label->SetTextKey(label->m_Key);
        }
    }
}

Label::Label()
{
    SetTakesTouches(false);
}

void Label::Load(const Fields& fields)
{
    Graphic::Load(fields);
    m_Block.style.Load(fields);
    if (std::string text; fields.Read("text", text)) {
        SetText(std::move(text));
    }
    // Read after the text, so the key wins if a template gives both.
    if (std::string key; fields.Read("key", key)) {
        SetTextKey(std::move(key));
    }
}

void Label::SetText(std::string text)
{
    // A key left here would replace this text at the next RefreshKeys.
    m_Key.clear();
    Show(std::move(text));
}

void Label::SetTextKey(std::string key)
{
    m_Key = std::move(key);
    const KeyResolver& resolver = App().Service<KeySource>().resolver;
    Show(resolver && !m_Key.empty() ? resolver(m_Key) : m_Key);
}

void Label::Show(std::string text)
{
    if (text != Text()) {
        m_Block.SetText(std::move(text));
        InvalidateLayout();
    }
}

TextStyle& Label::EditStyle()
{
    // Queued before the caller has changed anything, which works because the layout runs later. A
    // reference kept for later edits would not queue another one.
    InvalidateLayout();
    return m_Block.style;
}

void Label::SetMaterial(MaterialPtr material)
{
    m_Block.style.material = material;
    Graphic::SetMaterial(std::move(material));
}

float Label::PreferredWidth() const
{
    return m_Block.PreferredSize().x;
}

float Label::PreferredHeight() const
{
    return m_Block.PreferredHeight(GetRect().Width());
}

std::optional<float> Label::PreferredSize(RectAxis axis) const
{
    return axis == kHorizontal ? PreferredWidth() : PreferredHeight();
}

void Label::Draw(DrawList& list, Color tint)
{
    m_Block.Draw(list, GetRect().LocalRect(), GetNode().LocalToWorld(), GetColor() * tint);
}

PlainLabel::PlainLabel()
{
    TurnTagsOff();
}

} // namespace Vantor

/*
 * Two behaviours write to the label on their own node: one fetches the text of a key from the
 * localization component, the other copies an outline width and colour into the label's style. The
 * localized text listens for language changes only between OnEnable and OnDisable.
 */
#include "HotfixFramework.Runtime/Widgets/LabelWidgets.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/UI/ChangeLanguageEvent.h"

namespace Vantor {

VANTOR_CLASS(LocalizationText);
VANTOR_CLASS(TextOutline);

void LocalizationText::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("key", m_Key);
}

void LocalizationText::RefreshText()
{
    m_Label->SetText(GameEntry::Localization().GetString(m_Key));
}

void LocalizationText::OnEnable()
{
    GameEntry::Event().Subscribe<ChangeLanguageEvent>(this, &LocalizationText::OnLanguageChanged);
    // The language may have changed while nothing was subscribed, so the text is fetched again on
    // each enable.
    RefreshText();
}

void LocalizationText::OnDisable()
{
    GameEntry::Event().Unsubscribe<ChangeLanguageEvent>(this, &LocalizationText::OnLanguageChanged);
}

void TextOutline::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("outlineWidth", outlineWidth);
    fields.Read("outlineColor", outlineColor);
}

void TextOutline::SetOutline()
{
    TextStyle& style = m_Label->EditStyle();
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
}

void TextOutline::OnSetOuLine()
{
    // Has to come before SetOutline, which uses m_Label without a check.
    m_Label = Get<Label>();
    SetOutline();
}

} // namespace Vantor

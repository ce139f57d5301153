/*
 * Edits a single line of text with a caret. The text is held twice: m_Characters has one element
 * for each code point, by which the caret and the limit count, and m_Text is the same in UTF-8 for
 * the label and the listeners. Edits go through Replace, which filters the input, rebuilds m_Text
 * and calls MoveCaret, and that calls Show to place text and caret. Keys and text count only while
 * the field has the focus.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

#include <ranges>
#include <utility>

namespace Vantor {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kCaretHeightPerTextSize = 1.15f;
constexpr float kCaretAlpha = 0.9f;
constexpr double kBlinkSeconds = 1.06;

bool IsControl(char32_t character)
{
    // Line breaks and tabs are among these, so pasted text stays on one line.
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

} // namespace

VANTOR_CLASS(InputField);

void InputField::Load(const Fields& fields)
{
    Selectable::Load(fields);
    fields.Read("label", m_Label);
    fields.Read("placeholder", m_Placeholder);
    fields.Read("text", m_Text);
    fields.Read("limit", m_Limit);
    fields.Read("digits", m_TakesOnlyDigits);
}

void InputField::OnCreate()
{
    TextStyle& style = m_Label->EditStyle();
    // Caret and presses are measured from the line's left edge, which takes a single unwrapped
    // line that starts there.
    style.rich = style.wrap = false;
    style.minSize = 0;
    style.align = TextAlign::Left;

    // As a child of the label the caret slides along with the text.
    RectNode& caret = Node::Create<RectNode>("Caret", m_Label->GetNode());
    caret.SetActive(false);
    caret.SetSize({kCaretWidth, style.size * kCaretHeightPerTextSize});
    m_Caret = Ref<Image>::Lasting(&caret.Add<Image>());
    m_Caret->SetColor(m_Label->GetColor().WithAlpha(kCaretAlpha));
    m_Caret->SetTakesTouches(false);
    // The loaded text passes the same filter and limit as typed text. m_Text is emptied first, so
    // Replace sees a change and notifies if anything is left.
    SetText(std::exchange(m_Text, {}));
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    if (m_HasFocus) {
        HandleFocus(false);
        GetEventSystem().SetFocus(nullptr);
    }
}

void InputField::OnFrame()
{
    // Time counts from the last move, so the caret is lit for the first 0.53 seconds after each
    // key or press.
    const bool isLit = std::fmod(Time::UnscaledNow() - m_CaretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (m_Caret) {
        m_Caret->SetActive(m_HasFocus && isLit);
    }
    if (!m_HasFocus) {
        // Comes after the caret has been switched off. HandleFocus wakes the field again.
        Sleep();
    }
}

// ---- The text

void InputField::SetText(std::string_view text)
{
    Replace(0, m_Characters.size(), text);
}

void InputField::Replace(size_t from, size_t to, std::string_view text)
{
    std::u32string added = Utf8::Decode(text);
    std::erase_if(added, [this](char32_t c) { return IsControl(c) || (m_TakesOnlyDigits && (c < U'0' || c > U'9')); });
    // `from` must not lie beyond the end, but `to` may: Delete at the end of the text erases
    // nothing.
    m_Characters.erase(from, to - from);
    if (m_Limit > 0) {
        // The room is counted after the erasing: with a limit of 5 and 4 characters left, "xyz"
        // adds just "x".
        added.resize(std::min(added.size(), m_Limit - m_Characters.size()));
    }
    m_Characters.insert(from, added);

    const std::string before = std::exchange(m_Text, Utf8::Encode(m_Characters));
    MoveCaret(from + added.size());
    if (m_Text != before) {
        // The listener gets a copy, as it may call SetText and so replace m_Text while it still
        // reads its argument.
        onValueChanged.CallGuarded(std::string(m_Text));
    }
}

void InputField::MoveCaret(size_t index)
{
    m_CaretIndex = std::min(index, m_Characters.size());
    m_CaretMovedAt = Time::UnscaledNow();
    Show();
}

float InputField::WidthUpTo(size_t index) const
{
    TextBlock prefix;
    prefix.style = m_Label->Style();
    prefix.SetText(Utf8::Encode(m_Characters.substr(0, index)));
    const Rect box = m_Label->GetRect().LocalRect();
    return prefix.EndPosition(box).x - box.min.x;
}

void InputField::Show()
{
    m_Label->SetText(m_Text);
    if (m_Placeholder) {
        m_Placeholder->SetActive(m_Text.empty());
    }

    // The line slides no further than it must to keep the caret in view.
    RectNode& line = m_Label->GetRect();
    float slide = 0;
    if (m_HasFocus) {
        const float room = std::max(line.Width() - kCaretWidth, 0.0f);
        const float caret = WidthUpTo(m_CaretIndex);
        const float overhang = std::max(WidthUpTo(m_Characters.size()) - room, 0.0f);
        // With room for 100, a text 160 wide and the caret at 130, a slide of 0 becomes 30, which
        // puts the caret at the right end. The overhang, here 60, pulls the line back after
        // deletions, so that no gap stays on the right.
        slide = std::clamp(std::min(m_Slide, overhang), caret - room, caret);
        m_Caret->GetRect().PlaceFromStart(kHorizontal, caret, kCaretWidth);
    }
    // Moves the line by the difference alone, so a position given to it elsewhere is kept.
    line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(std::exchange(m_Slide, slide) - slide, 0));
}

// ---- Input

void InputField::HandleFocus(bool hasFocus)
{
    hasFocus = hasFocus && IsInteractable();
    if (std::exchange(m_HasFocus, hasFocus) == hasFocus) {
        return;
    }
    // Needed for a loss too: one more frame has to switch the caret off.
    Wake();
    // Gaining the focus moves nothing: the press that gave it has yet to find its place in the line.
    if (!hasFocus) {
        Show();
        onEndEdit.CallGuarded(std::string(m_Text));
    }
}

void InputField::HandlePointerDown(const PointerEvent& event)
{
    Selectable::HandlePointerDown(event);
    if (!Accepts(event)) {
        return;
    }
    const RectNode& line = m_Label->GetRect();
    const float x = line.ScreenToLocal(event.position).x - line.LocalRect().min.x;
    // The middle of a character decides. With characters 10 wide, a press at 12 lies past the
    // first middle, 5, but not the second, 15, and gives index 1. The search halves the range,
    // which works because the widths grow with the index.
    const auto liesBefore = [&](size_t index) { return (WidthUpTo(index) + WidthUpTo(index + 1)) / 2 < x; };
    const auto indexes = std::views::iota(size_t{0}, m_Characters.size());
    const size_t index = std::ranges::partition_point(indexes, liesBefore) - indexes.begin();
    // The focus comes before the move, since Show places the caret only in a focused field. The
    // index is already known by then, because Show may slide the line under the finger.
    HandleFocus(true);
    MoveCaret(index);
}

void InputField::HandlePointerClick(const PointerEvent& event)
{
    if (Accepts(event)) {
        onTap.CallGuarded();
    }
}

void InputField::HandleKey(Key key)
{
    if (!m_HasFocus) {
        return;
    }
    // Stays 0 at the start of the text, where a plain subtraction would wrap around; Backspace
    // then replaces an empty range.
    const size_t before = m_CaretIndex - (m_CaretIndex > 0);
    switch (key) {
    case Key::Backspace: return Replace(before, m_CaretIndex, {});
    case Key::Delete: return Replace(m_CaretIndex, m_CaretIndex + 1, {});
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(m_CaretIndex + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(m_Characters.size());
    case Key::Escape: return GetEventSystem().SetFocus(nullptr);
    default: return;
    }
}

void InputField::HandleText(const std::string& text)
{
    if (m_HasFocus) {
        Replace(m_CaretIndex, m_CaretIndex, text);
    }
}

void InputField::HandleSubmit()
{
    if (m_HasFocus) {
        // Giving up the focus first makes onEndEdit come before onSubmit.
        GetEventSystem().SetFocus(nullptr);
        onSubmit.CallGuarded(std::string(m_Text));
    }
}

} // namespace Vantor

#pragma once

#include "Engine/UI/Selectable.h"

#include <string>

namespace Vantor {

class Image;
class Label;

// One line of text to type. Template fields: label (@node: a left-aligned Label, under a RectMask so that a long line
// can slide), placeholder (@node that is active while the text is empty), text, limit (characters; 0: none),
// digits (false: anything may be typed).
class InputField final : public Selectable, public IClickHandler, public IKeyboardHandler {
public:
    void Load(const Fields& fields) override;

    const std::string& Text() const { return m_Text; }
    // Drops control characters and what exceeds the limit. Notifies of a real change.
    void SetText(std::string_view text);
    bool HasFocus() const { return m_HasFocus; }

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerClick(const PointerEvent& event) override;
    void HandleFocus(bool hasFocus) override;
    void HandleKey(Key key) override;
    void HandleText(const std::string& text) override;
    void HandleSubmit() override;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;  // the Enter key
    Signal<const std::string&> onEndEdit; // the focus has gone
    Signal<> onTap;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void Replace(size_t from, size_t to, std::string_view text);
    void MoveCaret(size_t index);
    float WidthUpTo(size_t index) const;
    void Show();

    Ref<Label> m_Label;
    Ref<Node> m_Placeholder;
    Ref<Image> m_Caret;
    std::string m_Text;
    std::u32string m_Characters;
    size_t m_CaretIndex = 0;
    double m_CaretMovedAt = 0;
    float m_Slide = 0; // how far the line is moved to the left
    int m_Limit = 0;
    bool m_TakesOnlyDigits = false;
    bool m_HasFocus = false;
};

} // namespace Vantor

#pragma once

#include "Engine/Text/TextBlock.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

#include <functional>
#include <string>

namespace Vantor {

// The rich-text label. Its material is a font material.
// Template fields: text (as it stands) or key (a text key), and those of a TextStyle: size, minSize, lineSpacing,
// align, wrap, rich, bold, underline, gradientColors, outlineWidth, outlineColor, shadowOffset, shadowColor.
class Label : public Graphic, public ISizeSource {
public:
    using KeyResolver = std::function<std::string(const std::string& key)>;

    // Sets who turns keys into texts, and shows every key anew. Until then a key stands for itself.
    static void SetKeyResolver(KeyResolver resolver);
    // Shows every key anew, on inactive labels too: for a change of language.
    static void RefreshKeys();

    Label();
    void Load(const Fields& fields) override;

    const std::string& Text() const { return m_Block.Text(); }
    // Ends the following of a key.
    void SetText(std::string text);
    void SetTextKey(std::string key);

    const TextStyle& Style() const { return m_Block.style; }
    // For a change made at once: label->EditStyle().underline = true;
    TextStyle& EditStyle();
    void SetMaterial(MaterialPtr material) override;

    // Right as soon as the text is set. The height is that at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    std::optional<float> PreferredSize(RectAxis axis) const override;
    const TextBlock& Block() const { return m_Block; }

    void Draw(DrawList& list, Color tint) override;

protected:
    void TurnTagsOff() { m_Block.style.rich = false; }

private:
    void Show(std::string text);

    TextBlock m_Block;
    std::string m_Key;
};

// A label that shows tags as they are written.
class PlainLabel final : public Label {
public:
    PlainLabel();
};

} // namespace Vantor

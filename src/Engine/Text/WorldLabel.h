#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Text/TextBlock.h"

namespace Vantor {

// A text in its node's X-Y plane, outside any canvas. It is aligned in a box around the node, at first a mere point.
class WorldLabel final : public Renderer {
public:
    void Load(const Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::string& Text() const { return m_Block.Text(); }
    void SetText(std::string text) { m_Block.SetText(std::move(text)); }
    // Its lengths are like a sprite's pixels: a hundred make one unit of the world.
    TextStyle& Style() { return m_Block.style; }

private:
    TextBlock m_Block;
    Vec2 m_Box{};
};

} // namespace Vantor

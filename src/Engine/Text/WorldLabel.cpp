/*
 * Puts a text block into the world: loading fills its style, text and box, and each drawing hands
 * it the renderer's current material and colour.
 */
#include "Engine/Text/WorldLabel.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/Sprite.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Vantor {

VANTOR_CLASS(WorldLabel);

void WorldLabel::Load(const Fields& fields)
{
    Renderer::Load(fields);
    m_Block.style.Load(fields);
    fields.Visit("text", [this](const FieldValue& text) { SetText(text.As<std::string>()); });
    fields.Read("box", m_Box);
}

void WorldLabel::Draw(DrawList& list)
{
    m_Block.style.material = GetMaterial();
    const Mat4 toWorld = glm::scale(GetNode().LocalToWorld(), Vec3(1 / Sprite::kDefaultPixelsPerUnit));
    // A box of 200 by 100 reaches from (-100, -50) to (100, 50).
    m_Block.Draw(list, {-m_Box / 2.0f, m_Box / 2.0f}, toWorld, GetColor());
}

} // namespace Vantor

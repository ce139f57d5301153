/*
 * Fills a renderer's sorting, colours and material from its fields, once the base behaviour has
 * read its own.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/Fields.h"

namespace Vantor {

void Renderer::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("sortingLayer", m_SortingLayer);
    fields.Read("order", m_SortingOrder);
    fields.Read("color", m_Color);
    fields.Read("darkColor", m_DarkColor);
    fields.Read("material", m_Material);
}

} // namespace Vantor

/*
 * Keeps a cached mesh for a graphic and hands it to the draw list. Changes of colour, rectangle or
 * layout only mark the mesh stale, and GetMesh builds it when it is next asked for, so several
 * changes cost one build.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/Layout.h"

#include <utility>

namespace Vantor {

void Graphic::Load(const Fields& fields)
{
    UIBehaviour::Load(fields);
    GetRect(); // a template that puts a graphic on a plain node fails here, and not in every frame
    fields.Read("color", m_Color);
    fields.Read("touch", m_TakesTouches);
    if (MaterialPtr material; fields.Read("material", material)) {
        SetMaterial(std::move(material));
    }
}

void Graphic::SetColor(Color color)
{
    if (std::exchange(m_Color, color) != color) {
        InvalidateMesh();
    }
}

void Graphic::SetMaterial(MaterialPtr material)
{
    materialRequests.Begin();
    m_Material = std::move(material);
}

const Mesh& Graphic::GetMesh()
{
    // Must come before the test: the layout may change the rectangle, which marks the mesh stale
    // through OnRectChanged.
    Layout::Flush();
    // The flag is cleared before the build, so an invalidation during it is kept for the next
    // call.
    if (std::exchange(m_IsMeshStale, false)) {
        m_Mesh.Clear();
        BuildMesh(m_Mesh);
    }
    return m_Mesh;
}

void Graphic::InvalidateMesh()
{
    m_IsMeshStale = true;
    m_StaleSinceFrame = Time::FrameCount();
}

void Graphic::Draw(DrawList& list, Color tint)
{
    if (m_Color.a > 0) {
        list.Add(GetMesh(), GetNode().LocalToWorld(), {MainTexture(), m_Material.get(), tint});
    }
}

std::vector<Ref<Graphic>> Graphic::PendingRebuilds()
{
    auto graphics = App().GetScene().FindAll<Graphic>();
    std::erase_if(graphics, [](const Ref<Graphic>& graphic) {
        // A graphic that went stale in an earlier frame and has not been drawn since is left out.
        return !graphic->IsRunning() || !graphic->m_IsMeshStale || graphic->m_StaleSinceFrame != Time::FrameCount();
    });
    return graphics;
}

void Graphic::BuildMesh(Mesh& mesh) const
{
    mesh.AddQuad(GetRect().LocalRect(), {Vec2(0), Vec2(1)}, m_Color);
}

void Graphic::InvalidateLayout()
{
    InvalidateMesh();
    Layout::Invalidate(GetRect());
}

} // namespace Vantor

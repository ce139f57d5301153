#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Node.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RequestOrder.h"

#include <optional>

namespace Vantor {

// From back to front; a layer's id is its number. ParseEnum finds one by name.
VANTOR_ENUM(SortingLayer, Background = -3, Ground = -2, SceneBottom = -1, Default = 0, Role, RoleTop, SceneTop, EffectTop, EffectScreen);

// The base of whatever a camera draws, canvases included. The running ones are drawn by sorting layer, then by
// order, then from far to near, and last in the order of the scene tree.
class Renderer : public Behaviour {
public:
    // Those of the scene painter's walk: renderers, cameras and groups.
    static constexpr uint8_t kWalkTag = 1;

    Renderer() : Behaviour(kWalkTag) {}
    void Load(const Fields& fields) override;

    // Adds its triangles. It is called only for frames that are drawn, so it must change nothing that the game sees.
    virtual void Draw(DrawList& list) = 0;
    // A box in the world around all that Draw would add, so that what no camera sees is not even prepared. Without
    // one the renderer is always drawn; an empty box (see Nothing) means that it has nothing to draw.
    virtual std::optional<Bounds> DrawnBounds() const { return std::nullopt; }
    static Bounds Nothing() { return {Vec3(INFINITY), Vec3(-INFINITY)}; }

    SortingLayer GetSortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // What white and black become.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Color DarkColor() const { return m_DarkColor; }
    void SetDarkColor(Color color) { m_DarkColor = color; }

    const MaterialPtr& GetMaterial() const { return m_Material; }
    void SetMaterial(MaterialPtr material)
    {
        materialRequests.Begin();
        m_Material = std::move(material);
    }

    RequestOrder materialRequests;

protected:
    // This renderer's colours and material on a texture.
    Paint PaintWith(const Texture* texture) const { return {texture, m_Material.get(), m_Color, m_DarkColor}; }

private:
    MaterialPtr m_Material;
    Color m_Color;
    Color m_DarkColor{0, 0, 0, 1};
    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;
};

} // namespace Vantor

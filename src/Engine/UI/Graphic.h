#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RequestOrder.h"
#include "Engine/UI/RectNode.h"

#include <vector>

namespace Vantor {

class DrawList;

// The base of what a canvas draws and hit-tests; a node has at most one. Its mesh is built only when a frame is drawn.
// Template fields: color (white), material, touch (true, but false for labels; a transparent graphic is touched too).
class Graphic : public UIBehaviour {
public:
    static constexpr uint8_t kWalkTag = 4; // after the y-sort groups'

    Graphic() : UIBehaviour(kWalkTag) {}
    void Load(const Fields& fields) override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    // A control's pressed or disabled look, multiplied with the colour.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    // None means the default.
    const MaterialPtr& GetMaterial() const { return m_Material; }
    virtual void SetMaterial(MaterialPtr material);

    bool TakesTouches() const { return m_TakesTouches; }
    void SetTakesTouches(bool takes) { m_TakesTouches = takes; }
    // Asked about a touch inside the rectangle; false lets it through.
    virtual bool AcceptsTouch(Vec2 screenPoint, Ref<Camera> camera) const { return true; }

    // The triangles in the node's space, built anew if they are stale.
    const Mesh& GetMesh();
    void InvalidateMesh();
    virtual const Texture* MainTexture() const { return nullptr; }
    // `tint` holds the alpha of the groups above. The default draws the mesh with the main texture.
    virtual void Draw(DrawList& list, Color tint);

    // The running graphics whose mesh has gone stale in this frame. It searches the whole scene.
    static std::vector<Ref<Graphic>> PendingRebuilds();

    RequestOrder materialRequests;

protected:
    // Fills an empty mesh. The default is the rectangle in the graphic's colour.
    virtual void BuildMesh(Mesh& mesh) const;
    void OnRectChanged() override { InvalidateMesh(); }
    // For a change of the preferred size, which makes the mesh stale too.
    void InvalidateLayout();

private:
    Mesh m_Mesh;
    MaterialPtr m_Material;
    Color m_Color;
    Color m_Tint;
    int64_t m_StaleSinceFrame = -1;
    bool m_IsMeshStale = true;
    bool m_TakesTouches = true;
};

} // namespace Vantor

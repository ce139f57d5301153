#pragma once

#include "Engine/UI/Image.h"

namespace Vantor {

// An image that keeps its sprite's borders while it fills from the left or the bottom.
// Template fields: slicedClipMode (false: it is a plain image).
class UIImageSuper final : public Image {
public:
    void Load(const Fields& fields) override;

private:
    void BuildMesh(Mesh& mesh) const override;

    bool m_SlicedClipMode = false;
};

} // namespace Vantor

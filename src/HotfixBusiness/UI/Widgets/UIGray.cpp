#include "HotfixBusiness/UI/Widgets/UIGray.h"

#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/SetMaterialExtensions.h"

namespace Vantor::UIGray {

void SetUIGray(Ref<Image> image)
{
    SetMaterialExtensions::SetMaterial(image, AssetUtility::Material::GetMaterial("Gray"));
}

void SetGray(Ref<Image> image, bool isGray)
{
    isGray ? SetUIGray(image) : Recovery(image);
}

void Recovery(Ref<Image> image)
{
    image->SetMaterial(nullptr);
}

MaterialPtr GetGrayMat()
{
    static const MaterialPtr grayMat = [] {
        const auto material = std::make_shared<Material>();
        material->gray = true;
        return material;
    }();
    return grayMat;
}

} // namespace Vantor::UIGray

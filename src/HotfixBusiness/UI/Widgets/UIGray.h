#pragma once

#include "Engine/UI/Image.h"

// Greys images out, as for something that is locked.
namespace Vantor::UIGray {

void SetUIGray(Ref<Image> image);
void Recovery(Ref<Image> image);
void SetGray(Ref<Image> image, bool isGray);
// A grey material that needs no asset.
MaterialPtr GetGrayMat();

} // namespace Vantor::UIGray

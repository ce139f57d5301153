#pragma once

#include "Engine/UI/Image.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

namespace Vantor {

class SkeletonGraphic;
struct UnlockFunctionEventArgs;

// Marks, greys out or hides a control while its function is locked, as the function's row says. It needs no owner:
// it follows the function for as long as its node is active, and looks again after each login.
//
//     Lock | CommonLock functionId=102 mark=@Mark grayIcon=@Icon
class CommonLock final : public UISubView {
public:
    void Load(const Fields& fields) override;

    void SetFunctionId(EFunctionUnlockID funcId);
    void RefreshUnlock();

    EFunctionUnlockID FunctionID = EFunctionUnlockID::None;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUnlockFunction(const UnlockFunctionEventArgs& e);

    void ShowMark(bool isShown);
    void GrayIcons(bool isGray);
    void SetSkeletonMaterial(const MaterialPtr& material);
    void ShowHideObj(bool isShown);

    // All may be left out.
    Ref<Node> m_Trans_Lock;
    Ref<Image> GrayIcon;
    Ref<Image> GrayIcon1;
    Ref<SkeletonGraphic> GraySkeleton;
    Ref<Node> HideObj;
};

} // namespace Vantor

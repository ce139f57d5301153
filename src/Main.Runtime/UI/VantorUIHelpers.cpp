/*
 * Supplies the UI framework with two helpers: one hangs a new form under its group's node and
 * hands back its logic, the other gives a group's node the canvas whose sorting order follows the
 * group's depth.
 */
#include "Engine/Core/ClassRegistry.h"
#include "Engine/UI/RectNode.h"
#include "Framework/UI/UIHelpers.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/UI/FormCanvas.h"

namespace Vantor {

// Puts every form under its group, filling the screen.
class VantorUIFormHelper final : public UIFormHelper {
public:
    Ref<UIFormLogic> CreateUIForm(Ref<Node> uiFormInstance, UIGroup& uiGroup, const UserData& userData) override
    {
        const Ref<RectNode> rect = uiFormInstance.As<RectNode>();
        // A form whose root is not a RectNode cannot be stretched, so the caller gets null and the
        // node stays where it was.
        if (!rect) {
            return nullptr;
        }
        rect->SetParent(uiGroup.Helper().GetNode(), false);
        rect->SetLocalScale(Vec3(1));
        rect->SetLocalPosition(Vec3(0));
        rect->Stretch();
        return rect->GetOrAdd<UIFormLogic>();
    }
};

// Gives a group a canvas that sorts by the group's depth.
class VantorUIGroupHelper final : public UIGroupHelper {
public:
    static constexpr int DepthFactor = FormCanvas::kBaseOrder;

    // Needs the canvas made in OnCreate; a depth of 2 gives the order kBaseOrder + 2.
    void SetDepth(int depth) override { m_CachedCanvas->SetSortingOrder(depth + DepthFactor); }

private:
    void OnCreate() override
    {
        m_CachedCanvas = FormCanvas::SetUp(GetNode());
        SetDepth(0);
    }

    Ref<Canvas> m_CachedCanvas;
};

VANTOR_CLASS_AS(VantorUIFormHelper, "Main.Runtime.VantorUIFormHelper");
VANTOR_CLASS_AS(VantorUIGroupHelper, "Main.Runtime.VantorUIGroupHelper");

} // namespace Vantor

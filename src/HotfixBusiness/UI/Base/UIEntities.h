#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

#include <optional>

// The parts of forms that are loaded on demand, as entities.
namespace Vantor {

class SkeletonGraphic;

inline constexpr char kUIEntityGroup[] = "UIEntityGroup";

// Takes the sub-view on its node through its life.
class UISubItemEntity final : public EntityLogic {
private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override { m_SubView->OnOpen(userData); }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const UserData& userData) override { m_SubView->OnClose(isShutdown, userData); }

    Ref<UILogicSubView> m_SubView;
};

// A decoration.
class UICommonEntity final : public EntityLogic {
public:
    // Makes it a segment of the furnace's progress, which is lit below the level.
    void SetSpriteRevise(int level, int index);
};

// What a HeroUIActionEntity is shown with.
struct UIActionData {
    std::vector<std::string> Action; // the first is played
    int ActionType = 0;
};

// Plays one animation of a skeleton on a canvas, and hides itself.
class HeroUIActionEntity final : public EntityLogic {
private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    Ref<SkeletonGraphic> m_Ani;
};

// A hero's figure that is loaded into a holder on a form.
class HeroPicture final : public Object {
public:
    // Takes the place of the figure before it, also of one that is still loading.
    // True once it is shown; false if it failed, or another took its place meanwhile.
    Task<bool> Show(std::string assetName, Ref<Node> holder, float scale, Vec2 offset);
    void Hide();

private:
    std::optional<int> m_EntityId;
};

namespace EntityExtension {

// The same as the one below, for a page known by its name.
Task<Ref<UISubView>> ShowUIItem(std::string pageName, Ref<Node> parent, CancellationToken cancellationToken,
                                UserData userData, std::string groupName);

// Loads the page whose template is named like its class, opens it and stretches it over `parent`. It gives none, and
// leaves nothing behind, if the token was cancelled or the page was hidden meanwhile.
template <std::derived_from<UISubView> Page>
Task<Ref<Page>> ShowUIItem(Ref<Node> parent, CancellationToken cancellationToken, UserData userData = {},
                           std::string groupName = kUIEntityGroup)
{
    const Ref<UISubView> page =
        co_await ShowUIItem(TypeName(typeid(Page)), parent, cancellationToken, userData, groupName);
    co_return page.As<Page>();
}

// Harmless for none, and for a sub-view that is a fixed part of its form. Drop the reference: the page will be reused.
void HideUIItem(Ref<UISubView> uiItem);

// Harmless for an entity that is hidden already.
void SafeHideEntity(Ref<EntityLogic> entity);
void SafeHideEntity(int entityId);

} // namespace EntityExtension
} // namespace Vantor

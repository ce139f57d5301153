#pragma once

#include "Engine/Core/Signal.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Base/IdMap.h"
#include "Framework/Entity/EntityLogic.h"
#include "Framework/Pool/InstancePool.h"

#include <map>

namespace Vantor {

struct Template;

// Entities that share a root node and a pool of instances.
class EntityGroup final : public Object {
public:
    EntityGroup(const std::string& name, Node& root, PoolSettings settings);

    const std::string& Name() const { return m_Name; }
    // Move it to move the whole group.
    Node& Root() const { return *m_Root; }

private:
    friend class EntityComponent;

    std::string m_Name;
    Ref<Node> m_Root;
    InstancePool m_Instances;
};

// Shows and hides entities by id. Both are legal at any time: inside updates, handlers, contacts and their own steps.
class EntityComponent final : public FrameworkComponent {
public:
    // False, and no change, if there is one of that name.
    bool AddEntityGroup(const std::string& name, PoolSettings settings = {});
    bool HasEntityGroup(std::string_view name) const { return m_Groups.contains(name); }
    Ref<EntityGroup> GetEntityGroup(std::string_view name) const;

    // Shows the entity in a later frame, or with `sync` inside the call, and then queues ShowEntitySuccessEventArgs.
    // A missing group or template is logged and queues ShowEntityFailureEventArgs. Throws if the id is in use.
    template <std::derived_from<EntityLogic> Logic>
    void ShowEntity(int entityId, std::string assetName, std::string groupName, int priority = 0,
                    UserData userData = {}, bool sync = false)
    {
        ShowEntity(entityId, EntityLogicType::Of<Logic>(), std::move(assetName), std::move(groupName), priority,
                   std::move(userData), sync);
    }
    void ShowEntity(int entityId, EntityLogicType logicType, std::string assetName, std::string groupName,
                    int priority = 0, UserData userData = {}, bool sync = false);

    // Hides inside the call, attached entities first. It cancels an entity that is loading, after which no event
    // follows, and is harmless for one that is hidden.
    void HideEntity(int entityId, const UserData& userData = {});
    void HideEntity(Ref<EntityLogic> entity, const UserData& userData = {});
    void HideAllLoadedEntities();
    void HideAllLoadingEntities();

    // An entity that is loading is not had, valid or found.
    bool IsLoadingEntity(int entityId) const;
    bool HasEntity(int entityId) const { return static_cast<bool>(GetEntity(entityId)); }
    bool HasEntity(std::string_view assetName) const { return static_cast<bool>(GetEntity(assetName)); }
    bool IsValidEntity(Ref<EntityLogic> entity) const { return entity && GetEntity(entity->Id()) == entity; }
    Ref<EntityLogic> GetEntity(int entityId) const;
    Ref<EntityLogic> GetEntity(std::string_view assetName) const;

    // Empty too when the entity is of another class.
    template <typename Logic>
    Ref<Logic> GetEntity(int entityId) const
    {
        return GetEntity(entityId).As<Logic>();
    }

    // In the order of their showing.
    std::vector<Ref<EntityLogic>> GetAllLoadedEntities() const;
    size_t EntityCount() const { return m_ById.Size() - m_LoadingCount; }

    // Puts `child` under `parentNode`, or under the parent's own node, keeping its local placement.
    void AttachEntity(EntityLogic& child, EntityLogic& parent, Ref<Node> parentNode = nullptr,
                      const UserData& userData = {});
    void DetachEntity(EntityLogic& child, const UserData& userData = {});
    Ref<EntityLogic> GetParentEntity(const EntityLogic& child) const { return child.m_AttachedTo; }

    // Raised with the id of a show that ends without a success or failure event.
    Signal<int> showCancelled;

private:
    struct Request;
    // What an id stands for: a show that is loading, or the entity of one that has ended.
    struct Entry {
        std::shared_ptr<Request> loading;
        Ref<EntityLogic> shown;
    };

    ComponentStage Stage() const override { return ComponentStage::Entities; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnShutdown() override;

    bool IsWanted(const Request& request) const;
    std::shared_ptr<Request> WantedRequest(int entityId, uint32_t serial) const;
    void Retire(std::shared_ptr<Request> request) const;
    bool EndEntry(int entityId, const Entry& entry);
    void Arrive(const Request& request, const std::shared_ptr<const Template>& asset);
    void Fail(const Request& request, const std::string& message);
    EntityLogic& TakeInstance(const Request& request, const Template& asset);
    void Show(EntityLogic& entity, const Request& request);
    void Hide(EntityLogic& entity, const UserData& userData);
    static void Recycle(EntityLogic& entity);

    std::map<std::string, std::unique_ptr<EntityGroup>, std::less<>> m_Groups;
    uint32_t m_ShowCount = 0;
    std::string m_PoolKey; // the last one looked for
    // One entry an id, from the show to the hide.
    IdMap<Entry> m_ById;
    size_t m_LoadingCount = 0;
    std::vector<Ref<EntityLogic>> m_InOrder; // the hidden ones are dropped by the next pass
};

} // namespace Vantor

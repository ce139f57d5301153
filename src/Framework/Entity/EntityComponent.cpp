/*
 * Takes an entity from a request through loading, showing and hiding back to its group's pool.
 * ShowEntity enters a request under the id and starts the load; the callback looks it up again,
 * and Arrive takes or makes an instance and hands it to Show. HideEntity frees the id first and
 * then cancels the load or runs Hide, which ends in Recycle. Logic steps and signal handlers may
 * show or hide entities themselves, so the code checks after them whether the request or showing
 * still stands.
 */
#include "Framework/Entity/EntityComponent.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Entity/EntityEvents.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Pool/ReferencePool.h"
#include "Framework/Resource/ResourceComponent.h"

#include <algorithm>

#include <utility>

namespace Vantor {

// Pooled, as a battle shows hundreds of entities at once; the names keep their storage.
struct EntityComponent::Request {
    int entityId = 0;
    uint32_t serial = 0; // tells this show from a later one of the same id
    EntityLogicType logicType;
    std::string assetName;
    std::string groupName;
    UserData userData;

    // The other fields need no clearing, as ShowEntity overwrites them at each reuse.
    void Clear() { userData = {}; }

    // One template may serve several classes of logic. The key is written into `key`, whose storage is kept.
    void WritePoolKey(std::string& key) const { key.assign(assetName).append(1, '|').append(logicType.type->name()); }
};

EntityGroup::EntityGroup(const std::string& name, Node& root, PoolSettings settings)
    : m_Name(name), m_Root(root), m_Instances("Entities of " + name, settings)
{}

bool EntityComponent::AddEntityGroup(const std::string& name, PoolSettings settings)
{
    if (HasEntityGroup(name)) {
        return false;
    }
    m_Groups[name] = std::make_unique<EntityGroup>(name, Node::Create("Entity Group - " + name, GetNode()), settings);
    return true;
}

Ref<EntityGroup> EntityComponent::GetEntityGroup(std::string_view name) const
{
    const auto found = m_Groups.find(name);
    return found == m_Groups.end() ? nullptr : found->second.get();
}

void EntityComponent::ShowEntity(int entityId, EntityLogicType logicType, std::string assetName, std::string groupName,
                                 int priority, UserData userData, bool sync)
{
    if (!logicType.type) {
        throw InvalidArgumentError(fmt::format("The entity {} has no class of logic", entityId));
    }
    // An entry with neither field set, whose entity is gone, does not block the id and is
    // overwritten below.
    if (const Entry* entry = m_ById.Find(entityId); entry && (entry->loading || entry->shown)) {
        throw DuplicateKeyError(fmt::format("There is already an entity {}", entityId));
    }
    // If id 7 is shown with serial 1, hidden and shown again with serial 2, the first load's
    // callback finds serial 2 in the entry and does nothing.
    const uint32_t serial = ++m_ShowCount;
    const std::shared_ptr<Request> request = ReferencePool::Acquire<Request>();
    request->entityId = entityId;
    request->serial = serial;
    request->logicType = logicType;
    request->assetName = assetName;
    request->groupName = groupName;
    request->userData = std::move(userData);
    // The entry must stand before LoadAsset, since with `sync` the callback runs inside that call
    // and looks for it.
    m_ById[entityId] = {.loading = request};
    ++m_LoadingCount;
    // The callbacks hold no more than the id and the serial, small enough to need no storage of their own; the
    // request stays in the id's entry.
    Components::Get<ResourceComponent>().LoadAsset<Template>(
        this, std::move(assetName),
        {[this, entityId, serial](auto&, const auto& asset, auto&&...) {
             // This shared pointer keeps the request alive through Arrive, even if a step in it
             // hides the id and erases the entry.
             if (std::shared_ptr<Request> request = WantedRequest(entityId, serial)) {
                 Arrive(*request, asset);
                 Retire(std::move(request));
             }
         },
         [this, entityId, serial](auto&, auto, const std::string& message, auto&) {
             if (std::shared_ptr<Request> request = WantedRequest(entityId, serial)) {
                 Fail(*request, message);
                 Retire(std::move(request));
             }
         }},
        priority, {}, sync);
}

void EntityComponent::HideEntity(int entityId, const UserData& userData)
{
    const Entry* found = m_ById.Find(entityId);
    if (!found) {
        return;
    }
    // Copied out, as EndEntry erases the entry that `found` points to.
    const Ref<EntityLogic> shown = found->shown;
    // The id is free before any handler runs: a nested hide of it finds nothing, and a handler may
    // show it anew.
    const bool wasLoading = EndEntry(entityId, *found);
    if (wasLoading) {
        showCancelled(entityId);
    } else if (shown) {
        Hide(*shown, userData);
    }
}

void EntityComponent::HideEntity(Ref<EntityLogic> entity, const UserData& userData)
{
    // Without this check, an outdated reference could hide a different entity that has since taken
    // the same id.
    if (IsValidEntity(entity)) {
        HideEntity(entity->Id(), userData);
    }
}

void EntityComponent::HideAllLoadedEntities()
{
    // The loop runs over a copy, and each hide checks validity again, so children already hidden
    // along with their parent are passed over.
    for (const Ref<EntityLogic>& entity : GetAllLoadedEntities()) {
        HideEntity(entity);
    }
}

void EntityComponent::HideAllLoadingEntities()
{
    // The ids are gathered first because HideEntity erases from m_ById, which must not change
    // under ForEach. Sorting makes the cancellations go out by ascending id.
    std::vector<int> loading;
    m_ById.ForEach([&](int entityId, const Entry& entry) {
        if (entry.loading) {
            loading.push_back(entityId);
        }
    });
    std::ranges::sort(loading);
    for (const int entityId : loading) {
        HideEntity(entityId);
    }
}

Ref<EntityLogic> EntityComponent::GetEntity(int entityId) const
{
    const Entry* found = m_ById.Find(entityId);
    return found ? found->shown : nullptr;
}

bool EntityComponent::IsLoadingEntity(int entityId) const
{
    const Entry* found = m_ById.Find(entityId);
    return found && found->loading;
}

// Forgets the id; true if it was loading.
bool EntityComponent::EndEntry(int entityId, const Entry& entry)
{
    // Read before the erase, since `entry` may lie in the map itself.
    const bool wasLoading = entry.loading != nullptr;
    if (wasLoading) {
        --m_LoadingCount;
    }
    m_ById.Erase(entityId);
    return wasLoading;
}

Ref<EntityLogic> EntityComponent::GetEntity(std::string_view assetName) const
{
    // Hidden entities stay in the list until the next update, hence the validity test. Of several
    // with the same asset, the one shown first is returned.
    const auto found = std::ranges::find_if(
        m_InOrder, [&](const auto& entity) { return IsValidEntity(entity) && entity->EntityAssetName() == assetName; });
    return found == m_InOrder.end() ? nullptr : *found;
}

std::vector<Ref<EntityLogic>> EntityComponent::GetAllLoadedEntities() const
{
    std::vector<Ref<EntityLogic>> entities = m_InOrder;
    std::erase_if(entities, [this](const auto& entity) { return !IsValidEntity(entity); });
    return entities;
}

void EntityComponent::AttachEntity(EntityLogic& child, EntityLogic& parent, Ref<Node> parentNode,
                                   const UserData& userData)
{
    Node& place = parentNode ? *parentNode : parent.GetNode();
    // Putting a node under its own descendant would close a loop in the tree.
    if (!IsValidEntity(child) || !IsValidEntity(parent) || place.IsBelow(child.GetNode())) {
        throw InvalidArgumentError(fmt::format("The entity {} cannot be attached to {}", child.Id(), parent.Id()));
    }
    // Leaving the old parent first keeps a child in one m_Attached list at most. Attaching again
    // to the same parent therefore runs the detach steps too.
    DetachEntity(child, userData);
    child.m_AttachedTo = parent;
    parent.m_Attached.emplace_back(child);
    child.GetNode().SetParent(place, false);
    Guarded([&] { parent.OnAttached(child, place, userData); });
    Guarded([&] { child.OnAttachTo(parent, place, userData); });
}

void EntityComponent::DetachEntity(EntityLogic& child, const UserData& userData)
{
    // The link is cleared before the steps run, so a nested detach does nothing.
    if (EntityLogic* parent = std::exchange(child.m_AttachedTo, nullptr).Get()) {
        std::erase(parent->m_Attached, &child);
        child.ReturnToOriginalParent();
        Guarded([&] { parent->OnDetached(child, userData); });
        Guarded([&] { child.OnDetachFrom(*parent, userData); });
    }
}

void EntityComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    // By index, as the list may grow; an entity shown in this pass waits for the next. The hidden ones are dropped in
    // the same pass, and those hidden during it in the next.
    const size_t count = m_InOrder.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (EntityLogic* entity = m_InOrder[i].Get()) {
            if (kept != i) {
                m_InOrder[kept] = m_InOrder[i];
            }
            ++kept;
            Guarded([&] { entity->OnUpdate(elapseSeconds, realElapseSeconds); });
        }
    }
    // With [A, hidden, C], A stays, C moves to index 1 and kept is 2. If C's update shows D, it is
    // appended at index 3; erasing from 2 up to 3 leaves [A, C, D].
    m_InOrder.erase(m_InOrder.begin() + static_cast<ptrdiff_t>(kept),
                    m_InOrder.begin() + static_cast<ptrdiff_t>(count));
}

void EntityComponent::OnShutdown()
{
    // Hiding comes first, so that loads started by OnHide are dropped below as well. Those raise
    // no showCancelled, and a late callback finds no entry.
    HideAllLoadedEntities();
    m_ById.EraseIf([](int, const Entry& entry) { return entry.loading != nullptr; });
    m_LoadingCount = 0;
}

// The id may have been hidden, and even asked for anew, since the request was made.
bool EntityComponent::IsWanted(const Request& request) const
{
    const Entry* found = m_ById.Find(request.entityId);
    // Compares identity, not ids, so it is false for a newer request of the same id and also once
    // Show has turned the entry.
    return found && found->loading.get() == &request;
}

std::shared_ptr<EntityComponent::Request> EntityComponent::WantedRequest(int entityId, uint32_t serial) const
{
    const Entry* found = m_ById.Find(entityId);
    if (!found || !found->loading || found->loading->serial != serial) {
        return nullptr;
    }
    return found->loading;
}

// Keeps a request that has ended for a later show, unless somebody holds it still.
void EntityComponent::Retire(std::shared_ptr<Request> request) const
{
    // A count of 1 means that this parameter is the sole owner, so reuse cannot change a request
    // that another caller is still reading.
    if (!IsWanted(*request) && request.use_count() == 1) {
        ReferencePool::Release(std::move(request));
    }
}

void EntityComponent::Arrive(const Request& request, const std::shared_ptr<const Template>& asset)
{
    if (!IsWanted(request)) {
        return;
    }
    EntityLogic* entity = nullptr;
    try {
        // Throws for a missing group, among other things; Fail then turns the error into an event,
        // unless the show was cancelled meanwhile.
        entity = &TakeInstance(request, *asset);
    } catch (const std::exception& error) {
        Log::Error("The entity \"{}\" cannot be shown: {}", request.assetName, error.what());
        return Fail(request, error.what());
    }
    entity->m_Id = request.entityId;
    // An unset original parent marks an instance that has never been initialized, which is what
    // limits OnInit to one run. The id is set already, so OnInit can read it.
    if (!entity->m_OriginalParent) {
        entity->m_OriginalParent = entity->GetNode().Parent();
        Guarded([&] { entity->OnInit(request.userData); });
    }
    // Making the instance or OnInit may have hidden the id. The instance then goes to the pool
    // without an OnShow.
    if (IsWanted(request)) {
        Show(*entity, request);
    } else {
        Recycle(*entity);
    }
}

void EntityComponent::Fail(const Request& request, const std::string& message)
{
    if (IsWanted(request)) {
        // This drops the entry's hold on the request; the caller's pointer keeps it alive for the
        // event below.
        EndEntry(request.entityId, *m_ById.Find(request.entityId));
        Components::Get<EventComponent>().Fire(
            ShowEntityFailureEventArgs::Create(request.entityId, request.assetName, message, request.userData));
    }
}

EntityLogic& EntityComponent::TakeInstance(const Request& request, const Template& asset)
{
    const Ref<EntityGroup> group = GetEntityGroup(request.groupName);
    if (!group) {
        throw MissingKeyError("There is no entity group \"" + request.groupName + "\"");
    }
    request.WritePoolKey(m_PoolKey);
    // The cast holds because the pool is filled only below, with entity logic whose class name is
    // part of the key.
    if (const Ref<Behaviour> idle = group->m_Instances.Take(m_PoolKey)) {
        return static_cast<EntityLogic&>(*idle);
    }

    // A template may bring its logic along, to give it settings. Making it may show other entities.
    std::string key = m_PoolKey;
    Node& node = Instantiate(asset, group->Root());
    Ref<EntityLogic> entity = node.Get<EntityLogic>();
    // The class must match exactly: a template's logic that merely derives from the requested
    // class does not serve, and a new one is added.
    if (const EntityLogic* own = entity.Get(); !own || typeid(*own) != *request.logicType.type) {
        entity = static_cast<EntityLogic&>(node.Add(request.logicType.create()));
    }
    EntityLogic& made = *entity;
    made.m_AssetName = request.assetName;
    made.m_Group = group;
    // Uses the local key, as a nested show may have rewritten m_PoolKey by now. Recycle later
    // gives the instance back through the handle.
    group->m_Instances.Add(std::move(key), made, &Node::Destroy, made.m_PoolHandle);
    return made;
}

void EntityComponent::Show(EntityLogic& entity, const Request& request)
{
    // References taken outside a showing end here, so that one which should be lasting fails at once, not on reuse.
    entity.ExpireReferences();
    // Taken after the expiry, so it tests false only once this showing has ended.
    const Ref<EntityLogic> showing = entity;
    // The id's entry turns from loading to shown.
    *m_ById.Find(request.entityId) = {.shown = showing};
    // The entry stays while the loading count falls: with 3 entries, 2 of them loading,
    // EntityCount goes from 1 to 2.
    --m_LoadingCount;
    m_InOrder.push_back(showing);
    // Set before the activation, so that code run by it already finds the entity available.
    entity.m_Available = true;
    entity.SetActive(true);
    if (showing) {
        Guarded([&] { entity.OnShow(request.userData); });
    }
    if (showing) {
        Components::Get<EventComponent>().Fire(
            ShowEntitySuccessEventArgs::Create(request.entityId, request.logicType, showing, request.userData));
    } else {
        // The hide that came in between found the entry as shown and raised no cancellation, so it
        // is raised here.
        showCancelled(request.entityId);
    }
}

void EntityComponent::Hide(EntityLogic& entity, const UserData& userData)
{
    // A copy, as hiding a child detaches it and so erases it from m_Attached.
    for (const Ref<EntityLogic>& child : std::vector(entity.m_Attached)) {
        HideEntity(child, userData);
    }
    // Runs while the entity is still available, so the detach steps see it as shown.
    DetachEntity(entity, userData);
    Guarded([&] { entity.OnHide(App().IsShuttingDown(), userData); });
    Recycle(entity);
    // The id is still readable after recycling, as only the next Arrive overwrites it.
    Components::Get<EventComponent>().Fire(HideEntityCompleteEventArgs::Create(entity.Id(), userData));
}

void EntityComponent::Recycle(EntityLogic& entity)
{
    // Cleared first, so that SetVisible does nothing from here on and OnDestroy does not hide the
    // entity again.
    entity.m_Available = false;
    entity.SetActive(false);
    entity.ExpireReferences();
    // A tween left running would go on changing the pooled instance, even in its next showing.
    Tweens::KillBelow(entity.GetNode());
    entity.ReturnToOriginalParent();
    entity.Group().m_Instances.GiveBack(entity.m_PoolHandle, [&entity] { entity.OnRecycle(); });
}

} // namespace Vantor

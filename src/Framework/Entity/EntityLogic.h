#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Core/UserData.h"
#include "Framework/Pool/InstancePool.h"

namespace Vantor {

class EntityGroup;

// An entity: the behaviour that the entity component adds to a pooled instance of a template.
//
// A Ref to it names one showing and tests false from the hide on. A helper that is set up before the first showing
// (in the constructor, OnCreate or OnInit) and serves them all therefore holds Ref<T>::Lasting(this).
// Its tasks, listeners and timers outlast a hide, so after a wait a task checks a Ref that it took before.
//
// The steps below are empty; the component shows and hides the node around them. Each is an error boundary.
class EntityLogic : public Behaviour {
public:
    // Those of the current or the last showing.
    int Id() const { return m_Id; }
    const std::string& EntityAssetName() const { return m_AssetName; }
    EntityGroup& Group() const;

    // True from just before OnShow until OnHide has returned.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && IsActive(); }
    // Does nothing while the entity is hidden.
    void SetVisible(bool visible);

    // The parent that the node had at OnInit, to which it returns when it is hidden.
    Ref<Node> OriginalParent() const { return m_OriginalParent; }

protected:
    // Once for an instance, before its first OnShow.
    virtual void OnInit(const UserData& userData) {}
    // At the end of the frame of a hide, as the instance goes back to its pool.
    virtual void OnRecycle() {}
    virtual void OnShow(const UserData& userData) {}
    virtual void OnHide(bool isShutdown, const UserData& userData) {}
    virtual void OnAttached(EntityLogic& childEntity, Node& parentNode, const UserData& userData) {}
    virtual void OnDetached(EntityLogic& childEntity, const UserData& userData) {}
    virtual void OnAttachTo(EntityLogic& parentEntity, Node& parentNode, const UserData& userData) {}
    virtual void OnDetachFrom(EntityLogic& parentEntity, const UserData& userData) {}
    // Every frame while it is shown, whether or not its node is active.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}

    // Hides an entity whose node is destroyed under it. An override calls this one.
    void OnDestroy() override;

private:
    friend class EntityComponent;

    void ReturnToOriginalParent();

    int m_Id = 0;
    std::string m_AssetName;
    Ref<EntityGroup> m_Group;
    InstancePool::Handle m_PoolHandle;
    Ref<Node> m_OriginalParent;
    Ref<EntityLogic> m_AttachedTo;
    std::vector<Ref<EntityLogic>> m_Attached;
    bool m_Available = false;
    bool m_IsBeingDestroyed = false;
};

// A class of entity logic as a value.
struct EntityLogicType {
    template <std::derived_from<EntityLogic> Logic>
    static EntityLogicType Of()
    {
        return {&typeid(Logic), [] { return std::unique_ptr<EntityLogic>(new Logic()); }};
    }

    template <typename Logic>
    bool Is() const
    {
        return type && *type == typeid(Logic);
    }

    const std::type_info* type = nullptr;
    std::unique_ptr<EntityLogic> (*create)() = nullptr;
};

} // namespace Vantor

#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Task.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class Fields;
class Node;
struct TemplateNode;

// Whether a search looks at inactive nodes. "Active only" goes by the flags of the nodes other than the starting one.
enum class Search { ActiveOnly, IncludeInactive };

// A piece of function attached to a node, which owns it. Override the steps that it needs; each step of each
// behaviour is an error boundary of its own.
class Behaviour : public Object {
public:
    // Not yet known in the constructor: use OnCreate.
    Node& GetNode() const { return m_Node ? *m_Node : ThrowWithoutNode(); }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy: the time between OnEnable and OnDisable.
    bool IsRunning() const { return m_IsRunning; }

    // Shorthands for the node's operations.
    void SetActive(bool active) const;
    bool IsActive() const;
    template <typename T>
    Ref<T> Get() const;

    // Disables the behaviour now, and removes it from its node at the end of the frame.
    void Destroy();

    void StopAllRoutines() { CancelTasks(true); }

    // Calls `action` now and then at every interval of game time, until cancelled or deactivated.
    Routine Repeat(Seconds interval, std::function<void()> action);

    // Takes the settings that a template gives, before OnCreate. An override calls its base first.
    virtual void Load(const Fields& fields);

    // Behaviours with a lower order get their per-frame steps earlier; equal ones in the order of their enabling.
    virtual int UpdateOrder() const { return 0; }

    // A number that a kind of behaviour may give itself, so that a walk over the whole scene that looks for a few
    // kinds needs no cast. 0 for most, and below 32.
    uint8_t WalkTag() const { return m_WalkTag; }

protected:
    explicit Behaviour(uint8_t walkTag = 0) : m_WalkTag(walkTag) {}

    // Once, inside the call that makes the behaviour, also on an inactive node. Children come before parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first per-frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // At the end of the frame in which it was destroyed, while references to it still hold.
    virtual void OnDestroy() {}

    // For a behaviour that is mostly idle: Sleep, called from a per-frame step, ends those steps until Wake.
    void Sleep();
    void Wake();

private:
    friend class Node;
    friend class Scene;

    // Per-frame steps. These defaults take the behaviour off that step's list, so an override does not call them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Create();
    void RefreshRunning();
    [[noreturn]] static Node& ThrowWithoutNode();

    Node* m_Node = nullptr;
    uint8_t m_UnusedSteps = 0; // one bit for each Scene::Step
    uint8_t m_ListedSteps = 0;
    uint8_t m_WalkTag = 0;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_HasStarted = false;
    bool m_IsDestroyed = false;
};

// An object of the scene tree: a name, a placement, ordered children and behaviours. The scene owns every node.
class Node : public Object {
public:
    // Makes an active node as the last child of `parent`, or as a root.
    template <std::derived_from<Node> T = Node>
    static T& Create(std::string name, Ref<Node> parent = nullptr)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(), std::move(name), parent));
    }
    static Node& Adopt(std::unique_ptr<Node> node, std::string name, Ref<Node> parent);

    // Deactivates the node now. It is freed with its children at the end of the frame; references hold until then.
    void Destroy();
    bool IsDestroyed() const { return m_IsDestroyed; }

    // Takes the settings that a template gives. An override calls its base first.
    virtual void Load(const Fields& fields);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    int Layer() const { return m_Layer; }
    // From 0 to 31.
    void SetLayer(int layer);

    // The node's own flag, and whether all above it are active too.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool active);

    // ---- Hierarchy

    Ref<Node> Parent() const { return m_Parent; }
    // Appends the node to the children of `parent`, or to the roots. Nothing happens if it is there already.
    void SetParent(Ref<Node> parent, bool keepWorldPlacement = true);
    // True for `ancestor` itself too.
    bool IsBelow(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // Empty when there is none. Find takes "a/b" and sees inactive nodes too.
    Ref<Node> Child(int index) const;
    Ref<Node> Find(std::string_view path) const;
    // A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;

    int SiblingIndex() const;
    // An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // The lists themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return m_Children; }
    const std::vector<std::unique_ptr<Behaviour>>& BehaviourList() const { return m_Behaviours; }
    // Whether any behaviour of the node has one of the walk tags in `tags`, a bit for each (see WalkBit). A walk
    // looks at the behaviours of the few nodes that hold what it seeks.
    bool HoldsWalkTag(uint32_t tags) const { return (m_WalkTags & tags) != 0; }
    static constexpr uint32_t WalkBit(uint8_t tag) { return 1u << tag; }

    // ---- Behaviours. A search for a kind of Node, such as RectNode, looks at the nodes themselves.

    // Adds a behaviour and runs its creation and enable steps.
    template <std::derived_from<Behaviour> T, typename... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);

    template <typename T>
    Ref<T> Get() const
    {
        return dynamic_cast<T*>(FindOwn(Is<T>));
    }

    template <typename T>
    T& GetOrAdd()
    {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    // On this node, or on the nearest one above it.
    template <typename T>
    Ref<T> GetInParents(Search search = Search::ActiveOnly) const
    {
        return dynamic_cast<T*>(FindAbove(Is<T>, search));
    }

    // On this node or below it, depth first.
    template <typename T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const
    {
        return dynamic_cast<T*>(FindBelow(Is<T>, search, nullptr));
    }

    template <typename T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Object*> all;
        FindBelow(Is<T>, search, &all);
        std::vector<Ref<T>> refs;
        for (Object* object : all) {
            refs.emplace_back(dynamic_cast<T*>(object));
        }
        return refs;
    }

    // ---- Building a whole tree first, as templates do

    // Adds a behaviour that sleeps until Awaken.
    Behaviour& AddDormant(std::unique_ptr<Behaviour> behaviour);
    // Runs the creation steps of the dormant behaviours from here down, children first, and then their enable steps.
    void Awaken();
    // The part of a template that the node was made from, if any.
    const std::shared_ptr<const TemplateNode>& Origin() const { return m_Origin; }
    void SetOrigin(std::shared_ptr<const TemplateNode> origin) { m_Origin = std::move(origin); }

    // ---- Placement: "local" is relative to the parent, the rest is in world space

    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // The product of the scales from the root down, which ignores any skew.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    // A zero direction changes nothing.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    const Mat4& LocalToWorld() const { return m_IsWorldStale ? RefreshWorld() : m_LocalToWorld; }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    // Along an axis that is scaled to nothing the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Raised by the first change of the world placement since it was last read. A listener only takes note.
    Signal<> placementStale;

protected:
    // For kinds of node that derive their position from something else.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged(bool keptWorldPlacement) {}
    // A child has come or gone, changed its place in the order, or changed its own active flag.
    virtual void OnChildrenChanged() {}
    // Moves the node without calling OnLocalPositionSet.
    void StoreLocalPosition(Vec3 position);

private:
    friend class Behaviour;
    friend class Scene;

    using Test = bool (*)(const Object&);

    template <typename T>
    static bool Is(const Object& object)
    {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    Object* FindOwn(Test test, std::vector<Object*>* all = nullptr) const;
    Object* FindAbove(Test test, Search search) const;
    Object* FindBelow(Test test, Search search, std::vector<Object*>* all) const;

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void CollectBehaviours(std::vector<Behaviour*>& into, bool childrenFirst) const;
    void TellParent() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Behaviour*>& affected);
    void InvalidateWorld();
    const Mat4& RefreshWorld() const;
    void RefreshWalkTags();

    // What showing, hiding and reparenting read comes first, so that it shares a cache line or two with the header.
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Behaviour>> m_Behaviours;
    int m_Layer = 0;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDestroyed = false;
    mutable bool m_IsWorldStale = true; // if set, it is set on every node below too
    uint32_t m_WalkTags = 0;            // a bit for the walk tag of each behaviour
    std::string m_Name;
    std::string m_Tag;
    std::shared_ptr<const TemplateNode> m_Origin;
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = glm::identity<Quat>();
    Vec3 m_LocalScale{1};
    mutable Mat4 m_LocalToWorld{1};
};

template <typename T>
Ref<T> Behaviour::Get() const
{
    return GetNode().Get<T>();
}

} // namespace Vantor

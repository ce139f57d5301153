/*
 * Keeps a tree of nodes in which each list of siblings owns its nodes, so moving a node means
 * moving its owning pointer between lists. Changes of activity spread down the tree first and
 * reach the behaviours afterwards, through one shared list of pointers. World matrices are
 * computed only when read: a change of placement marks a branch stale, and the next read rebuilds
 * the matrix from the parent's. Searches go up or down the tree with one type test and serve the
 * typed templates of the header.
 */
#include "Engine/Core/Node.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Scene.h"

#include <algorithm>
#include <utility>

// Nodes and behaviours are freed only at the end of the frame, so the raw pointers that these walks collect stay valid
// whatever the callbacks do.

namespace Vantor {
namespace {

// Works per component: (2, 3, 4) by (1, 2, 0) gives (2, 1.5, 0), so a flat scale yields no
// infinities.
Vec3 DivideOrZero(Vec3 a, Vec3 b)
{
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

} // namespace

VANTOR_CLASS(Node);

// The parent must be set before Siblings() is called, as that picks the list to join. The activity
// flag is written directly instead of spread, which fits a fresh node whose own flag is on and
// which has nothing below it yet.
Node& Node::Adopt(std::unique_ptr<Node> node, std::string name, Ref<Node> parent)
{
    Node& adopted = *node;
    adopted.m_Name = std::move(name);
    adopted.m_Parent = parent.Get();
    adopted.m_IsActiveInHierarchy = !parent || parent->m_IsActiveInHierarchy;
    adopted.Siblings().push_back(std::move(node));
    adopted.OnParentChanged(false);
    adopted.TellParent();
    return adopted;
}

void Node::Destroy()
{
    // A second call does nothing, so a node is queued once. The mark comes before RefreshActivity,
    // which reads it to turn off the whole branch; the children are not marked themselves.
    if (!std::exchange(m_IsDestroyed, true)) {
        App().GetScene().m_DestroyedNodes.emplace_back(this);
        TellParent();
        RefreshActivity();
    }
}

// Values pass through the setters, so the layer check, the position hook and the stale marks work
// as they do for any other caller. A setter runs only when its field was read.
void Node::Load(const Fields& fields)
{
    fields.Read("tag", m_Tag);
    if (std::string layer; fields.Read("layer", layer)) {
        SetLayer(LayerByName(layer));
    }
    if (Vec3 position; fields.Read("position", position)) {
        SetLocalPosition(position);
    }
    if (Vec3 degrees; fields.Read("rotation", degrees)) {
        SetLocalEulerAngles(degrees);
    }
    if (Vec3 scale{1}; fields.Read("scale", scale)) {
        SetLocalScale(scale);
    }
    if (bool active; fields.Read("active", active)) {
        SetActive(active);
    }
}

std::string Node::Path() const
{
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(int layer)
{
    if (layer < 0 || layer >= kLayerCount) {
        throw InvalidArgumentError("There is no such layer");
    }
    m_Layer = layer;
}

// ---- Activity

void Node::SetActive(bool active)
{
    // The parent hears only of a real change of the node's own flag. Below an inactive parent the
    // flag can change while activity in the hierarchy does not; then SpreadActivity collects
    // nothing and no behaviour is touched.
    if (std::exchange(m_IsActive, active) != active) {
        TellParent();
    }
    RefreshActivity();
}

// All flags are settled before the first callback runs, so that every callback sees a consistent tree.
void Node::RefreshActivity()
{
    // One list serves every change, also those that the callbacks make: each uses the part past where it began.
    // Pools show and hide thousands of entities a frame, which should not cost as many allocations. It is never
    // destroyed, as objects that outlive main may still change.
    static std::vector<Behaviour*>& s_Affected = *new std::vector<Behaviour*>;
    // Cuts the list back on every way out, exceptions included. If an outer call holds entries 0
    // to 4, a nested one appends from 5 and shrinks the list to 5 again, leaving the outer entries
    // in place.
    struct Truncation {
        size_t start = s_Affected.size();
        ~Truncation() { s_Affected.resize(start); }
    } truncation;
    SpreadActivity(s_Affected);
    // The end is fixed before callbacks run. The loops use indices because a nested call may grow
    // the vector and move its storage, which would break iterators.
    const size_t end = s_Affected.size();
    if (!m_IsActiveInHierarchy) {
        for (size_t i = truncation.start; i < end; ++i) {
            s_Affected[i]->StopAllRoutines();
        }
    }
    for (size_t i = truncation.start; i < end; ++i) {
        s_Affected[i]->RefreshRunning();
    }
}

void Node::SpreadActivity(std::vector<Behaviour*>& affected)
{
    // A node's state depends on its own flags and its parent's state alone. So where the state
    // stays the same, everything below is right already and the walk can stop; parents are settled
    // before their children read them.
    const bool active = m_IsActive && !m_IsDestroyed && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    if (std::exchange(m_IsActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& behaviour : m_Behaviours) {
        affected.push_back(behaviour.get());
    }
    for (const auto& child : m_Children) {
        child->SpreadActivity(affected);
    }
}

// ---- Hierarchy

std::vector<std::unique_ptr<Node>>& Node::Siblings() const
{
    return m_Parent ? m_Parent->m_Children : App().GetScene().m_Roots;
}

std::unique_ptr<Node> Node::Detach()
{
    // The caller receives ownership and must put the node into a list, or it is freed. The parent
    // is told after the erase, so it sees the shorter list, but before m_Parent is cleared, as
    // TellParent needs it.
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    TellParent();
    m_Parent = nullptr;
    return self;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPlacement)
{
    if (parent == m_Parent) {
        return;
    }
    // IsBelow also holds for the node itself, so both a node under itself and one under its own
    // descendant are refused. Either would form a loop of owners cut off from the scene.
    if (parent && parent->IsBelow(*this)) {
        throw InvalidArgumentError("\"" + m_Name + "\" cannot become a child of itself");
    }
    // The world placement must be read while the old parent is still set; afterwards the same
    // calls would answer in terms of the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<Node> self = Detach();
    m_Parent = parent.Get();
    Siblings().push_back(std::move(self));
    InvalidateWorld();

    if (keepWorldPlacement) {
        // Stored without the position hook, since OnParentChanged reports the move. For the scale,
        // a world scale of 2 under a parent of world scale 4 becomes a local 0.5.
        StoreLocalPosition(parent ? parent->ToLocal(position) : position);
        SetRotation(rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    OnParentChanged(keepWorldPlacement);
    TellParent();
    RefreshActivity();
}

bool Node::IsBelow(const Node& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsBelow(ancestor));
}

Ref<Node> Node::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? m_Children[index].get() : nullptr;
}

Ref<Node> Node::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) {
            continue;
        }
        // A matching name without the rest of the path does not end the search: for "a/b", a first
        // "a" that lacks "b" is passed over and the next "a" is tried.
        if (Ref<Node> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> children;
    for (const auto& child : m_Children) {
        children.emplace_back(child.get());
    }
    return children;
}

int Node::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Shifts the nodes in between by one and keeps their order. In A B C D, moving B to 3 gives A
    // C D B, and moving D to 1 gives A D B C. An equal place rotates nothing.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    TellParent();
}

void Node::TellParent() const
{
    if (m_Parent) {
        m_Parent->OnChildrenChanged();
    }
}

// ---- Behaviours

Behaviour& Node::AddDormant(std::unique_ptr<Behaviour> behaviour)
{
    behaviour->m_Node = this;
    m_WalkTags |= WalkBit(behaviour->WalkTag());
    return *m_Behaviours.emplace_back(std::move(behaviour));
}

void Node::RefreshWalkTags()
{
    // Rebuilt from nothing because several behaviours may share a bit, so one leaving does not
    // mean that its bit can be cleared.
    m_WalkTags = 0;
    for (const auto& behaviour : m_Behaviours) {
        m_WalkTags |= WalkBit(behaviour->WalkTag());
    }
}

Behaviour& Node::Add(std::unique_ptr<Behaviour> behaviour)
{
    Behaviour& added = AddDormant(std::move(behaviour));
    added.Create();
    added.RefreshRunning();
    return added;
}

void Node::Awaken()
{
    std::vector<Behaviour*> behaviours;
    CollectBehaviours(behaviours, true);
    // Behaviours created earlier are left out, so OnCreate does not run twice for them.
    std::erase_if(behaviours, [](const Behaviour* behaviour) { return behaviour->m_IsCreated; });

    // None counts as created before all are, so a creation step that activates a node enables nothing early.
    for (Behaviour* behaviour : behaviours) {
        Guarded([behaviour] { behaviour->OnCreate(); });
    }
    for (Behaviour* behaviour : behaviours) {
        behaviour->m_IsCreated = true;
    }
    // Collected anew, since creation steps may have added nodes or behaviours. This time parents
    // come before children.
    behaviours.clear();
    CollectBehaviours(behaviours, false);
    for (Behaviour* behaviour : behaviours) {
        behaviour->RefreshRunning();
    }
}

void Node::CollectBehaviours(std::vector<Behaviour*>& into, bool childrenFirst) const
{
    const auto collectOwn = [&] {
        for (const auto& behaviour : m_Behaviours) {
            into.push_back(behaviour.get());
        }
    };
    if (!childrenFirst) {
        collectOwn();
    }
    for (const auto& child : m_Children) {
        child->CollectBehaviours(into, childrenFirst);
    }
    if (childrenFirst) {
        collectOwn();
    }
}

// These give the first match; or, with `all`, append every match to it and give none.
Object* Node::FindOwn(Test test, std::vector<Object*>* all) const
{
    // With `all` set this is false even for a match, which keeps the callers' loops running to the
    // end.
    const auto isAnswer = [&](Object& candidate) {
        const bool matches = test(candidate);
        if (matches && all) {
            all->push_back(&candidate);
        }
        return matches && !all;
    };
    if (Node& self = const_cast<Node&>(*this); isAnswer(self)) {
        return &self;
    }
    for (const auto& behaviour : m_Behaviours) {
        if (!behaviour->m_IsDestroyed && isAnswer(*behaviour)) {
            return behaviour.get();
        }
    }
    return nullptr;
}

Object* Node::FindAbove(Test test, Search search) const
{
    for (const Node* node = this; node; node = node->m_Parent) {
        // An inactive ancestor is skipped, but the climb goes on past it. FindBelow differs: an
        // inactive child hides its whole branch.
        const bool isSearched = node == this || node->m_IsActive || search == Search::IncludeInactive;
        if (Object* found = isSearched ? node->FindOwn(test) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Object* Node::FindBelow(Test test, Search search, std::vector<Object*>* all) const
{
    Object* found = FindOwn(test, all);
    for (auto child = m_Children.begin(); !found && child != m_Children.end(); ++child) {
        if (!(*child)->m_IsDestroyed && ((*child)->m_IsActive || search == Search::IncludeInactive)) {
            found = (*child)->FindBelow(test, search, all);
        }
    }
    return found;
}

// ---- Placement

void Node::InvalidateWorld()
{
    // A node already marked has only marked nodes below it, so the walk stops there. Moving a node
    // many times between reads therefore costs one walk.
    if (!std::exchange(m_IsWorldStale, true)) {
        placementStale();
        for (const auto& child : m_Children) {
            child->InvalidateWorld();
        }
    }
}

void Node::StoreLocalPosition(Vec3 position)
{
    m_LocalPosition = position;
    InvalidateWorld();
}

void Node::SetLocalPosition(Vec3 position)
{
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

void Node::SetLocalRotation(Quat rotation)
{
    m_LocalRotation = glm::normalize(rotation); // an all-zero rotation becomes none
    InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale)
{
    m_LocalScale = scale;
    InvalidateWorld();
}

void Node::SetPosition(Vec3 position)
{
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Quat Node::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Node::SetRotation(Quat rotation)
{
    // Solves parent * local = rotation for local. The conjugate serves as the inverse because
    // SetLocalRotation keeps rotations at unit length.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const
{
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void Node::SetForward(Vec3 direction)
{
    if (Normalized(direction) != Vec3(0)) {
        SetRotation(LookRotation(direction));
    }
}

const Mat4& Node::RefreshWorld() const
{
    m_IsWorldStale = false;
    const glm::mat3 turn = glm::mat3_cast(m_LocalRotation);
    // Scaled rotation axes as columns, then the position: the same as translation * rotation *
    // scale, without the matrix products.
    const Mat4 local(Vec4(turn[0] * m_LocalScale.x, 0), Vec4(turn[1] * m_LocalScale.y, 0),
                     Vec4(turn[2] * m_LocalScale.z, 0), Vec4(m_LocalPosition, 1));
    // Reading the parent's matrix refreshes stale ancestors too, so a fresh node never sits below
    // a stale one, which InvalidateWorld relies on.
    m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
    return m_LocalToWorld;
}

// Undoes one node at a time instead of inverting the matrix, which a flat scale such as (1, 1, 0) would not allow.
Vec3 Node::ToLocal(Vec3 worldPoint) const
{
    // The recursion starts at the root, then each node takes off its position, rotation and scale,
    // in that order. For an unturned root at (1, 0, 0) with scale 2, the world point (5, 0, 0)
    // becomes (2, 0, 0).
    const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

} // namespace Vantor

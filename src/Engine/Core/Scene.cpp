/*
 * Finds nodes by path, runs the per-frame steps of behaviours and frees what was destroyed. Enlist
 * puts a behaviour among the arrivals of a step; the next Run of that step merges them into the
 * sorted entries and drops those that have stopped. Freeing is a separate pass over the lists of
 * destroyed objects: destroy steps come first, then references die, tasks are cancelled, and the
 * memory goes last.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>
#include <utility>

namespace Vantor {

Ref<Node> Scene::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    // A match whose remaining path leads nowhere, or to an inactive node, does not end the search:
    // for "a/b", a later "a" may still hold an active "b".
    for (const Ref<Node>& node : FindAll<Node>()) {
        if (node->Name() != path.substr(0, slash)) {
            continue;
        }
        const Ref<Node> found = slash == path.npos ? node : node->Find(path.substr(slash + 1));
        if (found && found->IsActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

// ---- Per-frame steps

void Scene::Enlist(Behaviour& behaviour)
{
    for (const Step step : kSteps) {
        // A step that is already listed is skipped, so enlisting twice does not run it twice.
        if (!((behaviour.m_UnusedSteps | behaviour.m_ListedSteps) & BitOf(step))) {
            behaviour.m_ListedSteps |= BitOf(step);
            m_StepLists[static_cast<size_t>(step)].arrivals.push_back(
                {Ref<Behaviour>::Lasting(&behaviour), behaviour.UpdateOrder()});
        }
    }
}

void Scene::Run(Step step)
{
    auto& [entries, arrivals] = m_StepLists[static_cast<size_t>(step)];
    // Sort and merge are both stable, so equal orders keep the order of enlisting: entries 0 and 5
    // with arrivals 5 and 0 become 0, 0, 5, 5, the older of each pair first.
    std::ranges::stable_sort(arrivals, {}, &StepList::Entry::order);
    const auto firstArrival = entries.insert(entries.end(), arrivals.begin(), arrivals.end());
    std::ranges::inplace_merge(entries, firstArrival, {}, &StepList::Entry::order);
    arrivals.clear();

    // The steps run inside the predicate, so one walk both runs and prunes. A behaviour enlisted
    // meanwhile goes to the arrivals, which leaves the entries under this walk alone.
    std::erase_if(entries, [step](const StepList::Entry& entry) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour) {
            return true;
        }
        Run(step, *behaviour);
        const bool leaves = !behaviour->m_IsRunning || (behaviour->m_UnusedSteps & BitOf(step));
        if (leaves) {
            // Without this, Enlist would take the behaviour for listed and never add it again.
            behaviour->m_ListedSteps &= ~BitOf(step);
        }
        return leaves;
    });
}

void Scene::Run(Step step, Behaviour& behaviour)
{
    if (behaviour.m_IsRunning && !std::exchange(behaviour.m_HasStarted, true)) {
        Guarded([&] { behaviour.OnStart(); });
    }
    // Asked again, because OnStart may have stopped the behaviour.
    if (!behaviour.m_IsRunning) {
        return;
    }
    Guarded([&] {
        switch (step) {
        case Step::Fixed: return behaviour.OnFixedStep();
        case Step::Frame: return behaviour.OnFrame();
        case Step::Late: return behaviour.OnLateFrame();
        }
    });
}

// ---- Freeing

void Scene::DestroyAll()
{
    while (!m_Roots.empty()) {
        for (size_t i = m_Roots.size(); i-- > 0;) {
            // The size is checked again so that the walk holds if destroying one root shrinks the
            // list by more.
            if (i < m_Roots.size()) {
                m_Roots[i]->Destroy();
            }
        }
        FreeDestroyed();
    }
}

bool Scene::FreeDestroyed()
{
    // The lists are taken out first, so whatever a destroy step adds waits for the next call
    // instead of changing the list being walked.
    const auto behaviours = std::exchange(m_DestroyedBehaviours, {});
    const auto nodes = std::exchange(m_DestroyedNodes, {});
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) {
            Free(*behaviour);
        }
    }
    for (const Ref<Node>& node : nodes) {
        // A node that was freed along with its parent earlier in this loop tests false here.
        if (node) {
            Free(*node);
        }
    }
    return !behaviours.empty() || !nodes.empty();
}

void Scene::RunDestroyStep(Behaviour& behaviour)
{
    behaviour.m_IsDestroyed = true;
    // The flag is cleared before the call, so OnDestroy runs at most once, and not at all for a
    // behaviour that was never created.
    if (std::exchange(behaviour.m_IsCreated, false)) {
        Guarded([&] { behaviour.OnDestroy(); });
    }
}

void Scene::Free(Behaviour& behaviour)
{
    RunDestroyStep(behaviour);
    behaviour.EndLife();
    behaviour.CancelTasks();

    auto& list = behaviour.m_Node->m_Behaviours;
    const auto place = std::ranges::find(list, &behaviour, &std::unique_ptr<Behaviour>::get);
    // Keeps the object alive to the end of the function, as its m_Node is still read after the
    // erase.
    const std::unique_ptr<Behaviour> freed = std::move(*place);
    list.erase(place);
    behaviour.m_Node->RefreshWalkTags();
}

void Scene::Free(Node& node)
{
    // A destroy step may rescue a child by moving it away, or move a new one in.
    std::vector<Behaviour*> behaviours;
    // The first round only collects. Later rounds run the destroy steps and collect again, until
    // no behaviour found below the node still has its step to come.
    do {
        for (Behaviour* behaviour : std::exchange(behaviours, {})) {
            if (behaviour->m_Node->IsBelow(node)) {
                RunDestroyStep(*behaviour);
            }
        }
        node.CollectBehaviours(behaviours, false);
    } while (std::ranges::any_of(behaviours, &Behaviour::m_IsCreated));

    // Every reference dies first, then the tasks go, and only then the objects that their frames may point into.
    const std::unique_ptr<Node> freed = node.Detach();
    std::vector<Object*> objects(behaviours.begin(), behaviours.end());
    for (std::vector<Node*> open{&node}; !open.empty();) {
        Node* next = open.back();
        open.pop_back();
        objects.push_back(next);
        std::ranges::transform(next->m_Children, std::back_inserter(open), &std::unique_ptr<Node>::get);
    }
    for (Object* object : objects) {
        object->EndLife();
    }
    for (Object* object : objects) {
        object->CancelTasks();
    }
}

} // namespace Vantor

#pragma once

#include "Engine/Core/Node.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantor {

// The tree of all nodes: it owns them, runs their behaviours and frees what was destroyed. Reach it by
// App().GetScene().
class Scene final {
public:
    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_Roots; }

    // The first active node with that name, at any depth; "a/b" goes on from such a node through its children.
    Ref<Node> Find(std::string_view path) const;

    // The behaviours or nodes of a class, depth first.
    template <typename T>
    std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> all;
        for (const auto& root : m_Roots) {
            if (root->IsActiveInHierarchy() || search == Search::IncludeInactive) {
                std::ranges::copy(root->template GetAllInChildren<T>(search), std::back_inserter(all));
            }
        }
        return all;
    }

    template <typename T>
    Ref<T> FindFirst(Search search = Search::ActiveOnly) const
    {
        const auto all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Application;
    friend class Behaviour;
    friend class Node;

    enum class Step { Fixed, Frame, Late };
    static constexpr std::array kSteps = {Step::Fixed, Step::Frame, Step::Late};
    static constexpr uint8_t BitOf(Step step) { return 1 << static_cast<int>(step); }

    // The behaviours that get one of the per-frame steps.
    struct StepList {
        struct Entry {
            Ref<Behaviour> behaviour;
            int order;
        };
        std::vector<Entry> entries;
        std::vector<Entry> arrivals; // join when the step next begins
    };

    void Enlist(Behaviour& behaviour);
    void Run(Step step);
    static void Run(Step step, Behaviour& behaviour);
    void DestroyAll();
    // False if there was nothing to free.
    bool FreeDestroyed();
    static void Free(Node& node);
    static void Free(Behaviour& behaviour);
    static void RunDestroyStep(Behaviour& behaviour);

    std::vector<std::unique_ptr<Node>> m_Roots;
    std::array<StepList, kSteps.size()> m_StepLists;
    std::vector<Ref<Node>> m_DestroyedNodes;
    std::vector<Ref<Behaviour>> m_DestroyedBehaviours;
};

} // namespace Vantor

#pragma once

#include "Engine/Core/Node.h"

#include <vector>

namespace Vantor {

// The ordered list of widgets that a view's code uses, as its template declares it.
class ComponentAutoBindTool final : public Behaviour {
public:
    // Throws when the node has no binding list.
    static const ComponentAutoBindTool& Of(const Node& view);

    void Load(const Fields& fields) override;

    // Logs an error and gives none for an index outside the list or an entry of another kind.
    template <typename T>
    Ref<T> GetBindComponent(int index) const
    {
        if (!CheckIndex(index)) {
            return nullptr;
        }
        const Ref<T> component = m_BindComs[index].As<T>();
        if (!component) {
            LogWrongKind();
        }
        return component;
    }

private:
    bool CheckIndex(int index) const;
    static void LogWrongKind();

    std::vector<Ref<Object>> m_BindComs;
};

// The base of generated bindings that belong to no behaviour.
struct Unbound {};

} // namespace Vantor

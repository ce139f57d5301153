/*
 * Resolves a template's list of bindings into references that a view's code fetches by index, so
 * the order in the template has to match the indexes in that code. Loading needs the named nodes
 * and their behaviours to exist already, which Template.cpp ensures by applying behaviour fields
 * last. A bad index is logged, while a node without a list throws.
 */
#include "Engine/Assets/ComponentAutoBindTool.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Vantor {
namespace {

// A node, or the behaviour at a position among that node's.
struct BindingEntry {
    Ref<Node> node;
    std::optional<int> behaviour;

    void Load(const Fields& fields)
    {
        fields.Read("node", node);
        fields.Read("behaviour", behaviour);
    }

    Object* Target() const
    {
        // No position binds the node itself, which differs from position 0, its first behaviour.
        return behaviour ? static_cast<Object*>(node->BehaviourList().at(*behaviour).get()) : node.Get();
    }
};

} // namespace

VANTOR_CLASS(ComponentAutoBindTool);

const ComponentAutoBindTool& ComponentAutoBindTool::Of(const Node& view)
{
    const auto tool = view.Get<ComponentAutoBindTool>();
    if (!tool) {
        throw MissingKeyError("\"" + view.Path() + "\" has no binding list");
    }
    return *tool;
}

void ComponentAutoBindTool::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    std::vector<BindingEntry> entries;
    fields.Read("bindings", entries);
    for (const BindingEntry& entry : entries) {
        m_BindComs.push_back(Ref<Object>::Lasting(entry.Target()));
    }
}

bool ComponentAutoBindTool::CheckIndex(int index) const
{
    const bool isValid = index >= 0 && index < std::ssize(m_BindComs);
    if (!isValid) {
        Log::Error("索引无效");
    }
    return isValid;
}

void ComponentAutoBindTool::LogWrongKind()
{
    Log::Error("类型无效");
}

} // namespace Vantor

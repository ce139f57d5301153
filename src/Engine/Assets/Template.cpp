/*
 * Parses template JSON into a tree of constant parts and builds live node trees from it. Building
 * takes two passes: first each node is made, given its own fields and fitted with dormant
 * behaviours, then the behaviours read their fields, and last the root is awakened. Each node is
 * given its part as its origin, from which copies are made and cells are found. Loading from a
 * path also loads the pictures and rigs that the fields name, and readiness waits for them.
 */
#include "Engine/Assets/Template.h"

#include "Engine/Animation/Rig.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Readiness.h"
#include "Engine/Render/Sprite.h"

#include <nlohmann/json.hpp>

#include <set>
#include <unordered_map>

namespace Vantor {
namespace {

// The class and fields of a node or behaviour.
struct Recipe {
    std::string className;
    std::string source; // "file:line"
    nlohmann::json fields;

    void Load(const Fields& record)
    {
        record.Read("class", className);
        record.Read("source", source);
        // Kept as raw JSON, because only the object created later knows how to read it, and each
        // instance reads it afresh.
        record.Visit("fields", [this](const FieldValue& value) { fields = value.Json(); });
    }

    // Runs one step of building from this recipe, and names its source in what the step throws.
    template <typename Step>
    decltype(auto) Blaming(Step step) const
    {
        try {
            return step();
        } catch (const std::exception& error) {
            // Whatever standard exception the step threw, the caller gets a SerializationError
            // that starts with the source and class, such as "menu:12: Label: ".
            throw SerializationError(source + ": " + className + ": " + error.what());
        }
    }

    template <typename Base>
    std::unique_ptr<Base> Create() const
    {
        return Blaming([this] { return ClassRegistry::Get(className).Create<Base>(); });
    }

    template <typename Target>
    void Apply(Target& target, const NodeResolver& nodes) const
    {
        Blaming([&] {
            const Fields given(fields, &nodes);
            target.Load(given);
            // Comes after Load, when the fields the target knows have been read; what is left
            // over, such as a misspelt name, is an error.
            given.RejectUnread();
        });
    }
};

} // namespace

struct TemplateNode {
    std::string name;
    std::string id; // what fields call the node; empty if none does
    // The class that holds when the record names none.
    Recipe recipe{"Node"};
    std::vector<Recipe> behaviours;
    std::vector<TemplatePart> children;
    std::vector<TemplatePart> cells;

    void Load(const Fields& fields)
    {
        fields.Read("name", name);
        fields.Read("id", id);
        // The recipe reads from the node's own record, where "class", "source" and "fields" stand
        // beside "name" and "id".
        recipe.Load(fields);
        fields.Read("behaviours", behaviours);
        LoadParts(fields, "children", children);
        LoadParts(fields, "cells", cells);
    }

    static void LoadParts(const Fields& fields, std::string_view name, std::vector<TemplatePart>& parts)
    {
        std::vector<TemplateNode> nodes;
        fields.Read(name, nodes);
        for (TemplateNode& node : nodes) {
            // Shared ownership lets a single cell be handed out and keep everything below it
            // alive, even after the Template is gone.
            parts.push_back(std::make_shared<const TemplateNode>(std::move(node)));
        }
    }
};

namespace {

// Makes one instance. Behaviours take their fields only when all exist, as a field may name any of them.
class Builder {
public:
    Node& Build(const TemplatePart& part, Ref<Node> parent)
    {
        try {
            AddNode(part, parent);
            for (const auto& [behaviour, recipe] : m_Behaviours) {
                recipe->Apply(*behaviour, m_Resolver);
            }
        } catch (...) {
            // The root is still null if creating the very first node failed, and then there is
            // nothing to take down.
            if (m_Root) {
                m_Root->Destroy();
            }
            throw;
        }
        // Runs after the second pass, so creation steps find the fields of the whole tree loaded.
        m_Root->Awaken();
        return *m_Root;
    }

private:
    void AddNode(const TemplatePart& part, Ref<Node> parent)
    {
        Node& node = Node::Adopt(part->recipe.Create<Node>(), part->name, parent);
        // Only the first call sets the root; the recursive ones find it set. A Builder therefore
        // serves for one instance.
        m_Root = m_Root ? m_Root : &node;
        node.SetOrigin(part);
        if (!part->id.empty()) {
            m_Nodes[part->id] = node;
        }
        // Applied before the children are made, so a node's own fields can reach itself and nodes
        // made earlier, but not later ones. The id is registered above for that reason.
        part->recipe.Apply(node, m_Resolver);
        for (const Recipe& recipe : part->behaviours) {
            m_Behaviours.emplace_back(&node.AddDormant(recipe.Create<Behaviour>()), &recipe);
        }
        // Cells are passed over here; they become nodes only when instantiated as parts of their
        // own.
        for (const TemplatePart& child : part->children) {
            AddNode(child, node);
        }
    }

    Node* m_Root = nullptr;
    std::unordered_map<std::string, Ref<Node>> m_Nodes;
    std::vector<std::pair<Behaviour*, const Recipe*>> m_Behaviours;
    // The lambda holds this, so a Builder must not be copied or moved. An unknown id gives an
    // empty reference.
    const NodeResolver m_Resolver = [this](const std::string& id) { return m_Nodes[id]; };
};

constexpr std::string_view kPictureExtension = ".png";
constexpr std::string_view kRigExtension = ".rig";

// Goes by the ending of a string, whatever field it stands in: {"icon": "a.png", "more": ["b.rig",
// "c"]} yields a.png and b.rig. The set keeps a path used twice from being loaded twice.
void FindPictures(const nlohmann::json& value, std::set<std::string>& pictures)
{
    if (value.is_structured()) {
        for (const nlohmann::json& item : value) {
            FindPictures(item, pictures);
        }
    } else if (value.is_string() && (value.get_ref<const std::string&>().ends_with(kPictureExtension) ||
                                     value.get_ref<const std::string&>().ends_with(kRigExtension))) {
        pictures.insert(value.get<std::string>());
    }
}

void FindPictures(const TemplateNode& node, std::set<std::string>& pictures)
{
    FindPictures(node.recipe.fields, pictures);
    for (const Recipe& behaviour : node.behaviours) {
        FindPictures(behaviour.fields, pictures);
    }
    // Cells are searched too, so that their pictures are at hand when they are instantiated later.
    for (const auto* parts : {&node.children, &node.cells}) {
        for (const TemplatePart& part : *parts) {
            FindPictures(*part, pictures);
        }
    }
}

} // namespace

std::shared_ptr<const Template> Template::Load(const std::string& path)
{
    // Casting const away is sound because Parse creates the object as non-const and nobody else
    // holds it yet.
    auto asset = std::const_pointer_cast<Template>(Parse(Assets::ReadBytes(path)));
    std::set<std::string> pictures;
    FindPictures(*asset->root, pictures);
    for (const std::string& picture : pictures) {
        // One that is missing is reported with its place when an instance is made.
        try {
            if (picture.ends_with(kRigExtension)) {
                asset->pictures.push_back(Assets::Load<Rig>(picture));
            } else {
                asset->pictures.push_back(Assets::Load<Sprite>(picture));
            }
        } catch (const std::exception&) {
            continue;
        }
    }
    return asset;
}

bool Template::IsReady() const
{
    // A picture that failed to load was not added to the list, so it cannot hold up readiness.
    return AreAllReady(pictures, [](const auto& picture) { return picture->IsReady(); });
}

std::shared_ptr<const Template> Template::Parse(std::string_view json)
{
    auto root = std::make_shared<TemplateNode>();
    ReadJson(json, [&root](const FieldValue& value) { value.Read(*root); });
    auto asset = std::make_shared<Template>();
    asset->root = std::move(root);
    return asset;
}

Node& Instantiate(const Template& source, Ref<Node> parent)
{
    return Instantiate(source.root, parent);
}

Node& Instantiate(const TemplatePart& part, Ref<Node> parent)
{
    if (!part) {
        throw InvalidArgumentError("There is no template to instantiate");
    }
    return Builder().Build(part, parent);
}

Node& Instantiate(const Node& original, Ref<Node> parent)
{
    if (!original.Origin()) {
        throw InvalidArgumentError("\"" + original.Path() + "\" was not made from a template");
    }
    return Instantiate(original.Origin(), parent);
}

TemplatePart FindCell(const Node& owner, std::string_view name)
{
    // Searches breadth first through the template, not the live children: the owner's own cells,
    // then those of its children, and so on, which makes the nearest match win. The raw pointers
    // stay good while the owner's origin holds the tree.
    std::vector<const TemplateNode*> queue;
    if (owner.Origin()) {
        queue.push_back(owner.Origin().get());
    }
    // Goes by index because the queue grows inside the loop, which would invalidate iterators.
    for (size_t next = 0; next < queue.size(); ++next) {
        const TemplateNode& node = *queue[next];
        if (const auto cell = std::ranges::find(node.cells, name, &TemplateNode::name); cell != node.cells.end()) {
            return *cell;
        }
        for (const TemplatePart& child : node.children) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

TemplatePart FirstCell(const Node& owner)
{
    return owner.Origin() && !owner.Origin()->cells.empty() ? owner.Origin()->cells.front() : nullptr;
}

const std::string& NameOf(const TemplateNode& part)
{
    return part.name;
}

Vec2 SizeDeltaOf(const TemplateNode& part)
{
    Vec2 size{0};
    // Read straight from the stored JSON without making a node. Other fields are left unread on
    // purpose of this single lookup, and a part without "size" gives (0, 0).
    Fields(part.recipe.fields).Read("size", size);
    return size;
}

} // namespace Vantor

#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Node.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

// What the path of every template ends in.
inline constexpr std::string_view kTemplateExtension = ".template";

// One node of a template with everything below it.
using TemplatePart = std::shared_ptr<const TemplateNode>;

// A tree of nodes and behaviours as data, of which any number of instances can be made.
struct Template final : Asset {
    static std::shared_ptr<const Template> Load(const std::string& path);
    static std::shared_ptr<const Template> Parse(std::string_view json);

    // Until its pictures are decoded.
    bool IsReady() const override;

    TemplatePart root;
    // What its fields name as pictures, loaded with it, so that its instances are whole from their first frame.
    std::vector<std::shared_ptr<const Asset>> pictures;
};

// Builds the whole tree as the last child of `parent` (or as a root), then runs its creation steps, children first,
// then the enable steps of what is active. A faulty template throws with its source line and leaves nothing behind.
Node& Instantiate(const Template& source, Ref<Node> parent = nullptr);
Node& Instantiate(const TemplatePart& part, Ref<Node> parent = nullptr);

// A fresh copy of the part of a template that `original` was made from: changes made to it since are not copied.
Node& Instantiate(const Node& original, Ref<Node> parent = nullptr);

// The part flagged as a cell, and so left out of the instance, that has this name and lies nearest below `owner`.
// Null when there is none.
TemplatePart FindCell(const Node& owner, std::string_view name);
// The first cell among the children of `owner`; null when there is none.
TemplatePart FirstCell(const Node& owner);

const std::string& NameOf(const TemplateNode& part);
// The size delta that a part gives its rectangle.
Vec2 SizeDeltaOf(const TemplateNode& part);

} // namespace Vantor

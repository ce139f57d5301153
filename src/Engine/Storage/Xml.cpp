#include "Engine/Storage/Xml.h"

#include "Engine/Core/Error.h"

#include <pugixml.hpp>

namespace Vantor {
namespace {

// Keeps a hostile document from exhausting the stack.
constexpr int kDeepestNesting = 64;

XmlElement Convert(const pugi::xml_node& node, int depth)
{
    if (depth > kDeepestNesting) {
        throw FormatError("Elements are nested too deeply");
    }
    XmlElement element{node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, depth + 1));
        }
    }
    return element;
}

} // namespace

XmlElement XmlElement::Parse(std::string_view text)
{
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw FormatError(result.description() + (" at byte " + std::to_string(result.offset)));
    }
    return Convert(document.document_element(), 1);
}

std::string XmlElement::Attribute(std::string_view attribute) const
{
    const auto found = attributes.find(attribute);
    return found != attributes.end() ? found->second : std::string();
}

} // namespace Vantor

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// An XML element with its attributes and the elements inside it.
struct XmlElement {
    // Gives the document's element. Throws a FormatError, with the parser's message, at malformed text.
    static XmlElement Parse(std::string_view text);

    // Empty when there is none.
    std::string Attribute(std::string_view attribute) const;

    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;
};

} // namespace Vantor

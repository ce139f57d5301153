#pragma once

#include <functional>
#include <string>

namespace Vantor {
class ByteBuf;
}

namespace Vantor::cfg {

class TableMap;

using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

// The base of every table row and of every record inside one.
class BeanBase {
public:
    virtual ~BeanBase() = default;

    // A hash of the class's name in the schema.
    virtual int GetTypeId() const = 0;
    // Every field with its value, for logs: "{ ItemId:10002,Num:5,}".
    virtual std::string ToString() const = 0;
};

} // namespace Vantor::cfg

// How the generated rows read, link and print each type of field.
#pragma once

#include "Engine/Core/Error.h"
#include "HotfixCommon/Config/ByteBuf.h"
#include "HotfixCommon/Config/Rows.h"
#include "HotfixCommon/Config/StringUtil.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace Vantor::cfg {

template <class T>
void Read(ByteBuf& buf, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = buf.ReadBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(buf.ReadInt());
    } else if constexpr (std::is_same_v<T, int64_t>) {
        value = buf.ReadLong();
    } else if constexpr (std::is_same_v<T, float>) {
        value = buf.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = buf.ReadDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = buf.ReadString();
    } else {
        value = T(buf);
    }
}

template <class T>
void Read(ByteBuf& buf, std::optional<T>& value)
{
    if (buf.ReadBool()) {
        Read(buf, value.emplace());
    }
}

template <class T>
void Read(ByteBuf& buf, std::vector<T>& values)
{
    const int count = buf.ReadSize();
    if (count < 0) {
        throw InvalidArgumentError("a list has a negative length");
    }
    // An item takes at least a byte, so a corrupt count cannot ask for more items than the file has bytes.
    values.resize(std::min(count, buf.Size()));
    for (T& value : values) {
        Read(buf, value);
    }
}

template <class Table>
auto Link(const Table& table, std::optional<int> key)
{
    return key ? table.GetOrDefault(*key) : nullptr;
}

// Collects the text form of a record.
class RecordText {
public:
    template <class T>
    void Add(const char* name, const T& value)
    {
        AddText(name, StringUtil::ValueToString(value));
    }

    std::string Finish() const { return "{ " + m_Fields + "}"; }

private:
    void AddText(const char* name, const std::string& value) { m_Fields.append(name).append(":" + value + ","); }

    std::string m_Fields;
};

} // namespace Vantor::cfg

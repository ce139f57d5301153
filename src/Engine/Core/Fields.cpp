/*
 * Reads JSON values as typed settings and answers a mismatch with a FormatError that tells what
 * was expected. A record goes through ReadRecord, which wraps the object in Fields, lets the
 * record's Load ask for its fields by name, and then rejects those that were not asked for.
 * FieldValue and Fields only refer to the JSON. Under ReadJson that lives until the callback
 * returns, so neither may be kept longer.
 */
#include "Engine/Core/Fields.h"

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Vantor {

bool FieldValue::IsNull() const
{
    return m_Json.is_null();
}

std::vector<FieldValue> FieldValue::Items() const
{
    std::vector<FieldValue> items;
    if (m_Json.is_array()) {
        for (const nlohmann::json& item : m_Json) {
            items.emplace_back(item, m_Nodes);
        }
    } else if (!IsNull()) {
        // Null does not come here: it gives an empty list, not a list of one.
        items.push_back(*this);
    }
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const
{
    if (!m_Json.is_object()) {
        Fail("a record");
    }
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [name, value] : m_Json.items()) {
        members.emplace_back(name, FieldValue(value, m_Nodes));
    }
    return members;
}

void FieldValue::Fail(const std::string& expected) const
{
    constexpr size_t kLongestQuote = 80;
    // The dump escapes whatever is not ASCII, as the cut could otherwise fall inside a UTF-8
    // sequence.
    throw FormatError("expected " + expected + ", found " + m_Json.dump(-1, ' ', true).substr(0, kLongestQuote));
}

void FieldValue::Read(bool& out) const
{
    if (!m_Json.is_boolean()) {
        Fail("true or false");
    }
    out = m_Json.get<bool>();
}

void FieldValue::Read(int64_t& out) const
{
    // An unsigned value beyond int64_t, such as 9223372036854775808, would turn negative in the
    // conversion. A number written with a fraction, even 3.0, is refused as well.
    if (!m_Json.is_number_integer() ||
        (m_Json.is_number_unsigned() && !std::in_range<int64_t>(m_Json.get<uint64_t>()))) {
        Fail("a whole number");
    }
    out = m_Json.get<int64_t>();
}

void FieldValue::Read(int& out) const
{
    // Goes by way of 64 bits, so that 3000000000 is refused and not cut down to another number.
    const auto wide = As<int64_t>();
    if (!std::in_range<int>(wide)) {
        Fail("a 32-bit number");
    }
    out = static_cast<int>(wide);
}

void FieldValue::Read(double& out) const
{
    if (!m_Json.is_number()) {
        Fail("a number");
    }
    out = m_Json.get<double>();
}

void FieldValue::Read(float& out) const
{
    out = static_cast<float>(As<double>());
}

void FieldValue::Read(std::string& out) const
{
    // Names such as 1000 are written without quotes.
    if (!m_Json.is_string() && !m_Json.is_number()) {
        Fail("a text");
    }
    // A number is written out anew, so its text may differ from the file's: 1.50 becomes "1.5".
    out = m_Json.is_string() ? m_Json.get<std::string>() : m_Json.dump();
}

void FieldValue::Read(Color& out) const
{
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) {
        Fail("a colour");
    }
    out = *color;
}

void FieldValue::Read(Vec2& out) const
{
    ReadFloats(glm::value_ptr(out), 2);
}

void FieldValue::Read(Vec3& out) const
{
    ReadFloats(glm::value_ptr(out), 3);
}

void FieldValue::Read(Vec4& out) const
{
    ReadFloats(glm::value_ptr(out), 4);
}

void FieldValue::ReadFloats(float* out, size_t count) const
{
    if (m_Json.is_number()) {
        std::fill_n(out, count, As<float>());
        return;
    }
    // This limit also keeps the loop below from writing past the end of `out`.
    if (!m_Json.is_array() || m_Json.size() > count) {
        Fail("up to " + std::to_string(count) + " numbers");
    }
    for (const nlohmann::json& item : m_Json) {
        // If an item is no number, the components before it have already been overwritten.
        FieldValue(item, m_Nodes).Read(*out++);
    }
}

int FieldValue::ReadEnum(const EnumTable& table) const
{
    // A number arrives as its text, which ValueOf parses, so 4 and "4" mean the same. It need not
    // belong to a member, but 1.5 is refused.
    if (const std::optional<int> value = table.ValueOf(As<std::string>())) {
        return *value;
    }
    std::string expected = "one of";
    for (const EnumTable::Member& member : table.Members()) {
        expected += " " + member.name;
    }
    Fail(expected);
}

Node& FieldValue::ReadNode() const
{
    // Without a resolver, as under ReadJson, no node can be found and the read fails.
    const Ref<Node> node = m_Nodes ? (*m_Nodes)(As<std::string>()) : nullptr;
    if (!node) {
        Fail("the name of a node");
    }
    return *node;
}

void FieldValue::ReadRecord(const std::function<void(const Fields&)>& load) const
{
    // Load and the check must share this one object, because it notes which fields were asked for.
    const Fields fields(m_Json, m_Nodes);
    load(fields);
    fields.RejectUnread();
}

Fields::Fields(const nlohmann::json& object, const NodeResolver* nodes) : m_Object(object), m_Nodes(nodes)
{
    // Null passes as a record without fields, so that a Load finds nothing and the defaults stay.
    if (!object.is_object() && !object.is_null()) {
        throw FormatError(std::string("expected a record, found a ") + object.type_name());
    }
}

bool Fields::Visit(std::string_view name, const std::function<void(const FieldValue&)>& read) const
{
    const auto field = m_Object.find(name);
    if (field == m_Object.end()) {
        return false;
    }
    // The address identifies the field, as the JSON is constant and does not move while it is
    // read. A field counts as asked for even if reading it fails.
    m_Read.push_back(&*field);
    try {
        read(FieldValue(*field, m_Nodes));
    } catch (const std::exception& error) {
        // Each level puts its own name in front, so an error deep inside reads like a path: "size:
        // width: expected a number, found true". Other standard exceptions become a FormatError
        // here too.
        throw FormatError(std::string(name) + ": " + error.what());
    }
    return true;
}

void Fields::RejectUnread() const
{
    for (auto field = m_Object.begin(); field != m_Object.end(); ++field) {
        // Compares addresses with those that Visit has noted, so this must run after the last
        // read.
        if (std::ranges::find(m_Read, &*field) == m_Read.end()) {
            throw FormatError("unknown field \"" + field.key() + "\"");
        }
    }
}

void ReadJson(std::string_view text, const std::function<void(const FieldValue&)>& read)
{
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(error.what());
    }
    // Stands outside the try, so that what `read` throws is passed on unchanged.
    read(FieldValue(root, nullptr));
}

} // namespace Vantor

#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Node.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// Finds the node that a field names.
using NodeResolver = std::function<Ref<Node>(const std::string& name)>;

// One value of a template or data file. Reading it as something that it is not throws a FormatError.
class FieldValue {
public:
    FieldValue(const nlohmann::json& json, const NodeResolver* nodes) : m_Json(json), m_Nodes(nodes) {}

    const nlohmann::json& Json() const { return m_Json; }
    bool IsNull() const;
    // A value that is no list counts as a list of one.
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;

    void Read(bool& out) const;
    void Read(int& out) const;
    void Read(int64_t& out) const;
    void Read(float& out) const;
    void Read(double& out) const;
    void Read(std::string& out) const;
    void Read(Color& out) const;
    // One number stands for all components; a shorter list leaves the last ones as they are.
    void Read(Vec2& out) const;
    void Read(Vec3& out) const;
    void Read(Vec4& out) const;

    // A member's name or number.
    template <NamedEnum E>
    void Read(E& out) const
    {
        out = static_cast<E>(ReadEnum(EnumTable::Of<E>()));
    }

    // The name of a node: that node, or its behaviour of this kind.
    template <typename T>
    void Read(Ref<T>& out) const
    {
        out = IsNull() ? nullptr : Ref<T>::Lasting(ReadNode().Get<T>().Get());
        if (!out && !IsNull()) {
            Fail("a node with a " + TypeName(typeid(T)));
        }
    }

    // The path of an asset.
    template <std::derived_from<Asset> T>
    void Read(std::shared_ptr<const T>& out) const
    {
        out = IsNull() ? nullptr : Assets::Load<T>(As<std::string>());
    }

    template <typename T>
    void Read(std::optional<T>& out) const
    {
        out = IsNull() ? std::nullopt : std::optional(As<T>());
    }

    template <typename T>
    void Read(std::vector<T>& out) const
    {
        out.clear();
        for (const FieldValue& item : Items()) {
            out.push_back(item.As<T>());
        }
    }

    template <typename T, typename Less>
    void Read(std::map<std::string, T, Less>& out) const
    {
        out.clear();
        for (const auto& [name, value] : Members()) {
            value.Read(out[name]);
        }
    }

    // A record with a Load(const Fields&) of its own. A field that it does not ask for is an error.
    template <typename T>
        requires requires(T& record, const Fields& fields) { record.Load(fields); }
    void Read(T& out) const
    {
        ReadRecord([&out](const Fields& fields) { out.Load(fields); });
    }

    template <typename T>
    T As() const
    {
        T value{};
        Read(value);
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& expected) const;
    int ReadEnum(const EnumTable& table) const;
    Node& ReadNode() const;
    void ReadFloats(float* out, size_t count) const;
    void ReadRecord(const std::function<void(const Fields&)>& load) const;

    const nlohmann::json& m_Json;
    const NodeResolver* m_Nodes;
};

// The named settings of one node, behaviour or record. They are valid only during the Load that receives them.
class Fields {
public:
    explicit Fields(const nlohmann::json& object, const NodeResolver* nodes = nullptr);

    // Reads a field if it is there, and says whether it was; `out` keeps its default otherwise.
    template <typename T>
    bool Read(std::string_view name, T& out) const
    {
        return Visit(name, [&out](const FieldValue& value) { value.Read(out); });
    }

    // Hands a field to `read` if it is there. An error that it throws is passed on with the field's name.
    bool Visit(std::string_view name, const std::function<void(const FieldValue&)>& read) const;

    // Throws at a field that nobody has asked for, which is most likely misspelt.
    void RejectUnread() const;

private:
    const nlohmann::json& m_Object;
    const NodeResolver* m_Nodes;
    mutable std::vector<const nlohmann::json*> m_Read;
};

// Parses JSON text and hands its root to `read`. Malformed text throws a FormatError.
void ReadJson(std::string_view text, const std::function<void(const FieldValue&)>& read);

// A JSON asset as a record, list or map. For the Load of an asset kind.
template <typename T>
void ReadJsonAsset(const std::string& path, T& out)
{
    ReadJson(Assets::ReadBytes(path), [&out](const FieldValue& root) { root.Read(out); });
}

} // namespace Vantor

#pragma once

#include "Engine/Core/Error.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Vantor {

// Any value, or none, handed through the framework to a form, an entity or a callback.
// Copies share the value, and two are equal when they share it.
class UserData {
public:
    UserData() = default;
    UserData(std::nullptr_t) {}

    // Shares a record that others hold too. It is found under the type T and the bases of T.
    template <typename T>
    UserData(std::shared_ptr<T> record)
        : m_Value(std::const_pointer_cast<std::remove_const_t<T>>(record)),
          m_Type(&typeid(T)),
          m_ThrowPointer([](void* value) { throw static_cast<std::remove_const_t<T>*>(value); })
    {}

    // Holds a copy of any other value: a number, a text, a record or a Ref.
    template <typename T>
    UserData(T value) : UserData(std::make_shared<T>(std::move(value)))
    {}
    UserData(const char* text) : UserData(std::string(text)) {}

    explicit operator bool() const { return m_Value != nullptr; }
    bool operator==(const UserData& other) const { return m_Value == other.m_Value; }

    // The value if it is a T or derives from T; else null.
    template <typename T>
    std::shared_ptr<T> As() const
    {
        if (!m_Value || *m_Type == typeid(T)) {
            return std::static_pointer_cast<T>(m_Value);
        }
        if constexpr (std::is_class_v<T>) {
            // A catch clause is the one place where the language finds the base of a type known only at run time.
            try {
                m_ThrowPointer(m_Value.get());
            } catch (T* base) {
                return std::shared_ptr<T>(m_Value, base);
            } catch (...) {
            }
        }
        return nullptr;
    }

    // The same for a value that must be there: throws if it is not.
    template <typename T>
    T& Get() const
    {
        const std::shared_ptr<T> value = As<T>();
        if (!value) {
            throw InvalidArgumentError("The user data is no " + TypeName(typeid(T)));
        }
        return *value;
    }

private:
    std::shared_ptr<void> m_Value;
    const std::type_info* m_Type = nullptr;
    void (*m_ThrowPointer)(void*) = nullptr;
};

} // namespace Vantor

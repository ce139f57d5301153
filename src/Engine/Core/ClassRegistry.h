#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Makes a default-constructible Object known by name, so that templates and tables can ask for one.
// It stands in the class's source file, inside our namespace.
#define VANTOR_CLASS(Class) VANTOR_CLASS_AS(Class, #Class)

// The same under a dotted full name, such as "HotfixBusiness.Procedure.ProcedureLogin".
#define VANTOR_CLASS_AS(Class, fullName)                                                                               \
    static const ::Vantor::ClassRegistration k##Class##Registration(std::type_identity<Class>(), fullName,             \
                                                                    VANTOR_MODULE)

namespace Vantor {

// What is known of a registered class.
struct ClassInfo {
    std::string fullName;
    std::string module; // the library that holds it
    const std::type_info* type;
    std::unique_ptr<Object> (*factory)();
    void (*throwPointer)();

    // Whether the class is Base or derives from it. No instance is made.
    template <typename Base>
    bool DerivesFrom() const
    {
        // A catch clause is the one place where the language tests this for a type known only at run time.
        try {
            throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // A new instance. Throws if the class is no Base.
    template <typename Base>
    std::unique_ptr<Base> Create() const
    {
        std::unique_ptr<Object> object = factory();
        if (!dynamic_cast<Base*>(object.get())) {
            throw InvalidArgumentError(fullName + " is no " + TypeName(typeid(Base)));
        }
        return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
    }
};

// The classes of every loaded library, by name.
namespace ClassRegistry {

// By the full name, or by what follows its last dot. Find gives null where Get throws.
const ClassInfo* Find(std::string_view name);
const ClassInfo& Get(std::string_view name);
const ClassInfo* Find(const std::type_info& type);

// In the order of their registration.
std::vector<const ClassInfo*> ClassesOf(std::string_view module);

} // namespace ClassRegistry

// Keeps a class in the registry for as long as its library is loaded.
class ClassRegistration {
public:
    template <typename T>
    ClassRegistration(std::type_identity<T>, const char* fullName, const char* module)
        : m_Info{fullName, module, &typeid(T), [] { return std::unique_ptr<Object>(new T()); },
                 [] { throw static_cast<T*>(nullptr); }}
    {
        Register();
    }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration();

private:
    void Register();

    ClassInfo m_Info;
};

} // namespace Vantor

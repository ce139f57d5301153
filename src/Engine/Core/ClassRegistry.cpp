/*
 * Holds the registered classes in one table, both as a list in order of registration and as a
 * multimap by short name. A ClassRegistration enters its own m_Info and takes it out again when it
 * is destroyed. The lookups hand out pointers to that same ClassInfo, so a result must not be used
 * after its registration is gone.
 */
#include "Engine/Core/ClassRegistry.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace Vantor {
namespace {

struct Registry {
    std::vector<const ClassInfo*> inOrder;
    std::unordered_multimap<std::string_view, const ClassInfo*> byShortName;
};

Registry& TheRegistry()
{
    // Built at the first call, whatever the order in which the static registrations of different
    // source files are constructed. It is finished before their constructors are, and so is
    // destroyed after them.
    static Registry registry;
    return registry;
}

std::string_view ShortName(std::string_view fullName)
{
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return fullName.substr(fullName.rfind('.') + 1);
}

} // namespace

void ClassRegistration::Register()
{
    TheRegistry().inOrder.push_back(&m_Info);
    // The key is a view into m_Info.fullName, so the entry has to go before m_Info does.
    TheRegistry().byShortName.emplace(ShortName(m_Info.fullName), &m_Info);
}

ClassRegistration::~ClassRegistration()
{
    std::erase(TheRegistry().inOrder, &m_Info);
    auto& names = TheRegistry().byShortName;
    const auto [first, last] = names.equal_range(ShortName(m_Info.fullName));
    // Classes may share a short name, so the entry is picked by its pointer. Erasing by key would
    // remove the others too.
    names.erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == &m_Info; }));
}

const ClassInfo* ClassRegistry::Find(std::string_view name)
{
    // A name without a dot takes any class of that short name. With a dot the full name must
    // match: "A.Login" does not find "B.Login", though both are filed under "Login".
    const bool isShort = name == ShortName(name);
    const auto [first, last] = TheRegistry().byShortName.equal_range(ShortName(name));
    const auto found =
        std::find_if(first, last, [&](const auto& entry) { return isShort || entry.second->fullName == name; });
    return found != last ? found->second : nullptr;
}

const ClassInfo& ClassRegistry::Get(std::string_view name)
{
    const ClassInfo* info = Find(name);
    if (!info) {
        throw MissingKeyError("There is no class \"" + std::string(name) + "\"");
    }
    return *info;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type)
{
    const auto& all = TheRegistry().inOrder;
    // Compares the type_info objects, not their addresses, which can differ between libraries for
    // the same type.
    const auto found = std::ranges::find_if(all, [&](const ClassInfo* info) { return *info->type == type; });
    return found != all.end() ? *found : nullptr;
}

std::vector<const ClassInfo*> ClassRegistry::ClassesOf(std::string_view module)
{
    std::vector<const ClassInfo*> classes;
    std::ranges::copy_if(TheRegistry().inOrder, std::back_inserter(classes),
                         [module](const ClassInfo* info) { return info->module == module; });
    return classes;
}

} // namespace Vantor

#pragma once

#include "Engine/Core/ClassRegistry.h"
#include "Framework/Modules/CodeModule.h"

#include <algorithm>
#include <string>
#include <vector>

// The full names of the registered classes that derive from a base.
namespace Vantor::TypeUtils {

template <typename Base>
void AppendNames(const std::vector<const ClassInfo*>& classes, std::vector<std::string>& names)
{
    for (const ClassInfo* info : classes) {
        if (info->DerivesFrom<Base>()) {
            names.push_back(info->fullName);
        }
    }
}

// Sorted. A module that is not loaded has none.
template <typename Base>
std::vector<std::string> GetTypeNames(const std::vector<std::string>& assemblyNames)
{
    std::vector<std::string> names;
    for (const std::string& module : assemblyNames) {
        AppendNames<Base>(ClassRegistry::ClassesOf(module), names);
    }
    std::ranges::sort(names);
    return names;
}

// In the order of the modules, and of the classes in each.
template <typename Base>
std::vector<std::string> GetTypeNames(const std::vector<std::shared_ptr<CodeModule>>& assemblys)
{
    std::vector<std::string> names;
    for (const std::shared_ptr<CodeModule>& module : assemblys) {
        AppendNames<Base>(module->Classes(), names);
    }
    return names;
}

// Those of the launcher, sorted, and then those of the modules.
template <typename Base>
std::vector<std::string> GetRuntimeTypeNames(const std::vector<std::shared_ptr<CodeModule>>& assemblys)
{
    std::vector<std::string> names = GetTypeNames<Base>(std::vector<std::string>{"Main.Runtime"});
    std::ranges::move(GetTypeNames<Base>(assemblys), std::back_inserter(names));
    return names;
}

} // namespace Vantor::TypeUtils

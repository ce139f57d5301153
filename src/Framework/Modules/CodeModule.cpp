#include "Framework/Modules/CodeModule.h"

#include "Engine/Platform/Device.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

using OperationKey = std::array<std::string, 3>; // module, class, operation

std::map<OperationKey, StaticOperation>& Operations()
{
    static std::map<OperationKey, StaticOperation> operations;
    return operations;
}

// Whether a library with this file's name is in the process, wherever it came from.
bool IsInProcess(const std::string& fileName)
{
    return dlopen(fileName.c_str(), RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

// `binding` is RTLD_NOW, which finds every function that the module calls before it runs, or RTLD_LAZY, which finds
// each at its first call.
void Open(const fs::path& file, const std::string& module, int binding)
{
    if (!dlopen(file.c_str(), binding | RTLD_GLOBAL | RTLD_NODELETE)) {
        throw Error(fmt::format("Cannot load the module {}: {}", module, dlerror()));
    }
}

// A file that exists only in memory, so that nothing can change the bytes between their check and their use.
// It stays open: the system's loader knows a library by its path, and would take a reused path for the same one.
fs::path MemoryFile(const std::string& name, std::string_view bytes)
{
    const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (descriptor < 0 || write(descriptor, bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw FileError(fmt::format("Cannot hold the module {} in memory: {}", name, std::strerror(errno)));
    }
    return fmt::format("/proc/{}/fd/{}", getpid(), descriptor);
}

} // namespace

OperationRegistration::OperationRegistration(const char* module, const char* className, const char* name,
                                             StaticOperation operation)
{
    Operations()[{module, className, name}] = operation;
}

std::vector<std::shared_ptr<CodeModule>> CodeModule::Present()
{
    return PresentIn(DeviceInfo::ProgramFolder());
}

std::vector<std::shared_ptr<CodeModule>> CodeModule::PresentIn(const fs::path& folder)
{
    std::vector<std::shared_ptr<CodeModule>> modules;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".dll") {
            modules.push_back(std::make_shared<CodeModule>(file));
        }
    }
    std::ranges::sort(modules, {}, &CodeModule::Name);
    return modules;
}

std::shared_ptr<CodeModule> CodeModule::FromBytes(const std::string& fileName, std::string_view bytes,
                                                  std::string_view signature, std::string_view publicKey)
{
    if (publicKey.empty()) {
        throw Error(fmt::format("There is no public key to check the module {} with", fileName));
    }
    if (!VerifyEd25519(bytes, signature, FromHex(publicKey))) {
        throw Error(fmt::format("The signature of the module {} is not valid", fileName));
    }
    if (IsInProcess(fileName)) {
        throw DuplicateKeyError(fmt::format("The module {} is loaded already", fileName));
    }
    // A download may have been built against another program, which would show only at some later call.
    Open(MemoryFile(fileName, bytes), fileName, RTLD_NOW);
    if (!IsInProcess(fileName)) {
        throw Error(fmt::format("The file {} holds another module", fileName));
    }
    auto module = std::make_shared<CodeModule>(fileName);
    module->m_IsLoaded = true;
    return module;
}

void CodeModule::Load()
{
    if (!m_IsLoaded && !IsInProcess(m_File.filename())) {
        // The modules beside the program are built with it, so their functions are found as they are first
        // called rather than all before the start can go on.
        Open(m_File, m_Name, RTLD_LAZY);
    }
    m_IsLoaded = true;
}

std::vector<const ClassInfo*> CodeModule::Classes()
{
    Load();
    return ClassRegistry::ClassesOf(m_Name);
}

const ClassInfo* CodeModule::FindClass(std::string_view fullName)
{
    const std::vector<const ClassInfo*> classes = Classes();
    const auto found = std::ranges::find(classes, fullName, &ClassInfo::fullName);
    return found != classes.end() ? *found : nullptr;
}

StaticOperation CodeModule::FindOperation(std::string_view className, std::string_view name)
{
    Load();
    const auto found = Operations().find({m_Name, std::string(className), std::string(name)});
    return found != Operations().end() ? found->second : nullptr;
}

} // namespace Vantor

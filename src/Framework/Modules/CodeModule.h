#pragma once

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/UserData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Lets CodeModule::FindOperation find `static void Class::Operation(const std::vector<UserData>& args)`.
// It stands in the class's source file, inside our namespace. The class itself need not be registered.
#define VANTOR_STATIC_OPERATION(Class, Operation)                                                                      \
    static const ::Vantor::OperationRegistration k##Class##Operation##Registration(VANTOR_MODULE, #Class, #Operation,  \
                                                                                   &Class::Operation)

namespace Vantor {

using StaticOperation = void (*)(const std::vector<UserData>& args);

struct OperationRegistration {
    OperationRegistration(const char* module, const char* className, const char* name, StaticOperation operation);
};

// A separately built part of the game: a shared library named like "HotfixMain.dll". Once loaded it stays for the
// life of the process, and later modules that depend on it find it by that name.
class CodeModule {
public:
    // What is appended to the asset name of a module file to give that of its signature.
    static constexpr std::string_view kSignatureExtension = ".sig";

    // The modules beside the program, by name. Each is loaded when it is first looked into.
    static std::vector<std::shared_ptr<CodeModule>> Present();
    static std::vector<std::shared_ptr<CodeModule>> PresentIn(const std::filesystem::path& folder);

    // Loads a module from the bytes of the file `fileName`, after those that it depends on. Throws, before any of it
    // has run, unless the raw Ed25519 signature verifies against the public key (64 hexadecimal digits).
    static std::shared_ptr<CodeModule> FromBytes(const std::string& fileName, std::string_view bytes,
                                                 std::string_view signature, std::string_view publicKey);

    explicit CodeModule(std::filesystem::path file) : m_Name(file.stem()), m_File(std::move(file)) {}

    // The file's name without ".dll".
    const std::string& Name() const { return m_Name; }

    // These throw if the module cannot be loaded, and give null for what it does not hold.
    std::vector<const ClassInfo*> Classes();
    const ClassInfo* FindClass(std::string_view fullName);
    StaticOperation FindOperation(std::string_view className, std::string_view name);

private:
    void Load();

    std::string m_Name;
    std::filesystem::path m_File;
    bool m_IsLoaded = false;
};

} // namespace Vantor

#pragma once

#include "Engine/Core/Node.h"
#include "Main.Runtime/Config/ConfigInfo.h"

#include <filesystem>
#include <optional>
#include <set>

namespace Vantor {

class ByteBuf;

namespace cfg {
class Tables;
}

// The total is the length of the version list.
using LoadConfigUpdateCallback = std::function<void(int totalNum, int completeNum)>;
using MoveConfigToReadWriteCallback = std::function<void(bool isComplete, int totalNum, int completeNum)>;

// Finds, copies and reads the table files. Its tasks fail with a message that names the table or the file.
class ConfigManager final : public Behaviour {
public:
    Task<std::shared_ptr<const cfg::Tables>> LoadAllUserConfig(LoadConfigUpdateCallback loadConfigUpdateCallback);
    // Reads the version list, once for the run.
    Task<> LoadConfigInfo();
    // The bytes of the table with that base name; null if its file is missing.
    Task<std::shared_ptr<ByteBuf>> ConfigLoader(std::string file);

    // Reads the packaged version list, and copies the files that are missing or differ in the read-write folder.
    Task<> AsynLoadOnlyReadPathConfigVersionFile(MoveConfigToReadWriteCallback moveConfigToReadWriteCallback);

    // Fails for a path whose read is still pending.
    Task<> ReadConfigFromPackage(std::string filePath,
                                 std::function<void(bool result, const std::string& bytes)> results);

private:
    Task<> ReadVersionList(std::filesystem::path folder);

    std::optional<ConfigList> m_Configs;
    LoadConfigUpdateCallback m_LoadConfigUpdateCallback;
    int m_CfgLoadedNum = 0;
    std::set<std::string> m_PendingReads;
};

} // namespace Vantor

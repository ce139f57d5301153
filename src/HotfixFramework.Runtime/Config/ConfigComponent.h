#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "HotfixFramework.Runtime/Config/ConfigManager.h"

namespace Vantor {

// The message is empty on success, and else names the table or the file.
using LoadConfigCompleteCallback = std::function<void(bool result, const std::string& resultMessage)>;

// Owns the configuration tables.
class ConfigComponent final : public FrameworkComponent {
public:
    // Those of the last load that succeeded; null before the first.
    const std::shared_ptr<const cfg::Tables>& Tables() const { return m_Tables; }
    void SetTables(std::shared_ptr<const cfg::Tables> tables) { m_Tables = std::move(tables); }

    // Calls the completion callback exactly once. Only one load may run at a time.
    Task<> LoadAllUserConfig(LoadConfigCompleteCallback loadConfigCompleteCallback,
                             LoadConfigUpdateCallback loadConfigUpdateCallback = {});

    // Package mode: copies the packaged table files to the read-write folder. It ends with a progress call whose
    // `isComplete` is true, or with one call of `failureCallback(false, message)`.
    Task<> MoveOnlyReadPathConfigVersionFile(MoveConfigToReadWriteCallback moveConfigToReadWriteCallback,
                                             LoadConfigCompleteCallback failureCallback);

private:
    void OnCreate() override;

    Ref<ConfigManager> m_ConfigManager;
    std::shared_ptr<const cfg::Tables> m_Tables;
};

} // namespace Vantor

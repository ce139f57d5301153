#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Entity/EntityLogic.h"
#include "HotfixCommon/Constant/UIFormId.h"
#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

struct OpenUIFormSuccessEventArgs;
struct ShowEntitySuccessEventArgs;

enum class EPreloadAssetType { None, Entity, Form };

// One thing to preload: an entity by its path and group, or a form by its id.
struct PreloadAssetData {
    // A record from the pool.
    static std::shared_ptr<PreloadAssetData> Create(EPreloadAssetType assetType, std::string assetPath,
                                                    std::string groupName, UIFormId formId);
    void Clear() {}

    EPreloadAssetType AssetType = EPreloadAssetType::None;
    std::string AssetPath;
    std::string GroupName;
    UIFormId FormId{};
};

class PreloadEntity final : public EntityLogic {};

// Gets entities and forms into their pools by showing each once, and counts them. One that fails to load, or is of the
// type None, is never counted, so that preload does not complete.
class PreloadAssetMgr final : public Singleton<PreloadAssetMgr> {
public:
    using Callback = std::function<void(int loaded, int needed)>;

    void StartPreload(const std::vector<std::shared_ptr<PreloadAssetData>>& assetDataList);

    bool IsPreCacheComplete() const { return m_LoadedResCount >= m_NeedLoadResCount; }
    int NeedLoadResCount() const { return m_NeedLoadResCount; }
    int LoadedResCount() const { return m_LoadedResCount; }
    // From 0 to 1; not a number while nothing is needed.
    float LoadedPercent() const { return static_cast<float>(m_LoadedResCount) / m_NeedLoadResCount; }

    Callback LoadAssetUpdateCallback;
    Callback LoadAssetSuccessCallback;

private:
    void PreloadForm(UIFormId formId);
    void OnEntityShown(const ShowEntitySuccessEventArgs& e);
    void OnFormOpened(const OpenUIFormSuccessEventArgs& e);
    void CountLoad();

    UserData m_Request = Ref(this); // tells its loads from those of others
    int m_NeedLoadResCount = 0;
    int m_LoadedResCount = 0;
};

} // namespace Vantor

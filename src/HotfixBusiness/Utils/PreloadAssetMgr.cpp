#include "HotfixBusiness/Utils/PreloadAssetMgr.h"

#include "Framework/Entity/EntityEvents.h"
#include "Framework/UI/UIEvents.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

std::shared_ptr<PreloadAssetData> PreloadAssetData::Create(EPreloadAssetType assetType, std::string assetPath,
                                                           std::string groupName, UIFormId formId)
{
    std::shared_ptr<PreloadAssetData> data = ReferencePool::Acquire<PreloadAssetData>();
    *data = {assetType, std::move(assetPath), std::move(groupName), formId};
    return data;
}

void PreloadAssetMgr::StartPreload(const std::vector<std::shared_ptr<PreloadAssetData>>& assetDataList)
{
    GameEntry::Event().Subscribe(this, &PreloadAssetMgr::OnEntityShown);
    GameEntry::Event().Subscribe(this, &PreloadAssetMgr::OnFormOpened);
    m_NeedLoadResCount = static_cast<int>(assetDataList.size());
    m_LoadedResCount = 0;
    for (const auto& data : assetDataList) {
        if (data->AssetType == EPreloadAssetType::Form) {
            PreloadForm(data->FormId);
        } else if (data->AssetType == EPreloadAssetType::Entity) {
            GameEntry::Entity().ShowEntity<PreloadEntity>(EntityComponentExtension::GenEntityId(), data->AssetPath,
                                                          data->GroupName, 0, m_Request);
        }
    }
}

void PreloadAssetMgr::PreloadForm(UIFormId formId)
{
    if (UIExtension::HasUIForm(formId)) {
        UIExtension::CloseUIForm(formId);
        CountLoad();
    } else {
        UIExtension::OpenUIForm(formId, m_Request);
    }
}

void PreloadAssetMgr::OnEntityShown(const ShowEntitySuccessEventArgs& e)
{
    if (e.UserData == m_Request) {
        GameEntry::Entity().HideEntity(e.EntityId);
        CountLoad();
    }
}

void PreloadAssetMgr::OnFormOpened(const OpenUIFormSuccessEventArgs& e)
{
    if (e.UserData == m_Request) {
        GameEntry::UI().CloseUIForm(e.SerialId);
        CountLoad();
    }
}

void PreloadAssetMgr::CountLoad()
{
    ++m_LoadedResCount;
    if (LoadAssetUpdateCallback) {
        LoadAssetUpdateCallback(m_LoadedResCount, m_NeedLoadResCount);
    }
    if (IsPreCacheComplete()) {
        // First, as the callback may start the next preload.
        GameEntry::Event().UnsubscribeAll(this);
        if (LoadAssetSuccessCallback) {
            LoadAssetSuccessCallback(m_LoadedResCount, m_NeedLoadResCount);
        }
    }
}

} // namespace Vantor

#pragma once

#include "Engine/Render/Texture.h"
#include "HotfixFramework.Runtime/Caches/AssetCache.h"

namespace Vantor {

class FileSystem;
class RawImage;
struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

using ISetTexture2dObject = AssetRequest<Texture>;

// A request for the texture of a raw image, by asset path, web address or name in the store.
class SetRawImage final : public ISetTexture2dObject {
public:
    static std::shared_ptr<SetRawImage> Create(RawImage& rawImage, std::string filePath);

private:
    bool Show(Object& widget, const TexturePtr& texture) override;
};

// The cache of whole textures, and a store of pictures on the device. Game code uses it through SetTextureExtensions.
// A texture that cannot be had leaves the raw image as it is.
class TextureSetComponent final : public AssetCache<Texture> {
public:
    TextureSetComponent();

    void SetTextureByResources(RequestPtr setTexture2dObject);
    Task<> SetTextureByResourcesAsync(RequestPtr setTexture2dObject);
    void SetTextureByFileSystem(const RequestPtr& setTexture2dObject);

    // Gives the serial id of the download, or 0 for a cached texture. Unless `saveFilePath` is empty, the picture is
    // also stored under that name.
    int SetTextureByNetwork(RequestPtr setTexture2dObject, std::string saveFilePath = {});
    Task<> SetTextureByNetworkAsync(RequestPtr setTexture2dObject, std::string saveFilePath = {});
    void RemoveWebRequest(int serialId);

    // False if it could not be written.
    bool SaveTexture(const std::string& file, const Texture& texture);
    bool SaveTexture(const std::string& file, std::string_view bytes);
    bool HasFile(std::string_view file) const;
    // Null when the store has no such picture.
    TexturePtr GetTextureFromFileSystem(const std::string& file) const;

private:
    struct WebGetTextureData {
        RequestPtr SetTexture2dObject;
        std::string FilePath;
        bool IsRemoved = false;
    };

    void OnCreate() override;
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const WebRequestFailureEventArgs& e);
    void TakeDownload(const WebGetTextureData& download, std::string_view bytes);
    void CheckFileSystem();

    std::shared_ptr<FileSystem> m_TextureFileSystem; // null until the first picture is stored
    std::map<int, WebGetTextureData> m_Downloads;
};

} // namespace Vantor

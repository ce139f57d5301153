/*
 * Wraps a raw image and a string in a request and passes it to the texture component. The string
 * is an asset path, a name in the store or a web address, depending on the function called.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "HotfixFramework.Runtime/Caches/TextureSetComponent.h"

namespace Vantor {

// Shows a whole texture on a raw image: an asset, a stored picture or a download. See TextureSetComponent.
namespace SetTextureExtensions {

inline void SetTexture(Ref<RawImage> rawImage, std::string file)
{
    GameEntry::TextureSet().SetTextureByResources(SetRawImage::Create(*rawImage, std::move(file)));
}

inline Task<> SetTextureByResourcesAsync(Ref<RawImage> rawImage, std::string file)
{
    return GameEntry::TextureSet().SetTextureByResourcesAsync(SetRawImage::Create(*rawImage, std::move(file)));
}

inline void SetTextureByFileSystem(Ref<RawImage> rawImage, std::string file)
{
    GameEntry::TextureSet().SetTextureByFileSystem(SetRawImage::Create(*rawImage, std::move(file)));
}

// The number returned is the one that RemoveNetworkTexture takes. The texture is cached under the
// address and not under `saveFilePath`, so a later SetTextureByFileSystem with the saved name does
// not find this cache entry and reads the store.
inline int SetTextureByNetwork(Ref<RawImage> rawImage, std::string file, std::string saveFilePath = {})
{
    return GameEntry::TextureSet().SetTextureByNetwork(SetRawImage::Create(*rawImage, std::move(file)),
                                                       std::move(saveFilePath));
}

inline Task<> SetTextureByNetworkAsync(Ref<RawImage> rawImage, std::string file, std::string saveFilePath = {})
{
    return GameEntry::TextureSet().SetTextureByNetworkAsync(SetRawImage::Create(*rawImage, std::move(file)),
                                                            std::move(saveFilePath));
}

inline void RemoveNetworkTexture(int serialId)
{
    GameEntry::TextureSet().RemoveWebRequest(serialId);
}

} // namespace SetTextureExtensions
} // namespace Vantor

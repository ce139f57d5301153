/*
 * Shows textures on raw images from assets, from a store file on the device or from the web, with
 * the pool of AssetCache in front of the store and the web. A picture from either is decoded, put
 * into the pool under the request's path and then applied from there. Downloads begun by
 * SetTextureByNetwork wait in m_Downloads under their serial id until an event claims them, while
 * the awaited ones handle their own result. The store is opened at creation if its file exists,
 * and else made by the first save, which also replaces a full one.
 */
#include "HotfixFramework.Runtime/Caches/TextureSetComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Image.h"
#include "Framework/FileSystem/FileSystemComponent.h"
#include "Framework/Web/WebRequestComponent.h"

#include <utility>

namespace Vantor {
namespace {

constexpr int kPoolCapacity = 16;
constexpr int kFirstStoreCapacity = 64;

// A full store moves into a larger one under the other name, and a setting says which of the two is in use.
constexpr char kStoreSetting[] = "TextureFileSystemFullPath";
constexpr char kStoreName[] = "TextureFileSystem";
constexpr char kOtherStoreName[] = "TextureFileSystemNew";

// The setting holds a bare name, not a path; StoreFile turns "TextureFileSystem" into
// "TextureFileSystem.dat" in the persistent folder.
std::string CurrentStoreName()
{
    return GameEntry::Setting().GetString(kStoreSetting, kStoreName);
}

std::filesystem::path StoreFile(const std::string& name)
{
    return Device().PersistentFolder() / (name + ".dat");
}

// Null, after a warning, for bytes that are no picture.
TexturePtr Decode(const std::string& name, std::string_view bytes)
{
    try {
        return Texture::FromBitmap(Bitmap::Decode(bytes), name);
    } catch (const Error& error) {
        Log::Warning("\"{}\" is no picture: {}", name, error.what());
        return nullptr;
    }
}

} // namespace

VANTOR_CLASS(TextureSetComponent);

std::shared_ptr<SetRawImage> SetRawImage::Create(RawImage& rawImage, std::string filePath)
{
    return Make<SetRawImage>(rawImage, rawImage.textureRequests, std::move(filePath));
}

bool SetRawImage::Show(Object& widget, const TexturePtr& texture)
{
    static_cast<RawImage&>(widget).SetTexture(texture);
    return true;
}

TextureSetComponent::TextureSetComponent() : AssetCache("TexturePool", kPoolCapacity) {}

void TextureSetComponent::SetTextureByResources(RequestPtr setTexture2dObject)
{
    LoadAndApplyQuietly(std::move(setTexture2dObject));
}

Task<> TextureSetComponent::SetTextureByResourcesAsync(RequestPtr setTexture2dObject)
{
    return LoadAndApply(std::move(setTexture2dObject));
}

void TextureSetComponent::SetTextureByFileSystem(const RequestPtr& setTexture2dObject)
{
    if (ApplyPooled(setTexture2dObject)) {
        return;
    }
    if (TexturePtr texture = GetTextureFromFileSystem(setTexture2dObject->AssetPath())) {
        // ApplyPooled takes the texture from the pool, so it has to be added first. With no such
        // picture in the store, nothing is changed.
        AddToPool(setTexture2dObject->AssetPath(), std::move(texture));
        ApplyPooled(setTexture2dObject);
    }
}

int TextureSetComponent::SetTextureByNetwork(RequestPtr setTexture2dObject, std::string saveFilePath)
{
    if (ApplyPooled(setTexture2dObject)) {
        return 0;
    }
    // The path is read before the next line moves the request away.
    const int serialId = GameEntry::WebRequest().AddWebRequest({setTexture2dObject->AssetPath()});
    m_Downloads[serialId] = {std::move(setTexture2dObject), std::move(saveFilePath)};
    return serialId;
}

Task<> TextureSetComponent::SetTextureByNetworkAsync(RequestPtr setTexture2dObject, std::string saveFilePath)
{
    if (ApplyPooled(setTexture2dObject)) {
        co_return;
    }
    // This request is not entered in m_Downloads, so the event handlers pass over it and the
    // picture is taken only once, here. After an error the task simply ends.
    const WebResult result = co_await AwaitableExtensions::AddWebRequestAsync({setTexture2dObject->AssetPath()});
    if (!result.IsError) {
        TakeDownload({setTexture2dObject, saveFilePath}, result.Bytes);
    }
}

// A download that can still be stopped is forgotten. One that has finished keeps its entry, so
// that its event still stores and pools the picture but no longer shows it. An unknown id falls
// through both branches.
void TextureSetComponent::RemoveWebRequest(int serialId)
{
    if (GameEntry::WebRequest().RemoveWebRequest(serialId)) {
        m_Downloads.erase(serialId);
    } else if (m_Downloads.contains(serialId)) {
        m_Downloads[serialId].IsRemoved = true; // its event is queued already
    }
}

bool TextureSetComponent::SaveTexture(const std::string& file, const Texture& texture)
{
    return SaveTexture(file, texture.Decode().EncodePng());
}

bool TextureSetComponent::SaveTexture(const std::string& file, std::string_view bytes)
{
    // CheckFileSystem throws when a full store cannot be moved; Guarded turns that into false, and
    // the write is then not tried.
    return Guarded([this] { CheckFileSystem(); }) && m_TextureFileSystem->WriteFile(file, bytes);
}

bool TextureSetComponent::HasFile(std::string_view file) const
{
    return m_TextureFileSystem && m_TextureFileSystem->HasFile(file);
}

TexturePtr TextureSetComponent::GetTextureFromFileSystem(const std::string& file) const
{
    // Null covers three cases: no store yet, no such file, and bytes that cannot be decoded. The
    // texture is not pooled here; that is left to the caller.
    const std::optional<std::string> bytes = m_TextureFileSystem ? m_TextureFileSystem->ReadFile(file) : std::nullopt;
    return bytes ? Decode(file, *bytes) : nullptr;
}

void TextureSetComponent::OnCreate()
{
    AssetCache::OnCreate();
    GameEntry::Event().Subscribe(this, &TextureSetComponent::OnWebRequestSuccess);
    GameEntry::Event().Subscribe(this, &TextureSetComponent::OnWebRequestFailure);
    if (const std::filesystem::path file = StoreFile(CurrentStoreName()); Files::Exists(file)) {
        m_TextureFileSystem = GameEntry::FileSystem().LoadFileSystem(file);
    }
}

void TextureSetComponent::OnWebRequestSuccess(const WebRequestSuccessEventArgs& e)
{
    // Events come for web requests of other callers too. For an id that is not in the map, extract
    // gives an empty handle and nothing happens.
    if (const auto download = m_Downloads.extract(e.SerialId)) {
        TakeDownload(download.mapped(), e.ResponseBytes);
    }
}

void TextureSetComponent::OnWebRequestFailure(const WebRequestFailureEventArgs& e)
{
    m_Downloads.erase(e.SerialId);
}

void TextureSetComponent::TakeDownload(const WebGetTextureData& download, std::string_view bytes)
{
    const std::string& address = download.SetTexture2dObject->AssetPath();
    // Decoding comes first, so that bytes that are no picture, such as an error page, are neither
    // stored nor pooled.
    TexturePtr texture = Decode(address, bytes);
    if (!texture) {
        return;
    }
    if (!download.FilePath.empty()) {
        // The bytes are stored as they came, without encoding them again. If that fails, the
        // picture is still pooled and shown.
        SaveTexture(download.FilePath, bytes);
    }
    AddToPool(address, std::move(texture));
    if (!download.IsRemoved) {
        ApplyPooled(download.SetTexture2dObject);
    }
}

// Makes room for one more file.
void TextureSetComponent::CheckFileSystem()
{
    FileSystemComponent& stores = GameEntry::FileSystem();
    if (!m_TextureFileSystem) {
        m_TextureFileSystem = stores.CreateFileSystem(StoreFile(CurrentStoreName()), kFirstStoreCapacity);
    }
    const FileSystem& old = *m_TextureFileSystem;
    // A store with 64 of 64 files moves into one for 128, then 256 and so on. Fullness alone
    // counts, so even writing over an existing name can bring on the move.
    if (old.FileCount() < old.MaxFileCount()) {
        return;
    }

    const std::string newName = CurrentStoreName() == kStoreName ? kOtherStoreName : kStoreName;
    std::shared_ptr<FileSystem> larger = stores.CreateFileSystem(StoreFile(newName), 2 * old.MaxFileCount());
    for (const std::string& file : old.FileNames()) {
        if (const std::optional<std::string> bytes = old.ReadFile(file); bytes && !larger->WriteFile(file, *bytes)) {
            // The half-filled copy is dropped. The setting and m_TextureFileSystem still point to
            // the old store, which stays in use.
            stores.DestroyFileSystem(larger, true);
            throw FileError("The stored pictures cannot be moved to " + StoreFile(newName).string());
        }
    }
    // Only now, so that a move that is cut short loses nothing.
    GameEntry::Setting().SetString(kStoreSetting, newName);
    GameEntry::Setting().Save();
    // The old store goes last, after the saved setting names the new one; otherwise a stop in
    // between would leave the setting pointing to a store that is gone. `old` refers to the store
    // destroyed here and must not be used after this line.
    stores.DestroyFileSystem(std::exchange(m_TextureFileSystem, std::move(larger)), true);
}

} // namespace Vantor

/*
 * Reads the configuration version file, turns byte counts into texts, creates and finds files, and
 * maps addresses of network files to paths in a local cache. The two XML readers share
 * ParseVersionFile, the two size texts share LengthString, and the writing functions go through
 * PrepareFolder first. The cache paths build on each other: the persistent folder, localFilePath,
 * an Android folder for the platform variant, and the last part of the address.
 */
#include "Main.Runtime/Utility/FileUtils.h"

#include "Engine/Core/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Xml.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"

#include <filesystem>

namespace Vantor::FileUtils {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

XmlElement ParseVersionFile(std::string_view xml)
{
    try {
        return XmlElement::Parse(xml);
    } catch (const FormatError& error) {
        throw FormatError(Format("解析配置文件出错，请检查！！errormessage:'{0}'", error.what()));
    }
}

// Tries the units from small to large and lets each one that fits overwrite the text before it:
// 1048576 first becomes "1024.00 KB", then "1.00 MB". A length beyond the last unit stays in it,
// so the three-unit list shows 2 TB as "2048.00 GB".
std::string LengthString(int64_t length, std::initializer_list<const char*> units)
{
    std::string text = Format("{0} Bytes", length);
    int shift = 0;
    for (const char* unit : units) {
        // The shift is 10, 20, 30 and so on; with six units it ends at 60, which int64_t still
        // holds, while a seventh would overflow.
        const int64_t unitSize = int64_t{1} << (shift += 10);
        if (length >= unitSize) {
            text = Format("{0:F2} {1}", static_cast<float>(length) / static_cast<float>(unitSize), unit);
        }
    }
    return text;
}

bool PrepareFolder(const std::string& filePath, bool isCreateDir)
{
    // A bare file name has no parent folder until it is made absolute.
    const fs::path folder = fs::absolute(filePath).parent_path();
    if (!isCreateDir && !fs::is_directory(folder)) {
        Log::Error("文件夹不存在 Path={}", folder.string());
        return false;
    }
    fs::create_directories(folder);
    return true;
}

std::string PlatformCacheFolder()
{
    const std::string folder = GetLocalFilePath() + "/Android";
    fs::create_directories(folder);
    return folder;
}

} // namespace

ConfigList AnalyConfigXml(std::string_view xml)
{
    const XmlElement root = ParseVersionFile(xml);
    ConfigList configs;
    if (root.name != "Root") {
        Log::Error("Root node is null");
        return configs;
    }
    for (const XmlElement& element : root.children) {
        if (ToLower(element.name) != "fileversion") {
            continue;
        }
        ConfigInfo info{.Name = element.Attribute("name"),
                        .NameWithoutExtension = element.Attribute("nameWithoutExtension"),
                        .Extension = element.Attribute("extension"),
                        .Path = element.Attribute("file"),
                        .Size = element.Attribute("size"),
                        .HashCode = element.Attribute("hashCode")};
        // The name comes from the network and goes into paths that are read, written and deleted.
        if (info.StoredName().find_first_of("/\\:\0"sv) != std::string::npos) {
            // The sv suffix keeps the NUL in the searched set; as a plain C string the set would
            // end before it. One such name rejects the whole file.
            throw FormatError("The version file gives \"" + info.Path + "\" a name that is not a plain file name");
        }
        // The first entry with a path wins; a later duplicate is logged and dropped.
        if (configs.Find(info.Path)) {
            Log::Error("config filePath already exists:{}", info.Path);
        } else {
            configs.push_back(std::move(info));
        }
    }
    return configs;
}

std::string GetConfigXmlVersion(std::string_view xml)
{
    const XmlElement root = ParseVersionFile(xml);
    return root.name == "Root" ? root.Attribute("ClientVersion") : "";
}

std::string BinToUtf8(std::string_view bytes)
{
    return Utf8::Sanitize(Utf8::WithoutByteOrderMark(bytes));
}

std::string GetByteLengthString(int64_t byteLength)
{
    return LengthString(byteLength, {"KB", "MB", "GB", "TB", "PB", "EB"});
}

std::string GetLengthString(int64_t length)
{
    return LengthString(length, {"KB", "MB", "GB"});
}

std::string Md5ByPathName(const std::string& pathName)
{
    try {
        return Md5Text(Files::Read(pathName));
    } catch (const FileError& error) {
        Log::Error("to md5 fail,error:{}", error.what());
        // An MD5 text has only hex digits, so this one matches no expected hash.
        return "Error";
    }
}

bool CreateFile(const std::string& filePath, bool isCreateDir)
{
    // An existing file is left as it is and counts as success.
    return ExistsFile(filePath) || CreateFileByByte(filePath, "", isCreateDir);
}

bool CreateFile(const std::string& filePath, std::string_view info, bool isCreateDir)
{
    if (!PrepareFolder(filePath, isCreateDir)) {
        return false;
    }
    Files::Append(filePath, std::string(info) + "\n");
    return true;
}

bool CreateFileByByte(const std::string& filePath, std::string_view info, bool isCreateDir)
{
    if (!PrepareFolder(filePath, isCreateDir)) {
        return false;
    }
    Files::Write(filePath, info);
    return true;
}

std::vector<std::string> FindFiles(const std::string& path, bool subfolder)
{
    std::vector<std::string> files;
    std::vector<std::string> deeper;
    std::error_code missing;
    // With an error code the iterator of a missing folder is simply at its end, so the result is
    // empty and nothing is thrown for it.
    for (const fs::directory_entry& entry : fs::directory_iterator(path, missing)) {
        // is_directory follows links, so a link to a folder is neither listed as a file nor
        // entered; that also keeps a link back to a parent from recursing without end.
        if (!entry.is_directory()) {
            files.push_back(entry.path());
        } else if (subfolder && !entry.is_symlink()) {
            std::ranges::move(FindFiles(entry.path(), true), std::back_inserter(deeper));
        }
    }
    // The folder's own files come before those of its subfolders.
    std::ranges::move(deeper, std::back_inserter(files));
    return files;
}

bool ExistsFile(const std::string& filePath)
{
    return Files::Exists(filePath);
}

std::string GetPath(std::string_view path)
{
    return ReplaceAll(path, "\\", "/");
}

std::string GetPackagedFilePlatformPath(const std::string& filePath)
{
    return Device().packagedFolder.string() + "!assets/" + filePath;
}

std::string GetPersistentDataPlatformPath(const std::string& filePath)
{
    return GetPackagedFilePlatformPath(filePath);
}

std::string GetPlatformPath(const std::string& filePath, int pathType, bool isUrl)
{
    return isUrl ? "file://" + Device().packagedFolder.string() + "/" : GetPackagedFilePlatformPath("");
}

std::string GetLocalFilePath()
{
    // localFilePath starts with its own slash, so it is appended as it is.
    const std::string folder = Device().PersistentFolder().string().append(localFilePath);
    fs::create_directories(folder);
    return folder;
}

std::string GetLocalFileName(const std::string& uri)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name:
    // "a/b.png" gives "b.png", and so does "b.png".
    return uri.substr(uri.rfind('/') + 1);
}

std::string GetLocalPathByUri(const std::string& uri)
{
    return uri.empty() ? "" : GetLocalFilePath() + "/" + GetLocalFileName(uri);
}

std::string GetLocalPlatformPathByUri(const std::string& uri)
{
    return uri.empty() ? "" : PlatformCacheFolder() + "/" + GetLocalFileName(uri);
}

std::string GetLocalFileNameWithoutExtension(const std::string& uri)
{
    return Assets::NameOf(GetLocalPlatformPathByUri(uri));
}

} // namespace Vantor::FileUtils

#pragma once

#include "Main.Runtime/Config/ConfigInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The launcher's files, paths and size texts.
namespace Vantor::FileUtils {

// ---- The configuration version file

// Throws a FormatError at malformed XML, and at an entry whose stored name could leave its folder.
ConfigList AnalyConfigXml(std::string_view xml);
// Empty for a document without one.
std::string GetConfigXmlVersion(std::string_view xml);

// ---- Texts

// Drops a byte-order mark.
std::string BinToUtf8(std::string_view bytes);
// "1023 Bytes", "1.50 KB" and so on; up to exabytes, and up to gigabytes.
std::string GetByteLengthString(int64_t byteLength);
std::string GetLengthString(int64_t length);
// "Error", and a line in the log, when the file cannot be read.
std::string Md5ByPathName(const std::string& pathName);

// ---- Files. The creating ones give false when the folder is missing and may not be made.

bool CreateFile(const std::string& filePath, bool isCreateDir);
// Appends a line.
bool CreateFile(const std::string& filePath, std::string_view info, bool isCreateDir);
bool CreateFileByByte(const std::string& filePath, std::string_view info, bool isCreateDir);
std::vector<std::string> FindFiles(const std::string& path, bool subfolder);
bool ExistsFile(const std::string& filePath);

// ---- Paths

// With forward slashes only.
std::string GetPath(std::string_view path);

// Where a file lies inside an Android package.
std::string GetPackagedFilePlatformPath(const std::string& filePath);
std::string GetPersistentDataPlatformPath(const std::string& filePath);
// The packaged folder, as an address or in the package's form. The first two arguments are not used.
std::string GetPlatformPath(const std::string& filePath, int pathType, bool isUrl);

// The cache for files from the network, below the persistent folder. The folders are made when they are asked for,
// and an empty address gives an empty text.
constexpr std::string_view localFilePath = "/Cache/Files";
std::string GetLocalFilePath();
std::string GetLocalPathByUri(const std::string& uri);
std::string GetLocalFileName(const std::string& uri);
std::string GetLocalFileNameWithoutExtension(const std::string& uri);
std::string GetLocalPlatformPathByUri(const std::string& uri);

} // namespace Vantor::FileUtils

#include "server/Front/HttpSite.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/format.h>

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr size_t kMaxLogLength = 1000;
constexpr std::string_view kServerList = "/ServerList.json";
constexpr std::string_view kReviewFolder = "/Review/";

// The path of a request's target: without its query, and with its escapes decoded.
std::string PathOf(std::string_view target)
{
    target = target.substr(0, target.find('?'));
    std::string path;
    for (size_t i = 0; i < target.size(); ++i) {
        unsigned char character = target[i];
        if (character == '%' && i + 2 < target.size()) {
            const char* digits = target.data() + i + 1;
            unsigned char decoded = 0;
            if (std::from_chars(digits, digits + 2, decoded, 16).ptr == digits + 2) {
                character = decoded;
                i += 2;
            }
        }
        // Addresses are joined from pieces, which leaves doubled slashes.
        if (character != '/' || !path.ends_with('/')) {
            path += static_cast<char>(character);
        }
    }
    return path;
}

} // namespace

void HttpSite::SetPorts(int gamePort, int httpPort)
{
    m_GamePort = gamePort;
    m_HttpPort = httpPort;
}

HttpReply HttpSite::Get(std::string_view target)
{
    const std::string path = PathOf(target);
    std::optional<std::string> document = Find(path);
    HttpReply reply = document ? HttpReply{kOk, std::move(*document)} : HttpReply{kNotFound};
    ApplyFault(path, reply);

    if (m_Log.size() == kMaxLogLength) {
        m_Log.erase(m_Log.begin());
    }
    m_Log.push_back(fmt::format("{}:{}", reply.status, target.substr(0, target.find('?'))));
    return reply;
}

std::vector<std::string> HttpSite::TakeLog()
{
    return std::exchange(m_Log, {});
}

std::optional<std::string> HttpSite::Find(const std::string& path) const
{
    if (auto file = ReadFile(path)) {
        return file;
    }
    if (path == kServerList) {
        return fmt::format(
            R"({{"gateServers":[{{"cellId":1,"id":1,"ip":"{}","name":"Skyhaven","port":{},"ssl":false}}]}})", kLoopback,
            m_GamePort);
    }
    if (path.starts_with("/RemoteConfig/") && path.ends_with("/RemoteConfig.json")) {
        // No client has this version, so none switches its addresses in the middle of its start.
        return fmt::format(R"({{"ReviewVersion":"none","ReviewServerUrl":"http://{}:{}{}"}})", kLoopback, m_HttpPort,
                           kServerList);
    }
    if (path.starts_with(kReviewFolder)) {
        return ReadFile(path.substr(kReviewFolder.size()));
    }
    return std::nullopt;
}

// The file is judged by where it really lies, so neither ".." nor a link leads out of the folder.
std::optional<std::string> HttpSite::ReadFile(const std::string& path) const
{
    std::error_code error;
    const fs::path root = fs::canonical(m_Folder, error);
    if (error || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const fs::path file = fs::canonical(root / fs::path(path).relative_path(), error);
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void HttpSite::ApplyFault(const std::string& path, HttpReply& reply)
{
    const auto fault = std::ranges::find_if(
        m_Faults, [&](const Fault& each) { return each.times > 0 && path.find(each.text) != std::string::npos; });
    if (fault == m_Faults.end()) {
        return;
    }
    --fault->times;
    if (fault->status) {
        reply = {*fault->status};
    } else {
        // The length stays right, so that only a checksum or a parser can tell.
        std::ranges::transform(reply.body, reply.body.begin(), [](char byte) { return static_cast<char>(~byte); });
    }
}

} // namespace Vantor::Server

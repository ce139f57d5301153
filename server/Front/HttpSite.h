#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::Server {

constexpr const char* kLoopback = "127.0.0.1";

struct HttpReply {
    int status = 0;
    std::string body;
};

// What the server offers by GET: the server list, the remote configuration and the update files of one folder.
class HttpSite {
public:
    // The files in the folder take the place of the two documents that the site makes up.
    explicit HttpSite(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // The ports that the documents name.
    void SetPorts(int gamePort, int httpPort);

    HttpReply Get(std::string_view target);

    // The rest is for tests. A fault hits the next `times` requests whose path contains `text`.

    void SetFolder(std::filesystem::path folder) { m_Folder = std::move(folder); }
    void Fail(std::string text, int times, int status) { m_Faults.push_back({std::move(text), times, status}); }
    void Corrupt(std::string text, int times) { m_Faults.push_back({std::move(text), times}); }
    void ClearFaults() { m_Faults.clear(); }
    // The latest requests since the last call, each as "status:path".
    std::vector<std::string> TakeLog();

private:
    struct Fault {
        std::string text;
        int times;
        std::optional<int> status; // none for damaged bytes
    };

    std::optional<std::string> Find(const std::string& path) const;
    std::optional<std::string> ReadFile(const std::string& path) const;
    void ApplyFault(const std::string& path, HttpReply& reply);

    std::filesystem::path m_Folder;
    int m_GamePort = 0;
    int m_HttpPort = 0;
    std::vector<Fault> m_Faults;
    std::vector<std::string> m_Log;
};

} // namespace Vantor::Server

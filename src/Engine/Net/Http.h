#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Net/Network.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

// The fields of a posted form, in order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static HttpRequest Post(std::string url, std::string bytes);
    static HttpRequest Post(std::string url, const HttpForm& form);

    // "http://", "https://" (certificate and host name are checked), or "file://" followed by a path as it is.
    std::string url;
    // A request without a body is a GET.
    std::optional<std::string> body;
    std::string contentType;
    // The request fails when no byte has moved for this long.
    Seconds timeout = 30s;
    size_t longestResponse = 512 << 20;
};

struct HttpResponse {
    bool IsError() const { return !error.empty(); }

    // 0 when no answer came.
    int status = 0;
    // Empty on success. A status of 400 or more gives, for example, "HTTP/1.1 404 Not Found".
    std::string error;
    std::string body;
};

// One request under way. A listener may destroy it.
class HttpTransfer final : public Transport {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer() override;

    // The length of the body so far.
    Signal<int64_t> progressed;
    // Exactly once, and never before the next FramePhase::Transfers. The listener may take the body.
    Signal<HttpResponse&> finished;

private:
    class Exchange;

    bool Pump() override;
    void Notify() override;
    bool IsBusy() const override { return m_Exchange != nullptr; }
    void ListDescriptors(std::vector<pollfd>& descriptors) const override;

    HttpRequest m_Request;
    HttpResponse m_Response;
    std::unique_ptr<Exchange> m_Exchange;
    double m_LastProgress;
    size_t m_ToldLength = 0;
    bool m_HasToldEnd = false;
};

namespace Http {

// These always succeed as tasks: a failure is in the response.
Task<HttpResponse> Send(HttpRequest request);
Task<HttpResponse> Get(std::string url);

std::string FileUrl(const std::filesystem::path& file);
// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string Escape(std::string_view text, std::string_view keep = {});

} // namespace Http
} // namespace Vantor

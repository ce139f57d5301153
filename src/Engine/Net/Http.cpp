#include "Engine/Net/Http.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Strings.h"

#include <curl/curl.h>

#include <list>
#include <poll.h>

namespace Vantor {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kStatusOk = 200;
constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;

HttpResponse ReadLocalFile(std::string_view url)
{
    try {
        return {.status = kStatusOk, .body = Files::Read(url.substr(kFileScheme.size()))};
    } catch (const FileError& error) {
        return {.error = error.what()};
    }
}

// Owns the transfers that tasks wait for.
struct AwaitedTransfers final : Object {
    // A list, because Send keeps an iterator to its transfer while others are added and erased
    // around it.
    std::list<HttpTransfer> transfers;
};

} // namespace

// A request's time on the wire. Each has a connection of its own, so none depends on what went before.
class HttpTransfer::Exchange {
public:
    // Keeps references to both arguments, so they must outlive the exchange and stay where they
    // are.
    Exchange(const HttpRequest& request, HttpResponse& response) : m_Request(request), m_Response(response)
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https cannot be redirected to plain http. Schemes ignore case,
        // hence ToLower.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // dropping a request does not wait for its name lookup
        Set(CURLOPT_ERRORBUFFER, m_ErrorText);
        Set(CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (Contains(request.url, "://127.0.0.1") || Contains(request.url, "://localhost")) {
            Set(CURLOPT_NOPROXY, "127.0.0.1,localhost"); // no proxy could reach this machine's own server
        }
        if (const auto& authorities = Network::TrustedAuthorities()) {
            Set(CURLOPT_CAINFO, authorities->c_str());
            // Clears the default certificate directory, which would otherwise add authorities to
            // those of the file.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        if (request.body) {
            m_Headers = curl_slist_append(m_Headers, ("Content-Type: " + request.contentType).c_str());
            // A header without a value removes it. Otherwise curl may announce a larger body with
            // "Expect: 100-continue" and hold it back for the server's answer.
            m_Headers = curl_slist_append(m_Headers, "Expect:");
            Set(CURLOPT_HTTPHEADER, m_Headers);
            // Curl does not copy these bytes; it reads them from the request during the transfer.
            // The size is given because a body may contain zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body->data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        }
        curl_multi_add_handle(m_Multi, m_Easy);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange()
    {
        // The easy handle must leave the multi handle before either is cleaned up, and the header
        // list must last as long as the handle that uses it.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_multi_cleanup(m_Multi);
        curl_slist_free_all(m_Headers);
    }

    // True when the response is complete.
    bool Run()
    {
        // One pass reads only a little, which would tie the speed of a download to the frame rate.
        constexpr int kMostPasses = 64;
        int running = 1;
        for (int pass = 0; pass < kMostPasses && running > 0; ++pass) {
            const int64_t before = BytesMoved();
            curl_multi_perform(m_Multi, &running);
            // A pass that moved nothing means that curl waits for the network, so more passes
            // would only burn time.
            if (BytesMoved() == before) {
                break;
            }
        }
        if (running == 0) {
            Conclude();
        }
        return running == 0;
    }

    // Counts the body sent plus all headers and body received. Callers compare two values to see
    // whether anything moved.
    int64_t BytesMoved() const
    {
        curl_off_t uploaded = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        return uploaded + m_BytesReceived;
    }

    void ListDescriptors(std::vector<pollfd>& descriptors) const
    {
        fd_set reading{}, writing{}, failing{};
        // Stays -1 while curl has no socket to offer, as may happen during a name lookup; the loop
        // then adds nothing.
        int highest = -1;
        curl_multi_fdset(m_Multi, &reading, &writing, &failing, &highest);
        for (int descriptor = 0; descriptor <= highest; ++descriptor) {
            const short events =
                (FD_ISSET(descriptor, &reading) ? POLLIN : 0) | (FD_ISSET(descriptor, &writing) ? POLLOUT : 0);
            if (events != 0) {
                descriptors.push_back({descriptor, events});
            }
        }
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value)
    {
        // The function is variadic and converts nothing, so the value must have the exact type of
        // the option. That is why callers write 1L and cast explicitly.
        curl_easy_setopt(m_Easy, option, value);
    }

    static size_t OnHeader(char* bytes, size_t, size_t length, void* context)
    {
        auto& self = *static_cast<Exchange*>(context);
        self.m_BytesReceived += length;
        // Each answer in a chain of redirects has its own status line, and the last one stays:
        // "HTTP/1.1 302 Found" gives way to "HTTP/1.1 404 Not Found".
        if (const std::string_view line(bytes, length); line.starts_with("HTTP/")) {
            self.m_StatusLine = Trim(line);
        }
        return length;
    }

    static size_t OnBody(char* bytes, size_t, size_t length, void* context)
    {
        auto& self = *static_cast<Exchange*>(context);
        self.m_BytesReceived += length;
        // Returning less than `length` makes curl stop with CURLE_WRITE_ERROR, which Conclude puts
        // into words. With a limit of 100 and 90 bytes stored, a piece of 20 is refused whole and
        // the body stays at 90.
        if (self.m_Response.body.size() + length > self.m_Request.longestResponse) {
            return 0;
        }
        self.m_Response.body.append(bytes, length);
        return length;
    }

    void Conclude()
    {
        int left = 0;
        const CURLMsg* end = curl_multi_info_read(m_Multi, &left);
        const CURLcode result = end ? end->data.result : CURLE_FAILED_INIT;
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        m_Response.status = static_cast<int>(status);
        // The server's own error goes first: a 404 whose page is too long is still reported as a
        // 404.
        if (status >= kFirstErrorStatus) {
            m_Response.error = m_StatusLine.empty() ? std::to_string(status) : m_StatusLine;
        } else if (result == CURLE_WRITE_ERROR) {
            m_Response.error = "The response is longer than expected";
        } else if (result != CURLE_OK) {
            // Curl fills the buffer only when it has details; otherwise the general text for the
            // code serves.
            m_Response.error = *m_ErrorText ? m_ErrorText : curl_easy_strerror(result);
        }
    }

    const HttpRequest& m_Request;
    HttpResponse& m_Response;
    CURL* m_Easy = curl_easy_init();
    CURLM* m_Multi = curl_multi_init();
    curl_slist* m_Headers = nullptr;
    std::string m_StatusLine;
    int64_t m_BytesReceived = 0;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
};

HttpRequest HttpRequest::Post(std::string url, std::string bytes)
{
    return {std::move(url), std::move(bytes), "application/octet-stream"};
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form)
{
    std::string fields;
    for (const auto& [name, value] : form) {
        // The fields {"a", "1 2"} and {"b", "x&y"} give "a=1%202&b=x%26y". Escaping keeps a "&" or
        // "=" in a value from being read as a separator.
        fields += (fields.empty() ? "" : "&") + Http::Escape(name) + "=" + Http::Escape(value);
    }
    return {std::move(url), std::move(fields), "application/x-www-form-urlencoded"};
}

HttpTransfer::HttpTransfer(HttpRequest request) : m_Request(std::move(request)), m_LastProgress(Time::RealSinceStart())
{
    if (m_Request.url.starts_with(kFileScheme)) {
        // The answer is there at once, but `finished` still waits for Notify, so the creator has
        // time to add listeners.
        m_Response = ReadLocalFile(m_Request.url);
    } else {
        // The exchange refers to the two members declared before it, and is therefore destroyed
        // before them.
        m_Exchange = std::make_unique<Exchange>(m_Request, m_Response);
    }
}

// Defined here because the unique_ptr needs the complete Exchange to delete it.
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Pump()
{
    if (!m_Exchange) {
        return false;
    }
    const int64_t before = m_Exchange->BytesMoved();
    // Finishing counts as progress even when the last step moved no byte.
    if (m_Exchange->Run()) {
        m_Exchange.reset();
    } else if (m_Exchange->BytesMoved() == before) {
        return false;
    }
    m_LastProgress = Time::RealSinceStart();
    return true;
}

void HttpTransfer::ListDescriptors(std::vector<pollfd>& descriptors) const
{
    if (m_Exchange) {
        m_Exchange->ListDescriptors(descriptors);
    }
}

void HttpTransfer::Notify()
{
    // With a timeout of 30 seconds and the last byte at 12.0, this ends the transfer at 42.0. The
    // status stays 0, since Conclude has not run, and the end is told further down in the same
    // call.
    if (m_Exchange && Time::RealSinceStart() - m_LastProgress >= m_Request.timeout.count()) {
        m_Exchange.reset();
        m_Response.error = "The request timed out";
    }
    // One call emits at most one signal and touches no member after it, as the listener may have
    // destroyed the transfer. The final length comes with `finished` alone.
    if (m_Exchange && m_Response.body.size() != m_ToldLength) {
        m_ToldLength = m_Response.body.size();
        progressed(static_cast<int64_t>(m_ToldLength));
    } else if (!m_Exchange && !std::exchange(m_HasToldEnd, true)) {
        // A local, so that the listener's reference outlasts the transfer.
        HttpResponse response = std::move(m_Response);
        finished(response);
    }
}

Task<HttpResponse> Http::Send(HttpRequest request)
{
    auto& transfers = App().Service<AwaitedTransfers>().transfers;
    const auto transfer = transfers.emplace(transfers.end(), std::move(request));
    const TaskSource<HttpResponse> source;
    transfer->finished.Add(&*transfer, [&transfers, transfer, source](HttpResponse& response) {
        // Destroys the transfer that is emitting this signal. `response` stays valid, as it
        // belongs to Notify.
        transfers.erase(transfer);
        source.SetResult(std::move(response));
    });
    return source.GetTask();
}

Task<HttpResponse> Http::Get(std::string url)
{
    return Send({std::move(url)});
}

std::string Http::FileUrl(const std::filesystem::path& file)
{
    return std::string(kFileScheme) + std::filesystem::absolute(file).string();
}

std::string Http::Escape(std::string_view text, std::string_view keep)
{
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". With "/" in `keep`, "a/b c" becomes
    // "a/b%20c".
    for (const char& letter : text) {
        const std::string_view byte(&letter, 1);
        escaped += Contains(kPlain, byte) || Contains(keep, byte) ? std::string(byte) : "%" + ToUpper(ToHex(byte));
    }
    return escaped;
}

} // namespace Vantor

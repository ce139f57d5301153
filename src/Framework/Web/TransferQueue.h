#pragma once

#include "Engine/Net/Http.h"

#include <functional>
#include <map>

namespace Vantor {

// Runs HTTP requests in the order added, a few at a time.
class TransferQueue final : public Object {
public:
    // Each gets the request's serial id, and none is called inside Add.
    struct Callbacks {
        std::function<void(int serialId, HttpResponse& response)> finished;
        std::function<void(int serialId)> started;
        std::function<void(int serialId, int64_t length)> progressed;
    };

    TransferQueue();

    // Gives a serial id above 0.
    int Add(HttpRequest request, Callbacks callbacks);
    // Ends a waiting or running request without a callback. False if there is none.
    bool Remove(int serialId) { return m_Entries.erase(serialId) > 0; }
    void RemoveAll() { m_Entries.clear(); }

private:
    struct Entry {
        HttpRequest request;
        Callbacks callbacks;
        std::unique_ptr<HttpTransfer> transfer;
    };

    void StartWaiting();
    void Start(int serialId, Entry& entry);

    std::map<int, Entry> m_Entries;
    int m_LastSerialId = 0;
};

} // namespace Vantor

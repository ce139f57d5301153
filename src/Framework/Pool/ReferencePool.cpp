/*
 * Keeps idle records in one stack per type number, inside a service of the application.
 */
#include "Framework/Pool/ReferencePool.h"

#include "Engine/Core/Application.h"

#include <unordered_map>
#include <utility>

namespace Vantor::ReferencePool {
namespace {

struct IdleRecords final : Object {
    std::unordered_map<int, std::vector<std::shared_ptr<void>>> byType;
};

} // namespace

std::shared_ptr<void> TakeIdle(int typeNumber)
{
    auto& idle = App().Service<IdleRecords>().byType[typeNumber];
    while (!idle.empty()) {
        std::shared_ptr<void> record = std::move(idle.back());
        idle.pop_back();
        // The pool's own share is the only one left. A record with other holders is dropped here
        // and left to them.
        if (record.use_count() == 1) {
            return record;
        }
    }
    return nullptr;
}

void PutIdle(int typeNumber, std::shared_ptr<void> record)
{
    App().Service<IdleRecords>().byType[typeNumber].push_back(std::move(record));
}

void ClearAll()
{
    // The map is emptied before the old records are destroyed, so a destructor that releases
    // another record finds a valid map.
    std::exchange(App().Service<IdleRecords>().byType, {});
}

} // namespace Vantor::ReferencePool

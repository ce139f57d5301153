#pragma once

#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixCommon/Config/Tables.h"

#include <span>
#include <unordered_map>

namespace Vantor {

// Finds the rows of the trigger table that a request means, and has their actions carried out in table order.
class EventModule final : public BaseModule {
public:
    void OnInit() override;

    // What a row and a request must have in common: "2_1203_5".
    static std::string GetKeyId(int type, std::span<const int> intDataList, std::string_view stringData);
    static void TriggerEventImmediate(int id, int type, std::vector<int> intDataList, std::string stringData);

private:
    void OnEventTriggerArgs(const EventTriggerArgs& e);

    std::unordered_map<std::string, std::vector<cfg::Event_Trigger>> m_DictEvent;
};

} // namespace Vantor

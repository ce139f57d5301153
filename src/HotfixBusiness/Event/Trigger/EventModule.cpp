/*
 * Answers trigger requests in two ways. At the start, table rows that watch something are filed
 * under a text key made of their type and data. A reported situation builds the same key and fires
 * the rows filed there, while a request that names a row takes it from the table by id.
 */
#include "HotfixBusiness/Event/Trigger/EventModule.h"

#include "HotfixBusiness/Event/Trigger/EventManager.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void EventModule::OnInit()
{
    GameEntry::Event().Subscribe(this, &EventModule::OnEventTriggerArgs);
    for (const cfg::Event_Trigger& row : GameEntry::Tables().TbEvent_Trigger().DataList()) {
        // A row of type 0 is left out of the index, so only its id can set it off.
        if (row.TriggerType != 0) {
            m_DictEvent[GetKeyId(row.TriggerType, row.TriggerData, row.TriggerData2)].push_back(row);
        }
    }
}

std::string EventModule::GetKeyId(int type, std::span<const int> intDataList, std::string_view stringData)
{
    std::string key = std::to_string(type);
    for (const int number : intDataList) {
        key += Format("_{0}", number);
    }
    if (!stringData.empty()) {
        key.append("_").append(stringData);
    }
    return key;
}

void EventModule::TriggerEventImmediate(int id, int type, std::vector<int> intDataList, std::string stringData)
{
    EventManager::Instance().Fire(id, type, std::move(intDataList), std::move(stringData));
}

void EventModule::OnEventTriggerArgs(const EventTriggerArgs& e)
{
    if (e.Immediate) {
        // EventType is a row's id here, and an unknown one is ignored. Data in the request
        // replaces the row's, even when its list is empty.
        if (const auto row = GameEntry::Tables().TbEvent_Trigger().GetOrDefault(e.EventType)) {
            TriggerEventImmediate(row->ID, row->EventType, e.IntListData.value_or(row->EventData),
                                  e.StringData.value_or(row->EventData2));
        }
        return;
    }
    // The whole key has to match: type 2 with {1203} gives "2_1203" and misses a row filed as
    // "2_1203_5".
    const auto rows =
        m_DictEvent.find(GetKeyId(e.EventType, e.IntListData.value_or(std::vector<int>()), e.StringData.value_or("")));
    if (rows == m_DictEvent.end()) {
        return;
    }
    for (const cfg::Event_Trigger& row : rows->second) {
        TriggerEventImmediate(row.ID, row.EventType, row.EventData, row.EventData2);
    }
}

} // namespace Vantor

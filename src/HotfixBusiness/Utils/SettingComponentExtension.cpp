#include "HotfixBusiness/Utils/SettingComponentExtension.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor::SettingComponentExtension {
namespace {

std::string KeyOf(std::string_view settingName)
{
    return Format("{0}_{1}", PlayerId(), settingName);
}

} // namespace

int64_t PlayerId()
{
    return GetModule<LoginModule>().UID;
}

bool GetBoolWithPlayerId(std::string_view settingName, bool defaultValue)
{
    return GameEntry::Setting().GetBool(KeyOf(settingName), defaultValue);
}

void SetBoolWithPlayerId(std::string_view settingName, bool value)
{
    GameEntry::Setting().SetBool(KeyOf(settingName), value);
}

int GetIntWithPlayerId(std::string_view settingName, int defaultValue)
{
    return GameEntry::Setting().GetInt(KeyOf(settingName), defaultValue);
}

void SetIntWithPlayerId(std::string_view settingName, int value)
{
    GameEntry::Setting().SetInt(KeyOf(settingName), value);
}

std::string GetStringWithPlayerId(std::string_view settingName, std::string_view defaultValue)
{
    return GameEntry::Setting().GetString(KeyOf(settingName), defaultValue);
}

void SetStringWithPlayerId(std::string_view settingName, std::string value)
{
    GameEntry::Setting().SetString(KeyOf(settingName), std::move(value));
}

} // namespace Vantor::SettingComponentExtension

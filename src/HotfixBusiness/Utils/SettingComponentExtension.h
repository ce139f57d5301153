#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Settings that each player of a device has for themselves.
namespace Vantor::SettingComponentExtension {

// What their keys begin with; 0 until the login has been answered.
int64_t PlayerId();

bool GetBoolWithPlayerId(std::string_view settingName, bool defaultValue);
void SetBoolWithPlayerId(std::string_view settingName, bool value);
int GetIntWithPlayerId(std::string_view settingName, int defaultValue);
void SetIntWithPlayerId(std::string_view settingName, int value);
std::string GetStringWithPlayerId(std::string_view settingName, std::string_view defaultValue);
void SetStringWithPlayerId(std::string_view settingName, std::string value);

} // namespace Vantor::SettingComponentExtension

/*
 * Keeps a map of texts in memory and mirrors it to a JSON file. The typed getters and setters
 * convert to and from text and go through GetString and SetString. Changes set m_SaveAt through
 * MarkChanged; the end-of-frame handler saves once that time has come, and Save clears it after a
 * successful write. An unset m_SaveAt therefore means that there is nothing to write.
 */
#include "Engine/Storage/KeyValueStore.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Format.h"

#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

constexpr double kSaveDelaySeconds = 5;

struct PreferenceStore final : KeyValueStore {
    PreferenceStore() : KeyValueStore(Device().PersistentFolder() / "Preferences.json") {}
};

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : m_File(std::move(file))
{
    Load();
    App().pauseChanged.Add(this, [this] { Save(); });
    App().On(FramePhase::EndOfFrame).Add(this, [this] {
        // After a failed save the time moves on by the delay, so a failing disk is not tried again
        // in every frame.
        if (m_SaveAt && Time::UnscaledNow() >= *m_SaveAt && !Save()) {
            m_SaveAt = Time::UnscaledNow() + kSaveDelaySeconds;
        }
    });
}

KeyValueStore::~KeyValueStore()
{
    Save();
}

void KeyValueStore::Load()
{
    if (!Files::Exists(m_File)) {
        return;
    }
    try {
        // A value that is not a string throws here just as broken JSON does, so one such entry
        // sets the whole file aside.
        nlohmann::json::parse(Files::Read(m_File)).get_to(m_Values);
    } catch (const std::exception&) {
        // The parser's message is left out: it quotes the file, which holds the player's account.
        m_Values.clear();
        Guarded([this] { Log::Warning("A damaged store was set aside as {}", Files::SetAside(m_File).string()); });
    }
}

bool KeyValueStore::Save()
{
    if (!m_SaveAt) {
        return true;
    }
    return Guarded([this] {
        // Invalid UTF-8 is replaced, since dump would otherwise throw and one bad text would block
        // every save.
        Files::Write(m_File, nlohmann::json(m_Values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
        // This is reached only if the write did not throw, so a failed save stays pending.
        m_SaveAt.reset();
    });
}

void KeyValueStore::MarkChanged()
{
    // Later changes do not postpone the save: with changes at seconds 10 and 13 it is due at 15.
    // Otherwise steady changes could put it off without end.
    if (!m_SaveAt) {
        m_SaveAt = Time::UnscaledNow() + kSaveDelaySeconds;
    }
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const
{
    // SetBool stores "1" or "0", but any number other than 0 reads as true.
    return GetInt(key, fallback) != 0;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    // A stored text that is not an int gives the fallback, not an error.
    return TryParse<int>(GetString(key)).value_or(fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const
{
    return TryParse<float>(GetString(key)).value_or(fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_Values.find(key);
    return found != m_Values.end() ? found->second : std::string(fallback);
}

void KeyValueStore::SetBool(std::string_view key, bool value)
{
    SetInt(key, value);
}

void KeyValueStore::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value)
{
    // fmt writes the shortest text that reads back as the same float.
    SetString(key, fmt::to_string(value));
}

void KeyValueStore::SetString(std::string_view key, std::string value)
{
    // Setting a value that is already there schedules no save, so callers may repeat a setter
    // freely.
    if (const auto found = m_Values.find(key); found == m_Values.end() || found->second != value) {
        m_Values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged();
    }
}

std::vector<std::string> KeyValueStore::Keys() const
{
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out sorted.
    for (const auto& [key, value] : m_Values) {
        keys.push_back(key);
    }
    return keys;
}

bool KeyValueStore::Delete(std::string_view key)
{
    const bool wasThere = m_Values.erase(std::string(key)) > 0;
    if (wasThere) {
        MarkChanged();
    }
    return wasThere;
}

void KeyValueStore::DeleteAll()
{
    m_Values.clear();
    // This schedules a save even if the store was already empty.
    MarkChanged();
}

KeyValueStore& Preferences()
{
    return App().Service<PreferenceStore>();
}

} // namespace Vantor

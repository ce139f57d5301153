#pragma once

#include "Framework/Entity/EntityLogic.h"

#include <optional>

namespace Vantor {

// Plays music and sounds by their row of the sound table, and keeps the player's choices for each sound group.
namespace SoundComponentExtension {

// These give the serial id; an id without a row plays nothing and gives none. Music replaces the music before it.
std::optional<int> PlayMusic(int musicId, UserData userData = {});
std::optional<int> PlayBattleSound(int soundId, Ref<EntityLogic> bindingEntity = nullptr, UserData userData = {});
std::optional<int> PlayCommonSound(int soundId, Ref<EntityLogic> bindingEntity = nullptr, UserData userData = {});
std::optional<int> PlayHomeSound(int soundId, Ref<EntityLogic> bindingEntity = nullptr, UserData userData = {});
std::optional<int> PlayUISound(int uiSoundId, UserData userData = {});

void StopMusic();
void PauseMusic();
void ResumeMusic();

// A group that does not exist is muted, has the volume 0, and takes no changes. A change is saved at once.
bool IsMuted(std::string_view soundGroupName);
float GetVolume(std::string_view soundGroupName);
void Mute(std::string_view soundGroupName, bool mute);
void SetVolume(std::string_view soundGroupName, float volume);

// Gives a group what Mute and SetVolume have saved in an earlier run.
void ApplyStoredSettings(std::string_view soundGroupName);

} // namespace SoundComponentExtension
} // namespace Vantor
